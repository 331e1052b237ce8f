// The user-defined extremal-rule dialog on scripted runs: a rule generated
// for a chosen basis, limit state and combination with its rows checked by
// hand, the activities of the lists as the rule and the limit state change,
// refused red entries, the reset to the rule's standard settings, cancel
// and the window's close button.  A PNG of the dialog is kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "checks/check_list.h"
#include "checks/manager/extremal_rule_dialog.h"
#include "checks/manager/factor_dialog_parts.h"
#include "checks/manager/selection_list.h"
#include "checks/work_lists.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "platform/module_reset.h"
#include "tests/checks/factor_dialog_driver.h"
#include "tests/test_support.h"

namespace {

using namespace factor_dialog_driver;

enum { RULE_LABEL = 59, BASIS_LABEL = 108, KIND_LABEL = 157, COMBINATION_LABEL = 206 };

struct Activities {
    int kind, combination, gamma, basis;
    bool operator==(const Activities &o) const
    {
        return kind == o.kind && combination == o.combination && gamma == o.gamma && basis == o.basis;
    }
};
std::vector<Activities> seen;
void Sample()
{
    const Factor_Dialog_Lists &h = Factor_Dialog_Handles;
    if (!h.kind)
        return;
    Activities a{ActivState_of_Button_PS(h.kind), ActivState_of_Button_PS(h.combination),
                 ActivState_of_Button_PS(h.gamma), ActivState_of_Button_PS(h.basis)};
    if (seen.empty() || !(seen.back() == a))
        seen.push_back(a);
}

class Extremal_Rule_Dialog_Test : public Picture_Test {
protected:
    Extremal_Rule_Dialog_Test() : Picture_Test("extremal_dialog") {}
    Check_Type_Record type{};
    Design_Check_Record check{};
    Extremal_Rule_Record rule{};

