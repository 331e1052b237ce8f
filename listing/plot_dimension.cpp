// Dimension lines and length texts; see listing/plot_dimension.h.

#include "listing/plot_dimension.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "common/geometry.h"
#include "common/plane.h"
#include "common/print_format.h"
#include "common/rounding.h"
#include "listing/plot_file.h"
#include "listing/plot_internal.h"
#include "listing/plot_shapes.h"
#include "listing/plot_text.h"

static const double Pi = M_PI;

static Plot_State &St() { return Get_Plot_State(); }

static double Dimension_Result(double result) { return Plot_Write_Result(0) < 0 ? -1.0 : result; }

// An end mark at (x, y): a dot of radius 0.075 cm, or a tick along the
// half vector (tx, ty).
static void End_Mark(double x, double y, bool dots, double tx, double ty)
{
    if (dots) {
        Plot_Filled_Circle(x, y, 0.15 / St().x_scale);
        Plot_Arc(x, y, 0.15 / St().x_scale, 0, 360);
    } else {
        Plot_Line(x - tx, y - ty, x + tx, y + ty);
    }
}

double Plot_Dimension_Line(double x1, double y1, double x2, double y2, double h, const char *text, const char *raised,
                           double text_width, int position)
{
    Plot_State &s = St();
    Plot_Push();
    Plot_Turn(&x1, &y1);
    Plot_Turn(&x2, &y2);
    s.rotation = 0.0;
    double result = 0.0;
    const double length = Round_To_Decimals(Distance(x1, y1, x2, y2), 2);
    if (!(length < 0.01)) {
        const double sx = s.x_scale, sy = s.y_scale;
        const int style = s.dimension_style;
        Plot_Listing_Printf(" %d %d\n", RBL_ITEM_CLASS, 1);
        if (s.plot)
            Set_Plot_Pen(1);
        Plot_Dash_Style(0);
        if (s.plot)
            Set_Plot_Linetype(0);
        const double a = Segment_Angle(x1, y1, x2, y2);
        const double c = std::cos(a), sn = std::sin(a);
        Plot_Line(x1 - c * h / sx, y1 - sn * h / sy, x2 + c * h / sx, y2 + sn * h / sy);
        const bool at_start = !(style & DIMENSION_NO_START), at_end = !(style & DIMENSION_NO_END);
        if (at_start)
            Plot_Line(x1 - 4 * sn * h / sx, y1 + 4 * c * h / sy, x1 + 2 * sn * h / sx, y1 - 2 * c * h / sy);
        if (at_end)
            Plot_Line(x2 - 4 * sn * h / sx, y2 + 4 * c * h / sy, x2 + 2 * sn * h / sx, y2 - 2 * c * h / sy);
        const bool dots = (style & DIMENSION_DOTS) != 0;
        const double d = 1.5 * 0.4 * std::sqrt(2.0) * h;
        const double tx = std::cos(a + Pi / 4) * d / sx;
        const double ty = std::sin(a + Pi / 4) * d / sy * (s.y_down == 1 ? -1.0 : 1.0);
        if (dots)
            Plot_Fill_Pattern(0);
        if (at_start)
            End_Mark(x1, y1, dots, tx, ty);
        if (at_end)
            End_Mark(x2, y2, dots, tx, ty);

        s.text_angle = Reduce_Text_Angle((a + (s.y_down == 1 ? Pi : 0.0)) * s.text_sign);
        if (s.plot)
            Set_Plot_Font(2);
        const double t = 2.1 * h;
        Plot_Listing_Printf(" %d %lf\n", RBL_ITEM_TEXT_HEIGHT, t);
        Plot_Listing_Printf(" %d %d\n", RBL_ITEM_TEXT_PRESETTING, 6);

        const std::string clean = Plot_Clean_Text(text);
        const double n = static_cast<double>(clean.size());
        const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
        double cx, cy;
        if (!(text_width > length && position == 0)) {
            s.dimension_started = 0;
            const double o = 2 * h * 0.8 / sy;
            if (position == -1) {
                cx = x1 - sn * o - c * n * h / sx;
                cy = y1 + c * o - sn * n * h / sy;
            } else if (position == 1) {
                cx = x2 - sn * o + c * n * h / sx;
                cy = y2 + c * o + sn * n * h / sy;
            } else {
                cx = mx - sn * o;
                cy = my + c * o;
            }
        } else {
            double k;
            if (s.dimension_switch && s.dimension_started) {
                s.dimension_started = 0;
                k = 4.0;
                result = 3.2;
            } else {
                s.dimension_started = 1;
                k = 2.8;
                result = 2.0;
            }
            const double o = 2 * h * k / sy;
            cx = mx - sn * o;
            cy = my + c * o;
        }
        Plot_Text_Centred_Rotated(cx, cy, clean.c_str());
        if (raised && *raised) {
            Plot_Listing_Printf(" %d %lf\n", RBL_ITEM_TEXT_HEIGHT, 0.75 * t);
            const double u = s.text_sign * 0.4 * n * t / sx, v = 0.25 * t / sy;
            Plot_Text_Rotated(cx + c * u - sn * v, cy + sn * u + c * v, raised);
        }
    }
    Plot_Pop();
    return Dimension_Result(result);
}

