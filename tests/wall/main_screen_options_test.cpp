// The main screen's buttons for the check parameters (code 4) and the
// material (code 2): each opens its sheet on the wall's design options, and
// what is confirmed there is in the model afterwards.
#include "platform/module_reset.h"
#include "wall/sheets/main_screen.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "../test_support.h"
#include "dialog/view.h"
#include "listing/finish_dialog.h"
#include "masonry/options_pages.h"
#include "masonry/options_sheet.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "wall/sheets/option_sheets.h"
#include "wall/forces/input_check.h"
#include "wall/model/wall_model.h"

namespace {

class MainScreenOptions : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset();
        setenv("WALL_PRIVATE_DATA", (test_support::Install_Dir() + "/private").c_str(), 1);
        test_support::Fail_On_Dry_Queue();
        ASSERT_EQ(Init_Wall_Model(&The_Wall_Model), 0);
        Init_Grafik_Mode();
        Init_Finish_Dialog();
        Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 20, -2);
        Add_Single_Button_to_PS(355, 4, 1, 8, 0, "Ende");
        // The two buttons of the bar under test, with the codes the start-up gives them.
        Add_Single_Button_to_PS(7, 4, 1, 2, 0, "Material");
        Add_Single_Button_to_PS(120, 4, 1, 4, 0, "Nachweisparameter");
    }
    void TearDown() override
    {
        Reset();
        unsetenv("WALL_PRIVATE_DATA");
    }
    static void Reset()
    {
        for (const char *library : {"wall", "masonry", "listing", "dialog", "platform"})
            Reset_Library(library);
    }
    // The button's code, the clicks on its sheet, then "Ende" and OK.
    static void Run(int code, void (*on_sheet)())
    {
        Queue_Push({EVENT_CODE, 0, 0, code, ""});
        on_sheet();
        Queue_Push({EVENT_CODE, 0, 0, 8, ""});
        Queue_Push({EVENT_CODE, 0, 0, 2, ""});
        ASSERT_EQ(Edit_Main_Screen(), 1);
        EXPECT_EQ(Prop_Sheet_Depth(), 0);
    }
};

TEST_F(MainScreenOptions, CheckParametersConfirmedReachTheModel)
{
    ASSERT_EQ(The_Wall_Model.options->check_partial_area, 0);
    // "der Teilflächenpressung" at view (50, 112) of the sheet's view at
    // (237, 132); OK at (747, 648).
    Run(4, [] {
        test_support::Push_Click(237 + 50 - 13, 132 + 112 - 3);
        test_support::Push_Click(755, 656);
    });
    EXPECT_EQ(The_Wall_Model.options->check_partial_area, 1);
}

TEST_F(MainScreenOptions, MaterialCancelledLeavesTheModel)
{
    const int free_before = The_Wall_Model.options->free_parameters;
    // "freie Parameter" at view (20, 227) of the view at (262, 132); break
    // at (282, 648).
    Run(2, [] {
        test_support::Push_Click(262 + 20 - 13, 132 + 227 - 3);
        test_support::Push_Click(290, 656);
    });
    EXPECT_EQ(The_Wall_Model.options->free_parameters, free_before);
}

TEST_F(MainScreenOptions, MaterialConfirmedReachesTheModel)
{
    Run(2, [] {
        test_support::Push_Click(262 + 20 - 13, 132 + 227 - 3);
        test_support::Push_Click(730, 656);
    });
    EXPECT_EQ(The_Wall_Model.options->free_parameters, 1);
}

} // namespace
