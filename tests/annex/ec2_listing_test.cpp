// The EC 2 block of the annex listing: byte for byte for the standard set
// and the German annex (tests/data/annex/make_annex_listings.py writes the
// expected bytes from the groups' values), the row flags of the running
// program, and the rows that depend on value modes, the German annex and
// the lower bounds.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "annex/active_annex.h"
#include "annex/registry.h"
#include "annex/ec2_listing.h"
#include "annex/ec2_rule_flags.h"
#include "tests/annex/annex_listing_fixture.h"
#include "tests/test_support.h"

namespace {

class EC2Listing : public Annex_Listing_Test {
protected:
    // A rule word for group 2 with '1' at the given positions.
    void Rule_Positions(std::initializer_list<int> positions)
    {
        std::string word(33, '0');
        for (int p : positions)
            word[p] = '1';
        Registry("#NADS -1\n0 0 " + word + " 0 0 0 1 0 0 0\n");
    }
    static std::string Listing()
    {
        return test_support::Written_Bytes([](FILE *f) { List_EC2_Params(f); });
    }
    static bool Has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }
};

TEST_F(EC2Listing, StandardSetAndGermanAnnex) { Expect_Both_Annexes(List_EC2_Params, "ec2_listing"); }

// The wall program (101) of the installation: its registry entry gives the
// rule word "0" for EC 2, so its users see every row, as without an entry.
TEST_F(EC2Listing, WallProgramOfTheInstallation)
{
    Use_Installed_Registry();
    Expect_Both_Annexes(List_EC2_Params, "ec2_listing");
    EXPECT_EQ(Current_App_Entry(), 101);
}

TEST_F(EC2Listing, RowFlagsOfTheRunningProgram)
{
    Set_EC2_Rule_Flags();  // no entry: every flag
    for (int f = 0; f < EC2_RULE_FLAGS; ++f)
        EXPECT_EQ(EC2_Rule_Flags[f], 1) << f;

    // The installed wall program carries the word "0" for EC 2: no rule
    // text, every rule shown.
    Use_Installed_Registry();
    Set_EC2_Rule_Flags();
    for (int f = 0; f < EC2_RULE_FLAGS; ++f)
        EXPECT_EQ(EC2_Rule_Flags[f], 1) << f;

    // A plain group mask: 101 has no row set of its own, so flags 1, 30, 32.
    Registry("#NADS 64\n");
    Set_EC2_Rule_Flags();
    for (int f = 0; f < EC2_RULE_FLAGS; ++f)
        EXPECT_EQ(EC2_Rule_Flags[f], f == 1 || f == 30 || f == 32) << f;

    // Rule positions: 32 is flag 25, 31 flag 0, 0 flag 32; with both family
    // positions off flag 1 is set all the same.
    Rule_Positions({32, 7});
    Set_EC2_Rule_Flags();
    for (int f = 0; f < EC2_RULE_FLAGS; ++f)
        EXPECT_EQ(EC2_Rule_Flags[f], f == 25 || f == 24 || f == 1) << f;
}

// Position 0 alone: the head and the 2.4.2.4 lines of the persistent
// situation and the serviceability state; the 5.10.9 lines need flag 0.
TEST_F(EC2Listing, PartialFactorsOnly)
{
    Rule_Positions({0});
    std::string text = Listing();
    const std::string table =
        "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n"
        " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl\n"
        "              └╬\\c╬r = 1.50   └╬\\s╬r = 1.15         ständige und vorü"
        "bergehende Bemessungssituation\n"
        " 2.4.2.4(2)   └╬\\c╬r = 1.00   └╬\\s╬r = 1.00         Grenzzustand der "
        "Gebrauchstauglichkeit\n#END_OF_TEXT\n";
    ASSERT_GE(text.size(), table.size());
    EXPECT_EQ(text.substr(text.size() - table.size()), table);

    // With flag 0 (position 31) and without the buildings family the bridge
    // factors stand under 2.4.2.4(1), and the EN 1992-2 table follows.
    Rule_Positions({0, 31});
    Get_EC2_Params()->gamma_c_bridge[0] = 1.45;
    text = Listing();
    EXPECT_TRUE(Has(text, "└╬\\c╬r = 1.45   └╬\\s╬r = 1.15         ständige"));
    EXPECT_TRUE(Has(text, " 5.10.9(1)P "));
    EXPECT_TRUE(Has(text, "#SHOWTABLE\n0 0 1\n EN 1992-2 (EC 2, Betonbrücken)\n"));
    EXPECT_FALSE(Has(text, "EN 1992-1-2"));
}

