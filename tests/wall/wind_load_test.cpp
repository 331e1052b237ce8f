// The wind tool's computation: peak velocity pressure profiles, facade zones
// and height strips, free-standing walls and the side loads handed to the
// wall model.  Every expected value is worked out by hand from the profiles
// and coefficient rules of the German national annex to EN 1991-1-4 as the
// tool applies them.
#include "wall/forces/wind_load.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "wall/forces/input_check.h"
#include "wall/model/wall_model.h"
#define WALL_TEST_RECORDS_WIND
#include "tests/test_records.h"

namespace {

class WindLoad : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        Reset_Wall_Model_Module();
        Wind_Reset_For_Tests();
        Wind_Start_Sets(&The_Wall_Model.wind);
    }
    // A held wall of the middle storey, 4.8 m long and 3.2 m high.
    static void Held_Wall()
    {
        The_Wall_Model.support_kind = 2;
        The_Wall_Model.situation = 0;
        The_Wall_Model.storey_height[0] = 2.6;
        The_Wall_Model.storey_height[1] = 3.2;
        The_Wall_Model.storey_height[2] = 3.6;
        The_Wall_Model.wall_length = 4.8;
    }
    static void Free_Standing_Wall(double length, double height)
    {
        The_Wall_Model.support_kind = 0;
        The_Wall_Model.situation = 0;
        The_Wall_Model.storey_height[1] = height;
        The_Wall_Model.wall_length = length;
    }
};

// q_ref = 0.39 kN/m² (wind zone 2, 60 m) in every case but the North Sea
// island, whose profile is absolute.
TEST_F(WindLoad, PeakVelocityPressureOfEveryProfileAndBand)
{
    struct Case {
        int terrain;
        double z, expected;
    } cases[] = {
        // Nordseeinsel: <= 2 m 1.1; above 1.5 (z/10)^0.19
        {0, 1.5, 1.1},
        {0, 2.0, 1.1},
        {0, 20, 1.71115},    // 1.5 * 2^0.19 = 1.5 * 1.140764
        {0, 60, 2.10834},    // 1.5 * 6^0.19 = 1.5 * 1.405558
        // küstennah: <= 4 m 1.8 q; <= 50 m 2.3 q (z/10)^0.27; above 2.6 q (z/10)^0.19
        {1, 3, 0.702},       // 1.8 * 0.39
        {1, 20, 1.08161},    // 2.3 * 0.39 * 1.205808
        {1, 60, 1.42524},    // 2.6 * 0.39 * 1.405558
        // Geländekategorie II: 1.7 q; 2.1 q (z/10)^0.24; above 2.6 q (z/10)^0.19
        {2, 3, 0.663},       // 1.7 * 0.39
        {2, 20, 0.96723},    // 2.1 * 0.39 * 1.180993
        {2, 60, 1.42524},    // 2.6 * 0.39 * 1.405558
        // Binnenland: <= 7 m 1.5 q; 1.7 q (z/10)^0.37; above 2.1 q (z/10)^0.24
        {3, 5, 0.585},       // 1.5 * 0.39
        {3, 7, 0.585},       // z_min belongs to the constant band
        {3, 8, 0.61046},     // 1.7 * 0.39 * 0.8^0.37 = 0.663 * 0.920753
        {3, 20, 0.85683},    // 1.7 * 0.39 * 1.292353
        {3, 50, 1.20263},    // 50 m still the middle band: 0.663 * 5^0.37 = 0.663 * 1.813923
        {3, 60, 1.25904},    // 2.1 * 0.39 * 1.537292
        // Geländekategorie III: <= 8 m 1.5 q; 1.6 q (z/10)^0.31; above 2.1 q (z/10)^0.24
        {4, 6, 0.585},       // 1.5 * 0.39
        {4, 20, 0.77358},    // 1.6 * 0.39 * 1.239708
        {4, 60, 1.25904},    // 2.1 * 0.39 * 1.537292
        // Geländekategorie IV: <= 16 m 1.3 q; 1.1 q (z/10)^0.40; above 1.6 q (z/10)^0.31
        {5, 10, 0.507},      // 1.3 * 0.39
        {5, 30, 0.66574},    // 1.1 * 0.39 * 3^0.4 = 0.429 * 1.551846
        {5, 60, 1.08746},    // 1.6 * 0.39 * 1.742717
        // outside the list: no pressure
        {6, 10, 0},
        {-1, 10, 0},
    };
    for (const Case &c : cases) {
        Wind_Work_Set.terrain = c.terrain;
        EXPECT_NEAR(Peak_Velocity_Pressure(c.z), c.expected, 5e-5) << "terrain " << c.terrain << " at " << c.z << " m";
    }
}

