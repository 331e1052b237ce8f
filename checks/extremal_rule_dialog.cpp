// The user-defined extremal-rule dialog (checks/extremal_rule_dialog.h).
#include "checks/extremal_rule_dialog.h"

#include <algorithm>
#include <cstdlib>

#include "checks/check_list.h"
#include "checks/factor_dialog_parts.h"
#include "checks/factor_tables.h"
#include "checks/selection_list.h"
#include "checks/standard_factors.h"
#include "checks/work_lists.h"
#include "platform/gui_library.h"

namespace {

bool centre_set = false;
int centre_x = 0, centre_y = 0;

const char *const kBasisTexts[2] = {"Einwirkungen", "Lastfälle"};

const char *Selection_Title(int basis)
{
    return basis ? "Auswahl der an der Extremierung beteiligten Lastfälle"
                 : "Auswahl der an der Extremierung beteiligten Einwirkungen";
}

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
        Change_Activity_PS(combination_list, din_or_ec && kind == 1 ? 1 : -3);
        Change_Activity_PS(gamma_list, rule == 0 && kind == 0 ? 1 : -3);
    }
    void Show_Basis()
    {
        Set_Connected_Text_of_PS(title, Selection_Title(basis));
        Selection_List_Settings.list_mode = basis ? SELECTION_LIST_MODE_LOAD_CASES : SELECTION_LIST_MODE_ACTIONS;
        Selection_List_Settings.column_width = Selection_List_Column_Width();
        Size_Factor_Selection_Area(area, Columns());
        int x1, y1, x2, y2;
        Factor_Selection_Rectangle(x0, y0, &x1, &y1, &x2, &y2);
        Redraw_Selection_List(x1, y1, x2, y2);
    }
    static int Columns()
    {
        const int longer = std::max(Work_Actions.count, Work_Load_Cases.count);
        return (longer + 13) / 14;
    }
};

bool Is_Row_Number(const Extremal_Rule_Record &rule, int number)
{
    for (int i = 0; i < rule.row_count && rule.rows; i++)
        if (rule.rows[i].number == number) return true;
    return false;
}

// The selection from the rule's rows.
void Preselect(const Extremal_Rule_Record &rule)
{
    for (int i = 0; i < Work_Actions.count; i++) {
        Work_Action_Row &a = Work_Actions.rows[i];
        a.selected = !rule.by_load_case && Is_Row_Number(rule, a.number);
    }
    for (int i = 0; i < Work_Load_Cases.count; i++) {
        Work_Load_Case_Row &c = Work_Load_Cases.rows[i];
        if (rule.by_load_case) {
            c.selected = Is_Row_Number(rule, c.number);
            if (c.selected && c.action_row) c.action_row->selected = 1;
        } else {
            c.selected = c.action_row && Is_Row_Number(rule, c.action_row->number);
        }
    }
}

}  // namespace

