// The masonry material table of the listing: the value line with its
// column widths and placeholders, the flexural columns and the legend count,
// the EC 6 and the DIN 1053-100 titles.
#include "material/material_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "material/masonry_material.h"
#include "tests/test_support.h"

namespace {

std::string Table(const Masonry_Material *m)
{
    return test_support::Written_Bytes([m](FILE *f) { Print_Masonry_Material_Table(f, m); });
}

// DIN 1053-100, clay "Hochlochstein", SFK 12, mortar IIa: fk = 5.00, zeta =
// 0.85, gamma_M = 1.875, f_d = 0.85 x 5.00 / 1.875 = 2.267, E = 1100 f_k =
// 5500, fbk 12, fvk0 0.18, fbz 0.40.
Masonry_Material Clay()
{
    Masonry_Material m;
    Clear_Masonry_Material(&m);
    std::strcpy(m.sfk_text, "12");
    std::strcpy(m.mortar_text, "IIa");
    m.user_defined = 1;
    m.fk = 5.0;
    m.zeta = 0.85;
    m.gamma_M = 1.875;
    m.fd = 0.85 * 5.0 / 1.875;
    m.E = 5500.0;
    m.fbk = 12.0;
    m.fvk0 = 0.18;
    m.fbt = 0.40;
    return m;
}

class MaterialTable : public ::testing::Test {
protected:
    void TearDown() override { Reset_Masonry_Norm_Selection(); }
};

TEST_F(MaterialTable, DinValueLineAndLegend)
{
    Use_Masonry_Rule_Set(nullptr);
    const Masonry_Material m = Clay();
    const std::string t = Table(&m);
    EXPECT_EQ(t.substr(0, 34), "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n13.5\n");
    EXPECT_NE(t.find("f╬\\vk0╬r  f╬\\bz╬r  \n"), std::string::npos);
    EXPECT_NE(t.find("\n   12      IIa  5.00  0.85 1.875  2.27    5500.0  12.00  0.18  0.40\n#END_OF_TEXT\n"),
              std::string::npos);
    EXPECT_NE(t.find("#SHOWTABLE\n0 0 4\n"), std::string::npos);
    EXPECT_NE(t.find("  charakteristische Steindruckfestigkeit f╬\\bk╬r,"), std::string::npos);
    EXPECT_EQ(t.find("xk1"), std::string::npos);
    EXPECT_EQ(t.substr(t.size() - 13), "#END_OF_TEXT\n");
}

TEST_F(MaterialTable, PlaceholdersAndFlexuralColumns)
{
    Use_Masonry_Rule_Set(nullptr);
    Masonry_Material m = Clay();
    m.E = m.fbk = m.fvk0 = m.fbt = 0.0;
    m.fxk1 = 0.1;
    m.fxk2 = 0.2;
    const std::string t = Table(&m);
    // The strengths below 0.01 print their dashes; a masonry without an E of
    // its own shows the E its checks use, K_E fk = 1000 x 5.0 = 5000 MN/m2
    // (EN 1996-1-1 3.7.2).
    EXPECT_NE(t.find("  2.27    5000.0   ---   ---   ---   0.10  0.20\n"), std::string::npos);
    // Without fk either there is no E: its dashes.
    m.fk = 0.0;
    EXPECT_NE(Table(&m).find("  2.27      ---    ---   ---   ---   0.10  0.20\n"), std::string::npos);
    EXPECT_NE(t.find(" f╬\\xk1╬r  f╬\\xk2╬r \n"), std::string::npos);
    EXPECT_NE(t.find("MN/m² MN/m² MN/m² MN/m² MN/m² \n"), std::string::npos);
    EXPECT_NE(t.find("#SHOWTABLE\n0 0 5\n"), std::string::npos);
}

TEST_F(MaterialTable, NothingWithoutStreamOrRecord)
{
    const Masonry_Material m = Clay();
    EXPECT_EQ(Print_Masonry_Material_Table(nullptr, &m), 0);
    EXPECT_EQ(Table(nullptr), "");
}

}  // namespace