TEST_F(WindLoad, NorthSeaIslandIgnoresTheReferencePressure)
{
    Wind_Work_Set.terrain = WIND_TERRAIN_NORTH_SEA_ISLAND;
    Wind_Work_Set.qb_from_zone = 0;
    Wind_Work_Set.q_b = 5.0;
    EXPECT_DOUBLE_EQ(Peak_Velocity_Pressure(0), 1.1);
    EXPECT_DOUBLE_EQ(Peak_Velocity_Pressure(2), 1.1);
}

TEST_F(WindLoad, StartValuesGiveTheInlandPressures)
{
    // Zone 2: q_b 0.39, factor 1.0 at 60 m, q_ref 0.39; Binnenland
    // 1.5 * 0.39 = 0.585 up to 7 m, 1.7 * 0.39 * 0.8^0.37 = 0.6105 at 8 m.
    EXPECT_NEAR(Peak_Velocity_Pressure(0), 0.585, 1e-12);
    EXPECT_NEAR(Peak_Velocity_Pressure(7), 0.585, 1e-12);
    EXPECT_NEAR(Peak_Velocity_Pressure(8), 0.6105, 5e-5);
    EXPECT_DOUBLE_EQ(Wind_Work_Set.q_ref, 0.39);
}

TEST_F(WindLoad, BasicPressureAltitudeFactorAndReference)
{
    struct Case {
        int zone;
        double altitude, q_b, factor;
    // clang-format off
    } cases[] = {
        {0, 60, 0.32, 1.0},
        {1, 800, 0.39, 1.0},    // exactly 800 m: no increase
        {2, 1200, 0.47, 1.4},   // 0.2 + 1200 / 1000
        {3, 1000, 0.56, 1.2},   // 0.2 + 1000 / 1000
        {4, 60, 0.0, 1.0},      // no such zone
    };
    // clang-format on
    for (const Case &c : cases) {
        Wind_Work_Set.wind_zone = c.zone;
        Wind_Work_Set.altitude = c.altitude;
        Peak_Velocity_Pressure(10);
        EXPECT_DOUBLE_EQ(Wind_Work_Set.q_b, c.q_b) << c.zone;
        EXPECT_NEAR(Wind_Work_Set.altitude_factor, c.factor, 1e-12) << c.altitude;
        EXPECT_NEAR(Wind_Work_Set.q_ref, c.q_b * c.factor, 1e-12);
    }

    // Typed values stay as typed.
    Wind_Work_Set.qb_from_zone = 0;
    Wind_Work_Set.factor_from_altitude = 0;
    Wind_Work_Set.q_b = 0.5;
    Wind_Work_Set.altitude_factor = 1.1;
    Peak_Velocity_Pressure(10);
    EXPECT_DOUBLE_EQ(Wind_Work_Set.q_ref, 0.55);
    Wind_Work_Set.qref_from_qb = 0;
    Wind_Work_Set.q_ref = 0.7;
    // Binnenland at 5 m: 1.5 * 0.7
    EXPECT_NEAR(Peak_Velocity_Pressure(5), 1.05, 1e-12);
}

