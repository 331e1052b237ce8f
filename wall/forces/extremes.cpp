// Extreme sets, extreme records and design rows.  Which state or position is
// a maximum, a minimum, a copy or a single value is kept in tables here, so
// that initialiser and clean-up cannot disagree.
#include "wall/forces/extremes.h"

#include <cassert>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "masonry/support_kind.h"

namespace {

// --- Extreme_Set ------------------------------------------------------------

const int set_max_states[] = {
    STATE_N_MAX_HEAD,  STATE_N_MAX_FOOT,  STATE_N_MAX_MID,   STATE_N_MAX_PAD,   STATE_MY_MAX_HEAD, STATE_MY_MAX_FOOT,
    STATE_MY_MAX_MID,  STATE_MY_MAX_PAD,  STATE_MX_MAX_HEAD, STATE_MX_MAX_FOOT, STATE_MX_MAX_MID,  STATE_MX_MAX_PAD,
    STATE_VX_MAX_HEAD, STATE_VX_MAX_FOOT, STATE_VX_MAX_MID,  STATE_VY_MAX_HEAD, STATE_VY_MAX_FOOT, STATE_VY_MAX_MID,
};
const int set_min_states[] = {
    STATE_N_MIN_HEAD,  STATE_N_MIN_FOOT,  STATE_N_MIN_MID,   STATE_N_MIN_PAD,   STATE_MY_MIN_HEAD, STATE_MY_MIN_FOOT,
    STATE_MY_MIN_MID,  STATE_MY_MIN_PAD,  STATE_MX_MIN_HEAD, STATE_MX_MIN_FOOT, STATE_MX_MIN_MID,  STATE_MX_MIN_PAD,
    STATE_VX_MIN_HEAD, STATE_VX_MIN_FOOT, STATE_VX_MIN_MID,  STATE_VY_MIN_HEAD, STATE_VY_MIN_FOOT, STATE_VY_MIN_MID,
};

// The states that the extremization fills: all but the copies.
bool Is_Extreme_State(int s)
{
    return (s >= STATE_N_MAX_HEAD && s < STATE_MY_COPIES) || (s >= STATE_MX_MAX_HEAD && s < STATE_MX_COPIES) ||
           (s >= STATE_VX_MAX_HEAD && s < EXTREME_STATES);
}

// The low-N states: moment state, N-min state of its location, component,
// maximum.
const Low_N_Source low_n_sources[LOW_N_STATES] = {
    {STATE_MY_MAX_HEAD, STATE_N_MIN_HEAD, FORCE_MY, 1}, {STATE_MY_MAX_FOOT, STATE_N_MIN_FOOT, FORCE_MY, 1},
    {STATE_MY_MAX_MID, STATE_N_MIN_MID, FORCE_MY, 1},   {STATE_MY_MIN_HEAD, STATE_N_MIN_HEAD, FORCE_MY, 0},
    {STATE_MY_MIN_FOOT, STATE_N_MIN_FOOT, FORCE_MY, 0}, {STATE_MY_MIN_MID, STATE_N_MIN_MID, FORCE_MY, 0},
    {STATE_MX_MAX_HEAD, STATE_N_MIN_HEAD, FORCE_MX, 1}, {STATE_MX_MAX_FOOT, STATE_N_MIN_FOOT, FORCE_MX, 1},
    {STATE_MX_MAX_MID, STATE_N_MIN_MID, FORCE_MX, 1},   {STATE_MX_MIN_HEAD, STATE_N_MIN_HEAD, FORCE_MX, 0},
    {STATE_MX_MIN_FOOT, STATE_N_MIN_FOOT, FORCE_MX, 0}, {STATE_MX_MIN_MID, STATE_N_MIN_MID, FORCE_MX, 0},
};

// --- Extreme_Record ---------------------------------------------------------
//
// Max/min pairs (max position first):
//   slab clamping        0/1 A_o, 2/3 A_u, 12/13 N, 4/5 M_o, 20/21 M_m, 6/7 M_u
//   wall-head loads      62/63 N, 36/37 M_o, 38/39 M_u, 40/41 M_m, 42/43 V,
//                        64/65 V along, 57/56 M_o, 61/60 M_m, 59/58 M_u along
//   wall self-weight     66/67 N_m, 68/69 N_u, 70/71 M_m, 72/73 M_u, 74/75 V
//   wind along the wall  76/77 V_o, 78/79 V_u, 84/85 M_m, 86/87 M_u
//   wind across          100/101 V_o, 102/103 V_u, 106/107 M_o, 108/109 M_m,
//                        110/111 M_u
//   beams and girders    124/125 A, 126/127 A_2, 128/129 N_o, 156/157 N_p,
//                        130/131 N_m, 132/133 N_u, 134/135 M_o, 138/139 M_m,
//                        136/137 M_u, 140/141 V_o, 142/143 V_u, 146/147 M along
//   parapet loads        180/181 M_m, 182/183 M_u, 184/185 V
//   perpendicular loads  188/189 V_o, 192/193 V_u, 186/187 M_m, 194/195 F_h
//   parallel loads       202/203 V_u, 196/197 M_m, 200/201 M_u
//   unintended load      178/179 +-0.125 h (ultimate record, set by the driver)
//   not listed           14/15, 22/23, 28/29, 80/81, 82/83, 104/105, 190/191,
//                        198/199
// Single values starting at 0: 8-11, 16-19, 24-27, 30-35, 44-55, 148-155 and
// 158-177 (158-165 the dispersion widths of the beams, m).  88-99, 112-123
// and the pair 144/145 are not initialised; 144/145 is cleaned.
struct Record_Pair {
    int max, min;
};

const Record_Pair record_pairs[] = {
    {RECORD_SLAB_A_HEAD, RECORD_SLAB_A_HEAD + 1},
    {RECORD_SLAB_A_FOOT, RECORD_SLAB_A_FOOT + 1},
    {RECORD_SLAB_N_HEAD, RECORD_SLAB_N_HEAD + 1},
    {RECORD_SLAB_M_HEAD, RECORD_SLAB_M_HEAD + 1},
    {RECORD_SLAB_M_MID, RECORD_SLAB_M_MID + 1},
    {RECORD_SLAB_M_FOOT, RECORD_SLAB_M_FOOT + 1},
    {RECORD_HEAD_LOAD_N, RECORD_HEAD_LOAD_N + 1},
    {RECORD_HEAD_LOAD_MY_HEAD, RECORD_HEAD_LOAD_MY_HEAD + 1},
    {RECORD_HEAD_LOAD_MY_FOOT, RECORD_HEAD_LOAD_MY_FOOT + 1},
    {RECORD_HEAD_LOAD_MY_MID, RECORD_HEAD_LOAD_MY_MID + 1},
    {RECORD_HEAD_LOAD_VY, RECORD_HEAD_LOAD_VY + 1},
    {RECORD_HEAD_LOAD_VX, RECORD_HEAD_LOAD_VX + 1},
    {RECORD_HEAD_LOAD_MX_HEAD + 1, RECORD_HEAD_LOAD_MX_HEAD},
    {RECORD_HEAD_LOAD_MX_MID + 1, RECORD_HEAD_LOAD_MX_MID},
    {RECORD_HEAD_LOAD_MX_FOOT + 1, RECORD_HEAD_LOAD_MX_FOOT},
    {RECORD_WEIGHT_N_MID, RECORD_WEIGHT_N_MID + 1},
    {RECORD_WEIGHT_N_FOOT, RECORD_WEIGHT_N_FOOT + 1},
    {RECORD_WEIGHT_MY_MID, RECORD_WEIGHT_MY_MID + 1},
    {RECORD_WEIGHT_MY_FOOT, RECORD_WEIGHT_MY_FOOT + 1},
    {RECORD_WEIGHT_VY, RECORD_WEIGHT_VY + 1},
    {RECORD_WIND_VX_HEAD, RECORD_WIND_VX_HEAD + 1},
    {RECORD_WIND_VX_FOOT, RECORD_WIND_VX_FOOT + 1},
    {RECORD_WIND_MX_MID, RECORD_WIND_MX_MID + 1},
    {RECORD_WIND_MX_FOOT, RECORD_WIND_MX_FOOT + 1},
    {RECORD_WIND_VY_HEAD, RECORD_WIND_VY_HEAD + 1},
    {RECORD_WIND_VY_FOOT, RECORD_WIND_VY_FOOT + 1},
    {RECORD_WIND_MY_HEAD, RECORD_WIND_MY_HEAD + 1},
    {RECORD_WIND_MY_MID, RECORD_WIND_MY_MID + 1},
    {RECORD_WIND_MY_FOOT, RECORD_WIND_MY_FOOT + 1},
    {RECORD_BEARING_1, RECORD_BEARING_1 + 1},
    {RECORD_BEARING_2, RECORD_BEARING_2 + 1},
    {RECORD_BEAM_N_HEAD, RECORD_BEAM_N_HEAD + 1},
    {RECORD_BEAM_N_PAD, RECORD_BEAM_N_PAD + 1},
    {RECORD_BEAM_N_MID, RECORD_BEAM_N_MID + 1},
    {RECORD_BEAM_N_FOOT, RECORD_BEAM_N_FOOT + 1},
    {RECORD_BEAM_MY_HEAD, RECORD_BEAM_MY_HEAD + 1},
    {RECORD_BEAM_MY_MID, RECORD_BEAM_MY_MID + 1},
    {RECORD_BEAM_MY_FOOT, RECORD_BEAM_MY_FOOT + 1},
    {RECORD_BEAM_VY_HEAD, RECORD_BEAM_VY_HEAD + 1},
    {RECORD_BEAM_VY_FOOT, RECORD_BEAM_VY_FOOT + 1},
    {RECORD_BEAM_MX, RECORD_BEAM_MX + 1},
    {RECORD_PARAPET_MY_MID, RECORD_PARAPET_MY_MID + 1},
    {RECORD_PARAPET_MY_FOOT, RECORD_PARAPET_MY_FOOT + 1},
    {RECORD_PARAPET_VY, RECORD_PARAPET_VY + 1},
    {RECORD_PERP_VY_HEAD, RECORD_PERP_VY_HEAD + 1},
    {RECORD_PERP_VY_FOOT, RECORD_PERP_VY_FOOT + 1},
    {RECORD_PERP_MY_MID, RECORD_PERP_MY_MID + 1},
    {RECORD_FH, RECORD_FH + 1},
    {RECORD_PARALLEL_VX_FOOT, RECORD_PARALLEL_VX_FOOT + 1},
    {RECORD_PARALLEL_MX_MID, RECORD_PARALLEL_MX_MID + 1},
    {RECORD_PARALLEL_MX_FOOT, RECORD_PARALLEL_MX_FOOT + 1},
    {RECORD_UNINTENDED_M, RECORD_UNINTENDED_M + 1},
    {RECORD_SLAB_N_FOOT, RECORD_SLAB_N_FOOT + 1},
    {RECORD_SLAB_N_MID, RECORD_SLAB_N_MID + 1},
    {RECORD_SLAB_V_WITH_M, RECORD_SLAB_V_WITH_M + 1},
    {RECORD_WIND_VX_MID, RECORD_WIND_VX_MID + 1},
    {RECORD_WIND_MX_HEAD, RECORD_WIND_MX_HEAD + 1},
    {RECORD_WIND_VY_MID, RECORD_WIND_VY_MID + 1},
    {RECORD_PERP_VY_MID, RECORD_PERP_VY_MID + 1},
    {RECORD_PARALLEL_VX_MID, RECORD_PARALLEL_VX_MID + 1},
};

struct Record_Range {
    int first, last;
};

// 44-55, 148-155 and 166-177 are written by no group.
const Record_Range record_zero_ranges[] = {
    {RECORD_SLAB_N_WITH_M_HEAD, RECORD_SLAB_N_WITH_M_FOOT + 1},
    {RECORD_SLAB_M_WITH_N_HEAD, RECORD_SLAB_M_WITH_N_FOOT + 1},
    {RECORD_SLAB_N_WITH_M_MID, RECORD_SLAB_M_WITH_N_MID + 1},
    {RECORD_SLAB_V_WITH_N_HEAD, RECORD_SLAB_V_WITH_N_MID + 1},
    {44, 55},
    {148, 155},
    {RECORD_WIDTHS_FIRST, 177},
};

const Record_Pair record_clean_only_pair = {RECORD_BEAM_VY_MID, RECORD_BEAM_VY_MID + 1};

double Cleaned_Max(double v) { return (v == EXTREME_MAX_START || std::fabs(v) < 0.001) ? 0.0 : v; }

double Cleaned_Min(double v) { return (v == EXTREME_MIN_START || std::fabs(v) < 0.001) ? 0.0 : v; }

// --- Design rows ------------------------------------------------------------

// Full mode: ten triples (head, foot, mid-height) of extreme states.
const int triple_states[10][3] = {
    {STATE_MY_MAX_HEAD, STATE_MY_MAX_FOOT, STATE_MY_MAX_MID}, {STATE_MY_MIN_HEAD, STATE_MY_MIN_FOOT, STATE_MY_MIN_MID},
    {STATE_N_MAX_HEAD, STATE_N_MAX_FOOT, STATE_N_MAX_MID},    {STATE_N_MIN_HEAD, STATE_N_MIN_FOOT, STATE_N_MIN_MID},
    {STATE_VY_MAX_HEAD, STATE_VY_MAX_FOOT, STATE_VY_MAX_MID}, {STATE_MX_MAX_HEAD, STATE_MX_MAX_FOOT, STATE_MX_MAX_MID},
    {STATE_MX_MIN_HEAD, STATE_MX_MIN_FOOT, STATE_MX_MIN_MID}, {STATE_VX_MAX_HEAD, STATE_VX_MAX_FOOT, STATE_VX_MAX_MID},
    {STATE_VY_MIN_HEAD, STATE_VY_MIN_FOOT, STATE_VY_MIN_MID}, {STATE_VX_MIN_HEAD, STATE_VX_MIN_FOOT, STATE_VX_MIN_MID},
};

// Pad-head mode: the head state of a triple replaced by the pad state; -1
// leaves the head row of a shear triple empty.
const int triple_pad_states[10] = {
    STATE_MY_MAX_PAD,
    STATE_MY_MIN_PAD,
    STATE_N_MAX_PAD,
    STATE_N_MIN_PAD,
    -1,
    STATE_MX_MAX_PAD,
    STATE_MX_MIN_PAD,
    -1,
    -1,
    -1,
};

// Rows emptied by the plane filter, as bit masks over the row number.
const uint32_t plane_perp_only_rows = 0x38ff8000;     // the Mx and Vx triples
const uint32_t plane_inplane_only_rows = 0x0700703f;  // the My and Vy triples

// Short mode: My max, My min, N max, N min, Mx max, Mx min.
const int short_mid_states[6] = {STATE_MY_MAX_MID, STATE_MY_MIN_MID, STATE_N_MAX_MID,
                                 STATE_N_MIN_MID,  STATE_MX_MAX_MID, STATE_MX_MIN_MID};
const int short_foot_states[6] = {STATE_MY_MAX_FOOT, STATE_MY_MIN_FOOT, STATE_N_MAX_FOOT,
                                  STATE_N_MIN_FOOT,  STATE_MX_MAX_FOOT, STATE_MX_MIN_FOOT};

void Clear_Row(Design_Row *row)
{
    row->tag = 0;
    row->n = row->m_inplane = row->v_inplane = row->m_perp = row->v_perp = 0.0;
}

void Take_State(Design_Row *row, const Extreme_Set *set, int state, int with_shear)
{
    row->n = -set->value[FORCE_N][state];
    row->m_inplane = set->value[FORCE_MX][state];
    row->m_perp = set->value[FORCE_MY][state];
    if (with_shear) {
        row->v_inplane = set->value[FORCE_VX][state];
        row->v_perp = set->value[FORCE_VY][state];
    }
}

}  // namespace

