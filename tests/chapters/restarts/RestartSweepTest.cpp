// The app ended at every step of every shipped script (the mini-games replayed from the title too:
// their levels are kept in the store): for each line that changes progress, the
// data folder as a kill leaves it at each frame of the sequence the line starts (every distinct
// state the disk passes through while the script waits, input blocked), and at each `state` with
// the room on top; a new process started on it, the player back where the script stood, and the
// rest of the script played, its checks included, with a clean log; the hint after each restart
// names a step still to do (RestartSweep). Each script's restarts are split into shards, one test
// each, so that the runs spread over the processors.

#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include "../KeptStateFixture.h"
#include "RestartSweep.h"

namespace restarts {
namespace {

struct Shard {
    const char* script;
    // The kept state it starts from; "" for a new game.
    const char* keptState;
    int shard;
    int shards;
};

std::vector<Shard> shards() {
    struct Script {
        const char* script;
        const char* keptState;
        int shards;
    };
    // Each shard plays the script's reference run again: a script has more than one only where
    // its restarts cost several reference runs (the night town's tutorial room).
    const Script scripts[] = {
        {"night_town.txt", "", 3},       {"hotel_night.txt", "night_town_end", 1},
        {"hotel_day.txt", "hotel_night_end", 1}, {"day_town.txt", "hotel_day_end", 1},
        {"beach.txt", "day_town_end", 1},        {"evening.txt", "story_cleared", 1},
        {"replay.txt", "evening_end", 1},
    };
    std::vector<Shard> all;
    for (const Script& s : scripts)
        for (int i = 0; i < s.shards; ++i) all.push_back({s.script, s.keptState, i, s.shards});
    return all;
}

void PrintTo(const Shard& shard, std::ostream* out) { *out << shard.script << " " << shard.shard + 1 << "/" << shard.shards; }

class RestartSweepTest : public chapterplay::KeptStateTest, public ::testing::WithParamInterface<Shard> {};

double cpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

TEST_P(RestartSweepTest, EveryKillPointRestartsAndTheChapterStillEnds) {
    const Shard& shard = GetParam();
    if (*shard.keptState) startFrom(shard.keptState);
    RestartSweep sweep(shard.script, writable.path(), [this](const DiskState& state) {
        restartApp([&] { state.restore(writable.path()); });
    });
    const double started = cpuSeconds();
    std::string error;
    ASSERT_TRUE(sweep.runReference(error)) << shard.script << ": the reference run fails:\n" << error;
    const double referenceTime = cpuSeconds() - started;
    const std::vector<RestartSweep::Restart>& restarts = sweep.restarts();
    const size_t first = restarts.size() * static_cast<size_t>(shard.shard) / static_cast<size_t>(shard.shards);
    const size_t last = restarts.size() * static_cast<size_t>(shard.shard + 1) / static_cast<size_t>(shard.shards);
    for (size_t i = first; i < last; ++i) {
        for (const std::string& failure : sweep.play(restarts[i])) ADD_FAILURE() << failure;
    }
    for (const std::string& note : sweep.notFollowed()) std::cout << note << "\n";
    const RestartSweep::Totals& totals = sweep.totals();
    std::cout << shard.script << " shard " << shard.shard + 1 << "/" << shard.shards << ": " << totals.restarts << " of "
              << restarts.size() << " restarts (" << totals.killPoints << " kill points); " << totals.stoppedEarly
              << " stopped at a later restart point, " << totals.visited << " went first to what the sequence opened, "
              << totals.leftBehind << " left a close-up behind, " << totals.finishedByStart
              << " let the start finish the step, " << totals.stepRedone << " did the step again, "
              << totals.notFollowed << " not followed; " << totals.followed
              << " hints followed without the waiter called back; CPU " << referenceTime << " s for the reference run, "
              << cpuSeconds() - started - referenceTime << " s for the restarts\n";
}

std::string shardName(const ::testing::TestParamInfo<Shard>& info) {
    std::string name = info.param.script;
    name = name.substr(0, name.find('.'));
    std::string camel;
    bool upper = true;
    for (char c : name) {
        if (c == '_') {
            upper = true;
            continue;
        }
        camel += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return camel + "_" + std::to_string(info.param.shard + 1) + "of" + std::to_string(info.param.shards);
}

INSTANTIATE_TEST_SUITE_P(Scripts, RestartSweepTest, ::testing::ValuesIn(shards()), shardName);

}  // namespace
}  // namespace restarts
