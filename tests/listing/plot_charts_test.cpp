// Member charts, axis charts, the curve graphic and the bold text, against
// item values worked out by hand from the geometry written beside each case.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/memory.h"
#include "listing/plot_charts.h"
#include "tests/listing/plot_test_util.h"

namespace {

using listing_test::Graphics;
using listing_test::Item_Texts;
using listing_test::Item_Numbers;

void Expect_Near(const std::vector<double> &got, const std::vector<double> &want, const char *what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-6) << what << " value " << i;
}

void Expect_Items(const std::vector<std::vector<double>> &got, const std::vector<std::vector<double>> &want,
                  const char *what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i)
        Expect_Near(got[i], want[i], what);
}

// The anchor points of the item-9 texts (x, y, alignment).
std::vector<std::vector<double>> Anchors(const std::string &items, int opcode = 9)
{
    std::vector<std::vector<double>> anchors;
    for (const auto &item : Item_Numbers(items, opcode))
        anchors.push_back({item[0], item[1], item[4]});
    return anchors;
}

class Charts : public Graphics {
protected:
    void SetUp() override
    {
        Graphics::SetUp();
        Reset_Chart_State_For_Tests();
        Open();
        Plot_Colour_Mode(0);
    }
    void TearDown() override
    {
        Free_Chart_Record(&chart);
        Reset_Chart_State_For_Tests();
        Graphics::TearDown();
    }
    // Member (0, 0)-(4, 0), stations at 0, 2 and 4 (or as given), no fibre.
    void Chart(std::vector<double> values, std::vector<double> positions = {0, 2, 4})
    {
        Free_Chart_Record(&chart);
        Init_Chart_Record(&chart, static_cast<int>(values.size()));
        chart.x2 = 4;
        chart.fibre = 0;
        for (size_t i = 0; i < values.size(); ++i) {
            chart.values[i] = values[i];
            chart.positions[i] = positions[i];
        }
    }
    Chart_Record chart{};
};

TEST_F(Charts, MemberChartTextsAndSignMarkers)
{
    // Flip set: ordinates downwards, V = (p, -v); text 0.3 further: (p, -v - 0.3).
    // 1, 3, 2: texts at both ends and at the turn (rising to falling) with "+".
    Chart({1, 3, 2});
    Plot_Member_Chart(&chart);
    std::string items = Take();
    EXPECT_EQ(Item_Texts(items), "1.00|3.00|+|2.00|");
    Expect_Items(Anchors(items), {{0, -1.3, 210}, {2, -3.3, 210}, {2, -1.5, 210}, {4, -2.3, 210}}, "text anchors");
    // The area V0, V1, V2, P2, P1 in pattern 11, outlined, then the member in class 3.
    Expect_Near(Item_Numbers(items, 18).at(0), {5, 0, -1, 2, -3, 4, -2, 4, 0, 0, 0}, "area");
    EXPECT_NE(items.find(" 38 0   0\n 4 1\n 20  11\n 18 5"), std::string::npos);
    EXPECT_NE(items.rfind(" 38 0   0\n 4 3\n 1  0.000000 0.000000 4.000000 0.000000\n"), std::string::npos);
    EXPECT_EQ(items.find(" 38 2 0.1 0.1 0"), std::string::npos);  // no fibre

    // 3, 1, 2: the slope starts falling (marker at the first station) and
    // turns at the middle one.
    Chart({3, 1, 2});
    Plot_Member_Chart(&chart);
    EXPECT_EQ(Item_Texts(Take()), "3.00|+|1.00|+|2.00|");

    // Negative values: ordinates upwards, texts 0.3 beyond them, "-" at
    // the first station (falling from the start) and at the turn.
    Chart({-1, -3, -2});
    chart.decimals = 1;
    Plot_Member_Chart(&chart);
    items = Take();
    EXPECT_EQ(Item_Texts(items), "-1.0|-|-3.0|-|-2.0|");
    Expect_Near(Anchors(items).at(2), {2, 3.3, 210}, "negative text");
}

