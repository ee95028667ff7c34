// The evening hotel's left view (view 27) played through the driver from set progress: the
// balcony door's chain, the fireplace wall, the fire put out with the extinguisher (its timeline,
// touches during it, the nipper behind it) and the aquarium where the fish net wins a bonus
// collectible; every close-up re-entered after each step.

#include <string>
#include <vector>

#include "HotelRoomFixture.h"
#include "chapters/evening_hotel/Aquarium27.h"
#include "chapters/evening_hotel/Balcony27.h"
#include "chapters/evening_hotel/BalconyParasol27.h"
#include "chapters/evening_hotel/Door27.h"
#include "chapters/evening_hotel/Fireplace27.h"
#include "chapters/evening_hotel/FireplaceView27.h"
#include "data/ItemIds.h"
#include "framework/FrameworkCommon.h"
#include "ui/BonusListLayer.h"

namespace eveninghotel {
namespace {

// These are layer names, not node names: FIRE is the close-up, while the flames in it are its node
// "fire".
constexpr const char* WALL = "FireplaceView27";
constexpr const char* FIRE = "Fireplace27";
constexpr const char* AQUARIUM = "Aquarium27";

class LeftViewTest : public HotelRoomTest {
protected:
    // The room's fireplace, then the fire or the aquarium on it.
    void openFromWall(const char* spot) {
        // A failed ASSERT in here ends this helper but not the test that called it, which is why
        // some tests check the top layer again afterwards.
        ASSERT_TRUE(tapHotel(LEFT, "fireplace"));
        ASSERT_NE(top<FireplaceView27>(), nullptr);
        ASSERT_TRUE(tapIn(WALL, spot, 0.2));
    }
    // Taps the screen point at the node's centre, so whatever lies uppermost there gets the touch.
    // It does not assert that the node was hit, which suits nodes that are covered or blocked.
    void tapAt(const std::string& layer, const std::string& node) {
        engine::Driver().tap(engine::Driver::worldCentre(nodeIn(layer, node)));
        seconds(0.3);
    }
};

TEST_F(LeftViewTest, TheBalconyDoorLeadsToTheBalconyAndItsParasolAndBackAgain) {
    // The first list holds items already used, so the phone box key is spent before the room is
    // entered.
    enterHotel({{ItemIds::EVENING_PHONE_BOX_KEY}, {}});
    ASSERT_TRUE(tapHotel(LEFT, "door"));
    ASSERT_NE(top<Door27>(), nullptr);
    ASSERT_TRUE(tapIn("Door27", "touch", 0.2));
    ASSERT_NE(top<Balcony27>(), nullptr);
    ASSERT_TRUE(tapIn("Balcony27", "touch", 0.2));
    ASSERT_NE(top<BalconyParasol27>(), nullptr);
    // Town, shop and hotel make three layers; the door, balcony and parasol make six, so three
    // steps back end on the hotel.
    EXPECT_EQ(depth(), 6u);
    for (int i = 0; i < 3; ++i) back();
    EXPECT_NE(hotel(), nullptr);
}

TEST_F(LeftViewTest, TheExtinguisherPutsTheFireOutOnItsTimelineAndTheNipperIsTakenAfter) {
    enterHotel({}, {ItemIds::FIRE_EXTINGUISHER});
    openFromWall("fireplace");
    ASSERT_NE(top<Fireplace27>(), nullptr);
    EXPECT_TRUE(shownIn(WALL, "fire"));
    EXPECT_TRUE(shownIn(FIRE, "fire"));
    // The fire's area lies over the nipper: a tap there takes nothing while it burns.
    tapAt(FIRE, "nipper");
    EXPECT_FALSE(got(ItemIds::EVENING_NIPPER));
    EXPECT_FALSE(used(ItemIds::FIRE_EXTINGUISHER)) << "a tap with nothing selected uses nothing";

    // The drag starts the timeline, and the extinguisher counts as used at once, long before the
    // fire is out. The times noted below run from this use.
    useOn(ItemIds::FIRE_EXTINGUISHER, FIRE, "touch", true, [] { return used(ItemIds::FIRE_EXTINGUISHER); });
    EXPECT_FALSE(buttonsShown());
    EXPECT_GT(opacityIn(FIRE, "action"), 0);
    // Still short of 2 s, so the spray must not have sounded; with the next step this pins its
    // start to a window of about 0.2 s.
    seconds(1.85);
    EXPECT_EQ(played(SoundManager::fileName::SPRAY), 0);
    seconds(0.2);  // 2.1 s
    EXPECT_EQ(played(SoundManager::fileName::SPRAY), 1);
    EXPECT_EQ(opacityIn(FIRE, "fire"), 255);
    seconds(1.4);  // 3.5 s: half faded
    EXPECT_GT(opacityIn(FIRE, "fire"), 0);
    EXPECT_LT(opacityIn(FIRE, "fire"), 255);
    // The tap itself runs the clock for 0.3 s, from 3.5 to 3.8 s, which is why the next 0.4 s ends
    // near 4.2 s.
    tapAt(FIRE, "nipper");
    EXPECT_FALSE(got(ItemIds::EVENING_NIPPER)) << "input is blocked for 5 s";
    seconds(0.4);  // ~4.2 s
    EXPECT_FALSE(shownIn(FIRE, "touch"));
    EXPECT_LT(opacityIn(FIRE, "action"), 255);
    seconds(1.0);  // ~5.2 s
    EXPECT_EQ(opacityIn(FIRE, "action"), 0);
    EXPECT_TRUE(buttonsShown());
    // The same spot that gave nothing twice before now yields the nipper, as the fire's area is
    // gone and the 5 s block is over.
    ASSERT_TRUE(tapIn(FIRE, "nipper", 0.5));
    EXPECT_TRUE(got(ItemIds::EVENING_NIPPER));
    closeItemView();
    back();
    EXPECT_FALSE(shownIn(WALL, "fire"));
    EXPECT_FALSE(shownIn(WALL, "nipper"));

    // Re-entered: no fire, no area, no spray again.
    engine::AudioEngine::getInstance().clearPlayed();
    ASSERT_TRUE(tapIn(WALL, "fireplace", 1.0));
    EXPECT_FALSE(shownIn(FIRE, "fire"));
    EXPECT_FALSE(shownIn(FIRE, "touch"));
    EXPECT_FALSE(shownIn(FIRE, "nipper"));
    // The played sounds were cleared before this visit, so the first spray does not count here.
    EXPECT_EQ(played(SoundManager::fileName::SPRAY), 0);
    back();
    back();
    faceHotel(LEFT);
    EXPECT_FALSE(shownOnWall(LEFT, "fire"));
    EXPECT_FALSE(shownOnWall(LEFT, "nipper"));
}

TEST_F(LeftViewTest, TheExtinguisherSelectedAndTappedOnTheFireWorksOnceAsADropDoes) {
    enterHotel({}, {ItemIds::FIRE_EXTINGUISHER});
    openFromWall("fireplace");
    useOn(ItemIds::FIRE_EXTINGUISHER, FIRE, "touch", false, [] { return used(ItemIds::FIRE_EXTINGUISHER); });
    // The spray has started: a second use finds the item gone and starts nothing.
    top<Fireplace27>()->mix();
    // Longer than the whole 5 s timeline, so a second run begun by the extra mix() would have
    // added its own spray at about 2 s.
    seconds(5.5);
    EXPECT_EQ(played(SoundManager::fileName::SPRAY), 1);
    EXPECT_FALSE(shownIn(FIRE, "touch"));
    EXPECT_TRUE(buttonsShown());
}

TEST_F(LeftViewTest, TheFireAndTheAquariumRefuseOtherItemsAndDropsBesideThem) {
    struct Case {
        const char* layer;
        Drop drop;
    };
    const std::vector<Case> cases = {
        {FIRE, {"the net on the fire", ItemIds::EVENING_FISH_NET, true}},
        {FIRE, {"the extinguisher beside the fire", ItemIds::FIRE_EXTINGUISHER, false}},
        {AQUARIUM, {"the extinguisher in the water", ItemIds::FIRE_EXTINGUISHER, true}},
        {AQUARIUM, {"the net beside the water", ItemIds::EVENING_FISH_NET, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drop.name);
        enterHotel();
        // Compared as a string because == on two const char* compares addresses, not text.
        openFromWall(std::string(c.layer) == FIRE ? "fireplace" : "aquarium");
        dropItem(c.drop, c.layer, "touch", engine::Vec2(600, 700));
        // Beyond the 2 s at which the spray or the catch would come, so a wrongly accepted item
        // would show.
        seconds(2.5);
        EXPECT_FALSE(used(c.drop.item));
        EXPECT_EQ(played(SoundManager::fileName::SPRAY) + played(SoundManager::fileName::GREATE), 0);
        EXPECT_TRUE(buttonsShown());
        // A fresh start keeps one case's items and layers out of the next.
        restart();
    }
}

TEST_F(LeftViewTest, TheNetInTheAquariumWinsTheCollectibleTwoSecondsOn) {
    enterHotel({{ItemIds::FIRE_EXTINGUISHER}, {}}, {ItemIds::EVENING_FISH_NET});
    openFromWall("aquarium");
    ASSERT_NE(top<Aquarium27>(), nullptr);
    EXPECT_FALSE(shownIn(AQUARIUM, "fire")) << "the fire is out";
    EXPECT_TRUE(shownIn(AQUARIUM, "flower"));
    // Taken before the catch, so the later check measures the gain of one and not a fixed total.
    const int count = BonusListLayer::getGingerCount();
    // The start is recognised by its sound, since the net is not yet used at this point and cannot
    // serve as the sign.
    useOn(ItemIds::EVENING_FISH_NET, AQUARIUM, "touch", true,
          [] { return played(SoundManager::fileName::GREATE) > 0; });
    EXPECT_FALSE(used(ItemIds::EVENING_FISH_NET)) << "the net is used only at the catch";
    EXPECT_FALSE(buttonsShown());
    // The catch lands 2 s after the drop: nothing is won at 1.9 s, and the next 0.1 s brings the
    // item, the count and the used net together.
    seconds(1.9);
    EXPECT_FALSE(got(ItemIds::AQUARIUM_FLOWER));
    seconds(0.1);
    EXPECT_TRUE(used(ItemIds::EVENING_FISH_NET));
    EXPECT_TRUE(got(ItemIds::AQUARIUM_FLOWER));
    EXPECT_EQ(BonusListLayer::getGingerCount(), count + 1);
    EXPECT_EQ(played(SoundManager::fileName::FISHING_FINISH), 1);
    EXPECT_EQ(played(SoundManager::fileName::GREATE), 1);
    closeItemView();
    EXPECT_EQ(opacityIn(AQUARIUM, "flower"), 0) << "faded out";
    back();
    EXPECT_FALSE(shownIn(WALL, "flower"));
    ASSERT_TRUE(tapIn(WALL, "aquarium", 0.5));
    EXPECT_FALSE(shownIn(AQUARIUM, "flower"));
}

TEST_F(LeftViewTest, ASecondCatchBeforeTheFirstLandsStartsNothing) {
    enterHotel({}, {ItemIds::EVENING_FISH_NET});
    openFromWall("aquarium");
    useOn(ItemIds::EVENING_FISH_NET, AQUARIUM, "touch", true,
          [] { return played(SoundManager::fileName::GREATE) > 0; });
    top<Aquarium27>()->mix();
    // Unlike the extinguisher, the net is still unused when mix() is called again, so its use
    // cannot be what stops a second run. Three seconds would let both catches land and double the
    // two sounds.
    seconds(3.0);
    EXPECT_EQ(played(SoundManager::fileName::GREATE), 1);
    EXPECT_EQ(played(SoundManager::fileName::FISHING_FINISH), 1);
}

TEST_F(LeftViewTest, TheTenthCollectibleFromTheAquariumEndsTheStage) {
    std::vector<int> others;
    // Ten ids, 1201 to 1210, less the aquarium's own leave nine; the count asserted below would
    // fail if that flower lay outside the range.
    for (int id = 1201; id <= 1210; ++id)
        if (id != ItemIds::AQUARIUM_FLOWER) others.push_back(id);
    enterHotel({}, others);
    ASSERT_EQ(BonusListLayer::getGingerCount(), 9);
    openFromWall("aquarium");
    useOn(ItemIds::EVENING_FISH_NET, AQUARIUM, "touch", true,
          [] { return played(SoundManager::fileName::GREATE) > 0; });
    seconds(2.1);
    EXPECT_EQ(BonusListLayer::getGingerCount(), 10);
    // The stage ends some time after the tenth is won, so the count is read first, while the play
    // scene still runs.
    seconds(4.0);
    EXPECT_EQ(FrameworkCommon::runningGameScene(), nullptr) << "the clear scene follows";
}

}  // namespace
}  // namespace eveninghotel
