// Every one-time pick-up of the TV board and the beach stays in reach until it is taken, whatever
// of the chapter comes first. The holders and what could seal them:
//
// | item | holder              | reached from                                  | sealing step |
// |------|---------------------|-----------------------------------------------|--------------|
// | 1045 | TvBoardLeft9 door   | TvBoard9 "left", shown always                 | none         |
// | 1051 | TvBoardCenter9 door | TvBoard9 "center", shown always               | none         |
// | 1050 | TvBoardRight9 door  | TvBoard9 "right", shown always                | none         |
// | 1046 | BreadDish9          | Door9 "waiter_touch", shown from 2101 on      | none         |
// | 1053 | BeachChair9         | Door9 "chair" always, "parasol" once 1048 used| none         |
//
// No step hides a holder's spot once it leads there, and each door, once unlocked, opens on a
// tap on every later visit; so each case plays every later step of the chapter's progress first
// and still takes the item through the spots.

#include "TvDayFixture.h"
#include "chapters/hotel_day/Door9.h"
#include "chapters/hotel_day/TvBoard9.h"

namespace tvday {
namespace {

struct PickUp {
    int item;
    const char* hub;
    std::vector<std::pair<const char*, const char*>> taps;  // then the item's widget, last
    playtest::Progress later;
};

// Everything of the group's progress but the item's own pick-up.
const std::vector<int> ALL_DONE = {2101, 2102, 2103, 2105, 2034, 2035, 2036, 2037};

class PickUpsTest : public TvDayTest {};

TEST_F(PickUpsTest, EachPickUpIsTakenThroughItsSpotsAfterEveryLaterStep) {
    const PickUp cases[] = {
        {1045, "TvBoard9", {{"TvBoard9", "left"}, {"TvBoardLeft9", "touch"}, {"TvBoardLeft9", "open/item"}},
         {{1057}, ALL_DONE}},
        {1051, "TvBoard9", {{"TvBoard9", "center"}, {"TvBoardCenter9", "touch"}, {"TvBoardCenter9", "open/item"}},
         {{1057, 1045, 1050, 1046, 1048, 1053}, ALL_DONE}},
        {1050, "TvBoard9", {{"TvBoard9", "right"}, {"TvBoardRight9", "touch"}, {"TvBoardRight9", "open/item"}},
         {{1057, 1045, 1046, 1048}, ALL_DONE}},
        {1046, "Door9", {{"Door9", "waiter_touch"}, {"BreadDish9", "bread"}}, {{1050, 1048, 1045, 1057}, ALL_DONE}},
        {1053, "Door9", {{"Door9", "chair"}, {"BeachChair9", "item"}}, {{1050, 1048, 1046, 1045, 1057}, ALL_DONE}},
        {1053, "Door9", {{"Door9", "parasol"}, {"BeachChair9", "item"}}, {{1050, 1048, 1046, 1045, 1057}, ALL_DONE}},
    };
    for (const PickUp& c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + " through " + c.taps.front().second);
        restart();
        startDay(c.later);
        if (std::string(c.hub) == "TvBoard9")
            pushOver<TvBoard9>();
        else
            pushOver<Door9>();
        seconds(4.5);  // anything that opens by itself has opened
        for (const auto& [layer, node] : c.taps) {
            ASSERT_EQ(topName(), layer);
            ASSERT_TRUE(tapIn(layer, node, 0.4));
        }
        seconds(0.6);
        EXPECT_TRUE(savedGot(c.item));
    }
}

}  // namespace
}  // namespace tvday
