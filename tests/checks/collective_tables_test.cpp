// The design situation of a collective and the tables of collectives:
// exact texts of the column and the row-wise tables and of the generated
// collectives' table, the layout limits of each type family, the timber
// columns with kmod and gamma_M worked out by hand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "checks/check_list.h"
#include "checks/check_settings.h"
#include "checks/collective_tables.h"
#include "checks/work_lists.h"
#include "tests/test_support.h"

namespace {

// Actions (position: number, type, class): 0: 1 permanent, class 0;
// 1: 2 variable, class 2 (medium); 2: 3 special; 3: 4 earthquake.
// Load cases 1, 2 of action 0, 3 of action 1, 4 of the special action, 5
// of the earthquake action, then more of action 1 up to load_cases; one
// imperfection 1 when asked.
void Fill_Lists(int load_cases = 5, int imperfections = 0)
{
    Init_Work_Actions(4);
    Add_Work_Action(1, "G", WORK_PERMANENT, 0, 0, 0, 0);
    Add_Work_Action(2, "Q", WORK_VARIABLE, 1, 0, 2, 0);
    Add_Work_Action(3, "Anprall", WORK_SPECIAL, 0, 0, 4, 0);
    Add_Work_Action(4, "Erdbeben", WORK_EARTHQUAKE, 0, 0, 4, 0);
    Init_Work_Groups(0);
    Init_Work_Load_Cases(load_cases);
    const int positions[5] = {0, 0, 1, 2, 3};
    for (int i = 1; i <= load_cases; i++)
        Add_Work_Load_Case(i, "LF", i <= 5 ? positions[i - 1] : 1, 0);
    Init_Work_Imperfections(imperfections);
    for (int i = 1; i <= imperfections; i++)
        Add_Work_Imperfection(i, "Schiefstellung");
    ASSERT_EQ(Finish_Work_Lists(), 1);
}

Load_Collective_Record *Collective(Design_Check_Record *check, int number,
                                   const std::vector<Collective_Member> &members)
{
    Load_Collective_Record *k = New_Load_Collective(check);
    k->owner = check;
    check->collective_count++;
    k->number = number;
    k->members = static_cast<Collective_Member *>(std::malloc(members.size() * sizeof(Collective_Member)));
    for (size_t i = 0; i < members.size(); i++)
        k->members[i] = members[i];
    k->member_count = static_cast<int>(members.size());
    return k;
}

Collective_Member M(int load_case, double factor) { return {load_case, 1, 1.0, factor, factor}; }

class Collective_Tables_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Free_All_Checks();
        Free_Work_Lists();
        Reset_Check_Settings();
    }
    void TearDown() override
    {
        Free_All_Checks();
        Free_Work_Lists();
        Reset_Check_Settings();
    }
    Check_Type_Record type{};
    Design_Check_Record *Check(int type_id, int calc_mode = CALC_LINEAR)
    {
        type.type_id = type_id;
        type.calc_mode = calc_mode;
        Design_Check_Record *c = New_Design_Check();
        c->type = &type;
        c->number = 5;
        return c;
    }
    static std::string Table(const Design_Check_Record *check, const Generation_Rule_Record *rule = nullptr)
    {
        const std::string listing =
            test_support::Written_Bytes([&](FILE *f) { EXPECT_EQ(List_Collectives(check, rule, f), 1); });
        EXPECT_EQ(test_support::Listing_Damage_Marks(listing), "");
        return listing;
    }
};

