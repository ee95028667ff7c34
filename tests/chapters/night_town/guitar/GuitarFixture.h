/*
 * Sets up play with the sounds its scenes use and gives tests short ways to act on them and to
 * read the outcome. Input goes through one driver: a tap names a node by path, while a drop starts
 * at the slot that holds the item. Results are then read from the top layer, the item manager and
 * the list of played sounds. Tests push their close-up after SetUp, since the base fixture makes
 * the play scene there.
 */
#pragma once
// The settled play scene with the guitarist's close-ups pushed as the room pushes them; taps by
// node path through the real dispatch, items dragged from the bar's slots.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/Item.h"
#include "data/ItemManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/testing/Driver.h"
#include "framework/SoundManager.h"
#include "framework/minigame/MiniGameFixture.h"
#include "support/HeldItem.h"
#include "ui/ItemListLayer.h"

namespace guitartest {

class GuitarTest : public minigametest::MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        using SM = SoundManager::fileName;
        // The files are made before any scene is pushed, so they are in place when a sound is
        // asked for.
        for (const char* sound : {SM::DOOR_OPEN_LIGHT, SM::COLLISION, SM::DOWN_MAN, SM::BULL, SM::VANITY_BTN, SM::CORRECT})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }

    ::testing::AssertionResult tapPath(const std::string& path) {
        // The frame runs even after a failed tap, and the driver's message is passed on to the
        // assertion.
        engine::Driver::Result result = driver.tap(path);
        driver.step();
        if (result) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << path << ": " << result.message;
    }
    template <typename T>
    T* top() const {
        // Null when the top layer is of another type, so it also serves to check that a layer is
        // gone.
        return dynamic_cast<T*>(play->getCurrentObjectLayer());
    }
    engine::ui::Button* slotOf(int item) const {
        ItemListLayer* bar = play->getItemListLayer();
        // A negative slot means that the bar does not hold the item; it must be caught before the
        // cast to an unsigned index.
        const int slot = bar->slotOf(item);
        return slot < 0 ? nullptr : bar->itemBtns[static_cast<size_t>(slot)];
    }
    // Drags the held item from its slot onto the node, as a player drops it.
    ::testing::AssertionResult dropOn(int item, const std::string& path) {
        engine::ui::Button* slot = slotOf(item);
        if (!slot) return ::testing::AssertionFailure() << "item " << item << " is in no slot";
        engine::Driver::Result result = driver.drag(engine::Driver::worldCentre(slot), path, 20);
        if (!result) return ::testing::AssertionFailure() << result.message;
        return ::testing::AssertionSuccess();
    }
    static bool got(int item) { return ItemManager::getInstance()->getItem(item)->isGet(); }
    static bool used(int item) { return ItemManager::getInstance()->getItem(item)->isUse(); }
    static void use(int item) { ItemManager::getInstance()->getItem(item)->use(); }
    static int played(const char* sound) {
        const std::string file = SoundManager::fullPath(sound);
        const auto& records = engine::AudioEngine::getInstance().getPlayed();
        // Counts every play since the records began, so a test compares totals.
        return static_cast<int>(std::count_if(records.begin(), records.end(), [&](const auto& r) { return r.file == file; }));
    }
    static engine::Node* node(const std::string& path) { return engine::Driver::find(path); }

    engine::Driver driver;
};

}  // namespace guitartest
