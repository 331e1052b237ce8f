// Value diagrams; see listing/plot_diagrams.h.

#include "listing/plot_diagrams.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "common/print_format.h"
#include "listing/plot_internal.h"
#include "listing/plot_shapes.h"
#include "listing/plot_text.h"

static Plot_State &St() { return Get_Plot_State(); }

enum { DIAGRAM_MAX_STATIONS = 100 };

void Value_Diagram_Tick_Step(double r, double *step, int *decimals)
{
    double half = r / 2;
    int k = 0;
    double t;
    if (r < 2) {
        double before;
        do {
            before = half;
            half *= 10;
            ++k;
        } while (before < 0.1 && k < 999);
        // Dividing by the exact power of ten keeps the step at the decimal
        // it stands for (0.05, not 0.0500...03), so the last tick is not lost.
        t = std::trunc(half + 0.0001) / std::pow(10.0, k);
    } else if (r <= 20) {
        t = std::trunc(half + 0.0001);
    } else {
        double before;
        do {
            before = half;
            half /= 10;
            --k;
        } while (before > 100 && k > -9999);
        t = std::trunc(half + 0.0001) * std::pow(10.0, -k);
    }
    if (step)
        *step = t;
    if (decimals)
        *decimals = k > 0 ? k : 0;
}

// What differs between the two variants.
struct Diagram_Variant {
    bool even;
};

// The box after the title's room, the station heights and a copy of the
// values: the caller's array is never written.
struct Diagram_Input {
    double x0, y0, x1, y1;
    int n;
    std::array<double, DIAGRAM_MAX_STATIONS> y, v;
    const char *caption, *title;
    double h;
};

static bool Has_Text(const char *text) { return text && text[0]; }

// The number of a tick, centred above the value axis.
static void Tick_Number(double x, double y, int decimals, double v)
{
    char text[64];
    Format_Snprintf(text, sizeof text, "%.*f", decimals, v);
    Plot_Text_Centred_Rotated(x, y, text);
}

static int Draw_Value_Diagram(Diagram_Input &in, Diagram_Variant variant)
{
    const int n = in.n;
    const double h = in.h;
    const double xb = in.x0 + h - 0.04;
    const double wa = in.x1 - xb;
    Plot_Push();

    double vmin = *std::min_element(in.v.begin(), in.v.begin() + n);
    double vmax = *std::max_element(in.v.begin(), in.v.begin() + n);
    double r = vmax - vmin;
    bool negative;
    if (std::fabs(vmax - vmin) < 1e-5) {
        // A constant list is drawn as a full-width strip whose ends drop to
        // the zero line.
        in.v[0] = 0.0;
        in.v[n - 1] = 0.0;
        if (vmax <= 0) {
            negative = vmin < 0;
            if (vmin < 0) {
                r = -vmin;
                vmax = 0.0;
            }
        } else {
            vmin = 0.0;
            r = vmax;
            negative = false;
        }
    } else {
        negative = vmax <= 0;
    }
    const bool mixed = vmin < 0 && vmax > 0;
    double sx = wa / r, full = r * sx;
    if (r < 1e-5) {
        sx = 1.0;
        full = r;
    }
    const double zero_x = mixed ? xb - sx * vmin : vmax > 0 ? xb : in.x1;

    Plot_Fill_Pattern(11);
    Plot_Listing_Printf(" %d %lf\n", RBL_ITEM_SYMBOL_WIDTH, 0.015);
    std::array<double, DIAGRAM_MAX_STATIONS + 2> px, py;
    px[0] = zero_x;
    py[0] = in.y[0];
    for (int i = 0; i < n; ++i) {
        px[i + 1] = (in.v[i] - vmin) * sx + xb;
        py[i + 1] = in.y[i];
    }
    px[n + 1] = zero_x;
    py[n + 1] = in.y[n - 1];
    if (r > 1e-5) {
        Plot_Polygon_If_Fill(n + 2, px.data(), py.data());
        Plot_Polyline(n + 2, px.data(), py.data());
    }
    const double left = *std::min_element(px.begin(), px.begin() + n + 2);
    const double right = *std::max_element(px.begin(), px.begin() + n + 2);
    const double bottom = *std::min_element(py.begin(), py.begin() + n + 2);
    const double top_polygon = *std::max_element(py.begin(), py.begin() + n + 2);
    const double top = variant.even ? in.y1 : top_polygon;

    Plot_Listing_Printf(" %d %lf\n", RBL_ITEM_SYMBOL_WIDTH, 0.04);
    const double axis_x = vmin >= 0 ? left : negative ? right : xb - sx * vmin;
    if (variant.even) {
        Plot_Line(axis_x, in.y0, axis_x, in.y1);
        Plot_Line(xb, in.y1, xb + full, in.y1);
    } else {
        Plot_Line(axis_x, bottom, axis_x, top);
        Plot_Line(left, top, left + full, top);
    }

    Plot_Listing_Printf(" %d %lf\n", RBL_ITEM_SYMBOL_WIDTH, 0.01);
    double step = 0.0;
    int decimals = 0;
    if (r > 2e-7) {
        Value_Diagram_Tick_Step(r, &step, &decimals);
        St().text_angle = 0.0;
        Plot_Listing_Printf(" %d %d\n", RBL_ITEM_TEXT_PRESETTING, 6);
        Plot_Listing_Printf(" %d %lf\n", RBL_ITEM_TEXT_HEIGHT, 0.8 * h);
    }
    if (r > 1e-5 && step > 0) {
        const double number_y = top + 0.4 * h + 0.08;
        const double slack = 1e-9 * r;
        auto tick = [&](double x, double v) {
            Plot_Line(x, top - 0.06, x, top + 0.06);
            Tick_Number(x, number_y, decimals, v);
        };
        if (vmin >= 0) {
            for (int k = 1; k * step <= vmax + slack; ++k)
                if (k * step > vmin)
                    tick(left + sx * (k * step - vmin), k * step);
        } else if (negative) {
            for (int k = 1; -k * step >= vmin - slack; ++k)
                tick(right - sx * (vmax + k * step), -k * step);
        } else {
            Plot_Text_Centred_Rotated(zero_x, number_y, "0");
            for (int k = 1; -k * step >= vmin - slack; ++k)
                tick(zero_x - sx * k * step, -k * step);
            for (int k = 1; k * step <= vmax + slack; ++k)
                tick(zero_x + sx * k * step, k * step);
        }
    }

    Plot_Listing_Printf(" %d %d\n", RBL_ITEM_TEXT_SETTING, 7);
    Plot_Fill_Pattern(0);
    Plot_Listing_Printf(" %d %d %d\n", RBL_ITEM_CHART_PAIR, 1, 0);
    const double caption_x = vmin >= 0  ? xb - 0.04 - 0.8 * h
                             : negative ? (variant.even ? in.x1 : right) + 0.04 + 0.8 * h
                                        : xb - 0.04 - sx * vmin - 0.8 * h;
    const char *caption = in.caption ? in.caption : "";
    if (variant.even) {
        Plot_Text_Vertical(caption_x, (in.y0 + in.y1) / 2, caption);
    } else {
        Plot_Listing_Printf(" %d %lf\n", RBL_ITEM_TEXT_HEIGHT, h);
        St().text_angle = St().text_sign * M_PI / 2;
        Plot_Text_Centred_Rotated(caption_x, (bottom + top) / 2, caption);
    }
    if (Has_Text(in.title)) {
        St().text_angle = 0.0;
        if (variant.even)
            Plot_Text_Centre((xb + in.x1) / 2, in.y0 - 0.95 * h, in.title);
        else
            Plot_Text_Centred_Rotated((left + right) / 2, bottom - 0.95 * h, in.title);
    }
    Plot_Pop();
    return 1;
}

