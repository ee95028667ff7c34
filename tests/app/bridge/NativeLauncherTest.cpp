#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "BridgeVmTest.h"
#include "app/NativeLauncher.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/platform/JniBridge.h"

using engine::JniBridge;

namespace {

class NativeLauncherTest : public BridgeVmTest {};

TEST_F(NativeLauncherTest, EachHostCallReachesItsClassWithItsArgument) {
    const struct {
        const char* what;
        std::function<void()> call;
        std::u16string recorded;
    } cases[] = {
        {"link with non-ASCII text", [] { NativeLauncher::jumpUrl("https://example.invalid/日本語?q=ü&e=\xF0\x9F\x98\x80"); },
         u"HostActivity.jumpUrl(https://example.invalid/日本語?q=ü&e=\U0001F600)"},
        {"settings link", [] { NativeLauncher::jumpUrl(NativeLauncher::Url::ABOUT_AS); },
         u"HostActivity.jumpUrl(https://store.example.invalid/developer/tarnwick-games)"},
        {"cancel always passes 1", [] { NativeLauncher::cancel(); }, u"HostActivity.deletePush(1)"},
        {"movie length", [] { NativeLauncher::createView(29.0f); }, u"HostActivity.createView(29.0)"},
        {"review", [] { NativeLauncher::showReviewAlart(); }, u"HostActivity.showReviewAlart()"},
        {"multi-touch", [] { NativeLauncher::setMultipleTouchEnabled(true); },
         u"HostActivity.setMultipleTouchEnabled(true)"},
        {"show footer hides it", [] { NativeLauncher::showFooterBanner(); }, u"HostAds.hideFooterBanner()"},
        {"hide footer", [] { NativeLauncher::hideFooterBanner(); }, u"HostAds.hideFooterBanner()"},
        {"show header hides it", [] { NativeLauncher::showHeaderBanner(); }, u"HostAds.hideHeaderBanner()"},
        {"hide header", [] { NativeLauncher::hideHeaderBanner(); }, u"HostAds.hideHeaderBanner()"},
        {"reward video", [] { NativeLauncher::showRewardedVideoAd(); }, u"HostAds.showRewardedVideoAd()"},
        {"finished-video flag", [] { NativeLauncher::setRewardedVideoAdFlg(false); },
         u"HostAds.setRewardedVideoAdFlg(false)"},
    };
    for (const auto& c : cases) {
        clearHostCalls();
        c.call();
        EXPECT_EQ(hostCalls(), Calls{c.recorded}) << c.what;
    }
    EXPECT_TRUE(engine::Log::lines().empty()) << testing::PrintToString(engine::Log::lines());
}

TEST_F(NativeLauncherTest, QueriesAnswerWhatTheHostSays) {
    const struct {
        const char* setter;
        std::function<bool()> query;
        std::u16string recorded;
    } cases[] = {
        {"setLoadedRewardedVideoAd", NativeLauncher::isLoadedRewardedVideoAd, u"HostAds.isLoadedRewardedVideoAd()"},
        {"setRewardedVideoAdFlg", NativeLauncher::isFinishRewardedVideoAd, u"HostAds.isFinishRewardedVideoAd()"},
        {"setPersonalizedAds", NativeLauncher::usePersonalizedAds, u"HostAds.usePersonalizedAds()"},
        {"setTablet", NativeLauncher::isTablet, u"HostAds.isTablet()"},
    };
    for (const auto& c : cases) {
        clearHostCalls();
        EXPECT_FALSE(c.query()) << c.setter;
        JniBridge::callStaticVoidMethod(ADS, c.setter, "(Z)V", true);
        EXPECT_TRUE(c.query()) << c.setter;
        Calls calls = hostCalls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), c.recorded);
    }
}

TEST_F(NativeLauncherTest, BandHeightIsClampedToHalfTheDesignHeight) {
    const struct {
        float host;
        float expected;
        bool logged;
    } cases[] = {
        {0.0f, 0.0f, false},        {120.25f, 120.25f, false}, {692.5f, 692.5f, false},
        {692.6f, 692.5f, true},     {5000.0f, 692.5f, true},   {-0.5f, 0.0f, true},
        {INFINITY, 692.5f, true},   {-INFINITY, 0.0f, true},   {NAN, 0.0f, true},
    };
    for (const auto& c : cases) {
        engine::Log::clear();
        JniBridge::callStaticVoidMethod(ACTIVITY, "setFrameOutHeight", "(F)V", c.host);
        EXPECT_EQ(NativeLauncher::getFrameOutHeight(), c.expected) << c.host;
        EXPECT_EQ(engine::Log::count("NativeLauncher::getFrameOutHeight: the host reported"), c.logged ? 1u : 0u)
            << c.host;
    }
}

