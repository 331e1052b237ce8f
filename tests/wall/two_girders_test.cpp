// Two girders parallel to the wall (beam kind 3): the head stress of the
// more heavily loaded bearing, the spread of each girder to one side only,
// the zones that overlap on a short wall and the second girder governing
// below a lightly loaded first one.
//
// Both walls: b1 = 20 cm, b2 = 30 cm, load angle 60 degrees (c = cot 60 =
// 0.577350), clear height 2.6 m, held on two sides, no eccentricity.  For
// two girders the side limit r is 0: D(z, b) = min(b + z c, L).
#include "wall/forces/head_loads.h"

#include <gtest/gtest.h>

#include "tests/wall/forces_fixture.h"

namespace {

using forces_test::Bare_Wall;

struct Girder_Wall : Bare_Wall {
    explicit Girder_Wall(double length) : Bare_Wall(0, 1)
    {
        m.beam_kind = 3;
        m.beam_width_1 = 20;
        m.beam_width_2 = 30;
        m.spread_angle = 60;
        m.beam_offset = 500;
        m.beam_spacing = 0;
        m.beam_eccentricity = 5;   // taken as 0 for two girders
        m.beam_web_height = 0;
        m.load_pad_on = 0;
        m.wall_length = length;
        Init_Extreme_Set(&set, 0);
    }
    Extreme_Set set{};
    double results[BEAM_RESULTS];
    void Run(double f1_up, double f1_low, double f2_up, double f2_low)
    {
        Beam_Load_Forces(&m, &set, 1, m.wall_length, 2.6, 0, 500, f1_up, f1_low, f2_up, f2_low, results);
    }
    double N(int state) const { return set.value[FORCE_N][state]; }
};

TEST(Beam_Load_Forces, TwoGirdersOnAShortWallOverlap)
{
    // L = 1.0 m: s = max(1.0 - 0.25, 0.25) = 0.75 m between the bearing
    // centres.  F1 100 / 70 kN, F2 80 / 60 kN.
    // Head: max(100/0.2, 80/0.3) = 500; lower variant min(70/0.2, 60/0.3)
    // = min(350, 200) = 200.
    // Mid-height: L_m = 0.2 + 1.3 c = 0.950555, L_m2 = min(0.3 + 0.750555,
    // 1.0) = 1.0; s + 0.001 = 0.751 < 0.950555: girder 2's zone adds once,
    // N_mid = 100/0.950555 + 80/1.0 = 185.201659 (lower 70/0.950555 + 60 =
    // 133.641161); then 0.950555 - 0.75 = 0.200555 ends the loop.
    // Foot: L_f = min(0.2 + 2.6 c, 1.0) = 1.0 = L_f2; 0.751 < 1.0 adds once:
    // 100 + 80 = 180 (lower 130).
    Girder_Wall w(1.0);
    w.Run(100, 70, 80, 60);
    EXPECT_NEAR(w.results[BEAM_BEARING_2_MAX], 80, 1e-12);
    EXPECT_NEAR(w.results[BEAM_BEARING_2_MIN], 60, 1e-12);
    EXPECT_NEAR(w.results[BEAM_WIDTH_2], 0.3, 1e-12);
    EXPECT_NEAR(w.results[BEAM_MID_LENGTH], 0.9505553, 1e-6);
    EXPECT_NEAR(w.results[BEAM_MID_LENGTH_2], 1.0, 1e-12);
    EXPECT_NEAR(w.results[BEAM_FOOT_LENGTH], 1.0, 1e-12);
    EXPECT_NEAR(w.results[BEAM_FOOT_LENGTH_2], 1.0, 1e-12);
    EXPECT_EQ(w.results[BEAM_PAD_LENGTH], 0.0);
    EXPECT_NEAR(w.N(0), 500, 1e-9);
    EXPECT_NEAR(w.N(1), 200, 1e-9);
    EXPECT_NEAR(w.N(4), 185.2016592, 1e-6);
    EXPECT_NEAR(w.N(5), 133.6411615, 1e-6);
    EXPECT_NEAR(w.N(2), 180, 1e-9);
    EXPECT_NEAR(w.N(3), 130, 1e-9);
    // No eccentricity for two girders: no moment across the wall.
    EXPECT_EQ(w.set.value[FORCE_MY][8], 0.0);
    EXPECT_EQ(w.set.value[FORCE_MY][12], 0.0);
}

TEST(Beam_Load_Forces, SecondGirderGovernsBelowALightFirstOne)
{
    // L = 4.0 m: s = 3.75 m, the zones never meet.  F1 50 / 50, F2 150 /
    // 120 kN.  Mid-height: 50 / 0.950555 = 52.600830 is below girder 2's
    // 150 / L_m2 = 150 / 1.050555 = 142.781625, so both variants take
    // girder 2's values (lower 120 / 1.050555 = 114.225300).
    // Foot: L_f = 0.2 + 2.6 c = 1.701111, L_f2 = 1.801111: 50 / 1.701111 =
    // 29.392561 below 150 / 1.801111 = 83.281944 (lower 66.625555).
    Girder_Wall w(4.0);
    w.Run(50, 50, 150, 120);
    EXPECT_NEAR(w.results[BEAM_MID_LENGTH_2], 1.0505553, 1e-6);
    EXPECT_NEAR(w.results[BEAM_FOOT_LENGTH], 1.7011107, 1e-6);
    EXPECT_NEAR(w.results[BEAM_FOOT_LENGTH_2], 1.8011107, 1e-6);
    // Head: max(50/0.2, 150/0.3) = 500; lower min(250, 120/0.3 = 400) = 250.
    EXPECT_NEAR(w.N(0), 500, 1e-9);
    EXPECT_NEAR(w.N(1), 250, 1e-9);
    EXPECT_NEAR(w.N(4), 142.7816250, 1e-6);
    EXPECT_NEAR(w.N(5), 114.2253000, 1e-6);
    EXPECT_NEAR(w.N(2), 83.2819438, 1e-6);
    EXPECT_NEAR(w.N(3), 66.6255550, 1e-6);
}

}  // namespace
