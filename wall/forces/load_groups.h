// Load-group contributions of one extremization pass: each of the seven
// load groups (wall-head loads, beams, slabs, wind, horizontal loads
// perpendicular and parallel to the wall, wall self-weight) fills its own
// extreme set with the forces its loads alone produce for the pass's
// leading category, and merges its own extremes into the limit state's
// extreme record.  Also the run parameters that the groups share.  No
// module state: the caller owns the sets and records.
#pragma once

#include "wall/forces/extremes.h"
#include "wall/forces/load_factors.h"

struct Wall_Model;

// Wall_Load_Group: the index of a group set; 7 is the sum.
enum {
    GROUP_HEAD_LOADS = 0,
    GROUP_BEAMS = 1,
    GROUP_SLABS = 2,
    GROUP_WIND = 3,
    GROUP_PERPENDICULAR = 4,
    GROUP_WALL_WEIGHT = 5,
    GROUP_PARALLEL = 6,
    GROUP_SUM = 7,
    LOAD_GROUP_SETS = 8,
};

// The parameters of one extremization run, taken once at its start.
struct Extremize_Run {
    Combination_Run run;
    int kind_mask;               // Load_Kind_Mask(model, situation)
    int no_partial_factors;      // the options' field; 1 in the serviceability runs
    int variable_unfavourable;
    int permanent_unfavourable;
    int load_planes;             // 0 both, 1 perpendicular only, 2 in-plane only
    double e_foot;               // foot_eccentricity [m]; 0 for a free-standing wall
    double foot_share;           // head_load_foot_share; 0 for a free-standing wall
    double pad_factor;           // 1 for a girder with a pad thicker than 0.001 cm, else 0
    double pad_thickness;        // web height [m]
    double e_modulus;            // E_M of the node moments [MN/m2]
    int e_modulus_source;        // E_MODULUS_FROM_... of wall/forces/node_moments.h
    int norm_code;               // 22 EC 6 with national annex, 9 DIN 1053-100
};

// --- the parts of a group, for the search of the governing combination ----

// A group's loads split by action: its permanent loads, its variable loads
// of each category, its design values, its accidental and its seismic
// loads.  Each action's rows are extremized on their own as the group
// extremizes all of them, so that every state of the group is the sum of
// the same state of its parts, and a combination may take each part in
// any of its states (permanent loads of one source at gamma_G,sup or
// gamma_G,inf together, a variable action present or absent).
enum {
    PART_PERMANENT = 0,
    PART_VARIABLE = 1,                     // 1..8: variable loads of category 0..7
    PART_DESIGN = PART_VARIABLE + ACTION_CATEGORIES,
    PART_ACCIDENTAL,
    PART_SEISMIC,
    PART_ACTIONS,
};

// The action of a load of kind and category; -1 for no load (the separator
// kind, another kind, a variable load outside the categories).
int Part_Action_Of(int kind, int category);

// The places of a part's values: head, foot, mid-height, load pad.
enum { PART_AT_HEAD, PART_AT_FOOT, PART_AT_MID, PART_AT_PAD, PART_PLACES };

struct Group_Parts {
    Extreme_Set set[PART_ACTIONS];
    int rows[PART_ACTIONS];        // the action's rows; 0: the action is not there
    int first_row[PART_ACTIONS];   // the first of them (its name names a part of one row)
    double upper[PART_ACTIONS];    // the rows' upper factor x psi
    double lower[PART_ACTIONS];    // and lower factor x psi
    // Every row at its upper (index 0) and at its lower factor (1): the
    // forces at each place, where the group knows them (uniform[a] set).
    int uniform_known[PART_ACTIONS];
    double uniform[PART_ACTIONS][2][PART_PLACES][FORCE_COMPONENTS];
};

// No action there (the sets are cleared when an action's first row comes).
void Clear_Group_Parts(Group_Parts *parts);

// The wind's load cases, each on its own: pressure and suction across the
// wall, pressure and suction along it (never two of them together), each
// at its upper and at its lower factor x psi, with their forces at each
// place.
enum { WIND_PRESSURE, WIND_SUCTION, WIND_ALONG_PRESSURE, WIND_ALONG_SUCTION, WIND_CASES };
struct Wind_Parts {
    int count;
    struct Case {
        int which;       // WIND_...
        double factor;   // upper or lower factor x psi
        double f[PART_PLACES][FORCE_COMPONENTS];
    } c[2 * WIND_CASES];
};

// The run parameters of model for run.  Derives E_M once (see
// Node_Moment_E_Modulus), which selects the masonry rule set of the wall's
// norm.  model->options must be there.
void Take_Extremize_Run(const Wall_Model *model, Combination_Run run, Extremize_Run *out);

// Each group: set := 0, then the group's forces for the pass leading with
// lead (0..7 or LEAD_NONE); record is the limit state's record, whose
// group slots take the group's extremes (max slots the larger, min slots
// the smaller value); work is scratch space.  The groups whose loads are
// rows (wall-head loads, beams, perpendicular and parallel loads) and the
// self-weight also fill parts (when given) with their actions' own sets;
// the slabs and the wind are one part each, their group set.  The derived geometry of the
// input check and the driver (calc_length, calc_thickness, clear_height
// above 0, head_bearing, free_edge_length) must be in place.

// Group 0: head_loads, head, foot and mid-height (held walls) and the pad.
void Head_Load_Group(const Wall_Model *model, const Extremize_Run *run, int lead, Extreme_Set *set,
                     Extreme_Record *record, Group_Parts *parts = nullptr);

// Group 1: beam_loads (beam_kind > BEAM_NONE and beam_load_count > 0).
void Beam_Load_Group(const Wall_Model *model, const Extremize_Run *run, int lead, Extreme_Set *set,
                     Extreme_Record *work, Extreme_Record *record, Group_Parts *parts = nullptr);

// Group 2: the slabs of a held wall, by Node_Moments.
void Slab_Load_Group(const Wall_Model *model, const Extremize_Run *run, int lead, Extreme_Set *set,
                     Extreme_Record *work, Extreme_Record *record);

// Group 3: the wind (wind_on), in-plane and transverse pressure and suction.
void Wind_Load_Group(const Wall_Model *model, const Extremize_Run *run, int lead, Extreme_Set *set,
                     Extreme_Record *work, Extreme_Record *record, Wind_Parts *cases = nullptr);

// Group 4: perpendicular_loads (perpendicular_on and a count).
void Perpendicular_Load_Group(const Wall_Model *model, const Extremize_Run *run, int lead, Extreme_Set *set,
                              Extreme_Record *record, Group_Parts *parts = nullptr);

// Group 5: the wall self-weight (wall_weight_on, wall_unit_weight above
// 0.001 kN/m3).  A variable self-weight takes psi 1.0 in every pass and run.
void Wall_Weight_Group(const Wall_Model *model, const Extremize_Run *run, int lead, Extreme_Set *set,
                       Extreme_Record *record, Group_Parts *parts = nullptr);

// Group 6: parallel_loads (parallel_on and a count).
void Parallel_Load_Group(const Wall_Model *model, const Extremize_Run *run, int lead, Extreme_Set *set,
                         Extreme_Record *record, Group_Parts *parts = nullptr);
