// Wall-head loads and beam loads.  Not built yet: every routine stops the
// program.
#include "wall/head_loads.h"

#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void Not_Built(const char *name)
{
    std::fprintf(stderr, "%s: not built yet\n", name);
    std::abort();
}
}  // namespace

void Head_Load_Forces(const Wall_Model *, int, int, Combination_Run, int, int, int, int, double,
                      double, double, double, int, Head_Load_Variants *)
{
    Not_Built("Head_Load_Forces");
}
void Beam_Load_Forces(const Wall_Model *, Extreme_Set *, int, double, double, double, double,
                      double, double, double, double, double[BEAM_RESULTS])
{
    Not_Built("Beam_Load_Forces");
}
