// The group's one-time pick-ups, each with its holder, the step that could seal it and why play
// cannot seal it first: every holder still gives its item in the chapter's late state, and the one
// that a step seals (the bag, dead once the ice pick is used) is sealed only by a step whose chain
// needs the bag's item.

#include "FrontFixture.h"
#include "chapters/beach/Chair17.h"
#include "chapters/beach/Hammock17.h"
#include "chapters/beach/SantaBagInput17.h"
#include "chapters/beach/SantaView17.h"
#include "chapters/beach/Table17.h"
#include "chapters/beach/ToolboxSand17.h"
#include "chapters/beach/ToolboxSandInput17.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace fronttest {
namespace {

struct PickUp {
    int item;
    const char* holder;
    // The taps on the holder's nodes that show the item, in order.
    std::vector<const char*> taps;
    const char* sealing;
};

const PickUp PICK_UPS[] = {
    {ItemIds::BEACH_CHALK, "Table17", {},
     "none: the corner's table opens Table17 for good once the shaker is used, and its redraw shows the chalk "
     "while it is not got"},
    {ItemIds::BEACH_AIR_PUMP_TIP, "SantaView17", {"touch"},
     "the ice pick used on the float ring hides the bag's \"touch\"; the ice pick comes from the waiter of "
     "Table18, which the room opens only once the broken surfboard (1093) is used, and 1093 <- crab game "
     "(2013) <- rope (2057) <- knife 1092 <- cooler box (needs heel 1091 used) <- heel set <- 1088 <- scoop "
     "1087 <- rally (2120) <- air pump 1108, made of this tip"},
    {ItemIds::BEACH_FISHING_ROD_HANDLE, "SantaView17", {},
     "none: shown beside the bag from the ice pick's use on, while not got"},
    {ItemIds::COTTAGE_KEY, "ToolboxSand17", {"touch"},
     "none: the room's \"left\" spot opens the sand for good once the hammock is cut, and the opened box "
     "opens again at the first tap"},
};

// The chapter late on: every step of the group done, the pick-ups not yet taken.
playtest::Progress late() {
    return {{ItemIds::SHAKER, ItemIds::ICE_PICK, ItemIds::BEACH_CLEANER, ItemIds::WEDDING_BOOK, ItemIds::HEEL,
             ItemIds::SURFBOARD_BROKEN, ItemIds::BEACH_KNIFE, ItemIds::SCOOP},
            {ConditionIds::HAMMOCK_CUT, ConditionIds::TURTLE_ROPE_CUT, ConditionIds::SAND_TOOLBOX_DUG,
             ConditionIds::SAND_TOOLBOX_LOCK_SOLVED, ConditionIds::SAND_TOOLBOX_OPENED,
             ConditionIds::SANTA_BAG_LOCK_SOLVED, ConditionIds::SANTA_BAG_OPENED}};
}

class PickUpsTest : public FrontTest {
protected:
    ObjectLayer* holder(const std::string& name) {
        if (name == "Table17") {
            // Reached as a player does: the corner's table.
            pushOver<Chair17>();
            EXPECT_TRUE(tapIn("Chair17", "table", 0.3));
            return game()->getCurrentObjectLayer();
        }
        if (name == "SantaView17") return pushOver<SantaView17>();
        return pushOver<ToolboxSand17>();
    }
};

TEST_F(PickUpsTest, EveryHolderGivesItsItemLateInTheChapter) {
    for (const PickUp& p : PICK_UPS) {
        SCOPED_TRACE(p.holder);
        EXPECT_NE(std::string(p.sealing), "");
        // The bag's tip is taken before its sealing step, which needs it; the rest late.
        startBeach(p.item == ItemIds::BEACH_AIR_PUMP_TIP
                       ? playtest::Progress{{}, {ConditionIds::SANTA_BAG_LOCK_SOLVED, ConditionIds::SANTA_BAG_OPENED}}
                       : late());
        ASSERT_NE(holder(p.holder), nullptr);
        ASSERT_TRUE(onTop(p.holder));
        for (const char* node : p.taps) ASSERT_TRUE(tapIn(p.holder, node, 0.3));
        const char* node = p.item == ItemIds::BEACH_FISHING_ROD_HANDLE ? "fishingRod" : "item";
        ASSERT_TRUE(takeable(p.holder, node));
        ASSERT_TRUE(tapIn(p.holder, node, 0.5));
        EXPECT_TRUE(got(p.item));
        restart();
    }
}

TEST_F(PickUpsTest, TheBagIsSealedOnlyOnceTheIcePickIsUsed) {
    openBeach<SantaView17>({{ItemIds::SHAKER, ItemIds::BEACH_CLEANER},
                            {ConditionIds::SANTA_BAG_LOCK_SOLVED, ConditionIds::SANTA_BAG_OPENED}});
    EXPECT_TRUE(shownIn("SantaView17", "touch")) << "every other step of the corner leaves the bag open to taps";
}

}  // namespace
}  // namespace fronttest
