// The widget kit's state, labels, value bindings, framed text field and
// hover function (dialog/kit.h).  The hover records it shows are filled by
// dialog/kit_buttons.cpp; the sheets of dialog/register_sheet.cpp open and
// settle the binding levels.
#include "dialog/kit.h"

#include "dialog/kit_internal.h"
#include "dialog/messages.h"
#include "dialog/view.h"

#include "common/text_screen.h"
#include "platform/gui_library.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

Kit_State kit = {-1, RFONT_NORMAL, -1, -1, -1000, -1000, -1000, -1000, nullptr, nullptr, 0};
Kit_Field_Rect last_field = {0, 0, 0, 0, 0};
Kit_Hover_Tables hover_tables{};

// The fields bind their enabled flag to one of these, so that a read-only
// field (-1) is shown but never edited.
int const_one = 1, const_zero = 0;

int *Enabled_For(const int *state) { return (state == nullptr || *state == 1) ? &const_one : &const_zero; }
int State_Of(const int *state) { return state == nullptr ? 1 : *state; }

// --- Indentation and level colours -----------------------------------------

double indent_offset = 10, indent_step = 20;

struct Level_Triple {
    int colours[3];
    int resolved;
};
Level_Triple light_colours = {{-1, -1, -1}, 0}, dark_colours = {{-1, -1, -1}, 0};

// The two triples of the level colours, as RGB rows: entry 0, 1, 2.
const int LIGHT_RGB[3][3] = {{0, 0, 0}, {132, 97, 66}, {64, 128, 192}};
const int DARK_RGB[3][3] = {{0, 0, 0}, {100, 72, 49}, {0, 0, 150}};

void Resolve(Level_Triple &t, const int rgb[3][3])
{
    for (int i = 0; i < 3; i++)
        t.colours[i] = Nearest_RGB_Color(rgb[i][0], rgb[i][1], rgb[i][2]);
    t.resolved = 1;
}

int Level_Entry(int x)
{
    if (x >= indent_offset + 2 * indent_step)
        return 2;
    if (x >= indent_offset + indent_step)
        return 1;
    return 0;
}

// --- Binding tables ------------------------------------------------------------

int sheet_level = 0;

struct Int_Mirror_Entry {
    int *value;
    double cell;
    int level;
};
struct Range_Entry {
    double *value;
    double minimum, maximum;
    int level;
};
struct Scaled_Entry {
    double *value;
    double factor;
    int level;
};

// Fixed tables: the cells of the int mirrors are bound by address into the
// view, so the entries never move while they live.
Int_Mirror_Entry mirrors[KIT_BINDING_CAPACITY];
int mirror_count = 0;
Range_Entry ranges[KIT_BINDING_CAPACITY];
int range_count = 0;
Scaled_Entry scaled[KIT_BINDING_CAPACITY];
int scaled_count = 0;
double spare_cell = 0;

template <class Entry, class Pointer>
Entry *Find_On(Entry *table, int count, Pointer p, int level)
{
    for (int i = count - 1; i >= 0; i--)
        if (table[i].value == p && (level < 0 || table[i].level == level))
            return &table[i];
    return nullptr;
}

// Removes the entries of the level, keeping the order of the others.
template <class Entry>
void Drop_Level(Entry *table, int &count, int level)
{
    int kept = 0;
    for (int i = 0; i < count; i++)
        if (table[i].level != level)
            table[kept++] = table[i];
    count = kept;
}

// A full table is reported once until it has room again: the sheets
// rebuild their pages on every pass, and a message per pass would bury the
// sheet under boxes.
enum { FULL_MIRRORS, FULL_RANGES, FULL_SCALED, FULL_TABLES };
bool full_reported[FULL_TABLES] = {false, false, false};

void Report_Full(int table, const char *what)
{
    if (full_reported[table])
        return;
    full_reported[table] = true;
    Print_Message("Widget-Kit: die Tabelle %s ist voll (%d Einträge); der Wert wird nicht gebunden", what,
                  static_cast<int>(KIT_BINDING_CAPACITY));
}

double Round_Half_Away(double v) { return v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5); }

int Round_To_Int(double v) { return static_cast<int>(Round_Half_Away(v)); }

// --- Labels --------------------------------------------------------------------

int Style_Bits(int font) { return font & RFONT_STYLE_BITS; }
int Plain(int font) { return font & ~RFONT_STYLE_BITS; }

// Width of the text in the font, style bits taken off.
int Plain_Width(const char *text, int font)
{
    Pop_RFont(Plain(font));
    const int w = Label_Text_Width(text);
    Push_RFont();
    return w;
}

bool Has_View() { return kit.view >= 0; }

