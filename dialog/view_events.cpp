// The event step of the views (dialog/view_events.h): hit tests in list
// order, the reactions of the element kinds, the edit sequence that moves
// from field to field, the short keys, and the scrolling that brings a field
// or a rectangle into sight.
#include "dialog/view_events.h"

#include "common/text_screen.h"
#include "dialog/choosers.h"
#include "dialog/view_internal.h"
#include "platform/gui_library.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

bool Has_Gui_Area(const View_Area *area) { return area->area != VIEW_SLOT_FREE && area->area != VIEW_SLOT_RESERVED; }

bool Is_Enabled(const View_Element *e) { return e->enabled == nullptr || *e->enabled != 0; }

// A field that Enter and Tab move to: a number or a text edit.  Lists are
// passed over: moving on must not open a popup that the next click answers.
bool Is_Edit_Field(const View_Element *e) { return e->kind == VIEW_FLOAT_EDIT || e->kind == VIEW_TEXT_EDIT; }

// The view's place on the screen and its scroll position as the GUI area
// has it now.
struct Geometry {
    int left, top, right, bottom;
    int sx, sy;
    int X(int x) const { return left + x - sx; }
    int Y(int y) const { return top + y - sy; }
};

Geometry Current_Geometry(View_Area *area)
{
    Geometry g{};
    View_Screen_Rectangle(area, &g.left, &g.top, &g.right, &g.bottom);
    g.sx = area->scroll_x;
    g.sy = area->scroll_y;
    if (Has_Gui_Area(area))
        Inquire_Scrollable_Area_PS(area->area, &g.sx, &g.sy);
    return g;
}

void Repaint(View_Area *area)
{
    if (area->activity != 1)
        return;
    Geometry g = Current_Geometry(area);
    View_Paint_Area(area, g.sx, g.sy, g.left, g.top, g.right, g.bottom);
}

void Wait_Left_Release()
{
    while (M_LEFT)
        Get_Mouse_Event();
}

void Call_Change(const View_Element *e, void *value)
{
    if (e->change != nullptr)
        e->change(value);
}

void *As_Pointer(int value) { return reinterpret_cast<void *>(static_cast<std::intptr_t>(value)); }

int Text_Edit_Width(const View_Element *e)
{
    return std::get<View_Text_Edit_Payload>(e->payload).visible_length * (Text_Width_In_Font("X", e->font) + 1);
}

int List_Width(const View_Element *e) { return std::get<View_List_Payload>(e->payload).width_pixels; }

int Cell_Width(const View_Element *e) { return std::get<View_Picture_List_Payload>(e->payload).cell_width; }

// The index a list or picture list has chosen, as its change callback gets it.
void *Selection_Of(const View_Element *e)
{
    const int *selection = e->kind == VIEW_LIST ? std::get<View_List_Payload>(e->payload).selection
                                                : std::get<View_Picture_List_Payload>(e->payload).selection;
    return As_Pointer(selection != nullptr ? *selection : 0);
}

bool Inside(int x, int y, int x1, int y1, int x2, int y2)
{
    return x >= std::min(x1, x2) && x <= std::max(x1, x2) && y >= std::min(y1, y2) && y <= std::max(y1, y2);
}

