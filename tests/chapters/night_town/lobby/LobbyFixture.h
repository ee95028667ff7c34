#pragma once
// The hotel entrance, the lobby and its close-ups pushed over the night town and played through
// the driver. The close-up helpers are the left wall's.

#include "../view3/View3Fixture.h"

namespace lobbytest {

class LobbyTest : public view3test::View3Test {
protected:
    void SetUp() override {
        View3Test::SetUp();
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::CLEANER, SM::KNIFE})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }
};

}  // namespace lobbytest
