#pragma once
// The hotel at night's locks pressed through the driver's taps on their own buttons, on the
// chapter's fixture (the play scene in the hotel at night, close-ups pushed over the room).

#include <string>

#include "../HotelNightFixture.h"

namespace hotellocks {

class HotelCloseUpTest : public hotelnight::HotelNightTest {
protected:
    // The lock's paths, presses and titles are the chapter fixture's.
};

}  // namespace hotellocks
