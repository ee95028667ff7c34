// The beach hut: the key turned in its keyhole opens it on the air tank; later visits find it
// shut and a tap opens it; the swim ring and the surfboards are pictures, the surfboards' tank
// gone once the tank is taken. Played from the hut's close-up over the room.

#include "RightFixture.h"
#include "chapters/beach/Cottage18.h"
#include "chapters/beach/CottageKey18.h"
#include "chapters/beach/Surfboard18.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace righttest {
namespace {

using SM = SoundManager::fileName;
const char* const HUT = "Cottage18";
const char* const KEYHOLE = "CottageKey18";

using CottageTest = RightTest;

// The opening runs across two layers: the keyhole plays the key's turn and pops at 5 s, then the
// hut beneath records itself as opened, waits 1 s and shows the open door at 6 s.
TEST_F(CottageTest, TheKeyOpensTheHutAndTheTankIsTaken) {
    openBeach<Cottage18>({}, {ItemIds::COTTAGE_KEY});
    // The open door is checked by opacity, where 0 is shut and 255 open. The tank has two
    // pictures, item_close for the shut hut and item for the open one.
    EXPECT_EQ(opacityIn(HUT, "open"), 0);
    EXPECT_TRUE(shownIn(HUT, "item_close"));
    EXPECT_FALSE(shownIn(HUT, "item"));
    ASSERT_TRUE(tapIn(HUT, "touch", 0.3));
    ASSERT_TRUE(onTop(KEYHOLE));
    useOn(ItemIds::COTTAGE_KEY, KEYHOLE, "touch", true, [] { return used(ItemIds::COTTAGE_KEY); });
    EXPECT_FALSE(tapPath(pathIn(KEYHOLE, "touch"))) << "input is blocked while the key turns";
    EXPECT_FALSE(buttonsShown());
    seconds(2.5);
    EXPECT_EQ(played(SM::DOOR_OPEN_LIGHT), 1);
    seconds(2.5);
    ASSERT_TRUE(onTop(HUT)) << "the keyhole pops at 5 s";
    EXPECT_TRUE(complete(ConditionIds::COTTAGE_OPENED));
    // The condition is already complete here while the door is still shut and silent: the record
    // comes first, the picture a second later.
    EXPECT_EQ(opacityIn(HUT, "open"), 0);
    EXPECT_EQ(played(SM::DOOR_OPEN), 0);
    seconds(1.0);
    EXPECT_EQ(opacityIn(HUT, "open"), 255) << "the hut opens at 6 s";
    EXPECT_FALSE(shownIn(HUT, "touch"));
    EXPECT_EQ(played(SM::DOOR_OPEN), 1);
    EXPECT_TRUE(shownIn(HUT, "item_close")) << "kept as the redraw left it";
    seconds(0.2);
    EXPECT_TRUE(buttonsShown());
    ASSERT_TRUE(takeable(HUT, "item"));
    ASSERT_TRUE(tapIn(HUT, "item", 0.5));
    EXPECT_TRUE(got(ItemIds::AIR_TANK));
    closeItemView();
    ASSERT_TRUE(tapIn(HUT, "surf", 0.3));
    ASSERT_TRUE(onTop("Surfboard18"));
    EXPECT_FALSE(shownIn("Surfboard18", "item")) << "the tank is gone from the surfboards";
    EXPECT_TRUE(faultLines().empty());
}

// Runs with the tank still there and with it taken, since the door behaves the same in both and
// only the tank's two pictures differ.
TEST_F(CottageTest, ALaterVisitFindsTheDoorShutAndOneTapOpensIt) {
    for (bool tankGot : {false, true}) {
        SCOPED_TRACE(tankGot);
        openBeach<Cottage18>({{ItemIds::COTTAGE_KEY}, {ConditionIds::COTTAGE_OPENED}},
                             tankGot ? std::vector<int>{ItemIds::AIR_TANK} : std::vector<int>{});
        // Longer than the 1 s after which a first opening shows the door, so a hut that wrongly
        // opened by itself again would be caught.
        seconds(1.5);
        EXPECT_EQ(opacityIn(HUT, "open"), 0) << "drawn shut";
        EXPECT_TRUE(shownIn(HUT, "touch"));
        EXPECT_EQ(shownIn(HUT, "item_close"), !tankGot);
        ASSERT_TRUE(tapIn(HUT, "touch", 0.3));
        EXPECT_TRUE(onTop(HUT)) << "no keyhole once the key is used";
        EXPECT_EQ(opacityIn(HUT, "open"), 255);
        EXPECT_EQ(played(SM::DOOR_OPEN), 1);
        EXPECT_EQ(shownIn(HUT, "item"), !tankGot);
        restart();
    }
}

// Covers the hut before the key and after it, because the door's state must not block the ring or
// the boards.
TEST_F(CottageTest, TheRingAndTheBoardsOpenInEveryState) {
    for (const playtest::Progress& progress :
         {playtest::Progress{}, playtest::Progress{{ItemIds::COTTAGE_KEY}, {ConditionIds::COTTAGE_OPENED}}}) {
        openBeach<Cottage18>(progress);
        ASSERT_TRUE(tapIn(HUT, "ukiwa", 0.3));
        EXPECT_TRUE(onTop("Ukiwa18"));
        back(0.3);
        ASSERT_TRUE(tapIn(HUT, "surf", 0.3));
        EXPECT_TRUE(onTop("Surfboard18"));
        EXPECT_TRUE(shownIn("Surfboard18", "item"));
        restart();
    }
}

// The tank serves as the wrong item. The key itself is dropped 600 by 300 off the keyhole, so a
// refusal there comes from the place and not from the item.
TEST_F(CottageTest, OnlyTheKeyOnTheKeyholeTurns) {
    openBeach<CottageKey18>({}, {ItemIds::COTTAGE_KEY, ItemIds::AIR_TANK});
    ASSERT_TRUE(tapIn(KEYHOLE, "touch", 0.2));
    select(ItemIds::AIR_TANK);
    ASSERT_TRUE(tapIn(KEYHOLE, "touch", 0.2));
    dropItem({"beside", ItemIds::COTTAGE_KEY, false}, KEYHOLE, "touch", engine::Vec2(600, 300));
    seconds(1.0);
    EXPECT_FALSE(used(ItemIds::COTTAGE_KEY));
    EXPECT_TRUE(buttonsShown());
    EXPECT_TRUE(onTop(KEYHOLE));
}

// The keyhole gone before the hut redraws: leaving the hut during its 1 s wait still finds it
// opened the next time, with one tap.
TEST_F(CottageTest, LeavingDuringTheOpeningKeepsTheHutOpened) {
    // The key is used but the opening not yet recorded, which is the state between the key's turn
    // and the hut's redraw.
    openBeach<Cottage18>({{ItemIds::COTTAGE_KEY}, {}});
    EXPECT_TRUE(complete(ConditionIds::COTTAGE_OPENED)) << "recorded as the hut is drawn";
    back(0.3);
    // Together with the 0.3 s of going back this passes the 1 s wait, so an opening that outlived
    // its layer would have been heard by now.
    seconds(1.0);
    EXPECT_EQ(played(SM::DOOR_OPEN), 0) << "the opening left with the hut";
    pushOver<Cottage18>();
    // The record made on the first visit turns this one into a later visit: nothing opens by
    // itself within 1.5 s, and the tap opens the door without the keyhole.
    seconds(1.5);
    EXPECT_EQ(opacityIn(HUT, "open"), 0);
    ASSERT_TRUE(tapIn(HUT, "touch", 0.3));
    EXPECT_EQ(opacityIn(HUT, "open"), 255);
}

}  // namespace
}  // namespace righttest
