// A scene file of the group that lacks a node its class looks up: the close-up or lock is not
// built, a line names the file and the node, and nothing is pushed.

#include "FbFixture.h"
#include "chapters/evening_hotel/BathTab28.h"
#include "chapters/evening_hotel/BeachChair28.h"
#include "chapters/evening_hotel/Diver28.h"
#include "chapters/evening_hotel/Door25.h"
#include "chapters/evening_hotel/Door28.h"
#include "chapters/evening_hotel/Parasol28.h"
#include "chapters/evening_hotel/Printer25.h"
#include "chapters/evening_hotel/Table25.h"
#include "chapters/evening_hotel/TvBoard25.h"
#include "chapters/evening_hotel/TvBoardLeft25.h"
#include "chapters/evening_hotel/TvBoardRight25.h"
#include "chapters/evening_hotel/Washbasin28.h"
#include "chapters/evening_hotel/WashbasinLeft28.h"
#include "support/SceneFileCopy.h"

namespace eveninghotelfb {
namespace {

using MissingNodeTest = FbTest;

// Guards the null checks on node lookups: a class that used a missing node unchecked would crash
// or be pushed half built instead of failing with its line.
TEST_F(MissingNodeTest, EachCloseUpFailsWithALineNamingItsFileAndTheNode) {
    using testsupport::without;
    // One evening serves the whole list, so a case that pushed its layer would disturb the stack
    // for those after it. Each entry pairs a class with the path of the node taken out, outermost
    // name first: {"front", "open", "item"} means the item inside the open drawer, so the lookup
    // fails at the innermost level while its parents are still found. Classes listed twice have
    // lookups at two different places. A class that gains a required node needs an entry here.
    testsupport::expectEachFailsNamingFileAndNode(startEvening(), writable.path(), {
        without<TvBoard25>({"front", "center"}),           without<TvBoard25>({"front", "object_left_side"}),
        without<TvBoardLeft25>({"front", "touch"}),        without<TvBoardLeft25>({"front", "open", "item"}),
        without<TvBoardRight25>({"front", "open"}),        without<TvBoardLeftInput25>({"front", "3"}),
        without<TvBoardRightInput25>({"front", "4"}),      without<Door25>({"front", "donuts"}),
        without<Table25>({"front", "donuts"}),             without<Printer25>({"front", "2"}),
        without<Diver28>({"front", "bonbe"}),              without<Door28>({"front", "open"}),
        without<BeachChair28>({"front", "flower"}),        without<BeachChair28>({"front", "open", "obj1"}),
        without<Parasol28>({"front", "ukiwa"}),            without<BathTab28>({"front", "floating"}),
        without<Washbasin28>({"front", "center"}),         without<WashbasinLeft28>({"front", "open", "item"}),
    });
}

}  // namespace
}  // namespace eveninghotelfb
