// EC 0 group: standard rows, the body in its versions, the old store's
// block, damaged bodies, comparison and copy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annex/ec0_group.h"
#include "tests/annex/body_text.h"

namespace {

std::string Written(const EC0_Record &r)
{
    return body_text::Written([&](FILE *f) { Write_EC0_Params(f, &r); });
}

int Read(const std::string &text, EC0_Record *r, int mode = 1)
{
    return body_text::Read_Text(text, [&](FILE *f) { return Read_EC0_Params(f, r, mode); });
}

std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

std::string Joined(const std::vector<std::string> &lines, size_t from, size_t to)
{
    std::string t;
    for (size_t i = from; i < to; ++i)
        t += lines[i] + "\n";
    return t;
}

EC0_Record Standard()
{
    EC0_Record r;
    Reset_EC0_Params(&r);
    return r;
}

// A few values of each table against EN 1990 Tables A1.1, A1.2, A2.1 to
// A2.4 as the standard set gives them.
TEST(EC0Group, StandardRows)
{
    const EC0_Record r = Standard();
    EXPECT_EQ(r.version, 0);
    EXPECT_DOUBLE_EQ(r.value[EC0_Building(EC0_PERSISTENT, 0)], 1.35);     // gamma_G,sup
    EXPECT_DOUBLE_EQ(r.value[EC0_Building(EC0_PERSISTENT, 0) + 1], 1.0);  // gamma_G,inf
    EXPECT_DOUBLE_EQ(r.value[EC0_Building(EC0_PERSISTENT, 1)], 1.5);      // gamma_Q
    EXPECT_DOUBLE_EQ(r.value[EC0_Building(EC0_ACCIDENTAL, 5) + 1], 1.0);
    EXPECT_DOUBLE_EQ(r.value[EC0_Building(EC0_SEISMIC, 6)], 1.0);
    EXPECT_DOUBLE_EQ(r.value[EC0_Category(2, 0)], 1.0);  // storage, psi 0
    EXPECT_DOUBLE_EQ(r.value[EC0_Category(6, 3)], 0.5);  // snow up to 1000 m, seismic psi 2
    EXPECT_DOUBLE_EQ(r.value[EC0_Category(11, 2)], 0.5);
    EXPECT_DOUBLE_EQ(r.value[EC0_Bridge(EC0_PERSISTENT, 8)], 1.45);  // railway traffic
    EXPECT_DOUBLE_EQ(r.value[EC0_Bridge(EC0_PERSISTENT, 3)], 1.2);
    EXPECT_DOUBLE_EQ(r.value[EC0_ROAD + 3 * 13 + 2], 1.0);  // construction loads, psi 2
    EXPECT_DOUBLE_EQ(r.value[EC0_FOOT + 3 * 3 + 1], 0.2);
    EXPECT_DOUBLE_EQ(r.value[EC0_RAIL + 3 * 8 + 1], -0.2);  // marks psi 1 = a
    EXPECT_DOUBLE_EQ(r.value[EC0_RAIL + 3 * 30 + 2], 1.0);
    EXPECT_DOUBLE_EQ(r.value[EC0_RAIL_A + 2], 0.6);
    EXPECT_STREQ(EC0_Building_Label(6), "Erdbeben");
    EXPECT_STREQ(EC0_Category_Letters(0), "A, B");
    EXPECT_EQ(EC0_Category_Letters(6), nullptr);
    EXPECT_EQ(EC0_Bridge_Label(13), nullptr);
    EXPECT_STREQ(EC0_Rail_Label(0), "LM 71");
    EXPECT_STREQ(EC0_Foot_Label(1), "Q╬\\fwk╬r");
    EXPECT_EQ(EC0_Road_Label(14), nullptr);
}

TEST(EC0Group, BodyReadsBackAsVersion5)
{
    EC0_Record r = Standard();
    r.value[EC0_Category(8, 3)] = 0.25;
    const std::string text = Written(r);
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 28u + 12 + 1 + 60 + 53 + 1);
    EXPECT_EQ(lines[0], " 1.35 1.00");
    EXPECT_EQ(lines[40], " 5");
    EXPECT_EQ(lines.back(), " 0.30 0.60 0.80 0.60 0.30 0.00 0.50 0.50 0.25 0.00 1.00 0.50");
    EC0_Record back{};
    ASSERT_EQ(Read(text, &back), 1);
    EXPECT_EQ(back.version, 5);
    EXPECT_EQ(Compare_EC0_Params(&back, &r), 0);
}

