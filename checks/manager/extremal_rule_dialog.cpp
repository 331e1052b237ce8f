// The user-defined extremal-rule dialog (checks/manager/extremal_rule_dialog.h).
#include "checks/manager/extremal_rule_dialog.h"

#include <algorithm>
#include <cstdlib>

#include "checks/check_list.h"
#include "checks/manager/factor_dialog_parts.h"
#include "checks/factor_tables.h"
#include "checks/manager/selection_list.h"
#include "checks/standard_factors.h"
#include "checks/work_lists.h"
#include "platform/gui_library.h"

namespace {

// Outlives a single dialog: Open_Factor_Sheet fills it on first use and Close_Factor_Sheet adds
// the distance the user dragged the sheet, so the next opening appears where the last one was
// left.
Factor_Sheet_Centre centre;

// Indexed by the basis position, so the order must match by_load_case: 0 for actions, 1 for load
// cases.
const char *const kBasisTexts[2] = {"Einwirkungen", "Lastfälle"};

const char *Selection_Title(int basis)
{
    return basis ? "Auswahl der an der Extremierung beteiligten Lastfälle"
                 : "Auswahl der an der Extremierung beteiligten Einwirkungen";
}

// The position fields are handed to the sheet's lists by address and read again after
// Edit_Prop_Sheet, so the object must stay in place while the sheet is open. They are turned back
// into the rule's stored values when the build button is pressed.
struct Dialog {
    const Check_Type_Record *type;
    int rule = 0, basis = 0, kind = 0, combination = 0, variant = 0;  // list positions
    int rule_list = 0, basis_list = 0, kind_list = 0, combination_list = 0, gamma_list = 0;
    int area = 0, title = 0;
    int x0 = 0, y0 = 0;

    // The activities that follow the rule and the limit state.
    void Set_Activities() const
    {
        const bool din_or_ec = rule <= 1;
        Change_Activity_PS(kind_list, din_or_ec ? 1 : -3);
        // The combination and gamma lists occupy the same spot on the sheet, so their conditions
        // must exclude each other: kind 1 brings up the combination, kind 0 the gamma variant, and
        // that under rule 0 alone. With rule 1 and kind 0 both get -3.
        Change_Activity_PS(combination_list, din_or_ec && kind == 1 ? 1 : -3);
        Change_Activity_PS(gamma_list, rule == 0 && kind == 0 ? 1 : -3);
    }
    void Show_Basis()
    {
        Set_Connected_Text_of_PS(title, Selection_Title(basis));
        Selection_List_Settings.list_mode = basis ? SELECTION_LIST_MODE_LOAD_CASES : SELECTION_LIST_MODE_ACTIONS;
        // The width is taken after the mode changes and before the area is sized, because the
        // sizing multiplies the column count by it.
        Selection_List_Settings.column_width = Selection_List_Column_Width();
        Size_Factor_Selection_Area(area, Columns());
        Redraw_Factor_Selection(x0, y0);
    }
    // Takes the longer of the two lists, so the area keeps its column count when the basis
    // switches: 12 actions and 30 load cases give the columns for 30 either way.
    static int Columns() { return Factor_Selection_Columns(std::max(Work_Actions.count, Work_Load_Cases.count)); }
};

bool Is_Row_Number(const Extremal_Rule_Record &rule, int number)
{
    for (int i = 0; i < rule.row_count && rule.rows; i++)
        if (rule.rows[i].number == number)
            return true;
    return false;
}

// The selection from the rule's rows.
void Preselect(const Extremal_Rule_Record &rule)
{
    for (int i = 0; i < Work_Actions.count; i++) {
        Work_Action_Row &a = Work_Actions.rows[i];
        // In load-case mode this clears the actions; the loop below then sets those that own a
        // chosen load case, so the two loops can't be swapped.
        a.selected = !rule.by_load_case && Is_Row_Number(rule, a.number);
    }
    for (int i = 0; i < Work_Load_Cases.count; i++) {
        Work_Load_Case_Row &c = Work_Load_Cases.rows[i];
        if (rule.by_load_case) {
            c.selected = Is_Row_Number(rule, c.number);
            if (c.selected && c.action_row)
                c.action_row->selected = 1;
        } else {
            // A load case follows its action here, and one without an action stays unselected.
            c.selected = c.action_row && Is_Row_Number(rule, c.action_row->number);
        }
    }
}

}  // namespace

