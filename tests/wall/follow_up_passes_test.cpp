// The follow-up passes of the calculation driver through Calc_Wall, on
// walls whose internal forces are made by hand (the extremization is
// replaced through the driver's test hook): the row tables of the model
// with every check on, per metre and for the whole wall; the governing
// design situation with its rows; the buckling pass with and without the
// unintended horizontal load; the load pad; the options of the check
// record after the passes; the minimum load with the real extremization;
// what one pass row hands the engine.
// Every expected number is worked out in the comment beside it.
#include "wall/forces/follow_up_passes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "annex/active_annex.h"
#include "annex/ec6_group.h"
#include "masonry/check_engine.h"
#include "masonry/check_record.h"
#include "material/masonry_material.h"
#include "platform/gui_library.h"
#include "platform/module_reset.h"
#include "tests/driver_wall.h"
#include "tests/hand_forces.h"
#include "tests/test_support.h"
#include "wall/forces/calc_wall.h"
#include "wall/listing/conclusion_listing.h"
#include "wall/listing/location_checks.h"
#include "wall/listing/check_tables.h"
#include "wall/forces/extremize.h"
#include "wall/model/wall_model.h"

using test_support::Install_Dir;
using test_support::Location_Forces;
using test_support::Scratch_Dir;
using test_support::Set_By_Location;

namespace {

struct Hand_Forces {
    Extreme_Set persistent, accidental, service;
    Extreme_Set frequent;         // used when use_frequent is set, else service
    bool use_frequent = false;
    int mask = 0;
    double bearing_1 = 0.0;   // position 124 of the ultimate extremes
    double fh = 0.0;          // position 194: F_h perpendicular to the wall
    double bearing_2 = 0.0;   // position 126: girder 2
} Hand;

int Hand_Extremizer(Wall_Model *wall, Combination_Run run, FILE *)
{
    switch (run) {
    case COMBINATION_PERSISTENT:
    case COMBINATION_ACCIDENTAL:
    case COMBINATION_SEISMIC:
        wall->uls_set = run == COMBINATION_PERSISTENT ? Hand.persistent : Hand.accidental;
        Init_Extreme_Record(&wall->uls_extremes, 0);
        wall->uls_extremes.value[124] = Hand.bearing_1;
        wall->uls_extremes.value[194] = Hand.fh;
        wall->uls_extremes.value[126] = Hand.bearing_2;
        break;
    case COMBINATION_RARE: wall->sls_set = Hand.service; break;
    case COMBINATION_FREQUENT: wall->sls2_set = Hand.use_frequent ? Hand.frequent : Hand.service; break;
    }
    return Hand.mask;
}

// The shear forces of every state of a set.
void Add_Shear(Extreme_Set &set, double v_perp)
{
    for (int s = 0; s < EXTREME_STATES; s++)
        set.value[FORCE_VY][s] = v_perp;
    for (int k = 0; k < LOW_N_STATES; k++)
        set.low_n[FORCE_VY][k] = v_perp;
}

class FollowUpPasses : public ::testing::Test {
protected:
    Wall_Model &w = The_Wall_Model;

    void SetUp() override
    {
        setenv("DATA", Install_Dir().c_str(), 1);
        setenv("EXEC", (Install_Dir() + "/exec").c_str(), 1);
        setenv("DRAM", Scratch_Dir("follow_dram").c_str(), 1);
        setenv("TEMP", Scratch_Dir("follow_temp").c_str(), 1);
        Hand = Hand_Forces{};
        Set_Calc_Wall_Extremizer(Hand_Extremizer);
    }
    void TearDown() override { Reset_Calc_Wall_Module(); }

    // A DIN wall of typed masonry (f_k 10, f_bt 0.5, f_vk0 0.2) in
    // situation with 20 cm slabs: h' = storey_h - 0.2 m; every load table
    // empty, compression and buckling requested.
    void Wall(int situation, double storey_h, double d_cm, double length)
    {
        test_support::Driver_Wall(w, 0, situation, 1, storey_h, d_cm, length);
        Masonry_Design_Options *o = w.options;
        o->shear_alpha = o->shear_factor_c = 0.0;
        o->ignore_fvk0 = o->head_joint_unmortared = 0;
        o->pressure_factor = 0.0;
    }

