// Slab-wall node moments in the cases the ordinary walls leave out: the
// DIN 1053-100 frame formula with a hinged outer bearing on the left, on
// the right and on both sides, and the EN 1996-1-1 Annex C frame at the
// right wall line with its cantilever (middle storey: the cantilever at
// head and foot; upper storey: none at the roof).
//
// The walls: storeys of 3.0 m, walls of 24 cm, slabs of 20 cm (h' = 2.8 m),
// spans 5 m and 5 m, cantilever 2 m, wall length 1 m (slab width b = 1 m),
// E_M = 3000 MN/m2, slab E = 30000 MN/m2.  Loaded levels: 6 kN/m2 permanent
// + 5 kN/m2 "A/B"; "A/B" leads in the persistent run: q_max = 6 x 1.35 +
// 5 x 1.5 = 15.6, q_min = 6; a level with 6 permanent only: 8.1 and 6.
#include "wall/forces/node_moments.h"

#include <gtest/gtest.h>

#include "tests/wall/forces_fixture.h"

namespace {

using forces_test::Bare_Wall;

struct Frame_Wall : Bare_Wall {
    explicit Frame_Wall(int situation, int norm = 0) : Bare_Wall(situation)
    {
        m.norm_choice = norm;
        for (int k = 0; k < 3; k++) {
            m.storey_height[k] = 3.0;
            for (int i = 0; i < 3; i++)
                m.wall_thickness[k][i] = 24;
            m.bearing_depth[k][0] = m.bearing_depth[k][1] = 24;
        }
        for (double &t : m.slab_thickness)
            t = 20;
        m.span[0] = m.span[1] = 5;
        m.span[2] = 2;
        m.wall_length = 1.0;
        m.slab_width = 0;
        m.slab_e_modulus = 30000;
    }
    void Load_Level(int level, std::initializer_list<int> fields, double imposed)
    {
        for (int f : fields) {
            Slab_Row(2, 0, level, f, 6);
            if (imposed > 0)
                Slab_Row(3, 0, level, f, imposed);
        }
    }
    Extreme_Record work{};
    void Run(int norm_code)
    {
        Prepare();
        Node_Moment_Run node;
        Take_Node_Moment_Run(&m, COMBINATION_PERSISTENT, Load_Kind_Mask(&m, m.situation), m.options->e_modulus, &node);
        Node_Moments(norm_code, 0, &m, &node, &work);
    }
    double operator[](int slot) const { return work.value[slot]; }
};

const double tol = 1e-6;

// Interior wall (situation 0, middle storey, middle line) by the frame
// formula.  A hinged far end of a span raises its fixed-end moment from
// q l^2/12 to q l^2/8 (s = 1.5 l^2 = 37.5 in twelfths) and lowers its
// stiffness to 3/4 (0.75 x 4.0e6 = 3.0e6).  Wall stiffness (3000/16) x 1 x
// 24^3 / 1.5 = 1.728e6 (design wall, walls above and below alike).
// Head loads level 1 (15.6 / 6 both fields), foot level 2 (8.1 / 6).
// Reactions 0.625 (q1 + q2) 5: R1 = 97.5, R2 = 37.5, R3 = R4 = 67.5.
struct Hinged_Case {
    int hinged;
    double m_o_max, n_of_m_o_max, m_o_min, m_u_max, m_u_min, m_m_max, m_m_min;
};
const Hinged_Case Hinged_Cases[] = {
    // 1, left and right: s_L = s_R = 37.5; X = 0, 0, (15.6 - 6) 37.5 = 360,
    // -360; Y = 0, 0, (8.1 - 6) 37.5 = 78.75, -78.75.  D_o = 1.728 / (3 + 3
    // + 1.728 + 1.728) x 2/3 = 0.1218274 = -D_u.  M_o = +-30 D_o = +-3.654822
    // (combination 3 with R3 = 67.5); M_u = -+6.5625 D_u = -+0.799492; mid
    // (3.654822 - 0.799492) / 2 = 1.427665.
    {1, 3.6548223, 67.5, -3.6548223, 0.7994924, -0.7994924, 1.4276650, -1.4276650},
    // 2, left: s_L = 37.5, s_R = 25, k_hL = k_fL = 3.0e6: D_o = 1.728 /
    // 10.456 x 2/3 = 0.1101760 = -D_u.  X = 15.6 x 12.5 = 195, 6 x 12.5 = 75,
    // 15.6 x 37.5 - 6 x 25 = 435, 6 x 37.5 - 15.6 x 25 = -165: M_o max
    // 435/12 D_o = 3.993879 (3), min -165/12 D_o = -1.514920 (4).
    // Y = 101.25, 75, 8.1 x 37.5 - 150 = 153.75, 225 - 8.1 x 25 = 22.5 (all
    // positive): M_u = -D_u Y/12 gives max -0.206580 (4), min -1.411630 (3).
    // Mid (M_o + M_u) / 2: 0.430375, 0, 1.291125, -0.860750.
    {2, 3.9938791, 67.5, -1.5149197, -0.2065800, -1.4116297, 1.2911247, -0.8607498},
    // 3, right: the mirror of 2.  X = -195, -75, 15.6 x 25 - 6 x 37.5 = 165,
    // 150 - 15.6 x 37.5 = -435; Y = -101.25, -75, 202.5 - 225 = -22.5,
    // 150 - 303.75 = -153.75.
    {3, 1.5149197, 67.5, -3.9938791, 1.4116297, 0.2065800, 0.8607498, -1.2911247},
};

TEST(Node_Moments_Din, HingedOuterBearing)
{
    for (const Hinged_Case &c : Hinged_Cases) {
        SCOPED_TRACE(c.hinged);
        Frame_Wall w(0);
        w.Load_Level(1, {0, 1}, 5);
        w.Load_Level(2, {0, 1}, 0);
        w.m.options->hinged_outer_bearing = c.hinged;
        w.Run(9);
        EXPECT_NEAR(w[4], c.m_o_max, tol);
        EXPECT_NEAR(w[8], c.n_of_m_o_max, tol);
        EXPECT_NEAR(w[5], c.m_o_min, tol);
        EXPECT_NEAR(w[9], 67.5, tol);
        EXPECT_NEAR(w[6], c.m_u_max, tol);
        EXPECT_NEAR(w[7], c.m_u_min, tol);
        EXPECT_NEAR(w[20], c.m_m_max, tol);
        EXPECT_NEAR(w[21], c.m_m_min, tol);
        EXPECT_NEAR(w[12], 97.5, tol);
    }
}

// EC 6, right wall line, spans 5 m (Feld 2 on the left) and a 2 m
// cantilever; ec6_clear_height 2.8 m.  Wall terms n E I / h = 4 x 3000 x
// (1 x 24^3/12) / 2.8 = 4.937143e6 (n = 4: far ends held by slabs), 3 x ...
// = 3.702857e6 for n = 3; the slab on the left 4 x 30000 x (20^3/12) / 5 =
// 16e6; the cantilever has no stiffness.
// Fixed-end terms: a_L / (n_L - 1) = q 25/4 / 3 = 2.083333 q; the
// cantilever q lk^2 / 2 = 2 q, not divided by n - 1.
// Reactions at the right line (position 2): M_B = -125 q2 / 80 = -1.5625
// q2, carry-over k = 1 + 0.5 / (5/5 + 1) = 1.25, R = 2.5 q2 + 2 qk +
// (-1.5625 q2 + 1.25 x 4 qk / 2) / 5 = 2.1875 q2 + 2.5 qk.
// Each reaction takes the loads of its own moment (the moment of Feld 2 at
// its maximum goes with the reaction of Feld 2 at its maximum): R1 (q2, qk
// max) = 73.125, R2 (both min) = 28.125, R3 (q2 max, qk min) = 34.125 + 15
// = 49.125, R4 (q2 min, qk max) = 13.125 + 39 = 52.125.  (Before, R3 took
// Feld 2 at its minimum and R4 at its maximum: 28.125 and 73.125 beside the
// moments of the other Feld-2 load.)
TEST(Node_Moments_Ec6, RightWallWithCantileverMiddleStorey)
{
    // Situation 4.  Head level 1: 15.6 / 6 on Feld 2 and the cantilever;
    // foot level 2: 8.1 / 6 on both.
    // Head: S_w = 2 x 4.937143e6 = 9.874286e6, S_s = 16e6, k = 1.620370,
    // term 4.937143e6 x (1 - 0.405093) = 2.937143e6, D_o = 2.937143 /
    // 25.874286 = 0.1135159; the foot alike, D_u = -0.1135159.
    // X = 2.083333 q_l - 2 q_k: 1: 32.5 - 31.2 = 1.3; 2: 12.5 - 12 = 0.5;
    // 3: 32.5 - 12 = 20.5; 4: 12.5 - 31.2 = -18.7.
    // M_o max = 20.5 D_o = 2.327076 (3, R 49.125), min -18.7 D_o = -2.122747
    // (4, R 52.125); M_o of 1 = 1.3 D_o = 0.147571.  Y: 16.875 - 16.2 =
    // 0.675; 0.5; 16.875 - 12 = 4.875; 12.5 - 16.2 = -3.7: M_u = D_u Y: max
    // 0.420009 (4), min -0.553390 (3).
    // Mid: (2.327076 - 0.553390) / 2 = 0.886843 (3), (-2.122747 + 0.420009)
    // / 2 = -0.851369 (4).
    Frame_Wall w(4, 1);
    w.Load_Level(1, {1, 2}, 5);
    w.Load_Level(2, {1, 2}, 0);
    w.Run(22);
    EXPECT_NEAR(w[4], 2.3270760, tol);
    EXPECT_NEAR(w[8], 49.125, tol);
    EXPECT_NEAR(w[5], -2.1227473, tol);
    EXPECT_NEAR(w[9], 52.125, tol);
    // N max: R1 alone, with its own moment (before: -2.122747, the moment
    // of Feld 2 at its minimum, by a tie with R4).
    EXPECT_NEAR(w[12], 73.125, tol);
    EXPECT_NEAR(w[16], 0.1475707, tol);
    EXPECT_NEAR(w[13], 28.125, tol);
    EXPECT_NEAR(w[6], 0.4200088, tol);
    EXPECT_NEAR(w[10], 52.125, tol);
    EXPECT_NEAR(w[7], -0.5533900, tol);
    EXPECT_NEAR(w[20], 0.8868430, tol);
    EXPECT_NEAR(w[24], 49.125, tol);
    EXPECT_NEAR(w[21], -0.8513693, tol);
    // Shears of the moment states from the reduced moments / 2.8:
    // (2.327076 + 0.420009) / 2.8 = 0.981102.
    EXPECT_NEAR(w[28], 0.9811018, tol);
}

TEST(Node_Moments_Ec6, RightWallWithCantileverUpperStorey)
{
    // Situation 5.  Head level 0 (the roof): 15.6 / 6 on Feld 2; the roof
    // has no cantilever (the input check clears a roof cantilever row), so
    // R = 2.1875 q2: R1 = R3 = 34.125 (Feld 2 at q_max), R2 = R4 = 13.125.
    // Foot level 1:
    // 8.1 / 6 on Feld 2 and the cantilever.
    // Head: only the wall under design (n = 4), S_w = 4.937143e6, k =
    // min(3.24, 2) = 2, term halved: D_o = 2.468571 / 20.937143 = 0.1179039.
    // X = 2.083333 q_l: 32.5, 12.5, 32.5, 12.5: M_o = 3.831878 (1 and 3),
    // 1.473799 (2 and 4).
    // Foot: design wall n = 3 (3.702857e6), wall below n = 4 (4.937143e6),
    // the slab 16e6, S = 24.64e6.  k of EN 1996-1-1 C(4) takes E I / l and
    // E I / h without n: 4e6 / (2 x 1.234286e6) = 1.620370 (with the n it
    // was 16 / 8.64 = 1.851852 and the moment 10 % low), term 3.702857e6 x
    // (1 - 0.405093) = 2.202857e6, D_u = -2.202857 / 24.64 = -0.0894017.
    // Y with the cantilever: 0.675, 0.5, 4.875, -3.7: M_u max 0.330786 (4),
    // min -0.435833 (3).
    // Mid: 1: (3.831878 - 0.060346) / 2 = 1.885766; 3: (3.831878 -
    // 0.435833) / 2 = 1.698022; 2: (1.473799 - 0.044701) / 2 = 0.714549; 4:
    // (1.473799 + 0.330786) / 2 = 0.902293.
    Frame_Wall w(5, 1);
    w.Load_Level(0, {1}, 5);
    w.Load_Level(1, {1, 2}, 0);
    w.Run(22);
    EXPECT_NEAR(w[4], 3.8318777, tol);
    EXPECT_NEAR(w[8], 34.125, tol);   // 1 and 3 tie, both with Feld 2 at q_max
    EXPECT_NEAR(w[5], 1.4737991, tol);
    EXPECT_NEAR(w[6], 0.3307862, tol);
    EXPECT_NEAR(w[7], -0.4358331, tol);
    EXPECT_NEAR(w[20], 1.8857658, tol);
    EXPECT_NEAR(w[24], 34.125, tol);
    EXPECT_NEAR(w[21], 0.7145491, tol);
}

// EN 1996-1-1 Annex C(4): the reduction (1 - k/4) of the wall's term takes
// k = (E3 I3/l3 + E4 I4/l4) / (E1 I1/h1 + E2 I2/h2) <= 2, the members'
// stiffnesses without the n factors that distribute the moment.  End walls
// (left line) with Feld 1 = 5 m loaded 15.6 / 6 at the head level; per
// member E I / length: wall 3000 x 24^3/12 / 2.8 = 1.234286e6, slab 30000 x
// 20^3/12 / 5 = 4e6, so k = 4 / (2 x 1.234286) = 1.620370 in every case.
// M_o of combination 1 = -D_o q_max 25/4 / (n_R - 1), D_o = n_w EI (1 -
// k/4) / (sum of n E I / length).
struct Reduction_Case {
    const char *name;
    int situation, hinged, foot_restrained;
    double m_o;
};
const Reduction_Case Reduction_Cases[] = {
    // Middle storey, every n = 4: 4.937143 x 0.594907 / 25.874286 =
    // 0.1135159, M_o = -0.1135159 x 15.6 x 6.25 / 3 = -3.689267 (as before:
    // with equal n both k are the same).
    {"equal n", 1, 0, 0, -3.6892668},
    // Middle storey, the slab hinged at its far end (n = 3): D_o = 4.937143
    // x 0.594907 / (2 x 4.937143 + 12) = 0.1342738, M_o = -0.1342738 x 15.6
    // x 6.25 / 2 = -6.545846 (with n in k: 12 / 9.874 = 1.215278, D_o =
    // 0.1571317, -7.660168).
    {"hinged slab", 1, 3, 0, -6.5458464},
    // Lower storey, its foot not restrained: the wall under design n = 3,
    // the wall above n = 4: D_o = 3.702857 x 0.594907 / 24.64 = 0.0894017,
    // M_o = -0.0894017 x 32.5 = -2.905554 (with n in k: 16 / 8.64 =
    // 1.851852, D_o = 0.0807050, -2.622913, 10 % low).
    {"wall of n = 3", 6, 0, 0, -2.9055543},
    // Its foot restrained: every n = 4 again, -3.689267.
    {"foot restrained", 6, 0, 1, -3.6892668},
};

TEST(Node_Moments_Ec6, AnnexCReductionWithoutTheNFactors)
{
    for (const Reduction_Case &c : Reduction_Cases) {
        SCOPED_TRACE(c.name);
        Frame_Wall w(c.situation, 1);
        const int level = c.situation == 6 ? 2 : 1;
        w.Load_Level(level, {0}, 5);
        w.m.options->hinged_outer_bearing = c.hinged;
        w.m.options->foot_restrained = c.foot_restrained;
        w.Run(22);
        EXPECT_NEAR(w[5], c.m_o, tol);
    }
}

// EC 6, interior wall (situation 0), spans 5 and 5: a hinged outer bearing
// gives its slab n = 3, so the fixed-end term w l^2 / (4 (n - 1)) = q 25/8
// = 3.125 q (instead of q 25/12 = 2.083333 q) and the stiffness 3 E I / l
// = 12e6 (instead of 16e6).  Walls 4.937143e6 each, S_w = 9.874286e6; k
// is held at 2 both times, the wall's term halved to 2.468571e6.
// 1, both sides: S_s = 24e6, D_o = 2.468571 / 33.874286 = 0.0728745 =
// -D_u; combination 3: (15.6 - 6) x 3.125 = 30 -> M_o = 2.186235; foot
// (8.1 - 6) x 3.125 = 6.5625 -> M_u = -0.478239.
// 2, left: S_s = 12e6 + 16e6 = 28e6, D_o = 2.468571 / 37.874286 =
// 0.0651780 = -D_u.  X = 3.125 q_l - 2.083333 q_r: 16.25, 6.25, 48.75 -
// 12.5 = 36.25, 18.75 - 32.5 = -13.75: M_o max 2.362704, min -0.896198.
// Y: 8.4375, 6.25, 25.3125 - 12.5 = 12.8125, 18.75 - 16.875 = 1.875:
// M_u max -0.122209 (4), min -0.835094 (3).
TEST(Node_Moments_Ec6, HingedOuterBearing)
{
    struct Case {
        int hinged;
        double m_o_max, m_o_min, m_u_max, m_u_min;
    } cases[] = {
        {1, 2.1862348, -2.1862348, 0.4782389, -0.4782389},
        {2, 2.3627037, -0.8961979, -0.1222088, -0.8350935},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.hinged);
        Frame_Wall w(0, 1);
        w.Load_Level(1, {0, 1}, 5);
        w.Load_Level(2, {0, 1}, 0);
        w.m.options->hinged_outer_bearing = c.hinged;
        w.Run(22);
        EXPECT_NEAR(w[4], c.m_o_max, tol);
        EXPECT_NEAR(w[5], c.m_o_min, tol);
        EXPECT_NEAR(w[6], c.m_u_max, tol);
        EXPECT_NEAR(w[7], c.m_u_min, tol);
    }
}

