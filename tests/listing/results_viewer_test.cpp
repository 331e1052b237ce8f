// The results-table viewer: the table file behind the base path, the one-
// table sheet, the layout of several tables worked out by hand, a scripted
// full-screen run (relayout, menu) and the search over the tables.
#include "listing/results_viewer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../test_support.h"
#include "common/job_path.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "platform/module_reset.h"
#include "platform/widget_library.h"

namespace {

class ResultsViewer : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset();
        test_support::Fail_On_Dry_Queue();
        Init_Grafik_Mode();
    }
    void TearDown() override
    {
        Reset();
        Reset_Job_Path_State();
    }
    static void Reset()
    {
        for (const char *library : {"listing", "platform"})
            Reset_Library(library);
    }
    // A stream holding the tables, each with the given body lines.
    FILE *Tables(const std::vector<std::vector<std::string>> &bodies)
    {
        FILE *f = std::tmpfile();
        for (const auto &body : bodies) {
            std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
            for (const std::string &line : body)
                std::fprintf(f, "%s\n", line.c_str());
            std::fputs("#END_OF_TEXT\n", f);
        }
        std::rewind(f);
        return f;
    }
};

TEST_F(ResultsViewer, OneTableFromTheBasePath)
{
    const std::string dir = test_support::Scratch_Dir("results_viewer");
    Set_Base_Path((dir + "/JOB").c_str());
    FILE *f = Open_Result_Table("_TAB.TMP");
    ASSERT_NE(f, nullptr);
    std::fputs(" Zeile 1\n", f);
    EXPECT_EQ(Show_Result_Table(f), 0);
    EXPECT_EQ(Results_Viewer_Settings(), 0x300);
    // The stream is the caller's still: it can be written and closed.
    EXPECT_GE(std::fputs(" danach\n", f), 0);
    std::fclose(f);
    EXPECT_EQ(test_support::Read_Bytes(dir + "/JOB_TAB.TMP"),
              "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Zeile 1\n#END_OF_TEXT\n danach\n");

    EXPECT_EQ(Show_Result_Table(nullptr), 1);
    FILE *plain = std::tmpfile();
    std::fputs(" kein Block\n", plain);
    EXPECT_EQ(Show_Result_Table(plain), 1);
    std::fclose(plain);
}

TEST(ResultTablesLayout, StackedTablesWorkedOutByHand)
{
    // Bar 400 x 26 on 1024 x 768; tables (head, width, body) 40/300/160 and
    // 20/500/400, at most 100 of a body at once, min_width 200.  Widest 500:
    // the sheet 516 wide from (1024 - 516) / 2 = 254 to 769; bar at
    // (262, 4); tables from y = 4 + 26 + 4 = 34, x 262 .. 760.  Visible
    // 40 + 100 + 20 + 100 = 260, rest 60 + 300 = 360, free 768 - 26 - 8 - 17
    // = 717: the whole bodies fit.
    const std::vector<Result_Table_Size> sizes = {{40, 300, 160}, {20, 500, 400}};
    Result_Tables_Layout l = Layout_Result_Tables(sizes, 200, 100, 400, 26, 1024, 768);
    EXPECT_EQ(l.x1, 254);
    EXPECT_EQ(l.x2, 769);
    EXPECT_EQ(l.bar_x, 262);
    EXPECT_EQ(l.bar_y, 4);
    ASSERT_EQ(l.tables.size(), 2u);
    EXPECT_EQ(l.tables[0].x1, 262);
    EXPECT_EQ(l.tables[0].x2, 760);
    EXPECT_EQ(l.tables[0].y1, 34);
    EXPECT_EQ(l.tables[0].y2, 234);
    EXPECT_EQ(l.tables[1].y1, 238);
    EXPECT_EQ(l.tables[1].y2, 658);

    // 500 high: free 449 < 620; each keeps 100 and gets (449 - 260) / 360
    // = 0.525 of its rest: 100 + 31.5 -> 131, 100 + 157.5 -> 257.
    l = Layout_Result_Tables(sizes, 200, 100, 400, 26, 1024, 500);
    EXPECT_EQ(l.tables[0].body_shown, 131);
    EXPECT_EQ(l.tables[1].body_shown, 257);
    EXPECT_EQ(l.tables[0].y2, 34 + 40 + 131);
    EXPECT_EQ(l.tables[1].y1, 34 + 40 + 131 + 4);
    EXPECT_LE(l.tables[1].y2, 500);

    // A negative max_height counts as 0: visible 60, rest 560, share
    // 389 / 560: 160 x 0.6946 -> 111, 400 x 0.6946 -> 277.
    l = Layout_Result_Tables(sizes, 200, -5, 400, 26, 1024, 500);
    EXPECT_EQ(l.tables[0].body_shown, 111);
    EXPECT_EQ(l.tables[1].body_shown, 277);

    // A table wider than the screen: at most 1024 - 29, plus 16.
    l = Layout_Result_Tables({{20, 2000, 16}}, 0, 100, 400, 26, 1024, 768);
    EXPECT_EQ(l.x2 - l.x1 + 1, 995 + 16);
}

