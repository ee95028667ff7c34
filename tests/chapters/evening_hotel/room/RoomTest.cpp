// The evening hotel room played through the driver: the way in through the ice-cream shop and
// back, each wall's spots and what they push, the redraw from progress, the massage's end and the
// end of the closing sequence with touches during it, and the panorama behind the room.

#include <string>
#include <vector>

#include "HotelRoomFixture.h"
#include "chapters/evening_hotel/BathTab28.h"
#include "chapters/evening_hotel/Bed26.h"
#include "chapters/evening_hotel/Diver28.h"
#include "chapters/evening_hotel/Door25.h"
#include "chapters/evening_hotel/Door26.h"
#include "chapters/evening_hotel/Door27.h"
#include "chapters/evening_hotel/Door28.h"
#include "chapters/evening_hotel/FireplaceView27.h"
#include "chapters/evening_hotel/HotelEvening25_28_BackScroll.h"
#include "chapters/evening_hotel/MassageBack26.h"
#include "chapters/evening_hotel/MassageBed26.h"
#include "chapters/evening_hotel/Printer25.h"
#include "chapters/evening_hotel/TvBoard25.h"
#include "chapters/evening_hotel/Washbasin28.h"
#include "chapters/evening_town/KarsunEvening21_24_BackScroll.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace eveninghotel {
namespace {

using H = HotelEvening25_28;

// Plays the room from set progress and checks three things against each other: which layer is on
// top, which nodes its walls show, and which panorama lies behind. Most tests enter the hotel over
// the ice-cream shop, tap a spot on a wall, go back and look at the redraw that follows. The
// massage and the closing sequence run on timers that start when the room is redrawn or made, so
// their tests add up waits and look shortly before and after each mark. panoramaShown finds the
// hotel's panorama by its path and counts a missing node as not shown.
class RoomTest : public HotelRoomTest {
protected:
    bool panoramaShown() const {
        engine::Node* back = engine::Driver::find("GameScene/backGround/HotelEvening25_28_BackScroll");
        return back && back->isVisible();
    }
};

TEST_F(RoomTest, TheShopsBeachLeadsInAndTheBackButtonBackWithThePanoramaAtDepthThree) {
    startEvening({{}, {ConditionIds::ICE_CONES_SOLVED, ConditionIds::ICE_SHOP_EMPTIED}});
    pushOver<IceShop22>();
    roomName = HOTEL;
    EXPECT_FALSE(game()->hotelEveningBack->isVisible());
    ASSERT_TRUE(tapIn("IceShop22", "beach", 1.0));
    ASSERT_NE(hotel(), nullptr);
    // The town, the shop and the hotel make three layers. The hotel's panorama takes the town's
    // place at this depth, and the two change back once the hotel is left and the shop is on top.
    EXPECT_EQ(depth(), 3u);
    EXPECT_TRUE(game()->hotelEveningBack->isVisible());
    EXPECT_FALSE(game()->karsunEveningBack->isVisible());
    seconds(1.0);
    EXPECT_TRUE(shownOnWall(FRONT, "tv")) << "the room faces its front wall";
    back();
    EXPECT_NE(top<IceShop22>(), nullptr);
    EXPECT_FALSE(game()->hotelEveningBack->isVisible());
    EXPECT_TRUE(game()->karsunEveningBack->isVisible());
}

TEST_F(RoomTest, EachSpotPushesItsCloseUpAndTheBackButtonReturnsToTheRoom) {
    struct Spot {
        int wall;
        const char* node;
        // A plain function pointer is enough because the lambdas capture nothing; each one names
        // the class that its spot has to push.
        bool (*pushed)();
    };
    // Progress is empty here, so the back wall's door leads to Diver28 and not to Door28, and the
    // left wall's door is not listed because it is still hidden.
    const std::vector<Spot> spots = {
        {FRONT, "tv", [] { return top<TvBoard25>() != nullptr; }},
        {FRONT, "door", [] { return top<Door25>() != nullptr; }},
        {FRONT, "printer", [] { return top<Printer25>() != nullptr; }},
        {RIGHT, "door", [] { return top<Door26>() != nullptr; }},
        {RIGHT, "bed", [] { return top<Bed26>() != nullptr; }},
        {BACK, "door", [] { return top<Diver28>() != nullptr; }},
        {BACK, "bathtab", [] { return top<BathTab28>() != nullptr; }},
        {BACK, "washbasin", [] { return top<Washbasin28>() != nullptr; }},
        {LEFT, "fireplace", [] { return top<FireplaceView27>() != nullptr; }},
    };
    enterHotel();
    for (const Spot& spot : spots) {
        ASSERT_TRUE(tapHotel(spot.wall, spot.node)) << spot.node;
        EXPECT_TRUE(spot.pushed()) << wallName(spot.wall) << "/" << spot.node;
        EXPECT_FALSE(game()->hotelEveningBack->isVisible()) << "a close-up over the hotel shows the town's";
        back();
        EXPECT_NE(hotel(), nullptr) << spot.node;
        EXPECT_TRUE(game()->hotelEveningBack->isVisible()) << "the hotel on top as the third layer again";
    }
}

// Using GAS_CYLINDER turns the back door from Diver28 to Door28, and using EVENING_PHONE_BOX_KEY
// puts the door in the woman's place on the left wall. The second half starts over with empty
// progress to see the left wall before the key.
TEST_F(RoomTest, TheBackDoorIsTheDiversUntilTheTankIsUsedAndTheLeftDoorNeedsThePhoneKey) {
    enterHotel({{ItemIds::GAS_CYLINDER, ItemIds::EVENING_PHONE_BOX_KEY}, {}});
    EXPECT_FALSE(shownOnWall(BACK, "diver"));
    ASSERT_TRUE(tapHotel(BACK, "door"));
    EXPECT_NE(top<Door28>(), nullptr);
    back();
    EXPECT_TRUE(shownOnWall(LEFT, "door"));
    ASSERT_TRUE(tapHotel(LEFT, "door"));
    EXPECT_NE(top<Door27>(), nullptr);

    restart();
    enterHotel();
    faceHotel(LEFT);
    EXPECT_FALSE(shownOnWall(LEFT, "door"));
    EXPECT_TRUE(shownOnWall(LEFT, "woman"));
    EXPECT_FALSE(tapPath(wallPath(LEFT, "door"))) << "a hidden door takes no tap";
}

TEST_F(RoomTest, TheRedrawFollowsProgress) {
    struct Case {
        const char* name;
        playtest::Progress progress;
        std::vector<int> got;
        std::vector<Shown> shown;
    };
    // A row gives the progress, the items already got and the nodes expected shown or hidden. A
    // pick-up can depend on both: the nipper is hidden while the fire burns, shown once
    // FIRE_EXTINGUISHER is used, and hidden again when EVENING_NIPPER has been got.
    const std::vector<Case> cases = {
        {"start", {}, {},
         {{FRONT, "donuts", true}, {RIGHT, "driver", false}, {RIGHT, "fishingRod", true}, {RIGHT, "bed", true},
          {LEFT, "nipper", false}, {LEFT, "fire", true}, {LEFT, "door", false}, {LEFT, "telephone", false},
          {LEFT, "woman", true}, {BACK, "close", true}, {BACK, "diver", true}, {BACK, "floating", true},
          {BACK, "open", false}, {BACK, "woman", false}}},
        {"fire out, phone key used, fish used, tank used",
         {{ItemIds::FIRE_EXTINGUISHER, ItemIds::EVENING_PHONE_BOX_KEY, ItemIds::GAS_CYLINDER},
          {ConditionIds::PARASOL_FLOAT_BURST}}, {},
         {{LEFT, "nipper", true}, {LEFT, "fire", false}, {LEFT, "door", true}, {LEFT, "telephone", true},
          {LEFT, "woman", false}, {BACK, "close", false}, {BACK, "diver", false}, {BACK, "open", true},
          {BACK, "woman", true}}},
        {"all taken",
         {{ItemIds::FIRE_EXTINGUISHER},
          {ConditionIds::MASSAGE_DONE, ConditionIds::MASSAGE_FIGURE_GONE, ConditionIds::CLOSING_MASSAGE_SHOWN}},
         {ItemIds::DOUGHNUTS, ItemIds::EVENING_FISHING_ROD_HANDLE, ItemIds::EVENING_NIPPER, ItemIds::PORCUPINEFISH,
          ItemIds::FLAT_SCREWDRIVER},
         {{FRONT, "donuts", false}, {RIGHT, "fishingRod", false}, {RIGHT, "driver", false}, {LEFT, "nipper", false},
          {BACK, "floating", false}, {RIGHT, "bed", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enterHotel(c.progress, c.got);
        expectWalls(c.shown);
        restart();
    }
}

// Follows one spot, bed_massage, through three states: without the figure it opens nothing, with
// the figure it opens MassageBack26, and once MASSAGE_DONE is complete it opens MassageBed26.
TEST_F(RoomTest, TheMassageBedOpensNothingBeforeTheClosingSequenceThenTheMassageThenTheBed) {
    enterHotel();
    faceHotel(RIGHT);
    EXPECT_EQ(hotel()->massage26->getOpacity(), 0);
    EXPECT_TRUE(shownOnWall(RIGHT, "bed"));
    size_t before = depth();
    ASSERT_TRUE(tapPath(wallPath(RIGHT, "bed_massage")));
    seconds(0.2);
    EXPECT_EQ(depth(), before) << "no figure, no massage";

    restart();
    enterHotel({{}, {ConditionIds::EVENING_HAMMOCK_CUT, ConditionIds::CLOSING_MASSAGE_SHOWN}});
    EXPECT_EQ(hotel()->massage26->getOpacity(), 255);
    EXPECT_FALSE(shownOnWall(RIGHT, "bed"));
    ASSERT_TRUE(tapHotel(RIGHT, "bed_massage"));
    EXPECT_NE(top<MassageBack26>(), nullptr);
    back();

    // The massage done: the first redraw records 2133, shows the driver, keeps the bed hidden
    // and lets the figure fade 2.5 s on.
    ProgressManager::getInstance()->complateCondition(ConditionIds::MASSAGE_DONE);
    // The condition was set while the room was already on top, yet this tap opens the bed, so the
    // choice follows progress at the time of the tap and needs no redraw first.
    ASSERT_TRUE(tapPath(wallPath(RIGHT, "bed_massage")));
    seconds(0.2);
    ASSERT_NE(top<MassageBed26>(), nullptr);
    // No time passes with this back, so the waits below count from the redraw: at 2.4 s the figure
    // is still whole, and at 3.6 s it is gone.
    back(0.0);
    EXPECT_TRUE(complete(ConditionIds::MASSAGE_FIGURE_GONE));
    EXPECT_TRUE(shownOnWall(RIGHT, "driver"));
    EXPECT_FALSE(shownOnWall(RIGHT, "bed"));
    EXPECT_EQ(hotel()->massage26->getOpacity(), 255);
    seconds(2.4);
    EXPECT_EQ(hotel()->massage26->getOpacity(), 255);
    seconds(1.2);
    EXPECT_EQ(hotel()->massage26->getOpacity(), 0);
    EXPECT_FALSE(shownOnWall(RIGHT, "bed")) << "until the next redraw";
    // Opening the bed and closing it again causes the next redraw, which finds MASSAGE_FIGURE_GONE
    // already recorded and so shows the bed.
    ASSERT_TRUE(tapPath(wallPath(RIGHT, "bed_massage")));
    seconds(0.2);
    back();
    EXPECT_TRUE(shownOnWall(RIGHT, "bed"));
}

TEST_F(RoomTest, AnInterruptedClosingSequenceEndsInAHotelPushedFromTheShop) {
    // The hammock is cut but CLOSING_MASSAGE_SHOWN is not yet complete, the state in which making
    // the room starts the sequence. The condition is recorded at once, before the figure is seen,
    // which is why the hotel pushed later does not play it again.
    enterHotel({{}, {ConditionIds::EVENING_HAMMOCK_CUT}});
    EXPECT_TRUE(complete(ConditionIds::CLOSING_MASSAGE_SHOWN));
    EXPECT_TRUE(hotel()->sky_evening->isVisible());
    EXPECT_EQ(hotel()->massage26->getOpacity(), 0);
    seconds(2.8);
    EXPECT_EQ(hotel()->massage26->getOpacity(), 0);
    seconds(1.2);
    // At 2.8 s the figure has not begun to appear, and at 4.0 s it is fully there.
    EXPECT_EQ(hotel()->massage26->getOpacity(), 255);
    // 7.5 s after the room was made, on the black screen, the room leaves; nothing blocks input.
    seconds(7.5 - 0.1 - 4.0 - 0.2);
    // The waits add up to 7.2 s here and to 7.6 s after the next one, on either side of the 7.5 s
    // mark.
    EXPECT_NE(hotel(), nullptr);
    seconds(0.4);
    EXPECT_EQ(hotel(), nullptr);
    EXPECT_NE(top<IceShop22>(), nullptr);
    seconds(2.0);
    // A later hotel starts nothing again.
    pushOver<HotelEvening25_28>();
    // Eight seconds outlast the 7.5 s after which a second sequence would have taken this room
    // away too.
    seconds(8.0);
    EXPECT_NE(hotel(), nullptr);
    EXPECT_EQ(hotel()->massage26->getOpacity(), 255);
}

// The closing sequence still reaches its 7.5 s mark under Door26, but its pop is skipped because
// the room is not on top. Popping whatever lay on top would close the player's close-up, and the
// room is still there after going back.
TEST_F(RoomTest, AClosingPopWaitsForNoCloseUpOpenedOverTheRoomMeanwhile) {
    enterHotel({{}, {ConditionIds::EVENING_HAMMOCK_CUT}});
    ASSERT_TRUE(tapHotel(RIGHT, "door"));
    ASSERT_NE(top<Door26>(), nullptr);
    seconds(8.0);
    EXPECT_NE(top<Door26>(), nullptr) << "the room's pop takes only the room";
    back();
    EXPECT_NE(hotel(), nullptr);
}

TEST_F(RoomTest, ThePanoramaGlidesWithEachTurnAndWrapsWithoutAGap) {
    HotelEvening25_28_BackScroll* back = nullptr;
    enterHotel();
    back = game()->hotelEveningBack;
    ASSERT_NE(back, nullptr);
    // One turn moves the panorama by 1028 times 0.3753, which is 385.8084 units.
    const float step = static_cast<float>(1028.0 * 0.3753);
    EXPECT_NEAR(step, 385.8084f, 0.001f);
    const float start = back->leftStrip->getPositionX();
    // The node itself is kept, so that both measurements follow the same strip even if leftStrip
    // comes to point to the other one.
    engine::Node* first = back->leftStrip;
    ASSERT_TRUE(tapPath("GameScene/footer/left"));
    seconds(1.2);
    EXPECT_NEAR(first->getPositionX(), start + step, 0.01f) << "a left turn moves it right";
    ASSERT_TRUE(tapPath("GameScene/footer/right"));
    seconds(1.2);
    EXPECT_NEAR(first->getPositionX(), start, 0.01f);
    // Eight right turns are two full rounds of the four walls and move the panorama 3086.47 units
    // in all, so wrapping is put to the test and not just a single glide.
    for (int turn = 0; turn < 8; ++turn) {
        ASSERT_TRUE(tapPath("GameScene/footer/right"));
        seconds(1.2);
        // Both pairs are read again after each turn, since a wrap may change which piece is the
        // left one. The left piece has to lie below x = 0 and the right one above it, with exactly
        // the left one's width between them; a larger distance would open a gap and a smaller one
        // an overlap.
        for (auto [left, right] : {std::pair{back->leftStrip, back->rightStrip}, {back->leftObject, back->rightObject}}) {
            EXPECT_LT(left->getPositionX(), 0.0f) << turn;
            EXPECT_GT(right->getPositionX(), 0.0f) << turn;
            EXPECT_NEAR(right->getPositionX() - left->getPositionX(), left->getContentSize().width, 0.01f) << turn;
        }
    }
}

}  // namespace
}  // namespace eveninghotel
