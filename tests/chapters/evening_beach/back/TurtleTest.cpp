// The turtle close-up played through the driver: its balloon pulses from the start; the big
// porcupinefish bursts it (2237) and is used up only when the hotel's parasol has had it too;
// the balloon vanishes with the cracker 2 s on and the close-up leaves under the black fade.

#include <cmath>

#include "BackFixture.h"
#include "chapters/evening_beach/HammokFloor32.h"
#include "chapters/evening_beach/StarFloor32.h"
#include "chapters/evening_beach/Turtle32.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "framework/GameManager.h"

namespace eveningbeach {
namespace {

using SM = SoundManager::fileName;
// Watches the balloon's idle pulse, then bursts it with the fish and follows the sequence by
// stepping the clock from the use. The condition is recorded at once, the balloon goes with its
// sound at 2 s, the close-up leaves at 3.5 s and input returns at 5 s, so the checks sit just
// before or after these moments. Whether the parasol's float is already burst decides if the fish
// is used up. The last cases open the neighbouring floor close-ups, whose pictures depend on
// progress.
constexpr const char* TURTLE = "Turtle32";

class TurtleTest : public BackTest {
protected:
    // A missing balloon gives -1, which matches none of the scales expected below, so a failed
    // lookup cannot pass as a shrunken balloon.
    static float balloonScale() {
        engine::Node* balloon = nodeIn(TURTLE, "balloon");
        return balloon ? balloon->getScale() : -1.0f;
    }
    void burst() {
        dropAndWait(ItemIds::PORCUPINEFISH_BIG, TURTLE, "touch",
                    [] { return ProgressManager::isComplete(ConditionIds::TURTLE_BALLOON_BURST); });
    }
};

TEST_F(TurtleTest, TheBalloonPulsesEveryThreeAndAHalfSeconds) {
    openEvening<Turtle32>();
    // Opening the close-up takes about 0.1 s of the clock. The balloon shrinks from 1 to 0 in 3.5
    // s and grows back in another 3.5 s, so the checks fall at 3.5, 5.25, 7 and 10.5 s.
    seconds(3.4);  // 3.5 s in
    EXPECT_NEAR(balloonScale(), 0.0f, 0.02f);
    seconds(1.75);
    // The eased scale changes fastest half way and hardly at all at the ends, so this check needs
    // a wider tolerance than the others.
    EXPECT_NEAR(balloonScale(), 0.5f, 0.05f) << "half way back, eased";
    seconds(1.75);
    EXPECT_NEAR(balloonScale(), 1.0f, 0.02f);
    seconds(3.5);
    EXPECT_NEAR(balloonScale(), 0.0f, 0.02f) << "it goes on";
}

TEST_F(TurtleTest, TheFishBurstsTheBalloonAndTheTurtleLeaves) {
    openEvening<Turtle32>({}, {ItemIds::PORCUPINEFISH_BIG});
    const size_t below = depth() - 1;
    burst();
    EXPECT_EQ(saved("Condition.csv", ConditionIds::TURTLE_BALLOON_BURST, "isComplate"), "1");
    EXPECT_FALSE(used(ItemIds::PORCUPINEFISH_BIG)) << "the hotel's parasol still needs it";
    EXPECT_FALSE(buttonsShown());
    seconds(1.85);  // 1.9 s
    EXPECT_TRUE(shownIn(TURTLE, "balloon")) << "it keeps pulsing for 2 s";
    EXPECT_EQ(played(SM::CRACKER), 0);
    // From 1.9 s to 2.1 s, across the burst at 2 s.
    seconds(0.2);
    EXPECT_FALSE(shownIn(TURTLE, "balloon"));
    EXPECT_EQ(played(SM::CRACKER), 1);
    // The fade begins with the burst at 2 s and is dark at 3.5 s, which is when the close-up can
    // go unseen. Input stays blocked beyond that, while the fade clears.
    seconds(1.45);  // 3.55 s: just past the dark moment, 1.5 s after the fade began
    EXPECT_FALSE(onTop(TURTLE));
    EXPECT_EQ(depth(), below);
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    seconds(1.55);  // 5.1 s
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents()) << "blocked for 5 s";
    EXPECT_EQ(played(SM::CRACKER), 1);
    EXPECT_TRUE(faultLines().empty()) << faultLines().front();
}

TEST_F(TurtleTest, AfterTheParasolTheFishIsUsedUp) {
    // The parasol has already had the fish, so the turtle is its last target and the burst spends
    // it.
    openEvening<Turtle32>({{}, {ConditionIds::PARASOL_FLOAT_BURST}}, {ItemIds::PORCUPINEFISH_BIG});
    burst();
    EXPECT_TRUE(used(ItemIds::PORCUPINEFISH_BIG));
    EXPECT_EQ(saved("Item.csv", ItemIds::PORCUPINEFISH_BIG, "isUse"), "1");
}

TEST_F(TurtleTest, WrongDropsBurstNothing) {
    const std::vector<Drop> drops = {{"another item on the balloon", ItemIds::EVENING_KNIFE, true},
                                     {"the fish beside the balloon", ItemIds::PORCUPINEFISH_BIG, false}};
    for (const Drop& drop : drops) {
        SCOPED_TRACE(drop.name);
        restart();
        openEvening<Turtle32>({}, {ItemIds::PORCUPINEFISH_BIG, ItemIds::EVENING_KNIFE});
        dropItem(drop, TURTLE, "touch", engine::Vec2(40, 300));
        // Beyond the 2 s at which a burst would hide the balloon, so a sequence started by mistake
        // would be visible here.
        seconds(2.5);
        EXPECT_FALSE(complete(ConditionIds::TURTLE_BALLOON_BURST));
        EXPECT_FALSE(used(drop.item));
        EXPECT_TRUE(shownIn(TURTLE, "balloon"));
        EXPECT_TRUE(onTop(TURTLE));
    }
}

TEST_F(TurtleTest, ASecondUseDuringTheBurstStartsNothing) {
    // The parasol has not had the fish, so the first use leaves it unspent, and a spent item
    // cannot be the reason why the second call does nothing.
    Turtle32* turtle = openEvening<Turtle32>({}, {ItemIds::PORCUPINEFISH_BIG});
    select(ItemIds::PORCUPINEFISH_BIG);
    ASSERT_TRUE(turtle->canMix());
    turtle->mix();
    turtle->mix();
    // Twice the 2 s to the burst, enough for a second cracker to be heard if one had been started.
    seconds(4.0);
    EXPECT_EQ(played(SM::CRACKER), 1);
}

// The fishing rod's handle lies on the sand in both floor close-ups while it is not got.
TEST_F(TurtleTest, TheRodHandleShowsWhileNotGot) {
    for (bool handleGot : {false, true}) {
        SCOPED_TRACE(handleGot ? "handle got" : "handle not got");
        restart();
        // This local list hides the fixture's got() inside the loop; it holds the items that the
        // stage starts with.
        std::vector<int> got;
        if (handleGot) got.push_back(ItemIds::EVENING_FISHING_ROD_HANDLE);
        openEvening<Turtle32>({}, got);
        EXPECT_EQ(shownIn(TURTLE, "fishingRod"), !handleGot);
        // Pushed over the turtle within the same run, so both close-ups are judged on the same
        // progress.
        pushOver<HammokFloor32>();
        EXPECT_EQ(shownIn("HammokFloor32", "fishingRod"), !handleGot);
    }
}

TEST_F(TurtleTest, TheStarFloorIsAPictureOnly) {
    openEvening<StarFloor32>({{}, {ConditionIds::TURTLE_BALLOON_BURST}});
    EXPECT_TRUE(onTop("StarFloor32"));
    back(0.3);
    EXPECT_FALSE(onTop("StarFloor32"));
    EXPECT_TRUE(faultLines().empty()) << faultLines().front();
}

}  // namespace
}  // namespace eveningbeach
