// Plane transforms and angles, the base of every drawing and of the
// intersection and polygon routines: moving point arrays into a local system
// and back, direction angles of segments, angle arithmetic and the placement
// of points relative to a segment.
//
// Conventions: points are two parallel arrays x[] and y[] with a signed count
// and are changed in place; angles are radians, counter-clockwise from the
// positive x axis, unless a routine says degrees.  A segment is vertical when
// its x difference lies strictly within 1e-5; it then points at pi/2 (upwards)
// or 3pi/2 (otherwise, also for two equal points), and the cosine and sine of
// those angles are taken as the library computes them (not an exact 0).
//
// Owns no records and no module state; nothing here allocates.
#pragma once

// Moves the n points into the system with origin (x0, y0) turned by angle and
// scaled: dx = x - x0, dy = y - y0; x' = scale (dx cos + dy sin),
// y' = scale (dy cos - dx sin).  Nothing for n below 1.
void Transform_To_Local(double *x, double *y, int n, double x0, double y0, double angle, double scale);

// Transform_To_Local with the angle's cosine c and sine s already taken
// (std::cos(angle), std::sin(angle)), for a caller that turns many points by
// one angle: the very same arithmetic.  Nothing for n below 1.
void Transform_To_Local_By(double *x, double *y, int n, double x0, double y0, double c, double s, double scale);

// The inverse of Transform_To_Local with the same arguments: X = x / scale,
// Y = y / scale (one reciprocal), x' = x0 + X cos - Y sin,
// y' = y0 + X sin + Y cos.  A scale of 0 gives infinities.
void Transform_To_World(double *x, double *y, int n, double x0, double y0, double angle, double scale);

// Transform_To_Local on x[] and y[] (in place), then each result rounded half
// away from zero into ix[] and iy[]; values beyond the int range are clamped
// to it and NaN gives 0.
void Transform_To_Pixels(double *x, double *y, int n, double x0, double y0, double angle, double scale, int *ix,
                         int *iy);

// Direction angle of the segment 1 -> 2 in (-pi/2, 3pi/2): vertical segments
// pi/2 when y2 > y1, else 3pi/2; otherwise atan(dy / dx), plus pi when
// x2 < x1.
double Segment_Angle(double x1, double y1, double x2, double y2);

// Direction angle of the segment 1 -> 2 in [0, 2pi): vertical pi/2 when
// dy > 0, else 3pi/2; horizontal (dy within 1e-5) 0 when dx > 0, else pi;
// otherwise atan2(dy, dx), plus 2pi when negative.
double Segment_Angle_Normalized(double x1, double y1, double x2, double y2);

// Unsigned angle in [0, pi] between the directions 1 -> 2 and 3 -> 4.  The
// cosine is clamped to [-1, 1], so parallel directions give exactly 0 or pi;
// a zero-length segment gives NaN.
double Angle_Between_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);

// Bisector direction of the directions a and b, in degrees: both brought to
// 0 or above (at 3 decimals) by adding 360, m = the middle of the two, turned
// by -180 when they lie more than 180 apart, then brought to 0 or above.
// Values of 360 and above are not reduced; exactly opposite directions are
// not turned ((-90, 90) gives 180).  Non-finite input gives a non-finite
// result.
double Bisector_Angle_Deg(double a, double b);

// Bisector_Angle_Deg for radians: arguments and result in radians.
double Bisector_Angle_Rad(double a, double b);

// a plus 2pi as often as it is negative at 4 decimals; values of 2pi and more
// are left as they are.  Non-finite input comes back unchanged.
double Normalize_Angle(double a);

// 2b - a.
double Mirror_Value(double a, double b);

// The point on the line of the segment at signed distance d beyond point 1
// (mode 0) or point 2 (mode nonzero), measured in the direction 1 -> 2.
void Point_Beyond_End(double x1, double y1, double x2, double y2, double d, int mode, double &px, double &py);

// d > 0: the point d from point 1 towards point 2; d <= 0: the point -d from
// point 2 back towards point 1.  Returns 1 when the segment is shorter than
// abs(d) (the point lies beyond it), else 0.
int Point_Along_Segment(double x1, double y1, double x2, double y2, double d, double &px, double &py);

// Moves both ends by d along the left normal of 1 -> 2 (positive d to the
// left), in place.
void Offset_Segment(double &x1, double &y1, double &x2, double &y2, double d);

// Projects each of the n points perpendicularly onto the infinite line
// through points 1 and 2, in place.  Nothing for n below 1.
void Transform_To_Segment(int n, double *x, double *y, double x1, double y1, double x2, double y2);

// Unsigned perpendicular distance of (x, y) from the line through points 1
// and 2.
double Distance_Point_Line(double x, double y, double x1, double y1, double x2, double y2);
