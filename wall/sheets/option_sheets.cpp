// The check-parameter and material sheets (see wall/sheets/option_sheets.h).
#include "wall/sheets/option_sheets.h"

#include <string>

#include "dialog/edit_guard.h"
#include "dialog/view.h"
#include "masonry/options_pages.h"
#include "masonry/options_sheet.h"
#include "material/masonry_material.h"
#include "material/masonry_strength.h"
#include "material/unit_catalogue.h"
#include "platform/gui_library.h"
#include "wall/sheets/sheet_frame.h"
#include "wall/sheets/unsaved_edits.h"

namespace {

// Runs the check-parameter and material sheets through one shared loop; the two differ in title,
// help key, width, remembered centre and the function that draws the page. The loop loads the
// caller's record into the options edit state, redraws the page on every pass and writes the
// record back on OK. Unsaved edits are found by storing the edit state into a scratch record and
// comparing its text with the text taken at opening. The material sheet then adds a message when
// no usable strength came out.
Sheet_Centre checks_centre, material_centre;

typedef void (*Page_Draw)(int view, int *x, int *y, int width);

// Runs one options sheet: loads the record into the edit state, rebuilds
// the page in every pass and stores it on OK.  1 = confirmed, 0 = break.
// The record being edited and its block as the sheet's OK would have
// stored it when the sheet opened.
const Masonry_Design_Options *options_now = nullptr;
std::string options_reference;

std::string Stored_Options_Text()
{
    if (options_now == nullptr)
        return "";
    Masonry_Design_Options copy{};
    // Starting from the caller's record fills whatever the sheet does not store, and storing into
    // the copy keeps the record itself unchanged while the guard asks about edits.
    Copy_Masonry_Options(options_now, &copy);
    Store_Options_Sheet(&copy);
    return Options_Text(copy);
}

int Options_Sheet_Has_Edits() { return Stored_Options_Text() != options_reference ? 1 : 0; }

int Run_Options_Sheet(Masonry_Design_Options *options, const char *title, const char *help, int max_width,
                      Sheet_Centre *centre, Page_Draw draw)
{
    int content_width = 0;
    const int view = Open_View_Sheet(max_width, title, help, centre, &content_width);
    Load_Options_Sheet(options);
    options_now = options;
    // Must follow both the load and the setting of options_now. Taking the reference through the
    // same store path means that changes made by loading and storing alone do not count as edits.
    options_reference = Stored_Options_Text();
    const int guard = Edit_Guard_Open(Options_Sheet_Has_Edits, SHEET_CODE_OK);
    Set_Options_Text_Colour(Nearest_RGB_Color(160, 60, 50));
    Activate_Prop_Sheet();

    int result = 0;
    for (;;) {
        View_Clear(view);
        int x = 10, y = 20;
        draw(view, &x, &y, content_width);
        View_Finish(view);
        const int code = Edit_Prop_Sheet();
        if (code == SHEET_CODE_OK) {
            Store_Options_Sheet(options);
            result = 1;
            break;
        }
        // When the guard wants to keep editing, the loop goes on and redraws from the edit state,
        // so nothing typed is lost.
        if (code == SHEET_CODE_BREAK && !Edit_Guard_Keep_Editing(guard))
            break;
        if (code == SHEET_CODE_VIEW)
            View_Handle_Events(view);
    }
    Edit_Guard_Close(guard);
    // Cleared after the guard is closed, because the guard's callback reads the record through
    // this pointer.
    options_now = nullptr;
    View_Close_Sheet(view, &centre->x, &centre->y);
    return result;
}

} // namespace

int Edit_Check_Parameters(Masonry_Design_Options *options)
{
    return Run_Options_Sheet(options, "NACHWEISPARAMETER", "ktr101_din", 590, &checks_centre, Draw_Checks_Page);
}

int Edit_Material(Masonry_Design_Options *options, int norm_code)
{
    if (!Run_Options_Sheet(options, "MATERIAL", "ktr101_mat", 540, &material_centre, Draw_Material_Page))
        return 0;
    // True when the strength comes neither from a catalogue unit (index 0 or higher) nor from free
    // parameters.
    const int typed = options->catalogue_unit < 0 && !options->free_parameters;
    if (norm_code == NORM_EC6_NAD && typed && Get_Unit_Flag(options->block_kind, options->catalogue_unit) == 0) {
        // Under EC 6 the user is told which rule failed, in plain text.
        char text[MASONRY_FK_TEXT_MIN] = "";
        int fallback = 0;
        // The switch outlives this call, so it is set back to 0 below once the message has been
        // shown.
        Set_Masonry_Plain_Text(1);
        Masonry_Fk(options->strength_class, options->mortar_group, options->block_kind, options->block_sort,
                   options->catalogue_unit, 0, options->bonded_masonry, text, &fallback);
        // The test uses the strength stored in the record; the call above serves to fill the text
        // and the fallback flag. A strength of 0.5 without fallback shows nothing.
        if ((options->fk < 0.001 || fallback) && text[0] != '\0')
            PrintMessage("%s", text);
        Set_Masonry_Plain_Text(0);
    } else if (options->fk < 0.001) {
        PrintMessage("Die Druckfestigkeit von Mauerwerk mit Mörtel kann nicht bestimmt werden!");
    }
    // A message does not undo the confirmation: the record was already stored on OK.
    return 1;
}

void Option_Sheets_Reset_For_Tests()
{
    checks_centre = Sheet_Centre{};
    material_centre = Sheet_Centre{};
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("wall", Option_Sheets_Reset_For_Tests);
