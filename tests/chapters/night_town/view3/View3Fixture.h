#pragma once
// The night town's left wall close-ups pushed over the room (or reached through its spots) and
// played through the driver: taps by node path and items dragged from the inventory bar.

#include <string>
#include <vector>

#include "../NightTownFixture.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/audio/AudioEngine.h"
#include "framework/SoundManager.h"
#include "support/HeldItem.h"
#include "ui/ItemListLayer.h"

namespace view3test {

class View3Test : public nighttown::NightTownTest {
protected:
    void SetUp() override {
        NightTownTest::SetUp();
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::DOOR_OPEN, SM::DOOR_OPEN_LIGHT, SM::BTN_CUTE, SM::MANHOLE, SM::GREATE, SM::BULL,
                                  SM::VANITY_BTN, SM::CORRECT})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }
    // The play scene on the night town with the close-up pushed over the room.
    // `got`: items picked up before (and not used unless `progress` says so).
    template <typename T>
    T* openOver(const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        for (int item : got) ItemManager::getInstance()->getItem(item)->obtainItem();
        startTown(progress);
        return pushOver<T>();
    }
    // One finger: down at the first point, a move a frame to each next one, then up unless held.
    void stroke(const std::vector<engine::Vec2>& points, bool lift = true) {
        engine::Driver driver;
        ASSERT_TRUE(driver.touchDown(points.front()));
        seconds(0.02);
        for (size_t i = 1; i < points.size(); ++i) {
            ASSERT_TRUE(driver.touchMove(points[i]));
            seconds(0.02);
        }
        if (lift) {
            ASSERT_TRUE(driver.touchUp(points.back()));
        }
        seconds(0.02);
    }
    // A new close-up pushed over the running scene's top layer, its sounds so far forgotten.
    template <typename T>
    T* pushOver() {
        T* layer = T::create();
        EXPECT_NE(layer, nullptr);
        game()->addObjectLayer(layer);
        seconds(0.1);
        engine::AudioEngine::getInstance().clearPlayed();
        return layer;
    }
    static std::string pathIn(const std::string& layer, const std::string& node) {
        return "GameScene/layer/" + layer + "/front/" + node;
    }
    ::testing::AssertionResult tapIn(const std::string& layer, const std::string& node, double after = 0.1) {
        ::testing::AssertionResult result = tapPath(pathIn(layer, node));
        seconds(after);
        return result;
    }
    static engine::Node* nodeIn(const std::string& layer, const std::string& node) {
        return engine::Driver::find(pathIn(layer, node));
    }
    static bool shownIn(const std::string& layer, const std::string& node) {
        engine::Node* n = nodeIn(layer, node);
        return n && n->isVisible();
    }
    static int opacityIn(const std::string& layer, const std::string& node) {
        engine::Node* n = nodeIn(layer, node);
        return n ? n->getOpacity() : -1;
    }
    static float scaleIn(const std::string& layer, const std::string& node) {
        engine::Node* n = nodeIn(layer, node);
        return n ? n->getScale() : -1.0f;
    }
    static bool touchableIn(const std::string& layer, const std::string& node) {
        auto* w = dynamic_cast<engine::ui::Widget*>(nodeIn(layer, node));
        return w && w->isTouchEnabled();
    }
    static engine::Vec2 slotPoint(int item) {
        ItemListLayer* bar = game()->getItemListLayer();
        int slot = bar ? bar->slotOf(item) : -1;
        if (slot < 0) return engine::Vec2(-1000, -1000);
        return engine::Driver::worldCentre(bar->itemBtns[static_cast<size_t>(slot)]);
    }
    // The item into the bar unless it is in a slot already.
    void hold(int item) {
        ItemListLayer* bar = game()->getItemListLayer();
        if (bar && bar->slotOf(item) >= 0) return;
        ASSERT_TRUE(testsupport::holdItem(item));
        seconds(0.1);
    }
    // The item held, then selected with a tap on its slot.
    void select(int item) {
        hold(item);
        ItemListLayer* bar = game()->getItemListLayer();
        if (bar->isSelected(bar->slotOf(item)) && bar->getCurrentItemType() == item) return;
        engine::Driver::Result result = engine::Driver().tap(slotPoint(item));
        ASSERT_TRUE(result) << result.message;
        seconds(0.1);
        ASSERT_EQ(ItemManager::getInstance()->getCurrentItemType(), item);
    }
    // The item into the bar and dragged from its slot onto the node.
    void dragOnto(int item, const std::string& layer, const std::string& node) {
        hold(item);
        engine::Driver::Result result = engine::Driver().drag(slotPoint(item), pathIn(layer, node), 12);
        ASSERT_TRUE(result) << result.message;
        seconds(ItemListLayer::DROP_FLIGHT + ItemListLayer::DROP_PAUSE + 0.05);
    }
    // A picked-up item shows its close-up over the layer; the player closes it.
    void closeItemView() {
        seconds(0.5);
        engine::Node* close = engine::Driver::find("GameScene/itemViewLayer/ItemViewLayer/close");
        if (!close || !close->isVisible()) return;
        ASSERT_TRUE(tapPath("GameScene/itemViewLayer/ItemViewLayer/close"));
        seconds(0.6);
    }
    static bool buttonsShown() {
        engine::Node* footer = engine::Driver::find("GameScene/footer");
        return footer && footer->isVisible();
    }
    void back(double after = 0.2) {
        ASSERT_TRUE(tapPath("GameScene/footer/back"));
        seconds(after);
    }
    static int played(const char* sound) {
        int count = 0;
        for (const auto& record : engine::AudioEngine::getInstance().getPlayed())
            if (record.file.find(sound) != std::string::npos) ++count;
        return count;
    }
    static bool complete(int condition) { return ProgressManager::isComplete(condition); }
    static bool used(int item) { return ProgressManager::isUsed(item); }
    static bool got(int item) { return ProgressManager::isGot(item); }
    size_t depth() const { return game()->getObjectLayers().size(); }
    // Whether the play scene's top layer is the close-up of that name (the layer, or its scene
    // file's root, carries it).
    static bool namedOnTop(const std::string& layer) {
        ObjectLayer* top = game()->getCurrentObjectLayer();
        engine::Node* named = engine::Driver::find("GameScene/layer/" + layer);
        return top && named && (named == top || named->getParent() == top);
    }
};

}  // namespace view3test
