// Choosers and text editing (dialog/choosers.h): the two popups of the
// drop-down fields and the multi-line text-area editor.  The popups and the
// editor are modal loops nested inside one event step of a view; they take
// the mouse and keys from the GUI library and draw directly on the screen.
#include "dialog/choosers.h"

#include "common/memory.h"
#include "common/text_screen.h"
#include "platform/gui_library.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// --- Colours looked up once per run --------------------------------------------

struct Chooser_Colours {
    bool ready = false;
    int popup_background, popup_highlight, popup_track, black, red;
    int caret, selection, fill_bar, line_bar;
};
Chooser_Colours colours;

const Chooser_Colours &Colours()
{
    if (!colours.ready) {
        colours.popup_background = Nearest_RGB_Color(235, 255, 255);
        colours.popup_highlight = Nearest_RGB_Color(0, 80, 150);
        colours.popup_track = Nearest_RGB_Color(201, 237, 237);
        colours.black = Nearest_RGB_Color(0, 0, 0);
        colours.red = Nearest_RGB_Color(255, 0, 0);
        colours.caret = Nearest_RGB_Color(0, 0, 255);
        colours.selection = Nearest_RGB_Color(153, 180, 209);
        colours.fill_bar = Nearest_RGB_Color(255, 140, 140);
        colours.line_bar = Nearest_RGB_Color(88, 199, 143);
        colours.ready = true;
    }
    return colours;
}

// The text area being edited; the measuring rule and the special-character
// handler work on it.
Text_Area_State *active_area = nullptr;

int Even_Up(int n) { return n + (n & 1); }
int Odd_Up(int n) { return n | 1; }

// --- Small masks -------------------------------------------------------------------

// 13 x 13 box with a down arrow (the field's own button) and the two 9 x 5
// arrows of a popup's scroll bar; two bytes a row.
const unsigned char FIELD_ARROW[26] = {
    0xFF, 0xF8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x9F, 0xC8, 0x8F, 0x88, 0x87,
    0x08, 0x82, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0xFF, 0xF8,
};
const unsigned char ARROW_UP[10] = {0x08, 0x00, 0x1C, 0x00, 0x3E, 0x00, 0x7F, 0x00, 0xFF, 0x80};
const unsigned char ARROW_DOWN[10] = {0xFF, 0x80, 0x7F, 0x00, 0x3E, 0x00, 0x1C, 0x00, 0x08, 0x00};

void Dotted_Box(int x1, int y1, int x2, int y2)
{
    pxSLn(0xaaaaaaaau);
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
    pxSLn(0);
}

void Solid_Box(int x1, int y1, int x2, int y2)
{
    pxSLn(0);
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
}

// --- Popups ------------------------------------------------------------------------

// One open popup: the box, its rows (text rows or picture cells) and the
// scroll bar when not every item fits.
struct Popup {
    View_Element *element;
    bool pictures;             // picture cells instead of text rows
    int x1, top, x2, bottom;   // the box on the screen
    int row_height;
    int count, rows, first, highlight;
    bool scroll_bar;
    int track, thumb;          // scroll-bar track and thumb heights

    int Rows_Top() const { return top + 3; }
    int Rows_Right() const { return scroll_bar ? x2 - 15 : x2; }
    int Track_Top() const { return top + 16; }
    int Thumb_Position() const
    {
        if (count <= rows)
            return 0;
        return static_cast<int>(
            std::lround(static_cast<double>(track - thumb) / (count - rows) * first));
    }
};

void Popup_Layout_Scroll(Popup &p)
{
    p.rows = std::clamp(p.rows, 1, std::max(p.count, 1));
    p.scroll_bar = p.rows < p.count;
    int height = p.rows * p.row_height + 6;
    p.track = height - 32;
    p.thumb = p.scroll_bar ? std::max(6, p.rows * p.track / p.count) : 0;
    p.first = std::min(p.count - p.rows, std::max(0, p.highlight - p.rows / 2));
    p.first = std::max(p.first, 0);
}

void Popup_Follow_Highlight(Popup &p)
{
    p.highlight = std::clamp(p.highlight, 0, std::max(p.count - 1, 0));
    if (p.highlight < p.first)
        p.first = p.highlight;
    if (p.highlight >= p.first + p.rows)
        p.first = p.highlight - p.rows + 1;
}

void Popup_Scroll_To(Popup &p, int first)
{
    int old = p.first;
    p.first = std::clamp(first, 0, std::max(p.count - p.rows, 0));
    // The highlight keeps its place in the box.
    p.highlight = std::clamp(p.highlight + p.first - old, 0, std::max(p.count - 1, 0));
}

