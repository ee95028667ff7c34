#pragma once
// The evening town's back wall (view 24) on the bonus stage's fixture: its sounds in place, the
// wall faced from the room, items used by tap or drop, the last volume of a sound.

#include <string>

#include "../form/EveningFixture.h"
#include "engine/audio/AudioEngine.h"

namespace eveningback {

class BackTest : public eveningform::EveningTest {
protected:
    static constexpr int BACK_WALL = 2;

    void SetUp() override {
        EveningTest::SetUp();
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::INK, SM::CART, SM::SCISSORS, SM::PAPER, SM::CUSHION, SM::GREATE, SM::SWITCHNG})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }
    // The bonus stage started and the room turned to its back wall.
    void faceBack(const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        startEvening(progress, got);
        face(BACK_WALL);
    }
    // The item used on the node: a plain tap with it selected, or a drop from its slot.
    void useItem(int item, const std::string& layer, const std::string& node, bool drag) {
        if (drag) {
            dragOnto(item, layer, node);
        } else {
            select(item);
            ASSERT_TRUE(tapIn(layer, node));
        }
    }
    static float volumeOf(const char* sound) {
        float volume = -1.0f;
        for (const auto& record : engine::AudioEngine::getInstance().getPlayed())
            if (record.file.find(sound) != std::string::npos) volume = record.volume;
        return volume;
    }
    static float rotationIn(const std::string& layer, const std::string& node) {
        engine::Node* n = nodeIn(layer, node);
        return n ? n->getRotation() : 0.0f;
    }
    static bool touchableIn(const std::string& layer, const std::string& node) {
        auto* w = dynamic_cast<engine::ui::Widget*>(nodeIn(layer, node));
        return w && w->isTouchEnabled();
    }
};

}  // namespace eveningback