    // Every check the wall program offers on, with a girder of 20 cm at
    // 50 cm from the wall end carrying 150 kN, and a typed transverse wind
    // of 0.8 kN/m2 (variable).
    void Every_Check()
    {
        Masonry_Design_Options *o = w.options;
        o->check_planned_eccentricity = o->check_shear = o->check_partial_area = o->check_minimum_load = 1;
        o->combined_check = 1;
        w.beam_kind = 2;
        w.load_pad_on = 0;
        w.beam_width_1 = 20.0;
        w.beam_offset = 50.0;
        w.beam_spacing = 0.0;
        w.beam_eccentricity = 0.0;
        w.wind_on = 1;
        w.wind_kind = 3;
        w.wind_mode_transverse = 2;
        w.wind_pressure_transverse = 0.8;
        w.wind_suction_transverse = -0.5;
        Hand.bearing_1 = 150.0;
    }
};

// End wall (situation 1, left line: the minimum load is checked) of 24 cm,
// h' = 2.5 m, l = 2.0 m, DIN: f_d = 0.85 x 10 / 1.5 = 5.666667, A = 4800
// cm2.  Ultimate: N = 100 kN/m centric, v_perp = 10 kN/m everywhere;
// serviceability: N = 80 kN/m centric.  Whole-wall values (f = 1), then per
// metre (f = 1/2).
// - Compression, each row: e = 0.05 d = 0.012, Phi = 0.9, N_Rd = 0.9 x
//   5.666667 x 4800 x 0.1 = 2448 kN, N = 200 kN, U = 0.081699.
// - Buckling (six rows at mid-height): h_k = 0.75 x 2.5 = 1.875, lambda =
//   7.8125, e_m = e_a = 1.875/450 = 0.0041667, Phi = 1.14 x 0.965278 - 0.024
//   x 7.8125 = 0.912917, N_Rd = 2483.133 kN, U = 0.080543.
// - Shear: d_c = 0.24, sigma = 0.2 MN / 0.48 m2 = 0.416667, f_vd = (0.2 +
//   0.25)/1.5 = 0.3, V_Rd = 0.24 x 0.3 x 2 / 1.5 x 1000 = 96 kN, V = 20 kN,
//   U = 0.208333.
// - Partial area: A1 = 20 x 24 = 480 cm2; a1 = min(200 - 50 - 20, 50) = 50 <
//   3 x 20: alpha = 1 + 0.1 x 50/20 = 1.25; sigma_1d = 0.15/0.048 = 3.125,
//   sigma_Rd = 7.083333, U = 0.441176 (the girder force is not scaled).
// - Horizontal loads perpendicular to the wall, F_h = 4 kN/m: F = 4 x 2 =
//   8 kN on the whole wall face, A1 = 200 x 24 = 4800 cm2, alpha = 1.3 (no
//   factor given); sigma_1d = 0.008/0.48 = 0.016667, sigma_Rd = 7.366667,
//   U = 0.002262; the block's force is scaled.
// - Planned eccentricity: e = 0, U = 0; limits d/3 = 8 cm and l/3.
// - Minimum load: q = 1.5 x 0.8 = 1.2 kN/m2, a = d/2 = 0.12, N_hm,Rd = 3 x
//   1.2 x 2.5^2 x 2 / (16 (0.12 - 2.5/300)) = 25.186567 kN; N_hm,Ed = 80 x 2
//   = 160 kN of row 11; ratio 6.352593.
TEST_F(FollowUpPasses, EveryCheckPerMetreAndForTheWholeWall)
{
    for (int per_metre : {0, 1}) {
        SCOPED_TRACE(per_metre);
        const double f = per_metre ? 0.5 : 1.0;
        Wall(1, 2.7, 24, 2.0);
        Every_Check();
        w.print_control.per_metre = per_metre;
        w.perpendicular_on = 1;
        Hand.fh = 4.0;
        Hand.persistent = Set_By_Location({100, 0, 0}, {100, 0, 0}, {100, 0, 0});
        Add_Shear(Hand.persistent, 10.0);
        Hand.service = Set_By_Location({80, 0, 0}, {80, 0, 0}, {80, 0, 0});
        ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
        EXPECT_EQ(w.result_status & 0x1, 0u) << std::hex << w.result_status;
        EXPECT_EQ(w.result_checks & 0x41F, 0x41Fu) << std::hex << w.result_checks;

        // 30 rows and the 12 low-N rows behind them, here of the same forces.
        ASSERT_EQ(w.compression_table_count, 42);
        for (int k = 0; k < 42; k++) {
            SCOPED_TRACE(k);
            const Wall_Compression_Row &x = w.compression_table[k];
            EXPECT_STREQ(x.perp_text, "ok");
            EXPECT_NEAR(x.n_ed, 200.0 * f, 1e-9);
            EXPECT_NEAR(x.e_perp, 0.012, 1e-12);
            EXPECT_NEAR(x.phi_perp, 0.9, 1e-12);
            EXPECT_NEAR(x.nrd_perp, 2448.0 * f, 1e-3);
            EXPECT_NEAR(x.u_perp, 0.081699, 1e-6);
            EXPECT_DOUBLE_EQ(x.gamma_m, 1.5);
            EXPECT_EQ(x.flags, 0x2);
        }
        ASSERT_EQ(w.buckling_table_count, 10);
        for (int j = 0; j < 10; j++) {
            SCOPED_TRACE(j);
            const Wall_Buckling_Row &b = w.buckling_table[j];
            EXPECT_STREQ(b.buck_perp_text, "ok");
            EXPECT_NEAR(b.buck_n_ed, 200.0 * f, 1e-9);
            EXPECT_NEAR(b.phim_perp, 0.912917, 1e-6);
            EXPECT_NEAR(b.buck_nrd_perp, 2483.133 * f, 1e-2);
            EXPECT_NEAR(b.buck_u_perp, 0.080543, 1e-6);
            EXPECT_EQ(b.flags, 0x2);
            // No moment in the plane: the combined check has no case to
            // make, its row keeps only the normal force.
            EXPECT_NEAR(w.combined_table[j].comb_n_ed, 200.0 * f, 1e-9);
        }
        ASSERT_EQ(w.shear_table_count, 42);
        for (int j = 0; j < 42; j++) {
            SCOPED_TRACE(j);
            const Wall_Shear_Row &s = w.shear_table[j];
            EXPECT_STREQ(s.shear_perp_text, "ok");
            EXPECT_NEAR(s.shear_v_perp, 20.0 * f, 1e-9);
            EXPECT_NEAR(s.ac_perp, 0.48, 1e-12);
            EXPECT_NEAR(s.vrd_perp, 96.0 * f, 1e-6);
            EXPECT_NEAR(s.shear_u_perp, 0.208333, 1e-6);
            EXPECT_EQ(s.flags, 0x2);
        }
        const Wall_Partial_Area &pa = w.partial_area;
        EXPECT_EQ(w.partial_area_mode, 2);
        EXPECT_NEAR(w.res_plate_area_perp, 4800.0, 1e-9);
        EXPECT_STREQ(pa.perp_text, "ok");
        EXPECT_NEAR(pa.perp.bearing_load, 8.0 * f, 1e-12);
        EXPECT_NEAR(pa.perp.area_alpha, 1.3, 1e-12);
        EXPECT_NEAR(pa.perp.sigma_1d, 0.016667, 1e-6);
        EXPECT_NEAR(pa.perp.utilisation, 0.002262, 1e-6);
        EXPECT_EQ(pa.perp_flags, 0);
        EXPECT_STREQ(pa.text_1, "ok");
        EXPECT_DOUBLE_EQ(pa.girder[0].bearing_load, 150.0);
        EXPECT_NEAR(pa.girder[0].area_alpha, 1.25, 1e-12);
        EXPECT_NEAR(pa.girder[0].sigma_1d, 3.125, 1e-9);
        EXPECT_NEAR(pa.girder[0].utilisation, 0.441176, 1e-6);
        EXPECT_EQ(pa.flags, 0);
        ASSERT_EQ(w.sls_table_count, 30);
        for (int k = 0; k < 30; k++) {
            SCOPED_TRACE(k);
            const Wall_Sls_Row &s = w.sls_table[k];
            // The mid-height rows come from a run without the request.
            EXPECT_STREQ(s.perp_text, k % 3 == 2 ? "" : "ok");
            EXPECT_NEAR(s.n_k, k % 3 == 2 ? 0.0 : 160.0 * f, 1e-9);
            EXPECT_NEAR(s.limit_perp, 8.0, 1e-12);
            EXPECT_NEAR(s.limit_inplane, 2.0 / 3.0, 1e-12);
            EXPECT_EQ(s.flags, 0);
        }
        const Wall_Min_Load &m = w.min_load;
        EXPECT_STREQ(m.text, "ok");
        EXPECT_NEAR(m.wind_pressure, 1.2, 1e-12);
        EXPECT_NEAR(m.bearing, 0.12, 1e-12);
        EXPECT_NEAR(m.n, 160.0 * f, 1e-9);
        EXPECT_NEAR(m.limit, 25.186567 * f, 1e-6);
        EXPECT_NEAR(m.utilisation, 6.352593, 1e-6);
        EXPECT_EQ(w.min_load_row_count, 30);
        // The largest utilisation: the partial-area pressure.
        EXPECT_NEAR(w.res_max_utilisation, 0.441176, 1e-6);
    }
}

// Two girders side by side (beam kind 3), l = 2 m: each plate from the
// wall end (a1 = 0: alpha = 1 + 0 = 1.0), 24 cm wide.  Girder 1, b1 = 20
// cm, 150 kN: A1 = 480 cm2, sigma_1d = 3.125, U = 3.125/5.666667 =
// 0.551471; girder 2, b2 = 30 cm, 100 kN: A1 = 720 cm2, sigma_1d = 0.1/0.072
// = 1.388889, U = 0.245098.  With b2 = 0 only the first block is made.
TEST_F(FollowUpPasses, TwoGirders)
{
    for (double b2 : {30.0, 0.0}) {
        SCOPED_TRACE(b2);
        Wall(1, 2.7, 24, 2.0);
        Every_Check();
        w.beam_kind = 3;
        w.beam_width_2 = b2;
        Hand.bearing_2 = 100.0;
        Hand.persistent = Set_By_Location({100, 0, 0}, {100, 0, 0}, {100, 0, 0});
        Hand.service = Set_By_Location({80, 0, 0}, {80, 0, 0}, {80, 0, 0});
        ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
        const Wall_Partial_Area &pa = w.partial_area;
        EXPECT_STREQ(pa.text_1, "ok");
        EXPECT_NEAR(pa.girder[0].area_alpha, 1.0, 1e-12);
        EXPECT_NEAR(pa.girder[0].utilisation, 0.551471, 1e-6);
        if (b2 > 0) {
            EXPECT_NEAR(w.res_plate_area_2, 720.0, 1e-9);
            EXPECT_STREQ(pa.text_2, "ok");
            EXPECT_DOUBLE_EQ(pa.girder[1].bearing_load, 100.0);
            EXPECT_NEAR(pa.girder[1].sigma_1d, 1.388889, 1e-6);
            EXPECT_NEAR(pa.girder[1].utilisation, 0.245098, 1e-6);
        } else {
            EXPECT_STREQ(pa.text_2, "");
            EXPECT_EQ(pa.girder[1].bearing_load, 0.0);
            EXPECT_EQ(pa.girder[1].utilisation, 0.0);
        }
        // Girder 2 was checked on a record of its own: the main pass's
        // plate stays girder 1's, at its edge distance.
        const Check_Records &records = *Last_Calc_Wall_Records();
        EXPECT_DOUBLE_EQ(records.run[CHECK_RUN_MAIN].options->plate_length, 20.0);
        EXPECT_DOUBLE_EQ(records.run[CHECK_RUN_MAIN].options->plate_edge_distance, 50.0);
        if (b2 > 0) {
            EXPECT_DOUBLE_EQ(records.run[CHECK_RUN_AREA_2].options->plate_length, b2);
        }
    }
}

// The end wall of the test above under EC 6 with the German annex: its
// girder bearing (a1 = 50 < 3 l1, A1 = 480 cm2, centric) takes alpha = 1 +
// 0.1 x 50/20 = 1.25 only on units of Group 1 (EN 1996-1-1 6.1.3(3)).
// Typed material values name no unit: beta = 1.0, sigma_Rd = f_d = 0.85 x
// 10 / 1.5 = 5.666667, U = 3.125 / 5.666667 = 0.551471, and the block says
// why.  Solid clay units (Mz, SFK 12, mortar IIa) take 1.25 again.
TEST_F(FollowUpPasses, EcSixBearingOnUnitsOfNoKnownGroup)
{
    for (const char *library : {"masonry", "material", "annex"})
        Reset_Library(library);
    Wall(1, 2.7, 24, 2.0);
    w.norm_choice = 1;
    Every_Check();
    w.print_control.at_head = 1;
    w.print_control.at_foot = w.print_control.at_mid_height = 0;
    Hand.persistent = Set_By_Location({100, 0, 0}, {100, 0, 0}, {100, 0, 0});
    Hand.service = Set_By_Location({80, 0, 0}, {80, 0, 0}, {80, 0, 0});
    ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
    ASSERT_NE(Get_EC6_Params()->national_rules, 0);
    EXPECT_NEAR(w.partial_area.girder[0].area_alpha, 1.0, 1e-12);
    EXPECT_NEAR(w.partial_area.girder[0].utilisation, 0.551471, 1e-6);
    EXPECT_TRUE(w.result_status & CHECK_AREA_UNIT_GROUP);
    const std::string typed = test_support::Written_Bytes([&](FILE *f) { List_Checks_By_Location(f, w); });
    EXPECT_NE(typed.find(" Pressungsfaktor ║ = 1.0\n ╗ = 1,0 (Lochsteine oder Steingruppe unbekannt)\n"),
              std::string::npos)
        << typed;

    Masonry_Design_Options *o = w.options;
    o->free_parameters = 0;
    o->catalogue_unit = -1;
    o->block_kind = 0;   // "Mauerziegel"
    o->block_sort = 2;   // "Vollstein"
    o->strength_class = 5;
    o->mortar_group = 2;
    ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
    EXPECT_NEAR(w.partial_area.girder[0].area_alpha, 1.25, 1e-12);
    EXPECT_FALSE(w.result_status & CHECK_AREA_UNIT_GROUP);
    const std::string solid = test_support::Written_Bytes([&](FILE *f) { List_Checks_By_Location(f, w); });
    EXPECT_EQ(solid.find("Steingruppe"), std::string::npos);
    EXPECT_NE(solid.find(" Pressungsfaktor ║ = 1.2\n"), std::string::npos) << solid;
    for (const char *library : {"masonry", "material", "annex"})
        Reset_Library(library);
}

// A wall whose mid-height eccentricity leaves it no resistance: DIN end
// wall of 24 cm, h' = 2.5 m, l = 1 m, N = 100 kN/m everywhere, M = 13
// kNm/m at mid-height only.  Buckling (DIN 1053-100 9.9.1 (8.9.1)): h_k =
// 0.75 x 2.5 = 1.875 m (head e = 0), lambda = 7.8125 <= 10 (no creep), e_a
// = 1.875/450 = 0.0041667 m, e_m = 0.13 + 0.0041667 = 0.1341667 m; Phi_m =
// 1.14 (1 - 2 x 0.1341667/0.24) - 0.024 x 7.8125 = 1.14 x (-0.118056) -
// 0.1875 = -0.322083 (the listing showed -0.1875, the last term alone).
// Compression at mid-height: e = 0.13 m > d/2, Phi = 1 - 2 x 0.13/0.24 =
// -0.083333.  Neither row has a resistance or a utilisation: the tables
// show "---", the blocks "Phi <= 0: nicht erfüllt" (never "U = 0.000"), the
// conclusion names both checks and gives the largest utilisation of the
// checks made, compression at head and foot: 100 / (0.9 x 5.666667 x 240)
// = 0.082.
TEST_F(FollowUpPasses, WallWithoutResistanceAtMidHeight)
{
    Wall(1, 2.7, 24, 1.0);
    w.options->node_moments_unreduced = 1;
    w.print_control.with_infos = 1;
    w.print_control.at_head = w.print_control.at_foot = w.print_control.at_mid_height = 1;
    Hand.persistent = Set_By_Location({100, 0, 0}, {100, 0, 0}, {100, 13.0, 0});
    Hand.service = Hand.persistent;
    ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
    ASSERT_EQ(w.buckling_table_count, 10);
    const Wall_Buckling_Row &b = w.buckling_table[0];
    EXPECT_NEAR(b.em_perp, 0.1341667, 1e-7);
    EXPECT_NEAR(b.phim_perp, -0.322083, 1e-6);
    EXPECT_EQ(b.buck_u_perp, 0.0);
    EXPECT_TRUE(b.flags & ROW_FAILED);
    EXPECT_NEAR(w.compression_table[2].phi_perp, -0.083333, 1e-6);
    EXPECT_NEAR(w.res_max_utilisation, 100.0 / 1224.0, 1e-9);

    const std::string tables = test_support::Written_Bytes([&](FILE *f) { List_Check_Tables(f, w); });
    EXPECT_NE(tables.find(" ╬sm╬r 1    100.00   13.00 13.42 -0.32     0.00  ---  Ñ╬\\m╬r≤0\n"), std::string::npos)
        << tables;
    const std::string blocks = test_support::Written_Bytes([&](FILE *f) { List_Checks_By_Location(f, w); });
    EXPECT_NE(blocks.find(" Gesamtausmitte e╬\\m╬r = 13.42 cm\n"
                          " Abminderungsfaktor Ñ╬\\m╬r = -0.322 < 0  ê  ╬HFehler !!\n"
                          " Ñ╬\\m╬r ≤ 0: nicht erfüllt\n"
                          " ╬HNachweis nicht erbracht !!\n"),
              std::string::npos)
        << blocks;
    EXPECT_NE(blocks.find(" Abminderungsfaktor Ñ╬\\m╬r = -0.083 < 0  ê  ╬HFehler !!\n"
                          " Ñ╬\\m╬r ≤ 0: nicht erfüllt\n"),
              std::string::npos)
        << blocks;
    EXPECT_EQ(blocks.find("= 0.000, "), std::string::npos) << blocks;
    const std::string conclusion = test_support::Written_Bytes([&](FILE *f) { List_Conclusion(f, w); });
    EXPECT_NE(conclusion.find(" ╬{╬R1280} ╬HFehler bei der Bemessung \n"
                              " ╬{╬R1280} Druckbeanspruchung (mittig) nicht erfüllt \n"
                              " ╬{╬R1280} Knicksicherheit (mittig) nicht erfüllt \n"),
              std::string::npos)
        << conclusion;
    EXPECT_NE(conclusion.find(" ╬{╬R1280} Maximale Ausnutzung der geführten Nachweise U╬\\max╬r = 0.082 \n"),
              std::string::npos)
        << conclusion;
}

// The same wall on the middle wall line (situation 0): no minimum load,
// whatever the option says.
TEST_F(FollowUpPasses, NoMinimumLoadOnTheMiddleLine)
{
    Wall(0, 2.7, 24, 2.0);
    Every_Check();
    Hand.persistent = Set_By_Location({100, 0, 0}, {100, 0, 0}, {100, 0, 0});
    Hand.service = Set_By_Location({80, 0, 0}, {80, 0, 0}, {80, 0, 0});
    ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
    EXPECT_EQ(w.min_load_row_count, 0);
    EXPECT_STREQ(w.min_load.text, "");
    EXPECT_FALSE(w.result_checks & 0x400);
}

// The planned eccentricity in the wall plane: under EC 6 with national
// rules it comes from the frequent combination (foot rows), under DIN from
// the rare one.  Rare set N 80 kN/m centric; frequent set N 80, M in plane
// 60 kNm/m: e_z = 0.75 > l/3, U = 3 x 0.75 / 1 = 2.25.  Under EC 6 the shear
// pass (f_vk0 used, no edge-strain check) leaves 0x400000 in the status.
TEST_F(FollowUpPasses, PlannedEccentricityWithTheFrequentSet)
{
    for (int norm : {1, 0}) {
        SCOPED_TRACE(norm);
        Wall(1, 2.7, 24, 1.0);
        w.norm_choice = norm;
        w.options->check_planned_eccentricity = 1;
        w.options->check_shear = 1;
        Hand.persistent = Set_By_Location({100, 0, 0}, {100, 0, 0}, {100, 0, 0});
        Add_Shear(Hand.persistent, 10.0);
        Hand.service = Set_By_Location({80, 0, 0}, {80, 0, 0}, {80, 0, 0});
        Hand.frequent = Set_By_Location({80, 0, 60}, {80, 0, 60}, {80, 0, 60});
        Hand.use_frequent = true;
        testing::internal::CaptureStderr();   // the annex files are not installed here
        ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
        testing::internal::GetCapturedStderr();
        ASSERT_EQ(w.sls_table_count, 30);
        for (int k = 0; k < 30; k++) {
            SCOPED_TRACE(k);
            const Wall_Sls_Row &x = w.sls_table[k];
            const bool ec6_foot = norm == 1 && k % 3 == 1;
            EXPECT_STREQ(x.perp_text, k % 3 == 2 ? "" : "ok");
            EXPECT_STREQ(x.inplane_text, ec6_foot ? "e>l╬\\w╬r/3" : norm == 0 && k % 3 != 2 ? "ok" : "");
            EXPECT_NEAR(x.u_inplane, ec6_foot ? 2.25 : 0.0, 1e-12);
            EXPECT_EQ(x.flags, ec6_foot ? 0x1 : 0x0);
        }
        EXPECT_EQ((w.result_status & 0x5) == 0x5, norm == 1);
        EXPECT_EQ((w.result_status & 0x400000) != 0, norm == 1);
    }
}

// The design wind pressure of the minimum load: the larger transverse
// value (0.8 against |-0.5|) with the wind's upper factor of the persistent
// run: 1.5 for a variable wind, 1.0 without partial factors and for a wind
// given as a design value (kind 0).
TEST_F(FollowUpPasses, DesignWindPressureByKind)
{
    struct Case {
        int kind, no_partial_factors;
        double q;
    } cases[] = {{3, 0, 1.2}, {3, 1, 0.8}, {0, 0, 0.8}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.kind);
        SCOPED_TRACE(k.no_partial_factors);
        Wall(1, 2.7, 24, 1.0);
        Every_Check();
        w.wind_kind = k.kind;
        w.options->no_partial_factors = k.no_partial_factors;
        Hand.persistent = Set_By_Location({100, 0, 0}, {100, 0, 0}, {100, 0, 0});
        Hand.service = Set_By_Location({80, 0, 0}, {80, 0, 0}, {80, 0, 0});
        ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
        EXPECT_NEAR(w.min_load.wind_pressure, k.q, 1e-12);
    }
}

