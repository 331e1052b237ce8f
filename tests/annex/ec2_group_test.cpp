// EC 2 group: value sets, comparison, copy, the section body of every
// version, the option check and the cached "Deutschland" values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "annex/active_annex.h"
#include "annex/ec2_group.h"
#include "annex/standards.h"
#include "tests/test_support.h"

namespace {

using Lines = std::vector<std::vector<std::string>>;  // tokens per body line

std::string Body_Of(const EC2_Record &g)
{
    FILE *f = std::tmpfile();
    Write_EC2_Params(f, &g);
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(f);
    return text;
}

Lines Split(const std::string &body)
{
    Lines lines;
    std::istringstream in(body);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        lines.emplace_back();
        for (std::string w; words >> w;)
            lines.back().push_back(w);
    }
    return lines;
}

std::string Join(const Lines &lines)
{
    std::string s;
    for (const auto &l : lines) {
        for (const auto &w : l)
            s += " " + w;
        s += "\n";
    }
    return s;
}

EC2_Record Read_From(const std::string &body)
{
    FILE *f = std::tmpfile();
    std::fputs(body.c_str(), f);
    std::rewind(f);
    EC2_Record g{};
    Read_EC2_Params(f, &g);
    std::fclose(f);
    return g;
}

// 1 when the body was taken, 0 when refused (the group then unchanged).
int Read_Result(const std::string &body, EC2_Record *g)
{
    FILE *f = std::tmpfile();
    std::fputs(body.c_str(), f);
    std::rewind(f);
    const int read = Read_EC2_Params(f, g);
    std::fclose(f);
    return read;
}

EC2_Record Standard()
{
    EC2_Record g{};
    Reset_EC2_Params(&g);
    return g;
}

// The body of an older version: the lines that version has (1-based line
// numbers of the version-20 body), with its number in line 8.
std::string Older_Body(const EC2_Record &g, int version)
{
    static const int kFrom[31] = {0, 0, 0, 0, 0, 0, 0,  0,  0,  1,  2,  3,  4,  5,  6, 7,
                                  7, 7, 7, 7, 8, 9, 10, 11, 12, 15, 15, 16, 17, 17, 18};
    Lines all = Split(Body_Of(g));
    EXPECT_EQ(all.size(), 30u);
    Lines out;
    for (int line = 1; line <= 30; ++line) {
        if (line == 8) {
            out.push_back({std::to_string(version)});
            continue;
        }
        if (version < kFrom[line])
            continue;
        out.push_back(all[line - 1]);
        if (line == 30 && version < 20)
            out.back().pop_back();  // gamma_M,fi from version 20
    }
    return Join(out);
}

// Exactly the same group: every real (through the range table, which holds
// each real once), the names, and the header, version and choice fields.
bool Same_EC2(const EC2_Record &a, const EC2_Record &b)
{
    for (int r = 0; r < EC2_Range_Count; ++r) {
        const EC2_Range &row = EC2_Ranges[r];
        const double *x = reinterpret_cast<const double *>(reinterpret_cast<const char *>(&a) + row.offset);
        const double *y = reinterpret_cast<const double *>(reinterpret_cast<const char *>(&b) + row.offset);
        for (int i = 0; i < row.count; ++i)
            if (x[i] != y[i])
                return false;
    }
    for (int i = 0; i < 12; ++i)
        if (std::strcmp(a.exposure_names[i], b.exposure_names[i]) != 0)
            return false;
    for (int i = 0; i < 4; ++i)
        if (std::strcmp(a.surface_names[i], b.surface_names[i]) != 0 ||
            std::strcmp(a.situation_names[i], b.situation_names[i]) != 0)
            return false;
    return a.version == b.version && Compare_EC2_Params(&a, &b) == 0;
}

