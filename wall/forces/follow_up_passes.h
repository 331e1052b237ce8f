// The follow-up passes of the calculation driver: after its main pass the
// check engine runs once per family of checks (planned eccentricity,
// compression at head, foot and mid-height, the load pad, buckling, shear,
// partial-area pressure, minimum load), each time with that family alone
// switched on in a check record of the run's own (a copy of the main
// pass's input and options), and the engine's texts, values and flags are
// copied into the row tables of the Wall_Model, scaled to the output basis.
// Owns no module state; called by Calc_Wall (wall/forces/calc_wall.cpp)
// once per design situation, on the records the driver holds.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "masonry/check_record.h"
#include "wall/forces/combination_space.h"
#include "wall/forces/extremes.h"

struct Wall_Model;

// The engine runs of one design situation, each on a record of its own.
enum Check_Run {
    CHECK_RUN_PRE,                   // the node-moment correction before the main pass
    CHECK_RUN_MAIN,                  // the main pass: geometry, material, buckling height
    CHECK_RUN_PLATE_2,               // the bearing plate of girder 2
    CHECK_RUN_PLATE_PERPENDICULAR,   // the plate of the loads perpendicular to the wall
    CHECK_RUN_ECCENTRICITY_HEAD,     // planned eccentricity, head section
    CHECK_RUN_ECCENTRICITY_FOOT,
    CHECK_RUN_ECCENTRICITY_MID,
    CHECK_RUN_COMPRESSION_HEAD,
    CHECK_RUN_COMPRESSION_FOOT,
    CHECK_RUN_COMPRESSION_MID,
    CHECK_RUN_PAD,                   // compression under the load pad
    CHECK_RUN_BUCKLING_WITHOUT_DM,   // buckling before the unintended horizontal load
    CHECK_RUN_BUCKLING,
    CHECK_RUN_SHEAR,
    CHECK_RUN_AREA,                  // partial-area pressure of girder 1 (or the single bearing)
    CHECK_RUN_AREA_2,
    CHECK_RUN_AREA_PERPENDICULAR,
    CHECK_RUN_MINIMUM_LOAD,
    CHECK_RUNS,
};

// The driver's check records, one per run.  Each keeps what its run left
// in it (input, options, results) until the run is made again.
struct Check_Records {
    Masonry_Check_Record run[CHECK_RUNS];
    // What the situation's search of the governing combination took
    // besides the records (the driver notes it; the tests read it): 1 when
    // the pre-pass's record cut the rows at the head and the foot, and the
    // unintended horizontal load's moment at mid-height (0: none).
    int node_cut;
    double delta_m;
};

// Makes records.run[run] a copy of from's input fields and options (the
// record keeps an options record of its own) and returns it; its results
// are the engine's to clear when it runs.  from may be that record itself.
Masonry_Check_Record &Prepare_Check_Run(Check_Records &records, Check_Run run, const Masonry_Check_Record &from);

// Releases the options records of every record.
void Free_Check_Records(Check_Records &records);

// Runs the engine on a record (the driver's own call, which tells its
// observer); the first argument names the pass.  Returns the engine's value.
using Run_Engine = std::function<int(const char *pass, Masonry_Check_Record *record)>;

// One run of the check engine, described whole: the driver's main passes
// and every follow-up pass hand the engine such a row instead of writing
// the check record's fields one by one before the call, so that "which
// section and rows did this run check" is answered by its row.
//
// The thicknesses a row names, one meaning each (all in cm, of
// Wall_Derived_Geometry):
//   calc_thickness     the wall thickness d of the situation: the section
//                      of the main pass, at mid-height and in shear, the
//                      partial-area and minimum-load runs; the model keeps
//                      the main pass's as res_thickness, which the
//                      preconditions and the conclusion list;
//   reduced_thickness  d less half an insulation strip: the pre-pass that
//                      finds the node moments cut to a third;
//   head_bearing,      the bearing depth of the slab at the head and the
//   foot_bearing       foot: the end sections of the planned eccentricity
//                      and the compression (and the foot of a
//                      free-standing wall in buckling).
enum Pass_Rows {
    PASS_ROWS_KEPT,         // the design rows the record holds
    PASS_ROWS_ULS,          // the ultimate rows of set (Make_Uls_Design_Rows)
    PASS_ROWS_ULS_PAD_HEAD, // ... with the pad states at the head
    PASS_ROWS_ULS_SHORT,    // ... in short mode
    PASS_ROWS_ULS_SHEAR,    // ... with the shear forces
    PASS_ROWS_PLAIN,        // the 48-state rows of set only (Make_Design_Rows)
};

// The masonry a run checks with: the wall's, or under the load pad the
// pad's strength (the wall's derived values where the options leave them
// open), put back after the run.
enum Pass_Masonry { PASS_WALL_MASONRY, PASS_PAD_MASONRY };

constexpr int PASS_ALL_LOCATIONS = -1;

