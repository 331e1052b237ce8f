// The selection dialog of a check's host objects (checks/check_objects.h):
// the objects of one kind in columns of 20 in a horizontally scrolled
// area; a click toggles the object under the pointer, a drag toggles every
// object its rubber band meets.
#include "checks/check_objects.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/text_screen.h"
#include "platform/gui_library.h"
#include "platform/widget_library.h"

namespace {

// The codes that the sheet's buttons and its click area hand back through Edit_Prop_Sheet. They
// must stay distinct, since the loop in Select_Check_Objects tells the controls apart by them
// alone.
const int CODE_OK = 1, CODE_BREAK = 2, CODE_ALL = 3, CODE_NONE = 4, CODE_INVERT = 5, CODE_AREA = 6;
const int OBJECT_FONT = RFONT_NORMAL;
const int ROWS_PER_COLUMN = 20;
// Pointer travel (pixels) after which a press becomes a rubber band.
const int DRAG_THRESHOLD = 8;

// The middle of the dialog when it was last closed, so that the next opening puts it there again.
// While placed is false, the middle of the screen is taken.
struct Centre {
    bool placed = false;
    int x = 0, y = 0;
};
Centre dialog_centre;

// Colour indices, looked up once and kept until Reset_Object_Selection. The order within the two
// icon arrays has to match the pixel values 1 to 3, because Draw_Mark copies them straight into
// its table.
struct Colours {
    bool known = false;
    int selected_fill = 0, background = 0, unselected_text = 0;
    int icon_selected[3] = {};  // frame, mark, fill
    int icon_unselected[3] = {};
};
Colours colours;

int column_width = 0;
// The horizontal offset of the last paint. Toggle_In_Area needs it to lay the objects out exactly
// where the user sees them.
int scroll_x = 0;
// The rows of the kind shown while the dialog is open.
Check_Object_Row *shown_rows = nullptr;
// Set and cleared together with shown_rows, so that a count of 0 keeps Draw_Check_Objects away
// from the null pointer.
int shown_count = 0;

// The marks of a selected (ticked box) and an unselected (empty box)
// object: 9 x 9, byte 1 the frame, 2 the tick, 3 the fill.
const unsigned char selected_pixels[81] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3, 2, 1, 1, 3, 3, 3, 3, 3, 2, 2, 1,
    1, 2, 3, 3, 3, 2, 2, 3, 1, 1, 2, 2, 3, 2, 2, 3, 3, 1, 1, 3, 2, 2, 2, 3, 3, 3, 1,
    1, 3, 3, 2, 3, 3, 3, 3, 1, 1, 3, 3, 3, 3, 3, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
};
const unsigned char unselected_pixels[81] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1,
    1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1,
    1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
};

void Look_Up_Colours()
{
    if (colours.known)
        return;
    colours.selected_fill = Nearest_Color_Index(160, 224, 128);
    colours.background = Nearest_Color_Index(255, 251, 240);
    colours.unselected_text = Nearest_Color_Index(144, 144, 144);
    const int yellow = Nearest_Color_Index(255, 255, 0), grey = Nearest_Color_Index(192, 192, 192);
    colours.icon_selected[0] = BLACK_CI;
    colours.icon_selected[1] = BLACK_CI;
    colours.icon_selected[2] = yellow;
    colours.icon_unselected[0] = grey;
    colours.icon_unselected[1] = grey;
    colours.icon_unselected[2] = grey;
    colours.known = true;
}

// Table index 0 is transparent (-1), 1..3 as the pixels say.
void Draw_Mark(bool selected, int x, int y)
{
    const int *c = selected ? colours.icon_selected : colours.icon_unselected;
    const int table[4] = {-1, c[0], c[1], c[2]};
    const TreeView_Image image = {9, 9, selected ? selected_pixels : unselected_pixels, table, 4};
    Draw_TreeViewImage(&image, x, y, nullptr);
}

