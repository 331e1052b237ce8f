// EC 5 group: standard values, the body in its versions, the old store,
// damaged bodies, comparison and copy.
#include <gtest/gtest.h>

#include <string>

#include "annex/ec5_group.h"
#include "tests/annex/body_text.h"
#include "tests/test_support.h"

namespace {

std::string Written(const EC5_Record &g)
{
    return body_text::Written([&](FILE *f) { Write_EC5_Params(f, &g); });
}

int Read(const std::string &text, EC5_Record *g, int mode = 1)
{
    return body_text::Read_Text(text, [&](FILE *f) { return Read_EC5_Params(f, g, mode); });
}

// Items of the versions 0 to 10 in the writer's order (a body of version
// 10 with header h; the leading version number left out).
std::string Body_From_Version_1(int header)
{
    return " " + std::to_string(header) +
           " 1\n"                                     // NA.1
           " 0 0.67 0.67 1.0\n"                       // legacy kcr line
           " 1\n"                                     // NA.11
           " 1.4 1.4 1.25 1.35 1.35 1.35\n"           // line 6
           " 1.35 1.35 1.4 1.3 1.1\n"                 // line 7
           " 1.35 1.35\n 1\n 1\n 1\n 1 1\n"           // line 8, NA.4, NA.15, rods, line 12
           " 1 1.35 1.25 1.05\n"                      // line 13
           " 0.55 0.65 0.75 0.85 1.0\n 0.6 0.7 0.8 0.9 1.1\n 0.5 0.55 0.65 0.7 0.9\n"
           " 0.5 0.9 2.5\n"                           // kdef
           " 400 250 350 200 125 175 2 0.5 1.0 2 1 1.1\n";
}

TEST(EC5Group, StandardValuesReadBackIdentical)
{
    EC5_Record g, back;
    Reset_EC5_Params(&g);
    EXPECT_EQ(g.version, 17);
    EXPECT_DOUBLE_EQ(g.kmod[3][2], 0.7);  // short-term, service class 3 (Table 3.1)
    EXPECT_DOUBLE_EQ(g.kdef[2], 2.0);
    EXPECT_DOUBLE_EQ(g.deflection[1][1], 100.0);  // w_fin of a cantilever, l/100
    Preset_EC5_National_Params(&back);
    ASSERT_EQ(Read(Written(g), &back), 1);
    EXPECT_EQ(Written(back), Written(g));
    EXPECT_EQ(back.version, 17);
    EXPECT_EQ(Compare_EC5_Params(&back, &g), 0);
    // The national preset reads back as well.
    Preset_EC5_National_Params(&g);
    ASSERT_EQ(Read(Written(g), &back), 1);
    EXPECT_EQ(Compare_EC5_Params(&back, &g), 0);
    EXPECT_EQ(Written(g).substr(0, 4), " 17\n");
    Set_EC5_Header(&g, 0);
    EXPECT_EQ(g.header, 0);
}

TEST(EC5Group, OlderVersions)
{
    EC5_Record g;
    // Version 0: version, header and one real.
    ASSERT_EQ(Read(" 0 1 0.5\n", &g), 1);
    EXPECT_EQ(g.version, 0);
    EXPECT_EQ(g.header, 1);
    EXPECT_DOUBLE_EQ(g.gamma_M_lvl, 1.2);
    // Version 3: solid timber and glulam keep 1.3 although line 6 holds 1.4.
    ASSERT_EQ(Read(" 3 0 1\n 0 0.67 0.67 1.0\n 1\n 1.4 1.4 1.25 1.35 1.35 1.35\n 1.35 1.35 1.4 1.3 1.1\n"
                   " 1.35 1.35\n 1\n",
                   &g),
              1);
    EXPECT_DOUBLE_EQ(g.gamma_M_solid, 1.3);
    EXPECT_DOUBLE_EQ(g.gamma_M_glulam, 1.3);
    EXPECT_DOUBLE_EQ(g.gamma_M_lvl, 1.25);
    EXPECT_DOUBLE_EQ(g.gamma_M_accidental, 1.0);
    EXPECT_EQ(g.na4_switch, 1);
    // Version 10 of a national annex: the four later switches on, kshape
    // 1 + 0.05 h/b up to 1.3; of header 0: off, 1 + 0.15 h/b up to 2.0.
    for (int header : {1, 0}) {
        SCOPED_TRACE(header);
        ASSERT_EQ(Read(" 10" + Body_From_Version_1(header), &g), 1);
        EXPECT_EQ(g.version, 10);
        EXPECT_EQ(g.na20_switch + g.na21_switch + g.na816_switch + g.na86_switch, 4 * header);
        EXPECT_DOUBLE_EQ(g.kshape_factor, header ? 0.05 : 0.15);
        EXPECT_DOUBLE_EQ(g.kshape_max, header ? 1.3 : 2.0);
        EXPECT_DOUBLE_EQ(g.gamma_M_solid, 1.35);  // from line 13
        EXPECT_DOUBLE_EQ(g.gamma_M_glulam, 1.25);
        EXPECT_DOUBLE_EQ(g.gamma_M_accidental, 1.05);
        EXPECT_DOUBLE_EQ(g.kmod[0][0], 0.55);  // permanent, service class 1
        EXPECT_DOUBLE_EQ(g.kmod[4][1], 1.1);   // instantaneous, service class 2
        EXPECT_DOUBLE_EQ(g.kdef[1], 0.9);
        EXPECT_DOUBLE_EQ(g.deflection[0][0], 400.0);
        EXPECT_DOUBLE_EQ(g.deflection[0][1], 200.0);
        EXPECT_DOUBLE_EQ(g.deflection[2][1], 175.0);
        EXPECT_EQ(g.kcr_mode, 2);
        EXPECT_DOUBLE_EQ(g.kcr_solid, 0.5);
        EXPECT_EQ(g.wnet_combination, 2);
        EXPECT_DOUBLE_EQ(g.gamma_M_fi, 1.1);
        EXPECT_DOUBLE_EQ(g.gamma_M_clt, 1.3);
    }
    // Version 18 reads as 17, keeps its number and may carry more.
    EC5_Record s;
    Reset_EC5_Params(&s);
    std::string v18 = Written(s);
    v18.replace(0, 4, " 18\n");
    ASSERT_EQ(Read(v18 + " 42\n", &g), 1);
    EXPECT_EQ(g.version, 18);
}

TEST(EC5Group, DamagedBodiesAreRefused)
{
    EC5_Record s;
    Reset_EC5_Params(&s);
    const std::string good = Written(s);
    auto with = [&](const char *from, const char *to) { return test_support::Replaced(good, from, to); };
    // clang-format off
    const std::string bodies[] = {
        "",
        " 17\n",
        " 10" + Body_From_Version_1(1).substr(0, 200),               // cut inside line 13 and later
        with(" 0 1.30 1.30 1.00\n", " 0 1.30 1.30\n"),              // line 13 cut
        with(" 0.60 0.70 0.80 0.90 1.10\n", " 0.60 0.70 0.80 0.90 2.10\n"),  // kmod 2.1
        with(" 0.60 0.80 2.00\n", " 0.60 0.80 -1.00\n"),            // kdef negative
        with(" 300 200 300", " 3 200 300"),                         // l/3
        with(" 1.300000 \n", " 0.800000 \n"),                       // gamma_M CLT 0.8
        with(" 17\n 0\n 0\n", " 17\n 0\n 2\n"),                     // a switch of 2
        good + " 1\n",
        good.substr(0, good.size() - 3),
    };
    // clang-format on
    for (const std::string &body : bodies) {
        SCOPED_TRACE(body);
        EC5_Record g;
        Preset_EC5_National_Params(&g);
        EXPECT_EQ(Read(body, &g), 0);
        EXPECT_EQ(g.header, 1);
        EXPECT_DOUBLE_EQ(g.kshape_factor, 0.05);
    }
}

// More decimals than the two (or none, or six) the writer keeps: the value
// is read as it stands and written back whole, so the annex file keeps
// what the page took (the group used to be cut to two decimals).
TEST(EC5Group, MoreDecimalsAreReadAndKeptWhole)
{
    EC5_Record s;
    Reset_EC5_Params(&s);
    const std::string good = Written(s);
    auto with = [&](const char *from, const char *to) { return test_support::Replaced(good, from, to); };
    const struct {
        std::string body;
        double EC5_Record::*field;
        double value;
    } cases[] = {
        {with(" 0 1.30 1.30 1.00\n", " 0 1.30 1.30 1.000800\n"), &EC5_Record::gamma_M_accidental, 1.0008},
        {with(" 300 200 300", " 300.5 200 300"), nullptr, 300.5},
        {with(" 1.300000 \n", " 1.3000001 \n"), &EC5_Record::gamma_M_clt, 1.3000001},
        {with(" 0.15", " 0.1234567"), &EC5_Record::kshape_factor, 0.1234567},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.body);
        EC5_Record g;
        ASSERT_EQ(Read(c.body, &g), 1);
        EXPECT_EQ(c.field ? g.*c.field : g.deflection[0][0], c.value);
        const std::string again = Written(g);
        EC5_Record back;
        ASSERT_EQ(Read(again, &back), 1);
        EXPECT_EQ(Written(back), again);
        EXPECT_EQ(c.field ? back.*c.field : back.deflection[0][0], c.value);
    }
    // kmod 0.805 of the second class, as the page may take it.
    s.kmod[2][0] = 0.805;
    s.kdef[2] = 2.001;
    const std::string text = Written(s);
    EXPECT_NE(text.find(" 0.60 0.70 0.805 0.90 1.10\n"), std::string::npos) << text;
    EC5_Record g;
    ASSERT_EQ(Read(text, &g), 1);
    EXPECT_EQ(g.kmod[2][0], 0.805);
    EXPECT_EQ(g.kdef[2], 2.001);
}

