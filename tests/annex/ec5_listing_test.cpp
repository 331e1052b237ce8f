// The EC 5 block of the annex listings, byte for byte for the standard set
// and the German annex, its tables by the rule positions of the running
// application, the crack-factor tables, and the block as the listing
// reader takes it (every table closed, no stray directive).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "annex/active_annex.h"
#include "annex/ec5_group.h"
#include "annex/nad_selection.h"
#include "platform/gui_library.h"
#include "platform/listing_model.h"
#include "tests/annex/annex_listing_fixture.h"
#include "tests/annex/page_host.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace {

class EC5Listing : public Annex_Listing_Test {
protected:
    void TearDown() override
    {
        Set_CurOb_Application_Number(101);
        Annex_Listing_Test::TearDown();
    }

    // The registry file of the application its name numbers.
    void Registry(const std::string &file, const std::string &text) { page_host::Registry(exec, file, text); }
    // The rule word of group 5 for the wall program.
    void Rule_Word(const std::string &word) { Registry("APP0101.DEF", "#NADS -1\n0 0 0 0 0 " + word + " 0 0 0 0\n"); }
    static std::string Listing()
    {
        return test_support::Written_Bytes([](FILE *f) { List_EC5_Params(f); });
    }
    static int Count(const std::string &text, const std::string &what)
    {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }
    static int Marks(const std::string &text)
    {
        listing_view::Document doc;
        listing_view::Read_Listing(reinterpret_cast<const unsigned char *>(text.data()), text.size(), doc);
        return doc.marks;
    }
};

// Fixtures written from the listing's formats with the shipped values
// (data/NAD/Standard.NAD and Deutschland.NAD, data/README.md), checked by
// hand: Table 2.3 gamma_M 1.30 (LVL 1.20, punched plates 1.25), accidental
// and fire 1.00; Table 3.1 kmod 0.60/0.60/0.50 .. 1.10/1.10/0.90; Table 3.2
// kdef 0.60, 0.80, 2.00; Table 7.2 l/300, l/200, l/300 (cantilever l/150,
// l/100, l/150); kshape 1 + 0.15 h/b up to 2.00 (German annex 0.05, 1.30);
// the LTB factor 1.00.  The standard set lists kcr by EN 1995-1-1 (mode
// 1), the characteristic combination and no national rows; the German
// annex the annex's kcr rule, the quasi-permanent combination, the
// switches on except the LTB check by the annex and the simplified
// fastener method.
TEST_F(EC5Listing, StandardSetAndGermanAnnex)
{
    Expect_Both_Annexes(List_EC5_Params, "ec5_listing");
    for (const char *annex : {"EC-Standardparameter", "Deutschland"}) {
        Activate(annex);
        EXPECT_EQ(Marks(Listing()), 0) << annex;
    }
}

