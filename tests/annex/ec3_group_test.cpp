// EC 3 group: standard values and preset, the body and its block versions,
// the old store's layouts, damaged bodies, comparison and copy.
#include <gtest/gtest.h>

#include <string>

#include "annex/ec3_group.h"
#include "tests/annex/body_text.h"
#include "tests/test_support.h"

namespace {

std::string Written(const EC3_Record &g)
{
    return body_text::Written([&](FILE *f) { Write_EC3_Params(f, &g); });
}

int Read(const std::string &text, EC3_Record *g, int mode = 1)
{
    return body_text::Read_Text(text, [&](FILE *f) { return Read_EC3_Params(f, g, mode); });
}

const char kEC3_8[] = " EC3-8 Parameter\n 4 1.25 1.0 1.0 1.0 1.1 1.1\n 3 1.2\n 1.0 1.15 1.15 1.35\n 1.0\n";

TEST(EC3Group, StandardValuesAndBody)
{
    EC3_Record g;
    Reset_EC3_Params(&g);
    EXPECT_EQ(Written(g), " EC3-1 Parameter\n"
                          " 5 1.000000 1.000000 1.250000 1.000000 1.000000 1.250000 0 1.000000\n"
                          " 0.400000 0.750000 0 1.000000 1 1.000000\n"
                          " 350.000000 300.000000 250.000000 200.000000 150.000000 300.000000 250.000000 200.000000 "
                          "150.000000 100.000000\n"
                          " EC3-8 Parameter\n"
                          " 4 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000\n"
                          " 3 1.200000\n"
                          " 1.000000 1.150000 1.150000 1.350000\n"
                          " 1.000000\n");
    EC3_Record back;
    Preset_EC3_National_Params(&back);
    ASSERT_EQ(Read(Written(g), &back), 1);
    EXPECT_EQ(Compare_EC3_Params(&back, &g), 0);
    EXPECT_EQ(back.part1.version, 5);
    EXPECT_EQ(back.part8.version, 4);
    EXPECT_EQ(back.header, 0);

    Preset_EC3_National_Params(&g);  // EN 1993-1-1/NA
    EXPECT_EQ(g.header, 1);
    EXPECT_DOUBLE_EQ(g.part1.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(g.part1.gamma_M2_acc, 1.15);
    EXPECT_DOUBLE_EQ(g.part1.e0_plastic[0], 600.0);
    Set_EC3_Header(&g, 0);
    EXPECT_EQ(g.header, 0);
}

TEST(EC3Group, BlockVersions)
{
    // Version 0: the version and three factors; the version stays 0.
    EC3_Record g;
    ASSERT_EQ(Read(std::string(" EC3-1 Parameter\n 0 1.05 1.1 1.2\n") + kEC3_8, &g), 1);
    EXPECT_EQ(g.part1.version, 0);
    EXPECT_DOUBLE_EQ(g.part1.gamma_M0, 1.05);
    EXPECT_DOUBLE_EQ(g.part1.gamma_M2, 1.2);
    EXPECT_DOUBLE_EQ(g.part1.gamma_M0_acc, 1.0);
    EXPECT_DOUBLE_EQ(g.part1.beta, 0.75);

    // Version 7 reads as 5, keeps its number, and may carry more.
    const std::string v7 = " EC3-1 Parameter\n 7 1 1.1 1.25 1 1 1.15 1 1\n 0.2 0.9 1 0.9 0 0.8\n"
                           " 600 550 350 250 150 600 550 350 250 150 42 43\n";
    ASSERT_EQ(Read(v7 + kEC3_8, &g), 1);
    EXPECT_EQ(g.part1.version, 7);
    EXPECT_DOUBLE_EQ(g.part1.lambda_LT0, 0.2);
    EXPECT_EQ(g.part1.kc_from_table, 0);
    EXPECT_DOUBLE_EQ(g.part1.kc, 0.8);
    EXPECT_DOUBLE_EQ(g.part1.e0_elastic[1], 550.0);
    EXPECT_EQ(Written(g).find(" 7 "), std::string::npos);  // written as version 5

    // EC3-8 version 1: the six joint factors only.
    ASSERT_EQ(Read(" EC3-1 Parameter\n 0 1.05 1.1 1.2\n EC3-8 Parameter\n 1 1.3 1 1 1 1.1 1.1\n", &g), 1);
    EXPECT_EQ(g.part8.version, 1);
    EXPECT_DOUBLE_EQ(g.part8.gamma_M3, 1.3);
    EXPECT_EQ(g.part8.shear_lag_note, 3);
    EXPECT_DOUBLE_EQ(g.part8.gamma_Mf[3], 1.35);
}

// A body of the annex file is taken whole or not at all: a missing key or a
// cut block is damage, not a default, as no saved annex holds one.
TEST(EC3Group, DamagedBodiesAreRefused)
{
    EC3_Record standard;
    Reset_EC3_Params(&standard);
    const std::string good = Written(standard);
    auto with = [&](const char *from, const char *to) { return test_support::Replaced(good, from, to); };
    const std::string bodies[] = {
        "",
        with(" EC3-1 Parameter\n", ""),
        with(" EC3-8 Parameter\n", ""),
        with(" 0.400000 0.750000 0 1.000000 1 1.000000\n", " 0.400000 0.750000 0\n"),  // line 3 cut
        with(" 1.000000 1.000000 1.250000 1.000000", " 0.900000 1.000000 1.250000 1.000000"),
        with(" 0 1.000000\n 0.400000", " 2 1.000000\n 0.400000"),  // f modification 2
        with(" 3 1.200000", " 4 1.200000"),                           // shear-lag note 4
        with(" 3 1.200000", " 3 2.000000"),                           // eta 2
        with(" 350.000000", " 20.000000"),                            // e0/L = 1/20
        with(" EC3-1 Parameter\n", " EC3-1 Parameter etwas\n"),
        good + " 1.0\n",
        good.substr(0, good.size() - 1),
    };
    for (const std::string &body : bodies) {
        SCOPED_TRACE(body);
        EC3_Record g;
        Preset_EC3_National_Params(&g);
        EXPECT_EQ(Read(body, &g), 0);
        EXPECT_EQ(g.header, 1);
        EXPECT_DOUBLE_EQ(g.part1.gamma_M1, 1.1);
    }
}

TEST(EC3Group, OldStoreLayouts)
{
    EC3_Record g;
    // The newer layout: header, then both blocks.
    ASSERT_EQ(
        Read(" EC3 Parameter\n 1\n EC3-1 Parameter\n 1 1.05 1.1 1.2 1 1 1.1\n" + std::string(kEC3_8) + "#NAD\n", &g, 0),
        1);
    EXPECT_EQ(g.header, 1);
    EXPECT_EQ(g.part1.version, 1);
    EXPECT_DOUBLE_EQ(g.part1.gamma_M2_acc, 1.1);
    EXPECT_EQ(g.part8.version, 4);
    // The oldest layout: header, EC3-1 block, six joint factors; EC3-8 version 0.
    ASSERT_EQ(Read(" EC3-8 Parameter\n 1\n 0 1.05 1.1 1.2\n 1.3 1.1 1.1 1.1 1.2 1.2\n", &g, 0), 1);
    EXPECT_EQ(g.header, 1);
    EXPECT_DOUBLE_EQ(g.part1.gamma_M0, 1.05);
    EXPECT_DOUBLE_EQ(g.part8.gamma_M7, 1.2);
    EXPECT_EQ(g.part8.version, 0);
    // An entry without EC 3 keys: the standard values, versions 0.
    ASSERT_EQ(Read(" etwas anderes\n#NAD\n EC3 Parameter\n 1\n", &g, 0), 1);
    EXPECT_EQ(g.header, 0);
    EXPECT_EQ(g.part1.version, 0);
    EXPECT_DOUBLE_EQ(g.part1.gamma_M1, 1.0);
    // A block begun but cut is damage.
    EXPECT_EQ(Read(" EC3-8 Parameter\n 1\n 0 1.05\n#NAD\n", &g, 0), 0);
}

TEST(EC3Group, CompareAndCopy)
{
    EC3_Record a, b;
    Reset_EC3_Params(&a);
    Reset_EC3_Params(&b);
    EXPECT_EQ(Compare_EC3_Params(&a, &b), 0);
    b.part1.gamma_M1 += 0.0001;
    EXPECT_EQ(Compare_EC3_Params(&a, &b), 0);
    b.part1.gamma_M1 += 0.0001;
    EXPECT_EQ(Compare_EC3_Params(&a, &b), 1);
    // Parts from version-1 blocks compare equal whatever their factors.
    a.part1.version = b.part1.version = 1;
    EXPECT_EQ(Compare_EC3_1_Params(&a.part1, &b.part1), 0);
    b.part8.shear_lag_note = 2;
    EXPECT_EQ(Compare_EC3_8_Params(&a.part8, &b.part8), 1);
    b.part8.version = 0;
    EXPECT_EQ(Compare_EC3_8_Params(&a.part8, &b.part8), 0);
    EXPECT_EQ(Compare_EC3_8_Params(&a.part8, nullptr), 1);
    b.header = 1;
    EXPECT_EQ(Compare_EC3_Params(&a, &b), 1);

    EC3_Record c;
    Reset_EC3_Params(&c);
    Preset_EC3_National_Params(&a);
    c.part1.version = 3;
    Copy_EC3_Params(&c, &a);
    EXPECT_EQ(c.header, 0);         // not copied
    EXPECT_EQ(c.part1.version, 3);  // not copied
    EXPECT_DOUBLE_EQ(c.part1.gamma_M1, 1.1);
    Copy_EC3_Params(&c, nullptr);
}

}  // namespace
