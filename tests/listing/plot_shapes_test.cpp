// Lines, areas and arcs: rotation and scale of the points, the window order
// of filled rectangles, polygons, polylines, strips, arrows, arcs on their
// grid, circles, labelled boxes, the bounding box, plot-file entities and
// the fill-pattern preview.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/job_path.h"
#include "listing/paragraph.h"
#include "listing/plot_shapes.h"
#include "tests/listing/plot_test_util.h"
#include "tests/test_support.h"

namespace {

using listing_test::Graphics;
using listing_test::Temp_Stream;

using listing_test::Item_Numbers;

TEST_F(Graphics, LineIsTurnedByMinusTheRotation)
{
    Open(1, 2, M_PI / 2);
    Plot_Line(0, 0, 1, 0);
    const auto items = Item_Numbers(Take());
    ASSERT_EQ(items.size(), 1u);
    ASSERT_EQ(items[0].size(), 5u);
    EXPECT_EQ(items[0][0], 1);
    EXPECT_NEAR(items[0][3], 0.0, 1e-9);
    EXPECT_NEAR(items[0][4], -2.0, 1e-9);  // (0, -y_scale)
}

TEST_F(Graphics, LineOffsetAndRectangles)
{
    Open(0.5, 0.5);
    Plot_Line_Offset(0, 0, 1, 0, 2, 2);
    EXPECT_EQ(Take(), " 1  1.000000 1.000000 1.500000 1.000000\n");
    Plot_Rectangle(0, 0, 2, 4);
    EXPECT_EQ(Take(), " 1  0.000000 0.000000 0.000000 2.000000\n"
                      " 1  0.000000 2.000000 1.000000 2.000000\n"
                      " 1  1.000000 2.000000 1.000000 0.000000\n"
                      " 1  1.000000 0.000000 0.000000 0.000000\n");
}

TEST_F(Graphics, FilledRectangleInWindowOrder)
{
    Open(0.5, 0.5);
    Plot_Filled_Rectangle(2, 2, 0, 0);  // top-left (0, 2), bottom-right (2, 0)
    EXPECT_EQ(Take(), " 24  0.000000 1.000000 1.000000 0.000000\n");
    // A window with y downwards and x to the left reverses both orders.
    Begin_Listing_Graphic(out.f, 10, 10, 0, 0, 1, 1, 0, nullptr);
    Take();
    Plot_Filled_Rectangle(0, 0, 2, 2);
    EXPECT_EQ(Take(), " 24  2.000000 0.000000 0.000000 2.000000\n");
}

TEST_F(Graphics, RectangleWithHoleOnlyWhenInside)
{
    Open();
    Plot_Filled_Rectangle_With_Hole(0, 0, 4, 4, 2, 2, 1, 1);
    EXPECT_EQ(Take(), " 24  0.000000 4.000000 4.000000 0.000000\n 20  0\n"
                      " 24  1.000000 2.000000 2.000000 1.000000\n");
    Plot_Filled_Rectangle_With_Hole(0, 0, 4, 4, -1, 1, 2, 2);
    EXPECT_EQ(Take(), " 24  0.000000 4.000000 4.000000 0.000000\n 20  0\n");
}

TEST_F(Graphics, PolygonsAndPolylines)
{
    Open();
    const double xs[3] = {0, 1, 0}, ys[3] = {0, 0, 1};
    Plot_Triangle_Filled(xs, ys);
    EXPECT_EQ(Take(), " 18 3 0.000000 0.000000 1.000000 0.000000 0.000000 1.000000 \n");
    EXPECT_EQ(Plot_Polyline(1, xs, ys), 1);
    EXPECT_EQ(Plot_Polyline(-1, xs, ys), 1);
    EXPECT_EQ(Take(), "");
    EXPECT_EQ(Plot_Polyline(-3, xs, ys), 0);
    EXPECT_EQ(Take(), " 1  0.000000 0.000000 1.000000 0.000000\n"
                      " 1  1.000000 0.000000 0.000000 1.000000\n");
    EXPECT_GT(Plot_Polyline(3, xs, ys), 0);
    EXPECT_EQ(Take(), " 1  0.000000 0.000000 1.000000 0.000000\n"
                      " 1  1.000000 0.000000 0.000000 1.000000\n"
                      " 1  0.000000 0.000000 0.000000 1.000000\n");
    Set_Plot_Fill_Switch(0);
    EXPECT_EQ(Plot_Polygon_If_Fill(3, xs, ys), 0);
    EXPECT_EQ(Take(), "");
}

TEST_F(Graphics, StripAroundASegment)
{
    Open();
    Plot_Strip(0, 0, 2, 0, 1, 1);
    EXPECT_EQ(Take(), " 18 4 0.000000 -0.500000 2.000000 -0.500000 2.000000 0.500000 0.000000 0.500000 \n"
                      " 1  0.000000 -0.500000 2.000000 -0.500000\n"
                      " 1  2.000000 -0.500000 2.000000 0.500000\n"
                      " 1  2.000000 0.500000 0.000000 0.500000\n"
                      " 1  0.000000 -0.500000 0.000000 0.500000\n");
}

TEST_F(Graphics, ArrowLineFromTipToTail)
{
    Open();
    Plot_Arrow_Line(0, 0, 2, 0, 0.5, 0.2);
    const auto items = Item_Numbers(Take());
    ASSERT_EQ(items.size(), 7u);  // push (30, 52), three lines, pop (31, 53)
    const double expected[3][4] = {{0, 0, 2, 0}, {0, 0, 0.5, 0.1}, {0, 0, 0.5, -0.1}};
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(items[k + 2][i + 1], expected[k][i], 1e-9) << k << " " << i;
}

TEST_F(Graphics, QuarterArcOnTheGridOfPi32)
{
    Open();
    Plot_Arc(0, 0, 2, 0, 90);
    const auto items = Item_Numbers(Take());
    ASSERT_EQ(items.size(), 16u);
    EXPECT_NEAR(items[0][1], 1.0, 1e-6);
    EXPECT_NEAR(items[0][2], 0.0, 1e-6);
    for (size_t k = 0; k + 1 < items.size(); ++k) {
        const double t = (k + 1) * M_PI / 32;
        EXPECT_NEAR(items[k][3], std::cos(t), 1e-6);
        EXPECT_NEAR(items[k][4], std::sin(t), 1e-6);
        EXPECT_EQ(items[k][3], items[k + 1][1]);  // chords join
    }
    EXPECT_NEAR(items.back()[3], 0.0, 1e-6);
    EXPECT_NEAR(items.back()[4], 1.0, 1e-6);
}

TEST_F(Graphics, FullArcAndSectorOnTheGridOfPi16)
{
    // A sweep beyond a half turn walks the coarser grid: a full circle of
    // 32 chords ending at k pi/16.  A quarter sector: the centre, the start,
    // the grid angles strictly inside (pi/16 .. 7pi/16) and the end.
    Open();
    Plot_Arc(0, 0, 2, 0, 360);
    const auto arc = Item_Numbers(Take());
    ASSERT_EQ(arc.size(), 32u);
    for (size_t k = 0; k < arc.size(); ++k) {
        const double t = (k + 1) * M_PI / 16;
        EXPECT_NEAR(arc[k][3], std::cos(t), 1e-6) << k;
        EXPECT_NEAR(arc[k][4], std::sin(t), 1e-6) << k;
    }
    Plot_Filled_Sector(0, 0, 2, 0, 90);
    const auto sector = Item_Numbers(Take());
    ASSERT_EQ(sector.size(), 1u);
    ASSERT_EQ(sector[0].size(), 2u + 2 * 10u);
    EXPECT_EQ(sector[0][1], 10);
    std::vector<std::pair<double, double>> expected{{0, 0}, {1, 0}};
    for (int k = 1; k < 8; ++k)
        expected.emplace_back(std::cos(k * M_PI / 16), std::sin(k * M_PI / 16));
    expected.emplace_back(0, 1);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(sector[0][2 + 2 * i], expected[i].first, 1e-6) << i;
        EXPECT_NEAR(sector[0][3 + 2 * i], expected[i].second, 1e-6) << i;
    }
}

