// The automatic extremal rules, the host's object lists and the refresh of
// the design checks after their loads, factors or objects changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "annex/active_annex.h"
#include "checks/annex_factors.h"
#include "checks/automatic_rules.h"
#include "checks/check_list.h"
#include "checks/check_objects.h"
#include "checks/check_refresh.h"
#include "checks/check_settings.h"
#include "checks/factor_tables.h"
#include "checks/generation_rules.h"
#include "checks/generator.h"
#include "checks/standard_factors.h"
#include "checks/work_lists.h"
#include "platform/gui_library.h"
#include "tests/test_support.h"

namespace {

enum { G = 1, Q = 2, SNOW = 3, SNOW_2 = 4, SPECIAL = 5, QUAKE = 6 };

class Refresh_Test : public ::testing::Test {
protected:
    Check_Type_Record type{};
    Design_Check_Record *check = nullptr;

    void SetUp() override
    {
        Reset_Load_Factor_Tables();
        Reset_Check_Settings();
        Reset_Standard_Factors();
        Reset_Generation_Rules_For_Tests();
        Reset_Generator_For_Tests();
        Reset_Check_Objects_For_Tests();
        Message_Log_Clear();
        Check_Feature_Flags = 63;  // with the automatic Eurocode rules
        type.type_id = 500;
        type.check_kind = LIMIT_ULTIMATE;
        type.std_kind = LIMIT_ULTIMATE;
        type.rule = RULE_EUROCODE;
        type.std_rule = RULE_EUROCODE;
        type.calc_mode = CALC_LINEAR;
        type.rule_modes = 1;
        type.collective_modes = 1;
        type.characteristic_factor = 1.0;
        check = New_Design_Check();
        check->number = 1;
        check->type = &type;
    }
    void TearDown() override
    {
        Reset_Generation_Rules_For_Tests();
        Reset_Generator_For_Tests();
        Reset_Check_Objects_For_Tests();
        Free_All_Checks();
        Free_Work_Lists();
        Reset_Load_Factor_Tables();
        Reset_Check_Settings();
        Reset_Standard_Factors();
    }
    // The actions (number, type, psi category) with one load case each.
    static void Actions(const std::vector<std::vector<int>> &actions)
    {
        Init_Work_Actions(static_cast<int>(actions.size()));
        for (const auto &a : actions)
            Add_Work_Action(a[0], "a", a[1], a[2], 0, 2, 1);
        Init_Work_Groups(0);
        Init_Work_Load_Cases(static_cast<int>(actions.size()));
        for (size_t i = 0; i < actions.size(); i++)
            Add_Work_Load_Case(10 + actions[i][0], "lf", static_cast<int>(i), 0);
        Init_Work_Imperfections(0);
        ASSERT_EQ(Finish_Work_Lists(), 1);
    }
    Extremal_Rule_Record *User_Rule(int number)
    {
        Extremal_Rule_Record *rule = Append_Extremal_Rule(check);
        rule->definition = DEFINITION_USER;
        rule->number = number;
        check->rule_count++;
        return rule;
    }
    std::vector<std::string> Rule_Names() const
    {
        std::vector<std::string> out;
        for (const Extremal_Rule_Record *r = check->rules.head; r; r = r->next) {
            std::string name(r->name);
            name.erase(name.find_last_not_of(' ') + 1);
            out.push_back(std::to_string(r->number) + " " + name);
        }
        return out;
    }
    static const Factor_Row *Row_Of(const Extremal_Rule_Record *rule, int number)
    {
        for (int i = 0; i < rule->row_count; i++)
            if (rule->rows[i].number == number)
                return &rule->rows[i];
        return nullptr;
    }
};

using Strings = std::vector<std::string>;

TEST_F(Refresh_Test, AutomaticRulesOnlyForTheirActions)
{
    Actions({{G, WORK_PERMANENT, 10}, {Q, WORK_VARIABLE, 0}});
    Global_Check_Settings.auto_rule_situations = AUTO_PERSISTENT | AUTO_ACCIDENTAL | AUTO_EARTHQUAKE;
    ASSERT_EQ(Automatic_Rules_Apply(check), 1);
    Quiet_Situation_Messages = 0;
    Setup_Automatic_Rules(check);
    EXPECT_EQ(Rule_Names(), (Strings{"1 automatisch (suv Bs)"}));
    EXPECT_EQ(Quiet_Situation_Messages, 0);
    EXPECT_TRUE(Message_Log().empty());
    const Extremal_Rule_Record *rule = check->rules.head;
    EXPECT_EQ(rule->auto_kind, AUTO_PERSISTENT);
    EXPECT_EQ(rule->rule, RULE_EUROCODE);
    EXPECT_EQ(rule->kind, LIMIT_ULTIMATE);
    // EN 1990 6.10, DIN EN 1990/NA: G 1.35 / 1.00, Q 1.50 / 0, psi_0 A 0.7.
    const Factor_Row *g = Row_Of(rule, G), *q = Row_Of(rule, Q);
    ASSERT_TRUE(g && q);
    EXPECT_DOUBLE_EQ(g->gamma_sup, 1.35);
    EXPECT_DOUBLE_EQ(g->gamma_inf, 1.0);
    EXPECT_DOUBLE_EQ(q->gamma_sup, 1.5);
    EXPECT_DOUBLE_EQ(q->psi_sub, 0.7);
    // A second call makes them anew, never doubled.
    Setup_Automatic_Rules(check);
    EXPECT_EQ(check->rule_count, 1);
    // The condition: feature 32, an ultimate Eurocode linear type, not id 43.
    Check_Feature_Flags = 31;
    EXPECT_EQ(Automatic_Rules_Apply(check), 0);
    Check_Feature_Flags = 63;
    type.type_id = 43;
    EXPECT_EQ(Automatic_Rules_Apply(check), 0);
    type.type_id = 500;
    Global_Check_Settings.auto_rule_situations = 0;
    EXPECT_EQ(Automatic_Rules_Apply(check), 0);
}

// Two user rules 1, 2 and kinds 1 + 8 with an earthquake action: suv Bs 1,
// Erdbeben 2, the user rules 3 and 4; a standard rule "Standardkombination"
// goes.
TEST_F(Refresh_Test, AutomaticRulesComeBeforeUserRules)
{
    Actions({{G, WORK_PERMANENT, 10}, {Q, WORK_VARIABLE, 0}, {QUAKE, WORK_EARTHQUAKE, 10}});
    User_Rule(1);
    User_Rule(2);
    Extremal_Rule_Record *standard = Append_Extremal_Rule(check);
    standard->definition = DEFINITION_STANDARD;
    Set_Record_Name(standard->name, RULE_NAME_WIDTH, "Standardkombination");
    check->rule_count++;
    Set_Record_Name(check->rules.head->name, RULE_NAME_WIDTH, "eigene 1");
    Set_Record_Name(check->rules.head->next->name, RULE_NAME_WIDTH, "eigene 2");
    Global_Check_Settings.auto_rule_situations = AUTO_PERSISTENT | AUTO_EARTHQUAKE;
    Setup_Automatic_Rules(check);
    EXPECT_EQ(Rule_Names(),
              (Strings{"1 automatisch (suv Bs)", "2 automatisch (Erdbeben)", "3 eigene 1", "4 eigene 2"}));
    EXPECT_EQ(check->rule_count, 4);
    // The earthquake rule holds the earthquake action, the persistent one not.
    EXPECT_EQ(Row_Of(check->rules.head, QUAKE), nullptr);
    EXPECT_NE(Row_Of(check->rules.head->next, QUAKE), nullptr);
}

// The North German lowland (DIN EN 1991-1-3/NA, NDP 4.3): the accidental
// snow 2.3 s_k with psi 1.0 and gamma_inf 0, on every snow action (both
// snow actions, not only the later one: one snow event for the structure).
TEST_F(Refresh_Test, LowlandSnowOnEverySnowAction)
{
    Actions({{G, WORK_PERMANENT, 10}, {Q, WORK_VARIABLE, 0}, {SNOW, WORK_VARIABLE, 6}, {SNOW_2, WORK_VARIABLE, 6}});
    Global_Check_Settings.auto_rule_situations = AUTO_PERSISTENT | AUTO_NORTH_GERMAN_PLAIN;
    Setup_Automatic_Rules(check);
    EXPECT_EQ(Rule_Names(), (Strings{"1 automatisch (suv Bs)", "2 automatisch (NdT)"}));
    EXPECT_EQ(Force_Accidental_Situation, 0);
    const Extremal_Rule_Record *lowland = check->rules.head->next;
    for (int snow : {SNOW, SNOW_2}) {
        const Factor_Row *row = Row_Of(lowland, snow);
        ASSERT_NE(row, nullptr) << snow;
        EXPECT_DOUBLE_EQ(row->psi_dom, 1.0);
        EXPECT_DOUBLE_EQ(row->psi_sub, 1.0);
        EXPECT_DOUBLE_EQ(row->gamma_sup, 2.3);
        EXPECT_DOUBLE_EQ(row->gamma_inf, 0.0);
    }
    // The accidental combination (EN 1990 6.11b): G 1.0 / 1.0.
    const Factor_Row *g = Row_Of(lowland, G);
    ASSERT_NE(g, nullptr);
    EXPECT_DOUBLE_EQ(g->gamma_sup, 1.0);
    EXPECT_DOUBLE_EQ(g->gamma_inf, 1.0);
    // Without a snow action no lowland rule.
    Actions({{G, WORK_PERMANENT, 10}, {Q, WORK_VARIABLE, 0}});
    Setup_Automatic_Rules(check);
    EXPECT_EQ(Rule_Names(), (Strings{"1 automatisch (suv Bs)"}));
}

TEST_F(Refresh_Test, ObjectLists)
{
    Init_Check_Object_List(2, 3);
    Add_Check_Object(2, 7, "  Wand links  ");
    Add_Check_Object(2, 3, "Wand rechts mit einem sehr langen Namen");
    Add_Check_Object(2, 9, "Pfeiler");
    Add_Check_Object(2, 11, "zu viel");  // full
    Add_Check_Object(-1, 1, "x");
    Add_Check_Object(9, 1, "x");
    Init_Check_Object_List(9, 5);
    int count = 0;
    const Check_Object_Row *rows = Check_Object_Rows(2, &count);
    ASSERT_EQ(count, 3);
    EXPECT_STREQ(rows[0].label, "7: Wand links");
    EXPECT_STREQ(rows[1].label, "3: Wand rechts mit einem sehr ");  // 30 characters
    EXPECT_EQ(Find_Check_Object(9, 2), 1);
    EXPECT_EQ(Find_Check_Object(11, 2), 0);
    EXPECT_EQ(Find_Check_Object(7, -1), 0);
    EXPECT_EQ(Find_Check_Object(7, 9), 0);
    EXPECT_EQ(Check_Object_List_Initialised(9), 0);
    // {9, 5, 7, 9}: 5 has no object, 9 is named twice; row order 7, 9.
    int *selection = static_cast<int *>(std::malloc(5 * sizeof(int)));
    int given[] = {4, 9, 5, 7, 9};
    std::copy(given, given + 5, selection);
    int *cleaned = Get_Check_Object_Selection(selection, 2);
    ASSERT_NE(cleaned, nullptr);
    EXPECT_EQ(std::vector<int>(cleaned, cleaned + 3), (std::vector<int>{2, 7, 9}));
    std::free(cleaned);
    int *none = static_cast<int *>(std::malloc(2 * sizeof(int)));
    none[0] = 1, none[1] = 5;
    EXPECT_EQ(Get_Check_Object_Selection(none, 2), nullptr);
    int *outside = static_cast<int *>(std::malloc(2 * sizeof(int)));
    outside[0] = 1, outside[1] = 7;
    EXPECT_EQ(Get_Check_Object_Selection(outside, 9), nullptr);
    EXPECT_EQ(Get_Check_Object_Selection(nullptr, 2), nullptr);
}

TEST_F(Refresh_Test, EmptyLoadCaseListChangesNothing)
{
    Actions({});
    Make_Standard_Generation_Rule(check);
    check->generation_rule_count++;
    EXPECT_EQ(Refresh_Checks(), 0);
    EXPECT_EQ(Refresh_Checks_Entry(), 0);
    EXPECT_EQ(check->generation_rules.head->found, 0);
}

// A user rule alone gives 0 even after the factors changed; a generation
// rule gives 1 even when nothing changed, and stores its count.
TEST_F(Refresh_Test, UserRulesAloneAndGenerationRules)
{
    Actions({{G, WORK_PERMANENT, 10}, {Q, WORK_VARIABLE, 0}});
    User_Rule(1);
    Load_Factor_Tables.gamma[0].value[0] += 0.1;
    EXPECT_EQ(Refresh_Checks(), 0);
    Load_Generation_Rule(nullptr);  // the leading candidates by default: Q
    Generation_Rule_Record *rule = Make_Standard_Generation_Rule(check);
    check->generation_rule_count++;
    EXPECT_EQ(rule->mode, MODE_EUROCODE);
    // A collective the user typed (or adopted from an earlier run without G
    // alone) stays as it is.
    Load_Collective_Record *typed = New_Load_Collective(check);
    typed->owner = check;
    typed->number = 1;
    check->collective_count++;
    const Collective_Member kept[] = {{G, 1, 1.0, 1.35, 1.35}, {Q, 1, 1.0, 1.5, 1.5}};
    typed->members = static_cast<Collective_Member *>(std::malloc(sizeof kept));
    std::memcpy(typed->members, kept, sizeof kept);
    typed->member_count = 2;
    EXPECT_EQ(Refresh_Checks(), 1);
    // Eurocode: G alone {g 1.00}, {g 1.35}; Q leading unfavourable:
    // {g 1.00, q 1.50}, {g 1.35, q 1.50}.
    EXPECT_EQ(rule->found, 4);
    ASSERT_EQ(check->collective_count, 1);
    EXPECT_EQ(check->collectives.head, typed);
    ASSERT_EQ(typed->member_count, 2);
    for (int m = 0; m < 2; m++) {
        EXPECT_EQ(typed->members[m].load_case, kept[m].load_case);
        EXPECT_EQ(typed->members[m].unfavourable, kept[m].unfavourable);
        EXPECT_EQ(typed->members[m].psi, kept[m].psi);
        EXPECT_EQ(typed->members[m].gamma, kept[m].gamma);
        EXPECT_EQ(typed->members[m].factor, kept[m].factor);
    }
    EXPECT_EQ(Generated_Collectives_Check.collective_count, 0);
    EXPECT_TRUE(Message_Log().empty());  // no situation box from a standard rule
}

// A standard extremal rule reports a change of its rows once they differ.
TEST_F(Refresh_Test, StandardRuleRowsFollowTheTables)
{
    Actions({{G, WORK_PERMANENT, 10}, {Q, WORK_VARIABLE, 0}});
    Extremal_Rule_Record *rule = Append_Extremal_Rule(check);
    rule->definition = DEFINITION_STANDARD;
    check->rule_count++;
    EXPECT_EQ(Refresh_Checks(), 1);  // no rows before
    ASSERT_GT(rule->row_count, 0);
    EXPECT_EQ(Refresh_Checks(), 0);  // the same rows again
}

// Automatic rules report a changed factor like a standard rule does;
// "Standardkombination" is replaced by them.
TEST_F(Refresh_Test, AutomaticRulesReportAFactorChange)
{
    Actions({{G, WORK_PERMANENT, 10}, {Q, WORK_VARIABLE, 0}});
    Global_Check_Settings.auto_rule_situations = AUTO_PERSISTENT;
    Extremal_Rule_Record *standard = Append_Extremal_Rule(check);
    standard->definition = DEFINITION_STANDARD;
    Set_Record_Name(standard->name, RULE_NAME_WIDTH, "Standardkombination");
    check->rule_count++;
    EXPECT_EQ(Refresh_Checks(), 1);
    EXPECT_EQ(Rule_Names(), (Strings{"1 automatisch (suv Bs)"}));
    EXPECT_EQ(Refresh_Checks(), 0);
    const Factor_Row *before = Row_Of(check->rules.head, G);
    EXPECT_DOUBLE_EQ(before->gamma_sup, 1.35);
    // The annex's own values (DIN EN 1990/NA: gamma_G,sup 1.35): unchanged.
    setenv("DATA", test_support::Install_Dir().c_str(), 1);
    setenv("EXEC", test_support::Scratch_Dir("refresh_exec").c_str(), 1);
    setenv("DRAM", test_support::Scratch_Dir("refresh_dram").c_str(), 1);
    Reset_Annex_State_For_Tests();
    Apply_EC0_Factors();
    EXPECT_DOUBLE_EQ(Row_Of(check->rules.head, G)->gamma_sup, 1.35);
    EXPECT_EQ(Refresh_Checks(), 0);
    for (Gamma_Row &row : Load_Factor_Tables.gamma)
        for (double &v : row.value)
            if (v == 1.35)
                v = 1.5;
    EXPECT_EQ(Refresh_Checks(), 1);
    EXPECT_DOUBLE_EQ(Row_Of(check->rules.head, G)->gamma_sup, 1.5);
}

// Selections of an initialised kind are cleaned; a kind the host never
// filled keeps the check's list.
TEST_F(Refresh_Test, RefreshCleansSelectionsOfInitialisedKinds)
{
    Actions({{G, WORK_PERMANENT, 10}});
    type.object_kind_count = 2;
    type.object_kinds[0].kind_code = 1;
    type.object_kinds[1].kind_code = 4;
    for (int slot = 0; slot < 2; slot++) {
        check->object_mode[slot] = OBJECTS_LISTED;
        check->object_list[slot] = static_cast<int *>(std::malloc(3 * sizeof(int)));
        check->object_list[slot][0] = 2, check->object_list[slot][1] = 5, check->object_list[slot][2] = 6;
    }
    Init_Check_Object_List(1, 2);
    Add_Check_Object(1, 6, "bleibt");
    Refresh_Checks();
    ASSERT_NE(check->object_list[0], nullptr);
    EXPECT_EQ(std::vector<int>(check->object_list[0], check->object_list[0] + 2), (std::vector<int>{1, 6}));
    EXPECT_EQ(std::vector<int>(check->object_list[1], check->object_list[1] + 3), (std::vector<int>{2, 5, 6}));
}

}  // namespace

namespace {

// A standard generation rule of the accidental and of the earthquake
// situation shows no situation box (the table would tell the situation
// interactively) and leaves the quiet switch as it was.
TEST_F(Refresh_Test, StandardGenerationRuleShowsNoSituationBox)
{
    Actions(
        {{G, WORK_PERMANENT, 10}, {Q, WORK_VARIABLE, 0}, {SPECIAL, WORK_SPECIAL, 10}, {QUAKE, WORK_EARTHQUAKE, 10}});
    for (int situation : {SITUATION_ACCIDENTAL, SITUATION_EARTHQUAKE}) {
        Load_Generation_Rule(nullptr);
        Generation_Rule_Record *rule = Make_Standard_Generation_Rule(check);
        check->generation_rule_count++;
        rule->situation = situation;
        Quiet_Situation_Messages = 0;
        EXPECT_EQ(Refresh_Checks(), 1);
        EXPECT_EQ(Quiet_Situation_Messages, 0);
        EXPECT_TRUE(Message_Log().empty()) << situation;
        EXPECT_GT(rule->found, 0);
        EXPECT_EQ(rule->situation, situation);
        Free_Generation_Rule(rule);
    }
}

}  // namespace
