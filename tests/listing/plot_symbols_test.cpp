// Load arrows, load diagrams, fastener symbols and the structural symbols:
// head kinds, text anchors by direction, arrow counts of the block loads,
// mirrored windows, the fill switch, section and length arrows, the bar
// label and its guards.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "listing/plot_dimension.h"
#include "listing/plot_loads.h"
#include "listing/plot_symbols.h"
#include "tests/listing/plot_test_util.h"

namespace {

using listing_test::Graphics;

int Count(const std::string &text, const std::string &part)
{
    int n = 0;
    for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1))
        ++n;
    return n;
}

std::vector<std::vector<double>> Items_Of(const std::string &text, int opcode)
{
    return listing_test::Item_Numbers(text, opcode);
}

TEST_F(Graphics, ArrowHeadKinds)
{
    Open();
    Plot_Arrow(0, 0, 0, 1, 0.2, 0.1, 3);
    EXPECT_EQ(Take(), " 30\n 52\n 31\n 53\n");
    Plot_Arrow(0, 0, 0, 1, 0.2, 0.1, 0);
    EXPECT_EQ(Count(Take(), " 1  "), 3);
    Plot_Arrow(0, 0, 0, 1, 0.2, 0.1, 1);
    EXPECT_EQ(Count(Take(), " 1  "), 4);  // shaft and the closed triangle
    Plot_Arrow(0, 0, 0, 1, 0.2, 0.1, 2);
    const std::string filled = Take();
    EXPECT_EQ(Count(filled, " 20  55\n"), 1);
    EXPECT_EQ(Count(filled, " 18 3 "), 1);
    Set_Plot_Fill_Switch(0);
    Plot_Arrow(0, 0, 0, 1, 0.2, 0.1, 2);
    // Pattern 0 and the shaft from the head base (-0.2, 0) to the tail.
    EXPECT_EQ(Take(), " 30\n 52\n 20  0\n 1  -0.200000 0.000000 -1.000000 0.000000\n 31\n 53\n");
}

TEST_F(Graphics, LoadArrowTextByDirection)
{
    Open();
    Plot_Load_Arrow(0, 0, 0, 1, 0.2, 0.1, 3, 0.3, "q");
    EXPECT_EQ(Take(), " 30\n 52\n 13 0.300000\n 8 6\n 14 0.000000 0\n"
                      " 10 -1.100000 0.000000 -1.100000 0.000000 212 «q»\n 31\n 53\n");
    struct Case {
        double angle;
        int alignment;
    };
    const Case cases[] = {
        {-M_PI / 2, 202},      // pointing down: above the tail, bottom edge
        {0.25 * M_PI, 226},    // exactly pi/4: below the tail
        {1.75 * M_PI, 212},    // exactly 7 pi/4: left of the tail
        {M_PI, 209},           // right of the tail
        {2.1 * M_PI, 212},     // 2 pi and more stay as they are
    };
    for (const Case &c : cases) {
        Plot_Load_Arrow(0, 0, c.angle, 1, 0.2, 0.1, 2, 0.3, "q");
        const auto texts = Items_Of(Take(), 10);
        ASSERT_EQ(texts.size(), 1u) << c.angle;
        EXPECT_EQ(texts[0][4], c.alignment) << c.angle;
    }
    // Pointing down from (0, 0): the text point 1 + 0.1 above the tip.
    Plot_Load_Arrow(0, 0, -M_PI / 2, 1, 0.2, 0.1, 2, 0.3, "");
    const auto text = Items_Of(Take(), 10);
    EXPECT_NEAR(text[0][0], 0.0, 1e-9);
    EXPECT_NEAR(text[0][1], 1.1, 1e-9);
}

TEST_F(Graphics, BlockLoadArrowCounts)
{
    Open();
    struct Case {
        double width;
        int uniform, trapezoid;
    };
    // Uniform: 5 per cm of paper, at least 2 intervals; trapezoid: 0.5 per cm.
    const Case cases[] = {{0.3, 3, 3}, {1.0, 6, 3}, {3.0, 16, 3}, {5.0, 26, 3}, {6.0, 31, 4}};
    for (const Case &c : cases) {
        Plot_Uniform_Load(0, 0, c.width, 0, 0.5, 0.2, "q");
        EXPECT_EQ(Count(Take(), "«»"), c.uniform) << c.width;
        Plot_Trapezoid_Load(0, 0, c.width, 0, 0.5, 1.0, 0.2, "q");
        EXPECT_EQ(Count(Take(), " 20  55\n") - 1, c.trapezoid) << c.width;
    }
    Plot_Uniform_Load(1, 0, 1.000001, 0, 0.5, 0.2, "q");
    Plot_Trapezoid_Load(1, 0, 1.000001, 0, 0.5, 1.0, 0.2, "q");
    EXPECT_EQ(Take(), "");
}

