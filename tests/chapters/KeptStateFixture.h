#pragma once
// A chapter's play-through run on the shell fixture's writable folder, with the app ended and
// started again on what that folder holds: every table and the key-value store read back from
// disk.

#include <string>

#include "app/shell/ShellFixture.h"
#include "data/DataManager.h"
#include "engine/io/FileUtils.h"
#include "support/PlayWalk.h"

namespace chapterplay {

class KeptStateTest : public shelltest::ShellTest {
protected:
    // The app ends and starts again (music off again, as the fixture starts it).
    void restartApp() {
        shelltest::dropSingletons();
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
};

}  // namespace chapterplay
