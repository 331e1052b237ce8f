// The load groups of one pass, each on its own: wind on held and
// free-standing walls, loads perpendicular and parallel to the wall, the
// wall self-weight, the wall-head loads with pad and foot share, the slab
// group's copy of the node moments and the beams' record slots.  The wall:
// storey 3.0 m, slabs 20 cm (h' = 2.8 m held, 3.0 m free-standing), wall
// 24 cm, length 1 m.
#include "wall/forces/load_groups.h"

#include <gtest/gtest.h>

#include "tests/wall/forces_fixture.h"
#include "wall/forces/node_moments.h"

namespace {

using forces_test::Bare_Wall;

struct Group_Wall : Bare_Wall {
    explicit Group_Wall(int support_kind = 2) : Bare_Wall(0, support_kind)
    {
        for (int k = 0; k < 3; k++) {
            m.storey_height[k] = 3.0;
            for (int i = 0; i < 3; i++)
                m.wall_thickness[k][i] = 24;
        }
        for (double &t : m.slab_thickness)
            t = 20;
        m.wall_length = 1.0;
        m.span[0] = m.span[1] = 5;
    }
    Extremize_Run run{};
    Extreme_Set set{};
    Extreme_Record work{}, record{};
    void Begin(Combination_Run r = COMBINATION_PERSISTENT)
    {
        Prepare();
        Take_Extremize_Run(&m, r, &run);
        Init_Extreme_Record(&record, 1);
    }
    double S(int component, int state) const { return set.value[component][state]; }
};

const double tol = 1e-9;

// Transverse pressure 1.0 kN/m2 in the rare run (factor 1.0, lower 0).
struct Wind_Case {
    const char *what;
    int support_kind, top, bottom;
    double intro;
    double my_head_min, my_mid_max, my_foot_min, vy_head_min, vy_foot_max;
};

TEST(Wind_Load_Group, TransverseWindOverTheClearHeight)
{
    const Wind_Case cases[] = {
        // Pinned: My mid = w h'^2 / 8 = 7.84 / 8; Vy -+ w h' / 2 = 1.4.
        {"pinned", 2, 0, 0, 0, 0, 0.98, 0, -1.4, 1.4},
        // Both ends restrained: ends -7.84/12, mid 7.84/24.
        {"fixed", 2, 100, 100, 0, -0.6533333333, 0.3266666667, -0.6533333333, -1.4, 1.4},
        // Top restrained, foot pinned: head -w h'^2/8; field moment 9/128 w h'^2;
        // reactions 5/8 and 3/8 w h'.
        {"propped", 2, 100, 0, 0, -0.98, 0.55125, 0, -1.75, 1.05},
        // Load-introduction length 2 m on a 1 m wall: B = 2.
        {"intro", 2, 0, 0, 2.0, 0, 1.96, 0, -2.8, 2.8},
        // Free-standing (h' = h = 3.0): foot -w h^2/2 = -4.5, Vy foot 3.0.
        {"free", 0, 0, 0, 0, 0, 0, -4.5, 0, 3.0},
    };
    for (const Wind_Case &c : cases) {
        Group_Wall w(c.support_kind);
        w.m.wind_on = 1;
        w.m.wind_kind = 3;
        w.m.wind_mode_transverse = 2;
        w.m.wind_mode_longitudinal = 0;
        w.m.wind_pressure_transverse = 1.0;
        w.m.wind_suction_transverse = 0;
        w.m.load_introduction_length = c.intro;
        w.m.options->wind_restraint_top = c.top;
        w.m.options->wind_restraint_bottom = c.bottom;
        w.Begin(COMBINATION_RARE);
        Wind_Load_Group(&w.m, &w.run, 7, &w.set, &w.work, &w.record);
        EXPECT_NEAR(w.S(FORCE_MY, 9), c.my_head_min, 1e-9) << c.what;
        EXPECT_NEAR(w.S(FORCE_MY, 12), c.my_mid_max, 1e-9) << c.what;
        EXPECT_NEAR(w.S(FORCE_MY, 11), c.my_foot_min, 1e-9) << c.what;
        EXPECT_NEAR(w.S(FORCE_VY, 45), c.vy_head_min, 1e-9) << c.what;
        EXPECT_NEAR(w.S(FORCE_VY, 43), c.vy_foot_max, 1e-9) << c.what;
        EXPECT_EQ(w.S(FORCE_N, 2), 0.0) << c.what;
        EXPECT_NEAR(w.record.value[110 + 1], c.my_foot_min, 1e-9) << c.what;
    }
}

TEST(Wind_Load_Group, InPlaneWindAtTheFoot)
{
    // Pressure 0.64 kN/m on a 1 m wall: p = 0.64; Vx = 0.64 x 2.8 = 1.792,
    // Mx = -0.5 x 0.64 x 2.8^2 = -2.5088; suction -0.4: Vx -1.12, Mx 1.568;
    // the lower variants 0.
    Group_Wall w;
    w.m.wind_on = 1;
    w.m.wind_kind = 3;
    w.m.wind_mode_transverse = 0;
    w.m.wind_mode_longitudinal = 2;
    w.m.wind_pressure_longitudinal = 0.64;
    w.m.wind_suction_longitudinal = -0.4;
    w.Begin(COMBINATION_PERSISTENT);
    Wind_Load_Group(&w.m, &w.run, 7, &w.set, &w.work, &w.record);   // leading: 1.5
    EXPECT_NEAR(w.S(FORCE_VX, 37), 1.5 * 1.792, tol);
    EXPECT_NEAR(w.S(FORCE_MX, 37), 1.5 * -2.5088, tol);    // its concurrent moment
    EXPECT_NEAR(w.S(FORCE_MX, 25), 1.5 * -2.5088, tol);
    EXPECT_NEAR(w.S(FORCE_VX, 25), 1.5 * 1.792, tol);
    EXPECT_NEAR(w.S(FORCE_MX, 24), 1.5 * 1.568, tol);
    EXPECT_NEAR(w.S(FORCE_VX, 24), 1.5 * -1.12, tol);
    EXPECT_NEAR(w.S(FORCE_VX, 40), 1.5 * -1.12, tol);
    EXPECT_EQ(w.S(FORCE_VX, 36), 0.0);   // nothing at the head
    EXPECT_EQ(w.S(FORCE_MY, 12), 0.0);   // nor across the wall
    // Accompanying in the accidental combination psi2 = 0: it drops out.
    Group_Wall a;
    a.m.wind_on = 1;
    a.m.wind_kind = 3;
    a.m.wind_mode_transverse = 0;
    a.m.wind_mode_longitudinal = 2;
    a.m.wind_pressure_longitudinal = 0.64;
    a.Head_Row(4, 0, 10, 10);
    a.Begin(COMBINATION_ACCIDENTAL);
    Wind_Load_Group(&a.m, &a.run, 0, &a.set, &a.work, &a.record);
    EXPECT_EQ(a.S(FORCE_MX, 25), 0.0);
}

TEST(Perpendicular_Load_Group, HeldWallReactionsAndMidHeight)
{
    // p_y = 10 kN/m permanent: V = 13.5 / 10.
    // At h = 0.75 h' = 2.1 m: r = 0.75, R_h = -10.125 / -7.5, R_f = 3.375 /
    // 2.5, M = V (1 - r) h = 7.0875 / 5.25; the load lies above mid-height,
    // so the mid-height shear is R_h.
    Group_Wall w;
    w.m.perpendicular_on = 1;
    w.Row(w.m.perpendicular_loads, &w.m.perpendicular_count, 2, 0, 10, 2.1);
    w.Begin();
    Perpendicular_Load_Group(&w.m, &w.run, 7, &w.set, &w.record);
    EXPECT_NEAR(w.S(FORCE_MY, 12), 7.0875, tol);
    EXPECT_NEAR(w.S(FORCE_VY, 12), -10.125, tol);
    EXPECT_NEAR(w.S(FORCE_MY, 13), 5.25, tol);
    EXPECT_NEAR(w.S(FORCE_VY, 0), -10.125, tol);    // ordered by the mid moment
    EXPECT_NEAR(w.S(FORCE_VY, 2), 3.375, tol);
    EXPECT_NEAR(w.S(FORCE_VY, 42), -7.5, tol);      // by its own value
    EXPECT_NEAR(w.S(FORCE_VY, 45), -10.125, tol);
    EXPECT_NEAR(w.S(FORCE_VY, 44), -7.5, tol);
    EXPECT_NEAR(w.S(FORCE_MY, 44), 5.25, tol);
    EXPECT_NEAR(w.S(FORCE_VY, 43), 3.375, tol);
    EXPECT_NEAR(w.record.value[194], 13.5, tol);
    EXPECT_NEAR(w.record.value[195], 10, tol);
    // At h = 0.25 h' = 0.7 m the foot reaction 10.125 is the mid shear.
    Group_Wall f;
    f.m.perpendicular_on = 1;
    f.Row(f.m.perpendicular_loads, &f.m.perpendicular_count, 2, 0, 10, 0.7);
    f.Begin();
    Perpendicular_Load_Group(&f.m, &f.run, 7, &f.set, &f.record);
    EXPECT_NEAR(f.S(FORCE_VY, 44), 10.125, tol);
}

TEST(Perpendicular_Load_Group, WithLoadPadTheMomentsOfTheBeam)
{
    // Girder with a 14 cm pad (P = 1).  Load 13.5 at 2.1 m: mid-height
    // moment R_f h'/2 = 3.375 x 1.4 = 4.725 (the load lies above); pad at
    // 2.8 - 0.14 = 2.66 m: 3.375 x 2.66 - 13.5 x 0.56 = 1.4175 (= R_h t_p).
    Group_Wall w;
    w.m.beam_kind = 2;
    w.m.load_pad_on = 1;
    w.m.beam_web_height = 14;
    w.m.perpendicular_on = 1;
    w.Row(w.m.perpendicular_loads, &w.m.perpendicular_count, 2, 0, 10, 2.1);
    w.Begin();
    Perpendicular_Load_Group(&w.m, &w.run, 7, &w.set, &w.record);
    EXPECT_NEAR(w.S(FORCE_MY, 12), 4.725, tol);
    EXPECT_NEAR(w.S(FORCE_MY, 14), 1.4175, tol);
}

TEST(Perpendicular_Load_Group, ParapetLoadOfAFreeStandingWall)
{
    // Acts at the head: Vy = V head and foot, foot My = -V h = -40.5 / -30.
    Group_Wall w(0);
    w.m.perpendicular_on = 1;
    w.Row(w.m.perpendicular_loads, &w.m.perpendicular_count, 2, 0, 10, 1.0);
    w.Begin();
    Perpendicular_Load_Group(&w.m, &w.run, 7, &w.set, &w.record);
    EXPECT_NEAR(w.S(FORCE_MY, 10), -30, tol);
    EXPECT_NEAR(w.S(FORCE_VY, 10), 10, tol);
    EXPECT_NEAR(w.S(FORCE_MY, 11), -40.5, tol);
    EXPECT_NEAR(w.S(FORCE_VY, 42), 13.5, tol);
    EXPECT_EQ(w.S(FORCE_MY, 12), 0.0);
    EXPECT_NEAR(w.record.value[182], -30, tol);
    EXPECT_NEAR(w.record.value[183], -40.5, tol);
}

TEST(Parallel_Load_Group, FootAndAboveMidHeight)
{
    // F_x = 10 kN on a 1 m wall, permanent: V = 13.5 / 10.
    // h_F = 2.0 m > h'/2: mid-height Vx = V, Mx = V (1.4 - 2.0) = -8.1 / -6.0;
    // foot Mx = -V h_F = -27 / -20.
    Group_Wall w;
    w.m.parallel_on = 1;
    w.Row(w.m.parallel_loads, &w.m.parallel_count, 2, 0, 10, 2.0);
    w.Begin();
    Parallel_Load_Group(&w.m, &w.run, 7, &w.set, &w.record);
    EXPECT_NEAR(w.S(FORCE_MX, 26), -6.0, tol);
    EXPECT_NEAR(w.S(FORCE_MX, 27), -8.1, tol);
    EXPECT_NEAR(w.S(FORCE_VX, 38), 13.5, tol);
    EXPECT_NEAR(w.S(FORCE_MX, 24), -20, tol);
    EXPECT_NEAR(w.S(FORCE_MX, 25), -27, tol);
    EXPECT_NEAR(w.S(FORCE_VX, 37), 13.5, tol);
    EXPECT_NEAR(w.record.value[197], -8.1, tol);
    // At or below mid-height nothing reaches mid-height.
    Group_Wall b;
    b.m.parallel_on = 1;
    b.Row(b.m.parallel_loads, &b.m.parallel_count, 2, 0, 10, 1.4);
    b.Begin();
    Parallel_Load_Group(&b.m, &b.run, 7, &b.set, &b.record);
    EXPECT_EQ(b.S(FORCE_MX, 27), 0.0);
    EXPECT_EQ(b.S(FORCE_VX, 38), 0.0);
    EXPECT_NEAR(b.S(FORCE_MX, 25), -13.5 * 1.4, tol);
}

TEST(Wall_Weight_Group, PermanentWithFootEccentricityAndVariable)
{
    // G = 0.24 x 18 x 2.8 = 12.096; 1.35 G = 16.3296.  e_f = 0.02 m:
    // My foot 0.326592 / 0.24192, Vy = -0.02 G / 2.8 = -0.11664 / -0.0864.
    Group_Wall w;
    w.m.wall_weight_on = 1;
    w.m.wall_weight_kind = 2;
    w.m.wall_unit_weight = 18;
    w.m.options->foot_eccentricity = 2;
    w.Begin();
    Wall_Weight_Group(&w.m, &w.run, 7, &w.set, &w.record);
    EXPECT_NEAR(w.S(FORCE_N, 2), 16.3296, tol);
    EXPECT_NEAR(w.S(FORCE_N, 5), 6.048, tol);
    EXPECT_EQ(w.S(FORCE_N, 0), 0.0);
    EXPECT_NEAR(w.S(FORCE_MY, 10), 0.326592, tol);
    EXPECT_NEAR(w.S(FORCE_VY, 42), -0.0864, tol);
    EXPECT_NEAR(w.record.value[74], -0.0864, tol);
    EXPECT_NEAR(w.record.value[75], -0.11664, tol);
    // Variable self-weight: psi 1.0 in a pass led by "W", marks "A/B".
    Group_Wall v;
    v.m.wall_weight_on = 1;
    v.m.wall_weight_kind = 3;
    v.m.wall_unit_weight = 18;
    v.Begin();
    Wall_Weight_Group(&v.m, &v.run, 7, &v.set, &v.record);
    EXPECT_NEAR(v.S(FORCE_N, 2), 1.5 * 12.096, tol);
    EXPECT_NEAR(v.S(FORCE_N, 3), 0.0, tol);
    EXPECT_EQ(Factor_Use_Flags.category_used[0], 1);
    // Accidental self-weight: 0 in the persistent run.
    Group_Wall a;
    a.m.wall_weight_on = 1;
    a.m.wall_weight_kind = 4;
    a.m.wall_unit_weight = 18;
    a.Begin();
    Wall_Weight_Group(&a.m, &a.run, 7, &a.set, &a.record);
    EXPECT_EQ(a.S(FORCE_N, 2), 0.0);
}

// A variable wall self-weight is an "A/B" action (psi 0.7 / 0.5 / 0.3).  No
// pass leads with it, so it takes its category's leading factor in every
// pass: G = 12.096 kN/m (0.24 x 18 x 2.8), upper variant at the foot:
//   persistent (EN 1990 6.10): 1.5 x 1.0 x G = 18.144;
//   accidental (6.11b, psi1 for the leading action, no partial factor on
//   variable actions): 1.0 x 0.5 x G = 6.048;
//   seismic (6.12b, psi2 on every variable action): 1.0 x 0.3 x G = 3.6288;
// each run with its own situation in the kind mask; the lower variant 0.
// Before, it kept psi 1.0 in every run (12.096 in both exceptional ones).
TEST(Wall_Weight_Group, VariableSelfWeightTakesTheRunsCombinationFactor)
{
    struct Case {
        Combination_Run run;
        int head_kind;   // an exceptional head row gives the run its mask
        double n_upper;
    } cases[] = {
        {COMBINATION_PERSISTENT, 2, 18.144},
        {COMBINATION_ACCIDENTAL, 4, 6.048},
        {COMBINATION_ACCIDENTAL, 5, 3.6288},   // a wall with seismic loads only
        {COMBINATION_SEISMIC, 5, 3.6288},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.run << " " << c.head_kind);
        Group_Wall v;
        v.m.wall_weight_on = 1;
        v.m.wall_weight_kind = 3;
        v.m.wall_unit_weight = 18;
        v.Head_Row(c.head_kind, 0, 10, 10);
        v.Begin(c.run);
        for (int lead : {0, 7}) {
            Wall_Weight_Group(&v.m, &v.run, lead, &v.set, &v.record);
            EXPECT_NEAR(v.S(FORCE_N, 2), c.n_upper, tol) << lead;
            EXPECT_NEAR(v.S(FORCE_N, 3), 0.0, tol) << lead;
        }
    }
}

