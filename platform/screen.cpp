// The software screen of the gui layer: palette, drawing state and the pixel
// primitives (dots, styled lines, thick lines, patterned rectangles, filled
// polygons, one-bit masks, saved rectangles).  Everything draws into one
// array of palette indices, clipped to the viewport; pxFlsh hands the
// screen to the screen sink (headless: nothing).
#include <cassert>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gui_internal.h"
#include "platform/gui_library.h"
#include "platform/screen_lock.h"

int NPIXEL_X = 1024, NPIXEL_Y = 768;

// Colour variables, defaults as indices of the default palette.
int BLACK_CI = 0, WHITE_CI = 15, DGREY_CI = 8, MGREY_CI = 8, LGREY_CI = 7, EDIT_BG_CI = 7, GREEN_CI = 2, BLUE_CI = 1,
    RED_CI = 12, YELLOW_CI = 14, BUTTON_CI = 7, MENUE_CI = 7, MENUE_SHAD_CI = 8, MENUE_LIN_CI = 0, MENUE_SUN_CI = 15;

namespace gui {
namespace {

struct Draw_State {
    int fg = 1, bg = 0;
    int vx1 = 0, vy1 = 0, vx2 = -1, vy2 = -1;  // set when the screen is made
    int op = 0;
    unsigned int line_style = 0xFFFFFFFFu;
    int line_phase = 0;
    bool patterned = false;
    int pattern[16] = {};
    int buffer_mode = 0;
};

Screen screen;
Rgb palette[256];
bool palette_set = false;
Draw_State state;
Screen_Sink *sink = nullptr;

struct Saved_Rect {
    bool valid = false;
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
    std::vector<uint8_t> pixels;
};
Saved_Rect saved;

// The 16 classic colours, then a 6x6x6 cube, then 24 greys.
void Default_Palette()
{
    static const Rgb classic[16] = {
        {0, 0, 0},     {0, 0, 170},     {0, 170, 0},    {0, 170, 170},   {170, 0, 0},   {170, 0, 170},
        {170, 85, 0},  {170, 170, 170}, {85, 85, 85},   {85, 85, 255},   {85, 255, 85}, {85, 255, 255},
        {255, 85, 85}, {255, 85, 255},  {255, 255, 85}, {255, 255, 255},
    };
    for (int i = 0; i < 16; ++i)
        palette[i] = classic[i];
    static const uint8_t level[6] = {0, 51, 102, 153, 204, 255};
    for (int i = 0; i < 216; ++i)
        palette[16 + i] = {level[i / 36], level[(i / 6) % 6], level[i % 6]};
    for (int i = 0; i < 24; ++i) {
        uint8_t v = static_cast<uint8_t>(8 + 10 * i);
        palette[232 + i] = {v, v, v};
    }
    palette_set = true;
}

void Make_Screen()
{
    if (!palette_set)
        Default_Palette();
    screen.width = std::clamp(NPIXEL_X, 64, 4096);
    screen.height = std::clamp(NPIXEL_Y, 64, 4096);
    NPIXEL_X = screen.width;
    NPIXEL_Y = screen.height;
    screen.pixels.assign(static_cast<size_t>(screen.width) * screen.height, 0);
    state.vx1 = 0;
    state.vy1 = 0;
    state.vx2 = screen.width - 1;
    state.vy2 = screen.height - 1;
}

void Order(int *a, int *b)
{
    if (*a > *b)
        std::swap(*a, *b);
}

bool Pattern_Bit(int x, int y)
{
    if (!state.patterned)
        return true;
    unsigned row = static_cast<unsigned>(state.pattern[y & 15]) & 0xFFFFu;
    return (row >> (15 - (x & 15))) & 1u;
}

// One pixel of a fill: pattern bit set -> foreground.
void Plot_Fill(int x, int y)
{
    if (Pattern_Bit(x, y))
        Plot(x, y, state.fg);
}

// One pixel of a styled line, advancing the pattern.
void Plot_Styled(int x, int y)
{
    unsigned s = state.line_style;
    bool on = s == 0 || s == 0xFFFFFFFFu || ((s >> (31 - (state.line_phase & 31))) & 1u);
    state.line_phase = (state.line_phase + 1) & 31;
    if (on)
        Plot(x, y, state.fg);
}

// Scanline fill of a polygon with real corners, even-odd rule, pixels whose
// integer position lies inside (half-open in y).
void Fill_Polygon(int n, const double *xs, const double *ys)
{
    if (n < 3)
        return;
    double ymin = ys[0], ymax = ys[0];
    for (int i = 1; i < n; ++i) {
        ymin = std::min(ymin, ys[i]);
        ymax = std::max(ymax, ys[i]);
    }
    int y_from = std::max(static_cast<int>(std::ceil(ymin)), state.vy1);
    int y_to = std::min(static_cast<int>(std::floor(ymax)), state.vy2);
    std::vector<double> cross;
    for (int y = y_from; y <= y_to; ++y) {
        cross.clear();
        for (int i = 0; i < n; ++i) {
            int j = (i + 1) % n;
            double y0 = ys[i], y1 = ys[j];
            if ((y0 <= y && y < y1) || (y1 <= y && y < y0)) {
                double t = (y - y0) / (y1 - y0);
                cross.push_back(xs[i] + t * (xs[j] - xs[i]));
            }
        }
        // A lone bottom row: the half-open rule leaves it; take the edges
        // that end exactly here so flat-bottomed shapes keep their last row.
        if (cross.empty() && y == static_cast<int>(std::floor(ymax)))
            for (int i = 0; i < n; ++i) {
                int j = (i + 1) % n;
                if (ys[i] == y && ys[j] == y) {
                    cross.push_back(std::min(xs[i], xs[j]));
                    cross.push_back(std::max(xs[i], xs[j]));
                }
            }
        std::sort(cross.begin(), cross.end());
        for (size_t k = 0; k + 1 < cross.size(); k += 2) {
            int xa = static_cast<int>(std::ceil(cross[k] - 1e-9));
            int xb = static_cast<int>(std::floor(cross[k + 1] + 1e-9));
            xa = std::max(xa, state.vx1);
            xb = std::min(xb, state.vx2);
            for (int x = xa; x <= xb; ++x)
                Plot_Fill(x, y);
        }
    }
}

}  // namespace

Screen &Screen_Get()
{
    Screen_Guard guard;
    if (screen.pixels.empty())
        Make_Screen();
    return screen;
}

const Rgb *Palette()
{
    Screen_Guard guard;
    if (!palette_set)
        Default_Palette();
    return palette;
}

void Set_Screen_Sink(Screen_Sink *s) { sink = s; }

void Plot_Raw(int x, int y, int colour)
{
    Screen_Guard guard;
    Screen &s = Screen_Get();
    if (x < 0 || y < 0 || x >= s.width || y >= s.height)
        return;
    s.pixels[static_cast<size_t>(y) * s.width + x] = static_cast<uint8_t>(colour);
}

void Plot(int x, int y, int colour)
{
    Screen_Guard guard;
    Screen &s = Screen_Get();
    if (x < state.vx1 || x > state.vx2 || y < state.vy1 || y > state.vy2)
        return;
    uint8_t &p = s.pixels[static_cast<size_t>(y) * s.width + x];
    if (state.op == 3)
        p = static_cast<uint8_t>(p ^ colour);
    else
        p = static_cast<uint8_t>(colour);
}

int Pixel(int x, int y)
{
    Screen_Guard guard;
    Screen &s = Screen_Get();
    if (x < 0 || y < 0 || x >= s.width || y >= s.height)
        return -1;
    return s.pixels[static_cast<size_t>(y) * s.width + x];
}

void Current_Viewport(int *x1, int *y1, int *x2, int *y2)
{
    Screen_Guard guard;
    Screen_Get();
    *x1 = state.vx1;
    *y1 = state.vy1;
    *x2 = state.vx2;
    *y2 = state.vy2;
}

int Current_Foreground()
{
    Screen_Guard guard;
    return state.fg;
}

void Fill_Rect_Plain(int x1, int y1, int x2, int y2, int colour)
{
    Screen_Guard guard;
    Order(&x1, &x2);
    Order(&y1, &y2);
    Screen_Get();
    x1 = std::max(x1, state.vx1);
    y1 = std::max(y1, state.vy1);
    x2 = std::min(x2, state.vx2);
    y2 = std::min(y2, state.vy2);
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            Plot(x, y, colour);
}

void Frame_Rect(int x1, int y1, int x2, int y2, int colour)
{
    Screen_Guard guard;
    Order(&x1, &x2);
    Order(&y1, &y2);
    for (int x = x1; x <= x2; ++x) {
        Plot(x, y1, colour);
        if (y2 != y1)
            Plot(x, y2, colour);
    }
    for (int y = y1 + 1; y < y2; ++y) {
        Plot(x1, y, colour);
        if (x2 != x1)
            Plot(x2, y, colour);
    }
}

void Screen_Reset()
{
    Screen_Guard guard;
    NPIXEL_X = 1024;
    NPIXEL_Y = 768;
    Default_Palette();
    state = Draw_State();
    screen = Screen();
    saved = Saved_Rect();
    sink = nullptr;
    BLACK_CI = 0;
    WHITE_CI = 15;
    DGREY_CI = 8;
    MGREY_CI = 8;
    LGREY_CI = 7;
    EDIT_BG_CI = 7;
    GREEN_CI = 2;
    BLUE_CI = 1;
    RED_CI = 12;
    YELLOW_CI = 14;
    BUTTON_CI = 7;
    MENUE_CI = 7;
    MENUE_SHAD_CI = 8;
    MENUE_LIN_CI = 0;
    MENUE_SUN_CI = 15;
}

}  // namespace gui

