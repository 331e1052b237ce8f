// The load-structuring wizard: its scheme table and host flags, scripted
// runs of its two pages with a PNG per page (cancel, back, build, a page
// rebuilt by a changed lane or runway count, the manager offering it for
// an empty structure), and the structures of the building scheme and the
// DIN 18800 steel scheme, compared with the records their tables list, as
// a table of cases (counts clamped, typed 1e6 limited, negative counts).
#include <gtest/gtest.h>

#include <tuple>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "actions/manager/action_tree.h"
#include "actions/manager/manager_commands.h"
#include "actions/manager/manager_dialog.h"
#include "actions/wizard/scheme_buildings.h"
#include "actions/wizard/scheme_steel.h"
#include "actions/wizard/wizard.h"
#include "common/memory.h"
#include "dialog/view.h"
#include "structure_fixture.h"
#include "tests/test_support.h"

namespace {

using namespace actions_test;

std::string Trimmed(const char *text)
{
    std::string s = text;
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// The whole structure, one line per record in list order, with the fields
// the builders set:
//   A<number> <name> t<type> c<category>
//   F <name> k<kind> a<action number>
//   L<number> <name> a<action number> [in <folder>] [group <letter>]
//   I<number> <name>
//   G<letter> <group name>
// Keys must equal numbers for actions and load cases (checked here).
std::string Dump()
{
    std::string s;
    for (Action_Record *a = Actions.first; a; a = a->next) {
        EXPECT_EQ(a->host_key, a->number) << a->name;
        EXPECT_EQ(a->tree_flags, TREE_ITEM_OPEN);
        s += "A" + std::to_string(a->number) + " " + Trimmed(a->name) + " t" + std::to_string(a->type_code) + " c" +
             std::to_string(a->psi_category) + "\n";
    }
    for (Load_Case_Folder_Record *f = Load_Case_Folders.first; f; f = f->next) {
        EXPECT_EQ(f->parent, nullptr);
        EXPECT_EQ(f->tree_flags, TREE_ITEM_OPEN);
        s += "F " + Trimmed(f->name) + " k" + std::to_string(f->kind) + " a" +
             std::to_string(f->action ? f->action->number : 0) + "\n";
    }
    for (Load_Case_Record *c = Load_Cases.first; c; c = c->next) {
        EXPECT_EQ(c->host_key, c->number) << c->name;
        s += "L" + std::to_string(c->number) + " " + Trimmed(c->name) + " a" +
             std::to_string(c->action ? c->action->number : 0);
        if (c->folder)
            s += " in " + Trimmed(c->folder->name);
        if (c->group_mode == GROUP_ALTERNATIVE)
            s += " group " + std::string(1, static_cast<char>('A' + c->letter_group - 1));
        else
            EXPECT_EQ(c->group_mode, GROUP_ADDITIVE);
        s += "\n";
    }
    for (Imperfection_Record *m = Imperfections.first; m; m = m->next)
        s += "I" + std::to_string(m->number) + " " + Trimmed(m->name) + "\n";
    for (int g = 0; g < GROUP_COUNT; ++g)
        if (Trimmed(Group_Name_Text(g)) != "")
            s += "G" + std::string(1, static_cast<char>('A' + g)) + " " + Trimmed(Group_Name_Text(g)) + "\n";
    return s;
}

// "name (k)", or for a name ending in "x/" "head (x/k)".
std::string Fill(const std::string &name, int k)
{
    const size_t blank = name.rfind(' ');
    if (!name.empty() && name.back() == '/')
        return name.substr(0, blank) + " (" + name.substr(blank + 1) + std::to_string(k) + ")";
    return name + " (" + std::to_string(k) + ")";
}

// The lines of n load cases numbered from first_number, named by Fill.
std::string Runs(int first_number, int n, const std::string &name, int action, const std::string &tail = "")
{
    std::string s;
    for (int k = 1; k <= n; ++k)
        s += "L" + std::to_string(first_number + k - 1) + " " + Fill(name, k) + " a" + std::to_string(action) + tail +
             "\n";
    return s;
}

void Enable(std::vector<int> flags, int selected)
{
    flags.resize(WIZARD_SCHEME_COUNT);
    Set_Wizard_Schemes(flags.data(), selected, WIZARD_SCHEME_COUNT);
}

class Wizard_Test : public Structure_Test {
protected:
    void SetUp() override
    {
        Structure_Test::SetUp();
        Init_Grafik_Mode();
        test_support::Fail_On_Dry_Queue();
        Message_Log_Clear();
        dir = test_support::Scratch_Dir("wizard");
        x1 = NPIXEL_X / 2 - 166;
        y1 = NPIXEL_Y / 2 - 210;
    }
    void Code(int code) { Queue_Push({EVENT_CODE, 0, 0, code, ""}); }
    void Png(const std::string &name)
    {
        Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, dir + "/" + name});
        pictures.push_back(name);
    }
    void Keep_Pictures()
    {
        for (const std::string &name : pictures)
            EXPECT_NE(test_support::Keep_Picture(dir + "/" + name, name), "") << name;
    }
    // Types the value into the float field whose baseline starts at the
    // view content point (x, y) of the second page.
    void Type_Field(int x, int y, const std::string &value)
    {
        const int sx = x1 + 24 + x + 5, sy = y1 + 53 + y - 4;
        test_support::Push_Click(sx, sy);
        Queue_Push({EVENT_MOUSE_MOVE, sx, sy, 0, ""});
        for (char ch : value)
            Queue_Push({EVENT_KEY, 0, 0, static_cast<unsigned char>(ch), ""});
        Queue_Push({EVENT_KEY, 0, 0, 13, ""});
    }
    std::string dir;
    std::vector<std::string> pictures;
    int x1 = 0, y1 = 0;
};

