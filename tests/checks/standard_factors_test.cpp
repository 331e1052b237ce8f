// The factor rows of the working lists: Build_Factor_Rows and the check's own
// rows on the built tables, the psi look-ups and the annex's psi choice, and
// the standard factor table with its design situations, worked by hand for
// a building with every kind of action, under each superposition rule.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "annex/active_annex.h"
#include "annex/ec1_tables.h"
#include "checks/annex_factors.h"
#include "checks/bridge_factors.h"
#include "checks/check_list.h"
#include "checks/check_settings.h"
#include "checks/factor_tables.h"
#include "checks/standard_factors.h"
#include "checks/work_lists.h"
#include "platform/gui_library.h"
#include "platform/module_reset.h"
#include "tests/test_support.h"

namespace {

// The building's actions (number: working type, psi category).
enum { G = 1, QA = 2, QE = 3, SNOW = 4, WIND = 5, CONSTRAINT = 6, SPECIAL = 7, QUAKE = 8, ROOF = 9 };

struct Row {
    int number;
    double dom, sub, sup, inf;
};

class Factor_Rows_Test : public ::testing::Test {
protected:
    Check_Type_Record type{};
    Design_Check_Record check{};

    void SetUp() override
    {
        for (const char *library : {"checks", "platform"})
            Reset_Library(library);
        type.type_id = 500;
        type.rule_modes = 1;
        type.std_kind = LIMIT_ULTIMATE;
        type.std_rule = RULE_EUROCODE;
        check.type = &type;
        Init_Work_Actions(9);
        Add_Work_Action(G, "Eigengewicht", WORK_PERMANENT, 10, 0, 0, 1);
        Add_Work_Action(QA, "Nutzlast A", WORK_VARIABLE, 0, 0, 2, 1);
        Add_Work_Action(QE, "Nutzlast E", WORK_VARIABLE, 2, 0, 1, 1);
        Add_Work_Action(SNOW, "Schnee", WORK_VARIABLE, 6, 0, 3, 1);
        Add_Work_Action(WIND, "Wind", WORK_VARIABLE, 7, 0, 3, 1);
        Add_Work_Action(CONSTRAINT, "Temperatur", WORK_CONSTRAINT, 8, 0, 3, 1);
        Add_Work_Action(SPECIAL, "Anprall", WORK_SPECIAL, 10, 0, 4, 1);
        Add_Work_Action(QUAKE, "Erdbeben", WORK_EARTHQUAKE, 10, 0, 4, 1);
        Add_Work_Action(ROOF, "Dach", WORK_VARIABLE, 5, 0, 3, 1);
        Init_Work_Groups(0);
        Init_Work_Load_Cases(0);
        Init_Work_Imperfections(0);
        Finish_Work_Lists();
    }
    void TearDown() override
    {
        Free_Work_Lists();
        for (const char *library : {"checks"})
            Reset_Library(library);
    }
    static void Select(std::vector<int> numbers)
    {
        for (int i = 0; i < Work_Actions.count; i++) {
            Work_Actions.rows[i].selected = 0;
            for (int n : numbers)
                Work_Actions.rows[i].selected |= Work_Actions.rows[i].number == n;
        }
    }
    static void Expect_Rows(Factor_Row *rows, int count, const std::vector<Row> &want, const std::string &what)
    {
        ASSERT_EQ(count, static_cast<int>(want.size())) << what;
        for (int i = 0; i < count; i++) {
            EXPECT_EQ(rows[i].number, want[i].number) << what << " row " << i;
            EXPECT_DOUBLE_EQ(rows[i].psi_dom, want[i].dom) << what << " action " << want[i].number;
            EXPECT_DOUBLE_EQ(rows[i].psi_sub, want[i].sub) << what << " action " << want[i].number;
            EXPECT_DOUBLE_EQ(rows[i].gamma_sup, want[i].sup) << what << " action " << want[i].number;
            EXPECT_DOUBLE_EQ(rows[i].gamma_inf, want[i].inf) << what << " action " << want[i].number;
        }
        std::free(rows);
    }
    std::vector<std::string> Message_Lines(size_t box) const
    {
        return box < Message_Log().size() ? Message_Log()[box].lines : std::vector<std::string>{};
    }
};

TEST_F(Factor_Rows_Test, BuildFactorRowsOnTheBuiltTables)
{
    const Factor_Tables_Record &t = Load_Factor_Tables;
    int count = -1;
    Select({});
    EXPECT_EQ(Build_Factor_Rows(BASIS_ACTIONS, &t.gamma[EUROCODE_GAMMA_INF1_NORM], &t.gamma[EUROCODE_GAMMA_SUP1_NORM],
                                &t.psi[EUROCODE_PSI_X], &t.psi[EUROCODE_PSI_0], &count, 1),
              nullptr);
    EXPECT_EQ(count, 0);
    // The default Eurocode rows (EN 1990 A1.1, A1.2(B)): the permanent action
    // 1.35 / 1.00 with psi 1; the roof psi 0 of 0 keeps its row only with
    // keep_all; the special action takes column 5 (0) and psi 1.
    Select({G, ROOF, SPECIAL});
    Factor_Row *rows =
        Build_Factor_Rows(BASIS_ACTIONS, &t.gamma[EUROCODE_GAMMA_INF1_NORM], &t.gamma[EUROCODE_GAMMA_SUP1_NORM],
                          &t.psi[EUROCODE_PSI_X], &t.psi[EUROCODE_PSI_0], &count, 1);
    Expect_Rows(rows, count, {{G, 1, 1, 1.35, 1.0}, {SPECIAL, 1, 1, 0, 0}, {ROOF, 1, 0, 1.5, 0}}, "keep all");
    rows = Build_Factor_Rows(BASIS_ACTIONS, &t.gamma[EUROCODE_GAMMA_INF1_NORM], &t.gamma[EUROCODE_GAMMA_SUP1_NORM],
                             &t.psi[EUROCODE_PSI_X], &t.psi[EUROCODE_PSI_0], &count, 0);
    Expect_Rows(rows, count, {{G, 1, 1, 1.35, 1.0}, {ROOF, 1, 0, 1.5, 0}}, "without keep_all");
    // Working type 0 or 7..98 and a category outside 0..10: no row.
    Work_Actions.rows[1].type = 0;
    Work_Actions.rows[2].type = 50;
    Work_Actions.rows[3].psi_category = 11;
    Select({QA, QE, SNOW});
    rows = Build_Factor_Rows(BASIS_ACTIONS, &t.gamma[EUROCODE_GAMMA_INF1_NORM], &t.gamma[EUROCODE_GAMMA_SUP1_NORM],
                             &t.psi[EUROCODE_PSI_X], &t.psi[EUROCODE_PSI_0], &count, 1);
    Expect_Rows(rows, count, {}, "bad types");
}

TEST_F(Factor_Rows_Test, TheChecksOwnRows)
{
    int count, rule = -1, per = -1, kind = -1, combination = -1;
    // DIN 1055-100 frequent serviceability: snow psi1 / psi2 0.2 / 0 below
    // NN + 1000 m, 0.5 / 0.2 above (DIN 1055-100 Table A.2).
    type.std_rule = RULE_DIN1055;
    type.std_kind = LIMIT_SERVICEABILITY;
    type.std_combination = COMBINATION_FREQUENT;
    Factor_Row *rows = Get_Check_Factor_Rows(&check, &count, &rule, &per, &kind, &combination);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rule, RULE_DIN1055);
    EXPECT_EQ(per, 0);
    EXPECT_EQ(kind, LIMIT_SERVICEABILITY);
    EXPECT_EQ(combination, COMBINATION_FREQUENT);
    // Rows without psi fall away: wind (0.5 / 0) stays, the roof (0 / 0) not.
    Expect_Rows(rows, count,
                {{G, 1, 1, 1, 1},
                 {QA, 0.5, 0.3, 1, 0},
                 {QE, 0.9, 0.8, 1, 0},
                 {SNOW, 0.2, 0, 1, 0},
                 {WIND, 0.5, 0, 1, 0},
                 {CONSTRAINT, 0.5, 0, 1, 0}},
                "DIN frequent");
    Global_Check_Settings.snow_altitude = 1;
    rows = Get_Check_Factor_Rows(&check, &count, &rule, &per, &kind, &combination);
    ASSERT_NE(rows, nullptr);
    EXPECT_DOUBLE_EQ(rows[3].psi_dom, 0.5);
    EXPECT_DOUBLE_EQ(rows[3].psi_sub, 0.2);
    std::free(rows);
    // The selection was set: special and earthquake actions are not selected.
    EXPECT_EQ(Work_Actions.rows[SPECIAL - 1].selected, 0);
    EXPECT_EQ(Work_Actions.rows[G - 1].selected, 1);

