// fk of masonry: the DIN 1053-100 table and its special rules, the EC 6
// national-rules formula with its bounds, K factors and fallbacks, and the
// explanation texts.  Expected values are worked out from the norm tables
// and fk = K fb^alpha fm^beta by hand (calculation beside each case).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "annex/ec6_group.h"
#include "material/masonry_material.h"
#include "material/masonry_strength.h"

namespace {

// EC 6 groups as the annex hands them out: the German national preset and
// the recommended standard set.
const EC6_Record National = {1, 1.5, 1.3, 1.2, 1.0};
const EC6_Record Recommended = {0, 1.5, 1.5, 1.5, 1.0};

enum { I, II, IIa, III, IIIa, DM, LM21, LM36 };
enum { CLAY, KS, LB, BETON, AAC };
enum { HOLLOW, PERFORATED, SOLID };

class Masonry_Fk_Test : public ::testing::Test {
protected:
    void SetUp() override { Reset_Masonry_Norm_Selection(); }
    void TearDown() override { Reset_Masonry_Norm_Selection(); }

    double Fk(int sfk, int mortar, int kind, int sort, int slot = -1, int bonded = 0)
    {
        text[0] = '\0';
        fallback = -1;
        return Masonry_Fk(sfk, mortar, kind, sort, slot, 0, bonded, text, &fallback);
    }
    bool Has(const char *part) const { return strstr(text, part) != nullptr; }

