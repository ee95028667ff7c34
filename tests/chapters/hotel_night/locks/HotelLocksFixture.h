#pragma once
// The hotel at night (the night town's end, item 1032, used; its opening seen) with close-ups
// and locks pushed over the room, played through the driver on the view-3 close-up fixture's
// helpers: taps by node path, items from the bar.

#include <string>
#include <vector>

#include "chapters/hotel_night/HotelNight5_8.h"
#include "chapters/night_town/view3/View3Fixture.h"
#include "engine/ui/Button.h"

namespace hotellocks {

class HotelCloseUpTest : public view3test::View3Test {
protected:
    static constexpr int REGISTER_SIGNED = 1032;

    static playtest::Progress hotel(playtest::Progress progress = {}) {
        progress.used.push_back(REGISTER_SIGNED);
        return progress;
    }
    // The hotel room with the close-up pushed over it.
    template <typename T>
    T* openHotel(const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        return openOver<T>(hotel(progress), got);
    }
    // A lock names its layer after its class, above its scene file's root of the same name.
    static std::string lockPath(const std::string& lock, const std::string& button) {
        return "GameScene/layer/" + lock + "/" + lock + "/front/" + button;
    }
    ::testing::AssertionResult pressIn(const std::string& lock, const std::string& button, double after = 0.1) {
        ::testing::AssertionResult result = tapPath(lockPath(lock, button));
        seconds(after);
        return result;
    }
    static std::string titleIn(const std::string& lock, const std::string& button) {
        auto* b = dynamic_cast<engine::ui::Button*>(engine::Driver::find(lockPath(lock, button)));
        return b ? b->getTitleText() : "?";
    }
    static bool inHotel() {
        GameScene* scene = game();
        return scene && !scene->getObjectLayers().empty() &&
               dynamic_cast<HotelNight5_8*>(scene->getObjectLayers().at(0)) != nullptr;
    }
};

}  // namespace hotellocks
