// Rounding, tolerance sorts, extremes and table interpolation (see
// rounding.h).  The sorts use one insertion scheme that stays correct when the
// comparison has a tolerance band: the relation "clearly before" (by at least
// the tolerance) is a strict partial order, "equal" is not transitive, and
// library sorts may misbehave on such a comparison.
#include "common/rounding.h"

#include <cassert>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/memory.h"
#include "common/print_format.h"

Last_Extremes_Record Last_Extremes = {-1e100, 1e100, -1, -1};

namespace {

// Powers of ten for the direct rounding; n up to 13 uses them, the rest of
// the table is kept for completeness of the scale.
const long double POWERS_OF_TEN[] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L,
};
const int MAX_DIRECT_DECIMALS = 13;
// A double has at most 1074 decimals after the point; beyond that the printed
// text cannot change the value.
const int MAX_PRINTED_DECIMALS = 1100;

// Sorts a[0..n-1] so that no element stands behind one that clearly precedes
// it (precedes(a, b): a must come before b), keeping input order among the
// rest where the order allows.  Each new element goes after the last element
// of the sorted prefix that clearly precedes it, then behind every element
// that does not clearly follow it.  Existing elements never change their
// relative order, so equal elements keep input order unless a chain of
// near-equal values forces one of them across a clearly larger one.
template <class T, class Precedes>
void Tolerant_Sort(T *a, int n, Precedes precedes)
{
    for (int i = 1; i < n; ++i) {
        T x = a[i];
        int last_before = i - 1;
        while (last_before >= 0 && !precedes(a[last_before], x))
            --last_before;
        int slot = last_before + 1;
        while (slot < i && !precedes(x, a[slot]))
            ++slot;
        for (int j = i; j > slot; --j)
            a[j] = a[j - 1];
        a[slot] = x;
    }
}

// a clearly before b in the direction (differences inside the tolerance band
// are equal).
bool Double_Precedes(double a, double b, int ascending)
{
    double d = ascending ? b - a : a - b;
    return d >= ROUNDING_TOLERANCE;
}

void Fill_Identity(int *index, int n)
{
    for (int i = 0; i < n; ++i)
        index[i] = i;
}

// Scratch block of n elements from the counted memory; a size that an int
// cannot carry is treated like exhausted memory.
template <class T>
T *Scratch_Array(int n)
{
    assert(n > 0);
    if (static_cast<long long>(n) * static_cast<long long>(sizeof(T)) > INT_MAX)
        Check_Allocation(nullptr);
    return static_cast<T *>(Mem_Resize(nullptr, n * static_cast<int>(sizeof(T)), 0));
}

// Interval of an ordered key sequence for x: the first r of 1 .. count-1 whose
// key x does not pass (ascending: x <= key, descending: x >= key), else the
// last one.  The interval is (r - 1, r).
template <class Key>
int Find_Interval(int count, Key key, int ascending, double x)
{
    for (int r = 1; r < count; ++r) {
        if (ascending ? x <= key(r) : x >= key(r))
            return r;
    }
    return count - 1;
}

// Interpolation between (k0, v0) and (k1, v1) at x under the table rules.
double Combine_Two(double k0, double v0, double k1, double v1, double x)
{
    if (std::fabs(v1 - v0) < ROUNDING_TOLERANCE)
        return v0;
    if (std::fabs(k1 - k0) < ROUNDING_TOLERANCE)
        return x >= 0.0 ? 1e100 : -1e100;
    return v0 + (v1 - v0) * (x - k0) / (k1 - k0);
}

// Without extrapolation: 0 when x lies within the keys (with the tolerance),
// 1 when beyond the last key, -1 when before the first.
int Outside_Keys(double first, double last, int ascending, double x)
{
    if (ascending) {
        if (x > last + ROUNDING_TOLERANCE)
            return 1;
        if (x < first - ROUNDING_TOLERANCE)
            return -1;
    } else {
        if (x < last - ROUNDING_TOLERANCE)
            return 1;
        if (x > first + ROUNDING_TOLERANCE)
            return -1;
    }
    return 0;
}

}  // namespace

// --- Rounding and small numerics ---------------------------------------------

