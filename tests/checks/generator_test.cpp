// The load-collective generator and its rules: generations worked by hand
// from EN 1990 with the German annex (and DIN 1055-100, DIN 18800), the
// odometer's order, groups, folders and imperfections, duplicate keys, the
// limits and the memory budget, the key probe, and the rules' rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <iterator>
#include <vector>

#include "bench/generator_shapes.h"
#include "checks/check_list.h"
#include "checks/check_settings.h"
#include "checks/factor_tables.h"
#include "checks/generation_rules.h"
#include "checks/generator.h"
#include "checks/member_pool.h"
#include "checks/standard_factors.h"
#include "checks/timber_rules.h"
#include "checks/work_lists.h"
#include "common/memory.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "tests/test_support.h"

namespace {

// Load-case numbers: g permanent, q imposed (category A), w wind.
enum { LC_G = 1, LC_Q = 2, LC_W = 3 };

class Generator_Test : public ::testing::Test {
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
        Message_Log_Clear();
        type.type_id = 500;
        type.std_kind = LIMIT_ULTIMATE;
        type.std_rule = RULE_EUROCODE;
        type.calc_mode = CALC_LINEAR;
        type.characteristic_factor = 1.0;
        check = New_Design_Check();
        check->number = 1;
        check->type = &type;
        Generation_Settings = {};
    }
    void TearDown() override
    {
        Reset_Generation_Rules_For_Tests();
        Reset_Generator_For_Tests();
        Free_All_Checks();
        Free_Work_Lists();
        Reset_Load_Factor_Tables();
        Reset_Check_Settings();
        Reset_Standard_Factors();
        Queue_Reset();
    }

    // Actions G (permanent), Q (imposed, category A), W (wind), one load
    // case each, in the order g, q, w.
    static void Building()
    {
        Init_Work_Actions(3);
        Add_Work_Action(1, "Eigengewicht", WORK_PERMANENT, 10, 0, 0, 1);
        Add_Work_Action(2, "Nutzlast", WORK_VARIABLE, 0, 0, 2, 1);
        Add_Work_Action(3, "Wind", WORK_VARIABLE, 7, 0, 3, 1);
        Init_Work_Groups(0);
        Init_Work_Load_Cases(3);
        Add_Work_Load_Case(LC_G, "g", 0, 0);
        Add_Work_Load_Case(LC_Q, "q", 1, 0);
        Add_Work_Load_Case(LC_W, "w", 2, 0);
        Init_Work_Imperfections(0);
        ASSERT_EQ(Finish_Work_Lists(), 1);
    }
    // n load cases of one variable action, each free.
    static void Free_Load_Cases(int n, int imperfections = 0)
    {
        Init_Work_Actions(1);
        Add_Work_Action(1, "Last", WORK_VARIABLE, 0, 0, 2, 1);
        Init_Work_Groups(0);
        Init_Work_Load_Cases(n);
        for (int i = 0; i < n; i++)
            Add_Work_Load_Case(i + 1, "lf", 0, 0);
        Init_Work_Imperfections(imperfections);
        for (int i = 0; i < imperfections; i++)
            Add_Work_Imperfection(i + 1, "imp");
        ASSERT_EQ(Finish_Work_Lists(), 1);
    }
    // The calling order of a host: windows and flags, tables, factors.
    void Prepare(int mode, int kind, int combination)
    {
        Generation_Settings.mode = mode;
        Generation_Settings.check_kind = kind;
        Generation_Settings.combination = combination;
        Use_Standard_Generation_Factors();
    }
    // User-defined factors by load case: each row {sup, inf}, dom = sub = 1.
    static void User_Factors(const std::vector<std::pair<double, double>> &rows)
    {
        Reset_Generated_Collectives();
        Load_Generation_Rule(nullptr);
        Build_Rule_Factor_Tables();
        Factor_Definition.definition = DEFINITION_USER;
        Factor_Definition.basis = GENERATION_BY_LOAD_CASES;
        for (size_t i = 0; i < rows.size(); i++) {
            Work_Factor_Row &row = Factor_Definition.tables[FACTOR_TABLE_LOAD_CASES][i];
            row.defined = 1;
            row.dom = row.sub = 1.0;
            row.sup = rows[i].first;
            row.inf = rows[i].second;
        }
        for (int i = 0; i < Factor_Definition.counts[FACTOR_TABLE_IMPERFECTIONS]; i++) {
            Work_Factor_Row &row = Factor_Definition.tables[FACTOR_TABLE_IMPERFECTIONS][i];
            row.defined = 1;
            row.dom = row.sub = row.sup = row.inf = 1.0;
        }
    }
    // Each kept collective as "n:psi*gamma n:psi*gamma ..." (two decimals).
    static std::vector<std::string> Collectives()
    {
        std::vector<std::string> out;
        for (const Load_Collective_Record *c = Generated_Collectives_Check.collectives.head; c; c = c->next) {
            std::string text;
            char buffer[64];
            for (int i = 0; i < c->member_count; i++) {
                const Collective_Member &m = c->members[i];
                EXPECT_NEAR(m.factor, m.psi * m.gamma, 1e-12);
                std::snprintf(buffer, sizeof buffer, "%s%d:%.2f*%.2f", i ? " " : "", m.load_case, m.psi, m.gamma);
                text += buffer;
            }
            out.push_back(text);
        }
        return out;
    }
    static std::string Name(int n)
    {
        const Load_Collective_Record *c = Generated_Collectives_Check.collectives.head;
        for (int i = 1; c && i < n; i++)
            c = c->next;
        return c ? std::string(c->name) : "";
    }
};

using Strings = std::vector<std::string>;

// EN 1990 6.10 with DIN EN 1990/NA: gamma_G,sup 1.35, gamma_G,inf 1.00,
// gamma_Q 1.50 (0 favourable); psi_0 category A 0.7, wind 0.6.  The
// permanent action's psi is 1 in both roles.  Odometer g, q, w (g fastest).
// First G alone (no variable action acts): (1,1,1) g 1.00, (2,1,1) g 1.35.
// Then only combinations with the leading action unfavourable (state 2):
//   q leads: (1,2,1) g 1.00, q 1.0*1.50, w 0 dropped
//            (2,2,1) g 1.35, q 1.50
//            (1,2,2) g 1.00, q 1.50, w 0.6*1.50 = 0.90
//            (2,2,2) g 1.35, q 1.50, w 0.90
//   w leads: (1,1,2) g 1.00, w 1.50; (2,1,2) g 1.35, w 1.50;
//            (1,2,2) g 1.00, q 0.7*1.50 = 1.05, w 1.50; (2,2,2) g 1.35, ...
TEST_F(Generator_Test, EurocodeUltimateWorkedByHand)
{
    Building();
    Generation_Settings.leading_unfavourable = 1;
    Prepare(MODE_EUROCODE, 0, 0);
    Do_Generate_Lkoms();
    EXPECT_EQ(Collectives(), (Strings{
                                 "1:1.00*1.00",
                                 "1:1.00*1.35",
                                 "1:1.00*1.00 2:1.00*1.50",
                                 "1:1.00*1.35 2:1.00*1.50",
                                 "1:1.00*1.00 2:1.00*1.50 3:0.60*1.50",
                                 "1:1.00*1.35 2:1.00*1.50 3:0.60*1.50",
                                 "1:1.00*1.00 3:1.00*1.50",
                                 "1:1.00*1.35 3:1.00*1.50",
                                 "1:1.00*1.00 2:0.70*1.50 3:1.00*1.50",
                                 "1:1.00*1.35 2:0.70*1.50 3:1.00*1.50",
                             }));
    EXPECT_EQ(Generated_Collective_Count(), 10);
    EXPECT_EQ(Generation_Stop_Reason(), STOP_COMPLETE);
    EXPECT_EQ(Generation_Run_Note(), nullptr);
    EXPECT_EQ(Generated_Collectives_Check.collective_count, 10);
    EXPECT_EQ(Name(1), "LK 1 (auto)                   ");
    EXPECT_EQ(Name(10), "LK 10 (auto)                  ");
    const Load_Collective_Record *first = Generated_Collectives_Check.collectives.head;
    EXPECT_EQ(first->leading, -1);  // no action leads G alone
    EXPECT_EQ(first->members[0].unfavourable, 0);  // g at gamma_inf
    EXPECT_EQ(first->next->members[0].unfavourable, 1);
    const Load_Collective_Record *third = first->next->next;
    EXPECT_EQ(third->number, 3);
    EXPECT_EQ(third->rule, RULE_EUROCODE);
    EXPECT_EQ(third->leading, 1);  // the action Q, second in the list
    EXPECT_EQ(third->kind, LIMIT_ULTIMATE);
    EXPECT_EQ(third->combination, COMBINATION_RARE);
    EXPECT_EQ(third->owner, &Generated_Collectives_Check);
    EXPECT_EQ(third->members[0].unfavourable, 0);  // g at gamma_inf
    EXPECT_EQ(third->members[1].unfavourable, 1);  // q at gamma_sup
    EXPECT_EQ(Generated_Collectives_Check.collectives.tail->leading, 2);
    // Every action may lead after a run; Run_Generation_Rule keeps the flags.
    for (int i = 0; i < Work_Actions.count; i++)
        EXPECT_EQ(Work_Actions.rows[i].selected, 1);
    Load_Generation_Rule(nullptr);
    Run_Generation_Rule();
    EXPECT_EQ(Work_Actions.rows[0].selected, 0);
    EXPECT_EQ(Work_Actions.rows[1].selected, 1);
}

// Serviceability, EN 1990 6.15b/6.16b, gamma 1.0 (G both ways, Q 1.0 / 0):
// psi_1 category A 0.5, wind 0.2; psi_2 category A 0.3, wind 0.
// First the permanent part alone, {g 1} (g's product is 1.0 in both
// states).  Frequent: q leads -> {g 1, q 0.5}; the other three repeat it
// (w with psi_2 0 drops out).  w leads -> {g 1, w 0.2}, {g 1, q 0.3, w 0.2}.
// Quasi-permanent (psi_2 in both roles): q leads -> {g 1, q 0.3}; w leads ->
// {g 1} (w 0 drops) and {g 1, q 0.3} repeat LK 1 and LK 2.
TEST_F(Generator_Test, EurocodeServiceabilityWorkedByHand)
{
    Building();
    Generation_Settings.leading_unfavourable = 1;
    Prepare(MODE_EUROCODE, 1, 1);
    Do_Generate_Lkoms();
    EXPECT_EQ(Collectives(), (Strings{"1:1.00*1.00", "1:1.00*1.00 2:0.50*1.00", "1:1.00*1.00 3:0.20*1.00",
                                      "1:1.00*1.00 2:0.30*1.00 3:0.20*1.00"}));
    EXPECT_EQ(Generated_Collectives_Check.collectives.head->combination, COMBINATION_FREQUENT);
    Prepare(MODE_EUROCODE, 1, 2);
    Do_Generate_Lkoms();
    EXPECT_EQ(Collectives(), (Strings{"1:1.00*1.00", "1:1.00*1.00 2:0.30*1.00"}));
    EXPECT_EQ(Generated_Collectives_Check.collectives.head->kind, LIMIT_SERVICEABILITY);
}

