// Slab-wall node moments of an interior and an end wall under DIN 1053-100
// (frame formula and 5 % rule) and EN 1996-1-1 Annex C, the self-weight of
// each slab level with its own thickness, the cantilever term, and the
// masonry modulus E_M taken from the wall's masonry.
//
// The walls: storeys of 3.0 m, walls of 24 cm, slabs of 20 cm (h' = 3.0 -
// 0.2 = 2.8 m), spans 5 m and 5 m, wall length 1 m (slab width b = 1 m),
// E_M = 3000 MN/m2, slab E = 30000 MN/m2.  Loads of the head level 1: 6
// kN/m2 permanent + 5 kN/m2 "A/B" on each field, so with "A/B" leading in
// the persistent run q_max = 6 x 1.35 + 5 x 1.5 = 15.6 and q_min = 6.
//
// Stiffnesses (DIN): wall (3000/16) x 1 x 24^3 / 1.5 = 1.728e6, the same
// for the walls above and below; slab 30000 x (1 x 20^3/12) / 5 = 4.0e6.
#include "wall/forces/node_moments.h"
#include "wall/forces/node_frame.h"

#include <gtest/gtest.h>

#include "annex/ec6_group.h"
#include "tests/wall/forces_fixture.h"

namespace {

using forces_test::Bare_Wall;

struct Node_Wall : Bare_Wall {
    explicit Node_Wall(int situation, int norm = 0) : Bare_Wall(situation)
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
    // 6 permanent + 5 "A/B" on the given fields of level.
    void Load_Level(int level, std::initializer_list<int> fields, double imposed = 5)
    {
        for (int f : fields) {
            Slab_Row(2, 0, level, f, 6);
            if (imposed > 0)
                Slab_Row(3, 0, level, f, imposed);
        }
    }
    Extreme_Record work{};
    void Run(Combination_Run run = COMBINATION_PERSISTENT, int lead = 0, int norm_code = 9)
    {
        Prepare();
        Node_Moment_Run node;
        Take_Node_Moment_Run(&m, run, Load_Kind_Mask(&m, m.situation), m.options->e_modulus, &node);
        Node_Moments(norm_code, lead, &m, &node, &work);
    }
    double operator[](int slot) const { return work.value[slot]; }
};

const double tol = 1e-6;

TEST(Node_Moments_Din, InteriorWallEqualSpansFrameFormula)
{
    // Situation 0 (middle storey, middle line); foot level 2: 6 permanent
    // on both fields (q_max 8.1, q_min 6).
    Node_Wall w(0);
    w.Load_Level(1, {0, 1});
    w.Load_Level(2, {0, 1}, 0);
    w.Run();
    // Reactions 0.625 (q1 + q2) l: R1 = 97.5, R2 = 37.5, R3 = R4 = 67.5.
    // X (twelfths) = q_l 25 - q_r 25: 0, 0, +240, -240; Y: 0, 0, +52.5, -52.5.
    // D_o = 1.728 / (4 + 4 + 1.728 + 1.728) x 2/3 = 0.100559 = -D_u.
    // Combinations 1 and 2 give no moment; 3 and 4 give +-240/12 D_o.
    EXPECT_NEAR(w[4], 2.0111732, tol);    // M_o max, combination 3
    EXPECT_NEAR(w[8], 67.5, tol);
    EXPECT_NEAR(w[5], -2.0111732, tol);
    EXPECT_NEAR(w[12], 97.5, tol);        // N max with its moment 0
    EXPECT_NEAR(w[16], 0.0, tol);
    EXPECT_NEAR(w[13], 37.5, tol);
    // Foot: D_u x Y / 12 = -+0.439944; the maximum is combination 4's.
    EXPECT_NEAR(w[6], 0.4399441, tol);
    EXPECT_NEAR(w[7], -0.4399441, tol);
    EXPECT_NEAR(w[14], 97.5, tol);
    // Mid-height: (2.011173 - 0.439944) / 2 = 0.785615.
    EXPECT_NEAR(w[20], 0.7856145, tol);
    EXPECT_NEAR(w[24], 67.5, tol);
    EXPECT_NEAR(w[21], -0.7856145, tol);
    EXPECT_NEAR(w[22], 97.5, tol);
    EXPECT_NEAR(w[26], 0.0, tol);
    // Shears from the unreduced moments over h' = 2.8: 20/2.8 + (-4.375/2.8).
    EXPECT_NEAR(w[28], 5.5803571, tol);
    EXPECT_NEAR(w[29], -5.5803571, tol);
    EXPECT_NEAR(w[30], 0.0, tol);
    // The frame formula reports no support forces.
    EXPECT_EQ(w[0], 0.0);
    EXPECT_EQ(w[2], 0.0);
}

TEST(Node_Moments_Din, PermanentOnlyPatternsOnlyWithDifferentFactors)
{
    // Permanent load only, rare run (1.0 / 1.0): no node moment at all.
    Node_Wall w(0);
    w.Load_Level(1, {0, 1}, 0);
    w.Run(COMBINATION_RARE);
    for (int s : {4, 5, 6, 7, 20, 21})
        EXPECT_EQ(w[s], 0.0) << s;
    EXPECT_NEAR(w[12], 0.625 * 12 * 5, tol);   // 37.5
    // Persistent run with permanent_unfavourable (the minimum at 1.35 too).
    Node_Wall u(0);
    u.Load_Level(1, {0, 1}, 0);
    u.m.options->permanent_unfavourable = 1;
    u.Run();
    for (int s : {4, 5, 20, 21})
        EXPECT_EQ(u[s], 0.0) << s;
    // Persistent run as the factors stand: 1.35 g on one field and 1.0 g on
    // the other give (8.1 - 6) 25 / 12 x D_o = 0.439944.
    Node_Wall p(0);
    p.Load_Level(1, {0, 1}, 0);
    p.Run();
    EXPECT_NEAR(p[4], 0.4399441, tol);
}

TEST(Node_Moments_Din, EndWallFrameFormula)
{
    // Situation 1 (middle storey, left line): Feld 1 = 5 m to the right,
    // spans 5 and 5 for the reactions, foot level 2: 6 permanent on Feld 1.
    Node_Wall w(1);
    w.Load_Level(1, {0, 1});
    w.Load_Level(2, {0}, 0);
    w.Run();
    // End reactions q1 l1/2 + M_B/l1, M_B = -(q1 + q2) 125 / 80:
    // R1 = 29.25, R2 = 11.25, R_a (15.6, 6) = 32.25, R_b (6, 15.6) = 8.25;
    // on the left line R3 = R_b, R4 = R_a.
    // X = -q_max/min[0] x 25: -390, -150, -150, -390 (twelfths).
    // D_o = 1.728 / (4 + 1.728 + 1.728) x 0.75 x 2/3 = 0.1158798.
    // M_o = -32.5 D_o = -3.766094 (1, 4) and -12.5 D_o = -1.448498 (2, 3).
    EXPECT_NEAR(w[4], -1.4484979, tol);
    EXPECT_NEAR(w[8], 8.25, tol);        // the tie keeps the smaller normal force
    EXPECT_NEAR(w[5], -3.7660944, tol);
    EXPECT_NEAR(w[9], 29.25, tol);
    EXPECT_NEAR(w[12], 32.25, tol);
    EXPECT_NEAR(w[16], -3.7660944, tol);
    EXPECT_NEAR(w[13], 8.25, tol);
    // Foot: Y/12 = -16.875, -12.5, -12.5, -16.875; D_u = -0.1158798:
    // 1.955472 and 1.448498.
    EXPECT_NEAR(w[6], 1.9554721, tol);
    EXPECT_NEAR(w[10], 29.25, tol);
    EXPECT_NEAR(w[7], 1.4484979, tol);
    EXPECT_NEAR(w[14], 32.25, tol);
    EXPECT_NEAR(w[18], 1.9554721, tol);
    // Mid-height: (-3.766094 + 1.955472) / 2 = -0.905311 (1 and 4), 0 (2, 3).
    EXPECT_NEAR(w[21], -0.9053112, tol);
    EXPECT_NEAR(w[25], 29.25, tol);
    EXPECT_NEAR(w[20], 0.0, tol);
    EXPECT_NEAR(w[22], 32.25, tol);
    EXPECT_NEAR(w[26], -0.9053112, tol);
    // Shears (unreduced / 2.8): 28 = -12.5/2.8 - 16.875/2.8 = -10.491071,
    // 29 = -32.5/2.8 - 12.5/2.8 = -16.071429, 30 = -32.5/2.8 - 16.875/2.8,
    // 34 = -0.905311/2.8 + 30/2 = -9.140290.
    EXPECT_NEAR(w[28], -10.4910714, tol);
    EXPECT_NEAR(w[29], -16.0714286, tol);
    EXPECT_NEAR(w[30], -17.6339286, tol);
    EXPECT_NEAR(w[32], -17.6339286, tol);
    EXPECT_NEAR(w[31], -8.9285714, tol);
    EXPECT_NEAR(w[34], -9.1402897, tol);
    EXPECT_NEAR(w[35], -4.4642857, tol);
}

// The end wall of a slab with a cantilever (situation 1, spans 5 / 5 m,
// cantilever 2 m, 6 permanent + 5 "A/B" on every field: q_max 15.6, q_min
// 6).  R_A = 2.5 q1 + M_B/5 with the three-moment M_B = -1.5625 (q1 + q2) +
// 0.5 qk: the cantilever raises R_A as q1 does, q2 lowers it.  Each
// variable load where it is unfavourable (EN 1990 6.10, DIN 1055-100):
//   largest R_A (q1 max, q2 min, qk max): M_B = -33.75 + 7.8 = -25.95,
//   R_A = 39 - 5.19 = 33.81 (with qk min, as before: 32.85, 2.8 % low);
//   least R_A (q1 min, q2 max, qk min): M_B = -33.75 + 3 = -30.75, R_A =
//   15 - 6.15 = 8.85 (with qk max: 9.81, too high for the least N);
//   all max: -48.75 + 7.8 = -40.95, 30.81; all min: -15.75, 11.85.
// The head moment of the end wall comes from Feld 1 alone, so each moment
// goes with the reaction of the same Feld-1 load: the largest N with the
// moment of q1 max, the least N with that of q1 min, in both norms.  DIN
// (D_o = 0.1158798 as above): M(q1 max) = -32.5 D_o = -3.766094, M(q1 min)
// = -12.5 D_o = -1.448498.
TEST(Node_Moments, EndWallWithCantileverTakesEachLoadWhereUnfavourable)
{
    for (int norm : {0, 1}) {
        SCOPED_TRACE(norm);
        Node_Wall w(1, norm);
        w.Load_Level(1, {0, 1, 2});
        w.Run(COMBINATION_PERSISTENT, 0, Norm_Code(norm));
        EXPECT_NEAR(w[12], 33.81, tol);   // N max
        EXPECT_NEAR(w[13], 8.85, tol);    // N min
        EXPECT_NEAR(w[16], w[5], tol);    // with the moment of q1 max
        EXPECT_NEAR(w[17], w[4], tol);    // with the moment of q1 min
        EXPECT_NEAR(w[9], 30.81, tol);    // the moment of q1 max: the tie keeps the smaller N
        EXPECT_NEAR(w[8], 8.85, tol);
        EXPECT_NEAR(w[5] / w[4], 15.6 / 6, tol);
        if (norm == 0) {
            EXPECT_NEAR(w[5], -3.7660944, tol);
            EXPECT_NEAR(w[4], -1.4484979, tol);
        }
    }
}

// The right wall of the same slab (situation 4, middle storey, 15.6 / 6 on
// Feld 2 and the cantilever, nothing on Feld 1): R = 2.1875 q2 + 2.5 qk
// (position 2, carry-over 1.25).  The head moment comes from Feld 2 and the
// cantilever, X = 25 q2 - 9 x 4 qk (twelfths), so each reaction takes the
// loads of its own moment: 1 (both max) X = -171.6, R 73.125; 2 (both min)
// -66, 28.125; 3 (q2 max, qk min) 174, 49.125; 4 (q2 min, qk max) -411.6,
// 52.125.  D_o = 1.728 / (4 + 1.728 + 1.728) x 2/3 = 0.1545064 (the
// cantilever has no stiffness): N max 73.125 with M_o = -14.3 D_o =
// -2.209442 (before, R4 took Feld 2 at its maximum, tied with R1 at 73.125
// and kept the moment of Feld 2 at its minimum, -34.3 D_o = -5.299571).
TEST(Node_Moments_Din, RightWallReactionsGoWithTheirMoments)
{
    Node_Wall w(4);
    w.Load_Level(1, {1, 2});
    w.Run();
    EXPECT_NEAR(w[12], 73.125, tol);
    EXPECT_NEAR(w[16], -2.2094421, tol);
    EXPECT_NEAR(w[13], 28.125, tol);
    EXPECT_NEAR(w[17], -0.8497854, tol);   // -5.5 D_o
    EXPECT_NEAR(w[4], 2.2403433, tol);     // 14.5 D_o
    EXPECT_NEAR(w[8], 49.125, tol);
    EXPECT_NEAR(w[5], -5.2995708, tol);
    EXPECT_NEAR(w[9], 52.125, tol);
}

TEST(Node_Moments_Din, CentredBearingAndNoVerticalTransfer)
{
    Node_Wall c(0);
    c.Load_Level(1, {0, 1});
    c.Load_Level(2, {0, 1}, 0);
    c.m.options->centred_bearing = 1;
    c.Run();
    for (int s : {4, 5, 6, 7, 16, 17, 18, 19, 20, 21, 26, 27})
        EXPECT_EQ(c[s], 0.0) << s;
    EXPECT_NEAR(c[12], 97.5, tol);   // the normal forces remain
    Node_Wall n(0);
    n.Load_Level(1, {0, 1});
    n.m.options->no_vertical_slab_transfer = 1;
    n.Run();
    EXPECT_NEAR(n[4], 2.0111732, tol);   // the moments stay
    for (int s : {0, 1, 2, 3, 8, 9, 10, 11, 12, 13, 14, 15, 22, 23, 24, 25})
        EXPECT_EQ(n[s], 0.0) << s;
}

TEST(Node_Moments_Din, FivePerCentRule)
{
    // Interior wall, Feld 1 = 5 m, Feld 2 = 4 m: e = 0.05 x 1 = 0.05 m,
    // middle storey e_o = 0.025, e_u = -0.025.  Foot level 2: 6 permanent.
    Node_Wall w(0);
    w.m.span[1] = 4;
    w.Load_Level(1, {0, 1});
    w.Load_Level(2, {0, 1}, 0);
    w.m.options->node_moment_rule = 1;
    w.Run();
    // Middle reactions (q1 l1 + q2 l2)/2 - M_B (1/5 + 1/4),
    // M_B = -(125 q1 + 64 q2) / 72: R = 88.6275, 34.0875, 65.5875, 57.1275;
    // foot U = 46.018125, 34.0875, 40.978125, 39.1275.
    EXPECT_NEAR(w[0], 88.6275, tol);
    EXPECT_NEAR(w[1], 34.0875, tol);
    EXPECT_NEAR(w[2], 46.018125, tol);
    EXPECT_NEAR(w[3], 34.0875, tol);
    EXPECT_NEAR(w[12], 88.6275, tol);
    EXPECT_NEAR(w[4], 0.025 * 88.6275, tol);
    EXPECT_NEAR(w[5], 0.025 * 34.0875, tol);
    // e_u is negative: the larger foot moment is -0.025 x U_min.
    EXPECT_NEAR(w[6], -0.8521875, tol);
    EXPECT_NEAR(w[7], -1.150453125, tol);
    // Mid-height pairs (e_o R_i + e_u U_i) / 2: 0.532617, 0, 0.307617, 0.225.
    EXPECT_NEAR(w[20], 0.5326171875, tol);
    EXPECT_NEAR(w[24], 88.6275, tol);
    EXPECT_NEAR(w[21], 0.0, tol);
    EXPECT_NEAR(w[22], 88.6275, tol);
    EXPECT_NEAR(w[34], 0.5326171875 / 2.8, tol);
    EXPECT_EQ(w[28], 0.0);
    // centred_bearing 2: only the foot keeps its eccentricity.
    Node_Wall c(0);
    c.m.span[1] = 4;
    c.Load_Level(1, {0, 1});
    c.Load_Level(2, {0, 1}, 0);
    c.m.options->node_moment_rule = 1;
    c.m.options->centred_bearing = 2;
    c.Run();
    EXPECT_EQ(c[4], 0.0);
    EXPECT_NEAR(c[6], -0.8521875, tol);
}

TEST(Node_Moments_Din, CantileverTermOfTheRightWall)
{
    // Situation 4 (middle storey, right line): Feld 2 = 5 m on the left,
    // cantilever 2 m; 6 permanent + 5 "A/B" on Feld 2 and on the cantilever.
    // D_o = 1.728 / (4 + 1.728 + 1.728) x 2/3 = 0.1545064 (c_h = 1, the
    // cantilever has no stiffness).
    // X = q[1] 25 - 9 q[2] 4:  1: 390 - 561.6 = -171.6;  2: 150 - 216 = -66;
    //                          3: 390 - 216 = 174;       4: 150 - 561.6 = -411.6;
    // M_o = D_o X / 12: max 2.240343 (3), min -5.299571 (4).
    // With q lk^2 / 2 (6 q lk^2 in twelfths) inside the bracket instead:
    // X = 15.6, 6, 246, -224.4: max 3.167382, min -2.889270.
    Node_Wall w(4);
    w.Load_Level(1, {1, 2});
    w.Run();
    EXPECT_NEAR(w[4], 2.2403433, tol);
    EXPECT_NEAR(w[5], -5.2995708, tol);
}

TEST(Node_Moments, EachSlabLevelWithItsOwnThickness)
{
    // Self-weight 25 kN/m3, permanent, on both spans and the cantilever;
    // slab level 1 of 20 cm (5.0 kN/m2, max 6.75), level 2 of 16 cm (4.0
    // kN/m2, max 5.4).  5 % rule, interior wall, spans 5 and 5, cantilever 2
    // m: the middle reaction B = 5 q - M_B x 0.4 + M_C / 5 with M_B = -q 25/8
    // - M_C / 4 and M_C = -2 q_k (three-moment equation), its largest value
    // with the cantilever at its least load, its least with the cantilever
    // at its largest.  Head: q 6.75, q_k 5.0: M_B = -21.09375 + 2.5 =
    // -18.59375, B = 33.75 + 7.4375 - 2 = 39.1875.  Foot level: U_max (5.4,
    // 4.0): M_B = -16.875 + 2 = -14.875, B = 27 + 5.95 - 1.6 = 31.35; U_min
    // (4.0, 5.4): M_B = -12.5 + 2.7 = -9.8, B = 20 + 3.92 - 2.16 = 21.76 (the
    // head slab's 20 cm would give 39.1875 and 27.2).
    Node_Wall w(0);
    w.m.slab_thickness[2] = 16;
    w.m.slab_weight_on = 1;
    w.m.slab_weight_kind = 2;
    w.m.slab_unit_weight = 25;
    w.m.options->node_moment_rule = 1;
    w.Run();
    EXPECT_NEAR(w[0], 39.1875, tol);
    EXPECT_NEAR(w[2], 31.35, tol);
    EXPECT_NEAR(w[3], 21.76, tol);
    // Frame formula: foot Y4 = (4.0 - 5.4) x 25 = -35; level-2 slabs 16 cm:
    // k = 30000 x 16^3/12 / 5 = 2.048e6; D_u = -1.728 / (4.096 + 3.456) x 2/3
    // = -0.1525424; M_u max = 0.1525424 x 35/12 = 0.444915.
    Node_Wall f(0);
    f.m.slab_thickness[2] = 16;
    f.m.slab_weight_on = 1;
    f.m.slab_weight_kind = 2;
    f.m.slab_unit_weight = 25;
    f.Run();
    EXPECT_NEAR(f[6], 0.4449153, tol);
}

// The reactions of the middle support (situation 0, middle line) of a slab
// over 4.0 and 4.5 m with a cantilever of 1.2 m, every field at q_max 15.6
// or q_min 6 (Two_Span_Support with the cantilever's moment, see
// slab_head_loads_test.cpp): a cantilever load lowers the middle reaction,
// so the largest takes it at q_min and the least at q_max.
//   r[0] spans 15.6, cantilever 6: M_B0 = -35.5875, M_C = -4.32, M_B =
//     -35.5875 + 4.32 x 4.5/17 = -34.443971, B = 66.3 + 16.265208 - 0.96 =
//     81.605208;
//   r[1] spans 6, cantilever 15.6: M_B0 = -13.6875, M_C = -11.232, M_B =
//     -10.714324, B = 25.5 + 5.059542 - 2.496 = 28.063542 (with the cantilever at 6 and
//     without its moment, as before: 31.963542, 14 % high);
//   r[2] (15.6, 6, 6) = 53.930208 and r[3] (6, 15.6, 15.6) = 55.738542, the
//   cantilever with span 2.
TEST(Node_Moments, MiddleSupportWithACantilever)
{
    Node_Wall w(0);
    w.m.span[0] = 4.0;
    w.m.span[1] = 4.5;
    w.m.span[2] = 1.2;
    const Level_Loads q = {{15.6, 15.6, 15.6}, {6, 6, 6}};
    double r[4];
    Level_Reactions(&w.m, 1, q, r);
    EXPECT_NEAR(r[0], 81.605208, 1e-6);
    EXPECT_NEAR(r[1], 28.063542, 1e-6);
    EXPECT_NEAR(r[2], 53.930208, 1e-6);
    EXPECT_NEAR(r[3], 55.738542, 1e-6);
}

TEST(Node_Moments, FreeStandingOrUnloadedWallGetsZero)
{
    Node_Wall w(0);
    w.Run(COMBINATION_PERSISTENT, 0, 22);
    for (double v : w.work.value)
        EXPECT_EQ(v, 0.0);
    Bare_Wall f(0, 0);
    f.Slab_Row(2, 0, 1, 0, 6);
    f.Prepare();
    Node_Moment_Run node;
    Take_Node_Moment_Run(&f.m, COMBINATION_PERSISTENT, 0, 3000, &node);
    Extreme_Record work;
    for (double &v : work.value)
        v = 7;
    Node_Moments(9, 0, &f.m, &node, &work);
    EXPECT_EQ(work.value[12], 0.0);
    EXPECT_EQ(work.value[4], 0.0);
}

TEST(Node_Moments_Ec6, InteriorWallEqualSpans)
{
    // EC 6: ec6_clear_height 2.8 m each storey.  Wall terms 4 x 3000 x
    // (1 x 24^3/12) / 2.8 = 4.937143e6 (n = 4: the far ends are held by
    // slabs), S_w = 9.874286e6; slabs 4 x 30000 x (20^3/12) / 5 = 16e6 each,
    // S_s = 32e6; k = min(3.24, 2) = 2, the wall's term halved:
    // D_o = 2.468571e6 / 41.874286e6 = 0.0589520 = -D_u.
    // M_o = D_o (q_l - q_r) 25/4 / 3: combination 3: 9.6 x 6.25 / 3 = 20 ->
    // 1.179039; foot (8.1 - 6) 6.25 / 3 = 4.375 -> -0.257915.
    Node_Wall w(0, 1);
    w.Load_Level(1, {0, 1});
    w.Load_Level(2, {0, 1}, 0);
    w.Run(COMBINATION_PERSISTENT, 0, 22);
    EXPECT_NEAR(w[4], 1.1790393, tol);
    EXPECT_NEAR(w[8], 67.5, tol);
    EXPECT_NEAR(w[5], -1.1790393, tol);
    EXPECT_NEAR(w[12], 97.5, tol);
    EXPECT_NEAR(w[16], 0.0, tol);
    EXPECT_NEAR(w[6], 0.2579148, tol);
    EXPECT_NEAR(w[7], -0.2579148, tol);
    EXPECT_NEAR(w[20], (1.1790393 - 0.2579148) / 2, tol);
    // Shears from the reduced moments of the states' combinations: head
    // max from 3, foot max from 4: (1.179039 + 0.257915) / 2.8.
    EXPECT_NEAR(w[28], (1.1790393 + 0.2579148) / 2.8, tol);
    EXPECT_EQ(w[0], 0.0);
}

TEST(Node_Moments_Ec6, EndWallWithBearingDepthAndStrip)
{
    // Situation 1, left line.  partial_bearing_depth 17.5 cm and an
    // insulation strip of 5 cm: d = 15 cm.  Walls: 4 x 3000 x (15^3/12) /
    // 2.8 = 1.205357e6 each (design and above), S_w = 2.410714e6; slab to
    // the right 16e6; k = 2, term 0.602679e6; D_o = 0.602679 / 18.410714 =
    // 0.0327352.  a_R = q 25/4 over n - 1 = 3: combination 1 (q_max 15.6):
    // -32.5 -> -1.063895; 2 (q_min 6): -12.5 -> -0.409190.
    Node_Wall w(1, 1);
    w.Load_Level(1, {0, 1});
    w.m.options->partial_bearing_depth = 17.5;
    w.m.options->insulation_strip_width = 5;
    w.Run(COMBINATION_PERSISTENT, 0, 22);
    EXPECT_NEAR(w[5], -1.0638946, tol);
    EXPECT_NEAR(w[4], -0.4091902, tol);
}

TEST(E_Modulus_Of_The_Masonry, OptionMaterialAndFallback)
{
    int source = -1;
    {
        Bare_Wall w(0);
        w.m.options->e_modulus = 2500;
        EXPECT_EQ(Node_Moment_E_Modulus(&w.m, &source), 2500);
        EXPECT_EQ(source, E_MODULUS_FROM_OPTION);
    }
    // DIN 1053-100: clay units (E = 1100 fk), strength class 12 with mortar
    // group II: fk = 3.7 (Tab. 4), E_M = 4070.
    auto clay = [](Bare_Wall &w) {
        Masonry_Design_Options &o = *w.m.options;
        o.e_modulus = 0;
        o.free_parameters = 0;
        o.catalogue_unit = -1;
        o.block_kind = 0;
        o.block_sort = 1;
        o.strength_class = 5;
        o.mortar_group = 1;
    };
    {
        Bare_Wall w(0);
        clay(w);
        EXPECT_NEAR(Node_Moment_E_Modulus(&w.m, &source), 4070, 1e-9);
        EXPECT_EQ(source, E_MODULUS_FROM_MATERIAL);
    }
    // EC 6 with the recommended values only: Masonry_E_Modulus gives 0, so
    // E_M = 1000 fk; fk of the same masonry there is the DIN table value 3.7.
    {
        Bare_Wall w(0);
        clay(w);
        w.m.norm_choice = 1;
        EC6_Record *annex = Get_EC6_Params();
        const int saved = annex->national_rules;
        annex->national_rules = 0;
        const double e = Node_Moment_E_Modulus(&w.m, &source);
        annex->national_rules = saved;
        EXPECT_EQ(source, E_MODULUS_FROM_FK);
        EXPECT_NEAR(e, 3700, 1e-9);
    }
    // A user-defined masonry without E cannot be derived: 0, and the
    // calculation stops on the material later.
    {
        Bare_Wall w(0);
        w.m.options->e_modulus = 0;
        w.m.options->free_parameters = 1;
        w.m.options->fk = 5;
        EXPECT_EQ(Node_Moment_E_Modulus(&w.m, &source), 0.0);
        EXPECT_EQ(source, E_MODULUS_NO_MATERIAL);
    }
}

}  // namespace