TEST_F(WindLoad, HeightStrips)
{
    // h = 40, b = 10: m = (40 - 20) / 2 + 1 = 11 -> n = 10, step 2:
    // tops 10, 12, ..., 30 and 40.
    Wind_Work_Set.building_height = 40;
    Wind_Work_Set.building_width = 10;
    Wind_Work_Set.building_depth = 10;
    Set_Wind_Zones(1);
    ASSERT_EQ(Wind_State.strip_count, 12);
    for (int i = 0; i <= 10; i++)
        EXPECT_NEAR(Wind_State.strip_top[i], 10 + 2 * i, 1e-9);
    EXPECT_DOUBLE_EQ(Wind_State.strip_top[11], 40);

    // h = 60, b = 5: m = 26 capped to 10, step 5: tops 5, 10, ..., 55, 60.
    Wind_Work_Set.building_height = 60;
    Wind_Work_Set.building_width = 5;
    Set_Wind_Zones(1);
    ASSERT_EQ(Wind_State.strip_count, 12);
    for (int i = 0; i < 12; i++)
        EXPECT_NEAR(Wind_State.strip_top[i], 5 + 5 * i, 1e-9);

    // h <= b: one strip; b < h <= 2b: two.
    Wind_Work_Set.building_height = 8;
    Wind_Work_Set.building_width = 10;
    Set_Wind_Zones(1);
    ASSERT_EQ(Wind_State.strip_count, 1);
    EXPECT_DOUBLE_EQ(Wind_State.strip_top[0], 8);
    Wind_Work_Set.building_height = 18;
    Set_Wind_Zones(1);
    ASSERT_EQ(Wind_State.strip_count, 2);
    EXPECT_DOUBLE_EQ(Wind_State.strip_top[0], 10);
    EXPECT_DOUBLE_EQ(Wind_State.strip_top[1], 18);

    // Along the facade the strips take the depth as their width: d = 12,
    // h = 18 -> tops 12 and 18.
    Wind_Work_Set.building_width = 15;
    Wind_Work_Set.building_depth = 12;
    Set_Wind_Zones(2);
    ASSERT_EQ(Wind_State.strip_count, 2);
    EXPECT_DOUBLE_EQ(Wind_State.strip_top[0], 12);
}

TEST_F(WindLoad, WindwardZoneCoefficient)
{
    // c_pe,10 of zone D by r = h/d: 0.7 up to 0.25, 0.8 from 1, linear between.
    struct Case {
        double h, d, cpe;
    } cases[] = {
        {2, 10, 0.7},      // r 0.2, limited to 0.25
        {2.5, 10, 0.7},    // r 0.25
        {6.25, 10, 0.75},  // r 0.625: 0.7 + 0.375 * 0.1 / 0.75
        {10, 10, 0.8},    {18, 12, 0.8}, {100, 10, 0.8},
    };
    for (const Case &c : cases) {
        Wind_Work_Set.building_height = c.h;
        Wind_Work_Set.building_depth = c.d;
        Wind_Work_Set.building_width = 15;
        Set_Wind_Zones(1);
        ASSERT_EQ(Wind_State.zone_count, 1);
        EXPECT_STREQ(Wind_State.zone_name[0], "");
        EXPECT_NEAR(Wind_State.zone_cpe[0], c.cpe, 1e-12) << c.h << "/" << c.d;
        EXPECT_DOUBLE_EQ(Wind_State.zone_end[0], 15);
    }
}

struct Zone {
    const char *name;
    double end, cpe;
};

void Expect_Zones(const std::vector<Zone> &zones)
{
    ASSERT_EQ(Wind_State.zone_count, static_cast<int>(zones.size()));
    for (size_t k = 0; k < zones.size(); k++) {
        EXPECT_STREQ(Wind_State.zone_name[k], zones[k].name) << k;
        EXPECT_NEAR(Wind_State.zone_end[k], zones[k].end, 1e-9) << k;
        EXPECT_NEAR(Wind_State.zone_cpe[k], zones[k].cpe, 1e-9) << k;
    }
}

TEST_F(WindLoad, SideFaceZones)
{
    // h 18, b 15, d 12: e = min(36, 12) = 12 < b; r = 18/15 = 1.2 ->
    // A = -1.2 - 0.05 * 0.2 = -1.21; A 0..2.4, B 2.4..12, C 12..15.
    Set_Wind_Zones(2);
    Expect_Zones({{"A", 2.4, -1.21}, {"B", 12, -0.8}, {"C", 15, -0.5}});
    // Mirrored: C 0..3, B 3..12.6, A 12.6..15.
    Set_Wind_Zones(3);
    Expect_Zones({{"C", 3, -0.5}, {"B", 12.6, -0.8}, {"A", 15, -1.21}});

    // b 10, h 18, d 30: e = min(36, 30) = 30 > b, 5b = 50 > e: A 0..6, B 6..10;
    // r = 1.8 -> A = -1.2 - 0.05 * 0.8 = -1.24.
    Wind_Work_Set.building_width = 10;
    Wind_Work_Set.building_depth = 30;
    Set_Wind_Zones(2);
    Expect_Zones({{"A", 6, -1.24}, {"B", 10, -0.8}});
    Set_Wind_Zones(3);
    Expect_Zones({{"B", 4, -0.8}, {"A", 10, -1.24}});

    // b 2, h 18, d 30: 5b = 10 <= e = 30: one zone A; r = 9 limited to 5 -> -1.4.
    Wind_Work_Set.building_width = 2;
    Set_Wind_Zones(2);
    Expect_Zones({{"A", 2, -1.4}});
    Set_Wind_Zones(3);
    Expect_Zones({{"A", 2, -1.4}});

    // r below 1: A stays -1.2 (h 5, b 15, d 12: e = 10 < b).
    Wind_Work_Set.building_height = 5;
    Wind_Work_Set.building_width = 15;
    Wind_Work_Set.building_depth = 12;
    Set_Wind_Zones(2);
    Expect_Zones({{"A", 2, -1.2}, {"B", 10, -0.8}, {"C", 15, -0.5}});
}

