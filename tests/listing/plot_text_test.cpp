// Text primitives: paper points, alignment codes and plot anchors, the
// angle item of the turning writers, the plot-file text entity, cleaning
// and cutting of texts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "listing/plot_text.h"
#include "tests/listing/plot_test_util.h"

namespace {

using listing_test::Graphics;
using listing_test::Temp_Stream;

TEST_F(Graphics, CentredTextAtTheScaledPointTwice)
{
    Open(0.5, 0.5);
    EXPECT_GT(Plot_Text_Centre(1, 2, "A"), 0);
    EXPECT_EQ(Take(), " 9 0.500000 1.000000 0.500000 1.000000 210 «A»\n");
}

TEST_F(Graphics, FixedWritersByAlignment)
{
    Open();
    Plot_Text(1, 2, "a");
    Plot_Text_Right_Middle(1, 2, "b");
    Plot_Text_Vertical(1, 2, "c");
    Plot_Text_Centre_Top(1, 2, "d");
    Plot_Text_Centre_Bottom(1, 2, "e");
    EXPECT_EQ(Take(), " 2 1.000000 2.000000 «a»\n"
                      " 9 1.000000 2.000000 1.000000 2.000000 212 «b»\n"
                      " 9 1.000000 2.000000 1.000000 2.000000 466 «c»\n"
                      " 9 1.000000 2.000000 1.000000 2.000000 226 «d»\n"
                      " 9 1.000000 2.000000 1.000000 2.000000 202 «e»\n");
}

TEST(PlotTextCodes, AlignmentAndAnchorTable)
{
    struct Case {
        int vertical, horizontal, alignment, anchor;
    };
    // clang-format off
    const Case cases[] = {
        {0, 3, 201, 1}, {0, 4, 202, 2}, {0, 1, 204, 3}, {4, 3, 209, 4}, {4, 4, 210, 5},
        {4, 1, 212, 6}, {2, 3, 225, 7}, {2, 4, 226, 8}, {2, 1, 228, 9},
        {7, 9, 225, 5},  // other codes: top, left; anchor 5
        {0, 0, 201, 5},
    };
    // clang-format on
    for (const Case &c : cases) {
        EXPECT_EQ(Plot_Text_Alignment(c.vertical, c.horizontal), c.alignment);
        EXPECT_EQ(Plot_Text_Anchor(c.vertical, c.horizontal), c.anchor);
    }
}

TEST_F(Graphics, FormattedTextWithPlotEntity)
{
    Open();
    Temp_Stream plot;
    Get_Plot_State().plot = plot.f;
    Get_Plot_State().font = 2;
    EXPECT_GT(Plot_Text_Format(0, 0, 2, 1, "%d", 5), 0);
    EXPECT_EQ(Take(), " 9 0.000000 0.000000 0.000000 0.000000 228 «5»\n");
    EXPECT_EQ(plot.Take(), "-text / 1 2 2 2 1 9 0.000000 0.000000 0.000000 1.2 0. 0.\n    «5»\n");
    // An empty text: «» and the length 1; a fixed writer writes "0.".
    Plot_Text(1, 1, "");
    EXPECT_EQ(Take(), " 2 1.000000 1.000000 «»\n");
    EXPECT_EQ(plot.Take(), "-text / 1 1 2 2 1 7 1.000000 1.000000 0. 1.2 0. 0.\n    «»\n");
    Plot_Text_Vertical(1, 1, "v");
    EXPECT_EQ(plot.Take(), "-text / 1 2 2 2 1 5 1.000000 1.000000 90. 1.2 0. 0.\n    «v»\n");
}

TEST_F(Graphics, RotatedWritersTurnThePointAndWriteTheAngle)
{
    Open();
    Plot_Text_Rotated(1, 2, "r");
    EXPECT_EQ(Take(), " 14 0.000000 0\n 3 1.000000 2.000000 «r»\n");
    // Rotation pi/2 and text angle pi/2: the point (1, 0) goes to (0, -1);
    // the angle item carries text angle minus rotation, the plot file their
    // sum (180 degrees).
    Open(2, 2, M_PI / 2);
    Temp_Stream plot;
    Get_Plot_State().plot = plot.f;
    Get_Plot_State().text_angle = M_PI / 2;
    Plot_Text_Centred_Rotated(1, 0, "c");
    EXPECT_EQ(Take(), " 14 0.000000 0\n 10 0.000000 -2.000000 0.000000 -2.000000 210 «c»\n");
    EXPECT_EQ(plot.Take(), "-text / 1 2 0 2 1 5 0.000000 -1.000000 180.000000 1.2 0. 0.\n    «c»\n");
}

TEST_F(Graphics, MirroredWindowMirrorsThePlotYButNotForCentreBottom)
{
    Begin_Listing_Graphic(out.f, 0, 10, 10, 0, 1, 1, 0, nullptr);  // y_sum 10, mirrored
    Take();
    Temp_Stream plot;
    Get_Plot_State().plot = plot.f;
    Plot_Text_Centre(1, 2, "m");
    Plot_Text_Centre_Bottom(1, 2, "n");
    EXPECT_EQ(plot.Take(), "-text / 1 2 0 2 1 5 1.000000 8.000000 0. 1.2 0. 0.\n    «m»\n"
                           "-text / 1 2 0 2 1 2 1.000000 2.000000 0. 1.2 0. 0.\n    «n»\n");
}

TEST_F(Graphics, TextsAreCleanedAndFormattedTextsCut)
{
    Open();
    Plot_Text(0, 0, "a»9 0 0\nb«");
    EXPECT_EQ(Take(), " 2 0.000000 0.000000 «a9 0 0b»\n");
    const std::string long_text(400, 'x');
    Plot_Text_Format_Rotated(0, 0, 4, 4, "%s", long_text.c_str());
    EXPECT_EQ(Take(), " 14 0.000000 0\n 10 0.000000 0.000000 0.000000 0.000000 210 «" + std::string(254, 'x') + "»\n");
    // A text that looks like a format is data.
    Plot_Text(0, 0, "%s%n");
    EXPECT_EQ(Take(), " 2 0.000000 0.000000 «%s%n»\n");
}

}  // namespace
