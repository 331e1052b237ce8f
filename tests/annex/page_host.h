// Annex editor pages in the tests, besides annex/annex_page_fixture.h: the
// scripted user's clicks and keys on a page that stands, the fixture with
// the EC 5 page's state, and the registry file of another application.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "annex/active_annex.h"
#include "annex/annex_page_sheet.h"
#include "tests/annex/annex_page_fixture.h"
#include "tests/annex/registry_file.h"
#include "dialog/view.h"
#include "dialog/view_internal.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "tests/test_support.h"

namespace page_host {

inline void Event(const std::string &line)
{
    Script_Event e;
    ASSERT_EQ(Queue_Parse_Line(line.c_str(), &e), 1) << line;
    Queue_Push(e);
}

inline void Click(int x, int y) { test_support::Push_Click(x, y); }

// Writes the registry file (APPnnnn.DEF) into a folder of exec, the only
// one there, and makes its number the running application's; the annex
// state is reset, so that the next accessor reads the registry again.
inline void Registry(const std::string &exec, const std::string &file, const std::string &text)
{
    std::filesystem::remove_all(exec + "/R7-TEST");
    annex_tests::Write_Registry_File(exec, file, text);
    Set_CurOb_Application_Number(std::stoi(file.substr(3, 4)));
}

// The screen point of content (0, 0) at the view's scroll position.
inline void Content_Origin(int view, int *ox, int *oy)
{
    int sx = 0, sy = 0;
    View_Get_Screen_Origin(view, ox, oy);
    View_Get_Scroll_Position(view, &sx, &sy);
    *ox -= sx;
    *oy -= sy;
}

// Clicks the field whose baseline starts at screen point (x, y) of its
// content, types text and confirms it; the next field is left as it was.
inline void Type_At(int x, int y, const std::string &text)
{
    Click(x + 10, y - 4);
    Event("move " + std::to_string(x + 10) + " " + std::to_string(y - 4));
    for (char c : text)
        Event(std::string("key '") + c + "'");
    Event("key enter");
    Event("key esc");
}

// The same for content (x, y) of a view that stands.
inline void Type_Into(int view, int x, int y, const std::string &text)
{
    int ox = 0, oy = 0;
    Content_Origin(view, &ox, &oy);
    Type_At(ox + x, oy + y, text);
}

// Clicks the check box or radio button whose label starts at content (x, y)
// of a view that stands.
inline void Click_Choice(int view, int x, int y)
{
    int ox = 0, oy = 0;
    Content_Origin(view, &ox, &oy);
    Click(ox + x - 15, oy + y - 4);
}

// The annex page tests' own fixture, with the DRAM folder and the EC 5
// page's state besides.
class Sheet_Test : public annex_pages::Page_Test {
protected:
    void SetUp() override
    {
        Page_Test::SetUp();
        setenv("DRAM", test_support::Scratch_Dir("annex_sheet_dram").c_str(), 1);
        Reset_EC5_Page_For_Tests();
    }
    void TearDown() override
    {
        Reset_EC5_Page_For_Tests();
        Page_Test::TearDown();
    }
};

// The float edit of the view bound to value, or none.
inline const View_Element *Float_Edit_Of(int view, const double *value)
{
    for (const View_Element *e = View_Record(view)->first; e; e = e->next)
        if (e->kind == VIEW_FLOAT_EDIT && std::get<View_Float_Edit_Payload>(e->payload).number == value)
            return e;
    return nullptr;
}

}  // namespace page_host