TEST_F(Collective_Tables_Test, SituationOfACollective)
{
    Fill_Lists();
    Design_Check_Record *c = Check(101);
    struct Case {
        std::vector<Collective_Member> members;
        int special, earthquake;
        const char *label;
    };
    const std::vector<Case> cases = {
        {{M(1, 1.35), M(3, 1.5)}, 0, 0, "SV"},
        {{M(-1, 1.0)}, 0, 0, "SV"},  // an imperfection only: no load case found
        {{M(1, 1.0), M(4, 1.0)}, 1, 0, "A "},
        {{M(1, 1.0), M(5, 1.0)}, 0, 1, "E "},
        {{M(4, 1.0), M(5, 1.0)}, 1, 1, "A "},  // special and earthquake: special wins
        {{}, 0, 0, "SV"},
    };
    for (size_t i = 0; i < cases.size(); i++) {
        SCOPED_TRACE(i);
        const Load_Collective_Record *k = Collective(c, static_cast<int>(i) + 1, cases[i].members);
        EXPECT_EQ(Collective_Has_Special_Load(k), cases[i].special);
        EXPECT_EQ(Collective_Has_Earthquake_Load(k), cases[i].earthquake);
        EXPECT_STREQ(Collective_Situation_Label(k), cases[i].label);
    }
    EXPECT_EQ(Collective_Has_Special_Load(nullptr), 0);
    EXPECT_EQ(Collective_Has_Earthquake_Load(nullptr), 0);
    Free_Work_Lists();
    EXPECT_EQ(Collective_Has_Special_Load(c->collectives.head->next->next), 0);  // empty lists
}

TEST_F(Collective_Tables_Test, ColumnTableOfAnOrdinaryType)
{
    Fill_Lists(3, 1);
    Design_Check_Record *c = Check(101);
    Collective(c, 1, {M(1, 1.35), M(3, 1.5)});
    Collective(c, 2, {M(2, 1.05)});
    // Three load cases: widths 6.0 and 3 * 5 + 6.7 = 21.7; the imperfection
    // has no column for a linear type.
    EXPECT_EQ(Table(c), "#SHOWTABLE\n0 1 1\n ╬HLastkollektive zum Nachweis 5╬r\n"
                        " Faktorisierung der Lastfälle. Negative Lastfallnummern beziehen sich auf Imperfektionen\n"
                        "1 0 -1 -1 2\n6.0 21.7\n  LK     1    2    3 \n"
                        "    1   1.35      1.50\n"
                        "    2        1.05     \n"
                        "#END_OF_TEXT\n\n");
    // Under a generation rule; a product of 123.456 keeps "123.4".
    Free_All_Checks();
    c = Check(101, CALC_NONLINEAR);
    Generation_Rule_Record rule{};
    rule.number = 2;
    Collective(c, 7, {M(2, 123.456), M(-1, 1.0)});
    // Nonlinear with an imperfection: f = 4, groups 2 (no situation
    // column), the imperfection as column -1.
    EXPECT_EQ(Table(c, &rule),
              "#SHOWTABLE\n0 1 1\n ╬HLastkollektive der Generierungsvorschrift 2 zum Nachweis 5╬r\n"
              " Faktorisierung der Lastfälle. Negative Lastfallnummern beziehen sich auf Imperfektionen\n"
              "1 0 -1 -1 2\n6.0 21.7\n  LK     1    2    3    -1 \n"
              "    7       123.4       1.00\n"
              "#END_OF_TEXT\n\n");
    EXPECT_EQ(List_Collectives(nullptr, nullptr, stdout), 0);
}

// Type 121 (DIN 1052): the largest kmod of the collective's load cases: permanent class 0 -> kmod[0] = 0.6, medium class 2 -> kmod[2] =
// 0.8, special class 4 -> 1.1; gamma_M 1.3 persistent, 1.0 accidental,
// 1.3 earthquake (start values of the settings).
TEST_F(Collective_Tables_Test, TimberColumnsShowKmodAndGammaM)
{
    Fill_Lists(5, 1);
    Design_Check_Record *c = Check(121);
    Collective(c, 1, {M(1, 1.35), M(3, 1.5)});  // 0.6 and 0.8 -> 0.8, SV
    Collective(c, 2, {M(1, 1.0), M(4, 1.0)});  // special: A, 1.1, gamma_M 1.0
    Collective(c, 3, {M(1, 1.0), M(5, 1.0)});  // earthquake: E, 1.1, gamma_M 1.3
    EXPECT_EQ(Table(c), "#SHOWTABLE\n0 1 2\n ╬HLastkollektive zum Nachweis 5╬r\n"
                        " Faktorisierung der Lastfälle. Negative Lastfallnummern beziehen sich auf Imperfektionen\n"
                        " BS=Bemessungssituation, SV=ständig und vorübergehend, A=außergewöhnlich, E=Erdbeben\n"
                        "1 0 -1 -1 2\n6.0 31.7\n  LK     1    2    3    4    5    BS  k╬\\mod╬r  └╬\\M╬r\n"
                        "    1   1.35      1.50            SV  0.80 1.30\n"
                        "    2   1.00           1.00       A   1.10 1.00\n"
                        "    3   1.00                1.00  E   1.10 1.30\n"
                        "#END_OF_TEXT\n\n");
}

