// The check-parameter and material sheets (see wall/option_sheets.h).
#include "wall/option_sheets.h"

#include <algorithm>

#include "dialog/view.h"
#include "masonry/options_pages.h"
#include "masonry/options_sheet.h"
#include "material/masonry_material.h"
#include "material/masonry_strength.h"
#include "material/unit_catalogue.h"
#include "platform/gui_library.h"

namespace {

enum { CODE_BREAK = 1, CODE_OK = 2, CODE_VIEW = 20 };

// A remembered place on the screen, first its centre.
struct Sheet_Centre {
    // False until the first opening, which then puts the centre at the middle of the screen; later
    // openings start from the stored one.
    bool placed = false;
    int x = 0, y = 0;
};
// One centre per sheet, so moving one does not shift the other.
Sheet_Centre checks_centre, material_centre;

typedef void (*Page_Draw)(int view, int *x, int *y, int width);

// Runs one options sheet: loads the record into the edit state, rebuilds
// the page in every pass and stores it on OK.  1 = confirmed, 0 = break.
int Run_Options_Sheet(Masonry_Design_Options *options, const char *title, const char *help,
                      int max_width, Sheet_Centre *centre, Page_Draw draw)
{
    if (!centre->placed) {
        centre->x = NPIXEL_X / 2;
        centre->y = NPIXEL_Y / 2;
        centre->placed = true;
    }
    // The frame of the print-control sheet.
    const int w = std::min(NPIXEL_X, max_width);
    const int slider = 17;
    const int content_width = w - 57;
    int content_height, top_offset;
    // The frame is 84 pixels higher than the content. A 600 pixel screen gives content 495, frame
    // 579 and offset -290, about half the frame; from 605 pixels on the frame stays 584 high with
    // offset -292.
    if (NPIXEL_Y < 605) {
        content_height = NPIXEL_Y - 105;
        top_offset = -(NPIXEL_Y - 20) / 2;
    } else {
        content_height = 500;
        top_offset = -292;
    }
    // Comes to w - 20: a limit of 590 on a wide enough screen gives content 533 and width 570.
    const int width = content_width + slider + 20;
    int x1 = centre->x - width / 2, x2 = x1 + width;
    int y1 = centre->y + top_offset, y2 = y1 + content_height + 84;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // Worked back from the corners, since the frame check gets them by address and may have
    // changed them.
    centre->x = x1 + width / 2;
    centre->y = y1 - top_offset;

    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, title, 10, 1);
    const int cancel = Add_Single_Button_to_PS(x1 + 30, y2 - 28, 1, CODE_BREAK, 0, &PS_BREAK_PICTURE);
    Add_Single_Button_to_PS(x2 - 50, y2 - 28, 1, CODE_OK, 0, &PS_OK_PICTURE);
    Add_Help_to_PS((x1 + x2) / 2 - 10, y2 - 28, help);
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Set_Windows_Break_Button(CODE_BREAK);
    const int vx1 = x1 + 10, vy1 = y1 + 40;
    const int area = Add_Escape_Area_to_PS(vx1, vy1, vx1 + content_width + slider,
                                           vy1 + content_height, 0, CODE_VIEW);
    Set_Escape_Area_to_MouseMoveEvent(area, 1);
    const int view = View_Create(vx1, vy1, vx1 + content_width + slider, vy1 + content_height, 0, 1);

    Load_Options_Sheet(options);
    Set_Options_Text_Colour(Nearest_RGB_Color(160, 60, 50));
    Activate_Prop_Sheet();

    int result = 0;
    for (;;) {
        View_Clear(view);
        // The page gets the position by address, so it is set back before each pass; otherwise a
        // redraw could start where the last one ended.
        int x = 10, y = 20;
        draw(view, &x, &y, content_width);
        View_Finish(view);
        const int code = Edit_Prop_Sheet();
        if (code == CODE_OK) {
            // The only place that stores the edit state; break leaves the loop without it.
            Store_Options_Sheet(options);
            result = 1;
            break;
        }
        if (code == CODE_BREAK) break;
        if (code == CODE_VIEW) View_Handle_Events(view);
    }
    // The centre goes in by address and outlives the call, so the place left there is where the
    // next opening starts.
    View_Close_Sheet(view, &centre->x, &centre->y);
    return result;
}

} // namespace

int Edit_Check_Parameters(Masonry_Design_Options *options)
{
    return Run_Options_Sheet(options, "NACHWEISPARAMETER", "ktr101_din", 590, &checks_centre,
                             Draw_Checks_Page);
}

int Edit_Material(Masonry_Design_Options *options, int norm_code)
{
    // After a break nothing was stored, so the strength is not checked either.
    if (!Run_Options_Sheet(options, "MATERIAL", "ktr101_mat", 540, &material_centre,
                           Draw_Material_Page))
        return 0;
    const int typed = options->catalogue_unit < 0 && !options->free_parameters;
    if (norm_code == NORM_EC6_NAD && typed &&
        Get_Unit_Flag(options->block_kind, options->catalogue_unit) == 0) {
        // Under EC 6 the user is told which rule failed, in plain text.
        char text[MASONRY_FK_TEXT_MIN] = "";
        int fallback = 0;
        // This mode outlasts the call, so it is switched back to 0 below; otherwise later strength
        // texts would come out plain too.
        Set_Masonry_Plain_Text(1);
        Masonry_Fk(options->strength_class, options->mortar_group, options->block_kind,
                   options->block_sort, options->catalogue_unit, 0, options->bonded_masonry, text,
                   &fallback);
        // The call above serves only for its text and the fallback mark; the strength tested here
        // is the one in the record.
        if ((options->fk < 0.001 || fallback) && text[0] != '\0') PrintMessage("%s", text);
        Set_Masonry_Plain_Text(0);
    } else if (options->fk < 0.001) {
        PrintMessage("Die Druckfestigkeit von Mauerwerk mit Mörtel kann nicht bestimmt werden!");
    }
    // A message does not undo the confirmation: the values are already stored and the caller still
    // gets 1.
    return 1;
}

void Option_Sheets_Reset_For_Tests()
{
    checks_centre = Sheet_Centre{};
    material_centre = Sheet_Centre{};
}
