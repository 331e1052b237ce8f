// Hatched strips and leader labels; see listing/plot_strips.h.

#include "listing/plot_strips.h"

#include <cmath>
#include <cstdarg>
#include <string>

#include "common/plane.h"
#include "listing/plot_file.h"
#include "listing/plot_internal.h"
#include "listing/plot_shapes.h"
#include "listing/plot_text.h"

static Plot_State &St() { return Get_Plot_State(); }

// ---------------------------------------------------------------------------
// Hatched strip
// ---------------------------------------------------------------------------

// The side of the strip by code, +1 on the segment's left, -1 on its right:
// for segments at most 45 degrees steep and for steeper ones.  Codes 0 and
// 1 name a side below / above a horizontal segment and left / right of a
// vertical one, so their side relative to the segment changes with the
// steepness; 2 and 3 keep theirs.
struct Strip_Side_Row {
    int flat, steep;
};
static const Strip_Side_Row Strip_Sides[4] = {
    {-1, +1},  // 0: below (+x) / left (+y)
    {+1, -1},  // 1: above / right
    {-1, -1},  // 2: below / right
    {+1, +1},  // 3: above / left
};

// The slant of the hatch strokes along the segment by code, -1 backwards:
// the slant of the stroke direction 1.41 w (sin(theta -+ pi/4), cos ...)
// for a segment in +x.
static const int Strip_Slants[4] = {-1, -1, +1, -1};

// Segment direction (c, s) and the strip's side; false for an invalid code.
static bool Strip_Frame(double x1, double y1, double x2, double y2, int side, double *c, double *s, int *sign)
{
    const double theta = Segment_Angle(x1, y1, x2, y2);
    *c = std::cos(theta);
    *s = std::sin(theta);
    if (side < 0 || side > 3)
        return false;
    const bool steep = std::fabs(*s) > std::fabs(*c);
    *sign = steep ? Strip_Sides[side].steep : Strip_Sides[side].flat;
    return true;
}

void Hatched_Strip_Offset(double x1, double y1, double x2, double y2, double w, int side, double *ox, double *oy)
{
    double c, s;
    int sign;
    double x = 0.0, y = 0.0;
    if (Strip_Frame(x1, y1, x2, y2, side, &c, &s, &sign)) {
        // w along the left normal (-s, c), turned to the strip's side.
        x = -sign * w * s;
        y = sign * w * c;
    }
    if (ox)
        *ox = x;
    if (oy)
        *oy = y;
}

enum { STRIP_MAX_STROKES = 10000 };

// The hatch strokes as plot-file lines.  In the segment's frame (u along
// P1 -> P2, v across into the strip) the feet stand one strip width apart
// on the segment and each stroke rises at 45 degrees to v = 0.997 w, so a
// stroke is written only where both of its ends lie within 0 <= u <= L.
static void Hatch_Strokes(double x1, double y1, double x2, double y2, double w, int side)
{
    double c, s;
    int sign;
    if (!Strip_Frame(x1, y1, x2, y2, side, &c, &s, &sign) || !(std::fabs(w) > 0))
        return;
    const double length = std::hypot(x2 - x1, y2 - y1);
    const double spacing = std::fabs(w);
    const double a = 1.41 * spacing / std::sqrt(2.0);
    // Unit vectors along the segment and across into the strip (a negative
    // w puts the strip on the other side).
    const double ux = c, uy = s;
    const double into = w < 0 ? -sign : sign;
    const double vx = -into * s, vy = into * c;
    const double du = Strip_Slants[side] * a;
    const double tolerance = 1e-9 * (length + spacing);
    Plot_State &st = St();
    int strokes = 0;
    for (int k = 0; k * spacing <= length + tolerance && strokes < STRIP_MAX_STROKES; ++k) {
        const double u0 = k * spacing, u1 = u0 + du;
        if (u1 < -tolerance || u1 > length + tolerance)
            continue;
        double fx = x1 + u0 * ux, fy = y1 + u0 * uy;
        double ex = x1 + u1 * ux + a * vx, ey = y1 + u1 * uy + a * vy;
        Plot_Turn(&fx, &fy);
        Plot_Turn(&ex, &ey);
        const int p = st.next_point_id;
        Plot_File_Printf("-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", st.next_line_id, p, fx, Plot_File_Y(fy), p + 1,
                         st.pen, st.line_type);
        Plot_File_Printf("-point @%d %lf %lf\n", p + 1, ex, Plot_File_Y(ey));
        st.next_point_id += 2;
        st.next_line_id += 1;
        ++strokes;
    }
}