// Mode 3 on two free load cases a {sup 2, inf 1}, b {sup 3, inf 0}, psi 1:
// the order (1,1), (2,1), (1,2), (2,2); b at inf has product 0 and is left
// out.  A third pass with a {1, 1}: (2,1) repeats (1,1), (2,2) repeats (1,2).
TEST_F(Generator_Test, OdometerOrderAndZeroProducts)
{
    Free_Load_Cases(2);
    Generation_Settings.mode = MODE_CHARACTERISTIC;
    User_Factors({{2, 1}, {3, 0}});
    Do_Generate_Lkoms();
    EXPECT_EQ(Collectives(),
              (Strings{"1:1.00*1.00", "1:1.00*2.00", "1:1.00*1.00 2:1.00*3.00", "1:1.00*2.00 2:1.00*3.00"}));
    EXPECT_EQ(Generated_Collectives_Check.collectives.head->rule, RULE_CHARACTERISTIC);
    User_Factors({{1, 1}, {3, 0}});
    Do_Generate_Lkoms();
    EXPECT_EQ(Collectives(), (Strings{"1:1.00*1.00", "1:1.00*1.00 2:1.00*3.00"}));
    EXPECT_EQ(Name(2), "LK 2 (auto)                   ");
}

TEST_F(Generator_Test, EmptyStructureKeepsNothing)
{
    Free_Load_Cases(0);
    Prepare(MODE_EUROCODE, 0, 0);
    Do_Generate_Lkoms();
    EXPECT_EQ(Generated_Collective_Count(), 0);
    EXPECT_EQ(Generation_Stop_Reason(), STOP_COMPLETE);
    EXPECT_EQ(Generated_Collectives_Check.collectives.head, nullptr);
    Generation_Settings.mode = MODE_CHARACTERISTIC;
    Do_Generate_Lkoms();
    EXPECT_EQ(Generated_Collective_Count(), 0);
    EXPECT_EQ(Last_Generation_Stats().cases, 2);  // the one empty combination, in each of the two passes
}

// Letter group A of three load cases 1..3 and a free load case 4 (mode 3,
// factors {2, 1}): exactly one member acts, the first first; for each the
// free load case and the member run (1,1), (2,1), (1,2), (2,2).  The load
// cases are of a variable action: the first pass, of no variable action
// acting unfavourably, keeps each member with 4 at state 1; the second
// pass then finds those three again.
TEST_F(Generator_Test, LetterGroupOfThree)
{
    Init_Work_Actions(1);
    Add_Work_Action(1, "Last", WORK_VARIABLE, 0, 0, 2, 1);
    Init_Work_Groups(0);
    Init_Work_Load_Cases(4);
    for (int i = 1; i <= 3; i++)
        Add_Work_Load_Case(i, "a", 0, 1);
    Add_Work_Load_Case(4, "frei", 0, 0);
    Init_Work_Imperfections(0);
    ASSERT_EQ(Finish_Work_Lists(), 1);
    Generation_Settings.mode = MODE_CHARACTERISTIC;
    User_Factors({{2, 1}, {2, 1}, {2, 1}, {2, 1}});
    Do_Generate_Lkoms();
    Strings want;
    for (int member = 1; member <= 3; member++)
        want.push_back(std::to_string(member) + ":1.00*1.00 4:1.00*1.00");
    for (int member = 1; member <= 3; member++)
        for (int free_state : {1, 2})
            for (int member_state : {1, 2}) {
                if (free_state == 1 && member_state == 1)
                    continue;
                char text[64];
                std::snprintf(text, sizeof text, "%d:1.00*%.2f 4:1.00*%.2f", member, member_state * 1.0,
                              free_state * 1.0);
                want.push_back(text);
            }
    EXPECT_EQ(Collectives(), want);
    EXPECT_EQ(Last_Generation_Stats().cases, 2 * 12);
}

// An alternative folder F with the additive folders F1 (load case 1) and
// F2 (load cases 2, 3), and a load case 4 outside (mode 3, factors {2, 1}).
// While F1 is chosen, 2 and 3 carry negative states: not acting, no digits.
TEST_F(Generator_Test, AlternativeFolderGroup)
{
    Init_Work_Actions(1);
    Add_Work_Action(1, "Last", WORK_VARIABLE, 0, 0, 2, 1);
    Init_Work_Groups(3);
    Add_Work_Group("F", 0, -1, 1, 1);
    Add_Work_Group("F1", 0, 1, 0, 2);
    Add_Work_Group("F2", 0, 1, 0, 3);
    Init_Work_Load_Cases(4);
    // group code -(ordinal + 1): F1 has ordinal 2, F2 ordinal 3.
    Add_Work_Load_Case(1, "a", 0, -3);
    Add_Work_Load_Case(2, "b", 0, -4);
    Add_Work_Load_Case(3, "c", 0, -4);
    Add_Work_Load_Case(4, "d", 0, 0);
    Init_Work_Imperfections(0);
    ASSERT_EQ(Finish_Work_Lists(), 1);
    ASSERT_EQ(Highest_Alternative_Group, 11);
    Generation_Settings.mode = MODE_CHARACTERISTIC;
    User_Factors({{2, 1}, {2, 1}, {2, 1}, {2, 1}});
    Do_Generate_Lkoms();
    Strings got = Collectives();
    // F1: 1 and 4 free -> 4 collectives; F2: 2, 3, 4 free -> 8.  The first
    // pass (no variable action unfavourable) keeps F1 and F2 at state 1.
    ASSERT_EQ(got.size(), 12u);
    EXPECT_EQ(got[0], "1:1.00*1.00 4:1.00*1.00");
    EXPECT_EQ(got[1], "2:1.00*1.00 3:1.00*1.00 4:1.00*1.00");
    EXPECT_EQ(got[2], "1:1.00*2.00 4:1.00*1.00");
    EXPECT_EQ(got[4], "1:1.00*2.00 4:1.00*2.00");
    EXPECT_EQ(got[5], "2:1.00*2.00 3:1.00*1.00 4:1.00*1.00");
    EXPECT_EQ(got[11], "2:1.00*2.00 3:1.00*2.00 4:1.00*2.00");
    EXPECT_EQ(Last_Generation_Stats().cases, 2 * 12);
}

// Imperfections A, B, C (numbers 1..3, members -1..-3) on a nonlinear type,
// both signs and several at once, no load case: first none (kept only with
// without_imperfections; here off, so not), then A+, A-, B+, B-, A+B+,
// A-B+, A+B-, A-B-, C+, C-, A+C+, ...: every sign pattern of each subset once.
TEST_F(Generator_Test, ImperfectionsWithBothSigns)
{
    type.calc_mode = CALC_NONLINEAR;
    Free_Load_Cases(0, 3);
    Generation_Settings.mode = MODE_CHARACTERISTIC;
    Generation_Settings.both_signs = 1;
    Generation_Settings.several_imperfections = 1;
    User_Factors({});
    Do_Generate_Lkoms();
    Strings got = Collectives();
    ASSERT_EQ(got.size(), 26u);  // 3^3 - 1 sign patterns
    EXPECT_EQ(got[0], "-1:1.00*1.00");
    EXPECT_EQ(got[1], "-1:1.00*-1.00");
    EXPECT_EQ(got[2], "-2:1.00*1.00");
    EXPECT_EQ(got[3], "-2:1.00*-1.00");
    EXPECT_EQ(got[4], "-1:1.00*1.00 -2:1.00*1.00");
    EXPECT_EQ(got[5], "-1:1.00*-1.00 -2:1.00*1.00");
    EXPECT_EQ(got[6], "-1:1.00*1.00 -2:1.00*-1.00");
    EXPECT_EQ(got[7], "-1:1.00*-1.00 -2:1.00*-1.00");
    EXPECT_EQ(got[8], "-3:1.00*1.00");
    EXPECT_EQ(got[25], "-1:1.00*-1.00 -2:1.00*-1.00 -3:1.00*-1.00");
    EXPECT_EQ(Generated_Collectives_Check.collectives.head->members[0].unfavourable, 1);
    // Without several imperfections: the six single ones.
    Generation_Settings.several_imperfections = 0;
    Do_Generate_Lkoms();
    EXPECT_EQ(Collectives().size(), 6u);
    // A linear type: imperfections never vary, nothing acts (one empty
    // combination in each of the two passes).
    type.calc_mode = CALC_LINEAR;
    Do_Generate_Lkoms();
    EXPECT_EQ(Generated_Collective_Count(), 0);
    EXPECT_EQ(Last_Generation_Stats().cases, 2);
}

// No leading candidate (every flag 0): each action leads in turn, the
// permanent one too, and duplicates are removed across the passes.  With
// leading_unfavourable off, the g-leading pass repeats collectives of the
// q and w passes only where the psi agree: g leading gives q and w their
// psi_0, as the q pass does for w and the w pass for q.
TEST_F(Generator_Test, NoLeadingCandidateEveryActionLeads)
{
    Building();
    Prepare(MODE_EUROCODE, 0, 0);
    for (int i = 0; i < Work_Actions.count; i++)
        Work_Actions.rows[i].selected = 0;
    Do_Generate_Lkoms();
    Strings got = Collectives();
    // g leads: g 1.00/1.35 x q {0, 1.05} x w {0, 0.90}: 8 distinct.
    // q leads: q 1.50 adds 4 ({g, q}, {g, q, w 0.90}; with q at inf the
    //   collectives equal those of g's pass).  w leads: w 1.50 adds 4.
    EXPECT_EQ(got.size(), 16u);
    EXPECT_EQ(got[0], "1:1.00*1.00");
    EXPECT_EQ(got[8], "1:1.00*1.00 2:1.00*1.50");
}

// The key rounds each product to 0.001, half away from zero: 1.0000 and
// 1.0004 are one key, 1.0004 and 1.0006 two; -0.0004 and 0.0004 are one
// (both 0); an imperfection with product 0 is a member.
TEST_F(Generator_Test, DuplicateKeysRoundProducts)
{
    struct Case {
        double sup, inf;
        size_t kept;
    } cases[] = {{1.0004, 1.0000, 1}, {1.0006, 1.0004, 2}, {0.0004, -0.0004, 1}, {1.0005, 1.0, 2}};
    for (const Case &c : cases) {
        Free_Load_Cases(1);
        Generation_Settings.mode = MODE_CHARACTERISTIC;
        User_Factors({{c.sup, c.inf}});
        Do_Generate_Lkoms();
        EXPECT_EQ(Collectives().size(), c.kept) << c.sup << " / " << c.inf;
    }
    type.calc_mode = CALC_NONLINEAR;
    Free_Load_Cases(0, 1);
    Generation_Settings.mode = MODE_CHARACTERISTIC;
    User_Factors({});
    Factor_Definition.tables[FACTOR_TABLE_IMPERFECTIONS][0].sup = 0.0;
    Do_Generate_Lkoms();
    EXPECT_EQ(Collectives(), (Strings{"-1:1.00*0.00"}));
}

