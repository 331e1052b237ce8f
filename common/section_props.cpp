// Polygon section values (see section_props.h).
#include "common/section_props.h"

#include <cmath>
#include <limits>

namespace {

const long double SIXTH = 0.16666666666666666;
const long double TWELFTH = 0.08333333333333333;
const long double TWENTY_FOURTH = 0.041666666666666664;

// Sum over the edges of c_i * term(i, i+1), in extended precision.
template <class Term>
long double Edge_Sum(int n, const double *x, const double *y, Term term)
{
    long double sum = 0;
    for (int i = 0; i < n; ++i) {
        int j = i + 1 == n ? 0 : i + 1;
        long double c = static_cast<long double>(x[i]) * y[j] - static_cast<long double>(x[j]) * y[i];
        sum += c * term(i, j);
    }
    return sum;
}

long double Signed_Area(int n, const double *x, const double *y)
{
    return Edge_Sum(n, x, y, [](int, int) { return 1.0L; }) / 2;
}

}  // namespace

int Polygon_Centroid(int n, const double *x, const double *y, double *cx, double *cy)
{
    if (n < 1) {
        *cx = *cy = std::numeric_limits<double>::quiet_NaN();
        return 0;
    }
    long double a = Signed_Area(n, x, y);
    long double sx = Edge_Sum(n, x, y, [&](int i, int j) { return (long double)x[i] + x[j]; });
    long double sy = Edge_Sum(n, x, y, [&](int i, int j) { return (long double)y[i] + y[j]; });
    *cx = static_cast<double>(sx * SIXTH / a);
    *cy = static_cast<double>(sy * SIXTH / a);
    return 0;
}

Plane_Point Polygon_Centroid_Point(int n, const double *x, const double *y)
{
    Plane_Point p;
    Polygon_Centroid(n, x, y, &p.x, &p.y);
    return p;
}

double Polygon_Area(int n, const double *x, const double *y)
{
    if (n < 1)
        return 0;
    return static_cast<double>(std::fabs(Signed_Area(n, x, y)));
}

double Polygon_Perimeter(int n, const double *x, const double *y)
{
    long double sum = 0;
    for (int i = 0; i < n; ++i) {
        int j = i + 1 == n ? 0 : i + 1;
        sum += std::hypot(static_cast<long double>(x[j]) - x[i], static_cast<long double>(y[j]) - y[i]);
    }
    return static_cast<double>(sum);
}

double Polygon_First_Moment_X(int n, const double *x, const double *y)
{
    return static_cast<double>(Edge_Sum(n, x, y, [&](int i, int j) { return (long double)y[i] + y[j]; }) * SIXTH);
}

double Polygon_First_Moment_Y(int n, const double *x, const double *y)
{
    return static_cast<double>(Edge_Sum(n, x, y, [&](int i, int j) { return (long double)x[i] + x[j]; }) * SIXTH);
}

double Polygon_Second_Moment_X(int n, const double *x, const double *y)
{
    return static_cast<double>(Edge_Sum(n, x, y,
                                        [&](int i, int j) {
                                            long double a = y[i], b = y[j];
                                            return a * a + a * b + b * b;
                                        }) *
                               TWELFTH);
}

double Polygon_Second_Moment_Y(int n, const double *x, const double *y)
{
    return static_cast<double>(Edge_Sum(n, x, y,
                                        [&](int i, int j) {
                                            long double a = x[i], b = x[j];
                                            return a * a + a * b + b * b;
                                        }) *
                               TWELFTH);
}

double Polygon_Product_Moment(int n, const double *x, const double *y)
{
    return static_cast<double>(Edge_Sum(n, x, y,
                                        [&](int i, int j) {
                                            long double xi = x[i], yi = y[i], xj = x[j], yj = y[j];
                                            return 2 * xi * yi + xi * yj + xj * yi + 2 * xj * yj;
                                        }) *
                               TWENTY_FOURTH);
}

int Equivalent_Rectangle(int n, double *x, double *y, double *b, double *h, double *phi)
{
    double cx, cy;
    Polygon_Centroid(n, x, y, &cx, &cy);
    for (int i = 0; i < n; ++i) {
        x[i] -= cx;
        y[i] -= cy;
    }
    double area = n < 1 ? std::numeric_limits<double>::quiet_NaN() : Polygon_Area(n, x, y);
    double ix = Polygon_Second_Moment_X(n, x, y);
    double iy = Polygon_Second_Moment_Y(n, x, y);
    double ixy = Polygon_Product_Moment(n, x, y);
    double angle = std::atan(2 * ixy / (ix - iy)) / 2;
    double i1 = (ix + iy + (ix - iy) * std::cos(2 * angle)) / 2 + ixy * std::sin(2 * angle);
    double i2 = (ix + iy - (ix - iy) * std::cos(2 * angle)) / 2 - ixy * std::sin(2 * angle);
    double side_h = std::sqrt(area * std::sqrt(i1 / i2));
    *phi = angle;
    *h = side_h;
    *b = area / side_h;
    return 0;
}
