// The wall view of the wall listing: the elevation of the wall between its
// foot and head slabs with the wall-head loads as rows of arrows, the beams
// or girders on the wall head with their load arrows and load pads, and the
// dimensions of the wall, the slabs and the beams.  Owns no state.
#pragma once

#include <cstdio>

struct Wall_Model;

// Draws the view of the model (after the calculation) as one graphic block
// at 1 : scale_denominator; below 0.01 the scale is fitted to 14 x 19 cm.
// Nothing for a NULL stream.
void Plot_Wall_View(FILE *listing, const Wall_Model &model, double scale_denominator);

// Open arrows (tips on the segment, pointing at angle radians) at the
// middles of the k = trunc(L / spacing) + 1 equal parts of the segment of
// length L; one arrow at the start of a zero-length segment.  World units.
// A spacing of 0 or below (or not a number) draws the single arrow of k = 1.
void Draw_Symbol_Row(double x0, double y0, double x1, double y1, double angle, double length, double head_length,
                     double head_width, double spacing);
