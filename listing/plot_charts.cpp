// Member charts, axis charts, the curve graphic and the bold text; see
// listing/plot_charts.h.

#include "listing/plot_charts.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/memory.h"
#include "common/plane.h"
#include "common/rounding.h"
#include "common/text_utils.h"
#include "listing/plot_internal.h"
#include "listing/plot_shapes.h"
#include "listing/plot_text.h"

static Plot_State &St() { return Get_Plot_State(); }

static int Chart_Flag = 1;

void Reset_Chart_State_For_Tests() { Chart_Flag = 1; }

// ---------------------------------------------------------------------------
// Chart record
// ---------------------------------------------------------------------------

// The two arrays resized to n doubles, zeroed; released for n <= 0.
static void Resize_Chart_Arrays(Chart_Record *record, int n)
{
    if (n <= 0) {
        Mem_Release(&record->positions);
        Mem_Release(&record->values);
        return;
    }
    const int bytes = n * static_cast<int>(sizeof(double));
    record->positions = static_cast<double *>(Mem_Resize(record->positions, bytes, 1));
    record->values = static_cast<double *>(Mem_Resize(record->values, bytes, 1));
}

void Init_Chart_Record(Chart_Record *record, int n)
{
    if (!record)
        return;
    std::memset(record->name, 0, sizeof record->name);
    record->fill_pattern = 11;
    record->x1 = record->y1 = record->x2 = record->y2 = 0.0;
    record->fibre = 1;
    record->spare = 2;
    record->n = n;
    record->positions = nullptr;
    record->values = nullptr;
    record->scale = 1.0;
    record->text_offset = 0.3;
    record->decimals = 2;
    record->flip = 1;
    Resize_Chart_Arrays(record, n);
}

void Copy_Chart_Record(Chart_Record *dest, const Chart_Record *src)
{
    if (!dest || !src || dest == src)
        return;
    double *positions = dest->positions, *values = dest->values;
    *dest = *src;
    dest->positions = positions;
    dest->values = values;
    Resize_Chart_Arrays(dest, src->n);
    if (src->n > 0) {
        const size_t bytes = static_cast<size_t>(src->n) * sizeof(double);
        if (src->positions)
            std::memcpy(dest->positions, src->positions, bytes);
        if (src->values)
            std::memcpy(dest->values, src->values, bytes);
    }
}

void Free_Chart_Record(Chart_Record *record)
{
    if (!record)
        return;
    Mem_Release(&record->positions);
    Mem_Release(&record->values);
}

void Set_Chart_Name(Chart_Record *record, const char *name)
{
    if (record)
        Copy_Text_Bounded(record->name, name ? name : "", sizeof record->name);
}

// ---------------------------------------------------------------------------
// Member chart
// ---------------------------------------------------------------------------

// The "+" or "-" in a circle of 0.25 cm at (x, y).
static void Sign_Marker(double x, double y, double value)
{
    const double d = 0.25 / St().y_scale;
    Plot_Fill_Pattern(0);
    Plot_Filled_Circle(x, y, d);
    Plot_Listing_Printf(" %d %d\n", RBL_ITEM_CLASS, 1);
    Plot_Arc(x, y, d, 0.0, 360.0);
    Plot_Text_Format(x, y, 4, 4, "%s", value < 0 ? "-" : "+");
}

