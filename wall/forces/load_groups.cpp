// Load-group contributions of one extremization pass.  A load row enters in
// two variants (value x upper factor x psi, value x lower factor x psi);
// each max/min pair of states takes the variant that is extreme for its own
// quantity at its own location, the upper one counting as the larger
// unless the lower one exceeds it by at least 0.001.
#include "wall/forces/load_groups.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <iterator>

#include "wall/forces/head_loads.h"
#include "wall/forces/node_moments.h"
#include "wall/model/wall_model.h"

namespace {

// These numbers also index the place dimension of Group_Parts::uniform: Add_Uniform copies
// location n to place n. The order head, foot, mid, pad must therefore stay in step with the n_max
// list of the beam group.
enum { AT_HEAD, AT_FOOT, AT_MID, AT_PAD, LOCATIONS };

// The five forces of one variant at the four locations.
struct Variant {
    // Indexed by location, then by force component. The groups work with an array of two: element
    // 0 holds the row at its upper factor, element 1 at its lower factor, and both start at zero
    // so that unset forces contribute nothing.
    double f[LOCATIONS][FORCE_COMPONENTS];
};

// A max/min pair of set states: its quantity and location.
struct State_Pair {
    // quantity is the force component that decides which variant counts as the larger one;
    // location is where it is compared and also where the forces added to the two states are taken
    // from.
    int max, min, quantity, location;
};

// A max state may appear only once, because Make_Pair_Positions keeps a single position for it.
// The pad has pairs for N, My and Mx but none for the shears.
constexpr State_Pair every_pair[] = {
    {STATE_N_MAX_HEAD, STATE_N_MIN_HEAD, FORCE_N, AT_HEAD},
    {STATE_N_MAX_FOOT, STATE_N_MIN_FOOT, FORCE_N, AT_FOOT},
    {STATE_N_MAX_MID, STATE_N_MIN_MID, FORCE_N, AT_MID},
    {STATE_N_MAX_PAD, STATE_N_MIN_PAD, FORCE_N, AT_PAD},
    {STATE_MY_MAX_HEAD, STATE_MY_MIN_HEAD, FORCE_MY, AT_HEAD},
    {STATE_MY_MAX_FOOT, STATE_MY_MIN_FOOT, FORCE_MY, AT_FOOT},
    {STATE_MY_MAX_MID, STATE_MY_MIN_MID, FORCE_MY, AT_MID},
    {STATE_MY_MAX_PAD, STATE_MY_MIN_PAD, FORCE_MY, AT_PAD},
    {STATE_MX_MAX_HEAD, STATE_MX_MIN_HEAD, FORCE_MX, AT_HEAD},
    {STATE_MX_MAX_FOOT, STATE_MX_MIN_FOOT, FORCE_MX, AT_FOOT},
    {STATE_MX_MAX_MID, STATE_MX_MIN_MID, FORCE_MX, AT_MID},
    {STATE_MX_MAX_PAD, STATE_MX_MIN_PAD, FORCE_MX, AT_PAD},
    {STATE_VX_MAX_HEAD, STATE_VX_MIN_HEAD, FORCE_VX, AT_HEAD},
    {STATE_VX_MAX_FOOT, STATE_VX_MIN_FOOT, FORCE_VX, AT_FOOT},
    {STATE_VX_MAX_MID, STATE_VX_MIN_MID, FORCE_VX, AT_MID},
    {STATE_VY_MAX_HEAD, STATE_VY_MIN_HEAD, FORCE_VY, AT_HEAD},
    {STATE_VY_MAX_FOOT, STATE_VY_MIN_FOOT, FORCE_VY, AT_FOOT},
    {STATE_VY_MAX_MID, STATE_VY_MIN_MID, FORCE_VY, AT_MID},
};

// 0 when the upper variant goes to the max state, 1 when the lower does.
int Max_Variant(double upper, double lower) { return upper > lower - 0.001 ? 0 : 1; }

// Adds the five components of the chosen variants at the pair's location.
void Add_Chosen(Extreme_Set *set, const State_Pair &p, const Variant v[2], int to_max)
{
    // All components move together, so that a state stays one set of forces that act at the same
    // time. If the upper variant has N 135 and My -2.7 and the lower one N 100 and My -2.0, the
    // N-max state gets 135 with -2.7 and the N-min state 100 with -2.0.
    for (int c = 0; c < FORCE_COMPONENTS; c++) {
        // The rows superpose by addition, so the set must have been cleared before the first row.
        set->value[c][p.max] += v[to_max].f[p.location][c];
        // The min state takes the variant the max state did not take; thus every row enters both
        // states once, even when its two variants are equal.
        set->value[c][p.min] += v[1 - to_max].f[p.location][c];
    }
}

// The variant rule on one pair by its own quantity.
void Add_By_Own(Extreme_Set *set, const State_Pair &p, const Variant v[2])
{
    // Negative values swap the variants: with -13.5 from the upper and -10 from the lower factor,
    // -13.5 > -10.001 is false, so the max state gets the lower variant (-10) and the min state
    // -13.5.
    Add_Chosen(set, p, v, Max_Variant(v[0].f[p.location][p.quantity], v[1].f[p.location][p.quantity]));
}

// The position in every_pair of each max state, -1 for the other states:
// the groups look pairs up for every load row.
struct Pair_Positions {
    // Indexed by state number, not by pair number.
    int of[EXTREME_STATES];
};
constexpr Pair_Positions Make_Pair_Positions()
{
    Pair_Positions x{};
    // Position 0 is a valid pair, so zero cannot stand for "no pair" and the entries are set to -1
    // first.
    for (int &i : x.of)
        i = -1;
    for (int i = 0; i < static_cast<int>(std::size(every_pair)); i++)
        x.of[every_pair[i].max] = i;
    return x;
}
// Built at compile time from every_pair, so a change of that table needs no second edit here.
constexpr Pair_Positions pair_positions = Make_Pair_Positions();

// Takes max states only. A min state has no position of its own and fails the assertion; callers
// that need the min state read it from the pair that is returned.
const State_Pair &Pair_Of(int max_state)
{
    assert(max_state >= 0 && max_state < EXTREME_STATES && pair_positions.of[max_state] >= 0);
    return every_pair[pair_positions.of[max_state]];
}

// A negative count gives no rows and a count beyond the table is cut to its size. Load_Kind_Mask
// limits its counts in the same way, so the kind mask and the groups look at the same rows.
int Rows(int count) { return count < 0 ? 0 : count > WALL_LOAD_ROWS ? WALL_LOAD_ROWS : count; }

// Record merges: a max slot takes the larger, a min slot the smaller value.
void Merge_Max(Extreme_Record *r, int slot, double v) { r->value[slot] = std::max(r->value[slot], v); }
// The groups merge into the listing record and do not clear it, so it gathers the envelope over as
// many passes as the caller runs with the same record.
void Merge_Min(Extreme_Record *r, int slot, double v) { r->value[slot] = std::min(r->value[slot], v); }

// Record pair (max, min) := the largest of the set's max states and the
// smallest of its min states of one component.
void Merge_Set_Extremes(Extreme_Record *r, int max_slot, int min_slot, const Extreme_Set *set, int component,
                        std::initializer_list<int> max_states, std::initializer_list<int> min_states)
{
    double hi = EXTREME_MAX_START, lo = EXTREME_MIN_START;
    for (int s : max_states)
        hi = std::max(hi, set->value[component][s]);
    for (int s : min_states)
        lo = std::min(lo, set->value[component][s]);
    // The extreme of the listed states is found first and then has to beat what earlier merges
    // left in the slot.
    Merge_Max(r, max_slot, hi);
    Merge_Min(r, min_slot, lo);
}

// Record pair := one max and one min state of a component.
void Merge_State_Pair(Extreme_Record *r, int max_slot, int min_slot, const Extreme_Set *set, int component,
                      int max_state, int min_state)
{
    Merge_Max(r, max_slot, set->value[component][max_state]);
    Merge_Min(r, min_slot, set->value[component][min_state]);
}

// A wall that is not held has no slab group, no mid-height forces from the other groups, and a
// foot eccentricity of zero.
bool Held(const Wall_Model *m) { return m->support_kind > SUPPORT_FREE_STANDING; }

// The factors of a load row; with permanent_unfavourable a permanent load
// has no favourable variant (lower = upper), as the slabs and the
// self-weight have it.
void Row_Factors(const Extremize_Run *run, int lead, const Load_Row &row, double *up, double *low, double *psi)
{
    // The one switch no_partial_factors is passed twice, for the combination factor and for the
    // partial factors. In the serviceability runs it is 1, yet psi still applies there, because
    // the rare and frequent branches of Combination_Factor do not look at it. The call also marks
    // the kind and category as used for the results listing.
    Get_Load_Factors(lead, row.kind, row.category, run->run, run->kind_mask, run->no_partial_factors,
                     run->variable_unfavourable, run->no_partial_factors, up, low, psi);
    // With the option on, a permanent row at 1.35 / 1.0 becomes 1.35 / 1.35, and the min states
    // carry the increased load too.
    if (row.kind == LOAD_KIND_PERMANENT && run->permanent_unfavourable)
        *low = *up;
}

// The factors a load row of kind and category takes in the pass leading
// with lead, times its combination factor (the upper and the lower one), as
// the groups form them; no factor-use flag is touched.
void Row_Label_Factors(const Extremize_Run *run, int lead, int kind, int category, double *up, double *low)
{
    // The rules repeat those of Get_Load_Factors together with Row_Factors, but without the flags
    // those set. A change of the factor rules there has to be made here as well, otherwise the
    // factors stored with the parts no longer match the forces.
    double u = 0.0, l = 0.0, psi = 0.0;
    switch (kind) {
    case LOAD_KIND_DESIGN: u = l = psi = 1.0; break;
    case LOAD_KIND_PERMANENT:
        Partial_Factors(kind, run->run, run->kind_mask, run->no_partial_factors, run->variable_unfavourable, &u, &l);
        if (run->permanent_unfavourable)
            l = u;
        psi = 1.0;
        break;
    case LOAD_KIND_VARIABLE:
        Partial_Factors(kind, run->run, run->kind_mask, run->no_partial_factors, run->variable_unfavourable, &u, &l);
        // An office load (A/B) that does not lead in the persistent run gives 1.5 x 0.7 = 1.05 for
        // the upper and 0 for the lower product; when it leads, psi is 1.0 and the upper product
        // 1.5.
        psi = Combination_Factor(run->run, lead, category, run->kind_mask, run->no_partial_factors);
        break;
    case LOAD_KIND_ACCIDENTAL:
    // The one factor stands in all three values, and as it is 1 or 0 the product with psi does not
    // change it.
    case LOAD_KIND_SEISMIC: u = l = psi = Exceptional_Load_Factor(kind, run->run, run->kind_mask); break;
    default: break;
    }
    *up = u * psi;
    *low = l * psi;
}

// The set of the action of a row in parts (NULL without parts or without an
// action), cleared at the action's first row, which also gives the
// action's factors.
Extreme_Set *Part_Set(Group_Parts *parts, int action, int row, double upper, double lower)
{
    // Action -1 comes from Part_Action_Of for a row that belongs to no part; such a row still
    // enters the group's own set.
    if (!parts || action < 0)
        return nullptr;
    // The increment counts the row and at the same time detects the first one. The other fields of
    // an action are filled only here, so they mean something only while its row count is not zero.
    if (parts->rows[action]++ == 0) {
        Init_Extreme_Set(&parts->set[action], 0);
        parts->first_row[action] = row;
        // One pair of factors can stand for the whole action: its rows share the kind and, if
        // variable, the category, and the pass has one leading action.
        parts->upper[action] = upper;
        parts->lower[action] = lower;
        // Taken as known until the beam group finds a row for which it cannot derive these forces.
        parts->uniform_known[action] = 1;
        // Add_Uniform only adds, so the sums of an earlier pass have to go before the first row of
        // this one.
        std::memset(parts->uniform[action], 0, sizeof parts->uniform[action]);
    }
    return &parts->set[action];
}

// The row's two variants into the action's forces with every row at its
// upper and at its lower factor.
void Add_Uniform(Group_Parts *parts, int action, const Variant v[2])
{
    // Part_Set must have been called for the same row before this, since its first-row branch
    // zeroes the sums that are added to here.
    if (!parts || action < 0)
        return;
    // Unlike the states of a set, the variants are not exchanged by size: index 0 stays "all rows
    // at the upper factor" and index 1 "all rows at the lower factor", even where a row has the
    // opposite sign.
    for (int k = 0; k < 2; k++)
        for (int place = 0; place < LOCATIONS; place++)
            for (int c = 0; c < FORCE_COMPONENTS; c++)
                parts->uniform[action][k][place][c] += v[k].f[place][c];
}

}  // namespace

