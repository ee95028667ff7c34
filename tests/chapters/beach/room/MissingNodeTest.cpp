// A scene file of the group that lacks a node its class looks up: the room, close-up or lock is
// not built, a line names the file and the node, and nothing is pushed.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../BeachFixture.h"
#include "chapters/beach/BeachChair20.h"
#include "chapters/beach/Hand17.h"
#include "chapters/beach/HostTable17.h"
#include "chapters/beach/HostView17.h"
#include "chapters/beach/Radio20.h"
#include "chapters/beach/SuitcaseVenue17.h"
#include "chapters/beach/Venue17.h"
#include "chapters/beach/WomanFoot20.h"
#include "support/SceneFileCopy.h"

namespace beachtest {
namespace {

class MissingNodeTest : public BeachTest {};

TEST_F(MissingNodeTest, EachLayerFailsWithALineNamingItsFileAndTheNode) {
    using testsupport::without;
    // startBeach() runs first, as an argument, so the layers are tried with the game already
    // started. Each entry pairs a class with the path of the node to leave out, from its parent
    // down: {"front", "man", "obj"} is obj inside man inside front.
    testsupport::expectEachFailsNamingFileAndNode(startBeach(), writable.path(), {
        without<Beach17_20>({"back", "yadokari"}),         without<Beach17_20>({"left", "iruka_3"}),
        without<Venue17>({"front", "board"}),              without<HostView17>({"front", "man", "obj"}),
        without<HostTable17>({"front", "book"}),           without<Hand17>({"front", "ring"}),
        without<SuitcaseVenue17>({"front", "item"}),       without<SuitcaseVenueInput17>({"front", "3"}),
        without<WomanFoot20>({"front", "obj"}),            without<BeachChair20>({"front", "tag"}),
        without<Radio20>({"front", "open"}),               without<RadioInput20>({"front", "2"}),
    });
}

TEST_F(MissingNodeTest, TheFrontFiguresWithoutTheSticksNodeAreNotBuilt) {
    startBeach();
    auto& files = engine::FileUtils::getInstance();
    const std::vector<std::string> paths = files.getSearchPaths();
    const std::string broken = writable.path() + "/broken/";
    std::filesystem::create_directories(broken);
    const std::string file = Beach17_20_FrontScroll::LAYER_NAME;
    // The stream is a temporary, so the copy is flushed and closed at the end of this statement,
    // before create() reads it.
    std::ofstream(broken + file) << testsupport::withoutNode(testsupport::shippedSceneFile(file), {"safer18", "stick"});
    std::vector<std::string> first = paths;
    // The folder goes in front of the search paths so that the broken copy is found before the
    // shipped file of the same name.
    first.insert(first.begin(), broken);
    files.setSearchPaths(first);
    // Lines logged by startBeach() are dropped here and cannot satisfy the search below.
    engine::Log::clear();
    EXPECT_EQ(Beach17_20_FrontScroll::create(), nullptr);
    bool named = false;
    // Both names must stand in one line; the file in one and the node in another would not count.
    for (const std::string& line : engine::Log::lines())
        named = named || (line.find(file) != std::string::npos && line.find("stick") != std::string::npos);
    EXPECT_TRUE(named) << "a line names the file and the node";
    // The checks above are EXPECTs, so a failure still reaches this line and later tests do not
    // find the broken copy.
    files.setSearchPaths(paths);
}

}  // namespace
}  // namespace beachtest
