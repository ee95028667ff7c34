// The lounge door and the man's suitcase behind it: the digit lock until it is solved, the
// suitcase opening by itself once after the solve, the corkscrew taken, and later visits.

#include "../locks/HotelLocksFixture.h"
#include "chapters/hotel_night/Door7.h"
#include "chapters/hotel_night/SuitcaseMan7.h"
#include "chapters/hotel_night/SuitcaseManInput7.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace hotellocks {
namespace {

class LoungeTest : public HotelCloseUpTest {
protected:
    // The suitcase's answer through the lock's buttons; returns once the lock has popped.
    void solveLock() {
        // A failed ASSERT leaves only this helper and the calling test runs on, so callers still
        // check the state they need.
        ASSERT_NE(top<SuitcaseManInput7>(), nullptr);
        const auto& answer = SuitcaseManInput7::CORRECT_PASSWORDS;
        // Starts from the digits the lock currently holds, not from its default. Nothing wraps
        // here: a digit already above its answer would get no press, so the entry must not have
        // passed the answer.
        for (size_t i = 0; i < answer.size(); ++i)
            for (int n = answer[i] - SuitcaseManInput7::currentPasswords[i]; n > 0; --n)
                ASSERT_TRUE(pressIn("SuitcaseManInput7", std::to_string(i + 1), 0.2));
        // Steps single frames, for at most 300 or 5 s, so it returns within a frame of the pop.
        // The tests that time the second after the solve depend on this.
        for (int frame = 0; frame < 300 && !top<SuitcaseMan7>(); ++frame) seconds(1.0 / 60.0);
        ASSERT_NE(top<SuitcaseMan7>(), nullptr) << "the lock popped itself";
    }
};

TEST_F(LoungeTest, TheRoomsLeftDoorOpensTheDoorAndTheDoorTheSuitcase) {
    startHotel();
    ASSERT_TRUE(tapWall(LEFT, "door"));
    ASSERT_NE(top<Door7>(), nullptr);
    ASSERT_TRUE(tapIn("Door7", "touch"));
    ASSERT_NE(top<SuitcaseMan7>(), nullptr);
    ASSERT_TRUE(tapIn("SuitcaseMan7", "touch"));
    EXPECT_NE(top<SuitcaseManInput7>(), nullptr);
}

// Whatever the suitcase's progress, the door's tap must push the suitcase close-up and leave the
// door beneath it.
TEST_F(LoungeTest, TheDoorLeadsToTheSuitcaseAtAnyStage) {
    struct Case {
        const char* name;
        // The first list holds the items used and the second the conditions completed; items
        // merely picked up go into `got`.
        playtest::Progress progress;
        std::vector<int> got;
    };
    for (const Case& c :
         {Case{"locked", {}, {}}, Case{"solved, not yet opened", {{}, {ConditionIds::MAN_SUITCASE_LOCK_SOLVED}}, {}},
          Case{"opened", {{}, {ConditionIds::MAN_SUITCASE_LOCK_SOLVED, ConditionIds::MAN_SUITCASE_OPENED}}, {}},
          Case{"corkscrew taken",
               {{}, {ConditionIds::MAN_SUITCASE_LOCK_SOLVED, ConditionIds::MAN_SUITCASE_OPENED}},
               {ItemIds::HOTEL_CORKSCREW}}}) {
        SCOPED_TRACE(c.name);
        restart();
        ASSERT_NE(openOver<Door7>(c.progress, c.got), nullptr);
        ASSERT_NE(room(), nullptr);
        size_t before = depth();
        ASSERT_TRUE(tapIn("Door7", "touch"));
        EXPECT_NE(top<SuitcaseMan7>(), nullptr);
        // Exactly one layer more: the door has not been replaced, which is why going back finds it
        // again.
        EXPECT_EQ(depth(), before + 1);
        back();
        EXPECT_NE(top<Door7>(), nullptr) << "the door again";
    }
}

TEST_F(LoungeTest, BeforeTheSolveEveryTapOnTheSuitcasePushesItsLock) {
    openOver<SuitcaseMan7>();
    EXPECT_TRUE(shownIn("SuitcaseMan7", "touch"));
    EXPECT_FALSE(shownIn("SuitcaseMan7", "open"));
    EXPECT_FALSE(shownIn("SuitcaseMan7", "item")) << "no pick-up in the shut suitcase";
    // The second round shows that leaving an unsolved lock changes nothing for the suitcase: its
    // tap pushes the lock again.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        ASSERT_TRUE(tapIn("SuitcaseMan7", "touch"));
        ASSERT_NE(top<SuitcaseManInput7>(), nullptr);
        ASSERT_TRUE(pressIn("SuitcaseManInput7", "1"));
        back(0.5);
        ASSERT_NE(top<SuitcaseMan7>(), nullptr);
        EXPECT_TRUE(shownIn("SuitcaseMan7", "touch")) << "still shut";
        EXPECT_FALSE(shownIn("SuitcaseMan7", "open"));
        EXPECT_FALSE(complete(ConditionIds::MAN_SUITCASE_OPENED));
    }
    // One press of the first button on each of the two visits, counted from 0.
    EXPECT_EQ(SuitcaseManInput7::currentPasswords[0], 2) << "the lock kept its digits between visits";
}