// Each category of a variable load is an action of its own, since the categories take different
// psi values in a pass; category 7 gives PART_VARIABLE + 7. An unknown kind or a category outside
// the table gives -1, and callers then keep no part for the row.
int Part_Action_Of(int kind, int category)
{
    switch (kind) {
    case LOAD_KIND_PERMANENT: return PART_PERMANENT;
    case LOAD_KIND_VARIABLE: return category >= 0 && category < ACTION_CATEGORIES ? PART_VARIABLE + category : -1;
    case LOAD_KIND_DESIGN: return PART_DESIGN;
    case LOAD_KIND_ACCIDENTAL: return PART_ACCIDENTAL;
    case LOAD_KIND_SEISMIC: return PART_SEISMIC;
    default: return -1;
    }
}

// Resetting the row counts is enough, because Part_Set initialises all other fields of an action
// when its count is still zero.
void Clear_Group_Parts(Group_Parts *parts)
{
    assert(parts);
    for (int &r : parts->rows)
        r = 0;
}

void Take_Extremize_Run(const Wall_Model *m, Combination_Run run, Extremize_Run *out)
{
    // The options are read through the model, so they must be attached before a run is taken.
    assert(m && m->options && out);
    const Masonry_Design_Options &o = *m->options;
    *out = Extremize_Run{};
    out->run = run;
    // The mask covers the whole wall, not one group: an accidental load in any acting table
    // changes the factors of all groups in the accidental run.
    out->kind_mask = Load_Kind_Mask(m, m->situation);
    // From here on the groups read only this value, which already holds 1 for the serviceability
    // runs; they need not ask for the kind of run again.
    out->no_partial_factors = Run_Factors_Off(run, o.no_partial_factors);
    out->variable_unfavourable = o.variable_unfavourable;
    out->permanent_unfavourable = o.permanent_unfavourable;
    out->load_planes = o.load_planes;
    // For a free-standing wall both values keep the zero of the reset, and the foot moments that
    // depend on them vanish without a further test in the groups.
    if (Held(m)) {
        out->e_foot = o.foot_eccentricity * 0.01;
        out->foot_share = o.head_load_foot_share;
    }
    // A multiplier of 1 or 0 in place of a switch: the groups compute the pad forces with it in
    // any case and get zeros unless there is a girder, its pad is switched on and the web height
    // is not practically zero.
    out->pad_factor = (m->beam_kind == BEAM_GIRDER && m->load_pad_on && m->beam_web_height > 0.001) ? 1.0 : 0.0;
    // Filled even when there is no pad; the groups use it only multiplied by pad_factor or after
    // testing it.
    out->pad_thickness = m->beam_web_height * 0.01;
    out->norm_code = Norm_Code(m->norm_choice);
    // Found once per run and handed by the slab group to its node-moment computation, so that all
    // passes work with the same modulus.
    out->e_modulus = Node_Moment_E_Modulus(m, &out->e_modulus_source);
}

// --- Group 0: wall-head loads ------------------------------------------------

