// The blue box and its meter lock (view 24), played through the driver: the box pushes the meter
// until it is solved; the three linked meters (a press on "2" steps all three, on "1" or "3"
// that one and "2"), 6 going to 1, yellow in state 4; every opening starts from the start; the
// skip question's Yes solves at once, No only closes it; the menu's hint button serves the meter
// and shows no hint; the box then opens by itself once and holds the broken brush.

#include <string>
#include <vector>

#include "EveningFixture.h"
#include "chapters/evening_town/BlueBox24.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "ui/HintViewLayer.h"
#include "ui/MenuLayer.h"

namespace eveningform {
namespace {

// Opens the box with taps and waits, then checks the pushed layers, the recorded conditions and
// the meter's static list. A test taps "touch" on the box to get the meter, then presses its
// buttons one by one or through enter(), which takes its counts from pressesFor(). The waits
// follow one timeline from the press that sets the answer: the solve after about 0.3 s, the pop a
// second later and the box's own opening a second after that. Two tests start with the solve
// already in the progress, and the last one ends the game between the solve and the opening.
constexpr const char* METER = "BlueBoxMeter24";

class MeterTest : public EveningTest {
protected:
    // Reads the pictures on screen rather than the static list, so a test can compare the two and
    // notice a meter drawn in another state than the one stored.
    std::vector<int> meterShown() {
        return {barShown(METER, 1, 6), barShown(METER, 2, 6), barShown(METER, 3, 6)};
    }
    // The presses on "1", "2" and "3" that take the meters from their states to the entry: the
    // outer ones move with their own presses and those of "2", the middle one with all.
    static std::vector<int> pressesFor(const std::vector<int>& entry) {
        // A remainder of a negative number is negative or zero in C++, so 6 is added before the
        // second remainder. From 6 to 1 the difference is -5, which becomes 1: the single press
        // that wraps.
        auto delta = [](int to, int from) { return ((to - from) % 6 + 6) % 6; };
        // The counts start from the list as it stands now, so they no longer fit once another
        // press has been made.
        const std::vector<int>& start = BlueBoxMeter24::currentBarList;
        int d1 = delta(entry[0], start[0]), d2 = delta(entry[1], start[1]), d3 = delta(entry[2], start[2]);
        // With a, b and c presses on "1", "2" and "3", the outer meters move a + b and b + c steps
        // and the middle one a + b + c, so the middle less the first leaves c. From {1, 1, 1} to
        // {5, 3, 5} the steps are 4, 2 and 4: c is 4, b is 0 and a is 4. The middle meter then
        // takes 8 steps and ends on 3.
        int c = ((d2 - d1) % 6 + 6) % 6;
        int b = ((d3 - c) % 6 + 6) % 6;
        int a = ((d1 - b) % 6 + 6) % 6;
        return {a, b, c};
    }
    ::testing::AssertionResult enter(const std::vector<int>& entry) {
        // All three counts are worked out before the first press, because every press changes the
        // list they are measured from. The order of the buttons does not change the final state,
        // as the steps simply add up.
        const std::vector<int> presses = pressesFor(entry);
        for (int button = 1; button <= 3; ++button) {
            ::testing::AssertionResult result = pressBar(METER, button, presses[static_cast<size_t>(button - 1)]);
            // The failed press goes back with its own message to the caller's ASSERT_TRUE; the
            // remaining counts would not fit the state it left.
            if (!result) return result;
        }
        return ::testing::AssertionSuccess();
    }
    // Searches only the direct children of the main layer and returns the first one that is a T,
    // or nullptr if there is none. A test can therefore use it both to reach a layer and to show
    // that none is up.
    template <typename T>
    static T* overlay() {
        for (engine::Node* child : SceneManager::getInstance()->getMainLayer()->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
};

TEST_F(MeterTest, TheMetersStepTogetherWrapFromSixToOneAndShowYellowAtFour) {
    openEvening<BlueBox24>();
    ASSERT_TRUE(tapIn("BlueBox24", "touch"));
    ASSERT_NE(top<BlueBoxMeter24>(), nullptr) << "the box pushes its meter while it is unsolved";
    EXPECT_EQ(meterShown(), BlueBoxMeter24::DEFAULT_BAR_LIST);
    struct Step {
        int button;
        std::vector<int> after;
    };
    // Each row starts from the state the row before it left, the first from {1, 1, 1}. The sixth
    // press takes the middle meter from 6 to 1 while the first one goes from 5 to 6, so a wrap in
    // one meter must leave its neighbour alone.
    const Step steps[] = {
        {2, {2, 2, 2}}, {1, {3, 3, 2}}, {3, {3, 4, 3}}, {2, {4, 5, 4}}, {2, {5, 6, 5}}, {1, {6, 1, 5}}, {3, {6, 2, 6}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE("a press on " + std::to_string(step.button));
        ASSERT_TRUE(pressBar(METER, step.button));
        EXPECT_EQ(meterShown(), step.after);
        EXPECT_EQ(BlueBoxMeter24::currentBarList, step.after);
        for (int b = 1; b <= 3; ++b) {
            const int state = step.after[static_cast<size_t>(b - 1)];
            const engine::Color3B tint = colourIn(METER, std::to_string(b));
            // Comparing two truths checks both directions: a meter in state 4 must be yellow, and
            // one that has moved on to 5 must have lost the colour.
            EXPECT_EQ(tint == BlueBoxMeter24::YELLOW, state == 4) << "meter " << b << " in state " << state;
        }
    }
    EXPECT_EQ(played(SoundManager::fileName::VANITY_BTN), 7) << "one sound a press";
    EXPECT_FALSE(complete(ConditionIds::BLUE_BOX_LOCK_SOLVED));
}

TEST_F(MeterTest, EveryOpeningStartsFromTheStart) {
    openEvening<BlueBox24>();
    ASSERT_TRUE(tapIn("BlueBox24", "touch"));
    // This leaves {3, 3, 3}, which differs from the start in all three meters, so a list carried
    // over to the next opening would show.
    ASSERT_TRUE(pressBar(METER, 2, 2));
    back();
    ASSERT_TRUE(tapIn("BlueBox24", "touch"));
    EXPECT_EQ(meterShown(), BlueBoxMeter24::DEFAULT_BAR_LIST);
    EXPECT_EQ(BlueBoxMeter24::currentBarList, BlueBoxMeter24::DEFAULT_BAR_LIST);
}

TEST_F(MeterTest, WrongEntriesDoNotSolve) {
    openEvening<BlueBox24>();
    ASSERT_TRUE(tapIn("BlueBox24", "touch"));
    // The meter stays open, so each entry is reached from the one before. From {5, 3, 5} to {6, 3,
    // 5} takes one press on "2" and five on "3": the middle meter goes all the way round and ends
    // on 3 again.
    const std::vector<std::vector<int>> wrong = {{5, 3, 5}, {6, 3, 5}, {3, 5, 6}, {5, 4, 6}, {1, 1, 1}};
    for (const auto& entry : wrong) {
        SCOPED_TRACE(::testing::PrintToString(entry));
        ASSERT_TRUE(enter(entry));
        ASSERT_EQ(BlueBoxMeter24::currentBarList, entry);
        // Twice the wait of about 0.3 s that an answer needs, so a solve set off by this entry
        // would have happened by now.
        seconds(0.6);
        EXPECT_FALSE(complete(ConditionIds::BLUE_BOX_LOCK_SOLVED));
        EXPECT_NE(top<BlueBoxMeter24>(), nullptr);
    }
}

TEST_F(MeterTest, TheAnswerSolvesTheMeterAndTheBoxOpensByItselfOnceWithTheBrush) {
    openEvening<BlueBox24>();
    const size_t boxDepth = depth();
    ASSERT_TRUE(tapIn("BlueBox24", "touch"));
    ASSERT_TRUE(enter(BlueBoxMeter24::CORRECT_BAR_LIST));
    seconds(0.4);
    EXPECT_TRUE(complete(ConditionIds::BLUE_BOX_LOCK_SOLVED));
    EXPECT_EQ(BlueBoxMeter24::currentBarList, BlueBoxMeter24::DEFAULT_BAR_LIST);
    // About 1.4 s after the last press: past the pop, but short of the box's own opening at about
    // 2.3 s, so the record can be seen before the picture changes.
    seconds(1.0);
    ASSERT_EQ(depth(), boxDepth) << "the meter popped 1 s after the solve";
    EXPECT_TRUE(complete(ConditionIds::BLUE_BOX_OPENED)) << "recorded as the box is uncovered";
    EXPECT_FALSE(shownIn("BlueBox24", "open")) << "the box opens a second later";
    seconds(1.1);
    EXPECT_TRUE(shownIn("BlueBox24", "open"));
    EXPECT_TRUE(shownIn("BlueBox24", "item"));
    EXPECT_GE(played(SoundManager::fileName::DOOR_OPEN_LIGHT), 1);
    seconds(1.0);
    ASSERT_TRUE(tapIn("BlueBox24", "item", 0.5));
    EXPECT_TRUE(got(ItemIds::BRUSH_BROKEN));
    EXPECT_EQ(saved("Item.csv", ItemIds::BRUSH_BROKEN, "isGet"), "1");
}

TEST_F(MeterTest, YesToTheSkipSolvesAtOnceWhateverTheMetersShowAndNoOnlyClosesTheQuestion) {
    openEvening<BlueBox24>();
    const size_t boxDepth = depth();
    ASSERT_TRUE(tapIn("BlueBox24", "touch"));
    // The meters now show {2, 2, 1}, so the check after No can tell an untouched meter from one
    // put back to its start.
    ASSERT_TRUE(pressBar(METER, 1));
    ASSERT_TRUE(engine::Driver::find(lockPath(METER, "gameSkip"))->isVisible());

    ASSERT_TRUE(tapPath(lockPath(METER, "gameSkip")));
    seconds(0.5);
    ASSERT_TRUE(dialogShown());
    ASSERT_TRUE(tapPath("GameScene/FrameLayer/frame/No"));
    seconds(0.5);
    EXPECT_FALSE(dialogShown());
    EXPECT_NE(top<BlueBoxMeter24>(), nullptr) << "No leaves the meter as it was";
    EXPECT_EQ(meterShown(), (std::vector<int>{2, 2, 1}));
    EXPECT_FALSE(complete(ConditionIds::BLUE_BOX_LOCK_SOLVED));

    ASSERT_TRUE(tapPath(lockPath(METER, "gameSkip")));
    seconds(0.5);
    // The count starts again here, so the success sounds counted below belong to the Yes alone.
    engine::AudioEngine::getInstance().clearPlayed();
    ASSERT_TRUE(tapPath("GameScene/FrameLayer/frame/Yes"));
    // Far shorter than the 0.3 s wait, so this solve cannot have come through the timed path of an
    // entered answer.
    seconds(0.05);
    EXPECT_TRUE(complete(ConditionIds::BLUE_BOX_LOCK_SOLVED)) << "solved at once";
    EXPECT_FALSE(BlueBoxMeter24::ClearFlg);
    EXPECT_EQ(BlueBoxMeter24::currentBarList, BlueBoxMeter24::DEFAULT_BAR_LIST);
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 1);
    seconds(1.0);
    EXPECT_EQ(depth(), boxDepth) << "popped 1 s later";
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 1) << "the solve path finds nothing more to solve";
    seconds(1.2);
    EXPECT_TRUE(shownIn("BlueBox24", "open"));
}

TEST_F(MeterTest, TheMenusHintButtonOverTheMeterShowsNoHintAndLeavesItUnsolved) {
    openEvening<BlueBox24>();
    ASSERT_TRUE(tapIn("BlueBox24", "touch"));
    engine::Driver driver;
    ASSERT_TRUE(driver.tap(engine::Driver::worldCentre(game()->getItemListLayer()->menu)));
    seconds(0.6);
    MenuLayer* menu = overlay<MenuLayer>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(driver.tap(engine::Driver::worldCentre(menu->hint)));
    seconds(0.6);
    EXPECT_EQ(overlay<HintViewLayer>(), nullptr) << "no hint over the meter";
    EXPECT_FALSE(complete(ConditionIds::BLUE_BOX_LOCK_SOLVED));
    EXPECT_NE(top<BlueBoxMeter24>(), nullptr);
}

TEST_F(MeterTest, TheSolvedBoxOpensWithATapUntilItsBrushIsTakenAndNeverPushesTheMeterAgain) {
    // The box's pick-up table: a later visit after the solve still reaches the brush.
    openEvening<BlueBox24>({{}, {ConditionIds::BLUE_BOX_LOCK_SOLVED, ConditionIds::BLUE_BOX_OPENED}});
    EXPECT_FALSE(shownIn("BlueBox24", "open")) << "drawn shut";
    EXPECT_FALSE(shownIn("BlueBox24", "item"));
    seconds(1.5);
    EXPECT_FALSE(shownIn("BlueBox24", "open")) << "no second opening by itself";
    ASSERT_TRUE(tapIn("BlueBox24", "touch"));
    EXPECT_EQ(top<BlueBoxMeter24>(), nullptr);
    EXPECT_TRUE(shownIn("BlueBox24", "open"));
    EXPECT_TRUE(shownIn("BlueBox24", "item"));
    ASSERT_TRUE(tapIn("BlueBox24", "item", 0.5));
    closeItemView();
    back();
    pushOver<BlueBox24>();
    ASSERT_TRUE(tapIn("BlueBox24", "touch"));
    EXPECT_TRUE(shownIn("BlueBox24", "open"));
    EXPECT_FALSE(shownIn("BlueBox24", "item")) << "taken";
}

TEST_F(MeterTest, BackDuringTheBoxsOpeningSecondLeavesTheNextBoxShutAndOpenWithATap) {
    // Only the solve is set, so this first drawing is the one that records the opening and starts
    // its second.
    openEvening<BlueBox24>({{}, {ConditionIds::BLUE_BOX_LOCK_SOLVED}});
    EXPECT_TRUE(complete(ConditionIds::BLUE_BOX_OPENED)) << "recorded at the first drawing after the solve";
    // The box is popped inside that second, and the wait after it runs past the moment the box
    // would have opened.
    back(0.3);
    seconds(1.0);
    pushOver<BlueBox24>();
    EXPECT_FALSE(shownIn("BlueBox24", "open"));
    seconds(1.2);
    EXPECT_FALSE(shownIn("BlueBox24", "open")) << "the opening was lost with the popped box";
    ASSERT_TRUE(tapIn("BlueBox24", "touch"));
    EXPECT_TRUE(shownIn("BlueBox24", "open"));
    EXPECT_TRUE(shownIn("BlueBox24", "item"));
}

TEST_F(MeterTest, TheSolveAndTheOpeningAreReadBackFromDiskAfterTheGameEnds) {
    openEvening<BlueBox24>();
    ASSERT_TRUE(tapIn("BlueBox24", "touch"));
    ASSERT_TRUE(enter(BlueBoxMeter24::CORRECT_BAR_LIST));
    // The meter pops at about 1.3 s and the box would open at about 2.3 s, so the game ends after
    // the record but before the opening.
    seconds(1.5);
    ASSERT_TRUE(complete(ConditionIds::BLUE_BOX_OPENED));
    // The game ends before the box has opened; the next start reads the tables from disk.
    kill();
    // No progress is passed in, so the two conditions checked next can only come from what was
    // saved before the end.
    startEvening();
    EXPECT_TRUE(complete(ConditionIds::BLUE_BOX_LOCK_SOLVED));
    EXPECT_TRUE(complete(ConditionIds::BLUE_BOX_OPENED));
    pushOver<BlueBox24>();
    seconds(1.5);
    EXPECT_FALSE(shownIn("BlueBox24", "open")) << "drawn shut, no second opening";
    ASSERT_TRUE(tapIn("BlueBox24", "touch"));
    EXPECT_EQ(top<BlueBoxMeter24>(), nullptr) << "the meter stays solved";
    EXPECT_TRUE(shownIn("BlueBox24", "item"));
}

}  // namespace
}  // namespace eveningform
