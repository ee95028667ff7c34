// The group's one-time pick-ups, each with its holder, the taps that reach it from its hub and
// what could seal it: every holder still gives its item late in the chapter. The one holder a
// later step seals (the waiter's hand, gone with him once he is called to the bar) is sealed only
// by a step whose chain needs the ice pick first.

#include "RightFixture.h"
#include "chapters/beach/Boat18.h"
#include "chapters/beach/BoatBox18.h"
#include "chapters/beach/BoatSea18.h"
#include "chapters/beach/Cottage18.h"
#include "chapters/beach/Table18.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace righttest {
namespace {

struct PickUp {
    int item;
    const char* hub;
    // Taps from the hub to the holder, as layer and node.
    std::vector<std::pair<const char*, const char*>> taps;
    const char* holder;
    const char* node;
    const char* sealing;
};

const PickUp PICK_UPS[] = {
    {ItemIds::HEART_BOX_KEY, "Boat18", {{"Boat18", "box"}, {"BoatBox18", "touch"}}, "BoatBox18", "item",
     "none: the box stays on the boat once the line is cut and opens at a tap once its lock is solved"},
    {ItemIds::AIR_TANK, "Cottage18", {{"Cottage18", "touch"}}, "Cottage18", "item",
     "none: the hut opens at a tap once its key is used"},
    {ItemIds::BEACH_SCISSORS, "Table18", {}, "Table18", "scissors",
     "none: the scissors lie on the table from the chalk's use until they are taken"},
    {ItemIds::ICE_PICK, "Table18", {{"Table18", "table"}}, "WaiterHand18", "item",
     "the waiter called to the bar (2122) takes his hand away; the bar bell needs the air tank (1100), which "
     "needs the hut's key (1112) from the toolbox under the hammock, which the wedding book (1099) opens, "
     "which the rod (1098) fishes up, whose part (1096) the float ring gives only after the ice pick is used"},
};

// Late in the chapter: the rod, the scissors and the keys used, every lock and opening of the
// group done, the waiter at the table; only the item of the case not yet got.
playtest::Progress late(int item) {
    playtest::Progress progress{
        {ItemIds::BEACH_FISHING_ROD, ItemIds::BEACH_CHALK, ItemIds::COTTAGE_KEY, 1093},
        {ConditionIds::BOAT_BOX_LOCK_SOLVED, ConditionIds::BOAT_BOX_OPENED, ConditionIds::COTTAGE_OPENED,
         ConditionIds::CAFE_BELL_RUNG, ConditionIds::CAFE_WAITER_CAME}};
    if (item != ItemIds::BEACH_SCISSORS) progress.used.push_back(ItemIds::BEACH_SCISSORS);
    return progress;
}

class PickUpsTest : public RightTest {
protected:
    void pushHub(const std::string& hub) {
        if (hub == "Boat18") pushOver<Boat18>();
        if (hub == "Cottage18") pushOver<Cottage18>();
        if (hub == "Table18") pushOver<Table18>();
    }
};

TEST_F(PickUpsTest, EveryHolderGivesItsItemLateInTheChapter) {
    for (const PickUp& p : PICK_UPS) {
        SCOPED_TRACE(p.holder);
        EXPECT_NE(std::string(p.sealing), "");
        startBeach(late(p.item));
        pushHub(p.hub);
        for (const auto& [layer, node] : p.taps) ASSERT_TRUE(tapIn(layer, node, 0.3));
        ASSERT_TRUE(onTop(p.holder));
        ASSERT_TRUE(takeable(p.holder, p.node));
        ASSERT_TRUE(tapIn(p.holder, p.node, 0.5));
        EXPECT_TRUE(got(p.item));
        restart();
    }
}

// The catch is no pick-up: the water gives the book in the same step that stops the boat leading
// there, so the book cannot be missed.
TEST_F(PickUpsTest, TheWaterIsSealedOnlyByTheCatchThatGivesTheBook) {
    openBeach<Boat18>({}, {ItemIds::BEACH_FISHING_ROD});
    ASSERT_TRUE(tapIn("Boat18", "touch", 0.3));
    useOn(ItemIds::BEACH_FISHING_ROD, "BoatSea18", "touch", false, [] { return !buttonsShown(); });
    seconds(4.3);
    EXPECT_TRUE(got(ItemIds::WEDDING_BOOK));
}

}  // namespace
}  // namespace righttest