void Init_Extreme_Set(Extreme_Set *set, int flag)
{
    assert(set);
    std::memset(set, 0, sizeof *set);
    if (!flag)
        return;
    for (int c = 0; c < FORCE_COMPONENTS; c++) {
        for (int s : set_max_states)
            set->value[c][s] = EXTREME_MAX_START;
        for (int s : set_min_states)
            set->value[c][s] = EXTREME_MIN_START;
        for (int k = 0; k < LOW_N_STATES; k++)
            set->low_n[c][k] = low_n_sources[k].is_max ? EXTREME_MAX_START : EXTREME_MIN_START;
    }
}

void Init_Extreme_Record(Extreme_Record *record, int flag)
{
    assert(record);
    for (const Record_Pair &p : record_pairs) {
        record->value[p.max] = flag ? EXTREME_MAX_START : 0.0;
        record->value[p.min] = flag ? EXTREME_MIN_START : 0.0;
    }
    for (const Record_Range &r : record_zero_ranges)
        for (int i = r.first; i <= r.last; i++)
            record->value[i] = 0.0;
}

void Clean_Extreme_Set(Extreme_Set *set)
{
    assert(set);
    for (int c = 0; c < FORCE_COMPONENTS; c++) {
        double *v = set->value[c];
        for (int s : set_max_states)
            v[s] = Cleaned_Max(v[s]);
        for (int s : set_min_states)
            v[s] = Cleaned_Min(v[s]);
        for (int k = 0; k < LOW_N_STATES; k++) {
            double &x = set->low_n[c][k];
            x = low_n_sources[k].is_max ? Cleaned_Max(x) : Cleaned_Min(x);
        }
        for (int s = 0; s < STATE_MY_COPIES_END - STATE_MY_COPIES; s++) {
            v[STATE_MY_COPIES + s] = v[STATE_MY_MAX_HEAD + s];
            v[STATE_MX_COPIES + s] = v[STATE_MX_MAX_HEAD + s];
        }
    }
}

