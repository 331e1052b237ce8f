// Drawing of the property sheets (see sheet_internal.h): the standard
// pictures, the face of a sheet and each element as its kind shows it, the
// scrollable areas with their sliders, the screen kept under a sheet, and the
// drawings a sheet holds (Draw_Funny_*).
#include "platform/sheet_internal.h"

#include "platform/screen_lock.h"

#include <cassert>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The standard pictures (16 x 16): a cross, a tick and a question mark.
const unsigned char break_bits[32] = {
    0x00, 0x00, 0x60, 0x06, 0x70, 0x0E, 0x38, 0x1C, 0x1C, 0x38, 0x0E, 0x70, 0x07, 0xE0, 0x03, 0xC0,
    0x03, 0xC0, 0x07, 0xE0, 0x0E, 0x70, 0x1C, 0x38, 0x38, 0x1C, 0x70, 0x0E, 0x60, 0x06, 0x00, 0x00,
};
const unsigned char ok_bits[32] = {
    0x00, 0x00, 0x00, 0x03, 0x00, 0x07, 0x00, 0x0E, 0x00, 0x1C, 0x00, 0x38, 0x00, 0x70, 0x60, 0xE0,
    0x71, 0xC0, 0x3B, 0x80, 0x1F, 0x00, 0x0E, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
};
const unsigned char help_bits[32] = {
    0x07, 0xE0, 0x0F, 0xF0, 0x1C, 0x38, 0x18, 0x18, 0x00, 0x18, 0x00, 0x38, 0x00, 0x70, 0x00, 0xE0,
    0x01, 0xC0, 0x01, 0x80, 0x01, 0x80, 0x00, 0x00, 0x00, 0x00, 0x01, 0x80, 0x01, 0x80, 0x00, 0x00,
};

}  // namespace

const PS_Picture PS_BREAK_PICTURE = {16, 16, 2, break_bits};
const PS_Picture PS_OK_PICTURE = {16, 16, 2, ok_bits};
const PS_Picture PS_HELP_PICTURE = {16, 16, 2, help_bits};

namespace gui::ps {

Saved_State Save_State()
{
    Saved_State s;
    pxQFgc(&s.fg);
    pxQVwp(&s.vx1, &s.vy1, &s.vx2, &s.vy2);
    return s;
}

void Restore_State(const Saved_State &s)
{
    pxFgc(s.fg);
    pxView(s.vx1, s.vy1, s.vx2, s.vy2);
}

void Whole_Screen() { pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1); }

void Bevel(int x1, int y1, int x2, int y2, bool raised)
{
    int light = Colour(255, 255, 255), dark = Colour(64, 64, 64);
    int a = raised ? light : dark, b = raised ? dark : light;
    for (int x = x1; x <= x2; ++x) {
        Plot(x, y1, a);
        Plot(x, y2, b);
    }
    for (int y = y1; y <= y2; ++y) {
        Plot(x1, y, a);
        Plot(x2, y, b);
    }
}

void Draw_Picture(const PS_Picture *p, int x, int y, int colour)
{
    if (!p || !p->bits)
        return;
    int fg;
    pxQFgc(&fg);
    pxFgc(colour);
    pxMask(x, y, x + p->width - 1, y + p->height - 1, p->bits, p->bytes_per_row);
    pxFgc(fg);
}

void Draw_Area(Element &a);
void Draw_Slider(Element &s);

// A button's coloured layout as it was snapped, raised; greyed (inactive)
// every pixel half way to the sheet's light grey.
void Draw_Face(const Element &e, bool grey)
{
    const Rgb *palette = Palette();
    const int w = e.x2 - e.x1 + 1, h = e.y2 - e.y1 + 1;
    if (static_cast<size_t>(w) * static_cast<size_t>(h) != e.face.size())
        return;
    size_t k = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int c = e.face[k++];
            if (grey) {
                const Rgb &p = palette[c];
                c = Colour((p.r + 192) / 2, (p.g + 192) / 2, (p.b + 192) / 2);
            }
            Plot(e.x1 + x, e.y1 + y, c);
        }
    Bevel(e.x1, e.y1, e.x2, e.y2, true);
}

