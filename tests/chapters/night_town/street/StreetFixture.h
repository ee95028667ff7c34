#pragma once
// The night town's street close-ups of the right wall pushed over the room (or reached through
// its spots) and played through the driver, on the close-up fixture of view 3 with the street's
// own sounds in place.

#include <string>

#include "../view3/View3Fixture.h"

namespace streettest {

class StreetTest : public view3test::View3Test {
protected:
    void SetUp() override {
        View3Test::SetUp();
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::PUG, SM::INK, SM::CRACKER})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }
};

}  // namespace streettest
