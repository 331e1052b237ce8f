// The pixel helpers: the transform, what the line, point, arrow and ground
// members put on the screen, the texts of length dimensions, the lightening
// of colours and a picture popup on scripted clicks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dialog/pixels.h"
#include "tests/dialog/sheet_fixture.h"
#include "tests/test_support.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"

namespace {

class Pixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        Gui_Reset();
        Queue_Reset();
        QVSSetCloseFct(sheet_test::Dry_Queue_Fails);
        Init_Grafik_Mode();
        // Placements worked out by hand in the fixed metrics (8n - 3); the
        // proportional font is checked in tests/platform/screen_test.cpp.
        Gui_Fixed_Metrics_For_Tests(1);
        Px_Reset_State();
        Px_Screen_Fill(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0);
        pxFgc(1);
        pxSLn(0);
    }
    void TearDown() override
    {
        Px_Reset_State();
        pxSLn(0);
        Gui_Reset();
        Queue_Reset();
    }
    static bool Set(int x, int y) { return Px_Screen_Pixel(x, y) == 1; }
};

TEST_F(Pixels, Transform)
{
    double x = 3.5, y = -2.0;
    Px_To_Pixel(&x, &y);
    EXPECT_DOUBLE_EQ(x, 3.5);
    EXPECT_DOUBLE_EQ(y, -2.0);

    Px_Set_Transform(0, 0, M_PI / 2, 2.0, 3.0);
    x = 1.0, y = 0.0;
    Px_To_Pixel(&x, &y);
    EXPECT_NEAR(x, 0.0, 1e-12);
    EXPECT_NEAR(y, -3.0, 1e-12);  // (0, -sy)

    Px_Set_Transform(10, 20, 0.3, 4.0, -5.0);
    x = 12.0, y = 17.0;
    Px_To_Pixel(&x, &y);
    Px_To_World(&x, &y);
    EXPECT_NEAR(x, 12.0, 1e-12);
    EXPECT_NEAR(y, 17.0, 1e-12);
    double only_x = 2.0, only_y = 2.0;
    Px_To_Pixel_Opt(&only_x, nullptr);
    Px_To_Pixel_Opt(nullptr, &only_y);
    EXPECT_DOUBLE_EQ(only_x, 8.0);
    EXPECT_DOUBLE_EQ(only_y, -10.0);
    // Distances are the scaled ones: (3, 4) world at sx 4, sy -5 under a turn.
    Px_Set_Transform(0, 0, 0, 4.0, -5.0);
    EXPECT_DOUBLE_EQ(Px_Pixel_Distance(0, 0, 3, 4), std::hypot(12.0, 20.0));
}

TEST_F(Pixels, LineWidthsAndDashes)
{
    Px_Set_Line_Width(0);
    Px_Line(10, 20, 60, 20);
    EXPECT_FALSE(Set(10, 20));
    EXPECT_FALSE(Set(30, 20));

    // Width 2 with a dashed style: two copies at +1 and 0 across the line,
    // each starting its dashes at the line's start.
    Px_Set_Line_Width(2);
    Px_Set_Line_Style(static_cast<int>(0xF0F0F0F0u));
    Px_Line(10, 40, 60, 40);
    EXPECT_TRUE(Set(10, 40));
    EXPECT_TRUE(Set(10, 41));
    EXPECT_FALSE(Set(10, 39));
    EXPECT_FALSE(Set(10, 42));
    EXPECT_FALSE(Set(14, 40));  // the gap of the dashes, in both copies
    EXPECT_FALSE(Set(14, 41));
    // A steep line takes the copies across x.
    Px_Line(100, 10, 100, 60);
    EXPECT_TRUE(Set(100, 10));
    EXPECT_TRUE(Set(101, 10));
    EXPECT_FALSE(Set(99, 10));

    // Width 3, solid: one thick line.
    Px_Set_Line_Style(0);
    Px_Set_Line_Width(3);
    Px_Line(200, 100, 260, 100);
    EXPECT_TRUE(Set(230, 99));
    EXPECT_TRUE(Set(230, 101));
}

TEST_F(Pixels, PointsAndArrows)
{
    Px_Set_Line_Width(3);  // radius 2 (1.5 rounded up): a filled 72-gon
    Px_Point(100, 100);
    EXPECT_TRUE(Set(102, 100));
    EXPECT_TRUE(Set(100, 98));
    EXPECT_FALSE(Set(103, 100));
    Px_Set_Line_Width(2);  // radius 1: a dot
    Px_Point(200, 100);
    EXPECT_TRUE(Set(200, 100));
    EXPECT_FALSE(Set(201, 100));

    // A 10-pixel segment with a head of 20 x 8: the head is 10 long, its
    // base at the start (100, 96) .. (100, 104), not at 90.
    Px_Set_Line_Width(1);
    Px_Arrow(100, 200, 110, 200, 20, 8, 1);
    EXPECT_TRUE(Set(101, 203));
    EXPECT_TRUE(Set(101, 197));
    EXPECT_FALSE(Set(95, 200));
    EXPECT_FALSE(Set(99, 203));
}

