// The pixel drawing helpers (see pixels.h).  Every member maps its world
// points through the one module transform and rounds half away from zero
// before it calls the pixel layer.
#include "dialog/pixels.h"

#include <cassert>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "common/colour.h"
#include "common/memory.h"
#include "common/plane.h"
#include "common/rounding.h"
#include "platform/gui_library.h"

namespace {

struct Drawing_State {
    double x0 = 0, y0 = 0, angle = 0, sx = 1, sy = 1;
    int width = 1;
    int style = 0;
};
Drawing_State S;

// Cursor positions inside the two popups, relative to them; -1 until the
// first use.
struct Popup_Cursor {
    int x = -1, y = -1;
};
Popup_Cursor row_cursor, column_cursor;

const double DEGREE = M_PI / 180.0;

// Half away from zero, clamped into the pixel layer's int range.
int Px_Round(double v)
{
    if (!(v == v))
        return 0;
    if (v > 1e9)
        return 1000000000;
    if (v < -1e9)
        return -1000000000;
    return static_cast<int>(std::lround(v));
}

void To_Pixels(double x, double y, int *X, int *Y)
{
    Px_To_Pixel(&x, &y);
    *X = Px_Round(x);
    *Y = Px_Round(y);
}

// Negative colour numbers are the desktop's colours.
int Screen_Colour(int colour) { return colour < 0 ? GetQVSColor(colour) : colour; }

// The pixel line in the module's width and style.
void Pixel_Line(int X1, int Y1, int X2, int Y2)
{
    if (S.width <= 0)
        return;
    if (S.width == 1) {
        pxLine(X1, Y1, X2, Y2);
        return;
    }
    if (S.width > 3 || S.style == 0) {
        pxTkLn(X1, Y1, X2, Y2, S.width);
        return;
    }
    const bool across_y = Y2 - Y1 < X2 - X1;
    static const int OFFSETS[3] = {1, 0, -1};
    for (int i = 0; i < S.width; ++i) {
        pxSLn(static_cast<unsigned>(S.style));  // every copy starts its dashes at the same point
        const int d = OFFSETS[i];
        if (across_y)
            pxLine(X1, Y1 + d, X2, Y2 + d);
        else
            pxLine(X1 + d, Y1, X2 + d, Y2);
    }
}

// The 72 corners of a circle of radius r pixels around a pixel point, or of
// radius r world units around a world point.
void Circle_Points(double cx, double cy, double r, bool world, int xs[72], int ys[72])
{
    for (int i = 0; i < 72; ++i) {
        const double a = 5.0 * i * DEGREE;
        if (world) {
            To_Pixels(cx + r * std::cos(a), cy + r * std::sin(a), &xs[i], &ys[i]);
        } else {
            xs[i] = Px_Round(cx + r * std::cos(a));
            ys[i] = Px_Round(cy + r * std::sin(a));
        }
    }
}

void Set_Pattern(const int rows[16]) { pxSUFA(rows); }

// Draws the text in the font, the bold bit taken off.
void Text_In_Font(int X, int Y, const char *text, int font)
{
    Pop_RFont(font & ~RFONT_BOLD);
    pxText(X, Y, text, -1);
    Push_RFont();
}

int Text_Width(const char *text, int font)
{
    Pop_RFont(font & ~RFONT_BOLD);
    int right = 0;
    pxQTxX(text, -1, nullptr, &right);
    Push_RFont();
    return right;
}

}  // namespace

// ---- transform and state ------------------------------------------------------

void Px_Set_Transform(double x0, double y0, double angle, double sx, double sy)
{
    S.x0 = x0;
    S.y0 = y0;
    S.angle = angle;
    S.sx = sx;
    S.sy = sy;
}

double Px_Get_Scale_X() { return S.sx; }
double Px_Get_Scale_Y() { return S.sy; }

void Px_To_Pixel(double *x, double *y)
{
    const double c = std::cos(S.angle), s = std::sin(S.angle);
    const double dx = *x - S.x0, dy = *y - S.y0;
    *x = (c * dx + s * dy) * S.sx;
    *y = (c * dy - s * dx) * S.sy;
}

void Px_To_World(double *x, double *y)
{
    const double c = std::cos(S.angle), s = std::sin(S.angle);
    const double X = *x / S.sx, Y = *y / S.sy;
    *x = c * X - s * Y + S.x0;
    *y = c * Y + s * X + S.y0;
}

