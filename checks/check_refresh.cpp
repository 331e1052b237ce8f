// Refresh of the design checks (checks/check_refresh.h).
//
// Every check is brought up to date in list order: automatic rules made
// anew, standard extremal rules given the rows of the current factor
// tables, generation rules run again and stored, and the selections of
// listed objects cleaned against the host's lists.  While the manager is
// open, its redraw of the shown extremal rule is installed here, so that a
// refresh's new rows reach the panel without the refresh knowing the panel.
#include "checks/check_refresh.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "checks/automatic_rules.h"
#include "checks/check_list.h"
#include "checks/check_objects.h"
#include "checks/factor_tables.h"
#include "checks/generation_bound.h"
#include "checks/generation_rules.h"
#include "checks/generator.h"
#include "checks/work_lists.h"

namespace {

void (*shown_rule_redraw)() = nullptr;

struct Rule_Rows {
    int auto_kind;
    std::vector<Factor_Row> rows;
};

std::vector<Rule_Rows> Standard_Rule_Rows(const Design_Check_Record *check)
{
    std::vector<Rule_Rows> out;
    for (const Extremal_Rule_Record *rule = check->rules.head; rule; rule = rule->next)
        if (rule->definition == DEFINITION_STANDARD)
            out.push_back({rule->auto_kind,
                           std::vector<Factor_Row>(rule->rows, rule->rows + (rule->rows ? rule->row_count : 0))});
    return out;
}

// The automatic rules are compared like standard rules: a change of the
// factors they were made from is a change of the calculation input.
bool Automatic_Rules_Changed(const std::vector<Rule_Rows> &before, const std::vector<Rule_Rows> &after)
{
    if (before.size() != after.size())
        return true;
    for (size_t i = 0; i < before.size(); i++)
        if (before[i].auto_kind != after[i].auto_kind ||
            Factor_Rows_Differ(before[i].rows.data(), static_cast<int>(before[i].rows.size()), after[i].rows.data(),
                               static_cast<int>(after[i].rows.size())))
            return true;
    return false;
}

int Refresh_Standard_Rules(Design_Check_Record *check, int result)
{
    for (Extremal_Rule_Record *rule = check->rules.head; rule; rule = rule->next) {
        if (rule->definition != DEFINITION_STANDARD)
            continue;
        int count = 0, superposition = rule->rule, per_load_case = rule->by_load_case, kind = rule->kind,
            combination = rule->combination;
        Factor_Row *rows = Get_Check_Factor_Rows(check, &count, &superposition, &per_load_case, &kind, &combination);
        if (!result && Factor_Rows_Differ(rule->rows, rule->rows ? rule->row_count : 0, rows, rows ? count : 0))
            result = 1;
        std::free(rule->rows);
        rule->rows = rows;
        rule->row_count = rows ? count : 0;
        rule->rule = rule->rule_std = superposition;
    }
    return result;
}

void Clean_Object_Selections(Design_Check_Record *check)
{
    const Check_Type_Record *type = check->type;
    if (!type)
        return;
    for (int slot = 0; slot < type->object_kind_count && slot < OBJECT_KIND_SLOTS; slot++) {
        int kind = type->object_kinds[slot].kind_code;
        // A kind whose list the host never made keeps the check's selection.
        if (check->object_mode[slot] != OBJECTS_LISTED || !Check_Object_List_Initialised(kind))
            continue;
        check->object_list[slot] = Get_Check_Object_Selection(check->object_list[slot], kind);
    }
}

}  // namespace

int Refresh_Checks()
{
    if (Work_Load_Cases.count == 0)
        return 0;
    int result = 0;
    for (Design_Check_Record *check = Check_List.head; check; check = check->next) {
        if (Automatic_Rules_Apply(check)) {
            std::vector<Rule_Rows> before = Standard_Rule_Rows(check);
            Setup_Automatic_Rules(check);
            if (Automatic_Rules_Changed(before, Standard_Rule_Rows(check)))
                result = 1;
        } else {
            result = Refresh_Standard_Rules(check, result);
        }
        for (Generation_Rule_Record *rule = check->generation_rules.head; rule; rule = rule->next) {
            Generation_Input input;
            Generation_Input_From_Rule(rule, &input);
            Run_Bounded_Generation(rule, input);  // the found count stored negative when it stopped
            Store_Generation_Rule(check, rule, input);
            Reset_Generated_Collectives(input.type);
            result = 1;
        }
        Clean_Object_Selections(check);
    }
    return result;
}

int Refresh_Checks_Entry() { return Refresh_Checks(); }

void Install_Shown_Rule_Redraw(void (*redraw)()) { shown_rule_redraw = redraw; }

void Redraw_Current_Extremal_Rule()
{
    if (shown_rule_redraw)
        shown_rule_redraw();
}

void Reset_Check_Refresh() { shown_rule_redraw = nullptr; }

#include "platform/module_reset.h"
WALL_MODULE_RESET("checks", Reset_Check_Refresh);
