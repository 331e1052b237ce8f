// The masonry check engine: Do_Masonry_Checks runs every requested design
// check of one Masonry_Check_Record (masonry/check_record.h) to DIN 1053-100
// or to EN 1996-1-1 with a national annex and writes what it finds into the
// record's results block.  No state between calls.  The frame (precheck,
// requested checks, shared geometry and material, order of the families,
// maximum utilisation) is in check_engine.cpp; the families are in their
// own files (compression_checks.cpp, ...).
#pragma once

#include <cstdio>

#include "masonry/check_results.h"

struct Masonry_Check_Record;
struct Design_Row;

// Runs the checks of *record.  0 = the checks ran (their outcome is in
// record->results: status bits, requested bits, row results, the largest
// utilisation); 1 = stopped: the precheck failed or the masonry material
// cannot be derived (with an error stream the explanation and
// " !!! Fehler bei der Materialbeschreibung !!! Programmabbruch !!!\n" are
// written to it).  Reads the record's input fields and options and writes
// the results block; the only option it changes is slab_full_bearing (0
// when centred_bearing is set and the buckling height is computed), and the
// precheck sets the options' gamma_m and zeta for their gamma_situation.
//
// Every family runs in the fixed order compression, buckling, combined,
// shear, partial-area pressure, plate bending, unintended horizontal load,
// basement wall, minimum load, planned eccentricity, edge strain.  Protocol
// lines are not written yet; a listing stream receives only the line of a
// requested check without rows.
int Do_Masonry_Checks(Masonry_Check_Record *record, FILE *error_file, FILE *listing);

// --- one row of a record ----------------------------------------------------

// The families of row checks, each the check of one utilisation: what the
// calculation's search for the governing combination maximises, and what a
// listed row of a check table is judged by.
enum Check_Family {
    FAMILY_COMPRESSION_PERP,       // compression with eccentricity across the wall
    FAMILY_COMPRESSION_INPLANE,    // ... in the wall plane
    FAMILY_COMPRESSION_BIAXIAL,    // ... with double bending (oblique bending on)
    FAMILY_BUCKLING_PERP,          // buckling across the wall (mid-height and untagged rows)
    FAMILY_BUCKLING_INPLANE,       // buckling in the plane (whole-wall forces only)
    FAMILY_SHEAR_PLATE,            // shear across the wall (Plattenschub)
    FAMILY_SHEAR_WALL,             // shear in the plane (Scheibenschub), with its further modes
    FAMILY_ECCENTRICITY_PERP,      // planned eccentricity e_k <= d/3, a rare row
    FAMILY_ECCENTRICITY_INPLANE,   // e_k <= l/3: a rare row under DIN, a frequent one under EC 6
    FAMILY_MINIMUM_LOAD,           // N_hm,Ed >= N_hm,Rd of a wind-loaded wall; u = N_hm,Rd / N_hm,Ed
    CHECK_FAMILIES,
};

// How a row is judged: as the check tables list it, or, for the search of
// the governing combination, extended so that the utilisation has no dip
// (see Check_Design_Row).
enum Row_Check_Mode { ROW_AS_LISTED = 0, ROW_EXTENDED = 1 };

// The verdict of one family on one row: the utilisation U = E_d / R_d
// without the cap at 1.0 (infinite where the check fails without one: a
// tension row, Phi <= 0, no compressed width or length, a minimum-load
// check that is not permitted; 10 where the resistance is 0, as the engine
// stores it), and whether the row fails the family.  u = 0 and failed = 0
// where the family does not check the row.
struct Row_Verdict {
    double u;
    int failed;
};

// What the check of the row wrote, for a caller that lists it.
struct Row_Check_Output {
    Check_Row_Result row;
    Sls_Row_Result sls;
};

// One row checked on a record that an engine call has filled: the call's
// material, geometry, buckling height and switches of the options, the
// same per-row checks the engine's families run (so a listed row and a
// row checked here cannot differ), with status bits of its own (the
// record's results stay as they are).  Rare and frequent rows are given
// here as the row; the record's row tables are not read.
//
// ROW_EXTENDED changes three rules that make the utilisation fall where
// the loads grow, so that its worst point among many rows can be found
// from few of them: a row with |n| <= 0.001 that carries a moment or a
// shear, or a small tension, counts as failed (infinite) instead of
// unchecked (an exactly empty row and a tiny compression without moment
// stay 0); double bending is checked also where an eccentricity lies below
// 1 mm ("nicht erf." as listed); a planned eccentricity across the wall
// that the record cuts to d/3 (U = 1 as listed) keeps its own 3 e / d.
// Every other row gets its listed verdict, and the extended utilisation is
// never below the listed one.
Row_Verdict Check_Design_Row(const Masonry_Check_Record &record, Check_Family family, const Design_Row &row,
                             Row_Check_Mode mode, Row_Check_Output *out);

// The same with the record's setup taken once for many rows.
struct Row_Checker;
Row_Checker *New_Row_Checker(const Masonry_Check_Record &record);
void Free_Row_Checker(Row_Checker *checker);
Row_Verdict Check_Row(const Row_Checker *checker, Check_Family family, const Design_Row &row, Row_Check_Mode mode,
                      Row_Check_Output *out);

// The rule set a checker checks by: 0 DIN 1053-100, 1 EN 1996-1-1 with the
// annex's national rules, 2 EN 1996-1-1 with the recommended values.
enum { RULES_DIN = 0, RULES_EC6_NATIONAL = 1, RULES_EC6_RECOMMENDED = 2 };
int Row_Checker_Rules(const Row_Checker *checker);

// The section thickness d [m] a checker checks with.
double Row_Checker_Thickness(const Row_Checker *checker);

struct Masonry_Material;

// The stop on a masonry description that cannot be derived, as the engine
// and the calculation write it: under EC 6 (ec6 nonzero) and for a material
// that is not user-defined, the strength explanation of Masonry_Fk when fk
// came out 0 or fell back to the DIN 1053-100 table; then
// " !!! Fehler bei der Materialbeschreibung !!! Programmabbruch !!!\n".
// Nothing without a stream.
void Report_Material_Failure(FILE *error_file, const Masonry_Material *material, int ec6);
