// The check engine in the branches the ordinary walls do not reach: buckling
// in the wall plane and biaxial buckling of whole-wall forces, the combined
// check of a square pier, its case B and its tension row, the further
// failure modes of the wall-plane shear under the German annex, plate
// bending with the arching models, and the basement wall under the
// recommended values.  The design rows are made here by hand; every
// expected number is worked out in the comment beside it.
//
// Typed masonry throughout: f_k = 10, E = 10000, f_bt = 0.5, f_vk0 = 0.2
// MN/m2.  f_d = 0.85 x 10 / 1.5 = 5.666667 (DIN and the German annex),
// 1.0 x 10 / 1.5 = 6.666667 (recommended values).  N_Rd = Phi f_d A x 0.1
// kN with A in cm2.
#include "masonry/check_engine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "masonry/check_context.h"
#include "masonry/check_record.h"
#include "tests/check_record_support.h"
#include "tests/test_support.h"

namespace {

using test_support::DIN;
using test_support::EC6_NATIONAL;
using test_support::EC6_RECOMMENDED;
using test_support::Norm;

class EngineBranches : public test_support::Check_Record_Test {
protected:
    // Only the checks a test switches on.
    Masonry_Design_Options *Wall(int support, double d_cm, double h, double l, int oblique = 0)
    {
        Masonry_Design_Options *o = Typed_Wall(support, d_cm, h, l, 0, oblique);
        o->check_compression = o->check_buckling = 0;
        o->k0 = 1.0;   // no small-section factor on the piers
        return o;
    }
    void Rows(std::initializer_list<Design_Row> rows)
    {
        rec->uls_row_count = 0;
        for (const Design_Row &r : rows)
            rec->uls_rows[rec->uls_row_count++] = r;
    }
    // Runs the engine with a listing stream; its text.
    std::string Run_With_Protocol()
    {
        FILE *f = std::tmpfile();
        EXPECT_NE(f, nullptr);
        EXPECT_EQ(Do_Masonry_Checks(rec.get(), nullptr, f), 0);
        const std::string text = test_support::Read_Stream(f);
        std::fclose(f);
        return text;
    }
    const Check_Row_Result &Row(int i) const { return rec->results.row_results[i]; }
    const Masonry_Check_Results &Res() const { return rec->results; }
};

// --- buckling in the wall plane, biaxial buckling ------------------------------

// A pier of d = 24 cm, l = 0.5 m, h = 2.5 m with whole-wall forces (kN,
// kNm), held at head and foot, oblique bending on.  A = 24 x 50 = 1200 cm2:
// f_d A x 0.1 = 680 kN (DIN, annex), 800 kN (recommended).  Head e = 0
// (only mid-height rows): rho2 = 0.75, h_k = 1.875 m, lambda = h_k/d =
// 7.8125, h_k/l = 3.75 (no creep: both below lambda_c), e_init = h_k/450 =
// 0.0041667 m.
// Row 0: N = 150, M_inplane = 15 (e = 0.1 m), M_perp = 1.5 (e = 0.01 m);
// row 1: N = 150 centric.
struct Pier_Case {
    const char *name;
    Norm norm;
    // row 0: perpendicular and in-plane buckling, biaxial; row 1: in-plane
    double phim_perp, phim_inplane, u_inplane, phim_biaxial, nrd_biaxial, u_biaxial;
    double r1_em_inplane, r1_phim_inplane;
    // compression, row 0: in the plane and biaxial
    double c_phi_perp, c_u_biaxial;
};
const Pier_Case Pier_Cases[] = {
    // DIN.  Perpendicular: e_m = 0.01 + 0.0041667 = 0.0141667, Phi0 = 1 -
    // 2 x 0.0141667/0.24 = 0.881944, Phi = min(1.14 x 0.881944 - 0.024 x
    // 7.8125, Phi0) = 0.817917.  In the plane: e_m = 0.1 + 0.0041667 =
    // 0.1041667 (no 0.05 l under DIN), Phi0 = 1 - 0.208333/0.5 = 0.583333,
    // Phi = min(1.14 x 0.583333 - 0.024 x 3.75, 0.583333) = min(0.575,
    // 0.583333) = 0.575; N_Rd = 391.0, U = 150/391 = 0.383632.
    // Biaxial: 0.817917 x 0.575 = 0.470302, N_Rd = 319.805, U = 0.469035.
    // Row 1: e_m = e_init = 0.0041667, Phi0 = 0.983333 = Phi.
    // Compression: e_perp = max(0.01, 0.05 d = 0.012) = 0.012, Phi 0.9;
    // in the plane 0.1 (above 0.05 l = 0.025), Phi 0.6; biaxial 0.54, N_Rd
    // 367.2, U = 0.408497.
    {"DIN", DIN, 0.8179167, 0.575, 0.3836317, 0.4703021, 319.80542, 0.4690352, 0.0041667, 0.9833333, 0.9, 0.4084967},
    // German annex: perpendicular as DIN (e_m 0.0141667 is above 0.05 d).
    // In the plane with E' = 700 f_k = 7000: e_m = max(0.1041667, 0.025);
    // u = (3.75 x sqrt(10/7000) - 0.063) / (0.73 - 1.17 x 0.208333) =
    // (0.141737 - 0.063) / 0.48625 = 0.161926; Phi = min(0.583333 x
    // exp(-0.161926^2/2), 0.583333) = 0.583333 x 0.986976 = 0.575736;
    // N_Rd = 391.500, U = 0.383141.  Biaxial 0.817917 x 0.575736 =
    // 0.470904, N_Rd = 320.215, U = 0.468436.
    // Row 1: e_m = max(0.0041667, 0.05 l) = 0.025, Phi0 = 0.9, u =
    // (0.141737 - 0.063)/(0.73 - 0.0585) = 0.117255, Phi = 0.9 x
    // exp(-0.006875) = 0.893834.
    {"EC 6 national", EC6_NATIONAL, 0.8179167, 0.5757357, 0.3831415, 0.4709038, 320.21460, 0.4684358, 0.025, 0.8938343,
     0.9, 0.4084967},
    // Recommended values, E = 10000 as typed.  Perpendicular (Annex G):
    // e_m = 0.0141667, u = (7.8125 x 0.031623 - 0.063) / (0.73 - 1.17 x
    // 0.059028) = 0.184053 / 0.660937 = 0.278472, Phi = 0.881944 x
    // exp(-0.038773) = 0.848403.  In the plane E' = E: u = (3.75 x 0.031623
    // - 0.063) / 0.48625 = 0.114320, Phi = 0.583333 x exp(-0.006535) =
    // 0.579534; N_Rd = 0.579534 x 800 = 463.627, U = 0.323536.  Biaxial
    // 0.848403 x 0.579534 = 0.491679, N_Rd = 393.343, U = 0.381347.
    // Row 1 in the plane: e_m = 0.025, u = (0.118585 - 0.063)/0.6715 =
    // 0.082777, Phi = 0.9 x exp(-0.003426) = 0.896922.
    // Compression adds e_init: e_perp = 0.01 + 0.0041667 = 0.0141667,
    // Phi = 0.881944; biaxial 0.881944 x 0.6 = 0.529167, N_Rd 423.333,
    // U = 0.354331.
    {"EC 6 recommended", EC6_RECOMMENDED, 0.8484029, 0.5795343, 0.3235356, 0.4916786, 393.34286, 0.3813467, 0.025,
     0.8969218, 0.8819444, 0.3543307},
};

TEST_F(EngineBranches, InPlaneAndBiaxialBucklingOfAPier)
{
    for (const Pier_Case &p : Pier_Cases) {
        SCOPED_TRACE(p.name);
        Init_Masonry_Check(rec.get());
        Use_Norm(p.norm);
        Masonry_Design_Options *o = Wall(1, 24, 2.5, 0.5, 1);
        o->check_compression = o->check_buckling = 1;
        rec->whole_wall_forces = 1;
        Rows({{ROW_TAG_MID, -150, 15, 0, 1.5, 0}, {ROW_TAG_MID, -150, 0, 0, 0, 0}});
        const std::string text = Run_With_Protocol();
        EXPECT_NEAR(Res().slenderness_length, 3.75, 1e-9);
        const Check_Row_Result &x = Row(0);
        EXPECT_NEAR(x.phim_perp, p.phim_perp, 1e-6);
        EXPECT_NEAR(x.em_inplane, 0.1041667, 1e-6);
        EXPECT_NEAR(x.phim_inplane, p.phim_inplane, 1e-6);
        EXPECT_NEAR(x.buck_u_inplane, p.u_inplane, 1e-6);
        EXPECT_DOUBLE_EQ(x.buck_m_inplane, 15.0);
        EXPECT_STREQ(x.buck_inplane_text, "ok");
        EXPECT_NEAR(x.phim_biaxial, p.phim_biaxial, 1e-6);
        EXPECT_NEAR(x.buck_nrd_biaxial, p.nrd_biaxial, 1e-4);
        EXPECT_NEAR(x.buck_u_biaxial, p.u_biaxial, 1e-6);
        EXPECT_STREQ(x.buck_biaxial_text, "ok");
        EXPECT_NEAR(Row(1).em_inplane, p.r1_em_inplane, 1e-6);
        EXPECT_NEAR(Row(1).phim_inplane, p.r1_phim_inplane, 1e-6);
        // Compression: in the plane e = 0.1 (whole wall: at least 0.05 l),
        // Phi 0.6; row 1 e = 0.05 l = 0.025, Phi 0.9.
        EXPECT_NEAR(x.phi_inplane, 0.6, 1e-9);
        EXPECT_NEAR(x.phi_perp, p.c_phi_perp, 1e-6);
        EXPECT_NEAR(x.u_biaxial, p.c_u_biaxial, 1e-6);
        EXPECT_NEAR(Row(1).e_inplane, 0.025, 1e-12);
        EXPECT_NEAR(Row(1).phi_inplane, 0.9, 1e-9);
        // The biaxial buckling governs the call.
        EXPECT_NEAR(Res().max_utilisation, p.u_biaxial, 1e-6);
        EXPECT_EQ(Res().status & 0x1u, 0u);
        // The biaxial block of the protocol carries the same numbers.
        char line[200];
        std::snprintf(line, sizeof line, " Abminderungsfaktor Ñ╬\\m╬r = Ñ╬\\mp╬r╬/.╬rÑ╬\\ms╬r = %.2f\n",
                      p.phim_biaxial);
        EXPECT_NE(text.find(line), std::string::npos) << line;
        std::snprintf(line, sizeof line, " Querschnittsausnutzung U = N╬\\Ed╬r/N╬\\Rd╬r = %.3f ≤ 1  ê  ╬Hok\n",
                      p.u_biaxial);
        EXPECT_NE(text.find(line), std::string::npos) << line;
        EXPECT_NE(text.find(" ╬HKnicken um die z-Achse:\n"), std::string::npos);
    }
}

// DIN, the same pier with the cut permission: row 0 M_inplane = 30 (e =
// 0.2 m > l/3 = 0.1667): compression takes e' = l/3, Phi = 1/3, M' = 150 x
// 0.5/3 = 25 kNm, text "e' = 0.167 m".  Row 1 M_perp = 15 (e = 0.1 m):
// buckling e_m = 0.1041667, Phi0 = 1 - 0.868056 = 0.131944, Phi = min(1.14
// x 0.131944 - 0.1875, Phi0) = -0.037083 < 0.001: "Phi_m <= 0", 0x10001.
TEST_F(EngineBranches, InPlaneCutAndBucklingFactorBelowZero)
{
    Use_Norm(DIN);
    Masonry_Design_Options *o = Wall(1, 24, 2.5, 0.5);
    o->check_compression = o->check_buckling = 1;
    rec->whole_wall_forces = 1;
    rec->allow_e_cut = 1;
    Rows({{ROW_TAG_MID, -150, 30, 0, 0, 0}, {ROW_TAG_MID, -150, 0, 0, 15, 0}});
    ASSERT_EQ(Do_Masonry_Checks(rec.get(), nullptr, nullptr), 0);
    EXPECT_EQ(Row(0).cut_inplane, 1);
    EXPECT_NEAR(Row(0).m_inplane_used, 25.0, 1e-9);
    EXPECT_NEAR(Row(0).phi_inplane, 1.0 / 3.0, 1e-9);
    EXPECT_STREQ(Row(0).inplane_text, "e' = 0.167 m, ok");
    EXPECT_TRUE(Res().status & 0x80000);
    EXPECT_NEAR(Row(1).phim_perp, -0.0370833, 1e-6);
    EXPECT_STREQ(Row(1).buck_perp_text, "Ñ╬\\m╬r≤0");
    EXPECT_EQ(Row(1).buck_u_perp, 0.0);
    EXPECT_EQ(Res().status & 0x10001u, 0x10001u);
}

// --- the combined check ----------------------------------------------------------

// Square pier d = 24 cm, l = 0.24 m, h = 2.5 m, per-metre rows, DIN (A =
// 576 cm2, f_d A x 0.1 = 326.4 kN).  Row 0 mid-height n = -100 kN/m
// (N_Ed = 24 kN), m_inplane = 2 kNm/m (e = 0.02 m); row 1 in tension.
// Compression in the plane: Phi = 1 - 0.04/0.24 = 0.833333, N_Rd = 272.0,
// U = 0.088235; buckling perpendicular: e_m = e_init = 0.0041667, Phi_m =
// 0.912917, U = 24 / 297.976 = 0.080543.  A is valid (0.088235 >
// 0.080543), B is not (no buckling in the plane): A = 0.833333 x 0.912917
// = 0.760764, N_Rd = 248.313, U = 0.096652.
TEST_F(EngineBranches, CombinedCheckOfASquarePierAndItsTensionRow)
{
    Use_Norm(DIN);
    Masonry_Design_Options *o = Wall(1, 24, 2.5, 0.24);
    o->check_compression = o->check_buckling = o->combined_check = 1;
    Rows({{ROW_TAG_MID, -100, 2, 0, 0, 0}, {ROW_TAG_MID, 5, 0, 0, 0, 0}});
    const std::string text = Run_With_Protocol();
    const Check_Row_Result &x = Row(0);
    EXPECT_NEAR(x.u_inplane, 0.0882353, 1e-6);
    EXPECT_NEAR(x.buck_u_perp, 0.0805430, 1e-6);
    EXPECT_NEAR(x.comb_phi, 0.7607639, 1e-6);
    EXPECT_NEAR(x.comb_nrd, 248.31334, 1e-4);
    EXPECT_NEAR(x.comb_u, 0.0966520, 1e-6);
    EXPECT_NEAR(x.comb_m_inplane, 0.48, 1e-12);
    EXPECT_STREQ(x.comb_text, "ok");
    // The tension row: N_Ed = -5 x 0.24 = -1.2 kN.
    EXPECT_STREQ(Row(1).comb_text, "Zugkraft");
    EXPECT_EQ(Row(1).comb_u, -1.0);
    EXPECT_NEAR(Row(1).comb_n_ed, -1.2, 1e-12);
    EXPECT_EQ(Res().status & 0x40001u, 0x40001u);
    EXPECT_NE(text.find(" Abminderungsfaktor kombiniert  Ñ╬\\m╬r = min(Ñ╬\\kp╬r╬/.╬rÑ╬\\bs╬r, "
                        "Ñ╬\\bp╬r╬/.╬rÑ╬\\ks╬r) = 0.76\n"),
              std::string::npos);
    EXPECT_NE(text.find(" Querschnittsausnutzung U = N╬\\Ed╬r/N╬\\Rd╬r = 0.097 ≤ 1  ê  ╬Hok\n"), std::string::npos);
    EXPECT_NE(text.find(" n╬\\Ed╬r = 5.00 kN/m  ≥  0 ?? \n"), std::string::npos);
}

// Case B (compression perpendicular with buckling in the plane) needs the
// in-plane buckling of whole-wall forces, which the engine never combines;
// the family routine is driven here on row results set by hand.  d = 24 cm,
// f_d = 5.666667.  Row: n = -100 kN/m, m_perp = 2 kNm/m.  Results: A =
// phi_inplane x phim_perp = 0.9 x 0.95 = 0.855, B = phi_perp x
// phim_inplane = 0.8 x 0.7 = 0.56.
// l = 0.20 m (l < d): only B: A = 480 cm2, N_Rd = 0.56 x 5.666667 x 48 =
// 152.32 kN, N_Ed = 20 kN, U = 0.131303; the moments of B: the in-plane
// buckling moment 0.3 and the perpendicular compression moment 0.4.
// l = d = 0.24 m (square pier), both valid: the smaller product B = 0.56,
// N_Rd = 0.56 x 326.4 = 182.784 kN, N_Ed = 24 kN, U = 0.131303.
TEST_F(EngineBranches, CombinedCaseB)
{
    Use_Norm(DIN);
    for (double l : {0.20, 0.24}) {
        SCOPED_TRACE(l);
        Wall(1, 24, 2.5, l);
        Rows({{ROW_TAG_MID, -100, 0, 0, 2, 0}});
        Check_Row_Result &x = rec->results.row_results[0];
        x = Check_Row_Result{};
        x.phi_perp = 0.8, x.u_perp = 0.4, x.m_perp_ed = 2 * l;
        x.phim_inplane = 0.7, x.buck_u_inplane = 0.3, x.buck_m_inplane = 0.3;
        x.phi_inplane = 0.9, x.u_inplane = 0.35, x.m_inplane_ed = 0.5;
        x.phim_perp = 0.95, x.buck_u_perp = 0.2, x.buck_m_perp = 0.1;
        Check_Context c{};
        c.record = rec.get();
        c.results = &rec->results;
        c.status = &rec->results.status;
        c.options = rec->options;
        c.d = 0.24;
        c.l = l;
        c.fd = 0.85 * 10 / 1.5;
        c.area = 24 * l * 100;
        Run_Combined_Check(c);
        EXPECT_NEAR(x.comb_phi, 0.56, 1e-12);
        EXPECT_NEAR(x.comb_nrd, l < 0.22 ? 152.32 : 182.784, 1e-9);
        EXPECT_NEAR(x.comb_u, 0.1313025, 1e-6);
        EXPECT_DOUBLE_EQ(x.comb_m_inplane, 0.3);
        EXPECT_DOUBLE_EQ(x.comb_m_perp, 2 * l);
        EXPECT_STREQ(x.comb_text, "ok");
    }
}

// --- further failure modes of the wall-plane shear (German annex) ------------

// Gaping of the bed joints: unmortared head joints, element masonry with
// l_St = 250 < h_St = 500 mm.  d = 24 cm, l = 1 m, h = 2.5 m, mid-height
// rows n = -100 kN/m, centric.  Wall-plane shear: l_c = min(1.5 l, l) = 1,
// sigma = 0.1 / 0.24 = 0.416667; f_vk1 = 0.5 x 0.2 + 0.4 x 0.416667 =
// 0.266667, f_vk2 = 0.45 x sqrt(0.25 + 0.5 x 0.416667) = 0.304651: f_vd =
// 0.266667/1.5 = 0.177778; c = 1.5: V_Rd = 1 x 0.24 x 0.177778 / 1.5 x
// 1000 = 28.444 kN.  Gaping: V_Rd'' = 2/3 (250/500 + 0.25/2.5) 100/1.5 =
// 26.667 kN.
// V = 20: U = 0.703125, U'' = 0.75 governs, "Klaffen: ok".
// V = 27.5: U = 0.966797 passes, U'' = 1.03125 fails: "Klaffen: U > 1".
// V = 30: U = 1.054688 fails already, U'' = 1.125 governs, word alone.
TEST_F(EngineBranches, WallPlaneShearGapingOfTheBedJoints)
{
    Use_Norm(EC6_NATIONAL);
    Masonry_Design_Options *o = Wall(1, 24, 2.5, 1.0);
    o->check_shear = 1;
    o->block_kind = 0;
    o->head_joint_unmortared = 1;
    o->element_masonry = 1;
    o->block_length = 250;
    o->block_height = 500;
    o->bond_overlap = 250;
    o->shear_alpha = 0;
    o->shear_factor_c = 0;
    o->ignore_fvk0 = 0;
    Rows({{ROW_TAG_MID, -100, 0, 20, 0, 0},
          {ROW_TAG_MID, -100, 0, 27.5, 0, 0},
          {ROW_TAG_MID, -100, 0, 30, 0, 0},
          {ROW_TAG_HEAD, -100, 0, 27.5, 0, 0}});
    const std::string text = Run_With_Protocol();
    EXPECT_NEAR(Row(0).shear_u_inplane, 0.75, 1e-9);
    EXPECT_NEAR(Row(0).vrd_inplane, 26.666667, 1e-6);
    EXPECT_EQ(Row(0).fvd_inplane, 0.0);
    EXPECT_STREQ(Row(0).shear_inplane_text, "ok, Klaffen: ok");
    EXPECT_NEAR(Row(1).shear_u_inplane, 1.03125, 1e-9);
    EXPECT_STREQ(Row(1).shear_inplane_text, "ok, Klaffen: U > 1");
    EXPECT_NEAR(Row(2).shear_u_inplane, 1.125, 1e-9);
    EXPECT_STREQ(Row(2).shear_inplane_text, "╬HU>1╬r, Klaffen");
    // A head row does not gape: the wall-plane shear alone, 27.5 / 28.444.
    EXPECT_NEAR(Row(3).shear_u_inplane, 0.9667969, 1e-6);
    EXPECT_NEAR(Row(3).fvd_inplane, 0.1777778, 1e-6);
    EXPECT_STREQ(Row(3).shear_inplane_text, "ok");
    EXPECT_EQ(Res().status & 0x3u, 0x3u);
    // The protocol's gaping lines of row 1.
    EXPECT_NE(text.find(" aufnehmbare Querkraft V╬\\Rd╬r = 2/3╬/.╬r(l╬\\St╬r/h╬\\St╬r+l╬\\St╬r/h╬\\w╬r)╬/.╬r"
                        "N╬\\Ed╬r/└╬\\M╬r = 26.67 kN  <  V╬\\Ed╬r = 27.50 kN\n"
                        " Querschnittsausnutzung U╬\\s╬r = V╬\\Ed╬r/V╬\\Rd╬r = 1.031 > 1  ê  ╬HFehler !!\n"),
              std::string::npos);
}

// Shear-compression at the foot: thin-bed mortar, element masonry, u_h =
// 100/500 = 0.2 < 0.4, a unit of the catalogue whose approval gives its
// values (typed: f_k = 10), not free parameters.  d = 24 cm, l = 1 m, foot
// rows with e_z = 0.1 m.  Wall-plane shear: l_c = min(1.5 x 0.8, 1) = 1.
// N = 1100 kN/m: sigma = 1.1/0.24 = 4.583333; f_vk1 = 0.2 + 1.833333 =
// 2.033333, f_vk2 = 0.45 sqrt(0.25 + 2.291667) = 0.717417: f_vd =
// 0.478278, V_Rd = 0.24 x 0.478278 / 1.5 x 1000 = 76.525 kN.
// Shear-compression: l_c' = 1 - 0.2 = 0.8, V_Rd' = (10 x 0.24 x 0.8 x 1000
// - 1.5 x 1100) x 0.2 / (1.5 x 1.5) = 270 x 0.088889 = 24.0 kN.
// V = 20: U = 0.261354, U' = 0.833333 governs, "Schubdruck: ok".
// V = 30: U = 0.392031 passes, U' = 1.25 fails: "Schubdruck: U>1".
// N = 2000 kN/m: 1920 - 3000 < 0, no resistance: U' = 10 (V = 20; the
// wall-plane U = 20 / 100.876 = 0.198263 alone would pass).
TEST_F(EngineBranches, WallPlaneShearCompressionAtTheFoot)
{
    Use_Norm(EC6_NATIONAL);
    Masonry_Design_Options *o = Wall(1, 24, 2.5, 1.0);
    o->check_shear = 1;
    o->free_parameters = 0;
    o->block_kind = 0;
    o->catalogue_unit = 19;   // approved: the typed values hold
    o->mortar_group = 5;      // thin-bed mortar
    o->element_masonry = 1;
    o->head_joint_unmortared = 0;
    o->block_length = 500;
    o->block_height = 500;
    o->bond_overlap = 100;
    o->shear_alpha = 0;
    o->shear_factor_c = 0;
    o->ignore_fvk0 = 0;
    Rows({{ROW_TAG_FOOT, -1100, 110, 20, 0, 0},
          {ROW_TAG_FOOT, -1100, 110, 30, 0, 0},
          {ROW_TAG_FOOT, -2000, 200, 20, 0, 0},
          {ROW_TAG_MID, -1100, 110, 30, 0, 0}});
    const std::string text = Run_With_Protocol();
    ASSERT_NEAR(Res().material.fk, 10.0, 1e-12);
    EXPECT_NEAR(Row(0).shear_u_inplane, 0.8333333, 1e-6);
    EXPECT_NEAR(Row(0).vrd_inplane, 24.0, 1e-9);
    EXPECT_STREQ(Row(0).shear_inplane_text, "ok, Schubdruck: ok");
    EXPECT_NEAR(Row(1).shear_u_inplane, 1.25, 1e-9);
    EXPECT_STREQ(Row(1).shear_inplane_text, "ok, Schubdruck: ╬HU>1╬r");
    EXPECT_NEAR(Row(2).shear_u_inplane, 10.0, 1e-9);
    EXPECT_STREQ(Row(2).shear_inplane_text, "ok, Schubdruck: ╬HU>1╬r");
    // A mid-height row is not checked for shear-compression.
    EXPECT_NEAR(Row(3).shear_u_inplane, 0.3920313, 1e-6);
    EXPECT_NEAR(Row(3).vrd_inplane, 76.524506, 1e-5);
    EXPECT_STREQ(Row(3).shear_inplane_text, "ok");
    EXPECT_NEAR(Res().max_utilisation, 10.0, 1e-9);
    // The protocol's shear-compression lines of rows 0 and 2.
    const char resistance[] = " aufnehmbare Querkraft V╬\\Rd╬r = (f╬\\k╬r╬/.╬rd╬\\w╬r╬/.╬rl╬\\c╬r-└╬\\M╬r╬/.╬r"
                              "N╬\\Ed╬r)╬/.╬r(ü/h╬\\St╬r)/(└╬\\M╬r╬/.╬rc) = ";
    EXPECT_NE(text.find(std::string(" ╬_Schubdruckversagen am Wandfuß╬r (ü/h╬\\St╬r = 0.200 < 0.4):\n"
                                    " Länge des überdrückten Querschnitts l╬\\c╬r = l╬\\w╬r-2╬/.╬re = 0.800 m\n") +
                        resistance +
                        "24.00 kN  >  V╬\\Ed╬r = 20.00 kN\n"
                        " Querschnittsausnutzung U╬\\s╬r = V╬\\Ed╬r/V╬\\Rd╬r = 0.833 ≤ 1  ê  ╬Hok\n"),
              std::string::npos);
    EXPECT_NE(text.find(std::string(resistance) +
                        "0.00 kN  <  V╬\\Ed╬r = 20.00 kN\n"
                        " Querschnittsausnutzung U╬\\s╬r = V╬\\Ed╬r/V╬\\Rd╬r = 10.000 > 1  ê  ╬HFehler !!\n"),
              std::string::npos);
}

// --- plate bending and the arching models ----------------------------------------

// German annex, d = 24 cm, h = 2.5 m, l = 1 m; f_xk1 = 0.2 typed, f_xk2
// none, u_h = 100/250 = 0.4.  Mid-height rows n = -80 and -50 kN/m centric:
// the smaller stress governs, row 1: sigma_Dd = 0.05 / 0.24 = 0.208333.
// m_xEd = 0.3: f_x1d = (0.2 + 0.208333)/1.5 = 0.272222, m_xRd = 0.272222
// x 0.24^2/6 x 1000 = 2.613333, U_mx = 0.114796.  Vertical arching: h/d =
// 10.42 <= 20, sigma > 0.1: q_lat,d = 5.666667 x (0.24/2.5)^2 = 0.052224,
// m_bRd = 0.052224 x 0.0096 x 1000 = 0.501350, U_bx = 0.598384.
// m_zEd = 0.2: f_xk2,1 = (0.2 + 0.6 x 0.208333) x 0.4 = 0.13, f_xk2,2 =
// 0.5 x 0.5 = 0.25: f_x2d = 0.086667, m_zRd = 0.832, U_mz = 0.240385.
// Horizontal arching: l/d = 4.17: q_lat,d = 5.666667 x 0.24^2 = 0.3264,
// m_bRd = 3.13344, U_bz = 0.063828.
TEST_F(EngineBranches, PlateBendingWithArching)
{
    Use_Norm(EC6_NATIONAL);
    Masonry_Design_Options *o = Wall(1, 24, 2.5, 1.0);
    o->check_flexural_tension = 1;
    o->fxk1 = 0.2;
    o->fxk2 = 0.0;
    o->head_joint_unmortared = 0;
    o->block_height = 250;
    o->bond_overlap = 100;
    rec->bending_x = 0.3;
    rec->bending_z = -0.2;
    Rows({{ROW_TAG_MID, -80, 0, 0, 0, 0}, {ROW_TAG_MID, -50, 0, 0, 0, 0}, {ROW_TAG_HEAD, -10, 0, 0, 0, 0}});
    const std::string text = Run_With_Protocol();
    const Masonry_Check_Results &r = Res();
    EXPECT_EQ(r.tension_row, 1);
    EXPECT_NEAR(r.fx1d, 0.2722222, 1e-6);
    EXPECT_NEAR(r.u_mx, 0.1147959, 1e-6);
    EXPECT_NEAR(r.mbrd_x, 0.5013504, 1e-6);
    EXPECT_NEAR(r.u_bx, 0.5983839, 1e-6);
    EXPECT_NEAR(r.fx2d, 0.0866667, 1e-6);
    EXPECT_NEAR(r.u_mz, 0.2403846, 1e-6);
    EXPECT_NEAR(r.mbrd_z, 3.13344, 1e-6);
    EXPECT_NEAR(r.u_bz, 0.0638276, 1e-6);
    EXPECT_STREQ(r.tension_text, "ok");
    EXPECT_EQ(r.status & 0x3u, 0u);
    EXPECT_NE(text.find(" Voraussetzungen erfüllt  ê  Bogentragwirkung kann sich einstellen\n"), std::string::npos);
    EXPECT_NE(text.find(" Bemessungswert der horizontalen Festigkeit q╬\\lat,d╬r = f╬\\d╬r╬/.╬r"
                        "(d╬\\w╬r/h╬\\w╬r)² = 0.052 N/mm²\n"),
              std::string::npos);
    EXPECT_NE(text.find(" Querschnittsausnutzung U╬\\b╬r = m╬\\xEd╬r/m╬\\bRd╬r = 0.598 ≤ 1  ê  ╬Hok\n"),
              std::string::npos);
    EXPECT_NE(text.find(" Querschnittsausnutzung U╬\\b╬r = m╬\\zEd╬r/m╬\\bRd╬r = 0.064 ≤ 1  ê  ╬Hok\n"),
              std::string::npos);
}

// The arching prerequisites: h = 5.0 m gives h/d = 20.8 > 20.1, so the
// vertical arch cannot form and the check fails although U_mx = 0.114796
// is small.  A lightest row of 20 kN/m (sigma = 0.083 < 0.09) fails the
// stress prerequisite; 22.08 kN/m (sigma = 0.092) is taken as 0.1 and the
// arch forms.  The planar elements of the catalogue (loaded only
// temporarily) without f_xk1: f_x1d = 0.2 / 1.5 = 0.133333.
TEST_F(EngineBranches, PlateBendingArchingPrerequisites)
{
    struct Case {
        double h, n;
        int unit;
        double fx1d, u_bx;
        const char *text;
    } cases[] = {
        {5.0, -50, -1, 0.2722222, 10.0, "U╬\\b╬r>1"},
        {2.5, -20, -1, (0.2 + 0.0833333) / 1.5, 10.0, "U╬\\b╬r>1"},
        {2.5, -22.08, -1, (0.2 + 0.092) / 1.5, 0.5983839, "ok"},
        {2.5, -50, 19, 0.1333333, 0.5983839, "ok"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << k.h << " " << k.n << " " << k.unit);
        Init_Masonry_Check(rec.get());
        Use_Norm(EC6_NATIONAL);
        Masonry_Design_Options *o = Wall(1, 24, k.h, 1.0);
        o->check_flexural_tension = 1;
        o->fxk1 = k.unit < 0 ? 0.2 : 0.0;
        o->block_kind = 0;
        o->catalogue_unit = k.unit;
        rec->bending_x = 0.3;
        Rows({{ROW_TAG_MID, k.n, 0, 0, 0, 0}});
        ASSERT_EQ(Do_Masonry_Checks(rec.get(), nullptr, nullptr), 0);
        EXPECT_NEAR(Res().fx1d, k.fx1d, 1e-6);
        EXPECT_NEAR(Res().u_bx, k.u_bx, 1e-6);
        EXPECT_STREQ(Res().tension_text, k.text);
    }
}

// DIN: the tensile force n_zEd = 5 kN/m with f_xk2 = 0.3 typed: f_x2d =
// 0.2, n_zRd = 0.24 x 0.2 x 1000 = 48 kN/m, U_n = 0.104167; m_xEd = 0.3
// without f_xk1 (DIN has none): f_x1d = 0, U_mx = 10, the check fails.
TEST_F(EngineBranches, PlateBendingTensileForceDin)
{
    Use_Norm(DIN);
    Masonry_Design_Options *o = Wall(1, 24, 2.5, 1.0);
    o->check_flexural_tension = 1;
    o->fxk1 = 0.0;
    o->fxk2 = 0.3;
    rec->tension_force = 5;
    rec->bending_x = 0.3;
    Rows({{ROW_TAG_MID, -50, 0, 0, 0, 0}});
    ASSERT_EQ(Do_Masonry_Checks(rec.get(), nullptr, nullptr), 0);
    EXPECT_NEAR(Res().fx2d, 0.2, 1e-12);
    EXPECT_NEAR(Res().nzrd, 48.0, 1e-9);
    EXPECT_NEAR(Res().u_n, 0.1041667, 1e-6);
    EXPECT_EQ(Res().u_mx, 10.0);
    EXPECT_STREQ(Res().tension_text, "U╬\\mx╬r>1");
    EXPECT_EQ(Res().status & 0x3u, 0x3u);
}

// --- basement wall under the recommended values (EN 1996-1-1 6.3.4) ------------

// h = 2.5 m, backfill h_A = 2.0 m, gamma_A = 19 kN/m3; f_d = 6.666667.
// With soil weight the mid-height rows count (the head row's 10 kN/m would
// make N_inf too small).  Rows per metre: N 120 (e = 3/120 = 0.025) and
// 60 (e = 1.2/60 = 0.02).
// Two-sided, d = 20 cm (allowed from 20 cm here, from 24 cm under DIN):
// beta = 20, N_Rd,min = 19 x 2.5 x 2^2 x 1 / (20 x 0.2) = 47.5 kN; t =
// 60/47.5 = 1.263158; N_Rd,max = 6.666667 x 0.2 x 1 / 3 x 1000 = 444.444;
// U = 120/444.444 = 0.27.
// Three-sided, d = 30 cm, l = 3.5 m (between h and 2h): beta = 60 - 20 x
// 1.4 = 32; N = 420 and 210 kN; N_Rd,min = 19 x 2.5 x 4 x 3.5 / (32 x
// 0.3) = 69.270833; t = 3.031579; N_Rd,max = 6.666667 x 0.3 x 3.5 / 3 x
// 1000 = 2333.333; U = 0.18.
// Three-sided, d = 30 cm, l = 2.0 m (below h): beta = 40; N = 240 and 120
// kN; N_Rd,min = 19 x 2.5 x 4 x 2 / (40 x 0.3) = 31.666667; t = 3.789474;
// N_Rd,max = 6.666667 x 0.3 x 2 / 3 x 1000 = 1333.333; U = 0.18.
TEST_F(EngineBranches, BasementWallRecommendedValues)
{
    struct Case {
        const char *name;
        Norm norm;
        int support;
        double d_cm, l, h_a, n_inf;
        double n_lim, t, n_rd, u;
        uint32_t bits;
    } cases[] = {
        {"two-sided", EC6_RECOMMENDED, 1, 20, 1.0, 2.0, -60, 47.5, 1.2631579, 444.44444, 0.27, 0},
        {"three-sided", EC6_RECOMMENDED, 2, 30, 3.5, 2.0, -60, 69.270833, 3.0315789, 2333.3333, 0.18, 0},
        {"three-sided short", EC6_RECOMMENDED, 2, 30, 2.0, 2.0, -60, 31.666667, 3.7894737, 1333.3333, 0.18, 0},
        // 40 kN/m: t = 40/47.5 = 0.842105, too light for the arch.
        {"too light", EC6_RECOMMENDED, 1, 20, 1.0, 2.0, -40, 47.5, 0.8421053, 0.0, 0.0, 0x4001},
        // h_A = 2.6 m above h: not permitted here (the annex allows 1.15 h).
        {"backfill above h", EC6_RECOMMENDED, 1, 20, 1.0, 2.6, -60, 0.0, 0.0, 0.0, 0.0, 0x8001},
        {"20 cm under DIN", DIN, 1, 20, 1.0, 2.0, -60, 0.0, 0.0, 0.0, 0.0, 0x8001},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Init_Masonry_Check(rec.get());
        Use_Norm(k.norm);
        Masonry_Design_Options *o = Wall(k.support, k.d_cm, 2.5, k.l);
        o->check_basement = 1;
        o->backfill_height = k.h_a;
        o->soil_weight = 19;
        Rows({{ROW_TAG_MID, -120, 0, 0, 3.0, 0},
              {ROW_TAG_MID, k.n_inf, 0, 0, 1.2 * k.n_inf / -60, 0},
              {ROW_TAG_HEAD, -10, 0, 0, 0, 0}});
        ASSERT_EQ(Do_Masonry_Checks(rec.get(), nullptr, nullptr), 0);
        const Masonry_Check_Results &r = Res();
        EXPECT_EQ(r.status & 0xC001u, k.bits) << std::hex << r.status;
        if (k.bits & 0x8000)
            continue;
        EXPECT_NEAR(r.basement_n_sup, 120 * k.l, 1e-9);
        EXPECT_NEAR(r.basement_e_sup, 0.025, 1e-12);
        EXPECT_NEAR(r.basement_n_inf, -k.n_inf * k.l, 1e-9);
        EXPECT_NEAR(r.basement_e_inf, 0.02, 1e-12);
        EXPECT_NEAR(r.basement_n_lim, k.n_lim, 1e-5);
        EXPECT_NEAR(r.basement_t, k.t, 1e-6);
        EXPECT_EQ(r.basement_factor, 1.0);
        EXPECT_NEAR(r.basement_n_rd, k.n_rd, 1e-3);
        EXPECT_NEAR(r.basement_u, k.u, 1e-9);
    }
}

}  // namespace
