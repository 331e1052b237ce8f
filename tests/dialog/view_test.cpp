// View areas: the content extent of every element kind, the slot table, the
// scroll rules, the freeing of owned storage, and the painted look of a sheet
// with one element of each kind (saved as scratch/view_sheet.png in the build
// folder for a person to look at).
#include <gtest/gtest.h>

#include "common/memory.h"
#include "common/text_screen.h"
#include "dialog/view_internal.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "tests/test_support.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// A 24-bit uncompressed BMP whose pixel (x, y) (top row 0) has colour(x, y)
// as 0xRRGGBB.
template <class F>
std::string Make_Bmp(int width, int height, F colour)
{
    const int row = (width * 3 + 3) / 4 * 4;
    const int size = 54 + row * height;
    std::string b(static_cast<size_t>(size), '\0');
    auto put32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[static_cast<size_t>(at + i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, static_cast<uint32_t>(size));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    put32(22, static_cast<uint32_t>(height));
    b[26] = 1;
    b[28] = 24;
    put32(34, static_cast<uint32_t>(row * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t c = colour(x, y);
            size_t at = static_cast<size_t>(54 + (height - 1 - y) * row + x * 3);
            b[at] = static_cast<char>(c & 0xFF);
            b[at + 1] = static_cast<char>((c >> 8) & 0xFF);
            b[at + 2] = static_cast<char>((c >> 16) & 0xFF);
        }
    return b;
}

int Count_Pixels(int x1, int y1, int x2, int y2, int colour)
{
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            n += Px_Screen_Pixel(x, y) == colour;
    return n;
}

class View_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Gui_Reset();
        Queue_Reset();
        View_Reset_For_Tests();
        Init_Grafik_Mode();
        // Placements worked out by hand in the fixed metrics (8n - 3); the
        // proportional font is checked in tests/platform/screen_test.cpp.
        Gui_Fixed_Metrics_For_Tests(1);
        // The views' default background gets an entry of its own, as the
        // program's palette gives it.
        pxSCR(250, 255, 251, 240);
    }
    void TearDown() override
    {
        View_Reset_For_Tests();
        Gui_Reset();
        Queue_Reset();
    }
    // A sheet over most of the screen and a view on it.
    int Sheet_And_View(int x1, int y1, int x2, int y2, int hslider, int vslider)
    {
        Define_Prop_Sheet(60, 60, 960, 700, 0, 0, "Test", 100, 0);
        return View_Create(x1, y1, x2, y2, hslider, vslider);
    }
};

// --- Content extent -------------------------------------------------------------

