// A scene file of the group that lacks a node its class looks up: the room, close-up or panorama
// is not built, a line names the file and the node, and nothing is pushed.

#include "HotelRoomFixture.h"
#include "chapters/evening_hotel/Aquarium27.h"
#include "chapters/evening_hotel/Balcony27.h"
#include "chapters/evening_hotel/Door26.h"
#include "chapters/evening_hotel/Door27.h"
#include "chapters/evening_hotel/Fireplace27.h"
#include "chapters/evening_hotel/FireplaceView27.h"
#include "chapters/evening_hotel/FishingRodFloor26.h"
#include "chapters/evening_hotel/HotelEvening25_28_BackScroll.h"
#include "chapters/evening_hotel/MassageBack26.h"
#include "chapters/evening_hotel/MassageBed26.h"
#include "support/SceneFileCopy.h"

namespace eveninghotel {
namespace {

using MissingNodeTest = HotelRoomTest;

// Runs one shared check over a table of layers, each paired with the path of a node that is left
// out of a copy of its scene file. The fixture starts the evening stage and lends its writable
// folder for those copies, and the helper makes the layers and looks for the failure and its line.
// A class that comes to need another node can be covered by one more row.
TEST_F(MissingNodeTest, EachLayerFailsWithALineNamingItsFileAndTheNode) {
    using testsupport::without;
    // Each list is a path down to the one missing node: "front", "touch" drops touch inside front,
    // while "sky_evening" alone sits at the top level. Fireplace27 has two rows so that one
    // missing node cannot hide the check for the other.
    testsupport::expectEachFailsNamingFileAndNode(
        startEvening(),
        writable.path(),
        {
            without<HotelEvening25_28>({"sky_evening"}),
            without<HotelEvening25_28>({"front", "donuts"}),
            without<HotelEvening25_28>({"right", "bed_massage"}),
            without<HotelEvening25_28>({"back", "floating"}),
            without<HotelEvening25_28>({"left", "nipper"}),
            without<Door27>({"front", "touch"}),
            without<Balcony27>({"front", "touch"}),
            without<FireplaceView27>({"front", "flower"}),
            without<Fireplace27>({"front", "particle"}),
            without<Fireplace27>({"front", "action"}),
            without<Aquarium27>({"front", "fire"}),
            without<Door26>({"front", "item"}),
            without<FishingRodFloor26>({"front", "item"}),
            without<MassageBack26>({"particle"}),
            without<MassageBed26>({"front", "item"}),
            {HotelEvening25_28_BackScroll::LAYER_NAME,
             {"back2"},
             []() -> ObjectLayer* {
                 // The result is checked here because the lambda returns null in either case, so
                 // its caller could not tell a panorama that was built from one that was refused.
                 EXPECT_EQ(HotelEvening25_28_BackScroll::create(), nullptr);
                 return nullptr;
             }},
        });
}

}  // namespace
}  // namespace eveninghotel
