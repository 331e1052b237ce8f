// The text-area editor driven through a sheet: typing, the cursor keys,
// selections by keys and by dragging, the clipboard, the context menu, the
// capacity limit; the line layout; New_Text_Buffer.
#include "tests/dialog/sheet_fixture.h"

#include "dialog/view.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace sheet_test;

namespace {

// The text area lies at content (20, 20)-(320, 120); its first line's
// boundary 0 is at content x 27, the line's band at content y 27..40.
constexpr int AREA_X1 = 20, AREA_Y1 = 20, AREA_X2 = 320, AREA_Y2 = 120;
constexpr int LINE0_X = AREA_X1 + 7, LINE0_Y = AREA_Y1 + 10;

class Text_Area_Test : public Sheet_Test {};

TEST_F(Text_Area_Test, EditingByKeysMouseAndClipboard)
{
    struct Case {
        const char *what;
        const char *initial;
        int capacity;
        const char *clipboard;      // preset, or none
        std::function<void()> script;  // after the click at the text start
        std::string expected;
        const char *clipboard_after;  // or none
    };
    auto keys = [](std::initializer_list<int> codes) {
        return [list = std::vector<int>(codes)] {
            for (int k : list)
                Key(k);
        };
    };
    const Case cases[] = {
        // Right x3 -> caret 3; "d"; Home; "X"; End -> on the newline; Enter;
        // Ctrl+A selects "Xabcd\n" (all but the final newline); Ctrl+C;
        // Ctrl+End; Ctrl+V.
        {"typing, cursor keys, copy and paste", "abc\n", 40, nullptr,
         keys({333, 333, 333, 'd', 327, 'X', 335, 13, 1, 3, 373, 22}), "Xabcd\nXabcd\n\n", "Xabcd\n"},
        {"typing at full capacity", "abc\n", 4, nullptr, keys({'x', 13}), "abc\n", nullptr},
        {"Del on the final newline", "abc\n", 40, nullptr, keys({373, 339}), "abc\n", nullptr},
        {"Backspace at the start", "abc\n", 40, nullptr, keys({375, 8}), "abc\n", nullptr},
        {"Ctrl+A keeps the final newline", "abc\n", 40, nullptr, keys({1, 8}), "\n", nullptr},
        {"Backspace then Del", "abcd\n", 40, nullptr, keys({333, 333, 8, 339}), "ad\n", nullptr},
        {"Up keeps the column", "ab\ncd\n", 40, nullptr, keys({373, 328, 'Z'}), "abZ\ncd\n", nullptr},
        {"Down to a shorter line", "abc\nd\n", 40, nullptr, keys({333, 333, 336, 'Z'}), "abc\ndZ\n", nullptr},
        {"cut and paste back", "abc\n", 40, nullptr, keys({1, 24, 22}), "abc\n", "abc"},
        {"CR LF pasted as one break", "x\n", 40, "a\r\nb", keys({373, 22}), "xa\nb\n", nullptr},
        {"lone CR pasted as a break", "\n", 40, "a\rb\rc", keys({22}), "a\nb\nc\n", nullptr},
        {"paste stops at capacity", "ab\n", 5, "12345", keys({22}), "12ab\n", nullptr},
        {"selection by dragging replaced by typing", "abc\n", 40, nullptr,
         [] {
             Press(LINE0_X, LINE0_Y);
             Move(LINE0_X + 15, LINE0_Y);  // boundary 2: 8 * 2 - 3 + 2
             Release(LINE0_X + 15, LINE0_Y);
             Key('Q');
         },
         "Qc\n", nullptr},
        {"a click without dragging selects nothing", "abc\n", 40, nullptr,
         [] {
             Key(1);  // Ctrl+A
             Click(LINE0_X + 7, LINE0_Y);  // caret to boundary 1, selection gone
             Key('Q');
         },
         "aQbc\n", nullptr},
        {"wheel towards the user moves lines and caret down", "1\n2\n3\n4\n5\n6\n7\n8\n", 40, nullptr,
         [] {
             Set_MouseWheel_Activity(1);
             Push(EVENT_MOUSE_SCROLL, 0, 0, -1);
             Key('X');
         },
         "1\nX2\n3\n4\n5\n6\n7\n8\n", nullptr},
        {"wheel with every line shown does nothing", "1\n2\n", 40, nullptr,
         [] {
             Set_MouseWheel_Activity(1);
             Push(EVENT_MOUSE_SCROLL, 0, 0, -1);
             Key('X');
         },
         "X1\n2\n", nullptr},
        {"special character from the context menu", "abc\n", 40, nullptr,
         [] {
             Push(EVENT_MOUSE_DOWN, VIEW_X1 + 100, VIEW_Y1 + 60, 2);
             Push(EVENT_MOUSE_UP, VIEW_X1 + 100, VIEW_Y1 + 60, 2);
             Code(1);    // "Sonderzeichen"
             Key(0x84);  // the character picked
         },
         "äabc\n", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Open_Sheet();
        if (c.clipboard != nullptr)
            QVSSetClipboardText(c.clipboard);
        char *buffer = New_Text_Buffer(c.initial, c.capacity);
        Click(LINE0_X, LINE0_Y);  // starts the editing, caret at the start
        c.script();
        Click(400, 300);  // outside the text area: the editing ends
        Code(CODE_OK);
        int acted = 0;
        Run(
            [&](int v) {
                View_Add_Text_Area(v, AREA_X1, AREA_Y1, AREA_X2, AREA_Y2, buffer, c.capacity, 0, View_White_Colour(), 1,
                                   nullptr);
            },
            &acted);
        EXPECT_EQ(std::string(buffer), c.expected);
        EXPECT_EQ(acted, 0);  // a text-area edit reports nothing itself
        if (c.clipboard_after != nullptr) {
            char clip[64];
            QVSGetClipboardText(clip, sizeof clip);
            EXPECT_STREQ(clip, c.clipboard_after);
        }
        Mem_Release(&buffer);
    }
}

TEST_F(Text_Area_Test, ContentsArePaintedBeforeAnyEditing)
{
    Open_Sheet();
    const int ink = Nearest_RGB_Color(0, 0, 255);
    const int fill = Nearest_RGB_Color(255, 140, 140);
    char *buffer = New_Text_Buffer("Zeile eins\nZeile zwei\n", 44);
    View_Add_Text_Area(view, AREA_X1, AREA_Y1, AREA_X2, AREA_Y2, buffer, 44, ink, View_White_Colour(), 1, nullptr);
    View_Finish(view);
    auto count = [](int x1, int y1, int x2, int y2, int colour) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                n += Px_Screen_Pixel(x, y) == colour;
        return n;
    };
    const int X1 = VIEW_X1 + AREA_X1, Y1 = VIEW_Y1 + AREA_Y1, X2 = VIEW_X1 + AREA_X2, Y2 = VIEW_Y1 + AREA_Y2;
    // Both lines drawn: baselines at y1 + 16 and y1 + 30.
    EXPECT_GT(count(X1 + 7, Y1 + 6, X1 + 100, Y1 + 18, ink), 30);
    EXPECT_GT(count(X1 + 7, Y1 + 20, X1 + 100, Y1 + 32, ink), 30);
    // The fill bar: (x2 - x1 - 7) * 22 / 44 pixels long, 2 high.
    EXPECT_EQ(count(X1, Y2 - 3, X2, Y2 - 2, fill), (AREA_X2 - AREA_X1 - 7) * 22 / 44 * 2);
    View_Clear(view);
    Mem_Release(&buffer);
}

// Where the popup of a drop-down list opens: below the field when it fits,
// else above, else on the larger side with a scroll bar.
TEST_F(Text_Area_Test, ListPopupPlacement)
{
    struct Case {
        int count, ey;
        int top;
        bool scroll_bar;
    };
    const Case cases[] = {
        // 40 items: 40 * 13 + 6 = 526, not below 768 - 700 - 30, but below
        // 700 - 30: above, top 700 - 526 - 13.
        {40, 700, 161, false},
        // 100 items fit nowhere: the larger side (above, 400 > 368) with
        // (400 - 48) / 13 = 27 rows, 27 * 13 + 6 = 357 high: top 400 - 357 - 13.
        {100, 400, 30, true},
        {3, 300, 305, false},  // below: top ey + 5
    };
    static std::vector<View_List_Item> items;
    static int popup_colour, track_colour, top_seen, track_seen;
    // Palette entries of their own, so that nothing else on the screen
    // shares them.
    pxSCR(251, 235, 255, 255);
    pxSCR(252, 201, 237, 237);
    popup_colour = Nearest_RGB_Color(235, 255, 255);
    track_colour = Nearest_RGB_Color(201, 237, 237);
    ASSERT_EQ(popup_colour, 251);
    ASSERT_EQ(track_colour, 252);
    Open_Sheet();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.count);
        items.assign(static_cast<size_t>(c.count), View_List_Item{0, "Eintrag"});
        int selection = 0;
        View_Clear(view);
        View_Add_List(view, 40, 40, items.data(), 0x1000, 12, c.count, &selection, nullptr);
        View_Element *list = View_Record(view)->last;
        top_seen = -1;
        track_seen = 0;
        Define_Call_Allways_Function([] {
            for (int y = 0; y < NPIXEL_Y && top_seen < 0; ++y)
                for (int x = 0; x < NPIXEL_X; ++x)
                    if (Px_Screen_Pixel(x, y) == popup_colour) {
                        top_seen = y;
                        break;
                    }
            for (int y = 0; y < NPIXEL_Y; ++y)
                for (int x = 0; x < NPIXEL_X; ++x)
                    track_seen += Px_Screen_Pixel(x, y) == track_colour;
        });
        Activate_Call_Allways_Function(1);
        Key(336);
        Key(13);
        EXPECT_EQ(View_Text_List_Popup(240, c.ey, list), 1);
        Activate_Call_Allways_Function(0);
        EXPECT_EQ(selection, 1);
        EXPECT_EQ(top_seen, c.top);
        EXPECT_EQ(track_seen > 0, c.scroll_bar);
    }
    View_Clear(view);
}

