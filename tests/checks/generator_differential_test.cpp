// The reduced odometer of the generator against the full one
// (tests/checks/generator_reference.h): the same collectives, field by
// field and doubles bit for bit, the same found count, stop reason, cases
// counted, members and bytes, on the benchmark's shapes at sizes the suite
// can afford, on the building's runs and on a few hundred seeded random
// structures (bench/generator_sweep.cpp runs a larger sweep); and one small
// structure per rule of the reduced odometer, each showing that it visits
// fewer states than it counts and still keeps what the full one keeps.
// Then the generator run from a Generation_Input built from a stored rule
// against the dialog's way (the rule loaded into the generation settings,
// factor tables and windows, then run): the same in every field, and not
// one value of the dialog's state read or written on the way; a rule
// stored back from the input (the refresh) is the rule stored from the
// loaded state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <iterator>
#include <vector>

#include "bench/generator_shapes.h"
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

class Generator_Differential : public ::testing::Test {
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

// Compare_Generation with the lines of stopped runs kept off the output.
std::string Compared()
{
    testing::internal::CaptureStdout();
    const std::string difference = Compare_Generation();
    testing::internal::GetCapturedStdout();
    return difference;
}

TEST_F(Generator_Differential, BenchShapes)
{
    // clang-format off
    const Generator_Shape shapes[] = {
        {8, 0, 2, 0, 0, 0, false}, {12, 0, 5, 0, 0, 0, false}, {8, 0, 2, 0, 0, 0, true}, {12, 0, 5, 0, 0, 0, true},
        {6, 0, 3, 3, 0, 0, false}, {6, 0, 3, 6, 0, 0, false}, {6, 0, 3, 0, 2, 0, false}, {6, 0, 3, 0, 6, 0, false},
        {6, 0, 3, 0, 0, 1, false}, {6, 0, 3, 0, 0, 3, false}, {4, 4, 3, 0, 0, 0, false}, {6, 6, 3, 0, 0, 0, false},
    };
    // clang-format on
    for (const Generator_Shape &s : shapes) {
        const std::string what = "free " + std::to_string(s.free_cases) + ", fixed " + std::to_string(s.fixed_cases) +
                                 ", leaders " + std::to_string(s.leaders) + ", letters " +
                                 std::to_string(s.letter_members) + ", folders " + std::to_string(s.folders) +
                                 ", imperfections " + std::to_string(s.imperfections) +
                                 (s.repeating ? ", repeating" : "");
        Build_Generator_Shape(s);
        EXPECT_EQ(Compared(), "") << what;
    }
}

TEST_F(Generator_Differential, BuildingRuns)
{
    for (int imposed : {4, 8})
        for (int run : {BUILDING_ULTIMATE, BUILDING_RARE, BUILDING_QUASI_PERMANENT}) {
            Build_Generator_Building(imposed, run);
            EXPECT_EQ(Compared(), "") << imposed << " imposed, run " << run;
        }
}

TEST_F(Generator_Differential, SeededRandomStructures)
{
    for (unsigned seed = 1; seed <= 600; seed++) {
        Build_Random_Structure(seed, 10);
        const std::string difference = Compared();
        EXPECT_EQ(difference, "") << "seed " << seed << ": " << Random_Structure_Text();
        if (!difference.empty())
            break;
    }
}

}  // namespace

