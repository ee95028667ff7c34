#pragma once
// A chapter played through by its shipped script (scripts/play/), run by the host in-process as
// `scripts/play.sh --script` runs it, each run on a fresh data folder: a new game's, or one holding
// a kept state (scripts/play/state/NAME). Reported as simulated seconds of play per wall second
// ("sim_s_per_wall_s").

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

namespace playbench {

namespace fs = std::filesystem;

// The repository root (a compile definition: __FILE__ may be relative to the build folder).
inline const std::string ROOT = TARNWICK_SOURCE_DIR;

// A new data folder as a first start leaves it, holding the kept state when one is named, with
// every asset pack in place (so that no download starts) and music off (so that no title movie
// plays).
inline std::string freshDataFolder(const std::string& keptState) {
    const fs::path folder = fs::temp_directory_path() / "tarnwick-play-bench";
    fs::remove_all(folder);
    for (const char* marker : {"title.mp4", "Sound/knife-throw1.mp3", "texture/ToolboxInput15 3.jpg", "ending_movie.mp4",
                               "ZCOOLQingKeHuangYou-Regular.ttf", "NanumBarunGothic.ttf"}) {
        const fs::path file = folder / marker;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "x";
    }
    if (!keptState.empty())
        for (const auto& entry : fs::directory_iterator(ROOT + "/scripts/play/state/" + keptState))
            fs::copy_file(entry.path(), folder / entry.path().filename());
    testsupport::resetGame();
    engine::FileUtils::getInstance().setWritablePath(folder.string() + "/");
    DataManager::getInstance()->saveBgmVolume(0);
    testsupport::resetGame();
    return folder.string();
}

// The script (a file of scripts/play/) from the kept state (none: a new game), timed run by run.
inline void playThrough(benchmark::State& state, const std::string& script, const std::string& keptState) {
    host::HostOptions options;
    options.resourceRoot = ROOT;
    options.scriptFile = ROOT + "/scripts/play/" + script;
    options.quiet = true;
    double simulated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        options.dataFolder = freshDataFolder(keptState);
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

}  // namespace playbench