    char text[1000];
    int fallback = -1;
};

// DIN 1053-100, Tab. 4 and Tab. 5, typed from the norm: rows SFK 2 .. 60,
// columns I II IIa III IIIa DM LM21 LM36.
const double Din_Table[12][8] = {
    {0.9, 1.5, 1.5, 0, 0, 1.8, 1.2, 1.5},     {1.2, 2.2, 2.5, 2.8, 0, 3.4, 2.2, 2.5},
    {1.5, 2.8, 3.1, 3.7, 0, 4.7, 2.2, 2.8},   {1.8, 3.1, 3.7, 4.4, 0, 6.2, 2.5, 3.1},
    {2.2, 3.4, 4.4, 5.0, 0, 6.6, 2.7, 3.3},   {2.5, 3.7, 5.0, 5.6, 6.0, 6.9, 2.8, 3.4},
    {2.8, 4.4, 5.5, 6.6, 7.7, 8.5, 2.8, 3.4}, {3.1, 5.0, 6.0, 7.5, 9.4, 10.0, 2.8, 3.4},
    {0, 5.6, 7.2, 9.4, 11.0, 11.6, 2.8, 3.4}, {0, 0, 0, 11.0, 12.5, 0, 0, 0},
    {0, 0, 0, 12.5, 14.0, 0, 0, 0},           {0, 0, 0, 14.0, 15.5, 0, 0, 0},
};

// Solid aerated units take every cell as it stands: thin-bed mortar keeps its
// column, and the lightweight-mortar rules concern clay and calcium-silicate.
TEST_F(Masonry_Fk_Test, DinTableCellByCellForSolidAeratedUnits)
{
    for (int sfk = 0; sfk < 12; sfk++)
        for (int mortar = 0; mortar < 8; mortar++) {
            EXPECT_DOUBLE_EQ(Fk(sfk, mortar, AAC, SOLID), Din_Table[sfk][mortar]) << sfk << "/" << mortar;
            EXPECT_STREQ(text, "");
            EXPECT_EQ(fallback, 0);
        }
}

TEST_F(Masonry_Fk_Test, DinSpecialRules)
{
    struct Case {
        int sfk, mortar, kind, sort;
        double fk;
        const char *why;
    } cases[] = {
        {5, DM, KS, SOLID, 6.9, "solid calcium-silicate keeps the DM column"},
        {5, DM, KS, PERFORATED, 5.6, "other units take column III: SFK 12 III = 5.6"},
        {5, DM, CLAY, SOLID, 5.6, "clay always takes column III"},
        {0, DM, KS, PERFORATED, 0, "SFK 2 III is 0"},
        {9, DM, KS, SOLID, 0, "DM column 0 at SFK 36 stays 0"},
        {9, DM, CLAY, SOLID, 0, "table 0 is returned before the rules"},
        {1, LM36, CLAY, PERFORATED, 2.2, "SFK 4 clay LM36: 2.2 instead of 2.5"},
        {1, LM21, CLAY, PERFORATED, 1.5, "SFK 4 clay LM21: 1.5 instead of 2.2"},
        {1, LM21, KS, SOLID, 1.5, "SFK 4 calcium-silicate LM21"},
        {1, LM36, KS, SOLID, 2.2, "SFK 4 calcium-silicate LM36"},
        {0, LM36, CLAY, SOLID, 1.2, "SFK 2 clay: 1.2 for LM36 too"},
        {0, LM21, CLAY, SOLID, 1.2, "SFK 2 clay LM21"},
        {0, LM36, KS, SOLID, 1.5, "SFK 2 rule is for clay only"},
        {1, LM36, LB, SOLID, 2.5, "other kinds keep the table"},
        {12, II, CLAY, SOLID, 0, "SFK index above 11"},
        {-1, II, CLAY, SOLID, 0, "negative SFK index"},
        {5, 8, CLAY, SOLID, 0, "mortar index above 7"},
        {5, -1, CLAY, SOLID, 0, "negative mortar index"},
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(Fk(c.sfk, c.mortar, c.kind, c.sort), c.fk) << c.why;
        EXPECT_EQ(fallback, 0) << c.why;
        EXPECT_STREQ(text, "") << c.why;
    }
}

TEST_F(Masonry_Fk_Test, AdjustDinFkLeavesOutOfRangeIndexesAlone)
{
    EXPECT_DOUBLE_EQ(Adjust_Din_Fk(12, DM, CLAY, 3.3, SOLID), 3.3);
    EXPECT_DOUBLE_EQ(Adjust_Din_Fk(-1, DM, CLAY, 3.3, SOLID), 3.3);
    EXPECT_DOUBLE_EQ(Adjust_Din_Fk(5, 8, CLAY, 3.3, SOLID), 3.3);
    EXPECT_DOUBLE_EQ(Adjust_Din_Fk(5, DM, 5, 3.3, SOLID), 3.3);
    EXPECT_DOUBLE_EQ(Adjust_Din_Fk(5, DM, -1, 3.3, SOLID), 3.3);
}

// The strengths the formula reads, typed from the norm: normalised unit
// strength fb by SFK 2 .. 60 and mortar strength fm by I .. LM36; the DIN
// table cell and both lookups answer 0 outside their vocabularies.
TEST_F(Masonry_Fk_Test, FbAndFmTablesAndTheirBounds)
{
    const double fb[12] = {2.5, 5, 7.5, 10, 12.5, 15, 20, 25, 35, 45, 60, 75};
    const double fm[8] = {0, 2.5, 5, 10, 20, 10, 5, 5};
    for (int sfk = 0; sfk < 12; sfk++)
        EXPECT_DOUBLE_EQ(Masonry_Fb(sfk), fb[sfk]) << sfk;
    for (int mortar = 0; mortar < 8; mortar++)
        EXPECT_DOUBLE_EQ(Masonry_Fm(mortar), fm[mortar]) << mortar;
    for (int bad : {-1, -1000, 12, 1000}) {
        EXPECT_DOUBLE_EQ(Masonry_Fb(bad), 0) << bad;
        EXPECT_DOUBLE_EQ(Din_Fk_Table(bad, II), 0) << bad;
    }
    for (int bad : {-1, -1000, 8, 1000}) {
        EXPECT_DOUBLE_EQ(Masonry_Fm(bad), 0) << bad;
        EXPECT_DOUBLE_EQ(Din_Fk_Table(5, bad), 0) << bad;
    }
}

// National rules: fk = K fb^alpha fm^beta (or K fb^alpha).
TEST_F(Masonry_Fk_Test, NationalFormula)
{
    Use_Masonry_Rule_Set(&National);
    struct Case {
        int sfk, mortar, kind, sort, slot, bonded;
        double fk;
        const char *K_text; // K as printed
        bool header;        // "similar" explanation ahead of the formula
        const char *why;
    } cases[] = {
        // no entry, fb 15 >= 10: set 2 K2 = 0.79 (IIa), 0.79 * 15^0.585 * 5^0.162
        // = 0.79 * 4.87538 * 1.29787 = 4.9989
        {5, IIa, CLAY, PERFORATED, -1, 0, 4.99889, "K = 0.79", true, "clay Hochlochstein SFK 12 IIa"},
        // HLzW, fb 2.5 < 10: set 1 K1 0.54, alpha 0.605, beta 0.189; fb raised
        // to 5: 0.54 * 5^0.605 * 2.5^0.189 = 0.54 * 2.64778 * 1.18908 = 1.7001
        {0, II, CLAY, PERFORATED, 5, 0, 1.70013, "K = 0.54", false, "HLzW SFK 2 II"},
        // II set 2 K2 0.69 * 0.8 = 0.552: 0.552 * 15^0.585 * 2.5^0.162
        // = 0.552 * 4.87538 * 1.16006 = 3.1219 (0.8 * 3.9024)
        {5, II, CLAY, PERFORATED, -1, 1, 3.12190, "K = 0.55", true, "bonded SFK 12 II"},
        {5, II, CLAY, PERFORATED, -1, 0, 3.90237, "K = 0.69", true, "the same unbonded"},
        // DM on clay takes III: K2 0.79, fm 10: 0.79 * 4.87538 * 10^0.162
        // = 0.79 * 4.87538 * 1.45211 = 5.5929; no reduction for DM
        {5, DM, CLAY, PERFORATED, -1, 1, 5.59294, "K = 0.79", true, "DM bonded changes nothing"},
        {5, DM, CLAY, PERFORATED, -1, 0, 5.59294, "K = 0.79", true, "DM unbonded"},
        // HLzE: fb 5 raised to 10: 0.79 * 10^0.585 * 5^0.162 = 0.79 * 3.84592 * 1.29787 = 3.9433
        {1, IIa, CLAY, PERFORATED, 4, 0, 3.94330, "K = 0.79", false, "HLzE SFK 4 IIa"},
        // solid calcium-silicate II: fb 75 lowered to 45 (SFK 36):
        // 0.95 * 45^0.585 * 2.5^0.162 = 0.95 * 9.27119 * 1.16006 = 10.2169
        {11, II, KS, SOLID, -1, 0, 10.21690, "K = 0.95", false, "KS Vollstein II SFK 60"},
        // KS XL, DM: fb lowered to 35: 1.7 * 35^0.63 = 1.7 * 9.39210 = 15.9666
        {11, DM, KS, SOLID, 7, 0, 15.96658, "K = 1.70", false, "KS XL DM SFK 60"},
        // LM21 SFK 2: 0.74 * 2.5^0.459 = 0.74 * 1.52284 = 1.1269
        {0, LM21, CLAY, SOLID, -1, 0, 1.12690, "K = 0.74", false, "LM21 SFK 2"},
        // LM21 SFK 20: fb 25 lowered to 15: 0.81 * 15^0.459 = 0.81 * 3.46598 = 2.8074
        {7, LM21, CLAY, SOLID, -1, 0, 2.80744, "K = 0.81", false, "LM21 SFK 20"},
        // LM36 SFK 4: 1.00 * 5^0.459 = 2.0933
        {1, LM36, KS, PERFORATED, -1, 0, 2.09328, "K = 1.00", false, "LM36 SFK 4"},
        // PHLzB, DM: fb 2.5 raised to 7.5, K of 7.5 = 0.75: 0.75 * 7.5^0.70 = 0.75 * 4.09773 = 3.0733
        {0, DM, CLAY, PERFORATED, 15, 0, 3.07329, "K = 0.75", false, "PHLzB DM SFK 2"},
        // PHLzE, DM: fb 35 lowered to 25, K of 25 = 0.66: 0.66 * 25^0.7 = 0.66 * 9.51827 = 6.2821
        {8, DM, CLAY, PERFORATED, 16, 0, 6.28206, "K = 0.66", false, "PHLzE DM SFK 28"},
        // Vbl S, II, fb 2.5: set 1 K1 0.68: 0.68 * 2.5^0.605 * 2.5^0.189 = 0.68 * 2.5^0.794 = 1.4076
        {0, II, LB, SOLID, 3, 0, 1.40758, "K = 0.68", false, "Vbl S II SFK 2"},
        // Vn, IIa: fb 25 lowered to 15 (SFK 12): 0.95 * 15^0.585 * 5^0.162 = 6.0113
        {7, IIa, BETON, SOLID, 3, 0, 6.01132, "K = 0.95", false, "Vn IIa SFK 20"},
        // Hbn, II: fb 15 lowered to 7.5 (SFK 6): 0.74 * 7.5^0.63 * 2.5^0.10 = 2.8861
        {5, II, BETON, HOLLOW, 0, 0, 2.88612, "K = 0.74", false, "Hbn II SFK 12"},
        // no entry, III: fb 75 lowered to 30 silently: 0.67 * 30^0.74 * 10^0.13
        // = 0.67 * 12.3904 * 1.34896 = 11.1981
        {11, III, LB, SOLID, -1, 0, 11.19810, "K = 0.67", true, "LB Vollstein III SFK 60"},
        {11, III, LB, SOLID, 1, 0, 11.19810, "K = 0.67", false, "the same as V"},
        // DM solid aerated: fb 15 lowered to 10, alpha of SFK 8 = 0.75:
        // 0.9 * 10^0.75 = 0.9 * 5.62341 = 5.0611
        {5, DM, AAC, SOLID, -1, 0, 5.06107, "K = 0.90", false, "AAC DM SFK 12"},
    };
    for (const Case &c : cases) {
        EXPECT_NEAR(Fk(c.sfk, c.mortar, c.kind, c.sort, c.slot, c.bonded), c.fk, 5e-5) << c.why;
        EXPECT_EQ(fallback, 0) << c.why;
        EXPECT_TRUE(Has(c.K_text)) << c.why << ": " << text;
        EXPECT_EQ(Has(" Die Druckfestigkeit von Mauerwerk kann nach EC 6 nicht bestimmt werden, da\n"), c.header)
            << c.why;
        EXPECT_EQ(Has(" Es werden ähnliche Festigkeiten verwendet.\n"), c.header) << c.why;
        EXPECT_TRUE(Has(" Berechnung der charakteristischen Druckfestigkeit von Mauerwerk mit Mörtel:\n")) << c.why;
    }
}

TEST_F(Masonry_Fk_Test, BoundLines)
{
    Use_Masonry_Rule_Set(&National);
    Fk(5, DM, AAC, SOLID);
    EXPECT_TRUE(Has(" Hinweis: f╬\\bk╬r(SFK 12) = 15.00 MN/m² > max f╬\\bk╬r(SFK 8) = 10.00 MN/m²\n")) << text;
    Fk(0, II, CLAY, PERFORATED, 5);
    EXPECT_TRUE(Has(" Achtung: f╬\\bk╬r(SFK 2) = 2.50 MN/m² < min f╬\\bk╬r(SFK 4) = 5.00 MN/m² !!\n")) << text;
    // The silent bound of normal mortar on concrete blocks writes no line.
    Fk(11, III, LB, SOLID, 1);
    EXPECT_FALSE(Has("Hinweis"));
    EXPECT_FALSE(Has("Achtung"));
}

// Whole texts, byte for byte, in both modes.
TEST_F(Masonry_Fk_Test, FormulaTextsInBothModes)
{
    Use_Masonry_Rule_Set(&National);
    Fk(0, II, CLAY, PERFORATED, 5);
    EXPECT_STREQ(text, " Berechnung der charakteristischen Druckfestigkeit von Mauerwerk mit Mörtel:\n"
                       " f╬\\k╬r = K╬/.╬rf╬\\bk╬r╬/║╬r╬/.╬rf╬\\m╬r╬/╗╬r"
                       " = 1.70 MN/m², K = 0.54, ║ = 0.605, f╬\\bk╬r = 5.00 MN/m², ╗ = 0.189,"
                       " f╬\\m╬r = 2.50 MN/m²\n"
                       " Achtung: f╬\\bk╬r(SFK 2) = 2.50 MN/m² < min f╬\\bk╬r(SFK 4) = 5.00 MN/m² !!\n");
    Set_Masonry_Plain_Text(1);
    Fk(0, II, CLAY, PERFORATED, 5);
    EXPECT_STREQ(text, " Berechnung der charakteristischen Druckfestigkeit von Mauerwerk mit Mörtel:\n"
                       " fk = K*fbk^║*fm^╗ = 1.70 MN/m², K = 0.54, ║ = 0.605, fbk = 5.00 MN/m²,"
                       " ╗ = 0.189, fm = 2.50 MN/m²\n"
                       " Achtung: fbk(SFK 2) = 2.50 MN/m² < min fbk(SFK 4) = 5.00 MN/m² !!\n");
    Fk(5, DM, AAC, SOLID);
    EXPECT_STREQ(text, " Berechnung der charakteristischen Druckfestigkeit von Mauerwerk mit Mörtel:\n"
                       " fk = K*fbk^║ = 5.06 MN/m², K = 0.90, ║ = 0.750, fbk = 10.00 MN/m²\n"
                       " Hinweis: fbk(SFK 12) = 15.00 MN/m² > max fbk(SFK 8) = 10.00 MN/m²\n");
}

const char *const Header = " Die Druckfestigkeit von Mauerwerk kann nach EC 6 nicht bestimmt werden, da\n";
const char *const Din_Sentence = " Die Druckfestigkeit wird daher DIN 1053-100, Tab. 4 bzw. Tab. 5 entnommen.\n";

TEST_F(Masonry_Fk_Test, NationalFallbacksToTheDinTable)
{
    Use_Masonry_Rule_Set(&National);
    struct Case {
        int sfk, mortar, kind, sort;
        double fk;
        const char *reasons; // the lines between header and " nicht vorgesehen ist."
        const char *why;
    } cases[] = {
        {9, I, CLAY, PERFORATED, 0, " ** Mörtelgruppe I ** \n", "SFK 36 I: table 0, no DIN sentence"},
        {5, I, KS, SOLID, 2.5, " ** Mörtelgruppe I ** \n", "SFK 12 I = 2.5"},
        {5, I, CLAY, HOLLOW, 2.5,
         " ** Mörtelgruppe I ** \n ** Mauerziegel als Hohlblockstein ** \n"
         " ** diese Kombination aus Stein und Mörtel ** \n",
         "clay hollow block with I"},
        // DM on perforated lightweight concrete: column III, SFK 12 = 5.6
        {5, DM, LB, PERFORATED, 5.6,
         " ** Leichtbeton- und Betonstein als Hochlochstein ** \n"
         " ** Leichtbeton- und Betonstein mit Dünnbettmörtel ** \n"
         " ** diese Kombination aus Stein und Mörtel ** \n",
         "LB Hochlochstein DM"},
        {1, II, AAC, SOLID, 2.2, " ** diese Kombination aus Stein und Mörtel ** \n", "AAC II SFK 4"},
        // DM on perforated aerated units: DIN stand-in, column III of SFK 36 = 11.0
        {9, DM, AAC, PERFORATED, 11.0, " ** diese Kombination aus Stein und Mörtel ** \n",
         "AAC perforated DM SFK 36: rule on the 0 cell gives III = 11.0"},
    };
    for (const Case &c : cases) {
        double fk = Fk(c.sfk, c.mortar, c.kind, c.sort);
        EXPECT_DOUBLE_EQ(fk, c.fk) << c.why;
        std::string expected = std::string(Header) + c.reasons + " nicht vorgesehen ist.\n";
        if (c.fk > 0.001)
            expected += Din_Sentence;
        EXPECT_EQ(std::string(text), expected) << c.why;
        EXPECT_EQ(fallback, c.fk > 0.001 ? 1 : 0) << c.why;
    }
}

TEST_F(Masonry_Fk_Test, RecommendedValuesTakeTheDinTable)
{
    Use_Masonry_Rule_Set(&Recommended);
    EXPECT_DOUBLE_EQ(Fk(5, IIa, CLAY, PERFORATED), 5.0);
    EXPECT_EQ(std::string(text),
              std::string(Header) + " kein entsprechender nationaler Anhang vorgegeben ist.\n" + Din_Sentence);
    EXPECT_EQ(fallback, 1);
    // The special rule applies to the 0 cell too: DM SFK 36 on clay gives III = 11.0.
    EXPECT_DOUBLE_EQ(Fk(9, DM, CLAY, SOLID), 11.0);
    EXPECT_EQ(fallback, 1);
    // A class the table does not allow: 0, explanation, no fallback.
    EXPECT_DOUBLE_EQ(Fk(9, I, CLAY, SOLID), 0);
    EXPECT_EQ(std::string(text), std::string(Header) + " kein entsprechender nationaler Anhang vorgegeben ist.\n");
    EXPECT_EQ(fallback, 0);
}

TEST_F(Masonry_Fk_Test, ForcedNationalFlagTurnsRecommendedIntoNationalRules)
{
    Use_Masonry_Rule_Set(&Recommended);
    EXPECT_EQ(Force_National_Masonry_Rules(1), 1);
    EXPECT_NEAR(Fk(5, IIa, CLAY, PERFORATED), 4.99889, 5e-5);
    EXPECT_EQ(Force_National_Masonry_Rules(0), 0);
    // With a national record or under DIN the flag cannot be cleared.
    Use_Masonry_Rule_Set(&National);
    EXPECT_EQ(Force_National_Masonry_Rules(0), 1);
    Use_Masonry_Rule_Set(nullptr);
    EXPECT_EQ(Force_National_Masonry_Rules(0), 1);
}

TEST_F(Masonry_Fk_Test, OutOfRangeIndexesUnderEc6GiveZero)
{
    struct Case {
        int sfk, mortar, kind, sort;
    } cases[] = {{12, II, CLAY, SOLID}, {-1, II, CLAY, SOLID}, {5, 8, CLAY, SOLID}, {5, -1, CLAY, SOLID},
                 {5, II, 5, SOLID},     {5, II, -1, SOLID},    {5, II, CLAY, 3},    {5, II, CLAY, -1}};
    Use_Masonry_Rule_Set(&National);
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(Fk(c.sfk, c.mortar, c.kind, c.sort), 0);
        EXPECT_EQ(fallback, 0);
    }
    Use_Masonry_Rule_Set(&Recommended);
    for (const Case &c : cases)
        if (c.sfk < 0 || c.sfk > 11 || c.mortar < 0 || c.mortar > 7) {
            EXPECT_DOUBLE_EQ(Fk(c.sfk, c.mortar, c.kind, c.sort), 0);
            EXPECT_EQ(fallback, 0);
        }
}

