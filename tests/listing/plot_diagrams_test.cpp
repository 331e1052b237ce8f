// Value diagrams: one diagram compared item by item with the values worked
// out by hand, the same diagram from positions that do not start at 0, the
// caller's values left as they were, the tick steps, the sign cases and the
// refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listing/plot_diagrams.h"
#include "tests/listing/plot_test_util.h"

namespace {

using listing_test::Graphics;
using listing_test::Item_Texts;
using listing_test::Item_Numbers;

// The box of every case: X0 0, Y0 0, X1 8, Y1 4, h 1.04, so the value axis
// starts at xb = 0 + 1.04 - 0.04 = 1 and is wa = 7 wide.
const double X1 = 8, Y1 = 4, H = 1.04;

// Values 0, 7, 3.5 at stations 0, 2, 4 (sy = 1): R = 7, sx = 1; the area
// from the zero line at xb; ticks at 3 and 6 (x = 1 + v), numbers at
// 4 + 0.4 h + 0.08 = 4.496; the caption at xb - 0.04 - 0.8 h = 0.128 at
// mid-height 2, turned by 90 degrees.
const char *const Diagram_0_To_7 = " 30\n 20  11\n 6 0.015000\n"
                                   " 18 5 1.000000 0.000000 1.000000 0.000000 8.000000 2.000000 4.500000 4.000000 "
                                   "1.000000 4.000000 \n"
                                   " 1  1.000000 0.000000 1.000000 0.000000\n"
                                   " 1  1.000000 0.000000 8.000000 2.000000\n"
                                   " 1  8.000000 2.000000 4.500000 4.000000\n"
                                   " 1  4.500000 4.000000 1.000000 4.000000\n"
                                   " 1  1.000000 0.000000 1.000000 4.000000\n"
                                   " 6 0.040000\n"
                                   " 1  1.000000 0.000000 1.000000 4.000000\n"
                                   " 1  1.000000 4.000000 8.000000 4.000000\n"
                                   " 6 0.010000\n 8 6\n 13 0.832000\n"
                                   " 1  4.000000 3.940000 4.000000 4.060000\n"
                                   " 14 0.000000 0\n 10 4.000000 4.496000 4.000000 4.496000 210 «3»\n"
                                   " 1  7.000000 3.940000 7.000000 4.060000\n"
                                   " 14 0.000000 0\n 10 7.000000 4.496000 7.000000 4.496000 210 «6»\n"
                                   " 7 7\n 20  0\n 23 1 0\n 13 1.040000\n"
                                   " 14 90.000000 0\n 10 0.128000 2.000000 0.128000 2.000000 210 «Wert»\n"
                                   " 31\n";

class Diagrams : public Graphics {
protected:
    void SetUp() override
    {
        Graphics::SetUp();
        Open();
        Plot_Colour_Mode(0);
    }
};

TEST_F(Diagrams, DiagramItemByItem)
{
    const double positions[3] = {0, 2, 4}, values[3] = {0, 7, 3.5};
    EXPECT_EQ(Plot_Value_Diagram(0, 0, X1, Y1, positions, values, 3, "Wert", nullptr, H), 1);
    EXPECT_EQ(Take(), Diagram_0_To_7);
}

TEST_F(Diagrams, OffsetPositionsStayInTheBox)
{
    // Stations at 10, 12, 14 span the same range: the same diagram from Y0
    // to Y1 (without subtracting 10 it would stand 10 cm above its box).
    const double positions[3] = {10, 12, 14}, values[3] = {0, 7, 3.5};
    EXPECT_EQ(Plot_Value_Diagram(0, 0, X1, Y1, positions, values, 3, "Wert", nullptr, H), 1);
    EXPECT_EQ(Take(), Diagram_0_To_7);
}

TEST_F(Diagrams, CallersValuesAreNotChanged)
{
    // All values -4: R = 4, sx = 7 / 4 = 1.75; the first and last station
    // drop to the zero line at X1 in the drawing only; ticks -2 and -4 at
    // 8 - 1.75 x 2 = 4.5 and 8 - 7 = 1; the caption right of the area at
    // 8 + 0.04 + 0.832 = 8.872.
    const double positions[3] = {0, 2, 4};
    double values[3] = {-4, -4, -4};
    EXPECT_EQ(Plot_Value_Diagram(0, 0, X1, Y1, positions, values, 3, "Wert", nullptr, H), 1);
    EXPECT_EQ(values[0], -4.0);
    EXPECT_EQ(values[2], -4.0);
    const std::string items = Take();
    EXPECT_EQ(Item_Texts(items), "-2|-4|Wert|");
    const std::vector<double> area = Item_Numbers(items, 18).at(0);
    EXPECT_EQ(area, (std::vector<double>{5, 8, 0, 8, 0, 1, 2, 8, 4, 8, 4}));
    const auto numbers = Item_Numbers(items, 10);
    ASSERT_EQ(numbers.size(), 3u);
    EXPECT_NEAR(numbers[0][0], 4.5, 1e-6);
    EXPECT_NEAR(numbers[1][0], 1.0, 1e-6);
    EXPECT_NEAR(numbers[2][0], 8.872, 1e-6);

    // The even variant likewise.
    double even[3] = {5, 5, 5};
    EXPECT_EQ(Plot_Value_Diagram_Even(0, 0, X1, Y1, 0, 1, even, 3, "Wert", nullptr, H), 1);
    EXPECT_EQ(even[0], 5.0);
    EXPECT_EQ(even[2], 5.0);
    // A full-width strip (5 at X1) whose ends drop to xb.
    EXPECT_EQ(Item_Numbers(Take(), 18).at(0), (std::vector<double>{5, 1, 0, 1, 0, 8, 2, 1, 4, 1, 4}));
}

TEST_F(Diagrams, MixedSignsNumberTheZeroLine)
{
    // -0.5 .. 0.5: R = 1, T = 0.5 with one decimal, sx = 7; the zero line
    // at xb + 3.5 = 4.5 gets "0" without a tick, the ticks stand at 1 and 8;
    // the caption at 1 - 0.04 + 3.5 - 0.832 = 3.628.
    const double positions[2] = {0, 4}, values[2] = {-0.5, 0.5};
    EXPECT_EQ(Plot_Value_Diagram(0, 0, X1, Y1, positions, values, 2, "Wert", nullptr, H), 1);
    const std::string items = Take();
    EXPECT_EQ(Item_Texts(items), "0|-0.5|0.5|Wert|");
    const auto numbers = Item_Numbers(items, 10);
    ASSERT_EQ(numbers.size(), 4u);
    const double xs[4] = {4.5, 1, 8, 3.628};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(numbers[i][0], xs[i], 1e-6) << i;
    // The zero line over the height, at 4.5.
    EXPECT_NE(items.find(" 6 0.040000\n 1  4.500000 0.000000 4.500000 4.000000\n"), std::string::npos);
}

TEST_F(Diagrams, EvenVariantAndTitle)
{
    // The even variant of the first diagram: the same area; the caption as a
    // vertical text item without a text height of its own; a title raises
    // the bottom by 1.3 h = 1.352 and stands centred 0.95 h below it.
    const double values[3] = {0, 7, 3.5};
    EXPECT_EQ(Plot_Value_Diagram_Even(0, 0, X1, Y1 + 1.352, 0, 1, values, 3, "Wert", "Titel", H), 1);
    const std::string items = Take();
    EXPECT_EQ(Item_Numbers(items, 18).at(0),
              (std::vector<double>{5, 1, 1.352, 1, 1.352, 8, 3.352, 4.5, 5.352, 1, 5.352}));
    EXPECT_NE(items.find(" 23 1 0\n 9 0.128000 3.352000 0.128000 3.352000 466 «Wert»\n"), std::string::npos);
    EXPECT_NE(items.find(" 9 4.500000 0.364000 4.500000 0.364000 210 «Titel»\n 31\n"), std::string::npos);
}

TEST_F(Diagrams, Refusals)
{
    std::vector<double> positions(101), values(101, 1.0);
    for (int i = 0; i < 101; ++i)
        positions[i] = i;
    values[3] = 2;
    EXPECT_EQ(Plot_Value_Diagram(0, 0, X1, Y1, positions.data(), values.data(), 101, "", "", H), 0);
    EXPECT_EQ(Plot_Value_Diagram(0, 0, X1, Y1, positions.data(), values.data(), 1, "", "", H), 0);
    EXPECT_EQ(Plot_Value_Diagram(0, 0, X1, Y1, positions.data(), values.data(), 0, "", "", H), 0);
    EXPECT_EQ(Plot_Value_Diagram_Even(0, 0, X1, Y1, 0, 1, values.data(), 101, "", "", H), 0);
    // Narrower than h + 0.06 (wa = 1.09 - 1 < 0.1), lower than 0.1, a
    // position range below 0.1, an even range below 0.1, a title that
    // leaves less than 0.1 of height.
    EXPECT_EQ(Plot_Value_Diagram(0, 0, 1.09, Y1, positions.data(), values.data(), 2, "", "", H), 0);
    EXPECT_EQ(Plot_Value_Diagram(0, 0, X1, 0.09, positions.data(), values.data(), 2, "", "", H), 0);
    const double close[2] = {0, 0.09};
    EXPECT_EQ(Plot_Value_Diagram(0, 0, X1, Y1, close, values.data(), 2, "", "", H), 0);
    EXPECT_EQ(Plot_Value_Diagram_Even(0, 0, X1, Y1, 0, 0.09, values.data(), 2, "", "", H), 0);
    EXPECT_EQ(Plot_Value_Diagram(0, 0, X1, 1.4, positions.data(), values.data(), 2, "", "T", H), 0);
    EXPECT_EQ(Plot_Value_Diagram(0, 0, X1, Y1, nullptr, values.data(), 2, "", "", H), 0);
    EXPECT_EQ(Take(), "");
    // Two stations are drawn; a NULL caption is an empty one.
    EXPECT_EQ(Plot_Value_Diagram(0, 0, X1, Y1, positions.data(), values.data(), 2, nullptr, nullptr, H), 1);
    EXPECT_NE(Take().find("«»"), std::string::npos);
}

TEST(ValueDiagramTicks, StepAndDecimalsFromTheRange)
{
    struct Case {
        double r, step;
        int decimals;
    };
    // half = r / 2 cut to its leading digit (0.3: 0.15 -> 1.5 -> 0.1).
    const Case cases[] = {
        {0.1, 0.05, 2}, {1, 0.5, 1}, {0.3, 0.1, 1}, {1.9, 0.9, 1}, {2, 1, 0},
        {7, 3, 0},      {20, 10, 0}, {50, 20, 0},   {300, 100, 0}, {2500, 1000, 0},
    };
    for (const Case &c : cases) {
        double step = -1;
        int decimals = -1;
        Value_Diagram_Tick_Step(c.r, &step, &decimals);
        EXPECT_DOUBLE_EQ(step, c.step) << c.r;
        EXPECT_EQ(decimals, c.decimals) << c.r;
    }
}

}  // namespace
