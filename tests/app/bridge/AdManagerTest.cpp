/*
 * Checks what AdManager asks of the host, logs and adds to the running scene. The host's calls are
 * recorded by the test base, so a test clears them after its setup and then compares the exact
 * list. showMovie() ends in one of three ways: without a loaded video it grants a pending skip or
 * else blocks input and later shows a notice, and with one it plays the video. Static ClearFlg
 * flags mark a pending skip, and delays are passed by running frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BridgeVmTest.h"
#include "app/AdManager.h"
#include "chapters/evening_town/BlueBoxMeter24.h"
#include "data/DataHooks.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "framework/FrameLayer.h"
#include "framework/SceneManager.h"
#include "engine/platform/JniBridge.h"
#include "minigames/DrawObjGame.h"
#include "minigames/TowerOfHanoi.h"
#include "minigames/YadokariWalk.h"

using engine::JniBridge;

namespace {

class AdManagerTest : public BridgeVmTest {
protected:
    void TearDown() override {
        // The flags are static and outlive a test; one left true would turn a later showMovie()
        // into a skip.
        YadokariWalk::ClearFlg = DrawObjGame::ClearFlg = TowerOfHanoi::ClearFlg = BlueBoxMeter24::ClearFlg = false;
        BridgeVmTest::TearDown();
    }

    Vesk::Scene* run(SceneManager::SceneType type) {
        useGameResources();
        engine::Director::getInstance()->runWithScene(SceneManager::getInstance()->scene(type));
        return SceneManager::getInstance()->getMainLayer();
    }
    void seconds(float s) {
        // Rounds to whole frames, 60 to the second: 1.1 s gives 66.5, cut to 66 frames.
        for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) frame();
    }
};

TEST_F(AdManagerTest, TheFirstUseAsksForConsentOnceAndLaterCallsNever) {
    AdManager* manager = AdManager::getInstance();
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(manager->getFlg());
    EXPECT_EQ(hostCalls(), Calls{u"HostAds.usePersonalizedAds()"});

    clearHostCalls();
    EXPECT_EQ(AdManager::getInstance(), manager);
    manager->setFlg(true);
    EXPECT_TRUE(AdManager::getInstance()->getFlg());
    for (int percent : {0, 30, 100}) {
        manager->showIntersAd(percent, true);
        manager->showIntersAd(percent, false);
    }
    manager->loadAdmobMovieRewardAd();
    EXPECT_TRUE(hostCalls().empty());
    EXPECT_TRUE(engine::Log::lines().empty());
}

TEST_F(AdManagerTest, HidingThePanelLogsItsIndexEachTime) {
    AdManager* manager = AdManager::getInstance();
    clearHostCalls();
    manager->hideNativeMovie();
    manager->hideAllPanelView();
    manager->hideNativeMovie();
    EXPECT_EQ(engine::Log::lines(), (std::vector<std::string>{"-1", "-1", "-1"}));
    EXPECT_TRUE(hostCalls().empty());
}

TEST_F(AdManagerTest, NoVideoWithAPendingSkipGrantsTheSkipAtOnce) {
    bool* flags[] = {&YadokariWalk::ClearFlg, &DrawObjGame::ClearFlg, &TowerOfHanoi::ClearFlg,
                     &BlueBoxMeter24::ClearFlg};
    for (bool* flag : flags) {
        int given = 0;
        auto& hooks = DataHooks::getInstance();
        hooks.isPlaySceneRunning = [] { return true; };
        // Counts the hints given and reports success. The counter lives in the loop body, so the
        // hook is set anew in each round.
        hooks.giveLayerHint = [&] { return ++given > 0; };
        AdManager* manager = AdManager::getInstance();
        clearHostCalls();
        engine::Log::clear();
        *flag = true;
        manager->showMovie();
        // No frame has run yet, so the skip is granted inside showMovie() itself.
        EXPECT_EQ(given, 1);
        EXPECT_EQ(hostCalls(), Calls{u"HostAds.isLoadedRewardedVideoAd()"});
        EXPECT_FALSE(engine::Log::contains("-1")) << "no notice, so no panel hide";
        *flag = false;
    }
}

TEST_F(AdManagerTest, ThePanelIsHiddenOnlyInThePlayScene) {
    for (SceneManager::SceneType type : {SceneManager::TITLE, SceneManager::CLEAR, SceneManager::SPLASH}) {
        run(type);
        engine::Log::clear();
        AdManager::getInstance()->showPanelView();
        EXPECT_FALSE(engine::Log::contains("-1")) << type;
    }
    run(SceneManager::GAME);
    engine::Log::clear();
    AdManager::getInstance()->showPanelView();
    AdManager::getInstance()->showPanelView();
    EXPECT_EQ(engine::Log::count("-1"), 2u);
}

TEST_F(AdManagerTest, NoVideoAndNoSkipBlocksInputAndShowsTheNoticeLater) {
    Vesk::Scene* main = run(SceneManager::TITLE);
    ASSERT_NE(main, nullptr);
    AdManager* manager = AdManager::getInstance();
    size_t before = main->getChildrenCount();
    clearHostCalls();
    manager->showMovie();
    EXPECT_EQ(hostCalls(), Calls{u"HostAds.isLoadedRewardedVideoAd()"});
    EXPECT_EQ(main->getChildrenCount(), before + 1) << "the block";

    // The waits add up: no notice after 66 frames, one after 75, that is 1.25 s, and the block
    // gone after 93, or 1.55 s. The notice thus appears while input is still blocked.
    seconds(1.1f);
    EXPECT_TRUE(dialogs(main).empty());
    seconds(0.15f);
    ASSERT_EQ(dialogs(main).size(), 1u);
    EXPECT_EQ(dialogs(main)[0]->getType(), FrameLayer::ONE_BUTTON);
    EXPECT_EQ(main->getChildrenCount(), before + 2) << "the block and the notice";
    seconds(0.3f);
    EXPECT_EQ(main->getChildrenCount(), before + 1) << "the block is gone after 1.5 s";
}

TEST_F(AdManagerTest, TheNoticeIsDroppedWithItsScene) {
    run(SceneManager::TITLE);
    AdManager::getInstance()->showMovie();
    seconds(0.5f);
    Vesk::Scene* next = run(SceneManager::CLEAR);
    // Brings the total to 2 s, past the 1.25 s by which the notice is up in the test above, so a
    // notice still pending would have shown.
    seconds(1.5f);
    EXPECT_TRUE(dialogs(next).empty());
}

TEST_F(AdManagerTest, AReadyVideoPlaysWithMusicPausedAndInputBlockedForOneSecond) {
    Vesk::Scene* main = run(SceneManager::TITLE);
    auto& audio = engine::AudioEngine::getInstance();
    audio.playBackgroundMusic(_writable.write("music.mp3", "not really music"), true);
    ASSERT_TRUE(audio.isBackgroundMusicPlaying());
    // Tells the host that a video is ready; "(Z)V" is the JNI signature for one boolean and no
    // result. It comes before clearHostCalls() so that it is not counted.
    JniBridge::callStaticVoidMethod(ADS, "setLoadedRewardedVideoAd", "(Z)V", true);
    AdManager* manager = AdManager::getInstance();
    size_t before = main->getChildrenCount();
    clearHostCalls();
    manager->showMovie();
    EXPECT_EQ(hostCalls(), (Calls{u"HostAds.isLoadedRewardedVideoAd()", u"HostAds.showRewardedVideoAd()"}));
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(main->getChildrenCount(), before + 1);
    seconds(1.05f);
    EXPECT_EQ(main->getChildrenCount(), before);
    // Goes on well past the time of the no-video notice, to show that a played video brings none.
    seconds(2.0f);
    EXPECT_TRUE(dialogs(main).empty());
}

}  // namespace
