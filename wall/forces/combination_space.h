// The combinations of actions that one extremization run allows at each
// place of the wall (head, foot, mid-height, load pad), pass by pass: the
// loads split into parts, each with the choices the standard gives it, so
// that every sum of one choice per part is a combination of the run's
// rules (EN 1990 6.10, 6.11b, 6.12b, 6.14b, 6.15b; DIN 1055-100 alike).
//
// The parts of a pass and their choices:
//   - each action of the load groups whose loads are rows (wall-head
//     loads, beams, loads perpendicular and parallel to the wall) and the
//     wall self-weight: the permanent loads of the group together at
//     gamma_G,sup or gamma_G,inf (one source, one factor), the variable
//     loads of one category together with their factor x psi or absent,
//     design values, accidental and seismic loads as they are; besides
//     these two the action's own states (max/min N, M and V at the place,
//     each row at the variant its state takes), so that every state of a
//     group is a sum of its parts' states;
//   - the slabs: their own states, which pair the spans' loads as the node
//     moments form them (the largest end reaction, the largest moment);
//   - the wind: absent, or one load case alone (pressure or suction,
//     across or along the wall, never two together) at its factor x psi.
// A state is taken only where its group writes all the forces of the place
// (the beams' and slabs' in-plane states carry their normal force alone,
// the horizontal loads' are empty), so that every choice is a load the
// wall can carry.
//
// Owns no module state: the extremization keeps one space per run
// (wall/forces/extremize.h) and the search of the governing combination
// reads it (wall/forces/governing_search.h).
#pragma once

#include <cstdint>
#include <vector>

#include "wall/forces/extremes.h"
#include "wall/forces/load_factors.h"
#include "wall/forces/load_groups.h"

struct Wall_Model;

// What a choice of a part is.
enum Part_Choice_Kind : int8_t {
    CHOICE_UPPER,        // every row of the part at its upper factor x psi
    CHOICE_LOWER,        // ... at its lower one (a variable load: absent)
    CHOICE_STATE,        // one of the part's extreme states
    CHOICE_WIND,         // a wind case (which: WIND_...) at its factor
    CHOICE_UNINTENDED,   // the unintended horizontal load, +delta M or -delta M
};

// One choice: its forces at the place (N compression positive, My, Vy, Mx,
// Vx, the components of Extreme_Set) and what it is.
struct Part_Choice {
    double f[FORCE_COMPONENTS];
    Part_Choice_Kind kind;
    int8_t which;    // CHOICE_STATE: the state; CHOICE_WIND: the case; CHOICE_UNINTENDED: +1 or -1
    float factor;    // CHOICE_UPPER, _LOWER, _WIND: the factor x psi
};

// The actions of a part besides the PART_... of load_groups.h.
enum { PART_GROUP_STATES = -1, PART_WIND = -2, PART_UNINTENDED = -3 };

enum { PART_NAME = 20 };

struct Combination_Part {
    int group;              // GROUP_...
    int action;             // PART_PERMANENT ... PART_SEISMIC, PART_GROUP_STATES, PART_WIND, PART_UNINTENDED
    int kind;               // Wall_Load_Kind of its loads (the wind's, the self-weight's)
    char name[PART_NAME];   // the name of the part's one row, else empty
    int first[PART_PLACES], count[PART_PLACES];   // its choices at each place
};

struct Combination_Pass {
    int lead;            // the leading category (LEAD_NONE in a frequent pass without one)
    int protocol_lead;   // the category the protocol names, -1 for the pass without a leading action
    int first_part, part_count;
};

struct Combination_Space {
    int filled;          // 1 once a run has filled it
    Combination_Run run;
    int load_planes;     // the options' planes of the run
    std::vector<Combination_Pass> passes;
    std::vector<Combination_Part> parts;
    std::vector<Part_Choice> choices;
};

// Empties space for run (its vectors keep their room).
void Begin_Combination_Space(Combination_Space *space, Combination_Run run, int load_planes);

// Adds the parts of one pass: group_sets are the pass's seven group sets,
// parts the row groups' parts (index GROUP_..., NULL where a group has
// none), wind the wind's cases.
void Add_Pass_Parts(Combination_Space *space, const Wall_Model *m, int lead, int protocol_lead,
                    const Extreme_Set *group_sets, const Group_Parts *const *parts, const Wind_Parts *wind);

// The choices of a part at a place.
inline const Part_Choice *Part_Choices(const Combination_Space &space, const Combination_Part &part, int place)
{
    return space.choices.data() + part.first[place];
}
