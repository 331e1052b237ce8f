// The geometric primitives of the listing graphics: lines, rectangles,
// polygons, strips, arrows, arcs, circles, sectors, rings, slot shapes,
// areas with holes, labelled boxes and circles, and the preview page of the
// fill patterns.  Each takes world coordinates, turns them by the drawing
// rotation where stated, extends the bounding box by the untransformed
// points, writes graphic items in paper cm and, with an open plot stream,
// the matching plot-file entities (lines, points, areas with their edges,
// groups).  Curves are written as chords.
//
// Every writer returns the result of its last write (-1 when a stream's
// error indicator is set at its end); corner arrays are read only.
#pragma once

#include <cstdio>

// Straight line, both points turned: " 1  x1 y1 x2 y2".
int Plot_Line(double x1, double y1, double x2, double y2);
// The line moved by (dx, dy), points and offset turned separately; no plot
// entity.
int Plot_Line_Offset(double x1, double y1, double x2, double y2, double dx, double dy);
// Outline as four lines (x1,y1)-(x1,y2)-(x2,y2)-(x2,y1)-(x1,y1).
int Plot_Rectangle(double x1, double y1, double x2, double y2);
int Plot_Rectangle_Centred(double cx, double cy, double w, double h);
// " 24  x y x y": the top-left and bottom-right corner in the window's order;
// a plot area of 4 edges.
int Plot_Filled_Rectangle(double x1, double y1, double x2, double y2);
int Plot_Filled_Rectangle_Centred(double cx, double cy, double w, double h);
// The outer rectangle filled, then the blank pattern and the inner one (when
// it lies strictly inside), which the plot area carries as its hole.
int Plot_Filled_Rectangle_With_Hole(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                    double y4);
// " 18 n x y ... " for n corners (nothing for n below 1); a plot area.
int Plot_Polygon_Filled(int n, const double *xs, const double *ys);
int Plot_Triangle_Filled(const double *xs, const double *ys);
int Plot_Quad_Filled(const double *xs, const double *ys);
// Plot_Polygon_Filled when the fill switch is on, else nothing (0).
int Plot_Polygon_If_Fill(int n, const double *xs, const double *ys);
// n > 0 a closed polyline of n points, n < 0 an open one of -n points.  With
// fewer than 2 points nothing is drawn and the count |n| is returned; else 0 for an open
// polyline and the last line's result for a closed one.
int Plot_Polyline(int n, const double *xs, const double *ys);
// A rectangle of the width centred on the segment: filled when the fill
// switch is on, outlined when outline is set.
int Plot_Strip(double x1, double y1, double x2, double y2, double width, int outline);
// Arrow with its tip at (x1, y1) and its tail at (x2, y2), bracketed by
// Plot_Push and Plot_Pop.
int Plot_Arrow_Line(double x1, double y1, double x2, double y2, double head_length, double head_width);
// Arc of diameter d from the start angle over the sweep (degrees), as chords
// on the grid of pi/32 (pi/16 for sweeps above 180); a plot group.
int Plot_Arc(double cx, double cy, double d, double start, double sweep);
// The same, the centre passed as the offset of Plot_Line_Offset; no plot.
int Plot_Arc_Offset(double cx, double cy, double d, double start, double sweep);
// Filled sector (not turned); the plot group holds the sector as an area.
int Plot_Filled_Sector(double cx, double cy, double d, double start, double sweep);
// Filled circle of 32 corners, the centre turned; a plot group with an area
// of one circle contour.
int Plot_Filled_Circle(double cx, double cy, double d);
// The same with the radius scaled by x_scale in both directions.
int Plot_Filled_Circle_Round(double cx, double cy, double d);
// Filled ring of 66 corners; its plot area has the inner circle as hole.
int Plot_Filled_Ring(double cx, double cy, double d_outer, double d_inner);
// Outline of a w x h rectangle with semicircular ends (16 chords each).
int Plot_Slot(double cx, double cy, double w, double h);
// The filled slot shape: 32 corners for w > h, else 34; no plot entity.
int Plot_Filled_Slot(double cx, double cy, double w, double h);
// Filled outer polygon with inner_count polygonal holes (inner_sizes[i]
// corners each, one after another in inner_xs, inner_ys) and circles
// circular holes (centres and areas); every hole is drawn blank.
int Plot_Area_With_Holes(int n, const double *xs, const double *ys, int inner_count, const int *inner_sizes,
                         const double *inner_xs, const double *inner_ys, int circles, const double *circle_xs,
                         const double *circle_ys, const double *circle_areas);
// The text centred in a blank box of half height (c / d) 0.8; the box is as
// wide as high for one character, 0.8 times the text length for more.
int Plot_Labelled_Box(const char *text, double x, double y, double c, double d);
int Plot_Labelled_Box_Height(double x, double y, double height, const char *text);
int Plot_Labelled_Box_Class2(double x, double y, double c, double d, const char *text);
int Plot_Numbered_Box(double x, double y, double height, int n);
// The text centred in a blank circle of diameter (c / d) 1.52 x length (1.5
// times that for fewer than 2 characters).
int Plot_Circle_Label(double x, double y, double c, double d, const char *text);
int Plot_Circle_Number(double x, double y, double c, double d, int n);

// A paragraph line and a graphic block with the 65 fill patterns.
int Write_Fill_Pattern_Preview(FILE *stream);
// Writes the preview into ".TMP" behind the job's base path and hands that
// file to the listing viewer; the viewer's result, 1 when the file cannot be
// written.  The graphics stream of the caller is kept.
int Show_Fill_Pattern_Preview();
