// The evening hotel's part of the closing sequence: the beach room's hand-over pushes a new hotel
// room as the fifth layer with its right wall shown at once; that room records 2245, shows its
// evening sky, fades the massage figure in and pops itself on the black screen 7.5 s after it was
// made, the play scene's panoramas following the stack; later hotels start nothing again, and
// the stage's reset lets the sequence run anew.

#include "HotelRoomFixture.h"
#include "chapters/evening_beach/BeachEvening29_33_FrontScroll.h"
#include "chapters/evening_beach/BeachEvening_29_33.h"
#include "chapters/evening_hotel/HotelEvening25_28_BackScroll.h"
#include "chapters/evening_town/KarsunEvening21_24_BackScroll.h"
#include "data/ConditionIds.h"
#include "framework/GameManager.h"
#include "framework/SceneManager.h"

namespace eveninghotel {
namespace {

using H = HotelEvening25_28;

class ClosingTest : public HotelRoomTest {
protected:
    // The town, two close-ups standing for the fence and the gate, and the beach room on top.
    void onTheBeach(const playtest::Progress& progress) {
        startEvening(progress);
        pushOver<IceShop22>();
        pushOver<IceShop22>();
        pushOver<BeachEvening_29_33>();
        roomName = HOTEL;
    }
    // The beach's hand-over as its redraw makes it, input blocked as the hammock leaves it.
    void handOver() {
        GameManager::getInstance()->beginIgnoringInteractionEvents(10.0f);
        H* room = H::create();
        ASSERT_NE(room, nullptr);
        room->faceAtOnce(RIGHT);
        game()->addObjectLayer(room);
    }
};

TEST_F(ClosingTest, TheFifthLayerHotelPlaysTheEndAndLeavesThePlayerOnTheBeach) {
    onTheBeach({{}, {ConditionIds::EVENING_HAMMOCK_CUT}});
    EXPECT_TRUE(game()->beachEveningFront->isVisible());
    handOver();
    ASSERT_NE(hotel(), nullptr);
    EXPECT_EQ(depth(), 5u);
    EXPECT_TRUE(complete(ConditionIds::CLOSING_MASSAGE_SHOWN));
    EXPECT_TRUE(hotel()->sky_evening->isVisible());
    EXPECT_EQ(hotel()->getCurrentDirection(), RIGHT);
    EXPECT_TRUE(shownOnWall(RIGHT, "bed_massage"));
    EXPECT_FALSE(wallNode(FRONT, "tv")->getParent()->isVisible());
    EXPECT_FALSE(game()->beachEveningFront->isVisible());
    EXPECT_FALSE(game()->hotelEveningBack->isVisible());
    EXPECT_TRUE(game()->karsunEveningBack->isVisible());
    EXPECT_EQ(hotel()->massage26->getOpacity(), 0) << "transparent until 3 s";
    seconds(3.0);
    EXPECT_LT(hotel()->massage26->getOpacity(), 255);
    seconds(1.1);
    EXPECT_EQ(hotel()->massage26->getOpacity(), 255);
    seconds(7.5 - 4.1 - 0.1);
    EXPECT_NE(hotel(), nullptr) << "the black fade is not yet at its dark moment";
    seconds(0.3);
    EXPECT_EQ(depth(), 4u);
    EXPECT_NE(top<BeachEvening_29_33>(), nullptr);
    EXPECT_TRUE(game()->beachEveningFront->isVisible());
    EXPECT_FALSE(game()->karsunEveningBack->isVisible());
}

TEST_F(ClosingTest, AfterTheResetTheSequenceRunsAgainAndBeforeItNothingStarts) {
    onTheBeach({{}, {ConditionIds::EVENING_HAMMOCK_CUT, ConditionIds::CLOSING_MASSAGE_SHOWN}});
    handOver();
    EXPECT_FALSE(hotel()->sky_evening->isVisible()) << "recorded already: no second end";
    seconds(9.0);
    EXPECT_NE(hotel(), nullptr);
    EXPECT_EQ(hotel()->massage26->getOpacity(), 255) << "the figure waits for its massage";

    ProgressManager::getInstance()->resetGingerBread();
    H* fresh = H::create();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(complete(ConditionIds::CLOSING_MASSAGE_SHOWN)) << "2242 is cleared too: nothing starts";
    EXPECT_FALSE(fresh->sky_evening->isVisible());
    EXPECT_EQ(fresh->massage26->getOpacity(), 0);
    EXPECT_TRUE(fresh->bed26->isVisible());
}

}  // namespace
}  // namespace eveninghotel
