// The operations on the value types that carry the wall's internal forces
// from the extremization to the masonry checks and the listing: the names of
// the 48 extreme states and of the record's positions, the initialise,
// clean and sum operations of Extreme_Set and Extreme_Record (the types
// themselves are the model's, wall/model/extreme_sets.h) and the building of
// Design_Row tables (one set of simultaneous design forces for the check
// engine each).  Sets and records live in the Wall_Model and as work copies
// of the extremization; design-row tables live in the check record.  No
// module state.
#pragma once

#include <cstdint>

#include "masonry/design_row.h"
#include "wall/model/extreme_sets.h"

enum {
    DESIGN_ROW_TABLE = 100,      // rows of a design-row table
    DESIGN_ROWS_FULL = 30,       // full-mode rows of the 48 states (ten triples)
    DESIGN_ROWS_ULS = 42,        // ... and the four low-N triples behind them
    DESIGN_ROWS_SHORT_ULS = 10,  // short-mode rows with the four low-N rows
};
static_assert(DESIGN_ROWS_ULS <= DESIGN_ROW_TABLE, "the low-N rows must fit the row table");

// Extreme states (index into the second dimension of Extreme_Set::value).
//   0-7   N max/min   head 0/1, foot 2/3, mid 4/5, pad 6/7
//   8-15  My max/min  head 8/9, foot 10/11, mid 12/13, pad 14/15
//   16-21 copies of 8-13, written by the clean-up
//   22-29 Mx max/min  head 22/23, foot 24/25, mid 26/27, pad 28/29
//   30-35 copies of 22-27, written by the clean-up
//   36-41 Vx max head/foot/mid 36/37/38, min 39/40/41
//   42-47 Vy max head/foot/mid 42/43/44, min 45/46/47
// A state is named by the extreme it holds; its set holds all five forces
// that come with that extreme.
enum {
    STATE_N_MAX_HEAD = 0,
    STATE_N_MIN_HEAD = 1,
    STATE_N_MAX_FOOT = 2,
    STATE_N_MIN_FOOT = 3,
    STATE_N_MAX_MID = 4,
    STATE_N_MIN_MID = 5,
    STATE_N_MAX_PAD = 6,
    STATE_N_MIN_PAD = 7,
    STATE_MY_MAX_HEAD = 8,
    STATE_MY_MIN_HEAD = 9,
    STATE_MY_MAX_FOOT = 10,
    STATE_MY_MIN_FOOT = 11,
    STATE_MY_MAX_MID = 12,
    STATE_MY_MIN_MID = 13,
    STATE_MY_MAX_PAD = 14,
    STATE_MY_MIN_PAD = 15,
    STATE_MY_COPIES = 16,       // 16-21: copies of 8-13
    STATE_MY_COPIES_END = 22,
    STATE_MX_MAX_HEAD = 22,
    STATE_MX_MIN_HEAD = 23,
    STATE_MX_MAX_FOOT = 24,
    STATE_MX_MIN_FOOT = 25,
    STATE_MX_MAX_MID = 26,
    STATE_MX_MIN_MID = 27,
    STATE_MX_MAX_PAD = 28,
    STATE_MX_MIN_PAD = 29,
    STATE_MX_COPIES = 30,       // 30-35: copies of 22-27
    STATE_MX_COPIES_END = 36,
    STATE_VX_MAX_HEAD = 36,
    STATE_VX_MAX_FOOT = 37,
    STATE_VX_MAX_MID = 38,
    STATE_VX_MIN_HEAD = 39,
    STATE_VX_MIN_FOOT = 40,
    STATE_VX_MIN_MID = 41,
    STATE_VY_MAX_HEAD = 42,
    STATE_VY_MAX_FOOT = 43,
    STATE_VY_MAX_MID = 44,
    STATE_VY_MIN_HEAD = 45,
    STATE_VY_MIN_FOOT = 46,
    STATE_VY_MIN_MID = 47,
};
static_assert(STATE_VY_MIN_MID + 1 == EXTREME_STATES, "the states fill the set");

// The first combination must always replace a start value, so the sentinels
// are the single-precision extremes held in a double.
constexpr double EXTREME_MAX_START = -3.4028234663852886e38;   // -FLT_MAX
constexpr double EXTREME_MIN_START = +3.4028234663852886e38;   // +FLT_MAX

