// A scene file of the group that lacks a node its class looks up: the close-up or lock is not
// built, a line names the file and the node, and nothing is pushed.

#include "BackFixture.h"
#include "chapters/beach/BananaBoat20.h"
#include "chapters/beach/Bar20.h"
#include "chapters/beach/BarBell20.h"
#include "chapters/beach/BarWaiter20.h"
#include "chapters/beach/CoolerBoxRed20.h"
#include "chapters/beach/Diver20.h"
#include "chapters/beach/GuitarCase20.h"
#include "chapters/beach/GuitarCaseInput20.h"
#include "chapters/beach/HeartBox20.h"
#include "chapters/beach/Parasol20.h"
#include "chapters/beach/ParasolPug20.h"
#include "chapters/beach/SandFloor20.h"
#include "chapters/beach/SuitcaseDiver20.h"
#include "support/SceneFileCopy.h"

namespace backtest {
namespace {

using MissingNodeTest = BackTest;
using testsupport::without;

TEST_F(MissingNodeTest, EachCloseUpFailsWithALineNamingItsFileAndTheNode) {
    testsupport::expectEachFailsNamingFileAndNode(
        startBeach(), writable.path(),
        {
            without<Bar20>({"front", "safer_touch"}),      without<Bar20>({"front", "waiter"}),
            without<BarWaiter20>({"front", "shaker"}),     without<BarBell20>({"front", "push"}),
            without<Diver20>({"front", "bonbe"}),          without<HeartBox20>({"front", "2"}),
            without<BananaBoat20>({"map"}),                without<SuitcaseDiver20>({"front", "open"}),
            without<GuitarCase20>({"front", "item"}),      without<CoolerBoxRed20>({"front", "touch"}),
            without<CoolerBoxRedInput20>({"front", "3"}),  without<SuitcaseDiverInput20>({"front", "2"}),
            without<GuitarCaseInput20>({"front", "3"}),    without<Parasol20>({"front", "sheet"}),
            without<ParasolPug20>({"front", "touch"}),     without<SandFloor20>({"front", "yadokari"}),
            without<SandFloor20>({"front", "action"}),
        });
}

}  // namespace
}  // namespace backtest