TEST_F(LoungeTest, TheSolvedLockOpensTheSuitcaseOnceAndTheCorkscrewIsTaken) {
    openOver<Door7>();
    ASSERT_TRUE(tapIn("Door7", "touch"));
    ASSERT_TRUE(tapIn("SuitcaseMan7", "touch"));
    solveLock();
    EXPECT_TRUE(complete(ConditionIds::MAN_SUITCASE_LOCK_SOLVED));
    // The condition is already complete while the picture is still shut, so it must not be read as
    // a sign that the open picture shows.
    EXPECT_TRUE(complete(ConditionIds::MAN_SUITCASE_OPENED)) << "recorded when the suitcase is drawn again";
    EXPECT_FALSE(shownIn("SuitcaseMan7", "open"));
    // Cleared before the wait, so the count of the opening sound below covers the opening alone.
    engine::AudioEngine::getInstance().clearPlayed();
    seconds(0.9);
    EXPECT_FALSE(shownIn("SuitcaseMan7", "open")) << "opens 1 s after";
    // Together 1.05 s. The two waits close in on the 1 s delay from both sides, with room for the
    // frame solveLock may be late.
    seconds(0.15);
    EXPECT_TRUE(shownIn("SuitcaseMan7", "open"));
    EXPECT_FALSE(shownIn("SuitcaseMan7", "touch"));
    EXPECT_TRUE(shownIn("SuitcaseMan7", "item"));
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_LIGHT), 1);
    seconds(2.0);
    ASSERT_TRUE(tapIn("SuitcaseMan7", "item", 1.0));
    EXPECT_TRUE(got(ItemIds::HOTEL_CORKSCREW));
    closeItemView();
    // A taken item may be hidden or just faded to nothing, and either counts as gone.
    EXPECT_TRUE(!shownIn("SuitcaseMan7", "item") || opacityIn("SuitcaseMan7", "item") == 0) << "taken";
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_LIGHT), 1) << "opened once";
}

// The opening is recorded before its one-second wait, so a game that ends within the wait must not
// replay it by itself, nor ask for the digits again.
TEST_F(LoungeTest, AGameEndedInTheSecondAfterTheSolveFindsTheSuitcaseShutAndOpensItWithATap) {
    openOver<Door7>();
    ASSERT_TRUE(tapIn("Door7", "touch"));
    ASSERT_TRUE(tapIn("SuitcaseMan7", "touch"));
    solveLock();
    seconds(0.3);
    EXPECT_FALSE(shownIn("SuitcaseMan7", "open")) << "still within the second";
    // The process ends here: what reached the disk is all the next start has.
    std::string saved = writable.read("Condition.csv");
    // The leading newline ties the id to the start of a row, so a longer id ending in the same
    // digits cannot match.
    EXPECT_NE(saved.find("\n2033,1"), std::string::npos) << "the opening is saved before the wait";
    // Progress in memory has to go before the set-up runs again; otherwise the checks below could
    // pass without anything having been read from disk.
    fwtest::dropSingletons();
    HotelCloseUpTest::SetUp();
    play({}, false);
    seconds(1.8);
    ASSERT_NE(room(), nullptr) << "the saved progress chose the room";
    ASSERT_TRUE(tapWall(LEFT, "door"));
    ASSERT_NE(top<Door7>(), nullptr);
    EXPECT_TRUE(complete(ConditionIds::MAN_SUITCASE_LOCK_SOLVED));
    ASSERT_TRUE(tapIn("Door7", "touch"));
    // Longer than the 1 s of the automatic opening, so a second run of it would be seen here.
    seconds(1.5);
    EXPECT_FALSE(shownIn("SuitcaseMan7", "open")) << "a new close-up starts shut";
    engine::AudioEngine::getInstance().clearPlayed();
    ASSERT_TRUE(tapIn("SuitcaseMan7", "touch"));
    EXPECT_NE(top<SuitcaseMan7>(), nullptr) << "no lock once solved";
    EXPECT_TRUE(shownIn("SuitcaseMan7", "open")) << "a tap opens it at once";
    EXPECT_TRUE(shownIn("SuitcaseMan7", "item"));
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_LIGHT), 1);
}

TEST_F(LoungeTest, LaterVisitsShowTheSuitcaseShutAndOneTapOpensIt) {
    struct Case {
        const char* name;
        bool corkscrewShown;
    };
    for (const Case& c : {Case{"corkscrew still inside", true}, Case{"corkscrew taken", false}}) {
        SCOPED_TRACE(c.name);
        restart();
        // The corkscrew is handed over as already picked up only in the second case; the
        // conditions are the same in both.
        openOver<SuitcaseMan7>({{}, {ConditionIds::MAN_SUITCASE_LOCK_SOLVED, ConditionIds::MAN_SUITCASE_OPENED}},
                                c.corkscrewShown ? std::vector<int>{} : std::vector<int>{ItemIds::HOTEL_CORKSCREW});
        seconds(1.5);
        EXPECT_FALSE(shownIn("SuitcaseMan7", "open"));
        // Hidden in both cases: even a corkscrew still inside shows only when the suitcase is
        // open.
        EXPECT_FALSE(shownIn("SuitcaseMan7", "item"));
        ASSERT_TRUE(tapIn("SuitcaseMan7", "touch"));
        EXPECT_NE(top<SuitcaseMan7>(), nullptr) << "no lock once solved";
        EXPECT_TRUE(shownIn("SuitcaseMan7", "open"));
        EXPECT_FALSE(shownIn("SuitcaseMan7", "touch"));
        EXPECT_EQ(shownIn("SuitcaseMan7", "item"), c.corkscrewShown);
        // Nothing is cleared in this test, so the count also shows that the close-up and the 1.5 s
        // wait made no opening sound before the tap.
        EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_LIGHT), 1);
    }
}

}  // namespace
}  // namespace hotellocks
