// Whole listing files of small walls compared byte for byte with the
// fixtures in tests/data/wall_listing.  The walls take their forces from
// hand-made extreme sets (the calculation's test hook in place of the
// extremization), so that every number of a fixture can be worked out by
// hand; the working is in the comment of each wall.  With the environment
// variable WALL_WRITE_GOLDEN set the test writes the listing next to the
// fixture as <name>.new for a new fixture to be checked by hand; it never
// replaces a fixture.
//
// The rows with the least normal force beside the moment: the hand-made
// sets hold each location's forces in their low-N states as well
// (Set_By_Location), so the compression rows 31-42 (and the shear rows
// 31-42 of the end wall with the girder, whose Vy = 10 kN/m is set in
// those states too) repeat, number for number, the rows 1-30 at the same
// location ('o', 'u', 'm'), and the buckling rows 7-10 repeat the rows 1-6;
// each fixture was checked so, row by row.  Their legend lines: "LF
// 31,32,33: max M_s + min N" ... "LF 40,41,42: min M_p + min N" in the
// compression and shear legends (two lines more in the table head's line
// count), "mittig:" ("unten:" for the free-standing wall) "LF 7: max M_s +
// min N" ... "LF 10: min M_p + min N" in the buckling legend (one line
// more).  The serviceability legend stays as it was.  The pad rows have no
// low-N state: the pad table keeps its ten rows.
//
// The search of the governing combination: a hand-made set comes without
// the combinations of an extremization, so the search judges the listed
// rows alone and adds no row; no number of a fixture changed.  Each block
// names the combination of its governing row under the line of its forces
// ("Einwirkungskombination LF 1: max M_s + N", the row's legend words);
// the conclusion names the governing check and row with its design
// situation under U_max (none where the partial-area pressure gives U_max:
// the end wall with the girder, 0.441, and the wall with the load pad,
// 0.096, both from sigma_1d / sigma_Rd); the protocol ends with the list of
// the searches ("keine Kombination ungünstiger als die Zeilen der
// Tabelle", the governing row and its U as its block lists it).  Checked
// line by line against each wall's tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "common/memory.h"
#include "tests/driver_wall.h"
#include "tests/test_support.h"
#include "tests/wall/listing_test_util.h"
#include "wall/forces/calc_wall.h"
#include "wall/listing/listing_driver.h"
#include "wall/model/wall_model.h"
#include "wall/forces/wind_load.h"

namespace {

using test_support::Location_Forces;
using test_support::Set_By_Location;

// The hand-made forces: the ultimate set, the serviceability set (both
// serviceability runs) and the support force of the girder (position 124 of
// the ultimate extremes); the records are otherwise empty.
struct Hand_Forces {
    Extreme_Set uls, sls;
    double bearing_1 = 0.0;
    Extreme_Record uls_extremes{};   // positions other than 124 as the listing shows them
} Hand;
Extreme_Set &Hand_Set = Hand.uls;

int Hand_Extremizer(Wall_Model *wall, Combination_Run run, FILE *)
{
    switch (run) {
    case COMBINATION_PERSISTENT:
    case COMBINATION_ACCIDENTAL:
    case COMBINATION_SEISMIC:
        wall->uls_set = Hand.uls;
        wall->uls_extremes = Hand.uls_extremes;
        wall->uls_extremes.value[124] = Hand.bearing_1;
        break;
    case COMBINATION_RARE:
        wall->sls_set = Hand.sls;
        Init_Extreme_Record(&wall->sls_extremes, 0);
        break;
    case COMBINATION_FREQUENT:
        wall->sls2_set = Hand.sls;
        Init_Extreme_Record(&wall->sls2_extremes, 0);
        break;
    }
    return 0;
}

class GoldenListing : public ::testing::Test {
protected:
    Wall_Model &w = The_Wall_Model;
    std::string dir;
    void SetUp() override
    {
        dir = listing_test::Set_Up_Job("golden_listing");
        Hand = Hand_Forces{};
        Init_Extreme_Set(&Hand.uls, 0);
        Init_Extreme_Set(&Hand.sls, 0);
        Init_Extreme_Record(&Hand.uls_extremes, 0);
        Set_Calc_Wall_Extremizer(Hand_Extremizer);
    }
    void TearDown() override { listing_test::Reset_Modules(); }

