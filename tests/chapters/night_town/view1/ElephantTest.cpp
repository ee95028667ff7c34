// The suitcase under the map and its knife; the needle on the elephant's nose, before or after
// the view-2 balloons.

#include "View1Fixture.h"
#include "chapters/night_town/ElephantNose1.h"
#include "chapters/night_town/ElephantView1.h"
#include "chapters/night_town/MapView1.h"
#include "chapters/night_town/SuitcaseYellowInput1.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace view1test {
namespace {

using ElephantTest = View1Test;

// With no record of the lock being solved, a tap on the suitcase leads to the lock's close-up and
// both the open picture and the knife stay hidden.
TEST_F(ElephantTest, LockedSuitcaseOpensItsLock) {
    MapView1* map = push<MapView1>();
    EXPECT_FALSE(map->openWidget->isVisible());
    EXPECT_FALSE(map->item->isVisible());
    ASSERT_TRUE(tapOn(map->touchWidget));
    seconds(0.5);
    EXPECT_NE(top<SuitcaseYellowInput1>(), nullptr);
}

// The first visit after solving the lock records the opening as soon as the map is pushed, while
// the picture follows within 0.6 s. That record is what keeps later visits from opening the
// suitcase by themselves.
TEST_F(ElephantTest, SolvedSuitcaseOpensOnceByItselfThenOnTap) {
    MapView1* map = push<MapView1>({{}, {ConditionIds::YELLOW_SUITCASE_LOCK_SOLVED}});
    EXPECT_TRUE(complete(ConditionIds::YELLOW_SUITCASE_OPENED));
    EXPECT_FALSE(map->openWidget->isVisible());
    seconds(0.6);
    EXPECT_TRUE(map->openWidget->isVisible());
    ASSERT_TRUE(map->item->isVisible());
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_LIGHT), 1);
    ASSERT_TRUE(tapOn(map->item));
    seconds(1.5);
    EXPECT_TRUE(got(ItemIds::KNIFE));

    // Later openings: closed, and a tap opens it at once, without the knife once it is got.
    restart();
    // Both conditions are set and the knife is already in the bar, which stands for a return
    // visit.
    map = push<MapView1>({{}, {ConditionIds::YELLOW_SUITCASE_LOCK_SOLVED, ConditionIds::YELLOW_SUITCASE_OPENED}},
                         {ItemIds::KNIFE});
    // Well past the 0.6 s the first opening needed, so a suitcase still closed here is one that
    // waits for a tap.
    seconds(1.5);
    EXPECT_FALSE(map->openWidget->isVisible());
    ASSERT_TRUE(tapOn(map->touchWidget));
    seconds(0.1);
    EXPECT_TRUE(map->openWidget->isVisible());
    EXPECT_FALSE(map->item->isVisible());
    // The same spot led to the lock in the test above; once the lock is solved it must not.
    EXPECT_EQ(top<SuitcaseYellowInput1>(), nullptr);
}

// The flag both seeds the record and gives the expected results: needle used, elephant gone.
struct NoseCase {
    const char* name;
    bool balloonsFirst;
};

// The trunk balloon and the view-2 balloons can be popped in either order. Whichever comes second
// spends the needle, and the elephant leaves only when both are done.
TEST_F(ElephantTest, NeedleOnTheNoseBeforeOrAfterTheBalloons) {
    for (const NoseCase& c : {NoseCase{"nose first", false}, NoseCase{"balloons first", true}}) {
        SCOPED_TRACE(c.name);
        restart();
        playtest::Progress progress;
        if (c.balloonsFirst) progress.completed.push_back(ConditionIds::BALLOONS_POPPED);
        ElephantView1* elephant = push<ElephantView1>(progress);
        ASSERT_TRUE(testsupport::holdItem(ItemIds::NEEDLE));
        seconds(0.5);
        ASSERT_TRUE(tapOn(elephant->touchWidget));
        seconds(0.5);
        auto* nose = top<ElephantNose1>();
        ASSERT_NE(nose, nullptr);
        ASSERT_TRUE(drop(ItemIds::NEEDLE, nose->touchWidget));
        EXPECT_TRUE(complete(ConditionIds::TRUNK_BALLOON_POPPED));
        // Nose first is the needle's first use, so it stays; balloons first makes this the second
        // use and spends it.
        EXPECT_EQ(used(ItemIds::NEEDLE), c.balloonsFirst);
        seconds(2.1);
        EXPECT_FALSE(nose->balloon->isVisible());
        EXPECT_EQ(played(SoundManager::fileName::CRACKER), 1);
        seconds(2.5);  // 4.6 s: the nose is gone
        // Nothing here presses back: the nose closes by itself and uncovers the same elephant
        // layer it was opened from.
        EXPECT_EQ(top<ElephantView1>(), elephant);
        EXPECT_EQ(complete(ConditionIds::ELEPHANT_LEFT), c.balloonsFirst);
        seconds(7.0);  // 11.6 s
        if (c.balloonsFirst) {
            // With both tasks done the elephant's close-up closes too, leaving a single layer on
            // the stack.
            EXPECT_EQ(top<ElephantView1>(), nullptr);
            EXPECT_EQ(game()->getObjectLayers().size(), 1u);
        } else {
            EXPECT_EQ(top<ElephantView1>(), elephant);
            EXPECT_TRUE(got(ItemIds::NEEDLE));
        }
    }
}

// The trunk is recorded as popped but the view-2 balloons are not, so the nose shows its balloon
// again and can be played once more.
TEST_F(ElephantTest, AReopenedNosePopsAgainWhileTheBalloonsStand) {
    ElephantNose1* nose = push<ElephantNose1>({{}, {ConditionIds::TRUNK_BALLOON_POPPED}});
    EXPECT_TRUE(nose->balloon->isVisible());
    ASSERT_TRUE(testsupport::holdItem(ItemIds::NEEDLE));
    seconds(0.5);
    ASSERT_TRUE(drop(ItemIds::NEEDLE, nose->touchWidget));
    seconds(2.1);
    EXPECT_FALSE(nose->balloon->isVisible());
    EXPECT_EQ(played(SoundManager::fileName::CRACKER), 1);
    // A repeated pop must not count as the needle's second use, or the needle would be gone before
    // the view-2 balloons that still need it.
    EXPECT_FALSE(used(ItemIds::NEEDLE));
    seconds(2.5);
    // 2.1 + 2.5 = 4.6 s after the drop, the same time by which the nose closes after a first pop.
    EXPECT_EQ(top<ElephantNose1>(), nullptr);
}

TEST_F(ElephantTest, OtherItemsDoNotPopTheNose) {
    ElephantNose1* nose = push<ElephantNose1>();
    ASSERT_TRUE(testsupport::holdItem(ItemIds::KNIFE));
    seconds(0.5);
    // 1027 is the knife's own id, the item held above.
    ASSERT_TRUE(drop(1027, nose->touchWidget));
    // Longer than the 2.1 s in which the needle's pop shows, so a pop set off by the knife would
    // be seen.
    seconds(3.0);
    EXPECT_FALSE(complete(ConditionIds::TRUNK_BALLOON_POPPED));
    EXPECT_TRUE(nose->balloon->isVisible());
    EXPECT_EQ(top<ElephantNose1>(), nose);
}

}  // namespace
}  // namespace view1test
