// The drawer clock behind the bed's left drawer, played through its wheel buttons: refused until
// the phone has opened the balcony door, wrong times, the wheels' wrap, and the chapter's end,
// the escape into a new play scene in the hotel by day with its opening on top.

#include <gtest/gtest.h>

#include "../bed/View6Fixture.h"
#include "app/AdManager.h"
#include "chapters/hotel_day/HotelDaytime9_12.h"
#include "chapters/hotel_day/Opening3.h"
#include "chapters/hotel_night/BedDrawerViewLeft6.h"
#include "chapters/hotel_night/DrawerClock6.h"
#include "data/Condition.h"
#include "data/ConditionIds.h"
#include "data/CsvData.h"
#include "data/ItemIds.h"
#include "engine/io/FileUtils.h"
#include "framework/ChapterEscape.h"

namespace {

// 23:58 as wheel states (digit + 1).
const std::vector<int> ANSWER = {3, 4, 6, 9};

class DrawerClockTest : public view6test::View6Test {
protected:
    // The clock reached from the room: the bed, its left drawer, the clock; the phone used on the
    // door when `phoneUsed`.
    void openClock(bool phoneUsed) {
        playtest::Progress progress;
        if (phoneUsed)
            progress = {{ItemIds::SMART_PHONE},
                        {ConditionIds::BALCONY_DOOR_UNLOCKED, ConditionIds::BALCONY_DOOR_OPENED}};
        startHotel(progress);
        ASSERT_TRUE(tapWall(RIGHT, "bed"));
        ASSERT_TRUE(tapIn("Bed6", "left"));
        engine::AudioEngine::getInstance().clearPlayed();
        reopenClock();
    }
    void reopenClock() {
        ASSERT_TRUE(tapIn("BedDrawerViewLeft6", "touch"));
        ASSERT_NE(top<DrawerClock6>(), nullptr);
    }
    static std::string wheel(int i) { return "DrawerClock6/DrawerClock6/front/Button_" + std::to_string(i + 1); }
    void press(int i, int times = 1) {
        for (int k = 0; k < times; ++k) ASSERT_TRUE(tapPath("GameScene/layer/" + wheel(i))) << "press " << k;
        seconds(0.05);
    }
    // Steps every wheel forward to the wanted state.
    void setTime(const std::vector<int>& states) {
        for (int i = 0; i < DrawerClock6::WHEELS; ++i) {
            int from = DrawerClock6::currentBarList[static_cast<size_t>(i)];
            press(i, (states[static_cast<size_t>(i)] - from + 10) % 10);
        }
    }
    // The digit a wheel shows: the one visible picture of its display.
    static int shownDigit(int i) {
        engine::Node* display = engine::Driver::find("GameScene/layer/DrawerClock6/DrawerClock6/front/" + std::to_string(i + 1));
        int shown = -1, count = 0;
        for (int d = 0; d <= 9; ++d)
            if (display && display->getChildByName(std::to_string(d))->isVisible()) {
                shown = d;
                ++count;
            }
        return count == 1 ? shown : -2;
    }
};

TEST_F(DrawerClockTest, WithoutThePhoneTheRightTimeIsRefusedAndTakenWhenTheClockIsNextOpened) {
    openClock(false);
    for (int i = 0; i < DrawerClock6::WHEELS; ++i) EXPECT_EQ(shownDigit(i), 0);
    setTime(ANSWER);
    for (int i = 0; i < DrawerClock6::WHEELS; ++i) EXPECT_EQ(shownDigit(i), ANSWER[static_cast<size_t>(i)] - 1);
    seconds(1.0);
    EXPECT_FALSE(complete(ConditionIds::DRAWER_CLOCK_SOLVED));
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 0);
    EXPECT_EQ(played(SoundManager::fileName::CLOCK_NEEDLE), 2 + 3 + 5 + 8);
    back();
    ASSERT_NE(top<BedDrawerViewLeft6>(), nullptr) << "the back button still works";
    reopenClock();
    EXPECT_EQ(shownDigit(3), 8) << "the wheels keep their states";
    seconds(1.0);
    EXPECT_FALSE(complete(ConditionIds::DRAWER_CLOCK_SOLVED));
    back();

