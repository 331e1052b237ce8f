// Load arrows, load diagrams and fastener symbols; see listing/plot_loads.h.

#include "listing/plot_loads.h"

#include <cmath>
#include <string>

#include "common/geometry.h"
#include "common/plane.h"
#include "listing/plot_file.h"
#include "listing/plot_internal.h"
#include "listing/plot_shapes.h"
#include "listing/plot_text.h"

static const double Pi = M_PI;

static Plot_State &St() { return Get_Plot_State(); }

// The arrow without its bracket: points P0..P4 of the arrow frame, turned by
// angle and moved to the tip.  The text point P5 comes back in *tx, *ty.
static void Arrow_Shape(double x, double y, double angle, double length, double hl, double hw, int kind,
                        double *tx = nullptr, double *ty = nullptr)
{
    double xs[6] = {0.0, -hl, -hl, -length, -hl, -(length + hw)};
    double ys[6] = {0.0, -hw / 2, hw / 2, 0.0, 0.0, 0.0};
    Transform_To_World(xs, ys, 6, x, y, angle, 1.0);
    if (tx)
        *tx = xs[5];
    if (ty)
        *ty = ys[5];
    switch (kind) {
    case 0:
        Plot_Line(xs[0], ys[0], xs[3], ys[3]);
        Plot_Line(xs[0], ys[0], xs[1], ys[1]);
        Plot_Line(xs[0], ys[0], xs[2], ys[2]);
        break;
    case 1:
        Plot_Line(xs[4], ys[4], xs[3], ys[3]);
        Plot_Polyline(3, xs, ys);
        break;
    case 2:
        Plot_Fill_Pattern(55);
        Plot_Line(xs[4], ys[4], xs[3], ys[3]);
        Plot_Triangle_If_Fill(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2]);
        break;
    default: break;
    }
}

int Plot_Arrow(double x, double y, double angle, double length, double head_length, double head_width, int head_kind)
{
    Plot_Push();
    Arrow_Shape(x, y, angle, length, head_length, head_width, head_kind);
    Plot_Pop();
    return Plot_Stream_Status();
}

// The anchor of the tail text by the arrow's direction: the text stands
// away from the tail, on the side the arrow comes from.
struct Tail_Anchor_Row {
    double below;  // the row holds angles under below * pi (after the rows before)
    int vertical, horizontal;
};
static const Tail_Anchor_Row Tail_Anchors[] = {
    {0.25, 4, 1},  // left of the tail
    {0.75, 2, 4},  // below the tail
    {1.25, 4, 3},  // right of the tail
    {1.75, 0, 4},  // above the tail
};

int Plot_Load_Arrow(double x, double y, double angle, double length, double head_length, double head_width,
                    int head_kind, double text_height, const char *text)
{
    while (angle < 0)
        angle += 2 * Pi;
    Plot_Push();
    double tx, ty;
    Arrow_Shape(x, y, angle, length, head_length, head_width, head_kind, &tx, &ty);
    Plot_Listing_Printf(" %d %lf\n", RBL_ITEM_TEXT_HEIGHT, text_height);
    Plot_Listing_Printf(" %d %d\n", RBL_ITEM_TEXT_PRESETTING, 6);
    St().text_angle = 0.0;
    int vertical = 4, horizontal = 1;   // 7 pi / 4 and above: left of the tail
    for (const Tail_Anchor_Row &row : Tail_Anchors)
        if (angle < row.below * Pi) {
            vertical = row.vertical;
            horizontal = row.horizontal;
            break;
        }
    Plot_Text_Format_Rotated(tx, ty, vertical, horizontal, "%s", text ? text : "");
    Plot_Pop();
    return Plot_Stream_Status();
}

int Plot_Arrow_Between(double x1, double y1, double x2, double y2, double head_length, double head_width, int head_kind)
{
    const double length = Distance(x1, y1, x2, y2);
    const double angle = std::atan2(y2 - y1, x2 - x1) + Pi;
    return Plot_Arrow(x1, y1, angle, length, head_length, head_width, head_kind);
}

int Plot_Moment_Arrow(double cx, double cy, double r, double a0, double a1, double head_length, double head_width,
                      int head_kind, double text_height, const char *text)
{
    Plot_Push();
    Plot_Arc(cx, cy, 2 * std::fabs(r), a0 * 180.0 / Pi, (a1 - a0) * 180.0 / Pi);
    const double ex = cx + r * std::cos(a1), ey = cy + r * std::sin(a1);
    const double t = a1 + Pi / 2;
    Plot_Load_Arrow(ex + head_length * std::cos(t), ey + head_length * std::sin(t), t, head_length, head_length,
                    head_width, head_kind, text_height, text);
    Plot_Pop();
    return Plot_Stream_Status();
}

