// Line, segment and circle intersections (see intersections.h).
#include "common/intersections.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "common/memory.h"
#include "common/plane.h"
#include "common/rounding.h"

namespace {

const double PI = 3.14159265358979323846;
const double SLOPE_TOLERANCE = 1e-5;
const double VERTICAL_SLOPE = 1e100;

// The distance that stands in for "for ever" along a half-line: far beyond
// every coordinate given (the plain maximum, as the stored drawings expect).
double Far_Distance(std::initializer_list<double> coordinates)
{
    double largest = 1000;
    for (double c : coordinates)
        largest = std::max(largest, c);
    return 1000 * largest;
}

// Points found, handed to the caller as exactly sized counted blocks.
struct Point_List {
    std::vector<double> x, y;
    int Count() const { return static_cast<int>(x.size()); }
    void Add(double px, double py)
    {
        x.push_back(px);
        y.push_back(py);
    }
    int Store(double **X, double **Y) const
    {
        Store_One(x, X);
        Store_One(y, Y);
        return Count();
    }
    static void Store_One(const std::vector<double> &values, double **block)
    {
        if (values.empty()) {
            Mem_Release(block);
            return;
        }
        int bytes = static_cast<int>(values.size() * sizeof(double));
        *block = static_cast<double *>(Mem_Resize(*block, bytes, 0));
        std::memcpy(*block, values.data(), values.size() * sizeof(double));
    }
};

// Edge i of a polyline: i -> i+1, the last one of a closed polyline back to 0.
int Edge_Count(int n, int closed)
{
    if (n < 2)
        return 0;
    return closed ? n : n - 1;
}

int Edge_End(int n, int i) { return i + 1 == n ? 0 : i + 1; }

// Every hit of the segment with the polyline's edges, in edge order.
Point_List Segment_Hits(int n, const double *x, const double *y, int closed, double sx1, double sy1, double sx2,
                        double sy2, int limit)
{
    Point_List hits;
    for (int i = 0; i < Edge_Count(n, closed) && hits.Count() < limit; ++i) {
        int j = Edge_End(n, i);
        double px, py;
        if (Segment_Intersection(sx1, sy1, sx2, sy2, x[i], y[i], x[j], y[j], &px, &py) == 1)
            hits.Add(px, py);
    }
    return hits;
}

// The crossings of the line with the polyline's edges; a crossing equal to
// the previously kept one at `decimals` is kept once.
Point_List Line_Hits(int n, const double *x, const double *y, int closed, const double LX[2], const double LY[2],
                     int decimals, int limit)
{
    Point_List hits;
    for (int i = 0; i < Edge_Count(n, closed) && hits.Count() < limit; ++i) {
        int j = Edge_End(n, i);
        const double SX[2] = {x[i], x[j]}, SY[2] = {y[i], y[j]};
        double px, py;
        if (Line_Segment_Intersection(&px, &py, LX, LY, SX, SY) != 1)
            continue;
        int last = hits.Count() - 1;
        if (last >= 0 && Rounded_Equal(px, hits.x[last], decimals) && Rounded_Equal(py, hits.y[last], decimals))
            continue;
        hits.Add(px, py);
    }
    return hits;
}

// Circle crossings of the open polyline's edges; stops once `limit` is
// reached after an edge.
Point_List Circle_Hits(int n, const double *x, const double *y, double cx, double cy, double r, int limit)
{
    Point_List hits;
    for (int i = 0; i + 1 < n && hits.Count() < limit; ++i) {
        const double SX[2] = {x[i], x[i + 1]}, SY[2] = {y[i], y[i + 1]};
        double X[2], Y[2];
        int found = Circle_Segment_Intersection(cx, cy, r, SX, SY, 1, X, Y);
        for (int k = 0; k < found; ++k)
            hits.Add(X[k], Y[k]);
    }
    return hits;
}

int Copy_Out(const Point_List &hits, double *X, double *Y)
{
    std::copy(hits.x.begin(), hits.x.end(), X);
    std::copy(hits.y.begin(), hits.y.end(), Y);
    return hits.Count();
}

}  // namespace

Slope_Line Slope_Form(double xa, double ya, double xb, double yb)
{
    Slope_Line line;
    double dx = xa - xb;
    line.vertical = -SLOPE_TOLERANCE < dx && dx < SLOPE_TOLERANCE;
    line.m = line.vertical ? VERTICAL_SLOPE : (yb - ya) / (xb - xa);
    line.c = ya - line.m * xa;
    return line;
}

