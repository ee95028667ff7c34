#pragma once
// A chapter played through by its shipped script (scripts/play/), run by the host in-process as
// `scripts/play.sh --script` runs it, each run on a fresh data folder: a new game's, or one holding
// a kept state (scripts/play/state/NAME). Reported as simulated seconds of play per wall second
// ("sim_s_per_wall_s").

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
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

// VmHWM of /proc/self/status, in megabytes; 0 where the file is not there.
inline double peakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// The scripts played one after another from a new game in one process, each on what the one
// before left in the data folder, the app ended and started again between them (the tables read
// back from disk). Also reports the process's peak resident memory after the runs
// ("peak_rss_mb") and, per chain, the files its saves replaced ("files_written"), the syncs they
// made ("fsync_calls") and the syncs one sync of each file and one of its folder would make
// ("fsync_one_by_one", twice the files).
inline void playChain(benchmark::State& state, std::initializer_list<const char*> scripts) {
    host::HostOptions options;
    options.resourceRoot = ROOT;
    options.quiet = true;
    double simulated = 0;
    const engine::FileUtils::SyncCount before = engine::FileUtils::syncCount();
    for (auto _ : state) {
        state.PauseTiming();
        options.dataFolder = freshDataFolder("");
        state.ResumeTiming();
        for (const char* script : scripts) {
            options.scriptFile = ROOT + "/scripts/play/" + script;
            std::ostringstream out;
            std::ostringstream err;
            const int code = host::HostRun::run(options, ROOT, out, err);
            state.PauseTiming();
            simulated += engine::Director::getInstance()->getTotalFrames() / 60.0;
            // The app ends; the next script starts it again on the same data folder.
            testsupport::resetGame();
            engine::FileUtils::getInstance().setWritablePath(options.dataFolder + "/");
            state.ResumeTiming();
            if (code != host::HostRun::OK) {
                state.SkipWithError((std::string(script) + " did not play through: " + err.str()).c_str());
                return;
            }
        }
    }
    state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["sim_s_per_run"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
    state.counters["peak_rss_mb"] = peakResidentMegabytes();
    // Counted over the fresh folders' set-up too, which writes the store once per chain.
    const engine::FileUtils::SyncCount after = engine::FileUtils::syncCount();
    const auto perChain = [](unsigned long count) {
        return benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
    };
    state.counters["files_written"] = perChain(after.replaced - before.replaced);
    state.counters["fsync_calls"] = perChain(after.files + after.folders - before.files - before.folders);
    state.counters["fsync_one_by_one"] = perChain(2 * (after.replaced - before.replaced));
}

}  // namespace playbench