// The range table holds every real of the record once: the reals from
// c_min_dur up to the first choice field, and the two reserved reals.
TEST(EC2Group, RangeTableCoversEveryReal)
{
    std::set<size_t> offsets;
    size_t reals = 0;
    for (int r = 0; r < EC2_Range_Count; ++r) {
        const EC2_Range &row = EC2_Ranges[r];
        EXPECT_GE(row.count, 1) << row.name;
        EXPECT_LE(row.low, row.high) << row.name;
        for (int i = 0; i < row.count; ++i)
            EXPECT_TRUE(offsets.insert(row.offset + i * sizeof(double)).second) << row.name;
        reals += static_cast<size_t>(row.count);
    }
    const size_t block = offsetof(EC2_Record, mode_as_min_beams) - offsetof(EC2_Record, c_min_dur);
    EXPECT_EQ(reals * sizeof(double), block + 2 * sizeof(double));
    EXPECT_EQ(offsets.count(offsetof(EC2_Record, reserved1)), 1u);
    EXPECT_EQ(offsets.count(offsetof(EC2_Record, reserved2)), 1u);
    // Both built-in sets lie within the ranges.
    EC2_Record g = Standard();
    const char *field = "none";
    EXPECT_EQ(EC2_Values_In_Range(&g, &field), 1);
    EXPECT_EQ(field, nullptr);
    Init_EC2_Params(1, &g);
    EXPECT_EQ(EC2_Values_In_Range(&g, &field), 1) << field;
    Reset_EC2_Params(&g);
    g.cot_theta_min = 2.6;  // above cot theta max 2.5: no angle left
    EXPECT_EQ(EC2_Values_In_Range(&g, &field), 0);
    EXPECT_STREQ(field, "cot_theta_min");
    Reset_EC2_Params(&g);
    g.gamma_s[EC2_SIT_ACCIDENTAL] = 0.99;
    EXPECT_EQ(EC2_Values_In_Range(&g, &field), 0);
    EXPECT_STREQ(field, "gamma_s");
}

TEST(EC2Group, EnCodesGetTheStandardSet)
{
    EC2_Record reset = Standard(), code4{}, code21{};
    Init_EC2_Params(4, &code4);
    Init_EC2_Params(21, &code21);
    EXPECT_TRUE(Same_EC2(reset, code4));
    EXPECT_TRUE(Same_EC2(reset, code21));
    EXPECT_EQ(reset.version, 20);
    EXPECT_EQ(reset.header, 0);
    EXPECT_STREQ(reset.exposure_names[1], "X0 ");
    EXPECT_STREQ(reset.surface_names[3], "sehr glatt");
    EXPECT_STREQ(reset.situation_names[3], "außergewöhnlich");
    EXPECT_DOUBLE_EQ(reset.gamma_c[EC2_SIT_ACCIDENTAL], 1.2);
    EXPECT_DOUBLE_EQ(reset.alpha_cc, 1.0);
}

TEST(EC2Group, OlderCodesLeaveStressLimitsAndScatterFactors)
{
    EC2_Record g{};
    Init_EC2_Params(1, &g);
    for (double v : {g.k1_stress, g.k2_stress, g.k3_stress, g.k4_stress, g.k5_stress, g.r_sup_immediate, g.r_sup_bonded,
                     g.r_inf_immediate, g.r_inf_bonded})
        EXPECT_EQ(v, 0.0);
    EXPECT_DOUBLE_EQ(g.alpha_cc, 0.85);
    EXPECT_DOUBLE_EQ(g.gamma_c[EC2_SIT_ACCIDENTAL], 1.3);
    EXPECT_EQ(g.mode_k2, 1);
    // The joint table follows the edition switch.
    EXPECT_DOUBLE_EQ(g.c_joint[0], 2.4);
    Set_Concrete_Norm_Edition(0);
    Init_EC2_Params(1, &g);
    Set_Concrete_Norm_Edition(1);
    EXPECT_DOUBLE_EQ(g.c_joint[0], 0.5);
    EXPECT_DOUBLE_EQ(g.nu_joint[1], 0.5);
}

TEST(EC2Group, CompareToleranceAndIgnoredFields)
{
    EC2_Record a = Standard(), b = Standard();
    b.gamma_c[0] = 1.5001;
    EXPECT_EQ(Compare_EC2_Params(&a, &b), 0);
    b.gamma_c[0] = 1.5002;
    EXPECT_EQ(Compare_EC2_Params(&a, &b), 1);
    b = Standard();
    std::strcpy(b.surface_names[0], "anders");
    b.version = 7;
    b.reserved1 = 5.0;
    b.reserved2 = 6.0;
    EXPECT_EQ(Compare_EC2_Params(&a, &b), 0);
    b.selector = 2;
    EXPECT_EQ(Compare_EC2_Params(&a, &b), 1);
    b = Standard();
    b.r_inf_bonded = 0.8;  // the last compared real
    EXPECT_EQ(Compare_EC2_Params(&a, &b), 1);
    b.version = 0;  // a group of version 0 equals every group
    EXPECT_EQ(Compare_EC2_Params(&a, &b), 0);
    EXPECT_EQ(Compare_EC2_Params(&a, nullptr), 1);
}