// An accidental load beside the persistent ones (DIN, 24 cm, h' = 2.5 m,
// l = 1 m, end wall): the persistent run (gamma_M 1.5, zeta 0.85, bits
// 0x2; N 100: compression U = 100/1224 = 0.081699) and the accidental run
// (gamma_M 1.3, zeta 1.0: f_d = 7.692308, compression N_Rd = 0.9 x 7.692308
// x 240 = 1661.538 kN, buckling N_Rd = 0.912917 x 7.692308 x 240 =
// 1685.385 kN, bits 0x4).  N 120: U = 0.072222, the persistent run governs;
// N 200: U = 0.120370, the accidental run governs.  The minimum load (N 80
// of the serviceability set, ratio 80 / 12.593284 = 6.352593) is always the
// persistent run's, with its gamma_M.
TEST_F(FollowUpPasses, GoverningSituationWithItsRows)
{
    struct Case {
        double n;
        int governing;
        double nrd, buckling_nrd, u, gamma_m;
        uint32_t bits;
    } cases[] = {
        {120, CALC_RUN_PERSISTENT, 1224.0, 1241.567, 0.081699, 1.5, 0x2},
        {200, CALC_RUN_EXTRA, 1661.538, 1685.385, 0.120370, 1.3, 0x4},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.n);
        Wall(1, 2.7, 24, 1.0);
        Every_Check();
        Hand.bearing_1 = 0.0;   // no girder force: no partial-area utilisation
        Hand.mask = 0x4;
        Hand.persistent = Set_By_Location({100, 0, 0}, {100, 0, 0}, {100, 0, 0});
        Hand.accidental = Set_By_Location({k.n, 0, 0}, {k.n, 0, 0}, {k.n, 0, 0});
        Hand.service = Set_By_Location({80, 0, 0}, {80, 0, 0}, {80, 0, 0});
        ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
        EXPECT_EQ(Last_Calc_Wall()->governing, k.governing);
        const double n = k.governing == CALC_RUN_EXTRA ? k.n : 100.0;
        EXPECT_NEAR(w.compression_table[0].n_ed, n, 1e-9);
        EXPECT_NEAR(w.compression_table[0].nrd_perp, k.nrd, 1e-3);
        EXPECT_DOUBLE_EQ(w.compression_table[0].gamma_m, k.gamma_m);
        EXPECT_EQ(w.compression_table[0].flags, k.bits);
        EXPECT_NEAR(w.buckling_table[0].buck_nrd_perp, k.buckling_nrd, 1e-3);
        EXPECT_EQ(w.buckling_table[0].flags, k.bits);
        EXPECT_EQ(w.shear_table[0].flags, k.bits);
        EXPECT_NEAR(w.res_max_utilisation, k.u, 1e-6);
        EXPECT_NEAR(w.min_load.utilisation, 6.352593, 1e-6);
        EXPECT_DOUBLE_EQ(w.min_load.gamma_m, 1.5);
        // The wall's options never see the situation switch.
        EXPECT_EQ(w.options->gamma_situation, 0);
    }
}

