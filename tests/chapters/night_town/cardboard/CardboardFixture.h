#pragma once
// The cardboard box on the settled play scene, as the story brings it: the net used (the box is in
// the trash corner), the cutter got and in the bar. Strokes go through the driver's finger, one
// move of at most STEP points a frame; the blade's edge runs FINGER_TO_EDGE above the finger.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "chapters/night_town/Cardboard2.h"
#include "data/ConditionIds.h"
#include "data/Item.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/testing/Driver.h"
#include "engine/ui/ImageView.h"
#include "framework/SoundManager.h"
#include "framework/minigame/MiniGameFixture.h"
#include "support/HeldItem.h"
#include "ui/ItemListLayer.h"
#include "ui/ItemViewLayer.h"

namespace cardboardtest {

using Stroke = std::vector<engine::Vec2>;

class CardboardTest : public minigametest::MiniGameTest {
public:
    static constexpr float STEP = 12.0f;
    // The blade node sits 200 above the finger and its circle (20, -60) from the node.
    static constexpr float EDGE_DX = Cardboard2::BLADE_EDGE_X;
    static constexpr float EDGE_DY = Cardboard2::BLADE_RAISE + Cardboard2::BLADE_EDGE_Y;

    void SetUp() override {
        MiniGameTest::SetUp();
        writableFile(std::string(SoundManager::SOUND_FOLDER) + SoundManager::fileName::CUTTER);
        ItemManager::getInstance()->getItem(ItemIds::NET)->use();
        complete(ConditionIds::CARDBOARD_BOX_SHOWN);
        ASSERT_TRUE(testsupport::holdItem(ItemIds::CUTTER));
        ASSERT_TRUE(testsupport::holdItem(ItemIds::MAGIC_HAND));
    }

    // A new start of the program between the cases of a table: fresh singletons, store, physics
    // world and writable folder, the story brought back to the box.
    void restartProgram() {
        TearDown();
        for (const auto& entry : std::filesystem::directory_iterator(writable.path())) std::filesystem::remove_all(entry.path());
        SetUp();
        frames.clear();
    }

    Cardboard2* open() {
        game = push(Cardboard2::create());
        seconds(0.6);
        return game;
    }

    ItemListLayer* bar() const { return play->getItemListLayer(); }
    engine::ui::Button* slotOf(int item) const {
        const int slot = bar()->slotOf(item);
        return slot < 0 ? nullptr : bar()->itemBtns[static_cast<size_t>(slot)];
    }
    // Selects the item with a tap on its slot, as a player does before cutting (a tap on the
    // selected slot would open its close-up instead).
    void select(int item) {
        engine::ui::Button* slot = slotOf(item);
        ASSERT_NE(slot, nullptr) << "item " << item << " is in no slot";
        if (ItemManager::getInstance()->getCurrentItemType() == item) return;
        ASSERT_TRUE(driver.tap(engine::Driver::worldCentre(slot)));
        driver.step();
        ASSERT_EQ(ItemManager::getInstance()->getCurrentItemType(), item);
    }

    // The world centre of one of the scene root's areas (a piece or the track).
    engine::Vec2 centreOf(const char* name) const {
        engine::Node* node = game->getRoot()->getChildByName(name);
        EXPECT_NE(node, nullptr) << name;
        return node ? node->getParent()->convertToWorldSpace(node->getPosition()) : engine::Vec2();
    }
    // Where the finger goes to put the blade's edge on a point.
    static engine::Vec2 fingerFor(const engine::Vec2& edge) { return edge - engine::Vec2(EDGE_DX, EDGE_DY); }
    // The cut along the track, from beyond the start piece to beyond the other one.
    Stroke cutStroke(const char* from, const char* to) const {
        const engine::Vec2 a = centreOf(from);
        const engine::Vec2 b = centreOf(to);
        const float outward = a.x < b.x ? -1.0f : 1.0f;
        return {fingerFor(a + engine::Vec2(outward * 40.0f, 0)), fingerFor(b - engine::Vec2(outward * 40.0f, 0))};
    }

    // Per frame of a stroke, after the frame has run.
    struct Frame {
        engine::Vec2 blade;
        bool bladeShown = false;
        std::string first;
        std::string second;
        bool cut = false;
        bool operator==(const Frame&) const = default;
    };

    void down(const engine::Vec2& point) {
        ASSERT_TRUE(driver.touchDown(point));
        record();
    }
    void moveTo(const engine::Vec2& to) {
        const engine::Vec2 from = finger;
        const int moves = std::max(1, static_cast<int>(std::ceil(from.distance(to) / STEP)));
        for (int k = 1; k <= moves; ++k) {
            ASSERT_TRUE(driver.touchMove(from + (to - from) * (static_cast<float>(k) / static_cast<float>(moves))));
            record();
        }
        finger = to;
    }
    void up() {
        ASSERT_TRUE(driver.touchUp(finger));
        record();
    }
    // Down at the first point, through the others, up at the last.
    void stroke(const Stroke& points) {
        ASSERT_FALSE(points.empty());
        finger = points.front();
        down(points.front());
        for (size_t i = 1; i < points.size(); ++i) moveTo(points[i]);
        up();
    }

    static std::string nameOf(const engine::Node* node) { return node ? node->getName() : ""; }
    void record() {
        driver.step();
        frames.push_back({game->getBlade()->getPosition(), game->getBlade()->isVisible(), nameOf(game->getFirstPiece()),
                          nameOf(game->getSecondPiece()), cutterUsed()});
    }
    bool bladeEverShown() const {
        return std::any_of(frames.begin(), frames.end(), [](const Frame& f) { return f.bladeShown; });
    }
    // The "First" and "Second" lines the game logged since the mark.
    std::vector<std::string> pieceLines(size_t mark) const {
        std::vector<std::string> lines;
        for (const std::string& line : engine::Driver::logSince(mark)) {
            if (line.rfind("First ", 0) == 0 || line.rfind("Second ", 0) == 0) lines.push_back(line);
        }
        return lines;
    }

    static bool cutterUsed() { return ItemManager::getInstance()->getItem(ItemIds::CUTTER)->isUse(); }
    static bool got(int item) { return ItemManager::getInstance()->getItem(item)->isGet(); }
    static int played(const char* sound) {
        const std::string file = SoundManager::fullPath(sound);
        const auto& records = engine::AudioEngine::getInstance().getPlayed();
        return static_cast<int>(std::count_if(records.begin(), records.end(), [&](const auto& r) { return r.file == file; }));
    }

    engine::Driver driver;
    Cardboard2* game = nullptr;
    engine::Vec2 finger;
    std::vector<Frame> frames;
};

}  // namespace cardboardtest