// Whether the element takes a click at (mx, my).
bool Hit(const Geometry &g, const View_Element *e, int mx, int my)
{
    const int ex = g.X(e->x1), ey = g.Y(e->y1);
    switch (e->kind) {
    case VIEW_CHECKBOX:
    case VIEW_RADIO: {
        if (!Is_Enabled(e))
            return false;
        const auto &label = std::get<View_Choice_Payload>(e->payload).label;
        int w = label ? Text_Width_In_Font(label->c_str(), e->font) : -9;
        return mx >= ex - 20 && mx <= ex + w && my >= ey - 10 && my <= ey + 2;
    }
    case VIEW_CLICKABLE_TEXT: {
        int w = Text_Width_In_Font(std::get<View_Clickable_Text_Payload>(e->payload).text.c_str(), e->font);
        return mx >= ex - 2 && mx <= ex + w + 2 && my >= ey - 9 && my <= ey + 2;
    }
    case VIEW_FLOAT_EDIT:
    case VIEW_TEXT_EDIT:
    case VIEW_LIST: {
        // A field cut off at the top or bottom edge is not taken: the user
        // scrolls first.
        if (!Is_Enabled(e) || e->y1 - g.sy < 12 || ey + 2 >= g.bottom)
            return false;
        int w = e->kind == VIEW_FLOAT_EDIT  ? View_Float_Edit_Width(e)
                : e->kind == VIEW_TEXT_EDIT ? Text_Edit_Width(e)
                                            : List_Width(e) + 18;
        return mx >= ex - 6 && mx <= ex + w + 6 && my >= ey - 13 && my <= ey + 5;
    }
    case VIEW_PICTURE_LIST: {
        const auto &list = std::get<View_Picture_List_Payload>(e->payload);
        return Is_Enabled(e) && mx >= ex && mx <= ex + list.cell_width + 20 && my >= ey &&
               my <= ey + list.cell_height + 5;
    }
    case VIEW_ACTION_AREA:
    case VIEW_TEXT_AREA: return Inside(mx, my, ex, ey, g.X(e->x2), g.Y(e->y2));
    case VIEW_BITMAP_BUTTON: return Is_Enabled(e) && Inside(mx, my, ex, ey, g.X(e->x2), g.Y(e->y2));
    default: return false;
    }
}

// Width of a field for scrolling it into sight.
int Field_Width(const View_Element *e)
{
    switch (e->kind) {
    case VIEW_FLOAT_EDIT: {
        int w = View_Float_Edit_Width(e);
        return w + (w & 1) + 2;
    }
    case VIEW_TEXT_EDIT: return Text_Edit_Width(e);
    case VIEW_LIST: return List_Width(e) + 18;
    default:  // VIEW_PICTURE_LIST, the last kind of field
        return Cell_Width(e) + 20;
    }
}

void Scroll_Field_Into_Sight(View_Area *area, const View_Element *e)
{
    Geometry g = Current_Geometry(area);
    const int x = e->x1, y = e->y1, w = Field_Width(e);
    int nsx = x - g.sx < 9 ? x - 9 : g.sx;
    int nsy = y - g.sy < 13 ? y - 13 : g.sy;
    if (g.left + x - nsx + w + 5 >= g.right)
        nsx = g.left + x + w + 6 - g.right;
    if (g.top + y - nsy + 4 >= g.bottom)
        nsy = g.top + y + 5 - g.bottom;
    nsx = std::max(nsx, 0);
    nsy = std::max(nsy, 0);
    if (nsx == g.sx && nsy == g.sy)
        return;
    area->scroll_x = nsx;
    area->scroll_y = nsy;
    if (!Has_Gui_Area(area))
        return;
    Set_Scrollable_Area_PS(area->area, nsx, nsy);
    Inquire_Scrollable_Area_PS(area->area, &area->scroll_x, &area->scroll_y);
    View_Update_Slider_Activity(area);
}

// Opens the editor of one field at its place; returns the editor's result
// (nonzero: move on to the next field).
int Edit_Field(View_Area *area, View_Element *e)
{
    Geometry g = Current_Geometry(area);
    const int ex = g.X(e->x1), ey = g.Y(e->y1);
    int result = 0;
    switch (e->kind) {
    case VIEW_FLOAT_EDIT: {
        const auto &edit = std::get<View_Float_Edit_Payload>(e->payload);
        if (edit.number != nullptr)
            result = Short_Edit_Float(ex - 8, ey - 14, edit.format.c_str(), edit.number);
        Call_Change(e, edit.number);
        break;
    }
    case VIEW_TEXT_EDIT: {
        // The working copy has room for the whole editable length even when
        // the caller's text has become shorter since the field was added (a
        // change callback earlier in the sequence may have emptied it): the
        // editor may fill up to that length.  Copied back, it cannot reach
        // past the caller's buffer.
        const auto &edit = std::get<View_Text_Edit_Payload>(e->payload);
        const size_t length = static_cast<size_t>(std::max(edit.buffer_length, 0));
        std::string working(length + 1, '\0');
        std::memcpy(working.data(), edit.caller_buffer, strnlen(edit.caller_buffer, length));
        if (edit.visible_length < edit.buffer_length)
            Set_Short_Edit_Text_Scrollmode(edit.buffer_length);
        result = Short_Edit_Text(ex - 8, ey - 14, working.data(), edit.visible_length, 0);
        size_t n = std::min(std::strlen(working.c_str()), length);
        std::memcpy(edit.caller_buffer, working.c_str(), n);
        edit.caller_buffer[n] = '\0';
        break;
    }
    case VIEW_LIST:
        result = View_Text_List_Popup(ex, ey, e);
        Call_Change(e, Selection_Of(e));
        break;
    case VIEW_PICTURE_LIST:
        result = View_Picture_List_Popup(g.top, g.bottom, ex, ey, e);
        Call_Change(e, Selection_Of(e));
        break;
    default: break;
    }
    // The pointer counts as resting on the field.
    M_XPOS = ex;
    M_YPOS = ey - 8;
    return result;
}