void Add_Text(int x, int y, const char *text, int font, int colour)
{
    View_Add_Text(kit.view, x, y, text != nullptr ? text : "", font, colour, 0);
}

int Horizontal_Shift(int width, int horizontal)
{
    if (horizontal == 1)
        return width;
    if (horizontal == 4)
        return Round_To_Int(width / 2.0);
    return 0;
}

int Baseline(int y, int vertical)
{
    if (vertical == 0)
        return y + 9;
    if (vertical == 4)
        return y + 5;
    return y;
}

// Symbol and subscript at (x, y); the width of Kit_Add_Symbol_Label.
int Symbol_With_Subscript(int x, int y, const char *symbol, const char *subscript, const int *state, bool bold)
{
    const int symbol_font = bold ? RFONT_NORMAL | RFONT_BOLD : RFONT_NORMAL;
    const int sub_font = bold ? RFONT_SMALL | RFONT_BOLD : RFONT_SMALL;
    const int colour = Kit_State_Colour(state);
    const int symbol_width = Plain_Width(symbol, symbol_font);
    Add_Text(x, y, symbol, symbol_font, colour);
    int w = Kit_Label_Width(symbol, symbol_font);
    if (subscript != nullptr && subscript[0] != '\0') {
        Add_Text(x + symbol_width + 1, y + 1, subscript, sub_font, colour);
        w += Kit_Label_Width(subscript, sub_font) + 1;
    }
    return w;
}

int Anchored_Symbol(int x, int y, const char *symbol, const char *subscript, int vertical, int horizontal,
                    const int *state)
{
    const int style = Style_Bits(kit.font);
    const int symbol_font = RFONT_NORMAL | style, sub_font = RFONT_SMALL | style;
    const bool has_sub = subscript != nullptr && subscript[0] != '\0';
    const int d = Kit_Label_Width(symbol, symbol_font);
    const int total = has_sub ? d + Kit_Label_Width(subscript, sub_font) + 1 : d;
    const int ax = x - Horizontal_Shift(total, horizontal), ay = Baseline(y, vertical);
    const int colour = Kit_State_Colour(state);
    Add_Text(ax, ay, symbol, symbol_font, colour);
    if (has_sub)
        Add_Text(ax + d + 1, ay + 1, subscript, sub_font, colour);
    return total;
}

int Heading(int x, int y, const char *text, int font, int colour)
{
    const int w = Plain_Width(text, font);
    Add_Text(x, y, text, font, colour);
    return w > 0 ? w + 5 : 2;
}

std::string Format_Bounded(const char *format, va_list args)
{
    char buffer[KIT_PRINTF_MAX + 1];
    if (format == nullptr)
        return std::string();
    std::vsnprintf(buffer, sizeof buffer, format, args);
    return std::string(buffer);
}

// Rectangle of a text field or radio button.
void Note_Field(int x, int y, int width, const int *state)
{
    last_field = {x, y - 13, x + width, y + 5, State_Of(state)};
}

// --- Hover state -----------------------------------------------------------------

struct Shown_Box {
    int shown;
    int x1, y1, x2, y2;
    std::vector<unsigned char> saved;
};
Shown_Box comment_box{}, rollover_box{};
int rollover_under = -1;  // index of the roll-over record last hit

void Save_Under(Shown_Box &box, int x1, int y1, int x2, int y2)
{
    box.x1 = x1;
    box.y1 = y1;
    box.x2 = x2;
    box.y2 = y2;
    box.saved.assign(static_cast<size_t>(pxQSvR(x1, y1, x2, y2)), 0);
    pxSvRc(x1, y1, x2, y2, box.saved.data());
}

void Restore(Shown_Box &box)
{
    if (box.shown && !box.saved.empty())
        pxStRc(box.saved.data());
    box.shown = 0;
}

void Free_Rollover(Rollover_Button_Record &r)
{
    std::free(r.normal_picture);
    std::free(r.rollover_picture);
    std::free(r.caption);
    r = Rollover_Button_Record{};
}

// Screen position of a content point of the current view.
void To_Screen(int cx, int cy, int *sx, int *sy)
{
    int scroll_x = 0, scroll_y = 0;
    View_Get_Scroll_Position(kit.view, &scroll_x, &scroll_y);
    *sx = cx - scroll_x + kit.view_x1 + (kit.sheet_x ? *kit.sheet_x : 0);
    *sy = cy - scroll_y + kit.view_y1 + (kit.sheet_y ? *kit.sheet_y : 0);
}

bool Owner_Active(int owner) { return ActivState_of_Button_PS(owner) == 1; }

