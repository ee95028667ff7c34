// Every one-time find of the bed's close-ups: until it is taken, its close-up stays
// reachable from the bed and shows it again after back; once taken, it is gone for good.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BedFixture.h"
#include "chapters/evening_hotel/Bed26.h"
#include "chapters/evening_hotel/BedDrawerLeft26.h"
#include "chapters/evening_hotel/BedDrawerRight26.h"
#include "chapters/evening_hotel/Pillow26.h"
#include "data/ItemIds.h"

namespace eveningbed {
namespace {

// One row of the table: the route to a find, and the progress that has to be set before that route
// holds it. The two flower rows set two condition ids each, while the other three start from empty
// progress.
struct Find {
    const char* what;
    int item;
    // The taps from the bed to the find's widget, the last one being the find itself.
    std::vector<std::pair<const char*, const char*>> path;
    playtest::Progress progress;
};

using PickUpsTest = BedTest;

TEST_F(PickUpsTest, EveryFindStaysReachableUntilTakenAndIsGoneAfter) {
    const std::vector<Find> finds = {
        {"the left chest's centre drawer", ItemIds::EVENING_MONEY,
         {{"Bed26", "left"}, {"BedDrawerLeftView26", "touch"}, {"BedDrawerLeft26", "touch2"}, {"BedDrawerLeft26", "open2/item"}},
         {}},
        {"the left chest's top drawer's collectible", ItemIds::LEFT_CHEST_FLOWER,
         {{"Bed26", "blind"}, {"Blind26", "drawer"}, {"BedDrawerLeft26", "touch1"}, {"BedDrawerLeft26", "open1/item"}},
         {{}, {2211, 2212}}},
        {"the right chest's bottom drawer", ItemIds::EVENING_CORKSCREW,
         {{"Bed26", "right"}, {"BedDrawerRightView26", "touch"}, {"BedDrawerRight26", "touch3"}, {"BedDrawerRight26", "open3/item"}},
         {}},
        {"the right chest's centre drawer's collectible", ItemIds::RIGHT_CHEST_FLOWER,
         {{"Bed26", "right"}, {"BedDrawerRightView26", "touch"}, {"BedDrawerRight26", "touch2"}, {"BedDrawerRight26", "open2/item"}},
         {{}, {2213, 2214}}},
        {"under the pillow", ItemIds::PAINTS, {{"Bed26", "bed"}, {"Pillow26", "touch"}, {"Pillow26", "item"}}, {}},
    };
    for (const Find& f : finds) {
        SCOPED_TRACE(f.what);
        openEvening<Bed26>(f.progress);
        // Taken with the bed on top, so the loops that go back stop at the bed however many
        // close-ups a route has stacked.
        const size_t bedDepth = depth();
        // Twice without taking it: it shows each time.
        for (int visit = 0; visit < 2; ++visit) {
            // Walks all but the last step, since the last one is the find itself: with four steps
            // it taps 0, 1 and 2 and only looks at 3. A failed tap ends the whole test, so later
            // rows do not run.
            for (size_t i = 0; i + 1 < f.path.size(); ++i) ASSERT_TRUE(tapIn(f.path[i].first, f.path[i].second, 0.3));
            EXPECT_TRUE(shownIn(f.path.back().first, f.path.back().second));
            while (depth() > bedDepth) back();
        }
        for (size_t i = 0; i + 1 < f.path.size(); ++i) ASSERT_TRUE(tapIn(f.path[i].first, f.path[i].second, 0.3));
        ASSERT_TRUE(tapIn(f.path.back().first, f.path.back().second, 0.5));
        EXPECT_TRUE(got(f.item));
        closeItemView();
        while (depth() > bedDepth) back();
        // The same walk must still succeed after the take: only the find disappears, while its
        // drawer or pillow still opens.
        for (size_t i = 0; i + 1 < f.path.size(); ++i) ASSERT_TRUE(tapIn(f.path[i].first, f.path[i].second, 0.3));
        EXPECT_FALSE(shownIn(f.path.back().first, f.path.back().second)) << "taken, gone";
        again();
    }
}

// Starts on the chest itself, with no bed underneath, and checks that a refused take changes
// nothing but the dialog.
TEST_F(PickUpsTest, AFindTappedWithAFullBarStaysAndWarns) {
    std::vector<int> fourteen;
    // Gives the ids 1001 to 1014; the loop ends on the list's size, not on an id.
    for (int id = 1001; fourteen.size() < 14; ++id) fourteen.push_back(id);
    openEvening<BedDrawerRight26>({}, fourteen);
    seconds(0.3);
    ASSERT_TRUE(tapIn("BedDrawerRight26", "touch3", 0.3));
    ASSERT_TRUE(tapIn("BedDrawerRight26", "open3/item", 0.5));
    EXPECT_FALSE(got(ItemIds::EVENING_CORKSCREW));
    EXPECT_TRUE(dialogShown());
    // The refused item must remain in the drawer, or it would be lost to the player.
    EXPECT_TRUE(shownIn("BedDrawerRight26", "open3/item"));
}

}  // namespace
}  // namespace eveningbed
