// Lines, areas and arcs of the listing graphics; see listing/plot_shapes.h.

#include "listing/plot_shapes.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/geometry.h"
#include "common/job_path.h"
#include "common/output.h"
#include "common/plane.h"
#include "common/rounding.h"
#include "listing/paragraph.h"
#include "listing/plot_internal.h"
#include "listing/plot_text.h"
#include "platform/gui_library.h"

static const double Pi = M_PI;

static Plot_State &St() { return Get_Plot_State(); }

// ---------------------------------------------------------------------------
// Plot-file entities
// ---------------------------------------------------------------------------

// The line entity between two turned points.
static int Line_Entity(double x1, double y1, double x2, double y2)
{
    Plot_State &s = St();
    if (!s.plot)
        return 0;
    const int p = s.next_point_id;
    Plot_File_Printf("-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", s.next_line_id, p, x1, Plot_File_Y(y1), p + 1,
                     s.pen, s.line_type);
    const int last = Plot_File_Printf("-point @%d %lf %lf\n", p + 1, x2, Plot_File_Y(y2));
    s.next_point_id += 2;
    s.next_line_id += 1;
    return last;
}

// How the edges of a contour end.
enum Edge_Tail { EDGE_PLAIN, EDGE_POLYGON, EDGE_RADIUS };

// One contour of an area: " n" and n edges from the turned points; the last
// edge points back to the contour's first point.  close_4f writes the
// closing edge's coordinates with four decimals.
static int Area_Contour(const double *xs, const double *ys, int n, Edge_Tail tail, double radius, bool close_4f)
{
    assert(n > 0 && xs && ys);
    Plot_State &s = St();
    Plot_File_Printf(" %d", n);
    const int first = s.next_point_id;
    int last = 0;
    for (int k = 0; k < n; ++k) {
        const int point = s.next_point_id;
        const int next = k + 1 < n ? point + 1 : first;
        const char *coords =
            close_4f && k + 1 == n ? " 0 ( @%d ( @%d %.4f %.4f ) #%d %d " : " 0 ( @%d ( @%d %lf %lf ) #%d %d ";
        Plot_File_Printf(coords, s.next_line_id, point, xs[k], Plot_File_Y(ys[k]), next, s.pen);
        if (tail == EDGE_RADIUS)
            last = Plot_File_Printf("0 0 %lf )\n", radius);
        else
            last = Plot_File_Printf("%s )\n", tail == EDGE_POLYGON ? "0 1 0.0" : "0 0 0.0");
        s.next_point_id += 1;
        s.next_line_id += 1;
    }
    return last;
}

static bool Area_Wanted() { return St().plot && St().filling >= 0; }

static int Area_Head(int holes) { return Plot_File_Printf("-area / %d %d\n", holes, St().filling); }

// A circle contour of two half-circle edges, the centre already turned.
static int Circle_Contour(double cx, double cy, double r)
{
    const double xs[2] = {cx, cx}, ys[2] = {cy + r, cy - r};
    return Area_Contour(xs, ys, 2, EDGE_RADIUS, r, false);
}

// ---------------------------------------------------------------------------
// Lines
// ---------------------------------------------------------------------------

int Plot_Line(double x1, double y1, double x2, double y2)
{
    Extend_Bounding_Box(x1, y1);
    Extend_Bounding_Box(x2, y2);
    Plot_Turn(&x1, &y1);
    Plot_Turn(&x2, &y2);
    const Plot_State &s = St();
    int last = Plot_Listing_Printf(" %d  %lf %lf %lf %lf\n", RBL_ITEM_LINE, x1 * s.x_scale, y1 * s.y_scale,
                                   x2 * s.x_scale, y2 * s.y_scale);
    if (s.plot)
        last = Line_Entity(x1, y1, x2, y2);
    return Plot_Write_Result(last);
}

int Plot_Line_Offset(double x1, double y1, double x2, double y2, double dx, double dy)
{
    Extend_Bounding_Box(x1 + dx, y1 + dy);
    Extend_Bounding_Box(x2 + dx, y2 + dy);
    Plot_Turn(&x1, &y1);
    Plot_Turn(&x2, &y2);
    Plot_Turn(&dx, &dy);
    const Plot_State &s = St();
    return Plot_Write_Result(Plot_Listing_Printf(" %d  %lf %lf %lf %lf\n", RBL_ITEM_LINE, (x1 + dx) * s.x_scale,
                                                 (y1 + dy) * s.y_scale, (x2 + dx) * s.x_scale, (y2 + dy) * s.y_scale));
}

