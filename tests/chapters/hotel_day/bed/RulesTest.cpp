// The bed wall's rules across the chapter: every one-time pick-up stays reachable until it is
// taken, whatever the chapter did before; the digit lock's entry is the class's, so it outlives
// the close-up but not the app's end (a new start shows it at its start), while the progress comes
// back from the files on disk.
//
// Pick-ups of the bed wall, their holders and what could seal them:
// | item | holder (reached from)                         | sealing step, and why play cannot seal it first |
// | 1047 | Bed10 (the hub's "bed", shown from 2105 on)   | using 1048 hides the room's bed until 2104; 1048 is made from 1047, so the ring is taken first |
// | 1052 | BedDrawerRight10 (hub "right", right window)  | the same; 1052 wakes the man (clock), who frees the ring that makes 1048 |
// | 1056 | MassageBed10 (the room's massage bed, 2104)   | none: shown from 2104 on for good |
// | 1059 | BedDrawerLeft10 (hub "left", left window)     | none: the lock needs 1058, which comes after 2104, when the room's bed is back for good |
// Each row is played below in the latest state the chapter can reach with the item still lying
// there (the sealing step already played), and the item is taken through the player's taps.

#include <gtest/gtest.h>

#include "BedWallFixture.h"
#include "chapters/hotel_day/BedDrawerLeftInputTop10.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "framework/DrawerChest.h"
#include "chapters/hotel_day/BedView10.h"
#include "chapters/hotel_day/MassageBed10.h"
#include "data/Item.h"

namespace hoteldaybed {
namespace {

constexpr const char* LOCK = "BedDrawerLeftInputTop10";

class RulesTest : public BedWallTest {};

TEST_F(RulesTest, EveryPickUpOfTheBedWallIsStillTakenAfterTheStepsThatComeLater) {
    // The latest state: the man woken, the ring blown up and used on the parasol, the glasses
    // placed, the bread in the toaster, the drawer unlocked (1058 used).
    const playtest::Progress late = {{ItemIds::BREAD, ItemIds::INFLATED_SWIM_RING, ItemIds::HOTEL_BINOCULARS},
                                     {ConditionIds::CLOCK_SOLVED, ConditionIds::GLASSES_PLACED,
                                      ConditionIds::LEFT_CHEST_LOCK_SOLVED, ConditionIds::LEFT_CHEST_OPENED}};
    const struct {
        int item;
        bool fromHub;  // else from the room's massage bed
        std::vector<std::pair<const char*, const char*>> taps;
    } rows[] = {
        {ItemIds::SWIM_RING, true, {{"BedView10", "bed"}, {"Bed10", "ukiwa"}}},
        {ItemIds::CLOCK_BATTERY_B, true,
         {{"BedView10", "right"}, {"BedDrawerViewRight10", "touch"}, {"BedDrawerRight10", "touch2"},
          {"BedDrawerRight10", "open2/item"}}},
        {ItemIds::HOTEL_SCISSORS, false, {{"MassageBed10", "scissors"}}},
        {ItemIds::GOGGLES, true,
         {{"BedView10", "left"}, {"BedDrawerViewLeft10", "touch"}, {"BedDrawerLeft10", "touch1"},
          {"BedDrawerLeft10", "open1/item"}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.item);
        std::vector<int> before = {ItemIds::HOTEL_BINOCULARS};
        if (row.item != ItemIds::SWIM_RING) before.push_back(ItemIds::SWIM_RING);
        for (int g : before) ItemManager::getInstance()->getItem(g)->obtainItem();
        startDay(late);
        if (row.fromHub) pushOver<BedView10>();
        else pushOver<MassageBed10>();
        for (const auto& [layer, node] : row.taps) ASSERT_TRUE(tapIn(layer, node, 0.4)) << layer << "/" << node;
        seconds(0.5);
        EXPECT_TRUE(got(row.item));
        restart();
    }
}

TEST_F(RulesTest, TheLocksEntryOutlivesTheCloseUpNotARestartAndTheSolveIsReadBackFromDisk) {
    ItemManager::getInstance()->getItem(ItemIds::HOTEL_BINOCULARS)->obtainItem();
    startDay();
    const auto openLock = [this] {
        pushOver<BedView10>();
        ASSERT_TRUE(tapIn("BedView10", "left", 0.3));
        ASSERT_TRUE(tapIn("BedDrawerViewLeft10", "touch", 0.3));
        ASSERT_TRUE(tapIn("BedDrawerLeft10", "touch1", 0.3));
    };
    openLock();
    for (int n = 0; n < 7; ++n) ASSERT_TRUE(pressIn(LOCK, "1", 0.05));
    ASSERT_TRUE(pressIn(LOCK, "2", 0.05));
    for (int i = 0; i < 4; ++i) back(0.3);
    ASSERT_EQ(depth(), 1u);
    openLock();
    EXPECT_EQ(titleIn(LOCK, "1"), "7") << "the entry is the class's: it outlives the close-up";
    EXPECT_EQ(titleIn(LOCK, "2"), "1");
    for (int i = 0; i < 4; ++i) back(0.3);
    ASSERT_EQ(depth(), 1u);

    // The app ends and starts again: the play scene is built anew on what reached the disk, and
    // the entry, never saved, is at its start as in a new process.
    kill();
    startDay();
    ASSERT_TRUE(roomIsHotelByDay());
    EXPECT_TRUE(got(ItemIds::HOTEL_BINOCULARS)) << "read back from the item table";
    openLock();
    EXPECT_EQ(titleIn(LOCK, "1"), "0") << "a new process starts the entry afresh";
    EXPECT_EQ(titleIn(LOCK, "2"), "0");
    EXPECT_EQ(titleIn(LOCK, "3"), "0");
    for (int n = 0; n < 7; ++n) ASSERT_TRUE(pressIn(LOCK, "1", 0.05));
    for (int n = 0; n < 10; ++n) ASSERT_TRUE(pressIn(LOCK, "2", 0.05));
    for (int n = 0; n < 3; ++n) ASSERT_TRUE(pressIn(LOCK, "3", 0.05));
    seconds(0.35);
    ASSERT_TRUE(complete(ConditionIds::LEFT_CHEST_LOCK_SOLVED));
    // Ended again before the lock has popped and the chest has recorded its opening.
    kill();
    startDay();
    EXPECT_TRUE(complete(ConditionIds::LEFT_CHEST_LOCK_SOLVED));
    EXPECT_TRUE(used(ItemIds::HOTEL_BINOCULARS));
    EXPECT_FALSE(complete(ConditionIds::LEFT_CHEST_OPENED));
    EXPECT_EQ(BedDrawerLeftInputTop10::currentPasswords, BedDrawerLeftInputTop10::DEFAULT_PASSWORDS);
    pushOver<BedView10>();
    ASSERT_TRUE(tapIn("BedView10", "left", 0.3));
    ASSERT_TRUE(tapIn("BedDrawerViewLeft10", "touch", 1.5));
    EXPECT_TRUE(complete(ConditionIds::LEFT_CHEST_OPENED));
    EXPECT_FLOAT_EQ(scaleIn("BedDrawerLeft10", "open1"), DrawerChest::OPEN_SCALE) << "the drawer opened by itself";
    ASSERT_TRUE(tapIn("BedDrawerLeft10", "open1/item", 0.6));
    closeItemView();
    EXPECT_TRUE(got(ItemIds::GOGGLES));
    kill();
    startDay();
    EXPECT_TRUE(got(ItemIds::GOGGLES));
    EXPECT_TRUE(complete(ConditionIds::LEFT_CHEST_OPENED));
}

}  // namespace
}  // namespace hoteldaybed
