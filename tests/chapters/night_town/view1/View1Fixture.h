#pragma once
// The night town with a view-1 close-up on top of the room; items are dragged from their bar
// slot onto a widget's centre through the real dispatch.

#include <string>

#include "../NightTownFixture.h"
#include "data/Item.h"
#include "data/ProgressManager.h"
#include "engine/audio/AudioEngine.h"
#include "framework/SoundManager.h"
#include "support/HeldItem.h"
#include "ui/ItemListLayer.h"

namespace view1test {

class View1Test : public nighttown::NightTownTest {
protected:
    void SetUp() override {
        NightTownTest::SetUp();
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::MAGIC, SM::CRACKER, SM::DOOR_OPEN_LIGHT})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }
    template <typename T>
    T* push(const playtest::Progress& progress = {}, std::initializer_list<int> gotItems = {}) {
        for (int item : gotItems) ItemManager::getInstance()->getItem(item)->obtainItem();
        startTown(progress);
        T* layer = T::create();
        EXPECT_NE(layer, nullptr);
        game()->addObjectLayer(layer);
        seconds(0.5);
        return layer;
    }
    // The item from its bar slot onto the widget's centre, until the close-up has used it.
    ::testing::AssertionResult drop(int item, engine::Node* target) {
        ItemListLayer* bar = game() ? game()->getItemListLayer() : nullptr;
        if (!bar) return ::testing::AssertionFailure() << "no bar";
        const int slot = bar->slotOf(item);
        if (slot < 0) return ::testing::AssertionFailure() << "item " << item << " in no slot";
        const engine::Vec2 from = engine::Driver::worldCentre(bar->itemBtns[static_cast<size_t>(slot)]);
        engine::Driver::Result result = engine::Driver().drag(from, engine::Driver::worldCentre(target), 8);
        if (!result) return ::testing::AssertionFailure() << result.message;
        // The slot's picture flies to the target first; the item is used when it lands.
        seconds(ItemListLayer::DROP_FLIGHT + ItemListLayer::DROP_PAUSE);
        frames(1);
        return ::testing::AssertionSuccess();
    }
    // A tap on the node by its path: refused when anything else would take it.
    ::testing::AssertionResult tapOn(engine::Node* target) {
        const std::string path = engine::Driver::pathOf(target);
        engine::Driver::Result result = engine::Driver().tap(path);
        if (!result) return ::testing::AssertionFailure() << path << ": " << result.message;
        return ::testing::AssertionSuccess();
    }
    static int played(const char* sound) {
        int count = 0;
        for (const auto& record : engine::AudioEngine::getInstance().getPlayed())
            if (record.file.find(sound) != std::string::npos) ++count;
        return count;
    }
    static bool got(int item) { return ProgressManager::isGot(item); }
    static bool used(int item) { return ProgressManager::isUsed(item); }
    static bool complete(int condition) { return ProgressManager::isComplete(condition); }
};

}  // namespace view1test
