// Plane transforms and angles: the direction-angle conventions (counter-
// clockwise from +x, vertical when the x difference lies strictly within
// 1e-5), the transforms and the segment-frame placements.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "common/plane.h"

namespace {

const double PI = 3.141592653589793;

TEST(SegmentAngle, DirectionRule)
{
    struct {
        double x1, y1, x2, y2;
        double expected;
    } cases[] = {
        {0, 0, 9e-6, 5, PI / 2},        // vertical within 1e-5
        {0, 0, -9e-6, 5, PI / 2},
        {0, 0, 0, -5, 3 * PI / 2},
        {0, 0, 0, 0, 3 * PI / 2},       // two equal points
        {1, 0, 0, 0, PI},
        {0, 0, -1, -1, 5 * PI / 4},
        {0, 0, 1, 1, PI / 4},
        {0, 0, 1, -1, -PI / 4},         // range (-pi/2, 3pi/2)
        {0, 0, 1e-5, 5, std::atan(5 / 1e-5)},  // exactly 1e-5 is not vertical
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Segment_Angle(c.x1, c.y1, c.x2, c.y2), c.expected)
            << "(" << c.x1 << ", " << c.y1 << ") -> (" << c.x2 << ", " << c.y2 << ")";
    EXPECT_LT(Segment_Angle(0, 0, 1e-5, 5), PI / 2);
}

TEST(SegmentAngle, NormalizedRangeIsNeverNegative)
{
    struct {
        double x1, y1, x2, y2;
        double expected;
    } cases[] = {
        {0, 0, -1, 1e-6, PI},           // horizontal within 1e-5
        {0, 0, 1, -1e-6, 0.0},     {0, 0, 1, -1, 7 * PI / 4}, {0, 0, -1, -1, 5 * PI / 4},
        {0, 0, 0, -1, 3 * PI / 2}, {0, 0, 0, 1, PI / 2},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Segment_Angle_Normalized(c.x1, c.y1, c.x2, c.y2), c.expected)
            << "(" << c.x2 << ", " << c.y2 << ")";
}

TEST(Transforms, LocalWorldRoundTripAndPixels)
{
    // (2, 1) about (1, 1) turned by pi/2, scale 2: dx = 1, dy = 0 ->
    // x' = 2 (cos) ~ 0, y' = 2 (0 - 1) = -2.
    double x[] = {2.0, -3.5, 7.25};
    double y[] = {1.0, 4.0, -0.5};
    Transform_To_Local(x, y, 1, 1.0, 1.0, PI / 2, 2.0);
    EXPECT_NEAR(x[0], 0.0, 1e-15);
    EXPECT_DOUBLE_EQ(y[0], -2.0);

    double u[] = {2.0, -3.5, 7.25};
    double v[] = {1.0, 4.0, -0.5};
    Transform_To_Local(u, v, 3, 1.0, -2.0, 0.7, 2.5);
    Transform_To_World(u, v, 3, 1.0, -2.0, 0.7, 2.5);
    EXPECT_NEAR(u[1], -3.5, 1e-12);
    EXPECT_NEAR(v[1], 4.0, 1e-12);
    EXPECT_NEAR(u[2], 7.25, 1e-12);
    EXPECT_NEAR(v[2], -0.5, 1e-12);

    Transform_To_World(u, v, 0, 5.0, 5.0, 1.0, 1.0);  // no points: unchanged
    EXPECT_NEAR(u[2], 7.25, 1e-12);

    // Half away from zero; values beyond int are clamped.
    double px[] = {2.5, -2.5, 1e12};
    double py[] = {-0.49, 0.5, -1e12};
    int ix[3], iy[3];
    Transform_To_Pixels(px, py, 3, 0.0, 0.0, 0.0, 1.0, ix, iy);
    EXPECT_EQ(ix[0], 3);
    EXPECT_EQ(ix[1], -3);
    EXPECT_EQ(iy[0], 0);
    EXPECT_EQ(iy[1], 1);
    EXPECT_EQ(ix[2], INT_MAX);
    EXPECT_EQ(iy[2], INT_MIN);
}

TEST(Angles, BisectorInDegreesAndRadians)
{
    struct {
        double a, b, expected;
    // clang-format off
    } cases[] = {
        {350, 10, 0},    // m = 180, more than 180 apart -> 0
        {0, 270, 315},   // m = 135 - 180 = -45 -> 315
        {30, 90, 60},
        {-90, 90, 180},  // -90 -> 270; exactly 180 apart: not turned
        {400, 20, 30},   // 400 is not reduced: m = 210, 380 apart -> 30
    };
    // clang-format on
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Bisector_Angle_Deg(c.a, c.b), c.expected) << c.a << ", " << c.b;
    EXPECT_DOUBLE_EQ(Bisector_Angle_Rad(PI / 2, PI), 3 * PI / 4);
    EXPECT_NEAR(Bisector_Angle_Rad(-PI / 4, PI / 4), 0.0, 1e-15);
}

