// Settings and counters, and the memo pad's opening.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "DataFixture.h"

using datatest::DataTest;

namespace {
// Stands in for a new process: the next getInstance() builds a fresh object, so a value read
// afterwards has to come from the stored settings and not from a member of the old one. Pointers
// fetched before the call are dead.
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

    // 0 and false differ from the first-start defaults 100 and true, so a start that took a stored
    // 0 for a missing value, or wrote the defaults again, would show up below.
    data->saveBgmVolume(0);
    data->saveVibFlg(false);
    data->saveHintCount(4);
    data->saveTime(3600);
    data->saveTouchCount(12);
    data->saveLineAt();
    // A plain member with no save call. It is set here so that the check after the restart can
    // show it lasts only as long as the instance.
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
    // The hook refers to the local counter, so it must not be called once this test body has
    // ended.
    hooks.openMemoPad = [&opened] { ++opened; };
    hooks.isPlaySceneRunning = [] { return true; };
    MemoManager* memo = MemoManager::getInstance();
    EXPECT_FALSE(memo->memoEnabled);
    EXPECT_FALSE(memo->memoOpen);

    // The scene condition already holds, so memoEnabled alone keeps the pad closed here.
    memo->show();
    EXPECT_EQ(opened, 0);
    // The unlock mark is stored and flushed even so.
    restart();
    EXPECT_TRUE(engine::UserDefault::getInstance().getBoolForKey("Memo"));

    // restart() destroyed the earlier manager, and its memoEnabled went with it, so both are set
    // up again.
    memo = MemoManager::getInstance();
    memo->memoEnabled = true;
    memo->show();
    EXPECT_EQ(opened, 1);
    hooks.isPlaySceneRunning = [] { return false; };
    memo->show();
    EXPECT_EQ(opened, 1);
}

TEST_F(DataTest, SettingsSetJustBeforeAKillAreThereAtTheNextStart) {
    DataManager::getInstance();  // the first start's defaults
    // The parent drops its instances before the fork and fetches none until the child is dead. Its
    // later reads therefore show what the child left in storage, not values cached here.
    restart();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The music switch, the counters, the follow pop-up's mark and the chosen script; then
        // the process dies with nothing flushed or destroyed.
        DataManager* data = DataManager::getInstance();
        data->saveBgmVolume(0);
        data->saveHintCount(7);
        data->saveTime(95);
        data->saveTouchCount(31);
        data->saveLineAt();
        engine::UserDefault::getInstance().setStringForKey(SentenceManager::LANGUAGE_KEY, "Traditional");
        // SIGKILL cannot be caught, so no destructor or exit handler gets a chance to write. The
        // _exit(3) is reached only if the kill fails, and then WIFSIGNALED in the parent is false
        // and the test stops.
        kill(getpid(), SIGKILL);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    DataManager* data = DataManager::getInstance();
    EXPECT_EQ(data->getBgmVolume(), 0);
    EXPECT_EQ(data->getSeVolume(), 100);
    EXPECT_EQ(data->getHintCount(), 7);
    EXPECT_EQ(data->getTime(), 95);
    EXPECT_EQ(data->getTouchCount(), 31);
    EXPECT_TRUE(data->isShowLineAt());
    EXPECT_EQ(engine::UserDefault::getInstance().getStringForKey(SentenceManager::LANGUAGE_KEY), "Traditional");
}
