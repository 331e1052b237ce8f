// Rounding, tolerance sorts, extremes and table interpolation.  Expected
// values are worked out by hand in the comments.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "common/memory.h"
#include "common/rounding.h"

namespace {

// --- Rounding ----------------------------------------------------------------

struct Round_Case {
    double x;
    int n;
    double expected;
};

TEST(RoundToDecimals, HalvesGoUpAndStoredValuesDecide)
{
    // clang-format off
    const Round_Case cases[] = {
        {0.125, 2, 0.13},   // 12.5 + 0.5 = 13 -> 0.13 (0.125 is exact in binary)
        {2.5, 0, 3.0},      // floor(3.0)
        {-2.5, 0, -2.0},    // floor(-2.0): halves go up for negatives too
        {-0.5, 0, 0.0},     // floor(0.0)
        {-0.6, 0, -1.0},    // floor(-0.1) = -1
        {1.005, 2, 1.0},    // 1.005 is stored as 1.00499999999999989..., 100.99999... -> 100
        {1.23456789, 4, 1.2346},
        {1e-20, 14, 0.0},   // printed path: "0.00000000000000"
        {123.456, 15, 123.456},
        {2.4, -1, 2.0},     // a negative count acts as 0
    };
    // clang-format on
    for (const Round_Case &c : cases)
        EXPECT_DOUBLE_EQ(Round_To_Decimals(c.x, c.n), c.expected) << c.x << " at " << c.n;
}

TEST(RoundToDecimals, RoundedDifferenceComparesValues)
{
    // 0.1 + 0.2 differs from 0.3 by 5.5e-17: equal at 8 decimals.
    EXPECT_EQ(Round_To_Decimals(0.1 + 0.2 - 0.3, 8), 0.0);
    // 0.30001 - 0.3 = 1e-5 -> 0.00001 at 5 decimals, 0 at 4.
    EXPECT_GT(Round_To_Decimals(0.30001 - 0.3, 5), 0.0);
    EXPECT_EQ(Round_To_Decimals(0.30001 - 0.3, 4), 0.0);
    // -0.00004 at 4 decimals: floor(-0.4 + 0.5) = 0, so "not below 0".
    EXPECT_EQ(Round_To_Decimals(-0.00004, 4), 0.0);
}

TEST(RoundToDecimals, NonFiniteValuesPassThrough)
{
    EXPECT_TRUE(std::isnan(Round_To_Decimals(NAN, 2)));
    EXPECT_EQ(Round_To_Decimals(INFINITY, 20), INFINITY);
    EXPECT_EQ(Round_To_Decimals(-INFINITY, 3), -INFINITY);
}

TEST(SafePower, NonPositiveBaseGivesZero)
{
    EXPECT_EQ(Safe_Power(0.0, 0.5), 0.0);
    EXPECT_EQ(Safe_Power(-8.0, 1.0 / 3.0), 0.0);
    EXPECT_EQ(Safe_Power(3.0, 2.0), 9.0);
    EXPECT_DOUBLE_EQ(Safe_Power(4.0, 0.5), 2.0);
}

TEST(CountDigits, CountsDecimalDigits)
{
    EXPECT_EQ(Count_Digits(1000), 4);
    EXPECT_EQ(Count_Digits(9), 1);
    EXPECT_EQ(Count_Digits(0), 1);
    EXPECT_EQ(Count_Digits(-5), 1);
    EXPECT_EQ(Count_Digits(999999999), 9);  // a count in doubles rounds 0.999999999 up to 1
    EXPECT_EQ(Count_Digits(INT_MAX), 10);
}

double Minus_One(double x) { return x - 1.0; }
double Minus_Two_Squared(double x) { return x * x - 2.0; }
double Always_Positive(double x) { return x * x + 1.0; }

TEST(BisectRoot, FindsRootsAndRejectsMissingSignChange)
{
    EXPECT_EQ(Bisect_Root(Always_Positive, -1.0, 1.0, 1e-9), -1e100);
    // f(1) = 0 exactly at the first midpoint of [0, 2].
    EXPECT_EQ(Bisect_Root(Minus_One, 0.0, 2.0, 1e-9), 1.0);
    EXPECT_NEAR(Bisect_Root(Minus_Two_Squared, 0.0, 2.0, 1e-12), std::sqrt(2.0), 1e-12);
    // An interval already within the tolerance gives its middle.
    EXPECT_DOUBLE_EQ(Bisect_Root(Minus_One, 0.8, 1.1, 0.5), 0.95);
}

// --- Sorts ---------------------------------------------------------------------

// No entry may stand behind one that it clearly (by 1e-5 or more) precedes.
void Expect_Tolerantly_Ordered(const std::vector<double> &v, const std::vector<int> &index, bool ascending)
{
    for (size_t i = 0; i < index.size(); ++i)
        for (size_t j = i + 1; j < index.size(); ++j) {
            double d = v[index[j]] - v[index[i]];
            EXPECT_FALSE(ascending ? d <= -1e-5 : d >= 1e-5) << "positions " << i << ", " << j;
        }
}

TEST(SortIndex, EqualKeysWithinToleranceKeepInputOrder)
{
    // 1.000004, 1.0 and 1.000008 lie within 1e-5 of each other: equal keys.
    const std::vector<double> v = {2.0, 1.000004, 1.0, 0.5, 1.000008};
    std::vector<int> index(v.size());

    Sort_Index_By_Value(v.data(), index.data(), 5);
    EXPECT_EQ(index, (std::vector<int>{3, 1, 2, 4, 0}));

    Sort_Index_By_Value_Dir(5, v.data(), index.data(), 0);
    EXPECT_EQ(index, (std::vector<int>{0, 1, 2, 4, 3}));

    // 1.00002 is clearly above 1.0.
    const std::vector<double> w = {1.00002, 1.0};
    std::vector<int> two(2);
    Sort_Index_By_Value_Dir(2, w.data(), two.data(), 1);
    EXPECT_EQ(two, (std::vector<int>{1, 0}));
}

TEST(SortIndex, ChainOfNearEqualValuesStaysOrdered)
{
    // Each neighbour is "equal" (8e-6 apart) but the ends are 1.6e-5 apart:
    // a plain insertion sort would leave 1.6e-5 in front of 0.
    const std::vector<double> v = {1.6e-5, 8e-6, 0.0, 2.4e-5, 1.6e-5, 8e-6};
    std::vector<int> index(v.size());
    Sort_Index_By_Value_Dir(static_cast<int>(v.size()), v.data(), index.data(), 1);
    Expect_Tolerantly_Ordered(v, index, true);
    Sort_Index_By_Value_Dir(static_cast<int>(v.size()), v.data(), index.data(), 0);
    Expect_Tolerantly_Ordered(v, index, false);
}

TEST(SortIndex, IntValuesAndEmptyInput)
{
    const int v[] = {3, 1, 3, 2};
    int index[4];
    Sort_Index_By_Int_Dir(4, v, index, 1);
    EXPECT_EQ(std::vector<int>(index, index + 4), (std::vector<int>{1, 3, 0, 2}));
    Sort_Index_By_Int_Dir(4, v, index, 0);
    EXPECT_EQ(std::vector<int>(index, index + 4), (std::vector<int>{0, 2, 3, 1}));

    int untouched[1] = {77};
    Sort_Index_By_Value_Dir(0, nullptr, untouched, 1);
    EXPECT_EQ(untouched[0], 77);
}

TEST(SortDoubles, BothDirections)
{
    double v[] = {3.0, -1.0, 2.0, 2.000001};
    Sort_Doubles_Dir(4, v, 0);
    // 2.0 and 2.000001 are equal keys and keep their input order.
    EXPECT_EQ(std::vector<double>(v, v + 4), (std::vector<double>{3.0, 2.0, 2.000001, -1.0}));
    Sort_Doubles_Dir(4, v, 1);
    EXPECT_EQ(std::vector<double>(v, v + 4), (std::vector<double>{-1.0, 2.0, 2.000001, 3.0}));
}

TEST(SortUniqueDoubles, DropsNearDuplicates)
{
    // Sorted: 1, 1.00001, 2, 3; 1.00001 - 1 rounds to 0 at 3 decimals.
    double v[] = {3.0, 1.00001, 1.0, 2.0};
    ASSERT_EQ(Sort_Unique_Doubles(4, v, 1, 3), 3);
    EXPECT_EQ(std::vector<double>(v, v + 3), (std::vector<double>{1.0, 2.0, 3.0}));

    // Each entry is compared with its sorted predecessor, dropped or not:
    // 1.0004 - 1 and 1.0008 - 1.0004 both round to 0 at 3 decimals.
    double chain[] = {1.0008, 1.0, 1.0004};
    ASSERT_EQ(Sort_Unique_Doubles(3, chain, 1, 3), 1);
    EXPECT_EQ(chain[0], 1.0);

    // A difference of exactly 0.5 at 0 decimals rounds to 1 in either
    // direction: both values stay.
    double up[] = {0.5, 0.0};
    double down[] = {0.0, 0.5};
    EXPECT_EQ(Sort_Unique_Doubles(2, up, 1, 0), 2);
    EXPECT_EQ(Sort_Unique_Doubles(2, down, 0, 0), 2);

    double one[] = {4.0};
    EXPECT_EQ(Sort_Unique_Doubles(1, one, 1, 3), 1);
    EXPECT_EQ(Sort_Unique_Doubles(0, nullptr, 1, 3), 0);
}

TEST(SortValuePairs, TiesOrderedBySecondaryAscending)
{
    const int blocks = Block_Count();
    // Pairs (primary, secondary): (2, 4), (1, 5), (2.0004, 9), (3, 1).
    // 2 and 2.0004 are equal at 3 decimals: a run ordered by secondary.
    double p[] = {2.0, 1.0, 2.0004, 3.0};
    double s[] = {4.0, 5.0, 9.0, 1.0};
    Sort_Value_Pairs(4, p, 0, s, 1, 3);
    // Descending: 3, then the run {2.0004 (9), 2 (4)} reordered to 4, 9, then 1.
    EXPECT_EQ(std::vector<double>(p, p + 4), (std::vector<double>{3.0, 2.0, 2.0004, 1.0}));
    EXPECT_EQ(std::vector<double>(s, s + 4), (std::vector<double>{1.0, 4.0, 9.0, 5.0}));

    // Without the tie flag only the primary order counts.
    Sort_Value_Pairs(4, p, 0, s, 0, 3);
    EXPECT_EQ(std::vector<double>(p, p + 4), (std::vector<double>{3.0, 2.0004, 2.0, 1.0}));
    EXPECT_EQ(std::vector<double>(s, s + 4), (std::vector<double>{1.0, 9.0, 4.0, 5.0}));

    EXPECT_EQ(Block_Count(), blocks);  // scratch arrays released
}

// --- Extremes -----------------------------------------------------------------

TEST(Extremes, FirstOfEqualValuesAndLastResult)
{
    const double v[] = {5.0, 7.0, 7.0};
    EXPECT_EQ(Index_Of_Extreme(3, v, 1), 1);
    EXPECT_EQ(Index_Of_Extreme(3, v, 0), 0);
    EXPECT_EQ(Index_Of_Extreme(1, v, 1), 0);

    const double w[] = {3.0, 9.0, 9.0, -2.0, -2.0};
    EXPECT_EQ(Max_Of_Values(5, w), 9.0);
    EXPECT_EQ(Last_Extremes.max_index, 1);
    EXPECT_EQ(Last_Extremes.min_index, -1);
    EXPECT_EQ(Last_Extremes.min_value, 1e100);

    EXPECT_EQ(Index_Of_Min(5, w), 3);
    EXPECT_EQ(Last_Extremes.min_value, -2.0);
    EXPECT_EQ(Last_Extremes.max_value, -1e100);  // reset by the new call
    EXPECT_EQ(Last_Extremes.max_index, -1);

    EXPECT_EQ(Min_Of_Values(0, w), 1e100);
    EXPECT_EQ(Index_Of_Max(0, w), -1);
    Reset_Last_Extremes();
}

// --- Interpolation -----------------------------------------------------------

struct Column_Case {
    double x;
    int extrapolate;
    double expected;
};

TEST(InterpolateInColumn, EndsWithAndWithoutExtrapolation)
{
    // Rows of three doubles: key, unused, value.  Keys 1, 2, 4 -> 10, 20, 40.
    const double up[] = {1, -7, 10, 2, -7, 20, 4, -7, 40};
    const double down[] = {4, -7, 40, 2, -7, 20, 1, -7, 10};
    // clang-format off
    const Column_Case cases[] = {
        {0.5, 0, 10.0},  // before the first key: first row alone
        {0.5, 1, 5.0},   // line through (1, 10), (2, 20) at 0.5
        {5.0, 0, 40.0},  // beyond the last key: last row alone
        {5.0, 1, 50.0},  // line through (2, 20), (4, 40) at 5
        {3.0, 0, 30.0},
        {1.0, 0, 10.0},  // exactly at the ends
        {4.0, 0, 40.0},
    };
    // clang-format on
    for (const Column_Case &c : cases) {
        EXPECT_DOUBLE_EQ(Interpolate_In_Column(up, 3, 3, c.x, 0, 2, c.extrapolate), c.expected)
            << "ascending x " << c.x << " extrapolate " << c.extrapolate;
        EXPECT_DOUBLE_EQ(Interpolate_In_Column(down, 3, 3, c.x, 0, 2, c.extrapolate), c.expected)
            << "descending x " << c.x << " extrapolate " << c.extrapolate;
    }
}

TEST(InterpolateInColumn, DegenerateTables)
{
    // Equal keys with different values: a step, +-1e100 by the sign of x.
    const double step[] = {1, 10, 1, 20, 2, 30};
    EXPECT_EQ(Interpolate_In_Column(step, 3, 2, 1.0, 0, 1, 0), 1e100);
    const double negative_step[] = {-1, 10, -1, 20, 0, 30};
    EXPECT_EQ(Interpolate_In_Column(negative_step, 3, 2, -1.0, 0, 1, 0), -1e100);
    // Values within 1e-5 give the lower row's value.
    const double flat[] = {0, 5.0, 1, 5.000001};
    EXPECT_EQ(Interpolate_In_Column(flat, 2, 2, 0.5, 0, 1, 0), 5.0);
    // One row is its own value; no row gives 0.
    EXPECT_EQ(Interpolate_In_Column(flat, 1, 2, 9.0, 0, 1, 1), 5.0);
    EXPECT_EQ(Interpolate_In_Column(flat, 0, 2, 9.0, 0, 1, 1), 0.0);
}

TEST(InterpolateInGrid, BilinearAndEnds)
{
    // Column keys y = 1, 2; rows x = 0, 1, 2.
    const double grid[] = {0, 1, 2, 0, 0, 10, 1, 100, 110, 2, 200, 210};
    // Swapped columns: y keys descending.
    const double swapped[] = {0, 2, 1, 0, 10, 0, 1, 110, 100, 2, 210, 200};
    struct {
        double x, y;
        int extrapolate;
        double expected;
    } cases[] = {
        {0.5, 1.5, 0, 55.0},   // columns 50 and 60, mean 55
        {2.5, 2.5, 0, 210.0},  // beyond both: last row of the last column
        {2.5, 2.5, 1, 265.0},  // columns 250, 260 at x 2.5; 260 + 10 * 0.5
        {1.0, 0.0, 0, 100.0},  // before the first column: first column alone
        {1.0, 0.0, 1, 90.0},   // 100 + 10 * (0 - 1)
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(Interpolate_In_Grid(grid, 3, 2, c.x, c.y, c.extrapolate), c.expected) << c.x << ", " << c.y;
        EXPECT_DOUBLE_EQ(Interpolate_In_Grid(swapped, 3, 2, c.x, c.y, c.extrapolate), c.expected)
            << "descending columns " << c.x << ", " << c.y;
    }
    EXPECT_EQ(Interpolate_In_Grid(grid, 0, 2, 1.0, 1.0, 0), 0.0);
}

}  // namespace