using namespace gui;

Plain_Drawing_Scope::Plain_Drawing_Scope()
    : op_(state.op), x1_(state.vx1), y1_(state.vy1), x2_(state.vx2), y2_(state.vy2)
{
    Screen_Get();
    state.op = 0;
    state.vx1 = 0;
    state.vy1 = 0;
    state.vx2 = screen.width - 1;
    state.vy2 = screen.height - 1;
}

Plain_Drawing_Scope::~Plain_Drawing_Scope()
{
    state.op = op_;
    state.vx1 = x1_;
    state.vy1 = y1_;
    state.vx2 = x2_;
    state.vy2 = y2_;
}

int Init_Grafik_Mode()
{
    Screen_Guard guard;
    Make_Screen();
    state = Draw_State();
    state.vx2 = screen.width - 1;
    state.vy2 = screen.height - 1;
    Init_RFont();
    // The screen goes to a window when there is a desktop to show it on.
    return Window_Start();
}

void Exit_Grafik_Mode() { Window_End(); }

void pxSCR(int index, int r, int g, int b)
{
    Screen_Guard guard;
    Palette();
    if (index < 0 || index > 255)
        return;
    palette[index] = {static_cast<uint8_t>(std::clamp(r, 0, 255)), static_cast<uint8_t>(std::clamp(g, 0, 255)),
                      static_cast<uint8_t>(std::clamp(b, 0, 255))};
}