void Draw_Element(Sheet &sheet, Element &e)
{
    if (e.activity == 0)
        return;
    bool grey = e.activity < 0;
    int text_colour = grey ? Colour(160, 160, 160) : Colour(0, 0, 0);
    int white = Colour(255, 255, 255);
    switch (e.kind) {
    case K_BUTTON:
    case K_HELP:
        if (e.style == BUTTON_STYLE_HTML)
            break;
        if (!e.face.empty()) {
            Draw_Face(e, grey);
            break;
        }
        Fill_Rect_Plain(e.x1, e.y1, e.x2, e.y2, GetQVSColor(-4));
        Bevel(e.x1, e.y1, e.x2, e.y2, true);
        if (e.picture)
            Draw_Picture(e.picture, (e.x1 + e.x2 + 1 - e.picture->width) / 2, (e.y1 + e.y2 + 1 - e.picture->height) / 2,
                         text_colour);
        else
            Draw_Text(e.x1 + 5, e.y1 + 15, e.text.c_str(), -1, RFONT_NORMAL, text_colour);
        break;
    case K_FLOAT:
    case K_TEXT: {
        Fill_Rect_Plain(e.x1, e.y1, e.x2, e.y2, grey ? GetQVSColor(-1) : white);
        Bevel(e.x1, e.y1, e.x2, e.y2, false);
        std::string shown;
        if (e.kind == K_FLOAT && e.dvalue) {
            shown = Fit_Float_Text(e.format.c_str(), *e.dvalue, e.width);
        } else if (e.buffer) {
            shown.assign(e.buffer, strnlen(e.buffer, static_cast<size_t>(std::max(e.capacity, 0))));
        }
        if (e.width > 0 && static_cast<int>(shown.size()) > e.width)
            shown.resize(static_cast<size_t>(e.width));
        Draw_Text(e.x1 + 3, e.y1 + 14, shown.c_str(), -1, RFONT_NORMAL, text_colour);
        break;
    }
    case K_LOGICAL:
    case K_ALTERNATIV: {
        Fill_Rect_Plain(e.x1, e.y1, e.x2, e.y2, white);
        Frame_Rect(e.x1, e.y1, e.x2, e.y2, text_colour);
        bool on = e.ivalue && (e.kind == K_LOGICAL ? *e.ivalue != 0 : *e.ivalue == e.value);
        if (on)
            Fill_Rect_Plain(e.x1 + 3, e.y1 + 3, e.x2 - 3, e.y2 - 3, text_colour);
        break;
    }
    case K_CONNECTED: Draw_Text(e.x1, e.y1 + 10, e.text.c_str(), -1, RFONT_NORMAL, text_colour); break;
    case K_STRINGLIST: {
        Fill_Rect_Plain(e.x1, e.y1, e.x2, e.y2, white);
        Bevel(e.x1, e.y1, e.x2, e.y2, false);
        int sel = e.ivalue ? *e.ivalue : -1;
        // A list with step buttons keeps its selection in view.
        if (e.stepped && sel >= 0 && sel < static_cast<int>(e.items.size()) &&
            (sel < e.first_row || sel >= e.first_row + e.rows))
            e.first_row = std::max(0, sel - e.rows + 1);
        for (int r = 0; r < e.rows; ++r) {
            int i = e.first_row + r;
            if (i >= static_cast<int>(e.items.size()))
                break;
            int top = e.y1 + 2 + r * ROW_H;
            int colour = e.items[static_cast<size_t>(i)].first;
            if (i == sel) {
                Fill_Rect_Plain(e.x1 + 2, top, e.x2 - 2, top + ROW_H - 1, Colour(0, 80, 150));
                colour = white;
            }
            Draw_Text(e.x1 + 4, top + 11, e.items[static_cast<size_t>(i)].second.c_str(), e.width, RFONT_NORMAL,
                      grey ? Colour(160, 160, 160) : colour);
        }
        if (e.stepped)  // the step buttons appear with their list
            for (Element &step : sheet.elements)
                if (step.kind == K_LIST_STEP && step.owner == e.handle)
                    Draw_Element(sheet, step);
        break;
    }
    case K_REGISTER: Frame_Rect(e.x1, e.value, e.x2, e.y2, Colour(64, 64, 64)); break;
    case K_MEMBER: {
        Fill_Rect_Plain(e.x1, e.y1, e.x2, e.y2, GetQVSColor(-4));
        Bevel(e.x1, e.y1, e.x2, e.y2, true);
        break;
    }
    case K_AREA: Draw_Area(e); break;
    case K_VSLIDER:
    case K_HSLIDER: Draw_Slider(e); break;
    case K_DRAW_AREA:
        if (e.value)
            Fill_Rect_Plain(e.x1, e.y1, e.x2, e.y2, GetQVSColor(-1));
        Bevel(std::min(e.x1, e.x2), std::min(e.y1, e.y2), std::max(e.x1, e.x2), std::max(e.y1, e.y2),
              !(e.style == 2 || e.style == 4));
        break;
    case K_DRAW_LINE: {
        int fg;
        pxQFgc(&fg);
        pxFgc(Colour(64, 64, 64));
        pxLine(e.x1, e.y1, e.x2, e.y2);
        pxFgc(fg);
        break;
    }
    case K_DRAW_TEXT: Draw_Text(e.x1, e.y1, e.text.c_str(), -1, e.font ? e.font : RFONT_NORMAL, Colour(0, 0, 0)); break;
    case K_DRAW_BOX:
        Fill_Rect_Plain(e.x1, e.y1, e.x2, e.y2, GetQVSColor(-1));
        Bevel(e.x1, e.y1, e.x2, e.y2, true);
        break;
    case K_LIST_STEP: {
        // A raised box with a small triangle pointing up or down, shown
        // while its list is.
        const Element *list = Find(e.owner);
        if (!list || list->activity == 0)
            break;
        Fill_Rect_Plain(e.x1, e.y1, e.x2, e.y2, GetQVSColor(-4));
        Bevel(e.x1, e.y1, e.x2, e.y2, true);
        int cx = (e.x1 + e.x2) / 2, cy = (e.y1 + e.y2) / 2;
        for (int i = 0; i < 4; ++i) {
            int y = e.value < 0 ? cy - 2 + i : cy + 1 - i;
            for (int x = cx - i; x <= cx + i; ++x)
                Plot(x, y, text_colour);
        }
        break;
    }
    default: break;
    }
    (void)sheet;
}

