// The check engine on hand-worked walls: the check record's initialisation
// and precheck, the frame (requested checks, geometry bits, buckling height,
// utilisation rule) and the compression, buckling and combined checks under
// DIN 1053-100, EC 6 with national rules and EC 6 with the recommended
// values.  Every expected number is worked out in the comment beside it.
#include "masonry/check_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "annex/active_annex.h"
#include "annex/ec6_group.h"
#include "common/memory.h"
#include "masonry/buckling_height.h"
#include "masonry/check_record.h"
#include "material/masonry_material.h"
#include "material/masonry_values.h"
#include "material/material_table.h"
#include "tests/check_record_support.h"
#include "tests/hand_rows.h"
#include "tests/test_support.h"

namespace {

using test_support::Norm;
using test_support::DIN;
using test_support::EC6_NATIONAL;
using test_support::EC6_RECOMMENDED;

using test_support::Location_Forces;
using test_support::Location_Set;

class CheckEngine : public test_support::Check_Record_Test {
protected:
    // A wall of typed masonry: f_k = 10 MN/m2, E = 10000 MN/m2; compression
    // and buckling requested, nothing else.
    void Wall(int support, double d_cm, double h, double l) { Typed_Wall(support, d_cm, h, l, 0, 1); }

    void Rows(const Location_Set &set, int short_mode)
    {
        rec->uls_row_count =
            test_support::Make_Hand_Rows(rec->uls_rows, set, rec->support_kind, short_mode, rec->options->load_planes);
    }

