// Dimension lines: the length texts in building notation (worked out by
// hand from the rounding rules), the items of one dimension line, raised
// texts, dots, staggering of texts that do not fit, windows with y
// downwards, the unit and tenths front ends and the chain.
#include <gtest/gtest.h>

#include <string>

#include "listing/plot_dimension.h"
#include "tests/listing/plot_test_util.h"

namespace {

using listing_test::Graphics;
using listing_test::Item_Texts;

TEST(DimensionText, BuildingNotation)
{
    // L rounded to mm; cm = 100 L; n its whole centimetres, f the rest.
    // From 1 m: metres with two decimals, a rest of 0.75 cm or more rounds
    // the centimetres up; below: "%.0f" of cm, or n with a raised 5 for a
    // rest of 0.25 to below 0.75.
    struct Case {
        double metres;
        const char *text, *raised;
    };
    // clang-format off
    const Case cases[] = {
        {1.24, "1.24", ""},    // 124 cm, rest 0
        {1.245, "1.24", "5"},  // 124.5 cm: 1.24 and a raised 5
        {0.115, "11", "5"},    // 11.5 cm
        {2.0, "2.00", ""},
        {0.455, "45", "5"},
        {0.458, "46", ""},     // 45.8 cm rounds to 46
        {1.455, "1.45", "5"},
        {1.458, "1.46", ""},   // rest 0.8: 145 + 1 cm
        {1.452, "1.45", ""},   // rest 0.2: dropped
        {0.999, "100", ""},    // below 1 m: centimetres, 99.9 -> 100
        {1.0, "1.00", ""},
        {1.998, "2.00", ""},   // 199.8 cm: rest 0.8 rounds up to 200 cm
        {0.995, "99", "5"},
        {0.01, "1", ""},       // exactly 1 cm
    };
    // clang-format on
    for (const Case &c : cases) {
        std::string text, raised;
        ASSERT_TRUE(Format_Dimension_Length(c.metres, 0, &text, &raised)) << c.metres;
        EXPECT_EQ(text, c.text) << c.metres;
        EXPECT_EQ(raised, c.raised) << c.metres;
    }
    std::string text = "x", raised = "x";
    EXPECT_FALSE(Format_Dimension_Length(0.005, 0, &text, &raised));  // below 1 cm
    EXPECT_EQ(text + raised, "");
    // One unit for all lengths: metres also below 1 m.
    ASSERT_TRUE(Format_Dimension_Length(0.455, DIMENSION_ONE_UNIT, &text, &raised));
    EXPECT_EQ(text + "^" + raised, "0.45^5");
}

TEST_F(Graphics, OneDimensionLineItemByItem)
{
    Open();
    Plot_Colour_Mode(0);
    // h = 0.1 cm at scale 1: overrun 0.1, extension 0.4 up and 0.2 down,
    // ticks of half length 1.5 x 0.4 x sqrt 2 x 0.1 along 45 degrees, that
    // is 0.06 in x and y; text height 0.21, text 0.16 above the middle.
    EXPECT_EQ(Plot_Dimension_Line(0, 0, 1, 0, 0.1, "1.00", "", 0, 0), 0.0);
    EXPECT_EQ(Take(), " 30\n 4 1\n 38 0   0\n"
                      " 1  -0.100000 0.000000 1.100000 0.000000\n"
                      " 1  0.000000 0.400000 0.000000 -0.200000\n"
                      " 1  1.000000 0.400000 1.000000 -0.200000\n"
                      " 1  -0.060000 -0.060000 0.060000 0.060000\n"
                      " 1  0.940000 -0.060000 1.060000 0.060000\n"
                      " 13 0.210000\n 8 6\n"
                      " 14 0.000000 0\n 10 0.500000 0.160000 0.500000 0.160000 210 «1.00»\n"
                      " 31\n");
}

TEST_F(Graphics, RaisedFiveOfAHalfCentimetre)
{
    Open();
    Plot_Colour_Mode(0);
    Plot_Dimension(0, 0, 0.455, 0, 0.1);
    const std::string items = Take();
    EXPECT_EQ(Item_Texts(items), "45|5|");
    // Centre (0.2275, 0.16); raised at 0.75 x 0.21 high, u = 0.4 x 2 x 0.21
    // = 0.168 along and v = 0.25 x 0.21 = 0.0525 up.
    EXPECT_NE(items.find(" 13 0.157500\n 14 0.000000 0\n 3 0.395500 0.212500 «5»\n"), std::string::npos);
}

TEST_F(Graphics, DotsAndSuppressedEnds)
{
    Open(2, 2);
    Set_Dimension_Style(DIMENSION_DOTS);
    Plot_Dimension_Line(0, 0, 1, 0, 0.5, "x", "", 0, 0);
    const std::string dots = Take();
    // Dots of radius 0.075 cm whatever h is: 0.0375 world units at scale 2.
    EXPECT_NE(dots.find(" 20  0\n 18 32 0.075000 0.000000 "), std::string::npos);
    EXPECT_EQ(dots.find(" 1  -0.060000"), std::string::npos);
    Set_Dimension_Style(DIMENSION_NO_START | DIMENSION_NO_END);
    Plot_Colour_Mode(0);
    Plot_Dimension_Line(0, 0, 1, 0, 0.1, "x", "", 0, 0);
    EXPECT_EQ(Take(), " 30\n 4 1\n 38 0   0\n 1  -0.100000 0.000000 2.100000 0.000000\n"
                      " 13 0.210000\n 8 6\n"
                      " 14 0.000000 0\n 10 1.000000 0.160000 1.000000 0.160000 210 «x»\n 31\n");
}

TEST_F(Graphics, TextsThatDoNotFitAlternate)
{
    Open();
    Plot_Colour_Mode(0);
    // text_width 2 > length 1: 2 x 2.8 h off the line, then 2 x 4.0 h.
    EXPECT_EQ(Plot_Dimension_Line(0, 0, 1, 0, 0.1, "x", "", 2, 0), 2.0);
    EXPECT_NE(Take().find(" 10 0.500000 0.560000 "), std::string::npos);
    EXPECT_EQ(Plot_Dimension_Line(0, 0, 1, 0, 0.1, "x", "", 2, 0), 3.2);
    EXPECT_NE(Take().find(" 10 0.500000 0.800000 "), std::string::npos);
    EXPECT_EQ(Plot_Dimension_Line(0, 0, 1, 0, 0.1, "x", "", 2, 0), 2.0);
    // A text that fits resets the level; off the switch every text takes 2.8.
    EXPECT_EQ(Plot_Dimension_Line(0, 0, 1, 0, 0.1, "x", "", 0.5, 0), 0.0);
    EXPECT_EQ(Plot_Dimension_Line(0, 0, 1, 0, 0.1, "x", "", 2, 0), 2.0);
    Dimension_Switch_Off();
    EXPECT_EQ(Plot_Dimension_Line(0, 0, 1, 0, 0.1, "x", "", 2, 0), 2.0);
    // A text beside an end is never staggered.
    Dimension_Switch_On();
    EXPECT_EQ(Plot_Dimension_Line(0, 0, 1, 0, 0.1, "xy", "", 2, 1), 0.0);
    // After the end point: (1 + 2 x 0.1, 0.16).
    EXPECT_NE(Take().find(" 10 1.200000 0.160000 "), std::string::npos);
    // Too short: only the bracket.
    EXPECT_EQ(Plot_Dimension_Line(0, 0, 0.004, 0, 0.1, "x", "", 0, 0), 0.0);
    EXPECT_EQ(Take(), " 30\n 31\n");
    EXPECT_EQ(Plot_Dimension(0, 0, 0.004, 0, 0.1), 0.0);
    EXPECT_EQ(Take(), "");
}

TEST_F(Graphics, WindowWithYDownTurnsTheTextAndMirrorsTheTicks)
{
    Begin_Listing_Graphic(out.f, 0, 10, 10, 0, 1, 1, 0, nullptr);
    Take();
    Plot_Colour_Mode(0);
    const double angle_before = Get_Text_Angle();
    Plot_Dimension_Line(0, 0, 1, 0, 0.1, "x", "", 0, 0);
    const std::string items = Take();
    EXPECT_NE(items.find(" 1  -0.060000 0.060000 0.060000 -0.060000\n"), std::string::npos);
    EXPECT_NE(items.find(" 14 -180.000000 0\n"), std::string::npos);  // (0 + pi) x -1
    EXPECT_EQ(Get_Text_Angle(), angle_before);
}

TEST_F(Graphics, UnitAndTenthsFrontEnds)
{
    Open();
    Plot_Dimension_Units(0, 0, 0, 0.455, 0, 0.1, 0.01);  // 45.5 units
    EXPECT_EQ(Item_Texts(Take()), "45|5|");
    Plot_Dimension_Units(0, 0, 0, 0.458, 0, 0.1, -0.01);  // tenths mode: 45.8
    EXPECT_EQ(Item_Texts(Take()), "45|8|");
    Plot_Dimension_Units(0, 0, 0, 1.5, 0, 0.1, 0.01);  // 150 units: hundreds
    EXPECT_EQ(Item_Texts(Take()), "1.50|");
    Plot_Dimension_Units(0, 0, 0, 0.458, 0, 0.1, 0.01);  // 45.8 rounds to 46
    EXPECT_EQ(Item_Texts(Take()), "46|");
    EXPECT_EQ(Plot_Dimension_Units_Guarded(0, 0, 1, 0, 0.1, 1e-6, 0), 0.0);
    EXPECT_EQ(Take(), "");
    Plot_Dimension_Tenths(0, 0, 2.34, 0, 0.1, 0);
    EXPECT_EQ(Item_Texts(Take()), "2|3|");
    Plot_Dimension_Tenths(0, 0, 2.02, 0, 0.1, 0);  // first decimal 0: a blank
    EXPECT_EQ(Item_Texts(Take()), "2| |");
    Plot_Dimension_Tenths_Offset(0, 0, 2, 0, 1, 0.1, 0);  // moved up by 1
    EXPECT_NE(Take().find(" 1  -0.100000 1.000000 2.100000 1.000000\n"), std::string::npos);
}

TEST_F(Graphics, ChainInTheOrderAlongTheLine)
{
    Open();
    const double xs[3] = {3, 0, 1}, ys[3] = {2, 5, 7};  // projected onto y = 0
    Plot_Dimension_Chain(3, xs, ys, 0, 0, 5, 0, 0.1);
    EXPECT_EQ(Item_Texts(Take()), "1.00|2.00|");
    Plot_Dimension_Chain(3, xs, ys, 5, 0, 0, 0, 0.1);
    EXPECT_EQ(Item_Texts(Take()), "2.00|1.00|");
    Plot_Dimension_Chain(1, xs, ys, 0, 0, 5, 0, 0.1);
    EXPECT_EQ(Take(), "");
    const double vx[2] = {0, 0}, vy[2] = {3, 1};
    Plot_Dimension_Chain(2, vx, vy, 0, 5, 0, 0, 0.1);  // vertical, downwards
    EXPECT_EQ(Item_Texts(Take()), "2.00|");
}

}  // namespace