// Draws every object of the kind shown from (left, top) (left reduced by
// the scroll offset); every object whose box meets the rectangle x1..x2,
// y1..y2 is toggled first (-1 for all four meets nothing).
void Draw_Check_Objects(int left, int top, int x1, int y1, int x2, int y2)
{
    Look_Up_Colours();
    // The font has to be set before the loop, because Text_Width measures the labels in it and the
    // hit box depends on that width.
    Pop_RFont(OBJECT_FONT);
    Check_Object_Row *r = shown_rows;
    for (int i = 0; i < shown_count; i++) {
        // Columns fill from top to bottom. Object 23 is in column 23 / 20 = 1 and row 23 % 20 = 3,
        // so its text starts at left + 30 + column_width and its baseline is at top + 16 + 48.
        const int x = left + 30 + (i / ROWS_PER_COLUMN) * column_width;
        const int y = top + 16 + 16 * (i % ROWS_PER_COLUMN);
        const int w = Text_Width(r[i].label);
        // The hit box reaches from 18 pixels left of the text, which takes in the mark, to the
        // text's end, and from 10 pixels above the baseline down to it. With -1 it is y - 10 <= y2
        // that fails, as y is at least top + 16; the x tests would not be enough, because scrolled
        // columns can lie at negative x.
        if (x1 <= x + w && x - 18 <= x2 && y1 <= y && y - 10 <= y2)
            r[i].selected = !r[i].selected;
        // The filled rectangle covers the old mark and text, so a toggled object can be redrawn
        // without clearing the area first.
        pxFgc(r[i].selected ? colours.selected_fill : colours.background);
        pxRect(x - 19, y - 11, x + w + 7, y + 3);
        Draw_Mark(r[i].selected != 0, x - 12, y - 4);
        pxFgc(r[i].selected ? BLACK_CI : colours.unselected_text);
        pxText(x, y, r[i].label, static_cast<int>(std::strlen(r[i].label)));
    }
    Push_RFont();
}

void Check_Object_Area_Callback(int, int sx, int, int left, int top, int right, int bottom, void *)
{
    Look_Up_Colours();
    int vx1, vy1, vx2, vy2;
    // The viewport is saved here and put back at the end, because pxView also affects whatever is
    // drawn afterwards.
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(left, top, right, bottom);
    pxFgc(colours.background);
    pxRect(left, top, right, bottom);
    scroll_x = sx;
    Draw_Check_Objects(left - sx, top, -1, -1, -1, -1);
    pxView(vx1, vy1, vx2, vy2);
}

// The area's toggles over the rectangle, drawn clipped to the area.
void Toggle_In_Area(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2)
{
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(left, top, right, bottom);
    Draw_Check_Objects(left - scroll_x, top, x1, y1, x2, y2);
    pxView(vx1, vy1, vx2, vy2);
}

// After a press in the area: the single point, or the rubber band's
// rectangle once the pointer travelled more than the threshold.
void Press_In_Area(int left, int top, int right, int bottom)
{
    const int sx = M_XPOS, sy = M_YPOS;
    int ex = sx, ey = sy;
    while (M_LEFT) {
        QVS_Message message;
        InitQVSMessage(&message);
        GetQVSMessage(QVS_MSG_MOVE | QVS_MSG_LEFT_UP, &message);
        // The wait also ends on the release, and then the travel must not be tested any more: a
        // click stays a single point.
        if (!M_LEFT)
            break;
        if (std::abs(M_XPOS - sx) > DRAG_THRESHOLD || std::abs(M_YPOS - sy) > DRAG_THRESHOLD) {
            Pop_Mouse_Move_Restriction(left, top, right, bottom);
            Drag_Rubber_Band(sx, sy, &ex, &ey);
            Push_Mouse_Move_Restriction();
            break;
        }
    }
    // A band can be drawn up or to the left, so its corners are sorted first. A press at (300,
    // 200) released at (250, 260) gives x 250..300 and y 200..260. Without a band both corners are
    // the press point.
    Toggle_In_Area(left, top, right, bottom, std::min(sx, ex), std::min(sy, ey), std::max(sx, ex), std::max(sy, ey));
}

}  // namespace

