#pragma once
// The play scene on the beach as the day town's end leaves it (item 1082 used; the tutorial and
// every opening done), with the close-ups of the beach front's parasol corner, Santa and the
// hammock pushed over the room and played through the driver: taps by node path, the bar locks'
// buttons, items dragged from the bar or selected and tapped. It builds on the day town's fixture.

#include <string>
#include <vector>

#include "../BeachFixture.h"
#include "chapters/beach/SantaBagInput17.h"
#include "chapters/beach/ToolboxSandInput17.h"

namespace fronttest {

class FrontTest : public beachtest::BeachGroupTest {
protected:
    static constexpr const char* BEACH_ROOM = "Beach17_20";

    void SetUp() override {
        BeachGroupTest::SetUp();
        roomName = BEACH_ROOM;
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::ERASER, SM::CHALK, SM::TEA_SHORT, SM::CRACKER, SM::DOWN_MAN, SM::GREATE, SM::KNIFE,
                                  SM::SCOOP, SM::OPEN_RANGE, SM::DOOR_OPEN_LIGHT, SM::VANITY_BTN, SM::CORRECT,
                                  SM::ITEM_GET})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
        resetFrontStatics();
    }
    void TearDown() override {
        resetFrontStatics();
        BeachGroupTest::TearDown();
    }
    static void resetFrontStatics() {
        SantaBagInput17::currentBarList = SantaBagInput17::DEFAULT_BAR_LIST;
        ToolboxSandInput17::currentBarList = ToolboxSandInput17::DEFAULT_BAR_LIST;
    }
};

}  // namespace fronttest