TEST_F(WindLoad, StartValuesResultants)
{
    // Wall 3.5..8.5 m along the facade, 6..9 m high (5 m x 3 m = 15 m²).
    // Direction 1: one strip 0..15 (b = 15 < h = 18 <= 30), zone D 0.8:
    //   15 * 0.8 * q_p(15) = 15 * 0.8 * 0.663 * 1.5^0.37
    //   = 15 * 0.8 * 0.663 * 1.161860 = 9.24376 kN.
    // Directions 2 and 3: strip 0..12 (d = 12), the wall lies in zone B:
    //   15 * -0.8 * 0.663 * 1.2^0.37 = 15 * -0.8 * 0.663 * 1.069786 = -8.51122 kN.
    Wind_State.free_standing = 0;
    Calc_Wind_Resultants();
    EXPECT_NEAR(Wind_State.pressure_resultant, 9.24376, 5e-5);
    EXPECT_NEAR(Wind_State.suction_resultant, -8.51122, 5e-5);
    EXPECT_EQ(std::round(Wind_State.pressure_resultant * 100) / 100, 9.24);
    EXPECT_EQ(std::round(Wind_State.suction_resultant * 100) / 100, -8.51);
    // Direction 3 is left behind.
    EXPECT_STREQ(Wind_State.zone_name[0], "C");
}

TEST_F(WindLoad, IntegrationOverStripsAndZones)
{
    // Binnenland, q_ref 0.39; h 30, b 10, d 12.  Direction 2: strips of
    // width d = 12, h - 2d = 6, m = 6 / 2 + 1 = 4, step 1.5: tops 12, 13.5,
    // 15, 16.5, 18 and 30.  e = min(60, 12) = 12 > b = 10, 5b > e:
    // A 0..2.4 (r = 3: -1.2 - 0.05 * 2 = -1.3), B 2.4..10.
    // Wall x 1.4..3.4, z 11..14 crosses zone A|B at 2.4 and strips at 12, 13.5.
    Wind_Work_Set.building_height = 30;
    Wind_Work_Set.building_width = 10;
    Wind_Work_Set.building_depth = 12;
    Wind_Work_Set.area_offset = 1.4;
    Wind_Work_Set.area_length = 2;
    Wind_Work_Set.area_bottom = 11;
    Wind_Work_Set.area_height = 3;
    Set_Wind_Zones(2);
    ASSERT_EQ(Wind_State.strip_count, 6);
    // q_p(12) = 0.663 * 1.2^0.37 = 0.709268; q_p(13.5) = 0.663 * 1.35^0.37 = 0.740861;
    // q_p(15) = 0.663 * 1.5^0.37 = 0.770313.
    // Strip 0..12:    z 11..12   (1.0):  A 1.0 m * -1.3, B 1.0 m * -0.8
    // Strip 12..13.5: z 12..13.5 (1.5):  the same widths
    // Strip 13.5..15: z 13.5..14 (0.5)
    // sum = -(1.3 + 0.8) * (1.0 * 0.709268 + 1.5 * 0.740861 + 0.5 * 0.770313)
    //     = -2.1 * (0.709268 + 1.111292 + 0.385157) = -2.1 * 2.205717 = -4.632006
    EXPECT_NEAR(Integrate_Wind_Zones(), -4.63201, 5e-5);

    // A wall above the building adds nothing beyond the last strip.
    Wind_Work_Set.area_bottom = 40;
    EXPECT_DOUBLE_EQ(Integrate_Wind_Zones(), 0);
}

struct Free_Case {
    double length;
    std::vector<double> bounds, cp;
    int distinct;
};