// Every action leads and most combinations repeat: 6 load cases of six
// permanent-like actions with gamma 1 both ways and psi 1 give one key,
// found by the first pass (no variable action unfavourable); each of the
// six leading passes repeats it 64 times.
TEST_F(Generator_Test, DuplicateHeavyStructure)
{
    Init_Work_Actions(6);
    for (int a = 1; a <= 6; a++)
        Add_Work_Action(a, "v", WORK_VARIABLE, 0, 0, 2, 1);
    Init_Work_Groups(0);
    Init_Work_Load_Cases(6);
    for (int a = 1; a <= 6; a++)
        Add_Work_Load_Case(a, "lf", a - 1, 0);
    Init_Work_Imperfections(0);
    ASSERT_EQ(Finish_Work_Lists(), 1);
    Generation_Settings.mode = MODE_EUROCODE;
    User_Factors({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    Do_Generate_Lkoms();
    EXPECT_EQ(Collectives(), (Strings{"1:1.00*1.00 2:1.00*1.00 3:1.00*1.00 4:1.00*1.00 5:1.00*1.00 6:1.00*1.00"}));
    EXPECT_EQ(Last_Generation_Stats().cases, 7 * 64);
}

// Twelve free load cases with {2, 1}: 4096 distinct collectives.  The
// limit 3000 ends the run after the 3001st; the stored count is -3001.
TEST_F(Generator_Test, EnumerationLimitStopsAndIsStoredNegated)
{
    Free_Load_Cases(12);
    Generation_Settings.mode = MODE_CHARACTERISTIC;
    User_Factors(std::vector<std::pair<double, double>>(12, {2, 1}));
    testing::internal::CaptureStdout();
    Do_Generate_Lkoms();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Generated_Collective_Count(), 3001);
    EXPECT_EQ(Generated_Collectives_Check.collective_count, 3001);
    EXPECT_EQ(Generation_Stop_Reason(), STOP_ENUMERATION_LIMIT);
    EXPECT_NE(out.find("(Aufzählungsgrenze überschritten)"), std::string::npos) << out;
    EXPECT_NE(out.find("3001 Lastkollektive behalten"), std::string::npos) << out;
    Generation_Rule_Record *rule = Store_Generation_Rule(check, nullptr);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->found, -3001);
    EXPECT_EQ(check->generation_rule_count, 1);
    EXPECT_EQ(std::string(rule->name), "Generierungsvorschrift 1      ");
    // A budget too small for the first collective: stopped with none, -1.
    Set_Generation_Memory_Budget(100);
    testing::internal::CaptureStdout();
    Do_Generate_Lkoms();
    out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Generation_Stop_Reason(), STOP_MEMORY_BUDGET);
    EXPECT_EQ(Generated_Collective_Count(), 0);
    EXPECT_NE(out.find("(Speicherbudget erreicht)"), std::string::npos) << out;
    EXPECT_EQ(Store_Generation_Rule(check, rule), rule);
    EXPECT_EQ(rule->found, -1);
    // A complete run stores its count as it is.
    Set_Generation_Memory_Budget(0);
    Set_Generation_Limits(3000, 5000, 2000, 100);
    Do_Generate_Lkoms();
    EXPECT_EQ(Generation_Stop_Reason(), STOP_COMPLETE);
    Store_Generation_Rule(check, rule);
    EXPECT_EQ(rule->found, 4096);
}

// Mode 2 with the main combinations: the limit passed in the main pass
// ends the run before any per-action pass.  The first pass (16 cases)
// keeps {1..4 at 1.00}; the main pass repeats it, then keeps 10 more.
TEST_F(Generator_Test, Din18800LimitInMainPass)
{
    Free_Load_Cases(4);
    Generation_Settings.mode = MODE_DIN18800;
    Generation_Settings.main_combinations = 1;
    User_Factors(std::vector<std::pair<double, double>>(4, {2, 1}));
    Set_Generation_Limits(3000, 10, 10, 10);
    testing::internal::CaptureStdout();
    Do_Generate_Lkoms();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Generated_Collective_Count(), 11);
    EXPECT_EQ(Generation_Stop_Reason(), STOP_ENUMERATION_LIMIT);
    for (const Load_Collective_Record *c = Generated_Collectives_Check.collectives.head; c; c = c->next)
        EXPECT_EQ(c->leading, 0) << c->number;  // all of the main pass
    EXPECT_EQ(Last_Generation_Stats().cases, 16 + 11);
}

// A run on 30 free load cases with the limit at its maximum and a budget of
// 64 KiB stops with "memory budget" and its line, keeping what fitted.
TEST_F(Generator_Test, MemoryBudgetStopsALargeRun)
{
    Free_Load_Cases(30);
    Generation_Settings.mode = MODE_CHARACTERISTIC;
    User_Factors(std::vector<std::pair<double, double>>(30, {2, 1}));
    Set_Generation_Limits(3000, 2000000000, 2000, 100);
    int enumeration = 0;
    Get_Generation_Limits(nullptr, &enumeration, nullptr, nullptr);
    EXPECT_EQ(enumeration, GENERATION_ENUMERATION_MAXIMUM);
    Set_Generation_Memory_Budget(64 * 1024);
    EXPECT_EQ(Get_Generation_Memory_Budget(), 64 * 1024);
    testing::internal::CaptureStdout();
    Do_Generate_Lkoms();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Generation_Stop_Reason(), STOP_MEMORY_BUDGET);
    EXPECT_GT(Generated_Collective_Count(), 0);
    EXPECT_EQ(Generated_Collectives_Check.collective_count, Generated_Collective_Count());
    EXPECT_LE(Last_Generation_Stats().peak_bytes, 64 * 1024);
    EXPECT_NE(out.find("nicht vollständig (Speicherbudget erreicht): Nachweis"), std::string::npos) << out;
}

// The duplicate table grows when a new key is kept, not before a probe:
// 9 load cases of a permanent action with {2, 1} give 512 distinct
// collectives in the first pass; the 512th fills the 1024 slots to half,
// and the 512 repeats of the characteristic pass leave the table so.  A
// budget of exactly what the run holds lets it complete.
TEST_F(Generator_Test, DuplicatesDoNotGrowTheTable)
{
    Init_Work_Actions(1);
    Add_Work_Action(1, "G", WORK_PERMANENT, 10, 0, 0, 0);
    Init_Work_Groups(0);
    Init_Work_Load_Cases(9);
    for (int i = 0; i < 9; i++)
        Add_Work_Load_Case(i + 1, "g", 0, 0);
    Init_Work_Imperfections(0);
    ASSERT_EQ(Finish_Work_Lists(), 1);
    Generation_Settings.mode = MODE_CHARACTERISTIC;
    User_Factors(std::vector<std::pair<double, double>>(9, {2, 1}));
    Do_Generate_Lkoms();
    ASSERT_EQ(Generated_Collective_Count(), 512);
    const long long held =
        512 * static_cast<long long>(sizeof(Load_Collective_Record) + 9 * sizeof(Collective_Member)) +
        1024 * static_cast<long long>(sizeof(void *) + sizeof(uint64_t));
    EXPECT_EQ(Last_Generation_Stats().peak_bytes, held);
    Set_Generation_Memory_Budget(held);
    Do_Generate_Lkoms();
    EXPECT_EQ(Generation_Stop_Reason(), STOP_COMPLETE);
    EXPECT_EQ(Generated_Collective_Count(), 512);
}

// The key probe: more than 1,000,000 states examined with the Esc poll on
// and no key queued complete (hitkey would end the program after 1,000,000
// idle polls); a queued Esc stops a run with the display flag set.  Ten
// load cases {2, 1} of one action and 1000 actions without load cases,
// each leading in turn (leading_unfavourable off): every pass examines the
// 1024 states again, all repeating the first pass's.
TEST_F(Generator_Test, KeyProbeNeitherStallsNorLosesEsc)
{
    Init_Work_Actions(1001);
    for (int a = 1; a <= 1001; a++)
        Add_Work_Action(a, "Last", WORK_VARIABLE, 0, 0, 2, 1);
    Init_Work_Groups(0);
    Init_Work_Load_Cases(10);
    for (int i = 0; i < 10; i++)
        Add_Work_Load_Case(i + 1, "lf", 0, 0);
    Init_Work_Imperfections(0);
    ASSERT_EQ(Finish_Work_Lists(), 1);
    Generation_Settings.mode = MODE_EUROCODE;
    User_Factors(std::vector<std::pair<double, double>>(10, {2, 1}));
    Generation_Settings.leading_unfavourable = 0;
    Set_Generation_Escape_Poll(1);
    Do_Generate_Lkoms();
    EXPECT_EQ(Generation_Stop_Reason(), STOP_COMPLETE);
    EXPECT_GT(Last_Generation_Stats().visited, 1000000);
    EXPECT_EQ(Generated_Collective_Count(), 1024);
    Set_Generation_Escape_Poll(0);
    // With the manager's display: the progress text after each million.
    Generator_Display_Flag = 1;
    Do_Generate_Lkoms();
    EXPECT_EQ(Generation_Stop_Reason(), STOP_COMPLETE);
    // A queued Esc ends the run at its first case, in modes 0 and 1; the
    // line goes into a box while the manager is shown.
    for (int mode : {MODE_DIN1055, MODE_EUROCODE}) {
        Generation_Settings.mode = mode;
        Script_Event esc;
        esc.kind = EVENT_KEY;
        esc.value = 27;
        Queue_Push(esc);
        Message_Log_Clear();
        Do_Generate_Lkoms();
        EXPECT_EQ(Generation_Stop_Reason(), STOP_ESCAPE) << mode;
        EXPECT_EQ(Last_Generation_Stats().cases, 1) << mode;
        ASSERT_EQ(Message_Log().size(), 1u) << mode;
        EXPECT_EQ(Message_Log()[0].title, "Lastkollektiv-Generierung");
        EXPECT_NE(Message_Log_Text().find("(mit [Esc] abgebrochen)"), std::string::npos) << Message_Log_Text();
    }
    // Without the display and without a host's request no key is taken.
    Generator_Display_Flag = 0;
    Script_Event key;
    key.kind = EVENT_KEY;
    key.value = 27;
    Queue_Push(key);
    Do_Generate_Lkoms();
    EXPECT_EQ(Generation_Stop_Reason(), STOP_COMPLETE);
    EXPECT_EQ(hitkey(), 27);  // still queued for whoever asks next
}

