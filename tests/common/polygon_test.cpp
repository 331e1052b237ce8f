// Polygon tools of the tool module: the tolerance rules of the point test,
// properties of a triangle in both orders, the corner offset, and the traced
// common part of two polygons (overlap, nesting, a plus sign, a U cut by a
// bar).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/memory.h"
#include "common/polygon.h"

namespace {

const double SQ_X[] = {0, 1, 1, 0}, SQ_Y[] = {0, 0, 1, 1};

TEST(ToolPolygon, PointTestTolerances)
{
    struct {
        double px, py;
        int expected;
    // clang-format off
    } cases[] = {
        {0.5, 0.5, 1},   {1, 0.5, 1},     {1.5, 0.5, 0},
        {0.5, 1.005, 1},  // within 0.01 of the top edge
        {0.5, 1.02, 0},
        {1.009, 0.5, 0},  // the side edges use the 1e-6 test, not 0.01
        {0, 0, 1},        {1.005, 1.005, 1},  // a vertex within 0.01
        {-0.5, 0.5, 0},
    };
    // clang-format on
    for (const auto &c : cases)
        EXPECT_EQ(ctools::Point_In_Polygon(4, SQ_X, SQ_Y, c.px, c.py), c.expected)
            << "(" << c.px << ", " << c.py << ")";
    // A boundary point answers 1 only for a tolerance above -1e-6.
    EXPECT_EQ(ctools::Point_In_Polygon_Tol(4, SQ_X, SQ_Y, 1, 0.5, 0), 1);
    EXPECT_EQ(ctools::Point_In_Polygon_Tol(4, SQ_X, SQ_Y, 1, 0.5, -0.001), 0);
    EXPECT_EQ(ctools::Point_In_Polygon(0, SQ_X, SQ_Y, 0.5, 0.5), 0);
}

TEST(ToolPolygon, PropertiesInEitherOrder)
{
    // Triangle (0,0) (4,0) (0,3): area 4 * 3 / 2 = 6, centroid (4/3, 3/3),
    // perimeter 4 + 3 + 5 = 12.
    std::vector<double> x = {0, 4, 0}, y = {0, 0, 3};
    for (int reversed = 0; reversed < 2; ++reversed) {
        if (reversed) {
            std::reverse(x.begin(), x.end());
            std::reverse(y.begin(), y.end());
        }
        double xc, yc, area, perimeter;
        ctools::Polygon_Properties(3, x.data(), y.data(), &xc, &yc, &area, &perimeter);
        EXPECT_NEAR(xc, 4.0 / 3, 1e-12);
        EXPECT_NEAR(yc, 1, 1e-12);
        EXPECT_NEAR(area, 6, 1e-12);
        EXPECT_NEAR(perimeter, 12, 1e-12);
    }
    EXPECT_EQ(x[0], 0);  // the caller's arrays are not turned
    EXPECT_EQ(y[0], 3);
    double area = -1;
    ctools::Polygon_Properties(3, x.data(), y.data(), nullptr, nullptr, &area, nullptr);
    EXPECT_NEAR(area, 6, 1e-12);
    const double lx[] = {0, 1, 2}, ly[] = {0, 1, 2};
    double xc = -1, yc = -1;
    ctools::Polygon_Properties(3, lx, ly, &xc, &yc, &area, nullptr);
    EXPECT_EQ(xc, 0);
    EXPECT_EQ(yc, 0);
}

TEST(ToolPolygon, OffsetCorners)
{
    // Unit square by 0.1 in either orientation: each corner 0.1 along its
    // bisector, 0.1 / sqrt(2) = 0.0707107 in x and in y, outwards.
    const double m = 0.1 / std::sqrt(2.0);
    for (int reversed = 0; reversed < 2; ++reversed) {
        std::vector<double> x(SQ_X, SQ_X + 4), y(SQ_Y, SQ_Y + 4);
        if (reversed) {
            std::reverse(x.begin(), x.end());
            std::reverse(y.begin(), y.end());
        }
        std::vector<double> ox = x, oy = y;
        ASSERT_EQ(ctools::Offset_Polygon(4, x.data(), y.data(), 0.1), 0);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(x[i], ox[i] + (ox[i] > 0.5 ? m : -m), 1e-12) << i;
            EXPECT_NEAR(y[i], oy[i] + (oy[i] > 0.5 ? m : -m), 1e-12) << i;
        }
    }
    // Triangle by 0.5: the neighbours of (4, 0) are (0, 0) and (0, 3), whose
    // chord is vertical, so (4, 0) moves in x only, to (4.5, 0).
    double tx[] = {0, 4, 0}, ty[] = {0, 0, 3};
    ASSERT_EQ(ctools::Offset_Polygon(3, tx, ty, 0.5), 0);
    EXPECT_NEAR(tx[1], 4.5, 1e-12);
    EXPECT_NEAR(ty[1], 0, 1e-12);
    // Degenerate: collinear points, all equal points; more than 50 vertices
    // change nothing and answer 0.
    double cx[] = {0, 1, 2}, cy[] = {0, 1, 2};
    EXPECT_EQ(ctools::Offset_Polygon(3, cx, cy, 0.5), 1);
    EXPECT_EQ(cx[1], 1);
    double ex[] = {1, 1, 1}, ey[] = {2, 2, 2};
    EXPECT_EQ(ctools::Offset_Polygon(3, ex, ey, 0.5), 1);
    std::vector<double> bx(51), by(51);
    for (int i = 0; i < 51; ++i) {
        bx[i] = std::cos(i * 0.123);
        by[i] = std::sin(i * 0.123);
    }
    std::vector<double> before = bx;
    EXPECT_EQ(ctools::Offset_Polygon(51, bx.data(), by.data(), 0.5), 0);
    EXPECT_EQ(bx, before);
}

