// Polygon operations against hand-worked cases: orientation, the ray test on
// a square and on an L with its reflex corner, clipping, offsets, clean-up,
// self-intersections, the boundary inside another polygon and the sampled
// overlap area.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/memory.h"
#include "common/polygon_ops.h"
#include "common/section_props.h"

namespace {

const double PI = 3.14159265358979323846;

TEST(PolygonOps, Orientation)
{
    double x[] = {0, 0, 1, 1}, y[] = {0, 1, 1, 0};  // clockwise
    Orient_Counterclockwise(4, x, y);
    const double rx[] = {1, 1, 0, 0}, ry[] = {0, 1, 1, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(x[i], rx[i]);
        EXPECT_EQ(y[i], ry[i]);
    }
    double a[] = {0, 1, 1, 0}, b[] = {0, 0, 1, 1};  // counter-clockwise already
    Orient_Counterclockwise(4, a, b);
    EXPECT_EQ(a[1], 1);
    EXPECT_EQ(b[1], 0);
    Orient_Clockwise(4, a, b);
    EXPECT_EQ(a[0], 0);
    EXPECT_EQ(b[0], 1);  // reversed: (0,1) (1,1) (1,0) (0,0)
    // Mirror about y = h/2 with h = 2 turns counter-clockwise corners
    // clockwise; the copy is turned back.
    const double mx[] = {0, 1, 1, 0}, my[] = {0, 0, 1, 1};
    double X[4], Y[4];
    Mirror_And_Orient(4, mx, my, 2, X, Y);
    EXPECT_GT(Polygon_First_Moment_Y(4, X, Y) / 0.5, 0);  // signed: counter-clockwise
    EXPECT_EQ(Y[0], 1);  // the corner (0, 1) came last, now first
}

TEST(PolygonOps, PointInPolygonTable)
{
    const double sx[] = {0, 1, 1, 0}, sy[] = {0, 0, 1, 1};
    // L with the reflex corner (1, 1).
    const double lx[] = {0, 4, 4, 1, 1, 0}, ly[] = {0, 0, 1, 1, 3, 3};
    struct {
        const double *x, *y;
        int n;
        double px, py;
        int expected;
    } cases[] = {
        {sx, sy, 4, 0.5, 0.5, 1},
        {sx, sy, 4, 2, 0.5, 0},
        {sx, sy, 4, 1, 0.5, 2},
        {sx, sy, 4, 1, 1, 2},
        {sx, sy, 4, 0, 0, 2},
        {sx, sy, 4, 0.5, 1.00001, 0},
        {sx, sy, 4, -0.5, 0.5, 0},
        {sx, sy, 4, 0.5, -0.5, 0},
        {lx, ly, 6, 0.5, 2, 1},
        {lx, ly, 6, 2, 0.5, 1},
        {lx, ly, 6, 2, 2, 0},
        {lx, ly, 6, 2, 1, 2},
        {lx, ly, 6, 1, 1, 2},
        {lx, ly, 6, 1, 2, 2},
        {lx, ly, 6, 3, 3, 0},
        {lx, ly, 6, 5, 0.5, 0},
        // The vertical ray from (8, 0.5) with R at x = 8 (twice the largest x).
        {lx, ly, 6, 8, 0.5, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Point_In_Polygon(c.n, c.x, c.y, c.px, c.py), c.expected) << "(" << c.px << ", " << c.py << ")";
    EXPECT_EQ(Point_In_Polygon(0, sx, sy, 0.5, 0.5), 0);
}

TEST(PolygonOps, BoundsAndShapes)
{
    const double x[] = {0, 1, 1, 0}, y[] = {0, 0, 1, 1};
    double x1, y1, x2, y2;
    EXPECT_EQ(Bounding_Box(4, x, y, &x1, &y1, &x2, &y2), 0);
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(y2, 1);
    Bounding_Box(0, x, y, &x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 1e100);
    EXPECT_EQ(x2, -1e100);
    // The square at 45 degrees: projections 0, 0.707, 1.414, 0.707.
    EXPECT_NEAR(Extent_Along_Direction(4, x, y, PI / 4), std::sqrt(2.0), 1e-12);
    EXPECT_EQ(Extent_Along_Direction(0, x, y, 0), 2e100);
    double X[4], Y[4];
    Rectangle_Corners(4, 2, 10, 20, X, Y);
    const double ex[] = {8, 12, 12, 8}, ey[] = {19, 19, 21, 21};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(X[i], ex[i]);
        EXPECT_EQ(Y[i], ey[i]);
    }
    // The 8-gon with the area of the circle r = 2: area 4 pi.
    double px[8], py[8];
    EXPECT_EQ(Equal_Area_Polygon(2, 1, 1, 8, px, py), 0);
    EXPECT_NEAR(Polygon_Area(8, px, py), 4 * PI, 1e-12);
    EXPECT_NEAR(py[0], 1, 1e-12);
    EXPECT_GT(px[0], 1);
}

TEST(PolygonOps, ClipByLine)
{
    const double x[] = {0, 1, 1, 0}, y[] = {0, 0, 1, 1};
    const double LX[2] = {0.5, 0.5}, LY[2] = {-1, 2};  // upwards: left is x < 0.5
    int count = -1;
    double *X = nullptr, *Y = nullptr;
    EXPECT_EQ(Clip_Polygon_By_Line(4, x, y, LX, LY, &count, &X, &Y), 1);
    ASSERT_EQ(count, 4);
    const double ex[] = {0, 0.5, 0.5, 0}, ey[] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(X[i], ex[i], 1e-12) << i;
        EXPECT_NEAR(Y[i], ey[i], 1e-12) << i;
    }
    // Downwards the left side is x > 0.5.
    const double DX[2] = {0.5, 0.5}, DY[2] = {2, -1};
    EXPECT_EQ(Clip_Polygon_By_Line(4, x, y, DX, DY, &count, &X, &Y), 1);
    EXPECT_EQ(count, 4);
    EXPECT_NEAR(X[0], 0.5, 1e-12);
    EXPECT_EQ(X[1], 1);
    // A line beside the square, downwards (left is x > 5), keeps nothing.
    const double FX[2] = {5, 5}, FY[2] = {2, -1};
    EXPECT_EQ(Clip_Polygon_By_Line(4, x, y, FX, FY, &count, &X, &Y), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(X, nullptr);
    Mem_Release(&X);
    Mem_Release(&Y);
}

TEST(PolygonOps, ScaleGrowAndOffsetCorners)
{
    double x[] = {0, 2, 2, 0}, y[] = {0, 0, 2, 2};
    EXPECT_EQ(Scale_Polygon(4, x, y, 2), 0);
    // Centre (1, 1) kept, sides doubled: (-1,-1) .. (3,3), area 16 = 4 x 4.
    EXPECT_EQ(x[0], -1);
    EXPECT_EQ(y[2], 3);
    EXPECT_NEAR(Polygon_Area(4, x, y), 16, 1e-12);

    double gx[] = {0, 1, 1, 0}, gy[] = {0, 0, 1, 1};
    EXPECT_EQ(Grow_Polygon(4, gx, gy, 0.5, 0.25), 0);
    const double ex[] = {-0.5, 1.5, 1.5, -0.5}, ey[] = {-0.25, -0.25, 1.25, 1.25};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(gx[i], ex[i], 1e-12);
        EXPECT_NEAR(gy[i], ey[i], 1e-12);
    }

