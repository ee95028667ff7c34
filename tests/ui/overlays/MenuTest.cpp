// The in-game menu and its ways out, the settings panel and what they store.

#include "OverlayFixture.h"
#include "app/TitleScene.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/MemoManager.h"
#include "framework/GameLayer.h"
#include "ui/HintViewLayer.h"
#include "ui/MemoLayer.h"
#include "ui/SettingLayer.h"
#include "engine/ui/Text.h"

namespace overlaytest {
namespace {

using MenuTest = OverlayTest;

// Follows one menu from opening to closing and checks that the state it changes for the rest of
// the game, the menu query and the memo flag, is put back.
TEST_F(MenuTest, OpenMenuTagsItselfStopsCountingAndTurnsTheSwipeOffUntilClosed) {
    GameScene* game = playStory();
    // Makes sure the swipe was on beforehand, so that finding it off below is the menu's doing.
    ASSERT_TRUE(MemoManager::getInstance()->memoEnabled);
    MenuLayer* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(game->getChildByTag(MenuLayer::TAG), menu);
    EXPECT_TRUE(GameManager::getInstance()->isMenuLayer());
    EXPECT_FALSE(MemoManager::getInstance()->memoEnabled);
    EXPECT_FLOAT_EQ(menu->getPositionY(), 124.5f);
    // 204 of 255 is 80 % opacity.
    EXPECT_EQ(menu->getOpacity(), 204);
    EXPECT_FALSE(menu->banner->isVisible());
    EXPECT_FALSE(menu->line->isVisible());
    EXPECT_FLOAT_EQ(menu->retry->getPositionY(), menu->hint->getPositionY());
    EXPECT_EQ(menu->closeBtn->getChildByName<engine::ui::Text*>("label")->getString(),
              SentenceManager::getInstance()->getSentence(33));

    // Read after the menu opened, so that the tap which opened it does not matter here.
    int before = game->touchCount;
    tapOn(menu->help);
    EXPECT_EQ(game->touchCount, before) << "touches on the open menu are not counted";

    clearPlayed();
    tapOn(menu->closeBtn);
    step();
    EXPECT_EQ(overlay<MenuLayer>(), nullptr);
    EXPECT_FALSE(GameManager::getInstance()->isMenuLayer());
    EXPECT_TRUE(MemoManager::getInstance()->memoEnabled);
    EXPECT_EQ(played(), std::vector<std::string>{SoundManager::fileName::NO_BTN});
}

// Unlike the close button of the hint view, the menu's buttons do not heed GameManager::isTouch.
TEST_F(MenuTest, ButtonsReactWhileTapsAreGloballyIgnored) {
    playStory();
    MenuLayer* menu = openMenu();
    GameManager::isTouch = true;
    tapOn(menu->closeBtn);
    GameManager::isTouch = false;
    EXPECT_EQ(overlay<MenuLayer>(), nullptr);
}

// Builds up progress, counters and settings, starts a new game from the menu and then reads the
// files to see which values were wiped and which survived.
TEST_F(MenuTest, NewGameWipesProgressAndCountersOnDiskButKeepsTheMemoUnlockHintCountAndSettings) {
    ProgressManager::getInstance()->getCondition(ConditionIds::TV_DRAWER_LOCK_SOLVED)->complate();
    ItemManager::getInstance()->getItem(ItemIds::NIGHT_PHONE_BOX_KEY)->obtainItem();
    GameScene* game = playStory();
    // The memo opened once: its unlock mark is stored.
    ASSERT_TRUE(driver.drag(engine::Vec2(630, 700), engine::Vec2(450, 700), 6));
    seconds(0.5);
    ASSERT_NE(overlay<MemoLayer>(), nullptr);
    tapOn(overlay<MemoLayer>()->closeBtn);
    seconds(0.5);
    // Values picked so that the stored ones can be told from a reset: a hint count of 7 that
    // became 0 would show at once.
    DataManager::getInstance()->saveHintCount(7);
    DataManager::getInstance()->saveSeVolume(100);
    DataManager::getInstance()->saveBgmVolume(0);
    // Set on the running scene and not in the store. If the old scene saved its counters after the
    // wipe, 55 and 300 would turn up below in place of the zeros.
    game->touchCount = 55;
    game->time = 300.0f;
    // The "0" expected at the end proves a wipe only if "1" had reached the disk before.
    ASSERT_EQ(savedCondition(ConditionIds::TV_DRAWER_LOCK_SOLVED), "1");

    MenuLayer* menu = openMenu();
    tapOn(menu->retry);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getText()->getString(), SentenceManager::getInstance()->getSentence(13));
    tapOn(dialog()->getYesButton());
    // Long enough for the change to the title scene, which does not happen within the tap itself.
    seconds(2.5);
    EXPECT_NE(dynamic_cast<TitleScene*>(SceneManager::getInstance()->getMainLayer()), nullptr);

