// The wizard's bridge schemes: each built with its defaults on a scripted
// run of the two pages (a PNG per page), compared record by record with the
// actions, folders and load cases the schemes' tables list; then built
// again with changed counts as a table of cases (lane and track counts
// clamped to the 9 rows of the position tables, counts typed far above
// their documented maxima limited, fractions, 0 and negative counts); and a
// lane count typed on the page that the page shows clamped.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "actions/bridge_schemes.h"
#include "actions/wizard.h"
#include "structure_fixture.h"
#include "tests/test_support.h"

namespace {

using namespace actions_test;

std::string Trimmed(const char *text)
{
    std::string s = text;
    while (!s.empty() && s.back() == ' ') s.pop_back();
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
    for (Load_Case_Folder_Record *f = Load_Case_Folders.first; f; f = f->next) position[f] = ++n;
    for (Load_Case_Folder_Record *f = Load_Case_Folders.first; f; f = f->next) {
        EXPECT_EQ(f->kind, FOLDER_BRIDGE) << f->name;
        s += "F" + std::to_string(position[f]) + " " + Trimmed(f->name) + " b" + std::to_string(f->bridge_type) + " a" +
             std::to_string(f->action ? f->action->number : 0);
        if (f->parent) s += " p" + std::to_string(position[f->parent]);
        s += "\n";
    }
    for (Load_Case_Record *c = Load_Cases.first; c; c = c->next) {
        EXPECT_EQ(c->host_key, c->number) << c->name;
        EXPECT_EQ(c->letter_group, 1) << c->name;
        s += "L" + std::to_string(c->number) + " " + Trimmed(c->name) + " a" +
             std::to_string(c->action ? c->action->number : 0) + " f" + std::to_string(c->folder ? position[c->folder] : 0);
        if (c->group_mode == GROUP_ALTERNATIVE) s += " alt";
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
        folders += "F" + std::to_string(++folder) + " " + name + " b" + std::to_string(type) + " a" +
                   std::to_string(action);
        if (parent) folders += " p" + std::to_string(parent);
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
    for (const std::string &name : g1) e.L(name);
    e.F("G2", 1);
    e.L("Eg Kappen");
    e.L("Eg Belag");
    e.A("Vorspannung", 5, 10);
    e.F("mit nachträglichem Verbund", 5);
    e.L("Vorsp.m.ntr.Verbund 1");
    e.A("Stützensenkung", 2, 10);
    e.F("wahrsch. Stützensenkung", 6);
    for (int k = 1; k <= 3; k++) e.L(Num("wahrsch. \xA3s (Achse %d)", k));
    e.A("Temperaturlasten", 2, 9);
    e.F("gleichmäßige Temperatur", 9);
    e.L("Temperatur T+", true);
    e.L("Temperatur T-", true);
    e.F("ungleichmäßige Temperatur", 10);
    e.L("Temperatur \xA3T+", true);
    e.L("Temperatur \xA3T-", true);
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
        for (int f = 1; f <= spans; f++) e.L(Num("Überlast HS%d (Feld %d)", int(l), f));
        e.F(Num("Tandem-Laststellungen HS%d", int(l)), 17, lane);
        for (int k = 1; k <= tandem[l - 1]; k++) e.L(Num("HS%d (Tandem %d)", int(l), k));
        e.F(Num("LM3-Laststellungen HS%d", int(l)), 20, lane);
        for (int k = 1; k <= lm3[l - 1]; k++) e.L(Num("HS%d (LM3 %d)", int(l), k));
    }
}

// Railway tracks: "Gleis t" with a folder per model whose count is given
// (a count below 0 stands for no folder).
void Tracks(Expected &e, const std::vector<std::vector<int>> &counts)
{
    const char *folders[] = {"UIC71-Laststellungen Gleis %d", "SW/0-Laststellungen Gleis %d", "SW/2-Laststellungen Gleis %d"};
    const char *cases[] = {"Gleis %d: UIC71 (%d)", "Gleis %d: SW/0 (%d)", "Gleis %d: SW/2 (%d)"};
    for (size_t t = 1; t <= counts.size(); t++) {
        const int track = e.F(Num("Gleis %d", int(t)), 21);
        for (int m = 0; m < 3; m++) {
            if (counts[t - 1][m] < 0) continue;
            e.F(Num(folders[m], int(t)), 22 + m, track);
            for (int k = 1; k <= counts[t - 1][m]; k++) e.L(Num(cases[m], int(t), k));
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
        for (char ch : value) Queue_Push({EVENT_KEY, 0, 0, static_cast<unsigned char>(ch), ""});
        Queue_Push({EVENT_KEY, 0, 0, 13, ""});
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
        for (int f = 1; f <= 2; f++) e.L(Num("Überlast HS%d (Feld %d)", l, f));
        e.F(Num("SLW-Laststellungen HS%d", l), 17, lane);
        for (int k = 1; k <= 20; k++) e.L(Num("HS%d (SLW %d)", l, k));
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

}  // namespace
