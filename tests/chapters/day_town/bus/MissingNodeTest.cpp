// A scene file of the group that lacks a node its class looks up: the close-up or lock is not
// built, a line names the file and the node, and nothing is pushed.

#include "BusFixture.h"
#include "chapters/day_town/BusBag15.h"
#include "chapters/day_town/BusStation15.h"
#include "chapters/day_town/BusStationSignView15.h"
#include "chapters/day_town/Cardboard14.h"
#include "chapters/day_town/PugView15.h"
#include "chapters/day_town/SuitcaseBench15.h"
#include "chapters/day_town/SuitcaseBenchInput15.h"
#include "chapters/day_town/TrashInput14.h"
#include "chapters/day_town/TrashView14.h"
#include "support/SceneFileCopy.h"

namespace bustest {
namespace {

class MissingNodeTest : public BusTest {};

TEST_F(MissingNodeTest, EachCloseUpFailsWithALineNamingItsFileAndTheNode) {
    testsupport::expectEachFailsNamingFileAndNode(startDayTown(), writable.path(), {
        testsupport::without<TrashView14>({"front", "open_cardboard"}), testsupport::without<TrashView14>({"front", "item"}),
        testsupport::without<TrashInput14>({"front", "2"}),             testsupport::without<Cardboard14>({"front", "action"}),
        testsupport::without<BusStation15>({"front", "people"}),        testsupport::without<BusStation15>({"front", "silver"}),
        testsupport::without<BusBag15>({"front", "open"}),              testsupport::without<BusStationSignView15>({"front", "touch"}),
        testsupport::without<PugView15>({"front", "pug"}),              testsupport::without<SuitcaseBench15>({"front", "touch"}),
        testsupport::without<SuitcaseBenchInput15>({"front", "4"}),
    });
}

}  // namespace
}  // namespace bustest
