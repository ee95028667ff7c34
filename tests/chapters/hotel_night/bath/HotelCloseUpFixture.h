#pragma once
// The bathroom's and the fireplace corner's close-ups on the hotel-at-night fixture, with their
// own sounds in place, items used by a drop or a tap, drops to refuse, and the game ended
// mid-sequence.

#include <functional>
#include <string>
#include <vector>

#include "../HotelNightFixture.h"

namespace hotelcloseup {

class HotelCloseUpTest : public hotelnight::HotelNightTest {
protected:
    void SetUp() override {
        HotelNightTest::SetUp();
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::DHUKUSHI, SM::CORK})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }
    // The process ends here: every singleton and the scene dropped, the writable folder kept;
    // what the next start reads is what reached the disk.
    void kill() {
        fwtest::dropSingletons();
        SetUp();
    }
    // The item used on the node: dragged from its slot or selected and tapped there. Returns
    // 0.05 s after the close-up's mix, which `started` tells: a drop waits for the bar's flight.
    void useOn(int item, const std::string& layer, const std::string& node, bool drag,
               const std::function<bool()>& started) {
        if (drag) {
            hold(item);
            engine::Driver::Result result = engine::Driver().drag(slotPoint(item), pathIn(layer, node), 12);
            ASSERT_TRUE(result) << result.message;
            for (int frame = 0; frame < 120 && !started(); ++frame) seconds(1.0 / 60);
        } else {
            select(item);
            ASSERT_TRUE(tapPath(pathIn(layer, node)));
        }
        ASSERT_TRUE(started()) << "the item was not used";
        seconds(0.05);
    }
    // A drop the close-up is to refuse: the item, and whether it lands on the target or beside it.
    struct Drop {
        const char* name;
        int item;
        bool onTarget;
    };
    // The drop's item into the bar and dragged from its slot onto the node or to the point beside.
    void dropItem(const Drop& drop, const std::string& layer, const std::string& node, const engine::Vec2& beside) {
        hold(drop.item);
        engine::Driver::Result result = drop.onTarget
                                            ? engine::Driver().drag(slotPoint(drop.item), pathIn(layer, node), 12)
                                            : engine::Driver().drag(slotPoint(drop.item), beside, 12);
        ASSERT_TRUE(result) << result.message;
    }
    // A drag of the finger from the node's centre straight down by the distance, then lifted.
    ::testing::AssertionResult dragDown(const std::string& layer, const std::string& node, float distance,
                                        unsigned steps = 10) {
        engine::Node* n = nodeIn(layer, node);
        if (!n) return ::testing::AssertionFailure() << node << ": no node";
        engine::Vec2 from = engine::Driver::worldCentre(n);
        engine::Driver::Result result =
            engine::Driver().drag(pathIn(layer, node), engine::Vec2(from.x, from.y - distance), steps);
        if (!result) return ::testing::AssertionFailure() << node << ": " << result.message;
        return ::testing::AssertionSuccess();
    }
};

}  // namespace hotelcloseup