    // DIN ultimate with gamma_G choice 2: 1.10 / 0.90.
    type.std_kind = LIMIT_ULTIMATE;
    Global_Check_Settings.gamma_g_choice = 2;
    rows = Get_Check_Factor_Rows(&check, &count, &rule, &per, &kind, &combination);
    ASSERT_GT(count, 0);
    EXPECT_EQ(rows[0].number, G);
    EXPECT_DOUBLE_EQ(rows[0].gamma_sup, 1.1);
    EXPECT_DOUBLE_EQ(rows[0].gamma_inf, 0.9);
    std::free(rows);

    // Rule 8: the special and the earthquake action take column 5 (1) and psi 1.
    type.std_rule = RULE_CHARACTERISTIC;
    type.type_id = 3;
    rows = Get_Check_Factor_Rows(&check, &count, &rule, &per, &kind, &combination);
    int specials = 0;
    for (int i = 0; i < count; i++)
        if (rows[i].number == SPECIAL || rows[i].number == QUAKE) {
            specials++;
            EXPECT_DOUBLE_EQ(rows[i].gamma_sup, 1.0);
            EXPECT_DOUBLE_EQ(rows[i].psi_dom, 1.0);
        }
    EXPECT_EQ(specials, 2);
    std::free(rows);

    // Eurocode frequent: the roof (psi 0) gives no row; under the fatigue
    // type 43 (keep_all) it keeps its row with psi 0 / 0, a fatigue-relevant
    // action leads and accompanies with 1, the permanent action 1 / 1.
    type.std_rule = RULE_EUROCODE;
    type.std_kind = LIMIT_SERVICEABILITY;
    type.type_id = 500;
    rows = Get_Check_Factor_Rows(&check, &count, &rule, &per, &kind, &combination);
    for (int i = 0; i < count; i++)
        EXPECT_NE(rows[i].number, ROOF);
    std::free(rows);
    type.type_id = 43;
    Work_Actions.rows[QA - 1].fatigue_relevant = 1;
    rows = Get_Check_Factor_Rows(&check, &count, &rule, &per, &kind, &combination);
    Expect_Rows(rows, count,
                {{G, 1, 1, 1, 1},
                 {QA, 1, 1, 1, 0},
                 {QE, 0.9, 0.8, 1, 0},
                 {SNOW, 0.2, 0, 1, 0},
                 {WIND, 0.2, 0, 1, 0},
                 {CONSTRAINT, 0.5, 0, 1, 0},
                 {ROOF, 0, 0, 1, 0}},
                "Eurocode fatigue");