TEST_F(Pixels, GroundsAndLabels)
{
    Px_Field_Ground(300, 300, 4, 5);  // (299, 290) .. (332, 303)
    EXPECT_EQ(Px_Screen_Pixel(299, 290), 5);
    EXPECT_EQ(Px_Screen_Pixel(332, 303), 5);
    EXPECT_EQ(Px_Screen_Pixel(333, 303), 0);
    EXPECT_EQ(Px_Screen_Pixel(299, 289), 0);
    pxFgc(7);
    Px_Field_Ground_Default(400, 300, 2);
    EXPECT_EQ(Px_Screen_Pixel(400, 300), GetQVSColor(-1));
    int fg = 0;
    pxQFgc(&fg);
    EXPECT_EQ(fg, 7);
    // 8n - 3 pixels of ink, + 3, + 2 when bold.
    EXPECT_EQ(Px_Label_Width("abc", 0x1000), 24);
    EXPECT_EQ(Px_Label_Width("abc", 0x11000), 26);
}

// The zooming rectangle draws every step twice in XOR: the screen is as
// before, and the colour and the plain operation come back.
TEST_F(Pixels, ZoomRectangleLeavesTheScreen)
{
    Px_Screen_Fill(100, 100, 300, 300, 9);
    pxFgc(4);
    Px_Zoom_Rectangle(100, 100, 120, 120, 150, 150, 300, 280);
    for (int y = 90; y <= 310; y += 5)
        for (int x = 90; x <= 310; x += 5)
            ASSERT_EQ(Px_Screen_Pixel(x, y), x >= 100 && x <= 300 && y >= 100 && y <= 300 ? 9 : 0) << x << "," << y;
    int fg = 0;
    pxQFgc(&fg);
    EXPECT_EQ(fg, 4);
    pxRect(10, 10, 12, 12);  // plain drawing again
    EXPECT_EQ(Px_Screen_Pixel(11, 11), 4);
}

TEST_F(Pixels, LengthDimensionTexts)
{
    struct Case {
        double length;
        int drawn;
        const char *main, *raised;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {0.005, 0, "", ""},
        {0.875, 1, "87", "5"},    // 87.5 cm: whole centimetres and a raised half
        {0.42, 1, "42", ""},
        {1.23, 1, "1.23", ""},
        {1.235, 1, "1.23", "5"},  // 123.5 cm
        {1.238, 1, "1.24", ""},   // 123.8 cm: .8 >= .75 goes up
        {2.0, 1, "2.00", ""},
    };
    // clang-format on
    for (const Case &c : cases) {
        char main[16], raised[2];
        EXPECT_EQ(Px_Length_Texts(c.length, main, raised), c.drawn) << c.length;
        EXPECT_STREQ(main, c.main) << c.length;
        EXPECT_STREQ(raised, c.raised) << c.length;
    }
}

TEST_F(Pixels, Lightening)
{
    struct Case {
        int r, g, b;
        double percent;
        int er, eg, eb;
    };
    const std::vector<Case> cases = {
        {255, 255, 255, 40, 255, 255, 255},  // white stays white (lightness clamped at 1)
        {0, 0, 0, 40, 0, 0, 0},              // L = 0
        {100, 100, 100, 40, 140, 140, 140},  // L 0.392 x 1.4 = 0.549
        {100, 100, 100, -50, 50, 50, 50},
        // Pure red: the hue 6/6 wraps to 0; L 0.5 x 1.4 = 0.7, S 1:
        // v = 1, m = 2 L - v = 0.4 -> 255, 102, 102.
        {255, 0, 0, 40, 255, 102, 102},
    };
    for (const Case &c : cases) {
        int r = c.r, g = c.g, b = c.b;
        Lighten_RGB(&r, &g, &b, c.percent);
        EXPECT_EQ(r, c.er) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(g, c.eg);
        EXPECT_EQ(b, c.eb);
    }
    pxSCR(200, 100, 100, 100);
    EXPECT_EQ(Lighten_Colour(200, 40), Nearest_RGB_Color(140, 140, 140));
}

TEST_F(Pixels, BitRow)
{
    Px_Bit_Row row;
    Px_Bit_Row_Init(&row, 17, 3);
    EXPECT_EQ(row.count, 17);
    EXPECT_EQ(row.value, 3);
    EXPECT_EQ(row.spare, 0);
    ASSERT_NE(row.bits, nullptr);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(row.bits[i], 0);
    Px_Bit_Row_Free(&row);
    EXPECT_EQ(row.bits, nullptr);
}