struct Intersection_Case {
    const char *name;
    std::vector<double> ax, ay, bx, by;
    std::vector<double> ex, ey;  // the expected points, in order
};

TEST(ToolPolygon, IntersectTable)
{
    const Intersection_Case cases[] = {
        // Overlapping squares: the trace starts at A's corner (1, 1) inside B,
        // leaves along A's edge down x = 1 and meets B's bottom at (1, 0.5),
        // follows B to (0.5, 0.5), up x = 0.5 to A's top at (0.5, 1).
        {"overlap",
         {0, 1, 1, 0},
         {0, 0, 1, 1},
         {0.5, 1.5, 1.5, 0.5},
         {0.5, 0.5, 1.5, 1.5},
         {1, 1, 0.5, 0.5},
         {1, 0.5, 0.5, 1}},
        // Nested: the inner square, clockwise.
        {"nested", {0, 3, 3, 0}, {0, 0, 3, 3}, {1, 2, 2, 1}, {1, 1, 2, 2}, {1, 2, 2, 1}, {2, 2, 1, 1}},
        // A plus sign: no corner of one lies in the other.
        {"plus", {-1, 1, 1, -1}, {-0.2, -0.2, 0.2, 0.2}, {-0.2, 0.2, 0.2, -0.2}, {-1, -1, 1, 1}, {}, {}},
        // A U (arms x 0..1 and 2..3 above y = 1) and a bar from inside the
        // left arm out beyond the right one: the piece of the left arm only,
        // [0.5, 1] x [2, 2.5], starting at the bar's corner (0.5, 2.5).
        {"U and bar",
         {0, 3, 3, 2, 2, 1, 1, 0},
         {0, 0, 3, 3, 1, 1, 3, 3},
         {0.5, 4, 4, 0.5},
         {2, 2, 2.5, 2.5},
         {0.5, 1, 1, 0.5},
         {2.5, 2.5, 2, 2}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        double ox[20], oy[20];
        std::fill(ox, ox + 20, 99.0);
        int count = -1;
        ctools::Intersect_Polygons(c.ax.data(), c.ay.data(), static_cast<int>(c.ax.size()), c.bx.data(), c.by.data(),
                                   static_cast<int>(c.bx.size()), ox, oy, &count, 20);
        ASSERT_EQ(count, static_cast<int>(c.ex.size()));
        for (int i = 0; i < count; ++i) {
            EXPECT_NEAR(ox[i], c.ex[i], 1e-9) << i;
            EXPECT_NEAR(oy[i], c.ey[i], 1e-9) << i;
        }
        for (int i = count; i < 20; ++i)
            EXPECT_EQ(ox[i], 0) << i;
    }
}

TEST(ToolPolygon, IntersectKeepsWithinCapacity)
{
    // B (4 corners) inside A, capacity 3: three corners, nothing written past.
    const double ax[] = {0, 3, 3, 0}, ay[] = {0, 0, 3, 3};
    const double bx[] = {1, 2, 2, 1}, by[] = {1, 1, 2, 2};
    double ox[4] = {7, 7, 7, 7}, oy[4] = {7, 7, 7, 7};
    int count = -1;
    ctools::Intersect_Polygons(ax, ay, 4, bx, by, 4, ox, oy, &count, 3);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(ox[3], 7);
    // An allocation failure writes nothing.
    Fail_Allocations_After(0);
    count = -1;
    ctools::Intersect_Polygons(ax, ay, 4, bx, by, 4, ox, oy, &count, 3);
    Fail_Allocations_After(-1);
    EXPECT_EQ(count, -1);
}

}  // namespace
