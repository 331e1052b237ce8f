// Arrows, markers and structural symbols; see listing/plot_symbols.h.

#include "listing/plot_symbols.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/plane.h"
#include "common/print_format.h"
#include "common/rounding.h"
#include "listing/plot_internal.h"
#include "listing/plot_shapes.h"
#include "listing/plot_text.h"

static const double Pi = M_PI;
// Degrees clockwise to the counter-clockwise radians of Transform_To_World.
static const double Clockwise_Degrees = -0.017453292519943295;

const char *const Bar_Steel_Grade_Texts[3] = {"BSt 220/340", "BSt 420S", "BSt 500S"};
const int Bar_Diameter_Table[12] = {6, 8, 12, 14, 16, 18, 20, 22, 25, 28, 0, 0};

static Plot_State &St() { return Get_Plot_State(); }

// The mirror signs: +1 while x grows to the right and y is not mirrored.
static double Sign_X() { return St().x_orientation == 1 ? 1.0 : -1.0; }
static double Sign_Y() { return St().mirror == 0 ? 1.0 : -1.0; }

// True when |v| rounds to 0 at four decimals.
static bool Round_Abs_4(double v) { return Round_To_Decimals(std::fabs(v), 4) == 0; }

static void Listing_Real(int opcode, double value) { Plot_Listing_Printf(" %d %lf\n", opcode, value); }

static void Listing_Int(int opcode, int value) { Plot_Listing_Printf(" %d %d\n", opcode, value); }

int Plot_Support_Symbol(double x, double y, double angle, int fill, int hinge, int roller, double size)
{
    const Plot_State &s = St();
    Plot_Push();
    const double gx = Sign_X(), gy = Sign_Y();
    const double bx = 0.08 * gx * size / s.x_scale, by = -0.15 * gy * size / s.y_scale;
    const double ry = by - 0.04 * size / s.y_scale;
    double xs[5] = {0.0, bx, -bx, bx, -bx};
    double ys[5] = {0.0, by, by, ry, ry};
    Transform_To_World(xs, ys, 5, x, y, angle * Clockwise_Degrees, 1.0);
    Plot_Fill_Pattern(fill);
    Plot_Triangle_If_Fill(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2]);
    Listing_Real(RBL_ITEM_SYMBOL_WIDTH, 0.015 * size);
    Plot_Polyline(3, xs, ys);
    if (roller)
        Plot_Line(xs[3], ys[3], xs[4], ys[4]);
    if (hinge) {
        const double d = 2 * 0.065 * size / s.x_scale;
        Plot_Fill_Pattern(0);
        Plot_Arc(x, y, d, 0, 360);
        Plot_Filled_Circle(x, y, d);
    }
    Plot_Pop();
    return Plot_Stream_Status();
}

int Plot_Clamp_Symbol(double x, double y, double angle, double size)
{
    const Plot_State &s = St();
    Plot_Push();
    const double px = 0.15 * size / s.x_scale, py = 0.1 * size / s.y_scale;
    double xs[5] = {0.0, px, px, -px, -px};
    double ys[5] = {0.0, 0.0, py, py, 0.0};
    Transform_To_World(xs, ys, 5, x, y, angle * Clockwise_Degrees, 1.0);
    Listing_Real(RBL_ITEM_SYMBOL_WIDTH, 0.015 * size);
    Plot_Line(xs[1], ys[1], xs[4], ys[4]);
    Listing_Int(RBL_ITEM_CLASS, 1);
    const double dx = (xs[1] - xs[4]) / 6, dy = (ys[1] - ys[4]) / 6;
    double ax = xs[4], ay = ys[4], bx = xs[3], by = ys[3];
    for (int i = 0; i < 6; ++i) {
        ax += dx;
        ay += dy;
        Plot_Line(ax, ay, bx, by);
        bx += dx;
        by += dy;
    }
    Plot_Pop();
    return Plot_Stream_Status();
}

// Class 4, solid line, the arrow-head pattern and the text height: the
// settings of the axis cross and the direction arrow.
static void Arrow_Symbol_Settings(double text_height)
{
    Listing_Int(RBL_ITEM_CLASS, 4);
    Plot_Dash_Style(0);
    Plot_Fill_Pattern(55);
    Listing_Real(RBL_ITEM_TEXT_HEIGHT, text_height);
    Listing_Int(RBL_ITEM_TEXT_PRESETTING, 6);
}

