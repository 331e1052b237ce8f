// The checks by location of the results listing: one section each for the
// wall head, the wall foot and mid-height, and in each one block per check
// run there (compression, compression below the load pad, buckling,
// combined bending and buckling, partial-area pressure, shear, planned
// eccentricities), naming the governing combination, its forces,
// resistance, relation sign and utilisation.
//
// Owns no state.
#pragma once

#include <cstdio>

struct Wall_Model;

// Writes the sections; nothing for a NULL stream.  Reads the model only:
// the maximum utilisation of the conclusion stays the calculation's.
void List_Checks_By_Location(FILE *listing, const Wall_Model &wall);
