// The whole bonus stage played through by its shipped script (scripts/play/evening.txt), run by
// the host in-process from the kept state of the cleared story (scripts/play/state/story_cleared)
// through its three rooms and ten collectibles to the clear scene and the stage started again, as
// `scripts/play.sh --state story_cleared --script` runs it. Reported as simulated seconds of play
// per wall second ("sim_s_per_wall_s").

#include "PlayThroughBench.h"

namespace {

void BM_EveningPlayThrough(benchmark::State& state) { playbench::playThrough(state, "evening.txt", "story_cleared"); }
BENCHMARK(BM_EveningPlayThrough)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
