// The collective generation dialog: the judgement of the count found
// against the limits as a table of cases, the adoption into a check
// (numbering, deleting first, an edited rule given up, a rule stored), and
// scripted runs: a generation set up in the windows (a load case always
// unfavourable, two load cases in one assignment group, the imperfection
// always on), run and adopted; the same stored as a rule; break.  A
// picture per state is kept in the build's pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "checks/check_catalogue.h"
#include "checks/check_list.h"
#include "checks/check_settings.h"
#include "checks/manager/check_sheets.h"
#include "checks/factor_tables.h"
#include "checks/manager/generation_dialog.h"
#include "checks/generation_rules.h"
#include "checks/manager/generation_windows.h"
#include "checks/generator.h"
#include "checks/host_interface.h"
#include "checks/manager/selection_list.h"
#include "checks/work_lists.h"
#include "dialog/view.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "tests/test_support.h"

namespace {

TEST(Found_Count, JudgedAgainstTheLimits)
{
    Reset_Generation_Rules_For_Tests();  // generate-now 100, stored-rule 3000, enumeration stop 3000
    struct Case {
        int found, complete, editing, permitted;
        int now_allowed, store_offered, store_allowed, choice, over_stop;
    };
    // clang-format off
    const Case cases[] = {
        {50, 1, 0, 1, 1, 1, 1, 1, 0},    // both ways open: storing is proposed
        {100, 1, 0, 1, 1, 1, 1, 1, 0},   // at the generate-now limit
        {101, 1, 0, 1, 0, 1, 1, 1, 0},   // only storing
        {3000, 1, 0, 1, 0, 1, 1, 1, 0},  // at the stored-rule limit
        {3001, 0, 0, 1, 0, 1, 0, 2, 1},  // stopped at the enumeration stop: nothing
        {50, 1, 0, 0, 1, 0, 0, 0, 0},    // rules not permitted: generate now
        {101, 1, 0, 0, 0, 0, 0, 2, 0},   // rules not permitted, too many: nothing
        {40, 0, 0, 1, 0, 1, 1, 1, 0},    // a stopped run (Esc) is never adopted
        {40, 0, 0, 0, 0, 0, 0, 2, 0},
        {50, 1, 1, 1, 1, 1, 1, 1, 0},    // an edited rule: storing proposed
        {0, 1, 0, 1, 1, 1, 1, 1, 0},
    };
    // clang-format on
    for (const Case &c : cases) {
        const Found_Count_Judgement j = Judge_Found_Count(c.found, c.complete, c.editing, c.permitted);
        const std::string at = std::to_string(c.found) + "/" + std::to_string(c.complete) + "/" +
                               std::to_string(c.editing) + "/" + std::to_string(c.permitted);
        EXPECT_EQ(j.now_allowed, c.now_allowed) << at;
        EXPECT_EQ(j.store_offered, c.store_offered) << at;
        EXPECT_EQ(j.store_allowed, c.store_allowed) << at;
        EXPECT_EQ(j.choice, c.choice) << at;
        EXPECT_EQ(j.over_stop, c.over_stop) << at;
    }
    // Without stored rules (limit 0) nothing is stored.
    Set_Generation_Limits(0, 3000, 2000, 100);
    EXPECT_EQ(Judge_Found_Count(50, 1, 0, 1).store_offered, 0);
    EXPECT_EQ(Judge_Found_Count(50, 1, 0, 1).choice, 0);
    Reset_Generation_Rules_For_Tests();
}

class Generation_Dialog : public ::testing::Test {
protected:
    Design_Check_Record *check = nullptr;
    void SetUp() override
    {
        Reset();
        setenv("WALL_PRIVATE_DATA", (test_support::Data_Dir() + "/checks").c_str(), 1);
        testing::internal::CaptureStderr();
        ASSERT_EQ(Read_Check_Catalogue(), 1);
        testing::internal::GetCapturedStderr();
        // G (permanent) with load case 1, Q (variable) with 2 and 3, one
        // imperfection.
        Init_Work_Actions(2);
        Add_Work_Action(1, "G", WORK_PERMANENT, 0, 0, 0, 0);
        Add_Work_Action(2, "Q", WORK_VARIABLE, 0, 0, 0, 0);
        Init_Work_Groups(0);
        Init_Work_Load_Cases(3);
        Add_Work_Load_Case(1, "Eigengewicht", 0, 0);
        Add_Work_Load_Case(2, "Feld 1", 1, 0);
        Add_Work_Load_Case(3, "Feld 2", 1, 0);
        Init_Work_Imperfections(1);
        Add_Work_Imperfection(1, "Schiefstellung");
        ASSERT_EQ(Finish_Work_Lists(), 1);
        check = New_Design_Check();
        check->number = 1;
        check->type = Find_Check_Type(101);
        check->flags = CHECK_ACTIVE;
        Set_Record_Name(check->name, CHECK_NAME_WIDTH, "Wand");
        Current_Check = check;
        Generation_Settings.check_index = 0;
        Reset_Generated_Collectives();
    }
    void TearDown() override
    {
        Reset();
        Free_Check_Catalogue();
        Reset_Load_Factor_Tables();
        unsetenv("WALL_PRIVATE_DATA");
    }
    static void Reset()
    {
        View_Reset_For_Tests();
        Prop_Sheets_Reset();
        Gui_Reset();
        Queue_Reset();
        Reset_Generation_Rules_For_Tests();
        Free_Generation_Windows();
        Free_All_Checks();
        Free_Work_Lists();
        Reset_Check_Settings();
        Reset_Generation_Windows_View();
        Reset_Generation_Dialog();
        Reset_New_Check_Sheet();
        Message_Log_Clear();
    }
    static void Collective(Design_Check_Record *owner, int number)
    {
        Load_Collective_Record *k = New_Load_Collective(owner);
        k->owner = owner;
        k->number = number;
        owner->collective_count++;
    }
    static std::vector<int> Numbers(const Design_Check_Record *c)
    {
        std::vector<int> v;
        for (const Load_Collective_Record *k = c->collectives.head; k; k = k->next)
            v.push_back(k->number);
        return v;
    }
};

TEST_F(Generation_Dialog, AdoptionNumbersOldCollectivesFirst)
{
    Collective(check, 5);
    Collective(check, 9);
    for (int i = 0; i < 3; i++)
        Collective(&Generated_Collectives_Check, 0);
    Adopt_Generation(check, nullptr, 0, 0);
    EXPECT_EQ(Numbers(check), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(check->collective_count, 5);
    for (const Load_Collective_Record *k = check->collectives.head; k; k = k->next)
        EXPECT_EQ(k->owner, check);
    EXPECT_EQ(Generated_Collectives_Check.collectives.head, nullptr);
    EXPECT_EQ(Generated_Collectives_Check.collective_count, 0);

    // Deleting first, and an edited rule given up for the collectives.
    Generation_Rule_Record *rule = New_Generation_Rule(check);
    rule->owner = check;
    check->generation_rule_count = 1;
    for (int i = 0; i < 2; i++)
        Collective(&Generated_Collectives_Check, 0);
    Adopt_Generation(check, rule, 0, 1);
    EXPECT_EQ(Numbers(check), (std::vector<int>{1, 2}));
    EXPECT_EQ(check->generation_rule_count, 0);
    EXPECT_EQ(check->generation_rules.head, nullptr);

    // Choice 2 keeps nothing of the run; deleting first still deletes.
    Collective(&Generated_Collectives_Check, 0);
    Adopt_Generation(check, nullptr, 2, 1);
    EXPECT_EQ(check->collective_count, 0);
    EXPECT_EQ(Generated_Collectives_Check.collectives.head, nullptr);
}

// The main sheet on 1024 x 768: (254, 182) to (770, 585); the adoption
// sheet (298, 194) to (726, 574).
const int L = 512 - 258, T = 384 - 202;
const int AL = 512 - 214, AT = 384 - 190;

class Generation_Dialog_On_Screen : public Generation_Dialog {
protected:
    void SetUp() override
    {
        Generation_Dialog::SetUp();
        // The catalogue is read: the pictures come from the installation.
        setenv("WALL_PRIVATE_DATA", (test_support::Install_Dir() + "/private").c_str(), 1);
        test_support::Fail_On_Dry_Queue();
        Init_Grafik_Mode();
    }
    void Png(const std::string &name)
    {
        const std::string png = test_support::Scratch_Dir("generation_dialog") + "/" + name;
        Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, png});
        pngs.push_back({png, name});
    }
    void Keep_Pictures()
    {
        for (auto &p : pngs)
            EXPECT_FALSE(test_support::Keep_Picture(p.first, p.second).empty()) << p.second;
    }
    static void Code(int code) { Queue_Push({EVENT_CODE, 0, 0, code, ""}); }
    // Entry i of the window at position p (0, 1, 2 from the left) dropped
    // into the window at position q.
    static void Drag(int p, int i, int q)
    {
        const int x = L + 28 + 156 * p + 30, y = T + 133 + 17 + 16 * i - 4;
        const int to_x = L + 28 + 156 * q + 60, to_y = T + 133 + 150;
        Queue_Push({EVENT_MOUSE_DOWN, x, y, 1, ""});
        Queue_Push({EVENT_MOUSE_MOVE, to_x, to_y, 0, ""});
        Queue_Push({EVENT_MOUSE_UP, to_x, to_y, 1, ""});
    }
    // Load cases 2 and 3 into group 1, load case 1 always unfavourable, the
    // imperfection always on, then OK.
    void Set_Up_And_Run(const std::string &prefix)
    {
        Png(prefix + "_general.png");
        Code(1002);
        Drag(0, 1, 1);  // pool: 1, 2, 3, -1; load case 2 into group 1
        Drag(0, 1, 1);  // now 1, 3, -1: load case 3 as well
        Png(prefix + "_groups.png");
        Code(1003);
        // State window 3 holds the group, load case 1 and the imperfection.
        Drag(0, 1, 1);  // load case 1 to "... immer ungünstig"
        Drag(0, 1, 1);  // the imperfection as well
        Png(prefix + "_states.png");
        Code(1004);
        Png(prefix + "_factors.png");
        Code(2);
        Png(prefix + "_running.png");  // the generator's key probe shows its progress
        // A move is no key: the probe leaves it, and the picture after it,
        // to the adoption sheet.
        Queue_Push({EVENT_MOUSE_MOVE, AL + 30, AT + 360, 0, ""});
        Png(prefix + "_adoption.png");
    }
    std::vector<std::pair<std::string, std::string>> pngs;
};