TEST_F(WindLoad, FreeStandingZones)
{
    // H = 3 m: 0.3H = 0.9, 2H = 6, 4H = 12.
    const Free_Case cases[] = {
        // L/H = 1: A 2.3, B 1.4; boundaries 0, 0.9, 2.1, 3; middle zone sees B
        // from both ends.
        {3, {0, 0.9, 2.1, 3}, {2.3, 1.4, 2.3}, 2},
        // L/H = 4: A 2.3 + 0.3 = 2.6, B 1.4 + 0.2 = 1.6, C 1.2 + 0.1 = 1.3;
        // 2H = L - 2H = 6 coincide; 0.9..6 is B from the left, 6..11.1 B from
        // the right: one zone.
        {12, {0, 0.9, 11.1, 12}, {2.6, 1.6, 2.6}, 2},
        // L/H = 10: A 2.9 + 0.1 * 5 = 3.4, B 1.8 + 0.06 * 5 = 2.1,
        // C 1.4 + 0.06 * 5 = 1.7, D 1.2.
        {30, {0, 0.9, 6, 12, 18, 24, 29.1, 30}, {3.4, 2.1, 1.7, 1.2, 1.7, 2.1, 3.4}, 4},
        // L <= 0.3H: one zone A 2.3.
        {0.9, {0, 0.9}, {2.3}, 1},
        // L/H = 40 beyond the table: A 3.4, B 2.1, C 1.7.
        {120, {0, 0.9, 6, 12, 108, 114, 119.1, 120}, {3.4, 2.1, 1.7, 1.2, 1.7, 2.1, 3.4}, 4},
    };
    for (const Free_Case &c : cases) {
        Wind_State.free_standing = 1;
        Wind_Work_Set.area_height = 3;
        Wind_Work_Set.area_length = c.length;
        Wind_Work_Set.chosen_zone = 1;
        Calc_Wind_Resultants();
        ASSERT_EQ(Wind_State.free_boundary_count, static_cast<int>(c.bounds.size())) << c.length;
        for (size_t i = 0; i < c.bounds.size(); i++)
            EXPECT_NEAR(Wind_State.free_boundary[i], c.bounds[i], 1e-9) << c.length << " " << i;
        for (size_t i = 0; i < c.cp.size(); i++)
            EXPECT_NEAR(Wind_State.free_cp_net[i], c.cp[i], 1e-9) << c.length << " " << i;
        EXPECT_EQ(Wind_State.distinct_zones, c.distinct) << c.length;
    }
}

TEST_F(WindLoad, FreeStandingLoads)
{
    // L = 30, H = 3, base 0: q = q_p(3) = 1.5 * 0.39 = 0.585.
    Wind_State.free_standing = 1;
    Wind_Work_Set.area_height = 3;
    Wind_Work_Set.area_length = 30;
    Wind_Work_Set.chosen_zone = 2;
    Wind_Work_Set.surface = 1;
    Calc_Wind_Resultants();
    // zone 2 (B): 2.1 * 0.585 = 1.2285; friction "rauh" 0.02: 2 * 30 * 0.585 * 0.02 = 0.702
    EXPECT_NEAR(Wind_State.free_transverse, 1.2285, 1e-9);
    EXPECT_NEAR(Wind_State.free_longitudinal, 0.702, 1e-9);

    // A base of 6 m: q = q_p(9) = 1.7 * 0.39 * 0.9^0.37 = 0.663 * 0.961765 = 0.637650;
    // "sehr rauh" 0.04: 2 * 30 * 0.637650 * 0.04 = 1.530360
    Wind_Work_Set.base_height = 6;
    Wind_Work_Set.surface = 2;
    Calc_Wind_Resultants();
    EXPECT_NEAR(Wind_State.free_longitudinal, 1.53036, 5e-5);

    // chosen zone 9 with 2 distinct zones becomes 2.
    Wind_Work_Set.area_length = 3;
    Wind_Work_Set.chosen_zone = 9;
    Calc_Wind_Resultants();
    EXPECT_EQ(Wind_State.distinct_zones, 2);
    EXPECT_EQ(Wind_Work_Set.chosen_zone, 2);
    // A zone number below 1 (from a damaged file) is taken as zone 1.
    Wind_Work_Set.chosen_zone = 0;
    Calc_Wind_Resultants();
    EXPECT_EQ(Wind_Work_Set.chosen_zone, 1);
}