    EXPECT_EQ(savedCondition(ConditionIds::TV_DRAWER_LOCK_SOLVED), "0");
    EXPECT_EQ(savedCondition(ConditionIds::TUTORIAL_DONE), "0");
    EXPECT_EQ(savedCell("Item.csv", "1005", "isGet"), "0");
    // From here on come mostly the values that must survive, with the two counters that must not
    // in between: time and touch go back to 0, the rest stays as stored.
    EXPECT_EQ(savedValue("Memo"), nlohmann::json(true));
    EXPECT_EQ(savedValue("time"), nlohmann::json(0));
    EXPECT_EQ(savedValue("touch"), nlohmann::json(0));
    EXPECT_EQ(savedValue("hint"), nlohmann::json(7));
    EXPECT_EQ(savedValue("bgm"), nlohmann::json(0));
}

TEST_F(MenuTest, NoInEitherDialogLeavesMenuAndGameAsTheyWere) {
    // Both dialogs go through the same steps; only the menu button that opens them differs.
    for (bool retry : {true, false}) {
        SCOPED_TRACE(retry ? "new game" : "back to the title");
        restart();
        ProgressManager::getInstance()->getCondition(ConditionIds::TV_DRAWER_LOCK_SOLVED)->complate();
        GameScene* game = playStory();
        MenuLayer* menu = openMenu();
        tapOn(retry ? menu->retry : menu->back);
        ASSERT_NE(dialog(), nullptr);
        tapOn(dialog()->getNoButton());
        // As long as the wait after Yes in the other tests, so a scene change that came late would
        // still be noticed.
        seconds(2.5);
        // Compares the pointer, so a newly made play scene would fail as well.
        EXPECT_EQ(SceneManager::getInstance()->getMainLayer(), game);
        EXPECT_EQ(overlay<MenuLayer>(), menu);
        EXPECT_EQ(dialog(), nullptr);
        EXPECT_EQ(savedCondition(ConditionIds::TV_DRAWER_LOCK_SOLVED), "1");
    }
}

TEST_F(MenuTest, BackToTheTitleKeepsProgress) {
    ProgressManager::getInstance()->getCondition(ConditionIds::TV_DRAWER_LOCK_SOLVED)->complate();
    playStory();
    MenuLayer* menu = openMenu();
    tapOn(menu->back);
    EXPECT_EQ(dialog()->getText()->getString(), SentenceManager::getInstance()->getSentence(8));
    tapOn(dialog()->getYesButton());
    // The tag changes at once, ahead of the scene change, so a search by MenuLayer::TAG no longer
    // finds a menu that is on its way out. It is read before the wait, while the menu still
    // exists.
    EXPECT_EQ(menu->getTag(), MenuLayer::LEAVING_TAG);
    seconds(2.5);
    EXPECT_NE(dynamic_cast<TitleScene*>(SceneManager::getInstance()->getMainLayer()), nullptr);
    EXPECT_EQ(savedCondition(ConditionIds::TV_DRAWER_LOCK_SOLVED), "1");
}

// Opens the view with the real button, where HintViewTest builds it by hand, and checks that the
// menu beneath can be used again after the view has closed.
TEST_F(MenuTest, HintOpensTheHintViewOverTheMenuAndCountsItOnDisk) {
    playStory();
    MenuLayer* menu = openMenu();
    tapOn(menu->hint);
    auto* view = overlay<HintViewLayer>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getLocalZOrder(), GameScene::HINT_VIEW_Z);
    EXPECT_EQ(overlay<MenuLayer>(), menu) << "the menu stays open beneath";
    EXPECT_TRUE(GameManager::getInstance()->isHintViewLayer());
    EXPECT_EQ(savedValue("hint"), nlohmann::json(1));

    tapOn(view->texture->getChildByName("close"));
    step();
    EXPECT_EQ(overlay<HintViewLayer>(), nullptr);
    EXPECT_FALSE(GameManager::getInstance()->isHintViewLayer());
    tapOn(menu->hint);
    EXPECT_EQ(savedValue("hint"), nlohmann::json(2)) << "the same hint shown again counts again";
}

