// Dimension lines of the listing drawings in the manner of German building
// drawings: a thin line overrunning both points, an extension line across
// each end, a slanted tick or a dot at each end, and the length on the line
// with a raised "5" for half a centimetre (or a raised first decimal).  One
// core writer for a ready text and front ends that make the text in their
// notation, plus a chain along a line.  Sizes h are paper cm (the wall
// drawings pass 0.1); the text height is 2.1 h.  Style bits, switch and
// stagger level live in the Plot_State (plot_state.h).
//
// Module state owned here: the two point copies of Plot_Dimension_Chain,
// kept from call to call.
//
// The writers return the stagger code (0, 2.0 or 3.2; 0 when nothing was
// drawn) and -1 when a stream's error indicator is set at their end.
#pragma once

#include <string>

// Style bits of Set_Dimension_Style.
enum Dimension_Style_Bit {
    DIMENSION_NO_START = 0x1,   // no extension line and mark at the start
    DIMENSION_NO_END = 0x2,     // ... at the end
    DIMENSION_DOTS = 0x8,       // dots instead of ticks (the wall drawings)
    DIMENSION_ONE_UNIT = 0x10,  // one unit for all lengths
};

// The core writer: the dimension line between the two world points with the
// text (centred, or before the start (position -1) or after the end (1));
// a centred text wider than the line (text_width in world units, used with
// position 0 only) is moved off the line, alternately by 2.8 h and 4.0 h
// while the dimension switch is on.  raised may be "" (no raised text).
double Plot_Dimension_Line(double x1, double y1, double x2, double y2, double h, const char *text, const char *raised,
                           double text_width, int position);

// The text of a length in metres in building notation: from 1 m (or with
// DIMENSION_ONE_UNIT) metres with two decimals ("1.45"), below it whole
// centimetres ("45"); a rest of a quarter to three quarters of a centimetre
// is the raised "5", more rounds up.  false (texts empty) when the length,
// rounded to mm, is below 1 cm.
bool Format_Dimension_Length(double metres, int style, std::string *text, std::string *raised);

// Dimension of world units taken as metres, in building notation.
double Plot_Dimension(double x1, double y1, double x2, double y2, double h);
// The length divided by |unit| in centimetre-like units (hundreds written
// as "%.2f" of a hundredth), a raised "5" for halves; a negative unit writes
// the first decimal raised.  position -2 and 2 put a text that does not fit
// before the start or after the end.
double Plot_Dimension_Units(int position, double x1, double y1, double x2, double y2, double h, double unit);
// 0 without drawing for a unit within 1e-5 of zero.
double Plot_Dimension_Units_Guarded(double x1, double y1, double x2, double y2, double h, double unit, int position);
// The length in whole units with the first decimal raised (a blank below
// 0.05).
double Plot_Dimension_Tenths(double x1, double y1, double x2, double y2, double h, int position);
// The same on the line moved sideways by offset (world units, to the left).
double Plot_Dimension_Tenths_Offset(double x1, double y1, double x2, double y2, double offset, double h, int position);
// The n points projected onto the line A-B and dimensioned in their order
// from A to B (nothing for n below 2).
void Plot_Dimension_Chain(int n, const double *xs, const double *ys, double ax, double ay, double bx, double by,
                          double h);