void Draw_Text_Popup(const Popup &p)
{
    const Chooser_Colours &c = Colours();
    const View_Element *e = p.element;
    pxFgc(c.popup_background);
    pxRect(p.x1, p.top, p.x2, p.bottom);
    pxFgc(c.black);
    Dotted_Box(p.x1, p.top, p.x2, p.bottom);
    Pop_RFont(e->font);
    for (int k = 0; k < p.rows && p.first + k < p.count; ++k) {
        int item = p.first + k;
        int baseline = p.top + 13 + 13 * k;
        const View_List_Item &entry = e->items[item];
        int colour = entry.colour;
        if (item == p.highlight) {
            pxFgc(c.popup_highlight);
            pxRect(p.x1 + 2, baseline - 10, p.Rows_Right() - 2, baseline + 2);
            colour = c.popup_background;
        }
        pxFgc(colour);
        pxText(p.x1 + 7, baseline, entry.text != nullptr ? entry.text : "", -1);
    }
    Push_RFont();
}

void Draw_Picture_Popup(const Popup &p)
{
    const Chooser_Colours &c = Colours();
    const View_Element *e = p.element;
    const int cw = e->x2, ch = e->y2;
    pxFgc(c.popup_background);
    pxRect(p.x1, p.top, p.x2, p.bottom);
    pxFgc(c.black);
    Dotted_Box(p.x1, p.top, p.x2, p.bottom);
    for (int k = 0; k < p.rows && p.first + k < p.count; ++k) {
        int item = p.first + k;
        int y = p.Rows_Top() + k * p.row_height;
        if (item == p.highlight) {
            pxFgc(View_White_Colour());
            pxRect(p.x1 + 1, y, p.Rows_Right() - 1, y + p.row_height - 1);
            pxFgc(c.popup_highlight);
            Solid_Box(p.x1 + 1, y, p.Rows_Right() - 1, y + p.row_height - 1);
            Solid_Box(p.x1 + 2, y + 1, p.Rows_Right() - 2, y + p.row_height - 2);
        }
        pxDrawPartialTransparentDIB(e->text, 0, item * ch, cw - 1, item * ch + ch - 1, p.x1 + 3,
                                    y + 2, p.x1 + 3 + cw - 1, y + 2 + ch - 1, 201, -1, 255, 255,
                                    255);
    }
}

void Draw_Popup(const Popup &p)
{
    if (p.pictures)
        Draw_Picture_Popup(p);
    else
        Draw_Text_Popup(p);
    if (!p.scroll_bar)
        return;
    const Chooser_Colours &c = Colours();
    int left = p.x2 - 15;
    pxFgc(c.popup_track);
    pxRect(left + 1, p.Track_Top(), p.x2 - 1, p.Track_Top() + p.track - 1);
    pxFgc(c.black);
    pxMask(left + 3, p.top + 5, left + 11, p.top + 9, ARROW_UP, 2);
    pxMask(left + 3, p.bottom - 9, left + 11, p.bottom - 5, ARROW_DOWN, 2);
    int thumb_top = p.Track_Top() + p.Thumb_Position();
    pxFgc(View_White_Colour());
    pxRect(left + 2, thumb_top, p.x2 - 2, thumb_top + p.thumb - 1);
    pxFgc(c.black);
    Solid_Box(left + 2, thumb_top, p.x2 - 2, thumb_top + p.thumb - 1);
}

bool In_Box(const Popup &p, int x, int y)
{
    return x >= p.x1 && x <= p.x2 && y >= p.top && y <= p.bottom;
}

// The item under the pointer, -1 when it is not over a row.
int Row_At(const Popup &p, int x, int y)
{
    if (x < p.x1 || x > p.Rows_Right() || y < p.Rows_Top())
        return -1;
    int k = (y - p.Rows_Top()) / p.row_height;
    if (k >= p.rows || p.first + k >= p.count)
        return -1;
    return p.first + k;
}

void Wait_Left_Release()
{
    while (M_LEFT)
        Get_Mouse_Event();
}

// A press in the scroll-bar zone: arrows step one row (again every 100 ms
// while the button is held), the track jumps to the first or last rows, the
// thumb follows a drag.
void Popup_Scroll_Press(Popup &p)
{
    const int my = M_YPOS;
    const int thumb_top = p.Track_Top() + p.Thumb_Position();
    if (my <= p.top + 14 || (my >= p.bottom - 14 && my <= p.bottom - 3)) {
        int step = my <= p.top + 14 ? -1 : 1;
        for (;;) {
            Popup_Scroll_To(p, p.first + step);
            Draw_Popup(p);
            QVS_Message message;
            InitQVSMessage(&message);
            message.interval = 100;
            GetQVSMessage(QVS_MSG_TIMER | QVS_MSG_LEFT_UP, &message);
            if (!M_LEFT)
                return;
        }
    }
    if (my < thumb_top) {
        Popup_Scroll_To(p, 0);
    } else if (my >= thumb_top + p.thumb) {
        Popup_Scroll_To(p, p.count - p.rows);
    } else {
        const int grab = my - thumb_top;
        while (M_LEFT) {
            GetQVSMessage(QVS_MSG_MOVE | QVS_MSG_LEFT_UP, nullptr);
            if (p.track - p.thumb <= 0)
                continue;
            double at = static_cast<double>(M_YPOS - grab - p.Track_Top()) * (p.count - p.rows) /
                        (p.track - p.thumb);
            Popup_Scroll_To(p, static_cast<int>(std::lround(at)));
            Draw_Popup(p);
        }
    }
    Draw_Popup(p);
    Wait_Left_Release();
}

