// Cross-section values of a polygon given by its corners: centroid, area,
// perimeter, first and second moments of area, product moment and the
// equivalent rectangle on the principal axes.  The polygon operations take
// their centre from Polygon_Centroid.
//
// Polygons: x[] and y[] with a signed count n, each corner once, the closing
// edge implied.  With c_i = x_i y_(i+1) - x_(i+1) y_i every moment is signed
// by orientation (positive counter-clockwise); only Polygon_Area and
// Equivalent_Rectangle take the absolute area.  Sums run in long double.
//
// Owns the record Plane_Point; no module state.
#pragma once

struct Plane_Point {
    double x, y;
};

// Centroid: A = sum c_i / 2, cx = sum c_i (x_i + x_(i+1)) / 6 / A, cy likewise.
// NaN for n < 1, non-finite for a polygon of zero area.  Result 0.
int Polygon_Centroid(int n, const double *x, const double *y, double *cx, double *cy);
Plane_Point Polygon_Centroid_Point(int n, const double *x, const double *y);
// abs(sum c_i / 2); 0 for n < 1.
double Polygon_Area(int n, const double *x, const double *y);
// Sum of all n edge lengths, the closing edge included.
double Polygon_Perimeter(int n, const double *x, const double *y);
// Integral of y dA: sum c_i (y_i + y_(i+1)) / 6.
double Polygon_First_Moment_X(int n, const double *x, const double *y);
// Integral of x dA: sum c_i (x_i + x_(i+1)) / 6.
double Polygon_First_Moment_Y(int n, const double *x, const double *y);
// Integral of y^2 dA: sum c_i (y_i^2 + y_i y_(i+1) + y_(i+1)^2) / 12.
double Polygon_Second_Moment_X(int n, const double *x, const double *y);
// Integral of x^2 dA.
double Polygon_Second_Moment_Y(int n, const double *x, const double *y);
// Integral of x y dA: sum c_i (2 x_i y_i + x_i y_(i+1) + x_(i+1) y_i +
// 2 x_(i+1) y_(i+1)) / 24.
double Polygon_Product_Moment(int n, const double *x, const double *y);
// Moves the corners so that the centroid is the origin (the caller's arrays
// keep the moved corners), then phi = atan(2 Ixy / (Ix - Iy)) / 2 and the
// sides of the rectangle with the polygon's area and the ratio of its
// principal moments: h = sqrt(A sqrt(I1 / I2)), b = A / h.  Result 0.
int Equivalent_Rectangle(int n, double *x, double *y, double *b, double *h, double *phi);