TEST(Head_Load_Group, PadFootShareAndInPlaneMoment)
{
    // Permanent 50 kN/m at e_z = 0.05 (head_bearing = d: a = 0.05), e_f =
    // 0.02, girder with a 14 cm pad (t_p / h' = 0.05).  N 67.5 / 50.
    // Head My = -a N = -3.375 / -2.5, foot e_f N = 1.35 / 1.0, pad on the
    // line between them: N (a (0.05 - 1) + 0.02 x 0.05) = -0.0465 N.
    Group_Wall w;
    w.m.beam_kind = 2;
    w.m.load_pad_on = 1;
    w.m.beam_web_height = 14;
    w.m.options->foot_eccentricity = 2;
    w.Head_Row(2, 0, 50, 50).e_z = 0.05;
    w.Begin();
    Head_Load_Group(&w.m, &w.run, 7, &w.set, &w.record);
    EXPECT_NEAR(w.S(FORCE_MY, 9), -3.375, tol);
    EXPECT_NEAR(w.S(FORCE_MY, 10), 1.35, tol);
    EXPECT_NEAR(w.S(FORCE_MY, 12), (-2.5 + 1.0) / 2, tol);   // max mid: the lower variant
    EXPECT_NEAR(w.S(FORCE_N, 6), 67.5, tol);
    // The pad pair follows the head My pair: max the lower variant.
    EXPECT_NEAR(w.S(FORCE_MY, 14), -0.0465 * 50, tol);
    EXPECT_NEAR(w.S(FORCE_MY, 15), -0.0465 * 67.5, tol);
    EXPECT_EQ(w.S(FORCE_VY, 6), 0.0);
    EXPECT_NEAR(w.record.value[37], -3.375, tol);

    // Foot share 0.5 without foot eccentricity: foot My = 0.5 x (-3.375).
    Group_Wall s;
    s.m.options->head_load_foot_share = 0.5;
    s.Head_Row(2, 0, 50, 50).e_z = 0.05;
    s.Begin();
    Head_Load_Group(&s.m, &s.run, 7, &s.set, &s.record);
    EXPECT_NEAR(s.S(FORCE_MY, 11), -1.6875, tol);
    // e_z = 0 on a bearing as deep as the wall: a = 0, no foot share.
    Group_Wall z;
    z.m.options->head_load_foot_share = 0.5;
    z.Head_Row(2, 0, 50, 50);
    z.Begin();
    Head_Load_Group(&z.m, &z.run, 7, &z.set, &z.record);
    EXPECT_EQ(z.S(FORCE_MY, 11), 0.0);

    // Design value 10 .. 20 kN/m with p_x = 2: Mx head = -(1/12 x 10) =
    // -0.833333, foot -(2 x 2.8 + 0.833333) = -6.433333, mid the mean.
    Group_Wall x;
    x.Head_Row(0, 0, 10, 20).p_x = 2;
    x.Begin();
    Head_Load_Group(&x.m, &x.run, 7, &x.set, &x.record);
    EXPECT_NEAR(x.S(FORCE_MX, 23), -0.8333333333, tol);
    EXPECT_NEAR(x.S(FORCE_MX, 25), -6.4333333333, tol);
    EXPECT_NEAR(x.S(FORCE_MX, 27), -3.6333333333, tol);
    EXPECT_NEAR(x.S(FORCE_VX, 37), 2, tol);
    EXPECT_NEAR(x.record.value[56], -0.8333333333, tol);   // the min slot first
    EXPECT_NEAR(x.record.value[58], -6.4333333333, tol);
    // A free-standing wall: no mid-height states.
    Group_Wall f(0);
    f.Head_Row(2, 0, 50, 50).e_z = 0.05;
    f.Begin();
    Head_Load_Group(&f.m, &f.run, 7, &f.set, &f.record);
    for (int s : {4, 5, 12, 13, 26, 27, 38, 41, 44, 47})
        for (int c = 0; c < FORCE_COMPONENTS; c++)
            EXPECT_EQ(f.S(c, s), 0.0) << s;
}