double Round_To_Decimals(double x, int n)
{
    if (n < 0)
        n = 0;
    if (n <= MAX_DIRECT_DECIMALS) {
        long double p = POWERS_OF_TEN[n];
        long double r = floorl(static_cast<long double>(x) * p + 0.5L) / p;
        return static_cast<double>(r);
    }
    if (!std::isfinite(x))
        return x;
    if (n > MAX_PRINTED_DECIMALS)
        n = MAX_PRINTED_DECIMALS;
    double bumped = x + std::pow(10.0, -(n + 6));
    int length = Format_Snprintf(nullptr, 0, "%.*f", n, bumped);
    if (length < 0)
        return x;
    std::string text(static_cast<size_t>(length) + 1, '\0');
    Format_Snprintf(text.data(), text.size(), "%.*f", n, bumped);
    return std::strtod(text.c_str(), nullptr);
}

double Safe_Power(double x, double y)
{
    if (x <= 0.0)
        return 0.0;
    if (y == 2.0)
        return x * x;
    return std::pow(x, y);
}

void Swap_Doubles(double &a, double &b)
{
    double t = a;
    a = b;
    b = t;
}

// Counted on the integer itself: a floating count loses the last digit for
// 999999995 .. 999999999.
int Count_Digits(int i)
{
    if (i <= 0)
        return 1;
    int count = 0;
    while (i > 0) {
        i /= 10;
        ++count;
    }
    return count;
}

double Bisect_Root(double (*f)(double), double a, double b, double tolerance)
{
    if (f == nullptr)
        return -1e100;
    double d = f(a);
    if (f(b) * d >= 0.0)
        return -1e100;
    if (b - a <= tolerance)
        return (a + b) / 2.0;
    for (int round = 0; round < 100; ++round) {
        double g = (a + b) / 2.0;
        double h = f(g);
        if (h == 0.0)
            return g;
        if (h * d < 0.0) {
            b = g;
            if (g - a <= tolerance)
                break;
        } else {
            a = g;
            d = h;
            if (b - g <= tolerance)
                break;
        }
    }
    return (a + b) / 2.0;
}

// --- Sorts ---------------------------------------------------------------------

void Sort_Index_By_Value(const double *values, int *index, int n) { Sort_Index_By_Value_Dir(n, values, index, 1); }

void Sort_Index_By_Value_Dir(int n, const double *values, int *index, int ascending)
{
    if (n <= 0)
        return;
    Fill_Identity(index, n);
    Tolerant_Sort(index, n,
                  [values, ascending](int a, int b) { return Double_Precedes(values[a], values[b], ascending); });
}

void Sort_Index_By_Int_Dir(int n, const int *values, int *index, int ascending)
{
    if (n <= 0)
        return;
    Fill_Identity(index, n);
    Tolerant_Sort(index, n, [values, ascending](int a, int b) {
        return ascending ? values[a] < values[b] : values[a] > values[b];
    });
}

void Sort_Doubles_Dir(int n, double *values, int ascending)
{
    if (n <= 0)
        return;
    Tolerant_Sort(values, n, [ascending](double a, double b) { return Double_Precedes(a, b, ascending); });
}

int Sort_Unique_Doubles(int n, double *values, int ascending, int k)
{
    if (n <= 0)
        return 0;
    Sort_Doubles_Dir(n, values, ascending);
    int kept = 1;
    double previous = values[0];
    for (int i = 1; i < n; ++i) {
        // Compared with the sorted predecessor, which may itself be dropped,
        // so a chain of close values keeps only its first member.
        double current = values[i];
        if (Round_To_Decimals(std::fabs(current - previous), k) != 0.0)
            values[kept++] = current;
        previous = current;
    }
    return kept;
}

