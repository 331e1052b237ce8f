// Intersections of the plane-geometry library: point-on-line tests, crossings
// of lines, segments, half-lines and polylines, and the circle cases.  The
// polygon operations (polygon_ops.h) build on them.
//
// Conventions shared by every routine here:
// - Slope form: the line through a and b has m = (yb - ya) / (xb - xa) and
//   c = ya - m xa, unless -1e-5 < xa - xb < 1e-5; it is then vertical with
//   m = 1e100 and c = ya - 1e100 xa.  Lines are parallel when their slopes
//   differ by less than 1e-5.
// - Rounded comparisons at k decimals: a <= b when Round_To_Decimals(a - b, k)
//   <= 0, a = b when Round_To_Decimals(abs(a - b), k) = 0; a point lies on a
//   segment when its x and its y lie within the segment's ranges so.
// - Lines and segments passed as arrays are X[2], Y[2].  Result arrays passed
//   by address (double **) are counted blocks (common/memory.h): on return
//   they hold exactly the points found, or are released to NULL when none.
// - Parallel lines give the point (0, 0) with the routine's parallel result.
//
// Owns no records and no module state.
#pragma once

// 1 when y equals the line's y at x at k decimals (a vertical line, x1 = x2
// exactly with y1 != y2, never holds a point; two equal points hold the
// points of height y2).
int Point_On_Line(double x1, double y1, double x2, double y2, double x, double y, int k);
// Each segment reduced to its bounding box (x and y sorted independently);
// 1 with the common x and y ranges when the boxes' slopes agree within 1e-5
// and the ranges overlap, else 0.  Horizontal boxes overlap in y only at
// exactly equal heights.
int Parallel_Overlap(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                     double *xlo, double *ylo, double *xhi, double *yhi);
// Crossing of the infinite lines 1-2 and 3-4: 0 with the point; 1 and (0, 0)
// when they are parallel.
int Line_Intersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double *x,
                      double *y);
// The lines' crossing; 1 when it lies on both segments at 5 decimals, else 0
// (parallel: (0, 0) and 0).
int Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                         double *x, double *y);
// Segment_Intersection with the half-line from point 1 through point 2 in
// place of the first segment.
int Ray_Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                             double *x, double *y);
// Crossing of the infinite line L with the segment S: 1 when it lies on S at
// 8 decimals, else 0; parallel: (0, 0), and 2 when S's first point lies on L
// at 8 decimals, else 0.
int Line_Segment_Intersection(double *x, double *y, const double LX[2], const double LY[2], const double SX[2],
                              const double SY[2]);
// Area common to two circles of radii r1, r2 at centre distance d (the whole
// smaller circle when it lies inside the other).
double Circle_Overlap_Area(double r1, double r2, double d);
// 1 with the common area, the overlap depth along the centre line and the
// chord when the circles meet (d <= r1 + r2); 0 with all three 0 otherwise.
// A circle inside the other has its diameter as depth and chord.
int Circle_Overlap(double r1, double r2, double d, double *area, double *depth, double *chord);
// Points of the circle on the infinite line L0 -> L1: 0 (outputs untouched),
// 1 (tangent, both outputs the touching point) or 2 ordered along L0 -> L1.
int Circle_Line_Intersection(double cx, double cy, double r, const double LX[2], const double LY[2], double X[2],
                             double Y[2]);
// The crossings that lie on the segment (outputs zeroed first, a tangent is
// not reported).  With touch 0 neither point counts when the first is the
// segment's start or the second its end.
int Circle_Segment_Intersection(double cx, double cy, double r, const double SX[2], const double SY[2], int touch,
                                double X[2], double Y[2]);
// Circle_Segment_Intersection with touch 1.
int Circle_Segment_Points(double cx, double cy, double r, const double SX[2], const double SY[2], double X[2],
                          double Y[2]);
// Crossings with the half-line from S0 through S1 (touch 1).
int Circle_Ray_Intersection(double cx, double cy, double r, const double SX[2], const double SY[2], double X[2],
                            double Y[2]);
// Crossings of the circle with the open polyline, in edge order, into *X, *Y.
// The fourth argument is accepted and ignored.
int Circle_Polyline_Intersections(int n, const double *x, const double *y, int ignored, double cx, double cy, double r,
                                  double **X, double **Y);
// The same into caller arrays of at least 11 points; stops after the edge
// that brings the count to 10 or more.
int Circle_Polyline_Points(int n, const double *x, const double *y, int ignored, double cx, double cy, double r,
                           double *X, double *Y);
// Crossings of the infinite line with the polyline (closed nonzero adds the
// edge n-1 -> 0); a crossing equal to the one kept before (6 decimals) is
// kept once.
int Line_Polyline_Intersections(int n, const double *x, const double *y, int closed, const double LX[2],
                                const double LY[2], double **X, double **Y);
// The same into caller arrays of at least 10 points (duplicates at 5
// decimals); at most 10.
int Line_Polyline_Points(int n, const double *x, const double *y, int closed, const double LX[2], const double LY[2],
                         double *X, double *Y);
// Crossings of the segment with the polyline, every hit; a closed polyline
// drops its last hit when it equals the first exactly.
int Segment_Polyline_Intersections(int n, const double *x, const double *y, int closed, double sx1, double sy1,
                                   double sx2, double sy2, double **X, double **Y);
// The same into caller arrays of at least 10 points; at most 10.
int Segment_Polyline_Points(int n, const double *x, const double *y, int closed, double sx1, double sy1, double sx2,
                            double sy2, double *X, double *Y);
// Crossings of two polylines (each edge of the first against the second); an
// edge's first hit equal to the last stored point is not stored again.
int Polyline_Intersections(int na, const double *xa, const double *ya, int closeda, int nb, const double *xb,
                           const double *yb, int closedb, double **X, double **Y);
// 2 on the circle, 1 inside, 0 outside (5 decimals).
int Point_Circle_Position(double x, double y, double r, double cx, double cy);

// --- Shared with the polygon operations ---------------------------------------

// The slope form of the line through a and b (see above).
struct Slope_Line {
    double m, c;
    bool vertical;
};
Slope_Line Slope_Form(double xa, double ya, double xb, double yb);
// a <= b at k decimals.
bool Rounded_At_Most(double a, double b, int k);
// a = b at k decimals.
bool Rounded_Equal(double a, double b, int k);
// v within [a, b] (either order) at k decimals.
bool Rounded_Within(double v, double a, double b, int k);
// The point within the segment's x and y ranges at k decimals.
bool Rounded_On_Segment(double px, double py, double x1, double y1, double x2, double y2, int k);
