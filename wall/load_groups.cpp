// Load-group contributions.  Not built yet: every routine stops the program.
#include "wall/load_groups.h"

#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void Not_Built(const char *name)
{
    std::fprintf(stderr, "%s: not built yet\n", name);
    std::abort();
}
}  // namespace

void Take_Extremize_Run(const Wall_Model *, Combination_Run, Extremize_Run *)
{
    Not_Built("Take_Extremize_Run");
}
void Head_Load_Group(const Wall_Model *, const Extremize_Run *, int, Extreme_Set *, Extreme_Record *)
{
    Not_Built("Head_Load_Group");
}
void Beam_Load_Group(const Wall_Model *, const Extremize_Run *, int, Extreme_Set *, Extreme_Record *,
                     Extreme_Record *)
{
    Not_Built("Beam_Load_Group");
}
void Slab_Load_Group(const Wall_Model *, const Extremize_Run *, int, Extreme_Set *, Extreme_Record *,
                     Extreme_Record *)
{
    Not_Built("Slab_Load_Group");
}
void Wind_Load_Group(const Wall_Model *, const Extremize_Run *, int, Extreme_Set *, Extreme_Record *,
                     Extreme_Record *)
{
    Not_Built("Wind_Load_Group");
}
void Perpendicular_Load_Group(const Wall_Model *, const Extremize_Run *, int, Extreme_Set *,
                              Extreme_Record *)
{
    Not_Built("Perpendicular_Load_Group");
}
void Wall_Weight_Group(const Wall_Model *, const Extremize_Run *, int, Extreme_Set *, Extreme_Record *)
{
    Not_Built("Wall_Weight_Group");
}
void Parallel_Load_Group(const Wall_Model *, const Extremize_Run *, int, Extreme_Set *,
                         Extreme_Record *)
{
    Not_Built("Parallel_Load_Group");
}