bool Rounded_At_Most(double a, double b, int k) { return Round_To_Decimals(a - b, k) <= 0; }

bool Rounded_Equal(double a, double b, int k) { return Round_To_Decimals(std::fabs(a - b), k) == 0; }

bool Rounded_Within(double v, double a, double b, int k)
{
    return (Rounded_At_Most(a, v, k) && Rounded_At_Most(v, b, k)) ||
           (Rounded_At_Most(b, v, k) && Rounded_At_Most(v, a, k));
}

bool Rounded_On_Segment(double px, double py, double x1, double y1, double x2, double y2, int k)
{
    return Rounded_Within(px, x1, x2, k) && Rounded_Within(py, y1, y2, k);
}

int Point_On_Line(double x1, double y1, double x2, double y2, double x, double y, int k)
{
    double yl;
    if (x2 != x1)
        yl = y1 + (y2 - y1) / (x2 - x1) * (x - x1);
    else if (y1 != y2)
        yl = x >= 0 ? 1e100 : -1e100;
    else
        yl = y2;
    return Round_To_Decimals(std::fabs(yl - y), k) == 0 ? 1 : 0;
}

int Parallel_Overlap(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                     double *xlo, double *ylo, double *xhi, double *yhi)
{
    if (x2 < x1)
        Swap_Doubles(x1, x2);
    if (y2 < y1)
        Swap_Doubles(y1, y2);
    if (x4 < x3)
        Swap_Doubles(x3, x4);
    if (y4 < y3)
        Swap_Doubles(y3, y4);
    Slope_Line a = Slope_Form(x1, y1, x2, y2), b = Slope_Form(x3, y3, x4, y4);
    if (std::fabs(a.m - b.m) >= SLOPE_TOLERANCE)
        return 0;
    double start = std::max(x1, x3), end = std::min(x2, x4);
    if (start > end)
        return 0;
    *xlo = start;
    *xhi = end;
    if (std::fabs(a.m) < SLOPE_TOLERANCE) {
        if (y1 != y3)
            return 0;
        *ylo = *yhi = y1;
        return 1;
    }
    start = std::max(y1, y3);
    end = std::min(y2, y4);
    if (start > end)
        return 0;
    *ylo = start;
    *yhi = end;
    return 1;
}

int Line_Intersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double *x,
                      double *y)
{
    Slope_Line a = Slope_Form(x1, y1, x2, y2);
    double dx2 = x3 - x4;
    bool second_vertical = -SLOPE_TOLERANCE < dx2 && dx2 < SLOPE_TOLERANCE;
    if (second_vertical && !a.vertical) {
        *x = x3;
        *y = a.m * x3 + a.c;
        return 0;
    }
    if (!second_vertical) {
        Slope_Line b = Slope_Form(x3, y3, x4, y4);
        double dm = a.m - b.m;
        if (!(-SLOPE_TOLERANCE < dm && dm < SLOPE_TOLERANCE)) {
            if (a.vertical) {
                *x = x1;
                *y = b.m * x1 + b.c;
            } else {
                *x = (b.c - a.c) / (a.m - b.m);
                *y = a.m * *x + a.c;
            }
            return 0;
        }
    }
    *x = 0;
    *y = 0;
    return 1;
}

int Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                         double *x, double *y)
{
    if (Line_Intersection(x1, y1, x2, y2, x3, y3, x4, y4, x, y) != 0)
        return 0;
    return Rounded_On_Segment(*x, *y, x1, y1, x2, y2, 5) && Rounded_On_Segment(*x, *y, x3, y3, x4, y4, 5) ? 1 : 0;
}

int Ray_Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                             double *x, double *y)
{
    double far_x, far_y;
    Point_Beyond_End(x1, y1, x2, y2, Far_Distance({x1, y1, x2, y2, x3, y3, x4, y4}), 0, far_x, far_y);
    return Segment_Intersection(x1, y1, far_x, far_y, x3, y3, x4, y4, x, y);
}