void pxQCR(int index, int *r, int *g, int *b)
{
    Screen_Guard guard;
    Palette();
    Rgb c = index >= 0 && index <= 255 ? palette[index] : Rgb{0, 0, 0};
    if (r)
        *r = c.r;
    if (g)
        *g = c.g;
    if (b)
        *b = c.b;
}

int Nearest_RGB_Color(int r, int g, int b)
{
    Screen_Guard guard;
    Palette();
    int best = 0;
    long best_d = -1;
    for (int i = 0; i < 256; ++i) {
        long dr = palette[i].r - r, dg = palette[i].g - g, db = palette[i].b - b;
        long d = dr * dr + dg * dg + db * db;
        if (best_d < 0 || d < best_d) {
            best = i;
            best_d = d;
        }
    }
    return best;
}

int Nearest_Color_Index(int r, int g, int b)
{
    Screen_Guard guard;
    return Nearest_RGB_Color(r, g, b);
}

int GetQVSColor(int which)
{
    Screen_Guard guard;
    struct Desk {
        int which, r, g, b;
    };
    static const Desk desk[] = {
        {-1, 212, 208, 200}, {-2, 255, 255, 255}, {-3, 64, 64, 64}, {-4, 212, 208, 200},  {-5, 0, 0, 0},
        {-6, 128, 128, 128}, {-7, 0, 84, 227},    {-9, 0, 0, 0},    {-15, 128, 128, 128},
    };
    for (const Desk &d : desk)
        if (d.which == which)
            return Nearest_RGB_Color(d.r, d.g, d.b);
    return Nearest_RGB_Color(0, 0, 0);
}