// Whether field a comes before field b as a person reads the view: by
// line from the top, then from the left (the list order only for a tie).
bool Reads_Before(const View_Element *a, const View_Element *b)
{
    return a->y1 != b->y1 ? a->y1 < b->y1 : a->x1 < b->x1;
}

// The enabled edit field next to e in reading order (backward: the one
// before); NULL at the end.
View_Element *Next_Field(View_Area *area, const View_Element *e, bool backward)
{
    View_Element *best = nullptr;
    for (View_Element *f = area->first; f != nullptr; f = f->next) {
        if (f == e || !Is_Edit_Field(f) || !Is_Enabled(f))
            continue;
        const bool beyond = backward ? Reads_Before(f, e) : Reads_Before(e, f);
        if (beyond && (best == nullptr || (backward ? Reads_Before(best, f) : Reads_Before(f, best))))
            best = f;
    }
    return best;
}

// The edit sequence: the clicked field, then, while its editor asks to move
// on, the next enabled field in reading order (Shift+Tab: the one before).
int Edit_Sequence(View_Area *area, View_Element *first)
{
    Wait_Left_Release();
    while (hitkey() != -1)  // keys typed ahead of the editor are dropped
        getkey();
    LAST_SHEET_EDIT_KEY = 0;
    int result = Edit_Field(area, first);
    Repaint(area);
    if (result == 0)
        return 1;
    for (View_Element *e = first; result != 0;) {
        const bool backward = LAST_SHEET_EDIT_KEY == 271;
        e = Next_Field(area, e, backward);
        if (e == nullptr)
            break;
        Scroll_Field_Into_Sight(area, e);
        Repaint(area);
        LAST_SHEET_EDIT_KEY = 0;
        result = Edit_Field(area, e);
    }
    Repaint(area);
    return 1;
}

