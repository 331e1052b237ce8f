// The object panels, the add sheets and the deletion of the design-check
// manager (checks/manager/object_panels.h).
#include "checks/manager/object_panels.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "checks/check_settings.h"
#include "checks/manager/check_tree.h"
#include "checks/manager/check_type_sheets.h"
#include "checks/factor_tables.h"
#include "checks/generation_rules.h"
#include "checks/host_interface.h"
#include "checks/manager/manager_panels.h"
#include "checks/manager/manager_settings.h"
#include "dialog/view.h"
#include "platform/gui_library.h"

// Shows the selected check, extremal rule or generation rule in the manager's panel area, and adds
// or deletes such objects. Each Show method puts the other panels away, draws its texts, switches
// its controls and then records the object as shown and current, which deletion later relies on.
// Adding and deleting clear the tree items, change the lists, rebuild the tree and then show the
// object through its new tree item. The panels share the number, name and definition fields of
// Manager_Panels, so one object is shown at a time.
Collective_Table_Editor Edit_New_Collective_Table = nullptr;

namespace {

// Panel coordinates are relative to the manager's origin: with origin_x 100, X(275) is 375 on the
// screen. The Panel_ calls get relative values, the view and control calls need these converted
// ones.
int X(int x) { return Manager_Panels.origin_x + x; }
int Y(int y) { return Manager_Panels.origin_y + y; }

// Elements numbered 0 or below are skipped, so callers need not test whether a control was made.
// In this file 1 stands for a usable control, -1 for one whose condition is not met and 0 for one
// that does not belong to the shown object.
void Switch(int element, int activity)
{
    if (element > 0)
        Change_Activity_PS(element, activity);
}

enum { BUSY_CURSOR = 6, NORMAL_CURSOR = 0 };

void Message(std::initializer_list<const char *> lines)
{
    Init_Message();
    for (const char *line : lines)
        Fill_Message(line);
    Draw_Message();
}

bool Ask(const char *question)
{
    Init_Message();
    Fill_Message(question);
    return Answer_is_Yes(1) != 0;
}

// The texts of a rule's superposition rule in the rule panel.
const char *Rule_Name(int rule)
{
    switch (rule) {
    case RULE_DIN1055: return "DIN 1055-100";
    case RULE_EUROCODE: return "Eurocode";
    case RULE_DIN18800: return "DIN 18800";
    case RULE_CHARACTERISTIC: return "\"charakteristisch\"";
    case RULE_DIN1072: return "DIN 1072";
    case RULE_BRIDGES: return "Brückenbau";
    default: return "";
    }
}

const char *Automatic_Text(int kind)
{
    switch (kind) {
    case AUTO_PERSISTENT: return "automatisch, ständig und vorübergehend";
    case AUTO_ACCIDENTAL: return "automatisch, außergewöhnlich";
    case AUTO_NORTH_GERMAN_PLAIN: return "automatisch, Norddeutsche Tiefebene";
    case AUTO_EARTHQUAKE: return "automatisch, Erdbeben";
    default: return nullptr;
    }
}

// keep is the panel to leave alone: 0 check, 1 rule, 2 collective, 3 generation rule. A panel is
// hidden when it is shown or when its object is merely current, so that no stale current object
// survives; Delete_Current_Object picks its target from those pointers.
void Hide_Others(int keep)
{
    const Check_Manager_Panels &p = Manager_Panels;
    if (keep != 0 && (p.shown_check || Current_Check))
        Hide_Check_Panel();
    if (keep != 1 && (p.shown_rule || Current_Extremal_Rule))
        Hide_Rule_Panel();
    if (keep != 2 && (p.shown_collective || Current_Collective))
        Hide_Collective_Panel();
    if (keep != 3 && (p.shown_generation_rule || Current_Generation_Rule))
        Hide_Generation_Panel();
}

// Fills the rule table from the rule's rows.
void Fill_Rule_Table(const Extremal_Rule_Record *rule)
{
    const Check_Manager_Panels &p = Manager_Panels;
    // A rule without rows gives an empty table, whatever its row_count says.
    const int n = rule->rows ? rule->row_count : 0;
    std::vector<double> column[5];
    for (int i = 0; i < n; ++i) {
        const Factor_Row &r = rule->rows[i];
        // The order must match p.rule_columns: number, the two psi values, then the two gamma
        // values. Show_Rule_Panel relies on psi being columns 1 and 2.
        const double values[5] = {static_cast<double>(r.number), r.psi_dom, r.psi_sub, r.gamma_sup, r.gamma_inf};
        for (int k = 0; k < 5; ++k)
            column[k].push_back(values[k]);
    }
    // The old contents go first, so a shorter rule leaves no rows of the previous one behind.
    Destroy_Tabel_Contents(p.rule_table);
    for (int k = 0; k < 5; ++k)
        Fill_Doub_Column_of_Tabel(p.rule_table, p.rule_columns[k], column[k].data(), n);
}

// ---- the add sheets ----------------------------------------------------------------

int add_centre[2][2] = {{-1, -1}, {-1, -1}};
// Corners of the add sheet while it is open, all 0 otherwise; Add_Sheet_Rectangle hands them out.
int add_rect[4] = {0, 0, 0, 0};

// What differs between adding a rule and adding a collective: the test whether a check takes the
// object, the message when no check does, and the sheet's texts. name_format receives a double.
// refused_last is read for rules only, so it may be NULL for collectives.
struct Add_Kind {
    int (*takes)(const Design_Check_Record *);
    const char *none[3];
    const char *title;
    const char *name_format;
    const char *help;
    const char *refused_last;
};
const Add_Kind ADD_RULE = {Check_Takes_Rules,
                           {"Es existiert zur Zeit kein Nachweis,", "dem im aktuellen Rechenmodus eine",
                            "Extremierung zugeordnet werden kann."},
                           "eine neue Extremierung hinzufügen",
                           "Extremierung %.0f",
                           "XNCHW_NEWEXTR",
                           "keine Extremalbildungsvorschrift"};
const Add_Kind ADD_COLLECTIVE = {Check_Takes_Collectives,
                                 {"Es existiert zur Zeit kein Nachweis,", "dem im aktuellen Rechenmodus ein",
                                  "Lastkollektiv zugeordnet werden kann."},
                                 "ein neues Lastkollektiv hinzufügen",
                                 "Lastkollektiv %.0f",
                                 "XNCHW_NEWLKOM",
                                 nullptr};

// Starts at 0, so the first object of a check is proposed as number 1.
int Highest(const Design_Check_Record *check, bool rules)
{
    int highest = 0;
    if (rules) {
        for (const Extremal_Rule_Record *r = check->rules.head; r; r = r->next)
            highest = std::max(highest, r->number);
    } else {
        for (const Load_Collective_Record *c = check->collectives.head; c; c = c->next)
            highest = std::max(highest, c->number);
    }
    return highest;
}

// Appends a filled rule to the check and counts it; NULL when no record could be made. The caller
// sorts the rules and rebuilds the tree, as tree_item is still NULL here.
Extremal_Rule_Record *Make_Rule(Design_Check_Record *check, int number, const char *name)
{
    Extremal_Rule_Record *rule = Append_Extremal_Rule(check);
    if (!rule)
        return nullptr;
    rule->number = number;
    Set_Record_Name(rule->name, RULE_NAME_WIDTH, name);
    // With automatic rules switched on they stand for the standard rows, so a rule added by hand
    // begins as user-defined.
    rule->definition = Global_Check_Settings.auto_rule_situations ? DEFINITION_USER : DEFINITION_STANDARD;
    // Without rows the pairs keep the type's standard values.
    int count = 0, r = check->type->std_rule, by = 0, kind = check->type->std_kind,
        combination = check->type->std_combination;
    // The values go in as the type's standards and come back as those belonging to the rows. The
    // array belongs to the rule, which frees it when its rows are replaced.
    rule->rows = Get_Check_Factor_Rows(check, &count, &r, &by, &kind, &combination);
    rule->row_count = rule->rows ? count : 0;
    rule->rule = rule->rule_std = r;
    rule->by_load_case = rule->by_load_case_std = by;
    rule->kind = rule->kind_std = kind;
    rule->combination = rule->combination_std = combination;
    // The choice counts from 1 and the variant from 0: choice 2 gives variant 1.
    rule->variant = rule->variant_std = Global_Check_Settings.gamma_g_choice - 1;
    rule->tree_item = nullptr;
    check->rule_count++;
    return rule;
}

Load_Collective_Record *Make_Collective(Design_Check_Record *check, int number, const char *name)
{
    Load_Collective_Record *collective = New_Load_Collective(check);
    if (!collective)
        return nullptr;
    // Owner, number and name are set before the table editor runs, so it gets a collective that is
    // already complete apart from its table.
    collective->owner = check;
    collective->number = number;
    Set_Record_Name(collective->name, RULE_NAME_WIDTH, name);
    check->collective_count++;
    // Optional: without an editor the collective keeps the table it was created with.
    if (Edit_New_Collective_Table)
        Edit_New_Collective_Table(check->type, collective);
    return collective;
}

// Runs the sheet for both kinds: choose a check that takes the object, let the user edit number,
// name and check, then make the object, sort, rebuild the tree and show it. Nothing is created on
// cancel or when the chosen check refuses the object.
void Add_Object_Sheet(const Add_Kind &kind, bool rules)
{
    Design_Check_Record *preselected = nullptr;
    // The check the user is working on comes first, directly or as owner of the current rule or
    // collective. If none of these takes the object, the first suitable check of the list is used.
    for (Design_Check_Record *c : {Current_Check, Current_Extremal_Rule ? Current_Extremal_Rule->owner : nullptr,
                                   Current_Collective ? Current_Collective->owner : nullptr})
        if (c && kind.takes(c)) {
            preselected = c;
            break;
        }
    if (!preselected)
        for (Design_Check_Record *c = Check_List.head; c && !preselected; c = c->next)
            if (kind.takes(c))
                preselected = c;
    // No check can take the object in this calculation mode, so the sheet would have no valid
    // choice and is not opened.
    if (!preselected) {
        Message({kind.none[0], kind.none[1], kind.none[2]});
        return;
    }
    std::vector<Design_Check_Record *> checks;
    int chosen = 0;
    // Every check is listed, the refused ones too, so that a line of the list and an index into
    // checks are the same number.
    for (Design_Check_Record *c = Check_List.head; c; c = c->next) {
        if (c == preselected)
            chosen = static_cast<int>(checks.size());
        checks.push_back(c);
    }
    // Editing the list overwrites chosen; this copy is what a refused choice returns to.
    const int preselected_index = chosen;
    // Taken from the preselected check: if its rules are numbered 1 and 4, the sheet proposes 5
    // and the name "Extremierung 5". The proposal stays when another check is chosen.
    const int proposed = Highest(preselected, rules) + 1;
    double number = proposed;
    char name[RULE_NAME_WIDTH + 1];
    char text[64];
    std::snprintf(text, sizeof text, kind.name_format, number);
    Set_Record_Name(name, RULE_NAME_WIDTH, text);

    int *centre = add_centre[rules ? 0 : 1];
    // A negative centre means not placed yet. Rules and collectives have a centre each, so the two
    // sheets remember their places separately.
    if (centre[0] < 0) {
        centre[0] = NPIXEL_X / 2;
        centre[1] = NPIXEL_Y / 2;
    }
    int x1 = centre[0] - 138, y1 = centre[1] - 93, x2 = x1 + 275, y2 = y1 + 186;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, kind.title, 20, 1);
    Draw_Funny_Text_to_PS(x1 + 17, y1 + 58, "Nummer", RFONT_NORMAL, 0);
    Draw_Funny_Text_to_PS(x1 + 82, y1 + 58, "Bezeichnung", RFONT_NORMAL, 0);
    Draw_Funny_Text_to_PS(x1 + 17, y1 + 109, "für den Nachweis", RFONT_NORMAL, 0);
    Add_Float_to_PS(x1 + 17, y1 + 80, 5, "%5.0f", 0, 4, &number);
    Add_Text_to_PS(x1 + 82, y1 + 80, 20, name, RULE_NAME_WIDTH + 1, 5);
    // Two lines shown: a refused check stands in red beside the chosen one.
    const int list = Add_Stringlist_to_PS(x1 + 17, y1 + 116, 2, 28, 3, &chosen);
    Add_SingleStep_to_Stringlist(list);
    for (Design_Check_Record *c : checks) {
        const std::string line = std::to_string(c->number) + ": " + Field_Name(c->name, CHECK_NAME_WIDTH);
        Fill_Stringlist_of_PS(list, kind.takes(c) ? BLACK_CI : RED_CI, line.c_str());
    }
    Add_Single_Button_to_PS(x1 + 16, y1 + 159, 1, 2, 0, &PS_BREAK_PICTURE);
    Add_Help_to_PS(x1 + 125, y1 + 159, kind.help);
    Add_Single_Button_to_PS(x2 - 46, y1 + 159, 1, 1, 0, &PS_OK_PICTURE);
    Set_Windows_Break_Button(2);
    Activate_Prop_Sheet();
    // Recorded after Check_Prop_Sheet_Frames, which may change the corners.
    add_rect[0] = x1;
    add_rect[1] = y1;
    add_rect[2] = x2;
    add_rect[3] = y2;
    int code = 0;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (code == 1 || code == 2)
            break;
        // Code 3 comes from the list of checks; the other fields need no reaction until OK.
        if (code != 3)
            continue;
        if (chosen < 0 || chosen >= static_cast<int>(checks.size()) ||
            !kind.takes(checks[static_cast<size_t>(chosen)])) {
            if (rules)
                Message({"Dem soeben ausgewählten Nachweis", "kann im aktuellen Rechenmodus", kind.refused_last,
                         "zugeordnet werden!"});
            else
                Message({"Dem soeben ausgewählten Nachweis", "kann im aktuellen Rechenmodus",
                         "kein Lastkollektiv zugeordnet werden!"});
            // Back to the check known to take the object. The sheet is activated again so that the
            // list shows it.
            chosen = preselected_index;
            Activate_Prop_Sheet();
        }
    }
    // The displacement is asked before the sheet is undefined, and counts after a cancel too.
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    centre[0] += dx;
    centre[1] += dy;
    Undefine_Prop_Sheet();
    add_rect[0] = add_rect[1] = add_rect[2] = add_rect[3] = 0;
    // The index is checked again, as is the chosen check below: the loop judges a choice only when
    // the list reports it, while OK can come at any time.
    if (code != 1 || chosen < 0 || chosen >= static_cast<int>(checks.size()))
        return;
    Design_Check_Record *check = checks[static_cast<size_t>(chosen)];
    if (!kind.takes(check))
        return;
    // The five places of the field take "1e300" too: a number beyond those a
    // record holds keeps the proposed one.
    const int typed = number > -2147483649.0 && number < 2147483648.0 ? static_cast<int>(number) : proposed;
    // Untyped, as it holds a rule or a collective; the flag rules decides the cast below.
    void *made = nullptr;
    if (rules) {
        made = Make_Rule(check, typed, name);
    } else {
        made = Make_Collective(check, typed, name);
    }
    if (!made)
        return;
    // The items are cleared before the order changes, and Build_Checks_Tree makes new ones after
    // sorting. Only then can the tree_item of the new object be used.
    Clear_Check_Tree_Items(0);
    if (rules)
        Sort_Extremal_Rules_By_Number(check);
    else
        Sort_Collectives_By_Number(check);
    Build_Checks_Tree(0);
    if (Check_Tree_View)
        redrawTreeView(Check_Tree_View);
    if (rules) {
        auto *rule = static_cast<Extremal_Rule_Record *>(made);
        // Show_Check_Tree_Item gets the item first; the panel then records the object as shown and
        // current.
        Show_Check_Tree_Item(rule->tree_item);
        Show_Rule_Panel(rule);
    } else {
        auto *collective = static_cast<Load_Collective_Record *>(made);
        Show_Check_Tree_Item(collective->tree_item);
        Show_Collective_Panel(collective);
    }
}

}  // namespace

