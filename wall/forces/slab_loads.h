// Slab loads at the wall: the design load per square metre of one slab
// level and field in a maximum and a minimum variant (slab self-weight and
// slab-load rows with their partial and combination factors), and the
// support reactions of a slab over two spans with a cantilever.  No module
// state; the node-moment routines call these many times per pass.
#pragma once

#include "wall/forces/load_factors.h"

struct Wall_Model;

// The larger design load [kN/m2] of the slab level (0..3) and field (0
// "Feld 1", 1 "Feld 2", 2 "Kragarm") for the pass leading with lead:
// the slab self-weight (slab_weight_on, slab_unit_weight above 0.001 kN/m3,
// taken with slab_thickness [cm], the thickness of that level) with the
// upper factor of slab_weight_kind, plus every slab-load row of exactly
// that level and field with its upper factor, each times its combination
// factor.  With half_live_load_permanent a variable row of category 0..2 is
// split into a variable and a permanent half (the permanent half at 1.35,
// or 1.0 without partial factors).  The result is scaled by slab_width /
// wall_length when the slab is wider than the wall (wall_length above
// 0.001).  *kind_mask_out (may be NULL) receives Load_Kind_Mask of the
// situation.  no_partial_factors is the options' field; the serviceability
// runs work without partial factors and the rare run without combination
// factors.  permanent_unfavourable is taken and not used.  The roof slab
// (level 0) has no cantilever: level 0, field 2 gives 0 (the mask is still
// written).
double Max_Slab_Load(int lead, const Wall_Model *loads, int level, double slab_thickness, int field, int *kind_mask_out,
                     Combination_Run run, int no_partial_factors, int variable_unfavourable,
                     int half_live_load_permanent, int permanent_unfavourable, int situation, double wall_length);

// The smaller design load with the lower factors; with
// permanent_unfavourable a permanent load takes its upper factor, and the
// permanent half of a split row 1.35 (1.0 without partial factors).
double Min_Slab_Load(int lead, const Wall_Model *loads, int level, double slab_thickness, int field, int *kind_mask_out,
                     Combination_Run run, int no_partial_factors, int variable_unfavourable,
                     int half_live_load_permanent, int permanent_unfavourable, int situation, double wall_length);

// Max_Slab_Load (q_max) and Min_Slab_Load (q_min) of the three fields 0..2
// of one level, the same values by the same rules, with the situation's
// kind mask looked up once for all six.
void Slab_Level_Loads(int lead, const Wall_Model *loads, int level, double slab_thickness, Combination_Run run,
                      int no_partial_factors, int variable_unfavourable, int half_live_load_permanent,
                      int permanent_unfavourable, int situation, double wall_length, double q_max[3], double q_min[3]);

// The support reaction [kN/m per metre of slab width] of a slab over span 1
// (l1, load q1), span 2 (l2, q2) and a cantilever beyond span 2 (lk, qk),
// lengths in m, loads per metre of span: position 1 the end support at the
// start of span 1, 2 the end support between span 2 and the cantilever, any
// other value the middle support.  The end reactions take the cantilever's
// moment into the middle-support moment; the middle support takes the moment
// without it, which is the larger reaction for a downward cantilever load.
// The support moment is 0 when either span is below 0.001 m.  The caller asks only for positions whose spans are
// there (the input check refuses missing spans): position 1 needs l1 > 0,
// position 2 l2 > 0, the middle support both.
double Two_Span_Support(int position, double l1, double l2, double lk, double q1, double q2, double qk);
