// The listing lines of the design options.
#include "masonry/options_listing.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "annex/active_annex.h"
#include "annex/ec6_group.h"
#include "masonry/design_options.h"
#include "tests/test_support.h"

namespace {

class OptionsListing : public ::testing::Test {
protected:
    Masonry_Design_Options *p = nullptr;
    void SetUp() override { Reset_Masonry_Options_Module(); }
    void TearDown() override
    {
        Free_Masonry_Options(p);
        Reset_Annex_State_For_Tests();
        Reset_Masonry_Options_Module();
    }
    // A wall's default options under norm_code; national: the EC 6 group's
    // flag (German values or the recommended ones).
    void Defaults(int norm_code, bool national = true)
    {
        Set_Design_Norm_Index(norm_code);
        p = New_Masonry_Options();
        ASSERT_NE(p, nullptr);
        testing::internal::CaptureStderr();   // the annex files are not installed here
        EC6_Record *ec6 = Get_EC6_Params();
        testing::internal::GetCapturedStderr();
        if (national)
            Preset_EC6_National_Params(ec6);
        else
            Reset_EC6_Params(ec6);
    }
    template <class F>
    std::string Lines(F write)
    {
        FILE *f = std::tmpfile();
        EXPECT_NE(f, nullptr);
        write(f);
        const std::string text = test_support::Read_Stream(f);
        std::fclose(f);
        return text;
    }
    std::string All(int norm_code)
    {
        return Lines([&](FILE *f) {
            Print_Masonry_Material(f, p, norm_code);
            std::fputs("--\n", f);
            Print_Masonry_Safety(f, p, norm_code);
            std::fputs("--\n", f);
            Print_Masonry_Calc_Options(f, p, norm_code, 0);
        });
    }
};

// A new wall's options (typed calcium-silicate perforated units, SFK 20,
// thin-bed mortar, situation 0, k0 1.25, compression, buckling and shear
// requested, full slab bearing, no creep value, unit 498 x 248 mm with a
// 100 mm overlap) under the three rule sets.
TEST_F(OptionsListing, DefaultOptionsByRuleSet)
{
    struct Case {
        const char *name;
        int norm;
        bool national;
        const char *expected;
    };
    const Case cases[] = {
        {"DIN 1053-100", 9, true,
         " Mauerwerk aus Kalksandstein (Hochlochstein)\n"
         " Steinfestigkeitsklasse 20\n"
         " Mörtelgruppe DM (Stoßfugen vermörtelt)\n"
         "--\n"
         " Sicherheitsbeiwert └╬\\M0╬r für normale Einwirkungen\n"
         " Abminderungsbeiwert ┴ für normale Einwirkungen\n"
         " Erhöhungsfaktor bei kurzen Wänden k╬\\0╬r = 1.25\n"
         "--\n"
         " ╬HKnicknachweis:\n"
         " flächig aufgelagerte Massivdecke\n"},
        // The unit group and, with national rules and shear or buckling
        // requested, the unit sizes; no k0 line under EC 6.
        {"EC 6 national", 22, true,
         " Mauerwerk aus Kalksandstein (Hochlochstein)\n"
         " Steinfestigkeitsklasse 20, Mauersteingruppe 1\n"
         " Mörtelgruppe DM (Stoßfugen vermörtelt)\n"
         "--\n"
         " Sicherheitsbeiwert └╬\\M0╬r für normale Einwirkungen\n"
         " Abminderungsbeiwert ┴ für normale Einwirkungen\n"
         "--\n"
         " Steinabmessungen:\n"
         "  Länge l╬\\St╬r = 498 mm\n"
         "  Höhe h╬\\St╬r = 248 mm\n"
         "  Überbindemaß ü╬\\St╬r = 100 mm\n"
         " ╬HKnicknachweis:\n"
         " flächig aufgelagerte Massivdecke\n"},
        // Recommended values: one safety line (gamma_M), no unit sizes.
        {"EC 6 recommended", 22, false,
         " Mauerwerk aus Kalksandstein (Hochlochstein)\n"
         " Steinfestigkeitsklasse 20, Mauersteingruppe 1\n"
         " Mörtelgruppe DM (Stoßfugen vermörtelt)\n"
         "--\n"
         " Sicherheitsbeiwert └╬\\M╬r für normale Einwirkungen\n"
         "--\n"
         " ╬HKnicknachweis:\n"
         " flächig aufgelagerte Massivdecke\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Free_Masonry_Options(p);
        Reset_Masonry_Options_Module();
        Defaults(c.norm, c.national);
        EXPECT_EQ(All(c.norm), c.expected);
    }
}

// gamma_M situation 3: the user's values.
TEST_F(OptionsListing, UserDefinedSafetyFactors)
{
    Defaults(9);
    p->gamma_situation = 3;
    p->gamma_m = 1.7;
    p->zeta = 0.9;
    p->k0 = 0.0;
    EXPECT_EQ(Lines([&](FILE *f) { Print_Masonry_Safety(f, p, 9); }),
              " Sicherheitsbeiwert (Grundwert) └╬\\M0╬r = 1.70\n"
              " Abminderungsbeiwert ┴ = 0.90\n"
              " Erhöhungsfaktor bei kurzen Wänden k╬\\0╬r nach Norm\n");
    EXPECT_EQ(Lines([&](FILE *f) { Print_Masonry_Safety(f, p, 22); }),
              " Sicherheitsbeiwert (Grundwert) └╬\\M0╬r = 1.70\n"
              " Abminderungsbeiwert ┴ = 0.90\n");
    Reset_EC6_Params(Get_EC6_Params());
    EXPECT_EQ(Lines([&](FILE *f) { Print_Masonry_Safety(f, p, 22); }), " Sicherheitsbeiwert └╬\\M╬r = 1.70\n");
    // k0 between 0.001 and 1.001 writes no k0 line.
    p->k0 = 1.0;
    EXPECT_EQ(Lines([&](FILE *f) { Print_Masonry_Safety(f, p, 9); }).find("k╬\\0"), std::string::npos);
}

// The three load switches open and fill the section under DIN and EC 6
// with national rules; under EC 6 without them they are neither listed nor
// open the section.
TEST_F(OptionsListing, LoadSwitchesOnlyWhereTheRulesApplyThem)
{
    const char *section = " ╬HBerechnungssteuerung:\n"
                          " Vereinfachte Berechnung der Knotenmomente (5%-Regel)\n"
                          " Wand-Decken-Knoten: halbe Nutzlast wie ständige Last\n"
                          " Wand-Decken-Knoten: ständige Last stets belastend (└╬\\G,inf╬r= └╬\\G,sup╬r)\n"
                          " Bemessung: veränderliche Last stets belastend (└╬\\Q╬r > 0)\n";
    for (int k = 0; k < 3; k++) {
        SCOPED_TRACE(k);
        Free_Masonry_Options(p);
        Reset_Masonry_Options_Module();
        const int norm = k == 0 ? 9 : 22;
        Defaults(norm, k != 2);
        p->check_buckling = 0;
        p->check_shear = 0;
        p->node_moment_rule = 1;
        p->half_live_load_permanent = p->permanent_unfavourable = p->variable_unfavourable = 1;
        const std::string text = Lines([&](FILE *f) { Print_Masonry_Calc_Options(f, p, norm, 0); });
        EXPECT_EQ(text, k == 2 ? "" : section);
        // With another switch the section opens, still without them.
        p->no_partial_factors = 1;
        const std::string with = Lines([&](FILE *f) { Print_Masonry_Calc_Options(f, p, norm, 0); });
        if (k == 2)
            EXPECT_EQ(with, " ╬HBerechnungssteuerung:\n"
                            " Vereinfachte Berechnung der Knotenmomente (5%-Regel)\n"
                            " Einwirkungskombinationen ohne Teilsicherheitsbeiwerte\n");
        else
            EXPECT_NE(with.find(" Bemessung: veränderliche Last"), std::string::npos);
    }
}

// The node lines of the exact rule, the foot share as a percentage (the
// sign kept), the wind restraint; load_planes alone opens no section.
TEST_F(OptionsListing, CalculationControlLines)
{
    Defaults(9);
    p->check_buckling = 0;
    p->check_shear = 0;
    p->load_planes = 2;
    EXPECT_EQ(Lines([&](FILE *f) { Print_Masonry_Calc_Options(f, p, 9, 0); }), "");
    p->node_moment_rule = 0;
    p->centred_bearing = 2;
    p->hinged_outer_bearing = 3;
    p->foot_restrained = 1;
    p->head_load_foot_share = -0.5;
    p->foot_eccentricity = 2.5;
    p->wind_restraint_top = 50;
    p->wind_restraint_bottom = 100;
    EXPECT_EQ(Lines([&](FILE *f) { Print_Masonry_Calc_Options(f, p, 9, 0); }),
              " ╬HBerechnungssteuerung:\n"
              " Berechnung nur parallel zur Wandebene\n"
              " Genauere Berechnung der Knotenmomente\n"
              " Wand-Decken-Knoten: zentrierte Deckenauflagerung (oben)\n"
              " Wand-Decken-Knoten: außen gelenkig gelagerte Decken (rechts)\n"
              " Wand-Decken-Knoten: Wandfuß im Erdgeschoss eingespannt\n"
              " Wandfuß um e╬\\f╬r = 2.5 cm exzentrisch gelagert\n"
              " Wandkopflasten: Exzentrische Lasten wirken zu -50% auch am Wandfuß\n"
              " Windlastumlagerung w╬\\y╬r: Einspannung oben 50%, unten 100%\n");
}

// Free parameters: f_k always, the others above 0.01, flexural strengths
// by the rule set.
TEST_F(OptionsListing, FreeParameterStrengths)
{
    Defaults(9);
    p->free_parameters = 1;
    p->fk = 6.5;
    p->e_modulus = 0.0;
    p->fbk = 12.0;
    p->fbz = 0.0;
    p->fvk0 = 0.22;
    p->check_flexural_tension = 1;
    p->fxk1 = 0.2;
    p->fxk2 = 0.0;
    p->head_joint_unmortared = 1;
    const char *common = " Mauerwerksdruckfestigkeit f╬\\k╬r = 6.50 MN/m²\n"
                         " Steindruckfestigkeit f╬\\bk╬r = 12.00 MN/m²\n"
                         " Haftscherfestigkeit f╬\\vk0╬r = 0.22 MN/m²\n";
    EXPECT_EQ(Lines([&](FILE *f) { Print_Masonry_Material(f, p, 9); }),
              std::string(common) + " Biegefestigkeit (paral. Bruchebene) f╬\\xk1╬r wird berechnet\n"
                                    " Biegefestigkeit (senkr. Bruchebene) f╬\\xk2╬r wird berechnet\n"
                                    " Stoßfugen unvermörtelt\n");
    Reset_EC6_Params(Get_EC6_Params());
    EXPECT_EQ(Lines([&](FILE *f) { Print_Masonry_Material(f, p, 22); }),
              std::string(common) + " Biegefestigkeit (paral. Bruchebene) f╬\\xk1╬r = 0.20 MN/m²\n"
                                    " Stoßfugen unvermörtelt\n");
}

}  // namespace