// False for NULL and for a check without a type. The answer depends on the current calculation
// mode, so it must not be kept across a change of mode.
int Check_Takes_Rules(const Design_Check_Record *check)
{
    return check && check->type && Calc_Mode_In(check->type->rule_modes);
}

int Check_Takes_Collectives(const Design_Check_Record *check)
{
    return check && check->type && Calc_Mode_In(check->type->collective_modes);
}

// ---- the check panel ---------------------------------------------------------------

void Show_Check_Panel(Design_Check_Record *check)
{
    if (!check)
        return;
    Check_Manager_Panels &p = Manager_Panels;
    // Before the fields below are filled, because all panels use the same number and name.
    Hide_Others(0);
    p.number = check->number;
    Copy_Name_To_Panel(check->name, CHECK_NAME_WIDTH);
    p.active = check->flags & CHECK_ACTIVE;
    // Every slot is switched off first, since only the kinds of this type are switched on below.
    // Otherwise controls of a previous type with more kinds would stay.
    for (int k = 0; k < OBJECT_KIND_SLOTS; ++k) {
        Switch(p.object_mode_list[k], 0);
        Switch(p.object_select[k], 0);
    }
    Fill_Panel_Area();
    Panel_Frame(261, 71, 601, 426);
    Panel_Text(270, 96, "Nachweis   (Nummer und Bezeichnung)");
    // The first word again, one pixel to the right, so that it looks bold in the heading.
    Panel_Text(271, 96, "Nachweis");
    Panel_Text(538, 96, "aktiviert");
    Panel_Text(272, 145, "Typ:");
    const Check_Type_Record *type = check->type;
    if (type)
        Panel_Text(305, 145, Field_Name(type->name, CHECK_NAME_WIDTH).c_str());
    Panel_Text(272, 180, "optionale Einstellungen");
    Panel_Line(273, 157, 586, 157);
    Switch(p.check_number, 1);
    Switch(p.check_name, 1);
    Switch(p.check_active, 1);
    Switch(p.check_annotation, Get_Annotation_Switch() ? 1 : -1);
    Switch(p.check_options, type && type->option_count > 0 ? 1 : -1);

    if (p.type_view >= 0)
        View_Set_Activity(p.type_view, 0);
    const int n = type ? type->object_kind_count : 0;
    // Without object kinds the type's view takes the full height of the panel.
    if ((p.args_flags & MANAGER_ARGS_NO_OBJECT_KINDS) || n <= 0) {
        View_Reshape(p.type_view, X(275), Y(195), X(570), Y(410));
        Panel_Frame(273, 193, 572, 412);
    } else {
        // Each kind takes 26 pixels from the view, and the last row stays at 388. With two kinds
        // the view ends at 336, the heading stands at 356 and the rows at 362 and 388.
        const int bottom = 388 - 26 * n;
        View_Reshape(p.type_view, X(275), Y(195), X(570), Y(bottom));
        Panel_Frame(273, 193, 572, bottom + 2);
        Panel_Text(272, 408 - 26 * n, "Der Nachweis wird geführt .......");
        for (int k = 0; k < n; ++k) {
            const int y = 414 - 26 * n + 26 * k;
            const std::string kind = Field_Name(type->object_kinds[k].name, sizeof type->object_kinds[k].name - 1);
            const int list = p.object_mode_list[k];
            // The controls are reused for every type, so the lines of the last kind are removed
            // before the three for this one are filled in.
            Truncate_Stringlist_of_PS(list, nullptr, 0);
            for (const char *format : {"für alle ", "nicht für ", "für ausgewählte "}) {
                const std::string line = format + kind;
                Fill_Stringlist_of_PS(list, BLACK_CI, line.c_str());
            }
            p.object_mode[k] = check->object_mode[k];
            Change_Position_PS(list, X(275), Y(y));
            Change_Position_PS(p.object_select[k], X(540), Y(y - 3));
            Switch(list, 1);
            // Choosing single objects makes sense only in the mode that works from a list.
            Switch(p.object_select[k], check->object_mode[k] == OBJECTS_LISTED ? 1 : -1);
        }
    }
    // Set before Show_Check_Type_Panel, which gets no argument and so has to find the check in the
    // shared state.
    p.shown_check = check;
    Current_Check = check;
    Show_Check_Type_Panel();
    Set_Check_Tree_Selection(check->number, -1, -1, -1);
}