    const Check_Row_Result &Row(int i) const { return rec->results.row_results[i]; }
};

// --- hand-worked walls ---------------------------------------------------------

struct Row_Expectation {
    int row;                 // index of the design row
    double e, phi, nrd, u;   // compression perpendicular to the wall
};
struct Buckling_Expectation {
    int row;
    double em, phi, nrd, u;
};
struct Wall_Case {
    const char *name;
    Norm norm;
    int support;
    double d_cm, h, l, head_foot_ratio;
    Location_Forces head, foot, mid;
    int short_mode;   // buckling on the short rows (the free-standing wall's foot)
    double hk, lambda, e_init;
    Row_Expectation comp[3];
    Buckling_Expectation buck;
};

// f_d = zeta f_k / gamma_M = 0.85 x 10 / 1.5 = 5.666667 MN/m2 (DIN and the
// German annex), 1.0 x 10 / 1.5 = 6.666667 with the recommended values.
// N_Rd = Phi f_d A x 0.1 kN, A in cm2; N_Ed = N x 1 m.
// clang-format off
const Wall_Case Wall_Cases[] = {
    // Interior wall, d = 24 cm, h = 2.5 m, l = 1 m, centric 100 kN/m.
    // A = 24 x 100 = 2400 cm2.  Head e = 0 < d/6: rho2 = 0.75, h_k = 1.875 m,
    // lambda = 1.875 / 0.24 = 7.8125 (no creep below 10 / 15), e_a = h_k/450
    // = 0.0041667 m.  Compression: e = max(0, 0.05 d) = 0.012 m, Phi =
    // 1 - 2 x 0.012/0.24 = 0.9 at head (row 0), foot (1) and mid (2),
    // N_Rd = 0.9 x 5.666667 x 240 = 1224.0 kN, U = 100/1224 = 0.081699.
    // DIN buckling (mid row 2): e_m = e_a; Phi0 = 1 - 2 x 0.0041667/0.24 =
    // 0.965278; Phi = min(1.14 x 0.965278 - 0.024 x 7.8125, Phi0) = 0.912917;
    // N_Rd = 0.912917 x 1360 = 1241.567 kN; U = 0.080543.
    {"interior wall DIN", DIN, 1, 24, 2.5, 1.0, -1, {100, 0, 0}, {100, 0, 0}, {100, 0, 0}, 0,
     1.875, 7.8125, 0.0041667,
     {{0, 0.012, 0.9, 1224.0, 0.081699}, {1, 0.012, 0.9, 1224.0, 0.081699}, {2, 0.012, 0.9, 1224.0, 0.081699}},
     {2, 0.0041667, 0.912917, 1241.567, 0.080543}},
    // The same under the German annex: buckling e_m = max(e_a, 0.05 d) =
    // 0.012; Phi0 = 0.9; Phi = min(1.026 - 0.1875, 0.9) = 0.8385; N_Rd =
    // 0.8385 x 1360 = 1140.36 kN; U = 0.087692.
    {"interior wall EC 6 national", EC6_NATIONAL, 1, 24, 2.5, 1.0, -1, {100, 0, 0}, {100, 0, 0},
     {100, 0, 0}, 0, 1.875, 7.8125, 0.0041667,
     {{0, 0.012, 0.9, 1224.0, 0.081699}, {1, 0.012, 0.9, 1224.0, 0.081699}, {2, 0.012, 0.9, 1224.0, 0.081699}},
     {2, 0.012, 0.8385, 1140.36, 0.087692}},
    // Recommended values: f_d = 6.666667; compression e = 0 + e_a =
    // 0.0041667 < 0.05 d, so e = 0.012, Phi 0.9, N_Rd = 0.9 x 6.666667 x 240
    // = 1440 kN, U = 0.069444.  Rho2 = 0.75 (e < d/4).  Annex G: e_m =
    // 0.012, Phi0 = 0.9, u = (7.8125 sqrt(10/10000) - 0.063) / (0.73 - 1.17
    // x 0.05) = 0.184053 / 0.6715 = 0.274092, Phi = 0.9 exp(-u^2/2) =
    // 0.866820, N_Rd = 0.866820 x 1600 = 1386.912 kN, U = 0.072103.
    {"interior wall EC 6 recommended", EC6_RECOMMENDED, 1, 24, 2.5, 1.0, -1, {100, 0, 0}, {100, 0, 0},
     {100, 0, 0}, 0, 1.875, 7.8125, 0.0041667,
     {{0, 0.012, 0.9, 1440.0, 0.069444}, {1, 0.012, 0.9, 1440.0, 0.069444}, {2, 0.012, 0.9, 1440.0, 0.069444}},
     {2, 0.012, 0.866820, 1386.912, 0.072103}},
    // End wall, d = 17.5 cm, h = 2.0 m, l = 1 m, A = 1750 cm2, slab node
    // moments: head N 50, My 2.0; foot N 55, My -1.0; mid N 52.5, My 0.5.
    // Head e = 2/50 = 0.04 m between d/6 = 0.029167 and d/3 = 0.058333:
    // rho2 = 0.75 + 0.25 (0.04 - 0.029167)/0.029167 = 0.842857; h_k =
    // 1.685714 m; lambda = 9.632653; e_a = 0.0037460 m.
    // Compression: head e 0.04, Phi = 1 - 0.08/0.175 = 0.542857, N_Rd =
    // 0.542857 x 5.666667 x 175 = 538.333, U = 50/538.333 = 0.092879; foot e
    // = 1/55 = 0.018182, Phi 0.792208, N_Rd 785.606, U 0.070010; mid e =
    // 0.5/52.5 = 0.009524 (above 0.05 d = 0.00875), Phi 0.891156, N_Rd
    // 883.730, U 0.059407.
    // Buckling (mid): e = 0.009524 + 0.003746 = 0.013270 (= e_m under both
    // rule sets, above 0.05 d); Phi0 = 1 - 2 x 0.013270/0.175 = 0.848345;
    // Phi = 1.14 x 0.848345 - 0.024 x 9.632653 = 0.735929; N_Rd = 0.735929 x
    // 991.667 = 729.797; U = 52.5/729.797 = 0.071938.
    {"end wall DIN", DIN, 1, 17.5, 2.0, 1.0, -1, {50, 2.0, 0}, {55, -1.0, 0}, {52.5, 0.5, 0}, 0,
     1.685714, 9.632653, 0.0037460,
     {{0, 0.04, 0.542857, 538.333, 0.092879}, {1, 0.018182, 0.792208, 785.606, 0.070010},
      {2, 0.009524, 0.891156, 883.730, 0.059407}},
     {2, 0.013270, 0.735929, 729.797, 0.071938}},
    {"end wall EC 6 national", EC6_NATIONAL, 1, 17.5, 2.0, 1.0, -1, {50, 2.0, 0}, {55, -1.0, 0},
     {52.5, 0.5, 0}, 0, 1.685714, 9.632653, 0.0037460,
     {{0, 0.04, 0.542857, 538.333, 0.092879}, {1, 0.018182, 0.792208, 785.606, 0.070010},
      {2, 0.009524, 0.891156, 883.730, 0.059407}},
     {2, 0.013270, 0.735929, 729.797, 0.071938}},
    // Free-standing wall with wind, d = 24 cm, h = 2.0 m, l = 1 m, no head
    // load (N_od/N_ud = 0): rho = 2 sqrt(1/3) = 1.154701, h_k = 2.309401 m,
    // lambda = 9.622504, e_a = 0 (free-standing), no minimum eccentricity.
    // Foot N 20, My 1.2: e = 0.06, Phi = 0.5, N_Rd = 0.5 x 1360 = 680, U =
    // 20/680 = 0.029412; mid N 10, My 0.3: e = 0.03, Phi = 0.75, N_Rd =
    // 1020, U = 0.009804.  Buckling at the foot (the short rows, row 0):
    // e = e_m = 0.06 (also above 0.05 d under EC 6); Phi0 = 0.5; Phi = 0.57
    // - 0.024 x 9.622504 = 0.339060; N_Rd = 0.339060 x 1360 = 461.121 kN;
    // U = 20/461.121 = 0.043373.
    {"free-standing wall DIN", DIN, 0, 24, 2.0, 1.0, 0.0, {0, 0, 0}, {20, 1.2, 0}, {10, 0.3, 0}, 1,
     2.309401, 9.622504, 0.0,
     {{1, 0.06, 0.5, 680.0, 0.029412}, {2, 0.03, 0.75, 1020.0, 0.009804}, {4, 0.06, 0.5, 680.0, 0.029412}},
     {0, 0.06, 0.339060, 461.121, 0.043373}},
    {"free-standing wall EC 6 national", EC6_NATIONAL, 0, 24, 2.0, 1.0, 0.0, {0, 0, 0}, {20, 1.2, 0},
     {10, 0.3, 0}, 1, 2.309401, 9.622504, 0.0,
     {{1, 0.06, 0.5, 680.0, 0.029412}, {2, 0.03, 0.75, 1020.0, 0.009804}, {4, 0.06, 0.5, 680.0, 0.029412}},
     {0, 0.06, 0.339060, 461.121, 0.043373}},
};
// clang-format on

TEST_F(CheckEngine, HandWorkedWalls)
{
    for (const Wall_Case &w : Wall_Cases) {
        SCOPED_TRACE(w.name);
        Init_Masonry_Check(rec.get());
        Use_Norm(w.norm);
        Wall(w.support, w.d_cm, w.h, w.l);
        rec->head_foot_ratio = w.head_foot_ratio;
        const Location_Set set = {w.head, w.foot, w.mid};

        // Compression on the full rows (buckling off: it reads mid rows).
        rec->options->check_buckling = 0;
        Rows(set, 0);
        ASSERT_EQ(Do_Masonry_Checks(rec.get(), nullptr, nullptr), 0);
        const Masonry_Check_Results &res = rec->results;
        EXPECT_EQ(res.status & 0x1, 0u) << std::hex << res.status;
        EXPECT_NEAR(res.buckling_height, w.hk, 1e-5);
        EXPECT_NEAR(res.slenderness, w.lambda, 1e-5);
        EXPECT_NEAR(res.e_init, w.e_init, 1e-7);
        EXPECT_EQ(res.requested, 0x2u);
        for (const Row_Expectation &c : w.comp) {
            SCOPED_TRACE(c.row);
            const Check_Row_Result &x = Row(c.row);
            EXPECT_NEAR(x.e_perp, c.e, 1e-6);
            EXPECT_NEAR(x.phi_perp, c.phi, 1e-6);
            EXPECT_NEAR(x.nrd_perp, c.nrd, 1e-3);
            EXPECT_NEAR(x.u_perp, c.u, 1e-6);
            EXPECT_STREQ(x.perp_text, "ok");
        }

        // Buckling alone, on the rows the calculation gives it.
        rec->options->check_compression = 0;
        rec->options->check_buckling = 1;
        Rows(set, w.short_mode);
        ASSERT_EQ(Do_Masonry_Checks(rec.get(), nullptr, nullptr), 0);
        EXPECT_EQ(res.requested, 0x4u);
        const Check_Row_Result &b = Row(w.buck.row);
        EXPECT_NEAR(b.em_perp, w.buck.em, 1e-6);
        EXPECT_NEAR(b.phim_perp, w.buck.phi, 1e-6);
        EXPECT_NEAR(b.buck_nrd_perp, w.buck.nrd, 1e-3);
        EXPECT_NEAR(b.buck_u_perp, w.buck.u, 1e-6);
        EXPECT_STREQ(b.buck_perp_text, "ok");
        EXPECT_NEAR(res.max_utilisation, w.buck.u, 1e-6);
        if (!w.short_mode) {
            // Head and foot rows are not buckling rows.
            EXPECT_EQ(Row(0).buck_u_perp, 0.0);
            EXPECT_EQ(Row(1).buck_u_perp, 0.0);
            EXPECT_STREQ(Row(1).buck_perp_text, "");
        }
    }
}

// A slender wall of table masonry under the recommended values: calcium-
// silicate solid units, strength class 12, mortar IIa; no E of its own under
// EN 1996-1-1 with the recommended values, so E = K_E f_k (3.7.2, K_E =
// 1000).  f_k = 5.0 MN/m2 (the DIN table stands in), E = 5000 MN/m2,
// sqrt(f_k/E) = 0.0316228; gamma_M = 1.5, zeta 1.0: f_d = 3.333333.
// d = 11.5 cm, h' = 3.0 m, l = 1 m, A = 1150 cm2; centric 50 kN/m.
// Head e = 0 < d/4: rho2 = 0.75, h_ef = 2.25 m, h_ef/t_ef = 19.565217;
// e_init = h_ef/450 = 0.005 m.  Creep (phi_inf 1.5 for calcium-silicate
// units, beyond lambda_c = 15): e_k = 0.002 x 1.5 x 2.25 x sqrt(0.005 /
// 0.115) = 0.0014075; e_mk = 0.0064075 > 0.05 t = 0.00575.
// Annex G (G.1-G.3): A1 = 1 - 2 x 0.0064075/0.115 = 0.888566; lambda =
// 19.565217 x 0.0316228 = 0.618707; u = (0.618707 - 0.063) / (0.73 - 1.17
// x 0.0557172) = 0.555707 / 0.664811 = 0.835887; Phi_m = 0.888566 x
// exp(-0.835887^2/2) = 0.888566 x 0.705192 = 0.626567.  N_Rd = 0.626567 x
// 3.333333 x 1150 x 0.1 = 240.184 kN, U = 50/240.184 = 0.208174.  (With E
// taken as 0 the slenderness dropped out: Phi_m 0.884585, U 41 % lower.)
// In the wall plane (whole-wall forces, l = 1 m): h_ef/l = 2.25, e_m =
// max(e_init, 0.05 l) = 0.05, u = (2.25 x 0.0316228 - 0.063) / (0.73 -
// 1.17 x 0.05) = 0.0081512 / 0.6715 = 0.012139, Phi = 0.9 x exp(-u^2/2) =
// 0.899934 (0.896048 with E = 0), N_Rd = 0.899934 x 383.3333 = 344.975 kN.
TEST_F(CheckEngine, SlenderWallOfTableMasonryUnderTheRecommendedValues)
{
    Use_Norm(EC6_RECOMMENDED);
    Wall(1, 11.5, 3.0, 1.0);
    Masonry_Design_Options *o = rec->options;
    o->free_parameters = 0;
    o->catalogue_unit = -1;
    o->block_kind = UNIT_CALCIUM_SILICATE;
    o->block_sort = SORT_SOLID;
    o->strength_class = 5;   // "12"
    o->mortar_group = MORTAR_IIa;
    o->fk = o->e_modulus = 0.0;
    o->check_compression = 0;
    const Location_Set set = {{50, 0, 0}, {50, 0, 0}, {50, 0, 0}};
    Rows(set, 0);
    ASSERT_EQ(Do_Masonry_Checks(rec.get(), nullptr, nullptr), 0);
    const Masonry_Check_Results &res = rec->results;
    ASSERT_DOUBLE_EQ(res.material.fk, 5.0);
    EXPECT_EQ(res.material.E, 0.0);   // the material gives none
    EXPECT_DOUBLE_EQ(Masonry_Used_E_Modulus(res.material), 5000.0);
    EXPECT_NEAR(res.slenderness, 19.565217, 1e-6);
    const Check_Row_Result &b = Row(2);
    EXPECT_NEAR(b.em_perp, 0.0064075, 1e-7);
    EXPECT_NEAR(b.phi0_perp, 0.888566, 1e-6);
    EXPECT_NEAR(b.phim_perp, 0.626567, 1e-6);
    EXPECT_NEAR(b.buck_nrd_perp, 240.184, 1e-3);
    EXPECT_NEAR(b.buck_u_perp, 0.208174, 1e-6);

    rec->whole_wall_forces = 1;
    Rows(set, 0);
    ASSERT_EQ(Do_Masonry_Checks(rec.get(), nullptr, nullptr), 0);
    EXPECT_NEAR(res.slenderness_length, 2.25, 1e-9);
    EXPECT_NEAR(Row(2).em_inplane, 0.05, 1e-9);
    EXPECT_NEAR(Row(2).phim_inplane, 0.899934, 1e-6);
    EXPECT_NEAR(Row(2).buck_nrd_inplane, 344.975, 1e-3);
}

// Interior wall of the first case with an in-plane moment of 20 kNm/m at
// every location and the combined check on (DIN).  In-plane: e = 20/100 =
// 0.2 m, Phi = 1 - 0.4/1.0 = 0.6, N_Rd = 0.6 x 1360 = 816, U = 0.122549.
// Perpendicular buckling as in that case: Phi_m = 0.912917, U = 0.080543.
// l > d: only A = Phi_inplane x Phi_m = 0.6 x 0.912917 = 0.547750 applies
// (0.122549 > 0.080543), N_Rd = 0.547750 x 1360 = 744.940, U = 0.134239.
TEST_F(CheckEngine, CombinedBendingAndBuckling)
{
    Use_Norm(DIN);
    Wall(1, 24, 2.5, 1.0);
    rec->options->combined_check = 1;
    Rows({{100, 0, 20}, {100, 0, 20}, {100, 0, 20}}, 0);
    ASSERT_EQ(Do_Masonry_Checks(rec.get(), nullptr, nullptr), 0);
    EXPECT_EQ(rec->results.requested, 0x2u | 0x4u | 0x100u);
    const Check_Row_Result &x = Row(2);
    EXPECT_NEAR(x.phi_inplane, 0.6, 1e-9);
    EXPECT_NEAR(x.u_inplane, 0.122549, 1e-6);
    EXPECT_NEAR(x.comb_phi, 0.547750, 1e-6);
    EXPECT_NEAR(x.comb_nrd, 744.940, 1e-3);
    EXPECT_NEAR(x.comb_u, 0.134239, 1e-6);
    EXPECT_DOUBLE_EQ(x.comb_m_inplane, 20.0);
    EXPECT_STREQ(x.comb_text, "ok");
    // Biaxial compression: Phi = 0.9 x 0.6 = 0.54, N_Rd = 734.4, U = 0.136166.
    EXPECT_NEAR(x.u_biaxial, 0.136166, 1e-6);
    EXPECT_NEAR(rec->results.max_utilisation, 0.136166, 1e-6);
    EXPECT_EQ(Row(0).comb_u, 0.0);   // a head row: no combined result
}

// --- the check record ----------------------------------------------------------

TEST_F(CheckEngine, InitialisationAndPrecheck)
{
    rec->work_text = static_cast<char *>(Tagged_Malloc(__FILE__, __LINE__, "t", 8));
    rec->norm = 1;
    ASSERT_EQ(Init_Masonry_Check(rec.get()), 0);
    EXPECT_EQ(rec->norm, 1);   // unchanged
    EXPECT_EQ(rec->work_text, nullptr);
    EXPECT_EQ(rec->head_e_max, -1.0);
    EXPECT_EQ(rec->head_foot_ratio, -1.0);
    EXPECT_EQ(rec->allow_two_sided_fallback, 1);
    EXPECT_EQ(rec->results.material.catalogue_slot, -1);
    ASSERT_NE(rec->options, nullptr);

    Use_Norm(DIN);
    Wall(1, 0.0009, 2.5, 1.0);
    EXPECT_EQ(Check_Masonry_Input(rec.get()), 1);
    // An incomplete wall: the engine stops with its results cleared, the
    // records of its rows among them; a record after its rows keeps what
    // it held (nothing reads it).
    rec->uls_row_count = 1;
    rec->results.status = 0x3;
    rec->results.requested = 0x6;
    rec->results.row_results[0].u_perp = 0.5;
    rec->results.row_results[1].u_perp = 0.5;
    rec->results.sls_results[0].u_perp = 0.5;
    rec->results.min_load_utilisation = 0.5;
    EXPECT_EQ(Do_Masonry_Checks(rec.get(), nullptr, nullptr), 1);
    EXPECT_EQ(rec->results.status, 0u);
    EXPECT_EQ(rec->results.requested, 0u);
    EXPECT_EQ(rec->results.row_results[0].u_perp, 0.0);
    EXPECT_EQ(rec->results.row_results[1].u_perp, 0.5);
    EXPECT_EQ(rec->results.sls_results[0].u_perp, 0.5);
    EXPECT_EQ(rec->results.min_load_utilisation, 0.0);
    EXPECT_EQ(rec->results.material.catalogue_slot, -1);
    rec->uls_row_count = 0;
    rec->wall_thickness = 0.001;
    rec->options->gamma_m = 9.0;
    EXPECT_EQ(Check_Masonry_Input(rec.get()), 0);
    EXPECT_DOUBLE_EQ(rec->options->gamma_m, 1.5);   // persistent, DIN
    EXPECT_DOUBLE_EQ(rec->options->zeta, 0.85);
    // The user-defined situation keeps what was typed.
    rec->options->gamma_situation = 3;
    rec->options->gamma_m = 1.7;
    rec->options->zeta = 0.9;
    EXPECT_EQ(Check_Masonry_Input(rec.get()), 0);
    EXPECT_DOUBLE_EQ(rec->options->gamma_m, 1.7);
    EXPECT_DOUBLE_EQ(rec->options->zeta, 0.9);
    for (double Masonry_Check_Record::*field :
         {&Masonry_Check_Record::wall_length, &Masonry_Check_Record::clear_height}) {
        Wall(1, 24, 2.5, 1.0);
        rec.get()->*field = 0.0009;
        EXPECT_EQ(Check_Masonry_Input(rec.get()), 1);
    }
    Wall(1, 24, 2.5, 1.0);
    Free_Check_Options(rec.get());
    EXPECT_EQ(rec->options, nullptr);
    EXPECT_EQ(Check_Masonry_Input(rec.get()), 1);
}

// --- the frame -----------------------------------------------------------------

TEST_F(CheckEngine, GeometryBitsAndTheTwoSidedFallback)
{
    Use_Norm(DIN);
    struct Case {
        int support, whole, fallback;
        double d_cm, l;
        uint32_t bits;
        int support_used;
        double length_used;
    // clang-format off
    } cases[] = {
        {2, 0, 1, 24, 3.72, 0x800, 1, 3.6},      // l = 15.5 d: 15 d = 3.6 m
        {2, 0, 0, 24, 3.72, 0, 2, 3.72},         // no fallback allowed
        {3, 0, 1, 24, 7.3, 0x800, 1, 7.2},       // beyond 30 d
        {2, 1, 0, 24, 2.0, 0x800, 2, 2.0},       // whole wall, three-sided
        {3, 1, 1, 24, 2.0, 0x800, 1, 2.0},
        {1, 0, 1, 20, 0.2, 0x10, 1, 0.2},        // exactly 0.04 m2
        {1, 0, 1, 20, 0.195, 0x8, 1, 0.195},     // 0.039 m2
        {1, 0, 1, 10, 1.0, 0, 1, 1.0},           // 0.1 m2: neither
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.support << " " << c.whole << " " << c.l);
        Wall(c.support, c.d_cm, 2.5, c.l);
        rec->whole_wall_forces = c.whole;
        rec->allow_two_sided_fallback = c.fallback;
        rec->options->check_compression = rec->options->check_buckling = 0;
        ASSERT_EQ(Do_Masonry_Checks(rec.get(), nullptr, nullptr), 0);
        // Nothing requested: exactly 0x1000 beside the geometry bits (and
        // 0x20 and 0x80: computed buckling height, no bearing plate).
        EXPECT_EQ(rec->results.status, 0x1000u | 0x20u | 0x80u | c.bits);
        EXPECT_EQ(rec->results.support_used, c.support_used);
        EXPECT_DOUBLE_EQ(rec->results.length_used, c.length_used);
        EXPECT_NEAR(rec->results.area, c.d_cm * c.length_used * 100, 1e-9);
        EXPECT_DOUBLE_EQ(rec->results.plate_area, c.d_cm * c.d_cm);
    }
}