TEST_F(Graphics, UniformLoadLabelBox)
{
    Open(2, 2);
    Plot_Uniform_Load(0, 0, 2, 0, 1, 0.2, "q=5");
    const std::string items = Take();
    // Box of 0.75 x 0.2 x 3 / 2 = 0.225 by 1.3 x 0.2 / 2 = 0.13 world units
    // around (1, 0.5): paper x 1.775 .. 2.225, y 0.87 .. 1.13.
    EXPECT_NE(items.find(" 20  0\n 24  1.775000 1.130000 2.225000 0.870000\n 14 0.000000 0\n"
                         " 10 2.000000 1.000000 2.000000 1.000000 210 «q=5»\n"),
              std::string::npos);
}

TEST_F(Graphics, MomentArrowContinuesTheArc)
{
    Open();
    // Arc of radius 1 from 0 to 90 degrees; its end E = (0, 1), tangent pi:
    // the head's tip lies 0.2 further at (-0.2, 1) and the text hw = 0.1
    // behind E at (0.1, 1), anchored left-middle (209).
    Plot_Moment_Arrow(0, 0, 1, 0, M_PI / 2, 0.2, 0.1, 2, 0.3, "M");
    const std::string items = Take();
    const auto text = Items_Of(items, 10);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_NEAR(text[0][0], 0.1, 1e-9);
    EXPECT_NEAR(text[0][1], 1.0, 1e-9);
    EXPECT_EQ(text[0][4], 209);
    const auto head = Items_Of(items, 18);
    ASSERT_EQ(head.size(), 1u);
    EXPECT_NEAR(head[0][1], -0.2, 1e-9);  // the tip, after the count
    EXPECT_NEAR(head[0][2], 1.0, 1e-9);
}

TEST_F(Graphics, TrapezoidLabelBetweenBaseAndTop)
{
    Open();
    // Base y = 0 (given as -y), values 1 and 3: the label box is centred at
    // mid-span (2, (1 + 3) / 4) = (2, 1).
    Plot_Trapezoid_Load(0, 0, 4, 0, 1, 3, 0.2, "q");
    const auto text = Items_Of(Take(), 10);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_NEAR(text[0][0], 2.0, 1e-9);
    EXPECT_NEAR(text[0][1], 1.0, 1e-9);
}

TEST_F(Graphics, PointLoadsFlipInAWindowWithYDown)
{
    Begin_Listing_Graphic(out.f, 0, 10, 10, 0, 1, 1, 0, nullptr);
    Take();
    Plot_Point_Load_Vertical(0, 0, 1, "P");
    EXPECT_NE(Take().find(" 1  0.000000 -0.150000 0.000000 -1.000000\n"), std::string::npos);
    Plot_Point_Load_Horizontal(0, 0, 1, "H");
    EXPECT_NE(Take().find(" 1  -0.150000 0.000000 -1.000000 0.000000\n"), std::string::npos);
}

TEST_F(Graphics, MemberLoadAlongFollowsTheSign)
{
    Open(0.01, 0.01);
    Plot_Member_Load_Along(0, 0, 900, 0, 0, 0);
    EXPECT_EQ(Take(), " 1  0.000000 0.000000 9.000000 0.000000\n");
    // n = 3 steps of 300; values 1, 1/3, -1/3: the third arrow turns round.
    Plot_Member_Load_Along(0, 0, 900, 0, 1, -1);
    const auto lines = Items_Of(Take(), 1);
    ASSERT_EQ(lines.size(), 1u + 3u * 3u);
    const double tips_and_tails[3][2] = {{3, 0}, {6, 3}, {6, 9}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(lines[1 + 3 * k][0], tips_and_tails[k][0], 1e-9) << k;
        EXPECT_NEAR(lines[1 + 3 * k][2], tips_and_tails[k][1], 1e-9) << k;
    }
    Plot_Member_Load_Vertical(0, 0, 100, 0, 10, 20);  // n = 1: two arrows
    const auto vertical = Items_Of(Take(), 1);
    ASSERT_EQ(vertical.size(), 2u + 2u * 3u);
    EXPECT_NEAR(vertical[1][3], 0.2, 1e-9);  // load line to (100, 20)
}