namespace {

// One small structure per rule of the reduced odometer, with the states it
// visits worked out by hand beside the states it counts (those of the full
// odometer), and the full odometer's collectives kept.
class Reduced_Odometer_Rules : public Generator_Differential {
protected:
    // Actions of the given types, load cases of the given actions (group
    // codes: 0 none, 1..10 letter groups, -(ordinal + 1) a folder).
    static void Structure(const std::vector<int> &types, const std::vector<int> &action_of,
                          const std::vector<int> &group_code = {}, int imperfections = 0)
    {
        Init_Work_Actions(static_cast<int>(types.size()));
        for (size_t a = 0; a < types.size(); a++)
            Add_Work_Action(static_cast<int>(a) + 1, "A", types[a], types[a] == WORK_PERMANENT ? 10 : 0, 0, 2, 0);
        Init_Work_Groups(0);
        Init_Work_Load_Cases(static_cast<int>(action_of.size()));
        for (size_t i = 0; i < action_of.size(); i++)
            Add_Work_Load_Case(static_cast<int>(i) + 1, "L", action_of[i], group_code.empty() ? 0 : group_code[i]);
        Init_Work_Imperfections(imperfections);
        for (int i = 0; i < imperfections; i++)
            Add_Work_Imperfection(i + 1, "I");
        Finish_Work_Lists();
    }
    // The windows by default, the standard factors of the mode.
    static void Standard(int mode)
    {
        Generation_Settings.mode = mode;
        Generation_Settings.leading_unfavourable = 1;
        Use_Standard_Generation_Factors();
    }
    // User factors by load case {dom, sub, sup, inf}; imperfections {defined, sup}.
    static void User(int mode, const std::vector<std::vector<double>> &rows,
                     const std::vector<std::pair<int, double>> &imperfections = {})
    {
        Generation_Settings.mode = mode;
        Generation_Settings.leading_unfavourable = 1;
        Reset_Generated_Collectives();
        Load_Generation_Rule(nullptr);
        Build_Rule_Factor_Tables();
        Factor_Definition.definition = DEFINITION_USER;
        Factor_Definition.basis = GENERATION_BY_LOAD_CASES;
        for (size_t i = 0; i < rows.size(); i++) {
            Work_Factor_Row &row = Factor_Definition.tables[FACTOR_TABLE_LOAD_CASES][i];
            row.defined = 1;
            row.dom = rows[i][0], row.sub = rows[i][1], row.sup = rows[i][2], row.inf = rows[i][3];
        }
        for (size_t i = 0; i < imperfections.size(); i++) {
            Work_Factor_Row &row = Factor_Definition.tables[FACTOR_TABLE_IMPERFECTIONS][i];
            row.defined = imperfections[i].first;
            row.sup = imperfections[i].second;
        }
    }
    // Compared() leaves the reference's run last: the library's again.
    static void Run_Library()
    {
        testing::internal::CaptureStdout();
        Do_Generate_Lkoms();
        testing::internal::GetCapturedStdout();
    }
    static void Expect_Run(long long visited, long long cases, int found, int stop = STOP_COMPLETE)
    {
        std::vector<int> selected;
        for (int i = 0; i < Work_Actions.count; i++)
            selected.push_back(Work_Actions.rows[i].selected);
        EXPECT_EQ(Compared(), "");
        for (int i = 0; i < Work_Actions.count; i++)
            Work_Actions.rows[i].selected = selected[static_cast<size_t>(i)];
        Run_Library();
        EXPECT_EQ(Last_Generation_Stats().visited, visited);
        EXPECT_EQ(Last_Generation_Stats().cases, cases);
        EXPECT_EQ(Generated_Collective_Count(), found);
        EXPECT_EQ(Generation_Stop_Reason(), stop);
    }
};

// A leader-only load case at zero product: Q with load cases 1 {1.5 / 0}
// and 2, 3 {0 / 0}.  G-alone pass: Q may not act unfavourably, every digit
// stands at 1: 1 state of 8.  Q leading: 1 can change the key; 2 and 3
// only satisfy "Q unfavourable", and 2, the faster, stands for both: 4
// states of 8.  One collective, {1: 1.5}.
TEST_F(Reduced_Odometer_Rules, LeaderOnlyLoadCaseAtZeroProduct)
{
    Generator_Shape_Check(CALC_LINEAR, RULE_EUROCODE, LIMIT_ULTIMATE, COMBINATION_RARE);
    Structure({WORK_VARIABLE}, {0, 0, 0});
    User(MODE_EUROCODE, {{1, 1, 1.5, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}});
    Expect_Run(1 + 4, 16, 1);
    // A case limit in the stretch after the last state visited (index 11):
    // the run stops there, with the full odometer's count.
    Set_Generation_Case_Limit(14);
    Expect_Run(5, 14, 1, STOP_CASE_LIMIT);
}

// A letter member with gamma_inf 0: G (load case 1, free) and Q in letter
// group A (load cases 2, 3, 4), standard factors (EN 1990, German annex).
// G alone: member 2 or 3 chosen repeats member 1 chosen (Q 0 at state 1,
// rejected at state 2 in this pass): 2 states (G) of 12.  Q leading: member
// 1: G and 2 free, 4 states; members 2 and 3: their load case frozen at 2
// (at 1 it repeats member 1 at 1), 2 states each: 8 of 12.  Collectives:
// G 1.00 / 1.35 alone, and each with 1.5 Q of each member: 8.
TEST_F(Reduced_Odometer_Rules, LetterMemberWithGammaInfZero)
{
    Generator_Shape_Check(CALC_LINEAR, RULE_EUROCODE, LIMIT_ULTIMATE, COMBINATION_RARE);
    Structure({WORK_PERMANENT, WORK_VARIABLE}, {0, 1, 1, 1}, {0, 1, 1, 1});
    Standard(MODE_EUROCODE);
    Expect_Run(2 + 8, 24, 8);
    // A case limit inside the skipped stretch of members 2 and 3 of the
    // first pass (indices 4 to 11): the run stops at 6 with the two of
    // member 1.
    Set_Generation_Case_Limit(6);
    Expect_Run(2, 6, 2, STOP_CASE_LIMIT);
}

// A folder member with one load case: G (load case 1) and Q in the
// alternative folder F with the member folders F1 (load case 2) and F2
// (load case 3).  As the letter group: G alone 2 states of 8, Q leading 4
// (F1) + 2 (F2, load case 3 frozen at 2) of 8; 6 collectives.
TEST_F(Reduced_Odometer_Rules, FolderMemberWithOneLoadCase)
{
    Generator_Shape_Check(CALC_LINEAR, RULE_EUROCODE, LIMIT_ULTIMATE, COMBINATION_RARE);
    Init_Work_Actions(2);
    Add_Work_Action(1, "G", WORK_PERMANENT, 10, 0, 0, 0);
    Add_Work_Action(2, "Q", WORK_VARIABLE, 0, 0, 2, 0);
    Init_Work_Groups(3);
    Add_Work_Group("F", 1, -1, 1, 1);
    Add_Work_Group("F1", 1, 1, 0, 2);
    Add_Work_Group("F2", 1, 1, 0, 3);
    Init_Work_Load_Cases(3);
    Add_Work_Load_Case(1, "g", 0, 0);
    Add_Work_Load_Case(2, "q1", 1, -3);
    Add_Work_Load_Case(3, "q2", 1, -4);
    Init_Work_Imperfections(0);
    Finish_Work_Lists();
    Standard(MODE_EUROCODE);
    Expect_Run(2 + 6, 16, 6);
}

// An undefined imperfection: a nonlinear type, G (load case 1 {1.35 /
// 1.00}, psi 1 in mode 3), imperfection 1 undefined, 2 with sup 1; both
// signs, several, also without.  Of the 9 blocks per pass (both off; 1 on
// +/-; 2 on +/-; both on, four signs) every one with 1 on repeats the one
// with 1 off: 3 blocks of 2 states are visited in each of the two passes.
// Collectives: G 1.00 / 1.35, alone and with imperfection 2 at +1, -1.
TEST_F(Reduced_Odometer_Rules, UndefinedImperfection)
{
    Generator_Shape_Check(CALC_NONLINEAR, RULE_CHARACTERISTIC, LIMIT_ULTIMATE, COMBINATION_RARE);
    Structure({WORK_PERMANENT}, {0}, {}, 2);
    User(MODE_CHARACTERISTIC, {{1, 1, 1.35, 1.0}}, {{0, 1.0}, {1, 1.0}});
    Generation_Settings.both_signs = Generation_Settings.several_imperfections = 1;
    Generation_Settings.without_imperfections = 1;
    Expect_Run(2 * 3 * 2, 2 * 9 * 2, 6);
}

// A sign with sup 0.0003: -0.0003 and +0.0003 both round to 0, one key;
// the block with -1 repeats the one with +1.  Blocks off, +, - per pass:
// 2 visited of 3, 2 states each.  Collectives: G 1.00 / 1.35 without and
// with the imperfection (a member with product 0.0003).
TEST_F(Reduced_Odometer_Rules, SignWithSupRoundingToZero)
{
    Generator_Shape_Check(CALC_NONLINEAR, RULE_CHARACTERISTIC, LIMIT_ULTIMATE, COMBINATION_RARE);
    Structure({WORK_PERMANENT}, {0}, {}, 1);
    User(MODE_CHARACTERISTIC, {{1, 1, 1.35, 1.0}}, {{1, 0.0003}});
    Generation_Settings.both_signs = 1;
    Generation_Settings.without_imperfections = 1;
    Expect_Run(2 * 2 * 2, 2 * 3 * 2, 4);
}

// An assignment group with a constant: G (load case 1, always
// unfavourable) and Q (load cases 2, 3, free) in group 1: the group acts
// at 2 throughout, so 2 and 3 are pinned at 2.  G alone: Q pinned at 2 and
// rejected at 2: the block is skipped (0 of 4).  Q leading: 1 state of 4:
// {G 1.35, Q 1.5, Q 1.5}.
TEST_F(Reduced_Odometer_Rules, AssignmentGroupWithAConstant)
{
    Generator_Shape_Check(CALC_LINEAR, RULE_EUROCODE, LIMIT_ULTIMATE, COMBINATION_RARE);
    Structure({WORK_PERMANENT, WORK_VARIABLE}, {0, 1, 1});
    Generation_Rule_Record *rule = New_Generation_Rule(Check_List.head);
    rule->owner = Check_List.head;
    const Generation_Member members[] = {{ENTRY_LOAD_CASE, 1, WINDOW_UNFAVOURABLE, 1},
                                         {ENTRY_LOAD_CASE, 2, WINDOW_BOTH, 1},
                                         {ENTRY_LOAD_CASE, 3, WINDOW_BOTH, 1}};
    rule->members = static_cast<Generation_Member *>(std::malloc(sizeof members));
    std::copy(std::begin(members), std::end(members), rule->members);
    rule->member_count = 3;
    rule->mode = MODE_EUROCODE;
    rule->settings[3] = 1;
    rule->definition = DEFINITION_STANDARD;
    rule->situation = SITUATION_PERSISTENT;
    Reset_Generated_Collectives();
    Load_Generation_Rule(rule);
    Build_Rule_Factor_Tables();
    Load_Rule_Factors(rule);
    Expect_Run(0 + 1, 8, 1);
}

// A DIN 18800 per-action pass with another variable action: G, Q, W one
// load case each, no main combinations.  G alone: Q and W pinned at 1, 2
// states of 8; the pass of Q: W may not act unfavourably, G and Q free, 4
// of 8; the pass of W likewise.  Collectives: G 1.00 / 1.35 alone, with Q
// 1.5 and with W 1.5: 6.
TEST_F(Reduced_Odometer_Rules, Din18800PassWithAnotherVariableAction)
{
    Generator_Shape_Check(CALC_LINEAR, RULE_DIN18800, LIMIT_ULTIMATE, COMBINATION_RARE);
    Structure({WORK_PERMANENT, WORK_VARIABLE, WORK_VARIABLE}, {0, 1, 2});
    Standard(MODE_DIN18800);
    Generation_Settings.main_combinations = 0;
    Expect_Run(2 + 4 + 4, 24, 6);
}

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
TEST_F(Generator_Differential, SameCollectivesAsThroughTheDialog)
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
TEST_F(Generator_Differential, BoundedRunStopsAtTheUnattendedLimit)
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