struct Check_Pass {
    const char *name;            // names the run to the driver's observer
    double thickness;            // the wall thickness d the section is checked with [cm]
    double foot_eccentricity;    // cm, added to the perpendicular eccentricity
    Pass_Rows rows;              // the ultimate rows the run hands over
    const Extreme_Set *set;      // the set they are made of (not read for PASS_ROWS_KEPT)
    int location;                // LOCATION_... whose rows are kept, or PASS_ALL_LOCATIONS
    uint32_t situation_bits;     // ORed into the flags of the rows the pass copies
    Pass_Masonry masonry;
};

// Runs the engine once on record for pass: writes its thickness and foot
// eccentricity into the record, makes its rows into the record's ultimate
// rows (the record's support kind and the options' load planes), empties
// the rows of the other locations, takes the pad's masonry for the run (and
// puts the wall's back after it), then calls run_engine(pass.name, &record)
// and returns its value.  The thickness, foot eccentricity and rows stay in
// the record.  wall gives the masonry of the pad.
int Run_Check_Pass(const Check_Pass &pass, Masonry_Check_Record &record, const Wall_Model &wall,
                   const Run_Engine &run_engine);

// What one design situation hands to its follow-up passes.
struct Follow_Up_Situation {
    Wall_Model *wall;
    int interactive;            // message boxes allowed
    int norm_code;              // 9 or 22
    int cut_permission;         // may the engine cut an eccentricity to a third
    double strip;               // insulation strip s [cm]
    double f;                   // per-metre factor of the copied values
    // The situation bits ORed into the row flags: the buckling rows carry
    // situation_bits (with ROW_SITUATION_ACCIDENTAL added when the
    // unintended horizontal load was applied), the compression, pad and
    // shear rows bits_without_dm (the same bits without that addition).
    uint32_t situation_bits;
    uint32_t bits_without_dm;
    // With the unintended horizontal load applied: the ultimate set before
    // delta M was added; NULL otherwise.
    const Extreme_Set *set_without_dm;
    // The situation's records; every run starts from a copy of main, the
    // main pass's record as its engine call left it, which no run changes.
    Check_Records *records;
    const Masonry_Check_Record *main;
    Run_Engine run_engine;
    // For the search of the governing combination (Add_Governing_Rows):
    // the combinations of the situation's ultimate run, of the rare and of
    // the frequent run (NULL: none, no search of that run), the pre-pass's
    // record when it cut eccentricities at the head and the foot, and the
    // unintended horizontal load's moment at mid-height (0: none).
    const Combination_Space *uls_space;
    const Combination_Space *rare_space;
    const Combination_Space *frequent_space;
    const Masonry_Check_Record *node_cut;
    double delta_m;
};

// The rows a search may add behind the listed ones, one per family and
// place (row = first + 3 family-in-table + place): compression across,
// in the plane and with double bending; shear across and in the plane
// (numbered after the compression rows, so that no number stands for two
// combinations); the load pad's (head places); buckling (one row); the
// planned eccentricity across and in the plane.
enum {
    ADDED_COMPRESSION_ROWS = DESIGN_ROWS_ULS,
    ADDED_SHEAR_ROWS = DESIGN_ROWS_ULS + 9,
    ADDED_PAD_ROWS = DESIGN_ROWS_ULS,
    ADDED_BUCKLING_ROW = DESIGN_ROWS_SHORT_ULS,
    ADDED_ECCENTRICITY_ROWS = DESIGN_ROWS_FULL,
};
static_assert(ADDED_SHEAR_ROWS + 6 <= 100, "the added rows fit the tables");

// The search of the governing combination of every family the passes
// checked, at every place, in the situation's runs: the worst combination
// and the worst listed row into wall->governing; where the combination is
// worse than every listed row of its family and place, it becomes a row of
// the family's table (its number, texts and values as the listed rows
// have them) and the tables' counts take it.  Runs after
// Run_Follow_Up_Passes on the same records.
void Add_Governing_Rows(const Follow_Up_Situation &s);

// The rows the searches added (each first in its slot: first + 3 family +
// place), numbered on after the listed ones: in each table each place
// takes the next row of its place (its number tells the place), the shear
// rows after the last triple of the compression rows; a row of the same
// forces as one before it at the same place of the same table is that
// row.  The entries of wall->governing follow, the tables' counts too.
// Add_Governing_Rows ends with it.
void Number_Added_Rows(Wall_Model &w);

// The text of a combination the search found at place: its parts' choices
// by factor and name, "1.00 G Dachlast + 1.50 W Sog" (a part that is absent
// does not appear).
struct Governing_Combination;
std::string Combination_Text(const Combination_Space &space, const Governing_Combination &g, int place);

// Runs the passes in their fixed order on their records and the wall.  A
// pass whose masonry cannot be derived (the load pad) marks its rows as
// failed (ROW_FAILED, U = 10, "╬HU>1╬r") and result_status with
// CHECK_FAILED.
void Run_Follow_Up_Passes(const Follow_Up_Situation &s);