void Draw_Now(Element &e)
{
    Sheet *s = Owner_Sheet(e.handle);
    if (!s)
        return;
    Saved_State st = Save_State();
    Whole_Screen();
    Draw_Element(*s, e);
    Restore_State(st);
}

// ---- the tooltip ------------------------------------------------------------

namespace {

struct Shown_Tooltip {
    bool shown = false;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::vector<uint8_t> under;
};
Shown_Tooltip tooltip;

// The element of the top sheet under the mouse that has a comment, the last
// added first (as a press finds it); NULL when none.
const Element *Commented_Element_At(int x, int y)
{
    Sheet *s = Top();
    if (!s)
        return nullptr;
    for (auto it = s->elements.rbegin(); it != s->elements.rend(); ++it)
        if (it->activity == 1 && !it->comment.empty() && Inside(*it, x, y))
            return &*it;
    return nullptr;
}

}  // namespace

void Show_Note(int x, int y, const std::vector<std::string> &lines, bool warning)
{
    Hide_Tooltip();
    int widest = 0;
    for (const std::string &line : lines)
        widest = std::max(widest, Text_Width(line.c_str(), -1, RFONT_NORMAL));
    // Kept on the screen: a box at the right end moves left, one at the
    // bottom moves up.
    const int w = widest + 10, h = RFONT_HEIGHT * static_cast<int>(lines.size()) + 5;
    const int x1 = std::clamp(x, 0, std::max(0, NPIXEL_X - 1 - w));
    const int y1 = std::clamp(y, 0, std::max(0, NPIXEL_Y - 1 - h));
    Screen_Guard guard;
    tooltip.x1 = x1;
    tooltip.y1 = y1;
    tooltip.x2 = std::min(x1 + w, NPIXEL_X - 1);
    tooltip.y2 = std::min(y1 + h, NPIXEL_Y - 1);
    tooltip.under.clear();
    for (int py = tooltip.y1; py <= tooltip.y2; ++py)
        for (int px = tooltip.x1; px <= tooltip.x2; ++px)
            tooltip.under.push_back(static_cast<uint8_t>(std::max(Pixel(px, py), 0)));
    const int paper = Colour(255, 255, 225), ink = Colour(0, 0, 0);
    const int frame = warning ? Colour(200, 0, 0) : ink;
    for (int py = tooltip.y1; py <= tooltip.y2; ++py)
        for (int px = tooltip.x1; px <= tooltip.x2; ++px) {
            const bool edge = py == tooltip.y1 || py == tooltip.y2 || px == tooltip.x1 || px == tooltip.x2;
            const bool inner = warning && (py == tooltip.y1 + 1 || py == tooltip.y2 - 1 || px == tooltip.x1 + 1 ||
                                           px == tooltip.x2 - 1);
            Plot_Raw(px, py, edge || inner ? frame : paper);
        }
    Saved_State st = Save_State();
    Whole_Screen();
    for (size_t k = 0; k < lines.size(); ++k)
        Draw_Text(x1 + 5, y1 + static_cast<int>(k + 1) * RFONT_HEIGHT, lines[k].c_str(), -1, RFONT_NORMAL, ink);
    Restore_State(st);
    tooltip.shown = true;
}

