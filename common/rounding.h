// Numeric utilities shared by the geometry, the listing graphics, the
// internal forces and the checks: rounding to decimals (the system compares
// two values by rounding their difference and testing it against 0), sorts
// of values and of index arrays with a tolerance, removal of near-duplicates,
// sorting of value pairs, extreme values, interpolation in a column table and
// in a two-way grid, a power that is safe for non-positive bases, the digit
// count of an integer and root finding by bisection.  All work on
// caller-owned arrays.
//
// Tolerance: two doubles whose difference lies strictly between -1e-5 and
// 1e-5 count as equal in the sort orders and the interpolations.  That
// relation is not transitive, so the sorts here are written for it (no
// std::sort): an entry never ends up behind one it is clearly smaller than
// (ascending), and equal entries keep their input order wherever the clear
// orders allow it.
//
// Module state owned here: Last_Extremes (written by the four finders
// Max_Of_Values, Min_Of_Values, Index_Of_Max, Index_Of_Min).
#pragma once

// Values within this distance count as equal in sorts and interpolations.
constexpr double ROUNDING_TOLERANCE = 0.00001;

// --- Rounding and small numerics ---------------------------------------------

// x rounded to n decimals: floor(x * 10^n + 0.5) / 10^n, formed in long double
// (80-bit extended on x86-64) and returned as double.  Halves therefore go
// upwards for either sign: (0.125, 2) = 0.13, (2.5, 0) = 3, (-2.5, 0) = -2,
// (-0.5, 0) = 0.  The rounding acts on the stored binary value, so 1.005
// (stored slightly below) gives 1.0 at 2 decimals.  For n above 13,
// x + 10^-(n+6) is printed with n decimals and read back (1e-20 at 14
// decimals gives 0); n above 1100 acts as 1100, which leaves every double
// unchanged.  Callers pass 0 to 8; a negative n acts as 0.  NaN and
// infinities come back as they are.
double Round_To_Decimals(double x, int n);

// 0 for x of 0 or below (pow is never called then); x * x when y is exactly
// 2; else pow(x, y).
double Safe_Power(double x, double y);

// Exchanges the two values.
void Swap_Doubles(double &a, double &b);

// Number of decimal digits of i; 1 for 0 and for every negative i.
int Count_Digits(int i);

// A root of f in [a, b] by bisection: -1e100 when f(a) and f(b) do not
// differ in sign (their product is 0 or more); (a + b) / 2 when b - a is not
// above the tolerance; otherwise halves the interval up to 100 times, returns
// a midpoint where f is exactly 0 at once, and stops when the interval kept
// is not wider than the tolerance; the result is the middle of the last
// interval.
double Bisect_Root(double (*f)(double), double a, double b, double tolerance);

// --- Sorts ---------------------------------------------------------------------
//
// Direction flags: nonzero ascending, 0 descending.  Counts of 0 or below
// leave everything unchanged.  Equal entries (within the tolerance for
// doubles, exactly for ints) keep their input order.

// Fills index[0..n-1] with 0 .. n-1 and orders it so that values[index[i]]
// ascend.
void Sort_Index_By_Value(const double *values, int *index, int n);

// As Sort_Index_By_Value, in the given direction.
void Sort_Index_By_Value_Dir(int n, const double *values, int *index, int ascending);

// The same for int values, compared exactly.
void Sort_Index_By_Int_Dir(int n, const int *values, int *index, int ascending);

// Sorts the values in place in the given direction.
void Sort_Doubles_Dir(int n, double *values, int ascending);

// Sorts as Sort_Doubles_Dir, then drops every entry whose difference to the
// entry before it in the sorted order (dropped or not) rounds to 0 at k
// decimals in magnitude (Round_To_Decimals(abs(d), k) == 0, the same test in
// both directions).  The kept entries stand at the front; returns their
// count (0 for n of 0 or below).
int Sort_Unique_Doubles(int n, double *values, int ascending, int k);

// Reorders primary[] and secondary[] together by the primary values in the
// given direction.  With tie above 0, every run of neighbours (in the sorted
// order) whose primary values differ from the run's last member by an amount
// that rounds to 0 at k decimals is ordered by its secondary values,
// ascending with the tolerance, whatever the primary direction.  Scratch
// arrays come from the counted memory (exhausted memory ends the run).
void Sort_Value_Pairs(int n, double *primary, int ascending, double *secondary, int tie, int k);

// --- Extremes -----------------------------------------------------------------

// Largest (flag nonzero) or smallest (flag 0) of the n values, exact
// comparison, the first of equal values; 0 for n of 1 or below.
int Index_Of_Extreme(int n, const double *values, int largest);

// The last result of the four finders below.  Every call of one of them first
// resets all four fields (-1e100, 1e100, -1, -1) and then writes the value
// and the index it found.
struct Last_Extremes_Record {
    double max_value;
    double min_value;
    int max_index;
    int min_index;
};
extern Last_Extremes_Record Last_Extremes;

// Largest value (first occurrence); -1e100 for n of 0 or below.
double Max_Of_Values(int n, const double *values);
// Smallest value (first occurrence); 1e100 for n of 0 or below.
double Min_Of_Values(int n, const double *values);
// Index of the largest value (first occurrence); -1 for n of 0 or below.
int Index_Of_Max(int n, const double *values);
// Index of the smallest value (first occurrence); -1 for n of 0 or below.
int Index_Of_Min(int n, const double *values);

// For tests: Last_Extremes back to -1e100, 1e100, -1, -1.
void Reset_Last_Extremes();

// --- Interpolation -----------------------------------------------------------

// Value at x in a table of rows rows of stride doubles; column key_col holds
// the keys (ascending when the last key is greater than the first, else
// descending), column value_col the values.  The interval is the first row
// r >= 1 whose key is not passed by x (else the last one) with row r - 1.
// Without extrapolation x beyond the last key or before the first by more
// than the tolerance gives that row's value.  Values equal within the
// tolerance give the lower row's value; keys equal within the tolerance with
// different values give 1e100 for x >= 0 and -1e100 otherwise; else the
// straight line through the two rows.  One row gives its value; rows of 0 or
// below give 0.
double Interpolate_In_Column(const double *table, int rows, int stride, double x, int key_col, int value_col,
                             int extrapolate);

// Value at (x, y) in a grid of rows + 1 rows of n + 1 doubles: row 0 holds
// the column keys y_1 .. y_n in positions 1 .. n; rows 1 .. rows hold the
// row key x in position 0 and the values in positions 1 .. n.  Columns are
// chosen as the rows of Interpolate_In_Column (ascending when y_1 <= y_2),
// each column is interpolated at x over the rows, and the two results are
// combined in y by the same rules.  One column interpolates in x only; rows
// or n of 0 or below give 0.
double Interpolate_In_Grid(const double *grid, int rows, int n, double x, double y, int extrapolate);