void Head_Load_Group(const Wall_Model *m, const Extremize_Run *run, int lead, Extreme_Set *set, Extreme_Record *record,
                     Group_Parts *parts)
{
    assert(m && run && set && record);
    // The set is cleared before the early return, so a wall without head loads contributes zeros
    // and not the forces of an earlier pass.
    Init_Extreme_Set(set, 0);
    const int rows = Rows(m->head_load_count);
    if (rows == 0)
        return;
    const Wall_Derived_Geometry &g = m->derived;
    const double h = g.clear_height, l = g.calc_length, d = g.calc_thickness;
    const double e_f = run->e_foot, P = run->pad_factor, t_p = run->pad_thickness;
    const bool held = Held(m);
    // The pad moment divides by the height.
    assert(h > 0);

    for (int i = 0; i < rows; i++) {
        const Head_Load_Row &row = m->head_loads[i];
        // Half the difference between bearing width and wall thickness; 0.005 is the 0.01 applied
        // to thicknesses elsewhere, halved. A bearing of 17.5 on a thickness of 24 gives (17.5 -
        // 24) x 0.005 = -0.0325, which shifts the eccentricity of the row by that amount.
        const double bearing_offset = (g.head_bearing - d) * 0.005;
        const double a = row.e_z + bearing_offset;
        Head_Load_Variants top, bottom;
        // The row is evaluated twice, with the last flag 1 for the head and 0 for the foot. Of the
        // foot result only the two moments are used: the normal force and the shears of a head
        // load pass down the wall unchanged and are taken from the head result.
        Head_Load_Forces(m, i, lead, run->run, run->kind_mask, run->no_partial_factors, run->no_partial_factors,
                         run->variable_unfavourable, l, e_f, -a, h, 1, &top);
        Head_Load_Forces(m, i, lead, run->run, run->kind_mask, run->no_partial_factors, run->no_partial_factors,
                         run->variable_unfavourable, l, e_f, -a, h, 0, &bottom);
        Variant v[2] = {};
        for (int k = 0; k < 2; k++) {
            double(*f)[FORCE_COMPONENTS] = v[k].f;
            const double n = top.n[k];
            f[AT_HEAD][FORCE_N] = n;
            f[AT_HEAD][FORCE_MY] = top.my[k];
            f[AT_HEAD][FORCE_VY] = top.vy[k];
            f[AT_HEAD][FORCE_VX] = top.vx[k];
            // The moment along the wall enters the set with its sign reversed; the foot value
            // below reverses it too, and the mid-height mean relies on both having the same sign.
            f[AT_HEAD][FORCE_MX] = -top.mx[k];

            f[AT_FOOT][FORCE_N] = n;
            f[AT_FOOT][FORCE_VY] = top.vy[k];
            f[AT_FOOT][FORCE_VX] = top.vx[k];
            f[AT_FOOT][FORCE_MY] = bottom.my[k];
            // The share of the head moment reaches the foot only when no foot eccentricity is
            // given, for then that eccentricity determines the foot moment. The load must also be
            // eccentric at the head. With a share of 0.5 and a head moment of -2, the foot moment
            // changes by -1.
            if (run->foot_share > 0.001 && std::fabs(a) > 0.001 && std::fabs(e_f) < 0.001)
                f[AT_FOOT][FORCE_MY] += run->foot_share * top.my[k];
            // The shear at the head adds its moment over the full height. A shear of 10 over h =
            // 2.5 with a foot value of 4 gives -(25 + 4) = -29.
            f[AT_FOOT][FORCE_MX] = -(top.vx[k] * h + bottom.mx[k]);

            if (held) {
                f[AT_MID][FORCE_N] = n;
                f[AT_MID][FORCE_VY] = top.vy[k];
                f[AT_MID][FORCE_VX] = top.vx[k];
                // The moment runs in a straight line between head and foot, so its mid-height
                // value is the mean. This has to follow the foot moment, including the share added
                // to it above. Without support the mid-height forces stay zero.
                f[AT_MID][FORCE_MY] = (f[AT_HEAD][FORCE_MY] + f[AT_FOOT][FORCE_MY]) / 2;
                f[AT_MID][FORCE_MX] = (f[AT_HEAD][FORCE_MX] + f[AT_FOOT][FORCE_MX]) / 2;
            }

            // The pad lies t_p below the head: the moment across the wall
            // there lies on the line from the head moment -a N to the foot
            // moment e_f N.
            f[AT_PAD][FORCE_N] = P * n;
            // With a = 0.05, e_f = 0, t_p = 0.25, h = 2.5 and n = 100, the factor is 0.05 x (0.1 -
            // 1) = -0.045 and the moment -4.5, a tenth less than the -5 at the head.
            f[AT_PAD][FORCE_MY] = P * n * (a * (t_p / h - 1) + e_f * t_p / h);
            f[AT_PAD][FORCE_MX] = P * t_p * top.vx[k];
        }
        double up, low;
        // The variants already contain their factors; these two products are only stored with the
        // part to tell which factors its action had.
        Row_Label_Factors(run, lead, row.kind, row.category, &up, &low);
        const int action = Part_Action_Of(row.kind, row.category);
        Extreme_Set *part = Part_Set(parts, action, i, up, low);
        // Set and part get the same choice of variants, because the choice depends on the row
        // alone. The parts of all actions therefore add up to the group's set, apart from rows
        // without an action.
        for (Extreme_Set *target : {set, part}) {
            if (!target)
                continue;
            for (const State_Pair &p : every_pair) {
                // Head, foot and mid-height pairs each decide by their own value; only the pad is
                // coupled to another location.
                if (p.location != AT_PAD) {
                    Add_By_Own(target, p, v);
                    continue;
                }
                // The pad follows the head pair of its quantity.
                const int head_max = p.quantity == FORCE_N    ? STATE_N_MAX_HEAD
                                     : p.quantity == FORCE_MY ? STATE_MY_MAX_HEAD
                                                              : STATE_MX_MAX_HEAD;
                // Deciding by the head value keeps a pad state and the matching head state on the
                // same variant of every row. Decided by its own value, the pad could take a row at
                // its upper factor while the head has it at the lower one. The pad has no shear
                // pairs, so Mx is the only case left.
                const State_Pair &hp = Pair_Of(head_max);
                Add_Chosen(target, p, v, Max_Variant(v[0].f[AT_HEAD][hp.quantity], v[1].f[AT_HEAD][hp.quantity]));
            }
        }
        Add_Uniform(parts, action, v);
    }

    // One N pair in the record covers head, foot and mid-height; the pad is not part of it. The
    // two shears below are recorded in the same way, while the moments keep a pair for each
    // location.
    Merge_Set_Extremes(record, RECORD_HEAD_LOAD_N, RECORD_HEAD_LOAD_N + 1, set, FORCE_N,
                       {STATE_N_MAX_HEAD, STATE_N_MAX_FOOT, STATE_N_MAX_MID},
                       {STATE_N_MIN_HEAD, STATE_N_MIN_FOOT, STATE_N_MIN_MID});
    Merge_State_Pair(record, RECORD_HEAD_LOAD_MY_HEAD, RECORD_HEAD_LOAD_MY_HEAD + 1, set, FORCE_MY, STATE_MY_MAX_HEAD,
                     STATE_MY_MIN_HEAD);
    Merge_State_Pair(record, RECORD_HEAD_LOAD_MY_FOOT, RECORD_HEAD_LOAD_MY_FOOT + 1, set, FORCE_MY, STATE_MY_MAX_FOOT,
                     STATE_MY_MIN_FOOT);
    Merge_State_Pair(record, RECORD_HEAD_LOAD_MY_MID, RECORD_HEAD_LOAD_MY_MID + 1, set, FORCE_MY, STATE_MY_MAX_MID,
                     STATE_MY_MIN_MID);
    // The three Mx pairs of the head loads are stored the other way round from the rest: the max
    // goes to the second slot and the min to the first. Readers of the record have to follow this
    // order.
    Merge_State_Pair(record, RECORD_HEAD_LOAD_MX_HEAD + 1, RECORD_HEAD_LOAD_MX_HEAD, set, FORCE_MX, STATE_MX_MAX_HEAD,
                     STATE_MX_MIN_HEAD);
    Merge_State_Pair(record, RECORD_HEAD_LOAD_MX_FOOT + 1, RECORD_HEAD_LOAD_MX_FOOT, set, FORCE_MX, STATE_MX_MAX_FOOT,
                     STATE_MX_MIN_FOOT);
    Merge_State_Pair(record, RECORD_HEAD_LOAD_MX_MID + 1, RECORD_HEAD_LOAD_MX_MID, set, FORCE_MX, STATE_MX_MAX_MID,
                     STATE_MX_MIN_MID);
    Merge_Set_Extremes(record, RECORD_HEAD_LOAD_VX, RECORD_HEAD_LOAD_VX + 1, set, FORCE_VX,
                       {STATE_VX_MAX_HEAD, STATE_VX_MAX_FOOT, STATE_VX_MAX_MID},
                       {STATE_VX_MIN_HEAD, STATE_VX_MIN_FOOT, STATE_VX_MIN_MID});
    Merge_Set_Extremes(record, RECORD_HEAD_LOAD_VY, RECORD_HEAD_LOAD_VY + 1, set, FORCE_VY,
                       {STATE_VY_MAX_HEAD, STATE_VY_MAX_FOOT, STATE_VY_MAX_MID},
                       {STATE_VY_MIN_HEAD, STATE_VY_MIN_FOOT, STATE_VY_MIN_MID});
}

// --- Group 1: beams ----------------------------------------------------------

namespace {

// Where the twelve listing values of a beam row go in the record.
const int beam_result_slots[BEAM_RESULTS] = {RECORD_BEARING_1,     RECORD_BEARING_1 + 1, RECORD_BEARING_2,
                                             RECORD_BEARING_2 + 1, RECORD_WIDTH_HEAD_1,  RECORD_WIDTH_HEAD_2,
                                             RECORD_WIDTH_PAD_1,   RECORD_WIDTH_PAD_2,   RECORD_WIDTH_MID_1,
                                             RECORD_WIDTH_MID_2,   RECORD_WIDTH_FOOT_1,  RECORD_WIDTH_FOOT_2};

}  // namespace

