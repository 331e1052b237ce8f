// Dimension chains: a row of consecutive dimension lines through points
// that a caller collects one by one in a Pointer_Array (common/
// pointer_array.h).  The inclined chain projects the points onto a line of
// any direction, the axis chain puts them on a horizontal or vertical line;
// both sort the points along the chain, draw one dimension line between
// each pair of neighbours with the writers of plot_dimension.h, free the
// points and empty the array.
//
// Owns the record Chain_Point.  A chain's points are the caller's until a
// chain call draws them; from then on the call frees them.  No module state.
#pragma once

struct Pointer_Array;

// One point of a chain, world units; a heap record of Add_Chain_Point.
struct Chain_Point {
    double x, y;
};

// Allocates a Chain_Point {x, y} and appends it to the array.  1, or 0 when
// an allocation fails (the array is then unchanged) or the array is NULL.
int Add_Chain_Point(Pointer_Array *array, double x, double y);

// Comparators of Pointer_Array_Sort over Chain_Point records: -1 when a comes
// first, 1 when b does, 0 for equal values (or a NaN).
int Compare_Chain_X_Desc(const void *a, const void *b);
int Compare_Chain_X_Asc(const void *a, const void *b);
int Compare_Chain_Y_Desc(const void *a, const void *b);
int Compare_Chain_Y_Asc(const void *a, const void *b);

// The unit string chooses the dimension writer: exactly "cm" the unit
// writer with unit (Plot_Dimension_Units_Guarded: nothing for a unit within
// 1e-5 of zero), exactly "mm" the tenths writer, anything else (NULL too)
// the metre writer.  position goes to the unit and tenths writers; h is the
// size of the dimension writers (paper cm).
//
// Both chain calls return the largest value the dimension writers returned
// (the factor by which a text was moved off its line), never below 0; 0
// when nothing was drawn.  With a NULL array or fewer than 2 points they
// return 0 and leave the array as it is.

// Chain along the line through (x0, y0) with the direction angle (radians):
// the points are projected perpendicularly onto it and dimensioned in the
// order of their coordinate along the line's direction, so a vertical line
// is in order as well as any other.
double Plot_Dimension_Chain_Inclined(Pointer_Array *array, const char *unit_string, double x0, double y0, double angle,
                                     double h, double unit, int position);

// Chain on a line parallel to an axis: kind 0 horizontal from right to
// left, 1 vertical from top to bottom, 2 horizontal from left to right, 3
// vertical from bottom to top; coordinate is the line's y (kinds 0, 2) or
// x (kinds 1, 3).  Neighbours closer than 1e-5 along the chain get no
// dimension.  A kind outside 0..3 returns 0 and leaves the array.
double Plot_Dimension_Chain_Axis(Pointer_Array *array, const char *unit_string, int kind, double coordinate, double h,
                                 double unit, int position);