int Edit_Extremal_Rule_Factors(Design_Check_Record *check, Extremal_Rule_Record *rule)
{
    if (!check || !check->type || !rule) return 0;
    if (!centre_set) centre_x = NPIXEL_X / 2, centre_y = NPIXEL_Y / 2, centre_set = true;
    const Check_Type_Record &type = *check->type;
    Dialog d;
    d.type = &type;
    // 1. The rule's current settings.
    d.rule = Rule_Position(rule->rule);
    d.basis = rule->by_load_case ? 1 : 0;
    d.kind = std::clamp(rule->kind / 2, 0, 1);
    d.combination = std::clamp(rule->combination / 2, 0, 2);
    d.variant = std::clamp(rule->variant, 0, 2);

    int x0, y0;
    Define_Factor_Sheet(&centre_x, &centre_y, "Generierung benutzerdefinierter Extremierungsvorschriften", &x0, &y0);
    const int base_x = x0, base_y = y0;
    d.x0 = x0, d.y0 = y0;
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Selection_List_Settings.dialog_x = x0, Selection_List_Settings.dialog_y = y0;

    bool red[FACTOR_RULE_COUNT];
    for (int i = 0; i < FACTOR_RULE_COUNT; i++) red[i] = !Type_Allows_Rule(type, i);
    d.rule_list = Add_Factor_Choice_List(x0, y0, 59, "Überlagerungsregel:", 8, 16, FACTOR_CODE_RULE, &d.rule,
                                         Factor_Rule_Texts, FACTOR_RULE_COUNT, red);
    d.basis_list = Add_Factor_Choice_List(x0, y0, 108, "Überlagerungsbasis:", 4, 16, FACTOR_CODE_BASIS, &d.basis,
                                          kBasisTexts, 2, nullptr);
    for (int i = 0; i < 2; i++) red[i] = !Type_Allows_Kind(type, i);
    d.kind_list = Add_Factor_Choice_List(x0, y0, 157, "Nachweistyp:", 4, 16, FACTOR_CODE_KIND, &d.kind,
                                         Factor_Kind_Texts, 2, red);
    for (int i = 0; i < 3; i++) red[i] = !Type_Allows_Combination(type, i);
    d.combination_list = Add_Factor_Choice_List(x0, y0, 206, "Kombinationstyp:", 4, 16, FACTOR_CODE_COMBINATION,
                                                &d.combination, Factor_Combination_Texts, 3, red);
    d.gamma_list = Add_Factor_Choice_List(x0, y0, 206, nullptr, 4, 16, 0, &d.variant, Factor_Gamma_Texts, 3, nullptr);
    Factor_Dialog_Handles = {d.rule_list, d.basis_list, d.kind_list, d.combination_list, d.gamma_list, 0, 0};
    d.area = Add_Factor_Selection_Area(x0, y0, Selection_Title(d.basis), &d.title);
    Add_Factor_Footer(x0, y0, "alle Einstellungen",
                      "Extremierungstabelle\nentsprechend der\naktuellen Einstellungen\nerzeugen");
    Change_Activity_PS(d.basis_list, type.rule & (RULE_DIN1072 | RULE_BRIDGES) ? -2 : 1);
    d.Set_Activities();

    // 2. The selection list.
    Selection_List_Settings.list_mode = d.basis ? SELECTION_LIST_MODE_LOAD_CASES : SELECTION_LIST_MODE_ACTIONS;
    Selection_List_Settings.symbol_mode = SYMBOLS_NONE;
    Selection_List_Settings.rule_choice = d.rule;
    Selection_List_Settings.variable_only = 0;
    Selection_List_Settings.rows_per_column = 14;
    Selection_List_Settings.scroll_x = 0;
    Selection_List_Settings.column_width = Selection_List_Column_Width();
    Size_Factor_Selection_Area(d.area, Dialog::Columns());
    // 3. The selection from the rows.
    Preselect(*rule);
    Set_Windows_Break_Button(FACTOR_CODE_CANCEL);
    Set_MoveButton_ReturnCode(FACTOR_CODE_MOVED);
    Connect_Menue_to_Property_Sheet(&Selection_List_Menu);
    // 4.
    Activate_Prop_Sheet();

    int previous_rule = d.rule, previous_kind = d.kind, previous_combination = d.combination;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        d.x0 = base_x + dx, d.y0 = base_y + dy;
        Selection_List_Settings.dialog_x = d.x0, Selection_List_Settings.dialog_y = d.y0;
        switch (code) {
        case FACTOR_CODE_RULE:
            if (Type_Allows_Rule(type, d.rule)) {
                previous_rule = d.rule;
                Selection_List_Settings.rule_choice = d.rule;
                d.Set_Activities();
            } else {
                Show_Not_Allowed_Note(type.name);
                d.rule = previous_rule;
                Change_Activity_PS(d.rule_list, 1);
            }
            break;
        case FACTOR_CODE_KIND:
            if (Type_Allows_Kind(type, d.kind)) {
                previous_kind = d.kind;
                d.Set_Activities();
            } else {
                Show_Not_Allowed_Note(type.name);
                d.kind = previous_kind;
                Change_Activity_PS(d.kind_list, 1);
            }
            break;
        case FACTOR_CODE_COMBINATION:
            if (Type_Allows_Combination(type, d.combination)) {
                previous_combination = d.combination;
            } else {
                Show_Not_Allowed_Note(type.name);
                d.combination = previous_combination;
                Change_Activity_PS(d.combination_list, 1);
            }
            break;
        case FACTOR_CODE_BASIS:
            d.Show_Basis();
            break;
        case FACTOR_CODE_SELECTION: {
            int x1, y1, x2, y2;
            Factor_Selection_Rectangle(d.x0, d.y0, &x1, &y1, &x2, &y2);
            Selection_List_Mouse(x1, y1, x2, y2);
            break;
        }
        case FACTOR_CODE_STANDARD:
            d.rule = previous_rule = Rule_Position(rule->rule_std);
            d.basis = rule->by_load_case_std ? 1 : 0;
            d.kind = previous_kind = std::clamp(rule->kind_std / 2, 0, 1);
            d.combination = previous_combination = std::clamp(rule->combination_std / 2, 0, 2);
            d.variant = 0;
            Selection_List_Settings.rule_choice = d.rule;
            Change_Activity_PS(d.rule_list, 1);
            Change_Activity_PS(d.basis_list, type.rule & (RULE_DIN1072 | RULE_BRIDGES) ? -2 : 1);
            d.Set_Activities();
            Change_Activity_PS(d.gamma_list, ActivState_of_Button_PS(d.gamma_list));  // shows variant 0
            for (int i = 0; i < Work_Actions.count; i++)
                Work_Actions.rows[i].selected = Work_Actions.rows[i].type < WORK_SPECIAL;
            d.Show_Basis();
            break;
        case FACTOR_CODE_CANCEL:
            centre_x += dx, centre_y += dy;
            Undefine_Prop_Sheet();
            Factor_Dialog_Handles = {};
            return 0;
        case FACTOR_CODE_HELP:
            Helpview("XNCHW_UDEFEXTR");
            break;
        case FACTOR_CODE_BUILD: {
            centre_x += dx, centre_y += dy;
            Undefine_Prop_Sheet();
            Factor_Dialog_Handles = {};
            rule->rule = Rule_Of_Position(d.rule);
            rule->by_load_case = d.basis;
            rule->kind = d.kind + 1;
            rule->combination = 1 << d.combination;
            rule->variant = d.variant;
            std::free(rule->rows);
            rule->rows = nullptr;
            rule->row_count = 0;
            int count = 0;
            rule->rows = Get_Standard_Factor_Table(check, &count, rule->rule, rule->by_load_case, rule->kind,
                                                   rule->combination, rule->variant);
            rule->row_count = rule->rows ? count : 0;
            return 0;
        }
        default:
            break;
        }
    }
}

void Reset_Extremal_Rule_Dialog() { centre_set = false, centre_x = centre_y = 0; }

#include "platform/module_reset.h"
WALL_MODULE_RESET("checks", Reset_Extremal_Rule_Dialog);
