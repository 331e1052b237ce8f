// Property sheets of the gui layer: the stack of modal sheets and the
// elements they hold (buttons, help buttons, escape areas, fields, check
// boxes, radio buttons, string lists, registers, scrollable areas with
// sliders).  Their drawing is in sheet_drawing.cpp, the modal wait
// Edit_Prop_Sheet in sheet_wait.cpp, the short editors in short_editors.cpp
// and the popup menu in popup_menu.cpp; the records they share are in
// sheet_internal.h.  Sheets take events only through Gui_Next_Event /
// Gui_Take_Event and draw only through the pixel calls (gui_internal.h), so
// they do not know where events come from or where the screen goes.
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

// The open sheets, the top one last; events and new elements go to the top one. The sheets are
// held by pointer, so a Sheet keeps its address while the stack grows, and the tables can keep a
// plain pointer to theirs.
std::vector<std::unique_ptr<Sheet>> sheets;
// Elements, tables and columns draw their handles from this one counter, so a number names one of
// them at most. It starts at 1, which leaves 0 free to mean none, and Sheets_Reset lets it run on,
// so an old handle does not come to name a new element.
int next_handle = 1;
// A negative x2 or y2 stands for the last pixel of the screen on that axis.
int base_x1 = 0, base_y1 = 0, base_x2 = -1, base_y2 = -1;
int short_edit_scroll = 0;
long key_left_at = -1;      // taken count when a key was left for an area
// A forced code set while no sheet is open; the next Define_Prop_Sheet takes it.
int pending_forced = 0;
// Handle of the text field that Edit_Prop_Sheet edits first; cleared there before use, so a mark
// counts once.
int pending_mark = 0;
// While set, Unwind_Answer lets a sheet that is no message box answer with its own cancelling code
// instead of waiting.
bool unwinding = false;
int answer_key = 0;
// While set, Serve swallows an ESC instead of cancelling the sheet; any event but a mouse move or
// a rest clears it.
bool edit_ended_by_key = false;

Sheet *Top() { return sheets.empty() ? nullptr : sheets.back().get(); }

Element *Find(int handle)
{
    // Searched from the top sheet down. 0 or the handle of a closed sheet's element gives NULL,
    // which callers must expect.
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

// Appends an element to the top sheet, or gives NULL without one, which the Add functions turn
// into handle 0. The pointer holds only until the next Add, since the element table may move: keep
// the handle across further additions.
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

// Takes the corners in either order, because escape areas are stored as given; the edges
// themselves count as inside.
bool Inside(const Element &e, int x, int y)
{
    return x >= std::min(e.x1, e.x2) && x <= std::max(e.x1, e.x2) && y >= std::min(e.y1, e.y2) &&
           y <= std::max(e.y1, e.y2);
}

int Colour(int r, int g, int b) { return Nearest_RGB_Color(r, g, b); }

}  // namespace gui::ps

namespace gui {

using namespace gui::ps;

void Sheets_Reset()
{
    // Drops the sheets without putting back the pixels under them, unlike Exit_Prop_Sheets. Tables
    // of these sheets are skipped from now on, and the next Add_Tabel_to_PS removes them.
    sheets.clear();
    Tooltip_Forget();
    Clear_Float_Input_Ranges();
    base_x1 = base_y1 = 0;
    base_x2 = base_y2 = -1;
    short_edit_scroll = 0;
    pending_forced = 0;
    pending_mark = 0;
    key_left_at = -1;
    unwinding = false;
    answer_key = 0;
    edit_ended_by_key = false;
}

}  // namespace gui

using namespace gui;
using namespace gui::ps;

// ---- sheets -------------------------------------------------------------------

int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int frame, int move, const char *title, int, int)
{
    // Opens a sheet on top of the stack, but only its box is drawn. Elements added next stay
    // undrawn until Activate_Prop_Sheet, so a caller can lay out the whole sheet first.
    auto s = std::make_unique<Sheet>();
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    s->x1 = x1;
    s->y1 = y1;
    s->x2 = x2;
    s->y2 = y2;
    s->frame = frame;
    s->movable = move;
    s->title = title ? title : "";
    // The code kept from before the sheet existed moves to it and is cleared, so just one sheet
    // answers with it.
    s->forced = pending_forced;
    pending_forced = 0;
    // The pixels must be saved before the box is drawn, or closing the sheet would put back its
    // own box.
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
    // From here on a changed element is drawn at once; before, the setters only changed its
    // record.
    s->active = true;
    Draw_All(*s, false);
    if (s->dx_var)
        *s->dx_var = s->dx;
    if (s->dy_var)
        *s->dy_var = s->dy;
    return 0;
}

