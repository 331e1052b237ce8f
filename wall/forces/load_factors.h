// Load factors and combination values of the wall's internal forces: the
// combination run (which limit state and which combination of DIN 1055-100 /
// EN 1990 an extremization computes), the action kinds and categories, the
// combination-factor table Psi_Tables with its category names, the kind mask
// of the loads that act on a wall, and the upper, lower and combination
// factor of one load.  Owns the module state Factor_Use_Flags, which tells
// the results listing which factors took part in the ultimate run.
#pragma once

#include "wall/model/load_kinds.h"

struct Wall_Model;

// The combination one extremization run computes.  Every factor rule takes
// it in place of a plain serviceability switch.
enum Combination_Run {
    // Ultimate limit state, persistent and transient situation: accidental
    // and seismic loads (kinds 4 and 5) give 0, and the accompanying
    // variable actions take psi0 whatever accidental loads the wall has.
    COMBINATION_PERSISTENT = 0,
    // Ultimate limit state, accidental or seismic situation: accidental and
    // seismic loads at 1.0 (the seismic ones 0 when COMBINATION_SEISMIC is
    // run for them).  With an accidental load on the wall
    // (KIND_MASK_ACCIDENTAL) the accidental combination of EN 1990 6.11b /
    // DIN 1055-100: permanent loads at gamma_GA = 1.0, variable loads
    // without partial factor, the leading one with psi1 and the others with
    // psi2.  With a seismic load only (KIND_MASK_SEISMIC) the seismic
    // combination of EN 1990 6.12b: permanent loads at 1.0 and psi2 on
    // every variable load.  Without either the factors of the persistent
    // run.
    COMBINATION_ACCIDENTAL = 1,
    // Serviceability, rare (characteristic) combination (EN 1990 (6.14b),
    // DIN 1055-100): permanent 1.0/1.0, variable 1.0/0, the leading variable
    // action with psi 1.0 and every other one with psi0, accidental and
    // seismic 0.
    COMBINATION_RARE = 2,
    // Serviceability, frequent combination: the partial factors of the rare
    // run, psi1 for the leading category and psi2 for every other one (all
    // psi2 in the pass without a leading action).
    COMBINATION_FREQUENT = 3,
    // Ultimate limit state, seismic situation of a wall that carries both
    // accidental and seismic loads (EN 1990 6.12b): an accidental action and
    // a seismic one never act together, so this run is made beside the
    // accidental one.  Seismic loads at 1.0, accidental loads 0, permanent
    // loads at 1.0 and psi2 on every variable load.  In the accidental run of
    // such a wall the seismic loads give 0.
    COMBINATION_SEISMIC = 4,
};

// 1 for the two serviceability runs, else 0.
int Is_Serviceability_Run(Combination_Run run);

// The value every caller passes as combination_off and partial_factors_off:
// 1 in the serviceability runs, else the options' no_partial_factors.
int Run_Factors_Off(Combination_Run run, int no_partial_factors);

// Bits of the kind mask.
enum {
    KIND_MASK_ACCIDENTAL = 0x4,
    KIND_MASK_SEISMIC = 0x8,
    KIND_MASK_DESIGN = 0x10,
};

// The names of the kinds as the load listing prints them, in kind order.
extern const char Wall_Load_Kind_Names[LOAD_KIND_COUNT][13];
// The category names: "A/B", "C/D", "E", "--", "S-", "S+", "--", "W".
extern const char Wall_Action_Category_Names[ACTION_CATEGORIES][4];

// psi0, psi1, psi2 (first index 0..2) by category (DIN 1055-100, Table A.2).
extern const double Psi_Tables[3][ACTION_CATEGORIES];

// Which factors took part in a run; zero at program start.  The driver
// clears them between the serviceability and the ultimate runs.
struct Factor_Use_Flags_Record {
    int variable_used;
    int permanent_used;
    int category_used[ACTION_CATEGORIES];
};
extern Factor_Use_Flags_Record Factor_Use_Flags;

// All ten members of Factor_Use_Flags := 0.
void Clear_Factor_Use_Flags();