// selection holds its count in element 0 and the object numbers from element 1; null counts as
// empty. OK frees it and returns a new array, while every other way out returns the same pointer,
// so the caller must go on with the returned one. It has to come from malloc or be null.
int *Select_Check_Objects(int kind, const char *kind_name, int *selection)
{
    if (kind < 0 || kind >= CHECK_OBJECT_KINDS)
        return selection;
    int count = 0;
    Check_Object_Row *rows = Show_Check_Object_Kind(kind, &count);
    if (count == 0) {
        Init_Message();
        Fill_Message("Es existieren aktuell keine");
        Fill_Message("Nachweisobjekte vom Typ");
        Fill_Message(kind_name ? kind_name : "");
        Draw_Message();
        return selection;
    }
    // Rounded up, so that a partly filled last column counts: 41 objects give (41 + 19) / 20 = 3
    // columns.
    const int columns = (count + ROWS_PER_COLUMN - 1) / ROWS_PER_COLUMN;
    int widest = 0;
    for (int i = 0; i < count; i++)
        widest = std::max(widest, Text_Width_In_Font(rows[i].label, OBJECT_FONT));
    // The 30 pixels leave room for the next column's mark. That column's fill starts 19 pixels
    // before its text, at widest + 11, beyond the 7 pixels by which a fill passes its own label.
    column_width = widest + 30;
    scroll_x = 0;
    shown_rows = rows;
    shown_count = count;
    // Flags left from an earlier opening are cleared first, so that the dialog starts with just
    // the numbers passed in. A number that has no row marks nothing.
    for (int i = 0; i < count; i++)
        rows[i].selected = 0;
    const int n = selection && selection[0] > 0 ? selection[0] : 0;
    for (int k = 1; k <= n; k++)
        for (int i = 0; i < count; i++)
            if (rows[i].number == selection[k]) {
                rows[i].selected = 1;
                break;
            }

    if (!dialog_centre.placed) {
        dialog_centre.x = NPIXEL_X / 2;
        dialog_centre.y = NPIXEL_Y / 2;
        dialog_centre.placed = true;
    }
    int left = dialog_centre.x - 303, top = dialog_centre.y - 215;
    int right = dialog_centre.x + 303, bottom = dialog_centre.y + 214;
    // The call may move the edges, so the centre is worked out again from them.
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    dialog_centre.x = left + 303;
    dialog_centre.y = top + 215;
    char title[120];
    std::snprintf(title, sizeof title, "Auswahl der %s", kind_name ? kind_name : "");
    Define_Prop_Sheet(left, top, right, bottom, 1, 0, title, 10, 1);
    Draw_Funny_Area_to_PS(4, left + 9, top + 69, left + 597, top + 401, 0);
    // Covers the same rectangle as the scrollable area below, so that a press on the objects ends
    // Edit_Prop_Sheet with CODE_AREA.
    Add_Escape_Area_to_PS(left + 11, top + 71, left + 595, top + 399, 0, CODE_AREA);
    const int area = Add_Scrollable_Area_to_PS(left + 11, top + 71, left + 595, top + 399, 0, 0, 0, 0,
                                               Check_Object_Area_Callback, nullptr, 0);
    Add_HSlider_to_Scrollable_Area(area, 5, 1, 1, 0);
    Resize_Origin_of_Scrollable_Area_PS(area, columns * column_width + 15, 10, 0, 0);
    Add_Single_Button_to_PS(left + 9, top + 39, 1, CODE_ALL, 0, "alle auswählen");
    Add_Single_Button_to_PS(left + 143, top + 39, 1, CODE_NONE, 0, "alle abwählen");
    Add_Single_Button_to_PS(left + 269, top + 39, 1, CODE_INVERT, 0, "invertieren");
    Add_Single_Button_to_PS(left + 399, top + 39, 1, CODE_BREAK, 0, &PS_BREAK_PICTURE);
    Add_Help_to_PS(left + 431, top + 39, "XNCHW_OBJSELECT");
    Add_Single_Button_to_PS(left + 461, top + 39, 1, CODE_OK, 0, &PS_OK_PICTURE);
    Set_Windows_Break_Button(CODE_BREAK);
    msStCu(left + 283, top + 47);
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    for (;;) {
        const int code = Edit_Prop_Sheet();
        const int l = left + dx, t = top + dy;
        switch (code) {
        case CODE_OK:
        case CODE_BREAK: {
            dialog_centre.x = l + 303;
            dialog_centre.y = t + 215;
            Undefine_Prop_Sheet();
            shown_rows = nullptr;
            shown_count = 0;
            if (code == CODE_BREAK)
                return selection;
            // Reached on OK alone. After a break the flags in the rows are simply dropped, since
            // the next opening resets them.
            std::free(selection);
            return Get_Selected_Object_Numbers();
        }
        case CODE_ALL:
        case CODE_NONE:
        case CODE_INVERT:
            for (int i = 0; i < count; i++)
                rows[i].selected = code == CODE_ALL ? 1 : code == CODE_NONE ? 0 : !rows[i].selected;
            Redraw_Scrollable_Area_PS(area);
            break;
        case CODE_AREA: Press_In_Area(l + 11, t + 71, l + 595, t + 399); break;
        default: break;
        }
    }
}

void Reset_Object_Selection()
{
    dialog_centre = Centre();
    colours = Colours();
    column_width = scroll_x = 0;
    shown_rows = nullptr;
    shown_count = 0;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("checks", Reset_Object_Selection);
