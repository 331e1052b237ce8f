// Property sheets of the gui layer: the stack of modal sheets, their
// elements (buttons, help buttons, escape areas, fields, check boxes, radio
// buttons, string lists, registers, scrollable areas with sliders, plain
// drawings), the modal wait Edit_Prop_Sheet, the short editors and the popup
// menu.  Sheets take events only through Gui_Next_Event / Gui_Take_Event and
// draw only through the pixel calls (gui_internal.h), so they do not know
// where events come from or where the screen goes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui_internal.h"
#include "platform/gui_library.h"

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

namespace gui {
namespace {

enum Kind {
    K_BUTTON, K_HELP, K_ESCAPE, K_FLOAT, K_TEXT, K_LOGICAL, K_ALTERNATIV, K_CONNECTED,
    K_STRINGLIST, K_REGISTER, K_MEMBER, K_AREA, K_VSLIDER, K_HSLIDER, K_DRAW_AREA,
    K_DRAW_LINE, K_DRAW_TEXT, K_DRAW_BOX,
};

const int ROW_H = 14;       // a line of a string list, a wheel step
const int SLIDER_W = 17;

struct Element {
    int handle = 0;
    int kind = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int code = 0;
    int activity = 1;
    const PS_Picture *picture = nullptr;
    std::string text, comment, help_key, format;
    bool move_events = false;
    double *dvalue = nullptr;
    int width = 0, style = 0, font = 0;
    char *buffer = nullptr;
    int capacity = 0;
    int *ivalue = nullptr;
    int group = 0, value = 0;
    std::vector<std::pair<int, std::string>> items;
    int rows = 0, first_row = 0;
    PS_Scroll_Draw_Fct draw = nullptr;
    void *user = nullptr;
    int content_w = 0, content_h = 0, sx = 0, sy = 0;
    int frame_flag = 1;
    int owner = 0;            // area of a slider, register of a member,
                              // button of a connected text
};

struct Sheet {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int frame = 0, movable = 0;
    int dx = 0, dy = 0;           // how far the user moved the sheet
    std::string title;
    std::vector<Element> elements;
    std::vector<uint8_t> under;   // the screen under the sheet
    int *dx_var = nullptr, *dy_var = nullptr;
    int windows_break = 0, windows_ok = 0, keyboard_break = 0, ok_key = 0;
    int click_outside = 0, move_code = 0, forced = 0;
    bool active = false;
};

std::vector<std::unique_ptr<Sheet>> sheets;
int next_handle = 1;
int base_x1 = 0, base_y1 = 0, base_x2 = -1, base_y2 = -1;
int short_edit_scroll = 0;
long key_left_at = -1;      // taken count when a key was left for an area
int pending_forced = 0;

Sheet *Top() { return sheets.empty() ? nullptr : sheets.back().get(); }

Element *Find(int handle)
{
    for (auto it = sheets.rbegin(); it != sheets.rend(); ++it)
        for (Element &e : (*it)->elements)
            if (e.handle == handle)
                return &e;
    return nullptr;
}

Sheet *Owner_Sheet(int handle)
{
    for (auto &s : sheets)
        for (Element &e : s->elements)
            if (e.handle == handle)
                return s.get();
    return nullptr;
}

Element *Add(int kind)
{
    Sheet *s = Top();
    if (!s)
        return nullptr;
    s->elements.emplace_back();
    Element &e = s->elements.back();
    e.handle = next_handle++;
    e.kind = kind;
    return &e;
}

bool Inside(const Element &e, int x, int y)
{
    return x >= std::min(e.x1, e.x2) && x <= std::max(e.x1, e.x2) && y >= std::min(e.y1, e.y2) &&
           y <= std::max(e.y1, e.y2);
}

int Colour(int r, int g, int b) { return Nearest_RGB_Color(r, g, b); }

// ---- drawing ----------------------------------------------------------------

struct Saved_State {
    int fg, vx1, vy1, vx2, vy2;
};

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
    for (int x = x1; x <= x2; ++x) { Plot(x, y1, a); Plot(x, y2, b); }
    for (int y = y1; y <= y2; ++y) { Plot(x1, y, a); Plot(x2, y, b); }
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
        Fill_Rect_Plain(e.x1, e.y1, e.x2, e.y2, GetQVSColor(-4));
        Bevel(e.x1, e.y1, e.x2, e.y2, true);
        if (e.picture)
            Draw_Picture(e.picture, (e.x1 + e.x2 + 1 - e.picture->width) / 2,
                         (e.y1 + e.y2 + 1 - e.picture->height) / 2, text_colour);
        else
            Draw_Text(e.x1 + 5, e.y1 + 15, e.text.c_str(), -1, 0x1000, text_colour);
        break;
    case K_FLOAT:
    case K_TEXT: {
        Fill_Rect_Plain(e.x1, e.y1, e.x2, e.y2, grey ? GetQVSColor(-1) : white);
        Bevel(e.x1, e.y1, e.x2, e.y2, false);
        std::string shown;
        if (e.kind == K_FLOAT && e.dvalue) {
            char buf[128];
            std::snprintf(buf, sizeof buf, e.format.c_str(), *e.dvalue);
            shown = buf;
        } else if (e.buffer) {
            shown.assign(e.buffer, strnlen(e.buffer, static_cast<size_t>(std::max(e.capacity, 0))));
        }
        if (e.width > 0 && static_cast<int>(shown.size()) > e.width)
            shown.resize(static_cast<size_t>(e.width));
        Draw_Text(e.x1 + 3, e.y1 + 14, shown.c_str(), -1, 0x1000, text_colour);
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
    case K_CONNECTED:
        Draw_Text(e.x1, e.y1 + 10, e.text.c_str(), -1, 0x1000, text_colour);
        break;
    case K_STRINGLIST: {
        Fill_Rect_Plain(e.x1, e.y1, e.x2, e.y2, white);
        Bevel(e.x1, e.y1, e.x2, e.y2, false);
        int sel = e.ivalue ? *e.ivalue : -1;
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
            Draw_Text(e.x1 + 4, top + 11, e.items[static_cast<size_t>(i)].second.c_str(), e.width, 0x1000,
                      grey ? Colour(160, 160, 160) : colour);
        }
        break;
    }
    case K_REGISTER:
        Frame_Rect(e.x1, e.value, e.x2, e.y2, Colour(64, 64, 64));
        break;
    case K_MEMBER: {
        Fill_Rect_Plain(e.x1, e.y1, e.x2, e.y2, GetQVSColor(-4));
        Bevel(e.x1, e.y1, e.x2, e.y2, true);
        break;
    }
    case K_AREA:
        Draw_Area(e);
        break;
    case K_VSLIDER:
    case K_HSLIDER:
        Draw_Slider(e);
        break;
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
    case K_DRAW_TEXT:
        Draw_Text(e.x1, e.y1, e.text.c_str(), -1, e.font ? e.font : 0x1000, Colour(0, 0, 0));
        break;
    case K_DRAW_BOX:
        Fill_Rect_Plain(e.x1, e.y1, e.x2, e.y2, GetQVSColor(-1));
        Bevel(e.x1, e.y1, e.x2, e.y2, true);
        break;
    default:
        break;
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

// ---- events -----------------------------------------------------------------

// Waits for the release of the button pressed on e; true when it comes
// with the mouse still over e.
bool Wait_Release(const Element &e)
{
    while (M_LEFT || M_RIGHT) {
        Script_Event ev;
        if (!Gui_Next_Event(&ev))
            Queue_Dry_Close("the button release");
        Get_Mouse_Event();
    }
    return Inside(e, M_XPOS, M_YPOS);
}

void Drag_Slider(Element &s)
{
    Element *a = Slider_Area(s);
    if (!a || s.activity != 1)
        return;
    bool vertical = s.kind == K_VSLIDER;
    for (;;) {
        int visible = vertical ? Visible_H(*a) : Visible_W(*a);
        int content = vertical ? a->content_h : a->content_w;
        int length = vertical ? s.y2 - s.y1 + 1 : s.x2 - s.x1 + 1;
        int at = vertical ? M_YPOS - s.y1 : M_XPOS - s.x1;
        int range = std::max(0, content - visible);
        int pos = length > 1 ? static_cast<int>(static_cast<long long>(std::clamp(at, 0, length - 1)) * range /
                                                 (length - 1))
                             : 0;
        if (vertical)
            Set_Scroll(*a, a->sx, pos, true);
        else
            Set_Scroll(*a, pos, a->sy, true);
        if (!M_LEFT)
            return;
        Script_Event ev;
        if (!Gui_Next_Event(&ev))
            Queue_Dry_Close("the slider release");
        Get_Mouse_Event();
    }
}

Element *Hit(Sheet &s, int x, int y)
{
    for (auto it = s.elements.rbegin(); it != s.elements.rend(); ++it) {
        Element &e = *it;
        if (e.activity != 1)
            continue;
        switch (e.kind) {
        case K_BUTTON: case K_HELP: case K_ESCAPE: case K_FLOAT: case K_TEXT: case K_LOGICAL:
        case K_ALTERNATIV: case K_CONNECTED: case K_STRINGLIST: case K_MEMBER: case K_VSLIDER:
        case K_HSLIDER:
            if (Inside(e, x, y))
                return &e;
            break;
        default:
            break;
        }
    }
    return nullptr;
}

Element *Escape_At(Sheet &s, int x, int y, bool moves_only)
{
    for (auto it = s.elements.rbegin(); it != s.elements.rend(); ++it)
        if (it->kind == K_ESCAPE && it->activity == 1 && (!moves_only || it->move_events) &&
            Inside(*it, x, y))
            return &*it;
    return nullptr;
}

Element *Area_At(Sheet &s, int x, int y)
{
    for (auto it = s.elements.rbegin(); it != s.elements.rend(); ++it)
        if (it->kind == K_AREA && it->activity == 1 && Inside(*it, x, y))
            return &*it;
    return nullptr;
}

// Operates a field, box or list element; returns its code.
int Operate(Element &e, int row_y)
{
    switch (e.kind) {
    case K_LOGICAL:
        if (e.ivalue)
            *e.ivalue = *e.ivalue ? 0 : 1;
        Draw_Now(e);
        return e.code;
    case K_ALTERNATIV:
        if (e.ivalue)
            *e.ivalue = e.value;
        if (Sheet *s = Owner_Sheet(e.handle))
            for (Element &o : s->elements)
                if (o.kind == K_ALTERNATIV && o.ivalue == e.ivalue)
                    Draw_Now(o);
        return e.code;
    case K_FLOAT:
        if (e.dvalue)
            Short_Edit_Float(e.x1, e.y1, e.format.c_str(), e.dvalue);
        Draw_Now(e);
        return e.code;
    case K_TEXT:
        if (e.buffer)
            Short_Edit_Text(e.x1, e.y1, e.buffer, e.width, 0);
        Draw_Now(e);
        return e.code;
    case K_STRINGLIST: {
        int i = e.first_row + (row_y - e.y1 - 2) / ROW_H;
        if (row_y >= 0 && i >= 0 && i < static_cast<int>(e.items.size()) && e.ivalue)
            *e.ivalue = i;
        Draw_Now(e);
        return e.code;
    }
    case K_CONNECTED:
        if (Element *b = Find(e.owner))
            if (b->activity == 1)
                return b->kind == K_BUTTON || b->kind == K_MEMBER ? b->code : Operate(*b, -1);
        return 0;
    default:
        return e.code;
    }
}

bool Known_Code(Sheet &s, int code)
{
    return code == s.windows_break || code == s.windows_ok || code == s.keyboard_break ||
           code == s.ok_key || code == s.click_outside || code == s.move_code;
}

int Window_Close(Sheet *s)
{
    if (s && s->windows_break)
        return s->windows_break;
    if (QVS_Close_Fct f = QVSGetCloseFct()) {
        f();
        return 0;
    }
    std::fprintf(stderr, "gui: the window was closed: the run ends\n");
    std::fflush(nullptr);
    std::exit(0);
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
        Draw_Text(s.x1 + 8, s.y1 + 17, s.title.c_str(), -1, 0x11000, Colour(255, 255, 255));
    }
    Restore_State(st);
}

void Draw_All(Sheet &s, bool with_drawings)
{
    Saved_State st = Save_State();
    Whole_Screen();
    for (Element &e : s.elements)
        if (with_drawings || (e.kind != K_DRAW_AREA && e.kind != K_DRAW_LINE && e.kind != K_DRAW_TEXT &&
                              e.kind != K_DRAW_BOX))
            Draw_Element(s, e);
    Restore_State(st);
}

// A drag on the title bar of a movable sheet moves it, kept on the screen.
// Returns true when the press was on the title bar.
bool Move_Sheet(Sheet &s)
{
    if (!s.movable || s.title.empty() || M_XPOS < s.x1 || M_XPOS > s.x2 || M_YPOS < s.y1 ||
        M_YPOS > s.y1 + 22)
        return false;
    int px = M_XPOS, py = M_YPOS;
    while (M_LEFT) {
        Script_Event ev;
        if (!Gui_Next_Event(&ev))
            Queue_Dry_Close("the end of a sheet move");
        Get_Mouse_Event();
    }
    int nx1 = s.x1 + M_XPOS - px, ny1 = s.y1 + M_YPOS - py;
    int nx2 = nx1 + s.x2 - s.x1, ny2 = ny1 + s.y2 - s.y1;
    Check_Prop_Sheet_Frames(&nx1, &ny1, &nx2, &ny2);
    int dx = nx1 - s.x1, dy = ny1 - s.y1;
    if (dx == 0 && dy == 0)
        return true;
    Restore_Under(s);
    s.x1 += dx; s.x2 += dx; s.y1 += dy; s.y2 += dy;
    for (Element &e : s.elements) {
        e.x1 += dx; e.x2 += dx; e.y1 += dy; e.y2 += dy;
        if (e.kind == K_REGISTER)
            e.value += dy;  // the bottom of its tab row
    }
    s.dx += dx;
    s.dy += dy;
    if (s.dx_var) *s.dx_var = s.dx;
    if (s.dy_var) *s.dy_var = s.dy;
    Save_Under(s);
    Draw_Box(s);
    Draw_All(s, true);
    return true;
}

// Serves a press already taken (the mouse variables are at it); returns
// the code it gives, 0 for none.
int Serve_Press(Sheet &s, int button)
{
    if (button == 2) {
        Element *area = Escape_At(s, M_XPOS, M_YPOS, false);
        return area ? area->code : 0;
    }
    Element *e = Hit(s, M_XPOS, M_YPOS);
    if (!e && Move_Sheet(s))
        return s.move_code;
    if (!e) {
        bool outside = M_XPOS < s.x1 || M_XPOS > s.x2 || M_YPOS < s.y1 || M_YPOS > s.y2;
        return outside ? s.click_outside : 0;
    }
    switch (e->kind) {
    case K_ESCAPE:
        return e->code;
    case K_VSLIDER:
    case K_HSLIDER:
        Drag_Slider(*e);
        return 0;
    case K_HELP: {
        std::string key = e->help_key;
        if (Wait_Release(*e))
            Helpview(key.c_str());
        return 0;
    }
    case K_STRINGLIST: {
        int y = M_YPOS;
        Element copy = *e;
        if (!Wait_Release(copy))
            return 0;
        Element *again = Find(copy.handle);
        return again ? Operate(*again, y) : 0;
    }
    default: {
        int handle = e->handle;
        Element copy = *e;
        if (!Wait_Release(copy))
            return 0;
        Element *again = Find(handle);
        if (!again)
            return 0;
        if (again->kind == K_BUTTON || again->kind == K_MEMBER)
            return again->code;
        return Operate(*again, -1);
    }
    }
}

// Serves one event for the sheet; returns the code it gives, 0 for none.
int Serve(Sheet &s, const Script_Event &ev)
{
    switch (ev.kind) {
    case EVENT_MOUSE_MOVE: {
        Gui_Take_Event();
        Element *area = Escape_At(s, M_XPOS, M_YPOS, true);
        return area ? area->code : 0;
    }
    case EVENT_MOUSE_DOWN:
        Gui_Take_Event();
        return Serve_Press(s, ev.value);
    case EVENT_MOUSE_UP:
        Gui_Take_Event();
        return 0;
    case EVENT_MOUSE_SCROLL: {
        Gui_Take_Event();
        if (!Get_MouseWheel_Activity())
            return 0;
        if (Element *a = Area_At(s, M_XPOS, M_YPOS))
            Set_Scroll(*a, a->sx, a->sy - 3 * ROW_H * ev.value, true);
        return 0;
    }
    case EVENT_KEY: {
        if (ev.value == 27 && (s.keyboard_break || s.windows_break)) {
            Gui_Take_Event();
            return s.keyboard_break ? s.keyboard_break : s.windows_break;
        }
        if (ev.value == 13 && (s.ok_key || s.windows_ok)) {
            Gui_Take_Event();
            return s.ok_key ? s.ok_key : s.windows_ok;
        }
        // The key stays for the area's owner; when the owner left it, the
        // next wait drops it instead of answering with the area again.
        Element *area = Escape_At(s, M_XPOS, M_YPOS, false);
        if (area && key_left_at != Gui_Taken_Count()) {
            key_left_at = Gui_Taken_Count();
            return area->code;
        }
        Gui_Take_Event();
        return 0;
    }
    case EVENT_CODE: {
        Gui_Take_Event();
        int code = ev.value;
        for (Element &e : s.elements) {
            if (e.code != code || e.activity != 1 || code == 0)
                continue;
            switch (e.kind) {
            case K_BUTTON: case K_ESCAPE: case K_MEMBER:
                return code;
            case K_LOGICAL: case K_ALTERNATIV: case K_FLOAT: case K_TEXT: case K_STRINGLIST:
                return Operate(e, -1);
            default:
                break;
            }
        }
        if (code != 0 && Known_Code(s, code))
            return code;
        std::fprintf(stderr, "gui: code %d operates no control of the sheet\n", code);
        return 0;
    }
    case EVENT_CLOSE:
        Gui_Take_Event();
        return Window_Close(&s);
    default:
        std::fprintf(stderr, "gui: %s event not asked for by the sheet\n",
                     ev.kind == EVENT_ANSWER ? "answer" : "string");
        Gui_Take_Event();
        return 0;
    }
}

// ---- short editors ------------------------------------------------------------

// Edits text in place; see Short_Edit_Text.  max is the editable length.
int Edit_Line(int x, int y, std::string *text, size_t max)
{
    std::string old = *text;
    size_t caret = text->size();
    bool fresh = true;  // the first character typed replaces the text
    int white = Colour(255, 255, 255), black = Colour(0, 0, 0);
    auto show = [&]() {
        Saved_State st = Save_State();
        Whole_Screen();
        int w = 8 * static_cast<int>(std::max(max, text->size())) + 6;
        Fill_Rect_Plain(x, y, x + w, y + 18, white);
        Frame_Rect(x, y, x + w, y + 18, black);
        Draw_Text(x + 3, y + 14, text->c_str(), -1, 0x1000, black);
        Restore_State(st);
    };
    show();
    for (;;) {
        Script_Event ev;
        if (!Gui_Next_Event(&ev))
            Queue_Dry_Close("a short editor");
        if (ev.kind == EVENT_MOUSE_MOVE || ev.kind == EVENT_MOUSE_UP || ev.kind == EVENT_MOUSE_SCROLL) {
            Gui_Take_Event();
            continue;
        }
        if (ev.kind != EVENT_KEY) {
            LAST_SHEET_EDIT_KEY = 0;
            return 0;  // a press or another event ends the edit; it stays
        }
        Gui_Take_Event();
        int k = ev.value;
        if (k == 13 || k == 9) {
            LAST_SHEET_EDIT_KEY = k;
            return 1;
        }
        if (k == 27) {
            LAST_SHEET_EDIT_KEY = k;
            *text = old;
            return 0;
        }
        if (k == 328 || k == 336) {  // Up, Down: the caller moves between rows
            LAST_SHEET_EDIT_KEY = k;
            return 0;
        }
        if (k == 8) {
            if (fresh) { text->clear(); caret = 0; }
            else if (caret > 0) text->erase(--caret, 1);
        } else if (k == 339) {
            if (caret < text->size()) text->erase(caret, 1);
        } else if (k == 331) {
            if (caret > 0) --caret;
        } else if (k == 333) {
            if (caret < text->size()) ++caret;
        } else if (k == 327) {
            caret = 0;
        } else if (k == 335) {
            caret = text->size();
        } else if (k >= 32 && k <= 255) {
            if (fresh) { text->clear(); caret = 0; }
            if (text->size() < max) text->insert(caret++, 1, static_cast<char>(k));
        }
        fresh = false;
        show();
    }
}

}  // namespace

