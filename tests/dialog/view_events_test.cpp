// The event step of the views driven through a real sheet loop with
// scripted mouse and key events: choices, edit fields, lists, text edits,
// action areas, bitmap buttons, short keys, change callbacks and scrolling.
#include "tests/dialog/sheet_fixture.h"

#include "common/text_screen.h"
#include "dialog/view.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace sheet_test;

namespace {

class View_Events_Test : public Sheet_Test {
protected:
    void SetUp() override
    {
        Sheet_Test::SetUp();
        changes = Change_Record{};
    }
};

// --- Check boxes and radio buttons ------------------------------------------------

TEST_F(View_Events_Test, ChoicesToggleOnlyWhileEnabled)
{
    struct Case {
        const char *what;
        int enabled;
        int cx, cy;          // click, content coordinates
        int box, radio;      // expected bound values after the click
        int calls;           // change callback calls
        std::intptr_t last;  // value the callback got
    };
    // Check box at (40, 30) labelled "Wert" (8 * 4 - 3 = 29 px), radio buttons of values
    // 1 and 2 at (40, 60) and (140, 60); box starts 0, radio variable 1.
    const Case cases[] = {
        {"box enabled", 1, 35, 25, 1, 1, 1, 1},       {"box label end", 1, 40 + 29, 30, 1, 1, 1, 1},
        {"box disabled", 0, 35, 25, 0, 1, 0, 0},      {"radio 2 enabled", 1, 135, 55, 0, 2, 1, 2},
        {"radio 2 disabled", 0, 135, 55, 0, 1, 0, 0}, {"beside the box", 1, 40 + 30, 30, 0, 1, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Open_Sheet();
        int box = 0, radio = 1, enabled = c.enabled;
        Click(c.cx, c.cy);
        Code(CODE_OK);
        int acted = 0;
        EXPECT_EQ(Run(
                      [&](int v) {
                          View_Add_Checkbox(v, 40, 30, "Wert", 0x1000, 0, &box, &enabled);
                          View_Set_Change_Callback(v, Record_Change);
                          View_Add_Radio(v, 40, 60, "eins", 0x1000, 0, 1, &radio, &enabled);
                          View_Set_Change_Callback(v, Record_Change);
                          View_Add_Radio(v, 140, 60, "zwei", 0x1000, 0, 2, &radio, &enabled);
                          View_Set_Change_Callback(v, Record_Change);
                      },
                      &acted),
                  CODE_OK);
        EXPECT_EQ(box, c.box);
        EXPECT_EQ(radio, c.radio);
        EXPECT_EQ(changes.calls, c.calls);
        EXPECT_EQ(changes.last, c.last);
        EXPECT_EQ(acted, c.calls);
    }
}

TEST_F(View_Events_Test, FirstOfOverlappingBoxesAndUnlabelledReach)
{
    Open_Sheet();
    int first = 0, second = 0, bare = 0;
    Click(35, 25);  // both boxes lie here: only the first in list order toggles
    Click(40 - 20, 80);  // the box without a label reaches from x - 20 ...
    Click(40 - 9, 80);   // ... to x - 9
    Click(40 - 8, 80);   // and not further
    Click(40 - 21, 80);
    Code(CODE_OK);
    Run([&](int v) {
        View_Add_Checkbox(v, 40, 30, "A", 0x1000, 0, &first, nullptr);
        View_Add_Checkbox(v, 40, 30, "B", 0x1000, 0, &second, nullptr);
        View_Add_Checkbox(v, 40, 80, nullptr, 0x1000, 0, &bare, nullptr);
        View_Set_Change_Callback(v, Record_Change);
    });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(changes.calls, 2);
    EXPECT_EQ(bare, 0);  // toggled twice
}

// --- Float edits ---------------------------------------------------------------------

TEST_F(View_Events_Test, FloatEditWritesTypedValueBack)
{
    Open_Sheet();
    double value = 1.5;
    int enabled = 1;
    Click_Field(45, 36);
    Keys("25.7");
    Key(13);
    Code(CODE_OK);
    int acted = 0;
    Run(
        [&](int v) {
            View_Add_Float_Edit(v, 40, 40, &value, "%8.2f", 0x1000, 0, &enabled);
            View_Set_Change_Callback(v, Record_Change);
        },
        &acted);
    EXPECT_DOUBLE_EQ(value, 25.7);
    EXPECT_EQ(acted, 1);
    EXPECT_EQ(changes.calls, 1);
    EXPECT_EQ(changes.last, reinterpret_cast<std::intptr_t>(&value));
    // Shown again with its format.
    View_Clear(view);
    View_Add_Float_Edit(view, 40, 40, &value, "%8.2f", 0x1000, 0, &enabled);
    char shown[32];
    View_Format_Float(View_Record(view)->last, shown, sizeof shown);
    EXPECT_STREQ(shown, "   25.70");
}

TEST_F(View_Events_Test, DisabledFloatEditIsUnchangedAndShowsItsText)
{
    Open_Sheet();
    double value = 1.5;
    int enabled = 0;
    const int colour = Nearest_RGB_Color(0, 0, 255);
    Click_Field(45, 36);
    Keys("9");
    Key(13);
    Code(CODE_OK);
    int acted = 0;
    Run(
        [&](int v) {
            View_Add_Float_Edit(v, 40, 40, &value, "%8.2f", 0x1000, colour, &enabled);
            View_Set_Disabled_Text(v, "gesperrt");
            View_Set_Change_Callback(v, Record_Change);
        },
        &acted);
    EXPECT_DOUBLE_EQ(value, 1.5);
    EXPECT_EQ(acted, 0);
    EXPECT_EQ(changes.calls, 0);

    // The field shows the disabled text where the value would be: the same
    // pixels as a plain text there (inside the field's frame).
    const int ex = VIEW_X1 + 40, ey = VIEW_Y1 + 40;
    auto band = [&]() {
        std::vector<int> pixels;
        for (int y = ey - 11; y <= ey + 3; ++y)
            for (int x = ex - 4; x <= ex + 60; ++x)
                pixels.push_back(Px_Screen_Pixel(x, y));
        return pixels;
    };
    std::vector<int> field = band();
    View_Clear(view);
    View_Add_Text(view, 40, 40, "gesperrt", 0x1000, colour, 0);
    View_Finish(view);
    EXPECT_EQ(field, band());
    int ink = 0;
    for (int p : field)
        ink += p == colour;
    EXPECT_GT(ink, 20);
}

TEST_F(View_Events_Test, FloatEditLeftAsShownKeepsItsDigits)
{
    struct Case {
        const char *what;
        std::function<void()> script;  // after the click that opens the editor
        double expected;
    };
    // 1.23456 is shown as "  1.23": read back unchanged, that text would
    // round the value although the user changed nothing.
    const Case cases[] = {
        {"ESC after typing",
         [] {
             Keys("9");
             Key(27);
         },
         1.23456},
        {"Enter without typing", [] { Key(13); }, 1.23456},
        {"a click elsewhere", [] { Click(400, 300); }, 1.23456},
        {"a typed value",
         [] {
             Keys("1.2");
             Key(13);
         },
         1.2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Open_Sheet();
        double value = 1.23456;
        Click_Field(45, 36);
        c.script();
        Code(CODE_OK);
        Run([&](int v) { View_Add_Float_Edit(v, 40, 40, &value, "%6.2f", 0x1000, 0, nullptr); });
        EXPECT_DOUBLE_EQ(value, c.expected);
    }
}

TEST_F(View_Events_Test, EnterMovesOnToTheNextEnabledField)
{
    Open_Sheet();
    double a = 1, b = 2;
    char text[] = "abcd";
    int on = 1, off = 0;
    Click_Field(45, 36);
    Keys("3");
    Key(13);     // on to the text edit; the disabled float edit is passed over
    Keys("xy");
    Key(13);     // no field after it: the sequence ends
    Code(CODE_OK);
    int acted = 0;
    Run(
        [&](int v) {
            View_Add_Float_Edit(v, 40, 40, &a, "%6.1f", 0x1000, 0, &on);
            View_Add_Text(v, 40, 70, "Zwischentext", 0x1000, 0, 0);
            View_Add_Float_Edit(v, 40, 100, &b, "%6.1f", 0x1000, 0, &off);
            View_Add_Text_Edit(v, 40, 130, text, 0x1000, 0, &on);
        },
        &acted);
    EXPECT_DOUBLE_EQ(a, 3);
    EXPECT_DOUBLE_EQ(b, 2);
    EXPECT_STREQ(text, "xy  ");
    EXPECT_EQ(acted, 1);
}

TEST_F(View_Events_Test, NextFieldIsScrolledIntoSight)
{
    Open_Sheet(0, 1);
    double a = 1, b = 2;
    Click_Field(45, 36);
    Keys("3");
    Key(13);
    Keys("8");
    Key(13);
    Code(CODE_OK);
    Run([&](int v) {
        View_Add_Float_Edit(v, 40, 40, &a, "%6.1f", 0x1000, 0, nullptr);
        View_Add_Float_Edit(v, 40, 600, &b, "%6.1f", 0x1000, 0, nullptr);
    });
    EXPECT_DOUBLE_EQ(a, 3);
    EXPECT_DOUBLE_EQ(b, 8);
    // The field's baseline came within the view: scroll = T + y + 5 - B with
    // B = 550 (the vertical slider takes its width, not its height):
    // 150 + 600 + 5 - 550.
    int sx = 0, sy = 0;
    View_Get_Scroll_Position(view, &sx, &sy);
    EXPECT_EQ(sx, 0);
    EXPECT_EQ(sy, 205);
}

TEST_F(View_Events_Test, PictureListPopupTakesTheHighlightOnEnter)
{
    Open_Sheet();
    int selection = 0, enabled = 1;
    // The field's box starts at its anchor: a click at (45, 45) is inside.
    Click_Field(45, 45);
    Key(336);
    Key(336);
    Key(328);
    Key(13);
    Code(CODE_OK);
    int acted = 0;
    Run(
        [&](int v) {
            View_Add_Picture_List(v, 40, 40, "strip.bmp", 20, 16, 4, 0, &selection, &enabled);
            View_Set_Change_Callback(v, Record_Change);
        },
        &acted);
    EXPECT_EQ(selection, 1);
    EXPECT_EQ(acted, 1);
    EXPECT_EQ(changes.calls, 1);
    EXPECT_EQ(changes.last, 1);
}

TEST_F(View_Events_Test, KeysTypedAheadOfTheEditorAreDropped)
{
    Open_Sheet();
    double value = 4;
    Click(45, 36);
    Keys("77");  // typed before the editor opened
    Move(45, 36);
    Keys("5");
    Key(13);
    Code(CODE_OK);
    Run([&](int v) { View_Add_Float_Edit(v, 40, 40, &value, "%6.1f", 0x1000, 0, nullptr); });
    EXPECT_DOUBLE_EQ(value, 5);
}

// --- Text edits -------------------------------------------------------------------------

TEST_F(View_Events_Test, TextEditStopsAtItsEditableLength)
{
    struct Case {
        const char *what;
        std::string initial;
        const char *typed;
        std::string expected;
    };
    const Case cases[] = {
        {"padded field", "abc     ", "0123456789", "01234567"},
        {"short input padded", "abc     ", "xy", "xy      "},
        // Longer than any fixed working copy would hold.
        {"600 characters", std::string(600, 'a'), "Q", "Q" + std::string(599, ' ')},
        {"511 characters", std::string(511, 'b'), "R", "R" + std::string(510, ' ')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Open_Sheet();
        // The caller's buffer with a guard behind its terminating zero.
        std::vector<char> buffer(c.initial.begin(), c.initial.end());
        buffer.push_back('\0');
        buffer.push_back('#');
        int enabled = 1;
        Click_Field(45, 36);
        Keys(c.typed);
        Key(13);
        Code(CODE_OK);
        Run([&](int v) {
            View_Add_Text_Edit(v, 40, 40, buffer.data(), 0x1000, 0, &enabled);
            View_Set_Text_Edit_Width(v, 20);
        });
        EXPECT_EQ(std::string(buffer.data()), c.expected);
        EXPECT_EQ(buffer.back(), '#');
    }
}

// A change callback earlier in the Enter sequence empties the text edit's
// buffer: the editor still has the field's whole editable length, shown in
// full or scrolled in a narrower field, and the copy back stays inside the
// caller's buffer.
char *emptied_text = nullptr;
int Empty_Text(void *)
{
    emptied_text[0] = '\0';
    return 0;
}

TEST_F(View_Events_Test, TextEditEmptiedBeforeItsTurnKeepsItsLength)
{
    for (int shown : {0, 20}) {   // 0: the field shows its whole length
        SCOPED_TRACE(shown);
        TearDown();
        SetUp();
        Open_Sheet();
        std::vector<char> buffer(40, 'a');
        buffer.push_back('\0');
        buffer.push_back('#');
        emptied_text = buffer.data();
        double number = 1;
        const std::string typed = "0123456789012345678901234567890123456789";
        Click_Field(45, 36);
        Key(13);  // the float edit left as it is; its callback empties the text
        Keys((typed + "XY").c_str());   // two more than the field takes
        Key(13);
        Code(CODE_OK);
        Run([&](int v) {
            View_Add_Float_Edit(v, 40, 40, &number, "%6.1f", 0x1000, 0, nullptr);
            View_Set_Change_Callback(v, Empty_Text);
            View_Add_Text_Edit(v, 40, 70, buffer.data(), 0x1000, 0, nullptr);
            if (shown > 0)
                View_Set_Text_Edit_Width(v, shown);
        });
        EXPECT_EQ(std::string(buffer.data()), typed);
        EXPECT_EQ(buffer.back(), '#');
    }
}

// --- Drop-down lists ----------------------------------------------------------------------

TEST_F(View_Events_Test, ListPopupChoosesAndShowsGreyedEntry)
{
    const int grey = Nearest_RGB_Color(128, 128, 128);
    const View_List_Item items[] = {{0, "eins"}, {grey, "zwei"}, {0, "drei"}};

    struct Case {
        const char *what;
        std::function<void()> script;  // after the click that opens the popup
        int selection;
        double number;  // the float edit after the list
        int acted;
    };
    // The list field at (40, 40), 10 characters wide; rows of its popup
    // below the field: row k spans screen y ey + 8 + 13k .. ey + 20 + 13k.
    const int ey = VIEW_Y1 + 40;
    const Case cases[] = {
        {"Enter takes the highlight and moves on",
         [] {
             Key(336);
             Key(336);
             Key(13);
             Keys("7");  // the float edit after the list
             Key(13);
         },
         2, 7, 1},
        {"click on the greyed row ends the sequence",
         [&] {
             Push(EVENT_MOUSE_MOVE, VIEW_X1 + 50, ey + 8 + 13 + 5);
             Push(EVENT_MOUSE_DOWN, VIEW_X1 + 50, ey + 8 + 13 + 5, 1);
             Push(EVENT_MOUSE_UP, VIEW_X1 + 50, ey + 8 + 13 + 5, 1);
         },
         1, 0, 1},
        {"another key closes without a change",
         [] {
             Key(336);
             Key('x');
         },
         0, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        changes = Change_Record{};
        Open_Sheet();
        int selection = 0, enabled = 1;
        double number = 0;
        // Whether the greyed entry was on the screen while the popup was up.
        static int grey_pixels;
        static int grey_index;
        grey_pixels = 0;
        grey_index = grey;
        Define_Call_Allways_Function([] {
            int n = 0;
            for (int y = VIEW_Y1 + 40; y < VIEW_Y1 + 120; ++y)
                for (int x = VIEW_X1 + 30; x < VIEW_X1 + 160; ++x)
                    n += Px_Screen_Pixel(x, y) == grey_index;
            grey_pixels = std::max(grey_pixels, n);
        });
        Activate_Call_Allways_Function(1);
        Click_Field(45, 36);
        c.script();
        Code(CODE_OK);
        int acted = 0;
        Run(
            [&](int v) {
                View_Add_List(v, 40, 40, items, 0x1000, 10, 3, &selection, &enabled);
                View_Set_Change_Callback(v, Record_Change);
                View_Add_Float_Edit(v, 40, 200, &number, "%6.1f", 0x1000, 0, &enabled);
            },
            &acted);
        Activate_Call_Allways_Function(0);
        EXPECT_EQ(selection, c.selection);
        EXPECT_DOUBLE_EQ(number, c.number);
        EXPECT_EQ(acted, c.acted);
        EXPECT_EQ(changes.calls, 1);  // once per edit, changed or not
        EXPECT_EQ(changes.last, c.selection);
        EXPECT_GT(grey_pixels, 20);
    }
}

// --- Action areas, clickable texts, bitmap buttons ------------------------------------

TEST_F(View_Events_Test, TargetsOfAreasTextsAndButtons)
{
    Open_Sheet();
    int area_target = 0, text_target = 0, button_target = 0, off_target = 0;
    int on = 1, off = 0;
    std::vector<int> seen;  // text target after each pass
    Click(60, 60);    // the action area
    Click(42, 107);   // the clickable text
    Click(300, 300);  // nothing: the text's target is reset, the step still acts
    Click(305, 25);   // the bitmap button
    Click(355, 25);   // the disabled one
    Code(CODE_OK);
    int acted = 0;
    Run(
        [&](int v) {
            seen.push_back(text_target);
            View_Add_Action_Area(v, 20, 50, 120, 80, 17, &area_target);
            View_Add_Clickable_Text(v, 40, 110, "Klick", 0x1000, 0, 0, 5, 33, &text_target);
            View_Add_Bitmap_Button(v, 300, 20, 30, 20, "missing.bmp", 0, -1, 0, "Tipp", 44, &button_target, &on);
            View_Add_Bitmap_Button(v, 350, 20, 30, 20, "missing.bmp", 0, -1, 0, nullptr, 55, &off_target, &off);
        },
        &acted);
    EXPECT_EQ(area_target, 17);
    EXPECT_EQ(button_target, 44);
    EXPECT_EQ(off_target, 0);
    EXPECT_EQ(text_target, 0);
    EXPECT_EQ(acted, 4);
    // Passes: start, after area, after text (33), after the empty click (0).
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen[2], 33);
    EXPECT_EQ(seen[3], 0);
}

// --- Short keys ------------------------------------------------------------------------------

TEST_F(View_Events_Test, ShortKeysFollowTheUserSettings)
{
    struct Case {
        const char *what;
        const char *setting;  // environment variable switched on, or none
        int key;
        bool with_target;
        int result;
        int break_target, ok_target, help_target;
        int left_queued;  // events still queued (the closing code behind the key)
    };
    const Case cases[] = {
        {"ESC on", "QVS_UseSheetBreakShortKey", 27, true, 1, 101, 0, 0, 1},
        {"Enter on", "QVS_UseSheetOkShortKey", 13, true, 1, 0, 102, 0, 1},
        {"F1 on", "QVS_UseSheetHelpShortKey", 315, true, 1, 0, 0, 103, 1},
        // Switched off, ESC and Enter end the tracking and stay for the
        // sheet, which answers them with its break and OK buttons.
        {"ESC off", nullptr, 27, true, 0, 0, 0, 0, 2},
        {"Enter, only ESC on", "QVS_UseSheetBreakShortKey", 13, true, 0, 0, 0, 0, 2},
        {"another key off", nullptr, 'a', true, 0, 0, 0, 0, 1},
        {"ESC on, no target", "QVS_UseSheetBreakShortKey", 27, false, 0, 0, 0, 0, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // The settings are read by the first view of the run.
        if (c.setting != nullptr)
            setenv(c.setting, "1", 1);
        Open_Sheet();
        int break_target = 0, ok_target = 0, help_target = 0;
        if (c.with_target) {
            View_Set_Break_Key(view, 101, &break_target);
            View_Set_OK_Key(view, 102, &ok_target);
            View_Set_Help_Key(view, 103, &help_target);
        }
        msStCu(VIEW_X1 + 50, VIEW_Y1 + 50);
        M_LEFT = 0;
        Key(c.key);
        Code(CODE_OK);  // ends the hover tracking where the key does not
        EXPECT_EQ(View_Handle_Events(view), c.result);
        EXPECT_EQ(break_target, c.break_target);
        EXPECT_EQ(ok_target, c.ok_target);
        EXPECT_EQ(help_target, c.help_target);
        EXPECT_EQ(Queue_Size(), c.left_queued);
        Queue_Reset();
        if (c.setting != nullptr)
            unsetenv(c.setting);
    }
}

TEST_F(View_Events_Test, BadHandleDoesNothing)
{
    EXPECT_EQ(View_Handle_Events(-1), 0);
    EXPECT_EQ(View_Handle_Events(VIEW_MAX_AREAS), 0);
    EXPECT_EQ(View_Handle_Events(3), 0);  // a free slot
}

// --- Scrolling into sight --------------------------------------------------------------------

TEST_F(View_Events_Test, ScrollIntoRightAlignsANarrowRectangle)
{
    Open_Sheet(1, 1);
    View_Add_Rectangle(view, 0, 0, 2000, 1500, 0);
    View_Finish(view);
    int vw = 0, vh = 0;
    View_Size(view, &vw, &vh);
    ASSERT_EQ(vw, 500 - 17);
    ASSERT_EQ(vh, 400 - 17);
    // Partly below and right of the view, narrower than it.
    View_Scroll_Into(view, 600, 300, 700, 450);
    int sx = 0, sy = 0;
    View_Get_Scroll_Position(view, &sx, &sy);
    EXPECT_EQ(sx, 700 - vw);  // tx = x2' - vw
    EXPECT_EQ(sy, 450 - vh);  // ty = y2' - vh
    // Already visible: no move.
    View_Scroll_Into(view, sx + 10, sy + 10, sx + 20, sy + 20);
    int sx2 = 0, sy2 = 0;
    View_Get_Scroll_Position(view, &sx2, &sy2);
    EXPECT_EQ(sx2, sx);
    EXPECT_EQ(sy2, sy);
    // A rectangle wider than the view goes to its left edge.
    View_Scroll_Into(view, 1000, 0, 1800, 50);
    View_Get_Scroll_Position(view, &sx2, &sy2);
    EXPECT_EQ(sx2, 1000);
    EXPECT_EQ(sy2, 0);
}

TEST_F(View_Events_Test, FieldCutOffAtTheTopIsNotTaken)
{
    Open_Sheet(0, 1);
    double value = 1;
    View_Add_Rectangle(view, 0, 0, 100, 1500, 0);
    View_Finish(view);
    int dx = 0, dy = 30;
    View_Scroll_By(view, &dx, &dy);
    ASSERT_EQ(dy, 30);
    View_Finish(view);
    // The field's baseline at content 40 lies 10 pixels below the top: less
    // than the 12 a field needs, so the click falls through.
    Push(EVENT_MOUSE_DOWN, VIEW_X1 + 45, VIEW_Y1 + 10 - 4, 1);
    Push(EVENT_MOUSE_UP, VIEW_X1 + 45, VIEW_Y1 + 10 - 4, 1);
    Code(CODE_OK);
    int acted = 0;
    Run(
        [&](int v) {
            View_Add_Rectangle(v, 0, 0, 100, 1500, 0);
            View_Add_Float_Edit(v, 40, 40, &value, "%6.1f", 0x1000, 0, nullptr);
        },
        &acted);
    EXPECT_EQ(acted, 0);
    EXPECT_DOUBLE_EQ(value, 1);
}

}  // namespace