TEST_F(Masonry_Fk_Test, NoBuffersNeeded)
{
    Use_Masonry_Rule_Set(&National);
    EXPECT_NEAR(Masonry_Fk(5, IIa, CLAY, PERFORATED, -1, 0, 0, nullptr, nullptr), 4.99889, 5e-5);
    EXPECT_DOUBLE_EQ(Masonry_Fk(5, I, KS, SOLID, -1, 0, 0, nullptr, nullptr), 2.5);
}

// The longest explanation over every combination stays within the buffer
// callers are told to give (556 characters and the terminator).
TEST_F(Masonry_Fk_Test, LongestTextFitsTheDocumentedBuffer)
{
    size_t longest = 0;
    for (const EC6_Record *record : {&National, &Recommended})
        for (int plain = 0; plain < 2; plain++) {
            Use_Masonry_Rule_Set(record);
            Set_Masonry_Plain_Text(plain);
            for (int sfk = 0; sfk < 12; sfk++)
                for (int mortar = 0; mortar < 8; mortar++)
                    for (int kind = 0; kind < 5; kind++)
                        for (int sort = 0; sort < 3; sort++)
                            for (int slot = -1; slot < 28; slot++)
                                for (int bonded = 0; bonded < 2; bonded++) {
                                    Fk(sfk, mortar, kind, sort, slot, bonded);
                                    longest = std::max(longest, strlen(text));
                                }
        }
    EXPECT_EQ(longest, 556u);
}

}  // namespace