TEST(EC0Group, OlderVersions)
{
    EC0_Record changed = Standard();
    for (int s = 0; s < 4; ++s) {
        changed.value[EC0_Bridge(s, 6)] = 1.1 + 0.1 * s;  // row 6 of each block
        changed.value[EC0_Bridge(s, 7)] = 0.0;
    }
    for (int c = 0; c < EC0_CATEGORY_COUNT; ++c)
        changed.value[EC0_Category(c, 3)] = 0.9;
    const std::vector<std::string> l = Lines(Written(changed));
    // Version 3: each bridge block without row 7, which takes row 6's values.
    std::string v3 = Joined(l, 0, 40) + " 3\n";
    for (int s = 0; s < 4; ++s)
        v3 += Joined(l, 41 + 15 * s, 41 + 15 * s + 7) + Joined(l, 41 + 15 * s + 8, 41 + 15 * s + 15);
    v3 += Joined(l, 101, 154);
    EC0_Record r = Standard();
    ASSERT_EQ(Read(v3, &r), 1);
    EXPECT_EQ(r.version, 3);
    for (int s = 0; s < 4; ++s) {
        EXPECT_DOUBLE_EQ(r.value[EC0_Bridge(s, 7)], 1.1 + 0.1 * s) << s;
        EXPECT_DOUBLE_EQ(r.value[EC0_Bridge(s, 7) + 1], r.value[EC0_Bridge(s, 6) + 1]) << s;
    }
    EXPECT_DOUBLE_EQ(r.value[EC0_Category(0, 3)], 0.3);  // no seismic psi 2 before version 5
    // Version 4: the seismic psi 2 keep what they were.
    r = Standard();
    ASSERT_EQ(Read(Joined(l, 0, 40) + " 4\n" + Joined(l, 41, 154), &r), 1);
    EXPECT_EQ(r.version, 4);
    EXPECT_DOUBLE_EQ(r.value[EC0_Category(6, 3)], 0.5);
    EXPECT_DOUBLE_EQ(r.value[EC0_Bridge(2, 6)], 1.3);
    // Version 2: the body ends behind the category triples.
    r = Standard();
    ASSERT_EQ(Read(Joined(l, 0, 40), &r), 1);
    EXPECT_EQ(r.version, 2);
    EXPECT_DOUBLE_EQ(r.value[EC0_Bridge(0, 6)], 1.5);
}

TEST(EC0Group, DamagedBodiesAreRefused)
{
    const std::vector<std::string> l = Lines(Written(Standard()));
    auto with_line = [&](size_t i, const std::string &text) {
        std::vector<std::string> c = l;
        c[i] = text;
        return Joined(c, 0, c.size());
    };
    const std::string bodies[] = {
        "",
        Joined(l, 0, 27),                            // a building pair missing
        Joined(l, 0, 41) + Joined(l, 42, l.size()),  // a bridge pair missing
        Joined(l, 0, l.size() - 1),                  // the seismic psi 2 missing
        with_line(0, " 3.50 1.00"),                  // a partial factor above 3
        with_line(1, " 1.50 -0.10"),                 // a negative partial factor
        with_line(28, " 0.70 1.50 0.30"),            // psi above 1
        with_line(101, " 0.75 -0.75 0.00"),          // negative psi of a road bridge
        with_line(40, " 5.5"),                       // a version that is no whole number
        with_line(l.size() - 1, l.back() + " 0.1"),  // an item more
        Joined(l, 0, l.size()).substr(0, Joined(l, 0, l.size()).size() - 1),
    };
    for (const std::string &body : bodies) {
        SCOPED_TRACE(body.substr(0, 60));
        EC0_Record r = Standard();
        r.value[0] = 2.5;
        EXPECT_EQ(Read(body, &r), 0);
        EXPECT_DOUBLE_EQ(r.value[0], 2.5);
        EXPECT_EQ(r.version, 0);
    }
}

TEST(EC0Group, OldStoreBlock)
{
    // " Lastfaktoren 0": only the seven persistent building pairs, then the
    // category triples; the next entry ends the block.
    std::string block = " Lastfaktoren 0\n";
    for (int k = 0; k < 7; ++k)
        block += " 1.40 0.90\n";
    for (int c = 0; c < 12; ++c)
        block += " 0.60 0.40 0.20\n";
    EC0_Record r = Standard();
    ASSERT_EQ(Read(" etwas davor\n" + block + "#NAD\n", &r, 0), 1);
    EXPECT_EQ(r.version, 2);
    EXPECT_DOUBLE_EQ(r.value[EC0_Building(EC0_PERSISTENT, 6) + 1], 0.9);
    EXPECT_DOUBLE_EQ(r.value[EC0_Building(EC0_ACCIDENTAL, 0)], 1.0);
    EXPECT_DOUBLE_EQ(r.value[EC0_Category(11, 2)], 0.2);
    // No block before the next entry: nothing read.
    r = Standard();
    ASSERT_EQ(Read(" etwas\n#NAD\n" + block, &r, 0), 1);
    EXPECT_DOUBLE_EQ(r.value[0], 1.35);
    // A block cut inside its pairs is damage.
    EXPECT_EQ(Read(block.substr(0, 40) + "#NAD\n", &r, 0), 0);
}

TEST(EC0Group, CompareAndCopy)
{
    EC0_Record a = Standard(), b = Standard();
    EXPECT_EQ(Compare_EC0_Params(&a, &b), 0);
    b.version = 5;  // not compared
    EXPECT_EQ(Compare_EC0_Params(&a, &b), 0);
    for (int i : {0, 200, EC0_VALUE_COUNT - 1}) {
        b = a;
        b.value[i] += 0.001;
        EXPECT_EQ(Compare_EC0_Params(&a, &b), 1) << i;
        b.value[i] = a.value[i] + 0.0001;
        EXPECT_EQ(Compare_EC0_Params(&a, &b), 0) << i;
    }
    EXPECT_EQ(Compare_EC0_Params(&a, nullptr), 1);
    b.value[17] = 2.0;
    b.version = 4;
    a.version = 5;
    Copy_EC0_Params(&a, &b);
    EXPECT_DOUBLE_EQ(a.value[17], 2.0);
    EXPECT_EQ(a.version, 5);
    Copy_EC0_Params(&a, nullptr);
}

}  // namespace
