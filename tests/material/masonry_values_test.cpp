// Masonry values beside fk and the derivation of the material record under
// the three rule sets.  Expected values are worked out by hand from the
// norm tables (calculation beside each case).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "annex/active_annex.h"
#include "annex/ec6_group.h"
#include "material/masonry_material.h"
#include "material/masonry_values.h"

namespace {

const EC6_Record National = {1, 1.5, 1.3, 1.2, 1.0};
const EC6_Record Recommended = {0, 1.5, 1.5, 1.5, 1.0};

enum { I, II, IIa, III, IIIa, DM, LM21, LM36 };
enum { CLAY, KS, LB, BETON, AAC };
enum { HOLLOW, PERFORATED, SOLID };

class Masonry_Values_Test : public ::testing::Test {
protected:
    void SetUp() override { Reset_Masonry_Norm_Selection(); }
    void TearDown() override { Reset_Masonry_Norm_Selection(); }
};

Masonry_Material Indexed(int sfk, int mortar, int kind, int sort)
{
    Masonry_Material m;
    Clear_Masonry_Material(&m);
    m.sfk = sfk;
    m.mortar = mortar;
    m.unit_kind = kind;
    m.unit_sort = sort;
    m.density = 7;
    m.phi_inf = -1; // the norm's creep values
    return m;
}

// Field by field: the bytes behind a text's terminator carry no meaning.
bool Same_Material(const Masonry_Material &a, const Masonry_Material &b)
{
    return a.user_defined == b.user_defined && a.catalogue_slot == b.catalogue_slot && a.sfk == b.sfk &&
           a.mortar == b.mortar && a.unit_kind == b.unit_kind && a.unit_sort == b.unit_sort && a.density == b.density &&
           a.bonded == b.bonded && a.gamma_M0 == b.gamma_M0 && a.zeta == b.zeta && a.k0 == b.k0 &&
           a.phi_inf == b.phi_inf && a.lambda_c == b.lambda_c && a.fk == b.fk && a.E == b.E && a.fbk == b.fbk &&
           a.fbt == b.fbt && a.fvk0 == b.fvk0 && a.fxk1 == b.fxk1 && a.fxk2 == b.fxk2 &&
           strcmp(a.sfk_text, b.sfk_text) == 0 && strcmp(a.mortar_text, b.mortar_text) == 0 &&
           strcmp(a.kind_text, b.kind_text) == 0 && strcmp(a.sort_text, b.sort_text) == 0 && a.gamma_M == b.gamma_M &&
           a.fd == b.fd;
}

TEST_F(Masonry_Values_Test, DerivedRecordUnderDin)
{
    Masonry_Material m = Indexed(5, IIa, CLAY, PERFORATED);
    EXPECT_EQ(Derive_Masonry_Material(&m), 0);
    EXPECT_DOUBLE_EQ(m.fk, 5.0);             // Tab. 4, SFK 12 / IIa
    EXPECT_DOUBLE_EQ(m.E, 5500);             // 1100 * 5.0
    EXPECT_DOUBLE_EQ(m.fbk, 12);             // class value
    EXPECT_NEAR(m.fbt, 0.396, 1e-12);        // 0.033 * 12
    EXPECT_DOUBLE_EQ(m.fvk0, 0.18);          // IIa
    EXPECT_DOUBLE_EQ(m.fxk1, 0);
    EXPECT_DOUBLE_EQ(m.fxk2, 0);
    EXPECT_DOUBLE_EQ(m.k0, 1.25);
    EXPECT_DOUBLE_EQ(m.gamma_M0, 1.5);
    EXPECT_DOUBLE_EQ(m.gamma_M, 1.875);      // 1.25 * 1.5
    EXPECT_DOUBLE_EQ(m.zeta, 0.85);
    EXPECT_NEAR(m.fd, 2.2667, 5e-5);         // 0.85 * 5.0 / 1.875 = 2.26667
    EXPECT_DOUBLE_EQ(m.phi_inf, 1.0);        // clay
    EXPECT_DOUBLE_EQ(m.lambda_c, 10);
    EXPECT_STREQ(m.sfk_text, "12");
    EXPECT_STREQ(m.mortar_text, "IIa");
    EXPECT_STREQ(m.kind_text, "Mauerziegel");
    EXPECT_STREQ(m.sort_text, "Hochlochstein");
}

TEST_F(Masonry_Values_Test, DerivedRecordUnderNationalRules)
{
    Use_Masonry_Rule_Set(&National);
    Masonry_Material m = Indexed(5, IIa, CLAY, PERFORATED);
    EXPECT_EQ(Derive_Masonry_Material(&m), 0);
    // 0.79 * 15^0.585 * 5^0.162 = 4.99889
    EXPECT_NEAR(m.fk, 4.99889, 5e-5);
    EXPECT_NEAR(m.E, 1100 * 4.99889, 0.06);   // 5498.8
    EXPECT_DOUBLE_EQ(m.fbk, 15);              // normalised fb
    EXPECT_NEAR(m.fbt, 0.39, 1e-12);          // 0.026 * 15
    EXPECT_DOUBLE_EQ(m.fvk0, 0.18);
    EXPECT_DOUBLE_EQ(m.fxk1, 0);              // national rules: none tabled
    EXPECT_DOUBLE_EQ(m.fxk2, 0);
    EXPECT_DOUBLE_EQ(m.k0, 1.0);
    EXPECT_DOUBLE_EQ(m.gamma_M0, 1.5);        // persistent value of the group
    EXPECT_DOUBLE_EQ(m.gamma_M, 1.5);
    EXPECT_DOUBLE_EQ(m.zeta, 0.85);
    EXPECT_NEAR(m.fd, 2.83270, 5e-5);         // 0.85 * 4.99889 / 1.5
    EXPECT_DOUBLE_EQ(m.phi_inf, 1.0);
    EXPECT_DOUBLE_EQ(m.lambda_c, 15);         // clay, national row
}

TEST_F(Masonry_Values_Test, DerivedRecordUnderRecommendedValues)
{
    EC6_Record group = Recommended;
    group.gamma_M_persistent = 1.7; // the group's factor is taken as gamma_M0
    Use_Masonry_Rule_Set(&group);
    Masonry_Material m = Indexed(5, IIa, CLAY, PERFORATED);
    EXPECT_EQ(Derive_Masonry_Material(&m), 0);
    EXPECT_DOUBLE_EQ(m.fk, 5.0);              // DIN table stands in
    EXPECT_DOUBLE_EQ(m.E, 0);
    EXPECT_DOUBLE_EQ(m.fbk, 0);
    EXPECT_DOUBLE_EQ(m.fbt, 0);
    EXPECT_DOUBLE_EQ(m.fvk0, 0);
    EXPECT_DOUBLE_EQ(m.fxk1, 0.10);           // clay, IIa
    EXPECT_DOUBLE_EQ(m.fxk2, 0.20);
    EXPECT_DOUBLE_EQ(m.k0, 1.0);
    EXPECT_DOUBLE_EQ(m.gamma_M0, 1.7);
    EXPECT_DOUBLE_EQ(m.zeta, 1.0);
    EXPECT_NEAR(m.fd, 5.0 / 1.7, 1e-12);
    EXPECT_DOUBLE_EQ(m.phi_inf, 1.0);
    EXPECT_DOUBLE_EQ(m.lambda_c, 15);
}

TEST_F(Masonry_Values_Test, DerivationKeepsGivenSafetyValuesAndCreep)
{
    Masonry_Material m = Indexed(5, IIa, CLAY, PERFORATED);
    m.k0 = 1.0;
    m.gamma_M0 = 1.3;
    m.zeta = 1.0;
    m.phi_inf = 0; // a given value, kept with its lambda_c
    m.lambda_c = 7;
    EXPECT_EQ(Derive_Masonry_Material(&m), 0);
    EXPECT_DOUBLE_EQ(m.gamma_M, 1.3);
    EXPECT_NEAR(m.fd, 5.0 / 1.3, 1e-12);
    EXPECT_DOUBLE_EQ(m.phi_inf, 0);
    EXPECT_DOUBLE_EQ(m.lambda_c, 7);
}

TEST_F(Masonry_Values_Test, DerivationOfAClassTheTableDoesNotAllow)
{
    Masonry_Material m = Indexed(9, I, CLAY, SOLID);
    EXPECT_EQ(Derive_Masonry_Material(&m), 1);
    EXPECT_DOUBLE_EQ(m.fk, 0);
    EXPECT_DOUBLE_EQ(m.E, 0);
    EXPECT_DOUBLE_EQ(m.fd, 0);
    EXPECT_DOUBLE_EQ(m.fbk, 36);
    EXPECT_STREQ(m.sfk_text, "36");
    EXPECT_STREQ(m.mortar_text, "I");
}

TEST_F(Masonry_Values_Test, UserDefinedRecords)
{
    Masonry_Material m;
    Clear_Masonry_Material(&m);
    m.user_defined = 1;
    m.fk = 4;
    m.E = 4000;
    m.fbk = 10;
    m.fvk0 = 0.1;
    m.phi_inf = 0.3;
    const Masonry_Material typed = m;
    EXPECT_EQ(Derive_Masonry_Material(&m), 0);
    EXPECT_STREQ(m.sfk_text, "---");
    EXPECT_STREQ(m.sort_text, "---");
    // The typed creep coefficient stays; lambda_c, not typed, is DIN's 10.
    EXPECT_DOUBLE_EQ(m.phi_inf, 0.3);
    EXPECT_DOUBLE_EQ(m.lambda_c, 10);
    EXPECT_DOUBLE_EQ(m.fvk0, 0.1);
    EXPECT_NEAR(m.fd, 0.85 * 4 / 1.875, 1e-12);

    Use_Masonry_Rule_Set(&National);
    m = typed;
    m.lambda_c = 20;
    EXPECT_EQ(Derive_Masonry_Material(&m), 0);
    EXPECT_DOUBLE_EQ(m.phi_inf, 0.3);
    EXPECT_DOUBLE_EQ(m.lambda_c, 20);
    // No phi_inf typed (0, or below 0 for "nach Norm"): 1.5 and EC 6's 15,
    // whatever lambda_c stands beside it.
    m = typed;
    m.phi_inf = -1.0;
    m.lambda_c = 12;
    EXPECT_EQ(Derive_Masonry_Material(&m), 0);
    EXPECT_DOUBLE_EQ(m.phi_inf, 1.5);
    EXPECT_DOUBLE_EQ(m.lambda_c, 15);

    // E missing: refused, nothing changed.
    Masonry_Material refused;
    Clear_Masonry_Material(&refused);
    refused.user_defined = 1;
    refused.fk = 4;
    refused.fbk = 10;
    strcpy(refused.sfk_text, "x");
    Masonry_Material before = refused;
    EXPECT_EQ(Derive_Masonry_Material(&refused), 1);
    EXPECT_TRUE(Same_Material(before, refused));
    EXPECT_EQ(Check_Masonry_Material(&refused), 1);
}

TEST_F(Masonry_Values_Test, BadIndexesAreRefusedUnchanged)
{
    struct Case {
        int sfk, mortar, kind, sort, density;
    } cases[] = {{12, 0, 0, 0, 0}, {-1, 0, 0, 0, 0}, {0, 8, 0, 0, 0},  {0, -1, 0, 0, 0}, {0, 0, 5, 0, 0},
                 {0, 0, -1, 0, 0}, {0, 0, 0, 3, 0},  {0, 0, 0, -1, 0}, {0, 0, 0, 0, 14}, {0, 0, 0, 0, -1}};
    for (const Case &c : cases) {
        Masonry_Material m = Indexed(c.sfk, c.mortar, c.kind, c.sort);
        m.density = c.density;
        Masonry_Material before = m;
        EXPECT_EQ(Check_Masonry_Material(&m), 1);
        EXPECT_EQ(Derive_Masonry_Material(&m), 1);
        EXPECT_TRUE(Same_Material(before, m));
    }
    Masonry_Material good = Indexed(0, 0, 0, 0);
    EXPECT_EQ(Check_Masonry_Material(&good), 0);
    EXPECT_EQ(Check_Masonry_Material(nullptr), 1);
    EXPECT_EQ(Derive_Masonry_Material(nullptr), 1);
    EXPECT_EQ(Reset_Masonry_Material(nullptr), 1);
    EXPECT_EQ(Clear_Masonry_Material(nullptr), nullptr);
}

TEST_F(Masonry_Values_Test, ClearedRecord)
{
    Masonry_Material m;
    memset(&m, 0x55, sizeof m);
    EXPECT_EQ(Reset_Masonry_Material(&m), 0);
    EXPECT_EQ(m.catalogue_slot, -1);
    EXPECT_EQ(m.sfk, 0);
    EXPECT_DOUBLE_EQ(m.fd, 0);
    EXPECT_STREQ(m.kind_text, "");
    EXPECT_DOUBLE_EQ(m.gamma_M0, 0);
}

// Basement wall: rows d 240/300/365/490 mm, columns h_e 1.0/1.5/2.0/2.5 m.
TEST_F(Masonry_Values_Test, BasementWallMinimumLoad)
{
    struct Case {
        double d, h, load;
    } cases[] = {
        // rows 240 and 300 at h 1.25: 13 and 9; at d 270: 11
        {270, 1.25, 11.0},
        // rows 365 and 490 at h 2.2: 31 and 21; at d 400: 31 - 10 * 35/125 = 28.2
        {400, 2.2, 28.2},
        {200, 3.0, 75},  // held to 240 mm and 2.5 m
        {600, 0.5, 0},   // held to 490 mm and 1.0 m
        {240, 1.0, 6},
        {365, 2.0, 25},
        {300, 1.75, 22.5}, // row 300: 15 + 15 * 0.5
    };
    for (const Case &c : cases)
        EXPECT_NEAR(Basement_Wall_Min_Load(c.d, c.h), c.load, 1e-9) << c.d << " " << c.h;
}

TEST_F(Masonry_Values_Test, SmallSectionFactor)
{
    EXPECT_DOUBLE_EQ(Small_Section_Factor(0.05), 1.25);
    EXPECT_DOUBLE_EQ(Small_Section_Factor(0), 1.25);
    Use_Masonry_Rule_Set(&National);
    EXPECT_NEAR(Small_Section_Factor(0.05), 1.17647, 5e-6); // 1 / (0.15 + 0.7)
    EXPECT_DOUBLE_EQ(Small_Section_Factor(0.1), 1.0);        // 1 / 1.0
    EXPECT_DOUBLE_EQ(Small_Section_Factor(0.5), 1.0);
    EXPECT_DOUBLE_EQ(Small_Section_Factor(0), 1.0);
    EXPECT_DOUBLE_EQ(Small_Section_Factor(-1), 1.0);
}

TEST_F(Masonry_Values_Test, UnitTensileStrength)
{
    Use_Masonry_Rule_Set(&National);
    // 15 * 0.0656 / (sqrt(0.6) + 0.7) = 0.984 / 1.474597 = 0.66730
    EXPECT_NEAR(Masonry_Unit_Tensile_Strength(SOLID, 15, AAC), 0.66730, 5e-6);
    EXPECT_NEAR(Masonry_Unit_Tensile_Strength(SOLID, 15, KS), 0.48, 1e-12);     // 0.032 * 15
    EXPECT_NEAR(Masonry_Unit_Tensile_Strength(HOLLOW, 15, KS), 0.30, 1e-12);    // 0.020 * 15
    Use_Masonry_Rule_Set(nullptr);
    EXPECT_NEAR(Masonry_Unit_Tensile_Strength(HOLLOW, 12, CLAY), 0.30, 1e-12);  // 0.025 * 12
    EXPECT_NEAR(Masonry_Unit_Tensile_Strength(SOLID, 12, CLAY), 0.48, 1e-12);   // 0.04 * 12
    Use_Masonry_Rule_Set(&Recommended);
    EXPECT_DOUBLE_EQ(Masonry_Unit_Tensile_Strength(SOLID, 15, KS), 0);
}

TEST_F(Masonry_Values_Test, ValuesByRuleSet)
{
    struct Case {
        const EC6_Record *rule_set;
        double E_ks, E_aac, fbk_60, fvk0_I, fxk1_ks_dm, fxk2_lb_lm36;
    } cases[] = {
        // DIN: 950 * 2, 800 * 2, class 60, 0.02, no flexural values
        {nullptr, 1900, 1600, 60, 0.02, 0, 0},
        // national: 950 * 2, 550 * 2, fb 75, 0, no flexural values
        {&National, 1900, 1100, 75, 0, 0, 0},
        // recommended: no E, fbk or fvk0; tabled flexural strengths
        {&Recommended, 0, 0, 0, 0, 0.20, 0.15},
    };
    for (const Case &c : cases) {
        Use_Masonry_Rule_Set(c.rule_set);
        EXPECT_DOUBLE_EQ(Masonry_E_Modulus(2, KS), c.E_ks);
        EXPECT_DOUBLE_EQ(Masonry_E_Modulus(2, AAC), c.E_aac);
        EXPECT_DOUBLE_EQ(Masonry_Unit_Strength(11), c.fbk_60);
        EXPECT_DOUBLE_EQ(Masonry_Fvk0(I), c.fvk0_I);
        EXPECT_DOUBLE_EQ(Masonry_Fxk1(KS, DM), c.fxk1_ks_dm);
        EXPECT_DOUBLE_EQ(Masonry_Fxk2(LB, LM36), c.fxk2_lb_lm36);
    }
    // The forced-national flag does not stop the tabled flexural values:
    // only the record's own flag counts there.
    Use_Masonry_Rule_Set(&Recommended);
    Force_National_Masonry_Rules(1);
    EXPECT_DOUBLE_EQ(Masonry_Fxk1(KS, DM), 0.20);
    EXPECT_DOUBLE_EQ(Masonry_E_Modulus(2, KS), 1900);
}

TEST_F(Masonry_Values_Test, CreepValues)
{
    double lambda = -5;
    EXPECT_DOUBLE_EQ(Masonry_Creep_Values(AAC, II, &lambda), 1.5); // DIN row
    EXPECT_DOUBLE_EQ(lambda, 10);
    Use_Masonry_Rule_Set(&Recommended);
    EXPECT_DOUBLE_EQ(Masonry_Creep_Values(AAC, II, &lambda), 0.5);
    EXPECT_DOUBLE_EQ(lambda, 15);
    Use_Masonry_Rule_Set(&National);
    EXPECT_DOUBLE_EQ(Masonry_Creep_Values(CLAY, LM21, &lambda), 2.0);
    EXPECT_DOUBLE_EQ(lambda, 10);
    EXPECT_DOUBLE_EQ(Masonry_Creep_Values(CLAY, DM, &lambda), 1.0);
    EXPECT_DOUBLE_EQ(lambda, 15);
    EXPECT_DOUBLE_EQ(Masonry_Creep_Values(AAC, II, &lambda), 0.5);
    EXPECT_DOUBLE_EQ(lambda, 20);
    EXPECT_DOUBLE_EQ(Masonry_Creep_Values(KS, II, nullptr), 1.5);
}

TEST_F(Masonry_Values_Test, FactorsBySituation)
{
    struct Case {
        const EC6_Record *rule_set;
        double gamma[3], serviceability, zeta[3];
    } cases[] = {
        {nullptr, {1.5, 1.3, 1.2}, 1.0, {0.85, 1.0, 1.0}},
        {&National, {1.5, 1.3, 1.2}, 1.0, {0.85, 1.0, 1.0}},
        {&Recommended, {1.5, 1.5, 1.5}, 1.0, {1.0, 1.0, 1.0}},
    };
    for (const Case &c : cases) {
        Use_Masonry_Rule_Set(c.rule_set);
        for (int s = 0; s < 3; s++) {
            EXPECT_DOUBLE_EQ(Masonry_Gamma_M(s, 9), c.gamma[s]);
            EXPECT_DOUBLE_EQ(Masonry_Long_Term_Factor(s, 9), c.zeta[s]);
        }
        EXPECT_DOUBLE_EQ(Masonry_Gamma_M(3, 1.7), 1.7);
        EXPECT_DOUBLE_EQ(Masonry_Gamma_M(-1, 1.7), c.serviceability);
        EXPECT_DOUBLE_EQ(Masonry_Long_Term_Factor(3, 0.7), 0.7);
        EXPECT_DOUBLE_EQ(Masonry_Long_Term_Factor(-1, 0.7), 0.7);
    }
    EC6_Record odd = {1, 1.4, 1.1, 1.05, 1.2};
    Use_Masonry_Rule_Set(&odd);
    EXPECT_DOUBLE_EQ(Masonry_Gamma_M(1, 0), 1.1);
    EXPECT_DOUBLE_EQ(Masonry_Gamma_M(-1, 0), 1.2);
}

TEST_F(Masonry_Values_Test, ApprovedClayStrengths)
{
    EXPECT_DOUBLE_EQ(Masonry_Table_Strength(19, 1), 2.3);  // Plan-T, SFK 4
    EXPECT_DOUBLE_EQ(Masonry_Table_Strength(20, 3), 0);    // T8/T9 has no SFK 8
    EXPECT_DOUBLE_EQ(Masonry_Table_Strength(22, 5), 3.1);  // T12, SFK 12
    EXPECT_DOUBLE_EQ(Masonry_Table_Strength(27, 4), 4.2);  // S11, SFK 10
    EXPECT_DOUBLE_EQ(Masonry_Table_Strength(25, 2), 2.6);  // S9, SFK 6
}

TEST_F(Masonry_Values_Test, UnitWeightAndKindCoefficient)
{
    EXPECT_DOUBLE_EQ(Masonry_Unit_Weight(0, II), 6);
    EXPECT_DOUBLE_EQ(Masonry_Unit_Weight(8, DM), 15);  // "1.4": 16 - 1
    EXPECT_DOUBLE_EQ(Masonry_Unit_Weight(9, DM), 16);  // "1.6": no reduction
    EXPECT_DOUBLE_EQ(Masonry_Unit_Weight(13, LM21), 24);
    EXPECT_DOUBLE_EQ(Masonry_Kind_Coefficient(AAC), 0.25);
    EXPECT_DOUBLE_EQ(Masonry_Kind_Coefficient(LB), 0.2);
}

// Every accessor answers an index outside its vocabulary with its
// fallback instead of reading outside a table.
TEST_F(Masonry_Values_Test, OutOfRangeIndexesGiveTheFallback)
{
    for (const EC6_Record *rule_set : {(const EC6_Record *)nullptr, &National, &Recommended}) {
        Use_Masonry_Rule_Set(rule_set);
        for (int bad : {-1, -1000, 5, 99}) {
            EXPECT_DOUBLE_EQ(Masonry_E_Modulus(3, bad), 0);
            EXPECT_DOUBLE_EQ(Masonry_Fxk1(bad, 0), 0);
            EXPECT_DOUBLE_EQ(Masonry_Fxk2(bad, 0), 0);
            EXPECT_DOUBLE_EQ(Masonry_Kind_Coefficient(bad), 0);
            double lambda = 3;
            EXPECT_DOUBLE_EQ(Masonry_Creep_Values(bad, 0, &lambda), 0);
            EXPECT_DOUBLE_EQ(lambda, 0);
        }
        for (int bad : {-1, 12, 100})
            EXPECT_DOUBLE_EQ(Masonry_Unit_Strength(bad), 0);
        for (int bad : {-1, 3, 100})
            EXPECT_DOUBLE_EQ(Masonry_Unit_Tensile_Strength(bad, 10, 0), 0);
        for (int bad : {-1, 8, 100}) {
            EXPECT_DOUBLE_EQ(Masonry_Fvk0(bad), 0);
            EXPECT_DOUBLE_EQ(Masonry_Fxk1(0, bad), 0);
            EXPECT_DOUBLE_EQ(Masonry_Fxk2(0, bad), 0);
        }
    }
    for (int slot : {-1, 0, 18, 28, 1000})
        EXPECT_DOUBLE_EQ(Masonry_Table_Strength(slot, 1), 0);
    for (int sfk : {-1, 0, 6, 11})
        EXPECT_DOUBLE_EQ(Masonry_Table_Strength(19, sfk), 0);
    EXPECT_DOUBLE_EQ(Masonry_Unit_Weight(14, II), 0);
    EXPECT_DOUBLE_EQ(Masonry_Unit_Weight(-1, II), 0);
    EXPECT_DOUBLE_EQ(Masonry_Unit_Weight(-1, DM), -1);
    EXPECT_DOUBLE_EQ(Masonry_Unit_Weight(14, DM), 0);
}

TEST_F(Masonry_Values_Test, SelectKeepsTheActiveAnnexGroup)
{
    Select_Masonry_Norm(22);
    EXPECT_EQ(Masonry_Rule_Set(), Get_EC6_Params());
    Select_Masonry_Norm(9);
    EXPECT_EQ(Masonry_Rule_Set(), nullptr);
    Select_Masonry_Norm(1);
    EXPECT_EQ(Masonry_Rule_Set(), nullptr);
}

TEST_F(Masonry_Values_Test, VocabularyNames)
{
    EXPECT_STREQ(Masonry_Sfk_Name(11), "60");
    EXPECT_STREQ(Masonry_Mortar_Name(7), "LM36");
    EXPECT_STREQ(Masonry_Kind_Name(4), "Porenbetonstein");
    EXPECT_STREQ(Masonry_Sort_Name(0), "Hohlblockstein");
    EXPECT_STREQ(Masonry_Density_Name(13), "2.4");
    EXPECT_EQ(Masonry_Sfk_Name(12), nullptr);
    EXPECT_EQ(Masonry_Mortar_Name(-1), nullptr);
    EXPECT_EQ(Masonry_Density_Name(14), nullptr);
    EXPECT_EQ(Masonry_Sfk_Name(-1), nullptr);
    EXPECT_EQ(Masonry_Mortar_Name(8), nullptr);
    EXPECT_EQ(Masonry_Kind_Name(5), nullptr);
    EXPECT_EQ(Masonry_Kind_Name(-1), nullptr);
    EXPECT_EQ(Masonry_Sort_Name(3), nullptr);
    EXPECT_EQ(Masonry_Sort_Name(-1), nullptr);
    EXPECT_EQ(Masonry_Density_Name(-1), nullptr);
}

}  // namespace
