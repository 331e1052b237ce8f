// Annotations of the listing graphics: a hatched strip along one side of a
// segment (in the listing a quadrilateral in the viewer's hatch pattern, in
// the plot file explicit hatch strokes) and leader labels (a formatted
// text on an underline with a leader line from a point to the underline's
// nearer end, optionally with a small triangle marker behind the text).
// They work in world coordinates of the open graphic (plot_state.h),
// bracket their output with Plot_Push and Plot_Pop and leave the state as
// they found it.  No records, no module state.
#pragma once

// Side codes of Plot_Hatched_Strip, for a segment running in +x / in +y:
// 0 below / left, 1 above / right, 2 below / right, 3 above / left.  For any
// direction the strip lies perpendicular to the segment, w wide, on the
// side these codes give for the nearer of the two axis directions (2 always
// on the segment's right, 3 always on its left).  Any other code gives a
// strip of zero width and no strokes.
//
// Strip along P1 -> P2: the quadrilateral P1, P2, P2', P1' (P' = P moved
// across the strip) in fill pattern 45 while the fill switch is on, and
// with an open plot stream the hatch strokes, one strip width apart along
// the segment, each inside the strip.
void Plot_Hatched_Strip(double x1, double y1, double x2, double y2, double w, int side);

// The far-side offset of the strip (zero for an invalid code), world units.
void Hatched_Strip_Offset(double x1, double y1, double x2, double y2, double w, int side, double *ox, double *oy);

// Leader from (x0, y0) to the nearer end of an underline that starts at
// (x1, y1) and is as long as the text (trailing blanks dropped) plus one
// character of h (paper cm); the text stands on it, right-anchored when the
// leader goes to its far end.  The format is a program constant; the text
// is cut at 254 characters.
void Plot_Leader_Label(double x0, double y0, double x1, double y1, double h, const char *format, ...)
    __attribute__((format(printf, 6, 7)));
// The same with a longer underline, the text height h written, and a
// triangle marker behind the text unless no_marker is non-zero.
void Plot_Leader_Label_Marked(double x0, double y0, double x1, double y1, int no_marker, double h, const char *format,
                              ...) __attribute__((format(printf, 7, 8)));