enum { WIZARD_CANCEL = 1, NEXT = 2, BACK = 3 };

TEST_F(Wizard_Test, TheTableHoldsEightSchemesRegisteredOnceAndTwoBlanks)
{
    Register_Wizard_Scheme_1();
    Register_Wizard_Scheme_2();
    Register_Wizard_Scheme_3();
    Register_Wizard_Scheme_4();
    Register_Wizard_Scheme_5();
    Register_Wizard_Scheme_6();
    Register_Wizard_Scheme_7();
    Register_Wizard_Scheme_8();
    const char *names[WIZARD_SCHEME_COUNT] = {
        "DIN 1055-100 / Eurocode",
        "Straßenbrücken (EC1/FB101)",
        "Stahlbau nach DIN 18800",
        "Eisenbahnbrücken (EC1/FB101)",
        "Straßenbrücken (DIN 1072)",
        "Gehwegbrücken (DIN 1072)",
        "Gehwegbrücken (EC1/FB101)",
        "Eisenbahnbrücken (DIN 1072)",
        " ",
        " ",
    };
    for (int i = 0; i < WIZARD_SCHEME_COUNT; ++i) {
        EXPECT_STREQ(Wizard_Schemes[i].name, names[i]) << i;
        EXPECT_EQ(Wizard_Scheme_Enabled[i], 0) << i;
        EXPECT_EQ(Wizard_Scheme_Offered(i), 0) << i;  // no flag set yet
    }
    EXPECT_EQ(Wizard_Schemes[0].page, Page_Scheme_Buildings);
    EXPECT_EQ(Wizard_Schemes[0].builder, Build_Scheme_Buildings);
    EXPECT_EQ(Wizard_Schemes[2].page, Page_Scheme_Steel_DIN18800);
    EXPECT_EQ(Wizard_Schemes[2].builder, Build_Scheme_Steel_DIN18800);
    EXPECT_EQ(Wizard_Schemes[8].page, nullptr);
    EXPECT_EQ(Wizard_Schemes[9].builder, nullptr);

    // A second registration keeps what the host changed; the flags are the
    // host's alone.
    std::strcpy(Wizard_Schemes[0].name, "Haus");
    Wizard_Scheme_Enabled[0] = 1;
    Register_Wizard_Scheme_1();
    EXPECT_STREQ(Wizard_Schemes[0].name, "Haus");
    EXPECT_EQ(Wizard_Scheme_Offered(0), 1);
    std::strcpy(Wizard_Schemes[0].name, "DIN 1055-100 / Eurocode");

    // Enabled entries without a page (9 and 10) are never offered.
    Enable({0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 8);
    EXPECT_EQ(Wizard_Scheme_Offered(8), 0);
    EXPECT_EQ(Wizard_Scheme_Offered(9), 0);
}

TEST_F(Wizard_Test, HostFlagsMapToPositionsAmongEnabledSchemes)
{
    struct Case {
        std::vector<int> flags;
        int count, selected;
        int choice;       // Wizard_Choice afterwards (-2: unchanged from 5)
        int reported;     // Get_Wizard_Schemes' preselected index
    } cases[] = {
        {{1, 0, 1}, 10, 2, 1, 9},                 // disabled 3..9 share line 1
        {{0, 1, 1}, 10, 0, -1, 0},                // before any enabled entry
        {{1, 1, 1}, 10, 12, -2, 0},               // outside: unchanged
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 20, 9, 9, 9},  // beyond the tenth ignored
        {{1, 1}, 0, 1, -2, 0},                    // n = 0: nothing
    };
    for (const Case &c : cases) {
        Reset_Wizard_Schemes();
        Wizard_Choice = 5;
        std::vector<int> flags = c.flags;
        flags.resize(20);
        Set_Wizard_Schemes(flags.data(), c.selected, c.count);
        EXPECT_EQ(Wizard_Choice, c.choice == -2 ? 5 : c.choice) << c.selected;
        int out[20] = {}, selected = -7, size = 0;
        Get_Wizard_Schemes(out, &selected, &size, 20);
        EXPECT_EQ(size, WIZARD_SCHEME_COUNT);
        if (c.choice != -2) {
            EXPECT_EQ(selected, c.reported) << c.selected;
            // Setting back what was reported keeps the choice.
            Set_Wizard_Schemes(out, selected, size);
            EXPECT_EQ(Wizard_Choice, c.choice);
        }
    }
}

