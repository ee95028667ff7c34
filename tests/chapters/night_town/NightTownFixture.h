#pragma once
// The play scene on the repository's res/, driven through the engine's real touch dispatch:
// taps by node path are refused when something else would take them.

#include <gtest/gtest.h>

#include <string>

#include "chapters/night_town/TutorialSentence.h"
#include "engine/core/Director.h"
#include "engine/testing/Driver.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/play/PlayFixture.h"

namespace nighttown {

class NightTownTest : public playtest::PlayTest {
protected:
    void TearDown() override {
        TutorialSentence::count = 0;
        playtest::PlayTest::TearDown();
    }
    // A tap on the node at the path, as a player's finger would land on its centre.
    ::testing::AssertionResult tapPath(const std::string& path) {
        engine::Driver::Result result = engine::Driver().tap(path);
        if (result) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << path << ": " << result.message;
    }
    static engine::Node* node(const std::string& path) { return engine::Driver::find(path); }
    static GameScene* game() { return dynamic_cast<GameScene*>(SceneManager::getInstance()->getMainLayer()); }
    // Starts a new game and accepts the tutorial offer; the room is built 1.5 s after the tap.
    void startTutorial() {
        play({}, false);
        seconds(1.0);
        ASSERT_TRUE(tapPath("GameScene/FrameLayer/frame/Yes"));
        seconds(1.6);
    }
    // The play scene on the night town past the opening and the tutorial pages, its header and
    // footer shown (2 s in).
    GameScene* startTown(const playtest::Progress& progress = {}) {
        GameScene* scene = play(progress);
        seconds(2.0);
        return scene;
    }
    template <typename T>
    static T* top() {
        GameScene* scene = game();
        return scene ? dynamic_cast<T*>(scene->getCurrentObjectLayer()) : nullptr;
    }
    // The coach marks on the play scene, oldest first.
    static std::vector<TutorialSentence*> coachMarks() {
        std::vector<TutorialSentence*> marks;
        if (GameScene* scene = game()) {
            for (engine::Node* child : scene->getChildren())
                if (auto* mark = dynamic_cast<TutorialSentence*>(child)) marks.push_back(mark);
        }
        return marks;
    }
};

}  // namespace nighttown