void Px_To_Pixel_Opt(double *x, double *y)
{
    if (x && y)
        Px_To_Pixel(x, y);
    else if (x)
        *x *= S.sx;
    else if (y)
        *y *= S.sy;
}

double Px_Pixel_Distance(double x1, double y1, double x2, double y2)
{
    Px_To_Pixel(&x1, &y1);
    Px_To_Pixel(&x2, &y2);
    return std::hypot(x2 - x1, y2 - y1);
}

void Px_Set_Line_Width(int width) { S.width = width; }

void Px_Set_Line_Style(int style)
{
    S.style = style;
    pxSLn(static_cast<unsigned>(style));
}

int Px_Get_Line_Style() { return S.style; }

void Px_Reset_State()
{
    S = Drawing_State();
    row_cursor = Popup_Cursor();
    column_cursor = Popup_Cursor();
}

// ---- drawing ----------------------------------------------------------------------

void Px_Line(double x1, double y1, double x2, double y2)
{
    int X1, Y1, X2, Y2;
    To_Pixels(x1, y1, &X1, &Y1);
    To_Pixels(x2, y2, &X2, &Y2);
    Pixel_Line(X1, Y1, X2, Y2);
}

void Px_Point(double x, double y)
{
    int X, Y;
    To_Pixels(x, y, &X, &Y);
    const int r = (S.width + 1) / 2;  // width / 2 rounded half up
    if (r < 2) {
        pxDot(X, Y);
        return;
    }
    int xs[72], ys[72];
    Circle_Points(X, Y, r, false, xs, ys);
    pxFill(72, xs, ys);
}

void Px_Thick_Segment(double x1, double y1, double x2, double y2, double width, const int *pattern)
{
    double c, s;
    if (std::fabs(x2 - x1) < 1e-5) {
        c = 6.123233995736766e-17;  // cos(pi / 2) as the library computes it
        s = 1.0;
    } else {
        const double a = std::atan((y2 - y1) / (x2 - x1));
        c = std::cos(a);
        s = std::sin(a);
    }
    const double d1 = s * width / 2, d2 = c * width / 2;
    const double wx[4] = {x1 - d1, x2 - d1, x2 + d1, x1 + d1};
    const double wy[4] = {y1 + d2, y2 + d2, y2 - d2, y1 - d2};
    int xs[4], ys[4];
    for (int i = 0; i < 4; ++i)
        To_Pixels(wx[i], wy[i], &xs[i], &ys[i]);
    if (pattern)
        Set_Pattern(pattern);
    pxFill(4, xs, ys);
    if (pattern)
        pxSFA();
}

void Px_Rect_Outline(double x1, double y1, double x2, double y2)
{
    Px_Line(x1, y1, x2, y1);
    Px_Line(x2, y1, x2, y2);
    Px_Line(x2, y2, x1, y2);
    Px_Line(x1, y2, x1, y1);
}

void Px_Rect_Outline_Centred(double cx, double cy, double w, double h)
{
    Px_Rect_Outline(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2);
}

void Px_Rect_Fill(double x1, double y1, double x2, double y2)
{
    int X1, Y1, X2, Y2;
    To_Pixels(x1, y1, &X1, &Y1);
    To_Pixels(x2, y2, &X2, &Y2);
    pxRect(X1, Y1, X2, Y2);
}

void Px_Rect_Fill_Centred(double cx, double cy, double w, double h)
{
    Px_Rect_Fill(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2);
}

void Px_Rect_Clear(double x1, double y1, double x2, double y2)
{
    int previous = 0;
    pxQFgc(&previous);
    pxFgc(Screen_Colour(-1));
    Px_Rect_Fill(x1, y1, x2, y2);
    pxFgc(previous);
}

void Px_Circle(double cx, double cy, double r)
{
    for (int i = 0; i < 72; ++i) {
        const double a = 5.0 * i * DEGREE, b = 5.0 * (i + 1) * DEGREE;
        Px_Line(cx + r * std::cos(a), cy + r * std::sin(a), cx + r * std::cos(b), cy + r * std::sin(b));
    }
}

void Px_Disc(double cx, double cy, double r)
{
    int xs[72], ys[72];
    Circle_Points(cx, cy, r, true, xs, ys);
    pxFill(72, xs, ys);
}