TEST_F(WindLoad, LoadsOfAHeldWall)
{
    Held_Wall();
    double p = 99, s = 99;
    ASSERT_EQ(Calc_Wind_Load(&The_Wall_Model, 1, &p, &s), 1);
    EXPECT_EQ(Wind_State.error_state, 0);
    // The side set takes the loaded area: 3.2 m (middle storey) x 4.8 m.
    EXPECT_DOUBLE_EQ(The_Wall_Model.wind.transverse.area_height, 3.2);
    EXPECT_DOUBLE_EQ(The_Wall_Model.wind.transverse.area_length, 4.8);
    // Wall z 6..9.2, x 3.5..8.3 lies in one strip and one zone each way:
    // pressure 0.8 * q_p(15) = 0.8 * 0.663 * 1.161860 = 0.616250 kN/m²,
    // suction -0.8 * q_p(12) = -0.8 * 0.663 * 1.069786 = -0.567415 kN/m².
    EXPECT_NEAR(p, 0.616250, 5e-6);
    EXPECT_NEAR(s, -0.567415, 5e-6);
    // The longitudinal set took the work set's data.
    EXPECT_TRUE(Same_Wind_Set(The_Wall_Model.wind.longitudinal, Wind_Work_Set));

    // In the wall's plane per metre of height: 0.616250 * 4.8 = 2.958002 kN/m.
    ASSERT_EQ(Calc_Wind_Load(&The_Wall_Model, 0, &p, &s), 1);
    EXPECT_NEAR(p, 2.958002, 5e-6);
    EXPECT_NEAR(s, -2.723591, 5e-6);  // -0.567415 * 4.8
    // The load sheet passes 2 for the same side.
    double p2 = 0, s2 = 0;
    ASSERT_EQ(Calc_Wind_Load(&The_Wall_Model, 2, &p2, &s2), 1);
    EXPECT_DOUBLE_EQ(p2, p);
    EXPECT_DOUBLE_EQ(s2, s);
}

// The loads come from the record handed over, its sets and its wall, not
// from the wall of the run: a second wall beside The_Wall_Model gets the
// held wall's 0.616250 kN/m² (LoadsOfAHeldWall) while the wall of the run,
// free-standing with other sets, keeps its sets; the input check of the
// second wall computes on it too.
TEST_F(WindLoad, LoadsOfTheRecordHandedOver)
{
    Free_Standing_Wall(3, 3);
    Wind_Start_Sets(&The_Wall_Model.wind);
    The_Wall_Model.wind.transverse.terrain = WIND_TERRAIN_COASTAL;
    const Wall_Wind_Sets run_sets = The_Wall_Model.wind;

    Wall_Model other{};
    Default_Wall_Model(&other);   // a held wall of the middle storey, 4.8 m x 3.2 m
    double p = 0, s = 0;
    ASSERT_EQ(Calc_Wind_Load(&other, 1, &p, &s), 1);
    EXPECT_NEAR(p, 0.616250, 5e-6);
    EXPECT_NEAR(s, -0.567415, 5e-6);
    EXPECT_DOUBLE_EQ(other.wind.transverse.area_length, 4.8);
    EXPECT_TRUE(Same_Wind_Set(The_Wall_Model.wind.transverse, run_sets.transverse));
    EXPECT_TRUE(Same_Wind_Set(The_Wall_Model.wind.longitudinal, run_sets.longitudinal));

    other.wind_pressure_transverse = other.wind_suction_transverse = 0;
    EXPECT_EQ(Check_Wall_Input(&other, nullptr, 0), 0);
    EXPECT_NEAR(other.wind_pressure_transverse, 0.616250, 5e-6);
    EXPECT_TRUE(Same_Wind_Set(The_Wall_Model.wind.transverse, run_sets.transverse));
    // A refused block of the other wall gives it no loads.
    other.wind.block_refused = 1;
    EXPECT_EQ(Calc_Wind_Load(&other, 1, &p, &s), 0);
    EXPECT_EQ(p, 0);
    Free_Wall_Model(&other);
}