int Plot_Axis_Cross(double x, double y, const char *text1, const char *text2, double size, double angle)
{
    Plot_Push();
    Arrow_Symbol_Settings(std::max(0.25 * size, 0.1875));
    const double k = size / St().max_scale;
    // Per axis: shaft end, head tip and corners, label point, origin.
    double xs[12] = {0.9 * k, k, 0.8 * k, 0.8 * k, k, 0.0, 0.0, 0.0, -0.1 * k, 0.1 * k, -0.3 * k, 0.0};
    double ys[12] = {0.0, 0.0, 0.1 * k, -0.1 * k, -0.3 * k, 0.0, 0.9 * k, k, 0.8 * k, 0.8 * k, k, 0.0};
    Transform_To_World(xs, ys, 12, x, y, angle, 1.0);
    for (int axis = 0; axis < 2; ++axis) {
        const int o = 6 * axis;
        Plot_Line(xs[5], ys[5], xs[o], ys[o]);
        Plot_Triangle_If_Fill(xs[o + 1], ys[o + 1], xs[o + 2], ys[o + 2], xs[o + 3], ys[o + 3]);
        Plot_Text_Centre(xs[o + 4], ys[o + 4], axis ? text2 : text1);
    }
    Plot_Pop();
    return Plot_Stream_Status();
}

int Plot_Direction_Arrow(double x, double y, double size, double angle, const char *text)
{
    const Plot_State &s = St();
    Plot_Push();
    Arrow_Symbol_Settings(0.25 * size);
    double length = size / s.max_scale;
    if (angle == 0.0 || angle == Pi)
        length = size / s.x_scale;
    else if (Round_Abs_4(angle - Pi / 2) || Round_Abs_4(angle - 3 * Pi / 2))
        length = size / s.y_scale;
    const double a = 0.2 * size / s.x_scale, b = 0.2 * size / s.y_scale;
    double xs[6] = {0.0, length - a / 2, length, length - a, length - a, length + a};
    double ys[6] = {0.0, 0.0, 0.0, b / 2, -b / 2, 0.0};
    Transform_To_World(xs, ys, 6, x, y, angle, 1.0);
    Plot_Line(xs[0], ys[0], xs[1], ys[1]);
    Plot_Triangle_If_Fill(xs[2], ys[2], xs[3], ys[3], xs[4], ys[4]);
    Plot_Text_Centred_Rotated(xs[5], ys[5], text);
    double fx[2] = {-a / 2, a / 2}, fy[2] = {0.0, 0.0};
    Transform_To_World(fx, fy, 2, x, y, angle + Pi / 2, 1.0);
    Plot_Line(fx[0], fy[0], fx[1], fy[1]);
    Plot_Pop();
    return Plot_Stream_Status();
}

// The level triangle: tip at the point, base 0.22 size above (on paper).
static void Level_Triangle_Points(double x, double y, double size, double *xs, double *ys)
{
    const Plot_State &s = St();
    const double X = Sign_X() * size, Y = Sign_Y() * size;
    xs[0] = x;
    ys[0] = y;
    xs[1] = x + 0.16 * X / s.x_scale;
    ys[1] = y + 0.22 * Y / s.y_scale;
    xs[2] = x - 0.16 * X / s.x_scale;
    ys[2] = ys[1];
}

// The main text of a level mark, left above the tip.
static void Level_Text(double x, double y, double size, const char *text)
{
    const Plot_State &s = St();
    const double X = Sign_X() * size, Y = Sign_Y() * size;
    Listing_Real(RBL_ITEM_TEXT_HEIGHT, 0.24 * size);
    Set_Text_Angle(0.0);
    Plot_Text_Rotated(x - 0.14 * X / s.x_scale, y + 0.33 * Y / s.y_scale, text);
}

int Plot_Level_Mark(double x, double y, double length, const char *text1, const char *text2, int fill, double size)
{
    const Plot_State &s = St();
    const double X = Sign_X() * size, Y = Sign_Y() * size;
    Plot_Push();
    Listing_Real(RBL_ITEM_SYMBOL_WIDTH, 0.035 * size);
    Plot_Fill_Pattern(fill);
    double xs[3], ys[3];
    Level_Triangle_Points(x, y, size, xs, ys);
    Plot_Polyline(3, xs, ys);
    Plot_Triangle_If_Fill(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2]);
    Plot_Line(x - 0.17 * X / s.x_scale, y, x + length * X / s.x_scale, y);
    Level_Text(x, y, size, text1);
    Listing_Real(RBL_ITEM_TEXT_HEIGHT, 0.2 * size);
    Listing_Int(RBL_ITEM_TEXT_PRESETTING, 0);
    Listing_Real(RBL_ITEM_SYMBOL_WIDTH, 0.02 * size);
    Listing_Real(RBL_ITEM_CHART_SETTING, 0.05 * size / s.x_scale);
    Plot_Text_Rotated(x + 0.25 * X / s.x_scale, y + 0.1 * Y / s.y_scale, text2);
    Plot_Pop();
    return Plot_Stream_Status();
}