TEST_F(Generation_Dialog_On_Screen, SetUpRunAndAdopt)
{
    // A type of a nonlinear calculation, so that the imperfection takes part.
    Check_Type_Record nonlinear = *Find_Check_Type(101);
    nonlinear.calc_mode = CALC_NONLINEAR;
    check->type = &nonlinear;
    Set_Up_And_Run("generation");
    // The adoption sheet proposes storing; the step up chooses "jetzt".
    test_support::Push_Click(AL + 118 + 232 + 8, AT + 128);
    Png("generation_adoption_now.png");
    Code(10);
    Edit_Collective_Generation(nullptr);
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
    EXPECT_EQ(Queue_Size(), 0);
    // By hand: G (load case 1) acts only unfavourably, the group of 2 and 3
    // acts together, the imperfection is always on, with both signs (the
    // default).  First G alone (EN 1990 6.10 with no variable action):
    // 1.35 G with the imperfection +1 and -1.  Then with "mindestens ein
    // Lastfall der führenden Einwirkungen muß ungünstig wirken" the leading
    // Q acts unfavourably: 1.35 G + 1.5 Q (2) + 1.5 Q (3) with psi_dom 1 for
    // the leading action, with the imperfection +1 and -1.
    ASSERT_EQ(check->collective_count, 4);
    const Load_Collective_Record *c = check->collectives.head;
    for (int n = 1; n <= 4; n++, c = c->next) {
        const double sign = n % 2 ? 1.0 : -1.0;
        const std::vector<std::pair<int, double>> want =
            n <= 2 ? std::vector<std::pair<int, double>>{{1, 1.35}, {-1, sign}}
                   : std::vector<std::pair<int, double>>{{1, 1.35}, {2, 1.5}, {3, 1.5}, {-1, sign}};
        ASSERT_EQ(c->member_count, static_cast<int>(want.size())) << n;
        for (int m = 0; m < c->member_count; m++) {
            EXPECT_EQ(c->members[m].load_case, want[m].first) << n;
            EXPECT_EQ(c->members[m].unfavourable, 1) << n;
            EXPECT_DOUBLE_EQ(c->members[m].factor, want[m].second) << n << " member " << m;
        }
    }
    int number = 1;
    for (const Load_Collective_Record *k = check->collectives.head; k; k = k->next, number++) {
        EXPECT_EQ(k->number, number);
        std::vector<int> members;
        for (int m = 0; m < k->member_count; m++) {
            members.push_back(k->members[m].load_case);
            // Load case 1 acts unfavourably only: gamma_sup of G, 1.35.
            if (k->members[m].load_case == 1) {
                EXPECT_DOUBLE_EQ(k->members[m].gamma, 1.35) << k->number;
            }
        }
        auto has = [&](int n) { return std::find(members.begin(), members.end(), n) != members.end(); };
        EXPECT_TRUE(has(1)) << k->number;
        EXPECT_TRUE(has(-1)) << k->number << ": the imperfection is always on";
        EXPECT_EQ(has(2), has(3)) << k->number << ": the group acts together";
    }
    EXPECT_EQ(check->generation_rule_count, 0);
    // The dialog lets only Q lead; the run, which ends with every flag 1,
    // leaves them so.
    EXPECT_EQ(Work_Actions.rows[0].selected, 0);
    EXPECT_EQ(Work_Actions.rows[1].selected, 1);
    Keep_Pictures();
}

