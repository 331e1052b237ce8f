// The print-control sheet (see wall/sheets/print_control.h).
#include "wall/sheets/print_control.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "common/memory.h"
#include "common/print_format.h"
#include "dialog/comment_editor.h"
#include "dialog/edit_guard.h"
#include "dialog/view.h"
#include "listing/finish_dialog.h"
#include "platform/gui_library.h"
#include "wall/sheets/sheet_frame.h"

// Lets the user choose what the listing prints, working on copies of the block's switches that go
// back to the block on OK. One table pairs each block field with its copy and drives loading,
// storing and the search for edits; a second table lists the rows to draw and binds them to the
// copies. The sheet is redrawn on every pass, so switching a parent row shows or hides its
// sub-rows. The remark text takes a separate path: its editor changes the block directly, and
// cancelling the sheet does not bring the old text back.
Print_Control_Copies Print_Control_Work;

namespace {

Sheet_Centre centre;
// The action area over the remark button gets the address of this flag; the edit loop polls it and
// clears it before opening the editor.
int remark_request = 0;
// Passed by address as the enabling flag of the checkboxes, the scale field and the radios. It has
// file scope so that the address is still valid after Draw_Sheet has returned and the sheet is
// being edited.
int always_on = 1;


// The wrap width of the remark text on the sheet, in characters.
const size_t REMARK_WRAP = 110;

// One switch of the block and its copy.
struct Switch_Field {
    // Block and copies are different types, so each switch needs a member pointer into either one.
    int32_t Print_Control_Block::*block;
    int32_t Print_Control_Copies::*copy;
};
// A switch absent from this table is neither loaded, stored nor noticed as an edit. The size must
// match the entries: a larger number would leave null member pointers at the end, which the loops
// would follow. The wind protocol is listed too, although it holds 0 to 2, while the view scale is
// handled separately by each function.
const Switch_Field SWITCHES[21] = {
    {&Print_Control_Block::dimensions, &Print_Control_Copies::dimensions},
    {&Print_Control_Block::material, &Print_Control_Copies::material},
    {&Print_Control_Block::force_model, &Print_Control_Copies::force_model},
    {&Print_Control_Block::check_parameters, &Print_Control_Copies::check_parameters},
    {&Print_Control_Block::loads, &Print_Control_Copies::loads},
    {&Print_Control_Block::graphic_notes, &Print_Control_Copies::graphic_notes},
    {&Print_Control_Block::with_infos, &Print_Control_Copies::with_infos},
    {&Print_Control_Block::extreme_design_values, &Print_Control_Copies::extreme_design_values},
    {&Print_Control_Block::wind_protocol, &Print_Control_Copies::wind_protocol},
    {&Print_Control_Block::per_metre, &Print_Control_Copies::per_metre},
    {&Print_Control_Block::extremization_protocol, &Print_Control_Copies::extremization_protocol},
    {&Print_Control_Block::check_tables, &Print_Control_Copies::check_tables},
    {&Print_Control_Block::extreme_check_results, &Print_Control_Copies::extreme_check_results},
    {&Print_Control_Block::preconditions, &Print_Control_Copies::preconditions},
    {&Print_Control_Block::conclusion, &Print_Control_Copies::conclusion},
    {&Print_Control_Block::wall_view, &Print_Control_Copies::wall_view},
    {&Print_Control_Block::at_head, &Print_Control_Copies::at_head},
    {&Print_Control_Block::at_foot, &Print_Control_Copies::at_foot},
    {&Print_Control_Block::at_mid_height, &Print_Control_Copies::at_mid_height},
    {&Print_Control_Block::annex_parameters, &Print_Control_Copies::annex_parameters},
    {&Print_Control_Block::standards, &Print_Control_Copies::standards},
};

// The rows of the sheet, in order: a heading, a switch, or a sub-row shown
// only while its parent switch is on.
struct Row {
    // The kind decides which fields must be set: SWITCH and SUB_SWITCH rows need a value, whereas
    // SCALE and WIND rows leave it null because Draw_Sheet binds their fields directly.
    enum Kind { HEADING, SWITCH, SUB_SWITCH, SCALE, WIND } kind;
    const char *text;
    int32_t Print_Control_Copies::*value;
    int32_t Print_Control_Copies::*parent;   // sub-rows: shown while on
};
const Row ROWS[] = {
    {Row::HEADING, "Eingabedaten", nullptr, nullptr},
    {Row::SWITCH, "grafische Erläuterungen", &Print_Control_Copies::graphic_notes, nullptr},
    {Row::SWITCH, "Wandansicht", &Print_Control_Copies::wall_view, nullptr},
    {Row::SCALE, "im Maßstab  1  :", nullptr, &Print_Control_Copies::wall_view},
    {Row::SWITCH, "Abmessungen", &Print_Control_Copies::dimensions, nullptr},
    {Row::SWITCH, "Material", &Print_Control_Copies::material, nullptr},
    {Row::SWITCH, "Belastung", &Print_Control_Copies::loads, nullptr},
    {Row::WIND, "Windlastermittlung", nullptr, &Print_Control_Copies::loads},
    {Row::SWITCH, "Nachweisparameter", &Print_Control_Copies::check_parameters, nullptr},
    {Row::SWITCH, "Schnittgrößenermittlung", &Print_Control_Copies::force_model, nullptr},
    {Row::HEADING, "Nachweisergebnisse", nullptr, nullptr},
    {Row::SWITCH, "einschl. Infos", &Print_Control_Copies::with_infos, nullptr},
    {Row::SWITCH, "Bemessungsergebnisse bezogen auf 1 m Wandlänge", &Print_Control_Copies::per_metre, nullptr},
    {Row::SWITCH, "Voraussetzungen", &Print_Control_Copies::preconditions, nullptr},
    {Row::SWITCH, "extremale Bemessungsgrößen", &Print_Control_Copies::extreme_design_values, nullptr},
    {Row::SWITCH, "tabellarische Darstellung", &Print_Control_Copies::check_tables, nullptr},
    {Row::SWITCH, "extremale Nachweisergebnisse", &Print_Control_Copies::extreme_check_results, nullptr},
    {Row::SUB_SWITCH, "am Wandkopf", &Print_Control_Copies::at_head, &Print_Control_Copies::extreme_check_results},
    {Row::SUB_SWITCH, "am Wandfuß", &Print_Control_Copies::at_foot, &Print_Control_Copies::extreme_check_results},
    {Row::SUB_SWITCH, "in Wandmitte", &Print_Control_Copies::at_mid_height,
     &Print_Control_Copies::extreme_check_results},
    {Row::SWITCH, "Fazit", &Print_Control_Copies::conclusion, nullptr},
    {Row::SWITCH, "Parameter des nationalen Anhangs", &Print_Control_Copies::annex_parameters, nullptr},
    {Row::SWITCH, "Vorschriften", &Print_Control_Copies::standards, nullptr},
    {Row::SWITCH, "Check: Schnittgrößenextremierung", &Print_Control_Copies::extremization_protocol, nullptr},
};

// The position in this list is the number stored in wind_protocol, so reordering the texts would
// change the meaning of stored blocks.
const char *const WIND_PROTOCOLS[3] = {"kein Protokoll", "in Kurzform", "ausfuehrlich"};
const int ROW_STEP = 21;
// Gives 41, one row step below the remark button's text at 20.
const int FIRST_ROW_Y = 20 + ROW_STEP;

// The remark button: only the remark text is taken from the editor, so
// that cancelling the sheet afterwards still undoes every switch.  Any
// text the user wrote is kept, a short one too; an emptied one goes.
void Edit_Remark(Print_Control_Block *block)
{
    // The returned pointer replaces the old one in the block at once, without waiting for the
    // sheet's OK.
    block->remarks = Edit_User_Comment(block->remarks, "Vorbemerkungen");
    // An emptied remark is freed and becomes null, so that a block without remarks has a single
    // form.
    if (block->remarks != nullptr && block->remarks[0] == '\0') {
        Tagged_Free(__FILE__, __LINE__, "remarks", block->remarks);
        block->remarks = nullptr;
    }
}

void Draw_Sheet(int view, const Print_Control_Block *block)
{
    Print_Control_Copies &w = Print_Control_Work;
    // The elements are built anew each time because the rows shown, and their heights on the
    // sheet, depend on the parent switches.
    View_Clear(view);
    View_Add_Rectangle(view, 110, 11, 123, 24, Nearest_RGB_Color(255, 255, 196));
    View_Add_Bitmap(view, Private_Picture_Path("act_but.bmp").c_str(), 110, 11, 123, 24, -1);
    View_Add_Text(view, 130, 20, "Vorbemerkungen", Font_Label, BLACK_CI, 0);
    // The clickable area is 207 wide against the button's 123, so it also covers the line count
    // drawn at 250.
    View_Add_Action_Area(view, 110, 11, 207, 24, 1, &remark_request);
    View_Set_Action_Tooltip(view, "Vorbemerkungen", Font_Label, BLACK_CI, 0);
    View_Set_Action_Cursor(view, 18);
    View_Add_Text(view, 250, 20, Remark_Count_Text(Remark_Line_Count(block->remarks)).c_str(), Font_Label, BLACK_CI, 0);

    int y = FIRST_ROW_Y;
    for (const Row &row : ROWS) {
        // Hiding a row leaves its value alone: the choices for head, foot and mid-height return
        // unchanged when the parent is switched on again.
        if (row.parent && !(w.*row.parent))
            continue;
        switch (row.kind) {
        case Row::HEADING: View_Add_Text(view, 110, y, row.text, Font_Title, BLACK_CI, 0); break;
        case Row::SWITCH:
            View_Add_Checkbox(view, 130, y, row.text, Font_Label, BLACK_CI, &(w.*row.value), &always_on);
            break;
        case Row::SUB_SWITCH:
            View_Add_Checkbox(view, 150, y, row.text, Font_Label, BLACK_CI, &(w.*row.value), &always_on);
            break;
        case Row::SCALE:
            View_Add_Text(view, 150, y, row.text, Font_Label, BLACK_CI, 0);
            View_Add_Float_Edit(view, 290, y, &w.view_scale, "%3.0lf", RFONT_FIXED, BLACK_CI, &always_on);
            break;
        case Row::WIND:
            View_Add_Text(view, 150, y, row.text, Font_Label, BLACK_CI, 0);
            for (int p = 0; p < 3; p++) {
                // The first radio shares the label's row, and the step comes before the second and
                // third. With the label at 200 the radios stand at 200, 221 and 242, and the
                // common step below puts the next row at 263.
                if (p > 0)
                    y += ROW_STEP;
                View_Add_Radio(view, 300, y, WIND_PROTOCOLS[p], Font_Label, BLACK_CI, p, &w.wind_protocol, &always_on);
            }
            break;
        }
        y += ROW_STEP;
    }
    View_Finish(view);
}

}  // namespace

