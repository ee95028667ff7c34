/*
 * Gives the view-2 tests a running night town and short helpers to play and inspect it. open()
 * starts the town if needed, pushes one close-up and clears the sound record, so played() counts
 * from that point. Tests then act through taps and drop(), let time pass, and read widgets by
 * path() and progress by id. The scene pointer is shared by the helpers, so a test that restarts
 * has to set it back to null before the next open().
 */
#pragma once
// The settled night town with a view-2 close-up pushed on the room, played through the driver:
// taps by node path and items dragged from their bar slot onto a widget.

#include <gtest/gtest.h>

#include <string>

#include "chapters/night_town/NightTownFixture.h"
#include "data/ItemManager.h"
#include "engine/audio/AudioEngine.h"
#include "framework/SoundManager.h"
#include "support/HeldItem.h"
#include "ui/ItemListLayer.h"

namespace viewtwo {

class ViewTwoTest : public nighttown::NightTownTest {
public:
    static std::string path(const std::string& cls, const std::string& widget) {
        return "GameScene/layer/" + cls + "/front/" + widget;
    }

protected:
    void SetUp() override {
        NightTownTest::SetUp();
        using SM = SoundManager::fileName;
        // Includes each sound that the tests using this fixture count through played().
        for (const char* sound : {SM::PAPER, SM::DOOR_OPEN_LIGHT, SM::CUSHION, SM::DOWN_MAN, SM::PUG, SM::INK, SM::WALK,
                                  SM::VANITY_BTN, SM::CORRECT})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }
    template <typename T>
    T* open(const playtest::Progress& progress = {}) {
        // A second open() in the same town ignores its progress argument and pushes on top of what
        // is there.
        if (!scene) scene = startTown(progress);
        T* layer = T::create();
        EXPECT_NE(layer, nullptr);
        scene->addObjectLayer(layer);
        seconds(0.6);
        engine::AudioEngine::getInstance().clearPlayed();
        return layer;
    }
    // Drags the item from its slot onto the widget, as a player drops it; 1 s after the release.
    ::testing::AssertionResult drop(int item, const std::string& target) {
        ItemListLayer* bar = scene->getItemListLayer();
        const int slot = bar ? bar->slotOf(item) : -1;
        // Fails with a message rather than indexing the buttons with -1.
        if (slot < 0) return ::testing::AssertionFailure() << "item " << item << " is in no slot";
        const engine::Vec2 from = engine::Driver::worldCentre(bar->itemBtns[static_cast<size_t>(slot)]);
        engine::Driver::Result result = engine::Driver().drag(from, target, 12);
        if (!result) return ::testing::AssertionFailure() << target << ": " << result.message;
        seconds(1.0);
        return ::testing::AssertionSuccess();
    }
    // Matches by substring, so a record also counts when its file name merely contains the given
    // one.
    static int played(const char* sound) {
        int n = 0;
        for (const auto& record : engine::AudioEngine::getInstance().getPlayed())
            if (record.file.find(sound) != std::string::npos) ++n;
        return n;
    }
    // A missing node reads as not visible, and as opacity -1 below, so a wrong path can satisfy a
    // check for hidden but not one for opacity 0.
    static bool visible(const std::string& p) {
        engine::Node* n = node(p);
        return n && n->isVisible();
    }
    static int opacity(const std::string& p) {
        engine::Node* n = node(p);
        return n ? n->getOpacity() : -1;
    }
    static bool got(int item) { return ItemManager::getInstance()->getItem(item)->isGet(); }
    static bool used(int item) { return ItemManager::getInstance()->getItem(item)->isUse(); }
    static bool done(int condition) { return ProgressManager::isComplete(condition); }

    GameScene* scene = nullptr;
};

}  // namespace viewtwo
