// Hand-made internal forces for the tests of the calculation driver: an
// Extreme_Set whose every state at a location holds that location's forces,
// the low-N states too (so every triple of design rows is the same and each
// value can be worked out by hand).  The forces and the typed masonry are
// those of tests/hand_rows.h.
#pragma once

#include "tests/hand_rows.h"
#include "wall/forces/extremes.h"

namespace test_support {

// Location of every state of an Extreme_Set: 0 head (the pad counts as the
// head), 1 foot, 2 mid-height.
inline const int State_Location[EXTREME_STATES] = {
    0, 0, 1, 1, 2, 2, 0, 0,   // N
    0, 0, 1, 1, 2, 2, 0, 0,   // My
    0, 0, 1, 1, 2, 2,         // copies of My
    0, 0, 1, 1, 2, 2, 0, 0,   // Mx
    0, 0, 1, 1, 2, 2,         // copies of Mx
    0, 1, 2, 0, 1, 2,         // Vx
    0, 1, 2, 0, 1, 2,         // Vy
};

inline Extreme_Set Set_By_Location(Location_Forces head, Location_Forces foot, Location_Forces mid)
{
    const Location_Forces at[3] = {head, foot, mid};
    Extreme_Set set;
    Init_Extreme_Set(&set, 0);
    for (int s = 0; s < EXTREME_STATES; s++) {
        const Location_Forces &f = at[State_Location[s]];
        set.value[FORCE_N][s] = f.n;
        set.value[FORCE_MY][s] = f.my;
        set.value[FORCE_MX][s] = f.mx;
    }
    // The low-N states come in (head, foot, mid-height) triples.
    for (int k = 0; k < LOW_N_STATES; k++) {
        const Location_Forces &f = at[k % 3];
        set.low_n[FORCE_N][k] = f.n;
        set.low_n[FORCE_MY][k] = f.my;
        set.low_n[FORCE_MX][k] = f.mx;
    }
    return set;
}

}  // namespace test_support