// Each row goes through Beam_Load_Forces, which works on the set directly and hands back twelve
// listing values. Of those, the bearing forces are summed over the rows and the widths reduced to
// the largest; after the loop the state extremes are merged from the finished set.
void Beam_Load_Group(const Wall_Model *m, const Extremize_Run *run, int lead, Extreme_Set *set, Extreme_Record *work,
                     Extreme_Record *record, Group_Parts *parts)
{
    assert(m && run && set && work && record);
    Init_Extreme_Set(set, 0);
    if (m->beam_kind <= BEAM_NONE || m->beam_load_count <= 0)
        return;
    const Wall_Derived_Geometry &g = m->derived;
    // Max and min of the first bearing, then of the second. The rows act together, so their
    // bearing forces must be complete before they are merged as extremes.
    double bearing_sums[4] = {};
    for (int i = 0; i < Rows(m->beam_load_count); i++) {
        const Load_Row &row = m->beam_loads[i];
        double up, low, psi;
        Row_Factors(run, lead, row, &up, &low, &psi);
        // A permanent row of 20 gives 27 and 20 in the persistent run, or 27 twice when permanent
        // loads count as unfavourable.
        const double f1_up = row.value * up * psi, f1_low = row.value * low * psi;
        double f2_up = 0.0, f2_low = 0.0;
        // Only the arrangement with two girders has a second load; for the other kinds value_2 of
        // the row is ignored, whatever it holds.
        if (m->beam_kind == BEAM_TWO_GIRDERS) {
            f2_up = row.value_2 * up * psi;
            f2_low = row.value_2 * low * psi;
        }
        double results[BEAM_RESULTS];
        Beam_Load_Forces(m, set, m->support_kind, g.calc_length, g.clear_height, run->e_foot, m->free_edge_length,
                         f1_up, f1_low, f2_up, f2_low, results);
        const int action = Part_Action_Of(row.kind, row.category);
        // The row is run a second time on the set of its action. The listing values of that call
        // are dropped, since the first call has already supplied them and the bearing sums would
        // count the row twice.
        if (Extreme_Set *part = Part_Set(parts, action, i, up * psi, low * psi)) {
            double unused[BEAM_RESULTS];
            Beam_Load_Forces(m, part, m->support_kind, g.calc_length, g.clear_height, run->e_foot, m->free_edge_length,
                             f1_up, f1_low, f2_up, f2_low, unused);
            // Every state of a beam load follows its normal force, so that
            // the N-max and N-min states are the rows at their upper and at
            // their lower factor, unless a load pulls.
            if (!(f1_up >= f1_low && f2_up >= f2_low && f1_low >= 0.0 && f2_low >= 0.0))
                parts->uniform_known[action] = 0;
        }
        // The row's twelve values are all this loop reads of it: they go
        // straight from the results, the work record is not needed per row.
        for (int k = 0; k < BEAM_RESULTS; k++) {
            const int slot = beam_result_slots[k];
            // Widths are compared, not added: a row that needs less width than another one has no
            // effect on the listing.
            if (slot >= RECORD_WIDTHS_FIRST && slot <= RECORD_WIDTHS_LAST)   // the widest of the rows
                record->value[slot] = std::max(record->value[slot], results[k]);
            else {
                // The offset from the first bearing slot is the index into the sums, which
                // requires the two bearing pairs to follow each other in the record.
                assert(slot >= RECORD_BEARING_1 && slot < RECORD_BEARING_1 + 4);   // A, then A_2
                bearing_sums[slot - RECORD_BEARING_1] += results[k];
            }
        }
    }
    // The work record leaves the group cleared, as the next group expects.
    Init_Extreme_Record(work, 0);
    // Beam rows have no variants in this function to pass to Add_Uniform, so the forces with all
    // rows at one factor are read back from the N states of each action's set.
    if (parts)
        for (int a = 0; a < PART_ACTIONS; a++) {
            // Actions without rows have stale fields, and for those marked as not known the N
            // states may mix upper and lower factors; their uniform values stay as they are.
            if (!parts->rows[a] || !parts->uniform_known[a])
                continue;
            // In the order of the place index, which the loop below uses for both arrays.
            const int n_max[PART_PLACES] = {STATE_N_MAX_HEAD, STATE_N_MAX_FOOT, STATE_N_MAX_MID, STATE_N_MAX_PAD};
            for (int place = 0; place < PART_PLACES; place++)
                for (int c = 0; c < FORCE_COMPONENTS; c++) {
                    parts->uniform[a][0][place][c] = parts->set[a].value[c][n_max[place]];
                    // Relies on each N-min state having the number directly after its N-max state.
                    parts->uniform[a][1][place][c] = parts->set[a].value[c][n_max[place] + 1];
                }
        }

    // The sums start at zero, so a bearing that gets no load is merged as zero once the wall has
    // beam rows.
    Merge_Max(record, RECORD_BEARING_1, bearing_sums[0]);
    Merge_Min(record, RECORD_BEARING_1 + 1, bearing_sums[1]);
    Merge_Max(record, RECORD_BEARING_2, bearing_sums[2]);
    Merge_Min(record, RECORD_BEARING_2 + 1, bearing_sums[3]);
    Merge_State_Pair(record, RECORD_BEAM_N_HEAD, RECORD_BEAM_N_HEAD + 1, set, FORCE_N, STATE_N_MAX_HEAD,
                     STATE_N_MIN_HEAD);
    Merge_State_Pair(record, RECORD_BEAM_N_MID, RECORD_BEAM_N_MID + 1, set, FORCE_N, STATE_N_MAX_MID, STATE_N_MIN_MID);
    Merge_State_Pair(record, RECORD_BEAM_N_FOOT, RECORD_BEAM_N_FOOT + 1, set, FORCE_N, STATE_N_MAX_FOOT,
                     STATE_N_MIN_FOOT);
    Merge_State_Pair(record, RECORD_BEAM_MY_HEAD, RECORD_BEAM_MY_HEAD + 1, set, FORCE_MY, STATE_MY_MAX_HEAD,
                     STATE_MY_MIN_HEAD);
    Merge_State_Pair(record, RECORD_BEAM_MY_FOOT, RECORD_BEAM_MY_FOOT + 1, set, FORCE_MY, STATE_MY_MAX_FOOT,
                     STATE_MY_MIN_FOOT);
    Merge_State_Pair(record, RECORD_BEAM_MY_MID, RECORD_BEAM_MY_MID + 1, set, FORCE_MY, STATE_MY_MAX_MID,
                     STATE_MY_MIN_MID);
    Merge_Set_Extremes(record, RECORD_BEAM_MX, RECORD_BEAM_MX + 1, set, FORCE_MX,
                       {STATE_MX_MAX_HEAD, STATE_MX_MAX_FOOT, STATE_MX_MAX_MID},
                       {STATE_MX_MIN_HEAD, STATE_MX_MIN_FOOT, STATE_MX_MIN_MID});
    Merge_State_Pair(record, RECORD_BEAM_N_PAD, RECORD_BEAM_N_PAD + 1, set, FORCE_N, STATE_N_MAX_PAD, STATE_N_MIN_PAD);
    // The shears across the wall: the max from the max state, the min from
    // the min state of each location.
    Merge_State_Pair(record, RECORD_BEAM_VY_HEAD, RECORD_BEAM_VY_HEAD + 1, set, FORCE_VY, STATE_VY_MAX_HEAD,
                     STATE_VY_MIN_HEAD);
    Merge_State_Pair(record, RECORD_BEAM_VY_FOOT, RECORD_BEAM_VY_FOOT + 1, set, FORCE_VY, STATE_VY_MAX_FOOT,
                     STATE_VY_MIN_FOOT);
    Merge_State_Pair(record, RECORD_BEAM_VY_MID, RECORD_BEAM_VY_MID + 1, set, FORCE_VY, STATE_VY_MAX_MID,
                     STATE_VY_MIN_MID);
}

// --- Group 2: slabs ----------------------------------------------------------

namespace {

// Work-record slots (max; the min is the next slot) of the N, My and Vy of
// each max state of the slab set; -1 none.  P marks the pad states.
struct Slab_Copy {
    // Each slot names the max value and the slot after it the min value, which is copied to the
    // min state of the same pair.
    int state, n, my, vy;
    // Marks states that read the head slots and scale them with pad_factor.
    bool pad;
};
// The slabs give no Mx and no Vx of their own: the states of those quantities only receive the
// normal force that goes with the slab moment at their location. The Vy states reuse the slots of
// the My states, as one shear slot serves the whole height.
const Slab_Copy slab_copies[] = {
    {STATE_N_MAX_HEAD, RECORD_SLAB_N_HEAD, RECORD_SLAB_M_WITH_N_HEAD, RECORD_SLAB_V_WITH_N_HEAD, false},
    {STATE_N_MAX_FOOT, RECORD_SLAB_N_FOOT, RECORD_SLAB_M_WITH_N_FOOT, RECORD_SLAB_V_WITH_N_FOOT, false},
    {STATE_N_MAX_MID, RECORD_SLAB_N_MID, RECORD_SLAB_M_WITH_N_MID, RECORD_SLAB_V_WITH_N_MID, false},
    {STATE_N_MAX_PAD, RECORD_SLAB_N_HEAD, RECORD_SLAB_M_WITH_N_HEAD, -1, true},
    {STATE_MY_MAX_HEAD, RECORD_SLAB_N_WITH_M_HEAD, RECORD_SLAB_M_HEAD, RECORD_SLAB_V_WITH_M, false},
    {STATE_MY_MAX_FOOT, RECORD_SLAB_N_WITH_M_FOOT, RECORD_SLAB_M_FOOT, RECORD_SLAB_V_WITH_M, false},
    {STATE_MY_MAX_MID, RECORD_SLAB_N_WITH_M_MID, RECORD_SLAB_M_MID, RECORD_SLAB_V_WITH_M, false},
    {STATE_MY_MAX_PAD, RECORD_SLAB_N_WITH_M_HEAD, RECORD_SLAB_M_HEAD, -1, true},
    {STATE_VY_MAX_HEAD, RECORD_SLAB_N_WITH_M_HEAD, RECORD_SLAB_M_HEAD, RECORD_SLAB_V_WITH_M, false},
    {STATE_VY_MAX_FOOT, RECORD_SLAB_N_WITH_M_FOOT, RECORD_SLAB_M_FOOT, RECORD_SLAB_V_WITH_M, false},
    {STATE_VY_MAX_MID, RECORD_SLAB_N_WITH_M_MID, RECORD_SLAB_M_MID, RECORD_SLAB_V_WITH_M, false},
    {STATE_MX_MAX_HEAD, RECORD_SLAB_N_WITH_M_HEAD, -1, -1, false},
    {STATE_VX_MAX_HEAD, RECORD_SLAB_N_WITH_M_HEAD, -1, -1, false},
    {STATE_MX_MAX_FOOT, RECORD_SLAB_N_WITH_M_FOOT, -1, -1, false},
    {STATE_VX_MAX_FOOT, RECORD_SLAB_N_WITH_M_FOOT, -1, -1, false},
    {STATE_MX_MAX_MID, RECORD_SLAB_N_WITH_M_MID, -1, -1, false},
    {STATE_VX_MAX_MID, RECORD_SLAB_N_WITH_M_MID, -1, -1, false},
};

// The min state that belongs to a max state of the set.
int Min_State(int max_state) { return Pair_Of(max_state).min; }

}  // namespace

