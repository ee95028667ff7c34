// The guitarist of the town by day played through the driver: the sheet of music, the case's
// bar lock (wrong entries, the wrap of a bar, the answer before and after the milk is used,
// presses after the solve), the case opening once by itself and by a tap later, and the cutter.

#include <string>
#include <vector>

#include "RestFixture.h"
#include "chapters/day_town/GuitarCase13.h"
#include "chapters/day_town/GuitarCaseInput13.h"
#include "chapters/day_town/Guitarist13.h"
#include "chapters/day_town/MusicNote13.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace resttest {
namespace {

constexpr const char* LOCK = "GuitarCaseInput13";

class GuitaristTest : public RestTest {
protected:
    void openCase(const playtest::Progress& progress = {}) {
        ASSERT_NE(openOverTown<Guitarist13>(progress), nullptr);
        ASSERT_TRUE(opens<GuitarCase13>("Guitarist13", "case"));
    }
    void openLock() {
        ASSERT_TRUE(opens<GuitarCaseInput13>("GuitarCase13", "touch"));
        engine::AudioEngine::getInstance().clearPlayed();
    }
    ::testing::AssertionResult press(int bar, int times = 1) { return pressBar(LOCK, bar, times); }
    // Each bar pressed forward to its wanted state (1 to 4; from 0 the first press gives 1).
    void enter(const std::vector<int>& states) {
        for (int i = 0; i < 4; ++i) {
            int from = GuitarCaseInput13::currentBarList[static_cast<size_t>(i)];
            int to = states[static_cast<size_t>(i)];
            int presses = from == 0 ? to : (to - from + 4) % 4;
            ASSERT_TRUE(press(i + 1, presses));
        }
    }
    static int shown(int bar) { return barShown(LOCK, bar); }
};

TEST_F(GuitaristTest, TheSheetOfMusicShowsTheNotes) {
    ASSERT_NE(openOverTown<Guitarist13>(), nullptr);
    ASSERT_TRUE(opens<MusicNote13>("Guitarist13", "music"));
    EXPECT_TRUE(shownIn("MusicNote13", "notes"));
    back();
    EXPECT_NE(top<Guitarist13>(), nullptr);
}

TEST_F(GuitaristTest, WrongEntriesAreNotTakenAndABarWrapsFromFourToOne) {
    openCase({{ItemIds::MILK}, {}});
    openLock();
    for (int b = 1; b <= 4; ++b) EXPECT_EQ(shown(b), 0);
    ASSERT_TRUE(press(1));
    EXPECT_EQ(shown(1), 1) << "0 goes to 1";
    ASSERT_TRUE(press(1, 3));
    EXPECT_EQ(shown(1), 4);
    ASSERT_TRUE(press(1));
    EXPECT_EQ(shown(1), 1) << "4 wraps to 1, never blank again";
    EXPECT_EQ(GuitarCaseInput13::currentBarList[0], 1);
    const struct {
        const char* what;
        std::vector<int> states;
    } wrong[] = {
        {"one bar off", {3, 1, 4, 1}},
        {"reversed", {2, 4, 1, 3}},
        {"every bar at 4", {4, 4, 4, 4}},
        {"shifted by one", {1, 4, 2, 3}},
    };
    for (const auto& c : wrong) {
        SCOPED_TRACE(c.what);
        enter(c.states);
        seconds(1.0);
        EXPECT_FALSE(complete(ConditionIds::DAY_GUITAR_CASE_LOCK_SOLVED));
        EXPECT_EQ(GuitarCaseInput13::currentBarList, c.states);
        for (int b = 1; b <= 4; ++b) EXPECT_EQ(shown(b), c.states[static_cast<size_t>(b - 1)]);
    }
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 0);
    EXPECT_GT(played(SoundManager::fileName::VANITY_BTN), 0);
    back();
    EXPECT_NE(top<GuitarCase13>(), nullptr) << "the back button still works";
}

