// Text of the gui layer: the font stack, text extents and aligned, rotated
// and scaled texts in the layer's two bitmap fonts.  The fixed font
// (platform/font_glyphs.cpp, one 8 x 13 glyph per code-page-437 byte) serves
// font code 0, which the sheets choose for fixed columns, and the scaled
// graphic texts; every other font code draws in the proportional screen font
// (platform/screen_font_glyphs.cpp, DejaVu Sans rasterised at build time), so
// that labels fit the sheets' coordinates.  Both are data compiled in: the
// same pixels on every machine, and no font library loaded at run time.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/gui_internal.h"
#include "platform/gui_library.h"
#include "platform/screen_font.h"
#include "platform/screen_lock.h"

extern const unsigned char Font_Glyphs[256][13];

int RFONT_HEIGHT = 14;

namespace gui {
namespace {

const int ADVANCE = 8, ASCENT = 10, ROWS = 13;

int font = RFONT_NORMAL;
std::vector<int> font_stack;
const size_t FONT_STACK_MAX = 32;

double g_angle = 0, g_height = 12, g_factor = 1, g_spacing = 0;

int Length(const char *text, int length)
{
    if (!text)
        return 0;
    size_t n = std::strlen(text);
    if (length >= 0 && static_cast<size_t>(length) < n)
        n = static_cast<size_t>(length);
    return static_cast<int>(n);
}

bool Glyph_Bit(unsigned char c, int row, int col)
{
    if (row < 0 || row >= ROWS || col < 0 || col >= 8)
        return false;
    return (Font_Glyphs[c][row] >> (7 - col)) & 1;
}

// The text as a bitmap of n * 8 x 13 pixels (bold widens by one).
struct Text_Bitmap {
    int width = 0, height = ROWS;
    int lead = 0;   // columns of ink left of the first pen position
    std::vector<uint8_t> bits;
    bool At(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width && y < height && bits[static_cast<size_t>(y) * width + x];
    }
};

bool fixed_metrics = false;   // Gui_Fixed_Metrics_For_Tests

// The proportional face of a font code; none for the fixed font (code 0
// without style bits).
const Screen_Face *Face_Of(int f)
{
    if (fixed_metrics)
        return nullptr;
    switch (f & 0xFFFF) {
    case RFONT_FIXED: return nullptr;
    case RFONT_SMALL: return Screen_Faces[SCREEN_FACE_SMALL];
    case RFONT_SUBSCRIPT: return Screen_Faces[SCREEN_FACE_SUBSCRIPT];
    default: return Screen_Faces[SCREEN_FACE_NORMAL];
    }
}

// Plots the text's ink in the face with (x, y) the left end of the baseline;
// plot(px, py) per ink pixel.  Bold draws every glyph again one pixel right.
template <class Plot_Pixel>
void Face_Ink(const Screen_Face &face, int x, int y, const char *text, int n, bool bold, Plot_Pixel plot)
{
    int pen = x;
    for (int i = 0; i < n; ++i) {
        const Screen_Glyph &g = face.glyphs[static_cast<unsigned char>(text[i])];
        for (int r = 0; r < SCREEN_FONT_ROWS; ++r) {
            unsigned row = g.rows[r];
            if (bold)
                row |= row << 1;
            for (int k = 0; row >> k; ++k)
                if ((row >> k) & 1)
                    plot(pen + g.left + k, y - SCREEN_FONT_TOP + r);
        }
        pen += g.advance;
    }
}

// Ink width of a proportional text: the advances less the one blank column
// that ends the last glyph's advance, so that the fixed font's rule (the
// ink, not the cell) holds for both fonts.
int Face_Width(const Screen_Face &face, const char *text, int n, bool bold)
{
    if (n == 0)
        return 0;
    int w = 0;
    for (int i = 0; i < n; ++i)
        w += face.glyphs[static_cast<unsigned char>(text[i])].advance;
    return std::max(w - 1, 1) + (bold ? 1 : 0);
}

// The text in the fixed font as a bitmap of n * 8 x 13 pixels (bold widens
// by one).
Text_Bitmap Render_Fixed(const char *text, int n, bool bold)
{
    Text_Bitmap b;
    b.width = n * ADVANCE + 1;
    b.bits.assign(static_cast<size_t>(b.width) * b.height, 0);
    for (int i = 0; i < n; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        for (int r = 0; r < ROWS; ++r)
            for (int col = 0; col < 8; ++col)
                if (Glyph_Bit(c, r, col)) {
                    int x = i * ADVANCE + col;
                    b.bits[static_cast<size_t>(r) * b.width + x] = 1;
                    if (bold)
                        b.bits[static_cast<size_t>(r) * b.width + x + 1] = 1;
                }
    }
    return b;
}

// The text in the font as a bitmap from *top rows above its baseline (the
// fixed font's cell, or the face's ascent to its descent), as pxText would
// draw it.
Text_Bitmap Render(const char *text, int n, int f, int *top)
{
    const Screen_Face *face = Face_Of(f);
    bool bold = (f & RFONT_BOLD) != 0;
    if (!face) {
        *top = ASCENT;
        return Render_Fixed(text, n, bold);
    }
    *top = face->ascent;
    // A first glyph that reaches left of the pen ("J") keeps its column.
    const int lead = n > 0 ? std::max(0, -face->glyphs[static_cast<unsigned char>(text[0])].left) : 0;
    Text_Bitmap b;
    b.lead = lead;
    b.width = lead + Face_Width(*face, text, n, bold) + 2;
    b.height = face->ascent + face->descent;
    b.bits.assign(static_cast<size_t>(b.width) * b.height, 0);
    Face_Ink(*face, lead, face->ascent, text, n, bold, [&](int px, int py) {
        if (px >= 0 && px < b.width && py >= 0 && py < b.height)
            b.bits[static_cast<size_t>(py) * b.width + px] = 1;
    });
    return b;
}

// Places a w x h block in the box by the alignment code.
void Align(const int box[4], int w, int h, int code, int *x, int *y)
{
    int x1 = std::min(box[0], box[2]), x2 = std::max(box[0], box[2]);
    int y1 = std::min(box[1], box[3]), y2 = std::max(box[1], box[3]);
    int c = code % 100;
    int hpart = c & 7, vpart = c & 24;
    if (hpart == 2)
        *x = (x1 + x2 + 1 - w) / 2;
    else if (hpart == 4)
        *x = x2 + 1 - w;
    else
        *x = x1;
    if (vpart == 8)
        *y = (y1 + y2 + 1 - h) / 2;
    else if (vpart >= 16)
        *y = y2 + 1 - h;
    else
        *y = y1;
}

}  // namespace

int Current_Font() { return font; }

int Text_Width(const char *text, int length, int f)
{
    int n = Length(text, length);
    if (n == 0)
        return 0;
    if (const Screen_Face *face = Face_Of(f))
        return Face_Width(*face, text, n, (f & RFONT_BOLD) != 0);
    return ADVANCE * n - 3 + ((f & RFONT_BOLD) ? 1 : 0);
}

int Line_Height(int f)
{
    const Screen_Face *face = Face_Of(f);
    return face ? face->line + 1 : 14;
}

void Draw_Text(int x, int y, const char *text, int length, int f, int colour)
{
    Screen_Guard guard;
    int n = Length(text, length);
    bool bold = (f & RFONT_BOLD) != 0;
    if (const Screen_Face *face = Face_Of(f)) {
        Face_Ink(*face, x, y, text, n, bold, [&](int px, int py) { Plot(px, py, colour); });
        return;
    }
    for (int i = 0; i < n; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        for (int r = 0; r < ROWS; ++r) {
            unsigned char row = Font_Glyphs[c][r];
            if (bold)
                row = static_cast<unsigned char>(row | (row >> 1));
            for (int col = 0; col < 8; ++col)
                if ((row >> (7 - col)) & 1)
                    Plot(x + i * ADVANCE + col, y - ASCENT + r, colour);
            if (bold && (Font_Glyphs[c][r] & 1))
                Plot(x + i * ADVANCE + 8, y - ASCENT + r, colour);
        }
    }
}

void Font_Reset()
{
    fixed_metrics = false;
    font = RFONT_NORMAL;
    font_stack.clear();
    RFONT_HEIGHT = 14;
    g_angle = 0;
    g_height = 12;
    g_factor = 1;
    g_spacing = 0;
}

}  // namespace gui