// The start state (nothing offered, choice 0) survives a round trip
// through the settings record: reported 0, set back 0, reported 0 again.
TEST_F(Wizard_Test, StartStateRoundTripKeepsTheChoice)
{
    Reset_Wizard_Schemes();
    for (int round = 0; round < 2; ++round) {
        int out[20] = {}, selected = -7, size = 0;
        Get_Wizard_Schemes(out, &selected, &size, 20);
        EXPECT_EQ(selected, 0) << round;
        Set_Wizard_Schemes(out, selected, size);
        EXPECT_EQ(Wizard_Choice, 0) << round;
    }
}

TEST_F(Wizard_Test, NothingOfferedShowsNothing)
{
    Run_Load_Structure_Wizard();  // a dry queue in a sheet would abort
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
    EXPECT_EQ(Actions.count + Load_Cases.count, 0);
    Enable({0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0);
    Run_Load_Structure_Wizard();
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
}

TEST_F(Wizard_Test, BuildingSchemeWithItsDefaultsOnTwoPages)
{
    Enable({1, 0, 1}, 0);
    Png("wizard_first_page_buildings.png");
    Code(NEXT);
    Png("wizard_buildings_page.png");
    Code(NEXT);
    display_norm = 5;
    Run_Load_Structure_Wizard();
    EXPECT_EQ(Wizard_Current_Scheme(), 0);
    // Every count 0 at start: nothing is made, the display rule still set.
    EXPECT_EQ(Dump(), "");
    EXPECT_EQ(display_norm, 0);
    EXPECT_EQ(Queue_Size(), 0);
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
    Keep_Pictures();
}

TEST_F(Wizard_Test, SteelSchemeWithItsDefaultsOnTwoPages)
{
    Enable({1, 0, 1}, 2);
    EXPECT_EQ(Wizard_Choice, 1);
    Png("wizard_first_page_steel.png");
    Code(NEXT);
    Png("wizard_steel_page.png");
    Code(NEXT);
    Run_Load_Structure_Wizard();
    EXPECT_EQ(Wizard_Current_Scheme(), 2);
    // No runway at start, so its ten positions make nothing either.
    EXPECT_EQ(Dump(), "");
    EXPECT_EQ(display_norm, 2);
    Keep_Pictures();
}

TEST_F(Wizard_Test, CancelOnEitherPageCreatesNothingAndKeepsInputs)
{
    Enable({1, 0, 1}, 0);
    Code(WIZARD_CANCEL);
    Run_Load_Structure_Wizard();
    EXPECT_EQ(Actions.count, 0);

    Code(NEXT);
    Type_Field(16, 66, "4");  // ständige Lasten
    Code(WIZARD_CANCEL);
    Run_Load_Structure_Wizard();
    EXPECT_EQ(Actions.count + Load_Cases.count, 0);
    EXPECT_EQ(Building_Inputs.count[BUILDING_PERMANENT], 4.0);
    EXPECT_EQ(Queue_Size(), 0);
}

TEST_F(Wizard_Test, BackThenAnotherSchemeBuildsWithTheNewScheme)
{
    Enable({1, 0, 1}, 0);
    Code(NEXT);
    Type_Field(16, 66, "2");  // buildings: two permanent load cases
    Code(BACK);
    // The lower step button of the choice list: the steel scheme.
    test_support::Push_Click(x1 + 45 + 8 * 26 + 8 + 8, y1 + 187 + 13);
    Png("wizard_first_page_after_back.png");
    Code(NEXT);
    Type_Field(16, 89, "1");  // steel: one general imposed load
    Code(NEXT);
    Run_Load_Structure_Wizard();
    EXPECT_EQ(Wizard_Choice, 1);
    EXPECT_EQ(Wizard_Current_Scheme(), 2);
    EXPECT_EQ(Dump(), "A1 allg. Verkehrslasten t2 c3\n"
                      "L1 Verkehr (1) a1\n");
    EXPECT_EQ(Building_Inputs.count[BUILDING_PERMANENT], 2.0);  // kept
    EXPECT_EQ(display_norm, 2);
    Keep_Pictures();
}

TEST_F(Wizard_Test, ALaneCountRebuildsThePageAndTheLanesAreBuilt)
{
    Enable({1}, 0);
    Code(NEXT);
    Type_Field(200, 184, "2");  // lanes of 30-kN vehicles
    Png("wizard_buildings_two_lanes.png");
    Type_Field(16, 202, "3");   // lane 1
    Png("wizard_buildings_lane_typed.png");
    Code(NEXT);
    Run_Load_Structure_Wizard();
    // The action, an alternative folder "Spur 1" with three
    // load cases (1/1)..(1/3), an empty alternative folder "Spur 2".
    EXPECT_EQ(Dump(), "A1 Verkehr 30 kN Fahrzeuge t2 c4\n"
                      "F Spur 1 k1 a1\n"
                      "F Spur 2 k1 a1\n"
                      "L1 30 kN Fahrzeug (1/1) a1 in Spur 1\n"
                      "L2 30 kN Fahrzeug (1/2) a1 in Spur 1\n"
                      "L3 30 kN Fahrzeug (1/3) a1 in Spur 1\n");
    // The tree was made and filled.
    ASSERT_NE(Action_Tree_View, nullptr);
    EXPECT_NE(Actions.first->tree_item, nullptr);
    EXPECT_NE(Load_Cases.first->tree_item, nullptr);
    Keep_Pictures();
}

TEST_F(Wizard_Test, RunwayCountsRebuildThePageAndAreShownClamped)
{
    // The runway field holds one digit ("%1.0f"); a value kept from the
    // host beyond the twelve positions is shown as 12 when the page opens.
    Enable({0, 0, 1}, 2);
    Steel_Inputs.runways = 1e6;
    Code(NEXT);
    Png("wizard_steel_runways_clamped.png");
    Type_Field(230, 112, "3");
    Png("wizard_steel_three_runways.png");
    Code(WIZARD_CANCEL);
    Run_Load_Structure_Wizard();
    EXPECT_EQ(Steel_Inputs.runways, 3.0);
    EXPECT_EQ(Actions.count, 0);
    Keep_Pictures();
}

// A count typed outside its range is refused where it is typed, with the
// note that names the count and its range, and the count keeps its value:
// 1e6 for the permanent loads (at most 999), 20 lanes (at most 9).
TEST_F(Wizard_Test, ACountOutsideItsRangeIsRefusedWithANote)
{
    Enable({1}, 0);
    Building_Inputs.count[BUILDING_PERMANENT] = 2;
    Code(NEXT);
    Type_Field(16, 66, "1e6");
    Png("wizard_count_refused.png");
    Queue_Push({EVENT_KEY, 0, 0, 27, ""});
    Type_Field(200, 184, "-1");
    Png("wizard_lanes_refused.png");
    Queue_Push({EVENT_KEY, 0, 0, 27, ""});
    Code(WIZARD_CANCEL);
    Run_Load_Structure_Wizard();
    EXPECT_EQ(Building_Inputs.count[BUILDING_PERMANENT], 2.0);
    EXPECT_EQ(Building_Inputs.lanes30, 0.0);
    EXPECT_EQ(Queue_Size(), 0);
    Keep_Pictures();
    // The note's pale paper right of the field's editor.
    for (const auto &[name, x, y] : {std::tuple<const char *, int, int>{"wizard_count_refused.png", 16, 66},
                                     std::tuple<const char *, int, int>{"wizard_lanes_refused.png", 200, 184}}) {
        test_support::Rgb_Picture shot;
        ASSERT_TRUE(test_support::Read_Png(dir + "/" + name, &shot)) << name;
        const long paper = shot.Pixel(x1 + 24 + x + 60, y1 + 53 + y - 4);
        EXPECT_TRUE((paper >> 16) > 240 && ((paper >> 8) & 0xFF) > 240 && (paper & 0xFF) < 230)
            << name << " " << std::hex << paper;
    }
}

TEST_F(Wizard_Test, TheManagerOffersTheWizardForAnEmptyStructure)
{
    Enable({1}, 0);
    Building_Inputs.count[BUILDING_PERMANENT] = 1;
    Png("manager_wizard_first_page.png");
    Code(NEXT);
    Code(NEXT);
    Png("manager_after_wizard.png");
    Code(CODE_CANCEL);  // "Bearbeitung abbrechen"
    setenv("WALL_PRIVATE_DATA", (test_support::Install_Dir() + "/private").c_str(), 1);
    Manage_Actions(nullptr);
    unsetenv("WALL_PRIVATE_DATA");
    EXPECT_EQ(Dump(), "A1 ständige Lasten t1 c1\n"
                      "L1 Eigengewicht (1) a1\n");
    Keep_Pictures();

    // With an action the wizard is not offered.
    Code(CODE_CANCEL);
    Manage_Actions(nullptr);
    EXPECT_EQ(Actions.count, 1);
}

// The building scheme's table: each case sets some inputs on the start
// values and lists the records expected, written by hand from the builder's
// rows (name, type, category and name format per kind of load).
TEST_F(Wizard_Test, BuildingSchemeStructuresAsATableOfCases)
{
    struct Case {
        const char *what;
        void (*set)(Building_Scheme_Inputs &);
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"imposed loads, one per category, and permanent",
         [](Building_Scheme_Inputs &in) {
             in.count[0] = 1;
             in.count[1] = 2;
             in.count[3] = 1;
         },
         "A1 ständige Lasten t1 c1\n"
         "A2 Nutzlasten (1) t2 c1\n"
         "A3 Nutzlasten (3) t2 c3\n"
         "L1 Eigengewicht (1) a1\n"
         "L2 Nutzlasten (1/1) a2\n"
         "L3 Nutzlasten (1/2) a2\n"
         "L4 Nutzlasten (3/1) a3\n"},
        {"snow alternative, wind not, roof 0",
         [](Building_Scheme_Inputs &in) {
             in.count[7] = 2;
             in.count[8] = 2;
             in.altWind = 0;
         },
         "A1 Schneelasten t2 c7\n"
         "A2 Windlasten t2 c8\n"
         "L1 Schneelast (1) a1 group A\n"
         "L2 Schneelast (2) a1 group A\n"
         "L3 Windlast (1) a2\n"
         "L4 Windlast (2) a2\n"
         "GA unterschiedliche Schneefelder\n"},
        {"every other kind once: five letter groups at most",
         [](Building_Scheme_Inputs &in) {
             for (int i = 6; i <= 18; ++i)
                 in.count[i] = 1;
         },
         "A1 Dachlasten t2 c6\n"
         "A2 Schneelasten t2 c7\n"
         "A3 Windlasten t2 c8\n"
         "A4 Temperaturlasten t2 c9\n"
         "A5 Baugrundsetzungen t2 c10\n"
         "A6 Sonst. veränderl. Lasten t2 c11\n"
         "A7 Flüssigkeit, Maschinen t3 c1\n"
         "A8 Temperatur (Zwang) t4 c9\n"
         "A9 Setzungen (Zwang) t4 c10\n"
         "A10 Sonstige Zwangslasten t4 c11\n"
         "A11 Vorspannung t5 c1\n"
         "A12 Sonderlasten t6 c1\n"
         "A13 Erdbeben t7 c1\n"
         "L1 Dachlast (1) a1 group A\n"
         "L2 Schneelast (1) a2 group B\n"
         "L3 Windlast (1) a3 group C\n"
         "L4 Temperatur (1) a4\n"
         "L5 Setzung (1) a5\n"
         "L6 Sonstige (1) a6\n"
         "L7 Flüssigkeit (1) a7\n"
         "L8 Temperatur* (1) a8\n"
         "L9 Setzung* (1) a9\n"
         "L10 Sonstige* (1) a10\n"
         "L11 Vorspannung (1) a11\n"
         "L12 Sonderlast (1) a12 group D\n"
         "L13 Erdbebenlast (1) a13 group E\n"
         "GA Dachlast-Stellungen\n"
         "GB unterschiedliche Schneefelder\n"
         "GC unterschiedliche Windrichtungen\n"
         "GD unterschiedliche Sonderlasten\n"
         "GE unterschiedliche Erdbebenlasten\n"},
        {"160-kN lanes, the second additive; imperfections also when their row is hidden",
         [](Building_Scheme_Inputs &in) {
             in.lanes160 = 2;
             in.lane160[1] = 1;
             in.lane160[2] = 2;
             in.alt160[2] = 0;
             in.count[19] = 2;
         },
         "A1 Verkehr 160 kN Fahrzeuge t2 c5\n"
         "F Spur 1 k1 a1\n"
         "F Spur 2 k0 a1\n"
         "L1 160 kN Fahrzeug (1/1) a1 in Spur 1\n"
         "L2 160 kN Fahrzeug (2/1) a1 in Spur 2\n"
         "L3 160 kN Fahrzeug (2/2) a1 in Spur 2\n"
         "I1 Imperfektion (1)\n"
         "I2 Imperfektion (2)\n"},
        {"negative and non-numbers give nothing",
         [](Building_Scheme_Inputs &in) {
             in.count[0] = -3;
             in.lanes30 = -1;
             in.count[7] = NAN;
         },
         ""},
        {"2.6 rounds to 3", [](Building_Scheme_Inputs &in) { in.count[9] = 2.6; },
         "A1 Temperaturlasten t2 c9\n" + Runs(1, 3, "Temperatur", 1)},
    };
    for (const Case &c : cases) {
        Free_All_Action_Objects();
        for (int g = 0; g < GROUP_COUNT; ++g)
            Set_Group_Name(g, "");
        Reset_Scheme_Buildings();
        c.set(Building_Inputs);
        display_norm = 5;
        Build_Scheme_Buildings();
        EXPECT_EQ(Dump(), c.expected) << c.what;
        EXPECT_EQ(display_norm, 0) << c.what;
    }
}