TEST_F(GuitaristTest, TheAnswerWaitsForTheMilkAndTheCaseOpensOnceByItself) {
    openCase();
    openLock();
    enter(GuitarCaseInput13::CORRECT_BAR_LIST);
    seconds(1.0);
    EXPECT_FALSE(complete(ConditionIds::DAY_GUITAR_CASE_LOCK_SOLVED)) << "no milk in the coffee yet";
    back();
    back();
    back();
    // The milk used meanwhile: the kept bars solve 0.3 s after the lock is next built.
    ItemManager::getInstance()->getItem(ItemIds::MILK)->obtainItem();
    ItemManager::getInstance()->getItem(ItemIds::MILK)->use();
    ASSERT_NE(pushOver<Guitarist13>(), nullptr);
    ASSERT_TRUE(opens<GuitarCase13>("Guitarist13", "case"));
    ASSERT_TRUE(opens<GuitarCaseInput13>("GuitarCase13", "touch", 0.2));
    EXPECT_FALSE(complete(ConditionIds::DAY_GUITAR_CASE_LOCK_SOLVED));
    seconds(0.2);
    EXPECT_TRUE(complete(ConditionIds::DAY_GUITAR_CASE_LOCK_SOLVED));
    EXPECT_EQ(GuitarCaseInput13::currentBarList, GuitarCaseInput13::DEFAULT_BAR_LIST) << "back to the start";
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 1);
    seconds(1.0);
    ASSERT_NE(top<GuitarCase13>(), nullptr) << "the lock pops itself";
    EXPECT_TRUE(complete(ConditionIds::DAY_GUITAR_CASE_OPENED));
    EXPECT_FALSE(shownIn("GuitarCase13", "open"));
    seconds(1.0);
    EXPECT_TRUE(shownIn("GuitarCase13", "open")) << "opens by itself 1 s after";
    EXPECT_FALSE(shownIn("GuitarCase13", "touch"));
    EXPECT_GT(played(SoundManager::fileName::DOOR_OPEN_LIGHT), 0);
    ASSERT_TRUE(shownIn("GuitarCase13", "item"));
    ASSERT_TRUE(tapIn("GuitarCase13", "item", 0.5));
    EXPECT_TRUE(got(ItemIds::PIZZA_CUTTER));
    closeItemView();
    back();
    ASSERT_TRUE(opens<GuitarCase13>("Guitarist13", "case"));
    EXPECT_TRUE(shownIn("GuitarCase13", "touch")) << "drawn shut on a later visit";
    EXPECT_FALSE(shownIn("GuitarCase13", "item"));
    engine::AudioEngine::getInstance().clearPlayed();
    ASSERT_TRUE(tapIn("GuitarCase13", "touch", 0.1));
    EXPECT_TRUE(shownIn("GuitarCase13", "open")) << "a tap opens it at once";
    EXPECT_FALSE(shownIn("GuitarCase13", "item")) << "the cutter is taken";
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_LIGHT), 1);
    EXPECT_EQ(top<GuitarCaseInput13>(), nullptr);
}

TEST_F(GuitaristTest, WhileTheAnswerStandsTheBackButtonTakesNoTouch) {
    openCase({{ItemIds::MILK}, {}});
    openLock();
    enter(GuitarCaseInput13::CORRECT_BAR_LIST);
    // Within the 0.3 s wait: the play scene's touch is off, the back button inert.
    EXPECT_FALSE(tapPath("GameScene/footer/back"));
    EXPECT_FALSE(tapPath(lockPath(LOCK, "1"))) << "touches are swallowed while the answer stands";
    seconds(0.05);
    EXPECT_NE(top<GuitarCaseInput13>(), nullptr);
    seconds(0.5);
    EXPECT_TRUE(complete(ConditionIds::DAY_GUITAR_CASE_LOCK_SOLVED));
}

TEST_F(GuitaristTest, ANewGameKeepsTheBarsAndTheWaiterGoesBackToTheCentre) {
    openCase();
    openLock();
    enter({2, 2, 3, 3});
    Restaurant13::WaiterPosition = Restaurant13::COUNTER;
    ProgressManager::getInstance()->resetAllData();
    EXPECT_EQ(GuitarCaseInput13::currentBarList, (std::vector<int>{2, 2, 3, 3})) << "the lock's bars are not reset";
    EXPECT_EQ(Restaurant13::WaiterPosition, "Center");
}

}  // namespace
}  // namespace resttest
