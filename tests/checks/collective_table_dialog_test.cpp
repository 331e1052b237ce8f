// The collective-table dialog and the collective overview on scripted runs:
// a collective built anew by rule and leading action with its members by
// hand, the stored leading field counting the permanent actions, a DIN
// 18800 collective reopened, the reset keeping the chosen load cases,
// cancel, imperfections of a nonlinear type, and the overview of a check's
// collectives.  PNGs of each sheet are kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "checks/check_list.h"
#include "checks/manager/collective_table_dialog.h"
#include "checks/manager/factor_dialog_parts.h"
#include "checks/manager/object_panels.h"
#include "checks/manager/selection_list.h"
#include "checks/work_lists.h"
#include "common/text_screen.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "platform/module_reset.h"
#include "tests/checks/factor_dialog_driver.h"
#include "tests/test_support.h"

namespace {

// The add sheet of the manager's panels fills a new collective through
// this seam; the dialog fits it.
static_assert(std::is_same_v<decltype(&Edit_Collective_Table), Collective_Table_Editor>);

using namespace factor_dialog_driver;

enum { RULE_LABEL = 59, LEAD_LABEL = 108, KIND_LABEL = 157, COMBINATION_LABEL = 206 };

struct Activities {
    int lead, kind, combination, gamma, din;
    bool operator==(const Activities &o) const
    {
        return lead == o.lead && kind == o.kind && combination == o.combination && gamma == o.gamma && din == o.din;
    }
};
std::vector<Activities> seen;
void Sample()
{
    const Factor_Dialog_Lists &h = Factor_Dialog_Handles;
    if (!h.kind)
        return;
    Activities a{ActivState_of_Button_PS(h.lead), ActivState_of_Button_PS(h.kind),
                 ActivState_of_Button_PS(h.combination), ActivState_of_Button_PS(h.gamma),
                 ActivState_of_Button_PS(h.din18800)};
    if (seen.empty() || !(seen.back() == a))
        seen.push_back(a);
}

struct Member {
    int number, unfavourable;
    double psi, gamma, factor;
};

class Collective_Table_Test : public Picture_Test {
protected:
    Collective_Table_Test() : Picture_Test("collective_dialog") {}
    Check_Type_Record type{};
    Design_Check_Record *check = nullptr;
    Load_Collective_Record *collective = nullptr;