// The unintended horizontal load (DIN, 11.5 cm, storey 2.75 m, h' = 2.55
// m, f_k = 1.2, N 30 kN/m): 0x400, delta M = 0.34375 kNm/m on the
// mid-height states 12, 13, 4, 5, which the buckling rows 0-3 take; rows 4
// and 5 (states 26, 27) carry none.  h_k = 1.9125, lambda = 16.630435 above
// lambda_c = 10, e_a = 0.00425, A = 1150 cm2, phi_inf = 1.5 (the wall's
// creep value after the input check): e_m = e + 0.002 x 1.5 x 1.9125
// sqrt(e/0.115).
// - Without delta M, persistent (f_d = 0.85 x 1.2 / 1.5 = 0.68): e_m =
//   0.00425 + 0.001103 = 0.005353, Phi0 = 0.906904, Phi = 1.14 x 0.906904 -
//   0.024 x 16.630435 = 0.634741, N_Rd = 0.634741 x 0.68 x 115 = 49.636737,
//   U = 0.604391.
// - With delta M, accidental (f_d = 1.2/1.3 = 0.923077): e = 0.34375/30 +
//   0.00425 = 0.015708, e_m = 0.017829, Phi0 = 0.689932, Phi = 0.387394,
//   N_Rd = 0.387394 x 0.923077 x 115 = 41.123311, U = 0.729513 above
//   0.604391: rows 0-3 keep this run.  Rows 4, 5 in the accidental run:
//   N_Rd = 0.634741 x 0.923077 x 115 = 67.380187, U = 0.445235 below
//   0.604391: they keep the persistent run.
TEST_F(FollowUpPasses, BucklingWithAndWithoutTheUnintendedHorizontalLoad)
{
    Wall(0, 2.75, 11.5, 1.0);
    w.options->fk = 1.2;
    w.options->check_unintended_horizontal = 1;
    Hand.persistent = Set_By_Location({30, 0, 0}, {30, 0, 0}, {30, 0, 0});
    ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
    ASSERT_TRUE(w.result_status & 0x400);
    ASSERT_DOUBLE_EQ(w.res_creep_phi, 1.5);
    ASSERT_EQ(w.buckling_table_count, 10);
    for (int j = 0; j < 10; j++) {
        SCOPED_TRACE(j);
        const Wall_Buckling_Row &b = w.buckling_table[j];
        // The low-N rows 6 and 7 (My max / min + min N at mid-height) take
        // delta M as the My rows 0 and 1 do; rows 8 and 9 (Mx) do not.
        const bool with_dm = j < 4 || j == 6 || j == 7;
        EXPECT_NEAR(b.buck_m_perp, with_dm ? 0.34375 * (j % 2 ? -1 : 1) : 0.0, 1e-12);
        EXPECT_NEAR(b.em_perp, with_dm ? 0.017829 : 0.005353, 1e-6);
        EXPECT_NEAR(b.phim_perp, with_dm ? 0.387394 : 0.634741, 1e-6);
        EXPECT_NEAR(b.buck_nrd_perp, with_dm ? 41.123311 : 49.636737, 1e-5);
        EXPECT_NEAR(b.buck_u_perp, with_dm ? 0.729513 : 0.604391, 1e-6);
        EXPECT_DOUBLE_EQ(b.gamma_m, with_dm ? 1.3 : 1.5);
        EXPECT_EQ(b.flags, with_dm ? 0x6u : 0x2u);
        EXPECT_STREQ(b.buck_perp_text, "ok");
    }
    // The compression rows are those of the persistent situation, with its
    // bits only: the accidental bit of delta M is the buckling rows'.
    EXPECT_EQ(w.compression_table[0].flags, 0x2);
    EXPECT_DOUBLE_EQ(w.compression_table[0].gamma_m, 1.5);
}

