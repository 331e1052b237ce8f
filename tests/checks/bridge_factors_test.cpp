// The bridge load-category factors: every row of the rule-set tables read
// against the tables it reproduces, the built-in record's rule sets worked
// by hand, the track reduction of railway bridges, and one rule set per
// bridge kind on the German annex.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "actions/action_records.h"
#include "actions/folder_ops.h"
#include "annex/active_annex.h"
#include "checks/bridge_annex_factors.h"
#include "checks/bridge_factors.h"
#include "checks/bridge_rule_sets.h"
#include "platform/gui_library.h"
#include "tests/test_support.h"

namespace {

// The file's UTF-8 psi and middle dot as the program's code page 437 bytes.
std::string As_CP437(std::string text)
{
    for (auto [from, to] : {std::pair<std::string, std::string>{"\xCF\x88", "╕"}, {"\xC2\xB7", "·"}}) {
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }
    return text;
}

TEST(Bridge_Rule_Sets, EveryRowReadsAsItsTable)
{
    std::ifstream file(test_support::Data_Dir() + "/checks/bridge_rule_sets.txt", std::ios::binary);
    ASSERT_TRUE(file);
    std::vector<std::pair<std::string, std::vector<std::string>>> tables;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty())
            continue;
        if (line[0] != '|')
            tables.push_back({line, {}});
        else
            tables.back().second.push_back(As_CP437(line));
    }
    ASSERT_EQ(static_cast<int>(tables.size()), Bridge_Rule_Set_Count());
    for (int i = 0; i < Bridge_Rule_Set_Count(); i++) {
        const Bridge_Rule_Set &set = Bridge_Rule_Set_At(i);
        ASSERT_EQ(set.name, tables[i].first);
        ASSERT_EQ(set.row_count, static_cast<int>(tables[i].second.size())) << set.name;
        for (int r = 0; r < set.row_count; r++)
            EXPECT_EQ(Render_Bridge_Rule_Row(set.rows[r]), tables[i].second[r])
                << "rule set " << set.name << " row " << r;
        EXPECT_EQ(Find_Bridge_Rule_Set(set.name), &set);
    }
}

class Bridge_Factors_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset_Bridge_Factors();
        Free_All_Action_Objects();
    }
    void TearDown() override
    {
        Reset_Bridge_Factors();
        Free_All_Action_Objects();
        Set_CurOb_Application_Number(0);
    }
    static void Kind(int kind)
    {
        Bridge_Factor_Parameters_Record r = Default_Bridge_Factor_Parameters();
        r.bridge_kind = kind;
        Set_Bridge_Factor_Parameters(r);
    }
    // A bridge folder of the type (category type + 101), inside parent.
    static Load_Case_Folder_Record *Folder(int bridge_type, Load_Case_Folder_Record *parent = nullptr)
    {
        Load_Case_Folder_Record *f = New_Load_Case_Folder();
        f->kind = FOLDER_BRIDGE;
        f->bridge_type = bridge_type;
        f->parent = parent;
        return f;
    }
    static void Load_Case_In(Load_Case_Folder_Record *folder) { New_Load_Case()->folder = folder; }

    struct Factors {
        double dom, sub, sup, inf;
    };
    static Factors Query(int type, int category, std::vector<int> options = {})
    {
        int values[20] = {};
        for (size_t i = 0; i < options.size(); i++)
            values[i] = options[i];
        Factors f{-9, -9, -9, -9};
        Get_Bridge_Category_Factors(type, category, values, &f.dom, &f.sub, &f.sup, &f.inf);
        return f;
    }
    static void Expect(const Factors &f, Factors want, const std::string &what)
    {
        EXPECT_DOUBLE_EQ(f.dom, want.dom) << what;
        EXPECT_DOUBLE_EQ(f.sub, want.sub) << what;
        EXPECT_DOUBLE_EQ(f.sup, want.sup) << what;
        EXPECT_DOUBLE_EQ(f.inf, want.inf) << what;
    }
};

TEST_F(Bridge_Factors_Test, CategoriesAndSituations)
{
    for (int c = 100; c <= 128; c++) {
        const bool alternative = c == 110 || c == 111 || c == 115 || c == 118 || c == 119 || c == 120 || c == 121;
        EXPECT_EQ(Is_Alternative_Bridge_Category(c), alternative ? 1 : 0) << c;
        EXPECT_EQ(Bridge_Category_Situation(c), c == 'w' ? 2 : c == 'x' ? 1 : 0) << c;
    }
}