    // The DIN end wall (situation 1) of 24 cm with 20 cm slabs, h' = 2.5 m,
    // with one girder of 20 cm at 50 cm from the wall end; the shear and
    // pressure factors of the norm.
    void Girder_Wall(double length)
    {
        test_support::Driver_Wall(w, 0, 1, 1, 2.7, 24.0, length);
        Masonry_Design_Options *o = w.options;
        o->shear_alpha = o->shear_factor_c = 0.0;
        o->ignore_fvk0 = o->head_joint_unmortared = 0;
        o->pressure_factor = 0.0;
        w.beam_kind = 2;
        w.beam_width_1 = 20.0;
        w.beam_offset = 50.0;
        w.beam_spacing = 0.0;
        w.beam_eccentricity = 0.0;
    }

    void Compare(const std::string &name, int expected_result)
    {
        ASSERT_EQ(Calc_And_List_Wall(&w, 0, 0), expected_result);
        const std::string listing = test_support::Read_Bytes(dir + "_01.RBL");
        const std::string fixture = test_support::Data_Dir() + "/wall_listing/" + name + ".rbl";
        if (std::getenv("WALL_WRITE_GOLDEN"))
            test_support::Write_Bytes(fixture + ".new", listing);
        const std::string expected = test_support::Read_Bytes(fixture);
        ASSERT_FALSE(expected.empty()) << "no fixture " << fixture;
        EXPECT_EQ(listing, expected);
    }
};

// DIN 1053-100 interior wall (situation 0), d = 24 cm, storey 2.7 m, 20 cm
// slabs: h' = 2.5 m, l = 1 m (results for the whole wall, the same), typed
// masonry f_k = 10, gamma_M = 1.5, zeta = 0.85: f_d = 5.6667 MN/m2; centric
// 100 kN at head, foot and mid-height in every state.  A = 0.24 m2.
//   Compression perpendicular: e = 0.05 d = 1.20 cm, Phi = 1 - 2.4/24 =
//   0.90, N_Rd = 0.9 x 5.6667 x 240 = 1224.00 kN, U = 100/1224 = 0.082.
//   In plane (the engine's e = 0): Phi = 1.00, N_Rd = 1360.00, U = 0.074.
//   Buckling at mid-height: h_k = 0.75 x 2.5 = 1.875 m, lambda = 7.81 (<= 10,
//   no creep), e_m = h_k/450 = 0.42 cm, Phi_m = 1.14 (1 - 2 x 0.41667/24) -
//   0.024 x 7.8125 = 0.913, N_Rd = 0.912917 x 1360 = 1241.57, U = 0.081.
//   Conclusion: the calculation's maximum 100/1224 = 0.082; the bearing
//   hint a = 2/3 x 24 = 16.0 cm (h_k/h_w = 0.75, slab on its full area).
//   Preconditions: the typed masonry in the material table (f_k 10.00,
//   zeta 0.85, gamma_M 1.500, f_d 5.67, E 10000.0, fbk 20.00, fvk0 0.20,
//   fbz 0.50), A = 0.240 m2 = 2400 cm2, h_k = 0.750 x 2.5 = 1.875 m,
//   e_init = 0.42 cm, lambda = 7.81 <= 25.  The remarks before the page head,
//   three lines with an empty one between.
TEST_F(GoldenListing, DinInteriorWallCentric)
{
    test_support::Driver_Wall(w, 0, 0, 1, 2.7, 24.0, 1.0);
    Hand_Set = Set_By_Location({100, 0, 0}, {100, 0, 0}, {100, 0, 0});
    w.print_control.conclusion = 1;
    w.print_control.preconditions = 1;
    w.print_control.remarks = Tagged_Strdup(__FILE__, __LINE__, "remarks", "Innenwand Achse B\n\nzweite Zeile");
    Compare("din_interior_centric", 0);
}

// EC 6 end wall (situation 1), German annex, d = 17.5 cm, storey 2.2 m: h' =
// 2.0 m; slab node moments head N 50 M 2.0, foot N 55 M -1.0, mid-height
// N 52.5 M 0.5; typed wind across the wall, whose extremes are listed as
// given (shear 1.10 / -0.66 at the head, 0.66 / -1.10 at the foot, moment
// 0.55 / -0.33 at mid-height; no moment at head and foot).  A = 0.175 m2, f_d A = 5.6667 x 175 = 991.67 kN.
//   Head: e = 2/50 = 4.00 cm, Phi = 1 - 2 x 0.04/0.175 = 0.543, N_Rd =
//   538.33, U = 0.093; foot: e = 1/55 = 1.82 cm, Phi = 0.792, N_Rd = 785.61,
//   U = 0.070; mid: e = 0.5/52.5 = 0.95 cm, Phi = 0.891, N_Rd = 883.73, U =
//   0.059; in plane Phi = 1, U = 50, 55, 52.5 / 991.67 = 0.050, 0.055, 0.053.
//   Buckling: h_k = 1.685714, lambda = 9.63 <= lambda_c = 15 (typed masonry
//   under EC 6), so no creep: "9.63 ≤ 15 -> ohne Kriechen"; e_m =
//   0.0095238 + h_k/450 = 1.33 cm, Phi_m = 1.14 (1 - 2 x 0.0132698/0.175) - 0.024 x 9.632653 =
//   0.736, N_Rd = 729.80, U = 0.072.  Conclusion: 0.093 and the hint
//   a = 2/3 x 17.5 = 11.7 cm.
TEST_F(GoldenListing, EcSixEndWallWithNodeMoments)
{
    test_support::Driver_Wall(w, 1, 1, 1, 2.2, 17.5, 1.0);
    Hand_Set = Set_By_Location({50, 2.0, 0}, {55, -1.0, 0}, {52.5, 0.5, 0});
    // Wind across the wall: its extremes as the extremization stores them
    // (maximum in the even, minimum in the odd position), listed as given.
    w.wind_on = 1;
    w.wind_kind = 3;
    w.wind_mode_transverse = 2;
    w.wind_mode_longitudinal = 0;
    w.wind_pressure_transverse = 0.5;
    w.wind_suction_transverse = -0.3;
    const double wind[][2] = {{100, 1.10}, {101, -0.66}, {102, 0.66}, {103, -1.10}, {108, 0.55}, {109, -0.33}};
    for (const auto &slot : wind)
        Hand.uls_extremes.value[static_cast<int>(slot[0])] = slot[1];
    w.print_control.conclusion = 1;
    Compare("ec6_end_wall", 0);
}

// DIN free-standing wall (situation 7), d = 24 cm, h = 2.0 m: foot N 20 M
// 1.2, mid-height N 10 M 0.3, no head load.  f_d A = 1360 kN.
//   Head: no force, the check is not needed.  Foot: e = 6.00 cm, Phi =
//   0.5, N_Rd = 680.00, U = 0.029 (in plane 20/1360 = 0.015); mid: e = 3.00
//   cm, Phi = 0.75, N_Rd = 1020.00, U = 0.010 (in plane 0.007).  Buckling
//   at the foot: lambda = 9.62, e_m = 6.00 cm, Phi_m = 1.14 x 0.5 - 0.024 x
//   9.622504 = 0.339, N_Rd = 461.12, U = 0.043, the conclusion's maximum.
TEST_F(GoldenListing, DinFreeStandingWall)
{
    test_support::Driver_Wall(w, 0, 7, 0, 2.0, 24.0, 1.0);
    Hand_Set = Set_By_Location({0, 0, 0}, {20, 1.2, 0}, {10, 0.3, 0});
    w.print_control.conclusion = 1;
    Compare("din_free_standing", 0);
}

// DIN end wall (situation 1) of 24 cm, h' = 2.5 m, l = 2.0 m, with every
// check the program offers: a girder of 20 cm at 50 cm from the wall end
// carrying 150 kN, typed transverse wind 0.8 kN/m2; ultimate N = 100 kN/m
// centric with v = 10 kN/m, serviceability N = 80 kN/m; results for the
// whole wall.  f_d = 5.6667, A = 4800 cm2.
//   Compression: N = 200 kN, e = 1.20 cm, Phi = 0.9, N_Rd = 0.9 x 5.6667 x
//   480 = 2448.00, U = 0.082; in plane N_Rd = 2720.00, U = 0.074.
//   Buckling: Phi_m = 0.912917 (as the interior wall), N_Rd = 2483.13, U =
//   0.081.  Shear: V = 20 kN, alpha_s = 24 cm, sigma_Dd = 0.2/0.48 = 0.417,
//   f_vd = (0.2 + 0.25)/1.5 = 0.300, V_Rd = 96.00, U = 0.208; the load is
//   centric, e = M/N = 0/200 = 0.00 cm (no sign of its own: "0.00", as the
//   compression table's rows).
//   Partial area: A1 = 20 x 24 = 480 cm2, a1 = 50 cm, alpha = 1 + 0.1 x
//   50/20 = 1.25 (written "1.2" by %.1lf), sigma_1d = 0.15/0.048 = 3.125
//   ("3.12"), sigma_Rd = 7.08, U = 0.441, the calculation's maximum.
//   Planned eccentricity: N_k = 160 kN centric at head and foot, the
//   perpendicular table alone (200 - 0.001 > 24), no eccentricity.
//   Minimum load: w = 1.5 x 0.8 = 1.20 kN/m2, a = 12.0 cm, N_hm,Ed = 160.00,
//   N_hm,Rd = 3 x 1.2 x 2.5^2 x 2 / (16 (0.12 - 2.5/300)) = 25.19, ratio
//   6.353.  Preconditions: h_w = 2.5 <= 0.12 x 24 = 2.88 m.
TEST_F(GoldenListing, DinEndWallWithGirder)
{
    Girder_Wall(2.0);
    Masonry_Design_Options *o = w.options;
    o->check_planned_eccentricity = o->check_shear = o->check_partial_area = o->check_minimum_load = 1;
    o->combined_check = 1;
    w.load_pad_on = 0;
    w.wind_on = 1;
    w.wind_kind = 3;
    w.wind_mode_transverse = 2;
    w.wind_mode_longitudinal = 0;
    w.wind_pressure_transverse = 0.8;
    w.wind_suction_transverse = -0.5;
    Hand.bearing_1 = 150.0;
    Hand.uls = Set_By_Location({100, 0, 0}, {100, 0, 0}, {100, 0, 0});
    for (int s = 0; s < EXTREME_STATES; s++)
        Hand.uls.value[FORCE_VY][s] = 10.0;
    for (int k = 0; k < LOW_N_STATES; k++)
        Hand.uls.low_n[FORCE_VY][k] = 10.0;
    Hand.sls = Set_By_Location({80, 0, 0}, {80, 0, 0}, {80, 0, 0});
    w.print_control.conclusion = 1;
    w.print_control.preconditions = 1;
    Compare("din_end_wall_girder", 0);
}

// DIN end wall (situation 1) of 24 cm, h' = 2.5 m, l = 1.0 m, a girder
// of 20 cm at 50 cm from the wall end on a load pad 10 cm thick of f_k = 50
// MN/m2, carrying 150 kN; centric 100 kN/m.
//   Head under the pad: f_d = 0.85 x 50 / 1.5 = 28.333, N_Rd = 0.9 x 28.333
//   x 240 = 6120.00, U = 100/6120 = 0.016 (in plane 6800.00, U = 0.015).
//   Below the pad (the wall's masonry): the head rows of the ten triples,
//   numbered 1 to 10; the shear triples' head rows are empty (numbers 5, 8,
//   9, 10): N_Rd = 1224.00, U = 0.082; in plane 1360.00, U = 0.074.  No
//   dispersion width in the hand-made extremes: b_p = 0.0 cm.
//   Partial area: alpha = 1.15 (written "1.1" by %.1lf, "1.15" in the
//   table), sigma_1d = 0.15/0.048 = 3.125, sigma_Rd = 1.15 x 28.333 =
//   32.58, U = 0.096, the calculation's maximum.  Foot and mid-height as
//   the interior wall.
TEST_F(GoldenListing, DinWallWithGirderOnLoadPad)
{
    Girder_Wall(1.0);
    w.options->check_partial_area = 1;
    w.load_pad_on = 1;
    w.beam_web_height = 10.0;
    w.pad_fk = 50.0;
    Hand.bearing_1 = 150.0;
    Hand.uls = Set_By_Location({100, 0, 0}, {100, 0, 0}, {100, 0, 0});
    w.print_control.conclusion = 1;
    Compare("din_girder_load_pad", 0);
}

// The same wall with an input error (the middle wall line without spans):
// the error table in place of the results, the standards after it.
// The interior wall of the first fixture, 3.0 m long, with its loads listed
// and its wall view; the forces are the same hand-made set (the loads only
// show in the input and loads sections).
//   Slab load "Nutzlast Decke" on slab j, field 1, q = 2.00 kN/m2, category
//   A/B; wall-head load "Auflast" p_z = 25.00 kN/m, permanent.
//   Wind perpendicular to the wall from the wind tool, its area the wall's
//   3.0 m x 2.7 m at 3.5..6.5 m and 6..8.7 m of the start building (h 18,
//   b 15, d 12): pressure 0.8 q_p(15) = 0.8 x 0.663 x 1.5^0.37 = 0.616250
//   kN/m2, suction -0.8 q_p(12) = -0.567415 kN/m2 (wind_load_test.cpp);
//   resultants 0.616250 x 8.1 = 4.99 kN and -0.567415 x 8.1 = -4.60 kN,
//   per area 4.99 / (3.00 x 2.70) = 0.62 and -4.60 / 8.1 = -0.57 kN/m2.
//   Wall view fitted: 3.0 m on 14 cm: 100 x 3 / 14 = 21.4, n = 22 -> 1:25
//   (4 cm per m; the height 2.5 + 0.2 + 0.2 = 2.9 m needs 11.6 of 19 cm);
//   window 3.0 x 4 + 3.6 = 15.6 cm by 1.8 + 11.6 + 2 = 15.4 cm.
//   Sketch scale: frame 9.2 m on 5.5 cm -> 168 -> 1:170, beam 9.2 m on 6 cm
//   -> 1:155; the smaller 100/170 cm per m.
TEST_F(GoldenListing, DinInteriorWallWithLoadsAndView)
{
    test_support::Driver_Wall(w, 0, 0, 2, 2.7, 24.0, 3.0);
    Hand_Set = Set_By_Location({100, 0, 0}, {100, 0, 0}, {100, 0, 0});
    w.slab_load_count = 1;
    Load_Row &slab = w.slab_loads[0];
    std::memset(&slab, 0, sizeof slab);
    std::strcpy(slab.name, "Nutzlast_Decke");
    slab.kind = 3, slab.category = 0, slab.level = 1, slab.span = 0, slab.q = 2.0;
    w.head_load_count = 1;
    Head_Load_Row &head = w.head_loads[0];
    std::memset(&head, 0, sizeof head);
    std::strcpy(head.name, "Auflast");
    head.kind = 2, head.p_za = head.p_ze = 25.0;
    w.wind_on = 1;
    w.wind_kind = 3;
    w.wind_mode_transverse = 1;
    w.wind_mode_longitudinal = 0;
    w.wind_pressure_transverse = 0.616250;
    w.wind_suction_transverse = -0.567415;
    w.load_introduction_length = 0.0;
    The_Wall_Model.wind.transverse.area_length = 3.0;
    The_Wall_Model.wind.transverse.area_height = 2.7;
    w.print_control.wind_protocol = 1;
    w.print_control.wall_view = 1;
    w.print_control.view_scale = 0.0;
    w.print_control.conclusion = 1;
    Compare("din_interior_loads_view", 0);
}

// The refused wall is listed with its stored dimensions: h' = 2.7 - (20 +
// 20) / 200 = 2.5 m, d = 24 cm, the storey 2.7 m between 20 cm slabs.
TEST_F(GoldenListing, InputError)
{
    test_support::Driver_Wall(w, 0, 0, 1, 2.7, 24.0, 1.0);
    w.span[0] = w.span[1] = 0.0;
    w.print_control.standards = 1;
    Compare("input_error", 0);
    EXPECT_EQ(w.print_control.wind_protocol, 1);
}

}  // namespace