void Sheets_Reset()
{
    sheets.clear();
    base_x1 = base_y1 = 0;
    base_x2 = base_y2 = -1;
    short_edit_scroll = 0;
    pending_forced = 0;
    key_left_at = -1;
}

}  // namespace gui

using namespace gui;

// ---- sheets -------------------------------------------------------------------

int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int frame, int move, const char *title, int, int)
{
    auto s = std::make_unique<Sheet>();
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    s->x1 = x1; s->y1 = y1; s->x2 = x2; s->y2 = y2;
    s->frame = frame;
    s->movable = move;
    s->title = title ? title : "";
    s->forced = pending_forced;
    pending_forced = 0;
    Save_Under(*s);
    Draw_Box(*s);
    sheets.push_back(std::move(s));
    return 0;
}

int Activate_Prop_Sheet()
{
    Sheet *s = Top();
    if (!s)
        return 1;
    s->active = true;
    Draw_All(*s, false);
    if (s->dx_var) *s->dx_var = s->dx;
    if (s->dy_var) *s->dy_var = s->dy;
    return 0;
}

void Undefine_Prop_Sheet()
{
    Sheet *s = Top();
    if (!s)
        return;
    Restore_Under(*s);
    sheets.pop_back();
}

int Check_Prop_Sheet_Frames(int *x1, int *y1, int *x2, int *y2)
{
    if (!x1 || !y1 || !x2 || !y2)
        return 0;
    int bx1 = base_x1, by1 = base_y1;
    int bx2 = base_x2 >= 0 ? base_x2 : NPIXEL_X - 1, by2 = base_y2 >= 0 ? base_y2 : NPIXEL_Y - 1;
    int ox1 = *x1, oy1 = *y1;
    auto fit = [](int *a, int *b, int lo, int hi) {
        if (*a > *b) std::swap(*a, *b);
        if (*b > hi) { *a -= *b - hi; *b = hi; }
        if (*a < lo) { *b += lo - *a; *a = lo; }
        if (*b > hi) *b = hi;  // wider than the base: cut
    };
    fit(x1, x2, bx1, bx2);
    fit(y1, y2, by1, by2);
    return *x1 != ox1 || *y1 != oy1 ? 1 : 0;
}

