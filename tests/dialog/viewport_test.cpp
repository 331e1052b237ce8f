// The kit's viewport: the transform both ways, the line switch, arcs,
// discs, filled polygons that keep their own points, dimension marks, the
// underlined and boxed labels, the check box and the factor-table heads.
#include "tests/dialog/kit_fixture.h"

#include "dialog/viewport.h"

#include "common/text_utils.h"

#include <cmath>
#include <string>
#include <vector>

using namespace kit_test;
using sheet_test::VIEW_X1;
using sheet_test::VIEW_Y1;

namespace {

int W(int n) { return n > 0 ? 8 * n - 3 : 0; }

class Viewport_Test : public Kit_Sheet_Test {
protected:
    void SetUp() override
    {
        Kit_Sheet_Test::SetUp();
        Viewport_Reset_For_Tests();
    }
    void TearDown() override
    {
        Viewport_Reset_For_Tests();
        Kit_Sheet_Test::TearDown();
    }
    size_t Lines() const { return Elements(VIEW_LINE).size(); }
    size_t Rectangles() const { return Elements(VIEW_RECTANGLE).size(); }
};

TEST_F(Viewport_Test, Transform_Maps_Model_Points_To_Pixels_And_Back)
{
    double x = 5, y = 7;
    Viewport_To_Pixel(&x, &y);
    EXPECT_EQ(x, 5.0);
    EXPECT_EQ(y, 7.0);
    Viewport_Set(10, 20, 0, 2);
    x = 5;
    y = 5;
    Viewport_To_Pixel(&x, &y);  // (2 * 5 - 10, 2 * 5 - 20)
    EXPECT_DOUBLE_EQ(x, 0);
    EXPECT_DOUBLE_EQ(y, -10);
    EXPECT_DOUBLE_EQ(Viewport_Pixel_Distance(0, 0, 3, 4), 10.0);
    Viewport_Set(0, 0, M_PI / 2, 1);
    x = 1;
    y = 0;
    Viewport_To_Pixel(&x, &y);  // X = 1 cos a, Y = -1 sin a
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, -1, 1e-12);
    Viewport_Set(-3, 8, 0.3, 2.5);
    x = 1.25;
    y = -4;
    Viewport_To_Pixel(&x, &y);
    Viewport_To_Model(&x, &y);
    EXPECT_NEAR(x, 1.25, 1e-12);
    EXPECT_NEAR(y, -4, 1e-12);
}

TEST_F(Viewport_Test, Line_Switch_Suppresses_Lines_But_Not_Fills)
{
    Open_Kit_Sheet();
    const double xs[3] = {0, 10, 0}, ys[3] = {0, 0, 10};
    auto draw_all = [&] {
        Viewport_Line(0, 0, 10, 10);
        Viewport_Rect_Outline(0, 0, 10, 10);
        Viewport_Circle(50, 50, 10);
        Viewport_Arc(50, 50, 10, 0, 1);
        Viewport_Polygon(3, xs, ys);
        Viewport_Dimension_Line(2, 0, 0, 10, 0, 8);
        Viewport_Fill_Rect(0, 0, 5, 5);
        Viewport_Disc(50, 50, 5);
    };
    Viewport_Set_Lines(0);
    draw_all();
    EXPECT_EQ(Lines(), 0u);
    EXPECT_EQ(Rectangles(), 1u + 16u);  // the disc: pi/32 steps below pi/2
    Clear_View();
    Viewport_Set_Lines(1);
    draw_all();
    // 1 + 4 + 72 + 11 (points 0..55 degrees, below 1 rad) + 3 + 3
    EXPECT_EQ(Lines(), 1u + 4u + 72u + 11u + 3u + 3u);
}

