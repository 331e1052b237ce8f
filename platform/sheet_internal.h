// Inner records of the gui layer's property sheets, shared by the files of
// the sheet code: the stack of modal sheets (platform/sheets.cpp), the
// drawing of their elements (sheet_drawing.cpp), the modal wait
// (sheet_wait.cpp), the short editors (short_editors.cpp) and the popup
// menu (popup_menu.cpp).  Not for the program: it calls the routines of
// platform/gui_library.h.
//
// Module state (defined in sheets.cpp): the sheet stack, the next element
// handle, the screen base of the sheets, the short editor's scroll mode, the
// key left for an area's owner and the forced code of the next sheet;
// Sheets_Reset (gui_internal.h) returns all of it to the start.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui_internal.h"
#include "platform/gui_library.h"

namespace gui::ps {

enum Kind {
    K_BUTTON,
    K_HELP,
    K_ESCAPE,
    K_FLOAT,
    K_TEXT,
    K_LOGICAL,
    K_ALTERNATIV,
    K_CONNECTED,
    K_STRINGLIST,
    K_REGISTER,
    K_MEMBER,
    K_AREA,
    K_VSLIDER,
    K_HSLIDER,
    K_DRAW_AREA,
    K_DRAW_LINE,
    K_DRAW_TEXT,
    K_DRAW_BOX,
    K_LIST_STEP,   // a step button of a string list: value -1 up, +1 down
};

// The style of a button that draws nothing of its own
// (Add_HTMLStyle_Button_to_PS).
enum { BUTTON_STYLE_HTML = 1 };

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
    int scroll_length = 0;    // a text field in scroll mode (Set_Text_Button_to_ScrollMode)
    int *ivalue = nullptr;
    int group = 0, value = 0;
    std::vector<std::pair<int, std::string>> items;
    int rows = 0, first_row = 0;
    PS_Scroll_Draw_Fct draw = nullptr;
    void *user = nullptr;
    int content_w = 0, content_h = 0, sx = 0, sy = 0;
    int frame_flag = 1;
    bool stepped = false;     // a float field with a range (Add_SingleStep_to_Float),
                              // a string list with step buttons
    double step_min = 0, step_max = 0, step = 0;
    bool table_cell = false;  // a float field of a table: typed empty, it deletes its row
    std::vector<uint8_t> face; // a button's coloured layout (Snap_Colored_Layout_of_Single_Button):
                               // the screen's pixels under it, rows top down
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
    int tab_next = 0;             // the field a Tab moved to, edited next
    Menue *menu = nullptr;        // opened by a right press (Connect_Menue_to_Property_Sheet)
    bool active = false;
    int unwind_code = 0;          // an editor's code while the sheets unwind (its OK)
    bool message_box = false;     // a box of window_box.cpp: never unwound
};

extern std::vector<std::unique_ptr<Sheet>> sheets;
extern int next_handle;
extern int base_x1, base_y1, base_x2, base_y2;
extern int short_edit_scroll;
extern long key_left_at;    // taken count when a key was left for an area
extern int pending_forced;
extern int pending_mark;     // text field whose editor the next wait opens
extern bool unwinding;       // Start_Prop_Sheet_Unwind .. Stop_Prop_Sheet_Unwind
extern int answer_key;       // the key that gave the last code of Edit_Prop_Sheet
// A field's edit just ended by Enter or Tab and the sheet has served no
// event since but mouse moves: an ESC now ends that field's edit (which has
// ended already) and is taken without cancelling the sheet.
extern bool edit_ended_by_key;

// --- The stack (sheets.cpp) --------------------------------------------------

// The sheet on top; NULL when none is defined.
Sheet *Top();
// The element with the handle in any sheet, the top one first; NULL when
// none has it.  The pointer is good until the next element is added.
Element *Find(int handle);
// The sheet that holds the element; NULL when none does.
Sheet *Owner_Sheet(int handle);
// A new element of the kind on the top sheet with the next handle; NULL
// without a sheet.
Element *Add(int kind);
// Whether (x, y) lies on the element's rectangle (either corner order).
bool Inside(const Element &e, int x, int y);
// The palette colour nearest to the RGB value.
int Colour(int r, int g, int b);

// --- Tables in sheets (sheet_tables.cpp) --------------------------------------

// Change_Activity_PS of a table or of one of its columns (their handles are
// not elements): true when the handle was a table's.
bool Table_Change_Activity(int handle, int activity);
// The table cell (a float field's handle) was typed empty: the row bound to
// it is taken out of every column, the rows below move up and the table is
// bound and drawn again.  False when the cell is no table's or shows no row
// (the empty line, a hidden line).
bool Table_Cell_Emptied(int cell);

// --- Short editors (short_editors.cpp) ----------------------------------------

// Short_Edit_Float, except that an edit ended with Enter or Tab on an empty
// text is taken (no note): true then, the value unchanged.
bool Short_Edit_Float_Or_Empty(int x, int y, const char *format, double *value);

// --- Drawing (sheet_drawing.cpp) ---------------------------------------------

// The foreground colour and viewport, kept around drawing that changes them.
struct Saved_State {
    int fg, vx1, vy1, vx2, vy2;
};
Saved_State Save_State();
void Restore_State(const Saved_State &s);
// Viewport := the whole screen.
void Whole_Screen();
// A one-pixel frame, light at top and left when raised.
void Bevel(int x1, int y1, int x2, int y2, bool raised);
// Draws the element as its kind shows it (nothing while hidden).
void Draw_Element(Sheet &sheet, Element &e);
// Draws the element at once on the whole screen, when a sheet holds it.
void Draw_Now(Element &e);
// Visible size of a scrollable area, for the scroll range.
int Visible_W(const Element &a);
int Visible_H(const Element &a);
// Keeps the area's scroll position within its content.
void Clamp_Scroll(Element &a);
// Lets the area's painter draw it, clipped to it (active areas only).
void Draw_Area(Element &a);
// The area a slider belongs to; NULL when it is gone.
Element *Slider_Area(const Element &s);
// Redraws the area's sliders.
void Redraw_Sliders(const Element &a);
// Scroll position := (sx, sy), clamped; redraws area and sliders when asked.
void Set_Scroll(Element &a, int sx, int sy, bool repaint);
// Keeps, and puts back, the screen under the sheet.
void Save_Under(Sheet &s);
void Restore_Under(const Sheet &s);
// The sheet's face and title bar; then its elements (the drawings only when
// asked).
void Draw_Box(const Sheet &s);
// The tooltip of gui_internal.h (Tooltip_Show, Tooltip_Hide); Forget drops
// a shown one without putting the screen back (a reset).  Show_Note draws
// the same box with the lines at (x, y), kept on the screen (a warning in
// a red frame), as the one shown box: the next event takes it down too.
void Show_Note(int x, int y, const std::vector<std::string> &lines, bool warning);
void Show_Tooltip();
void Hide_Tooltip();
void Tooltip_Forget();
void Draw_All(Sheet &s, bool with_drawings);

}  // namespace gui::ps