int Edit_Extremal_Rule_Factors(Design_Check_Record *check, Extremal_Rule_Record *rule)
{
    if (!check || !check->type || !rule)
        return 0;
    const Check_Type_Record &type = *check->type;
    Dialog d;
    d.type = &type;
    // 1. The rule's current settings.
    d.rule = Rule_Position(rule->rule);
    d.basis = rule->by_load_case ? 1 : 0;
    d.kind = Kind_Position(rule->kind);
    d.combination = Combination_Position(rule->combination);
    // There are three gamma texts, so a stored variant outside 0 to 2 is pulled to the nearest
    // end: 5 becomes 2.
    d.variant = std::clamp(rule->variant, 0, 2);

    int x0, y0;
    Factor_Sheet_Place place;
    Open_Factor_Sheet(&centre, "Generierung benutzerdefinierter Extremierungsvorschriften", &place, &x0, &y0);
    d.x0 = x0, d.y0 = y0;
    d.rule_list = Add_Factor_Rule_List(x0, y0, type, 8, &d.rule);
    d.basis_list = Add_Factor_Choice_List(x0, y0, 108, "Überlagerungsbasis:", 4, 16, FACTOR_CODE_BASIS, &d.basis,
                                          kBasisTexts, 2, nullptr);
    Add_Factor_Kind_Lists(x0, y0, type, &d.kind, &d.combination, &d.variant, &d.kind_list, &d.combination_list,
                          &d.gamma_list);
    Factor_Dialog_Handles = {d.rule_list, d.basis_list, d.kind_list, d.combination_list, d.gamma_list, 0, 0};
    d.area = Add_Factor_Selection_Area(x0, y0, Selection_Title(d.basis), &d.title);
    Add_Factor_Footer(x0, y0, "alle Einstellungen",
                      "Extremierungstabelle\nentsprechend der\naktuellen Einstellungen\nerzeugen");
    Change_Activity_PS(d.basis_list, type.rule & (RULE_DIN1072 | RULE_BRIDGES) ? -2 : 1);
    d.Set_Activities();

    // 2. The selection list.
    Set_Factor_Selection_List(d.basis ? SELECTION_LIST_MODE_LOAD_CASES : SELECTION_LIST_MODE_ACTIONS, SYMBOLS_NONE,
                              d.rule);
    // Relies on the column width that Set_Factor_Selection_List has just computed.
    Size_Factor_Selection_Area(d.area, Dialog::Columns());
    // 3. The selection from the rows.
    Preselect(*rule);
    // 4.
    Activate_Factor_Sheet();

    // The positions to which Accept_Factor_Choice returns when the type refuses a new choice.
    int previous_rule = d.rule, previous_kind = d.kind, previous_combination = d.combination;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        // Runs before the code is examined, so that redrawing and mouse handling below use the
        // sheet's present place even if it was dragged since the last event.
        Follow_Factor_Sheet(place, &d.x0, &d.y0);
        switch (code) {
        case FACTOR_CODE_RULE:
            // After a refusal d.rule is already back at its old value, so the activities still fit
            // and are left alone.
            if (Accept_Factor_Choice(type, Type_Allows_Rule(type, d.rule), d.rule_list, &d.rule, &previous_rule)) {
                Selection_List_Settings.rule_choice = d.rule;
                d.Set_Activities();
            }
            break;
        case FACTOR_CODE_KIND:
            if (Accept_Factor_Choice(type, Type_Allows_Kind(type, d.kind), d.kind_list, &d.kind, &previous_kind))
                d.Set_Activities();
            break;
        case FACTOR_CODE_COMBINATION:
            // No activity depends on the combination, so the result needs no follow-up.
            Accept_Factor_Choice(type, Type_Allows_Combination(type, d.combination), d.combination_list, &d.combination,
                                 &previous_combination);
            break;
        case FACTOR_CODE_BASIS: d.Show_Basis(); break;
        case FACTOR_CODE_SELECTION: Factor_Selection_Mouse(d.x0, d.y0); break;
        case FACTOR_CODE_STANDARD:
            // Loads the standard settings into the dialog alone; the record keeps its current ones
            // until the build button. The previous positions move along, or a later refused choice
            // would jump back to a setting from before the reset.
            d.rule = previous_rule = Rule_Position(rule->rule_std);
            d.basis = rule->by_load_case_std ? 1 : 0;
            d.kind = previous_kind = Kind_Position(rule->kind_std);
            d.combination = previous_combination = Combination_Position(rule->combination_std);
            d.variant = 0;
            Selection_List_Settings.rule_choice = d.rule;
            Change_Activity_PS(d.rule_list, 1);
            Change_Activity_PS(d.basis_list, type.rule & (RULE_DIN1072 | RULE_BRIDGES) ? -2 : 1);
            d.Set_Activities();
            // Sending the list its own activity keeps what Set_Activities has just decided, so
            // this must come after that call.
            Change_Activity_PS(d.gamma_list, ActivState_of_Button_PS(d.gamma_list));  // shows variant 0
            for (int i = 0; i < Work_Actions.count; i++)
                Work_Actions.rows[i].selected = Work_Actions.rows[i].type < WORK_SPECIAL;
            d.Show_Basis();
            break;
        case FACTOR_CODE_CANCEL: Close_Factor_Sheet(&centre, place); return 0;
        case FACTOR_CODE_HELP: Helpview("XNCHW_UDEFEXTR"); break;
        case FACTOR_CODE_BUILD: {
            Close_Factor_Sheet(&centre, place);
            rule->rule = Rule_Of_Position(d.rule);
            rule->by_load_case = d.basis;
            rule->kind = Kind_Of_Position(d.kind);
            rule->combination = Combination_Of_Position(d.combination);
            rule->variant = d.variant;
            // The rows are released with std::free, so the table that replaces them must come from
            // the malloc family too.
            std::free(rule->rows);
            // Emptied before the build, so that code reaching this rule through the check meets no
            // rows instead of freed memory.
            rule->rows = nullptr;
            rule->row_count = 0;
            int count = 0;
            rule->rows = Get_Standard_Factor_Table(check, &count, rule->rule, rule->by_load_case, rule->kind,
                                                   rule->combination, rule->variant);
            // Keeps pointer and count in step: without a table the count is 0, whatever the
            // builder wrote to it.
            rule->row_count = rule->rows ? count : 0;
            return 0;
        }
        default: break;
        }
    }
}

void Reset_Extremal_Rule_Dialog() { centre = Factor_Sheet_Centre{}; }

#include "platform/module_reset.h"
WALL_MODULE_RESET("checks", Reset_Extremal_Rule_Dialog);