void Slab_Load_Group(const Wall_Model *m, const Extremize_Run *run, int lead, Extreme_Set *set, Extreme_Record *work,
                     Extreme_Record *record)
{
    assert(m && run && set && work && record);
    Init_Extreme_Set(set, 0);
    // Slab loads need a held wall, and slab weight alone is enough to run the group. On this
    // return the work record is left as it was, while the set is already cleared.
    if (!Held(m) || (m->slab_load_count <= 0 && !m->slab_weight_on))
        return;
    // The node moments are collected here, so values from the group before must not remain in the
    // slots.
    Init_Extreme_Record(work, 0);
    Node_Moment_Run node;
    Take_Node_Moment_Run(m, run->run, run->kind_mask, run->e_modulus, &node);
    // This one call treats all slab loads of the pass; the group has no loop over rows and keeps
    // no parts.
    Node_Moments(run->norm_code, lead, m, &node, work);

    const double *w = work->value;
    for (const Slab_Copy &c : slab_copies) {
        const int lo = Min_State(c.state);
        // Without a pad the factor is zero and the pad states come out as zero, although the head
        // slots they read are filled.
        const double f = c.pad ? run->pad_factor : 1.0;
        // Assigned and not added, because the work record already holds the result of the complete
        // group.
        set->value[FORCE_N][c.state] = f * w[c.n];
        set->value[FORCE_N][lo] = f * w[c.n + 1];
        if (c.my >= 0) {
            set->value[FORCE_MY][c.state] = f * w[c.my];
            set->value[FORCE_MY][lo] = f * w[c.my + 1];
        }
        // The shear needs no pad factor: the pad entries of the table have no shear slot.
        if (c.vy >= 0) {
            set->value[FORCE_VY][c.state] = w[c.vy];
            set->value[FORCE_VY][lo] = w[c.vy + 1];
        }
    }
    // Only the extremes themselves go to the listing. The values that merely accompany them, such
    // as the moment with the largest N, are used for the set and are not merged, since they are no
    // extremes.
    for (int s : {RECORD_SLAB_A_HEAD, RECORD_SLAB_A_FOOT, RECORD_SLAB_M_HEAD, RECORD_SLAB_M_FOOT, RECORD_SLAB_N_HEAD,
                  RECORD_SLAB_N_FOOT, RECORD_SLAB_M_MID, RECORD_SLAB_N_MID, RECORD_SLAB_V_WITH_M}) {
        Merge_Max(record, s, w[s]);
        Merge_Min(record, s + 1, w[s + 1]);
    }
}

// --- Group 3: wind -----------------------------------------------------------

namespace {

// A work-record pair with its concurrent pair.
struct Wind_Slot {
    // The concurrent value is the other force of the same load case, so that a state never
    // combines the shear of one case with the moment of another.
    int max, concurrent;   // the min slots follow each
};

// Update of a pair: near-ties go to the later value, so the first value
// always enters the start values.
void Wind_Update(Extreme_Record *w, Wind_Slot s, double value, double concurrent)
{
    // If the max is 5.0 and the next case gives 4.9995, that case replaces it and brings its own
    // concurrent value; the stored max can thus fall by less than 0.001.
    if (value > w->value[s.max] - 0.001) {
        w->value[s.max] = value;
        w->value[s.concurrent] = concurrent;
    }
    // Tested independently of the max, because one value can be both: the first case has to fill
    // the two ends of the pair.
    if (value < w->value[s.max + 1] + 0.001) {
        w->value[s.max + 1] = value;
        w->value[s.concurrent + 1] = concurrent;
    }
}

// The first two pairs mirror each other: each wind case is entered once with the shear leading and
// once with the moment leading. The pairs for the wind across the wall below work in the same way
// at head, foot and mid-height.
const Wind_Slot vx_foot = {RECORD_WIND_VX_FOOT, RECORD_WIND_MX_WITH_VX_FOOT};
const Wind_Slot mx_foot = {RECORD_WIND_MX_FOOT, RECORD_WIND_VX_WITH_MX_FOOT};
const Wind_Slot vy_head = {RECORD_WIND_VY_HEAD, RECORD_WIND_MY_WITH_VY_HEAD};
const Wind_Slot vy_foot = {RECORD_WIND_VY_FOOT, RECORD_WIND_MY_WITH_VY_FOOT};
const Wind_Slot vy_mid = {RECORD_WIND_VY_MID, RECORD_WIND_MY_WITH_VY_MID};
const Wind_Slot my_head = {RECORD_WIND_MY_HEAD, RECORD_WIND_VY_WITH_MY_HEAD};
const Wind_Slot my_mid = {RECORD_WIND_MY_MID, RECORD_WIND_VY_WITH_MY_MID};
const Wind_Slot my_foot = {RECORD_WIND_MY_FOOT, RECORD_WIND_VY_WITH_MY_FOOT};

// The wall as a beam over h under the uniform load w.
struct Beam_Values {
    // Values for the load without factors; the group scales them, as shears and moments are
    // proportional to the load.
    double vy_head, vy_foot, vy_mid, my_head, my_foot, my_mid;
};

Beam_Values Transverse_Wind(double w, double h, bool held, int top, int bottom)
{
    Beam_Values b{};
    // All moments below are fractions of this product. With w = 1 and h = 3 it is 9.
    const double q = w * h * h;
    if (!held) {
        // A cantilever fixed at the foot.
        b.vy_foot = w * h;
        // For that example the foot has the shear 3 and the moment -4.5; the head stays free of
        // both.
        b.my_foot = -q / 2;
    } else if (top == 0 && bottom == 0) {
        // Restraint 0 at both ends is the simply supported wall: moment q / 8 in the middle, 1.125
        // in the example, and no shear there by symmetry.
        b.vy_head = -w * h / 2;
        b.vy_foot = w * h / 2;
        b.my_mid = q / 8;
    } else if (top == 100 && bottom == 100) {
        // Restraint 100 at both ends is the fully clamped wall: -q / 12 at the ends and q / 24 in
        // the middle, -0.75 and 0.375 in the example.
        b.vy_head = -w * h / 2;
        b.vy_foot = w * h / 2;
        b.my_head = b.my_foot = -q / 12;
        b.my_mid = q / 24;
    } else {
        // General case with elastic clamping at each end. Its limits agree with the branches
        // above: 100 at both ends gives a = bb = 0.5, D = 0.75 and -q / 12. With 0 at the top and
        // 100 at the bottom, the foot moment is -q / 8. For restraints from 0 to 100, D does not
        // fall below 0.75.
        const double k_t = top * 0.03, k_b = bottom * 0.03;
        const double a = k_t / 6, bb = k_b / 6, D = 1 - a * bb;
        b.my_head = k_t / 24 * (bb - 1) / D * q;
        b.my_foot = k_b / 24 * (a - 1) / D * q;
        // The difference of the end moments shifts the shears away from w h / 2. With a top of 0
        // and a bottom of 100 they become -3/8 and 5/8 of w h.
        const double s = b.my_head - b.my_foot;
        b.vy_head = (s - q / 2) / h;
        b.vy_foot = (s + q / 2) / h;
        b.vy_mid = s / h;
        // The point of zero shear as a fraction of the height from the foot, so my_mid is the
        // largest span moment and not the one at half height. For 0 and 100, x = 5/8 gives 25/128
        // q - 16/128 q = 9/128 q. The division needs q other than zero; the caller skips loads
        // that are practically zero.
        const double x = h * b.vy_foot / q;
        b.my_mid = x * x * q / 2 + b.my_foot;
    }
    return b;
}

// Wind set states: the work slots (max; min follows) of My, Vy, Mx, Vx;
// -1 none.  pad: the values times the pad factor.
struct Wind_Copy {
    // As in the slab table, the slot named holds the value for the max state and the next one that
    // for the min state.
    int state, my, vy, mx, vx;
    bool pad;
};
// Every state receives forces of both wind directions. The state's own quantity comes from its
// extreme slot, and where a shear and a moment belong together one is read as concurrent to the
// other. Pad states read the head moments and have no shear. There is no slot for N, as the wind
// brings no normal force.
const Wind_Copy wind_copies[] = {
    {STATE_N_MAX_HEAD, RECORD_WIND_MY_HEAD, RECORD_WIND_VY_WITH_MY_HEAD, RECORD_WIND_MX_HEAD,
     RECORD_WIND_VX_WITH_MX_HEAD, false},
    {STATE_N_MAX_FOOT, RECORD_WIND_MY_FOOT, RECORD_WIND_VY_WITH_MY_FOOT, RECORD_WIND_MX_FOOT,
     RECORD_WIND_VX_WITH_MX_FOOT, false},
    {STATE_N_MAX_MID, RECORD_WIND_MY_MID, RECORD_WIND_VY_WITH_MY_MID, RECORD_WIND_MX_MID, RECORD_WIND_VX_WITH_MX_MID,
     false},
    {STATE_N_MAX_PAD, RECORD_WIND_MY_HEAD, -1, RECORD_WIND_MX_HEAD, -1, true},
    {STATE_MY_MAX_HEAD, RECORD_WIND_MY_HEAD, RECORD_WIND_VY_WITH_MY_HEAD, RECORD_WIND_MX_WITH_VX_HEAD,
     RECORD_WIND_VX_WITH_MX_HEAD, false},
    {STATE_MY_MAX_FOOT, RECORD_WIND_MY_FOOT, RECORD_WIND_VY_WITH_MY_FOOT, RECORD_WIND_MX_WITH_VX_FOOT,
     RECORD_WIND_VX_WITH_MX_FOOT, false},
    {STATE_MY_MAX_MID, RECORD_WIND_MY_MID, RECORD_WIND_VY_WITH_MY_MID, RECORD_WIND_MX_WITH_VX_MID,
     RECORD_WIND_VX_WITH_MX_MID, false},
    {STATE_MY_MAX_PAD, RECORD_WIND_MY_HEAD, -1, RECORD_WIND_MX_WITH_VX_HEAD, -1, true},
    {STATE_MX_MAX_HEAD, RECORD_WIND_MY_WITH_VY_HEAD, RECORD_WIND_VY_WITH_MY_HEAD, RECORD_WIND_MX_HEAD,
     RECORD_WIND_VX_WITH_MX_HEAD, false},
    {STATE_MX_MAX_FOOT, RECORD_WIND_MY_WITH_VY_FOOT, RECORD_WIND_VY_WITH_MY_FOOT, RECORD_WIND_MX_FOOT,
     RECORD_WIND_VX_WITH_MX_FOOT, false},
    {STATE_MX_MAX_MID, RECORD_WIND_MY_WITH_VY_MID, RECORD_WIND_VY_WITH_MY_MID, RECORD_WIND_MX_MID,
     RECORD_WIND_VX_WITH_MX_MID, false},
    {STATE_MX_MAX_PAD, RECORD_WIND_MY_WITH_VY_HEAD, -1, RECORD_WIND_MX_HEAD, -1, true},
    {STATE_VX_MAX_HEAD, RECORD_WIND_MY_WITH_VY_HEAD, RECORD_WIND_VY_WITH_MY_HEAD, RECORD_WIND_MX_WITH_VX_HEAD,
     RECORD_WIND_VX_HEAD, false},
    {STATE_VX_MAX_FOOT, RECORD_WIND_MY_WITH_VY_FOOT, RECORD_WIND_VY_WITH_MY_FOOT, RECORD_WIND_MX_WITH_VX_FOOT,
     RECORD_WIND_VX_FOOT, false},
    {STATE_VX_MAX_MID, RECORD_WIND_MY_WITH_VY_MID, RECORD_WIND_VY_WITH_MY_MID, RECORD_WIND_MX_WITH_VX_MID,
     RECORD_WIND_VX_MID, false},
    {STATE_VY_MAX_HEAD, RECORD_WIND_MY_WITH_VY_HEAD, RECORD_WIND_VY_HEAD, RECORD_WIND_MX_WITH_VX_HEAD,
     RECORD_WIND_VX_WITH_MX_HEAD, false},
    {STATE_VY_MAX_FOOT, RECORD_WIND_MY_WITH_VY_FOOT, RECORD_WIND_VY_FOOT, RECORD_WIND_MX_WITH_VX_FOOT,
     RECORD_WIND_VX_WITH_MX_FOOT, false},
    {STATE_VY_MAX_MID, RECORD_WIND_MY_WITH_VY_MID, RECORD_WIND_VY_MID, RECORD_WIND_MX_WITH_VX_MID,
     RECORD_WIND_VX_WITH_MX_MID, false},
};

}  // namespace

