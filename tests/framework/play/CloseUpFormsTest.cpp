// The shared forms of the close-ups: a scene file without a node the class needs fails the class's
// create with a line naming the file and the node, and a timed self-close pops only while its
// layer is still the top one.

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "PlayFixture.h"
#include "chapters/hotel_night/Bed6.h"
#include "chapters/night_town/Counter1.h"
#include "chapters/night_town/GuitarMan2.h"
#include "chapters/night_town/MapView1.h"
#include "chapters/night_town/Piano2.h"
#include "chapters/night_town/PianoView2.h"
#include "chapters/night_town/TableView1.h"
#include "chapters/night_town/Trash2.h"
#include "chapters/night_town/TutorialBox.h"
#include "chapters/night_town/TutorialCorn.h"
#include "support/TempDir.h"
#include "ui/Sniper.h"

namespace playtest {
namespace {

using CloseUpFormsTest = PlayTest;

// Tests two rules shared by many close-ups, each over a table of classes. For the first, a shipped
// scene file is found by name under res, one node is cut from a copy, and the copy is put in front
// of the search path so that the class loads it in place of the shipped one. For the second,
// close() is called on a layer that is either left on top or covered before its timer ends, and
// the layer stack is compared.
std::string shippedPath(const std::string& file) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(TARNWICK_SOURCE_DIR) + "/res")) {
        if (entry.path().filename() == file) return entry.path().string();
    }
    return "";
}

// Removes the node at the path of names ("front/note"); false when there is none.
bool removeNode(nlohmann::json& node, const std::string& path) {
    // Without a slash find() gives npos, and substr() then takes the whole path as the name: the
    // last step. "front/note" gives "front" here and "note" in the recursive call.
    const size_t slash = path.find('/');
    const std::string name = path.substr(0, slash);
    if (!node.contains("children")) return false;
    auto& children = node["children"];
    for (auto it = children.begin(); it != children.end(); ++it) {
        if ((*it).value("name", "") != name) continue;
        if (slash == std::string::npos) {
            // Erasing invalidates the loop's iterators, so the function returns straight away.
            children.erase(it);
            return true;
        }
        // Follows only the first child with that name; a later sibling of the same name is not
        // tried if the rest of the path is absent.
        return removeNode(*it, path.substr(slash + 1));
    }
    return false;
}

struct MissingNode {
    const char* form;
    const char* file;
    // Below the file's root.
    const char* path;
    // The name the class looks the node up by, as its log line names it.
    const char* logged;
    std::function<engine::Node*()> build;
};

TEST_F(CloseUpFormsTest, ASceneFileWithoutANeededNodeFailsTheClassWithALineNamingFileAndNode) {
    const MissingNode cases[] = {
        {"a plain close-up", Piano2::LAYER_NAME, "front/note", "note", [] { return Piano2::create(); }},
        {"a close-up of many widgets", TableView1::LAYER_NAME, "front/chicken", "chicken",
         [] { return TableView1::create(); }},
        {"a hotel close-up", Bed6::LAYER_NAME, "front/lamp", "lamp", [] { return Bed6::create(); }},
        {"a locked container", MapView1::LAYER_NAME, "front/touch", "touch", [] { return MapView1::create(); }},
        {"a locked container's extra widget", Trash2::LAYER_NAME, "front/net", "net",
         [] { return Trash2::create(); }},
        {"a lock", Counter1::LAYER_NAME, "front/rotation", "rotation", [] { return Counter1::create(); }},
        {"an examinable item", Sniper::LAYER_NAME, "scope", "scope", [] { return Sniper::createWithItemType(1021); }},
    };
    GameScene* game = play();
    ASSERT_NE(game, nullptr);
    for (const MissingNode& c : cases) {
        SCOPED_TRACE(c.form);
        // The shipped file builds the class.
        engine::Log::clear();
        // Proves that the class builds from the intact file, so the null further down can be put
        // down to the removed node.
        ASSERT_NE(c.build(), nullptr);

        std::ifstream in(shippedPath(c.file));
        nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
        // Parsing runs with exceptions off and reports bad input as a discarded value. A file that
        // was not found ends here too, as its empty path cannot be read.
        ASSERT_FALSE(scene.is_discarded());
        ASSERT_TRUE(removeNode(scene, c.path));
        testsupport::TempDir folder;
        folder.write(c.file, scene.dump());
        auto& files = engine::FileUtils::getInstance();
        files.addSearchPath(folder.path(), true);

        // Clears what the good build logged, so the line searched for comes from the failed one.
        engine::Log::clear();
        EXPECT_EQ(c.build(), nullptr);
        EXPECT_TRUE(engine::Log::contains(std::string(c.file) + ": no node \"" + c.logged + "\""))
            << "the line names the file and the node";
        const size_t depth = game->getObjectLayers().size();
        // A failed create reaches showNextLayer() as null, and the stack must keep its depth.
        game->getCurrentObjectLayer()->showNextLayer(dynamic_cast<ObjectLayer*>(c.build()));
        EXPECT_EQ(game->getObjectLayers().size(), depth) << "nothing is pushed";

        std::vector<std::string> paths = files.getSearchPaths();
        // The folder was added at the front, so the first entry is the one to drop. Left in place,
        // it would stay ahead of the shipped files for later cases.
        paths.erase(paths.begin());
        files.setSearchPaths(paths);
    }
}

struct SelfClose {
    const char* name;
    std::function<ObjectLayer*()> build;
    std::function<void(ObjectLayer*)> close;
};

template <typename T>
SelfClose selfClose(const char* name) {
    // The cast in close holds only for a layer made by the same row's build, so the two must be
    // used as a pair.
    return {name, [] { return T::create(); }, [](ObjectLayer* layer) { static_cast<T*>(layer)->close(); }};
}

TEST_F(CloseUpFormsTest, ATimedSelfClosePopsOnlyWhileItsLayerIsOnTop) {
    const SelfClose cases[] = {
        selfClose<GuitarMan2>("GuitarMan2"), selfClose<PianoView2>("PianoView2"), selfClose<Trash2>("Trash2"),
        selfClose<TutorialBox>("TutorialBox"), selfClose<TutorialCorn>("TutorialCorn"),
    };
    for (const SelfClose& c : cases) {
        for (const bool covered : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (covered ? ", covered before the wait ends" : ", left on top"));
            restart();
            GameScene* game = play();
            ASSERT_NE(game, nullptr);
            const size_t depth = game->getObjectLayers().size();
            ObjectLayer* layer = c.build();
            ASSERT_NE(layer, nullptr);
            game->addObjectLayer(layer);
            seconds(0.1);
            c.close(layer);
            seconds(0.5);
            // The cover goes on 0.5 s after close(), while the timer is still running; the result
            // is read 1 s later.
            RecordingLayer* cover = covered ? RecordingLayer::create() : nullptr;
            if (cover) game->addObjectLayer(cover);
            seconds(1.0);
            if (covered) {
                // A pop that ignored the cover would leave depth + 1. Stopping here on a mismatch
                // also keeps at(depth), the close-up's place just under the cover, within range.
                ASSERT_EQ(game->getObjectLayers().size(), depth + 2) << "the cover and the close-up stay";
                EXPECT_EQ(game->getCurrentObjectLayer(), cover);
                EXPECT_EQ(game->getObjectLayers().at(depth), layer);
            } else {
                EXPECT_EQ(game->getObjectLayers().size(), depth) << "the close-up leaves by itself";
            }
        }
    }
}

}  // namespace
}  // namespace playtest
