// The modal sheet around an annex editor page (see annex/annex_page_sheet.h).
#include "annex/annex_page_sheet.h"

#include "dialog/view.h"
#include "platform/gui_library.h"

namespace {

enum { CODE_VIEW = 1, CODE_OK = 2, CODE_BREAK = 3 };
enum { SHEET_WIDTH = 520, SHEET_HEIGHT = 480 };

bool Centre_Placed = false;
int Centre_X = 0, Centre_Y = 0;

}  // namespace

int Run_Annex_Page_Sheet(const char *title, Annex_Page_Builder build, void *working, int editable)
{
    if (!build || !working)
        return 0;
    if (!Centre_Placed) {
        Centre_X = NPIXEL_X / 2;
        Centre_Y = NPIXEL_Y / 2;
        Centre_Placed = true;
    }
    int x1 = Centre_X - SHEET_WIDTH / 2, y1 = Centre_Y - SHEET_HEIGHT / 2;
    int x2 = x1 + SHEET_WIDTH - 1, y2 = y1 + SHEET_HEIGHT - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, title, 0, 0);
    const int cancel = Add_Single_Button_to_PS(x1 + 16, y2 - 36, 1, CODE_BREAK, 0, &PS_BREAK_PICTURE);
    Add_Single_Button_to_PS(x2 - 36, y2 - 36, 1, CODE_OK, 0, &PS_OK_PICTURE);
    Set_Windows_Break_Button(CODE_BREAK);
    // The explanations may reach past the page's columns: both sliders.
    Add_Escape_Area_to_PS(x1 + 10, y1 + 35, x2 - 27, y2 - 62, 0, CODE_VIEW);
    const int view = View_Create(x1 + 10, y1 + 35, x2 - 10, y2 - 45, 1, 1);
    build(view, working, editable);
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    Activate_Prop_Sheet();
    View_Finish(view);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    int code = 0;
    do {
        code = Edit_Prop_Sheet();
        if (code == CODE_VIEW && View_Handle_Events(view))
            build(view, working, editable);
    } while (code != CODE_OK && code != CODE_BREAK);
    // (x1 + x2 + 1) / 2 gives back the centre the frame was made from.
    Centre_X = (x1 + x2 + 1) / 2 + dx;
    Centre_Y = (y1 + y2 + 1) / 2 + dy;
    View_Destroy(view);
    Undefine_Prop_Sheet();
    return code == CODE_OK;
}

void Reset_Annex_Page_Sheet_For_Tests() { Centre_Placed = false; }

#include "platform/module_reset.h"
WALL_MODULE_RESET("annex", Reset_Annex_Page_Sheet_For_Tests);
