// The follow-up passes of the calculation driver: after its main pass the
// check engine runs once per family of checks (planned eccentricity,
// compression at head, foot and mid-height, the load pad, buckling, shear,
// partial-area pressure, minimum load), each time with that family alone
// switched on in the check record's copy of the options, and the engine's
// texts, values and flags are copied into the row tables of the Wall_Model,
// scaled to the output basis.  Owns no records and no module state; called
// by Calc_Wall (wall/calc_wall.cpp) once per design situation.
#pragma once

#include <cstdint>
#include <functional>

#include "wall/extremes.h"

struct Wall_Model;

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
    // Runs the engine on The_Masonry_Check (the driver's own call, which
    // keeps the largest utilisation); the argument names the pass.  Its
    // return value is the engine's.
    std::function<int(const char *pass)> run_engine;
};

// Runs the passes in their fixed order on The_Masonry_Check and the wall.
// Every option of the record's copy that a pass changes, and the copy's
// gamma_situation, are back at their values before the pass when it ends;
// the record's wall_thickness is d and its foot_eccentricity 0 afterwards.
// A pass whose masonry cannot be derived (the load pad) marks its rows as
// failed (ROW_FAILED, U = 10, "╬HU>1╬r") and result_status with
// CHECK_FAILED.
void Run_Follow_Up_Passes(const Follow_Up_Situation &s);
