// The hotel's night panorama: every turn moves all four strips by 1028 x 0.3753 (right on a left
// turn), whatever wall the room faces, and each pair wraps on its own so that its strips stay end
// to end.

#include <cmath>

#include "HotelNightFixture.h"
#include "chapters/hotel_night/HotelNight5_8_BackScroll.h"

namespace hotelnight {
namespace {

constexpr float SHIFT = 385.8084f;
constexpr float STRIP_WIDTH = 1280.0f;

class BackScrollTest : public HotelNightTest {
protected:
    static HotelNight5_8_BackScroll* panorama() { return game()->hotelNightBack; }
    static float x(const char* name) {
        engine::Node* strip = panorama()->getChildren().front()->getChildByName(name);
        return strip ? strip->getPositionX() : NAN;
    }
    // The move a strip made, taken modulo the strip width that a wrap adds or takes away.
    static float unwrapped(float moved, float expected) {
        return expected + std::remainder(moved - expected, STRIP_WIDTH);
    }
    static void expectEndToEnd(engine::Node* left, engine::Node* right) {
        EXPECT_LT(left->getPositionX(), 0.0f);
        EXPECT_GT(right->getPositionX(), 0.0f);
        EXPECT_NEAR(right->getPositionX() - left->getPositionX(), STRIP_WIDTH, 0.01f);
    }
};

TEST_F(BackScrollTest, EveryTurnMovesAllFourStripsByTheSameShiftWhateverTheWall) {
    startHotel();
    ASSERT_NE(panorama(), nullptr);
    const char* const strips[] = {"1", "2", "obj1", "obj2"};
    struct Turn {
        const char* arrow;
        int from;
        float shift;
    };
    // Round the room and back: left from the front, from the left wall, right from the back ...
    for (const Turn& turn : {Turn{"left", FRONT, SHIFT}, Turn{"left", LEFT, SHIFT}, Turn{"right", BACK, -SHIFT},
                             Turn{"right", LEFT, -SHIFT}, Turn{"right", FRONT, -SHIFT}, Turn{"right", RIGHT, -SHIFT}}) {
        SCOPED_TRACE(std::string(turn.arrow) + " from wall " + std::to_string(turn.from));
        ASSERT_EQ(room()->getCurrentDirection(), turn.from);
        float before[4];
        for (int i = 0; i < 4; ++i) before[i] = x(strips[i]);
        ASSERT_TRUE(tapPath(std::string("GameScene/footer/") + turn.arrow));
        seconds(1.1);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(unwrapped(x(strips[i]) - before[i], turn.shift), turn.shift, 0.01f) << strips[i];
        expectEndToEnd(panorama()->leftStrip, panorama()->rightStrip);
        expectEndToEnd(panorama()->leftObject, panorama()->rightObject);
    }
}

TEST_F(BackScrollTest, ThePairsWrapIndependently) {
    startHotel();
    HotelNight5_8_BackScroll* back = panorama();
    ASSERT_NE(back, nullptr);
    engine::Node* stripLeft = back->leftStrip;
    engine::Node* objectLeft = back->leftObject;
    ASSERT_TRUE(tapPath("GameScene/footer/left"));
    // Frame by frame through the turn: each pair wraps once, in a frame of its own.
    int stripWrap = -1;
    int objectWrap = -1;
    for (int frame = 0; frame < 70; ++frame) {
        frames(1);
        if (stripWrap < 0 && back->leftStrip != stripLeft) stripWrap = frame;
        if (objectWrap < 0 && back->leftObject != objectLeft) objectWrap = frame;
    }
    EXPECT_GE(stripWrap, 0);
    EXPECT_GE(objectWrap, 0);
    EXPECT_NE(stripWrap, objectWrap);
    expectEndToEnd(back->leftStrip, back->rightStrip);
    expectEndToEnd(back->leftObject, back->rightObject);
}

TEST_F(BackScrollTest, LoadChangesNothing) {
    startHotel({{1034, 1038, 1040, 1043}, {2011, 2112}});
    const float before[] = {x("1"), x("2"), x("obj1"), x("obj2")};
    panorama()->load();
    const float after[] = {x("1"), x("2"), x("obj1"), x("obj2")};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(after[i], before[i]);
}

}  // namespace
}  // namespace hotelnight
