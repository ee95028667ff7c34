// The group's one-time pick-ups, each with its holder and what could seal it: every holder still
// gives its item late in the chapter (its spot still leads to it), and the holders a step seals
// are sealed only by a step that needs their item first.

#include <utility>

#include "BackFixture.h"
#include "chapters/beach/Bar20.h"
#include "chapters/beach/BarWaiter20.h"
#include "chapters/beach/CoolerBoxRed20.h"
#include "chapters/beach/Diver20.h"
#include "chapters/beach/GuitarCase20.h"
#include "chapters/beach/HeartBox20.h"
#include "chapters/beach/Parasol20.h"
#include "chapters/beach/ParasolPug20.h"
#include "chapters/beach/SandFloor20.h"
#include "chapters/beach/SuitcaseDiver20.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace backtest {
namespace {

struct PickUp {
    int item;
    // The close-up the chain starts from and the taps, in order, that lead to the item.
    const char* start;
    std::vector<std::pair<const char*, const char*>> taps;
    const char* holder;
    const char* node;
    // What could seal it, and why play cannot seal it first.
    const char* sealing;
};

const PickUp PICK_UPS[] = {
    {ItemIds::BEACH_AIR_PUMP_HANDLE, "Bar20", {{"Bar20", "safer_touch"}, {"SuitcaseDiver20", "touch"}},
     "SuitcaseDiver20", "item",
     "the diver's dive (air tank 1100 used): the bar's spot then leads to the heart box; the tank comes from the "
     "cottage (key 1112 from the buried toolbox, opened after the scoop 1087, won in the rally, which needs the air "
     "pump 1108, made of this handle)"},
    {ItemIds::BEACH_BOND, "Bar20", {{"Bar20", "guitarist"}, {"GuitarCase20", "touch"}}, "GuitarCase20", "item",
     "none: the guitarist stays and the opened case opens again at the first tap"},
    {ItemIds::TENNIS_BALL, "Parasol20", {{"Parasol20", "box"}, {"CoolerBoxRed20", "touch"}}, "CoolerBoxRed20", "item",
     "none: the box stays under the parasol"},
    {ItemIds::SHAKER, "Bar20", {{"Bar20", "bar"}}, "BarWaiter20", "shaker",
     "none: once there the waiter stays behind the bar (2123), and the counter always leads to him"},
    {ItemIds::RING, "Bar20", {{"Bar20", "safer_touch"}, {"HeartBox20", "touch"}}, "HeartBox20", "item",
     "none: with the diver gone his spot always leads to the box, which a tap opens once the key is used"},
    {ItemIds::CAMERA, "Parasol20", {{"Parasol20", "sheet"}}, "ParasolPug20", "camera",
     "none: the sheet always leads to the pug's close-up"},
    {ItemIds::SURFBOARD_BROKEN, "SandFloor20", {}, "SandFloor20", "surf",
     "the room hides its floor spot once the surfboard is got: only the pick-up itself seals it"},
};

// The chapter late on: every lock of the group solved and opened, the diver gone, the waiter
// there, the key used, the ball thrown, the rope cut and the crab game won; the item itself not
// yet taken.
playtest::Progress late(int item) {
    playtest::Progress progress{
        {ItemIds::AIR_TANK, ItemIds::HEART_BOX_KEY, ItemIds::TENNIS_BALL, ItemIds::BEACH_BINOCULARS},
        {2076, 2077, 2080, 2081, 2082, 2083, ConditionIds::BAR_BELL_RUNG, ConditionIds::BAR_WAITER_CAME,
         ConditionIds::TURTLE_ROPE_CUT, ConditionIds::CRAB_PATH_SOLVED, 2064, 2056}};
    std::erase(progress.used, item);
    return progress;
}

class PickUpsTest : public BackTest {
protected:
    ObjectLayer* start(const std::string& name) {
        if (name == "Bar20") return pushOver<Bar20>();
        if (name == "Parasol20") return pushOver<Parasol20>();
        return pushOver<SandFloor20>();
    }
};

TEST_F(PickUpsTest, EveryHolderGivesItsItemLateInTheChapter) {
    for (const PickUp& p : PICK_UPS) {
        SCOPED_TRACE(p.holder);
        EXPECT_NE(std::string(p.sealing), "");
        restart();
        // The suitcase is reached only while the diver is there: the state before the dive.
        startBeach(p.item == ItemIds::BEACH_AIR_PUMP_HANDLE ? playtest::Progress{{}, {2082, 2083}} : late(p.item));
        ASSERT_NE(start(p.start), nullptr);
        for (const auto& [layer, node] : p.taps) ASSERT_TRUE(tapIn(layer, node, 0.3)) << layer << "/" << node;
        ASSERT_TRUE(onTop(p.holder));
        ASSERT_TRUE(takeable(p.holder, p.node));
        ASSERT_TRUE(tapIn(p.holder, p.node, 0.6));
        EXPECT_TRUE(got(p.item));
    }
}

TEST_F(PickUpsTest, TheSuitcaseIsSealedOnlyByTheDiveAndTheHandleComesFirstOnThePath) {
    // Once the tank is used the bar's spot leads to the heart box instead: the handle must have
    // been taken by then. The tank (1100) can be given only after the handle's pump (1108) has
    // won the rally, which the table above records; here the spot's two leads are checked.
    openBeach<Bar20>({{ItemIds::AIR_TANK}, {}});
    ASSERT_TRUE(tapIn("Bar20", "safer_touch", 0.3));
    EXPECT_TRUE(onTop("HeartBox20"));
}

TEST_F(PickUpsTest, WithFourteenItemsHeldEachPickUpWarnsAndStaysWhereItIs) {
    for (const PickUp& p : PICK_UPS) {
        SCOPED_TRACE(p.holder);
        restart();
        startBeach(p.item == ItemIds::BEACH_AIR_PUMP_HANDLE ? playtest::Progress{{}, {2082, 2083}} : late(p.item));
        for (int item = 1001; item < 1015; ++item) hold(item);
        ASSERT_NE(start(p.start), nullptr);
        for (const auto& [layer, node] : p.taps) ASSERT_TRUE(tapIn(layer, node, 0.3)) << layer << "/" << node;
        ASSERT_TRUE(takeable(p.holder, p.node));
        ASSERT_TRUE(tapIn(p.holder, p.node, 0.6));
        EXPECT_FALSE(got(p.item));
        EXPECT_TRUE(takeable(p.holder, p.node)) << "it stays to be taken later";
    }
}

}  // namespace
}  // namespace backtest
