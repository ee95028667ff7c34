// The tutorial room's own steps: the first look into a close-up, the arrows, the ways out, and a
// new start after the app ended mid-tutorial.

#include "NightTownFixture.h"
#include "chapters/night_town/KarsunNight1_4.h"
#include "chapters/night_town/Opening1.h"
#include "chapters/night_town/TutorialBox.h"
#include "chapters/night_town/TutorialCorn.h"
#include "chapters/night_town/TutorialRoom.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"

namespace nighttown {
namespace {

// The helpers use ASSERT in void functions, so a failure leaves only the helper and the calling
// test carries on with its next line.
class TutorialRoomTest : public NightTownTest {
protected:
    // Past the first coach mark: the room takes taps.
    void pastFirstMark() {
        // Returns about 0.1 s after the room is built. The first mark comes a second into the room
        // and blocks touches for 1.5 s more, so 2.6 s is just enough before the tap; the 0.6 s
        // after it covers the half second the mark takes to go.
        startTutorial();
        seconds(2.6);
        ASSERT_TRUE(tapPath("GameScene/TutorialSentence/1"));
        seconds(0.6);
    }
    // Opens the close-up at the room's spot and goes back with the back button.
    void lookAndReturn(const char* spot) {
        // `spot` is the last part of the node path, such as box or corn. The close-up gets 0.5 s
        // to open; the short wait after going back leaves a newly made mark still fading in, so
        // callers wait before tapping it.
        ASSERT_TRUE(tapPath(std::string("GameScene/layer/TutorialRoom/front/") + spot));
        seconds(0.5);
        ASSERT_TRUE(tapPath("GameScene/footer/back"));
        seconds(0.1);
    }
};

TEST_F(TutorialRoomTest, TheFirstReturnFromACloseUpShowsTheArrowMarkOnce) {
    // Either close-up may be the first one visited, so each is tried in a game of its own.
    for (const char* spot : {"box", "corn"}) {
        SCOPED_TRACE(spot);
        restart();
        pastFirstMark();
        // The arrow stays hidden until the second mark introduces it.
        EXPECT_FALSE(game()->rightButton->isVisible());
        lookAndReturn(spot);
        EXPECT_EQ(TutorialSentence::count, 2);
        ASSERT_EQ(coachMarks().size(), 1u);
        seconds(1.5);
        EXPECT_TRUE(game()->rightButton->isVisible());
        seconds(0.1);
        ASSERT_TRUE(tapPath("GameScene/TutorialSentence/2"));
        seconds(0.6);
        // Later returns move nothing on.
        lookAndReturn(spot);
        seconds(2.0);
        // Making a mark raises the counter at once, so an unchanged 2 rules out a further mark,
        // even one already dismissed.
        EXPECT_EQ(TutorialSentence::count, 2);
        EXPECT_TRUE(coachMarks().empty());
    }
}

TEST_F(TutorialRoomTest, TheRoomTurnsToItsRightWallAndBack) {
    pastFirstMark();
    lookAndReturn("box");
    seconds(1.6);
    ASSERT_TRUE(tapPath("GameScene/TutorialSentence/2"));
    seconds(0.6);
    ASSERT_TRUE(tapPath("GameScene/footer/right"));
    seconds(1.1);
    TutorialRoom* room = top<TutorialRoom>();
    ASSERT_NE(room, nullptr);
    // Direction 1 is the right wall and 0 the front. The right arrow hides there, leaving left as
    // the way back.
    EXPECT_EQ(room->getCurrentDirection(), 1);
    EXPECT_FALSE(game()->rightButton->isVisible());
    EXPECT_FALSE(tapPath("GameScene/layer/TutorialRoom/front/box")) << "the front wall is turned away";
    ASSERT_TRUE(tapPath("GameScene/footer/left"));
    seconds(1.1);
    EXPECT_EQ(room->getCurrentDirection(), 0);
    EXPECT_TRUE(tapPath("GameScene/layer/TutorialRoom/front/box"));
}

TEST_F(TutorialRoomTest, TheDoorAndTheCornIgnoreTapsBeforeTheDriverIsUsed) {
    pastFirstMark();
    TutorialRoom* room = top<TutorialRoom>();
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(tapPath("GameScene/layer/TutorialRoom/front/open")) << "the door takes no taps yet";
    EXPECT_EQ(room->open->getOpacity(), 0);
    // The corn with nothing selected: its tap does nothing.
    ASSERT_TRUE(tapPath("GameScene/layer/TutorialRoom/front/corn"));
    seconds(0.5);
    ASSERT_NE(top<TutorialCorn>(), nullptr);
    EXPECT_TRUE(coachMarks().empty()) << "the corn's mark belongs to step 5";
    // The tap must reach the object, so success here is expected; that it had no effect is seen
    // from the close-up still being on top and the object still fully opaque 1.5 s later.
    ASSERT_TRUE(tapPath("GameScene/layer/TutorialCorn/front/obj"));
    seconds(1.5);
    EXPECT_NE(top<TutorialCorn>(), nullptr);
    EXPECT_EQ(top<TutorialCorn>()->obj->getOpacity(), 255);
}

TEST_F(TutorialRoomTest, SkipEndsTheTutorialAtAnyStepIntoTheNightTown) {
    for (int step : {1, 2}) {
        SCOPED_TRACE(step);
        restart();
        pastFirstMark();
        // Step 1 skips with the first mark already dismissed, step 2 with the second mark still
        // up, so the skip button must also work over a mark.
        if (step == 2) {
            lookAndReturn("box");
            seconds(1.6);
        }
        EXPECT_EQ(TutorialSentence::count, step);
        ASSERT_TRUE(tapPath("GameScene/skip"));
        // No time passes between the tap and these checks: the condition and the counter change
        // within the tap itself.
        EXPECT_TRUE(ProgressManager::isComplete(ConditionIds::TUTORIAL_DONE));
        EXPECT_EQ(TutorialSentence::count, 0);
        // A second tap in the same moment ends it once: input is already ignored.
        EXPECT_FALSE(tapPath("GameScene/skip"));
        // Skipping replaces the play scene, so game() is fetched again afterwards and no pointer
        // from before is used. The night town room lies at index 0, with its opening on top.
        seconds(4.0 + 2.5);
        ASSERT_NE(game(), nullptr);
        seconds(0.5);
        EXPECT_NE(top<Opening1>(), nullptr);
        ASSERT_GE(game()->getObjectLayers().size(), 1u);
        EXPECT_NE(dynamic_cast<KarsunNight1_4*>(game()->getObjectLayers().at(0)), nullptr);
        EXPECT_EQ(engine::Driver::find("GameScene/skip"), nullptr) << "the skip button went with its scene";
    }
}

TEST_F(TutorialRoomTest, AnAppEndedMidTutorialOffersItAgainFromTheStart) {
    pastFirstMark();
    lookAndReturn("box");
    seconds(1.6);
    ASSERT_EQ(TutorialSentence::count, 2);
    // The app ends: memory goes, the writable folder stays.
    fwtest::dropSingletons();
    // SetUp is called without TearDown, which would zero the counter itself, so the 0 expected
    // next does not come from the fixture's own reset.
    SetUp();
    EXPECT_EQ(TutorialSentence::count, 0);
    EXPECT_FALSE(ProgressManager::isComplete(ConditionIds::TUTORIAL_DONE));
    startTutorial();
    ASSERT_NE(top<TutorialRoom>(), nullptr);
    // The starting inventory is back: the screw part is held and the handle has yet to be found.
    EXPECT_TRUE(ProgressManager::isHeld(ItemIds::DRIVER_SCREW));
    EXPECT_FALSE(ProgressManager::isGot(ItemIds::DRIVER_HANDLE));
    seconds(1.05);
    EXPECT_EQ(TutorialSentence::count, 1) << "the steps start again";
    EXPECT_FALSE(game()->rightButton->isVisible());
}

}  // namespace
}  // namespace nighttown