void Px_Polygon_Outline(int n, const double xs[], const double ys[])
{
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        Px_Line(xs[i], ys[i], xs[j], ys[j]);
    }
}

void Px_Polygon_Fill(int n, const double xs[], const double ys[])
{
    if (n < 1)
        return;
    std::vector<int> X(n), Y(n);
    for (int i = 0; i < n; ++i)
        To_Pixels(xs[i], ys[i], &X[i], &Y[i]);
    pxFill(n, X.data(), Y.data());
}

void Px_Arrow(double x1, double y1, double x2, double y2, double head_length, double head_width, int filled)
{
    const double L = std::hypot(x2 - x1, y2 - y1);
    Px_Line(x1, y1, x2, y2);
    if (!(L > 0))
        return;
    const double hl = std::min(head_length, L);
    const double hw = std::min(head_width, hl);
    // In the segment's frame the head points lie back by hl and off by
    // hw / 2 on either side.
    const double ux = (x2 - x1) / L, uy = (y2 - y1) / L;
    const double nx = -uy, ny = ux;
    const double ax = x2 - ux * hl - nx * hw / 2, ay = y2 - uy * hl - ny * hw / 2;
    const double bx = x2 - ux * hl + nx * hw / 2, by = y2 - uy * hl + ny * hw / 2;
    if (filled == 1) {
        int xs[3], ys[3];
        To_Pixels(x2, y2, &xs[0], &ys[0]);
        To_Pixels(ax, ay, &xs[1], &ys[1]);
        To_Pixels(bx, by, &xs[2], &ys[2]);
        pxFill(3, xs, ys);
    } else {
        Px_Line(ax, ay, x2, y2);
        Px_Line(bx, by, x2, y2);
    }
}

void Px_Axis_Cross(double x0, double y0, const char *x_label, const char *y_label, double x_length, double y_length,
                   double angle, double scale)
{
    const double u = 1.0 / scale;
    double px[2] = {0.0, x_length * u}, py[2] = {0.0, y_length * u};
    const double c = std::cos(angle), s = std::sin(angle);
    for (int i = 0; i < 2; ++i) {  // turned about (x0, y0), scale 1
        const double X = px[i], Y = py[i];
        px[i] = x0 + X * c - Y * s;
        py[i] = y0 + X * s + Y * c;
    }
    Px_Arrow(px[0], py[0], px[1], py[0], 10 * u, 8 * u, 1);
    Px_Arrow(px[0], py[0], px[0], py[1], 10 * u, 8 * u, 1);
    int X, Y;
    To_Pixels(px[0] + 6 * u, py[1], &X, &Y);
    if (y_label)
        Text_In_Font(X, Y, y_label, RFONT_NORMAL);
    To_Pixels(px[1], py[0] - 6 * u, &X, &Y);
    if (x_label)
        Text_In_Font(X, Y, x_label, RFONT_NORMAL);
}

void Px_Axis_Cross_Ext(double x0, double y0, const char *x_label, const char *y_label, int, int, double x_length,
                       double y_length, double angle, double scale)
{
    Px_Axis_Cross(x0, y0, x_label, y_label, x_length, y_length, angle, scale);
}