// The settings every glyph and block load starts with: class 2, solid line,
// the arrow-head pattern.
static void Load_Settings()
{
    Plot_Listing_Printf(" %d %d\n", RBL_ITEM_CLASS, 2);
    Plot_Dash_Style(0);
    Plot_Fill_Pattern(55);
}

static int Point_Load(double x, double y, double d, const char *text, bool vertical)
{
    if (St().mirror == 2)
        d = -d;
    const double l = 0.15 * d;
    Plot_Push();
    Load_Settings();
    if (vertical) {
        Plot_Line(x, y + l, x, y + d);
        Plot_Triangle_If_Fill(x, y, x + l / 2, y + l, x - l / 2, y + l);
    } else {
        Plot_Line(x + l, y, x + d, y);
        Plot_Triangle_If_Fill(x, y, x + l, y + l / 2, x + l, y - l / 2);
    }
    Plot_Listing_Printf(" %d %lf\n", RBL_ITEM_TEXT_HEIGHT, 0.22);
    Plot_Listing_Printf(" %d %d\n", RBL_ITEM_TEXT_PRESETTING, 6);
    if (vertical)
        Plot_Text_Format_Rotated(x, y + d + 1.5 * l, 4, 4, "%s", text ? text : "");
    else
        Plot_Text_Format_Rotated(x + d + 1.5 * l, y, 2, 4, "%s", text ? text : "");
    Plot_Pop();
    return Plot_Stream_Status();
}

int Plot_Point_Load_Vertical(double x, double y, double d, const char *text) { return Point_Load(x, y, d, text, true); }

int Plot_Point_Load_Horizontal(double x, double y, double d, const char *text)
{
    return Point_Load(x, y, d, text, false);
}

// Arrow count of a block load: one per 1/per_cm cm of paper, at least 2
// intervals.
static int Block_Intervals(double per_cm, double dx)
{
    const int n = static_cast<int>(per_cm * St().max_scale * dx + 0.0001);
    return n < 2 ? 2 : n;
}

// The blank box behind a block load's label and the label itself.
static void Block_Label(double cx, double cy, double text_height, const char *text)
{
    const std::string clean = Plot_Clean_Text(text);
    Plot_Fill_Pattern(0);
    const double w = 0.75 * text_height * static_cast<double>(clean.size()) / St().max_scale;
    const double h = 1.3 * text_height / St().max_scale;
    Plot_Filled_Rectangle_Centred(cx, cy, w, h);
    St().text_angle = 0.0;
    Plot_Text_Centred_Rotated(cx, cy, clean.c_str());
}

static void Block_Settings(double text_height)
{
    Load_Settings();
    Plot_Listing_Printf(" %d %lf\n", RBL_ITEM_TEXT_HEIGHT, text_height);
    Plot_Listing_Printf(" %d %d\n", RBL_ITEM_TEXT_PRESETTING, 6);
}

int Plot_Uniform_Load(double x1, double y1, double x2, double y2, double e, double text_height, const char *text)
{
    if (std::fabs(x2 - x1) < 1e-5)
        return 0;
    const int n = Block_Intervals(5.0, x2 - x1);
    const double dx = (x2 - x1) / n, dy = (y2 - y1) / n;
    Plot_Push();
    Block_Settings(text_height);
    for (int i = 0; i <= n; ++i)
        Plot_Load_Arrow(x1 + i * dx, y1 + i * dy, -Pi / 2, e, 0.15 * e, 0.15 * e, 2, text_height, "");
    Plot_Line(x1, y1, x2, y2);
    Plot_Line(x1, y1 + e, x2, y2 + e);
    Block_Label((x1 + x2) / 2, (y1 + y2 + e) / 2, text_height, text);
    Plot_Pop();
    return Plot_Stream_Status();
}

int Plot_Trapezoid_Load(double x1, double y1, double x2, double y2, double q1, double q2, double text_height,
                        const char *text)
{
    if (std::fabs(x2 - x1) < 1e-5)
        return 0;
    const int n = Block_Intervals(0.5, x2 - x1);
    const double dx = (x2 - x1) / n, dy = (y1 - y2) / n, dq = (q2 - q1) / n;
    Plot_Push();
    Block_Settings(text_height);
    double c = q1;
    for (int i = 0; i <= n; ++i) {
        Plot_Push();
        Arrow_Shape(x1 + i * dx, -y1 + i * dy, -Pi / 2, c, 0.15 * c, 0.15 * c, 2);
        Plot_Pop();
        c += dq;
    }
    Plot_Line(x1, -y1, x2, -y2);
    Plot_Line(x1, q1 - y1, x2, q2 - y2);
    // Centred between the base and the top line at mid-span.
    Block_Label((x1 + x2) / 2, ((q1 + q2) / 2 - y1 - y2) / 2, text_height, text);
    Plot_Pop();
    return Plot_Stream_Status();
}

