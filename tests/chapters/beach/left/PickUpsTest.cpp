// The left wall's one-time items, each with its holder and what could seal it: every holder still
// gives its item in the chapter's late state (every other step of the wall done), reached through
// the close-ups a player taps through from the room's spot.

#include "LeftFixture.h"
#include "chapters/beach/CameraMan19.h"
#include "chapters/beach/CameraManBag19.h"
#include "chapters/beach/CameraManHand19.h"
#include "chapters/beach/CoolerBox19.h"
#include "chapters/beach/HeelFloor19.h"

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
    {BeachView19::SCOOP, "BeachView19", {{"BeachView19", "touch"}}, "BeachFloorScoop19/item", 0,
     "the junction leads to the net instead, but only once the scoop is got; the room's spot to the beach view "
     "keeps its scene-file visibility"},
    {CameraManBag19::ROD_TIP, "CameraMan19", {{"CameraMan19", "bag"}, {"CameraManBag19", "touch"}},
     "CameraManBag19/item", 0, "none: the opened bag opens again at the first tap"},
    {CoolerBox19::KNIFE, "CoolerBox19", {{"CoolerBox19", "touch"}}, "CoolerBox19/item", 0,
     "none: the opened box opens again at the first tap"},
    {HeelFloor19::BROKEN_HEEL, "HeelFloor19", {}, "", HeelFloor19::SCOOP,
     "none: the red sign opens the heel for good once the tower of Hanoi is solved, and the heel stays buried "
     "until it is dug out"},
    {CameraManHand19::BINOCULARS, "CameraMan19", {{"CameraMan19", "cameraman"}}, "", CameraManHand19::CAMERA,
     "none: the cameraman's hand takes the camera at any later state"},
};

// Late in the chapter: the rally won, both locks solved and opened, the toolbox dug, the tower
// solved, the pump and the heel used.
playtest::Progress late() {
    return {{BeachView19::AIR_PUMP, CoolerBoxInput19::HEEL},
            {BeachView19::RALLY_WON, CameraManBag19::LOCK_SOLVED, CameraManBag19::OPENED, CoolerBox19::LOCK_SOLVED,
             CoolerBox19::OPENED, HeelFloor19::TOOLBOX_DUG, 2009}};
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
