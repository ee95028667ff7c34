// A scene file of the group that lacks a node its class looks up: the room, close-up or figure
// layer is not built, a line names the file and the node, and nothing is pushed.

#include "BeachRoomFixture.h"
#include "chapters/evening_beach/BeachChair29.h"
#include "chapters/evening_beach/BeachChairPencil29.h"
#include "chapters/evening_beach/BeachEvening29_33_FrontScroll.h"
#include "chapters/evening_beach/BenchPress29.h"
#include "chapters/evening_beach/Board29.h"
#include "chapters/evening_beach/StarFloor29.h"
#include "chapters/evening_beach/Venue29.h"
#include "chapters/evening_beach/WeddingHost29.h"
#include "chapters/evening_beach/WeddingMan29.h"
#include "chapters/evening_beach/WeddingView29.h"
#include "support/SceneFileCopy.h"

namespace eveningbeach {
namespace {

using MissingNodeTest = BeachRoomTest;

TEST_F(MissingNodeTest, EachLayerFailsWithALineNamingItsFileAndTheNode) {
    using testsupport::without;
    testsupport::expectEachFailsNamingFileAndNode(startEvening(), writable.path(), {
        without<BeachEvening_29_33>({"front", "parasol"}),  without<BeachEvening_29_33>({"right", "shark"}),
        without<BeachEvening_29_33>({"back", "floor"}),     without<BeachEvening_29_33>({"left", "drone", "2"}),
        without<BenchPress29>({"front", "touch"}),          without<Venue29>({"front", "board"}),
        without<Board29>({"front", "flower"}),              without<WeddingView29>({"front", "center"}),
        without<WeddingMan29>({"front", "flower"}),         without<WeddingHost29>({"front", "touch"}),
        without<StarFloor29>({"front", "mermaid"}),         without<BeachChairPencil29>({"front", "item"}),
        without<BeachChair29>({"front", "body"}),           without<BeachChair29>({"front", "touch"}),
        testsupport::layerWithout<BeachEvening29_33_FrontScroll>({"cameraman30"}),
    });
}

}  // namespace
}  // namespace eveningbeach
