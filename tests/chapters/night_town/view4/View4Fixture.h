#pragma once
// The back wall of the night town on the settled play scene: its close-ups reached through the
// room's spots, items used by dragging them from their bar slot onto a node.

#include <string>

#include "../NightTownFixture.h"
#include "chapters/night_town/FenceView4.h"
#include "data/ConditionIds.h"
#include "engine/audio/AudioEngine.h"
#include "engine/testing/Driver.h"
#include "framework/SoundManager.h"
#include "support/HeldItem.h"
#include "ui/ItemListLayer.h"

namespace view4 {

class View4Test : public nighttown::NightTownTest {
protected:
    void SetUp() override {
        NightTownTest::SetUp();
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::CRACKER, SM::PEN_KNOCK, SM::GREATE})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }
    // The town turned to its back wall.
    void startBack(const playtest::Progress& progress = {}) {
        startTown(progress);
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(tapPath("GameScene/footer/right"));
            seconds(1.1);
        }
    }
    // The fence close-up, from the room's spot once the woman with the flag has left.
    void openFence(const playtest::Progress& progress) {
        playtest::Progress p = progress;
        p.completed.push_back(ConditionIds::COW_GONE);
        startBack(p);
        ASSERT_TRUE(tapPath("GameScene/layer/KarsunNight1_4/back/fence"));
        seconds(0.2);
        ASSERT_NE(top<FenceView4>(), nullptr);
    }
    // Drags the held item from its bar slot onto the node at the path; returns once the bar has
    // flown the item in and handed it to the layer (its mix has run).
    ::testing::AssertionResult dropItem(int item, const std::string& path) {
        ItemListLayer* bar = game()->getItemListLayer();
        const int slot = bar ? bar->slotOf(item) : -1;
        if (slot < 0) return ::testing::AssertionFailure() << "item " << item << " is in no slot";
        const engine::Vec2 from = engine::Driver::worldCentre(bar->itemBtns[static_cast<size_t>(slot)]);
        engine::Driver::Result result = engine::Driver().drag(from, path, 8);
        seconds(ItemListLayer::DROP_FLIGHT + ItemListLayer::DROP_PAUSE + 0.02);
        if (result) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << path << ": " << result.message;
    }
    static bool played(const char* sound) {
        for (const auto& record : engine::AudioEngine::getInstance().getPlayed())
            if (record.file.find(sound) != std::string::npos) return true;
        return false;
    }
    // Closes the item close-up that a newly given item opens.
    void closeItemView() { ASSERT_TRUE(tapPath("GameScene/itemViewLayer/ItemViewLayer/close")); seconds(0.5); }
    static bool shown(const engine::Node* node) { return node && node->isVisible(); }
};

}  // namespace view4