void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2)
{
    base_x1 = std::min(x1, x2);
    base_y1 = std::min(y1, y2);
    base_x2 = std::max(x1, x2);
    base_y2 = std::max(y1, y2);
}

void Inquire_Prop_Sheet_Displacement(int *dx, int *dy)
{
    Sheet *s = Top();
    if (dx) *dx = s ? s->dx : 0;
    if (dy) *dy = s ? s->dy : 0;
}

void Prop_Sheet_Displacement(int *dx, int *dy)
{
    if (Sheet *s = Top()) {
        s->dx_var = dx;
        s->dy_var = dy;
    }
    Inquire_Prop_Sheet_Displacement(dx, dy);
}

int Prop_Sheet_Depth() { return static_cast<int>(sheets.size()); }
void Prop_Sheets_Reset() { Sheets_Reset(); }
void Init_Prop_Sheets() {}
void Exit_Prop_Sheets()
{
    while (!sheets.empty())
        Undefine_Prop_Sheet();
}

int Edit_Prop_Sheet()
{
    Sheet *s = Top();
    if (!s)
        return 0;
    if (s->forced) {
        int code = s->forced;
        s->forced = 0;
        return code;
    }
    if (int steps = Gui_Take_Pending_Wheel())
        if (Element *a = Area_At(*s, M_XPOS, M_YPOS))
            Set_Scroll(*a, a->sx, a->sy - 3 * ROW_H * steps, true);
    // The press that ended a text-area edit was taken by its message wait
    // but goes on to the sheet, so that one click on OK closes it.
    int px, py;
    if (Gui_Take_Pending_Press(&px, &py)) {
        M_XPOS = px;
        M_YPOS = py;
        if (int code = Serve_Press(*s, 1))
            return code;
    }
    for (;;) {
        Script_Event ev;
        if (!Gui_Next_Event(&ev))
            Queue_Dry_Close("Edit_Prop_Sheet");
        s = Top();  // the loop's duties may have run a sheet of their own
        if (!s)
            return 0;
        if (int code = Serve(*s, ev))
            return code;
    }
}

