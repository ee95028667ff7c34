// The balcony door of the right wall played from the room: the door leads out whatever the clock
// has done, the balcony to the view down, whose five spots each show their picture once per visit
// and are all hidden again on the next one.

#include <string>

#include "../HotelDayFixture.h"
#include "chapters/hotel_day/Balcony10.h"
#include "chapters/hotel_day/BalconyLookdown10.h"
#include "chapters/hotel_day/Door10.h"
#include "data/ConditionIds.h"

namespace hoteldaytest {
namespace {

constexpr const char* DOWN = "BalconyLookdown10";

using BalconyTest = HotelDayTest;

TEST_F(BalconyTest, TheDoorLeadsOutWhateverTheClockHasDone) {
    for (bool rung : {false, true}) {
        SCOPED_TRACE(rung ? "the clock rung" : "before the clock");
        restart();
        startDay(rung ? playtest::Progress{{}, {ConditionIds::CLOCK_SOLVED}} : playtest::Progress{});
        ASSERT_TRUE(tapWall(RIGHT, "door", 0.2));
        ASSERT_NE(top<Door10>(), nullptr);
        EXPECT_EQ(shownIn("Door10", "man"), !rung);
        ASSERT_TRUE(tapIn("Door10", "touch", 0.2));
        ASSERT_NE(top<Balcony10>(), nullptr);
        ASSERT_TRUE(tapIn("Balcony10", "touch", 0.2));
        EXPECT_NE(top<BalconyLookdown10>(), nullptr);
        EXPECT_EQ(depth(), 4u);
    }
}

TEST_F(BalconyTest, EachSpotOfTheViewDownShowsItsPictureOncePerVisit) {
    startDay();
    ASSERT_TRUE(tapWall(RIGHT, "door", 0.2));
    ASSERT_TRUE(tapIn("Door10", "touch", 0.2));
    ASSERT_TRUE(tapIn("Balcony10", "touch", 0.2));
    engine::AudioEngine::getInstance().clearPlayed();
    for (int n = 1; n <= BalconyLookdown10::SPOTS; ++n) {
        SCOPED_TRACE(n);
        std::string k = std::to_string(n);
        EXPECT_FALSE(shownIn(DOWN, "obj_" + k));
        ASSERT_TRUE(tapIn(DOWN, "touch_" + k));
        EXPECT_TRUE(shownIn(DOWN, "obj_" + k));
        EXPECT_FALSE(shownIn(DOWN, "touch_" + k));
        EXPECT_FALSE(tapPath(pathIn(DOWN, "touch_" + k))) << "a spot works once";
        for (int m = n + 1; m <= BalconyLookdown10::SPOTS; ++m) EXPECT_FALSE(shownIn(DOWN, "obj_" + std::to_string(m)));
    }
    EXPECT_EQ(played(SoundManager::fileName::BTN_CUTE), BalconyLookdown10::SPOTS);
    back();
    ASSERT_TRUE(tapIn("Balcony10", "touch", 0.2));
    for (int n = 1; n <= BalconyLookdown10::SPOTS; ++n) {
        EXPECT_FALSE(shownIn(DOWN, "obj_" + std::to_string(n))) << "afresh on the next visit";
        EXPECT_TRUE(shownIn(DOWN, "touch_" + std::to_string(n)));
    }
    EXPECT_FALSE(complete(ConditionIds::CLOCK_SOLVED)) << "the balcony records nothing";
}

}  // namespace
}  // namespace hoteldaytest
