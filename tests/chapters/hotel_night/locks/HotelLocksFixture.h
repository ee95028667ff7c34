#pragma once
// The hotel at night's locks pressed through the driver's taps on their own buttons, on the
// chapter's fixture (the play scene in the hotel at night, close-ups pushed over the room).

#include <string>

#include "../HotelNightFixture.h"
#include "engine/ui/Button.h"

namespace hotellocks {

class HotelCloseUpTest : public hotelnight::HotelNightTest {
protected:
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
};

}  // namespace hotellocks
