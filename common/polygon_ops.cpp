// Polygon operations (see polygon_ops.h).
#include "common/polygon_ops.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <vector>

#include "common/intersections.h"
#include "common/memory.h"
#include "common/plane.h"
#include "common/rounding.h"
#include "common/section_props.h"

namespace {

const double PI = 3.14159265358979323846;
const double TOLERANCE = 1e-5;

double Signed_Area(int n, const double *x, const double *y)
{
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        int j = i + 1 == n ? 0 : i + 1;
        sum += x[i] * y[j] - x[j] * y[i];
    }
    return sum / 2;
}

int Previous(int n, int i) { return i == 0 ? n - 1 : i - 1; }
int Next(int n, int i) { return i + 1 == n ? 0 : i + 1; }

void Translate(int n, double *x, double *y, double dx, double dy)
{
    for (int i = 0; i < n; ++i) {
        x[i] += dx;
        y[i] += dy;
    }
}

// Hands a list of points to the caller as exactly sized counted blocks
// (released to NULL when empty).
void Store_Points(const std::vector<double> &values, double **block)
{
    if (values.empty()) {
        Mem_Release(block);
        return;
    }
    *block = static_cast<double *>(Mem_Resize(*block, static_cast<int>(values.size() * sizeof(double)), 0));
    std::memcpy(*block, values.data(), values.size() * sizeof(double));
}

// How often the ray of Point_In_Polygon is turned before a corner it keeps
// meeting is counted as an ordinary crossing.
const int MAX_RAY_TURNS = 60;

// One pass of the ray count.  Returns 0/1 (parity), 2 on the boundary, or -1
// when the ray meets a corner other than P (the caller turns the ray).
int Ray_Count(int n, const double *x, const double *y, double px, double py, double rx, double ry, bool accept_corners)
{
    bool vertical_ray = std::fabs(px - rx) < TOLERANCE;
    Slope_Line ray = Slope_Form(px, py, rx, ry);
    int crossings = 0;
    for (int i = 0; i < n; ++i) {
        int a = Previous(n, i);
        double xa = x[a], ya = y[a], xb = x[i], yb = y[i];
        Slope_Line edge = Slope_Form(xa, ya, xb, yb);
        double X, Y;
        if (vertical_ray) {
            if (edge.vertical)
                continue;  // parallel to the ray
            X = px;
            Y = edge.m * px + edge.c;
        } else {
            if (!edge.vertical && std::fabs(edge.m - ray.m) < TOLERANCE)
                continue;
            // Y from the edge's own line where it has one, so that the exact
            // range tests below hold for a crossing of a horizontal edge.
            X = edge.vertical ? xa : (edge.c - ray.c) / (ray.m - edge.m);
            Y = edge.vertical ? ray.m * X + ray.c : edge.m * X + edge.c;
        }
        bool at_start = X == xa && Y == ya, at_end = X == xb && Y == yb;
        if (at_start || at_end) {
            if ((at_start && px == xa && py == ya) || (at_end && px == xb && py == yb))
                return 2;
            if (!accept_corners)
                return -1;
        }
        bool in_x = (xa <= X && X <= xb) || (xb <= X && X <= xa);
        bool in_y = (ya <= Y && Y <= yb) || (yb <= Y && Y <= ya);
        if (in_x && in_y) {
            if (Distance_Point_Line(px, py, xa, ya, xb, yb) < TOLERANCE)
                return 2;
            if (X >= px && Y >= py)
                ++crossings;
        }
    }
    return crossings % 2;
}

}  // namespace

void Orient_Polygon(int n, double *x, double *y, int flag)
{
    if (n < 1)
        return;
    double area = Signed_Area(n, x, y);
    bool ccw_wanted = flag & 1;
    if ((area < 0 && ccw_wanted) || (area > 0 && !ccw_wanted)) {
        std::reverse(x, x + n);
        std::reverse(y, y + n);
    }
}

void Orient_Counterclockwise(int n, double *x, double *y) { Orient_Polygon(n, x, y, 1); }

void Orient_Clockwise(int n, double *x, double *y) { Orient_Polygon(n, x, y, 0); }

void Mirror_And_Orient(int n, const double *x, const double *y, double h, double *X, double *Y)
{
    for (int i = 0; i < n; ++i) {
        X[i] = x[i];
        Y[i] = h - y[i];
    }
    Orient_Counterclockwise(n, X, Y);
}