void Transparent_Rgb(int colour, int *r, int *g, int *b)
{
    if (colour < 0) {
        *r = *g = *b = -1;
        return;
    }
    pxQCR(colour, r, g, b);
}

void Show_Comment(const Field_Comment_Record &c)
{
    int fx1, fy1, fx2, fy2;
    To_Screen((c.x1 + c.x2) / 2, c.y1, &fx1, &fy1);
    To_Screen(c.x2, c.y2, &fx2, &fy2);
    const int bx1 = c.side == 3 ? fx1 - c.box_width : fx1;
    const int bx2 = bx1 + c.box_width;
    const int by1 = c.below ? fy2 + 5 : fy1 - 5 - c.box_height;
    const int by2 = by1 + c.box_height;
    int fg;
    pxQFgc(&fg);
    Save_Under(comment_box, bx1, by1, bx2, by2);
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(bx1, by1, bx2, by2);
    pxFgc(Nearest_RGB_Color(64, 64, 64));
    pxLine(bx1, by1, bx2, by1);
    pxLine(bx2, by1, bx2, by2);
    pxLine(bx2, by2, bx1, by2);
    pxLine(bx1, by2, bx1, by1);
    pxSFnt(RFONT_NORMAL);
    for (int i = 0; i < c.line_count; i++)
        pxText(bx1 + 3, by1 + 12 * (i + 1), c.lines[i], -1);
    pxFgc(fg);
    pxFlsh();
    comment_box.shown = 1;
}

void Show_Rollover(const Rollover_Button_Record &r)
{
    int x1, y1, x2, y2;
    To_Screen(r.x1, r.y1, &x1, &y1);
    To_Screen(r.x2, r.y2, &x2, &y2);
    Save_Under(rollover_box, x1, y1, x2, y2);
    if (r.rollover_picture != nullptr) {
        int red, green, blue;
        Transparent_Rgb(r.transparent, &red, &green, &blue);
        pxDrawPartialTransparentDIB(r.rollover_picture, 0, 0, -1, -1, x1, y1, x2, y2, 201, -1, red, green, blue);
    }
    if (r.caption != nullptr) {
        int cx, cy, fg;
        To_Screen(r.caption_x, r.caption_y, &cx, &cy);
        pxQFgc(&fg);
        pxSFnt(r.caption_font & ~RFONT_BOLD);
        pxFgc(r.caption_colour);
        pxText(cx, cy, r.caption, -1);
        if (r.caption_font & RFONT_BOLD)
            pxText(cx + 1, cy, r.caption, -1);
        pxFgc(fg);
    }
    pxFlsh();
    rollover_box.shown = 1;
}

void Hide_Rollover()
{
    if (!rollover_box.shown)
        return;
    const Rollover_Button_Record *r =
        rollover_under >= 0 && rollover_under < KIT_ROLLOVERS ? &hover_tables.rollovers[rollover_under] : nullptr;
    int red, green, blue;
    if (r != nullptr)
        Transparent_Rgb(r->transparent, &red, &green, &blue);
    // A normal picture that cannot be drawn would leave the roll-over look
    // on the screen: the saved screen goes back instead.
    if (r != nullptr && r->normal_picture != nullptr &&
        pxDrawPartialTransparentDIB(r->normal_picture, 0, 0, -1, -1, rollover_box.x1, rollover_box.y1, rollover_box.x2,
                                    rollover_box.y2, 201, -1, red, green, blue) == 0)
        rollover_box.shown = 0;
    else
        Restore(rollover_box);
    pxFlsh();
    rollover_under = -1;
}

}  // namespace

// --- Shared records --------------------------------------------------------------

Kit_Hover_Tables &Kit_Hover() { return hover_tables; }

void Kit_Clear_Hover_Records()
{
    for (Rollover_Button_Record &r : hover_tables.rollovers)
        Free_Rollover(r);
    hover_tables.rollover_count = 0;
    hover_tables.comment_count = 0;
    rollover_under = -1;
}

bool Kit_Report_Full_View(int *reported_view)
{
    if (*reported_view == kit.view)
        return false;
    *reported_view = kit.view;
    return true;
}

Rollover_Button_Record *Kit_Next_Rollover()
{
    if (hover_tables.rollover_count >= KIT_ROLLOVERS) {
        if (Kit_Report_Full_View(&hover_tables.rollovers_full_view))
            Print_Message(
                "Widget-Kit: mehr als %d Roll-over-Knöpfe in einer Ansicht; der Knopf wird ohne Roll-over gezeigt",
                static_cast<int>(KIT_ROLLOVERS));
        return nullptr;
    }
    Rollover_Button_Record &r = hover_tables.rollovers[hover_tables.rollover_count];
    Free_Rollover(r);
    r.owner = kit.page_area;
    return &r;
}

