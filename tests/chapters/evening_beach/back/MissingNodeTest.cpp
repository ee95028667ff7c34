// A scene file of the back view that lacks a node its class looks up: the close-up or lock is
// not built, a line names the file and the node, and nothing is pushed.

#include "BackFixture.h"
#include "chapters/evening_beach/Bar32.h"
#include "chapters/evening_beach/CoolerBoxRed32.h"
#include "chapters/evening_beach/FishingRodFloor32.h"
#include "chapters/evening_beach/GuitarCase32.h"
#include "chapters/evening_beach/Hammok32.h"
#include "chapters/evening_beach/HammokFloor32.h"
#include "chapters/evening_beach/Turtle32.h"
#include "chapters/evening_beach/Yatch32.h"
#include "support/SceneFileCopy.h"

namespace eveningbeach {
namespace {

using MissingNodeTest = BackTest;

TEST_F(MissingNodeTest, EachCloseUpFailsWithALineNamingItsFileAndTheNode) {
    using testsupport::without;
    testsupport::expectEachFailsNamingFileAndNode(startEvening(), writable.path(), {
        without<Hammok32>({"front", "touch"}),          without<Hammok32>({"front", "action"}),
        without<Turtle32>({"front", "balloon"}),        without<Turtle32>({"front", "fishingRod"}),
        without<HammokFloor32>({"front", "flower"}),    without<FishingRodFloor32>({"front", "item"}),
        without<CoolerBoxRed32>({"front", "open"}),     without<GuitarCase32>({"front", "item"}),
        without<Bar32>({"front", "guitar"}),            without<Yatch32>({"front", "3"}),
        without<CoolerBoxRedInput32>({"front", "5"}),   without<GuitarCaseInput32>({"front", "2"}),
    });
}

}  // namespace
}  // namespace eveningbeach
