// Extremization over leading actions: turns all loads of the wall into the
// extreme internal forces of one combination run, one pass per leading
// Wall_Action_Category, summing the seven load groups of each pass and
// keeping the extreme sum in the run's Extreme_Set, while every group keeps
// its own extremes in the run's Extreme_Record.  Owns the module state of
// one run: the eight group sets, the work record and the parameters of the
// last run (Factor_Use_Flags live in wall/forces/load_factors.h).
#pragma once

#include <cstdio>

#include "wall/forces/combination_space.h"
#include "wall/forces/load_factors.h"
#include "wall/forces/load_groups.h"

struct Wall_Model;

// Extremizes the forces of *model for run and returns the kind mask of its
// loads (Load_Kind_Mask of the situation: KIND_MASK_ACCIDENTAL,
// KIND_MASK_SEISMIC, KIND_MASK_DESIGN).  Results:
//   COMBINATION_PERSISTENT, COMBINATION_ACCIDENTAL: uls_extremes, uls_set
//     (each run overwrites them: a caller that needs both keeps a copy);
//   COMBINATION_RARE: sls_extremes, sls_set;
//   COMBINATION_FREQUENT: sls2_extremes, sls2_set.
// Passes: every category 0..7 but 3 and 6 for which the wall has a variable
// load leads one pass; when none leads, one pass without a leading action
// runs (as category 7).  A fixed lead_action 0..7 of the model restricts
// the passes to that category; when it names a category without variable
// load, or 3, 6 or a value outside 0..7, the passes run as with
// lead_action = -1 (Last_Extremize_Run tells).  States that no pass
// reaches read 0 after the final clean-up.  protocol: an open listing
// stream or NULL; the ultimate-limit-state runs write their protocol to it
// (wall/listing/extremize_protocol.h), the serviceability runs never.  The input check and the
// derived geometry must be in place (clear_height at least 0.1 m) and
// model->options must be there.  Side effect: Factor_Use_Flags.
int Extremize_Forces(Wall_Model *model, Combination_Run run, FILE *protocol);

// What the last Extremize_Forces call decided besides its forces.
struct Extremize_Outcome {
    Extremize_Run parameters;   // the run parameters it took
    int passes;                 // passes that ran
    int lead_ignored;           // 1: the fixed lead_action was not used (see above)
};

// The outcome of the last call; all zero before the first.
const Extremize_Outcome *Last_Extremize_Run();

// The combinations the last call for run allowed, pass by pass (NULL when
// no call was made for run since the start).  Each call for a run replaces
// its space; the accidental and the seismic run have one each.
const Combination_Space *Extremize_Space(Combination_Run run);

// The sets of the last pass of the last call (index GROUP_..., 7 the sum).
const Extreme_Set *Extremize_Group_Set(int group);

// For tests: module state as at program start (Factor_Use_Flags included).
void Reset_Extremize_Module();
