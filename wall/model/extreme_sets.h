// The result types the wall model stores of the calculation: Extreme_Set
// (the five forces that belong to each of 48 extreme states at head, foot,
// mid-height and load pad, and the low-N states beside them) and
// Extreme_Record (max/min pairs of the extreme values of each load group).
// The names of the states and of the record's positions and the operations
// on both are the calculation's (wall/forces/extremes.h).  No module state.
#pragma once

// Force components of an Extreme_Set, in this order.
enum {
    FORCE_N = 0,    // normal force [kN/m], compression positive (loads push down)
    FORCE_MY = 1,   // moment from actions perpendicular to the wall plane [kNm/m]
    FORCE_VY = 2,   // shear perpendicular to the wall plane [kN/m]
    FORCE_MX = 3,   // moment in the wall plane [kNm/m]
    FORCE_VX = 4,   // shear in the wall plane [kN/m]
    FORCE_COMPONENTS = 5,
};

enum {
    EXTREME_STATES = 48,         // states per component of an Extreme_Set
    LOW_N_STATES = 12,           // further moment states with the least normal force
    EXTREME_RECORD_SIZE = 204,   // doubles of an Extreme_Record
};

struct Extreme_Set {
    double value[FORCE_COMPONENTS][EXTREME_STATES];
    double low_n[FORCE_COMPONENTS][LOW_N_STATES];
};

struct Extreme_Record {
    double value[EXTREME_RECORD_SIZE];
};