TEST_F(Viewport_Test, Arcs_Step_Five_Degrees_Below_Their_End)
{
    Open_Kit_Sheet();
    Viewport_Arc(0, 0, 100, 0, 0.1);  // points at 0 and 5 degrees
    std::vector<Element_Seen> l = Elements(VIEW_LINE);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].x1, 100);
    EXPECT_EQ(l[0].y1, 0);
    EXPECT_EQ(l[0].x2, 100);  // 100 cos 5 = 99.62
    EXPECT_EQ(l[0].y2, 9);    // 100 sin 5 = 8.72
    Clear_View();
    Viewport_Arc(0, 0, 100, 0.5, 0.5);
    Viewport_Arc(0, 0, 100, 0.5, 0.2);
    EXPECT_EQ(Lines(), 0u);
}

TEST_F(Viewport_Test, Disc_Rectangles_Grow_Finer_With_The_Radius)
{
    Open_Kit_Sheet();
    Viewport_Disc(100, 100, 50);
    EXPECT_EQ(Rectangles(), 32u);  // pi/64 steps
    std::vector<Element_Seen> r = Elements(VIEW_RECTANGLE);
    EXPECT_EQ(r[0].x1, 100);       // theta 0: the vertical strip
    EXPECT_EQ(r[0].y1, 150);
    EXPECT_EQ(r[0].y2, 50);
    Clear_View();
    Viewport_Disc(300, 300, 150);
    EXPECT_EQ(Rectangles(), 64u);
}

TEST_F(Viewport_Test, Each_Filled_Polygon_Paints_Its_Own_Points)
{
    Open_Kit_Sheet();
    const int red = Nearest_RGB_Color(255, 0, 0), blue = Nearest_RGB_Color(0, 0, 255);
    const double ax[4] = {10, 60, 60, 10}, ay[4] = {10, 10, 60, 60};
    const double bx[3] = {200, 300, 200}, by[3] = {200, 200, 300};
    Kit_Set_Fill_Colour(red);
    Viewport_Fill_Polygon(4, ax, ay);
    Kit_Set_Fill_Colour(blue);
    Viewport_Fill_Polygon(3, bx, by);
    View_Finish(view);
    EXPECT_EQ(Px_Screen_Pixel(VIEW_X1 + 35, VIEW_Y1 + 35), red) << "the first polygon keeps its square";
    EXPECT_EQ(Px_Screen_Pixel(VIEW_X1 + 220, VIEW_Y1 + 220), blue);
    EXPECT_NE(Px_Screen_Pixel(VIEW_X1 + 290, VIEW_Y1 + 290), blue) << "outside the triangle";
    int w = 0, h = 0;
    View_Get_Extent(view, &w, &h);
    EXPECT_LT(w, 100) << "polygons do not enlarge the content";
    Clear_View();  // the points go with their elements (the fixture counts blocks)
}

TEST_F(Viewport_Test, Dimension_Line_Runs_Past_Both_Points)
{
    Open_Kit_Sheet();
    Viewport_Dimension_Line(2, 10, 20, 110, 20, 15);
    std::vector<Element_Seen> l = Elements(VIEW_LINE);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].x1, 5);     // 5 pixels before the first point
    EXPECT_EQ(l[0].x2, 115);   // and past the second
    EXPECT_EQ(l[0].y1, 20);
    EXPECT_EQ(l[1].x1, 10);
    EXPECT_EQ(l[1].y1, 15);    // 5 pixels to one side
    EXPECT_EQ(l[1].y2, 35);    // length 15 to the other
    EXPECT_EQ(l[2].x1, 110);

    Clear_View();
    // Mode 0: the y values are pixels, (30 + 10) / 2 = 20 in model units;
    // o = 5 / 2, h = 15 / 2, back to pixels: X = 2 x, Y = 2 y - 10.
    Viewport_Set(0, 10, 0, 2);
    Viewport_Dimension_Line(0, 5, 30, 55, 30, 15);
    l = Elements(VIEW_LINE);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].x1, 5);
    EXPECT_EQ(l[0].x2, 115);
    EXPECT_EQ(l[0].y1, 30);
    EXPECT_EQ(l[1].x1, 10);
    EXPECT_EQ(l[1].y1, 25);
    EXPECT_EQ(l[1].y2, 45);
    EXPECT_EQ(l[2].x1, 110);

    Clear_View();
    // Backwards: the overshoot still points outwards.
    Viewport_Reset_For_Tests();
    Viewport_Dimension_Line(2, 110, 20, 10, 20, 15);
    l = Elements(VIEW_LINE);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(std::min(l[0].x1, l[0].x2), 5);
    EXPECT_EQ(std::max(l[0].x1, l[0].x2), 115);
}