TEST_F(Bridge_Factors_Test, BuiltInRuleSetsWorkedByHand)
{
    // Rule set 331, 'k' ("wahrscheinliche Stützensenkung"): GP[5] * fS, road
    // 1.0 * 0.4 = 0.4, railway 1.5 * 0.4 = 0.6.
    Expect(Query(331, 'k'), {1, 1, 0.4, 0}, "331 k road");
    Kind(BRIDGE_RAIL);
    Expect(Query(331, 'k'), {1, 1, 0.6, 0}, "331 k rail");
    // With one load case of category 'l' the probable settlement falls away.
    Load_Case_In(Folder('l' - 101));
    Expect(Query(331, 'k'), {0, 0, 0, 0}, "331 k beside l");
    Expect(Query(1, 'k'), {1, 1, 1, 1}, "rule set 1 keeps k");
    Free_All_Action_Objects();

    // 'r' on a road bridge: psi0[1] = 0.4, half the traffic factors 0.5 *
    // 1.5 = 0.75 and 0.5 * 0 = 0; on a footbridge psi0[0] = 0.4 with GP[6]
    // = 1.5.
    Kind(BRIDGE_ROAD);
    Expect(Query(331, 'r'), {1, 0.4, 0.75, 0}, "331 r road");
    Kind(BRIDGE_FOOT);
    Expect(Query(331, 'r'), {1, 0.4, 1.5, 0}, "331 r foot");
    // Temperature 'n' in 331: psi_sub = psi_T 0.8, fT * GP[8] = 0.6 * 1.35.
    Expect(Query(331, 'n'), {1, 0.8, 0.6 * 1.35, 0}, "331 n foot");
    // Rule set 1 on a footbridge: road traffic gives nothing, 'r' (1, 1, 1, 0).
    for (int c : {'q', 's', 't', 'u', 'v'})
        Expect(Query(1, c), {0, 0, 0, 0}, std::string("rule set 1 foot ") + char(c));
    Expect(Query(1, 'r'), {1, 1, 1, 0}, "rule set 1 foot r");
    // A category the set does not list, and a type without a rule set.
    Expect(Query(312, 'w'), {0, 0, 0, 0}, "312 w");
    Expect(Query(4711, 'e'), {1, 1, 1, 0}, "no rule set");
    // Type 372 takes 372b with a first option value of 2, 62 otherwise.
    EXPECT_EQ(Find_Bridge_Rule_Set("372b") != nullptr, true);
    // Rule set 63 for types 343 and 543: 'y' gamma_sup 1.4 / 1.75 / 1 by the
    // fourth option value; type 63 keeps its table's 1.
    Kind(BRIDGE_ROAD);
    Expect(Query(343, 'y', {0, 0, 0, 1}), {1, 1, 1.4, 0}, "343 y 1");
    Expect(Query(543, 'y', {0, 0, 0, 2}), {1, 1, 1.75, 0}, "543 y 2");
    Expect(Query(343, 'y', {0, 0, 0, 3}), {1, 1, 1, 0}, "343 y 3");
    Expect(Query(63, 'y', {0, 0, 0, 2}), {1, 1, 1, 0}, "63 y");
}

TEST_F(Bridge_Factors_Test, TypeSixtyOneFollowsTheTableVariantOfItsHosts)
{
    // 331 'q' road: psi0[1] 0.4, GP[6] 1.5; 332: psi1[1] 0.4, psi2[1] 0.2,
    // GA[6] 1.0.
    Expect(Query(61, 'q'), {1, 0.4, 1.5, 0}, "variant -1");
    Set_CurOb_Application_Number(113);
    Set_Bridge_Table_Variant(1);
    EXPECT_EQ(Bridge_Table_Variant, -1);
    Expect(Query(61, 'q'), {1, 0.4, 1.5, 0}, "another host");
    Set_CurOb_Application_Number(114);
    Set_Bridge_Table_Variant(1);
    EXPECT_EQ(Bridge_Table_Variant, 1);
    Expect(Query(61, 'q'), {0.4, 0.2, 1.0, 0}, "variant 1");
    Set_CurOb_Application_Number(115);
    Set_Bridge_Table_Variant(2);
    EXPECT_EQ(Bridge_Table_Variant, 2);
}

