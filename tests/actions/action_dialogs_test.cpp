// The check dialog and the overview of all load cases on a scripted run:
// each opens, draws its view (a picture of the screen is kept in the build
// folder's pictures) and closes with the window's close control.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../test_support.h"
#include "dialog/view.h"
#include "structure_fixture.h"

namespace {

using namespace actions_test;

class Dialogs : public Structure_Test {
protected:
    void SetUp() override
    {
        Structure_Test::SetUp();
        setenv("WALL_PRIVATE_DATA", (test_support::Install_Dir() + "/private").c_str(), 1);
        View_Reset_For_Tests();
        Prop_Sheets_Reset();
        Gui_Reset();
        test_support::Fail_On_Dry_Queue();
        Init_Grafik_Mode();
    }
    void TearDown() override
    {
        View_Reset_For_Tests();
        Prop_Sheets_Reset();
        Gui_Reset();
        unsetenv("WALL_PRIVATE_DATA");
        Structure_Test::TearDown();
    }
    // Runs the dialog with a picture taken once it is drawn; the picture.
    test_support::Rgb_Picture Run(void (*dialog)(), const std::string &name)
    {
        const std::string png = test_support::Scratch_Dir("action_dialogs") + "/" + name;
        Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, png});
        Queue_Push({EVENT_CLOSE, 0, 0, 0, ""});
        dialog();
        EXPECT_EQ(Prop_Sheet_Depth(), 0);
        EXPECT_EQ(Queue_Size(), 0);
        test_support::Rgb_Picture shot;
        EXPECT_TRUE(test_support::Read_Png(test_support::Keep_Picture(png, name), &shot));
        return shot;
    }
};

long Rgb_Of(int colour)
{
    int r, g, b;
    pxQCR(colour, &r, &g, &b);
    return (static_cast<long>(r) << 16) | (g << 8) | b;
}

// Whether some pixel of the band has the colour.
bool Band_Holds(const test_support::Rgb_Picture &shot, int x1, int y1, int x2, int y2, long rgb)
{
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (shot.Pixel(x, y) == rgb)
                return true;
    return false;
}

TEST_F(Dialogs, CheckActionsShowsItsFindings)
{
    Small_Structure s = Build_Small_Structure();
    Add_Action(3, "Wind", ACTION_VARIABLE, PSI_WIND);
    // On 1024 x 768 the sheet is 550 x 350 around the middle: (237, 209) to
    // (787, 559); its view starts at (245, 249).
    const test_support::Rgb_Picture shot = Run(Check_Actions, "check_actions.png");
    ASSERT_EQ(shot.width, 1024);
    EXPECT_EQ(shot.Pixel(300, 560), shot.Pixel(100, 100)) << "the sheet ends at 559";
    // The check picture in view (8, 15) to (80, 70): its black lines drawn,
    // its yellow ground transparent.
    EXPECT_TRUE(Band_Holds(shot, 245 + 8, 249 + 15, 245 + 80, 249 + 70, 0x000000));
    EXPECT_FALSE(Band_Holds(shot, 245 + 8, 249 + 15, 245 + 80, 249 + 70, 0xFFFF00));
    // The status lines in their green, the hints in their pale blue.
    EXPECT_TRUE(Band_Holds(shot, 255, 249 + 95, 700, 249 + 110, Rgb_Of(Nearest_Color_Index(0, 120, 0))));
    EXPECT_TRUE(Band_Holds(shot, 270, 249 + 110, 700, 249 + 170, Rgb_Of(Nearest_Color_Index(30, 160, 180))));
    (void)s;
}

TEST_F(Dialogs, AStructureWithoutFindingsSaysSo)
{
    const test_support::Rgb_Picture shot = Run(Check_Actions, "check_actions_clean.png");
    // Five status lines from y 105 (every 20), the closing text at y + 10 =
    // 215 in the status colour.
    EXPECT_TRUE(Band_Holds(shot, 255, 249 + 205, 600, 249 + 217, Rgb_Of(Nearest_Color_Index(0, 120, 0))));
}

TEST_F(Dialogs, TheOverviewListsEveryLoadCase)
{
    Build_Small_Structure();
    // 6 load cases: 700 x (17 * 6 + 105 = 207) around the middle: (162, 281);
    // the view from (170, 321).  The widest name "Spur rechts" is 85 pixels,
    // so the group column stands at 135 and the assignment at 168.
    const test_support::Rgb_Picture shot = Run(Show_Load_Case_Overview, "load_case_overview.png");
    // The group column's line from y 28 to 46 + 85 = 131 at x 135.
    EXPECT_EQ(shot.Pixel(170 + 135, 321 + 100), 0x000000);
    EXPECT_EQ(shot.Pixel(170 + 157, 321 + 20), 0x000000);  // the second line from y 12
    // Load case 6 has no action: its row at y 127 is red.
    EXPECT_TRUE(Band_Holds(shot, 170 + 168, 321 + 117, 170 + 600, 321 + 130, Rgb_Of(RED_CI)));
    EXPECT_FALSE(Band_Holds(shot, 170 + 168, 321 + 32, 170 + 600, 321 + 113, Rgb_Of(RED_CI)));
}

}  // namespace