// 1 when category may lead a pass (0..7 without 3 and 6), else 0.
int Is_Leading_Category(int category);

// The kind mask of the loads acting on a wall of situation (0..8):
// KIND_MASK_DESIGN for a design value, KIND_MASK_ACCIDENTAL for an
// accidental, KIND_MASK_SEISMIC for a seismic load among the head loads,
// the beam loads (beam_kind > BEAM_NONE and a count), the slab loads acting on the
// situation (Wall_Type_Table), the perpendicular and the parallel loads
// (switch on and a count).  The wind and the self-weights are not looked
// at.  Reads at most 30 rows of every table whatever its count says.  Pure.
int Load_Kind_Mask(const Wall_Model *loads, int situation);

// 1 when run and kind_mask make the accidental or the seismic combination
// (the accidental or the seismic run with KIND_MASK_ACCIDENTAL or
// KIND_MASK_SEISMIC in the mask), else 0.
int Is_Accidental_Combination(Combination_Run run, int kind_mask);

// 1 when the kind mask holds both accidental and seismic loads: then the
// accidental run leaves the seismic loads out and a seismic run of their
// own follows.
int Has_Separate_Seismic_Run(int kind_mask);

// The factor (upper = lower = psi) of an accidental (kind 4) or seismic
// (kind 5) load in run: 1.0 when the run's situation is that load's, else
// 0.  Accidental loads count in the accidental run; seismic loads in the
// seismic run, and in the accidental run unless the mask has a separate
// seismic run (a wall with seismic loads only gets its seismic
// combination there).  0 for every other kind.
double Exceptional_Load_Factor(int kind, Combination_Run run, int kind_mask);

// The partial factors of a permanent (kind 2) or variable (kind 3) load;
// 0, 0 for any other kind.  Permanent: 1.35 / 1.0 (1.0 / 1.0 without
// partial factors and in the accidental and seismic combination, gamma_GA
// = 1.0).  Variable: 1.5 / 0 (1.5 / 1.5 with variable_unfavourable); 1.0
// / 0 without partial factors; 1.0 / 0 (1.0 / 1.0 with
// variable_unfavourable) in the accidental and seismic combination, which
// put no partial factor on variable actions.  The serviceability runs work
// without partial factors whatever partial_factors_off says.  No side
// effect: the loads that form their own factors call it too.
void Partial_Factors(int kind, Combination_Run run, int kind_mask, int partial_factors_off, int variable_unfavourable,
                     double *upper, double *lower);

// The combination factor of a variable load of category for the pass that
// leads with lead (0..7, or LEAD_NONE):
//   rare run: 1.0 when category = lead, else psi0;
//   combination_off in an ultimate run: 1.0;
//   frequent run: psi1 when category = lead, else psi2;
//   accidental run with KIND_MASK_ACCIDENTAL in kind_mask: the same
//   psi1 / psi2;
//   accidental run with KIND_MASK_SEISMIC and without KIND_MASK_ACCIDENTAL
//   (seismic), and the seismic
//   run: psi2 whatever leads;
//   otherwise: 1.0 when category = lead, else psi0.
// A category outside 0..7 (a damaged row) gives 1.0; no table is indexed
// with it.  No side effect.
double Combination_Factor(Combination_Run run, int lead, int category, int kind_mask, int combination_off);

// The factors of one load for the pass leading with lead: *upper and *lower
// the partial factors, *psi the combination factor (0, 0, 0 for no load).
//   kind 0: 1, 1, 1;
//   kinds 2 and 3: the partial factors of Partial_Factors, psi 1.0 for
//   kind 2 and by Combination_Factor for kind 3;
//   kinds 4 and 5: Exceptional_Load_Factor for all three;
//   any other kind 0, 0, 0.
// The serviceability runs always work without partial factors, whatever the
// flags say.  Side effect: Factor_Use_Flags (permanent_used for kind 2;
// variable_used and, for a category 0..7, category_used for kind 3).
void Get_Load_Factors(int lead, int kind, int category, Combination_Run run, int kind_mask, int combination_off,
                      int variable_always_unfavourable, int partial_factors_off, double *upper, double *lower,
                      double *psi);