TEST_F(Bridge_Factors_Test, StandardFactorsCopyAtMostThirty)
{
    double psi[40], gamma[40];
    for (int i = 0; i < 40; i++)
        psi[i] = i, gamma[i] = 100 + i;
    EXPECT_EQ(Set_Standard_Bridge_Factors(0, psi, gamma), 0);
    EXPECT_EQ(Standard_Bridge_Factors_Present, 1);
    EXPECT_EQ(Standard_Bridge_Psi[0], 0.0);
    EXPECT_EQ(Set_Standard_Bridge_Factors(40, psi, gamma), 60);
    EXPECT_EQ(Standard_Bridge_Psi[29], 29.0);
    EXPECT_EQ(Standard_Bridge_Gamma[29], 129.0);
    EXPECT_EQ(Set_Standard_Bridge_Factors(-3, psi, gamma), -3);
    EXPECT_EQ(Set_Standard_Bridge_Factors(2, psi + 5, gamma + 5), 4);
    EXPECT_EQ(Standard_Bridge_Psi[0], 5.0);
    EXPECT_EQ(Standard_Bridge_Psi[2], 2.0);  // beyond the count: kept
}

// Railway bridges: psi 1 of load model 71 ('{', column 0) and SW/0 ('|',
// column 1) is the track factor of the loaded tracks, 0.8, 0.7, 0.6 for 1, 2,
// 3 and more; rule set 332 leads with psi1 and accompanies with psi2 (0).
TEST_F(Bridge_Factors_Test, LoadedTracksReducePsiOneOfTheQueryOnly)
{
    Kind(BRIDGE_RAIL);
    const int z = 'z' - 101;
    struct Case {
        int tracks;
        double psi1;
    } cases[] = {{0, 0.8}, {1, 0.8}, {2, 0.7}, {3, 0.6}, {4, 0.6}};
    for (const Case &c : cases) {
        Free_All_Action_Objects();
        // The framework's own schemes put the load cases into sub-folders of
        // each track's folder.
        for (int t = 0; t < c.tracks; t++) {
            Load_Case_Folder_Record *track = Folder(z);
            Load_Case_In(Folder('{' - 101, track));
            Load_Case_In(Folder('|' - 101, track));
        }
        EXPECT_EQ(Bridge_Track_Count(), c.tracks);
        // GA[6] = 1.0, GA[7] = 0 of the railway kind.
        Expect(Query(332, '{'), {c.psi1, 0, 1.0, 0}, "LM 71, tracks " + std::to_string(c.tracks));
        Expect(Query(332, '|'), {c.psi1, 0, 1.0, 0}, "SW/0, tracks " + std::to_string(c.tracks));
        // The record keeps its own values.
        EXPECT_EQ(Bridge_Factor_Parameters.psi[BRIDGE_RAIL].psi1[0], 0.8);
        EXPECT_EQ(Bridge_Factor_Parameters.psi[BRIDGE_RAIL].psi1[1], 0.8);
    }
    // After three tracks a bridge without tracks gets the record's 0.8 again.
    Free_All_Action_Objects();
    Expect(Query(332, '{'), {0.8, 0, 1.0, 0}, "no tracks after three");
    // Two load cases directly in one 'z' folder are one loaded track: 0.8.
    Load_Case_Folder_Record *track = Folder(z);
    Load_Case_In(track);
    Load_Case_In(track);
    EXPECT_EQ(Bridge_Track_Count(), 1);
    Expect(Query(332, '{'), {0.8, 0, 1.0, 0}, "two load cases in one track folder");
    // A 'z' folder without load cases is no loaded track.
    Folder(z);
    EXPECT_EQ(Bridge_Track_Count(), 1);
    // A road bridge keeps its record's values whatever the tracks.
    Kind(BRIDGE_ROAD);
    Load_Case_In(Folder(z));
    Load_Case_In(Folder(z));
    Expect(Query(332, 'v'), {0.75, 0.2, 1.0, 0}, "road, tandem");
}

