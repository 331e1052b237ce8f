// The EC 3 block of the annex listing: byte for byte for the standard set
// and the German annex (tests/data/annex/make_annex_listings.py writes the
// expected bytes from the groups' values), its tables and rows by the rule
// words of the running program, and the annex name cleaned for the listing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "annex/active_annex.h"
#include "annex/registry.h"
#include "tests/annex/annex_listing_fixture.h"
#include "tests/test_support.h"

namespace {

class EC3Listing : public Annex_Listing_Test {
protected:
    // The running program gets the rule word for group 3.
    void Rule_Word(const std::string &word) { Registry("#NADS -1\n0 0 0 " + word + " 0 0 1 0 0 0\n"); }
    static std::string Listing()
    {
        return test_support::Written_Bytes([](FILE *f) { List_EC3_Params(f); });
    }
};

TEST_F(EC3Listing, StandardSetAndGermanAnnex) { Expect_Both_Annexes(List_EC3_Params, "ec3_listing"); }

// The wall program (101) of the installation: its registry entry gives the
// rule word "0" for EC 3, so its users see every row, as without an entry.
TEST_F(EC3Listing, WallProgramOfTheInstallation)
{
    Use_Installed_Registry();
    Expect_Both_Annexes(List_EC3_Params, "ec3_listing");
    EXPECT_EQ(Current_App_Entry(), 101);
}

// With every position off the block is the title table, the EN 1993-1-1
// title and a value table of its column line only.
TEST_F(EC3Listing, AllPositionsOff)
{
    Rule_Word("00");
    const std::string text = Listing();
    const std::string tail =
        "#SHOWTABLE\n0 0 1\n EN 1993-1-1 (EC 3, Hochbau), NA Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n"
        "#RBL_setYPositionCM 1 -0.5000\n#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
        " Kapitel      Wert                          Bedeutung\n#END_OF_TEXT\n";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_EQ(text.find("#SHOWTABLE\n0 0 1\n"), text.rfind("#SHOWTABLE\n0 0 1\n"));  // one standard only
}

TEST_F(EC3Listing, TablesAndRowsByRuleWord)
{
    struct Case {
        const char *word;
        bool imperfections, situation, gamma_M2, bolts, accidental, buckling, fire, joints, plates, fatigue, cranes;
    } cases[] = {
        {"1", false, true, false, false, false, false, false, false, false, false, false},
        {"11", false, true, true, false, false, false, false, false, false, false, false},
        {"111", false, false, true, true, false, false, false, false, false, false, false},
        // Position 3 without 2: the joint table, which the page hides.
        {"1001", false, true, false, false, false, false, false, true, false, false, false},
        {"10001", false, true, false, false, true, false, false, false, false, false, false},
        {"00000100001", true, false, false, false, false, true, false, false, false, false, false},
        {"0000001110", false, false, false, false, false, false, false, false, true, true, true},
        {"0000000001", false, false, false, false, false, false, true, false, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.word);
        Rule_Word(c.word);
        const std::string t = Listing();
        auto has = [&t](const char *s) { return t.find(s) != std::string::npos; };
        EXPECT_EQ(has(" 5.3.2(3)b)"), c.imperfections);
        EXPECT_EQ(has("ständige/vorüberg. Situation"), c.situation);
        EXPECT_EQ(has("\\M2╬r"), c.gamma_M2);
        EXPECT_EQ(has("bzw. Beanspruchbarkeit von Schrauben,"), c.bolts);
        EXPECT_EQ(has("außergewöhnliche Situation"), c.accidental);
        EXPECT_EQ(has(" 6.3.2.2(2)"), c.buckling);
        EXPECT_EQ(has("EN 1993-1-2 (EC 3, Brandfall), NA Deutschland"), c.fire);
        EXPECT_EQ(has("EN 1993-1-8"), c.joints);
        EXPECT_EQ(has("EN 1993-1-5"), c.plates);
        EXPECT_EQ(has("EN 1993-1-9"), c.fatigue);
        EXPECT_EQ(has("EN 1993-6"), c.cranes);
    }
}

// 6.3.2.3(2): a typed f is listed with two decimals (the page edits three),
// a typed kc with three.
TEST_F(EC3Listing, FactorFAndKc)
{
    Rule_Word("00000100000");
    EC3_1_Record &p = Get_EC3_Params()->part1;
    p.f_given = 1;
    p.f = 0.957;
    EXPECT_NE(Listing().find(" 6.3.2.3(2)   Faktor f = 0.96               Berechnung des Abminderungsfaktors "
                             "╝╬\\LT╬r\n"),
              std::string::npos);
    p.f_given = 0;
    p.kc_from_table = 0;
    p.kc = 0.94;
    p.f_modification = 0;
    const std::string t = Listing();
    EXPECT_NE(t.find(" 6.3.2.3(2)   Beiwert k╬\\c╬r = 0.940            Berechnung des Abminderungsfaktor "
                     "╝╬\\LT╬r\n"),
              std::string::npos);
    EXPECT_NE(t.find("              von ╝╬\\LT╬r nicht ansetzen        Allgemeiner Fall\n"), std::string::npos);
}

// A name from a user's annex file: the markup byte and line ends would act
// in the listing; they are left out of the title lines.
TEST_F(EC3Listing, AnnexNameCleanedOfListingControlBytes)
{
    Rule_Word("00");
    Get_NAD_Name();
    Set_Active_NAD_Name("Nord╬H\r\n#END_OF_TEXT");
    EXPECT_EQ(Get_NAD_Listing_Name(), "NordH#END_OF_TEXT");
    const std::string t = Listing();
    EXPECT_NE(t.find("\n NordH#END_OF_TEXT\n0 0 -1 -1\n"), std::string::npos);
    EXPECT_NE(t.find(" EN 1993-1-1 (EC 3, Hochbau), NA NordH#END_OF_TEXT\n"), std::string::npos);
}

}  // namespace
