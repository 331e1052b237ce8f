// Section values of polygons against hand calculations: a rectangle, an
// L-section (composed of two rectangles) and an arrow with a reflex corner
// (a triangle less a triangle), each listed counter-clockwise and clockwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/section_props.h"

namespace {

struct Section_Case {
    const char *name;
    std::vector<double> x, y;
    double area, perimeter, cx, cy, qx, qy, ix, iy, ixy;
};

// Moments about the axes through the origin; every value worked out below.
// clang-format off
const Section_Case CASES[] = {
    // Rectangle 4 x 2 from the origin: A = 8, Qx = A * 1 = 8, Qy = A * 2 =
    // 16, Ix = b h^3 / 3 = 4 * 8 / 3, Iy = h b^3 / 3 = 2 * 64 / 3,
    // Ixy = A * 2 * 1 = 16.
    {"rectangle", {0, 4, 4, 0}, {0, 0, 2, 2}, 8, 12, 2, 1, 8, 16, 32.0 / 3, 128.0 / 3, 16},
    // L: [0,4]x[0,1] (A 4, centre (2, 0.5)) + [0,1]x[1,3] (A 2, centre
    // (0.5, 2)).  A = 6; Qx = 4*0.5 + 2*2 = 6; Qy = 4*2 + 2*0.5 = 9;
    // Ix = 4 * 1/3 + 1 * (27 - 1)/3 = 10; Iy = 1 * 64/3 + 2 * 1/3 = 22;
    // Ixy = 8 * 0.5 + 0.5 * 4 = 6; perimeter 4+1+3+2+1+3 = 14.
    {"L-section", {0, 4, 4, 1, 1, 0}, {0, 0, 1, 1, 3, 3}, 6, 14, 1.5, 1, 6, 9, 10, 22, 6},
    // Arrow (0,0) (2,1) (4,0) (2,3), reflex at (2,1): triangle (0,0) (4,0)
    // (2,3) less triangle (0,0) (4,0) (2,1).  A = 6 - 2 = 4; Qx = 6*1 -
    // 2*(1/3) = 16/3; Qy = 2 A = 8 (symmetric about x = 2); Ix = 4*27/12 -
    // 4*1/12 = 26/3; Iy: a triangle's integral of x^2 is A/6 (sum of xi^2 +
    // sum of xi xj) = A/6 * 28, so 28 - 28/3 = 56/3; Ixy = 2 Qx = 32/3.
    {"arrow", {0, 2, 4, 2}, {0, 1, 0, 3}, 4, 2 * std::sqrt(5.0) + 2 * std::sqrt(13.0), 2,
     4.0 / 3, 16.0 / 3, 8, 26.0 / 3, 56.0 / 3, 32.0 / 3},
    // Triangle (0,0) (3,0) (0,3): A = 4.5, centre (1, 1); Ix = b h^3/12 =
    // 3*27/12 = 6.75 = Iy; Ixy = A/12 ((sum x)(sum y) + sum xi yi) =
    // 4.5/12 * 9 = 3.375.
    {"triangle", {0, 3, 0}, {0, 0, 3}, 4.5, 6 + 3 * std::sqrt(2.0), 1, 1, 4.5, 4.5, 6.75, 6.75,
     3.375},
};
// clang-format on

TEST(SectionProperties, HandWorkedCasesInBothOrientations)
{
    for (const auto &c : CASES) {
        for (int reversed = 0; reversed < 2; ++reversed) {
            std::vector<double> x = c.x, y = c.y;
            if (reversed) {
                std::reverse(x.begin(), x.end());
                std::reverse(y.begin(), y.end());
            }
            SCOPED_TRACE(std::string(c.name) + (reversed ? " clockwise" : " counter-clockwise"));
            int n = static_cast<int>(x.size());
            double sign = reversed ? -1 : 1;  // moments are signed by orientation
            EXPECT_NEAR(Polygon_Area(n, x.data(), y.data()), c.area, 1e-12);
            EXPECT_NEAR(Polygon_Perimeter(n, x.data(), y.data()), c.perimeter, 1e-12);
            double cx, cy;
            EXPECT_EQ(Polygon_Centroid(n, x.data(), y.data(), &cx, &cy), 0);
            EXPECT_NEAR(cx, c.cx, 1e-12);
            EXPECT_NEAR(cy, c.cy, 1e-12);
            Plane_Point p = Polygon_Centroid_Point(n, x.data(), y.data());
            EXPECT_NEAR(p.x, c.cx, 1e-12);
            EXPECT_NEAR(Polygon_First_Moment_X(n, x.data(), y.data()), sign * c.qx, 1e-12);
            EXPECT_NEAR(Polygon_First_Moment_Y(n, x.data(), y.data()), sign * c.qy, 1e-12);
            EXPECT_NEAR(Polygon_Second_Moment_X(n, x.data(), y.data()), sign * c.ix, 1e-12);
            EXPECT_NEAR(Polygon_Second_Moment_Y(n, x.data(), y.data()), sign * c.iy, 1e-12);
            EXPECT_NEAR(Polygon_Product_Moment(n, x.data(), y.data()), sign * c.ixy, 1e-12);
        }
    }
}

TEST(SectionProperties, EquivalentRectangle)
{
    double x[] = {0, 4, 4, 0}, y[] = {0, 0, 2, 2};
    double b, h, phi;
    EXPECT_EQ(Equivalent_Rectangle(4, x, y, &b, &h, &phi), 0);
    EXPECT_NEAR(b, 4, 1e-12);
    EXPECT_NEAR(h, 2, 1e-12);
    EXPECT_NEAR(phi, 0, 1e-12);
    const double moved_x[] = {-2, 2, 2, -2}, moved_y[] = {-1, -1, 1, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(x[i], moved_x[i]);
        EXPECT_DOUBLE_EQ(y[i], moved_y[i]);
    }
    // The L of the table: about its centre (1.5, 1) Ix = 10 - 6*1 = 4,
    // Iy = 22 - 6*2.25 = 8.5, Ixy = 6 - 6*1.5*1 = -3.  phi = atan(-6 / -4.5)/2
    // = atan(4/3)/2, so cos 2phi = 0.6 and sin 2phi = 0.8: I1 = (12.5 -
    // 4.5*0.6)/2 - 3*0.8 = 2.5, I2 = (12.5 + 2.7)/2 + 2.4 = 10.
    // h = sqrt(6 sqrt(2.5/10)) = sqrt(3), b = 6 / sqrt(3).
    double lx[] = {0, 4, 4, 1, 1, 0}, ly[] = {0, 0, 1, 1, 3, 3};
    EXPECT_EQ(Equivalent_Rectangle(6, lx, ly, &b, &h, &phi), 0);
    EXPECT_NEAR(phi, std::atan(4.0 / 3) / 2, 1e-12);
    EXPECT_NEAR(h, std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(b, 6 / std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(lx[0], -1.5, 1e-12);
}

TEST(SectionProperties, DegenerateInput)
{
    double cx = 0, cy = 0;
    Polygon_Centroid(0, nullptr, nullptr, &cx, &cy);
    EXPECT_TRUE(std::isnan(cx));
    EXPECT_TRUE(std::isnan(cy));
    EXPECT_EQ(Polygon_Area(0, nullptr, nullptr), 0);
    const double x[] = {0, 1, 2}, y[] = {0, 1, 2};  // collinear: zero area
    Polygon_Centroid(3, x, y, &cx, &cy);
    EXPECT_FALSE(std::isfinite(cx));
}

}  // namespace