// Low-N states (index into Extreme_Set::low_n): the moment-extreme state
// of one location in which every load group that does not raise the
// moment's magnitude takes its variant with the smaller compression
// (permanent loads at their favourable factor, variable loads left out),
// while the groups that raise it keep their moment-extreme variant.  A
// lightly loaded wall under wind is governed by this combination, which
// none of the 48 states holds.  Triples (head, foot, mid-height):
//   0-2 My max + min N, 3-5 My min + min N, 6-8 Mx max + min N,
//   9-11 Mx min + min N.
// They lie beside the 48 states, so that every reader of the 48 keeps its
// positions.
enum {
    LOW_N_MY_MAX = 0,
    LOW_N_MY_MIN = 3,
    LOW_N_MX_MAX = 6,
    LOW_N_MX_MIN = 9,
};

// The place of a state or row in its (head, foot, mid-height) triple: the
// full-mode design row j and the low-N state k lie at j mod 3 and k mod 3.
constexpr int LOCATION_HEAD = 0, LOCATION_FOOT = 1, LOCATION_MID = 2, LOCATIONS = 3;

// What low-N state k is made of: the moment state it starts from, the
// N-min state of the same location, the moment's component and whether it
// is a maximum.
struct Low_N_Source {
    int moment_state, n_min_state, quantity, is_max;
};
const Low_N_Source &Low_N_Source_Of(int k);

// Forms the low-N states of the count group sets of one pass (each group's
// own share, written into its low_n) from their 48 states.  A group raises
// the moment when its moment in the moment state has the sign of the sum
// over all groups (both above 0.001 in magnitude); a group that does not,
// and whose N-min state has a smaller N (by at least 0.001), takes the five
// forces of its N-min state; every other group keeps its moment state.
void Form_Low_N_States(Extreme_Set *groups, int count);

// The value of component c in state s of set, where s 0..47 is one of the
// 48 states and EXTREME_STATES + k the low-N state k.
double &Extreme_State_Value(Extreme_Set &set, int c, int s);

