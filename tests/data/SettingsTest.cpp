// Settings and counters, and the memo pad's opening.
#include "DataFixture.h"

using datatest::DataTest;

namespace {
void restart() {
    DataManager::destroyInstance();
    MemoManager::destroyInstance();
    engine::UserDefault::destroyInstance();
}
}  // namespace

TEST_F(DataTest, TheFirstStartStoresTheDefaultsAndLaterStartsKeepTheChoices) {
    DataManager* data = DataManager::getInstance();
    EXPECT_TRUE(data->isInitialSetting());
    EXPECT_TRUE(data->isVib());
    EXPECT_EQ(data->getSeVolume(), 100);
    EXPECT_EQ(data->getBgmVolume(), 100);
    EXPECT_EQ(data->getTime(), 0);
    EXPECT_EQ(data->getTouchCount(), 0);
    EXPECT_EQ(data->getHintCount(), 0);
    EXPECT_FALSE(data->isShowLineAt());
    EXPECT_FALSE(data->consentFinished);

    data->saveBgmVolume(0);
    data->saveVibFlg(false);
    data->saveHintCount(4);
    data->saveTime(3600);
    data->saveTouchCount(12);
    data->saveLineAt();
    data->consentFinished = true;
    restart();

    data = DataManager::getInstance();
    EXPECT_EQ(data->getBgmVolume(), 0);
    EXPECT_FALSE(data->isVib());
    EXPECT_EQ(data->getSeVolume(), 100);
    EXPECT_EQ(data->getHintCount(), 4);
    EXPECT_EQ(data->getTime(), 3600);
    EXPECT_EQ(data->getTouchCount(), 12);
    EXPECT_TRUE(data->isShowLineAt());
    EXPECT_FALSE(data->consentFinished);
}

TEST_F(DataTest, TheMemoPadOpensOnlyWhileEnabledOnThePlayScene) {
    int opened = 0;
    auto& hooks = DataHooks::getInstance();
    hooks.openMemoPad = [&opened] { ++opened; };
    hooks.isPlaySceneRunning = [] { return true; };
    MemoManager* memo = MemoManager::getInstance();
    EXPECT_FALSE(memo->memoEnabled);
    EXPECT_FALSE(memo->memoOpen);

    memo->show();
    EXPECT_EQ(opened, 0);
    // The unlock mark is stored and flushed even so.
    restart();
    EXPECT_TRUE(engine::UserDefault::getInstance().getBoolForKey("Memo"));

    memo = MemoManager::getInstance();
    memo->memoEnabled = true;
    memo->show();
    EXPECT_EQ(opened, 1);
    hooks.isPlaySceneRunning = [] { return false; };
    memo->show();
    EXPECT_EQ(opened, 1);
}