int Quick_Check_Prop_Sheet()
{
    Sheet *s = Top();
    Script_Event ev;
    if (!s || !Gui_Next_Event(&ev)) {
        Gui_Stall("Quick_Check_Prop_Sheet");
        return 0;
    }
    s = Top();
    if (!s)
        return 0;
    int code = Serve(*s, ev);
    if (!code)
        Gui_Stall("Quick_Check_Prop_Sheet");
    return code;
}

void Set_Forced_Next_Event_to_Prop_Sheet(int code)
{
    if (Sheet *s = Top())
        s->forced = code;
    else
        pending_forced = code;
}

// ---- element settings ---------------------------------------------------------

void Change_Activity_PS(int element, int activity)
{
    Element *e = Find(element);
    if (!e)
        return;
    e->activity = activity > 0 ? 1 : activity < 0 ? -1 : 0;
    if (e->kind == K_AREA) {
        if (e->activity == 1) {
            Draw_Area(*e);
            Redraw_Sliders(*e);
        }
        return;
    }
    Sheet *s = Owner_Sheet(element);
    if (s && s->active)
        Draw_Now(*e);
}

int ActivState_of_Button_PS(int element)
{
    Element *e = Find(element);
    return e ? e->activity : 0;
}

void Change_Position_PS(int element, int x, int y)
{
    Element *e = Find(element);
    if (!e)
        return;
    int dx = x - e->x1, dy = y - e->y1;
    e->x1 += dx; e->x2 += dx; e->y1 += dy; e->y2 += dy;
    Sheet *s = Owner_Sheet(element);
    if (s && s->active)
        Draw_Now(*e);
}