using namespace gui;

void Init_RFont() { Font_Reset(); }

void Pop_RFont(int f)
{
    if (font_stack.size() < FONT_STACK_MAX)
        font_stack.push_back(font);
    else
        font_stack.back() = font;
    font = f;
    RFONT_HEIGHT = Line_Height(font);
}

void Push_RFont()
{
    if (font_stack.empty())
        return;
    font = font_stack.back();
    font_stack.pop_back();
    RFONT_HEIGHT = Line_Height(font);
}

void pxSFnt(int f)
{
    font = f;
    RFONT_HEIGHT = Line_Height(font);
}

void pxText(int x, int y, const char *text, int length) { Draw_Text(x, y, text, length, font, Current_Foreground()); }

void pxQTxX(const char *text, int length, int *left, int *right)
{
    if (left)
        *left = 0;
    if (right)
        *right = Text_Width(text, length, font);
}

void pxBTxt(const int box[4], const char *text, int length, int code)
{
    Screen_Guard guard;
    if (!box)
        return;
    int n = Length(text, length);
    if (n == 0)
        return;
    if (code < 200)
        code = 201;
    int rotation = code & 0x700;
    code &= ~0x700;
    int top = 0;
    Text_Bitmap b = Render(text, n, font, &top);
    int w = Text_Width(text, length, font) + b.lead, h = b.height;
    bool quarter = rotation == 0x100 || rotation == 0x400;
    int x, y;
    Align(box, quarter ? h : w, quarter ? w : h, code, &x, &y);
    int colour = Current_Foreground();
    for (int v = 0; v < h; ++v)
        for (int u = 0; u < w; ++u) {
            if (!b.At(u, v))
                continue;
            int px, py;
            switch (rotation) {
            case 0x100:
                px = x + v;
                py = y + (w - 1 - u);
                break;          // 90 ccw
            case 0x200:
                px = x + (w - 1 - u);
                py = y + (h - 1 - v);
                break;  // 180
            case 0x400:
                px = x + (h - 1 - v);
                py = y + u;
                break;           // 270
            default:
                px = x + u;
                py = y + v;
                break;
            }
            Plot(px, py, colour);
        }
}

