#pragma once
// The play scene in the hotel at night (item 1032 used, every opening done) with a close-up of
// the television board pushed over the room, played through the driver: taps by node path,
// the remote control's keys in its item close-up, and the line drawing through its own input.

#include <string>
#include <vector>

#include "chapters/hotel_night/TvBoard5.h"
#include "chapters/hotel_night/TvBoardLeft5.h"
#include "chapters/night_town/view3/View3Fixture.h"
#include "engine/ui/ImageView.h"
#include "ui/ItemViewLayer.h"
#include "ui/Remocon.h"

namespace tvtest {

class TvTest : public view3test::View3Test {
protected:
    static constexpr int WING_PEN_INK = 1032;
    static constexpr int REMOTE = TvBoard5::REMOTE;
    static constexpr int BATTERY_A = TvBoardLeft5::BATTERY;
    static constexpr int BATTERY_B = 1036;
    static constexpr int BATTERIES_IN = 2129;

    void SetUp() override {
        View3Test::SetUp();
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::DRAWER_OPEN, SM::DOOR_CLOSE_LIGHT, SM::CLAP, SM::YES_BTN, SM::ITEM_GET})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }

    // The hotel room with the progress, its buttons shown.
    void startHotel(playtest::Progress progress = {}, const std::vector<int>& got = {}) {
        progress.used.push_back(WING_PEN_INK);
        for (int item : got) ItemManager::getInstance()->getItem(item)->obtainItem();
        startTown(progress);
        engine::AudioEngine::getInstance().clearPlayed();
    }
    // The close-up pushed over the hotel room.
    template <typename T>
    T* openOverHotel(playtest::Progress progress = {}, const std::vector<int>& got = {}) {
        progress.used.push_back(WING_PEN_INK);
        return openOver<T>(progress, got);
    }

    static TvBoard5* tv() { return top<TvBoard5>(); }
    static std::string tvPath(const std::string& node) { return pathIn("TvBoard5", node); }
    static float screenScale() {
        auto* disp = dynamic_cast<engine::ui::ImageView*>(nodeIn("TvBoard5", "disp"));
        return disp ? disp->getScaleY() : -1.0f;
    }

    // The remote with both batteries in, held; its close-up opened and its keys shown.
    void openRemoteKeys() {
        select(REMOTE);
        ASSERT_TRUE(engine::Driver().tap(slotPoint(REMOTE)));
        seconds(0.4);
        ASSERT_NE(remote(), nullptr);
        ASSERT_TRUE(engine::Driver().tap(engine::Driver::worldCentre(remote())));
        ASSERT_TRUE(remote()->keypad->isVisible());
    }
    static Remocon* remote() {
        ItemViewLayer* view = game()->getItemListLayer()->getOpenItemViewLayer();
        return view ? dynamic_cast<Remocon*>(view->item) : nullptr;
    }
    void pressRemote(int key) {
        engine::Node* button = remote()->keypad->getChildByName("Button_" + std::to_string(key));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(engine::Driver().tap(engine::Driver::worldCentre(button)));
    }
    // The keys pressed in the right order; back at the frame of the success sound, where the
    // remote's solution sequence starts.
    void keyRemote() {
        ASSERT_NO_FATAL_FAILURE(openRemoteKeys());
        for (int key : Remocon::CORRECT_ARRAY) ASSERT_NO_FATAL_FAILURE(pressRemote(key));
        for (int frame = 0; frame < 60 && played(SoundManager::fileName::CORRECT) == 0; ++frame) seconds(1.0 / 60.0);
        ASSERT_EQ(played(SoundManager::fileName::CORRECT), 1);
    }
    // Progress of the remote ready to be keyed: batteries in, cover closed again.
    static playtest::Progress remoteReady() { return {{BATTERY_A, BATTERY_B}, {BATTERIES_IN}}; }
    static std::vector<int> remoteAndBatteriesGot() { return {REMOTE, BATTERY_A, BATTERY_B}; }
};

}  // namespace tvtest
