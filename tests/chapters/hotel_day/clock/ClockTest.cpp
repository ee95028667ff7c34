// The clock of the right wall played through the driver: the battery compartment's taps, the two
// batteries dropped or tapped in, the compartment shut 2 s after the second one; the clock face's
// needles dragged round by a finger from either side, snapped to the hour marks (345 to 359
// giving 360), the ring once both rest at the answer, and the needles kept between visits and
// through a new game; the battery places re-read after the game was left mid-chapter.

#include <cmath>
#include <string>
#include <vector>

#include "../HotelDayFixture.h"
#include "chapters/hotel_day/Clock10.h"
#include "chapters/hotel_day/ClockView10.h"
#include "chapters/hotel_day/Door10.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace hoteldaytest {
namespace {

// Plays the clock's two close-ups: ClockView10 with the battery compartment, and Clock10 with the
// needles. Taps open the compartment, two batteries complete one condition and its shutting
// another, after which a tap leads to the face; needles resting at the answer then complete
// CLOCK_SOLVED. Battery tests go through openClock() and openCompartment(), needle tests through
// openFace(), which starts with the batteries done. The needle angles and BatteryList are statics
// that outlive the layers, so several tests check what a visit, a new game or a new process does
// to them.
constexpr const char* VIEW = "ClockView10";
constexpr const char* FACE = "Clock10";
constexpr float PI = 3.14159265f;

// The void helpers use ASSERT, which leaves only the helper itself when it fails; the calling test
// goes on from there.
class ClockTest : public HotelDayTest {
protected:
    // The clock close-up pushed as its holder (the left bedside drawer) pushes it.
    void openClock(const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        openOverDay<ClockView10>(progress, got);
        ASSERT_NE(top<ClockView10>(), nullptr);
    }
    // Taps until the compartment is open: the clock, then the lid.
    void openCompartment() {
        // Works only while the batteries are not both in; with the compartment done, the first tap
        // would open the face instead.
        ASSERT_TRUE(tapIn(VIEW, "touch"));
        ASSERT_TRUE(tapIn(VIEW, "touch"));
        ASSERT_TRUE(shownIn(VIEW, "open"));
    }
    static engine::ui::Widget* needle(const char* name) {
        // Gives null when the node is not a widget, which turn() checks before it uses the needle.
        return dynamic_cast<engine::ui::Widget*>(engine::Driver::find(lockPath(FACE, name)));
    }
    // The world point at `angle` degrees clockwise from the top, `radius` from the needle's pivot.
    static engine::Vec2 around(engine::ui::Widget* n, float angle, float radius) {
        // The needle's position is in its parent's space, so the parent converts it. Sine goes to
        // x and cosine to y because 0 degrees points up: 90 degrees at radius 170 gives a point
        // 170 to the right of the pivot and level with it.
        engine::Vec2 pivot = n->getParent()->convertToWorldSpace(n->getPosition());
        float a = angle * PI / 180.0f;
        return engine::Vec2(pivot.x + radius * std::sin(a), pivot.y + radius * std::cos(a));
    }
    // A finger on the needle, round through the angles, lifted unless held.
    void turn(const char* name, const std::vector<float>& angles, bool lift = true) {
        engine::ui::Widget* n = needle(name);
        ASSERT_NE(n, nullptr) << name;
        float radius = std::string(name) == "long" ? 170.0f : 90.0f;
        engine::Driver driver;
        // The finger goes down at the needle's present rotation, wherever an earlier turn left it,
        // so that the touch lands on the needle.
        ASSERT_TRUE(driver.touchDown(around(n, n->getRotation(), radius))) << name;
        seconds(0.02);
        // The intermediate angles set which way round the needle is led; the end angle alone would
        // not tell. The list must not be empty, since the release uses its last entry.
        for (float a : angles) {
            ASSERT_TRUE(driver.touchMove(around(n, a, radius)));
            seconds(0.02);
        }
        // Without the lift the touch stays down after this local driver is gone, and the caller
        // has to release it through another one.
        if (lift) {
            ASSERT_TRUE(driver.touchUp(around(n, angles.back(), radius)));
        }
        seconds(0.02);
    }
    void openFace() {
        openClock({{ItemIds::CLOCK_BATTERY_A, ItemIds::CLOCK_BATTERY_B},
                   {ConditionIds::CLOCK_BATTERIES_IN, ConditionIds::CLOCK_COMPARTMENT_SHUT}},
                  {ItemIds::CLOCK_BATTERY_A, ItemIds::CLOCK_BATTERY_B});
        ASSERT_TRUE(tapIn(VIEW, "touch", 0.2));
        ASSERT_NE(top<Clock10>(), nullptr) << "both batteries in: the first tap opens the face";
        // Drops the sounds made on the way in, so the tests count only those of the face.
        engine::AudioEngine::getInstance().clearPlayed();
    }
};

TEST_F(ClockTest, TapsShowTheClockThenTheCompartmentAndTheBatteriesGoInByDropOrTap) {
    for (bool drag : {true, false}) {
        SCOPED_TRACE(drag ? "dropped" : "tapped");
        restart();
        openClock({}, {ItemIds::CLOCK_BATTERY_A, ItemIds::CLOCK_BATTERY_B});
        EXPECT_FALSE(shownIn(VIEW, "clock"));
        // Shut: a battery is refused.
        select(ItemIds::CLOCK_BATTERY_A);
        ASSERT_TRUE(tapIn(VIEW, "touch"));
        EXPECT_TRUE(shownIn(VIEW, "clock"));
        EXPECT_FALSE(used(ItemIds::CLOCK_BATTERY_A)) << "the first tap shows the clock";
        ASSERT_TRUE(tapIn(VIEW, "touch"));
        EXPECT_TRUE(shownIn(VIEW, "open"));
        EXPECT_EQ(opacityIn(VIEW, "battery1"), 0);
        EXPECT_EQ(played(SoundManager::fileName::DOOR_CLOSE_LIGHT), 2);
        useOn(ItemIds::CLOCK_BATTERY_A, VIEW, "touch", drag, [] { return used(ItemIds::CLOCK_BATTERY_A); });
        // The place is marked as soon as the battery is taken, while its picture gets a second to
        // reach full opacity below.
        EXPECT_TRUE(ClockView10::BatteryList[0]);
        EXPECT_FALSE(complete(ConditionIds::CLOCK_BATTERIES_IN));
        EXPECT_FALSE(tapPath(pathIn(VIEW, "touch"))) << "input held 1 s";
        seconds(1.0);
        EXPECT_EQ(opacityIn(VIEW, "battery1"), 255);
        useOn(ItemIds::CLOCK_BATTERY_B, VIEW, "touch", drag, [] { return used(ItemIds::CLOCK_BATTERY_B); });
        EXPECT_TRUE(complete(ConditionIds::CLOCK_BATTERIES_IN));
        EXPECT_FALSE(complete(ConditionIds::CLOCK_COMPARTMENT_SHUT));
        // 1.8 s and then 0.3 s bracket the 2 s delay: still open and holding input at the first
        // check, shut at the second.
        seconds(1.8);
        EXPECT_FALSE(tapPath(pathIn(VIEW, "touch"))) << "input held the 2 s until it shuts";
        EXPECT_FALSE(complete(ConditionIds::CLOCK_COMPARTMENT_SHUT));
        seconds(0.3);
        EXPECT_TRUE(complete(ConditionIds::CLOCK_COMPARTMENT_SHUT));
        EXPECT_FALSE(shownIn(VIEW, "clock"));
        EXPECT_FALSE(shownIn(VIEW, "open"));
        EXPECT_EQ(opacityIn(VIEW, "battery2"), 0);
        ASSERT_TRUE(tapIn(VIEW, "touch", 0.2));
        EXPECT_NE(top<Clock10>(), nullptr);
    }
}

TEST_F(ClockTest, AnotherItemOrADropBesideTheCompartmentIsRefused) {
    openClock({}, {ItemIds::CLOCK_BATTERY_A, 1058});
    openCompartment();
    // One row tries the wrong item in the right place, the other the right item in the wrong
    // place.
    const Drop drops[] = {{"another item", 1058, true}, {"a battery beside it", ItemIds::CLOCK_BATTERY_A, false}};
    for (const Drop& d : drops) {
        SCOPED_TRACE(d.name);
        dropItem(d, VIEW, "touch", engine::Vec2(40, 300));
        // Longer than the 1 s after which an accepted battery is fully visible, so an opacity of 0
        // here means it was refused.
        seconds(1.2);
        EXPECT_FALSE(used(ItemIds::CLOCK_BATTERY_A));
        EXPECT_EQ(opacityIn(VIEW, "battery1"), 0);
    }
}

TEST_F(ClockTest, ReopenedWithOneBatteryInItShowsItInPlace) {
    openClock({{ItemIds::CLOCK_BATTERY_A}, {}}, {ItemIds::CLOCK_BATTERY_A, ItemIds::CLOCK_BATTERY_B});
    openCompartment();
    EXPECT_EQ(opacityIn(VIEW, "battery1"), 255) << "read from the used item";
    EXPECT_EQ(opacityIn(VIEW, "battery2"), 0);
    // A tap with nothing selected leaves it in place: the item bar no longer holds it.
    ItemManager::getInstance()->resetCurrentItemType();
    ASSERT_TRUE(tapIn(VIEW, "touch", 0.5));
    EXPECT_EQ(opacityIn(VIEW, "battery1"), 255);
}

TEST_F(ClockTest, NeedlesSnapToTheNearestMarkAndJustLeftOfTheTopTo360) {
    // The pairs sit on both sides of the halfway points: 14.9 falls back to 0 and 15 goes up to
    // 30. From 345 on the result is 360, not 0, so the top has two values depending on the side it
    // is reached from.
    const struct {
        float rotation;
        int snapped;
    } cases[] = {{0.0f, 0}, {14.9f, 0}, {15.0f, 30}, {44.0f, 30}, {45.0f, 60}, {209.0f, 210},
                 {344.9f, 330}, {345.0f, 360}, {352.0f, 360}, {359.9f, 360}};
    for (const auto& c : cases) EXPECT_EQ(Clock10::snap(c.rotation), c.snapped) << c.rotation;

    openFace();
    turn("long", {330.0f, 340.0f, 352.0f});
    EXPECT_EQ(Clock10::currentLongNeedleAngle, 360) << "let go at 352 it rests on the top as 360";
    EXPECT_FLOAT_EQ(needle("long")->getRotation(), 360.0f);
    EXPECT_EQ(played(SoundManager::fileName::CLOCK), 1);
    // 212 snaps to 210, the short needle's answer, so only the long needle's 360 keeps the clock
    // from ringing.
    turn("short", {200.0f, 212.0f});
    EXPECT_EQ(Clock10::currentShortNeedleAngle, Clock10::CORRECT_SHORT_NEEDLE_ANGLE);
    // Well past the 0.3 s after which a right answer would ring.
    seconds(1.0);
    EXPECT_FALSE(complete(ConditionIds::CLOCK_SOLVED)) << "360 is the top, not the answer's minute";
}

TEST_F(ClockTest, TheAnswerFromEitherSideRingsTheClockOnce0Point3SecondsAfterTheLastRelease) {
    for (bool clockwise : {true, false}) {
        SCOPED_TRACE(clockwise ? "clockwise" : "anticlockwise");
        restart();
        openFace();
        // The short needle from 300 to 210, the long one from 0 to 90, each the chosen way round.
        if (clockwise) {
            // Passes over the top from 330 to 0 and stops at 205, which snaps up to 210; the other
            // way round ends at 215, which snaps down to it.
            turn("short", {330.0f, 0.0f, 60.0f, 120.0f, 180.0f, 205.0f});
        } else {
            turn("short", {270.0f, 240.0f, 215.0f});
        }
        EXPECT_EQ(Clock10::currentShortNeedleAngle, Clock10::CORRECT_SHORT_NEEDLE_ANGLE);
        // The long needle held at the answer: no ring while the finger is down.
        if (clockwise) {
            turn("long", {30.0f, 60.0f, 92.0f}, false);
        } else {
            turn("long", {330.0f, 270.0f, 180.0f, 120.0f, 95.0f}, false);
        }
        seconds(1.0);
        EXPECT_FALSE(complete(ConditionIds::CLOCK_SOLVED)) << "held, the needle does not count";
        // Ends the touch that turn() left down. Only this release makes the long needle count, and
        // the 0.3 s run from here.
        ASSERT_TRUE(engine::Driver().touchUp(around(needle("long"), 90.0f, 170.0f)));
        seconds(0.02);
        EXPECT_EQ(Clock10::currentLongNeedleAngle, Clock10::CORRECT_LONG_NEEDLE_ANGLE);
        EXPECT_FALSE(tapPath("GameScene/footer/back")) << "touches are swallowed while the answer stands";
        EXPECT_FALSE(complete(ConditionIds::CLOCK_SOLVED));
        // With the 0.02 s above this makes 0.32 s since the release, just past the delay.
        seconds(0.3);
        ASSERT_TRUE(complete(ConditionIds::CLOCK_SOLVED));
        EXPECT_EQ(Clock10::currentShortNeedleAngle, Clock10::DEFAULT_SHORT_NEEDLE_ANGLE) << "back to the start";
        EXPECT_EQ(Clock10::currentLongNeedleAngle, Clock10::DEFAULT_LONG_NEEDLE_ANGLE);
        EXPECT_FALSE(buttonsShown());
        seconds(2.7);
        EXPECT_EQ(played(SoundManager::fileName::BELL), 10);
        EXPECT_EQ(played(SoundManager::fileName::CORRECT), 0) << "the bell, no success sound";
        ASSERT_NE(top<Clock10>(), nullptr);
        seconds(1.0);  // 3.7 s: popped under the black fade
        EXPECT_EQ(top<Clock10>(), nullptr);
        EXPECT_NE(top<ClockView10>(), nullptr);
        EXPECT_EQ(played(SoundManager::fileName::DOWN_MAN), 1);
        // The file is matched by a part of its name, and each matching record's volume is checked.
        for (const auto& record : engine::AudioEngine::getInstance().getPlayed()) {
            if (record.file.find(SoundManager::fileName::DOWN_MAN) != std::string::npos) {
                EXPECT_LE(record.volume, 1.0f) << "volumes are clamped";
            }
        }
        seconds(2.0);
        // The two layers are the room and ClockView10.
        EXPECT_EQ(depth(), 2u) << "one layer popped";
        // The message is built only when the check fails, so front() is never called on an empty
        // list.
        EXPECT_TRUE(faultLines().empty()) << faultLines().front();
        // Open again: the needles fixed at the answer.
        ASSERT_TRUE(tapIn(VIEW, "touch", 0.2));
        ASSERT_NE(top<Clock10>(), nullptr);
        // The stored angles went back to the start at the ring, yet the needles stand at the
        // answer: a solved clock does not draw them from those statics.
        EXPECT_FLOAT_EQ(needle("long")->getRotation(), static_cast<float>(Clock10::CORRECT_LONG_NEEDLE_ANGLE));
        EXPECT_FLOAT_EQ(needle("short")->getRotation(), static_cast<float>(Clock10::CORRECT_SHORT_NEEDLE_ANGLE));
        EXPECT_FALSE(needle("long")->isTouchEnabled());
    }
}

TEST_F(ClockTest, TheRingSendsTheManAtTheBalconyDoorAwayAndWakesTheWoman) {
    startDay({{ItemIds::CLOCK_BATTERY_A, ItemIds::CLOCK_BATTERY_B},
              {ConditionIds::CLOCK_BATTERIES_IN, ConditionIds::CLOCK_COMPARTMENT_SHUT}},
             true, {ItemIds::CLOCK_BATTERY_A, ItemIds::CLOCK_BATTERY_B});
    ASSERT_TRUE(tapWall(RIGHT, "door", 0.2));
    EXPECT_TRUE(shownIn("Door10", "man"));
    EXPECT_TRUE(shownIn("Door10", "man/watch")) << "the clue is there before the clock";
    back();
    pushOver<ClockView10>();
    ASSERT_TRUE(tapIn(VIEW, "touch", 0.2));
    // 212 and 88 snap to 210 and 90, so the second release completes the answer.
    turn("short", {240.0f, 212.0f});
    turn("long", {30.0f, 88.0f});
    // Covers the 0.3 s delay, the ringing and the fade under which the face pops itself; a single
    // back then leaves ClockView10 for the room.
    seconds(6.0);
    ASSERT_TRUE(complete(ConditionIds::CLOCK_SOLVED));
    back();
    ASSERT_EQ(depth(), 1u);
    EXPECT_FALSE(shownOnWall(RIGHT, "woman_bed"));
    EXPECT_TRUE(shownOnWall(RIGHT, "ukiwa"));
    ASSERT_TRUE(tapWall(RIGHT, "door", 0.2));
    EXPECT_FALSE(shownIn("Door10", "man"));
}

TEST_F(ClockTest, NeedlesStayBetweenVisitsAndThroughANewGameWhileANewGameEmptiesTheBatteryPlaces) {
    openFace();
    // 58 snaps to 60, which is not the long needle's answer, so the face stays open and can be
    // left by hand.
    turn("long", {30.0f, 58.0f});
    EXPECT_EQ(Clock10::currentLongNeedleAngle, 60);
    back();
    ASSERT_TRUE(tapIn(VIEW, "touch", 0.2));
    EXPECT_FLOAT_EQ(needle("long")->getRotation(), 60.0f) << "where it was left";
    // Filled by hand so that the reset has something to empty.
    ClockView10::BatteryList = {true, true};
    ProgressManager::getInstance()->resetAllData();
    EXPECT_EQ(ClockView10::BatteryList, std::vector<bool>({false, false}));
    EXPECT_EQ(Clock10::currentLongNeedleAngle, 60) << "a new game leaves the needles";
}

TEST_F(ClockTest, LeftMidChapterTheBatteryPlacesAreReadAgainFromTheUsedItems) {
    openClock({}, {ItemIds::CLOCK_BATTERY_A, ItemIds::CLOCK_BATTERY_B});
    openCompartment();
    useOn(ItemIds::CLOCK_BATTERY_A, VIEW, "touch", true, [] { return used(ItemIds::CLOCK_BATTERY_A); });
    seconds(1.0);
    // A new process: the statics as the program starts them (the kill's start resets them).
    kill();
    EXPECT_EQ(ClockView10::BatteryList, std::vector<bool>({false, false}));
    // Started without any progress passed in, so the first battery can be known only from what was
    // kept through the kill.
    startDay();
    pushOver<ClockView10>();
    openCompartment();
    EXPECT_EQ(opacityIn(VIEW, "battery1"), 255);
    EXPECT_EQ(opacityIn(VIEW, "battery2"), 0);
    useOn(ItemIds::CLOCK_BATTERY_B, VIEW, "touch", false, [] { return used(ItemIds::CLOCK_BATTERY_B); });
    // This needs the first place to have been read back as filled; from an empty list the second
    // battery would be only one of two.
    EXPECT_TRUE(complete(ConditionIds::CLOCK_BATTERIES_IN)) << "the second battery completes the pair";
}

}  // namespace
}  // namespace hoteldaytest
