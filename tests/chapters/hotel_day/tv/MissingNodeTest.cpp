// A scene file of the TV board or the beach that lacks a node its class looks up: the close-up is
// not built, a line names the file and the node, and nothing is pushed.

#include <filesystem>
#include <functional>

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
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "support/SceneFileCopy.h"

namespace tvday {
namespace {

struct Missing {
    const char* file;
    std::vector<const char*> path;  // below the root: "front", then the node to drop
    std::function<ObjectLayer*()> create;
};

template <typename T>
Missing without(std::vector<const char*> path) {
    return {T::LAYER_NAME, std::move(path), [] { return T::create(); }};
}

class MissingNodeTest : public TvDayTest {
protected:
    // The shipped file with the last node of the path taken out, written where the search finds
    // it first.
    std::string brokenCopy(const Missing& m) {
        const std::string text =
            testsupport::withoutNode(std::string(TARNWICK_SOURCE_DIR) + "/res/ObjectLayers/View9/" + m.file, m.path);
        writableFile(std::string("broken/") + m.file, text);
        return writable.path() + "/broken/";
    }
};

TEST_F(MissingNodeTest, EachCloseUpFailsWithALineNamingItsFileAndTheNode) {
    const Missing cases[] = {
        without<Door9>({"front", "waiter_touch"}),
        without<BeachChair9>({"front", "particle"}),
        without<BeachChair9>({"front", "item", "slide"}),
        without<Bell9>({"front", "push"}),
        without<BreadDish9>({"front", "bread"}),
        without<Parasol9>({"front", "empty"}),
        without<TvBoard9>({"front", "book_sort"}),
        without<TvBoardLeft9>({"front", "book_touch"}),
        without<TvBoardCenter9>({"front", "open", "item"}),
        without<TvBoardRight9>({"front", "obj"}),
        without<TvBoardKey9>({"front", "2"}),
        without<TvBoardBooksBroken9>({"front", "touch"}),
        without<TvBoardCenterInput9>({"front", "book"}),
        without<TvBoardRightInput9>({"front", "3"}),
    };
    GameScene* scene = startDay();
    auto& files = engine::FileUtils::getInstance();
    const std::vector<std::string> paths = files.getSearchPaths();
    for (const Missing& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.path.back());
        std::vector<std::string> first = paths;
        first.insert(first.begin(), brokenCopy(c));
        files.setSearchPaths(first);
        engine::Log::clear();
        ObjectLayer* layer = c.create();
        EXPECT_EQ(layer, nullptr);
        bool named = false;
        for (const std::string& line : engine::Log::lines())
            named = named || (line.find(c.file) != std::string::npos && line.find(c.path.back()) != std::string::npos);
        EXPECT_TRUE(named) << "a line names the file and the node";
        scene->getCurrentObjectLayer()->showNextLayer(layer);
        EXPECT_EQ(scene->getObjectLayers().size(), 1u);
        files.setSearchPaths(paths);
        std::filesystem::remove_all(writable.path() + "/broken");
    }
}

}  // namespace
}  // namespace tvday