TEST_F(WindLoad, LoadsOfAFreeStandingWall)
{
    Free_Standing_Wall(3, 3);
    double p = 0, s = 0;
    // Zone 1 (A) 2.3 * q_p(3) = 2.3 * 0.585 = 1.3455 kN/m².
    ASSERT_EQ(Calc_Wind_Load(&The_Wall_Model, 1, &p, &s), 1);
    EXPECT_NEAR(p, 1.3455, 1e-9);
    EXPECT_NEAR(s, -1.3455, 1e-9);
    // Friction "rauh": 2 * 3 * 0.585 * 0.02 = 0.0702 kN/m.
    ASSERT_EQ(Calc_Wind_Load(&The_Wall_Model, 0, &p, &s), 1);
    EXPECT_NEAR(p, 0.0702, 1e-9);
    EXPECT_NEAR(s, -0.0702, 1e-9);
    // The building's dimensions do not matter for a free-standing wall.
    The_Wall_Model.wind.transverse.building_height = 0;
    EXPECT_EQ(Calc_Wind_Load(&The_Wall_Model, 1, &p, &s), 1);
}

TEST_F(WindLoad, UnusableBuildingDimensions)
{
    struct Case {
        const char *what;
        void (*spoil)(Wind_Sheet_Data *);
        int error;
    } cases[] = {
        {"height 0", [](Wind_Sheet_Data *s) { s->building_height = 0; }, 1},
        {"width 0", [](Wind_Sheet_Data *s) { s->building_width = 0; }, 2},
        {"depth 0", [](Wind_Sheet_Data *s) { s->building_depth = 0; }, 3},
        // 6 + 3.2 > 9
        {"wall above the roof", [](Wind_Sheet_Data *s) { s->building_height = 9; }, 1},
        // 3.5 + 4.8 > 8
        {"wall beyond the facade", [](Wind_Sheet_Data *s) { s->building_width = 8; }, 2},
        // depth 0 is found, then the too high wall replaces it
        {"later finding wins",
         [](Wind_Sheet_Data *s) {
             s->building_depth = 0;
             s->area_bottom = 20;
         },
         1},
    };
    for (const Case &c : cases) {
        Reset();
        Held_Wall();
        c.spoil(&The_Wall_Model.wind.transverse);
        const Wind_Sheet_Data other = The_Wall_Model.wind.longitudinal;
        double p = 99, s = 99;
        EXPECT_EQ(Calc_Wind_Load(&The_Wall_Model, 1, &p, &s), 0) << c.what;
        EXPECT_EQ(Wind_State.error_state, c.error) << c.what;
        EXPECT_EQ(p, 0) << c.what;
        EXPECT_EQ(s, 0) << c.what;
        EXPECT_TRUE(std::isfinite(Wind_State.pressure_resultant)) << c.what;
        EXPECT_TRUE(std::isfinite(Wind_State.suction_resultant)) << c.what;
        EXPECT_TRUE(Same_Wind_Set(other, The_Wall_Model.wind.longitudinal)) << c.what;
    }
}

TEST_F(WindLoad, NegativeDimensionsAreTakenAsPositive)
{
    Held_Wall();
    The_Wall_Model.wind.transverse.building_height = -18;
    The_Wall_Model.wind.transverse.area_offset = -3.5;
    double p = 0, s = 0;
    ASSERT_EQ(Calc_Wind_Load(&The_Wall_Model, 1, &p, &s), 1);
    EXPECT_DOUBLE_EQ(The_Wall_Model.wind.transverse.building_height, 18);
    EXPECT_DOUBLE_EQ(The_Wall_Model.wind.transverse.area_offset, 3.5);
    EXPECT_NEAR(p, 0.616250, 5e-6);
}

TEST_F(WindLoad, ZeroWallSizeIsTheUnitArea)
{
    // No wall length, no load-introduction length and no storey height:
    // the loads are spread over 1 m x 1 m.  The area 3.5..4.5 x 6..7 still
    // lies in one strip and zone: pressure 0.8 * q_p(15) = 0.616250 kN/m².
    Held_Wall();
    The_Wall_Model.wall_length = 0;
    The_Wall_Model.storey_height[1] = 0;
    double p = 0, s = 0;
    ASSERT_EQ(Calc_Wind_Load(&The_Wall_Model, 1, &p, &s), 1);
    EXPECT_DOUBLE_EQ(Wind_State.loaded_width, 1.0);
    EXPECT_DOUBLE_EQ(Wind_State.loaded_height, 1.0);
    EXPECT_NEAR(p, 0.616250, 5e-6);
    ASSERT_EQ(Calc_Wind_Load(&The_Wall_Model, 0, &p, &s), 1);
    EXPECT_NEAR(p, 0.616250, 5e-6);  // resultant 0.616250 kN / 1 m
}