void Plot_Member_Chart(const Chart_Record *r)
{
    if (!r || r->n <= 0 || !r->positions || !r->values)
        return;
    const double ys = St().y_scale;
    const double length = std::hypot(r->x2 - r->x1, r->y2 - r->y1);
    if (length * ys < 0.1)
        return;
    const int n = r->n;
    const double theta = Segment_Angle(r->x1, r->y1, r->x2, r->y2);
    double p1x = r->x1, p1y = r->y1, p2x = r->x2, p2y = r->y2;
    Transform_To_Local(&p1x, &p1y, 1, 0.0, 0.0, theta, 1.0);
    Transform_To_Local(&p2x, &p2y, 1, 0.0, 0.0, theta, 1.0);
    const double s = r->flip ? -1.0 : 1.0;
    const double t = r->text_offset / ys;

    // Base points, ordinate ends and text points in the member's frame,
    // then the chart polygon V_0..V_n-1, P2', P1'; all turned back.
    std::vector<double> bx(n), by(n), vx(n), vy(n), tx(n), ty(n);
    for (int i = 0; i < n; ++i) {
        const double v = r->values[i];
        bx[i] = p1x + std::min(r->positions[i], length);
        by[i] = p1y;
        vx[i] = bx[i];
        vy[i] = by[i] + s * r->scale * v;
        tx[i] = vx[i];
        ty[i] = vy[i] + s * (v <= 0 ? -t : t);
    }
    std::vector<double> px(vx), py(vy);
    px.push_back(p2x);
    py.push_back(p2y);
    px.push_back(p1x);
    py.push_back(p1y);
    Transform_To_World(bx.data(), by.data(), n, 0.0, 0.0, theta, 1.0);
    Transform_To_World(vx.data(), vy.data(), n, 0.0, 0.0, theta, 1.0);
    Transform_To_World(tx.data(), ty.data(), n, 0.0, 0.0, theta, 1.0);
    Transform_To_World(px.data(), py.data(), n + 2, 0.0, 0.0, theta, 1.0);

    Plot_Dash_Style(0);
    Plot_Listing_Printf(" %d %d\n", RBL_ITEM_CLASS, 1);
    if (r->fill_pattern >= 0)
        Plot_Fill_Pattern(r->fill_pattern);
    Plot_Polygon_If_Fill(n + 2, px.data(), py.data());
    Plot_Polyline(n + 2, px.data(), py.data());

    // A value text at both ends and wherever the slope changes its sign; a
    // marker only at such a change.
    double d_prev = 0.0;
    for (int i = 0; i < n; ++i) {
        const double v = r->values[i];
        const double d = i + 1 < n ? r->values[i + 1] - v : d_prev;
        const bool turn = (d_prev < 0) != (d < 0);
        Plot_Line(bx[i], by[i], vx[i], vy[i]);
        if (i == 0 || i + 1 == n || turn)
            Plot_Text_Format(tx[i], ty[i], 4, 4, "%.*f", r->decimals, v);
        if (turn)
            Sign_Marker((bx[i] + vx[i]) / 2, (by[i] + vy[i]) / 2, v);
        d_prev = d;
    }

    Plot_Dash_Style(0);
    Plot_Listing_Printf(" %d %d\n", RBL_ITEM_CLASS, 3);
    Plot_Line(r->x1, r->y1, r->x2, r->y2);
    if (r->fibre) {
        // The member's right is its local -y side.
        const double off = 0.1 / ys;
        const double dx = off * std::sin(theta), dy = -off * std::cos(theta);
        Plot_Listing_Printf(" %d %d\n", RBL_ITEM_CLASS, 1);
        Plot_Dash_Style(1);
        Plot_Line(r->x1 + dx, r->y1 + dy, r->x2 + dx, r->y2 + dy);
    }
}

void Plot_Bold_Text(double x, double y, const char *text)
{
    const Plot_State &s = St();
    const double dx = 0.01 / s.x_scale, dy = 0.01 / s.y_scale;
    Plot_File_Printf("-opengroup\n");
    Plot_Text(x, y, text);
    Plot_Text(x + dx, y, text);
    Plot_Text(x, y + dy, text);
    Plot_Text(x + dx, y + dy, text);
    Plot_File_Printf("-closegroup\n");
}

// ---------------------------------------------------------------------------
// Axis chart
// ---------------------------------------------------------------------------

Axis_Chart_Record *Init_Axis_Chart(Axis_Chart_Record *r)
{
    if (!r)
        return r;
    r->width = r->height = 5.0;
    r->top = r->right = r->bottom = r->left = 0.5;
    r->xmin = 0.0;
    r->xmax = 100.0;
    r->ymin = 0.0;
    r->ymax = 100.0;
    r->x_side = 1;
    r->y_side = 0;
    r->x_step = r->y_step = -1.0;
    r->grid = 0;
    std::memset(r->x_caption, 0, sizeof r->x_caption);
    std::memset(r->y_caption, 0, sizeof r->y_caption);
    return r;
}

void Set_Axis_Captions(Axis_Chart_Record *r, const char *x_caption, const char *y_caption)
{
    if (!r)
        return;
    if (x_caption)
        Copy_Text_Bounded(r->x_caption, x_caption, sizeof r->x_caption);
    if (y_caption)
        Copy_Text_Bounded(r->y_caption, y_caption, sizeof r->y_caption);
}

// A caption array as a text: it ends at its terminator or its last byte.
static std::string Caption(const char (&text)[AXIS_CAPTION_SIZE])
{
    return std::string(text, strnlen(text, sizeof text));
}