TEST_F(ResultsViewer, FilesWithoutTablesShowNothing)
{
    EXPECT_EQ(Show_Result_Tables(nullptr, 0, 100, 0), 1);
    FILE *plain = std::tmpfile();
    std::fputs(" kein Block\n", plain);
    EXPECT_EQ(Show_Result_Tables(plain, 0, 100, 0), 1);
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
    std::fclose(plain);
}

TEST_F(ResultsViewer, AtMostTenTables)
{
    FILE *f = Tables(std::vector<std::vector<std::string>>(11, {" x"}));
    EXPECT_EQ(Load_Result_Tables_For_Tests(f), 10);
    std::fclose(f);
}

TEST_F(ResultsViewer, ScriptedRunWithRelayoutAndMenu)
{
    FILE *f = Tables({{" Wand 1", " Decke"}, {" Wand 2"}});
    // The compact button lays the sheet out again; then a right press in
    // the first table opens the menu, whose third entry closes the viewer.
    Queue_Push({EVENT_CODE, 0, 0, RESULT_SEARCH_FIRST_CODE + 5, ""});
    // The sheet is centred; in the compact layout the bar is 24 high, so
    // the first table begins at 4 + 24 + 4 = 32.
    Queue_Push({EVENT_MOUSE_DOWN, NPIXEL_X / 2, 34, 2, ""});
    Queue_Push({EVENT_CODE, 0, 0, 3, ""});
    EXPECT_EQ(Show_Result_Tables(f, 0, 100, 1), 0);
    EXPECT_EQ(Queue_Size(), 0);
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
    EXPECT_EQ(Results_Viewer_Settings() & 0x100, 0x100);
    // The "Ende" of the bar ends a run at once; the full layout button clears
    // the compact bit; the search buttons search (nothing found here).
    std::rewind(f);
    Set_Result_Search_Text("Balken");
    Queue_Push({EVENT_CODE, 0, 0, RESULT_SEARCH_FIRST_CODE + 4, ""});
    Queue_Push({EVENT_CODE, 0, 0, RESULT_SEARCH_FIRST_CODE + 6, ""});
    Queue_Push({EVENT_CODE, 0, 0, RESULT_SEARCH_FIRST_CODE, ""});
    EXPECT_EQ(Show_Result_Tables(f, 0, 100, 0), 0);
    EXPECT_EQ(Results_Viewer_Settings() & 0x100, 0);
    EXPECT_NE(Message_Log_Text().find("Balken"), std::string::npos);
    std::fclose(f);
}

TEST_F(ResultsViewer, SearchGoesOnThroughTheTables)
{
    FILE *f = Tables({{" Wand 1", " Decke"}, {" Stütze"}, {" Wand 2"}});
    ASSERT_EQ(Load_Result_Tables_For_Tests(f), 3);
    Set_Result_Search_Text("Wand");
    EXPECT_EQ(Search_Result_Table(), 1);
    EXPECT_EQ(Result_Search_Table(), 0);
    EXPECT_EQ(Search_Result_Table(), 1);  // nothing further in 0, none in 1
    EXPECT_EQ(Result_Search_Table(), 2);
    EXPECT_EQ(Search_Result_Table(), 1);  // wraps round to 0
    EXPECT_EQ(Result_Search_Table(), 0);
    std::fclose(f);

    // Backwards from table 0 without a hit there: the last table next.
    f = Tables({{" Decke"}, {" Wand 1"}, {" Wand 2"}});
    ASSERT_EQ(Load_Result_Tables_For_Tests(f), 3);
    Set_Result_Search_Direction(0x2);
    EXPECT_EQ(Search_Result_Table(), 1);
    EXPECT_EQ(Result_Search_Table(), 2);
    EXPECT_EQ(Search_Result_Table(), 1);
    EXPECT_EQ(Result_Search_Table(), 1);

    // No hit anywhere: the message, and 0.
    Set_Result_Search_Text("Balken");
    EXPECT_EQ(Search_Result_Table(), 0);
    EXPECT_NE(Message_Log_Text().find("Balken"), std::string::npos);
    std::fclose(f);
}

TEST_F(ResultsViewer, SearchWithoutTables)
{
    Set_Result_Search_Text("Wand");
    EXPECT_EQ(Search_Result_Table(), 0);
}

}  // namespace
