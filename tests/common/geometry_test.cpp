// Plane-geometry and numeric tools.  Most geometry is checked on the right
// triangle A(0, 0), B(4, 0), C(0, 3): sides 4, 3 and hypotenuse 5, height on
// the hypotenuse 2 * area / 5 = 2 * 6 / 5 = 2.4, centroid (4/3, 1).
#include <gtest/gtest.h>

#include <cmath>

#include "common/geometry.h"

namespace {

TEST(InterpolateLinear, ValueAndBetweenTest)
{
    struct {
        double x1, y1, x2, y2, x;
        double y;
        int result;
    } cases[] = {
        {0, 0, 1, 10, 0.5, 5.0, 1},
        {0, 0, 1, 10, 1.5, 15.0, 0},            // extrapolated, outside
        {0, 0, 1, 10, 1.00000001, 10.0000001, 1},  // -1e-8 >= -0.0001 * 10: inside
        {1, 0, 1, 10, 1.0, 5.0, 1},             // vertical: the mean of the ends
        {1, 0, 1, 10, 2.0, 0.0, 0},             // vertical, elsewhere: no value
    };
    for (const auto &c : cases) {
        double y = -99.0;
        EXPECT_EQ(Interpolate_Linear(c.x1, c.y1, c.x2, c.y2, c.x, &y), c.result) << c.x;
        EXPECT_DOUBLE_EQ(y, c.y) << c.x;
        double y_copy = -99.0;
        EXPECT_EQ(Interpolate_Linear_Copy(c.x1, c.y1, c.x2, c.y2, c.x, &y_copy), c.result);
        EXPECT_EQ(y_copy, y);
    }
}

TEST(InterpolateBetweenLines, BothModes)
{
    // Line 1 (p = 0): y = 0 for x 0..10; line 2 (p = 1): y from 2 to 4.
    // At x 5: y_1 = 0, y_2 = 3; p 0.5 gives 1.5, p 2 gives 6 (outside).
    double x = 5.0, y = -99.0;
    EXPECT_EQ(Interpolate_Between_Lines(0, 0, 10, 0, 0, 1, 0, 10, 2, 4, 0.5, &y, &x, 1), 1);
    EXPECT_DOUBLE_EQ(y, 1.5);
    EXPECT_EQ(Interpolate_Between_Lines(0, 0, 10, 0, 0, 1, 0, 10, 2, 4, 2.0, &y, &x, 1), 0);
    EXPECT_DOUBLE_EQ(y, 6.0);
    // x 11 lies outside line 1: nothing written.
    x = 11.0;
    y = -99.0;
    EXPECT_EQ(Interpolate_Between_Lines(0, 0, 10, 0, 0, 1, 0, 10, 2, 4, 0.5, &y, &x, 1), 0);
    EXPECT_EQ(y, -99.0);
    // Other mode: vertical lines x = 0 (p 0) and x = 4 (p 2), y 0..10; at y 5
    // and p 1 the x is 2.
    x = -99.0;
    y = 5.0;
    EXPECT_EQ(Interpolate_Between_Lines(0, 0, 0, 0, 10, 2, 4, 4, 0, 10, 1.0, &y, &x, 0), 1);
    EXPECT_DOUBLE_EQ(x, 2.0);
}

TEST(SmallNumerics, SignStepSquareCube)
{
    EXPECT_EQ(Sign_With_Tolerance(-2e-6), -1.0);
    EXPECT_EQ(Sign_With_Tolerance(5e-7), 0.0);
    EXPECT_EQ(Sign_With_Tolerance(2e-6), 1.0);
    // trunc(6.9 / 2 + 0.5556) = trunc(4.0056) = 4 -> 8; 0.44 + 0.5556 -> 0;
    // 0.45 + 0.5556 -> 1; -7: trunc(3.5 + 0.5556) = 4 -> -8.
    EXPECT_DOUBLE_EQ(Round_To_Step(6.9, 2.0), 8.0);
    EXPECT_DOUBLE_EQ(Round_To_Step(0.44, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(Round_To_Step(0.45, 0.0), 1.0);
    EXPECT_DOUBLE_EQ(Round_To_Step(-7.0, 2.0), -8.0);
    EXPECT_EQ(Square(-3.0), 9.0);
    EXPECT_EQ(Cube(-2.0), -8.0);
    double a = 1.0, b = 2.0;
    Swap_Values(a, b);
    EXPECT_EQ(a, 2.0);
    EXPECT_EQ(b, 1.0);
}

TEST(ChoosePlotScale, PreferredDenominators)
{
    struct {
        double w, h, pw, ph;
        int exact;
        double expected;
    } cases[] = {
        {2, 1, 20, 20, 0, 10.0},         // e = 10, f = 5 -> n 10 -> 1:10
        {5, 3, 20, 20, 0, 4.0},          // e = 25 -> 1:25
        {7, 1, 20, 20, 0, 100.0 / 35},   // e = 35 -> 1:35
        {3, 3, 20, 0.5, 0, 100.0 / 15},  // paper height ignored: e = 15
        {1.1, 0, 20, 0, 0, 10.0},        // e = 5.5 -> n 6 -> 1:10
        {6.2, 0, 20, 0, 0, 100.0 / 35},  // e = 31 -> 1:35
        {9, 0, 20, 0, 0, 100.0 / 45},    // e = 45 -> 1:45
        {0.1, 0.1, 20, 20, 0, 100.0},    // n 1 -> 1:1
        {2, 1, 20, 20, 1, 10.0},         // exact: 100 / 10
        {3.3, 0, 20, 0, 1, 100.0 / 17},  // exact: n = trunc(16.5 + 0.999) = 17
        {0, 0, 20, 20, 1, 100.0},        // exact, empty drawing: n acts as 1
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Choose_Plot_Scale(c.w, c.h, c.pw, c.ph, c.exact), c.expected)
            << c.w << " x " << c.h << " exact " << c.exact;
}

TEST(QuadraticRoots, RealAndComplex)
{
    double x1, x2;
    // x^2 - 3x + 2 = (x - 1)(x - 2).
    EXPECT_EQ(Quadratic_Roots(-3.0, 2.0, &x1, &x2), 0);
    EXPECT_DOUBLE_EQ(x1, 2.0);
    EXPECT_DOUBLE_EQ(x2, 1.0);
    EXPECT_EQ(Quadratic_Roots(0.0, 1.0, &x1, &x2), 1);
    EXPECT_EQ(x1, 0.0);
    EXPECT_EQ(x2, 0.0);
}

TEST(SimpsonIntegral, OddAndEvenSampleCounts)
{
    // x^2 on [0, 2], 5 samples: (0 + 4*0.25 + 2*1 + 4*2.25 + 4) * 0.5 / 3 = 8/3.
    const double five[] = {0, 0.25, 1, 2.25, 4};
    EXPECT_DOUBLE_EQ(Simpson_Integral(0, 2, 5, five), 8.0 / 3.0);
    // x^2 on [0, 3], 4 samples: 3/8 rule, 3/8 (0 + 3 + 12 + 9) = 9 (exact).
    const double four[] = {0, 1, 4, 9};
    EXPECT_DOUBLE_EQ(Simpson_Integral(0, 3, 4, four), 9.0);
    // x^2 on [0, 5], 6 samples: Simpson over 0..2 gives 8/3, the 3/8 rule
    // over 2..5 gives 39: 125/3.
    const double six[] = {0, 1, 4, 9, 16, 25};
    EXPECT_DOUBLE_EQ(Simpson_Integral(0, 5, 6, six), 125.0 / 3.0);
    // Two samples: the trapezoid (1 + 3) / 2 * 2 = 4; one: a constant 3 * 2.
    const double two[] = {1, 3};
    EXPECT_DOUBLE_EQ(Simpson_Integral(0, 2, 2, two), 4.0);
    EXPECT_DOUBLE_EQ(Simpson_Integral(0, 2, 1, two + 1), 6.0);
    EXPECT_EQ(Simpson_Integral(1, 1, 5, five), 0.0);
    EXPECT_EQ(Simpson_Integral(0, 1, -1, five), 0.0);
}

TEST(PointTests, OnLineAndInsideSegment)
{
    const double t = 0.01;
    EXPECT_EQ(Is_Point_On_Line(0, 0, 2, 2, 5, 5, t), 1);      // beyond the ends still on the line
    EXPECT_EQ(Is_Point_On_Line(0, 0, 2, 2, 1, 1.1, t), 0);
    EXPECT_EQ(Is_Point_On_Line(1, 0, 1, 5, 1.005, 9, t), 1);  // vertical within tol
    EXPECT_EQ(Is_Point_On_Line(1, 1, 1, 1, 1, 1, t), 0);      // a point is no line
    EXPECT_EQ(Is_Point_On_Line(0, 2, 5, 2, 9, 2.005, t), 1);  // horizontal

    // Hypotenuse B(4, 0) - C(0, 3): its midpoint (2, 1.5) lies inside.
    EXPECT_EQ(Is_Point_Inside_Segment(4, 0, 0, 3, 2, 1.5, t), 1);
    EXPECT_EQ(Is_Point_Inside_Segment(4, 0, 0, 3, 2, 1.6, t), 0);
    EXPECT_EQ(Is_Point_Inside_Segment(4, 0, 0, 3, 3.996, 0.003, t), 0);  // 0.005 from B
    EXPECT_EQ(Is_Point_Inside_Segment(4, 0, 0, 3, -4, 6, t), 0);        // on the line, beyond C
    EXPECT_EQ(Is_Point_Inside_Segment(0, 0, 0, 3, 0.005, 2, t), 1);     // side A-C, vertical
    EXPECT_EQ(Is_Point_Inside_Segment(0, 0, 4, 0, 2, 0.02, t), 0);      // side A-B, off by 0.02
}

TEST(Intersections, LinesAndSegmentsOfTheTriangle)
{
    double x, y;
    // Medians from A to (2, 1.5) and from B to (0, 1.5) meet in the centroid.
    EXPECT_EQ(Intersect_Lines(0, 0, 2, 1.5, 4, 0, 0, 1.5, &x, &y), 0);
    EXPECT_DOUBLE_EQ(x, 4.0 / 3.0);
    EXPECT_DOUBLE_EQ(y, 1.0);
    EXPECT_EQ(Intersect_Lines(0, 0, 4, 0, 0, 3, 4, 3, &x, &y), 1);  // parallel
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);

    // (0,0)-(1,1) and (0,2)-(2,0.5): the lines meet at x = 8/7, beyond the first.
    EXPECT_EQ(Intersect_Segments(0, 0, 1, 1, 0, 2, 2, 0.5, &x, &y), -1);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(Intersect_Segments(0, 0, 2, 2, 0, 2, 2, 0, &x, &y), 0);
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_DOUBLE_EQ(y, 1.0);
    // Side A-C (vertical) and the horizontal line y = 1 through the triangle.
    EXPECT_EQ(Intersect_Segments(0, 0, 0, 3, -1, 1, 2, 1, &x, &y), 0);
    EXPECT_NEAR(x, 0.0, 1e-15);
    EXPECT_DOUBLE_EQ(y, 1.0);
    // Sides A-B and B-C meet at their common end B.
    EXPECT_EQ(Intersect_Segments(0, 0, 4, 0, 4, 0, 0, 3, &x, &y), 0);
    EXPECT_DOUBLE_EQ(x, 4.0);
    EXPECT_EQ(Intersect_Segments(0, 0, 4, 0, 0, 1, 4, 1, &x, &y), 1);  // parallel
}

TEST(Intersections, SegmentsCrossProperly)
{
    EXPECT_EQ(Segments_Cross(0, 0, 2, 2, 0, 2, 2, 0), 1);
    EXPECT_EQ(Segments_Cross(0, -1, 0, 1, -1, 0, 1, 0), 1);  // plus sign, one vertical
    EXPECT_EQ(Segments_Cross(0, 0, 4, 0, 4, 0, 0, 3), 0);    // sides meeting at B
    EXPECT_EQ(Segments_Cross(0, 0, 2, 0, 1, 0, 1, 1), 0);    // T: an end on the other
    EXPECT_EQ(Segments_Cross(0, 0, 1, 1, 2, 0, 3, 1), 0);    // apart
    EXPECT_EQ(Segments_Cross(0, 0, 2, 2, 1, 1, 3, 3), 0);    // collinear overlap
}

TEST(PointSegmentDistance, FootInsideOrNearerEnd)
{
    // A from the hypotenuse B-C: the height 2.4.
    EXPECT_DOUBLE_EQ(Point_Segment_Distance(4, 0, 0, 3, 0, 0), 2.4);
    // (6, 3) projects beyond B on side A-B: the distance to B, sqrt(4 + 9).
    EXPECT_DOUBLE_EQ(Point_Segment_Distance(0, 0, 4, 0, 6, 3), std::sqrt(13.0));
    EXPECT_DOUBLE_EQ(Point_Segment_Distance(0, 0, 4, 0, 2, -3), 3.0);
    EXPECT_DOUBLE_EQ(Point_Segment_Distance(1, 1, 1, 1, 4, 5), 5.0);  // zero length
    EXPECT_DOUBLE_EQ(Distance(4, 0, 0, 3), 5.0);
    EXPECT_EQ(Distance(1, 1, 1, 1), 0.0);
}

TEST(IntersectCircles, SidesTouchingAndApart)
{
    double x, y;
    // Unit circles at (0, 0), (1, 0): l = 0.5, h = sqrt(0.75).
    EXPECT_EQ(Intersect_Circles(0, 0, 1, 1, 0, 1, 0, &x, &y), 0);
    EXPECT_DOUBLE_EQ(x, 0.5);
    EXPECT_DOUBLE_EQ(y, -std::sqrt(0.75));
    EXPECT_EQ(Intersect_Circles(0, 0, 1, 1, 0, 1, 1, &x, &y), 0);
    EXPECT_DOUBLE_EQ(y, std::sqrt(0.75));
    // Circles about A with |AC| = 3 and about B with |BC| = 5 meet in C (side
    // 1, to the left of A -> B): l = (16 + 9 - 25) / 8 = 0, h = 3.
    EXPECT_EQ(Intersect_Circles(0, 0, 3, 4, 0, 5, 1, &x, &y), 0);
    EXPECT_NEAR(x, 0.0, 1e-15);
    EXPECT_DOUBLE_EQ(y, 3.0);
    // Touching circles give the touching point; only y asked for.
    y = -99.0;
    EXPECT_EQ(Intersect_Circles(0, 0, 1, 2, 0, 1, 1, nullptr, &y), 0);
    EXPECT_EQ(y, 0.0);
    // Apart: result 1 with half the centre difference written.
    EXPECT_EQ(Intersect_Circles(0, 0, 1, 3, 0, 1, 0, &x, &y), 1);
    EXPECT_DOUBLE_EQ(x, 1.5);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(Intersect_Circles(1, 1, 1, 1, 1, 2, 0, &x, nullptr), 1);  // same centre
}

}  // namespace
