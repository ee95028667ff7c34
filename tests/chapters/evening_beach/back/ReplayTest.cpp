// The back view across a replay of the bonus stage and on return visits: the stage's reset shuts
// and locks the containers again and leaves the locks' entries as they were; a lock shown again
// after its solve ignores presses; the hammock and the turtle can be played again after a reset.

#include "BackFixture.h"
#include "chapters/evening_beach/CoolerBoxRed32.h"
#include "chapters/evening_beach/GuitarCase32.h"
#include "chapters/evening_beach/Turtle32.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace eveningbeach {
namespace {

using SM = SoundManager::fileName;
constexpr const char* GUITAR = "GuitarCase32";
constexpr const char* GUITAR_LOCK = "GuitarCaseInput32";

using ReplayTest = BackTest;

TEST_F(ReplayTest, TheResetLocksTheContainersAgainAndKeepsTheEntries) {
    openEvening<GuitarCase32>({{},
                               {ConditionIds::EVENING_HAMMOCK_CUT, ConditionIds::EVENING_GUITAR_CASE_LOCK_SOLVED,
                                ConditionIds::EVENING_GUITAR_CASE_OPENED}});
    ASSERT_TRUE(tapIn(GUITAR, "touch", 0.2));
    ASSERT_TRUE(shownIn(GUITAR, "open"));
    back(0.3);
    GuitarCaseInput32::currentBarList = {1, 2, 3};
    ProgressManager::getInstance()->resetGingerBread();
    EXPECT_EQ(saved("Condition.csv", ConditionIds::EVENING_GUITAR_CASE_LOCK_SOLVED, "isComplate"), "0");
    EXPECT_EQ(saved("Condition.csv", ConditionIds::EVENING_GUITAR_CASE_OPENED, "isComplate"), "0");
    EXPECT_EQ(saved("Condition.csv", ConditionIds::EVENING_HAMMOCK_CUT, "isComplate"), "0");

    pushOver<GuitarCase32>();
    seconds(1.5);
    EXPECT_FALSE(shownIn(GUITAR, "open")) << "no opening after the reset";
    ASSERT_TRUE(tapIn(GUITAR, "touch", 0.2));
    ASSERT_TRUE(onTop(GUITAR_LOCK)) << "locked again";
    for (int button = 1; button <= 3; ++button) EXPECT_EQ(shownState(GUITAR_LOCK, button, 6), button);
    EXPECT_EQ(GuitarCaseInput32::currentBarList, (std::vector<int>{1, 2, 3})) << "the reset leaves the entries";
}

TEST_F(ReplayTest, ASolvedLockShownAgainIgnoresPresses) {
    openEvening<GuitarCaseInput32>(
        {{}, {ConditionIds::EVENING_HAMMOCK_CUT, ConditionIds::EVENING_GUITAR_CASE_LOCK_SOLVED}});
    ASSERT_TRUE(press(GUITAR_LOCK, 1, 2));
    seconds(0.5);
    EXPECT_EQ(shownState(GUITAR_LOCK, 1, 6), 0);
    EXPECT_EQ(played(SM::VANITY_BTN), 0);
    EXPECT_EQ(played(SM::CORRECT), 0);
    back(0.3);
    EXPECT_FALSE(onTop(GUITAR_LOCK)) << "the back button works";
}

TEST_F(ReplayTest, TheTurtleCanBeBurstAgainAfterTheReset) {
    openEvening<Turtle32>({{}, {ConditionIds::TURTLE_BALLOON_BURST}}, {ItemIds::PORCUPINEFISH_BIG});
    ProgressManager::getInstance()->resetGingerBread();
    ItemManager::getInstance()->getItem(ItemIds::PORCUPINEFISH_BIG)->obtainItem();
    back(0.3);
    pushOver<Turtle32>();
    dropAndWait(ItemIds::PORCUPINEFISH_BIG, "Turtle32", "touch",
                [] { return ProgressManager::isComplete(ConditionIds::TURTLE_BALLOON_BURST); });
    seconds(2.1);
    EXPECT_EQ(played(SM::CRACKER), 1);
}

}  // namespace
}  // namespace eveningbeach