void Change_Action_State_PS(int, void *) {}
void Reset_Button_Frame(int) {}
void Snap_Colored_Layout_of_Single_Button(int) {}

void Set_Comment_to_Button_PS(int element, const char *comment)
{
    if (Element *e = Find(element))
        e->comment = comment ? comment : "";
}

const char *Comment_of_Button_PS(int element)
{
    Element *e = Find(element);
    return e && !e->comment.empty() ? e->comment.c_str() : nullptr;
}

void Move_Mouse_Cursor_to_Button_of_PS(int element, int dx, int dy)
{
    if (Element *e = Find(element))
        msStCu(std::min(e->x1, e->x2) + dx, std::min(e->y1, e->y2) + dy);
}

void Set_TextStyle_of_Button_PS(int, int, int, int, int) {}

int Add_Single_Button_to_PS(int x, int y, int, int code, int, const PS_Picture *picture, int)
{
    Element *e = Add(K_BUTTON);
    if (!e)
        return 0;
    e->code = code;
    e->picture = picture;
    int w = picture ? picture->width + 8 : 32, h = picture ? picture->height + 8 : 24;
    e->x1 = x; e->y1 = y; e->x2 = x + w - 1; e->y2 = y + h - 1;
    return e->handle;
}

int Add_Single_Button_to_PS(int x, int y, int, int code, int, const char *text, int)
{
    Element *e = Add(K_BUTTON);
    if (!e)
        return 0;
    e->code = code;
    e->text = text ? text : "";
    e->x1 = x; e->y1 = y;
    e->x2 = x + 8 * static_cast<int>(e->text.size()) + 10 - 1;
    e->y2 = y + 22 - 1;
    return e->handle;
}

