// The wizard's bridge schemes: each built with its defaults on a scripted
// run of the two pages (a PNG per page), compared record by record with the
// actions, folders and load cases the schemes' tables list; then built
// again with changed counts as a table of cases (lane and track counts
// clamped to the 9 rows of the position tables, counts typed far above
// their documented maxima limited, fractions, 0 and negative counts); and a
// lane count typed on the page that the page shows clamped; the pages'
// layout by lane count and when they build themselves again.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "actions/wizard/bridge_schemes.h"
#include "actions/wizard/wizard.h"
#include "common/memory.h"
#include "dialog/view.h"
#include "dialog/view_internal.h"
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

// The structure, one line per record in list order:
//   A<number> <name> t<type> c<category>
//   F<position> <name> b<bridge type> a<action number> [p<parent position>]
//   L<number> <name> a<action number> f<folder position> [alt]
// Folders are counted from 1 in list order.  Every folder must be a bridge
// folder and every key equal its number.
std::string Dump()
{
    std::string s;
    for (Action_Record *a = Actions.first; a; a = a->next) {
        EXPECT_EQ(a->host_key, a->number) << a->name;
        s += "A" + std::to_string(a->number) + " " + Trimmed(a->name) + " t" + std::to_string(a->type_code) + " c" +
             std::to_string(a->psi_category) + "\n";
    }
    std::map<const Load_Case_Folder_Record *, int> position;
    int n = 0;
    for (Load_Case_Folder_Record *f = Load_Case_Folders.first; f; f = f->next)
        position[f] = ++n;
    for (Load_Case_Folder_Record *f = Load_Case_Folders.first; f; f = f->next) {
        EXPECT_EQ(f->kind, FOLDER_BRIDGE) << f->name;
        s += "F" + std::to_string(position[f]) + " " + Trimmed(f->name) + " b" + std::to_string(f->bridge_type) + " a" +
             std::to_string(f->action ? f->action->number : 0);
        if (f->parent)
            s += " p" + std::to_string(position[f->parent]);
        s += "\n";
    }
    for (Load_Case_Record *c = Load_Cases.first; c; c = c->next) {
        EXPECT_EQ(c->host_key, c->number) << c->name;
        EXPECT_EQ(c->letter_group, 1) << c->name;
        s += "L" + std::to_string(c->number) + " " + Trimmed(c->name) + " a" +
             std::to_string(c->action ? c->action->number : 0) + " f" +
             std::to_string(c->folder ? position[c->folder] : 0);
        if (c->group_mode == GROUP_ALTERNATIVE)
            s += " alt";
        s += "\n";
    }
    return s;
}

// The expected structure, written from the schemes' tables: actions,
// folders and load cases are numbered as they are added.
struct Expected {
    std::string actions, folders, load_cases;
    int action = 0, folder = 0, load_case = 0;

    int A(const std::string &name, int type, int category)
    {
        actions += "A" + std::to_string(++action) + " " + name + " t" + std::to_string(type) + " c" +
                   std::to_string(category) + "\n";
        return action;
    }
    int F(const std::string &name, int type, int parent = 0)
    {
        folders +=
            "F" + std::to_string(++folder) + " " + name + " b" + std::to_string(type) + " a" + std::to_string(action);
        if (parent)
            folders += " p" + std::to_string(parent);
        folders += "\n";
        return folder;
    }
    void L(const std::string &name, bool alternative = false)
    {
        load_cases += "L" + std::to_string(++load_case) + " " + name + " a" + std::to_string(action) + " f" +
                      std::to_string(folder) + (alternative ? " alt" : "") + "\n";
    }
    std::string Text() const { return actions + folders + load_cases; }
};