TEST_F(Text_Area_Test, LinesWrapAtTheLastBlankOrAtTheWidth)
{
    struct Case {
        const char *text;
        std::vector<int> starts;  // offsets of the visual lines, then the end
    };
    // Width 57: 37 pixels available, 5 characters of 8n - 3 fit, 6 do not.
    const Case cases[] = {
        {"abcdefghij\n", {0, 6, 11}},  // no blank: the overflowing character stays
        {"ab cdefgh\n", {0, 3, 10}},   // broken after the blank, which stays
        {"abc\n\nde\n", {0, 4, 5, 8}}, {"abcde\n", {0, 6}}, {"", {0}},
    };
    Open_Sheet();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        char *buffer = New_Text_Buffer(text.c_str(), static_cast<int>(text.size()) + 10);
        View_Clear(view);
        View_Add_Text_Area(view, 0, 0, 57, 100, buffer, static_cast<int>(text.size()) + 10, 0, 0, 0, nullptr);
        View_Set_Text_Area_Font(view, 0);  // fixed metrics
        Text_Area_State *state = std::get<View_Text_Area_Payload>(View_Record(view)->last->payload).state.get();
        state->x1 = 0;
        state->y1 = 0;
        state->x2 = 57;
        state->y2 = 100;
        Text_Area_Layout(state);
        std::vector<int> starts;
        for (int i = 0; i < state->line_count; ++i)
            starts.push_back(static_cast<int>(state->line_table[i] - buffer));
        EXPECT_EQ(starts, c.starts);
        EXPECT_EQ(state->visible_lines, (100 - 22) / 14);
        View_Clear(view);
        Mem_Release(&buffer);
    }
}

