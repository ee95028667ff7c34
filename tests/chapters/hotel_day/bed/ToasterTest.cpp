// The toaster: the bread (item 1046) goes in by a drop or by a tap with it selected; a tap on the
// loaded toaster presses the lever and the slices pop six times in the fixed order, one every
// 2 s from 1.5 s, taps in between doing nothing; the run stops with the close-up.

#include <gtest/gtest.h>

#include <algorithm>

#include "BedWallFixture.h"
#include "chapters/hotel_day/Toaster10.h"
#include "data/ItemIds.h"

namespace hoteldaybed {
namespace {

// Plays the toaster close-up through simulated touches and seconds, and judges it by node opacity,
// slice height, played sounds and isBusy(). A test starts either with the bread still in the item
// bar or, through loaded(), with the bread already used. rise() and upNow() measure against the
// rest heights that loaded() stores, so they mean something only after it has run.
constexpr const char* TOASTER = "Toaster10";

class ToasterTest : public BedWallTest {
protected:
    // The loaded toaster over the room, its rest heights taken.
    Toaster10* loaded() {
        Toaster10* toaster = openDay<Toaster10>({{ItemIds::BREAD}, {}});
        // The rest heights have to be read before the lever is pressed; a height taken during a
        // pop would shift every later rise().
        rest1 = nodeIn(TOASTER, "1")->getPositionY();
        rest2 = nodeIn(TOASTER, "2")->getPositionY();
        return toaster;
    }
    float rise(int slice) const {
        return nodeIn(TOASTER, std::to_string(slice))->getPositionY() - (slice == 1 ? rest1 : rest2);
    }
    // The slice that stands out at the moment, 0 when both are in.
    int upNow() const {
        // The 1 point threshold keeps tiny offsets from counting as a pop. With both slices up
        // this gives 1, so the run test checks for that case separately.
        if (rise(1) > 1.0f) return 1;
        if (rise(2) > 1.0f) return 2;
        return 0;
    }
    float rest1 = 0.0f;
    float rest2 = 0.0f;
};

TEST_F(ToasterTest, TheBreadGoesInByADropOrByATapWithItSelected) {
    for (bool drag : {true, false}) {
        SCOPED_TRACE(drag ? "dropped" : "tapped");
        Toaster10* toaster = openDay<Toaster10>({}, {ItemIds::BREAD});
        EXPECT_EQ(opacityIn(TOASTER, "1"), 0);
        EXPECT_EQ(opacityIn(TOASTER, "2"), 0);
        // The flag chooses between a drop and a tap with the bread selected; the lambda tells
        // whether the bread was taken.
        useOn(ItemIds::BREAD, TOASTER, "touch", drag, [] { return used(ItemIds::BREAD); });
        EXPECT_EQ(played(SoundManager::fileName::GREATE), 1);
        EXPECT_FALSE(buttonsShown()) << "the header and footer hide while the bread goes in";
        seconds(1.0);
        EXPECT_EQ(opacityIn(TOASTER, "1"), 255);
        EXPECT_EQ(opacityIn(TOASTER, "2"), 255);
        EXPECT_TRUE(buttonsShown());
        EXPECT_FALSE(toaster->isBusy()) << "putting the bread in does not press the lever";
        EXPECT_EQ(game()->getItemListLayer()->slotOf(ItemIds::BREAD), -1) << "the bread left the bar";
        restart();
    }
}

TEST_F(ToasterTest, WithoutTheBreadATapDoesNothingAndOtherItemsAreRefused) {
    Toaster10* toaster = openDay<Toaster10>({}, {ItemIds::SWIM_RING});
    ASSERT_TRUE(tapIn(TOASTER, "touch", 0.3));
    EXPECT_FALSE(toaster->isBusy());
    EXPECT_EQ(played(SoundManager::fileName::DIAL_LONG), 0);
    dragOnto(ItemIds::SWIM_RING, TOASTER, "touch");
    EXPECT_FALSE(used(ItemIds::SWIM_RING));
    EXPECT_EQ(opacityIn(TOASTER, "1"), 0);
}

TEST_F(ToasterTest, TheLeverPopsTheSlicesSixTimesInTheirOrderAndTapsDuringTheRunDoNothing) {
    Toaster10* toaster = loaded();
    // No time passes after this tap, so the frames counted below start at the press.
    ASSERT_TRUE(tapIn(TOASTER, "touch", 0.0));
    EXPECT_TRUE(toaster->isBusy());
    EXPECT_EQ(played(SoundManager::fileName::DIAL_LONG), 1);
    std::vector<int> order;
    // Each pop's highest point.
    std::vector<float> peaks(Toaster10::POP_ORDER.size(), 0.0f);
    int previous = 0;
    // Frame by frame over the run: which slice goes up, when the pop sounds, taps between.
    for (int frame = 1; frame <= 60 * 13 + 30; ++frame) {
        // The loop runs 810 frames, 13.5 s; the sixth pop starts at 1.5 + 5 * 2 = 11.5 s, which
        // leaves 2 s for it to land.
        seconds(1.0 / 60);
        const int up = upNow();
        // A pop is counted only on the change from no slice up to one, so a slice that stays up
        // for many frames is entered once.
        if (up != 0 && previous == 0) order.push_back(up);
        EXPECT_FALSE(rise(1) > 1.0f && rise(2) > 1.0f) << "one slice in the air at a time";
        previous = up;
        // A tap every 1.5 s, nine over the loop, all while the toaster is busy.
        if (frame % 90 == 0) {
            ASSERT_TRUE(tapPath(pathIn(TOASTER, "touch")));
        }
        // The newest entry of order is the pop in the air. The size check keeps a seventh pop from
        // writing past peaks; the comparison of order below would then fail.
        if (up != 0 && order.size() <= peaks.size())
            peaks[order.size() - 1] = std::max(peaks[order.size() - 1], rise(up));
    }
    for (size_t i = 0; i < peaks.size(); ++i) {
        // Sampling at 60 frames a second can miss the very top, so a peak may fall up to 1 point
        // short, but may exceed the height only by rounding.
        EXPECT_NEAR(peaks[i], Toaster10::POP_HEIGHT, 1.0f) << "pop " << i;
        EXPECT_LE(peaks[i], Toaster10::POP_HEIGHT + 0.01f) << "pop " << i;
    }
    EXPECT_EQ(order, std::vector<int>(Toaster10::POP_ORDER.begin(), Toaster10::POP_ORDER.end()));
    EXPECT_EQ(played(SoundManager::fileName::RANGE), 6);
    EXPECT_EQ(played(SoundManager::fileName::DIAL_LONG), 1) << "the taps during the run started nothing";
    EXPECT_NEAR(rise(1), 0.0f, 0.01f);
    EXPECT_NEAR(rise(2), 0.0f, 0.01f);
    EXPECT_TRUE(toaster->isBusy()) << "the lever is still fading out";
    seconds(1.0);
    EXPECT_FALSE(toaster->isBusy());
    EXPECT_EQ(opacityIn(TOASTER, "lever"), 0);
    ASSERT_TRUE(tapIn(TOASTER, "touch", 0.1));
    EXPECT_TRUE(toaster->isBusy()) << "after the run a tap starts the next";
    EXPECT_EQ(played(SoundManager::fileName::DIAL_LONG), 2);
}

TEST_F(ToasterTest, TheSoundsOfTheRunComeAtTheirTimes) {
    loaded();
    ASSERT_TRUE(tapIn(TOASTER, "touch", 0.0));
    const double times[] = {1.5, 3.5, 5.5, 7.5, 9.5, 11.5};
    double now = 0.0;
    for (size_t i = 0; i < 6; ++i) {
        // Stops 0.05 s before each pop and then steps 0.1 s across it. For the second: 3.5 - 0.05
        // - 1.55 = 1.9 s, then on to 3.55 s.
        seconds(times[i] - 0.05 - now);
        EXPECT_EQ(played(SoundManager::fileName::RANGE), static_cast<int>(i)) << "before pop " << i;
        seconds(0.1);
        EXPECT_EQ(played(SoundManager::fileName::RANGE), static_cast<int>(i + 1)) << "pop " << i;
        now = times[i] + 0.05;
    }
}

TEST_F(ToasterTest, AnotherItemSelectedStillPressesTheLeverOfTheLoadedToaster) {
    openDay<Toaster10>({{ItemIds::BREAD}, {}}, {ItemIds::SWIM_RING});
    select(ItemIds::SWIM_RING);
    ASSERT_TRUE(tapIn(TOASTER, "touch", 0.1));
    EXPECT_TRUE(top<Toaster10>()->isBusy());
    EXPECT_FALSE(used(ItemIds::SWIM_RING));
}

TEST_F(ToasterTest, LeavingMidRunStopsItAndTheToasterIsIdleWhenOpenedAgain) {
    loaded();
    ASSERT_TRUE(tapIn(TOASTER, "touch", 0.0));
    // At 4 s the pops of 1.5 s and 3.5 s have sounded and the one of 5.5 s has not.
    seconds(4.0);
    EXPECT_EQ(played(SoundManager::fileName::RANGE), 2);
    back(0.3);
    EXPECT_EQ(top<Toaster10>(), nullptr);
    // Runs to well past 11.5 s, when the last pop of the abandoned run would have been due.
    seconds(12.0);
    EXPECT_EQ(played(SoundManager::fileName::RANGE), 2) << "no pop sounds once the toaster is gone";
    Toaster10* again = pushOver<Toaster10>();
    EXPECT_FALSE(again->isBusy());
    EXPECT_EQ(opacityIn(TOASTER, "1"), 255) << "loaded for good";
    EXPECT_EQ(opacityIn(TOASTER, "lever"), 0);
    // The rest heights still come from the first close-up, so this also shows that the new one
    // places its slices at the same height.
    EXPECT_NEAR(rise(1), 0.0f, 0.01f);
    EXPECT_NEAR(rise(2), 0.0f, 0.01f);
    ASSERT_TRUE(tapIn(TOASTER, "touch", 1.6));
    EXPECT_EQ(played(SoundManager::fileName::RANGE), 1) << "a fresh run";
}

}  // namespace
}  // namespace hoteldaybed
