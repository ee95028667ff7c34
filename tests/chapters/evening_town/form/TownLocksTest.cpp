// The two locks of the evening town's right view, through their buttons: the map suitcase's
// eight bars (0 to 3, 3 back to 0) and the ice-cone lock's twelve tinted cones; wrong entries,
// the answer, the 3 s hidden header and footer of the ice cones, the lists kept across openings
// and kept by the stage's reset.

#include <algorithm>
#include <string>
#include <vector>

#include "EveningFixture.h"
#include "chapters/evening_town/IceCone22.h"
#include "chapters/evening_town/SuitcaseMapInput22.h"
#include "data/ConditionIds.h"

namespace eveningform {
namespace {

// Both locks keep their entry in a static list of states from 0 to 3, one per button, and a press
// moves one state on. The tests work out how many presses lead from the current list to a wanted
// entry, send them through the buttons, and then let time run, because a lock records its solved
// condition a moment after the last press. The lists belong to the classes and not to an open
// layer, so they outlive closing and reopening.
constexpr const char* SUITCASE_LOCK = "SuitcaseMapInput22";
constexpr const char* CONES = "IceCone22";

class TownLocksTest : public EveningTest {
protected:
    static std::string cone(int n) { return "touch_" + std::to_string(n); }
    ::testing::AssertionResult pressCone(int n, int times = 1) {
        // The loop stops at the first press that fails and hands its result back, so the caller
        // can assert on it. With 0 times nothing is pressed and the call succeeds.
        for (int k = 0; k < times; ++k) {
            ::testing::AssertionResult result = tapPath(lockPath(CONES, cone(n)));
            seconds(0.05);
            if (!result) return result;
        }
        return ::testing::AssertionSuccess();
    }
    static engine::Color3B tintOf(int n) {
        engine::Node* picture = engine::Driver::find(lockPath(CONES, "ice_" + std::to_string(n)));
        // Black stands for a missing picture; it is none of the colours the tests expect, so such
        // a cone fails the comparison.
        return picture ? picture->getColor() : engine::Color3B(0, 0, 0);
    }
    // Presses from the states now to the entry, the buttons that differ from the answer first.
    template <typename Press>
    static ::testing::AssertionResult enter(const std::vector<int>& entry, const std::vector<int>& current,
                                            const std::vector<int>& answer, Press press) {
        // The current list is passed by reference to the lock's own static, which changes with the
        // presses. The copy keeps the starting states, from which the counts below are taken.
        std::vector<int> now = current;
        // The first pass sets the buttons whose wanted state is not the answer's, the second pass
        // the rest. For a wrong entry at least one button is therefore off throughout the second
        // pass, and the lock cannot solve on the way. For the answer itself the first pass presses
        // nothing.
        for (bool matching : {false, true})
            for (size_t i = 0; i < entry.size(); ++i) {
                // States only step upwards and wrap after 3, so going from 3 to 1 takes (1 - 3 +
                // 4) % 4 = 2 presses, by way of 0. Without the + 4 the remainder would be -2. List
                // indices start at 0, button numbers at 1.
                if ((entry[i] == answer[i]) != matching) continue;
                ::testing::AssertionResult result = press(static_cast<int>(i) + 1, (entry[i] - now[i] + 4) % 4);
                if (!result) return result;
            }
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult enterSuitcase(const std::vector<int>& entry) {
        return enter(entry, SuitcaseMapInput22::currentBarList, SuitcaseMapInput22::CORRECT_BAR_LIST,
                     [this](int b, int n) { return pressBar(SUITCASE_LOCK, b, n); });
    }
    ::testing::AssertionResult enterCones(const std::vector<int>& entry) {
        return enter(entry, IceCone22::currentBarList, IceCone22::CORRECT_BAR_LIST,
                     [this](int b, int n) { return pressCone(b, n); });
    }
};

TEST_F(TownLocksTest, TheSuitcaseBarsStepToThreeAndBackToNoneAndOutliveTheLock) {
    openEvening<SuitcaseMapInput22>();
    const std::vector<int> shown = {1, 2, 3, 0};
    for (int state : shown) {
        ASSERT_TRUE(pressBar(SUITCASE_LOCK, 8));
        EXPECT_EQ(barShown(SUITCASE_LOCK, 8, 3), state);
    }
    ASSERT_TRUE(pressBar(SUITCASE_LOCK, 3, 2));
    back();
    // This is a new lock layer, so the 2 it shows can only come from the static list.
    pushOver<SuitcaseMapInput22>();
    EXPECT_EQ(barShown(SUITCASE_LOCK, 3, 3), 2) << "the state the player left";
    // Bar 3 is index 2, and bar 8 is back at 0 after its four presses.
    EXPECT_EQ(SuitcaseMapInput22::currentBarList, (std::vector<int>{0, 0, 2, 0, 0, 0, 0, 0}));
}

TEST_F(TownLocksTest, WrongSuitcaseEntriesDoNotOpenItAndTheAnswerDoes) {
    openEvening<SuitcaseMapInput22>();
    const std::vector<int>& answer = SuitcaseMapInput22::CORRECT_BAR_LIST;
    std::vector<std::vector<int>> wrong = {SuitcaseMapInput22::DEFAULT_BAR_LIST, answer, answer, answer};
    wrong[1][7] = 3;                                                     // the last bar off
    // The first element moves to the end. The entry keeps the answer's values but not their
    // places, so it shows that the order counts.
    std::rotate(wrong[2].begin(), wrong[2].begin() + 1, wrong[2].end());  // the route read one stop on
    wrong[3][0] = 1;                                                     // the first bar off
    for (const auto& entry : wrong) {
        SCOPED_TRACE(::testing::PrintToString(entry));
        ASSERT_TRUE(enterSuitcase(entry));
        // This waits longer than the 0.4 s in which the answer solves below, so a late solve would
        // still be noticed.
        seconds(0.6);
        EXPECT_FALSE(complete(ConditionIds::MAP_SUITCASE_LOCK_SOLVED));
    }
    ASSERT_TRUE(enterSuitcase(answer));
    seconds(0.4);
    EXPECT_TRUE(complete(ConditionIds::MAP_SUITCASE_LOCK_SOLVED));
    // Solving puts the list back to its default, so the answer does not stay in the lock.
    EXPECT_EQ(SuitcaseMapInput22::currentBarList, SuitcaseMapInput22::DEFAULT_BAR_LIST);
}

TEST_F(TownLocksTest, AConeTintsOnlyItsOwnPictureAndChocolateGoesBackToPlain) {
    openEvening<IceCone22>();
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(tintOf(n), engine::Color3B(255, 255, 255)) << "cone " << n;
    // These are the tints of states 1, 2, 3 and 0, in the order the presses reach them.
    const engine::Color3B flavours[] = {{248, 152, 150}, {96, 155, 157}, {180, 136, 93}, {255, 255, 255}};
    for (const engine::Color3B& flavour : flavours) {
        ASSERT_TRUE(pressCone(12));
        EXPECT_EQ(tintOf(12), flavour);
        for (int n = 1; n <= 11; ++n) EXPECT_EQ(tintOf(n), engine::Color3B(255, 255, 255)) << "cone " << n;
    }
    // The four presses above ended at plain, so this fifth one brings state 1 again, at index 11
    // for cone 12.
    ASSERT_TRUE(pressCone(12));
    std::vector<int> expected(12, 0);
    expected[11] = 1;
    EXPECT_EQ(IceCone22::currentBarList, expected) << "only the last element";
    EXPECT_EQ(IceCone22::getColor(7), engine::Color3B(255, 255, 255)) << "any other value is plain";
}

TEST_F(TownLocksTest, WrongConeEntriesDoNotSolveAndTheAnswerHidesTheButtonsForThreeSeconds) {
    openEvening<IceCone22>();
    // The depth counts the lock itself, so one less means that it has been popped.
    const size_t lockDepth = depth();
    const std::vector<int>& answer = IceCone22::CORRECT_BAR_LIST;
    std::vector<std::vector<int>> wrong = {answer, answer};
    wrong[0][0] = 0;  // one cone plain
    wrong[1][11] = 2;  // the last cone mint
    for (const auto& entry : wrong) {
        SCOPED_TRACE(::testing::PrintToString(entry));
        ASSERT_TRUE(enterCones(entry));
        seconds(0.6);
        EXPECT_FALSE(complete(ConditionIds::ICE_CONES_SOLVED));
    }
    ASSERT_TRUE(enterCones(answer));
    seconds(0.4);
    EXPECT_TRUE(complete(ConditionIds::ICE_CONES_SOLVED));
    seconds(1.0);
    EXPECT_EQ(depth(), lockDepth - 1) << "popped 1 s after the solve";
    // The waits since the answer add up to 0.4 + 1.0 + 1.5 = 2.9 s here and 3.6 s after the next
    // one. The solve falls within the first 0.4 s, so these checks lie on either side of its 3 s.
    seconds(1.5);
    EXPECT_FALSE(buttonsShown()) << "still hidden 2.5 s after the solve";
    seconds(0.7);
    EXPECT_TRUE(buttonsShown()) << "back after 3 s";
}

TEST_F(TownLocksTest, TheStagesResetLeavesTheLockEntriesAndUnsolvesTheirConditions) {
    openEvening<SuitcaseMapInput22>();
    ASSERT_TRUE(pressBar(SUITCASE_LOCK, 1, 2));
    back();
    ProgressManager::getInstance()->complateCondition(ConditionIds::ICE_CONES_SOLVED);
    ProgressManager::getInstance()->resetGingerBread();
    EXPECT_FALSE(complete(ConditionIds::ICE_CONES_SOLVED));
    // The saved file is read too, so the reset has to reach the disk and not just the progress in
    // memory.
    EXPECT_EQ(saved("Condition.csv", ConditionIds::ICE_CONES_SOLVED, "isComplate"), "0");
    EXPECT_EQ(SuitcaseMapInput22::currentBarList[0], 2) << "class statics are not progress";
    pushOver<SuitcaseMapInput22>();
    EXPECT_EQ(barShown(SUITCASE_LOCK, 1, 3), 2);
}

}  // namespace
}  // namespace eveningform