// The small-section factor scales gamma_M (so f_d) of a section of 0.04 ..
// 0.1 m2: 20 cm x 0.3 m = 0.06 m2.  DIN: k0 as typed, 1.25: gamma_M = 1.875,
// f_d = 0.85 x 10 / 1.875 = 4.533333.  EC 6: with k0 = 0 the factor
// 1/(3 x 0.06 + 0.7) = 1.136364: gamma_M = 1.704545, f_d = 4.986667.
TEST_F(CheckEngine, SmallSectionFactor)
{
    for (Norm norm : {DIN, EC6_NATIONAL}) {
        Use_Norm(norm);
        Wall(1, 20, 2.5, 0.3);
        rec->options->k0 = norm == DIN ? 1.25 : 0.0;
        ASSERT_EQ(Do_Masonry_Checks(rec.get(), nullptr, nullptr), 0);
        EXPECT_TRUE(rec->results.status & 0x10);
        EXPECT_NEAR(rec->results.material.k0, norm == DIN ? 1.25 : 1.136364, 1e-6);
        EXPECT_NEAR(rec->results.material.fd, norm == DIN ? 4.533333 : 4.986667, 1e-6);
    }
}

TEST_F(CheckEngine, RequestedChecksByNorm)
{
    struct Case {
        Norm norm;
        int load_planes;
        uint32_t requested;
    } cases[] = {
        {DIN, 0, 0x2 | 0x4 | 0x100 | 0x200},
        {DIN, 2, 0x2 | 0x200},                   // in-plane only: no buckling
        {EC6_NATIONAL, 0, 0x2 | 0x4 | 0x100},    // never the unintended horizontal load
        {EC6_RECOMMENDED, 0, 0x2 | 0x4},         // no combined check
        {EC6_RECOMMENDED, 2, 0x2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.norm << " planes " << c.load_planes);
        Use_Norm(c.norm);
        Wall(1, 24, 2.5, 1.0);
        rec->options->load_planes = c.load_planes;
        rec->options->combined_check = 1;
        rec->options->check_unintended_horizontal = 1;
        Rows({{100, 0, 0}, {100, 0, 0}, {100, 0, 0}}, 0);
        ASSERT_EQ(Do_Masonry_Checks(rec.get(), nullptr, nullptr), 0);
        EXPECT_EQ(rec->results.requested, c.requested);
        if (!(c.requested & 0x4)) {
            EXPECT_EQ(Row(2).buck_u_perp, 0.0);
        }
    }
}

