// Plane transforms and angles (see plane.h).  The transforms run for every
// point of every drawing, so each computes its sine and cosine once before
// the loop.  The segment routines work in the segment's own frame: u along
// the direction 1 -> 2, v across it (positive to the left).
#include "common/plane.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "common/rounding.h"

namespace {

const double PI = 3.141592653589793;
const double HALF_PI = 1.5707963267948966;
const double THREE_HALF_PI = 4.71238898038469;
const double TWO_PI = 6.283185307179586;
const double DEG_PER_RAD = 57.29577951308232;
const double RAD_PER_DEG = 0.017453292519943295;
const double VERTICAL = 0.00001;  // x difference of a vertical segment

// Beyond this many turns below zero the repeated addition would take too
// long (or, for huge values, never change the value): jump by whole turns.
const double FAR_TURNS = 1e6;

bool Within_Vertical(double d) { return d > -VERTICAL && d < VERTICAL; }

// Adds whole turns while the value is negative at the given decimals.
double Raise_By_Turns(double a, double turn, int decimals)
{
    if (!std::isfinite(a))
        return a;
    if (a < -FAR_TURNS * turn)
        a = std::fmod(a, turn);
    while (Round_To_Decimals(a, decimals) < 0.0)
        a += turn;
    return a;
}

struct Segment_Frame {
    double c, s;
    double U(double x, double y) const { return x * c + y * s; }
    double V(double x, double y) const { return y * c - x * s; }
    void To_Plane(double u, double v, double &x, double &y) const
    {
        x = u * c - v * s;
        y = u * s + v * c;
    }
};

Segment_Frame Frame_Of(double x1, double y1, double x2, double y2)
{
    double theta = Segment_Angle(x1, y1, x2, y2);
    return Segment_Frame{std::cos(theta), std::sin(theta)};
}

int Round_To_Pixel(double v)
{
    if (std::isnan(v))
        return 0;
    double r = v >= 0.0 ? v + 0.5 : v - 0.5;
    if (r >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (r <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(r);
}

}  // namespace

void Transform_To_Local(double *x, double *y, int n, double x0, double y0, double angle, double scale)
{
    if (n < 1)
        return;
    Transform_To_Local_By(x, y, n, x0, y0, std::cos(angle), std::sin(angle), scale);
}

void Transform_To_Local_By(double *x, double *y, int n, double x0, double y0, double c, double s, double scale)
{
    for (int i = 0; i < n; ++i) {
        double dx = x[i] - x0, dy = y[i] - y0;
        x[i] = scale * (dx * c + dy * s);
        y[i] = scale * (dy * c - dx * s);
    }
}

void Transform_To_World(double *x, double *y, int n, double x0, double y0, double angle, double scale)
{
    if (n < 1)
        return;
    double c = std::cos(angle), s = std::sin(angle);
    double inverse = 1.0 / scale;
    for (int i = 0; i < n; ++i) {
        double u = x[i] * inverse, v = y[i] * inverse;
        x[i] = x0 + u * c - v * s;
        y[i] = y0 + u * s + v * c;
    }
}

void Transform_To_Pixels(double *x, double *y, int n, double x0, double y0, double angle, double scale, int *ix,
                         int *iy)
{
    if (n < 1)
        return;
    Transform_To_Local(x, y, n, x0, y0, angle, scale);
    for (int i = 0; i < n; ++i) {
        ix[i] = Round_To_Pixel(x[i]);
        iy[i] = Round_To_Pixel(y[i]);
    }
}

double Segment_Angle(double x1, double y1, double x2, double y2)
{
    double dx = x2 - x1;
    if (Within_Vertical(dx))
        return y2 > y1 ? HALF_PI : THREE_HALF_PI;
    double a = std::atan((y2 - y1) / dx);
    return x2 < x1 ? a + PI : a;
}

double Segment_Angle_Normalized(double x1, double y1, double x2, double y2)
{
    double dx = x2 - x1, dy = y2 - y1;
    if (Within_Vertical(dx))
        return dy > 0.0 ? HALF_PI : THREE_HALF_PI;
    if (Within_Vertical(dy))
        return dx > 0.0 ? 0.0 : PI;
    double a = std::atan2(dy, dx);
    return a < 0.0 ? a + TWO_PI : a;
}

double Angle_Between_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
{
    double dx1 = x2 - x1, dy1 = y2 - y1;
    double dx2 = x4 - x3, dy2 = y4 - y3;
    double c = (dx1 * dx2 + dy1 * dy2) / std::sqrt((dx2 * dx2 + dy2 * dy2) * (dx1 * dx1 + dy1 * dy1));
    // Rounding can carry the cosine of parallel directions just past 1.
    if (c > 1.0)
        c = 1.0;
    else if (c < -1.0)
        c = -1.0;
    return std::atan2(std::sqrt(1.0 - c * c), c);
}

double Bisector_Angle_Deg(double a, double b)
{
    a = Raise_By_Turns(a, 360.0, 3);
    b = Raise_By_Turns(b, 360.0, 3);
    double hi = std::max(a, b);
    double lo = std::min(a, b);
    double m = lo - (lo - hi) * 0.5;
    if (Round_To_Decimals(hi - lo - 180.0, 3) > 0.0)
        m -= 180.0;
    return Raise_By_Turns(m, 360.0, 3);
}

double Bisector_Angle_Rad(double a, double b)
{
    return Bisector_Angle_Deg(a * DEG_PER_RAD, b * DEG_PER_RAD) * RAD_PER_DEG;
}

double Normalize_Angle(double a) { return Raise_By_Turns(a, TWO_PI, 4); }

double Mirror_Value(double a, double b) { return 2.0 * b - a; }

void Point_Beyond_End(double x1, double y1, double x2, double y2, double d, int mode, double &px, double &py)
{
    Segment_Frame f = Frame_Of(x1, y1, x2, y2);
    double v = f.V(x1, y1);
    double u = (mode == 0 ? f.U(x1, y1) : f.U(x2, y2)) + d;
    f.To_Plane(u, v, px, py);
}

int Point_Along_Segment(double x1, double y1, double x2, double y2, double d, double &px, double &py)
{
    Segment_Frame f = Frame_Of(x1, y1, x2, y2);
    double v = f.V(x1, y1);
    double u = (d > 0.0 ? f.U(x1, y1) : f.U(x2, y2)) + d;
    f.To_Plane(u, v, px, py);
    double length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    return length < std::fabs(d) ? 1 : 0;
}

void Offset_Segment(double &x1, double &y1, double &x2, double &y2, double d)
{
    Segment_Frame f = Frame_Of(x1, y1, x2, y2);
    double u1 = f.U(x1, y1), v1 = f.V(x1, y1) + d;
    double u2 = f.U(x2, y2), v2 = f.V(x2, y2) + d;
    f.To_Plane(u1, v1, x1, y1);
    f.To_Plane(u2, v2, x2, y2);
}

void Transform_To_Segment(int n, double *x, double *y, double x1, double y1, double x2, double y2)
{
    if (n < 1)
        return;
    Segment_Frame f = Frame_Of(x1, y1, x2, y2);
    double v = f.V(x1, y1);
    for (int i = 0; i < n; ++i)
        f.To_Plane(f.U(x[i], y[i]), v, x[i], y[i]);
}

double Distance_Point_Line(double x, double y, double x1, double y1, double x2, double y2)
{
    Segment_Frame f = Frame_Of(x1, y1, x2, y2);
    return std::fabs((x2 - x) * f.s + (y - y2) * f.c);
}