int Plot_Rectangle(double x1, double y1, double x2, double y2)
{
    Plot_Line(x1, y1, x1, y2);
    Plot_Line(x1, y2, x2, y2);
    Plot_Line(x2, y2, x2, y1);
    return Plot_Line(x2, y1, x1, y1);
}

int Plot_Rectangle_Centred(double cx, double cy, double w, double h)
{
    return Plot_Rectangle(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2);
}

// ---------------------------------------------------------------------------
// Rectangles
// ---------------------------------------------------------------------------

// Two turned corners ordered along the window: x ascending when x grows to
// the right, y ascending when the window is not mirrored.
struct Window_Box {
    double x_first, x_second, y_first, y_second;
};

static Window_Box Turned_Box(double x1, double y1, double x2, double y2)
{
    Plot_Turn(&x1, &y1);
    Plot_Turn(&x2, &y2);
    const bool x_up = St().x_orientation == 1, y_up = St().mirror == 0;
    Window_Box b;
    b.x_first = x_up ? std::min(x1, x2) : std::max(x1, x2);
    b.x_second = x_up ? std::max(x1, x2) : std::min(x1, x2);
    b.y_first = y_up ? std::min(y1, y2) : std::max(y1, y2);
    b.y_second = y_up ? std::max(y1, y2) : std::min(y1, y2);
    return b;
}

static int Rectangle_Item(double left, double top, double right, double bottom)
{
    const Plot_State &s = St();
    return Plot_Listing_Printf(" %d  %lf %lf %lf %lf\n", RBL_ITEM_RECTANGLE, left * s.x_scale, top * s.y_scale,
                               right * s.x_scale, bottom * s.y_scale);
}

static int Rectangle_Contour(const Window_Box &b)
{
    const double xs[4] = {b.x_first, b.x_first, b.x_second, b.x_second};
    const double ys[4] = {b.y_first, b.y_second, b.y_second, b.y_first};
    return Area_Contour(xs, ys, 4, EDGE_PLAIN, 0.0, true);
}

int Plot_Filled_Rectangle(double x1, double y1, double x2, double y2)
{
    Extend_Bounding_Box(x1, y1);
    Extend_Bounding_Box(x2, y2);
    const Window_Box b = Turned_Box(x1, y1, x2, y2);
    int last = Rectangle_Item(b.x_first, b.y_second, b.x_second, b.y_first);
    if (Area_Wanted()) {
        Area_Head(0);
        last = Rectangle_Contour(b);
    }
    return Plot_Write_Result(last);
}

int Plot_Filled_Rectangle_Centred(double cx, double cy, double w, double h)
{
    return Plot_Filled_Rectangle(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2);
}

int Plot_Filled_Rectangle_With_Hole(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                    double y4)
{
    Extend_Bounding_Box(x1, y1);
    Extend_Bounding_Box(x2, y2);
    const Window_Box outer = Turned_Box(x1, y1, x2, y2);
    Plot_Turn(&x3, &y3);
    Plot_Turn(&x4, &y4);
    Window_Box inner{std::min(x3, x4), std::max(x3, x4), std::min(y3, y4), std::max(y3, y4)};
    const bool hole = inner.x_first > outer.x_first && inner.x_second < outer.x_second &&
                      inner.y_first > outer.y_first && inner.y_second < outer.y_second;
    int last = Rectangle_Item(outer.x_first, outer.y_second, outer.x_second, outer.y_first);
    last = Plot_Fill_Pattern(0);
    if (hole)
        last = Rectangle_Item(inner.x_first, inner.y_second, inner.x_second, inner.y_first);
    if (Area_Wanted()) {
        Area_Head(hole ? 1 : 0);
        last = Rectangle_Contour(outer);
        if (hole)
            last = Rectangle_Contour(inner);
    }
    return Plot_Write_Result(last);
}

// ---------------------------------------------------------------------------
// Polygons
// ---------------------------------------------------------------------------

