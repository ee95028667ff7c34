// A scene file of the back wall that lacks a node its class looks up: the close-up is not built,
// a line names the file and the node, and nothing is pushed.

#include "BackFixture.h"
#include "chapters/evening_town/FenceBottom24.h"
#include "chapters/evening_town/FenceCenter24.h"
#include "chapters/evening_town/FenceView24.h"
#include "chapters/evening_town/GuitarChair24.h"
#include "chapters/evening_town/Guitarist24.h"
#include "chapters/evening_town/Mop24.h"
#include "chapters/evening_town/MusicNote24.h"
#include "chapters/evening_town/ParasolClose24.h"
#include "chapters/evening_town/ParasolOpen24.h"
#include "chapters/evening_town/ParasolView24.h"
#include "support/SceneFileCopy.h"

namespace eveningback {
namespace {

using MissingNodeTest = BackTest;

TEST_F(MissingNodeTest, EachCloseUpFailsWithALineNamingItsFileAndTheNode) {
    using testsupport::without;
    testsupport::expectEachFailsNamingFileAndNode(startEvening(), writable.path(), {
        without<FenceView24>({"front", "clean_touch"}), without<FenceView24>({"front", "bus"}),
        without<FenceView24>({"front", "flower"}),      without<Mop24>({"front", "mop"}),
        without<Mop24>({"front", "bond"}),              without<FenceBottom24>({"front", "action"}),
        without<FenceBottom24>({"front", "flower"}),    without<FenceCenter24>({"front", "fence1"}),
        without<Guitarist24>({"front", "music"}),       without<Guitarist24>({"front", "chair"}),
        without<MusicNote24>({"front", "paper"}),       without<GuitarChair24>({"front", "item"}),
        without<ParasolView24>({"front", "empty"}),     without<ParasolView24>({"front", "stand"}),
        without<ParasolView24>({"front", "empty_ice"}), without<ParasolOpen24>({"front", "ice"}),
        without<ParasolClose24>({"front", "item"}),
    });
}

}  // namespace
}  // namespace eveningback
