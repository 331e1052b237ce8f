// The end-of-editing dialog and the shared screen settings (see
// listing/finish_dialog.h).
#include "listing/finish_dialog.h"

#include <algorithm>

#include "dialog/view.h"
#include "platform/gui_library.h"

int Font_Title = 0;
int Font_Label = 0;
int Font_Label_2 = 0;
int Colour_Index_Black = 0;
int Colour_Index_White = 0;
int Colour_Index_Grey = 0;

namespace {

// The dialog's centre on the screen, placed at the screen's middle on the
// first call.
bool centre_placed = false;
int centre_x = 0, centre_y = 0;

// Codes of the dialog's controls.
enum { CODE_BREAK = 1, CODE_OK = 2, CODE_VIEW = 20 };

int always_on = 1;

// Screens of at most this height get the compact dialog with a scrollable
// view, since the full one would not fit.
const int COMPACT_SCREEN_HEIGHT = 174;

}  // namespace

void Init_Finish_Dialog()
{
    Font_Title = RFONT_NORMAL | RFONT_BOLD;
    Font_Label = 4096;
    Font_Label_2 = 4098;
    Colour_Index_Black = Nearest_RGB_Color(0, 0, 0);
    Colour_Index_White = Nearest_RGB_Color(255, 255, 255);
    Colour_Index_Grey = Nearest_RGB_Color(130, 130, 130);
}

int Finish_Dialog()
{
    if (!centre_placed) {
        centre_x = NPIXEL_X / 2;
        centre_y = NPIXEL_Y / 2;
        centre_placed = true;
    }
    const int buffer_mode = pxBuff(-1);

    const int b = std::min(NPIXEL_X, 280);
    int sheet_height, view_width, view_height, slider, top;
    if (NPIXEL_Y <= COMPACT_SCREEN_HEIGHT) {
        sheet_height = NPIXEL_Y - 20;
        view_height = NPIXEL_Y - 105;
        view_width = b - 57;
        slider = 17;
        top = centre_y - sheet_height / 2;
    } else {
        sheet_height = 155;
        view_width = b - 40;
        view_height = 70;
        slider = 0;
        top = centre_y - 77;
    }
    const int sheet_width = view_width + slider + 20;
    int left = centre_x - sheet_width / 2;
    int right = left + sheet_width;
    int bottom = top + sheet_height;
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    centre_x = (left + right) / 2;
    centre_y = top + (NPIXEL_Y <= COMPACT_SCREEN_HEIGHT ? sheet_height / 2 : 77);

    Define_Prop_Sheet(left, top, right, bottom, 1, 1, "BEARBEITUNG BEENDEN", 10, 1);
    Add_Single_Button_to_PS(left + 30, bottom - 28, 1, CODE_BREAK, 0, &PS_BREAK_PICTURE);
    const int ok = Add_Single_Button_to_PS(right - 50, bottom - 28, 1, CODE_OK, 0, &PS_OK_PICTURE);
    Add_Help_to_PS((left + right) / 2 - 10, bottom - 28, "FINISH_QLM_000");
    Move_Mouse_Cursor_to_Button_of_PS(ok);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    // The window's close control means "back to the program", never a
    // choice the user did not make.
    Set_Windows_Break_Button(CODE_BREAK);

    const int x1 = left + 10, y1 = top + 40;
    const int x2 = x1 + view_width + slider, y2 = y1 + view_height;
    const int area = Add_Escape_Area_to_PS(x1, y1, x2, y2, 0, CODE_VIEW);
    Set_Escape_Area_to_MouseMoveEvent(area, 1);
    const int view = View_Create(x1, y1, x2, y2, 0, slider ? 1 : 0);
    int choice = 1;

    Activate_Prop_Sheet();
    pxBuff(buffer_mode);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    int result = -1;
    for (;;) {
        View_Clear(view);
        View_Add_Text(view, 20, 20, "Bearbeitungszustand", Font_Title, Colour_Index_Black, 0);
        View_Add_Radio(view, 40, 38, "speichern und beenden", Font_Label, Colour_Index_Black, 1, &choice, &always_on);
        View_Add_Radio(view, 40, 56, "beenden ohne zu speichern", Font_Label, Colour_Index_Black, 0, &choice,
                       &always_on);
        View_Finish(view);
        const int code = Edit_Prop_Sheet();
        if (code == CODE_OK) {
            result = choice;
            break;
        }
        if (code == CODE_BREAK) {
            result = -1;
            break;
        }
        if (code == CODE_VIEW)
            View_Handle_Events(view);
    }

    View_Close_Sheet(view, &centre_x, &centre_y);
    return result;
}

void Reset_Finish_Dialog_Settings()
{
    Font_Title = Font_Label = Font_Label_2 = 0;
    Colour_Index_Black = Colour_Index_White = Colour_Index_Grey = 0;
    centre_placed = false;
    centre_x = centre_y = 0;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("listing", Reset_Finish_Dialog_Settings);
