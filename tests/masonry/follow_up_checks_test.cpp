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
#include "tests/hand_forces.h"

namespace {

enum Norm { DIN, EC6_NATIONAL, EC6_RECOMMENDED };

const char *Norm_Name(Norm n) { return n == DIN ? "DIN" : n == EC6_NATIONAL ? "EC 6 national" : "EC 6 recommended"; }

class FollowUpChecks : public ::testing::Test {
protected:
    std::unique_ptr<Masonry_Check_Record> rec{new Masonry_Check_Record{}};

    void SetUp() override
    {
        Reset_Masonry_Options_Module();
        Reset_Masonry_Norm_Selection();
        ASSERT_EQ(Init_Masonry_Check(rec.get()), 0);
    }
    void TearDown() override
    {
        Free_Check_Options(rec.get());
        Reset_Masonry_Norm_Selection();
        Reset_Annex_State_For_Tests();
        Reset_Masonry_Options_Module();
    }

    // The norm of the record and the rule set of the material library: the
    // German annex (gamma_M 1.5, zeta 0.85) or the recommended values
    // (gamma_M 1.5, zeta 1.0).
    void Use_Norm(Norm norm)
    {
        rec->norm = norm == DIN ? 0 : 1;
        if (norm == DIN) {
            Select_Masonry_Norm(9);
            return;
        }
        testing::internal::CaptureStderr();   // the annex files are not installed here
        EC6_Record *ec6 = Get_EC6_Params();
        testing::internal::GetCapturedStderr();
        if (norm == EC6_NATIONAL)
            Preset_EC6_National_Params(ec6);
        else
            Reset_EC6_Params(ec6);
        Select_Masonry_Norm(22);
    }