TEST(EC2Group, CopyKeepsVersionAndReservedReals)
{
    EC2_Record src = Standard(), dst{};
    src.alpha_cc = 0.85;
    src.reserved1 = 3.0;
    dst.version = 12;
    Copy_EC2_Params(&dst, &src);
    EXPECT_EQ(dst.version, 12);
    EXPECT_EQ(dst.reserved1, 0.0);
    EXPECT_DOUBLE_EQ(dst.alpha_cc, 0.85);
    EXPECT_STREQ(dst.exposure_names[11], "XS3");
}

// Items placed where the body's line table puts them (line, item, 1-based).
TEST(EC2Group, WriterPlacesItemsByTheLineTable)
{
    EC2_Record g = Standard();
    g.alpha_ct = 0.11;
    g.k4 = 0.12;
    g.kl1 = 0.13;
    g.reserved2 = 0.14;
    g.mu_joint[3] = 0.15;
    g.c_min_dur[11] = 0.16;
    g.reserved1 = 0.17;
    g.fire_steel_class = 1;
    g.K_system[4] = 0.18;
    g.gamma_s[EC2_SIT_ACCIDENTAL] = 0.19;
    g.header = 3;
    g.as_min_columns_lower_bridge = 0.21;
    g.k1_stress = 0.22;
    g.r_inf_immediate = 0.23;
    g.gamma_M_fi = 0.24;
    const Lines l = Split(Body_Of(g));
    ASSERT_EQ(l.size(), 30u);
    struct {
        int line, item;
        const char *text;
    } at[] = {
        {1, 14, "0.110000"},  {2, 8, "0.120000"},  {3, 10, "0.130000"}, {4, 4, "0.140000"},
        {5, 8, "0.150000"},   {6, 12, "0.160000"}, {8, 1, "20"},        {9, 3, "0.170000"},
        {11, 3, "1"},         {12, 5, "0.180000"}, {16, 8, "0.190000"}, {17, 2, "3"},
        {25, 12, "0.210000"}, {27, 1, "0.220000"}, {29, 2, "0.230000"}, {30, 2, "0.240000"},
    };
    for (const auto &a : at) {
        SCOPED_TRACE(a.line);
        ASSERT_GE(l[a.line - 1].size(), static_cast<size_t>(a.item));
        EXPECT_EQ(l[a.line - 1][a.item - 1], a.text);
    }
    EXPECT_NE(Body_Of(g).find(" 0.220000  0.450000  0.800000  1.000000 0.650000\n"), std::string::npos);
}

TEST(EC2Group, StandardSetRoundTrips)
{
    EC2_Record g = Standard();
    EC2_Record back = Read_From(Body_Of(g));
    EXPECT_EQ(Compare_EC2_Params(&g, &back), 0);
    EXPECT_EQ(back.version, 20);
    // A national group gets the fixed fire values on reading.
    g.header = 1;
    back = Read_From(Body_Of(g));
    EXPECT_EQ(back.header, 1);
    EXPECT_EQ(back.k_fire, 1.0);
    EXPECT_EQ(back.km_fire, 1.0);
    EXPECT_EQ(back.gamma_M_fi, 1.0);
}

TEST(EC2Group, VersionZeroBodySuppliesTheRest)
{
    EC2_Record g = Standard();
    g.nu_min = 0.04;
    g.nu = 0.55;
    g.nu_l = 0.45;
    g.k6 = 0.77;
    g.gamma_c_ser = 1.3;  // not in a version-0 body
    const EC2_Record back = Read_From(Older_Body(g, 0));
    EXPECT_EQ(back.version, 0);
    EXPECT_DOUBLE_EQ(back.nu_min, 0.06);  // 0.04 x 1.5
    EXPECT_DOUBLE_EQ(back.nu_t, 0.55);
    EXPECT_DOUBLE_EQ(back.nu_l_t, 0.45);
    EXPECT_DOUBLE_EQ(back.k6, 0.77);
    EXPECT_EQ(back.gamma_c_ser, 1.0);
    EXPECT_EQ(back.gamma_s_ser, 1.0);
    EXPECT_DOUBLE_EQ(back.gamma_c_bridge[EC2_SIT_ACCIDENTAL], 1.2);
    EXPECT_DOUBLE_EQ(back.gamma_s_bridge[0], 1.15);
    for (double r : {back.r_sup_immediate, back.r_sup_bonded, back.r_inf_immediate, back.r_inf_bonded})
        EXPECT_EQ(r, 1.0);
    EXPECT_DOUBLE_EQ(back.alpha_cc, 1.0);  // standard set, from version 5 on
}