// The modal loop of an open popup; see View_Text_List_Popup.
int Run_Popup(Popup &p)
{
    int *selection = p.element->value;
    int old_x1, old_y1, old_x2, old_y2;
    pxQVwp(&old_x1, &old_y1, &old_x2, &old_y2);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Save_Screen_Rectangle(p.x1, p.top, p.x2, p.bottom);
    Pop_Mouse_Move_Restriction(p.x1, p.top, p.x2, p.bottom);
    msStCu((p.x1 + p.Rows_Right()) / 2,
           p.Rows_Top() + (p.highlight - p.first) * p.row_height + p.row_height / 2);
    Draw_Popup(p);

    int result = 0;
    for (bool open = true; open;) {
        QVS_Message message;
        InitQVSMessage(&message);
        int bit = GetQVSMessage(QVS_MSG_KEY | QVS_MSG_WHEEL | QVS_MSG_MOVE | QVS_MSG_LEFT_DOWN,
                                &message);
        if (bit & QVS_MSG_KEY) {
            int key = getkey();
            if (key == 328 || key == 336) {
                p.highlight += key == 328 ? -1 : 1;
                Popup_Follow_Highlight(p);
            } else {
                if (key == 13 && selection != nullptr && p.count > 0) {
                    *selection = p.highlight;
                    result = 1;
                }
                open = false;
            }
        } else if (bit & QVS_MSG_WHEEL) {
            p.highlight += M_SCROLL > 0 ? -1 : 1;
            Popup_Follow_Highlight(p);
        } else if (bit & QVS_MSG_MOVE) {
            int item = Row_At(p, M_XPOS, M_YPOS);
            if (item >= 0)
                p.highlight = item;
        } else if (bit & QVS_MSG_LEFT_DOWN) {
            if (p.scroll_bar && M_XPOS >= p.x2 - 14 && M_XPOS < p.x2 - 3 && In_Box(p, M_XPOS, M_YPOS)) {
                Popup_Scroll_Press(p);
            } else {
                if (In_Box(p, M_XPOS, M_YPOS)) {
                    int item = Row_At(p, M_XPOS, M_YPOS);
                    if (item >= 0)
                        p.highlight = item;
                    if (selection != nullptr && p.count > 0)
                        *selection = p.highlight;
                }
                Wait_Left_Release();
                open = false;
            }
        }
        if (open)
            Draw_Popup(p);
    }

    Restore_Screen_Rectangle();
    pxView(old_x1, old_y1, old_x2, old_y2);
    Push_Mouse_Move_Restriction();
    Restore_Mouse_Position();
    return result;
}

void Draw_Field_Arrow(int x, int y, int colour)
{
    int old_x1, old_y1, old_x2, old_y2;
    pxQVwp(&old_x1, &old_y1, &old_x2, &old_y2);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(colour);
    pxMask(x, y, x + 12, y + 12, FIELD_ARROW, 2);
    pxView(old_x1, old_y1, old_x2, old_y2);
}

// --- Text areas --------------------------------------------------------------------

int Extent(const Text_Area_State *state, const char *text, int n)
{
    if (n <= 0)
        return 0;
    if (state != nullptr && state->font == 0)
        return 8 * n - 3;
    return Text_Prefix_Width(text, n);
}

// Pixel column of the boundary before character i of a line, from x1 + 7.
int Column(const Text_Area_State *state, const char *line, int i)
{
    return i <= 0 ? 0 : Extent(state, line, i) + 2;
}

int Visual_Lines(const Text_Area_State *state)
{
    return std::max(state->line_count - 1, 0);
}

char *Last_Char(Text_Area_State *state)
{
    return state->length > 0 ? state->text + state->length - 1 : state->text;
}

void Clear_Selection(Text_Area_State *state)
{
    state->selection_start = state->selection_end = nullptr;
}

bool Has_Selection(const Text_Area_State *state)
{
    return state->selection_start != nullptr && state->selection_start != state->selection_end;
}

