// The whole beach played through by its shipped script (scripts/play/beach.txt), run by the host
// in-process from the kept state the day town leaves (scripts/play/state/day_town_end) to the end
// of the story and the title, as `scripts/play.sh --state day_town_end --script` runs it. Reported
// as simulated seconds of play per wall second ("sim_s_per_wall_s").

#include "PlayThroughBench.h"

namespace {

void BM_BeachPlayThrough(benchmark::State& state) { playbench::playThrough(state, "beach.txt", "day_town_end"); }
BENCHMARK(BM_BeachPlayThrough)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