TEST_F(Viewport_Test, Underlined_And_Boxed_Labels)
{
    Open_Kit_Sheet();
    int on = 1;
    EXPECT_EQ(Kit_Add_Underlined_Label(40, 50, "abc", &on), W(3) + 9 - 2);
    std::vector<Element_Seen> l = Elements(VIEW_LINE);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].x1, 38);
    EXPECT_EQ(l[0].x2, 40 + W(3) + 2);
    EXPECT_EQ(l[0].y1, 53);
    EXPECT_EQ(Kit_Add_Boxed_Label(40, 80, "abc", &on), W(3) + 11 - 2);
    std::vector<Element_Seen> r = Elements(VIEW_RECTANGLE);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].x1, 37);
    EXPECT_EQ(r[0].y1, 85);
    EXPECT_EQ(r[0].x2, 40 + W(3) + 3);
    EXPECT_EQ(r[0].y2, 68);
    EXPECT_EQ(Kit_Add_Underlined_Label(40, 50, "", &on), 4);
    Kit_Set_Font(0x11000);
    EXPECT_EQ(Kit_Add_Boxed_Label(40, 80, "abc", &on), W(3) + 11);
    EXPECT_EQ(Kit_Add_Boxed_Label(40, 80, nullptr, &on), 8);
    Kit_Select_View(-1);
    EXPECT_EQ(Kit_Add_Boxed_Label(40, 80, "abc", &on), 0);
}

TEST_F(Viewport_Test, Checkbox_Follows_Value_And_State)
{
    Open_Kit_Sheet();
    int value = 0, on = 1, readonly = -1, off = 0;
    EXPECT_EQ(Kit_Add_Checkbox(10, 40, "Wand", &value, &on), W(4) + 25 - 2);
    value = 1;
    EXPECT_EQ(Kit_Add_Checkbox(10, 60, "Wand", &value, &on), W(4) + 25) << "bold while on";
    EXPECT_EQ(Last_Field_Rect().x2, 10 + W(4) + 25);
    EXPECT_EQ(Last_Field_Rect().y1, 47);
    EXPECT_EQ(Kit_Add_Checkbox(10, 80, nullptr, &value, &on), 13);
    std::vector<Element_Seen> boxes = Elements(VIEW_CHECKBOX);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].x1, 30);
    EXPECT_EQ(boxes[0].enabled, 1);
    EXPECT_EQ(boxes[1].font & 0xFFFF, 0x1000);
    EXPECT_TRUE(Elements(VIEW_TEXT).empty());

    Clear_View();
    // The view ground (255, 251, 240); in the default palette it is the
    // white entry, so the white box is added in the first part too.
    Kit_Set_Fill_Colour(Nearest_Color_Index(255, 251, 240));
    Kit_Add_Checkbox(10, 40, "Wand", &value, &readonly);
    Kit_Add_Checkbox(10, 60, "Wand", &value, &off);
    boxes = Elements(VIEW_CHECKBOX);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].enabled, 0) << "read-only is not edited";
    EXPECT_EQ(boxes[0].colour, Kit_Get_Text_Colour());
    EXPECT_EQ(boxes[1].colour, Kit_Grey());
    ASSERT_EQ(Elements(VIEW_TEXT).size(), 1u) << "the read-only label once more, plain";
    const std::vector<Element_Seen> white = Elements(VIEW_RECTANGLE);
    ASSERT_EQ(white.size(), 1u) << "only the shown box gets its white ground";
    EXPECT_EQ(white[0].colour, Nearest_Color_Index(255, 255, 255));
    EXPECT_EQ(Kit_Get_Fill_Colour(), Nearest_Color_Index(255, 251, 240)) << "the fill colour is restored";
}

