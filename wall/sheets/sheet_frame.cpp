// The shared frame of the wall program's view sheets (see wall/sheets/sheet_frame.h).
#include "wall/sheets/sheet_frame.h"

#include <algorithm>
#include <cassert>

#include "dialog/view.h"
#include "platform/gui_library.h"

int Open_View_Sheet(int max_width, const char *title, const char *help, Sheet_Centre *centre, int *content_width)
{
    assert(centre != nullptr);
    if (!centre->placed) {
        centre->x = NPIXEL_X / 2;
        centre->y = NPIXEL_Y / 2;
        centre->placed = true;
    }
    const int w = std::min(NPIXEL_X, max_width);
    // The rows with every sub-row shown reach beyond 500 pixels in this
    // layer's font, so the view always scrolls vertically.
    const int slider = 17;
    const int inner_width = w - 57;
    int content_height, top_offset;
    if (NPIXEL_Y < 605) {
        content_height = NPIXEL_Y - 105;
        top_offset = -(NPIXEL_Y - 20) / 2;
    } else {
        content_height = 500;
        top_offset = -292;
    }
    const int width = inner_width + slider + 20;
    int x1 = centre->x - width / 2, x2 = x1 + width;
    int y1 = centre->y + top_offset, y2 = y1 + content_height + 84;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    centre->x = x1 + width / 2;
    centre->y = y1 - top_offset;

    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, title, 10, 1);
    const int cancel = Add_Single_Button_to_PS(x1 + 30, y2 - 28, 1, SHEET_CODE_BREAK, 0, &PS_BREAK_PICTURE);
    Add_Single_Button_to_PS(x2 - 50, y2 - 28, 1, SHEET_CODE_OK, 0, &PS_OK_PICTURE);
    Add_Help_to_PS((x1 + x2) / 2 - 10, y2 - 28, help);
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Set_Windows_Break_Button(SHEET_CODE_BREAK);
    const int vx1 = x1 + 10, vy1 = y1 + 40;
    const int area =
        Add_Escape_Area_to_PS(vx1, vy1, vx1 + inner_width + slider, vy1 + content_height, 0, SHEET_CODE_VIEW);
    Set_Escape_Area_to_MouseMoveEvent(area, 1);
    if (content_width)
        *content_width = inner_width;
    return View_Create(vx1, vy1, vx1 + inner_width + slider, vy1 + content_height, 0, 1);
}