void Clean_Extreme_Record(Extreme_Record *record)
{
    assert(record);
    double *v = record->value;
    for (const Record_Pair &p : record_pairs) {
        v[p.max] = Cleaned_Max(v[p.max]);
        v[p.min] = Cleaned_Min(v[p.min]);
    }
    v[record_clean_only_pair.max] = Cleaned_Max(v[record_clean_only_pair.max]);
    v[record_clean_only_pair.min] = Cleaned_Min(v[record_clean_only_pair.min]);
}

void Sum_Extreme_Sets(Extreme_Set *total, const Extreme_Set *g1, const Extreme_Set *g2, const Extreme_Set *g3,
                      const Extreme_Set *g4, const Extreme_Set *g5, const Extreme_Set *g6, const Extreme_Set *g7)
{
    assert(total && g1 && g2 && g3 && g4 && g5 && g6 && g7);
    const Extreme_Set *groups[7] = {g1, g2, g3, g4, g5, g6, g7};
    // The sum is built aside, so a group set may also be the total.
    Extreme_Set sum;
    Init_Extreme_Set(&sum, 0);
    for (int c = 0; c < FORCE_COMPONENTS; c++)
        for (int s = 0; s < EXTREME_STATES; s++) {
            if (!Is_Extreme_State(s))
                continue;
            for (const Extreme_Set *g : groups)
                sum.value[c][s] += g->value[c][s];
        }
    for (int c = 0; c < FORCE_COMPONENTS; c++)
        for (int k = 0; k < LOW_N_STATES; k++)
            for (const Extreme_Set *g : groups)
                sum.low_n[c][k] += g->low_n[c][k];
    *total = sum;
}