int Line_Segment_Intersection(double *x, double *y, const double LX[2], const double LY[2], const double SX[2],
                              const double SY[2])
{
    if (Line_Intersection(LX[0], LY[0], LX[1], LY[1], SX[0], SY[0], SX[1], SY[1], x, y) == 0)
        return Rounded_On_Segment(*x, *y, SX[0], SY[0], SX[1], SY[1], 8) ? 1 : 0;
    double distance = Distance_Point_Line(SX[0], SY[0], LX[0], LY[0], LX[1], LY[1]);
    return Round_To_Decimals(distance, 8) == 0 ? 2 : 0;
}

namespace {

// The chord of two meeting circles, the two segment angles and areas, and
// whether the smaller one's segment was turned into its larger part.
struct Lens {
    double chord, a1, a2, area;
};

Lens Lens_Of(double r1, double r2, double d)
{
    double s = (r1 + r2 + d) / 2;
    double product = s * (s - r1) * (s - r2) * (s - d);
    Lens lens;
    // Touching circles give a product a rounding below 0: the chord is 0.
    lens.chord = product > 0 ? 4 / d * std::sqrt(product) : 0;
    lens.a1 = 2 * std::asin(std::min(1.0, lens.chord / (2 * r1)));
    lens.a2 = 2 * std::asin(std::min(1.0, lens.chord / (2 * r2)));
    double A1 = r1 * r1 / 2 * (lens.a1 - std::sin(lens.a1));
    double A2 = r2 * r2 / 2 * (lens.a2 - std::sin(lens.a2));
    double reach = std::sqrt(d * d + lens.chord * lens.chord / 4);
    if (r2 < r1 && reach < r1)
        A2 = PI * r2 * r2 - A2;
    else if (r1 < r2 && reach < r2)
        A1 = PI * r1 * r1 - A1;
    lens.area = A1 + A2;
    return lens;
}

}  // namespace

double Circle_Overlap_Area(double r1, double r2, double d)
{
    if (r1 + r2 - d < 0)
        return 0;
    // Inside the other circle whatever the centre distance (also when d is
    // not below the inner radius, where the chord formula has no root).
    if (r1 + d <= r2)
        return PI * r1 * r1;
    if (r2 + d <= r1)
        return PI * r2 * r2;
    return Lens_Of(r1, r2, d).area;
}

int Circle_Overlap(double r1, double r2, double d, double *area, double *depth, double *chord)
{
    *area = *depth = *chord = 0;
    if (r1 + r2 - d < 0)
        return 0;
    if (r1 + d <= r2 || r2 + d <= r1) {
        double inner = std::min(r1, r2);
        *area = PI * inner * inner;
        *depth = *chord = 2 * inner;
        return 1;
    }
    Lens lens = Lens_Of(r1, r2, d);
    *area = lens.area;
    *chord = lens.chord;
    // The overlap along the centre line, whichever side of the chord the
    // smaller centre lies on.
    *depth = r1 + r2 - d;
    return 1;
}

int Circle_Line_Intersection(double cx, double cy, double r, const double LX[2], const double LY[2], double X[2],
                             double Y[2])
{
    double theta = Segment_Angle(LX[0], LY[0], LX[1], LY[1]);
    double u = cx, v = cy;
    Transform_To_Local(&u, &v, 1, LX[0], LY[0], theta, 1);
    double delta = v;  // the line itself is v = 0 in its frame
    if (Round_To_Decimals(std::fabs(delta) - r, 5) > 0)
        return 0;
    double pu[2], pv[2] = {0, 0};
    int found;
    if (Round_To_Decimals(std::fabs(std::fabs(delta) - r), 5) == 0) {
        pu[0] = pu[1] = u;
        found = 1;
    } else {
        double h = std::sqrt(r * r - delta * delta);
        pu[0] = u - h;
        pu[1] = u + h;
        found = 2;
    }
    Transform_To_World(pu, pv, 2, LX[0], LY[0], theta, 1);
    for (int k = 0; k < 2; ++k) {
        X[k] = pu[k];
        Y[k] = pv[k];
    }
    return found;
}

