// Slab loads at the wall.  Not built yet: every routine stops the program.
#include "wall/slab_loads.h"

#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void Not_Built(const char *name)
{
    std::fprintf(stderr, "%s: not built yet\n", name);
    std::abort();
}
}  // namespace

double Max_Slab_Load(int, const Wall_Model *, int, double, int, int *, Combination_Run, int, int,
                     int, int, int, double)
{
    Not_Built("Max_Slab_Load");
}
double Min_Slab_Load(int, const Wall_Model *, int, double, int, int *, Combination_Run, int, int,
                     int, int, int, double)
{
    Not_Built("Min_Slab_Load");
}
double Two_Span_Support(int, double, double, double, double, double, double)
{
    Not_Built("Two_Span_Support");
}