void Clamp_Caret(Text_Area_State *state)
{
    if (state->caret == nullptr || state->caret < state->text)
        state->caret = state->text;
    if (state->caret > Last_Char(state))
        state->caret = Last_Char(state);
}

void Add_Line(Text_Area_State *state, char *start)
{
    if (state->line_count >= state->line_capacity) {
        state->line_capacity *= 4;
        state->line_table = static_cast<char **>(Mem_Resize(
            state->line_table, state->line_capacity * static_cast<int>(sizeof(char *)), 0));
    }
    state->line_table[state->line_count++] = start;
}

// The visual lines of the text, without drawing.
void Build_Lines(Text_Area_State *state)
{
    state->visible_lines = std::max((state->y2 - state->y1 - 22) / 14, 0);
    const int available = (state->x2 - state->x1) - 20;
    state->line_count = 0;
    char *p = state->text;
    char *end = state->text + state->length;
    while (p < end) {
        Add_Line(state, p);
        const int rest = static_cast<int>(end - p);
        int length = rest;
        for (int i = 1; i <= rest; ++i) {
            if (p[i - 1] == '\n') {
                length = i;
                break;
            }
            if (Extent(state, p, i) <= available)
                continue;
            // Too wide: break after the last blank, or after the character
            // that overflowed when the line has none.
            int cut = i;
            if (i < rest && p[i] == '\n')
                cut = i + 1;
            int blank = -1;
            for (int k = std::min(i, rest - 1); k >= 1; --k)
                if (p[k] == ' ') {
                    blank = k;
                    break;
                }
            length = blank >= 0 ? blank + 1 : cut;
            break;
        }
        p += length;
    }
    Add_Line(state, end);
}

// Index of the visual line that holds the character p.
int Line_Of(const Text_Area_State *state, const char *p)
{
    int lines = Visual_Lines(state);
    int line = 0;
    for (int i = 1; i < lines; ++i)
        if (state->line_table[i] <= p)
            line = i;
    return line;
}

void Draw_Lines(Text_Area_State *state)
{
    const Chooser_Colours &c = Colours();
    pxFgc(state->background);
    pxRect(state->x1 + 1, state->y1 + 1, state->x2 - 1, state->y2 - 1);
    const int lines = Visual_Lines(state);
    const char *s0 = nullptr, *s1 = nullptr;
    if (Has_Selection(state)) {
        s0 = std::min(state->selection_start, state->selection_end);
        s1 = std::max(state->selection_start, state->selection_end);
    }
    for (int k = 0; k <= state->visible_lines; ++k) {
        int line = state->first_line + k;
        if (line >= lines)
            break;
        char *start = state->line_table[line];
        char *stop = state->line_table[line + 1];
        int n = static_cast<int>(stop - start);
        int shown = n > 0 && start[n - 1] == '\n' ? n - 1 : n;
        int baseline = state->y1 + 16 + 14 * k;
        if (s0 != nullptr && s0 < stop && s1 > start) {
            int a = static_cast<int>(std::max(s0, static_cast<const char *>(start)) - start);
            int b = static_cast<int>(std::min(s1, static_cast<const char *>(stop)) - start);
            pxFgc(c.selection);
            pxRect(state->x1 + 6 + Column(state, start, a), baseline - 10,
                   state->x1 + 7 + Column(state, start, b), baseline + 2);
        }
        pxFgc(state->text_colour);
        pxText(state->x1 + 7, baseline, start, shown);
    }
    state->caret_drawn_x = 0;
}

// Everything a change needs: the lines, the caret in sight, the drawing.
void Refresh(Text_Area_State *state)
{
    Build_Lines(state);
    Text_Area_Keep_Caret_Visible(state);
    Draw_Lines(state);
    Text_Area_Draw_Caret(state);
    Text_Area_Draw_Indicators(state);
}

bool Insert_Char(Text_Area_State *state, char c)
{
    if (state->length >= state->capacity)
        return false;
    Clamp_Caret(state);
    int at = static_cast<int>(state->caret - state->text);
    std::memmove(state->caret + 1, state->caret, static_cast<size_t>(state->length - at + 1));
    *state->caret = c;
    ++state->caret;
    ++state->length;
    return true;
}

void Remove_Char(Text_Area_State *state, char *p)
{
    int at = static_cast<int>(p - state->text);
    std::memmove(p, p + 1, static_cast<size_t>(state->length - at));
    --state->length;
    state->text[state->length] = '\0';
}

void Copy_Selection(Text_Area_State *state)
{
    if (!Has_Selection(state))
        return;
    const char *s0 = std::min(state->selection_start, state->selection_end);
    const char *s1 = std::max(state->selection_start, state->selection_end);
    QVSSetClipboardText(s0, static_cast<int>(s1 - s0));
}