void Wind_Load_Group(const Wall_Model *m, const Extremize_Run *run, int lead, Extreme_Set *set, Extreme_Record *work,
                     Extreme_Record *record, Wind_Parts *cases)
{
    assert(m && run && set && work && record);
    Init_Extreme_Set(set, 0);
    // Reset before the test of the switch, so that a caller does not find the cases of an earlier
    // pass when the wind is off.
    if (cases)
        cases->count = 0;
    if (!m->wind_on)
        return;
    // One case at one factor, for the search of the governing combination.
    const auto add_case = [&](int which, double factor) -> Wind_Parts::Case * {
        if (!cases)
            return nullptr;
        // At most eight cases arise in a call: pressure and suction, along and across the wall,
        // each at the upper and the lower factor.
        Wind_Parts::Case &c = cases->c[cases->count++];
        // Forces that a case does not set, for instance the moments across the wall under wind
        // along it, must read as zero.
        c = Wind_Parts::Case{};
        c.which = which;
        c.factor = factor;
        return &c;
    };
    const double l = m->derived.calc_length, h = m->derived.clear_height;
    const bool held = Held(m);
    // A wind taken over a load-introduction length longer than the wall
    // reaches the wall's metre in that proportion (the wind area is the
    // longer of the two).
    const double B = (l > 0.001 && m->load_introduction_length > l) ? m->load_introduction_length / l : 1.0;

    // The extremes are searched from start values here, unlike in the slab group, which begins
    // with a cleared record.
    Init_Extreme_Record(work, 1);
    // The concurrent slots are not initialised with the record: clear them,
    // so that no earlier pass or wall shows through a case that is absent.
    for (int s = RECORD_WIND_VX_WITH_MX_HEAD; s <= RECORD_WIND_MX_WITH_VX_FOOT + 1; s++)
        work->value[s] = 0.0;
    for (int s = RECORD_WIND_VY_WITH_MY_HEAD; s <= RECORD_WIND_MY_WITH_VY_FOOT + 1; s++)
        work->value[s] = 0.0;

    double up, low, psi;
    // The category is fixed to wind, while the kind comes from the model. A variable wind that
    // does not lead takes 1.5 x 0.6 = 0.9 in the persistent run and 0 as its lower value.
    Get_Load_Factors(lead, m->wind_kind, CATEGORY_WIND, run->run, run->kind_mask, run->no_partial_factors,
                     run->variable_unfavourable, run->no_partial_factors, &up, &low, &psi);
    // A lower factor of zero enters the absent wind as a case of its own, which keeps each max
    // from falling below zero and each min from rising above it when the wind acts in one
    // direction only.
    const double factors[2] = {up, low};
    const int top = m->options->wind_restraint_top, bottom = m->options->wind_restraint_bottom;

    for (int pass = 0; pass < 2; pass++) {   // pressure, then suction
        // The length is tested because the force is spread over it.
        if (m->wind_mode_longitudinal > 0 && l > 0) {
            const double p = (pass == 0 ? m->wind_pressure_longitudinal : m->wind_suction_longitudinal) / l;
            // A direction without load is left out completely and adds no case to the search list.
            if (std::fabs(p) > 0.001) {
                for (double f : factors) {
                    // Along its own plane the wall is a cantilever from the foot, whatever its
                    // support. With p = 0.4, h = 2.5 and a factor of 1.5, the shear is 1.5 and the
                    // moment -0.5 x 0.4 x 6.25 x 1.5 = -1.875.
                    const double v = p * h * psi * f, mo = -0.5 * p * h * h * psi * f;
                    Wind_Update(work, vx_foot, v, mo);
                    Wind_Update(work, mx_foot, mo, v);
                    // The case keeps the forces with the factor already in them; the factor is
                    // stored beside them for reference and must not be applied again.
                    if (Wind_Parts::Case *c = add_case(pass == 0 ? WIND_ALONG_PRESSURE : WIND_ALONG_SUCTION, psi * f)) {
                        c->f[PART_AT_FOOT][FORCE_VX] = v;
                        c->f[PART_AT_FOOT][FORCE_MX] = mo;
                    }
                }
            }
        }
        if (m->wind_mode_transverse > 0) {
            const double w = B * (pass == 0 ? m->wind_pressure_transverse : m->wind_suction_transverse);
            if (std::fabs(w) > 0.001) {
                // Solved once per load direction; the factors only scale the result.
                const Beam_Values b = Transverse_Wind(w, h, held, top, bottom);
                for (double f : factors) {
                    const double k = psi * f;
                    Wind_Update(work, vy_head, k * b.vy_head, k * b.my_head);
                    Wind_Update(work, vy_foot, k * b.vy_foot, k * b.my_foot);
                    Wind_Update(work, my_head, k * b.my_head, k * b.vy_head);
                    Wind_Update(work, my_foot, k * b.my_foot, k * b.vy_foot);
                    // A free-standing wall has no mid-height result, so its mid slots are not
                    // updated.
                    if (held) {
                        Wind_Update(work, vy_mid, k * b.vy_mid, k * b.my_mid);
                        Wind_Update(work, my_mid, k * b.my_mid, k * b.vy_mid);
                    }
                    if (Wind_Parts::Case *c = add_case(pass == 0 ? WIND_PRESSURE : WIND_SUCTION, k)) {
                        c->f[PART_AT_HEAD][FORCE_MY] = k * b.my_head;
                        c->f[PART_AT_HEAD][FORCE_VY] = k * b.vy_head;
                        c->f[PART_AT_FOOT][FORCE_MY] = k * b.my_foot;
                        c->f[PART_AT_FOOT][FORCE_VY] = k * b.vy_foot;
                        if (held) {
                            c->f[PART_AT_MID][FORCE_MY] = k * b.my_mid;
                            c->f[PART_AT_MID][FORCE_VY] = k * b.vy_mid;
                        }
                        // Taken from the head moment, as the pad states of the set are.
                        c->f[PART_AT_PAD][FORCE_MY] = run->pad_factor * k * b.my_head;
                    }
                }
            }
        }
    }
    // Has to come after the last update and before the first slot is read, since pairs that no
    // wind case reached still hold what the search began with.
    Clean_Extreme_Record(work);

    const double *w = work->value;
    for (const Wind_Copy &c : wind_copies) {
        const int lo = Min_State(c.state);
        const double f = c.pad ? run->pad_factor : 1.0;
        const struct {
            int component, slot;
        } parts[] = {{FORCE_MY, c.my}, {FORCE_VY, c.vy}, {FORCE_MX, c.mx}, {FORCE_VX, c.vx}};
        for (const auto &part : parts) {
            // Marks a force the state does not get; it keeps the zero of the cleared set.
            if (part.slot < 0)
                continue;
            set->value[part.component][c.state] = f * w[part.slot];
            set->value[part.component][lo] = f * w[part.slot + 1];
        }
    }
    // Steps over pairs of max and min. The concurrent slots lie outside the two ranges and serve
    // only the set and the update.
    for (int s = RECORD_WIND_VX_HEAD; s <= RECORD_WIND_MX_FOOT; s += 2) {
        Merge_Max(record, s, w[s]);
        Merge_Min(record, s + 1, w[s + 1]);
    }
    for (int s = RECORD_WIND_VY_HEAD; s <= RECORD_WIND_MY_FOOT; s += 2) {
        Merge_Max(record, s, w[s]);
        Merge_Min(record, s + 1, w[s + 1]);
    }
}

