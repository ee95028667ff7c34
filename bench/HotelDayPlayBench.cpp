// The whole hotel by day played through by its shipped script (scripts/play/hotel_day.txt), run by
// the host in-process from the kept state the hotel at night leaves (scripts/play/state/
// hotel_night_end) to the day town, as `scripts/play.sh --state hotel_night_end --script` runs it.
// Reported as simulated seconds of play per wall second ("sim_s_per_wall_s").

#include "PlayThroughBench.h"

namespace {

void BM_HotelDayPlayThrough(benchmark::State& state) {
    playbench::playThrough(state, "hotel_day.txt", "hotel_night_end");
}
BENCHMARK(BM_HotelDayPlayThrough)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
