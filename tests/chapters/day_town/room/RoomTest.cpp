// The day-town room played through the driver: every spot pushes its hub, the spots that choose
// between two close-ups by what the walls show, the walls drawn from progress and from the
// waiter's place and the woman's pose, and the pose set to the last one once its item is got.

#include <functional>
#include <string>
#include <vector>

#include "DayTownFixture.h"
#include "chapters/day_town/Bicyle16.h"
#include "chapters/day_town/Bike16.h"
#include "chapters/day_town/BoardView13.h"
#include "chapters/day_town/BusStation15.h"
#include "chapters/day_town/CoolerBox14.h"
#include "chapters/day_town/ElephantView14.h"
#include "chapters/day_town/FenceView16.h"
#include "chapters/day_town/Guitarist13.h"
#include "chapters/day_town/Man15.h"
#include "chapters/day_town/Manhole15.h"
#include "chapters/day_town/MapView14.h"
#include "chapters/day_town/Monkey13.h"
#include "chapters/day_town/Phone16.h"
#include "chapters/day_town/Table16.h"
#include "chapters/day_town/TelephoneBox15.h"
#include "chapters/day_town/Toktok13.h"
#include "chapters/day_town/Trap16.h"
#include "chapters/day_town/TrashView14.h"
#include "chapters/day_town/WomanFoot14.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace daytowntest {
namespace {

// Starts the town from chosen progress, taps spots on the four walls and checks which layer comes
// up or which pictures the walls show. Tests that need several games call TearDown, SetUp and
// resetAllData by hand between them, so that no case inherits the layers or progress of the one
// before. The waiter's place and the woman's pose are static members that the walls are drawn
// from, so a test sets them before startTown. The last test pins down which static state a reset
// restores and which it leaves.
class RoomTest : public DayTownTest {
protected:
    // Gives a check to run later, not an answer: the table of spots is built before any town has
    // started, so top must be asked only after the tap. The lambda captures nothing, which works
    // because top can be called without an object.
    template <typename T>
    static std::function<bool()> isTop() {
        return [] { return top<T>() != nullptr; };
    }
};

// A spot that leads to two layers has a row for each. "left" on the right wall opens Camera14 with
// no progress and TrashView14 once DAY_RED_BRUSH is used; "map" goes from WomanFoot14 to MapView14
// on the same item.
TEST_F(RoomTest, EverySpotPushesItsHubFromTheProgressThatShowsIt) {
    const struct {
        const char* what;
        int wall;
        const char* spot;
        // Used items come first, completed conditions second, so {{}, {DAY_BUS_LEFT}} is a game
        // with no item used and the bus gone.
        playtest::Progress progress;
        std::function<bool()> opened;
    } spots[] = {
        {"monkey", FRONT, "monkey", {}, isTop<Monkey13>()},
        {"restaurant before the chalk", FRONT, "restaurant", {}, isTop<BoardView13>()},
        {"restaurant after the chalk", FRONT, "restaurant", {{ItemIds::CHALK}, {}}, isTop<Restaurant13>()},
        {"guitarist", FRONT, "guitarist", {}, isTop<Guitarist13>()},
        {"tuk-tuk once the tiger is fed", FRONT, "tuktuk", {{ItemIds::STEAK}, {}}, isTop<Toktok13>()},
        {"camera man", RIGHT, "left", {}, isTop<Camera14>()},
        {"trash once the photo is used", RIGHT, "left", {{ItemIds::DAY_RED_BRUSH}, {}}, isTop<TrashView14>()},
        {"woman's foot", RIGHT, "woman_foot", {}, isTop<WomanFoot14>()},
        {"map before the photo", RIGHT, "map", {}, isTop<WomanFoot14>()},
        {"map after the photo", RIGHT, "map", {{ItemIds::DAY_RED_BRUSH}, {}}, isTop<MapView14>()},
        {"elephant", RIGHT, "elephant", {}, isTop<ElephantView14>()},
        {"cooler box", RIGHT, "coolerbox", {}, isTop<CoolerBox14>()},
        {"bicycle", BACK, "bicycle_touch", {{ItemIds::DAY_PHONE_BOX_KEY}, {}}, isTop<Bicyle16>()},
        {"table behind the bicycle", BACK, "bicycle_touch", {{ItemIds::DAY_PHONE_BOX_KEY, ItemIds::SADDLE}, {}},
         isTop<Table16>()},
        {"bike", BACK, "bike", {}, isTop<Bike16>()},
        {"trap", BACK, "trap", {}, isTop<Trap16>()},
        {"fence", BACK, "fence", {}, isTop<FenceView16>()},
        {"man on the phone", BACK, "man", {}, isTop<Phone16>()},
        {"his hand", BACK, "hand", {}, isTop<Phone16>()},
        {"bus stop", LEFT, "station", {}, isTop<BusStation15>()},
        {"telephone box", LEFT, "telephone", {}, isTop<TelephoneBox15>()},
        {"manhole", LEFT, "manhole", {}, isTop<Manhole15>()},
        {"man in the aloha shirt", LEFT, "man_aloha", {{}, {ConditionIds::DAY_BUS_LEFT}}, isTop<Man15>()},
    };
    for (const auto& c : spots) {
        SCOPED_TRACE(c.what);
        startTown(c.progress);
        // A failed ASSERT returns from the whole test, so the rows after it are not played; the
        // EXPECT checks below let the loop go on.
        ASSERT_TRUE(tapWall(c.wall, c.spot, 0.2));
        EXPECT_TRUE(c.opened());
        // The room plus exactly one layer: a tap that pushed two would still pass the check on the
        // top one.
        EXPECT_EQ(depth(), 2u);
        // A fresh engine and a new game for the next spot.
        TearDown();
        // The loop ends on a SetUp, which pairs with the TearDown that GoogleTest runs after the
        // test body.
        SetUp();
        ProgressManager::getInstance()->resetAllData();
    }
}

TEST_F(RoomTest, HiddenSpotsTakeNoTapOnAPhone) {
    const struct {
        const char* what;
        int wall;
        const char* spot;
    } hidden[] = {
        {"lantern on a phone", BACK, "chouchin"},
        {"bicycle before the key is used", BACK, "bicycle_touch"},
        {"tuk-tuk before the tiger is fed", FRONT, "tuktuk"},
        {"man in the aloha shirt before the bus leaves", LEFT, "man_aloha"},
    };
    // One start serves all the rows, because a refused tap changes nothing and the depth stays 1.
    startTown();
    for (const auto& c : hidden) {
        SCOPED_TRACE(c.what);
        // The wall is turned to first, so that the tap fails because the spot is hidden and not
        // because another wall is in view.
        face(c.wall);
        EXPECT_FALSE(shownOnWall(c.wall, c.spot));
        EXPECT_FALSE(tapPath(wallPath(c.wall, c.spot)));
        // Gives a wrongly accepted tap the same 0.2 s to push its layer as the taps that are meant
        // to work.
        seconds(0.2);
        EXPECT_EQ(depth(), 1u);
    }
}

TEST_F(RoomTest, TheWallsFollowTheBusTheWaiterAndThePhoto) {
    startTown();
    EXPECT_TRUE(shownOnWall(LEFT, "people"));
    EXPECT_TRUE(shownOnWall(BACK, "bus"));
    EXPECT_FALSE(shownOnWall(LEFT, "woman"));
    EXPECT_FALSE(shownOnWall(FRONT, "waiter_center")) << "no waiter before the chalk";
    EXPECT_TRUE(shownOnWall(RIGHT, "cameraman"));
    EXPECT_FALSE(shownOnWall(BACK, "mark"));
    TearDown();
    SetUp();
    ProgressManager::getInstance()->resetAllData();
    // Has to stand between the reset, which would put "Center" back, and startTown, which draws
    // the walls from it.
    Restaurant13::WaiterPosition = "Counter";
    startTown({{ItemIds::CHALK, ItemIds::DAY_RED_BRUSH, ItemIds::DAY_CORKSCREW}, {ConditionIds::DAY_BUS_LEFT}});
    EXPECT_FALSE(shownOnWall(LEFT, "people"));
    EXPECT_FALSE(shownOnWall(BACK, "bus"));
    EXPECT_TRUE(shownOnWall(LEFT, "woman"));
    EXPECT_TRUE(shownOnWall(LEFT, "man_aloha"));
    EXPECT_TRUE(shownOnWall(FRONT, "shaker"));
    // The chalk is used, so the waiter is about, but "Counter" moves him from the centre picture
    // to the right one.
    EXPECT_FALSE(shownOnWall(FRONT, "waiter_center"));
    EXPECT_TRUE(shownOnWall(FRONT, "waiter_right"));
    EXPECT_TRUE(shownOnWall(FRONT, "woman_left"));
    EXPECT_FALSE(shownOnWall(FRONT, "woman_center"));
    EXPECT_FALSE(shownOnWall(RIGHT, "cameraman"));
    EXPECT_FALSE(shownOnWall(RIGHT, "woman_foot"));
    EXPECT_TRUE(shownOnWall(BACK, "mark"));
    // With DAY_RED_BRUSH used no pose is drawn at all, whatever value Camera14::Pose holds.
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(shownOnWall(RIGHT, "woman_" + std::to_string(k)));
}

TEST_F(RoomTest, OnlyThePicturesOfThePoseShowAndThePoseItemSetsTheLastPoseFromTheNextRedraw) {
    Camera14::Pose = 1;
    startTown();
    // Pose counts from 0 and the pictures from 1, so Pose 1 shows woman_2 and item2 and hides the
    // other three of each.
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(shownOnWall(RIGHT, "woman_" + std::to_string(k)), k == 2) << k;
        EXPECT_EQ(shownOnWall(RIGHT, "item" + std::to_string(k)), k == 2) << k;
    }
    ItemManager::getInstance()->getItem(ItemIds::DAY_AIR_PUMP_TIP)->obtainItem();
    // This redraw hides the item pictures at once but draws the woman from the old Pose 1, and
    // leaves Pose at 3. The new value shows one redraw later, as woman_4.
    town()->loadLayer();
    EXPECT_TRUE(shownOnWall(RIGHT, "woman_2")) << "drawn with the pose as it was";
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(shownOnWall(RIGHT, "item" + std::to_string(k))) << k;
    EXPECT_EQ(Camera14::Pose, 3);
    // Opening a close-up and going back makes the room redraw, this time from Pose 3.
    ASSERT_TRUE(tapWall(RIGHT, "elephant", 0.2));
    back();
    EXPECT_TRUE(shownOnWall(RIGHT, "woman_4")) << "the last pose from the next redraw";
    EXPECT_FALSE(shownOnWall(RIGHT, "woman_2"));
}

TEST_F(RoomTest, ANewGameBringsTheWaiterAndThePoseBackButNotTheLocks) {
    Restaurant13::WaiterPosition = "Counter";
    Camera14::Pose = 2;
    // Both locks are given entries that must survive the reset. A test that needs them at their
    // default cannot rely on resetAllData for it.
    FenceBoxInput16::currentBarList = {2, 2, 2, 2};
    SilverBagInput15::currentBarList = {1, 1, 1, 1, 1, 1};
    ProgressManager::getInstance()->resetAllData();
    EXPECT_EQ(Restaurant13::WaiterPosition, "Center");
    EXPECT_EQ(Camera14::Pose, 0);
    EXPECT_EQ(FenceBoxInput16::currentBarList, std::vector<int>({2, 2, 2, 2}));
    EXPECT_EQ(SilverBagInput15::currentBarList, std::vector<int>({1, 1, 1, 1, 1, 1}));
}

}  // namespace
}  // namespace daytowntest
