// Speed of the load-collective generator (Do_Generate_Lkoms) at growing
// sizes (bench/generator_shapes.h): free load cases under several leading
// actions, letter groups, alternative folders, imperfections with both
// signs, a structure whose combinations mostly repeat, half the load cases
// fixed by windows, and a building with 10 and 14 imposed load cases in its
// ultimate, rare and quasi-permanent runs.  Every run has the enumeration
// limit at its maximum, the default memory budget, and polls no key.
// Each reports the cases counted (those a full odometer steps through), the
// states visited (those the reduced odometer examines), the collectives
// kept, the members held, the peak memory, the time per kept collective and
// per visited state, the stop reason, and the ratio of the time per visited
// state to a plain loop that only steps a counter as often (measured in
// the same run).  Not a test: run it by hand (see README.md).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "bench/generator_shapes.h"

namespace {

// The states visited where the generator counts them (a generator without
// the count reports the cases).
template <class Stats>
double Visited(const Stats &stats)
{
    if constexpr (requires { stats.visited; })
        return static_cast<double>(stats.visited);
    else
        return static_cast<double>(stats.cases);
}

// A plain binary counter over the digits, stepped as often as the
// generator visited states.
volatile uint64_t sink;
double Baseline_Ns_Per_Step(long long steps, int digits)
{
    auto start = std::chrono::steady_clock::now();
    std::vector<int> state(static_cast<size_t>(digits > 0 ? digits : 1), 1);
    uint64_t counted = 0;
    for (long long c = 0; c < steps; c++) {
        counted++;
        size_t d = 0;
        while (d < state.size() && state[d] == 2)
            state[d++] = 1;
        if (d < state.size())
            state[d] = 2;
    }
    sink = counted;
    double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    return steps > 0 ? ns / static_cast<double>(steps) : 0.0;
}

void Run(benchmark::State &state, int digits)
{
    double seconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        Do_Generate_Lkoms();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const Generation_Run_Stats &stats = Last_Generation_Stats();
    const double visited = Visited(stats);
    const int kept = Generated_Collective_Count();
    const double ns_per_visited = visited > 0 ? 1e9 * seconds / visited : 0.0;
    const double baseline = Baseline_Ns_Per_Step(static_cast<long long>(visited), digits);
    state.counters["cases"] = static_cast<double>(stats.cases);
    state.counters["visited"] = visited;
    state.counters["kept"] = kept;
    state.counters["members"] = static_cast<double>(stats.members);
    state.counters["peak_MiB"] = static_cast<double>(stats.peak_bytes) / (1024.0 * 1024.0);
    state.counters["us_per_kept"] = kept > 0 ? 1e6 * seconds / kept : 0.0;
    state.counters["ns_per_visited"] = ns_per_visited;
    state.counters["x_baseline"] = baseline > 0 ? ns_per_visited / baseline : 0.0;
    state.counters["stop"] = Generation_Stop_Reason();
    state.SetLabel(Generation_Stop_Text(Generation_Stop_Reason()));
    Reset_Generated_Collectives();
}

void Run_Shape(benchmark::State &state, const Generator_Shape &s)
{
    Build_Generator_Shape(s);
    Run(state, s.free_cases);
}

void Free_Cases(benchmark::State &state)
{
    Run_Shape(state, {static_cast<int>(state.range(0)), 0, static_cast<int>(state.range(1)), 0, 0, 0, false});
}
void Repeating(benchmark::State &state)
{
    Run_Shape(state, {static_cast<int>(state.range(0)), 0, static_cast<int>(state.range(1)), 0, 0, 0, true});
}
void Letter_Group(benchmark::State &state)
{
    Run_Shape(state, {12, 0, 3, static_cast<int>(state.range(0)), 0, 0, false});
}
void Alternative_Folders(benchmark::State &state)
{
    Run_Shape(state, {12, 0, 3, 0, static_cast<int>(state.range(0)), 0, false});
}
void Imperfections(benchmark::State &state)
{
    Run_Shape(state, {12, 0, 3, 0, 0, static_cast<int>(state.range(0)), false});
}
void Half_Fixed(benchmark::State &state)
{
    int n = static_cast<int>(state.range(0));
    Run_Shape(state, {n / 2, n - n / 2, 3, 0, 0, 0, false});
}
// Building/<imposed load cases>/<run: 0 ultimate, 1 rare, 2 quasi-permanent>.
void Building(benchmark::State &state)
{
    const int imposed = static_cast<int>(state.range(0));
    Build_Generator_Building(imposed, static_cast<int>(state.range(1)));
    Run(state, 2 + imposed + 1 + 1);
}

}  // namespace

BENCHMARK(Free_Cases)->ArgsProduct({{8, 12, 16, 20, 24}, {2, 5}})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Repeating)->ArgsProduct({{8, 12, 16, 20, 24}, {2, 5}})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Letter_Group)->DenseRange(3, 10, 1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Alternative_Folders)->DenseRange(2, 8, 2)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Imperfections)->DenseRange(0, 4, 1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Half_Fixed)->Arg(16)->Arg(24)->Arg(32)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Building)
    ->ArgsProduct({{10, 14}, {BUILDING_ULTIMATE, BUILDING_RARE, BUILDING_QUASI_PERMANENT}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
