#pragma once
// The play scene in the bonus stage with the evening beach on top as the fourth layer (over the
// town and the two layers of the fence's way), played through the driver: taps by node path,
// turns with the footer's arrows, items dragged from the bar, the chair held down by a finger.

#include <string>
#include <vector>

#include "../../evening_town/form/EveningFixture.h"
#include "chapters/evening_beach/BeachEvening_29_33.h"
#include "framework/play/PlayFixture.h"

namespace eveningbeach {

class BeachRoomTest : public eveningform::EveningTest {
protected:
    static constexpr const char* BEACH = "BeachEvening_29_33";

    void SetUp() override {
        EveningTest::SetUp();
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::CUSHION, SM::BONFIRE, SM::DOWN_MAN, SM::GREATE, SM::SWITCHNG})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }
    // The beach pushed as the gate pushes it, over the town and two layers standing for the fence
    // and the gate; `got`: items picked up before.
    BeachEvening_29_33* enterBeach(playtest::Progress progress = {}, const std::vector<int>& got = {}) {
        startEvening(std::move(progress), got);
        pushOver<playtest::RecordingLayer>();
        pushOver<playtest::RecordingLayer>();
        return pushOver<BeachEvening_29_33>();
    }
    static BeachEvening_29_33* beach() {
        GameScene* scene = game();
        if (!scene || scene->getObjectLayers().size() < 4) return nullptr;
        return dynamic_cast<BeachEvening_29_33*>(scene->getObjectLayers().at(3));
    }
    static std::string beachPath(int wall, const std::string& node) {
        return "GameScene/layer/" + std::string(BEACH) + "/" + wallName(wall) + "/" + node;
    }
    static engine::Node* beachNode(int wall, const std::string& node) {
        return engine::Driver::find(beachPath(wall, node));
    }
    static bool shownOnBeach(int wall, const std::string& node) {
        engine::Node* n = beachNode(wall, node);
        return n && n->isVisible();
    }
    // Turns the beach with the footer's arrows (the shorter way) until it faces the wall.
    void faceBeach(int wall) {
        ASSERT_NE(beach(), nullptr);
        face(wall, beach());
    }
    // Faces the wall and taps the spot on it as a player would.
    ::testing::AssertionResult tapBeach(int wall, const std::string& node, double after = 0.1) {
        faceBeach(wall);
        ::testing::AssertionResult result = tapPath(beachPath(wall, node));
        seconds(after);
        return result;
    }
    // A finger put down on the close-up's node, held for the time, then lifted there.
    void holdOn(const std::string& layer, const std::string& node, double held) {
        engine::Node* n = nodeIn(layer, node);
        ASSERT_NE(n, nullptr) << node;
        engine::Vec2 point = engine::Driver::worldCentre(n);
        engine::Driver driver;
        ASSERT_TRUE(driver.touchDown(point));
        seconds(held);
        ASSERT_TRUE(driver.touchUp(point));
        seconds(0.02);
    }
};

}  // namespace eveningbeach
