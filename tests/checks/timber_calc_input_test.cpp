// The calculation input of the timber check types: kmod cases of an
// ultimate rule, the accidental and earthquake parameters, deflection rules
// with and without creep, the collectives with their largest kmod, and the
// rows that fall into no kmod case.  Every number is worked out by hand in
// the comments.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "annex/active_annex.h"
#include "annex/ec5_group.h"
#include "checks/check_list.h"
#include "checks/check_settings.h"
#include "checks/standard_factors.h"
#include "checks/timber_rules.h"
#include "checks/work_lists.h"
#include "tests/test_support.h"

namespace {

// Actions (number, type, working psi category, duration class):
// 1 G permanent, class 0; 2 Q imposed (dwellings, category 0), class 2
// (medium); 3 W wind (category 7), class 3 (short); 4 special, class 4;
// 5 snow (category 6), class 3, set automatically; 6 an action of class 5
// (no kmod).  Load case n belongs to action n.
void Fill_Lists()
{
    Init_Work_Actions(6);
    Add_Work_Action(1, "G", WORK_PERMANENT, 0, 0, 0, 0);
    Add_Work_Action(2, "Q", WORK_VARIABLE, 0, 0, 2, 0);
    Add_Work_Action(3, "W", WORK_VARIABLE, 7, 0, 3, 0);
    Add_Work_Action(4, "A", WORK_SPECIAL, 0, 0, 4, 0);
    Add_Work_Action(5, "S", WORK_VARIABLE, 6, 0, 3, 1);
    Add_Work_Action(6, "X", WORK_VARIABLE, 0, 0, 5, 0);
    Init_Work_Groups(0);
    Init_Work_Load_Cases(6);
    for (int i = 1; i <= 6; i++)
        Add_Work_Load_Case(i, "LF", i - 1, 0);
    Init_Work_Imperfections(0);
    ASSERT_EQ(Finish_Work_Lists(), 1);
}

class Timber_Input_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset_Check_Settings();
        Reset_Standard_Factors();
        saved_ec5 = *Get_EC5_Params();
        Fill_Lists();
        check = New_Design_Check();
        check->number = 4;
    }
    void TearDown() override
    {
        *Get_EC5_Params() = saved_ec5;
        Free_All_Checks();
        Free_Work_Lists();
        Reset_Check_Settings();
        Reset_Standard_Factors();
    }
    EC5_Record saved_ec5{};
    Design_Check_Record *check = nullptr;
    Extremal_Rule_Record *Rule(const std::vector<Factor_Row> &rows, int by_load_case = 0)
    {
        Extremal_Rule_Record *r = Append_Extremal_Rule(check);
        r->number = 1;
        r->by_load_case = by_load_case;
        Set_Record_Name(r->name, RULE_NAME_WIDTH, "Holz 'A'");
        r->rows = static_cast<Factor_Row *>(std::malloc(rows.size() * sizeof(Factor_Row)));
        for (size_t i = 0; i < rows.size(); i++)
            r->rows[i] = rows[i];
        r->row_count = static_cast<int>(rows.size());
        return r;
    }
};

const std::string kName = "'Holz `A`" + std::string(22, ' ') + "'";  // padded to 30, the apostrophes as backquotes
const Factor_Row kG = {1, 1.0, 1.0, 1.35, 1.0};
const Factor_Row kQ = {2, 1.0, 0.7, 1.5, 0.0};
const Factor_Row kW = {3, 1.0, 0.6, 1.5, 0.0};

template <class Write>
std::string Output(Write write)
{
    return test_support::Written_Bytes([&](FILE *f) { write(f); });
}