// Cases are counted as the full odometer steps through them, also where
// the reduced one skips: 52 (and 130) load cases of a permanent action
// with gamma 1.0 both ways give one key, the one state visited per pass,
// but 2^52 states counted, beyond the millions cap of 2,000,000,000
// millions: the run stops there, as the full odometer would after some
// weeks.
TEST_F(Generator_Test, MillionsCapCountsTheFullOdometer)
{
    for (int n : {52, 130}) {
        Init_Work_Actions(1);
        Add_Work_Action(1, "G", WORK_PERMANENT, 10, 0, 0, 0);
        Init_Work_Groups(0);
        Init_Work_Load_Cases(n);
        for (int i = 0; i < n; i++)
            Add_Work_Load_Case(i + 1, "g", 0, 0);
        Init_Work_Imperfections(0);
        ASSERT_EQ(Finish_Work_Lists(), 1);
        Generation_Settings.mode = MODE_CHARACTERISTIC;
        User_Factors(std::vector<std::pair<double, double>>(static_cast<size_t>(n), {1, 1}));
        testing::internal::CaptureStdout();
        Do_Generate_Lkoms();
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(Generation_Stop_Reason(), STOP_CASE_LIMIT) << n;
        EXPECT_EQ(Last_Generation_Stats().cases, 2000000001000000LL) << n;
        EXPECT_EQ(Last_Generation_Stats().visited, 1) << n;  // the cap lies in the first pass: 2^52 > 2 * 10^15
        EXPECT_EQ(Generated_Collective_Count(), 1) << n;
    }
}

// Ten letter groups of four imposed load cases beside G: the pass of the
// permanent actions alone skips every block in which a group's member is
// not its first (that member can only stand favourably, with no trace),
// 4^10 - 1 of them.  A limit the full index passes inside such a stretch
// ends the run there, as it ends the full odometer, instead of after the
// stretch: the blocks stepped stay few, and the result is the full
// odometer's.
TEST_F(Generator_Test, ALimitInsideASkippedStretchEndsTheRunThere)
{
    Init_Work_Actions(2);
    Add_Work_Action(1, "G", WORK_PERMANENT, 10, 0, 0, 0);
    Add_Work_Action(2, "Q", WORK_VARIABLE, 0, 0, 2, 0);
    Init_Work_Groups(0);
    Init_Work_Load_Cases(41);
    Add_Work_Load_Case(1, "g", 0, 0);
    for (int i = 0; i < 40; i++)
        Add_Work_Load_Case(10 + i, "q", 1, 1 + i / 4);
    Init_Work_Imperfections(0);
    ASSERT_EQ(Finish_Work_Lists(), 1);
    Generation_Settings.leading_unfavourable = 1;
    Prepare(MODE_EUROCODE, 0, 0);
    Set_Generation_Case_Limit(1000);
    testing::internal::CaptureStdout();
    Do_Generate_Lkoms();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Generation_Stop_Reason(), STOP_CASE_LIMIT);
    EXPECT_EQ(Last_Generation_Stats().cases, 1000);
    // G alone, favourable and unfavourable: the first block's two states.
    EXPECT_EQ(Generated_Collective_Count(), 2);
    EXPECT_EQ(Last_Generation_Stats().visited, 2);
    EXPECT_LE(Last_Generation_Stats().blocks, 1000);
}

// Esc is taken in a skipped stretch too: here the first pass's one block
// is skipped (Q stands unfavourably by its window, which that pass
// rejects), and a queued Esc ends the run behind it, its two cases
// counted, before the leading pass examines any.
TEST_F(Generator_Test, EscInASkippedStretchEndsTheRun)
{
    Building();
    Prepare(MODE_EUROCODE, 0, 0);
    Work_Load_Cases.rows[1].window_state = WINDOW_UNFAVOURABLE;
    Set_Generation_Escape_Poll(1);
    Script_Event esc;
    esc.kind = EVENT_KEY;
    esc.value = 27;
    Queue_Push(esc);
    testing::internal::CaptureStdout();
    Do_Generate_Lkoms();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Generation_Stop_Reason(), STOP_ESCAPE);
    EXPECT_EQ(Last_Generation_Stats().visited, 0);
    EXPECT_EQ(Last_Generation_Stats().cases, 4);  // g and w free: 2^2
    EXPECT_EQ(Generated_Collective_Count(), 0);
}

TEST_F(Generator_Test, CaseLimitBoundsARun)
{
    Free_Load_Cases(10);
    Generation_Settings.mode = MODE_CHARACTERISTIC;
    User_Factors(std::vector<std::pair<double, double>>(10, {2, 1}));
    // The first pass (1024 cases) keeps only its first, all at 1.00; the
    // characteristic pass repeats it and keeps the rest.
    Set_Generation_Case_Limit(100);
    testing::internal::CaptureStdout();
    Do_Generate_Lkoms();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Generation_Stop_Reason(), STOP_CASE_LIMIT);
    EXPECT_EQ(Last_Generation_Stats().cases, 100);
    EXPECT_EQ(Generated_Collective_Count(), 1);
    Set_Generation_Case_Limit(1024 + 100);
    testing::internal::CaptureStdout();
    Do_Generate_Lkoms();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Generation_Stop_Reason(), STOP_CASE_LIMIT);
    EXPECT_EQ(Last_Generation_Stats().cases, 1124);
    EXPECT_EQ(Generated_Collective_Count(), 100);
    Set_Generation_Case_Limit(2 * 1024);  // exactly the run's cases: complete
    Do_Generate_Lkoms();
    EXPECT_EQ(Generation_Stop_Reason(), STOP_COMPLETE);
}

TEST(Generation_Limits, Normalisation)
{
    Reset_Generation_Rules_For_Tests();
    struct Case {
        int in[4];
        int out[4];  // stored-rule, enumeration, second, generate-now
    } cases[] = {
        {{0, 3000, 2000, 100}, {0, 3000, 2000, 100}},
        {{50, 1000, 2000, 500}, {500, 1000, 1000, 500}},
        {{5000, 3000, 2000, 100}, {5000, 3000, 2000, 100}},
        {{-1, 2000000, 2000000, 2000000},
         {-1, GENERATION_ENUMERATION_MAXIMUM, GENERATION_ENUMERATION_MAXIMUM, GENERATION_ENUMERATION_MAXIMUM}},
    };
    for (const Case &c : cases) {
        Set_Generation_Limits(c.in[0], c.in[1], c.in[2], c.in[3]);
        int got[4];
        Get_Generation_Limits(&got[0], &got[1], &got[2], &got[3]);
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(got[i], c.out[i]) << c.in[0] << " " << c.in[1] << " field " << i;
    }
    Get_Generation_Limits(nullptr, nullptr, nullptr, nullptr);
    int d[5];
    Get_Generation_Defaults(&d[0], &d[1], &d[2], &d[3], &d[4]);
    EXPECT_EQ(std::vector<int>(d, d + 5), (std::vector<int>{0, 0, 1, 1, 1}));  // both signs
    Reset_Generation_Rules_For_Tests();
}

}  // namespace

namespace {

// Rules: the standard rule of a check, loading a rule's members into the
// windows, factors by rule, and the rows in the block.
TEST_F(Generator_Test, StandardRuleTakesTheGammaChoice)
{
    Building();
    type.std_rule = RULE_DIN1055;
    type.std_kind = LIMIT_ULTIMATE;
    Global_Check_Settings.gamma_g_choice = 2;
    Generation_Rule_Record *rule = Make_Standard_Generation_Rule(check);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(std::string(rule->name), "Standardgenerierungsvorschrift");
    EXPECT_EQ(rule->mode, MODE_DIN1055);
    EXPECT_EQ(rule->kind, 0);
    EXPECT_EQ(rule->variant, 1);
    EXPECT_EQ(std::vector<int>(rule->settings, rule->settings + 5), (std::vector<int>{0, 0, 1, 1, 1}));
    ASSERT_EQ(rule->member_count, 6);
    EXPECT_EQ(rule->members[0].kind, 1);
    EXPECT_EQ(rule->members[3].kind, 2);
    EXPECT_EQ(rule->members[3].state, WINDOW_BOTH);
    EXPECT_EQ(rule->definition, DEFINITION_STANDARD);
    EXPECT_EQ(rule->situation, SITUATION_PERSISTENT);
    EXPECT_EQ(check->generation_rule_count, 0);  // the caller counts
    type.std_rule = RULE_EUROCODE;
    type.std_kind = LIMIT_SERVICEABILITY;
    type.std_combination = COMBINATION_QUASI_PERMANENT;
    Generation_Rule_Record *service = Make_Standard_Generation_Rule(check);
    EXPECT_EQ(service->mode, MODE_EUROCODE);
    EXPECT_EQ(service->kind, 1);
    EXPECT_EQ(service->variant, 2);
}

// A rule's members set windows, groups and leading flags; a member naming
// no row is skipped; group members land in their group window, the rest in
// the pool, and the state windows list groups first.
TEST_F(Generator_Test, LoadingARuleFillsTheWindows)
{
    Building();
    Generation_Rule_Record *rule = New_Generation_Rule(check);
    Generation_Member members[] = {{1, 2, 0, 0}, {2, LC_G, 2, 0}, {2, LC_Q, 1, 3}, {2, LC_W, 1, 3}, {2, 99, 1, 0}};
    rule->members = static_cast<Generation_Member *>(std::malloc(sizeof members));
    std::memcpy(rule->members, members, sizeof members);
    rule->member_count = 5;
    rule->mode = MODE_EUROCODE;
    rule->settings[3] = 1;
    Load_Generation_Rule(rule);
    EXPECT_EQ(Work_Actions.rows[0].selected, 0);  // permanent: no candidate
    EXPECT_EQ(Work_Actions.rows[1].selected, 0);  // set 0 by the rule
    EXPECT_EQ(Work_Actions.rows[2].selected, 1);  // variable by default
    EXPECT_EQ(Work_Load_Cases.rows[0].window_state, 2);
    EXPECT_EQ(Assignment_Group[2].window_state, 1);
    EXPECT_EQ(Group_Window[2][0].item, &Work_Load_Cases.rows[1]);
    EXPECT_EQ(Group_Window[2][1].item, &Work_Load_Cases.rows[2]);
    EXPECT_EQ(Pool_Window[0].item, &Work_Load_Cases.rows[0]);
    EXPECT_EQ(Pool_Window[1].kind, ENTRY_EMPTY);
    EXPECT_EQ(State_Window[0][0].kind, ENTRY_GROUP);
    EXPECT_EQ(State_Window[1][0].item, &Work_Load_Cases.rows[0]);
    EXPECT_EQ(State_Window[2][0].kind, ENTRY_EMPTY);
    EXPECT_EQ(Generation_Settings.mode, MODE_EUROCODE);
    EXPECT_EQ(Generation_Settings.leading_unfavourable, 1);
    // Stored back: the group is the window's, the states the rows'.
    Generation_Rule_Record *stored = Store_Generation_Rule(check, nullptr);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->number, 1);
    ASSERT_EQ(stored->member_count, 6);
    EXPECT_EQ(stored->members[4].group, 3);
    EXPECT_EQ(stored->members[4].state, 1);
    EXPECT_EQ(stored->members[3].group, 0);
    // Sync: a group moved to state window 2 gives its members state 2.
    State_Window[1][1] = State_Window[0][0];
    State_Window[0][0] = {ENTRY_EMPTY, nullptr};
    Sync_Window_States();
    EXPECT_EQ(Assignment_Group[2].window_state, 2);
    EXPECT_EQ(Work_Load_Cases.rows[1].window_state, 2);
    EXPECT_EQ(Work_Load_Cases.rows[2].window_state, 2);
}