void Load_Print_Control(const Print_Control_Block *block)
{
    for (const Switch_Field &f : SWITCHES)
        Print_Control_Work.*f.copy = block->*f.block;
    Print_Control_Work.view_scale = block->view_scale;
}

void Store_Print_Control(Print_Control_Block *block)
{
    for (const Switch_Field &f : SWITCHES)
        block->*f.block = Print_Control_Work.*f.copy;
    block->view_scale = Print_Control_Work.view_scale;
}

std::string Remark_Count_Text(int lines)
{
    char text[40];
    // One line gives "(1 Zeile)", while zero takes the plural, "(0 Zeilen)". The longest int needs
    // 20 characters, well within the buffer.
    Format_Snprintf(text, sizeof text, lines == 1 ? "(%d Zeile)" : "(%d Zeilen)", lines);
    return text;
}

// Wraps a private copy by turning blanks into line feeds, then counts the line feeds. A last line
// without a line feed is therefore not counted: "ab\ncd" gives 1. The caller's text stays
// unchanged.
int Remark_Line_Count(const char *text)
{
    if (text == nullptr)
        return 0;
    std::string copy(text);
    size_t start = 0;
    while (start < copy.size()) {
        const size_t end = copy.find('\n', start);
        if (end == std::string::npos)
            break;   // only lines ended by a line feed wrap
        // A line of exactly 110 still fits. Lengths are counted in bytes of the string.
        if (end - start <= REMARK_WRAP) {
            start = end + 1;
            continue;
        }
        // Searches backwards from the 110th character of the line. A line of 150 with blanks at
        // 60, 105 and 120 breaks at 105; the remaining 44 characters fit, so with its own line
        // feed it counts as 2.
        const size_t blank = copy.rfind(' ', start + REMARK_WRAP - 1);
        // The backward search can run past the start into earlier lines, so a blank found there is
        // rejected. A line whose first blank is at 115 stays whole as well.
        if (blank == std::string::npos || blank < start) {
            start = end + 1;   // no blank to break at: the line stays whole
            continue;
        }
        copy[blank] = '\n';
        // Goes on behind the new break, so the rest of a long line is measured again and may break
        // further. The start moves forward on every pass, which ends the loop.
        start = blank + 1;
    }
    return static_cast<int>(std::count(copy.begin(), copy.end(), '\n'));
}

