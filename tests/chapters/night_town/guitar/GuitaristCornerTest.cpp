// The guitarist's corner of view 4: the case lock, the case opening once, the effector plugged in
// and the effector game reached both ways, the guitarist's reveal, the chair and the amplifier.

#include "chapters/night_town/Amp4.h"
#include "chapters/night_town/GuitarCaseOpen.h"
#include "chapters/night_town/Guitarist4.h"
#include "chapters/night_town/GuitaristChair4.h"
#include "chapters/night_town/WhiteBoxInput4.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "minigames/EffectorGame.h"
#include "GuitarFixture.h"

namespace guitartest {
namespace {

// Pushes the corner with a chosen amount of progress, then taps, drops items and lets simulated
// seconds pass, checking what is drawn, which layer is on top and what was recorded. The story
// runs from the lock to the open case, the plugged effector, the solved game and the guitarist,
// and a test joins it partway by recording the earlier stages itself. That progress has to be set
// before the push, because the corner acts on it as soon as it is shown. Waits are placed on both
// sides of a timed change, so altering a delay in the corner means altering them too.
const std::string CORNER = "GameScene/layer/Guitarist4/front/";

class GuitaristCornerTest : public GuitarTest {
protected:
    Guitarist4* openCorner() {
        Guitarist4* corner = push(Guitarist4::create());
        seconds(0.1);
        return corner;
    }
    // The corner as the solved effector game leaves it: the case open, the effector plugged in.
    Guitarist4* openSolvedCorner() {
        // GUITARIST_BACK is left unset on purpose: the reveal test expects the corner itself to
        // record it from this state.
        complete(ConditionIds::WHITE_GUITAR_CASE_LOCK_SOLVED);
        complete(ConditionIds::WHITE_GUITAR_CASE_OPENED);
        use(ItemIds::EFFECTOR);
        complete(ConditionIds::EFFECTOR_GAME_SOLVED);
        return openCorner();
    }
    static float opacity(const std::string& name) { return node(CORNER + name)->getOpacity(); }
    static bool visible(const std::string& name) { return node(CORNER + name)->isVisible(); }
};

TEST_F(GuitaristCornerTest, TheLockedCaseOpensItsLock) {
    openCorner();
    ASSERT_TRUE(tapPath(CORNER + "box"));
    EXPECT_NE(top<WhiteBoxInput4>(), nullptr);
}

TEST_F(GuitaristCornerTest, TheSolvedCaseOpensOnceASecondLaterAndThenTheSocket) {
    complete(ConditionIds::WHITE_GUITAR_CASE_LOCK_SOLVED);
    openCorner();
    EXPECT_TRUE(isComplete(ConditionIds::WHITE_GUITAR_CASE_OPENED)) << "recorded before the wait";
    EXPECT_FALSE(visible("open"));
    // The assertion only proves that the tap landed on the spot; the line after it proves that it
    // led nowhere.
    ASSERT_TRUE(tapPath(CORNER + "box"));
    EXPECT_NE(top<Guitarist4>(), nullptr) << "a tap before the case is open on screen does nothing";
    // With the 0.1 s spent in openCorner() this is 1.1 s after the push, just past the one-second
    // wait.
    seconds(1.0);
    EXPECT_TRUE(visible("open"));
    EXPECT_FALSE(visible("connect"));
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_LIGHT), 1);
    ASSERT_TRUE(tapPath(CORNER + "box"));
    ASSERT_NE(top<GuitarCaseOpen>(), nullptr);

    // Back in the corner, the next drawing shows the case closed and no opening plays again.
    play->removeObjectLayer();
    // Two layers lie on the stack, the open case over the corner, so both must go before a fresh
    // corner is pushed.
    play->removeObjectLayer();
    openCorner();
    // By now 1.6 s have passed since the push, so a repeated opening would have sounded and made
    // the count 2.
    seconds(1.5);
    EXPECT_TRUE(visible("open")) << "the open case stays shown";
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_LIGHT), 1);
}

