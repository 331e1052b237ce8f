// Scripted runs of the design-check manager with a PNG per state: opening
// on the host's selection, tree clicks and the Up/Down keys showing each
// panel, the buttons' activity by the host's flags and the shown object, a
// rule and a collective added and deleted through the panels, a collective
// duplicated, the collective table edited and read back (the unfavourable
// flags kept for the members that stay, set by their load case's state for
// new ones), a failed allocation in the read-back of both tables keeping
// the old rows, the cancel button keeping the edits, neighbouring dialogs
// taken out by the host refused with a box, and no actions; and the real
// sheets run from the buttons: new checks with their standard or automatic
// rules, the settings sheet cancelled and confirmed, a generation adopted
// and stored as a rule, the object selection confirmed and broken off, the
// consistency test.
//
// The script runs inside the manager's loop through a host button: each
// press runs the next step of the test (assertions, PNGs, the events of the
// next state) and the step queues the press of the following one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "checks/check_catalogue.h"
#include "checks/manager/check_manager.h"
#include "checks/check_objects.h"
#include "checks/check_settings.h"
#include "checks/manager/check_sheets.h"
#include "checks/factor_tables.h"
#include "checks/host_interface.h"
#include "checks/manager/object_panels.h"
#include "checks/work_lists.h"
#include "manager_fixture.h"
#include "tests/picture_buttons.h"

namespace {

using namespace manager_test;
using Strings = std::vector<std::string>;

const int HOST_STEP = CODE_HOST_BUTTON_1;

class Check_Manager : public Manager_Test {
protected:
    static Check_Manager *self;
    std::vector<std::function<void()>> steps;
    size_t next_step = 0;
    Design_Check_Record *c1 = nullptr, *c2 = nullptr;

    void SetUp() override
    {
        Manager_Test::SetUp();
        Read_Catalogue();
        const char *folder = std::getenv("WALL_PRIVATE_DATA");
        ASSERT_NE(folder, nullptr);
        for (const char *picture : {"nchwbuts.bmp", "nchwrule.bmp", "infospot.bmp"})
            ASSERT_TRUE(test_support::Write_Bytes(
                std::string(folder) + "/" + picture,
                test_support::Read_Bytes(test_support::Install_Dir() + "/private/" + picture)));
        Current_Calc_Mode = 0;
        Work_Lists();
        self = this;
        ASSERT_EQ(Add_Manager_Button("", "Schritt", Run_Step), 1);
    }
    void TearDown() override
    {
        self = nullptr;
        Manager_Test::TearDown();
    }
    static void Run_Step()
    {
        ASSERT_LT(self->next_step, self->steps.size());
        self->steps[self->next_step++]();
    }
    // Runs the manager over the steps; the last step queues the leaving code.
    int Run(std::vector<std::function<void()>> script, Check_Manager_Args *args = nullptr)
    {
        steps = std::move(script);
        next_step = 0;
        Push_Code(HOST_STEP);
        const int result = Manage_Checks(args);
        EXPECT_EQ(next_step, steps.size()) << "steps run";
        return result;
    }
    static void Next() { Push_Code(HOST_STEP); }