int Point_In_Polygon(int n, const double *x, const double *y, double px, double py)
{
    if (n < 1)
        return 0;
    double max_x = x[Index_Of_Extreme(n, x, 1)], max_y = y[Index_Of_Extreme(n, y, 1)];
    double rx = max_x > 0.5 ? 2 * max_x : 1;
    double ry = max_y > 0.5 ? 2 * max_y : 1;
    for (int turn = 0;; ++turn) {
        // A vertical ray is not turned by a new height: it is tilted instead.
        int result = Ray_Count(n, x, y, px, py, rx, ry, turn >= MAX_RAY_TURNS);
        if (result >= 0)
            return result;
        if (std::fabs(px - rx) < TOLERANCE)
            rx += 1 + std::fabs(rx);
        else
            ry *= 2;
    }
}

int Bounding_Box(int n, const double *x, const double *y, double *xmin, double *ymin, double *xmax, double *ymax)
{
    *xmin = *ymin = 1e100;
    *xmax = *ymax = -1e100;
    for (int i = 0; i < n; ++i) {
        *xmin = std::min(*xmin, x[i]);
        *xmax = std::max(*xmax, x[i]);
        *ymin = std::min(*ymin, y[i]);
        *ymax = std::max(*ymax, y[i]);
    }
    return 0;
}

void Rectangle_Corners(double w, double h, double cx, double cy, double X[4], double Y[4])
{
    X[0] = X[3] = cx - w / 2;
    X[1] = X[2] = cx + w / 2;
    Y[0] = Y[1] = cy - h / 2;
    Y[2] = Y[3] = cy + h / 2;
}

int Equal_Area_Polygon(double r, double cx, double cy, int n, double *X, double *Y)
{
    double step = 2 * PI / n;
    double radius = r * std::sqrt(step / std::sin(step));
    for (int i = 0; i < n; ++i) {
        X[i] = cx + radius * std::cos(i * step);
        Y[i] = cy + radius * std::sin(i * step);
    }
    return 0;
}

double Extent_Along_Direction(int n, const double *x, const double *y, double angle)
{
    if (n < 1)
        return 2e100;
    double c = std::cos(angle), s = std::sin(angle);
    double lo = 1e100, hi = -1e100;
    for (int i = 0; i < n; ++i) {
        double p = x[i] * c + y[i] * s;
        lo = std::min(lo, p);
        hi = std::max(hi, p);
    }
    return hi - lo;
}

int Clip_Polygon_By_Line(int n, const double *x, const double *y, const double LX[2], const double LY[2], int *count,
                         double **X, double **Y)
{
    double theta = Segment_Angle(LX[0], LY[0], LX[1], LY[1]);
    double c = std::cos(theta), s = std::sin(theta);
    std::vector<double> kept_x, kept_y;
    int crossed = 0;
    for (int i = 0; i < n; ++i) {
        if (Round_To_Decimals((y[i] - LY[0]) * c + (LX[0] - x[i]) * s, 4) > 0) {
            kept_x.push_back(x[i]);
            kept_y.push_back(y[i]);
        }
        int j = Next(n, i);
        const double SX[2] = {x[i], x[j]}, SY[2] = {y[i], y[j]};
        double px, py;
        if (Line_Segment_Intersection(&px, &py, LX, LY, SX, SY) == 1) {
            kept_x.push_back(px);
            kept_y.push_back(py);
            crossed = 1;
        }
    }
    *count = static_cast<int>(kept_x.size());
    Store_Points(kept_x, X);
    Store_Points(kept_y, Y);
    return crossed;
}

int Scale_Polygon(int n, double *x, double *y, double f)
{
    double cx, cy;
    Polygon_Centroid(n, x, y, &cx, &cy);
    for (int i = 0; i < n; ++i) {
        x[i] = cx + f * (x[i] - cx);
        y[i] = cy + f * (y[i] - cy);
    }
    return 0;
}

int Grow_Polygon(int n, double *x, double *y, double dx, double dy)
{
    double cx, cy;
    Polygon_Centroid(n, x, y, &cx, &cy);
    Translate(n, x, y, -cx, -cy);
    auto grow = [](double &v, double by) {
        if (Round_To_Decimals(v, 4) < 0)
            v -= by;
        if (Round_To_Decimals(v, 4) > 0)
            v += by;
    };
    for (int i = 0; i < n; ++i) {
        grow(x[i], dx);
        grow(y[i], dy);
    }
    Translate(n, x, y, cx, cy);
    return 0;
}

