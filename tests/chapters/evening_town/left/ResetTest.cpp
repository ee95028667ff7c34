// The stage's reset (a replay of the bonus stage) over the left view: the people and the man wait
// again, the departure waits for the mop head again, the toolbox is locked again, while the lock's
// digits stay as the player left them. Progress read back from the disk.

#include "LeftFixture.h"
#include "chapters/evening_town/BusStation23.h"
#include "chapters/evening_town/Toolbox23.h"
#include "chapters/evening_town/ToolboxInput23.h"
#include "chapters/evening_town/VendingMachine23.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace eveningleft {
namespace {

using ResetTest = LeftTest;

TEST_F(ResetTest, AReplayStartsTheViewAgainAndKeepsTheLocksDigits) {
    startEvening({{ItemIds::MOP_TIP, ItemIds::EVENING_MONEY},
                  {ConditionIds::EVENING_BUS_LEFT, ConditionIds::EVENING_TOOLBOX_LOCK_SOLVED,
                   ConditionIds::EVENING_TOOLBOX_OPENED}},
                 {ItemIds::MOP_TIP, ItemIds::EVENING_MONEY, ItemIds::TUKTUK_KEY});
    ToolboxInput23::currentPasswords = {1, 2, 3, 4};
    ProgressManager::getInstance()->resetGingerBread();
    for (int condition : {ConditionIds::EVENING_BUS_LEFT, ConditionIds::EVENING_TOOLBOX_LOCK_SOLVED,
                          ConditionIds::EVENING_TOOLBOX_OPENED})
        EXPECT_EQ(saved("Condition.csv", condition, "isComplate"), "0") << condition;
    EXPECT_EQ(saved("Item.csv", ItemIds::TUKTUK_KEY, "isGet"), "0");
    pushOver<BusStation23>();
    EXPECT_EQ(opacityIn("BusStation23", "people"), 255);
    EXPECT_TRUE(shownIn("BusStation23", "man"));
    EXPECT_FALSE(shownIn("BusStation23", "bench"));
    EXPECT_FALSE(complete(ConditionIds::EVENING_BUS_LEFT)) << "the mop head is no longer used: no departure";
    back(0.3);
    EXPECT_FALSE(VendingMachine23::drinkWaits());
    pushOver<Toolbox23>();
    ASSERT_TRUE(tapIn("Toolbox23", "touch", 0.3));
    ASSERT_TRUE(onTop("ToolboxInput23"));
    EXPECT_EQ(titleIn("ToolboxInput23", "1"), "1");
    EXPECT_EQ(titleIn("ToolboxInput23", "4"), "4");
}

}  // namespace
}  // namespace eveningleft
