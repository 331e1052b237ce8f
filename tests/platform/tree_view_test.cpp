// Tree-view images of the widget library: where they land (centred), how
// the colour table and its transparent entries are read, the mask form in
// the current colour, and that the viewport and XOR apply.
#include <gtest/gtest.h>

#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "platform/widget_library.h"

namespace {

class Tree_View_Image : public ::testing::Test {
protected:
    void SetUp() override
    {
        Gui_Reset();
        Queue_Reset();
        NPIXEL_X = 100;
        NPIXEL_Y = 80;
        Init_Grafik_Mode();
    }
    void TearDown() override { Gui_Reset(); }
};

int P(int x, int y) { return Px_Screen_Pixel(x, y); }

// 3 x 2 pixels: table index 0, 1, 2 in the top row; 3 (outside the table
// of three) and 2, 1 below.  Entry 2 is transparent.
const unsigned char PIXELS[6] = {0, 1, 2, 3, 2, 1};
const int TABLE[3] = {9, 12, -1};
const TreeView_Image IMAGE = {3, 2, PIXELS, TABLE, 3};

TEST_F(Tree_View_Image, IsCentredAndReadsItsColourTable)
{
    // Top-left at (40 - 3 / 2, 30 - 2 / 2) = (39, 29).
    ASSERT_EQ(Draw_TreeViewImage(&IMAGE, 40, 30, nullptr), 0);
    EXPECT_EQ(P(39, 29), 9);
    EXPECT_EQ(P(40, 29), 12);
    EXPECT_EQ(P(41, 29), 0);  // entry -1: the screen stays
    EXPECT_EQ(P(39, 30), 0);  // byte beyond the table
    EXPECT_EQ(P(40, 30), 0);
    EXPECT_EQ(P(41, 30), 12);
    EXPECT_EQ(P(38, 29), 0);  // nothing around it
    EXPECT_EQ(P(42, 29), 0);
    EXPECT_EQ(P(39, 28), 0);
    EXPECT_EQ(P(39, 31), 0);

    // A table of the caller stands in for the image's own.
    const int other[3] = {4, -1, 5};
    ASSERT_EQ(Draw_TreeViewImage(&IMAGE, 60, 50, other), 0);
    EXPECT_EQ(P(59, 49), 4);
    EXPECT_EQ(P(60, 49), 0);
    EXPECT_EQ(P(61, 49), 5);
    EXPECT_EQ(P(60, 50), 5);
}

TEST_F(Tree_View_Image, WithoutTableIsAMaskInTheCurrentColour)
{
    // 2 x 2, the odd size rounds the same way: top-left (10 - 1, 10 - 1).
    const unsigned char mask[4] = {1, 0, 0, 7};
    const TreeView_Image image = {2, 2, mask, nullptr, 0};
    pxFgc(6);
    ASSERT_EQ(Draw_TreeViewImage(&image, 10, 10, nullptr), 0);
    EXPECT_EQ(P(9, 9), 6);
    EXPECT_EQ(P(10, 9), 0);
    EXPECT_EQ(P(9, 10), 0);
    EXPECT_EQ(P(10, 10), 6);
}

TEST_F(Tree_View_Image, ClippedToTheViewportAndDrawnInXor)
{
    pxView(40, 0, 40, 79);  // only the column x = 40
    ASSERT_EQ(Draw_TreeViewImage(&IMAGE, 40, 30, nullptr), 0);
    EXPECT_EQ(P(39, 29), 0);
    EXPECT_EQ(P(40, 29), 12);
    pxView(0, 0, 99, 79);

    Px_Screen_Fill(0, 0, 99, 79, 3);
    pxSBop(3);
    Draw_TreeViewImage(&IMAGE, 40, 30, nullptr);
    EXPECT_EQ(P(39, 29), 3 ^ 9);
    Draw_TreeViewImage(&IMAGE, 40, 30, nullptr);  // twice restores
    pxSBop(0);
    EXPECT_EQ(P(39, 29), 3);
    EXPECT_EQ(P(40, 29), 3);
}

TEST_F(Tree_View_Image, NothingToDrawIsRefused)
{
    const TreeView_Image empty = {0, 5, PIXELS, TABLE, 3};
    const TreeView_Image no_pixels = {3, 2, nullptr, TABLE, 3};
    EXPECT_EQ(Draw_TreeViewImage(nullptr, 10, 10, nullptr), 1);
    EXPECT_EQ(Draw_TreeViewImage(&empty, 10, 10, nullptr), 1);
    EXPECT_EQ(Draw_TreeViewImage(&no_pixels, 10, 10, nullptr), 1);
    // An image reaching off the screen is cut, not refused.
    EXPECT_EQ(Draw_TreeViewImage(&IMAGE, 0, 0, nullptr), 0);
    // Top-left at (-1, -1): only the lower row lands, its last pixel on (1, 0).
    EXPECT_EQ(P(0, 0), 0);
    EXPECT_EQ(P(1, 0), 12);
}

}  // namespace
