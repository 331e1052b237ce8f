// The popups of the drop-down fields (dialog/choosers.h): a modal loop nested
// inside one event step of a view that takes the mouse and keys from the GUI
// library and draws directly on the screen.  The multi-line text-area editor
// of the same module is in dialog/text_area.cpp.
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

namespace choosers {
namespace {

Chooser_Colours colours;

}  // namespace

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

void Wait_Left_Release()
{
    while (M_LEFT)
        Get_Mouse_Event();
}

}  // namespace choosers

using namespace choosers;

namespace {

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
    int *selection;            // the element's chosen index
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
        return static_cast<int>(std::lround(static_cast<double>(track - thumb) / (count - rows) * first));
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
    const View_List_Item *items = std::get<View_List_Payload>(e->payload).items;
    pxFgc(c.popup_background);
    pxRect(p.x1, p.top, p.x2, p.bottom);
    pxFgc(c.black);
    Dotted_Box(p.x1, p.top, p.x2, p.bottom);
    Pop_RFont(e->font);
    for (int k = 0; k < p.rows && p.first + k < p.count; ++k) {
        int item = p.first + k;
        int baseline = p.top + 13 + 13 * k;
        const View_List_Item &entry = items[item];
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
    const auto &list = std::get<View_Picture_List_Payload>(p.element->payload);
    const int cw = list.cell_width, ch = list.cell_height;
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
        pxDrawPartialTransparentDIB(list.strip.c_str(), 0, item * ch, cw - 1, item * ch + ch - 1, p.x1 + 3, y + 2,
                                    p.x1 + 3 + cw - 1, y + 2 + ch - 1, 201, -1, 255, 255, 255);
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

bool In_Box(const Popup &p, int x, int y) { return x >= p.x1 && x <= p.x2 && y >= p.top && y <= p.bottom; }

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
            double at = static_cast<double>(M_YPOS - grab - p.Track_Top()) * (p.count - p.rows) / (p.track - p.thumb);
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
    int *selection = p.selection;
    int old_x1, old_y1, old_x2, old_y2;
    pxQVwp(&old_x1, &old_y1, &old_x2, &old_y2);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Save_Screen_Rectangle(p.x1, p.top, p.x2, p.bottom);
    Pop_Mouse_Move_Restriction(p.x1, p.top, p.x2, p.bottom);
    msStCu((p.x1 + p.Rows_Right()) / 2, p.Rows_Top() + (p.highlight - p.first) * p.row_height + p.row_height / 2);
    Draw_Popup(p);

    int result = 0;
    for (bool open = true; open;) {
        QVS_Message message;
        InitQVSMessage(&message);
        int bit = GetQVSMessage(QVS_MSG_KEY | QVS_MSG_WHEEL | QVS_MSG_MOVE | QVS_MSG_LEFT_DOWN, &message);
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

// Put in place at load time with the module's other state (the text-area
// painter lives in text_area.cpp, which always comes with this file).
const bool painter_registered = (View_Text_Area_Painter = Paint_Contents, true);

}  // namespace

// --- Exported ------------------------------------------------------------------------

int View_Text_List_Popup(int ex, int ey, View_Element *element)
{
    assert(element != nullptr && element->kind == VIEW_LIST);
    const auto &list = std::get<View_List_Payload>(element->payload);
    Popup p{};
    p.element = element;
    p.pictures = false;
    p.selection = list.selection;
    p.count = std::max(list.count, 0);
    if (p.count == 0 || list.items == nullptr)
        return 0;
    p.row_height = 13;
    p.highlight = p.selection != nullptr ? std::clamp(*p.selection, 0, p.count - 1) : 0;
    const int width = Even_Up(list.width_pixels) + 32;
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

    const int arrow_x = ex + Even_Up(list.width_pixels) + 10, arrow_y = ey - 10;
    Draw_Field_Arrow(arrow_x, arrow_y, Colours().red);
    int result = Run_Popup(p);
    Draw_Field_Arrow(arrow_x, arrow_y, Colours().black);
    return result;
}

int View_Picture_List_Popup(int view_top, int view_bottom, int ex, int ey, View_Element *element)
{
    assert(element != nullptr && element->kind == VIEW_PICTURE_LIST);
    const auto &list = std::get<View_Picture_List_Payload>(element->payload);
    Popup p{};
    p.element = element;
    p.pictures = true;
    p.selection = list.selection;
    p.count = std::max(list.count, 0);
    if (p.count == 0)
        return 0;
    const int cw = list.cell_width, ch = list.cell_height;
    p.row_height = ch + 4;
    p.highlight = p.selection != nullptr ? std::clamp(*p.selection, 0, p.count - 1) : 0;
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

void Choosers_Reset_For_Tests()
{
    colours = Chooser_Colours{};
    Forget_Active_Area();
    View_Text_Area_Painter = Paint_Contents;
    (void)painter_registered;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("dialog", Choosers_Reset_For_Tests);
