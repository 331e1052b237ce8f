// Screen helpers: text widths in the layer's font, the rubber band that must
// leave the screen as it found it, and the button style.
#include <gtest/gtest.h>

#include "common/text_screen.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"

#include <vector>

namespace {

class Text_Screen_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Gui_Reset();
        Queue_Reset();
        Init_Grafik_Mode();
        // Placements worked out by hand in the fixed metrics (8n - 3); the
        // proportional font is checked in tests/platform/screen_test.cpp.
        Gui_Fixed_Metrics_For_Tests(1);
    }
    void TearDown() override
    {
        Gui_Reset();
        Queue_Reset();
    }
};

TEST_F(Text_Screen_Test, Widths)
{
    EXPECT_EQ(Text_Width(nullptr), 0);
    EXPECT_EQ(Text_Width(""), 0);
    EXPECT_EQ(Text_Width("Wand"), 8 * 4 - 3);
    EXPECT_EQ(Text_Width_In_Font(nullptr, 0x11000), 0);
    EXPECT_EQ(Text_Width_In_Font("Wand", 0x11000), 8 * 4 - 2);  // bold
    // The font before the call is selected again afterwards.
    Pop_RFont(0x11000);
    EXPECT_EQ(Text_Width_In_Font("Wand", 0x1000), 29);
    EXPECT_EQ(Text_Width("Wand"), 30);
    Push_RFont();
}

TEST_F(Text_Screen_Test, RubberBandLeavesTheScreenAsItWas)
{
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            Px_Screen_Fill(x, y, x, y, (x * 7 + y * 3) % 250);
    Queue_Push({EVENT_MOUSE_DOWN, 50, 50, 1, ""});
    Queue_Push({EVENT_MOUSE_MOVE, 80, 90, 0, ""});
    Queue_Push({EVENT_MOUSE_MOVE, 80, 90, 0, ""});
    Queue_Push({EVENT_MOUSE_MOVE, 20, 120, 0, ""});
    Queue_Push({EVENT_MOUSE_UP, 20, 120, 1, ""});
    int x = 0, y = 0;
    Drag_Rubber_Band(50, 50, &x, &y);
    EXPECT_EQ(x, 20);
    EXPECT_EQ(y, 120);
    int changed = 0;
    for (int py = 0; py < 200; ++py)
        for (int px = 0; px < 200; ++px)
            changed += Px_Screen_Pixel(px, py) != (px * 7 + py * 3) % 250;
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(Queue_Size(), 0);
}

// Visibility of the pointer each time the band takes a mouse event.
std::vector<int> pointer_seen;
void Note_Pointer() { pointer_seen.push_back(msVisi(0)); }

TEST_F(Text_Screen_Test, RubberBandHidesThePointerWhileItDraws)
{
    pointer_seen.clear();
    Define_Call_Allways_Function(Note_Pointer);
    Activate_Call_Allways_Function(1);
    Queue_Push({EVENT_MOUSE_DOWN, 50, 50, 1, ""});
    Queue_Push({EVENT_MOUSE_MOVE, 60, 70, 0, ""});
    Queue_Push({EVENT_MOUSE_UP, 60, 70, 1, ""});
    int x = 0, y = 0;
    Drag_Rubber_Band(50, 50, &x, &y);
    Activate_Call_Allways_Function(0);
    // The first event is read before the band is drawn; the rest while hidden.
    ASSERT_GE(pointer_seen.size(), 3u);
    EXPECT_EQ(pointer_seen.front(), 1);
    EXPECT_EQ(pointer_seen.back(), 0);
    EXPECT_EQ(msVisi(0), 1);

    // A pointer the caller hid stays hidden: the band undoes its own hide only.
    msVisi(-1);
    Queue_Push({EVENT_MOUSE_UP, 60, 70, 1, ""});
    Drag_Rubber_Band(50, 50, &x, &y);
    EXPECT_EQ(msVisi(0), 0);
    EXPECT_EQ(msVisi(1), 1);
    EXPECT_EQ(msVisi(1), 1);  // a show while visible changes nothing
    EXPECT_EQ(msVisi(-1), 0);
}

TEST_F(Text_Screen_Test, ButtonStyleSetsTheTooltip)
{
    Define_Prop_Sheet(10, 10, 300, 200, 0, 0, "Test", 10, 0);
    int button = Add_Single_Button_to_PS(20, 20, 0, 3, 0, "Knopf");
    Set_Button_Style(button, 1, nullptr);
    const char *comment = Comment_of_Button_PS(button);
    EXPECT_TRUE(comment == nullptr || *comment == '\0');
    Set_Button_Style(button, 0, "Hilfe zum Knopf");
    ASSERT_NE(Comment_of_Button_PS(button), nullptr);
    EXPECT_STREQ(Comment_of_Button_PS(button), "Hilfe zum Knopf");
}

}  // namespace
