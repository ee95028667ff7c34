// The whole story in one process, as a player plays it from a new game: the shipped scripts of
// the night town (with the tutorial), the hotel at night, the hotel by day, the day town and the
// beach, each on what the one before left in the data folder, the app ended and started again
// between them (the tables read back from disk), to the end of the story and the title. Reported
// as simulated seconds of play per wall second ("sim_s_per_wall_s") and the process's peak
// resident memory after the runs ("peak_rss_mb").

#include "PlayThroughBench.h"

namespace {

void BM_StoryPlayThrough(benchmark::State& state) {
    playbench::playChain(state, {"night_town.txt", "hotel_night.txt", "hotel_day.txt", "day_town.txt", "beach.txt"});
}
BENCHMARK(BM_StoryPlayThrough)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
