// A small sheet with one view for the event-step, chooser and row-table
// tests: scripted events in content coordinates, and the sheet loop the
// program's sheets run (rebuild, finish, edit, hand code 20 to the view).
#pragma once

#include <gtest/gtest.h>

#include "common/memory.h"
#include "dialog/choosers.h"
#include "dialog/row_table.h"
#include "dialog/view_internal.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "platform/module_reset.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace sheet_test {

// The view's rectangle; the sheet is never moved, so these are screen
// pixels too.
constexpr int VIEW_X1 = 200, VIEW_Y1 = 150, VIEW_X2 = 700, VIEW_Y2 = 550;
constexpr int CODE_CANCEL = 1, CODE_OK = 2, CODE_VIEW = 20;

inline void Push(int kind, int x = 0, int y = 0, int value = 0)
{
    Script_Event e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.value = value;
    Queue_Push(e);
}

// Mouse events at content points of the (unscrolled) view.
inline void Press(int cx, int cy) { Push(EVENT_MOUSE_DOWN, VIEW_X1 + cx, VIEW_Y1 + cy, 1); }
inline void Release(int cx, int cy) { Push(EVENT_MOUSE_UP, VIEW_X1 + cx, VIEW_Y1 + cy, 1); }
inline void Move(int cx, int cy) { Push(EVENT_MOUSE_MOVE, VIEW_X1 + cx, VIEW_Y1 + cy); }
inline void Click(int cx, int cy)
{
    Press(cx, cy);
    Release(cx, cy);
}
// A click that opens a short editor: the move after the release keeps the
// keys that follow from being taken for keys typed ahead of the editor.
inline void Click_Field(int cx, int cy)
{
    Click(cx, cy);
    Move(cx, cy);
}
inline void Key(int k) { Push(EVENT_KEY, 0, 0, k); }
inline void Keys(const char *text)
{
    for (const char *p = text; *p != '\0'; ++p)
        Key(static_cast<unsigned char>(*p));
}
inline void Code(int n) { Push(EVENT_CODE, 0, 0, n); }

// A dry queue would end the test program with code 0, hiding the failure.
inline void Dry_Queue_Fails()
{
    std::fprintf(stderr, "test: the scripted events ran out inside a sheet\n");
    std::abort();
}

class Sheet_Test : public ::testing::Test {
protected:
    int view = -1;

    void SetUp() override
    {
        for (const char *name : {"QVS_UseSheetBreakShortKey", "QVS_UseSheetOkShortKey", "QVS_UseSheetHelpShortKey",
                                 "QVS_UseSheetJumpShortKey"})
            unsetenv(name);
        for (const char *library : {"dialog", "platform"})
            Reset_Library(library);
        LAST_SHEET_EDIT_KEY = 0;
        QVSSetCloseFct(Dry_Queue_Fails);
        Init_Grafik_Mode();
        // The toolkit's placements are worked out by hand in the fixed
        // metrics (n characters 8n - 3 pixels); the proportional font's own
        // widths are checked in tests/platform/screen_test.cpp and the
        // sheets' fit in tests/wall/screen_layout_test.cpp.
        Gui_Fixed_Metrics_For_Tests(1);
        blocks_before = Block_Count();
    }

    void TearDown() override
    {
        Row_Table_Reset_For_Tests();
        View_Reset_For_Tests();
        EXPECT_EQ(Block_Count(), blocks_before) << "counted blocks left allocated";
        Gui_Reset();
        Queue_Reset();
        LAST_SHEET_EDIT_KEY = 0;
    }

    // The sheet with its buttons, the escape area and the view over it.
    void Open_Sheet(int hslider = 0, int vslider = 0)
    {
        Define_Prop_Sheet(100, 100, 900, 700, 0, 0, "Test", 100, 0);
        Add_Single_Button_to_PS(120, 650, 0, CODE_CANCEL, 0, "Abbruch");
        Add_Single_Button_to_PS(800, 650, 0, CODE_OK, 0, "OK");
        int area = Add_Escape_Area_to_PS(VIEW_X1, VIEW_Y1, VIEW_X2, VIEW_Y2, 0, CODE_VIEW);
        view = View_Create(VIEW_X1, VIEW_Y1, VIEW_X2, VIEW_Y2, hslider, vslider);
        Set_Escape_Area_to_MouseMoveEvent(area, 1);
        Activate_Prop_Sheet();
    }

    // The sheet loop until a closing code; counts the event steps that
    // acted.  on_event, when given, replaces the plain View_Handle_Events
    // (the row tables put their step before it).
    int Run(const std::function<void(int)> &build, int *acted = nullptr,
            const std::function<int(int)> &on_event = nullptr)
    {
        int steps = 0;
        for (;;) {
            View_Clear(view);
            build(view);
            View_Finish(view);
            int code = Edit_Prop_Sheet();
            if (code == CODE_VIEW) {
                int r = on_event ? on_event(view) : View_Handle_Events(view);
                steps += r != 0;
            } else if (code == CODE_CANCEL || code == CODE_OK) {
                if (acted != nullptr)
                    *acted = steps;
                return code;
            }
        }
    }

private:
    int blocks_before = 0;
};

// Change callbacks record each call.
struct Change_Record {
    int calls = 0;
    std::intptr_t last = 0;
};
inline Change_Record changes;
inline int Record_Change(void *value)
{
    ++changes.calls;
    changes.last = reinterpret_cast<std::intptr_t>(value);
    return 0;
}

}  // namespace sheet_test