    void SetUp() override
    {
        for (const char *library : {"checks", "platform", "dialog"})
            Reset_Library(library);
        Gui_Reset();
        Init_Grafik_Mode();
        test_support::Fail_On_Dry_Queue();
        setenv("WALL_PRIVATE_DATA", (test_support::Install_Dir() + "/private").c_str(), 1);
        std::strcpy(type.name, "Wandnachweis                                      ");
        type.type_id = 500;
        type.rule = RULE_DIN1055 | RULE_EUROCODE | RULE_DIN18800;
        type.check_kind = LIMIT_ULTIMATE | LIMIT_SERVICEABILITY;
        type.combination = COMBINATION_RARE | COMBINATION_FREQUENT | COMBINATION_QUASI_PERMANENT;
        type.collective_modes = 1;
        type.calc_mode = CALC_LINEAR;
        check = New_Design_Check();
        ASSERT_NE(check, nullptr);
        check->type = &type;
        check->number = 3;
        std::strcpy(check->name, "Wand EG                                           ");
        collective = New_Load_Collective(check);
        collective->owner = check;
        check->collective_count = 1;
        std::strcpy(collective->name, "LK 1");
        collective->number = 1;
        collective->rule = collective->rule_std = RULE_EUROCODE;
        collective->kind = collective->kind_std = LIMIT_ULTIMATE;
        collective->combination = collective->combination_std = COMBINATION_RARE;
        collective->leading = 1;  // action 2
        collective->members = static_cast<Collective_Member *>(std::malloc(2 * sizeof(Collective_Member)));
        collective->members[0] = {1, 1, 1, 1.35, 1.35};
        collective->members[1] = {2, 1, 1, 1.5, 1.5};
        collective->member_count = 2;
        // Actions: 1 G, 2 Q (A), 3 G2, 4 snow, 5 wind: the variable ones at
        // positions 1, 3, 4 of the whole list.
        Init_Work_Actions(5);
        Add_Work_Action(1, "G", WORK_PERMANENT, 10, 0, 0, 1);
        Add_Work_Action(2, "Nutzlast", WORK_VARIABLE, 0, 0, 0, 1);
        Add_Work_Action(3, "Ausbau", WORK_PERMANENT, 10, 0, 0, 1);
        Add_Work_Action(4, "Schnee", WORK_VARIABLE, 6, 0, 0, 1);
        Add_Work_Action(5, "Wind", WORK_VARIABLE, 7, 0, 0, 1);
        Init_Work_Groups(0);
        Init_Work_Load_Cases(5);
        const char *names[] = {"G", "Nutzlast", "Ausbau", "Schnee", "Wind"};
        for (int i = 0; i < 5; i++)
            Add_Work_Load_Case(i + 1, names[i], i, 0);
        Init_Work_Imperfections(1);
        Add_Work_Imperfection(4, "Schiefstellung");
        ASSERT_EQ(Finish_Work_Lists(), 1);
        seen.clear();
        Define_Call_Allways_Function(Sample);
        Activate_Call_Allways_Function(1);
    }
    void TearDown() override
    {
        Free_All_Checks();
        Free_Work_Lists();
        unsetenv("WALL_PRIVATE_DATA");
        Gui_Reset();
        for (const char *library : {"checks", "platform", "dialog"})
            Reset_Library(library);
    }
    void Expect_Members(const std::vector<Member> &want, const std::string &what)
    {
        ASSERT_EQ(collective->member_count, static_cast<int>(want.size())) << what;
        for (int i = 0; i < collective->member_count; i++) {
            const Collective_Member &m = collective->members[i];
            EXPECT_EQ(m.load_case, want[i].number) << what;
            EXPECT_EQ(m.unfavourable, want[i].unfavourable) << what << " " << want[i].number;
            EXPECT_NEAR(m.psi, want[i].psi, 1e-12) << what << " " << want[i].number;
            EXPECT_NEAR(m.gamma, want[i].gamma, 1e-12) << what << " " << want[i].number;
            EXPECT_NEAR(m.factor, want[i].factor, 1e-12) << what << " " << want[i].number;
        }
    }
    static std::vector<int> Selected_Cases()
    {
        std::vector<int> s;
        for (int i = 0; i < Work_Load_Cases.count; i++)
            if (Work_Load_Cases.rows[i].selected)
                s.push_back(Work_Load_Cases.rows[i].number);
        return s;
    }
};

// Eurocode, ultimate.  The user takes the second variable action (snow) as
// leading, marks G favourable by its symbol and adds snow and wind.  The
// stored leading field is snow's place in the whole list: 3 (two permanent
// actions and one variable one before it).  Members (EN 1990 A1.2(B),
// A1.1): G favourable 1.00 x 1 = 1.00; A psi0 0.7 x 1.5 = 1.05; snow
// leading 1 x 1.5 = 1.50; wind psi0 0.6 x 1.5 = 0.90.
TEST_F(Collective_Table_Test, BuildByRuleAndLeadingAction)
{
    Png_Event("collective_table_open.png");
    Step(LEAD_LABEL, 1);
    const int w = Text_Width_In_Font("1: G", 0x1000);
    test_support::Push_Click(Entry_X() + w + 11, Entry_Y(1) - 4);  // G's symbol
    Click_Entry(4);
    Click_Entry(5);
    Png_Event("collective_table_chosen.png");
    Code(FACTOR_CODE_BUILD);
    Edit_Collective_Table(&type, collective);
    Keep_Pngs();
    EXPECT_EQ(collective->rule, RULE_EUROCODE);
    EXPECT_EQ(collective->leading, 3);
    EXPECT_EQ(collective->kind, LIMIT_ULTIMATE);
    EXPECT_EQ(collective->combination, COMBINATION_RARE);
    Expect_Members({{1, 0, 1, 1.0, 1.0}, {2, 1, 0.7, 1.5, 1.05}, {4, 1, 1, 1.5, 1.5}, {5, 1, 0.6, 1.5, 0.9}}, "built");
    // Opened under Eurocode, ultimate: lead and kind lists shown,
    // combination, gamma_G and DIN 18800 hidden.
    ASSERT_GE(seen.size(), 1u);
    EXPECT_EQ(seen[0], (Activities{1, 1, 0, 0, 0}));
}

// A collective of rule 4 reopens with "DIN 18800" and its leading field (1:
// secondary combination) in the DIN 18800 list; built again: psi 1 for the
// variable action (DIN18800_psi_N), gamma 1.5 -> 1.50; G 1.35.
TEST_F(Collective_Table_Test, DIN18800CollectiveReopens)
{
    collective->rule = RULE_DIN18800;
    collective->leading = 1;
    Code(FACTOR_CODE_BUILD);
    Edit_Collective_Table(&type, collective);
    ASSERT_GE(seen.size(), 1u);
    EXPECT_EQ(seen[0], (Activities{0, 0, 0, 0, 1}));
    EXPECT_EQ(collective->rule, RULE_DIN18800);
    EXPECT_EQ(collective->leading, 1);
    Expect_Members({{1, 1, 1, 1.35, 1.35}, {2, 1, 1, 1.5, 1.5}}, "DIN 18800 secondary");
}

// Serviceability shows the combination list in the gamma_G list's place;
// the reset takes the standard limit state again and keeps the chosen load
// cases; DIN 1055-100 ultimate then shows the gamma_G list.  A red rule
// (bridges) is refused with the type's name.
TEST_F(Collective_Table_Test, ResetKeepsTheLoadCasesAndRedRulesAreRefused)
{
    Step(KIND_LABEL, 1);
    Click_Entry(3);
    Step(RULE_LABEL, 2);  // DIN 18800 allowed, then "alte Norm": refused
    Code(FACTOR_CODE_STANDARD);
    Step(RULE_LABEL, -1);  // DIN 1055-100
    Png_Event("collective_table_din.png");
    Code(FACTOR_CODE_BUILD);
    Message_Log_Clear();
    Edit_Collective_Table(&type, collective);
    Keep_Pngs();
    EXPECT_EQ(Selected_Cases(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(collective->rule, RULE_DIN1055);
    EXPECT_EQ(collective->kind, LIMIT_ULTIMATE);
    ASSERT_EQ(Message_Log().size(), 1u);
    EXPECT_EQ(Message_Log()[0].lines[2], "Wandnachweis");
    const std::vector<Activities> want = {
        {1, 1, 0, 0, 0},  // Eurocode, ultimate
        {1, 1, 1, 0, 0},  // serviceability: the combination list
        {0, 0, 0, 0, 1},  // DIN 18800 (the refused "alte Norm" changes nothing)
        {1, 1, 0, 0, 0},  // reset: the collective's rule (Eurocode), the standard limit state
        {1, 1, 0, 1, 0},  // DIN 1055-100, ultimate: the gamma_G list
    };
    EXPECT_EQ(seen, want);
    // DIN 1055-100 persistent with variant 0, leading A: G 1.35, A 1.5,
    // Ausbau (G2) 1.35.
    Expect_Members({{1, 1, 1, 1.35, 1.35}, {2, 1, 1, 1.5, 1.5}, {3, 1, 1, 1.35, 1.35}}, "after the reset");
}

// Cancel after a changed selection: the members stay, the selected flags of
// the working lists stay as the user left them.
TEST_F(Collective_Table_Test, CancelKeepsTheMembers)
{
    Click_Entry(5);
    Code(FACTOR_CODE_HELP);
    Queue_Push({EVENT_CLOSE, 0, 0, 0, ""});
    testing::internal::CaptureStderr();  // headless, the help names its topic there
    Edit_Collective_Table(&type, collective);
    testing::internal::GetCapturedStderr();
    EXPECT_STREQ(Last_Helpview_Key(), "XNCHW_UDEFLKOM");
    Expect_Members({{1, 1, 1, 1.35, 1.35}, {2, 1, 1, 1.5, 1.5}}, "cancelled");
    EXPECT_EQ(Selected_Cases(), (std::vector<int>{1, 2, 5}));
}

// A nonlinear type: the imperfection of member -4 comes preselected, and
// the rebuilt collective keeps it as -4 with psi, gamma, factor 1 and the
// unfavourable flag 1.  Eurocode ultimate, leading A: G 1.35, A 1.5.
TEST_F(Collective_Table_Test, ImperfectionsOfANonlinearType)
{
    type.calc_mode = CALC_NONLINEAR;
    collective->members[1] = {-4, 1, 1, 1, 1};
    Png_Event("collective_table_nonlinear.png");
    Click_Entry(2);
    Code(FACTOR_CODE_BUILD);
    Edit_Collective_Table(&type, collective);
    Keep_Pngs();
    EXPECT_EQ(Work_Imperfections.rows[0].selected, 1);
    Expect_Members({{1, 1, 1, 1.35, 1.35}, {2, 1, 1, 1.5, 1.5}, {-4, 1, 1, 1, 1}}, "nonlinear");
}

// The overview: sheet sizes by hand (35 per load case + 150, at least 550;
// 35 per imperfection for a nonlinear type; widest label + 18 per
// collective + 135), and the sheet of a check with two collectives.
TEST_F(Collective_Table_Test, Overview)
{
    int w = 0, h = 0;
    Collective_Overview_Size(5, 1, 0, 60, 2, &w, &h);
    EXPECT_EQ(w, 550);  // 5 x 35 + 150 = 325 <= 449
    EXPECT_EQ(h, 60 + 36 + 135);
    Collective_Overview_Size(5, 2, 1, 60, 2, &w, &h);
    EXPECT_EQ(w, 550 + 70);
    Collective_Overview_Size(10, 2, 1, 60, 1, &w, &h);
    EXPECT_EQ(w, 350 + 150 + 70);

    // Without a current collective nothing opens (a sheet would wait for
    // events the queue does not hold).
    Current_Collective = nullptr;
    Show_Collective_Overview();

    Load_Collective_Record *second = New_Load_Collective(check);
    second->owner = check;
    check->collective_count = 2;
    std::strcpy(second->name, "Wind links");
    second->number = 2;
    second->members = static_cast<Collective_Member *>(std::malloc(3 * sizeof(Collective_Member)));
    second->members[0] = {1, 1, 1, 1.35, 1.35};
    second->members[1] = {5, 1, 1, 1.5, 1.5};
    second->members[2] = {-4, 1, 1, 1, 1};
    second->member_count = 3;
    type.calc_mode = CALC_NONLINEAR;
    Current_Collective = second;
    Png_Event("collective_overview.png");
    Queue_Push({EVENT_CLOSE, 0, 0, 0, ""});  // the window's close control: code 1
    Show_Collective_Overview();
    Keep_Pngs();
    EXPECT_EQ(Prop_Sheet_Depth(), 0);

    check->number = 0;  // the generator's own list: the other title
    Png_Event("collective_overview_generated.png");
    Queue_Push({EVENT_CLOSE, 0, 0, 0, ""});
    Show_Collective_Overview();
    Keep_Pngs();
    Current_Collective = nullptr;
}

}  // namespace