static void Extend_By_Corners(int n, const double *xs, const double *ys)
{
    if (n < 1)
        return;
    Extend_Bounding_Box(*std::min_element(xs, xs + n), *std::min_element(ys, ys + n));
    Extend_Bounding_Box(*std::max_element(xs, xs + n), *std::max_element(ys, ys + n));
}

// " 18 n" and the n paper points of the turned corners, ending as given.
static int Polygon_Item(const std::vector<double> &xs, const std::vector<double> &ys, const char *end)
{
    const Plot_State &s = St();
    Plot_Listing_Printf(" %d %d", RBL_ITEM_POLYGON, static_cast<int>(xs.size()));
    for (size_t k = 0; k < xs.size(); ++k)
        Plot_Listing_Printf(" %lf %lf", xs[k] * s.x_scale, ys[k] * s.y_scale);
    return Plot_Listing_Printf("%s", end);
}

static void Turn_All(std::vector<double> &xs, std::vector<double> &ys)
{
    for (size_t k = 0; k < xs.size(); ++k)
        Plot_Turn(&xs[k], &ys[k]);
}

int Plot_Polygon_Filled(int n, const double *xs, const double *ys)
{
    if (n < 1 || !xs || !ys)
        return 0;
    Extend_By_Corners(n, xs, ys);
    std::vector<double> tx(xs, xs + n), ty(ys, ys + n);
    Turn_All(tx, ty);
    int last = Polygon_Item(tx, ty, " \n");
    if (Area_Wanted()) {
        Area_Head(0);
        last = Area_Contour(tx.data(), ty.data(), n, EDGE_POLYGON, 0.0, false);
    }
    return Plot_Write_Result(last);
}

int Plot_Triangle_Filled(const double *xs, const double *ys) { return Plot_Polygon_Filled(3, xs, ys); }
int Plot_Quad_Filled(const double *xs, const double *ys) { return Plot_Polygon_Filled(4, xs, ys); }

void Plot_Triangle_If_Fill(double x0, double y0, double x1, double y1, double x2, double y2)
{
    if (!St().fill_on)
        return;
    const double xs[3] = {x0, x1, x2}, ys[3] = {y0, y1, y2};
    Plot_Triangle_Filled(xs, ys);
}

int Plot_Polygon_If_Fill(int n, const double *xs, const double *ys)
{
    return St().fill_on ? Plot_Polygon_Filled(n, xs, ys) : 0;
}

int Plot_Polyline(int n, const double *xs, const double *ys)
{
    const int count = n < 0 ? -n : n;
    if (count < 2 || !xs || !ys)
        return count;
    int last = 0;
    for (int k = 0; k + 1 < count; ++k)
        last = Plot_Line(xs[k], ys[k], xs[k + 1], ys[k + 1]);
    if (n > 0)
        return Plot_Line(xs[0], ys[0], xs[count - 1], ys[count - 1]);
    return last < 0 ? -1 : Plot_Write_Result(0);
}

int Plot_Strip(double x1, double y1, double x2, double y2, double width, int outline)
{
    double xs[4] = {x1, x2, x2, x1};
    double ys[4] = {y1, y2, y2, y1};
    const double a = Segment_Angle_Normalized(x1, y1, x2, y2);
    Transform_To_Local(xs, ys, 4, x1, y1, a, 1.0);
    ys[0] -= width / 2;
    ys[1] -= width / 2;
    ys[2] += width / 2;
    ys[3] += width / 2;
    Transform_To_World(xs, ys, 4, x1, y1, a, 1.0);
    int last = 0;
    if (St().fill_on)
        last = Plot_Quad_Filled(xs, ys);
    if (outline)
        last = Plot_Polyline(4, xs, ys);
    return Plot_Write_Result(last);
}

int Plot_Arrow_Line(double x1, double y1, double x2, double y2, double head_length, double head_width)
{
    Plot_Push();
    const double length = Distance(x1, y1, x2, y2);
    const double angle = std::atan2(y2 - y1, x2 - x1) + Pi;
    double xs[4] = {0.0, -length, -head_length, -head_length};
    double ys[4] = {0.0, 0.0, -head_width / 2, head_width / 2};
    Transform_To_World(xs, ys, 4, x1, y1, angle, 1.0);
    Plot_Line(xs[0], ys[0], xs[1], ys[1]);
    Plot_Line(xs[0], ys[0], xs[2], ys[2]);
    Plot_Line(xs[0], ys[0], xs[3], ys[3]);
    return Plot_Pop();
}