TEST_F(Wizard_Test, BuildingCountsAreClampedToTheirTables)
{
    // Lanes: 9 of 30-kN vehicles, 12 of 160-kN vehicles; load cases per kind
    // and per lane: the documented limit of 999.
    Building_Inputs.lanes30 = 20;
    Building_Inputs.lanes160 = 1e6;
    Building_Inputs.count[0] = 1e6;
    Building_Inputs.lane30[9] = 1e6;
    Build_Scheme_Buildings();
    EXPECT_EQ(Building_Inputs.lanes30, 9.0);   // the page shows what was built
    EXPECT_EQ(Building_Inputs.lanes160, 12.0);
    EXPECT_EQ(Building_Inputs.count[0], 999.0);
    EXPECT_EQ(Actions.count, 3);
    EXPECT_EQ(Load_Case_Folders.count, 9 + 12);
    EXPECT_EQ(Load_Cases.count, 999 + 999);
    // Lanes 10..12 of the 160-kN class take the start value "additive" of
    // the alternative flags beyond lane 9.
    int alternative = 0;
    for (Load_Case_Folder_Record *f = Load_Case_Folders.first; f; f = f->next)
        alternative += f->kind == FOLDER_ALTERNATIVE;
    EXPECT_EQ(alternative, 9 + 9);
    EXPECT_EQ(Load_Cases.last->number, 1998);
    EXPECT_EQ(Trimmed(Load_Cases.last->name), "30 kN Fahrzeug (9/999)");
}