// ---- the rule panel -------------------------------------------------------------------

void Show_Rule_Panel(Extremal_Rule_Record *rule)
{
    if (!rule)
        return;
    Check_Manager_Panels &p = Manager_Panels;
    // First for the same reason as in the check panel: number, name and definition are shared
    // fields.
    Hide_Others(1);
    p.number = rule->number;
    Copy_Name_To_Panel(rule->name, RULE_NAME_WIDTH);
    p.definition = rule->definition;

    Fill_Panel_Area();
    Panel_Frame(261, 71, 601, 426);
    Panel_Text(270, 96, "Extremierungsvorschrift   (Nummer und Bezeichnung)");
    Panel_Text(271, 96, "Extremierungsvorschrift");
    Panel_Text(272, 145, "zum Nachweis:");
    const std::string owner = rule->owner ? Field_Name(rule->owner->name, CHECK_NAME_WIDTH) : "";
    Panel_Text(360, 145, owner.c_str());
    Panel_Text(361, 145, owner.c_str());
    Panel_Line(273, 157, 586, 157);
    Panel_Text(291, 180, "Typ:");
    Panel_Text(291, 214, "Überlagerungsregel:");
    Panel_Text(469, 214, Rule_Name(rule->rule));
    Panel_Text(291, 231, "formuliert auf der Basis von");
    Panel_Text(469, 231, rule->by_load_case ? "Lastfällen" : "Einwirkungen");

    // A characteristic rule uses no psi values: their column heads are left out here, their
    // columns are switched off and the empty cells struck through below.
    const bool characteristic = rule->rule == RULE_CHARACTERISTIC;
    // The column heads stand 6 pixels higher than laid out: the layer's
    // cells reach 14 pixels above their baseline at 271.
    Panel_Text(rule->by_load_case ? 305 : 296, 250, rule->by_load_case ? "Lf." : "Einw.");
    if (!characteristic) {
        const bool din18800 = rule->rule == RULE_DIN18800;
        Panel_Text(351, 250, "╕");
        Panel_Text(402, 250, "╕");
        Panel_Text(360, 255, din18800 ? "NK" : "dom", RFONT_NORMAL | RFONT_BOLD);
        Panel_Text(411, 255, din18800 ? "HK" : "sub", RFONT_NORMAL | RFONT_BOLD);
    }
    Panel_Text(458, 250, "└");
    Panel_Text(466, 250, "F");
    Panel_Text(474, 255, "sup", RFONT_HINT);
    Panel_Text(509, 250, "└");
    Panel_Text(517, 250, "F");
    Panel_Text(526, 255, "inf", RFONT_HINT);

    Switch(p.rule_number, 1);
    Switch(p.rule_name, 1);
    Switch(p.rule_standard, 1);
    Switch(p.rule_user, 1);
    Switch(p.rule_labels[0], 1);
    Switch(p.rule_labels[1], 1);
    // With automatic rules on, a rule that has an auto_kind is shown as standard with its
    // situation as text. With them off, the mark is removed from the record itself, so the rule is
    // an ordinary one from then on.
    const bool automatic_on = Global_Check_Settings.auto_rule_situations != 0;
    if (automatic_on && rule->auto_kind) {
        p.definition = DEFINITION_STANDARD;
        if (const char *text = Automatic_Text(rule->auto_kind))
            Panel_Text(320, 180, text);
    } else if (!automatic_on) {
        rule->auto_kind = 0;
    }
    if (Auto_Rules_Apply(rule->owner) && !rule->auto_kind) {
        // The automatic rules stand for the standard rows of this check.
        // The panel shows it user-defined; the record keeps its definition
        // until the user switches it.
        Switch(p.rule_standard, -1);
        p.definition = DEFINITION_USER;
    }
    // Follows the definition shown, not the one in the record; the two can differ after the cases
    // above.
    Switch(p.rule_define, p.definition != DEFINITION_STANDARD ? 1 : -1);

    Fill_Rule_Table(rule);
    Switch(p.rule_table, 1);
    // Only user-defined rows that were not made automatically may be changed.
    const int editable = p.definition == DEFINITION_USER && !rule->auto_kind ? 1 : -1;
    for (int k = 0; k < 5; ++k)
        Switch(p.rule_columns[k], characteristic && (k == 1 || k == 2) ? 0 : editable);
    Re_Check_Tabel(p.rule_table);
    // One grey line for each table row, 20 pixels apart from 267 on, across the two psi columns.
    // Drawn after the table, which would otherwise cover them.
    if (characteristic) {
        const int grey = Nearest_Color_Index(140, 140, 140);
        for (int i = 0; i < RULE_TABLE_ROWS; ++i)
            Panel_Line(341, 267 + 20 * i, 440, 267 + 20 * i, grey);
    }
    p.shown_rule = rule;
    Current_Extremal_Rule = rule;
    Set_Check_Tree_Selection(rule->owner ? rule->owner->number : -1, rule->number, -1, -1);
}

