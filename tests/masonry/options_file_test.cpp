// The design-options block of the model file: the written text, the round
// trip, every older version, refused numbers and blocks.
#include "masonry/options_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#define WALL_TEST_RECORDS_OPTIONS
#include "tests/test_records.h"

namespace {

class OptionsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset_Masonry_Options_Module();
        Set_Design_Norm_Index(9);
    }
    void TearDown() override { Reset_Masonry_Options_Module(); }
};

std::string Write_To_String(Masonry_Design_Options *p, int id, int *result)
{
    FILE *f = std::tmpfile();
    *result = Write_Masonry_Options(p, id, f);
    std::rewind(f);
    std::string text;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        text += static_cast<char>(c);
    std::fclose(f);
    return text;
}

Masonry_Design_Options *Read_From_String(const std::string &text, int *id)
{
    FILE *f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    Masonry_Design_Options *p = Read_Masonry_Options(id, f);
    std::fclose(f);
    return p;
}

TEST_F(OptionsFile, DefaultBlockIsTheKnownText)
{
    Masonry_Design_Options p;
    Init_Masonry_Options(&p);
    int result = 0;
    const std::string text = Write_To_String(&p, 0, &result);
    EXPECT_GT(result, 0);
    EXPECT_EQ(text, " 0 27\n"
                    " 1 7 5 1\n"
                    " 1.250000 0.000000 0.850000 0.000000 -1.000000\n"
                    " 0 0 1 0 1 1\n"
                    " 1 0.000000 -1.000000 0 0 0 1 0 0\n"
                    " 0.000000 0.000000 0.000000 0.000000 0.000000 0 100.000000 0 1.500000 0\n"
                    " -1 0 0.000000 0.000000 0.000000 19.000000 0.000000\n"
                    " 498.000000 240.000000 248.000000 1 4\n"
                    " 1 1 0 0 0 0 0 0 0 0 0 0 0.000000 0.000000 0.000000\n"
                    " 0 1 0.000000 0.000000 0.000000 0.390000 0 0 0 0 0 0 0.000000 0.000000 0.000000\n"
                    " 0 0.000000 0\n");
    int r2 = 0;
    EXPECT_EQ(Write_To_String(nullptr, 0, &r2), "");
    EXPECT_EQ(r2, 0);
}

TEST_F(OptionsFile, RoundTripGivesTheNormalisedRecord)
{
    Masonry_Design_Options p;
    Init_Masonry_Options(&p);
    // Every field away from its default; the writer normalises in place.
    int32_t *ints = &p.design_on;
    for (int i = 0; i < MASONRY_OPTIONS_INT_COUNT; ++i)
        ints[i] = (i % 5) + 1;
    double *doubles = &p.k0;
    for (int i = 0; i < MASONRY_OPTIONS_DOUBLE_COUNT; ++i)
        doubles[i] = 1.5 + i * 0.25;
    int result = 0;
    const std::string text = Write_To_String(&p, 7, &result);
    int id = -1;
    Masonry_Design_Options *back = Read_From_String(text, &id);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(id, 7);
    EXPECT_TRUE(Same_Options(*back, p));
    Free_Masonry_Options(back);
}