// ---------------------------------------------------------------------------
// Arcs, sectors and circles
// ---------------------------------------------------------------------------

// cos and sin of the grid angles k pi/32, k = 0 .. GRID_STEPS: the chord
// ends of the arcs (steps of pi/32 or pi/16, up to 4 pi) and the corners of
// the circles and sectors (steps of pi/16).  A listing draws the same few
// angles thousands of times; they are computed once, by the same calls on
// the same angles (k pi/16 is exactly 2k pi/32: both scale pi by a power of
// two), so every point written stays the same to the last bit.
const int GRID_STEPS = 128;

struct Grid_Angles {
    double cos[GRID_STEPS + 1];
    double sin[GRID_STEPS + 1];
};

static const Grid_Angles &Grid()
{
    static const Grid_Angles grid = [] {
        Grid_Angles g;
        for (int i = 0; i <= GRID_STEPS; ++i) {
            const double t = i * (Pi / 32);
            g.cos[i] = std::cos(t);
            g.sin[i] = std::sin(t);
        }
        return g;
    }();
    return grid;
}

// Start and end angle of an arc in radians: a negative start is raised by
// 2 pi (while it was below -2 pi), the end then kept beyond the start.
static void Arc_Angles(double start, double sweep, double *a0, double *a1)
{
    *a0 = start * Pi / 180.0;
    *a1 = *a0 + sweep * Pi / 180.0;
    if (*a0 < 0) {
        double before;
        do {
            before = *a0;
            *a0 += 2 * Pi;
        } while (before < -2 * Pi);
    }
    while (*a1 < *a0)
        *a1 += 2 * Pi;
}

// The grid walk of the arcs: chord ends at the grid angles between a0 and
// a1, then the end point.
template <typename Chord>
static int Walk_Arc(double r, double start, double sweep, Chord chord)
{
    double a0, a1;
    Arc_Angles(start, sweep, &a0, &a1);
    const bool fine = sweep <= 180.0;
    const double step = fine ? Pi / 32 : Pi / 16;
    const int stride = fine ? 1 : 2;   // grid steps of pi/32 per step
    const Grid_Angles &grid = Grid();
    double px = r * std::cos(a0), py = r * std::sin(a0);
    for (int k = 0;; ++k) {
        const double t = k * step;
        if (!(Round_To_Decimals(t - a1, 5) < 0 && t < 4 * Pi))
            break;
        if (a0 < t && t <= a1) {
            assert(k * stride <= GRID_STEPS);
            const double qx = r * grid.cos[k * stride], qy = r * grid.sin[k * stride];
            chord(px, py, qx, qy);
            px = qx;
            py = qy;
        }
    }
    return chord(px, py, r * std::cos(a1), r * std::sin(a1));
}

int Plot_Arc(double cx, double cy, double d, double start, double sweep)
{
    Plot_File_Printf("-opengroup\n");
    int last = Walk_Arc(d / 2, start, sweep, [&](double x1, double y1, double x2, double y2) {
        return Plot_Line(cx + x1, cy + y1, cx + x2, cy + y2);
    });
    if (St().plot)
        last = Plot_File_Printf("-closegroup\n");
    return Plot_Write_Result(last);
}

int Plot_Arc_Offset(double cx, double cy, double d, double start, double sweep)
{
    return Walk_Arc(d / 2, start, sweep, [&](double x1, double y1, double x2, double y2) {
        return Plot_Line_Offset(x1, y1, x2, y2, cx, cy);
    });
}

static void Extend_By_Circle(double cx, double cy, double d)
{
    Extend_Bounding_Box(cx - d, cy - d);
    Extend_Bounding_Box(cx + d, cy + d);
}