// DIN 1052 (type 121), start values: kmod permanent 0.6, medium 0.8, short
// 0.9; gamma_M 1.3.  Groups by ascending kmod: {G} 0.6, {Q} 0.8, {W} 0.9;
// case k holds the rows of groups 1..k.
TEST_F(Timber_Input_Test, ThreeKmodValuesGiveThreeCases)
{
    const Extremal_Rule_Record *r = Rule({kG, kQ, kW});
    int outside = -1;
    const std::string text = Output([&](FILE *f) { outside = Write_Timber_Rule_Calc_Input(f, check, r, 1); });
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(text, "    1 1 3 " + kName +
                        " 2 /\n"
                        "    3 / \n"
                        "    1 1 1 'Fall 1 (kmod=0.60)' 1 /\n"
                        "    0 2 0 1.300000 0.600000 \n"
                        "   1    1.00  1.00   1.35  1.00\n"
                        "    2 1 2 'Fall 2 (kmod=0.80)' 1 /\n"
                        "    0 2 0 1.300000 0.800000 \n"
                        "   1    1.00  1.00   1.35  1.00\n"
                        "   2    1.00  0.70   1.50  0.00\n"
                        "    3 1 3 'Fall 3 (kmod=0.90)' 1 /\n"
                        "    0 2 0 1.300000 0.900000 \n"
                        "   1    1.00  1.00   1.35  1.00\n"
                        "   2    1.00  0.70   1.50  0.00\n"
                        "   3    1.00  0.60   1.50  0.00\n"
                        " / #EOF\n"
                        "        1 1.000000 1.000000 1.350000 1.000000 /\n"
                        "        2 1.000000 0.700000 1.500000 0.000000 /\n"
                        "        3 1.000000 0.600000 1.500000 0.000000 /\n");
}

