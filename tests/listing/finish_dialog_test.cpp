// The end-of-editing dialog driven by scripted events: OK at once, the
// second choice, the break button and the window's close control, the
// compact form on a low screen, the centre kept between calls, and a
// picture of the dialog in the build folder.
#include "listing/finish_dialog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "../test_support.h"
#include "dialog/view.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "platform/module_reset.h"

namespace {

class FinishDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset();
        test_support::Fail_On_Dry_Queue();
    }
    void TearDown() override
    {
        Reset();
        NPIXEL_X = 1024;
        NPIXEL_Y = 768;
    }
    static void Reset()
    {
        for (const char *library : {"listing", "dialog", "platform"})
            Reset_Library(library);
    }
    static void Open(int width, int height)
    {
        NPIXEL_X = width;
        NPIXEL_Y = height;
        Init_Grafik_Mode();
        Init_Finish_Dialog();
    }
    static void Click(int x, int y) { test_support::Push_Click(x, y); }
};

// On the 1024 x 768 screen the dialog is 260 x 155 pixels: left 382, top
// 307, right 642, bottom 462; break button at (412, 434), OK at (592, 434);
// its view from (392, 347), the second radio button's mark at view (27, 53).
const int BREAK_X = 420, OK_X = 600, BUTTON_Y = 442;

TEST_F(FinishDialog, OkAtOnceSavesAndQuits)
{
    Open(1024, 768);
    const std::string png = test_support::Scratch_Dir("finish_dialog") + "/finish_dialog.png";
    // A move outside the view first: the picture is taken once the view
    // is drawn.
    Queue_Push({EVENT_MOUSE_MOVE, 540, 450, 0, ""});
    Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, png});
    Click(OK_X, BUTTON_Y);
    EXPECT_EQ(Finish_Dialog(), 1);
    EXPECT_EQ(Prop_Sheet_Depth(), 0);

    // The picture: the blue title bar, the white view, the grey face under
    // the buttons.
    test_support::Rgb_Picture shot;
    ASSERT_TRUE(test_support::Read_Png(test_support::Keep_Picture(png, "finish_dialog.png"), &shot));
    const long title = shot.Pixel(560, 314), view = shot.Pixel(600, 360);
    EXPECT_TRUE((title & 0xFF) > 150 && (title >> 16) < 100) << std::hex << title;
    EXPECT_EQ(view, 0xFFFFFF) << std::hex << view;
}

// A move into the view starts the view's hover; the click on OK that ends
// it reaches the dialog's button.
TEST_F(FinishDialog, OkAfterAMoveIntoTheView)
{
    Open(1024, 768);
    Queue_Push({EVENT_MOUSE_MOVE, 500, 400, 0, ""});
    Click(OK_X, BUTTON_Y);
    EXPECT_EQ(Finish_Dialog(), 1);
    EXPECT_EQ(Queue_Size(), 0);
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
}

TEST_F(FinishDialog, EachWayOut)
{
    Open(1024, 768);
    struct Case {
        const char *what;
        bool second_choice;
        int x;          // the button clicked; 0: the window's close control
        int result;
    } cases[] = {
        {"second choice, OK", true, OK_X, 0},
        {"break, first choice", false, BREAK_X, -1},
        {"break, second choice", true, BREAK_X, -1},
        {"close control", true, 0, -1},
        {"OK again: the choice starts at 1", false, OK_X, 1},
    };
    for (const Case &c : cases) {
        if (c.second_choice)
            Click(392 + 27, 347 + 53);
        if (c.x)
            Click(c.x, BUTTON_Y);
        else
            Queue_Push({EVENT_CLOSE, 0, 0, 0, ""});
        EXPECT_EQ(Finish_Dialog(), c.result) << c.what;
        EXPECT_EQ(Queue_Size(), 0) << c.what;
    }
}

TEST_F(FinishDialog, CompactOnALowScreen)
{
    // 160 pixels high: the sheet is 140 high about the centre 80 (top 10,
    // bottom 150), so its buttons stand at y 122.
    Open(1024, 160);
    Click(BREAK_X, 130);
    EXPECT_EQ(Finish_Dialog(), -1);
    Click(OK_X, 130);
    EXPECT_EQ(Finish_Dialog(), 1);
}

TEST_F(FinishDialog, ReopensWhereTheUserMovedIt)
{
    Open(1024, 768);
    // The title bar dragged 100 pixels to the left, then OK.
    Queue_Push({EVENT_MOUSE_DOWN, 500, 314, 1, ""});
    Queue_Push({EVENT_MOUSE_MOVE, 400, 314, 1, ""});
    Queue_Push({EVENT_MOUSE_UP, 400, 314, 1, ""});
    Click(OK_X - 100, BUTTON_Y);
    EXPECT_EQ(Finish_Dialog(), 1);
    // The next call opens 100 pixels to the left: OK at the moved place.
    Click(OK_X - 100, BUTTON_Y);
    EXPECT_EQ(Finish_Dialog(), 1);
}

}  // namespace
