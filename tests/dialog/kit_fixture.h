// The widget kit's tests: the sheet of sheet_fixture.h with the kit reset
// around each test, and the elements a kit call added to the view, read
// back from the view's display list.
#pragma once

#include "tests/dialog/sheet_fixture.h"

#include "dialog/kit.h"
#include "dialog/kit_buttons.h"
#include "dialog/kit_internal.h"
#include "dialog/messages.h"

#include <string>
#include <vector>

namespace kit_test {

struct Element_Seen {
    int x1, y1, x2, y2;
    int colour;
    int font;
    int style;     // 0 plain, 1 bold, 2 and 3 shadowed
    std::string text;
    int enabled;   // *enabled, or -99 when the element binds none
};

class Kit_Sheet_Test : public sheet_test::Sheet_Test {
protected:
    void SetUp() override
    {
        Sheet_Test::SetUp();  // the kit and the messages at their start too
    }

    void TearDown() override
    {
        Kit_Reset_For_Tests();
        Message_Log_Clear();
        Sheet_Test::TearDown();
    }

    // The fixture's sheet with its view made the kit's current view.
    void Open_Kit_Sheet()
    {
        Open_Sheet();
        Kit_Select_View(view);
    }

    // A sheet whose view is registered for hovering through its escape area
    // (the owner of the kit's records), made the kit's current view.
    int area = 0;
    int sheet_dx = 0, sheet_dy = 0;
    void Open_Hover_Sheet()
    {
        using namespace sheet_test;
        Define_Prop_Sheet(100, 100, 900, 700, 0, 0, "Test", 100, 0);
        area = Add_Escape_Area_to_PS(VIEW_X1, VIEW_Y1, VIEW_X2, VIEW_Y2, 0, CODE_VIEW);
        view = View_Create(VIEW_X1, VIEW_Y1, VIEW_X2, VIEW_Y2, 0, 0);
        Set_Escape_Area_to_MouseMoveEvent(area, 1);
        Activate_Prop_Sheet();
        Kit_Register_Hover_View(area, view, VIEW_X1, VIEW_Y1, VIEW_X2, VIEW_Y2, &sheet_dx, &sheet_dy);
        Kit_Select_View(view);
    }

    // The mouse at a content point of the unscrolled view, then one call of
    // the hover function.
    void Hover_At(int cx, int cy)
    {
        M_XPOS = sheet_test::VIEW_X1 + cx;
        M_YPOS = sheet_test::VIEW_Y1 + cy;
        Kit_Hover_Function();
    }

    void Clear_View() { View_Clear(view); }

    std::vector<Element_Seen> Elements(int kind) const
    {
        std::vector<Element_Seen> out;
        const View_Area *a = View_Record(view);
        for (const View_Element *e = a ? a->first : nullptr; e != nullptr; e = e->next)
            if (e->kind == kind) {
                const char *text = View_Element_Text(e);
                out.push_back({e->x1, e->y1, e->x2, e->y2, e->colour, e->font, e->style, text ? text : "",
                               e->enabled ? *e->enabled : -99});
            }
        return out;
    }
};

}  // namespace kit_test
