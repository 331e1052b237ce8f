// The listing block of a filled concrete material set: a table of the first
// concrete with its design values and, beside it, a table of the
// reinforcing steels, each followed by its legend when asked, and the notes
// for the steels ComBAR GFK and Gitterträger.  Written in the listing format
// ("#SHOWTABLE" blocks with inline markup) through File_Printf and the
// platform's layout calls; the values are those of the set
// (material/concrete_set.h).
//
// Owns one module buffer: the text of Format_N_Value.
#pragma once

#include <cstdio>

struct Concrete_Material_Set;

// Writes the block of set into stream.  extra_steel: a steel index 0..12
// listed from the steel tables when no steel of the set has it (any other
// value lists nothing more); two_layers nonzero lists the second steel entry
// (bottom and top layer); nonlinear nonzero lists the columns of the
// nonlinear curve; legends nonzero writes the legends; margin and
// margin_columns place the block.  A first concrete entry with a negative
// class (or none) leaves out the concrete table, a first steel with a
// negative index (or none) the steel table.  A NULL stream or set: nothing.
void List_Material_Set(FILE *stream, const Concrete_Material_Set *set, int extra_steel, int two_layers, int nonlinear,
                       int legends, double margin, int margin_columns);

// The n column: "  --- " below 0, " Block" from 100 on, otherwise the value
// six wide with two decimals.  Module buffer, overwritten by the next call.
const char *Format_N_Value(double n);
