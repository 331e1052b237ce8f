// Design-options record: the defaults of a new wall, the normalisation (unit
// sizes, bonded masonry, the wall program's checks, the EC 6 rules), the
// template built once, clear, copy and dup, and the record's layout.
#include "masonry/design_options.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#define WALL_TEST_RECORDS_OPTIONS
#include "tests/test_records.h"

namespace {

class DesignOptions : public ::testing::Test {
protected:
    void SetUp() override { Reset_Masonry_Options_Module(); }
    void TearDown() override { Reset_Masonry_Options_Module(); }
};

TEST_F(DesignOptions, NewWallDefaultsInTheWallProgram)
{
    Masonry_Design_Options *p = New_Masonry_Options();
    ASSERT_NE(p, nullptr);
    struct {
        const char *name;
        int got, want;
    } ints[] = {
        {"design_on", p->design_on, 1},
        {"strength_class", p->strength_class, 7},
        {"mortar_group", p->mortar_group, 5},
        {"block_kind", p->block_kind, 1},
        {"block_sort", p->block_sort, 1},
        {"density_class", p->density_class, 4},
        {"catalogue_unit", p->catalogue_unit, -1},
        {"slab_full_bearing", p->slab_full_bearing, 1},
        {"oblique_bending", p->oblique_bending, 1},
        {"combined_check", p->combined_check, 1},
        {"check_compression", p->check_compression, 1},
        {"check_shear", p->check_shear, 1},
        {"check_buckling", p->check_buckling, 1},
        {"check_planned_eccentricity", p->check_planned_eccentricity, 1},
        {"check_edge_strain", p->check_edge_strain, 0},
        {"block_group", p->block_group, 1},
        {"load_planes", p->load_planes, 0},
        {"bonded_masonry", p->bonded_masonry, 0},
    };
    for (const auto &c : ints)
        EXPECT_EQ(c.got, c.want) << c.name;
    struct {
        const char *name;
        double got, want;
    } doubles[] = {
        {"k0", p->k0, 1.25},
        {"gamma_m", p->gamma_m, 1.5},
        {"zeta", p->zeta, 0.85},
        {"creep_coefficient", p->creep_coefficient, -1.0},
        {"shear_factor_c", p->shear_factor_c, -1.0},
        {"bond_overlap", p->bond_overlap, 100},
        {"block_length", p->block_length, 498},
        {"block_width", p->block_width, 240},
        {"block_height", p->block_height, 248},
        {"soil_weight", p->soil_weight, 19},
        {"earth_pressure_coefficient", p->earth_pressure_coefficient, 0.39},
        {"fk", p->fk, 0.0},
        {"shear_alpha", p->shear_alpha, 0.0},
    };
    for (const auto &c : doubles)
        EXPECT_DOUBLE_EQ(c.got, c.want) << c.name;
    Free_Masonry_Options(p);
}

TEST_F(DesignOptions, NormalisationOfUnitSizesAndBondedMasonry)
{
    Masonry_Design_Options p;
    Init_Masonry_Options(&p);
    p.block_length = p.block_width = p.block_height = p.bond_overlap = 0;
    Normalize_Masonry_Options(&p);
    EXPECT_DOUBLE_EQ(p.block_length, 240);
    EXPECT_DOUBLE_EQ(p.block_width, 115);
    EXPECT_DOUBLE_EQ(p.block_height, 113);
    EXPECT_DOUBLE_EQ(p.bond_overlap, 0.4 * 113);  // 45.2 mm

    p.block_height = 300;
    p.bond_overlap = 0;
    Normalize_Masonry_Options(&p);
    EXPECT_DOUBLE_EQ(p.bond_overlap, 120);

    struct {
        int norm, mortar, free_parameters, survives;
    } cases[] = {
        {22, 3, 0, 1},   // EC 6, mortar III, typed masonry
        {22, 5, 0, 0},   // thin-bed mortar
        {22, 3, 1, 0},   // free material values
        {9, 3, 0, 0},    // DIN 1053-100
    };
    for (const auto &c : cases) {
        Set_Design_Norm_Index(c.norm);
        p.mortar_group = c.mortar;
        p.free_parameters = c.free_parameters;
        p.bonded_masonry = 1;
        Normalize_Masonry_Options(&p);
        EXPECT_EQ(p.bonded_masonry, c.survives) << c.norm << " " << c.mortar;
    }
}

TEST_F(DesignOptions, WallProgramForcesItsChecks)
{
    Masonry_Design_Options p;
    Init_Masonry_Options(&p);
    p.check_basement = 1;
    p.check_edge_strain = 1;
    p.check_flexural_tension = 1;
    p.combined_check = 0;
    p.no_partial_factors = 1;
    p.foot_restrained = 1;
    p.load_planes = 2;
    Normalize_Masonry_Options(&p);
    EXPECT_EQ(p.check_basement, 0);
    EXPECT_EQ(p.check_edge_strain, 0);
    EXPECT_EQ(p.check_flexural_tension, 0);
    EXPECT_EQ(p.combined_check, 1);
    EXPECT_EQ(p.no_partial_factors, 0);
    EXPECT_EQ(p.foot_restrained, 0);
    EXPECT_EQ(p.oblique_bending, 0);  // only one plane of forces

    p.load_planes = 0;
    Normalize_Masonry_Options(&p);
    EXPECT_EQ(p.oblique_bending, 1);
}

TEST_F(DesignOptions, EurocodeRulesAndTheTemplateBuiltOnce)
{
    Set_Design_Norm_Index(22);
    Masonry_Design_Options p;
    Init_Masonry_Options(&p);
    EXPECT_DOUBLE_EQ(p.k0, 0.0);
    EXPECT_EQ(p.node_moment_rule, 0);

    p.node_moment_rule = 1;
    p.check_unintended_horizontal = 1;
    p.k0 = 1.1;
    Normalize_Masonry_Options(&p);
    EXPECT_EQ(p.node_moment_rule, 0);
    EXPECT_EQ(p.check_unintended_horizontal, 0);
    EXPECT_DOUBLE_EQ(p.k0, 0.0);

    // The template keeps what it was built with, whatever the norm is now.
    Set_Design_Norm_Index(9);
    Masonry_Design_Options *later = New_Masonry_Options();
    ASSERT_NE(later, nullptr);
    EXPECT_DOUBLE_EQ(later->k0, 0.0);
    Free_Masonry_Options(later);
}

TEST_F(DesignOptions, ClearCopyAndDup)
{
    EXPECT_EQ(Clear_Masonry_Options(nullptr), nullptr);
    EXPECT_EQ(Normalize_Masonry_Options(nullptr), 0);
    Free_Masonry_Options(nullptr);

    Masonry_Design_Options p;
    Init_Masonry_Options(&p);
    EXPECT_EQ(Clear_Masonry_Options(&p), &p);
    EXPECT_DOUBLE_EQ(p.shear_factor_c, 0.0);
    EXPECT_DOUBLE_EQ(p.creep_coefficient, 0.0);
    EXPECT_EQ(p.catalogue_unit, 0);

    p.strength_class = 3;
    p.fk = 4.4;
    Masonry_Design_Options *dup = Dup_Masonry_Options(&p, nullptr);
    ASSERT_NE(dup, nullptr);
    EXPECT_TRUE(Same_Options(*dup, p));
    Masonry_Design_Options other;
    Init_Masonry_Options(&other);
    Copy_Masonry_Options(&p, &other);
    EXPECT_TRUE(Same_Options(other, p));
    Copy_Masonry_Options(nullptr, &other);
    EXPECT_EQ(Dup_Masonry_Options(nullptr, dup), nullptr);  // frees dup
}

TEST_F(DesignOptions, RecordLayoutIsFortyFourIntsThenThirtyThreeDoubles)
{
    EXPECT_EQ(sizeof(Masonry_Design_Options), 44 * sizeof(int32_t) + 33 * sizeof(double));
    EXPECT_EQ(offsetof(Masonry_Design_Options, k0), 44 * sizeof(int32_t));
}

}  // namespace