void Undefine_Prop_Sheet()
{
    Sheet *s = Top();
    if (!s)
        return;
    // The saved pixels belong to the sheet, so they go back before the pop destroys it together
    // with its elements. Pointers to either are dead afterwards.
    Restore_Under(*s);
    sheets.pop_back();
}

int Check_Prop_Sheet_Frames(int *x1, int *y1, int *x2, int *y2)
{
    if (!x1 || !y1 || !x2 || !y2)
        return 0;
    // Moves a frame into the screen base, keeping its size where it fits. The result is 1 when the
    // upper left corner changed; a cut at the right or bottom alone gives 0.
    int bx1 = base_x1, by1 = base_y1;
    int bx2 = base_x2 >= 0 ? base_x2 : NPIXEL_X - 1, by2 = base_y2 >= 0 ? base_y2 : NPIXEL_Y - 1;
    int ox1 = *x1, oy1 = *y1;
    auto fit = [](int *a, int *b, int lo, int hi) {
        if (*a > *b)
            std::swap(*a, *b);
        // With a base of 0 to 639, a span of 600 to 699 is 60 too far and becomes 540 to 639.
        if (*b > hi) {
            *a -= *b - hi;
            *b = hi;
        }
        // Checked after the far edge, so the near edge wins when the span is too wide: 0 to 799
        // first becomes -160 to 639, then 0 to 799 again, and the last step cuts it to 0 to 639.
        if (*a < lo) {
            *b += lo - *a;
            *a = lo;
        }
        if (*b > hi)
            *b = hi;  // wider than the base: cut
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
    if (dx)
        *dx = s ? s->dx : 0;
    if (dy)
        *dy = s ? s->dy : 0;
}

void Prop_Sheet_Displacement(int *dx, int *dy)
{
    if (Sheet *s = Top()) {
        // The sheet keeps both addresses and writes them again on activation and after a move by
        // its title bar, so the variables must live as long as the sheet.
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
    Window_Run_Ends();  // a kept window shows the sheets before they go
    // Closing from the top down puts the saved pixels back in the reverse order of their saving,
    // so overlapping sheets uncover correctly.
    while (!sheets.empty())
        Undefine_Prop_Sheet();
}

// ---- element settings ---------------------------------------------------------

void Change_Activity_PS(int element, int activity)
{
    // Tables and columns are no elements, so they are tried first; the shared handle counter rules
    // out a mix-up.
    if (Table_Change_Activity(element, activity))
        return;
    Element *e = Find(element);
    if (!e)
        return;
    // -3 (hidden in place, another element may take the place) is hidden
    // here: every element has its own fixed place anyway.  -2 (shown, not
    // changeable) is drawn and served as greyed.
    e->activity = activity == -3 ? 0 : activity > 0 ? 1 : activity < 0 ? -1 : 0;
    // An area is drawn together with its sliders and only when active; for the other states just
    // the record changes here.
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
    // An unknown handle reads as 0, the same as a hidden element.
    return e ? e->activity : 0;
}

void Change_Position_PS(int element, int x, int y)
{
    Element *e = Find(element);
    if (!e)
        return;
    // The position is that of the stored corner, not the text position a field was added with: a
    // float field added at 100, 50 has its corner at 97, 36.
    int dx = x - e->x1, dy = y - e->y1;
    e->x1 += dx;
    e->x2 += dx;
    e->y1 += dy;
    e->y2 += dy;
    Sheet *s = Owner_Sheet(element);
    if (s && s->active)
        Draw_Now(*e);
}

void Change_Action_State_PS(int, void *) {}
void Reset_Button_Frame(int) {}
std::vector<PS_Button_State> Prop_Sheet_Buttons()
{
    // The entries are copies, so the list stays usable after the sheet has closed. Hidden and
    // greyed buttons are in it too, told apart by their activity.
    std::vector<PS_Button_State> list;
    if (Sheet *s = Top())
        for (const Element &e : s->elements)
            if (e.kind == K_BUTTON) {
                PS_Button_State b;
                b.handle = e.handle, b.code = e.code, b.activity = e.activity;
                b.x1 = e.x1, b.y1 = e.y1, b.x2 = e.x2, b.y2 = e.y2;
                b.face = !e.face.empty();
                b.face_pixels = e.face;
                b.text = e.text, b.tooltip = e.comment;
                list.push_back(b);
            }
    return list;
}

void Snap_Colored_Layout_of_Single_Button(int element)
{
    // The picture the sheet drew where the button stands becomes its face.
    // A text button keeps its text; a place of one colour holds no picture
    // (its file was missing, say), so the button keeps its own look.
    Element *e = Find(element);
    if (!e || e->kind != K_BUTTON || !e->text.empty() || e->style == BUTTON_STYLE_HTML)
        return;
    // Filled row by row from the upper left, one byte per pixel, both edges included. The pixels
    // come from the screen, so the picture must still stand there when this is called.
    std::vector<uint8_t> face;
    bool one_colour = true;
    for (int y = e->y1; y <= e->y2; ++y)
        for (int x = e->x1; x <= e->x2; ++x) {
            const int p = std::max(Pixel(x, y), 0);
            // The first pixel passes because nothing is there to compare it with; every later one
            // is compared with that first one.
            one_colour = one_colour && (face.empty() || p == face.front());
            face.push_back(static_cast<uint8_t>(p));
        }
    if (one_colour)
        return;
    e->face = std::move(face);
    Sheet *s = Owner_Sheet(element);
    if (s && s->active)
        Draw_Now(*e);
}

void Set_Text_Button_to_ScrollMode(int field, int length)
{
    Element *e = Find(field);
    // 0 switches the scroll mode off. Operate also limits the length to the room in the buffer.
    if (e && e->kind == K_TEXT)
        e->scroll_length = std::max(length, 0);
}

void Set_Comment_to_Button_PS(int element, const char *comment)
{
    if (Element *e = Find(element))
        e->comment = comment ? comment : "";
}

const char *Comment_of_Button_PS(int element)
{
    Element *e = Find(element);
    // The text belongs to the element: copy it if it must outlast a new comment, a further added
    // element or the sheet.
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
    // The address is kept and also serves as identity: Enter and ESC find their button by
    // comparing it with PS_OK_PICTURE and PS_BREAK_PICTURE, so a copy of the picture would not be
    // found.
    e->picture = picture;
    int w = picture ? picture->width + 8 : 32, h = picture ? picture->height + 8 : 24;
    e->x1 = x;
    e->y1 = y;
    // Both edges belong to the button, hence the -1: 32 pixels from x = 10 end at 41.
    e->x2 = x + w - 1;
    e->y2 = y + h - 1;
    return e->handle;
}

int Add_Single_Button_to_PS(int x, int y, int, int code, int, const char *text, int)
{
    Element *e = Add(K_BUTTON);
    if (!e)
        return 0;
    e->code = code;
    e->text = text ? text : "";
    e->x1 = x;
    e->y1 = y;
    // Eight pixels per character and ten for the border: "OK" makes a button 26 pixels wide.
    e->x2 = x + 8 * static_cast<int>(e->text.size()) + 10 - 1;
    e->y2 = y + 22 - 1;
    return e->handle;
}

int Add_HTMLStyle_Button_to_PS(int x1, int y1, int x2, int y2, int, int code)
{
    Element *e = Add(K_BUTTON);
    if (!e)
        return 0;
    e->code = code;
    // The style also keeps Snap_Colored_Layout_of_Single_Button from giving the button a face.
    e->style = BUTTON_STYLE_HTML;
    e->x1 = std::min(x1, x2);
    e->y1 = std::min(y1, y2);
    e->x2 = std::max(x1, x2);
    e->y2 = std::max(y1, y2);
    return e->handle;
}

int Add_Help_to_PS(int x, int y, const char *key)
{
    Element *e = Add(K_HELP);
    if (!e)
        return 0;
    e->picture = &PS_HELP_PICTURE;
    e->help_key = key ? key : "";
    // A help button without a topic would open none: it stands greyed.
    if (e->help_key.empty())
        e->activity = -1;
    e->x1 = x;
    e->y1 = y;
    e->x2 = x + 23;
    e->y2 = y + 23;
    return e->handle;
}

int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int, int code)
{
    Element *e = Add(K_ESCAPE);
    if (!e)
        return 0;
    e->x1 = x1;
    e->y1 = y1;
    e->x2 = x2;
    e->y2 = y2;
    // A left press inside answers with this code at once, without waiting for the release as a
    // button does. Elements added later lie above the area and are hit first.
    e->code = code;
    return e->handle;
}

void Set_Escape_Area_to_MouseMoveEvent(int area, int on)
{
    // When on, a mere mouse move over the active area makes the sheet answer with the area's code.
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
    // The field edits the caller's variable in place, so it must outlive the field. NULL makes a
    // field without a value, as the tables add for cells they bind later.
    e->dvalue = value;
    e->code = code;
    // x and y are where the text starts on its baseline; the box reaches around it. With x = 100
    // and a width of 8 it spans 97 to 167.
    e->x1 = x - 3;
    e->y1 = y - 14;
    e->x2 = x + 8 * std::max(width, 1) + 3;
    e->y2 = y + 4;
    return e->handle;
}

void Add_SingleStep_to_Float(int field, double minimum, double step, double maximum)
{
    Element *e = Find(field);
    if (!e || e->kind != K_FLOAT)
        return;
    // Operate now clamps the number to the limits after an edit. The limits may come in either
    // order.
    e->stepped = true;
    e->step_min = std::min(minimum, maximum);
    e->step_max = std::max(minimum, maximum);
    e->step = step;
}

void Set_Prop_Sheet_Edit_Float_Auto_Mode() {}

int Add_Text_to_PS(int x, int y, int length, char *buffer, int capacity, int code)
{
    Element *e = Add(K_TEXT);
    if (!e)
        return 0;
    e->buffer = buffer;
    // The capacity includes the closing zero: Operate lets 10 bytes take at most 9 characters.
    e->capacity = capacity;
    e->width = length;
    e->code = code;
    e->x1 = x - 3;
    e->y1 = y - 14;
    e->x2 = x + 8 * std::max(length, 1) + 3;
    e->y2 = y + 4;
    return e->handle;
}

int Add_Logical_Button_to_PS(int x, int y, int, int code, int *value)
{
    Element *e = Add(K_LOGICAL);
    if (!e)
        return 0;
    e->code = code;
    // A press turns any value but 0 into 0, and 0 into 1.
    e->ivalue = value;
    e->x1 = x;
    e->y1 = y;
    e->x2 = x + 12;
    e->y2 = y + 12;
    return e->handle;
}

int Add_Alternativ_Button_to_PS(int x, int y, int, int code, int group, int value, int *variable)
{
    Element *e = Add(K_ALTERNATIV);
    if (!e)
        return 0;
    e->code = code;
    // Operate does not use this number to find the other radio buttons to redraw: those that share
    // the variable belong together.
    e->group = group;
    e->value = value;
    e->ivalue = variable;
    e->x1 = x;
    e->y1 = y;
    e->x2 = x + 12;
    e->y2 = y + 12;
    return e->handle;
}

int Add_Connected_Text_to_Button_of_PS(int button, int x, int y, const char *text, int style)
{
    Element *e = Add(K_CONNECTED);
    if (!e)
        return 0;
    // A press on the text acts as one on its button, provided that button is active.
    e->owner = button;
    e->text = text ? text : "";
    e->style = style;
    // Stored with its top at y - 10, so the text's baseline is y.
    e->x1 = x;
    e->y1 = y - 10;
    e->x2 = x + std::max(Text_Width(e->text.c_str(), -1, RFONT_NORMAL), 1);
    e->y2 = y + 3;
    return e->handle;
}

int Add_Aligned_Connected_Text_to_Button_of_PS(int button, int x, int y, const char *text, int, int style)
{
    return Add_Connected_Text_to_Button_of_PS(button, x, y, text, style);
}

void Set_Connected_Text_of_PS(int text_element, const char *text)
{
    Element *e = Find(text_element);
    if (!e || e->kind != K_CONNECTED || !text)
        return;
    // The old text is wiped before the new one is stored, while x2 still tells its width;
    // otherwise a shorter text would leave the old tail on the screen.
    Sheet *s = Owner_Sheet(text_element);
    if (s && s->active && e->activity != 0)
        Fill_Rect_Plain(e->x1, e->y1, e->x2, e->y2, GetQVSColor(-1));
    e->text = text;
    // The new width also sets where a press counts as one on the text.
    e->x2 = e->x1 + std::max(Text_Width(e->text.c_str(), -1, RFONT_NORMAL), 1);
    if (s && s->active)
        Draw_Now(*e);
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
    e->x1 = x;
    e->y1 = y;
    e->x2 = x + 8 * e->width + 8;
    // Four pixels more than the rows need; Operate counts the rows from two pixels below the top
    // edge.
    e->y2 = y + e->rows * ROW_H + 3;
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
        // The scroll goes back to the top with the lines, so a refilled list starts at its first
        // one. The caller's selection variable keeps its value.
        e->items.clear();
        e->first_row = 0;
    }
}