TEST_F(Graphics, ArcWithNegativeStartRunsFrom270To450)
{
    Open();
    Plot_Arc(0, 0, 2, -90, 180);
    const auto items = Item_Numbers(Take());
    ASSERT_GE(items.size(), 32u);
    EXPECT_NEAR(items.front()[1], 0.0, 1e-6);
    EXPECT_NEAR(items.front()[2], -1.0, 1e-6);
    EXPECT_NEAR(items.back()[3], 0.0, 1e-6);
    EXPECT_NEAR(items.back()[4], 1.0, 1e-6);
    for (const auto &item : items)
        EXPECT_GE(item[3], -1e-6);  // the right half of the circle
}

TEST_F(Graphics, CirclesAndRings)
{
    Open(0.5, 0.5);
    Plot_Filled_Circle(2, 0, 2);
    const auto circle = Item_Numbers(Take());
    ASSERT_EQ(circle.size(), 1u);
    ASSERT_EQ(circle[0].size(), 2u + 64u);
    EXPECT_EQ(circle[0][1], 32);
    EXPECT_NEAR(circle[0][2], 1.5, 1e-6);   // (2 + 1) x 0.5
    EXPECT_NEAR(circle[0][3], 0.0, 1e-6);
    EXPECT_NEAR(circle[0][4], 0.5 * (2 + std::cos(M_PI / 16)), 1e-6);
    Plot_Filled_Ring(0, 0, 4, 2);
    const auto ring = Item_Numbers(Take());
    ASSERT_EQ(ring[0].size(), 2u + 132u);
    EXPECT_NEAR(ring[0][2 + 64], 1.0, 1e-6);   // outer circle closed again at k = 32
    EXPECT_NEAR(ring[0][2 + 66], 0.5, 1e-6);   // inner circle
    double xmin, ymin, xmax, ymax;
    Get_Bounding_Box(&xmin, &ymin, &xmax, &ymax);
    EXPECT_EQ(xmin, -4.0);  // centre minus the diameter
    EXPECT_EQ(xmax, 4.0);
}

