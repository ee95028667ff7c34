// A scene file of the left view that lacks a node its class looks up: the close-up or lock is not
// built, a line names the file and the node, and nothing is pushed.

#include "LeftFixture.h"
#include "chapters/evening_town/BusBag23.h"
#include "chapters/evening_town/BusStation23.h"
#include "chapters/evening_town/Manhole23.h"
#include "chapters/evening_town/PugChair23.h"
#include "chapters/evening_town/TelephoneFloor23.h"
#include "chapters/evening_town/Toolbox23.h"
#include "chapters/evening_town/ToolboxInput23.h"
#include "chapters/evening_town/VendingMachine23.h"
#include "chapters/evening_town/VendingMachineCoin23.h"
#include "chapters/evening_town/VendingMachinePocket23.h"
#include "support/SceneFileCopy.h"

namespace eveningleft {
namespace {

using MissingNodeTest = LeftTest;

TEST_F(MissingNodeTest, EachCloseUpFailsWithALineNamingItsFileAndTheNode) {
    using testsupport::without;
    testsupport::expectEachFailsNamingFileAndNode(startEvening(), writable.path(), {
        without<BusStation23>({"front", "bench"}),         without<BusStation23>({"front", "bus"}),
        without<BusBag23>({"front", "open"}),              without<PugChair23>({"front", "touch"}),
        without<VendingMachine23>({"front", "insert"}),    without<VendingMachineCoin23>({"front", "coin"}),
        without<VendingMachinePocket23>({"front", "white"}), without<Manhole23>({"front", "lid"}),
        without<Toolbox23>({"front", "item"}),             without<ToolboxInput23>({"front", "4"}),
        without<TelephoneFloor23>({"front", "item"}),
    });
}

}  // namespace
}  // namespace eveningleft
