// Operations on whole polygons and polylines of the plane-geometry library:
// orientation, point in polygon, clipping by a line, scaling, growing and
// offsetting, clean-up of corners, self-intersections, bounding values and
// two overlap measures.  Built on the intersections (intersections.h) and
// the section values (section_props.h); the same point-array conventions.
//
// Signed area A = sum (x_i y_(i+1) - x_(i+1) y_i) / 2, A > 0 counter-
// clockwise.  Routines that change a polygon do so in place; result arrays
// passed by address are counted blocks sized to what was found.  A polygon
// of zero area has a non-finite centroid, which the routines built on it
// pass on.
//
// Owns no records and no module state.
#pragma once

// Reverses the corner order when A < 0 and bit 0 of flag is set
// (counter-clockwise asked), or A > 0 and bit 0 is clear.  n < 1 or A = 0:
// unchanged.
void Orient_Polygon(int n, double *x, double *y, int flag);
void Orient_Counterclockwise(int n, double *x, double *y);
void Orient_Clockwise(int n, double *x, double *y);
// X = x, Y = h - y, then X, Y turned counter-clockwise.
void Mirror_And_Orient(int n, const double *x, const double *y, double h, double *X, double *Y);
// 0 outside, 1 inside, 2 on the boundary (ray crossing; a ray through a
// corner is turned and the count started again).
int Point_In_Polygon(int n, const double *x, const double *y, double px, double py);
// Smallest and largest coordinates; 1e100 and -1e100 for no points.  0.
int Bounding_Box(int n, const double *x, const double *y, double *xmin, double *ymin, double *xmax, double *ymax);
// The corners of the w x h rectangle centred at (cx, cy), counter-clockwise
// from the lower left.
void Rectangle_Corners(double w, double h, double cx, double cy, double X[4], double Y[4]);
// The regular n-gon centred at (cx, cy) with the area of the circle of
// radius r, corner 0 on the positive x side.  0.
int Equal_Area_Polygon(double r, double cx, double cy, int n, double *X, double *Y);
// max - min of x cos(angle) + y sin(angle); 2e100 for n < 1.
double Extent_Along_Direction(int n, const double *x, const double *y, double angle);
// The corners strictly left of the directed line L0 -> L1 (at 4 decimals)
// interleaved with the edges' crossings with the line, into *count, *X, *Y.
// 1 when a crossing was found, else 0.
int Clip_Polygon_By_Line(int n, const double *x, const double *y, const double LX[2], const double LY[2], int *count,
                         double **X, double **Y);
// Every corner to c + f (p - c), c the centroid.  0.
int Scale_Polygon(int n, double *x, double *y, double f);
// Every corner moved away from the centroid by dx in x and dy in y on the
// side where it lies (at 4 decimals; corners level with the centroid stay).  0.
int Grow_Polygon(int n, double *x, double *y, double dx, double dy);
// Every corner moved by d along the bisector of its corner, outwards.  0.
int Offset_Polygon_Vertices(int n, double *x, double *y, double d);
// Parallel offset by d to the left of the direction of travel: n > 0 a
// closed polygon of n corners, n < 0 an open polyline of -n points; nothing
// unless 2 <= abs(n) <= 99.  Note the argument order.
void Offset_Polyline(double *x, double *y, int n, double d);
// Removes the corners at which the boundary turns right (collinear ones
// stay); the new count.
int Drop_Reflex_Vertices(int n, double *x, double *y);
// Removes each corner equal to the following one (the last compares with the
// first) at 5 decimals; the new count.  When every corner would go the
// polygon is left as it is and n returned.
int Drop_Duplicate_Vertices(int n, double *x, double *y);
// Number of crossings between the edges (closed nonzero: with the closing
// edge); neighbouring edges meeting at their common corner do not count.
int Count_Self_Intersections(int n, const double *x, const double *y, int closed);
// Length of polygon A's boundary inside polygon B (its boundary counts as
// inside).
double Boundary_Length_Inside(int na, const double *xa, const double *ya, int nb, const double *xb, const double *yb);
// Common area of A and B by sampling a grid over their joint box (100 cells
// on the shorter side, at most 200 on the longer), with the width and height
// of the sampled common part (-2e100 when none).  1 when the area is above 0;
// polygons without extent give 0 without sampling.
int Polygon_Overlap_Area(int na, const double *xa, const double *ya, int nb, const double *xb, const double *yb,
                         double *area, double *width, double *height);
// The area of Polygon_Overlap_Area, 0 when it reports none.
double Polygon_Overlap_Area_Value(int na, const double *xa, const double *ya, int nb, const double *xb,
                                  const double *yb);