// Utilisation rule on the interior wall's compression (N_Rd = 1224 kN per
// row): 1224.612 kN gives U = 1.0005, which passes and is stored as 1.0;
// 1225.836 kN gives U = 1.0015, which fails.
TEST_F(CheckEngine, UtilisationRuleAndTensionRows)
{
    Use_Norm(DIN);
    Wall(1, 24, 2.5, 1.0);
    rec->options->check_buckling = 0;
    rec->uls_row_count = 4;
    rec->uls_rows[0] = Design_Row{ROW_TAG_FOOT, -1224.612, 0, 0, 0, 0};
    rec->uls_rows[1] = Design_Row{ROW_TAG_FOOT, -1225.836, 0, 0, 0, 0};
    rec->uls_rows[2] = Design_Row{ROW_TAG_FOOT, 5.0, 0, 0, 0, 0};      // tension
    rec->uls_rows[3] = Design_Row{ROW_TAG_FOOT, -0.001, 0, 0, 3.0, 0};  // not checked
    ASSERT_EQ(Do_Masonry_Checks(rec.get(), nullptr, nullptr), 0);
    EXPECT_EQ(Row(0).u_perp, 1.0);
    EXPECT_STREQ(Row(0).perp_text, "ok");
    EXPECT_NEAR(Row(1).u_perp, 1.0015, 1e-9);
    EXPECT_STREQ(Row(1).perp_text, "╬HU>1╬r");
    EXPECT_EQ(rec->results.status & 0x40003u, 0x40003u);
    EXPECT_STREQ(Row(2).perp_text, "Zugkraft");
    EXPECT_STREQ(Row(2).inplane_text, "Zugkraft");
    EXPECT_EQ(Row(2).u_perp, -1.0);
    EXPECT_EQ(Row(2).u_inplane, -1.0);
    EXPECT_EQ(Row(3).phi_perp, 0.0);
    EXPECT_STREQ(Row(3).perp_text, "");
    EXPECT_NEAR(rec->results.max_utilisation, 1.0015, 1e-9);
}

