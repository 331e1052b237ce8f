// Hatched strips and leader labels: the items of a strip in the listing,
// the side of the strip for each code and direction, the plot-file hatch
// strokes (each inside its strip, for every side code and for oblique
// segments) and the geometry of both leader labels, worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "listing/plot_strips.h"
#include "tests/listing/plot_test_util.h"

namespace {

using listing_test::Graphics;
using listing_test::Item_Numbers;
using listing_test::Temp_Stream;

class Strips : public Graphics {
protected:
    void SetUp() override
    {
        Graphics::SetUp();
        Open();
        Plot_Colour_Mode(0);
    }
    void TearDown() override
    {
        Get_Plot_State().plot = nullptr;
        Graphics::TearDown();
    }
};

TEST_F(Strips, StripWithoutPlotStream)
{
    // (0, 0)-(4, 0), code 0: the strip 1 below the segment.
    Plot_Hatched_Strip(0, 0, 4, 0, 1, 0);
    EXPECT_EQ(Take(), " 30\n 6 0.000000\n 38 2 0.01 0.55 0\n 20  45\n"
                      " 18 4 0.000000 0.000000 4.000000 0.000000 4.000000 -1.000000 "
                      "0.000000 -1.000000 \n 31\n");
    Set_Plot_Fill_Switch(0);
    Plot_Hatched_Strip(0, 0, 4, 0, 1, 0);
    EXPECT_EQ(Take(), " 30\n 6 0.000000\n 38 2 0.01 0.55 0\n 20  0\n 31\n");
}

TEST_F(Strips, SideOfTheStripByCodeAndDirection)
{
    // The far side's offset for w = 1, as the codes name it: +x 0 and 2
    // below, 1 and 3 above; +y 0 and 3 left, 1 and 2 right; 2 always on the
    // segment's right, 3 on its left, so -x turns 0..3 round as well.
    struct Case {
        double x2, y2;
        int side;
        double ox, oy;
    };
    // clang-format off
    const Case cases[] = {
        {4, 0, 0, 0, -1},  {4, 0, 1, 0, 1},   {4, 0, 2, 0, -1},  {4, 0, 3, 0, 1},
        {0, 4, 0, -1, 0},  {0, 4, 1, 1, 0},   {0, 4, 2, 1, 0},   {0, 4, 3, -1, 0},
        {-4, 0, 0, 0, 1},  {-4, 0, 1, 0, -1}, {-4, 0, 2, 0, 1},  {-4, 0, 3, 0, -1},
        {0, -4, 0, 1, 0},  {0, -4, 1, -1, 0}, {0, -4, 2, -1, 0}, {0, -4, 3, 1, 0},
        // Oblique (3, 4): length 5, left normal (-0.8, 0.6); code 0 as for a
        // vertical segment (steeper than 45 degrees): on the left.
        {3, 4, 0, -0.8, 0.6}, {3, 4, 2, 0.8, -0.6},
        // (4, 3): flatter: code 0 as for a horizontal segment, on the right.
        {4, 3, 0, 0.6, -0.8}, {4, 3, 1, -0.6, 0.8},
        {4, 0, 4, 0, 0},   {4, 0, -1, 0, 0},  // invalid codes: zero width
    };
    // clang-format on
    for (const Case &c : cases) {
        double ox, oy;
        Hatched_Strip_Offset(0, 0, c.x2, c.y2, 1, c.side, &ox, &oy);
        EXPECT_NEAR(ox, c.ox, 1e-12) << c.x2 << " " << c.y2 << " code " << c.side;
        EXPECT_NEAR(oy, c.oy, 1e-12) << c.x2 << " " << c.y2 << " code " << c.side;
    }
}

// The strokes of the plot file: foot and end of each line entity.
struct Stroke {
    double fx, fy, ex, ey;
};
std::vector<Stroke> Strokes(const std::string &plot)
{
    std::vector<Stroke> strokes;
    std::istringstream lines(plot);
    std::string line;
    int id, point;
    double x, y;
    while (std::getline(lines, line)) {
        if (std::sscanf(line.c_str(), "-line @%d ( @%d %lf %lf )", &id, &point, &x, &y) == 4)
            strokes.push_back({x, y, 0, 0});
        else if (std::sscanf(line.c_str(), "-point @%d %lf %lf", &point, &x, &y) == 3 && !strokes.empty()) {
            strokes.back().ex = x;
            strokes.back().ey = y;
        }
    }
    return strokes;
}

// (x, y) in the strip P1, P2, P2 + o, P1 + o (1e-6 for the six decimals).
bool Inside(double x, double y, double x1, double y1, double x2, double y2, double ox, double oy)
{
    const double ux = x2 - x1, uy = y2 - y1;
    const double along = ((x - x1) * ux + (y - y1) * uy) / (ux * ux + uy * uy);
    const double across = ((x - x1) * ox + (y - y1) * oy) / (ox * ox + oy * oy);
    const double tol = 1e-5;
    return along > -tol && along < 1 + tol && across > -tol && across < 1 + tol;
}

TEST_F(Strips, HatchStrokesLieInsideTheStrip)
{
    Temp_Stream plot;
    Get_Plot_State().plot = plot.f;
    struct Segment {
        double x1, y1, x2, y2;
    };
    const Segment segments[] = {
        {0, 0, 4, 0}, {4, 0, 0, 0},  {0, 0, 0, 4}, {0, 4, 0, 0},
        {0, 0, 3, 4}, {1, 5, -2, 1}, {0, 0, 3, 3}, {2, 1, 6, -2},
    };
    for (const Segment &g : segments)
        for (int side = 0; side < 4; ++side) {
            const double w = 0.5;
            double ox, oy;
            Hatched_Strip_Offset(g.x1, g.y1, g.x2, g.y2, w, side, &ox, &oy);
            Plot_Hatched_Strip(g.x1, g.y1, g.x2, g.y2, w, side);
            const std::vector<Stroke> strokes = Strokes(plot.Take());
            // Length 4 or 5, one stroke per strip width.
            const double length = std::hypot(g.x2 - g.x1, g.y2 - g.y1);
            EXPECT_GE(strokes.size(), static_cast<size_t>(length / w) - 1) << g.x2 << " " << g.y2 << " code " << side;
            for (const Stroke &s : strokes) {
                EXPECT_TRUE(Inside(s.fx, s.fy, g.x1, g.y1, g.x2, g.y2, ox, oy))
                    << "foot " << s.fx << " " << s.fy << " code " << side;
                EXPECT_TRUE(Inside(s.ex, s.ey, g.x1, g.y1, g.x2, g.y2, ox, oy))
                    << "end " << s.ex << " " << s.ey << " code " << side;
                EXPECT_NEAR(std::hypot(s.ex - s.fx, s.ey - s.fy), 1.41 * w, 1e-5);
            }
        }
}

TEST_F(Strips, HatchStrokeEntities)
{
    // (0, 0)-(2, 0), w 1, code 1 (above): feet at 1 and 2, each stroke back
    // and up by 1.41 / sqrt 2 = 0.997021.  Pen and line type 0 inside the
    // bracket, the caller's back after it; the area goes to the listing only.
    Temp_Stream plot;
    Plot_State &s = Get_Plot_State();
    s.plot = plot.f;
    s.pen = 3;
    s.line_type = 2;
    Plot_Hatched_Strip(0, 0, 2, 0, 1, 1);
    EXPECT_EQ(plot.Take(), "-line @1 ( @1 1.000000 0.000000 ) #2 0 0 1 0.0\n"
                           "-point @2 0.002979 0.997021\n"
                           "-line @2 ( @3 2.000000 0.000000 ) #4 0 0 1 0.0\n"
                           "-point @4 1.002979 0.997021\n");
    EXPECT_EQ(s.pen, 3);
    EXPECT_EQ(s.line_type, 2);
    EXPECT_NE(Take().find(" 18 4 "), std::string::npos);
    // A mirrored window writes y_sum - y (here 10 - y) into the plot file.
    Begin_Listing_Graphic(out.f, 0, 10, 10, 0, 1, 1, 0, nullptr);
    Plot_Hatched_Strip(0, 0, 2, 0, 1, 1);
    const std::string mirrored = plot.Take();
    EXPECT_NE(mirrored.find("( @5 1.000000 10.000000 )"), std::string::npos);
    EXPECT_NE(mirrored.find("-point @6 0.002979 9.002979\n"), std::string::npos);
    // An invalid code: no strokes.
    Plot_Hatched_Strip(0, 0, 2, 0, 1, 7);
    EXPECT_EQ(plot.Take(), "");
}

TEST_F(Strips, LeaderLabelToTheNearerEnd)
{
    // h 0.2, "Wand" (the two blanks dropped): underline from (1, 1) to
    // e = 1 + 5 x 0.2 = 2.  From (0, 0) the start is nearer: leader to
    // (1, 1), the text left-anchored at (1 + 0.12, 1 + 0.04), top-left 225.
    Plot_Leader_Label(0, 0, 1, 1, 0.2, "%s  ", "Wand");
    EXPECT_EQ(Take(), " 30\n 4 1\n 38 0   0\n"
                      " 1  0.000000 0.000000 1.000000 1.000000\n"
                      " 1  1.000000 1.000000 2.000000 1.000000\n"
                      " 14 0.000000 0\n"
                      " 10 1.120000 1.040000 1.120000 1.040000 225 «Wand»\n 31\n");
    // From (3, 0) the end is nearer: leader to (2, 1), the text right-
    // anchored at (2 - 0.12, 1.04), top-right 228.
    Plot_Leader_Label(3, 0, 1, 1, 0.2, "%s", "Wand");
    std::string items = Take();
    EXPECT_NE(items.find(" 1  3.000000 0.000000 2.000000 1.000000\n"), std::string::npos);
    EXPECT_NE(items.find(" 10 1.880000 1.040000 1.880000 1.040000 228 «Wand»\n"), std::string::npos);
    // A "%" in the argument is text, not a conversion.
    Plot_Leader_Label(0, 0, 1, 1, 0.2, "%s", "50 %d");
    EXPECT_NE(Take().find("«50 %d»"), std::string::npos);
    // y downwards: the text 0.04 below the underline.
    Begin_Listing_Graphic(out.f, 0, 10, 10, 0, 1, 1, 0, nullptr);
    Take();
    Plot_Leader_Label(0, 0, 1, 1, 0.2, "%s", "Wand");
    items = Take();
    const auto texts = Item_Numbers(items, 10);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0][1], 0.96 * Get_Plot_State().y_scale, 1e-6);
}

