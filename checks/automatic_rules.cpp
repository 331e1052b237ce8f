// Automatic extremal rules (checks/automatic_rules.h).
#include "checks/automatic_rules.h"

#include <cassert>

#include "checks/check_list.h"
#include "checks/check_settings.h"
#include "checks/standard_factors.h"
#include "checks/work_lists.h"

namespace {

// The snow of the North German lowland (DIN EN 1991-1-3/NA, 4.3): the
// accidental snow load 2.3 s_k acts with psi 1.0 and no favourable share.
const double LOWLAND_SNOW_GAMMA = 2.3;
const int PSI_CATEGORY_SNOW = 6;

struct Automatic_Kind {
    int kind;
    const char *name;
    bool with_special, with_earthquake;
};
// In the order they are made: each goes to the head of the list, so the
// persistent rule, made last, comes first.
const Automatic_Kind kinds[] = {
    {AUTO_EARTHQUAKE, "automatisch (Erdbeben)", false, true},
    {AUTO_NORTH_GERMAN_PLAIN, "automatisch (NdT)", false, false},
    {AUTO_ACCIDENTAL, "automatisch (ag Bs)", true, false},
    {AUTO_PERSISTENT, "automatisch (suv Bs)", false, false},
};

bool Has_Action(bool (*test)(const Work_Action_Row &))
{
    for (int i = 0; i < Work_Actions.count; i++)
        if (test(Work_Actions.rows[i]))
            return true;
    return false;
}

bool Is_Lowland_Snow(const Work_Action_Row &row)
{
    return row.type == WORK_VARIABLE && row.psi_category == PSI_CATEGORY_SNOW;
}

void Remove_Standard_Rules(Design_Check_Record *check)
{
    for (Extremal_Rule_Record *rule = check->rules.head; rule;) {
        Extremal_Rule_Record *next = rule->next;
        if (rule->definition == DEFINITION_STANDARD) {
            assert(rule->owner == check);  // the check's rules are made by Append/Prepend_Extremal_Rule
            Free_Extremal_Rule(rule);
        }
        rule = next;
    }
}

}  // namespace

int Automatic_Rules_Apply(const Design_Check_Record *check)
{
    if (!(Check_Feature_Flags & FEATURE_AUTOMATIC_RULES) || !check || !check->type)
        return 0;
    const Check_Type_Record *type = check->type;
    int id = type->type_id;
    return type->check_kind == LIMIT_ULTIMATE && type->rule == RULE_EUROCODE && (type->calc_mode & CALC_LINEAR) &&
           id != 43 && id != 81 && id != 82 && id != 224 && Global_Check_Settings.auto_rule_situations != 0;
}

void Setup_Automatic_Rules(Design_Check_Record *check)
{
    if (!check)
        return;
    Remove_Standard_Rules(check);
    int quiet = Quiet_Situation_Messages;
    Quiet_Situation_Messages = 1;
    for (const Automatic_Kind &k : kinds) {
        if (!(Global_Check_Settings.auto_rule_situations & k.kind))
            continue;
        for (int i = 0; i < Work_Actions.count; i++) {
            Work_Action_Row &row = Work_Actions.rows[i];
            row.selected = (row.type >= WORK_PERMANENT && row.type <= WORK_PRESTRESS) ||
                           (k.with_special && row.type == WORK_SPECIAL) ||
                           (k.with_earthquake && row.type == WORK_EARTHQUAKE);
        }
        bool made_when = k.kind == AUTO_PERSISTENT ||
                         (k.kind == AUTO_ACCIDENTAL &&
                          Has_Action([](const Work_Action_Row &r) { return r.type == WORK_SPECIAL; })) ||
                         (k.kind == AUTO_NORTH_GERMAN_PLAIN && Has_Action(Is_Lowland_Snow)) ||
                         (k.kind == AUTO_EARTHQUAKE &&
                          Has_Action([](const Work_Action_Row &r) { return r.type == WORK_EARTHQUAKE; }));
        if (!made_when)
            continue;
        Extremal_Rule_Record *rule = Prepend_Extremal_Rule(check);
        if (!rule)
            continue;
        check->rule_count++;
        Set_Record_Name(rule->name, RULE_NAME_WIDTH, k.name);
        rule->definition = DEFINITION_STANDARD;
        rule->auto_kind = k.kind;
        rule->rule = rule->rule_std = RULE_EUROCODE;
        rule->by_load_case = rule->by_load_case_std = 0;
        rule->kind = rule->kind_std = LIMIT_ULTIMATE;
        rule->combination = rule->combination_std = 0;
        rule->variant = rule->variant_std = 0;
        rule->tree_item = nullptr;
        int count = 0;
        if (k.kind == AUTO_NORTH_GERMAN_PLAIN)
            Force_Accidental_Situation = 1;
        rule->rows = Get_Standard_Factor_Table(check, &count, RULE_EUROCODE, 0, LIMIT_ULTIMATE, 0, 0);
        Force_Accidental_Situation = 0;
        rule->row_count = rule->rows ? count : 0;
        if (k.kind == AUTO_NORTH_GERMAN_PLAIN) {
            // One snow event for the whole structure: every snow action of
            // the lowland takes the accidental load, not only the last one.
            for (int r = 0; r < rule->row_count; r++) {
                const Work_Action_Row *action = Find_Work_Action(rule->rows[r].number);
                if (!action || !Is_Lowland_Snow(*action))
                    continue;
                rule->rows[r].psi_dom = rule->rows[r].psi_sub = 1.0;
                rule->rows[r].gamma_sup = LOWLAND_SNOW_GAMMA;
                rule->rows[r].gamma_inf = 0.0;
            }
        }
    }
    Quiet_Situation_Messages = quiet;
    int number = 1;
    for (Extremal_Rule_Record *rule = check->rules.head; rule; rule = rule->next)
        rule->number = number++;
}