// The groups act together: q and w in one group of window 3 act only both
// favourably or both unfavourably.  G alone first: {g 1.00}, {g 1.35}.
// Eurocode, q or w leading unfavourable:
// q leads -> (1,2,2) {g 1.00, q 1.50, w 0.90}, (2,2,2) {g 1.35, ...};
// w leads -> {g 1.00, q 1.05, w 1.50}, {g 1.35, q 1.05, w 1.50}.
TEST_F(Generator_Test, AssignmentGroupActsTogether)
{
    Building();
    Generation_Settings.leading_unfavourable = 1;
    Prepare(MODE_EUROCODE, 0, 0);
    Generation_Rule_Record *rule = New_Generation_Rule(check);
    Generation_Member members[] = {{2, LC_Q, 3, 1}, {2, LC_W, 3, 1}};
    rule->members = static_cast<Generation_Member *>(std::malloc(sizeof members));
    std::memcpy(rule->members, members, sizeof members);
    rule->member_count = 2;
    rule->mode = MODE_EUROCODE;
    rule->settings[3] = 1;
    Load_Generation_Rule(rule);
    Do_Generate_Lkoms();
    EXPECT_EQ(Collectives(), (Strings{"1:1.00*1.00", "1:1.00*1.35", "1:1.00*1.00 2:1.00*1.50 3:0.60*1.50",
                                      "1:1.00*1.35 2:1.00*1.50 3:0.60*1.50", "1:1.00*1.00 2:0.70*1.50 3:1.00*1.50",
                                      "1:1.00*1.35 2:0.70*1.50 3:1.00*1.50"}));
}

// Situation 1 without a special action falls back to 0; user rows naming a
// load case that is gone are ignored, a new load case gets no factors.
TEST_F(Generator_Test, RuleFactorsByRule)
{
    Building();
    Reset_Generated_Collectives();
    Generation_Rule_Record *rule = New_Generation_Rule(check);
    rule->definition = DEFINITION_STANDARD;
    rule->situation = SITUATION_ACCIDENTAL;
    Load_Generation_Rule(rule);
    Build_Rule_Factor_Tables();
    Quiet_Situation_Messages = 0;
    Load_Rule_Factors(rule);
    EXPECT_EQ(Factor_Definition.situation, SITUATION_PERSISTENT);
    EXPECT_EQ(Quiet_Situation_Messages, 0);
    EXPECT_TRUE(Message_Log().empty());
    double dom, sub, sup, inf;
    Get_Load_Case_Factors(1, &dom, &sub, &sup, &inf);  // q: 1.0 / 0.7 / 1.5 / 0
    EXPECT_DOUBLE_EQ(dom, 1.0);
    EXPECT_DOUBLE_EQ(sub, 0.7);
    EXPECT_DOUBLE_EQ(sup, 1.5);
    EXPECT_DOUBLE_EQ(inf, 0.0);
    Get_Load_Case_Factors(3, &dom, &sub, &sup, &inf);
    EXPECT_EQ(dom + sub + sup + inf, 0.0);
    rule->definition = DEFINITION_USER;
    rule->situation = GENERATION_BY_LOAD_CASES;
    rule->tables[FACTOR_TABLE_LOAD_CASES] = static_cast<Rule_Factor_Row *>(std::malloc(2 * sizeof(Rule_Factor_Row)));
    rule->tables[FACTOR_TABLE_LOAD_CASES][0] = {LC_Q, 1, 1, 1, 2, 0};
    rule->tables[FACTOR_TABLE_LOAD_CASES][1] = {77, 1, 1, 1, 5, 0};
    rule->table_count[FACTOR_TABLE_LOAD_CASES] = 2;
    Load_Rule_Factors(rule);
    EXPECT_EQ(Factor_Definition.basis, GENERATION_BY_LOAD_CASES);
    EXPECT_EQ(Factor_Definition.tables[FACTOR_TABLE_LOAD_CASES][0].defined, 0);
    EXPECT_EQ(Factor_Definition.tables[FACTOR_TABLE_LOAD_CASES][1].sup, 2.0);
    Generation_Settings.mode = MODE_CHARACTERISTIC;
    Do_Generate_Lkoms();
    EXPECT_EQ(Collectives(), (Strings{"2:1.00*2.00"}));
}

TEST_F(Generator_Test, RuleRowsWrittenAndRead)
{
    Generation_Rule_Record *rule = New_Generation_Rule(check);
    rule->definition = DEFINITION_USER;
    rule->situation = 2;
    rule->tables[FACTOR_TABLE_ACTIONS] = static_cast<Rule_Factor_Row *>(std::malloc(sizeof(Rule_Factor_Row)));
    rule->tables[FACTOR_TABLE_ACTIONS][0] = {4, 1, 1.0, 0.7, 1.5, 0.0};
    rule->table_count[FACTOR_TABLE_ACTIONS] = 1;
    rule->tables[FACTOR_TABLE_LOAD_CASES] = static_cast<Rule_Factor_Row *>(std::malloc(sizeof(Rule_Factor_Row)));
    rule->tables[FACTOR_TABLE_LOAD_CASES][0] = {7, 0, 0.5, 0.25, 1.35, 1.0};
    rule->table_count[FACTOR_TABLE_LOAD_CASES] = 1;
    std::string text = test_support::Written_Bytes([rule](FILE *f) { Write_Generation_Rule(f, rule); });
    EXPECT_EQ(text, "1 1 2 2 0\n 4 1 1.000000 0.700000 1.500000 0.000000\n 7 0 0.500000 0.250000 1.350000 1.000000\n");
    // A count without its table is written as 0: no reader takes the next lines for rows.
    rule->table_count[FACTOR_TABLE_IMPERFECTIONS] = 3;
    EXPECT_EQ(test_support::Written_Bytes([rule](FILE *f) { Write_Generation_Rule(f, rule); }), text);
    struct Case {
        const char *text;
        int result, definition, situation, rows[3];
    } cases[] = {
        {text.c_str(), 1, 2, 2, {1, 1, 0}},
        {"1 1 2 2\n", 0, 1, 1, {0, 0, 0}},                     // four numbers: damaged, standard kept
        {"", 0, 1, 1, {0, 0, 0}},                               // the section missing: damaged
        {"-5 0 2 1 -1\n", 0, 1, 1, {0, 0, 0}},                 // negative counts: damaged
        {"1000001 0 2 1 0\n", 0, 1, 1, {0, 0, 0}},             // above the limit: damaged, standard kept
        {"2 0 2 1 0\n 1 1 1 1 1 1\n 2 1 x\n", 0, 1, 1, {0, 0, 0}},  // a row that does not read
        {"1 0 2 1 0\n 2147483648 1 1 1 1 1\n", 0, 1, 1, {0, 0, 0}},  // a number beyond int in a row
    };
    for (const Case &c : cases) {
        FILE *file = std::tmpfile();
        std::fputs(c.text, file);
        std::rewind(file);
        Generation_Rule_Record *read = New_Generation_Rule(check);
        EXPECT_EQ(Read_Generation_Rule(file, read), c.result) << c.text;
        std::fclose(file);
        EXPECT_EQ(read->definition, c.definition) << c.text;
        EXPECT_EQ(read->situation, c.situation) << c.text;
        for (int t = 0; t < 3; t++)
            EXPECT_EQ(read->table_count[t], c.rows[t]) << c.text << " table " << t;
        if (c.result == 1 && c.rows[0] == 1) {
            EXPECT_EQ(test_support::Written_Bytes([read](FILE *f) { Write_Generation_Rule(f, read); }), text);
        }
    }
}

}  // namespace