const Low_N_Source &Low_N_Source_Of(int k)
{
    assert(k >= 0 && k < LOW_N_STATES);
    return low_n_sources[k];
}

void Form_Low_N_States(Extreme_Set *groups, int count)
{
    assert(groups && count >= 0);
    for (int k = 0; k < LOW_N_STATES; k++) {
        const Low_N_Source &src = low_n_sources[k];
        double total = 0.0;
        for (int g = 0; g < count; g++)
            total += groups[g].value[src.quantity][src.moment_state];
        for (int g = 0; g < count; g++) {
            Extreme_Set &set = groups[g];
            const double m = set.value[src.quantity][src.moment_state];
            const bool raises = std::fabs(m) > 0.001 && std::fabs(total) > 0.001 && (m > 0) == (total > 0);
            // A group without a lighter variant (wind, horizontal loads)
            // keeps its moment: taking the other variant would only lower
            // the moment, not the compression.
            const bool lighter = set.value[FORCE_N][src.n_min_state] < set.value[FORCE_N][src.moment_state] - 0.001;
            const int from = !raises && lighter ? src.n_min_state : src.moment_state;
            for (int c = 0; c < FORCE_COMPONENTS; c++)
                set.low_n[c][k] = set.value[c][from];
        }
    }
}

double &Extreme_State_Value(Extreme_Set &set, int c, int s)
{
    assert(c >= 0 && c < FORCE_COMPONENTS && s >= 0 && s < EXTREME_STATES + LOW_N_STATES);
    return s < EXTREME_STATES ? set.value[c][s] : set.low_n[c][s - EXTREME_STATES];
}

