// The buckling lines of whole listings of slender walls: the creep sentence
// by the limit slenderness lambda_c that the check used (DIN 1053-100 10,
// the German annex 15 for typed masonry), and a wall beyond the allowed
// slenderness (DIN 25, EN 1996-1-1 27) whose buckling check is "nicht
// zulässig" in the mid-height block, in its rows and in the conclusion,
// whatever its utilisation.  The forces are hand-made sets, so that every
// number can be worked by hand; the working is beside each case.
#include <gtest/gtest.h>

#include <string>

#include "tests/driver_wall.h"
#include "tests/test_support.h"
#include "tests/wall/listing_test_util.h"
#include "wall/forces/calc_wall.h"
#include "wall/listing/listing_driver.h"
#include "wall/model/wall_model.h"

namespace {

using test_support::Set_By_Location;

Extreme_Set Hand_Uls, Hand_Sls;

int Hand_Extremizer(Wall_Model *wall, Combination_Run run, FILE *)
{
    switch (run) {
    case COMBINATION_PERSISTENT:
    case COMBINATION_ACCIDENTAL:
    case COMBINATION_SEISMIC:
        wall->uls_set = Hand_Uls;
        Init_Extreme_Record(&wall->uls_extremes, 0);
        break;
    case COMBINATION_RARE:
        wall->sls_set = Hand_Sls;
        Init_Extreme_Record(&wall->sls_extremes, 0);
        break;
    case COMBINATION_FREQUENT:
        wall->sls2_set = Hand_Sls;
        Init_Extreme_Record(&wall->sls2_extremes, 0);
        break;
    }
    return 0;
}

class SlenderWallListing : public ::testing::Test {
protected:
    Wall_Model &w = The_Wall_Model;
    std::string dir;
    void SetUp() override
    {
        dir = listing_test::Set_Up_Job("slender_wall_listing");
        Init_Extreme_Set(&Hand_Sls, 0);
        Set_Calc_Wall_Extremizer(Hand_Extremizer);
    }
    void TearDown() override { listing_test::Reset_Modules(); }