void Px_Dimension_Line(int mode, double x1, double y1, double x2, double y2, const char *main_text,
                       const char *raised_text, double extension)
{
    if (!main_text)
        main_text = "";
    if (!raised_text)
        raised_text = "";
    pxExpF(0.7);
    pxSpac(0.1);
    pxOrnt(0.0, 0);
    double w_main = 0, w_raised = 0, h = 0;
    pxChH(12.0);
    pxQGTX(main_text, -1, &w_main, &h);
    pxChH(8.4);
    pxQGTX(raised_text, -1, &w_raised, &h);
    const double w = w_main + w_raised;
    if (mode == 0) {  // y values are pixels, paired with a scratch x
        double sx = 0.0;
        Px_To_World(&sx, &y1);
        Px_To_World(&sx, &y2);
    } else if (mode == 1) {
        double sy = 0.0;
        Px_To_World(&x1, &sy);
        Px_To_World(&x2, &sy);
    }
    const double angle = Segment_Angle(x1, y1, x2, y2);
    const double c = std::cos(angle), s = std::sin(angle);
    auto to_frame = [&](double *x, double *y) {
        const double X = *x, Y = *y;
        *x = X * c + Y * s;
        *y = Y * c - X * s;
    };
    auto from_frame = [&](double x, double y, int *X, int *Y) { To_Pixels(x * c - y * s, y * c + x * s, X, Y); };
    to_frame(&x1, &y1);
    to_frame(&x2, &y2);
    const double t = 5.0 / std::fabs(S.sx), e = extension / std::fabs(S.sy);
    const double sign = x2 >= x1 ? 1.0 : -1.0;
    int L[3][4];
    from_frame(x1 - sign * t, y1, &L[0][0], &L[0][1]);
    from_frame(x2 + sign * t, y2, &L[0][2], &L[0][3]);
    from_frame(x1, y1 - t, &L[1][0], &L[1][1]);
    from_frame(x1, y1 + e, &L[1][2], &L[1][3]);
    from_frame(x2, y2 - t, &L[2][0], &L[2][1]);
    from_frame(x2, y2 + e, &L[2][2], &L[2][3]);
    const double mx = (x1 + x2) / 2, my = y1 + 10.0 / std::fabs(S.sy);
    const double rx = mx - sign * (w / 2) / std::fabs(S.sx), ry = my + sign * e / 2;
    int MX, MY, RX, RY;
    from_frame(mx, my, &MX, &MY);
    from_frame(rx, ry, &RX, &RY);
    for (const auto &line : L)
        pxLine(line[0], line[1], line[2], line[3]);
    // The texts run along the dimension line, readable from below or from
    // the right: the pixel layer turns texts counter-clockwise on the
    // screen, so the line's own screen direction is passed, turned by pi
    // when it points backwards.
    double text_angle = std::atan2(-(L[0][3] - L[0][1]), L[0][2] - L[0][0]);
    if (text_angle > M_PI / 2 + 1e-9)
        text_angle -= M_PI;
    else if (text_angle <= -M_PI / 2 + 1e-9)
        text_angle += M_PI;
    pxOrnt(text_angle, 0);
    pxChH(12.0);
    pxGBTt(MX, MY, MX, MY, main_text, -1, 210);
    pxChH(8.4);
    pxGBTt(RX, RY, RX, RY, raised_text, -1, 210);
    pxOrnt(0.0, 0);
    pxChH(12.0);
    pxExpF(1.0);
    pxSpac(0.0);
}

int Px_Length_Texts(double length, char main[16], char raised[2])
{
    main[0] = raised[0] = '\0';
    const double L = Round_To_Decimals(length, 3);
    if (L < 0.01)
        return 0;
    const double m = 100.0 * L;
    const int n = static_cast<int>(m + 0.0001);
    const double rest = Round_To_Decimals(m - n, 2);
    const bool half = rest >= 0.25 && rest < 0.74999;
    if (L < 1.0) {
        if (half)
            std::snprintf(main, 16, "%d", n);
        else
            std::snprintf(main, 16, "%.0f", m);
    } else {
        const double shown = Round_To_Decimals(m - 0.75 - n, 2) >= 0 ? (n + 1) * 0.01 : n * 0.01;
        std::snprintf(main, 16, "%.2f", shown);
    }
    if (half)
        std::snprintf(raised, 2, "5");
    return 1;
}

void Px_Length_Dimension(int mode, double x1, double y1, double x2, double y2, double extension)
{
    char main[16], raised[2];
    if (!Px_Length_Texts(std::hypot(x2 - x1, y2 - y1), main, raised))
        return;
    Px_Dimension_Line(mode, x1, y1, x2, y2, main, raised, extension);
}

void Px_Pattern_Dots()
{
    int rows[16];
    for (int i = 0; i < 16; ++i)
        rows[i] = i % 2 == 0 ? 0x5555 : 0x0000;
    Set_Pattern(rows);
}

void Px_Pattern_Arcs()
{
    static const int ARC[4] = {0x0810, 0x0660, 0x9189, 0x6006};
    int rows[16];
    for (int i = 0; i < 16; ++i)
        rows[i] = ARC[i % 4];
    Set_Pattern(rows);
}

void Px_Pattern_Lines()
{
    int rows[16];
    for (int &row : rows)
        row = 0x1111;
    Set_Pattern(rows);
}

