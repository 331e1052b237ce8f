// Plane-geometry and numeric tools on plain doubles (see geometry.h).  The
// live callers are the design checks (Interpolate_Linear, Sign_With_Tolerance,
// Square) and the sketches of the wall listing (Choose_Plot_Scale); the
// remaining routines are kept as a complete toolbox.
#include "common/geometry.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace {

const double ZERO = 1e-6;             // "zero" for lengths, slopes, determinants
const double BETWEEN_RELATIVE = 0.0001;
const double PARAM_LOW = -1e-6;       // a segment parameter counts as inside
const double PARAM_HIGH = 1.000001;   // from PARAM_LOW to PARAM_HIGH
const double END_CLEARANCE = 0.001;   // the foot must keep off a segment's ends

bool Parameter_Inside(double t) { return t >= PARAM_LOW && t <= PARAM_HIGH; }

// The between-test of the interpolations: v lies between a and b, with a
// tolerance relative to the interpolated value.
int Between(double a, double b, double v, double value)
{
    return (v - a) * (b - v) >= -BETWEEN_RELATIVE * std::fabs(value) ? 1 : 0;
}

// The interpolation along the parameters, shared by both modes of
// Interpolate_Between_Lines once both lines gave their value.
int Blend_Parameters(double p1, double v1, double p2, double v2, double p, double *out)
{
    double v;
    if (std::fabs(p2 - p1) >= ZERO) {
        v = v1 + (p - p1) / (p2 - p1) * (v2 - v1);
    } else if (std::fabs(p - p1) < ZERO) {
        v = (v1 + v2) / 2.0;
    } else if (std::fabs(v2 - v1) < ZERO) {
        v = v1 + (p - p1);
    } else {
        *out = 0.0;
        return 0;
    }
    *out = v;
    return Between(p1, p2, p, v);
}

}  // namespace

int Interpolate_Linear(double x1, double y1, double x2, double y2, double x, double *y)
{
    double dx = x2 - x1;
    double dy = y2 - y1;
    double v;
    if (std::fabs(dx) >= ZERO) {
        v = y1 + dy * (x - x1) / dx;
    } else if (std::fabs(x - x1) < ZERO) {
        v = (y1 + y2) / 2.0;
    } else if (std::fabs(dy) < ZERO) {
        v = y1 + (x - x1);
    } else {
        *y = 0.0;
        return 0;
    }
    *y = v;
    return Between(x1, x2, x, v);
}

int Interpolate_Linear_Copy(double x1, double y1, double x2, double y2, double x, double *y)
{
    return Interpolate_Linear(x1, y1, x2, y2, x, y);
}

int Interpolate_Between_Lines(double p1, double l1_x1, double l1_x2, double l1_y1, double l1_y2, double p2,
                              double l2_x1, double l2_x2, double l2_y1, double l2_y2, double p, double *y, double *x,
                              int mode)
{
    assert(x != nullptr && y != nullptr);
    double v1, v2;
    if (mode == 1) {
        if (!Interpolate_Linear(l1_x1, l1_y1, l1_x2, l1_y2, *x, &v1) ||
            !Interpolate_Linear(l2_x1, l2_y1, l2_x2, l2_y2, *x, &v2))
            return 0;
        return Blend_Parameters(p1, v1, p2, v2, p, y);
    }
    if (!Interpolate_Linear(l1_y1, l1_x1, l1_y2, l1_x2, *y, &v1) ||
        !Interpolate_Linear(l2_y1, l2_x1, l2_y2, l2_x2, *y, &v2))
        return 0;
    return Blend_Parameters(p1, v1, p2, v2, p, x);
}

double Sign_With_Tolerance(double x)
{
    if (x < -ZERO)
        return -1.0;
    if (x > ZERO)
        return 1.0;
    return 0.0;
}

double Round_To_Step(double x, double step)
{
    if (step == 0.0)
        step = 1.0;
    double sign = x < 0.0 ? -1.0 : 1.0;
    return sign * std::trunc(std::fabs(x) / step + 0.5555555555555556) * step;
}

double Square(double x) { return x * x; }

double Cube(double x) { return x * x * x; }