TEST_F(NativeLauncherTest, VibrationReachesTheHostOnlyWhileTheSettingIsOn) {
    DataManager::getInstance()->saveVibFlg(false);
    NativeLauncher::vibration();
    NativeLauncher::shortVibration();
    EXPECT_TRUE(hostCalls().empty());

    DataManager::getInstance()->saveVibFlg(true);
    NativeLauncher::vibration();
    NativeLauncher::shortVibration();
    EXPECT_EQ(hostCalls(), (Calls{u"HostActivity.vibration(0.0)", u"HostActivity.shortVibration(0.0)"}));

    // The value handed over is the setting's.
    clearHostCalls();
    useSettings(R"({"game": {"vibrationValue": 0.75}})");
    NativeLauncher::vibration();
    NativeLauncher::shortVibration();
    EXPECT_EQ(hostCalls(), (Calls{u"HostActivity.vibration(0.75)", u"HostActivity.shortVibration(0.75)"}));
    EXPECT_TRUE(engine::Log::lines().empty()) << testing::PrintToString(engine::Log::lines());
}

// Every call still returns its empty answer; only the engine's bridge speaks of the failure.
void expectQuietDefaults() {
    DataManager::getInstance()->saveVibFlg(true);
    engine::Log::clear();
    NativeLauncher::jumpUrl("https://example.invalid/");
    NativeLauncher::cancel();
    NativeLauncher::createView(1.0f);
    NativeLauncher::vibration();
    NativeLauncher::shortVibration();
    NativeLauncher::showReviewAlart();
    NativeLauncher::setMultipleTouchEnabled(true);
    NativeLauncher::showFooterBanner();
    NativeLauncher::hideFooterBanner();
    NativeLauncher::showHeaderBanner();
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::showRewardedVideoAd();
    NativeLauncher::setRewardedVideoAdFlg(true);
    EXPECT_EQ(NativeLauncher::getFrameOutHeight(), 0.0f);
    EXPECT_FALSE(NativeLauncher::isLoadedRewardedVideoAd());
    EXPECT_FALSE(NativeLauncher::isFinishRewardedVideoAd());
    EXPECT_FALSE(NativeLauncher::usePersonalizedAds());
    EXPECT_FALSE(NativeLauncher::isTablet());
    for (const std::string& line : engine::Log::lines()) EXPECT_EQ(line.rfind("JniBridge: ", 0), 0u) << line;
}

TEST_F(NativeLauncherTest, MissingHostClassesGiveEmptyAnswersAndCallNothing) {
    JniBridge::callStaticVoidMethod(ADS, "setTablet", "(Z)V", true);
    JniBridge::callStaticVoidMethod(ACTIVITY, "setFrameOutHeight", "(F)V", 300.0f);
    useSettings(R"({"host": {"activityClass": "tarnwick/host/Missing", "adsClass": "tarnwick/host/AlsoMissing"}})");
    expectQuietDefaults();
    EXPECT_EQ(engine::Log::count("JniBridge: class not found: tarnwick/host/Missing"), 8u);
    EXPECT_EQ(engine::Log::count("JniBridge: class not found: tarnwick/host/AlsoMissing"), 10u);
    EXPECT_TRUE(hostCalls().empty());
}

TEST_F(NativeLauncherTest, HostClassesLackingTheMethodsGiveEmptyAnswers) {
    // Classes that exist but have none of the methods asked for.
    useSettings(R"({"host": {"activityClass": "tarnwick/host/CallLog", "adsClass": "tarnwick/host/CallLog"}})");
    expectQuietDefaults();
    EXPECT_EQ(engine::Log::count("JniBridge: static method not found: tarnwick/host/CallLog."), 18u);
    EXPECT_TRUE(hostCalls().empty());
}

TEST_F(NativeLauncherTest, NativeAnswersNeedNoHost) {
    EXPECT_FALSE(NativeLauncher::isPhoneX());
    EXPECT_EQ(NativeLauncher::getVersion(), 0.0f);
    NativeLauncher::hideNativeAdvance();
    NativeLauncher::requestRewardAd("ca-app-pub-0000000000000000/0000000000");
    EXPECT_TRUE(hostCalls().empty());
    EXPECT_TRUE(engine::Log::lines().empty());
}

}  // namespace