TEST_F(WindLoad, ZeroToolDimensionsNeverDivide)
{
    // A held wall with no depth and no width: the ratios take their limits.
    Wind_State.free_standing = 0;
    Wind_Work_Set.building_depth = 0;
    Wind_Work_Set.building_width = 0;
    Calc_Wind_Resultants();
    EXPECT_TRUE(std::isfinite(Wind_State.pressure_resultant));
    EXPECT_TRUE(std::isfinite(Wind_State.suction_resultant));
    Wind_Work_Set.building_height = 0;
    Calc_Wind_Resultants();
    EXPECT_EQ(Wind_State.pressure_resultant, 0);

    // A free-standing area without height: every point lies beyond 4H from
    // both ends, zone D 1.2 over the whole length: 1.2 * q_p(0) = 1.2 * 0.585.
    Wind_State.free_standing = 1;
    Wind_Work_Set.area_height = 0;
    Wind_Work_Set.area_length = 5;
    Calc_Wind_Resultants();
    EXPECT_EQ(Wind_State.free_boundary_count, 2);
    EXPECT_NEAR(Wind_State.free_transverse, 0.702, 1e-9);
    // ... and without length either: one zone of no length, still zone D.
    Wind_Work_Set.area_length = 0;
    Calc_Wind_Resultants();
    EXPECT_EQ(Wind_State.free_boundary_count, 2);
    EXPECT_EQ(Wind_State.distinct_zones, 1);
    EXPECT_NEAR(Wind_State.free_transverse, 0.702, 1e-9);
    EXPECT_EQ(Wind_State.free_longitudinal, 0);
}

TEST_F(WindLoad, LoadedAreaFollowsTheSituation)
{
    Held_Wall();
    // upper storey for 2, 3, 5; lower for 6, 7, 8; middle for 0, 1, 4.
    const double heights[9] = {3.2, 3.2, 2.6, 2.6, 3.2, 2.6, 3.6, 3.6, 3.6};
    for (int situation = 0; situation < 9; situation++) {
        The_Wall_Model.situation = situation;
        double w = 0, h = 0;
        Wind_Area_Size(&w, &h);
        EXPECT_DOUBLE_EQ(h, heights[situation]) << situation;
        EXPECT_DOUBLE_EQ(w, 4.8);
    }
    // The larger of load-introduction length and wall length, the load
    // sheet's working value while it is open.
    The_Wall_Model.load_introduction_length = 6;
    double w = 0;
    Wind_Area_Size(&w, nullptr);
    EXPECT_DOUBLE_EQ(w, 6);
    double working = 7.5;
    Wind_Set_Sheet_Introduction_Length(&working);
    Wind_Area_Size(&w, nullptr);
    EXPECT_DOUBLE_EQ(w, 7.5);
    Wind_Set_Sheet_Introduction_Length(nullptr);
    Wind_Area_Size(&w, nullptr);
    EXPECT_DOUBLE_EQ(w, 6);
}

// An edited set is not overwritten by the other side's computation; its
// area is the wall's loaded area all the same (never typed: a confirmed set
// that kept an old area would give the loads of another wall).
TEST_F(WindLoad, EditedSetFollowsTheWallsAreaAndIsNotOverwritten)
{
    Held_Wall();
    The_Wall_Model.wind.transverse.edited = 1;
    The_Wall_Model.wind.longitudinal.edited = 1;
    The_Wall_Model.wind.longitudinal.terrain = WIND_TERRAIN_CATEGORY_IV;
    double p = 0, s = 0;
    ASSERT_EQ(Calc_Wind_Load(&The_Wall_Model, 1, &p, &s), 1);
    // The loaded area 3.2 m x 4.8 m, one strip and one zone: the pressure
    // 0.616250 kN/m² of the worked case above (15.36 m² of 0.616250 over
    // 3.2 x 4.8).
    EXPECT_DOUBLE_EQ(The_Wall_Model.wind.transverse.area_length, 4.8);
    EXPECT_DOUBLE_EQ(The_Wall_Model.wind.transverse.area_height, 3.2);
    EXPECT_NEAR(p, 0.616250, 5e-6);
    EXPECT_EQ(The_Wall_Model.wind.longitudinal.terrain, WIND_TERRAIN_CATEGORY_IV);
    EXPECT_EQ(The_Wall_Model.wind.longitudinal.edited, 1);
}

}  // namespace