int Plot_Filled_Sector(double cx, double cy, double d, double start, double sweep)
{
    Extend_By_Circle(cx, cy, d);
    double a0, a1;
    Arc_Angles(start, sweep, &a0, &a1);
    const double r = d / 2, step = Pi / 16;
    std::vector<double> xs{cx, cx + r * std::cos(a0)}, ys{cy, cy + r * std::sin(a0)};
    const Grid_Angles &grid = Grid();
    for (int k = 0; k < 65; ++k) {
        const double t = k * step;
        if (!(Round_To_Decimals(t - a1, 5) < 0))
            break;
        if (t > a0) {
            xs.push_back(cx + r * grid.cos[2 * k]);
            ys.push_back(cy + r * grid.sin[2 * k]);
        }
    }
    xs.push_back(cx + r * std::cos(a1));
    ys.push_back(cy + r * std::sin(a1));
    int last = Polygon_Item(xs, ys, "\n");
    if (St().plot) {
        Plot_File_Printf("-opengroup\n");
        if (St().filling >= 0) {
            Area_Head(0);
            Area_Contour(xs.data(), ys.data(), static_cast<int>(xs.size()), EDGE_POLYGON, 0.0, false);
        }
        last = Plot_File_Printf("-closegroup\n");
    }
    return Plot_Write_Result(last);
}

// The circle of 32 corners about the turned centre; y_radius_scale is the
// scale of the radius in paper y (y_scale, or x_scale for round circles).
static int Filled_Circle(double cx, double cy, double d, bool round)
{
    Extend_By_Circle(cx, cy, d);
    Plot_Turn(&cx, &cy);
    const Plot_State &s = St();
    const double r = d / 2;
    const double ry = round ? s.x_scale : s.y_scale;
    Plot_Listing_Printf(" %d %d", RBL_ITEM_POLYGON, 32);
    const Grid_Angles &grid = Grid();
    for (int k = 0; k < 32; ++k)   // the angles k pi/16
        Plot_Listing_Printf(" %lf %lf", (cx + r * grid.cos[2 * k]) * s.x_scale,
                            cy * s.y_scale + r * grid.sin[2 * k] * ry);
    int last = Plot_Listing_Printf("\n");
    if (Area_Wanted()) {
        Plot_File_Printf("-opengroup\n");
        Area_Head(0);
        Circle_Contour(cx, cy, r);
        last = Plot_File_Printf("-closegroup\n");
    }
    return Plot_Write_Result(last);
}

int Plot_Filled_Circle(double cx, double cy, double d) { return Filled_Circle(cx, cy, d, false); }
int Plot_Filled_Circle_Round(double cx, double cy, double d) { return Filled_Circle(cx, cy, d, true); }

int Plot_Filled_Ring(double cx, double cy, double d_outer, double d_inner)
{
    Extend_By_Circle(cx, cy, d_outer);
    Plot_Turn(&cx, &cy);
    const Plot_State &s = St();
    Plot_Listing_Printf(" %d %d", RBL_ITEM_POLYGON, 66);
    const Grid_Angles &grid = Grid();
    for (const double r : {d_outer / 2, d_inner / 2})
        for (int k = 0; k <= 32; ++k)   // the angles k pi/16
            Plot_Listing_Printf(" %lf %lf", (cx + r * grid.cos[2 * k]) * s.x_scale,
                                (cy + r * grid.sin[2 * k]) * s.y_scale);
    int last = Plot_Listing_Printf("\n");
    if (Area_Wanted()) {
        Plot_File_Printf("-opengroup\n");
        Area_Head(1);
        Circle_Contour(cx, cy, d_outer / 2);
        Circle_Contour(cx, cy, d_inner / 2);
        last = Plot_File_Printf("-closegroup\n");
    }
    return Plot_Write_Result(last);
}

// ---------------------------------------------------------------------------
// Slot shapes
// ---------------------------------------------------------------------------

// The two end circles of a slot: centres, radius and the start angle of the
// first end's half turn (the second end starts half a turn later).
struct Slot_Ends {
    double x1, y1, x2, y2, r, start;
};

static Slot_Ends Slot_Geometry(double cx, double cy, double w, double h)
{
    if (w > h)
        return {cx - w / 2 + h / 2, cy, cx + w / 2 - h / 2, cy, h / 2, Pi / 2};
    return {cx, cy + h / 2 - w / 2, cx, cy - h / 2 + w / 2, w / 2, 0.0};
}