// ---- texts ------------------------------------------------------------------------

void Px_Text(double x, double y, const char *text, int font, int bold)
{
    if (!text)
        return;
    int X, Y;
    To_Pixels(x, y, &X, &Y);
    Pop_RFont(font);
    pxText(X, Y, text, -1);
    if (bold)
        pxText(X + 1, Y, text, -1);
    Push_RFont();
}

void Px_Text_Plain(double x, double y, const char *text, int font) { Px_Text(x, y, text, font, 0); }

void Px_Text_Bold(double x, double y, const char *text, int font) { Px_Text(x, y, text, font, 1); }

void Px_Text_Right(double x, double y, const char *text, int font)
{
    if (!text)
        return;
    int X, Y;
    To_Pixels(x, y, &X, &Y);
    const int b = (font & RFONT_BOLD) ? 2 : 0;
    Text_In_Font(X - (Text_Width(text, font) + b - 2), Y, text, font);
}

void Px_Text_Anchored(double x, double y, const char *text, int font, int vertical, int horizontal)
{
    if (!text)
        return;
    int X, Y;
    To_Pixels(x, y, &X, &Y);
    const int h = horizontal == 1 ? 4 : horizontal == 4 ? 2 : 1;
    const int v = vertical == 0 ? 0 : vertical == 4 ? 8 : 24;
    const int box[4] = {X - 5, Y - 5, X + 5, Y + 5};
    Pop_RFont(font);
    pxBTxt(box, text, -1, 200 + h + v);
    Push_RFont();
}

void Px_Text_Coloured(int X, int Y, const char *text, int font, int colour)
{
    if (!text)
        return;
    int previous = 0;
    pxQFgc(&previous);
    pxFgc(Screen_Colour(colour));
    Pop_RFont(font);
    pxText(X, Y, text, -1);
    Push_RFont();
    pxFgc(previous);
}

void Px_Text_State(int X, int Y, const char *text, int font, int state)
{
    Px_Text_Coloured(X, Y, text, font, state == -1 ? -6 : state == 0 ? -1 : -9);
}

int Px_Label_Width(const char *text, int font)
{
    return Text_Width(text ? text : "", font) + 3 + ((font & RFONT_BOLD) ? 2 : 0);
}

// ---- field grounds and others --------------------------------------------------------

void Px_Field_Ground(int X, int Y, int w, int colour)
{
    pxFgc(Screen_Colour(colour));
    pxRect(X - 1, Y + 3, X + 8 * w, Y - 10);
}

void Px_Field_Ground_Default(int X, int Y, int w)
{
    int previous = 0;
    pxQFgc(&previous);
    Px_Field_Ground(X, Y, w, -1);
    pxFgc(previous);
}

void Px_Zoom_Rectangle(int sx1, int sy1, int sx2, int sy2, int ex1, int ey1, int ex2, int ey2)
{
    int previous = 0;
    pxQFgc(&previous);
    pxFgc(1);
    pxSBop(3);
    for (int i = 0; i <= 6; ++i) {
        const int x1 = sx1 + i * (ex1 - sx1) / 6, y1 = sy1 + i * (ey1 - sy1) / 6;
        const int x2 = sx2 + i * (ex2 - sx2) / 6, y2 = sy2 + i * (ey2 - sy2) / 6;
        for (int pass = 0; pass < 2; ++pass) {  // the second drawing removes the first
            pxLine(x1, y1, x2, y1);
            pxLine(x2, y1, x2, y2);
            pxLine(x2, y2, x1, y2);
            pxLine(x1, y2, x1, y1);
            if (pass == 0) {
                pxFlsh();
                QVSSleep(10);
            }
        }
    }
    pxFgc(previous);
    pxSBop(0);
}

// ---- picture popups ---------------------------------------------------------------

