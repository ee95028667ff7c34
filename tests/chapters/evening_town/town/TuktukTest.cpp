// The tuktuk's key played through the driver: the key turns in two pictures, the close-up leaves
// under a black fade with the engine's sound, and the room then opens the restaurant and the
// monkey instead of the tuktuk.

#include "TownFixture.h"
#include "chapters/evening_town/OverThere21.h"
#include "chapters/evening_town/ToktokKey21.h"
#include "data/ItemIds.h"

namespace eveningtown {
namespace {

using SM = SoundManager::fileName;
constexpr const char* TUKTUK = "ToktokKey21";

using TuktukTest = TownTest;

TEST_F(TuktukTest, TheKeyDrivesTheTuktukOffAndOpensTheWayToTheRestaurant) {
    startEvening({}, {ItemIds::TUKTUK_KEY, ItemIds::EVENING_PHONE_BOX_KEY});
    ASSERT_TRUE(tapWall(FRONT, "tuktuk_touch", 0.2));
    ASSERT_TRUE(onTop(TUKTUK));
    ASSERT_TRUE(tapIn(TUKTUK, "touch", 0.2));
    dragOnto(ItemIds::EVENING_PHONE_BOX_KEY, TUKTUK, "touch");
    EXPECT_FALSE(used(ItemIds::EVENING_PHONE_BOX_KEY)) << "another key turns nothing";
    EXPECT_TRUE(onTop(TUKTUK));

    dropAndWait(ItemIds::TUKTUK_KEY, TUKTUK, "touch", [] { return used(ItemIds::TUKTUK_KEY); });
    EXPECT_EQ(saved("Item.csv", ItemIds::TUKTUK_KEY, "isUse"), "1");
    EXPECT_FALSE(buttonsShown());
    seconds(1.2);
    EXPECT_EQ(opacityIn(TUKTUK, "1"), 255);
    EXPECT_EQ(opacityIn(TUKTUK, "2"), 0);
    EXPECT_FALSE(tapPath("GameScene/footer/back")) << "the close-up cannot be left meanwhile";
    seconds(1.4);
    EXPECT_EQ(played(SM::DOOR_OPEN_LIGHT), 1) << "at 2.5 s";
    seconds(3.7);
    EXPECT_TRUE(onTop(TUKTUK)) << "6.35 s: the fade is still darkening";
    EXPECT_EQ(played(SM::BIKE), 0);
    seconds(0.25);
    ASSERT_EQ(depth(), 1u) << "popped at 6.5 s on the black screen";
    EXPECT_EQ(played(SM::BIKE), 1);
    EXPECT_FALSE(shownOnWall(FRONT, "tuktuk"));
    EXPECT_FALSE(shownOnWall(FRONT, "tuktuk_touch"));
    EXPECT_TRUE(shownOnWall(FRONT, "restaurant"));
    EXPECT_TRUE(shownOnWall(FRONT, "monkey"));
    EXPECT_FALSE(tapPath(wallPath(FRONT, "restaurant"))) << "input returns at 8 s";
    seconds(1.5);
    ASSERT_TRUE(tapWall(FRONT, "restaurant", 0.2));
    EXPECT_NE(top<OverThere21>(), nullptr);
    EXPECT_TRUE(faultLines().empty()) << faultLines().front();
}

}  // namespace
}  // namespace eveningtown
