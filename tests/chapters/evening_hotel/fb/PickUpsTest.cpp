// The one-time pick-ups of the front and back views: each close-up that holds one stays
// reachable from its opener, also across a restart, until its item is taken, and never shows it
// again after.

#include <functional>
#include <string>
#include <vector>

#include "FbFixture.h"
#include "chapters/evening_hotel/BeachChair28.h"
#include "chapters/evening_hotel/Door25.h"
#include "chapters/evening_hotel/Door28.h"
#include "chapters/evening_hotel/Parasol28.h"
#include "chapters/evening_hotel/Table25.h"
#include "chapters/evening_hotel/TvBoard25.h"
#include "chapters/evening_hotel/TvBoardLeft25.h"
#include "chapters/evening_hotel/TvBoardRight25.h"
#include "chapters/evening_hotel/Washbasin28.h"
#include "chapters/evening_hotel/WashbasinLeft28.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace eveninghotelfb {
namespace {

struct PickUp {
    const char* name;
    int item;
    playtest::Progress progress;
    // The close-up the room's spot opens, its spot that leads on, and the close-up that holds it.
    std::function<ObjectLayer*()> opener;
    const char* openerLayer;
    const char* spot;
    const char* layer;
    // Tapped in the close-up before the pick-up can be taken ("" for none).
    const char* first;
    const char* node;
};

const PickUp PICK_UPS[] = {
    {"donuts on the table", ItemIds::DOUGHNUTS, {}, [] { return Door25::create(); }, "Door25", "touch", "Table25", "",
     "donuts"},
    {"scissors in the left drawer", ItemIds::EVENING_SCISSORS,
     {{}, {ConditionIds::EVENING_TV_LEFT_DRAWER_LOCK_SOLVED, ConditionIds::EVENING_TV_LEFT_DRAWER_OPENED}},
     [] { return TvBoard25::create(); }, "TvBoard25", "left", "TvBoardLeft25", "touch", "open/item"},
    {"sharpener in the right drawer", ItemIds::SHARPENER,
     {{}, {ConditionIds::EVENING_TV_RIGHT_DRAWER_LOCK_SOLVED, ConditionIds::EVENING_TV_RIGHT_DRAWER_OPENED}},
     [] { return TvBoard25::create(); }, "TvBoard25", "right", "TvBoardRight25", "touch", "open/item"},
    {"toothbrush in the washbasin drawer", ItemIds::TOOTHBRUSH, {}, [] { return Washbasin28::create(); }, "Washbasin28",
     "left", "WashbasinLeft28", "touch", "open/item"},
    {"flower on the beach chair (bonus)", ItemIds::BEACH_CHAIR_FLOWER, {{}, {ConditionIds::PARASOL_FLOAT_BURST}},
     [] { return Door28::create(); }, "Door28", "touch", "BeachChair28", "", "flower"},
};

class PickUpsTest : public FbTest {
protected:
    void reach(const PickUp& p) {
        game()->addObjectLayer(p.opener());
        seconds(0.2);
        ASSERT_TRUE(tapIn(p.openerLayer, p.spot, 0.2));
        ASSERT_TRUE(namedOnTop(p.layer));
        if (*p.first) {
            ASSERT_TRUE(tapIn(p.layer, p.first, 0.3));
        }
    }
    // Back to the evening room.
    void leave() {
        while (depth() > 1) back();
    }
};

TEST_F(PickUpsTest, EachPickUpStaysReachableUntilTakenAndIsGoneAfter) {
    for (const PickUp& p : PICK_UPS) {
        SCOPED_TRACE(p.name);
        restart();
        playtest::Progress progress = p.progress;
        progress.completed.push_back(ConditionIds::ICE_CONES_SOLVED);
        startEvening(progress);
        for (int visit = 0; visit < 2; ++visit) {
            reach(p);
            EXPECT_TRUE(takeable(p.layer, p.node));
            leave();
        }
        // The app ends and starts again: still there.
        kill();
        startEvening();
        reach(p);
        ASSERT_TRUE(takeable(p.layer, p.node));
        ASSERT_TRUE(tapIn(p.layer, p.node, 0.6));
        EXPECT_TRUE(got(p.item));
        EXPECT_EQ(saved("Item.csv", p.item, "isGet"), "1");
        closeItemView();
        seconds(0.5);
        leave();
        reach(p);
        EXPECT_FALSE(shownIn(p.layer, p.node)) << "taken once";
        leave();
    }
}

TEST_F(PickUpsTest, AFullBarLeavesThePickUpInTheDrawer) {
    openHotel<WashbasinLeft28>();
    std::vector<int> held;
    for (int id = 1113; held.size() < 14; ++id)
        if (id != ItemIds::TOOTHBRUSH) held.push_back(id);
    for (int id : held) hold(id);
    ASSERT_EQ(ItemManager::getInstance()->getCurrentItemCount(), 14);
    ASSERT_TRUE(tapIn("WashbasinLeft28", "touch", 0.3));
    ASSERT_TRUE(tapIn("WashbasinLeft28", "open/item", 0.5));
    EXPECT_FALSE(got(ItemIds::TOOTHBRUSH));
    EXPECT_TRUE(dialogShown());
    EXPECT_TRUE(shownIn("WashbasinLeft28", "open/item"));
}

}  // namespace
}  // namespace eveninghotelfb
