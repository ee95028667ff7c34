// The group's one-time pick-ups, each with its holder and what could seal it: every holder still
// gives its item in the chapter's late state, and the one holder that a step seals (the bag, whose
// spot opens the map once the bus has left) is sealed only by a step that needs its item first.

#include "BusFixture.h"
#include "chapters/day_town/BusBag15.h"
#include "chapters/day_town/BusStation15.h"
#include "chapters/day_town/Cardboard14.h"
#include "chapters/day_town/SuitcaseBench15.h"
#include "chapters/day_town/TrashView14.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace bustest {
namespace {

struct PickUp {
    int item;
    const char* holder;
    // The taps on the holder's nodes that show the item, in order.
    std::vector<const char*> taps;
    // What could seal it, and why play cannot seal it first.
    const char* sealing;
};

const PickUp PICK_UPS[] = {
    {ItemIds::SADDLE, "TrashView14", {"touch"}, "none: the bin opens from its close-up at any later state"},
    {ItemIds::NIPPER, "Cardboard14", {}, "none: the cut box shows the nipper until it is taken"},
    {ItemIds::DAY_AIR_PUMP_HANDLE, "BusBag15", {"touch"},
     "the bus's departure (2115): the people's spot then opens the map; the departure needs the air pump "
     "(1067) used, and the air pump is made of this handle"},
    {ItemIds::MILK, "SuitcaseBench15", {"touch"}, "none: the opened suitcase opens again at the first tap"},
};

// The chapter late on: every lock of the group solved and every item the group waits for used.
playtest::Progress late() {
    return {{ItemIds::DAY_AIR_PUMP, ItemIds::DAY_CUTTER, 1070},
            {ConditionIds::DAY_BUS_LEFT, ConditionIds::DAY_TRASH_LOCK_SOLVED, ConditionIds::DAY_TRASH_OPENED,
             ConditionIds::BENCH_SUITCASE_LOCK_SOLVED, ConditionIds::BENCH_SUITCASE_OPENED}};
}

class PickUpsTest : public BusTest {
protected:
    ObjectLayer* holder(const std::string& name) {
        if (name == "TrashView14") return pushOver<TrashView14>();
        if (name == "Cardboard14") return pushOver<Cardboard14>();
        if (name == "BusBag15") return pushOver<BusBag15>();
        return pushOver<SuitcaseBench15>();
    }
};

TEST_F(PickUpsTest, EveryHolderGivesItsItemLateInTheChapter) {
    for (const PickUp& p : PICK_UPS) {
        SCOPED_TRACE(p.holder);
        EXPECT_NE(std::string(p.sealing), "");
        startDayTown(p.item == ItemIds::DAY_AIR_PUMP_HANDLE ? playtest::Progress{} : late());
        ASSERT_NE(holder(p.holder), nullptr);
        for (const char* node : p.taps) ASSERT_TRUE(tapIn(p.holder, node, 0.3));
        ASSERT_TRUE(takeable(p.holder, "item"));
        ASSERT_TRUE(tapIn(p.holder, "item", 0.5));
        EXPECT_TRUE(got(p.item));
        restart();
    }
}

TEST_F(PickUpsTest, TheBagIsSealedOnlyByTheDepartureThatNeedsItsHandle) {
    // Without the air pump the station never departs, whatever else is done.
    openDay<BusStation15>({{1070, ItemIds::DAY_CUTTER}, {ConditionIds::DAY_TRASH_LOCK_SOLVED}});
    seconds(16.0);
    EXPECT_FALSE(complete(ConditionIds::DAY_BUS_LEFT));
    ASSERT_TRUE(tapIn("BusStation15", "silver", 0.3));
    EXPECT_TRUE(onTop("BusBag15"));
}

}  // namespace
}  // namespace bustest
