// Branches that depend on the order in which the player does things, played through the
// close-ups' own spots: the lady's heel mended before her rifle is taken, and the waiter called
// away to the counter before he has opened his bottle.

#include <string>

#include "RulesFixture.h"
#include "chapters/night_town/GuitarMan2.h"
#include "chapters/night_town/Hotel2.h"
#include "chapters/night_town/SuitcaseWoman2.h"
#include "chapters/night_town/TableOverThere1.h"
#include "chapters/night_town/TableView1.h"
#include "chapters/night_town/WaiterCork1.h"
#include "chapters/night_town/WomanHeel2.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace {

using OrderTest = rulestest::RulesTest;

// Mended first: the heel close-up stays and the lady with it; taking the rifle afterwards is what
// lets her go, without the walk-off scene: the lobby no longer shows her, its left leads to the
// guitar player, and the far table shows her in its left seat, where the toast then plays.
TEST_F(OrderTest, TheHeelMendedBeforeTheRifleIsTakenLetsTheLadyGoOnceItIs) {
    startTown({{1018}, {2093}});
    game()->addObjectLayer(Hotel2::create());
    seconds(0.1);
    ASSERT_TRUE(shownIn("Hotel2", "woman"));
    through("Hotel2", "left");
    ASSERT_NE(top<SuitcaseWoman2>(), nullptr);
    through("SuitcaseWoman2", "heel_touch");
    ASSERT_NE(top<WomanHeel2>(), nullptr);
    const size_t layers = depth();
    dragOnto(ItemIds::HEEL_PARTS, "WomanHeel2", "touch");
    seconds(5.0);
    EXPECT_TRUE(used(ItemIds::HEEL_PARTS));
    EXPECT_EQ(depth(), layers) << "without the rifle taken she does not walk off";
    EXPECT_EQ(played(SoundManager::fileName::WALK), 0);
    back(0.5);
    EXPECT_TRUE(shownIn("SuitcaseWoman2", "heel")) << "her close-up shows the mended heel";

    through("SuitcaseWoman2", "touch");
    ASSERT_TRUE(shownIn("SuitcaseWoman2", "item"));
    through("SuitcaseWoman2", "item", 1.0);
    EXPECT_TRUE(got(ItemIds::RIFLE));
    closeItemView();
    back(0.5);
    ASSERT_NE(top<Hotel2>(), nullptr);
    EXPECT_FALSE(shownIn("Hotel2", "woman")) << "she has left the lobby";
    through("Hotel2", "left");
    EXPECT_NE(top<GuitarMan2>(), nullptr) << "the left of the lobby now leads to the guitar player";
    back(0.5);
    back(0.5);

    game()->addObjectLayer(TableView1::create());
    seconds(0.1);
    EXPECT_TRUE(shownIn("TableView1", "left_woman"));
    through("TableView1", "over", 0.2);
    EXPECT_TRUE(shownOn("TableOverThere1", "left")) << "her seat at the far table";
    EXPECT_TRUE(complete(ConditionIds::TOAST_PLAYED)) << "the opened bottle and her seat start the toast";
    seconds(2.5);
    EXPECT_EQ(played(SoundManager::fileName::CHEERS), 1);
    EXPECT_TRUE(shownOn("TableOverThere1", "bar"));
}

// Called to the counter before the corkscrew is given, the waiter takes his bottle along: the
// far table offers its bell instead of him, and only the bell's walk back lets the corkscrew
// open the bottle.
TEST_F(OrderTest, TheWaiterCalledAwayBeforeTheCorkscrewMustBeRungBackForIt) {
    TableView1::WaiterPosition = "Over";  // as a new game has him
    startTown({{}, {2014, 2098, 2090}});
    hold(1018);
    ASSERT_TRUE(tapPath("GameScene/layer/KarsunNight1_4/front/center"));
    seconds(0.5);
    through("TableView1", "over");
    ASSERT_TRUE(shownOn("TableOverThere1", "waiter_touch"));
    through("TableOverThere1", "bar");
    through("Counter1", "waiter_touch");
    through("CounterBell1", "touch", 6.5);
    ASSERT_EQ(TableView1::WaiterPosition, "Counter");
    EXPECT_TRUE(complete(ConditionIds::WAITER_CALLED));
    back(0.5);

    ASSERT_NE(top<TableOverThere1>(), nullptr);
    EXPECT_FALSE(shownOn("TableOverThere1", "waiter_touch")) << "no waiter to hand the corkscrew to";
    EXPECT_TRUE(shownOn("TableOverThere1", "bar_waiter")) << "he is seen behind the counter";
    EXPECT_TRUE(shownOn("TableOverThere1", "table")) << "the far table's bell is offered";
    back(0.5);
    back(0.5);
    EXPECT_FALSE(shownIn("KarsunNight1_4", "waiter_bottle")) << "the room shows him at the counter";
    EXPECT_TRUE(shownIn("KarsunNight1_4", "waiter_over_shaker"));

    through("KarsunNight1_4", "center");
    through("TableView1", "over");
    through("TableOverThere1", "table");
    through("TableOverThereBell1", "touch", 6.5);
    ASSERT_EQ(TableView1::WaiterPosition, "Over");
    ASSERT_TRUE(shownOn("TableOverThere1", "waiter_touch"));
    EXPECT_TRUE(shownOn("TableOverThere1", "waiter/waiter_bottle")) << "back with his bottle";
    through("TableOverThere1", "waiter_touch");
    ASSERT_NE(top<WaiterCork1>(), nullptr);
    dragOnto(1018, "WaiterCork1", "touch");
    seconds(3.5);
    EXPECT_TRUE(used(ItemIds::CORKSCREW));
    EXPECT_TRUE(got(ItemIds::CORK)) << "the cork";
}

}  // namespace