TEST_F(Collective_Tables_Test, ManyColumnsGoRowWise)
{
    struct Layout_Case {
        int type_id, calc_mode, load_cases, imperfections;
        bool row_wise, legend;
    };
    const std::vector<Layout_Case> cases = {
        {31, CALC_LINEAR, 25, 0, true, true},      {31, CALC_LINEAR, 24, 0, false, true},
        {121, CALC_LINEAR, 23, 0, true, true},     {121, CALC_LINEAR, 22, 0, false, true},
        {101, CALC_NONLINEAR, 24, 2, true, false}, {101, CALC_LINEAR, 24, 2, false, false},
        {101, CALC_LINEAR, 25, 0, false, false},
    };
    for (const Layout_Case &l : cases) {
        SCOPED_TRACE(std::to_string(l.type_id) + " " + std::to_string(l.load_cases));
        Free_All_Checks();
        Fill_Lists(l.load_cases, l.imperfections);
        Design_Check_Record *c = Check(l.type_id, l.calc_mode);
        Collective(c, 1, {M(1, 1.35), M(3, 1.5)});
        const std::string t = Table(c);
        EXPECT_EQ(t.find("0.0 4.0 10.0\n  LF  Fakt.\n") != std::string::npos, l.row_wise) << t;
        EXPECT_EQ(t.find(" BS=Bemessungssituation") != std::string::npos, l.legend);
    }
    // The row-wise form of type 31 and of type 121.
    Free_All_Checks();
    Fill_Lists(25);
    Design_Check_Record *c = Check(31);
    Collective(c, 1, {M(1, 1.35), M(4, 1.0)});
    EXPECT_NE(
        Table(c).find("1 0 -1 -1 3\n0.0 4.0 10.0\n  LF  Fakt.\n ╬{╬R0xf00} ╬bLK 1: (A )╬r\n   1  1.35\n   4  1.00\n"
                      "#END_OF_TEXT\n\n"),
        std::string::npos);
    type.type_id = 121;
    EXPECT_NE(Table(c).find(" ╬{╬R0xf00} ╬bLK 1: (A )╬r\n ╬{╬R0xf00} kmod=1.10╬r\n   1  1.35\n"), std::string::npos);
}

TEST_F(Collective_Tables_Test, TableOfTheGeneratedCollectives)
{
    Fill_Lists(2, 1);
    Design_Check_Record *c = Check(101);
    Collective(c, 8, {M(1, 1.35), M(-1, 1.0)});
    Current_Collective = Collective(c, 9, {M(2, 1.5)});
    // Two load cases: w = 24, filler 24 - 2 * 5 = 14 blanks; rows numbered
    // from 1 whatever the collectives' numbers.
    const std::string filler(14, ' ');
    EXPECT_EQ(test_support::Written_Bytes([](FILE *f) { EXPECT_EQ(Write_Generated_Collective_Table(f), 1); }),
              "#SHOWTABLE\n0 1 0\n generierte Lastkollektive (zeilenweise)\n2 0 -1 -1 2\n6.0 30.000000\n"
              " Last-  Faktoren der Lastfälle  Imperfekt.\n"
              " koll.    1    2" +
                  filler +
                  "    1\n"
                  "    1   1.35  -  " +
                  filler +
                  " 1.00\n"
                  "    2    -   1.50" +
                  filler +
                  "  -  \n"
                  "#END_OF_TEXT\n\n");
    Current_Collective = nullptr;
    EXPECT_EQ(Write_Generated_Collective_Table(stdout), 0);
}

}  // namespace
