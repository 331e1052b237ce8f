// The print-control sheet in scripted sessions: switches edited and
// confirmed, edited and cancelled, the wind protocol hidden with the loads
// switch; the line count of the remark text.
#include "platform/module_reset.h"
#include "wall/sheets/print_control.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "../test_support.h"
#include "common/memory.h"
#include "dialog/comment_editor.h"
#include "dialog/view.h"
#include "listing/finish_dialog.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "wall/model/wall_model.h"

namespace {

// On the 1024 x 768 screen the sheet spans (252, 92) to (772, 676); its
// view starts at (262, 132); break button at (282, 648), OK at (722, 648).
const int VIEW_X = 262, VIEW_Y = 132;

class PrintControl : public ::testing::Test {
protected:
    Print_Control_Block block{};
    void SetUp() override
    {
        Reset();
        setenv("WALL_PRIVATE_DATA", (test_support::Install_Dir() + "/private").c_str(), 1);
        test_support::Fail_On_Dry_Queue();
        Init_Grafik_Mode();
        Init_Finish_Dialog();
        // Every switch off but the loads, with the short wind protocol.
        block.loads = 1;
        block.wind_protocol = 1;
        block.view_scale = 50;
    }
    void TearDown() override
    {
        Reset();
        unsetenv("WALL_PRIVATE_DATA");
    }
    static void Reset()
    {
        for (const char *library : {"wall", "listing", "dialog", "platform"})
            Reset_Library(library);
    }
    static void Click(int x, int y) { test_support::Push_Click(x, y); }
    // The check box of the row at view y (its mark left of x 130).
    static void Toggle_Row(int y) { Click(VIEW_X + 117, VIEW_Y + y - 3); }
    static void Confirm() { Click(730, 656); }
    static void Cancel() { Click(290, 656); }
};

// Rows with this block: "Eingabedaten" 41, "grafische Erläuterungen" 62,
// "Wandansicht" 83, "Abmessungen" 104, "Material" 125, "Belastung" 146,
// the wind protocol 167..209, "Nachweisparameter" 230.
const int ROW_DIMENSIONS = 104, ROW_LOADS = 146;

TEST_F(PrintControl, EditedAndConfirmed)
{
    Toggle_Row(ROW_DIMENSIONS);
    Toggle_Row(ROW_LOADS);
    const std::string png = test_support::Scratch_Dir("print_control") + "/print_control.png";
    Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, png});
    Confirm();
    ASSERT_EQ(Edit_Print_Control(&block), 1);
    EXPECT_EQ(block.dimensions, 1);
    EXPECT_EQ(block.loads, 0);
    EXPECT_EQ(block.wind_protocol, 1);   // hidden with the loads, kept
    EXPECT_EQ(block.material, 0);
    EXPECT_DOUBLE_EQ(block.view_scale, 50);
    EXPECT_EQ(Prop_Sheet_Depth(), 0);

    test_support::Rgb_Picture shot;
    ASSERT_TRUE(test_support::Read_Png(test_support::Keep_Picture(png, "print_control.png"), &shot));
    const long title = shot.Pixel(500, 99), face = shot.Pixel(VIEW_X + 400, VIEW_Y + 300);
    EXPECT_TRUE((title & 0xFF) > 150 && (title >> 16) < 100) << std::hex << title;
    EXPECT_EQ(face, 0xFFFFFF) << std::hex << face;
}

TEST_F(PrintControl, EditedAndCancelledChangesNothing)
{
    const Print_Control_Block before = block;
    Toggle_Row(ROW_DIMENSIONS);
    Click(VIEW_X + 300 - 13, VIEW_Y + 209 - 3);   // "ausfuehrlich"
    Cancel();
    ASSERT_EQ(Edit_Print_Control(&block), 0);
    for (int32_t Print_Control_Block::*f :
         {&Print_Control_Block::dimensions, &Print_Control_Block::material, &Print_Control_Block::loads,
          &Print_Control_Block::wind_protocol, &Print_Control_Block::wall_view, &Print_Control_Block::standards})
        EXPECT_EQ(block.*f, before.*f);
    EXPECT_EQ(block.wind_protocol, 1);
    EXPECT_EQ(block.dimensions, 0);
}

TEST_F(PrintControl, WindProtocolChosen)
{
    Click(VIEW_X + 300 - 13, VIEW_Y + 209 - 3);   // "ausfuehrlich"
    Confirm();
    ASSERT_EQ(Edit_Print_Control(&block), 1);
    EXPECT_EQ(block.wind_protocol, 2);
}

TEST(RemarkLines, CountedOnAWrappedCopy)
{
    std::string words;
    for (int i = 0; i < 50; i++)
        words += "abcd ";   // 250 characters, a blank every 5th
    struct Case {
        std::string text;
        int lines;
    } cases[] = {
        {"", 0},
        {"kurz\n", 1},
        {"ohne Zeilenende", 0},
        // Breaks at the blanks at 109 and 219: three lines.
        {words + "\n", 3},
        // 150 characters without a blank: left whole, no endless loop.
        {std::string(150, 'x') + "\nnoch eine\n", 2},
    };
    for (const Case &c : cases) {
        const std::string before = c.text;
        EXPECT_EQ(Remark_Line_Count(c.text.c_str()), c.lines) << c.text;
        EXPECT_EQ(c.text, before);
    }
    EXPECT_EQ(Remark_Line_Count(nullptr), 0);
    EXPECT_EQ(Remark_Count_Text(0), "(0 Zeilen)");
    EXPECT_EQ(Remark_Count_Text(1), "(1 Zeile)");
    EXPECT_EQ(Remark_Count_Text(2), "(2 Zeilen)");
}

}  // namespace

namespace {

TEST_F(PrintControl, RemarkKeptWhenTheSheetIsCancelled)
{
    // The remark button (view 110..207, 11..24) opens the editor; "ok" is
    // typed and confirmed; then a switch is set and the sheet cancelled.
    Click(VIEW_X + 150, VIEW_Y + 18);
    Click(229, 288);   // the text area's first line
    Queue_Push({EVENT_KEY, 0, 0, 'o', ""});
    Queue_Push({EVENT_KEY, 0, 0, 'k', ""});
    Click(217 + 469 + 18 + 80, 218 + 15 + 18);
    Toggle_Row(ROW_DIMENSIONS);
    Cancel();
    ASSERT_EQ(Edit_Print_Control(&block), 0);
    ASSERT_NE(block.remarks, nullptr);
    // A remark of two characters is kept.
    EXPECT_NE(std::string(block.remarks).find("ok"), std::string::npos) << block.remarks;
    EXPECT_EQ(block.dimensions, 0);
    Tagged_Free(__FILE__, __LINE__, "test", block.remarks);
    block.remarks = nullptr;
}

}  // namespace
