// The static-systems and parameters part of the wall listing: which
// substitute systems give the moments from slab loads, the support reaction
// of the slabs and the moments from wind, with the spans, heights and
// thicknesses they use and their sketches, then the calculation options of
// the masonry design with the detail pictures of the wall foot and head.
// The first part of the loads section.  Owns no state.
#pragma once

#include <cstdio>

struct Wall_Model;

// Writes the part into the table block the page head opened (closing it
// first) and leaves a plain table block open.  For the options lines it
// hands a copy of the model's design options, with the fields that do not
// apply to this wall blanked, to the options writer: the model's record is
// never changed.  Nothing for a NULL stream.
void List_Static_Systems(FILE *listing, const Wall_Model &model);

// The sketch scale (paper cm per metre): the smaller of the frame scale and
// the beam scale of the wall's spans and heights.
double Static_Sketch_Scale(const Wall_Model &model);
