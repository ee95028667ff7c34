// The whole day town played through by its shipped script (scripts/play/day_town.txt), run by the
// host in-process from the kept state the hotel by day leaves (scripts/play/state/hotel_day_end) to
// the beach, as `scripts/play.sh --state hotel_day_end --script` runs it. Reported as simulated
// seconds of play per wall second ("sim_s_per_wall_s").

#include "PlayThroughBench.h"

namespace {

void BM_DayTownPlayThrough(benchmark::State& state) {
    playbench::playThrough(state, "day_town.txt", "hotel_day_end");
}
BENCHMARK(BM_DayTownPlayThrough)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