TEST_F(Generation_Dialog_On_Screen, SetUpRunAndStoreAsRule)
{
    // Type 101 is linear: the imperfection plays no part, and its window
    // must not keep every combination out.
    Set_Up_And_Run("generation_rule");
    Code(10);
    Edit_Collective_Generation(nullptr);
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
    EXPECT_EQ(check->collective_count, 0);
    ASSERT_EQ(check->generation_rule_count, 1);
    const Generation_Rule_Record *rule = check->generation_rules.head;
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->found, 2);  // 1.35 G alone and 1.35 G + 1.5 Q + 1.5 Q, without the imperfection
    EXPECT_EQ(Generated_Collectives_Check.collectives.head, nullptr);
    Keep_Pictures();
}

TEST_F(Generation_Dialog_On_Screen, BreakChangesNothing)
{
    Collective(check, 1);
    Code(1002);
    Drag(0, 1, 1);
    Code(3);
    Edit_Collective_Generation(nullptr);
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
    EXPECT_EQ(Numbers(check), (std::vector<int>{1}));
    EXPECT_EQ(check->generation_rule_count, 0);

    // Without a check whose type permits the mode the dialog does not open.
    check->type = Find_Check_Type(202);
    Edit_Collective_Generation(nullptr);
    ASSERT_FALSE(Message_Log().empty());
    EXPECT_EQ(Message_Log().back().lines[0], "Es existiert zur Zeit kein Nachweis,");
}