// --- Group 4: loads perpendicular to the wall --------------------------------

namespace {

// One perpendicular row's variants into the states of target.
void Add_Perpendicular_Row(Extreme_Set *target, const Variant v[2], bool held)
{
    if (held) {
        // States 0-15 follow the mid-height moment; the shear pairs their
        // own values, the mid pair with its moment.
        const int by_mid = Max_Variant(v[0].f[AT_MID][FORCE_MY], v[1].f[AT_MID][FORCE_MY]);
        for (const State_Pair &p : every_pair) {
            // Leaves the pairs of N and My; the shear pairs are handled separately below, and the
            // pairs of Mx and Vx get nothing from a load across the wall.
            if (p.max > STATE_MY_MIN_PAD)
                continue;
            for (int k = 0; k < 2; k++) {
                // All N and My states of a row use one decision, so the max states at head, foot
                // and middle describe the same loading. The min states get the opposite variant.
                const int src = k == 0 ? by_mid : 1 - by_mid;
                const int state = k == 0 ? p.max : p.min;
                target->value[FORCE_VY][state] += p.location == AT_PAD ? 0.0 : v[src].f[p.location][FORCE_VY];
                // Head and foot are hinged for this load, so only the middle and the pad have a
                // moment to add.
                if (p.location == AT_MID || p.location == AT_PAD)
                    target->value[FORCE_MY][state] += v[src].f[p.location][FORCE_MY];
            }
        }
        for (int s : {STATE_VY_MAX_HEAD, STATE_VY_MAX_FOOT, STATE_VY_MAX_MID}) {
            const State_Pair &p = Pair_Of(s);
            const int mx = Max_Variant(v[0].f[p.location][FORCE_VY], v[1].f[p.location][FORCE_VY]);
            target->value[FORCE_VY][p.max] += v[mx].f[p.location][FORCE_VY];
            target->value[FORCE_VY][p.min] += v[1 - mx].f[p.location][FORCE_VY];
            // The mid shear states carry the moment of the same variant, which keeps shear and
            // moment of one loading together.
            if (p.location == AT_MID) {
                target->value[FORCE_MY][p.max] += v[mx].f[AT_MID][FORCE_MY];
                target->value[FORCE_MY][p.min] += v[1 - mx].f[AT_MID][FORCE_MY];
            }
        }
        return;
    }
    // A positive load gives a negative foot moment, so its larger variant goes to the min states.
    // A load of 1.5 or 0 at h = 2 gives -3 and 0: the max states take the unloaded variant and the
    // min states -3.
    const int by_foot = Max_Variant(v[0].f[AT_FOOT][FORCE_MY], v[1].f[AT_FOOT][FORCE_MY]);
    for (int s : {STATE_N_MAX_HEAD, STATE_N_MAX_FOOT, STATE_MY_MAX_HEAD, STATE_MY_MAX_FOOT})
        Add_Chosen(target, Pair_Of(s), v, by_foot);
    // The shears decide by themselves, so here the larger load goes to the max state, opposite to
    // the moment states.
    Add_By_Own(target, Pair_Of(STATE_VY_MAX_HEAD), v);
    Add_By_Own(target, Pair_Of(STATE_VY_MAX_FOOT), v);
}

}  // namespace

void Perpendicular_Load_Group(const Wall_Model *m, const Extremize_Run *run, int lead, Extreme_Set *set,
                              Extreme_Record *record, Group_Parts *parts)
{
    assert(m && run && set && record);
    Init_Extreme_Set(set, 0);
    if (!m->perpendicular_on || m->perpendicular_count <= 0)
        return;
    const double h = m->derived.clear_height;
    const bool held = Held(m);
    // The factor is only 0 or 1; the comparison with 0.5 turns it back into a switch.
    const bool pad = run->pad_factor > 0.5;
    double sum_larger = 0.0, sum_smaller = 0.0;

    for (int i = 0; i < Rows(m->perpendicular_count); i++) {
        const Load_Row &row = m->perpendicular_loads[i];
        double up, low, psi;
        Row_Factors(run, lead, row, &up, &low, &psi);
        const double V[2] = {row.value * up * psi, row.value * low * psi};
        // Sorted row by row, because a negative load is larger at its lower factor. The two sums
        // are the total horizontal load for the record.
        sum_larger += std::max(V[0], V[1]);
        sum_smaller += std::min(V[0], V[1]);
        Variant v[2] = {};
        if (held) {
            const double z = row.value_2;   // height of action above the foot
            const double r = h > 0 ? z / h : 0.0;
            for (int k = 0; k < 2; k++) {
                double(*f)[FORCE_COMPONENTS] = v[k].f;
                // Reactions of a wall held at head and foot. For V = 10, h = 3 and z = 1, they are
                // -3.33 at the head and 6.67 at the foot.
                const double r_head = h > 0 ? -V[k] * r : 0.0;
                const double r_foot = h > 0 ? V[k] * (1 - r) : 0.0;
                // The moment of the simply supported wall at height x.
                auto moment_at = [&](double x) { return r_foot * x - V[k] * std::max(0.0, x - z); };
                // The moment under the load itself, the largest one of the wall: 6.67 x 1 = 6.67
                // in that example.
                const double m_load = V[k] * (1 - r) * z;
                f[AT_HEAD][FORCE_VY] = r_head;
                f[AT_FOOT][FORCE_VY] = r_foot;
                f[AT_MID][FORCE_VY] = z > h / 2 ? r_head : r_foot;
                // With a pad the moment is taken at true mid-height, 6.67 x 1.5 - 10 x 0.5 = 5 in
                // the example, to go with the one at the pad. Without a pad the mid states take
                // the largest moment, wherever the load acts.
                f[AT_MID][FORCE_MY] = pad ? moment_at(h / 2) : m_load;
                // Heights count from the foot, so the pad section lies its thickness below h.
                f[AT_PAD][FORCE_MY] = pad ? moment_at(h - run->pad_thickness) : 0.0;
            }
        } else {
            // A parapet load of a free-standing wall acts at its head.
            for (int k = 0; k < 2; k++) {
                // The height stored in the row is not used here: the full load runs from head to
                // foot as shear and has the whole wall height as its lever.
                v[k].f[AT_HEAD][FORCE_VY] = V[k];
                v[k].f[AT_FOOT][FORCE_VY] = V[k];
                v[k].f[AT_FOOT][FORCE_MY] = -V[k] * h;
            }
        }
        const int action = Part_Action_Of(row.kind, row.category);
        Add_Perpendicular_Row(set, v, held);
        if (Extreme_Set *part = Part_Set(parts, action, i, up * psi, low * psi))
            Add_Perpendicular_Row(part, v, held);
        Add_Uniform(parts, action, v);
    }

    // The two support cases have separate record slots. Merging only the matching ones keeps the
    // zeros of the other case out of the listing.
    if (held) {
        Merge_State_Pair(record, RECORD_PERP_MY_MID, RECORD_PERP_MY_MID + 1, set, FORCE_MY, STATE_MY_MAX_MID,
                         STATE_MY_MIN_MID);
        Merge_State_Pair(record, RECORD_PERP_VY_HEAD, RECORD_PERP_VY_HEAD + 1, set, FORCE_VY, STATE_VY_MAX_HEAD,
                         STATE_VY_MIN_HEAD);
        Merge_State_Pair(record, RECORD_PERP_VY_MID, RECORD_PERP_VY_MID + 1, set, FORCE_VY, STATE_VY_MAX_MID,
                         STATE_VY_MIN_MID);
        Merge_State_Pair(record, RECORD_PERP_VY_FOOT, RECORD_PERP_VY_FOOT + 1, set, FORCE_VY, STATE_VY_MAX_FOOT,
                         STATE_VY_MIN_FOOT);
        Merge_Max(record, RECORD_FH, sum_larger);
        Merge_Min(record, RECORD_FH + 1, sum_smaller);
    } else {
        Merge_State_Pair(record, RECORD_PARAPET_MY_FOOT, RECORD_PARAPET_MY_FOOT + 1, set, FORCE_MY, STATE_MY_MAX_FOOT,
                         STATE_MY_MIN_FOOT);
        Merge_State_Pair(record, RECORD_PARAPET_VY, RECORD_PARAPET_VY + 1, set, FORCE_VY, STATE_VY_MAX_HEAD,
                         STATE_VY_MIN_HEAD);
    }
}

// --- Group 5: wall self-weight -----------------------------------------------

