#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>
#include <thread>

#include "BridgeVmTest.h"
#include "app/NativeEntryPoints.h"
#include "data/DataHooks.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/base/TaskQueue.h"
#include "engine/core/Director.h"
#include "engine/platform/Device.h"
#include "framework/FrameLayer.h"
#include "framework/SceneManager.h"

namespace {

class NativeEntryPointsTest : public BridgeVmTest {
protected:
    size_t pending() const { return engine::TaskQueue::getInstance().pendingCount(); }
};

const std::string kText = "お知らせ \xF0\x9F\x98\x80 ünï";

TEST_F(NativeEntryPointsTest, TextEntriesWaitForTheFrameAndKeepTheirText) {
    for (bool onOwnThread : {false, true}) {
        SCOPED_TRACE(onOwnThread ? "host thread" : "main thread");
        engine::Log::clear();
        engine::Device::clearMessageBoxes();
        EXPECT_TRUE(callEntry("executeCpp", kText, onOwnThread));
        EXPECT_TRUE(callEntry("showAlert", kText, onOwnThread));
        EXPECT_EQ(pending(), 2u);
        EXPECT_TRUE(engine::Log::lines().empty());
        EXPECT_TRUE(engine::Device::getMessageBoxes().empty());

        frame();
        EXPECT_EQ(pending(), 0u);
        ASSERT_FALSE(engine::Log::lines().empty());
        EXPECT_EQ(engine::Log::lines().front(), kText);
        ASSERT_EQ(engine::Device::getMessageBoxes().size(), 1u);
        EXPECT_EQ(engine::Device::getMessageBoxes()[0].message, "");
        EXPECT_EQ(engine::Device::getMessageBoxes()[0].title, kText);
    }
}

TEST_F(NativeEntryPointsTest, IncentiveRunsOnTheMainThreadAndOnlyInThePlayScene) {
    auto& hooks = DataHooks::getInstance();
    bool playScene = false;
    int given = 0;
    std::thread::id ranOn;
    hooks.isPlaySceneRunning = [&] { return playScene; };
    hooks.giveLayerHint = [&] {
        ++given;
        ranOn = std::this_thread::get_id();
        return true;
    };

    EXPECT_TRUE(callEntry("provideIncentive", "", true));
    frame();
    EXPECT_EQ(given, 0);
    EXPECT_TRUE(engine::Log::contains("ProgressManager::provideIncentive: ignored, the play scene is not running"));

    playScene = true;
    EXPECT_TRUE(callEntry("provideIncentive", "", true));
    EXPECT_EQ(given, 0);
    EXPECT_EQ(pending(), 1u);
    frame();
    EXPECT_EQ(given, 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(NativeEntryPointsTest, EachNoticeRequestAddsOneDialogWhenTheFrameRuns) {
    EXPECT_TRUE(callEntry("showFrameLayer", "", true));
    frame();
    EXPECT_TRUE(engine::Log::contains("NativeEntryPoints: showFrameLayer without a main layer; nothing shown"));

    useGameResources();
    engine::Director::getInstance()->runWithScene(SceneManager::getInstance()->scene(SceneManager::TITLE));
    Vesk::Scene* main = SceneManager::getInstance()->getMainLayer();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(callEntry("showFrameLayer", "", true));
    EXPECT_TRUE(callEntry("showFrameLayer"));
    EXPECT_TRUE(dialogs(main).empty());
    frame();
    auto shown = dialogs(main);
    ASSERT_EQ(shown.size(), 2u);
    for (FrameLayer* dialog : shown) {
        EXPECT_EQ(dialog->getType(), FrameLayer::ONE_BUTTON);
        EXPECT_FALSE(dialog->isClosed());
    }
}

TEST_F(NativeEntryPointsTest, ConsentFinishedWaitsForTheFrameAndStaysSet) {
    EXPECT_TRUE(callEntry("finishPersonalized", "", true));
    EXPECT_FALSE(DataManager::getInstance()->consentFinished);
    frame();
    EXPECT_TRUE(DataManager::getInstance()->consentFinished);
    EXPECT_TRUE(callEntry("finishPersonalized"));
    EXPECT_TRUE(callEntry("finishPersonalized"));
    frame();
    EXPECT_TRUE(DataManager::getInstance()->consentFinished);
}

TEST_F(NativeEntryPointsTest, IsJapanAnswersAtOnceFromAnyThread) {
    const struct {
        engine::LanguageType language;
        bool japan;
    } cases[] = {{engine::LanguageType::JAPANESE, true},
                 {engine::LanguageType::ENGLISH, false},
                 {engine::LanguageType::CHINESE, false},
                 {engine::LanguageType::KOREAN, false}};
    for (const auto& c : cases) {
        engine::Device::setLanguage(c.language);
        EXPECT_EQ(callEntry("isJapan"), c.japan);
        EXPECT_EQ(callEntry("isJapan", "", true), c.japan);
    }
    EXPECT_EQ(pending(), 0u);
}

TEST_F(NativeEntryPointsTest, OtherHostClassPathsAreBoundAndGapsLogged) {
    useSettings(R"({"host": {"activityClass": "tarnwick/bridgetest/OtherActivity",
                             "adsClass": "tarnwick/bridgetest/OtherAds"}})");
    EXPECT_FALSE(NativeEntryPoints::registerNatives(env()));
    for (const char* missing : {"provideIncentive()V", "showFrameLayer()V", "stopVideo()V", "showAlert(Ljava/lang/String;)V"})
        EXPECT_TRUE(engine::Log::contains(std::string("NativeEntryPoints: tarnwick/bridgetest/OtherActivity has no native ") +
                                          missing))
            << missing;
    EXPECT_FALSE(env()->ExceptionCheck());

    engine::Log::clear();
    engine::Device::setLanguage(engine::LanguageType::JAPANESE);
    EXPECT_TRUE(callEntry("other.isJapan"));
    EXPECT_TRUE(callEntry("other.executeCpp", kText));
    EXPECT_TRUE(callEntry("other.finishPersonalized"));
    frame();
    EXPECT_EQ(engine::Log::lines(), std::vector<std::string>{kText});
    EXPECT_TRUE(DataManager::getInstance()->consentFinished);

    useSettings(R"({"host": {"activityClass": "tarnwick/bridgetest/Absent"}})");
    engine::Log::clear();
    EXPECT_FALSE(NativeEntryPoints::registerNatives(env()));
    EXPECT_TRUE(engine::Log::contains("NativeEntryPoints: host class tarnwick/bridgetest/Absent not found"));
    EXPECT_FALSE(env()->ExceptionCheck());
}

TEST_F(NativeEntryPointsTest, TheLibraryExportsEveryEntryUnderJniNames) {
    void* library = dlopen(TARNWICK_NATIVE_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr) << "Java has loaded the library";
    for (const char* name :
         {"JNI_OnLoad", "Java_tarnwick_host_HostActivity_executeCpp", "Java_tarnwick_host_HostActivity_provideIncentive",
          "Java_tarnwick_host_HostActivity_showFrameLayer", "Java_tarnwick_host_HostActivity_stopVideo",
          "Java_tarnwick_host_HostActivity_showAlert", "Java_tarnwick_host_HostActivity_isJapan",
          "Java_tarnwick_host_HostAds_finishPersonalized"})
        EXPECT_NE(dlsym(library, name), nullptr) << name;
    dlclose(library);
}

}  // namespace
