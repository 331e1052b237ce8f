// The generator run from a Generation_Input built from a stored rule: the
// same collectives, field by field and bit for bit, with the same counters
// and stop reason, as the dialog's way (the rule loaded into the generation
// settings, factor tables and windows, then run), and not one value of the
// dialog's state read or written on the way.  A rule stored back from the
// input (the refresh) is the rule stored from the loaded state.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "checks/check_list.h"
#include "checks/factor_tables.h"
#include "checks/generation_bound.h"
#include "checks/generation_rules.h"
#include "checks/generator.h"
#include "checks/standard_factors.h"
#include "checks/work_lists.h"
#include "tests/checks/generator_random.h"
#include "tests/checks/generator_reference.h"

namespace {

class Generation_Input_Run : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset_Load_Factor_Tables();
        Reset_Standard_Factors();
        Reset_Generation_Rules_For_Tests();
        Reset_Generator_For_Tests();
    }
    void TearDown() override
    {
        Reset_Generation_Rules_For_Tests();
        Reset_Generator_For_Tests();
        Free_All_Checks();
        Free_Work_Lists();
        Reset_Load_Factor_Tables();
        Reset_Standard_Factors();
    }
};

// Every value of the dialog's state that a generation could read or write:
// the generation settings, the factor definition with its tables, the
// window arrays and groups, the loaded rule's names, the display flag, and
// the working rows' window states, groups and leading-candidate flags.
std::vector<double> Dialog_State()
{
    std::vector<double> v;
    const Generation_Settings_Record &s = Generation_Settings;
    for (int field : {s.mode, s.check_kind, s.combination, s.without_imperfections, s.several_imperfections,
                      s.both_signs, s.leading_unfavourable, s.main_combinations, s.check_index})
        v.push_back(field);
    const Factor_Definition_State &d = Factor_Definition;
    for (int field : {d.definition, d.basis, d.situation, d.special_action, d.earthquake_action})
        v.push_back(field);
    for (int t = 0; t < 3; t++) {
        v.push_back(d.counts[t]);
        v.push_back(d.tables[t] != nullptr);
        for (int i = 0; d.tables[t] && i < d.counts[t]; i++) {
            const Work_Factor_Row &row = d.tables[t][i];
            for (double field : {double(row.number), double(row.defined), row.dom, row.sub, row.sup, row.inf})
                v.push_back(field);
        }
    }
    v.push_back(Window_Slots());
    for (const Window_Entry *window : State_Window)
        v.push_back(window != nullptr);
    for (const Window_Entry *window : Group_Window)
        v.push_back(window != nullptr);
    v.push_back(Pool_Window != nullptr);
    for (const Assignment_Group_Record &group : Assignment_Group)
        v.push_back(group.window_state);
    const Loaded_Rule_Names &names = Loaded_Generation_Rule();
    v.push_back(names.check_number);
    v.push_back(names.rule_number);
    v.push_back(std::strlen(names.check_name) + std::strlen(names.rule_name));
    v.push_back(Generator_Display_Flag);
    for (int i = 0; i < Work_Load_Cases.count; i++) {
        v.push_back(Work_Load_Cases.rows[i].window_state);
        v.push_back(Work_Load_Cases.rows[i].assignment_group);
    }
    for (int i = 0; i < Work_Imperfections.count; i++) {
        v.push_back(Work_Imperfections.rows[i].window_state);
        v.push_back(Work_Imperfections.rows[i].assignment_group);
    }
    for (int i = 0; i < Work_Actions.count; i++)
        v.push_back(Work_Actions.rows[i].selected);
    return v;
}

// The dialog's state set to values no rule of these structures has, so
// that a generation that read any of them would come out differently: the
// windows freed, other settings, user-defined factors 7.0 on every row,
// every load case and imperfection favourable, no action a leading
// candidate.
void Scramble_Dialog_State()
{
    Load_Generation_Rule(nullptr);  // the names emptied
    Free_Generation_Windows();
    Generation_Settings = {MODE_DIN18800, 1, 2, 0, 1, 0, 1, 0, 0};
    Factor_Definition.definition = DEFINITION_USER;
    Factor_Definition.basis = GENERATION_BY_LOAD_CASES;
    for (int t = 0; t < 3; t++)
        for (int i = 0; i < Factor_Definition.counts[t]; i++) {
            Work_Factor_Row &row = Factor_Definition.tables[t][i];
            row.defined = 1;
            row.dom = row.sub = row.sup = row.inf = 7.0;
        }
    for (int i = 0; i < Work_Load_Cases.count; i++)
        Work_Load_Cases.rows[i].window_state = WINDOW_FAVOURABLE, Work_Load_Cases.rows[i].assignment_group = 0;
    for (int i = 0; i < Work_Imperfections.count; i++)
        Work_Imperfections.rows[i].window_state = WINDOW_FAVOURABLE;
    for (int i = 0; i < Work_Actions.count; i++)
        Work_Actions.rows[i].selected = 0;
}

