// The left view's one-time pick-ups, each reached from the room by the player's taps: taken once
// and gone on the next visit, the way to it open until it is taken, and left in place with the
// warning while the bar is full.

#include "LeftFixture.h"
#include "chapters/evening_town/BusStation23.h"
#include "chapters/evening_town/TelephoneBox23.h"
#include "chapters/evening_town/TelephoneFloor23.h"
#include "chapters/evening_town/Toolbox23.h"
#include "chapters/evening_town/VendingMachine23.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace eveningleft {
namespace {

struct Tap {
    const char* layer;
    const char* node;
    double after;
};

struct PickUp {
    const char* name;
    playtest::Progress progress;
    std::vector<int> got;
    // From the room's left view: the spot, then the taps in the close-ups on the way.
    const char* spot;
    std::vector<Tap> way;
    const char* layer;
    int item;
};

const std::vector<PickUp>& pickUps() {
    static const std::vector<PickUp> rows = {
        {"MopHeadInTheBag", {}, {}, "station", {{"BusStation23", "man", 0.3}, {"BusBag23", "touch", 0.3}}, "BusBag23",
         ItemIds::MOP_TIP},
        {"DrinkInThePocket", {{ItemIds::EVENING_MONEY}, {ConditionIds::EVENING_BUS_LEFT}}, {ItemIds::EVENING_MONEY},
         "vm", {{"VendingMachine23", "pocket", 0.3}}, "VendingMachinePocket23", ItemIds::EVENING_DRINK},
        {"KeyInTheToolbox",
         {{ItemIds::MOP_TIP},
          {ConditionIds::EVENING_BUS_LEFT, ConditionIds::EVENING_TOOLBOX_LOCK_SOLVED,
           ConditionIds::EVENING_TOOLBOX_OPENED}}, {ItemIds::MOP_TIP}, "pug",
         {{"Manhole23", "touch", 1.6}, {"Manhole23", "box", 0.3}, {"Toolbox23", "touch", 0.3}}, "Toolbox23",
         ItemIds::TUKTUK_KEY},
        {"CutterOnTheFloor",
         {{ItemIds::EVENING_PHONE_BOX_KEY, ItemIds::EVENING_SCISSORS}, {ConditionIds::EVENING_PHONE_BOX_OPENED}},
         {ItemIds::EVENING_PHONE_BOX_KEY, ItemIds::EVENING_SCISSORS}, "telephone",
         {{"TelephoneBox23", "touch", 0.3}, {"TelephoneBox23", "touch", 0.3}}, "TelephoneFloor23",
         ItemIds::EVENING_CUTTER},
    };
    return rows;
}

class PickUpsTest : public LeftTest, public ::testing::WithParamInterface<PickUp> {
protected:
    // Out to the room, then along the way to the pick-up.
    void reach() {
        const PickUp& row = GetParam();
        while (depth() > 1) back(0.3);
        ASSERT_TRUE(tapWall(LEFT, row.spot, 0.3));
        for (const Tap& tap : row.way) ASSERT_TRUE(tapIn(tap.layer, tap.node, tap.after)) << tap.layer << "/" << tap.node;
        ASSERT_TRUE(onTop(row.layer));
    }
};

TEST_P(PickUpsTest, TakenOnceAndGoneOnTheNextVisit) {
    const PickUp& row = GetParam();
    startEvening(row.progress, row.got);
    reach();
    ASSERT_TRUE(takeable(row.layer, "item"));
    ASSERT_TRUE(tapIn(row.layer, "item", 0.5));
    EXPECT_TRUE(got(row.item));
    EXPECT_EQ(saved("Item.csv", row.item, "isGet"), "1");
    closeItemView();
    reach();
    EXPECT_FALSE(shownIn(row.layer, "item"));
    EXPECT_TRUE(faultLines().empty());
}

TEST_P(PickUpsTest, WithAFullBarItStaysWithTheWarningAndTheWayStaysOpen) {
    const PickUp& row = GetParam();
    startEvening(row.progress, row.got);
    fillBar();
    reach();
    ASSERT_TRUE(tapIn(row.layer, "item", 0.5));
    EXPECT_TRUE(fullBarWarning());
    EXPECT_FALSE(got(row.item));
    ASSERT_TRUE(tapPath("GameScene/FrameLayer/frame/Yes"));
    seconds(0.5);
    // A later visit still offers it.
    reach();
    EXPECT_TRUE(takeable(row.layer, "item"));
}

INSTANTIATE_TEST_SUITE_P(LeftView, PickUpsTest, ::testing::ValuesIn(pickUps()),
                         [](const ::testing::TestParamInfo<PickUp>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eveningleft