TEST(Slab_Load_Group, NodeMomentsIntoTheStates)
{
    // The interior wall of the node-moment tests (spans 5 / 5, 6 + 5 kN/m2
    // on level 1, 6 on level 2, E_M 3000): work 4 = 2.011173 with 8 = 67.5,
    // 12 = 97.5 with 16 = 0, shears 28 = 5.580357.
    Group_Wall w;
    for (int f : {0, 1}) {
        w.Slab_Row(2, 0, 1, f, 6);
        w.Slab_Row(3, 0, 1, f, 5);
        w.Slab_Row(2, 0, 2, f, 6);
    }
    w.Begin();
    Slab_Load_Group(&w.m, &w.run, 0, &w.set, &w.work, &w.record);
    EXPECT_NEAR(w.S(FORCE_N, 8), 67.5, 1e-6);
    EXPECT_NEAR(w.S(FORCE_MY, 8), 2.0111732, 1e-6);
    EXPECT_NEAR(w.S(FORCE_VY, 8), 5.5803571, 1e-6);
    EXPECT_NEAR(w.S(FORCE_N, 0), 97.5, 1e-6);
    EXPECT_NEAR(w.S(FORCE_N, 22), 67.5, 1e-6);   // the in-plane states carry the N
    EXPECT_NEAR(w.S(FORCE_N, 36), 67.5, 1e-6);
    EXPECT_EQ(w.S(FORCE_N, 6), 0.0);             // no pad
    EXPECT_NEAR(w.record.value[4], 2.0111732, 1e-6);
    EXPECT_NEAR(w.record.value[12], 97.5, 1e-6);
}

