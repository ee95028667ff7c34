// Rules of the group that the play-through does not reach: a scene file that lacks a node, the
// group's pick-ups each in reach until taken (and the saddle that waits for the cleaner), a
// second drop during the mole's trade, and the lock statics across a new game (kept) and a
// restart (back at their start).

#include <algorithm>
#include <filesystem>
#include <functional>

#include "BikeFixture.h"
#include "chapters/day_town/Bicyle16.h"
#include "chapters/day_town/BicyleCage16.h"
#include "chapters/day_town/BicyleSaddle16.h"
#include "chapters/day_town/Bike16.h"
#include "chapters/day_town/BikeSign16.h"
#include "chapters/day_town/Chouchin16.h"
#include "chapters/day_town/Manhole15.h"
#include "chapters/day_town/MoleHand15.h"
#include "chapters/day_town/Table16.h"
#include "chapters/day_town/TelephoneBox15.h"
#include "chapters/day_town/TelephoneBoxKey15.h"
#include "chapters/day_town/Toolbox15.h"
#include "chapters/day_town/Trap16.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "support/SceneFileCopy.h"

namespace daytownbike {
namespace {

class RulesTest : public BikeTest {};

TEST_F(RulesTest, EachCloseUpFailsWithALineNamingItsFileAndTheMissingNode) {
    testsupport::expectEachFailsNamingFileAndNode(startTown(), writable.path(), {
        testsupport::without<Bicyle16>({"front", "cleaner"}),      testsupport::without<BicyleSaddle16>({"front", "saddle"}),
        testsupport::without<BicyleCage16>({"front", "obj"}),      testsupport::without<Bike16>({"front", "mark"}),
        testsupport::without<Bike16>({"front", "open"}),           testsupport::without<BikeSign16>({"front", "action"}),
        testsupport::without<BikeInput16>({"front", "3"}),         testsupport::without<Trap16>({"front", "biycle"}),
        testsupport::without<Table16>({"front", "item"}),          testsupport::without<Chouchin16>({"front", "bus"}),
        testsupport::without<Manhole15>({"front", "mogura"}),      testsupport::without<MoleHand15>({"front", "spanner"}),
        testsupport::without<Toolbox15>({"front", "item"}),        testsupport::without<ToolboxInput15>({"front", "4"}),
        testsupport::without<TelephoneBox15>({"front", "man_open"}), testsupport::without<TelephoneBoxKey15>({"front", "woman"}),
    });
}

// The group's one-time pick-ups: item, holder, and the step that could seal the holder. Only the
// bicycle's cage can be sealed: fitting the saddle takes the bicycle and its hub away, so the
// saddle waits until the cleaner is taken. Every other holder stays reachable from its wall for
// the whole chapter (the trap, the table once the bicycle is gone, the bike's box, the manhole
// with the mole's hand and the toolbox).
TEST_F(RulesTest, EachPickUpStaysInReachUntilTakenWhateverTheGroupHasDone) {
    struct PickUp {
        int item;
        const char* holder;
        std::function<void()> reach;
    };
    const playtest::Progress later = {
        {ItemIds::BLOWER, ItemIds::DAY_PHONE_BOX_KEY, ItemIds::DAY_RED_BRUSH, ItemIds::SPANNER, ItemIds::STEAK},
        {ConditionIds::DAY_BUS_LEFT, 2060, 2061, 2052, 2053, 2131}};
    const PickUp pickUps[] = {
        {ItemIds::DAY_CORKSCREW, "Bike16", [this] {
             pushOver<Bike16>();
             ASSERT_TRUE(tapIn("Bike16", "touch", 0.2));
         }},
        {ItemIds::SWEET_POTATO, "Trap16", [this] { pushOver<Trap16>(); }},
        {ItemIds::SPANNER, "MoleHand15", [this] {
             pushOver<Manhole15>();
             ASSERT_TRUE(tapIn("Manhole15", "touch", 0.2));
         }},
        {ItemIds::DAY_BRUSH, "Toolbox15", [this] {
             pushOver<Manhole15>();
             ASSERT_TRUE(tapIn("Manhole15", "toolbox", 0.2));
             ASSERT_TRUE(tapIn("Toolbox15", "touch", 0.2));
         }},
    };
    for (const PickUp& p : pickUps) {
        SCOPED_TRACE(p.holder);
        restart();
        playtest::Progress progress = later;
        // The item is not taken yet; for the spanner, the sweet potato is still to be traded.
        progress.used.erase(std::remove(progress.used.begin(), progress.used.end(), p.item), progress.used.end());
        startTown(progress);
        p.reach();
        if (p.item == ItemIds::SPANNER) {
            ASSERT_EQ(opacityIn(p.holder, "spanner"), 255);
            continue;
        }
        const char* node = p.item == ItemIds::SWEET_POTATO ? "imo" : "item";
        ASSERT_TRUE(shownIn(p.holder, node));
        ASSERT_TRUE(tapIn(p.holder, node, 0.5));
        EXPECT_TRUE(got(p.item));
    }
    // The table appears only with the bicycle gone, and nothing takes it away again.
    restart();
    openTown<Table16>({{ItemIds::SADDLE}, later.completed});
    ASSERT_TRUE(tapIn("Table16", "item", 0.5));
    EXPECT_TRUE(got(ItemIds::BANANA));
}

TEST_F(RulesTest, TheSaddleWaitsUntilTheCleanerIsTakenFromTheCage) {
    openTown<Bicyle16>({{ItemIds::DAY_PHONE_BOX_KEY}, {ConditionIds::DAY_BUS_LEFT}}, {ItemIds::SADDLE});
    ASSERT_TRUE(tapIn("Bicyle16", "saddle", 0.2));
    dragOnto(ItemIds::SADDLE, "BicyleSaddle16", "touch");
    EXPECT_FALSE(used(ItemIds::SADDLE)) << "the bicycle would leave with the cleaner still in its cage";
    EXPECT_NE(top<BicyleSaddle16>(), nullptr);
    back();
    ASSERT_TRUE(tapIn("Bicyle16", "case", 0.2));
    ASSERT_TRUE(tapIn("BicyleCage16", "obj", 0.5));
    ASSERT_TRUE(got(ItemIds::BOARD_CLEANER));
    closeItemView();
    back();
    ASSERT_TRUE(tapIn("Bicyle16", "saddle", 0.2));
    dragOnto(ItemIds::SADDLE, "BicyleSaddle16", "touch");
    EXPECT_TRUE(used(ItemIds::SADDLE));
    seconds(5.0);
    EXPECT_EQ(depth(), 1u);
}

TEST_F(RulesTest, ASecondDropDuringTheMolesTradeTradesNothingMore) {
    auto* hand = openTown<MoleHand15>({{ItemIds::BLOWER}, {}}, {ItemIds::SWEET_POTATO});
    dragOnto(ItemIds::SWEET_POTATO, "MoleHand15", "touch");
    select(ItemIds::SWEET_POTATO);
    EXPECT_FALSE(tapPath(pathIn("MoleHand15", "touch"))) << "input is blocked during the trade";
    // A second drop landing in the same frame as the first reaches mix again.
    ASSERT_TRUE(hand->canMix());
    hand->mix();
    seconds(2.5);
    EXPECT_EQ(played(SoundManager::fileName::GREATE), 1);
    EXPECT_TRUE(got(ItemIds::SPANNER));
    EXPECT_TRUE(used(ItemIds::SWEET_POTATO));
}

TEST_F(RulesTest, TheLocksKeepTheirEntriesAcrossANewGameButNotARestart) {
    openTown<Bike16>();
    ASSERT_TRUE(tapIn("Bike16", "touch", 0.2));
    ASSERT_TRUE(press("BikeInput16", 2, 3));
    back();
    // A new game in the same run: the entry is the class's, and a new game leaves it.
    ProgressManager::getInstance()->resetAllData();
    openTown<Bike16>();
    ASSERT_TRUE(tapIn("Bike16", "touch", 0.2));
    EXPECT_EQ(titleIn("BikeInput16", "2"), BikeInput16::PATTERN[1][3]);
    EXPECT_EQ(BikeInput16::currentPassword[1], BikeInput16::PATTERN[1][3]);
    // The app started again: never saved, the entry is at its start, as in a new process.
    restart();
    openTown<Bike16>();
    ASSERT_TRUE(tapIn("Bike16", "touch", 0.2));
    EXPECT_EQ(titleIn("BikeInput16", "2"), BikeInput16::DEFAULT_PASSWORDS[1]);
    EXPECT_EQ(BikeInput16::currentPassword, BikeInput16::DEFAULT_PASSWORDS);
    restart();
    ToolboxInput15::currentPasswords = {9, 9, 9, 9};
    openTown<Toolbox15>({{ItemIds::BLOWER}, {}});
    ASSERT_TRUE(tapIn("Toolbox15", "touch", 0.2));
    for (int b = 1; b <= 4; ++b) EXPECT_EQ(titleIn("ToolboxInput15", std::to_string(b)), "9");
}

}  // namespace
}  // namespace daytownbike
