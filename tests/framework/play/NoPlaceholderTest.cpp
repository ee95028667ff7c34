// Every close-up, lock and room of the chapters and the bonus stage is built from a scene file
// that holds its own widgets: none is left holding no more than the "front" view (and the band
// pictures every close-up has), as a class would whose scene file still waits to be filled.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// Whether the file's only view is "front" and it holds nothing but the bands.
bool onlyFront(const nlohmann::json& root) {
    const auto children = root.value("children", nlohmann::json::array());
    if (children.size() != 1 || children[0].value("name", "") != "front") return false;
    for (const auto& child : children[0].value("children", nlohmann::json::array())) {
        const std::string name = child.value("name", "");
        if (name != "obj_top" && name != "object_bottom") return false;
    }
    return true;
}

TEST(NoPlaceholderTest, NoSceneFileOfAChapterHoldsOnlyItsFrontView) {
    std::set<std::string> bare;
    int files = 0;
    for (const auto& folder : fs::directory_iterator(std::string(TARNWICK_SOURCE_DIR) + "/res/ObjectLayers")) {
        if (!folder.is_directory() || folder.path().filename().string().rfind("View", 0) != 0) continue;
        for (const auto& file : fs::directory_iterator(folder.path())) {
            if (file.path().extension() != ".csb") continue;
            ++files;
            std::ifstream in(file.path());
            const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
            ASSERT_FALSE(root.is_discarded()) << file.path();
            if (onlyFront(root)) bare.insert(file.path().filename().string());
        }
    }
    EXPECT_GT(files, 400) << "the chapters' scene files are found";
    EXPECT_TRUE(bare.empty()) << "scene files holding only their front view: " << ::testing::PrintToString(bare);
}

}  // namespace
