// The EC 0 section of the annex listing, byte for byte against a fixture
// checked by hand, and its parts by the registry entry of the running
// program.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "annex/ec0_group.h"
#include "tests/annex/annex_listing_fixture.h"

namespace {

class EC0Listing : public Annex_Listing_Test {
protected:
    static std::string Listing()
    {
        return test_support::Written_Bytes([](FILE *f) { List_EC0_Params(f); });
    }
    static std::string Fixture()
    {
        return test_support::Read_Bytes(test_support::Data_Dir() + "/annex/ec0_listing_standard.rbl");
    }
};

using test_support::Replaced;

// The fixture's values were read line by line against the standard rows of
// EN 1990 (Tables A1.1 to A1.4 for buildings, A2.1 to A2.4 for bridges, the
// factor a 0.80 / 0.70 / 0.60) as data/README.md gives them, not taken
// from the program's tables: e.g. gamma_G 1.35 / 1.00 and gamma_Q 1.50 /
// 0.00 (persistent), psi of categories A, B 0.70 0.50 0.30 0.30, railway
// gr31 0.80 0.60 0.00, and "a" for psi 1 of LM 71, SW/0 and the earth
// pressure.
TEST_F(EC0Listing, StandardSetWithoutRegistryEntry)
{
    Activate("EC-Standardparameter");
    const std::string expected = Fixture();
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Listing(), expected);
}

// A host's German numeric locale does not reach the listing's numbers.
TEST_F(EC0Listing, NumbersWithDecimalPointsInAGermanLocale)
{
    Activate("EC-Standardparameter");
    WALL_USE_GERMAN_LOCALE();
    EXPECT_EQ(Listing(), Fixture());
}

// The German annex differs from the standard set only in the persistent
// upper factor of road and pedestrian traffic on bridges, 1.35 for 1.50
// (data/README.md), and in its name.
TEST_F(EC0Listing, DeutschlandWithoutRegistryEntry)
{
    std::string expected = Fixture();
    ASSERT_FALSE(expected.empty());
    expected = Replaced(expected, " EC-Standardparameter\n", " Deutschland\n");
    expected = Replaced(expected, " EC-Standardparameter\n", " Deutschland\n");
    expected = Replaced(expected, " Straßenverkehr                         1.50  0.00\n",
                        " Straßenverkehr                         1.35  0.00\n");
    expected = Replaced(expected, " Fußgängerverkehr                       1.50  0.00\n",
                        " Fußgängerverkehr                       1.35  0.00\n");
    EXPECT_EQ(Listing(), expected);
}

// Which parts stand for which registry entry: rule 0 of group 0 is the
// building part, rule 1 the bridge part; the heading table of the annexes
// only with an entry.  The shipped entry of the wall program carries the
// word "0" for group 0, which is no rule text: both parts.
TEST_F(EC0Listing, PartsByRegistry)
{
    struct Case {
        const char *what;
        std::string text;  // registry file of application 101; "" none, "installed" the shipped one
        bool building, bridge, heading;
    } cases[] = {
        {"no entry", "", true, true, false},
        {"shipped wall program", "installed", true, true, true},
        {"rule word 10", "#NADS -1\n10 0 0 0 0 0 0 0 0 0\n", true, false, false},
        {"rule word 01", "#NADS -1\n01 0 0 0 0 0 0 0 0 0\n", false, true, true},
        {"rule word 11", "#NADS -1\n11 0 0 0 0 0 0 0 0 0\n", true, true, true},
        {"rule word 00", "#NADS -1\n00 0 0 0 0 0 0 0 0 0\n", false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.text == "installed")
            Use_Installed_Registry();
        else if (!c.text.empty())
            Registry(c.text);
        else
            Reset_Annex_State_For_Tests();
        const std::string text = Listing();
        EXPECT_EQ(text.find("Lastfaktoren (Hochbau)") != std::string::npos, c.building);
        EXPECT_EQ(text.find("Lastfaktoren (Brückenbau)") != std::string::npos, c.bridge);
        EXPECT_EQ(text.find("Nationale Anhänge zu den Eurocodes") != std::string::npos, c.heading);
        EXPECT_EQ(text.find("Kombinationsbeiwerte Eisenbahnbrücken") != std::string::npos, c.bridge);
        if (c.heading) {  // the heading table opens the bridge part
            EXPECT_LT(text.find("Nationale Anh"), text.find("Lastfaktoren (Br"));
        }
        if (!c.building && !c.bridge) {
            EXPECT_EQ(text, "");
        }
    }
}

// An annex name comes from a file: the markup byte and line breaks in it
// would steer the listing, so they are left out of the name's line.
TEST_F(EC0Listing, AnnexNameCleanedOfControlBytes)
{
    Get_NAD_Name();
    Set_Active_NAD_Name("Nord╬H\r\n#END_OF_TEXT\n\tX");
    const std::string text = Listing();
    EXPECT_NE(text.find("\n Nord"
                        "H#END_OF_TEXTX\n0 0 -1 -1\n"),
              std::string::npos)
        << text.substr(0, 300);
    EXPECT_EQ(List_EC0_Params(nullptr), 0);
}

}  // namespace
