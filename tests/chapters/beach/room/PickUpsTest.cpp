// The one-time pick-ups of this group: the heel's second half (item 1089) in the venue's suitcase
// and the cleaner (item 1104) in the radio. Each holder stays in reach until its item is taken:
// the room's "church" and the venue's "suitcase" never hide, and the room's "chair" leads to the
// empty beach chair and its radio for good once the heel (1091) is used. The only step that seals
// either is the story's end (the ring, 1102, on the host's hand), and play cannot reach it before
// both items are taken: the hand opens only once the heel is used, which is glued from the heel
// set made with item 1089; and the ring lies behind the heart box, reached by the scissors of
// the menu board written after it was cleaned with item 1104. Each row plays the holder with
// every other step of the chapter done but the end.

#include <string>
#include <vector>

#include "../BeachFixture.h"
#include "chapters/beach/Radio20.h"
#include "chapters/beach/SuitcaseVenue17.h"

namespace beachtest {
namespace {

// Every item of the chapter used but the two picked up here and the ring of the end.
std::vector<int> lateUsed() {
    std::vector<int> items;
    for (int item = 1085; item <= 1112; ++item)
        if (item != 1089 && item != 1104 && item != 1102) items.push_back(item);
    return items;
}

// Every condition of the chapter complete but the end (2002).
std::vector<int> lateCompleted() {
    std::vector<int> conditions = {2009, 2013, 2056, 2057};
    for (int id = 2064; id <= 2083; ++id) conditions.push_back(id);
    for (int id = 2116; id <= 2123; ++id) conditions.push_back(id);
    return conditions;
}

class PickUpsTest : public BeachTest {};

TEST_F(PickUpsTest, EachHolderIsReachedAndItsItemTakenLateInTheChapter) {
    const struct {
        int item;
        const char* holder;
        const char* sealedBy;
        // The way there: the room's spot, then the hub's.
        int wall;
        const char* spot;
        const char* hub;
        const char* hubSpot;
    } rows[] = {
        {1089, "SuitcaseVenue17", "the ring on the host's hand", FRONT, "church", "Venue17", "suitcase"},
        {1104, "Radio20", "the ring on the host's hand", BACK, "chair", "BeachChair20", "radio"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.holder);
        startBeach({lateUsed(), lateCompleted()});
        ASSERT_TRUE(tapWall(row.wall, row.spot, 0.2));
        ASSERT_TRUE(tapIn(row.hub, row.hubSpot, 0.2));
        ASSERT_TRUE(tapIn(row.holder, "touch", 0.2));
        EXPECT_TRUE(shownIn(row.holder, "item")) << "sealed by " << row.sealedBy << " only";
        ASSERT_TRUE(tapIn(row.holder, "item", 0.5));
        EXPECT_TRUE(got(row.item));
        newGame();
    }
}

}  // namespace
}  // namespace beachtest
