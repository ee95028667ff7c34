// A scene file of views 30 and 31 that lacks a node its class looks up: the close-up or lock is
// not built, a line names the file and the node, and nothing is pushed.

#include "RlFixture.h"
#include "chapters/evening_beach/Art31.h"
#include "chapters/evening_beach/ArtistFoot31.h"
#include "chapters/evening_beach/Boat30.h"
#include "chapters/evening_beach/BoatChair30.h"
#include "chapters/evening_beach/Bucket30.h"
#include "chapters/evening_beach/Cottage30.h"
#include "chapters/evening_beach/Drone31.h"
#include "chapters/evening_beach/Elephant31.h"
#include "chapters/evening_beach/ElephantNose31.h"
#include "chapters/evening_beach/FishingYarn30.h"
#include "chapters/evening_beach/FlagWoman31.h"
#include "chapters/evening_beach/Pallet31.h"
#include "chapters/evening_beach/RemoconHand30.h"
#include "chapters/evening_beach/ShallFloor31.h"
#include "chapters/evening_beach/Shark30.h"
#include "support/SceneFileCopy.h"

namespace beachrl {
namespace {

using MissingNodeTest = RlTest;

// Each entry pairs a close-up or lock class with the path of one node to leave out, read from the
// outermost name inwards: {"front", "drone1", "item"} is the item inside drone1 inside front.
// Boat30, Elephant31 and Drone31 appear twice, each time with a different node, since one missing
// node says nothing about the check for another. A class that starts to look up a new node needs
// an entry here to have that lookup covered.
TEST_F(MissingNodeTest, EachCloseUpFailsWithALineNamingItsFileAndTheNode) {
    using testsupport::without;
    // The evening is started once, as an argument, so all the entries run against the same game. A
    // failed build must therefore leave nothing behind for the next entry.
    testsupport::expectEachFailsNamingFileAndNode(startEvening(), writable.path(), {
        without<Boat30>({"front", "shark_touch"}),      without<Boat30>({"front", "fishing"}),
        without<Shark30>({"front", "dirty"}),           without<FishingYarn30>({"front", "worm"}),
        without<BoatChair30>({"front", "item"}),        without<Bucket30>({"front", "action"}),
        without<Cottage30>({"front", "open"}),          without<CottageInput30>({"front", "4"}),
        without<RemoconHand30>({"front", "obj"}),       without<Elephant31>({"front", "paper_empty"}),
        without<Elephant31>({"front", "foot"}),         without<ElephantNose31>({"front", "parts"}),
        without<Pallet31>({"front", "red"}),            without<ArtistFoot31>({"front", "paper"}),
        without<Art31>({"front", "brush"}),             without<FlagWoman31>({"front", "net"}),
        without<Drone31>({"front", "drone1", "item"}),  without<Drone31>({"front", "net"}),
        without<ShallFloor31>({"front", "driver"}),
    });
}

}  // namespace
}  // namespace beachrl
