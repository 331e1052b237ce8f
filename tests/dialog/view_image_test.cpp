// Tree-view images in views: an image element centred in its rectangle in
// the element colour, and check boxes and radio buttons whose marks are
// images set with View_Set_Choice_Images.
#include <gtest/gtest.h>

#include "dialog/view_internal.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "platform/widget_library.h"

namespace {

int Count_Pixels(int x1, int y1, int x2, int y2, int colour)
{
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            n += Px_Screen_Pixel(x, y) == colour;
    return n;
}

// An 11 x 11 image: a frame of table entry 0 around a body of entry 1.
struct Boxed_Image {
    unsigned char pixels[121];
    int table[2];
    TreeView_Image image;
    Boxed_Image(int frame, int body) : pixels{}, table{frame, body}, image{}
    {
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 11; ++x)
                pixels[y * 11 + x] = (x == 0 || y == 0 || x == 10 || y == 10) ? 0 : 1;
        image = {11, 11, pixels, table, 2};
    }
};

class View_Image_Test : public ::testing::Test {
protected:
    static constexpr int L = 100, T = 100;  // the view's top-left on the screen
    int view = -1;
    void SetUp() override
    {
        Gui_Reset();
        Queue_Reset();
        View_Reset_For_Tests();
        Init_Grafik_Mode();
        Define_Prop_Sheet(60, 60, 700, 500, 1, 0, "Test", 100, 0);
        view = View_Create(L, T, 600, 400, 0, 0);
        ASSERT_EQ(view, 0);
        Activate_Prop_Sheet();
    }
    void TearDown() override
    {
        View_Reset_For_Tests();
        Gui_Reset();
        Queue_Reset();
    }
};

TEST_F(View_Image_Test, ImageIsCentredInItsRectangleInTheElementColour)
{
    const int red = Nearest_RGB_Color(255, 0, 0);
    const int blue = Nearest_RGB_Color(0, 0, 255);
    const int background = Nearest_RGB_Color(255, 251, 240);
    // A 3 x 3 mask (no table) takes the element colour.
    static const unsigned char cross[9] = {0, 1, 0, 1, 1, 1, 0, 1, 0};
    static const TreeView_Image mask = {3, 3, cross, nullptr, 0};
    static const Boxed_Image boxed(red, blue);
    // Centre of (20, 30) .. (40, 50): (30, 40); of (100, 10) .. (121, 31): (110, 20).
    View_Add_Image(view, &mask, 20, 30, 40, 50, red);
    View_Add_Image(view, &boxed.image, 100, 10, 121, 31, Nearest_RGB_Color(0, 255, 0));
    View_Add_Image(view, nullptr, 200, 10, 220, 30, red);  // nothing to draw
    View_Finish(view);

    EXPECT_EQ(Px_Screen_Pixel(L + 30, T + 40), red);
    EXPECT_EQ(Px_Screen_Pixel(L + 30, T + 39), red);
    EXPECT_EQ(Px_Screen_Pixel(L + 29, T + 39), background);  // a clear mask pixel
    EXPECT_EQ(Count_Pixels(L + 20, T + 30, L + 40, T + 50, red), 5);
    // The boxed image keeps its own colours: top-left at (110 - 5, 20 - 5).
    EXPECT_EQ(Px_Screen_Pixel(L + 105, T + 15), red);
    EXPECT_EQ(Px_Screen_Pixel(L + 115, T + 25), red);
    EXPECT_EQ(Px_Screen_Pixel(L + 110, T + 20), blue);
    EXPECT_EQ(Px_Screen_Pixel(L + 104, T + 15), background);
    EXPECT_EQ(Count_Pixels(L + 100, T + 10, L + 121, T + 31, blue), 81);
    EXPECT_EQ(Count_Pixels(L + 190, T + 0, L + 230, T + 40, background), 41 * 41);
}

TEST_F(View_Image_Test, ChoiceImagesReplaceTheBuiltInMarks)
{
    const int black = Nearest_RGB_Color(0, 0, 0);
    const int grey = Nearest_RGB_Color(190, 190, 190);
    const int yellow = Nearest_RGB_Color(255, 255, 0);
    const int light = Nearest_RGB_Color(192, 192, 192);
    const int background = Nearest_RGB_Color(255, 251, 240);
    static const Boxed_Image ticked(black, yellow), empty(light, light);
    static const unsigned char dot[1] = {1};
    static const TreeView_Image point = {1, 1, dot, nullptr, 0};
    static int on = 1, off = 0, checked = 1, unchecked = 0, radio = 2;

    View_Add_Checkbox(view, 100, 100, "Ein", 0x1000, black, &checked, &on);
    View_Set_Choice_Images(view, &ticked.image, &empty.image);
    View_Add_Checkbox(view, 100, 130, "Aus", 0x1000, black, &unchecked, &on);
    View_Set_Choice_Images(view, &ticked.image, &empty.image);
    // Only the checked image set: the unchecked state keeps its mark.
    View_Add_Checkbox(view, 100, 160, "Halb", 0x1000, black, &unchecked, &on);
    View_Set_Choice_Images(view, &ticked.image, nullptr);
    // A mask image of a disabled radio button takes the grey of its label.
    View_Add_Radio(view, 300, 100, "Zwei", 0x1000, black, 2, &radio, &off);
    View_Set_Choice_Images(view, &point, nullptr);
    View_Finish(view);

    // Images centred at (x - 13, y - 3): the 11 x 11 square (x - 18, y - 8) .. (x - 8, y + 2).
    EXPECT_EQ(Px_Screen_Pixel(L + 100 - 18, T + 100 - 8), black);
    EXPECT_EQ(Px_Screen_Pixel(L + 100 - 13, T + 100 - 3), yellow);
    EXPECT_EQ(Count_Pixels(L + 100 - 18, T + 100 - 8, L + 100 - 8, T + 100 + 2, yellow), 81);
    // The built-in box would start at (x - 20, y - 10): not drawn.
    EXPECT_EQ(Px_Screen_Pixel(L + 100 - 20, T + 100 - 10), background);
    EXPECT_EQ(Count_Pixels(L + 100 - 18, T + 130 - 8, L + 100 - 8, T + 130 + 2, light), 121);
    EXPECT_EQ(Px_Screen_Pixel(L + 100 - 20, T + 130 - 10), background);
    EXPECT_EQ(Px_Screen_Pixel(L + 100 - 20, T + 160 - 10), black);  // the box mark
    EXPECT_EQ(Count_Pixels(L + 100 - 20, T + 160 - 10, L + 100 - 8, T + 160 + 2, yellow), 0);
    EXPECT_EQ(Px_Screen_Pixel(L + 300 - 13, T + 100 - 3), grey);
    EXPECT_EQ(Count_Pixels(L + 300 - 20, T + 100 - 10, L + 300 - 9, T + 100 + 1, grey), 1);
}

}  // namespace
