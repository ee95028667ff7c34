// The back view's one-time pick-ups and its bonus collectible: each close-up offers its pick-up
// on every visit until it is taken (the containers shut again and open with a tap), and never
// after. The fishing rod's tip is marked got by the play scene at every start, so its spot never
// shows in play.

#include <functional>

#include "BackFixture.h"
#include "chapters/evening_beach/CoolerBoxRed32.h"
#include "chapters/evening_beach/FishingRodFloor32.h"
#include "chapters/evening_beach/GuitarCase32.h"
#include "chapters/evening_beach/HammokFloor32.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace eveningbeach {
namespace {

struct PickUp {
    const char* layer;
    const char* node;
    int item;
    // The progress that lets the close-up be reached and its pick-up be shown.
    playtest::Progress progress;
    // A container: "touch" is tapped before the pick-up shows.
    bool container;
    std::function<ObjectLayer*()> create;
};

std::vector<PickUp> pickUps() {
    return {
        {"CoolerBoxRed32", "item", ItemIds::EVENING_FISH_NET, {{1141}, {2230, 2217, 2218}}, true,
         [] { return CoolerBoxRed32::create(); }},
        {"GuitarCase32", "item", ItemIds::ICE_DISHER, {{}, {2242, 2219, 2220}}, true,
         [] { return GuitarCase32::create(); }},
        {"HammokFloor32", "flower", ItemIds::HAMMOCK_FLOWER, {{}, {2242}}, false,
         [] { return HammokFloor32::create(); }},
    };
}

class PickUpsTest : public BackTest {
protected:
    void visit(const PickUp& p) {
        game()->addObjectLayer(p.create());
        seconds(0.2);
        ASSERT_TRUE(onTop(p.layer));
        if (p.container) {
            ASSERT_TRUE(tapIn(p.layer, "touch", 0.2));
        }
    }
};

TEST_F(PickUpsTest, EachPickUpStaysReachableUntilTakenAndIsGoneAfter) {
    for (const PickUp& p : pickUps()) {
        SCOPED_TRACE(p.layer);
        restart();
        startEvening(p.progress);
        visit(p);
        EXPECT_TRUE(takeable(p.layer, p.node));
        back(0.3);
        visit(p);
        EXPECT_TRUE(takeable(p.layer, p.node)) << "a visit without taking it keeps it";
        ASSERT_TRUE(tapIn(p.layer, p.node, 0.5));
        EXPECT_TRUE(got(p.item));
        EXPECT_EQ(saved("Item.csv", p.item, "isGet"), "1");
        closeItemView();
        back(0.3);
        visit(p);
        EXPECT_FALSE(shownIn(p.layer, p.node)) << "taken once only";
        EXPECT_TRUE(faultLines().empty()) << faultLines().front();
    }
}

TEST_F(PickUpsTest, TheCollectibleUnderTheHammockIsHiddenOnceGot) {
    openEvening<HammokFloor32>({{}, {ConditionIds::EVENING_HAMMOCK_CUT}}, {ItemIds::HAMMOCK_FLOWER});
    EXPECT_FALSE(shownIn("HammokFloor32", "flower"));
}

TEST_F(PickUpsTest, TheRodTipNeverShowsInPlay) {
    openEvening<FishingRodFloor32>({{}, {ConditionIds::EVENING_HAMMOCK_CUT}});
    EXPECT_TRUE(got(ItemIds::EVENING_FISHING_ROD_TIP)) << "the play scene marks it got at every start";
    EXPECT_FALSE(shownIn("FishingRodFloor32", "item"));
}

}  // namespace
}  // namespace eveningbeach