void Plot_Hatched_Strip(double x1, double y1, double x2, double y2, double w, int side)
{
    double ox, oy;
    Hatched_Strip_Offset(x1, y1, x2, y2, w, side, &ox, &oy);
    Plot_Push();
    Plot_Listing_Printf(" %d %lf\n", RBL_ITEM_SYMBOL_WIDTH, 0.0);
    Plot_Listing_Printf(" %d %d %s %d\n", RBL_ITEM_DASH, 2, "0.01 0.55", 0);
    Plot_Fill_Pattern(45);
    Plot_State &st = St();
    if (st.plot) {
        Set_Plot_Linetype(0);
        Set_Plot_Pen(0);
        Hatch_Strokes(x1, y1, x2, y2, w, side);
    }
    // The strokes stand for the pattern in the plot file: the area goes to
    // the listing only.
    FILE *plot = st.plot;
    st.plot = nullptr;
    if (st.fill_on) {
        const double xs[4] = {x1, x2, x2 + ox, x1 + ox};
        const double ys[4] = {y1, y2, y2 + oy, y1 + oy};
        Plot_Quad_Filled(xs, ys);
    }
    st.plot = plot;
    Plot_Pop();
}

// ---------------------------------------------------------------------------
// Leader labels
// ---------------------------------------------------------------------------

// The formatted text (cut at 254 characters) without its trailing blanks.
static std::string Label_Text(const char *format, va_list args)
{
    std::string text = Plot_Format_Bounded(format, args);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The bracket and the solid line of class 1 that both labels begin with.
static void Label_Start()
{
    Plot_Push();
    Plot_Listing_Printf(" %d %d\n", RBL_ITEM_CLASS, 1);
    Plot_Dash_Style(0);
}

// The leader to the nearer end of the underline (x1..e at y1), then the
// underline; true when the leader went to e.
static bool Leader_And_Underline(double x0, double y0, double x1, double y1, double e)
{
    const bool to_end = std::hypot(x1 - x0, y1 - y0) > std::hypot(e - x0, y1 - y0);
    Plot_Line(x0, y0, to_end ? e : x1, y1);
    Plot_Line(x1, y1, e, y1);
    return to_end;
}

// The plain label: the underline one character of h longer than the text,
// the text on it at the end the leader went to.
static void Plain_Label(double x0, double y0, double x1, double y1, double h, const std::string &text)
{
    Plot_State &st = St();
    const double ys = st.y_scale;
    const double e = x1 + (text.size() + 1) * h / ys;
    Label_Start();
    if (st.plot) {
        Set_Plot_Linetype(0);
        Set_Plot_Pen(0);
        Set_Plot_Filling(5);
        Set_Plot_Font(4);
    }
    const bool to_end = Leader_And_Underline(x0, y0, x1, y1, e);
    const double y = st.y_down ? y1 - 0.2 * h / ys : y1 + 0.2 * h / ys;
    if (to_end)
        Plot_Text_Format_Rotated(e - 0.6 * h / ys, y, 2, 1, "%s", text.c_str());
    else
        Plot_Text_Format_Rotated(x1 + 0.6 * h / ys, y, 2, 3, "%s", text.c_str());
    Plot_Pop();
}

// The marked label: a longer underline, the text height h, the text at the
// start and the triangle behind it unless no_marker is set.
static void Marked_Label(double x0, double y0, double x1, double y1, int no_marker, double h, const std::string &text)
{
    Plot_State &st = St();
    const double ys = st.y_scale;
    const double n = static_cast<double>(text.size());
    const double e = x1 + (n + 2) * 0.82 * h / ys;
    Label_Start();
    Plot_Listing_Printf(" %d %lf\n", RBL_ITEM_TEXT_HEIGHT, h);
    Leader_And_Underline(x0, y0, x1, y1, e);
    const double v = st.y_down ? -h : h;
    const double y = y1 + 0.2 * v / ys;
    Plot_Text_Format_Rotated(x1 + 0.1 * h / ys, y, 2, 3, "%s", text.c_str());
    Plot_Fill_Pattern(1);
    if (st.plot)
        Set_Plot_Filling(0);
    Plot_Listing_Printf(" %d %d\n", RBL_ITEM_CLASS, 2);
    if (!no_marker) {
        const double g = x1 + n * h * 0.96 / ys;
        const double xs[3] = {g, g + h / ys, g}, yv[3] = {y, y, y + v / ys};
        Plot_Triangle_If_Fill(xs[0], yv[0], xs[1], yv[1], xs[2], yv[2]);
        for (int i = 0; i < 3; ++i)
            Plot_Line(xs[i], yv[i], xs[(i + 1) % 3], yv[(i + 1) % 3]);
    }
    Plot_Pop();
}

void Plot_Leader_Label(double x0, double y0, double x1, double y1, double h, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = Label_Text(format, args);
    va_end(args);
    Plain_Label(x0, y0, x1, y1, h, text);
}

void Plot_Leader_Label_Marked(double x0, double y0, double x1, double y1, int no_marker, double h, const char *format,
                              ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = Label_Text(format, args);
    va_end(args);
    Marked_Label(x0, y0, x1, y1, no_marker, h, text);
}