TEST(Slab_Load_Group, WithoutModulusInTheOptionsTheMasonryGivesIt)
{
    // e_modulus 0: the masonry's E.  DIN clay units, class 12, mortar II:
    // fk 3.7, E = 1100 x 3.7 = 4070.  k_w = 4070/16 x 24^3 / 1.5 = 2.34432e6;
    // D_o = 2.34432 / (8 + 2 x 2.34432) x 2/3 = 0.1231716; M_o max
    // (combination 3, 240/12 = 20) = 2.463432.
    Group_Wall w;
    Masonry_Design_Options &o = *w.m.options;
    o.e_modulus = 0;
    o.free_parameters = 0;
    o.catalogue_unit = -1;
    o.block_kind = 0;
    o.block_sort = 1;
    o.strength_class = 5;
    o.mortar_group = 1;
    for (int f : {0, 1}) {
        w.Slab_Row(2, 0, 1, f, 6);
        w.Slab_Row(3, 0, 1, f, 5);
    }
    w.Begin();
    EXPECT_EQ(w.run.e_modulus_source, E_MODULUS_FROM_MATERIAL);
    Slab_Load_Group(&w.m, &w.run, 0, &w.set, &w.work, &w.record);
    EXPECT_NEAR(w.S(FORCE_MY, 8), 2.4634319, 1e-6);
}

TEST(Beam_Load_Group, RecordOfTheBearingsAndWidths)
{
    // Two down-stand beam rows of 40 and 60 kN, permanent: bearings summed
    // 1.35 x 100 = 135 and 100; b1 = 0.2 m; at 0 degrees no dispersion.
    Group_Wall w;
    w.m.beam_kind = 1;
    w.m.beam_width_1 = 20;
    w.m.spread_angle = 0;
    w.Row(w.m.beam_loads, &w.m.beam_load_count, 2, 0, 40, 0);
    w.Row(w.m.beam_loads, &w.m.beam_load_count, 2, 0, 60, 0);
    w.Begin();
    Beam_Load_Group(&w.m, &w.run, 7, &w.set, &w.work, &w.record);
    EXPECT_NEAR(w.record.value[124], 135, tol);
    EXPECT_NEAR(w.record.value[125], 100, tol);
    EXPECT_NEAR(w.record.value[160], 0.2, tol);
    // N at the head 135 / 0.2 = 675.
    EXPECT_NEAR(w.S(FORCE_N, 0), 675, 1e-9);
    EXPECT_NEAR(w.record.value[128], 675, 1e-9);
    EXPECT_NEAR(w.record.value[133], 500, 1e-9);
}

}  // namespace
