// The whole hotel by day played through by its shipped script (scripts/play/hotel_day.txt), run by
// the host in-process from the kept state the hotel at night leaves (scripts/play/state/
// hotel_night_end) to the day town, as `scripts/play.sh --state hotel_night_end --script` runs it.
// Reported as simulated seconds of play per wall second ("sim_s_per_wall_s").

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "HostRun.h"
#include "data/DataManager.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "support/GameReset.h"

namespace {

namespace fs = std::filesystem;

// The repository root, found from this file.
const std::string ROOT = fs::path(__FILE__).parent_path().parent_path().string();

// A new data folder holding the kept state, with every asset pack in place (so that no download
// starts) and music off (so that no title movie plays).
std::string keptStateFolder() {
    const fs::path folder = fs::temp_directory_path() / "tarnwick-hotel-day-bench";
    fs::remove_all(folder);
    for (const char* marker : {"title.mp4", "Sound/knife-throw1.mp3", "texture/ToolboxInput15 3.jpg", "ending_movie.mp4",
                               "ZCOOLQingKeHuangYou-Regular.ttf", "NanumBarunGothic.ttf"}) {
        const fs::path file = folder / marker;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "x";
    }
    for (const auto& entry : fs::directory_iterator(ROOT + "/scripts/play/state/hotel_night_end"))
        fs::copy_file(entry.path(), folder / entry.path().filename());
    testsupport::resetGame();
    engine::FileUtils::getInstance().setWritablePath(folder.string() + "/");
    DataManager::getInstance()->saveBgmVolume(0);
    testsupport::resetGame();
    return folder.string();
}

void BM_HotelDayPlayThrough(benchmark::State& state) {
    host::HostOptions options;
    options.resourceRoot = ROOT;
    options.scriptFile = ROOT + "/scripts/play/hotel_day.txt";
    options.quiet = true;
    double simulated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        options.dataFolder = keptStateFolder();
        std::ostringstream out;
        std::ostringstream err;
        state.ResumeTiming();
        const int code = host::HostRun::run(options, ROOT, out, err);
        state.PauseTiming();
        simulated += engine::Director::getInstance()->getTotalFrames() / 60.0;
        testsupport::resetGame();
        state.ResumeTiming();
        if (code != host::HostRun::OK) {
            state.SkipWithError(("the script did not play through: " + err.str()).c_str());
            break;
        }
    }
    state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["sim_s_per_run"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HotelDayPlayThrough)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