// Switches the current rule between standard and user-defined. Going to user-defined keeps the
// rows. Going to standard fetches the standard rows and asks before replacing different ones; a
// refusal leaves the rule user-defined with its rows untouched. Nothing happens without a current
// rule or when the definition is already the wanted one.
void Set_Rule_Definition(int definition)
{
    Extremal_Rule_Record *rule = Current_Extremal_Rule;
    Check_Manager_Panels &p = Manager_Panels;
    if (!rule || rule->definition == definition)
        return;
    rule->definition = definition;
    if (definition == DEFINITION_STANDARD) {
        // Copies of the rule's values go in, so the record is still unchanged if the user refuses.
        int count = 0, r = rule->rule, by = rule->by_load_case, kind = rule->kind, combination = rule->combination;
        Factor_Row *rows = Get_Check_Factor_Rows(rule->owner, &count, &r, &by, &kind, &combination);
        if (!rows)
            count = 0;
        // Equal rows need no question: the fetched array is dropped and only the definition
        // changes.
        if (Factor_Rows_Differ(rows, count, rule->rows, rule->rows ? rule->row_count : 0)) {
            Init_Message();
            Fill_Message("Soll der Tabelleninhalt auf");
            Fill_Message("\"Standard\"");
            Fill_Message("zurückgesetzt werden?");
            if (!Answer_is_Yes(1)) {
                // The fetched rows still belong to this method here and must be freed before it
                // returns. Record and panel both go back to user-defined.
                std::free(rows);
                rule->definition = p.definition = DEFINITION_USER;
                Switch(p.rule_standard, 1);
                Switch(p.rule_user, 1);
                return;
            }
            std::free(rule->rows);
            // The rule takes over the array. Clearing the local pointer keeps the free below from
            // releasing what the rule now holds.
            rule->rows = rows;
            rule->row_count = count;
            rows = nullptr;
            rule->rule = rule->rule_std = r;
            rule->by_load_case = rule->by_load_case_std = by;
            rule->kind = rule->kind_std = kind;
            rule->combination = rule->combination_std = combination;
            rule->variant = rule->variant_std = 0;
            Fill_Rule_Table(rule);
        }
        std::free(rows);
    }
    // Draws everything anew, as the buttons and the editable columns depend on the definition.
    Show_Rule_Panel(rule);
}