// Under EC 5 with the German annex's values (service class 1: kmod 0.6,
// 0.8, 0.9 for permanent, medium, short; gamma_M 1.3 solid and glued
// laminated timber, 1.0 accidental) the same three cases; by load case the
// rows find their actions through the load cases.
TEST_F(Timber_Input_Test, EC5CasesUnderTheGermanAnnex)
{
    EC5_Record *ec5 = Get_EC5_Params();
    Preset_EC5_National_Params(ec5);
    ASSERT_DOUBLE_EQ(ec5->kmod[0][0], 0.6);
    ASSERT_DOUBLE_EQ(ec5->kmod[2][0], 0.8);
    ASSERT_DOUBLE_EQ(ec5->kmod[3][0], 0.9);
    ASSERT_DOUBLE_EQ(ec5->gamma_M_solid, 1.3);
    ASSERT_DOUBLE_EQ(ec5->gamma_M_glulam, 1.3);
    ASSERT_DOUBLE_EQ(ec5->gamma_M_accidental, 1.0);
    const Extremal_Rule_Record *r = Rule({kG, kQ, kW}, 1);
    const std::string text = Output([&](FILE *f) { EXPECT_EQ(Write_EC5_Rule_Calc_Input(f, check, r, 1), 0); });
    EXPECT_NE(text.find("    1 1 1 'Fall 1 (kmod=0.60)' 1 /\n    0 3 0 1.300000 0.600000 1.300000 \n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("    3 1 3 'Fall 3 (kmod=0.90)' 1 /\n    0 3 0 1.300000 0.900000 1.300000 \n"),
              std::string::npos);
    // An automatic rule for the North German plain: accidental factor 1.0
    // on both sides.
    Extremal_Rule_Record *plain = Rule({kG}, 1);
    plain->auto_kind = AUTO_NORTH_GERMAN_PLAIN;
    EXPECT_NE(Output([&](FILE *f) {
                  Write_EC5_Rule_Calc_Input(f, check, plain, 1);
              }).find("    0 3 0 1.000000 0.600000 1.000000 \n"),
              std::string::npos);
    // A rule with the special action 4 (class 4, very short: 1.1 in class
    // 1): accidental factor around that action's kmod, no blank at the end.
    const Extremal_Rule_Record *special = Rule({kG, {4, 1.0, 1.0, 1.0, 1.0}});
    EXPECT_EQ(Output([&](FILE *f) { Write_EC5_Rule_Calc_Input(f, check, special, 1); }),
              "    1 1 2 " + kName +
                  " 1 /\n    0 3 0 1.000000 1.100000 1.000000\n / #EOF\n"
                  "        1 1.000000 1.000000 1.350000 1.000000 /\n        4 1.000000 1.000000 1.000000 1.000000 /\n");
}

// Seven distinct values under EC 5 (class 1 kmod 0.6, 0.7, 0.8, 0.9, 1.1
// set here; the snow action set automatically takes the mean of short and
// very short (0.9 + 1.1) / 2 = 1.0 with the Table NA.1 (b) switch; a row
// without action 0.01): groups 0.01, 0.6, 0.7, 0.8, 0.9, 1.0 and the row of
// 1.1 in no case; a row of class 5 (kmod 0.0) in none either.
TEST_F(Timber_Input_Test, RowsBeyondTheSixthGroupAreReported)
{
    Init_Work_Actions(8);
    Add_Work_Action(1, "G", WORK_PERMANENT, 0, 0, 0, 0);
    Add_Work_Action(2, "L", WORK_VARIABLE, 0, 0, 1, 0);
    Add_Work_Action(3, "M", WORK_VARIABLE, 0, 0, 2, 0);
    Add_Work_Action(4, "K", WORK_VARIABLE, 0, 0, 3, 0);
    Add_Work_Action(5, "V", WORK_VARIABLE, 0, 0, 4, 0);
    Add_Work_Action(6, "S", WORK_VARIABLE, 6, 0, 3, 1);
    Add_Work_Action(7, "X", WORK_VARIABLE, 0, 0, 5, 0);
    Init_Work_Groups(0);
    Init_Work_Load_Cases(0);
    Init_Work_Imperfections(0);
    Finish_Work_Lists();
    EC5_Record *ec5 = Get_EC5_Params();
    const double kmod[5] = {0.6, 0.7, 0.8, 0.9, 1.1};
    for (int c = 0; c < 5; c++)
        ec5->kmod[c][0] = kmod[c];
    ec5->na1_index_b = 1;
    std::vector<Factor_Row> rows;
    for (int n : {5, 1, 2, 3, 4, 6, 99, 7})
        rows.push_back({n, 1.0, 1.0, 1.0, 1.0});
    const Extremal_Rule_Record *r = Rule(rows);
    int outside = -1;
    const std::string text = Output([&](FILE *f) { outside = Write_EC5_Rule_Calc_Input(f, check, r, 1); });
    EXPECT_EQ(outside, 2);  // action 5 (1.1) and action 7 (0.0)
    EXPECT_NE(text.find("    6 / \n    1 1 1 'Fall 1 (kmod=0.01)' 1 /\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    6 1 6 'Fall 6 (kmod=1.00)' 1 /\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("kmod=1.10"), std::string::npos);
    EXPECT_NE(text.find("        7 1.000000 1.000000 1.000000 1.000000 /\n"), std::string::npos);
}

// Rows whose kmod differ by less than 0.0001 share a group; 0.0002 apart
// they do not (DIN, kmod edited by the host).
TEST_F(Timber_Input_Test, NearlyEqualKmodValuesShareAGroup)
{
    Global_Check_Settings.kmod[2] = 0.60005;  // medium close to permanent 0.6
    const Extremal_Rule_Record *r = Rule({kG, kQ});
    EXPECT_NE(Output([&](FILE *f) { Write_Timber_Rule_Calc_Input(f, check, r, 1); }).find("    1 / \n"),
              std::string::npos);
    Global_Check_Settings.kmod[2] = 0.6002;
    EXPECT_NE(Output([&](FILE *f) { Write_Timber_Rule_Calc_Input(f, check, r, 1); }).find("    2 / \n"),
              std::string::npos);
}

// Type 121 with a special action (alone, or together with an earthquake
// one) writes the accidental parameters: gamma_M 1.0 and the special
// action's kmod (very short, 1.1).
TEST_F(Timber_Input_Test, AccidentalParametersOfType121)
{
    const Extremal_Rule_Record *r = Rule({kG, {4, 1.0, 1.0, 1.0, 1.0}});
    EXPECT_EQ(Output([&](FILE *f) { Write_Timber_Rule_Calc_Input(f, check, r, 3); }),
              "    1 3 2 " + kName +
                  " 1 /\n    0 2 0 1.000000 1.100000 \n / #EOF\n"
                  "        1 1.000000 1.000000 1.350000 1.000000 /\n        4 1.000000 1.000000 1.000000 1.000000 /\n");
}

// Type 122, k_def 0.6 (start value).  Part A: the permanent row's factors
// 0.00.  Part B: b = psi_2 k_def: permanent psi_2 1.0, b = 0.60 for both;
// imposed load of dwellings psi_2 0.3 (DIN 1055-100), b = 0.18: 1.00 +
// 0.18 = 1.18 and 0.70 + 0.18 = 0.88; an action not found b = k_def = 0.6:
// 1.60 and 1.60.
TEST_F(Timber_Input_Test, DeflectionRuleOfType122)
{
    const Extremal_Rule_Record *r = Rule({kG, kQ, {9, 1.0, 1.0, 1.0, 1.0}});
    EXPECT_EQ(Output([&](FILE *f) { Write_Deflection_Rule_Calc_Input(f, check, r, 1); }),
              "    1 1 3 " + kName +
                  " 2 /\n    2 / \n"
                  "    1 1 3 'Teil A: wQ,inst < wA,req' 1 /\n    1 0 0   1 \n"
                  "   1    0.00  0.00   0.00  0.00\n"
                  "   2    1.00  0.70   1.50  0.00\n"
                  "   9    1.00  1.00   1.00  1.00\n"
                  "    2 1 3 'Teil B: wfin - wG,inst < wB,req' 1 /\n    1 0 0   2 \n"
                  "   1    0.60  0.60   1.35  1.00\n"
                  "   2    1.18  0.88   1.50  0.00\n"
                  "   9    1.60  1.60   1.00  1.00\n"
                  " / #EOF\n"
                  "        1 1.000000 1.000000 1.350000 1.000000 /\n"
                  "        2 1.000000 0.700000 1.500000 0.000000 /\n"
                  "        9 1.000000 1.000000 1.000000 1.000000 /\n");
}

// Type 123: gamma times (1 + k_def) = 1.6: 1.35 -> 2.16, 1.0 -> 1.6.
TEST_F(Timber_Input_Test, CreepRuleOfType123)
{
    const Extremal_Rule_Record *r = Rule({kG});
    EXPECT_EQ(Output([&](FILE *f) { Write_Creep_Rule_Calc_Input(f, check, r, 1); }),
              "    1 1 1 " + kName + " /\n        1 1.000000 1.000000 2.160000 1.600000 /\n");
}

// Type 222 with only its fourth option set: one part (C), numbered 1.
// German annex: k_def of service class 1 0.6, w_net,fin quasi-permanent:
// each row psi_2 twice and gamma (1 + 0.6); imposed load of dwellings
// psi_2 0.3 (EN 1990 Table A.1.1): 0.30 0.30, 1.5 * 1.6 = 2.40.
TEST_F(Timber_Input_Test, EC5DeflectionRuleWithOnePart)
{
    Preset_EC5_National_Params(Get_EC5_Params());
    ASSERT_DOUBLE_EQ(Get_EC5_Params()->kdef[0], 0.6);
    check->option_value[3] = 1;
    const Extremal_Rule_Record *r = Rule({kQ});
    EXPECT_EQ(Output([&](FILE *f) { Write_EC5_Deflection_Rule_Calc_Input(f, check, r, 1); }),
              "    1 1 1 " + kName +
                  " 2 /\n    1 / \n"
                  "    1 1 1 'Teil C: wnet,fin' 1 /\n    1 0 0   3 \n"
                  "   2    0.30  0.30   2.40  0.00\n"
                  " / #EOF\n        2 1.000000 0.700000 1.500000 0.000000 /\n");
}

// Collectives: type 121 takes the largest DIN kmod of its load cases (G
// 0.6, Q 0.8 -> 0.8) and gamma_M 1.3; type 221 without members kmod 0;
// type 224 the annex's gamma_M of steel in connections twice (German
// value set here, 1.1; 1.00 for a group without national rows).
TEST_F(Timber_Input_Test, CollectivesOfTheTimberTypes)
{
    Load_Collective_Record *k = New_Load_Collective(check);
    k->owner = check;
    k->number = 3;
    Set_Record_Name(k->name, RULE_NAME_WIDTH, "LK 3");
    k->members = static_cast<Collective_Member *>(std::malloc(2 * sizeof(Collective_Member)));
    k->members[0] = {1, 1, 1.0, 1.35, 1.35};
    k->members[1] = {2, 1, 1.0, 1.5, 1.5};
    k->member_count = 2;
    EXPECT_EQ(Output([&](FILE *f) { Write_Timber_Collective_Calc_Input(f, check, k, 1); }),
              "    3 1 2 'LK 3                          ' 1 /\n    0 2 0 1.300000 0.800000 \n / #EOF\n"
              "        1 1.000000 1.350000 /\n        2 1.000000 1.500000 /\n");
    Load_Collective_Record empty{};
    empty.number = 5;
    Set_Record_Name(empty.name, RULE_NAME_WIDTH, "leer");
    Preset_EC5_National_Params(Get_EC5_Params());
    EXPECT_NE(Output([&](FILE *f) {
                  Write_EC5_Collective_Calc_Input(f, check, &empty, 1);
              }).find("    0 3 0 1.300000 0.000000 1.300000 \n"),
              std::string::npos);
    Get_EC5_Params()->gamma_M_steel = 1.1;
    EXPECT_NE(Output([&](FILE *f) {
                  Write_EC5_Fixed_Collective_Calc_Input(f, check, k, 1);
              }).find("    0 3 0 1.10 1.00 1.10 \n"),
              std::string::npos);
    Set_EC5_Header(Get_EC5_Params(), 0);  // no national rows: 1.00
    EXPECT_NE(Output([&](FILE *f) {
                  Write_EC5_Fixed_Collective_Calc_Input(f, check, k, 1);
              }).find("    0 3 0 1.00 1.00 1.00 \n"),
              std::string::npos);
}

// The kmod of a collective is that of the acting member of shortest
// duration (DIN 1052:2008 7.1.3, EN 1995-1-1 3.1.3(2)); a member with
// psi x gamma = 0 does not act.  Start values, service class 1, DIN 1052
// Table F.1 and EN 1995-1-1 Table 3.1 alike: permanent 0.6, medium 0.8,
// short 0.9.  Members: G 1 x 1.35, Q (medium) psi, gamma, W (short) psi,
// gamma:
//   quasi-permanent, wind psi2 0:         G, Q 0.3 x 1.0, W 0 x 1.0  -> 0.8
//   Q favourable (gamma 0), wind psi2 0:  G, Q 0.3 x 0,   W 0 x 1.0  -> 0.6
//   wind acting:                          G, Q 0.3 x 1.0, W 0.2 x 1.0 -> 0.9
TEST_F(Timber_Input_Test, MembersThatDoNotActLeaveTheKmodOfTheCollective)
{
    Preset_EC5_National_Params(Get_EC5_Params());
    struct Case {
        const char *what;
        double q_psi, q_gamma, w_psi, w_gamma, kmod;
    } cases[] = {
        {"wind psi 0", 0.3, 1.0, 0.0, 1.0, 0.8},
        {"Q gamma 0, wind psi 0", 0.3, 0.0, 0.0, 1.0, 0.6},
        {"wind acting", 0.3, 1.0, 0.2, 1.0, 0.9},
    };
    for (const Case &c : cases) {
        const Collective_Member members[] = {{1, 1, 1.0, 1.35, 1.35},
                                             {2, 1, c.q_psi, c.q_gamma, c.q_psi * c.q_gamma},
                                             {3, 1, c.w_psi, c.w_gamma, c.w_psi * c.w_gamma}};
        EXPECT_DOUBLE_EQ(Max_Kmod_Of_Collective(3, members), c.kmod) << c.what;
        EXPECT_DOUBLE_EQ(Max_EC5_Kmod_Of_Collective(3, members), c.kmod) << c.what;
    }
}

// The listing of the same rules: the kmod groups (as the cases above),
// the type 122 tables with psi_2 (dwellings 0.3; permanent "-"; not found
// 1.00) and a type 222 rule with parts B and C numbered first and second.
TEST_F(Timber_Input_Test, TimberRulesInTheListing)
{
    const Extremal_Rule_Record *r = Rule({kG, kQ, kW});
    int outside = -1;
    EXPECT_EQ(
        Output([&](FILE *f) { outside = List_Timber_Rule_Groups(f, r); }),
        " ╬{╬R0xf00} ╬bGruppe 1: kmod = 0.60╬r\n   1    1.00  1.00   1.35  1.00\n"
        " ╬{╬R0xf00} ╬bGruppe 2: kmod = 0.80╬r\n   1    1.00  1.00   1.35  1.00\n   2    1.00  0.70   1.50  0.00\n"
        " ╬{╬R0xf00} ╬bGruppe 3: kmod = 0.90╬r\n   1    1.00  1.00   1.35  1.00\n   2    1.00  0.70   1.50  0.00\n"
        "   3    1.00  0.60   1.50  0.00\n");
    EXPECT_EQ(outside, 0);

    const Extremal_Rule_Record *d = Rule({kG, kQ, {9, 1.0, 1.0, 1.0, 1.0}});
    const std::string name = "Holz `A`" + std::string(22, ' ');
    EXPECT_EQ(
        Output([&](FILE *f) { List_Deflection_Rule_DIN(f, d, 4); }),
        "#SHOWTABLE\n0 1 3\n ╬H1: " + name +
            "╬r\n \n"
            " ╬HA:╬r Extremalbildungsvorschrift zum Nachweis 4, ╬HTeilnachweis A:╬r  w╬TQ,inst╬r ≤ w╬TA,zul╬r\n"
            " mit w╬TQ,inst╬r = Durchbiegungen aus ╬_veränderlichen╬r Einwirkungen ╬_ohne╬r Kriecheinfluss\n"
            "1 0 -1 -1 2\n6.0 18.5\n Einw.  ╕╬Tdom╬r  ╕╬Tsub╬r   └╬Tsup╬r  └╬Tinf╬r\n"
            "   1    0.00  0.00   0.00  0.00\n   2    1.00  0.70   1.50  0.00\n   9    1.00  1.00   1.00  1.00\n"
            "#END_OF_TEXT\n\n"
            "#SHOWTABLE\n0 0 4\n"
            " ╬HB:╬r Extremalbildungsvorschrift zum Nachweis 4, ╬HTeilnachweis B:╬r  w╬Tfin╬r - w╬TG,inst╬r ≤ w╬TB,zul╬r\n"
            " Erläuterung: Die zeitabhängigen Verformungen (Kriecheinfluss) in w╬Tfin╬r werden mit dem Verformungsbeiwert k╬Tdef╬r = 0.60 berücksichtigt.\n"
            " Unter Anwendung der DIN 1052:2004-08 Abs. 8.3 Gleichungen (6), (7) und (8) ergeben sich hierdurch modifizierte Kombinationsbeiwerte:\n"
            " für ständige Einwirkungen: ╕╬Tdom╬r = ╕╬Tsub╬r = k╬Tdef╬r;   für veränderlich Einwirkungen: ╕╬Tdom╬r = 1 + ╕╬T2╬r k╬Tdef╬r  und  ╕╬Tsub╬r = ╕╬T0╬r + ╕╬T2╬r k╬Tdef╬r\n"
            "1 0 -1 -1 3\n6.0 18.5 31.5\n Einw.  ╕╬Tdom╬r  ╕╬Tsub╬r   └╬Tsup╬r  └╬Tinf╬r    ╕╬T2╬r\n"
            "   1    0.60  0.60   1.35  1.00    -\n   2    1.18  0.88   1.50  0.00   0.30\n"
            "   9    1.60  1.60   1.00  1.00   1.00\n#END_OF_TEXT\n\n");

    // Type 222, German annex (k_def 0.6, quasi-permanent net deflection),
    // options 3 and 4 set: part B first (1 + 0.3 * 0.6 = 1.18, 0.7 + 0.18
    // = 0.88), part C second (0.30 twice, 1.5 * 1.6 = 2.40).
    Preset_EC5_National_Params(Get_EC5_Params());
    const Extremal_Rule_Record *e = Rule({kQ}, 1);
    const int options[4] = {0, 0, 1, 1};
    const std::string t = Output([&](FILE *f) { List_EC5_Deflection_Rule(f, e, 4, options); });
    EXPECT_NE(
        t.find("╬r (erste Teilkombination)\n \n Extremalbildungsvorschrift zum Nachweis 4, ╬HTeilnachweis: w╬Tfin╬r"),
        std::string::npos)
        << t;
    EXPECT_NE(
        t.find("  LF    ╕╬Tdom╬r  ╕╬Tsub╬r   └╬Tsup╬r  └╬Tinf╬r   (╕╬T2╬r)\n   2    1.18  0.88   1.50  0.00   0.30\n"),
        std::string::npos);
    EXPECT_NE(
        t.find(
            "╬r (zweite Teilkombination)\n \n Extremalbildungsvorschrift zum Nachweis 4, ╬HTeilnachweis: w╬Tnet,fin╬r (quasiständige"),
        std::string::npos);
    EXPECT_NE(t.find("   2    0.30  0.30   2.40  0.00\n#END_OF_TEXT\n\n"), std::string::npos);
    EXPECT_EQ(t.find("dritte"), std::string::npos);
}

}  // namespace