// Decimals of the tick numbers for a step.
static int Tick_Decimals(double step)
{
    if (Round_To_Decimals(step - 0.1, 2) < 0)
        return 2;
    if (Round_To_Decimals(step - 1.0, 1) < 0)
        return 1;
    return 0;
}

enum { AXIS_TICKS_PER_SIDE = 1000 };

// The tick values of one axis: -step, -2 step, ... while above lo, then
// step, 2 step, ... while below hi.
static std::vector<double> Tick_Values(double step, double lo, double hi)
{
    std::vector<double> ticks;
    for (int k = 1; k <= AXIS_TICKS_PER_SIDE && -k * step > lo; ++k)
        ticks.push_back(-k * step);
    for (int k = 1; k <= AXIS_TICKS_PER_SIDE && k * step < hi; ++k)
        ticks.push_back(k * step);
    return ticks;
}

// The dotted grid line of a tick.
static void Grid_Line(double x1, double y1, double x2, double y2)
{
    Plot_Listing_Printf(" %d %d\n", RBL_ITEM_CLASS, 1);
    Plot_Dash_Style(2);
    Plot_Line(x1, y1, x2, y2);
}

// Where the x tick numbers stand: their offset below the axis and their
// vertical edge, by the side of the origin and the y direction.
struct X_Tick_Row {
    double negative_offset;  // times ty
    int negative_edge;
    double positive_offset;
    int positive_edge;
};
static const X_Tick_Row X_Tick_Upward = {-2.0, 2, -2.0, 0};   // y_side 0
static const X_Tick_Row X_Tick_Downward = {1.5, 0, -1.5, 2};  // other y_side

int Plot_Axis_Chart(FILE *stream, const Axis_Chart_Record *r)
{
    Chart_Flag = 1;
    if (!r || !(Round_To_Decimals(r->xmax - r->xmin, 3) > 0) || !(Round_To_Decimals(r->ymax - r->ymin, 3) > 0)) {
        Chart_Flag = 0;
        return 1;
    }
    const double sx = (r->width - (r->left + r->right)) / (r->xmax - r->xmin);
    const double sy = (r->height - (r->top + r->bottom)) / (r->ymax - r->ymin);
    double x0, x1, y0, y1;
    if (r->x_side == 1) {
        x0 = r->xmin - r->left / sx;
        x1 = r->xmax + r->right / sx;
    } else {
        x0 = r->xmax + r->left / sx;
        x1 = r->xmin - r->right / sx;
    }
    if (r->y_side == 0) {
        y0 = r->ymin - r->bottom / sy;
        y1 = r->ymax + r->top / sy;
    } else {
        y0 = r->ymax + r->bottom / sy;
        y1 = r->ymin - r->top / sy;
    }
    Begin_Listing_Graphic(stream, x0, y0, x1, y1, sx, sy, 0.0, nullptr);

    const double tx = 0.1 / sx, ty = 0.1 / sy;
    Plot_Listing_Printf(" %d %lf\n", RBL_ITEM_TEXT_HEIGHT, 0.25);
    Plot_Listing_Printf(" %d %lf\n", RBL_ITEM_CHART_SETTING, 2.0);
    Plot_Dash_Style(0);

    // x axis, arrowhead, caption, ticks.
    Plot_Line(r->xmin, 0.0, r->xmax, 0.0);
    Plot_Triangle_If_Fill(r->xmax + 2 * tx, 0.0, r->xmax, -ty, r->xmax, ty);
    Plot_Text_Format_Rotated(r->xmax + 3 * tx, 0.0, 4, r->x_side == 3 ? 1 : 3, "%s", Caption(r->x_caption).c_str());
    if (r->x_step > 0) {
        const int decimals = Tick_Decimals(r->x_step);
        const X_Tick_Row &place = r->y_side == 0 ? X_Tick_Upward : X_Tick_Downward;
        Plot_Listing_Printf(" %d %lf\n", RBL_ITEM_TEXT_HEIGHT, 0.2);
        for (double v : Tick_Values(r->x_step, r->xmin, r->xmax)) {
            const bool negative = v < 0;
            const double h = (negative ? place.negative_offset : place.positive_offset) * ty;
            const int edge = negative ? place.negative_edge : place.positive_edge;
            Plot_Text_Format_Rotated(v, h, edge, 4, "%.*f", decimals, v);
            Plot_Listing_Printf(" %d %d\n", RBL_ITEM_CLASS, 2);
            Plot_Dash_Style(0);
            Plot_Line(v, -ty, v, ty);
            if (r->grid)
                Grid_Line(v, r->ymin, v, r->ymax);
        }
    }

    // y axis, arrowhead, caption, ticks.
    Plot_Listing_Printf(" %d %d\n", RBL_ITEM_CLASS, 2);
    Plot_Listing_Printf(" %d %lf\n", RBL_ITEM_TEXT_HEIGHT, 0.25);
    Plot_Dash_Style(0);
    Plot_Line(0.0, r->ymin, 0.0, r->ymax);
    Plot_Triangle_If_Fill(0.0, r->ymax + 2 * ty, -tx, r->ymax, tx, r->ymax);
    Plot_Text_Format_Rotated(0.0, r->ymax + 2.5 * ty, r->y_side == 2 ? 0 : 2, 4, "%s", Caption(r->y_caption).c_str());
    if (r->y_step > 0) {
        const int decimals = Tick_Decimals(r->y_step);
        Plot_Listing_Printf(" %d %lf\n", RBL_ITEM_TEXT_HEIGHT, 0.2);
        for (double v : Tick_Values(r->y_step, r->ymin, r->ymax)) {
            if (r->x_side == 1)
                Plot_Text_Format_Rotated(-1.5 * tx, v, 4, 1, "%.*f", decimals, v);
            else
                Plot_Text_Format_Rotated(1.5 * tx, v, 4, 3, "%.*f", decimals, v);
            Plot_Listing_Printf(" %d %d\n", RBL_ITEM_CLASS, 2);
            Plot_Dash_Style(0);
            Plot_Line(-tx, v, tx, v);
            if (r->grid)
                Grid_Line(r->xmin, v, r->xmax, v);
        }
    }
    return 0;
}