// ---- the generation-rule panel -------------------------------------------------------

void Show_Generation_Rule_Panel(Generation_Rule_Record *rule)
{
    if (!rule)
        return;
    Check_Manager_Panels &p = Manager_Panels;
    // The generation rule's panel is number 3 for Hide_Others.
    Hide_Others(3);
    p.number = rule->number;
    Copy_Name_To_Panel(rule->name, RULE_NAME_WIDTH);
    Fill_Panel_Area();
    Panel_Frame(261, 71, 601, 426);
    Panel_Text(272, 92, "Lastkollektiv-Generierungsvorschrift  (Nr und Bez.)");
    Panel_Text(273, 92, "Lastkollektiv-Generierungsvorschrift");
    Panel_Text(274, 141, "für den Nachweis:");
    const std::string owner = rule->owner ? Field_Name(rule->owner->name, CHECK_NAME_WIDTH) : "";
    Panel_Text(386, 141, owner.c_str());
    Panel_Text(387, 141, owner.c_str());
    Panel_Line(275, 153, 588, 153);
    // The band behind the panel's two buttons (light grey shows the sheet).
    pxDrawTransparentDIB(Private_Picture_Path("nchwrule.bmp").c_str(), X(290), Y(165), X(580), Y(205), 0, 0, 192, 192,
                         192);
    Panel_Text(324, 231, "Entsprechend der aktuellen optionalen");
    Panel_Text(317, 251, "Einstellungen der Generierungsvorschrift");
    Panel_Text(339, 271, "ergeben sich");
    int limit = 0;
    // Only the first limit is needed here. A limit of 0 or less switches the test below off.
    Get_Generation_Limits(&limit, nullptr, nullptr, nullptr);
    const int found = rule->found;
    // A negative count means more than that many were found, so the size is compared without its
    // sign. With limit 500, 120 shows "120 Lastkollektive", -500 shows "über 500 Lastkollektive"
    // and -501 the red warning.
    if (limit > 0 && std::abs(found) > limit) {
        Panel_Box(413, 259, 598, 275, RED_CI);   // within the panel frame
        Panel_Text(417, 271, "zu viele Lastkollektive", RFONT_NORMAL, WHITE_CI);
        Panel_Text(418, 271, "zu viele Lastkollektive", RFONT_NORMAL, WHITE_CI);
    } else {
        char text[48];
        if (found > 0)
            std::snprintf(text, sizeof text, "%d Lastkollektive", found);
        else
            std::snprintf(text, sizeof text, "über %d Lastkollektive", -found);
        Panel_Text(417, 271, text);
        Panel_Text(418, 271, text);
    }
    for (int element : p.generation_controls)
        Switch(element, 1);
    // Recorded last, once the panel is drawn; deletion finds the rule through the current pointer.
    p.shown_generation_rule = rule;
    Current_Generation_Rule = rule;
    Set_Check_Tree_Selection(rule->owner ? rule->owner->number : -1, -1, -1, rule->number);
}