namespace {

// The plain enumeration of the generator as first described: every load
// case that acts is a digit in both states, and the windows act only as
// filters (a fixed load case in the other state is rejected).  Duplicates
// by a walk over the kept ones with the same key.  Modes 0, 1, 3; first
// the pass in which no variable action acts unfavourably (PERMANENT_PASS).
Strings Reference_Enumeration(bool uses_imperfections)
{
    const int n = Work_Load_Cases.count, f = Work_Groups.count, m = Work_Imperfections.count;
    const int groups = Highest_Alternative_Group;
    std::vector<std::vector<std::pair<bool, int>>> members(static_cast<size_t>(groups) + 1);
    for (int i = 0; i < n; i++)
        if (int g = Work_Load_Cases.rows[i].alt_group; g >= 1 && g <= groups)
            members[g].push_back({false, i});
    for (int i = 0; i < f; i++)
        if (int g = Work_Groups.rows[i].group; g >= 1 && g <= groups)
            members[g].push_back({true, i});
    std::vector<int> current(static_cast<size_t>(groups) + 1, 1), active(static_cast<size_t>(f), 1);
    auto state = [](int i) -> int & { return Work_Load_Cases.rows[i].current_state; };
    auto set = [&](std::pair<bool, int> member, bool on) {
        if (member.first)
            active[member.second] = on;
        else
            state(member.second) = on;
    };
    auto folder_pass = [&]() {
        for (int i = 0; i < n; i++)
            for (const Work_Group_Row *g = Work_Load_Cases.rows[i].folder_row; g; g = g->parent_row) {
                int k = static_cast<int>(g - Work_Groups.rows);
                if (Work_Groups.rows[k].group >= 1 && !active[k]) {
                    state(i) = -state(i);
                    break;
                }
            }
    };
    auto reset = [&]() {
        for (int i = 0; i < n; i++)
            state(i) = 1;
        for (int i = 0; i < f; i++)
            active[i] = 1;
        for (int g = 1; g <= groups; g++) {
            current[g] = 1;
            for (size_t k = 0; k < members[g].size(); k++)
                set(members[g][k], k == 0);
        }
        folder_pass();
    };
    auto advance = [&]() {
        for (int i = 0; i < n; i++)
            if (state(i) == 1) {
                state(i) = 2;
                for (int k = 0; k < i; k++)
                    if (state(k) == 2)
                        state(k) = 1;
                return true;
            }
        for (int i = 0; i < n; i++)
            if (state(i) != 0)
                state(i) = 1;
        for (int g = 1; g <= groups; g++) {
            if (members[g].empty())
                continue;
            if (current[g] < static_cast<int>(members[g].size())) {
                set(members[g][current[g] - 1], false);
                set(members[g][current[g]], true);
                current[g]++;
                folder_pass();
                return true;
            }
            for (size_t k = 0; k < members[g].size(); k++)
                set(members[g][k], k == 0);
            current[g] = 1;
        }
        folder_pass();
        if (!uses_imperfections)
            return false;
        Work_Imperfection_Row *imp = Work_Imperfections.rows;
        if (Generation_Settings.both_signs) {
            for (int i = 0; i < m; i++)
                if (imp[i].on_off == 2 && imp[i].sign == 1) {
                    imp[i].sign = -1;
                    for (int k = 0; k < i; k++)
                        if (imp[k].on_off == 2)
                            imp[k].sign = 1;
                    reset();
                    return true;
                }
            for (int i = 0; i < m; i++)
                imp[i].sign = 1;
        }
        for (int i = 0; i < m; i++)
            if (imp[i].on_off == 1) {
                imp[i].on_off = 2;
                imp[i].sign = 1;
                for (int k = 0; k < i; k++)
                    imp[k].on_off = 1;
                reset();
                return true;
            }
        return false;
    };
    int without = Generation_Settings.without_imperfections || m == 0;
    const int PERMANENT_PASS = -2;
    std::vector<int> leaders = {PERMANENT_PASS};
    int mode = Generation_Settings.mode;
    if (mode == MODE_CHARACTERISTIC)
        leaders.push_back(-1);
    else {
        for (int a = 0; a < Work_Actions.count; a++)
            if (Work_Actions.rows[a].type != WORK_PERMANENT && Work_Actions.rows[a].selected)
                leaders.push_back(a);
        if (leaders.empty())
            for (int a = 0; a < Work_Actions.count; a++)
                leaders.push_back(a);
    }
    Strings kept;
    std::vector<std::vector<std::pair<int, long long>>> keys;
    for (int leading : leaders) {
        for (int i = 0; i < m; i++)
            Work_Imperfections.rows[i].on_off = 1, Work_Imperfections.rows[i].sign = 1;
        reset();
        do {
            const Work_Imperfection_Row *imp = Work_Imperfections.rows;
            if (uses_imperfections) {
                int on = 0;
                for (int i = 0; i < m; i++)
                    on += imp[i].on_off == 2;
                if ((on == 0 && !without) || (on > 1 && !Generation_Settings.several_imperfections))
                    continue;
            }
            if (!Groups_Act_Together())
                continue;
            bool ok = true;
            for (int i = 0; i < n; i++) {
                int w = Work_Load_Cases.rows[i].window_state;
                if (state(i) > 0 && (w == 1 || w == 2) && state(i) != w)
                    ok = false;
            }
            for (int i = 0; i < m; i++)
                if ((imp[i].window_state == 1 || imp[i].window_state == 2) && imp[i].window_state != imp[i].on_off)
                    ok = false;
            if (!ok)
                continue;
            if (leading == PERMANENT_PASS) {
                bool variable = false;
                for (int i = 0; i < n; i++) {
                    int t = Work_Load_Cases.rows[i].action_row->type;
                    variable |=
                        state(i) == 2 && (t == WORK_VARIABLE || t == WORK_LIQUID_OR_MACHINE || t == WORK_CONSTRAINT);
                }
                if (variable)
                    continue;
            } else if (mode != MODE_CHARACTERISTIC && Generation_Settings.leading_unfavourable) {
                bool unfavourable = false;
                for (int i = 0; i < n; i++)
                    unfavourable |= state(i) == 2 && Work_Load_Cases.rows[i].action_row->position == leading;
                if (!unfavourable)
                    continue;
            }
            std::string text;
            std::vector<std::pair<int, long long>> key;
            char buffer[64];
            for (int i = 0; i < n; i++) {
                if (state(i) != 1 && state(i) != 2)
                    continue;
                double dom, sub, sup, inf;
                Get_Load_Case_Factors(i, &dom, &sub, &sup, &inf);
                double gamma = state(i) == 2 ? sup : inf;
                double psi = mode == MODE_CHARACTERISTIC                               ? 1.0
                             : Work_Load_Cases.rows[i].action_row->position == leading ? dom
                                                                                       : sub;
                if (psi * gamma == 0.0)
                    continue;
                std::snprintf(buffer, sizeof buffer, "%s%d:%.2f*%.2f", text.empty() ? "" : " ",
                              Work_Load_Cases.rows[i].number, psi, gamma);
                text += buffer;
                key.push_back({Work_Load_Cases.rows[i].number, std::llround(1000 * psi * gamma)});
            }
            for (int i = 0; uses_imperfections && i < m; i++) {
                if (imp[i].on_off != 2)
                    continue;
                double gamma = 1.0 * imp[i].sign;
                std::snprintf(buffer, sizeof buffer, "%s%d:%.2f*%.2f", text.empty() ? "" : " ", -imp[i].number, 1.0,
                              gamma);
                text += buffer;
                key.push_back({-imp[i].number, std::llround(1000 * gamma)});
            }
            if (key.empty())
                continue;
            bool repeated = false;
            for (const auto &k : keys)
                repeated |= k == key;
            if (repeated)
                continue;
            keys.push_back(key);
            kept.push_back(text);
        } while (advance());
    }
    return kept;
}

struct Small_Structure {
    const char *what;
    int mode;
    bool nonlinear;
    std::vector<int> action_of;   // per load case: action position (actions: 0 G, 1 Q, 2 W)
    std::vector<int> group_code;  // per load case
    std::vector<int> window;      // per load case
    std::vector<int> assignment;  // per load case: assignment group 0..9
    std::vector<int> imperfection_window;
    int folders;                  // 0, or F (alternative) with F1, F2
};

// The pruned odometer keeps the collectives of the plain enumeration:
// numbers, members, products and order.
TEST_F(Generator_Test, WindowPruningChangesNothing)
{
    // clang-format off
    const Small_Structure structures[] = {
        {"fixed windows", MODE_EUROCODE, false, {0, 1, 1, 2, 2}, {0, 0, 0, 0, 0}, {2, 1, 3, 2, 3}, {0, 0, 0, 0, 0}, {}, 0},
        {"letter group with a fixed member", MODE_DIN1055, false, {0, 1, 1, 1, 2}, {0, 1, 1, 1, 0}, {3, 3, 2, 1, 3},
         {0, 0, 0, 0, 0}, {}, 0},
        {"assignment group with fixed members", MODE_EUROCODE, false, {0, 1, 2, 1, 2}, {0, 0, 0, 0, 0}, {3, 2, 2, 3, 3},
         {0, 1, 1, 2, 2}, {}, 0},
        {"folders and fixed load cases", MODE_CHARACTERISTIC, false, {0, 1, 1, 2, 2}, {0, -3, -4, -4, 0}, {2, 3, 1, 3, 3},
         {0, 0, 0, 0, 0}, {}, 3},
        {"imperfections with windows", MODE_EUROCODE, true, {0, 1, 2}, {0, 0, 0}, {2, 3, 3}, {0, 0, 0}, {3, 2, 3}, 0},
        {"imperfections in a group", MODE_CHARACTERISTIC, true, {1, 1, 2}, {0, 0, 0}, {3, 3, 1}, {1, 0, 0}, {3, 3}, 0},
    };
    // clang-format on
    for (const Small_Structure &s : structures) {
        type.calc_mode = s.nonlinear ? CALC_NONLINEAR : CALC_LINEAR;
        Init_Work_Actions(3);
        Add_Work_Action(1, "G", WORK_PERMANENT, 10, 0, 0, 1);
        Add_Work_Action(2, "Q", WORK_VARIABLE, 0, 0, 2, 1);
        Add_Work_Action(3, "W", WORK_VARIABLE, 7, 0, 3, 1);
        Init_Work_Groups(s.folders);
        if (s.folders) {
            Add_Work_Group("F", 1, -1, 1, 1);
            Add_Work_Group("F1", 1, 1, 0, 2);
            Add_Work_Group("F2", 1, 1, 0, 3);
        }
        int n = static_cast<int>(s.action_of.size());
        Init_Work_Load_Cases(n);
        for (int i = 0; i < n; i++)
            Add_Work_Load_Case(10 + i, "lf", s.action_of[i], s.group_code[i]);
        int m = static_cast<int>(s.imperfection_window.size());
        Init_Work_Imperfections(m);
        for (int i = 0; i < m; i++)
            Add_Work_Imperfection(i + 1, "imp");
        ASSERT_EQ(Finish_Work_Lists(), 1) << s.what;
        Generation_Settings = {};
        Generation_Settings.leading_unfavourable = 1;
        Generation_Settings.both_signs = 1;
        Generation_Settings.several_imperfections = 1;
        Generation_Settings.without_imperfections = 1;
        Prepare(s.mode, 0, 0);
        Generation_Rule_Record *rule = New_Generation_Rule(check);
        rule->member_count = n + m;
        rule->members =
            static_cast<Generation_Member *>(std::calloc(static_cast<size_t>(n + m), sizeof(Generation_Member)));
        for (int i = 0; i < n; i++)
            rule->members[i] = {2, 10 + i, s.window[i], s.assignment[i]};
        for (int i = 0; i < m; i++)
            rule->members[n + i] = {3, i + 1, s.imperfection_window[i], i == 0 && s.assignment[0] ? 1 : 0};
        rule->mode = s.mode;
        std::memcpy(rule->settings, &Generation_Settings.without_imperfections, 5 * sizeof(int));
        Load_Generation_Rule(rule);
        std::vector<int> leading(3);
        for (int a = 0; a < 3; a++)
            leading[a] = Work_Actions.rows[a].selected;
        Do_Generate_Lkoms();
        Strings got = Collectives();
        long long pruned_cases = Last_Generation_Stats().cases;
        for (int a = 0; a < 3; a++)
            Work_Actions.rows[a].selected = leading[a];
        Strings want = Reference_Enumeration(s.nonlinear);
        EXPECT_EQ(got, want) << s.what;
        EXPECT_FALSE(want.empty()) << s.what;
        int number = 1;
        for (const Load_Collective_Record *c = Generated_Collectives_Check.collectives.head; c; c = c->next)
            EXPECT_EQ(c->number, number++) << s.what;
        EXPECT_GT(pruned_cases, 0) << s.what;
        Free_All_Checks();
        check = New_Design_Check();
        check->number = 1;
        check->type = &type;
    }
}

}  // namespace

