// Touches during the views' timed steps: the input block swallows them, and each "test, then
// animate" handler runs once however often it is reached while its step plays (a second drop
// that slipped through, or the item still held after a use that keeps it).

#include "RlFixture.h"
#include "chapters/evening_beach/Bucket30.h"
#include "chapters/evening_beach/Elephant31.h"
#include "chapters/evening_beach/FishingYarn30.h"
#include "chapters/evening_beach/RemoconHand30.h"
#include "chapters/evening_beach/ShallFloor31.h"
#include "chapters/evening_beach/Shark30.h"
#include "data/ItemIds.h"

namespace beachrl {
namespace {

using GuardsTest = RlTest;
using SM = SoundManager::fileName;

struct Step {
    const char* name;
    int item;
    std::function<EveningCloseUp*()> open;
    const char* layer;
    const char* target;
    const char* sound;  // played once per run of the step ("" for none)
    double length;      // the step's input block
};

std::vector<Step> steps() {
    return {
        {"knife on the net", ItemIds::EVENING_KNIFE, [] { return Elephant31::create(); }, "Elephant31", "touch",
         SM::GREATE, Elephant31::BLOCK},
        {"scoop in the bucket", ItemIds::EVENING_SCOOP, [] { return Bucket30::create(); }, "Bucket30", "touch",
         SM::SCOOP, Bucket30::BLOCK},
        {"brush on the shark", ItemIds::TOOTHBRUSH_WITH_PASTE, [] { return Shark30::create(); }, "Shark30", "touch",
         SM::BRUSH, 5.0},  // checked before it leaves at 6.5 s
        {"worm on the line", ItemIds::WORM, [] { return FishingYarn30::create(); }, "FishingYarn30", "touch", "",
         FishingYarn30::HOOK_TIME},
        {"screwdriver on the shell", ItemIds::FLAT_SCREWDRIVER, [] { return ShallFloor31::create(); }, "ShallFloor31",
         "touch", SM::OPEN_PAINT_CAN, ShallFloor31::BLOCK},
    };
}

TEST_F(GuardsTest, EachItemStepRunsOnceAndTapsDuringItAreSwallowed) {
    for (const Step& s : steps()) {
        SCOPED_TRACE(s.name);
        restart();
        startEvening({}, {s.item});
        EveningCloseUp* layer = s.open();
        game()->addObjectLayer(layer);
        seconds(0.2);
        engine::AudioEngine::getInstance().clearPlayed();
        dragOnto(s.item, s.layer, s.target);
        EXPECT_FALSE(tapIn(s.layer, s.target, 0.05)) << "input blocked";
        // Reached again while it plays (the item still selected where the use keeps it).
        layer->mix();
        EXPECT_FALSE(layer->canMix());
        seconds(s.length + 0.5);
        if (*s.sound) {
            EXPECT_EQ(played(s.sound), 1);
        }
        EXPECT_EQ(ItemManager::getInstance()->getCurrentItemType() == s.item && layer->canMix(), false)
            << "done once, not offered again";
    }
}

TEST_F(GuardsTest, TheScoopGivesTheBucketsContentOnce) {
    openEvening<Bucket30>({}, {ItemIds::EVENING_SCOOP});
    Bucket30* bucket = top<Bucket30>();
    dragOnto(ItemIds::EVENING_SCOOP, "Bucket30", "touch");
    bucket->mix();
    seconds(2.5);
    EXPECT_TRUE(got(ItemIds::EVENING_TOOTHPASTE));
    EXPECT_EQ(played(SM::ITEM_GET), 1) << "one item-get: the content given once";
}

TEST_F(GuardsTest, TheRemoteControlPressesOnce) {
    openEvening<RemoconHand30>();
    ASSERT_TRUE(tapIn("RemoconHand30", "touch", 0.0));
    EXPECT_FALSE(tapIn("RemoconHand30", "touch", 0.05)) << "input blocked for the whole flight";
    seconds(4.0);
    ASSERT_TRUE(onTop("Drone31"));
    EXPECT_EQ(played(SM::BTN_PUSH), 1);
    seconds(13.0);
    EXPECT_EQ(depth(), 1u) << "the drone left; one drone only";
}

}  // namespace
}  // namespace beachrl