int Plot_Level_Triangle(double x, double y, const char *text, int filled, double size)
{
    Plot_Push();
    Plot_Fill_Pattern(filled ? 64 : 0);
    double xs[3], ys[3];
    Level_Triangle_Points(x, y, size, xs, ys);
    Plot_Triangle_If_Fill(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2]);
    Plot_Polyline(3, xs, ys);
    Level_Text(x, y, size, text);
    Plot_Pop();
    return Plot_Stream_Status();
}

int Plot_Water_Level_Mark(double x, double y, const char *text, double size)
{
    const Plot_State &s = St();
    const double X = Sign_X() * size, Y = Sign_Y() * size;
    Plot_Push();
    Plot_Level_Triangle(x, y, text, 1, size);
    Plot_Line(x - 0.16 * X / s.x_scale, y - 0.08 * Y / s.y_scale, x + 0.16 * X / s.x_scale, y - 0.08 * Y / s.y_scale);
    Plot_Line(x - 0.1 * X / s.x_scale, y - 0.16 * Y / s.y_scale, x + 0.1 * X / s.x_scale, y - 0.16 * Y / s.y_scale);
    Plot_Pop();
    return Plot_Stream_Status();
}

int Plot_Length_Arrow(double x1, double y1, double x2, double y2, const char *text1, const char *text2)
{
    Plot_State &s = St();
    const std::string t1 = Plot_Clean_Text(text1), t2 = Plot_Clean_Text(text2);
    Plot_Push();
    Listing_Real(RBL_ITEM_SYMBOL_WIDTH, 0.017);
    const double a = Segment_Angle(x1, y1, x2, y2), c = std::cos(a), sn = std::sin(a);
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    const double g = t1.empty() ? static_cast<double>(t2.size()) * 0.0625 / s.max_scale : 0.0;
    Plot_Line(x1, y1, mx - g * c, my - g * sn);
    Plot_Line(mx + g * c, my + g * sn, x2, y2);
    const double d = 0.35 / s.max_scale;
    for (const double side : {Pi / 10, -Pi / 10}) {
        const double vx = d * std::cos(a + side), vy = d * std::sin(a + side);
        Plot_Line(x1 + vx, y1 + vy, x1, y1);
        Plot_Line(x2 - vx, y2 - vy, x2, y2);
    }
    s.text_angle = Reduce_Text_Angle(a * s.text_sign);
    Listing_Real(RBL_ITEM_TEXT_HEIGHT, 0.25);
    const double ox = -sn * 0.2 / s.y_scale, oy = c * 0.2 / s.y_scale;
    Plot_Text_Centred_Rotated(mx + ox, my + oy, t1.c_str());
    if (!t1.empty())
        Plot_Text_Centred_Rotated(mx - ox, my - oy, t2.c_str());
    else
        Plot_Text_Centred_Rotated(mx, my, t2.c_str());
    Plot_Pop();
    return Plot_Stream_Status();
}

int Plot_Section_Line(double x1, double y1, double x2, double y2, double t, const char *text1, const char *text2)
{
    const Plot_State &s = St();
    Plot_Push();
    Listing_Real(RBL_ITEM_SYMBOL_WIDTH, 0.025);
    Plot_Listing_Printf(" %d %d %s %d\n", RBL_ITEM_DASH, 4, "0.2 0.07 0.008 0.07", 0);
    const double a = Segment_Angle(x1, y1, x2, y2), c = std::cos(a), sn = std::sin(a);
    const double ax = x1 + 2 * t * -sn / s.x_scale, ay = y1 + 2 * t * c / s.y_scale;
    const double bx = x2 + 2 * t * -sn / s.x_scale, by = y2 + 2 * t * c / s.y_scale;
    if (text1)
        Plot_Line(ax, ay, x1, y1);
    Plot_Line(x1, y1, x2, y2);
    if (text2)
        Plot_Line(x2, y2, bx, by);
    const double r = (t > 0 ? -0.26 : 0.26) / s.max_scale;
    Plot_Fill_Pattern(64);
    Plot_Dash_Style(0);
    if (text1)
        Plot_Triangle_If_Fill(ax, ay, ax + r * std::cos(a + 2 * Pi / 3), ay + r * std::sin(a + 2 * Pi / 3),
                              ax + r * std::cos(a + Pi / 3), ay + r * std::sin(a + Pi / 3));
    if (text2)
        Plot_Triangle_If_Fill(bx, by, bx - r * std::cos(a - Pi / 3), by - r * std::sin(a - Pi / 3),
                              bx - r * std::cos(a - 2 * Pi / 3), by - r * std::sin(a - 2 * Pi / 3));
    Listing_Real(RBL_ITEM_TEXT_HEIGHT, 0.25);
    Listing_Int(RBL_ITEM_TEXT_PRESETTING, 6);
    for (int end = 0; end < 2; ++end) {
        const char *text = end ? text2 : text1;
        const std::string clean = Plot_Clean_Text(text);
        if (!text || clean.empty())
            continue;
        double k = (static_cast<double>(clean.size()) + 0.5) * 0.25 / 2.7 / s.x_scale;
        if (t < 0)
            k = -k;
        Plot_Text_Centred_Rotated((end ? bx : ax) - k * sn, (end ? by : ay) + k * c, clean.c_str());
    }
    Plot_Pop();
    return Plot_Stream_Status();
}

