#pragma once
// A chapter's play-through run on the shell fixture's writable folder, with the app ended and
// started again on what that folder holds: every table and the key-value store read back from
// disk.

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "night_town/PlayScriptRun.h"
#include "app/shell/ShellFixture.h"
#include "data/DataManager.h"
#include "engine/io/FileUtils.h"
#include "support/PlayWalk.h"

namespace chapterplay {

// What a restart changes on purpose: the conditions the start records for a step the app ended
// inside, and the hint it gives instead of the one before (a waiter's stand-in, the waiter being
// back at the centre); 0 keeps the hint.
struct AtRestart {
    std::set<int> finished;
    int hint = 0;
};

class KeptStateTest : public shelltest::ShellTest {
protected:
    // The app ends and starts again (music off again, as the fixture starts it). `killed`, when
    // given, leaves the data folder as a kill left it, once the old process is gone.
    void restartApp(const std::function<void()>& killed = {}) {
        shelltest::dropSingletons();
        if (killed) killed();
        auto& files = engine::FileUtils::getInstance();
        files.setResourceRoot(std::string(TARNWICK_SOURCE_DIR) + "/");
        files.setWritablePath(writable.path());
        DataManager::getInstance()->saveBgmVolume(0);
    }
    // A new data folder holding the kept state NAME, the app started on it.
    void startFrom(const std::string& name) {
        playwalk::copyKeptState(name, writable.path());
        restartApp();
    }
    // The shipped chapter scripts played one after another, the app restarted after each; each
    // must end on the top layer paired with it (the next chapter's opening).
    void playChapters(const std::vector<std::pair<const char*, const char*>>& chapters) {
        for (const auto& [script, next] : chapters) {
            const std::vector<playwalk::Milestone> chapter =
                playwalk::milestones(nighttown::runFile(nighttown::shipped(script), writable.path()));
            ASSERT_FALSE(chapter.empty()) << script;
            ASSERT_EQ(chapter.back().top, next) << script << " ends on the next chapter's opening";
            restartApp();
        }
    }
    struct Halves {
        std::vector<playwalk::Milestone> before;
        std::vector<playwalk::Milestone> after;
    };
    // The shipped script played up to the line `cut` starts (then `last`, e.g. a wait and a
    // `state` in the middle of a sequence), the app ended and started again on what reached the
    // disk, then `resume` (back into the room where the script stood) and the rest of the script;
    // the milestones of both runs. The first milestone after the restart holds the hint,
    // conditions and items the last one before it held, but for what `changed` names.
    Halves playWithRestart(const std::string& script, const std::string& cut, const std::string& resume,
                           const std::string& last = "", const AtRestart& changed = {}) {
        Halves halves;
        const std::string text = playwalk::readFile(nighttown::shipped(script));
        const size_t at = text.find(cut);
        EXPECT_NE(at, std::string::npos) << cut;
        if (at == std::string::npos) return halves;
        halves.before = playwalk::milestones(
            nighttown::runFile(writable.write("first.txt", text.substr(0, at + 1) + last), writable.path()));
        restartApp();
        halves.after = playwalk::milestones(
            nighttown::runFile(writable.write("rest.txt", resume + text.substr(at + 1)), writable.path()));
        EXPECT_FALSE(halves.before.empty());
        EXPECT_FALSE(halves.after.empty());
        if (halves.before.empty() || halves.after.empty()) return halves;
        EXPECT_EQ(halves.after.front().hint, changed.hint ? changed.hint : halves.before.back().hint)
            << "the hint survives the restart";
        std::set<int> conditions = halves.before.back().conditions;
        for (int finished : changed.finished) EXPECT_TRUE(conditions.insert(finished).second) << finished;
        EXPECT_EQ(halves.after.front().conditions, conditions);
        EXPECT_EQ(halves.after.front().got, halves.before.back().got);
        return halves;
    }
};

// A point inside a timed sequence where the app ends: what it is (the test's printed parameter)
// and what the first run plays after the script's part, e.g. a wait.
struct RestartPoint {
    const char* what;
    const char* last;
};
inline void PrintTo(const RestartPoint& point, std::ostream* out) { *out << point.what; }

// One test a point: the script played up to `cut`, then the point's `last` and a `state`, the app
// ended and started again (playWithRestart).
class RestartPointTest : public KeptStateTest, public ::testing::WithParamInterface<RestartPoint> {
protected:
    Halves playWithRestartAtPoint(const std::string& script, const std::string& cut, const std::string& resume,
                                  const AtRestart& changed = {}) {
        return playWithRestart(script, cut, resume, std::string(GetParam().last) + "state\n", changed);
    }
};

// The test name of the point's index.
inline std::string pointName(const ::testing::TestParamInfo<RestartPoint>& info) {
    return "point" + std::to_string(info.index);
}

}  // namespace chapterplay