TEST_F(GuitaristCornerTest, TheEffectorDroppedOnTheSocketStartsTheGameOnTheCorner) {
    complete(ConditionIds::WHITE_GUITAR_CASE_LOCK_SOLVED);
    complete(ConditionIds::WHITE_GUITAR_CASE_OPENED);
    ASSERT_TRUE(testsupport::holdItem(ItemIds::EFFECTOR));
    ASSERT_TRUE(testsupport::holdItem(ItemIds::BRUSH));
    // The corner goes under the case first, since the game is later expected to lie directly on
    // it.
    push(Guitarist4::create());
    push(GuitarCaseOpen::create());
    seconds(0.1);

    // Another item dropped on the socket is refused.
    ASSERT_TRUE(dropOn(ItemIds::BRUSH, "GameScene/layer/GuitarCaseOpen/front/touch"));
    seconds(1.0);
    EXPECT_NE(top<GuitarCaseOpen>(), nullptr);
    EXPECT_FALSE(used(ItemIds::EFFECTOR));

    ASSERT_TRUE(dropOn(ItemIds::EFFECTOR, "GameScene/layer/GuitarCaseOpen/front/touch"));
    // The bar calls mix 0.7 s after the release; the game comes 3.6 s after that.
    seconds(0.8);
    EXPECT_TRUE(used(ItemIds::EFFECTOR));
    // This is 3.3 s after the release, while the game is due at 0.7 + 3.6 = 4.3 s; the next wait
    // ends at 4.4 s.
    seconds(2.5);
    EXPECT_NE(top<GuitarCaseOpen>(), nullptr) << "the case stays until the screen is black";
    seconds(1.1);
    ASSERT_NE(top<EffectorGame>(), nullptr);
    const auto& layers = play->getObjectLayers();
    // The size is unsigned, so with fewer than two layers the index below would wrap round to a
    // huge number.
    ASSERT_GE(layers.size(), 2u);
    EXPECT_NE(dynamic_cast<Guitarist4*>(layers.at(layers.size() - 2)), nullptr) << "the game lies on the corner";
    EXPECT_TRUE(visible("connect")) << "the corner shows the plugged effector";

    // Left unsolved, the case reopens the game without the effector.
    play->removeObjectLayer();
    seconds(1.5);
    ASSERT_NE(top<Guitarist4>(), nullptr);
    ASSERT_TRUE(tapPath(CORNER + "box"));
    EXPECT_NE(top<EffectorGame>(), nullptr);
}

TEST_F(GuitaristCornerTest, TheSolvedGameRevealsTheGuitaristOnceAndTheBrushOnTheChair) {
    openSolvedCorner();
    EXPECT_TRUE(isComplete(ConditionIds::GUITARIST_BACK));
    // The exact opacities hold because both samples lie outside the fade: 1.9 s after the push it
    // has not begun, and at 3.2 s it is over.
    seconds(1.8);
    EXPECT_EQ(opacity("guitarist"), 0.0f);
    seconds(1.3);
    EXPECT_EQ(opacity("guitarist"), 255.0f);
    EXPECT_EQ(opacity("item"), 255.0f);
    ASSERT_TRUE(tapPath(CORNER + "box"));
    EXPECT_NE(top<Guitarist4>(), nullptr) << "the case does nothing once the guitarist is there";

    ASSERT_TRUE(tapPath(CORNER + "chair"));
    ASSERT_NE(top<GuitaristChair4>(), nullptr);
    ASSERT_TRUE(tapPath("GameScene/layer/GuitaristChair4/front/item"));
    seconds(1.0);
    EXPECT_TRUE(got(ItemIds::BRUSH));
    play->removeObjectLayer();
    seconds(0.1);
    // The same corner is uncovered here, not a new one pushed, so it must have redrawn itself
    // after the chair was left.
    EXPECT_EQ(opacity("item"), 0.0f) << "the brush left the chair";
    EXPECT_EQ(opacity("guitarist"), 255.0f) << "later drawings show him without a fade";
}

TEST_F(GuitaristCornerTest, BeforeTheGuitaristFadesInTheCaseStillOpensTheGame) {
    openSolvedCorner();
    // At 1.1 s the guitarist is still transparent although GUITARIST_BACK is already recorded, so
    // the case cannot depend on that condition alone.
    seconds(1.0);
    ASSERT_TRUE(tapPath(CORNER + "box"));
    EXPECT_NE(top<EffectorGame>(), nullptr);
}

TEST_F(GuitaristCornerTest, TheAmplifierShowsTheDiceAndGivesTheCorkscrew) {
    openCorner();
    EXPECT_TRUE(visible("cork"));
    EXPECT_FALSE(visible("chair"));
    ASSERT_TRUE(tapPath(CORNER + "amp"));
    ASSERT_NE(top<Amp4>(), nullptr);
    // The dice need only exist, while the guitarist's picture exists but must be hidden, as he has
    // not returned in this test.
    EXPECT_NE(node("GameScene/layer/Amp4/front/dice"), nullptr);
    EXPECT_FALSE(node("GameScene/layer/Amp4/front/guitarist")->isVisible());
    ASSERT_TRUE(tapPath("GameScene/layer/Amp4/front/item"));
    seconds(1.0);
    EXPECT_TRUE(got(ItemIds::CORKSCREW));
    play->removeObjectLayer();
    seconds(0.1);
    EXPECT_FALSE(visible("cork"));
}

}  // namespace
}  // namespace guitartest