// Builds a block of version v from the groups the reader expects, with
// values that differ from every default, so that a field shows whether its
// version gate was read.
std::string Block_Of_Version(int v)
{
    std::string s = " 0 " + std::to_string(v) + "\n";
    s += " 1 3 2 0\n 1.1 6.6 0.9 3300 1.7\n 0 0 0 0 0 0\n";
    if (v >= 1)
        s += " 2\n";
    if (v >= 2)
        s += " 0.5 0.6 1\n";
    if (v >= 3)
        s += " 1\n";
    if (v >= 4)
        s += " 1 0 1 1 1.1 2.2 3.3 4.4 5.5 1 0.5 1 1.7 3\n";
    if (v >= 5)
        s += " 3 0 11 1.1 0.3 18 2.5 300 175 250\n";
    if (v >= 6)
        s += " 0\n";
    if (v >= 7)
        s += " 9\n";
    if (v >= 8)
        s += " 0 0";
    if (v == 9)
        return s + " 1 0\n";
    if (v >= 8)
        s += "\n";
    if (v >= 10)
        s += " 1 1 1 1 1\n";
    if (v >= 11)
        s += " 2\n";
    if (v >= 12)
        s += " 30 40\n";
    if (v >= 13)
        s += " 1\n";
    if (v >= 14)
        s += " 1\n";
    if (v >= 15)
        s += " 2.5\n";
    if (v >= 16)
        s += " 0.5\n";
    if (v >= 17)
        s += " 1.3\n";
    if (v >= 18)
        s += " 2\n";
    if (v >= 19)
        s += " 2 12 0.1 0.2 0.5 1 1 0\n";
    if (v >= 20)
        s += " 1\n";
    if (v >= 21)
        s += " 0\n";
    if (v >= 22)
        s += " 1 0.8 10\n";
    if (v >= 23)
        s += " 12.5\n";
    if (v >= 24)
        s += " 1\n";
    if (v >= 25)
        s += " 3.5\n";
    if (v >= 27)
        s += " 1\n";
    return s;
}

TEST_F(OptionsFile, EveryVersionReadsItsFieldsAndKeepsTheRestAtDefaults)
{
    Masonry_Design_Options d;
    Init_Masonry_Options(&d);
    for (int v = 0; v <= 27; ++v) {
        SCOPED_TRACE("version " + std::to_string(v));
        int id = -1;
        Masonry_Design_Options *p = Read_From_String(Block_Of_Version(v), &id);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->strength_class, 3);
        EXPECT_DOUBLE_EQ(p->fk, 6.6);
        EXPECT_EQ(p->block_sort, v >= 1 ? 2 : d.block_sort);
        EXPECT_DOUBLE_EQ(p->shear_alpha, v >= 2 ? 0.5 : d.shear_alpha);
        EXPECT_DOUBLE_EQ(p->gamma_m, v >= 4 ? 1.7 : d.gamma_m);
        EXPECT_DOUBLE_EQ(p->block_height, v >= 5 ? 250 : d.block_height);
        // Overlap: a ratio of the unit height for versions 4 to 25.
        double overlap = v < 4 ? 100 : v == 4 ? 0.5 * 248 : v <= 25 ? 0.5 * 250 : 0.5;
        EXPECT_DOUBLE_EQ(p->bond_overlap, overlap);
        EXPECT_EQ(p->density_class, v >= 7 ? 9 : d.density_class);
        EXPECT_EQ(p->node_moment_rule, v == 9 || v >= 10 ? 1 : 0);
        EXPECT_EQ(p->buckling_input_mode, v >= 10 ? 1 : 0);
        EXPECT_EQ(p->centred_bearing, v >= 11 ? 2 : 0);
        EXPECT_EQ(p->wind_restraint_bottom, v >= 12 ? 40 : 0);
        EXPECT_DOUBLE_EQ(p->pressure_factor, v >= 17 ? 1.3 : 0.0);
        EXPECT_EQ(p->hinged_outer_bearing, v >= 18 ? 2 : 0);
        EXPECT_EQ(p->block_group, v >= 19 ? 2 : d.block_group);
        EXPECT_EQ(p->node_moments_unreduced, v >= 20 ? 1 : 0);
        EXPECT_DOUBLE_EQ(p->min_load_bearing_depth, v >= 22 ? 10 : 0.0);
        EXPECT_DOUBLE_EQ(p->partial_bearing_depth, v >= 23 ? 12.5 : 0.0);
        EXPECT_DOUBLE_EQ(p->insulation_strip_width, v >= 25 ? 3.5 : 0.0);
        EXPECT_EQ(p->foot_restrained, 0);  // forced off in the wall program
        EXPECT_EQ(p->bonded_masonry, 0);   // DIN 1053-100 never keeps it
        Free_Masonry_Options(p);
    }
}