TEST_F(Text_Area_Test, LineTableGrowsForManyLines)
{
    Open_Sheet();
    std::string text;
    for (int i = 0; i < 120; ++i)
        text += "x\n";
    char *buffer = New_Text_Buffer(text.c_str(), static_cast<int>(text.size()));
    View_Add_Text_Area(view, 0, 0, 200, 100, buffer, static_cast<int>(text.size()), 0, 0, 0, nullptr);
    Text_Area_State *state = std::get<View_Text_Area_Payload>(View_Record(view)->last->payload).state.get();
    state->x2 = 200;
    state->y2 = 100;
    Text_Area_Layout(state);
    EXPECT_EQ(state->line_count, 121);
    EXPECT_EQ(state->line_capacity, 200);  // 50, then 4 x 50
    View_Clear(view);
    Mem_Release(&buffer);
}

TEST(New_Text_Buffer, CopiesBoundedAndZeroed)
{
    char *none = New_Text_Buffer(nullptr, 10);
    ASSERT_NE(none, nullptr);
    EXPECT_STREQ(none, "\n");
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(none[i], '\0');
    char *cut = New_Text_Buffer("abcdef", 3);
    EXPECT_STREQ(cut, "abc");
    char *longer = New_Text_Buffer("ab", 8);
    EXPECT_STREQ(longer, "ab");
    for (int i = 2; i <= 8; ++i)
        EXPECT_EQ(longer[i], '\0');
    EXPECT_EQ(New_Text_Buffer("x", -1), nullptr);
    Mem_Release(&none);
    Mem_Release(&cut);
    Mem_Release(&longer);
}

}  // namespace