// Ctrl+V.  A line break of the clipboard is one newline, whether it came
// as CR LF, a lone CR or a lone LF; a zero byte ends the text.
void Paste(Text_Area_State *state)
{
    Text_Area_Delete_Selection(state);
    const int size = 5000;
    auto *buffer = static_cast<char *>(Tagged_Malloc(__FILE__, __LINE__, "paste", size + 1));
    if (buffer == nullptr)
        return;
    int n = QVSGetClipboardText(buffer, size + 1);
    for (int i = 0; i < n && buffer[i] != '\0'; ++i) {
        char c = buffer[i];
        if (c == '\r') {
            if (i + 1 < n && buffer[i + 1] == '\n')
                ++i;
            c = '\n';
        }
        if (!Insert_Char(state, c))
            break;
    }
    Tagged_Free(__FILE__, __LINE__, "paste", buffer);
}

void Type_Char(Text_Area_State *state, int key)
{
    Text_Area_Delete_Selection(state);
    Insert_Char(state, key == 13 ? '\n' : static_cast<char>(key));
}

void Scroll_Lines(Text_Area_State *state, int towards_user)
{
    if (towards_user) {
        if (state->first_line + state->visible_lines < state->line_count - 2) {
            ++state->first_line;
            Text_Area_Move_Caret(state, 0, 1);
        }
    } else if (state->first_line > 0) {
        --state->first_line;
        Text_Area_Move_Caret(state, 0, -1);
    }
}

void Handle_Key(Text_Area_State *state, int key)
{
    const int lines = Visual_Lines(state);
    const int line = Line_Of(state, state->caret);
    switch (key) {
    case 1:  // Ctrl+A: all but the final character
        state->selection_start = state->text;
        state->selection_end = Last_Char(state);
        state->caret = state->selection_end;
        if (!Has_Selection(state))
            Clear_Selection(state);
        break;
    case 3:
        Copy_Selection(state);
        break;
    case 24:
        Copy_Selection(state);
        Text_Area_Delete_Selection(state);
        break;
    case 22:
        Paste(state);
        break;
    case 8:
        if (Has_Selection(state))
            Text_Area_Delete_Selection(state);
        else if (state->caret > state->text) {
            --state->caret;
            Remove_Char(state, state->caret);
        }
        break;
    case 339:
        if (Has_Selection(state))
            Text_Area_Delete_Selection(state);
        else if (state->caret < Last_Char(state))
            Remove_Char(state, state->caret);
        break;
    case 327:
    case 335:
        Clear_Selection(state);
        if (lines > 0) {
            char *start = state->line_table[line];
            char *next = state->line_table[line + 1];
            state->caret = key == 327 ? start : std::max(start, next - 1);
        }
        Clamp_Caret(state);
        break;
    case 375:
        Clear_Selection(state);
        state->caret = state->text;
        break;
    case 373:
        Clear_Selection(state);
        state->caret = Last_Char(state);
        break;
    case 331: Text_Area_Move_Caret(state, -1, 0); break;
    case 333: Text_Area_Move_Caret(state, 1, 0); break;
    case 328: Text_Area_Move_Caret(state, 0, -1); break;
    case 336: Text_Area_Move_Caret(state, 0, 1); break;
    case 329: Text_Area_Move_Caret(state, 0, -std::max(state->visible_lines, 1)); break;
    case 337: Text_Area_Move_Caret(state, 0, std::max(state->visible_lines, 1)); break;
    default:
        if (key == 13 || (key >= 32 && key <= 255))
            Type_Char(state, key);
        break;
    }
}

bool Inside_Area(const Text_Area_State *state, int x, int y)
{
    return x >= state->x1 && x <= state->x2 && y >= state->y1 && y <= state->y2;
}

// A press inside the text area: the caret goes to the pointer; dragging
// selects from there, scrolling when the pointer reaches an edge.
void Press_Inside(Text_Area_State *state)
{
    Text_Area_Caret_From_Mouse(state, M_XPOS, M_YPOS);
    char *anchor = state->caret;
    Clear_Selection(state);
    const int px = M_XPOS, py = M_YPOS;
    bool dragging = false;
    Refresh(state);
    while (M_LEFT) {
        QVS_Message message;
        InitQVSMessage(&message);
        message.interval = 50;
        // The release is asked for too: the loop ends on it.
        GetQVSMessage(QVS_MSG_TIMER | QVS_MSG_MOVE | QVS_MSG_DESKTOP | QVS_MSG_LEFT_UP, &message);
        if (!M_LEFT)
            break;
        if (!dragging && (std::abs(M_XPOS - px) > 5 || std::abs(M_YPOS - py) > 5))
            dragging = true;
        if (!dragging)
            continue;
        if (M_YPOS >= state->y2) {
            Scroll_Lines(state, 1);
            QVSSleep(50);
        } else if (M_YPOS <= state->y1) {
            Scroll_Lines(state, 0);
            QVSSleep(50);
        }
        Text_Area_Caret_From_Mouse(state, M_XPOS, M_YPOS);
        if (state->caret != anchor) {
            state->selection_start = std::min(anchor, state->caret);
            state->selection_end = std::max(anchor, state->caret);
        } else {
            Clear_Selection(state);
        }
        Draw_Lines(state);
        Text_Area_Draw_Caret(state);
        Text_Area_Draw_Indicators(state);
    }
    if (!dragging || !Has_Selection(state))
        Clear_Selection(state);
}