int Offset_Polygon_Vertices(int n, double *x, double *y, double d)
{
    if (n < 1)
        return 0;
    double cx, cy;
    Polygon_Centroid(n, x, y, &cx, &cy);
    Translate(n, x, y, -cx, -cy);
    std::vector<double> ox(x, x + n), oy(y, y + n);
    for (int i = 0; i < n; ++i) {
        int p = Previous(n, i), q = Next(n, i);
        double a1 = Segment_Angle(ox[p], oy[p], ox[i], oy[i]);
        double a2 = Segment_Angle(ox[q], oy[q], ox[i], oy[i]);
        double b = (a1 + a2) / 2;
        double mx = d * std::cos(b), my = d * std::sin(b);
        if (Point_In_Polygon(n, ox.data(), oy.data(), ox[i] + mx, oy[i] + my) != 0) {
            mx = -mx;
            my = -my;
        }
        x[i] = ox[i] + mx;
        y[i] = oy[i] + my;
    }
    Translate(n, x, y, cx, cy);
    return 0;
}

namespace {

struct Shifted_Edge {
    double x1, y1, x2, y2;
};

Shifted_Edge Shift_Edge(double xa, double ya, double xb, double yb, double d)
{
    double sx = 0, sy = 0;
    if (std::fabs(d) >= TOLERANCE) {
        double length = std::hypot(xb - xa, yb - ya);
        if (length > 0) {
            sx = d * (ya - yb) / length;
            sy = d * (xb - xa) / length;
        } else {
            sx = d;
        }
    }
    return {xa + sx, ya + sy, xb + sx, yb + sy};
}

// The corner between two shifted edges: their lines' crossing, or for
// parallel lines the middle of the first's end and the second's start.
void Corner_Between(const Shifted_Edge &a, const Shifted_Edge &b, double *x, double *y)
{
    if (Line_Intersection(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2, x, y) != 0) {
        *x = (a.x2 + b.x1) / 2;
        *y = (a.y2 + b.y1) / 2;
    }
}

}  // namespace

void Offset_Polyline(double *x, double *y, int n, double d)
{
    int m = n < 0 ? -n : n;
    if (m < 2 || m > 99)
        return;
    bool closed = n > 0;
    std::vector<Shifted_Edge> edges;
    for (int i = 0; i + 1 < m; ++i)
        edges.push_back(Shift_Edge(x[i], y[i], x[i + 1], y[i + 1], d));
    std::vector<double> nx(m), ny(m);
    nx[0] = edges[0].x1;
    ny[0] = edges[0].y1;
    nx[1] = edges[0].x2;
    ny[1] = edges[0].y2;
    if (m > 2) {
        for (int k = 1; k + 1 < m; ++k)
            Corner_Between(edges[k - 1], edges[k], &nx[k], &ny[k]);
        nx[m - 1] = edges[m - 2].x2;
        ny[m - 1] = edges[m - 2].y2;
        if (closed) {
            Shifted_Edge closing = Shift_Edge(x[m - 1], y[m - 1], x[0], y[0], d);
            Corner_Between(closing, edges[0], &nx[0], &ny[0]);
            Corner_Between(edges[m - 2], closing, &nx[m - 1], &ny[m - 1]);
        }
    }
    std::copy(nx.begin(), nx.end(), x);
    std::copy(ny.begin(), ny.end(), y);
}

int Drop_Reflex_Vertices(int n, double *x, double *y)
{
    std::vector<double> kx, ky;
    for (int i = 0; i < n; ++i) {
        int p = Previous(n, i), q = Next(n, i);
        double turn = (x[i] - x[p]) * (y[q] - y[i]) - (y[i] - y[p]) * (x[q] - x[i]);
        if (turn >= 0) {
            kx.push_back(x[i]);
            ky.push_back(y[i]);
        }
    }
    std::copy(kx.begin(), kx.end(), x);
    std::copy(ky.begin(), ky.end(), y);
    return static_cast<int>(kx.size());
}

int Drop_Duplicate_Vertices(int n, double *x, double *y)
{
    std::vector<double> kx, ky;
    for (int i = 0; i < n; ++i) {
        int q = Next(n, i);
        if (!Rounded_Equal(x[i], x[q], 5) || !Rounded_Equal(y[i], y[q], 5)) {
            kx.push_back(x[i]);
            ky.push_back(y[i]);
        }
    }
    if (kx.empty())
        return n;
    std::copy(kx.begin(), kx.end(), x);
    std::copy(ky.begin(), ky.end(), y);
    return static_cast<int>(kx.size());
}

int Count_Self_Intersections(int n, const double *x, const double *y, int closed)
{
    if (n < 3)
        return 0;
    int last_edge = closed ? n - 1 : n - 2;  // edge k runs k -> k+1 (wrapping)
    int count = 0;
    for (int i = 0; i <= (closed ? n - 2 : n - 3); ++i) {
        int i2 = Next(n, i);
        for (int j = i + 1; j <= last_edge; ++j) {
            int j2 = Next(n, j);
            double px, py;
            if (Line_Intersection(x[i], y[i], x[i2], y[i2], x[j], y[j], x[j2], y[j2], &px, &py) != 0)
                continue;
            if (!Rounded_On_Segment(px, py, x[i], y[i], x[i2], y[i2], 5) ||
                !Rounded_On_Segment(px, py, x[j], y[j], x[j2], y[j2], 5))
                continue;
            bool at_start = Rounded_Equal(px, x[i], 5) && Rounded_Equal(py, y[i], 5);
            bool at_end = Rounded_Equal(px, x[i2], 5) && Rounded_Equal(py, y[i2], 5);
            if (!at_start && !at_end)
                ++count;
        }
    }
    return count;
}