    // Each corner of the unit square moves 0.1 sqrt(2) along its bisector,
    // outwards: 0.1 in x and in y.
    double ox[] = {0, 1, 1, 0}, oy[] = {0, 0, 1, 1};
    EXPECT_EQ(Offset_Polygon_Vertices(4, ox, oy, 0.1 * std::sqrt(2.0)), 0);
    const double fx[] = {-0.1, 1.1, 1.1, -0.1}, fy[] = {-0.1, -0.1, 1.1, 1.1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(ox[i], fx[i], 1e-9) << i;
        EXPECT_NEAR(oy[i], fy[i], 1e-9) << i;
    }
}

TEST(PolygonOps, OffsetPolyline)
{
    double x[] = {0, 2}, y[] = {0, 0};
    Offset_Polyline(x, y, 1, 1);  // one point: nothing
    EXPECT_EQ(y[0], 0);
    double big_x[100] = {}, big_y[100] = {};
    big_x[1] = 1;
    Offset_Polyline(big_x, big_y, 100, 1);  // more than 99: nothing
    EXPECT_EQ(big_y[0], 0);
    // Open segment (0,0)-(2,0), d = 1: the left normal is (0, 1).
    Offset_Polyline(x, y, -2, 1);
    EXPECT_EQ(x[0], 0);
    EXPECT_EQ(y[0], 1);
    EXPECT_EQ(x[1], 2);
    EXPECT_EQ(y[1], 1);
    // Open L (0,0) (2,0) (2,2), d = 1: the edges move to y = 1 and x = 1, the
    // corner to their crossing (1, 1), the ends to (0, 1) and (1, 2).
    double lx[] = {0, 2, 2}, ly[] = {0, 0, 2};
    Offset_Polyline(lx, ly, -3, 1);
    const double ex[] = {0, 1, 1}, ey[] = {1, 1, 2};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(lx[i], ex[i], 1e-12) << i;
        EXPECT_NEAR(ly[i], ey[i], 1e-12) << i;
    }
    // Closed counter-clockwise unit square, d = -0.5 (the right side, outwards):
    // every edge moves 0.5 out, corners (-0.5,-0.5) (1.5,-0.5) (1.5,1.5) (-0.5,1.5).
    double sx[] = {0, 1, 1, 0}, sy[] = {0, 0, 1, 1};
    Offset_Polyline(sx, sy, 4, -0.5);
    const double fx[] = {-0.5, 1.5, 1.5, -0.5}, fy[] = {-0.5, -0.5, 1.5, 1.5};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(sx[i], fx[i], 1e-9) << i;
        EXPECT_NEAR(sy[i], fy[i], 1e-9) << i;
    }
}

