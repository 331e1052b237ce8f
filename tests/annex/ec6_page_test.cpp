// The EC 6 page of the annex editor sheets on a scripted sheet: a gamma_M
// typed into its field reaches the record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "annex/active_annex.h"
#include "annex/ec6_group.h"
#include "dialog/view.h"
#include "dialog/view_events.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "platform/module_reset.h"
#include "tests/test_support.h"

namespace {

class EC6Page : public ::testing::Test {
protected:
    int view = -1;
    EC6_Record record{};

    void SetUp() override
    {
        setenv("EXEC", test_support::Scratch_Dir("ec6_page_exec").c_str(), 1);  // no registry entry
        for (const char *library : {"annex", "dialog", "platform"})
            Reset_Library(library);
        Init_Grafik_Mode();
        Define_Prop_Sheet(100, 100, 600, 500, 1, 0, "EC 6", 0, 0);
        Add_Escape_Area_to_PS(110, 130, 490, 480, 0, 1);
        view = View_Create(110, 130, 490, 480, 0, 1);
        Activate_Prop_Sheet();
        Reset_EC6_Params(&record);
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
    // Clicks the field whose baseline starts at content (x, y), types text
    // and confirms it.
    void Type_Into(int x, int y, const std::string &text)
    {
        int ox = 0, oy = 0;
        View_Get_Screen_Origin(view, &ox, &oy);
        const std::string at = std::to_string(ox + x + 10) + " " + std::to_string(oy + y - 4);
        Event("press " + at);
        Event("release " + at);
        Event("move " + at);  // keys typed ahead of the editor would be dropped
        for (char c : text)
            Event(std::string("key '") + c + "'");  // the first replaces the text
        Event("key enter");  // on to the next field ...
        Event("key esc");    // ... which is left as it was
    }
    // One pass of the sheet loop: the press in the area over the view, then
    // the view's event step.
    int Step()
    {
        EXPECT_EQ(Edit_Prop_Sheet(), 1);
        return View_Handle_Events(view);
    }
};

TEST_F(EC6Page, TypedFactorReachesTheRecord)
{
    Build_EC6_Page(view, &record, 1);
    Type_Into(106, 127, "1.35");  // gamma_M persistent
    Step();
    EXPECT_DOUBLE_EQ(record.gamma_M_persistent, 1.35);
    EXPECT_DOUBLE_EQ(record.gamma_M_accidental, 1.5);

    // The rebuilt page binds the accidental factor below it.
    Build_EC6_Page(view, &record, 1);
    Type_Into(106, 145, "1.3");
    Step();
    EXPECT_DOUBLE_EQ(record.gamma_M_accidental, 1.3);
}

// The wall program with a plain registry mask sees no accidental and seismic
// rows: the serviceability field follows the persistent one (y 127 + 18 + 7).
TEST_F(EC6Page, RowsFollowTheRegistry)
{
    const std::string exec = test_support::Scratch_Dir("ec6_page_registry");
    std::system(("mkdir -p '" + exec + "/R7-KTR01'").c_str());
    test_support::Write_Bytes(exec + "/R7-KTR01/APP0101.DEF", "#NADS 64\n");
    setenv("EXEC", exec.c_str(), 1);
    Reset_Annex_State_For_Tests();
    Build_EC6_Page(view, &record, 1);
    Type_Into(106, 152, "1.1");
    Step();
    EXPECT_DOUBLE_EQ(record.gamma_M_serviceability, 1.1);
    EXPECT_DOUBLE_EQ(record.gamma_M_accidental, 1.5);
    EXPECT_DOUBLE_EQ(record.gamma_M_seismic, 1.5);
}

TEST_F(EC6Page, ReadOnlyPageKeepsTheRecord)
{
    Build_EC6_Page(view, &record, 0);
    Type_Into(106, 127, "1.35");
    Edit_Prop_Sheet();
    View_Handle_Events(view);
    EXPECT_DOUBLE_EQ(record.gamma_M_persistent, 1.5);
    Queue_Reset();
}

}  // namespace
