// The sheet "Darstellungsoptionen" on scripted events: cancel keeps the
// current entry, "ok" takes over all rules or another application.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "annex/registry.h"
#include "dialog/view.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "platform/module_reset.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace {

class DisplayOptions : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string exec = test_support::Scratch_Dir("display_exec");
        fs::create_directories(exec + "/R7-KTR01");
        fs::create_directories(exec + "/R7-LIMES");
        test_support::Write_Bytes(exec + "/R7-KTR01/APP0101.DEF", "#NADS -1\n0 0 0 0 0 0 10 0 0 0\n");
        test_support::Write_Bytes(exec + "/R7-LIMES/APP0100.DEF", "#NADS 64\n");
        setenv("EXEC", exec.c_str(), 1);
        setenv("DATA", test_support::Install_Dir().c_str(), 1);
        for (const char *library : {"annex", "dialog", "platform"})
            Reset_Library(library);
        Init_Grafik_Mode();
        Read_App_Registry();
        ASSERT_EQ(App_Registry_Count(), 2);
        ASSERT_EQ(Current_App_Entry(), 101);
    }
    void TearDown() override
    {
        for (const char *library : {"annex", "dialog", "platform"})
            Reset_Library(library);
    }
    void Event(const std::string &line)
    {
        Script_Event e;
        ASSERT_EQ(Queue_Parse_Line(line.c_str(), &e), 1) << line;
        Queue_Push(e);
    }
    void Click(int x, int y)
    {
        const std::string at = std::to_string(x) + " " + std::to_string(y);
        Event("press " + at);
        Event("release " + at);
    }
    // The sheet of two entries lies centred on the 1024 x 768 screen at
    // (352, 301)-(671, 466); its upper view starts at (362, 340), the lower
    // one at (362, 438) with "ok" at 200..260 of it.
    void Click_Ok() { Click(590, 445); }
};

TEST_F(DisplayOptions, BreakKeepsTheEntry)
{
    Event("code 9");
    EXPECT_EQ(Edit_Display_Options(), 0);
    EXPECT_EQ(Current_App_Entry(), 101);
    EXPECT_EQ(Rule_Visible(6, 1), 0);
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
}

// The sheet opens where it was closed: seven openings later its buttons
// are still where the clicks expect them.
TEST_F(DisplayOptions, SheetKeepsItsPlace)
{
    for (int i = 0; i < 7; ++i) {
        Event("code 9");
        EXPECT_EQ(Edit_Display_Options(), 0);
    }
    Click(374, 353);
    Click_Ok();
    EXPECT_EQ(Edit_Display_Options(), 1);
    EXPECT_EQ(App_All_Rules(), 1);
}

TEST_F(DisplayOptions, AllRules)
{
    Click(374, 353);  // "alle Regeln darstellen"
    Click_Ok();
    EXPECT_EQ(Edit_Display_Options(), 1);
    EXPECT_EQ(App_All_Rules(), 1);
    EXPECT_EQ(Current_App_Entry(), 0);
    EXPECT_EQ(App_Current_Group_Mask(), 623);
    EXPECT_EQ(Rule_Visible(6, 1), 1);
}

TEST_F(DisplayOptions, OptimiseForAnotherApplication)
{
    Click(414, 413);  // the second entry (application 100)
    Click_Ok();
    EXPECT_EQ(Edit_Display_Options(), 1);
    EXPECT_EQ(App_All_Rules(), 0);
    EXPECT_EQ(Current_App_Entry(), 100);
    EXPECT_EQ(App_Current_Group_Mask(), 64);
    EXPECT_EQ(App_Rules_Given(), 0);
}

}  // namespace
