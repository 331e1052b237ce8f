// The factors of user-defined load collectives, worked by hand for a
// building with every kind of action: each superposition rule with each
// leading action, the design situations and their messages, the zero
// warning, the nonlinear rows with imperfections, the characteristic
// multiplier, the annex's psi choice, the bridge members and the guarded
// entry of the collective-table dialog.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "annex/active_annex.h"
#include "annex/ec1_tables.h"
#include "checks/annex_factors.h"
#include "checks/check_list.h"
#include "checks/check_settings.h"
#include "checks/collective_factors.h"
#include "checks/collective_tables.h"
#include "checks/factor_tables.h"
#include "checks/work_lists.h"
#include "platform/gui_library.h"
#include "platform/module_reset.h"
#include "tests/test_support.h"

namespace {

// Actions (number = position + 1): working type, psi category.
enum { A_G, A_QA, A_SNOW, A_WIND, A_TEMP, A_SPECIAL, A_QUAKE, A_ROOF, A_PRESTRESS };
// Load cases: number, action position.
enum { G1 = 1, G2, QA, SNOW, WIND, TEMP, SPECIAL1, SPECIAL2, QUAKE, ROOF, PRESTRESS, BRIDGE_G, BRIDGE_Q };

struct Member {
    int number, unfavourable;
    double psi, gamma, factor;
};

const std::vector<std::string> kZeroWarning = {"Gemäß Anwendung der aktuellen Norm",
                                               "ergeben sich einige Faktoren zu 0!", " ",
                                               "Bitte überprüfen Sie die entsprechenden Zeilen."};

class Collective_Factors_Test : public ::testing::Test {
protected:
    Check_Type_Record type{};
    Design_Check_Record check{};

