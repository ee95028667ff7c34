// A scene file of the TV board or the beach that lacks a node its class looks up: the close-up is
// not built, a line names the file and the node, and nothing is pushed.

#include "TvDayFixture.h"
#include "chapters/hotel_day/BeachChair9.h"
#include "chapters/hotel_day/Bell9.h"
#include "chapters/hotel_day/BreadDish9.h"
#include "chapters/hotel_day/Door9.h"
#include "chapters/hotel_day/Parasol9.h"
#include "chapters/hotel_day/TvBoard9.h"
#include "chapters/hotel_day/TvBoardBooksBroken9.h"
#include "chapters/hotel_day/TvBoardCenter9.h"
#include "chapters/hotel_day/TvBoardCenterInput9.h"
#include "chapters/hotel_day/TvBoardKey9.h"
#include "chapters/hotel_day/TvBoardLeft9.h"
#include "chapters/hotel_day/TvBoardRight9.h"
#include "chapters/hotel_day/TvBoardRightInput9.h"
#include "support/SceneFileCopy.h"

namespace tvday {
namespace {

class MissingNodeTest : public TvDayTest {};

TEST_F(MissingNodeTest, EachCloseUpFailsWithALineNamingItsFileAndTheNode) {
    testsupport::expectEachFailsNamingFileAndNode(startDay(), writable.path(), {
        testsupport::without<Door9>({"front", "waiter_touch"}),
        testsupport::without<BeachChair9>({"front", "particle"}),
        testsupport::without<BeachChair9>({"front", "item", "slide"}),
        testsupport::without<Bell9>({"front", "push"}),
        testsupport::without<BreadDish9>({"front", "bread"}),
        testsupport::without<Parasol9>({"front", "empty"}),
        testsupport::without<TvBoard9>({"front", "book_sort"}),
        testsupport::without<TvBoardLeft9>({"front", "book_touch"}),
        testsupport::without<TvBoardCenter9>({"front", "open", "item"}),
        testsupport::without<TvBoardRight9>({"front", "obj"}),
        testsupport::without<TvBoardKey9>({"front", "2"}),
        testsupport::without<TvBoardBooksBroken9>({"front", "touch"}),
        testsupport::without<TvBoardCenterInput9>({"front", "book"}),
        testsupport::without<TvBoardRightInput9>({"front", "3"}),
    });
}

}  // namespace
}  // namespace tvday
