// Polygon tools of the tool module (see polygon.h).
#include "common/polygon.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/geometry.h"
#include "common/memory.h"

namespace ctools {

namespace {

const char *const MODULE = "ctools";
const double AREA_EPSILON = 1e-6;
const int OFFSET_MAX_VERTICES = 50;

double Signed_Area(int n, const double *x, const double *y)
{
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        int p = i == 0 ? n - 1 : i - 1;
        sum += x[p] * y[i] - y[p] * x[i];
    }
    return sum / 2;
}

int Sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// A copy of the polygon in clockwise order.
void Clockwise_Copy(int n, const double *x, const double *y, double *cx, double *cy)
{
    std::copy(x, x + n, cx);
    std::copy(y, y + n, cy);
    if (Signed_Area(n, x, y) > AREA_EPSILON) {
        std::reverse(cx, cx + n);
        std::reverse(cy, cy + n);
    }
}

// 1 inside, 0 outside, 2 on the boundary.
int Classify(int n, const double *x, const double *y, double px, double py, double t)
{
    int crossings = 0;
    for (int i = 0; i < n; ++i) {
        int p = i == 0 ? n - 1 : i - 1;
        double ax = x[p], ay = y[p], bx = x[i], by = y[i];
        if (std::fabs(py - ay) <= t) {
            bool horizontal = std::fabs(py - by) <= t && std::fabs(ay - by) <= t;
            if (horizontal) {
                if (px >= std::min(ax, bx) - t && px <= std::max(ax, bx) + t)
                    return 2;
                continue;
            }
            if (std::fabs(px - ax) <= t)
                return 2;
        }
        double lx = ax, ly = ay, ux = bx, uy = by;
        if (ly > uy) {
            std::swap(lx, ux);
            std::swap(ly, uy);
        }
        if (py >= ly + t && py <= uy + t) {
            double c = (lx - px) * (uy - py) + (ly - py) * (px - ux);
            if (c < -1e-6)
                ++crossings;
            else if (c <= 1e-6)
                return 2;
        }
    }
    return crossings % 2;
}

}  // namespace

int Point_In_Polygon(int n, const double *x, const double *y, double px, double py)
{
    return Point_In_Polygon_Tol(n, x, y, px, py, 0.01);
}

int Point_In_Polygon_Tol(int n, const double *x, const double *y, double px, double py, double t)
{
    if (n < 1)
        return 0;
    int where = Classify(n, x, y, px, py, t);
    if (where == 2)
        return t > -1e-6 ? 1 : 0;
    return where;
}

void Polygon_Properties(int n, const double *x, const double *y, double *xc, double *yc, double *area,
                        double *perimeter)
{
    std::vector<double> cx(n > 0 ? n : 0), cy(n > 0 ? n : 0);
    if (n > 0)
        Clockwise_Copy(n, x, y, cx.data(), cy.data());
    double shoelace = 0, sx = 0, sy = 0, length = 0;
    for (int i = 0; i < n; ++i) {
        int j = i + 1 == n ? 0 : i + 1;
        double c = cx[i] * cy[j] - cx[j] * cy[i];
        shoelace += c;
        sx += c * (cx[i] + cx[j]);
        sy += c * (cy[i] + cy[j]);
        length += Distance(cx[i], cy[i], cx[j], cy[j]);
    }
    double signed_area = shoelace / 2;
    double a = std::fabs(signed_area);
    if (area)
        *area = a;
    if (xc)
        *xc = a > AREA_EPSILON ? sx / (6 * signed_area) : 0;
    if (yc)
        *yc = a > AREA_EPSILON ? sy / (6 * signed_area) : 0;
    if (perimeter)
        *perimeter = length;
}

int Offset_Polygon(int n, double *x, double *y, double d)
{
    if (n > OFFSET_MAX_VERTICES)
        return 0;
    if (n < 1)
        return 1;
    double signed_area = Signed_Area(n, x, y);
    if (std::fabs(signed_area) <= AREA_EPSILON)
        return 1;
    auto same = [&](int a, int b) { return std::fabs(x[a] - x[b]) <= 1e-6 && std::fabs(y[a] - y[b]) <= 1e-6; };
    bool all_equal = true;
    for (int i = 1; i < n && all_equal; ++i)
        all_equal = same(0, i);
    if (all_equal)
        return 1;
    const int s = -Sign(signed_area);
    std::vector<double> nx(x, x + n), ny(y, y + n);
    for (int i = 0; i < n; ++i) {
        // Vertices equal to this one form its group and move with it.
        int a = i, b = i;
        do
            a = a == 0 ? n - 1 : a - 1;
        while (same(a, i));
        do
            b = b + 1 == n ? 0 : b + 1;
        while (same(b, i));
        double Ax = x[a], Ay = y[a], Bx = x[b], By = y[b];
        double cxv = Bx - Ax, cyv = By - Ay;
        if (std::fabs(cxv) <= 1e-6 && std::fabs(cyv) <= 1e-6)
            return 1;
        if (std::fabs(cxv) < 1e-6) {
            nx[i] = x[i] + d * s * Sign(Ay - By);
            continue;
        }
        if (std::fabs(cyv) < 1e-6) {
            ny[i] = y[i] + d * s * Sign(cxv);
            continue;
        }
        // Equal legs: the chord between the two points at the shorter leg's
        // length is perpendicular to the corner's bisector.
        double la = Distance(x[i], y[i], Ax, Ay), lb = Distance(x[i], y[i], Bx, By);
        if (la > lb) {
            Ax = x[i] + (Ax - x[i]) * lb / la;
            Ay = y[i] + (Ay - y[i]) * lb / la;
        } else if (lb > la) {
            Bx = x[i] + (Bx - x[i]) * la / lb;
            By = y[i] + (By - y[i]) * la / lb;
        }
        cxv = Bx - Ax;
        cyv = By - Ay;
        if (std::fabs(cxv) < 1e-6)
            return 1;
        double m = -cyv / cxv;
        double scale = d * s * Sign(cxv) / std::sqrt(m * m + 1);
        nx[i] = x[i] + scale * m;
        ny[i] = y[i] + scale;
    }
    std::copy(nx.begin(), nx.end(), x);
    std::copy(ny.begin(), ny.end(), y);
    return 0;
}