TEST(PolygonOps, CleanUpAndSelfIntersections)
{
    double x[] = {0, 0, 1, 1}, y[] = {0, 1e-6, 0, 1};
    EXPECT_EQ(Drop_Duplicate_Vertices(4, x, y), 3);
    EXPECT_EQ(y[0], 1e-6);
    double same_x[] = {1, 1}, same_y[] = {2, 2};
    EXPECT_EQ(Drop_Duplicate_Vertices(2, same_x, same_y), 2);

    double lx[] = {0, 4, 4, 1, 1, 0}, ly[] = {0, 0, 1, 1, 3, 3};
    EXPECT_EQ(Drop_Reflex_Vertices(6, lx, ly), 5);  // (1, 1) turns right
    EXPECT_EQ(lx[3], 1);
    EXPECT_EQ(ly[3], 3);

    const double bx[] = {0, 1, 1, 0}, by[] = {0, 1, 0, 1};  // bow-tie
    EXPECT_EQ(Count_Self_Intersections(4, bx, by, 1), 1);
    // Open, the edges (0,0)-(1,1) and (1,0)-(0,1) still cross at (0.5, 0.5).
    EXPECT_EQ(Count_Self_Intersections(4, bx, by, 0), 1);
    // An open Z (0,0) (1,0) (0,1) (1,1) crosses nowhere but at its corners...
    // its first and last edges are parallel: 0.
    const double zzx[] = {0, 1, 0, 1}, zzy[] = {0, 0, 1, 1};
    EXPECT_EQ(Count_Self_Intersections(4, zzx, zzy, 0), 0);
    // ... closed, the closing edge (1,1)-(0,0) crosses (1,0)-(0,1) at (0.5, 0.5).
    EXPECT_EQ(Count_Self_Intersections(4, zzx, zzy, 1), 1);
    const double cx[] = {0, 1, 1, 0}, cy[] = {0, 0, 1, 1};
    EXPECT_EQ(Count_Self_Intersections(4, cx, cy, 1), 0);
    // An open polyline crossing itself twice: (0,0) (4,0) (4,2) (1,-1) (3,-1) (0,2).
    const double zx[] = {0, 4, 4, 1, 3, 2}, zy[] = {0, 0, 2, -1, -1, 3};
    // Edge (4,2)-(1,-1) (y = x - 2) crosses y = 0 at x = 2; edge (3,-1)-(2,3)
    // (y = -4x + 11) crosses y = 0 at x = 2.75 and the edge y = x - 2 at
    // x = 2.6, y = 0.6, on both.  Neighbours meet only at their corners.
    EXPECT_EQ(Count_Self_Intersections(6, zx, zy, 0), 3);
}