namespace {

// DIN 1055-100 (Tab. A.3: gamma_G 1.35 / 1.00, 1.10 / 0.90, 1.05 / 0.95 by
// the chosen variant; gamma_Q 1.50 / 0; Tab. A.2 psi_0: category A 0.7,
// wind 0.6), leading action unfavourable.  As the Eurocode table with
// gamma_G,inf / gamma_G,sup of the variant in place of 1.00 / 1.35: G
// alone in both, then each leading action.
TEST_F(Generator_Test, Din1055UltimateEachGammaVariant)
{
    struct Variant {
        int index;
        const char *inf, *sup;
    } variants[] = {{0, "1.00", "1.35"}, {1, "0.90", "1.10"}, {2, "0.95", "1.05"}};
    for (const Variant &v : variants) {
        Building();
        Generation_Settings.leading_unfavourable = 1;
        Prepare(MODE_DIN1055, 0, v.index);
        Do_Generate_Lkoms();
        std::string lo = std::string("1:1.00*") + v.inf, hi = std::string("1:1.00*") + v.sup;
        EXPECT_EQ(Collectives(), (Strings{
                                     lo,
                                     hi,
                                     lo + " 2:1.00*1.50",
                                     hi + " 2:1.00*1.50",
                                     lo + " 2:1.00*1.50 3:0.60*1.50",
                                     hi + " 2:1.00*1.50 3:0.60*1.50",
                                     lo + " 3:1.00*1.50",
                                     hi + " 3:1.00*1.50",
                                     lo + " 2:0.70*1.50 3:1.00*1.50",
                                     hi + " 2:0.70*1.50 3:1.00*1.50",
                                 }))
            << "variant " << v.index;
        EXPECT_EQ(Generated_Collectives_Check.collectives.head->rule, RULE_DIN1055);
        EXPECT_EQ(Generated_Collectives_Check.collectives.head->variant, v.index);
    }
}

// DIN 18800-1 (7.2.2): gamma_F 1.35 / 1.00 for G, 1.50 / 0 for Q; the
// main combination (Grundkombination 2) takes every variable action with
// psi 0.9, the per-action pass one variable action with psi 1.0.
// Main pass (psi sub): g {1.00, 1.35} x q {0, 0.9*1.5 = 1.35} x w {0, 1.35}:
// 8 collectives.  Per-action passes (psi dom), only the pass's action may
// be unfavourable: q -> {g, q 1.50} (2 new), w -> {g, w 1.50} (2 new).
TEST_F(Generator_Test, Din18800MainAndPerActionPasses)
{
    Building();
    Generation_Settings.main_combinations = 1;
    Prepare(MODE_DIN18800, 0, 0);
    Do_Generate_Lkoms();
    EXPECT_EQ(Collectives(), (Strings{
                                 "1:1.00*1.00",
                                 "1:1.00*1.35",
                                 "1:1.00*1.00 2:0.90*1.50",
                                 "1:1.00*1.35 2:0.90*1.50",
                                 "1:1.00*1.00 3:0.90*1.50",
                                 "1:1.00*1.35 3:0.90*1.50",
                                 "1:1.00*1.00 2:0.90*1.50 3:0.90*1.50",
                                 "1:1.00*1.35 2:0.90*1.50 3:0.90*1.50",
                                 "1:1.00*1.00 2:1.00*1.50",
                                 "1:1.00*1.35 2:1.00*1.50",
                                 "1:1.00*1.00 3:1.00*1.50",
                                 "1:1.00*1.35 3:1.00*1.50",
                             }));
    EXPECT_EQ(Generated_Collectives_Check.collectives.head->leading, 0);
    EXPECT_EQ(Generated_Collectives_Check.collectives.tail->leading, 1);
    EXPECT_EQ(Generated_Collectives_Check.collectives.tail->rule, RULE_DIN18800);
    // Without the main combinations only the per-action passes run.
    Generation_Settings.main_combinations = 0;
    Prepare(MODE_DIN18800, 0, 0);
    Do_Generate_Lkoms();
    EXPECT_EQ(Collectives(),
              (Strings{"1:1.00*1.00", "1:1.00*1.35", "1:1.00*1.00 2:1.00*1.50", "1:1.00*1.35 2:1.00*1.50",
                       "1:1.00*1.00 3:1.00*1.50", "1:1.00*1.35 3:1.00*1.50"}));
}

// Characteristic (EN 1990 6.14b with every factor 1.0 on the combination
// side; gamma 1.0 for an acting load, G in both states, Q 1.0 / 0): psi
// 1.0, so g, g + q, g + w, g + q + w.
TEST_F(Generator_Test, CharacteristicWorkedByHand)
{
    Building();
    Prepare(MODE_CHARACTERISTIC, 1, 0);
    Do_Generate_Lkoms();
    EXPECT_EQ(Collectives(), (Strings{"1:1.00*1.00", "1:1.00*1.00 2:1.00*1.00", "1:1.00*1.00 3:1.00*1.00",
                                      "1:1.00*1.00 2:1.00*1.00 3:1.00*1.00"}));
    EXPECT_EQ(Generated_Collectives_Check.collectives.head->leading, 0);
}

}  // namespace

namespace {

// The kept collectives' members come from their run's pool: collectives
// adopted into a check (moved, as the generation dialog does) keep theirs
// through later runs and resets, one replaced through
// Free_Collective_Members takes an allocated array, and freeing the check
// lets the last chunk go.
TEST_F(Generator_Test, PooledMembersOutliveTheirRun)
{
    Free_Load_Cases(12);
    Generation_Settings.mode = MODE_CHARACTERISTIC;
    User_Factors(std::vector<std::pair<double, double>>(12, {2, 1}));
    Set_Generation_Limits(3000, 5000, 2000, 100);
    ASSERT_EQ(Live_Member_Chunks(), 0);
    Do_Generate_Lkoms();
    ASSERT_EQ(Generated_Collective_Count(), 4096);
    const int chunks = Live_Member_Chunks();
    EXPECT_GT(chunks, 1);  // 4096 collectives of 1 to 12 members, 2048 members a chunk
    const Strings adopted = Collectives();
    check->collectives = Generated_Collectives_Check.collectives;
    check->collective_count = Generated_Collectives_Check.collective_count;
    for (Load_Collective_Record *k = check->collectives.head; k; k = k->next)
        k->owner = check;
    Generated_Collectives_Check.collectives = {nullptr, nullptr};
    Generated_Collectives_Check.collective_count = 0;
    Do_Generate_Lkoms();
    EXPECT_EQ(Live_Member_Chunks(), 2 * chunks);
    Reset_Generated_Collectives();
    EXPECT_EQ(Live_Member_Chunks(), chunks);
    Strings kept;
    std::swap(check->collectives, Generated_Collectives_Check.collectives);
    kept = Collectives();
    std::swap(check->collectives, Generated_Collectives_Check.collectives);
    EXPECT_EQ(kept, adopted);
    Load_Collective_Record *first = check->collectives.head;
    Free_Collective_Members(first);
    EXPECT_EQ(first->members, nullptr);
    EXPECT_EQ(first->member_count, 0);
    first->members = static_cast<Collective_Member *>(std::malloc(sizeof(Collective_Member)));
    first->members[0] = {1, 1, 1.0, 2.0, 2.0};
    first->member_count = 1;
    Free_All_Checks();
    EXPECT_EQ(Live_Member_Chunks(), 0);
    check = New_Design_Check();
    check->number = 1;
    check->type = &type;
}

// A collective that cannot be allocated ends the run after its box; the
// found count is the number kept (not the number the failed one was to
// get), and the stored count is negated.
TEST_F(Generator_Test, AllocationFailureEndsTheRun)
{
    Free_Load_Cases(4);
    Generation_Settings.mode = MODE_CHARACTERISTIC;
    User_Factors(std::vector<std::pair<double, double>>(4, {2, 1}));
    Fail_Allocations_After(3);
    testing::internal::CaptureStdout();
    Do_Generate_Lkoms();
    std::string out = testing::internal::GetCapturedStdout();
    Fail_Allocations_After(-1);
    EXPECT_NE(out.find("(Speicherallokierungsfehler): Nachweis"), std::string::npos) << out;
    EXPECT_EQ(Generation_Stop_Reason(), STOP_ALLOCATION);
    EXPECT_EQ(Generated_Collective_Count(), 3);
    EXPECT_EQ(Generated_Collectives_Check.collective_count, 3);
    EXPECT_NE(Message_Log_Text().find("Lastkollektiv kann nicht erzeugt werden!"), std::string::npos);
    Generation_Rule_Record *rule = Store_Generation_Rule(check, nullptr);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->found, -3);
}

}  // namespace

