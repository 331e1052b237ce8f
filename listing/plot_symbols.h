// Ready-made symbols of the listing drawings: the support triangle and the
// fixed-end line of the static-system sketches (which every wall listing
// draws), an axis cross, a direction arrow, level marks, a two-headed length
// arrow, a section line and a labelled reinforcement line.  Each is placed
// at a world point and sized in paper cm, so that it keeps its paper size at
// any scale; each brackets its output with Plot_Push and Plot_Pop.  Texts
// from outside are cleaned before they enter an item.
//
// Each returns 0, or -1 when a stream's error indicator is set at its end.
// Owns the two bar tables below.
#pragma once

// Reinforcing-steel grades by index 0..2.
extern const char *const Bar_Steel_Grade_Texts[3];
// Bar diameters in mm by index 0..11 (indexes 10 and 11 give 0).
extern const int Bar_Diameter_Table[12];

// Support triangle with its tip at the point, turned clockwise by angle
// (degrees), filled with the pattern when the fill switch is on, with a
// hinge circle and a roller line on request; it keeps its orientation on
// paper in reversed windows.
int Plot_Support_Symbol(double x, double y, double angle, int fill, int hinge, int roller, double size);
// Fixed-end line of 0.3 size with six hatch strokes, turned clockwise by
// angle (degrees).
int Plot_Clamp_Symbol(double x, double y, double angle, double size);
// Arrows along the local x and y axes (angle in radians) with their labels.
int Plot_Axis_Cross(double x, double y, const char *text1, const char *text2, double size, double angle);
// Arrow of the paper length size in the direction angle (radians) with a
// foot stroke and its label.
int Plot_Direction_Arrow(double x, double y, double size, double angle, const char *text);
// Level triangle, level line of length x size and two texts.
int Plot_Level_Mark(double x, double y, double length, const char *text1, const char *text2, int fill, double size);
int Plot_Level_Triangle(double x, double y, const char *text, int filled, double size);
// The filled level triangle with two short lines under its tip.
int Plot_Water_Level_Mark(double x, double y, const char *text, double size);
// Two-headed arrow between the points; with an empty text1, text2 stands in
// a gap at the middle.
int Plot_Length_Arrow(double x1, double y1, double x2, double y2, const char *text1, const char *text2);
// Reinforcement bar as a dimension-like line with area, diameter and
// spacing, length and value, grade and number.  Nothing is drawn (and no
// item written) for a bar shorter than 5 world units, a grade outside 0..2
// or a diameter index outside 0..11.
int Plot_Bar_Label(double x1, double y1, double x2, double y2, double h, int grade, int diameter_index, double spacing,
                   double area, double length_c, double value_v, int number);
// Section line with end strokes of 2 t (the sign of t chooses the side),
// arrowheads and letters; a NULL text leaves out its end's stroke, head and
// letter, an empty one only the letter.
int Plot_Section_Line(double x1, double y1, double x2, double y2, double t, const char *text1, const char *text2);
