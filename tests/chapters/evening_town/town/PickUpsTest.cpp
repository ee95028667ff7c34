// The one-time pick-ups of the front view: each close-up that holds one stays reachable from the
// room, also across a restart, until its item is taken, and never shows it again after; and the
// stage's reset for another play returns the room and its close-ups to their first state.

#include "TownFixture.h"
#include "chapters/evening_town/Bike21.h"
#include "chapters/evening_town/Monkey21.h"
#include "chapters/evening_town/SuitcaseYellow21.h"
#include "chapters/evening_town/SuitcaseYellowInput21.h"
#include "chapters/evening_town/TelephoneBox23.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace eveningtown {
namespace {

using PickUpsTest = TownTest;

// Describes one pick-up as data, so that a single loop can take every row through the same course:
// seen on two visits, seen again after a kill, taken, then gone. A row gives the seed that makes
// the item appear and the path to it, from the wall's spot through the close-up to the node. Two
// further tests stand outside the table: one opens the telephone box with no progress, the other
// wipes a far advanced evening and checks the walls.
struct PickUp {
    const char* name;
    int item;
    playtest::Progress progress;
    // Must not contain the row's own item, or there would be nothing left to take.
    std::vector<int> got;
    int wall;  // 0: the front
    const char* spot;
    const char* layer;
    // Tapped in the close-up before the pick-up shows ("" for none).
    const char* first;
    const char* node;
};

// The peel's row needs the banana used and the flower got, the state a finished trade leaves. The
// bike's row sets CYCLIST_RODE_AWAY as well, otherwise the first visit would start the ride and
// hold input back while the flower is tapped.
const PickUp PICK_UPS[] = {
    {"banana peel", ItemIds::BANANA_PEEL, {{ItemIds::TUKTUK_KEY, ItemIds::EVENING_BANANA}, {}},
     {ItemIds::TUKTUK_KEY, ItemIds::EVENING_BANANA, ItemIds::FLOWER}, 0, "monkey", "Monkey21", "", "peel"},
    {"bike flower (bonus)", ItemIds::BIKE_FLOWER, {{ItemIds::EVENING_RED_BRUSH}, {ConditionIds::CYCLIST_RODE_AWAY}},
     {ItemIds::EVENING_RED_BRUSH}, 0, "bike_touch", "Bike21", "", "flower"},
    {"knife in the suitcase", ItemIds::EVENING_KNIFE,
     {{},
      {ConditionIds::ICE_CONES_SOLVED, ConditionIds::EVENING_YELLOW_SUITCASE_LOCK_SOLVED,
       ConditionIds::EVENING_YELLOW_SUITCASE_OPENED}}, {}, 0, "suitcase", "SuitcaseYellow21", "touch", "item"},
};

TEST_F(PickUpsTest, EachPickUpStaysReachableUntilTakenAndIsGoneAfter) {
    for (const PickUp& p : PICK_UPS) {
        SCOPED_TRACE(p.name);
        restart();
        startEvening(p.progress, p.got);
        // The second visit shows that leaving without taking the item does not lose it.
        for (int visit = 0; visit < 2; ++visit) {
            ASSERT_TRUE(tapWall(p.wall, p.spot, 0.2));
            ASSERT_TRUE(onTop(p.layer));
            // True when the string has a first character, so "" skips the tap. The pointer is read
            // here and therefore must never be null.
            if (*p.first) {
            ASSERT_TRUE(tapIn(p.layer, p.first, 0.2));
        }
            EXPECT_TRUE(takeable(p.layer, p.node));
            back();
        }
        // The app ends and starts again: still there.
        kill();
        // No seed this time: the item has to be reachable from the saved progress alone.
        startEvening();
        ASSERT_TRUE(tapWall(p.wall, p.spot, 0.2));
        if (*p.first) {
            ASSERT_TRUE(tapIn(p.layer, p.first, 0.2));
        }
        // An assertion, since the tap and the checks after it mean nothing if the item is not
        // there.
        ASSERT_TRUE(takeable(p.layer, p.node));
        ASSERT_TRUE(tapIn(p.layer, p.node, 0.5));
        EXPECT_TRUE(got(p.item));
        EXPECT_EQ(saved("Item.csv", p.item, "isGet"), "1");
        closeItemView();
        back();
        // The spot and the first tap must go on working after the item is taken; only the item's
        // node disappears.
        ASSERT_TRUE(tapWall(p.wall, p.spot, 0.2));
        if (*p.first) {
            ASSERT_TRUE(tapIn(p.layer, p.first, 0.2));
        }
        EXPECT_FALSE(shownIn(p.layer, p.node)) << "taken once";
    }
}

TEST_F(PickUpsTest, TheLockClueIsOnTheTelephoneBoxFromTheStart) {
    openEvening<TelephoneBox23>();
    EXPECT_TRUE(shownIn("TelephoneBox23", "sticker"));
}

TEST_F(PickUpsTest, TheStagesResetReturnsTheRoomToItsFirstState) {
    startEvening({{ItemIds::TUKTUK_KEY, ItemIds::EVENING_BANANA, ItemIds::EVENING_RED_BRUSH,
                   ItemIds::EVENING_PHONE_BOX_KEY, ItemIds::EVENING_SCISSORS, 1143, 1152},
                  {2225, 2226, 2227, 2230, 2232, ConditionIds::CYCLIST_RODE_AWAY}},
                 {ItemIds::FLOWER, ItemIds::BIKE_FLOWER, 1202, 1204});
    // Called while the game is running. Opening and leaving the bike afterwards shows a close-up
    // drawn from the wiped progress and brings the room back on top before its walls are read.
    ProgressManager::getInstance()->resetGingerBread();
    pushOver<Bike21>();
    EXPECT_TRUE(shownIn("Bike21", "bike")) << "the bike is parked again";
    back();
    expectWalls({{FRONT, "tuktuk", true},       {FRONT, "restaurant", false},  {FRONT, "monkey", false},
                 {FRONT, "bike", true},         {FRONT, "flower", false},      {FRONT, "mark", false},
                 {FRONT, "flower_monkey", true}, {FRONT, "man_center", true},  {FRONT, "woman_right", false},
                 {RIGHT, "people", true},       {BACK, "bus", true},           {BACK, "ice", false},
                 {BACK, "flower_fence", true},  {LEFT, "key", true},           {LEFT, "vm", false},
                 {LEFT, "woman_telephone", true}});
    // Compared by opacity because a node can be visible and still be partly faded; 255 is fully
    // opaque.
    EXPECT_EQ(wallNode(LEFT, "pug")->getOpacity(), 255);
}

}  // namespace
}  // namespace eveningtown
