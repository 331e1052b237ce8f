// Speed of the load-collective generator (Do_Generate_Lkoms) at growing
// sizes: free load cases under several leading actions, letter groups,
// alternative folders, imperfections with both signs, a structure whose
// combinations mostly repeat, and half the load cases fixed by windows.
// Every run has the enumeration limit at its maximum and polls no key.
// Each reports the cases examined, the collectives kept, the members held,
// the peak memory, the time per case, the stop reason, and the ratio of its
// time per case to a plain loop that only counts the same cases (measured
// in the same run).  Not a test: run it by hand (see README.md).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "checks/check_list.h"
#include "checks/generation_rules.h"
#include "checks/generator.h"
#include "checks/work_lists.h"

namespace {

struct Shape {
    int free_cases;      // load cases in window 3, outside groups
    int fixed_cases;     // load cases fixed unfavourable by their window
    int leaders;         // variable actions, each may lead
    int letter_members;  // members of letter group A (0 none)
    int folders;         // alternative folders with one load case each (0 none)
    int imperfections;   // with both signs, several at once
    bool repeating;      // products 0 for all but the first load case of each action
};

Check_Type_Record bench_type;

void Build(const Shape &s)
{
    Reset_Generation_Rules_For_Tests();
    Reset_Generator_For_Tests();
    Free_All_Checks();
    bench_type = Check_Type_Record{};
    bench_type.calc_mode = s.imperfections ? CALC_NONLINEAR : CALC_LINEAR;
    bench_type.std_rule = RULE_EUROCODE;
    Design_Check_Record *check = New_Design_Check();
    check->number = 1;
    check->type = &bench_type;
    Init_Work_Actions(s.leaders);
    for (int a = 0; a < s.leaders; a++)
        Add_Work_Action(a + 1, "Q", WORK_VARIABLE, 0, 0, 2, 1);
    int folder_rows = s.folders ? s.folders + 1 : 0;
    Init_Work_Groups(folder_rows);
    if (s.folders) {
        Add_Work_Group("Alternativen", 0, -1, 1, 1);
        for (int f = 0; f < s.folders; f++)
            Add_Work_Group("F", 0, 1, 0, f + 2);
    }
    int total = s.free_cases + s.fixed_cases + s.letter_members + s.folders;
    Init_Work_Load_Cases(total);
    int number = 1;
    for (int i = 0; i < s.free_cases + s.fixed_cases; i++)
        Add_Work_Load_Case(number++, "lf", i % s.leaders, 0);
    for (int i = 0; i < s.letter_members; i++)
        Add_Work_Load_Case(number++, "a", i % s.leaders, 1);
    for (int f = 0; f < s.folders; f++)
        Add_Work_Load_Case(number++, "f", f % s.leaders, -(f + 3));
    Init_Work_Imperfections(s.imperfections);
    for (int i = 0; i < s.imperfections; i++)
        Add_Work_Imperfection(i + 1, "imp");
    Finish_Work_Lists();
    Generation_Settings = {};
    Generation_Settings.mode = MODE_EUROCODE;
    Generation_Settings.leading_unfavourable = 1;
    Generation_Settings.both_signs = Generation_Settings.several_imperfections = 1;
    Generation_Settings.without_imperfections = 1;
    Reset_Generated_Collectives();
    Load_Generation_Rule(nullptr);
    for (int i = s.free_cases; i < s.free_cases + s.fixed_cases; i++)
        Work_Load_Cases.rows[i].window_state = WINDOW_UNFAVOURABLE;
    Build_Rule_Factor_Tables();
    Factor_Definition.definition = DEFINITION_USER;
    Factor_Definition.basis = GENERATION_BY_LOAD_CASES;
    for (int i = 0; i < Factor_Definition.counts[FACTOR_TABLE_LOAD_CASES]; i++) {
        Work_Factor_Row &row = Factor_Definition.tables[FACTOR_TABLE_LOAD_CASES][i];
        bool zero = s.repeating && i >= s.leaders;
        row.defined = 1;
        row.dom = 1.0;
        row.sub = 0.7;
        row.sup = zero ? 0.0 : 1.5 + 0.01 * i;
        row.inf = 0.0;
    }
    for (int i = 0; i < Factor_Definition.counts[FACTOR_TABLE_IMPERFECTIONS]; i++) {
        Work_Factor_Row &row = Factor_Definition.tables[FACTOR_TABLE_IMPERFECTIONS][i];
        row.defined = 1;
        row.sup = 1.0;
    }
    Set_Generation_Limits(GENERATION_ENUMERATION_MAXIMUM, GENERATION_ENUMERATION_MAXIMUM, 2000, 100);
    Set_Generation_Escape_Poll(0);
}

// The cases a plain odometer counts for the same run, without filters or
// collectives: a binary counter over the digits, once per leader.
volatile uint64_t sink;
double Baseline_Ns_Per_Case(long long cases, int digits)
{
    auto start = std::chrono::steady_clock::now();
    std::vector<int> state(static_cast<size_t>(digits > 0 ? digits : 1), 1);
    uint64_t counted = 0;
    for (long long c = 0; c < cases; c++) {
        counted++;
        size_t d = 0;
        while (d < state.size() && state[d] == 2)
            state[d++] = 1;
        if (d < state.size())
            state[d] = 2;
    }
    sink = counted;
    double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    return cases > 0 ? ns / static_cast<double>(cases) : 0.0;
}

void Run(benchmark::State &state, const Shape &s)
{
    Build(s);
    double seconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        Do_Generate_Lkoms();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const Generation_Run_Stats &stats = Last_Generation_Stats();
    double ns_per_case = stats.cases ? 1e9 * seconds / static_cast<double>(stats.cases) : 0.0;
    double baseline = Baseline_Ns_Per_Case(stats.cases, s.free_cases);
    state.counters["cases"] = static_cast<double>(stats.cases);
    state.counters["kept"] = Generated_Collective_Count();
    state.counters["members"] = static_cast<double>(stats.members);
    state.counters["peak_MiB"] = static_cast<double>(stats.peak_bytes) / (1024.0 * 1024.0);
    state.counters["ns_per_case"] = ns_per_case;
    state.counters["x_baseline"] = baseline > 0 ? ns_per_case / baseline : 0.0;
    state.counters["stop"] = Generation_Stop_Reason();
    state.SetLabel(Generation_Stop_Text(Generation_Stop_Reason()));
    Reset_Generated_Collectives();
}

void Free_Cases(benchmark::State &state)
{
    Run(state, {static_cast<int>(state.range(0)), 0, static_cast<int>(state.range(1)), 0, 0, 0, false});
}
void Repeating(benchmark::State &state)
{
    Run(state, {static_cast<int>(state.range(0)), 0, static_cast<int>(state.range(1)), 0, 0, 0, true});
}
void Letter_Group(benchmark::State &state) { Run(state, {12, 0, 3, static_cast<int>(state.range(0)), 0, 0, false}); }
void Alternative_Folders(benchmark::State &state)
{
    Run(state, {12, 0, 3, 0, static_cast<int>(state.range(0)), 0, false});
}
void Imperfections(benchmark::State &state) { Run(state, {12, 0, 3, 0, 0, static_cast<int>(state.range(0)), false}); }
void Half_Fixed(benchmark::State &state)
{
    int n = static_cast<int>(state.range(0));
    Run(state, {n / 2, n - n / 2, 3, 0, 0, 0, false});
}

}  // namespace

BENCHMARK(Free_Cases)->ArgsProduct({{8, 12, 16, 20, 24}, {2, 5}})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Repeating)->ArgsProduct({{8, 12, 16, 20, 24}, {2, 5}})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Letter_Group)->DenseRange(3, 10, 1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Alternative_Folders)->DenseRange(2, 8, 2)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Imperfections)->DenseRange(0, 4, 1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Half_Fixed)->Arg(16)->Arg(24)->Arg(32)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