    // A type without the calculation mode's bit: nothing, outputs unchanged.
    type.rule_modes = 2;
    rule = -7;
    EXPECT_EQ(Get_Check_Factor_Rows(&check, &count, &rule, &per, &kind, &combination), nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(rule, -7);
    type.rule_modes = 1;
    type.std_rule = 64;  // no such rule
    EXPECT_EQ(Get_Check_Factor_Rows(&check, &count, &rule, &per, &kind, &combination), nullptr);
}

// The check's own rows for every combination of the serviceability limit
// state and every gamma_G choice of the ultimate one, by hand from the
// built-in rows (DIN 1055-100 Tables A.2-A.3, EN 1990 Tables A1.1,
// A1.2(B)), categories: A 0 (psi 0.7 / 0.5 / 0.3), E 2 (1.0 / 0.9 / 0.8),
// roof 5 (0 / 0 / 0), snow below NN + 1000 m 6 (0.5 / 0.2 / 0), wind 7
// (0.6, psi1 DIN 0.5 / EN 0.2, 0), temperature 8 (0.6 / 0.5 / 0).
// Rows: leading psi / accompanying psi / gamma_sup / gamma_inf.
//   rare: psi_X 1 / psi0; serviceability gamma 1 / 1 for G, 1 / 0 for Q
//     (the roof keeps its row: its leading psi is 1);
//   quasi-permanent: psi2 / psi2; snow, wind, temperature and roof have
//     psi2 0 and no row;
//   frequent (EN): psi1 / psi2, wind 0.2 / 0, the roof without a row;
//   ultimate, gamma_G choice 1 / 3: G 1.35 / 1.00 and 1.05 / 0.95,
//     Q 1.5 / 0, the constraint 1.0 / 0 (linear row), psi_X 1 / psi0.
TEST_F(Factor_Rows_Test, TheChecksOwnRowsForEachCombinationAndGammaChoice)
{
    const std::vector<Row> rare = {{G, 1, 1, 1, 1},      {QA, 1, 0.7, 1, 0},   {QE, 1, 1, 1, 0},
                                   {SNOW, 1, 0.5, 1, 0}, {WIND, 1, 0.6, 1, 0}, {CONSTRAINT, 1, 0.6, 1, 0},
                                   {ROOF, 1, 0, 1, 0}};
    const std::vector<Row> quasi = {{G, 1, 1, 1, 1}, {QA, 0.3, 0.3, 1, 0}, {QE, 0.8, 0.8, 1, 0}};
    const std::vector<Row> frequent_ec = {{G, 1, 1, 1, 1},      {QA, 0.5, 0.3, 1, 0}, {QE, 0.9, 0.8, 1, 0},
                                          {SNOW, 0.2, 0, 1, 0}, {WIND, 0.2, 0, 1, 0}, {CONSTRAINT, 0.5, 0, 1, 0}};
    auto ultimate = [](double g_sup, double g_inf) {
        return std::vector<Row>{{G, 1, 1, g_sup, g_inf}, {QA, 1, 0.7, 1.5, 0},   {QE, 1, 1, 1.5, 0},
                                {SNOW, 1, 0.5, 1.5, 0},  {WIND, 1, 0.6, 1.5, 0}, {CONSTRAINT, 1, 0.6, 1.0, 0},
                                {ROOF, 1, 0, 1.5, 0}};
    };
    struct Case {
        const char *what;
        int rule, kind, combination, gamma_g_choice;
        std::vector<Row> rows;
    } cases[] = {
        {"DIN rare", RULE_DIN1055, LIMIT_SERVICEABILITY, COMBINATION_RARE, 1, rare},
        {"DIN quasi-permanent", RULE_DIN1055, LIMIT_SERVICEABILITY, COMBINATION_QUASI_PERMANENT, 1, quasi},
        {"EC rare", RULE_EUROCODE, LIMIT_SERVICEABILITY, COMBINATION_RARE, 1, rare},
        {"EC frequent", RULE_EUROCODE, LIMIT_SERVICEABILITY, COMBINATION_FREQUENT, 1, frequent_ec},
        {"EC quasi-permanent", RULE_EUROCODE, LIMIT_SERVICEABILITY, COMBINATION_QUASI_PERMANENT, 1, quasi},
        {"DIN ultimate, gamma_G choice 1", RULE_DIN1055, LIMIT_ULTIMATE, 0, 1, ultimate(1.35, 1.0)},
        {"DIN ultimate, gamma_G choice 3", RULE_DIN1055, LIMIT_ULTIMATE, 0, 3, ultimate(1.05, 0.95)},
        {"EC ultimate", RULE_EUROCODE, LIMIT_ULTIMATE, 0, 1, ultimate(1.35, 1.0)},
    };
    for (const Case &c : cases) {
        type.std_rule = c.rule;
        type.std_kind = c.kind;
        type.std_combination = c.combination;
        Global_Check_Settings.gamma_g_choice = c.gamma_g_choice;
        int count = -1, rule = -1, per = -1, kind = -1, combination = -1;
        Factor_Row *rows = Get_Check_Factor_Rows(&check, &count, &rule, &per, &kind, &combination);
        ASSERT_NE(rows, nullptr) << c.what;
        Expect_Rows(rows, count, c.rows, c.what);
    }
    // A serviceability combination the tables do not know: no rows.
    for (int rule : {RULE_DIN1055, RULE_EUROCODE}) {
        type.std_rule = rule;
        type.std_kind = LIMIT_SERVICEABILITY;
        type.std_combination = COMBINATION_NON_FREQUENT;
        int count = -1, out = -1;
        EXPECT_EQ(Get_Check_Factor_Rows(&check, &count, &out, &out, &out, &out), nullptr) << rule;
        EXPECT_EQ(count, 0) << rule;
    }
}

TEST(Factor_File_Name, DotAndDotDotAreRefused)
{
    Set_Factor_File_Name(nullptr);
    for (const char *name : {".", "..", "", "a/b", "a\\b", "c:x"})
        EXPECT_EQ(Set_Factor_File_Name(name), 0) << name;
    EXPECT_STREQ(Get_Factor_File_Name(), "nachweis.val");
    EXPECT_EQ(Set_Factor_File_Name("...val"), 1);  // a file name with dots
    Set_Factor_File_Name(nullptr);
}

// The standard table on the German annex (DIN EN 1990/NA, Tables NA.A.1.1
// and NA.A.1.2(A)-(C)): gamma_G 1.35 / 1.00, gamma_Q 1.50 / 0, constraint
// 1.00 / 0; accidental and earthquake 1.00 (G 1.00 / 1.00, the special or
// earthquake action 1.00 / 1.00); serviceability 1.00 / 0 (G 1.00 / 1.00).
// psi0 / psi1 / psi2: A 0.7 / 0.5 / 0.3, E 1.0 / 0.9 / 0.8, snow up to NN +
// 1000 m 0.5 / 0.2 / 0 and above 0.7 / 0.5 / 0.2 (seismic psi2 0.5 both),
// wind 0.6 / 0.2 / 0, temperature 0.6 / 0.5 / 0; seismic psi2 A 0.3, E 0.8,
// wind and temperature 0.
class Standard_Table_Test : public Factor_Rows_Test {
protected:
    void SetUp() override
    {
        Factor_Rows_Test::SetUp();
        setenv("DATA", test_support::Install_Dir().c_str(), 1);
        setenv("EXEC", test_support::Scratch_Dir("standard_exec").c_str(), 1);
        setenv("DRAM", test_support::Scratch_Dir("standard_dram").c_str(), 1);
        Reset_Annex_State_For_Tests();
    }
    void TearDown() override
    {
        Reset_Annex_State_For_Tests();
        unsetenv("DATA");
        unsetenv("EXEC");
        unsetenv("DRAM");
        Factor_Rows_Test::TearDown();
    }
    void Annex(int snow_altitude)
    {
        Global_Check_Settings.snow_altitude = snow_altitude;
        Apply_EC0_Factors();
    }
};

TEST_F(Standard_Table_Test, DifferencesLookupsAndTheAnnexChoice)
{
    Factor_Row a[2] = {{1, 1, 0.7, 1.5, 0}, {2, 1, 0.5, 1.5, 0}};
    Factor_Row b[2] = {a[1], a[0]};
    EXPECT_EQ(Factor_Rows_Differ(a, 2, a, 2), 0);
    EXPECT_EQ(Factor_Rows_Differ(a, 2, b, 2), 1);  // the same rows in another order
    EXPECT_EQ(Factor_Rows_Differ(a, 2, a, 1), 1);
    EXPECT_EQ(Factor_Rows_Differ(nullptr, 0, nullptr, 0), 0);

    // psi 2 and psi 1 (defaults): snow DIN psi2 0 (0.2 above 1000 m),
    // Eurocode psi2 0, psi1 0.2; a constraint of category 8 (temperature)
    // its row's value, of category 7 1; permanent and no action 1.
    const Work_Action_Row *snow = Find_Work_Action(SNOW), *constraint = Find_Work_Action(CONSTRAINT);
    EXPECT_DOUBLE_EQ(Get_Psi2_DIN(snow), 0.0);
    EXPECT_DOUBLE_EQ(Get_Psi2_Eurocode(snow), 0.0);
    EXPECT_DOUBLE_EQ(Get_Psi1_Eurocode(snow), 0.2);
    EXPECT_DOUBLE_EQ(Get_Psi1_Eurocode(constraint), 0.5);
    EXPECT_DOUBLE_EQ(Get_Psi2_DIN(Find_Work_Action(G)), 1.0);
    EXPECT_DOUBLE_EQ(Get_Psi2_DIN(nullptr), 1.0);
    Work_Actions.rows[CONSTRAINT - 1].psi_category = 7;
    EXPECT_DOUBLE_EQ(Get_Psi1_Eurocode(constraint), 1.0);
    Global_Check_Settings.snow_altitude = 1;
    EXPECT_DOUBLE_EQ(Get_Psi2_DIN(snow), 0.2);

    // The annex's choice 2 makes a variable action lead with its psi_sub:
    // the first switch for every category but wind, the second for wind.
    EC1_Table_Set *tables = Get_EC1_Tables();
    const EC1_Table_Set saved = *tables;
    tables->switch_a = 2;
    tables->switch_b = 1;
    Factor_Row rows[4] = {{QA, 0.5, 0.3, 1, 0}, {WIND, 0.2, 0, 1, 0}, {G, 1, 1, 1, 1}, {77, 0.5, 0.1, 1, 0}};
    Apply_Annex_Psi_Choice(BASIS_ACTIONS, rows, 4);
    EXPECT_DOUBLE_EQ(rows[0].psi_dom, 0.3);
    EXPECT_DOUBLE_EQ(rows[1].psi_dom, 0.2);  // wind: switch 1
    EXPECT_DOUBLE_EQ(rows[2].psi_dom, 1.0);  // permanent
    EXPECT_DOUBLE_EQ(rows[3].psi_dom, 0.5);  // no such action
    *tables = saved;
}

TEST_F(Standard_Table_Test, EurocodeWithTheGermanAnnex)
{
    struct Case {
        const char *what;
        int snow_altitude, kind, combination;
        std::vector<int> selected;
        std::vector<Row> rows;
        std::vector<std::string> message;  // first box, empty: none
    };
    const std::vector<int> building = {G, QA, QE, SNOW, WIND, CONSTRAINT};
    std::vector<int> with_special = building, with_quake = building;
    with_special.push_back(SPECIAL);
    with_quake.push_back(QUAKE);
    const std::vector<std::string> A = {"Einwirkungen vom Typ \"Sonderlast\" bewirken",
                                        "eine \"außergewöhnliche Bemessungssituation\"!"};
    const std::vector<std::string> E = {"Einwirkungen vom Typ \"Erdbeben\" bewirken",
                                        "eine \"Erdbeben-Bemessungssituation\"!"};
    const std::vector<std::string> W2 = {"Sonder- und Erdbebenlasten werden", "beim Gebrauchstauglichkeitsnachweis",
                                         "i.d.R. nicht angesetzt!"};
    // clang-format off
    const Case cases[] = {
        // Persistent: the leading action psi 1 (psi_dom), the others psi0.
        {"persistent, up to 1000 m", 0, LIMIT_ULTIMATE, 0, building,
         {{G, 1, 1, 1.35, 1.0}, {QA, 1, 0.7, 1.5, 0}, {QE, 1, 1.0, 1.5, 0}, {SNOW, 1, 0.5, 1.5, 0},
          {WIND, 1, 0.6, 1.5, 0}, {CONSTRAINT, 1, 0.6, 1.0, 0}}, {}},
        {"persistent, above 1000 m", 1, LIMIT_ULTIMATE, 0, building,
         {{G, 1, 1, 1.35, 1.0}, {QA, 1, 0.7, 1.5, 0}, {QE, 1, 1.0, 1.5, 0}, {SNOW, 1, 0.7, 1.5, 0},
          {WIND, 1, 0.6, 1.5, 0}, {CONSTRAINT, 1, 0.6, 1.0, 0}}, {}},
        // Accidental: gamma 1.0, psi1 leading, psi2 accompanying.
        {"accidental", 0, LIMIT_ULTIMATE, 0, with_special,
         {{G, 1, 1, 1.0, 1.0}, {QA, 0.5, 0.3, 1.0, 0}, {QE, 0.9, 0.8, 1.0, 0}, {SNOW, 0.2, 0, 1.0, 0},
          {WIND, 0.2, 0, 1.0, 0}, {CONSTRAINT, 0.5, 0, 1.0, 0}, {SPECIAL, 1, 1, 1.0, 1.0}}, A},
        {"accidental, above 1000 m", 1, LIMIT_ULTIMATE, 0, with_special,
         {{G, 1, 1, 1.0, 1.0}, {QA, 0.5, 0.3, 1.0, 0}, {QE, 0.9, 0.8, 1.0, 0}, {SNOW, 0.5, 0.2, 1.0, 0},
          {WIND, 0.2, 0, 1.0, 0}, {CONSTRAINT, 0.5, 0, 1.0, 0}, {SPECIAL, 1, 1, 1.0, 1.0}}, A},
        // Earthquake: psi2 with the seismic snow value 0.5.
        {"earthquake", 0, LIMIT_ULTIMATE, 0, with_quake,
         {{G, 1, 1, 1.0, 1.0}, {QA, 0.3, 0.3, 1.0, 0}, {QE, 0.8, 0.8, 1.0, 0}, {SNOW, 0.5, 0.5, 1.0, 0},
          {WIND, 0, 0, 1.0, 0}, {CONSTRAINT, 0, 0, 1.0, 0}, {QUAKE, 1, 1, 1.0, 1.0}}, E},
        // Serviceability: rare (psi X / psi0), frequent (psi1 / psi2),
        // quasi-permanent (psi2 / psi2).
        {"rare", 0, LIMIT_SERVICEABILITY, COMBINATION_RARE, building,
         {{G, 1, 1, 1.0, 1.0}, {QA, 1, 0.7, 1.0, 0}, {QE, 1, 1.0, 1.0, 0}, {SNOW, 1, 0.5, 1.0, 0},
          {WIND, 1, 0.6, 1.0, 0}, {CONSTRAINT, 1, 0.6, 1.0, 0}}, {}},
        {"frequent, above 1000 m", 1, LIMIT_SERVICEABILITY, COMBINATION_FREQUENT, building,
         {{G, 1, 1, 1.0, 1.0}, {QA, 0.5, 0.3, 1.0, 0}, {QE, 0.9, 0.8, 1.0, 0}, {SNOW, 0.5, 0.2, 1.0, 0},
          {WIND, 0.2, 0, 1.0, 0}, {CONSTRAINT, 0.5, 0, 1.0, 0}}, {}},
        {"quasi-permanent", 0, LIMIT_SERVICEABILITY, COMBINATION_QUASI_PERMANENT, building,
         {{G, 1, 1, 1.0, 1.0}, {QA, 0.3, 0.3, 1.0, 0}, {QE, 0.8, 0.8, 1.0, 0}, {SNOW, 0, 0, 1.0, 0},
          {WIND, 0, 0, 1.0, 0}, {CONSTRAINT, 0, 0, 1.0, 0}}, {}},
        // A special action under serviceability: W2, and its row with
        // column 5 of the serviceability rows (0) and psi 1.
        {"rare with a special action", 0, LIMIT_SERVICEABILITY, COMBINATION_RARE, {G, SPECIAL},
         {{G, 1, 1, 1.0, 1.0}, {SPECIAL, 1, 1, 0, 0}}, W2},
    };
    // clang-format on
    for (const Case &c : cases) {
        Annex(c.snow_altitude);
        Select(c.selected);
        Message_Log_Clear();
        int count = -1;
        Factor_Row *rows =
            Get_Standard_Factor_Table(&check, &count, RULE_EUROCODE, BASIS_ACTIONS, c.kind, c.combination, 0);
        Expect_Rows(rows, count, c.rows, c.what);
        if (c.message.empty()) {
            EXPECT_EQ(Message_Log().size(), 0u) << c.what;
        } else {
            ASSERT_EQ(Message_Log().size(), 1u) << c.what;
            EXPECT_EQ(Message_Lines(0), c.message) << c.what;
        }
        // The table leaves the selection as it was.
        for (int i = 0; i < Work_Actions.count; i++) {
            bool want = false;
            for (int n : c.selected)
                want |= Work_Actions.rows[i].number == n;
            EXPECT_EQ(Work_Actions.rows[i].selected, want ? 1 : 0) << c.what;
        }
    }
}

TEST_F(Standard_Table_Test, DinRulesAndCharacteristic)
{
    // DIN 1055-100 built-in rows (Tables A.2, A.3): gamma_G by the variant
    // 1.35 / 1.00, 1.10 / 0.90, 1.05 / 0.95, gamma_Q 1.5 / 0, constraint
    // 1.0 / 0; psi0 A 0.7, E 1.0, snow 0.5 (0.7 above NN + 1000 m), wind 0.6,
    // temperature 0.6.
    struct Variant {
        int variant;
        double sup, inf;
    } variants[] = {{0, 1.35, 1.0}, {1, 1.10, 0.90}, {2, 1.05, 0.95}};
    Select({G, QA, QE, SNOW, WIND, CONSTRAINT});
    for (const Variant &v : variants) {
        int count;
        Factor_Row *rows =
            Get_Standard_Factor_Table(&check, &count, RULE_DIN1055, BASIS_ACTIONS, LIMIT_ULTIMATE, 0, v.variant);
        Expect_Rows(rows, count,
                    {{G, 1, 1, v.sup, v.inf},
                     {QA, 1, 0.7, 1.5, 0},
                     {QE, 1, 1.0, 1.5, 0},
                     {SNOW, 1, 0.5, 1.5, 0},
                     {WIND, 1, 0.6, 1.5, 0},
                     {CONSTRAINT, 1, 0.6, 1.0, 0}},
                    "DIN variant " + std::to_string(v.variant));
    }
    int count = -1;
    EXPECT_EQ(Get_Standard_Factor_Table(&check, &count, RULE_DIN1055, BASIS_ACTIONS, LIMIT_ULTIMATE, 0, 3), nullptr);
    EXPECT_EQ(count, 0);
    Global_Check_Settings.snow_altitude = 1;
    Factor_Row *rows = Get_Standard_Factor_Table(&check, &count, RULE_DIN1055, BASIS_ACTIONS, LIMIT_ULTIMATE, 0, 0);
    ASSERT_EQ(count, 6);
    EXPECT_DOUBLE_EQ(rows[3].psi_sub, 0.7);
    std::free(rows);
    Global_Check_Settings.snow_altitude = 0;
    // A type whose standard combination is rare is no fatigue check: the
    // persistent rows; the fatigue type 33 takes the fatigue rows (DIN 1055-100
    // fatigue: gamma 1 / 1 for G, 1 / 0 for Q; psi_mued 1 for A and E, 0 for
    // snow and wind, 0.5 for temperature).
    type.std_combination = COMBINATION_RARE;
    rows = Get_Standard_Factor_Table(&check, &count, RULE_DIN1055, BASIS_ACTIONS, LIMIT_ULTIMATE, 0, 0);
    ASSERT_EQ(count, 6);
    EXPECT_DOUBLE_EQ(rows[0].gamma_sup, 1.35);
    std::free(rows);
    type.type_id = 33;
    rows = Get_Standard_Factor_Table(&check, &count, RULE_DIN1055, BASIS_ACTIONS, LIMIT_ULTIMATE, 0, 0);
    Expect_Rows(rows, count,
                {{G, 1, 1, 1, 1},
                 {QA, 1, 1, 1, 0},
                 {QE, 1, 1, 1, 0},
                 {SNOW, 0, 0, 1, 0},
                 {WIND, 0, 0, 1, 0},
                 {CONSTRAINT, 0.5, 0.5, 1, 1}},
                "DIN fatigue");
    type.type_id = 500;

    // DIN 18800 (DIN 18800-1 (710)): 1.35 / 1.0 for G, 1.5 / 0 for Q and
    // constraint, psi 1 leading and 0.9 in the main combination.
    rows = Get_Standard_Factor_Table(&check, &count, RULE_DIN18800, BASIS_ACTIONS, LIMIT_ULTIMATE, 0, 0);
    Expect_Rows(rows, count,
                {{G, 1, 1, 1.35, 1.0},
                 {QA, 1, 0.9, 1.5, 0},
                 {QE, 1, 0.9, 1.5, 0},
                 {SNOW, 1, 0.9, 1.5, 0},
                 {WIND, 1, 0.9, 1.5, 0},
                 {CONSTRAINT, 1, 0.9, 1.5, 0}},
                "DIN 18800");

    // Characteristic: psi 1, the type's factors: type 1 takes
    // "gamma_altenorm_NCHW001_sup:" (constraint 0.5714), the lower row 1 for
    // G only; type 2 "gamma_altenorm_NCHW002_sup:" (Q 0.8).
    Select({G, QA, CONSTRAINT});
    type.type_id = 1;
    rows = Get_Standard_Factor_Table(&check, &count, RULE_CHARACTERISTIC, BASIS_ACTIONS, LIMIT_ULTIMATE, 0, 0);
    Expect_Rows(rows, count, {{G, 1, 1, 1, 1}, {QA, 1, 1, 1, 0}, {CONSTRAINT, 1, 1, 0.5714, 0}}, "characteristic 1");
    type.type_id = 2;
    rows = Get_Standard_Factor_Table(&check, &count, RULE_CHARACTERISTIC, BASIS_ACTIONS, LIMIT_SERVICEABILITY, 1, 0);
    Expect_Rows(rows, count, {{G, 1, 1, 1, 1}, {QA, 1, 1, 0.8, 0}, {CONSTRAINT, 1, 1, 1, 0}}, "characteristic 2");

    // No rows: rule 2 with kind 3, a combination 8, rule 64.
    EXPECT_EQ(Get_Standard_Factor_Table(&check, &count, RULE_EUROCODE, BASIS_ACTIONS, 3, 1, 0), nullptr);
    EXPECT_EQ(Get_Standard_Factor_Table(&check, &count, RULE_EUROCODE, BASIS_ACTIONS, LIMIT_SERVICEABILITY, 8, 0),
              nullptr);
    EXPECT_EQ(Get_Standard_Factor_Table(&check, &count, 64, BASIS_ACTIONS, LIMIT_ULTIMATE, 1, 0), nullptr);
}

TEST_F(Standard_Table_Test, DesignSituationMessages)
{
    const std::vector<std::string> B1 = {" ",
                                         "------- WARNUNG: -------",
                                         "Es sind mehrere",
                                         "Sonderlastfälle",
                                         "ausgewählt !?!",
                                         "-----------------------------"};
    const std::vector<std::string> A = {"Einwirkungen vom Typ \"Sonderlast\" bewirken",
                                        "eine \"außergewöhnliche Bemessungssituation\"!"};
    auto Box = [&](int rule, int kind, int combination, int variant) {
        Message_Log_Clear();
        int count;
        std::free(Get_Standard_Factor_Table(&check, &count, rule, BASIS_ACTIONS, kind, combination, variant));
        return Message_Log().empty() ? Logged_Message{} : Message_Log()[0];
    };
    auto Join = [](std::vector<std::string> a, const std::vector<std::string> &b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // DIN ultimate, one special action, variant 1: spe1 rows, psi1 / psi2, A.
    Select({G, QA, SPECIAL});
    int count;
    Message_Log_Clear();
    Factor_Row *rows = Get_Standard_Factor_Table(&check, &count, RULE_DIN1055, BASIS_ACTIONS, LIMIT_ULTIMATE, 0, 1);
    Expect_Rows(rows, count, {{G, 1, 1, 1, 1}, {QA, 0.5, 0.3, 1, 0}, {SPECIAL, 1, 1, 1, 1}}, "DIN accidental spe1");
    ASSERT_EQ(Message_Log().size(), 1u);
    EXPECT_EQ(Message_Log()[0].lines, A);
    // Two special actions: the block B1 in the same box.  As load cases, a
    // special action's two load cases count two.
    Add_Work_Action(10, "Anprall 2", WORK_SPECIAL, 10, 0, 4, 1);  // refused: the list is full
    Work_Actions.rows[QUAKE - 1].type = WORK_SPECIAL;
    Select({G, SPECIAL, QUAKE});
    EXPECT_EQ(Box(RULE_DIN1055, LIMIT_ULTIMATE, 0, 0).lines, Join(A, B1));
    // Eurocode: two special actions give B3.
    EXPECT_EQ(Box(RULE_EUROCODE, LIMIT_ULTIMATE, 0, 0).lines,
              Join(A, {" ", "------- WARNUNG: -------", "Es sind mehr als eine", "Sonderlasteinwirkung",
                       "ausgewählt !?!", "-----------------------------"}));
    // DIN 18800: A4 with B1.
    EXPECT_EQ(Box(RULE_DIN18800, LIMIT_ULTIMATE, 0, 0).lines,
              Join({"Einwirkungen vom Typ \"Sonderlast\" bewirken", "eine \"außergewöhnliche Kombination\"!"}, B1));
    Work_Actions.rows[QUAKE - 1].type = WORK_EARTHQUAKE;
    // Two earthquake actions under DIN: E with B2.
    Work_Actions.rows[SPECIAL - 1].type = WORK_EARTHQUAKE;
    Select({G, SPECIAL, QUAKE});
    EXPECT_EQ(Box(RULE_DIN1055, LIMIT_ULTIMATE, 0, 0).lines,
              Join({"Einwirkungen vom Typ \"Erdbeben\" bewirken", "eine \"Erdbeben-Bemessungssituation\"!"},
                   {" ", "------- WARNUNG: -------", "Es sind mehrere", "Erdbebenlastfälle", "ausgewählt !?!",
                    "-----------------------------"}));
    Work_Actions.rows[SPECIAL - 1].type = WORK_SPECIAL;
    // Special and earthquake together under Eurocode: the special situation
    // wins (A only).
    Select({G, SPECIAL, QUAKE});
    EXPECT_EQ(Box(RULE_EUROCODE, LIMIT_ULTIMATE, 0, 0).lines, A);
    // DIN serviceability: W1 for a special action; an earthquake action alone
    // says nothing.
    Select({G, SPECIAL});
    Logged_Message w1 = Box(RULE_DIN1055, LIMIT_SERVICEABILITY, COMBINATION_RARE, 0);
    EXPECT_EQ(w1.title, "Warnung");
    EXPECT_EQ(w1.lines, (std::vector<std::string>{"Sonderlasten werden beim", "Gebrauchstauglichkeitsnachweis",
                                                  "i.d.R. nicht angesetzt!"}));
    Select({G, QUAKE});
    EXPECT_TRUE(Box(RULE_DIN1055, LIMIT_SERVICEABILITY, COMBINATION_RARE, 0).lines.empty());
    // Eurocode fatigue (43): W3.
    type.type_id = 43;
    Logged_Message w3 = Box(RULE_EUROCODE, LIMIT_ULTIMATE, 0, 0);
    EXPECT_EQ(w3.title, "Warnung");
    EXPECT_EQ(w3.lines, (std::vector<std::string>{"Sonder- und Erdbebenlasten werden", "beim Ermüdungsnachweis",
                                                  "i.d.R. nicht angesetzt!"}));
    type.type_id = 500;
    // Quiet: the same rows, no box.
    Select({G, QA, SPECIAL});
    Quiet_Situation_Messages = 1;
    EXPECT_TRUE(Box(RULE_DIN1055, LIMIT_ULTIMATE, 0, 1).lines.empty());
    rows = Get_Standard_Factor_Table(&check, &count, RULE_DIN1055, BASIS_ACTIONS, LIMIT_ULTIMATE, 0, 1);
    Expect_Rows(rows, count, {{G, 1, 1, 1, 1}, {QA, 0.5, 0.3, 1, 0}, {SPECIAL, 1, 1, 1, 1}}, "quiet");
    Quiet_Situation_Messages = 0;
    // Forced accidental: no special action selected, the accidental rows.
    Select({G, QA});
    Force_Accidental_Situation = 1;
    rows = Get_Standard_Factor_Table(&check, &count, RULE_DIN1055, BASIS_ACTIONS, LIMIT_ULTIMATE, 0, 0);
    Expect_Rows(rows, count, {{G, 1, 1, 1, 1}, {QA, 0.5, 0.3, 1, 0}}, "forced accidental");
    Force_Accidental_Situation = 0;
}

TEST_F(Standard_Table_Test, LoadCaseBasisAndRuleQueries)
{
    // Load cases 11, 12 of the special action, 13 of G: as load cases the
    // special action counts twice (B1), and the forced flag is ignored.
    Init_Work_Load_Cases(3);
    Add_Work_Load_Case(11, "Anprall links", SPECIAL - 1, 0);
    Add_Work_Load_Case(12, "Anprall rechts", SPECIAL - 1, 0);
    Add_Work_Load_Case(13, "G", G - 1, 0);
    for (int i = 0; i < 3; i++)
        Work_Load_Cases.rows[i].selected = 1;
    Message_Log_Clear();
    int count;
    Factor_Row *rows = Get_Standard_Factor_Table(&check, &count, RULE_DIN1055, BASIS_LOAD_CASES, LIMIT_ULTIMATE, 0, 0);
    Expect_Rows(rows, count, {{11, 1, 1, 1, 1}, {12, 1, 1, 1, 1}, {13, 1, 1, 1, 1}}, "load cases");
    ASSERT_EQ(Message_Log().size(), 1u);
    EXPECT_EQ(Message_Log()[0].lines.size(), 8u);  // A with B1
    Work_Load_Cases.rows[0].selected = Work_Load_Cases.rows[1].selected = 0;
    Force_Accidental_Situation = 1;
    rows = Get_Standard_Factor_Table(&check, &count, RULE_DIN1055, BASIS_LOAD_CASES, LIMIT_ULTIMATE, 0, 0);
    Expect_Rows(rows, count, {{13, 1, 1, 1.35, 1.0}}, "forced flag ignored for load cases");
    Force_Accidental_Situation = 0;

    // An extremal rule whose special action stands in its third row
    // remembers the kmod of that action's class (very short, 1.1).
    Factor_Row rule_rows[3] = {{G, 1, 1, 1, 1}, {QA, 1, 1, 1, 1}, {SPECIAL, 1, 1, 1, 1}};
    Extremal_Rule_Record rule{};
    rule.rows = rule_rows;
    rule.row_count = 3;
    Situation_Action_Row = nullptr;
    EXPECT_EQ(Rule_Has_Special_Load(&rule), 1);
    EXPECT_DOUBLE_EQ(Special_Situation_Kmod, 1.1);
    EXPECT_EQ(Situation_Action_Row, Find_Work_Action(SPECIAL));
    EXPECT_EQ(Rule_Has_Earthquake_Load(&rule), 0);
    EXPECT_DOUBLE_EQ(Earthquake_Situation_Kmod, 0.01);
    // Without special actions nothing is remembered.
    rule.row_count = 2;
    Special_Situation_Kmod = 0.5;
    EXPECT_EQ(Rule_Has_Special_Load(&rule), 0);
    EXPECT_DOUBLE_EQ(Special_Situation_Kmod, 0.5);
    EXPECT_EQ(Rule_Has_Special_Load(nullptr), 0);
    // Rows of load cases: found through the load case, no action row kept.
    Factor_Row case_rows[1] = {{12, 1, 1, 1, 1}};
    rule.rows = case_rows;
    rule.row_count = 1;
    rule.by_load_case = 1;
    Situation_Action_Row = nullptr;
    EXPECT_EQ(Rule_Has_Special_Load(&rule), 1);
    EXPECT_EQ(Situation_Action_Row, nullptr);
}

// Bridge rules: the rows of the bridge load categories, the design situation
// of the selection told and stored as the table variant.
TEST_F(Standard_Table_Test, BridgeRulesTakeTheCategoryFactors)
{
    type.std_rule = RULE_BRIDGES;
    type.type_id = 331;  // rule set 331 on the built-in record, road bridge
    Init_Work_Groups(3);
    Add_Work_Group("Hauptspur", G - 1, -1, 't', 0);
    Add_Work_Group("Sonderlast", G - 1, -1, 'x', 1);
    Add_Work_Group("Erdbeben", G - 1, -1, 'w', 2);
    Init_Work_Load_Cases(4);
    Add_Work_Load_Case(1, "Spur 1", QA - 1, -1);
    Add_Work_Load_Case(2, "Anprall", SPECIAL - 1, -2);
    Add_Work_Load_Case(3, "Erdbeben", QUAKE - 1, -3);
    Add_Work_Load_Case(4, "frei", G - 1, 0);
    Init_Work_Imperfections(0);
    Finish_Work_Lists();
    Set_CurOb_Application_Number(114);
    auto Select_Cases = [](std::vector<int> numbers) {
        for (int i = 0; i < Work_Load_Cases.count; i++) {
            Work_Load_Cases.rows[i].selected = 0;
            for (int n : numbers)
                Work_Load_Cases.rows[i].selected |= Work_Load_Cases.rows[i].number == n;
        }
    };
    // 331 't' road: psi0[1] 0.4, GP[6] / GP[7] 1.5 / 0; 'x': 0, 0, GP[10]
    // 1.5 twice; outside a bridge folder four zeros.
    Select_Cases({1, 2, 4});
    Message_Log_Clear();
    int count;
    Factor_Row *rows = Get_Standard_Factor_Table(&check, &count, RULE_EUROCODE, BASIS_LOAD_CASES, 1, 1, 0);
    Expect_Rows(rows, count, {{1, 1, 0.4, 1.5, 0}, {2, 0, 0, 1.5, 1.5}, {4, 0, 0, 0, 0}}, "bridge, special");
    ASSERT_EQ(Message_Log().size(), 1u);
    EXPECT_EQ(Message_Log()[0].lines, (std::vector<std::string>{"Die aktuelle Auswahl bewirkt eine ",
                                                                "außergewöhnliche Bemessungssituation."}));
    EXPECT_EQ(Bridge_Table_Variant, 1);
    // Quiet does not silence the bridge messages; earthquake alone: D2.
    Quiet_Situation_Messages = 1;
    Select_Cases({1, 3});
    Message_Log_Clear();
    std::free(Get_Standard_Factor_Table(&check, &count, RULE_EUROCODE, BASIS_LOAD_CASES, 1, 1, 0));
    ASSERT_EQ(Message_Log().size(), 1u);
    EXPECT_EQ(Message_Log()[0].lines, (std::vector<std::string>{"Die aktuelle Auswahl bewirkt eine ",
                                                                "Bemessungssituation vom Typ \"Erdbeben\"."}));
    EXPECT_EQ(Bridge_Table_Variant, 2);
    // Both: C, titled "Warnung", the accidental situation.
    Select_Cases({2, 3});
    Message_Log_Clear();
    std::free(Get_Standard_Factor_Table(&check, &count, RULE_EUROCODE, BASIS_LOAD_CASES, 1, 1, 0));
    ASSERT_EQ(Message_Log().size(), 1u);
    EXPECT_EQ(Message_Log()[0].title, "Warnung");
    EXPECT_EQ(Message_Log()[0].lines.size(), 4u);
    EXPECT_EQ(Bridge_Table_Variant, 1);
    Quiet_Situation_Messages = 0;

    // The check's own rows (flags 0): the special and earthquake load cases
    // are deselected, only the bridge rows with factors count.
    int rule, per, kind, combination;
    rows = Get_Check_Factor_Rows(&check, &count, &rule, &per, &kind, &combination);
    Expect_Rows(rows, count, {{1, 1, 0.4, 1.5, 0}}, "bridge, the check's rows");
    EXPECT_EQ(per, 1);
    EXPECT_EQ(Work_Load_Cases.rows[1].selected, 0);
    EXPECT_EQ(Work_Load_Cases.rows[2].selected, 0);
    EXPECT_EQ(Work_Load_Cases.rows[3].selected, 1);
    Set_CurOb_Application_Number(0);
}

}  // namespace