// The model file reads on right behind the block, so every version must
// take exactly its own fields: a gate that reads one value too few or too
// many leaves the stream off the sentinel that follows the block.
TEST_F(OptionsFile, EveryVersionStopsRightBehindItsBlock)
{
    for (int v = 0; v <= 27; ++v) {
        SCOPED_TRACE("version " + std::to_string(v));
        const std::string text = Block_Of_Version(v) + " 4711\n";
        FILE *f = std::tmpfile();
        ASSERT_NE(f, nullptr);
        std::fwrite(text.data(), 1, text.size(), f);
        std::rewind(f);
        int id = -1;
        Masonry_Design_Options *p = Read_Masonry_Options(&id, f);
        int next = 0;
        EXPECT_EQ(std::fscanf(f, "%d", &next), 1);
        EXPECT_EQ(next, 4711);
        std::fclose(f);
        ASSERT_NE(p, nullptr);
        // Fields of gates that the other test leaves out (where the
        // normalisation does not overwrite them).
        EXPECT_EQ(p->check_partial_area, v >= 4 ? 1 : 0);
        EXPECT_EQ(p->slab_full_bearing, v >= 6 ? 0 : 1);
        EXPECT_EQ(p->permanent_unfavourable, v >= 10 ? 1 : 0);
        EXPECT_EQ(p->wind_restraint_top, v >= 12 ? 30 : 0);
        EXPECT_EQ(p->no_vertical_slab_transfer, v >= 13 ? 1 : 0);
        EXPECT_EQ(p->ignore_tension, v >= 14 ? 1 : 0);
        EXPECT_DOUBLE_EQ(p->foot_eccentricity, v >= 15 ? 2.5 : 0.0);
        EXPECT_DOUBLE_EQ(p->head_load_foot_share, v >= 16 ? 0.5 : 0.0);
        EXPECT_DOUBLE_EQ(p->earth_pressure_coefficient, v >= 19 ? 0.5 : 0.39);
        EXPECT_DOUBLE_EQ(p->wind_pressure_ed, v >= 22 ? 0.8 : 0.0);
        Free_Masonry_Options(p);
    }
}

// A number that does not fit its field, or one that is not finite, is
// damage, not a value for the C library or the checks to make something of.
TEST_F(OptionsFile, NumbersOutOfRangeAreRefused)
{
    const std::string v27 = Block_Of_Version(27);
    struct {
        const char *what, *from, *to;
    } damaged[] = {
        {"int above the range", " 1 3 2 0\n", " 1 2147483648 2 0\n"},
        {"int below the range", " 1 3 2 0\n", " 1 -2147483649 2 0\n"},
        {"5000 digits", " 1 3 2 0\n", nullptr},
        {"double overflow", " 1.1 6.6 0.9", " 1.1 1e999 0.9"},
        {"double underflow", " 1.1 6.6 0.9", " 1.1 1e-999 0.9"},
        // No option page lets a value be infinite or undefined; a strength
        // of "inf" would make every resistance infinite.
        {"infinite strength", " 1.1 6.6 0.9", " 1.1 inf 0.9"},
        {"negative infinity", " 1.1 6.6 0.9", " 1.1 -inf 0.9"},
        {"not a number", " 1.1 6.6 0.9", " 1.1 nan 0.9"},
        {"identifier above the range", " 0 27\n", " 99999999999 27\n"},
        {"version above the range", " 0 27\n", " 0 4294967323\n"},
    };
    for (const auto &d : damaged) {
        SCOPED_TRACE(d.what);
        std::string block = v27;
        const std::string to = d.to ? d.to : " 1 " + std::string(5000, '3') + " 2 0\n";
        block.replace(block.find(d.from), std::strlen(d.from), to);
        int id = 0;
        Masonry_Design_Options *p = Read_From_String(block, &id);
        EXPECT_EQ(p, nullptr);
        Free_Masonry_Options(p);
    }
    // Version 9 takes its switch from the rest of the line: an integer there
    // that does not fit is damage too.
    std::string v9 = Block_Of_Version(9);
    v9.replace(v9.rfind(" 1 0\n"), 5, " 99999999999 0\n");
    int id = 0;
    EXPECT_EQ(Read_From_String(v9, &id), nullptr);

    // The limits themselves still fit.
    std::string edge = v27;
    edge.replace(edge.find(" 1 3 2 0\n"), 9, " -2147483648 3 2 0\n");
    edge.replace(edge.find(" 1.1 6.6 0.9"), 12, " 1.1 1.7976931348623157e308 0.9");
    Masonry_Design_Options *p = Read_From_String(edge, &id);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->design_on, -2147483647 - 1);
    EXPECT_EQ(p->fk, 1.7976931348623157e308);
    Free_Masonry_Options(p);
}