TEST_F(Wizard_Test, SteelSchemeStructuresAsATableOfCases)
{
    struct Case {
        const char *what;
        void (*set)(Steel_Scheme_Inputs &);
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"two runways, positions 10 and 0",
         [](Steel_Scheme_Inputs &in) {
             in.runways = 2;
             in.positions[2] = 0;
         },
         "A1 Kranbahn 1 t2 c11\n"
         "F alt. Stellungen Kranbahn 1 k1 a1\n" +
             Runs(1, 10, "Kranbahn 1/", 1, " in alt. Stellungen Kranbahn 1")},
        {"roof, snow and wind alternative with two each",
         [](Steel_Scheme_Inputs &in) { in.roof = in.snow = in.wind = 2; },
         "A1 Dachlasten t2 c6\n"
         "A2 Schneelasten t2 c7\n"
         "A3 Windlasten t2 c8\n"
         "L1 Dachlast (1) a1 group A\n"
         "L2 Dachlast (2) a1 group A\n"
         "L3 Schneelast (1) a2 group B\n"
         "L4 Schneelast (2) a2 group B\n"
         "L5 Windlast (1) a3 group C\n"
         "L6 Windlast (2) a3 group C\n"
         "GA unterschiedliche Dachlast-Stellungen\n"
         "GB unterschiedliche Schneefelder\n"
         "GC unterschiedliche Windrichtungen\n"},
        {"the other kinds once, a single special load in its own group",
         [](Steel_Scheme_Inputs &in) {
             in.permanent = in.traffic = in.temperature = in.settlement = in.special = 1;
             in.imperfections = 1;
         },
         "A1 ständige Lasten t1 c1\n"
         "A2 allg. Verkehrslasten t2 c3\n"
         "A3 Temperatur t2 c9\n"
         "A4 Baugrundsetzungen t2 c10\n"
         "A5 Sonderlasten t6 c11\n"
         "L1 Eigengewicht (1) a1\n"
         "L2 Verkehr (1) a2\n"
         "L3 Temperatur (1) a3\n"
         "L4 Baugrundsetzung (1) a4\n"
         "L5 Sonderlast (1) a5 group A\n"
         "I1 Imperfektion (1)\n"
         "GA unterschiedliche Sonderlasten\n"},
        {"runway 2 with one position, runway 1 with none",
         [](Steel_Scheme_Inputs &in) {
             in.runways = 2;
             in.positions[1] = -4;
             in.positions[2] = 1;
         },
         "A1 Kranbahn 2 t2 c11\n"
         "F alt. Stellungen Kranbahn 2 k1 a1\n"
         "L1 Kranbahn (2/1) a1 in alt. Stellungen Kranbahn 2\n"},
    };
    for (const Case &c : cases) {
        Free_All_Action_Objects();
        for (int g = 0; g < GROUP_COUNT; ++g)
            Set_Group_Name(g, "");
        Reset_Scheme_Steel();
        c.set(Steel_Inputs);
        display_norm = 0;
        Build_Scheme_Steel_DIN18800();
        EXPECT_EQ(Dump(), c.expected) << c.what;
        EXPECT_EQ(display_norm, 2) << c.what;
    }
}

