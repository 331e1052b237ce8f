// The reinforcing-bar helpers against values worked out by hand, and the
// bar-area calculator on a scripted run.
//
// Areas of one bar, pi d² / 4, in cm²:
//   d  6: 0.28274   d  8: 0.50265   d 10: 0.78540   d 12: 1.13097
//   d 14: 1.53938   d 16: 2.01062   d 20: 3.14159   d 25: 4.90874
//   d 28: 6.15752   d 32: 8.04248
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dialog/bars.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "tests/dialog/sheet_fixture.h"
#include "tests/test_support.h"

namespace {

TEST(Bars, DiametersAndDistances)
{
    EXPECT_DOUBLE_EQ(Next_Smaller_Bar_Diameter(0.025), 0.020);
    EXPECT_DOUBLE_EQ(Next_Smaller_Bar_Diameter(0.0251), 0.025);
    EXPECT_DOUBLE_EQ(Next_Smaller_Bar_Diameter(0.05), 0.032);
    EXPECT_DOUBLE_EQ(Next_Smaller_Bar_Diameter(0.007), 0.006);
    EXPECT_DOUBLE_EQ(Next_Smaller_Bar_Diameter(0.006), -1.0);
    EXPECT_DOUBLE_EQ(Next_Smaller_Bar_Diameter(0.0), -1.0);
    // Cover 3 cm, stirrup 1 cm, d 2 cm: one layer to the bar's axis 5 cm,
    // two layers 6 cm; a negative count counts as many layers.
    EXPECT_DOUBLE_EQ(Bar_Axis_Distance(0.03, 0.01, 1, 0.02), 0.05);
    EXPECT_DOUBLE_EQ(Bar_Axis_Distance(0.03, 0.01, 0, 0.02), 0.05);
    EXPECT_DOUBLE_EQ(Bar_Axis_Distance(0.03, 0.01, 2, 0.02), 0.06);
    EXPECT_DOUBLE_EQ(Bar_Axis_Distance(0.03, 0.01, -1, 0.02), 0.06);
}

// Required area -> bars of one diameter: count = ceil(A / a1), and the
// area of that many bars rounded to 6 decimals of m².
TEST(Bars, CountsAndAreasForRequiredAreas)
{
    struct Case {
        double required_cm2, d;
        int count;          // by hand: A / a1
        double area_m2;     // count a1, to 6 decimals
    };
    const std::vector<Case> cases = {
        {5.0, 0.012, 5, 0.000565},   // 5 / 1.13097 = 4.42; 5 x 1.13097 = 5.6549 cm²
        {10.0, 0.016, 5, 0.001005},  // 10 / 2.01062 = 4.97; 10.0531 cm²
        {3.0, 0.010, 4, 0.000314},   // 3 / 0.78540 = 3.82; 3.1416 cm²
        {20.0, 0.025, 5, 0.002454},  // 20 / 4.90874 = 4.07; 24.5437 cm²
        {1.0, 0.008, 2, 0.000101},   // 1 / 0.50265 = 1.99; 1.0053 cm²
        {40.0, 0.032, 5, 0.004021},  // 40 / 8.04248 = 4.97; 40.2124 cm²
    };
    for (const Case &c : cases) {
        const int n = Bar_Count_For_Area(c.required_cm2 * 1e-4, c.d);
        EXPECT_EQ(n, c.count) << c.required_cm2 << " cm² with d " << c.d;
        EXPECT_NEAR(Bars_Area(n, c.d), c.area_m2, 1e-12) << c.required_cm2;
        EXPECT_GE(Bars_Area(n, c.d), c.required_cm2 * 1e-4);
    }
    // The rest of 10 cm² after 4 cm², two bars of 12 mm a position:
    // 6 / (2 x 1.13097) = 2.65 -> 3.
    EXPECT_EQ(Bar_Count_For_Area_Rest(0.001, 0.012, -2.0, 0.0004), 3);
    EXPECT_EQ(Bar_Count_For_Area(0.001, 0.0), 0);
    EXPECT_EQ(Bar_Count_For_Area_Rest(0.001, 0.012, 0.0, 0.0), 0);
    // Two bundles of two 20 mm bars: 2 x 2 x 3.14159 = 12.5664 cm².
    EXPECT_NEAR(Bundles_Area(2, 2, 0.020), 0.00125664, 1e-8);
    EXPECT_DOUBLE_EQ(Bundles_Area(-1, 2, 0.020), 0.0);
}

TEST(Bars, DiameterChoice)
{
    struct Case {
        double required_cm2;
        int n;
        int index;  // first diameter whose n bars reach the area
    };
    const std::vector<Case> cases = {
        {5.0, 4, 4},    // 4 x 1.13097 = 4.52 < 5; 4 x 1.53938 = 6.16 (14 mm)
        {10.0, 5, 5},   // 5 x 1.53938 = 7.70 < 10; 5 x 2.01062 = 10.05 (16 mm)
        {3.0, 2, 4},    // 2 x 1.13097 = 2.26 < 3; 2 x 1.53938 = 3.08 (14 mm)
        {0.5, 2, 0},    // 2 x 0.28274 = 0.565 >= 0.5 (6 mm)
        {30.0, 3, -1},  // 3 x 8.04248 = 24.13 < 30: none
    };
    for (const Case &c : cases)
        EXPECT_EQ(Smallest_Bar_Diameter_Index(c.required_cm2 * 1e-4, c.n, 1.0), c.index) << c.required_cm2;
    // Two bars a position (k = 2) halve what each must give: 5 cm² with
    // 2 x 2 bars: 4 x 1.13097 = 4.52 < 5, 4 x 1.53938 = 6.16 -> 14 mm.
    EXPECT_EQ(Smallest_Bar_Diameter_Index(0.0005, 2, 2.0), 4);

    // 12 cm² from 2 bars on, diameters 16 .. 25: with 2 bars 4.02, 6.28,
    // 9.82 fall short; with 3 bars 6.03, 9.42, then 25 mm 14.73 -> (3, 25).
    int n = -1, i = -1;
    EXPECT_EQ(Find_Bar_Count_And_Diameter(0.0012, 2, 5, 7, 1.0, &n, &i), 0);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(i, 7);
    // No pair can be found: the outputs stay.
    n = i = -7;
    EXPECT_EQ(Find_Bar_Count_And_Diameter(0.0012, 2, 7, 5, 1.0, &n, &i), 1);
    EXPECT_EQ(Find_Bar_Count_And_Diameter(0.0012, 2, 5, 7, 0.0, &n, &i), 1);
    EXPECT_EQ(Find_Bar_Count_And_Diameter(INFINITY, 2, 5, 7, 1.0, &n, &i), 1);
    EXPECT_EQ(Find_Bar_Count_And_Diameter(0.0012, 2, 5, 12, 1.0, &n, &i), 1);
    // Finite, but more bars than any section holds: the search ends.
    EXPECT_EQ(Find_Bar_Count_And_Diameter(1e300, 2, 0, 9, 1.0, &n, &i), 1);
    EXPECT_EQ(Find_Bar_Count_And_Diameter(0.0012, 2, 0, 9, 1e-300, &n, &i), 1);
    EXPECT_EQ(Find_Bar_Count_And_Diameter(0.0012, BAR_COUNT_MAX + 1, 0, 9, 1.0, &n, &i), 1);
    EXPECT_EQ(n, -7);
    // The last count searched still gives its pair: 10^5 bars of 6 mm
    // give 100000 x 0.2827433 cm² = 28274.33 cm² >= 2.8 m².
    EXPECT_EQ(Find_Bar_Count_And_Diameter(2.8, BAR_COUNT_MAX, 0, 0, 1.0, &n, &i), 0);
    EXPECT_EQ(n, BAR_COUNT_MAX);
}

// Spacings for an area per metre: s = a1 / a.
TEST(Bars, Spacings)
{
    struct Case {
        double a_cm2_per_m, d;
        double half_cm;  // rounded down to 0.5 cm
    };
    const std::vector<Case> cases = {
        {5.65, 0.012, 0.20},   // 1.13097 / 5.65 = 0.20017 m -> 20.0 cm
        {5.0, 0.012, 0.225},   // 0.22619 m -> 22.5 cm
        {3.35, 0.010, 0.23},   // 0.78540 / 3.35 = 0.23445 m -> 23.0 cm
        {2.5, 0.008, 0.20},    // 0.50265 / 2.5 = 0.20106 m -> 20.0 cm
        {10.0, 0.016, 0.20},   // 2.01062 / 10 = 0.20106 m
        {16.0, 0.020, 0.195},  // 3.14159 / 16 = 0.19635 m -> 19.5 cm
        // a1 / s for s = 22.49995 and 22.99995 cm: just below a half and a
        // whole centimetre, they count as reaching it.
        {1.13097336 / 22.49995 * 100, 0.012, 0.225},
        {1.13097336 / 22.99995 * 100, 0.012, 0.23},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(Bar_Spacing_Half_Cm(c.a_cm2_per_m * 1e-4, c.d), c.half_cm, 1e-12) << c.a_cm2_per_m;
    EXPECT_DOUBLE_EQ(Bar_Spacing_Half_Cm(0.0, 0.012), 0.0);
    EXPECT_NEAR(Bar_Spacing(5e-4, 0.012), 0.226195, 1e-12);  // 0.2261947 to 6 decimals
    EXPECT_DOUBLE_EQ(Bar_Spacing(1e-9, 0.012), 0.0);
    EXPECT_DOUBLE_EQ(Bar_Spacing_Of_Count(5, 1.0), 0.25);
    EXPECT_DOUBLE_EQ(Bar_Spacing_Of_Count(1, 1.0), 1e100);

    EXPECT_EQ(Bar_Count_For_Width(0.30, 0.15), 3);
    EXPECT_EQ(Bar_Count_For_Width(0.05, 0.15), 2);
    EXPECT_EQ(Bar_Count_For_Width(1.0, 0.0), 2);
    // (0.30 - 0.02 - 0.06) / (0.05 + 0.02) = 3.14 -> 3.
    EXPECT_EQ(Bar_Gap_Count(0.30, 0.03, 0.05, 0.02), 3);
    EXPECT_EQ(Bar_Gap_Count(0.10, 0.03, 0.05, 0.02), 0);  // room 0.02 < 0.07

    // Four bars on a circle of 0.1 m: 0.2 sin 45° = 0.141421 m.
    EXPECT_NEAR(Circle_Bar_Spacing(4, 0.1), 0.1 * std::sqrt(2.0), 1e-12);
    EXPECT_DOUBLE_EQ(Circle_Bar_Spacing(0, 0.1), 1e100);
    // pi / asin(0.1414 / 0.2) = 4.0004 -> 4; pi / asin(0.75) = 3.70 -> 3.
    EXPECT_EQ(Circle_Bar_Count(0.1414, 0.1), 4);
    EXPECT_EQ(Circle_Bar_Count(0.15, 0.1), 3);
    EXPECT_EQ(Circle_Bar_Count(0.3, 0.1), 0);  // wider than the circle
    EXPECT_EQ(Circle_Bar_Count(0.0, 0.1), 0);
}

class Bar_Sheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        Gui_Reset();
        Queue_Reset();
        Bar_Area_Sheet_Reset();
        QVSSetCloseFct(sheet_test::Dry_Queue_Fails);
        Init_Grafik_Mode();
    }
    void TearDown() override
    {
        Bar_Area_Sheet_Reset();
        Gui_Reset();
        Queue_Reset();
    }
    // The field of row i: the sheet centred on the 1024 x 768 screen has
    // its left at 403 and top at 219; the field's baseline is at top + 42
    // + 25 i, its text from left + 13.
    static void Enter_Count(int row, const char *digits)
    {
        const int x = 403 + 13 + 4, y = 219 + 42 + 25 * row - 4;
        sheet_test::Push(EVENT_MOUSE_DOWN, x, y, 1);
        sheet_test::Push(EVENT_MOUSE_UP, x, y, 1);
        sheet_test::Push(EVENT_MOUSE_MOVE, x, y);
        for (const char *p = digits; *p; ++p)
            sheet_test::Key(*p);
        sheet_test::Key(13);
    }
};