double Distance(double x1, double y1, double x2, double y2)
{
    double s = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    return s > 0.0 ? std::sqrt(s) : 0.0;
}

void Swap_Values(double &a, double &b)
{
    double t = a;
    a = b;
    b = t;
}

// The count is kept as a double so that a huge drawing cannot overflow an int.
double Choose_Plot_Scale(double width, double height, double paper_width, double paper_height, int exact)
{
    double e = paper_width > 0.999 ? width / paper_width * 100.0 : 0.0;
    double f = paper_height > 0.999 ? height / paper_height * 100.0 : 0.0;
    double n = std::trunc(std::max(e, f) + 0.999);
    if (exact)
        return 100.0 / std::max(n, 1.0);
    // Preferred denominators up to 30; beyond, steps of 5 from 35.
    static const double PREFERRED[] = {1, 2, 3, 4, 5, 10, 15, 20, 25, 30};
    double denominator = 0.0;
    for (double d : PREFERRED) {
        if (n <= d) {
            denominator = d;
            break;
        }
    }
    if (denominator == 0.0)
        denominator = std::max(35.0, std::ceil(n / 5.0) * 5.0);
    return 100.0 / denominator;
}

int Quadratic_Roots(double a, double b, double *x1, double *x2)
{
    double discriminant = a * a / 4.0 - b;
    if (discriminant < 0.0) {
        *x1 = 0.0;
        *x2 = 0.0;
        return 1;
    }
    double root = std::sqrt(discriminant);
    *x1 = -a / 2.0 + root;
    *x2 = -a / 2.0 - root;
    return 0;
}

// An even number of samples has an odd number of intervals: Simpson's rule
// needs pairs of intervals, so the last three go by the 3/8 rule with the true
// step rather than dropping a sample.
double Simpson_Integral(double a, double b, int n, const double *values)
{
    if (b == a || n <= 0)
        return 0.0;
    if (n == 1)
        return values[0] * (b - a);
    if (n == 2)
        return (values[0] + values[1]) / 2.0 * (b - a);
    double h = (b - a) / (n - 1);
    int simpson_end = (n % 2 == 1) ? n - 1 : n - 4;  // last sample of the Simpson part
    double sum = 0.0;
    if (simpson_end > 0) {
        double s = values[0] + values[simpson_end];
        for (int i = 1; i < simpson_end; ++i)
            s += (i % 2 == 1 ? 4.0 : 2.0) * values[i];
        sum = s * h / 3.0;
    }
    if (n % 2 == 0) {
        const double *v = values + n - 4;
        sum += (v[0] + 3.0 * v[1] + 3.0 * v[2] + v[3]) * 3.0 * h / 8.0;
    }
    return sum;
}

int Is_Point_On_Line(double x1, double y1, double x2, double y2, double px, double py, double tol)
{
    double dx = x2 - x1;
    double dy = y2 - y1;
    if (std::fabs(dx) < tol)
        return (std::fabs(px - x1) < tol && std::fabs(dy) >= tol) ? 1 : 0;
    if (std::fabs(dy) < tol)
        return std::fabs(py - y1) < tol ? 1 : 0;
    return std::fabs((px - x1) / dx - (py - y1) / dy) < 0.01 * tol ? 1 : 0;
}

int Is_Point_Inside_Segment(double x1, double y1, double x2, double y2, double px, double py, double tol)
{
    double length = Distance(x1, y1, x2, y2);
    double from_start = Distance(x1, y1, px, py);
    if (length < ZERO || !(from_start > tol && from_start < length - tol))
        return 0;
    double dx = x2 - x1;
    double dy = y2 - y1;
    double lo, hi;
    if (std::fabs(dx) < ZERO) {
        if (std::fabs(px - x1) >= tol)
            return 0;
        lo = hi = (py - y1) / dy;
    } else if (std::fabs(dy) < ZERO) {
        if (std::fabs(py - y1) >= tol)
            return 0;
        lo = hi = (px - x1) / dx;
    } else {
        double tx = (px - x1) / dx;
        double ty = (py - y1) / dy;
        if (std::fabs(tx - ty) >= 0.01 * tol)
            return 0;
        lo = std::min(tx, ty);
        hi = std::max(tx, ty);
    }
    return (lo >= PARAM_LOW && hi < PARAM_HIGH) ? 1 : 0;
}

