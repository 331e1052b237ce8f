// Whole listing files of small walls compared byte for byte with the
// fixtures in tests/data/wall_listing.  The walls take their forces from
// hand-made extreme sets (the calculation's test hook in place of the
// extremization), so that every number of a fixture can be worked out by
// hand; the working is in the comment of each wall.  With the environment
// variable WALL_WRITE_GOLDEN set the test writes the listing next to the
// fixture as <name>.new for a new fixture to be checked by hand; it never
// replaces a fixture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/driver_wall.h"
#include "tests/test_support.h"
#include "tests/wall/listing_test_util.h"
#include "wall/calc_wall.h"
#include "wall/listing_driver.h"
#include "wall/wall_model.h"

namespace {

using test_support::Location_Forces;
using test_support::Set_By_Location;

Extreme_Set Hand_Set;

// The ultimate set by hand, the records and the serviceability sets empty.
int Hand_Extremizer(Wall_Model *wall, Combination_Run run, FILE *)
{
    switch (run) {
    case COMBINATION_PERSISTENT:
    case COMBINATION_ACCIDENTAL:
        wall->uls_set = Hand_Set;
        Init_Extreme_Record(&wall->uls_extremes, 0);
        break;
    case COMBINATION_RARE:
        Init_Extreme_Set(&wall->sls_set, 0);
        Init_Extreme_Record(&wall->sls_extremes, 0);
        break;
    case COMBINATION_FREQUENT:
        Init_Extreme_Set(&wall->sls2_set, 0);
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
        Set_Calc_Wall_Extremizer(Hand_Extremizer);
    }
    void TearDown() override { listing_test::Reset_Modules(); }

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
TEST_F(GoldenListing, DinInteriorWallCentric)
{
    test_support::Driver_Wall(w, 0, 0, 1, 2.7, 24.0, 1.0);
    Hand_Set = Set_By_Location({100, 0, 0}, {100, 0, 0}, {100, 0, 0});
    w.print_control.conclusion = 1;
    Compare("din_interior_centric", 0);
}

// The same wall with an input error (the middle wall line without spans):
// the error table in place of the results, the standards after it.
TEST_F(GoldenListing, InputError)
{
    test_support::Driver_Wall(w, 0, 0, 1, 2.7, 24.0, 1.0);
    w.span[0] = w.span[1] = 0.0;
    w.print_control.standards = 1;
    Compare("input_error", 0);
    EXPECT_EQ(w.print_control.wind_protocol, 1);
}

}  // namespace