TEST_F(Wizard_Test, SteelRunwaysTypedAsAMillionAreTheTwelveOfTheTable)
{
    Steel_Inputs.runways = 1e6;
    Steel_Inputs.positions[12] = 1e6;
    Build_Scheme_Steel_DIN18800();
    EXPECT_EQ(Steel_Inputs.runways, 12.0);
    // Runways 1..9 with their ten positions, 10 and 11 none, 12 the limit.
    EXPECT_EQ(Actions.count, 10);
    EXPECT_EQ(Load_Cases.count, 9 * 10 + 999);
    EXPECT_EQ(Trimmed(Actions.last->name), "Kranbahn 12");
}

TEST_F(Wizard_Test, BuildersAppendAndRestartTheirCounters)
{
    Steel_Inputs.permanent = 1;
    Build_Scheme_Steel_DIN18800();
    Build_Scheme_Steel_DIN18800();
    // The second build numbers from 1 again (the wizard runs on an empty
    // list only); imperfection keys go on.
    EXPECT_EQ(Dump(), "A1 ständige Lasten t1 c1\n"
                      "A1 ständige Lasten t1 c1\n"
                      "L1 Eigengewicht (1) a1\n"
                      "L1 Eigengewicht (1) a1\n");
    Free_All_Action_Objects();
    Imperfection_Key_Counter = 7;
    Steel_Inputs.permanent = 0;
    Steel_Inputs.imperfections = 1;
    Build_Scheme_Steel_DIN18800();
    ASSERT_EQ(Imperfections.count, 1);
    const Imperfection_Record *m = Imperfections.first;
    EXPECT_EQ(m->number, 1);
    EXPECT_EQ(m->host_key, 8);
    EXPECT_EQ(m->imperfection_type, IMPERFECTION_MANUAL);
    EXPECT_EQ(m->row_count, 0);
    EXPECT_EQ(m->eigenmode, 1);
    EXPECT_EQ(m->host_value, 1);
    EXPECT_EQ(m->extra_eccentricity, 0.0);
    EXPECT_EQ(m->creep_coefficient, 2.5);
}

