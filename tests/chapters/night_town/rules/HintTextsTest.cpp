// Every shipped hint, of every chapter and the bonus stage, in all five tables, fits the hint
// view's panel as the view shows them: the view does not wrap, so every line must stay within
// the panel's width and the lines between the close button and the panel's top edge. Rows of
// chapters not built yet are shipped all the same, so they are held to it too.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/TextMetrics.h"
#include "ui/HintViewLayer.h"

namespace {

const std::string RES = std::string(TARNWICK_SOURCE_DIR) + "/res/";
constexpr int FIRST_HINT = 3000;
constexpr int LAST_HINT = 3325;

nlohmann::json findNode(const nlohmann::json& node, const std::string& name) {
    if (node.value("name", "") == name) return node;
    for (const auto& child : node.value("children", nlohmann::json::array())) {
        nlohmann::json found = findNode(child, name);
        if (!found.is_null()) return found;
    }
    return nullptr;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream stream(text);
    for (std::string line; std::getline(stream, line);) out.push_back(line);
    return out;
}

TEST(HintTextsTest, EveryChapterHintFitsThePanelInEveryLanguage) {
    std::ifstream sceneFile(RES + "GameScene/HintViewLayer.csb");
    ASSERT_TRUE(sceneFile);
    const nlohmann::json scene = nlohmann::json::parse(sceneFile);
    const nlohmann::json panel = findNode(scene, "hintTexture");
    const nlohmann::json text = findNode(scene, "hintText");
    const nlohmann::json close = findNode(scene, "close");
    ASSERT_FALSE(panel.is_null() || text.is_null() || close.is_null());
    const float width = panel["size"][0].get<float>();
    const float height = panel["size"][1].get<float>();
    const float textY = text["position"][1].get<float>();
    const float fontSize = text["text"]["size"].get<float>();
    const float closeTop = close["position"][1].get<float>() + close["size"][1].get<float>() / 2;

    for (const char* language : {"Japanese", "English", "Korean", "Simplified", "Traditional"}) {
        SCOPED_TRACE(language);
        std::ifstream table(RES + "CsvData/Hint_" + language + ".csv");
        ASSERT_TRUE(table);
        std::set<int> ids;
        std::string header;
        ASSERT_TRUE(std::getline(table, header));
        for (std::string row; std::getline(table, row);) {
            const size_t comma = row.find(',');
            const int id = std::atoi(row.substr(0, comma).c_str());
            EXPECT_TRUE(ids.insert(id).second) << id << " comes twice";
            const size_t next = row.find(',', comma + 1);
            std::string cell = row.substr(comma + 1, next - comma - 1);
            for (size_t at = cell.find("\\n"); at != std::string::npos; at = cell.find("\\n", at))
                cell.replace(at, 2, "\n");
            const std::string shown = HintViewLayer::displayText(cell);
            const std::vector<std::string> parts = lines(shown);
            for (const std::string& line : parts) {
                EXPECT_LE(engine::TextMetrics::measure(line, "", fontSize, 0).width, width)
                    << id << ": " << line;
            }
            const float block = engine::TextMetrics::measure(shown, "", fontSize, 0).height;
            EXPECT_GT(textY - block / 2, closeTop) << id << ": the text runs into the close button";
            EXPECT_LT(textY + block / 2, height) << id << ": the text runs over the panel's top";
        }
        ASSERT_FALSE(ids.empty());
        EXPECT_EQ(ids.size(), static_cast<size_t>(LAST_HINT - FIRST_HINT + 1));
        EXPECT_EQ(*ids.begin(), FIRST_HINT);
        EXPECT_EQ(*ids.rbegin(), LAST_HINT);
    }
}

}  // namespace
