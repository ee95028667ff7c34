// The group's one-time pick-ups: each close-up that holds one stays reachable from the hotel
// room until it is taken, also once everything else around it is done, and shows it gone after.

#include <string>
#include <vector>

#include "HotelRoomFixture.h"
#include "chapters/evening_hotel/Fireplace27.h"
#include "chapters/evening_hotel/FishingRodFloor26.h"
#include "chapters/evening_hotel/MassageBed26.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace eveninghotel {
namespace {

using H = HotelEvening25_28;

// Walks from the hotel room to each pick-up twice, first to take it and then to see that it is
// gone. A table row gives the progress, the wall and the taps that lead there, and one loop plays
// the rows with a restart after each. Between the two walks the room stays as it is, so the second
// walk sees what the first one left behind.
class PickUpsTest : public HotelRoomTest {};

TEST_F(PickUpsTest, EachPickUpIsReachedThroughItsHoldersUntilTaken) {
    struct Step {
        const char* layer;  // null: the hotel's wall
        const char* node;
    };
    struct Case {
        const char* name;
        int item;
        // The latest progress the stage reaches without the pick-up.
        playtest::Progress progress;
        int wall;
        std::vector<Step> route;
        const char* holder;
        const char* pickUp;
    };
    // A progress lists used items, then completed conditions. The nipper needs the extinguisher
    // used, as it is not shown while the fire burns, and the driver needs the massage done, or
    // bed_massage would open MassageBack26 instead of the bed.
    const std::vector<Case> cases = {
        {"fishing rod", ItemIds::EVENING_FISHING_ROD_HANDLE,
         {{ItemIds::FIRE_EXTINGUISHER, 1159},
          {ConditionIds::EVENING_HAMMOCK_CUT, ConditionIds::CLOSING_MASSAGE_SHOWN, ConditionIds::MASSAGE_DONE,
           ConditionIds::MASSAGE_FIGURE_GONE}}, RIGHT, {{nullptr, "door"}, {"Door26", "touch"}}, "FishingRodFloor26",
         "item"},
        {"nipper", ItemIds::EVENING_NIPPER,
         {{ItemIds::FIRE_EXTINGUISHER, 1159}, {ConditionIds::EVENING_HAMMOCK_CUT, ConditionIds::CLOSING_MASSAGE_SHOWN}},
         LEFT, {{nullptr, "fireplace"}, {"FireplaceView27", "fireplace"}}, "Fireplace27", "nipper"},
        {"driver", ItemIds::FLAT_SCREWDRIVER,
         {{ItemIds::FIRE_EXTINGUISHER, 1159},
          {ConditionIds::EVENING_HAMMOCK_CUT, ConditionIds::CLOSING_MASSAGE_SHOWN, ConditionIds::MASSAGE_DONE,
           ConditionIds::MASSAGE_FIGURE_GONE}}, RIGHT, {{nullptr, "bed_massage"}}, "MassageBed26", "item"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int pass = 0; pass < 2; ++pass) {
            // The second pass goes on in the same room, so it reads the state that the take has
            // just recorded.
            if (pass == 0) enterHotel(c.progress);
            faceHotel(c.wall);
            for (const Step& step : c.route) {
                // A null layer means a tap on the wall itself: the rod's route taps door on the
                // right wall, then touch in Door26, which leaves FishingRodFloor26 on top.
                ASSERT_TRUE(step.layer ? tapIn(step.layer, step.node, 0.3) : tapHotel(c.wall, step.node, 0.3))
                    << step.node;
            }
            ASSERT_TRUE(namedOnTop(c.holder));
            if (pass == 0) {
                ASSERT_TRUE(takeable(c.holder, c.pickUp));
                ASSERT_TRUE(tapIn(c.holder, c.pickUp, 0.5));
                EXPECT_TRUE(got(c.item));
                closeItemView();
            } else {
                EXPECT_FALSE(shownIn(c.holder, c.pickUp));
            }
            while (!hotel()) back();
        }
        restart();
    }
}

}  // namespace
}  // namespace eveninghotel
