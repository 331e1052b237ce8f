// A larger differential sweep of the generator than the test suite runs:
// the reduced odometer (checks/generator.cpp) against the full one
// (tests/checks/generator_reference.h) on seeded random structures and, with
// --shapes, on the benchmark's shapes at their benchmark sizes and the
// building's runs.  Every kept collective is compared field by field
// (doubles bit for bit) with the found count, stop reason, cases counted,
// members and bytes.  Not a test: run it by hand (see README.md).
//
//   bench_generator_sweep [--shapes] [COUNT [MAX_LOAD_CASES [FIRST_SEED]]]
//
// Standard output takes the lines of stopped runs and is discarded; the
// report goes to standard error.  Exit code 1 when a run differed.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/generator_shapes.h"
#include "tests/checks/generator_random.h"

namespace {

int differences = 0;
long long visited = 0, cases = 0, kept = 0;

void Check(const std::string &what)
{
    const std::string difference = Compare_Generation();
    if (!difference.empty() && differences++ < 20)
        std::fprintf(stderr, "%s: %s\n", what.c_str(), difference.c_str());
}

void Count()
{
    Do_Generate_Lkoms();
    visited += Last_Generation_Stats().visited;
    cases += Last_Generation_Stats().cases;
    kept += Generated_Collective_Count();
    Reset_Generated_Collectives();
}

}  // namespace

int main(int argc, char **argv)
{
    bool shapes = false;
    int first = 1;
    if (argc > 1 && std::strcmp(argv[1], "--shapes") == 0)
        shapes = true, first = 2;
    const int count = argc > first ? std::atoi(argv[first]) : 100000;
    const int max_load_cases = argc > first + 1 ? std::atoi(argv[first + 1]) : 15;
    const unsigned first_seed = argc > first + 2 ? static_cast<unsigned>(std::atoi(argv[first + 2])) : 1;
    if (count < 0 || max_load_cases < 1) {
        std::fprintf(stderr, "usage: %s [--shapes] [COUNT [MAX_LOAD_CASES [FIRST_SEED]]]\n", argv[0]);
        return 2;
    }
    if (!std::freopen("/dev/null", "w", stdout)) {
        std::fprintf(stderr, "%s: standard output cannot be discarded\n", argv[0]);
        return 2;
    }
    if (shapes) {
        // clang-format off
        const Generator_Shape list[] = {
            {8, 0, 2, 0, 0, 0, false}, {12, 0, 2, 0, 0, 0, false}, {16, 0, 2, 0, 0, 0, false},
            {8, 0, 5, 0, 0, 0, false}, {12, 0, 5, 0, 0, 0, false}, {16, 0, 5, 0, 0, 0, false},
            {8, 0, 2, 0, 0, 0, true}, {16, 0, 2, 0, 0, 0, true}, {24, 0, 2, 0, 0, 0, true},
            {8, 0, 5, 0, 0, 0, true}, {16, 0, 5, 0, 0, 0, true}, {24, 0, 5, 0, 0, 0, true},
            {12, 0, 3, 3, 0, 0, false}, {12, 0, 3, 6, 0, 0, false}, {12, 0, 3, 10, 0, 0, false},
            {12, 0, 3, 0, 2, 0, false}, {12, 0, 3, 0, 4, 0, false}, {12, 0, 3, 0, 8, 0, false},
            {12, 0, 3, 0, 0, 1, false}, {12, 0, 3, 0, 0, 2, false}, {12, 0, 3, 0, 0, 4, false},
            {8, 8, 3, 0, 0, 0, false}, {12, 12, 3, 0, 0, 0, false},
        };
        // clang-format on
        for (const Generator_Shape &s : list) {
            Build_Generator_Shape(s);
            Check("shape " + std::to_string(s.free_cases) + "/" + std::to_string(s.fixed_cases) + "/" +
                  std::to_string(s.leaders) + "/" + std::to_string(s.letter_members) + "/" + std::to_string(s.folders) +
                  "/" + std::to_string(s.imperfections) + (s.repeating ? "/r" : ""));
            Count();
        }
        for (int imposed : {10, 14})
            for (int run : {BUILDING_ULTIMATE, BUILDING_RARE, BUILDING_QUASI_PERMANENT}) {
                Build_Generator_Building(imposed, run);
                Check("building " + std::to_string(imposed) + " run " + std::to_string(run));
                Count();
            }
        std::fprintf(stderr, "shapes and building runs compared\n");
    }
    for (int i = 0; i < count; i++) {
        const unsigned seed = first_seed + static_cast<unsigned>(i);
        Build_Random_Structure(seed, max_load_cases);
        Check("seed " + std::to_string(seed) + " (" + Random_Structure_Text() + ")");
        Count();
    }
    std::fprintf(stderr,
                 "%d random structures (seeds %u to %u, up to %d load cases): %d differ; %lld collectives kept, "
                 "%lld states visited of %lld counted\n",
                 count, first_seed, first_seed + static_cast<unsigned>(count) - 1, max_load_cases, differences, kept,
                 visited, cases);
    return differences ? 1 : 0;
}
