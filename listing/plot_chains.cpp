// Dimension chains; see listing/plot_chains.h.

#include "listing/plot_chains.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "common/memory.h"
#include "common/plane.h"
#include "common/pointer_array.h"
#include "listing/plot_dimension.h"

int Add_Chain_Point(Pointer_Array *array, double x, double y)
{
    if (!array)
        return 0;
    auto *p = static_cast<Chain_Point *>(Tagged_Malloc(__FILE__, __LINE__, "chain", sizeof(Chain_Point)));
    if (!p)
        return 0;
    p->x = x;
    p->y = y;
    if (!Pointer_Array_Insert(array, Pointer_Array_Count(array), p)) {
        Tagged_Free(__FILE__, __LINE__, "chain", p);
        return 0;
    }
    return 1;
}

// -1 when u comes first in the given direction, 1 when v does, else 0.
static int Compare_Values(double u, double v, bool ascending)
{
    if (ascending ? u < v : u > v)
        return -1;
    if (ascending ? u > v : u < v)
        return 1;
    return 0;
}

static const Chain_Point &Point(const void *p) { return *static_cast<const Chain_Point *>(p); }

int Compare_Chain_X_Desc(const void *a, const void *b) { return Compare_Values(Point(a).x, Point(b).x, false); }

int Compare_Chain_X_Asc(const void *a, const void *b) { return Compare_Values(Point(a).x, Point(b).x, true); }

int Compare_Chain_Y_Desc(const void *a, const void *b) { return Compare_Values(Point(a).y, Point(b).y, false); }

int Compare_Chain_Y_Asc(const void *a, const void *b) { return Compare_Values(Point(a).y, Point(b).y, true); }

// One dimension from p to q with the writer the unit string names.
static double Chain_Dimension(const char *unit_string, const Chain_Point &p, const Chain_Point &q, double h,
                              double unit, int position)
{
    if (unit_string && std::strcmp(unit_string, "cm") == 0)
        return Plot_Dimension_Units_Guarded(p.x, p.y, q.x, q.y, h, unit, position);
    if (unit_string && std::strcmp(unit_string, "mm") == 0)
        return Plot_Dimension_Tenths(p.x, p.y, q.x, q.y, h, position);
    return Plot_Dimension(p.x, p.y, q.x, q.y, h);
}

// The points are the chain's from here on: every one is freed and the array
// emptied, whatever was drawn.
static void Free_Chain(Pointer_Array *array)
{
    for (int i = 0; i < Pointer_Array_Count(array); ++i)
        Tagged_Free(__FILE__, __LINE__, "chain", Pointer_Array_Get(array, i));
    Pointer_Array_Clear(array);
}

static bool Has_Chain(const Pointer_Array *array) { return array && Pointer_Array_Count(array) >= 2; }

double Plot_Dimension_Chain_Inclined(Pointer_Array *array, const char *unit_string, double x0, double y0, double angle,
                                     double h, double unit, int position)
{
    if (!Has_Chain(array))
        return 0.0;
    // In the line's own frame the points differ only in their local x, which
    // is also the order along the line: sorting by world x would leave a
    // vertical chain in any order.
    double ox = x0, oy = y0;
    Transform_To_Local(&ox, &oy, 1, 0.0, 0.0, angle, 1.0);
    std::vector<std::pair<double, Chain_Point>> along;
    for (int i = 0; i < Pointer_Array_Count(array); ++i) {
        const auto *p = static_cast<const Chain_Point *>(Pointer_Array_Get(array, i));
        if (!p)
            continue;
        double lx = p->x, ly = p->y;
        Transform_To_Local(&lx, &ly, 1, 0.0, 0.0, angle, 1.0);
        const double local_x = lx;
        ly = oy;
        Transform_To_World(&lx, &ly, 1, 0.0, 0.0, angle, 1.0);
        along.push_back({local_x, Chain_Point{lx, ly}});
    }
    std::stable_sort(along.begin(), along.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    double result = 0.0;
    for (size_t i = 0; i + 1 < along.size(); ++i)
        result =
            std::max(result, Chain_Dimension(unit_string, along[i].second, along[i + 1].second, h, unit, position));
    Free_Chain(array);
    return result;
}

// The comparator of each kind of axis chain, and whether it runs along x.
struct Axis_Chain_Row {
    int (*compare)(const void *, const void *);
    bool horizontal;
};
static const Axis_Chain_Row Axis_Chain_Table[4] = {
    {Compare_Chain_X_Desc, true},   // 0: right to left
    {Compare_Chain_Y_Desc, false},  // 1: top to bottom
    {Compare_Chain_X_Asc, true},    // 2: left to right
    {Compare_Chain_Y_Asc, false},   // 3: bottom to top
};

double Plot_Dimension_Chain_Axis(Pointer_Array *array, const char *unit_string, int kind, double coordinate, double h,
                                 double unit, int position)
{
    if (!Has_Chain(array) || kind < 0 || kind > 3)
        return 0.0;
    const Axis_Chain_Row &row = Axis_Chain_Table[kind];
    Pointer_Array_Sort(array, row.compare);
    double result = 0.0;
    for (int i = 0; i + 1 < Pointer_Array_Count(array); ++i) {
        const auto *a = static_cast<const Chain_Point *>(Pointer_Array_Get(array, i));
        const auto *b = static_cast<const Chain_Point *>(Pointer_Array_Get(array, i + 1));
        if (!a || !b)
            continue;
        Chain_Point p = *a, q = *b;
        const double gap = row.horizontal ? q.x - p.x : q.y - p.y;
        if (gap > -1e-5 && gap < 1e-5)
            continue;
        if (row.horizontal)
            p.y = q.y = coordinate;
        else
            p.x = q.x = coordinate;
        result = std::max(result, Chain_Dimension(unit_string, p, q, h, unit, position));
    }
    Free_Chain(array);
    return result;
}
