// Value diagrams of the listing graphics: a list of values at stations
// along a vertical line drawn as a filled area inside a box given in paper
// cm (in a graphic whose scales are 1).  The stations run from the box's
// bottom to its top, the values horizontally from a zero line; a value axis
// with ticks and numbers stands above the area, a caption vertically
// beside it and an optional title below.  Output is bracketed by Plot_Push
// and Plot_Pop.  No records, no module state; the caller's arrays are only
// read.
#pragma once

// The tick step of the value axis and the decimals of its numbers for a
// value range r (> 2e-7): about half the range, cut to one leading digit.
void Value_Diagram_Tick_Step(double r, double *step, int *decimals);

// Stations at the given positions: position p at y = Y0 + (p - pmin) sy,
// sy = (Y1 - Y0) / (pmax - pmin), so the diagram fills its box whatever the
// positions start at.  A title (not NULL or "") raises the box's bottom by
// 1.3 h.  Refuses (0, nothing written) for n outside 2..100, a position
// range below 0.1, a box lower than 0.1 or narrower than h + 0.06 (the
// value axis starts h - 0.04 inside the box); 1 when drawn.  When all
// values are equal the first and the last station are drawn on the zero
// line.
int Plot_Value_Diagram(double x0, double y0, double x1, double y1, const double *positions, const double *values, int n,
                       const char *caption, const char *title, double h);
// The same with n stations spaced evenly from Y0 to Y1; s0..s1 is the
// stations' position range, used only for the refusal test.
int Plot_Value_Diagram_Even(double x0, double y0, double x1, double y1, double s0, double s1, const double *values,
                            int n, const char *caption, const char *title, double h);
