// The modal wait of the property sheets (see sheet_internal.h):
// Edit_Prop_Sheet and its non-blocking form serve the events of the top
// sheet (presses on its elements, slider drags, sheet moves, wheel, keys,
// codes and the window's close) until one gives a code.
#include "platform/sheet_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace gui::ps {
namespace {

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
        int pos = length > 1
                      ? static_cast<int>(static_cast<long long>(std::clamp(at, 0, length - 1)) * range / (length - 1))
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
        // The step buttons of a hidden list leave the place to what shares
        // it (another list in the same place).
        if (e.kind == K_LIST_STEP) {
            const Element *list = Find(e.owner);
            if (!list || list->activity != 1)
                continue;
        }
        switch (e.kind) {
        case K_BUTTON:
        case K_HELP:
        case K_ESCAPE:
        case K_FLOAT:
        case K_TEXT:
        case K_LOGICAL:
        case K_ALTERNATIV:
        case K_CONNECTED:
        case K_STRINGLIST:
        case K_MEMBER:
        case K_VSLIDER:
        case K_HSLIDER:
        case K_LIST_STEP:
            if (Inside(e, x, y))
                return &e;
            break;
        default: break;
        }
    }
    return nullptr;
}

Element *Escape_At(Sheet &s, int x, int y, bool moves_only)
{
    for (auto it = s.elements.rbegin(); it != s.elements.rend(); ++it)
        if (it->kind == K_ESCAPE && it->activity == 1 && (!moves_only || it->move_events) && Inside(*it, x, y))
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

// The sheet's active button that shows the picture (the first added);
// NULL when none.
Element *Picture_Button(Sheet &s, const PS_Picture *picture)
{
    for (Element &e : s.elements)
        if (e.kind == K_BUTTON && e.picture == picture && e.activity == 1 && e.code != 0)
            return &e;
    return nullptr;
}

// The active number or text field next to e in reading order (by line from
// the top, then from the left; backward: the one before); 0 at the end.
int Next_Field(const Sheet &s, const Element &e, bool backward)
{
    auto before = [](const Element &a, const Element &b) { return a.y1 != b.y1 ? a.y1 < b.y1 : a.x1 < b.x1; };
    const Element *best = nullptr;
    for (const Element &f : s.elements) {
        if (&f == &e || (f.kind != K_FLOAT && f.kind != K_TEXT) || f.activity != 1)
            continue;
        const bool beyond = backward ? before(f, e) : before(e, f);
        if (beyond && (!best || (backward ? before(*best, f) : before(f, *best))))
            best = &f;
    }
    return best ? best->handle : 0;
}

// After a field's edit: a Tab or Shift+Tab that ended it moves on to the next
// or the previous field, which the sheet edits next.
void Note_Tab(const Element &e)
{
    Sheet *s = Owner_Sheet(e.handle);
    if (s && (LAST_SHEET_EDIT_KEY == 9 || LAST_SHEET_EDIT_KEY == 271))
        s->tab_next = Next_Field(*s, e, LAST_SHEET_EDIT_KEY == 271);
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
        LAST_SHEET_EDIT_KEY = 0;
        if (e.dvalue && e.table_cell) {
            if (Short_Edit_Float_Or_Empty(e.x1, e.y1, e.format.c_str(), e.dvalue))
                Table_Cell_Emptied(e.handle);
        } else if (e.dvalue) {
            Short_Edit_Float(e.x1, e.y1, e.format.c_str(), e.dvalue);
            if (e.stepped)
                *e.dvalue = std::clamp(*e.dvalue, e.step_min, e.step_max);
        }
        Draw_Now(e);
        Note_Tab(e);
        return e.code;
    case K_TEXT:
        LAST_SHEET_EDIT_KEY = 0;
        if (e.buffer) {
            // An empty field takes up to its scroll length in scroll mode,
            // else up to the characters it shows; never past the buffer's
            // room, which a field wider than its buffer would overrun.
            const int room = std::max(e.capacity - 1, 0);
            if (e.scroll_length > 0)
                Set_Short_Edit_Text_Scrollmode(std::min(e.scroll_length, room));
            Short_Edit_Text(e.x1, e.y1, e.buffer, std::min(e.width, room), 0);
        }
        Draw_Now(e);
        Note_Tab(e);
        return e.code;
    case K_STRINGLIST: {
        int i = e.first_row + (row_y - e.y1 - 2) / ROW_H;
        if (row_y >= 0 && i >= 0 && i < static_cast<int>(e.items.size()) && e.ivalue)
            *e.ivalue = i;
        Draw_Now(e);
        return e.code;
    }
    case K_LIST_STEP: {
        // The list's selection one line up or down, kept within its lines.
        Element *list = Find(e.owner);
        if (!list || list->activity != 1 || !list->ivalue || list->items.empty())
            return 0;
        int last = static_cast<int>(list->items.size()) - 1;
        *list->ivalue = std::clamp(*list->ivalue + e.value, 0, last);
        if (*list->ivalue < list->first_row)
            list->first_row = *list->ivalue;
        else if (*list->ivalue >= list->first_row + list->rows)
            list->first_row = *list->ivalue - list->rows + 1;
        Draw_Now(*list);
        return list->code;
    }
    case K_CONNECTED:
        if (Element *b = Find(e.owner))
            if (b->activity == 1)
                return b->kind == K_BUTTON || b->kind == K_MEMBER ? b->code : Operate(*b, -1);
        return 0;
    default: return e.code;
    }
}