int Mouse_Step(View_Area *area)
{
    Geometry g = Current_Geometry(area);
    bool reset = false;
    for (View_Element *e = area->first; e != nullptr; e = e->next) {
        if (e->kind != VIEW_CLICKABLE_TEXT)
            continue;
        auto &clickable = std::get<View_Clickable_Text_Payload>(e->payload);
        if (clickable.target != nullptr && *clickable.target != 0) {
            *clickable.target = 0;
            reset = true;
        }
    }

    const int mx = M_XPOS, my = M_YPOS;
    for (View_Element *e = area->first; e != nullptr; e = e->next) {
        if (!Hit(g, e, mx, my))
            continue;
        switch (e->kind) {
        case VIEW_CHECKBOX: {
            int *checked = std::get<View_Choice_Payload>(e->payload).variable;
            if (checked != nullptr) {
                *checked = *checked == 0 ? 1 : 0;
                Call_Change(e, As_Pointer(*checked));
            }
            break;
        }
        case VIEW_RADIO: {
            const auto &radio = std::get<View_Choice_Payload>(e->payload);
            if (radio.variable != nullptr) {
                *radio.variable = radio.own_value;
                Call_Change(e, As_Pointer(*radio.variable));
            }
            break;
        }
        case VIEW_CLICKABLE_TEXT: {
            auto &clickable = std::get<View_Clickable_Text_Payload>(e->payload);
            if (clickable.target != nullptr)
                *clickable.target = clickable.word;
            break;
        }
        case VIEW_ACTION_AREA: {
            const auto &action = std::get<View_Action_Area_Payload>(e->payload);
            if (action.target != nullptr)
                *action.target = action.word;
            break;
        }
        case VIEW_BITMAP_BUTTON:
            View_Draw_Button_Cell(area, e, 3);
            Wait_Left_Release();
            View_Draw_Button_Cell(area, e, 1);
            if (const auto &button = std::get<View_Bitmap_Button_Payload>(e->payload); button.target != nullptr)
                *button.target = button.code;
            break;
        case VIEW_TEXT_AREA:
            // Ended by a press outside; that press belongs to the sheet.
            Text_Area_Edit(area, e);
            return 0;
        default:  // the edit fields and lists
            return Edit_Sequence(area, e);
        }
        Repaint(area);
        Wait_Left_Release();
        return 1;
    }
    if (reset)
        Repaint(area);
    // A press beyond the view (the hover ended on it: a click on the
    // sheet's OK button, say) is the sheet's: left held, the sheet serves
    // it when it waits again.
    if (!Inside(mx, my, g.left, g.top, g.right, g.bottom))
        return reset ? 1 : 0;
    Wait_Left_Release();
    return reset ? 1 : 0;
}

// ESC, Enter and F1 where the desktop's user settings switch them on; the
// key is taken only when it writes a code.
int Short_Keys(View_Area *area)
{
    if (!View_Break_Key_Switch && !View_OK_Key_Switch && !View_Help_Key_Switch && !View_Jump_Key_Switch)
        return 0;
    int key = hitkey();
    int code = 0;
    int *target = nullptr;
    if (key == 27 && View_Break_Key_Switch) {
        code = area->break_code;
        target = area->break_target;
    } else if (key == 13 && View_OK_Key_Switch) {
        code = area->ok_code;
        target = area->ok_target;
    } else if (key == 315 && View_Help_Key_Switch) {
        code = area->help_code;
        target = area->help_target;
    }
    if (target == nullptr)
        return 0;
    *target = code;
    getkey();
    return 1;
}

}  // namespace

int View_Handle_Events(int view)
{
    View_Area *area = View_Record(view);
    if (area == nullptr)
        return 0;
    if (!M_LEFT)
        View_Hover(view);
    if (getkeymask() == 1)
        return 0;
    if (M_LEFT)
        return Mouse_Step(area);
    return Short_Keys(area);
}

void View_Scroll_Into(int view, int x1, int y1, int x2, int y2)
{
    View_Area *area = View_Record(view);
    if (area == nullptr)
        return;
    const int a = std::max(x1, 0), b = std::max(y1, 0);
    x2 = std::min(x2, area->content_width);
    y2 = std::min(y2, area->content_height);
    const int vw = area->x2 - area->x1, vh = area->y2 - area->y1;
    const int sx = area->scroll_x, sy = area->scroll_y;
    if (sx <= a && x2 <= sx + vw && sy <= b && y2 <= sy + vh)
        return;
    int tx = sx > a || x2 - a >= vw ? a : x2 - vw;
    int ty = y2 - b >= vh || b < sy ? b : y2 - vh;
    tx = std::min(std::max(tx, 0), area->content_width - vw);
    ty = std::min(std::max(ty, 0), area->content_height - vh);
    if (!Has_Gui_Area(area)) {
        area->scroll_x = std::max(tx, 0);
        area->scroll_y = std::max(ty, 0);
        return;
    }
    for (int k = 1; k <= 10; ++k) {
        int px = sx + (k * (tx - sx)) / 10;
        int py = sy + (k * (ty - sy)) / 10;
        Resize_Origin_of_Scrollable_Area_PS(area->area, area->content_width, area->content_height, px, py);
        Inquire_Scrollable_Area_PS(area->area, &area->scroll_x, &area->scroll_y);
        View_Update_Slider_Activity(area);
        Change_Activity_PS(area->area, 1);
        QVSSleep(30);
    }
}