// The member of a load diagram: its length, direction and n steps.
struct Member {
    double x1, y1, len, c, s, step;
    int n;
    double Cx(int i) const { return x1 + i * step * c; }
    double Cy(int i) const { return y1 + i * step * s; }
};

static Member Member_Of(double x1, double y1, double x2, double y2, double per_length)
{
    Member m;
    m.x1 = x1;
    m.y1 = y1;
    m.len = Distance(x1, y1, x2, y2);
    const double theta = std::atan2(y2 - y1, x2 - x1);
    m.c = std::cos(theta);
    m.s = std::sin(theta);
    m.n = static_cast<int>(per_length * m.len);
    if (m.n < 1)
        m.n = 1;
    m.step = m.len / m.n;
    return m;
}

static double Value_At(double q1, double q2, int i, int n) { return q1 - i * (q1 - q2) / n; }

int Plot_Member_Load_Along(double x1, double y1, double x2, double y2, double q1, double q2)
{
    const Member m = Member_Of(x1, y1, x2, y2, 1.0 / 300.0);
    Plot_Line(x1, y1, x2, y2);
    const double hl = std::fabs(0.35 * m.step), hw = std::fabs(0.22 * m.step);
    for (int i = 0; i < m.n; ++i) {
        const double q = Value_At(q1, q2, i, m.n);
        if (std::fabs(q) <= 1e-6 && q2 == 0.0)
            break;
        if (q > 0)
            Plot_Arrow_Line(m.Cx(i + 1), m.Cy(i + 1), m.Cx(i), m.Cy(i), hl, hw);
        else
            Plot_Arrow_Line(m.Cx(i), m.Cy(i), m.Cx(i + 1), m.Cy(i + 1), hl, hw);
    }
    return Plot_Stream_Status();
}

// The three diagrams with a load line: the arrow tails stand off the member
// by q times the offset direction (ox, oy).
static int Member_Load(double x1, double y1, double x2, double y2, double q1, double q2, double ox, double oy,
                       bool normal, double width_factor)
{
    const Member m = Member_Of(x1, y1, x2, y2, 0.005);
    if (normal) {
        ox = -m.s;
        oy = m.c;
    }
    Plot_Line(x1, y1, x2, y2);
    Plot_Line(x1 + q1 * ox, y1 + q1 * oy, x2 + q2 * ox, y2 + q2 * oy);
    for (int i = 0; i <= m.n; ++i) {
        const double q = Value_At(q1, q2, i, m.n);
        Plot_Arrow_Line(m.Cx(i), m.Cy(i), m.Cx(i) + q * ox, m.Cy(i) + q * oy, std::fabs(0.35 * q),
                        std::fabs(width_factor * m.step));
    }
    return Plot_Stream_Status();
}

int Plot_Member_Load_Horizontal(double x1, double y1, double x2, double y2, double q1, double q2)
{
    return Member_Load(x1, y1, x2, y2, q1, q2, -1.0, 0.0, false, 0.2);
}

int Plot_Member_Load_Vertical(double x1, double y1, double x2, double y2, double q1, double q2)
{
    return Member_Load(x1, y1, x2, y2, q1, q2, 0.0, 1.0, false, 0.2);
}

int Plot_Member_Load_Normal(double x1, double y1, double x2, double y2, double q1, double q2)
{
    return Member_Load(x1, y1, x2, y2, q1, q2, 0.0, 0.0, true, 0.22);
}

// ---------------------------------------------------------------------------
// Fastener symbols
// ---------------------------------------------------------------------------

static void Plot_Attributes(int line_type, int pen, int filling)
{
    if (!St().plot)
        return;
    Set_Plot_Linetype(line_type);
    Set_Plot_Pen(pen);
    Set_Plot_Filling(filling);
}

// A filled quadrilateral x from u to v and y from p to q, in its fill
// pattern and plot attributes.
static void Quad(int pattern, int filling, double u, double v, double p, double q)
{
    Plot_Fill_Pattern(pattern);
    Plot_Attributes(0, 1, filling);
    if (!St().fill_on)
        return;
    const double xs[4] = {u, v, v, u}, ys[4] = {p, p, q, q};
    Plot_Quad_Filled(xs, ys);
}

