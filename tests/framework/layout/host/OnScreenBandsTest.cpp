// The reachability checks of ../OnScreenTest.cpp with the band heights and the tablet flag a host
// reports: phones from the full design area (0) through 18:9 (52.5), the edge of the thin-band
// placement (79, 80), 16:9 (124.5) to 200, and tablets at 0 and 16:10 (192.5).

#include <jni.h>

#include <string>

#include "engine/platform/JniBridge.h"
#include "framework/layout/LayoutFixture.h"
#include "support/SharedJavaVm.h"

namespace layouttest {
namespace {

JavaVM* sharedVm() { return testsupport::sharedJavaVm(TARNWICK_HOST_JAR); }

struct Screen {
    float band;
    bool tablet;
};

std::string nameOf(const testing::TestParamInfo<Screen>& info) {
    std::string band = std::to_string(static_cast<int>(info.param.band * 10));
    return (info.param.tablet ? "tablet_" : "phone_") + band;
}

class OnScreenBandsTest : public LayoutTest, public testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        ASSERT_NE(sharedVm(), nullptr);
        engine::JniBridge::setJavaVM(sharedVm());
    }
    void TearDown() override {
        host(0.0f, false);
        engine::JniBridge::setJavaVM(nullptr);
        LayoutTest::TearDown();
    }
    void configureHost() override {
        engine::JniBridge::setJavaVM(sharedVm());
        host(GetParam().band, GetParam().tablet);
    }
    static void host(float band, bool tablet) {
        JNIEnv* env = engine::JniBridge::getEnv();
        jclass activity = env->FindClass("tarnwick/host/HostActivity");
        env->CallStaticVoidMethod(activity, env->GetStaticMethodID(activity, "setFrameOutHeight", "(F)V"), band);
        jclass ads = env->FindClass("tarnwick/host/HostAds");
        env->CallStaticVoidMethod(ads, env->GetStaticMethodID(ads, "setTablet", "(Z)V"), static_cast<jboolean>(tablet));
        env->DeleteLocalRef(activity);
        env->DeleteLocalRef(ads);
    }
};

TEST_P(OnScreenBandsTest, EveryShownControlOfThePlaySceneLiesOnTheScreen) { checkRooms(GetParam().band); }

TEST_P(OnScreenBandsTest, TheOpenMenuTakesItsOwnTaps) { checkMenu(GetParam().band); }

// The mini-games' own boards are laid out for the design area; here the bars over them are checked.
TEST_P(OnScreenBandsTest, EachMiniGameLeavesTheBarsReachableAndClearOfItsHeaderButtons) {
    checkMiniGames(GetParam().band, true);
}

INSTANTIATE_TEST_SUITE_P(Screens, OnScreenBandsTest,
                         testing::Values(Screen{0, false}, Screen{52.5f, false}, Screen{79, false}, Screen{80, false},
                                         Screen{124.5f, false}, Screen{200, false}, Screen{0, true},
                                         Screen{192.5f, true}),
                         nameOf);

}  // namespace
}  // namespace layouttest
