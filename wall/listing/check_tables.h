// The check tables of the results listing after the compression tables:
// compression below the load pad, buckling, combined bending and buckling,
// partial-area pressure (vertical, horizontal), shear and the limit of the
// planned eccentricity, each with its caption, the tables its rows call for
// and its legend.  Besides, the choice and the writing of the compression
// tables, which the load pad shares with the compression check.
//
// Owns no state.
#pragma once

#include <cstdio>

struct Wall_Model;
struct Compression_Values;

// Which of the three compression tables the rows call for.
struct Compression_Choice_Result {
    bool perp, inplane, biaxial;
};
Compression_Choice_Result Choose_Compression_Tables(const Compression_Values *const *rows, int count);

// The tables chosen (the oblique-bending one only when biaxial_table), rows
// labelled labels[i] and numbered numbers[i].
void Write_Compression_Tables(FILE *listing, const Compression_Values *const *rows, const int *numbers,
                              const char *const *labels, int count, Compression_Choice_Result choice,
                              bool biaxial_table);

// Every check of the list above that is requested and whose rows call for a
// table, in that order.  The listing stream must be open.
void List_Check_Tables(FILE *listing, const Wall_Model &wall);