TEST_F(Viewport_Test, Factor_Header_Places_Its_Columns)
{
    Factor_Header header{};
    Init_Factor_Header(&header, 2);
    EXPECT_STREQ(header.columns[1].heading, "Welcher Faktor ?");
    EXPECT_EQ(header.columns[1].x, 68);
    EXPECT_EQ(header.line_end, -1);
    EXPECT_EQ(header.flags[1], 1);
    EXPECT_EQ(Factor_Header_Width(&header), 8);
    const std::string long_symbol(60, 's');
    Factor_Column *a = Factor_Header_Add(&header, "Teilsicherheit", long_symbol.c_str(), "M", "", 0, 63, 5);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->x, 8);
    EXPECT_EQ(std::string(a->symbol), std::string(49, 's'));
    Factor_Column *b = Factor_Header_Add(&header, "", "k", "", "kN", 0, 40, 10);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->x, 8 + 63 + 5);
    EXPECT_EQ(Factor_Header_Width(&header), 8 + 68 + 50);
    EXPECT_EQ(Factor_Header_Add(&header, "", "x", "", "", 0, 10, 0), nullptr) << "the array is full";
    EXPECT_NE(Message_Log_Text().find("kein Platz"), std::string::npos);

    Open_Kit_Sheet();
    Copy_Text_Bounded(header.columns[0].symbol, "ab", sizeof header.columns[0].symbol);
    header.columns[0].subscript[0] = '\0';
    Draw_Factor_Header(100, 100, &header);
    std::vector<Element_Seen> t = Elements(VIEW_TEXT);
    ASSERT_EQ(t.size(), 4u);  // two symbols, two units
    // centre 100 + 8 + 32 - 4 = 136; "ab" bold is 13 + 5 wide
    EXPECT_EQ(t[0].x1, 136 - 9);
    EXPECT_EQ(t[0].y1, 69);
    EXPECT_EQ(t[2].y1, 85);
    std::vector<Element_Seen> l = Elements(VIEW_LINE);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].x1, 100);
    EXPECT_EQ(l[0].x2, 100 + 126);
    EXPECT_EQ(l[0].y1, 91);
    EXPECT_EQ(Kit_Get_Font(), 0x1000) << "restored";

    Clear_View();
    header.line_end = 300;
    Draw_Factor_Legend(10, 200, header.count, header.columns);  // only the first has a heading
    t = Elements(VIEW_TEXT);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1].text, "Teilsicherheit");
    EXPECT_EQ(t[1].x1, 10 + 50);  // 6 * 0 + 8 * 2 + 5 = 21 is below 50
    Draw_Factor_Header(100, 100, &header);
    l = Elements(VIEW_LINE);
    EXPECT_EQ(l.back().x2, 300);
    Free_Factor_Header(&header);
    EXPECT_EQ(header.columns, nullptr);
}

TEST_F(Viewport_Test, Factor_Columns_Without_A_Header)
{
    Open_Kit_Sheet();
    Factor_Column *columns = nullptr;
    Factor_Header header{};
    header.left = 7;
    Init_Factor_Header_Ext(&header, 2, &columns);
    ASSERT_NE(columns, nullptr);
    EXPECT_EQ(header.columns, nullptr);
    EXPECT_EQ(header.left, 7) << "left stays";
    Copy_Text_Bounded(columns[0].subscript, "G", sizeof columns[0].subscript);
    Draw_Factor_Columns(50, 100, 0, 2, columns);
    const std::vector<Element_Seen> t = Elements(VIEW_TEXT);
    // symbol "???" with subscript "G" anchored at its bottom-centre 50 + 0 + 32:
    // bold widths 21 + 5 and 5 + 5 + 1 = 37, half 19 (18.5 rounded away)
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[0].x1, 82 - 19);
    EXPECT_EQ(t[0].y1, 69);
    const std::vector<Element_Seen> l = Elements(VIEW_LINE);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].x2, 50 + 68 + 63 + 5);
    Mem_Release(&columns);
}

}  // namespace