void Context_Menu()
{
    Menue_Entry entry{"Sonderzeichen", "_SPEC", Special_Character_Handler, nullptr, 1};
    Menue menu{1, 14, &entry};
    Menue_Manager(&menu);
}

// Registers the contents painter with the views at load time, so that a
// text area shows its lines before it is ever edited.
void Paint_Contents(Text_Area_State *state)
{
    Pop_RFont(state->font);
    Build_Lines(state);
    Draw_Lines(state);
    Text_Area_Draw_Indicators(state);
    Push_RFont();
}

const bool painter_registered = (View_Text_Area_Painter = Paint_Contents, true);

}  // namespace

// --- Exported ------------------------------------------------------------------------

char *New_Text_Buffer(const char *text, int n)
{
    if (n < 0)
        return nullptr;
    auto *buffer = static_cast<char *>(Mem_Resize(nullptr, n + 1, 1));
    if (text == nullptr) {
        if (n >= 1)
            buffer[0] = '\n';
        return buffer;
    }
    std::strncpy(buffer, text, static_cast<size_t>(n));
    buffer[n] = '\0';
    return buffer;
}

int View_Text_List_Popup(int ex, int ey, View_Element *element)
{
    assert(element != nullptr && element->kind == VIEW_LIST);
    Popup p{};
    p.element = element;
    p.pictures = false;
    p.count = std::max(element->aux2, 0);
    if (p.count == 0 || element->items == nullptr)
        return 0;
    p.row_height = 13;
    p.highlight = element->value != nullptr ? std::clamp(*element->value, 0, p.count - 1) : 0;
    const int width = Even_Up(element->aux) + 32;
    p.x1 = ex - 7;
    p.x2 = ex - 7 + width;
    const int full = p.count * 13 + 6;
    const int below = NPIXEL_Y - ey, above = ey;
    bool down;
    if (full < below - 30) {
        down = true;
        p.rows = p.count;
    } else if (full < above - 30) {
        down = false;
        p.rows = p.count;
    } else {
        down = below >= above;
        p.rows = ((down ? below : above) - 48) / 13;
    }
    Popup_Layout_Scroll(p);
    const int height = p.rows * 13 + 6;
    p.top = down ? ey + 5 : ey - height - 13;
    p.bottom = p.top + height;

    const int arrow_x = ex + Even_Up(element->aux) + 10, arrow_y = ey - 10;
    Draw_Field_Arrow(arrow_x, arrow_y, Colours().red);
    int result = Run_Popup(p);
    Draw_Field_Arrow(arrow_x, arrow_y, Colours().black);
    return result;
}

int View_Picture_List_Popup(int view_top, int view_bottom, int ex, int ey, View_Element *element)
{
    assert(element != nullptr && element->kind == VIEW_PICTURE_LIST);
    Popup p{};
    p.element = element;
    p.pictures = true;
    p.count = std::max(element->aux2, 0);
    if (p.count == 0)
        return 0;
    const int cw = element->x2, ch = element->y2;
    p.row_height = ch + 4;
    p.highlight = element->value != nullptr ? std::clamp(*element->value, 0, p.count - 1) : 0;
    p.x1 = ex;
    p.x2 = ex + Even_Up(cw) + 20;
    const int row = p.row_height;
    const int field_height = Odd_Up(ch) + 5;
    const int full = p.count * row + 6;
    const int space_below = view_bottom - (ey + field_height);
    const int space_above = ey - view_top;
    bool down;
    if (full < space_below - 7) {
        down = true;
        p.rows = p.count;
    } else if (full < space_above - 15) {
        down = false;
        p.rows = p.count;
    } else if (space_below < space_above - 8) {
        down = false;
        p.rows = (space_above - 33) / row;
    } else {
        down = true;
        p.rows = (space_below - 25) / row;
    }
    const int screen_rows = (NPIXEL_Y - ey - row - 10) / row;
    if (p.rows * 3 < p.count && screen_rows > p.rows) {
        down = true;
        p.rows = std::min(screen_rows, p.count / 2);
    }
    Popup_Layout_Scroll(p);
    const int height = p.rows * row + 6;
    p.top = down ? ey + field_height : ey - height;
    p.bottom = p.top + height;

    const int box_width = Even_Up(cw) + 20;
    const int arrow_x = ex + box_width - 15, arrow_y = ey + (field_height - 13) / 2;
    Draw_Field_Arrow(arrow_x, arrow_y, Colours().red);
    int result = Run_Popup(p);
    Draw_Field_Arrow(arrow_x, arrow_y, Colours().black);
    return result;
}