TEST_F(Graphics, SlotShapes)
{
    Open();
    Plot_Slot(0, 0, 4, 2);  // two half circles of 16 chords and two edges
    const auto outline = Item_Numbers(Take());
    ASSERT_EQ(outline.size(), 34u);
    EXPECT_NEAR(outline[0][1], -1.0, 1e-9);  // the left end starts at its top (-1, 1)
    EXPECT_NEAR(outline[0][2], 1.0, 1e-9);
    Plot_Filled_Slot(0, 0, 4, 2);
    EXPECT_EQ(Item_Numbers(Take())[0][1], 32);
    Plot_Filled_Slot(0, 0, 2, 4);
    EXPECT_EQ(Item_Numbers(Take())[0][1], 34);
}

TEST_F(Graphics, LabelledBoxIsAsWideAsHighForOneCharacter)
{
    Open();
    Plot_Labelled_Box("7", 0, 0, 1, 1);
    EXPECT_NE(Take().find(" 24  -0.800000 0.800000 0.800000 -0.800000\n"), std::string::npos);
    Plot_Labelled_Box("12", 0, 0, 1, 1);  // 1.6 times as wide
    EXPECT_NE(Take().find(" 24  -1.280000 0.800000 1.280000 -0.800000\n"), std::string::npos);
    Plot_Numbered_Box(0, 0, 0.5, 3);
    const std::string numbered = Take();
    EXPECT_EQ(numbered.substr(0, 13), " 13 0.500000\n");
    EXPECT_NE(numbered.find("210 «3»\n"), std::string::npos);
}

TEST_F(Graphics, PlotFileEntitiesOfLinesAndAreas)
{
    Begin_Listing_Graphic(out.f, 0, 10, 10, 0, 1, 1, 0, nullptr);  // mirrored, y_sum 10
    Take();
    Temp_Stream plot;
    Plot_State &s = Get_Plot_State();
    s.plot = plot.f;
    s.pen = 3;
    s.line_type = 1;
    s.filling = 2;
    Plot_Line(1, 2, 3, 4);
    EXPECT_EQ(plot.Take(), "-line @1 ( @1 1.000000 8.000000 ) #2 3 1 1 0.0\n"
                           "-point @2 3.000000 6.000000\n");
    const double xs[3] = {0, 1, 0}, ys[3] = {0, 0, 1};
    Plot_Triangle_Filled(xs, ys);
    EXPECT_EQ(plot.Take(), "-area / 0 2\n"
                           " 3 0 ( @2 ( @3 0.000000 10.000000 ) #4 3 0 1 0.0 )\n"
                           " 0 ( @3 ( @4 1.000000 10.000000 ) #5 3 0 1 0.0 )\n"
                           " 0 ( @4 ( @5 0.000000 9.000000 ) #3 3 0 1 0.0 )\n");
    s.filling = -1;  // no filling: no area
    Plot_Triangle_Filled(xs, ys);
    EXPECT_EQ(plot.Take(), "");
    s.plot = nullptr;
}

