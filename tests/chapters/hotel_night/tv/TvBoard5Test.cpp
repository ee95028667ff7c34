// The television: switched on by the remote's cut-scene or by the room's close-up after a cut-off
// sequence, dark before the remote and after the line drawing, lit in between; only the lit
// screen starts the line drawing, and the drawing's clear comes back to it showing the number.

#include <algorithm>
#include <cmath>
#include <optional>

#include "TvFixture.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/ui/Text.h"
#include "minigames/DrawObjGame.h"
#include "minigames/line/LevelStrokes.h"
#include "ui/SmartPhone.h"

namespace tvtest {
namespace {

using SM = SoundManager::fileName;

class TelevisionTest : public TvTest {
protected:
    static DrawObjGame* lineGame() { return top<DrawObjGame>(); }
    // The line drawing's instruction card of the level: waited for and tapped away.
    void passCard() {
        engine::Node* root = lineGame()->getBase()->getChildByName("root");
        ASSERT_NE(root, nullptr);
        auto* card = dynamic_cast<engine::ui::Widget*>(root->getChildByName("black"));
        if (!card) return;
        seconds(2.1);
        ASSERT_TRUE(engine::Driver().tap(engine::Driver::worldCentre(card)));
        seconds(1.1);
    }
    // One stroke in moves of at most 30 points, a frame each.
    void draw(const std::vector<engine::Vec2>& stroke) {
        engine::Driver driver;
        ASSERT_TRUE(driver.touchDown(stroke.front()));
        driver.step();
        for (size_t i = 1; i < stroke.size(); ++i) {
            const engine::Vec2 from = stroke[i - 1], to = stroke[i];
            const int moves = std::max(1, static_cast<int>(std::ceil(from.distance(to) / 30.0f)));
            for (int k = 1; k <= moves; ++k) {
                ASSERT_TRUE(driver.touchMove(from + (to - from) * (static_cast<float>(k) / static_cast<float>(moves))));
                driver.step();
            }
        }
        ASSERT_TRUE(driver.touchUp(stroke.back()));
        driver.step();
    }
    // Frames until the level's goal writes the next level key, or none within 12 s.
    static std::optional<int> framesToGoal(int level) {
        for (int frame = 0; frame < 60 * 12; ++frame) {
            if (engine::UserDefault::getInstance().getIntegerForKey(DrawObjGame::LEVEL_KEY) > level) return frame;
            engine::Driver().step();
        }
        return std::nullopt;
    }
};

TEST_F(TelevisionTest, TheRemoteSwitchesItOnThroughItsItemCloseUpAndTheCloseUpLeavesUnderTheFade) {
    startWith(remoteReady(), remoteAndBatteriesGot());
    ASSERT_NO_FATAL_FAILURE(keyRemote());

    seconds(2.85);
    ASSERT_NE(tv(), nullptr) << "pushed 2.8 s into the sequence";
    EXPECT_TRUE(used(ItemIds::REMOCON));
    EXPECT_TRUE(complete(ConditionIds::TV_SWITCHED_ON)) << "drawing it switched it on at once";
    EXPECT_EQ(screenScale(), 0.0f);
    EXPECT_FALSE(shownIn("TvBoard5", "white"));
    EXPECT_FALSE(shownIn("TvBoard5", "number"));

    seconds(0.3);
    EXPECT_EQ(remote(), nullptr) << "the item close-up closed";
    seconds(2.6);  // 5.75 s
    EXPECT_EQ(screenScale(), 0.0f);
    seconds(0.15);  // 5.9 s
    EXPECT_GT(screenScale(), 0.0f);
    EXPECT_LT(screenScale(), 1.0f);
    seconds(0.15);  // 6.05 s
    EXPECT_EQ(screenScale(), 1.0f);
    // A frame may pass at each step of the chain.
    seconds(4.3);  // 10.35 s
    EXPECT_NE(tv(), nullptr);
    seconds(0.3);  // 10.65 s
    EXPECT_EQ(tv(), nullptr) << "popped 1.5 s into the fade that began at 9 s";
    EXPECT_EQ(depth(), 1u);
    EXPECT_FALSE(buttonsShown()) << "the remote's own 12 s are not over";
    seconds(1.5);  // 12.15 s
    EXPECT_TRUE(buttonsShown());

    // Opened again from the room, it is lit and stays.
    game()->addObjectLayer(TvBoard5::create());
    seconds(9.0);
    ASSERT_NE(tv(), nullptr);
    EXPECT_EQ(screenScale(), 1.0f);
}

TEST_F(TelevisionTest, KeyedOverTheDarkTelevisionTheSwitchedOnCloseUpLeavesItLit) {
    TvBoard5* dark = openOver<TvBoard5>(remoteReady(), remoteAndBatteriesGot());
    ASSERT_NE(dark, nullptr);
    EXPECT_TRUE(shownIn("TvBoard5", "white"));
    ASSERT_NO_FATAL_FAILURE(keyRemote());
    seconds(2.85);
    ASSERT_NE(tv(), nullptr);
    EXPECT_NE(tv(), dark) << "a new close-up over the open one";
    EXPECT_EQ(depth(), 3u);
    seconds(8.0);
    EXPECT_EQ(tv(), dark);
    EXPECT_EQ(depth(), 2u);
    EXPECT_EQ(dark->disp->getScaleY(), 1.0f) << "redrawn lit";
    EXPECT_FALSE(dark->white->isVisible());
    seconds(9.0);
    EXPECT_EQ(tv(), dark) << "the television below does not switch on again or leave";
}

TEST_F(TelevisionTest, OpenedAfterACutOffSequenceItSwitchesOnAndPopsItself7Point7SecondsLaterWithoutBlocking) {
    openOver<TvBoard5>({{ItemIds::REMOCON}, {}});
    ASSERT_NE(tv(), nullptr);
    EXPECT_TRUE(savedComplete(ConditionIds::TV_SWITCHED_ON)) << "on disk before the screen moves";
    EXPECT_FALSE(savedComplete(ConditionIds::LINE_DRAWING_SOLVED));
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    EXPECT_TRUE(buttonsShown());
    seconds(2.85);  // 2.95 s after the push
    EXPECT_EQ(screenScale(), 0.0f);
    seconds(0.3);  // 3.25 s
    EXPECT_EQ(screenScale(), 1.0f);
    EXPECT_TRUE(buttonsShown());
    seconds(4.4);  // 7.65 s
    EXPECT_NE(tv(), nullptr);
    seconds(0.1);  // 7.75 s
    EXPECT_EQ(tv(), nullptr);
    EXPECT_EQ(depth(), 1u);
}

TEST_F(TelevisionTest, TheLineDrawingStartedBeforeTheSelfCloseIsNeitherFadedOverNorPopped) {
    openOver<TvBoard5>({{ItemIds::REMOCON}, {}});
    seconds(3.3);
    ASSERT_TRUE(tapIn("TvBoard5", "disp"));
    ASSERT_NE(lineGame(), nullptr);
    seconds(6.0);  // past the 7.7 s of the self-close
    EXPECT_NE(lineGame(), nullptr) << "the game on top is not popped in the television's place";
    EXPECT_EQ(depth(), 3u);
    EXPECT_TRUE(buttonsShown()) << "no black fade over the game";
}

struct StateCase {
    const char* name;
    playtest::Progress progress;
    float scale;
    bool number;
    bool white;
    bool startsGame;
};

TEST_F(TelevisionTest, EachStateDrawsItsScreenAndOnlyTheLitScreenStartsTheLineDrawing) {
    const StateCase cases[] = {
        {"dark", {}, 0.0f, false, true, false},
        {"lit", {{ItemIds::REMOCON}, {ConditionIds::TV_SWITCHED_ON}}, 1.0f, false, false, true},
        {"solved", {{ItemIds::REMOCON}, {ConditionIds::TV_SWITCHED_ON, ConditionIds::LINE_DRAWING_SOLVED}}, 0.0f, true,
         false, false},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        openOver<TvBoard5>(c.progress, {ItemIds::BATTERY_B});
        ASSERT_NE(tv(), nullptr);
        seconds(4.0);
        EXPECT_EQ(screenScale(), c.scale);
        EXPECT_EQ(shownIn("TvBoard5", "number"), c.number);
        EXPECT_EQ(shownIn("TvBoard5", "white"), c.white);

        // An item is refused on the television.
        hold(ItemIds::BATTERY_B);
        engine::Driver().drag(slotPoint(ItemIds::BATTERY_B), tvPath("disp"), 12);
        seconds(1.0);
        EXPECT_FALSE(used(ItemIds::BATTERY_B));

        // The screen's middle, where the player taps it whether lit or not.
        ASSERT_TRUE(engine::Driver().tap(engine::Driver::worldCentre(nodeIn("TvBoard5", "tv"))));
        seconds(0.1);
        EXPECT_EQ(lineGame() != nullptr, c.startsGame);
        if (c.startsGame) {
            EXPECT_FALSE(tapPath(tvPath("disp"))) << "the television is hidden under the game";
        } else {
            EXPECT_NE(tv(), nullptr);
            EXPECT_EQ(depth(), 2u);
        }
    }
}

TEST_F(TelevisionTest, TheLineDrawingPlayedFromTheLitScreenComesBackToTheNumberOfThePhonesStroke) {
    openOver<TvBoard5>({{ItemIds::REMOCON}, {ConditionIds::TV_SWITCHED_ON}});
    ASSERT_TRUE(tapIn("TvBoard5", "disp"));
    DrawObjGame* lineDrawing = lineGame();
    ASSERT_NE(lineDrawing, nullptr);
    EXPECT_FALSE(lineDrawing->isBonus()) << "the story's game";
    seconds(1.6);
    for (int page = 0; page < 2; ++page) {
        ASSERT_TRUE(engine::Driver().tap(engine::Driver::worldCentre(lineDrawing->getBlackOverlay())));
        seconds(1.6);
    }
    for (int n = 1; n <= DrawObjGame::LAST_STORY_LEVEL; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        ASSERT_EQ(lineDrawing->getLevel(), n);
        ASSERT_NO_FATAL_FAILURE(passCard());
        ASSERT_NO_FATAL_FAILURE(draw(linetest::strokeFor(n)));
        ASSERT_TRUE(engine::Driver().tap(engine::Driver::worldCentre(lineDrawing->getBall())));
        ASSERT_TRUE(framesToGoal(n).has_value());
        if (n < DrawObjGame::LAST_STORY_LEVEL) seconds(3.1);
    }
    EXPECT_TRUE(complete(ConditionIds::LINE_DRAWING_SOLVED)) << "recorded at the last goal, as the clear shows";
    seconds(3.1);
    ASSERT_NE(tv(), nullptr) << "the clear returns to the television";
    EXPECT_TRUE(tv()->isVisible());
    EXPECT_EQ(screenScale(), 0.0f);
    EXPECT_TRUE(shownIn("TvBoard5", "number"));
    EXPECT_TRUE(buttonsShown());

    // The number is the phone's stroke, dot by dot.
    auto* digits = dynamic_cast<engine::ui::Text*>(engine::Driver::find(tvPath("number/digits")));
    ASSERT_NE(digits, nullptr);
    std::string stroke;
    for (int point : SmartPhone::PASSWORD) stroke += (stroke.empty() ? "" : "-") + std::to_string(point);
    EXPECT_EQ(digits->getString(), stroke);
    EXPECT_NE(engine::Driver::find(tvPath("number/start")), nullptr);

    // The dark screen takes no tap any more, and leaving and coming back keeps the number.
    ASSERT_TRUE(engine::Driver().tap(engine::Driver::worldCentre(nodeIn("TvBoard5", "tv"))));
    seconds(0.1);
    EXPECT_NE(tv(), nullptr);
    back(0.5);
    EXPECT_EQ(depth(), 1u);
    game()->addObjectLayer(TvBoard5::create());
    seconds(0.1);
    EXPECT_TRUE(shownIn("TvBoard5", "number"));
    EXPECT_EQ(screenScale(), 0.0f);
}

}  // namespace
}  // namespace tvtest
