// Extremization over leading actions: one pass per leading category, the
// seven load groups summed per pass, the sum kept where it is extreme.
#include "wall/forces/extremize.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "wall/listing/extremize_protocol.h"
#include "wall/forces/input_check.h"
#include "wall/model/wall_model.h"

namespace {

Extremize_Outcome Outcome;
Extreme_Set Group_Sets[LOAD_GROUP_SETS];
Extreme_Record Work_Record;
// The combinations each run allows (index Combination_Run), the parts of
// the row groups and the wind's cases of the current pass.
const int COMBINATION_RUN_KINDS = COMBINATION_SEISMIC + 1;
Combination_Space Spaces[COMBINATION_RUN_KINDS];
Group_Parts Row_Group_Parts[GROUP_SUM];
Wind_Parts Wind_Cases;

// The quantity (force component) each filled state of a set is extreme in.
int State_Quantity(int s)
{
    if (s <= 7)
        return FORCE_N;
    if (s <= 15)
        return FORCE_MY;
    if (s >= 22 && s <= 29)
        return FORCE_MX;
    if (s >= 36 && s <= 41)
        return FORCE_VX;
    return FORCE_VY;
}

bool Is_Max_State(int s)
{
    if (s <= 29)
        return s % 2 == 0;
    return (s >= 36 && s <= 38) || (s >= 42 && s <= 44);
}

// Two passes reach the same extreme when their values agree to rounding.
bool Same_Extreme(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

// How a state breaks a tie between two passes.
enum Tie_Rule {
    TIE_EARLIER_PASS,   // a moment or shear state: the earlier pass keeps it
    TIE_LARGER_MOMENT,  // a normal-force state
};

// Whether the sum of a later pass (now) takes a state kept so far (kept):
// when its quantity q is more extreme, or, on the same extreme, when it is
// the less favourable for the checks the state feeds.  A normal-force
// state then takes the larger moment across the wall (and after it the
// larger one in the plane): the larger eccentricity of the same normal
// force.  A moment or shear state (the low-N states too) keeps the earlier
// pass: whether the larger or the smaller normal force beside the same
// moment is the worse depends on the check, which the complete search of
// the governing combination decides (wall/forces/governing_search.h).  On
// full equality the earlier pass keeps every state.
bool Pass_Takes_State(int q, bool is_max, Tie_Rule rule, const double *now, const double *kept)
{
    if (!Same_Extreme(now[q], kept[q]))
        return is_max ? now[q] > kept[q] : now[q] < kept[q];
    switch (rule) {
    case TIE_LARGER_MOMENT:
        for (int c : {FORCE_MY, FORCE_MX})
            if (!Same_Extreme(std::fabs(now[c]), std::fabs(kept[c])))
                return std::fabs(now[c]) > std::fabs(kept[c]);
        return false;
    case TIE_EARLIER_PASS:
    default: return false;
    }
}

int Rows(int count) { return count < 0 ? 0 : count > WALL_LOAD_ROWS ? WALL_LOAD_ROWS : count; }

bool Has_Variable(const Load_Row *rows, int count, int category)
{
    for (int i = 0; i < Rows(count); i++)
        if (rows[i].kind == LOAD_KIND_VARIABLE && rows[i].category == category)
            return true;
    return false;
}

// Whether the wall has a variable load of category in a place that makes
// it lead.  The wall and slab self-weights never do.
bool Category_Leads(const Wall_Model *m, int c)
{
    if (!Is_Leading_Category(c))
        return false;
    for (int i = 0; i < Rows(m->head_load_count); i++)
        if (m->head_loads[i].kind == LOAD_KIND_VARIABLE && m->head_loads[i].category == c)
            return true;
    if (m->beam_kind > BEAM_NONE && Has_Variable(m->beam_loads, m->beam_load_count, c))
        return true;
    for (int i = 0; i < Rows(m->slab_load_count); i++) {
        const Load_Row &r = m->slab_loads[i];
        if (r.kind == LOAD_KIND_VARIABLE && r.category == c && Slab_Row_Acts(m->situation, r.level, r.span))
            return true;
    }
    if (c == CATEGORY_WIND && m->wind_on && m->wind_kind == LOAD_KIND_VARIABLE)
        return true;
    if (m->perpendicular_on && Has_Variable(m->perpendicular_loads, m->perpendicular_count, c))
        return true;
    if (m->parallel_on && Has_Variable(m->parallel_loads, m->parallel_count, c))
        return true;
    return false;
}

// One pass: the groups, their sum, and the sum's extremes into result.
// protocol_lead: the category the protocol names, -1 for the pass without
// a leading variable action.
void Run_Pass(Wall_Model *m, const Extremize_Run &run, int lead, Extreme_Set *result, Extreme_Record *record,
              FILE *protocol, int protocol_lead)
{
    // Each group clears its own set first and the sum overwrites the last
    // one whole, so the sets are not cleared here.
    Group_Parts *parts = Row_Group_Parts;
    for (int g = 0; g < GROUP_SUM; g++)
        Clear_Group_Parts(&parts[g]);
    Head_Load_Group(m, &run, lead, &Group_Sets[GROUP_HEAD_LOADS], record, &parts[GROUP_HEAD_LOADS]);
    Beam_Load_Group(m, &run, lead, &Group_Sets[GROUP_BEAMS], &Work_Record, record, &parts[GROUP_BEAMS]);
    Slab_Load_Group(m, &run, lead, &Group_Sets[GROUP_SLABS], &Work_Record, record);
    Wind_Load_Group(m, &run, lead, &Group_Sets[GROUP_WIND], &Work_Record, record, &Wind_Cases);
    Perpendicular_Load_Group(m, &run, lead, &Group_Sets[GROUP_PERPENDICULAR], record, &parts[GROUP_PERPENDICULAR]);
    Wall_Weight_Group(m, &run, lead, &Group_Sets[GROUP_WALL_WEIGHT], record, &parts[GROUP_WALL_WEIGHT]);
    Parallel_Load_Group(m, &run, lead, &Group_Sets[GROUP_PARALLEL], record, &parts[GROUP_PARALLEL]);
    const Group_Parts *row_parts[GROUP_SUM] = {
        &parts[GROUP_HEAD_LOADS],  &parts[GROUP_BEAMS],   nullptr, nullptr, &parts[GROUP_PERPENDICULAR],
        &parts[GROUP_WALL_WEIGHT], &parts[GROUP_PARALLEL]};
    Add_Pass_Parts(&Spaces[run.run], m, lead, protocol_lead, Group_Sets, row_parts, &Wind_Cases);
    // The low-N states ask which groups raise the moment of the sum, so
    // they are formed from all seven groups before the sum.
    Form_Low_N_States(Group_Sets, GROUP_SUM);
    Sum_Extreme_Sets(&Group_Sets[GROUP_SUM], &Group_Sets[0], &Group_Sets[1], &Group_Sets[2], &Group_Sets[3],
                     &Group_Sets[4], &Group_Sets[5], &Group_Sets[6]);
    Write_Extremize_Pass_Block(protocol, m, &run, Outcome.passes == 0, run.run == COMBINATION_RARE, protocol_lead,
                               Group_Sets);

    const Extreme_Set &sum = Group_Sets[GROUP_SUM];
    for (int s = 0; s < EXTREME_STATES; s++) {
        if ((s >= 16 && s <= 21) || (s >= 30 && s <= 35))
            continue;
        const int q = State_Quantity(s);
        double now[FORCE_COMPONENTS], kept[FORCE_COMPONENTS];
        for (int c = 0; c < FORCE_COMPONENTS; c++)
            now[c] = sum.value[c][s], kept[c] = result->value[c][s];
        if (Pass_Takes_State(q, Is_Max_State(s), q == FORCE_N ? TIE_LARGER_MOMENT : TIE_EARLIER_PASS, now, kept))
            for (int c = 0; c < FORCE_COMPONENTS; c++)
                result->value[c][s] = sum.value[c][s];
    }
    // A low-N state is kept by its moment, as the moment state it starts
    // from: the pass with the larger moment (max) or the smaller (min).
    for (int k = 0; k < LOW_N_STATES; k++) {
        const Low_N_Source &src = Low_N_Source_Of(k);
        double now[FORCE_COMPONENTS], kept[FORCE_COMPONENTS];
        for (int c = 0; c < FORCE_COMPONENTS; c++)
            now[c] = sum.low_n[c][k], kept[c] = result->low_n[c][k];
        if (Pass_Takes_State(src.quantity, src.is_max, TIE_EARLIER_PASS, now, kept))
            for (int c = 0; c < FORCE_COMPONENTS; c++)
                result->low_n[c][k] = sum.low_n[c][k];
    }
}

}  // namespace

int Extremize_Forces(Wall_Model *m, Combination_Run run, FILE *protocol)
{
    assert(m && m->options);
    // Only an ultimate-limit-state run writes its protocol.
    if (run == COMBINATION_RARE || run == COMBINATION_FREQUENT)
        protocol = nullptr;
    Outcome = Extremize_Outcome{};
    Take_Extremize_Run(m, run, &Outcome.parameters);
    const Extremize_Run &params = Outcome.parameters;

    Extreme_Record *record;
    Extreme_Set *result;
    switch (run) {
    case COMBINATION_RARE:
        record = &m->sls_extremes;
        result = &m->sls_set;
        break;
    case COMBINATION_FREQUENT:
        record = &m->sls2_extremes;
        result = &m->sls2_set;
        break;
    default:
        record = &m->uls_extremes;
        result = &m->uls_set;
        break;
    }
    Write_Extremize_Protocol_Head(protocol);
    Begin_Combination_Space(&Spaces[run], run, params.load_planes);
    Init_Extreme_Record(record, 1);
    Init_Extreme_Set(result, 1);
    // The beams' mid-height shear pair is not set by the initialiser.
    record->value[RECORD_BEAM_VY_MID] = EXTREME_MAX_START;
    record->value[RECORD_BEAM_VY_MID + 1] = EXTREME_MIN_START;

    // A fixed lead without a load of its own would leave the wall without
    // any pass: every category then leads in turn instead.
    int fixed = m->lead_action;
    if (fixed != -1 && !(fixed >= 0 && fixed < ACTION_CATEGORIES && Category_Leads(m, fixed))) {
        Outcome.lead_ignored = 1;
        fixed = -1;
    }

    for (int c = 0; c < ACTION_CATEGORIES; c++) {
        if (!Is_Leading_Category(c))
            continue;
        if (fixed >= 0 && c != fixed)
            continue;
        int lead = c, protocol_lead = c;
        if (!Category_Leads(m, c)) {
            protocol_lead = -1;
            if (c != CATEGORY_WIND || Outcome.passes > 0)
                continue;
            // The pass without a leading variable action.  It counts as
            // category 7; the frequent combination gives every variable load
            // its quasi-permanent value there.
            lead = run == COMBINATION_FREQUENT ? LEAD_NONE : CATEGORY_WIND;
        }
        Run_Pass(m, params, lead, result, record, protocol, protocol_lead);
        Outcome.passes++;
    }

    Clean_Extreme_Set(result);
    Write_Extremize_Total(protocol, m, &params, result);
    Clean_Extreme_Record(record);
    return params.kind_mask;
}

const Extremize_Outcome *Last_Extremize_Run() { return &Outcome; }

const Combination_Space *Extremize_Space(Combination_Run run)
{
    const int k = static_cast<int>(run);
    return k >= 0 && k < COMBINATION_RUN_KINDS && Spaces[k].filled ? &Spaces[k] : nullptr;
}

const Extreme_Set *Extremize_Group_Set(int group)
{
    return group >= 0 && group < LOAD_GROUP_SETS ? &Group_Sets[group] : nullptr;
}

void Reset_Extremize_Module()
{
    Outcome = Extremize_Outcome{};
    for (Extreme_Set &s : Group_Sets)
        s = Extreme_Set{};
    Work_Record = Extreme_Record{};
    for (Combination_Space &space : Spaces)
        space = Combination_Space{};
    Clear_Factor_Use_Flags();
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("wall", Reset_Extremize_Module);
