// A scene file of the group that lacks a node its class looks up: the close-up or lock is not
// built, a line names the file and the node, and nothing is pushed.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>

#include "BusFixture.h"
#include "chapters/day_town/BusBag15.h"
#include "chapters/day_town/BusStation15.h"
#include "chapters/day_town/BusStationSignView15.h"
#include "chapters/day_town/Cardboard14.h"
#include "chapters/day_town/PugView15.h"
#include "chapters/day_town/SuitcaseBench15.h"
#include "chapters/day_town/SuitcaseBenchInput15.h"
#include "chapters/day_town/TrashInput14.h"
#include "chapters/day_town/TrashView14.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace bustest {
namespace {

struct Missing {
    const char* folder;
    const char* file;
    const char* node;  // a child of "front"
    std::function<ObjectLayer*()> create;
};

template <typename T>
Missing without(const char* folder, const char* node) {
    return {folder, T::LAYER_NAME, node, [] { return T::create(); }};
}

class MissingNodeTest : public BusTest {
protected:
    // The shipped file without the node, written where the search finds it first.
    std::string brokenCopy(const Missing& m) {
        std::ifstream in(std::string(TARNWICK_SOURCE_DIR) + "/res/ObjectLayers/" + m.folder + "/" + m.file);
        nlohmann::json doc = nlohmann::json::parse(in);
        for (auto& view : doc["children"]) {
            if (view.value("name", "") != "front") continue;
            auto& children = view["children"];
            for (auto it = children.begin(); it != children.end(); ++it)
                if (it->value("name", "") == m.node) {
                    children.erase(it);
                    break;
                }
        }
        writableFile(std::string("broken/") + m.file, doc.dump());
        return writable.path() + "/broken/";
    }
};

TEST_F(MissingNodeTest, EachCloseUpFailsWithALineNamingItsFileAndTheNode) {
    const Missing cases[] = {
        without<TrashView14>("View14", "open_cardboard"), without<TrashView14>("View14", "item"),
        without<TrashInput14>("View14", "2"),             without<Cardboard14>("View14", "action"),
        without<BusStation15>("View15", "people"),        without<BusStation15>("View15", "silver"),
        without<BusBag15>("View15", "open"),              without<BusStationSignView15>("View15", "touch"),
        without<PugView15>("View15", "pug"),              without<SuitcaseBench15>("View15", "touch"),
        without<SuitcaseBenchInput15>("View15", "4"),
    };
    GameScene* scene = startDayTown();
    auto& files = engine::FileUtils::getInstance();
    const std::vector<std::string> paths = files.getSearchPaths();
    const size_t depth = scene->getObjectLayers().size();
    for (const Missing& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.node);
        std::vector<std::string> first = paths;
        first.insert(first.begin(), brokenCopy(c));
        files.setSearchPaths(first);
        engine::Log::clear();
        ObjectLayer* layer = c.create();
        EXPECT_EQ(layer, nullptr);
        bool named = false;
        for (const std::string& line : engine::Log::lines())
            named = named || (line.find(c.file) != std::string::npos && line.find(c.node) != std::string::npos);
        EXPECT_TRUE(named) << "a line names the file and the node";
        scene->getCurrentObjectLayer()->showNextLayer(layer);
        EXPECT_EQ(scene->getObjectLayers().size(), depth);
        files.setSearchPaths(paths);
        std::filesystem::remove_all(writable.path() + "/broken");
    }
}

}  // namespace
}  // namespace bustest