TEST_F(MenuTest, MemoButtonOpensThePadOverTheMenuAndClosingReturnsToIt) {
    playStory();
    MenuLayer* menu = openMenu();
    tapOn(menu->memo);
    seconds(0.4);
    auto* pad = overlay<MemoLayer>();
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(pad->isVisible());
    EXPECT_FLOAT_EQ(pad->getPositionX(), 0.0f);
    // The pad must lie above the menu, or the menu would cover its buttons and the tap on closeBtn
    // would fail.
    EXPECT_GT(pad->getLocalZOrder(), menu->getLocalZOrder());
    tapOn(pad->closeBtn);
    seconds(0.4);
    EXPECT_FALSE(pad->isVisible());
    EXPECT_EQ(overlay<MenuLayer>(), menu);
}

TEST_F(MenuTest, LinkButtonsAndSettingLeaveTheMenuOpen) {
    playStory();
    MenuLayer* menu = openMenu();
    // Only the menu's staying open is checked here, not what the link buttons open.
    for (engine::ui::Button* button : {menu->otherApp, menu->aboutAs, menu->share, menu->review, menu->help}) {
        tapOn(button);
        EXPECT_EQ(overlay<MenuLayer>(), menu);
    }
    tapOn(menu->setting);
    EXPECT_NE(overlay<SettingLayer>(), nullptr);
    EXPECT_EQ(overlay<MenuLayer>(), menu);
}

}  // namespace
}  // namespace overlaytest

namespace overlaytest {
namespace {

// In a replay the menu asks the running game whether it can give a hint and shows its hint button
// accordingly. Retry is off in both passes.
TEST_F(MenuTest, InAMiniGameReplayTheHintFollowsTheGameAndRetryIsOff) {
    for (bool hintNow : {true, false}) {
        SCOPED_TRACE(hintNow ? "the game can give a hint" : "no hint now");
        restart();
        ProgressManager::getInstance()->getCondition(ConditionIds::STORY_CLEARED)->complate();
        // Both the cleared story and the game's number have to be set before playStory(), because
        // the scene takes them up as it starts. After that the current object layer is a
        // GameLayer.
        GameScene::miniGame = 1;
        GameScene* game = playStory();
        auto* miniGame = dynamic_cast<GameLayer*>(game->getCurrentObjectLayer());
        ASSERT_NE(miniGame, nullptr);
        // The game's own answer comes from its hint and skip buttons.
        miniGame->getHintButton()->setVisible(hintNow);
        // Hidden in both passes, so that the game's hint button alone decides the answer of
        // canShowHint().
        if (engine::Node* skip = engine::Driver::findByName("gameSkip")) skip->setVisible(false);
        ASSERT_EQ(miniGame->canShowHint(), hintNow);
        MenuLayer* menu = openMenu();
        EXPECT_EQ(menu->hint->isTouchEnabled(), hintNow);
        // A button that is off is greyed as well as untouchable: opacity and each colour channel
        // drop from 255 to 128.
        EXPECT_EQ(menu->hint->getOpacity(), hintNow ? 255 : 128);
        EXPECT_EQ(menu->hint->getColor(), hintNow ? engine::Color3B(255, 255, 255) : engine::Color3B(128, 128, 128));
        EXPECT_FALSE(menu->retry->isTouchEnabled());
        EXPECT_EQ(menu->retry->getColor(), engine::Color3B(128, 128, 128));
        // tapAt, since a button with touch switched off does not take the tap and tapOn would
        // report a failure.
        tapAt(menu->retry);
        EXPECT_EQ(dialog(), nullptr) << "retry ignores taps";
        if (hintNow) {
            // In a replay the hint comes from the game itself, so the menu goes away and no hint
            // view appears, the opposite of the story, where the menu stays beneath the view.
            tapOn(menu->hint);
            step();
            EXPECT_EQ(overlay<MenuLayer>(), nullptr) << "the game gave its own hint and the menu closed";
            EXPECT_EQ(overlay<HintViewLayer>(), nullptr);
        } else {
            tapAt(menu->hint);
            EXPECT_EQ(overlay<HintViewLayer>(), nullptr) << "a grey hint button ignores taps";
        }
        // Static, so without this the next test's story would start as a mini game.
        GameScene::miniGame = 0;
    }
}

}  // namespace
}  // namespace overlaytest
