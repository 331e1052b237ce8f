// Slab loads per level and field, the two-span reactions, the wall-head
// load forces and the beam loads with and without load dispersion.  Every
// expected value is worked out in the comment beside it.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/wall/forces_fixture.h"
#include "wall/forces/head_loads.h"
#include "wall/forces/slab_loads.h"

namespace {

using forces_test::Bare_Wall;

struct Slab_Pair {
    double max, min;
};

Slab_Pair Loads(const Wall_Model &m, int lead, int level, double thickness, int field, Combination_Run run,
                int half = 0, int perm_unfav = 0, double length = 4.0, int *mask = nullptr)
{
    const Masonry_Design_Options &o = *m.options;
    return {Max_Slab_Load(lead, &m, level, thickness, field, mask, run, o.no_partial_factors, o.variable_unfavourable,
                          half, perm_unfav, m.situation, length),
            Min_Slab_Load(lead, &m, level, thickness, field, mask, run, o.no_partial_factors, o.variable_unfavourable,
                          half, perm_unfav, m.situation, length)};
}

TEST(Slab_Loads, NothingOnTheFieldStillGivesTheMask)
{
    Bare_Wall w(0);
    w.Head_Row(4, 0, 10, 10);
    int mask = -1;
    Slab_Pair p = Loads(w.m, 0, 1, 20, 0, COMBINATION_PERSISTENT, 0, 0, 4.0, &mask);
    EXPECT_EQ(p.max, 0.0);
    EXPECT_EQ(p.min, 0.0);
    EXPECT_EQ(mask, KIND_MASK_ACCIDENTAL);
}

// The roof slab (level 0) has no cantilever: neither its self-weight nor a
// row reaches the wall from there; the cantilever of level 1 carries both
// (4.5 x 1.35 + 2 x 1.35 = 8.775 / 4.5 + 2 = 6.5).  The mask is written.
TEST(Slab_Loads, NoRoofCantilever)
{
    Bare_Wall w(5);
    w.m.slab_weight_on = 1;
    w.m.slab_weight_kind = 2;
    w.m.slab_unit_weight = 25;
    w.Slab_Row(2, 0, 0, 2, 2.0);
    w.Slab_Row(2, 0, 1, 2, 2.0);
    w.Head_Row(4, 0, 10, 10);
    int mask = -1;
    Slab_Pair p = Loads(w.m, 0, 0, 18, 2, COMBINATION_PERSISTENT, 0, 0, 4.0, &mask);
    EXPECT_EQ(p.max, 0.0);
    EXPECT_EQ(p.min, 0.0);
    EXPECT_EQ(mask, KIND_MASK_ACCIDENTAL);
    p = Loads(w.m, 0, 1, 18, 2, COMBINATION_PERSISTENT);
    EXPECT_NEAR(p.max, 8.775, 1e-12);
    EXPECT_NEAR(p.min, 6.5, 1e-12);
}

TEST(Slab_Loads, SelfWeightAndRowsWithTheirFactors)
{
    Bare_Wall w(0);
    w.m.slab_weight_on = 1;
    w.m.slab_weight_kind = 2;
    w.m.slab_unit_weight = 25;
    // 25 kN/m3 x 0.18 m = 4.5 kN/m2: max 1.35 x 4.5 = 6.075, min 4.5.
    Slab_Pair p = Loads(w.m, 0, 1, 18, 0, COMBINATION_PERSISTENT);
    EXPECT_NEAR(p.max, 6.075, 1e-12);
    EXPECT_NEAR(p.min, 4.5, 1e-12);
    // permanent_unfavourable: the minimum takes 1.35 too.
    EXPECT_NEAR(Loads(w.m, 0, 1, 18, 0, COMBINATION_PERSISTENT, 0, 1).min, 6.075, 1e-12);
    // Rare and frequent: 4.5 / 4.5.
    for (Combination_Run run : {COMBINATION_RARE, COMBINATION_FREQUENT}) {
        p = Loads(w.m, 0, 1, 18, 0, run);
        EXPECT_NEAR(p.max, 4.5, 1e-12);
        EXPECT_NEAR(p.min, 4.5, 1e-12);
    }
    // An imposed "A/B" row of 3 kN/m2 on level 1, Feld 1, accompanying "W":
    // max 4.5 x 1.35 + 3 x 1.5 x 0.7 = 6.075 + 3.15 = 9.225, min 4.5 + 0.
    // A row on another field or level does not count.
    w.Slab_Row(3, 0, 1, 0, 3.0);
    w.Slab_Row(3, 0, 1, 1, 100.0);
    w.Slab_Row(3, 0, 2, 0, 100.0);
    p = Loads(w.m, 7, 1, 18, 0, COMBINATION_PERSISTENT);
    EXPECT_NEAR(p.max, 9.225, 1e-12);
    EXPECT_NEAR(p.min, 4.5, 1e-12);
    // Frequent, "A/B" leading: 4.5 + 3 x 1.0 x psi1 0.5 = 6.0; accompanying
    // psi2 0.3: 4.5 + 0.9 = 5.4.
    EXPECT_NEAR(Loads(w.m, 0, 1, 18, 0, COMBINATION_FREQUENT).max, 6.0, 1e-12);
    EXPECT_NEAR(Loads(w.m, 7, 1, 18, 0, COMBINATION_FREQUENT).max, 5.4, 1e-12);
    // The slab thickness is the caller's: 20 cm gives 5.0 kN/m2 at 1.0.
    EXPECT_NEAR(Loads(w.m, 0, 1, 20, 0, COMBINATION_RARE).min, 5.0, 1e-12);
}

TEST(Slab_Loads, SlabWidthScalesTheLoad)
{
    struct Case {
        double slab_width, wall_length, factor;
    } cases[] = {
        {6.0, 4.0, 1.5},     // 6 m of slab on a 4 m wall
        {3.0, 4.0, 1.0},     // narrower slab: unchanged
        {6.0, 0.001, 1.0},   // no wall length: no scaling
    };
    for (const Case &c : cases) {
        Bare_Wall w(0);
        w.m.slab_width = c.slab_width;
        w.Slab_Row(2, 0, 1, 0, 4.0);   // 4 x 1.35 = 5.4, min 4.0
        Slab_Pair p = Loads(w.m, 0, 1, 20, 0, COMBINATION_PERSISTENT, 0, 0, c.wall_length);
        EXPECT_NEAR(p.max, 5.4 * c.factor, 1e-12) << c.slab_width;
        EXPECT_NEAR(p.min, 4.0 * c.factor, 1e-12) << c.slab_width;
    }
}

TEST(Slab_Loads, HalfTheLiveLoadAsPermanent)
{
    Bare_Wall w(0);
    w.Slab_Row(3, 0, 1, 0, 5.0);   // "A/B"
    w.Slab_Row(3, 4, 1, 1, 2.0);   // "S-", not split
    w.Slab_Row(3, 0, 1, 2, 0.0015);
    // "A/B" leads: max 2.5 x 1.5 + 2.5 x 1.35 = 7.125; min 2.5 x 0 + 2.5 x 1.0.
    Slab_Pair p = Loads(w.m, 0, 1, 20, 0, COMBINATION_PERSISTENT, 1);
    EXPECT_NEAR(p.max, 7.125, 1e-12);
    EXPECT_NEAR(p.min, 2.5, 1e-12);
    // With permanent_unfavourable the permanent half of the minimum is 1.35.
    EXPECT_NEAR(Loads(w.m, 0, 1, 20, 0, COMBINATION_PERSISTENT, 1, 1).min, 3.375, 1e-12);
    // Accompanying (psi0 0.7) the factor stays in both halves:
    // 2.5 x 1.5 x 0.7 + 2.5 x 1.35 x 0.7 = 4.9875.
    EXPECT_NEAR(Loads(w.m, 7, 1, 20, 0, COMBINATION_PERSISTENT, 1).max, 4.9875, 1e-12);
    // Frequent, leading (psi1 0.5): 2.5 x 1.0 x 0.5 + 2.5 x 1.0 x 0.5 = 2.5;
    // min 0 + 1.25.
    p = Loads(w.m, 0, 1, 20, 0, COMBINATION_FREQUENT, 1);
    EXPECT_NEAR(p.max, 2.5, 1e-12);
    EXPECT_NEAR(p.min, 1.25, 1e-12);
    // Snow is not split: 2 x 1.5 x psi0 0.5 = 1.5, min 0.
    p = Loads(w.m, 0, 1, 20, 1, COMBINATION_PERSISTENT, 1);
    EXPECT_NEAR(p.max, 1.5, 1e-12);
    EXPECT_NEAR(p.min, 0.0, 1e-12);
    // A split row below 0.002 kN/m2 adds neither half.
    EXPECT_EQ(Loads(w.m, 0, 1, 20, 2, COMBINATION_PERSISTENT, 1).max, 0.0);
}

// The three fields of a level at once, with the situation's kind mask looked
// up once: the same values as the field-by-field routines, the mask deciding
// the factors.  Level 1: permanent 2.0 (field 1), variable "A/B" 3.0 (field
// 2), permanent 1.0 (cantilever); "A/B" leads.
//   persistent: 1.35 x 2 = 2.7 / 2.0, 1.5 x 3 = 4.5 / 0, 1.35 / 1.0;
//   accidental run with an accidental head load (EN 1990 6.11b): gamma_GA
//   1.0 on the permanent loads, psi1 0.5 without partial factor on the
//   leading one: 2.0 / 2.0, 0.5 x 3 = 1.5 / 0, 1.0 / 1.0;
//   accidental run without an accidental load: the persistent factors.
TEST(Slab_Loads, ThreeFieldsOfALevelWithTheSituationsMask)
{
    struct Case {
        const char *name;
        Combination_Run run;
        bool accidental_head_load;
        double max[3], min[3];
    } cases[] = {
        {"persistent", COMBINATION_PERSISTENT, true, {2.7, 4.5, 1.35}, {2.0, 0.0, 1.0}},
        {"accidental", COMBINATION_ACCIDENTAL, true, {2.0, 1.5, 1.0}, {2.0, 0.0, 1.0}},
        {"accidental run, no accidental load", COMBINATION_ACCIDENTAL, false, {2.7, 4.5, 1.35}, {2.0, 0.0, 1.0}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Bare_Wall w(0);
        w.Slab_Row(2, 0, 1, 0, 2.0);
        w.Slab_Row(3, 0, 1, 1, 3.0);
        w.Slab_Row(2, 0, 1, 2, 1.0);
        if (k.accidental_head_load)
            w.Head_Row(4, 0, 10, 10);
        const Masonry_Design_Options &o = *w.m.options;
        double q_max[3] = {-1, -1, -1}, q_min[3] = {-1, -1, -1};
        Slab_Level_Loads(0, &w.m, 1, 20, k.run, o.no_partial_factors, o.variable_unfavourable, 0, 0, w.m.situation, 4.0,
                         q_max, q_min);
        for (int f = 0; f < 3; f++) {
            SCOPED_TRACE(f);
            EXPECT_NEAR(q_max[f], k.max[f], 1e-12);
            EXPECT_NEAR(q_min[f], k.min[f], 1e-12);
            const Slab_Pair p = Loads(w.m, 0, 1, 20, f, k.run);
            EXPECT_EQ(q_max[f], p.max);
            EXPECT_EQ(q_min[f], p.min);
        }
    }
}

// A slab over two spans of 4.0 and 4.5 m with a cantilever of 1.2 m (the
// three-moment equation with M_A = 0 and M_C = -qk lk^2/2): M_B0 = -(q1 x 64
// + q2 x 91.125) / 68, M_B = M_B0 - M_C x 4.5 / 17; A = 2 q1 + M_B / 4, B =
// (4 q1 + 4.5 q2) / 2 - M_B (1/4 + 1/4.5) + M_C / 4.5, C = 2.25 q2 + 1.2 qk
// + (M_B - M_C) / 4.5; the three carry the whole load.
//   10 / 10 / 10 kN/m2: M_B0 = -22.8125, M_C = -7.2, M_B = -20.906618;
//   A = 14.773346, B = 42.5 + 9.872570 - 1.6 = 50.772569 (53.272569
//   without the cantilever's moment), C = 31.454085; sum 97 = 10 x 9.7.
//   8 / 10 / 12: M_B0 = -20.930147, M_C = -8.64, M_B = -18.643088; A =
//   11.339228, B = 45.383681, C = 34.677092; sum 91.4 = 32 + 45 + 14.4.
TEST(Two_Span_Support, TwoSpansWithACantileverCarryTheWholeLoad)
{
    struct Case {
        double q1, q2, qk, a, b, c;
    } cases[] = {
        {10, 10, 10, 14.773346, 50.772569, 31.454085},
        {8, 10, 12, 11.339228, 45.383681, 34.677092},
    };
    for (const Case &k : cases) {
        const double a = Two_Span_Support(1, 4.0, 4.5, 1.2, k.q1, k.q2, k.qk);
        const double b = Two_Span_Support(0, 4.0, 4.5, 1.2, k.q1, k.q2, k.qk);
        const double c = Two_Span_Support(2, 4.0, 4.5, 1.2, k.q1, k.q2, k.qk);
        EXPECT_NEAR(a, k.a, 1e-6);
        EXPECT_NEAR(b, k.b, 1e-6);
        EXPECT_NEAR(c, k.c, 1e-6);
        EXPECT_NEAR(a + b + c, 4.0 * k.q1 + 4.5 * k.q2 + 1.2 * k.qk, 1e-9);
    }
}

TEST(Two_Span_Support, Reactions)
{
    struct Case {
        int position;
        double l1, l2, lk, q1, q2, qk, want;
    } cases[] = {
        // Equal spans 4 m, 10 kN/m: M_B = -q l^2/8 = -20; ends 0.375 q l = 15,
        // middle 1.25 q l = 50.
        {1, 4, 4, 0, 10, 10, 0, 15.0},
        {0, 4, 4, 0, 10, 10, 0, 50.0},
        {2, 4, 4, 0, 10, 10, 0, 15.0},
        // No second span: M_B = 0, the simple reaction 10 x 4 / 2.
        {1, 4, 0.0005, 0, 10, 10, 0, 20.0},
        // No first span, span 2 of 5 m at 8 and a cantilever of 2 m at 6:
        // 8 x 5/2 + 6 x 2 + 6 x 4 / (2 x 5) = 20 + 12 + 2.4.
        {2, 0, 5, 2, 0, 8, 6, 34.4},
        // l1 4 m at 10, l2 5 m at 8, cantilever 2 m at 6:
        // M_B = -(10 x 64 + 8 x 125) / (8 x 9) = -22.7778;
        // k = 1 + 0.5 / (4/5 + 1) = 1.27778, t = k x 4 x 6 / 2 = 15.3333;
        // 20 + 12 + (M_B + t) / 5 = 30.51111.
        {2, 4, 5, 2, 10, 8, 6, 30.511111111111111},
        // The middle support with the cantilever (M_C = -6 x 4 / 2 = -12): by
        // the three-moment equation M_B = -22.7778 + 12 x 5 / 18 = -19.4444;
        // B = (40 + 40) / 2 + 19.4444 x (1/4 + 1/5) - 12/5 = 40 + 8.75 - 2.4
        // = 46.35 (without the cantilever 50.25).
        {0, 4, 5, 2, 10, 8, 6, 46.35},
        // Two spans of 5 m and a cantilever of 2 m, all at 10 kN/m.
        // Three-moment equation at B with M_A = 0, M_C = -10 x 2^2 / 2 = -20:
        // 2 M_B (5 + 5) + M_C x 5 = -(10 x 125 + 10 x 125) / 4 = -625,
        // 20 M_B = -625 + 100, M_B = -26.25 kNm/m.
        // End support A: 10 x 5 / 2 + M_B / 5 = 25 - 5.25 = 19.75 (without the
        // cantilever M_B = -31.25 and A = 18.75, 5 % low).
        {1, 5, 5, 2, 10, 10, 10, 19.75},
        // Support C: span 2 gives 25 + (M_B - M_C) / 5 = 25 - 1.25 = 23.75,
        // the cantilever 10 x 2 = 20: 43.75 (k = 1.25, t = 25:
        // 45 + (-31.25 + 25) / 5, the same value).
        {2, 5, 5, 2, 10, 10, 10, 43.75},
        // Middle support B: span 1 gives 25 + 26.25 / 5 = 30.25, span 2
        // gives 25 + (M_C - M_B) / 5 = 26.25, B = 56.5, and A + B + C =
        // 19.75 + 56.5 + 43.75 = 120 = 10 x 12 (without the cantilever B was
        // 50 + 31.25 x (1/5 + 1/5) = 62.5, and the sum 126).
        {0, 5, 5, 2, 10, 10, 10, 56.5},
        // Unequal: l1 4 m at 10, l2 5 m at 8, cantilever 2 m at 6, M_C = -12:
        // 2 M_B x 9 - 12 x 5 = -(640 + 1000) / 4 = -410, M_B = -350 / 18
        // = -19.4444; A = 20 - 19.4444 / 4 = 15.138889.
        {1, 4, 5, 2, 10, 8, 6, 15.138888888888889},
        // A cantilever without a second span does not reach support A.
        {1, 4, 0.0005, 2, 10, 10, 10, 20.0},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(Two_Span_Support(c.position, c.l1, c.l2, c.lk, c.q1, c.q2, c.qk), c.want, 1e-9)
            << c.position << " " << c.l1 << " " << c.l2;
}

// --- Wall-head loads ---------------------------------------------------------

Head_Load_Variants Head(const Wall_Model &m, int lead, Combination_Run run, int mask, int off, double length,
                        double e_foot, double e_head, int use_head)
{
    Head_Load_Variants v;
    Head_Load_Forces(&m, 0, lead, run, mask, off, off, 0, length, e_foot, e_head, 2.5, use_head, &v);
    return v;
}

TEST(Head_Load_Forces, LengthFactorLinearLoadAndFactors)
{
    struct Case {
        const char *what;
        int kind, category, lead;
        Combination_Run run;
        int mask, off;
        double p_za, p_ze, l_z, p_x, length;
        double n_up, n_low, mx_up, mx_low, vx_up, vx_low;
    } cases[] = {
        // l_z 6 m on a 4 m wall: f = 1.5, D = 15; permanent 1.35 x 15 = 20.25.
        {"l_z longer", 2, 0, 0, COMBINATION_PERSISTENT, 0, 0, 10, 10, 6, 0, 4, 20.25, 15, 0, 0, 0, 0},
        // l_z 3 m stays at f = 1: D = 10.
        {"l_z shorter", 2, 0, 0, COMBINATION_PERSISTENT, 0, 0, 10, 10, 3, 0, 4, 13.5, 10, 0, 0, 0, 0},
        // 10 .. 20 kN/m on 6 m as a design value: N 15, Mx = 6/12 x 10 = 5.
        {"linear", 0, 0, 0, COMBINATION_PERSISTENT, 0, 0, 10, 20, 0, 0, 6, 15, 15, 5, 5, 0, 0},
        // Permanent without partial factors: D both, Vx = p_x both.
        {"no factors", 2, 0, 0, COMBINATION_PERSISTENT, 0, 1, 8, 8, 0, 2, 4, 8, 8, 0, 0, 2, 2},
        // Wind row, "A/B" leads: 1.5 x 0.6 = 0.9 and 0: N 9, Vx 0.9 x 2.
        {"W accompanying", 3, 7, 0, COMBINATION_PERSISTENT, 0, 0, 10, 10, 0, 2, 4, 9, 0, 0, 0, 1.8, 0},
        // The same with an accidental load in the accidental run: psi2 = 0.
        {"W accidental", 3, 7, 0, COMBINATION_ACCIDENTAL, 4, 0, 10, 10, 0, 2, 4, 0, 0, 0, 0, 0, 0},
        // ... and in the persistent run psi0 whatever the mask: 0.9.
        {"W persistent", 3, 7, 0, COMBINATION_PERSISTENT, 4, 0, 10, 10, 0, 2, 4, 9, 0, 0, 0, 1.8, 0},
        // Frequent, "W" leading: psi1 0.5 at 1.0: N 5.
        {"W frequent", 3, 7, 7, COMBINATION_FREQUENT, 0, 0, 10, 10, 0, 2, 4, 5, 0, 0, 0, 1.0, 0},
        // An accidental row: nothing in the rare run, a design value in the
        // accidental run.
        {"acc rare", 4, 0, 0, COMBINATION_RARE, 4, 0, 10, 10, 0, 2, 4, 0, 0, 0, 0, 0, 0},
        {"acc accidental", 4, 0, 0, COMBINATION_ACCIDENTAL, 4, 0, 10, 10, 0, 2, 4, 10, 10, 0, 0, 2, 2},
        {"acc persistent", 4, 0, 0, COMBINATION_PERSISTENT, 4, 0, 10, 10, 0, 2, 4, 0, 0, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        Bare_Wall w(0);
        Head_Load_Row &r = w.Head_Row(c.kind, c.category, c.p_za, c.p_ze);
        r.l_z = c.l_z;
        r.p_x = c.p_x;
        Head_Load_Variants v = Head(w.m, c.lead, c.run, c.mask, c.off, c.length, 0, 0, 1);
        EXPECT_NEAR(v.n[0], c.n_up, 1e-12) << c.what;
        EXPECT_NEAR(v.n[1], c.n_low, 1e-12) << c.what;
        EXPECT_NEAR(v.mx[0], c.mx_up, 1e-12) << c.what;
        EXPECT_NEAR(v.mx[1], c.mx_low, 1e-12) << c.what;
        EXPECT_NEAR(v.vx[0], c.vx_up, 1e-12) << c.what;
        EXPECT_NEAR(v.vx[1], c.vx_low, 1e-12) << c.what;
    }
}

TEST(Head_Load_Forces, EccentricityMomentAndShear)
{
    Bare_Wall w(0);
    w.Head_Row(2, 0, 20, 20);
    // Permanent 20 kN/m: N 27 / 20.  Head flag, e_head = -0.05 m:
    // My = -0.05 x 27 = -1.35 and -1.0; Vy = (-0.05 - 0.02) N / 2.5.
    Head_Load_Variants v = Head(w.m, 0, COMBINATION_PERSISTENT, 0, 0, 4, 0.02, -0.05, 1);
    EXPECT_NEAR(v.my[0], -1.35, 1e-12);
    EXPECT_NEAR(v.my[1], -1.0, 1e-12);
    EXPECT_NEAR(v.vy[0], -0.07 * 27 / 2.5, 1e-12);
    EXPECT_NEAR(v.vy[1], -0.07 * 20 / 2.5, 1e-12);
    // Foot flag: e_foot 0.02: 0.54 and 0.4; Vy the same.
    v = Head(w.m, 0, COMBINATION_PERSISTENT, 0, 0, 4, 0.02, -0.05, 0);
    EXPECT_NEAR(v.my[0], 0.54, 1e-12);
    EXPECT_NEAR(v.my[1], 0.4, 1e-12);
    EXPECT_NEAR(v.vy[1], -0.56, 1e-12);
    // Eccentricities up to 0.001 m give no moment.
    v = Head(w.m, 0, COMBINATION_PERSISTENT, 0, 0, 4, 0.0005, -0.0008, 1);
    EXPECT_EQ(v.my[0], 0.0);
}

// --- Beam loads --------------------------------------------------------------

struct Beam_Wall : Bare_Wall {
    explicit Beam_Wall(int kind, int support_kind = 2) : Bare_Wall(0, support_kind)
    {
        m.beam_kind = kind;
        m.beam_width_1 = 20;
        m.beam_width_2 = 0;
        m.spread_angle = 60;
        m.beam_offset = 500;       // a1: the wall ends are far away
        m.beam_spacing = 0;
        m.beam_eccentricity = 0;
        m.beam_web_height = 0;
        m.load_pad_on = 0;
        m.wall_length = 10;
    }
    Extreme_Set set{};
    double results[BEAM_RESULTS];
    void Run(double up, double low, double free_edge = 500, double e_foot = 0)
    {
        Beam_Load_Forces(&m, &set, m.support_kind, 10.0, 2.6, e_foot, free_edge, up, low, 0, 0, results);
    }
};

TEST(Beam_Load_Forces, DispersionAtSixtyDegrees)
{
    // c = cot 60 = 0.57735.  b1 = 0.2 m, height 2.6 m, both ends far away:
    // mid-height 0.2 + 2 x 1.3 c = 1.70111 m, foot 0.2 + 2 x 2.6 c = 3.20222 m.
    Beam_Wall w(1);
    w.Run(100, 70);
    EXPECT_NEAR(w.results[BEAM_BEARING_MAX], 100, 1e-12);
    EXPECT_NEAR(w.results[BEAM_BEARING_MIN], 70, 1e-12);
    EXPECT_NEAR(w.results[BEAM_WIDTH_1], 0.2, 1e-12);
    EXPECT_NEAR(w.results[BEAM_MID_LENGTH], 1.7011107, 1e-6);
    EXPECT_NEAR(w.results[BEAM_FOOT_LENGTH], 3.2022214, 1e-6);
    // N: head 100 / 0.2 = 500 (lower 350), mid 100 / 1.70111 = 58.785,
    // foot 100 / 3.20222 = 31.228.
    EXPECT_NEAR(w.set.value[FORCE_N][0], 500, 1e-9);
    EXPECT_NEAR(w.set.value[FORCE_N][1], 350, 1e-9);
    EXPECT_NEAR(w.set.value[FORCE_N][4], 58.785122, 1e-5);
    EXPECT_NEAR(w.set.value[FORCE_N][5], 41.149585, 1e-5);
    EXPECT_NEAR(w.set.value[FORCE_N][2], 31.228322, 1e-5);
    // The in-plane states carry N only: upper to max, lower to min.
    EXPECT_NEAR(w.set.value[FORCE_N][22], 500, 1e-9);
    EXPECT_NEAR(w.set.value[FORCE_N][39], 350, 1e-9);
    EXPECT_EQ(w.set.value[FORCE_MX][22], 0.0);

    // An edge distance of 0.3 m on the nearer side: 0.2 + 0.7506 + 0.3 = 1.25056 m.
    Beam_Wall e(1);
    e.Run(100, 70, 30);
    EXPECT_NEAR(e.results[BEAM_MID_LENGTH], 1.2505553, 1e-6);
}

TEST(Beam_Load_Forces, NoDispersionAtZeroDegrees)
{
    // load_angle 0 (the listing's 90 degrees): F / b1 = 500 at head, mid and
    // foot, no dispersion lengths.
    Beam_Wall w(1);
    w.m.spread_angle = 0;
    w.Run(100, 70);
    for (int s : {0, 2, 4})
        EXPECT_NEAR(w.set.value[FORCE_N][s], 500, 1e-9) << s;
    EXPECT_EQ(w.results[BEAM_MID_LENGTH], 0.0);
    EXPECT_EQ(w.results[BEAM_FOOT_LENGTH], 0.0);
}

TEST(Beam_Load_Forces, EccentricBeamOnHeldAndFreeWalls)
{
    // e = 5 cm.  Held wall, down-stand beam: My_head = -500 x 0.05 = -25
    // (lower -17.5), foot 0, mid -58.785 x 0.05 / 2 = -1.46963;
    // V = -25 / 2.6 = -9.61538 at the foot, 0 at the head, half at mid-height.
    Beam_Wall w(1);
    w.m.beam_eccentricity = 5;
    w.Run(100, 70);
    // My max at the head takes the lower variant (-17.5 > -25).
    EXPECT_NEAR(w.set.value[FORCE_MY][8], -17.5, 1e-9);
    EXPECT_NEAR(w.set.value[FORCE_N][8], 350, 1e-9);
    EXPECT_NEAR(w.set.value[FORCE_MY][9], -25, 1e-9);
    EXPECT_NEAR(w.set.value[FORCE_MY][13], -1.4696280, 1e-6);
    EXPECT_NEAR(w.set.value[FORCE_VY][2], -9.6153846, 1e-6);
    EXPECT_EQ(w.set.value[FORCE_VY][0], 0.0);
    EXPECT_NEAR(w.set.value[FORCE_VY][4], -4.8076923, 1e-6);
    // A free-standing wall: My_foot = -31.228 x 0.05 = -1.56142, no
    // mid-height forces but the shear V = (-25 + 1.56142) / 2.6 = -9.01484.
    Beam_Wall f(1, 0);
    f.m.beam_eccentricity = 5;
    f.Run(100, 70);
    EXPECT_NEAR(f.set.value[FORCE_MY][2], -1.5614161, 1e-6);
    EXPECT_EQ(f.set.value[FORCE_N][4], 0.0);
    EXPECT_EQ(f.set.value[FORCE_MY][12], 0.0);
    EXPECT_NEAR(f.set.value[FORCE_VY][43], -9.0148399 * 70 / 100, 1e-6);   // the lower variant is larger
}

TEST(Beam_Load_Forces, GirderWithPad)
{
    // Pad of 14 cm: L_p = 0.2 + 2 x 0.14 c = 0.36166 m, N_pad = 276.504.
    Beam_Wall w(2);
    w.m.load_pad_on = 1;
    w.m.beam_web_height = 14;
    w.Run(100, 70);
    EXPECT_NEAR(w.results[BEAM_PAD_LENGTH], 0.3616581, 1e-6);
    EXPECT_NEAR(w.set.value[FORCE_N][6], 276.504264, 1e-5);
    // Without load angle the pad takes the head stress.
    Beam_Wall z(2);
    z.m.load_pad_on = 1;
    z.m.beam_web_height = 14;
    z.m.spread_angle = 0;
    z.Run(100, 70);
    EXPECT_NEAR(z.set.value[FORCE_N][6], 500, 1e-9);
    EXPECT_EQ(z.results[BEAM_PAD_LENGTH], 0.0);
}

TEST(Beam_Load_Forces, TwoGirdersWhoseBearingsOverlap)
{
    // b1 + b2 >= wall length: s = (b1 + b2) / 2, no overlap term; the head
    // takes the larger stress F2 / b2 = 90 / 0.3 = 300 over F1 / b1 = 50 / 0.2
    // = 250; mid-height and foot girder 1 alone, without dispersion 250.
    Beam_Wall w(3);
    w.m.beam_width_1 = 20;
    w.m.beam_width_2 = 30;
    w.m.spread_angle = 0;
    w.m.wall_length = 0.4;
    Beam_Load_Forces(&w.m, &w.set, 2, 0.4, 2.6, 0, 0, 50, 50, 90, 90, w.results);
    EXPECT_NEAR(w.set.value[FORCE_N][0], 300, 1e-9);
    EXPECT_NEAR(w.set.value[FORCE_N][4], 250, 1e-9);
    EXPECT_NEAR(w.set.value[FORCE_N][2], 250, 1e-9);
    EXPECT_NEAR(w.results[BEAM_WIDTH_2], 0.3, 1e-12);
    EXPECT_NEAR(w.results[BEAM_BEARING_2_MAX], 90, 1e-12);
}

}  // namespace