// A load pad 0.5 cm thick of a strength below the wall's: the box gives
// only the strength text, and the pad is dropped for the whole calculation.
TEST_F(FollowUpPasses, InvalidPadIsDropped)
{
    Wall(1, 2.7, 24, 1.0);
    w.options->check_partial_area = 1;
    w.beam_kind = 2;
    w.load_pad_on = 1;
    w.beam_web_height = 0.5;
    w.pad_fk = 5.0;
    w.beam_width_1 = 20.0;
    Hand.persistent = Set_By_Location({100, 0, 0}, {100, 0, 0}, {100, 0, 0});
    ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 1), 0);
    const std::string shown = Message_Log_Text();
    EXPECT_NE(shown.find("Festigkeit Polster ≤ Festigkeit Wand"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Dicke"), std::string::npos) << shown;
    EXPECT_EQ(w.load_pad_on, 0);
    EXPECT_EQ(w.pad_table_count, 0);
    EXPECT_FALSE(w.result_detail & 0x20);
}

// A valid pad (f_k 50 MN/m2): the head rows of the compression are checked
// in the pad's masonry: f_d = 0.85 x 50 / 1.5 = 28.333333, N_Rd = 0.9 x
// 28.333333 x 240 = 6120 kN, U = 100/6120 = 0.016340, with the suffix; the
// foot rows in the wall's (N_Rd 1224 kN).  The pad table has its head rows.
// The partial-area pressure under the pad: girder 20 cm at 50 cm, l = 1 m:
// a1 = min(100 - 50 - 20, 50) = 30 < 3 x 20, A1 = 20 x 24 = 480 cm2: alpha
// = 1 + 0.1 x 30/20 = 1.15; F = 150 kN: sigma_1d = 0.15/0.048 = 3.125,
// sigma_Rd = 1.15 x 28.333333 = 32.583333, U = 0.095908.
TEST_F(FollowUpPasses, LoadPad)
{
    Wall(1, 2.7, 24, 1.0);
    w.options->check_partial_area = 1;
    w.beam_kind = 2;
    w.load_pad_on = 1;
    w.beam_web_height = 10.0;
    w.pad_fk = 50.0;
    w.beam_width_1 = 20.0;
    w.beam_offset = 50.0;
    w.beam_spacing = 0.0;
    Hand.bearing_1 = 150.0;
    Hand.persistent = Set_By_Location({100, 0, 0}, {100, 0, 0}, {100, 0, 0});
    ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
    EXPECT_EQ(w.load_pad_on, 1);
    EXPECT_STREQ(w.partial_area.text_1, "ok (Lastpolster)");
    EXPECT_NEAR(w.partial_area.girder[0].area_alpha, 1.15, 1e-12);
    EXPECT_NEAR(w.partial_area.girder[0].sigma_rd, 32.583333, 1e-6);
    EXPECT_NEAR(w.partial_area.girder[0].utilisation, 0.095908, 1e-6);
    EXPECT_TRUE(w.result_detail & 0x20);
    EXPECT_STREQ(w.compression_table[0].perp_text, "ok (Lastpolster)");
    EXPECT_NEAR(w.compression_table[0].nrd_perp, 6120.0, 1e-6);
    EXPECT_NEAR(w.compression_table[0].u_perp, 0.016340, 1e-6);
    EXPECT_STREQ(w.compression_table[1].perp_text, "ok");
    EXPECT_NEAR(w.compression_table[1].nrd_perp, 1224.0, 1e-6);
    EXPECT_EQ(w.pad_table_count, 42);
    EXPECT_STRNE(w.pad_table[0].perp_text, "");
    EXPECT_STREQ(w.pad_table[1].perp_text, "");
    // The pad's masonry was the head run's alone: the main pass's record
    // keeps the wall's.
    EXPECT_DOUBLE_EQ(Last_Calc_Wall_Records()->run[CHECK_RUN_MAIN].options->fk, 10.0);
}

// No pass changes the main pass's record, whose copies the passes check on:
// after a wall with a pad, two girders, horizontal loads perpendicular to
// it and the unintended horizontal load, the main record's options are
// those the main pass had; and a second wall calculated after it gets
// exactly the results it gets alone.
TEST_F(FollowUpPasses, OptionsComeBackAndTheNextWallIsNotTouched)
{
    const auto plain = [&] {
        Wall(1, 2.7, 24, 1.0);
        Every_Check();
        w.beam_kind = 3;
        w.beam_width_2 = 0.0;
        Hand.persistent = Set_By_Location({100, 0, 0}, {100, 0, 0}, {100, 0, 0});
        Add_Shear(Hand.persistent, 10.0);
        Hand.service = Set_By_Location({80, 0, 0}, {80, 0, 0}, {80, 0, 0});
        Hand.mask = 0;
    };
    plain();
    ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
    const Wall_Compression_Row alone = w.compression_table[0];
    const Wall_Shear_Row shear_alone = w.shear_table[0];
    const Wall_Area_Values area_alone = w.partial_area.girder[0];
    const double u_alone = w.res_max_utilisation;
    const uint32_t status_alone = w.result_status, detail_alone = w.result_detail;

    // The first wall: everything that changes the copy.
    Wall(1, 2.75, 11.5, 1.0);
    Every_Check();
    Masonry_Design_Options *o = w.options;
    o->fk = 1.2;
    o->check_unintended_horizontal = 1;
    w.beam_kind = 2;
    w.load_pad_on = 1;
    w.beam_web_height = 10.0;
    w.pad_fk = 50.0;
    w.perpendicular_on = 1;
    Hand.mask = 0x4;
    Hand.persistent = Hand.accidental = Set_By_Location({30, 0, 0}, {30, 0, 0}, {30, 0, 0});
    Masonry_Design_Options seen{};
    int situation_seen = -1;
    struct Snapshot {
        Masonry_Design_Options *options;
        int *situation;
    };
    static Snapshot snap;
    snap = {&seen, &situation_seen};
    Set_Calc_Wall_Observer([](int run, const char *pass, const Masonry_Check_Record *r) {
        if (run == CALC_RUN_EXTRA && std::string(pass) == "main") {
            *snap.options = *r->options;
            *snap.situation = r->options->gamma_situation;
        }
    });
    ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
    Set_Calc_Wall_Observer(nullptr);
    const Masonry_Check_Record &main = Last_Calc_Wall_Records()->run[CHECK_RUN_MAIN];
    const Masonry_Design_Options &after = *main.options;
    EXPECT_EQ(situation_seen, 1);
    // Calc_Wall puts the situation back after the passes; every other field
    // is as the main pass had it.
    EXPECT_EQ(after.gamma_situation, 0);
    EXPECT_DOUBLE_EQ(after.fk, seen.fk);
    EXPECT_EQ(after.free_parameters, seen.free_parameters);
    EXPECT_DOUBLE_EQ(after.pressure_factor, seen.pressure_factor);
    EXPECT_DOUBLE_EQ(after.plate_length, seen.plate_length);
    EXPECT_DOUBLE_EQ(after.plate_width, seen.plate_width);
    EXPECT_DOUBLE_EQ(after.plate_edge_distance, seen.plate_edge_distance);
    EXPECT_DOUBLE_EQ(after.wind_pressure_ed, seen.wind_pressure_ed);
    EXPECT_DOUBLE_EQ(after.min_load_bearing_depth, seen.min_load_bearing_depth);
    for (int32_t Masonry_Design_Options::*sw :
         {&Masonry_Design_Options::check_compression, &Masonry_Design_Options::check_buckling,
          &Masonry_Design_Options::check_shear, &Masonry_Design_Options::check_partial_area,
          &Masonry_Design_Options::check_minimum_load, &Masonry_Design_Options::check_planned_eccentricity,
          &Masonry_Design_Options::combined_check, &Masonry_Design_Options::oblique_bending})
        EXPECT_EQ(after.*sw, seen.*sw);
    EXPECT_EQ(main.allow_e_cut, 0);
    EXPECT_DOUBLE_EQ(main.foot_eccentricity, 0.0);

    // The second wall.
    plain();
    ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
    EXPECT_STREQ(w.compression_table[0].perp_text, alone.perp_text);
    EXPECT_DOUBLE_EQ(w.compression_table[0].nrd_perp, alone.nrd_perp);
    EXPECT_DOUBLE_EQ(w.compression_table[0].gamma_m, alone.gamma_m);
    EXPECT_EQ(w.compression_table[0].flags, alone.flags);
    EXPECT_DOUBLE_EQ(w.shear_table[0].vrd_perp, shear_alone.vrd_perp);
    EXPECT_DOUBLE_EQ(w.partial_area.girder[0].area_alpha, area_alone.area_alpha);
    EXPECT_DOUBLE_EQ(w.partial_area.girder[0].utilisation, area_alone.utilisation);
    EXPECT_DOUBLE_EQ(w.res_max_utilisation, u_alone);
    EXPECT_EQ(w.result_status, status_alone);
    EXPECT_EQ(w.result_detail, detail_alone);
}

// A pad run whose masonry cannot be derived (here: neither the options nor
// the wall's material give a unit strength, nor an fk for a modulus) marks
// its rows as failed instead of leaving them empty: U = 10, the failure
// word, flag 0x1.
// The passes are called directly, on a record prepared as Calc_Wall does.
TEST_F(FollowUpPasses, PadRunWithoutDerivableMasonryFails)
{
    Wall(1, 2.7, 24, 1.0);
    Select_Masonry_Norm(9);
    Masonry_Design_Options *wo = w.options;
    wo->check_buckling = 0;
    wo->check_partial_area = 1;
    wo->e_modulus = wo->fbk = 0.0;
    w.beam_kind = 2;
    w.load_pad_on = 1;
    w.beam_web_height = 10.0;
    w.pad_fk = 50.0;
    w.beam_width_1 = 20.0;
    Clear_Masonry_Material(&w.material);
    Wall_Derived_Geometry &g = w.derived;
    g.calc_thickness = g.head_bearing = g.foot_bearing = g.reduced_thickness = 24.0;
    g.calc_length = 1.0;
    g.clear_height = 2.5;
    w.uls_set = Set_By_Location({100, 0, 0}, {100, 0, 0}, {100, 0, 0});
    Init_Extreme_Record(&w.uls_extremes, 0);
    w.uls_extremes.value[124] = 150.0;
    static Check_Records records;
    Masonry_Check_Record &r = records.run[CHECK_RUN_MAIN];
    ASSERT_EQ(Init_Masonry_Check(&r), 0);
    r.support_kind = 1;
    r.clear_height = 2.5;
    r.wall_length = 1.0;
    r.wall_thickness = 24.0;
    Copy_Masonry_Options(wo, r.options);
    r.options->check_compression = r.options->check_partial_area = r.options->check_buckling = 0;
    r.options->plate_length = 20.0;
    r.options->plate_width = 24.0;

    Follow_Up_Situation s{};
    s.wall = &w;
    s.norm_code = NORM_DIN_1053_100;
    s.f = 1.0;
    s.situation_bits = s.bits_without_dm = 0x2;
    s.records = &records;
    s.main = &r;
    s.run_engine = [](const char *, Masonry_Check_Record *record) {
        return Do_Masonry_Checks(record, nullptr, nullptr);
    };
    Run_Follow_Up_Passes(s);
    for (int k = 0; k < 30; k += 3) {
        SCOPED_TRACE(k);
        const Wall_Compression_Row &x = w.compression_table[k];
        EXPECT_STREQ(x.perp_text, "╬HU>1╬r (Lastpolster)");
        EXPECT_NEAR(x.n_ed, 100.0, 1e-12);
        EXPECT_EQ(x.u_perp, 10.0);
        EXPECT_EQ(x.flags, 0x3);
    }
    EXPECT_STREQ(w.partial_area.text_1, "╬HU>1╬r (Lastpolster)");
    EXPECT_DOUBLE_EQ(w.partial_area.girder[0].bearing_load, 150.0);
    EXPECT_EQ(w.partial_area.girder[0].utilisation, 10.0);
    EXPECT_EQ(w.partial_area.flags, 0x1);
    EXPECT_TRUE(w.result_status & 0x1);
    // The passes checked on copies: the main record is as it was.
    EXPECT_DOUBLE_EQ(r.options->fk, 10.0);
    EXPECT_EQ(r.options->check_compression, 0);

    // A wall masonry with a unit strength but without an E of its own (table
    // masonry under the recommended values of EC 6): the pad takes E = K_E
    // f_k of the wall's masonry (1000 x 5.0) and its runs are made (the
    // foot and mid rows still fail on the options' masonry): f_d = 0.85
    // x 50 / 1.5 = 28.333333, N_Rd = 0.9 x 28.333333 x 240 = 6120 kN, U =
    // 100/6120 = 0.016340.
    w.material.fk = 5.0;
    w.material.E = 0.0;
    w.material.fbk = 20.0;
    w.result_status = w.result_detail = 0;
    std::memset(static_cast<void *>(w.compression_table), 0, sizeof w.compression_table);
    std::memset(static_cast<void *>(w.pad_table), 0, sizeof w.pad_table);
    std::memset(static_cast<void *>(&w.partial_area), 0, sizeof w.partial_area);
    Run_Follow_Up_Passes(s);
    EXPECT_STREQ(w.compression_table[0].perp_text, "ok (Lastpolster)");
    EXPECT_NEAR(w.compression_table[0].nrd_perp, 6120.0, 1e-6);
    EXPECT_NEAR(w.compression_table[0].u_perp, 0.016340, 1e-6);
    EXPECT_STREQ(w.partial_area.text_1, "ok (Lastpolster)");
    Free_Check_Records(records);
}

// --- the minimum load with the extremization over leading actions -------------

class FollowUpPassesEndToEnd : public FollowUpPasses {
protected:
    void SetUp() override
    {
        FollowUpPasses::SetUp();
        Set_Calc_Wall_Extremizer(nullptr);   // Extremize_Forces itself
    }
};

// End wall (situation 1), 24 cm, h' = 2.5 m, l = 1 m, DIN, a permanent head
// load G and a variable one of 30 kN/m (category A/B), a typed transverse
// wind of 0.8 kN/m2 (variable: q = 1.5 x 0.8 = 1.2 kN/m2).  N_hm,Ed is the
// permanent load alone at factor 1.0, whatever the two switches say:
// N_hm,Rd = 3 x 1.2 x 2.5^2 / (16 (0.12 - 2.5/300)) = 12.593284 kN;
// G = 20: ratio 20/12.593284 = 1.588148 passes; G = 10: 0.794074 fails
// (the largest ultimate N, 1.35 x 10 + 1.5 x 30 = 58.5 kN, would pass).
TEST_F(FollowUpPassesEndToEnd, MinimumLoadUnderPermanentLoadAlone)
{
    struct Case {
        double g, ratio;
        bool fails;
    } cases[] = {{20, 1.588148, false}, {10, 0.794074, true}};
    for (const Case &k : cases)
        for (int unfavourable : {0, 1}) {
            SCOPED_TRACE(k.g);
            SCOPED_TRACE(unfavourable);
            Wall(1, 2.7, 24, 1.0);
            Masonry_Design_Options *o = w.options;
            o->check_minimum_load = 1;
            o->permanent_unfavourable = o->variable_unfavourable = unfavourable;
            w.head_load_count = 2;
            w.head_loads[0] = Head_Load_Row{"g", 2, 0, 0.0, k.g, k.g, 0.0, 0.0};
            w.head_loads[1] = Head_Load_Row{"q", 3, 0, 0.0, 30.0, 30.0, 0.0, 0.0};
            w.wind_on = 1;
            w.wind_kind = 3;
            w.wind_mode_transverse = 2;
            w.wind_pressure_transverse = 0.8;
            w.wind_suction_transverse = -0.5;
            ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
            const Wall_Min_Load &m = w.min_load;
            EXPECT_NEAR(m.wind_pressure, 1.2, 1e-12);
            EXPECT_NEAR(m.n, k.g, 1e-9);
            EXPECT_NEAR(m.limit, 12.593284, 1e-6);
            EXPECT_NEAR(m.utilisation, k.ratio, 1e-6);
            EXPECT_STREQ(m.text, k.fails ? "" : "ok");
            EXPECT_EQ((w.result_detail & 0x40000) != 0, k.fails);
            EXPECT_EQ((w.result_status & 0x1) != 0, k.fails);
            EXPECT_TRUE(w.result_checks & 0x400);
        }
}

// The conclusion's maximum is the largest utilisation the tables list.  DIN
// end wall (situation 1) of 24 cm on two sides, h' = 2.5 m, l = 1 m (whole
// wall = per metre), typed masonry f_k = 10: f_d = 0.85 x 10 / 1.5 =
// 5.666667 MN/m2, A = 2400 cm2, N_Rd(Phi = 1) = 1360 kN.  Compression
// switched off, buckling on; the slab self-weight is on, so the driver runs
// its node-moment pre-pass (a compression check of head and foot), with
// unreduced node moments (no cut).  Forces: N = 700 kN/m everywhere, the
// foot moment 49 kNm/m (e = 0.07 m), head and mid-height without moment.
// - Pre-pass at the foot: Phi = 1 - 2 x 7/24 = 0.416667, N_Rd = 566.667 kN,
//   U = 700/566.667 = 1.235294: a check the user did not ask for and no
//   table lists.
// - Buckling (DIN 1053-100): head e = 0 < d/6, beta = 0.75, h_k = 1.875 m,
//   h_k/d = 7.8125, e_a = 1.875/450 = 0.416667 cm, Phi_m = 1.14 (1 - 2 x
//   0.416667/24) - 0.024 x 7.8125 = 0.912917, N_Rd = 1241.567 kN,
//   U = 700/1241.567 = 0.563804: the largest listed value.
// With N = 1500 kN/m (foot moment 105 kNm/m, e still 0.07 m) the pre-pass
// gives 1500/566.667 = 2.647059 and buckling fails: U = 1500/1241.567 =
// 1.208151 > 1, and the conclusion names it.
TEST_F(FollowUpPasses, MaximumUtilisationIsTheLargestListed)
{
    static double pre_pass_u;
    pre_pass_u = -1.0;
    Set_Calc_Wall_Observer([](int, const char *pass, const Masonry_Check_Record *record) {
        if (std::string(pass) == "pre")
            pre_pass_u = record->results.max_utilisation;
    });
    struct Case {
        double n;
        double pre_u, buckling_u;
        bool fails;
        const char *conclusion;
    } cases[] = {
        {700.0, 1.235294, 0.563804, false, " Maximale Ausnutzung U╬\\max╬r = 0.564 \n"},
        {1500.0, 2.647059, 1.208151, true, " Maximale Ausnutzung der geführten Nachweise U╬\\max╬r = 1.208  >  1 \n"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.n);
        Wall(1, 2.7, 24, 1.0);
        Masonry_Design_Options *o = w.options;
        o->check_compression = 0;
        o->node_moments_unreduced = 1;
        w.slab_weight_on = 1;
        w.print_control.with_infos = 1;
        Hand.persistent = Set_By_Location({k.n, 0, 0}, {k.n, 0.07 * k.n, 0}, {k.n, 0, 0});
        Hand.service = Hand.persistent;
        ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
        EXPECT_NEAR(pre_pass_u, k.pre_u, 1e-6);
        ASSERT_EQ(w.buckling_table_count, 10);   // 6 and the four low-N rows
        EXPECT_NEAR(w.buckling_table[0].phim_perp, 0.912917, 1e-6);
        EXPECT_NEAR(w.buckling_table[0].buck_u_perp, k.fails ? k.buckling_u : std::min(k.buckling_u, 1.0), 1e-6);
        EXPECT_NEAR(w.res_max_utilisation, k.buckling_u, 1e-6);
        EXPECT_EQ((w.result_status & 0x1) != 0, k.fails);
        const std::string l = test_support::Written_Bytes(
            [](FILE *f, const void *wall) { List_Conclusion(f, *static_cast<const Wall_Model *>(wall)); }, &w);
        EXPECT_NE(l.find(k.conclusion), std::string::npos) << l;
        EXPECT_EQ(l.find("Fehler bei der Bemessung") != std::string::npos, k.fails) << l;
        EXPECT_EQ(l.find(" Knicksicherheit (mittig) nicht erfüllt \n") != std::string::npos, k.fails) << l;
        // Compression was not asked for: no family of it is named.
        EXPECT_EQ(l.find("Druckbeanspruchung"), std::string::npos) << l;
    }
}

}  // namespace

