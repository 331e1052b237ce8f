// The concrete material set: normalisation and fill for normal and
// lightweight concrete, the B classes and every kind of steel, the switch to
// other partial factors and back, copy and allocation failure.  Every value
// is worked out by hand in the comment beside it (DIN 1045-1 Tab. 9 and 11,
// EN 1992-1-1 Tab. 3.1 and 11.3.1, DIN 1045 (7.88)).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "annex/active_annex.h"
#include "annex/ec2_group.h"
#include "annex/standards.h"
#include "common/memory.h"
#include "material/concrete_set.h"
#include "tests/material/material_set_support.h"
#include "tests/test_support.h"

namespace {

class Concrete_Set_Test : public ::testing::Test {
protected:
    Concrete_Material_Set set{};

    void SetUp() override { Set_Concrete_Norm_Edition(1); }
    void TearDown() override
    {
        Restore_Material_Set(nullptr);  // forgets a save a failed test left
        Free_Material_Set(&set);
        Fail_Allocations_After(-1);
        Set_Concrete_Norm_Edition(1);
    }

    // One concrete and two steels with the header of a code family.
    void Make(int new_codes, int concrete_class, double density, int steel_1, int steel_2 = 0)
    {
        ASSERT_TRUE(Make_Material_Set(&set, new_codes, concrete_class, density, steel_1, steel_2));
    }
};

const double Tol = 1e-4;

TEST_F(Concrete_Set_Test, OldCodesTakeTheTabledBClass)
{
    Make(0, 12, 1500, 7, 1);
    set.en_1992_1_1 = 1;
    ASSERT_EQ(Fill_Material_Set(&set, 0), 0);
    EXPECT_EQ(set.en_1992_1_1, 0);
    EXPECT_DOUBLE_EQ(set.gamma_c, 1.0);
    EXPECT_DOUBLE_EQ(set.gamma_s, 1.0);
    const Concrete_Class_Entry &c = set.concrete[0];
    EXPECT_EQ(c.class_index, 1);  // class 12 is no B class: B25
    EXPECT_STREQ(c.name, " B25");
    EXPECT_EQ(c.lightweight, 0);
    EXPECT_DOUBLE_EQ(c.density, 2200);
    EXPECT_DOUBLE_EQ(c.fck, 25);    // beta_WN
    EXPECT_DOUBLE_EQ(c.fcd, 17.5);  // beta_R
    EXPECT_DOUBLE_EQ(c.e, 30000);   // Eb
    EXPECT_DOUBLE_EQ(c.fcm, 30);    // beta_WN + 5
    EXPECT_DOUBLE_EQ(c.eps_c2, -2.0);
    EXPECT_DOUBLE_EQ(c.eps_c2u, -3.5);
    EXPECT_DOUBLE_EQ(c.n, 2.0);
    // 0.25 * 25^(2/3) = 0.25 * 8.54988 = 2.13747, both tensile values
    EXPECT_NEAR(c.fctm, 2.13747, Tol);
    EXPECT_NEAR(c.fctk005, 2.13747, Tol);
    // Steel 7 is no DIN 1045 steel: BSt 500, 500 / 1.0; the second BSt 420.
    EXPECT_EQ(set.steel[0].steel_index, 2);
    EXPECT_STREQ(set.steel[0].name, " BSt 500");
    EXPECT_DOUBLE_EQ(set.steel[0].fyd, 500);
    EXPECT_DOUBLE_EQ(set.steel[1].fyk, 420);
    EXPECT_DOUBLE_EQ(set.steel[1].ftk, 420);
    EXPECT_DOUBLE_EQ(set.steel[1].es, 210000);
    EXPECT_DOUBLE_EQ(set.steel[1].eps_uk, 5);
    EXPECT_DOUBLE_EQ(set.steel[1].eps_sd, 3.0);
    EXPECT_DOUBLE_EQ(set.xi_lim, 0);
}

// DIN 1045-1, normal concrete, one row per class: fcd = 0.85 fck / 1.5,
// E = (0.8 + fcm/440) 9500 fcm^(1/3), fctm = 0.3 fck^(2/3) (2.12 ln(1 +
// fcm/10) from C55/67), strains and n of DIN 1045-1 Tab. 9.
struct Din_Row {
    int index;
    const char *name;
    double fck, fcd, e, fctm, c2, c2u, n;
};
const Din_Row Din_Rows[] = {
    // C20/25: 17.0 = 20*0.85/1.5 -> 11.3333; E = 0.863636*9500*3.036589 = 24913.8;
    //         fctm = 0.3*7.368063 = 2.21042
    {7, " C20/25", 20, 11.33333, 24913.83, 2.21042, -2.0, -3.5, 2.0},
    // C30/37: 30*0.85/1.5 = 17.0; E = 0.886364*9500*3.361975 = 28309.36; 0.3*9.654894 = 2.89647
    {9, " C30/37", 30, 17.0, 28309.36, 2.89647, -2.0, -3.5, 2.0},
    // C60/75: 60*0.85/1.5 = 34.0; fcm 68, E = (0.8+0.154545)*9500*4.081655 = 37013.19;
    //         fctm = 2.12 ln(1 + 6.8) = 2.12*2.054124 = 4.35474
    {15, " C60/75", 60, 34.0, 37013.19, 4.35474, -2.06, -2.7, 1.9},
};

TEST_F(Concrete_Set_Test, Din1045_1NormalConcreteAndB500B)
{
    for (const Din_Row &r : Din_Rows) {
        Make(1, r.index, 2200, 4);
        ASSERT_EQ(Fill_Material_Set(&set, 0), 0);
        const Concrete_Class_Entry &c = set.concrete[0];
        EXPECT_STREQ(c.name, r.name);
        EXPECT_EQ(c.lightweight, 0);
        EXPECT_DOUBLE_EQ(c.alpha, 0.85);
        EXPECT_DOUBLE_EQ(c.fck, r.fck);
        EXPECT_NEAR(c.fcd, r.fcd, Tol) << r.name;
        EXPECT_NEAR(c.e, r.e, 0.1) << r.name;
        EXPECT_NEAR(c.fctm, r.fctm, Tol) << r.name;
        EXPECT_NEAR(c.fctk005, 0.7 * r.fctm, Tol) << r.name;
        EXPECT_DOUBLE_EQ(c.fcm, r.fck + 8);
        EXPECT_DOUBLE_EQ(c.eps_c2, r.c2);
        EXPECT_DOUBLE_EQ(c.eps_c2u, r.c2u);
        EXPECT_DOUBLE_EQ(c.n, r.n);
        EXPECT_DOUBLE_EQ(c.eta1, 1.0);
    }
    // B500B as the fill gives it: ftk = 1.05 * 500 = 525 and eps_uk 25 (the
    // values of ductility class A), fyd = 500/1.15 = 434.783,
    // ftd = 525/1.15 = 456.522; eps_sd = 434.783/200 = 2.17391 per mille and
    // xi_lim = eps_c2u / (eps_c2u - 2.17391): C60/75 (the last row) with
    // eps_c2u -2.7: -2.7 / -4.87391 = 0.553970.
    const Steel_Entry &s = set.steel[0];
    EXPECT_STREQ(s.name, " B500B    ");
    EXPECT_DOUBLE_EQ(s.fyk, 500);
    EXPECT_DOUBLE_EQ(s.fyk_first, 500);
    EXPECT_DOUBLE_EQ(s.ftk, 525);
    EXPECT_DOUBLE_EQ(s.eps_uk, 25);
    EXPECT_DOUBLE_EQ(s.es, 200000);
    EXPECT_NEAR(s.fyd, 434.7826, Tol);
    EXPECT_NEAR(s.ftd, 456.5217, Tol);
    EXPECT_NEAR(s.eps_sd, 2.173913, 1e-6);
    EXPECT_NEAR(set.xi_lim, 0.553970, 1e-6);
}

TEST_F(Concrete_Set_Test, LightweightByDensity)
{
    // DIN 1045-1, class 7 with 1800 kg/m³: LC20/22.
    Make(1, 7, 1800, 3);
    ASSERT_EQ(Fill_Material_Set(&set, 0), 0);
    const Concrete_Class_Entry &c = set.concrete[0];
    EXPECT_EQ(c.lightweight, 1);
    EXPECT_DOUBLE_EQ(c.density, 1800);
    // eta1 = 0.4 + 0.6*1800/2200 = 0.890909
    EXPECT_NEAR(c.eta1, 0.890909, 1e-6);
    // E = (1800/2200)^2 * 24913.83 = 0.669421 * 24913.83 = 16677.85
    EXPECT_NEAR(c.e, 16677.85, 0.01);
    // fctm = 0.3*20^(2/3) * 0.890909 = 2.21042*0.890909 = 1.96928
    EXPECT_NEAR(c.fctm, 1.96928, Tol);
    // eps_c2u: the less negative of -3.5 and -3.5*0.890909 = -3.11818
    EXPECT_NEAR(c.eps_c2u, -3.118182, 1e-6);
    EXPECT_DOUBLE_EQ(c.eps_c2, -2.0);
    // fcd = 0.85*20/1.5 = 11.3333; fcm 20 + 8
    EXPECT_NEAR(c.fcd, 11.33333, Tol);
    EXPECT_DOUBLE_EQ(c.fcm, 28);

    // The density rule at its edges (DIN 1045-1): a lightweight entry is at
    // most 2000 kg/m³ and at least 800; a normal one from 2001 on is 2200;
    // the newer edition knows only normal concrete.
    struct Case {
        int lightweight;
        double density;
        int newer_edition;
        int lightweight_after;
        double density_after;
    };
    const Case cases[] = {
        {0, 2300, 0, 0, 2200}, {0, 500, 0, 1, 800},   {1, 2100, 0, 1, 2000},
        {0, 2000, 0, 1, 2000}, {0, 2100, 0, 0, 2200}, {1, 1600, 1, 0, 2200},
    };
    for (const Case &k : cases) {
        Make(1, 7, k.density, 3);
        set.concrete[0].lightweight = k.lightweight;
        set.newer_edition = k.newer_edition;
        Normalise_Material_Set(&set);
        EXPECT_EQ(set.concrete[0].lightweight, k.lightweight_after) << k.density;
        EXPECT_DOUBLE_EQ(set.concrete[0].density, k.density_after) << k.density;
    }
    // The newer edition switched the names of the standards to their newer
    // editions.
    EXPECT_EQ(Get_Concrete_Norm_Edition(), 0);
}

TEST_F(Concrete_Set_Test, En1992AlphaFromTheSetsGroup)
{
    // take_annex 0: the group of the older codes, alpha_cc 0.85 and
    // alpha_lcc 0.75 (annex/ec2_group.cpp).
    Make(1, 7, 1800, 3);
    set.en_1992_1_1 = 1;
    ASSERT_EQ(Fill_Material_Set(&set, 0), 0);
    const Concrete_Class_Entry &c = set.concrete[0];
    EXPECT_DOUBLE_EQ(c.alpha, 0.75);
    EXPECT_NEAR(c.fcd, 10.0, 1e-9);  // 0.75*20/1.5
    // EN 1992-1-1 11.3.2: E = eta_E 22000 (fcm/10)^0.3 = 0.669421*22000*2.8^0.3
    //   = 0.669421*29961.8 = 20057.17
    EXPECT_NEAR(c.e, 20057.17, 0.01);
    // eps_lcu2 = 3.5 * eta1 = 3.118182 (Tab. 11.3.1)
    EXPECT_NEAR(c.eps_c2u, -3.118182, 1e-6);

    // A normal concrete takes alpha_cc; a set for bridges alpha_cc,bridge
    // (0.85 in both sets).
    Make(1, 9, 2200, 3);
    set.en_1992_1_1 = 1;
    Fill_Material_Set(&set, 0);
    EXPECT_DOUBLE_EQ(set.concrete[0].alpha, 0.85);
    Make(1, 9, 2200, 3);
    set.en_1992_2 = 1;
    Fill_Material_Set(&set, 0);
    EXPECT_DOUBLE_EQ(set.concrete[0].alpha, 0.85);
    EXPECT_EQ(set.concrete[0].lightweight, 0);  // bridges: normal concrete only
    // gamma below 0.001: the serviceability factors of the group (1.0).
    Make(1, 9, 2200, 3);
    set.en_1992_1_1 = 1;
    set.gamma_c = set.gamma_s = 0;
    Fill_Material_Set(&set, 0);
    EXPECT_DOUBLE_EQ(set.gamma_c, 1.0);
    EXPECT_DOUBLE_EQ(set.gamma_s, 1.0);
}

TEST_F(Concrete_Set_Test, TakeAnnexWithoutActiveAnnexUsesTheGermanGroup)
{
    const char *old = getenv("DATA");
    const std::string old_data = old ? old : "";
    setenv("DATA", test_support::Install_Dir().c_str(), 1);
    Reset_Annex_State_For_Tests();
    Reset_Deutschland_EC2_Cache();
    Make(1, 9, 2200, 3);
    set.en_1992_1_1 = 1;
    Fill_Material_Set(&set, 1);
    EC2_Record german{};
    Get_Deutschland_EC2_Params(&german);
    EXPECT_EQ(Compare_EC2_Params(set.ec2, &german), 0);
    EXPECT_EQ(Has_Active_NAD_Name(), 0);  // no annex was activated for it
    Reset_Annex_State_For_Tests();
    Reset_Deutschland_EC2_Cache();
    if (old)
        setenv("DATA", old_data.c_str(), 1);
    else
        unsetenv("DATA");
}

TEST_F(Concrete_Set_Test, UserDefinedConcreteKeepsWhatIsGiven)
{
    // DIN 1045-1 with fck 30: E and fctm as C30/37 when not given.
    Make(1, 30, 2200, 13);
    set.concrete[0].fck = 30;
    ASSERT_EQ(Fill_Material_Set(&set, 0), 0);
    EXPECT_STREQ(set.concrete[0].name, " frei");
    EXPECT_NEAR(set.concrete[0].e, 28309.36, 0.01);
    EXPECT_NEAR(set.concrete[0].fctm, 2.89647, Tol);
    EXPECT_DOUBLE_EQ(set.concrete[0].fcm, 38);
    EXPECT_NEAR(set.concrete[0].fcd, 17.0, 1e-9);

    Make(1, 30, 2200, 13);
    set.concrete[0].fck = 30;
    set.concrete[0].e = 31000;
    set.concrete[0].fctm = 3.1;
    Fill_Material_Set(&set, 0);
    EXPECT_DOUBLE_EQ(set.concrete[0].e, 31000);
    EXPECT_DOUBLE_EQ(set.concrete[0].fctm, 3.1);
    EXPECT_NEAR(set.concrete[0].fctk005, 2.17, 1e-9);  // 0.7 * 3.1

    // A user-defined steel: Es 200000, the first fyk follows the second,
    // ftk = fyk when not given, fyd = 450/1.15 = 391.304.
    Steel_Entry &s = set.steel[0];
    EXPECT_DOUBLE_EQ(s.es, 200000);
    Make(1, 9, 2200, 13);
    set.steel[0].fyk = 450;
    set.steel[0].fyk_first = 600;
    Fill_Material_Set(&set, 0);
    EXPECT_STREQ(set.steel[0].name, " frei");
    EXPECT_DOUBLE_EQ(set.steel[0].fyk_first, 450);
    EXPECT_DOUBLE_EQ(set.steel[0].ftk, 450);
    EXPECT_NEAR(set.steel[0].fyd, 391.3043, Tol);
    // A class above 30 is C20/25 of normal concrete.
    Make(1, 44, 1500, 3);
    Fill_Material_Set(&set, 0);
    EXPECT_EQ(set.concrete[0].class_index, 7);
    EXPECT_EQ(set.concrete[0].lightweight, 0);
}

TEST_F(Concrete_Set_Test, SteelsOfTheTable)
{
    // ComBAR GFK: the design situation becomes user-defined with gamma_s 2.0;
    // fyd = 580/2 = 290, eps_uk = 290/60000*1000 = 4.83333, ftk = fyk;
    // eps_sd = eps_uk, so xi_lim = -3.5/(-3.5 - 4.83333) = 0.42.
    Make(1, 9, 2200, 5, 6);
    ASSERT_EQ(Fill_Material_Set(&set, 0), 0);
    EXPECT_EQ(set.situation, SET_SITUATION_USER);
    EXPECT_DOUBLE_EQ(set.gamma_s, 2.0);
    const Steel_Entry &g = set.steel[0];
    EXPECT_DOUBLE_EQ(g.fyd, 290);
    EXPECT_DOUBLE_EQ(g.ftk, 580);
    EXPECT_NEAR(g.eps_uk, 4.833333, 1e-6);
    EXPECT_NEAR(set.xi_lim, 0.42, 1e-9);
    // Gitterträger: fyk 420, ftk = fyk, eps_uk 25, fyd = 420/2.
    EXPECT_DOUBLE_EQ(set.steel[1].ftk, 420);
    EXPECT_DOUBLE_EQ(set.steel[1].eps_uk, 25);
    EXPECT_DOUBLE_EQ(set.steel[1].fyd, 210);

    // B600B: ftk = 1.05 * 600 = 630, eps_uk 25; index 14 becomes B500A.
    Make(1, 9, 2200, 10, 14);
    Fill_Material_Set(&set, 0);
    EXPECT_DOUBLE_EQ(set.steel[0].ftk, 630);
    EXPECT_EQ(set.steel[1].steel_index, 3);
    EXPECT_STREQ(set.steel[1].name, " B500A    ");
}

TEST_F(Concrete_Set_Test, OnormClassesAndSteels)
{
    // ÖNORM B 4700: C55/67 .. C100/115 become Ö-B60 (index 29); alpha 1.0;
    // fck 45.0, E 37000 and fctm 4.1 from the ÖNORM table; Gitterträger
    // becomes Ö-BSt 550 (fyk 550, ftk 550, eps_uk 20).
    Make(1, 16, 1600, 6, 17);
    set.onorm = 1;
    Fill_Material_Set(&set, 0);
    const Concrete_Class_Entry &c = set.concrete[0];
    EXPECT_EQ(c.class_index, 29);
    EXPECT_STREQ(c.name, " Ö-B60");
    EXPECT_EQ(c.lightweight, 0);
    EXPECT_DOUBLE_EQ(c.alpha, 1.0);
    EXPECT_DOUBLE_EQ(c.fck, 45.0);
    EXPECT_DOUBLE_EQ(c.e, 37000);
    EXPECT_DOUBLE_EQ(c.fctm, 4.1);
    EXPECT_DOUBLE_EQ(c.fcd, 30.0);  // 1.0 * 45 / 1.5
    EXPECT_EQ(set.steel[0].steel_index, 11);
    EXPECT_DOUBLE_EQ(set.steel[0].ftk, 550);
    EXPECT_DOUBLE_EQ(set.steel[0].eps_uk, 20);
    EXPECT_EQ(set.steel[1].steel_index, 12);  // above 13: Ö-BSt 600
    // A class above 30 becomes 22 (Ö-B25).
    Make(1, 40, 2200, 11);
    set.onorm = 1;
    Normalise_Material_Set(&set);
    EXPECT_EQ(set.concrete[0].class_index, 22);
}

TEST_F(Concrete_Set_Test, DesignStrainFromAGivenXiLimit)
{
    // xi_lim 0.1: eps_sd = (1 - 1/0.1) * (-3.5) = 31.5 > eps_uk 25 of B500A:
    // limited (result 1), and xi_lim = -3.5/(-3.5 - 25) = 0.122807.
    Make(1, 9, 2200, 3);
    set.xi_lim = 0.1;
    EXPECT_EQ(Fill_Material_Set(&set, 0), 1);
    EXPECT_DOUBLE_EQ(set.steel[0].eps_sd, 25);
    EXPECT_NEAR(set.xi_lim, 0.122807, 1e-6);
    // xi_lim 0.45: eps_sd = (1 - 2.22222) * (-3.5) = 4.27778, not limited.
    Make(1, 9, 2200, 3);
    set.xi_lim = 0.45;
    EXPECT_EQ(Fill_Material_Set(&set, 0), 0);
    EXPECT_NEAR(set.steel[0].eps_sd, 4.277778, 1e-6);
    EXPECT_DOUBLE_EQ(set.xi_lim, 0.45);
    // Above 0.999: eps_sd 0 and xi_lim 1.
    Make(1, 9, 2200, 3);
    set.xi_lim = 1.5;
    Fill_Material_Set(&set, 0);
    EXPECT_DOUBLE_EQ(set.steel[0].eps_sd, 0);
    EXPECT_DOUBLE_EQ(set.xi_lim, 1.0);
}

TEST_F(Concrete_Set_Test, XiLimitByClass)
{
    Make(1, 9, 2200, 3);
    Fill_Material_Set(&set, 0);
    EXPECT_DOUBLE_EQ(Xi_Limit(&set, 0), 0.45);
    EXPECT_DOUBLE_EQ(Xi_Limit(&set, 0.5), 0.45);
    EXPECT_DOUBLE_EQ(Xi_Limit(&set, 0.3), 0.3);
    set.concrete[0].fck = 54.9;
    EXPECT_DOUBLE_EQ(Xi_Limit(&set, 0), 0.35);
    set.en_1992_2 = 1;
    EXPECT_DOUBLE_EQ(Xi_Limit(&set, 0), 0.23);
    set.concrete[0].fck = 30;
    EXPECT_DOUBLE_EQ(Xi_Limit(&set, 0), 0.30);
    set.concrete[0].lightweight = 1;
    EXPECT_DOUBLE_EQ(Xi_Limit(&set, 0), 0.23);
    set.new_codes = 0;
    EXPECT_DOUBLE_EQ(Xi_Limit(&set, 0.7), 0.7);
}

TEST_F(Concrete_Set_Test, NonlinearAnalysisScalesToGammaR)
{
    // DIN 1045-1 8.5.1, gamma_R 1.3: k = 1.3/1.5, ks = 1.3/1.15.
    Make(1, 9, 2200, 3);
    set.nonlinear = 1;
    ASSERT_EQ(Fill_Material_Set(&set, 0), 0);
    const Concrete_Class_Entry &c = set.concrete[0];
    EXPECT_NEAR(c.fck, 26.0, 1e-9);       // 30 * 0.866667
    EXPECT_DOUBLE_EQ(c.eps_c2, -2.3);     // eps_c1 of C30/37
    EXPECT_DOUBLE_EQ(c.eps_c2u, -3.5);    // eps_c1u
    EXPECT_NEAR(c.fcm, 32.93333, Tol);    // 38 * 0.866667
    EXPECT_NEAR(c.e, 24534.78, 0.01);     // 28309.36 * 0.866667
    EXPECT_NEAR(c.fctm, 2.51027, Tol);    // 2.89647 * 0.866667
    EXPECT_NEAR(c.fcd, 17.0, 1e-9);       // 26 * 0.85 / 1.3
    EXPECT_NEAR(set.steel[0].fyk, 565.2174, Tol);  // 500 * 1.130435
    EXPECT_NEAR(set.steel[0].ftk, 593.4783, Tol);  // 525 * 1.130435
    EXPECT_NEAR(set.steel[0].fyd, 434.7826, Tol);  // 565.217 / 1.3
    EXPECT_DOUBLE_EQ(set.gamma_c, 1.3);
    EXPECT_DOUBLE_EQ(set.gamma_s, 1.3);
}

TEST_F(Concrete_Set_Test, SwitchAndRestore)
{
    Make(1, 9, 2200, 4);
    Fill_Material_Set(&set, 0);
    EXPECT_EQ(Restore_Material_Set(&set), 0);  // nothing saved

    // Calculation mode 2 with gamma 1.0: fcd = 0.85*30 = 25.5, E = 28309.36,
    // eps_c2 = -25.5*1000/28309.36 = -0.900762, n 1; the entry is
    // user-defined; B500B gets ftk 540 and eps_uk 50, fyd 500, eps_sd 2.5.
    set.calc_mode = 2;
    ASSERT_EQ(Switch_Material_Set(&set, 1.0, 1.0, 0), 1);
    const Concrete_Class_Entry &c = set.concrete[0];
    EXPECT_NEAR(c.fcd, 25.5, 1e-9);
    EXPECT_NEAR(c.e, 28309.36, 0.01);
    EXPECT_NEAR(c.eps_c2, -0.900762, 1e-6);
    EXPECT_DOUBLE_EQ(c.n, 1.0);
    EXPECT_EQ(c.class_index, 30);
    EXPECT_DOUBLE_EQ(set.steel[0].ftk, 540);
    EXPECT_DOUBLE_EQ(set.steel[0].eps_uk, 50);
    EXPECT_DOUBLE_EQ(set.steel[0].fyd, 500);
    EXPECT_DOUBLE_EQ(set.steel[0].eps_sd, 2.5);
    EXPECT_DOUBLE_EQ(set.gamma_c, 1.0);

    // A second switch keeps the first save.
    set.calc_mode = 0;
    ASSERT_EQ(Switch_Material_Set(&set, 1.2, 1.0, 0), 1);
    EXPECT_NEAR(c.fcd, 21.25, 1e-9);  // calculation mode 0: alpha 0.85 * fck 30 / 1.2

    ASSERT_EQ(Restore_Material_Set(&set), 1);
    EXPECT_EQ(c.class_index, 9);
    EXPECT_NEAR(c.fcd, 17.0, 1e-9);
    EXPECT_DOUBLE_EQ(set.steel[0].ftk, 525);
    EXPECT_DOUBLE_EQ(set.gamma_c, 1.5);
    EXPECT_DOUBLE_EQ(set.gamma_s, 1.15);
    EXPECT_EQ(Restore_Material_Set(&set), 0);

    // Mode 1: the serviceability factors (1.0) and alpha 1.0; calculation
    // mode 0: fcd = 1.0*30/1.0 = 30.  Creep 2 and shrinkage 0.5: strains
    // times 3, E / 3, shrinkage strain -0.5.
    set.concrete[0].creep = 2;
    set.concrete[0].shrinkage_value = 0.5;
    ASSERT_EQ(Switch_Material_Set(&set, 9, 9, 1), 1);
    EXPECT_DOUBLE_EQ(c.fcd, 30);
    EXPECT_DOUBLE_EQ(c.eps_c2, -6.0);
    EXPECT_DOUBLE_EQ(c.eps_c2u, -10.5);
    EXPECT_NEAR(c.e, 28309.36 / 3, 0.01);
    EXPECT_DOUBLE_EQ(c.shrinkage_strain, -0.5);
    EXPECT_EQ(c.last_int, 0);
    EXPECT_EQ(Restore_Material_Set(&set), 1);
    set.concrete[0].creep = 0;
    set.concrete[0].shrinkage_value = 0;

    // Calculation mode 4 changes only the two factors.
    set.calc_mode = 4;
    ASSERT_EQ(Switch_Material_Set(&set, 1.3, 1.0, 0), 1);
    EXPECT_NEAR(c.fcd, 17.0, 1e-9);
    EXPECT_DOUBLE_EQ(set.gamma_c, 1.3);
    EXPECT_EQ(Restore_Material_Set(&set), 1);

    // Calculation mode 3 with the modular ratio 10: E = 200000/(10*1.0).
    set.calc_mode = 3;
    set.mode_value = 10;
    ASSERT_EQ(Switch_Material_Set(&set, 1.0, 1.0, 0), 1);
    EXPECT_DOUBLE_EQ(c.e, 20000);
    EXPECT_NEAR(c.eps_c2, -1.275, 1e-12);  // -25.5*1000/20000
    EXPECT_EQ(Restore_Material_Set(&set), 1);
}

TEST_F(Concrete_Set_Test, CopyAndSetEntry)
{
    Make(1, 7, 1800, 4, 13);
    set.en_1992_1_1 = 1;
    Fill_Material_Set(&set, 0);
    Concrete_Material_Set copy{};
    ASSERT_EQ(Copy_Material_Set(&set, &copy), 0);
    EXPECT_NE(copy.concrete, set.concrete);
    EXPECT_EQ(copy.en_1992_1_1, 1);
    EXPECT_EQ(copy.steel_count, 2);
    EXPECT_STREQ(copy.concrete[0].name, set.concrete[0].name);
    EXPECT_DOUBLE_EQ(copy.concrete[0].e, set.concrete[0].e);
    EXPECT_DOUBLE_EQ(copy.steel[1].fyd, set.steel[1].fyd);
    EXPECT_DOUBLE_EQ(copy.xi_lim, set.xi_lim);
    EXPECT_EQ(Compare_EC2_Params(copy.ec2, set.ec2), 0);
    Free_Material_Set(&copy);
    EXPECT_EQ(copy.concrete, nullptr);
    EXPECT_EQ(copy.concrete_count, 0);

    // Set_Material_Entry: alpha = b/a = 17/20 = 0.85; a = 0 gives alpha 0.
    Set_Material_Entry(&set, 0, 0, 20, 17, -2, -3.5, 2, 30000, 2.2);
    EXPECT_DOUBLE_EQ(set.concrete[0].alpha, 0.85);
    EXPECT_DOUBLE_EQ(set.concrete[0].fcd, 0);
    Set_Material_Entry(&set, 0, 0, 0, 17, -2, -3.5, 2, 30000, 2.2);
    EXPECT_DOUBLE_EQ(set.concrete[0].alpha, 0);
    Set_Material_Entry(&set, 1, 1, 550, 600, 0, 30, 195000, 0, 0);
    EXPECT_DOUBLE_EQ(set.steel[1].fyk_first, 550);
    EXPECT_DOUBLE_EQ(set.steel[1].ftk, 600);
    EXPECT_DOUBLE_EQ(set.steel[1].eps_uk, 30);
    EXPECT_DOUBLE_EQ(set.steel[1].es, 195000);
    EXPECT_DOUBLE_EQ(set.steel[1].fyd, 0);
    Set_Material_Entry(&set, 1, 2, 1, 1, 1, 1, 1, 1, 1);  // no third steel: nothing
}

TEST_F(Concrete_Set_Test, AllocationFailureLeavesAnEmptySet)
{
    for (int allowed = 0; allowed < 3; allowed++) {
        Fail_Allocations_After(allowed);
        EXPECT_EQ(Allocate_Material_Set(&set, 2, 2), 1) << allowed;
        Fail_Allocations_After(-1);
        EXPECT_EQ(set.concrete, nullptr);
        EXPECT_EQ(set.steel, nullptr);
        EXPECT_EQ(set.ec2, nullptr);
        EXPECT_EQ(set.concrete_count, 0);
        EXPECT_EQ(Fill_Material_Set(&set, 0), 0);  // a set without entries
    }
    EXPECT_EQ(Allocate_Material_Set(nullptr, 1, 1), 1);
    EXPECT_EQ(Allocate_Material_Set(&set, -1, 1), 1);
    // A switch whose save cannot be allocated leaves the set as it is.
    Make(1, 9, 2200, 3);
    Fill_Material_Set(&set, 0);
    Fail_Allocations_After(0);
    EXPECT_EQ(Switch_Material_Set(&set, 1.0, 1.0, 0), 0);
    Fail_Allocations_After(-1);
    EXPECT_NEAR(set.concrete[0].fcd, 17.0, 1e-9);
    EXPECT_EQ(Restore_Material_Set(&set), 0);
}

}  // namespace
