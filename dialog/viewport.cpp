// The viewport transform of the widget kit, its geometry elements, labels,
// check box and factor-table heads (dialog/viewport.h).
#include "dialog/viewport.h"

#include "dialog/kit.h"
#include "dialog/messages.h"
#include "dialog/view.h"

#include "common/memory.h"
#include "common/plane.h"
#include "common/text_utils.h"
#include "platform/gui_library.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

const Viewport_Transform START = {0, 0, 0, 1.0, 1};
Viewport_Transform vt = START;

const double FIVE_DEGREES = 5.0 * M_PI / 180.0;

int Round_Pixel(double v)
{
    if (!(v == v))
        return 0;
    const double r = v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5);
    return static_cast<int>(std::clamp(r, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

void Pixel_Of(double x, double y, int *px, int *py)
{
    Viewport_To_Pixel(&x, &y);
    *px = Round_Pixel(x);
    *py = Round_Pixel(y);
}

// The points of a filled polygon and its fill colour, owned by its view
// element: a later polygon or colour change leaves its look alone.
struct Polygon_Points {
    int count;
    int colour;
    int *xs, *ys;
};

void Paint_Filled_Polygon(int sx, int sy, int, int, void *user)
{
    const auto *p = static_cast<const Polygon_Points *>(user);
    if (p == nullptr || p->count < 3)
        return;
    std::vector<int> xs(static_cast<size_t>(p->count)), ys(static_cast<size_t>(p->count));
    for (int i = 0; i < p->count; i++) {
        xs[static_cast<size_t>(i)] = p->xs[i] + sx;
        ys[static_cast<size_t>(i)] = p->ys[i] + sy;
    }
    int fg;
    pxQFgc(&fg);
    pxFgc(p->colour);
    pxFill(p->count, xs.data(), ys.data());
    pxFgc(fg);
}

void Release_Polygon(void *user)
{
    auto *p = static_cast<Polygon_Points *>(user);
    if (p == nullptr)
        return;
    Mem_Release(&p->xs);
    Mem_Release(&p->ys);
    Mem_Release(&p);
}

int Style_Less(int font) { return (font & RFONT_STYLE_BITS) ? 0 : 2; }

int Plain_Text_Width(const char *text)
{
    if (text == nullptr)
        return 0;
    Pop_RFont(Kit_Get_Font() & ~RFONT_STYLE_BITS);
    const int w = Label_Text_Width(text);
    Push_RFont();
    return w;
}

int Round_Half(double v) { return Round_Pixel(v); }

void Factor_Defaults(Factor_Column *columns, int capacity)
{
    for (int i = 0; i < capacity; i++) {
        Factor_Column &c = columns[i];
        std::memset(&c, 0, sizeof c);
        Copy_Text_Bounded(c.heading, "Welcher Faktor ?", sizeof c.heading);
        Copy_Text_Bounded(c.symbol, "???", sizeof c.symbol);
        Copy_Text_Bounded(c.unit, "???", sizeof c.unit);
        c.x = 68 * i;
        c.spare = 6;
        c.width = 63;
        c.gap = 5;
    }
}

void Header_Fields(Factor_Header *header)
{
    const int flags[5] = {0, 1, 1, 0, 0};
    std::memcpy(header->flags, flags, sizeof flags);
    header->count = 0;
    header->line_end = -1;
}

Factor_Column *New_Columns(Factor_Column *old, int capacity)
{
    const int n = std::max(capacity, 0);
    auto *columns =
        static_cast<Factor_Column *>(Mem_Resize(old, std::max(n, 1) * static_cast<int>(sizeof(Factor_Column)), 0));
    Factor_Defaults(columns, n);
    return columns;
}

// The symbol of a column centred on c at baseline y, with its subscript.
void Column_Symbol(const Factor_Column &c, int centre, int y)
{
    static const int enabled = 1;
    if (c.subscript[0] != '\0')
        Kit_Add_Symbol_Label_Anchored(centre, y, c.symbol, c.subscript, 2, 4, &enabled);
    else
        Kit_Add_Label_Centred(centre, y, c.symbol, &enabled);
}

}  // namespace

const Viewport_Transform &Viewport_Current() { return vt; }

void Viewport_Set(double x0, double y0, double angle, double scale)
{
    vt.x0 = x0;
    vt.y0 = y0;
    vt.angle = angle;
    vt.scale = scale;
}

double Viewport_Scale() { return vt.scale; }

void Viewport_To_Pixel(double *x, double *y)
{
    const double c = std::cos(vt.angle), s = std::sin(vt.angle);
    const double u = vt.scale * *x - vt.x0, v = vt.scale * *y - vt.y0;
    *x = u * c + v * s;
    *y = v * c - u * s;
}

void Viewport_To_Model(double *x, double *y)
{
    const double c = std::cos(vt.angle), s = std::sin(vt.angle);
    const double X = *x, Y = *y;
    *x = (X * c - Y * s + vt.x0) / vt.scale;
    *y = (X * s + Y * c + vt.y0) / vt.scale;
}

double Viewport_Pixel_Distance(double x1, double y1, double x2, double y2)
{
    Viewport_To_Pixel(&x1, &y1);
    Viewport_To_Pixel(&x2, &y2);
    return std::hypot(x2 - x1, y2 - y1);
}

void Viewport_Set_Lines(int on) { vt.lines = on; }

void Viewport_Line(double x1, double y1, double x2, double y2)
{
    if (vt.lines != 1)
        return;
    int X1, Y1, X2, Y2;
    Pixel_Of(x1, y1, &X1, &Y1);
    Pixel_Of(x2, y2, &X2, &Y2);
    View_Add_Line(Kit_Get_View(), X1, Y1, X2, Y2, Kit_Get_Text_Colour());
}

void Viewport_Rect_Outline(double x1, double y1, double x2, double y2)
{
    Viewport_Line(x1, y1, x2, y1);
    Viewport_Line(x2, y1, x2, y2);
    Viewport_Line(x2, y2, x1, y2);
    Viewport_Line(x1, y2, x1, y1);
}

void Viewport_Fill_Rect(double x1, double y1, double x2, double y2)
{
    int X1, Y1, X2, Y2;
    Pixel_Of(x1, y1, &X1, &Y1);
    Pixel_Of(x2, y2, &X2, &Y2);
    View_Add_Rectangle(Kit_Get_View(), X1, Y1, X2, Y2, Kit_Get_Fill_Colour());
}

void Viewport_Circle(double cx, double cy, double r)
{
    for (int i = 0; i < 72; i++) {
        const double a = FIVE_DEGREES * i, b = FIVE_DEGREES * ((i + 1) % 72);
        Viewport_Line(cx + r * std::cos(a), cy + r * std::sin(a), cx + r * std::cos(b), cy + r * std::sin(b));
    }
}

void Viewport_Arc(double cx, double cy, double r, double a1, double a2)
{
    if (!(a2 > a1))
        return;
    double px = cx + r * std::cos(a1), py = cy + r * std::sin(a1);
    for (int k = 1;; k++) {
        const double a = a1 + FIVE_DEGREES * k;
        if (!(a < a2) || k > 72)
            break;
        const double qx = cx + r * std::cos(a), qy = cy + r * std::sin(a);
        Viewport_Line(px, py, qx, qy);
        px = qx;
        py = qy;
    }
}

void Viewport_Polygon(int count, const double *xs, const double *ys)
{
    for (int i = 0; i < count; i++) {
        const int j = (i + 1) % count;
        Viewport_Line(xs[i], ys[i], xs[j], ys[j]);
    }
}

void Viewport_Disc(double cx, double cy, double r)
{
    const double step = r < 10 ? M_PI / 32 : r < 100 ? M_PI / 64 : M_PI / 128;
    for (int k = 0;; k++) {
        const double t = step * k;
        if (!(t < M_PI / 2))
            break;
        Viewport_Fill_Rect(cx + r * std::sin(t), cy + r * std::cos(t), cx - r * std::sin(t), cy - r * std::cos(t));
    }
}

void Viewport_Fill_Polygon(int count, const double *xs, const double *ys)
{
    if (count < 1 || xs == nullptr || ys == nullptr)
        return;
    auto *p = static_cast<Polygon_Points *>(Mem_Resize(nullptr, sizeof(Polygon_Points), 1));
    p->count = count;
    p->colour = Kit_Get_Fill_Colour();
    p->xs = static_cast<int *>(Mem_Resize(nullptr, count * static_cast<int>(sizeof(int)), 0));
    p->ys = static_cast<int *>(Mem_Resize(nullptr, count * static_cast<int>(sizeof(int)), 0));
    for (int i = 0; i < count; i++)
        Pixel_Of(xs[i], ys[i], &p->xs[i], &p->ys[i]);
    View_Add_Custom_Owned(Kit_Get_View(), 0, 0, 0, 0, p, Paint_Filled_Polygon, Release_Polygon);
}

void Viewport_Dimension_Line(int mode, double x1, double y1, double x2, double y2, double length)
{
    const double s = vt.scale;
    if (mode == 0) {
        y1 = (y1 + vt.y0) / s;
        y2 = (y2 + vt.y0) / s;
    } else if (mode == 1) {
        x1 = (x1 + vt.x0) / s;
        x2 = (x2 + vt.x0) / s;
    } else if (mode == 3) {
        Viewport_To_Model(&x1, &y1);
        Viewport_To_Model(&x2, &y2);
    }
    const double d = Segment_Angle(x1, y1, x2, y2);
    double px[2] = {x1, x2}, py[2] = {y1, y2};
    Transform_To_Local(px, py, 2, 0, 0, d, 1);
    const double o = 5 / s, h = length / s;
    const double g = px[1] > px[0] ? o : -o;
    // The dimension line, then the cross line at each point.
    double lx[6] = {px[0] - g, px[1] + g, px[0], px[0], px[1], px[1]};
    double ly[6] = {py[0], py[1], py[0] - o, py[0] + h, py[1] - o, py[1] + h};
    Transform_To_World(lx, ly, 6, 0, 0, d, 1);
    for (int i = 0; i < 6; i += 2)
        Viewport_Line(lx[i], ly[i], lx[i + 1], ly[i + 1]);
}

int Kit_Add_Underlined_Label(int x, int y, const char *text, const int *state)
{
    if (Kit_Get_View() < 0)
        return 0;
    const int tw = Plain_Text_Width(text);
    Kit_Add_Label(x, y, text, state != nullptr ? *state : 1);
    View_Add_Line(Kit_Get_View(), x - 2, y + 3, x + tw + 2, y + 3, Kit_State_Colour(state));
    return (tw > 0 ? tw + 9 : 6) - Style_Less(Kit_Get_Font());
}

int Kit_Add_Boxed_Label(int x, int y, const char *text, const int *state)
{
    if (Kit_Get_View() < 0)
        return 0;
    const int tw = Plain_Text_Width(text);
    View_Add_Rectangle(Kit_Get_View(), x - 3, y + 5, x + tw + 3, y - 12, Kit_Get_Fill_Colour());
    Kit_Add_Label(x, y, text, state != nullptr ? *state : 1);
    return (tw > 0 ? tw + 11 : 8) - Style_Less(Kit_Get_Font());
}

int Kit_Add_Checkbox(int x, int y, const char *label, int *value, const int *state)
{
    const int view = Kit_Get_View();
    if (view < 0)
        return 0;
    static int enabled_one = 1, enabled_zero = 0;
    const int st = state != nullptr ? *state : 1;
    const bool shown = st == 1 || st == -1;
    const int colour = shown ? Kit_Get_Text_Colour() : Kit_Grey();
    const int fill = Kit_Get_Fill_Colour();
    if (fill == Nearest_Color_Index(255, 251, 240) && shown) {
        Kit_Set_Fill_Colour(Nearest_Color_Index(255, 255, 255));
        Viewport_Fill_Rect(x, y, x + 10, y - 10);
    }
    const int font = (value != nullptr && *value != 0 && st != 0) ? Kit_Get_Font() | RFONT_BOLD : Kit_Get_Font();
    View_Add_Checkbox(view, x + 20, y, label, font, colour, value, st == 1 ? &enabled_one : &enabled_zero);
    if (st == -1 && label != nullptr)
        View_Add_Text(view, x + 20, y, label, font, colour, 0);
    int w = 13;
    if (label != nullptr) {
        Pop_RFont(font & ~RFONT_STYLE_BITS);
        const int lw = Label_Text_Width(label);
        Push_RFont();
        w = (lw > 0 ? lw + 25 : 22) - Style_Less(font);
    }
    Set_Last_Field_Rect(x, y - 13, x + w, y + 5, st);
    Kit_Set_Fill_Colour(fill);
    return w;
}

// --- Factor heads ------------------------------------------------------------------

void Init_Factor_Header(Factor_Header *header, int capacity)
{
    assert(header != nullptr);
    header->reserved0 = 0;
    header->left = 0;
    Header_Fields(header);
    header->columns = New_Columns(header->columns, capacity);
    header->capacity = std::max(capacity, 0);
}

void Init_Factor_Header_Ext(Factor_Header *header, int capacity, Factor_Column **columns)
{
    assert(header != nullptr && columns != nullptr);
    Header_Fields(header);
    *columns = New_Columns(*columns, capacity);
    header->columns = nullptr;
    header->capacity = 0;
}

void Free_Factor_Header(Factor_Header *header)
{
    header->count = 0;
    header->capacity = 0;
    Mem_Release(&header->columns);
}

int Factor_Header_Width(const Factor_Header *header)
{
    int w = header->left + 8;
    for (int i = 0; i < header->count && header->columns != nullptr; i++)
        w += header->columns[i].width + header->columns[i].gap;
    return w;
}

Factor_Column *Factor_Header_Add(Factor_Header *header, const char *heading, const char *symbol, const char *subscript,
                                 const char *unit, int spare, int width, int gap)
{
    if (header->columns == nullptr || header->count >= header->capacity) {
        Print_Message("Faktorentabelle: kein Platz für eine weitere Spalte (%d Spalten)", header->capacity);
        return nullptr;
    }
    const int x = Factor_Header_Width(header);
    Factor_Column &c = header->columns[header->count++];
    std::memset(&c, 0, sizeof c);
    Copy_Text_Bounded(c.heading, heading, 100);
    Copy_Text_Bounded(c.symbol, symbol, 50);
    Copy_Text_Bounded(c.subscript, subscript, 10);
    Copy_Text_Bounded(c.unit, unit, 20);
    c.x = x;
    c.spare = spare;
    c.width = width;
    c.gap = gap;
    return &c;
}

void Draw_Factor_Columns(int x, int y, int, int count, const Factor_Column *columns)
{
    static const int enabled = 1;
    if (count < 1 || columns == nullptr)
        return;
    Kit_Set_Font(RFONT_NORMAL | RFONT_BOLD);
    Kit_Set_Text_Colour(Nearest_Color_Index(0, 0, 0));
    for (int i = 0; i < count; i++)
        Column_Symbol(columns[i], x + columns[i].x + Round_Half(columns[i].width / 2.0), y - 31);
    Kit_Set_Font(RFONT_NORMAL);
    Kit_Set_Text_Colour(Nearest_Color_Index(160, 160, 164));
    for (int i = 0; i < count; i++)
        Kit_Add_Label_Centred(x + columns[i].x + Round_Half(columns[i].width / 2.0), y - 15, columns[i].unit, &enabled);
    Kit_Set_Text_Colour(Nearest_Color_Index(0, 0, 0));
    Viewport_Set_Lines(1);
    const Factor_Column &last = columns[count - 1];
    Viewport_Line(x, y - 9, x + last.x + last.width + last.gap, y - 9);
}

void Draw_Factor_Header(int x, int y, const Factor_Header *header)
{
    static const int enabled = 1;
    const int font = Kit_Get_Font(), colour = Kit_Get_Text_Colour();
    const Factor_Column *columns = header->columns;
    const int count = columns != nullptr ? header->count : 0;
    bool units = false;
    for (int i = 0; i < count; i++)
        units = units || columns[i].unit[0] != '\0';
    Kit_Set_Font(RFONT_NORMAL | RFONT_BOLD);
    Kit_Set_Text_Colour(Nearest_Color_Index(0, 0, 0));
    for (int i = 0; i < count; i++)
        Column_Symbol(columns[i], x + columns[i].x + Round_Half(columns[i].width / 2.0) - 4, units ? y - 31 : y - 16);
    if (units) {
        Kit_Set_Font(RFONT_NORMAL);
        Kit_Set_Text_Colour(Nearest_Color_Index(160, 160, 164));
        for (int i = 0; i < count; i++)
            Kit_Add_Label_Centred(x + columns[i].x + Round_Half(columns[i].width / 2.0) - 4, y - 15, columns[i].unit,
                                  &enabled);
    }
    Kit_Set_Text_Colour(Nearest_Color_Index(0, 0, 0));
    Viewport_Set_Lines(1);
    int end = x + Factor_Header_Width(header);
    if (header->line_end > 0)
        end = std::max(end, header->line_end);
    Viewport_Line(x, y - 9, end, y - 9);
    Kit_Set_Font(font);
    Kit_Set_Text_Colour(colour);
}

void Draw_Factor_Legend(int x, int y, int count, const Factor_Column *columns)
{
    static const int enabled = 1;
    if (columns == nullptr)
        return;
    int b = 50;
    for (int i = 0; i < count; i++)
        if (columns[i].heading[0] != '\0')
            b = std::max(b, 6 * static_cast<int>(std::strlen(columns[i].subscript)) +
                                8 * static_cast<int>(std::strlen(columns[i].symbol)) + 5);
    const int font = Kit_Get_Font(), colour = Kit_Get_Text_Colour();
    Kit_Set_Font(RFONT_NORMAL);
    Kit_Set_Text_Colour(Nearest_Color_Index(128, 128, 128));
    int line_y = y;
    for (int i = 0; i < count; i++) {
        if (columns[i].heading[0] == '\0')
            continue;
        Kit_Add_Symbol_Label(x, line_y, columns[i].symbol, columns[i].subscript, &enabled);
        Kit_Add_Label(x + b, line_y, columns[i].heading, 1);
        line_y += 18;
    }
    Kit_Set_Font(font);
    Kit_Set_Text_Colour(colour);
}

void Viewport_Reset_For_Tests() { vt = START; }

#include "platform/module_reset.h"
WALL_MODULE_RESET("dialog", Viewport_Reset_For_Tests);