// Eccentricities beyond a third, d = 24 cm, N = 100 kN/m: e = 0.4 d = 0.096
// m gives Phi = 0.2 and the check goes on (N_Rd = 0.2 x 1360 = 272, U =
// 0.367647); e = 0.5 d gives "Phi <= 0" and 0x10001.  With the cut
// permission, e = 0.4 d is cut to d/3 = 0.08 m: Phi = 1/3, M' = 100 x 0.08
// = 8 kNm with the moment's sign, per metre 8 kNm/m.
TEST_F(CheckEngine, EccentricityBeyondAThird)
{
    Use_Norm(DIN);
    Wall(1, 24, 2.5, 1.0);
    rec->options->check_buckling = 0;
    rec->uls_row_count = 3;
    rec->uls_rows[0] = Design_Row{ROW_TAG_HEAD, -100, 0, 0, 9.6, 0};
    rec->uls_rows[1] = Design_Row{ROW_TAG_HEAD, -100, 0, 0, -12.0, 0};
    rec->uls_rows[2] = Design_Row{ROW_TAG_HEAD, -100, 0, 0, -9.6, 0};
    ASSERT_EQ(Do_Masonry_Checks(rec.get(), nullptr, nullptr), 0);
    EXPECT_NEAR(Row(0).phi_perp, 0.2, 1e-9);
    EXPECT_NEAR(Row(0).u_perp, 0.367647, 1e-6);
    EXPECT_STREQ(Row(1).perp_text, "Ñ≤0");
    EXPECT_TRUE((rec->results.status & 0x10001u) == 0x10001u);
    EXPECT_EQ(Row(0).cut_perp, 0);
    EXPECT_DOUBLE_EQ(Row(0).m_perp_used, 9.6);

    rec->allow_e_cut = 1;
    ASSERT_EQ(Do_Masonry_Checks(rec.get(), nullptr, nullptr), 0);
    EXPECT_TRUE(rec->results.status & 0x80000);
    EXPECT_EQ(Row(2).cut_perp, 1);
    EXPECT_NEAR(Row(2).m_perp_used, -8.0, 1e-9);
    EXPECT_NEAR(Row(2).phi_perp, 1.0 / 3.0, 1e-9);
    EXPECT_NEAR(Row(2).e_perp, 0.096, 1e-9);   // the eccentricity before the cut
    EXPECT_STREQ(Row(2).perp_text, "e' = 0.080 m, ok");
}