TEST_F(Wizard_Test, AnEleventhLetterGroupIsRefusedBeforeAnythingIsMade)
{
    Wizard_Build_Start();
    EXPECT_EQ(Wizard_Groups_Fit(10), 1);
    EXPECT_TRUE(Message_Log().empty());
    EXPECT_EQ(Wizard_Groups_Fit(11), 0);
    ASSERT_EQ(Message_Log().size(), 1u);
    EXPECT_EQ(Message_Log()[0].title, "Laststrukturierung");
    for (int g = 1; g <= 10; ++g)
        EXPECT_EQ(Wizard_Open_Group("Gruppe"), g);
    EXPECT_EQ(Wizard_Open_Group("elfte"), 0);
    EXPECT_EQ(Trimmed(Group_Name_Text(9)), "Gruppe");
    EXPECT_EQ(Wizard_Groups_Fit(1), 0);
}

// Memory running out part way through the building or the steel scheme:
// the record that could not be made is reported once (the action manager's
// own box) and the build stops there, so that no load case is left without
// its action or its folder.
TEST_F(Wizard_Test, ABuildStopsAtTheFirstRecordThatCouldNotBeMade)
{
    // Each makes an action with three load cases, one with two and, for
    // steel, two imperfections: seven or nine records.
    const struct {
        const char *what;
        void (*inputs)();
        Wizard_Builder build;
    } builders[] = {{"buildings",
                     [] {
                         Building_Inputs.count[BUILDING_PERMANENT] = 3;
                         Building_Inputs.count[BUILDING_SNOW] = 2;
                     },
                     Build_Scheme_Buildings},
                    {"steel",
                     [] {
                         Steel_Inputs.permanent = 3;
                         Steel_Inputs.snow = 2;
                         Steel_Inputs.imperfections = 2;
                     },
                     Build_Scheme_Steel_DIN18800}};
    for (const auto &b : builders)
        for (int allowed : {0, 1, 2, 4, 6}) {
            b.inputs();
            Free_All_Action_Objects();
            Message_Log_Clear();
            Fail_Allocations_After(allowed);
            b.build();
            Fail_Allocations_After(-1);
            const int made = Actions.count + Load_Case_Folders.count + Load_Cases.count + Imperfections.count;
            EXPECT_LE(made, allowed) << b.what << " " << allowed;
            ASSERT_EQ(Message_Log().size(), 1u) << b.what << " " << allowed;
            EXPECT_EQ(Message_Log()[0].title, "Speicherallokierungsfehler") << b.what << " " << allowed;
            for (Load_Case_Record *c = Load_Cases.first; c; c = c->next)
                EXPECT_NE(c->action, nullptr) << b.what << " " << allowed << " " << c->name;
            for (Load_Case_Folder_Record *f = Load_Case_Folders.first; f; f = f->next)
                EXPECT_NE(f->action, nullptr) << b.what << " " << allowed << " " << f->name;
        }
}

}  // namespace
