// Small plane-geometry and numeric routines on doubles, without state: linear
// interpolation with a between-test, signs and steps, the plot-scale choice
// of the listing sketches, quadratic roots, Simpson integration, point-on-line
// and segment tests, line, segment and circle intersections.  Points are
// passed as separate x and y arguments; results come back through pointers.
//
// Tolerances: 1e-6 for "zero" in lengths, slopes and determinants; 0.0001
// relative in the between-tests of the interpolations; a parameter along a
// segment counts as inside from -1e-6 to 1.000001.
//
// Owns no records and no module state.
#pragma once

// y on the line through (x1, y1), (x2, y2) at x, written to *y.  When
// abs(x2 - x1) < 1e-6: the mean of y1 and y2 if abs(x - x1) < 1e-6, else
// y1 + (x - x1) if abs(y2 - y1) < 1e-6, else 0 with result 0.  Otherwise the
// result is 1 when x lies between x1 and x2, that is when
// (x - x1)(x2 - x) >= -0.0001 abs(y), else 0 (the value is written anyway).
int Interpolate_Linear(double x1, double y1, double x2, double y2, double x, double *y);

// The same routine under its second name.
int Interpolate_Linear_Copy(double x1, double y1, double x2, double y2, double x, double *y);

// Interpolation between two lines carrying the parameters p1 and p2 (each
// line given as x1, x2, y1, y2).  Mode 1: x is given in *x, the y of each line
// at x is found as by Interpolate_Linear; when x is outside either line's
// range (its between-test fails) the result is 0 and nothing is written.
// Then *y = y_1 + (p - p1) / (p2 - p1) (y_2 - y_1); with p1 and p2 within
// 1e-6 of each other *y is the mean when p is within 1e-6 of p1, else
// y_1 + (p - p1) when y_1 and y_2 agree within 1e-6, else 0 with result 0.
// Any other mode: the same with x and y exchanged (y given in *y, x written
// to *x).  Result 1 when p lies between p1 and p2 by the between-test, else 0.
int Interpolate_Between_Lines(double p1, double l1_x1, double l1_x2, double l1_y1, double l1_y2, double p2,
                              double l2_x1, double l2_x2, double l2_y1, double l2_y2, double p, double *y, double *x,
                              int mode);

// -1 below -1e-6, 1 above 1e-6, else 0.
double Sign_With_Tolerance(double x);

// sign(x) trunc(abs(x) / step + 0.5555555555555556) step; a step of 0 acts
// as 1.
double Round_To_Step(double x, double step);

// x * x.
double Square(double x);
// x * x * x.
double Cube(double x);

// Distance of the two points; 0 when the sum of squares is not positive.
double Distance(double x1, double y1, double x2, double y2);

// Exchanges the two values.
void Swap_Values(double &a, double &b);

// Paper centimetres per metre of the scale that fits width x height metres
// on paper_width x paper_height centimetres (a paper size of 0.999 or below
// drops its direction).  n = integer part of max(100 w / pw, 100 h / ph) +
// 0.999.  exact nonzero: 100 / n (n below 1 acts as 1).  Otherwise 100 / the
// denominator: 1 for n up to 1; 2, 3, 4, 5; then 10, 15, 20, 25, 30 for n up
// to them; above 30 the first multiple of 5 from 35 that is not below n.
double Choose_Plot_Scale(double width, double height, double paper_width, double paper_height, int exact);

// Roots of x^2 + a x + b: x1 = -a/2 + sqrt(a^2/4 - b), x2 = -a/2 - sqrt(..)
// and result 0; without real roots both are 0 and the result is 1.
int Quadratic_Roots(double a, double b, double *x1, double *x2);

// Integral over [a, b] of n equally spaced samples (the first at a, the last
// at b): composite Simpson's rule, closed with the 3/8 rule over the last
// three intervals when n is even; two samples by the trapezoid, one sample
// as a constant.  0 when b equals a or n is 0 or below.
double Simpson_Integral(double a, double b, int n, const double *values);

// 1 when (px, py) lies on the infinite line through the two points.  A
// nearly vertical line (abs(dx) < tol) holds the point when abs(px - x1) <
// tol and the line is not a point (abs(dy) >= tol); a nearly horizontal one
// when abs(py - y1) < tol; otherwise the parameters by x and by y must agree
// within 0.01 tol.
int Is_Point_On_Line(double x1, double y1, double x2, double y2, double px, double py, double tol);

// 1 when (px, py) lies on the segment and more than tol from both ends: its
// distance from point 1 lies in (tol, length - tol) and its parameters by x
// and by y agree within 0.01 tol inside -1e-6 .. 1.000001 (a vertical segment
// tests by y with abs(px - x1) < tol, a horizontal one by x with
// abs(py - y1) < tol).
int Is_Point_Inside_Segment(double x1, double y1, double x2, double y2, double px, double py, double tol);

// Crossing of the infinite lines 1-2 and 3-4 into *x, *y, result 0; when
// the determinant of the directions is below 1e-6 in magnitude both are 0
// and the result is 1.
int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double *x,
                    double *y);

// Crossing of the segments 1-2 and 3-4: 0 with the point written when it
// lies on both (parameters -1e-6 .. 1.000001); -1 with both outputs 0 when
// the lines meet outside a segment; 1 with both outputs 0 when the segments
// are parallel or one is a point (determinant below 1e-6 in magnitude).
int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                       double *x, double *y);

// Distance of P from the segment 1-2: the perpendicular distance when the
// foot lies on the segment more than 0.001 from both ends, else the distance
// to the nearer end (also for a segment of length 0).
double Point_Segment_Distance(double x1, double y1, double x2, double y2, double px, double py);

// One crossing point of the circles (x1, y1, r1) and (x2, y2, r2), result 0:
// with u the unit direction from centre 1 to centre 2 and h the half chord,
// the foot point on the centre line plus h (-u.y, u.x) for side nonzero,
// minus it for side 0; touching circles give the foot point.  Result 1 when
// the centres coincide within 1e-6 or the circles do not meet.  Either output
// may be NULL; both first receive (x2 - x1) / 2 and (y2 - y1) / 2.
int Intersect_Circles(double x1, double y1, double r1, double x2, double y2, double r2, int side, double *x, double *y);

// 1 when the segments 1-2 and 3-4 cross properly (away from their ends), else
// 0.  Quick rejection when in x or in y one segment's range does not reach at
// least 1e-6 into the other's; then the crossing's numerators must lie
// strictly between 1e-6 and the (positive) determinant.
int Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