void End_Listing_Graphic()
{
    if (Chart_Flag)
        Plot_Listing_Printf(" %d\n", RBL_ITEMS_END);
}

// ---------------------------------------------------------------------------
// Curve graphic
// ---------------------------------------------------------------------------

// The range lo..hi of the values with 0 included; an empty range becomes
// lo..lo + 1, so that the scale stays finite.
static void Range_With_Zero(int n, const double *v, double *lo, double *hi)
{
    *lo = std::min(0.0, v[Index_Of_Extreme(n, v, 0)]);
    *hi = std::max(0.0, v[Index_Of_Extreme(n, v, 1)]);
    if (!(*hi - *lo > 0))
        *hi = *lo + 1.0;
}

void Plot_Curve_Graphic(FILE *stream, int n, const double *xs, const double *ys, int x_side, int y_side, double width,
                        double height)
{
    if (!Chart_Flag || n < 1 || !xs || !ys)
        return;
    double xlo, xhi, ylo, yhi;
    Range_With_Zero(n, xs, &xlo, &xhi);
    Range_With_Zero(n, ys, &ylo, &yhi);

    Plot_State &s = St();
    s.listing = stream;
    s.x_scale = width / (xhi - xlo);
    s.y_scale = height / (yhi - ylo);
    s.min_scale = std::min(s.x_scale, s.y_scale);
    s.max_scale = std::max(s.x_scale, s.y_scale);
    s.symbol_size = 0.3 / s.max_scale;
    s.text_angle = 0.0;
    s.rotation = 0.0;
    s.text_sign = 1.0;
    s.dimension_started = 0;

    double wx0 = xlo * s.x_scale - 1, wx1 = xhi * s.x_scale + 1;
    double wy0 = ylo * s.y_scale - 1, wy1 = yhi * s.y_scale + 1;
    if (x_side != 1)
        std::swap(wx0, wx1);
    if (y_side != 0)
        std::swap(wy0, wy1);
    Plot_Listing_Printf("%s\n 0 0 0\n 0 0 0\n", RBL_SHOWGRAFIC);
    Plot_Listing_Printf("%d\n", RBL_GRAPHIC_WINDOW_ONLY);
    Plot_Listing_Printf("%lf %lf %lf %lf\n", wx0, wx1, wy0, wy1);

    Plot_Line(xlo, 0.0, xhi, 0.0);
    Plot_Line(0.0, ylo, 0.0, yhi);
    for (int i = 0; i + 1 < n; ++i)
        Plot_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
    Plot_Listing_Printf(" %d\n", RBL_ITEMS_END);
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("listing", Reset_Chart_State_For_Tests);