// The roof slab has no cantilever: the input check clears its load rows and
// the head moment has no cantilever term, so its self-weight stays out of
// the normal force too (it raised the least N, the minimum-load check's
// value).  25 kN/m3 x 0.20 m = 5.0 kN/m2 on Feld 1 and Feld 2 (q_max 6.75,
// q_min 5.0), the roof cantilever 0: upper-storey right wall, R = 2.5 q2 +
// M_B/5 with M_B = -1.5625 (q1 + q2):
//   R4 (Feld 1 q_min, Feld 2 q_max): M_B = -18.359375, R = 16.875 -
//   3.671875 = 13.203125 = N max (30.078125 with the cantilever's 6.75
//   kN/m2 before); R3 (q_max, q_min): 12.5 - 3.671875 = 8.828125 = N min
//   (with 5.0 on the 2 m cantilever: 12.5 + 10 + (-18.359375 + 1.25 x 4 x
//   5.0/2)/5 = 21.328125).
// Head moment: with D_o = 0.1179039 (as above) M_o = D_o x 2.083333 q_l =
// 1.658024 (q_max) and 1.228166 (q_min); with a cantilever term it would be
// D_o (14.0625 - 13.5) = 0.066321.
TEST(Node_Moments_Ec6, NoCantileverMomentAtTheRoof)
{
    Frame_Wall w(5, 1);
    w.m.slab_weight_on = 1;
    w.m.slab_weight_kind = 2;
    w.m.slab_unit_weight = 25;
    w.Run(22);
    EXPECT_NEAR(w[12], 13.203125, tol);
    EXPECT_NEAR(w[13], 8.828125, tol);
    EXPECT_NEAR(w[4], 1.6580240, tol);
    EXPECT_NEAR(w[5], 1.2281659, tol);
}

}  // namespace
