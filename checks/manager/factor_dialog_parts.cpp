// The shared parts of the extremal-rule and collective-table dialogs
// (checks/manager/factor_dialog_parts.h).
#include "checks/manager/factor_dialog_parts.h"

#include "checks/check_list.h"
#include "checks/manager/selection_list.h"
#include "common/text_screen.h"
#include "dialog/view.h"
#include "platform/gui_library.h"

// The index is the bit number of the rule value: position 2, "DIN 18800", stands for rule 4.
// Reordering the texts would change which rule a choice stores.
const char *const Factor_Rule_Texts[FACTOR_RULE_COUNT] = {"DIN 1055-100", "Eurocode", "DIN 18800",
                                                          "alte Norm",    "DIN 1072", "Brückenbau"};
const char *const Factor_Kind_Texts[2] = {"Tragfähigkeit", "Gebrauchstauglichkeit"};
const char *const Factor_Combination_Texts[3] = {"selten", "häufig", "quasiständig"};
// Unlike the rule, kind and combination, the variant is stored as the plain index into these
// texts, without conversion to a bit.
const char *const Factor_Gamma_Texts[3] = {"└(G) = 1.00 / 1.35", "└(G) = 0.90 / 1.10", "└(G) = 0.95 / 1.05"};

// Set by the dialog once its lists exist and cleared by Close_Factor_Sheet, since the handles mean
// nothing after the sheet is gone.
Factor_Dialog_Lists Factor_Dialog_Handles = {};

namespace {
enum { LABEL_FONT = RFONT_NORMAL | RFONT_BOLD, TEXT_FONT = RFONT_NORMAL };
}

namespace {

// The picture nchwexud.bmp (185 x 101) from the area's top-left corner, on
// the sheet's face.
void Paint_Picture(int, int, int, int x1, int y1, int x2, int y2, void *)
{
    // The rectangle is filled first because the picture is drawn transparently and would otherwise
    // let old screen content show through.
    pxFgc(GetQVSColor(-1));
    pxRect(x1, y1, x2, y2);
    pxDrawTransparentDIB(Private_Picture_Path("nchwexud.bmp").c_str(), x1, y1, x1 + 184, y1 + 100, 201, -1, 192, 192,
                         192);
}

}  // namespace

// Finds the single bit that equals the value: 8 gives 3. Rule 1, zero and values with several bits
// all end at position 0, which is why the loop can start at 1.
int Rule_Position(int rule)
{
    for (int n = 1; n < FACTOR_RULE_COUNT; n++)
        if (rule == 1 << n)
            return n;
    return 0;
}

// The inverse of Rule_Position for positions in range; anything else yields rule 1, the value of
// position 0.
int Rule_Of_Position(int position) { return position >= 0 && position < FACTOR_RULE_COUNT ? 1 << position : 1; }

bool Type_Allows_Rule(const Check_Type_Record &type, int position)
{
    // The type's rule field is a mask of permitted rules: 5 permits positions 0 and 2. The range
    // test comes first because shifting by a negative count is undefined.
    return position >= 0 && position < FACTOR_RULE_COUNT && (type.rule & (1 << position)) != 0;
}

bool Type_Allows_Kind(const Check_Type_Record &type, int position)
{
    return position >= 0 && position < 2 && (type.check_kind & (1 << position)) != 0;
}

bool Type_Allows_Combination(const Check_Type_Record &type, int position)
{
    return position >= 0 && position < 3 && (type.combination & (1 << position)) != 0;
}

// The centre is both input and output. The frame check receives the corners by address and may
// shift them, so the centre is recomputed from the corner that results. The same halves are
// subtracted and added back, so an unshifted sheet returns exactly the centre it was given.
void Define_Factor_Sheet(int *centre_x, int *centre_y, const char *title, int *x0, int *y0)
{
    int x1 = *centre_x - FACTOR_SHEET_WIDTH / 2, y1 = *centre_y - FACTOR_SHEET_HEIGHT / 2;
    int x2 = x1 + FACTOR_SHEET_WIDTH - 1, y2 = y1 + FACTOR_SHEET_HEIGHT - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    *centre_x = x1 + FACTOR_SHEET_WIDTH / 2;
    *centre_y = y1 + FACTOR_SHEET_HEIGHT / 2;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, title, 80, 1);
    *x0 = x1, *y0 = y1;
}

void Factor_Sheet_Centre::Ensure()
{
    // The screen size is read at the first opening and not when the static centre object is
    // constructed; later calls keep the stored place.
    if (!set)
        x = NPIXEL_X / 2, y = NPIXEL_Y / 2, set = true;
}

void Open_Factor_Sheet(Factor_Sheet_Centre *centre, const char *title, Factor_Sheet_Place *place, int *x0, int *y0)
{
    centre->Ensure();
    Define_Factor_Sheet(&centre->x, &centre->y, title, x0, y0);
    place->base_x = *x0, place->base_y = *y0;
    // The displacement starts at zero for each opening, and its address then goes to the sheet,
    // which reports dragging through it. The place must therefore live until the sheet is closed.
    place->dx = place->dy = 0;
    Prop_Sheet_Displacement(&place->dx, &place->dy);
    Selection_List_Settings.dialog_x = *x0, Selection_List_Settings.dialog_y = *y0;
}

