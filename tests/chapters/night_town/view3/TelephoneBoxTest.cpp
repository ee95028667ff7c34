// The telephone box: the lock until the key is used, the key turned by a tap or a drag, the door
// opening 1 s after the lock pops, the net on the floor, and later visits.

#include "View3Fixture.h"
#include "chapters/night_town/TelephoneBox3.h"
#include "chapters/night_town/TelephoneBoxFloor3.h"
#include "chapters/night_town/TelephoneBoxKey3.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace view3test {
namespace {

using TelephoneBoxTest = View3Test;

// Takes the box from locked to emptied by both ways of using the key, then starts later visits
// from given progress. The key works in the lock layer, which closes itself; the box underneath
// notices the used key and opens its door a second later, and only that step records the box as
// opened. The running totals beside the waits count from the key's use, so changing one wait
// shifts the checks after it.
TEST_F(TelephoneBoxTest, TheKeyOpensTheBoxByATapOrADragAndTheNetIsTakenFromTheFloor) {
    for (bool drag : {false, true}) {
        SCOPED_TRACE(drag ? "dragged from the bar" : "selected, then a tap");
        restart();
        openOver<TelephoneBox3>();
        EXPECT_TRUE(shownIn("TelephoneBox3", "key"));
        EXPECT_FALSE(shownIn("TelephoneBox3", "open"));
        ASSERT_TRUE(tapIn("TelephoneBox3", "touch"));
        ASSERT_NE(top<TelephoneBoxKey3>(), nullptr) << "the lock while the key is not used";

        // Success here only means that the tap reached the node; the check that the lock is still
        // on top shows that nothing happened.
        ASSERT_TRUE(tapIn("TelephoneBoxKey3", "touch")) << "no item: nothing";
        EXPECT_NE(top<TelephoneBoxKey3>(), nullptr);
        if (drag) {
            dragOnto(ItemIds::NIGHT_PHONE_BOX_KEY, "TelephoneBoxKey3", "touch");
        } else {
            select(ItemIds::NIGHT_PHONE_BOX_KEY);
            // The short wait matches the 0.05 s that a drag leaves after the item has landed, so
            // both ways share the timeline below.
            ASSERT_TRUE(tapIn("TelephoneBoxKey3", "touch", 0.05));
        }
        EXPECT_TRUE(used(ItemIds::NIGHT_PHONE_BOX_KEY)) << "the key leaves the bar at once";
        EXPECT_FALSE(buttonsShown()) << "the header and footer are off";
        seconds(1.0);
        EXPECT_GT(opacityIn("TelephoneBoxKey3", "1"), 200) << "picture 1 in";
        seconds(1.5);  // 2.55
        EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_LIGHT), 1) << "the door sound at 2.5 s";
        seconds(2.0);  // 4.55
        EXPECT_NE(top<TelephoneBoxKey3>(), nullptr) << "closing waits 1 s";
        seconds(0.5);  // 5.05
        ASSERT_NE(top<TelephoneBox3>(), nullptr) << "the lock popped at 5 s";
        EXPECT_FALSE(shownIn("TelephoneBox3", "key"));
        // The box is back on top but its own 1 s step has not run yet, so the opening is still
        // unrecorded.
        EXPECT_FALSE(complete(ConditionIds::NIGHT_PHONE_BOX_OPENED));
        // Reaches 6.2 s, just past the door's opening at about 6 s, when the header and footer are
        // back too.
        seconds(1.15);  // 6.2
        EXPECT_TRUE(complete(ConditionIds::NIGHT_PHONE_BOX_OPENED));
        EXPECT_TRUE(buttonsShown());
        EXPECT_TRUE(shownIn("TelephoneBox3", "open"));
        EXPECT_TRUE(shownIn("TelephoneBox3", "item")) << "the net on the floor";
        EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN), 1);

        // With the door open the same touch node leads to the floor instead of the lock.
        ASSERT_TRUE(tapIn("TelephoneBox3", "touch"));
        ASSERT_NE(top<TelephoneBoxFloor3>(), nullptr);
        ASSERT_TRUE(tapIn("TelephoneBoxFloor3", "item", 1.0));
        EXPECT_TRUE(got(ItemIds::NET));
        closeItemView();
        back();
        EXPECT_FALSE(shownIn("TelephoneBox3", "item")) << "the box shows no net once taken";
    }
}

