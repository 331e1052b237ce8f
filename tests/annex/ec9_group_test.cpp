// EC 9 group: standard values, the body in its versions, damaged bodies,
// comparison and copy.
#include <gtest/gtest.h>

#include "annex/ec9_group.h"
#include "tests/annex/body_text.h"

namespace {

std::string Written(const EC9_Record &g)
{
    return body_text::Written([&](FILE *f) { Write_EC9_Params(f, &g); });
}

// A group of marker values, so that a refused body shows it left them.
EC9_Record Marked()
{
    EC9_Record g;
    Reset_EC9_Params(&g);
    g.header = 7;
    g.gamma_M0 = 4.5;
    return g;
}

int Read(const std::string &body, EC9_Record *g)
{
    return body_text::Read_Text(body, [&](FILE *f) { return Read_EC9_Params(f, g); });
}

TEST(EC9Group, StandardValuesAndBody)
{
    EC9_Record g;
    Reset_EC9_Params(&g);
    // EN 1999-1-1 6.1.3, Table 8.1, 6.2.1(5)
    EXPECT_EQ(Written(g), " 4\n 0\n 1.100000 1.100000 1.250000 1.250000 1.250000 1.100000 1.250000 3.000000 1.000000\n"
                          " 1.200000\n");
    EXPECT_EQ(Preset_EC9_National_Params(&g), &g);
    EXPECT_EQ(g.header, 1);
    EXPECT_EQ(Preset_EC9_National_Params(nullptr), nullptr);
    Set_EC9_Header(&g, 3);
    EXPECT_EQ(g.header, 3);
    EXPECT_EQ(Write_EC9_Params(nullptr, &g), 0);
}

TEST(EC9Group, BodiesOfEveryVersion)
{
    struct Case {
        const char *what;
        const char *body;
        double m0, m1, m2, mp, mw, c;
        int version;
    } cases[] = {
        {"version 0: version and header", " 0\n 1\n", 1.1, 1.1, 1.25, 1.25, 1.25, 1.2, 0},
        {"version 1: gamma_M1 = gamma_M0", " 1 1 1.2 1.3 1.4\n", 1.2, 1.2, 1.3, 1.4, 1.25, 1.2, 1},
        {"version 2: joints, C kept", " 2 1 1.2 1.3 1.4 1.5 1.6 1.7 1.8 1.9\n", 1.2, 1.2, 1.3, 1.4, 1.5, 1.2, 2},
        {"version 3: C", " 3 1 1.2 1.3 1.4 1.5 1.6 1.7 1.8 1.9 1.3\n", 1.2, 1.2, 1.3, 1.4, 1.5, 1.3, 3},
        {"version 4: gamma_M1 of its own", " 4 1 1.2 1.15 1.3 1.4 1.5 1.6 1.7 1.8 1.9 1.3\n", 1.2, 1.15, 1.3, 1.4, 1.5,
         1.3, 4},
        {"version 5: more behind", " 5 1 1.2 1.15 1.3 1.4 1.5 1.6 1.7 1.8 1.9 1.3 77\n", 1.2, 1.15, 1.3, 1.4, 1.5, 1.3,
         5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EC9_Record g = Marked();
        ASSERT_EQ(Read(c.body, &g), 1);
        EXPECT_EQ(g.version, c.version);
        EXPECT_EQ(g.header, 1);
        EXPECT_DOUBLE_EQ(g.gamma_M0, c.m0);
        EXPECT_DOUBLE_EQ(g.gamma_M1, c.m1);
        EXPECT_DOUBLE_EQ(g.gamma_M2, c.m2);
        EXPECT_DOUBLE_EQ(g.gamma_Mp, c.mp);
        EXPECT_DOUBLE_EQ(g.gamma_Mw, c.mw);
        EXPECT_DOUBLE_EQ(g.C, c.c);
        EC9_Record back = Marked();
        ASSERT_EQ(Read(Written(g), &back), 1);
        EXPECT_EQ(Equal_EC9_Params(&back, &g), 1);
        EXPECT_EQ(back.version, 4);
    }
}

TEST(EC9Group, DamagedBodiesAreRefused)
{
    const char *bodies[] = {
        "",
        " 4\n",                                                     // header missing
        " -1\n 0\n",                                                // negative version
        " 4 0 1.1 1.1 1.25 1.25 1.25 1.1 1.25 3.0 1.0\n",           // C missing
        " 4 0 1.1 1.1 1.25 1.25 1.25 1.1 1.25 3.0 1.0 1.2 1.2\n",   // an item more
        " 4 0 0.9 1.1 1.25 1.25 1.25 1.1 1.25 3.0 1.0 1.2\n",       // gamma below 1
        " 4 0 1.1 1.1 1.25 1.25 1.25 1.1 1.25 30 1.0 1.2\n",        // gamma above 5
        " 4 0 1.1 1.1 1.25 1.25 1.25 1.1 1.25 3.0 1.0 0.9\n",       // C below 1
        " 4 0 1.1 1.1 nan 1.25 1.25 1.1 1.25 3.0 1.0 1.2\n",
        " 4 0 1.1 1.1 1.25x 1.25 1.25 1.1 1.25 3.0 1.0 1.2\n",
        " 4 0 1.1 1.1 1.25 1.25 1.25 1.1 1.25 3.0 1.0 1.2",         // cut in the last number
    };
    for (const char *body : bodies) {
        SCOPED_TRACE(body);
        EC9_Record g = Marked();
        EXPECT_EQ(Read(body, &g), 0);
        EXPECT_EQ(g.header, 7);
        EXPECT_DOUBLE_EQ(g.gamma_M0, 4.5);
    }
    EC9_Record g;
    EXPECT_EQ(Read_EC9_Params(nullptr, &g), 0);
}

TEST(EC9Group, CompareAndCopy)
{
    EC9_Record a, b;
    Reset_EC9_Params(&a);
    Reset_EC9_Params(&b);
    b.C += 0.0001;  // within the tolerance
    EXPECT_EQ(Equal_EC9_Params(&a, &b), 1);
    b.C += 0.0001;
    EXPECT_EQ(Equal_EC9_Params(&a, &b), 0);
    Reset_EC9_Params(&b);
    b.header = 1;
    EXPECT_EQ(Equal_EC9_Params(&a, &b), 0);
    EXPECT_EQ(Equal_EC9_Params(&a, nullptr), 0);
    b.gamma_Ma = 2.5;
    b.version = 2;
    Copy_EC9_Params(&a, &b);
    EXPECT_EQ(Equal_EC9_Params(&a, &b), 1);
    EXPECT_EQ(a.version, 4);  // not copied
    Copy_EC9_Params(&a, nullptr);
}

}  // namespace