TEST(PolygonOps, BoundaryLengthInside)
{
    // A = (0..2)^2, B = (1..3)^2: A's edges x = 2 (y 1..2) and y = 2 (x 1..2)
    // lie in B: length 2.
    const double ax[] = {0, 2, 2, 0}, ay[] = {0, 0, 2, 2};
    const double bx[] = {1, 3, 3, 1}, by[] = {1, 1, 3, 3};
    EXPECT_NEAR(Boundary_Length_Inside(4, ax, ay, 4, bx, by), 2, 1e-9);
    // A inside a larger square: its whole perimeter 8.
    const double big_x[] = {-1, 5, 5, -1}, big_y[] = {-1, -1, 5, 5};
    EXPECT_NEAR(Boundary_Length_Inside(4, ax, ay, 4, big_x, big_y), 8, 1e-9);
    // B a U with arms x 0..1 and 2..3 above y = 1; A the strip (0.5..2.5) x
    // (2..2.5) across the gap.  Bottom and top edges: 0.5 in each arm (2 x
    // 1); the sides x = 0.5 and x = 2.5 lie in the arms (2 x 0.5): 3.  The
    // gap edges of B are met in the order x = 2 before x = 1.
    const double ux[] = {0, 3, 3, 2, 2, 1, 1, 0}, uy[] = {0, 0, 3, 3, 1, 1, 3, 3};
    const double sx[] = {0.5, 2.5, 2.5, 0.5}, sy[] = {2, 2, 2.5, 2.5};
    EXPECT_NEAR(Boundary_Length_Inside(4, sx, sy, 8, ux, uy), 3, 1e-9);
}

TEST(PolygonOps, SampledOverlapArea)
{
    const double ax[] = {0, 1, 1, 0}, ay[] = {0, 0, 1, 1};
    double area, width, height;
    // Identical squares: 100 x 100 samples of 0.01 x 0.01, all inside:
    // area 1; samples from 0.005 to 0.995: width and height 0.99.
    EXPECT_EQ(Polygon_Overlap_Area(4, ax, ay, 4, ax, ay, &area, &width, &height), 1);
    EXPECT_NEAR(area, 1, 1e-9);
    EXPECT_NEAR(width, 0.99, 1e-9);
    EXPECT_NEAR(height, 0.99, 1e-9);
    // (0..1)^2 and (0.5..1.5)^2: joint box 1.5, cells 0.015, samples at
    // 0.0075 + 0.015 k; inside both for k = 33 .. 66 (0.5025 .. 0.9975):
    // 34 per side, area 34^2 * 0.015^2 = 0.2601, width 33 * 0.015 = 0.495.
    const double bx[] = {0.5, 1.5, 1.5, 0.5}, by[] = {0.5, 0.5, 1.5, 1.5};
    EXPECT_EQ(Polygon_Overlap_Area(4, ax, ay, 4, bx, by, &area, &width, &height), 1);
    EXPECT_NEAR(area, 0.2601, 1e-9);
    EXPECT_NEAR(width, 0.495, 1e-9);
    EXPECT_NEAR(Polygon_Overlap_Area_Value(4, ax, ay, 4, bx, by), 0.2601, 1e-9);
    // Apart: nothing; all points equal: no sampling, 0.
    const double cx[] = {5, 6, 6, 5}, cy[] = {5, 5, 6, 6};
    EXPECT_EQ(Polygon_Overlap_Area(4, ax, ay, 4, cx, cy, &area, &width, &height), 0);
    EXPECT_EQ(area, 0);
    EXPECT_EQ(width, -2e100);
    const double px[] = {1, 1, 1}, py[] = {1, 1, 1};
    EXPECT_EQ(Polygon_Overlap_Area(3, px, py, 3, px, py, &area, &width, &height), 0);
    EXPECT_EQ(Polygon_Overlap_Area_Value(3, px, py, 3, px, py), 0);
}

}  // namespace
