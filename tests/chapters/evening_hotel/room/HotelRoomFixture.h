#pragma once
// The evening hotel on the bonus stage's play scene, entered as a player enters it: the evening
// town room, the ice-cream shop (the ice-cone lock solved) and the hotel room on top, three
// layers deep; walls turned with the footer's arrows, spots tapped by node path, items dragged
// from the bar. It builds on the evening town's fixture.

#include <string>
#include <vector>

#include "../../evening_town/town/TownFixture.h"
#include "chapters/evening_hotel/HotelEvening25_28.h"
#include "chapters/evening_town/IceShop22.h"
#include "data/ConditionIds.h"

namespace eveninghotel {

class HotelRoomTest : public eveningtown::TownTest {
protected:
    static constexpr const char* HOTEL = "HotelEvening25_28";

    void SetUp() override {
        TownTest::SetUp();
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::SPRAY, SM::GREATE, SM::FISHING_FINISH, SM::DHUKUSHI, SM::SWITCHNG})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }
    // The hotel room over the shop over the town, with the progress on top of the ice-cone lock's
    // solve and the people gone (2230, 2231); `got`: items picked up before.
    HotelEvening25_28* enterHotel(playtest::Progress progress = {}, const std::vector<int>& got = {}) {
        progress.completed.insert(progress.completed.end(),
                                  {ConditionIds::ICE_CONES_SOLVED, ConditionIds::ICE_SHOP_EMPTIED});
        startEvening(progress, got);
        pushOver<IceShop22>();
        roomName = HOTEL;
        return pushOver<HotelEvening25_28>();
    }
    static HotelEvening25_28* hotel() { return dynamic_cast<HotelEvening25_28*>(game()->getCurrentObjectLayer()); }
    // Turns the hotel on top with the footer's arrows (the shorter way) until it faces the wall.
    void faceHotel(int wall) {
        ASSERT_NE(hotel(), nullptr);
        face(wall, hotel());
    }
    // Faces the hotel's wall and taps the spot on it as a player would.
    ::testing::AssertionResult tapHotel(int wall, const std::string& node, double after = 0.2) {
        faceHotel(wall);
        ::testing::AssertionResult result = tapPath(wallPath(wall, node));
        seconds(after);
        return result;
    }
};

}  // namespace eveninghotel
