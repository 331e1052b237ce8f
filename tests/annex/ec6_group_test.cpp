// EC 6 group: body written and read back, damaged bodies, comparison, copy.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "annex/ec6_group.h"

namespace {

// The stream's whole text after writing.
std::string Written(const EC6_Record& r) {
    FILE* f = std::tmpfile();
    Write_EC6_Params(f, &r);
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    std::fclose(f);
    return text;
}

EC6_Record Read_From(const std::string& body) {
    FILE* f = std::tmpfile();
    std::fputs(body.c_str(), f);
    std::rewind(f);
    EC6_Record r = {7, 9.0, 9.0, 9.0, 9.0};
    Read_EC6_Params(f, &r);
    std::fclose(f);
    return r;
}

void Expect_Record(const EC6_Record& r, int flag, double p, double a, double s, double sls) {
    EXPECT_EQ(r.national_rules, flag);
    EXPECT_DOUBLE_EQ(r.gamma_M_persistent, p);
    EXPECT_DOUBLE_EQ(r.gamma_M_accidental, a);
    EXPECT_DOUBLE_EQ(r.gamma_M_seismic, s);
    EXPECT_DOUBLE_EQ(r.gamma_M_serviceability, sls);
}

TEST(EC6Group, StandardAndPresetValues) {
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

TEST(EC6Group, StandardBodyIsThreeLines) {
    EC6_Record r;
    Reset_EC6_Params(&r);
    EXPECT_EQ(Written(r), " 1\n 0\n 1.500000 1.500000 1.500000 1.000000\n");
    EXPECT_EQ(Write_EC6_Params(nullptr, &r), 0);
}

TEST(EC6Group, NationalBodyReadsAsPreset) {
    Expect_Record(Read_From(" 1\n 1\n 1.5 1.3 1.2 1.0\n"), 1, 1.5, 1.3, 1.2, 1.0);
    EC6_Record national;
    Preset_EC6_National_Params(&national);
    Expect_Record(Read_From(Written(national)), 1, 1.5, 1.3, 1.2, 1.0);
}

// A body that lacks factors keeps the standard value of each factor it does
// not hold: a partial factor of 0 would divide the design strength by zero.
TEST(EC6Group, DamagedBodiesKeepStandardFactors) {
    struct Case {
        const char* body;
        int flag;
        double p, a, s, sls;
    } cases[] = {
        {" 0\n 1\n 1.7 1.7 1.7 1.7\n", 1, 1.5, 1.5, 1.5, 1.0},  // version 0: flag only
        {" -2\n 1\n", 1, 1.5, 1.5, 1.5, 1.0},
        {" 1\n 1\n 1.6 1.4", 1, 1.6, 1.4, 1.5, 1.0},             // cut short
        {" 1\n 1\n 1.6 x 1.2 1.0", 1, 1.6, 1.5, 1.5, 1.0},       // unreadable item
        {" 1\n", 0, 1.5, 1.5, 1.5, 1.0},
        {"", 0, 1.5, 1.5, 1.5, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        Expect_Record(Read_From(c.body), c.flag, c.p, c.a, c.s, c.sls);
    }
}

TEST(EC6Group, EqualWithinTolerance) {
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

TEST(EC6Group, CopyTakesFlagAndFactors) {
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
