// The reachability checks of ../OnScreenTest.cpp with the band heights and the tablet flag a host
// reports: phones from the full design area (0) through 18:9 (52.5), the edge of the thin-band
// placement (79, 80), 16:9 (124.5) to 200, and tablets at 0 and 16:10 (192.5); every chapter's
// close-ups and locks, with their drop targets, on each of them.

#include <jni.h>

#include <string>
#include <vector>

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

class HostScreenTest : public LayoutTest {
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
        host(screen.band, screen.tablet);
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
    Screen screen{0, false};
};

class OnScreenBandsTest : public HostScreenTest, public testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        screen = GetParam();
        HostScreenTest::SetUp();
    }
};

TEST_P(OnScreenBandsTest, EveryShownControlOfThePlaySceneLiesOnTheScreen) { checkRooms(GetParam().band); }

TEST_P(OnScreenBandsTest, TheOpenMenuTakesItsOwnTaps) { checkMenu(GetParam().band); }

TEST_P(OnScreenBandsTest, ThePanelsTheMenuOpensTakeTheirOwnTaps) {
    for (const auto& [button, panel] : PANELS) {
        SCOPED_TRACE(panel);
        checkMenuPanel(screen.band, button, panel);
    }
}

TEST_P(OnScreenBandsTest, TheTutorialOfferTakesItsTaps) { checkFirstStart(screen.band); }

TEST_P(OnScreenBandsTest, TheItemCloseUpTakesItsOwnTaps) { checkItemView(screen.band); }

// The mini-games' own boards are laid out for the design area; here the bars over them are checked.
TEST_P(OnScreenBandsTest, EachMiniGameLeavesTheBarsReachableAndClearOfItsHeaderButtons) {
    checkMiniGames(GetParam().band, true);
}

// The row under the header moves down with the band while the board stays: the pieces still in
// the row keep clear of those put on the board's top cells.
TEST_P(OnScreenBandsTest, TheChapterOpeningsSkipButtonIsInReach) { checkOpenings(screen.band); }

TEST_P(OnScreenBandsTest, TheClearScenesMessageAndBonusNoticeTakeTheirTaps) { checkClearScene(screen.band); }

TEST_P(OnScreenBandsTest, TheTitlesSelectRestartAndMiniGamePanelsTakeTheirTaps) { checkTitlePanels(screen.band); }

TEST_P(OnScreenBandsTest, TheEveningHotelAndBeachPushedOverTheTownShowEveryWallInReach) { checkEveningRooms(screen.band); }

TEST_P(OnScreenBandsTest, EveryPieceOfTheHexagonRowCanBeTakenWhileTheBoardFills) { checkHexagonRow(screen.band); }

// Each close-up and lock of the night town and both hotels, a scene-file folder at a time.
struct CloseUpScreen {
    Screen screen;
    Folder folder;
};

class CloseUpsBandsTest : public HostScreenTest, public testing::WithParamInterface<CloseUpScreen> {
protected:
    void SetUp() override {
        screen = GetParam().screen;
        HostScreenTest::SetUp();
    }
};

TEST_P(CloseUpsBandsTest, EachCloseUpTakesItsOwnTapsUnderTheBars) { checkCloseUps(screen.band, GetParam().folder); }

// Up to a band of 500 (a strip of 385 points left on the screen) the bar's rows and the footer's
// buttons all fit on it, apart; past about 520 the strip cannot hold them.
TEST_F(HostScreenTest, TheBarsStayOnTheScreenAcrossTheBands) {
    for (const bool tablet : {false, true}) {
        for (float band = 0; band <= 500; band += 12.5f) {
            SCOPED_TRACE((tablet ? "tablet, band " : "phone, band ") + std::to_string(band));
            screen = {band, tablet};
            GameScene* game = start({});
            ASSERT_NE(game, nullptr);
            expectReachable(band, 1, game->header);
            expectReachable(band, 1, game->footer);
            const layoutcheck::Box menu = layoutcheck::worldBox(game->getItemListLayer()->menu);
            for (engine::Node* button : {game->backButton, game->leftButton, game->rightButton})
                EXPECT_FALSE(overlap(layoutcheck::worldBox(button), menu)) << button->getName();
        }
    }
}

const Screen SCREENS[] = {{0, false},      {52.5f, false}, {79, false}, {80, false},
                          {124.5f, false}, {200, false},   {0, true},   {192.5f, true}};

INSTANTIATE_TEST_SUITE_P(Screens, OnScreenBandsTest, testing::ValuesIn(SCREENS), nameOf);

std::vector<CloseUpScreen> closeUpScreens() {
    std::vector<CloseUpScreen> all;
    for (const Folder folder : FOLDERS)
        for (const Screen& s : SCREENS) all.push_back({s, folder});
    return all;
}

std::string closeUpName(const testing::TestParamInfo<CloseUpScreen>& info) {
    return folderName({info.param.folder, info.index}) + "_" + nameOf({info.param.screen, info.index});
}

INSTANTIATE_TEST_SUITE_P(Screens, CloseUpsBandsTest, testing::ValuesIn(closeUpScreens()), closeUpName);

}  // namespace
}  // namespace layouttest
