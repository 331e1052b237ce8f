// Value types that carry the wall's internal forces from the extremization
// to the masonry checks and the listing: Extreme_Set (the five forces that
// belong to each of 48 extreme states at head, foot, mid-height and load
// pad), Extreme_Record (max/min pairs of the extreme values of each load
// group) and Design_Row (one set of simultaneous design forces for the check
// engine), with their initialise, clean, sum and row-building operations.
// Sets and records live in the Wall_Model and as work copies of the
// extremization; design-row tables live in the check record.  No module
// state.
#pragma once

#include <cstdint>

#include "masonry/design_row.h"

// Force components of an Extreme_Set, in this order.
enum {
    FORCE_N = 0,    // normal force [kN/m], compression positive (loads push down)
    FORCE_MY = 1,   // moment from actions perpendicular to the wall plane [kNm/m]
    FORCE_VY = 2,   // shear perpendicular to the wall plane [kN/m]
    FORCE_MX = 3,   // moment in the wall plane [kNm/m]
    FORCE_VX = 4,   // shear in the wall plane [kN/m]
    FORCE_COMPONENTS = 5,
};

enum {
    EXTREME_STATES = 48,         // states per component of an Extreme_Set
    EXTREME_RECORD_SIZE = 204,   // doubles of an Extreme_Record
    DESIGN_ROW_TABLE = 100,      // rows of a design-row table
};

// Extreme states (index into the second dimension of Extreme_Set::value).
//   0-7   N max/min   head 0/1, foot 2/3, mid 4/5, pad 6/7
//   8-15  My max/min  head 8/9, foot 10/11, mid 12/13, pad 14/15
//   16-21 copies of 8-13, written by the clean-up
//   22-29 Mx max/min  head 22/23, foot 24/25, mid 26/27, pad 28/29
//   30-35 copies of 22-27, written by the clean-up
//   36-41 Vx max head/foot/mid 36/37/38, min 39/40/41
//   42-47 Vy max head/foot/mid 42/43/44, min 45/46/47

// The first combination must always replace a start value, so the sentinels
// are the single-precision extremes held in a double.
constexpr double EXTREME_MAX_START = -3.4028234663852886e38;   // -FLT_MAX
constexpr double EXTREME_MIN_START = +3.4028234663852886e38;   // +FLT_MAX

struct Extreme_Set {
    double value[FORCE_COMPONENTS][EXTREME_STATES];
};

// Max/min pairs per load group; which position holds what is listed in
// extremes.cpp beside the initialiser.
struct Extreme_Record {
    double value[EXTREME_RECORD_SIZE];
};

// flag 1: every max state := EXTREME_MAX_START, every min state :=
// EXTREME_MIN_START, the copy states 16-21 and 30-35 := 0.  flag 0: all 0.
void Init_Extreme_Set(Extreme_Set *set, int flag);

// The same for the pairs of a record; the positions that hold single values
// get 0, and 88-99, 112-123, 144-145 are not written (they stay as they are).
void Init_Extreme_Record(Extreme_Record *record, int flag);

// A max or min state still at its sentinel, or below 0.001 in absolute
// value, becomes 0; then states 16-21 := 8-13 and 30-35 := 22-27.
void Clean_Extreme_Set(Extreme_Set *set);

// The same rule for every max/min pair of the record (144/145 included).
void Clean_Extreme_Record(Extreme_Record *record);

// total := 0, then each of the states 0-15, 22-29, 36-47 of every component
// := the sum over the seven group sets.  The copy states stay 0.  None of
// the group sets may be NULL.
void Sum_Extreme_Sets(Extreme_Set *total, const Extreme_Set *g1, const Extreme_Set *g2,
                      const Extreme_Set *g3, const Extreme_Set *g4, const Extreme_Set *g5,
                      const Extreme_Set *g6, const Extreme_Set *g7);

// Clears all DESIGN_ROW_TABLE rows of rows, then fills them from set:
// short mode (short_mode nonzero) six rows at mid-height of a held wall
// (support_kind > 0) or at the foot of a free-standing one; full mode the 30
// rows of ten (head, foot, mid-height) triples.  pad_head takes the pad
// states for the head rows; with_shear adds Vx and Vy; load_planes (the
// options' field: 0 both, 1 perpendicular only, 2 in-plane only) filters.
// Returns the rows used: 30, 6 or 4.  Tags: full-mode row j lies at the head,
// the foot or mid-height for j mod 3 = 0, 1, 2 (ROW_TAG_HEAD, _FOOT, _MID),
// rows emptied by load_planes included; short-mode rows are ROW_TAG_MID on a
// held wall and ROW_TAG_NONE on a free-standing one; rows 30.. stay 0.
// The state of the set that full-mode row 0..29 takes (without the pad
// head): row 3t + k of triple t at the head (k 0), foot (1), mid-height (2).
int Design_Row_State(int row);

int Make_Design_Rows(Design_Row *rows, const Extreme_Set *set, int support_kind, int short_mode,
                     int pad_head, int with_shear, int load_planes);
