// The EC 2 page of the annex editor and its row flags: the flags by the
// registry entry of the running program, the rows and inputs they show, the
// value modes, the German annex's fixed rows, a value edited and confirmed
// or cancelled on the page's sheet, and the page's picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "annex/ec2_rule_flags.h"
#include "annex/registry.h"
#include "dialog/view_internal.h"
#include "tests/annex/annex_page_fixture.h"

namespace {

using annex_pages::VIEW_X;
using annex_pages::VIEW_Y;

class EC2Page : public annex_pages::Page_Test {
protected:
    EC2_Record group{};

    void SetUp() override
    {
        Page_Test::SetUp();
        Reset_EC2_Params(&group);
    }
    static std::set<int> Flags()
    {
        Set_EC2_Rule_Flags();
        std::set<int> on;
        for (int f = 0; f < EC2_RULE_FLAGS; ++f)
            if (EC2_Rule_Flags[f])
                on.insert(f);
        return on;
    }
    static std::set<int> All()
    {
        std::set<int> all;
        for (int f = 0; f < EC2_RULE_FLAGS; ++f)
            all.insert(f);
        return all;
    }

    // Every text of the built page, one a line.
    std::string Texts() const
    {
        std::string texts;
        for (const View_Element *e = View_Record(view)->first; e; e = e->next)
            if ((e->kind == VIEW_TEXT || e->kind == VIEW_CHECKBOX) && View_Element_Text(e))
                texts += std::string(View_Element_Text(e)) + "\n";
        return texts;
    }
    bool Has_Text(const std::string &text) const { return Texts().find(text + "\n") != std::string::npos; }
    // The float edit bound to value; NULL when the page has none.
    const View_Element *Edit_Of(const double *value) const
    {
        for (const View_Element *e = View_Record(view)->first; e; e = e->next)
            if (e->kind == VIEW_FLOAT_EDIT && std::get<View_Float_Edit_Payload>(e->payload).number == value)
                return e;
        return nullptr;
    }
    int Radios_Of(const int *variable) const
    {
        int n = 0;
        for (const View_Element *e = View_Record(view)->first; e; e = e->next)
            n += e->kind == VIEW_RADIO && std::get<View_Choice_Payload>(e->payload).variable == variable;
        return n;
    }
};

TEST_F(EC2Page, RuleFlagsByRegistry)
{
    const std::string word_without_families = std::string(30, '1') + "001";  // positions 30, 31 off
    struct Case {
        const char *what;
        std::string file, text;  // "" no registry entry
        std::set<int> flags;
    } cases[] = {
        {"no entry", "", "", All()},
        {"shipped wall program (word 0: no rule text)", "APP0101.DEF",
         test_support::Read_Bytes(test_support::Install_Dir() + "/exec/R7-KTR01/APP0101.DEF"), All()},
        {"plain mask, number not in the table", "APP0101.DEF", "#NADS 4\n", {1, 30, 32}},
        {"word 1: rule 0 only", "APP0101.DEF", "#NADS -1\n0 0 1 0 0 0 0 0 0 0\n", {1, 32}},
        {"families off: buildings kept", "APP0101.DEF", "#NADS -1\n0 0 " + word_without_families + " 0 0 0 0 0 0 0\n",
         [] {
             std::set<int> s = All();
             s.erase(0);
             return s;
         }()},
        {"word of 32 positions: no theta0", "APP0101.DEF", "#NADS -1\n0 0 " + std::string(32, '1') + " 0 0 0 0 0 0 0\n",
         [] {
             std::set<int> s = All();
             s.erase(25);
             return s;
         }()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.file.empty())
            Reset_Annex_State_For_Tests();
        else
            Registry(c.file, c.text);
        EXPECT_EQ(Flags(), c.flags);
    }
}

// Application 114 (chosen on the display-options sheet: the program runs
// as 101) has the bridge family and no buildings-only rows.
TEST_F(EC2Page, ApplicationNumberChosenOnTheDisplayOptions)
{
    Registry("APP0114.DEF", "#NADS 4\n#NAME\n«Brücke»\n");
    Read_App_Registry();
    ASSERT_EQ(App_Registry_Count(), 1);
    // The sheet of one entry: 320 x 148 from (352, 310); upper view from
    // (362, 349), lower view from (362, 429).
    test_support::Push_Click(362 + 30, 349 + 32);  // "Darstellung optimieren für"
    test_support::Push_Click(362 + 70, 349 + 54);  // the entry
    test_support::Push_Click(362 + 230, 429 + 10); // ok
    ASSERT_EQ(Edit_Display_Options(), 1);
    ASSERT_EQ(Current_App_Entry(), 114);
    EXPECT_EQ(Flags(), (std::set<int>{0, 7, 10, 13, 14, 20, 21, 29, 30, 31, 32}));

    Page_View();
    Build_EC2_Page(view, &group, 1);
    EXPECT_TRUE(Has_Text("EN 1992-2 (Eurocode 2, Betonbrücken)"));
    EXPECT_FALSE(Has_Text("EN 1992-1-2 (Eurocode 2, Brandfall)"));
    // None of the buildings-only rows of EN 1992-1-1.
    EXPECT_EQ(Edit_Of(&group.alpha_cc), nullptr);
    EXPECT_EQ(Edit_Of(&group.c_rd_c), nullptr);
    EXPECT_EQ(Edit_Of(&group.cot_theta_min), nullptr);
    EXPECT_EQ(Edit_Of(&group.k1_fatigue), nullptr);
    EXPECT_EQ(Edit_Of(&group.as_min_columns), nullptr);
    // The bridge rows are there.
    EXPECT_NE(Edit_Of(&group.alpha_cc_bridge), nullptr);
    EXPECT_NE(Edit_Of(&group.c_rd_c_bridge), nullptr);
    EXPECT_NE(Edit_Of(&group.gamma_c_bridge[EC2_SIT_ACCIDENTAL]), nullptr);
}

TEST_F(EC2Page, AllRowsWithoutRegistryEntry)
{
    Page_View();
    Build_EC2_Page(view, &group, 1);
    EXPECT_TRUE(Has_Text("EN 1992-1-1 (Eurocode 2, Hochbau)"));
    EXPECT_TRUE(Has_Text("EN 1992-1-2 (Eurocode 2, Brandfall)"));
    EXPECT_TRUE(Has_Text("EN 1992-2 (Eurocode 2, Betonbrücken)"));
    // EN 1992-1-2 is folded at first: none of its rows.
    EXPECT_FALSE(Has_Text("3.2.3"));
    EXPECT_EQ(Edit_Of(&group.k_fire), nullptr);
    // Rows of every flag of the other sections.
    for (const double *v : {&group.gamma_c[EC2_SIT_ACCIDENTAL],
                            &group.alpha_ct,
                            &group.alpha_lct,
                            &group.alpha_ct_pl,
                            &group.c_min_dur[11],
                            &group.delta_c_dev,
                            &group.theta0_denominator,
                            &group.k6,
                            &group.gamma_cE,
                            &group.c_rd_c,
                            &group.cl_rd_c,
                            &group.kl1,
                            &group.k_p,
                            &group.alpha_cw,
                            &group.cot_theta_f_compression,
                            &group.k_flange,
                            &group.nu_joint[3],
                            &group.gamma_F_fat,
                            &group.k1_fatigue,
                            &group.k4_crack,
                            &group.K_system[4],
                            &group.k1_bar_spacing,
                            &group.beta1,
                            &group.beta2,
                            &group.as_min_columns_lower,
                            &group.r_inf_bonded,
                            &group.alpha_ct_bridge,
                            &group.k1_bridge,
                            &group.cot_theta_max_bridge,
                            &group.k1_fatigue_bridge,
                            &group.k5_stress,
                            &group.as_min_columns_lower_bridge})
        EXPECT_NE(Edit_Of(v), nullptr) << v - &group.c_min_dur[0];
    // Mode rows in mode 2 (the standard set): their input is the coefficient.
    for (const double *v : {&group.k2, &group.k4, &group.lambda_lim, &group.nu, &group.as_min_beams, &group.rho_w_min,
                            &group.as_vmin_walls, &group.nu_min_bridge})
        EXPECT_NE(Edit_Of(v), nullptr);
    EXPECT_EQ(Radios_Of(&group.mode_nu), 4);  // 6.2.2(6) and 6.3.2(4)

    // Unfolded, the fire section shows its rows.
    int ox = 0, oy = 0;
    View_Get_Screen_Origin(view, &ox, &oy);
    int fold_y = -1;
    for (const View_Element *e = View_Record(view)->first; e; e = e->next)
        if (e->kind == VIEW_CHECKBOX && std::string(View_Element_Text(e)).find("Brandfall") != std::string::npos)
            fold_y = e->y1;
    ASSERT_GT(fold_y, 0);
    View_Scroll_Into(view, 0, fold_y - 20, 10, fold_y + 10);
    Build_EC2_Page(view, &group, 1);
    int sx = 0, sy = 0;
    View_Get_Scroll_Position(view, &sx, &sy);
    test_support::Push_Click(ox + 60, oy + fold_y - sy - 4);
    Edit_Prop_Sheet();
    View_Handle_Events(view);
    Build_EC2_Page(view, &group, 1);
    EXPECT_TRUE(Has_Text("3.2.3"));
    const View_Element *gamma_fi = Edit_Of(&group.gamma_M_fi);
    ASSERT_NE(gamma_fi, nullptr);
    EXPECT_EQ(*gamma_fi->enabled, 0);  // shown, not changeable
    EXPECT_EQ(*Edit_Of(&group.k_fire)->enabled, 1);

    // The shipped entry of the wall program gives group 2 no rule text:
    // the same rows.
    const std::string before = Texts();
    Registry("APP0101.DEF", test_support::Read_Bytes(test_support::Install_Dir() + "/exec/R7-KTR01/APP0101.DEF"));
    Build_EC2_Page(view, &group, 1);
    EXPECT_EQ(Current_App_Entry(), 101);
    EXPECT_EQ(Texts(), before);
}

// A registry entry without rule words and a number not in the table: only
// EN 1992-1-1 with the persistent and serviceability lines of 2.4.2.4 and
// 3.1.6(1)P.
TEST_F(EC2Page, PlainMaskShowsTheCoreRows)
{
    Registry("APP0101.DEF", "#NADS 4\n");
    Page_View();
    Build_EC2_Page(view, &group, 1);
    EXPECT_FALSE(Has_Text("EN 1992-1-2 (Eurocode 2, Brandfall)"));
    EXPECT_FALSE(Has_Text("EN 1992-2 (Eurocode 2, Betonbrücken)"));
    EXPECT_NE(Edit_Of(&group.gamma_c[EC2_SIT_PERSISTENT]), nullptr);
    EXPECT_NE(Edit_Of(&group.gamma_s_ser), nullptr);
    EXPECT_EQ(Edit_Of(&group.gamma_c[EC2_SIT_FATIGUE]), nullptr);
    EXPECT_NE(Edit_Of(&group.alpha_cc), nullptr);
    EXPECT_EQ(Edit_Of(&group.alpha_ct), nullptr);
    int edits = 0;
    for (const View_Element *e = View_Record(view)->first; e; e = e->next)
        edits += e->kind == VIEW_FLOAT_EDIT;
    EXPECT_EQ(edits, 5);  // gamma_c, gamma_s, their serviceability values, alpha_cc
}

TEST_F(EC2Page, ValueModesChooseTheInput)
{
    Page_View();
    group.mode_nu_min = EC2_MODE_CONSTANT;
    Build_EC2_Page(view, &group, 1);
    const View_Element *e = Edit_Of(&group.nu_min);
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(View_Element_Text(e), "%5.3f");
    EXPECT_TRUE(Has_Text("(Funktion wird ignoriert)"));

    group.mode_nu_min = EC2_MODE_FUNCTION;
    Build_EC2_Page(view, &group, 1);
    e = Edit_Of(&group.nu_min);
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(View_Element_Text(e), "%6.4f");
    // Followed by "/gamma_c" on its line.
    bool over_gamma = false;
    for (const View_Element *t = e->next; t && !over_gamma; t = t->next)
        over_gamma =
            t->kind == VIEW_TEXT && std::string(View_Element_Text(t)) == "/└" && t->y1 == e->y1 && t->x1 > e->x1;
    EXPECT_TRUE(over_gamma);

    // nu of 6.2.2(6) governs nu_T of 6.3.2(4), which cannot be changed there.
    group.mode_nu = EC2_MODE_CONSTANT;
    Build_EC2_Page(view, &group, 1);
    const View_Element *nu_t = Edit_Of(&group.nu_t);
    ASSERT_NE(nu_t, nullptr);
    EXPECT_STREQ(View_Element_Text(nu_t), "%5.3f");
    EXPECT_EQ(*nu_t->enabled, 0);
    EXPECT_EQ(*Edit_Of(&group.nu)->enabled, 1);
}

TEST_F(EC2Page, GermanAnnexRows)
{
    Get_Deutschland_EC2_Params(&group);
    ASSERT_NE(group.header, 0);
    group.k_fire = 1.1;
    group.km_fire = 0.95;
    group.mode_as_min_beams = EC2_MODE_FUNCTION;
    Page_View();
    Build_EC2_Page(view, &group, 1);
    EXPECT_DOUBLE_EQ(group.k_fire, 1.0);
    EXPECT_DOUBLE_EQ(group.km_fire, 1.0);
    EXPECT_TRUE(Has_Text("s. NA-DE"));
    EXPECT_EQ(Edit_Of(&group.lambda_lim), nullptr);
    EXPECT_EQ(Radios_Of(&group.mode_lambda_lim), 0);
    EXPECT_EQ(Edit_Of(&group.k_p), nullptr);
    EXPECT_EQ(Edit_Of(&group.as_min_beams), nullptr);
    EXPECT_TRUE(Has_Text("(Fkt. wird ignoriert)"));
    for (int mode : {EC2_MODE_CONSTANT, EC2_MODE_FUNCTION}) {
        group.mode_lambda_lim = mode;
        Build_EC2_Page(view, &group, 1);
        EXPECT_EQ(Edit_Of(&group.lambda_lim), nullptr);
    }
}

TEST_F(EC2Page, ReadOnlyPageShowsTheTableNotesAndTakesNoInput)
{
    Page_View();
    Build_EC2_Page(view, &group, 0);
    EXPECT_TRUE(Has_Text("für die Anforderungsklasse S4"));
    EXPECT_TRUE(Has_Text("(vgl. Tabelle 4.4N)"));
    EXPECT_TRUE(Has_Text("(vgl. Tabelle 7.4N)"));
    for (const View_Element *e = View_Record(view)->first; e; e = e->next)
        if (e->kind == VIEW_FLOAT_EDIT || e->kind == VIEW_RADIO) {
            EXPECT_EQ(*e->enabled, 0);
        }
    Build_EC2_Page(view, &group, 1);
    EXPECT_FALSE(Has_Text("(vgl. Tabelle 4.4N)"));
}

// gamma_c of the persistent situation: the first pair of the page (x 92,
// line y 128: band, heads, chapter 2.4.2.4 and paragraph (1) above it).
// The click on the heads ends the edit.
void Type_Gamma_C(const char *text) { annex_pages::Page_Test::Type_Into(92, 128, text, 300, 60); }

TEST_F(EC2Page, ValueTypedAndConfirmed)
{
    Type_Gamma_C("1.45");
    const std::string png = test_support::Scratch_Dir("ec2_page") + "/ec2_page.png";
    Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, png});
    Confirm();
    EXPECT_EQ(Edit_EC2_Group(&group, 1), 1);
    EXPECT_DOUBLE_EQ(group.gamma_c[EC2_SIT_PERSISTENT], 1.45);
    EXPECT_DOUBLE_EQ(group.gamma_s[EC2_SIT_PERSISTENT], 1.15);
    EXPECT_EQ(Prop_Sheet_Depth(), 0);

    test_support::Rgb_Picture shot;
    ASSERT_TRUE(test_support::Read_Png(test_support::Keep_Picture(png, "ec2_page.png"), &shot));
    // The section band (205, 254, 244) and the shaded chapter cell (234,
    // 255, 251) of 2.4.2.4.
    const long band = shot.Pixel(VIEW_X + 300, VIEW_Y + 10);
    EXPECT_TRUE((band >> 16) > 190 && ((band >> 8) & 0xFF) > 240 && (band & 0xFF) > 230 && (band >> 16) < 220)
        << std::hex << band;
    // The explanation column's text "Teilsicherheitsbeiwerte für" (x 206,
    // baseline 74) in black.
    int text_ink = 0;
    for (int y = VIEW_Y + 64; y <= VIEW_Y + 76; y++)
        for (int x = VIEW_X + 206; x <= VIEW_X + 300; x++)
            text_ink += shot.Pixel(x, y) == 0;
    EXPECT_GT(text_ink, 60);
    // The typed value's ink in its white field.
    int ink = 0;
    for (int y = VIEW_Y + 116; y <= VIEW_Y + 130; y++)
        for (int x = VIEW_X + 88; x <= VIEW_X + 132; x++)
            ink += shot.Pixel(x, y) == 0;
    EXPECT_GT(ink, 20);
}