class Bridge_Annex_Test : public Bridge_Factors_Test {
protected:
    void SetUp() override
    {
        Bridge_Factors_Test::SetUp();
        setenv("DATA", test_support::Install_Dir().c_str(), 1);
        setenv("EXEC", test_support::Scratch_Dir("bridge_exec").c_str(), 1);
        setenv("DRAM", test_support::Scratch_Dir("bridge_dram").c_str(), 1);
        Reset_Annex_State_For_Tests();
    }
    void TearDown() override
    {
        Reset_Annex_State_For_Tests();
        unsetenv("DATA");
        unsetenv("EXEC");
        unsetenv("DRAM");
        Bridge_Factors_Test::TearDown();
    }
};

// The German annex (DIN EN 1990/NA/A1, Tables NA.A2.1 to NA.A2.4): bridge
// partial factors, persistent: G 1.35 / 1.00, road traffic 1.35 / 0,
// pedestrian 1.35 / 0, rail load groups 11 to 31 1.45 / 0, variable 1.50 / 0;
// serviceability: all 1.00 / 0 for actions, 1.00 / 1.00 for G; road psi0 of
// the tandem 0.75, of the distributed load and the footway 0.40; footbridge
// gr1 psi0 0.40; railway LM 71 psi0 0.80, psi2 0, walkways psi0 0.80;
// railway factor a 0.80, 0.70, 0.60 for 1, 2, 3 and more tracks.
TEST_F(Bridge_Annex_Test, OneRuleSetPerBridgeKindOnTheGermanAnnex)
{
    // Road bridge, rule set 531 (persistent and transient).
    Expect(Query(531, 'q'), {1, 0.40, 1.35, 0}, "531 road q");
    Expect(Query(531, 'v'), {1, 0.75, 1.35, 0}, "531 road v");
    Expect(Query(531, 'e'), {1, 1, 1.35, 1.00}, "531 road e");
    Expect(Query(536, 'r'), {1, 0.40, 1.35, 0}, "536 road r: footway");
    // 'w' and 'x' do not combine: psi 0 with the earthquake and the
    // accidental pair of the persistent table (both 0 / 0 in this annex).
    Expect(Query(531, 'w'), {0, 0, 0, 0}, "531 w");
    Expect(Query(531, 'x'), {0, 0, 0, 0}, "531 x");
    // Footbridge: 'r' is the pedestrian load gr1, psi0 0.40, NP.Foot 1.35.
    Kind(BRIDGE_FOOT);
    Expect(Query(531, 'r'), {1, 0.40, 1.35, 0}, "531 foot r");
    // Railway bridge: 531 '{' LM 71 psi0 0.80 with NP.Rail11-31 1.45 / 0.
    Kind(BRIDGE_RAIL);
    Expect(Query(531, '{'), {1, 0.80, 1.45, 0}, "531 rail LM 71");
    Expect(Query(531, 'r'), {1, 0.80, 1.50, 0}, "531 rail walkways: NP.Var");
    // Type 572, first option 1 (table 572/1): '{' leads with the railway
    // factor a of the loaded tracks, accompanies with LM 71 psi2 0, and
    // NS.Rail11-31 1.00 / 0: a3 0.60 without tracks, a1 0.80 with one, a2
    // 0.70 with two.
    Expect(Query(572, '{', {1}), {0.60, 0, 1.0, 0}, "572/1 no track");
    Load_Case_In(Folder('z' - 101));
    Expect(Query(572, '{', {1}), {0.80, 0, 1.0, 0}, "572/1 one track");
    Load_Case_In(Folder('z' - 101));
    Expect(Query(572, '{', {1}), {0.70, 0, 1.0, 0}, "572/1 two tracks");
    // 532 (accidental): LM 71's psi1 is the annex's "a" as well: 0.70 for
    // two tracks; its accidental pair NA.Rail11-31 1.00 / 0.
    Expect(Query(532, '{'), {0.70, 0, 1.0, 0}, "532 LM 71, two tracks");
    // 572 with an unhandled first option writes nothing.
    Expect(Query(572, '{', {9}), {-9, -9, -9, -9}, "572/9");
    Expect(Query(571, '{', {0}), {-9, -9, -9, -9}, "571/0");
}

}  // namespace