TEST_F(View_Test, ContentExtentOfEachKind)
{
    const int tw6 = Text_Width_In_Font("ABCDEF", 0x1000);  // 8 * 6 - 3 = 45
    ASSERT_EQ(tw6, 45);
    static int on = 1, value = 0, selection = 0;
    static double number = 0;
    static char buffer[] = "abcd      ";
    static char area_text[64] = "Text\n";
    static const View_List_Item items[] = {{0, "eins"}, {0, "zwei"}};
    static const unsigned char mask[6] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    static const View_Picture picture = {8, 6, 1, mask};
    const int list_width = View_List_Width(12);  // 12 characters of 8 pixels
    ASSERT_EQ(list_width, 96);

    struct Case {
        const char *what;
        void (*add)(int view);
        int width, height;
    };
    const Case cases[] = {
        // align 1: x = 300 - 45 = 255; right 255 + 45 + 10
        {"right-aligned text", [](int v) { View_Add_Text(v, 300, 40, "ABCDEF", 0x1000, 0, 1); }, 310, 50},
        {"text", [](int v) { View_Add_Text(v, 20, 30, "ABCDEF", 0x1000, 0, 0); }, 75, 40},
        // top edge + 10, not the bottom
        {"action area", [](int v) { View_Add_Action_Area(v, 10, 100, 200, 400, 1, &value); }, 210, 110},
        {"rectangle", [](int v) { View_Add_Rectangle(v, 120, 80, 5, 5, 0); }, 120, 80},
        {"bitmap button", [](int v) { View_Add_Bitmap_Button(v, 10, 10, 40, 41, "x.bmp", 0, 0, 0, 0, 1, &value, &on); },
         50, 51},
        {"line", [](int v) { View_Add_Line(v, 200, 10, 20, 90, 0); }, 210, 100},
        {"bitmap", [](int v) { View_Add_Bitmap(v, "x.bmp", 5, 6, 70, 80, 0); }, 80, 90},
        {"custom", [](int v) { View_Add_Custom(v, 5, 6, 70, 80, nullptr, nullptr); }, 80, 90},
        {"image", [](int v) { View_Add_Image(v, nullptr, 5, 6, 70, 80, 0); }, 80, 90},
        // max(20 + 10, 20 + 8 + 9), max(30 + 10, 30 + 6 + 9)
        {"picture", [](int v) { View_Add_Picture(v, 20, 30, &picture, 0); }, 37, 45},
        {"rotated 90", [](int v) { View_Add_Rotated_Text(v, 20, 30, "ABCDEF", 0x1000, 0, 90); }, 30, 40},
        {"rotated 270", [](int v) { View_Add_Rotated_Text(v, 20, 30, "ABCDEF", 0x1000, 0, 270); }, 30, 85},
        {"rotated 45 = plain", [](int v) { View_Add_Rotated_Text(v, 20, 30, "ABCDEF", 0x1000, 0, 45); }, 75, 40},
        {"check box", [](int v) { View_Add_Checkbox(v, 20, 30, "ABCDEF", 0x1000, 0, &value, &on); }, 75, 40},
        {"check box without label", [](int v) { View_Add_Checkbox(v, 20, 30, nullptr, 0x1000, 0, &value, &on); }, 30,
         40},
        // "%6.2f" of 0 is "  0.00": the field is 6 characters; extent from the value
        {"float edit", [](int v) { View_Add_Float_Edit(v, 20, 30, &number, "%6.2f", 0x1000, 0, &on); }, 20 + 45 + 10,
         40},
        {"text edit", [](int v) { View_Add_Text_Edit(v, 20, 30, buffer, 0x1000, 0, &on); }, 20 + 77 + 10, 40},
        {"list", [](int v) { View_Add_List(v, 20, 30, items, 0x1000, 12, 2, &selection, &on); }, 20 + 96 + 10, 40},
        {"picture list", [](int v) { View_Add_Picture_List(v, 20, 30, "s.bmp", 40, 20, 3, 0, &selection, &on); },
         20 + 40 + 31, 30 + 20 + 16},
        {"text area", [](int v) { View_Add_Text_Area(v, 10, 20, 300, 200, area_text, 60, 0, 15, 1, &on); }, 304, 204},
        {"marker", [](int v) { View_Add_Marker(v, 7); }, 0, 0},
    };
    int view = Sheet_And_View(100, 100, 600, 500, 0, 0);
    ASSERT_GE(view, 0);
    for (const Case &c : cases) {
        View_Clear(view);
        c.add(view);
        int w = -1, h = -1;
        View_Get_Extent(view, &w, &h);
        EXPECT_EQ(w, c.width) << c.what;
        EXPECT_EQ(h, c.height) << c.what;
    }
    // The right-aligned text keeps its left end.
    View_Clear(view);
    View_Add_Text(view, 300, 40, "ABCDEF", 0x1000, 0, 1);
    EXPECT_EQ(View_Record(view)->first->x1, 255);
    View_Clear(view);
    int w = -1, h = -1;
    View_Get_Extent(view, &w, &h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

TEST_F(View_Test, FontStyleBitsAndFieldLengths)
{
    int view = Sheet_And_View(100, 100, 600, 500, 0, 0);
    struct Case {
        int font, style, code;
    };
    const Case cases[] = {
        {0x1000, 0, 0x1000},
        {0x11000, 1, 0x1000},
        {0x1000 | 0x10000 | 0x20000, 2, 0x1000},
        {0x1000 | 0x10000 | 0x40000, 3, 0x1000},
        {0x1003 | 0x40000 | 0x20000, 2, 0x1003},
    };
    for (const Case &c : cases) {
        View_Clear(view);
        View_Add_Text(view, 10, 20, "x", c.font, 0, 0);
        EXPECT_EQ(View_Record(view)->first->style, c.style) << std::hex << c.font;
        EXPECT_EQ(View_Record(view)->first->font, c.code) << std::hex << c.font;
    }
    // Other text-like kinds know the bold bit only; edits drop 0x1000.
    static int on = 1, value = 0;
    static double number;
    number = 123456.789;   // again on each repetition of the test
    View_Clear(view);
    View_Add_Checkbox(view, 10, 20, "a", 0x1000 | 0x40000, 0, &value, &on);
    EXPECT_EQ(View_Record(view)->last->style, 0);
    View_Add_Float_Edit(view, 10, 40, &number, "%5.1f", 0x11003, 0, &on);
    View_Element *edit = View_Record(view)->last;
    EXPECT_EQ(edit->font, 3);
    EXPECT_EQ(edit->style, 1);
    EXPECT_EQ(std::get<View_Float_Edit_Payload>(edit->payload).field_length, 5);  // "  0.0"
    // A value wider than the field is never cut (123456.8 would show as
    // "12345", another number): it loses decimals, else it shows as '*'.
    char shown[64];
    View_Format_Float(edit, shown, sizeof shown);
    EXPECT_STREQ(shown, "*****");
    number = 1234.56;
    View_Format_Float(edit, shown, sizeof shown);
    EXPECT_STREQ(shown, " 1235");
    number = -3.25;
    View_Format_Float(edit, shown, sizeof shown);
    EXPECT_STREQ(shown, " -3.2");
}

TEST_F(View_Test, SettersActOnTheLastElementOfTheirKindOnly)
{
    int view = Sheet_And_View(100, 100, 600, 500, 0, 0);
    static int on = 1, value = 0, selection = 7;
    static char buffer[] = "abcdefgh";
    static const View_List_Item items[5] = {{0, "a"}, {0, "b"}, {0, "c"}, {0, "d"}, {0, "e"}};
    View_Set_Disabled_Text(view, "nothing yet");  // empty list: no-op
    View_Add_List(view, 10, 20, items, 0x1000, 5, 5, &selection, &on);
    EXPECT_EQ(selection, 0);  // 7 is outside 0..4
    View_Set_Disabled_Text(view, "---");  // a list has none
    EXPECT_TRUE(std::holds_alternative<View_List_Payload>(View_Record(view)->last->payload));
    View_Add_Text_Edit(view, 10, 40, buffer, 0x1000, 0, &on);
    const auto &edit = std::get<View_Text_Edit_Payload>(View_Record(view)->last->payload);
    View_Set_Text_Edit_Width(view, 20);
    EXPECT_EQ(edit.visible_length, 8);  // not beyond the editable length
    View_Set_Text_Edit_Width(view, 3);
    EXPECT_EQ(edit.visible_length, 3);
    EXPECT_FALSE(edit.disabled_text.has_value());
    View_Set_Disabled_Text(view, "---");
    EXPECT_EQ(edit.disabled_text, "---");
    View_Add_Action_Area(view, 0, 0, 10, 10, 5, &value);
    View_Set_Action_Cursor(view, 18);
    View_Set_Action_Tooltip(view, "Hilfe", 0x11000, 0, 1);
    const auto &action = std::get<View_Action_Area_Payload>(View_Record(view)->last->payload);
    EXPECT_EQ(action.cursor, 18);
    EXPECT_EQ(action.tooltip_style, 17);  // bold 1 + flag 16
    EXPECT_EQ(action.tooltip_font, 0x1000);
    EXPECT_EQ(action.tooltip, "Hilfe");
    View_Pin_Last_Bitmap(view);   // the last element is no bitmap
    EXPECT_EQ(action.cursor, 18);
}

TEST_F(View_Test, CutAtMarker)
{
    int view = Sheet_And_View(100, 100, 600, 500, 0, 0);
    auto count = [&] {
        int n = 0;
        for (View_Element *e = View_Record(view)->first; e; e = e->next)
            ++n;
        return n;
    };
    View_Add_Marker(view, 1);
    View_Add_Text(view, 10, 20, "a", 0x1000, 0, 0);
    View_Add_Marker(view, 2);
    View_Add_Text(view, 10, 40, "b", 0x1000, 0, 0);
    View_Add_Marker(view, 2);
    View_Cut_At_Marker(view, 99);
    EXPECT_EQ(count(), 5);
    View_Cut_At_Marker(view, 2);  // the first marker with key 2 and all after it
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(View_Record(view)->last->kind, VIEW_TEXT);
    View_Add_Text(view, 10, 60, "c", 0x1000, 0, 0);  // appends behind the new last
    EXPECT_EQ(count(), 3);
    View_Cut_At_Marker(view, 1);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(View_Record(view)->first, nullptr);
    EXPECT_EQ(View_Record(view)->last, nullptr);
}

// --- Slots ------------------------------------------------------------------------

TEST_F(View_Test, TwentyFirstViewIsRefused)
{
    Define_Prop_Sheet(0, 0, 1000, 700, 0, 0, "Test", 100, 0);
    for (int i = 0; i < VIEW_MAX_AREAS; ++i)
        ASSERT_EQ(View_Create(10, 10, 100, 100, 0, 0), i);
    testing::internal::CaptureStdout();
    EXPECT_EQ(View_Create(10, 10, 100, 100, 0, 0), -1);
    EXPECT_EQ(View_Reserve(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "maximale Anzahl Scrollable_View_Areas erreicht\n"
                                                      "maximale Anzahl Scrollable_View_Areas erreicht\n");
    View_Destroy(7);
    EXPECT_EQ(View_Create(10, 10, 100, 100, 0, 0), 7);

    // A refused view and bad handles are no-ops.
    View_Add_Text(-1, 10, 10, "x", 0x1000, 0, 0);
    View_Add_Text(20, 10, 10, "x", 0x1000, 0, 0);
    EXPECT_EQ(View_Add_Bitmap_Button(-1, 0, 0, 1, 1, "b", 0, 0, 0, nullptr, 1, nullptr, nullptr), -1);
    EXPECT_EQ(View_Get_Background(-1), -1);
    EXPECT_EQ(View_Get_Background(20), -1);
    int w = 5, h = 5;
    View_Size(-1, &w, &h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    View_Destroy(3);
    EXPECT_EQ(View_Get_Background(3), -1);  // a free slot
    View_Finish(3);
    View_Clear(3);
}

TEST_F(View_Test, ReservedSlotGetsItsAreaLater)
{
    Define_Prop_Sheet(0, 0, 1000, 700, 0, 0, "Test", 100, 0);
    int view = View_Reserve();
    ASSERT_EQ(view, 0);
    View_Area *area = View_Record(view);
    EXPECT_EQ(area->area, VIEW_SLOT_RESERVED);
    EXPECT_EQ(area->activity, 0);
    EXPECT_EQ(area->background, Nearest_RGB_Color(255, 251, 240));
    View_Add_Text(view, 10, 20, "früh", 0x1000, 0, 0);
    EXPECT_EQ(View_Create(0, 0, 10, 10, 0, 0), 1);  // a reserved slot is not free
    View_Create_Reserved(view, 100, 100, 400, 300, 1, 1);
    EXPECT_NE(area->area, VIEW_SLOT_RESERVED);
    EXPECT_EQ(area->activity, 1);
    EXPECT_EQ(area->x2, 383);  // 17 pixels for each slider
    EXPECT_EQ(area->y2, 283);
    EXPECT_NE(area->first, nullptr);  // the elements added before stay
    int handle = area->area;
    View_Create_Reserved(view, 0, 0, 50, 50, 0, 0);  // only once
    EXPECT_EQ(area->area, handle);
}

// --- Scrolling --------------------------------------------------------------------

TEST_F(View_Test, FinishClearAndScrollRules)
{
    int view = Sheet_And_View(100, 100, 517, 417, 1, 1);  // visible 400 x 300
    View_Area *area = View_Record(view);
    int w, h;
    View_Size(view, &w, &h);
    ASSERT_EQ(w, 400);
    ASSERT_EQ(h, 300);
    Activate_Prop_Sheet();
    View_Add_Rectangle(view, 0, 0, 300, 1300, 1);  // taller than the view only
    View_Finish(view);
    EXPECT_EQ(ActivState_of_Button_PS(area->vslider), 1);
    EXPECT_EQ(ActivState_of_Button_PS(area->hslider), -1);

    // The user drags the slider; a rebuild keeps the position.
    Set_Scrollable_Area_PS(area->area, 0, 250);
    View_Clear(view);
    EXPECT_EQ(area->scroll_y, 250);
    View_Add_Rectangle(view, 0, 0, 300, 1300, 1);
    View_Finish(view);
    int sx = -1, sy = -1;
    View_Get_Scroll_Position(view, &sx, &sy);
    EXPECT_EQ(sy, 250);
    double fx = -1, fy = -1;
    View_Get_Scroll_Fraction(view, &fx, &fy);
    EXPECT_DOUBLE_EQ(fx, 0.0);           // that direction cannot scroll
    EXPECT_DOUBLE_EQ(fy, 250.0 / 1000);  // range 1300 - 300

    // Moves start from where the GUI area stands and stay within
    // 0 .. content - visible; a direction without a slider does not move.
    int dx = 30, dy = -400;
    View_Scroll_By(view, &dx, &dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, -250);
    EXPECT_EQ(area->scroll_y, 0);
    View_Finish(view);
    dy = 5000;
    View_Scroll_By(view, &dx, &dy);
    EXPECT_EQ(dy, 1000);
    EXPECT_EQ(area->scroll_y, 1000);
    View_Finish(view);
    View_Get_Scroll_Position(view, &sx, &sy);
    dy = -10;
    View_Scroll_By(view, &dx, &dy);
    EXPECT_EQ(dy, -10);
    EXPECT_EQ(area->scroll_y, sy - 10);

    // Fractions: applied by the next finish, truncated, negative = unchanged.
    View_Set_Scroll_Fraction(view, -1, 0.3337);
    EXPECT_EQ(area->scroll_y, 333);
    View_Set_Scroll_Fraction(view, 0.5, -1);
    EXPECT_EQ(area->scroll_x, 0);  // content narrower than the view
    EXPECT_EQ(area->scroll_y, 333);
    View_Set_Scroll_Fraction(view, 0, 7);
    EXPECT_EQ(area->scroll_y, 1000);
    View_Set_Scroll_Fraction(view, 0, 0.5);
    View_Finish(view);
    View_Get_Scroll_Position(view, &sx, &sy);
    EXPECT_EQ(sy, 500);

    // Content smaller than the view cannot be scrolled at all.
    View_Clear(view);
    View_Set_Scroll_Fraction(view, 0, 0);
    View_Add_Rectangle(view, 0, 0, 100, 100, 1);
    View_Finish(view);
    dx = 10;
    dy = 10;
    View_Scroll_By(view, &dx, &dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    EXPECT_EQ(area->scroll_y, 0);
    EXPECT_EQ(ActivState_of_Button_PS(area->vslider), -1);
}

// --- Freeing ------------------------------------------------------------------------

static void Add_One_Of_Each(int view)
{
    static int on = 1, value = 1, selection = 0, target = 0;
    static double number = 3.5;
    static char buffer[] = "Text    ";
    static char area_text[101] = "Zeile\n";
    static const View_List_Item items[] = {{0, "a"}, {0, "b"}};
    static const unsigned char mask[2] = {0xFF, 0xFF};
    static const View_Picture picture = {8, 2, 1, mask};
    View_Add_Text(view, 10, 20, "Text", 0x1000, 0, 0);
    View_Add_Rotated_Text(view, 10, 40, "Gedreht", 0x1000, 0, 90);
    View_Add_Line(view, 0, 0, 10, 10, 0);
    View_Add_Bitmap(view, "bild.bmp", 0, 0, 10, 10, 0);
    View_Add_Custom(view, 0, 0, 10, 10, nullptr, nullptr);
    View_Add_Picture(view, 0, 0, &picture, 0);
    View_Add_Checkbox(view, 30, 50, "Box", 0x1000, 0, &value, &on);
    View_Add_Radio(view, 30, 70, "Radio", 0x1000, 0, 1, &value, &on);
    View_Add_Clickable_Text(view, 30, 90, "Klick", 0x1000, 0, 0, 3, 4, &target);
    View_Add_Float_Edit(view, 30, 110, &number, "%6.2f", 0x1000, 0, &on);
    View_Set_Disabled_Text(view, "---");
    View_Add_Rectangle(view, 0, 0, 5, 5, 0);
    View_Add_Action_Area(view, 0, 0, 5, 5, 1, &target);
    View_Set_Action_Tooltip(view, "Tipp", 0x1000, 0, 0);
    View_Add_Marker(view, 1);
    View_Add_Image(view, nullptr, 0, 0, 5, 5, 0);
    View_Add_Text_Edit(view, 30, 130, buffer, 0x1000, 0, &on);
    View_Set_Disabled_Text(view, "aus");
    View_Add_List(view, 30, 150, items, 0x1000, 5, 2, &selection, &on);
    View_Add_Picture_List(view, 30, 170, "liste.bmp", 20, 10, 2, 0, &selection, &on);
    View_Add_Bitmap_Button(view, 30, 190, 20, 20, "knopf.bmp", 0, 0, 0, "Tipp", 5, &target, &on);
    View_Add_Text_Area(view, 30, 220, 300, 300, area_text, 100, 0, 15, 1, &on);
}

TEST_F(View_Test, ClearDestroyAndCutFreeWhatTheyOwn)
{
    int view = Sheet_And_View(100, 100, 600, 500, 0, 0);
    const int before = Block_Count();
    Add_One_Of_Each(view);
    EXPECT_GT(Block_Count(), before);
    View_Clear(view);
    EXPECT_EQ(Block_Count(), before);

    Add_One_Of_Each(view);
    View_Cut_At_Marker(view, 1);
    const int after_cut = Block_Count();
    View_Destroy(view);
    EXPECT_EQ(Block_Count(), before);
    EXPECT_LT(before, after_cut);
    EXPECT_EQ(View_Record(view), nullptr);

    int again = View_Create(100, 100, 600, 500, 0, 0);
    EXPECT_EQ(again, view);
    Add_One_Of_Each(again);
    View_Destroy_All();
    EXPECT_EQ(Block_Count(), before);
}

// Every constructor gives its element the payload its kind is read through;
// a kind built with another would fail only when first painted or clicked.
TEST_F(View_Test, EveryKindHoldsItsOwnPayload)
{
    int view = Sheet_And_View(100, 100, 600, 500, 0, 0);
    Add_One_Of_Each(view);
    std::set<int> kinds;
    for (const View_Element *e = View_Record(view)->first; e != nullptr; e = e->next) {
        kinds.insert(e->kind);
        const View_Payload &p = e->payload;
        bool fits = false;
        switch (e->kind) {
        case VIEW_TEXT: fits = std::holds_alternative<View_Text_Payload>(p); break;
        case VIEW_LINE:
        case VIEW_RECTANGLE: fits = std::holds_alternative<std::monostate>(p); break;
        case VIEW_BITMAP: fits = std::holds_alternative<View_Bitmap_Payload>(p); break;
        case VIEW_CUSTOM: fits = std::holds_alternative<View_Custom_Payload>(p); break;
        case VIEW_PICTURE: fits = std::holds_alternative<View_Picture_Payload>(p); break;
        case VIEW_ROTATED_TEXT: fits = std::holds_alternative<View_Rotated_Text_Payload>(p); break;
        case VIEW_CHECKBOX:
        case VIEW_RADIO: fits = std::holds_alternative<View_Choice_Payload>(p); break;
        case VIEW_CLICKABLE_TEXT: fits = std::holds_alternative<View_Clickable_Text_Payload>(p); break;
        case VIEW_FLOAT_EDIT: fits = std::holds_alternative<View_Float_Edit_Payload>(p); break;
        case VIEW_ACTION_AREA: fits = std::holds_alternative<View_Action_Area_Payload>(p); break;
        case VIEW_MARKER: fits = std::holds_alternative<View_Marker_Payload>(p); break;
        case VIEW_IMAGE: fits = std::holds_alternative<View_Image_Payload>(p); break;
        case VIEW_TEXT_EDIT: fits = std::holds_alternative<View_Text_Edit_Payload>(p); break;
        case VIEW_LIST: fits = std::holds_alternative<View_List_Payload>(p); break;
        case VIEW_PICTURE_LIST: fits = std::holds_alternative<View_Picture_List_Payload>(p); break;
        case VIEW_BITMAP_BUTTON: fits = std::holds_alternative<View_Bitmap_Button_Payload>(p); break;
        case VIEW_TEXT_AREA: fits = std::holds_alternative<View_Text_Area_Payload>(p); break;
        }
        EXPECT_TRUE(fits) << "kind " << e->kind;
    }
    EXPECT_EQ(kinds.size(), 19u) << "one element of every kind";
}

// --- Painting -----------------------------------------------------------------------

void Fill_Callback(int x1, int y1, int x2, int y2, void *user)
{
    pxFgc(*static_cast<int *>(user));
    pxRect(x1, y1, x2, y2);
}

TEST_F(View_Test, SheetWithEveryKindIsPainted)
{
    const std::string scratch = std::string(WALL_BINARY_DIR) + "/scratch";
    std::filesystem::create_directories(scratch);
    const std::string picture_file = scratch + "/view_picture.bmp";
    const std::string strip_file = scratch + "/view_button_strip.bmp";
    // A blue square with a white (transparent) border of 2 pixels.
    ASSERT_TRUE(test_support::Write_Bytes(picture_file, Make_Bmp(24, 24, [](int x, int y) {
                                              bool border = x < 2 || y < 2 || x > 21 || y > 21;
                                              return border ? 0xFFFFFFu : 0x0000FFu;
                                          })));
    // Four cells of 30 x 20: grey, green, yellow, red.
    ASSERT_TRUE(test_support::Write_Bytes(strip_file, Make_Bmp(120, 20, [](int x, int) {
                                              static const uint32_t cells[] = {0x808080, 0x00C000, 0xFFFF00, 0xFF0000};
                                              return cells[x / 30];
                                          })));

    const int black = Nearest_RGB_Color(0, 0, 0);
    const int red = Nearest_RGB_Color(255, 0, 0);
    const int blue = Nearest_RGB_Color(0, 0, 255);
    const int green = Nearest_RGB_Color(0, 160, 0);
    const int yellow = Nearest_RGB_Color(255, 255, 0);
    const int band = Nearest_RGB_Color(200, 220, 255);
    const int cell_green = Nearest_RGB_Color(0, 0xC0, 0);

    static int on = 1, off = 0, checked = 1, unchecked = 0, radio = 2, target = 0;
    static int selection = 1;
    static double number = 12.345;
    static char edit_text[] = "Kalksandstein   ";
    static char area_text[201] = "Bemerkung zur Wand\nzweite Zeile\n";
    static const View_List_Item items[] = {{0, "Mauerwerk"}, {0, "Beton C20/25"}};
    static const unsigned char mask[8] = {0xFF, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0xFF};
    static const View_Picture picture = {8, 8, 1, mask};
    static int custom_colour = yellow;

    int view = Sheet_And_View(120, 140, 697, 580, 0, 1);  // visible 560 x 440
    ASSERT_EQ(view, 0);
    const int L = 120, T = 140;
    Activate_Prop_Sheet();
    View_Add_Rectangle(view, 0, 0, 559, 24, band);
    View_Add_Text(view, 10, 18, "Wandbemessung", 0x11000, black, 0);
    View_Add_Text(view, 10, 50, "Mauerwerk", 0x1000, black, 0);
    View_Add_Text(view, 200, 50, "Schatten", 0x1000 | 0x20000, black, 0);
    View_Add_Line(view, 10, 60, 300, 60, red);
    View_Add_Bitmap(view, picture_file.c_str(), 320, 30, 343, 53, WHITE_CI);
    View_Add_Picture(view, 360, 40, &picture, green);
    View_Add_Custom(view, 10, 80, 60, 110, &custom_colour, Fill_Callback);
    View_Add_Checkbox(view, 100, 100, "Ein", 0x1000, black, &checked, &on);
    View_Add_Checkbox(view, 100, 125, "Aus", 0x1000, black, &unchecked, &on);
    View_Add_Checkbox(view, 100, 150, "Gesperrt", 0x1000, black, &checked, &off);
    View_Add_Radio(view, 220, 100, "Eins", 0x1000, black, 1, &radio, &on);
    View_Add_Radio(view, 220, 125, "Zwei", 0x1000, black, 2, &radio, &on);
    View_Add_Float_Edit(view, 100, 190, &number, "%8.2f", 0x1000, black, &on);
    View_Add_Float_Edit(view, 220, 190, &number, "%8.2f", 0x1000, black, &off);
    View_Set_Disabled_Text(view, "---");
    View_Add_Text_Edit(view, 340, 190, edit_text, 0x1000, black, &on);
    View_Add_List(view, 100, 230, items, 0x1000, 14, 2, &selection, &on);
    View_Add_Clickable_Text(view, 300, 230, "Klicktext", 0x1000, black, 0, yellow, 3, &target);
    View_Add_Action_Area(view, 300, 250, 350, 280, 1, &target);
    View_Add_Bitmap_Button(view, 400, 100, 30, 20, strip_file.c_str(), 0, WHITE_CI, 18, "Knopf", 9, &target, &on);
    View_Add_Text_Area(view, 10, 300, 400, 420, area_text, 200, black, WHITE_CI, 1, &on);
    View_Finish(view);
    // Left in the build folder for a person to look at.
    ASSERT_EQ(Save_Screen_PNG((scratch + "/view_sheet.png").c_str()), 0);
    EXPECT_EQ(test_support::Read_Bytes(scratch + "/view_sheet.png").substr(1, 3), "PNG");

    // The view's frame and background.
    EXPECT_EQ(Px_Screen_Pixel(L - 2, T - 2), GetQVSColor(-3));
    EXPECT_EQ(Px_Screen_Pixel(L + 500, T + 200), Nearest_RGB_Color(255, 251, 240));
    // Bold heading over the band: 13 characters, 8 * 13 - 2 = 102 pixels of ink.
    EXPECT_GT(Count_Pixels(L + 10, T + 8, L + 111, T + 21, black), 0);
    EXPECT_EQ(Count_Pixels(L + 112, T + 4, L + 200, T + 21, black), 0);
    EXPECT_EQ(Px_Screen_Pixel(L + 300, T + 5), band);
    // A plain text's extent: "Mauerwerk", 9 * 8 - 3 = 69 pixels.
    EXPECT_GT(Count_Pixels(L + 70, T + 40, L + 78, T + 53, black), 0);
    EXPECT_EQ(Count_Pixels(L + 79, T + 36, L + 190, T + 53, black), 0);
    // The shadow style draws a shade between background and text colour.
    // 0.65 of the background (255, 251, 240) and 0.35 of black, truncated.
    EXPECT_GT(Count_Pixels(L + 200, T + 40, L + 270, T + 53, Nearest_RGB_Color(165, 163, 156)), 0);
    EXPECT_EQ(Px_Screen_Pixel(L + 150, T + 60), red);
    // Bitmap: blue inside, its white border transparent.
    EXPECT_EQ(Px_Screen_Pixel(L + 330, T + 40), blue);
    EXPECT_EQ(Px_Screen_Pixel(L + 320, T + 30), Nearest_RGB_Color(255, 251, 240));
    EXPECT_EQ(Px_Screen_Pixel(L + 360, T + 40), green);
    EXPECT_EQ(Px_Screen_Pixel(L + 361, T + 41), Nearest_RGB_Color(255, 251, 240));
    EXPECT_EQ(Px_Screen_Pixel(L + 35, T + 95), yellow);
    // Check marks: the tick of the checked box, none in the other; the
    // disabled box grey.  Box square: (x - 20, y - 10) .. (x - 8, y + 2).
    EXPECT_EQ(Px_Screen_Pixel(L + 100 - 20 + 6, T + 100 - 10 + 7), black);  // tick
    EXPECT_EQ(Px_Screen_Pixel(L + 100 - 20, T + 100 - 10), black);          // box corner
    EXPECT_NE(Px_Screen_Pixel(L + 100 - 20 + 6, T + 125 - 10 + 7), black);
    EXPECT_EQ(Px_Screen_Pixel(L + 100 - 20, T + 125 - 10), black);
    const int grey = Nearest_RGB_Color(190, 190, 190);
    EXPECT_EQ(Px_Screen_Pixel(L + 100 - 20 + 6, T + 150 - 10 + 7), grey);
    EXPECT_GT(Count_Pixels(L + 100, T + 140, L + 170, T + 153, grey), 0);
    EXPECT_EQ(Count_Pixels(L + 100, T + 140, L + 170, T + 153, black), 0);
    // Radio: the dot of the selected one only.
    EXPECT_EQ(Px_Screen_Pixel(L + 220 - 20 + 5, T + 125 - 10 + 5), black);
    EXPECT_NE(Px_Screen_Pixel(L + 220 - 20 + 5, T + 100 - 10 + 5), black);
    // Float edit: white box, dotted black frame starting at its corner.
    EXPECT_EQ(Px_Screen_Pixel(L + 100 - 7, T + 190 - 13), black);
    EXPECT_NE(Px_Screen_Pixel(L + 100 - 6, T + 190 - 13), black);  // dotted
    EXPECT_EQ(Px_Screen_Pixel(L + 100 - 5, T + 190 + 3), Nearest_RGB_Color(255, 255, 255));
    // The disabled one: grey frame, no white box, the disabled text.
    EXPECT_EQ(Px_Screen_Pixel(L + 220 - 7, T + 190 - 13), grey);
    EXPECT_NE(Px_Screen_Pixel(L + 220 - 5, T + 190 + 3), Nearest_RGB_Color(255, 255, 255));
    EXPECT_GT(Count_Pixels(L + 220, T + 180, L + 240, T + 193, black), 0);
    EXPECT_EQ(Count_Pixels(L + 242, T + 180, L + 290, T + 193, black), 0);  // "---" only
    // List arrow at (x + W + 10, y - 10), W = 14 * 8 = 112.
    EXPECT_EQ(Px_Screen_Pixel(L + 100 + 112 + 10, T + 230 - 10), black);
    // Bitmap button in its normal look (cell 1, green).
    EXPECT_EQ(Px_Screen_Pixel(L + 410, T + 110), cell_green);
    // Text area frame.
    EXPECT_EQ(Px_Screen_Pixel(L + 10, T + 300), black);
    EXPECT_GT(Count_Pixels(L + 17, T + 306, L + 160, T + 319, black), 0);
}

TEST_F(View_Test, PaintingEdgeCases)
{
    const int red = Nearest_RGB_Color(255, 0, 0);
    const int black = Nearest_RGB_Color(0, 0, 0);
    int view = Sheet_And_View(100, 100, 500, 417, 1, 0);  // visible 400 x 300
    View_Area *area = View_Record(view);
    const int L = 100, T = 100;
    Activate_Prop_Sheet();
    View_Add_Rectangle(view, 0, 0, 1500, 100, Nearest_RGB_Color(200, 200, 200));
    View_Add_Line(view, 10, 150, 900, 150, red);
    View_Add_Text(view, 20, 200, "links", 0x1000, black, 0);
    View_Set_Scroll_Fraction(view, 0.1, 0);  // (1500 - 400) * 0.1 = 110
    View_Finish(view);
    ASSERT_EQ(area->scroll_x, 110);
    // The line starts left of the visible part and is still drawn, clipped.
    EXPECT_EQ(Px_Screen_Pixel(L, T + 150), red);
    EXPECT_EQ(Px_Screen_Pixel(L + 300, T + 150), red);
    // So is the rectangle scrolled half out.
    EXPECT_EQ(Px_Screen_Pixel(L + 5, T + 50), Nearest_RGB_Color(200, 200, 200));

    // A view that is not active is not painted when the area asks.
    Px_Screen_Fill(L, T, L + 399, T + 299, 3);
    area->activity = 0;
    Redraw_Scrollable_Area_PS(area->area);
    EXPECT_EQ(Px_Screen_Pixel(L + 300, T + 150), 3);
    area->activity = 1;
    Redraw_Scrollable_Area_PS(area->area);
    EXPECT_EQ(Px_Screen_Pixel(L + 300, T + 150), red);
}

TEST_F(View_Test, TooltipStaysOnTheScreen)
{
    const int black = Nearest_RGB_Color(0, 0, 0);
    Px_Screen_Fill(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 5);
    M_XPOS = NPIXEL_X - 5;
    M_YPOS = 100;
    View_Tooltip("Wand\nzweite Zeile", 1);
    // Right edge moved to NPIXEL_X - 9; box 12 * 8 - 3 + 10 = 103 wide.
    EXPECT_EQ(Px_Screen_Pixel(NPIXEL_X - 9, 130), black);
    EXPECT_EQ(Px_Screen_Pixel(NPIXEL_X - 8, 130), 5);
    EXPECT_EQ(Px_Screen_Pixel(NPIXEL_X - 9 - 103, 130), black);
    EXPECT_EQ(Px_Screen_Pixel(NPIXEL_X - 50, 120), black);  // top edge at mouse y + 20
    EXPECT_EQ(Px_Screen_Pixel(NPIXEL_X - 50, 119), 5);
    // Near the bottom it moves up.
    View_Tooltip("unten", 1);  // replaces the first one
    EXPECT_EQ(Px_Screen_Pixel(NPIXEL_X - 9, 130), black);
    View_Tooltip(nullptr, 0);
    EXPECT_EQ(Count_Pixels(NPIXEL_X - 130, 100, NPIXEL_X - 1, 160, 5), 130 * 61);
    M_XPOS = 50;
    M_YPOS = NPIXEL_Y - 10;
    View_Tooltip("unten", 1);
    EXPECT_EQ(Px_Screen_Pixel(60, NPIXEL_Y - 9), black);
    EXPECT_EQ(Px_Screen_Pixel(60, NPIXEL_Y - 8), 5);
    View_Tooltip(nullptr, 0);
}

TEST_F(View_Test, HoverEndsWhenTheMouseLeaves)
{
    static int on = 1, target = 0;
    const std::string scratch = test_support::Scratch_Dir("view_hover");
    const std::string strip = scratch + "/strip.bmp";
    ASSERT_TRUE(test_support::Write_Bytes(strip, Make_Bmp(120, 20, [](int x, int) {
                                              static const uint32_t cells[] = {0x808080, 0x00C000, 0xFFFF00, 0xFF0000};
                                              return cells[x / 30];
                                          })));
    int view = Sheet_And_View(100, 100, 500, 400, 0, 0);
    Activate_Prop_Sheet();
    View_Add_Bitmap_Button(view, 50, 50, 30, 20, strip.c_str(), 0, -1, 18, "Knopf", 4, &target, &on);
    View_Finish(view);
    const int normal = Px_Screen_Pixel(160, 160);
    Queue_Push({EVENT_MOUSE_MOVE, 160, 160, 0, ""});   // onto the button
    Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, scratch + "/hover.png"});
    Queue_Push({EVENT_MOUSE_MOVE, 300, 300, 0, ""});   // off it, still in the view
    Queue_Push({EVENT_MOUSE_MOVE, 700, 300, 0, ""});   // out of the view
    View_Hover(view);
    EXPECT_EQ(Queue_Size(), 0);
    EXPECT_EQ(Px_Screen_Pixel(160, 160), normal);  // normal look again
    EXPECT_EQ(Get_Mouse_Cursor(), 0);
    EXPECT_TRUE(std::filesystem::exists(scratch + "/hover.png"));
    EXPECT_EQ(target, 0);
}

}  // namespace

namespace {

TEST_F(View_Test, HoverStopsOnItsOptions)
{
    int view = Sheet_And_View(100, 100, 500, 400, 0, 0);
    Activate_Prop_Sheet();
    View_Finish(view);
    // A key ends the tracking when the view asks for it and stays queued.
    View_Set_Key_Ends_Hover(view, 1);
    Queue_Push({EVENT_MOUSE_MOVE, 200, 200, 0, ""});
    Queue_Push({EVENT_KEY, 0, 0, 'a', ""});
    View_Hover(view);
    EXPECT_EQ(hitkey(), 'a');
    Queue_Reset();
    // A set stop flag ends it before any event is taken.
    static int stop;
    stop = 1;  // set on every run: the flag outlives the test
    View_Set_Hover_Stop_Flag(view, &stop);
    Queue_Push({EVENT_MOUSE_MOVE, 200, 200, 0, ""});
    View_Hover(view);
    EXPECT_EQ(Queue_Size(), 1);
    // Outside the hover region the tracking ends although the mouse is in
    // the view.
    stop = 0;
    View_Set_Hover_Region(view, 0, 0, 50, 50);
    Queue_Reset();
    Queue_Push({EVENT_MOUSE_MOVE, 120, 120, 0, ""});
    Queue_Push({EVENT_MOUSE_MOVE, 300, 300, 0, ""});
    Queue_Push({EVENT_MOUSE_MOVE, 120, 120, 0, ""});
    View_Hover(view);
    EXPECT_EQ(Queue_Size(), 1);
}

}  // namespace