// --- one run as a pass row ---------------------------------------------------

// What the engine sees when a pass row is handed over, and what the record
// keeps afterwards: the row's thickness and foot eccentricity, its rows
// with the other locations emptied, the pad's masonry for the run only.
TEST_F(FollowUpPasses, PassRowIsWhatTheEngineSees)
{
    Wall(1, 2.7, 24, 1.0);
    w.pad_fk = 50.0;
    Clear_Masonry_Material(&w.material);
    w.material.fk = 5.0;
    w.material.fbk = 20.0;
    // N at head 100, foot 200, mid 150 kN/m in every state.
    const Extreme_Set set = Set_By_Location({100, 0, 0}, {200, 0, 0}, {150, 0, 0});
    static Masonry_Check_Record r;
    ASSERT_EQ(Init_Masonry_Check(&r), 0);
    r.support_kind = 1;
    Masonry_Design_Options &o = *r.options;
    o.fk = 0.0;
    o.e_modulus = 0.0;
    o.fbk = 0.0;

    struct Seen {
        std::string name;
        double thickness = 0.0, foot_eccentricity = 0.0, fk = 0.0, fbk = 0.0;
        int rows = 0;
        double n[6] = {};
    } seen;
    const auto engine = [&](const char *name, Masonry_Check_Record *) {
        seen.name = name;
        seen.thickness = r.wall_thickness;
        seen.foot_eccentricity = r.foot_eccentricity;
        seen.fk = r.options->fk;
        seen.fbk = r.options->fbk;
        seen.rows = r.uls_row_count;
        for (int j = 0; j < 6; j++)
            seen.n[j] = r.uls_rows[j].n;
        return 7;
    };

    const Check_Pass foot = {"compression foot", 17.5, 1.25, PASS_ROWS_ULS, &set, LOCATION_FOOT, ROW_SITUATION_NORMAL,
                             PASS_WALL_MASONRY};
    EXPECT_EQ(Run_Check_Pass(foot, r, w, engine), 7);
    EXPECT_EQ(seen.name, "compression foot");
    EXPECT_EQ(seen.thickness, 17.5);
    EXPECT_EQ(seen.foot_eccentricity, 1.25);
    EXPECT_EQ(seen.rows, DESIGN_ROWS_ULS);
    // Rows are compression negative; only the foot row of each triple keeps
    // its force.
    const double foot_only[6] = {0.0, -200.0, 0.0, 0.0, -200.0, 0.0};
    for (int j = 0; j < 6; j++)
        EXPECT_EQ(seen.n[j], foot_only[j]) << j;
    EXPECT_EQ(seen.fk, 0.0);
    // The section and the rows stay in the record for the pass to copy.
    EXPECT_EQ(r.wall_thickness, 17.5);
    EXPECT_EQ(r.uls_rows[1].n, -200.0);

    // A run on the pad's masonry: f_k of the pad, f_bk of the wall's derived
    // masonry where the options leave it open; both are back afterwards.
    // PASS_ROWS_KEPT leaves the foot rows of the run before.
    const Check_Pass pad = {
        "partial area", 24.0, 0.0, PASS_ROWS_KEPT, nullptr, PASS_ALL_LOCATIONS, ROW_SITUATION_NORMAL, PASS_PAD_MASONRY};
    Run_Check_Pass(pad, r, w, engine);
    EXPECT_EQ(seen.fk, 50.0);
    EXPECT_EQ(seen.fbk, 20.0);
    EXPECT_EQ(seen.n[1], -200.0);
    EXPECT_EQ(seen.n[0], 0.0);
    EXPECT_EQ(o.fk, 0.0);
    EXPECT_EQ(o.fbk, 0.0);
    EXPECT_EQ(o.free_parameters, 0);
    Free_Check_Options(&r);
}
