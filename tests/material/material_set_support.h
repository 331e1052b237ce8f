// A small material set for the tests of the set and of its listing.
#pragma once

#include "material/concrete_set.h"

// Allocates set with one concrete and two steels and gives it the header of
// a code family (gamma_c 1.5, gamma_s 1.15), the concrete class and density
// and the two steel indexes; not filled.  false when the allocation failed.
inline bool Make_Material_Set(Concrete_Material_Set *set, int new_codes, int concrete_class, double density,
                              int steel_1, int steel_2)
{
    if (Allocate_Material_Set(set, 1, 2) != 0)
        return false;
    set->new_codes = new_codes;
    set->gamma_c = 1.5;
    set->gamma_s = 1.15;
    set->concrete[0].class_index = concrete_class;
    set->concrete[0].density = density;
    set->steel[0].steel_index = steel_1;
    set->steel[1].steel_index = steel_2;
    return true;
}