TEST_F(Graphics, FastenerOutsideTheCatalogueDrawsOnlyItsFrame)
{
    Open();
    for (int kind : {8, -1}) {
        Plot_Fastener_Symbol(0, kind, 1, 0, 0, 1);
        EXPECT_EQ(Take(), " 30\n 52\n 6 0.020000\n 31\n 53\n");
    }
    Plot_Fastener_Symbol(0, 2, 1, 0, 0, 1);
    EXPECT_EQ(Count(Take(), " 18 6 "), 1);
}

TEST_F(Graphics, SupportTriangleKeepsItsBaseBelowTheTipOnPaper)
{
    Open();
    Plot_Support_Symbol(0, 0, 0, 3, 0, 1, 1.5);
    const std::string normal = Take();
    // Base corners (+-0.12, -0.225), the roller 0.06 below.
    EXPECT_NE(normal.find(" 20  3\n 18 3 0.000000 0.000000 0.120000 -0.225000 -0.120000 -0.225000 \n"
                          " 6 0.022500\n"),
              std::string::npos);
    EXPECT_NE(normal.find(" 1  0.120000 -0.285000 -0.120000 -0.285000\n"), std::string::npos);
    Begin_Listing_Graphic(out.f, 0, 10, 10, 0, 1, 1, 0, nullptr);  // mirrored
    Take();
    Plot_Support_Symbol(0, 0, 0, 3, 0, 0, 1.5);
    EXPECT_NE(Take().find(" 18 3 0.000000 0.000000 0.120000 0.225000 -0.120000 0.225000 \n"), std::string::npos);
    Set_Plot_Fill_Switch(0);
    Plot_Support_Symbol(0, 0, 0, 3, 1, 0, 1.5);
    const std::string outline = Take();
    EXPECT_EQ(Count(outline, " 18 3 "), 0);
    EXPECT_EQ(Count(outline, " 18 32 "), 1);  // the hinge circle
}

TEST_F(Graphics, ClampSymbolIsTurnedClockwise)
{
    Open();
    Plot_Colour_Mode(0);
    Plot_Clamp_Symbol(0, 0, 0, 1);
    const auto lines = Items_Of(Take(), 1);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_NEAR(lines[0][0], 0.15, 1e-9);
    EXPECT_NEAR(lines[0][2], -0.15, 1e-9);
    // Clockwise by 90 degrees: the clamp line runs along y.
    Plot_Clamp_Symbol(0, 0, 90, 1);
    const auto turned = Items_Of(Take(), 1);
    EXPECT_NEAR(turned[0][0], 0.0, 1e-9);
    EXPECT_NEAR(turned[0][1], -0.15, 1e-9);
}

TEST_F(Graphics, ArrowheadsNeedTheFillSwitch)
{
    Open();
    Plot_Axis_Cross(0, 0, "x", "y", 0.5, 0);
    const std::string cross = Take();
    EXPECT_NE(cross.find(" 13 0.187500\n"), std::string::npos);
    EXPECT_EQ(Count(cross, " 18 3 "), 2);
    Plot_Direction_Arrow(0, 0, 1, 0, "N");
    EXPECT_EQ(Count(Take(), " 18 3 "), 1);
    Set_Plot_Fill_Switch(0);
    Plot_Axis_Cross(0, 0, "x", "y", 0.5, 0);
    Plot_Direction_Arrow(0, 0, 1, 0, "N");
    Plot_Section_Line(0, 0, 4, 0, 0.5, "A", "A");
    const std::string bare = Take();
    EXPECT_EQ(Count(bare, " 18 "), 0);
    EXPECT_EQ(Count(bare, "«A»"), 2);
}

TEST_F(Graphics, SectionLineEnds)
{
    Open();
    Plot_Section_Line(0, 0, 4, 0, 0.5, nullptr, "B");
    const std::string one = Take();
    EXPECT_EQ(Items_Of(one, 1).size(), 2u);  // the line and the end stroke
    EXPECT_EQ(Count(one, " 18 3 "), 1);
    EXPECT_EQ(Count(one, "«"), 1);
    Plot_Section_Line(0, 0, 4, 0, 0.5, "", "B");
    const std::string empty = Take();
    EXPECT_EQ(Items_Of(empty, 1).size(), 3u);
    EXPECT_EQ(Count(empty, " 18 3 "), 2);
    EXPECT_EQ(Count(empty, "«"), 1);
    // The sign of t chooses the side of the strokes: 2 t above or below.
    EXPECT_NEAR(Items_Of(empty, 1)[0][1], 1.0, 1e-9);
    Plot_Section_Line(0, 0, 4, 0, -0.5, "A", nullptr);
    EXPECT_NEAR(Items_Of(Take(), 1)[0][1], -1.0, 1e-9);
}