int Add_Help_to_PS(int x, int y, const char *key)
{
    Element *e = Add(K_HELP);
    if (!e)
        return 0;
    e->picture = &PS_HELP_PICTURE;
    e->help_key = key ? key : "";
    e->x1 = x; e->y1 = y; e->x2 = x + 23; e->y2 = y + 23;
    return e->handle;
}

int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int, int code)
{
    Element *e = Add(K_ESCAPE);
    if (!e)
        return 0;
    e->x1 = x1; e->y1 = y1; e->x2 = x2; e->y2 = y2;
    e->code = code;
    return e->handle;
}

void Set_Escape_Area_to_MouseMoveEvent(int area, int on)
{
    if (Element *e = Find(area))
        e->move_events = on != 0;
}

int Add_Float_to_PS(int x, int y, int width, const char *format, int, int code, double *value)
{
    Element *e = Add(K_FLOAT);
    if (!e)
        return 0;
    e->format = format ? format : "%g";
    e->width = width;
    e->dvalue = value;
    e->code = code;
    e->x1 = x - 3; e->y1 = y - 14; e->x2 = x + 8 * std::max(width, 1) + 3; e->y2 = y + 4;
    return e->handle;
}

void Set_Prop_Sheet_Edit_Float_Auto_Mode() {}

int Add_Text_to_PS(int x, int y, int length, char *buffer, int capacity, int code)
{
    Element *e = Add(K_TEXT);
    if (!e)
        return 0;
    e->buffer = buffer;
    e->capacity = capacity;
    e->width = length;
    e->code = code;
    e->x1 = x - 3; e->y1 = y - 14; e->x2 = x + 8 * std::max(length, 1) + 3; e->y2 = y + 4;
    return e->handle;
}

int Add_Logical_Button_to_PS(int x, int y, int, int code, int *value)
{
    Element *e = Add(K_LOGICAL);
    if (!e)
        return 0;
    e->code = code;
    e->ivalue = value;
    e->x1 = x; e->y1 = y; e->x2 = x + 12; e->y2 = y + 12;
    return e->handle;
}

int Add_Alternativ_Button_to_PS(int x, int y, int, int code, int group, int value, int *variable)
{
    Element *e = Add(K_ALTERNATIV);
    if (!e)
        return 0;
    e->code = code;
    e->group = group;
    e->value = value;
    e->ivalue = variable;
    e->x1 = x; e->y1 = y; e->x2 = x + 12; e->y2 = y + 12;
    return e->handle;
}

int Add_Connected_Text_to_Button_of_PS(int button, int x, int y, const char *text, int style)
{
    Element *e = Add(K_CONNECTED);
    if (!e)
        return 0;
    e->owner = button;
    e->text = text ? text : "";
    e->style = style;
    // Stored with its top at y - 10, so the text's baseline is y.
    e->x1 = x; e->y1 = y - 10;
    e->x2 = x + std::max(Text_Width(e->text.c_str(), -1, 0x1000), 1);
    e->y2 = y + 3;
    return e->handle;
}

int Add_Aligned_Connected_Text_to_Button_of_PS(int button, int x, int y, const char *text, int, int style)
{
    return Add_Connected_Text_to_Button_of_PS(button, x, y, text, style);
}

int Add_Stringlist_to_PS(int x, int y, int rows, int width, int code, int *selection)
{
    Element *e = Add(K_STRINGLIST);
    if (!e)
        return 0;
    e->rows = std::max(rows, 1);
    e->width = std::max(width, 1);
    e->code = code;
    e->ivalue = selection;
    e->x1 = x; e->y1 = y; e->x2 = x + 8 * e->width + 8; e->y2 = y + e->rows * ROW_H + 3;
    return e->handle;
}

void Fill_Stringlist_of_PS(int list, int colour, const char *text)
{
    if (Element *e = Find(list))
        e->items.emplace_back(colour, text ? text : "");
}

void Truncate_Stringlist_of_PS(int list, const char *, int)
{
    if (Element *e = Find(list)) {
        e->items.clear();
        e->first_row = 0;
    }
}

void Resize_Stringlist_of_PS(int list, int count)
{
    if (Element *e = Find(list))
        if (count >= 0 && static_cast<int>(e->items.size()) > count)
            e->items.resize(static_cast<size_t>(count));
}

int Stringlist_Count_PS(int list)
{
    Element *e = Find(list);
    return e ? static_cast<int>(e->items.size()) : 0;
}