int Circle_Segment_Intersection(double cx, double cy, double r, const double SX[2], const double SY[2], int touch,
                                double X[2], double Y[2])
{
    X[0] = X[1] = Y[0] = Y[1] = 0;
    double PX[2], PY[2];
    if (Circle_Line_Intersection(cx, cy, r, SX, SY, PX, PY) < 2)
        return 0;
    auto differs = [](double px, double py, double qx, double qy) {
        return !Rounded_Equal(px, qx, 5) || !Rounded_Equal(py, qy, 5);
    };
    bool allowed = touch != 0 || (differs(PX[0], PY[0], SX[0], SY[0]) && differs(PX[1], PY[1], SX[1], SY[1]));
    int found = 0;
    for (int k = 0; k < 2; ++k)
        if (allowed && Rounded_On_Segment(PX[k], PY[k], SX[0], SY[0], SX[1], SY[1], 5)) {
            X[found] = PX[k];
            Y[found] = PY[k];
            ++found;
        }
    return found;
}

int Circle_Segment_Points(double cx, double cy, double r, const double SX[2], const double SY[2], double X[2],
                          double Y[2])
{
    return Circle_Segment_Intersection(cx, cy, r, SX, SY, 1, X, Y);
}

int Circle_Ray_Intersection(double cx, double cy, double r, const double SX[2], const double SY[2], double X[2],
                            double Y[2])
{
    double far_x, far_y;
    Point_Beyond_End(SX[0], SY[0], SX[1], SY[1], Far_Distance({SX[0], SY[0], SX[1], SY[1]}), 0, far_x, far_y);
    const double RX[2] = {SX[0], far_x}, RY[2] = {SY[0], far_y};
    return Circle_Segment_Intersection(cx, cy, r, RX, RY, 1, X, Y);
}

int Circle_Polyline_Intersections(int n, const double *x, const double *y, int, double cx, double cy, double r,
                                  double **X, double **Y)
{
    return Circle_Hits(n, x, y, cx, cy, r, 2 * n + 2).Store(X, Y);
}

int Circle_Polyline_Points(int n, const double *x, const double *y, int, double cx, double cy, double r, double *X,
                           double *Y)
{
    return Copy_Out(Circle_Hits(n, x, y, cx, cy, r, 10), X, Y);
}

int Line_Polyline_Intersections(int n, const double *x, const double *y, int closed, const double LX[2],
                                const double LY[2], double **X, double **Y)
{
    return Line_Hits(n, x, y, closed, LX, LY, 6, n + 1).Store(X, Y);
}

int Line_Polyline_Points(int n, const double *x, const double *y, int closed, const double LX[2], const double LY[2],
                         double *X, double *Y)
{
    return Copy_Out(Line_Hits(n, x, y, closed, LX, LY, 5, 10), X, Y);
}

int Segment_Polyline_Intersections(int n, const double *x, const double *y, int closed, double sx1, double sy1,
                                   double sx2, double sy2, double **X, double **Y)
{
    Point_List hits = Segment_Hits(n, x, y, closed, sx1, sy1, sx2, sy2, n + 1);
    int k = hits.Count();
    if (closed && k >= 2 && hits.x[k - 1] == hits.x[0] && hits.y[k - 1] == hits.y[0]) {
        hits.x.pop_back();
        hits.y.pop_back();
    }
    return hits.Store(X, Y);
}

int Segment_Polyline_Points(int n, const double *x, const double *y, int closed, double sx1, double sy1, double sx2,
                            double sy2, double *X, double *Y)
{
    return Copy_Out(Segment_Hits(n, x, y, closed, sx1, sy1, sx2, sy2, 10), X, Y);
}

int Polyline_Intersections(int na, const double *xa, const double *ya, int closeda, int nb, const double *xb,
                           const double *yb, int closedb, double **X, double **Y)
{
    Point_List all;
    double *ex = nullptr, *ey = nullptr;
    for (int i = 0; i < Edge_Count(na, closeda); ++i) {
        int j = Edge_End(na, i);
        int found = Segment_Polyline_Intersections(nb, xb, yb, closedb, xa[i], ya[i], xa[j], ya[j], &ex, &ey);
        for (int k = 0; k < found; ++k) {
            int last = all.Count() - 1;
            if (k == 0 && last >= 0 && ex[0] == all.x[last] && ey[0] == all.y[last])
                continue;
            all.Add(ex[k], ey[k]);
        }
    }
    Mem_Release(&ex);
    Mem_Release(&ey);
    return all.Store(X, Y);
}

int Point_Circle_Position(double x, double y, double r, double cx, double cy)
{
    double e = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) - r;
    if (Round_To_Decimals(std::fabs(e), 5) == 0)
        return 2;
    return Round_To_Decimals(e, 5) < 0 ? 1 : 0;
}