int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double *x,
                    double *y)
{
    double d1x = x2 - x1, d1y = y2 - y1;
    double d2x = x4 - x3, d2y = y4 - y3;
    double det = d1x * d2y - d1y * d2x;
    if (std::fabs(det) < ZERO) {
        *x = 0.0;
        *y = 0.0;
        return 1;
    }
    double t = ((x3 - x1) * d2y - (y3 - y1) * d2x) / det;
    *x = x1 + t * d1x;
    *y = y1 + t * d1y;
    return 0;
}

// Both parameters come from the same linear solve, so a vertical or
// horizontal segment needs no special test.
int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                       double *x, double *y)
{
    double d1x = x2 - x1, d1y = y2 - y1;
    double d2x = x4 - x3, d2y = y4 - y3;
    double det = d1x * d2y - d1y * d2x;
    *x = 0.0;
    *y = 0.0;
    if (std::fabs(det) < ZERO)
        return 1;
    double wx = x3 - x1, wy = y3 - y1;
    double t = (wx * d2y - wy * d2x) / det;
    double u = (wx * d1y - wy * d1x) / det;
    if (!Parameter_Inside(t) || !Parameter_Inside(u))
        return -1;
    *x = x1 + t * d1x;
    *y = y1 + t * d1y;
    return 0;
}

double Point_Segment_Distance(double x1, double y1, double x2, double y2, double px, double py)
{
    double to_start = Distance(x1, y1, px, py);
    double to_end = Distance(x2, y2, px, py);
    double nearer_end = std::min(to_start, to_end);
    double length = Distance(x1, y1, x2, y2);
    if (length <= 0.0)
        return nearer_end;
    double dx = x2 - x1, dy = y2 - y1;
    double t = ((px - x1) * dx + (py - y1) * dy) / (length * length);
    double along = t * length;
    if (along > END_CLEARANCE && along < length - END_CLEARANCE) {
        double fx = x1 + t * dx, fy = y1 + t * dy;
        return Distance(fx, fy, px, py);
    }
    return nearer_end;
}

int Intersect_Circles(double x1, double y1, double r1, double x2, double y2, double r2, int side, double *x, double *y)
{
    if (x != nullptr)
        *x = (x2 - x1) / 2.0;
    if (y != nullptr)
        *y = (y2 - y1) / 2.0;
    double cx = x2 - x1, cy = y2 - y1;
    double d2 = cx * cx + cy * cy;
    if (d2 < 1e-12)
        return 1;
    double d = std::sqrt(d2);
    double l = (d2 + r1 * r1 - r2 * r2) / (2.0 * d);
    double h2 = r1 * r1 - l * l;
    if (h2 < 0.0)
        return 1;
    double ux = cx / d, uy = cy / d;
    double px = x1 + l * ux, py = y1 + l * uy;
    if (h2 >= 1e-12) {
        double h = std::sqrt(h2);
        double s = side ? h : -h;
        px += s * -uy;
        py += s * ux;
    }
    if (x != nullptr)
        *x = px;
    if (y != nullptr)
        *y = py;
    return 0;
}

int Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
{
    // Each range must reach at least ZERO past the start of the other; a
    // vertical or horizontal segment has a range of one value and still passes.
    auto reaches = [](double a1, double a2, double b1, double b2) {
        return std::max(a1, a2) - std::min(b1, b2) >= ZERO && std::max(b1, b2) - std::min(a1, a2) >= ZERO;
    };
    if (!reaches(x1, x2, x3, x4) || !reaches(y1, y2, y3, y4))
        return 0;
    double d1x = x2 - x1, d1y = y2 - y1;
    double d2x = x4 - x3, d2y = y4 - y3;
    double det = d1x * d2y - d1y * d2x;
    double wx = x3 - x1, wy = y3 - y1;
    double nt = wx * d2y - wy * d2x;
    double nu = wx * d1y - wy * d1x;
    if (det < 0.0) {
        det = -det;
        nt = -nt;
        nu = -nu;
    }
    if (det < ZERO)
        return 0;
    return (nt > ZERO && nt < det && nu > ZERO && nu < det) ? 1 : 0;
}
