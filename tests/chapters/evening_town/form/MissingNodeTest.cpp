// A scene file of the group that lacks a node its class looks up: the close-up, lock or scroll
// layer is not built, a line names the file and the node, and nothing is pushed.

#include "EveningFixture.h"
#include "chapters/evening_town/BlueBox24.h"
#include "chapters/evening_town/IceCase22.h"
#include "chapters/evening_town/IceCone22.h"
#include "chapters/evening_town/IceShop22.h"
#include "chapters/evening_town/KarsunEvening21_24_BackScroll.h"
#include "chapters/evening_town/KarsunEvening21_24_FrontScroll.h"
#include "chapters/evening_town/Map22.h"
#include "chapters/evening_town/SoftCream22.h"
#include "chapters/evening_town/SuitcaseMap22.h"
#include "chapters/evening_town/SuitcaseMapInput22.h"
#include "chapters/evening_town/Trash22.h"
#include "support/SceneFileCopy.h"

namespace eveningform {
namespace {

using MissingNodeTest = EveningTest;

TEST_F(MissingNodeTest, EachCloseUpFailsWithALineNamingItsFileAndTheNode) {
    using testsupport::without;
    testsupport::expectEachFailsNamingFileAndNode(startEvening(), writable.path(), {
        without<IceShop22>({"front", "ukiwa"}),       without<IceShop22>({"front", "people"}),
        without<IceShop22>({"front", "beach"}),       without<IceCase22>({"front", "touch"}),
        without<SoftCream22>({"front", "item"}),      without<Trash22>({"front", "banana"}),
        without<Map22>({"front", "touch"}),           without<SuitcaseMap22>({"front", "open"}),
        without<SuitcaseMapInput22>({"front", "8"}),  without<IceCone22>({"front", "touch_12"}),
        without<IceCone22>({"front", "ice_7"}),       without<BlueBox24>({"front", "touch"}),
        without<BlueBoxMeter24>({"front", "3"}),      without<BlueBoxMeter24>({"front", "gameSkip"}),
        testsupport::layerWithout<KarsunEvening21_24_BackScroll>({"moon2"}),
        testsupport::layerWithout<KarsunEvening21_24_BackScroll>({"3", "man"}),
        testsupport::layerWithout<KarsunEvening21_24_FrontScroll>({"man23"}),
    });
}

}  // namespace
}  // namespace eveningform