int Plot_Slot(double cx, double cy, double w, double h)
{
    const Slot_Ends e = Slot_Geometry(cx, cy, w, h);
    int last = 0;
    for (int end = 0; end < 2; ++end) {
        const double ex = end ? e.x2 : e.x1, ey = end ? e.y2 : e.y1;
        const double a = e.start + end * Pi;
        for (int k = 0; k < 16; ++k) {
            const double t0 = a + k * Pi / 16, t1 = a + (k + 1) * Pi / 16;
            last = Plot_Line(ex + e.r * std::cos(t0), ey + e.r * std::sin(t0), ex + e.r * std::cos(t1),
                             ey + e.r * std::sin(t1));
        }
        // The straight edge from the end of this half turn to the other end.
        const double ox = end ? e.x1 : e.x2, oy = end ? e.y1 : e.y2;
        const double t = a + Pi;
        last =
            Plot_Line(ex + e.r * std::cos(t), ey + e.r * std::sin(t), ox + e.r * std::cos(t), oy + e.r * std::sin(t));
    }
    return last;
}

int Plot_Filled_Slot(double cx, double cy, double w, double h)
{
    Extend_Bounding_Box(cx - w / 2 + h / 2, cy - h / 2);
    Extend_Bounding_Box(cx + w / 2 - h / 2, cy + h / 2);
    const Slot_Ends e = Slot_Geometry(cx, cy, w, h);
    const int per_end = w > h ? 16 : 17;
    std::vector<double> xs, ys;
    for (int end = 0; end < 2; ++end) {
        const double ex = end ? e.x2 : e.x1, ey = end ? e.y2 : e.y1;
        for (int k = 0; k < per_end; ++k) {
            const double t = e.start + end * Pi + k * Pi / 16;
            xs.push_back(ex + e.r * std::cos(t));
            ys.push_back(ey + e.r * std::sin(t));
        }
    }
    return Plot_Write_Result(Polygon_Item(xs, ys, " \n"));
}

// ---------------------------------------------------------------------------
// Area with holes
// ---------------------------------------------------------------------------

static void Circle_Points(double cx, double cy, double r, std::vector<double> &xs, std::vector<double> &ys)
{
    for (int k = 0; k < 32; ++k) {
        xs.push_back(cx + r * std::cos(k * Pi / 16));
        ys.push_back(cy + r * std::sin(k * Pi / 16));
    }
}

int Plot_Area_With_Holes(int n, const double *xs, const double *ys, int inner_count, const int *inner_sizes,
                         const double *inner_xs, const double *inner_ys, int circles, const double *circle_xs,
                         const double *circle_ys, const double *circle_areas)
{
    if (n < 1 || !xs || !ys)
        return 0;
    if (!inner_sizes || !inner_xs || !inner_ys)
        inner_count = 0;
    if (!circle_xs || !circle_ys || !circle_areas)
        circles = 0;
    inner_count = std::max(inner_count, 0);
    circles = std::max(circles, 0);
    Extend_By_Corners(n, xs, ys);
    std::vector<double> tx(xs, xs + n), ty(ys, ys + n);
    Turn_All(tx, ty);
    const bool area = Area_Wanted();
    int last = Polygon_Item(tx, ty, " \n");
    int holes = circles;
    for (int i = 0; i < inner_count; ++i)
        holes += inner_sizes[i] > 0;
    if (area) {
        Area_Head(holes);
        Area_Contour(tx.data(), ty.data(), n, EDGE_PLAIN, 0.0, false);
    }
    last = Plot_Fill_Pattern(0);
    int offset = 0;
    for (int i = 0; i < inner_count; ++i) {
        const int m = std::max(inner_sizes[i], 0);
        std::vector<double> hx(inner_xs + offset, inner_xs + offset + m);
        std::vector<double> hy(inner_ys + offset, inner_ys + offset + m);
        offset += m;
        if (m < 1)
            continue;
        Turn_All(hx, hy);
        last = Polygon_Item(hx, hy, " \n");
        if (area)
            Area_Contour(hx.data(), hy.data(), m, EDGE_PLAIN, 0.0, false);
    }
    for (int j = 0; j < circles; ++j) {
        const double r = std::sqrt(std::max(circle_areas[j], 0.0) / Pi);
        double cx = circle_xs[j], cy = circle_ys[j];
        Plot_Turn(&cx, &cy);
        std::vector<double> hx, hy;
        Circle_Points(cx, cy, r, hx, hy);
        last = Polygon_Item(hx, hy, "\n");
        if (area)
            Circle_Contour(cx, cy, r);
    }
    return Plot_Write_Result(last);
}

