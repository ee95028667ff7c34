// The hotel by day's opening, played through and skipped (nothing before the first panel's tap,
// condition 2126 only at the very end), and its back panorama turning with the room.

#include <cmath>

#include "../HotelDayFixture.h"
#include "chapters/hotel_day/HotelDaytime9_12_BackScroll.h"
#include "data/ConditionIds.h"
#include "data/MemoManager.h"
#include "engine/ui/ImageView.h"

namespace hoteldaytest {
namespace {

// Panel nodes are numbered from 1 in the scene, while `views` counts from 0: node `1` goes with
// `views.at(0)`.
constexpr const char* PANEL1 = "GameScene/layer/Opening3/1";
constexpr const char* SKIP = "GameScene/layer/Opening3/skip";

class Opening3Test : public HotelDayTest {
protected:
    // The false leaves the opening unseen, so it starts on top of the room. Null when it is not on
    // top, which the callers check first.
    Opening3* startOpening3() {
        startDay({}, false);
        return top<Opening3>();
    }
    static engine::ui::ImageView* bar(Opening3* opening, int panel, const char* name) {
        return dynamic_cast<engine::ui::ImageView*>(opening->views.at(static_cast<size_t>(panel))->getChildByName(name));
    }
    // The end state shared by the played and the skipped opening: the room alone on the stack, the
    // condition recorded, and the buttons, the touches and the memo all working again. One of
    // these left off would leave the player stuck in a room that looks normal.
    void expectPlayGivenBack() {
        EXPECT_NE(top<HotelDaytime9_12>(), nullptr);
        EXPECT_EQ(depth(), 1u);
        EXPECT_TRUE(complete(ConditionIds::HOTEL_DAY_OPENING_SEEN));
        EXPECT_TRUE(buttonsShown());
        EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
        EXPECT_TRUE(MemoManager::getInstance()->memoEnabled);
    }
};

TEST_F(Opening3Test, PlayedThroughItRunsThePanelsWithTheirBandsAndGivesThePlayBackAt22Seconds) {
    writableFile("texture/View10 3.png");
    writableFile("texture/View9 3.png");
    writableFile("texture/TelephoneView11 4.png");
    Opening3* opening = startOpening3();
    ASSERT_NE(opening, nullptr);
    EXPECT_FALSE(MemoManager::getInstance()->memoEnabled);
    EXPECT_NE(bar(opening, 0, "obj_top")->getRenderFile().find("texture/View10 3.png"), std::string::npos);
    EXPECT_EQ(bar(opening, 0, "object_bottom")->getColor(), engine::Color3B::BLACK) << "no picture shipped";
    EXPECT_FLOAT_EQ(bar(opening, 0, "object_bottom")->getScaleX(), 2.3f);
    // The first second the panel takes no tap; then it waits for one.
    tapNode(node(PANEL1));
    // Longer than the dead first second, so a counter still at 0 shows two things: the early tap
    // was not kept for later, and no timer starts the panels.
    seconds(5.0);
    EXPECT_EQ(opening->counter, 0) << "nothing starts by itself";
    EXPECT_FALSE(tapPath(SKIP)) << "the skip button is out of reach before the start";
    ASSERT_TRUE(tapPath(PANEL1));
    seconds(0.1);
    EXPECT_EQ(opening->counter, 1);
    seconds(5.5);  // 5.6 s after the tap: panel 2, bands "View9"
    EXPECT_TRUE(opening->views.at(1)->isVisible());
    EXPECT_NE(bar(opening, 1, "obj_top")->getRenderFile().find("texture/View9 3.png"), std::string::npos);
    seconds(5.5);  // 11.1 s: panel 3, bands "TelephoneView11"
    EXPECT_TRUE(opening->views.at(2)->isVisible());
    EXPECT_NE(bar(opening, 2, "object_bottom")->getRenderFile().find("texture/TelephoneView11 4.png"),
              std::string::npos);
    // The opening leaves the stack well before it is finished. Code that takes the room being on
    // top as the end of the opening would act about three seconds early.
    seconds(8.0);  // 19.1 s: popped under the black overlay, the condition still open
    EXPECT_NE(top<HotelDaytime9_12>(), nullptr);
    EXPECT_FALSE(complete(ConditionIds::HOTEL_DAY_OPENING_SEEN));
    seconds(3.1);  // 22.2 s
    expectPlayGivenBack();
    EXPECT_TRUE(faultLines().empty()) << faultLines().front();
}

// The closing runs its full length however early the skip comes: still unrecorded 6 s after it,
// recorded by 7.2 s.
TEST_F(Opening3Test, SkippedRightAfterTheFirstTapItStillTakesTheFullClosingAndRecordsItsEnd) {
    Opening3* opening = startOpening3();
    ASSERT_NE(opening, nullptr);
    seconds(1.0);
    ASSERT_TRUE(tapPath(PANEL1));
    seconds(0.1);
    ASSERT_TRUE(tapPath(SKIP));
    EXPECT_FALSE(tapPath(SKIP)) << "every touch is swallowed while it closes";
    seconds(6.0);
    EXPECT_FALSE(complete(ConditionIds::HOTEL_DAY_OPENING_SEEN)) << "recorded only at the very end";
    seconds(1.2);
    expectPlayGivenBack();
    // This reaches 19.3 s after the first tap, past the moments when panels 2 and 3 and the pop
    // would have come. A step still running would show by then, for example by popping the room.
    seconds(12.0);
    EXPECT_EQ(depth(), 1u) << "no step of the panels is left over";
}

// 8 s after the tap the second panel is up and the condition is still open, so ending the app here
// must lose the opening's progress and start it over.
TEST_F(Opening3Test, LeftBeforeItsEndItIsShownAgainAtTheNextStart) {
    Opening3* opening = startOpening3();
    ASSERT_NE(opening, nullptr);
    seconds(1.0);
    ASSERT_TRUE(tapPath(PANEL1));
    seconds(8.0);
    kill();
    startDay({}, false);
    EXPECT_NE(top<Opening3>(), nullptr);
    EXPECT_FALSE(complete(ConditionIds::HOTEL_DAY_OPENING_SEEN));
}

// Four steps one way add up to 1543.2336, more than one strip width of 1280, so the turns below
// are sure to pass a wrap.
constexpr float SHIFT = 385.8084f;
constexpr float STRIP_WIDTH = 1280.0f;

class PanoramaTest : public HotelDayTest {
protected:
    static HotelDaytime9_12_BackScroll* panorama() { return game()->hotelDaytimeBack; }
    // A missing strip gives NAN, which fails every EXPECT_NEAR it reaches, so a renamed node can't
    // pass as one that stands still.
    static float x(const char* name) {
        engine::Node* strip = panorama()->getChildren().front()->getChildByName(name);
        return strip ? strip->getPositionX() : NAN;
    }
};

TEST_F(PanoramaTest, EveryTurnGlidesBothStripsOneStepAndTheyWrapWithoutAGap) {
    startDay();
    ASSERT_NE(panorama(), nullptr);
    const char* const strips[] = {"1", "2", "obj1", "obj2"};
    struct Turn {
        const char* arrow;
        float shift;
    };
    for (const Turn& turn : {Turn{"left", SHIFT}, Turn{"left", SHIFT}, Turn{"left", SHIFT}, Turn{"left", SHIFT},
                             Turn{"right", -SHIFT}, Turn{"right", -SHIFT}}) {
        SCOPED_TRACE(turn.arrow);
        float before[4];
        for (int i = 0; i < 4; ++i) before[i] = x(strips[i]);
        ASSERT_TRUE(tapPath(std::string("GameScene/footer/") + turn.arrow));
        seconds(1.1);
        for (int i = 0; i < 4; ++i) {
            // With a wrap, a step of 385.8084 reads as 385.8084 - 2560 = -2174.1916. Taking the
            // step off leaves -2560, whose remainder is 0, so the step comes out again. A real
            // error of 3 would stay as 3 and fail.
            float moved = x(strips[i]) - before[i];
            // A wrap in between moves a copy by twice the strip's width.
            float unwrapped = turn.shift + std::remainder(moved - turn.shift, 2 * STRIP_WIDTH);
            EXPECT_NEAR(unwrapped, turn.shift, 0.01f) << strips[i];
        }
        // The members must follow the sides, not the nodes. With copies at 5 and 1285, the second
        // wraps to -1275 and is from then on the left one; without that exchange the distance
        // would come out negative.
        for (auto [left, right] : {std::pair{panorama()->leftStrip, panorama()->rightStrip},
                                   std::pair{panorama()->leftObject, panorama()->rightObject}}) {
            EXPECT_LE(left->getPositionX(), 0.0f);
            EXPECT_GE(right->getPositionX(), 0.0f);
            EXPECT_NEAR(right->getPositionX() - left->getPositionX(), STRIP_WIDTH, 0.01f);
        }
    }
}

// The second turn starts 0.3 s into the first. If it stopped or replaced the first glide, the
// strip would end away from its start.
TEST_F(PanoramaTest, TwoQuickTurnsTheOtherWayRunTogetherAndCancelOut) {
    startDay();
    float start = x("obj1");
    HotelDaytime9_12_BackScroll* back = panorama();
    // `scroll` takes its direction from the game, so the direction is set before each call.
    game()->scrollDirection = GameScene::LEFT;
    back->scroll();
    seconds(0.3);
    game()->scrollDirection = GameScene::RIGHT;
    back->scroll();
    seconds(1.2);
    EXPECT_NEAR(x("obj1"), start, 0.01f);
}

}  // namespace
}  // namespace hoteldaytest
