// The load-combination table: factorisation texts (groups of equal factor
// pairs, brackets, left-out cases) and the table of three combinations,
// worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "tests/listing/writer_test_util.h"

namespace {

using listing_test::Writer_Test;
using Combination_Table = Writer_Test;

const char *Situation_Names(int id) { return id == 0 ? "ständig" : id == 1 ? "außergew." : nullptr; }
const char *Case_Names(int index) { return index == 1 ? "G2" : nullptr; }

// Three load cases, three combinations:
// 1: 1.35 x 1.0 on cases 1 and 2, 1.5 x 1.0 on case 3;
// 2: 1.0 x 1.0 on cases 1 and 2, case 3 with a first factor 0;
// 3: case 1 with a second factor 0, 1.5 x 0.7 on cases 2 and 3.
void Three_Combinations(Combination_List *list)
{
    Init_Combination_List(3, 3, list);
    list->combinations[0].first_factors = {1.35, 1.35, 1.5};
    list->combinations[1].first_factors = {1.0, 1.0, 0.0};
    list->combinations[2].first_factors = {1.0, 1.5, 1.5};
    list->combinations[2].second_factors = {0.0, 0.7, 0.7};
    list->combinations[2].situation = 1;
    list->situation_name = Situation_Names;
}

const std::string DOT = "╬/.╬r";   // the raised multiplication point

TEST_F(Combination_Table, FactorisationTexts)
{
    Combination_List list;
    Three_Combinations(&list);
    Write_Combination_Table(nullptr, &list);
    EXPECT_EQ(Combination_Text(0), "1.35" + DOT + "(Lf1+Lf2)+1.5" + DOT + "Lf3");
    EXPECT_STREQ(Combination_Text(1), "Lf1+Lf2");
    EXPECT_EQ(Combination_Text(2), "1.5" + DOT + "0.7" + DOT + "(Lf2+Lf3)");
    EXPECT_STREQ(Combination_Text(3), "???");
    // A case numbered -1 is left out everywhere; the case-name callback
    // names the cases it knows.
    list.case_numbers[0] = -1;
    list.case_name = Case_Names;
    Write_Combination_Table(nullptr, &list);
    EXPECT_EQ(Combination_Text(0), "1.35" + DOT + "G2+1.5" + DOT + "Lf3");
    EXPECT_STREQ(Combination_Text(1), "G2");
    Free_Combination_List(&list);
    EXPECT_EQ(list.case_count, 0);
    EXPECT_TRUE(list.combinations.empty());
}

// Hand-worked table (names hidden by default): texts of 30, 7 and 25 bytes
// that print 22, 7 and 17 characters give slot 31 and width 23; situation
// width 9 + 1 = 10.  Column widths: LK 3, "Bemessungssit." 14 + 1 = 15,
// "Faktorisierung" 23; tab positions 3 + 1 = 4 and 4 + 15 + 1 = 20.
// Titles centred: LK at 1 + 0.5 -> 2, Bemessungssit. at 2, Faktorisierung
// at 1 + 4.5 -> 6.  Text cells "  " + text, padded to slot - 1 and cut back
// by slot - width, with one blank more per hidden markup byte.
TEST_F(Combination_Table, TableOfThreeCombinations)
{
    Combination_List list;
    Three_Combinations(&list);
    Write_Combination_Table(out.f, &list);
    const std::string expected = "#RBL_setYPositionCM 1 0.1000\n"
                                 "#SHOWTABLE\n 0 0 0\n"
                                 " 1 0 -1 -1 2\n"
                                 " 4.000000 20.000000\n"
                                 " ╬r  LK╬r  Bemessungssit.╬r      Faktorisierung    \n"
                                 "   1  ständig         1.35" +
                                 DOT + "(Lf1+Lf2)+1.5" + DOT +
                                 "Lf3\n"
                                 "   2  ständig         Lf1+Lf2               \n"
                                 "   3  außergew.       1.5" +
                                 DOT + "0.7" + DOT +
                                 "(Lf2+Lf3)     \n"
                                 "#END_OF_TEXT\n"
                                 "#RBL_setYPositionCM 1 -0.4000\n"
                                 "#RBL_setFlags 0x380\n";
    EXPECT_EQ(out.Bytes(), expected);
}

TEST_F(Combination_Table, NamesAndHeadFlag)
{
    Combination_List list;
    Init_Combination_List(2, 11, &list);
    list.hide_names = 0;
    list.hide_situations = 1;
    list.head_flag = 1;
    list.combinations[0].name = "Grund 100%";
    Write_Combination_Table(out.f, &list);
    const std::string bytes = out.Bytes();
    // More than ten combinations: listing flags 640 first, 896 last.
    EXPECT_EQ(bytes.rfind("#RBL_setFlags 0x280\n", 0), 0u) << bytes;
    EXPECT_NE(bytes.find(" 1 0 -1 -1 2 0 0 0 0 0 0 0 2\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("Bezeichnung"), std::string::npos);
    EXPECT_EQ(bytes.find("Bemessungssit."), std::string::npos);
    EXPECT_NE(bytes.find("  Grund 100%  "), std::string::npos);
    EXPECT_NE(bytes.find("  ???  "), std::string::npos);
    EXPECT_STREQ(Combination_Text(0), "Lf1+Lf2");
    EXPECT_EQ(bytes.substr(bytes.size() - 20), "#RBL_setFlags 0x380\n");
}

}  // namespace
