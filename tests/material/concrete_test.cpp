// Concrete and reinforcing-steel values.  DIN 1045-1 values are checked
// against its Tab. 9 as typed here; the EN 1992-1-1 formulas against the
// rounded values of EN 1992-1-1 Tab. 3.1 within the rounding of that table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "annex/ec2_group.h"
#include "material/concrete.h"

namespace {

// One row per C class (table index 5..19), values of DIN 1045-1 Tab. 9
// (strains in per mille, compression negative) and the EN 1992-1-1 Tab. 3.1
// rounded values (for C100/115, beyond the EN table, the formula values).
struct C_Class {
    int index;
    double fck, fctm_table;
    double din_c2, din_c2u, din_c3, din_c1, din_c1u, din_n;
    double en_c1, en_c1u, en_c2, en_c2u, en_c3, en_n, en_Ecm_GPa;
};
const C_Class C_Classes[] = {
    {5, 12, 1.6, -2.0, -3.5, -1.35, -1.8, -3.5, 2.0, -1.8, -3.5, -2.0, -3.5, -1.75, 2.0, 27},
    {6, 16, 1.9, -2.0, -3.5, -1.35, -1.9, -3.5, 2.0, -1.9, -3.5, -2.0, -3.5, -1.75, 2.0, 29},
    {7, 20, 2.2, -2.0, -3.5, -1.35, -2.1, -3.5, 2.0, -2.0, -3.5, -2.0, -3.5, -1.75, 2.0, 30},
    {8, 25, 2.6, -2.0, -3.5, -1.35, -2.2, -3.5, 2.0, -2.1, -3.5, -2.0, -3.5, -1.75, 2.0, 31},
    {9, 30, 2.9, -2.0, -3.5, -1.35, -2.3, -3.5, 2.0, -2.2, -3.5, -2.0, -3.5, -1.75, 2.0, 33},
    {10, 35, 3.2, -2.0, -3.5, -1.35, -2.4, -3.5, 2.0, -2.25, -3.5, -2.0, -3.5, -1.75, 2.0, 34},
    {11, 40, 3.5, -2.0, -3.5, -1.35, -2.5, -3.5, 2.0, -2.3, -3.5, -2.0, -3.5, -1.75, 2.0, 35},
    {12, 45, 3.8, -2.0, -3.5, -1.35, -2.55, -3.5, 2.0, -2.4, -3.5, -2.0, -3.5, -1.75, 2.0, 36},
    {13, 50, 4.1, -2.0, -3.5, -1.35, -2.6, -3.5, 2.0, -2.45, -3.5, -2.0, -3.5, -1.75, 2.0, 37},
    {14, 55, 4.2, -2.03, -3.1, -1.35, -2.65, -3.4, 2.0, -2.5, -3.2, -2.2, -3.1, -1.8, 1.75, 38},
    {15, 60, 4.4, -2.06, -2.7, -1.4, -2.7, -3.3, 1.9, -2.6, -3.0, -2.3, -2.9, -1.9, 1.6, 39},
    {16, 70, 4.6, -2.1, -2.5, -1.5, -2.8, -3.2, 1.8, -2.7, -2.8, -2.4, -2.7, -2.0, 1.45, 41},
    {17, 80, 4.8, -2.14, -2.4, -1.6, -2.9, -3.1, 1.7, -2.8, -2.8, -2.5, -2.6, -2.2, 1.4, 42},
    {18, 90, 5.0, -2.17, -2.3, -1.65, -2.95, -3.0, 1.6, -2.8, -2.8, -2.6, -2.6, -2.3, 1.4, 44},
    {19, 100, 5.2, -2.2, -2.2, -1.7, -3.0, -3.0, 1.55, -2.8, -2.8, -2.6, -2.6, -2.4, 1.4, 45},
};

TEST(Concrete, StrengthsOfEveryClass)
{
    for (const C_Class &c : C_Classes) {
        EXPECT_DOUBLE_EQ(Concrete_Fck(1, c.index), c.fck);
        EXPECT_DOUBLE_EQ(Concrete_Fcm(1, c.fck, 2400), c.fck + 8);
        EXPECT_DOUBLE_EQ(Concrete_Fcm(4, c.fck, 2400), c.fck + 8);
        EXPECT_DOUBLE_EQ(Concrete_Fcm(0, c.fck, 2400), c.fck + 5);
        // 0.3 fck^(2/3) up to C50/60, 2.12 ln(1 + fcm/10) above; the table
        // rounds to 0.1.
        EXPECT_NEAR(Concrete_Fctm(1, c.index, c.fck, 2400, 0), c.fctm_table, 0.05) << c.fck;
        EXPECT_NEAR(Concrete_Fctm(4, c.index, c.fck, 2400, 0), c.fctm_table, 0.05) << c.fck;
        // ÖNORM B 4700 takes the tabled fctm itself.
        EXPECT_DOUBLE_EQ(Concrete_Fctm(3, c.index, c.fck, 2400, 0), c.fctm_table);
    }
    // 0.3 * 50^(2/3) = 4.0716; 2.12 ln(1 + 6.3) = 4.2143
    EXPECT_NEAR(Concrete_Fctm(4, 13, 50, 2400, 0), 4.07164, 5e-5);
    EXPECT_NEAR(Concrete_Fctm(4, 14, 55, 2400, 0), 4.21429, 5e-5);
}

TEST(Concrete, Din1045_1StrainsOfEveryClass)
{
    for (const C_Class &c : C_Classes) {
        double u;
        EXPECT_DOUBLE_EQ(Concrete_Parabola_Strains(1, c.index, c.fck, 2400, &u), c.din_c2) << c.fck;
        EXPECT_DOUBLE_EQ(u, c.din_c2u) << c.fck;
        EXPECT_DOUBLE_EQ(Concrete_Bilinear_Strains(1, c.index, c.fck, 2400, &u), c.din_c3) << c.fck;
        EXPECT_DOUBLE_EQ(u, c.din_c2u) << c.fck; // eps_c3u = eps_c2u
        EXPECT_DOUBLE_EQ(Concrete_Nonlinear_Strains(1, c.index, c.fck, 2400, &u), c.din_c1) << c.fck;
        EXPECT_DOUBLE_EQ(u, c.din_c1u) << c.fck;
        EXPECT_DOUBLE_EQ(Concrete_Exponent_N(1, c.index, c.fck), c.din_n) << c.fck;
        // A user-defined class takes the values of the class of its fck.
        EXPECT_DOUBLE_EQ(Concrete_Parabola_Strains(1, 30, c.fck, 2400, nullptr), c.din_c2) << c.fck;
        EXPECT_DOUBLE_EQ(Concrete_Exponent_N(1, 30, c.fck), c.din_n) << c.fck;
    }
}

TEST(Concrete, En1992StrainsOfEveryClass)
{
    for (const C_Class &c : C_Classes) {
        double u;
        EXPECT_NEAR(Concrete_Nonlinear_Strains(4, c.index, c.fck, 2400, &u), c.en_c1, 0.05) << c.fck;
        EXPECT_NEAR(u, c.en_c1u, 0.05) << c.fck;
        EXPECT_NEAR(Concrete_Parabola_Strains(4, c.index, c.fck, 2400, &u), c.en_c2, 0.05) << c.fck;
        EXPECT_NEAR(u, c.en_c2u, 0.06) << c.fck;
        EXPECT_NEAR(Concrete_Bilinear_Strains(4, c.index, c.fck, 2400, &u), c.en_c3, 0.05) << c.fck;
        // eps_c3u is 3.5 up to C50/60 and 2.6 above (the library's rule;
        // EN 1992-1-1 Tab. 3.1 gives eps_cu3 = eps_cu2 there).
        EXPECT_DOUBLE_EQ(u, c.fck <= 50 ? -3.5 : -2.6) << c.fck;
        EXPECT_NEAR(Concrete_Exponent_N(4, c.index, c.fck), c.en_n, 0.05) << c.fck;
        EXPECT_NEAR(Concrete_E_Modulus(4, c.index, c.fck, 2200) / 1000, c.en_Ecm_GPa, 0.5) << c.fck;
    }
    // Exact values of the formulas at C70/85 (fck 70, fcm 78):
    // eps_c2 = -(2 + 0.085 * 20^0.53) = -2.41587; eps_c2u = -(2.6 + 35 * 0.2^4) = -2.656
    double u;
    EXPECT_NEAR(Concrete_Parabola_Strains(4, 16, 70, 2400, &u), -2.41587, 5e-5);
    EXPECT_NEAR(u, -2.656, 1e-9);
    // eps_c1 = -0.7 * 78^0.31 = -0.7 * 3.859662 = -2.70176; eps_c1u = -(2.8 + 27 * 0.2^4) = -2.8432
    EXPECT_NEAR(Concrete_Nonlinear_Strains(4, 16, 70, 2400, &u), -2.70176, 5e-5);
    EXPECT_NEAR(u, -2.8432, 1e-9);
    // eps_c3 = -(1.75 + 0.01375 * 20) = -2.025; n = 1.4 + 23.4 * 0.2^4 = 1.43744
    EXPECT_NEAR(Concrete_Bilinear_Strains(4, 16, 70, 2400, nullptr), -2.025, 1e-12);
    EXPECT_NEAR(Concrete_Exponent_N(4, 16, 70), 1.43744, 1e-9);
}

TEST(Concrete, EModulusOfTheSlabConcrete)
{
    double second = 0;
    // EN: 22000 * 2.8^0.3 = 22000 * 1.3619069 = 29961.95; second = 1.05 E
    double en = Concrete_E_Modulus(4, 7, 20, 2200, &second);
    EXPECT_NEAR(en, 29961.95, 0.1);
    EXPECT_NEAR(second, 1.05 * en, 1e-9);
    // DIN 1045-1: (0.8 + 28/440) * 9500 * 28^(1/3) = 0.863636 * 28847.6 = 24913.8
    double din = Concrete_E_Modulus(1, 7, 20, 2200, &second);
    EXPECT_NEAR(din, 24913.8, 0.1);
    EXPECT_NEAR(second, 9500 * cbrt(28.0), 1e-6);
    // Lightweight density 1200: (1200/2200)^2 = 0.297521 on both.
    EXPECT_NEAR(Concrete_E_Modulus(4, 7, 20, 1200), 29961.95 * 0.297521, 0.1);
    EXPECT_NEAR(Concrete_E_Modulus(1, 7, 20, 1200), 24913.8 * 0.297521, 0.1);
    // Tangent moduli: EN 23100 * 1.3619069 = 31460.05; DIN without alpha_i.
    EXPECT_NEAR(Concrete_E_Tangent(4, 7, 20, 2200), 31460.05, 0.1);
    EXPECT_NEAR(Concrete_E_Tangent(1, 7, 20, 2200), 28847.6, 0.1);
    // Other codes
    EXPECT_DOUBLE_EQ(Concrete_E_Modulus(0, 1, 25, 2200), 30000);   // Eb of B25
    EXPECT_DOUBLE_EQ(Concrete_E_Modulus(0, 7, 20, 2200), 0);       // no B class
    EXPECT_DOUBLE_EQ(Concrete_E_Modulus(3, 7, 20, 2200), 24900);   // ÖNORM table
    EXPECT_DOUBLE_EQ(Concrete_E_Modulus(3, 24, 27.8, 1200), 32000); // no density factor
    EXPECT_NEAR(Concrete_E_Modulus(-1, 7, 20, 2200), 29961.95, 0.1);
    // fck below 12 takes fcm = fck: 22000 * 1.1^0.3 = 22000 * 1.0290058 = 22638.13
    EXPECT_NEAR(Concrete_E_Modulus(4, 30, 11, 2200), 22638.13, 0.1);
}

TEST(Concrete, LightweightConcrete)
{
    // fcm under EN for fck below 20: fck + (fck-12)((fck-12)/32 + 1/8) + 5;
    // fck 16: 16 + 4 * 0.25 + 5 = 22; fck 12: 17; fck 20: 20 + 8 * 0.375 + 5 = 28
    EXPECT_DOUBLE_EQ(Concrete_Fcm(4, 16, 1800), 22);
    EXPECT_DOUBLE_EQ(Concrete_Fcm(4, 12, 1800), 17);
    EXPECT_DOUBLE_EQ(Concrete_Fcm(4, 20, 1800), 28);
    EXPECT_DOUBLE_EQ(Concrete_Fcm(1, 16, 1800), 24);  // DIN 1045-1: + 8
    EXPECT_DOUBLE_EQ(Concrete_Fcm(4, 16, 2001), 24);  // 2001 is normal concrete
    EXPECT_DOUBLE_EQ(Concrete_Fcm(4, 11, 1800), 11);
    // eta_1 = 0.4 + 0.6 * 1800/2200 = 0.890909
    EXPECT_NEAR(Concrete_Fctm(4, 8, 25, 1800, 0), 0.3 * pow(25, 2.0 / 3) * 0.890909, 1e-5);
    double u;
    // EN: |eps_c2u| = 3.5 * eta_1 = 3.11818; eps_c2 stays -2.0
    EXPECT_DOUBLE_EQ(Concrete_Parabola_Strains(4, 8, 25, 1800, &u), -2.0);
    EXPECT_NEAR(u, -3.11818, 5e-6);
    // DIN 1045-1: the less negative of -3.5 and -3.5 eta_1
    Concrete_Parabola_Strains(1, 8, 25, 1800, &u);
    EXPECT_NEAR(u, -3.11818, 5e-6);
    // eps_c1 = eps_c1u = -fcm * 1000 / E; EN, fck 25, 1800:
    // fcm 33, E = (1800/2200)^2 * 22000 * 3.3^0.3 = 0.669421 * 31475.95 = 21070.6
    EXPECT_NEAR(Concrete_Nonlinear_Strains(4, 8, 25, 1800, &u), -33000 / 21070.6, 5e-4);
    EXPECT_DOUBLE_EQ(u, Concrete_Nonlinear_Strains(4, 8, 25, 1800, nullptr));
    // Unit weight: density / 100 (+ 1 for reinforcement), normal 24 (+ 1).
    EXPECT_DOUBLE_EQ(Concrete_Unit_Weight(1, 1, 1800), 18);
    EXPECT_DOUBLE_EQ(Concrete_Unit_Weight(0, 1, 1800), 19);
    EXPECT_DOUBLE_EQ(Concrete_Unit_Weight(0, 0, 1800), 25);
    EXPECT_DOUBLE_EQ(Concrete_Unit_Weight(1, 0, 2400), 24);
}

TEST(Concrete, PartialFactorsByNorm)
{
    EC2_Record group;
    Reset_EC2_Params(&group);
    group.gamma_c[0] = 1.45;
    group.gamma_s[0] = 1.1;
    group.gamma_c[3] = 1.25;
    group.gamma_s[3] = 1.05;
    group.gamma_c_ser = 1.02;
    group.gamma_s_ser = 1.01;
    struct Case {
        int norm;
        double fck;
        int situation;
        const EC2_Record *group;
        double gc, gs; // expected
        const char *why;
    } cases[] = {
        {0, 30, 0, nullptr, 1.0, 1.0, "DIN 1045: no factors"},
        {1, 30, 0, nullptr, 1.5, 1.15, "DIN 1045-1 persistent"},
        {1, 60, 0, nullptr, 1.5 / 0.98, 1.15, "b = 1.1 - 0.002 * 60 = 0.98"},
        {1, 50, 0, nullptr, 1.5 / 1.0, 1.15, "fck 50 still b = 1"},
        {1, 30, 1, nullptr, 1.3, 1.0, "DIN 1045-1 accidental"},
        {1, 60, 2, nullptr, 1.4 / 0.98, 9.0, "situation 2 divides the given gamma_c"},
        {1, 30, 3, nullptr, 1.0, 1.0, "other situations"},
        {1, 600, 0, nullptr, 1.0, 1.0, "fck above 549.5"},
        {4, 30, 0, nullptr, 1.5, 1.15, "EN without group"},
        {4, 30, 1, nullptr, 1.2, 1.0, "EN accidental without group"},
        {4, 30, 2, nullptr, 1.4, 9.0, "EN situation 2: unchanged"},
        {4, 30, 5, nullptr, 1.0, 1.0, "EN serviceability without group"},
        {4, 30, 0, &group, 1.45, 1.1, "the group's persistent values"},
        {21, 30, 1, &group, 1.25, 1.05, "the group's accidental values"},
        {4, 30, -1, &group, 1.02, 1.01, "the group's serviceability values"},
        {3, 30, 0, nullptr, 1.5, 1.15, "ÖNORM takes the DIN 1045-1 rule"},
    };
    for (const Case &c : cases) {
        double gc = 1.4, gs = 9.0;
        Concrete_Partial_Factors(c.norm, c.fck, c.situation, &gc, &gs, c.group);
        EXPECT_NEAR(gc, c.gc, 1e-12) << c.why;
        EXPECT_NEAR(gs, c.gs, 1e-12) << c.why;
    }
    // Plain concrete
    EXPECT_DOUBLE_EQ(Plain_Concrete_Gamma_C(0, 30, 1.5), 1.8);
    EXPECT_NEAR(Plain_Concrete_Gamma_C(1, 60, 1.5), 1.55 / 0.98, 1e-12);
    EXPECT_DOUBLE_EQ(Plain_Concrete_Gamma_C(2, 30, 1.5), 1.8);
    EXPECT_DOUBLE_EQ(Plain_Concrete_Gamma_C(7, 30, 1.5), 1.0);
    EXPECT_DOUBLE_EQ(Plain_Concrete_Gamma_C(0, 600, 1.7), 1.7);
}

TEST(Concrete, OldAndAustrianClasses)
{
    const double beta_wn[5] = {15, 25, 35, 45, 55}, new_fck[5] = {12, 20, 28, 33, 36};
    for (int i = 0; i < 5; i++) {
        EXPECT_DOUBLE_EQ(Concrete_Fck(0, i), beta_wn[i]);
        EXPECT_DOUBLE_EQ(Concrete_Fck(1, i), new_fck[i]);
        // 0.25 beta_WN^(2/3)
        EXPECT_NEAR(Concrete_Fctm(0, i, 0, 2400, 0), 0.25 * pow(beta_wn[i], 2.0 / 3), 1e-12);
    }
    EXPECT_DOUBLE_EQ(Concrete_Fck(1, 20), 11.3);
    EXPECT_DOUBLE_EQ(Concrete_Fck(1, 29), 45.0);
    EXPECT_DOUBLE_EQ(Concrete_Tau_D(24, 27.8), 0.27);
    EXPECT_NEAR(Concrete_Tau_D(7, 27), 0.27, 1e-12); // 0.09 * 27^(1/3) = 0.27
    EXPECT_DOUBLE_EQ(Concrete_Fck_Cube(7), 25);
    EXPECT_DOUBLE_EQ(Concrete_Fck_Cube(25), 40);
    double u;
    EXPECT_DOUBLE_EQ(Concrete_Parabola_Strains(0, 1, 25, 2400, &u), -2.0);
    EXPECT_DOUBLE_EQ(u, -3.5);
    EXPECT_DOUBLE_EQ(Concrete_Bilinear_Strains(1, 2, 28, 2400, &u), -1.35);
    EXPECT_DOUBLE_EQ(Concrete_Bilinear_Strains(1, 24, 27.8, 2400, &u), -2.0);
}

TEST(Concrete, ClassSearches)
{
    struct Case {
        double fck;
        int position;
    } cases[] = {{12, 0}, {20, 2}, {100, 14}, {11.3, 15}, {41.3, 23}, {13, 1}, {11, 0}, {150, 24}, {20.05, 2}};
    for (const Case &c : cases)
        EXPECT_EQ(Concrete_Index_By_Fck(c.fck), c.position) << c.fck;
    struct B_Case {
        double beta;
        int index;
    } b_cases[] = {{15, 0}, {25, 1}, {45, 3}, {55, 4}, {10, 0}, {15.05, 0}, {20, 1}, {45.2, 4}, {100, 4}};
    for (const B_Case &c : b_cases)
        EXPECT_EQ(B_Class_Index_By_Strength(c.beta), c.index) << c.beta;
}

TEST(Concrete, SmallFormulas)
{
    EXPECT_NEAR(Concrete_Alpha_E(1, 28), 0.8 + 28.0 / 440, 1e-15);
    EXPECT_DOUBLE_EQ(Concrete_Alpha_E(1, 100), 1.0);
    EXPECT_DOUBLE_EQ(Concrete_Alpha_E(1, -10), 0.8);
    EXPECT_DOUBLE_EQ(Concrete_Alpha_E(4, 28), 1 / 1.05);
    EXPECT_DOUBLE_EQ(Concrete_Alpha_E(0, 28), 1.0);
    // k = max(lower, -e' eps_c1 0.001 / fcm): EN e' = 1.05 * 30000, eps -2.0, fcm 28:
    // 31500 * 0.002 / 28 = 2.25
    EXPECT_NEAR(Concrete_Plasticity_K(4, 28, 30000, -2.0), 2.25, 1e-12);
    EXPECT_DOUBLE_EQ(Concrete_Plasticity_K(4, 28, 100, -2.0), 1.05);
    EXPECT_DOUBLE_EQ(Concrete_Plasticity_K(0, 0, 30000, -2.0), 1.0);
    EXPECT_NEAR(Concrete_Fctm_Scaled(4, 7, 20, 2400, 0), 1.575 * 0.3 * pow(20, 2.0 / 3), 1e-12);
    EXPECT_NEAR(Concrete_Exponential_Curve(2.7), 40000 * (1 - exp(-1.0)), 1e-9);
    EXPECT_DOUBLE_EQ(Concrete_Factor_By_Flags(0, 1), 2.6749687014126984);
    EXPECT_DOUBLE_EQ(Concrete_Factor_By_Flags(1, 1), 2.5);
    EXPECT_DOUBLE_EQ(Concrete_Factor_By_Flags(1, 0), 3.0);
}

TEST(Concrete, SteelValues)
{
    struct Case {
        int index;
        double fyk, ratio, eps_uk, es, ductile;
    } cases[] = {
        {0, 220, 1.0, 5, 210000, 0},   {1, 420, 1.0, 5, 210000, 0},    {2, 500, 1.0, 5, 210000, 0},
        {3, 500, 1.05, 25, 200000, 0}, {4, 500, 1.08, 50, 200000, 1},  {5, 580, 1.0, 6.1, 60000, 0},
        {6, 420, 1.0, 25, 200000, 0},  {7, 550, 1.05, 25, 200000, 0},  {8, 550, 1.08, 50, 200000, 1},
        {9, 600, 1.05, 25, 200000, 0}, {10, 600, 1.08, 50, 200000, 1}, {11, 550, 1.0, 20, 200000, 0},
        {12, 600, 1.0, 20, 200000, 0},
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(Steel_Fyk(c.index), c.fyk);
        double eps = -1;
        EXPECT_NEAR(Steel_Ftk(c.index, c.fyk, &eps), c.fyk * c.ratio, 1e-9); // B500B: 540
        EXPECT_DOUBLE_EQ(eps, c.eps_uk);
        EXPECT_DOUBLE_EQ(Steel_Es(c.index), c.es);
        EXPECT_DOUBLE_EQ(Steel_High_Ductility(c.index), c.ductile);
    }
}

TEST(Concrete, Names)
{
    EXPECT_STREQ(Concrete_Class_Name(0), " B15");
    EXPECT_STREQ(Concrete_Class_Name(19), " C100/115");
    EXPECT_STREQ(Concrete_Class_Name(24), " Ö-C30/37");
    EXPECT_STREQ(Concrete_Class_Name(30), "frei");
    EXPECT_STREQ(Concrete_Class_Name(31), "");
    EXPECT_STREQ(Concrete_LC_Names[12], " LC80/88");
    EXPECT_STREQ(Steel_Name(3, 0), " B500A    ");
    EXPECT_STREQ(Steel_Name(6, 0), " Gitterträger");
    EXPECT_STREQ(Steel_Name(12, 0), " Ö-BSt 600");
    EXPECT_STREQ(Steel_Name(13, 1), "Biegebemessung");
    EXPECT_STREQ(Steel_Name(13, 0), "frei");
    EXPECT_STREQ(Steel_Name(14, 1), "");
}

// Indexes outside the tables give the fallbacks, never a read outside.
TEST(Concrete, OutOfRangeIndexesGiveTheFallback)
{
    for (int bad : {-1, -1000, 30, 31, 1000}) {
        EXPECT_DOUBLE_EQ(Concrete_Fck(1, bad), 0);
        EXPECT_DOUBLE_EQ(Concrete_Fck(0, bad), 0);
        EXPECT_DOUBLE_EQ(Concrete_Fck_Cube(bad), 0);
        EXPECT_DOUBLE_EQ(Concrete_E_Modulus(0, bad, 20, 2200), 0);
        EXPECT_NEAR(Concrete_E_Modulus(3, bad, 20, 2200), 29961.95, 0.1); // formula, no table
        EXPECT_NEAR(Concrete_Tau_D(bad, 27), 0.27, 1e-12);
        EXPECT_DOUBLE_EQ(Concrete_Fctm(0, bad, 20, 2400, 7.5), 7.5);
        EXPECT_NEAR(Concrete_Fctm(3, bad, 27, 2400, 0), 0.3 * 9, 1e-12);
        EXPECT_STREQ(Concrete_Class_Name(bad), bad == 30 ? "frei" : "");
    }
    for (int bad : {-1, -1000}) {
        double u;
        EXPECT_DOUBLE_EQ(Concrete_Parabola_Strains(1, bad, 20, 2400, &u), -2.0);
        EXPECT_DOUBLE_EQ(u, -3.5);
        EXPECT_DOUBLE_EQ(Concrete_Bilinear_Strains(1, bad, 20, 2400, &u), -1.35);
        EXPECT_DOUBLE_EQ(Concrete_Nonlinear_Strains(1, bad, 20, 2400, &u), -2.0);
        EXPECT_DOUBLE_EQ(Concrete_Exponent_N(1, bad, 20), 2.0);
    }
    for (int bad : {-1, 13, 14, 1000}) {
        EXPECT_DOUBLE_EQ(Steel_Fyk(bad), 0);
        double eps = 7;
        EXPECT_DOUBLE_EQ(Steel_Ftk(bad, 500, &eps), 500);
        EXPECT_DOUBLE_EQ(eps, 7);
        EXPECT_DOUBLE_EQ(Steel_Es(bad), 0);
        EXPECT_DOUBLE_EQ(Steel_High_Ductility(bad), 0);
    }
    EXPECT_STREQ(Steel_Name(-1, 1), "");
}

}  // namespace
