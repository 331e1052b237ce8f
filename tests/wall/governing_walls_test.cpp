// Hand-worked walls of the search of the governing combination, through
// the whole calculation (Calc_Wall with its own extremization) and the
// listing's conclusion.  Every expected number is worked out by the
// standards in the comment beside it, not taken from the program.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "masonry/check_engine.h"
#include "platform/module_reset.h"
#include "tests/driver_wall.h"
#include "tests/test_support.h"
#include "wall/forces/calc_wall.h"
#include "wall/forces/load_factors.h"
#include "wall/forces/load_groups.h"
#include "wall/listing/conclusion_listing.h"
#include "wall/listing/location_checks.h"
#include "wall/model/wall_model.h"


namespace {

class GoverningWalls : public ::testing::Test {
protected:
    Wall_Model &w = The_Wall_Model;
    std::optional<test_support::Installation_Environment> environment;

    void SetUp() override
    {
        environment.emplace("walls");
        Reset_All();
    }
    void TearDown() override
    {
        Reset_All();
        environment.reset();
    }
    static void Reset_All()
    {
        for (const char *library : {"wall", "masonry", "material", "annex"})
            Reset_Library(library);
    }

    // A top-storey outer wall (situation 3: upper storey, left line), held
    // at head and foot, d = 17.5 cm, storey 2.45 m with 20 cm slabs: h' =
    // 2.25 m; l = 1 m; typed masonry f_k = 10 MN/m2 (f_d = 0.85 x 10 / 1.5
    // = 5.666667 MN/m2, A = 1750 cm2: f_d A = 991.6667 kN); no slab loads,
    // no self-weight; compression and buckling checked, across the wall
    // only.
    void Outer_Wall(int norm)
    {
        test_support::Driver_Wall(w, norm, 3, 1, 2.45, 17.5, 1.0);
        w.options->load_planes = 1;
    }

    void Head_Load(int row, const char *name, int kind, int category, double p, double e)
    {
        w.head_load_count = row + 1;
        Head_Load_Row &r = w.head_loads[row];
        r = Head_Load_Row{};
        std::snprintf(r.name, sizeof r.name, "%s", name);
        r.kind = kind;
        r.category = category;
        r.p_za = r.p_ze = p;
        r.e_z = e;
    }

    void Wind_Across(double w_k)
    {
        w.wind_on = 1;
        w.wind_kind = LOAD_KIND_VARIABLE;
        w.wind_mode_transverse = 2;
        w.wind_mode_longitudinal = 0;
        w.wind_pressure_transverse = w_k;
        w.wind_suction_transverse = -w_k;
        w.wind_pressure_longitudinal = w.wind_suction_longitudinal = 0.0;
    }

