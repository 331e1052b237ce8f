// The editor of the views' multi-line text areas (dialog/choosers.h): layout
// into visual lines, caret, selection, clipboard, context menu and keys.  The
// editor is a modal loop nested inside one event step of a view; it takes the
// mouse and keys from the GUI library and draws directly on the screen.
#include "dialog/choosers.h"

#include "dialog/chooser_internal.h"
#include "common/memory.h"
#include "common/text_screen.h"
#include "platform/gui_library.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace choosers;

namespace {

// The text area being edited; the measuring rule and the special-character
// handler work on it.
Text_Area_State *active_area = nullptr;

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
int Column(const Text_Area_State *state, const char *line, int i) { return i <= 0 ? 0 : Extent(state, line, i) + 2; }

int Visual_Lines(const Text_Area_State *state) { return std::max(state->line_count - 1, 0); }

char *Last_Char(Text_Area_State *state) { return state->length > 0 ? state->text + state->length - 1 : state->text; }

void Clear_Selection(Text_Area_State *state) { state->selection_start = state->selection_end = nullptr; }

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
        state->line_table = static_cast<char **>(
            Mem_Resize(state->line_table, state->line_capacity * static_cast<int>(sizeof(char *)), 0));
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
            pxRect(state->x1 + 6 + Column(state, start, a), baseline - 10, state->x1 + 7 + Column(state, start, b),
                   baseline + 2);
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
    case 3: Copy_Selection(state); break;
    case 24:
        Copy_Selection(state);
        Text_Area_Delete_Selection(state);
        break;
    case 22: Paste(state); break;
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
    Menue_Entry entry{"Sonderzeichen", "_SPEC", Special_Character_Handler, nullptr, 1, nullptr};
    Menue menu{1, 14, &entry};
    Menue_Manager(&menu);
}

}  // namespace

namespace choosers {

void Paint_Contents(Text_Area_State *state)
{
    Pop_RFont(state->font);
    Build_Lines(state);
    Draw_Lines(state);
    Text_Area_Draw_Indicators(state);
    Push_RFont();
}

void Forget_Active_Area() { active_area = nullptr; }

}  // namespace choosers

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

int Text_Area_Extent(const char *text, int n) { return Extent(active_area, text, n); }

void Text_Area_Layout(Text_Area_State *state)
{
    Build_Lines(state);
    Draw_Lines(state);
}

void Text_Area_Draw_Caret(Text_Area_State *state)
{
    if (state->caret_drawn_x != 0) {
        pxFgc(state->background);
        pxLine(state->caret_drawn_x, state->caret_drawn_y - 10, state->caret_drawn_x, state->caret_drawn_y + 4);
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
            pxRect(state->x1 + 2, state->y2 - 3, state->x1 + 2 + static_cast<int>(bar) - 1, state->y2 - 2);
        }
    }
    const int lines = Visual_Lines(state);
    if (lines > state->visible_lines && state->line_count > 1) {
        const int height = state->y2 - state->y1 - 4;
        const int scale = state->line_count - 1;
        int top = state->y1 + 2 + height * state->first_line / scale;
        int bottom = state->y1 + 2 + height * std::min(state->first_line + state->visible_lines + 1, scale) / scale;
        pxFgc(c.line_bar);
        pxRect(state->x2 - 3, top, state->x2 - 2, bottom);
    }
}

void Text_Area_Edit(View_Area *area, View_Element *element)
{
    assert(area != nullptr && element != nullptr && element->kind == VIEW_TEXT_AREA);
    const auto &text_area = std::get<View_Text_Area_Payload>(element->payload);
    Text_Area_State *state = text_area.state.get();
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
    state->background = text_area.background;
    state->text_colour = element->colour;
    state->text = text_area.caller_buffer;
    state->element = element;
    state->length = static_cast<int>(std::strlen(state->text));
    Clamp_Caret(state);

    int old_x1, old_y1, old_x2, old_y2;
    pxQVwp(&old_x1, &old_y1, &old_x2, &old_y2);
    pxView(std::max(left, state->x1 + 1), std::max(top, state->y1 + 1), std::min(right, state->x2 - 1),
           std::min(bottom, state->y2 - 1));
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
        int bit = GetQVSMessage(QVS_MSG_KEY | QVS_MSG_WHEEL | QVS_MSG_RIGHT_DOWN | QVS_MSG_LEFT_DOWN | QVS_MSG_OTHER,
                                &message);
        // A close request (or a code) ends the edit; it stays queued for
        // the sheet.
        if (bit & QVS_MSG_OTHER)
            break;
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