// Max/min pairs per load group, by the group that writes them and the
// internal-forces listing reads them.  Each name is a pair's maximum, its
// minimum the next position, unless said otherwise; which positions are
// pairs, single values or left out by the initialiser is kept in the tables
// of extremes.cpp.  Head, foot, mid-height and pad are the locations o, u, m
// and p of the listing; "with" names the force that entered together with
// another force's extreme.
enum {
    // Slab clamping (the node moments' work record, of which the group
    // keeps 0-7, 12-15, 20-23 and 28/29).
    RECORD_SLAB_A_HEAD = 0,           // support force A_o
    RECORD_SLAB_A_FOOT = 2,           // support force A_u
    RECORD_SLAB_M_HEAD = 4,           // moment M_o
    RECORD_SLAB_M_FOOT = 6,           // moment M_u
    RECORD_SLAB_N_WITH_M_HEAD = 8,    // normal force with the head moment's extremes
    RECORD_SLAB_N_WITH_M_FOOT = 10,
    RECORD_SLAB_N_HEAD = 12,          // normal force N_o (listed as N_o,m,u)
    RECORD_SLAB_N_FOOT = 14,
    RECORD_SLAB_M_WITH_N_HEAD = 16,   // moment with the head normal force's extremes
    RECORD_SLAB_M_WITH_N_FOOT = 18,
    RECORD_SLAB_M_MID = 20,           // moment M_m
    RECORD_SLAB_N_MID = 22,
    RECORD_SLAB_N_WITH_M_MID = 24,
    RECORD_SLAB_M_WITH_N_MID = 26,
    RECORD_SLAB_V_WITH_M = 28,        // shear with the moments' extremes, head and foot summed
    RECORD_SLAB_V_WITH_N_HEAD = 30,
    RECORD_SLAB_V_WITH_N_FOOT = 32,
    RECORD_SLAB_V_WITH_N_MID = 34,
    // Wall-head loads.
    RECORD_HEAD_LOAD_MY_HEAD = 36,
    RECORD_HEAD_LOAD_MY_FOOT = 38,
    RECORD_HEAD_LOAD_MY_MID = 40,
    RECORD_HEAD_LOAD_VY = 42,         // over head, foot and mid-height
    RECORD_HEAD_LOAD_MX_HEAD = 56,    // the in-plane moments: the minimum here, the maximum next
    RECORD_HEAD_LOAD_MX_FOOT = 58,
    RECORD_HEAD_LOAD_MX_MID = 60,
    RECORD_HEAD_LOAD_N = 62,          // over head, foot and mid-height
    RECORD_HEAD_LOAD_VX = 64,         // over head, foot and mid-height
    // Wall self-weight.
    RECORD_WEIGHT_N_MID = 66,
    RECORD_WEIGHT_N_FOOT = 68,
    RECORD_WEIGHT_MY_MID = 70,
    RECORD_WEIGHT_MY_FOOT = 72,
    RECORD_WEIGHT_VY = 74,
    // Wind along the wall; the "with" pairs are the wind group's work record.
    RECORD_WIND_VX_HEAD = 76,
    RECORD_WIND_VX_FOOT = 78,
    RECORD_WIND_VX_MID = 80,
    RECORD_WIND_MX_HEAD = 82,
    RECORD_WIND_MX_MID = 84,
    RECORD_WIND_MX_FOOT = 86,
    RECORD_WIND_VX_WITH_MX_HEAD = 88,
    RECORD_WIND_VX_WITH_MX_FOOT = 90,
    RECORD_WIND_VX_WITH_MX_MID = 92,
    RECORD_WIND_MX_WITH_VX_HEAD = 94,
    RECORD_WIND_MX_WITH_VX_MID = 96,
    RECORD_WIND_MX_WITH_VX_FOOT = 98,
    // Wind across the wall.
    RECORD_WIND_VY_HEAD = 100,
    RECORD_WIND_VY_FOOT = 102,
    RECORD_WIND_VY_MID = 104,
    RECORD_WIND_MY_HEAD = 106,
    RECORD_WIND_MY_MID = 108,
    RECORD_WIND_MY_FOOT = 110,
    RECORD_WIND_VY_WITH_MY_HEAD = 112,
    RECORD_WIND_VY_WITH_MY_FOOT = 114,
    RECORD_WIND_VY_WITH_MY_MID = 116,
    RECORD_WIND_MY_WITH_VY_HEAD = 118,
    RECORD_WIND_MY_WITH_VY_MID = 120,
    RECORD_WIND_MY_WITH_VY_FOOT = 122,
    // Beams and girders.
    RECORD_BEARING_1 = 124,           // girder 1's bearing force A [kN]
    RECORD_BEARING_2 = 126,           // girder 2's bearing force A_2 [kN]
    RECORD_BEAM_N_HEAD = 128,
    RECORD_BEAM_N_MID = 130,
    RECORD_BEAM_N_FOOT = 132,
    RECORD_BEAM_MY_HEAD = 134,
    RECORD_BEAM_MY_FOOT = 136,
    RECORD_BEAM_MY_MID = 138,
    RECORD_BEAM_VY_HEAD = 140,
    RECORD_BEAM_VY_FOOT = 142,
    RECORD_BEAM_VY_MID = 144,         // not initialised
    RECORD_BEAM_MX = 146,             // the moment along the wall
    RECORD_BEAM_N_PAD = 156,
    // The beams' load-dispersion widths a [m], single values: girder 1 and
    // girder 2 at the pad, head, mid-height and foot.
    RECORD_WIDTH_PAD_1 = 158,
    RECORD_WIDTH_PAD_2 = 159,
    RECORD_WIDTH_HEAD_1 = 160,
    RECORD_WIDTH_MID_1 = 161,
    RECORD_WIDTH_FOOT_1 = 162,
    RECORD_WIDTH_HEAD_2 = 163,
    RECORD_WIDTH_MID_2 = 164,
    RECORD_WIDTH_FOOT_2 = 165,
    RECORD_WIDTHS_FIRST = RECORD_WIDTH_PAD_1,
    RECORD_WIDTHS_LAST = RECORD_WIDTH_FOOT_2,
    RECORD_PAD_WIDTH = RECORD_WIDTH_PAD_1,   // the dispersion width a_p at the load pad
    // The unintended horizontal load: +-0.125 h (ultimate record, set by the
    // driver).
    RECORD_UNINTENDED_M = 178,
    // Loads perpendicular to the wall: parapet loads of a free-standing wall,
    // horizontal loads of a held one.
    RECORD_PARAPET_MY_MID = 180,
    RECORD_PARAPET_MY_FOOT = 182,
    RECORD_PARAPET_VY = 184,
    RECORD_PERP_MY_MID = 186,
    RECORD_PERP_VY_HEAD = 188,
    RECORD_PERP_VY_MID = 190,
    RECORD_PERP_VY_FOOT = 192,
    RECORD_FH = 194,                  // the horizontal force F_h perpendicular to the wall [kN/m]
    // Loads parallel to the wall.
    RECORD_PARALLEL_MX_MID = 196,
    RECORD_PARALLEL_VX_MID = 198,
    RECORD_PARALLEL_MX_FOOT = 200,
    RECORD_PARALLEL_VX_FOOT = 202,
};

