// The monkey of the front view played through the driver: its spot shows once the tuktuk has
// gone, the banana dropped on it is traded for the flower at 2 s, and the peel lies there from
// the next visit until it is taken.

#include "TownFixture.h"
#include "chapters/evening_town/Monkey21.h"
#include "data/ItemIds.h"

namespace eveningtown {
namespace {

using SM = SoundManager::fileName;
// Drops a banana on the monkey and samples the timed trade at about 0.5, 1.1 and 2.1 s, then
// checks that the wall and a newly opened close-up agree with the items got and used. The flower
// and the used banana both arrive at the end of the trade, whereas the peel waits for the next
// drawing. The second test plays nothing: it seeds progress and reads which figures stand in the
// street behind the monkey.
constexpr const char* MONKEY = "Monkey21";

using MonkeyTest = TownTest;

TEST_F(MonkeyTest, TheBananaBuysTheFlowerAndThePeelStaysUntilTaken) {
    // The used tuktuk key is what makes the monkey's spot available on the wall. The phone box key
    // serves as the wrong item to offer.
    startEvening({{ItemIds::TUKTUK_KEY}, {}},
                 {ItemIds::TUKTUK_KEY, ItemIds::EVENING_BANANA, ItemIds::EVENING_PHONE_BOX_KEY});
    ASSERT_TRUE(tapWall(FRONT, "monkey", 0.2));
    ASSERT_NE(top<Monkey21>(), nullptr);
    EXPECT_TRUE(shownIn(MONKEY, "flower_hand"));
    EXPECT_FALSE(shownIn(MONKEY, "peel"));
    EXPECT_EQ(opacityIn(MONKEY, "banana"), 0);

    // Nothing held, or another item: nothing happens.
    ASSERT_TRUE(tapIn(MONKEY, "touch", 0.3));
    dragOnto(ItemIds::EVENING_PHONE_BOX_KEY, MONKEY, "touch");
    EXPECT_EQ(opacityIn(MONKEY, "banana"), 0);
    EXPECT_FALSE(used(ItemIds::EVENING_PHONE_BOX_KEY));

    // Let go beside the monkey: the banana flies back to its slot.
    dropItem({"beside", ItemIds::EVENING_BANANA, false}, MONKEY, "touch", engine::Vec2(560, 1000));
    // Gives the banana time to fly back to its slot, from where the next drag picks it up.
    seconds(1.0);
    EXPECT_EQ(opacityIn(MONKEY, "banana"), 0);
    EXPECT_FALSE(used(ItemIds::EVENING_BANANA));

    // Waits for the banana to appear on the monkey and not for it to be used, since that comes
    // only at the end of the trade, 2 s later. Waiting for the use would skip every check in
    // between.
    dropAndWait(ItemIds::EVENING_BANANA, MONKEY, "touch", [] { return opacityIn(MONKEY, "banana") > 0; });
    EXPECT_FALSE(buttonsShown()) << "the header and footer are hidden during the trade";
    seconds(0.5);
    EXPECT_GT(opacityIn(MONKEY, "banana"), 0);
    EXPECT_GT(opacityIn(MONKEY, "flower_hand"), 0) << "both show for a moment";
    EXPECT_FALSE(tapPath("GameScene/footer/back")) << "input is blocked";
    EXPECT_EQ(played(SM::MONKEY), 0);
    // 1.1 s into the trade, just past the monkey's sound at 1 s; the next wait ends at 2.1 s, just
    // past the exchange.
    seconds(0.6);
    EXPECT_EQ(played(SM::MONKEY), 1) << "1 s in";
    EXPECT_FALSE(used(ItemIds::EVENING_BANANA)) << "the banana stays in the bar until the flower comes";
    seconds(1.0);
    EXPECT_TRUE(used(ItemIds::EVENING_BANANA));
    EXPECT_TRUE(got(ItemIds::FLOWER));
    EXPECT_EQ(saved("Item.csv", ItemIds::FLOWER, "isGet"), "1");
    EXPECT_FALSE(shownIn(MONKEY, "peel")) << "the peel shows from the next drawing";
    // The flower opens the item view over the scene, so it has to be closed before the buttons are
    // looked for.
    closeItemView();
    seconds(0.5);
    EXPECT_TRUE(buttonsShown());

    back();
    // The wall is up to date as soon as the player is back, although the close-up just left never
    // showed the peel.
    EXPECT_TRUE(shownOnWall(FRONT, "banana_peel"));
    EXPECT_FALSE(shownOnWall(FRONT, "flower_monkey"));
    ASSERT_TRUE(tapWall(FRONT, "monkey", 0.2));
    EXPECT_FALSE(shownIn(MONKEY, "flower_hand"));
    EXPECT_EQ(opacityIn(MONKEY, "banana"), 0) << "its fade-in is not redrawn";
    // This is a newly opened Monkey21, the first drawing since the banana was used, so the peel
    // can be taken now.
    ASSERT_TRUE(takeable(MONKEY, "peel"));
    ASSERT_TRUE(tapIn(MONKEY, "peel", 0.5));
    EXPECT_TRUE(got(ItemIds::BANANA_PEEL));
    closeItemView();
    back();
    EXPECT_FALSE(shownOnWall(FRONT, "banana_peel"));
    EXPECT_TRUE(faultLines().empty()) << faultLines().front();
}

TEST_F(MonkeyTest, TheStreetBehindFollowsTheRestaurantAndTheBike) {
    struct Case {
        const char* name;
        playtest::Progress progress;
        std::vector<int> got;
        // Node name and whether it must be visible. A node that a case leaves out is not checked
        // in that case.
        std::vector<std::pair<const char*, bool>> shown;
    };
    // The brush cases leave CYCLIST_RODE_AWAY unset, yet the bike is expected gone: this
    // background goes by the used brush. Finding the bike's flower then removes only flower_floor
    // and leaves the mark.
    const Case cases[] = {
        {"at first", {}, {},
         {{"bike", true}, {"girl_left", false}, {"flower_floor", false}, {"man_center", true}, {"mark", false},
          {"woman_center", true}, {"woman_right", false}}},
        {"brush used", {{ItemIds::EVENING_RED_BRUSH}, {}}, {ItemIds::EVENING_RED_BRUSH},
         {{"bike", false}, {"flower_floor", true}, {"mark", true}}},
        {"bike flower found", {{ItemIds::EVENING_RED_BRUSH}, {}}, {ItemIds::EVENING_RED_BRUSH, ItemIds::BIKE_FLOWER},
         {{"flower_floor", false}, {"mark", true}}},
        {"guests served", {{}, {2225, 2226, 2227}}, {},
         {{"girl_left", true}, {"man_center", false}, {"woman_center", false}, {"woman_right", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Comes before each seed so that a case is judged on its own progress and not on what the
        // previous one set.
        restart();
        openEvening<Monkey21>(c.progress, c.got);
        for (const auto& [node, shown] : c.shown) EXPECT_EQ(shownIn(MONKEY, node), shown) << node;
    }
}

}  // namespace
}  // namespace eveningtown