bool Known_Code(Sheet &s, int code)
{
    return code == s.windows_break || code == s.windows_ok || code == s.keyboard_break || code == s.ok_key ||
           code == s.click_outside || code == s.move_code;
}

// The code a sheet answers with while the sheets unwind; 0 when it waits
// as usual.
int Unwind_Answer(Sheet &s)
{
    if (!unwinding || s.message_box)
        return 0;
    if (s.unwind_code)
        return s.unwind_code;
    if (s.windows_break)
        return s.windows_break;
    if (s.keyboard_break)
        return s.keyboard_break;
    if (Element *b = Picture_Button(s, &PS_BREAK_PICTURE))
        return b->code;
    return 0;
}

int Window_Close(Sheet *s)
{
    QVS_Close_Fct f = QVSGetCloseFct();
    // An editor's close is the program's question, never a silent cancel.
    if (s && s->windows_break && !(s->unwind_code && f))
        return s->windows_break;
    if (f) {
        f();
        // The close function may have started the unwinding.
        Sheet *top = Top();
        return top ? Unwind_Answer(*top) : 0;
    }
    std::fprintf(stderr, "gui: the window was closed: the run ends\n");
    std::fflush(nullptr);
    std::exit(0);
}

// A drag on the title bar of a movable sheet moves it, kept on the screen.
// Returns true when the press was on the title bar.
bool Move_Sheet(Sheet &s)
{
    if (!s.movable || s.title.empty() || M_XPOS < s.x1 || M_XPOS > s.x2 || M_YPOS < s.y1 || M_YPOS > s.y1 + 22)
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
    s.x1 += dx;
    s.x2 += dx;
    s.y1 += dy;
    s.y2 += dy;
    for (Element &e : s.elements) {
        e.x1 += dx;
        e.x2 += dx;
        e.y1 += dy;
        e.y2 += dy;
        if (e.kind == K_REGISTER)
            e.value += dy;  // the bottom of its tab row
    }
    s.dx += dx;
    s.dy += dy;
    if (s.dx_var)
        *s.dx_var = s.dx;
    if (s.dy_var)
        *s.dy_var = s.dy;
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
        const bool on_sheet = M_XPOS >= s.x1 && M_XPOS <= s.x2 && M_YPOS >= s.y1 && M_YPOS <= s.y2;
        if (s.menu && on_sheet) {
            Menue_Manager(s.menu);
            return 0;
        }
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
    case K_ESCAPE: return e->code;
    case K_VSLIDER:
    case K_HSLIDER: Drag_Slider(*e); return 0;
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
    const bool after_field_edit = edit_ended_by_key;
    if (ev.kind != EVENT_MOUSE_MOVE && ev.kind != EVENT_REST)
        edit_ended_by_key = false;
    switch (ev.kind) {
    case EVENT_MOUSE_MOVE: {
        Gui_Take_Event();
        Element *area = Escape_At(s, M_XPOS, M_YPOS, true);
        return area ? area->code : 0;
    }
    case EVENT_MOUSE_DOWN: Gui_Take_Event(); return Serve_Press(s, ev.value);
    case EVENT_MOUSE_UP: Gui_Take_Event(); return 0;
    case EVENT_MOUSE_SCROLL: {
        Gui_Take_Event();
        if (!Get_MouseWheel_Activity())
            return 0;
        if (Element *a = Area_At(s, M_XPOS, M_YPOS))
            Set_Scroll(*a, a->sx, a->sy - 3 * ROW_H * ev.value, true);
        return 0;
    }
    case EVENT_KEY: {
        // The ESC that follows Enter in a sheet's last field leaves the
        // field, as an ESC in the field's edit does; the next one cancels.
        if (ev.value == 27 && after_field_edit) {
            Gui_Take_Event();
            return 0;
        }
        if (ev.value == 27 && (s.keyboard_break || s.windows_break)) {
            Gui_Take_Event();
            answer_key = ev.value;
            return s.keyboard_break ? s.keyboard_break : s.windows_break;
        }
        if (ev.value == 13 && (s.ok_key || s.windows_ok)) {
            Gui_Take_Event();
            answer_key = ev.value;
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
        // A sheet that names no code for Enter or ESC: its OK or its break
        // button answers them, as a person expects of every sheet.
        if (ev.value == 13 || ev.value == 27)
            if (Element *b = Picture_Button(s, ev.value == 13 ? &PS_OK_PICTURE : &PS_BREAK_PICTURE)) {
                answer_key = ev.value;
                return b->code;
            }
        return 0;
    }
    case EVENT_CODE: {
        Gui_Take_Event();
        int code = ev.value;
        for (Element &e : s.elements) {
            if (e.code != code || e.activity != 1 || code == 0)
                continue;
            switch (e.kind) {
            case K_BUTTON:
            case K_ESCAPE:
            case K_MEMBER: return code;
            case K_LOGICAL:
            case K_ALTERNATIV:
            case K_FLOAT:
            case K_TEXT:
            case K_STRINGLIST: return Operate(e, -1);
            default: break;
            }
        }
        if (code != 0 && Known_Code(s, code))
            return code;
        std::fprintf(stderr, "gui: code %d operates no control of the sheet\n", code);
        return 0;
    }
    case EVENT_CLOSE: Gui_Take_Event(); return Window_Close(&s);
    default:
        std::fprintf(stderr, "gui: %s event not asked for by the sheet\n",
                     ev.kind == EVENT_ANSWER ? "answer" : "string");
        Gui_Take_Event();
        return 0;
    }
}

// Edits the fields a Tab moved to, one after the other; the code of the
// first whose edit gives one (the rest follow when the sheet waits again),
// 0 when none.
int Follow_Tabs(Sheet &s)
{
    while (int handle = s.tab_next) {
        s.tab_next = 0;
        Element *e = Find(handle);
        if (!e || e->activity != 1)
            return 0;
        if (int code = Operate(*e, -1))
            return code;
    }
    return 0;
}

}  // namespace
}  // namespace gui::ps

using namespace gui;
using namespace gui::ps;

int Edit_Prop_Sheet()
{
    answer_key = 0;
    Sheet *s = Top();
    if (!s)
        return 0;
    if (int code = Unwind_Answer(*s))
        return code;
    if (s->forced) {
        int code = s->forced;
        s->forced = 0;
        return code;
    }
    if (int code = Follow_Tabs(*s))
        return code;
    if (Gui_Take_Pending_Close())
        if (int code = Window_Close(s))
            return code;
    // A field marked for the input focus is edited before anything else.
    if (pending_mark) {
        Element *field = Find(pending_mark);
        pending_mark = 0;
        if (field && field->kind == K_TEXT && field->activity == 1 && Owner_Sheet(field->handle) == s)
            return Operate(*field, -1);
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
        if (int code = Unwind_Answer(*s))
            return code;
        if (int code = Follow_Tabs(*s))
            return code;
    }
}

int Quick_Check_Prop_Sheet()
{
    Sheet *s = Top();
    Script_Event ev;
    if (!s || !Gui_Poll_Event(&ev)) {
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