void pxFgc(int colour)
{
    Screen_Guard guard;
    state.fg = colour & 255;
}
void pxQFgc(int *colour)
{
    Screen_Guard guard;
    if (colour)
        *colour = state.fg;
}
void pxBgc(int colour)
{
    Screen_Guard guard;
    state.bg = colour & 255;
}

void pxCls()
{
    Screen_Guard guard;
    int op = state.op;
    state.op = 0;
    Fill_Rect_Plain(state.vx1, state.vy1, state.vx2, state.vy2, state.bg);
    state.op = op;
}

void pxView(int x1, int y1, int x2, int y2)
{
    Screen_Guard guard;
    Screen &s = Screen_Get();
    Order(&x1, &x2);
    Order(&y1, &y2);
    state.vx1 = std::clamp(x1, 0, s.width - 1);
    state.vy1 = std::clamp(y1, 0, s.height - 1);
    state.vx2 = std::clamp(x2, 0, s.width - 1);
    state.vy2 = std::clamp(y2, 0, s.height - 1);
    // A viewport wholly off the screen clips everything away.
    if (x2 < 0 || y2 < 0 || x1 >= s.width || y1 >= s.height) {
        state.vx1 = 1;
        state.vx2 = 0;
    }
}

void pxQVwp(int *x1, int *y1, int *x2, int *y2)
{
    Screen_Guard guard;
    Screen_Get();
    if (x1)
        *x1 = state.vx1;
    if (y1)
        *y1 = state.vy1;
    if (x2)
        *x2 = state.vx2;
    if (y2)
        *y2 = state.vy2;
}

int pxBuff(int mode)
{
    Screen_Guard guard;
    int old = state.buffer_mode;
    if (mode >= 0)
        state.buffer_mode = mode;
    return old;
}

void pxFlsh()
{
    Screen_Guard guard;
    if (sink)
        sink->Present(Screen_Get(), Palette());
}

void pxSBop(int op)
{
    Screen_Guard guard;
    state.op = op == 3 ? 3 : 0;
}

void pxSLn(unsigned int style)
{
    Screen_Guard guard;
    state.line_style = style;
    state.line_phase = 0;
}

void pxSUFA(const int pattern[16])
{
    Screen_Guard guard;
    if (!pattern)
        return;
    std::memcpy(state.pattern, pattern, sizeof state.pattern);
    state.patterned = true;
}

void pxSFA()
{
    Screen_Guard guard;
    state.patterned = false;
}

void pxDot(int x, int y)
{
    Screen_Guard guard;
    Plot(x, y, state.fg);
}