// 3 bars of 12 mm: round6(3 x 1.13097e-4) = 0.000339 (3.39 cm²); 2 bars of
// 16 mm: round6(4.02124e-4) = 0.000402 (4.02 cm²); total 0.000741 m²
// (7.41 cm²).
TEST_F(Bar_Sheet, TotalOfEnteredBars)
{
    // What the sheet shows of these areas.
    char text[32];
    Bar_Area_Text(Bars_Area(3, 0.012), text);
    EXPECT_STREQ(text, "  3.39 cm²");
    Bar_Area_Text(Bars_Area(2, 0.016), text);
    EXPECT_STREQ(text, "  4.02 cm²");
    Bar_Area_Text(Bars_Area(3, 0.012) + Bars_Area(2, 0.016), text);
    EXPECT_STREQ(text, "  7.41 cm²");

    Enter_Count(3, "3");
    Enter_Count(5, "2");
    sheet_test::Code(2);
    EXPECT_NEAR(Bar_Area_Sheet(), 0.000741, 1e-12);
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
    // The counts stay for the next call; cancelling returns -1.
    sheet_test::Code(2);
    EXPECT_NEAR(Bar_Area_Sheet(), 0.000741, 1e-12);
    sheet_test::Code(1);
    EXPECT_DOUBLE_EQ(Bar_Area_Sheet(), -1.0);
    // The field takes two digits: "150" is 15 bars of 6 mm, 15 x 0.28274
    // = 4.2412 cm² -> 0.000424 m².
    Enter_Count(3, "0");
    Enter_Count(5, "0");
    Enter_Count(0, "150");
    sheet_test::Code(2);
    EXPECT_NEAR(Bar_Area_Sheet(), 0.000424, 1e-12);
}

}  // namespace