int Design_Row_State(int row)
{
    assert(row >= 0 && row < DESIGN_ROWS_ULS);
    if (row >= DESIGN_ROWS_FULL)
        return EXTREME_STATES + (row - DESIGN_ROWS_FULL);
    return triple_states[row / 3][row % 3];
}

int Make_Design_Rows(Design_Row *rows, const Extreme_Set *set, int support_kind, int short_mode, int pad_head,
                     int with_shear, int load_planes)
{
    assert(rows && set);
    for (int j = 0; j < DESIGN_ROW_TABLE; j++)
        Clear_Row(&rows[j]);

    if (short_mode) {
        const int *states = support_kind > SUPPORT_FREE_STANDING ? short_mid_states : short_foot_states;
        // The short rows of a held wall lie at mid-height, where buckling is
        // checked; a free-standing wall is checked at its foot, which the
        // buckling check would skip as a foot row, so they stay untagged.
        const int tag = support_kind > SUPPORT_FREE_STANDING ? ROW_TAG_MID : ROW_TAG_NONE;
        for (int j = 0; j < 6; j++) {
            Take_State(&rows[j], set, states[j], 0);
            rows[j].tag = tag;
        }
        if (load_planes == 1) {
            for (int j = 0; j < 6; j++)
                rows[j].m_inplane = 0.0;
            return 4;
        }
        if (load_planes == 2)
            for (int j = 0; j < 6; j++)
                rows[j].m_perp = 0.0;
        return 6;
    }

    // Row j of a triple lies at the head, the foot or mid-height by j mod 3,
    // and says so to the engine's position rules.
    static const int32_t triple_tags[3] = {ROW_TAG_HEAD, ROW_TAG_FOOT, ROW_TAG_MID};
    for (int t = 0; t < 10; t++)
        for (int k = 0; k < 3; k++) {
            rows[3 * t + k].tag = triple_tags[k];
            int state = triple_states[t][k];
            if (pad_head && k == 0)
                state = triple_pad_states[t];
            if (state >= 0)
                Take_State(&rows[3 * t + k], set, state, with_shear);
        }

    if (load_planes == 1 || load_planes == 2) {
        const uint32_t emptied = load_planes == 1 ? plane_perp_only_rows : plane_inplane_only_rows;
        for (int j = 0; j < 30; j++) {
            if (emptied & (1u << j)) {
                const int32_t tag = rows[j].tag;
                Clear_Row(&rows[j]);
                rows[j].tag = tag;
            } else if (load_planes == 1) {
                rows[j].m_inplane = rows[j].v_inplane = 0.0;
            } else {
                rows[j].m_perp = rows[j].v_perp = 0.0;
            }
        }
    }
    return 30;
}

