/*
 * Drives the sprite sheet loader and Animator's movie player through their singletons, with time
 * moved on by hand through frames() and seconds(). Results are read back from the engine's log,
 * the director's running scene and getMoviePlayer(). Tests that need a second starting state call
 * dropSingletons() and then SetUp() themselves, so progress made for one case does not reach the
 * next.
 */
#include "FrameworkFixture.h"

#include "data/Condition.h"
#include "data/ConditionIds.h"
#include "data/Item.h"
#include "engine/actions/Actions.h"
#include "engine/core/TransitionFade.h"
#include "engine/ui/VideoPlayer.h"

namespace fwtest {
namespace {

using MediaTest = FrameworkTest;

TEST_F(MediaTest, SpriteSheetsOfTheStartStageAreRequestedAndEveryCompletionCounts) {
    struct Case {
        bool cleared;
        std::vector<std::string> sheets;
        const char* line;
    };
    for (const Case& c : {Case{false, {"SpriteSheet1.plist", "SpriteSheet2.plist"}, "1 読み込みました"},
                          Case{true, {"SpriteSheet8.plist", "SpriteSheet9.plist"}, "6 読み込みました"}}) {
        dropSingletons();
        SetUp();
        // Progress comes before TextureManager::getInstance(), because the line naming the stage
        // must be in the log as soon as that call returns.
        if (c.cleared)
            for (int id : {1032, 1061, 1082}) ItemManager::getInstance()->getItem(id)->use();
        if (c.cleared)
            for (int id : {2084, 2002}) ProgressManager::getInstance()->getCondition(id)->complate();
        auto* textures = TextureManager::getInstance();
        EXPECT_TRUE(engine::Log::contains(c.line));
        // Loading is spread over frames: nothing has completed yet, and two frames later both
        // sheets count.
        EXPECT_EQ(textures->getLoadCount(), 0);
        frames(2);
        EXPECT_EQ(textures->getLoadCount(), 2) << "missing sheets still complete";
        for (const auto& sheet : c.sheets) EXPECT_TRUE(engine::Log::contains(sheet)) << sheet;
    }
}

TEST_F(MediaTest, MovieNeedsMusicOnAndTheFile) {
    auto* animator = Animator::getInstance();
    EXPECT_FALSE(animator->canShow("title.mp4"));
    writableFile("title.mp4");
    EXPECT_TRUE(animator->canShow("title.mp4"));
    // The file is still there, so only the zero volume can turn the answer.
    DataManager::getInstance()->saveBgmVolume(0);
    EXPECT_FALSE(animator->canShow("title.mp4"));
}

TEST_F(MediaTest, MoviePlaysFullScreenBehindABlockForItsLength) {
    Vesk::Scene* main = startSettledPlay();
    ProbeLayer* probe = addProbe();
    Animator::getInstance()->showMovie("ending_movie.mp4", 2.0f);
    auto* player = dynamic_cast<engine::ui::VideoPlayer*>(Animator::getInstance()->getMoviePlayer());
    ASSERT_NE(player, nullptr);
    // Keeps the player alive after Animator lets go of it, so that its parent can still be read
    // below.
    engine::RefPtr<engine::ui::VideoPlayer> held(player);
    EXPECT_EQ(player->getParent(), main);
    // Half of the 640 by 1385 content size, with 692.5 cut to 692.
    EXPECT_EQ(player->getPosition(), engine::Vec2(320, 692));
    EXPECT_FLOAT_EQ(player->getScale(), 1.0f);
    EXPECT_EQ(player->getContentSize(), engine::Size(640, 1385));
    tap();
    EXPECT_EQ(probe->began, 0);
    seconds(2.0);
    frames(1);
    EXPECT_EQ(Animator::getInstance()->getMoviePlayer(), nullptr);
    EXPECT_EQ(player->getParent(), nullptr);
    tap();
    EXPECT_EQ(probe->began, 1);
}

TEST_F(MediaTest, HostHearsOfTheMovieOneSecondInOnlyAfterTheTutorialQuestion) {
    // Without a host the call shows as the bridge's log line naming the method.
    for (bool answered : {false, true}) {
        SCOPED_TRACE(answered);
        dropSingletons();
        SetUp();
        if (answered) ProgressManager::getInstance()->getCondition(ConditionIds::TUTORIAL_DONE)->complate();
        startPlay();
        engine::Log::clear();
        Animator::getInstance()->showMovie("ending_movie.mp4", 20.0f);
        // 0.95 s and then 1.05 s stand on either side of the one-second mark.
        seconds(0.95);
        EXPECT_FALSE(engine::Log::contains("createView"));
        seconds(0.1);
        EXPECT_EQ(engine::Log::contains("createView"), answered);
        seconds(20.0);
        EXPECT_EQ(engine::Log::contains("createView"), answered) << "never later either";
    }
}

TEST_F(MediaTest, SkipWorksOnTheTitleOnly) {
    startSettledPlay();
    Animator::getInstance()->showMovie("title.mp4", 29.0f);
    Animator::getInstance()->stopVideo();
    EXPECT_NE(Animator::getInstance()->getMoviePlayer(), nullptr) << "not the title: nothing";

    dropSingletons();
    SetUp();
    Vesk::Scene* title = start(SceneManager::TITLE);
    // Counts an action the title itself would run at 29.5 s. The clock ends past 31 s, so a title
    // still running after the skip would raise it.
    int ownSwitch = 0;
    title->runAction(engine::Sequence::create(engine::DelayTime::create(29.5f),
                                              engine::CallFunc::create([&] { ++ownSwitch; })));
    Animator::getInstance()->showMovie("title.mp4", 29.0f);
    seconds(1.0);
    Animator::getInstance()->stopVideo();
    EXPECT_EQ(Animator::getInstance()->getMoviePlayer(), nullptr);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
    // At 60 frames a second, 0.1 s is six frames; the seventh is just past it. One more frame
    // makes the transition the running scene.
    frames(7);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::GAME) << "0.1 s after the skip";
    frames(1);
    auto* fade = dynamic_cast<engine::TransitionFade*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->getFadeColor(), engine::Color3B::BLACK);
    EXPECT_FLOAT_EQ(fade->getDuration(), 2.0f);
    seconds(30.0);
    EXPECT_EQ(ownSwitch, 0);
}

}  // namespace
}  // namespace fwtest
