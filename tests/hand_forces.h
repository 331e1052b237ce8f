// Hand-made internal forces and masonry for the tests of the check engine
// and the calculation driver: an Extreme_Set whose every state at a
// location holds that location's forces, the low-N states too (so every
// triple of design rows is the same and each value can be worked out by hand), and a typed masonry
// with round values.
#pragma once

#include "masonry/design_options.h"
#include "wall/extremes.h"

namespace test_support {

struct Location_Forces {
    double n, my, mx;   // the set's values: N compression positive
};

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

// Typed masonry f_k = 10 MN/m2, E = 10000 MN/m2 (fbk 20, fbz 0.5, fvk0 0.2),
// the persistent situation, buckling height by the norm, compression and
// buckling requested and every other check off.
inline void Use_Typed_Masonry(Masonry_Design_Options *o)
{
    o->free_parameters = 1;
    o->fk = 10.0;
    o->e_modulus = 10000.0;
    o->fbk = 20.0;
    o->fbz = 0.5;
    o->fvk0 = 0.2;
    o->gamma_situation = 0;
    o->buckling_value = 0.0;
    o->buckling_input_mode = 0;
    o->check_compression = 1;
    o->check_buckling = 1;
    o->combined_check = 0;
    o->check_shear = o->check_flexural_tension = o->check_basement = o->check_partial_area = 0;
    o->check_minimum_load = o->check_planned_eccentricity = o->check_edge_strain = 0;
    o->check_unintended_horizontal = 0;
}

}  // namespace test_support