void Kit_Hover_Hide()
{
    Restore(comment_box);
    Hide_Rollover();
}

const Kit_State &Kit_Current() { return kit; }
const Kit_Field_Rect &Last_Field_Rect() { return last_field; }
void Set_Last_Field_Rect(int x1, int y1, int x2, int y2, int state) { last_field = {x1, y1, x2, y2, state}; }

// --- State and views ---------------------------------------------------------------

void Kit_Select_View(int view)
{
    // The records describe the view's old content; a box still shown would
    // be restored over the new one.
    Kit_Hover_Hide();
    kit.view = view;
    Kit_Clear_Hover_Records();
    kit.font = RFONT_NORMAL;
    kit.text_colour = Nearest_Color_Index(0, 0, 0);
    kit.fill_colour = Nearest_Color_Index(255, 255, 255);
    kit.view_x1 = kit.view_y1 = kit.view_x2 = kit.view_y2 = -1000;
    for (int i = hover_tables.view_count - 1; i >= 0; i--) {
        const Hover_View_Entry &e = hover_tables.views[i];
        if (e.view != view)
            continue;
        kit.page_area = e.owner;
        kit.view_x1 = e.x1;
        kit.view_y1 = e.y1;
        kit.view_x2 = e.x2;
        kit.view_y2 = e.y2;
        kit.sheet_x = e.sheet_dx;
        kit.sheet_y = e.sheet_dy;
        break;
    }
}

int Kit_Get_View() { return kit.view; }
void Kit_Set_Font(int font) { kit.font = font; }
int Kit_Get_Font() { return kit.font; }
void Kit_Set_Text_Colour(int colour) { kit.text_colour = colour; }
int Kit_Get_Text_Colour() { return kit.text_colour < 0 ? Nearest_Color_Index(0, 0, 0) : kit.text_colour; }
void Kit_Set_Fill_Colour(int colour) { kit.fill_colour = colour; }
int Kit_Get_Fill_Colour() { return kit.fill_colour < 0 ? Nearest_Color_Index(255, 255, 255) : kit.fill_colour; }
int Kit_Grey() { return Nearest_RGB_Color(198, 195, 198); }
int Kit_State_Colour(const int *state) { return State_Of(state) == 0 ? Kit_Grey() : Kit_Get_Text_Colour(); }

void Kit_Reset_Indent()
{
    indent_offset = 10;
    indent_step = 20;
}
void Kit_Set_Indent_Offset(double offset) { indent_offset = offset; }
void Kit_Set_Indent_Step(double step) { indent_step = step; }
int Kit_Indent_X(int level) { return static_cast<int>(level * indent_step + indent_offset); }

void Kit_Reset_Level_Colours()
{
    Resolve(light_colours, LIGHT_RGB);
    Resolve(dark_colours, DARK_RGB);
}

static void Set_Entry(Level_Triple &t, int i, int colour)
{
    if (!light_colours.resolved || !dark_colours.resolved)
        Kit_Reset_Level_Colours();
    t.colours[i < 0 ? 0 : i > 2 ? 2 : i] = colour;
}
void Kit_Set_Level_Colour(int i, int colour) { Set_Entry(light_colours, i, colour); }
void Kit_Set_Level_Colour_Dark(int i, int colour) { Set_Entry(dark_colours, i, colour); }

int Kit_Level_Colour(int x)
{
    if (!light_colours.resolved)
        Kit_Reset_Level_Colours();
    return light_colours.colours[Level_Entry(x)];
}

int Kit_Level_Colour_Dark(int x)
{
    if (!dark_colours.resolved)
        Kit_Reset_Level_Colours();
    return dark_colours.colours[Level_Entry(x)];
}

// --- Measuring ---------------------------------------------------------------------

int Label_Text_Width(const char *text)
{
    if (text == nullptr)
        return 0;
    const std::string s(text);
    const char MARK = '\xCE';
    int sum = 0;
    size_t pos = 0;
    for (;;) {
        const size_t open = s.find(MARK, pos);
        if (open == std::string::npos) {
            sum += Text_Width(s.substr(pos).c_str());
            return sum;
        }
        sum += Text_Width(s.substr(pos, open - pos).c_str());
        if (open + 1 >= s.size())
            return sum;  // a markup byte at the very end opens nothing
        const char code = static_cast<char>(std::toupper(static_cast<unsigned char>(s[open + 1])));
        const size_t close = s.find(MARK, open + 2);
        const std::string part = s.substr(open + 2, close == std::string::npos ? std::string::npos : close - open - 2);
        if (code == 'C') {
            const size_t blank = part.find(' ');
            if (blank != std::string::npos && part.size() - blank - 1 >= 2)
                sum += Text_Width(part.substr(blank + 1).c_str());
        } else if (code == 'B') {
            if (part.size() >= 2)
                sum += Text_Width(part.c_str());
        }
        // The closing byte and its letter end the part; a single character
        // after the closing byte is its letter, so nothing continues.
        if (close == std::string::npos || s.size() - close - 1 <= 1)
            return sum;
        pos = close + 2;
    }
}