TEST(EC5Group, OldStoreEntry)
{
    EC5_Record g;
    ASSERT_EQ(Read(" EC5 Parameter\n 3 1 1\n 0 0.67 0.67 1.0\n 1\n 1.4 1.4 1.25 1.35 1.35 1.35\n"
                   " 1.35 1.35 1.4 1.3 1.1\n 1.35 1.35\n 1\n#NAD\n",
                   &g, 0),
              1);
    EXPECT_EQ(g.header, 1);
    EXPECT_DOUBLE_EQ(g.gamma_M_connections, 1.4);
    EXPECT_EQ(g.na20_switch, 1);
    // No key before the next entry: the standard values.
    Preset_EC5_National_Params(&g);
    ASSERT_EQ(Read(" etwas\n#NAD\n EC5 Parameter\n 3 1\n", &g, 0), 1);
    EXPECT_EQ(g.header, 0);
    EXPECT_DOUBLE_EQ(g.kshape_factor, 0.15);
}

TEST(EC5Group, CompareAndCopy)
{
    EC5_Record a, b;
    Reset_EC5_Params(&a);
    Reset_EC5_Params(&b);
    b.gamma_M_fi = 1.2;  // not compared
    b.fire_flag = 0;
    EXPECT_EQ(Compare_EC5_Params(&a, &b), 0);
    b.kmod[2][1] += 0.0001;
    EXPECT_EQ(Compare_EC5_Params(&a, &b), 0);
    b.kmod[2][1] += 0.0001;
    EXPECT_EQ(Compare_EC5_Params(&a, &b), 1);
    b.version = 9;  // version 9 or lower: equal whatever the values
    EXPECT_EQ(Compare_EC5_Params(&a, &b), 0);
    Reset_EC5_Params(&b);
    b.na86_switch = 1;
    EXPECT_EQ(Compare_EC5_Params(&a, &b), 1);
    EXPECT_EQ(Compare_EC5_Params(&a, nullptr), 1);

    Preset_EC5_National_Params(&b);
    a.version = 12;
    Copy_EC5_Params(&a, &b);
    EXPECT_EQ(a.version, 12);
    EXPECT_EQ(a.header, 1);
    EXPECT_DOUBLE_EQ(a.kshape_max, 1.3);
    Copy_EC5_Params(nullptr, &b);
}

}  // namespace
