// The new-check sheet and the making of a new design check with its first
// rules (checks/manager/check_sheets.h).
#include "checks/manager/check_sheets.h"

#include <cmath>
#include <cstring>
#include <string>

#include "checks/automatic_rules.h"
#include "checks/check_catalogue.h"
#include "checks/manager/check_tree.h"
#include "checks/factor_tables.h"
#include "checks/generation_bound.h"
#include "checks/generation_rules.h"
#include "checks/generator.h"
#include "checks/host_interface.h"
#include "common/text_file.h"
#include "platform/gui_library.h"

// Making a design check, either straight from a type, number and name or after asking the user for
// them. A type chooser supplied by the manager is used when the type tree is ready; otherwise a
// property sheet collects the three values. Both ways end in Make_New_Check, which fills the
// record from its type, sorts the checks, makes the new one current and gives it its first rule.
// The hooks and the sheet's centre are kept between calls until Reset_New_Check_Sheet restores
// them.
Check_Sheet_Hooks Manager_Sheet_Hooks = {};

namespace {

// Codes that Edit_Prop_Sheet returns for the sheet's controls. Only CODE_OK and CODE_CANCEL end
// the editing loop; the other two update the sheet and go on.
const int CODE_TYPE_LIST = 1, CODE_TAKE_TYPE_NAME = 2, CODE_OK = 11, CODE_CANCEL = 12;
// Blanks of the proposed name.
const int PROPOSED_NAME_BLANKS = 30;
// Characters of the name field shown: it ends left of the button that
// takes the type's name; its editor scrolls over the whole name.
const int NAME_FIELD_SHOWN = 26;

struct Centre {
    bool placed = false;
    int x = 0, y = 0;
};
// Follows the sheet when the user moves it, so that the next opening appears in the same place.
// Until placed is set, the coordinates mean nothing.
Centre sheet_centre;

// The picture of the button that takes the type's name: an arrow to the
// left into the name field.
const unsigned char take_name_bits[] = {
    0x00, 0x00, 0x01, 0x00, 0x03, 0x00, 0x07, 0x00, 0x0F, 0xFE, 0x1F, 0xFE, 0x3F, 0xFE, 0x7F, 0xFE,
    0x3F, 0xFE, 0x1F, 0xFE, 0x0F, 0xFE, 0x07, 0x00, 0x03, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
};
const PS_Picture take_name_picture = {16, 16, 2, take_name_bits};

bool Passes_Filter(const Check_Type_Record *type) { return Check_Type_Accepted(type->type_id) != 0; }

// True for NULL and for an empty text too. Only the blank itself counts: a text holding a tab is
// taken as a name.
bool Only_Blanks(const char *text)
{
    if (!text)
        return true;
    for (; *text; text++)
        if (*text != ' ')
            return false;
    return true;
}

// The type's description when the manager draws none: its name and its
// description text in the rectangle.
void Describe_Type(const Check_Type_Record *type, int x1, int y1, int x2, int y2)
{
    // A hook replaces the whole drawing, background included, and also receives a NULL type.
    if (Manager_Sheet_Hooks.describe_type) {
        Manager_Sheet_Hooks.describe_type(type, x1, y1, x2, y2);
        return;
    }
    Px_Screen_Fill(x1, y1, x2, y2, GetQVSColor(-1));
    if (!type)
        return;
    pxFgc(BLACK_CI);
    Pop_RFont(RFONT_NORMAL);
    const std::string name = Trim_Blanks(type->name);
    // Drawn twice, one pixel apart, so that the name looks bold above the plain description.
    pxText(x1 + 4, y1 + 16, name.c_str(), static_cast<int>(name.size()));
    pxText(x1 + 5, y1 + 16, name.c_str(), static_cast<int>(name.size()));
    pxText(x1 + 4, y1 + 34, type->description, static_cast<int>(std::strlen(type->description)));
    Push_RFont();
}

// The standard extremal rule of a new check.
void Append_Standard_Rule(Design_Check_Record *check)
{
    // Without a record the check stays as it is, with rule_count 0; the user only gets the
    // message.
    Extremal_Rule_Record *rule = Append_Extremal_Rule(check);
    if (!rule) {
        Init_Message();
        Fill_Message("Speicherallokierungsfehler");
        Fill_Message("Extremierung kann nicht erzeugt werden!");
        Draw_Message();
        return;
    }
    Set_Record_Name(rule->name, RULE_NAME_WIDTH, "Standardkombination");
    rule->number = 1;
    rule->definition = DEFINITION_STANDARD;
    rule->auto_kind = 0;
    int count = 0, superposition = 0, per_load_case = 0, kind = 0, combination = 0;
    // The array belongs to the rule from here on. Without rows the count is forced to 0, so that
    // no reader runs over a NULL array.
    rule->rows = Get_Check_Factor_Rows(check, &count, &superposition, &per_load_case, &kind, &combination);
    rule->row_count = rule->rows ? count : 0;
    // Each value is stored twice, as the current one and as the standard one; a new rule starts
    // with both equal.
    rule->rule = rule->rule_std = superposition;
    rule->by_load_case = rule->by_load_case_std = per_load_case;
    rule->kind = rule->kind_std = kind;
    rule->combination = rule->combination_std = combination;
    rule->variant = rule->variant_std = 0;
    rule->tree_item = 0;
    check->rule_count = 1;
}

// The standard generation rule of a new check, run once and stored.
void Add_Standard_Generation_Rule(Design_Check_Record *check)
{
    Generation_Rule_Record *rule = Make_Standard_Generation_Rule(check);
    if (!rule)
        return;
    // Counted only once the rule exists, so a failed creation leaves the count right.
    check->generation_rule_count++;
    Generation_Input input;
    Generation_Input_From_Rule(rule, &input);
    Run_Bounded_Generation(rule, input);
    // The result is stored in the rule before the generated collectives of this type are reset.
    Store_Generation_Rule(check, rule, input);
    Reset_Generated_Collectives(input.type);
    rule->tree_item = 0;
}

}  // namespace