int Plot_Bar_Label(double x1, double y1, double x2, double y2, double h, int grade, int diameter_index, double spacing,
                   double area, double length_c, double value_v, int number)
{
    if (grade < 0 || grade > 2 || diameter_index < 0 || diameter_index > 11)
        return 0;
    if ((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) < 24.999999999999996)
        return 0;
    Plot_State &s = St();
    const double sx = s.x_scale, sy = s.y_scale;
    Plot_Push();
    Listing_Int(RBL_ITEM_CLASS, 1);
    Plot_Dash_Style(0);
    const double a = Segment_Angle(x1, y1, x2, y2), c = std::cos(a), sn = std::sin(a);
    Plot_Line(x1 - h * c / sx, y1 - h * sn / sy, x2 + h * c / sx, y2 + h * sn / sy);
    const double d = 1.5 * 0.4 * std::sqrt(2.0) * h;
    const double tx = std::cos(a + Pi / 4) * d / sx, ty = std::sin(a + Pi / 4) * d / sy;
    for (int end = 0; end < 2; ++end) {
        const double px = end ? x2 : x1, py = end ? y2 : y1;
        Plot_Line(px - 6 * sn * h / sx, py + 6 * c * h / sy, px + 4.4 * sn * h / sx, py - 4.4 * c * h / sy);
    }
    Plot_Line(x1 - tx, y1 - ty, x1 + tx, y1 + ty);
    Plot_Line(x2 - tx, y2 - ty, x2 + tx, y2 + ty);
    s.text_angle = Reduce_Text_Angle(a * s.text_sign);
    Listing_Real(RBL_ITEM_TEXT_HEIGHT, 2.1 * h);
    Listing_Int(RBL_ITEM_TEXT_PRESETTING, 6);
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2, nx = -sn, ny = c;
    char text[255];
    Format_Snprintf(text, sizeof text, "%5.2f cm²", area);
    Plot_Text_Centred_Rotated(mx + 1.6 * h / sy * nx, my + 1.6 * h / sy * ny, text);
    const double bx = mx + 4.8 * h / sy * nx, by = my + 4.8 * h / sy * ny;
    Plot_Listing_Printf(" %d %.1f %.1f %%FONT%%\\%s\n", RBL_ITEM_PICTURE, bx * sx - 8.48 * h, by * sy + 1.3 * h,
                        "DURCHM.OCM");
    Format_Snprintf(text, sizeof text, "   %d/%4.1f", Bar_Diameter_Table[diameter_index], spacing);
    Plot_Text_Centred_Rotated(bx, by, text);
    Listing_Real(RBL_ITEM_TEXT_HEIGHT, 1.8 * h);
    Format_Snprintf(text, sizeof text, "C=%.0fcm V=%.0f", 100 * length_c, value_v);
    Plot_Text_Centred_Rotated(mx - 1.6 * h / sy * nx, my - 1.6 * h / sy * ny, text);
    if (number > 0)
        Format_Snprintf(text, sizeof text, "%s Nr. %i", Bar_Steel_Grade_Texts[grade], number);
    else
        Format_Snprintf(text, sizeof text, "%s", Bar_Steel_Grade_Texts[grade]);
    Plot_Text_Centred_Rotated(mx - 4.0 * h / sy * nx, my - 4.0 * h / sy * ny, text);
    Plot_Pop();
    return Plot_Stream_Status();
}