    std::string Listing()
    {
        EXPECT_EQ(Calc_And_List_Wall(&w, 0, 0), 0);
        return test_support::Read_Bytes(dir + "_01.RBL");
    }
};

bool Has(const std::string &text, const std::string &line) { return text.find(line) != std::string::npos; }

// Interior walls (situation 0) held on two sides, 20 cm slabs, typed
// masonry f_k = 10 MN/m2 (phi_inf 1.5; lambda_c 10 under DIN, 15 under
// EC 6), gamma_M 1.5, zeta 0.85: f_d = 5.666667 MN/m2; centric loads, so
// rho2 = 0.75 and h_k = 0.75 h'; e_a = h_k/450.
struct Slender_Case {
    const char *name;
    int norm;
    double storey, d_cm, n;
    const char *slenderness_line;   // the mid-height block's line
    const char *phi_line, *resistance_line, *utilisation_line;
    bool not_permitted;
};

const Slender_Case Slender_Cases[] = {
    // EC 6, German annex: d = 17.5 cm, h' = 2.8 m, h_k = 2.10 m, lambda =
    // 12.00 <= lambda_c = 15: no creep (DIN's 10 would call for it).  e_a =
    // 0.46667 cm, e_m = max(e_a, 0.05 d) = 0.875 cm, Phi0 = 0.9, Phi_m =
    // min(1.14 x 0.9 - 0.024 x 12, 0.9) = 0.738, N_Rd = 0.738 x 5.666667 x
    // 175 = 731.85 kN, U = 100/731.85 = 0.137.
    {"EC 6 between 10 and 15", 1, 3.0, 17.5, 100.0, " Schlankheit ┼ = 12.00 ≤ 15  ê  ohne Kriechen\n",
     " Abminderungsfaktor Ñ╬\\m╬r = 0.738\n", " aufnehmbare Kraft N╬\\Rd╬r = 731.85 kN  >  N╬\\Ed╬r = 100.00 kN\n",
     " Ausnutzung U = N╬\\Ed╬r/N╬\\Rd╬r = 0.137, ok\n", false},
    // The same wall under DIN: lambda 12 > 10, creep counts and nothing is
    // remarked: e_mk = 0.002 x 1.5 x 2.1 x sqrt(0.0046667/0.175) = 0.10288
    // cm, e_m = 0.56955 cm, Phi0 = 1 - 2 x 0.0056955/0.175 = 0.934909, Phi_m
    // = 1.14 x 0.934909 - 0.288 = 0.778, N_Rd = 0.777796 x 991.6667 = 771.31
    // kN, U = 0.130.
    {"DIN 12", 0, 3.0, 17.5, 100.0, " Schlankheit ┼ = 12.00\n", " Abminderungsfaktor Ñ╬\\m╬r = 0.778\n",
     " aufnehmbare Kraft N╬\\Rd╬r = 771.31 kN  >  N╬\\Ed╬r = 100.00 kN\n",
     " Ausnutzung U = N╬\\Ed╬r/N╬\\Rd╬r = 0.130, ok\n", false},
    // DIN beyond the limit: d = 11.5 cm, h' = 4.0 m, h_k = 3.0 m, lambda =
    // 26.09 > 25 (DIN 1053-100 8.9.1): not permitted, though the check by
    // its numbers passes: e_a = 0.66667 cm, e_mk = 0.002 x 1.5 x 3.0 x
    // sqrt(0.0066667/0.115) = 0.21669 cm, e_m = 0.88336 cm, Phi0 = 0.846372,
    // Phi_m = 1.14 x 0.846372 - 0.024 x 26.086957 = 0.339, N_Rd = 0.338777
    // x 5.666667 x 115 = 220.77 kN, U = 50/220.77 = 0.226.
    {"DIN beyond 25", 0, 4.2, 11.5, 50.0, " Schlankheit ┼ = 26.09 > 25  ê  ╬Hnicht zulässig !!\n",
     " Abminderungsfaktor Ñ╬\\m╬r = 0.339\n", " aufnehmbare Kraft N╬\\Rd╬r = 220.77 kN  >  N╬\\Ed╬r = 50.00 kN\n",
     " Ausnutzung U = N╬\\Ed╬r/N╬\\Rd╬r = 0.226, nicht zul.\n", true},
    // EC 6 beyond the limit: d = 11.5 cm, h' = 4.3 m, h_k = 3.225 m, lambda
    // = 28.04 > 27 (EN 1996-1-1 5.5.1.4): e_a = 0.71667 cm, e_mk = 0.002 x
    // 1.5 x 3.225 x sqrt(0.0071667/0.115) = 0.24152 cm, e_m = 0.95819 cm
    // (> 0.05 d), Phi0 = 0.833358, Phi_m = 1.14 x 0.833358 - 0.024 x
    // 28.043478 = 0.277, N_Rd = 0.276985 x 651.6667 = 180.50 kN, U = 0.277.
    {"EC 6 beyond 27", 1, 4.5, 11.5, 50.0, " Schlankheit ┼ = 28.04 > 27  ê  ╬Hnicht zulässig !!\n",
     " Abminderungsfaktor Ñ╬\\m╬r = 0.277\n", " aufnehmbare Kraft N╬\\Rd╬r = 180.50 kN  >  N╬\\Ed╬r = 50.00 kN\n",
     " Ausnutzung U = N╬\\Ed╬r/N╬\\Rd╬r = 0.277, nicht zul.\n", true},
};

TEST_F(SlenderWallListing, BucklingLinesByTheLimitsOfTheCode)
{
    for (const Slender_Case &c : Slender_Cases) {
        SCOPED_TRACE(c.name);
        test_support::Driver_Wall(w, c.norm, 0, 1, c.storey, c.d_cm, 1.0);
        Hand_Uls = Set_By_Location({c.n, 0, 0}, {c.n, 0, 0}, {c.n, 0, 0});
        w.print_control.conclusion = 1;
        const std::string l = Listing();
        const size_t block = l.find(" ╬HKnicksicherheitsnachweis\n");
        ASSERT_NE(block, std::string::npos);
        const size_t end = l.find("#END_OF_TEXT\n", block);
        const std::string b = l.substr(block, end - block);
        EXPECT_TRUE(Has(b, c.slenderness_line)) << b;
        EXPECT_TRUE(Has(b, c.phi_line)) << b;
        EXPECT_TRUE(Has(b, c.resistance_line)) << b;
        EXPECT_TRUE(Has(b, c.utilisation_line)) << b;
        const std::string verdict = " ╬HSchlankheit ┼ überschritten  ê  Nachweis nicht zulässig\n";
        // The block ends with the verdict; nowhere is the check "ok".
        EXPECT_EQ(Has(b, verdict), c.not_permitted) << b;
        if (c.not_permitted) {
            EXPECT_EQ(b.compare(b.size() - verdict.size(), verdict.size(), verdict), 0) << b;
            EXPECT_FALSE(Has(b, ", ok")) << b;
            // The conclusion: failed, with the reason.
            EXPECT_TRUE(Has(l, " ╬{╬R1280} ╬HFehler bei der Bemessung \n"));
            EXPECT_TRUE(Has(l, std::string(" ╬{╬R1280} Schlankheit ┼ = ") + (c.norm ? "28.04 > 27" : "26.09 > 25") +
                                   "  ê  Knicksicherheitsnachweis nicht zulässig \n"))
                << l.substr(l.find(" Fazit"));
            // The utilisation line still shows the largest listed value, the
            // buckling row's (compression: Phi = 0.9, U well below).
            EXPECT_TRUE(Has(l, std::string(" Maximale Ausnutzung der geführten Nachweise U╬\\max╬r = ") +
                                   (c.norm ? "0.277" : "0.226") + " \n"))
                << l.substr(l.find(" Fazit"));
        } else {
            EXPECT_TRUE(Has(l, " ╬{╬R1280} Maximale Ausnutzung U╬\\max╬r = "));
        }
    }
}

}  // namespace
