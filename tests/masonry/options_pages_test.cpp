// The option pages' rules on the edit state: the values a page sets when
// its widget is absent or follows another (compression, centred bearing,
// EC 6), the creep limit taken from the library, the free parameters under
// EC 6 without national rules, and the page height growing with sections.
#include "masonry/options_pages.h"

#include <gtest/gtest.h>

#include "annex/active_annex.h"
#include "dialog/view.h"
#include "listing/finish_dialog.h"
#include "masonry/options_sheet.h"
#include "material/masonry_material.h"
#include "material/masonry_values.h"
#include "platform/gui_library.h"
#include "options_pages_fixture.h"

namespace {

class OptionsPages : public Options_Pages_Fixture {
protected:
    int view = -1;
    void SetUp() override
    {
        Options_Pages_Fixture::SetUp();
        view = View_Create(10, 10, 600, 500, 0, 1);
        ASSERT_GE(view, 0);
    }
    int Draw_Checks()
    {
        int x = 10, y = 20;
        View_Clear(view);
        Draw_Checks_Page(view, &x, &y, 533);
        EXPECT_EQ(x, 10);
        return y;
    }
    int Draw_Material()
    {
        int x = 10, y = 20;
        View_Clear(view);
        Draw_Material_Page(view, &x, &y, 483);
        return y;
    }
};

TEST_F(OptionsPages, CompressionDrivesObliqueBendingAndTheCombinedCheck)
{
    Load_Options_Sheet(&record);
    Options_Page_State *s = Options_State();
    struct {
        int compression, buckling, oblique, combined;
    } cases[] = {{1, 1, 1, 1}, {1, 0, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}};
    for (const auto &c : cases) {
        s->check_compression = c.compression;
        s->check_buckling = c.buckling;
        s->oblique_bending = s->combined_check = 7;
        Draw_Checks();
        EXPECT_EQ(s->oblique_bending, c.oblique) << c.compression << c.buckling;
        EXPECT_EQ(s->combined_check, c.combined) << c.compression << c.buckling;
        // Never shown in the wall program: always cleared.
        EXPECT_EQ(s->check_flexural_tension, 0);
        EXPECT_EQ(s->check_basement, 0);
        EXPECT_EQ(s->check_edge_strain, 0);
    }
}

TEST_F(OptionsPages, CentredBearingClearsTheFullSlabBearing)
{
    Load_Options_Sheet(&record);
    Options_Page_State *s = Options_State();
    s->slab_full_bearing = 1;
    s->centred_bearing = 1;
    Draw_Checks();
    EXPECT_EQ(s->slab_full_bearing, 0);
}

TEST_F(OptionsPages, Ec6SetsTheValuesOfItsAbsentWidgets)
{
    Set_Design_Norm_Index(NORM_EC6_NAD);
    Get_EC6_Params()->national_rules = 1;
    Load_Options_Sheet(&record);
    Options_Page_State *s = Options_State();
    s->check_unintended_horizontal = 1;
    s->node_moment_rule = 1;
    s->partial_bearing_on = 1;
    s->check_buckling = 0;
    s->check_shear = 1;
    const int with_sizes = Draw_Checks();
    EXPECT_EQ(s->check_unintended_horizontal, 0);
    EXPECT_EQ(s->node_moment_rule, 0);
    EXPECT_EQ(s->partial_bearing_on, 0);
    // Without shear and buckling the unit-size section (heading and three
    // rows of 23 pixels) goes, as does the shear section (heading, one row).
    s->check_shear = 0;
    EXPECT_EQ(with_sizes - Draw_Checks(), 4 * 23 + 2 * 23);
}

TEST_F(OptionsPages, LimitSlendernessFollowsTheLibraryWithoutACreepValue)
{
    Load_Options_Sheet(&record);
    Options_Page_State *s = Options_State();
    s->check_buckling = 1;
    s->creep_on = 1;
    s->creep_value = 0.0;
    s->limit_slenderness = 99.0;
    Draw_Checks();
    double lambda_c = 0.0;
    Masonry_Creep_Values(s->block_kind, s->mortar_group, &lambda_c);
    EXPECT_DOUBLE_EQ(s->limit_slenderness, lambda_c);
    s->creep_value = 2.0;
    s->limit_slenderness = 99.0;
    Draw_Checks();
    EXPECT_DOUBLE_EQ(s->limit_slenderness, 99.0);
}

TEST_F(OptionsPages, MaterialUnderEc6WithoutNationalRulesShowsFreeParameters)
{
    Set_Design_Norm_Index(NORM_EC6_NAD);
    Get_EC6_Params()->national_rules = 0;
    Load_Options_Sheet(&record);
    Options_State()->masonry_mode = 0;
    const int ec6_height = Draw_Material();
    EXPECT_EQ(Options_State()->masonry_mode, 2);
    // Under DIN the two flexural rows are absent and their values 0.
    Reset_Options_Sheet_Module();
    Set_Design_Norm_Index(NORM_DIN_1053_100);
    Init_Masonry_Options(&record);
    record.free_parameters = 1;
    Load_Options_Sheet(&record);
    Options_State()->fxk1 = Options_State()->fxk2 = 0.3;
    const int din_height = Draw_Material();
    EXPECT_EQ(Options_State()->fxk1, 0.0);
    EXPECT_EQ(Options_State()->fxk2, 0.0);
    EXPECT_EQ(ec6_height - din_height, 2 * 23);
}

TEST_F(OptionsPages, SelfDefinedSafetyAddsTheGammaAndZetaRows)
{
    Load_Options_Sheet(&record);
    const int automatic = Draw_Material();
    Options_State()->gamma_situation = 3;
    EXPECT_EQ(Draw_Material() - automatic, 2 * 23);
}

} // namespace

#include "../test_support.h"
#include "platform/event_queue.h"

namespace {

// The stand-alone sheet, 519 x 600 on the 1024 x 768 screen: (253, 84) to
// (771, 683); its view from (265, 140); break at (283, 655), OK at (721, 655).
class StandAloneSheet : public OptionsPages {
protected:
    void SetUp() override
    {
        OptionsPages::SetUp();
        View_Reset_For_Tests();
        test_support::Fail_On_Dry_Queue();
    }
    void TearDown() override
    {
        Queue_Reset();
        Prop_Sheets_Reset();
        OptionsPages::TearDown();
    }
    // "freie Parameter" of the material page drawn from (12, 45): row 252
    // (the check box under the mortar's list a line of its own), x 22.
    static void Choose_Free_Parameters() { test_support::Push_Click(265 + 22 - 13, 140 + 252 - 3); }
};

TEST_F(StandAloneSheet, EditedAndConfirmed)
{
    Choose_Free_Parameters();
    test_support::Push_Click(729, 663);
    ASSERT_EQ(Edit_Masonry_Options(&record), 1);
    EXPECT_EQ(record.free_parameters, 1);
    EXPECT_STREQ(Get_Options_Sheet_Title(), "Mauerwerk");
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
}

TEST_F(StandAloneSheet, EditedAndCancelledChangesNothing)
{
    const Masonry_Design_Options before = record;
    Choose_Free_Parameters();
    test_support::Push_Click(291, 663);
    ASSERT_EQ(Edit_Masonry_Options(&record), 0);
    EXPECT_EQ(record.free_parameters, before.free_parameters);
    EXPECT_EQ(record.catalogue_unit, before.catalogue_unit);
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
}

} // namespace