int Kit_Label_Width(const char *text, int font)
{
    const int extra = Style_Bits(font) ? 2 : 0;
    const int w = Plain_Width(text, font);
    return w > 0 ? w + 3 + extra : extra;
}

int Kit_Label_Column_Width(const char *first, int stride, int count, int font)
{
    int widest = 0;
    for (int i = 0; i < count && first != nullptr; i++) {
        const int w = Kit_Label_Width(first + static_cast<long>(i) * stride, font);
        if (w > widest)
            widest = w;
    }
    return widest / 8 * 8 + 33;
}

// --- Labels and fields ---------------------------------------------------------------

int Kit_Add_Label(int x, int y, const char *text, int state)
{
    Add_Text(x, y, text, kit.font, Kit_State_Colour(&state));
    return Kit_Label_Width(text, kit.font);
}

int Kit_Add_Label_If_View(int x, int y, const char *text, const int *state)
{
    if (!Has_View())
        return 0;
    return Kit_Add_Label(x, y, text, State_Of(state));
}

int Kit_Add_Label_Centred(int centre_x, int y, const char *text, const int *state)
{
    const int w = Kit_Label_Width(text, kit.font);
    Add_Text(centre_x - Round_To_Int(w / 2.0), y, text, kit.font, Kit_State_Colour(state));
    return w;
}

int Kit_Add_Label_Aligned(int x, int y, const char *text, int vertical, int horizontal, const int *state)
{
    if (!Has_View())
        return 0;
    const int w = Kit_Label_Width(text, kit.font);
    Add_Text(x - Horizontal_Shift(w, horizontal), Baseline(y, vertical), text, kit.font, Kit_State_Colour(state));
    return w;
}

int Kit_Add_Label_View_Centred(int y, const char *text, const int *state)
{
    if (!Has_View())
        return 0;
    int width = 0, height = 0;
    if (kit.view_x1 != -1000)
        width = kit.view_x2 - kit.view_x1;
    else
        View_Size(kit.view, &width, &height);
    return Kit_Add_Label_Centred(width / 2, y, text, state);
}

int Kit_Printf_Label(int x, int y, const char *format, ...)
{
    if (!Has_View())
        return 0;
    va_list args;
    va_start(args, format);
    const std::string text = Format_Bounded(format, args);
    va_end(args);
    return Kit_Add_Label(x, y, text.c_str(), 1);
}

int Kit_Add_Heading_Label(int x, int y, const char *text, const int *state)
{
    if (!Has_View())
        return 0;
    return Heading(x, y, text, kit.font | RFONT_SHADOW, Kit_State_Colour(state));
}

int Kit_Printf_Heading_Label(int x, int y, const char *format, ...)
{
    if (!Has_View())
        return 0;
    va_list args;
    va_start(args, format);
    const std::string text = Format_Bounded(format, args);
    va_end(args);
    return Heading(x, y, text.c_str(), kit.font | RFONT_SHADOW, Kit_Get_Text_Colour());
}

int Kit_Add_Small_Text(int x, int y, const char *text, const int *state)
{
    if (!Has_View())
        return 0;
    const int font = kit.font | 0x2;
    Add_Text(x, y, text, font, Kit_State_Colour(state));
    return Kit_Label_Width(text, font);
}

int Kit_Add_Small_Heading(int x, int y, const char *text, const int *state)
{
    if (!Has_View())
        return 0;
    return Heading(x, y, text, kit.font | 0x10002, Kit_State_Colour(state));
}

int Kit_Add_Link(int x, int y, const char *text, int value, int *target, const int *state)
{
    const int w = Kit_Add_Label(x, y, text, State_Of(state));
    if (State_Of(state) != 0) {
        View_Add_Action_Area(kit.view, x, y - 10, x + w, y, value, target);
        View_Set_Action_Cursor(kit.view, 18);
    }
    return w;
}

int Kit_Add_Link_If_View(int x, int y, const char *text, int value, int *target, const int *state)
{
    if (!Has_View())
        return 0;
    return Kit_Add_Link(x, y, text, value, target, state);
}

