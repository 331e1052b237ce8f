// The check-parameter and material sheets in scripted sessions: a value
// edited and confirmed, edited and cancelled (the record unchanged), the
// hidden consequences of the compression check, and the message after a
// material whose compressive strength cannot be determined.
#define WALL_TEST_RECORDS_OPTIONS
#include "platform/module_reset.h"
#include "tests/test_records.h"
#include "wall/sheets/option_sheets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "../test_support.h"
#include "dialog/view.h"
#include "listing/finish_dialog.h"
#include "masonry/options_pages.h"
#include "masonry/options_sheet.h"
#include "material/masonry_material.h"
#include "material/masonry_strength.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"

namespace {

// On the 1024 x 768 screen "NACHWEISPARAMETER" (590 wide at most) spans
// (227, 92) to (797, 676), its view starts at (237, 132), break at (257,
// 648), OK at (747, 648); "MATERIAL" (540) spans (252, 92) to (772, 676)
// with its view at (262, 132), break at (282, 648), OK at (722, 648).
struct Frame {
    int view_x, view_y, cancel_x, ok_x;
};
const Frame CHECKS = {237, 132, 265, 755}, MATERIAL = {262, 132, 290, 730};
const int BUTTON_Y = 656;

class OptionSheets : public ::testing::Test {
protected:
    Masonry_Design_Options *options = nullptr;
    void SetUp() override
    {
        Reset();
        setenv("WALL_PRIVATE_DATA", (test_support::Install_Dir() + "/private").c_str(), 1);
        test_support::Fail_On_Dry_Queue();
        Init_Grafik_Mode();
        Init_Finish_Dialog();
        Set_Design_Norm_Index(NORM_DIN_1053_100);
        options = New_Masonry_Options();
        ASSERT_NE(options, nullptr);
    }
    void TearDown() override
    {
        Free_Masonry_Options(options);
        Reset();
        unsetenv("WALL_PRIVATE_DATA");
    }
    static void Reset()
    {
        for (const char *library : {"wall", "masonry", "material", "listing", "dialog", "platform"})
            Reset_Library(library);
    }
    // A check box or radio button drawn at view (x, y): its mark sits left
    // of x.
    static void Toggle(const Frame &f, int x, int y) { test_support::Push_Click(f.view_x + x - 13, f.view_y + y - 3); }
    static void Save_Png(const std::string &png) { Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, png}); }
};

// The checks page under DIN 1053-100 from view (10, 20): "Nachweis" 20,
// compression 43, unintended horizontal load 66 (indented), buckling 89,
// partial area 112, shear 135; boxes at x 50.
const int BOX_X = 50, ROW_COMPRESSION = 43, ROW_UNINTENDED = 66, ROW_PARTIAL_AREA = 112;

TEST_F(OptionSheets, CheckParametersEditedAndConfirmed)
{
    options->check_unintended_horizontal = 1;
    Toggle(CHECKS, BOX_X, ROW_COMPRESSION);   // compression off
    Toggle(CHECKS, BOX_X, ROW_PARTIAL_AREA);  // partial area on
    const std::string png = test_support::Scratch_Dir("option_sheets") + "/check_parameters.png";
    Save_Png(png);
    test_support::Push_Click(CHECKS.ok_x, BUTTON_Y);
    ASSERT_EQ(Edit_Check_Parameters(options), 1);
    EXPECT_EQ(options->check_compression, 0);
    EXPECT_EQ(options->check_partial_area, 1);
    // Without compression no unintended load; the page clears oblique
    // bending and the combined check, which the wall program's
    // normalisation then sets again in the record.
    EXPECT_EQ(options->check_unintended_horizontal, 0);
    EXPECT_EQ(Options_State()->oblique_bending, 0);
    EXPECT_EQ(Options_State()->combined_check, 0);
    EXPECT_EQ(options->oblique_bending, 1);
    EXPECT_EQ(options->combined_check, 1);
    EXPECT_EQ(options->check_buckling, 1);
    EXPECT_EQ(Prop_Sheet_Depth(), 0);

    test_support::Rgb_Picture shot;
    ASSERT_TRUE(test_support::Read_Png(test_support::Keep_Picture(png, "check_parameters.png"), &shot));
    // The note band of "nicht EC 6" beside the unintended load (from half
    // the page width, 225 + 10), light green; the page face white.
    const long note = shot.Pixel(CHECKS.view_x + 10 + 225 + 150, CHECKS.view_y + ROW_UNINTENDED - 12);
    const int r = (note >> 16) & 0xFF, g = (note >> 8) & 0xFF, b = note & 0xFF;
    EXPECT_TRUE(g >= r && g >= b && note != 0xFFFFFF) << std::hex << note;
    EXPECT_EQ(shot.Pixel(CHECKS.view_x + 500, CHECKS.view_y + 490), 0xFFFFFF);
}