    // The phone used up on the balcony door: the clock takes the standing time 0.3 s after it opens.
    ItemManager::getInstance()->getItem(ItemIds::SMART_PHONE)->use();
    reopenClock();
    EXPECT_FALSE(complete(ConditionIds::DRAWER_CLOCK_SOLVED));
    seconds(0.3);
    EXPECT_TRUE(complete(ConditionIds::DRAWER_CLOCK_SOLVED));
    EXPECT_EQ(DrawerClock6::currentBarList, DrawerClock6::DEFAULT_BAR_LIST) << "the wheels go back to 00:00";
}

TEST_F(DrawerClockTest, WrongTimesAndAWheelRoundPastNineAreNotTaken) {
    const struct {
        const char* what;
        std::vector<int> states;
    } wrong[] = {
        {"the start", {1, 1, 1, 1}},
        {"one wheel off", {3, 4, 6, 8}},
        {"the digits swapped", {4, 3, 9, 6}},
        {"the digits read as states", {2, 3, 5, 8}},
    };
    openClock(true);
    for (const auto& c : wrong) {
        SCOPED_TRACE(c.what);
        setTime(c.states);
        seconds(1.0);
        EXPECT_FALSE(complete(ConditionIds::DRAWER_CLOCK_SOLVED));
        EXPECT_EQ(DrawerClock6::currentBarList, c.states);
    }
    // Ten presses bring a wheel round: 9 goes to 0.
    setTime({1, 1, 1, 10});
    EXPECT_EQ(shownDigit(3), 9);
    press(3);
    EXPECT_EQ(shownDigit(3), 0);
    EXPECT_EQ(DrawerClock6::currentBarList[3], 1);
    seconds(1.0);
    EXPECT_FALSE(complete(ConditionIds::DRAWER_CLOCK_SOLVED));
}

TEST_F(DrawerClockTest, TheSolvedClockEscapesOnceIntoANewPlaySceneInTheHotelByDay) {
    openClock(true);
    ASSERT_FALSE(complete(ConditionIds::HOTEL_DAY_OPENING_SEEN));
    GameScene* night = game();
    setTime(ANSWER);
    // While the answer stands the screen takes no press, so nothing can move it off.
    EXPECT_FALSE(tapPath("GameScene/layer/" + wheel(0)));
    EXPECT_FALSE(tapPath("GameScene/footer/back"));
    EXPECT_FALSE(complete(ConditionIds::DRAWER_CLOCK_SOLVED));
    seconds(0.3);
    EXPECT_TRUE(complete(ConditionIds::DRAWER_CLOCK_SOLVED));
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 1);
    EXPECT_EQ(DrawerClock6::currentBarList, DrawerClock6::DEFAULT_BAR_LIST);
    EXPECT_FALSE(buttonsShown());
    EXPECT_FALSE(tapPath("GameScene/layer/" + wheel(0))) << "the screen is blocked";
    seconds(5.6);
    engine::Node* overlay = engine::Driver::find(std::string("GameScene/") + ChapterEscape::OVERLAY_NAME);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getOpacity(), 255) << "black 5.5 s after the solve";
    EXPECT_NEAR(top<DrawerClock6>()->views.at(0)->getScale(), DrawerClock6::ZOOM_SCALE, 0.01);
    EXPECT_EQ(game(), night);
    EXPECT_FALSE(AdManager::getInstance()->getFlg());
    seconds(2.0);
    EXPECT_TRUE(AdManager::getInstance()->getFlg()) << "the interstitial request at 7.5 s";
    EXPECT_EQ(game(), night);
    seconds(4.0);
    GameScene* day = game();
    ASSERT_NE(day, nullptr);
    EXPECT_NE(day, night) << "a new play scene";
    EXPECT_NE(top<Opening3>(), nullptr) << "the hotel by day's opening on top";
    int rooms = 0, openings = 0;
    for (ObjectLayer* layer : day->getObjectLayers()) {
        rooms += dynamic_cast<HotelDaytime9_12*>(layer) != nullptr;
        openings += dynamic_cast<Opening3*>(layer) != nullptr;
    }
    EXPECT_EQ(rooms, 1);
    EXPECT_EQ(openings, 1);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    seconds(10.0);
    EXPECT_EQ(game(), day) << "the scene changes once";

    // What reached the disk: the clock solved, the phone used, the way in to the new chapter.
    EXPECT_EQ(saved("Condition.csv", ConditionIds::DRAWER_CLOCK_SOLVED, "isComplate"), "1");
    EXPECT_EQ(saved("Item.csv", ItemIds::SMART_PHONE, "isUse"), "1");
    EXPECT_EQ(saved("Condition.csv", ConditionIds::BALCONY_DOOR_OPENED, "isComplate"), "1");
}

}  // namespace