// flag 1: every max state := EXTREME_MAX_START, every min state :=
// EXTREME_MIN_START (the low-N states by their moment), the copy states
// 16-21 and 30-35 := 0.  flag 0: all 0.
void Init_Extreme_Set(Extreme_Set *set, int flag);

// The same for the pairs of a record; the positions that hold single values
// get 0, and 88-99, 112-123, 144-145 are not written (they stay as they are).
void Init_Extreme_Record(Extreme_Record *record, int flag);

// A max or min state still at its sentinel, or below 0.001 in absolute
// value, becomes 0 (the low-N states alike); then states 16-21 := 8-13 and
// 30-35 := 22-27.
void Clean_Extreme_Set(Extreme_Set *set);

// The same rule for every max/min pair of the record (144/145 included).
void Clean_Extreme_Record(Extreme_Record *record);

// total := 0, then each of the states 0-15, 22-29, 36-47 and each low-N
// state of every component := the sum over the seven group sets.  The copy
// states stay 0.  None of
// the group sets may be NULL.
void Sum_Extreme_Sets(Extreme_Set *total, const Extreme_Set *g1, const Extreme_Set *g2, const Extreme_Set *g3,
                      const Extreme_Set *g4, const Extreme_Set *g5, const Extreme_Set *g6, const Extreme_Set *g7);

// Clears all DESIGN_ROW_TABLE rows of rows, then fills them from set:
// short mode (short_mode nonzero) six rows at mid-height of a held wall
// (support_kind > SUPPORT_FREE_STANDING) or at the foot of a free-standing one; full mode the 30
// rows of ten (head, foot, mid-height) triples.  pad_head takes the pad
// states for the head rows; with_shear adds Vx and Vy; load_planes (the
// options' field: 0 both, 1 perpendicular only, 2 in-plane only) filters.
// Returns the rows used: 30, 6 or 4.  Tags: full-mode row j lies at the head,
// the foot or mid-height for j mod 3 = 0, 1, 2 (ROW_TAG_HEAD, _FOOT, _MID),
// rows emptied by load_planes included; short-mode rows are ROW_TAG_MID on a
// held wall and ROW_TAG_NONE on a free-standing one; rows 30.. stay 0.
// The state of the set that full-mode row 0..29 takes (without the pad
// head): row 3t + k of triple t at the head (k 0), foot (1), mid-height (2).
// Rows 30..41 (the low-N triples of Make_Uls_Design_Rows) give
// EXTREME_STATES + their low-N state.
int Design_Row_State(int row);

int Make_Design_Rows(Design_Row *rows, const Extreme_Set *set, int support_kind, int short_mode, int pad_head,
                     int with_shear, int load_planes);

// The design rows of the ultimate-limit-state checks: Make_Design_Rows,
// then the low-N states behind them.  Full mode: rows 30-41, four triples
// (head, foot, mid-height) in the order of the low-N states, tagged like
// the others; with pad_head their head rows stay empty (the pad has no
// low-N state); load_planes empties the triples of the other plane and
// clears its moment and shear in the rest.  Returns 42.  Short mode: rows
// 6-9 from the mid-height (held wall) or foot low-N states My max, My min,
// Mx max, Mx min; load_planes 1 empties rows 4, 5, 8 and 9 and returns 8,
// load_planes 2 empties rows 6 and 7; otherwise 10.  The counts stay below
// DESIGN_ROW_TABLE.
int Make_Uls_Design_Rows(Design_Row *rows, const Extreme_Set *set, int support_kind, int short_mode, int pad_head,
                         int with_shear, int load_planes);