TEST(EC2Group, Version12SkipsItsTextItems)
{
    EC2_Record g = Standard();
    g.further_factor = 0.66;
    g.gamma_c_ser = 1.4;
    Lines l = Split(Older_Body(g, 12));
    l[3][3] = "frei";    // reserved real 2
    l[8][2] = "Text";    // reserved real 1 (line 9)
    l[14][4] = "a";      // gamma_c,ser and gamma_s,ser (line 15)
    l[14][5] = "b";
    EC2_Record back = Read_From(Join(l));
    EXPECT_EQ(back.version, 12);
    EXPECT_DOUBLE_EQ(back.further_factor, 0.66);
    EXPECT_EQ(back.gamma_c_ser, 1.0);
    EXPECT_EQ(back.reserved2, 0.0);

    // The same text in a version-13 body is no number: the body is refused.
    l[7][0] = "13";
    EC2_Record kept = Standard();
    kept.further_factor = 0.9;
    EXPECT_EQ(Read_Result(Join(l), &kept), 0);
    EXPECT_DOUBLE_EQ(kept.further_factor, 0.9);
}

TEST(EC2Group, GammaMfiPlacesOfVersions19And20)
{
    EC2_Record g = Standard();
    g.theta0_denominator = 150.0;
    g.lambda_c_factor = 0.3;
    Lines l = Split(Older_Body(g, 19));
    l[10].push_back("1.000000");  // version 19: gamma_M,fi behind line 11
    EC2_Record back = Read_From(Join(l));
    EXPECT_EQ(back.version, 19);
    EXPECT_DOUBLE_EQ(back.theta0_denominator, 150.0);
    EXPECT_DOUBLE_EQ(back.lambda_c_factor, 0.3);
    EXPECT_EQ(back.gamma_M_fi, 1.0);
    back = Read_From(Body_Of(g));
    EXPECT_EQ(back.version, 20);
    EXPECT_DOUBLE_EQ(back.theta0_denominator, 150.0);
}

TEST(EC2Group, NewerVersionReadsAsTwenty)
{
    EC2_Record g = Standard();
    g.theta0_denominator = 120.0;
    Lines l = Split(Body_Of(g));
    l[7][0] = "25";
    const EC2_Record back = Read_From(Join(l));
    EXPECT_EQ(back.version, 25);
    EXPECT_DOUBLE_EQ(back.theta0_denominator, 120.0);
}

TEST(EC2Group, Version10NationalGetsBridgeValues)
{
    EC2_Record g = Standard();
    g.header = 1;
    EC2_Record back = Read_From(Older_Body(g, 10));
    EXPECT_EQ(back.version, 10);
    EXPECT_DOUBLE_EQ(back.cot_theta_max_bridge, 1.75);
    EXPECT_DOUBLE_EQ(back.as_min_columns_lower_bridge, 0.003);
    EXPECT_EQ(back.mode_nu1_bridge, 1);
    EXPECT_DOUBLE_EQ(back.k2_stress, 0.45);
    EXPECT_DOUBLE_EQ(back.r_sup_bonded, 1.10);
    EXPECT_DOUBLE_EQ(back.gamma_c_bridge[EC2_SIT_ACCIDENTAL], 1.3);
    g.header = 0;
    back = Read_From(Older_Body(g, 10));
    EXPECT_DOUBLE_EQ(back.cot_theta_max_bridge, 2.5);
    EXPECT_EQ(back.mode_nu1_bridge, 2);
    EXPECT_EQ(back.r_sup_bonded, 1.0);
}

// Every version from 0 to 20 reads completely: the version read arrives.
TEST(EC2Group, EveryOlderVersionReads)
{
    EC2_Record g = Standard();
    g.k1 = 0.5;
    for (int v = 0; v <= 20; ++v) {
        SCOPED_TRACE(v);
        std::string body = Older_Body(g, v);
        if (v == 19) {
            Lines l = Split(body);
            l[10].push_back("1.0");
            body = Join(l);
        }
        const EC2_Record back = Read_From(body);
        EXPECT_EQ(back.version, v);
        EXPECT_DOUBLE_EQ(back.k1, 0.5);
    }
}

