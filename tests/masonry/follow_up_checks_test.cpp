// The check families after compression and buckling, through the check
// engine on rows made by hand: shear (plate and wall-plane), partial-area
// pressure, plate bending and flexural tension, the basement wall, the
// minimum load of wind-loaded walls, the planned eccentricity and the edge
// strain, under DIN 1053-100, EC 6 with the German annex's national rules
// and EC 6 with the recommended values.  Every expected number is worked
// out in the comment beside it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "annex/active_annex.h"
#include "annex/ec6_group.h"
#include "masonry/check_engine.h"
#include "masonry/check_record.h"
#include "material/masonry_material.h"
#include "tests/check_record_support.h"
#include "tests/hand_rows.h"

namespace {

using test_support::Norm;
using test_support::DIN;
using test_support::EC6_NATIONAL;
using test_support::EC6_RECOMMENDED;

const char *Norm_Name(Norm n) { return n == DIN ? "DIN" : n == EC6_NATIONAL ? "EC 6 national" : "EC 6 recommended"; }

class FollowUpChecks : public test_support::Check_Record_Test {
protected:
    // Typed masonry f_k = 10, f_bt = 0.5, f_vk0 = 0.2 MN/m2; every check off.
    void Wall(Norm norm, int support, double d_cm, double h, double l)
    {
        Use_Norm(norm);
        Masonry_Design_Options *o = Typed_Wall(support, d_cm, h, l, 0, 0);
        o->check_compression = o->check_buckling = 0;
        o->buckling_value = 1.0;
        o->ignore_fvk0 = o->head_joint_unmortared = 0;
        o->shear_alpha = o->shear_factor_c = 0.0;
        o->plate_length = o->plate_width = o->plate_edge_distance = o->plate_eccentricity = 0.0;
        o->pressure_factor = 0.0;
        o->gable_wall = o->element_masonry = 0;
        o->fxk1 = o->fxk2 = 0.0;
        o->bond_overlap = 100.0;
        o->block_height = 250.0;
        o->block_length = 250.0;
        o->soil_weight = o->backfill_height = o->earth_pressure_coefficient = 0.0;
        o->min_load_bearing_depth = o->wind_pressure_ed = 0.0;
        o->strain_combination = 0;
    }

    void Row(int i, int tag, double n, double m_perp, double v_perp, double m_inplane = 0, double v_inplane = 0)
    {
        rec->uls_rows[i] = Design_Row{tag, n, m_inplane, v_inplane, m_perp, v_perp};
        rec->uls_row_count = std::max(rec->uls_row_count, i + 1);
    }

    void Run() { ASSERT_EQ(Do_Masonry_Checks(rec.get(), nullptr, nullptr), 0); }