    void SetUp() override
    {
        for (const char *library : {"checks", "platform"})
            Reset_Library(library);
        setenv("DATA", test_support::Install_Dir().c_str(), 1);
        setenv("EXEC", test_support::Scratch_Dir("collective_exec").c_str(), 1);
        setenv("DRAM", test_support::Scratch_Dir("collective_dram").c_str(), 1);
        Reset_Annex_State_For_Tests();
        type.type_id = 500;
        type.collective_modes = 1;  // calculation mode 0
        type.characteristic_factor = 1.5;
        check.type = &type;
        Init_Work_Actions(9);
        Add_Work_Action(1, "Eigengewicht", WORK_PERMANENT, 10, 0, 0, 1);
        Add_Work_Action(2, "Nutzlast A", WORK_VARIABLE, 0, 0, 2, 1);
        Add_Work_Action(3, "Schnee", WORK_VARIABLE, 6, 0, 3, 1);
        Add_Work_Action(4, "Wind", WORK_VARIABLE, 7, 0, 3, 1);
        Add_Work_Action(5, "Temperatur", WORK_CONSTRAINT, 8, 1, 3, 1);
        Add_Work_Action(6, "Anprall", WORK_SPECIAL, 10, 0, 4, 1);
        Add_Work_Action(7, "Erdbeben", WORK_EARTHQUAKE, 10, 0, 4, 1);
        Add_Work_Action(8, "Dach", WORK_VARIABLE, 5, 0, 3, 1);
        Add_Work_Action(9, "Vorspannung", WORK_PRESTRESS, 10, 0, 0, 1);
        Init_Work_Groups(1);
        Add_Work_Group("Brücke", A_G, -1, 101, 0);
        Init_Work_Load_Cases(13);
        const int actions[] = {A_G,       A_G,       A_QA,    A_SNOW, A_WIND,     A_TEMP,
                               A_SPECIAL, A_SPECIAL, A_QUAKE, A_ROOF, A_PRESTRESS};
        for (int i = 0; i < 11; i++)
            Add_Work_Load_Case(i + 1, ("LF " + std::to_string(i + 1)).c_str(), actions[i], 0);
        Add_Work_Load_Case(BRIDGE_G, "Brücke G", A_G, -1);
        Add_Work_Load_Case(BRIDGE_Q, "Brücke Q", A_QA, -1);
        Init_Work_Imperfections(1);
        Add_Work_Imperfection(4, "Schiefstellung");
        ASSERT_EQ(Finish_Work_Lists(), 1);
        for (int i = 0; i < Work_Load_Cases.count; i++)
            Work_Load_Cases.rows[i].unfavourable = 1;
        Find_Work_Load_Case(G2)->unfavourable = 0;  // G2 acts favourably
    }
    void TearDown() override
    {
        Free_Work_Lists();
        Reset_Annex_State_For_Tests();
        unsetenv("DATA");
        unsetenv("EXEC");
        unsetenv("DRAM");
        for (const char *library : {"checks", "platform"})
            Reset_Library(library);
    }
    static void Select(const std::vector<int> &cases, bool imperfection = false)
    {
        for (int i = 0; i < Work_Load_Cases.count; i++) {
            Work_Load_Case_Row &c = Work_Load_Cases.rows[i];
            c.selected = 0;
            for (int n : cases)
                c.selected |= c.number == n;
        }
        Work_Imperfections.rows[0].selected = imperfection;
    }
    static void Expect_Members(Collective_Member *m, int count, const std::vector<Member> &want,
                               const std::string &what)
    {
        ASSERT_EQ(count, static_cast<int>(want.size())) << what;
        for (int i = 0; i < count; i++) {
            const std::string where = what + ", load case " + std::to_string(want[i].number);
            EXPECT_EQ(m[i].load_case, want[i].number) << what << " member " << i;
            EXPECT_EQ(m[i].unfavourable, want[i].unfavourable) << where;
            EXPECT_NEAR(m[i].psi, want[i].psi, 1e-12) << where;
            EXPECT_NEAR(m[i].gamma, want[i].gamma, 1e-12) << where;
            EXPECT_NEAR(m[i].factor, want[i].factor, 1e-12) << where;
        }
        std::free(m);
    }
    std::vector<std::string> Box(size_t i) const
    {
        return i < Message_Log().size() ? Message_Log()[i].lines : std::vector<std::string>{};
    }
};

// Eurocode ultimate limit state, persistent situation, for each leading
// action: on the built-in rows (EN 1990 Tables A1.1 and A1.2(B)) and again
// after the German annex was applied (DIN EN 1990/NA Tables NA.A.1.1 and
// NA.A.1.2(B)), which give the same values for this building:
// gamma_G,sup 1.35, gamma_G,inf 1.00, gamma_Q 1.50, constraint 1.00;
// psi0: category A 0.7, snow (up to NN + 1000 m) 0.5, wind 0.6,
// temperature 0.6.  The leading action takes psi 1, the others psi0;
// factor = psi x gamma:
//   lead A:     G1 1.35, G2 (favourable) 1.00, A 1.0 x 1.5 = 1.50,
//               snow 0.5 x 1.5 = 0.75, wind 0.6 x 1.5 = 0.90, temp 0.6 x 1.0 = 0.60
//   lead snow:  A 0.7 x 1.5 = 1.05, snow 1.50, wind 0.90, temp 0.60
//   lead wind:  A 1.05, snow 0.75, wind 1.50, temp 0.60
//   lead temp:  A 1.05, snow 0.75, wind 0.90, temp 1.0 x 1.0 = 1.00
TEST_F(Collective_Factors_Test, EurocodePersistentForEachLeadingActionWithAndWithoutTheGermanAnnex)
{
    struct Case {
        const char *what;
        int lead;
        double qa, snow, wind, temp;  // psi of the variable actions
    } cases[] = {
        {"lead A", A_QA, 1.0, 0.5, 0.6, 0.6},
        {"lead snow", A_SNOW, 0.7, 1.0, 0.6, 0.6},
        {"lead wind", A_WIND, 0.7, 0.5, 1.0, 0.6},
        {"lead temperature", A_TEMP, 0.7, 0.5, 0.6, 1.0},
    };
    for (int annex = 0; annex < 2; annex++) {
        if (annex)
            Apply_EC0_Factors();
        for (const Case &c : cases) {
            const std::string what = std::string(c.what) + (annex ? ", German annex" : ", EN 1990");
            Select({G1, G2, QA, SNOW, WIND, TEMP});
            Message_Log_Clear();
            int count = -1;
            Collective_Member *m =
                Get_Collective_Factor_Table(&type, &count, RULE_EUROCODE, c.lead, LIMIT_ULTIMATE, 0, 0, SYMBOLS_NONE);
            Expect_Members(m, count,
                           {{G1, 1, 1, 1.35, 1.35},
                            {G2, 0, 1, 1.00, 1.00},
                            {QA, 1, c.qa, 1.5, c.qa * 1.5},
                            {SNOW, 1, c.snow, 1.5, c.snow * 1.5},
                            {WIND, 1, c.wind, 1.5, c.wind * 1.5},
                            {TEMP, 1, c.temp, 1.0, c.temp}},
                           what);
            EXPECT_EQ(Message_Log().size(), 0u) << what;
        }
    }
}

// The other rules and situations, by hand on the built-in rows
// (DIN 1055-100 Tables A.2-A.4, EN 1990 A1.1/A1.2, DIN 18800-1).
TEST_F(Collective_Factors_Test, RulesSituationsAndMessagesByHand)
{
    const std::vector<std::string> A = {"Einwirkungen vom Typ \"Sonderlast\" bewirken",
                                        "eine \"außergewöhnliche Bemessungssituation\"!"};
    const std::vector<std::string> A_B3 = {A[0],
                                           A[1],
                                           " ",
                                           "------- WARNUNG: -------",
                                           "Es sind mehr als eine",
                                           "Sonderlasteinwirkung",
                                           "ausgewählt !?!",
                                           "-----------------------------"};
    const std::vector<std::string> E = {"Einwirkungen vom Typ \"Erdbeben\" bewirken",
                                        "eine \"Erdbeben-Bemessungssituation\"!"};
    struct Case {
        const char *what;
        int type_id, rule, lead, kind, combination, variant, symbol_mode;
        std::vector<int> selected;
        bool imperfection;
        std::vector<Member> members;
        std::vector<std::string> box;  // first box; empty: none
    } cases[] = {
        // DIN 1055-100, persistent, variant 0: G 1.35 / 1.00, Q 1.5, psi0
        // snow 0.5 -> 0.75, wind 0.6 -> 0.90.
        {"DIN ultimate variant 0",
         500,
         RULE_DIN1055,
         A_QA,
         LIMIT_ULTIMATE,
         0,
         0,
         1,
         {G1, G2, QA, SNOW, WIND},
         false,
         {{G1, 1, 1, 1.35, 1.35},
          {G2, 0, 1, 1.0, 1.0},
          {QA, 1, 1, 1.5, 1.5},
          {SNOW, 1, 0.5, 1.5, 0.75},
          {WIND, 1, 0.6, 1.5, 0.9}},
         {}},
        // Variant 1 (gamma_G 0.90 / 1.10): the favourable G2 0.9.
        {"DIN ultimate variant 1",
         500,
         RULE_DIN1055,
         A_SNOW,
         LIMIT_ULTIMATE,
         0,
         1,
         1,
         {G1, G2, QA, SNOW},
         false,
         {{G1, 1, 1, 1.1, 1.1}, {G2, 0, 1, 0.9, 0.9}, {QA, 1, 0.7, 1.5, 1.05}, {SNOW, 1, 1, 1.5, 1.5}},
         {}},
        // Nonlinear (symbol mode 2): the constraint 1.5 from the nonlin row,
        // psi0 temperature 0.6 -> 0.90; imperfection 4 as member -4, 1 x 1.
        {"DIN ultimate nonlinear",
         500,
         RULE_DIN1055,
         A_QA,
         LIMIT_ULTIMATE,
         0,
         0,
         2,
         {QA, TEMP},
         true,
         {{QA, 1, 1, 1.5, 1.5}, {TEMP, 1, 0.6, 1.5, 0.9}, {-4, 1, 1, 1, 1}},
         {}},
        // The linear row keeps the constraint at 1.0 (symbol mode 1), and
        // an imperfection takes no part.
        {"DIN ultimate linear",
         500,
         RULE_DIN1055,
         A_QA,
         LIMIT_ULTIMATE,
         0,
         0,
         1,
         {TEMP},
         true,
         {{TEMP, 1, 0.6, 1.0, 0.6}},
         {}},
        // DIN accidental: gamma 1.0, psi1 leading (A 0.5), special 1.0.
        {"DIN accidental",
         500,
         RULE_DIN1055,
         A_QA,
         LIMIT_ULTIMATE,
         0,
         0,
         1,
         {G1, QA, SNOW, SPECIAL1},
         false,
         {{G1, 1, 1, 1, 1}, {QA, 1, 0.5, 1, 0.5}, {SNOW, 1, 0, 1, 0}, {SPECIAL1, 1, 1, 1, 1}},
         A},
        // Eurocode, two load cases of one special action: A with B3; gamma
        // 1.0, the leading A psi1 0.5, wind psi2 0 (zero warning follows).
        {"EC accidental, two special load cases",
         500,
         RULE_EUROCODE,
         A_QA,
         LIMIT_ULTIMATE,
         0,
         0,
         1,
         {G1, QA, WIND, SPECIAL1, SPECIAL2},
         false,
         {{G1, 1, 1, 1, 1}, {QA, 1, 0.5, 1, 0.5}, {WIND, 1, 0, 1, 0}, {SPECIAL1, 1, 1, 1, 1}, {SPECIAL2, 1, 1, 1, 1}},
         A_B3},
        // Type 214 takes the accidental rows without a message; the active
        // (German) annex's EC 1 switch 2 lets the leading A take psi2 0.3
        // instead of psi1 0.5.
        {"EC type 214 with a special load case",
         214,
         RULE_EUROCODE,
         A_QA,
         LIMIT_ULTIMATE,
         0,
         0,
         1,
         {QA, SPECIAL1},
         false,
         {{QA, 1, 0.3, 1, 0.3}, {SPECIAL1, 1, 1, 1, 1}},
         {}},
        // Earthquake: psi2 (A 0.3) for all, gamma 1.0.
        {"EC earthquake",
         500,
         RULE_EUROCODE,
         A_QA,
         LIMIT_ULTIMATE,
         0,
         0,
         1,
         {G1, QA, QUAKE},
         false,
         {{G1, 1, 1, 1, 1}, {QA, 1, 0.3, 1, 0.3}, {QUAKE, 1, 1, 1, 1}},
         E},
        // Serviceability, frequent: A leading psi1 0.5; the roof psi2 0 ->
        // factor 0: the member stays, the zero warning is shown.
        {"EC frequent with a roof",
         500,
         RULE_EUROCODE,
         A_QA,
         LIMIT_SERVICEABILITY,
         COMBINATION_FREQUENT,
         0,
         1,
         {G1, QA, ROOF},
         false,
         {{G1, 1, 1, 1, 1}, {QA, 1, 0.5, 1, 0.5}, {ROOF, 1, 0, 1, 0}},
         kZeroWarning},
        // Quasi-permanent: psi2 for all (A 0.3, snow 0 -> zero warning).
        {"EC quasi-permanent",
         500,
         RULE_EUROCODE,
         A_QA,
         LIMIT_SERVICEABILITY,
         COMBINATION_QUASI_PERMANENT,
         0,
         1,
         {QA, SNOW},
         false,
         {{QA, 1, 0.3, 1, 0.3}, {SNOW, 1, 0, 1, 0}},
         kZeroWarning},
        // DIN 18800: main combination psi 0.9 for every variable action,
        // secondary 1.0; gamma_Q 1.5, gamma_G 1.35, prestress 1.2.
        {"DIN 18800 main",
         500,
         RULE_DIN18800,
         0,
         LIMIT_ULTIMATE,
         0,
         0,
         1,
         {G1, QA, SNOW, PRESTRESS},
         false,
         {{G1, 1, 1, 1.35, 1.35}, {QA, 1, 0.9, 1.5, 1.35}, {SNOW, 1, 0.9, 1.5, 1.35}, {PRESTRESS, 1, 0.9, 1.2, 1.08}},
         {}},
        {"DIN 18800 secondary",
         500,
         RULE_DIN18800,
         1,
         LIMIT_ULTIMATE,
         0,
         0,
         1,
         {QA},
         false,
         {{QA, 1, 1, 1.5, 1.5}},
         {}},
        // Characteristic: psi 1, gamma 1.5 x 1 (upper "allways" row) for a
        // variable load case, 1.5 x 1 for G on both sides.
        {"characteristic x 1.5",
         500,
         RULE_CHARACTERISTIC,
         A_QA,
         LIMIT_ULTIMATE,
         0,
         0,
         1,
         {G1, G2, SNOW},
         false,
         {{G1, 1, 1, 1.5, 1.5}, {G2, 0, 1, 1.5, 1.5}, {SNOW, 1, 1, 1.5, 1.5}},
         {}},
    };
    for (const Case &c : cases) {
        type.type_id = c.type_id;
        Select(c.selected, c.imperfection);
        Message_Log_Clear();
        int count = -1;
        Collective_Member *m =
            Get_Collective_Factor_Table(&type, &count, c.rule, c.lead, c.kind, c.combination, c.variant, c.symbol_mode);
        Expect_Members(m, count, c.members, c.what);
        EXPECT_EQ(Box(0), c.box) << c.what;
    }
}

// DIN 1055-100 ultimate: the fatigue rows ("mued") belong to the fatigue
// check (type 33), not to every type whose standard combination is rare.
// Type 500 with std_combination 1: persistent rows, G 1.35, A leading 1.5,
// snow psi0 0.5 x 1.5 = 0.75.  Type 33: gamma mued G 1 / Q 1, psi mued A 1,
// snow 0 (zero warning).
TEST_F(Collective_Factors_Test, FatigueRowsOnlyForTheFatigueCheck)
{
    Select({G1, QA, SNOW});
    type.std_combination = COMBINATION_RARE;
    int count = -1;
    Collective_Member *m =
        Get_Collective_Factor_Table(&type, &count, RULE_DIN1055, A_QA, LIMIT_ULTIMATE, 0, 0, SYMBOLS_NONE);
    Expect_Members(m, count, {{G1, 1, 1, 1.35, 1.35}, {QA, 1, 1, 1.5, 1.5}, {SNOW, 1, 0.5, 1.5, 0.75}}, "type 500");
    type.type_id = 33;
    m = Get_Collective_Factor_Table(&type, &count, RULE_DIN1055, A_QA, LIMIT_ULTIMATE, 0, 0, SYMBOLS_NONE);
    Expect_Members(m, count, {{G1, 1, 1, 1, 1}, {QA, 1, 1, 1, 1}, {SNOW, 1, 0, 1, 0}}, "type 33");
    EXPECT_EQ(Box(0), kZeroWarning);
}

TEST_F(Collective_Factors_Test, CasesWithoutMembers)
{
    int count = -1;
    Select({QA});
    struct Case {
        const char *what;
        int rule, kind, combination, variant;
    } cases[] = {
        {"DIN variant 3", RULE_DIN1055, LIMIT_ULTIMATE, 0, 3},
        {"DIN limit state 3", RULE_DIN1055, 3, 0, 0},
        {"EC combination 8", RULE_EUROCODE, LIMIT_SERVICEABILITY, COMBINATION_NON_FREQUENT, 0},
        {"rule 64", 64, LIMIT_ULTIMATE, 0, 0},
        {"bridge rule without a check", RULE_BRIDGES, LIMIT_ULTIMATE, 0, 0},
        {"DIN 1072 without a check", RULE_DIN1072, LIMIT_ULTIMATE, 0, 0},
    };
    for (const Case &c : cases) {
        count = -1;
        EXPECT_EQ(
            Get_Collective_Factor_Table(&type, &count, c.rule, A_QA, c.kind, c.combination, c.variant, SYMBOLS_NONE),
            nullptr)
            << c.what;
        EXPECT_EQ(count, 0) << c.what;
    }
    // Not allowed in the calculation mode; nothing selected.
    type.collective_modes = 2;
    count = -1;
    EXPECT_EQ(Get_Collective_Factor_Table(&type, &count, RULE_EUROCODE, A_QA, LIMIT_ULTIMATE, 0, 0, SYMBOLS_NONE),
              nullptr);
    EXPECT_EQ(count, 0);
    type.collective_modes = 1;
    Select({});
    EXPECT_EQ(Get_Collective_Factor_Table(&type, &count, RULE_EUROCODE, A_QA, LIMIT_ULTIMATE, 0, 0, SYMBOLS_NONE),
              nullptr);
    count = 7;
    EXPECT_EQ(Build_Collective_Members(RULE_EUROCODE, 0, &Load_Factor_Tables.gamma[0], &Load_Factor_Tables.gamma[0],
                                       &Load_Factor_Tables.psi[0], &Load_Factor_Tables.psi[0], &count, 1.0,
                                       SYMBOLS_NONE),
              nullptr);
    EXPECT_EQ(count, 7);  // unchanged
    EXPECT_EQ(Message_Log().size(), 0u);
}

// Fatigue (type 43): the serviceability gamma rows, psi1 / psi2, and psi 1
// for the fatigue-relevant temperature action; no zero warning although
// snow (psi2 0) comes out as 0.  The annex's psi choice for type 214: with
// switch 2 the leading A takes psi2 0.3 instead of psi1 0.5.
TEST_F(Collective_Factors_Test, FatigueAndTheAnnexPsiChoice)
{
    type.type_id = 43;
    Select({QA, SNOW, TEMP, SPECIAL1});
    int count = -1;
    Collective_Member *m =
        Get_Collective_Factor_Table(&type, &count, RULE_EUROCODE, A_QA, LIMIT_ULTIMATE, 0, 0, SYMBOLS_NONE);
    Expect_Members(m, count, {{QA, 1, 0.5, 1, 0.5}, {SNOW, 1, 0, 1, 0}, {TEMP, 1, 1, 1, 1}, {SPECIAL1, 1, 1, 0, 0}},
                   "fatigue");
    ASSERT_EQ(Message_Log().size(), 1u);  // W3 only
    EXPECT_EQ(Box(0), (std::vector<std::string>{"Sonder- und Erdbebenlasten werden", "beim Ermüdungsnachweis",
                                                "i.d.R. nicht angesetzt!"}));

    type.type_id = 214;
    EC1_Table_Set *tables = Get_EC1_Tables();
    ASSERT_NE(tables, nullptr);
    const EC1_Table_Set saved = *tables;
    tables->switch_a = 2;
    tables->switch_b = 1;
    Select({QA, WIND});
    Message_Log_Clear();
    m = Get_Collective_Factor_Table(&type, &count, RULE_EUROCODE, A_QA, LIMIT_ULTIMATE, 0, 0, SYMBOLS_NONE);
    Expect_Members(m, count, {{QA, 1, 0.3, 1, 0.3}, {WIND, 1, 0, 1, 0}}, "annex choice, lead A");
    m = Get_Collective_Factor_Table(&type, &count, RULE_EUROCODE, A_WIND, LIMIT_ULTIMATE, 0, 0, SYMBOLS_NONE);
    // Wind follows the second switch (1): it keeps its psi1 0.2.
    Expect_Members(m, count, {{QA, 1, 0.3, 1, 0.3}, {WIND, 1, 0.2, 1, 0.2}}, "annex choice, lead wind");
    *tables = saved;
}

// Bridge rules: the load cases of a bridge folder take their category's
// factors (a type without a rule set here: psi 1 / 1, gamma 1 / 0), a
// favourable permanent one the lower gamma 0; load cases outside bridge
// folders get zeros and the unfavourable flag 1.  The guarded entry answers
// only while the dialog has set its check.
TEST_F(Collective_Factors_Test, BridgeMembersAndTheGuardedEntry)
{
    Select({G1, BRIDGE_G, BRIDGE_Q});
    Find_Work_Load_Case(BRIDGE_G)->unfavourable = 0;
    int count = -1;
    EXPECT_EQ(Forward_User_Collective(&type, &count, A_QA), nullptr);
    EXPECT_EQ(count, -1);
    Collective_Table_Check = &check;
    Collective_Member *m = Forward_User_Collective(&type, &count, A_QA);
    Expect_Members(m, count, {{G1, 1, 0, 0, 0}, {BRIDGE_G, 0, 1, 0, 0}, {BRIDGE_Q, 1, 1, 1, 1}}, "bridge");
    m = Get_Collective_Factor_Table(&type, &count, RULE_BRIDGES, A_QA, LIMIT_ULTIMATE, 0, 0, SYMBOLS_NONE);
    Expect_Members(m, count, {{G1, 1, 0, 0, 0}, {BRIDGE_G, 0, 1, 0, 0}, {BRIDGE_Q, 1, 1, 1, 1}}, "bridge rule");
    EXPECT_EQ(Message_Log().size(), 0u);  // no zero warning for bridges
    Select({});
    count = 5;
    EXPECT_EQ(Build_Bridge_Collective_Members(&type, &count, 0), nullptr);
    EXPECT_EQ(count, 5);
    Collective_Table_Check = nullptr;
}

}  // namespace
