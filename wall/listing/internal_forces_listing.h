// The internal forces by load source in the table of extreme design values:
// slab restraint, beams, wall-head loads, wall self-weight, wind, parapet
// and horizontal loads, each with its minimum and maximum values from one
// Extreme_Record.
//
// Owns no state.
#pragma once

#include <cstdio>

struct Wall_Model;
struct Extreme_Record;

// Writes the lines of the sources into the open table block of the caller.
// held: the support kind (above 0 held at the slabs); support_forces: the
// node-moment rule (1 the 5 % rule: the slab support forces are listed in
// place of the normal forces of the slab restraint).
void List_Internal_Forces(FILE *listing, const Wall_Model &wall, const Extreme_Record &extremes, int held,
                          int support_forces);