int Text_Area_Extent(const char *text, int n)
{
    return Extent(active_area, text, n);
}

void Text_Area_Layout(Text_Area_State *state)
{
    Build_Lines(state);
    Draw_Lines(state);
}

void Text_Area_Draw_Caret(Text_Area_State *state)
{
    if (state->caret_drawn_x != 0) {
        pxFgc(state->background);
        pxLine(state->caret_drawn_x, state->caret_drawn_y - 10, state->caret_drawn_x,
               state->caret_drawn_y + 4);
        state->caret_drawn_x = 0;
    }
    if (Visual_Lines(state) == 0) {
        // An empty text: the caret stands at the start of the first line.
        if (state->first_line != 0)
            return;
        int x = state->x1 + 7, baseline = state->y1 + 16;
        pxFgc(Colours().caret);
        pxLine(x, baseline - 10, x, baseline + 4);
        state->caret_drawn_x = x;
        state->caret_drawn_y = baseline;
        return;
    }
    int line = Line_Of(state, state->caret);
    int k = line - state->first_line;
    if (k < 0 || k > state->visible_lines)
        return;
    const char *start = state->line_table[line];
    int baseline = state->y1 + 16 + 14 * k;
    int x = state->x1 + 7 + Column(state, start, static_cast<int>(state->caret - start));
    pxFgc(Colours().caret);
    pxLine(x, baseline - 10, x, baseline + 4);
    state->caret_drawn_x = x;
    state->caret_drawn_y = baseline;
}

void Text_Area_Caret_From_Mouse(Text_Area_State *state, int mx, int my)
{
    const int lines = Visual_Lines(state);
    if (lines == 0) {
        state->caret = state->text;
        return;
    }
    int line = std::max((my - state->y1 - 7) / 14 + state->first_line, 0);
    if (line >= lines) {
        state->caret = Last_Char(state);
        return;
    }
    char *start = state->line_table[line];
    int n = static_cast<int>(state->line_table[line + 1] - start);
    if (n <= 1) {  // an empty line: its newline
        state->caret = start;
        Clamp_Caret(state);
        return;
    }
    int best = 0, best_distance = -1;
    for (int i = 0; i <= n - 1; ++i) {
        int distance = std::abs(state->x1 + 7 + Column(state, start, i) - mx);
        if (best_distance < 0 || distance < best_distance) {
            best = i;
            best_distance = distance;
        }
    }
    state->caret = start + best;
    Clamp_Caret(state);
}

void Text_Area_Move_Caret(Text_Area_State *state, int chars, int lines)
{
    Clear_Selection(state);
    Clamp_Caret(state);
    if (chars != 0) {
        long at = static_cast<long>(state->caret - state->text) + chars;
        at = std::clamp(at, 0L, static_cast<long>(Last_Char(state) - state->text));
        state->caret = state->text + at;
    }
    const int count = Visual_Lines(state);
    if (lines != 0 && count > 0) {
        int line = Line_Of(state, state->caret);
        int target = std::clamp(line + lines, 0, count - 1);
        if (target != line) {
            const char *old_start = state->line_table[line];
            int x = Column(state, old_start, static_cast<int>(state->caret - old_start));
            char *start = state->line_table[target];
            int n = static_cast<int>(state->line_table[target + 1] - start);
            int i = 0;
            while (i < n - 1 && start[i] != '\n' && Column(state, start, i) < x)
                ++i;
            state->caret = start + i;
        }
    }
    Clamp_Caret(state);
}

void Text_Area_Keep_Caret_Visible(Text_Area_State *state)
{
    if (Visual_Lines(state) == 0) {
        state->first_line = 0;
        return;
    }
    int line = Line_Of(state, state->caret);
    if (line < state->first_line)
        state->first_line = line;
    else if (line - state->first_line > state->visible_lines)
        state->first_line = line - state->visible_lines;
}

