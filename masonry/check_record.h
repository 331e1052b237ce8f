// The check record: everything one design situation's masonry checks are
// run on, and the results the engine writes into it: the record
// Masonry_Check_Record (each caller keeps its own; there is no record of the
// run) and the four small operations that initialise it, clear its results,
// release its options and precheck it.  No module state.  The calculation fills the record and calls the engine
// (masonry/check_engine.h) as often as it needs, changing rows and options
// between the calls; the results block is described in
// masonry/check_results.h.
#pragma once

#include <cstdint>

#include "masonry/check_results.h"
#include "masonry/design_options.h"
#include "masonry/design_row.h"
#include "masonry/support_kind.h"

enum { CHECK_ROW_TABLE = 100 };   // rows of each design-row table

struct Masonry_Check_Record {
    int32_t norm;                     // 1 = EC 6 with the national annex, else DIN 1053-100
    int32_t support_kind;             // Support_Kind
    int32_t whole_wall_forces;        // 1 = rows hold whole-wall forces, checked as a member
    int32_t allow_two_sided_fallback; // 1 = a long 3/4-sided wall becomes two-sided
    double clear_height;              // h [m]
    double wall_length;               // l_w [m]
    double wall_thickness;            // d_w [cm]
    int32_t uls_row_count;
    int32_t sls_row_count;
    int32_t sls2_row_count;
    Design_Row uls_rows[CHECK_ROW_TABLE];
    Design_Row sls_rows[CHECK_ROW_TABLE];    // rare (characteristic) combination
    Design_Row sls2_rows[CHECK_ROW_TABLE];   // frequent combination
    double bearing_load;              // F_1d [kN] on the bearing plate
    double tension_force;             // n_zEd [kN/m]
    double bending_z;                 // m_zEd [kNm/m]
    double bending_x;                 // m_xEd [kNm/m]
    int32_t rows_are_totals;          // rows hold whole-wall forces, nothing switched off
    Masonry_Design_Options *options;  // the record's own copy, owned here
    int32_t allow_e_cut;              // cut an eccentricity beyond a third back to it
    double given_e_init;              // e_a [m]; 0.0005 or less: computed
    double foot_eccentricity;         // cm, added to the perpendicular eccentricity
    double head_e_max;                // m; below -0.001: the engine determines it
    double head_foot_ratio;           // N_od/N_ud; below -0.001: 1.0
    int32_t listing_part;             // protocol: 0 both, 1 perpendicular, 2 in-plane
    char *work_text;                  // owned, released by the initialisation
    Masonry_Check_Results results;
};

// Sets every input field to its initial value (support kind 0, the two-sided
// fallback allowed, dimensions and counts 0, all rows cleared, head_e_max
// and head_foot_ratio -1.0), gives the record a new default options record
// (New_Masonry_Options; the one it held before is released, so that a
// record initialised on every calculation does not pile up copies), releases
// work_text and clears the results.  norm stays as it was.  Returns 0, or 1
// when no options record could be allocated (options is then NULL, which the
// precheck refuses).
int Init_Masonry_Check(Masonry_Check_Record *record);

// status and requested 0, the material cleared (catalogue slot -1), every
// other number 0 and every text empty.
void Clear_Check_Results(Masonry_Check_Results *results);

// The same for an engine call on rows uls_rows and sls_rows (the larger of
// the rare and frequent tables): only the row records of those rows are
// cleared; the records after them keep what they held, for nothing reads
// them (the block is some 200 KB, cleared on every engine call).
void Clear_Check_Results_Of_Rows(Masonry_Check_Results *results, int uls_rows, int sls_rows);

// Copies the input fields of from (everything before the results, the row
// tables among them) into *to, and from's options into to's own options
// record (allocated when to has none; to keeps its options record and its
// work text).  The results of *to stay as they are.
void Copy_Check_Input(const Masonry_Check_Record &from, Masonry_Check_Record *to);

// Releases the record's options and sets the pointer to NULL.
void Free_Check_Options(Masonry_Check_Record *record);

// 1 when the wall thickness, length or clear height is below 0.001 or there
// is no options record.  Otherwise the options' gamma_m and zeta are set
// for their gamma_situation (Masonry_Gamma_M, Masonry_Long_Term_Factor; the
// user-defined situation 3 keeps the typed values) and 0 is returned.
int Check_Masonry_Input(Masonry_Check_Record *record);