TEST_F(Charts, MemberChartGeometry)
{
    // A station beyond the member's end stands at the end.
    Chart({1, 1}, {0, 9});
    Plot_Member_Chart(&chart);
    Expect_Items(Item_Numbers(Take(), 18), {{4, 0, -1, 4, -1, 4, 0, 0, 0}}, "clamped area");

    // A vertical member (0, 0)-(0, 4), flip off, value 1 at 2: the
    // ordinate goes to the member's left (-x): V = (-1, 2); the fibre 0.1
    // to its right (+x), dotted.
    Chart({1}, {2});
    chart.x2 = 0;
    chart.y2 = 4;
    chart.flip = 0;
    chart.fibre = 1;
    Plot_Member_Chart(&chart);
    std::string items = Take();
    Expect_Items(Item_Numbers(items, 18), {{3, -1, 2, 0, 4, 0, 0}}, "vertical area");
    const size_t fibre = items.find(" 4 1\n 38 2 0.1 0.1 0\n");
    ASSERT_NE(fibre, std::string::npos);
    Expect_Items(Item_Numbers(items.substr(fibre), 1), {{0.1, 0, 0.1, 4}}, "fibre");

    // Nothing for a member below 0.1 cm on paper or without stations.
    Chart({1, 2}, {0, 0.05});
    chart.x2 = 0.05;
    Plot_Member_Chart(&chart);
    Chart({});
    Plot_Member_Chart(&chart);
    Plot_Member_Chart(nullptr);
    EXPECT_EQ(Take(), "");
}

TEST_F(Charts, RecordCopyAndBoundedName)
{
    Chart({1, 2, 3});
    Chart_Record copy;
    Init_Chart_Record(&copy, 1);
    Copy_Chart_Record(&copy, &chart);
    ASSERT_EQ(copy.n, 3);
    ASSERT_NE(copy.values, chart.values);
    EXPECT_EQ(copy.values[2], 3.0);
    EXPECT_EQ(copy.positions[1], 2.0);
    chart.values[2] = 7;
    EXPECT_EQ(copy.values[2], 3.0);

    Chart_Record none;
    Init_Chart_Record(&none, 0);
    EXPECT_EQ(none.values, nullptr);
    Copy_Chart_Record(&copy, &none);
    EXPECT_EQ(copy.values, nullptr);
    EXPECT_EQ(copy.positions, nullptr);
    Free_Chart_Record(&copy);
    Free_Chart_Record(&none);

    // A name longer than 11 characters is cut, the fields behind it kept.
    Set_Chart_Name(&chart, "Biegemomentenlinie");
    EXPECT_STREQ(chart.name, "Biegemoment");
    EXPECT_EQ(chart.fill_pattern, 11);
    Set_Chart_Name(&chart, nullptr);
    EXPECT_STREQ(chart.name, "");
}

TEST_F(Charts, BoldTextFourTimes)
{
    // Scales 2 and 4: 0.01 cm are 0.005 and 0.0025 world units.
    Begin_Listing_Graphic(out.f, 0, 0, 10, 10, 2, 4, 0, nullptr);
    Take();
    Plot_Bold_Text(1, 1, "N");
    Expect_Items(Item_Numbers(Take(), 2), {{2, 4}, {2.01, 4}, {2, 4.01}, {2.01, 4.01}}, "bold");
}

class Axis : public Charts {
protected:
    void SetUp() override
    {
        Charts::SetUp();
        Init_Axis_Chart(&a);
        out.Take();
    }
    Axis_Chart_Record a;
};