// A hexagon of half width a, its corners at heights b and c from the centre.
static void Hexagon(double x, double y, double a, double b, double c, int filling)
{
    Plot_Attributes(0, 1, filling);
    if (!St().fill_on)
        return;
    const double xs[6] = {x + a, x, x - a, x - a, x, x + a};
    const double ys[6] = {y - b, y - c, y - b, y + b, y + c, y + b};
    Plot_Polygon_Filled(6, xs, ys);
}

static void Thin_Solid(double width)
{
    Plot_Listing_Printf(" %d %lf\n", RBL_ITEM_SYMBOL_WIDTH, width);
    Plot_Dash_Style(0);
}

static void Side_View(double x, double y, double d, bool facing_plus)
{
    const bool m = St().mirror == 2;
    const double a = facing_plus ? x + 4 : x - 4;
    const double b = facing_plus ? a + d / 2 : a - d / 2;
    Quad(1, 4, x, a, y - d / 2 - 4, y + d / 2 + 4);
    Quad(m ? 1 : 19, m ? 4 : 1, b, a, y - d / 2, y - d / 4);
    Quad(11, 3, b, a, y - d / 4, y + d / 4);
    Quad(m ? 19 : 1, m ? 1 : 4, b, a, y + d / 4, y + d / 2);
    if (facing_plus)
        Quad(20, 3, b, b + 5, y - d / 2 + 0.16 * d, y + d / 2 - 0.16 * d);
    Plot_Listing_Printf(" %d %lf\n", RBL_ITEM_SYMBOL_WIDTH, 0.015);
    Plot_Dash_Style(3);
    if (St().plot)
        Set_Plot_Linetype(2);
    if (facing_plus)
        Plot_Line(a - d, y, b + d, y);
    else
        Plot_Line(b - d, y, a + d, y);
}

static void Axial_View(double x, double y, double d, bool inner)
{
    Plot_Fill_Pattern(43);
    Hexagon(x, y, 0.433 * d, 0.25 * d, 0.5 * d, 3);
    if (inner) {
        Plot_Fill_Pattern(1);
        Hexagon(x, y, 0.216 * d, 0.125 * d, 0.25 * d, 4);
    }
    Thin_Solid(0.015);
    Plot_Line(x - 0.8 * d, y, x + 0.8 * d, y);
    Plot_Line(x, y - 0.8 * d, x, y + 0.8 * d);
}

static void Pen_3_Solid()
{
    Thin_Solid(0.035);
    if (St().plot) {
        Set_Plot_Pen(3);
        Set_Plot_Linetype(0);
    }
}

int Plot_Fastener_Symbol(int unused, int kind, double d, double x, double y, double e)
{
    (void)unused;
    const double s = St().mirror == 2 ? -1.0 : 1.0;
    Plot_Push();
    Plot_Listing_Printf(" %d %lf\n", RBL_ITEM_SYMBOL_WIDTH, 0.02);
    switch (kind) {
    case 0:
    case 1: Side_View(x, y, d, kind == 1); break;
    case 2:
    case 3: Axial_View(x, y, d, kind == 3); break;
    case 4:
    case 5: {
        Pen_3_Solid();
        const double xa = x - d / 2, xb = x + e + d / 2;
        Plot_Line(xa, y, xb, y);
        Plot_Line(xa + d / 4, y - d / 4, xa + d / 4, y + d / 4);
        Plot_Line(xb - d / 4, y - d / 4, xb - d / 4, y + d / 4);
        if (kind == 4) {
            Plot_Line(xb - d / 4, y + s * d / 4, xb, y + s * d / 2);
            Plot_Line(xb, y + s * d / 2, xb + 0.12 * d, y + s * 0.38 * d);
        }
        break;
    }
    case 6:
    case 7:
        Pen_3_Solid();
        Plot_Line(x, y - 0.6 * d, x, y + 0.6 * d);
        Plot_Line(x - 0.6 * d, y, x + 0.6 * d, y);
        Plot_Fill_Pattern(64);
        if (St().plot)
            Set_Plot_Filling(0);
        Plot_Filled_Circle(x, y, 0.2 * d);
        if (kind == 6) {
            Plot_Line(x, y, x + 0.426 * d, y + s * 0.426 * d);
            Plot_Line(x + 0.426 * d, y + s * 0.426 * d, x + 0.546 * d, y + s * 0.246 * d);
        }
        break;
    default: break;
    }
    Plot_Pop();
    return Plot_Stream_Status();
}