// The German annex (header 1): in mode 2 lambda_lim, As,min of beams,
// rho_w,min and As,vmin of walls list "s. NA-DE", kp in every mode; in
// mode 1 the four list their constants.
TEST_F(EC2Listing, GermanAnnexRowsByValueMode)
{
    EC2_Record *g = Get_EC2_Params();
    ASSERT_NE(g->header, 0);
    std::string text = Listing();
    for (const char *row : {" 5.8.3.1(1)   ┼╬\\lim╬r s. NA-DE", " 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE",
                            " 9.2.2(5)     ╦╬\\w,min╬r s. NA-DE", " 9.6.2(1)     A╬\\s,vmin╬r s. NA-DE",
                            " 12.6.3(2)    k╬\\p╬r s. NA-DE"})
        EXPECT_TRUE(Has(text, row)) << row;
    g->mode_lambda_lim = g->mode_as_min_beams = g->mode_rho_w_min = g->mode_as_vmin_walls = 1;
    text = Listing();
    EXPECT_TRUE(Has(text, " 5.8.3.1(1)   ┼╬\\lim╬r = 16.00                  Grenzwert"));
    EXPECT_TRUE(Has(text, " 9.2.1.1(1)   A╬\\s,min╬r = 1.00  cm²            Mindestbewehrung"));
    EXPECT_TRUE(Has(text, " 9.2.2(5)     ╦╬\\w,min╬r = 0.160                Mindestbewehrungsgrad"));
    EXPECT_TRUE(Has(text, " 9.6.2(1)     A╬\\s,vmin╬r = 0.00                Vertikale"));
    EXPECT_TRUE(Has(text, " 12.6.3(2)    k╬\\p╬r s. NA-DE"));
}

TEST_F(EC2Listing, LowerBoundsAndFireClasses)
{
    Activate("EC-Standardparameter");
    EC2_Record *g = Get_EC2_Params();
    // 9.5.2(2): the lower bound line only above 0.0001.
    g->as_min_columns_lower = 0.0001;
    g->as_min_columns_lower_bridge = 0.00011;
    std::string text = Listing();
    const std::string column = " 9.5.2(2)     A╬\\s,min╬r = 0.100 N╬\\Ed╬r/f╬\\yd╬r";
    EXPECT_TRUE(Has(text, column + "        Mindestbewehrung für Stützen [cm²]\n"));
    EXPECT_TRUE(Has(text, column + "\n                     ≥ 0.000 A╬\\c╬r             Mindestbewehrung"));
    // 9.2.1.1(1): the group's own lower bound of the beams.
    g->as_min_beams_lower = 0.0015;
    EXPECT_TRUE(Has(Listing(), "\n                     ≥ 0.0015 b╬\\t╬r d          Mindestbewehrung für Balken"));
    // EN 1992-1-2: class X of the steel, the high-strength class with one
    // digit, lambda_c interpolated.
    g->fire_steel_class = 1;
    g->high_strength_class = 3;
    g->mode_lambda_c = 2;
    g->lambda_c_factor = 0.25;
    text = Listing();
    EXPECT_TRUE(Has(text, " 3.2.3(5)     Klasse X (Tabelle 3.2b)       Betonstahl-Klasse"));
    EXPECT_TRUE(Has(text, " 6.1(5)       Klasse 3 (Tabelle 6.1N)       hochfester Beton"));
    EXPECT_TRUE(Has(text, " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\cu╬r + 0.250 (┼╬\\co╬r-┼╬\\cu╬r)    "
                          "thermische Leitfähigkeit des Betons\n"
                          "                                            ┼╬\\co╬r oberer Grenzwert"));
    g->fire_steel_class = 2;  // any value but 1 is class N
    EXPECT_TRUE(Has(Listing(), "Klasse N (Tabelle 3.2a)"));
}

}  // namespace