TEST_F(Axis, DefaultChartWithTicks)
{
    // 5 x 5 cm, margins 0.5: sx = sy = 4 / 100 = 0.04 cm per unit; the
    // window -12.5 .. 112.5 is -0.5 .. 4.5 cm; tx = ty = 0.1 / 0.04 = 2.5;
    // the arrowhead tip at xmax + 2 tx = 105 (4.2 cm).
    Set_Axis_Captions(&a, "x", "y");
    a.x_step = 25;
    EXPECT_EQ(Plot_Axis_Chart(out.f, &a), 0);
    const std::string items = Take();
    EXPECT_EQ(items.rfind("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-0.500000 4.500000 -0.500000 4.500000\n", 0), 0u);
    EXPECT_NE(items.find("\n 13 0.250000\n 16 2.000000\n 38 0   0\n 1  0.000000 0.000000 "
                         "4.000000 0.000000\n 18 3 4.200000 0.000000 4.000000 -0.100000 "
                         "4.000000 0.100000 \n"),
              std::string::npos);
    // The x caption at xmax + 3 tx = 107.5 (4.3 cm), middle-left (209); the
    // ticks 25, 50, 75 (not 100) with their numbers 2 ty = 0.2 cm below,
    // bottom-centre (202); the y caption at ymax + 2.5 ty = 106.25 (4.25
    // cm), top-centre.
    EXPECT_EQ(Item_Texts(items), "x|25|50|75|y|");
    Expect_Items(Anchors(items, 10), {{4.3, 0, 209}, {1, -0.2, 202}, {2, -0.2, 202}, {3, -0.2, 202}, {0, 4.25, 226}},
                 "anchors");
    EXPECT_NE(items.find(" 4 2\n 38 0   0\n 1  1.000000 -0.100000 1.000000 0.100000\n"), std::string::npos);
    EXPECT_EQ(items.find(" 38 2 0.03 0.05 0"), std::string::npos);  // no grid
    End_Listing_Graphic();
    EXPECT_EQ(Take(), " -1\n");
}

TEST_F(Axis, TickPlacesByOriginSideAndDirection)
{
    // -50 .. 50 in x: the negative tick -25 (not -50) and 25; the caption
    // at 50 + 3 tx = 57.5 (2.3 cm).  y_side 0:
    // both 2 ty below the axis, -25 by its top edge (218 + 8 = 226 centre
    // top), 25 by its bottom edge (202).  Other y_side: -25 1.5 ty above,
    // bottom edge; 25 1.5 ty below, top edge.  sx = 0.04, ty = 2.5.
    a.xmin = -50;
    a.xmax = 50;
    a.x_step = 25;
    Plot_Axis_Chart(out.f, &a);
    Expect_Items(Anchors(Take(), 10), {{2.3, 0, 209}, {-1, -0.2, 226}, {1, -0.2, 202}, {0, 4.25, 226}}, "y up");
    a.y_side = 1;
    a.grid = 1;
    Plot_Axis_Chart(out.f, &a);
    const std::string items = Take();
    Expect_Items(Anchors(items, 10), {{2.3, 0, 209}, {-1, 0.15, 202}, {1, -0.15, 226}, {0, 4.25, 226}}, "y down");
    // The grid line of -25 over the y range, dotted.
    EXPECT_NE(items.find(" 4 1\n 38 2 0.03 0.05 0\n 1  -1.000000 0.000000 -1.000000 4.000000\n"), std::string::npos);
}

TEST_F(Axis, TickDecimalsFromTheStep)
{
    struct Case {
        double step, xmax;
        const char *texts;
    };
    const Case cases[] = {
        {0.05, 0.12, "|0.05|0.10||"},
        {0.5, 1.2, "|0.5|1.0||"},
        {2, 5, "|2|4||"},
    };
    for (const Case &c : cases) {
        a.xmax = c.xmax;
        a.x_step = c.step;
        ASSERT_EQ(Plot_Axis_Chart(out.f, &a), 0);
        EXPECT_EQ(Item_Texts(Take()), c.texts) << c.step;
    }
    // y ticks with the same rule, right-anchored left of the axis.
    a.x_step = -1;
    a.ymax = 1.2;
    a.y_step = 0.5;
    Plot_Axis_Chart(out.f, &a);
    const std::string items = Take();
    EXPECT_EQ(Item_Texts(items), "||0.5|1.0|");
    EXPECT_EQ(Anchors(items, 10)[2][2], 212.0);  // right end, middle
}

