// The parts that the two node-moment methods share: where the wall stands
// in the section, the slab loads of a level in both variants, the four
// head reactions, and the merge of one load combination into the max/min
// slots of the work record.  Used only by wall/forces/node_moments.cpp and
// wall/forces/node_moments_ec6.cpp.
#pragma once

#include "wall/forces/extremes.h"
#include "wall/forces/node_moments.h"

struct Wall_Model;

// Storey (0 upper, 1 middle, 2 lower) and wall line (0 left, 1 middle,
// 2 right) of a situation 0..8.
struct Wall_Place {
    int storey;
    int line;
};

// false for a situation outside 0..8.
bool Place_Of_Situation(int situation, Wall_Place *out);

// The Two_Span_Support position of a wall line: left 1, middle 0, right 2.
int Reaction_Position(int line);

// q_max and q_min [kN/m2] of the fields 0..2 of one slab level.
struct Level_Loads {
    double q_max[3];
    double q_min[3];
};

// The loads of level (0..3) for the pass leading with lead; each level's
// self-weight with its own slab_thickness[level].
void Fetch_Level_Loads(int lead, const Wall_Model *model, const Node_Moment_Run *run, int level, Level_Loads *out);

// The loads of the head level (the storey's index) and of the foot level
// below it; the lower storey's foot level stays 0.
void Fetch_Node_Loads(int lead, const Wall_Model *model, const Node_Moment_Run *run, int storey, Level_Loads *head,
                      Level_Loads *foot);

// The four reactions of one level's loads at the wall line's support, each
// field at q_max or q_min: r[0] the largest and r[1] the least reaction
// (every load where it raises or lowers this support's reaction; the
// cantilever lowers the middle support's), r[2] and r[3] the mixed
// patterns of the spans that go with the node moments of the same index.
void Level_Reactions(const Wall_Model *model, int line, const Level_Loads &q, double r[4]);

// Slots of one node in the work record: the moment pair with its normal
// forces, the normal-force pair with its moments.
struct Node_Slots {
    int m_max, m_min, n_of_m_max, n_of_m_min;
    int n_max, n_min, m_of_n_max, m_of_n_min;
};
// The pairs are the record's RECORD_SLAB_M_<node> with RECORD_SLAB_N_WITH_M_<node>
// and RECORD_SLAB_N_<node> with RECORD_SLAB_M_WITH_N_<node> (wall/forces/extremes.h).
extern const Node_Slots HEAD_SLOTS;
extern const Node_Slots FOOT_SLOTS;
extern const Node_Slots MID_SLOTS;

// The shears that belong to the four extreme states of a node.
struct Node_Shears {
    double m_max, m_min, n_max, n_min;
};

// Merges combination (moment, normal force) into the node's slots; v is the
// combination's shear, kept with the state it enters.  A moment that ties
// within 0.001 keeps the smaller normal force above 0.001, a normal force
// that ties keeps the larger moment.
void Merge_Combination(Extreme_Record *work, const Node_Slots &slots, double moment, double normal, double v,
                       Node_Shears *shears);

// Merges the four combinations into the head, foot and mid-height slots
// (mid-height: normal force R_i and the mean of the two node moments),
// then finishes the record (Finish_Node_Record).  v_head and v_foot are
// the shears that go with each combination's moments.
void Merge_Node_Combinations(Extreme_Record *work, const double m_head[4], const double v_head[4],
                             const double m_foot[4], const double v_foot[4], const double r[4], double clear_height,
                             int no_vertical_slab_transfer);

// The shears RECORD_SLAB_V_WITH_M and RECORD_SLAB_V_WITH_N_<node> from the
// head, foot and mid-height shears,
// the zeroed normal forces of no_vertical_slab_transfer and the clean-up.
void Finish_Node_Record(Extreme_Record *work, const Node_Shears &head, const Node_Shears &foot, const Node_Shears &mid,
                        int no_vertical_slab_transfer);
