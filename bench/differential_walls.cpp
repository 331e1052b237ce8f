// The fuzz tier of the differential test of the search of the governing
// combination (tests/governing_brute_force.h, tests/wall/
// governing_search_test.cpp runs a few hundred walls in the suite): many
// seeded random walls, each calculated as drawn and with its loads scaled
// towards U = 1, the reported worst of every family of checks at every
// place against a brute force over every combination of the parts; then
// the same seeds reduced to their wall-head loads against the brute force
// over the loads themselves.  Not a test: run it by hand (see README.md).
//
//   bench_differential_walls [walls [rows [first seed]]]
//
// walls 10000 seeds (each up to two walls), rows 4 per load table, first
// seed 1 by default.  Ends with 0 when every result matched, 1 otherwise
// (the first mismatches on stderr).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/governing_brute_force.h"
#include "wall/model/wall_model.h"

int main(int argc, char **argv)
{
    // The annex files of the source tree's installation, unless the caller
    // names others.
    setenv("DATA", WALL_SOURCE_DIR "/data", 0);
    setenv("EXEC", WALL_SOURCE_DIR "/data/exec", 0);
    const int walls = argc > 1 ? std::atoi(argv[1]) : 10000;
    test_support::Random_Wall_Limits limits;
    limits.max_rows = argc > 2 ? std::atoi(argv[2]) : 4;
    const uint32_t first = argc > 3 ? static_cast<uint32_t>(std::atol(argv[3])) : 1u;
    test_support::Differential_Tally t;
    std::vector<std::string> errors;
    test_support::Run_Differential_Walls(first, walls, limits, t, &errors);
    std::printf("combinations of the parts: %s\n", test_support::Differential_Summary(t).c_str());
    // The second brute force, over the loads themselves, on the walls
    // reduced to their wall-head loads and self-weight.
    test_support::Differential_Tally loads;
    for (int i = 0; i < walls; i++) {
        const uint32_t seed = first + static_cast<uint32_t>(i);
        const double u = test_support::Load_Level_Compare(seed, limits, 1.0, loads, &errors);
        if (u > 0.01 && u < 1e6)
            test_support::Load_Level_Compare(seed, limits, 1.0 / u, loads, &errors);
    }
    std::printf("combinations of the loads: %s\n", test_support::Differential_Summary(loads).c_str());
    for (size_t i = 0; i < errors.size() && i < 40; i++)
        std::fprintf(stderr, "%s\n", errors[i].c_str());
    std::printf("%zu mismatches\n", errors.size());
    Free_Wall_Model(&The_Wall_Model);
    return errors.empty() ? 0 : 1;
}
