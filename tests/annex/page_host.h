// Annex editor pages in the tests: the scripted user's clicks and keys on a
// page, the places of the annex page sheet, the fixture of the tests that
// open sheets and the registry file of the running application.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "annex/active_annex.h"
#include "annex/annex_page_sheet.h"
#include "dialog/view.h"
#include "dialog/view_internal.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "tests/test_support.h"

namespace page_host {

inline void Event(const std::string& line) {
    Script_Event e;
    ASSERT_EQ(Queue_Parse_Line(line.c_str(), &e), 1) << line;
    Queue_Push(e);
}

inline void Click(int x, int y) {
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    Event("press " + at);
    Event("release " + at);
}

// Writes the registry file (APPnnnn.DEF) into a folder of exec, the only
// one there, and makes its number the running application's; the annex
// state is reset, so that the next accessor reads the registry again.
inline void Registry(const std::string& exec, const std::string& file, const std::string& text) {
    Reset_Annex_State_For_Tests();
    std::filesystem::remove_all(exec + "/R7-TEST");
    std::filesystem::create_directories(exec + "/R7-TEST");
    test_support::Write_Bytes(exec + "/R7-TEST/" + file, text);
    Set_CurOb_Application_Number(std::stoi(file.substr(3, 4)));
}

// The screen point of content (0, 0) at the view's scroll position.
inline void Content_Origin(int view, int* ox, int* oy) {
    int sx = 0, sy = 0;
    View_Get_Screen_Origin(view, ox, oy);
    View_Get_Scroll_Position(view, &sx, &sy);
    *ox -= sx;
    *oy -= sy;
}

// Clicks the field whose baseline starts at screen point (x, y) of its
// content, types text and confirms it; the next field is left as it was.
inline void Type_At(int x, int y, const std::string& text) {
    Click(x + 10, y - 4);
    Event("move " + std::to_string(x + 10) + " " + std::to_string(y - 4));
    for (char c : text) Event(std::string("key '") + c + "'");
    Event("key enter");
    Event("key esc");
}

// The same for content (x, y) of a view that stands.
inline void Type_Into(int view, int x, int y, const std::string& text) {
    int ox = 0, oy = 0;
    Content_Origin(view, &ox, &oy);
    Type_At(ox + x, oy + y, text);
}

// Clicks the check box or radio button whose label starts at content (x, y)
// of a view that stands.
inline void Click_Choice(int view, int x, int y) {
    int ox = 0, oy = 0;
    Content_Origin(view, &ox, &oy);
    Click(ox + x - 15, oy + y - 4);
}

// The annex page sheet (annex/annex_page_sheet.h) on the 1024 x 768 screen:
// its view's content starts at (262, 179) while not scrolled; break button
// at (268, 587), OK at (735, 587).
const int SHEET_X = 262, SHEET_Y = 179;
const int BREAK_X = 276, OK_X = 743, BUTTON_Y = 595;

// Tests with sheets on the annex: the installation's DATA, fresh EXEC (no
// registry entry) and DRAM folders, the wall program running, clean
// queue, sheets, views and screen; a dry queue inside a sheet fails the
// test.
class Sheet_Test : public ::testing::Test {
protected:
    std::string exec;
    void SetUp() override {
        exec = test_support::Scratch_Dir("annex_sheet_exec");
        setenv("EXEC", exec.c_str(), 1);
        setenv("DATA", test_support::Install_Dir().c_str(), 1);
        setenv("DRAM", test_support::Scratch_Dir("annex_sheet_dram").c_str(), 1);
        Reset();
        test_support::Fail_On_Dry_Queue();
        Init_Grafik_Mode();
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        View_Reset_For_Tests();
        Prop_Sheets_Reset();
        Queue_Reset();
        Gui_Reset();  // and the application number 101
        Reset_Annex_Page_Sheet_For_Tests();
        Reset_Annex_State_For_Tests();
    }
};

// The float edit of the view bound to value, or none.
inline const View_Element* Float_Edit_Of(int view, const double* value) {
    for (const View_Element* e = View_Record(view)->first; e; e = e->next)
        if (e->kind == VIEW_FLOAT_EDIT && e->number == value) return e;
    return nullptr;
}

// A sheet of the test with the page's view and an area over it, for as
// long as the object lives.
struct Page_Sheet {
    int view;
    explicit Page_Sheet(const char* title) {
        Define_Prop_Sheet(100, 20, 540, 740, 1, 0, title, 0, 0);
        Add_Escape_Area_to_PS(110, 50, 510, 690, 0, 1);
        view = View_Create(110, 50, 530, 690, 0, 1);
        Activate_Prop_Sheet();
    }
    ~Page_Sheet() {
        View_Destroy(view);
        Undefine_Prop_Sheet();
    }
};

}  // namespace page_host