int Kit_Add_Symbol_Label(int x, int y, const char *symbol, const char *subscript, const int *state)
{
    return Symbol_With_Subscript(x, y, symbol, subscript, state, (kit.font & RFONT_BOLD) != 0);
}

int Kit_Add_Symbol_Label_If_View(int x, int y, const char *symbol, const char *subscript, const int *state)
{
    if (!Has_View())
        return 0;
    return Kit_Add_Symbol_Label(x, y, symbol, subscript, state);
}

int Kit_Add_Symbol_Label_Bold(int x, int y, const char *symbol, const char *subscript, const int *state)
{
    if (!Has_View())
        return 0;
    return Symbol_With_Subscript(x, y, symbol, subscript, state, true);
}

int Kit_Add_Symbol_Label_Anchored(int x, int y, const char *symbol, const char *subscript, int vertical, int horizontal,
                                  const int *state)
{
    return Anchored_Symbol(x, y, symbol, subscript, vertical, horizontal, state);
}

int Kit_Add_Symbol_Label_Anchored_If_View(int x, int y, const char *symbol, const char *subscript, int vertical,
                                          int horizontal, const int *state)
{
    if (!Has_View())
        return 0;
    return Anchored_Symbol(x, y, symbol, subscript, vertical, horizontal, state);
}

int Kit_Add_Symbol_Label_Sub_Sup(int x, int y, const char *symbol, const char *subscript, const char *exponent,
                                 const int *state)
{
    if (!Has_View())
        return 0;
    const bool bold = (kit.font & RFONT_BOLD) != 0;
    const bool has_sub = subscript != nullptr && subscript[0] != '\0';
    int w = Symbol_With_Subscript(x, y, symbol, subscript, state, bold);
    if (exponent != nullptr && exponent[0] != '\0') {
        const int sub_font = bold ? RFONT_SMALL | RFONT_BOLD : RFONT_SMALL;
        const int symbol_width = Plain_Width(symbol, bold ? RFONT_NORMAL | RFONT_BOLD : RFONT_NORMAL);
        Add_Text(x + symbol_width + 1 - (has_sub ? 1 : 0), y - 5, exponent, sub_font, Kit_State_Colour(state));
        w += Kit_Label_Width(exponent, sub_font) - (has_sub ? 1 : 0);
    }
    return w;
}

int Kit_Add_Text_Field(int x, int y, char *buffer, int, const int *state)
{
    if (!Has_View())
        return 0;
    View_Add_Text_Edit(kit.view, x + 7, y, buffer, RFONT_FIXED, Kit_State_Colour(state), Enabled_For(state));
    const int text_width = buffer != nullptr ? Text_Width_In_Font(buffer, RFONT_FIXED) : 0;
    const int w = text_width > 0 ? text_width + 16 : 13;
    Note_Field(x, y, w, state);
    return w;
}

// Pads the buffer in place to exactly n characters.
static void Pad_Buffer(char *buffer, int n)
{
    if (buffer == nullptr || n < 0)
        return;
    const size_t length = std::strlen(buffer);
    if (length < static_cast<size_t>(n))
        std::memset(buffer + length, ' ', static_cast<size_t>(n) - length);
    buffer[n] = '\0';
}

int Kit_Add_Padded_Text_Field(int x, int y, char *buffer, int n, const int *state)
{
    if (!Has_View())
        return 0;
    Pad_Buffer(buffer, n);
    return Kit_Add_Text_Field(x, y, buffer, n, state);
}

int Kit_Add_Text_Field_Visible(int x, int y, char *buffer, int length, int visible, const int *state)
{
    if (!Has_View())
        return 0;
    Kit_Add_Padded_Text_Field(x, y, buffer, length > visible ? length : visible, state);
    View_Set_Text_Edit_Width(kit.view, visible);
    const int w = visible * 8 + 19;
    Note_Field(x, y, w, state);
    return w;
}

int Kit_Add_Radio(int x, int y, const char *label, int own_value, int *variable, const int *state)
{
    if (!Has_View())
        return 0;
    const bool on = variable != nullptr && *variable == own_value && State_Of(state) != 0;
    const int font = on ? kit.font | RFONT_BOLD : kit.font;
    View_Add_Radio(kit.view, x + 20, y, label, font, Kit_State_Colour(state), own_value, variable, Enabled_For(state));
    int w = 13;
    if (label != nullptr) {
        const int extra = Style_Bits(font) ? 2 : 0;
        const int lw = Plain_Width(label, font);
        w = lw > 0 ? lw + 23 + extra : 20 + extra;
    }
    Note_Field(x, y, w, state);
    return w;
}

// --- Sheet levels and bindings -------------------------------------------------------------