void Resize_Stringlist_of_PS(int list, int count)
{
    // Can only shorten the list; a count at or above its length, or a negative one, changes
    // nothing.
    if (Element *e = Find(list))
        if (count >= 0 && static_cast<int>(e->items.size()) > count)
            e->items.resize(static_cast<size_t>(count));
}

int Add_SingleStep_to_Stringlist(int list)
{
    Element *l = Find(list);
    if (!l || l->kind != K_STRINGLIST)
        return 1;
    l->stepped = true;
    // Copied before the loop because Add may move the element table and leave l dangling. A list
    // from 100 to 163 has its middle at 131, so the upper button covers 100 to 131 and the lower
    // one 132 to 163.
    int x = l->x2 + 1, y1 = l->y1, y2 = l->y2, mid = (y1 + y2) / 2;
    for (int step : {-1, 1}) {
        Element *e = Add(K_LIST_STEP);
        if (!e)
            return 1;
        e->owner = list;
        // Operate adds this to the selection: -1 goes a line up, 1 a line down.
        e->value = step;
        e->x1 = x;
        e->x2 = x + 15;
        e->y1 = step < 0 ? y1 : mid + 1;
        e->y2 = step < 0 ? mid : y2;
    }
    return 0;
}

void Quick_Mark_Next_WinTextBuffer(int field)
{
    Element *e = Find(field);
    // A handle that is no text field takes back an earlier mark.
    pending_mark = e && e->kind == K_TEXT ? field : 0;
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
    e->x1 = x1;
    e->y1 = y1;
    e->x2 = x2;
    e->y2 = y2;
    // For a register the value is a screen position, which is why Move_Sheet shifts it along with
    // the corners.
    e->value = tab_bottom;
    return e->handle;
}