// What a stored rule holds: settings, members, factor rows.
std::string Rule_Text(const Generation_Rule_Record *rule)
{
    std::string text = std::to_string(rule->found) + " " + std::to_string(rule->mode) + " " +
                       std::to_string(rule->kind) + " " + std::to_string(rule->variant) + " " +
                       std::to_string(rule->definition) + " " + std::to_string(rule->situation) + " |";
    for (int option : rule->settings)
        text += " " + std::to_string(option);
    text += " |";
    for (int m = 0; m < rule->member_count; m++) {
        const Generation_Member &member = rule->members[m];
        text += " " + std::to_string(member.kind) + ":" + std::to_string(member.number) + ":" +
                std::to_string(member.state) + ":" + std::to_string(member.group);
    }
    for (int t = 0; t < 3; t++) {
        text += " | " + std::to_string(rule->table_count[t]);
        for (int i = 0; rule->tables[t] && i < rule->table_count[t]; i++) {
            const Rule_Factor_Row &row = rule->tables[t][i];
            char line[160];
            std::snprintf(line, sizeof line, " %d %d %a %a %a %a", row.number, row.defined, row.dom, row.sub, row.sup,
                          row.inf);
            text += line;
        }
    }
    return text;
}

// Seeded random structures (every mode, option, window, group, folder and
// factor kind, small limits and budgets): the rule of each, with the
// factors the structure gave it, run both ways.
TEST_F(Generation_Input_Run, SameCollectivesAsThroughTheDialog)
{
    testing::internal::CaptureStdout();  // the lines of stopped runs
    int stopped = 0, kept = 0;
    for (unsigned seed = 1; seed <= 400; seed++) {
        Build_Random_Structure(seed, 9);
        Design_Check_Record *check = Check_List.head;
        Generation_Rule_Record *rule = check->generation_rules.head;
        ASSERT_NE(rule, nullptr);
        Store_Rule_Factor_Rows(rule);  // the structure's factors are the rule's
        const std::string what = "seed " + std::to_string(seed) + ": " + Random_Structure_Text();

        // The dialog's way.
        Load_Generation_Rule(rule);
        Build_Rule_Factor_Tables();
        Load_Rule_Factors(rule);
        Run_Generation_Rule();
        const Reference_Run through_dialog = Generated_Run();
        Generation_Rule_Record stored_from_state = {};
        Store_Generation_Rule(check, &stored_from_state);

        // From the rule alone, the dialog's state scrambled and watched.
        Scramble_Dialog_State();
        const std::vector<double> before = Dialog_State();
        Generation_Input input;
        ASSERT_EQ(Generation_Input_From_Rule(rule, &input), 1);
        Generate_Collectives(input);
        const Reference_Run from_input = Generated_Run();
        Generation_Rule_Record stored_from_input = {};
        Store_Generation_Rule(check, &stored_from_input, input);
        EXPECT_TRUE(Dialog_State() == before) << what;

        EXPECT_EQ(Compare_Runs(through_dialog, from_input), "") << what;
        EXPECT_EQ(Rule_Text(&stored_from_input), Rule_Text(&stored_from_state)) << what;
        stopped += from_input.stop != STOP_COMPLETE;
        kept += from_input.found;
        for (Generation_Rule_Record *r : {&stored_from_state, &stored_from_input}) {
            std::free(r->members);
            for (Rule_Factor_Row *table : r->tables)
                std::free(table);
        }
        Reset_Generated_Collectives();
        if (HasFailure())
            break;
    }
    testing::internal::GetCapturedStdout();
    // The structures reach the stops and keep collectives, so the
    // comparison compares something.
    EXPECT_GT(stopped, 20);
    EXPECT_GT(kept, 2000);
}

// The bounded run of an input lowers its case limit to the unattended one
// as the bounded run of the loaded rule does, and keeps the stop in the rule.
TEST_F(Generation_Input_Run, BoundedRunStopsAtTheUnattendedLimit)
{
    testing::internal::CaptureStdout();
    Build_Random_Structure(3, 9);
    Generation_Rule_Record *rule = Check_List.head->generation_rules.head;
    Store_Rule_Factor_Rows(rule);
    Set_Generation_Case_Limit(0);
    Set_Unattended_Case_Limit(5);
    Generation_Input input;
    ASSERT_EQ(Generation_Input_From_Rule(rule, &input), 1);
    EXPECT_EQ(Run_Bounded_Generation(rule, input), STOP_CASE_LIMIT);
    EXPECT_EQ(rule->stop_reason, STOP_CASE_LIMIT);
    EXPECT_EQ(rule->stop_cases, 5);
    EXPECT_EQ(input.case_limit, 0);  // the input itself is left as it was
    Load_Generation_Rule(rule);
    Build_Rule_Factor_Tables();
    Load_Rule_Factors(rule);
    EXPECT_EQ(Run_Bounded_Generation(rule), STOP_CASE_LIMIT);
    EXPECT_EQ(rule->stop_cases, 5);
    Reset_Generation_Bound_For_Tests();
    testing::internal::GetCapturedStdout();
}

}  // namespace