// Twenty variable actions need 16 x 20 + 30 = 350 pixels, the list's area
// 184: the slider pressed at its bottom scrolls by 350 - 184 = 166, and the
// last action's baseline (21 + 19 x 16 = 325 below the list's top) comes to
// 325 - 166 = 159 below the area's top, where a click deselects it.
TEST_F(Generation_Dialog_On_Screen, LongActionListScrollsToItsLastAction)
{
    Free_Work_Lists();
    Init_Work_Actions(21);
    Add_Work_Action(1, "G", WORK_PERMANENT, 0, 0, 0, 0);
    Init_Work_Groups(0);
    Init_Work_Load_Cases(21);
    Add_Work_Load_Case(1, "Eigengewicht", 0, 0);
    for (int a = 2; a <= 21; a++) {
        const std::string name = "Q" + std::to_string(a);
        Add_Work_Action(a, name.c_str(), WORK_VARIABLE, 0, 0, 0, 0);
        Add_Work_Load_Case(a, ("Feld " + std::to_string(a)).c_str(), a - 1, 0);
    }
    Init_Work_Imperfections(0);
    ASSERT_EQ(Finish_Work_Lists(), 1);
    const int x1 = L + 294, y1 = T + 165, y2 = T + 349;
    test_support::Push_Click(x1 + 184 + 8, y2);  // the slider's bottom end
    Png("generation_actions_scrolled.png");
    test_support::Push_Click(x1 + 30 + 3, y1 + 159 - 3);
    Png("generation_actions_last_clicked.png");
    Code(3);
    Edit_Collective_Generation(nullptr);
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
    EXPECT_EQ(Work_Actions.rows[0].selected, 0);
    for (int a = 1; a < 20; a++)
        EXPECT_EQ(Work_Actions.rows[a].selected, 1) << a;
    EXPECT_EQ(Work_Actions.rows[20].selected, 0);
    // The dialog gives the outer list its settings back.
    EXPECT_EQ(Selection_List_Settings.scroll_y, 0);
    Keep_Pictures();
}

}  // namespace
