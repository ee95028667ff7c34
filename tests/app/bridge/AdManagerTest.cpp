#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BridgeVmTest.h"
#include "app/AdManager.h"
#include "chapters/evening_town/BlueBoxMeter24.h"
#include "data/DataHooks.h"
#include "engine/base/Log.h"
#include "engine/platform/JniBridge.h"
#include "minigames/DrawObjGame.h"
#include "minigames/TowerOfHanoi.h"
#include "minigames/YadokariWalk.h"

using engine::JniBridge;

namespace {

class AdManagerTest : public BridgeVmTest {
protected:
    void TearDown() override {
        YadokariWalk::ClearFlg = DrawObjGame::ClearFlg = TowerOfHanoi::ClearFlg = BlueBoxMeter24::ClearFlg = false;
        BridgeVmTest::TearDown();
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
        hooks.giveLayerHint = [&] { return ++given > 0; };
        AdManager* manager = AdManager::getInstance();
        clearHostCalls();
        engine::Log::clear();
        *flag = true;
        manager->showMovie();
        EXPECT_EQ(given, 1);
        EXPECT_EQ(hostCalls(), Calls{u"HostAds.isLoadedRewardedVideoAd()"});
        EXPECT_FALSE(engine::Log::contains("-1")) << "no notice, so no panel hide";
        *flag = false;
    }
}

}  // namespace
