// The one-time pick-ups of the fence and the man with the silver bag: each holder stays in reach
// until its item is taken. The only step that seals either is the fence cut with item 1082 (the
// chapter's end), and play cannot reach 1082 before both items are used: the cutter of the
// cardboard needs the monkey's item, which needs the banana of the table behind the bicycle,
// which shows only once the fence key (1076) is used and the bicycle's item taken after the
// photo, which needs the cooler box, the guitar case, the bench suitcase and the waiter's item,
// reached only through the restaurant, which opens once the silver bag's chalk (1069) is used.
// Each row plays the holder with every other step of the chapter already done.

#include <string>
#include <vector>

#include "DayTownFixture.h"
#include "chapters/day_town/FenceBox16.h"
#include "chapters/day_town/FenceView16.h"
#include "chapters/day_town/Man15.h"
#include "chapters/day_town/SilverBag15.h"
#include "data/ConditionIds.h"

namespace daytowntest {
namespace {

// Every item of the chapter used but the two picked up here and the chapter's end.
std::vector<int> lateUsed() {
    std::vector<int> items;
    for (int item = 1062; item <= 1084; ++item)
        if (item != 1069 && item != 1076 && item != 1082) items.push_back(item);
    return items;
}

class PickUpsTest : public DayTownTest {};

TEST_F(PickUpsTest, EachHolderIsReachedAndItsItemTakenLateInTheChapter) {
    const struct {
        int item;
        const char* holder;
        const char* sealedBy;
        std::vector<int> solved;
        // The way there: the room's spot, then the hub's.
        int wall;
        const char* spot;
        const char* hub;
        const char* hubSpot;
    } rows[] = {
        {1076, "FenceBox16", "the fence cut with 1082", {2062, 2063}, BACK, "fence", "FenceView16", "box"},
        {1069, "SilverBag15", "the fence cut with 1082", {2054, 2055}, LEFT, "man_aloha", "Man15", "touch"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.holder);
        std::vector<int> completed = row.solved;
        completed.push_back(ConditionIds::DAY_BUS_LEFT);
        startTown({lateUsed(), completed});
        ASSERT_TRUE(tapWall(row.wall, row.spot, 0.2));
        ASSERT_TRUE(tapIn(row.hub, row.hubSpot, 0.2));
        ASSERT_TRUE(tapIn(row.holder, "touch", 1.2));
        EXPECT_TRUE(shownIn(row.holder, "item")) << "sealed by " << row.sealedBy << " only";
        ASSERT_TRUE(tapIn(row.holder, "item", 0.5));
        EXPECT_TRUE(got(row.item));
        TearDown();
        SetUp();
        ProgressManager::getInstance()->resetAllData();
    }
}

}  // namespace
}  // namespace daytowntest