int Add_Register_to_PS(int x1, int y1, int x2, int y2, int tab_bottom)
{
    Element *e = Add(K_REGISTER);
    if (!e)
        return 0;
    e->x1 = x1; e->y1 = y1; e->x2 = x2; e->y2 = y2;
    e->value = tab_bottom;
    return e->handle;
}

int Add_Member_to_Register(int reg, int x1, int x2, int code, int activity)
{
    Element *r = Find(reg);
    if (!r)
        return 0;
    int top = r->y1, bottom = r->value;
    Element *e = Add(K_MEMBER);
    if (!e)
        return 0;
    e->owner = reg;
    e->x1 = x1; e->x2 = x2; e->y1 = top; e->y2 = bottom;
    e->code = code;
    e->activity = activity > 0 ? 1 : activity < 0 ? -1 : 1;
    return e->handle;
}

void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int fill)
{
    Element *e = Add(K_DRAW_AREA);
    if (!e)
        return;
    e->style = style;
    e->value = fill;
    e->x1 = x1; e->y1 = y1; e->x2 = x2; e->y2 = y2;
    Draw_Now(*e);
}

void Draw_Funny_Line_to_PS(int style, int x1, int y1, int x2, int y2)
{
    Element *e = Add(K_DRAW_LINE);
    if (!e)
        return;
    e->style = style;
    e->x1 = x1; e->y1 = y1; e->x2 = x2; e->y2 = y2;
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
    e->x1 = x; e->y1 = y;
    Draw_Now(*e);
}

void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2)
{
    Saved_State st = Save_State();
    Whole_Screen();
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    Fill_Rect_Plain(x1, y1, x2, y2, GetQVSColor(-1));
    Bevel(x1, y1, x2, y2, true);
    Restore_State(st);
}

void Set_Windows_Break_Button(int code) { if (Sheet *s = Top()) s->windows_break = code; }
void Set_Windows_OK_Button(int code) { if (Sheet *s = Top()) s->windows_ok = code; }
void Set_KeyboardBreakEvent_to_PS(int code) { if (Sheet *s = Top()) s->keyboard_break = code; }
void Set_ShortKeyOK_Returnvalue(int code) { if (Sheet *s = Top()) s->ok_key = code; }
void Set_ClickOutsideEvent_to_PS(int code) { if (Sheet *s = Top()) s->click_outside = code; }
void Set_MoveButton_ReturnCode(int code) { if (Sheet *s = Top()) s->move_code = code; }

// ---- scrollable areas -----------------------------------------------------------

int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int, int, int, int, PS_Scroll_Draw_Fct draw,
                              void *user, int)
{
    Element *e = Add(K_AREA);
    if (!e)
        return 0;
    e->x1 = std::min(x1, x2); e->y1 = std::min(y1, y2);
    e->x2 = std::max(x1, x2); e->y2 = std::max(y1, y2);
    e->draw = draw;
    e->user = user;
    return e->handle;
}

namespace {

int Add_Slider(int area, bool vertical)
{
    Element *a = Find(area);
    if (!a || a->kind != K_AREA)
        return 0;
    int x1 = a->x1, y1 = a->y1, x2 = a->x2, y2 = a->y2;
    Element *s = Add(vertical ? K_VSLIDER : K_HSLIDER);
    if (!s)
        return 0;
    s->owner = area;
    if (vertical) {
        s->x1 = x2 + 1; s->x2 = x2 + SLIDER_W; s->y1 = y1; s->y2 = y2;
    } else {
        s->x1 = x1; s->x2 = x2; s->y1 = y2 + 1; s->y2 = y2 + SLIDER_W;
    }
    int handle = s->handle;
    a = Find(area);  // the element table may have moved
    if (vertical)
        a->value = handle;
    else
        a->group = handle;
    return handle;
}

}  // namespace

int Add_VSlider_to_Scrollable_Area(int area, int, int, int, int) { return Add_Slider(area, true); }
int Add_HSlider_to_Scrollable_Area(int area, int, int, int, int) { return Add_Slider(area, false); }
void Set_VSlider_Speed(int, double, int) {}
void Set_HSlider_Speed(int, double, int) {}

int Resize_Origin_of_Scrollable_Area_PS(int area, int content_width, int content_height, int sx, int sy)
{
    Element *a = Find(area);
    if (!a || a->kind != K_AREA)
        return 1;
    a->content_w = std::max(content_width, 0);
    a->content_h = std::max(content_height, 0);
    Set_Scroll(*a, sx, sy, false);
    Redraw_Sliders(*a);
    return 0;
}

int Set_Scrollable_Area_PS(int area, int sx, int sy)
{
    Element *a = Find(area);
    if (!a || a->kind != K_AREA)
        return 1;
    Set_Scroll(*a, sx, sy, true);
    return 0;
}

int Inquire_Scrollable_Area_PS(int area, int *sx, int *sy)
{
    Element *a = Find(area);
    if (sx) *sx = a ? a->sx : 0;
    if (sy) *sy = a ? a->sy : 0;
    return a ? 0 : 1;
}

void Set_Scrollable_Area_PS_Frameflag(int area, int flag)
{
    if (Element *a = Find(area))
        a->frame_flag = flag;
}

