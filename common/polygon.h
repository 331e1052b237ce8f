// The polygon routines of the tool module: point-in-polygon tests with a
// tolerance, area, centroid and perimeter, offsetting a polygon's corners by
// a distance, and the common part of two polygons by tracing.  They keep the
// tool module's own rules (a 0.01 tolerance, clockwise work copies), which
// differ from the plane-geometry library's polygon operations
// (polygon_ops.h); the namespace ctools keeps the two Point_In_Polygon apart.
//
// Polygons: x[] and y[] with a vertex count, the closing edge implied.  The
// caller's arrays are changed only by Offset_Polygon.  Owns no records and
// no module state.
#pragma once

namespace ctools {

// 1 inside or on the boundary, 0 outside, with the tolerance 0.01 (in y and
// at vertices; side edges use a 1e-6 test).  0 for n below 1.
int Point_In_Polygon(int n, const double *x, const double *y, double px, double py);
// As Point_In_Polygon with the tolerance t; a point found on the boundary
// answers 1 only when t is above -1e-6.
int Point_In_Polygon_Tol(int n, const double *x, const double *y, double px, double py, double t);
// Centroid, area and perimeter; each output may be NULL.  A polygon of area
// 1e-6 or less has the centroid (0, 0).
void Polygon_Properties(int n, const double *x, const double *y, double *xc, double *yc, double *area,
                        double *perimeter);
// Moves every vertex by d outwards (either orientation), in place: 0 done
// (also for n above 50, with nothing changed); 1 for a degenerate polygon
// (n below 1, zero area, all vertices equal, or a corner without a usable
// chord), nothing changed.
int Offset_Polygon(int n, double *x, double *y, double d);
// The common part of A and B, traced from the first vertex of one inside the
// other, into out_x, out_y (capacity entries; the first capacity are zeroed
// first) and *count.  A wholly inside B (or B inside A) gives that polygon in
// clockwise order, at most capacity vertices.  No vertex of one inside the
// other gives 0 points.  An allocation failure writes nothing.
void Intersect_Polygons(const double *xa, const double *ya, int na, const double *xb, const double *yb, int nb,
                        double *out_x, double *out_y, int *count, int capacity);

}  // namespace ctools