namespace {

// The layout of one popup: its rectangle, where the buttons and the title
// go, and the first cursor position.
struct Popup_Layout {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int title_x = 0, title_y = 0;
    std::vector<int> button_x, button_y;  // relative to the popup
    int first_cursor_x = 0, first_cursor_y = 0;
    bool column = false;
};

int Font0_Width(const char *text)
{
    Pop_RFont(RFONT_FIXED);
    int right = 0;
    pxQTxX(text ? text : "", -1, nullptr, &right);
    Push_RFont();
    return right;
}

Popup_Layout Row_Layout(const Picture_Popup &p)
{
    Popup_Layout l;
    const int T = Font0_Width(p.title), h = RFONT_HEIGHT;
    const int d = p.count * (p.button_width + 5) + 11;
    int width, start;
    if (d < T) {
        width = T + 16;
        start = (T - p.count * (p.button_width + 5) + 21) / 2 - 1;
        l.title_x = 8;
    } else {
        width = d;
        start = 7;
        l.title_x = (d - T) / 2;
    }
    const int height = h + p.button_height + 20;
    l.x1 = p.left;
    l.y1 = p.top;
    l.x2 = p.left + width;
    l.y2 = p.top + height;
    l.title_y = h + 6;
    for (int i = 0; i < p.count; ++i) {
        l.button_x.push_back(start + i * (p.button_width + 5));
        l.button_y.push_back(h + 12);
    }
    l.first_cursor_x = start + 1 + p.button_width / 2;
    l.first_cursor_y = h + 12 + p.button_height / 2;
    return l;
}

Popup_Layout Column_Layout(const Picture_Popup &p)
{
    Popup_Layout l;
    l.column = true;
    const int h = RFONT_HEIGHT;
    int width = std::max(p.button_width + 16, Font0_Width(p.title) + 16);
    for (int i = 0; i < p.count && p.comments; ++i)
        width = std::max(width, p.button_width + Font0_Width(p.comments[i]) + 21);
    const int height = h + p.count * (p.button_height + 5) + 15;
    l.x1 = p.left;
    l.y1 = p.top;
    l.x2 = p.left + width;
    l.y2 = p.top + height;
    l.title_x = 8;
    l.title_y = h + 6;
    for (int i = 0; i < p.count; ++i) {
        l.button_x.push_back(width - p.button_width - 8);
        l.button_y.push_back(h + 12 + i * (p.button_height + 5));
    }
    l.first_cursor_x = p.button_width / 2 + 8;
    l.first_cursor_y = h + 12 + p.button_height / 2;
    return l;
}

int Run_Popup(const Picture_Popup &p, Popup_Layout l, Popup_Cursor &cursor)
{
    if (p.count < 1)
        return 99;
    const int width = l.x2 - l.x1, height = l.y2 - l.y1;
    Check_Prop_Sheet_Frames(&l.x1, &l.y1, &l.x2, &l.y2);
    Px_Zoom_Rectangle(p.anchor_x, p.anchor_y, p.anchor_x + width / 2, p.anchor_y + height / 2, l.x1, l.y1, l.x2, l.y2);
    Define_Prop_Sheet(l.x1, l.y1, l.x2, l.y2, 0, 0, "", p.count, 0);
    // Presses on the popup beside its buttons and outside it choose
    // nothing (99); the area goes first so that the buttons lie above it.
    Add_Escape_Area_to_PS(l.x1, l.y1, l.x2, l.y2, 0, 99);
    Set_ClickOutsideEvent_to_PS(99);
    Set_KeyboardBreakEvent_to_PS(99);
    const char *title = p.title ? p.title : "";
    Draw_Funny_Text_to_PS(l.x1 + l.title_x, l.y1 + l.title_y, title, RFONT_FIXED, 0);
    Draw_Funny_Text_to_PS(l.x1 + l.title_x - 1, l.y1 + l.title_y, title, RFONT_FIXED, 0);
    const int bytes = (p.button_width + 7) / 8;
    std::vector<unsigned char> blank(static_cast<size_t>(std::max(1, bytes * p.button_height)), 0);
    const PS_Picture face = {p.button_width, p.button_height, bytes, blank.data()};
    std::vector<int> buttons;
    for (int i = 0; i < p.count; ++i) {
        const int x = l.x1 + l.button_x[i], y = l.y1 + l.button_y[i];
        const int b = Add_Single_Button_to_PS(x, y, 1, i + 1, 0, &face);
        Change_Action_State_PS(b, nullptr);
        Reset_Button_Frame(b);
        if (p.comments && p.comments[i])
            Set_Comment_to_Button_PS(b, p.comments[i]);
        buttons.push_back(b);
        if (l.column && p.comments && p.comments[i]) {
            Draw_Funny_Text_to_PS(l.x1 + 8, y + p.button_height / 2 + 4, p.comments[i], RFONT_FIXED, 0);
        }
    }
    if (cursor.x < 0) {
        cursor.x = l.first_cursor_x;
        cursor.y = l.first_cursor_y;
    }
    msStCu(l.x1 + cursor.x, l.y1 + cursor.y);
    Activate_Prop_Sheet();
    if (p.strip) {  // the pictures over the buttons, grey transparent
        const int first_x = l.x1 + l.button_x[0], first_y = l.y1 + l.button_y[0];
        const int last_x = l.x1 + l.button_x[p.count - 1] + p.button_width - 1;
        const int last_y = l.y1 + l.button_y[p.count - 1] + p.button_height - 1;
        pxDrawTransparentDIB(p.strip, first_x, first_y, last_x, last_y, 201, -1, 192, 192, 192);
    }
    for (int b : buttons)
        Snap_Colored_Layout_of_Single_Button(b);
    pxFlsh();
    const int code = Edit_Prop_Sheet();
    GetQVSMessage(1, nullptr);
    int mx = 0, my = 0;
    msStat(&mx, &my);
    cursor.x = mx - l.x1;
    cursor.y = my - l.y1;
    Undefine_Prop_Sheet();
    return code == p.count + 1 ? -1 : code;
}

// The eye of the "optische Kontrolle" button, 35 x 20, highest bit first.
const unsigned char EYE_BITS[20 * 5] = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x0F, 0xFE, 0x00, 0x00, 0x00, 0x38,
    0x03, 0x80, 0x00, 0x00, 0xC0, 0x00, 0x60, 0x00, 0x01, 0x00, 0x00, 0x10, 0x00, 0x06, 0x01, 0xF0, 0x0C,
    0x00, 0x0C, 0x02, 0x78, 0x06, 0x00, 0x10, 0x02, 0x78, 0x01, 0x00, 0x20, 0x07, 0xFC, 0x00, 0x80, 0x20,
    0x07, 0xFC, 0x00, 0x80, 0x10, 0x03, 0xF8, 0x01, 0x00, 0x0C, 0x03, 0xF8, 0x06, 0x00, 0x06, 0x01, 0xF0,
    0x0C, 0x00, 0x01, 0x00, 0x00, 0x10, 0x00, 0x00, 0xC0, 0x00, 0x60, 0x00, 0x00, 0x38, 0x03, 0x80, 0x00,
    0x00, 0x0F, 0xFE, 0x00, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
};
const PS_Picture EYE_PICTURE = {35, 20, 5, EYE_BITS};

}  // namespace