// One above the highest number in use, without filling gaps: checks 1, 2 and 7 give 8, an empty
// list gives 1.
int Proposed_Check_Number()
{
    int highest = 0;
    for (const Design_Check_Record *c = Check_List.head; c; c = c->next)
        if (c->number > highest)
            highest = c->number;
    return highest + 1;
}

// Returns the new check, already current, or NULL for a NULL type or a failed allocation. A bad
// number does not stop it: the user is told and the check gets 1. Whether the number is already in
// use is not tested.
Design_Check_Record *Make_New_Check(const Check_Type_Record *type, double number, const char *name)
{
    if (!type)
        return nullptr;
    Design_Check_Record *check = New_Design_Check();
    if (!check)
        return nullptr;
    // A name left blank, as the sheet proposes it, falls back to the type's name.
    Set_Record_Name(check->name, CHECK_NAME_WIDTH, Only_Blanks(name) ? type->name : name);
    // Numbers far beyond an int are as wrong as those below 1.
    int n = number >= 1.0 && number < 2147483647.0 ? static_cast<int>(std::trunc(number)) : 0;
    // Fractions are cut first: 3.9 becomes 3, but 0.5 becomes 0 and ends here, as does a number
    // that failed the range test above.
    if (n < 1) {
        Init_Message();
        Fill_Message("Nachweisnummer muß");
        Fill_Message("größer als 0 sein!");
        Draw_Message();
        n = 1;
    }
    check->number = n;
    check->type = type;
    for (int i = 0; i < CHECK_OPTION_SLOTS; i++)
        check->option_value[i] = type->options[i].default_value;
    // Each object kind starts in the type's default mode with no list of chosen objects.
    for (int s = 0; s < OBJECT_KIND_SLOTS; s++) {
        check->object_mode[s] = type->object_kinds[s].default_mode;
        check->object_list[s] = nullptr;
    }
    check->flags = CHECK_ACTIVE;
    check->rule_count = check->collective_count = check->generation_rule_count = 0;
    check->tree_flags = CHECK_ITEM_OPEN;
    check->tree_item = 0;

    // The earlier buffer mode is kept and put back at the end, after the tree has been detached,
    // the list sorted and the new check shown.
    const int buffer_mode = pxBuff(0);
    if (Manager_Sheet_Hooks.detach_tree)
        Manager_Sheet_Hooks.detach_tree();
    Sort_Checks_By_Number();
    Current_Check = check;
    // A type that takes rules in the current calculation mode gets extremal rules, automatic or
    // standard. Only a type that does not can get the generation rule, and only when that setting
    // is on.
    if (Calc_Mode_In(type->rule_modes)) {
        if (Automatic_Rules_Apply(check))
            Setup_Automatic_Rules(check);
        else
            Append_Standard_Rule(check);
    } else if (Get_New_Check_Generation_Rule()) {
        Add_Standard_Generation_Rule(check);
    }
    if (Manager_Sheet_Hooks.show_new_check)
        Manager_Sheet_Hooks.show_new_check(check);
    pxBuff(buffer_mode);
    return check;
}