    void SetUp() override
    {
        for (const char *library : {"checks", "platform"})
            Reset_Library(library);
        Gui_Reset();
        Init_Grafik_Mode();
        test_support::Fail_On_Dry_Queue();
        setenv("WALL_PRIVATE_DATA", (test_support::Install_Dir() + "/private").c_str(), 1);
        std::strcpy(type.name, "Testnachweis                                      ");
        type.type_id = 500;
        type.rule = RULE_DIN1055 | RULE_EUROCODE;  // DIN 18800 and the rest red
        type.std_rule = RULE_EUROCODE;
        type.check_kind = LIMIT_ULTIMATE | LIMIT_SERVICEABILITY;
        type.combination = COMBINATION_RARE | COMBINATION_FREQUENT | COMBINATION_QUASI_PERMANENT;
        type.rule_modes = 1;
        check.type = &type;
        check.number = 1;
        rule.owner = &check;
        rule.rule = rule.rule_std = RULE_EUROCODE;
        rule.kind = rule.kind_std = LIMIT_ULTIMATE;
        rule.combination = rule.combination_std = COMBINATION_RARE;
        rule.rows = static_cast<Factor_Row *>(std::malloc(sizeof(Factor_Row)));
        rule.rows[0] = {2, 1, 0.7, 1.5, 0};  // action 2
        rule.row_count = 1;
        Init_Work_Actions(5);
        Add_Work_Action(1, "Eigengewicht", WORK_PERMANENT, 10, 0, 0, 1);
        Add_Work_Action(2, "Nutzlast", WORK_VARIABLE, 0, 0, 0, 1);
        Add_Work_Action(3, "Schnee", WORK_VARIABLE, 6, 0, 0, 1);
        Add_Work_Action(4, "Anprall", WORK_SPECIAL, 10, 0, 0, 1);
        Add_Work_Action(5, "Erdbeben", WORK_EARTHQUAKE, 10, 0, 0, 1);
        Init_Work_Groups(0);
        Init_Work_Load_Cases(4);
        Add_Work_Load_Case(1, "G", 0, 0);
        Add_Work_Load_Case(2, "Nutzlast", 1, 0);
        Add_Work_Load_Case(3, "Schnee", 2, 0);
        Add_Work_Load_Case(4, "Anprall", 3, 0);
        Init_Work_Imperfections(0);
        ASSERT_EQ(Finish_Work_Lists(), 1);
        seen.clear();
        Define_Call_Allways_Function(Sample);
        Activate_Call_Allways_Function(1);
    }
    void TearDown() override
    {
        std::free(rule.rows);
        Free_Work_Lists();
        unsetenv("WALL_PRIVATE_DATA");
        Gui_Reset();
        for (const char *library : {"checks", "platform"})
            Reset_Library(library);
    }
    // A factor row worked out by hand: psi_dom, psi_sub, gamma_sup, gamma_inf.
    struct Row {
        int number;
        double dom, sub, sup, inf;
    };
    // The rule's rows are the rows, in their order.
    void Expect_Rows(const std::vector<Row> &want) const
    {
        ASSERT_EQ(rule.row_count, static_cast<int>(want.size()));
        for (int i = 0; i < rule.row_count; i++) {
            EXPECT_EQ(rule.rows[i].number, want[i].number);
            EXPECT_DOUBLE_EQ(rule.rows[i].psi_dom, want[i].dom) << want[i].number;
            EXPECT_DOUBLE_EQ(rule.rows[i].psi_sub, want[i].sub) << want[i].number;
            EXPECT_DOUBLE_EQ(rule.rows[i].gamma_sup, want[i].sup) << want[i].number;
            EXPECT_DOUBLE_EQ(rule.rows[i].gamma_inf, want[i].inf) << want[i].number;
        }
    }
};

// Eurocode, rows of action 2 (its load case 2 comes preselected).  The user
// switches to the basis load cases, serviceability, frequent, picks load
// cases 1 and 3 and builds.  The rows (Eurocode serviceability rows: gamma
// sup 1 for every type, gamma inf 1 for permanent and 0 for variable
// actions; psi_dom = psi1, psi_sub = psi2 of EN 1990 Table A1.1):
//   1 (G):        psi 1 / 1,     gamma 1 / 1
//   2 (cat. A):   psi 0.5 / 0.3, gamma 1 / 0
//   3 (snow):     psi 0.2 / 0,   gamma 1 / 0
TEST_F(Extremal_Rule_Dialog_Test, RuleGeneratedForAChosenBasisAndKind)
{
    Png_Event("extremal_rule_dialog_open.png");
    Step(BASIS_LABEL, 1);
    Step(KIND_LABEL, 1);
    Step(COMBINATION_LABEL, 1);
    Click_Entry(1);
    Click_Entry(3);
    Png_Event("extremal_rule_dialog_chosen.png");
    Code(FACTOR_CODE_BUILD);
    EXPECT_EQ(Edit_Extremal_Rule_Factors(&check, &rule), 0);
    Keep_Pngs();
    EXPECT_EQ(rule.rule, RULE_EUROCODE);
    EXPECT_EQ(rule.by_load_case, 1);
    EXPECT_EQ(rule.kind, LIMIT_SERVICEABILITY);
    EXPECT_EQ(rule.combination, COMBINATION_FREQUENT);
    EXPECT_EQ(rule.variant, 0);
    ASSERT_NO_FATAL_FAILURE(Expect_Rows({{1, 1, 1, 1, 1}, {2, 0.5, 0.3, 1, 0}, {3, 0.2, 0, 1, 0}}));
    // Opened: kind list shown, combination and gamma_G hidden (Eurocode,
    // ultimate); after serviceability the combination list is shown.
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0], (Activities{1, 0, 0, 1}));
    EXPECT_EQ(seen[1], (Activities{1, 1, 0, 1}));
}