void pxLine(int x1, int y1, int x2, int y2)
{
    Screen_Guard guard;
    // Bresenham: every pixel once, so XOR lines undo themselves.
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Plot_Styled(x1, y1);
        if (x1 == x2 && y1 == y2)
            break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

void pxTkLn(int x1, int y1, int x2, int y2, int width)
{
    Screen_Guard guard;
    if (width <= 1) {
        unsigned style = state.line_style;
        state.line_style = 0xFFFFFFFFu;
        pxLine(x1, y1, x2, y2);
        state.line_style = style;
        return;
    }
    // A filled quadrilateral width pixels across, centred on the segment,
    // so every pixel is drawn once (XOR stays undoable).
    double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
    double h = width / 2.0;
    double nx = len > 0 ? -dy / len * h : 0, ny = len > 0 ? dx / len * h : h;
    double xs[4] = {x1 + nx, x2 + nx, x2 - nx, x1 - nx};
    double ys[4] = {y1 + ny, y2 + ny, y2 - ny, y1 - ny};
    if (len == 0) {
        xs[0] = xs[3] = x1 - h;
        xs[1] = xs[2] = x1 + h;
        ys[0] = ys[1] = y1 - h;
        ys[2] = ys[3] = y1 + h;
    }
    bool patterned = state.patterned;
    state.patterned = false;
    Fill_Polygon(4, xs, ys);
    state.patterned = patterned;
}

void pxRect(int x1, int y1, int x2, int y2)
{
    Screen_Guard guard;
    Order(&x1, &x2);
    Order(&y1, &y2);
    Screen_Get();
    x1 = std::max(x1, state.vx1);
    y1 = std::max(y1, state.vy1);
    x2 = std::min(x2, state.vx2);
    y2 = std::min(y2, state.vy2);
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            Plot_Fill(x, y);
}

void pxFill(int n, const int xs[], const int ys[])
{
    Screen_Guard guard;
    if (n < 3 || !xs || !ys)
        return;
    std::vector<double> fx(xs, xs + n), fy(ys, ys + n);
    Fill_Polygon(n, fx.data(), fy.data());
}

void pxMask(int x1, int y1, int x2, int y2, const unsigned char *mask, int bytes_per_row)
{
    Screen_Guard guard;
    if (!mask)
        return;
    Order(&x1, &x2);
    Order(&y1, &y2);
    int w = x2 - x1 + 1, h = y2 - y1 + 1;
    if (bytes_per_row <= 0)
        bytes_per_row = (w + 7) / 8;
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w && c / 8 < bytes_per_row; ++c)
            if ((mask[static_cast<size_t>(r) * bytes_per_row + c / 8] >> (7 - c % 8)) & 1)
                Plot(x1 + c, y1 + r, state.fg);
}

void Px_Screen_Fill(int x1, int y1, int x2, int y2, int colour)
{
    Screen_Guard guard;
    Order(&x1, &x2);
    Order(&y1, &y2);
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            Plot_Raw(x, y, colour);
}

int Px_Screen_Pixel(int x, int y)
{
    Screen_Guard guard;
    return Pixel(x, y);
}

void Save_Screen_Rectangle(int x1, int y1, int x2, int y2)
{
    Screen_Guard guard;
    Order(&x1, &x2);
    Order(&y1, &y2);
    saved.valid = true;
    saved.x1 = x1;
    saved.y1 = y1;
    saved.x2 = x2;
    saved.y2 = y2;
    saved.pixels.clear();
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            saved.pixels.push_back(static_cast<uint8_t>(std::max(Pixel(x, y), 0)));
}

void Restore_Screen_Rectangle()
{
    Screen_Guard guard;
    if (!saved.valid)
        return;
    assert(saved.pixels.size() ==
           static_cast<size_t>(saved.x2 - saved.x1 + 1) * static_cast<size_t>(saved.y2 - saved.y1 + 1));
    size_t k = 0;
    for (int y = saved.y1; y <= saved.y2; ++y)
        for (int x = saved.x1; x <= saved.x2; ++x)
            Plot_Raw(x, y, saved.pixels[k++]);
}

int pxQSvR(int x1, int y1, int x2, int y2)
{
    Screen_Guard guard;
    Order(&x1, &x2);
    Order(&y1, &y2);
    return static_cast<int>(4 * sizeof(int)) + (x2 - x1 + 1) * (y2 - y1 + 1);
}

void pxSvRc(int x1, int y1, int x2, int y2, void *buffer)
{
    Screen_Guard guard;
    if (!buffer)
        return;
    Order(&x1, &x2);
    Order(&y1, &y2);
    int head[4] = {x1, y1, x2, y2};
    std::memcpy(buffer, head, sizeof head);
    uint8_t *p = static_cast<uint8_t *>(buffer) + sizeof head;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            *p++ = static_cast<uint8_t>(std::max(Pixel(x, y), 0));
}

void pxStRc(const void *buffer)
{
    Screen_Guard guard;
    if (!buffer)
        return;
    int head[4];
    std::memcpy(head, buffer, sizeof head);
    const uint8_t *p = static_cast<const uint8_t *>(buffer) + sizeof head;
    for (int y = head[1]; y <= head[3]; ++y)
        for (int x = head[0]; x <= head[2]; ++x)
            Plot_Raw(x, y, *p++);
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("platform", Screen_Reset);