// Slenderness beyond the limit: buckling_value 3.0 on h = 2.5 m gives h_k =
// 7.5 m, lambda = 7.5 / 0.24 = 31.25 > 25.  DIN: e = e_a = 7.5/450 =
// 0.016667 (creep: lambda above 10 with the typed material's phi = 1.5:
// e += 0.002 x 1.5 x 7.5 x sqrt(0.016667/0.24) = 0.005929, e = 0.022596);
// Phi0 = 1 - 2 x 0.022596/0.24 = 0.811700; Phi = 1.14 x 0.811700 - 0.024 x
// 31.25 = 0.175338; the values are kept and the status holds 0x41.  N_Rd =
// 0.1753386 x 5.666667 x 240 = 238.460 kN, U = 100/238.460 = 0.419357: the
// utilisation passes, but a check beyond the allowed slenderness is not
// permitted (DIN 1053-100 8.9.1 / EN 1996-1-1 5.5.1.4): "nicht zul." where
// a permitted one says "ok".
// Combined bending and buckling on the same wall with N 10, an in-plane M
// 4.15 kNm/m at mid-height: e = 0.415 m, Phi = 1 - 0.83 = 0.17, u_inplane
// = 10/(0.17 x 1360) = 0.043253 above buckling 10/238.460 = 0.041936, so A
// = 0.17 x 0.1753386 = 0.029808, N_Rd = 40.538 kN, U = 0.246680, passing and
// not permitted either.
TEST_F(CheckEngine, SlendernessBeyondTheLimitStillEvaluates)
{
    Use_Norm(DIN);
    Wall(1, 24, 2.5, 1.0);
    rec->options->buckling_value = 3.0;
    rec->options->check_compression = 0;
    Rows({{100, 0, 0}, {100, 0, 0}, {100, 0, 0}}, 1);
    ASSERT_EQ(Do_Masonry_Checks(rec.get(), nullptr, nullptr), 0);
    EXPECT_EQ(rec->results.status & 0x41u, 0x41u);
    EXPECT_EQ(rec->results.status & 0x20u, 0u);   // not from the factor routine
    EXPECT_NEAR(rec->results.slenderness, 31.25, 1e-9);
    EXPECT_NEAR(Row(0).em_perp, 0.022596, 1e-6);
    EXPECT_NEAR(Row(0).phim_perp, 0.175338, 1e-6);
    EXPECT_NEAR(Row(0).buck_nrd_perp, 238.460, 1e-3);
    EXPECT_NEAR(Row(0).buck_u_perp, 0.419357, 1e-6);
    EXPECT_STREQ(Row(0).buck_perp_text, "nicht zul.");

    rec->options->check_compression = 1;
    rec->options->combined_check = 1;
    Rows({{10, 0, 4.15}, {10, 0, 4.15}, {10, 0, 4.15}}, 0);
    ASSERT_EQ(Do_Masonry_Checks(rec.get(), nullptr, nullptr), 0);
    const Check_Row_Result &x = Row(2);
    EXPECT_NEAR(x.u_inplane, 0.043253, 1e-6);
    EXPECT_STREQ(x.inplane_text, "ok");   // compression knows no slenderness
    EXPECT_STREQ(x.buck_perp_text, "nicht zul.");
    EXPECT_NEAR(x.comb_phi, 0.029808, 1e-6);
    EXPECT_NEAR(x.comb_u, 0.246680, 1e-6);
    EXPECT_STREQ(x.comb_text, "nicht zul.");

    // Within the limit (buckling_value 2.0: lambda 20.83 <= 25) the rows
    // are ok again.
    rec->options->buckling_value = 2.0;
    ASSERT_EQ(Do_Masonry_Checks(rec.get(), nullptr, nullptr), 0);
    EXPECT_EQ(rec->results.status & 0x40u, 0u);
    EXPECT_STREQ(Row(2).buck_perp_text, "ok");
}

// Whether an unintended horizontal load needs the accidental situation
// (DIN), erf lambda = 20 - 5000 / (A f_k).  d = 11.5 cm, l = 1.0 m, A =
// 1150 cm2, head e = 0 (rho2 0.75).  h = 2.0 m: h_k = 1.5 m, lambda =
// 13.043478; f_k = 10: erf = 20 - 5000/11500 = 19.565217 above lambda:
// 0x200 only.  h = 2.6 m: h_k = 1.95 m, lambda = 16.956522; f_k = 1.5:
// erf = 20 - 5000/1725 = 17.101449, above: 0x200; f_k = 1.2: erf = 20 -
// 5000/1380 = 16.376812, below: 0x200 and 0x400.
TEST_F(CheckEngine, UnintendedHorizontalLoad)
{
    struct Case {
        double h, l, fk, d_cm;
        int support;
        double erf;
        uint32_t bits;
    } cases[] = {
        {2.0, 1.0, 10.0, 11.5, 1, 19.565217, 0x200},
        {2.6, 1.0, 1.5, 11.5, 1, 17.101449, 0x200},
        {2.6, 1.0, 1.2, 11.5, 1, 16.376812, 0x600},
        {2.6, 1.0, 1.2, 17.5, 1, 0.0, 0},    // thicker than 175 mm: not made
        {2.6, 2.0, 1.2, 11.5, 1, 0.0, 0},    // 2 m long
        {2.6, 1.0, 1.2, 11.5, 3, 0.0, 0},    // held on four sides
        {1.5, 1.0, 1.2, 11.5, 1, 0.0, 0},    // lambda = 9.78 below 12
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.h << " " << c.l << " " << c.fk << " " << c.d_cm);
        Use_Norm(DIN);
        Wall(c.support, c.d_cm, c.h, c.l);
        rec->options->fk = c.fk;
        rec->options->check_compression = rec->options->check_buckling = 0;
        rec->options->check_unintended_horizontal = 1;
        Rows({{100, 0, 0}, {100, 0, 0}, {100, 0, 0}}, 0);
        ASSERT_EQ(Do_Masonry_Checks(rec.get(), nullptr, nullptr), 0);
        EXPECT_EQ(rec->results.status & 0x600u, c.bits);
        EXPECT_NEAR(rec->results.required_slenderness, c.erf, 1e-6);
    }
}

// Masonry of typed values keeps the creep values the user typed: the final
// creep coefficient phi_inf and the slenderness lambda_c up to which creep
// is neglected (DIN 1053-100 9.7.2 (8.9.2), EN 1996-1-1 6.1.2.2 with the
// German annex); 0 or "nach Norm" (-1) take 1.5 and lambda_c 10 (DIN) or
// 15 (EC 6).  Wall d = 17.5 cm, h = h_k = 2.5 m (buckling value 1), l = 1
// m, lambda = 14.285714, e_a = 2.5/450 = 0.0055556 m; mid-height N 100 kN,
// M 1.0 kNm: e = 0.01 + 0.0055556 = 0.0155556.  Creep beyond lambda_c: e_mk
// = 0.002 phi_inf h_k sqrt(e/d) = 0.005 phi_inf x 0.298142; Phi_m = 1.14 (1 -
// 2 e_m/d) - 0.024 lambda (DIN and the German annex alike), N_Rd = Phi_m x
// 5.666667 x 1750 x 0.1 = Phi_m x 991.667 kN.
//   phi_inf 1.5: e_m = 0.0177916, Phi_m = 0.565343, N_Rd 560.632, U 0.178370
//   phi_inf 2.0: e_m = 0.0185370, Phi_m = 0.555632, N_Rd 551.002, U 0.181487
//   no creep:    e_m = 0.0155556, Phi_m = 0.594476, N_Rd 589.522, U 0.169629
struct Creep_Case {
    const char *name;
    Norm norm;
    double typed_phi, typed_lambda_c;
    double phi, lambda_c, em, u;
};
const Creep_Case Creep_Cases[] = {
    {"DIN, by the norm", DIN, -1.0, 0.0, 1.5, 10, 0.0177916, 0.178370},
    // The typed 2.0 was replaced by 1.5: U 0.178370 rises to 0.181487.
    {"DIN, phi 2.0 typed", DIN, 2.0, 0.0, 2.0, 10, 0.0185370, 0.181487},
    // lambda_c 15 above the wall's 14.29: no creep eccentricity.
    {"DIN, lambda_c 15 typed", DIN, 2.0, 15.0, 2.0, 15, 0.0155556, 0.169629},
    // Without a typed phi_inf the lambda_c beside it is the one the sheet
    // showed for some unit kind, not the user's: the norm's 10 again.
    {"DIN, by the norm beside a lambda_c", DIN, -1.0, 15.0, 1.5, 10, 0.0177916, 0.178370},
    // Creep switched off (0) keeps the defaults of a masonry of no known kind.
    {"DIN, 0", DIN, 0.0, 0.0, 1.5, 10, 0.0177916, 0.178370},
    {"German annex, by the norm", EC6_NATIONAL, -1.0, 0.0, 1.5, 15, 0.0155556, 0.169629},
    {"German annex, phi 2.0 and lambda_c 12 typed", EC6_NATIONAL, 2.0, 12.0, 2.0, 12, 0.0185370, 0.181487},
};

