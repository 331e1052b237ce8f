// The body of the section "Voraussetzungen für die Bemessung": material
// parameters with the masonry table, load-pad strength, height and length
// limits, cross-section, buckling length and slenderness, and the
// preconditions of the basement-wall, partial-area, minimum-load and
// unintended-load checks.
//
// Owns no state.
#pragma once

#include <cstdio>

struct Wall_Model;

// Writes the section body between the caller's caption block and its
// "#END_OF_TEXT"; nothing for a NULL stream (the EC 6 record is fetched
// first under EC 6 all the same).
void List_Preconditions(FILE *listing, const Wall_Model &wall);
