// The host of an annex editor page in the tests, as the annex editor
// sheets have it: the page edits a working copy of the stored group, and
// only "ok" stores the copy ("abbrechen" drops it); the scripted user's
// clicks and keys on a page; the fixture of the tests that open sheets
// and the registry file of the running application.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "annex/active_annex.h"
#include "dialog/view.h"
#include "dialog/view_internal.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "tests/test_support.h"

namespace page_host {

// Writes the registry file (APPnnnn.DEF) into a folder of exec, the only
// one there, and makes its number the running application's; the annex
// state is reset, so that the next accessor reads the registry again.
inline void Registry(const std::string& exec, const std::string& file, const std::string& text) {
    Reset_Annex_State_For_Tests();
    std::filesystem::remove_all(exec + "/R7-TEST");
    std::filesystem::create_directories(exec + "/R7-TEST");
    test_support::Write_Bytes(exec + "/R7-TEST/" + file, text);
    Set_Application_Number_For_Tests(std::stoi(file.substr(3, 4)));
}

// Tests with sheets on the annex: the installation's DATA, fresh EXEC (no
// registry entry) and DRAM folders, the wall program running, clean
// queue, sheets and views; a dry queue inside a sheet fails the test.
class Sheet_Test : public ::testing::Test {
protected:
    std::string exec;
    void SetUp() override {
        exec = test_support::Scratch_Dir("annex_sheet_exec");
        setenv("EXEC", exec.c_str(), 1);
        setenv("DATA", test_support::Install_Dir().c_str(), 1);
        setenv("DRAM", test_support::Scratch_Dir("annex_sheet_dram").c_str(), 1);
        Set_Application_Number_For_Tests(0);
        Reset_Annex_State_For_Tests();
        Reset();
        test_support::Fail_On_Dry_Queue();
        Init_Grafik_Mode();
    }
    void TearDown() override {
        Reset();
        Set_Application_Number_For_Tests(0);
        Reset_Annex_State_For_Tests();
    }
    static void Reset() {
        View_Reset_For_Tests();
        Prop_Sheets_Reset();
        Queue_Reset();
    }
};

// The float edit of the view bound to value, or none.
inline const View_Element* Float_Edit_Of(int view, const double* value) {
    for (const View_Element* e = View_Record(view)->first; e; e = e->next)
        if (e->kind == VIEW_FLOAT_EDIT && e->number == value) return e;
    return nullptr;
}

// A sheet with the page's view on it, for as long as the object lives.
struct Page_Sheet {
    int view;
    explicit Page_Sheet(const char* title) {
        Define_Prop_Sheet(100, 20, 540, 740, 1, 0, title, 0, 0);
        view = View_Create(110, 50, 530, 690, 0, 1);
        Activate_Prop_Sheet();
    }
    ~Page_Sheet() {
        View_Destroy(view);
        Undefine_Prop_Sheet();
    }
};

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

// The screen point of content (0, 0) at the view's scroll position.
inline void Content_Origin(int view, int* ox, int* oy) {
    int sx = 0, sy = 0;
    View_Get_Screen_Origin(view, ox, oy);
    View_Get_Scroll_Position(view, &sx, &sy);
    *ox -= sx;
    *oy -= sy;
}

// Clicks the field whose baseline starts at content (x, y), types text and
// confirms it; the next field is left as it was.
inline void Type_Into(int view, int x, int y, const std::string& text) {
    int ox = 0, oy = 0;
    Content_Origin(view, &ox, &oy);
    Click(ox + x + 10, oy + y - 4);
    Event("move " + std::to_string(ox + x + 10) + " " + std::to_string(oy + y - 4));
    for (char c : text) Event(std::string("key '") + c + "'");
    Event("key enter");
    Event("key esc");
}

// Clicks the check box or radio button whose label starts at content (x, y).
inline void Click_Choice(int view, int x, int y) {
    int ox = 0, oy = 0;
    Content_Origin(view, &ox, &oy);
    Click(ox + x - 15, oy + y - 4);
}

// The page's view lies at (110, 50) .. (530, 690) of the screen; its
// content starts there while it is not scrolled.
const int PAGE_X = 110, PAGE_Y = 50;

struct Buttons {
    int ok_x, ok_y, cancel_x, cancel_y;  // screen points
};

// Opens the sheet "title" with the page built by build on a working copy
// of *stored; script runs once the sheet stands, with the page's view and
// the buttons, and queues the user's events.  The page is rebuilt after
// every event in it, as the sheets do.  1 and *stored = the copy when the
// user confirmed with ok; 0 and *stored unchanged after "abbrechen".
template <typename Record>
int Edit_On_Sheet(const char* title, Record* stored, int editable, int (*build)(int, Record*, int),
                  void (*copy)(Record*, const Record*), const std::function<void(int, const Buttons&)>& script) {
    Define_Prop_Sheet(100, 20, 540, 740, 1, 0, title, 0, 0);
    Add_Escape_Area_to_PS(PAGE_X, PAGE_Y, 510, 690, 0, 1);
    const int page = View_Create(PAGE_X, PAGE_Y, 530, 690, 0, 1);
    Add_Escape_Area_to_PS(110, 700, 510, 730, 0, 2);
    const int buttons = View_Create(110, 700, 510, 730, 0, 0);
    Activate_Prop_Sheet();
    Record work = *stored;
    int choice = 0;
    build(page, &work, editable);
    const int black = Nearest_RGB_Color(0, 0, 0);
    View_Add_Clickable_Text(buttons, 10, 20, "abbrechen", 0x1000, black, 0, 0, 1, &choice);
    View_Add_Clickable_Text(buttons, 300, 20, "ok", 0x1000, black, 0, 0, 2, &choice);
    View_Finish(buttons);
    int bx = 0, by = 0;
    View_Get_Screen_Origin(buttons, &bx, &by);
    script(page, Buttons{bx + 300 + 4, by + 20 - 4, bx + 10 + 4, by + 20 - 4});
    while (choice == 0) {
        switch (Edit_Prop_Sheet()) {
        case 1:
            View_Handle_Events(page);
            build(page, &work, editable);
            break;
        case 2: View_Handle_Events(buttons); break;
        default: break;
        }
    }
    View_Destroy(page);
    View_Destroy(buttons);
    Undefine_Prop_Sheet();
    if (choice == 2) copy(stored, &work);
    return choice == 2;
}

}  // namespace page_host