TEST_F(Graphics, LengthArrowWithTheTextInAGap)
{
    Open(0.5, 0.5);
    Plot_Length_Arrow(0, 0, 4, 0, "", "abc");
    const std::string items = Take();
    // Gap 3 x 0.0625 / 0.5 = 0.375 world units each side of the middle (2, 0).
    EXPECT_NE(items.find(" 1  0.000000 0.000000 0.812500 0.000000\n"), std::string::npos);
    EXPECT_NE(items.find(" 1  1.187500 0.000000 2.000000 0.000000\n"), std::string::npos);
    EXPECT_NE(items.find(" 10 1.000000 0.000000 1.000000 0.000000 210 «abc»\n"), std::string::npos);
}

TEST_F(Graphics, BarLabel)
{
    Open();
    Plot_Colour_Mode(0);
    Plot_Bar_Label(0, 0, 10, 0, 0.1, 2, 4, 15.0, 13.4, 2.5, 3, 2);
    const std::string items = Take();
    // Middle (5, 0), normal (0, 1): the area 0.16 above, the diameter
    // 0.48 above with its picture at (5 - 0.848, 0.48 + 0.13), the length
    // 0.16 below at text height 0.18, the grade 0.4 below.
    EXPECT_NE(items.find(" 10 5.000000 0.160000 5.000000 0.160000 210 «13.40 cm²»\n"), std::string::npos);
    EXPECT_NE(items.find(" 27 4.2 0.6 %FONT%\\DURCHM.OCM\n"), std::string::npos);
    EXPECT_NE(items.find("210 «   16/15.0»\n"), std::string::npos);
    EXPECT_NE(items.find(" 13 0.180000\n"), std::string::npos);
    EXPECT_NE(items.find(" 10 5.000000 -0.160000 5.000000 -0.160000 210 «C=250cm V=3»\n"), std::string::npos);
    EXPECT_NE(items.find(" 10 5.000000 -0.400000 5.000000 -0.400000 210 «BSt 500S Nr. 2»\n"), std::string::npos);
    // Guards: an index outside the tables or a bar under 5 units draws nothing.
    for (int grade : {-1, 3})
        EXPECT_EQ(Plot_Bar_Label(0, 0, 10, 0, 0.1, grade, 4, 15, 1, 1, 1, 0), 0);
    for (int diameter : {-1, 12})
        EXPECT_EQ(Plot_Bar_Label(0, 0, 10, 0, 0.1, 0, diameter, 15, 1, 1, 1, 0), 0);
    Plot_Bar_Label(0, 0, 4.99, 0, 0.1, 0, 0, 15, 1, 1, 1, 0);
    EXPECT_EQ(Take(), "");
    Plot_Bar_Label(0, 0, 5, 0, 0.1, 0, 11, 15, 1, 1, 1, 0);
    const std::string last = Take();
    EXPECT_NE(last.find("«   0/15.0»"), std::string::npos);  // index 11: diameter 0
    EXPECT_NE(last.find("«BSt 220/340»"), std::string::npos);
}

TEST_F(Graphics, SymbolsOnAFailingStreamReportMinusOne)
{
    FILE *full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    std::setvbuf(full, nullptr, _IONBF, 0);
    Begin_Listing_Graphic(full, 0, 0, 1, 1, 1, 1, 0, nullptr);
    EXPECT_EQ(Plot_Support_Symbol(0, 0, 0, 0, 0, 0, 1.5), -1);
    EXPECT_EQ(Plot_Clamp_Symbol(0, 0, 0, 1.5), -1);
    EXPECT_EQ(Plot_Arrow(0, 0, 0, 1, 0.2, 0.1, 2), -1);
    EXPECT_EQ(Plot_Uniform_Load(0, 0, 1, 0, 0.5, 0.2, "q"), -1);
    EXPECT_EQ(Plot_Dimension(0, 0, 1, 0, 0.1), -1.0);
    Reset_Plot_State_For_Tests();
    std::fclose(full);
}

}  // namespace
