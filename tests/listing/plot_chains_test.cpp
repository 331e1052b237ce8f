// Dimension chains: the order of the dimensions along each kind of chain
// (read from the overrunning main line of every dimension: it runs from
// h = 0.1 before the first point to 0.1 beyond the second at scale 1), the
// writer the unit string picks, and who owns the points afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/memory.h"
#include "common/pointer_array.h"
#include "listing/plot_chains.h"
#include "tests/listing/plot_test_util.h"

namespace {

using listing_test::Graphics;
using listing_test::Item_Texts;
using listing_test::Item_Numbers;

// The main line of every dimension: the first line item after each " 30".
std::vector<std::vector<double>> Main_Lines(const std::string &items)
{
    std::vector<std::vector<double>> lines;
    bool want = false;
    for (const auto &item : Item_Numbers(items)) {
        if (item.size() == 1 && item[0] == 30)
            want = true;
        else if (want && item.size() == 5 && item[0] == 1) {
            lines.push_back({item[1], item[2], item[3], item[4]});
            want = false;
        }
    }
    return lines;
}

void Expect_Lines(const std::vector<std::vector<double>> &got, const std::vector<std::vector<double>> &want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
        for (size_t k = 0; k < 4; ++k)
            EXPECT_NEAR(got[i][k], want[i][k], 1e-6) << "line " << i << " value " << k;
}

class Chain : public Graphics {
protected:
    void SetUp() override
    {
        Graphics::SetUp();
        Pointer_Array_Init(&points, 0);
        Open();
        Plot_Colour_Mode(0);
    }
    void TearDown() override
    {
        for (int i = 0; i < Pointer_Array_Count(&points); ++i)
            Tagged_Free(__FILE__, __LINE__, "test", Pointer_Array_Get(&points, i));
        Pointer_Array_Clear(&points);
        Fail_Allocations_After(-1);
        Graphics::TearDown();
    }
    void Add(std::initializer_list<std::pair<double, double>> xy)
    {
        for (const auto &p : xy)
            ASSERT_EQ(Add_Chain_Point(&points, p.first, p.second), 1);
    }
    Pointer_Array points{};
};

TEST_F(Chain, AxisChainsRunInTheirKindsDirection)
{
    // x = 5, 1, 3 on y = 2: kind 2 left to right 1-3, 3-5; kind 0 right to
    // left 5-3, 3-1.  Each dimension is 2 m: "2.00".
    Add({{5, 7}, {1, 8}, {3, 9}});
    EXPECT_EQ(Plot_Dimension_Chain_Axis(&points, nullptr, 2, 2.0, 0.1, 0, 0), 0.0);
    std::string items = Take();
    Expect_Lines(Main_Lines(items), {{0.9, 2, 3.1, 2}, {2.9, 2, 5.1, 2}});
    EXPECT_EQ(Item_Texts(items), "2.00|2.00|");
    EXPECT_EQ(Pointer_Array_Count(&points), 0);

    Add({{5, 7}, {1, 8}, {3, 9}});
    Plot_Dimension_Chain_Axis(&points, nullptr, 0, 2.0, 0.1, 0, 0);
    Expect_Lines(Main_Lines(Take()), {{5.1, 2, 2.9, 2}, {3.1, 2, 0.9, 2}});

    // Vertical kinds on x = 4: kind 1 top to bottom, kind 3 bottom to top.
    Add({{0, 1}, {9, 6}, {5, 3}});
    Plot_Dimension_Chain_Axis(&points, nullptr, 1, 4.0, 0.1, 0, 0);
    Expect_Lines(Main_Lines(Take()), {{4, 6.1, 4, 2.9}, {4, 3.1, 4, 0.9}});
    Add({{0, 1}, {9, 6}, {5, 3}});
    Plot_Dimension_Chain_Axis(&points, nullptr, 3, 4.0, 0.1, 0, 0);
    Expect_Lines(Main_Lines(Take()), {{4, 0.9, 4, 3.1}, {4, 2.9, 4, 6.1}});
    EXPECT_EQ(Pointer_Array_Count(&points), 0);
}

TEST_F(Chain, CoincidentNeighboursAreSkippedAndAllPointsFreed)
{
    Add({{0, 0}, {2, 0}, {2 + 5e-6, 0}});
    Plot_Dimension_Chain_Axis(&points, nullptr, 2, 0.0, 0.1, 0, 0);
    Expect_Lines(Main_Lines(Take()), {{-0.1, 0, 2.1, 0}});
    EXPECT_EQ(Pointer_Array_Count(&points), 0);
}

TEST_F(Chain, EarlyReturnsKeepThePoints)
{
    Add({{1, 1}});
    EXPECT_EQ(Plot_Dimension_Chain_Axis(&points, nullptr, 2, 0, 0.1, 0, 0), 0.0);
    EXPECT_EQ(Plot_Dimension_Chain_Inclined(&points, nullptr, 0, 0, 0, 0.1, 0, 0), 0.0);
    EXPECT_EQ(Pointer_Array_Count(&points), 1);
    Add({{3, 1}});
    EXPECT_EQ(Plot_Dimension_Chain_Axis(&points, nullptr, 4, 0, 0.1, 0, 0), 0.0);
    EXPECT_EQ(Plot_Dimension_Chain_Axis(&points, nullptr, -1, 0, 0.1, 0, 0), 0.0);
    EXPECT_EQ(Pointer_Array_Count(&points), 2);
    EXPECT_EQ(Take(), "");
    EXPECT_EQ(Plot_Dimension_Chain_Axis(nullptr, nullptr, 2, 0, 0.1, 0, 0), 0.0);
    EXPECT_EQ(Add_Chain_Point(nullptr, 0, 0), 0);
}

TEST_F(Chain, FailedAllocationLeavesTheArray)
{
    Add({{1, 1}});
    Fail_Allocations_After(0);
    EXPECT_EQ(Add_Chain_Point(&points, 2, 2), 0);
    Fail_Allocations_After(-1);
    EXPECT_EQ(Pointer_Array_Count(&points), 1);
    // The point is made but the array cannot grow: the point is freed again
    // (the leak checker of the sanitizer build sees it).
    while (Pointer_Array_Count(&points) < Pointer_Array_Capacity(&points))
        Add({{3, 3}});
    const int full = Pointer_Array_Count(&points);
    Fail_Allocations_After(1);
    EXPECT_EQ(Add_Chain_Point(&points, 4, 4), 0);
    Fail_Allocations_After(-1);
    EXPECT_EQ(Pointer_Array_Count(&points), full);
}

TEST_F(Chain, UnitStringChoosesTheWriter)
{
    // 2.5 world units: metres "2.50"; "mm" tenths 2 with a raised 5; "cm"
    // with 0.5 per unit: 5 units.  The comparison is exact.
    struct Case {
        const char *unit_string;
        double unit;
        const char *texts;
    };
    const Case cases[] = {
        {nullptr, 0.5, "2.50|"}, {"cm", 0.5, "5|"},     {"mm", 0.5, "2|5|"},
        {"CM", 0.5, "2.50|"},    {"cm ", 0.5, "2.50|"}, {"m", 0.5, "2.50|"},
    };
    for (const Case &c : cases) {
        Add({{2.5, 0}, {0, 0}});
        Plot_Dimension_Chain_Axis(&points, c.unit_string, 2, 0, 0.1, c.unit, 0);
        EXPECT_EQ(Item_Texts(Take()), c.texts) << (c.unit_string ? c.unit_string : "NULL");
    }
    // "cm" with a unit of 0: nothing drawn, still every point consumed.
    Add({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(Plot_Dimension_Chain_Axis(&points, "cm", 2, 0, 0.1, 0.0, 0), 0.0);
    EXPECT_EQ(Take(), "");
    EXPECT_EQ(Pointer_Array_Count(&points), 0);
    Add({{0, 0}, {1, 1}});
    EXPECT_EQ(Plot_Dimension_Chain_Inclined(&points, "cm", 0, 0, 0.5, 0.1, 5e-6, 0), 0.0);
    EXPECT_EQ(Take(), "");
    EXPECT_EQ(Pointer_Array_Count(&points), 0);
}

TEST_F(Chain, InclinedChainProjectsOntoItsLine)
{
    // Line through (0, 1) at 0 rad: the points fall onto y = 1, ordered by x.
    Add({{4, 3}, {1, -2}});
    Plot_Dimension_Chain_Inclined(&points, nullptr, 0, 1, 0, 0.1, 0, 0);
    Expect_Lines(Main_Lines(Take()), {{0.9, 1, 4.1, 1}});
    // Line y = x through the origin: (2, 0) projects to (1, 1), (0, 4) to
    // (2, 2); the dimension runs from (1, 1) to (2, 2), overrunning by 0.1
    // along the line (0.0707 in x and y).
    Add({{0, 4}, {2, 0}});
    Plot_Dimension_Chain_Inclined(&points, nullptr, 0, 0, M_PI / 4, 0.1, 0, 0);
    const double o = 0.1 / std::sqrt(2.0);
    Expect_Lines(Main_Lines(Take()), {{1 - o, 1 - o, 2 + o, 2 + o}});
}

TEST_F(Chain, VerticalInclinedChainIsInOrder)
{
    // The line x = 10 upwards: every projected point has the world x 10, so
    // an order by world x leaves the points as given (5, 1, 3); along the
    // line they are 1-3 and 3-5, and downwards (3 pi / 2) 5-3 and 3-1.
    Add({{3, 5}, {1, 1}, {2, 3}});
    Plot_Dimension_Chain_Inclined(&points, nullptr, 10, 0, M_PI / 2, 0.1, 0, 0);
    Expect_Lines(Main_Lines(Take()), {{10, 0.9, 10, 3.1}, {10, 2.9, 10, 5.1}});
    Add({{3, 5}, {1, 1}, {2, 3}});
    Plot_Dimension_Chain_Inclined(&points, nullptr, 10, 0, 3 * M_PI / 2, 0.1, 0, 0);
    Expect_Lines(Main_Lines(Take()), {{10, 5.1, 10, 2.9}, {10, 3.1, 10, 0.9}});
    EXPECT_EQ(Pointer_Array_Count(&points), 0);
}

TEST(ChainComparators, ThreeWayWithNaNAsEqual)
{
    const Chain_Point a{1, 5}, b{2, 4}, nan{NAN, NAN};
    EXPECT_EQ(Compare_Chain_X_Asc(&a, &b), -1);
    EXPECT_EQ(Compare_Chain_X_Asc(&b, &a), 1);
    EXPECT_EQ(Compare_Chain_X_Desc(&a, &b), 1);
    EXPECT_EQ(Compare_Chain_Y_Asc(&a, &b), 1);
    EXPECT_EQ(Compare_Chain_Y_Desc(&a, &b), -1);
    EXPECT_EQ(Compare_Chain_X_Asc(&a, &a), 0);
    EXPECT_EQ(Compare_Chain_X_Asc(&a, &nan), 0);
    EXPECT_EQ(Compare_Chain_Y_Desc(&nan, &b), 0);
}

}  // namespace