TEST_F(Axis, EmptyRangeRefusesAndSilencesTheEnd)
{
    a.xmax = a.xmin = 3;
    EXPECT_EQ(Plot_Axis_Chart(out.f, &a), 1);
    End_Listing_Graphic();
    const double xs[2] = {1, 2}, ys[2] = {1, 2};
    Plot_Curve_Graphic(out.f, 2, xs, ys, 1, 0, 2, 2);
    EXPECT_EQ(Take(), "");
    a.xmax = 4;
    EXPECT_EQ(Plot_Axis_Chart(out.f, &a), 0);
    Take();
    End_Listing_Graphic();
    EXPECT_EQ(Take(), " -1\n");
}

TEST_F(Axis, CaptionsAreBounded)
{
    // A caption set from a longer text keeps 99 characters.
    const std::string long_text(150, 'c');
    Set_Axis_Captions(&a, long_text.c_str(), nullptr);
    EXPECT_EQ(std::strlen(a.x_caption), 99u);
    EXPECT_STREQ(a.y_caption, "");
    // A caption array filled to its last byte is drawn with its 100
    // characters and nothing of the array behind it.
    std::memset(a.x_caption, 'X', sizeof a.x_caption);
    Set_Axis_Captions(&a, nullptr, "Y");
    Plot_Axis_Chart(out.f, &a);
    EXPECT_EQ(Item_Texts(Take()), std::string(100, 'X') + "|Y|");
}

TEST_F(Charts, CurveGraphic)
{
    // x 1..3 and y 1..4 with 0 included: 0..3 and 0..4 on 3 x 4 cm, scales
    // 1; the window with 1 cm around: -1 4 -1 5.
    const double xs[3] = {1, 2, 3}, ys[3] = {1, 4, 2};
    Plot_Curve_Graphic(out.f, 3, xs, ys, 1, 0, 3, 4);
    EXPECT_EQ(Take(), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                      "-1.000000 4.000000 -1.000000 5.000000\n"
                      " 1  0.000000 0.000000 3.000000 0.000000\n"
                      " 1  0.000000 0.000000 0.000000 4.000000\n"
                      " 1  1.000000 1.000000 2.000000 4.000000\n"
                      " 1  2.000000 4.000000 3.000000 2.000000\n -1\n");
    EXPECT_EQ(Get_Plot_State().x_scale, 1.0);
    // Reversed sides turn the window lines round.
    Plot_Curve_Graphic(out.f, 3, xs, ys, 0, 1, 3, 4);
    EXPECT_NE(Take().find("-1\n4.000000 -1.000000 5.000000 -1.000000\n"), std::string::npos);
}

TEST_F(Charts, CurveGraphicWithEqualValues)
{
    // All x 0: the empty range counts as 0..1, so 2 cm give x_scale 2; y
    // 0..2 on 4 cm, y_scale 2.  Window -1 3 -1 5; no infinite scale.
    const double xs[2] = {0, 0}, ys[2] = {1, 2};
    Plot_Curve_Graphic(out.f, 2, xs, ys, 1, 0, 2, 4);
    const std::string items = Take();
    EXPECT_EQ(items, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                     "-1.000000 3.000000 -1.000000 5.000000\n"
                     " 1  0.000000 0.000000 2.000000 0.000000\n"
                     " 1  0.000000 0.000000 0.000000 4.000000\n"
                     " 1  0.000000 2.000000 0.000000 4.000000\n -1\n");
    EXPECT_TRUE(std::isfinite(Get_Plot_State().x_scale));
    // All y 0 likewise; n of 0 writes nothing.
    const double flat[2] = {0, 0};
    Plot_Curve_Graphic(out.f, 2, ys, flat, 1, 0, 2, 4);
    EXPECT_EQ(Take().find("inf"), std::string::npos);
    Plot_Curve_Graphic(out.f, 0, xs, ys, 1, 0, 2, 4);
    EXPECT_EQ(Take(), "");
}

}  // namespace
