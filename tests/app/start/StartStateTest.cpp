// A start of the app resets what a new process starts afresh, through one list (StartState): the
// list names every mutable static of src/ once, each value on it is what a new process holds, and
// both the app's launch and the tests' restart (testsupport::resetGame) put them all back.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "SourceStatics.h"
#include "app/StartState.h"
#include "app/shell/ShellFixture.h"
#include "chapters/day_town/BikeInput16.h"
#include "chapters/day_town/Restaurant13.h"
#include "chapters/evening_town/BlueBoxMeter24.h"
#include "chapters/hotel_day/BedDrawerLeftInputTop10.h"
#include "chapters/hotel_day/Clock10.h"
#include "chapters/hotel_day/ClockView10.h"
#include "chapters/hotel_day/ToolboxInput11.h"
#include "chapters/night_town/TutorialSentence.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "support/GameReset.h"

namespace {

// The entries not at their start value when the tests begin: static initialisation done, no test
// run yet, whatever order the tests then run in.
std::vector<std::string>& notFreshAtStart() {
    static std::vector<std::string> names;
    return names;
}

class FreshProcess : public ::testing::Environment {
public:
    void SetUp() override {
        for (const StartState::Entry& entry : StartState::entries())
            if (entry.atStart && !entry.atStart()) notFreshAtStart().push_back(entry.name);
    }
};

[[maybe_unused]] ::testing::Environment* const FRESH_PROCESS = ::testing::AddGlobalTestEnvironment(new FreshProcess);

TEST(StartStateTest, TheListNamesEveryMutableStaticOfTheGameOnce) {
    std::set<std::string> listed;
    for (const StartState::Entry& entry : StartState::entries())
        EXPECT_TRUE(listed.insert(entry.name).second) << entry.name << " is on the start list twice";

    const std::vector<SourceStatics::Found> found = SourceStatics::inTree(std::string(TARNWICK_SOURCE_DIR) + "/src");
    std::set<std::string> inSources;
    for (const SourceStatics::Found& f : found) {
        inSources.insert(f.name);
        EXPECT_TRUE(listed.count(f.name))
            << f.name << " (src/" << f.file << ":" << f.line
            << ") lives as long as the process and is not on the start list: add it to src/app/StartState.cpp "
               "(a new process starts it afresh, so a start of the app must too), or make it const";
    }
    for (const std::string& name : listed)
        EXPECT_TRUE(inSources.count(name)) << name << " is on the start list but src/ declares no such state";
    EXPECT_GT(found.size(), 70u) << "the sources were read";
}

TEST(StartStateTest, EveryValueOnTheListIsWhatANewProcessHolds) {
    EXPECT_EQ(notFreshAtStart(), std::vector<std::string>{})
        << "the start value on the list differs from the one the definition gives";
    size_t valued = 0;
    for (const StartState::Entry& entry : StartState::entries()) valued += entry.atStart ? 1 : 0;
    EXPECT_GT(valued, 50u);
}

// The app ended after a chapter's play: lock entries, a needle, the batteries, the waiter, the
// counters and flags all moved from their start.
void playedOn() {
    ToolboxInput11::currentBarList.back() += 1;
    BedDrawerLeftInputTop10::currentPasswords = {7, 1, 0};
    BikeInput16::currentPassword.front() = "moved";
    Clock10::currentShortNeedleAngle = 90;
    ClockView10::BatteryList = {true, false};
    Restaurant13::WaiterPosition = "Counter";
    BlueBoxMeter24::count = 4;
    BlueBoxMeter24::ClearFlg = true;
    TutorialSentence::count = 3;
    GameManager::isTouch = true;
    GameScene::miniGame = 2;
}

std::vector<std::string> notAtStart() {
    std::vector<std::string> names;
    for (const StartState::Entry& entry : StartState::entries())
        if (entry.atStart && !entry.atStart()) names.push_back(entry.name);
    return names;
}

class StartTest : public shelltest::ShellTest {};

TEST_F(StartTest, TheLaunchAndTheTestsRestartPutEveryStateBackAtItsStart) {
    const struct {
        const char* start;
        bool launchApp;  // else the tests' restart
    } starts[] = {{"the app's launch", true}, {"the tests' restart", false}};
    for (const auto& s : starts) {
        SCOPED_TRACE(s.start);
        playedOn();
        ASSERT_GE(notAtStart().size(), 11u);
        if (s.launchApp) launch();
        else testsupport::resetGame();
        EXPECT_EQ(notAtStart(), std::vector<std::string>{});
        EXPECT_EQ(BedDrawerLeftInputTop10::currentPasswords, BedDrawerLeftInputTop10::DEFAULT_PASSWORDS);
        EXPECT_EQ(Restaurant13::WaiterPosition, Restaurant13::CENTER);
        app.reset();
        TearDown();
        SetUp();
    }
}

}  // namespace