// ---------------------------------------------------------------------------
// Labelled boxes and circles
// ---------------------------------------------------------------------------

int Plot_Labelled_Box(const char *text, double x, double y, double c, double d)
{
    const std::string clean = Plot_Clean_Text(text);
    Plot_Push();
    Plot_Fill_Pattern(0);
    const double e = (c / d) * 0.8;
    double f = e * static_cast<double>(clean.size());
    if (clean.size() >= 2)
        f *= 0.8;
    Plot_Filled_Rectangle(x - f, y - e, x + f, y + e);
    Plot_Rectangle(x - f, y - e, x + f, y + e);
    Plot_Text_Centred_Rotated(x, y, clean.c_str());
    return Plot_Pop();
}

int Plot_Labelled_Box_Height(double x, double y, double height, const char *text)
{
    Plot_Listing_Printf(" %d %lf\n", RBL_ITEM_TEXT_HEIGHT, height);
    return Plot_Labelled_Box(text, x, y, height, St().y_scale);
}

int Plot_Labelled_Box_Class2(double x, double y, double c, double d, const char *text)
{
    Plot_Listing_Printf(" %d %d\n", RBL_ITEM_CLASS, 2);
    return Plot_Labelled_Box(text, x, y, c, d);
}

int Plot_Numbered_Box(double x, double y, double height, int n)
{
    return Plot_Labelled_Box_Height(x, y, height, std::to_string(n).c_str());
}

int Plot_Circle_Label(double x, double y, double c, double d, const char *text)
{
    const std::string clean = Plot_Clean_Text(text);
    Plot_Push();
    Plot_Dash_Style(0);
    Plot_Fill_Pattern(0);
    Plot_Listing_Printf(" %d %d\n", RBL_ITEM_CLASS, 2);
    double diameter = (c / d) * 1.52 * static_cast<double>(clean.size());
    if (clean.size() < 2)
        diameter *= 1.5;
    Plot_Filled_Circle(x, y, diameter);
    Plot_Arc(x, y, diameter, 0, 360);
    Plot_Text_Centred_Rotated(x, y, clean.c_str());
    return Plot_Pop();
}

int Plot_Circle_Number(double x, double y, double c, double d, int n)
{
    return Plot_Circle_Label(x, y, c, d, std::to_string(n).c_str());
}

// ---------------------------------------------------------------------------
// Fill pattern preview
// ---------------------------------------------------------------------------

int Write_Fill_Pattern_Preview(FILE *stream)
{
    if (!stream)
        return -1;
    Paragraph_Printf(stream, "╬bAuswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:\n");
    Paragraph_End(stream);
    Begin_Listing_Graphic(stream, 0, 26, 15, 0, 1, 1, 0, nullptr);
    double x = 0.0, y = 0.0;
    for (int pattern = 0; pattern <= 64; ++pattern) {
        Plot_Fill_Pattern(pattern);
        Plot_Filled_Rectangle(x, y, x + 2.5, y + 2);
        Plot_Rectangle(x, y, x + 2.5, y + 2);
        Plot_Fill_Pattern(0);
        Plot_Filled_Rectangle(x + 1, y + 0.75, x + 1.5, y + 1.25);
        Plot_Text_Centre(x + 1.25, y + 1, std::to_string(pattern).c_str());
        if (x >= 12.5) {
            x = 0.0;
            y += 2;
        } else {
            x += 2.5;
        }
    }
    File_Printf(stream, " %d\n", RBL_ITEMS_END);
    return std::ferror(stream) ? -1 : 0;
}

int Show_Fill_Pattern_Preview()
{
    FILE *file = Open_In_Base_Path(".TMP", "w");
    if (!file)
        return 1;
    Plot_State &s = St();
    FILE *const listing = s.listing;
    const int written = Write_Fill_Pattern_Preview(file);
    s.listing = listing;
    const int closed = std::fclose(file);
    if (written < 0 || closed != 0)
        return 1;
    char path[BASE_PATH_MAX + 1];
    if (!Join_Base_Path_To(path, ".TMP", sizeof path))
        return 1;
    return Quick_RBL_View(Get_Base_Path(), path);
}