void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int, int, int, int)
{
    Element *a = Find(area);
    if (!a || a->kind != K_AREA)
        return;
    a->x1 = std::min(x1, x2); a->y1 = std::min(y1, y2);
    a->x2 = std::max(x1, x2); a->y2 = std::max(y1, y2);
    for (int h : {a->value, a->group})
        if (Element *s = Find(h)) {
            if (s->kind == K_VSLIDER) {
                s->x1 = a->x2 + 1; s->x2 = a->x2 + SLIDER_W; s->y1 = a->y1; s->y2 = a->y2;
            } else {
                s->x1 = a->x1; s->x2 = a->x2; s->y1 = a->y2 + 1; s->y2 = a->y2 + SLIDER_W;
            }
        }
    Clamp_Scroll(*a);
}

void Redraw_Scrollable_Area_PS(int area)
{
    if (Element *a = Find(area))
        if (a->kind == K_AREA) {
            Draw_Area(*a);
            Redraw_Sliders(*a);
        }
}

// ---- short editors --------------------------------------------------------------

int Short_Edit_Text(int x, int y, char *buffer, int length, int)
{
    if (!buffer)
        return 0;
    // The field's length is the buffer's string length (callers pad with
    // blanks); never more is written, so the buffer cannot overflow.
    size_t original = std::strlen(buffer);
    size_t max = original > 0 ? original : static_cast<size_t>(std::max(length, 0));
    short_edit_scroll = 0;
    std::string text(buffer);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    int result = Edit_Line(x, y, &text, max);
    if (text.size() > max)
        text.resize(max);
    if (original > 0)
        text.resize(original, ' ');
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = 0;
    return result;
}

void Set_Short_Edit_Text_Scrollmode(int length) { short_edit_scroll = length; }

int Short_Edit_Float(int x, int y, const char *format, double *value)
{
    if (!value)
        return 0;
    char buf[128];
    std::snprintf(buf, sizeof buf, format ? format : "%g", *value);
    std::string text(buf);
    size_t first = text.find_first_not_of(' ');
    text = first == std::string::npos ? "" : text.substr(first);
    const std::string shown = text;
    int result = Edit_Line(x, y, &text, std::max<size_t>(std::strlen(buf), 1));
    // An edit left as shown (ESC, or Enter or a click without typing) keeps
    // the value: read back, the shown text would round it to the format.
    if (text == shown)
        return result;
    std::string clean = text;
    std::replace(clean.begin(), clean.end(), ',', '.');
    char *end = nullptr;
    double v = std::strtod(clean.c_str(), &end);
    // "inf", "nan" and an overflow such as 1e999 are readable to strtod but
    // are no value of a field: a NaN would make every later comparison of
    // a check false, so such a text keeps the value like an unreadable one.
    if (end && end != clean.c_str() && std::isfinite(v))
        *value = v;
    return result;
}

// ---- popup menu -----------------------------------------------------------------

int Menue_Manager(Menue *menu)
{
    if (!menu || menu->count <= 0 || !menu->entries)
        return -1;
    int w = 8 * std::max(menu->text_width, 1) + 12, h = menu->count * ROW_H + 6;
    int x1 = std::min(M_XPOS, NPIXEL_X - w - 1), y1 = std::min(M_YPOS, NPIXEL_Y - h - 1);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    int x2 = x1 + w, y2 = y1 + h;
    std::vector<uint8_t> under;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            under.push_back(static_cast<uint8_t>(std::max(Pixel(x, y), 0)));
    Saved_State st = Save_State();
    Whole_Screen();
    Fill_Rect_Plain(x1, y1, x2, y2, Colour(255, 255, 255));
    Frame_Rect(x1, y1, x2, y2, Colour(0, 0, 0));
    for (int i = 0; i < menu->count; ++i)
        Draw_Text(x1 + 6, y1 + 3 + i * ROW_H + 11, menu->entries[i].text ? menu->entries[i].text : "", -1,
                  0x1000, menu->entries[i].active ? Colour(0, 0, 0) : Colour(160, 160, 160));
    Restore_State(st);
    auto close = [&]() {
        size_t k = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                Plot_Raw(x, y, under[k++]);
    };
    int chosen = -1;
    for (;;) {
        Script_Event ev;
        if (!Gui_Next_Event(&ev))
            Queue_Dry_Close("a popup menu");
        if (ev.kind == EVENT_MOUSE_MOVE || ev.kind == EVENT_MOUSE_UP || ev.kind == EVENT_MOUSE_SCROLL) {
            Gui_Take_Event();
            continue;
        }
        if (ev.kind == EVENT_CODE) {
            Gui_Take_Event();
            if (ev.value >= 1 && ev.value <= menu->count)
                chosen = ev.value - 1;
        } else if (ev.kind == EVENT_MOUSE_DOWN) {
            Gui_Take_Event();
            if (M_XPOS >= x1 && M_XPOS <= x2 && M_YPOS >= y1 + 3 && M_YPOS < y1 + 3 + menu->count * ROW_H)
                chosen = (M_YPOS - y1 - 3) / ROW_H;
            while (M_LEFT || M_RIGHT) {
                Script_Event next;
                if (!Gui_Next_Event(&next))
                    Queue_Dry_Close("the button release");
                Get_Mouse_Event();
            }
        } else if (ev.kind == EVENT_KEY) {
            Gui_Take_Event();
        }
        break;
    }
    close();
    if (chosen < 0 || !menu->entries[chosen].active)
        return -1;
    Menue_Entry &entry = menu->entries[chosen];
    if (entry.sub)
        return Menue_Manager(entry.sub);
    return entry.handler ? entry.handler(entry.id) : 0;
}

void Gui_Reset()
{
    Screen_Reset();
    Font_Reset();
    Input_Reset();
    Sheets_Reset();
    Close_Reset();
}
