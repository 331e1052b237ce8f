// The reduced odometer of the generator against the full one
// (tests/checks/generator_reference.h): the same collectives, field by
// field and doubles bit for bit, the same found count, stop reason, cases
// counted, members and bytes, on the benchmark's shapes at sizes the suite
// can afford, on the building's runs and on a few hundred seeded random
// structures (bench/generator_sweep.cpp runs a larger sweep); and one small
// structure per rule of the reduced odometer, each showing that it visits
// fewer states than it counts and still keeps what the full one keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <iterator>
#include <vector>

#include "bench/generator_shapes.h"
#include "checks/check_list.h"
#include "checks/factor_tables.h"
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

}  // namespace