double Boundary_Length_Inside(int na, const double *xa, const double *ya, int nb, const double *xb, const double *yb)
{
    double length = 0;
    for (int i = 0; i < na; ++i) {
        int p = Previous(na, i);
        double Px = xa[p], Py = ya[p], Qx = xa[i], Qy = ya[i];
        bool p_inside = Point_In_Polygon(nb, xb, yb, Px, Py) != 0;
        bool q_inside = Point_In_Polygon(nb, xb, yb, Qx, Qy) != 0;
        // The crossings in their order along P -> Q; one met at a corner of
        // B (found on both of its edges) is counted once.
        std::vector<std::pair<double, double>> hits;
        for (int k = 0; k < nb; ++k) {
            int b = Previous(nb, k);
            double cx, cy;
            if (Segment_Intersection(Px, Py, Qx, Qy, xb[b], yb[b], xb[k], yb[k], &cx, &cy) == 1)
                hits.emplace_back(cx, cy);
        }
        auto from_p = [&](const std::pair<double, double> &h) { return std::hypot(h.first - Px, h.second - Py); };
        std::stable_sort(hits.begin(), hits.end(), [&](const auto &a, const auto &b) { return from_p(a) < from_p(b); });
        hits.erase(std::unique(hits.begin(), hits.end(),
                               [](const auto &a, const auto &b) {
                                   return Rounded_Equal(a.first, b.first, 5) && Rounded_Equal(a.second, b.second, 5);
                               }),
                   hits.end());
        if (hits.empty()) {
            if (p_inside && q_inside)
                length += std::hypot(Qx - Px, Qy - Py);
            continue;
        }
        if (p_inside)
            length += from_p(hits[0]);
        for (size_t k = 1; k < hits.size(); ++k)
            if ((k % 2 == 0) == p_inside)
                length += std::hypot(hits[k].first - hits[k - 1].first, hits[k].second - hits[k - 1].second);
        if (q_inside)
            length += std::hypot(Qx - hits.back().first, Qy - hits.back().second);
    }
    return length;
}

int Polygon_Overlap_Area(int na, const double *xa, const double *ya, int nb, const double *xb, const double *yb,
                         double *area, double *width, double *height)
{
    *area = 0;
    *width = *height = -2e100;
    double ax1, ay1, ax2, ay2, bx1, by1, bx2, by2;
    Bounding_Box(na, xa, ya, &ax1, &ay1, &ax2, &ay2);
    Bounding_Box(nb, xb, yb, &bx1, &by1, &bx2, &by2);
    double left = std::min(ax1, bx1), bottom = std::min(ay1, by1);
    double W = std::max(ax2, bx2) - left, H = std::max(ay2, by2) - bottom;
    if (!(W > 0) || !(H > 0))
        return 0;  // no extent in one direction: no cells to sample
    int columns = 100, rows = 100;
    if (W > H)
        columns = static_cast<int>(std::min(100 * W / H, 200.0));
    else
        rows = static_cast<int>(std::min(100 * H / W, 200.0));
    double dx = W / columns, dy = H / rows;
    double lo_x = 1e100, hi_x = -1e100, lo_y = 1e100, hi_y = -1e100;
    for (int r = 0; r < rows; ++r) {
        double sy = bottom + dy / 2 + r * dy;
        for (int c = 0; c < columns; ++c) {
            double sx = left + dx / 2 + c * dx;
            if (Point_In_Polygon(na, xa, ya, sx, sy) && Point_In_Polygon(nb, xb, yb, sx, sy)) {
                *area += dx * dy;
                lo_x = std::min(lo_x, sx);
                hi_x = std::max(hi_x, sx);
                lo_y = std::min(lo_y, sy);
                hi_y = std::max(hi_y, sy);
            }
        }
    }
    *width = hi_x - lo_x;
    *height = hi_y - lo_y;
    return *area > 0 ? 1 : 0;
}

double Polygon_Overlap_Area_Value(int na, const double *xa, const double *ya, int nb, const double *xb,
                                  const double *yb)
{
    double area, width, height;
    return Polygon_Overlap_Area(na, xa, ya, nb, xb, yb, &area, &width, &height) ? area : 0;
}