namespace {

// The combinations EN 1990 requires, worked by hand: G alone (6.10), one
// accidental action per collective (6.4.3.3, 6.11b), a sway imperfection
// in both directions (EN 1993-1-1 5.3.2).  Each collective's effect is
// summed from characteristic effects E_k per load case (imperfection
// members by their number -1).
double Effect(const Load_Collective_Record *c, const std::vector<std::pair<int, double>> &characteristic)
{
    double sum = 0;
    for (int m = 0; m < c->member_count; m++)
        for (const auto &[number, value] : characteristic)
            if (number == c->members[m].load_case)
                sum += c->members[m].factor * value;
    return sum;
}

// A timber column, EN 1990 6.10 with DIN EN 1990/NA (gamma_G 1.35 / 1.00,
// gamma_Q 1.50; psi_0 category A 0.7, snow 0.5) and kmod of solid timber
// in service class 1 (EN 1995-1-1 Table 3.1, DIN 1052 Table F.1:
// permanent 0.6, medium 0.8, short 0.9).  N_k: G 100, Q (category A,
// medium) 20, S (snow, short) 10.  The design value to compare is
// N_d / kmod (the resistance is kmod f_k / gamma_M):
//   LK 1 G 1.00                 100.0 / 0.6 = 166.67
//   LK 2 G 1.35                 135.0 / 0.6 = 225.00  governing
//   LK 3 G 1.00 + Q 1.50        130.0 / 0.8 = 162.50
//   LK 4 G 1.35 + Q 1.50        165.0 / 0.8 = 206.25  (the largest without G alone: 8 % low)
//   LK 5 G 1.00 + Q 1.50 + S 0.75  137.5 / 0.9 = 152.78
//   LK 6 G 1.35 + Q 1.50 + S 0.75  172.5 / 0.9 = 191.67
//   LK 7 G 1.00 + S 1.50        115.0 / 0.9 = 127.78
//   LK 8 G 1.35 + S 1.50        150.0 / 0.9 = 166.67
//   LK 9 G 1.00 + Q 1.05 + S 1.50  136.0 / 0.9 = 151.11
//   LK 10 G 1.35 + Q 1.05 + S 1.50 171.0 / 0.9 = 190.00
TEST_F(Generator_Test, TimberColumnGovernedByGAlone)
{
    Init_Work_Actions(3);
    Add_Work_Action(1, "G", WORK_PERMANENT, 10, 0, 0, 0);
    Add_Work_Action(2, "Q", WORK_VARIABLE, 0, 0, 2, 0);
    Add_Work_Action(3, "S", WORK_VARIABLE, PSI_COLUMN_SNOW, 0, 3, 0);
    Init_Work_Groups(0);
    Init_Work_Load_Cases(3);
    for (int a = 0; a < 3; a++)
        Add_Work_Load_Case(a + 1, "lf", a, 0);
    Init_Work_Imperfections(0);
    ASSERT_EQ(Finish_Work_Lists(), 1);
    Generation_Settings.leading_unfavourable = 1;  // the default
    Prepare(MODE_EUROCODE, 0, 0);
    Do_Generate_Lkoms();
    const std::vector<std::pair<int, double>> n_k = {{1, 100.0}, {2, 20.0}, {3, 10.0}};
    struct Row {
        const char *members;
        double n_d, kmod;
    } rows[] = {
        {"1:1.00*1.00", 100.0, 0.6},
        {"1:1.00*1.35", 135.0, 0.6},
        {"1:1.00*1.00 2:1.00*1.50", 130.0, 0.8},
        {"1:1.00*1.35 2:1.00*1.50", 165.0, 0.8},
        {"1:1.00*1.00 2:1.00*1.50 3:0.50*1.50", 137.5, 0.9},
        {"1:1.00*1.35 2:1.00*1.50 3:0.50*1.50", 172.5, 0.9},
        {"1:1.00*1.00 3:1.00*1.50", 115.0, 0.9},
        {"1:1.00*1.35 3:1.00*1.50", 150.0, 0.9},
        {"1:1.00*1.00 2:0.70*1.50 3:1.00*1.50", 136.0, 0.9},
        {"1:1.00*1.35 2:0.70*1.50 3:1.00*1.50", 171.0, 0.9},
    };
    const Strings got = Collectives();
    ASSERT_EQ(got.size(), std::size(rows));
    double governing = 0;
    int governing_number = 0;
    const Load_Collective_Record *c = Generated_Collectives_Check.collectives.head;
    for (size_t i = 0; i < std::size(rows); i++, c = c->next) {
        EXPECT_EQ(got[i], rows[i].members) << "LK " << i + 1;
        EXPECT_NEAR(Effect(c, n_k), rows[i].n_d, 1e-9) << "LK " << i + 1;
        const double kmod = Max_Kmod_Of_Collective(c->member_count, c->members);
        EXPECT_DOUBLE_EQ(kmod, rows[i].kmod) << "LK " << i + 1;
        if (Effect(c, n_k) / kmod > governing)
            governing = Effect(c, n_k) / kmod, governing_number = c->number;
    }
    EXPECT_EQ(governing_number, 2);
    EXPECT_NEAR(governing, 225.0, 1e-9);
}

// A column with two accidental actions, EN 1990 6.11b with DIN EN 1990/NA:
// gamma_GA 1.00 both ways, A_d 1.0, the leading variable action with psi_1
// (category A 0.5, wind 0.2), the others with psi_2 (category A 0.3, wind
// 0).  One accidental action per collective (6.4.3.3), G alone with each
// first.  M_k: G 20, Q 10, W 30, A1 (impact) -80, A2 +40.
//   LK 1 G + A1                     20 - 80      = -60  (smallest)
//   LK 2 G + A2                     20 + 40      =  60
//   LK 3 G + 0.5 Q + A1             20 + 5 - 80  = -55
//   LK 4 G + 0.5 Q + A2             20 + 5 + 40  =  65
//   LK 5 G + 0.2 W + A1             20 + 6 - 80  = -54
//   LK 6 G + 0.3 Q + 0.2 W + A1     20 + 3 + 6 - 80 = -51
//   LK 7 G + 0.2 W + A2             20 + 6 + 40  =  66
//   LK 8 G + 0.3 Q + 0.2 W + A2     20 + 3 + 6 + 40 = 69  (largest)
// With both accidental actions in one collective the smallest would have
// been 20 - 80 + 40 = -20.
TEST_F(Generator_Test, OneAccidentalActionPerCollective)
{
    Init_Work_Actions(5);
    Add_Work_Action(1, "G", WORK_PERMANENT, 10, 0, 0, 0);
    Add_Work_Action(2, "Q", WORK_VARIABLE, 0, 0, 2, 0);
    Add_Work_Action(3, "W", WORK_VARIABLE, PSI_COLUMN_WIND, 0, 3, 0);
    Add_Work_Action(4, "Anprall", WORK_SPECIAL, 10, 0, 4, 0);
    Add_Work_Action(5, "Explosion", WORK_SPECIAL, 10, 0, 4, 0);
    Init_Work_Groups(0);
    Init_Work_Load_Cases(5);
    for (int a = 0; a < 5; a++)
        Add_Work_Load_Case(a + 1, "lf", a, 0);
    Init_Work_Imperfections(0);
    ASSERT_EQ(Finish_Work_Lists(), 1);
    Generation_Settings = {};
    Generation_Settings.mode = MODE_EUROCODE;
    Generation_Settings.leading_unfavourable = 1;
    Reset_Generated_Collectives();
    Load_Generation_Rule(nullptr);
    Build_Rule_Factor_Tables();
    Factor_Definition.definition = DEFINITION_STANDARD;
    Factor_Definition.situation = SITUATION_ACCIDENTAL;
    Fill_Standard_Rule_Factors();
    EXPECT_TRUE(Message_Log().empty());  // no box for the two accidental actions
    Run_Generation_Rule();  // Q and W may lead
    EXPECT_EQ(Collectives(), (Strings{
                                 "1:1.00*1.00 4:1.00*1.00",
                                 "1:1.00*1.00 5:1.00*1.00",
                                 "1:1.00*1.00 2:0.50*1.00 4:1.00*1.00",
                                 "1:1.00*1.00 2:0.50*1.00 5:1.00*1.00",
                                 "1:1.00*1.00 3:0.20*1.00 4:1.00*1.00",
                                 "1:1.00*1.00 2:0.30*1.00 3:0.20*1.00 4:1.00*1.00",
                                 "1:1.00*1.00 3:0.20*1.00 5:1.00*1.00",
                                 "1:1.00*1.00 2:0.30*1.00 3:0.20*1.00 5:1.00*1.00",
                             }));
    const std::vector<std::pair<int, double>> m_k = {{1, 20.0}, {2, 10.0}, {3, 30.0}, {4, -80.0}, {5, 40.0}};
    const double want[] = {-60, 60, -55, 65, -54, -51, 66, 69};
    double smallest = 1e30, largest = -1e30;
    int n = 0;
    for (const Load_Collective_Record *c = Generated_Collectives_Check.collectives.head; c; c = c->next, n++) {
        EXPECT_NEAR(Effect(c, m_k), want[n], 1e-9) << c->number;
        smallest = std::min(smallest, Effect(c, m_k));
        largest = std::max(largest, Effect(c, m_k));
    }
    EXPECT_NEAR(smallest, -60.0, 1e-9);
    EXPECT_NEAR(largest, 69.0, 1e-9);
    EXPECT_EQ(Generation_Stop_Reason(), STOP_COMPLETE);
    ASSERT_NE(Generation_Run_Note(), nullptr);
    EXPECT_NE(std::string(Generation_Run_Note()).find("mehrere Sonderlasteinwirkungen"), std::string::npos);
    // A stopped run names the note in its line.
    Set_Generation_Limits(3000, 2, 2, 2);
    testing::internal::CaptureStdout();
    Run_Generation_Rule();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("3 Lastkollektive behalten; mehrere Sonderlasteinwirkungen ausgewählt: in jedem "
                       "Lastkollektiv wirkt nur eine"),
              std::string::npos)
        << out;
    // One kept: the singular.
    Set_Generation_Limits(3000, 0, 0, 0);
    testing::internal::CaptureStdout();
    Run_Generation_Rule();
    const std::string one = testing::internal::GetCapturedStdout();
    EXPECT_NE(one.find(", 1 Lastkollektiv behalten; mehrere"), std::string::npos) << one;
    // One accidental action that can act: no note, and it acts as before.
    Factor_Definition.tables[FACTOR_TABLE_ACTIONS][4].defined = 0;
    Factor_Definition.tables[FACTOR_TABLE_LOAD_CASES][4].defined = 0;
    Set_Generation_Limits(3000, 3000, 2000, 100);
    Run_Generation_Rule();
    EXPECT_EQ(Generation_Run_Note(), nullptr);
    EXPECT_EQ(Collectives().size(), 4u);
    EXPECT_EQ(Collectives()[0], "1:1.00*1.00 4:1.00*1.00");
}

// A steel frame with a sway imperfection (EN 1993-1-1 5.3.2: in the most
// unfavourable direction), its standard generation rule with the start
// value both_signs 1; EN 1990 6.10, German annex; every collective with
// the imperfection (without_imperfections 0).  Moments at the column
// base: G 4, W -16, the imperfection 8 per unit sign.
//   G alone: 1.00 G +- phi:  4 +- 8;  1.35 G +- phi: 5.4 +- 8
//   W leads: 1.00 G + 1.50 W +- phi: 4 - 24 +- 8 = -12 / -28 (smallest)
//            1.35 G + 1.50 W +- phi: 5.4 - 24 +- 8
// With the sign + alone the smallest would have been -12.
TEST_F(Generator_Test, SwayImperfectionInBothDirectionsByDefault)
{
    type.calc_mode = CALC_NONLINEAR;
    Init_Work_Actions(2);
    Add_Work_Action(1, "G", WORK_PERMANENT, 10, 0, 0, 0);
    Add_Work_Action(2, "W", WORK_VARIABLE, PSI_COLUMN_WIND, 0, 3, 0);
    Init_Work_Groups(0);
    Init_Work_Load_Cases(2);
    Add_Work_Load_Case(1, "g", 0, 0);
    Add_Work_Load_Case(2, "w", 1, 0);
    Init_Work_Imperfections(1);
    Add_Work_Imperfection(1, "Schiefstellung");
    ASSERT_EQ(Finish_Work_Lists(), 1);
    Load_Generation_Rule(nullptr);
    Generation_Rule_Record *rule = Make_Standard_Generation_Rule(check);
    ASSERT_NE(rule, nullptr);
    check->generation_rule_count++;
    EXPECT_EQ(rule->settings[2], 1);  // both signs
    Reset_Generated_Collectives();
    Load_Generation_Rule(rule);
    Build_Rule_Factor_Tables();
    Load_Rule_Factors(rule);
    Run_Generation_Rule();
    EXPECT_EQ(Collectives(), (Strings{
                                 "1:1.00*1.00 -1:1.00*1.00",
                                 "1:1.00*1.35 -1:1.00*1.00",
                                 "1:1.00*1.00 -1:1.00*-1.00",
                                 "1:1.00*1.35 -1:1.00*-1.00",
                                 "1:1.00*1.00 2:1.00*1.50 -1:1.00*1.00",
                                 "1:1.00*1.35 2:1.00*1.50 -1:1.00*1.00",
                                 "1:1.00*1.00 2:1.00*1.50 -1:1.00*-1.00",
                                 "1:1.00*1.35 2:1.00*1.50 -1:1.00*-1.00",
                             }));
    const std::vector<std::pair<int, double>> m_k = {{1, 4.0}, {2, -16.0}, {-1, 8.0}};
    double smallest = 1e30;
    for (const Load_Collective_Record *c = Generated_Collectives_Check.collectives.head; c; c = c->next)
        smallest = std::min(smallest, Effect(c, m_k));
    EXPECT_NEAR(smallest, -28.0, 1e-9);
}

}  // namespace