// ---- adding and deleting ---------------------------------------------------------------

void Add_Extremal_Rule_Sheet() { Add_Object_Sheet(ADD_RULE, true); }
void Add_Load_Collective_Sheet() { Add_Object_Sheet(ADD_COLLECTIVE, false); }

// Gives four zeros while no add sheet is open.
void Add_Sheet_Rectangle(int *x1, int *y1, int *x2, int *y2)
{
    *x1 = add_rect[0];
    *y1 = add_rect[1];
    *x2 = add_rect[2];
    *y2 = add_rect[3];
}

// Deletes the current object after asking, then shows a neighbour of the same kind, else the
// owner, else the start panel. Of several current objects one is taken, in the order check, rule,
// collective, generation rule.
void checks::Delete_Current_Object()
{
    Design_Check_Record *check = Current_Check;
    Extremal_Rule_Record *rule = check ? nullptr : Current_Extremal_Rule;
    Load_Collective_Record *collective = check || rule ? nullptr : Current_Collective;
    Generation_Rule_Record *generation = check || rule || collective ? nullptr : Current_Generation_Rule;
    if (!check && !rule && !collective && !generation)
        return;
    const char *question = check        ? "aktuellen Nachweis löschen?"
                           : rule       ? "aktuelle Extremalbildungsvorschrift löschen?"
                           : collective ? "aktuelles Lastkollektiv löschen?"
                                        : "aktuelle Lastkollektiv-Generierungsvorschrift löschen?";
    if (!Ask(question))
        return;
    setMouseCursor(BUSY_CURSOR);
    // Before anything is freed, so that no tree item is left for a record that no longer exists.
    Clear_Check_Tree_Items(0);
    Design_Check_Record *owner = nullptr;
    if (check) {
        Hide_Check_Panel();
        // The neighbour is read while the record still exists: the next one, or the previous one
        // when the last was deleted. An only object leaves NULL.
        Design_Check_Record *next = check->next ? check->next : check->prev;
        Free_Design_Check(check);
        // Set after hiding and freeing, so that neither can undo it. The other three branches keep
        // the same order.
        Current_Check = next;
    } else if (rule) {
        Hide_Rule_Panel();
        // Read before the rule is freed, as it is the fallback for the display.
        owner = rule->owner;
        Extremal_Rule_Record *next = rule->next ? rule->next : rule->prev;
        Free_Extremal_Rule(rule);
        Current_Extremal_Rule = next;
    } else if (collective) {
        Hide_Collective_Panel();
        owner = collective->owner;
        Load_Collective_Record *next = collective->next ? collective->next : collective->prev;
        Free_Load_Collective(collective);
        Current_Collective = next;
    } else {
        Hide_Generation_Panel();
        owner = generation->owner;
        Generation_Rule_Record *next = generation->next ? generation->next : generation->prev;
        Free_Generation_Rule(generation);
        Current_Generation_Rule = next;
    }
    // Gives the remaining objects new tree items; the tests below use them to find out what can be
    // shown.
    Build_Checks_Tree(0);
    if (Check_Tree_View)
        redrawTreeView(Check_Tree_View);
    // The object that took the deleted one's place, else its owner, else the start panel.
    if (check && Current_Check && Current_Check->tree_item) {
        Design_Check_Record *c = Current_Check;
        Show_Check_Tree_Item(c->tree_item);
        Show_Check_Panel(c);
    } else if (rule && Current_Extremal_Rule && Current_Extremal_Rule->tree_item) {
        Extremal_Rule_Record *r = Current_Extremal_Rule;
        Show_Check_Tree_Item(r->tree_item);
        Show_Rule_Panel(r);
    } else if (collective && Current_Collective && Current_Collective->tree_item) {
        Load_Collective_Record *l = Current_Collective;
        Show_Check_Tree_Item(l->tree_item);
        Show_Collective_Panel(l);
    } else if (generation && Current_Generation_Rule && Current_Generation_Rule->tree_item) {
        Generation_Rule_Record *g = Current_Generation_Rule;
        Show_Check_Tree_Item(g->tree_item);
        Show_Generation_Rule_Panel(g);
    } else if (owner && owner->tree_item) {
        // No neighbour can be shown, so the pointers are cleared before the owner becomes the
        // current object.
        Current_Extremal_Rule = nullptr;
        Current_Collective = nullptr;
        Current_Generation_Rule = nullptr;
        Show_Check_Tree_Item(owner->tree_item);
        Show_Check_Panel(owner);
    } else {
        Show_Instruction_Panel();
    }
    setMouseCursor(NORMAL_CURSOR);
}

// The negative centres make both add sheets open in the middle of the screen again.
void Reset_Object_Panels()
{
    for (auto &c : add_centre)
        c[0] = c[1] = -1;
    add_rect[0] = add_rect[1] = add_rect[2] = add_rect[3] = 0;
}

// The remembered pointer may refer to a freed rule, so it is only compared with the rules in the
// lists and not followed until it has been found there.
void Redraw_Shown_Rule()
{
    Extremal_Rule_Record *shown = Manager_Panels.shown_rule;
    if (!shown)
        return;
    // A refresh may have made the automatic rules anew: the shown rule is
    // drawn only while a check still owns it.
    for (Design_Check_Record *c = Check_List.head; c; c = c->next)
        for (Extremal_Rule_Record *r = c->rules.head; r; r = r->next)
            if (r == shown) {
                Show_Rule_Panel(shown);
                return;
            }
    // No check owns the rule any more, so its panel is put away instead of being drawn.
    Hide_Rule_Panel();
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("checks", Reset_Object_Panels);
