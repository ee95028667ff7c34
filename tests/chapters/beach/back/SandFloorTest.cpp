// The sand floor of view 20 played from its close-up over the room: the knife cuts the rope in
// either order with the hammock, the hermit crab's path game is played through its own touches
// and sends the crab away, and the surfboard is picked up only after that.

#include "../../../minigames/crab/LevelPaths.h"
#include "BackFixture.h"
#include "chapters/beach/SandFloor20.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "minigames/PhysicsGameFixture.h"
#include "minigames/YadokariWalk.h"

namespace backtest {
namespace {

using SM = SoundManager::fileName;
const char* const FLOOR = "SandFloor20";

// The helpers play the crab's game on the YadokariWalk layer that the floor pushes. They reach the
// crab and the card through the layer itself and wait on its state, since the length of a level
// depends on how the crabs walk.
class SandFloorTest : public BackTest {
protected:
    // A press on the crab, the path's moves of at most 30 points a frame, the lift at its end.
    void drawPath(YadokariWalk* walk, const std::vector<engine::Vec2>& points) {
        // The stroke starts at the crab's present centre, read when the stroke is drawn, because
        // the press must land on the crab wherever it stands by then.
        engine::Driver driver;
        physicsgametest::drawStroke(driver, engine::Driver::worldCentre(walk->getCrab()), points, 30.0f);
    }
    // The level's card, when it shows one, tapped away as a player would.
    void passCard(YadokariWalk* walk) {
        engine::Node* root = walk->getBase()->getChildByName("root");
        // A failing ASSERT returns from the function it stands in, which is why these helpers
        // return void.
        ASSERT_NE(root, nullptr);
        auto* card = dynamic_cast<engine::ui::Widget*>(root->getChildByName("black"));
        // A level without a card is a normal case, and the helper then returns without spending
        // any time.
        if (!card) return;
        // The card takes touches only after a delay, so the tap waits 1.1 s. The same wait
        // afterwards lets the card go before the stroke is drawn.
        seconds(1.1);
        ASSERT_TRUE(card->isTouchEnabled());
        ASSERT_TRUE(engine::Driver().tap(engine::Driver::worldCentre(card)));
        seconds(1.1);
    }
    // The story's five levels played by their stored paths.
    void playCrabGame(YadokariWalk* walk) {
        for (int n = 1; n <= YadokariWalk::LAST_STORY_LEVEL; ++n) {
            SCOPED_TRACE("level " + std::to_string(n));
            // The game moves on to the next level by itself. If it had not, the stored path would
            // be drawn on the wrong level, so the number is checked before anything else.
            ASSERT_EQ(walk->getLevel(), n);
            passCard(walk);
            const crabtest::LevelPath& solution = crabtest::pathFor(n);
            ASSERT_TRUE(waitFor([walk, &solution] { return crabtest::crabsReady(*walk, solution.wait); }, 30.0));
            drawPath(walk, solution.path);
            // Either sign ends the wait: a higher level number, or the game no longer playing. The
            // second can come while the number is still n, and the pause below then gives the
            // level time to change before the check at the top of the loop.
            ASSERT_TRUE(waitFor([walk, n] { return walk->getLevel() > n || !walk->isPlaying(); }, 10.0));
            if (n < YadokariWalk::LAST_STORY_LEVEL) seconds(3.1);
        }
    }
};

TEST_F(SandFloorTest, TheKnifeCutsTheRopeTheCrabGameIsWonAndTheSurfboardIsTaken) {
    // The progress is empty and the second list puts the knife among the items got, so the rope,
    // the turtle and the crab are all still there.
    openBeach<SandFloor20>({}, {ItemIds::BEACH_KNIFE});
    EXPECT_TRUE(shownIn(FLOOR, "rope"));
    EXPECT_TRUE(shownIn(FLOOR, "turtle"));
    EXPECT_TRUE(shownIn(FLOOR, "surf")) << "shown, but it does not respond yet";
    EXPECT_FALSE(tapIn(FLOOR, "surf", 0.6)) << "it takes no touch";
    EXPECT_FALSE(got(ItemIds::SURFBOARD_BROKEN));
    // The same tap area serves three states: it does nothing while the rope holds, opens the game
    // once the rope is cut, and does nothing again when the crab has gone.
    ASSERT_TRUE(tapIn(FLOOR, "touch", 0.3));
    EXPECT_TRUE(onTop(FLOOR)) << "the crab's game waits for the rope";
    dragOnto(ItemIds::BEACH_KNIFE, FLOOR, "touch");
    EXPECT_TRUE(complete(ConditionIds::TURTLE_ROPE_CUT)) << "recorded as the cut starts";
    EXPECT_FALSE(used(ItemIds::BEACH_KNIFE)) << "the hammock still needs it";
    EXPECT_FALSE(buttonsShown());
    // The waits bracket the cut: the rope is still drawn after 1.8 s and gone after 2.1 s. At 3.5
    // s the turtle is fading, and by 4.1 s the scene is over and the area takes taps again.
    seconds(1.8);
    EXPECT_TRUE(shownIn(FLOOR, "rope"));
    seconds(0.3);
    EXPECT_FALSE(shownIn(FLOOR, "rope")) << "cut 2 s after the use";
    EXPECT_EQ(played(SM::KNIFE), 1);
    seconds(1.4);
    EXPECT_LT(opacityIn(FLOOR, "turtle"), 255) << "the turtle leaves";
    seconds(0.6);
    ASSERT_TRUE(tapIn(FLOOR, "touch", 0.3));
    auto* walk = top<YadokariWalk>();
    ASSERT_NE(walk, nullptr) << "with the rope cut the crab opens its game";
    playCrabGame(walk);
    // The condition is recorded before the game's layer leaves, so the two are awaited in that
    // order. The walk pointer is not used after this, since its layer is about to go.
    ASSERT_TRUE(waitFor([] { return complete(ConditionIds::CRAB_PATH_SOLVED); }, 5.0));
    ASSERT_TRUE(waitFor([this] { return onTop(FLOOR); }, 5.0)) << "the solved game leaves by itself";
    EXPECT_FALSE(shownIn(FLOOR, "yadokari"));
    ASSERT_TRUE(takeable(FLOOR, "surf"));
    ASSERT_TRUE(tapIn(FLOOR, "touch", 0.3));
    EXPECT_TRUE(onTop(FLOOR)) << "the tap area does nothing once the crab has gone";
    ASSERT_TRUE(tapIn(FLOOR, "surf", 0.6));
    EXPECT_TRUE(got(ItemIds::SURFBOARD_BROKEN));
    EXPECT_TRUE(faultLines().empty());
}

TEST_F(SandFloorTest, TheKnifeLeavesTheBarAtTheSecondOfItsTwoUses) {
    struct Case {
        const char* name;
        bool hammockFirst;
        bool drag;
    };
    // The knife is used up only when both the rope and the hammock are cut. With the rope first it
    // stays, with the hammock first this cut is its last, and dropping or tapping must give the
    // same result.
    for (const Case& c : {Case{"the rope first, by a drop", false, true}, Case{"the hammock first, by a drop", true, true},
                          Case{"the hammock first, selected and tapped", true, false}}) {
        SCOPED_TRACE(c.name);
        restart();
        playtest::Progress progress;
        if (c.hammockFirst) progress.completed.push_back(ConditionIds::HAMMOCK_CUT);
        openBeach<SandFloor20>(progress, {ItemIds::BEACH_KNIFE});
        if (c.drag) {
            dragOnto(ItemIds::BEACH_KNIFE, FLOOR, "touch");
        } else {
            select(ItemIds::BEACH_KNIFE);
            ASSERT_TRUE(tapIn(FLOOR, "touch", 0.05));
        }
        EXPECT_TRUE(complete(ConditionIds::TURTLE_ROPE_CUT));
        EXPECT_EQ(used(ItemIds::BEACH_KNIFE), c.hammockFirst);
    }
}

TEST_F(SandFloorTest, TheKnifeAfterTheCutOpensTheCrabGameAndTheSecondDropDuringTheCutDoesNothing) {
    auto* floor = openBeach<SandFloor20>({}, {ItemIds::BEACH_KNIFE});
    select(ItemIds::BEACH_KNIFE);
    // Calling mix directly stands for a drop that arrives without a touch. The first call makes
    // canMix false at once, and the second must add no other cut, which the single knife sound
    // after 4.2 s confirms.
    floor->mix();
    EXPECT_FALSE(floor->canMix());
    floor->mix();
    seconds(4.2);
    EXPECT_EQ(played(SM::KNIFE), 1);
    EXPECT_FALSE(floor->canMix()) << "the rope is gone";
    // The hammock is not cut here, so the knife is still unused. The tap must open the game all
    // the same and not try the knife again.
    ASSERT_TRUE(tapIn(FLOOR, "touch", 0.3));
    EXPECT_NE(top<YadokariWalk>(), nullptr);
}

TEST_F(SandFloorTest, TheFloorShowsTheOtherCloseUpsFigures) {
    // One flag, diver, covers both the "safer" and "bonbe" nodes, which come and go together.
    struct Case {
        const char* name;
        playtest::Progress progress;
        std::vector<int> got;
        bool diver, pug, camera;
    };
    // The floor draws the camera only between the throw of the ball and the pick-up. At the start
    // it shows the pug alone, unlike the parasol's close-up, where the camera is drawn beside the
    // pug.
    const Case cases[] = {
        {"the start", {}, {}, true, true, false},
        {"the tank given", {{ItemIds::AIR_TANK}, {}}, {}, false, true, false},
        {"the ball thrown", {{ItemIds::TENNIS_BALL}, {}}, {}, true, false, true},
        {"the camera taken", {{ItemIds::TENNIS_BALL}, {}}, {ItemIds::CAMERA}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        openBeach<SandFloor20>(c.progress, c.got);
        EXPECT_EQ(shownIn(FLOOR, "safer"), c.diver);
        EXPECT_EQ(shownIn(FLOOR, "bonbe"), c.diver);
        EXPECT_EQ(shownIn(FLOOR, "pug"), c.pug);
        EXPECT_EQ(shownIn(FLOOR, "camera"), c.camera);
    }
}

}  // namespace
}  // namespace backtest
