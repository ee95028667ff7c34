// The man in the aloha shirt of the left wall played through the driver: out of reach until the
// bus has left, his silver bag's bar lock (wrong entries, the empty state in the cycle, no
// prerequisite) and the chalk inside, taken once.

#include <string>
#include <vector>

#include "DayTownFixture.h"
#include "chapters/day_town/Man15.h"
#include "chapters/day_town/SilverBag15.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace daytowntest {
namespace {

constexpr const char* LOCK = "SilverBagInput15";

class SilverBagTest : public DayTownTest {
protected:
    void openLock() {
        startTown({{}, {ConditionIds::DAY_BUS_LEFT}});
        ASSERT_TRUE(tapWall(LEFT, "man_aloha", 0.2));
        ASSERT_NE(top<Man15>(), nullptr);
        ASSERT_TRUE(tapIn("Man15", "touch", 0.2));
        ASSERT_NE(top<SilverBag15>(), nullptr);
        ASSERT_TRUE(tapIn("SilverBag15", "touch", 0.2));
        ASSERT_NE(top<SilverBagInput15>(), nullptr);
        engine::AudioEngine::getInstance().clearPlayed();
    }
    void enterBag(const std::vector<int>& states) {
        enter(LOCK, SilverBagInput15::currentBarList, states, SilverBagInput15::PICTURES + 1, 0);
    }
    int shown(int button) const { return shownState(LOCK, button, SilverBagInput15::PICTURES); }
};

TEST_F(SilverBagTest, TheManIsOutOfReachUntilTheBusHasLeft) {
    startTown();
    face(LEFT);
    EXPECT_FALSE(shownOnWall(LEFT, "man_aloha"));
    EXPECT_FALSE(tapPath(wallPath(LEFT, "man_aloha"))) << "a hidden spot takes no tap";
    EXPECT_EQ(depth(), 1u);
}

TEST_F(SilverBagTest, TheAnswerOpensTheBagAndItsChalkIsTakenOnce) {
    openLock();
    for (int b = 1; b <= 6; ++b) EXPECT_EQ(shown(b), 0);
    enterBag(SilverBagInput15::CORRECT_BAR_LIST);
    seconds(0.4);
    EXPECT_TRUE(complete(ConditionIds::SILVER_BAG_LOCK_SOLVED)) << "no prerequisite";
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 1);
    EXPECT_EQ(SilverBagInput15::currentBarList, SilverBagInput15::DEFAULT_BAR_LIST);
    seconds(1.1);
    ASSERT_NE(top<SilverBag15>(), nullptr);
    EXPECT_TRUE(complete(ConditionIds::SILVER_BAG_OPENED));
    seconds(1.0);
    EXPECT_TRUE(shownIn("SilverBag15", "open"));
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_LIGHT), 1);
    ASSERT_TRUE(tapIn("SilverBag15", "item", 0.5));
    EXPECT_TRUE(got(ItemIds::CHALK));
    closeItemView();
    back();
    ASSERT_TRUE(tapIn("Man15", "touch", 0.2));
    EXPECT_TRUE(shownIn("SilverBag15", "touch")) << "drawn shut on a later visit";
    ASSERT_TRUE(tapIn("SilverBag15", "touch", 0.2));
    EXPECT_NE(top<SilverBag15>(), nullptr) << "no lock once solved";
    EXPECT_TRUE(shownIn("SilverBag15", "open"));
    EXPECT_FALSE(shownIn("SilverBag15", "item"));
}

TEST_F(SilverBagTest, WrongEntriesAreNotTakenAndAButtonInStateThreeGoesBlank) {
    openLock();
    const struct {
        const char* what;
        std::vector<int> states;
    } wrong[] = {
        {"one flower off", {2, 1, 3, 3, 1, 1}},
        {"the first two swapped, the last off", {1, 2, 3, 3, 1, 1}},
        {"one blank, the last off", {2, 1, 0, 3, 1, 3}},
        {"every flower the same", {1, 1, 1, 1, 1, 1}},
        {"shifted by one", {3, 2, 1, 1, 2, 3}},
    };
    // Each entry ends off on the last button, so that none passes the answer on the way (the
    // answer standing turns the touches off).
    for (const auto& c : wrong) {
        SCOPED_TRACE(c.what);
        enterBag(c.states);
        seconds(1.0);
        EXPECT_FALSE(complete(ConditionIds::SILVER_BAG_LOCK_SOLVED));
        EXPECT_EQ(SilverBagInput15::currentBarList, c.states);
        for (int b = 1; b <= 6; ++b) EXPECT_EQ(shown(b), c.states[static_cast<size_t>(b - 1)]);
    }
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 0);
    // Button 1 from 3: blank, then 1; four presses bring it round.
    ASSERT_TRUE(press(LOCK, 1, 3 - SilverBagInput15::currentBarList[0]));
    EXPECT_EQ(shown(1), 3);
    ASSERT_TRUE(press(LOCK, 1));
    EXPECT_EQ(shown(1), 0);
    EXPECT_EQ(SilverBagInput15::currentBarList[0], 0);
    ASSERT_TRUE(press(LOCK, 1));
    EXPECT_EQ(shown(1), 1);
    ASSERT_TRUE(press(LOCK, 1, 4));
    EXPECT_EQ(shown(1), 1);
    // Left and opened again: the states are kept.
    std::vector<int> kept = SilverBagInput15::currentBarList;
    back();
    ASSERT_TRUE(tapIn("SilverBag15", "touch", 0.2));
    for (int b = 1; b <= 6; ++b) EXPECT_EQ(shown(b), kept[static_cast<size_t>(b - 1)]);
}

}  // namespace
}  // namespace daytowntest
