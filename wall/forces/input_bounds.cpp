// The plausible ranges of the wall's inputs (see wall/forces/input_bounds.h).
#include "wall/forces/input_bounds.h"

#include "wall/model/wall_model.h"

// An engineer's wall: spans and storeys within 30 m, slab loads within
// 100 kN/m², line loads within 10,000 kN/m, point loads within 10,000 kN,
// a load's eccentricity within the wall.
const Plausible_Bound PLAUSIBLE_BOUNDS[PLAUSIBLE_KINDS] = {
    {PLAUSIBLE_STOREY_HEIGHT, "m", 30.0, 0, 0, 0},
    {PLAUSIBLE_THICKNESS, "cm", 200.0, 0, 0, 0},
    {PLAUSIBLE_SPAN, "m", 30.0, 0, 0, 0},
    {PLAUSIBLE_WALL_LENGTH, "m", 100.0, 0, 0, 0},
    {PLAUSIBLE_LOAD_LENGTH, "m", 100.0, 0, 0, 0},
    {PLAUSIBLE_LOAD_HEIGHT, "m", 30.0, 0, 0, 0},
    {PLAUSIBLE_BEAM_SIZE, "cm", 1000.0, 0, 0, 0},
    {PLAUSIBLE_BEAM_OFFSET, "cm", 10000.0, 1, 0, 0},
    {PLAUSIBLE_UNIT_WEIGHT, "kN/m·", 100.0, 0, 0, 0},
    {PLAUSIBLE_PAD_STRENGTH, "N/mm²", 100.0, 0, 0, 0},
    {PLAUSIBLE_E_MODULUS, "MN/m²", 100000.0, 0, 0, 0},
    {PLAUSIBLE_AREA_LOAD, "kN/m²", 100.0, 1, 0, 0},
    {PLAUSIBLE_LINE_LOAD, "kN/m", 10000.0, 1, 0, 0},
    {PLAUSIBLE_POINT_LOAD, "kN", 10000.0, 1, 0, 0},
    {PLAUSIBLE_HEAD_ECCENTRICITY, "m", 0.5, 1, 1, 0.01},
    {PLAUSIBLE_BEAM_ECCENTRICITY, "cm", 0.5, 1, 1, 1.0},
};

namespace {

// Storey (0 upper, 1 middle, 2 lower) and wall line (0 left, 1 middle,
// 2 right) of each situation 0..8.
const int SITUATION_STOREY[9] = {1, 1, 0, 0, 1, 0, 2, 2, 2};
const int SITUATION_LINE[9] = {1, 0, 1, 0, 2, 2, 0, 1, 2};

}  // namespace

double Designed_Wall_Thickness(const Wall_Model &model)
{
    const int s = model.situation;
    if (s < 0 || s > 8)
        return 0.0;
    return model.wall_thickness[SITUATION_STOREY[s]][SITUATION_LINE[s]];
}

Plausible_Range Plausible(Plausible_Kind kind, const Wall_Model &model)
{
    const Plausible_Bound &b = PLAUSIBLE_BOUNDS[kind >= 0 && kind < PLAUSIBLE_KINDS ? kind : 0];
    double limit = b.limit;
    if (b.of_thickness) {
        const double d = Designed_Wall_Thickness(model);
        limit = b.limit * (d > 0 ? d : 0.0) * b.cm_to_unit;
    }
    return {b.both_signs ? -limit : 0.0, limit, b.unit};
}
