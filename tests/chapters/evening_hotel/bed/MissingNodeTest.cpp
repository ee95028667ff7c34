// A scene file of the bed's close-ups that lacks a node its class looks up: the close-up or lock
// is not built, a line names the file and the node, and nothing is pushed.

#include "BedFixture.h"
#include "chapters/evening_hotel/Bed26.h"
#include "chapters/evening_hotel/BedDrawerLeft26.h"
#include "chapters/evening_hotel/BedDrawerLeftView26.h"
#include "chapters/evening_hotel/BedDrawerRight26.h"
#include "chapters/evening_hotel/BedDrawerRightView26.h"
#include "chapters/evening_hotel/Blind26.h"
#include "chapters/evening_hotel/Lamp26.h"
#include "chapters/evening_hotel/Pillow26.h"
#include "support/SceneFileCopy.h"

namespace eveningbed {
namespace {

using MissingNodeTest = BedTest;

TEST_F(MissingNodeTest, EachCloseUpFailsWithALineNamingItsFileAndTheNode) {
    using testsupport::without;
    testsupport::expectEachFailsNamingFileAndNode(startEvening(), writable.path(), {
        without<Bed26>({"front", "bed"}),
        without<Bed26>({"front", "object_right_side"}),
        without<BedDrawerLeftView26>({"front", "blind"}),
        without<BedDrawerLeftView26>({"front", "white"}),
        without<BedDrawerRightView26>({"front", "lamp"}),
        without<Blind26>({"front", "obj"}),
        without<Blind26>({"front", "drawer"}),
        without<Lamp26>({"front", "rope"}),
        without<Pillow26>({"front", "open"}),
        without<BedDrawerLeft26>({"front", "open1", "item"}),
        without<BedDrawerLeft26>({"front", "white"}),
        without<BedDrawerLeft26>({"front", "touch3"}),
        without<BedDrawerRight26>({"front", "open2", "item"}),
        without<BedDrawerRight26>({"front", "open3"}),
        without<BedDrawerLeftInputTop26>({"front", "4"}),
        without<BedDrawerRightInputCenter26>({"front", "3"}),
    });
}

}  // namespace
}  // namespace eveningbed
