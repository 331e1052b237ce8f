// EC 6 group: body written and read back, damaged bodies, comparison, copy.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "annex/ec6_group.h"

namespace {

// The stream's whole text after writing.
std::string Written(const EC6_Record &r)
{
    FILE *f = std::tmpfile();
    Write_EC6_Params(f, &r);
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(f);
    return text;
}

EC6_Record Read_From(const std::string &body)
{
    FILE *f = std::tmpfile();
    std::fputs(body.c_str(), f);
    std::rewind(f);
    EC6_Record r = {7, 9.0, 9.0, 9.0, 9.0};
    Read_EC6_Params(f, &r);
    std::fclose(f);
    return r;
}

void Expect_Record(const EC6_Record &r, int flag, double p, double a, double s, double sls)
{
    EXPECT_EQ(r.national_rules, flag);
    EXPECT_DOUBLE_EQ(r.gamma_M_persistent, p);
    EXPECT_DOUBLE_EQ(r.gamma_M_accidental, a);
    EXPECT_DOUBLE_EQ(r.gamma_M_seismic, s);
    EXPECT_DOUBLE_EQ(r.gamma_M_serviceability, sls);
}

TEST(EC6Group, StandardAndPresetValues)
{
    EC6_Record r;
    Reset_EC6_Params(&r);
    Expect_Record(r, 0, 1.5, 1.5, 1.5, 1.0);  // recommended values of EN 1996-1-1
    EXPECT_EQ(Preset_EC6_National_Params(&r), &r);
    Expect_Record(r, 1, 1.5, 1.3, 1.2, 1.0);  // German annex
    EXPECT_EQ(Preset_EC6_National_Params(nullptr), nullptr);
    Reset_EC6_Params(nullptr);
    Set_EC6_Header(&r, 0);
    EXPECT_EQ(r.national_rules, 0);
}

TEST(EC6Group, StandardBodyIsThreeLines)
{
    EC6_Record r;
    Reset_EC6_Params(&r);
    EXPECT_EQ(Written(r), " 1\n 0\n 1.500000 1.500000 1.500000 1.000000\n");
    EXPECT_EQ(Write_EC6_Params(nullptr, &r), 0);
}

TEST(EC6Group, NationalBodyReadsAsPreset)
{
    Expect_Record(Read_From(" 1\n 1\n 1.5 1.3 1.2 1.0\n"), 1, 1.5, 1.3, 1.2, 1.0);
    EC6_Record national;
    Preset_EC6_National_Params(&national);
    Expect_Record(Read_From(Written(national)), 1, 1.5, 1.3, 1.2, 1.0);
}

// A body is taken whole or not at all: a missing, unreadable or
// out-of-range factor would otherwise reach the design strength (a factor
// of 0 divides by zero, 0.5 doubles the strength).  A refused body leaves
// the record as it was (7, 9.0 ...).
TEST(EC6Group, DamagedBodiesAreRefused)
{
    struct Case {
        const char *what;
        const char *body;
        int read, flag;
        double p, a, s, sls;
    } cases[] = {
        {"version 0: flag only", " 0\n 1\n", 1, 1, 1.5, 1.5, 1.5, 1.0},
        {"whole body", " 1\n 1\n 1.6 1.4 1.2 1.0\n", 1, 1, 1.6, 1.4, 1.2, 1.0},
        {"bounds 1.0 and 3.0", " 1\n 0\n 3.0 1.0 1 3\n", 1, 0, 3.0, 1.0, 1.0, 3.0},
        {"version 0 with factors behind", " 0\n 1\n 1.7 1.7 1.7 1.7\n", 0, 7, 9, 9, 9, 9},
        {"negative version", " -2\n 1\n", 0, 7, 9, 9, 9, 9},
        {"cut short", " 1\n 1\n 1.6 1.4", 0, 7, 9, 9, 9, 9},
        {"last number without line end", " 1\n 1\n 1.6 1.4 1.2 1.2", 0, 7, 9, 9, 9, 9},
        {"word for a number", " 1\n 1\n 1.6 x 1.2 1.0\n", 0, 7, 9, 9, 9, 9},
        {"number with a tail", " 1\n 1\n 1.6 1.4x 1.2 1.0\n", 0, 7, 9, 9, 9, 9},
        {"flag line missing", " 1\n 1.5 1.3 1.2 1.0\n", 0, 7, 9, 9, 9, 9},
        {"one factor too many", " 1\n 1\n 1.5 1.3 1.2 1.0 1.0\n", 0, 7, 9, 9, 9, 9},
        {"factor 0", " 1\n 1\n 1.5 0 1.2 1.0\n", 0, 7, 9, 9, 9, 9},
        {"factor 0.5", " 1\n 1\n 0.5 1.3 1.2 1.0\n", 0, 7, 9, 9, 9, 9},
        {"factor 1e300", " 1\n 1\n 1.5 1.3 1e300 1.0\n", 0, 7, 9, 9, 9, 9},
        {"factor above 3", " 1\n 1\n 1.5 1.3 1.2 3.01\n", 0, 7, 9, 9, 9, 9},
        {"factor nan", " 1\n 1\n nan 1.3 1.2 1.0\n", 0, 7, 9, 9, 9, 9},
        {"factor inf", " 1\n 1\n 1.5 inf 1.2 1.0\n", 0, 7, 9, 9, 9, 9},
        {"version only", " 1\n", 0, 7, 9, 9, 9, 9},
        {"empty", "", 0, 7, 9, 9, 9, 9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FILE *f = std::tmpfile();
        std::fputs(c.body, f);
        std::rewind(f);
        EC6_Record r = {7, 9.0, 9.0, 9.0, 9.0};
        EXPECT_EQ(Read_EC6_Params(f, &r), c.read);
        std::fclose(f);
        Expect_Record(r, c.flag, c.p, c.a, c.s, c.sls);
    }
    EC6_Record r;
    EXPECT_EQ(Read_EC6_Params(nullptr, &r), 0);
}

// A newer body may carry more behind the four factors.
TEST(EC6Group, NewerBodyKeepsItsRest)
{
    Expect_Record(Read_From(" 2\n 1\n 1.6 1.4 1.2 1.0\n 5 6\n"), 1, 1.6, 1.4, 1.2, 1.0);
}

// The body ends at the next tag line: the reader stops there.
TEST(EC6Group, BodyEndsAtTheNextTag)
{
    Expect_Record(Read_From(" 1\n 1\n 1.6 1.4 1.2 1.0\n\n\n#EC9\n 1 2 3\n"), 1, 1.6, 1.4, 1.2, 1.0);
}

TEST(EC6Group, EqualWithinTolerance)
{
    EC6_Record a, b;
    Reset_EC6_Params(&a);
    Reset_EC6_Params(&b);
    b.gamma_M_accidental = 1.5001;
    EXPECT_EQ(Equal_EC6_Params(&a, &b), 1);
    b.gamma_M_accidental = 1.50011;
    EXPECT_EQ(Equal_EC6_Params(&a, &b), 0);
    b.gamma_M_accidental = 1.5;
    b.gamma_M_serviceability = 0.9999;
    EXPECT_EQ(Equal_EC6_Params(&a, &b), 1);
    b.national_rules = 1;
    EXPECT_EQ(Equal_EC6_Params(&a, &b), 0);
    EXPECT_EQ(Equal_EC6_Params(&a, nullptr), 0);
}

TEST(EC6Group, CopyTakesFlagAndFactors)
{
    EC6_Record a, b;
    Preset_EC6_National_Params(&a);
    Reset_EC6_Params(&b);
    Copy_EC6_Params(&b, &a);
    Expect_Record(b, 1, 1.5, 1.3, 1.2, 1.0);
    Copy_EC6_Params(&b, nullptr);
    Copy_EC6_Params(nullptr, &a);
    Expect_Record(b, 1, 1.5, 1.3, 1.2, 1.0);
}

}  // namespace