// Which tables appear, by registry entry.
TEST_F(EC5Listing, TablesByApplication)
{
    struct Case {
        const char *what;
        const char *file;
        const char *text;
        bool title, material, kmod, torsion, ltb, clause, columns;
    } cases[] = {
        {"connection program 75", "APP0075.DEF", "#NADS 32\n", true, false, false, false, false, true, false},
        {"frame program 220", "APP0220.DEF", "#NADS 32\n", true, true, true, false, true, false, true},
        {"frame program 242", "APP0242.DEF", "#NADS 32\n", true, true, true, true, true, false, true},
        // Group 5 unused ("0"): no rule text, every rule shown.
        {"wall program, shipped rule words", "APP0101.DEF", "#NADS -1\n 0 0 0 0 0 0 11 0 0 0\n", true, true, true, true,
         true, true, true},
        {"torsion alone", "APP0101.DEF", "#NADS -1\n0 0 0 0 0 000000001 0 0 0 0\n", false, false, false, true, false,
         false, false},
        {"no buckling position", "APP0101.DEF", "#NADS -1\n0 0 0 0 0 011111111 0 0 0 0\n", true, true, true, true,
         false, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Registry(c.file, c.text);
        const std::string text = Listing();
        EXPECT_EQ(text.find("Ausgewählte Nachweisparameter") != std::string::npos, c.title);
        EXPECT_EQ(text.find("0 1 0\n Materialsicherheitsbeiwerte\n") != std::string::npos, c.material);
        EXPECT_EQ(text.find("0 1 0\n Modifikationsbeiwerte\n") != std::string::npos, c.kmod);
        EXPECT_EQ(text.find("Torsionsspannungen") != std::string::npos, c.torsion);
        EXPECT_EQ(text.find("Kippschlankheit") != std::string::npos, c.ltb);
        EXPECT_EQ(text.find(" Kapitel      Wert") != std::string::npos, c.clause);
        // The right-hand column beside the material factors.
        EXPECT_EQ(text.find("#RBL_setMarginsCM 0x1 11.0000") != std::string::npos, c.columns);
        EXPECT_EQ(text.find("#RBL_setYPositionCM 1 -6.2000") != std::string::npos, c.columns);
        EXPECT_EQ(Marks(text), 0);
    }
    // A right-hand column without the deflection limits still gives the
    // margin back after its last table.
    Rule_Word("111100000");
    const std::string column = Listing();
    const size_t opened = column.find("#RBL_setMarginsCM 0x1 11.0000 0.0000\n");
    ASSERT_NE(opened, std::string::npos);
    EXPECT_NE(column.find("#RBL_setMarginsCM 0x1 0.0000 0.0000\n", opened), std::string::npos);
    EXPECT_EQ(column.find("-6.2000"), std::string::npos);

    // 73 to 76: the title and the clause table only.
    Registry("APP0073.DEF", "#NADS 32\n");
    const std::string text = Listing();
    EXPECT_EQ(Count(text, "#SHOWTABLE"), 3);  // title, clause table, annex crack factor
}

// The crack-factor tables around the clause table.
TEST_F(EC5Listing, CrackFactorTables)
{
    const std::string annex_line = " k╬\\cr╬r = 2.0/fv,k   für Nadelholz\n";
    const std::string standard_line = " k╬\\cr╬r = 0.67   für Voll- und Brettschichtholz\n";
    const std::string mode1_line = "k╬\\cr╬r = 0.67   für Voll- und Brettschichtholz\n";

    // German annex (header 1): with position 5 the table comes once, ...
    EXPECT_EQ(Count(Listing(), " Rissfaktor\n"), 1);
    // ... without it the clause table is followed by the annex table,
    // whatever the kcr mode.
    Rule_Word("111110111");
    Get_EC5_Params()->kcr_mode = 1;
    std::string text = Listing();
    EXPECT_EQ(Count(text, " Rissfaktor\n"), 1);
    EXPECT_GT(text.find(annex_line), text.find(" 8.6          "));

    // Header 0: the standard table follows the clause table even when
    // position 5 wrote one before.
    fs::remove_all(exec + "/R7-TEST");
    Set_CurOb_Application_Number(101);
    Reset_Annex_State_For_Tests();
    Select_NAD_By_Name("EC-Standardparameter");
    text = Listing();
    EXPECT_EQ(Count(text, " Rissfaktor\n"), 2);
    EXPECT_EQ(Count(text, "\n" + mode1_line), 1);
    EXPECT_EQ(Count(text, standard_line), 1);
    EXPECT_GT(text.find(standard_line), text.find("Nagelplatten"));

    // The texts are fixed: other kcr values of the record are not printed.
    EC5_Record *g = Get_EC5_Params();
    g->kcr_solid = 0.5;
    g->kcr_others = 0.8;
    text = Listing();
    EXPECT_EQ(text.find("= 0.50"), std::string::npos);
    EXPECT_EQ(text.find("= 0.80"), std::string::npos);
    g->kcr_mode = 2;
    EXPECT_EQ(Count(Listing(), annex_line), 1);
}

// Values of the record reach their places in the formats.
TEST_F(EC5Listing, ValuesInTheirFormats)
{
    EC5_Record *g = Get_EC5_Params();
    g->kmod[2][1] = 0.85;
    g->deflection[1][1] = 125;
    g->gamma_M_steel = 1.1;
    g->wnet_combination = 1;
    g->threaded_rods = 0;
    g->na20_switch = 0;
    const std::string text = Listing();
    EXPECT_NE(text.find(" mittel     0.80  0.85  0.65\n"), std::string::npos);
    EXPECT_NE(text.find(" w╬\\fin╬r          l/200    l/125\n"), std::string::npos);
    EXPECT_NE(text.find("              └╬\\M╬r = 1.10                     Stahl in Verbindungen\n"), std::string::npos);
    EXPECT_NE(text.find(" charakteristischer Kombination\n gemäß EC5 (7.2) (2.2)...(2.5)\n"), std::string::npos);
    EXPECT_NE(text.find(" 8.5.3 (2)    keine Gewindestangen          Gewindestangen zulassen\n"), std::string::npos);
    EXPECT_NE(text.find(" 9.2.4.2      Keine Abminderung der Tragf.\n (NA.20)  \n"), std::string::npos);
}

// The annex name comes from a user's file: it is printed without markup
// bytes and line ends.
TEST_F(EC5Listing, AnnexNameCleaned)
{
    Set_Active_NAD_Name("Mein╬H Anhang\n#END_OF_TEXT");
    const std::string text = Listing();
    EXPECT_NE(text.find("\n MeinH Anhang#END_OF_TEXT\n \n"), std::string::npos) << text.substr(0, 300);
    EXPECT_EQ(Marks(text), 0);
}

}  // namespace