void Gui_Fixed_Metrics_For_Tests(int on)
{
    fixed_metrics = on != 0;
    RFONT_HEIGHT = Line_Height(font);
}

void pxOrnt(double angle, int) { g_angle = angle; }
void pxChH(double height) { g_height = height > 0 ? height : 12; }
void pxExpF(double factor) { g_factor = factor > 0 ? factor : 1; }
void pxSpac(double spacing) { g_spacing = spacing; }

void pxQGTX(const char *text, int length, double *width, double *height)
{
    int n = Length(text, length);
    double scale = g_height / ASCENT;
    double advance = ADVANCE * scale * g_factor + g_spacing * g_height;
    double w = n ? n * advance - 3 * scale * g_factor - g_spacing * g_height : 0;
    if (width)
        *width = w;
    if (height)
        *height = g_height;
}

void pxGBTt(int x1, int y1, int, int, const char *text, int length, int code)
{
    Screen_Guard guard;
    int n = Length(text, length);
    if (n == 0)
        return;
    double scale = g_height / ASCENT;
    double cw = scale * g_factor;                         // one glyph column
    double advance = ADVANCE * cw + g_spacing * g_height;
    double w, h;
    pxQGTX(text, length, &w, &h);
    Text_Bitmap b = Render_Fixed(text, n, (font & RFONT_BOLD) != 0);
    // Anchor in text space (u right, v down from the top of the glyph cell).
    int c = (code < 200 ? 201 : code) % 100;
    double au = (c & 7) == 2 ? w / 2 : (c & 7) == 4 ? w : 0;
    double av = (c & 24) == 8 ? ASCENT * scale / 2 : (c & 24) >= 16 ? ASCENT * scale : 0;
    double cs = std::cos(g_angle), sn = std::sin(g_angle);
    double full_h = ROWS * scale;
    // Bounding box of the rotated text on the screen.
    double corners[4][2] = {{0, 0}, {w + cw, 0}, {w + cw, full_h}, {0, full_h}};
    double minx = 1e9, maxx = -1e9, miny = 1e9, maxy = -1e9;
    for (auto &p : corners) {
        double du = p[0] - au, dv = p[1] - av;
        double sx = x1 + du * cs + dv * sn, sy = y1 - du * sn + dv * cs;
        minx = std::min(minx, sx);
        maxx = std::max(maxx, sx);
        miny = std::min(miny, sy);
        maxy = std::max(maxy, sy);
    }
    int colour = Current_Foreground();
    for (int py = static_cast<int>(std::floor(miny)); py <= static_cast<int>(std::ceil(maxy)); ++py)
        for (int px = static_cast<int>(std::floor(minx)); px <= static_cast<int>(std::ceil(maxx)); ++px) {
            double dx = px - x1, dy = py - y1;
            double du = dx * cs - dy * sn, dv = dx * sn + dy * cs;
            double u = du + au, v = dv + av;
            if (u < 0 || v < 0)
                continue;
            int index = static_cast<int>(u / advance);
            double inside = u - index * advance;
            int col = static_cast<int>(inside / cw), row = static_cast<int>(v / scale);
            if (index >= n || col >= 8)
                continue;
            if (b.At(index * ADVANCE + col, row))
                Plot(px, py, colour);
        }
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("platform", Font_Reset);