void Show_Tooltip()
{
    Hide_Tooltip();
    const Element *e = Commented_Element_At(M_XPOS, M_YPOS);
    if (!e)
        return;
    std::vector<std::string> lines;
    for (size_t start = 0;;) {
        size_t end = e->comment.find('\n', start);
        lines.push_back(e->comment.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    // Below the mouse; at the bottom of the screen above it.
    const int h = RFONT_HEIGHT * static_cast<int>(lines.size()) + 5;
    const int y = M_YPOS + 20 + h < NPIXEL_Y ? M_YPOS + 20 : M_YPOS - 4 - h;
    Show_Note(M_XPOS, y, lines, false);
}

void Hide_Tooltip()
{
    if (!tooltip.shown)
        return;
    Screen_Guard guard;
    size_t k = 0;
    for (int y = tooltip.y1; y <= tooltip.y2; ++y)
        for (int x = tooltip.x1; x <= tooltip.x2; ++x)
            Plot_Raw(x, y, tooltip.under[k++]);
    tooltip = Shown_Tooltip();
}

void Tooltip_Forget() { tooltip = Shown_Tooltip(); }

// Visible size of an area, for the scroll range.
int Visible_W(const Element &a) { return std::abs(a.x2 - a.x1) + 1; }
int Visible_H(const Element &a) { return std::abs(a.y2 - a.y1) + 1; }

void Clamp_Scroll(Element &a)
{
    a.sx = std::clamp(a.sx, 0, std::max(0, a.content_w - Visible_W(a)));
    a.sy = std::clamp(a.sy, 0, std::max(0, a.content_h - Visible_H(a)));
}

void Draw_Area(Element &a)
{
    if (a.activity != 1 || !a.draw)
        return;
    Saved_State st = Save_State();
    int x1 = std::min(a.x1, a.x2), y1 = std::min(a.y1, a.y2);
    int x2 = std::max(a.x1, a.x2), y2 = std::max(a.y1, a.y2);
    pxView(x1, y1, x2, y2);
    a.draw(a.handle, a.sx, a.sy, x1, y1, x2, y2, a.user);
    Restore_State(st);
}

Element *Slider_Area(const Element &s) { return Find(s.owner); }

void Draw_Slider(Element &s)
{
    Element *a = Slider_Area(s);
    if (!a || s.activity == 0)
        return;
    int track = Colour(220, 220, 220), knob = GetQVSColor(-4);
    Fill_Rect_Plain(s.x1, s.y1, s.x2, s.y2, track);
    if (s.activity < 0)
        return;
    bool vertical = s.kind == K_VSLIDER;
    int visible = vertical ? Visible_H(*a) : Visible_W(*a);
    int content = vertical ? a->content_h : a->content_w;
    int pos = vertical ? a->sy : a->sx;
    int length = vertical ? s.y2 - s.y1 + 1 : s.x2 - s.x1 + 1;
    if (content <= visible || length < 8)
        return;
    int k = std::max(8, length * visible / content);
    int at = (length - k) * pos / std::max(1, content - visible);
    if (vertical) {
        Fill_Rect_Plain(s.x1 + 1, s.y1 + at, s.x2 - 1, s.y1 + at + k - 1, knob);
        Bevel(s.x1 + 1, s.y1 + at, s.x2 - 1, s.y1 + at + k - 1, true);
    } else {
        Fill_Rect_Plain(s.x1 + at, s.y1 + 1, s.x1 + at + k - 1, s.y2 - 1, knob);
        Bevel(s.x1 + at, s.y1 + 1, s.x1 + at + k - 1, s.y2 - 1, true);
    }
}

void Redraw_Sliders(const Element &a)
{
    for (int h : {a.group, a.value})
        if (Element *s = Find(h))
            Draw_Now(*s);
}

void Set_Scroll(Element &a, int sx, int sy, bool repaint)
{
    a.sx = sx;
    a.sy = sy;
    Clamp_Scroll(a);
    if (repaint && a.activity == 1) {
        Draw_Area(a);
        Redraw_Sliders(a);
    }
}

void Save_Under(Sheet &s)
{
    s.under.clear();
    for (int y = s.y1; y <= s.y2; ++y)
        for (int x = s.x1; x <= s.x2; ++x)
            s.under.push_back(static_cast<uint8_t>(std::max(Pixel(x, y), 0)));
}

void Restore_Under(const Sheet &s)
{
    // A move keeps the size and saves again, so the pixels fit the rectangle.
    assert(s.under.size() == static_cast<size_t>(s.x2 - s.x1 + 1) * static_cast<size_t>(s.y2 - s.y1 + 1));
    size_t k = 0;
    for (int y = s.y1; y <= s.y2; ++y)
        for (int x = s.x1; x <= s.x2; ++x)
            Plot_Raw(x, y, s.under[k++]);
}

void Draw_Box(const Sheet &s)
{
    Saved_State st = Save_State();
    Whole_Screen();
    // Frame 0 is a sheet without its raised frame (whole-screen sheets,
    // popups, the signal sheet), not a sheet without face: its texts are
    // drawn dark on the sheet colour like those of any other.
    Fill_Rect_Plain(s.x1, s.y1, s.x2, s.y2, GetQVSColor(-1));
    if (s.frame)
        Bevel(s.x1, s.y1, s.x2, s.y2, true);
    if (!s.title.empty()) {
        Fill_Rect_Plain(s.x1 + 2, s.y1 + 2, s.x2 - 2, s.y1 + 22, Colour(0, 84, 227));
        Draw_Text(s.x1 + 8, s.y1 + 17, s.title.c_str(), -1, RFONT_NORMAL | RFONT_BOLD, Colour(255, 255, 255));
    }
    Restore_State(st);
}

void Draw_All(Sheet &s, bool with_drawings)
{
    Saved_State st = Save_State();
    Whole_Screen();
    for (Element &e : s.elements)
        if (with_drawings ||
            (e.kind != K_DRAW_AREA && e.kind != K_DRAW_LINE && e.kind != K_DRAW_TEXT && e.kind != K_DRAW_BOX))
            Draw_Element(s, e);
    Restore_State(st);
}

}  // namespace gui::ps

using namespace gui;
using namespace gui::ps;

void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int fill)
{
    Element *e = Add(K_DRAW_AREA);
    if (!e)
        return;
    e->style = style;
    e->value = fill;
    e->x1 = x1;
    e->y1 = y1;
    e->x2 = x2;
    e->y2 = y2;
    Draw_Now(*e);
}

void Draw_Funny_Line_to_PS(int style, int x1, int y1, int x2, int y2)
{
    Element *e = Add(K_DRAW_LINE);
    if (!e)
        return;
    e->style = style;
    e->x1 = x1;
    e->y1 = y1;
    e->x2 = x2;
    e->y2 = y2;
    Draw_Now(*e);
}

void Draw_Funny_Text_to_PS(int x, int y, const char *text, int font, int style)
{
    Element *e = Add(K_DRAW_TEXT);
    if (!e)
        return;
    e->text = text ? text : "";
    e->font = font;
    e->style = style;
    e->x1 = x;
    e->y1 = y;
    Draw_Now(*e);
}

void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2)
{
    Saved_State st = Save_State();
    Whole_Screen();
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    Fill_Rect_Plain(x1, y1, x2, y2, GetQVSColor(-1));
    Bevel(x1, y1, x2, y2, true);
    Restore_State(st);
}

void gui::Tooltip_Show() { gui::ps::Show_Tooltip(); }
void gui::Tooltip_Hide() { gui::ps::Hide_Tooltip(); }