    // Typed masonry f_k = 10, f_bt = 0.5, f_vk0 = 0.2 MN/m2; every check off.
    void Wall(Norm norm, int support, double d_cm, double h, double l)
    {
        Use_Norm(norm);
        rec->support_kind = support;
        rec->wall_thickness = d_cm;
        rec->clear_height = h;
        rec->wall_length = l;
        Masonry_Design_Options *o = rec->options;
        test_support::Use_Typed_Masonry(o);
        o->check_compression = o->check_buckling = 0;
        o->buckling_value = 1.0;
        o->slab_full_bearing = 1;
        o->centred_bearing = 0;
        o->load_planes = 0;
        o->oblique_bending = 0;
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
    {"EC 6 national cracked head", EC6_NATIONAL, 1, 6, 0, 0, 0, -0.06, 0.18, 0.555556, 0.355556, 42.666667,
     0.234375, 1},
    // Foot row: alpha_s = min(1.25 x 0.18, 0.24) = 0.225, V_Rd = 0.225 x
    // 0.355556 / 1.5 x 1000 = 53.333333, U = 0.1875.
    {"EC 6 national cracked foot", EC6_NATIONAL, 2, 6, 0, 0, 0, -0.06, 0.225, 0.555556, 0.355556, 53.333333,
     0.1875, 1},
    // Uncracked foot row: min(1.25 x 0.24, d) = d = 0.24: V_Rd = 48.
    {"EC 6 national uncracked foot", EC6_NATIONAL, 2, 0, 0, 0, 0, 0, 0.24, 0.416667, 0.3, 48.0, 0.208333, 1},
    // Unmortared: c0 = 2/3: f_vk = 0.133333 + 0.25 = 0.383333, f_vd =
    // 0.255556, V_Rd = 40.888889, U = 0.244565.
    {"EC 6 national unmortared head", EC6_NATIONAL, 1, 0, 0, 1, 0, 0, 0.24, 0.416667, 0.255556, 40.888889,
     0.244565, 1},
    // Without f_vk0 nothing is used without the edge-strain check: no bit.
    {"EC 6 national without fvk0", EC6_NATIONAL, 1, 0, 1, 0, 0, 0, 0.24, 0.416667, 0.166667, 26.666667, 0.375,
     0},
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
    {"EC 6 national whole wall foot", EC6_NATIONAL, 2, 1, 0, 2.5, 20, 0, 0, 0.9, 1.0, 0.318519, 50.962963,
     0.392442},
    {"EC 6 national whole wall head", EC6_NATIONAL, 1, 1, 0, 2.5, 20, 0, 0, 0.9, 0.9, 0.318519, 45.866667,
     0.436047},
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
    double a1, l1, width, factor, load;
    double alpha, sigma_1d, u;
    uint32_t status;
};

// Wall d = 24 cm, l = 2.0 m, h = 2.5 m; f_d = 5.666667 (DIN), 6.666667
// (recommended values).  sigma_1d = F x 0.001 / (A1 x 0.0001).
const Area_Case Area_Cases[] = {
    // No plate: A1 = 24^2 = 576 cm2 in the middle, a1 = (200 - 24)/2 = 88,
    // l1 = 24; 88 >= 3 x 24: the spread rule.  h_c = 250, t = 250 tan 30 =
    // 72.168784; l_efm = 24 + 72.168784 + min(72.168784, 88) = 168.337567 cm;
    // A_ef = 1.683376 x 0.24 = 0.404010; r = 0.0576/0.404010 = 0.142571;
    // beta = (1 + 0.3 x 88/250)(1.5 - 1.1 x 0.142571) = 1.1056 x 1.343172 =
    // 1.485011 > beta_max = 1.25 + 88/500 = 1.426: alpha = 1.426.  F = 100:
    // sigma_1d = 1.736111, sigma_Rd = 8.080667, U = 0.214847.
    {"no plate", DIN, 0, 0, 0, 0, 100, 1.426, 1.736111, 0.214847, 0x80},
    // A given factor is used whatever the geometry: sigma_Rd = 1.3 x
    // 5.666667 = 7.366667, U = 0.235671.
    {"given factor", DIN, 0, 0, 0, 1.3, 100, 1.3, 1.736111, 0.235671, 0x80},
    // Near the edge, a1 = 10, l1 = 20, A1 = 400 cm2 < 2 d^2: alpha = 1 + 0.1
    // x 10/20 = 1.05; sigma_1d = 0.1/0.04 = 2.5, U = 2.5 / 5.95 = 0.420168.
    {"near edge 1.05", DIN, 10, 20, 20, 0, 100, 1.05, 2.5, 0.420168, 0},
    // a1 = 25, l1 = 10 (A1 = 200): alpha = 1.25; sigma_1d = 5.0, U = 5 /
    // 7.083333 = 0.705882.
    {"near edge 1.25", DIN, 25, 10, 20, 0, 100, 1.25, 5.0, 0.705882, 0},
    {"near edge EC 6 national", EC6_NATIONAL, 25, 10, 20, 0, 100, 1.25, 5.0, 0.705882, 0},
    // a1 = 100 >= 3 l1: spread rule, l_efm = 10 + 72.168784 + min(72.168784,
    // 90) = 154.337567, A_ef = 0.370410, r = 0.02/0.370410 = 0.053994, beta =
    // 1.12 x 1.440606 = 1.613479 > beta_max = 1.25 + 0.2 = 1.45: alpha =
    // 1.45; U = 5 / 8.216667 = 0.608519.
    {"spread, capped", DIN, 100, 10, 20, 0, 100, 1.45, 5.0, 0.608519, 0},
    // Recommended values, a1 = 10, l1 = 150, width 24 (A1 = 0.36 m2): l_efm
    // = 150 + 10 + min(72.17, 40) = 200 cm = l_w; A_ef = 0.48, r = 0.75 ->
    // 0.45; beta = (1 + 0.012)(1.5 - 0.495) = 1.017060 <= 1.27: alpha =
    // 1.017060.  F = 1000: sigma_1d = 2.777778, U = 2.777778 / (1.017060 x
    // 6.666667) = 0.409678.
    {"spread, large plate", EC6_RECOMMENDED, 10, 150, 24, 0, 1000, 1.017060, 2.777778, 0.409678, 0},
    // F = 400 on the 1.25 plate: sigma_1d = 20, U = 2.823529 fails.
    {"exceeded", DIN, 25, 10, 20, 0, 400, 1.25, 20.0, 2.823529, 0x3},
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
        o->pressure_factor = k.factor;
        rec->bearing_load = k.load;
        Row(0, 1, -100, 0, 0);
        Run();
        EXPECT_NEAR(Res().area_alpha, k.alpha, 1e-6);
        EXPECT_NEAR(Res().sigma_1d, k.sigma_1d, 1e-6);
        const bool fails = k.u > 1.001;
        EXPECT_NEAR(Res().area_utilisation, k.u, 1e-6);
        EXPECT_STREQ(Res().area_text, fails ? "╬HU>1╬r" : "ok");
        EXPECT_EQ(Res().status & (0x80 | 0x3), k.status);
        EXPECT_TRUE(Res().requested & 0x10);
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

}  // namespace