TEST_F(OptionSheets, CheckParametersEditedAndCancelledChangesNothing)
{
    const Masonry_Design_Options before = *options;
    Toggle(CHECKS, BOX_X, ROW_COMPRESSION);
    Toggle(CHECKS, BOX_X, ROW_PARTIAL_AREA);
    test_support::Push_Click(CHECKS.cancel_x, BUTTON_Y);
    ASSERT_EQ(Edit_Check_Parameters(options), 0);
    EXPECT_TRUE(Same_Options(*options, before));
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
}

// The material page with typed masonry from view (10, 20): "Baustoff" 20,
// "spezifiziertes Mauerwerk" 43, "typisiertes Mauerwerk" 66, the four list
// rows 89..158 with "Stoßfuge unvermörtelt" under the mortar's at 181, the
// note 204, "freie Parameter" 227, the five values 250..342,
// "Materialsicherheit" 365, "automatisch" 388, "selbstdefiniert" 411;
// radios at x 20.
const int RADIO_X = 20, ROW_FREE = 227, ROW_SELF_DEFINED = 411;

TEST_F(OptionSheets, MaterialEditedAndConfirmed)
{
    Toggle(MATERIAL, RADIO_X, ROW_FREE);
    const std::string png = test_support::Scratch_Dir("option_sheets") + "/material.png";
    Save_Png(png);
    test_support::Push_Click(MATERIAL.ok_x, BUTTON_Y);
    ASSERT_EQ(Edit_Material(options, NORM_DIN_1053_100), 1);
    EXPECT_EQ(options->free_parameters, 1);
    EXPECT_EQ(options->catalogue_unit, -1);
    // The typed values are the ones derived for the typed masonry: fk > 0,
    // so no message.
    EXPECT_GT(options->fk, 0.0);
    EXPECT_EQ(Message_Log_Text(), "");

    test_support::Rgb_Picture shot;
    ASSERT_TRUE(test_support::Read_Png(test_support::Keep_Picture(png, "material.png"), &shot));
    EXPECT_EQ(shot.Pixel(MATERIAL.view_x + 450, MATERIAL.view_y + 480), 0xFFFFFF);
    // The label colour (160, 60, 50) somewhere on the row "freie Parameter".
    bool label_seen = false;
    for (int x = MATERIAL.view_x + RADIO_X; x < MATERIAL.view_x + 200 && !label_seen; x++)
        for (int y = MATERIAL.view_y + ROW_FREE - 12; y <= MATERIAL.view_y + ROW_FREE; y++) {
            const long p = shot.Pixel(x, y);
            if (((p >> 16) & 0xFF) > 120 && ((p >> 8) & 0xFF) < 100)
                label_seen = true;
        }
    EXPECT_TRUE(label_seen);
}

TEST_F(OptionSheets, MaterialSafetyChosenAndCancelledChangesNothing)
{
    const Masonry_Design_Options before = *options;
    Toggle(MATERIAL, RADIO_X, ROW_SELF_DEFINED);
    Toggle(MATERIAL, RADIO_X, ROW_FREE);
    test_support::Push_Click(MATERIAL.cancel_x, BUTTON_Y);
    ASSERT_EQ(Edit_Material(options, NORM_DIN_1053_100), 0);
    EXPECT_TRUE(Same_Options(*options, before));
    EXPECT_EQ(Message_Log_Text(), "");
}

TEST_F(OptionSheets, MaterialSelfDefinedSafetyStored)
{
    // After "selbstdefiniert" the page grows the gamma and zeta fields; the
    // values are those derived for the situation before (DIN: 1.5, 0.85).
    Toggle(MATERIAL, RADIO_X, ROW_SELF_DEFINED);
    test_support::Push_Click(MATERIAL.ok_x, BUTTON_Y);
    ASSERT_EQ(Edit_Material(options, NORM_DIN_1053_100), 1);
    EXPECT_EQ(options->gamma_situation, 3);
    EXPECT_DOUBLE_EQ(options->gamma_m, 1.5);
    EXPECT_DOUBLE_EQ(options->zeta, 0.85);
}

TEST_F(OptionSheets, MaterialWithoutStrengthIsReported)
{
    // Mortar group I with strength class "60": DIN 1053-100 gives no fk.
    options->mortar_group = MORTAR_I;
    options->strength_class = MASONRY_SFK_COUNT - 1;
    ASSERT_EQ(Din_Fk_Table(options->strength_class, options->mortar_group), 0.0);
    test_support::Push_Click(MATERIAL.ok_x, BUTTON_Y);
    ASSERT_EQ(Edit_Material(options, NORM_DIN_1053_100), 1);
    EXPECT_NE(Message_Log_Text().find("Die Druckfestigkeit von Mauerwerk mit Mörtel kann nicht bestimmt werden!"),
              std::string::npos)
        << Message_Log_Text();
}

} // namespace
