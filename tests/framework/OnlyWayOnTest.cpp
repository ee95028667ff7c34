// Dialogs and panels that are the only thing a scene offers: every button they show leads on,
// tapped by path as a player would.

#include "FrameworkFixture.h"

#include <string>
#include <vector>

#include "app/ClearScene.h"
#include "app/TitleScene.h"
#include "data/ConditionIds.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "framework/FrameLayer.h"

namespace fwtest {
namespace {

using OnlyWayOnTest = FrameworkTest;

// Looks at direct children only and returns the first FrameLayer, or null for a null scene or one
// without a dialog. The tests use both answers: a pointer proves that a dialog is up, null that it
// has gone.
FrameLayer* dialogOn(Vesk::Scene* main) {
    if (!main) return nullptr;
    for (engine::Node* child : main->getChildren())
        if (auto* dialog = dynamic_cast<FrameLayer*>(child)) return dialog;
    return nullptr;
}

TEST_F(OnlyWayOnTest, TheScriptChoiceHasNoCloseAndEitherAnswerGoesToTheTitle) {
    struct Case {
        const char* button;
        const char* stored;
    };
    for (const Case& c : {Case{"Yes", "Simplified"}, Case{"No", "Traditional"}}) {
        SCOPED_TRACE(c.button);
        // The test framework has already run SetUp() once and will run TearDown() after the body,
        // so tearing down first keeps the two paired in each pass.
        TearDown();
        SetUp();
        engine::UserDefault::getInstance().setStringForKey(SentenceManager::LANGUAGE_KEY, "");
        // Set before the splash starts, so that the dialog comes from this state and not from an
        // earlier case.
        engine::Device::setLanguage(engine::LanguageType::CHINESE);
        start(SceneManager::SPLASH);
        engine::Driver driver;
        driver.advance(6.0);
        FrameLayer* dialog = dialogOn(SceneManager::getInstance()->getMainLayer());
        ASSERT_NE(dialog, nullptr) << "the splash asks for the script";
        EXPECT_FALSE(dialog->getCloseButton()->isVisible());
        EXPECT_FALSE(driver.tap(engine::Driver::pathOf(dialog->getCloseButton()))) << "no close to tap";
        // "No" is a full answer here, not a cancel: it stores Traditional and goes on to the title
        // just as "Yes" does with Simplified.
        engine::ui::Button* answer = std::string(c.button) == "Yes" ? dialog->getYesButton() : dialog->getNoButton();
        engine::Driver::Result tapped = driver.tap(engine::Driver::pathOf(answer));
        ASSERT_TRUE(tapped) << tapped.message;
        EXPECT_EQ(SentenceManager::storedScript(), c.stored);
        // Longer than the 2 s that sceneWithFade() takes by default to reach the title.
        driver.advance(2.2);
        EXPECT_NE(dynamic_cast<TitleScene*>(SceneManager::getInstance()->getMainLayer()), nullptr);
    }
}

// The cleared title's three panels: each button either leaves for the play scene or brings back
// a panel whose buttons take taps again.
TEST_F(OnlyWayOnTest, EveryButtonOfTheTitlePanelsLeadsOn) {
    struct Case {
        const char* name;
        // Paths below "TitleScene/", tapped in this order.
        std::vector<std::string> taps;  // after the title's cover
        bool toPlay;                    // else the select panel is back and takes a tap
        int miniGame;
    };
    // In "restart, no", select/1 opens the restart panel and restart/no brings the select panel
    // back. As toPlay is false, the loop then taps select/2, and the play scene must start with
    // miniGame 0.
    const Case cases[] = {
        {"restart, yes", {"select/1", "restart/yes"}, true, 0},
        {"restart, no", {"select/1", "restart/no"}, false, 0},
        {"continue", {"select/2"}, true, 0},
        {"mini-game panel, close", {"select/3", "minigame/close"}, false, 0},
        {"mini-game 1", {"select/3", "minigame/1"}, true, 1},
        {"mini-game 4", {"select/3", "minigame/4"}, true, 4},
        {"restart, no, then mini-game close, then continue", {"select/1", "restart/no", "select/3", "minigame/close",
                                                                "select/2"}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Has to come before the title starts, as these panels belong to the title of a cleared
        // story.
        ProgressManager::getInstance()->complateCondition(ConditionIds::STORY_CLEARED);
        ASSERT_TRUE(ProgressManager::isStoryCleared());
        start(SceneManager::TITLE);
        engine::Driver driver;
        driver.advance(6.0);
        // The cover lies over the title first; the panel paths are tapped only after it has taken
        // its tap.
        engine::Driver::Result cover = driver.tap("TitleScene/fade");
        ASSERT_TRUE(cover) << cover.message;
        for (const std::string& path : c.taps) {
            // Gives the cover or the previous panel time to make way before the next tap. A failed
            // ASSERT leaves the whole test, so later cases do not run after it.
            driver.advance(2.5);
            engine::Driver::Result tapped = driver.tap("TitleScene/" + path);
            ASSERT_TRUE(tapped) << path << ": " << tapped.message;
        }
        driver.advance(2.5);
        if (!c.toPlay) {
            // select/2 is the "continue" button. It shows that the panel takes taps again and also
            // leaves for the play scene, so the checks at the end hold for both kinds of case.
            engine::Driver::Result again = driver.tap("TitleScene/select/2");
            ASSERT_TRUE(again) << "the select panel answers again: " << again.message;
            driver.advance(2.5);
        }
        // In both kinds of case 5.5 s have passed since the tap that leaves the title: 2.5 s and
        // then these 3 s.
        driver.advance(3.0);
        EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::GAME);
        EXPECT_EQ(GameScene::miniGame, c.miniGame);
    }
}

// The clear scene's bonus notice has its one button, and the message goes on to the title after it.
TEST_F(OnlyWayOnTest, TheClearScenesNoticeLeadsOnToTheTitle) {
    auto* clear = dynamic_cast<ClearScene*>(start(SceneManager::CLEAR));
    ASSERT_NE(clear, nullptr);
    engine::Driver driver;
    driver.advance(14.0);
    // The path is kept as text and used again for each later tap on the message, with the notice
    // up and after it has closed.
    const std::string message = engine::Driver::pathOf(clear->getMessage());
    ASSERT_FALSE(message.empty());
    engine::Driver::Result tapped = driver.tap(message);
    ASSERT_TRUE(tapped) << tapped.message;
    FrameLayer* notice = dialogOn(clear);
    ASSERT_NE(notice, nullptr) << "not every bonus was found";
    EXPECT_FALSE(notice->getCloseButton()->isVisible());
    EXPECT_FALSE(notice->getNoButton()->isVisible());
    EXPECT_FALSE(driver.tap(message)) << "the notice covers the message";
    tapped = driver.tap(engine::Driver::pathOf(notice->getYesButton()));
    ASSERT_TRUE(tapped) << tapped.message;
    EXPECT_EQ(dialogOn(clear), nullptr);
    // The first tap only opened the notice. After it closes, two more taps on the message, half a
    // second apart, lead to the title.
    for (int more = 0; more < 2; ++more) {
        driver.advance(0.5);
        tapped = driver.tap(message);
        ASSERT_TRUE(tapped) << "tap " << more << ": " << tapped.message;
    }
    driver.advance(2.2);
    EXPECT_NE(dynamic_cast<TitleScene*>(SceneManager::getInstance()->getMainLayer()), nullptr);
}

}  // namespace
}  // namespace fwtest