TEST_F(EC2Page, ValueTypedAndCancelled)
{
    const EC2_Record before = group;
    Type_Gamma_C("1.45");
    Break_Off();
    EXPECT_EQ(Edit_EC2_Group(&group, 1), 0);
    EXPECT_EQ(Compare_EC2_Params(&group, &before), 0);
    EXPECT_DOUBLE_EQ(group.gamma_c[EC2_SIT_PERSISTENT], 1.5);
}

// The rows of 5.5(4) with their function pictures, for a person to look
// at: the picture NAD_Func1 beside the k2 row carries ink.
TEST_F(EC2Page, PictureOfTheModeRows)
{
    Page_View();
    Build_EC2_Page(view, &group, 1);
    const View_Element *k2 = Edit_Of(&group.k2);
    ASSERT_NE(k2, nullptr);
    View_Scroll_Into(view, 0, k2->y1 - 200, 10, k2->y1 + 150);
    Build_EC2_Page(view, &group, 1);
    int ox = 0, oy = 0, sx = 0, sy = 0;
    View_Get_Screen_Origin(view, &ox, &oy);
    View_Get_Scroll_Position(view, &sx, &sy);
    const std::string png = test_support::Scratch_Dir("ec2_modes") + "/ec2_page_modes.png";
    Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, png});
    test_support::Push_Click(ox + 500, oy + 10);  // beside the page: the sheet's loop takes it
    Edit_Prop_Sheet();
    test_support::Rgb_Picture shot;
    ASSERT_TRUE(test_support::Read_Png(test_support::Keep_Picture(png, "ec2_page_modes.png"), &shot));
    const View_Element *picture = nullptr;
    for (const View_Element *e = View_Record(view)->first; e; e = e->next)
        if (e->kind == VIEW_BITMAP && std::string(View_Element_Text(e)) == "NAD\\NAD_Func1.bmp") {
            picture = e;
            break;
        }
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->x1, 206);
    EXPECT_EQ(picture->x2, 381);
    int ink = 0;
    for (int y = picture->y1; y <= picture->y2; y++)
        for (int x = picture->x1 + 14; x <= picture->x2; x++)
            ink += shot.Pixel(ox + x - sx, oy + y - sy) == 0;
    EXPECT_GT(ink, 100);
}

TEST_F(EC2Page, RowHelperShadesAndReturnsTheNextY)
{
    Page_View();
    Build_EC2_Page(view, nullptr, 1);
    View_Clear(view);
    EXPECT_EQ(EC2_Sheet_Row(view, 40, 18, "x", "", "", 0x1000), 58);
    int shaded = 0;
    for (const View_Element *e = View_Record(view)->first; e; e = e->next)
        shaded += e->kind == VIEW_RECTANGLE;
    EXPECT_EQ(shaded, 2);
    View_Clear(view);
    EXPECT_EQ(EC2_Sheet_Row(view, 40, 0, "x", "", "", 0x1000), 40);
    for (const View_Element *e = View_Record(view)->first; e; e = e->next)
        EXPECT_NE(e->kind, VIEW_RECTANGLE);
    // A view outside the table: every call is a no-op.
    EXPECT_EQ(Build_EC2_Page(VIEW_MAX_AREAS, &group, 1), 0);
    EXPECT_EQ(Build_EC0_Page(-1, nullptr, 1), 0);
}

}  // namespace