namespace {

// The switches and the scale as the sheet opened with them; the remark is
// stored when its editor confirms, so the wall's input holds it.
Print_Control_Copies opened_with;

// Compares values, not clicks: a switch turned off and on again is no edit. The scale needs its
// own comparison because it is not in the switch table.
int Print_Control_Has_Edits()
{
    const Print_Control_Copies &w = Print_Control_Work;
    for (const Switch_Field &f : SWITCHES)
        if (w.*f.copy != opened_with.*f.copy)
            return 1;
    return w.view_scale != opened_with.view_scale ? 1 : 0;
}

}  // namespace

int Edit_Print_Control(Print_Control_Block *block)
{
    const int view = Open_View_Sheet(540, "AUSDRUCKSTEUERUNG", "ktr101_druck", &centre, nullptr);

    Load_Print_Control(block);
    // Must come after the load; otherwise the values of an earlier run would be the reference for
    // the guard.
    opened_with = Print_Control_Work;
    const int guard = Edit_Guard_Open(Print_Control_Has_Edits, SHEET_CODE_OK);
    // Drops a click left over from an earlier run, which would otherwise open the remark editor at
    // once.
    remark_request = 0;
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    int result = 0;
    for (;;) {
        // Handled before drawing, so that the line count beside the button already shows the
        // edited remark.
        if (remark_request) {
            remark_request = 0;
            Edit_Remark(block);
        }
        Draw_Sheet(view, block);
        const int code = Edit_Prop_Sheet();
        if (code == SHEET_CODE_OK) {
            Store_Print_Control(block);
            result = 1;
            break;
        }
        // If the guard keeps the user editing, the loop redraws from the working copies and the
        // changes remain on the sheet.
        if (code == SHEET_CODE_BREAK && !Edit_Guard_Keep_Editing(guard))
            break;
        if (code == SHEET_CODE_VIEW)
            View_Handle_Events(view);
    }
    Edit_Guard_Close(guard);
    View_Close_Sheet(view, &centre.x, &centre.y);
    return result;
}

void Print_Control_Reset_For_Tests()
{
    Print_Control_Work = Print_Control_Copies{};
    centre = Sheet_Centre{};
    remark_request = 0;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("wall", Print_Control_Reset_For_Tests);
