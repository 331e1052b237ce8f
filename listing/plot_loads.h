// Load symbols of the listing drawings: arrows with an open, outlined or
// filled head, arrows with a value text at the tail, arrows between two
// points, moment arcs, point-load glyphs, uniform and trapezoidal load
// blocks, load diagrams along a member and a catalogue of fastener symbols.
// World coordinates of the open graphic; text heights in paper cm; angles
// in radians counter-clockwise.  Everything is drawn through the primitives
// (plot_shapes.h, plot_text.h); the writers that change a setting bracket
// their output with Plot_Push and Plot_Pop.
//
// Head kind: 0 open, 1 outlined, 2 filled; any other draws no arrow.
// Each writer returns 0, or -1 when a stream's error indicator is set at
// its end.  No state of its own.
#pragma once

int Plot_Arrow(double x, double y, double angle, double length, double head_length, double head_width, int head_kind);
// Plot_Arrow and the text (cleaned) head_width beyond the tail, anchored by
// the arrow's direction; a negative angle counts from 2 pi.
int Plot_Load_Arrow(double x, double y, double angle, double length, double head_length, double head_width,
                    int head_kind, double text_height, const char *text);
// Tip at (x1, y1), tail at (x2, y2).
int Plot_Arrow_Between(double x1, double y1, double x2, double y2, double head_length, double head_width,
                       int head_kind);
// Arc about (cx, cy) from a0 to a1 with the head at its end, turning with
// increasing angle; the arrow sits on the signed radius.
int Plot_Moment_Arrow(double cx, double cy, double r, double a0, double a1, double head_length, double head_width,
                      int head_kind, double text_height, const char *text);
int Plot_Point_Load_Vertical(double x, double y, double d, const char *text);
int Plot_Point_Load_Horizontal(double x, double y, double d, const char *text);
// Downward arrows of length e, one per 0.2 cm of paper (at least 3), with
// the label in a blank box; nothing for |x2 - x1| below 1e-5.
int Plot_Uniform_Load(double x1, double y1, double x2, double y2, double e, double text_height, const char *text);
// Downward arrows from q1 to q2 over the base (x1, -y1) .. (x2, -y2), one
// per 2 cm of paper (at least 3); the label centred between base and top.
int Plot_Trapezoid_Load(double x1, double y1, double x2, double y2, double q1, double q2, double text_height,
                        const char *text);
// Member line with arrows along it, their direction by the sign of the value
// (the arrows span the member, none beyond its end).
int Plot_Member_Load_Along(double x1, double y1, double x2, double y2, double q1, double q2);
int Plot_Member_Load_Horizontal(double x1, double y1, double x2, double y2, double q1, double q2);
int Plot_Member_Load_Vertical(double x1, double y1, double x2, double y2, double q1, double q2);
int Plot_Member_Load_Normal(double x1, double y1, double x2, double y2, double q1, double q2);
// One of eight fastener symbols (kind 0..7) of size d at (x, y); e is the
// shaft length of kinds 4 and 5; other kinds draw nothing in the bracket.
int Plot_Fastener_Symbol(int unused, int kind, double d, double x, double y, double e);