TEST_F(Strips, MarkedLeaderLabel)
{
    // h 0.2, "12": underline to e = 1 + 4 x 0.82 x 0.2 = 1.656; text at
    // (1.02, 1.04); triangle at g = 1 + 2 x 0.2 x 0.96 = 1.384: (g, 1.04),
    // (g + 0.2, 1.04), (g, 1.24), filled and outlined.
    Plot_Leader_Label_Marked(0, 0, 1, 1, 0, 0.2, "%d", 12);
    EXPECT_EQ(Take(), " 30\n 4 1\n 38 0   0\n 13 0.200000\n"
                      " 1  0.000000 0.000000 1.000000 1.000000\n"
                      " 1  1.000000 1.000000 1.656000 1.000000\n"
                      " 14 0.000000 0\n"
                      " 10 1.020000 1.040000 1.020000 1.040000 225 «12»\n"
                      " 20  1\n 4 2\n"
                      " 18 3 1.384000 1.040000 1.584000 1.040000 1.384000 1.240000 \n"
                      " 1  1.384000 1.040000 1.584000 1.040000\n"
                      " 1  1.584000 1.040000 1.384000 1.240000\n"
                      " 1  1.384000 1.240000 1.384000 1.040000\n 31\n");
    // With the flag: no triangle, still the pattern and the class.
    Plot_Leader_Label_Marked(0, 0, 1, 1, 1, 0.2, "%d", 12);
    const std::string items = Take();
    EXPECT_EQ(items.find(" 18 "), std::string::npos);
    EXPECT_NE(items.find("«12»\n 20  1\n 4 2\n 31\n"), std::string::npos);
}

}  // namespace
