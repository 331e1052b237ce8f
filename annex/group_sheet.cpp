// The sheet around an annex editor page (see annex/group_sheet.h).
#include "annex/group_sheet.h"

#include <algorithm>

#include "dialog/view.h"
#include "platform/gui_library.h"

namespace {

int Centre_X = -1, Centre_Y = -1;

}  // namespace

int Edit_Annex_Group_Sheet(const char* title, Annex_Page_Builder build, void* working, int editable) {
    if (!build || !working) return 0;
    if (Centre_X < 0) {
        Centre_X = NPIXEL_X / 2;
        Centre_Y = NPIXEL_Y / 2;
    }
    // The widest page (the EC 0 building table) is 520 pixels; the slider
    // and the frame take the rest.
    const int width = std::min(NPIXEL_X, 580);
    const int height = std::min(NPIXEL_Y - 20, 640);
    int x1 = Centre_X - width / 2, y1 = Centre_Y - height / 2;
    int x2 = x1 + width - 1, y2 = y1 + height - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, title ? title : "", 10, 1);
    const int cancel = Add_Single_Button_to_PS(x1 + 30, y2 - 28, 1, ANNEX_SHEET_BREAK, 0, &PS_BREAK_PICTURE);
    Add_Single_Button_to_PS(x2 - 50, y2 - 28, 1, ANNEX_SHEET_OK, 0, &PS_OK_PICTURE);
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Set_Windows_Break_Button(ANNEX_SHEET_BREAK);
    const int vx1 = x1 + 10, vy1 = y1 + 40, vx2 = x2 - 10, vy2 = y2 - 40;
    const int area = Add_Escape_Area_to_PS(vx1, vy1, vx2, vy2, 0, ANNEX_SHEET_VIEW);
    Set_Escape_Area_to_MouseMoveEvent(area, 1);
    const int view = View_Create(vx1, vy1, vx2, vy2, 0, 1);
    Activate_Prop_Sheet();

    int result = 0;
    for (;;) {
        build(view, working, editable);
        const int code = Edit_Prop_Sheet();
        if (code == ANNEX_SHEET_OK) {
            result = 1;
            break;
        }
        if (code == ANNEX_SHEET_BREAK) break;
        if (code == ANNEX_SHEET_VIEW) View_Handle_Events(view);
    }
    View_Close_Sheet(view, &Centre_X, &Centre_Y);
    return result;
}

void Reset_Annex_Group_Sheet_For_Tests() { Centre_X = Centre_Y = -1; }