namespace {

void Take_Low_N(Design_Row *row, const Extreme_Set *set, int k, int with_shear)
{
    row->n = -set->low_n[FORCE_N][k];
    row->m_inplane = set->low_n[FORCE_MX][k];
    row->m_perp = set->low_n[FORCE_MY][k];
    if (with_shear) {
        row->v_inplane = set->low_n[FORCE_VX][k];
        row->v_perp = set->low_n[FORCE_VY][k];
    }
}

void Empty_Row(Design_Row *row)
{
    const int32_t tag = row->tag;
    Clear_Row(row);
    row->tag = tag;
}

}  // namespace

int Make_Uls_Design_Rows(Design_Row *rows, const Extreme_Set *set, int support_kind, int short_mode, int pad_head,
                         int with_shear, int load_planes)
{
    assert(rows && set);
    Make_Design_Rows(rows, set, support_kind, short_mode, pad_head, with_shear, load_planes);
    if (short_mode) {
        // Mid-height of a held wall, the foot of a free-standing one.
        const int location = support_kind > SUPPORT_FREE_STANDING ? 2 : 1;
        const int32_t tag = support_kind > SUPPORT_FREE_STANDING ? ROW_TAG_MID : ROW_TAG_NONE;
        const int first[4] = {LOW_N_MY_MAX, LOW_N_MY_MIN, LOW_N_MX_MAX, LOW_N_MX_MIN};
        for (int j = 0; j < 4; j++) {
            rows[6 + j].tag = tag;
            Take_Low_N(&rows[6 + j], set, first[j] + location, 0);
        }
        if (load_planes == 1) {
            for (int j : {4, 5, 8, 9})
                Empty_Row(&rows[j]);
            for (int j : {6, 7})
                rows[j].m_inplane = 0.0;
            return 8;
        }
        if (load_planes == 2) {
            for (int j : {6, 7})
                Empty_Row(&rows[j]);
            for (int j : {8, 9})
                rows[j].m_perp = 0.0;
        }
        return DESIGN_ROWS_SHORT_ULS;
    }

    static const int32_t triple_tags[3] = {ROW_TAG_HEAD, ROW_TAG_FOOT, ROW_TAG_MID};
    for (int k = 0; k < LOW_N_STATES; k++) {
        Design_Row &row = rows[DESIGN_ROWS_FULL + k];
        row.tag = triple_tags[k % 3];
        if (pad_head && k % 3 == 0)
            continue;
        Take_Low_N(&row, set, k, with_shear);
        const bool perp = low_n_sources[k].quantity == FORCE_MY;
        if ((load_planes == 1 && !perp) || (load_planes == 2 && perp))
            Empty_Row(&row);
        else if (load_planes == 1)
            row.m_inplane = row.v_inplane = 0.0;
        else if (load_planes == 2)
            row.m_perp = row.v_perp = 0.0;
    }
    return DESIGN_ROWS_ULS;
}