TEST(Angles, NormalizeAndBetween)
{
    EXPECT_DOUBLE_EQ(Normalize_Angle(-PI / 2), 3 * PI / 2);
    EXPECT_EQ(Normalize_Angle(7.0), 7.0);            // 2pi and above stay
    EXPECT_EQ(Normalize_Angle(-0.00004), -0.00004);  // not negative at 4 decimals
    double far = Normalize_Angle(-1e300);            // must not loop forever
    EXPECT_GE(far, 0.0);
    EXPECT_LT(far, 2 * PI);
    EXPECT_EQ(Normalize_Angle(-INFINITY), -INFINITY);

    EXPECT_DOUBLE_EQ(Angle_Between_Segments(0, 0, 1, 0, 0, 0, 0, 2), PI / 2);
    EXPECT_DOUBLE_EQ(Angle_Between_Segments(0, 0, 1, 0, 5, 5, 3, 5), PI);
    // Parallel: the cosine may round just above 1; the angle must be 0, not NaN.
    EXPECT_EQ(Angle_Between_Segments(0, 0, 1, 0.1, 0, 0, 3, 0.3), 0.0);
    EXPECT_TRUE(std::isnan(Angle_Between_Segments(0, 0, 0, 0, 0, 0, 1, 1)));
    EXPECT_EQ(Mirror_Value(1.0, 3.0), 5.0);
}

TEST(SegmentFrame, PointsAlongBeyondAndOffset)
{
    double px, py;
    // Segment (0, 0) - (3, 0), length 3.
    EXPECT_EQ(Point_Along_Segment(0, 0, 3, 0, -1, px, py), 0);  // 1 before point 2
    EXPECT_DOUBLE_EQ(px, 2.0);
    EXPECT_NEAR(py, 0.0, 1e-15);
    EXPECT_EQ(Point_Along_Segment(0, 0, 3, 0, 4, px, py), 1);   // beyond the segment
    EXPECT_DOUBLE_EQ(px, 4.0);
    // Segment (0, 0) - (3, 4), length 5, direction (0.6, 0.8).
    EXPECT_EQ(Point_Along_Segment(0, 0, 3, 4, 2, px, py), 0);
    EXPECT_DOUBLE_EQ(px, 1.2);
    EXPECT_DOUBLE_EQ(py, 1.6);
    Point_Beyond_End(0, 0, 3, 4, 5, 1, px, py);
    EXPECT_DOUBLE_EQ(px, 6.0);
    EXPECT_DOUBLE_EQ(py, 8.0);
    Point_Beyond_End(0, 0, 3, 4, -5, 0, px, py);
    EXPECT_DOUBLE_EQ(px, -3.0);
    EXPECT_DOUBLE_EQ(py, -4.0);

    // Left of +x is +y; left of straight up is -x.
    double x1 = 0, y1 = 0, x2 = 4, y2 = 0;
    Offset_Segment(x1, y1, x2, y2, 1.0);
    EXPECT_NEAR(x1, 0.0, 1e-15);
    EXPECT_DOUBLE_EQ(y1, 1.0);
    EXPECT_DOUBLE_EQ(x2, 4.0);
    EXPECT_DOUBLE_EQ(y2, 1.0);
    x1 = 0, y1 = 0, x2 = 0, y2 = 4;
    Offset_Segment(x1, y1, x2, y2, 1.0);
    EXPECT_DOUBLE_EQ(x1, -1.0);
    EXPECT_NEAR(y1, 0.0, 1e-15);
    EXPECT_DOUBLE_EQ(x2, -1.0);
    EXPECT_DOUBLE_EQ(y2, 4.0);
}

TEST(SegmentFrame, ProjectionAndDistance)
{
    // Onto y = x: (2, 0) -> (1, 1); (3, 3) stays.
    double x[] = {2.0, 3.0};
    double y[] = {0.0, 3.0};
    Transform_To_Segment(2, x, y, 0, 0, 2, 2);
    EXPECT_DOUBLE_EQ(x[0], 1.0);
    EXPECT_DOUBLE_EQ(y[0], 1.0);
    EXPECT_DOUBLE_EQ(x[1], 3.0);
    EXPECT_DOUBLE_EQ(y[1], 3.0);
    // Onto the vertical x = 3.
    double vx[] = {7.0};
    double vy[] = {2.0};
    Transform_To_Segment(1, vx, vy, 3, 0, 3, 5);
    EXPECT_NEAR(vx[0], 3.0, 1e-12);
    EXPECT_NEAR(vy[0], 2.0, 1e-12);

    // Triangle (0, 0), (4, 0), (0, 3): the height on the hypotenuse is 2.4.
    EXPECT_DOUBLE_EQ(Distance_Point_Line(0, 0, 4, 0, 0, 3), 2.4);
    EXPECT_NEAR(Distance_Point_Line(7, 2, 3, 0, 3, 5), 4.0, 1e-12);
}

}  // namespace
