// The concrete and reinforcement tables of a material set.  The three
// golden listings in tests/data/material were checked line by line against
// the formats and against the values worked out by hand in
// concrete_set_test.cpp (C30/37: E 28309.36, fctm 2.89647; LC20/22 of
// 1800 kg/m³: eps_c2u -3.11818, E 16677.85, fctm 1.96928; B500B: ftk 525).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "annex/standards.h"
#include "material/concrete_listing.h"
#include "material/concrete_set.h"
#include "tests/material/material_set_support.h"
#include "tests/test_support.h"

namespace {

class Concrete_Listing_Test : public ::testing::Test {
protected:
    Concrete_Material_Set set{};
    void TearDown() override
    {
        Free_Material_Set(&set);
        Set_Concrete_Norm_Edition(1);
    }

    // A filled set: one concrete and two steels.
    void Make(int new_codes, int concrete_class, double density, int steel_1, int steel_2)
    {
        ASSERT_TRUE(Make_Material_Set(&set, new_codes, concrete_class, density, steel_1, steel_2));
        Fill_Material_Set(&set, 0);
    }

    std::string Listed(int extra, int two_layers, int nonlinear, int legends)
    {
        char *buffer = nullptr;
        size_t size = 0;
        FILE *f = open_memstream(&buffer, &size);
        List_Material_Set(f, &set, extra, two_layers, nonlinear, legends, 0.5, 2);
        fclose(f);
        std::string s(buffer, size);
        free(buffer);
        return s;
    }
};

std::string Golden(const char *name)
{
    return test_support::Read_Bytes(test_support::Data_Dir() + "/material/" + name);
}

TEST_F(Concrete_Listing_Test, GoldenListings)
{
    // DIN 1045-1: C30/37 with B500B below and B500A above, Gitterträger as
    // the extra steel (with its note), legends on.
    Make(1, 9, 2200, 4, 3);
    EXPECT_EQ(Listed(6, 1, 0, 1), Golden("listing_c30_b500b.lst"));
    // DIN 1045 (7.88): B25 with BSt 500 and BSt 420, BSt 220/340 extra.
    Make(0, 1, 2200, 2, 1);
    EXPECT_EQ(Listed(0, 1, 0, 1), Golden("listing_b25_bst500.lst"));
    // A lightweight first entry: the density column and its legend part.
    Make(1, 7, 1800, 4, 3);
    EXPECT_EQ(Listed(6, 1, 0, 1), Golden("listing_lc20_1800.lst"));
}

TEST_F(Concrete_Listing_Test, NColumn)
{
    EXPECT_STREQ(Format_N_Value(-0.5), "  --- ");
    EXPECT_STREQ(Format_N_Value(100), " Block");
    EXPECT_STREQ(Format_N_Value(250), " Block");
    EXPECT_STREQ(Format_N_Value(2), "  2.00");
    EXPECT_STREQ(Format_N_Value(1.55), "  1.55");
    EXPECT_STREQ(Format_N_Value(99.994), " 99.99");
}

TEST_F(Concrete_Listing_Test, SteelsAloneStandAtTheLeftMargin)
{
    Make(1, 9, 2200, 3, 3);
    set.concrete[0].class_index = -1;
    const std::string s = Listed(-1, 0, 0, 0);
    EXPECT_EQ(s.find("#RBL_storeYPosition"), std::string::npos);
    EXPECT_EQ(s.find("#RBL_restoreYPosition"), std::string::npos);
    EXPECT_EQ(s.find("Beton"), std::string::npos);
    EXPECT_EQ(s, "#RBL_setMarginsChar 0x1 0.5000 2 0 2\n#RBL_resetMaxMargin\n#RBL_reserveSpaceCM 3.5000\n"
                 "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n12.5\n"
                 " Bewehrung     f╬\\yk╬r    f╬\\tk╬r   ╛╬\\su╬r     E╬\\s╬r\n"
                 "              MN/m╬/2╬r  MN/m╬/2╬r   ë     MN/m╬/2╬r\n"
                 " B500A        500.0  525.0 25.00 200000.0\n"
                 "#END_OF_TEXT\n");
    // Neither table: only the layout.
    set.steel[0].steel_index = -1;
    EXPECT_EQ(Listed(-1, 0, 0, 1),
              "#RBL_setMarginsChar 0x1 0.5000 2 0 2\n#RBL_resetMaxMargin\n#RBL_reserveSpaceCM 3.5000\n");
}

TEST_F(Concrete_Listing_Test, TwoLayers)
{
    // Two equal steels appear once.
    Make(1, 9, 2200, 3, 3);
    std::string s = Listed(-1, 1, 0, 0);
    EXPECT_EQ(s.find(" B500A        500.0"), s.rfind(" B500A        500.0"));
    // Two user-defined steels twice, as bottom and top layer; without the
    // two-layer listing only the first, unmarked.
    Make(1, 9, 2200, 13, 13);
    set.steel[0].fyk = 450;
    set.steel[1].fyk = 400;
    Fill_Material_Set(&set, 0);
    s = Listed(-1, 1, 0, 0);
    EXPECT_NE(s.find(" frei ╬T(unten)╬r 450.0  450.0"), std::string::npos) << s;
    EXPECT_NE(s.find(" frei ╬T(oben)╬r  400.0  400.0"), std::string::npos) << s;
    s = Listed(-1, 0, 0, 0);
    EXPECT_NE(s.find(" frei         450.0"), std::string::npos) << s;
    EXPECT_EQ(s.find("400.0"), std::string::npos);
    // An extra steel the set has already is not listed again.
    Make(1, 9, 2200, 4, 3);
    s = Listed(4, 0, 0, 0);
    EXPECT_EQ(s.find(" B500B"), s.rfind(" B500B"));
}

TEST_F(Concrete_Listing_Test, ComBarNote)
{
    Make(1, 9, 2200, 5, 3);
    const std::string s = Listed(-1, 0, 0, 0);
    EXPECT_NE(s.find("#RBL_setYPositionCM 1 -0.6000\n#SHOWTABLE\n0 0 1\n ComBAR GFK: Bewehrung aus "
                     "glasfaserverstärktem Kunststoff von Schöck Bauteile GmbH (Zulassung Z-1.6-238 vom "
                     "8.7.2019)\n0 0 -1 -1\n#END_OF_TEXT\n"),
              std::string::npos);
    // 580 / 60000 * 1000 / 2.0 = 4.83 per mille as eps_uk.
    EXPECT_NE(s.find(" ComBAR GFK   580.0  580.0  4.83  60000.0\n"), std::string::npos) << s;
    EXPECT_EQ(s.find("Gitterträger"), std::string::npos);
}

TEST_F(Concrete_Listing_Test, OnormAndNonlinearColumns)
{
    // ÖNORM B 4700: tau_d of Ö-B60 (0.33) in the third column, its unit, and
    // a fifth legend line.
    ASSERT_EQ(Allocate_Material_Set(&set, 1, 1), 0);
    set.new_codes = 1;
    set.onorm = 1;
    set.gamma_c = 1.5;
    set.gamma_s = 1.15;
    set.concrete[0].class_index = 29;
    set.steel[0].steel_index = 11;
    Fill_Material_Set(&set, 0);
    std::string s = Listed(-1, 0, 0, 1);
    EXPECT_NE(s.find(" Beton     f╬\\ck╬r   ╓╬\\d╬r   ╛╬\\c2╬r"), std::string::npos);
    EXPECT_NE(s.find("          MN/m╬/2╬r MN/m╬/2╬r  ë"), std::string::npos);
    EXPECT_NE(s.find(" Ö-B60    45.0 0.330 -2.00 -3.50  2.00  37000.0 4.100\n"), std::string::npos) << s;
    EXPECT_NE(s.find("#SHOWTABLE\n0 0 5\n Bemessungswert der Zylinderdruckfestigkeit f╬\\cd╬r = f╬\\ck╬r / "
                     "└╬\\c╬r\n  Rechenwert der Schubspannungen ╓╬\\d╬r\n"),
              std::string::npos);

    // Nonlinear columns: fck, fcm and the curve's strains (here the set's
    // strain fields of C30/37: -2.00, -3.50; fcm 38.0).
    Make(1, 9, 2200, 3, 3);
    s = Listed(-1, 0, 1, 1);
    EXPECT_NE(s.find(" Beton     f╬\\ck╬r   f╬\\cm╬r  ╛╬\\c1╬r   ╛╬\\c1u╬r   n╬\\c╬r     E╬\\cm╬r"), std::string::npos);
    EXPECT_NE(s.find(" C30/37   30.0  38.0 -2.00 -3.50  2.00  28309.4 2.896\n"), std::string::npos) << s;
    EXPECT_NE(s.find("#SHOWTABLE\n0 0 4\n Charakteristische Druckfestigkeit f╬\\ck╬r"), std::string::npos);
}

TEST_F(Concrete_Listing_Test, NothingWithoutStreamOrSet)
{
    Make(1, 9, 2200, 3, 3);
    List_Material_Set(nullptr, &set, 0, 1, 1, 1, 0.5, 2);
    char *buffer = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&buffer, &size);
    List_Material_Set(f, nullptr, 0, 1, 1, 1, 0.5, 2);
    fclose(f);
    EXPECT_EQ(size, 0u);
    free(buffer);
}

}  // namespace