// Adds the displacement to the fixed base instead of to the last position, so repeated calls don't
// accumulate: base 100 with dx 30 gives 130 however often it runs. The selection list's settings
// get the same origin.
void Follow_Factor_Sheet(const Factor_Sheet_Place &place, int *x0, int *y0)
{
    *x0 = place.base_x + place.dx, *y0 = place.base_y + place.dy;
    Selection_List_Settings.dialog_x = *x0, Selection_List_Settings.dialog_y = *y0;
}

void Close_Factor_Sheet(Factor_Sheet_Centre *centre, const Factor_Sheet_Place &place)
{
    // The centre still describes the place at opening, so the displacement is added exactly once,
    // here. Calling this twice for one sheet would count the drag twice.
    centre->x += place.dx, centre->y += place.dy;
    Undefine_Prop_Sheet();
    Factor_Dialog_Handles = {};
}

// Comes after the elements have been added. A move returns its own code, which lets the dialog
// loop run Follow_Factor_Sheet, and the window's close button returns the same code as the cancel
// button, so both take one path.
void Activate_Factor_Sheet()
{
    Set_MoveButton_ReturnCode(FACTOR_CODE_MOVED);
    Set_Windows_Break_Button(FACTOR_CODE_CANCEL);
    Connect_Menue_to_Property_Sheet(&Selection_List_Menu);
    Activate_Prop_Sheet();
}

// The order of the texts defines the positions written to the selection. A null label draws no
// heading, and a null red array leaves the entries black.
int Add_Factor_Choice_List(int x0, int y0, int label_y, const char *label, int lines, int width, int code,
                           int *selection, const char *const *texts, int count, const bool *red)
{
    if (label)
        Draw_Funny_Text_to_PS(x0 + 17, y0 + label_y, label, LABEL_FONT, 0);
    // The layer's string lists do not drop down: a choice list shows its
    // chosen line with two step buttons ("lines" is the length the list
    // would drop down to).
    (void)lines;
    const int list = Add_Stringlist_to_PS(x0 + 17, y0 + label_y + 7, 1, width, code, selection);
    for (int i = 0; i < count; i++)
        Fill_Stringlist_of_PS(list, red && red[i] ? RED_CI : BLACK_CI, texts[i]);
    Add_SingleStep_to_Stringlist(list);
    return list;
}

int Add_Factor_Rule_List(int x0, int y0, const Check_Type_Record &type, int lines, int *rule)
{
    bool red[FACTOR_RULE_COUNT];
    // Rules the type doesn't permit are listed in red but not removed, because removal would shift
    // the positions of the rest. Choosing one is turned down in Accept_Factor_Choice.
    for (int i = 0; i < FACTOR_RULE_COUNT; i++)
        red[i] = !Type_Allows_Rule(type, i);
    return Add_Factor_Choice_List(x0, y0, 59, "Überlagerungsregel:", lines, 16, FACTOR_CODE_RULE, rule,
                                  Factor_Rule_Texts, FACTOR_RULE_COUNT, red);
}

// The combination and gamma lists share one place, under one heading drawn with the combination
// list; the caller must set their activities so that only one is shown. The gamma list has return
// code 0 and its value is simply read when building.
void Add_Factor_Kind_Lists(int x0, int y0, const Check_Type_Record &type, int *kind, int *combination, int *variant,
                           int *kind_list, int *combination_list, int *gamma_list)
{
    bool red[3];
    for (int i = 0; i < 2; i++)
        red[i] = !Type_Allows_Kind(type, i);
    *kind_list =
        Add_Factor_Choice_List(x0, y0, 157, "Nachweistyp:", 4, 16, FACTOR_CODE_KIND, kind, Factor_Kind_Texts, 2, red);
    for (int i = 0; i < 3; i++)
        red[i] = !Type_Allows_Combination(type, i);
    *combination_list = Add_Factor_Choice_List(x0, y0, 206, "Kombinationstyp:", 4, 16, FACTOR_CODE_COMBINATION,
                                               combination, Factor_Combination_Texts, 3, red);
    *gamma_list = Add_Factor_Choice_List(x0, y0, 206, nullptr, 4, 16, 0, variant, Factor_Gamma_Texts, 3, nullptr);
}

// The list has already written the new position when this runs. If the type refuses it, the
// previous one is put back: with previous 0 and a refused step to 2, the position returns to 0 and
// the result is false.
bool Accept_Factor_Choice(const Check_Type_Record &type, bool allowed, int list, int *position, int *previous)
{
    if (allowed) {
        *previous = *position;
        return true;
    }
    Show_Not_Allowed_Note(type.name);
    *position = *previous;
    // Follows the restored position, so that the list shows that choice again and not the refused
    // one.
    Change_Activity_PS(list, 1);
    return false;
}