// A cut body is refused whole: half-read values with standard values behind
// them are an annex nobody wrote.
TEST(EC2Group, TruncatedBodyIsRefused)
{
    EC2_Record g = Standard();
    g.k1 = 0.5;
    g.theta0_denominator = 111.0;
    std::string body = Body_Of(g);
    EC2_Record kept = Standard();
    for (size_t cut : {body.size() / 2, body.size() - 1, size_t{0}}) {
        SCOPED_TRACE(cut);
        EXPECT_EQ(Read_Result(body.substr(0, cut), &kept), 0);
        EXPECT_DOUBLE_EQ(kept.k1, 0.44);
    }
    EXPECT_EQ(Read_Result(body, &kept), 1);
    EXPECT_DOUBLE_EQ(kept.k1, 0.5);
    EXPECT_DOUBLE_EQ(kept.theta0_denominator, 111.0);
}

TEST(EC2Group, LongTokenIsBounded)
{
    EC2_Record g = Standard();
    Lines l = Split(Body_Of(g));
    l[3][3] = std::string(2000, '7');  // a number longer than the token buffer
    EC2_Record back = Standard();
    EXPECT_EQ(Read_Result(Join(l), &back), 0);  // no number: refused
    // Version 12 drops the token: the items behind it stay in place.
    l = Split(Older_Body(g, 12));
    l[3][3] = std::string(2000, '7');
    back = Read_From(Join(l));
    EXPECT_EQ(back.version, 12);
}

TEST(EC2Group, OptionCheckCountsAndRepairs)
{
    EC2_Record g = Standard();
    g.mode_nu = 3;
    g.selector = 5;
    g.mode_lambda_c = 7;  // takes no part
    EXPECT_EQ(Check_EC2_Options(&g, 1), 2);
    EXPECT_EQ(g.mode_nu, 2);
    EXPECT_EQ(g.selector, 1);
    EXPECT_EQ(g.mode_lambda_c, 7);
    EXPECT_EQ(Check_EC2_Options(nullptr, 1), 0);
}

TEST(EC2Group, DeutschlandValuesReadOnce)
{
    const std::string data = test_support::Scratch_Dir("ec2_de");
    const std::string source = test_support::Read_Bytes(test_support::Install_Dir() + "/NAD/Deutschland.NAD");
    ASSERT_FALSE(source.empty());
    std::system(("mkdir -p '" + data + "/NAD'").c_str());
    ASSERT_TRUE(test_support::Write_Bytes(data + "/NAD/Deutschland.NAD", source));
    setenv("DATA", data.c_str(), 1);
    Reset_Deutschland_EC2_Cache();
    EC2_Record g{};
    Get_Deutschland_EC2_Params(&g);
    EXPECT_EQ(g.header, 1);
    EXPECT_DOUBLE_EQ(g.alpha_cc, 0.85);
    EXPECT_DOUBLE_EQ(g.gamma_c[EC2_SIT_ACCIDENTAL], 1.3);
    EXPECT_EQ(g.version, 20);
    std::remove((data + "/NAD/Deutschland.NAD").c_str());
    EC2_Record again{};
    Get_Deutschland_EC2_Params(&again);
    EXPECT_EQ(Compare_EC2_Params(&g, &again), 0);

    // Without the file: the standard set with header 0, also on a second call.
    Reset_Deutschland_EC2_Cache();
    Get_Deutschland_EC2_Params(&g);
    Get_Deutschland_EC2_Params(&again);
    const EC2_Record standard = Standard();
    EXPECT_EQ(Compare_EC2_Params(&g, &standard), 0);
    EXPECT_EQ(again.header, 0);
    Reset_Deutschland_EC2_Cache();
}

}  // namespace