void Text_Area_Delete_Selection(Text_Area_State *state)
{
    if (!Has_Selection(state)) {
        Clear_Selection(state);
        return;
    }
    char *s0 = std::min(state->selection_start, state->selection_end);
    char *s1 = std::max(state->selection_start, state->selection_end);
    const int old_length = state->length;
    std::memmove(s0, s1, std::strlen(s1) + 1);
    const int new_length = old_length - static_cast<int>(s1 - s0);
    std::memset(state->text + new_length, 0, static_cast<size_t>(old_length - new_length + 1));
    state->caret = s0;
    Clear_Selection(state);
    state->length = static_cast<int>(std::strlen(state->text));
}

void Text_Area_Draw_Indicators(Text_Area_State *state)
{
    const Chooser_Colours &c = Colours();
    if (state->capacity > 0) {
        long bar = static_cast<long>(state->x2 - state->x1 - 7) * state->length / state->capacity;
        if (bar > 0) {
            pxFgc(c.fill_bar);
            pxRect(state->x1 + 2, state->y2 - 3, state->x1 + 2 + static_cast<int>(bar) - 1,
                   state->y2 - 2);
        }
    }
    const int lines = Visual_Lines(state);
    if (lines > state->visible_lines && state->line_count > 1) {
        const int height = state->y2 - state->y1 - 4;
        const int scale = state->line_count - 1;
        int top = state->y1 + 2 + height * state->first_line / scale;
        int bottom = state->y1 + 2 +
                     height * std::min(state->first_line + state->visible_lines + 1, scale) / scale;
        pxFgc(c.line_bar);
        pxRect(state->x2 - 3, top, state->x2 - 2, bottom);
    }
}

void Text_Area_Edit(View_Area *area, View_Element *element)
{
    assert(area != nullptr && element != nullptr && element->kind == VIEW_TEXT_AREA);
    Text_Area_State *state = element->area_state;
    assert(state != nullptr);
    int left, top, right, bottom;
    View_Screen_Rectangle(area, &left, &top, &right, &bottom);
    int sx = area->scroll_x, sy = area->scroll_y;
    if (area->area != VIEW_SLOT_FREE && area->area != VIEW_SLOT_RESERVED)
        Inquire_Scrollable_Area_PS(area->area, &sx, &sy);
    state->x1 = left + element->x1 - sx;
    state->y1 = top + element->y1 - sy;
    state->x2 = left + element->x2 - sx;
    state->y2 = top + element->y2 - sy;
    state->background = element->aux2;
    state->text_colour = element->colour;
    state->text = element->text;
    state->element = element;
    state->length = static_cast<int>(std::strlen(state->text));
    Clamp_Caret(state);

    int old_x1, old_y1, old_x2, old_y2;
    pxQVwp(&old_x1, &old_y1, &old_x2, &old_y2);
    pxView(std::max(left, state->x1 + 1), std::max(top, state->y1 + 1),
           std::min(right, state->x2 - 1), std::min(bottom, state->y2 - 1));
    Text_Area_State *previous = active_area;
    active_area = state;
    Pop_RFont(state->font);
    Build_Lines(state);
    Text_Area_Caret_From_Mouse(state, M_XPOS, M_YPOS);
    Clear_Selection(state);
    Refresh(state);
    Wait_Left_Release();

    for (;;) {
        QVS_Message message;
        InitQVSMessage(&message);
        int bit = GetQVSMessage(QVS_MSG_KEY | QVS_MSG_WHEEL | QVS_MSG_RIGHT_DOWN | QVS_MSG_LEFT_DOWN,
                                &message);
        if (bit & QVS_MSG_LEFT_DOWN) {
            if (!Inside_Area(state, M_XPOS, M_YPOS))
                break;
            Press_Inside(state);
        } else if (bit & QVS_MSG_WHEEL) {
            Scroll_Lines(state, M_SCROLL < 0);
        } else if (bit & QVS_MSG_RIGHT_DOWN) {
            Context_Menu();
        } else if (bit & QVS_MSG_KEY) {
            Handle_Key(state, getkey());
        }
        Refresh(state);
    }

    Clear_Selection(state);
    state->first_line = 0;
    Build_Lines(state);
    Draw_Lines(state);
    Text_Area_Draw_Indicators(state);
    Push_RFont();
    pxView(old_x1, old_y1, old_x2, old_y2);
    active_area = previous;
}

int Special_Character_Handler(const char *)
{
    Text_Area_State *state = active_area;
    if (state == nullptr)
        return 0;
    int c = Get_UserSelected_SpecialCharacter();
    if (c < 0)
        return 0;
    Text_Area_Delete_Selection(state);
    Insert_Char(state, c == 13 ? '\n' : static_cast<char>(c));
    return 0;
}

void Choosers_Reset_For_Tests()
{
    colours = Chooser_Colours{};
    active_area = nullptr;
    View_Text_Area_Painter = Paint_Contents;
    (void)painter_registered;
}