int Kit_Sheet_Level() { return sheet_level; }

int Kit_Push_Sheet_Level()
{
    if (sheet_level >= KIT_MAX_SHEET_LEVELS) {
        Print_Message("Widget-Kit: es sind schon %d Blätter ineinander geöffnet; ein weiteres wird nicht geöffnet",
                      static_cast<int>(KIT_MAX_SHEET_LEVELS));
        return -1;
    }
    return ++sheet_level;
}

void Kit_Pop_Sheet_Level()
{
    if (sheet_level > 0)
        --sheet_level;
}

double *Kit_Int_Mirror(int *value)
{
    assert(value != nullptr);
    if (Int_Mirror_Entry *e = Find_On(mirrors, mirror_count, value, sheet_level)) {
        *value = Round_To_Int(e->cell);
        return &e->cell;
    }
    if (mirror_count >= KIT_BINDING_CAPACITY) {
        Report_Full(FULL_MIRRORS, "der int-Felder");
        spare_cell = *value;
        return &spare_cell;
    }
    full_reported[FULL_MIRRORS] = false;
    Int_Mirror_Entry &e = mirrors[mirror_count++];
    e = {value, static_cast<double>(*value), sheet_level};
    return &e.cell;
}

void Kit_Set_Mirrored_Int(int *value, int new_value)
{
    if (Int_Mirror_Entry *e = Find_On(mirrors, mirror_count, value, -1)) {
        *value = new_value;
        e->cell = new_value;
    }
}

int Kit_Get_Mirrored_Int(const int *value)
{
    for (int i = mirror_count - 1; i >= 0; i--)
        if (mirrors[i].value == value)
            return *value;
    return KIT_UNREGISTERED_INT;
}

int Kit_Register_Range(double *value, double minimum, double maximum)
{
    if (Find_On(ranges, range_count, value, sheet_level))
        return 1;
    if (range_count >= KIT_BINDING_CAPACITY) {
        Report_Full(FULL_RANGES, "der Wertebereiche");
        return 0;
    }
    full_reported[FULL_RANGES] = false;
    ranges[range_count++] = {value, minimum, maximum, sheet_level};
    return 1;
}

int Kit_Add_Density_Field(int x, int y, double *value, const int *state)
{
    char format[16];
    std::snprintf(format, sizeof format, "%%%d.%df", 8, 1);
    View_Add_Float_Edit(kit.view, x + 7, y, value, format, Style_Bits(kit.font), Kit_State_Colour(state),
                        Enabled_For(state));
    Kit_Register_Range(value, 500, 2200);
    View_Set_Change_Callback(kit.view, Clamp_Range_Callback);
    return 79;
}

int Clamp_Range_Callback(void *value)
{
    auto *v = static_cast<double *>(value);
    if (const Range_Entry *e = Find_On(ranges, range_count, v, sheet_level)) {
        if (*v < e->minimum)
            *v = e->minimum;
        else if (*v > e->maximum)
            *v = e->maximum;
    }
    return 0;
}

int Kit_Register_Scaled_Value(double *value, double factor)
{
    if (value == nullptr || factor == 1.0 || sheet_level == 0)
        return 0;
    if (Find_On(scaled, scaled_count, value, sheet_level))
        return 1;
    if (scaled_count >= KIT_BINDING_CAPACITY) {
        Report_Full(FULL_SCALED, "der skalierten Werte");
        return 0;
    }
    full_reported[FULL_SCALED] = false;
    scaled[scaled_count++] = {value, factor, sheet_level};
    *value *= factor;
    return 1;
}

void Kit_Settle_Level_Scaled(int level)
{
    for (int i = 0; i < scaled_count; i++)
        if (scaled[i].level == level)
            *scaled[i].value /= scaled[i].factor;
    Drop_Level(scaled, scaled_count, level);
}

void Kit_Drop_Level_Mirrors(int level) { Drop_Level(mirrors, mirror_count, level); }

Kit_State Kit_Save_State() { return kit; }

void Kit_Restore_State(const Kit_State &state)
{
    Kit_Hover_Hide();
    kit = state;
}

void Kit_Settle_Level_Values(int level, int remove_mirrors)
{
    Kit_Settle_Level_Scaled(level);
    for (int i = 0; i < mirror_count; i++)
        if (mirrors[i].level == level)
            *mirrors[i].value = Round_To_Int(mirrors[i].cell);
    if (remove_mirrors)
        Drop_Level(mirrors, mirror_count, level);
}

void Kit_Drop_Level_Ranges(int level) { Drop_Level(ranges, range_count, level); }

