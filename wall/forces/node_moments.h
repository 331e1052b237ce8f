// Slab-wall node moments: the normal force that the head slab brings into a
// held wall and the moments at the wall's head, foot and mid-height node,
// each as maximum and minimum with the values that belong to it, for one
// pass of the extremization.  DIN 1053-100 offers the 5 % rule and the
// frame formula (node_moments.cpp); EN 1996-1-1 the simplified frame of its
// Annex C (node_moments_ec6.cpp).  Also the masonry modulus E_M that the
// stiffnesses use.  No module state.
//
// Slots of the work Extreme_Record written here (max/min):
//   0/1 head support force A_o, 2/3 foot support force A_u (5 % rule only)
//   4/5 head moment M_o with 8/9 its normal force
//   6/7 foot moment M_u with 10/11 its normal force
//   12/13 normal force of the head states with 16/17 its head moment
//   14/15 normal force of the foot states with 18/19 its foot moment
//   20/21 mid-height moment M_m with 24/25 its normal force
//   22/23 normal force of the mid-height states with 26/27 its moment
//   28/29 shear across the wall of the moment states
//   30/31 and 32/33 shear of the normal-force states (head, foot)
//   34/35 shear of the normal-force states at mid-height
#pragma once

#include "wall/forces/extremes.h"
#include "wall/forces/load_factors.h"

struct Wall_Model;

// The run block of one call: the run's switches and E_M.
struct Node_Moment_Run {
    Combination_Run run;
    int kind_mask;                  // Load_Kind_Mask of the run
    int no_partial_factors;         // the options' field (the runs decide the rest)
    int node_moment_rule;           // 1 the 5 % rule, else the frame formula (DIN only)
    int half_live_load_permanent;
    int permanent_unfavourable;
    int variable_unfavourable;
    int centred_bearing;            // 1 both nodes, 2 the head, 3 the foot centred
    int no_vertical_slab_transfer;  // normal forces and support forces 0
    int hinged_outer_bearing;       // 1 left and right, 2 left, 3 right
    int foot_restrained;            // EC 6: lower-storey foot counts as restrained
    double e_modulus;               // E_M [MN/m2], see Node_Moment_E_Modulus
    double partial_bearing_depth;   // cm, EC 6 end walls
    double insulation_strip_width;  // cm, EC 6 end walls
};

// The run block from the model's options for run, with e_modulus :=
// e_modulus_value.  model->options must be there.
void Take_Node_Moment_Run(const Wall_Model *model, Combination_Run run, int kind_mask, double e_modulus_value,
                          Node_Moment_Run *out);

// Where the E_M of Node_Moment_E_Modulus came from.
enum {
    E_MODULUS_FROM_OPTION = 0,     // the option e_modulus, above 0
    E_MODULUS_FROM_MATERIAL = 1,   // the E of the wall's masonry
    E_MODULUS_FROM_FK = 2,         // 1000 f_k: the masonry's E is 0
    E_MODULUS_NO_MATERIAL = 3,     // the masonry cannot be derived: 0
};

// E_M [MN/m2] for the node-moment stiffnesses of model: the option
// e_modulus when it is above 0; else the E of the masonry that the options
// describe, derived under the wall's norm (norm_choice 1: EC 6 with the
// active annex, else DIN 1053-100); when that E is 0, 1000 f_k.  A masonry
// that cannot be derived gives 0 (the calculation stops on it later).
// *source (may be NULL) tells which.  Leaves the masonry rule set selected
// for the wall's norm.  model->options must be there.
double Node_Moment_E_Modulus(const Wall_Model *model, int *source);

// Fills work for the pass leading with lead.  norm_code 22 hands the task
// to Node_Moments_EC6, 9 computes by DIN 1053-100.  A free-standing wall,
// or a held wall with no slab-load row and the slab self-weight off, gets
// a zero record.  Each slab level's self-weight is taken with that level's
// own slab_thickness.  The derived geometry (clear_height above 0) and the
// Wall_Type_Table of the input check must be in place.
void Node_Moments(int norm_code, int lead, const Wall_Model *model, const Node_Moment_Run *run, Extreme_Record *work);

// The EN 1996-1-1 Annex C frame for the same slots; called by Node_Moments
// under norm code 22 for a held wall with slab loads.
void Node_Moments_EC6(int lead, const Wall_Model *model, const Node_Moment_Run *run, Extreme_Record *work);
