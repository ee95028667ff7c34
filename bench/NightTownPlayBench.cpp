// The whole night town played through by its shipped script (scripts/play/night_town.txt), run by
// the host in-process from a new game to the hotel at night, as `scripts/play.sh --script` runs it.
// Reported as simulated seconds of play per wall second ("sim_s_per_wall_s").

#include "PlayThroughBench.h"

namespace {

void BM_NightTownPlayThrough(benchmark::State& state) { playbench::playThrough(state, "night_town.txt", ""); }
BENCHMARK(BM_NightTownPlayThrough)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
