// The whole game in one process, as a player plays it from a new game: the story's five
// chapters, the bonus stage to its clear scene and its new start, and the four mini-games
// replayed from the title's panel, each script on what the one before left, the app ended and
// started again between them. Reported as simulated seconds of play per wall second
// ("sim_s_per_wall_s"), the process's peak resident memory after the runs ("peak_rss_mb"), and
// per game the files its saves replaced ("files_written"), the syncs they made ("fsync_calls")
// and the syncs one sync of each file and one of its folder would make ("fsync_one_by_one").

#include "PlayThroughBench.h"

namespace {

void BM_GamePlayThrough(benchmark::State& state) {
    playbench::playChain(state, {"night_town.txt", "hotel_night.txt", "hotel_day.txt", "day_town.txt", "beach.txt",
                                 "evening.txt", "replay.txt"});
}
BENCHMARK(BM_GamePlayThrough)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
