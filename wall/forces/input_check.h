// Input check and corrections of the wall model.  Before every calculation,
// and after a model was read or a new wall was defaulted, Check_Wall_Input
// brings the Wall_Model into a consistent state: load-table counts within
// their tables, contradictory beam and wind input corrected, missing spans
// refused, partial factors refreshed, option settings derived from the loads
// and every derived and result field cleared.  Owns the module state
// Wall_Type_Table (which slab-load rows act on which situation), rebuilt at
// every call and read by the load factors and the extremization.
#pragma once

#include <cstddef>
#include <cstdio>

#include "wall/model/wall_model.h"

struct Wall_Model;
struct Load_Row;

// One record per situation: a slab-load row of level L and field F acts on
// the wall when (L == a || F == b) && (F == c || F == e).
struct Wall_Type_Entry {
    int a, b, c, e;
};

// The table as the last check wrote it; all zero before the first check.
extern Wall_Type_Entry Wall_Type_Table[WALL_SITUATIONS];

// 1 when a slab-load row of level and field acts on a wall of situation by
// Wall_Type_Table; 0 for a situation outside 0..8.
int Slab_Row_Acts(int situation, int level, int field);

// Checks and corrects *model.  Error lines (listing markup) go to
// error_file when it is given; message boxes only when interactive.
// Corrections stay in the model in every mode.  A side whose wind comes
// from the wind tool is computed anew from the model's own side sets and
// loaded area (Calc_Wind_Load).  A model read from a file of version 13 or
// older (derive_slab_bearing) gets the options' full slab bearing from its
// corrected loads.  Returns 1 when the input is
// not usable (a missing span, a load-table count outside 0..30, a value
// outside its physical bound, or no options record), else 0.  Counts outside
// 0..30 are brought into the range before any table is read.
//
// Physical bounds: no real wall reaches them, so a value beyond one is a
// damaged file and is refused, one input-error line per field naming the
// field, its value and the bound ("Wanddicke (Geschoss 1, Wandachse 2) =
// 1e+09 cm unzulässig (Betrag ≤ 200 cm)"); a value that is not a number is
// refused the same way.  A value within them but outside its plausible
// range (wall/forces/input_bounds.h, the ranges the sheets' fields take) is
// refused as "nicht plausibel" with the range ("Deckenlast 1: q = 150
// kN/m² nicht plausibel (Betrag ≤ 100 kN/m²)").  Magnitudes at most:
//   storey heights                                   30 m
//   wall thicknesses, bearing depths, slab thicknesses 200 cm
//   spans Feld 1, Feld 2 and Kragarm                 100 m
//   wall length, slab width, load-introduction
//   length, beam spacing, head-load e_z and l_z,
//   heights of the horizontal loads                  1000 m
//   beam and pad geometry (web height, bearing
//   widths, offset, eccentricity)                    100000 cm
//   slab loads and transverse wind                   1e5 kN/m2
//   head loads, perpendicular loads, longitudinal
//   wind                                             1e5 kN/m
//   beam loads F_z1, F_z2 and parallel loads F_x     1e5 kN
//   unit weights of wall and slab                    1e5 kN/m3
//   strength of the load pad                         1e5 N/mm2
//   E modulus of the slab                            1e6 MN/m2
// Load rows are checked within their counts, whatever their table's switch;
// wind values only for a side that takes part.
int Check_Wall_Input(Wall_Model *model, FILE *error_file, int interactive);

// The physical bounds above as records: the largest magnitude and its unit
// (code page 437).  The screens check a typed value against the same
// records, so a field refuses at once what the calculation would refuse.
struct Input_Bound {
    const char *unit;
    double limit;   // largest magnitude allowed
};
inline constexpr Input_Bound INPUT_HEIGHT_BOUND = {"m", 30.0};
inline constexpr Input_Bound INPUT_THICKNESS_BOUND = {"cm", 200.0};
inline constexpr Input_Bound INPUT_SPAN_BOUND = {"m", 100.0};
inline constexpr Input_Bound INPUT_LENGTH_BOUND = {"m", 1000.0};
inline constexpr Input_Bound INPUT_LENGTH_CM_BOUND = {"cm", 100000.0};
inline constexpr Input_Bound INPUT_AREA_LOAD_BOUND = {"kN/m²", 1e5};
inline constexpr Input_Bound INPUT_LINE_LOAD_BOUND = {"kN/m", 1e5};
inline constexpr Input_Bound INPUT_POINT_LOAD_BOUND = {"kN", 1e5};
inline constexpr Input_Bound INPUT_UNIT_WEIGHT_BOUND = {"kN/m·", 1e5};
inline constexpr Input_Bound INPUT_STRENGTH_BOUND = {"N/mm²", 1e5};
inline constexpr Input_Bound INPUT_MODULUS_BOUND = {"MN/m²", 1e6};

// 1 for a held wall (support_kind > SUPPORT_FREE_STANDING) with the slab self-weight on or with
// at least one of its slab-load rows acting on its situation; else 0.  Reads
// at most 30 rows whatever the count says.
int Has_Slab_Loads(const Wall_Model *model);

// Writes into out (size bytes, at least 1) the 1-based numbers of the rows
// among the first count of rows whose level and field match, as "q1,q3";
// no such row gives "".  For level 0 and field 2 (the cantilever of the roof
// slab) out is left as it was.  The text is cut to fit size; a size of
// WALL_SLAB_LABEL_SIZE always holds all 30 rows.
void Slab_Load_Names(int field, int level, const Load_Row *rows, int count, char *out, size_t size);

// Gives *model the defaults of a new wall (Default_Wall_Model) and returns
// Check_Wall_Input(model, no error file, not interactive): 0 = the new wall
// is valid; nonzero also when no options record could be allocated.
int Init_Wall_Model(Wall_Model *model);

// For tests: the wall-type table emptied, as at program start.
void Reset_Wall_Input_Check();