void Sort_Value_Pairs(int n, double *primary, int ascending, double *secondary, int tie, int k)
{
    if (n <= 0)
        return;
    double *p = Scratch_Array<double>(n);
    double *s = Scratch_Array<double>(n);
    int *index = Scratch_Array<int>(n);
    for (int i = 0; i < n; ++i) {
        p[i] = primary[i];
        s[i] = secondary[i];
    }
    Sort_Index_By_Value_Dir(n, p, index, ascending);
    if (tie > 0) {
        int start = 0;
        while (start < n) {
            int end = start;
            while (end + 1 < n && Round_To_Decimals(std::fabs(p[index[end + 1]] - p[index[end]]), k) == 0.0)
                ++end;
            if (end > start) {
                Tolerant_Sort(index + start, end - start + 1,
                              [s](int a, int b) { return Double_Precedes(s[a], s[b], 1); });
            }
            start = end + 1;
        }
    }
    for (int i = 0; i < n; ++i) {
        primary[i] = p[index[i]];
        secondary[i] = s[index[i]];
    }
    Mem_Release(&index);
    Mem_Release(&s);
    Mem_Release(&p);
}

// --- Extremes -----------------------------------------------------------------

int Index_Of_Extreme(int n, const double *values, int largest)
{
    if (n <= 1)
        return 0;
    int best = 0;
    for (int i = 1; i < n; ++i) {
        if (largest ? values[i] > values[best] : values[i] < values[best])
            best = i;
    }
    return best;
}

void Reset_Last_Extremes()
{
    Last_Extremes.max_value = -1e100;
    Last_Extremes.min_value = 1e100;
    Last_Extremes.max_index = -1;
    Last_Extremes.min_index = -1;
}

namespace {

void Find_Max(int n, const double *values)
{
    Reset_Last_Extremes();
    if (n <= 0)
        return;
    int best = Index_Of_Extreme(n, values, 1);
    Last_Extremes.max_value = values[best];
    Last_Extremes.max_index = best;
}

void Find_Min(int n, const double *values)
{
    Reset_Last_Extremes();
    if (n <= 0)
        return;
    int best = Index_Of_Extreme(n, values, 0);
    Last_Extremes.min_value = values[best];
    Last_Extremes.min_index = best;
}

}  // namespace

double Max_Of_Values(int n, const double *values)
{
    Find_Max(n, values);
    return Last_Extremes.max_value;
}

double Min_Of_Values(int n, const double *values)
{
    Find_Min(n, values);
    return Last_Extremes.min_value;
}

int Index_Of_Max(int n, const double *values)
{
    Find_Max(n, values);
    return Last_Extremes.max_index;
}

int Index_Of_Min(int n, const double *values)
{
    Find_Min(n, values);
    return Last_Extremes.min_index;
}

// --- Interpolation -----------------------------------------------------------

double Interpolate_In_Column(const double *table, int rows, int stride, double x, int key_col, int value_col,
                             int extrapolate)
{
    if (rows <= 0)
        return 0.0;
    auto key = [=](int r) { return table[r * stride + key_col]; };
    auto value = [=](int r) { return table[r * stride + value_col]; };
    if (rows == 1)
        return value(0);
    int ascending = key(rows - 1) > key(0);
    int r = Find_Interval(rows, key, ascending, x);
    if (!extrapolate) {
        int outside = Outside_Keys(key(0), key(rows - 1), ascending, x);
        if (outside > 0)
            return value(rows - 1);
        if (outside < 0)
            return value(0);
    }
    return Combine_Two(key(r - 1), value(r - 1), key(r), value(r), x);
}

double Interpolate_In_Grid(const double *grid, int rows, int n, double x, double y, int extrapolate)
{
    if (rows <= 0 || n <= 0)
        return 0.0;
    const int stride = n + 1;
    const double *body = grid + stride;
    auto column_at = [=](int j) { return Interpolate_In_Column(body, rows, stride, x, 0, j, extrapolate); };
    if (n == 1)
        return column_at(1);
    auto key = [=](int j) { return grid[j]; };
    int ascending = key(1) <= key(2);
    // Columns are numbered from 1, so the interval search runs over 1 .. n.
    int j = 1 + Find_Interval(n, [=](int i) { return key(i + 1); }, ascending, y);
    if (!extrapolate) {
        int outside = Outside_Keys(key(1), key(n), ascending, y);
        if (outside > 0)
            return column_at(n);
        if (outside < 0)
            return column_at(1);
    }
    return Combine_Two(key(j - 1), column_at(j - 1), key(j), column_at(j), y);
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("common", Reset_Last_Extremes);
