// The bed wall's hub, the bed and the massage bed: what each shows in the chapter's order (before
// and after the man is woken, 2105, and the glasses are placed, 2104), where the hub's spots lead,
// its fit on a phone and the pick-ups of the swim ring and the scissors.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BedWallFixture.h"
#include "chapters/hotel_day/Bed10.h"
#include "chapters/hotel_day/BedDrawerRight10.h"
#include "chapters/hotel_day/BedDrawerViewLeft10.h"
#include "chapters/hotel_day/BedDrawerViewRight10.h"
#include "chapters/hotel_day/BedView10.h"
#include "chapters/hotel_day/BlindLeftView10.h"
#include "chapters/hotel_day/BlindRightView10.h"
#include "chapters/hotel_day/MassageBed10.h"
#include "chapters/hotel_day/Toaster10.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/TextureCache.h"
#include "engine/ui/ImageView.h"

namespace hoteldaybed {
namespace {

using BedView = BedWallTest;

// Each row opens the hub in a fresh chapter with more progress than the row before. CLOCK_SOLVED
// swaps the man for the bed, the bread shows once it is used, and the ring needs both the man gone
// and the ring not yet picked up.
TEST_F(BedView, TheHubShowsTheChaptersStateAsItGoes) {
    const struct {
        const char* stage;
        playtest::Progress progress;
        // Picked up before the chapter starts. The last row lists the ring here and among the used
        // items, because an item has to be got before it can be used up.
        std::vector<int> got;
        bool man, bed, ring, bread;
    } cases[] = {
        {"the man asleep", {}, {}, true, false, false, false},
        {"the bread in the toaster", {{ItemIds::BREAD}, {}}, {}, true, false, false, true},
        {"the man woken", {{ItemIds::BREAD}, {ConditionIds::CLOCK_SOLVED}}, {}, false, true, true, true},
        {"the swim ring taken", {{ItemIds::BREAD}, {ConditionIds::CLOCK_SOLVED}}, {ItemIds::SWIM_RING}, false, true,
         false, true},
        {"the swim ring used up",
         {{ItemIds::BREAD, ItemIds::SWIM_RING}, {ConditionIds::CLOCK_SOLVED, ConditionIds::GLASSES_PLACED}},
         {ItemIds::SWIM_RING}, false, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        openDay<BedView10>(c.progress, c.got);
        EXPECT_EQ(shownIn("BedView10", "man"), c.man);
        EXPECT_EQ(shownIn("BedView10", "bed"), c.bed);
        EXPECT_EQ(shownIn("BedView10", "ukiwa"), c.ring);
        EXPECT_EQ(shownIn("BedView10", "bread"), c.bread);
        // Hidden must also mean untappable: a spot that still took touches would open the bed
        // under the sleeping man.
        if (!c.bed) {
            EXPECT_FALSE(tapPath(pathIn("BedView10", "bed"))) << "nothing to tap while the man lies there";
        }
        // Clears the progress and the items, so that the bread of one row does not show up in
        // another.
        restart();
    }
}

// The clock is solved here because "bed" is one of the spots, and it takes no tap while the man
// lies there.
TEST_F(BedView, EachSpotOfTheHubOpensItsCloseUpAndBackReturnsToTheHub) {
    openDay<BedView10>({{}, {ConditionIds::CLOCK_SOLVED}});
    const struct {
        const char* spot;
        // A plain function pointer is enough, as isTop<T> is a static template without captured
        // state.
        bool (*opened)();
    } cases[] = {{"bed", isTop<Bed10>},
                 {"left", isTop<BedDrawerViewLeft10>},
                 {"right", isTop<BedDrawerViewRight10>},
                 {"blind_left", isTop<BlindLeftView10>},
                 {"blind_right", isTop<BlindRightView10>}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spot);
        ASSERT_TRUE(tapIn("BedView10", c.spot, 0.3));
        EXPECT_TRUE(c.opened());
        back(0.3);
        // Checked after every spot, since the next tap needs the hub on top again.
        EXPECT_TRUE(isTop<BedView10>());
    }
}

// The fixture sets no tablet, so the phone layout is what gets built. The front view moves as a
// whole, while the top bar has a height scale of its own.
TEST_F(BedView, OnAPhoneTheHubIsLargerAndLowerAndItsTopBarStretched) {
    openDay<BedView10>();
    ASSERT_NE(top<BedView10>(), nullptr);
    engine::Node* front = top<BedView10>()->views.at(0);
    EXPECT_FLOAT_EQ(front->getScale(), BedView10::PHONE_SCALE);
    // The drop is a plain negative Y, which means the front view rests at 0 before it is lowered.
    EXPECT_FLOAT_EQ(front->getPositionY(), -BedView10::PHONE_DROP);
    EXPECT_FLOAT_EQ(nodeIn("BedView10", "obj_top")->getScaleY(), BedView10::PHONE_TOP_BAR_SCALE_Y);
}

// Follows one side picture by its file name, which is also its key in the texture cache.
TEST_F(BedView, TheSidePicturesLeaveTheTextureCacheWithTheHub) {
    openDay<BedView10>();
    auto* side = dynamic_cast<engine::ui::ImageView*>(nodeIn("BedView10", "object_left_side"));
    ASSERT_NE(side, nullptr);
    // Copied before back(), because the node goes away with the hub.
    const std::string file = side->getRenderFile();
    back(0.5);
    // Gives the popped hub further frames to be released, so that the cache is not read too early.
    seconds(0.5);
    // A picture without a file has no cache key to look up; then only the hub's removal is
    // checked.
    if (!file.empty()) {
        EXPECT_EQ(engine::TextureCache::getInstance().getTextureForKey(file), nullptr);
    }
    EXPECT_EQ(top<BedView10>(), nullptr);
}

// Follows one pick-up through both layers: taken on the bed, gone from the hub once the bed is
// popped, and still gone when the bed is opened again.
TEST_F(BedView, TheSwimRingIsTakenFromTheBedOnceAndTheHubNoLongerShowsIt) {
    openDay<BedView10>({{}, {ConditionIds::CLOCK_SOLVED}});
    ASSERT_TRUE(tapIn("BedView10", "bed", 0.3));
    ASSERT_TRUE(tapIn("Bed10", "ukiwa", 0.6));
    // The picked item's view is closed first, so that the following back() applies to the bed.
    closeItemView();
    EXPECT_TRUE(got(ItemIds::SWIM_RING));
    back(0.3);
    EXPECT_FALSE(shownIn("BedView10", "ukiwa"));
    ASSERT_TRUE(tapIn("BedView10", "bed", 0.3));
    EXPECT_FALSE(shownIn("Bed10", "ukiwa"));
}

// The ring depends only on whether it was got, whatever the clock says. The scissors need
// GLASSES_PLACED and must not have been got, so exactly one row offers them.
TEST_F(BedView, TheMassageBedShowsTheRingUntilItIsGotAndOffersTheScissorsOnlyAfterTheGlasses) {
    const struct {
        const char* stage;
        playtest::Progress progress;
        std::vector<int> got;
        bool ring, scissors;
    } cases[] = {
        {"before anything", {}, {}, true, false},
        {"the man woken, the ring not taken", {{}, {ConditionIds::CLOCK_SOLVED}}, {}, true, false},
        {"the ring taken", {{}, {ConditionIds::CLOCK_SOLVED}}, {ItemIds::SWIM_RING}, false, false},
        {"the glasses placed", {{ItemIds::SWIM_RING}, {ConditionIds::CLOCK_SOLVED, ConditionIds::GLASSES_PLACED}},
         {ItemIds::SWIM_RING}, false, true},
        {"the scissors taken", {{ItemIds::SWIM_RING}, {ConditionIds::CLOCK_SOLVED, ConditionIds::GLASSES_PLACED}},
         {ItemIds::SWIM_RING, ItemIds::HOTEL_SCISSORS}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        openDay<MassageBed10>(c.progress, c.got);
        EXPECT_EQ(shownIn("MassageBed10", "ukiwa"), c.ring);
        EXPECT_EQ(shownIn("MassageBed10", "scissors"), c.scissors);
        if (c.scissors) {
            ASSERT_TRUE(tapIn("MassageBed10", "scissors", 0.6));
            closeItemView();
            EXPECT_TRUE(got(ItemIds::HOTEL_SCISSORS));
        } else {
            // Covers both reasons for a missing spot: too early, and already taken.
            EXPECT_FALSE(tapPath(pathIn("MassageBed10", "scissors")));
            // In the last row the test itself handed out the scissors, so got() is true there; the
            // filled `got` list makes the whole condition false and the row passes. In the first
            // two rows the list is empty, and scissors in hand would fail.
            EXPECT_FALSE(got(ItemIds::HOTEL_SCISSORS) && c.got.empty());
        }
        restart();
    }
}

// Drops an item the player really holds on a spot that opens by tap, to show that the drop neither
// spends the item nor opens the bed.
TEST_F(BedView, NoneOfTheThreeTakesAnItem) {
    openDay<BedView10>({{}, {ConditionIds::CLOCK_SOLVED}}, {ItemIds::BREAD});
    dragOnto(ItemIds::BREAD, "BedView10", "bed");
    EXPECT_FALSE(used(ItemIds::BREAD));
    EXPECT_TRUE(isTop<BedView10>());
}

}  // namespace
}  // namespace hoteldaybed

namespace hoteldaybed {
namespace {

// A scene file that lacks a node the close-up needs fails the close-up with a line naming the
// file and the node, and nothing is pushed.
TEST_F(BedView, ACloseUpWhoseSceneFileLacksANodeIsNotBuilt) {
    // Each row gives a scene with all the listed nodes except the one in `missing`. The toaster,
    // for instance, gets "1", "2" and "touch" but no "lever".
    const struct {
        const char* file;
        const char* missing;
        // Called twice per row, once for the result and once for the push, so it has to build anew
        // each time.
        std::function<ObjectLayer*()> create;
        std::string front;
    } cases[] = {
        {"Toaster10.csb", "lever", [] { return Toaster10::create(); },
         R"([{"type": "ImageView", "name": "1"}, {"type": "ImageView", "name": "2"},
             {"type": "ImageView", "name": "touch"}])"},
        {"BedDrawerRight10.csb", "item", [] { return BedDrawerRight10::create(); },
         R"([{"type": "ImageView", "name": "touch"}, {"type": "ImageView", "name": "bread"},
             {"type": "ImageView", "name": "touch1"}, {"type": "ImageView", "name": "touch2"},
             {"type": "ImageView", "name": "touch3"}, {"type": "ImageView", "name": "open1"},
             {"type": "ImageView", "name": "open2"}, {"type": "ImageView", "name": "open3"}])"},
        {"BlindRightView10.csb", "bread", [] { return BlindRightView10::create(); },
         R"([{"type": "ImageView", "name": "obj"}, {"type": "ImageView", "name": "touch"},
             {"type": "ImageView", "name": "drawer"}, {"type": "ImageView", "name": "blind"}])"},
    };
    // Started before the search path is changed, because the room has to load from its usual scene
    // files.
    GameScene* scene = startDay();
    auto& files = engine::FileUtils::getInstance();
    // From here on scene files are looked for only in the writable folder, where each row puts its
    // own.
    files.setSearchPaths({writable.path()});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Opens the layer, its child list and the "front" widget; the row's array becomes the
        // widget's children, and the tail "}]}" closes the three in reverse order.
        const std::string head = R"({"type": "Layer", "children": [{"type": "Widget", "name": "front", "children": )";
        writableFile(c.file, head + c.front + "}]}");
        // Emptied per row, so that a line logged for an earlier file cannot satisfy the two checks
        // below.
        engine::Log::clear();
        EXPECT_EQ(c.create(), nullptr);
        EXPECT_TRUE(engine::Log::contains(c.file));
        EXPECT_TRUE(engine::Log::contains(c.missing));
        // Hands the null of a failed create() to showNextLayer, which has to take it without
        // pushing anything.
        scene->getCurrentObjectLayer()->showNextLayer(c.create());
        // One layer is the room alone. As nothing was pushed, the same scene can serve the next
        // row without a restart.
        EXPECT_EQ(depth(), 1u) << "nothing pushed";
    }
}

}  // namespace
}  // namespace hoteldaybed
