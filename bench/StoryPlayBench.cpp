// The whole story in one process, as a player plays it from a new game: the shipped scripts of
// the night town (with the tutorial), the hotel at night, the hotel by day, the day town and the
// beach, each on what the one before left in the data folder, the app ended and started again
// between them (the tables read back from disk), to the end of the story and the title. Reported
// as simulated seconds of play per wall second ("sim_s_per_wall_s") and the process's peak
// resident memory after the runs ("peak_rss_mb").

#include <fstream>
#include <string>

#include "PlayThroughBench.h"

namespace {

const char* const CHAPTERS[] = {"night_town.txt", "hotel_night.txt", "hotel_day.txt", "day_town.txt", "beach.txt"};

// VmHWM of /proc/self/status, in megabytes; 0 where the file is not there.
double peakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void BM_StoryPlayThrough(benchmark::State& state) {
    host::HostOptions options;
    options.resourceRoot = playbench::ROOT;
    options.quiet = true;
    double simulated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        options.dataFolder = playbench::freshDataFolder("");
        state.ResumeTiming();
        for (const char* chapter : CHAPTERS) {
            options.scriptFile = playbench::ROOT + "/scripts/play/" + chapter;
            std::ostringstream out;
            std::ostringstream err;
            const int code = host::HostRun::run(options, playbench::ROOT, out, err);
            state.PauseTiming();
            simulated += engine::Director::getInstance()->getTotalFrames() / 60.0;
            // The app ends; the next chapter starts it again on the same data folder.
            testsupport::resetGame();
            engine::FileUtils::getInstance().setWritablePath(options.dataFolder + "/");
            state.ResumeTiming();
            if (code != host::HostRun::OK) {
                state.SkipWithError((std::string(chapter) + " did not play through: " + err.str()).c_str());
                return;
            }
        }
    }
    state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["sim_s_per_run"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
    state.counters["peak_rss_mb"] = peakResidentMegabytes();
}
BENCHMARK(BM_StoryPlayThrough)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
