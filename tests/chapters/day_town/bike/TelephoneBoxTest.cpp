// The telephone box of the left wall played through the driver: the keyhole takes only the key,
// the key turns in two pictures over 5 s with input blocked, the box opens 1 s after the keyhole
// leaves, and the man inside shows only from the next visit on.

#include "BikeFixture.h"
#include "chapters/day_town/TelephoneBox15.h"
#include "chapters/day_town/TelephoneBoxKey15.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace daytownbike {
namespace {

using TelephoneBoxTest = BikeTest;

// The bus has left, which is why the woman is expected both here and in the keyhole. The brush is
// carried as a second item, so the keyhole's refusal of it can be told apart from its taking of
// the key.
TEST_F(TelephoneBoxTest, TheKeyTurnsTheBoxOpensAndTheManShowsFromTheNextVisit) {
    openTown<TelephoneBox15>({{}, {ConditionIds::DAY_BUS_LEFT}}, {ItemIds::DAY_PHONE_BOX_KEY, ItemIds::DAY_BRUSH});
    EXPECT_TRUE(shownIn("TelephoneBox15", "key"));
    EXPECT_TRUE(shownIn("TelephoneBox15", "woman"));
    EXPECT_FALSE(shownIn("TelephoneBox15", "open"));
    ASSERT_TRUE(tapIn("TelephoneBox15", "touch", 0.2));
    ASSERT_NE(top<TelephoneBoxKey15>(), nullptr);
    EXPECT_TRUE(shownIn("TelephoneBoxKey15", "woman"));
    dragOnto(ItemIds::DAY_BRUSH, "TelephoneBoxKey15", "touch");
    EXPECT_FALSE(used(ItemIds::DAY_BRUSH)) << "another item turns nothing";
    hold(ItemIds::DAY_PHONE_BOX_KEY);
    engine::Driver::Result result =
        engine::Driver().drag(slotPoint(ItemIds::DAY_PHONE_BOX_KEY), pathIn("TelephoneBoxKey15", "touch"), 12);
    ASSERT_TRUE(result) << result.message;
    // Steps one frame at a time, for at most 120 frames or 2 s, and stops as soon as the key
    // counts as used. The waits below are measured from that frame, not from the end of the drag.
    for (int frame = 0; frame < 120 && !used(ItemIds::DAY_PHONE_BOX_KEY); ++frame) seconds(1.0 / 60);
    ASSERT_TRUE(used(ItemIds::DAY_PHONE_BOX_KEY));
    EXPECT_FALSE(used(ItemIds::DAY_BRUSH)) << "the key is the item used up";
    seconds(1.3);
    EXPECT_EQ(opacityIn("TelephoneBoxKey15", "1"), 255);
    EXPECT_FALSE(tapPath("GameScene/footer/back")) << "the keyhole cannot be left meanwhile";
    // 1.3 + 1.3 = 2.6 s, just past the sound's 2.5 s.
    seconds(1.3);
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_LIGHT), 1) << "at 2.5 s";
    // 2.6 + 2.5 = 5.1 s: the keyhole has gone, but the box's own 1 s wait has barely begun, so the
    // condition must still be open. The next second brings it to 6.1 s.
    seconds(2.5);
    ASSERT_NE(top<TelephoneBox15>(), nullptr) << "the keyhole leaves at 5 s";
    EXPECT_FALSE(shownIn("TelephoneBox15", "key"));
    EXPECT_FALSE(complete(ConditionIds::DAY_PHONE_BOX_OPENED));
    seconds(1.0);
    EXPECT_TRUE(complete(ConditionIds::DAY_PHONE_BOX_OPENED));
    EXPECT_TRUE(shownIn("TelephoneBox15", "open"));
    EXPECT_FALSE(shownIn("TelephoneBox15", "man_open")) << "the box was built before the key was used";
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN), 1);
    EXPECT_EQ(saved("Condition.csv", ConditionIds::DAY_PHONE_BOX_OPENED, "isComplate"), "1") << "on the disk";
    EXPECT_EQ(saved("Item.csv", ItemIds::DAY_PHONE_BOX_KEY, "isUse"), "1");
    // Leaving and pushing again builds a new close-up from the saved progress. It starts shut with
    // the man behind the door, and a tap now opens it directly instead of leading to the keyhole.
    back();
    pushOver<TelephoneBox15>();
    EXPECT_FALSE(shownIn("TelephoneBox15", "open"));
    EXPECT_TRUE(shownIn("TelephoneBox15", "man_close"));
    ASSERT_TRUE(tapIn("TelephoneBox15", "touch", 0.2));
    EXPECT_EQ(top<TelephoneBoxKey15>(), nullptr);
    EXPECT_TRUE(shownIn("TelephoneBox15", "open"));
    EXPECT_TRUE(shownIn("TelephoneBox15", "man_open"));
    EXPECT_FALSE(shownIn("TelephoneBox15", "man_close"));
    EXPECT_TRUE(faultLines().empty()) << faultLines().front();
}

// With empty progress the bus has not left. The key in the bag makes no difference: the tap still
// leads to the keyhole, and the woman is absent from both pictures.
TEST_F(TelephoneBoxTest, BeforeTheBusLeavesNoWomanStandsByTheBox) {
    openTown<TelephoneBox15>({}, {ItemIds::DAY_PHONE_BOX_KEY});
    EXPECT_FALSE(shownIn("TelephoneBox15", "woman"));
    ASSERT_TRUE(tapIn("TelephoneBox15", "touch", 0.2));
    EXPECT_FALSE(shownIn("TelephoneBoxKey15", "woman"));
}

}  // namespace
}  // namespace daytownbike
