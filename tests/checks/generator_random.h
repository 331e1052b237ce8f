// Seeded random structures for the generator's differential test and sweep
// (tests/checks/generator_differential_test.cpp, bench/generator_sweep.cpp):
// 1 to 4 actions of every type, nested and alternative folders (cycles
// too), letter groups, load cases in windows 1 to 3 and assignment groups,
// 0 to 3 imperfections, every mode (one above 3 too) and option, standard
// or user-defined factors with 0, the rounding neighbours 1.0004 / 1.0006,
// 0.0003 and -1, and small enumeration limits, case limits and budgets.
#pragma once

#include <string>

// Builds the structure of the seed with 1 to max_load_cases load cases
// into the working lists, one check, the settings, windows and factors.
void Build_Random_Structure(unsigned seed, int max_load_cases);
// What the last one holds, for a failure message.
const std::string &Random_Structure_Text();

// Runs the library's generator and the full odometer on the current state
// (the leading-candidate flags restored between them) and returns "" when
// they agree, else the first difference.
std::string Compare_Generation();
