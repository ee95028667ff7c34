#pragma once
// The hotel at night with the television board's close-ups, played through the driver: taps by
// node path, the remote control's keys in its item close-up, and the line drawing through its
// own input.

#include <string>
#include <vector>

#include "chapters/hotel_night/TvBoard5.h"
#include "chapters/hotel_night/TvBoardLeft5.h"
#include "../HotelNightFixture.h"
#include "data/ConditionIds.h"
#include "data/CsvConstants.h"
#include "data/ItemIds.h"
#include "engine/ui/ImageView.h"
#include "ui/ItemViewLayer.h"
#include "ui/Remocon.h"

namespace tvtest {

class TvTest : public hotelnight::HotelNightTest {
protected:
    void SetUp() override {
        HotelNightTest::SetUp();
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::CLAP, SM::YES_BTN, SM::ITEM_GET})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }

    // The hotel room with the items got and the progress, its buttons shown.
    void startWith(const playtest::Progress& progress, const std::vector<int>& got) {
        for (int item : got) ItemManager::getInstance()->getItem(item)->obtainItem();
        startHotel(progress);
        engine::AudioEngine::getInstance().clearPlayed();
    }

    // Whether the condition is complete in the table as it lies on disk.
    bool savedComplete(int condition) const {
        const std::string table = writable.read(CsvConstants::FileName::CONDITION);
        return table.find("\n" + std::to_string(condition) + ",1") != std::string::npos;
    }

    static TvBoard5* tv() { return top<TvBoard5>(); }
    static std::string tvPath(const std::string& node) { return pathIn("TvBoard5", node); }
    static float screenScale() {
        auto* disp = dynamic_cast<engine::ui::ImageView*>(nodeIn("TvBoard5", "disp"));
        return disp ? disp->getScaleY() : -1.0f;
    }

    // The remote with both batteries in, held; its close-up opened and its keys shown.
    void openRemoteKeys() {
        select(ItemIds::REMOCON);
        ASSERT_TRUE(engine::Driver().tap(slotPoint(ItemIds::REMOCON)));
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
    static playtest::Progress remoteReady() {
        return {{ItemIds::BATTERY_A, ItemIds::BATTERY_B}, {ConditionIds::REMOCON_BATTERIES_IN}};
    }
    static std::vector<int> remoteAndBatteriesGot() {
        return {ItemIds::REMOCON, ItemIds::BATTERY_A, ItemIds::BATTERY_B};
    }
};

}  // namespace tvtest
