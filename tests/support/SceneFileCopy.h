#pragma once
// A shipped scene file with one node taken out, for the tests of a class whose init must fail
// with a line naming the file and the node, and the check itself over a table of such cases.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "framework/GameScene.h"
#include "framework/ObjectLayer.h"

namespace testsupport {

// The text of the file with the last node of `path` (names below the root, "front" first) taken
// out of its parent.
inline std::string withoutNode(const std::string& file, const std::vector<const char*>& path) {
    std::ifstream in(file);
    nlohmann::json doc = nlohmann::json::parse(in);
    nlohmann::json* parent = &doc;
    for (size_t i = 0; i + 1 < path.size(); ++i)
        for (auto& child : (*parent)["children"])
            if (child.value("name", "") == path[i]) parent = &child;
    auto& children = (*parent)["children"];
    for (auto it = children.begin(); it != children.end(); ++it)
        if (it->value("name", "") == path.back()) {
            children.erase(it);
            break;
        }
    return doc.dump();
}

// The shipped scene file of that name, in whichever folder of res/ObjectLayers holds it.
inline std::string shippedSceneFile(const std::string& name) {
    namespace fs = std::filesystem;
    for (const auto& folder : fs::directory_iterator(std::string(TARNWICK_SOURCE_DIR) + "/res/ObjectLayers")) {
        const fs::path file = folder.path() / name;
        if (fs::exists(file)) return file.string();
    }
    return "";
}

// One case: a class, its scene file and the node taken out of it.
struct MissingNode {
    std::string file;
    std::vector<const char*> path;  // below the root: "front", then the node to drop
    std::function<ObjectLayer*()> create;
};

template <typename T>
MissingNode without(std::vector<const char*> path) {
    return {T::LAYER_NAME, std::move(path), [] { return T::create(); }};
}

// A layer that is no object layer (a scroll or figure layer of a room): built by hand, it must
// fail the same way; nothing is handed on.
template <typename T>
MissingNode layerWithout(std::vector<const char*> path) {
    return {T::LAYER_NAME, std::move(path), []() -> ObjectLayer* {
                T* layer = T::create();
                EXPECT_EQ(layer, nullptr);
                return nullptr;
            }};
}

// Each case built from its file without the node, found first on the search path: no layer, a
// log line naming the file and the node, and the null handed to showNextLayer pushes nothing.
inline void expectEachFailsNamingFileAndNode(GameScene* scene, const std::string& writableFolder,
                                              const std::vector<MissingNode>& cases) {
    auto& files = engine::FileUtils::getInstance();
    const std::vector<std::string> paths = files.getSearchPaths();
    const std::string broken = writableFolder + "/broken/";
    const size_t depth = scene->getObjectLayers().size();
    for (const MissingNode& c : cases) {
        SCOPED_TRACE(c.file + ": " + c.path.back());
        const std::string shipped = shippedSceneFile(c.file);
        ASSERT_FALSE(shipped.empty()) << "no shipped " << c.file;
        std::filesystem::create_directories(broken);
        std::ofstream(broken + c.file) << withoutNode(shipped, c.path);
        std::vector<std::string> first = paths;
        first.insert(first.begin(), broken);
        files.setSearchPaths(first);
        engine::Log::clear();
        ObjectLayer* layer = c.create();
        EXPECT_EQ(layer, nullptr);
        bool named = false;
        for (const std::string& line : engine::Log::lines())
            named = named || (line.find(c.file) != std::string::npos && line.find(c.path.back()) != std::string::npos);
        EXPECT_TRUE(named) << "a line names the file and the node";
        scene->getCurrentObjectLayer()->showNextLayer(layer);
        EXPECT_EQ(scene->getObjectLayers().size(), depth);
        files.setSearchPaths(paths);
        std::filesystem::remove_all(broken);
    }
}

}  // namespace testsupport