// A rule of DIN 18800 opens with the kind, combination and gamma_G lists
// hidden; a type that allows bridge rules shows the basis list not
// changeable (greyed here).  The close button leaves the rule untouched.
TEST_F(Extremal_Rule_Dialog_Test, DIN18800RuleOpensWithTheListsHidden)
{
    rule.rule = RULE_DIN18800;
    type.rule |= RULE_BRIDGES;
    Code(FACTOR_CODE_HELP);
    Queue_Push({EVENT_CLOSE, 0, 0, 0, ""});
    testing::internal::CaptureStderr();  // headless, the help names its topic there
    EXPECT_EQ(Edit_Extremal_Rule_Factors(&check, &rule), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_STREQ(Last_Helpview_Key(), "XNCHW_UDEFEXTR");
    ASSERT_GE(seen.size(), 1u);
    EXPECT_EQ(seen[0], (Activities{0, 0, 0, -1}));
    EXPECT_EQ(rule.rule, RULE_DIN18800);
    ASSERT_EQ(rule.row_count, 1);
    EXPECT_EQ(rule.rows[0].number, 2);
}

// Eurocode: serviceability shows the combination list, ultimate hides it
// again; DIN 1055-100 with ultimate shows the gamma_G list instead.  A red
// rule (DIN 18800) is refused with the type's name and the rule stays.
TEST_F(Extremal_Rule_Dialog_Test, ActivitiesFollowRuleAndKindAndRedEntriesAreRefused)
{
    Step(KIND_LABEL, 1);   // serviceability
    Step(KIND_LABEL, -1);  // ultimate
    Step(RULE_LABEL, -1);  // DIN 1055-100
    Step(RULE_LABEL, 2);   // Eurocode, then DIN 18800: refused
    Png_Event("extremal_rule_dialog_refused.png");
    Code(FACTOR_CODE_CANCEL);
    Message_Log_Clear();
    EXPECT_EQ(Edit_Extremal_Rule_Factors(&check, &rule), 0);
    Keep_Pngs();
    const std::vector<Activities> want = {
        {1, 0, 0, 1},  // Eurocode, ultimate
        {1, 1, 0, 1},  // serviceability
        {1, 0, 0, 1},  // ultimate
        {1, 0, 1, 1},  // DIN 1055-100, ultimate: gamma_G
        {1, 0, 0, 1},  // Eurocode (the refused DIN 18800 changes nothing)
    };
    EXPECT_EQ(seen, want);
    ASSERT_EQ(Message_Log().size(), 1u);
    EXPECT_EQ(Message_Log()[0].lines,
              (std::vector<std::string>{"Rot dargestellte Listenelemente", "sind im aktuellen Nachweis", "Testnachweis",
                                        "nicht erlaubt!"}));
    // Cancel: the rule as it was.
    EXPECT_EQ(rule.rule, RULE_EUROCODE);
    EXPECT_EQ(rule.kind, LIMIT_ULTIMATE);
    ASSERT_EQ(rule.row_count, 1);
    EXPECT_EQ(rule.rows[0].number, 2);
}

// The reset takes the rule's standard settings (DIN 1055-100, actions,
// ultimate) and variant 0, selects the actions of types 1..5 and not the
// special and earthquake actions.  Built: DIN 1055-100 persistent rows of
// actions 1, 2, 3 (gamma_G 1.35 / 1.00, gamma_Q 1.5 / 0; psi_dom 1 (psi X),
// psi_sub psi0: category A 0.7, snow 0.5).
TEST_F(Extremal_Rule_Dialog_Test, ResetToTheStandardAndBuild)
{
    rule.rule_std = RULE_DIN1055;
    rule.variant = 2;
    rule.by_load_case = 1;
    Code(FACTOR_CODE_STANDARD);
    Code(FACTOR_CODE_BUILD);
    EXPECT_EQ(Edit_Extremal_Rule_Factors(&check, &rule), 0);
    EXPECT_EQ(rule.rule, RULE_DIN1055);
    EXPECT_EQ(rule.by_load_case, 0);
    EXPECT_EQ(rule.variant, 0);
    EXPECT_EQ(rule.kind, LIMIT_ULTIMATE);
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(Work_Actions.rows[i].selected, i < 3 ? 1 : 0) << i;
    ASSERT_NO_FATAL_FAILURE(Expect_Rows({{1, 1, 1, 1.35, 1.0}, {2, 1, 0.7, 1.5, 0}, {3, 1, 0.5, 1.5, 0}}));
}

// "quasiständig" stores combination 4 and kind 2.
TEST_F(Extremal_Rule_Dialog_Test, QuasiPermanentStoresCombination4)
{
    Step(KIND_LABEL, 1);
    Step(COMBINATION_LABEL, 2);
    Code(FACTOR_CODE_BUILD);
    EXPECT_EQ(Edit_Extremal_Rule_Factors(&check, &rule), 0);
    EXPECT_EQ(rule.kind, LIMIT_SERVICEABILITY);
    EXPECT_EQ(rule.combination, COMBINATION_QUASI_PERMANENT);
    // Basis actions, action 2 only: psi2 0.3 / 0.3, gamma 1 / 0.
    Expect_Rows({{2, 0.3, 0.3, 1.0, 0.0}});
}

// Both dialogs open their lists on the stored limit state and combination
// and store the chosen positions back: every code a list offers comes back
// as it was; a free choice opens on serviceability, a code beyond the
// combinations on "quasiständig", nothing below on the first entry.
TEST(Factor_Dialog_Positions, StoredCodesAndListPositions)
{
    struct Case {
        int code, position;
        bool round_trip;
    };
    const Case kinds[] = {
        {LIMIT_ULTIMATE, 0, true}, {LIMIT_SERVICEABILITY, 1, true}, {LIMIT_FREE_CHOICE, 1, false}, {0, 0, false}};
    for (const Case &c : kinds) {
        EXPECT_EQ(Kind_Position(c.code), c.position) << c.code;
        if (c.round_trip) {
            EXPECT_EQ(Kind_Of_Position(c.position), c.code) << c.code;
        }
    }
    const Case combinations[] = {{COMBINATION_RARE, 0, true},
                                 {COMBINATION_FREQUENT, 1, true},
                                 {COMBINATION_QUASI_PERMANENT, 2, true},
                                 {COMBINATION_NON_FREQUENT, 2, false},
                                 {0, 0, false}};
    for (const Case &c : combinations) {
        EXPECT_EQ(Combination_Position(c.code), c.position) << c.code;
        if (c.round_trip) {
            EXPECT_EQ(Combination_Of_Position(c.position), c.code) << c.code;
        }
    }
}

// The sheet moved by its title bar: the selection list follows the
// displacement (the move returns code 6, only the origin changes), and the
// dialog opens again around the moved centre.  Built the second time:
// actions 2 (from the rule's rows) and 3 (clicked), Eurocode persistent
// (psi X 1 / psi0: A 0.7, snow 0.5; gamma_Q 1.5 / 0).
TEST_F(Extremal_Rule_Dialog_Test, MovedSheetKeepsItsCentre)
{
    const int mx = 40, my = 30;
    Queue_Push({EVENT_MOUSE_DOWN, X0() + 200, Y0() + 8, 1, ""});
    Queue_Push({EVENT_MOUSE_MOVE, X0() + 200 + mx, Y0() + 8 + my, 0, ""});
    Queue_Push({EVENT_MOUSE_UP, X0() + 200 + mx, Y0() + 8 + my, 1, ""});
    test_support::Push_Click(X0() + mx + 193 + 30 + 3, Y0() + my + 68 + 21 - 3);  // action 1
    Png_Event("extremal_rule_dialog_moved.png");
    Code(FACTOR_CODE_CANCEL);
    EXPECT_EQ(Edit_Extremal_Rule_Factors(&check, &rule), 0);
    Keep_Pngs();
    EXPECT_EQ(Work_Actions.rows[0].selected, 1);
    ASSERT_EQ(rule.row_count, 1);

    test_support::Push_Click(X0() + mx + 193 + 30 + 3, Y0() + my + 68 + 21 + 32 - 3);  // action 3
    Code(FACTOR_CODE_BUILD);
    EXPECT_EQ(Edit_Extremal_Rule_Factors(&check, &rule), 0);
    ASSERT_EQ(rule.row_count, 2);
    EXPECT_EQ(rule.rows[0].number, 2);
    EXPECT_DOUBLE_EQ(rule.rows[0].psi_sub, 0.7);
    EXPECT_DOUBLE_EQ(rule.rows[0].gamma_sup, 1.5);
    EXPECT_EQ(rule.rows[1].number, 3);
    EXPECT_DOUBLE_EQ(rule.rows[1].psi_dom, 1.0);
    EXPECT_DOUBLE_EQ(rule.rows[1].psi_sub, 0.5);
    EXPECT_DOUBLE_EQ(rule.rows[1].gamma_sup, 1.5);
    EXPECT_DOUBLE_EQ(rule.rows[1].gamma_inf, 0.0);
}

}  // namespace
