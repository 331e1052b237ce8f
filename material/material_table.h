// The masonry material table of the listing: the values of one derived
// Masonry_Material as a one-row table with its legend and, under EC 6 for an
// indexed material, the explanation of its compressive strength.  The rule
// set in force (material/masonry_material.h) chooses the EC 6 or the
// DIN 1053-100 texts.
//
// Owns no state.
#pragma once

#include <cstdio>

struct Masonry_Material;

// Writes the table, the legend and (EC 6, not user-defined) the explanation
// text of Masonry_Fk into the listing, closing every block it opens.
// Returns the result of its last formatted write; 0 and nothing written when
// the stream or the record is missing.
int Print_Masonry_Material_Table(FILE *listing, const Masonry_Material *material);