int Add_Member_to_Register(int reg, int x1, int x2, int code, int activity)
{
    Element *r = Find(reg);
    if (!r)
        return 0;
    // Read before Add, which may move the register's record and leave r dangling.
    int top = r->y1, bottom = r->value;
    Element *e = Add(K_MEMBER);
    if (!e)
        return 0;
    e->owner = reg;
    e->x1 = x1;
    e->x2 = x2;
    e->y1 = top;
    e->y2 = bottom;
    e->code = code;
    // Here 0 means active, while Change_Activity_PS takes it as hidden; a negative number greys
    // the tab.
    e->activity = activity > 0 ? 1 : activity < 0 ? -1 : 1;
    return e->handle;
}

// Also answers ESC when no keyboard break code is set.
void Set_Windows_Break_Button(int code)
{
    if (Sheet *s = Top())
        s->windows_break = code;
}
// Goes before the other cancelling codes while the sheets unwind. It also makes a close of the
// window call the program's close function, if one is set, instead of answering with the windows
// break code.
void Set_Prop_Sheet_Unwind_Code(int code)
{
    if (Sheet *s = Top())
        s->unwind_code = code;
}
// Stays on until Stop_Prop_Sheet_Unwind or a reset, so nested sheets can close one after the
// other.
void Start_Prop_Sheet_Unwind() { unwinding = true; }
void Stop_Prop_Sheet_Unwind() { unwinding = false; }
int Prop_Sheet_Unwinding() { return unwinding ? 1 : 0; }
// 13 or 27 when Enter or ESC gave the last answer; Edit_Prop_Sheet sets it to 0 as it starts.
int Prop_Sheet_Answer_Key() { return answer_key; }
// Answers Enter when no code was set with Set_ShortKeyOK_Returnvalue, which goes first.
void Set_Windows_OK_Button(int code)
{
    if (Sheet *s = Top())
        s->windows_ok = code;
}
void Set_KeyboardBreakEvent_to_PS(int code)
{
    if (Sheet *s = Top())
        s->keyboard_break = code;
}
void Set_ShortKeyOK_Returnvalue(int code)
{
    if (Sheet *s = Top())
        s->ok_key = code;
}
void Set_ClickOutsideEvent_to_PS(int code)
{
    if (Sheet *s = Top())
        s->click_outside = code;
}
// Given after a press on the title bar of a movable sheet, even when the sheet ends up where it
// was.
void Set_MoveButton_ReturnCode(int code)
{
    if (Sheet *s = Top())
        s->move_code = code;
}
void Connect_Menue_to_Property_Sheet(Menue *menu)
{
    if (Sheet *s = Top())
        s->menu = menu;
}

