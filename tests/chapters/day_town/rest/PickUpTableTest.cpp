// The one-time pick-ups of the restaurant, the guitarist and the tuk-tuk stay in reach until they
// are taken. Each row names the item, its holder, the step that could seal the holder first and
// why play cannot seal it; where a step can hide the holder for a while, a test plays it first
// and still takes the item.
//
// | item | holder | sealing step | why it stays in reach |
// |---|---|---|---|
// | 1070 steak | WaiterCenter13 (hub "left" while the waiter stands at the centre) | the counter bell sends him to the counter: "left" opens TableLeft13 | the centre bell (hub "center") is shown while he is away and brings him back; a new start of the app puts him at the centre too (test below) |
// | 1072 pizza cutter | GuitarCase13 (Guitarist13 "case") | none: the case and the guitarist's spot are never hidden | once the lock is solved a tap on "touch" opens the case on every visit (GuitaristTest) |
// | 1084 pizza lift | Toktok13 (the room's "tuktuk", shown once item 1070 is used) | none: an item once used stays used, so the spot never hides again | the pick-up shows while the lift is not got (BoardTuktukMonkeyTest) |
// | 1073 cutter handle | given by Monkey13 at the trade | — | no pick-up widget: the trade adds it to the bar |

#include "RestFixture.h"
#include "chapters/day_town/Counter13.h"
#include "chapters/day_town/CounterBell13.h"
#include "chapters/day_town/GuitarCase13.h"
#include "chapters/day_town/Guitarist13.h"
#include "chapters/day_town/TableCenterBell13.h"
#include "chapters/day_town/TableLeft13.h"
#include "chapters/day_town/Toktok13.h"
#include "chapters/day_town/WaiterCenter13.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace resttest {
namespace {

using PickUpTest = RestTest;

TEST_F(PickUpTest, TheSteakIsStillTakenAfterTheWaiterWasSentToTheCounter) {
    ASSERT_NE(openOverTown<Restaurant13>({{ItemIds::CHALK, ItemIds::DAY_CORKSCREW}, {}}), nullptr);
    ASSERT_TRUE(opens<Counter13>("Restaurant13", "counter"));
    ASSERT_TRUE(opens<CounterBell13>("Counter13", "bell"));
    ASSERT_TRUE(tapIn("CounterBell13", "touch", 6.1));
    back();
    ASSERT_TRUE(opens<TableLeft13>("Restaurant13", "left")) << "sealed: the waiter is at the counter";
    back();
    ASSERT_TRUE(opens<TableCenterBell13>("Restaurant13", "center"));
    ASSERT_TRUE(tapIn("TableCenterBell13", "touch", 6.1));
    ASSERT_NE(top<Restaurant13>(), nullptr);
    ASSERT_TRUE(opens<WaiterCenter13>("Restaurant13", "left")) << "back at the centre";
    ASSERT_TRUE(tapIn("WaiterCenter13", "touch", 0.1));
    ASSERT_TRUE(tapIn("WaiterCenter13", "steak", 0.5));
    EXPECT_TRUE(got(ItemIds::STEAK));
}

TEST_F(PickUpTest, TheCutterAndTheLiftShowUntilTaken) {
    ASSERT_NE(
        openOverTown<Guitarist13>({{ItemIds::MILK, ItemIds::STEAK},
                                   {ConditionIds::DAY_GUITAR_CASE_LOCK_SOLVED, ConditionIds::DAY_GUITAR_CASE_OPENED}}),
        nullptr);
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(opens<GuitarCase13>("Guitarist13", "case"));
        ASSERT_TRUE(tapIn("GuitarCase13", "touch", 0.1));
        EXPECT_TRUE(shownIn("GuitarCase13", "item")) << "visit " << visit;
        back();
    }
    ASSERT_NE(pushOver<Toktok13>(), nullptr);
    EXPECT_TRUE(shownIn("Toktok13", "item"));
}

}  // namespace
}  // namespace resttest