int Kit_Int_Mirror_Count() { return mirror_count; }
int Kit_Range_Count() { return range_count; }
int Kit_Scaled_Count() { return scaled_count; }

// --- Drawing and hover ------------------------------------------------------------------

void Draw_Framed_Text_Field(int x1, int y1, int x2, int y2, const char *text, int alignment, int frame_style, int font,
                            int text_colour, int ground_colour)
{
    int fg, vx1, vy1, vx2, vy2;
    pxQFgc(&fg);
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    pxView(x1, y1, x2, y2);
    int inset = 0;
    if (frame_style > 0) {
        // Drawn here rather than as a kept sheet drawing: the sheets redraw
        // their status line on every pass, and kept drawings would pile up.
        pxFgc(GetQVSColor(-3));
        pxLine(x1, y1, x2, y1);
        pxLine(x1, y1, x1, y2);
        pxFgc(GetQVSColor(-2));
        pxLine(x2, y1, x2, y2);
        pxLine(x1, y2, x2, y2);
        inset = frame_style <= 2 ? 1 : 2;
        if (inset == 2) {
            pxFgc(GetQVSColor(-15));
            pxLine(x1 + 1, y1 + 1, x2 - 1, y1 + 1);
            pxLine(x1 + 1, y1 + 1, x1 + 1, y2 - 1);
        }
        pxView(x1 + inset, y1 + inset, x2 - inset, y2 - inset);
    }
    if (ground_colour != -10000) {
        pxFgc(ground_colour);
        pxRect(x1 + inset, y1 + inset, x2 - inset, y2 - inset);
    }
    if (text != nullptr && text_colour != -10000) {
        if (font >= 0)
            Pop_RFont(font);
        pxFgc(text_colour);
        const int box[4] = {frame_style > 0 ? x1 + inset + 3 : x1, frame_style > 0 ? y1 + inset : y1,
                            frame_style > 0 ? x2 - 1 - inset : x2, frame_style > 0 ? y2 - inset : y2};
        pxBTxt(box, text, -1, alignment);
        if (font >= 0)
            Push_RFont();
    }
    pxFgc(fg);
    pxView(vx1, vy1, vx2, vy2);
    pxFlsh();
}

void Kit_Hover_Function()
{
    if (kit.view < 0 || kit.view_x1 == -1000)
        return;
    int scroll_x = 0, scroll_y = 0;
    View_Get_Scroll_Position(kit.view, &scroll_x, &scroll_y);
    const int mx = M_XPOS - (kit.sheet_x ? *kit.sheet_x : 0) - kit.view_x1 + scroll_x;
    const int my = M_YPOS - (kit.sheet_y ? *kit.sheet_y : 0) - kit.view_y1 + scroll_y;
    auto hit = [&](int x1, int y1, int x2, int y2, int owner) {
        return mx > x1 && mx < x2 && my > y1 && my < y2 && Owner_Active(owner);
    };

    bool over_comment = false;
    for (int i = 0; i < hover_tables.comment_count; i++) {
        const Field_Comment_Record &c = hover_tables.comments[i];
        if (!hit(c.x1, c.y1, c.x2, c.y2, c.owner))
            continue;
        over_comment = true;
        if (!comment_box.shown)
            Show_Comment(c);
        break;
    }
    if (!over_comment && comment_box.shown) {
        Restore(comment_box);
        pxFlsh();
    }

    bool over_button = false;
    for (int i = 0; i < hover_tables.rollover_count; i++) {
        const Rollover_Button_Record &r = hover_tables.rollovers[i];
        if (!hit(r.x1, r.y1, r.x2, r.y2, r.owner))
            continue;
        over_button = true;
        if (!rollover_box.shown) {
            rollover_under = i;
            Show_Rollover(r);
        }
    }
    if (!over_button && rollover_box.shown)
        Hide_Rollover();
}

void Kit_Reset_For_Tests()
{
    comment_box = Shown_Box{};
    rollover_box = Shown_Box{};
    Kit_Clear_Hover_Records();
    hover_tables.view_count = 0;
    hover_tables.hover_active = 0;
    kit = {-1, RFONT_NORMAL, -1, -1, -1000, -1000, -1000, -1000, nullptr, nullptr, 0};
    last_field = {0, 0, 0, 0, 0};
    Kit_Reset_Indent();
    light_colours = {{-1, -1, -1}, 0};
    dark_colours = {{-1, -1, -1}, 0};
    sheet_level = 0;
    mirror_count = range_count = scaled_count = 0;
    spare_cell = 0;
    for (bool &f : full_reported)
        f = false;
    hover_tables.rollovers_full_view = hover_tables.comments_full_view = -2;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("dialog", Kit_Reset_For_Tests);