// A row popup whose title is wider than its two buttons: the buttons are
// centred under the title.  Title 40 characters: T = 317 pixels; buttons
// 20 wide: start (317 - 2 * 25 + 21) / 2 - 1 = 143; height 14 + 12 = 26
// down.  At (100, 100) the first button lies at (243, 126).
TEST_F(Pixels, PicturePopupRow)
{
    const char *comments[2] = {"erste", "zweite"};
    Picture_Popup popup;
    popup.anchor_x = 50;
    popup.anchor_y = 50;
    popup.left = 100;
    popup.top = 100;
    const std::string title(40, 'T');
    popup.title = title.c_str();
    popup.button_width = 20;
    popup.button_height = 20;
    popup.count = 2;
    popup.comments = comments;
    test_support::Push_Click(243 + 25 + 10, 136);  // the second button
    EXPECT_EQ(Px_Picture_Popup_Row(popup), 2);
    test_support::Push_Click(243 + 10, 136);
    EXPECT_EQ(Px_Picture_Popup_Row(popup), 1);
    test_support::Push_Click(110, 136);  // on the popup beside the buttons
    EXPECT_EQ(Px_Picture_Popup_Row(popup), 99);
    test_support::Push_Click(900, 700);  // outside
    EXPECT_EQ(Px_Picture_Popup_Row(popup), 99);
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
}

// The column popup: buttons right-aligned under each other, comments to
// their left.  Width: max(20 + 16, title + 16, 20 + comment + 21); the
// comment "zweite" is 45 pixels: 86.  Buttons at x = 86 - 20 - 8 = 58.
TEST_F(Pixels, PicturePopupColumn)
{
    const char *comments[2] = {"erste", "zweite"};
    Picture_Popup popup;
    popup.left = 100;
    popup.top = 100;
    popup.title = "T";
    popup.button_width = 20;
    popup.button_height = 20;
    popup.count = 2;
    popup.comments = comments;
    test_support::Push_Click(158 + 10, 126 + 25 + 10);
    EXPECT_EQ(Px_Picture_Popup_Column(popup), 2);
}

// The other members on a world transform of 100 pixels a metre (y up):
// a thick segment, circle and disc, an axis cross and a dimension line.
// A PNG of the drawing is kept for a person to look at.
TEST_F(Pixels, WorldDrawing)
{
    Px_Screen_Fill(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 15);  // white
    pxFgc(0);
    // World (0, 0) at pixel (100, 600), y upwards.
    Px_Set_Transform(-1.0, 6.0, 0.0, 100.0, -100.0);
    // A thick segment 0.2 m wide from (1, 1) to (4, 1): pixels 200..500,
    // y 490..510.
    Px_Thick_Segment(1, 1, 4, 1, 0.2, nullptr);
    EXPECT_EQ(Px_Screen_Pixel(350, 492), 0);
    EXPECT_EQ(Px_Screen_Pixel(350, 508), 0);
    EXPECT_EQ(Px_Screen_Pixel(350, 485), 15);
    // A hatched segment: the dot pattern leaves every other pixel.
    int dots[16];
    for (int i = 0; i < 16; ++i)
        dots[i] = i % 2 == 0 ? 0x5555 : 0;
    Px_Thick_Segment(1, 2, 4, 2, 0.2, dots);
    int set = 0, clear = 0;
    for (int x = 300; x < 332; ++x)
        (Px_Screen_Pixel(x, 400) == 0 ? set : clear) += 1;
    EXPECT_GT(set, 0);
    EXPECT_GT(clear, 0);
    // A disc of 0.3 m at (6, 1): filled at its centre (700, 500), not at
    // 0.35 m from it.
    Px_Disc(6, 1, 0.3);
    EXPECT_EQ(Px_Screen_Pixel(700, 500), 0);
    EXPECT_EQ(Px_Screen_Pixel(735, 500), 15);
    // A circle of 0.5 m at (6, 3): its ring at (750, 300), empty inside.
    Px_Circle(6, 3, 0.5);
    EXPECT_EQ(Px_Screen_Pixel(750, 300), 0);
    EXPECT_EQ(Px_Screen_Pixel(700, 300), 15);
    // A dimension line under the thick segment, 20 pixels of extension:
    // the line runs 5 pixels past both ends (195 .. 505) at y 550.
    Px_Length_Dimension(2, 1, 0.5, 4, 0.5, 20);
    EXPECT_EQ(Px_Screen_Pixel(196, 550), 0);
    EXPECT_EQ(Px_Screen_Pixel(504, 550), 0);
    EXPECT_EQ(Px_Screen_Pixel(510, 550), 15);
    EXPECT_EQ(Px_Screen_Pixel(200, 545), 0);  // the extension line at the start
    // A vertical one left of it (x 0.5 m, pixel 150) from y 1 to 3 m; its
    // text reads from below.
    Px_Length_Dimension(2, 0.5, 1, 0.5, 3, 20);
    EXPECT_EQ(Px_Screen_Pixel(150, 400), 0);
    // An axis cross at (1, 4) with 60-pixel axes at scale 100.
    Px_Axis_Cross(1, 4, "x", "y", 60, 60, 0.0, 100.0);
    EXPECT_EQ(Px_Screen_Pixel(230, 200), 0);  // on the x axis
    EXPECT_EQ(Px_Screen_Pixel(200, 170), 0);  // on the y axis
    const std::string png = test_support::Scratch_Dir("pixels") + "/world.png";
    ASSERT_EQ(Save_Screen_PNG(png.c_str()), 0);
    EXPECT_NE(test_support::Keep_Picture(png, "pixel_helpers.png"), "");
}

}  // namespace
