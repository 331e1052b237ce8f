// Wall-head loads and beam loads: the factored forces of one wall-head load
// row in an upper and a lower variant, and the forces of one beam or girder
// load at the head, the pad, mid-height and the foot of the wall with its
// load dispersion, added straight into the beam group's extreme set.  No
// module state.
#pragma once

#include "wall/forces/extremes.h"
#include "wall/forces/load_factors.h"

struct Wall_Model;

// The forces of one wall-head load row; index 0 the upper variant, 1 the
// lower one.
struct Head_Load_Variants {
    double n[2];    // normal force [kN/m]
    double my[2];   // moment across the wall [kNm/m]
    double vy[2];   // shear across the wall [kN/m]
    double vx[2];   // horizontal head force along the wall [kN/m]
    double mx[2];   // in-plane moment [kNm/m]
};

// The forces of head_loads[row] (0 <= row < 30) for the pass leading with
// lead: the mean line load f (p_za + p_ze) / 2 and the in-plane moment
// length / 12 f (p_ze - p_za), f = l_z / length when the load is longer
// than the wall, with the factors of the row's kind (the rules of
// Get_Load_Factors; combination_off and partial_factors_off as there).
// The moment across the wall is e_head N with use_head set, else e_foot N
// (each only above 0.001 m in magnitude); Vy = (e_head - e_foot) N /
// height; Vx = p_x times the factor.  length [m] > 0, height [m] > 0.
// Every result is set to 0 first.  Side effect: Factor_Use_Flags.
void Head_Load_Forces(const Wall_Model *model, int row, int lead, Combination_Run run, int kind_mask,
                      int combination_off, int partial_factors_off, int variable_unfavourable, double length,
                      double e_foot, double e_head, double height, int use_head, Head_Load_Variants *out);

// The twelve values a beam-load row reports for the listing.
enum {
    BEAM_BEARING_MAX = 0,     // bearing force of girder 1 [kN], larger variant
    BEAM_BEARING_MIN = 1,
    BEAM_BEARING_2_MAX = 2,   // girder 2 (beam_kind 3 only)
    BEAM_BEARING_2_MIN = 3,
    BEAM_WIDTH_1 = 4,         // b1 [m]; 0 without beams
    BEAM_WIDTH_2 = 5,         // b2 [m]
    BEAM_PAD_LENGTH = 6,      // dispersion length at the pad [m]
    BEAM_PAD_LENGTH_2 = 7,    // always 0
    BEAM_MID_LENGTH = 8,      // dispersion length at mid-height [m]
    BEAM_MID_LENGTH_2 = 9,
    BEAM_FOOT_LENGTH = 10,    // dispersion length at the foot [m]
    BEAM_FOOT_LENGTH_2 = 11,
    BEAM_RESULTS = 12,
};

// Adds the forces of one beam-load row into beam_set (the beam group's
// set, states 0-15 and 42-47 by the variant rule, N into the in-plane
// states 22-27 and 36-41) and writes the twelve listing values into
// results (0 for what the case does not produce).  F1_up/F1_low and
// F2_up/F2_low are the factored loads [kN] of the two variants (F2 only for
// beam_kind 3); length = calc_length and height = clear_height [m], both at
// least 0.1; e_foot [m]; free_edge = free_edge_length [cm].  The bearing
// widths, load angle, pad, edge distance and eccentricity come from the
// model; beam_width_1 must be positive (the input check sees to it).
void Beam_Load_Forces(const Wall_Model *model, Extreme_Set *beam_set, int support_kind, double length, double height,
                      double e_foot, double free_edge, double F1_up, double F1_low, double F2_up, double F2_low,
                      double results[BEAM_RESULTS]);