namespace {

std::string Fixed(double x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%lf", x);
    return text;
}

// A group with a value of its own in every real, each inside its field's
// range (low + 0.1 .. 0.6 of the span, so that nu_min x 1.5 of an old body
// stays inside too), the choice fields alternating between their values.
EC2_Record Distinct_Group()
{
    EC2_Record g = Standard();
    char *base = reinterpret_cast<char *>(&g);
    std::set<std::string> used = {"1.000000"};  // gamma_M,fi
    int k = 0;
    for (int r = 0; r < EC2_Range_Count; ++r) {
        const EC2_Range &row = EC2_Ranges[r];
        double *values = reinterpret_cast<double *>(base + row.offset);
        const double span = row.high - row.low > 1e6 ? 1.0 : row.high - row.low;
        for (int i = 0; i < row.count; ++i, ++k) {
            double f = 0.1 + 0.5 * k / 200.0;
            auto value = [&] { return (row.high > 1e6 ? 1.0 : row.low) + span * f; };
            while (!used.insert(Fixed(value())).second)
                f += 0.0007;  // no two reals alike
            values[i] = value();
        }
    }
    g.gamma_M_fi = 1.0;  // always 1.0 after reading
    int *modes[] = {&g.mode_k2,
                    &g.mode_k4,
                    &g.mode_as_min_beams,
                    &g.mode_nu_min,
                    &g.mode_nu,
                    &g.mode_nul_min,
                    &g.mode_nu_l,
                    &g.mode_nu1,
                    &g.mode_rho_w_min,
                    &g.mode_nu1_l,
                    &g.mode_as_min_columns,
                    &g.mode_as_vmin_walls,
                    &g.mode_lambda_c,
                    &g.mode_lambda_lim,
                    &g.mode_as_min_columns_bridge,
                    &g.mode_nu_min_bridge,
                    &g.mode_nu1_bridge};
    for (int *m : modes)
        *m = 1 + k++ % 2;
    g.fire_steel_class = 1;
    g.high_strength_class = 3;
    g.selector = 2;
    g.header = 0;
    return g;
}

// Every item of every body version lands in its own field.  The group
// carries a value of its own in every real, so that an item read from the
// wrong place or under the wrong version shows; the body of version v keeps
// the lines of the line table up to v.  What the reader supplies for an
// older body (header 0 here) is set by hand from the supply table.
TEST(EC2Group, EveryVersionPutsEachItemInItsField)
{
    static const int kFrom[31] = {0, 0, 0, 0, 0, 0, 0,  0,  0,  1,  2,  3,  4,  5,  6, 7,
                                  7, 7, 7, 7, 8, 9, 10, 11, 12, 15, 15, 16, 17, 17, 18};
    const Lines standard = Split(Body_Of(Standard()));
    ASSERT_EQ(standard.size(), 30u);
    const Lines distinct = Split(Body_Of(Distinct_Group()));
    ASSERT_EQ(distinct.size(), 30u);
    std::vector<std::string> reals;
    for (const auto &line : distinct)
        for (const std::string &item : line)
            if (item.find('.') != std::string::npos && item != "1.000000")
                reals.push_back(item);
    std::sort(reals.begin(), reals.end());
    ASSERT_EQ(std::adjacent_find(reals.begin(), reals.end()), reals.end()) << "two reals alike";
    EC2_Record g = Read_From(Join(distinct));
    ASSERT_EQ(g.version, 20);
    ASSERT_EQ(Split(Body_Of(g)), distinct);

    for (int v = 0; v <= 20; ++v) {
        SCOPED_TRACE(v);
        Lines body = Split(Older_Body(g, v));
        if (v == 19)
            body[10].push_back("1.000000");  // gamma_M,fi behind line 11
        const EC2_Record back = Read_From(Join(body));
        EXPECT_EQ(back.version, v);

        Lines want(30);
        for (int line = 1; line <= 30; ++line)
            want[line - 1] = v >= kFrom[line] ? distinct[line - 1] : standard[line - 1];
        want[7] = {"20"};
        if (v < 20)
            want[29][1] = "1.000000";
        if (v == 12) {  // its free-text places are dropped
            want[3][3] = "0.000000";
            want[8][2] = "0.000000";
        }
        if (v < 7) {  // nu_min x 1.5, nu_T = nu, nu_l,T = nu_l
            want[2][4] = Fixed(1.5 * std::strtod(want[2][4].c_str(), nullptr));
            want[2][2] = want[2][6];
            want[14][1] = want[3][0];
        }
        if (v < 14)
            want[14][4] = want[14][5] = "1.000000";  // gamma_c,ser, gamma_s,ser
        if (v < 17) {  // bridge factors of the standard set, scatter factors 1.0
            want[27] = standard[27];
            want[28] = {"1.000000", "1.000000", "1.000000", "1.000000"};
        }
        const Lines got = Split(Body_Of(back));
        ASSERT_EQ(got.size(), 30u);
        for (int line = 0; line < 30; ++line)
            EXPECT_EQ(got[line], want[line]) << "line " << line + 1;
    }
}

}  // namespace