// The box with the title's room and the common refusals (box too narrow
// or too low, station count); false when refused.
static bool Diagram_Box(Diagram_Input &in, double x0, double y0, double x1, double y1, const double *values, int n,
                        const char *caption, const char *title, double h)
{
    if (!values || n < 2 || n > DIAGRAM_MAX_STATIONS)
        return false;
    in.x0 = x0;
    in.y0 = Has_Text(title) ? y0 + 1.3 * h : y0;
    in.x1 = x1;
    in.y1 = y1;
    in.n = n;
    in.caption = caption;
    in.title = title;
    in.h = h;
    if (x1 - (x0 + h - 0.04) < 0.1 || in.y1 - in.y0 < 0.1)
        return false;
    std::copy(values, values + n, in.v.begin());
    return true;
}

int Plot_Value_Diagram(double x0, double y0, double x1, double y1, const double *positions, const double *values, int n,
                       const char *caption, const char *title, double h)
{
    Diagram_Input in;
    if (!positions || !Diagram_Box(in, x0, y0, x1, y1, values, n, caption, title, h))
        return 0;
    const double pmin = *std::min_element(positions, positions + n);
    const double pmax = *std::max_element(positions, positions + n);
    if (pmax - pmin < 0.1)
        return 0;
    const double sy = (in.y1 - in.y0) / (pmax - pmin);
    for (int i = 0; i < n; ++i)
        in.y[i] = in.y0 + (positions[i] - pmin) * sy;
    return Draw_Value_Diagram(in, {false});
}

int Plot_Value_Diagram_Even(double x0, double y0, double x1, double y1, double s0, double s1, const double *values,
                            int n, const char *caption, const char *title, double h)
{
    Diagram_Input in;
    if (s1 - s0 < 0.1 || !Diagram_Box(in, x0, y0, x1, y1, values, n, caption, title, h))
        return 0;
    for (int i = 0; i < n; ++i)
        in.y[i] = in.y0 + i * (in.y1 - in.y0) / (n - 1);
    return Draw_Value_Diagram(in, {true});
}