    const Check_Row_Result &Result(int i) const { return rec->results.row_results[i]; }
    const Masonry_Check_Results &Res() const { return rec->results; }
};

// --- shear ------------------------------------------------------------------------

struct Plate_Shear_Case {
    const char *name;
    Norm norm;
    int tag;
    double m_perp;             // with n = -100 kN/m, v_perp = 10 kN/m, l = 1 m
    int ignore_fvk0, unmortared;
    double factor_c;
    double e, alpha_s, sigma, fvd, vrd, u;
    int fvk0_bit;              // 0x400000 expected
};

// d = 0.24 m, gamma_M = 1.5.  e = m/n (signed), d_c = min(1.5 (d - 2|e|), d),
// sigma = 0.1 MN / (d_c x 1 m), f_vd = (c0 f_vk0 + k sigma)/1.5, V_Rd =
// alpha_s f_vd l / c x 1000.
const Plate_Shear_Case Plate_Shear_Cases[] = {
    // Uncracked, e = 0: d_c = min(0.36, 0.24) = 0.24, sigma = 0.416667;
    // f_vk = 0.2 + 0.6 x 0.416667 = 0.45, f_vd = 0.3; c = 1.5: V_Rd = 0.24 x
    // 0.3 / 1.5 x 1000 = 48 kN, U = 10/48 = 0.208333.
    {"DIN uncracked head", DIN, 1, 0, 0, 0, 0, 0, 0.24, 0.416667, 0.3, 48.0, 0.208333, 0},
    // Without f_vk0: f_vk = 0.25, f_vd = 0.166667, V_Rd = 26.666667, U = 0.375.
    {"DIN without fvk0", DIN, 1, 0, 1, 0, 0, 0, 0.24, 0.416667, 0.166667, 26.666667, 0.375, 0},
    // c = 1.2 given: V_Rd = 0.24 x 0.3 / 1.2 x 1000 = 60, U = 0.166667.
    {"DIN c = 1.2", DIN, 1, 0, 0, 0, 1.2, 0, 0.24, 0.416667, 0.3, 60.0, 0.166667, 0},
    // Unmortared head joints: f_vk = 0.5 x 0.2 + 0.25 = 0.35, f_vd =
    // 0.233333, V_Rd = 37.333333, U = 0.267857.
    {"DIN unmortared", DIN, 1, 0, 0, 1, 0, 0, 0.24, 0.416667, 0.233333, 37.333333, 0.267857, 0},
    // Cracked, m = 6: e = 6/(-100) = -0.06, d_c = 1.5 (0.24 - 0.12) = 0.18,
    // sigma = 0.1/0.18 = 0.555556, f_vk = 0.2 + 0.333333 = 0.533333, f_vd =
    // 0.355556, V_Rd = 0.18 x 0.355556 / 1.5 x 1000 = 42.666667, U = 0.234375.
    {"DIN cracked foot", DIN, 2, 6, 0, 0, 0, -0.06, 0.18, 0.555556, 0.355556, 42.666667, 0.234375, 0},
    // German annex, head row: alpha_s = d_c = 0.18 as under DIN; f_vk0 used
    // without the edge-strain check: 0x400000.
    {"EC 6 national cracked head", EC6_NATIONAL, 1, 6, 0, 0, 0, -0.06, 0.18, 0.555556, 0.355556, 42.666667, 0.234375,
     1},
    // Foot row: alpha_s = min(1.25 x 0.18, 0.24) = 0.225, V_Rd = 0.225 x
    // 0.355556 / 1.5 x 1000 = 53.333333, U = 0.1875.
    {"EC 6 national cracked foot", EC6_NATIONAL, 2, 6, 0, 0, 0, -0.06, 0.225, 0.555556, 0.355556, 53.333333, 0.1875, 1},
    // Uncracked foot row: min(1.25 x 0.24, d) = d = 0.24: V_Rd = 48.
    {"EC 6 national uncracked foot", EC6_NATIONAL, 2, 0, 0, 0, 0, 0, 0.24, 0.416667, 0.3, 48.0, 0.208333, 1},
    // Unmortared: c0 = 2/3: f_vk = 0.133333 + 0.25 = 0.383333, f_vd =
    // 0.255556, V_Rd = 40.888889, U = 0.244565.
    {"EC 6 national unmortared head", EC6_NATIONAL, 1, 0, 0, 1, 0, 0, 0.24, 0.416667, 0.255556, 40.888889, 0.244565, 1},
    // Without f_vk0 nothing is used without the edge-strain check: no bit.
    {"EC 6 national without fvk0", EC6_NATIONAL, 1, 0, 1, 0, 0, 0, 0.24, 0.416667, 0.166667, 26.666667, 0.375, 0},
    // Recommended values: k = 0.4, f_vk = 0.2 + 0.166667 = 0.366667, at most
    // 0.065 f_bt = 0.0325; f_vd = 0.021667; c = 1.0: V_Rd = 0.24 x 0.021667
    // x 1000 = 5.2 kN, U = 10/5.2 = 1.923077 (fails).
    {"EC 6 recommended", EC6_RECOMMENDED, 2, 0, 0, 0, 0, 0, 0.24, 0.416667, 0.021667, 5.2, 1.923077, 0},
};

TEST_F(FollowUpChecks, PlateShear)
{
    for (const Plate_Shear_Case &k : Plate_Shear_Cases) {
        SCOPED_TRACE(k.name);
        Wall(k.norm, 1, 24, 2.5, 1.0);
        rec->options->check_shear = 1;
        rec->options->ignore_fvk0 = k.ignore_fvk0;
        rec->options->head_joint_unmortared = k.unmortared;
        rec->options->shear_factor_c = k.factor_c;
        rec->uls_row_count = 0;
        Row(0, k.tag, -100, k.m_perp, 10);
        Run();
        const Check_Row_Result &x = Result(0);
        EXPECT_NEAR(x.shear_n_ed, 100.0, 1e-9);
        EXPECT_NEAR(x.shear_v_perp, 10.0, 1e-9);
        EXPECT_NEAR(x.shear_e_perp, k.e, 1e-9);
        EXPECT_NEAR(x.alpha_s_perp, k.alpha_s, 1e-9);
        EXPECT_NEAR(x.sigma_perp, k.sigma, 1e-6);
        EXPECT_NEAR(x.fvd_perp, k.fvd, 1e-6);
        EXPECT_NEAR(x.vrd_perp, k.vrd, 1e-5);
        const bool fails = k.u > 1.001;
        EXPECT_NEAR(x.shear_u_perp, k.u, 1e-6);
        EXPECT_STREQ(x.shear_perp_text, fails ? "╬HU>1╬r" : "ok");
        EXPECT_EQ((Res().status & 0x3) == 0x3, fails);
        EXPECT_EQ((Res().status & 0x400000) != 0, k.fvk0_bit != 0);
        EXPECT_TRUE(Res().requested & 0x8);
        EXPECT_STREQ(x.shear_inplane_text, "");   // no wall-plane shear
    }
}

// Plate shear of a row that also carries wall-plane shear: under the
// German annex the compressed length l_c = min(1.5 (1 - 2 x 0.2), 1) = 0.9
// (M in plane 20 kNm, N 100 kN) carries it: A_c = 0.24 x 0.9 = 0.216,
// sigma = 0.462963, f_vd = (0.2 + 0.277778)/1.5 = 0.318519, V_Rd = 0.24 x
// 0.318519 x 0.9 / 1.5 x 1000 = 45.866667, U = 10/45.866667 = 0.218023;
// under DIN the whole length: V_Rd = 48, U = 0.208333.
TEST_F(FollowUpChecks, PlateShearOnTheCompressedLength)
{
    for (Norm norm : {EC6_NATIONAL, DIN}) {
        SCOPED_TRACE(Norm_Name(norm));
        Wall(norm, 1, 24, 2.5, 1.0);
        rec->options->check_shear = 1;
        Row(0, 1, -100, 0, 10, 20, 20);
        Run();
        const bool national = norm == EC6_NATIONAL;
        EXPECT_NEAR(Result(0).ac_perp, national ? 0.216 : 0.24, 1e-12);
        EXPECT_NEAR(Result(0).vrd_perp, national ? 45.866667 : 48.0, 1e-5);
        EXPECT_NEAR(Result(0).shear_u_perp, national ? 0.218023 : 0.208333, 1e-6);
    }
}

// e = d/2: nothing of the section is compressed.
TEST_F(FollowUpChecks, PlateShearWithoutCompressedThickness)
{
    Wall(DIN, 1, 24, 2.5, 1.0);
    rec->options->check_shear = 1;
    Row(0, 1, -100, 12, 10);
    Run();
    EXPECT_STREQ(Result(0).shear_perp_text, "d╬\\c╬r≤0");
    EXPECT_EQ(Res().status & 0x10001, 0x10001u);
    EXPECT_EQ(Result(0).vrd_perp, 0.0);
}

struct Wall_Plane_Case {
    const char *name;
    Norm norm;
    int tag, whole_wall, unmortared;
    double h, m_inplane, shear_alpha, factor_c;
    double l_c, alpha_s, fvd, vrd, u;
};

// n = -100 kN (per metre or whole wall, l = 1 m), v_inplane = 20, d = 0.24.
// Per metre: sigma = 0.1/(l_c d); f_vk1 = f_vk0'' + 0.4 sigma, f_vk2 = 0.45
// f_bt sqrt(1 + sigma/f_bt); V_Rd = alpha_s d f_vd / c x 1000.
// With l_c = 1: sigma = 0.416667, f_vk1 = 0.366667, f_vk2 = 0.225 x
// sqrt(1.833333) = 0.304651, f_vd = 0.203101.
const Wall_Plane_Case Wall_Plane_Cases[] = {
    // c = 1.5: V_Rd = 1 x 0.24 x 0.203101 / 1.5 x 1000 = 32.496154, U =
    // 20/32.496154 = 0.615457.
    {"DIN per metre", DIN, 2, 0, 0, 2.5, 0, 0, 0, 1.0, 1.0, 0.203101, 32.496154, 0.615457},
    {"EC 6 national per metre", EC6_NATIONAL, 2, 0, 0, 2.5, 0, 0, 0, 1.0, 1.0, 0.203101, 32.496154, 0.615457},
    // A wind bracing (alpha = -1): alpha_s = min(1.125 l, 1.333 l_c) = 1.125;
    // V_Rd = 36.558173, U = 0.547073.
    {"DIN bracing", DIN, 2, 0, 0, 2.5, 0, -1, 0, 1.0, 1.125, 0.203101, 36.558173, 0.547073},
    // c from h/l = 1.5: 1.25; V_Rd = 0.24 x 0.203101 / 1.25 x 1000 =
    // 38.995384, U = 0.512881.
    {"DIN c from h/l", DIN, 2, 0, 0, 1.5, 0, 0, -1, 1.0, 1.0, 0.203101, 38.995384, 0.512881},
    // Unmortared: f_vk0'' = 0.1, f_vk1 = 0.266667 < f_vk2: f_vd = 0.177778,
    // V_Rd = 28.444444, U = 0.703125.
    {"DIN unmortared", DIN, 2, 0, 1, 2.5, 0, 0, 0, 1.0, 1.0, 0.177778, 28.444444, 0.703125},
    // Recommended: f_vk1 at most 0.065 f_bt = 0.0325, f_vd = 0.021667, c = 1:
    // V_Rd = 0.24 x 0.021667 x 1000 = 5.2, U = 3.846154 (fails).
    {"EC 6 recommended per metre", EC6_RECOMMENDED, 2, 0, 0, 2.5, 0, 0, 0, 1.0, 1.0, 0.021667, 5.2, 3.846154},
    // Whole wall, M = 20 kNm: e_z = 0.2, l_c = min(1.5 (1 - 0.4), 1) = 0.9,
    // sigma = 0.1/(0.9 x 0.24) = 0.462963, f_vk = 0.2 + 0.6 sigma =
    // 0.477778, f_vd = 0.318519; c = 1.5.  DIN: alpha_s = l_c = 0.9, V_Rd =
    // 0.9 x 0.318519 x 0.24 / 1.5 x 1000 = 45.866667, U = 0.436047.
    {"DIN whole wall foot", DIN, 2, 1, 0, 2.5, 20, 0, 0, 0.9, 0.9, 0.318519, 45.866667, 0.436047},
    // German annex, foot row: alpha_s = min(1.25 l_c, l) = 1.0, V_Rd =
    // 50.962963, U = 0.392442; head row: alpha_s = l_c as under DIN.
    {"EC 6 national whole wall foot", EC6_NATIONAL, 2, 1, 0, 2.5, 20, 0, 0, 0.9, 1.0, 0.318519, 50.962963, 0.392442},
    {"EC 6 national whole wall head", EC6_NATIONAL, 1, 1, 0, 2.5, 20, 0, 0, 0.9, 0.9, 0.318519, 45.866667, 0.436047},
};

TEST_F(FollowUpChecks, WallPlaneShear)
{
    for (const Wall_Plane_Case &k : Wall_Plane_Cases) {
        SCOPED_TRACE(k.name);
        Wall(k.norm, 1, 24, k.h, 1.0);
        rec->options->check_shear = 1;
        rec->options->head_joint_unmortared = k.unmortared;
        rec->options->shear_alpha = k.shear_alpha;
        rec->options->shear_factor_c = k.factor_c;
        rec->rows_are_totals = k.whole_wall;
        rec->uls_row_count = 0;
        // v_perp = 0.0005 is below the plate-shear threshold.
        Row(0, k.tag, -100, 0, 0.0005, k.m_inplane, 20);
        Run();
        const Check_Row_Result &x = Result(0);
        EXPECT_STREQ(x.shear_perp_text, "");
        EXPECT_EQ(x.vrd_perp, 0.0);
        EXPECT_NEAR(x.shear_e_inplane, k.m_inplane / 100.0, 1e-9);
        EXPECT_NEAR(x.ac_inplane, k.l_c * 0.24, 1e-9);
        EXPECT_NEAR(x.alpha_s_inplane, k.alpha_s, 1e-9);
        EXPECT_NEAR(x.fvd_inplane, k.fvd, 1e-6);
        EXPECT_NEAR(x.vrd_inplane, k.vrd, 1e-5);
        const bool fails = k.u > 1.001;
        EXPECT_NEAR(x.shear_u_inplane, fails ? k.u : std::min(k.u, 1.0), 1e-6);
        EXPECT_STREQ(x.shear_inplane_text, fails ? "╬HU>1╬r" : "ok");
    }
}

// Gaping of the bed joints at mid-height (German annex, unmortared head
// joints, elements with l_St = 100 < h_St = 250 mm): V_Rd'' = 2/3 (100/250
// + 100 x 0.001/2.5) x 100/1.5 = 19.555556 kN.  The wall-plane shear gives
// V_Rd = 28.444444 (the unmortared case above).  V = 20: U'' = 1.022727
// above U = 0.703125 governs and fails; V = 15: U'' = 0.767045 above
// 0.527344 governs and passes.  The same row under DIN: no gaping check.
TEST_F(FollowUpChecks, GapingOfTheBedJoints)
{
    struct Case {
        Norm norm;
        double v;
        const char *text;
        double vrd, u;
        bool fails;
    } cases[] = {
        {EC6_NATIONAL, 20, "ok, Klaffen: U > 1", 19.555556, 1.022727, true},
        {EC6_NATIONAL, 15, "ok, Klaffen: ok", 19.555556, 0.767045, false},
        {DIN, 20, "ok", 28.444444, 0.703125, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(Norm_Name(k.norm));
        SCOPED_TRACE(k.v);
        Wall(k.norm, 1, 24, 2.5, 1.0);
        Masonry_Design_Options *o = rec->options;
        o->check_shear = 1;
        o->head_joint_unmortared = 1;
        o->element_masonry = 1;
        o->block_length = 100.0;
        o->block_height = 250.0;
        Row(0, 3, -100, 0, 0, 0, k.v);
        Run();
        const Check_Row_Result &x = Result(0);
        EXPECT_STREQ(x.shear_inplane_text, k.text);
        EXPECT_NEAR(x.vrd_inplane, k.vrd, 1e-5);
        EXPECT_NEAR(x.shear_u_inplane, k.u, 1e-6);
        EXPECT_EQ((Res().status & 0x3) == 0x3, k.fails);
        if (k.norm == EC6_NATIONAL) {
            EXPECT_EQ(x.sigma_inplane, 0.0);
            EXPECT_EQ(x.fvd_inplane, 0.0);
        }
    }
}

// Shear-compression at the foot (German annex): an approved catalogue unit
// (clay slot 19, its values typed) in thin-bed mortar (index 5), elements
// with u_h = 50/250 = 0.2 < 0.4.  N = 1500 kN, l = 1 m, e_z = 0: l_c' = 1;
// V_Rd' = (10 x 0.24 x 1 x 1000 - 1.5 x 1500) x 0.2 / (1.5 x 1.5) =
// 13.333333 kN.  The wall-plane shear: sigma = 1.5/0.24 = 6.25, f_vk2 =
// 0.225 sqrt(1 + 12.5) = 0.826703 < f_vk1 = 2.7, f_vd = 0.551135, V_Rd =
// 88.181649.  V = 20: U' = 1.5 above 0.226804, fails; V = 10: U' = 0.75
// above 0.113402, passes.  With N = 1700 the normal force leaves no
// resistance: U' = 10.
TEST_F(FollowUpChecks, ShearCompressionAtTheFoot)
{
    struct Case {
        double n, v;
        const char *text;
        double vrd, u;
        bool fails;
    } cases[] = {
        {1500, 20, "ok, Schubdruck: ╬HU>1╬r", 13.333333, 1.5, true},
        {1500, 10, "ok, Schubdruck: ok", 13.333333, 0.75, false},
        {1700, 10, "ok, Schubdruck: ╬HU>1╬r", 0.0, 10.0, true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.n);
        SCOPED_TRACE(k.v);
        Wall(EC6_NATIONAL, 1, 24, 2.5, 1.0);
        Masonry_Design_Options *o = rec->options;
        o->check_shear = 1;
        o->free_parameters = 0;
        o->block_kind = 0;
        o->catalogue_unit = 19;
        o->mortar_group = 5;
        o->element_masonry = 1;
        o->bond_overlap = 50.0;
        o->block_height = 250.0;
        Row(0, 2, -k.n, 0, 0, 0, k.v);
        Run();
        const Check_Row_Result &x = Result(0);
        EXPECT_TRUE(Res().material.user_defined);
        EXPECT_STREQ(x.shear_inplane_text, k.text);
        EXPECT_NEAR(x.vrd_inplane, k.vrd, 1e-5);
        EXPECT_NEAR(x.shear_u_inplane, k.u, 1e-6);
        EXPECT_EQ(x.sigma_inplane, 0.0);
        EXPECT_EQ((Res().status & 0x3) == 0x3, k.fails);
    }
}

// Only rows with a shear force are checked; a tension row is marked.
TEST_F(FollowUpChecks, ShearRowsAndTension)
{
    Wall(DIN, 1, 24, 2.5, 1.0);
    rec->options->check_shear = 1;
    Row(0, 1, -100, 0, 0);          // no shear force: untouched
    Row(1, 2, 10, 0, 5);            // tension
    Run();
    EXPECT_STREQ(Result(0).shear_perp_text, "");
    EXPECT_EQ(Result(0).shear_n_ed, 0.0);
    EXPECT_STREQ(Result(1).shear_perp_text, "Zugkraft");
    EXPECT_STREQ(Result(1).shear_inplane_text, "Zugkraft");
    EXPECT_EQ(Result(1).shear_u_perp, -1.0);
    EXPECT_EQ(Result(1).shear_u_inplane, -1.0);
    EXPECT_EQ(Res().status & 0x40001, 0x40001u);
}

// --- partial-area pressure ------------------------------------------------------

struct Area_Case {
    const char *name;
    Norm norm;
    double a1, l1, width, e1, factor, load;
    double alpha, sigma_1d, u;
    uint32_t status;
};

// Wall d = 24 cm, l = 2.0 m, h = 2.5 m, typed masonry f_k = 10; f_d = 0.85 x
// 10 / 1.5 = 5.666667 (DIN), 10 / 1.5 = 6.666667 (recommended values).
// sigma_1d = F x 0.001 / (A1 x 0.0001).  2 d^2 = 0.1152 m2, d/6 = 4 cm.
//
// DIN 1053-100 9.9.3 (as DIN 1053-1 7.9.3): alpha = 1 + 0.1 a1/l1 <= 1.5
// when A1 <= 2 d^2 and e < d/6, else 1.0, wherever the plate stands; the
// spread rule of EN 1996-1-1 6.1.3 is no rule of DIN.
const Area_Case Area_Cases[] = {
    // No plate: A1 = 24^2 = 576 cm2 in the middle, a1 = (200 - 24)/2 = 88,
    // l1 = 24, centric: alpha = 1 + 0.1 x 88/24 = 1.366667 (the spread rule
    // gave 1.426).  F = 100: sigma_1d = 1.736111, sigma_Rd = 7.744444, U =
    // 0.224175.
    {"no plate", DIN, 0, 0, 0, 0, 0, 100, 1.366667, 1.736111, 0.224175, 0x80},
    // A given factor is used whatever the geometry: sigma_Rd = 1.3 x
    // 5.666667 = 7.366667, U = 0.235671.
    {"given factor", DIN, 0, 0, 0, 0, 1.3, 100, 1.3, 1.736111, 0.235671, 0x80},
    // Near the edge, a1 = 10, l1 = 20, A1 = 400 cm2 < 2 d^2: alpha = 1 + 0.1
    // x 10/20 = 1.05; sigma_1d = 0.1/0.04 = 2.5, U = 2.5 / 5.95 = 0.420168.
    {"near edge 1.05", DIN, 10, 20, 20, 0, 0, 100, 1.05, 2.5, 0.420168, 0},
    // a1 = 25, l1 = 10 (A1 = 200): alpha = 1.25; sigma_1d = 5.0, U = 5 /
    // 7.083333 = 0.705882.
    {"near edge 1.25", DIN, 25, 10, 20, 0, 0, 100, 1.25, 5.0, 0.705882, 0},
    // a1 = 3 l1 = 30, small and centric: alpha = 1 + 0.1 x 3 = 1.3, U = 5 /
    // 7.366667 = 0.678733.
    {"a1 = 3 l1 small", DIN, 30, 10, 20, 0, 0, 100, 1.3, 5.0, 0.678733, 0},
    // a1 = 3 l1 = 150, l1 = 50, width 24: A1 = 1200 cm2 > 2 d^2: alpha = 1.0;
    // sigma_1d = 0.1/0.12 = 0.833333, U = 0.833333 / 5.666667 = 0.147059.
    {"a1 = 3 l1 large", DIN, 150, 50, 24, 0, 0, 100, 1.0, 0.833333, 0.147059, 0},
    // a1 = 4 l1 = 40, small and centric: alpha = 1 + 0.1 x 4 = 1.4 (the
    // spread rule gave beta_max = 1.25 + 40/500 = 1.33); U = 5 / 7.933333 =
    // 0.630252.
    {"a1 > 3 l1 small", DIN, 40, 10, 20, 0, 0, 100, 1.4, 5.0, 0.630252, 0},
    // a1 = 10 l1 = 100: 1 + 0.1 x 10 = 2.0, held to 1.5; U = 5 / 8.5 =
    // 0.588235.
    {"a1 > 3 l1 small, held to 1.5", DIN, 100, 10, 20, 0, 0, 100, 1.5, 5.0, 0.588235, 0},
    // a1 = 150 > 3 l1 = 147, l1 = 49, width 24: A1 = 1176 cm2 > 2 d^2: alpha
    // = 1.0 (the spread rule gave 1.239: l_efm = 49 + 72.17 + 1 = 122.17 cm,
    // A1/A_ef = 0.1176/0.293205 = 0.4011, beta = 1.18 x 1.0588); sigma_1d =
    // 0.1/0.1176 = 0.850340, U = 0.150060.
    {"a1 > 3 l1 large", DIN, 150, 49, 24, 0, 0, 100, 1.0, 0.850340, 0.150060, 0},
    // e = d/6 = 4 cm on the small plate of a1 = 3 l1: e < d/6 does not hold,
    // alpha = 1.0, U = 5 / 5.666667 = 0.882353; at e = 3.9 cm it holds: 1.3.
    {"e = d/6", DIN, 30, 10, 20, 4.0, 0, 100, 1.0, 5.0, 0.882353, 0},
    {"e just below d/6", DIN, 30, 10, 20, 3.9, 0, 100, 1.3, 5.0, 0.678733, 0},
    // EC 6: typed material values name no unit: counted as perforated,
    // beta = 1.0 (EN 1996-1-1 6.1.3(3)) under the German annex and the
    // recommended values alike; U = 5 / 5.666667 = 0.882353 and, on the large
    // plate (A1 = 0.36 m2, F = 1000: sigma_1d = 2.777778), 2.777778 /
    // 6.666667 = 0.416667.
    {"near edge EC 6 national, typed", EC6_NATIONAL, 25, 10, 20, 0, 0, 100, 1.0, 5.0, 0.882353, 0x2000000},
    {"spread, typed", EC6_RECOMMENDED, 10, 150, 24, 0, 0, 1000, 1.0, 2.777778, 0.416667, 0x2000000},
    // F = 400 on the 1.25 plate: sigma_1d = 20, U = 2.823529 fails.
    {"exceeded", DIN, 25, 10, 20, 0, 0, 400, 1.25, 20.0, 2.823529, 0x3},
};

TEST_F(FollowUpChecks, PartialAreaPressure)
{
    for (const Area_Case &k : Area_Cases) {
        SCOPED_TRACE(k.name);
        Wall(k.norm, 1, 24, 2.5, 2.0);
        Masonry_Design_Options *o = rec->options;
        o->check_partial_area = 1;
        o->plate_edge_distance = k.a1;
        o->plate_length = k.l1;
        o->plate_width = k.width;
        o->plate_eccentricity = k.e1;
        o->pressure_factor = k.factor;
        rec->bearing_load = k.load;
        Row(0, 1, -100, 0, 0);
        Run();
        EXPECT_NEAR(Res().area_alpha, k.alpha, 1e-6);
        EXPECT_NEAR(Res().sigma_1d, k.sigma_1d, 1e-6);
        const bool fails = k.u > 1.001;
        EXPECT_NEAR(Res().area_utilisation, k.u, 1e-6);
        EXPECT_STREQ(Res().area_text, fails ? "╬HU>1╬r" : "ok");
        EXPECT_EQ(Res().status & (0x80 | 0x3 | 0x2000000), k.status);
        EXPECT_TRUE(Res().requested & 0x10);
    }
}

// EN 1996-1-1 6.1.3(3): the enhancement of a concentrated load holds for
// walls of Group 1 units only; Group 2, 3 and 4 units take beta = 1.0, and
// so does masonry whose group is not known.  The group follows the unit
// kind and sort of the material (EN 1996-1-1 Table 3.1): solid units and
// aerated-concrete units Group 1, vertically perforated and hollow units
// Group 2 or 3.  Catalogue masonry SFK 12 with mortar IIa on the wall of
// the table above (d = 24 cm, h = 2.5 m, l = 2.0 m).
//   German annex, plate a1 = 25, l1 = 10 near the end, A1 = 200 cm2, centric:
//   1 + 0.1 x 25/10 = 1.25 for Group 1, else 1.0.
//   Recommended values, plate a1 = 10, l1 = 150, width 24 (the spread rule):
//   l_efm = 150 + 10 + min(72.17, 40) = 200 cm = l_w, A_ef = 0.48 m2, A1/A_ef
//   = 0.75 -> 0.45, beta = (1 + 0.3 x 10/250)(1.5 - 1.1 x 0.45) = 1.012 x
//   1.005 = 1.017060 <= 1.25 + 10/500 = 1.27 for Group 1, else 1.0.
struct Group_Case {
    const char *name;
    Norm norm;
    int kind, sort, catalogue_slot, free_values;
    double a1, l1, width, alpha;
    bool not_group_1;
};
const Group_Case Group_Cases[] = {
    {"national, solid clay (Mz)", EC6_NATIONAL, 0, 2, -1, 0, 25, 10, 20, 1.25, false},
    {"national, solid calcium silicate (KS)", EC6_NATIONAL, 1, 2, -1, 0, 25, 10, 20, 1.25, false},
    {"national, perforated clay (HLz)", EC6_NATIONAL, 0, 1, -1, 0, 25, 10, 20, 1.0, true},
    {"national, perforated calcium silicate (KS L)", EC6_NATIONAL, 1, 1, -1, 0, 25, 10, 20, 1.0, true},
    {"national, hollow concrete block (Hbn)", EC6_NATIONAL, 3, 0, -1, 0, 25, 10, 20, 1.0, true},
    {"national, aerated concrete (PP)", EC6_NATIONAL, 4, 2, -1, 0, 25, 10, 20, 1.25, false},
    // An approved clay product (slot 19, perforated) with its typed strength.
    {"national, approved perforated product", EC6_NATIONAL, 0, 1, 19, 0, 25, 10, 20, 1.0, true},
    {"national, free values", EC6_NATIONAL, 0, 2, -1, 1, 25, 10, 20, 1.0, true},
    {"recommended, solid lightweight concrete (V)", EC6_RECOMMENDED, 2, 2, -1, 0, 10, 150, 24, 1.017060, false},
    {"recommended, solid concrete (Vn)", EC6_RECOMMENDED, 3, 2, -1, 0, 10, 150, 24, 1.017060, false},
    {"recommended, perforated clay (HLz)", EC6_RECOMMENDED, 0, 1, -1, 0, 10, 150, 24, 1.0, true},
    {"recommended, hollow lightweight block (Hbl)", EC6_RECOMMENDED, 2, 0, -1, 0, 10, 150, 24, 1.0, true},
    {"recommended, free values", EC6_RECOMMENDED, 2, 2, -1, 1, 10, 150, 24, 1.0, true},
    // Under DIN 1053-100 the group plays no part.
    {"DIN, perforated clay (HLz)", DIN, 0, 1, -1, 0, 25, 10, 20, 1.25, false},
};

TEST_F(FollowUpChecks, PartialAreaPressureByUnitGroup)
{
    for (const Group_Case &k : Group_Cases) {
        SCOPED_TRACE(k.name);
        Wall(k.norm, 1, 24, 2.5, 2.0);
        Masonry_Design_Options *o = rec->options;
        o->free_parameters = k.free_values;
        o->block_kind = k.kind;
        o->block_sort = k.sort;
        o->catalogue_unit = k.catalogue_slot;
        o->strength_class = 5;   // "12"
        o->mortar_group = 2;     // "IIa"
        o->check_partial_area = 1;
        o->plate_edge_distance = k.a1;
        o->plate_length = k.l1;
        o->plate_width = k.width;
        rec->bearing_load = 100;
        Row(0, 1, -100, 0, 0);
        Run();
        EXPECT_NEAR(Res().area_alpha, k.alpha, 1e-6);
        EXPECT_NEAR(Res().sigma_rd, k.alpha * Res().material.fd, 1e-9);
        EXPECT_GT(Res().material.fd, 0.0);
        EXPECT_EQ((Res().status & 0x2000000) != 0, k.not_group_1);
    }
}

// A plate 0.3 d_w off the axis fails without a utilisation; no load: the
// check is not made.
TEST_F(FollowUpChecks, PartialAreaWithoutACheck)
{
    Wall(DIN, 1, 24, 2.5, 2.0);
    Masonry_Design_Options *o = rec->options;
    o->check_partial_area = 1;
    o->plate_length = o->plate_width = 20;
    o->plate_eccentricity = 7.2;
    rec->bearing_load = 100;
    Run();
    EXPECT_EQ(Res().status & 0x100001, 0x100001u);
    EXPECT_EQ(Res().area_utilisation, 0.0);
    EXPECT_STREQ(Res().area_text, "");

    o->plate_eccentricity = 0.0;
    rec->bearing_load = 0.0005;
    Run();
    EXPECT_EQ(Res().status & 0x1001, 0x1000u);
    EXPECT_EQ(Res().sigma_1d, 0.0);
}

// --- plate bending and flexural tension ---------------------------------------

struct Bending_Case {
    const char *name;
    Norm norm;
    double h, n, m_x, tension, m_z, fxk1;
    double sigma, fx1d, u_mx, u_bx, fx2d, u_n, u_mz;
    const char *text;
};

// d = 0.24 m, l = 1 m, gamma_M = 1.5, f_d = 5.666667; one mid-height row
// N = -n, no moment: sigma_Dd = N x 0.001 / (1 x 0.24); m_Rd = f d^2/6 x
// 1000 = f x 9.6.  u_h = 100/250 = 0.4, f_vk0 = 0.2, f_bt = 0.5.
const Bending_Case Bending_Cases[] = {
    // DIN knows no f_xk1: f_x1d = 0, U_mx = 10.
    {"DIN m_x without f_xk1", DIN, 2.5, 100, 1.0, 0, 0, 0, 0.416667, 0, 10, 0, 0, 0, 0, "U╬\\mx╬r>1"},
    // DIN tension and bending across the bed joints: f_xk2,1 = (0.2 + 0.6 x
    // 0.416667) x 0.4 = 0.18 < f_xk2,2 = 0.25: f_x2d = 0.12; n_zRd = 0.24 x
    // 0.12 x 1000 = 28.8, U_n = 5/28.8 = 0.173611; m_zRd = 1.152, U_mz =
    // 0.5/1.152 = 0.434028.
    {"DIN n_z and m_z", DIN, 2.5, 100, 0, 5, 0.5, 0, 0.416667, 0, 0, 0, 0.12, 0.173611, 0.434028, "ok"},
    // U_n = 28.7856/28.8 = 0.9995 is stored as 1.0.
    {"DIN U = 0.9995", DIN, 2.5, 100, 0, 28.7856, 0, 0, 0.416667, 0, 0, 0, 0.12, 1.0, 0, "ok"},
    // German annex, f_xk1 = 0.1: f_x1d = (0.1 + 0.416667)/1.5 = 0.344444,
    // m_xRd = 3.306667, U_mx = 0.4/3.306667 = 0.120968.  Vertical arching:
    // h/d = 10.42, sigma > 0.09: q = 5.666667 (0.24/2.5)^2 = 0.052224, m_bRd =
    // 0.052224 x 0.0096 x 1000 = 0.501350, U_b = 0.4/0.501350 = 0.797845.
    {"EC 6 arching passes", EC6_NATIONAL, 2.5, 100, 0.4, 0, 0, 0.1, 0.416667, 0.344444, 0.120968, 0.797845, 0, 0, 0,
     "ok"},
    // m_x = 1: U_mx = 0.302419, U_b = 1.994613 fails.
    {"EC 6 arching exceeded", EC6_NATIONAL, 2.5, 100, 1.0, 0, 0, 0.1, 0.416667, 0.344444, 0.302419, 1.994613, 0, 0, 0,
     "U╬\\b╬r>1"},
    // h/d = 6.0/0.24 = 25 > 20: the arching prerequisites fail, U_b = 10.
    {"EC 6 h/d = 25", EC6_NATIONAL, 6.0, 100, 0.4, 0, 0, 0.1, 0.416667, 0.344444, 0.120968, 10, 0, 0, 0, "U╬\\b╬r>1"},
    // N = 22.8: sigma_Dd = 0.095, taken as 0.1 for the prerequisites; f_x1d =
    // 0.195/1.5 = 0.13, m_xRd = 1.248, U_mx = 0.1/1.248 = 0.080128; U_b =
    // 0.1/0.501350 = 0.199461.
    {"EC 6 sigma 0.095", EC6_NATIONAL, 2.5, 22.8, 0.1, 0, 0, 0.1, 0.095, 0.13, 0.080128, 0.199461, 0, 0, 0, "ok"},
    // N = 20.4: sigma_Dd = 0.085 <= 0.09: prerequisites fail; f_x1d = 0.185/1.5
    // = 0.123333, U_mx = 0.1/1.184 = 0.084459.
    {"EC 6 sigma 0.085", EC6_NATIONAL, 2.5, 20.4, 0.1, 0, 0, 0.1, 0.085, 0.123333, 0.084459, 10, 0, 0, 0, "U╬\\b╬r>1"},
};

TEST_F(FollowUpChecks, PlateBendingAndFlexuralTension)
{
    for (const Bending_Case &k : Bending_Cases) {
        SCOPED_TRACE(k.name);
        Wall(k.norm, 1, 24, k.h, 1.0);
        Masonry_Design_Options *o = rec->options;
        o->check_flexural_tension = 1;
        o->fxk1 = k.fxk1;
        rec->bending_x = k.m_x;
        rec->tension_force = k.tension;
        rec->bending_z = k.m_z;
        Row(0, 3, -k.n, 0, 0);
        Run();
        const Masonry_Check_Results &r = Res();
        EXPECT_EQ(r.tension_row, 0);
        EXPECT_NEAR(r.tension_n, k.n, 1e-9);
        EXPECT_NEAR(r.tension_sigma, k.fx2d > 0 ? k.sigma : 0.0, 1e-6);
        EXPECT_NEAR(r.fx1d, k.fx1d, 1e-6);
        EXPECT_NEAR(r.u_mx, k.u_mx, 1e-6);
        EXPECT_NEAR(r.u_bx, k.u_bx, 1e-6);
        EXPECT_NEAR(r.fx2d, k.fx2d, 1e-6);
        EXPECT_NEAR(r.u_n, k.u_n, 1e-6);
        EXPECT_NEAR(r.u_mz, k.u_mz, 1e-6);
        EXPECT_STREQ(r.tension_text, k.text);
        EXPECT_EQ((r.status & 0x3) == 0x3, std::string(k.text) != "ok");
    }
}

// The governing row: the first compressed row away from head and foot with
// the smallest stress; f_bt = 2.0 limits f_xk2,2 to 0.70.
TEST_F(FollowUpChecks, PlateBendingGoverningRowAndTensileLimit)
{
    Wall(DIN, 1, 24, 2.5, 1.0);
    Masonry_Design_Options *o = rec->options;
    o->check_flexural_tension = 1;
    o->fbz = 2.0;
    o->fvk0 = 0.6;
    o->bond_overlap = 250.0;
    rec->tension_force = 5.0;
    Row(0, 1, -10, 0, 0);    // head: not considered
    Row(1, 3, -100, 0, 0);
    Row(2, 0, -100, 0, 0);   // same stress: the first row wins
    Row(3, 3, 10, 0, 0);     // tension: not considered
    Run();
    EXPECT_EQ(Res().tension_row, 1);
    // u_h = 1: f_xk2,1 = 0.6 + 0.25 = 0.85 > min(0.5 x 2.0, 0.70) = 0.70:
    // f_x2d = 0.466667, n_zRd = 112, U_n = 0.044643.
    EXPECT_NEAR(Res().fx2d, 0.466667, 1e-6);
    EXPECT_NEAR(Res().u_n, 0.044643, 1e-6);

    // Without any load under DIN the check is not made.
    rec->tension_force = 0.0;
    Run();
    EXPECT_EQ(Res().status & 0x1001, 0x1000u);
    EXPECT_STREQ(Res().tension_text, "");
}

// --- basement wall --------------------------------------------------------------

struct Basement_Case {
    const char *name;
    Norm norm;
    int support;
    double l, soil_weight, k_gh;
    double n_sup, n_inf, factor, n_lim, t, n_rd, u;
    uint32_t status;
};

// d = 0.24, h = 2.5, h_A = 2.0 m; rows (per metre): head N 200, mid-height
// N 100 (e 0) and N 60 (M 1.2, e 0.02), foot N 30, an untagged row N 60
// (e 0.02).  f_d = 5.666667 (6.666667 with the recommended values).
// With soil weight the head and foot rows do not count: N_sup 100, N_inf
// 60; without it, under DIN, the mid-height and foot rows do not count:
// N_sup 200, N_inf 60.
const Basement_Case Basement_Cases[] = {
    // DIN, gamma_A = 19: N_lim = 19 x 2.5 x 2^2 x 1 / (20 x 0.24) =
    // 39.583333; t = 60/39.583333 = 1.515789; N_Rd = 0.33 x 5.666667 x 0.24 x
    // 1000 = 448.8; U = 100/448.8 = 0.222816.
    {"DIN soil weight", DIN, 1, 1.0, 19, 0, 100, 60, 1.0, 39.583333, 1.515789, 448.8, 0.222816, 0},
    // DIN without soil weight: the table of the norm, d = 240 mm, h_A = 2.0
    // m: 45 kN/m; t = 60/45 = 1.333333; U = 200/448.8 = 0.445633.
    {"DIN table", DIN, 1, 1.0, 0, 0, 200, 60, 1.0, 45.0, 1.333333, 448.8, 0.445633, 0},
    // German annex, K_gh = 0.33: N_lim = 0.33 x 19 x 2.5 x 4 / (7.8 x 0.24)
    // = 33.493590; t = 1.791388.
    {"EC 6 national soil weight", EC6_NATIONAL, 1, 1.0, 19, 0.33, 100, 60, 1.0, 33.493590, 1.791388, 448.8, 0.222816,
     0},
    // Without soil weight the annex gives no limit: the check ends after
    // the loads (every row counts: N_sup 200, N_inf 30).
    {"EC 6 national no soil weight", EC6_NATIONAL, 1, 1.0, 0, 0.33, 200, 30, 1.0, 0, 0, 0, 0, 0},
    // Recommended values: beta = 20, N_Rd,min = 19 x 2.5 x 4 / (20 x 0.24) =
    // 39.583333; N_Rd,max = 6.666667 x 0.24 / 3 x 1000 = 533.333333; U =
    // 100/533.333333 = 0.1875.
    {"EC 6 recommended", EC6_RECOMMENDED, 1, 1.0, 19, 0, 100, 60, 1.0, 39.583333, 1.515789, 533.333333, 0.1875, 0},
    // Four-sided, l = 3.75 = 1.5 h: f = 0.5 + 0.5 x 1.25/2.5 = 0.75; N =
    // 100 x 3.75 = 375 and 60 x 3.75 = 225; N_lim = 19 x 2.5 x 4 x 3.75 /
    // 4.8 = 148.4375; t = 225 / (148.4375 x 0.75) = 2.021053; N_Rd = 448.8 x
    // 3.75 = 1683.0; U = 375/1683 = 0.222816.
    {"DIN four-sided", DIN, 3, 3.75, 19, 0, 375, 225, 0.75, 148.4375, 2.021053, 1683.0, 0.222816, 0},
};

TEST_F(FollowUpChecks, BasementWall)
{
    for (const Basement_Case &k : Basement_Cases) {
        SCOPED_TRACE(k.name);
        Wall(k.norm, k.support, 24, 2.5, k.l);
        Masonry_Design_Options *o = rec->options;
        o->check_basement = 1;
        o->backfill_height = 2.0;
        o->soil_weight = k.soil_weight;
        o->earth_pressure_coefficient = k.k_gh;
        Row(0, 1, -200, 0, 0);
        Row(1, 3, -100, 0, 0);
        Row(2, 3, -60, 1.2, 0);
        Row(3, 2, -30, 0, 0);
        Row(4, 0, -60, 1.2, 0);
        Run();
        const Masonry_Check_Results &r = Res();
        EXPECT_NEAR(r.basement_n_sup, k.n_sup, 1e-9);
        EXPECT_NEAR(r.basement_n_inf, k.n_inf, 1e-9);
        EXPECT_NEAR(r.basement_e_inf, k.n_inf == 30 ? 0.0 : 0.02, 1e-9);
        EXPECT_NEAR(r.basement_factor, k.factor, 1e-9);
        EXPECT_NEAR(r.basement_n_lim, k.n_lim, 1e-5);
        EXPECT_NEAR(r.basement_t, k.t, 1e-6);
        EXPECT_NEAR(r.basement_n_rd, k.n_rd, 1e-3);
        EXPECT_NEAR(r.basement_u, k.u, 1e-6);
        EXPECT_EQ(r.status & 0xC001, k.status);
        EXPECT_TRUE(r.requested & 0x40);
    }
}

// The prerequisites (0x8001), too little load for the arch (0x4001) and an
// eccentricity beyond a third.
TEST_F(FollowUpChecks, BasementWallLimits)
{
    struct Case {
        const char *name;
        Norm norm;
        double d_cm, h, backfill, n, m;
        uint32_t status;
        const char *text;
    } cases[] = {
        {"2.60 m high", DIN, 24, 2.60, 2.0, 100, 0, 0, ""},
        {"2.61 m high", DIN, 24, 2.61, 2.0, 100, 0, 0x8001, ""},
        {"DIN backfill above h", DIN, 24, 2.5, 2.6, 100, 0, 0x8001, ""},
        // 1.15 h = 2.875 m under the German annex.
        {"EC 6 national backfill above h", EC6_NATIONAL, 24, 2.5, 2.6, 100, 0, 0, ""},
        {"23.9 cm", DIN, 23.9, 2.5, 2.0, 100, 0, 0x8001, ""},
        {"EC 6 recommended 20 cm", EC6_RECOMMENDED, 20, 2.5, 2.0, 100, 0, 0, ""},
        // N = 10: t = 10/39.583333 = 0.252632.
        {"too little load", DIN, 24, 2.5, 2.0, 10, 0, 0x4001, ""},
        // e = 10/100 = 0.1 > d/3 = 0.08.
        {"beyond a third", DIN, 24, 2.5, 2.0, 100, 10, 0, ">d╬\\w╬r/3"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        Wall(k.norm, 1, k.d_cm, k.h, 1.0);
        Masonry_Design_Options *o = rec->options;
        o->check_basement = 1;
        o->backfill_height = k.backfill;
        o->soil_weight = 19;
        o->earth_pressure_coefficient = 0.33;
        Row(0, 3, -k.n, k.m, 0);
        Run();
        EXPECT_EQ(Res().status & 0xC001, k.status);
        EXPECT_STREQ(Res().basement_text, k.text);
        EXPECT_STREQ(Res().basement_text2, k.text);
    }
}

// --- minimum load of wind-loaded walls ------------------------------------------

// q_w,Ed = 1.2 kN/m2, h = 2.5, l = 1 m, d = 24 cm: a = max(0, d/2) = 0.12 m;
// N_hm,Rd = 3 x 1.2 x 2.5^2 x 1 / (16 (0.12 - 2.5/300)) = 22.5 / 1.786667 =
// 12.593284 kN.  N_hm,Ed is the N of row 11 (the mid-height row of the
// N-min triple); the larger N of the other rows does not count.
TEST_F(FollowUpChecks, MinimumLoad)
{
    struct Case {
        Norm norm;
        double n;
        double ratio;
        uint32_t status;
    } cases[] = {
        {DIN, 15, 1.191111, 0},
        {DIN, 10, 0.794074, 0x4001},
        {DIN, 12.593284 * 1.0, 1.0, 0},            // exactly the limit passes
        {DIN, 12.593284 * 0.998, 0.998, 0x4001},
        {DIN, -5, -0.397037, 0x4001},              // a tensile state fails
        {EC6_NATIONAL, 15, 1.191111, 0},
        {EC6_NATIONAL, 10, 0.794074, 0x4001},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(Norm_Name(k.norm));
        SCOPED_TRACE(k.n);
        Wall(k.norm, 1, 24, 2.5, 1.0);
        Masonry_Design_Options *o = rec->options;
        o->check_minimum_load = 1;
        o->wind_pressure_ed = 1.2;
        for (int i = 0; i < 30; i++)
            Row(i, i % 3 + 1, -1000, 0, 0);
        Row(11, 3, -k.n, 0, 0);
        Run();
        const Masonry_Check_Results &r = Res();
        EXPECT_NEAR(r.min_load_bearing, 0.12, 1e-12);
        EXPECT_NEAR(r.min_load_n, k.n, 1e-9);
        EXPECT_NEAR(r.min_load_limit, 12.593284, 1e-6);
        EXPECT_NEAR(r.min_load_utilisation, k.ratio, 1e-6);
        EXPECT_EQ(r.status & 0x4001, k.status);
        EXPECT_STREQ(r.min_load_text, k.status ? "" : "ok");
        EXPECT_TRUE(r.requested & 0x400);
    }
}

// The bearing depth a_min and the walls the simplified check does not
// permit (0x1000001); under EC 6 with the recommended values it is not made.
TEST_F(FollowUpChecks, MinimumLoadLimits)
{
    struct Case {
        const char *name;
        Norm norm;
        int support;
        double d_cm, h, given_a;
        uint32_t status;
        double a;
    } cases[] = {
        {"36.5 cm: 0.45 d", DIN, 1, 36.5, 2.5, 0, 0, 0.16425},
        {"17.5 cm: 0.10 m", DIN, 1, 17.5, 2.5, 0, 0, 0.10},
        {"30 cm: d/2", DIN, 1, 30, 2.5, 0, 0, 0.15},
        {"given 20 cm", DIN, 1, 24, 2.5, 20, 0, 0.20},
        {"free-standing", DIN, 0, 24, 2.5, 0, 0x1000001, 0},
        {"11.4 cm", DIN, 1, 11.4, 2.5, 0, 0x1000001, 0},
        // 23.9 cm: no thickness escapes both height limits (2.75 m up to
        // 23.95 cm, 12 d above).
        {"23.9 cm, 2.75 m", DIN, 1, 23.9, 2.75, 0, 0, 0.119500},
        {"23.9 cm, 2.80 m", DIN, 1, 23.9, 2.80, 0, 0x1000001, 0},
        {"24 cm, 2.88 m", DIN, 1, 24, 2.88, 0, 0, 0.12},
        {"24 cm, 2.90 m", DIN, 1, 24, 2.90, 0, 0x1000001, 0},
        {"EC 6 recommended", EC6_RECOMMENDED, 1, 24, 2.5, 0, 0, 0},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        Wall(k.norm, k.support, k.d_cm, k.h, 1.0);
        Masonry_Design_Options *o = rec->options;
        o->check_minimum_load = 1;
        o->wind_pressure_ed = 1.2;
        o->min_load_bearing_depth = k.given_a;
        for (int i = 0; i < 30; i++)
            Row(i, i % 3 + 1, -100, 0, 0);
        Run();
        EXPECT_EQ(Res().status & 0x1004001, k.status);
        EXPECT_NEAR(Res().min_load_bearing, k.a, 1e-12);
    }
}

// --- planned eccentricity ----------------------------------------------------------

// d = 0.24, l = 1 m.  Rare set: head N 100 M 8 (e = 0.08 = d/3), foot N 100
// M 8.16 (e = 0.0816 = 0.34 d), a mid-height row (not checked), a head row
// with M in plane 40 (e_z = 0.4 > l/3) and a tension row.
TEST_F(FollowUpChecks, PlannedEccentricityDin)
{
    Wall(DIN, 1, 24, 2.5, 1.0);
    rec->options->check_planned_eccentricity = 1;
    rec->sls_rows[0] = Design_Row{1, -100, 0, 0, 8, 0};
    rec->sls_rows[1] = Design_Row{2, -100, 0, 0, 8.16, 0};
    rec->sls_rows[2] = Design_Row{3, -100, 0, 0, 20, 0};
    rec->sls_rows[3] = Design_Row{1, -100, 40, 0, 0, 0};
    rec->sls_rows[4] = Design_Row{1, 10, 0, 0, 0, 0};
    rec->sls_row_count = 5;
    Run();
    const Sls_Row_Result *x = Res().sls_results;
    EXPECT_TRUE(Res().requested & 0x1);
    // e = d/3 passes with U = 3 x 0.08/0.24 = 1.0.
    EXPECT_STREQ(x[0].perp_text, "ok");
    EXPECT_NEAR(x[0].u_perp, 1.0, 1e-12);
    EXPECT_NEAR(x[0].n_k, 100.0, 1e-12);
    EXPECT_NEAR(x[0].m_k, 8.0, 1e-12);
    EXPECT_STREQ(x[0].inplane_text, "ok");
    // e = 0.34 d: U = 3 x 0.0816/0.24 = 1.02.
    EXPECT_STREQ(x[1].perp_text, "e>d╬\\w╬r/3");
    EXPECT_NEAR(x[1].u_perp, 1.02, 1e-12);
    EXPECT_STREQ(x[2].perp_text, "");
    // e_z = 0.4: U = 1.2.
    EXPECT_STREQ(x[3].inplane_text, "e>l╬\\w╬r/3");
    EXPECT_NEAR(x[3].u_inplane, 1.2, 1e-12);
    EXPECT_STREQ(x[4].perp_text, "Zugkraft");
    EXPECT_EQ(x[4].u_perp, -1.0);
    EXPECT_EQ(Res().status & 0x40005, 0x40005u);
    EXPECT_NEAR(Res().max_utilisation, 1.2, 1e-12);
}

// EC 6: e = 0.4 d with the cut permission becomes M_k' = N d/3 = 100 x 0.08
// = 8 kNm, no failure; the in-plane part comes from the frequent set,
// whose foot row with e_z = l/2 fails (U = 1.5) while the rare set has no
// in-plane moment at all.
TEST_F(FollowUpChecks, PlannedEccentricityEcSix)
{
    for (int cut : {1, 0}) {
        SCOPED_TRACE(cut);
        Wall(EC6_NATIONAL, 1, 24, 2.5, 1.0);
        rec->options->check_planned_eccentricity = 1;
        rec->allow_e_cut = cut;
        rec->sls_rows[0] = Design_Row{1, -100, 0, 0, 9.6, 0};
        rec->sls_rows[1] = Design_Row{2, -100, 0, 0, 0, 0};
        rec->sls_rows[2] = Design_Row{2, 10, 0, 0, 0, 0};       // tension in the rare set
        rec->sls_row_count = 3;
        rec->sls2_rows[0] = Design_Row{1, -100, 50, 0, 0, 0};   // head: no in-plane check
        rec->sls2_rows[1] = Design_Row{2, -100, 50, 0, 0, 0};
        rec->sls2_rows[2] = Design_Row{2, -100, 0, 0, 0, 0};
        rec->sls2_row_count = 3;
        Run();
        const Sls_Row_Result *x = Res().sls_results;
        if (cut) {
            EXPECT_STREQ(x[0].perp_text, "e╬\\k╬r' = 8.00 cm");
            EXPECT_EQ(x[0].u_perp, 1.0);
            EXPECT_EQ(x[0].cut_perp, 1);
            EXPECT_NEAR(x[0].m_perp_used, 8.0, 1e-12);
            EXPECT_TRUE(Res().status & 0x80000);
        } else {
            // U = 3 x 0.096/0.24 = 1.2.
            EXPECT_STREQ(x[0].perp_text, "e>d╬\\w╬r/3");
            EXPECT_NEAR(x[0].u_perp, 1.2, 1e-12);
        }
        EXPECT_STREQ(x[0].inplane_text, "");
        EXPECT_STREQ(x[1].perp_text, "ok");
        EXPECT_STREQ(x[1].inplane_text, "e>l╬\\w╬r/3");
        EXPECT_NEAR(x[1].u_inplane, 1.5, 1e-12);
        // The rare set's tension row: perpendicular only; its in-plane part
        // is the frequent set's.
        EXPECT_STREQ(x[2].perp_text, "Zugkraft");
        EXPECT_EQ(x[2].u_perp, -1.0);
        EXPECT_STREQ(x[2].inplane_text, "ok");
        EXPECT_EQ(x[2].u_inplane, 0.0);
        EXPECT_EQ(Res().status & 0x5, 0x5u);
    }
}

// --- edge strain ------------------------------------------------------------------

// gamma_M and zeta of serviceability (1.0 under DIN, the annex's value
// under EC 6) do not enter the strain: E_M = 1000 f_k = 10000 MN/m2 under
// both.  d = 0.24, l = 1 m, N = 100 kN.
TEST_F(FollowUpChecks, EdgeStrain)
{
    for (Norm norm : {DIN, EC6_NATIONAL}) {
        SCOPED_TRACE(Norm_Name(norm));
        Wall(norm, 1, 24, 2.5, 1.0);
        rec->options->check_edge_strain = 1;
        rec->sls_rows[0] = Design_Row{1, -100, 0, 0, 6, 0};     // e = d/4
        rec->sls_rows[1] = Design_Row{2, -100, 0, 0, 4, 0};     // e = d/6
        rec->sls_rows[2] = Design_Row{3, -100, 0, 0, 6, 0};     // mid-height: skipped
        rec->sls_rows[3] = Design_Row{1, -100, 0, 0, 7.5, 0};   // e = 0.075
        rec->sls_rows[4] = Design_Row{1, -100, 0, 0, 10, 0};    // e = 0.1 > d/3
        rec->sls_row_count = 5;
        Run();
        const Strain_Row_Result *x = Res().strain_results;
        EXPECT_TRUE(Res().requested & 0x80);
        // e = d/4: d_c = 1.5 (0.24 - 0.12) = 0.18, sigma = 2 x 0.1 / 0.18 =
        // 1.111111, eps_D = 1.111111e-4, eps_Z = eps_D (0.24/0.18 - 1) = eps_D/3
        // = 3.703704e-5 <= 1e-4.  In the plane e = 0: fully compressed, sigma =
        // 0.1/0.24 = 0.416667.
        EXPECT_STREQ(x[0].perp_text, "ok");
        EXPECT_NEAR(x[0].sigma_perp, 1.111111, 1e-6);
        EXPECT_NEAR(x[0].eps_d_perp, 1.111111e-4, 1e-10);
        EXPECT_NEAR(x[0].eps_z_perp, 3.703704e-5, 1e-10);
        EXPECT_EQ(x[0].eps_limit_perp, 1e-4);
        EXPECT_STREQ(x[0].inplane_text, "e≤l╬\\w╬r/6");
        EXPECT_NEAR(x[0].sigma_inplane, 0.416667, 1e-6);
        // e = d/6: fully compressed, sigma = 0.1/0.24 x (1 + 1) = 0.833333.
        EXPECT_STREQ(x[1].perp_text, "e≤d╬\\w╬r/6");
        EXPECT_NEAR(x[1].sigma_perp, 0.833333, 1e-6);
        EXPECT_EQ(x[1].eps_z_perp, 0.0);
        EXPECT_STREQ(x[2].perp_text, "");
        // e = 0.075: d_c = 0.135, sigma = 1.481481, eps_D = 1.481481e-4, eps_Z =
        // eps_D x 0.777778 = 1.152263e-4 > 1e-4: fails.
        EXPECT_STREQ(x[3].perp_text, "╛╬\\Z╬r>╛╬\\R╬r");
        EXPECT_NEAR(x[3].eps_z_perp, 1.152263e-4, 1e-10);
        EXPECT_STREQ(x[4].perp_text, "e>d╬\\w╬r/3");
        EXPECT_EQ(Res().status & 0x2101, 0x2101u);
        // The material of the ultimate limit state is back.
        EXPECT_NEAR(Res().material.fd, 5.666667, 1e-6);

        // The frequent combination asked for but empty.
        rec->options->strain_combination = 1;
        Run();
        EXPECT_TRUE(Res().status & 0x1000);
        EXPECT_STREQ(Res().strain_results[0].perp_text, "");
    }
}

}  // namespace