    // Actions G (permanent) and Q (variable) with the load cases 11, 12 of
    // G and 13, 14 of Q; 11 and 14 unfavourable, 12 and 13 favourable.
    static void Work_Lists()
    {
        Init_Work_Actions(2);
        Add_Work_Action(1, "G", WORK_PERMANENT, 10, 0, 2, 1);
        Add_Work_Action(2, "Q", WORK_VARIABLE, 0, 0, 2, 1);
        Init_Work_Groups(0);
        Init_Work_Load_Cases(4);
        Add_Work_Load_Case(11, "g1", 0, 0);
        Add_Work_Load_Case(12, "g2", 0, 0);
        Add_Work_Load_Case(13, "q1", 1, 0);
        Add_Work_Load_Case(14, "q2", 1, 0);
        Init_Work_Imperfections(0);
        ASSERT_EQ(Finish_Work_Lists(), 1);
        const int state[4][2] = {{11, 1}, {12, 0}, {13, 0}, {14, 1}};
        for (const auto &s : state)
            Find_Work_Load_Case(s[0])->unfavourable = s[1];
    }
    // Two checks: "Decke" (101) with a rule and a collective, "Wand" (202)
    // with a generation rule.
    void Two_Checks()
    {
        c1 = Check(1, "Decke", Type(101));
        c2 = Check(2, "Wand", Type(202));
        Rule(c1, 1, "eins");
        Collective(c1, 1, "Wind", {{11, 0, 1.0, 1.35, 1.35}, {12, 1, 0.7, 1.5, 1.05}});
        Generation(c2, 1, "alle", 4);
    }
    static int OX()
    {
        int x1, y1, x2, y2;
        Check_Manager_Rectangle(&x1, &y1, &x2, &y2);
        return x1 + 80;
    }
    static int OY()
    {
        int x1, y1, x2, y2;
        Check_Manager_Rectangle(&x1, &y1, &x2, &y2);
        return y1;
    }
    static void Click_Item(void *item)
    {
        int x = 0, y = 0;
        ASSERT_EQ(TreeView_Item_Point(Check_Tree_View, static_cast<TreeView_Item *>(item), 0, &x, &y), 0);
        test_support::Push_Click(x, y);
    }
    // A click into a field at panel coordinates (its baseline) and the text
    // typed with Enter.
    static void Type_At(int x, int y, const std::string &text)
    {
        test_support::Push_Click(OX() + x + 4, OY() + y - 5);
        for (char ch : text)
            Queue_Push({EVENT_KEY, 0, 0, static_cast<unsigned char>(ch), ""});
        Queue_Push({EVENT_KEY, 0, 0, 13, ""});
    }
    // Cells of the collective editor: columns number, psi, gamma, factor.
    static void Type_Collective_Cell(int row, int column, const std::string &text)
    {
        const int xs[4] = {280, 334, 401, 480};
        Type_At(xs[column], 182 + 20 * row, text);
    }
    static void Type_Rule_Cell(int row, int column, const std::string &text)
    {
        const int xs[5] = {291, 341, 395, 449, 503};
        Type_At(xs[column], 271 + 20 * row, text);
    }
    static std::string Members(const Load_Collective_Record *l)
    {
        std::string s;
        char buf[96];
        for (int i = 0; i < l->member_count; ++i) {
            const Collective_Member &m = l->members[i];
            std::snprintf(buf, sizeof buf, "%d u%d %.3f*%.3f=%.3f; ", m.load_case, m.unfavourable, m.psi, m.gamma,
                          m.factor);
            s += buf;
        }
        return s;
    }
    static std::string Name(const char *field)
    {
        std::string s = field;
        s.erase(s.find_last_not_of(' ') + 1);
        return s;
    }
};
Check_Manager *Check_Manager::self = nullptr;

// Opening on the host's selection (collective 1 of check 1); clicks on the
// tree show the panels of a check, a generation rule and a rule, Down and
// Up step from the root and back; cancel returns 0 and leaves the host's
// record as it was.
TEST_F(Check_Manager, OpensOnTheSelectionAndShowsThePanelOfEachClickedItem)
{
    Two_Checks();
    Load_Collective_Record *l1 = c1->collectives.head;
    Generation_Rule_Record *g = c2->generation_rules.head;
    Extremal_Rule_Record *r1 = c1->rules.head;
    Check_Manager_Args args = Default_Check_Manager_Args();
    args.check = 1;
    args.collective = 1;
    const int result = Run({[&] {
                                EXPECT_EQ(Current_Collective, l1);
                                EXPECT_EQ(Manager_Panels.shown_collective, l1);
                                EXPECT_EQ(Selected_Text(), "1: Wind");
                                Png("manager_open_collective.png");
                                Click_Item(c2->tree_item);
                                Next();
                            },
                            [&] {
                                EXPECT_EQ(Current_Check, c2);
                                EXPECT_EQ(Selected_Text(), "2: Wand");
                                Png("manager_check_panel.png");
                                Click_Item(g->tree_item);
                                Next();
                            },
                            [&] {
                                EXPECT_EQ(Current_Generation_Rule, g);
                                Png("manager_generation_panel.png");
                                Click_Item(r1->tree_item);
                                Next();
                            },
                            [&] {
                                EXPECT_EQ(Current_Extremal_Rule, r1);
                                EXPECT_EQ(Manager_Panels.shown_rule, r1);
                                Png("manager_rule_panel.png");
                                Click_Item(Check_Tree_Root);
                                Next();
                            },
                            [&] {
                                // The root: the hint panel, no current object.
                                EXPECT_EQ(Current_Check, nullptr);
                                EXPECT_EQ(Current_Extremal_Rule, nullptr);
                                Png("manager_root_hint.png");
                                // Down over the tree: the next element, its panel.
                                Queue_Push({EVENT_KEY, 0, 0, 336, ""});
                                Next();
                            },
                            [&] {
                                EXPECT_EQ(Current_Check, c1);
                                EXPECT_EQ(Selected_Text(), "1: Decke");
                                Queue_Push({EVENT_KEY, 0, 0, 328, ""});   // Up: the root again
                                Next();
                            },
                            [&] {
                                EXPECT_EQ(Current_Check, nullptr);
                                EXPECT_EQ(Selected_Text(), "Nachweise");
                                Push_Code(CODE_CANCEL_CHECKS);
                            }},
                           &args);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(args.check, 1);
    EXPECT_EQ(args.rule, -1);
    EXPECT_EQ(args.collective, 1);
    EXPECT_EQ(Check_Tree_View == nullptr || !Check_Tree_Enabled, true);
}

// Every button of the bar shows its own picture (its place in the bar
// nchwbuts.bmp, taken as its coloured layout) and has its tooltip; a host
// button shows the picture file the host gave it, or its number without
// one, with the host's tooltip.
TEST_F(Check_Manager, EveryButtonShowsItsPictureAndItsTooltip)
{
    Two_Checks();
    ASSERT_EQ(Add_Manager_Button("infospot.bmp", "vom Programm", nullptr), 1);
    std::vector<PS_Button_State> seen;
    EXPECT_EQ(Run({[&] {
                  seen = Prop_Sheet_Buttons();
                  Png("manager_checks_buttons.png");
                  Push_Code(CODE_CANCEL_CHECKS);
              }}),
              0);
    const int bar_codes[] = {CODE_NEW_CHECK,         CODE_NEW_RULE,      CODE_NEW_COLLECTIVE,  CODE_GENERATE,
                             CODE_ANNOTATION_BUTTON, CODE_DELETE_OBJECT, CODE_GLOBAL_SETTINGS, CODE_TEST_CHECKS,
                             CODE_CANCEL_CHECKS,     CODE_CHECKS_HELP,   CODE_END_CHECKS};
    std::vector<PS_Button_State> bar;
    for (int code : bar_codes)
        for (const PS_Button_State &b : seen)
            if (b.code == code)
                bar.push_back(b);
    ASSERT_EQ(bar.size(), 11u);
    test_support::Expect_Picture_Buttons(bar);
    int hosts = 0;
    for (const PS_Button_State &b : seen) {
        if (b.code == CODE_HOST_BUTTON_1) {
            ++hosts;
            EXPECT_FALSE(b.face);
            EXPECT_EQ(b.text, "1");
            EXPECT_EQ(b.tooltip, "Schritt");
        } else if (b.code == CODE_HOST_BUTTON_1 + 1) {
            ++hosts;
            EXPECT_TRUE(b.face);
            EXPECT_EQ(b.tooltip, "vom Programm");
        }
    }
    EXPECT_EQ(hosts, 2);
}

// The buttons' activity: the host's flags grey the buttons that make
// objects; the settings button follows the feature flags; the delete
// button is greyed for an automatic rule, for a generation rule when rules
// may not be deleted, and on the hint panel; the annotation button needs a
// check and the annotation switch.
TEST_F(Check_Manager, ButtonsFollowTheFlagsAndTheShownObject)
{
    struct Case {
        unsigned flags;
        int code, activity;
    };
    const Case cases[] = {
        {0, CODE_NEW_CHECK, 1},      {MANAGER_NO_NEW_CHECK, CODE_NEW_CHECK, -1},
        {0, CODE_NEW_RULE, 1},       {MANAGER_NO_NEW_RULE, CODE_NEW_RULE, -1},
        {0, CODE_NEW_COLLECTIVE, 1}, {MANAGER_NO_NEW_COLLECTIVE, CODE_NEW_COLLECTIVE, -1},
        {0, CODE_GENERATE, 1},       {MANAGER_NO_GENERATION, CODE_GENERATE, -1},
        {0, CODE_TEST_CHECKS, 1},    {0, CODE_CANCEL_CHECKS, 1},
        {0, CODE_END_CHECKS, 1},     {0, CODE_CHECKS_HELP, 1},
    };
    // A check, so that the settings sheet does not open at the start.
    Two_Checks();
    for (const Case &k : cases) {
        Check_Manager_Args args = Default_Check_Manager_Args();
        args.flags = k.flags;
        Run({[&] {
                EXPECT_EQ(Check_Manager_Button_Activity(k.code), k.activity) << k.flags << " code " << k.code;
                Push_Code(CODE_CANCEL_CHECKS);
            }},
            &args);
    }

    Extremal_Rule_Record *automatic = Rule(c1, 2, "auto");
    automatic->auto_kind = AUTO_PERSISTENT;
    Global_Check_Settings.auto_rule_situations = AUTO_PERSISTENT;   // the panel keeps the kind
    Generation_Rule_Record *g = c2->generation_rules.head;
    Check_Manager_Args args = Default_Check_Manager_Args();
    args.flags = MANAGER_NO_GENERATION_RULES;
    Check_Feature_Flags = 0;
    Set_Annotation_Switch(1);
    Run({[&] {
             // The sheets see the manager's flags (no stored generation
             // rules) while it runs.
             EXPECT_EQ(Manager_Sheet_Hooks.manager_flags, MANAGER_NO_GENERATION_RULES);
             EXPECT_NE(Manager_Sheet_Hooks.show_new_check, nullptr);
             // The hint panel (no selection): nothing to delete.
             EXPECT_EQ(Check_Manager_Button_Activity(CODE_DELETE_OBJECT), -1);
             EXPECT_EQ(Check_Manager_Button_Activity(CODE_ANNOTATION_BUTTON), -1);
             EXPECT_EQ(Check_Manager_Button_Activity(CODE_GLOBAL_SETTINGS), -1);   // feature flags 0
             Click_Item(automatic->tree_item);
             Next();
         },
         [&] {
             EXPECT_EQ(Current_Extremal_Rule, automatic);
             EXPECT_EQ(Check_Manager_Button_Activity(CODE_DELETE_OBJECT), -1);
             Png("manager_automatic_rule.png");
             Click_Item(g->tree_item);
             Next();
         },
         [&] {
             EXPECT_EQ(Check_Manager_Button_Activity(CODE_DELETE_OBJECT), -1);   // flag 0x800
             Click_Item(c1->tree_item);
             Next();
         },
         [&] {
             EXPECT_EQ(Check_Manager_Button_Activity(CODE_DELETE_OBJECT), 1);
             EXPECT_EQ(Check_Manager_Button_Activity(CODE_ANNOTATION_BUTTON), 1);
             Png("manager_buttons_check.png");
             Push_Code(CODE_CANCEL_CHECKS);
         }},
        &args);
    // Afterwards the sheets are on their own again.
    EXPECT_EQ(Manager_Sheet_Hooks.manager_flags, 0u);
    EXPECT_EQ(Manager_Sheet_Hooks.show_new_check, nullptr);
    Global_Check_Settings.auto_rule_situations = 0;
    Set_Annotation_Switch(0);
    Check_Feature_Flags = 2;
    Run({[&] {
        EXPECT_EQ(Check_Manager_Button_Activity(CODE_GLOBAL_SETTINGS), 1);
        Push_Code(CODE_CANCEL_CHECKS);
    }});
}

// Through the panels: a rule added (its sheet confirmed) and deleted, a
// collective added with the collective-table stand-in and duplicated, the
// duplicate deleted.
TEST_F(Check_Manager, ObjectsAreAddedDuplicatedAndDeletedThroughThePanels)
{
    c1 = Check(1, "Decke", Type(101));
    Collective(c1, 4, "vier", {{11, 0, 1.0, 1.35, 1.35}, {13, 1, 0.7, 1.5, 1.05}});
    Check_Manager_Args args = Default_Check_Manager_Args();
    args.check = 1;
    Run({[&] {
             EXPECT_EQ(Current_Check, c1);
             Push_Code(CODE_NEW_RULE);
             Push_Code(1);   // the add sheet's OK
             Next();
         },
         [&] {
             ASSERT_EQ(c1->rule_count, 1);
             EXPECT_EQ(Current_Extremal_Rule, c1->rules.head);
             EXPECT_EQ(Selected_Text(), "1: Extremierung 1");
             Png("manager_rule_added.png");
             Push_Code(CODE_DELETE_OBJECT);
             Push_Answer(1);
             Next();
         },
         [&] {
             EXPECT_EQ(c1->rule_count, 0);
             EXPECT_EQ(c1->rules.head, nullptr);
             EXPECT_EQ(Current_Check, c1);   // the owner shown after its last rule went
             Png("manager_rule_deleted.png");
             Click_Item(c1->collectives.head->tree_item);
             Next();
         },
         [&] {
             // Duplicating the only collective, numbered 4: number 5, the
             // default name padded to 30 characters, the members copied.
             Push_Code(CODE_COLLECTIVE_DUPLICATE);
             Next();
         },
         [&] {
             ASSERT_EQ(c1->collective_count, 2);
             Load_Collective_Record *copy = c1->collectives.tail;
             EXPECT_EQ(copy->number, 5);
             EXPECT_EQ(std::string(copy->name), "Lastkollektiv 5" + std::string(15, ' '));
             EXPECT_EQ(Members(copy), Members(c1->collectives.head));
             EXPECT_NE(copy->members, c1->collectives.head->members);
             EXPECT_EQ(Current_Collective, copy);
             EXPECT_EQ(Selected_Text(), "5: Lastkollektiv 5");
             Png("manager_collective_duplicated.png");
             Push_Code(CODE_DELETE_OBJECT);
             Push_Answer(1);
             Next();
         },
         [&] {
             EXPECT_EQ(c1->collective_count, 1);
             Png("manager_collective_deleted.png");
             Push_Code(CODE_END_CHECKS);
         }},
        &args);
}

// The collective table edited in mode 1 (psi and gamma) and read back:
// the members that stay keep their unfavourable flags (11 keeps 0 although
// its load case is unfavourable, 12 keeps 1 although favourable); new
// members take their load case's state (13 favourable 0, 14 unfavourable
// 1).  Mode 2 with gamma 0 stores gamma 1 and psi = factor.
TEST_F(Check_Manager, TheCollectiveTableIsReadBackWithTheUnfavourableFlags)
{
    Two_Checks();
    Load_Collective_Record *l1 = c1->collectives.head;
    Check_Manager_Args args = Default_Check_Manager_Args();
    args.check = 1;
    args.collective = 1;
    Run({[&] {
             Push_Code(CODE_TABLE_PSI_GAMMA);
             Next();
         },
         [&] {
             EXPECT_EQ(Collective_Table_Mode, TABLE_PSI_GAMMA);
             Png("manager_collective_mode1.png");
             Type_Collective_Cell(0, 1, "0.9");   // psi of load case 11
             Type_Collective_Cell(2, 0, "13");    // the empty line: a new member
             Next();
         },
         [&] {
             // 11: 0.9 * 1.35 = 1.215 (factor recomputed); 12 as it was;
             // 13 new with the table's defaults 1 * 1 = 1.
             EXPECT_EQ(Members(l1), "11 u0 0.900*1.350=1.215; 12 u1 0.700*1.500=1.050; 13 u0 1.000*1.000=1.000; ");
             Type_Collective_Cell(3, 0, "14");
             Next();
         },
         [&] {
             EXPECT_EQ(Members(l1), "11 u0 0.900*1.350=1.215; 12 u1 0.700*1.500=1.050; 13 u0 1.000*1.000=1.000; "
                                    "14 u1 1.000*1.000=1.000; ");
             Png("manager_collective_read_back.png");
             // Row 13's gamma set to 0, then mode 2: factor 0.8 gives gamma 1
             // and psi 0.8.
             Type_Collective_Cell(2, 2, "0");
             Push_Code(CODE_TABLE_FACTOR_PSI);
             Next();
         },
         [&] {
             EXPECT_EQ(Members(l1), "11 u0 0.900*1.350=1.215; 12 u1 0.700*1.500=1.050; 13 u0 1.000*0.000=0.000; "
                                    "14 u1 1.000*1.000=1.000; ");
             Type_Collective_Cell(2, 3, "0.8");
             Next();
         },
         [&] {
             EXPECT_EQ(Members(l1), "11 u0 0.900*1.350=1.215; 12 u1 0.700*1.500=1.050; 13 u0 0.800*1.000=0.800; "
                                    "14 u1 1.000*1.000=1.000; ");
             Png("manager_collective_mode2.png");
             Push_Code(CODE_END_CHECKS);
         }},
        &args);
}

// The two factor modes: the factor is typed, the kept column stays and the
// third value is derived from the two.  By hand:
//   factor and gamma: 11 factor 1.08 / gamma 1.35 = psi 0.80;
//                     12 factor 0.7 * 1.5 = 1.05 shown, / 1.5 = psi 0.70;
//   factor and psi:   12 factor 1.40 / psi 0.70 = gamma 2.00;
//                     11 factor 0.8 * 1.35 = 1.08 shown, / 0.80 = gamma 1.35;
//                     12 with psi 0 typed before: psi 1, gamma = factor 1.20.
TEST_F(Check_Manager, TheFactorModesDeriveTheThirdValue)
{
    Two_Checks();
    Load_Collective_Record *l1 = c1->collectives.head;
    Check_Manager_Args args = Default_Check_Manager_Args();
    args.check = 1;
    args.collective = 1;
    Run({[&] {
             Push_Code(CODE_TABLE_FACTOR_PSI);
             Next();
         },
         [&] {
             EXPECT_EQ(Collective_Table_Mode, TABLE_FACTOR_PSI);
             Type_Collective_Cell(0, 3, "1.08");
             Next();
         },
         [&] {
             EXPECT_EQ(Members(l1), "11 u0 0.800*1.350=1.080; 12 u1 0.700*1.500=1.050; ");
             Push_Code(CODE_TABLE_FACTOR_GAMMA);
             Next();
         },
         [&] {
             EXPECT_EQ(Collective_Table_Mode, TABLE_FACTOR_GAMMA);
             Type_Collective_Cell(1, 3, "1.4");
             Next();
         },
         [&] {
             EXPECT_EQ(Members(l1), "11 u0 0.800*1.350=1.080; 12 u1 0.700*2.000=1.400; ");
             Push_Code(CODE_TABLE_PSI_GAMMA);
             Next();
         },
         [&] {
             Type_Collective_Cell(1, 1, "0");
             Next();
         },
         [&] {
             EXPECT_EQ(Members(l1), "11 u0 0.800*1.350=1.080; 12 u1 0.000*2.000=0.000; ");
             Push_Code(CODE_TABLE_FACTOR_GAMMA);
             Next();
         },
         [&] {
             Type_Collective_Cell(1, 3, "1.2");
             Next();
         },
         [&] {
             EXPECT_EQ(Members(l1), "11 u0 0.800*1.350=1.080; 12 u1 1.000*1.200=1.200; ");
             // A load case number beyond an int fits the three places: the
             // largest int, a load case that does not exist (unfavourable).
             Type_Collective_Cell(2, 0, "9e9");
             Next();
         },
         [&] {
             EXPECT_EQ(Members(l1), "11 u0 0.800*1.350=1.080; 12 u1 1.000*1.200=1.200; "
                                    "2147483647 u1 1.000*1.000=1.000; ");
             Push_Code(CODE_END_CHECKS);
         }},
        &args);
}

// An allocation failure in the read-back of either table: the box, and the
// object keeps its old rows (the table shows them again); the next edit is
// read back.
TEST_F(Check_Manager, AFailedReadBackKeepsTheOldRows)
{
    Two_Checks();
    Load_Collective_Record *l1 = c1->collectives.head;
    Extremal_Rule_Record *r1 = c1->rules.head;
    r1->rows = static_cast<Factor_Row *>(std::calloc(2, sizeof(Factor_Row)));
    r1->rows[0] = {1, 1.0, 0.7, 1.35, 1.0};
    r1->rows[1] = {2, 1.0, 0.7, 1.5, 0.0};
    r1->row_count = 2;
    const std::string old_members = Members(l1);
    const Collective_Member *old_array = l1->members;
    Check_Manager_Args args = Default_Check_Manager_Args();
    args.check = 1;
    args.collective = 1;
    Run({[&] {
             Push_Code(CODE_TABLE_PSI_GAMMA);
             Next();
         },
         [&] {
             Fail_Next_Table_Read_Back();
             Message_Log_Clear();
             Type_Collective_Cell(0, 1, "0.5");
             Next();
         },
         [&] {
             EXPECT_NE(Message_Log_Text().find("Die Tabelle kann nicht übernommen werden!"), std::string::npos);
             ASSERT_FALSE(Message_Log().empty());
             EXPECT_EQ(Message_Log().back().title, "Speicherallokierungsfehler");
             EXPECT_EQ(l1->members, old_array);
             EXPECT_EQ(Members(l1), old_members);
             std::vector<double> psi(2);
             Get_Doub_Column_of_Tabel(Manager_Panels.collective_table, Manager_Panels.collective_columns[1], psi.data(),
                                      2);
             EXPECT_EQ(psi, (std::vector<double>{1.0, 0.7}));   // the table shows the kept rows
             Png("manager_collective_alloc_failed.png");
             Click_Item(r1->tree_item);
             Next();
         },
         [&] {
             EXPECT_EQ(Current_Extremal_Rule, r1);
             Fail_Next_Table_Read_Back();
             Message_Log_Clear();
             Type_Rule_Cell(1, 3, "1.6");
             Next();
         },
         [&] {
             EXPECT_NE(Message_Log_Text().find("Die Tabelle kann nicht übernommen werden!"), std::string::npos);
             ASSERT_EQ(r1->row_count, 2);
             EXPECT_EQ(r1->rows[1].gamma_sup, 1.5);
             Png("manager_rule_alloc_failed.png");
             Type_Rule_Cell(1, 3, "1.6");
             Next();
         },
         [&] {
             ASSERT_EQ(r1->row_count, 2);
             EXPECT_EQ(r1->rows[0].gamma_sup, 1.35);
             EXPECT_EQ(r1->rows[1].number, 2);
             EXPECT_EQ(r1->rows[1].gamma_sup, 1.6);
             EXPECT_EQ(r1->rows[1].psi_sub, 0.7);
             Push_Code(CODE_END_CHECKS);
         }},
        &args);
}

// "Nachweisbearbeitung abbrechen" keeps what was edited: the number (0
// typed is stored as 1, 7.9 as 7) and the name with its apostrophe as a
// backquote; the result is 0 and the host's record unchanged.  "Ende
// Nachweise" returns 1 and writes the selection back.
TEST_F(Check_Manager, CancelKeepsTheEditsAndEndWritesTheSelectionBack)
{
    Two_Checks();
    Check_Manager_Args args = Default_Check_Manager_Args();
    args.check = 2;
    const int result = Run({[&] {
                                EXPECT_EQ(Current_Check, c2);
                                Type_At(273, 105 + PANEL_FIELD_DROP, "0");
                                Next();
                            },
                            [&] {
                                EXPECT_EQ(c2->number, 1);
                                EXPECT_EQ(Manager_Panels.number, 1);
                                Type_At(273, 105 + PANEL_FIELD_DROP, "7.9");
                                Next();
                            },
                            [&] {
                                EXPECT_EQ(c2->number, 7);
                                EXPECT_EQ(Check_List.tail, c2);   // sorted after check 1
                                Type_At(329, 105 + PANEL_FIELD_DROP, "Ost's Wand");
                                Next();
                            },
                            [&] {
                                EXPECT_EQ(Name(c2->name), "Ost`s Wand");
                                EXPECT_EQ(Selected_Text(), "7: Ost`s Wand");
                                Push_Code(CODE_CHECK_ACTIVE);   // the box: deactivated
                                Next();
                            },
                            [&] {
                                EXPECT_EQ(c2->flags & CHECK_ACTIVE, 0);
                                Png("manager_check_edited.png");
                                Push_Code(CODE_CANCEL_CHECKS);
                            }},
                           &args);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(args.check, 2);
    EXPECT_EQ(c2->number, 7);
    EXPECT_EQ(Name(c2->name), "Ost`s Wand");
    EXPECT_EQ(c2->flags & CHECK_ACTIVE, 0);

    const int ended = Run({[&] {
                               Click_Item(c1->collectives.head->tree_item);
                               Next();
                           },
                           [&] { Push_Code(CODE_END_CHECKS); }},
                          &args);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(args.check, 1);
    EXPECT_EQ(args.rule, -1);
    EXPECT_EQ(args.collective, 1);
}

// With a host that takes the neighbouring dialogs out (hooks NULL), their
// buttons say so and change nothing; with other routines hooked in, each is
// called with its argument and a new check made by the new-check routine is
// shown.
TEST_F(Check_Manager, NeighbouringDialogsAreCalledThroughTheirHooks)
{
    Two_Checks();
    Generation_Rule_Record *g = c2->generation_rules.head;
    Check_Manager_Args args = Default_Check_Manager_Args();
    args.check = 2;
    Check_Feature_Flags = 2;
    Message_Log_Clear();
    Check_Manager_Hooks = Manage_Checks_Hooks{};
    Run({[&] {
             for (int code : {CODE_NEW_CHECK, CODE_GLOBAL_SETTINGS, CODE_GENERATE, CODE_TEST_CHECKS})
                 Push_Code(code);
             Next();
         },
         [&] {
             EXPECT_EQ(Message_Log().size(), 4u);
             for (const Logged_Message &m : Message_Log()) {
                 ASSERT_EQ(m.lines.size(), 2u);
                 EXPECT_EQ(m.lines[1], "ist in diesem Programm nicht verfügbar.");
             }
             Png("manager_not_available.png");
             Push_Code(CODE_CANCEL_CHECKS);
         }},
        &args);
    int count = 0;
    for (Design_Check_Record *c = Check_List.head; c; c = c->next)
        ++count;
    EXPECT_EQ(count, 2);

    static std::vector<std::string> calls;
    static Generation_Rule_Record *given = nullptr;
    calls.clear();
    Check_Manager_Hooks.new_check_sheet = [] {
        calls.push_back("new");
        Design_Check_Record *c = Check(3, "Neu", Type(303));
        Current_Check = c;
        Manager_Sheet_Hooks.show_new_check(c);
    };
    Check_Manager_Hooks.settings_sheet = [] { calls.push_back("settings"); };
    Check_Manager_Hooks.check_tests = [] { calls.push_back("tests"); };
    Check_Manager_Hooks.generation_dialog = [](Generation_Rule_Record *rule) {
        calls.push_back("generation");
        given = rule;
    };
    Run({[&] {
             Push_Code(CODE_GENERATE);
             Next();
         },
         [&] {
             EXPECT_EQ(given, nullptr);
             Click_Item(g->tree_item);
             Next();
         },
         [&] {
             Push_Code(CODE_GENERATION_EDIT);
             Push_Code(CODE_GLOBAL_SETTINGS);
             Push_Code(CODE_TEST_CHECKS);
             Push_Code(CODE_NEW_CHECK);
             Next();
         },
         [&] {
             EXPECT_EQ(given, g);
             ASSERT_NE(Current_Check, nullptr);
             EXPECT_EQ(Current_Check->number, 3);
             EXPECT_EQ(Selected_Text(), "3: Neu");
             Png("manager_new_check_hook.png");
             Push_Code(CODE_END_CHECKS);
         }},
        &args);
    EXPECT_EQ(calls, (Strings{"generation", "generation", "settings", "tests", "new"}));
}

// The selection button of an object kind calls the selection with the
// check's list and stores what it returns; with the host's flag 0x80 the
// codes of the object kinds do nothing.
TEST_F(Check_Manager, ObjectSelectionReplacesTheChecksList)
{
    Check_Type_Record *type = Type(101);
    ASSERT_GT(type->object_kind_count, 0);
    c1 = Check(1, "Decke", type);
    c1->object_mode[0] = OBJECTS_LISTED;
    static int *given = nullptr;
    static int kind = -1;
    Check_Manager_Hooks.select_check_objects = [](int k, const char *, int *selection) -> int * {
        given = selection;
        kind = k;
        std::free(selection);
        int *list = static_cast<int *>(std::calloc(3, sizeof(int)));
        list[0] = 2;
        list[1] = 5;
        list[2] = 9;
        return list;
    };
    Check_Manager_Args args = Default_Check_Manager_Args();
    args.check = 1;
    Run({[&] {
             Push_Code(CODE_OBJECT_SELECT_1);
             Next();
         },
         [&] {
             ASSERT_NE(c1->object_list[0], nullptr);
             EXPECT_EQ(c1->object_list[0][0], 2);
             EXPECT_EQ(c1->object_list[0][2], 9);
             EXPECT_EQ(kind, type->object_kinds[0].kind_code);
             Push_Code(CODE_END_CHECKS);
         }},
        &args);
    int *kept = c1->object_list[0];
    args.flags = MANAGER_ARGS_NO_OBJECT_KINDS;
    given = nullptr;
    Run({[&] {
             // The list-mode and selection codes of the kinds do nothing.
             Queue_Push({EVENT_CODE, 0, 0, CODE_OBJECT_SELECT_1, ""});
             Next();
         },
         [&] {
             EXPECT_EQ(given, nullptr);
             EXPECT_EQ(c1->object_list[0], kept);
             Push_Code(CODE_END_CHECKS);
         }},
        &args);
}

// Without any check the settings sheet opens before the first pass; the
// host's flag 0x40 keeps the feature flags 2, 4, 8 and 16 only and sets
// the snow-altitude choice back to 0.
TEST_F(Check_Manager, WithoutChecksTheSettingsSheetOpensFirst)
{
    static int settings = 0;
    settings = 0;
    Check_Manager_Hooks.settings_sheet = [] { ++settings; };
    Check_Feature_Flags = 0x3F;
    Global_Check_Settings.snow_altitude = 1;
    Check_Manager_Args args = Default_Check_Manager_Args();
    args.flags = MANAGER_MASK_FEATURES;
    Run({[&] {
            EXPECT_EQ(settings, 1);
            EXPECT_EQ(Check_Feature_Flags, 0x1E);
            EXPECT_EQ(Global_Check_Settings.snow_altitude, 0);
            Png("manager_no_checks.png");
            Push_Code(CODE_END_CHECKS);
        }},
        &args);
    EXPECT_EQ(settings, 1);
}

// --- The sheets of the buttons, run from the manager ------------------------

// A click on the painted row of the catalogue's type tree sheet (centred;
// row i's text at content y 43 + 14 i).
void Click_Type_Row(int row)
{
    const int x1 = NPIXEL_X / 2 - 295, y1 = NPIXEL_Y / 2 - 193;
    test_support::Push_Click(x1 + 8 + 120, y1 + 39 + 43 + 14 * row - 4);
}

// The button makes a check through the catalogue's type tree: type 101
// allows rules in calculation mode 0, so it gets the standard rule; the
// tree shows it selected with its panel open.  With the automatic Eurocode
// rules switched on (feature 32, the persistent situation) the next check,
// made through the type list (the catalogue's tree taken away), gets those
// instead.
TEST_F(Check_Manager, NewChecksThroughTheButtonGetTheirFirstRules)
{
    Two_Checks();
    Check_Manager_Args args = Default_Check_Manager_Args();
    args.check = 1;
    std::string tree_sheet, list_sheet;
    ASSERT_TRUE(Type_Tree_Valid);
    Run({[&] {
             Push_Code(CODE_NEW_CHECK);
             Click_Type_Row(0);   // "Stahlbeton" opened
             Click_Type_Row(1);   // type 101
             tree_sheet = Queue_Png("manager_new_check_tree_sheet.png");
             Push_Code(1);
             Next();
         },
         [&] {
             Design_Check_Record *c = Current_Check;
             ASSERT_NE(c, nullptr);
             EXPECT_NE(c, c1);
             EXPECT_EQ(c->number, 3);
             EXPECT_EQ(c->type->type_id, 101);
             EXPECT_EQ(Name(c->name), Name(c->type->name).substr(0, CHECK_NAME_WIDTH));
             ASSERT_EQ(c->rule_count, 1);
             EXPECT_EQ(Name(c->rules.head->name), "Standardkombination");
             EXPECT_EQ(c->rules.head->auto_kind, 0);
             EXPECT_EQ(c->rules.head->definition, DEFINITION_STANDARD);
             EXPECT_EQ(Manager_Panels.shown_check, c);
             EXPECT_EQ(Selected_Text(), "3: " + Name(c->name));
             EXPECT_EQ(Check_List.tail, c) << "sorted by number";
             Png("manager_new_check_standard_rule.png");
             Check_Feature_Flags = 31 | 32;
             Global_Check_Settings.auto_rule_situations = AUTO_PERSISTENT;
             Type_Tree_Valid = 0;
             Push_Code(CODE_NEW_CHECK);
             list_sheet = Queue_Png("manager_new_check_list_sheet.png");   // type 101 and its description
             Push_Code(11);
             Next();
         },
         [&] {
             Type_Tree_Valid = 1;
             Design_Check_Record *c = Current_Check;
             ASSERT_NE(c, nullptr);
             EXPECT_EQ(c->number, 4);
             EXPECT_EQ(c->type->type_id, 101);
             ASSERT_GE(c->rule_count, 1);
             for (const Extremal_Rule_Record *r = c->rules.head; r; r = r->next)
                 EXPECT_NE(r->auto_kind, 0) << Name(r->name);
             EXPECT_EQ(Manager_Panels.shown_check, c);
             EXPECT_EQ(Selected_Text(), "4: " + Name(c->name));
             Png("manager_new_check_automatic_rules.png");
             Push_Code(CODE_END_CHECKS);
         }},
        &args);
    Keep(tree_sheet, "manager_new_check_tree_sheet.png");
    Keep(list_sheet, "manager_new_check_list_sheet.png");
    Global_Check_Settings.auto_rule_situations = 0;
}

// The settings sheet from the manager's button, over the open rule panel:
// cancel leaves the live values as they were (the altitude -1 and the
// kinds with it); OK stores the altitude 0 and keeps the kinds of a model
// with checks, and the rule panel stays shown.
TEST_F(Check_Manager, SettingsSheetFromTheButtonWithCancelAndOk)
{
    Two_Checks();
    Extremal_Rule_Record *r1 = c1->rules.head;
    Check_Feature_Flags = 63;
    Global_Check_Settings.snow_altitude = -1;
    Global_Check_Settings.auto_rule_situations = AUTO_PERSISTENT;
    const Check_Settings_Record before = Global_Check_Settings;
    Check_Manager_Args args = Default_Check_Manager_Args();
    args.check = 1;
    args.rule = 1;
    std::string sheet;
    Run({[&] {
             EXPECT_EQ(Manager_Panels.shown_rule, r1);
             Push_Code(CODE_GLOBAL_SETTINGS);
             sheet = Queue_Png("manager_settings_sheet.png");
             Push_Code(2);   // cancel
             Next();
         },
         [&] {
             EXPECT_EQ(Global_Check_Settings.snow_altitude, -1);
             EXPECT_EQ(Global_Check_Settings.auto_rule_situations, AUTO_PERSISTENT);
             EXPECT_EQ(Global_Check_Settings.din18800_rule, before.din18800_rule);
             EXPECT_EQ(Global_Check_Settings.gamma_c_persistent, before.gamma_c_persistent);
             Push_Code(CODE_GLOBAL_SETTINGS);
             Push_Code(1);   // OK
             Next();
         },
         [&] {
             EXPECT_EQ(Global_Check_Settings.snow_altitude, 0);
             EXPECT_EQ(Global_Check_Settings.auto_rule_situations, AUTO_PERSISTENT);
             EXPECT_EQ(Global_Check_Settings.din18800_rule, before.din18800_rule);
             EXPECT_EQ(Manager_Panels.shown_rule, r1);
             EXPECT_EQ(Current_Extremal_Rule, r1);
             Png("manager_settings_ok.png");
             Push_Code(CODE_END_CHECKS);
         }},
        &args);
    Keep(sheet, "manager_settings_sheet.png");
    Global_Check_Settings.auto_rule_situations = 0;
}

// The generation dialog from the manager, for a check of a nonlinear type
// (so that the imperfection takes part): load cases 13 and 14 of Q in one
// assignment group, load case 11 always unfavourable, the imperfection
// always on; run and adopted "jetzt": the collective is the check's, the
// tree shows it under the check, whose panel is open.  The same set-up
// without the step to "jetzt" is stored as a rule, which the tree then
// shows selected with its panel.
TEST_F(Check_Manager, GenerationSetUpRunAndAdoptedOrStored)
{
    Init_Work_Actions(2);
    Add_Work_Action(1, "G", WORK_PERMANENT, 0, 0, 0, 0);
    Add_Work_Action(2, "Q", WORK_VARIABLE, 0, 0, 0, 0);
    Init_Work_Groups(0);
    Init_Work_Load_Cases(3);
    Add_Work_Load_Case(11, "Eigengewicht", 0, 0);
    Add_Work_Load_Case(13, "Feld 1", 1, 0);
    Add_Work_Load_Case(14, "Feld 2", 1, 0);
    Init_Work_Imperfections(1);
    Add_Work_Imperfection(1, "Schiefstellung");
    ASSERT_EQ(Finish_Work_Lists(), 1);
    Check_Type_Record nonlinear = *Type(101);
    nonlinear.calc_mode = CALC_NONLINEAR;
    c1 = Check(1, "Decke", &nonlinear);
    Check_Manager_Args args = Default_Check_Manager_Args();
    args.check = 1;
    // The dialog's sheet (254, 182) to (770, 585) and its adoption sheet
    // from (298, 194) on 1024 x 768.
    const int L = NPIXEL_X / 2 - 258, T = NPIXEL_Y / 2 - 202;
    const int AL = NPIXEL_X / 2 - 214, AT = NPIXEL_Y / 2 - 190;
    // Entry i of the window at position p dropped into the window at q.
    auto drag = [&](int p, int i, int q) {
        const int x = L + 28 + 156 * p + 30, y = T + 133 + 17 + 16 * i - 4;
        const int to_x = L + 28 + 156 * q + 60, to_y = T + 133 + 150;
        Queue_Push({EVENT_MOUSE_DOWN, x, y, 1, ""});
        Queue_Push({EVENT_MOUSE_MOVE, to_x, to_y, 0, ""});
        Queue_Push({EVENT_MOUSE_UP, to_x, to_y, 1, ""});
    };
    std::vector<std::pair<std::string, std::string>> queued;
    auto png = [&](const std::string &name) { queued.push_back({Queue_Png(name.c_str()), name}); };
    auto set_up_and_run = [&](const std::string &prefix) {
        Push_Code(CODE_GENERATE);
        png(prefix + "_general.png");   // the leading actions: Q only
        Push_Code(1002);
        drag(0, 1, 1);   // pool 11, 13, 14, imperfection: 13 into group 1
        drag(0, 1, 1);   // and 14
        png(prefix + "_groups.png");
        Push_Code(1003);
        drag(0, 1, 1);   // 11 to "... immer ungünstig"
        drag(0, 1, 1);   // the imperfection as well
        png(prefix + "_states.png");
        Push_Code(2);
        Queue_Push({EVENT_MOUSE_MOVE, AL + 30, AT + 360, 0, ""});
        png(prefix + "_adoption.png");
    };
    Run({[&] {
             EXPECT_EQ(Current_Check, c1);
             set_up_and_run("manager_generation");
             test_support::Push_Click(AL + 118 + 232 + 8, AT + 128);   // "jetzt"
             Push_Code(10);
             Next();
         },
         [&] {
             // By hand (EN 1990 6.10, Table A1.2(B)): G only unfavourable,
             // 1.35; the imperfection on, with both signs (the default).
             // First G alone: 1.35 G(11) + imp +1, then - 1.  Then Q leads
             // and acts with both load cases of its group, 1.5 each (psi 1
             // as leading action): 1.35 G(11) + 1.5 Q(13) + 1.5 Q(14) +
             // imp +1, then -1.
             ASSERT_EQ(c1->collective_count, 4);
             const Load_Collective_Record *k = c1->collectives.head;
             for (int n = 1; n <= 4; ++n, k = k->next) {
                 ASSERT_NE(k, nullptr);
                 const std::vector<int> cases = n <= 2 ? std::vector<int>{11, -1} : std::vector<int>{11, 13, 14, -1};
                 const std::vector<double> factors = n <= 2 ? std::vector<double>{1.35, n == 1 ? 1.0 : -1.0}
                                                            : std::vector<double>{1.35, 1.5, 1.5, n == 3 ? 1.0 : -1.0};
                 ASSERT_EQ(k->member_count, static_cast<int>(cases.size())) << n;
                 for (int m = 0; m < k->member_count; ++m) {
                     EXPECT_EQ(k->members[m].load_case, cases[m]) << n;
                     EXPECT_EQ(k->members[m].unfavourable, 1) << n;
                     EXPECT_DOUBLE_EQ(k->members[m].factor, factors[m]) << n << " member " << m;
                 }
             }
             k = c1->collectives.head;
             EXPECT_EQ(c1->generation_rule_count, 0);
             EXPECT_NE(k->tree_item, nullptr) << "the tree shows the collective";
             EXPECT_EQ(Manager_Panels.shown_check, c1);
             EXPECT_EQ(Selected_Text(), "1: Decke");
             Png("manager_generation_adopted.png");
             set_up_and_run("manager_generation_rule");
             Push_Code(10);   // the proposal: store as a rule
             Next();
         },
         [&] {
             EXPECT_EQ(c1->collective_count, 4);
             ASSERT_EQ(c1->generation_rule_count, 1);
             Generation_Rule_Record *g = c1->generation_rules.head;
             ASSERT_NE(g, nullptr);
             EXPECT_EQ(g->found, 4);
             EXPECT_NE(g->tree_item, nullptr);
             EXPECT_EQ(Current_Generation_Rule, g);
             EXPECT_EQ(Manager_Panels.shown_generation_rule, g);
             EXPECT_EQ(Selected_Text(), "1: " + Name(g->name));
             Png("manager_generation_stored.png");
             Push_Code(CODE_END_CHECKS);
         }},
        &args);
    for (const auto &q : queued)
        Keep(q.first, q.second.c_str());
    Free_All_Checks();   // before the local type goes
}

// The selection button of the check's first object kind ("Stäbe", kind 3)
// opens the selection over the host's five bars: object 4 added and
// confirmed replaces the check's list; a click broken off keeps it.
TEST_F(Check_Manager, ObjectSelectionConfirmedAndBrokenOff)
{
    const int kind = 3;
    Init_Check_Object_List(kind, 5);
    for (int i = 1; i <= 5; ++i)
        Add_Check_Object(kind, i, ("Stab " + std::to_string(i)).c_str());
    c1 = Check(1, "Decke", Type(101));
    ASSERT_EQ(c1->type->object_kinds[0].kind_code, kind);
    c1->object_mode[0] = OBJECTS_LISTED;
    c1->object_list[0] = static_cast<int *>(std::malloc(2 * sizeof(int)));
    c1->object_list[0][0] = 1;
    c1->object_list[0][1] = 2;
    // The selection sheet (209, 169) to (815, 598) on 1024 x 768: object i
    // of the first column at x 250, baseline 256 + 16 i.
    const int AREA_X = NPIXEL_X / 2 - 303 + 11, AREA_Y = NPIXEL_Y / 2 - 215 + 71;
    auto click_object = [&](int i) { test_support::Push_Click(AREA_X + 30 + 4, AREA_Y + 16 + 16 * i - 4); };
    auto numbers = [](const int *list) {
        std::vector<int> v;
        if (list)
            for (int i = 1; i <= list[0]; ++i)
                v.push_back(list[i]);
        return v;
    };
    Check_Manager_Args args = Default_Check_Manager_Args();
    args.check = 1;
    std::string confirmed, broken;
    Run({[&] {
             Push_Code(CODE_OBJECT_SELECT_1);
             click_object(3);
             confirmed = Queue_Png("manager_objects_selected.png");
             Push_Code(1);   // OK
             Next();
         },
         [&] {
             EXPECT_EQ(numbers(c1->object_list[0]), (std::vector<int>{2, 4}));
             Png("manager_objects_confirmed.png");
             Push_Code(CODE_OBJECT_SELECT_1);
             click_object(0);
             broken = Queue_Png("manager_objects_broken_off.png");
             Push_Code(2);   // break
             Next();
         },
         [&] {
             EXPECT_EQ(numbers(c1->object_list[0]), (std::vector<int>{2, 4}));
             EXPECT_EQ(Current_Check, c1);
             Push_Code(CODE_END_CHECKS);
         }},
        &args);
    Keep(confirmed, "manager_objects_selected.png");
    Keep(broken, "manager_objects_broken_off.png");
}

// The consistency test from the manager's button: its dialog shows the
// findings of the two checks (the rule "eins" has no rows) and closes back
// into the manager, which changes nothing.
TEST_F(Check_Manager, ConsistencyTestFromTheButton)
{
    Two_Checks();
    Check_Manager_Args args = Default_Check_Manager_Args();
    args.check = 1;
    std::string dialog;
    Run({[&] {
             Push_Code(CODE_TEST_CHECKS);
             dialog = Queue_Png("manager_check_tests.png");
             Queue_Push({EVENT_CLOSE, 0, 0, 0, ""});
             Next();
         },
         [&] {
             EXPECT_EQ(Prop_Sheet_Depth(), 1) << "only the manager's sheet";
             EXPECT_EQ(Current_Check, c1);
             EXPECT_EQ(c1->rule_count, 1);
             EXPECT_EQ(c1->collective_count, 1);
             Push_Code(CODE_END_CHECKS);
         }},
        &args);
    Keep(dialog, "manager_check_tests.png");
}

// Without actions (or without load cases) the box, result 0, no loop.
TEST_F(Check_Manager, NoActionsOrLoadCasesEndAtOnce)
{
    Message_Log_Clear();
    Init_Work_Actions(0);
    Init_Work_Groups(0);
    Init_Work_Load_Cases(0);
    Init_Work_Imperfections(0);
    Finish_Work_Lists();
    Check_Manager_Args args = Default_Check_Manager_Args();
    EXPECT_EQ(Manage_Checks(&args), 0);
    EXPECT_EQ(Message_Log_Text(), "Es sind aktuell\n(noch) keine\nEinwirkungen\ndefiniert!\n");
    Message_Log_Clear();
    Init_Work_Actions(1);
    Add_Work_Action(1, "G", WORK_PERMANENT, 10, 0, 2, 1);
    Init_Work_Groups(0);
    Init_Work_Load_Cases(0);
    Init_Work_Imperfections(0);
    Finish_Work_Lists();
    EXPECT_EQ(Manage_Checks(&args), 0);
    EXPECT_EQ(Message_Log_Text(), "Es sind aktuell\n(noch) keine\nLastfälle\ndefiniert!\n");
}

}  // namespace