TEST_F(TelephoneBoxTest, AnotherItemIsRefusedByTheLock) {
    openOver<TelephoneBox3>();
    ASSERT_TRUE(tapIn("TelephoneBox3", "touch"));
    dragOnto(ItemIds::CARROT, "TelephoneBoxKey3", "touch");
    EXPECT_NE(top<TelephoneBoxKey3>(), nullptr);
    select(ItemIds::CARROT);
    // Longer than the 5 s the right key needs to close the lock, so a wrong item that was accepted
    // would show.
    ASSERT_TRUE(tapIn("TelephoneBoxKey3", "touch", 6.0));
    EXPECT_NE(top<TelephoneBoxKey3>(), nullptr);
    EXPECT_FALSE(used(ItemIds::CARROT));
    EXPECT_FALSE(complete(ConditionIds::NIGHT_PHONE_BOX_OPENED));
}

TEST_F(TelephoneBoxTest, LaterVisitsOpenTheDoorWithTheFirstTapAndLeadToTheFloorWithTheNext) {
    struct Case {
        const char* name;
        playtest::Progress progress;
        bool netShown;
    };
    // The two cases share their progress; only the net among the items already picked up tells
    // them apart.
    for (const Case& c :
         {Case{"net still there", {{ItemIds::NIGHT_PHONE_BOX_KEY}, {ConditionIds::NIGHT_PHONE_BOX_OPENED}}, true},
          Case{"net taken", {{ItemIds::NIGHT_PHONE_BOX_KEY}, {ConditionIds::NIGHT_PHONE_BOX_OPENED}}, false}}) {
        SCOPED_TRACE(c.name);
        restart();
        openOver<TelephoneBox3>(c.progress, c.netShown ? std::vector<int>{ItemIds::NIGHT_PHONE_BOX_KEY}
                                                       : std::vector<int>{ItemIds::NIGHT_PHONE_BOX_KEY, ItemIds::NET});
        // Past the 1 s step, so a door that is already recorded as opened must not open by itself
        // again.
        seconds(1.5);
        EXPECT_FALSE(shownIn("TelephoneBox3", "open")) << "closed as the scene file has it";
        EXPECT_FALSE(shownIn("TelephoneBox3", "key"));
        EXPECT_FALSE(shownIn("TelephoneBox3", "item"));
        ASSERT_TRUE(tapIn("TelephoneBox3", "touch"));
        EXPECT_NE(top<TelephoneBox3>(), nullptr) << "the first tap only opens";
        EXPECT_TRUE(shownIn("TelephoneBox3", "open"));
        // The net appears together with the open door, and only while it has not been taken.
        EXPECT_EQ(shownIn("TelephoneBox3", "item"), c.netShown);
        EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN), 1);
        ASSERT_TRUE(tapIn("TelephoneBox3", "touch"));
        ASSERT_NE(top<TelephoneBoxFloor3>(), nullptr);
        EXPECT_EQ(shownIn("TelephoneBoxFloor3", "item"), c.netShown);
    }
}

TEST_F(TelephoneBoxTest, AKeyUsedBeforeTheBoxRecordedItUnlocksOnTheNextVisit) {
    // The app closed between the key's turn and the box's 1 s step.
    openOver<TelephoneBox3>({{ItemIds::NIGHT_PHONE_BOX_KEY}, {}});
    EXPECT_FALSE(complete(ConditionIds::NIGHT_PHONE_BOX_OPENED));
    EXPECT_FALSE(shownIn("TelephoneBox3", "open"));
    // openOver has already run 0.1 s, so this ends at 1.1 s, just after the step that the earlier
    // visit missed.
    seconds(1.0);
    EXPECT_TRUE(complete(ConditionIds::NIGHT_PHONE_BOX_OPENED));
    EXPECT_TRUE(shownIn("TelephoneBox3", "open"));
    EXPECT_TRUE(shownIn("TelephoneBox3", "item"));
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN), 1);
}

}  // namespace
}  // namespace view3test