// ---- scrollable areas -----------------------------------------------------------

int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int, int, int, int, PS_Scroll_Draw_Fct draw, void *user,
                              int)
{
    Element *e = Add(K_AREA);
    if (!e)
        return 0;
    e->x1 = std::min(x1, x2);
    e->y1 = std::min(y1, y2);
    e->x2 = std::max(x1, x2);
    e->y2 = std::max(y1, y2);
    // The function and its user pointer are kept for later drawing, so both must stay valid while
    // the area exists.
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
    // The corners are copied because the Add below may leave a dangling.
    int x1 = a->x1, y1 = a->y1, x2 = a->x2, y2 = a->y2;
    Element *s = Add(vertical ? K_VSLIDER : K_HSLIDER);
    if (!s)
        return 0;
    s->owner = area;
    if (vertical) {
        // The slider lies outside the area, along its right or lower edge, so the caller must
        // leave SLIDER_W pixels free there.
        s->x1 = x2 + 1;
        s->x2 = x2 + SLIDER_W;
        s->y1 = y1;
        s->y2 = y2;
    } else {
        s->x1 = x1;
        s->x2 = x2;
        s->y1 = y2 + 1;
        s->y2 = y2 + SLIDER_W;
    }
    int handle = s->handle;
    a = Find(area);  // the element table may have moved
    // An area keeps its vertical slider's handle in value and its horizontal one's in group;
    // Reshape_Scrollable_Area_PS finds them there.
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
    // The content size is stored first, so that the scroll and the sliders below work from the new
    // size.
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
    // The outputs are set to 0 for an unknown area too; the result 1 tells that case apart.
    if (sx)
        *sx = a ? a->sx : 0;
    if (sy)
        *sy = a ? a->sy : 0;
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
    a->x1 = std::min(x1, x2);
    a->y1 = std::min(y1, y2);
    a->x2 = std::max(x1, x2);
    a->y2 = std::max(y1, y2);
    // A missing slider has handle 0, which Find does not find.
    for (int h : {a->value, a->group})
        if (Element *s = Find(h)) {
            if (s->kind == K_VSLIDER) {
                s->x1 = a->x2 + 1;
                s->x2 = a->x2 + SLIDER_W;
                s->y1 = a->y1;
                s->y2 = a->y2;
            } else {
                s->x1 = a->x1;
                s->x2 = a->x2;
                s->y1 = a->y2 + 1;
                s->y2 = a->y2 + SLIDER_W;
            }
        }
    // A larger area can leave the old scroll past the end of the content. Drawing is left to
    // Redraw_Scrollable_Area_PS.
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

void Gui_Reset()
{
    Screen_Reset();
    Font_Reset();
    Input_Reset();
    // May follow the reset of the screen because it paints no saved pixels back over it.
    Sheets_Reset();
    Close_Reset();
    Set_CurOb_Application_Number(101);
}


#include "platform/module_reset.h"
WALL_MODULE_RESET("platform", Prop_Sheets_Reset);
WALL_MODULE_RESET("platform", Gui_Reset);
