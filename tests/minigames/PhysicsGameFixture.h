#pragma once
// A physics mini-game of levels on the settled play scene, played through the driver's touches:
// the stored level key, the replay panel and its level buttons, the level's instruction card, and
// polylines cut into moves of at most STEP points, one move per frame. The crab and line tests
// derive their fixtures from it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "data/ConditionIds.h"
#include "engine/base/Vec2.h"
#include "engine/io/UserDefault.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "data/SentenceManager.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/FrameLayer.h"
#include "framework/SceneManager.h"
#include "framework/minigame/MiniGameFixture.h"

namespace physicsgametest {

// A level cleared in the story or in replay.
struct WriteCase {
    bool replay;
    int level;
};
inline std::string writeCaseName(const ::testing::TestParamInfo<WriteCase>& info) {
    return std::string(info.param.replay ? "Replay" : "Story") + std::to_string(info.param.level);
}

// A stroke as a finger draws it: a press at `start`, then the moves through `points`, cut into
// moves of at most `step` points, one a frame, then the lift at the last of them.
inline void drawStroke(engine::Driver& driver, const engine::Vec2& start, const std::vector<engine::Vec2>& points,
                       float step) {
    ASSERT_TRUE(driver.touchDown(start));
    driver.step();
    engine::Vec2 from = start;
    for (const engine::Vec2& to : points) {
        const int moves = std::max(1, static_cast<int>(std::ceil(from.distance(to) / step)));
        for (int k = 1; k <= moves; ++k) {
            ASSERT_TRUE(driver.touchMove(from + (to - from) * (static_cast<float>(k) / static_cast<float>(moves))));
            driver.step();
        }
        from = to;
    }
    ASSERT_TRUE(driver.touchUp(from));
    driver.step();
}

// The open confirm dialog on the main layer, if any.
inline FrameLayer* openDialog() {
    for (engine::Node* child : SceneManager::getInstance()->getMainLayer()->getChildren()) {
        if (auto* dialog = dynamic_cast<FrameLayer*>(child)) {
            if (!dialog->isClosed()) return dialog;
        }
    }
    return nullptr;
}

template <class Game>
class PhysicsGameTest : public minigametest::MiniGameTest {
protected:
    static constexpr float STEP = 30.0f;

    static int storedLevel() { return engine::UserDefault::getInstance().getIntegerForKey(Game::LEVEL_KEY); }
    static void storeLevel(int level) { engine::UserDefault::getInstance().setIntegerForKey(Game::LEVEL_KEY, level); }

    // Opens the game with the key at `level` (0: no key); replay with the story cleared.
    Game* open(int level, bool replay = false) {
        if (level > 0) storeLevel(level);
        if (replay) complete(ConditionIds::STORY_CLEARED);
        game = push(Game::create());
        return game;
    }

    // Replay with levels 1 .. unlocked open: the panel's button n, the rebuild behind the fade and
    // the level's card (3 s after the tap).
    void openReplayLevel(int n, int unlocked) {
        storeLevel(unlocked);
        openForReplay();
        seconds(0.2);
        ASSERT_TRUE(game->getLevelPanel()->isVisible());
        chooseLevel(n);
    }
    void chooseLevel(int n) {
        ASSERT_NO_FATAL_FAILURE(tapLevelButton(n));
        seconds(3.1);
        ASSERT_EQ(game->getLevel(), n);
        passCard();
    }

    // Past the level's instruction card, when it has one: waits for it and taps it away.
    void passCard() {
        engine::Node* root = game->getBase()->getChildByName("root");
        ASSERT_NE(root, nullptr);
        auto* card = dynamic_cast<engine::ui::Widget*>(root->getChildByName("black"));
        if (!card) return;
        seconds(cardSeconds());
        ASSERT_TRUE(card->isTouchEnabled());
        ASSERT_TRUE(driver.tap(engine::Driver::worldCentre(card)));
        seconds(1.1);
        afterCard();
    }

    // A press at `start`, then moves through `points`, then the lift at the last of them.
    void drawFrom(const engine::Vec2& start, const std::vector<engine::Vec2>& points) {
        drawStroke(driver, start, points, STEP);
    }

    // Frames until the stored level passes `level` (the game's own goal path), or none.
    std::optional<int> framesPastLevel(int level, int limit) {
        for (int frame = 0; frame < limit; ++frame) {
            if (storedLevel() > level) return frame;
            driver.step();
        }
        return std::nullopt;
    }

    // The panel's buttons: 1 .. unlocked take a tap, and those below `unlocked` show as solved.
    void expectPanelUnlockedTo(int unlocked) {
        for (int n = 1; n <= Game::MAX_LEVEL; ++n) {
            auto* button = dynamic_cast<engine::ui::Button*>(game->getLevelPanel()->getChildByName(std::to_string(n)));
            ASSERT_NE(button, nullptr) << n;
            EXPECT_EQ(button->isTouchEnabled(), n <= unlocked) << n;
            EXPECT_EQ(button->getChildByName("label")->isVisible(), n < unlocked) << n;
        }
    }
    // After the clear every button shows as solved and takes a tap.
    void expectPanelAllSolved() {
        for (int b = 1; b <= Game::MAX_LEVEL; ++b) {
            auto* button = game->getLevelPanel()->getChildByName(std::to_string(b));
            EXPECT_TRUE(button->getChildByName("label")->isVisible()) << b;
            EXPECT_TRUE(dynamic_cast<engine::ui::Button*>(button)->isTouchEnabled()) << b;
        }
    }

    // The case's level, in the story past its card or in replay from the panel: the replay shows
    // the level select and no skip.
    void openCase(const WriteCase& c) {
        if (c.replay) {
            openReplayLevel(c.level, c.level);
        } else {
            open(c.level);
            passCard();
        }
        EXPECT_EQ(game->getSelect()->isVisible(), c.replay);
        EXPECT_EQ(game->getGameSkip()->isVisible(), !c.replay);
    }

    // The skip's confirm, just opened: its No closes it and leaves the level at `level` in play.
    void declineSkip(int level) {
        FrameLayer* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getText()->getString(), SentenceManager::getInstance()->getSentence(84));
        seconds(1.1);
        tapWidget(dialog->getNoButton());
        seconds(1.1);
        EXPECT_EQ(openDialog(), nullptr);
        EXPECT_FALSE(Game::ClearFlg);
        EXPECT_EQ(storedLevel(), level);
        EXPECT_TRUE(game->isPlaying());
    }
    // The skip's confirm, just opened: its Yes skips, and the skip is used at once.
    void acceptSkip() {
        FrameLayer* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        seconds(1.1);
        tapWidget(dialog->getYesButton());
        EXPECT_FALSE(Game::ClearFlg) << "used at once";
    }

    // What a game does differently around the shared steps.
    virtual void openForReplay() { open(0, true); }
    virtual void tapLevelButton(int n) = 0;
    // How long the card takes before it takes a tap.
    virtual double cardSeconds() const = 0;
    virtual void afterCard() {}

    engine::Driver driver;
    Game* game = nullptr;
};

}  // namespace physicsgametest
