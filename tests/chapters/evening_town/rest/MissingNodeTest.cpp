// A scene file of the restaurant that lacks a node its class looks up: the close-up or lock is
// not built, a line names the file and the node, and nothing is pushed.

#include "RestFixture.h"
#include "chapters/evening_town/Counter21.h"
#include "chapters/evening_town/TableCenter21.h"
#include "chapters/evening_town/TableCenterPasta21.h"
#include "chapters/evening_town/TableLeft21.h"
#include "chapters/evening_town/TableLeftDish21.h"
#include "chapters/evening_town/TableOver21.h"
#include "chapters/evening_town/TableOverDish21.h"
#include "chapters/evening_town/TableRight21.h"
#include "chapters/evening_town/TableRightBell21.h"
#include "chapters/evening_town/WineBottle21.h"
#include "support/SceneFileCopy.h"

namespace eveningrest {
namespace {

class MissingNodeTest : public EveningRestTest {};

TEST_F(MissingNodeTest, EachCloseUpFailsWithALineNamingItsFileAndTheNode) {
    using testsupport::without;
    testsupport::expectEachFailsNamingFileAndNode(startEvening(), writable.path(), {
        without<OverThere21>({"front", "throw"}),           without<OverThere21>({"front", "action"}),
        without<Restaurant21>({"front", "waiter_right"}),   without<Restaurant21>({"front", "pasta_touch"}),
        without<TableLeft21>({"front", "cake"}),            without<TableLeftDish21>({"front", "obj_3"}),
        without<TableLeftDish21>({"front", "touch"}),       without<TableCenter21>({"front", "particle"}),
        without<TableCenterPasta21>({"front", "fude"}),     without<TableRight21>({"front", "waiter"}),
        without<TableRightBell21>({"front", "wine"}),       without<WineBottle21>({"front", "action"}),
        without<TableOver21>({"front", "counter"}),         without<TableOverDish21>({"front", "item"}),
        without<Counter21>({"front", "juice"}),             without<CounterJuice21>({"front", "4"}),
    });
}

}  // namespace
}  // namespace eveningrest
