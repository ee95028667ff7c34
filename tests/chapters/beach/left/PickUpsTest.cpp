// The left wall's one-time items, each with its holder and what could seal it: every holder still
// gives its item in the chapter's late state (every other step of the wall done), reached through
// the close-ups a player taps through from the room's spot.

#include "LeftFixture.h"
#include "chapters/beach/CameraMan19.h"
#include "chapters/beach/CameraManBag19.h"
#include "chapters/beach/CameraManHand19.h"
#include "chapters/beach/CoolerBox19.h"
#include "chapters/beach/HeelFloor19.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace lefttest {
namespace {

struct PickUp {
    int item;
    // The close-up the room's spot opens, the taps from there to the item's holder, then the
    // item's node there (empty: an item to use, given by the holder's own step).
    const char* spot;
    std::vector<std::pair<const char*, const char*>> taps;
    const char* itemNode;
    int use;
    // What could seal it, and why play cannot seal it first.
    const char* sealing;
};

const PickUp PICK_UPS[] = {
    {ItemIds::SCOOP, "BeachView19", {{"BeachView19", "touch"}}, "BeachFloorScoop19/item", 0,
     "the junction leads to the net instead, but only once the scoop is got; the room's spot to the beach view "
     "keeps its scene-file visibility"},
    {ItemIds::BEACH_FISHING_ROD_TIP, "CameraMan19", {{"CameraMan19", "bag"}, {"CameraManBag19", "touch"}},
     "CameraManBag19/item", 0, "none: the opened bag opens again at the first tap"},
    {ItemIds::BEACH_KNIFE, "CoolerBox19", {{"CoolerBox19", "touch"}}, "CoolerBox19/item", 0,
     "none: the opened box opens again at the first tap"},
    {ItemIds::HEEL_BROKEN, "HeelFloor19", {}, "", ItemIds::SCOOP,
     "none: the red sign opens the heel for good once the tower of Hanoi is solved, and the heel stays buried "
     "until it is dug out"},
    {ItemIds::BEACH_BINOCULARS, "CameraMan19", {{"CameraMan19", "cameraman"}}, "", ItemIds::CAMERA,
     "none: the cameraman's hand takes the camera at any later state"},
};

// Late in the chapter: the rally won, both locks solved and opened, the toolbox dug, the tower
// solved, the pump and the heel used.
playtest::Progress late() {
    return {{ItemIds::BEACH_AIR_PUMP, ItemIds::HEEL},
            {ConditionIds::RALLY_WON, ConditionIds::CAMERA_MAN_BAG_LOCK_SOLVED, ConditionIds::CAMERA_MAN_BAG_OPENED,
             ConditionIds::BEACH_COOLER_BOX_LOCK_SOLVED, ConditionIds::BEACH_COOLER_BOX_OPENED,
             ConditionIds::SAND_TOOLBOX_DUG, 2009}};
}

class PickUpsTest : public LeftTest {
protected:
    void openSpot(const std::string& name) {
        if (name == "BeachView19") pushOver<BeachView19>();
        if (name == "CameraMan19") pushOver<CameraMan19>();
        if (name == "CoolerBox19") pushOver<CoolerBox19>();
        if (name == "HeelFloor19") pushOver<HeelFloor19>();
    }
};

TEST_F(PickUpsTest, EveryHolderGivesItsItemLateInTheChapter) {
    for (const PickUp& p : PICK_UPS) {
        SCOPED_TRACE(p.item);
        EXPECT_NE(std::string(p.sealing), "");
        std::vector<int> held;
        if (p.use) held.push_back(p.use);
        startBeach(late(), held);
        openSpot(p.spot);
        for (const auto& [layer, node] : p.taps) ASSERT_TRUE(tapIn(layer, node, 0.4)) << layer << "/" << node;
        if (p.use) {
            const std::string layer = p.taps.empty() ? p.spot : topName();
            ASSERT_NO_FATAL_FAILURE(dragOnto(p.use, layer, "touch"));
            seconds(4.5);
        } else {
            const std::string path = p.itemNode;
            const std::string layer = path.substr(0, path.find('/'));
            ASSERT_EQ(topName(), layer);
            ASSERT_TRUE(shownIn(layer, path.substr(path.find('/') + 1)));
            ASSERT_TRUE(tapIn(layer, path.substr(path.find('/') + 1), 0.5));
        }
        EXPECT_TRUE(got(p.item));
        restart();
    }
}

}  // namespace
}  // namespace lefttest