bool Format_Dimension_Length(double metres, int style, std::string *text, std::string *raised)
{
    text->clear();
    raised->clear();
    const double length = Round_To_Decimals(metres, 3);
    if (length < 0.01)
        return false;
    const double cm = 100.0 * length;
    long n = static_cast<long>(cm + 0.0001);
    const double f = Round_To_Decimals(cm - static_cast<double>(n), 2);
    const bool half = f >= 0.25 && f < 0.74999;
    char buffer[64];
    if (length >= 1.0 || (style & DIMENSION_ONE_UNIT)) {
        if (Round_To_Decimals(cm - 0.75 - static_cast<double>(n), 2) >= 0)
            n += 1;
        Format_Snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(n) * 0.01);
    } else if (half) {
        Format_Snprintf(buffer, sizeof buffer, "%ld", n);
    } else {
        Format_Snprintf(buffer, sizeof buffer, "%.0f", cm);
    }
    *text = buffer;
    if (half)
        *raised = "5";
    return true;
}

double Plot_Dimension(double x1, double y1, double x2, double y2, double h)
{
    std::string text, raised;
    if (!Format_Dimension_Length(Distance(x1, y1, x2, y2), St().dimension_style, &text, &raised))
        return 0.0;
    const double width = h * 1.68 * static_cast<double>(text.size()) / St().x_scale;
    return Plot_Dimension_Line(x1, y1, x2, y2, h, text.c_str(), raised.c_str(), width, 0);
}

// The position rules of the unit front ends: -2 and 2 move a text that does
// not fit (w > value) before the start or after the end, else centre it
// without staggering; -1 and 1 stay; anything else is centred.
static void Resolve_Position(int *position, double *width, double w, double value, double scaled)
{
    if (*position == -2 || *position == 2) {
        const int side = *position < 0 ? -1 : 1;
        *position = w > value ? side : 0;
        *width = 0.0;
    } else {
        if (*position != -1 && *position != 1)
            *position = 0;
        *width = scaled;
    }
}

double Plot_Dimension_Units(int position, double x1, double y1, double x2, double y2, double h, double unit)
{
    const double u = std::fabs(unit);
    const double v = Round_To_Decimals(Distance(x1, y1, x2, y2) / u, 1);
    const long n = static_cast<long>(v + 0.0001);
    const double f = v - static_cast<double>(n);
    char raised[64] = "";
    double value = static_cast<double>(n);
    if (unit < 0)
        Format_Snprintf(raised, sizeof raised, "%.0lf", 10 * f);
    else if (f >= 0.74999)
        value = Round_To_Decimals(v, 0);
    else if (f >= 0.25)
        Format_Snprintf(raised, sizeof raised, "5");
    char text[64];
    if (value < 100 || (St().dimension_style & DIMENSION_ONE_UNIT))
        Format_Snprintf(text, sizeof text, "%.0f", value);
    else
        Format_Snprintf(text, sizeof text, "%.2f", value * 0.01);
    const double w = 2 * h * static_cast<double>(std::strlen(text)) / (u * St().max_scale);
    double width;
    Resolve_Position(&position, &width, w, value, w * u);
    return Plot_Dimension_Line(x1, y1, x2, y2, h, text, raised, width, position);
}

double Plot_Dimension_Units_Guarded(double x1, double y1, double x2, double y2, double h, double unit, int position)
{
    if (unit > -1e-5 && unit < 1e-5)
        return 0.0;
    return Plot_Dimension_Units(position, x1, y1, x2, y2, h, unit);
}

double Plot_Dimension_Tenths(double x1, double y1, double x2, double y2, double h, int position)
{
    const double v = Round_To_Decimals(Distance(x1, y1, x2, y2), 1);
    const long n = static_cast<long>(v + 0.0001);
    const double f = v - static_cast<double>(n);
    char raised[64] = " ";
    if (f >= 0.05)
        Format_Snprintf(raised, sizeof raised, "%.0lf", 10 * f);
    char text[64];
    Format_Snprintf(text, sizeof text, "%.0f", static_cast<double>(n));
    const double w = 2 * h * static_cast<double>(std::strlen(text)) / St().max_scale;
    double width;
    Resolve_Position(&position, &width, w, static_cast<double>(n), w);
    return Plot_Dimension_Line(x1, y1, x2, y2, h, text, raised, width, position);
}

double Plot_Dimension_Tenths_Offset(double x1, double y1, double x2, double y2, double offset, double h, int position)
{
    const double a = std::atan2(y2 - y1, x2 - x1);
    const double dx = -std::sin(a) * offset, dy = std::cos(a) * offset;
    return Plot_Dimension_Tenths(x1 + dx, y1 + dy, x2 + dx, y2 + dy, h, position);
}

static std::vector<double> Chain_Xs, Chain_Ys;

void Plot_Dimension_Chain(int n, const double *xs, const double *ys, double ax, double ay, double bx, double by,
                          double h)
{
    if (n < 2 || !xs || !ys)
        return;
    Chain_Xs.assign(xs, xs + n);
    Chain_Ys.assign(ys, ys + n);
    Transform_To_Segment(n, Chain_Xs.data(), Chain_Ys.data(), ax, ay, bx, by);
    std::vector<int> index(static_cast<size_t>(n));
    if (Round_To_Decimals(std::fabs(bx - ax), 5) == 0)
        Sort_Index_By_Value_Dir(n, Chain_Ys.data(), index.data(), ay < by);
    else
        Sort_Index_By_Value_Dir(n, Chain_Xs.data(), index.data(), ax < bx);
    for (int i = 0; i + 1 < n; ++i) {
        const int p = index[static_cast<size_t>(i)], q = index[static_cast<size_t>(i) + 1];
        Plot_Dimension(Chain_Xs[p], Chain_Ys[p], Chain_Xs[q], Chain_Ys[q], h);
    }
}
