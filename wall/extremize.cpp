// Extremization over leading actions.  Not built yet: Extremize_Forces
// writes no result and returns -1, which no kind mask can be.
#include "wall/extremize.h"

#include <cstdio>

namespace {
Extremize_Outcome Outcome;
Extreme_Set Group_Sets[LOAD_GROUP_SETS];
}  // namespace

int Extremize_Forces(Wall_Model *, Combination_Run, FILE *)
{
    std::fprintf(stderr, "Extremize_Forces: not built yet\n");
    return -1;
}

const Extremize_Outcome *Last_Extremize_Run() { return &Outcome; }

const Extreme_Set *Extremize_Group_Set(int group)
{
    return group >= 0 && group < LOAD_GROUP_SETS ? &Group_Sets[group] : nullptr;
}

void Reset_Extremize_Module()
{
    Outcome = Extremize_Outcome{};
    for (Extreme_Set &s : Group_Sets)
        s = Extreme_Set{};
    Clear_Factor_Use_Flags();
}