TEST_F(Graphics, AreaWithPolygonalAndCircularHoles)
{
    Open();
    Temp_Stream plot;
    Get_Plot_State().plot = plot.f;
    const double xs[4] = {0, 4, 4, 0}, ys[4] = {0, 0, 4, 4};
    const int sizes[2] = {3, 0};
    const double hx[3] = {1, 2, 1}, hy[3] = {1, 1, 2};
    const double cx[1] = {3}, cy[1] = {3}, areas[1] = {M_PI * 0.25};  // radius 0.5
    Plot_Area_With_Holes(4, xs, ys, 2, sizes, hx, hy, 1, cx, cy, areas);
    const std::string items = Take();
    const std::string outer_and_blank =
        " 18 4 0.000000 0.000000 4.000000 0.000000 4.000000 4.000000 0.000000 4.000000 \n"
        " 20  0\n 18 3 1.000000 1.000000 ";
    EXPECT_EQ(items.substr(0, outer_and_blank.size()), outer_and_blank);
    EXPECT_NE(items.find(" 18 32 3.500000 3.000000 "), std::string::npos);
    const std::string entities = plot.Take();
    EXPECT_EQ(entities.substr(0, 12), "-area / 2 0\n");
    EXPECT_NE(entities.find("\n 3 0 ( @5 ( @5 1.000000 1.000000 ) #6 0 0 0 0.0 )\n"), std::string::npos);
    EXPECT_NE(entities.find("\n 2 0 ( @8 ( @8 3.000000 3.500000 ) #9 0 0 0 0.500000 )\n"
                            " 0 ( @9 ( @9 3.000000 2.500000 ) #8 0 0 0 0.500000 )\n"),
              std::string::npos);
    Get_Plot_State().plot = nullptr;
}

TEST_F(Graphics, FillPatternPreviewFile)
{
    Paragraph_Writer_Reset_For_Tests();
    Reset_Job_Path_State();
    const std::string dir = test_support::Scratch_Dir("preview");
    Set_Base_Path((dir + "/W1").c_str());
    Open();
    FILE *const caller = Get_Plot_State().listing;
    // The viewer shows the preview as text on standard output (UTF-8).
    testing::internal::CaptureStdout();
    EXPECT_EQ(Show_Fill_Pattern_Preview(), 0);
    const std::string shown = testing::internal::GetCapturedStdout();
    const std::string heading =
        reinterpret_cast<const char *>(u8"Auswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:\n");
    EXPECT_NE(shown.find(heading), std::string::npos) << shown;
    EXPECT_NE(shown.find("[Zeichnung: ohne Titel, 15.0 x 26.0 cm]\n"), std::string::npos) << shown;
    EXPECT_EQ(Get_Plot_State().listing, caller);
    const std::string preview = test_support::Read_Bytes(dir + "/W1.TMP");
    EXPECT_NE(preview.find(" ╬bAuswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:\n"), std::string::npos);
    EXPECT_NE(preview.find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 26.000000 0.000000\n"),
              std::string::npos);
    EXPECT_NE(preview.find(" 20  64\n"), std::string::npos);
    EXPECT_EQ(preview.find(" 20  65\n"), std::string::npos);
    // Pattern 64 is the fifth of the eleventh row: x = 10, y = 20; its
    // number stands at (11.25, 21).
    EXPECT_NE(preview.find(" 9 11.250000 21.000000 11.250000 21.000000 210 «64»\n"), std::string::npos);
    EXPECT_EQ(preview.substr(preview.size() - 4), " -1\n");
    Paragraph_Writer_Reset_For_Tests();
    Reset_Job_Path_State();
}

TEST_F(Graphics, ShapesOnAFailingStreamReportMinusOne)
{
    FILE *full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    std::setvbuf(full, nullptr, _IONBF, 0);
    Begin_Listing_Graphic(full, 0, 0, 1, 1, 1, 1, 0, nullptr);
    const double xs[3] = {0, 1, 0}, ys[3] = {0, 0, 1};
    EXPECT_EQ(Plot_Line(0, 0, 1, 1), -1);
    EXPECT_EQ(Plot_Polyline(-3, xs, ys), -1);
    EXPECT_EQ(Plot_Triangle_Filled(xs, ys), -1);
    EXPECT_EQ(Plot_Arc(0, 0, 1, 0, 90), -1);
    EXPECT_EQ(Plot_Labelled_Box("1", 0, 0, 1, 1), -1);
    EXPECT_EQ(Write_Fill_Pattern_Preview(full), -1);
    Reset_Plot_State_For_Tests();
    std::fclose(full);
}

}  // namespace
