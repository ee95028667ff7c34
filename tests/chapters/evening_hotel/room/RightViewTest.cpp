// The evening hotel's right view (view 26) played through the driver from set progress: the door
// and the fishing rod on the floor behind it, and the massage that the closing sequence brings:
// ten presses, touches during its close, the count restarted on leaving, the bed and its driver.

#include <string>

#include "HotelRoomFixture.h"
#include "chapters/evening_hotel/Door26.h"
#include "chapters/evening_hotel/FishingRodFloor26.h"
#include "chapters/evening_hotel/MassageBack26.h"
#include "chapters/evening_hotel/MassageBed26.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/core/ParticleSystemQuad.h"

namespace eveninghotel {
namespace {

using H = HotelEvening25_28;
// Plays the door with the rod and the massage on the right wall, with time advanced by hand so
// that the stages of a fade can be looked at. openMassage sets the progress that brings the figure
// and opens the close-up, pressMassage taps it at or beside its centre, and pressGain reads a
// volume back from the audio engine's record of played sounds. The tests then compare the layer on
// top, the recorded conditions and the nodes as they are drawn after a close-up above them is
// closed.
constexpr const char* MASSAGE = "MassageBack26";

class RightViewTest : public HotelRoomTest {
protected:
    // The hotel after the closing sequence, the massage opened from the bed.
    MassageBack26* openMassage() {
        enterHotel({{}, {ConditionIds::EVENING_HAMMOCK_CUT, ConditionIds::CLOSING_MASSAGE_SHOWN}});
        // ASSERT needs a function that returns void, so a missed tap is only recorded here and the
        // caller has to check the returned pointer for null.
        EXPECT_TRUE(tapHotel(RIGHT, "bed_massage"));
        return top<MassageBack26>();
    }
    // A failed ASSERT ends this helper alone and not the test, so the expectations after the call
    // still run with fewer presses made.
    void pressMassage(int times, const engine::Vec2& offset = engine::Vec2(0, 0)) {
        for (int i = 0; i < times; ++i) {
            engine::Vec2 at = engine::Driver::worldCentre(nodeIn(MASSAGE, "touch")) + offset;
            engine::Driver::Result result = engine::Driver().tap(at);
            ASSERT_TRUE(result) << result.message;
            seconds(0.05);
        }
    }
    // Gives the volume of the first matching record, or -1 when the sound was not played.
    static float pressGain() {
        for (const auto& record : engine::AudioEngine::getInstance().getPlayed())
            if (record.file.find(SoundManager::fileName::DHUKUSHI) != std::string::npos) return record.volume;
        return -1.0f;
    }
};

TEST_F(RightViewTest, TheRodLiesBehindTheDoorUntilItIsPickedUpOnTheFloor) {
    enterHotel();
    ASSERT_TRUE(tapHotel(RIGHT, "door"));
    ASSERT_NE(top<Door26>(), nullptr);
    EXPECT_TRUE(shownIn("Door26", "item"));
    ASSERT_TRUE(tapIn("Door26", "touch", 0.2));
    ASSERT_NE(top<FishingRodFloor26>(), nullptr);
    ASSERT_TRUE(tapIn("FishingRodFloor26", "item", 0.5));
    EXPECT_TRUE(got(ItemIds::EVENING_FISHING_ROD_HANDLE));
    closeItemView();
    back();
    EXPECT_FALSE(shownIn("Door26", "item")) << "the door redraws when the floor is popped";
    back();
    EXPECT_FALSE(shownOnWall(RIGHT, "fishingRod"));
    ASSERT_TRUE(tapHotel(RIGHT, "door"));
    ASSERT_TRUE(tapIn("Door26", "touch", 0.2));
    EXPECT_FALSE(shownIn("FishingRodFloor26", "item"));
}

// With fourteen items held the take is refused: the rod is neither recorded as got nor removed
// from the floor, so it is still there to be picked up later.
TEST_F(RightViewTest, TheRodWaitsOnTheFloorWhileTheBarIsFull) {
    std::vector<int> fourteen;
    // Collects the ids 1001 to 1014.
    for (int id = 1001; fourteen.size() < 14; ++id) fourteen.push_back(id);
    enterHotel({}, fourteen);
    for (int id : fourteen) hold(id);
    ASSERT_TRUE(tapHotel(RIGHT, "door"));
    ASSERT_TRUE(tapIn("Door26", "touch", 0.2));
    ASSERT_TRUE(tapIn("FishingRodFloor26", "item", 0.5));
    EXPECT_FALSE(got(ItemIds::EVENING_FISHING_ROD_HANDLE));
    EXPECT_TRUE(shownIn("FishingRodFloor26", "item"));
}

TEST_F(RightViewTest, TenPressesFinishTheMassageAndTheEleventhIsSwallowed) {
    MassageBack26* massage = openMassage();
    ASSERT_NE(massage, nullptr);
    pressMassage(9);
    EXPECT_FALSE(complete(ConditionIds::MASSAGE_DONE));
    EXPECT_EQ(played(SoundManager::fileName::DHUKUSHI), 9);
    EXPECT_FLOAT_EQ(pressGain(), MassageBack26::PRESS_VOLUME);
    pressMassage(1);
    EXPECT_TRUE(complete(ConditionIds::MASSAGE_DONE)) << "the tenth press, not the eleventh";
    EXPECT_FALSE(buttonsShown());
    // The driver still delivers this tap, but the sound count and the layer's own count both stay
    // at ten, so it never reached the massage.
    pressMassage(1);
    EXPECT_EQ(played(SoundManager::fileName::DHUKUSHI), 10) << "input is blocked";
    EXPECT_EQ(massage->count, 10);
    // 0.5 s on the black fade starts; 1.5 s later the massage is popped on the black screen.
    seconds(0.5 + 1.4 - 0.1);
    // The last two presses have already waited 0.05 s each, so this is about 1.9 s after the tenth
    // one; the next 0.3 s crosses the 2.0 s at which the massage is popped.
    EXPECT_NE(top<MassageBack26>(), nullptr);
    seconds(0.3);
    ASSERT_NE(hotel(), nullptr);
    EXPECT_TRUE(complete(ConditionIds::MASSAGE_FIGURE_GONE));
    EXPECT_TRUE(shownOnWall(RIGHT, "driver"));
    EXPECT_FALSE(shownOnWall(RIGHT, "bed"));
    seconds(4.0);
    // The room was redrawn at about 2.0 s and its figure starts to fade 2.5 s later, so at about
    // 6.2 s both the fade and the block have ended.
    EXPECT_EQ(hotel()->massage26->getOpacity(), 0);
    EXPECT_TRUE(buttonsShown()) << "the 6 s block is over";
    ASSERT_TRUE(tapHotel(RIGHT, "bed_massage"));
    ASSERT_NE(top<MassageBed26>(), nullptr);
    ASSERT_TRUE(tapIn("MassageBed26", "item", 0.5));
    EXPECT_TRUE(got(ItemIds::FLAT_SCREWDRIVER));
    closeItemView();
    back();
    EXPECT_FALSE(shownOnWall(RIGHT, "driver"));
    EXPECT_TRUE(shownOnWall(RIGHT, "bed"));
}

// Leaving pops the close-up and its count goes with it: nine presses record nothing, and the layer
// opened next starts at 0. One press beside the centre, eight more and a last one then make the
// ten.
TEST_F(RightViewTest, LeavingAfterNinePressesNeedsTenMoreAndEachPressPlacesTheEffect) {
    openMassage();
    pressMassage(9);
    back();
    ASSERT_TRUE(tapHotel(RIGHT, "bed_massage"));
    MassageBack26* again = top<MassageBack26>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->count, 0);
    const engine::Vec2 offset(-60, 40);
    pressMassage(1, offset);
    engine::Vec2 touched = engine::Driver::worldCentre(nodeIn(MASSAGE, "touch")) + offset;
    // The effect's position is given in its parent's space, so it is turned into world coordinates
    // before it is compared with the touch, to within half a unit.
    engine::Vec2 placed = again->particle->getParent()->convertToWorldSpace(again->particle->getPosition());
    EXPECT_NEAR(placed.x, touched.x, 0.5f);
    EXPECT_NEAR(placed.y, touched.y, 0.5f);
    EXPECT_TRUE(again->particle->isActive());
    pressMassage(8);
    EXPECT_FALSE(complete(ConditionIds::MASSAGE_DONE));
    pressMassage(1);
    EXPECT_TRUE(complete(ConditionIds::MASSAGE_DONE));
}

}  // namespace
}  // namespace eveninghotel
