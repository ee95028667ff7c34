#pragma once
// The play scene on the repository's res/ with the sounds in place, the overlays reached through
// the driver's touches, and what reached the disk read back from the writable folder's files.

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "data/Common.h"
#include "engine/audio/AudioEngine.h"
#include "engine/testing/Driver.h"
#include "framework/FrameLayer.h"
#include "framework/SoundManager.h"
#include "framework/play/PlayFixture.h"
#include "ui/ItemListLayer.h"
#include "ui/MenuLayer.h"

namespace overlaytest {

class OverlayTest : public playtest::PlayTest {
protected:
    void SetUp() override {
        playtest::PlayTest::SetUp();
        using Sounds = SoundManager::fileName;
        for (const char* sound : {Sounds::YES_BTN, Sounds::NO_BTN, Sounds::SE_OFF, Sounds::PAPER, Sounds::TRASH,
                                  Sounds::ITEM_GET, Sounds::SWITCHNG, Sounds::BGM_GAME1})
            writableFile(std::string("Sound/") + sound);
    }

    // The story room with its start steps done (2 s: the music and the memo are on).
    GameScene* playStory() {
        GameScene* game = play();
        seconds(2.0);
        return game;
    }

    void step() { driver.step(); }
    static engine::Vec2 centre(engine::Node* node) { return engine::Driver::worldCentre(node); }
    // A tap on the node by its path: the driver checks that nothing covers it there.
    void tapOn(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        std::string path = engine::Driver::pathOf(node);
        ASSERT_FALSE(path.empty());
        engine::Driver::Result result = driver.tap(path);
        ASSERT_TRUE(result) << result.message;
    }
    // A tap at the node's centre whoever takes it (a resting button lets it through).
    void tapAt(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        ASSERT_TRUE(driver.tap(centre(node)));
    }

    // The menu, opened with the inventory bar's menu button.
    MenuLayer* openMenu() {
        auto* game = dynamic_cast<GameScene*>(SceneManager::getInstance()->getMainLayer());
        if (!game) return nullptr;
        tapOn(game->getItemListLayer()->menu);
        seconds(0.6);
        return overlay<MenuLayer>();
    }
    // The dialog on the main layer, if one is open.
    static FrameLayer* dialog() {
        for (engine::Node* child : SceneManager::getInstance()->getMainLayer()->getChildren())
            if (auto* frame = dynamic_cast<FrameLayer*>(child); frame && !frame->isClosed()) return frame;
        return nullptr;
    }
    template <typename T>
    static T* overlay() {
        Vesk::Scene* main = SceneManager::getInstance()->getMainLayer();
        if (!main) return nullptr;
        for (engine::Node* child : main->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }

    // Effects and music played since the last clear, by file name (without the folder).
    static std::vector<std::string> played(engine::AudioEngine::Kind kind = engine::AudioEngine::Kind::EFFECT) {
        std::vector<std::string> names;
        for (const auto& record : engine::AudioEngine::getInstance().getPlayed()) {
            if (record.kind != kind) continue;
            names.push_back(record.file.substr(record.file.rfind('/') + 1));
        }
        return names;
    }
    static void clearPlayed() { engine::AudioEngine::getInstance().clearPlayed(); }

    // A cell of a table as saved in the writable folder; "" when the file or the row is missing.
    std::string savedCell(const std::string& file, const std::string& id, const std::string& key) const {
        std::ifstream in(writable.path() + file);
        std::string line;
        if (!std::getline(in, line)) return "";
        std::vector<std::string> header = Vesk::Common::splitString(line, ",");
        size_t column = 0;
        while (column < header.size() && header[column] != key) ++column;
        while (std::getline(in, line)) {
            std::vector<std::string> cells = Vesk::Common::splitString(line, ",");
            if (!cells.empty() && cells[0] == id && column < cells.size()) return cells[column];
        }
        return "";
    }
    std::string savedCondition(int id) const { return savedCell("Condition.csv", std::to_string(id), "isComplate"); }
    // The key-value store as written to its file; null when the key is not there.
    nlohmann::json savedValue(const std::string& key) const {
        std::ifstream in(writable.path() + engine::UserDefault::FILE_NAME);
        nlohmann::json stored = nlohmann::json::parse(in, nullptr, false);
        if (!stored.is_object() || !stored.contains(key) || !stored[key].is_object() || stored[key].empty()) return nullptr;
        // Each entry is typed: {"bool": true}.
        return stored[key].begin().value();
    }

    engine::Driver driver;
};

}  // namespace overlaytest