TEST_F(CheckEngine, TypedMasonryKeepsItsCreepValues)
{
    for (const Creep_Case &c : Creep_Cases) {
        SCOPED_TRACE(c.name);
        Use_Norm(c.norm);
        Wall(1, 17.5, 2.5, 1.0);
        Masonry_Design_Options *o = rec->options;
        o->buckling_value = 1.0;
        o->check_compression = 0;
        o->creep_coefficient = c.typed_phi;
        o->limit_slenderness = c.typed_lambda_c;
        Rows({{100, 0, 0}, {100, 0, 0}, {100, 1.0, 0}}, 0);
        ASSERT_EQ(Do_Masonry_Checks(rec.get(), nullptr, nullptr), 0);
        const Masonry_Check_Results &res = rec->results;
        EXPECT_NEAR(res.slenderness, 14.285714, 1e-6);
        EXPECT_DOUBLE_EQ(res.creep_phi, c.phi);
        EXPECT_DOUBLE_EQ(res.creep_lambda_c, c.lambda_c);
        EXPECT_NEAR(Row(2).em_perp, c.em, 1e-7);
        EXPECT_NEAR(Row(2).buck_u_perp, c.u, 1e-6);
    }
}

// A buckling factor at or below 0 stands as its formula gives it, not as
// one of its terms.  DIN 1053-100 (9.9.1): Phi_m = 1.14 (1 - 2 e_m/d) - 0.024
// h_k/d <= 1 - 2 e_m/d.  Wall d = 24 cm, h = 2.5 m, l = 1 m, h_k = 1.875 m
// (head centric), e_a = 0.0041667 m; whole-wall rows, N 100 kN.
//   Across, M 13 kNm: e_m = 0.1341667, 1 - 2 e_m/d = -0.118056, Phi_m =
//   -0.134583 - 0.024 x 7.8125 = -0.322083 (was -0.1875, the last term).
//   In the plane, M 60 kNm: e_m = 0.6041667, 1 - 2 e_m/l = -0.208333, Phi_m
//   = -0.2375 - 0.024 x 1.875 = -0.2825 (was -0.045); Phi_0 stays 0.
// Neither has N_Rd or U; both mark the row failed with "Phi_m <= 0".
TEST_F(CheckEngine, BucklingFactorBelowZeroAsItsFormulaGivesIt)
{
    Use_Norm(DIN);
    Wall(1, 24, 2.5, 1.0);
    rec->head_foot_ratio = 1.0;
    rec->whole_wall_forces = 1;
    rec->options->check_compression = 0;
    Rows({{100, 0, 0}, {100, 0, 0}, {100, 13.0, 60.0}}, 0);
    ASSERT_EQ(Do_Masonry_Checks(rec.get(), nullptr, nullptr), 0);
    const Check_Row_Result &b = Row(2);
    EXPECT_NEAR(b.em_perp, 0.1341667, 1e-7);
    EXPECT_NEAR(b.phim_perp, -0.322083, 1e-6);
    EXPECT_NEAR(b.em_inplane, 0.6041667, 1e-7);
    EXPECT_NEAR(b.phim_inplane, -0.2825, 1e-6);
    EXPECT_EQ(b.phi0_inplane, 0.0);
    EXPECT_EQ(b.buck_u_perp, 0.0);
    EXPECT_EQ(b.buck_u_inplane, 0.0);
    EXPECT_STREQ(b.buck_perp_text, "Ñ╬\\m╬r≤0");
    EXPECT_EQ(rec->results.status & 0x10001, 0x10001u);
}

TEST_F(CheckEngine, UnderivableMaterialStopsWithItsLines)
{
    Use_Norm(DIN);
    Wall(1, 24, 2.5, 1.0);
    rec->options->free_parameters = 1;
    rec->options->fk = 0.0;   // typed masonry without a strength
    FILE *err = std::tmpfile();
    ASSERT_NE(err, nullptr);
    EXPECT_EQ(Do_Masonry_Checks(rec.get(), err, nullptr), 1);
    std::rewind(err);
    char line[200] = "";
    // The missing value stands beside the stop.
    ASSERT_NE(std::fgets(line, sizeof line, err), nullptr);
    EXPECT_STREQ(line, " Mauerwerksdruckfestigkeit f╬\\k╬r fehlt\n");
    ASSERT_NE(std::fgets(line, sizeof line, err), nullptr);
    EXPECT_STREQ(line, " !!! Fehler bei der Materialbeschreibung !!! Programmabbruch !!!\n");
    std::fclose(err);
    EXPECT_EQ(Do_Masonry_Checks(rec.get(), nullptr, nullptr), 1);
}

