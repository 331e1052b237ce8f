// The masonry check engine: Do_Masonry_Checks runs every requested design
// check of one Masonry_Check_Record (masonry/check_record.h) to DIN 1053-100
// or to EN 1996-1-1 with a national annex and writes what it finds into the
// record's results block.  No state between calls.  The frame (precheck,
// requested checks, shared geometry and material, order of the families,
// maximum utilisation) is in check_engine.cpp; the families are in their
// own files (compression_checks.cpp, ...).
#pragma once

#include <cstdio>

struct Masonry_Check_Record;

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

struct Masonry_Material;

// The stop on a masonry description that cannot be derived, as the engine
// and the calculation write it: under EC 6 (ec6 nonzero) and for a material
// that is not user-defined, the strength explanation of Masonry_Fk when fk
// came out 0 or fell back to the DIN 1053-100 table; then
// " !!! Fehler bei der Materialbeschreibung !!! Programmabbruch !!!\n".
// Nothing without a stream.
void Report_Material_Failure(FILE *error_file, const Masonry_Material *material, int ec6);