void Wall_Weight_Group(const Wall_Model *m, const Extremize_Run *run, int lead, Extreme_Set *set,
                       Extreme_Record *record, Group_Parts *parts)
{
    (void)lead;   // the self-weight never depends on the leading action
    assert(m && run && set && record);
    Init_Extreme_Set(set, 0);
    // Written as a negated comparison so that a unit weight that is not a number also ends the
    // group.
    if (!m->wall_weight_on || !(m->wall_unit_weight > 0.001))
        return;
    const Wall_Derived_Geometry &g = m->derived;
    const double h = g.clear_height;
    assert(h > 0);
    // Weight for one unit of wall length: a thickness of 24, a unit weight of 18 and a height of
    // 2.5 give 0.24 x 18 x 2.5 = 10.8.
    const double G = g.calc_thickness * 0.01 * m->wall_unit_weight * h;
    const int off = run->no_partial_factors;

    double up = 0.0, low = 0.0, psi = 0.0;
    switch (m->wall_weight_kind) {
    case LOAD_KIND_PERMANENT:
        // The factors are formed here without Get_Load_Factors, because a variable weight must not
        // depend on the leading action. The use flags, which that function would set, therefore
        // have to be set by hand in each branch.
        Partial_Factors(LOAD_KIND_PERMANENT, run->run, run->kind_mask, off, run->variable_unfavourable, &up, &low);
        if (run->permanent_unfavourable)
            low = up;
        psi = 1.0;
        Factor_Use_Flags.permanent_used = 1;
        break;
    case LOAD_KIND_VARIABLE:
        Partial_Factors(LOAD_KIND_VARIABLE, run->run, run->kind_mask, off, run->variable_unfavourable, &up, &low);
        // A variable self-weight counts as an "A/B" action, which no pass
        // leads for it: it takes the leading factor of its category in every
        // pass (1.0 persistent, psi1 accidental and frequent, psi2 seismic),
        // the safe side of any leading action.
        psi = Combination_Factor(run->run, 0, 0, run->kind_mask, off);
        Factor_Use_Flags.variable_used = 1;
        // The listing then shows the category whose psi the weight took.
        Factor_Use_Flags.category_used[0] = 1;
        break;
    case LOAD_KIND_DESIGN: up = low = psi = 1.0; break;
    case LOAD_KIND_ACCIDENTAL:
    case LOAD_KIND_SEISMIC:
        // The forces multiply factor and psi; as both are 0 or 1 together, the product is the
        // factor itself.
        up = low = psi = Exceptional_Load_Factor(m->wall_weight_kind, run->run, run->kind_mask);
        break;
    default: break;
    }

    const double e_f = run->e_foot, P = run->pad_factor, t_p = run->pad_thickness;
    const bool held = Held(m);
    Variant v[2] = {};
    const double weight[2] = {up * psi * G, low * psi * G};
    for (int k = 0; k < 2; k++) {
        double(*f)[FORCE_COMPONENTS] = v[k].f;
        const double Gk = weight[k];
        // The shear that balances the foot moment over the height. With e_f = 0.02, G = 10.8 and h
        // = 2.5, the moment is 0.216 and the shear -0.0864, constant from head to foot.
        const double vy = -e_f * Gk / h;
        f[AT_HEAD][FORCE_VY] = vy;
        // The weight builds up from zero at the head, so the head has no normal force, the middle
        // half of it and the foot all of it.
        f[AT_FOOT][FORCE_N] = Gk;
        f[AT_FOOT][FORCE_MY] = e_f * Gk;
        f[AT_FOOT][FORCE_VY] = vy;
        if (held) {
            f[AT_MID][FORCE_N] = Gk / 2;
            f[AT_MID][FORCE_MY] = e_f * Gk / 2;
            f[AT_MID][FORCE_VY] = vy;
        }
        // Only the part of the weight above the pad section acts there, in proportion to its
        // distance from the head. The moment grows from the head in the same proportion.
        f[AT_PAD][FORCE_N] = P * Gk * t_p / h;
        f[AT_PAD][FORCE_MY] = e_f * f[AT_PAD][FORCE_N];
    }
    for (const State_Pair &p : every_pair)
        Add_By_Own(set, p, v);
    // Category 0 matches the one used for the combination factor above, so a variable weight is
    // kept under the action whose psi it took.
    const int action = Part_Action_Of(m->wall_weight_kind, 0);
    // The weight is a single load and so the group's whole set belongs to its action; the finished
    // set is copied instead of being built a second time.
    if (Extreme_Set *part = Part_Set(parts, action, 0, up * psi, low * psi)) {
        *part = *set;
        Add_Uniform(parts, action, v);
    }

    // The head is not recorded, since the weight has neither N nor My there.
    Merge_State_Pair(record, RECORD_WEIGHT_N_MID, RECORD_WEIGHT_N_MID + 1, set, FORCE_N, STATE_N_MAX_MID,
                     STATE_N_MIN_MID);
    Merge_State_Pair(record, RECORD_WEIGHT_N_FOOT, RECORD_WEIGHT_N_FOOT + 1, set, FORCE_N, STATE_N_MAX_FOOT,
                     STATE_N_MIN_FOOT);
    Merge_State_Pair(record, RECORD_WEIGHT_MY_MID, RECORD_WEIGHT_MY_MID + 1, set, FORCE_MY, STATE_MY_MAX_MID,
                     STATE_MY_MIN_MID);
    Merge_State_Pair(record, RECORD_WEIGHT_MY_FOOT, RECORD_WEIGHT_MY_FOOT + 1, set, FORCE_MY, STATE_MY_MAX_FOOT,
                     STATE_MY_MIN_FOOT);
    Merge_Set_Extremes(record, RECORD_WEIGHT_VY, RECORD_WEIGHT_VY + 1, set, FORCE_VY,
                       {STATE_VY_MAX_HEAD, STATE_VY_MAX_FOOT, STATE_VY_MAX_MID},
                       {STATE_VY_MIN_HEAD, STATE_VY_MIN_FOOT, STATE_VY_MIN_MID});
}

// --- Group 6: loads parallel to the wall -------------------------------------

void Parallel_Load_Group(const Wall_Model *m, const Extremize_Run *run, int lead, Extreme_Set *set,
                         Extreme_Record *record, Group_Parts *parts)
{
    assert(m && run && set && record);
    Init_Extreme_Set(set, 0);
    if (!m->parallel_on || m->parallel_count <= 0)
        return;
    const double h = m->derived.clear_height;
    // The loads are given for the whole wall and are divided by its length.
    assert(m->wall_length > 0);
    for (int i = 0; i < Rows(m->parallel_count); i++) {
        const Load_Row &row = m->parallel_loads[i];
        double up, low, psi;
        Row_Factors(run, lead, row, &up, &low, &psi);
        const double h_f = row.value_2;
        // From here on the values hold for one unit of wall length, as the forces of the other
        // groups do.
        const double V[2] = {row.value * up * psi / m->wall_length, row.value * low * psi / m->wall_length};
        Variant v[2] = {};
        // A load at or below mid-height does not reach the mid section, as the wall carries it
        // down to the foot like a cantilever. A free-standing wall gets no mid-height values at
        // all.
        const bool mid = Held(m) && h_f > h / 2;
        for (int k = 0; k < 2; k++) {
            v[k].f[AT_FOOT][FORCE_VX] = V[k];
            // The lever is the height of the load above the foot. A load of 2 at height 2 gives -4
            // at the foot; for h = 3 the mid section gets 2 x (1.5 - 2) = -1.
            v[k].f[AT_FOOT][FORCE_MX] = -V[k] * h_f;
            if (mid) {
                v[k].f[AT_MID][FORCE_VX] = V[k];
                v[k].f[AT_MID][FORCE_MX] = V[k] * (h / 2 - h_f);
            }
        }
        const int action = Part_Action_Of(row.kind, row.category);
        Extreme_Set *part = Part_Set(parts, action, i, up * psi, low * psi);
        for (Extreme_Set *target : {set, part}) {
            if (!target)
                continue;
            // The N states are included so that they carry the accompanying shear and moment. Both
            // variants have N = 0 there, so the near-tie rule gives the upper variant to the max
            // state. The states of My and Vy get nothing from these loads.
            for (int s : {STATE_N_MAX_FOOT, STATE_MX_MAX_FOOT, STATE_VX_MAX_FOOT})
                Add_By_Own(target, Pair_Of(s), v);
            // Tested per row, so one set can hold rows that reach the mid section beside rows that
            // do not.
            if (mid)
                for (int s : {STATE_N_MAX_MID, STATE_MX_MAX_MID, STATE_VX_MAX_MID})
                    Add_By_Own(target, Pair_Of(s), v);
        }
        Add_Uniform(parts, action, v);
    }
    // If no row reaches the mid section, its states are still zero from the clearing of the set,
    // and zeros are merged.
    Merge_State_Pair(record, RECORD_PARALLEL_MX_MID, RECORD_PARALLEL_MX_MID + 1, set, FORCE_MX, STATE_MX_MAX_MID,
                     STATE_MX_MIN_MID);
    Merge_State_Pair(record, RECORD_PARALLEL_VX_MID, RECORD_PARALLEL_VX_MID + 1, set, FORCE_VX, STATE_VX_MAX_MID,
                     STATE_VX_MIN_MID);
    Merge_State_Pair(record, RECORD_PARALLEL_MX_FOOT, RECORD_PARALLEL_MX_FOOT + 1, set, FORCE_MX, STATE_MX_MAX_FOOT,
                     STATE_MX_MIN_FOOT);
    Merge_State_Pair(record, RECORD_PARALLEL_VX_FOOT, RECORD_PARALLEL_VX_FOOT + 1, set, FORCE_VX, STATE_VX_MAX_FOOT,
                     STATE_VX_MIN_FOOT);
}