std::string Num(const char *format, int a, int b = 0)
{
    char text[128];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// What every default scheme builds first: G1 with the given load cases, G2,
// the subsequent-bond prestress with one load case, the probable settlement
// at three axes, the temperatures.
void Default_Blocks(Expected &e, const std::vector<std::string> &g1)
{
    e.A("ständige Lasten", 1, 1);
    e.F("G1", 0);
    for (const std::string &name : g1)
        e.L(name);
    e.F("G2", 1);
    e.L("Eg Kappen");
    e.L("Eg Belag");
    e.A("Vorspannung", 5, 10);
    e.F("mit nachträglichem Verbund", 5);
    e.L("Vorsp.m.ntr.Verbund 1");
    e.A("Stützensenkung", 2, 10);
    e.F("wahrsch. Stützensenkung", 6);
    for (int k = 1; k <= 3; k++)
        e.L(Num("wahrsch. ús (Achse %d)", k));
    e.A("Temperaturlasten", 2, 9);
    e.F("gleichmäßige Temperatur", 9);
    e.L("Temperatur T+", true);
    e.L("Temperatur T-", true);
    e.F("ungleichmäßige Temperatur", 10);
    e.L("Temperatur úT+", true);
    e.L("Temperatur úT-", true);
}

// Road traffic after EC1/FB101 for lanes with tandem and LM3 counts.
void Road_EC_Traffic(Expected &e, int girders, int spans, bool footway, const std::vector<int> &tandem,
                     const std::vector<int> &lm3)
{
    e.A("Verkehrslasten", 2, 5);
    e.F("Restflächenlasten (2.5 kN/m2)", 12);
    for (int h = 1; h <= girders; h++)
        for (int f = 1; f <= spans; f++) {
            e.L(Num("p=2.5 HT%d, Feld%d, links", h, f));
            e.L(Num("p=2.5 HT%d, Feld%d, rechts", h, f));
        }
    if (footway) {
        e.F("Gehwegflächenlasten (5.0 kN/m2)", 13);
        for (int f = 1; f <= spans; f++) {
            e.L(Num("Gehweg (Feld %d, links)", f));
            e.L(Num("Gehweg (Feld %d, rechts)", f));
        }
    }
    const int alternatives = e.F("alternative Spuren", 14);
    for (size_t l = 1; l <= tandem.size(); l++) {
        const int lane = e.F(Num("Hauptspur %d", int(l)), 15, alternatives);
        e.F(Num("Flächenüberlasten HS%d", int(l)), 16, lane);
        for (int f = 1; f <= spans; f++)
            e.L(Num("Überlast HS%d (Feld %d)", int(l), f));
        e.F(Num("Tandem-Laststellungen HS%d", int(l)), 17, lane);
        for (int k = 1; k <= tandem[l - 1]; k++)
            e.L(Num("HS%d (Tandem %d)", int(l), k));
        e.F(Num("LM3-Laststellungen HS%d", int(l)), 20, lane);
        for (int k = 1; k <= lm3[l - 1]; k++)
            e.L(Num("HS%d (LM3 %d)", int(l), k));
    }
}

// Railway tracks: "Gleis t" with a folder per model whose count is given
// (a count below 0 stands for no folder).
void Tracks(Expected &e, const std::vector<std::vector<int>> &counts)
{
    const char *folders[] = {"UIC71-Laststellungen Gleis %d", "SW/0-Laststellungen Gleis %d",
                             "SW/2-Laststellungen Gleis %d"};
    const char *cases[] = {"Gleis %d: UIC71 (%d)", "Gleis %d: SW/0 (%d)", "Gleis %d: SW/2 (%d)"};
    for (size_t t = 1; t <= counts.size(); t++) {
        const int track = e.F(Num("Gleis %d", int(t)), 21);
        for (int m = 0; m < 3; m++) {
            if (counts[t - 1][m] < 0)
                continue;
            e.F(Num(folders[m], int(t)), 22 + m, track);
            for (int k = 1; k <= counts[t - 1][m]; k++)
                e.L(Num(cases[m], int(t), k));
        }
    }
}

enum { NEXT = 2, BACK = 3, WIZARD_CANCEL = 1 };

class Bridge_Schemes_Test : public Structure_Test {
protected:
    void SetUp() override
    {
        Structure_Test::SetUp();
        Init_Grafik_Mode();
        test_support::Fail_On_Dry_Queue();
        dir = test_support::Scratch_Dir("bridge_schemes");
        x1 = NPIXEL_X / 2 - 166;
        y1 = NPIXEL_Y / 2 - 210;
    }
    // The scheme of the table entry (1..8) offered alone, run over both
    // pages with a PNG each, then "fertig".
    void Run_Defaults(int entry, const std::string &name)
    {
        std::vector<int> flags(WIZARD_SCHEME_COUNT, 0);
        flags[entry - 1] = 1;
        Set_Wizard_Schemes(flags.data(), entry - 1, WIZARD_SCHEME_COUNT);
        Png("wizard_first_page_" + name + ".png");
        Queue_Push({EVENT_CODE, 0, 0, NEXT, ""});
        Png("wizard_" + name + "_page.png");
        Queue_Push({EVENT_CODE, 0, 0, NEXT, ""});
        Run_Load_Structure_Wizard();
        EXPECT_EQ(Wizard_Current_Scheme(), entry - 1);
        EXPECT_EQ(Queue_Size(), 0);
        EXPECT_EQ(display_norm, 5);
    }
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
    // Types into the float field whose baseline starts at the view point.
    void Type_Field(int x, int y, const std::string &value)
    {
        const int sx = x1 + 24 + x + 5, sy = y1 + 53 + y - 4;
        test_support::Push_Click(sx, sy);
        Queue_Push({EVENT_MOUSE_MOVE, sx, sy, 0, ""});
        for (char ch : value)
            Queue_Push({EVENT_KEY, 0, 0, static_cast<unsigned char>(ch), ""});
        Queue_Push({EVENT_KEY, 0, 0, 13, ""});
    }
    // A click on the page's empty top right corner ends the field's editing,
    // so that the page has been called back before the next event.
    void Leave_Field()
    {
        test_support::Push_Click(x1 + 24 + 260, y1 + 53 + 8);
        Queue_Push({EVENT_MOUSE_MOVE, x1 + 24 + 260, y1 + 53 + 8, 0, ""});
    }
    std::string dir;
    std::vector<std::string> pictures;
    int x1 = 0, y1 = 0;
};

TEST_F(Bridge_Schemes_Test, RoadBridgeAfterEcWithItsDefaults)
{
    Run_Defaults(2, "road_ec");
    Expected e;
    Default_Blocks(e, {"Eg Hauptträger"});
    Road_EC_Traffic(e, 1, 2, true, {20, 20}, {20, 20});
    EXPECT_EQ(Dump(), e.Text());
    // 5 actions, 17 folders, 103 load cases numbered 1 to 103.
    EXPECT_EQ(Actions.count, 5);
    EXPECT_EQ(Load_Case_Folders.count, 17);
    EXPECT_EQ(Load_Cases.count, 103);
    EXPECT_EQ(Load_Cases.last->number, 103);
    Keep_Pictures();
}

TEST_F(Bridge_Schemes_Test, RailwayBridgeAfterEcWithItsDefaults)
{
    Run_Defaults(4, "rail_ec");
    Expected e;
    Default_Blocks(e, {"Eg Hauptträger"});
    e.A("Verkehrslasten", 2, 5);
    e.F("Restflächenlasten (3.0 kN/m2)", 12);
    for (int f = 1; f <= 2; f++) {
        e.L(Num("p=2.5 HT1, Feld%d, links", f));
        e.L(Num("p=2.5 HT1, Feld%d, rechts", f));
    }
    e.F("Gehwegflächenlasten (5.0 kN/m2)", 13);
    for (int f = 1; f <= 2; f++) {
        e.L(Num("Gehweg (Feld %d, links)", f));
        e.L(Num("Gehweg (Feld %d, rechts)", f));
    }
    Tracks(e, {{20, 20, 20}, {20, 20, 20}});
    EXPECT_EQ(Dump(), e.Text());
    // The same first 19 load cases as the road scheme, then 2 x 3 x 20.
    EXPECT_EQ(Actions.count, 5);
    EXPECT_EQ(Load_Case_Folders.count, 16);
    EXPECT_EQ(Load_Cases.count, 139);
    Keep_Pictures();
}

TEST_F(Bridge_Schemes_Test, RoadBridgeAfterDin1072WithItsDefaults)
{
    Run_Defaults(5, "road_din1072");
    Expected e;
    Default_Blocks(e, {"Eg (HT 1)"});
    e.A("Verkehrslasten", 2, 5);
    e.F("Restflächenlasten (3.0 kN/m2)", 12);
    for (int f = 1; f <= 2; f++) {
        e.L(Num("p=3.0 HT1, Feld%d, links", f));
        e.L(Num("p=3.0 HT1, Feld%d, rechts", f));
    }
    const int alternatives = e.F("alternative Spuren", 14);
    for (int l = 1; l <= 2; l++) {
        const int lane = e.F(Num("Hauptspur %d", l), 15, alternatives);
        e.F(Num("Flächenüberlasten HS%d", l), 16, lane);
        for (int f = 1; f <= 2; f++)
            e.L(Num("Überlast HS%d (Feld %d)", l, f));
        e.F(Num("SLW-Laststellungen HS%d", l), 17, lane);
        for (int k = 1; k <= 20; k++)
            e.L(Num("HS%d (SLW %d)", l, k));
    }
    EXPECT_EQ(Dump(), e.Text());
    // 5 actions, 14 folders, 59 load cases, 40 of them heavy-vehicle
    // positions.
    EXPECT_EQ(Actions.count, 5);
    EXPECT_EQ(Load_Case_Folders.count, 14);
    EXPECT_EQ(Load_Cases.count, 59);
    EXPECT_EQ(Count_Load_Cases_Of_Category(101 + 17), 40);
    Keep_Pictures();
}

TEST_F(Bridge_Schemes_Test, FootbridgesWithTheirDefaults)
{
    for (int entry : {6, 7}) {
        Free_All_Action_Objects();
        pictures.clear();
        Run_Defaults(entry, entry == 6 ? "foot_din1072" : "foot_ec");
        Expected e;
        Default_Blocks(e, {entry == 6 ? "Eg (HT 1)" : "Eg Hauptträger"});
        e.A("Verkehrslasten", 2, 5);
        e.F("Gehwegflächenlasten (5.0 kN/m2)", 13);
        for (int f = 1; f <= 2; f++) {
            e.L(Num("Gehweg HT1 Feld%d links", f));
            e.L(Num("Gehweg HT1 Feld%d rechts", f));
        }
        EXPECT_EQ(Dump(), e.Text()) << entry;
        EXPECT_EQ(Load_Cases.count, 15) << entry;
        Keep_Pictures();
    }
}

TEST_F(Bridge_Schemes_Test, RailwayBridgeAfterDin1072WithItsDefaults)
{
    Run_Defaults(8, "rail_din1072");
    Expected e;
    Default_Blocks(e, {"Eg (HT)"});
    e.A("Verkehrslasten", 2, 5);
    e.F("Restflächenlasten (3.0 kN/m2)", 12);
    for (int f = 1; f <= 2; f++) {
        e.L(Num("p=3.0 (Feld %d, links)", f));
        e.L(Num("p=3.0 (Feld %d, rechts)", f));
    }
    Tracks(e, {{20, 20, 20}, {20, 20, 20}});
    EXPECT_EQ(Dump(), e.Text());
    // 135 load cases, 120 of them load positions (2 tracks x 3 models x 20),
    // none directly in a "Gleis" folder.
    EXPECT_EQ(Load_Cases.count, 135);
    EXPECT_EQ(Count_Load_Cases_Of_Category(101 + 22) + Count_Load_Cases_Of_Category(101 + 23) +
                  Count_Load_Cases_Of_Category(101 + 24),
              120);
    EXPECT_EQ(Count_Load_Cases_Of_Category('z'), 0);
    Keep_Pictures();
}

// Changed counts, built without the page (the builders hold the counts
// themselves).  Each case gives the records expected, worked from the
// schemes' tables, and the categories (bridge type + 101) whose load cases
// or folders it counts.
TEST_F(Bridge_Schemes_Test, ChangedCountsAsATableOfCases)
{
    enum Scheme { ROAD_EC, RAIL_EC, ROAD_DIN, RAIL_DIN, FOOT_DIN, FOOT_EC };
    struct Case {
        const char *what;
        Scheme scheme;
        std::function<void(Bridge_Scheme_Inputs &)> change;
        int actions, folders, load_cases;
        std::vector<std::pair<int, int>> cases_of;    // category, load cases in its folders
        std::vector<std::pair<int, int>> folders_of;  // category, folders
        std::function<void(const Bridge_Scheme_Inputs &)> after;
    };
    const int lane = 101 + 15, tandem = 101 + 17, lm3 = 101 + 20, area = 101 + 12, track = 101 + 21;
    const int uic = 101 + 22, sw0 = 101 + 23, sw2 = 101 + 24;
    const Case cases[] = {
        // 12 lanes are the 9 rows of the position tables: 19 load cases before
        // the lanes, then 9 x (2 overloads + 20 tandem + 20 LM3) = 378.
        {"road EC, 12 lanes",
         ROAD_EC,
         [](Bridge_Scheme_Inputs &in) { in.lanes = 12; },
         5,
         8 + 1 + 9 * 4,
         19 + 378,
         {{tandem, 180}, {lm3, 180}},
         {{lane, 9}},
         [](const Bridge_Scheme_Inputs &in) { EXPECT_EQ(in.lanes, 9.0); }},
        // Girders typed as 1e6 are 99: 99 x 2 spans x 2 sides = 396 area
        // load cases instead of the default 4.
        {"road EC, 1e6 girders",
         ROAD_EC,
         [](Bridge_Scheme_Inputs &in) { in.girders = 1e6; },
         5,
         17,
         103 - 4 + 396,
         {{area, 396}},
         {},
         [](const Bridge_Scheme_Inputs &in) { EXPECT_EQ(in.girders, 99.0); }},
        // 1e6 tandem positions in lane 1 are 999.
        {"road EC, 1e6 tandem positions",
         ROAD_EC,
         [](Bridge_Scheme_Inputs &in) { in.positions_a[0] = 1e6; },
         5,
         17,
         103 - 20 + 999,
         {{tandem, 999 + 20}},
         {},
         [](const Bridge_Scheme_Inputs &in) { EXPECT_EQ(in.positions_a[0], 999.0); }},
        // A negative lane count stays as typed and makes no lane; the folder
        // "alternative Spuren" is made empty.
        {"road EC, -3 lanes",
         ROAD_EC,
         [](Bridge_Scheme_Inputs &in) { in.lanes = -3; },
         5,
         9,
         19,
         {{101 + 14, 0}},
         {{lane, 0}, {101 + 14, 1}},
         [](const Bridge_Scheme_Inputs &in) { EXPECT_EQ(in.lanes, -3.0); }},
        // Only unbonded prestress: its count row is hidden, yet 3 load cases.
        {"road EC, unbonded only",
         ROAD_EC,
         [](Bridge_Scheme_Inputs &in) { in.post_tensioned = 0, in.unbonded = 1, in.prestress_count = 3; },
         5,
         17,
         105,
         {{101 + 25, 3}, {101 + 5, 0}},
         {},
         nullptr},
        // Earthquake 2, special 1 and a prestress count of 1e9 (99).
        {"road EC, accidental",
         ROAD_EC,
         [](Bridge_Scheme_Inputs &in) { in.earthquake_count = 2, in.special_count = 1, in.prestress_count = 1e9; },
         6,
         19,
         103 + 98 + 3,
         {{101 + 18, 2}, {101 + 19, 1}, {101 + 5, 99}},
         {},
         nullptr},
        // One track: UIC71 0 (no folder), SW/0 -2 (empty folder), SW/2 5.
        {"rail EC, one track",
         RAIL_EC,
         [](Bridge_Scheme_Inputs &in) {
             in.lanes = 1, in.positions_a[0] = 0, in.positions_b[0] = -2, in.positions_c[0] = 5;
         },
         5,
         8 + 1 + 2,
         19 + 5,
         {{sw0, 0}, {sw2, 5}},
         {{track, 1}, {uic, 0}, {sw0, 1}, {sw2, 1}},
         nullptr},
        // Girders and spans 0: the area folder stays empty, the footway too.
        {"rail EC, no girders, no spans",
         RAIL_EC,
         [](Bridge_Scheme_Inputs &in) { in.girders = 0, in.spans = 0; },
         5,
         16,
         139 - 8,
         {{area, 0}, {101 + 13, 0}},
         {{area, 1}},
         nullptr},
        // Tracks typed as 1e6 are 9, each with its 3 x 20 positions.
        {"rail EC, 1e6 tracks",
         RAIL_EC,
         [](Bridge_Scheme_Inputs &in) { in.lanes = 1e6; },
         5,
         8 + 9 * 4,
         19 + 540,
         {{uic, 180}, {sw0, 180}, {sw2, 180}},
         {{track, 9}},
         [](const Bridge_Scheme_Inputs &in) { EXPECT_EQ(in.lanes, 9.0); }},
        // 1.5 lanes make two (counts round up after DIN 1072): 2 lane folders.
        {"road DIN 1072, 1.5 lanes",
         ROAD_DIN,
         [](Bridge_Scheme_Inputs &in) { in.lanes = 1.5; },
         5,
         14,
         59,
         {{tandem, 40}},
         {{lane, 2}},
         nullptr},
        // 0 lanes: "alternative Spuren" empty; 0 girders: G1 empty, no area
        // load cases, the area folder stays.
        {"road DIN 1072, no lanes, no girders",
         ROAD_DIN,
         [](Bridge_Scheme_Inputs &in) { in.lanes = 0, in.girders = 0; },
         5,
         8,
         11 - 1,
         {{101, 0}, {area, 0}},
         {{101, 1}, {area, 1}, {lane, 0}},
         nullptr},
        // 12 lanes: 9 lane folders of 2 overloads and 20 positions.
        {"road DIN 1072, 12 lanes",
         ROAD_DIN,
         [](Bridge_Scheme_Inputs &in) { in.lanes = 12; },
         5,
         8 + 27,
         15 + 9 * 22,
         {{tandem, 180}},
         {{lane, 9}},
         [](const Bridge_Scheme_Inputs &in) { EXPECT_EQ(in.lanes, 9.0); }},
        // Both prestress switches off: no "Vorspannung"; axes 1e6 are 99.
        {"road DIN 1072, no prestress, 1e6 axes",
         ROAD_DIN,
         [](Bridge_Scheme_Inputs &in) { in.post_tensioned = 0, in.axes = 1e6; },
         4,
         13,
         59 - 1 - 3 + 99,
         {{101 + 6, 99}},
         {{101 + 5, 0}},
         nullptr},
        // Three tracks, track 1 without UIC 71: its folder holds SW/0 and
        // SW/2 only; positions 20 each.
        {"rail DIN 1072, three tracks",
         RAIL_DIN,
         [](Bridge_Scheme_Inputs &in) { in.lanes = 3, in.positions_a[0] = 0; },
         5,
         7 + 3 + 8,
         15 + 8 * 20,
         {{uic, 40}, {sw0, 60}, {sw2, 60}},
         {{track, 3}, {uic, 2}},
         nullptr},
        // No tracks: no "Gleis" folders; a negative SW/0 count makes no
        // folder after DIN 1072 (only counts above 0 do).
        {"rail DIN 1072, no tracks",
         RAIL_DIN,
         [](Bridge_Scheme_Inputs &in) { in.lanes = 0; },
         5,
         7,
         15,
         {},
         {{track, 0}},
         nullptr},
        {"rail DIN 1072, SW/0 -1",
         RAIL_DIN,
         [](Bridge_Scheme_Inputs &in) { in.lanes = 1, in.positions_b[0] = -1; },
         5,
         7 + 3,
         15 + 40,
         {{sw0, 0}},
         {{sw0, 0}},
         nullptr},
        // Footway loads off: "Verkehrslasten" without folders.
        {"footbridge DIN 1072, no footway",
         FOOT_DIN,
         [](Bridge_Scheme_Inputs &in) { in.footway = 0; },
         5,
         6,
         11,
         {},
         {{101 + 13, 0}},
         nullptr},
        // Spans 0 with footway loads: the footway folder without load cases.
        {"footbridge DIN 1072, no spans",
         FOOT_DIN,
         [](Bridge_Scheme_Inputs &in) { in.spans = 0; },
         5,
         7,
         11,
         {{101 + 13, 0}},
         {{101 + 13, 1}},
         nullptr},
        // Earthquake 1, special 0: the accidental action holds only the
        // earthquake folder; 3 girders give 3 x 2 x 2 footway cases, G1 one.
        {"footbridge EC, one earthquake",
         FOOT_EC,
         [](Bridge_Scheme_Inputs &in) { in.earthquake_count = 1, in.girders = 3; },
         6,
         8,
         11 + 12 + 1,
         {{101 + 18, 1}, {101, 1}, {101 + 13, 12}},
         {{101 + 19, 0}},
         nullptr},
        // External prestress with the count of 2 and earth pressure.
        {"footbridge EC, external and earth",
         FOOT_EC,
         [](Bridge_Scheme_Inputs &in) { in.external = 1, in.earth = 1, in.prestress_count = 2; },
         5,
         9,
         15 + 1 + 1 + 2,
         {{101 + 26, 2}, {101 + 3, 1}, {101 + 5, 2}},
         {},
         nullptr},
    };
    struct Entry {
        Bridge_Scheme_Inputs *inputs;
        void (*build)();
    } const entries[] = {
        {&Road_Bridge_EC_Inputs, Build_Scheme_Road_Bridges_EC},
        {&Rail_Bridge_EC_Inputs, Build_Scheme_Rail_Bridges_EC},
        {&Road_Bridge_Din1072_Inputs, Build_Scheme_Road_Bridges_Din1072},
        {&Rail_Bridge_Din1072_Inputs, Build_Scheme_Rail_Bridges_Din1072},
        {&Footbridge_Din1072_Inputs, Build_Scheme_Footbridges_Din1072},
        {&Footbridge_EC_Inputs, Build_Scheme_Footbridges_EC},
    };
    for (const Case &c : cases) {
        Free_All_Action_Objects();
        Reset_Bridge_Schemes_EC();
        Reset_Bridge_Schemes_Din1072();
        Reset_Footbridge_Schemes();
        const Entry &e = entries[c.scheme];
        c.change(*e.inputs);
        e.build();
        EXPECT_EQ(Actions.count, c.actions) << c.what;
        EXPECT_EQ(Load_Case_Folders.count, c.folders) << c.what;
        EXPECT_EQ(Load_Cases.count, c.load_cases) << c.what;
        if (Load_Cases.last) {
            EXPECT_EQ(Load_Cases.last->number, c.load_cases) << c.what;
        }
        for (auto [category, n] : c.cases_of)
            EXPECT_EQ(Count_Load_Cases_Of_Category(category), n) << c.what << " " << category;
        for (auto [category, n] : c.folders_of)
            EXPECT_EQ(Count_Folders_Of_Category(category), n) << c.what << " " << category;
        if (c.after)
            c.after(*e.inputs);
        EXPECT_EQ(display_norm, 5) << c.what;
        Dump();  // keys equal numbers, every folder a bridge folder
    }
}

// A lane count typed as 12 (the table holds 9) and 1e6 tandem positions in
// lane 1 (at most 999) are refused where they are typed, with the note, and
// keep their values; 9 lanes and 999 positions typed are taken and built.
TEST_F(Bridge_Schemes_Test, ACountTypedAboveItsRangeIsRefusedWithTheNote)
{
    std::vector<int> flags(WIZARD_SCHEME_COUNT, 0);
    flags[1] = 1;
    Set_Wizard_Schemes(flags.data(), 1, WIZARD_SCHEME_COUNT);
    const double lanes = Road_Bridge_EC_Inputs.lanes, positions = Road_Bridge_EC_Inputs.positions_a[0];
    Queue_Push({EVENT_CODE, 0, 0, NEXT, ""});
    Type_Field(140, 100, "12");
    Png("wizard_road_ec_lanes_refused.png");
    Leave_Field();
    Queue_Push({EVENT_CODE, 0, 0, WIZARD_CANCEL, ""});
    Run_Load_Structure_Wizard();
    EXPECT_EQ(Road_Bridge_EC_Inputs.lanes, lanes);
    Queue_Push({EVENT_CODE, 0, 0, NEXT, ""});
    Type_Field(140, 100, "9");
    Leave_Field();
    Type_Field(235, 122, "1e6");
    Png("wizard_road_ec_positions_refused.png");
    Leave_Field();
    Queue_Push({EVENT_CODE, 0, 0, WIZARD_CANCEL, ""});
    Run_Load_Structure_Wizard();
    EXPECT_EQ(Road_Bridge_EC_Inputs.lanes, 9.0);
    EXPECT_EQ(Road_Bridge_EC_Inputs.positions_a[0], positions);
    Queue_Push({EVENT_CODE, 0, 0, NEXT, ""});
    Type_Field(235, 122, "999");
    Leave_Field();
    Queue_Push({EVENT_CODE, 0, 0, NEXT, ""});
    Run_Load_Structure_Wizard();
    EXPECT_EQ(Road_Bridge_EC_Inputs.lanes, 9.0);
    EXPECT_EQ(Road_Bridge_EC_Inputs.positions_a[0], 999.0);
    EXPECT_EQ(Count_Folders_Of_Category(101 + 15), 9);
    EXPECT_EQ(Count_Load_Cases_Of_Category(101 + 17), 999 + 8 * 20);
    EXPECT_EQ(Queue_Size(), 0);
    Keep_Pictures();
}

// The lower rows of two pages, scrolled into sight: the road scheme after
// DIN 1072 without prestress (no prestress count row, the special count
// right below the boxes) and the railway scheme after EC1/FB101 with the
// prestress count, the earthquake and the special count.
TEST_F(Bridge_Schemes_Test, TheLowerRowsOfThePages)
{
    Road_Bridge_Din1072_Inputs.post_tensioned = 0;
    for (int entry : {5, 4}) {
        std::vector<int> flags(WIZARD_SCHEME_COUNT, 0);
        flags[entry - 1] = 1;
        Set_Wizard_Schemes(flags.data(), entry - 1, WIZARD_SCHEME_COUNT);
        Queue_Push({EVENT_CODE, 0, 0, NEXT, ""});
        // Clicks on the slider's track below its thumb page down.
        for (int i = 0; i < 6; i++)
            test_support::Push_Click(x1 + 311, y1 + 352);
        Png(entry == 5 ? "wizard_road_din1072_lower_rows.png" : "wizard_rail_ec_lower_rows.png");
        Queue_Push({EVENT_CODE, 0, 0, WIZARD_CANCEL, ""});
        Run_Load_Structure_Wizard();
        EXPECT_EQ(Actions.count, 0);
    }
    EXPECT_EQ(Queue_Size(), 0);
    Keep_Pictures();
}

// The y of the page's texts as the page callback places them (first 1, into
// a view without a sheet): the load-kind heading and the special count's
// label by lane or track count n (12 typed is 9), and the number of
// position rows.  Worked from the layout rules:
//   EC road:   heading 114 + 36n + 28, special 114 + 36n + 311 + 18 + 18
//   EC rail:   heading 124 + 54n + 28, special 124 + 54n + 347
//   DIN road:  d = 333 + 18n, heading d - 201, special d + 18 (prestress row at d)
//   DIN rail:  e = 353 + 54n, heading e - 201, special e + 18
//   footbridges: heading 110; special 339 + 18 (DIN), 393 + 18 + 18 (EC)
// Without prestress the count row is left out and the special count moves
// up by 18.
TEST_F(Bridge_Schemes_Test, PageLayoutByLaneCount)
{
    struct Case {
        const char *what;
        void (*page)(int, int);
        Bridge_Scheme_Inputs *inputs;
        double lanes;
        int heading_y, special_y, position_rows;
        bool without_prestress = false;  // both bonded switches off: no prestress count row
    } const cases[] = {
        {"EC road, 0 lanes", Page_Scheme_Road_Bridges_EC, &Road_Bridge_EC_Inputs, 0, 142, 461, 0},
        {"EC road, 2 lanes", Page_Scheme_Road_Bridges_EC, &Road_Bridge_EC_Inputs, 2, 214, 533, 4},
        {"EC road, 12 lanes", Page_Scheme_Road_Bridges_EC, &Road_Bridge_EC_Inputs, 12, 466, 785, 18},
        {"EC rail, 0 tracks", Page_Scheme_Rail_Bridges_EC, &Rail_Bridge_EC_Inputs, 0, 152, 471, 0},
        {"EC rail, 2 tracks", Page_Scheme_Rail_Bridges_EC, &Rail_Bridge_EC_Inputs, 2, 260, 579, 6},
        {"EC rail, -1 tracks", Page_Scheme_Rail_Bridges_EC, &Rail_Bridge_EC_Inputs, -1, 152, 471, 0},
        {"DIN road, 0 lanes", Page_Scheme_Road_Bridges_Din1072, &Road_Bridge_Din1072_Inputs, 0, 132, 351, 0},
        {"DIN road, 1.5 lanes", Page_Scheme_Road_Bridges_Din1072, &Road_Bridge_Din1072_Inputs, 1.5, 168, 387, 2},
        {"DIN road, 12 lanes", Page_Scheme_Road_Bridges_Din1072, &Road_Bridge_Din1072_Inputs, 12, 294, 513, 9},
        {"DIN rail, 0 tracks", Page_Scheme_Rail_Bridges_Din1072, &Rail_Bridge_Din1072_Inputs, 0, 152, 371, 0},
        {"DIN rail, 2 tracks", Page_Scheme_Rail_Bridges_Din1072, &Rail_Bridge_Din1072_Inputs, 2, 260, 479, 6},
        {"DIN footbridge", Page_Scheme_Footbridges_Din1072, &Footbridge_Din1072_Inputs, 0, 110, 357, 0},
        {"EC footbridge", Page_Scheme_Footbridges_EC, &Footbridge_EC_Inputs, 0, 110, 429, 0},
        {"EC rail, no prestress", Page_Scheme_Rail_Bridges_EC, &Rail_Bridge_EC_Inputs, 2, 260, 561, 6, true},
        {"DIN road, no prestress", Page_Scheme_Road_Bridges_Din1072, &Road_Bridge_Din1072_Inputs, 2, 168, 369, 2, true},
        {"EC footbridge, no prestress", Page_Scheme_Footbridges_EC, &Footbridge_EC_Inputs, 0, 110, 411, 0, true},
    };
    for (const Case &c : cases) {
        Reset_Bridge_Schemes_EC();
        Reset_Bridge_Schemes_Din1072();
        Reset_Footbridge_Schemes();
        c.inputs->lanes = c.lanes;
        if (c.without_prestress)
            c.inputs->post_tensioned = 0;
        const int view = View_Reserve();
        ASSERT_GE(view, 0);
        c.page(view, 1);
        int heading_y = -1, special_y = -1, rows = 0;
        for (const View_Element *e = View_Record(view)->first; e; e = e->next) {
            if (e->kind != VIEW_TEXT)
                continue;
            const std::string text = View_Element_Text(e);
            if (text == "Folgende Lastarten werden berücksichtigt")
                heading_y = e->y1;
            if (text == "Anzahl Sonderlastfälle")
                special_y = e->y1;
            if (text.find("-Stellungen in Spur") != std::string::npos)
                rows++;
        }
        EXPECT_EQ(heading_y, c.heading_y) << c.what;
        EXPECT_EQ(special_y, c.special_y) << c.what;
        EXPECT_EQ(rows, c.position_rows) << c.what;
        View_Destroy(view);
    }
}

// The page callbacks with first 0: nothing changed, nothing is built again
// (the view keeps its very elements); a changed track count or bonded
// switch builds the page again; the EC footbridge page builds itself once
// at its first event step whatever changed.
TEST_F(Bridge_Schemes_Test, PagesBuildAgainOnlyWhenTheirShapeChanged)
{
    auto texts_with = [](int view, const std::string &part) {
        int n = 0;
        for (const View_Element *e = View_Record(view)->first; e; e = e->next)
            if (e->kind == VIEW_TEXT && std::string(View_Element_Text(e)).find(part) != std::string::npos)
                n++;
        return n;
    };
    // A probe text added behind the page survives only when the page is not
    // built again (a rebuild clears the view first).
    auto built_again = [&](int view, void (*page)(int, int)) {
        View_Add_Text(view, 0, 0, "probe", 0x1000, 0, 0);
        page(view, 0);
        return texts_with(view, "probe") == 0;
    };
    const int view = View_Reserve();
    ASSERT_GE(view, 0);
    Page_Scheme_Rail_Bridges_Din1072(view, 1);
    EXPECT_FALSE(built_again(view, Page_Scheme_Rail_Bridges_Din1072)) << "nothing changed";
    Rail_Bridge_Din1072_Inputs.spans = 5;  // no change of shape
    EXPECT_FALSE(built_again(view, Page_Scheme_Rail_Bridges_Din1072)) << "spans";
    Rail_Bridge_Din1072_Inputs.lanes = 3;
    EXPECT_TRUE(built_again(view, Page_Scheme_Rail_Bridges_Din1072)) << "three tracks";
    EXPECT_EQ(texts_with(view, "-Stellungen in Spur"), 9);
    EXPECT_EQ(texts_with(view, "Vorspannungslastf"), 1);
    Rail_Bridge_Din1072_Inputs.post_tensioned = 0;
    EXPECT_TRUE(built_again(view, Page_Scheme_Rail_Bridges_Din1072)) << "no bonded prestress";
    EXPECT_EQ(texts_with(view, "Vorspannungslastf"), 0);
    Rail_Bridge_Din1072_Inputs.positions_a[0] = 5e6;  // held at 999: shown again
    EXPECT_TRUE(built_again(view, Page_Scheme_Rail_Bridges_Din1072)) << "held count";
    EXPECT_EQ(Rail_Bridge_Din1072_Inputs.positions_a[0], 999.0);
    View_Destroy(view);

    const int foot = View_Reserve();
    ASSERT_GE(foot, 0);
    Page_Scheme_Footbridges_EC(foot, 1);
    EXPECT_TRUE(built_again(foot, Page_Scheme_Footbridges_EC)) << "first event step";
    EXPECT_FALSE(built_again(foot, Page_Scheme_Footbridges_EC)) << "second event step";
    Footbridge_EC_Inputs.bonded = 1;  // still shown: same shape
    EXPECT_FALSE(built_again(foot, Page_Scheme_Footbridges_EC)) << "bonded too";
    Footbridge_EC_Inputs.bonded = Footbridge_EC_Inputs.post_tensioned = 0;
    EXPECT_TRUE(built_again(foot, Page_Scheme_Footbridges_EC)) << "EC, no bonded prestress";
    EXPECT_EQ(texts_with(foot, "Vorspannungslastf"), 0);
    Footbridge_EC_Inputs.unbonded = 1;  // uses the count, does not show it
    EXPECT_FALSE(built_again(foot, Page_Scheme_Footbridges_EC)) << "EC, unbonded";
    View_Destroy(foot);

    // The DIN footbridge page has no event step of its own to rebuild at.
    const int din_foot = View_Reserve();
    ASSERT_GE(din_foot, 0);
    Page_Scheme_Footbridges_Din1072(din_foot, 1);
    EXPECT_FALSE(built_again(din_foot, Page_Scheme_Footbridges_Din1072)) << "DIN, nothing changed";
    Footbridge_Din1072_Inputs.axes = 7;
    EXPECT_FALSE(built_again(din_foot, Page_Scheme_Footbridges_Din1072)) << "DIN, axes";
    Footbridge_Din1072_Inputs.post_tensioned = 0;
    EXPECT_TRUE(built_again(din_foot, Page_Scheme_Footbridges_Din1072)) << "DIN, no bonded prestress";
    EXPECT_EQ(texts_with(din_foot, "Vorspannungslastf"), 0);
    Footbridge_Din1072_Inputs.special_count = 1e6;  // held at 99: shown again
    EXPECT_TRUE(built_again(din_foot, Page_Scheme_Footbridges_Din1072)) << "DIN, held count";
    EXPECT_EQ(Footbridge_Din1072_Inputs.special_count, 99.0);
    View_Destroy(din_foot);
}

// Memory running out part way: the record that could not be made is
// reported once (the action manager's own box), and the build stops there,
// so no load case is left without its folder or action and no folder
// without its action.
TEST_F(Bridge_Schemes_Test, ABuildStopsAtTheFirstRecordThatCouldNotBeMade)
{
    for (int allowed : {0, 1, 2, 5, 17, 60, 150}) {
        Free_All_Action_Objects();
        Message_Log_Clear();
        Fail_Allocations_After(allowed);
        Build_Scheme_Rail_Bridges_Din1072();
        Fail_Allocations_After(-1);
        const int made = Actions.count + Load_Case_Folders.count + Load_Cases.count;
        EXPECT_LE(made, allowed) << allowed;
        ASSERT_EQ(Message_Log().size(), 1u) << allowed;
        EXPECT_EQ(Message_Log()[0].title, "Speicherallokierungsfehler") << allowed;
        for (Load_Case_Record *c = Load_Cases.first; c; c = c->next) {
            EXPECT_NE(c->folder, nullptr) << allowed << " " << c->name;
            EXPECT_NE(c->action, nullptr) << allowed << " " << c->name;
        }
        for (Load_Case_Folder_Record *f = Load_Case_Folders.first; f; f = f->next)
            EXPECT_NE(f->action, nullptr) << allowed << " " << f->name;
    }
}

}  // namespace
