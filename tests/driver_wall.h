// A wall for the tests of the calculation driver: the model's defaults
// with every load table empty (the forces come from hand-made sets or from
// the few loads a test adds) and typed masonry (tests/hand_forces.h).
#pragma once

#include "tests/hand_forces.h"
#include "wall/model/wall_model.h"

namespace test_support {

// The storey of the situation gets height storey_h, thickness d_cm and
// 20 cm slabs above and below, so that a held wall has h' = storey_h - 0.2
// m; no bearing plate, no wind, no self-weight, results not per metre;
// compression and buckling requested.
inline void Driver_Wall(Wall_Model &w, int norm_choice, int situation, int support, double storey_h, double d_cm,
                        double length)
{
    Default_Wall_Model(&w);
    w.norm_choice = norm_choice;
    w.situation = situation;
    w.support_kind = support;
    for (int k = 0; k < 3; k++) {
        w.storey_height[k] = storey_h;
        for (int i = 0; i < 3; i++)
            w.wall_thickness[k][i] = d_cm;
        w.bearing_depth[k][0] = w.bearing_depth[k][1] = d_cm;
    }
    for (double &t : w.slab_thickness)
        t = 20.0;
    w.wall_length = length;
    w.slab_load_count = w.head_load_count = 0;
    w.wind_on = 0;
    w.wall_weight_on = w.slab_weight_on = 0;
    w.beam_kind = 0;
    w.beam_load_count = 0;
    w.beam_width_1 = 0.0;   // no bearing plate
    w.perpendicular_on = w.parallel_on = 0;
    w.print_control.per_metre = 0;
    Masonry_Design_Options *o = w.options;
    Use_Typed_Masonry(o);
    o->insulation_strip_width = o->partial_bearing_depth = 0.0;
    o->plate_eccentricity = 0.0;
}

}  // namespace test_support