TEST_F(OptionsFile, VersionNineTakesNodeMomentSwitchFromRestOfLine)
{
    std::string block = Block_Of_Version(9);
    block.replace(block.rfind(" 1 0\n"), 5, "\n 1 0\n");  // nothing after combined_check
    int id;
    Masonry_Design_Options *p = Read_From_String(block, &id);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->node_moment_rule, 0);
    EXPECT_EQ(p->half_live_load_permanent, 0);
    Free_Masonry_Options(p);

    p = Read_From_String(Block_Of_Version(9), &id);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->node_moment_rule, 1);
    EXPECT_EQ(p->half_live_load_permanent, 1);
    Free_Masonry_Options(p);
}

TEST_F(OptionsFile, BondedMasonryUpToVersionTwentyDependsOnTheNorm)
{
    // Version 20, typed masonry (free_parameters 0) with mortar III.
    std::string block = Block_Of_Version(20);
    block.replace(block.find(" 1 3 2 0\n"), 9, " 1 3 3 0\n");
    int id;
    Set_Design_Norm_Index(22);
    Masonry_Design_Options *p = Read_From_String(block, &id);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->bonded_masonry, 1);
    Free_Masonry_Options(p);
    Set_Design_Norm_Index(9);
    p = Read_From_String(block, &id);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->bonded_masonry, 0);
    Free_Masonry_Options(p);
}

TEST_F(OptionsFile, RefusedBlocks)
{
    int id = 0;
    std::string newer = Block_Of_Version(27);
    newer.replace(0, 6, " 0 28\n");
    EXPECT_EQ(Read_From_String(newer, &id), nullptr);
    EXPECT_EQ(Read_From_String(" 0 27\n", &id), nullptr);
    EXPECT_EQ(Read_From_String(" 0", &id), nullptr);
    EXPECT_EQ(Read_From_String("", &id), nullptr);
    EXPECT_EQ(Read_From_String(" 0 5 x", &id), nullptr);
    // Every cut of a complete block short of its last field is refused.
    const std::string full = Block_Of_Version(27);
    const size_t last = full.find_last_not_of(" \n");
    for (size_t n = 0; n < last; ++n) {
        Masonry_Design_Options *p = Read_From_String(full.substr(0, n), &id);
        EXPECT_EQ(p, nullptr) << "cut at " << n;
        Free_Masonry_Options(p);
    }
    EXPECT_EQ(Read_Masonry_Options(&id, nullptr), nullptr);
}

TEST_F(OptionsFile, NegativeVersionReadsNothingMore)
{
    int id = 0;
    Masonry_Design_Options *p = Read_From_String(" 4 -1\n", &id);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(id, 4);
    EXPECT_EQ(p->strength_class, 7);
    Free_Masonry_Options(p);
}

}  // namespace
