// The calculation driver: Calc_Wall takes the one wall from its input check
// through the geometry of its situation, the extremization of its internal
// forces and the design rows to the masonry check engine, for the
// persistent/transient design situation and, when the wall carries
// accidental or seismic loads, once more for that situation, and leaves the
// governing situation's results in the Wall_Model.  Owns the module state of
// the last call (its outcome, for the listing and the tests) and two hooks
// the tests use.  The check records it fills are its own, one per engine
// run of a situation (wall/forces/follow_up_passes.h, Check_Records).
#pragma once

#include <cstdint>
#include <cstdio>

#include "wall/forces/load_factors.h"

struct Wall_Model;
struct Masonry_Check_Record;

// Calculates *wall.  error_file (or NULL) receives the error lines in the
// listing markup; message boxes appear only when interactive is nonzero;
// protocol (or NULL) receives the extremization protocol of the governing
// situation when the print-control switch extremization_protocol is on.
// Returns 0 when the calculation ran to its end (the main pass of the check
// engine and its follow-up passes, wall/forces/follow_up_passes.h) and 1
// when it stopped: an input error, impossible wall dimensions, an EC 6
// annex whose file could not be read, an extremization that could not be
// made, or a masonry description that cannot be derived.  Corrections of
// the input made by the input check and by the clamping of horizontal loads
// and girder data stay in the model.  Under EC 6 without national rules the
// call works on a copy of the options with five switches off (see
// calc_wall.cpp); the wall's own options keep them.
int Calc_Wall(Wall_Model *wall, FILE *error_file, FILE *protocol, int interactive);

// Writes to protocol the extremization protocol of the governing situation
// of the last Calc_Wall, as that call would have written it with a protocol
// stream, without calculating the wall again: the wall's results stay as
// they are.  The listing calls it after the results.  wall must be the wall
// of the last call, unchanged since.  Returns 0 (nothing written when the
// print-control switch extremization_protocol is off), or 1 with nothing
// written when the last call was on another wall or stopped.
int Write_Calc_Wall_Protocol(Wall_Model *wall, FILE *protocol);

// The design situations of one call: the persistent one; the accidental one,
// or the seismic one of a wall with seismic loads only (CALC_RUN_EXTRA); the
// seismic one of a wall that has accidental loads too (CALC_RUN_SEISMIC,
// COMBINATION_SEISMIC).
enum { CALC_RUN_PERSISTENT = 0, CALC_RUN_EXTRA = 1, CALC_RUN_SEISMIC = 2, CALC_RUNS = 3 };

struct Calc_Wall_Run {
    int made;                  // 1 when the run was made
    Combination_Run combination;
    uint32_t situation_bits;   // ROW_SITUATION_NORMAL (persistent) or the run's kind-mask bits, ORed into row flags
    int gamma_situation;       // of the check record's options during the run
    int failed;                // result_status of the run has CHECK_FAILED
    double max_utilisation;    // Listed_Max_Utilisation after the run (wall/forces/check_summary.h)
};

struct Calc_Wall_Outcome {
    Calc_Wall_Run runs[CALC_RUNS];
    int governing;             // the CALC_RUN_ whose results the model keeps
    int kind_mask;             // of the ultimate extremization
};

// The outcome of the last call that got as far as the extremization; all
// zero before.
const Calc_Wall_Outcome *Last_Calc_Wall();

// For tests: called after every engine call of Calc_Wall with the run, a
// name of the pass ("pre", "main", then the follow-up passes' names such as
// "compression head", "buckling", "shear") and the check record as the
// engine left it.  NULL: none.
typedef void (*Calc_Wall_Observer)(int run, const char *pass, const Masonry_Check_Record *record);
void Set_Calc_Wall_Observer(Calc_Wall_Observer observer);

// For tests: the routine Calc_Wall extremizes with, in place of
// Extremize_Forces (same contract); NULL restores Extremize_Forces.
typedef int (*Calc_Wall_Extremizer)(Wall_Model *wall, Combination_Run run, FILE *protocol);
void Set_Calc_Wall_Extremizer(Calc_Wall_Extremizer extremizer);

// The check records of the last situation the last call ran (one per
// engine run, each as its run left it).
struct Check_Records;
const Check_Records *Last_Calc_Wall_Records();

// For tests: the module state as at program start.
void Reset_Calc_Wall_Module();
