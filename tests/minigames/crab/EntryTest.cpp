// How the game is reached and what it leaves on the disk: the title's replay choice 2 opens it on
// its level panel, and a goal and the story's clear are in the store's file at once.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "CrabFixture.h"
#include "LevelPaths.h"
#include "engine/io/UserDefault.h"
#include "framework/FrameworkFixture.h"

namespace crabtest {
namespace {

class ReplayChoiceTest : public fwtest::FrameworkTest {
protected:
    void TearDown() override {
        GameScene::miniGame = 0;
        FrameworkTest::TearDown();
    }
};

TEST_F(ReplayChoiceTest, ChoiceTwoOpensTheCrabOnItsLevelPanel) {
    for (int id : {2001, 2002, 2124}) ProgressManager::getInstance()->complateCondition(id);
    GameScene::miniGame = 2;
    GameScene* play = startPlay();
    ASSERT_NE(play, nullptr);
    seconds(0.2);
    auto* walk = dynamic_cast<YadokariWalk*>(play->getCurrentObjectLayer());
    ASSERT_NE(walk, nullptr);
    EXPECT_TRUE(walk->isBonus());
    EXPECT_TRUE(walk->getLevelPanel()->isVisible());
    EXPECT_TRUE(walk->getSelect()->isVisible());
    EXPECT_FALSE(walk->getGameSkip()->isVisible());
    EXPECT_EQ(walk->getBase()->getChildByName("root"), nullptr) << "no level before one is chosen";
    EXPECT_EQ(engine::UserDefault::getInstance().getIntegerForKey(YadokariWalk::LEVEL_KEY), 1);
}

using DiskTest = CrabTest;

// The entry of the key as the store's file holds it; null when it is not there.
nlohmann::json onDisk(const std::string& folder, const std::string& key) {
    std::ifstream in(folder + engine::UserDefault::FILE_NAME);
    const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    if (!file.is_object() || !file.contains(key) || !file[key].is_object() || file[key].empty()) return nullptr;
    return file[key].begin().value();
}

TEST_F(DiskTest, AGoalAndTheStoryClearAreOnTheDiskAtOnce) {
    open(4);
    ASSERT_TRUE(waitUntil([this] { return crabsReady(*game, pathFor(4).wait); }));
    draw(pathFor(4).path);
    ASSERT_TRUE(framesToGoal(4).has_value());
    EXPECT_EQ(onDisk(writable.path(), YadokariWalk::LEVEL_KEY), 5);
    seconds(3.1);
    draw(pathFor(5).path);
    ASSERT_TRUE(framesToGoal(5).has_value());
    EXPECT_EQ(onDisk(writable.path(), YadokariWalk::LEVEL_KEY), 6);
    EXPECT_EQ(onDisk(writable.path(), "SlidePuzzle_5"), true);
    EXPECT_EQ(onDisk(writable.path(), "SlidePuzzleHint_5"), false) << "the hint button was up";
}

}  // namespace
}  // namespace crabtest
