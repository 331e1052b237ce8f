// The wind tool's side sets of a wall: their start values and the side's set
// (see wall/model/wind_sets.h).
#include "wall/model/wind_sets.h"

#include <cassert>

namespace {

constexpr Wind_Sheet_Data START_VALUES = {
    0, 1, WIND_TERRAIN_INLAND, 1, 1, 1, 1, 1, 0.39, 60, 1.0, 0.39, 0.58, 0.73, 18, 15, 12, 6, 3, 3.5, 5, 0,
};

}  // namespace

void Wind_Start_Values(Wind_Sheet_Data *set)
{
    assert(set != nullptr);
    *set = START_VALUES;
}

void Wind_Start_Sets(Wall_Wind_Sets *sets)
{
    assert(sets != nullptr);
    sets->transverse = START_VALUES;
    sets->longitudinal = START_VALUES;
    sets->block_refused = 0;
}

Wind_Sheet_Data *Wind_Side_Set(Wall_Wind_Sets *sets, int side)
{
    assert(sets != nullptr);
    return side == 1 ? &sets->transverse : &sets->longitudinal;
}