void Add_New_Check()
{
    if (!Check_Type_List.head)
        return;
    double number = Proposed_Check_Number();
    char name[CHECK_NAME_WIDTH + 1];
    std::memset(name, ' ', PROPOSED_NAME_BLANKS);
    name[PROPOSED_NAME_BLANKS] = '\0';

    // With a chooser the sheet below never opens. Choosing nothing creates nothing; otherwise the
    // check gets the proposed number and, as the name is blank, the type's name.
    if (Type_Tree_Valid && Type_Tree_Root && Manager_Sheet_Hooks.choose_type) {
        const Check_Type_Record *type = Manager_Sheet_Hooks.choose_type();
        if (type)
            Make_New_Check(type, number, name);
        return;
    }

    if (!sheet_centre.placed) {
        sheet_centre.x = NPIXEL_X / 2;
        sheet_centre.y = NPIXEL_Y / 2;
        sheet_centre.placed = true;
    }
    int x0 = sheet_centre.x - 172, y0 = sheet_centre.y - 185;
    int x2 = sheet_centre.x + 172, y2 = sheet_centre.y + 184;
    Check_Prop_Sheet_Frames(&x0, &y0, &x2, &y2);
    Define_Prop_Sheet(x0, y0, x2, y2, 1, 1, "einen neuen Nachweis hinzufügen", 20, 1);
    Draw_Funny_Text_to_PS(x0 + 17, y0 + 58, "Zuordnung zum Nachweistyp", RFONT_NORMAL, 0);
    Draw_Funny_Text_to_PS(x0 + 18, y0 + 58, "Zuordnung zum Nachweistyp", RFONT_NORMAL, 0);
    int selection = 0;
    // One line shown with step buttons: the layer's lists have no drop-down.
    const int list = Add_Stringlist_to_PS(x0 + 18, y0 + 65, 1, 35, CODE_TYPE_LIST, &selection);
    Add_SingleStep_to_Stringlist(list);
    // Only accepted types become lines, so selection counts accepted types and not the records of
    // Check_Type_List. That is why it is turned back into a type with Filtered_Check_Type.
    for (const Check_Type_Record *t = Check_Type_List.head; t; t = t->next)
        if (Passes_Filter(t))
            Fill_Stringlist_of_PS(list, Nearest_Color_Index(t->list_colour[0], t->list_colour[1], t->list_colour[2]),
                                  Trim_Blanks(t->name));
    Draw_Funny_Text_to_PS(x0 + 17, y0 + 109, "Nummer und Bezeichung des neuen Nachweises", RFONT_NORMAL, 0);
    Add_Float_to_PS(x0 + 18, y0 + 116 + 14, 4, "%4.0f", 0, 0, &number);
    const int name_field = Add_Text_to_PS(x0 + 74, y0 + 116 + 14, NAME_FIELD_SHOWN, name, sizeof name, 0);
    Set_Text_Button_to_ScrollMode(name_field, PROPOSED_NAME_BLANKS);
    const int take = Add_Single_Button_to_PS(x0 + 299, y0 + 99 + 14, 1, CODE_TAKE_TYPE_NAME, 0, &take_name_picture);
    Set_Comment_to_Button_PS(take, "Bezeichnung des\nNachweistyps als\nNachweisbezeichnung\nübernehmen");
    Add_Single_Button_to_PS(x0 + 10, y2 - 32, 1, CODE_CANCEL, 0, &PS_BREAK_PICTURE);
    Add_Help_to_PS(x0 + 164, y2 - 32, "XNCHW_NEWNCHW");
    Add_Single_Button_to_PS(x2 - 30, y2 - 32, 1, CODE_OK, 0, &PS_OK_PICTURE);
    Set_Windows_Break_Button(CODE_CANCEL);
    Activate_Prop_Sheet();
    Describe_Type(Filtered_Check_Type(selection), x0 + 18, y0 + 147, x0 + 330, y0 + 326);
    Move_Mouse_Cursor_to_Button_of_PS(list);

    int code = 0;
    while ((code = Edit_Prop_Sheet()) != CODE_OK && code != CODE_CANCEL) {
        if (code == CODE_TYPE_LIST) {
            Describe_Type(Filtered_Check_Type(selection), x0 + 18, y0 + 147, x0 + 330, y0 + 326);
        } else if (code == CODE_TAKE_TYPE_NAME) {
            // The field keeps its length: the type's name cut to it.
            Set_Record_Name(name, PROPOSED_NAME_BLANKS, Trim_Blanks(Filtered_Check_Type(selection)->name));
            // Activating the sheet again shows the changed name. The description is no control of
            // the sheet, so it has to be drawn anew afterwards.
            Activate_Prop_Sheet();
            Describe_Type(Filtered_Check_Type(selection), x0 + 18, y0 + 147, x0 + 330, y0 + 326);
        }
    }
    int dx = 0, dy = 0;
    // Asked while the sheet is still defined. The new place is kept after a cancel as well.
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    sheet_centre.x += dx;
    sheet_centre.y += dy;
    Undefine_Prop_Sheet();
    if (code == CODE_OK)
        Make_New_Check(Filtered_Check_Type(selection), number, name);
}

// Without hooks the next Add_New_Check uses the property sheet, centred on the screen again.
void Reset_New_Check_Sheet()
{
    Manager_Sheet_Hooks = Check_Sheet_Hooks{};
    sheet_centre = Centre();
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("checks", Reset_New_Check_Sheet);
