// Time of one whole calculation (Calc_Wall, with the extremization over all
// leading actions and the check engine's passes) on three walls: the
// default interior wall with its slab, head and beam loads, an end wall
// under EC 6 with the German annex, and a free-standing wall under wind.
// Not a test: run it by hand (see README.md).  A wall whose calculation
// stops is reported as an error, not timed.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "annex/active_annex.h"
#include "wall/forces/calc_wall.h"
#include "wall/model/wall_model.h"

namespace {

enum Bench_Wall { INTERIOR, END_WALL_EC6, FREE_STANDING };

void Make_Wall(Bench_Wall kind)
{
    Wall_Model &w = The_Wall_Model;
    Default_Wall_Model(&w);
    w.wind_mode_transverse = w.wind_mode_longitudinal = 2;   // typed, no wind tool
    switch (kind) {
    case INTERIOR: break;
    case END_WALL_EC6:
        w.norm_choice = 1;
        w.situation = SITUATION_MIDDLE_LEFT;
        w.support_kind = SUPPORT_TWO_SIDED;
        break;
    case FREE_STANDING:
        w.situation = SITUATION_LOWER_MIDDLE;
        w.support_kind = SUPPORT_FREE_STANDING;
        w.slab_load_count = 0;
        w.slab_weight_on = 0;
        w.head_load_count = 0;
        w.beam_kind = BEAM_NONE;
        break;
    }
}

void Calc_Wall_Bench(benchmark::State &state)
{
    const Bench_Wall kind = static_cast<Bench_Wall>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Make_Wall(kind);
        state.ResumeTiming();
        if (Calc_Wall(&The_Wall_Model, nullptr, nullptr, 0) != 0) {
            state.SkipWithError("Calc_Wall stopped on this wall");
            break;
        }
        benchmark::DoNotOptimize(The_Wall_Model.res_max_utilisation);
    }
}

}  // namespace

BENCHMARK(Calc_Wall_Bench)->Arg(INTERIOR)->Arg(END_WALL_EC6)->Arg(FREE_STANDING)->ArgName("wall");

int main(int argc, char **argv)
{
    // The annex files of the source tree's installation, unless the caller
    // names others.
    setenv("DATA", WALL_SOURCE_DIR "/data", 0);
    setenv("EXEC", WALL_SOURCE_DIR "/data/exec", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Free_Wall_Model(&The_Wall_Model);
    return 0;
}