    std::string Conclusion() const
    {
        return test_support::Written_Bytes(
            [](FILE *f, const void *wall) { List_Conclusion(f, *static_cast<const Wall_Model *>(wall)); }, &w);
    }
};

// The roof load "Dachlast" G = 8 kN/m sits 3 cm off centre (e_z = +3 cm:
// its moment My = -N e has the sign of the wind suction's at mid-height);
// the wind across the wall w_k = +-0.3 kN/m2 (pressure and suction), the
// only variable action, so one pass with it leading at gamma_Q = 1.5.
//
// The wall as a beam hinged at head and foot (h' = 2.25 m):
//   roof load: My head = -0.03 G, foot 0, mid-height -0.015 G;
//   wind: M mid = w h'^2 / 8 = 0.6328125 w per metre;
//   1.5 x 0.3 x 0.6328125 = 0.2847656 kNm at mid-height.
// Buckling length (DIN 1053-100 8.7.2 / EN 1996-1-1 NA.5.5.1.2): the head
// eccentricity 0.03 m (every factor of G gives it, the wind has no moment
// at the held head) lies above d/6 = 0.029167 m: rho_2 = 0.75 + 0.25 (0.03
// - 0.029167) / 0.029167 = 0.757143, h_k = 0.757143 x 2.25 = 1.703571 m,
// lambda = h_k / d = 9.734694 (no creep: below 10, and below 15 under the
// annex), e_a = h_k / 450 = 0.0037857 m.
// Buckling at mid-height, Phi_m = min(1.14 (1 - 2 e_m / d) - 0.024 h_k / d,
// 1 - 2 e_m / d) with e_m = |M| / N + e_a (DIN 1053-100 (9.18); the annex
// the same where e_m > 0.05 d = 0.00875 m, as here), N_Rd = Phi_m f_d A:
//   1.0 G + 1.5 W suction: N = 8, M = -0.12 - 0.2847656 = -0.4047656,
//     e_m = 0.0505957 + 0.0037857 = 0.0543814, 1 - 2 e_m/d = 0.378498,
//     Phi_m = 0.431488 - 0.233633 = 0.197855, N_Rd = 196.206 kN,
//     U = 8 / 196.206 = 0.040773;
//   1.35 G + 1.5 W suction: N = 10.8, M = -0.162 - 0.2847656 = -0.4467656,
//     e_m = 0.0413672 + 0.0037857 = 0.0451529, Phi_m = 1.14 x 0.483967 -
//     0.233633 = 0.318090, N_Rd = 315.439 kN, U = 0.034238;
//   1.0 G + 1.5 W pressure: M = -0.12 + 0.2847656 = 0.1647656, e_m =
//     0.0243814, Phi_m = 0.588712, U = 8 / 583.806 = 0.013703;
//   G alone: e_m = 0.015 + 0.0037857, U below 0.013.
// 1.0 G + 1.5 W (suction) governs at mid-height with U = 0.040773.
//
// With w_k = 0.6 kN/m2 the suction gives 2 x 0.2847656 = 0.5695313 kNm:
// 1.0 G + 1.5 W: M = -0.6895313, e_m = 0.0861914 + 0.0037857 = 0.0899771
// > d/2: 1 - 2 e_m/d = -0.028310, Phi_m < 0: the wall cannot carry the
// roof load; 1.35 G + 1.5 W neither: M = -0.7315313, e_m = 0.0677344 +
// 0.0037857 = 0.0715201, 1 - 2 e_m/d = 0.182627, Phi_m = 0.208195 -
// 0.233633 = -0.025438.  Both fail without a resistance (U unbounded).
// The buckling block says so in place of its resistance; the conclusion
// gives the largest utilisation of the checks made: compression at
// mid-height, 1.0 G + 1.5 W suction, e = 0.6895313/8 = 0.0861914 m, Phi =
// 1 - 2 e/d = 0.014955, N_Rd = 14.830 kN, U = 8/14.830 = 0.539.
struct Roof_Case {
    const char *name;
    int norm;
    double w_k;
    bool fails;
    double n, m, phi, u;   // the governing buckling row (u, phi for a passing wall)
};

const Roof_Case Roof_Cases[] = {
    {"DIN 1053-100", 0, 0.3, false, 8.0, -0.4047656, 0.197855, 0.040773},
    {"EC 6 German annex", 1, 0.3, false, 8.0, -0.4047656, 0.197855, 0.040773},
    {"DIN 1053-100, more suction", 0, 0.6, true, 8.0, -0.6895313, 0.0, 0.0},
    {"EC 6 German annex, more suction", 1, 0.6, true, 8.0, -0.6895313, 0.0, 0.0},
};

TEST_F(GoverningWalls, RoofLoadOffCentreOnTheSideOfTheSuction)
{
    for (const Roof_Case &k : Roof_Cases) {
        SCOPED_TRACE(k.name);
        Outer_Wall(k.norm);
        Head_Load(0, "Dachlast", LOAD_KIND_PERMANENT, 0, 8.0, 0.03);
        Wind_Across(k.w_k);
        ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
        EXPECT_NEAR(w.res_buckling_height, 1.703571, 1e-6);
        EXPECT_NEAR(w.res_slenderness, 9.734694, 1e-6);
        EXPECT_NEAR(w.res_e_init, 0.0037857, 1e-7);
        const Wall_Governing &g = w.governing[FAMILY_BUCKLING_PERP][PART_AT_MID];
        ASSERT_TRUE(g.searched);
        EXPECT_EQ(g.failed, k.fails);
        ASSERT_GE(g.row, 0);
        // The row of 1.0 G + 1.5 W (suction) is in the table.
        int governing = -1;
        for (int r = 0; r < w.buckling_table_count; r++)
            if (std::fabs(w.buckling_table[r].buck_n_ed - k.n) < 1e-6 &&
                std::fabs(w.buckling_table[r].buck_m_perp - k.m) < 1e-6)
                governing = r;
        ASSERT_GE(governing, 0);
        const Wall_Buckling_Row &row = w.buckling_table[k.fails ? governing : g.row];
        EXPECT_NEAR(row.buck_n_ed, k.n, 1e-6);
        EXPECT_NEAR(row.buck_m_perp, k.m, 1e-6);
        EXPECT_EQ((row.flags & ROW_FAILED) != 0, k.fails);
        const std::string conclusion = Conclusion();
        EXPECT_NE(conclusion.find(" maßgebend: Knicksicherheit (mittig) \n"), std::string::npos) << conclusion;
        if (k.fails) {
            // Phi_m <= 0: no resistance, the utilisation is unbounded.
            EXPECT_TRUE(std::isinf(g.u)) << g.u;
            EXPECT_TRUE(w.result_status & CHECK_FAILED);
            EXPECT_NE(conclusion.find(" Knicksicherheit (mittig) nicht erfüllt \n"), std::string::npos) << conclusion;
            EXPECT_NE(conclusion.find(" Maximale Ausnutzung der geführten Nachweise U╬\\max╬r = 0.539 \n"),
                      std::string::npos)
                << conclusion;
            const std::string blocks = test_support::Written_Bytes([&](FILE *f) { List_Checks_By_Location(f, w); });
            const size_t buckling = blocks.find(" ╬HKnicksicherheitsnachweis\n");
            ASSERT_NE(buckling, std::string::npos) << blocks;
            const size_t named = blocks.find(" Einwirkungskombination LF ", buckling);
            const size_t without = blocks.find(" Ñ╬\\m╬r ≤ 0: nicht erfüllt\n", buckling);
            EXPECT_NE(named, std::string::npos) << blocks;
            EXPECT_NE(without, std::string::npos) << blocks;
            EXPECT_LT(named, without) << blocks;
            EXPECT_EQ(blocks.find(" aufnehmbare Kraft", buckling), std::string::npos) << blocks;
        } else {
            EXPECT_NEAR(g.u, k.u, 1e-6);
            EXPECT_NEAR(row.phim_perp, k.phi, 1e-6);
            EXPECT_NEAR(row.buck_u_perp, k.u, 1e-6);
            EXPECT_NEAR(w.res_max_utilisation, k.u, 1e-6);
            EXPECT_FALSE(w.result_status & CHECK_FAILED);
            EXPECT_EQ(conclusion.find("nicht erfüllt"), std::string::npos) << conclusion;
        }
    }
}

// DIN 1053-100, the same outer wall with two wall-head loads at the head
// and the planned eccentricity checked (e_k <= d/3 = 5.8333 cm in the rare
// combination, DIN 1053-100 8.9.3 / 9.9.2): G = 20 kN/m at e = 6 cm and a
// live load Q = 20 kN/m (category A/B) at e = 1 cm, the same side.
// With psi = 1 on every variable load, as before: N_k = 40 kN/m, M_k = 20 x
// 0.06 + 20 x 0.01 = 1.4 kNm/m, e_k = 3.5 cm: U = 3 x 3.5 / 17.5 = 0.6,
// passes.  The rare combination of DIN 1055-100 (EN 1990 (6.14b)): G at
// 1.0, Q leading at 1.0 or absent, where it is favourable: Q absent gives
// N_k = 20, M_k = 1.2, e_k = 6.0 cm > 5.8333 + 0.05 cm: U = 3 x 6.0 / 17.5
// = 1.028571, nicht erfüllt.
TEST_F(GoverningWalls, PlannedEccentricityFailsByTheRareCombination)
{
    Outer_Wall(0);
    w.options->check_planned_eccentricity = 1;
    Head_Load(0, "Decke g", LOAD_KIND_PERMANENT, 0, 20.0, 0.06);
    Head_Load(1, "Decke q", LOAD_KIND_VARIABLE, 0, 20.0, 0.01);
    ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
    const Wall_Governing &g = w.governing[FAMILY_ECCENTRICITY_PERP][PART_AT_HEAD];
    ASSERT_TRUE(g.searched);
    EXPECT_TRUE(g.failed);
    EXPECT_NEAR(g.u, 1.028571, 1e-6);
    ASSERT_GE(g.row, 0);
    EXPECT_NEAR(w.sls_table[g.row].n_k, 20.0, 1e-9);
    EXPECT_NEAR(w.sls_table[g.row].e_perp, 0.06, 1e-9);
    EXPECT_TRUE(w.result_status & CHECK_PLANNED_ECCENTRICITY);
    const std::string conclusion = Conclusion();
    EXPECT_NE(conclusion.find(" maßgebend: Planmäßige Exzentrizität senkrecht zur Wandebene (oben) \n"),
              std::string::npos)
        << conclusion;
    // The combination G + Q, which psi = 1 took, is a row of its own and passes.
    bool with_q = false;
    for (int k = 0; k < w.sls_table_count; k++)
        if (std::fabs(w.sls_table[k].n_k - 40.0) < 1e-9 && k % 3 == 0) {
            with_q = true;
            EXPECT_NEAR(w.sls_table[k].e_perp, 0.035, 1e-9);
        }
    EXPECT_TRUE(with_q);
}

}  // namespace