void Intersect_Polygons(const double *xa, const double *ya, int na, const double *xb, const double *yb, int nb,
                        double *out_x, double *out_y, int *count, int capacity)
{
    if (na < 1 || nb < 1 || capacity < 1) {
        for (int i = 0; i < capacity; ++i)
            out_x[i] = out_y[i] = 0;
        *count = 0;
        return;
    }
    const size_t work = static_cast<size_t>(std::max(na + nb, capacity));
    double *block = static_cast<double *>(Tagged_Calloc(__FILE__, __LINE__, MODULE, 6 * work, sizeof(double)));
    int *marks = static_cast<int *>(Tagged_Calloc(__FILE__, __LINE__, MODULE, work, sizeof(int)));
    if (!block || !marks) {
        Tagged_Free(__FILE__, __LINE__, MODULE, block);
        Tagged_Free(__FILE__, __LINE__, MODULE, marks);
        return;
    }
    double *px[2] = {block, block + work};
    double *py[2] = {block + 2 * work, block + 3 * work};
    double *tx = block + 4 * work, *ty = block + 5 * work;
    int *mark[2] = {marks, marks + na};
    const int size[2] = {na, nb};
    for (int i = 0; i < capacity; ++i)
        out_x[i] = out_y[i] = 0;
    *count = 0;
    Clockwise_Copy(na, xa, ya, px[0], py[0]);
    Clockwise_Copy(nb, xb, yb, px[1], py[1]);
    int marked[2] = {0, 0};
    for (int p = 0; p < 2; ++p) {
        int o = 1 - p;
        for (int i = 0; i < size[p]; ++i) {
            mark[p][i] = Point_In_Polygon(size[o], px[o], py[o], px[p][i], py[p][i]);
            marked[p] += mark[p][i];
        }
    }
    int whole = marked[1] == nb ? 1 : marked[0] == na ? 0 : -1;
    if (whole >= 0) {
        int n = std::min(size[whole], capacity);
        std::copy(px[whole], px[whole] + n, out_x);
        std::copy(py[whole], py[whole] + n, out_y);
        *count = n;
    } else if (marked[0] + marked[1] > 0) {
        int poly = marked[0] > 0 ? 0 : 1;
        int at = 0;
        while (!mark[poly][at])
            ++at;
        int collected = 0;
        double cur_x = px[poly][at], cur_y = py[poly][at];
        tx[collected] = cur_x;
        ty[collected] = cur_y;
        ++collected;
        int last_edge[2] = {-1, -1};
        int next = (at + 1) % size[poly];
        last_edge[poly] = at;
        while (collected < capacity) {
            double vx = px[poly][next], vy = py[poly][next];
            if (mark[poly][next]) {
                tx[collected] = cur_x = vx;
                ty[collected] = cur_y = vy;
                ++collected;
                last_edge[poly] = next;
                next = (next + 1) % size[poly];
                continue;
            }
            int other = 1 - poly, m = size[other];
            int hit = -1;
            double hx = 0, hy = 0;
            for (int step = 1; step <= m && hit < 0; ++step) {
                int j = ((last_edge[other] + step) % m + m) % m;
                int j2 = (j + 1) % m;
                if (Intersect_Segments(cur_x, cur_y, vx, vy, px[other][j], py[other][j], px[other][j2], py[other][j2],
                                       &hx, &hy) == 0)
                    hit = j;
            }
            if (hit < 0)
                break;
            tx[collected] = cur_x = hx;
            ty[collected] = cur_y = hy;
            ++collected;
            last_edge[other] = hit;
            poly = other;
            next = (hit + 1) % m;
        }
        int n = 0;
        for (; n < collected; ++n) {
            bool repeats = false;
            for (int e = 0; e < n && !repeats; ++e)
                repeats = std::fabs(tx[n] - tx[e]) <= 0.01 && std::fabs(ty[n] - ty[e]) <= 0.01;
            if (repeats)
                break;
        }
        std::copy(tx, tx + n, out_x);
        std::copy(ty, ty + n, out_y);
        *count = n;
    }
    Tagged_Free(__FILE__, __LINE__, MODULE, block);
    Tagged_Free(__FILE__, __LINE__, MODULE, marks);
}

}  // namespace ctools
