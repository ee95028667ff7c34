#pragma once
// Close-ups of the hotel at night pushed over the room (the first chapter's end: item 1032
// used) and played through the driver, on the night town's close-up fixture with the bathroom's
// and the fireplace's sounds in place.

#include <functional>
#include <string>
#include <vector>

#include "../../night_town/view3/View3Fixture.h"

namespace hotelcloseup {

class HotelCloseUpTest : public view3test::View3Test {
protected:
    static constexpr int INKED_PEN = 1032;

    void SetUp() override {
        View3Test::SetUp();
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::DHUKUSHI, SM::CORK, SM::WATER_BATHTAB, SM::FISHING_FINISH, SM::FUSE, SM::BONFIRE})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }
    // The play scene on the hotel at night with the close-up pushed over the room.
    template <typename T>
    T* openInHotel(playtest::Progress progress = {}, const std::vector<int>& got = {}) {
        progress.used.push_back(INKED_PEN);
        return openOver<T>(progress, got);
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
