// Line, segment and circle intersections against hand-worked cases, at the
// edges of the tolerance rules: slopes within 1e-5 are parallel, x within
// 1e-5 is vertical, range tests are rounded to 5 (segments) or 8 decimals.
#include <gtest/gtest.h>

#include <cmath>

#include "common/intersections.h"
#include "common/memory.h"

namespace {

const double PI = 3.14159265358979323846;

TEST(LineIntersection, CrossingsAndParallels)
{
    struct {
        double x1, y1, x2, y2, x3, y3, x4, y4;
        int result;
        double x, y;
    } cases[] = {
        // y = x against y = -x + 2: x = 2 - x, x = 1.
        {0, 0, 2, 2, 0, 2, 2, 0, 0, 1, 1},
        // Slopes 1 and 1 + 9e-6 differ by less than 1e-5: parallel, (0, 0).
        {0, 0, 1, 1, 0, 5, 1, 6 + 9e-6, 1, 0, 0},
        // Slopes 1 and 1 + 2e-5 are not parallel: x = 5 / 2e-5... crossing
        // of y = x and y = 5 + (1 + 2e-5) x at x = -5 / 2e-5 = -250000.
        {0, 0, 1, 1, 0, 5, 1, 6 + 2e-5, 0, -250000, -250000},
        // x = 3 (vertical) against y = 2x: (3, 6), in either order.
        {3, 0, 3, 1, 0, 0, 1, 2, 0, 3, 6},
        {0, 0, 1, 2, 3, 0, 3, 1, 0, 3, 6},
        // Within 1e-5 in x counts as vertical: the line is taken at x = x3.
        {0, 0, 1, 2, 3, 0, 3 + 9e-6, 1, 0, 3, 6},
        // Two vertical lines are parallel.
        {3, 0, 3, 1, 4, 0, 4 + 9e-6, 1, 1, 0, 0},
    };
    for (const auto &c : cases) {
        double x = -1, y = -1;
        EXPECT_EQ(Line_Intersection(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &x, &y), c.result);
        EXPECT_NEAR(x, c.x, 1e-6 * (1 + std::fabs(c.x)));
        EXPECT_NEAR(y, c.y, 1e-6 * (1 + std::fabs(c.y)));
    }
}

TEST(SegmentIntersection, EndsAndFifthDecimal)
{
    double x, y;
    // Meeting exactly at an end point.
    EXPECT_EQ(Segment_Intersection(0, 0, 1, 1, 1, 1, 2, 0, &x, &y), 1);
    EXPECT_DOUBLE_EQ(x, 1);
    EXPECT_DOUBLE_EQ(y, 1);
    // The horizontal segment 0..1 at y = 0 against x = 1 + e: beyond its end
    // by e.  e = 4e-6 rounds to 0 at 5 decimals (hit), e = 6e-6 to 1e-5 (miss).
    EXPECT_EQ(Segment_Intersection(0, 0, 1, 0, 1 + 4e-6, -1, 1 + 4e-6, 1, &x, &y), 1);
    EXPECT_EQ(Segment_Intersection(0, 0, 1, 0, 1 + 6e-6, -1, 1 + 6e-6, 1, &x, &y), 0);
    // Parallel segments: 0 with (0, 0).
    EXPECT_EQ(Segment_Intersection(0, 0, 1, 0, 0, 1, 1, 1, &x, &y), 0);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    // The half-line from (0, 0) through (1, 0) reaches the segment x = 50.
    EXPECT_EQ(Ray_Segment_Intersection(0, 0, 1, 0, 50, -1, 50, 1, &x, &y), 1);
    EXPECT_NEAR(x, 50, 1e-9);
    // ... but not one behind its start.
    EXPECT_EQ(Ray_Segment_Intersection(0, 0, 1, 0, -50, -1, -50, 1, &x, &y), 0);
}

TEST(LineSegmentIntersection, ParallelCases)
{
    const double LX[2] = {0, 1}, LY[2] = {0, 1};  // y = x
    double x, y;
    const double onX[2] = {2, 3}, onY[2] = {2, 3};
    EXPECT_EQ(Line_Segment_Intersection(&x, &y, LX, LY, onX, onY), 2);
    EXPECT_EQ(x, 0);
    const double offX[2] = {2, 3}, offY[2] = {3, 4};
    EXPECT_EQ(Line_Segment_Intersection(&x, &y, LX, LY, offX, offY), 0);
    // The segment (0, 1)-(1, 0) crosses y = x at (0.5, 0.5).
    const double sX[2] = {0, 1}, sY[2] = {1, 0};
    EXPECT_EQ(Line_Segment_Intersection(&x, &y, LX, LY, sX, sY), 1);
    EXPECT_NEAR(x, 0.5, 1e-12);
    // A segment short of the line: (0, 1)-(0.4, 0.6) ends 0.1 before it.
    const double shortX[2] = {0, 0.4}, shortY[2] = {1, 0.6};
    EXPECT_EQ(Line_Segment_Intersection(&x, &y, LX, LY, shortX, shortY), 0);
}

TEST(PointTests, OnLineAndOnCircle)
{
    EXPECT_EQ(Point_On_Line(0, 0, 2, 2, 1, 1, 5), 1);
    EXPECT_EQ(Point_On_Line(0, 0, 2, 2, 1, 1.00001, 5), 0);
    EXPECT_EQ(Point_On_Line(0, 0, 2, 2, 1, 1.000004, 5), 1);
    // A vertical line holds no ordinary point.
    EXPECT_EQ(Point_On_Line(1, 0, 1, 5, 1, 2, 5), 0);
    EXPECT_EQ(Point_On_Line(1, 3, 1, 3, 7, 3, 5), 1);  // two equal points

    EXPECT_EQ(Point_Circle_Position(1, 0, 1, 0, 0), 2);
    EXPECT_EQ(Point_Circle_Position(1.000004, 0, 1, 0, 0), 2);
    EXPECT_EQ(Point_Circle_Position(0.5, 0, 1, 0, 0), 1);
    EXPECT_EQ(Point_Circle_Position(1.00001, 0, 1, 0, 0), 0);
}

TEST(ParallelOverlap, BoxesAndSlopes)
{
    double xlo, ylo, xhi, yhi;
    // Slope -1 is taken like slope +1 (coordinates sorted independently):
    // boxes [0,2]x[0,2] and [1,3]x[1,3] overlap in [1,2]x[1,2].
    EXPECT_EQ(Parallel_Overlap(0, 2, 2, 0, 1, 1, 3, 3, &xlo, &ylo, &xhi, &yhi), 1);
    EXPECT_EQ(xlo, 1);
    EXPECT_EQ(xhi, 2);
    EXPECT_EQ(ylo, 1);
    EXPECT_EQ(yhi, 2);
    // Horizontal: only at exactly equal heights.
    EXPECT_EQ(Parallel_Overlap(0, 1, 2, 1, 1, 1, 3, 1, &xlo, &ylo, &xhi, &yhi), 1);
    EXPECT_EQ(ylo, 1);
    EXPECT_EQ(yhi, 1);
    EXPECT_EQ(Parallel_Overlap(0, 1, 2, 1, 1, 1 + 1e-9, 3, 1 + 1e-9, &xlo, &ylo, &xhi, &yhi), 0);
    // Disjoint x ranges, and different slopes.
    EXPECT_EQ(Parallel_Overlap(0, 0, 1, 1, 2, 2, 3, 3, &xlo, &ylo, &xhi, &yhi), 0);
    EXPECT_EQ(Parallel_Overlap(0, 0, 1, 1, 0, 0, 1, 2, &xlo, &ylo, &xhi, &yhi), 0);
}

TEST(CircleOverlap, AreasDepthsChords)
{
    // Touching circles: chord 0, area 0.
    EXPECT_NEAR(Circle_Overlap_Area(1, 1, 2), 0, 1e-12);
    // Circle 1 inside circle 2: 4 pi.
    EXPECT_NEAR(Circle_Overlap_Area(2, 5, 1), 4 * PI, 1e-12);
    // Inside although the distance is not below the inner radius: pi.
    EXPECT_NEAR(Circle_Overlap_Area(1, 3, 1), PI, 1e-12);
    EXPECT_EQ(Circle_Overlap_Area(1, 1, 2.5), 0);
    // Two unit circles at d = 1: the lens 2 (pi/3 - sqrt(3)/4) = 1.2283697.
    EXPECT_NEAR(Circle_Overlap_Area(1, 1, 1), 2 * (PI / 3 - std::sqrt(3.0) / 4), 1e-12);
    // r1 = 2, r2 = 1, d = 1.5: the chord line lies 1.75 from centre 1, so
    // beyond centre 2.  Segment of circle 1: half angle acos(0.875),
    // 4 (acos(0.875) - 0.875 sqrt(1 - 0.875^2)) = 0.327076; the larger part
    // of circle 2 (half angle acos(0.25) on the other side):
    // pi - (acos(0.25) - 0.25 sqrt(1 - 0.0625)) = 2.065541; sum 2.392617.
    double expected = 4 * (std::acos(0.875) - 0.875 * std::sqrt(1 - 0.875 * 0.875)) + PI -
                      (std::acos(0.25) - 0.25 * std::sqrt(1 - 0.0625));
    EXPECT_NEAR(Circle_Overlap_Area(2, 1, 1.5), expected, 1e-9);

    double area, depth, chord;
    EXPECT_EQ(Circle_Overlap(2, 1, 1.5, &area, &depth, &chord), 1);
    EXPECT_NEAR(area, expected, 1e-9);
    EXPECT_NEAR(depth, 1.5, 1e-12);  // [0.5, 2] on the centre line
    // Half chord sqrt(2^2 - 1.75^2) = sqrt(0.9375).
    EXPECT_NEAR(chord, 2 * std::sqrt(0.9375), 1e-12);
    EXPECT_EQ(Circle_Overlap(1, 1, 3, &area, &depth, &chord), 0);
    EXPECT_EQ(area, 0);
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(chord, 0);
    EXPECT_EQ(Circle_Overlap(2, 5, 1, &area, &depth, &chord), 1);
    EXPECT_EQ(depth, 4);
    EXPECT_EQ(chord, 4);
}

TEST(CircleLine, TangentAndOrder)
{
    double X[2] = {7, 7}, Y[2] = {7, 7};
    const double LX[2] = {-2, 2}, LY[2] = {1, 1};
    EXPECT_EQ(Circle_Line_Intersection(0, 0, 1, LX, LY, X, Y), 1);
    EXPECT_NEAR(X[0], 0, 1e-12);
    EXPECT_NEAR(Y[0], 1, 1e-12);
    EXPECT_NEAR(X[1], 0, 1e-12);
    EXPECT_NEAR(Y[1], 1, 1e-12);
    const double MX[2] = {2, -2}, MY[2] = {0, 0};
    EXPECT_EQ(Circle_Line_Intersection(0, 0, 1, MX, MY, X, Y), 2);
    EXPECT_NEAR(X[0], 1, 1e-12);
    EXPECT_NEAR(X[1], -1, 1e-12);
    const double FX[2] = {-2, 2}, FY[2] = {1.00001, 1.00001};
    X[0] = 9;
    EXPECT_EQ(Circle_Line_Intersection(0, 0, 1, FX, FY, X, Y), 0);
    EXPECT_EQ(X[0], 9);  // untouched
}

TEST(CircleSegment, TouchRuleAndRays)
{
    double X[2], Y[2];
    // The tangent is never reported.
    const double TX[2] = {-2, 2}, TY[2] = {1, 1};
    EXPECT_EQ(Circle_Segment_Intersection(0, 0, 1, TX, TY, 1, X, Y), 0);
    // Segment from (-1, 0) (on the circle) to (3, 0): crossings (-1, 0) and (1, 0).
    const double SX[2] = {-1, 3}, SY[2] = {0, 0};
    EXPECT_EQ(Circle_Segment_Intersection(0, 0, 1, SX, SY, 1, X, Y), 2);
    // touch 0: the first crossing is the start, so no point at all.
    EXPECT_EQ(Circle_Segment_Intersection(0, 0, 1, SX, SY, 0, X, Y), 0);
    EXPECT_EQ(X[0], 0);
    // A segment from inside: only (1, 0) lies on it.
    const double IX[2] = {0, 3}, IY[2] = {0, 0};
    EXPECT_EQ(Circle_Segment_Points(0, 0, 1, IX, IY, X, Y), 1);
    EXPECT_NEAR(X[0], 1, 1e-12);
    // The ray from (5, 0) through (4, 0) meets the circle at 1 and -1.
    const double RX[2] = {5, 4}, RY[2] = {0, 0};
    EXPECT_EQ(Circle_Ray_Intersection(0, 0, 1, RX, RY, X, Y), 2);
    EXPECT_NEAR(X[0], 1, 1e-9);
    EXPECT_NEAR(X[1], -1, 1e-9);
}

TEST(PolylineIntersections, CornersAndResults)
{
    // Open polyline (0,0) (2,2) (4,0): the line y = 2 meets it at the corner
    // (2, 2) from both edges; reported once.
    const double x[] = {0, 2, 4}, y[] = {0, 2, 0};
    const double LX[2] = {-1, 5}, LY[2] = {2, 2};
    double *X = nullptr, *Y = nullptr;
    EXPECT_EQ(Line_Polyline_Intersections(3, x, y, 0, LX, LY, &X, &Y), 1);
    EXPECT_NEAR(X[0], 2, 1e-12);
    // y = 1 meets both edges: (1, 1) and (3, 1).
    const double MX[2] = {-1, 5}, MY[2] = {1, 1};
    EXPECT_EQ(Line_Polyline_Intersections(3, x, y, 0, MX, MY, &X, &Y), 2);
    EXPECT_NEAR(X[1], 3, 1e-12);
    // Closed, y = 0 lies on the closing edge (parallel) and meets the two
    // edges at their ends (0,0) and (4,0).
    EXPECT_EQ(Line_Polyline_Intersections(3, x, y, 1, MX, MY, &X, &Y), 2);
    // No crossing releases the result.
    const double NX[2] = {-1, 5}, NY[2] = {3, 3};
    EXPECT_EQ(Line_Polyline_Intersections(3, x, y, 0, NX, NY, &X, &Y), 0);
    EXPECT_EQ(X, nullptr);
    EXPECT_EQ(Y, nullptr);

    // The segment (1, -1)-(1, 3) against the closed triangle: (1, 1) on the
    // first edge and (1, 0) on the closing edge.
    EXPECT_EQ(Segment_Polyline_Intersections(3, x, y, 1, 1, -1, 1, 3, &X, &Y), 2);
    EXPECT_NEAR(Y[0], 1, 1e-12);
    EXPECT_NEAR(Y[1], 0, 1e-12);
    double fx[10], fy[10];
    EXPECT_EQ(Segment_Polyline_Points(3, x, y, 1, 1, -1, 1, 3, fx, fy), 2);

    // Two polylines: the triangle against the open line (0,1)-(4,1) gives
    // (1, 1) and (3, 1).
    const double bx[] = {0, 4}, by[] = {1, 1};
    EXPECT_EQ(Polyline_Intersections(3, x, y, 1, 2, bx, by, 0, &X, &Y), 2);
    EXPECT_NEAR(X[0], 1, 1e-12);
    EXPECT_NEAR(X[1], 3, 1e-12);

    // The unit circle against the open polyline (-2,0) (2,0) (2,5): (-1, 0)
    // and (1, 0) on the first edge only.
    const double px[] = {-2, 2, 2}, py[] = {0, 0, 5};
    EXPECT_EQ(Circle_Polyline_Intersections(3, px, py, 0, 0, 0, 1, &X, &Y), 2);
    EXPECT_NEAR(X[0], -1, 1e-12);
    double cx[11], cy[11];
    EXPECT_EQ(Circle_Polyline_Points(3, px, py, 0, 0, 0, 1, cx, cy), 2);
    Mem_Release(&X);
    Mem_Release(&Y);
}

TEST(PolylineIntersections, FixedArraysStopAtTheirLimits)
{
    // A zigzag of 14 edges between y = 0 and y = 2 crosses y = 1 on every
    // edge: 14 crossings, the fixed forms stop at 10.
    double x[15], y[15];
    for (int i = 0; i < 15; ++i) {
        x[i] = i;
        y[i] = i % 2 ? 2 : 0;
    }
    const double LX[2] = {-1, 20}, LY[2] = {1, 1};
    double X[11], Y[11];
    EXPECT_EQ(Line_Polyline_Points(15, x, y, 0, LX, LY, X, Y), 10);
    EXPECT_EQ(Segment_Polyline_Points(15, x, y, 0, -1, 1, 20, 1, X, Y), 10);
    double *PX = nullptr, *PY = nullptr;
    EXPECT_EQ(Line_Polyline_Intersections(15, x, y, 0, LX, LY, &PX, &PY), 14);
    // Back and forth along y = 0 between x = 0 and 4, 14 edges: the circle
    // of radius 1 around (2, 0) meets each edge at x = 1 and x = 3.  The
    // fixed form stops after the fifth edge (count 10).
    double bx[15], by[15];
    for (int i = 0; i < 15; ++i) {
        bx[i] = i % 2 ? 4 : 0;
        by[i] = 0;
    }
    EXPECT_EQ(Circle_Polyline_Intersections(15, bx, by, 0, 2, 0, 1, &PX, &PY), 28);
    EXPECT_EQ(Circle_Polyline_Points(15, bx, by, 0, 2, 0, 1, X, Y), 10);
    EXPECT_NEAR(X[2], 3, 1e-12);  // the second edge runs from 4 back to 0
    EXPECT_NEAR(X[3], 1, 1e-12);
    Mem_Release(&PX);
    Mem_Release(&PY);
}

}  // namespace