int Px_Picture_Popup_Row(Picture_Popup popup) { return Run_Popup(popup, Row_Layout(popup), row_cursor); }

int Px_Picture_Popup_Column(Picture_Popup popup) { return Run_Popup(popup, Column_Layout(popup), column_cursor); }

int Add_Visual_Check_Button(int X, int Y, int code)
{
    const int button = Add_Single_Button_to_PS(X, Y, 1, code, 0, &EYE_PICTURE);
    Reset_Button_Frame(button);
    Set_Comment_to_Button_PS(button, "optische Kontrolle");
    return button;
}

// ---- colours ------------------------------------------------------------------------

void Lighten_RGB(int *r, int *g, int *b, double percent)
{
    const int in[3] = {*r, *g, *b};
    int out[3];
    Change_Lightness(in, percent, out);
    *r = out[0];
    *g = out[1];
    *b = out[2];
}

int Lighten_Colour(int colour, double percent)
{
    int r = 0, g = 0, b = 0;
    pxQCR(Screen_Colour(colour), &r, &g, &b);
    Lighten_RGB(&r, &g, &b, percent);
    return Nearest_RGB_Color(r, g, b);
}

void Px_Bit_Row_Init(Px_Bit_Row *row, int count, int value)
{
    assert(row);
    row->count = count;
    row->value = value;
    row->spare = 0;
    const int bytes = count > 0 ? (count + 7) / 8 : 0;
    row->bits = bytes > 0 ? static_cast<unsigned char *>(Mem_Alloc_Zeroed(bytes)) : nullptr;
}

void Px_Bit_Row_Free(Px_Bit_Row *row)
{
    if (row && row->bits)
        Mem_Release(&row->bits);
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("dialog", Px_Reset_State);