void Set_Factor_Selection_List(int list_mode, int symbol_mode, int rule_position)
{
    Selection_List_Settings.list_mode = list_mode;
    Selection_List_Settings.symbol_mode = symbol_mode;
    Selection_List_Settings.rule_choice = rule_position;
    Selection_List_Settings.variable_only = 0;
    Selection_List_Settings.rows_per_column = 14;
    Selection_List_Settings.scroll_x = 0;
    Selection_List_Settings.scroll_y = 0;
    // Comes last because the width is worked out from settings made above, such as the list mode.
    Selection_List_Settings.column_width = Selection_List_Column_Width();
}

void Redraw_Factor_Selection(int x0, int y0)
{
    int x1, y1, x2, y2;
    Factor_Selection_Rectangle(x0, y0, &x1, &y1, &x2, &y2);
    Redraw_Selection_List(x1, y1, x2, y2);
}

void Factor_Selection_Mouse(int x0, int y0)
{
    int x1, y1, x2, y2;
    Factor_Selection_Rectangle(x0, y0, &x1, &y1, &x2, &y2);
    Selection_List_Mouse(x1, y1, x2, y2);
}

// Returns the area for later resizing and passes out the title element, whose text changes with
// the basis. The area starts with no content size, so Size_Factor_Selection_Area must follow once
// the column width is known.
int Add_Factor_Selection_Area(int x0, int y0, const char *title, int *title_element)
{
    *title_element = Add_Connected_Text_to_Button_of_PS(0, x0 + 191, y0 + 59, title, 0);
    Draw_Funny_Area_to_PS(4, x0 + 191, y0 + 66, x0 + 574, y0 + 311, 0);
    int x1, y1, x2, y2;
    Factor_Selection_Rectangle(x0, y0, &x1, &y1, &x2, &y2);
    const int area = Add_Scrollable_Area_to_PS(x1, y1, x2, y2, 0, 0, 0, 0, Paint_Selection_List, nullptr, 0);
    Add_HSlider_to_Scrollable_Area(area, 0, 0, 0, 0);
    // Lies over the same rectangle as the list, so that a mouse action there ends Edit_Prop_Sheet
    // with the selection code and the dialog loop can call Factor_Selection_Mouse.
    Add_Escape_Area_to_PS(x1, y1, x2, y2, 0, FACTOR_CODE_SELECTION);
    return area;
}

void Size_Factor_Selection_Area(int area, int columns)
{
    int sx = 0, sy = 0;
    Inquire_Scrollable_Area_PS(area, &sx, &sy);
    // Three columns of width 120 give 3 * 120 + 195 = 555. The horizontal scroll position is
    // carried over, while the vertical one returns to 0 because the height is fixed.
    Resize_Origin_of_Scrollable_Area_PS(area, columns * Selection_List_Settings.column_width + 195, 241, sx, 0);
}

void Add_Factor_Footer(int x0, int y0, const char *first, const char *build_tooltip)
{
    // The picture lies behind the texts and buttons; it is cut at the
    // sheet's foot and before the selection area's frame (x0 + 191), which
    // its rectangle would reach.  It is painted by an area of the sheet, so
    // that the sheet draws it again wherever the user moves it, before the
    // elements added after it.
    Add_Scrollable_Area_to_PS(x0 + 16, y0 + 250, x0 + 189, y0 + FACTOR_SHEET_HEIGHT - 2, 0, 0, 0, 0, Paint_Picture,
                              nullptr, 0);
    Draw_Funny_Text_to_PS(x0 + 19, y0 + 260, first, TEXT_FONT, 0);
    Draw_Funny_Text_to_PS(x0 + 19, y0 + 275, "auf Standard setzen", TEXT_FONT, 0);
    // "Standard" drawn a second time one pixel to the right stands out; its
    // place follows the layer's font, so that it lands on the word.
    const int standard_x = x0 + 19 + Text_Width_In_Font("auf ", TEXT_FONT) + 2;
    Draw_Funny_Text_to_PS(standard_x, y0 + 275, "Standard", TEXT_FONT, 0);
    Draw_Funny_Line_to_PS(0, x0 + 17, y0 + 290, x0 + 178, y0 + 290);
    // The buttons do nothing themselves: their codes end Edit_Prop_Sheet, and the loop of the
    // dialog that owns the sheet acts on them.
    const int standard = Add_Single_Button_to_PS(x0 + 144, y0 + 250, 1, FACTOR_CODE_STANDARD, 0, "Std");
    Set_Button_Style(standard, 1, nullptr);
    const int cancel = Add_Single_Button_to_PS(x0 + 16, y0 + 301, 1, FACTOR_CODE_CANCEL, 0, &PS_BREAK_PICTURE);
    Set_Button_Style(cancel, 1, "abbrechen");
    const int help = Add_Single_Button_to_PS(x0 + 64, y0 + 301, 1, FACTOR_CODE_HELP, 0, &PS_HELP_PICTURE);
    Set_Button_Style(help, 1, "Hilfe");
    const int build = Add_Single_Button_to_PS(x0 + 112, y0 + 301, 1, FACTOR_CODE_BUILD, 0, &PS_OK_PICTURE);
    Set_Button_Style(build, 1, build_tooltip);
}