// Masonry of typed values without an E of its own.  EN 1996-1-1 3.7.2
// takes E = K_E f_k, K_E = 1000, where no E is known: under the
// recommended values the masonry is derived and E = 1000 x 10 = 10000
// MN/m2 is used, so the interior wall of the hand-worked walls (d = 24 cm,
// h = 2.5 m, centric 100 kN/m, E typed as 10000 there) buckles as there:
// Annex G u = (7.8125 sqrt(10/10000) - 0.063) / 0.6715 = 0.274092, Phi_m =
// 0.9 exp(-u^2/2) = 0.866820, N_Rd = 1386.912 kN, U = 0.072103.  DIN
// 1053-100 and the German annex give no E for typed masonry: refused, with
// the missing value named.
TEST_F(CheckEngine, TypedMasonryWithoutAnE)
{
    for (Norm norm : {EC6_RECOMMENDED, DIN, EC6_NATIONAL}) {
        SCOPED_TRACE(norm);
        Init_Masonry_Check(rec.get());
        Use_Norm(norm);
        Wall(1, 24, 2.5, 1.0);
        rec->head_foot_ratio = 1.0;
        rec->options->e_modulus = 0.0;
        rec->options->check_compression = 0;
        Rows({{100, 0, 0}, {100, 0, 0}, {100, 0, 0}}, 0);
        FILE *err = std::tmpfile();
        ASSERT_NE(err, nullptr);
        const int stopped = Do_Masonry_Checks(rec.get(), err, nullptr);
        std::rewind(err);
        std::string lines;
        for (int ch; (ch = std::fgetc(err)) != EOF;)
            lines += static_cast<char>(ch);
        std::fclose(err);
        const Masonry_Check_Results &res = rec->results;
        if (norm == EC6_RECOMMENDED) {
            ASSERT_EQ(stopped, 0);
            EXPECT_EQ(lines, "");
            EXPECT_EQ(res.material.E, 0.0);
            EXPECT_DOUBLE_EQ(Masonry_Used_E_Modulus(res.material), 10000.0);
            EXPECT_NEAR(Row(2).phim_perp, 0.866820, 1e-6);
            EXPECT_NEAR(Row(2).buck_nrd_perp, 1386.912, 1e-3);
            EXPECT_NEAR(Row(2).buck_u_perp, 0.072103, 1e-6);
            // The material table shows the E the checks used.
            const std::string table =
                test_support::Written_Bytes([&](FILE *f) { Print_Masonry_Material_Table(f, &res.material); });
            EXPECT_NE(table.find("   10000.0 "), std::string::npos) << table;
        } else {
            EXPECT_EQ(stopped, 1);
            EXPECT_EQ(lines, " E-Modul fehlt\n !!! Fehler bei der Materialbeschreibung !!! Programmabbruch !!!\n");
        }
    }
}

// --- buckling height -------------------------------------------------------------

TEST_F(CheckEngine, BucklingHeightFactors)
{
    Masonry_Design_Options *o = rec->options;
    o->buckling_value = 0.0;
    o->buckling_input_mode = 0;
    o->slab_full_bearing = 1;
    o->bond_overlap = 100;
    o->block_height = 248;
    o->block_length = 498;   // 248/498 = 0.498: no alpha reduction
    const double d = 0.24, h = 2.5;
    struct Case {
        const char *name;
        int support, ec6;
        double l, r, e, want;
    } cases[] = {
        // rho = 2 sqrt((1 + 2r)/3): r = 1 -> 2, r = 0 -> 1.154701.
        {"free r=1", 0, 0, 1.0, 1.0, 0.0, 2.0 * h},
        {"free r=0", 0, 0, 1.0, 0.0, 0.0, 2.0 / std::sqrt(3.0) * h},
        // e = d/6 exactly: 0.75; e = d/4: 0.75 + 0.25 x 0.5 = 0.875.
        {"two-sided d/6", 1, 0, 1.0, 1, 0.04, 0.75 * h},
        {"two-sided d/4", 1, 0, 1.0, 1, 0.06, 0.875 * h},
        {"two-sided d/3", 1, 0, 1.0, 1, 0.08, 1.0 * h},
        // Three-sided DIN, l = 2 m: 0.75 x 2.5 / (1 + (1.875/6)^2) =
        // 1.875 / 1.097656 = 1.708185.
        {"three-sided", 2, 0, 2.0, 1, 0.0, 1.708185},
        // Four-sided, l = 0.9 h = 2.25 m < h: 0.5 l = 1.125 = 0.45 h.
        {"four-sided short", 3, 0, 2.25, 1, 0.0, 0.45 * h},
        // Four-sided, l = 3 m: 1.875 / (1 + 0.625^2) = 1.348315.
        {"four-sided", 3, 0, 3.0, 1, 0.0, 1.348315},
        // EC 6 three-sided, l = 0.2 m: rho3 = 0.75 / (1 + (1.875/0.6)^2) =
        // 0.069836, raised to 0.3: h_k = 0.75.
        {"EC 6 three-sided short", 2, 1, 0.2, 1, 0.0, 0.3 * h},
        // EC 6 four-sided, l = 2 m: alpha4 h / l = 1.25 > 1: rho4 = 0.5 x 2 /
        // 2.5 = 0.4, h_k = 1.0.
        {"EC 6 four-sided", 3, 1, 2.0, 1, 0.0, 1.0},
    };
    Use_Norm(EC6_NATIONAL);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(Get_Buckling_Height(c.support, d, h, c.l, c.r, c.e, o, nullptr, c.ec6), c.want, 1e-6);
    }
    // Unit proportions of EC 6: 248/300 = 0.827 (above 0.625 up to 1):
    // alpha3 = 0.83; three-sided, l = 2 m: 0.75 / (1 + (0.83 x 1.875 / 6)^2)
    // = 0.75 / 1.067275 = 0.702724, h_k = 1.756810.
    o->block_length = 300;
    o->bond_overlap = 90;   // 90/248 = 0.363, below 0.4
    EXPECT_NEAR(Get_Buckling_Height(2, d, h, 2.0, 1, 0.0, o, nullptr, 1), 1.756810, 1e-6);
    // Recommended values: rho2 = 1.0 from e = d/4 + 0.0005 = 0.0605 on.
    Use_Norm(EC6_RECOMMENDED);
    EXPECT_NEAR(Get_Buckling_Height(1, d, h, 1.0, 1, 0.0606, o, nullptr, 1), h, 1e-12);
    EXPECT_NEAR(Get_Buckling_Height(1, d, h, 1.0, 1, 0.0604, o, nullptr, 1), 0.75 * h, 1e-12);
    // Slabs not bearing on the full area, or a typed factor.
    o->slab_full_bearing = 0;
    EXPECT_NEAR(Get_Buckling_Height(1, d, h, 1.0, 1, 0.0, o, nullptr, 0), h, 1e-12);
    o->buckling_value = 0.8;
    EXPECT_NEAR(Get_Buckling_Height(3, d, h, 1.0, 1, 0.0, o, nullptr, 0), 2.0, 1e-12);
}

// DIN buckling of a free-standing wall with a centric row and lambda = 20
// (buckling_value 1.92 on h = 2.5 m, d = 24 cm: h_k = 4.8 m): no e_a, no
// creep without eccentricity, Phi = min(1.14 - 0.48, 1) = 0.66.
TEST_F(CheckEngine, FreeStandingCentricBuckling)
{
    Use_Norm(DIN);
    Wall(0, 24, 2.5, 1.0);
    rec->options->buckling_value = 1.92;
    rec->options->check_compression = 0;
    Rows({{100, 0, 0}, {100, 0, 0}, {100, 0, 0}}, 1);
    ASSERT_EQ(Do_Masonry_Checks(rec.get(), nullptr, nullptr), 0);
    EXPECT_NEAR(rec->results.slenderness, 20.0, 1e-9);
    EXPECT_EQ(rec->results.e_init, 0.0);
    EXPECT_NEAR(Row(0).phim_perp, 0.66, 1e-9);
}

}  // namespace
