// The bed wall's steps played in the chapter's order as a player plays them, each from the
// progress the other walls leave for it: taps on node paths, drags of the finger, items dragged
// from the bar and the lock through its buttons. The room's own spots belong to the room; each
// part starts with the hub or the massage bed pushed as the room's spot would push it.

#include <gtest/gtest.h>

#include "BedWallFixture.h"
#include "chapters/hotel_day/BedDrawerLeftInputTop10.h"
#include "chapters/hotel_day/BedView10.h"
#include "chapters/hotel_day/BlindLeft10.h"
#include "chapters/hotel_day/ClockView10.h"
#include "chapters/hotel_day/MassageBed10.h"
#include "chapters/hotel_day/Toaster10.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace hoteldaybed {
namespace {

constexpr const char* LOCK = "BedDrawerLeftInputTop10";

class PlayTest : public BedWallTest {
protected:
    void TearDown() override {
        BedDrawerLeftInputTop10::currentPasswords = BedDrawerLeftInputTop10::DEFAULT_PASSWORDS;
        BedWallTest::TearDown();
    }
    // Back through the footer until the room is on top again.
    void toRoom() {
        for (int i = 0; i < 8 && depth() > 1; ++i) back(0.4);
        ASSERT_EQ(depth(), 1u);
    }
    // A drag of the finger from the node's centre straight up by the distance, then lifted.
    void dragUp(const std::string& layer, const std::string& node, float distance) {
        const engine::Vec2 from = pointIn(layer, node);
        engine::Driver::Result result = engine::Driver().drag(from, from + engine::Vec2(0, distance), 12);
        ASSERT_TRUE(result) << result.message;
    }
};

TEST_F(PlayTest, TheBedWallPlayedThroughInTheChaptersOrder) {
    // 1. The battery for the clock, from the right chest's middle drawer; then the bread from the
    //    breakfast dish into the toaster, whose pops show the television's centre lock.
    ItemManager::getInstance()->getItem(ItemIds::BREAD)->obtainItem();
    startDay();
    pushOver<BedView10>();
    ASSERT_TRUE(tapIn("BedView10", "right", 0.4));
    ASSERT_TRUE(tapIn("BedDrawerViewRight10", "touch", 0.4));
    ASSERT_TRUE(tapIn("BedDrawerRight10", "touch2", 0.4));
    ASSERT_TRUE(tapIn("BedDrawerRight10", "open2/item", 0.6));
    closeItemView();
    ASSERT_TRUE(got(ItemIds::CLOCK_BATTERY_B));
    ASSERT_TRUE(tapIn("BedDrawerRight10", "touch", 0.4));
    dragOnto(ItemIds::BREAD, "Toaster10", "touch");
    ASSERT_TRUE(used(ItemIds::BREAD));
    seconds(1.2);
    ASSERT_TRUE(tapIn("Toaster10", "touch", 14.0));
    EXPECT_EQ(played(SoundManager::fileName::RANGE), 6);
    toRoom();
    // The left chest leads to the clock, where the batteries go.
    pushOver<BedView10>();
    ASSERT_TRUE(tapIn("BedView10", "left", 0.4));
    ASSERT_TRUE(tapIn("BedDrawerViewLeft10", "touch", 0.4));
    ASSERT_TRUE(tapIn("BedDrawerLeft10", "touch", 0.4));
    EXPECT_NE(top<ClockView10>(), nullptr);
    toRoom();

    // 2. The clock has woken the man (2105): the swim ring from the free bed.
    ProgressManager::getInstance()->complateCondition(ConditionIds::CLOCK_SOLVED);
    pushOver<BedView10>();
    ASSERT_TRUE(tapIn("BedView10", "bed", 0.4));
    ASSERT_TRUE(tapIn("Bed10", "ukiwa", 0.6));
    closeItemView();
    ASSERT_TRUE(got(ItemIds::SWIM_RING));
    toRoom();

    // 3. The glasses are placed (2104): the scissors from the massage bed.
    ProgressManager::getInstance()->complateCondition(ConditionIds::GLASSES_PLACED);
    pushOver<MassageBed10>();
    ASSERT_TRUE(tapIn("MassageBed10", "scissors", 0.6));
    closeItemView();
    ASSERT_TRUE(got(ItemIds::HOTEL_SCISSORS));
    toRoom();

    // 4. The binoculars from the toolbox (1058): the left blind raised, the boats seen through
    //    them, then the code on the top drawer's lock, which uses them up.
    hold(ItemIds::HOTEL_BINOCULARS);
    pushOver<BedView10>();
    ASSERT_TRUE(tapIn("BedView10", "blind_left", 0.4));
    dragUp("BlindLeftView10", "blind", 260);
    seconds(1.1);
    ASSERT_TRUE(shownIn("BlindLeftView10", "touch"));
    dragOnto(ItemIds::HOTEL_BINOCULARS, "BlindLeftView10", "touch");
    seconds(3.0);
    ASSERT_NE(top<BlindLeft10>(), nullptr);
    back(0.4);
    ASSERT_TRUE(tapIn("BlindLeftView10", "drawer", 0.4));
    ASSERT_TRUE(tapIn("BedDrawerLeft10", "touch1", 0.4));
    const std::vector<int>& code = BedDrawerLeftInputTop10::CORRECT_PASSWORDS;
    for (size_t b = 0; b < code.size(); ++b)
        for (int n = 0; n < code[b]; ++n) ASSERT_TRUE(pressIn(LOCK, std::to_string(b + 1), 0.05));
    seconds(0.4);
    ASSERT_TRUE(complete(ConditionIds::LEFT_CHEST_LOCK_SOLVED));
    ASSERT_TRUE(used(ItemIds::HOTEL_BINOCULARS));
    seconds(1.0 + 0.9 + 0.5);
    ASSERT_TRUE(tapIn("BedDrawerLeft10", "open1/item", 0.6));
    closeItemView();
    EXPECT_TRUE(got(ItemIds::GOGGLES));
    EXPECT_TRUE(complete(ConditionIds::LEFT_CHEST_OPENED));
    toRoom();
}

}  // namespace
}  // namespace hoteldaybed
