// The evening town's right view (view 22) played through the driver from set progress: the ice
// shop and its cone lock, the people leaving, the ice case, the way into the evening hotel, the
// soft cream, the trash can, the map and its suitcase; re-entered after each step.

#include <string>
#include <vector>

#include "EveningFixture.h"
#include "chapters/evening_hotel/HotelEvening25_28.h"
#include "chapters/evening_town/BlueBox24.h"
#include "chapters/evening_town/IceCase22.h"
#include "chapters/evening_town/IceCone22.h"
#include "chapters/evening_town/IceShop22.h"
#include "chapters/evening_town/Map22.h"
#include "chapters/evening_town/SoftCream22.h"
#include "chapters/evening_town/SuitcaseMap22.h"
#include "chapters/evening_town/SuitcaseMapInput22.h"
#include "chapters/evening_town/Trash22.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace eveningform {
namespace {

// Plays the close-ups of the view through taps, drops and waits, and checks the layer depth, the
// pictures shown and the items and conditions recorded. The two helpers enter a lock's answer, and
// a solved lock then pops and uncovers the layer below, which records its change at once and shows
// it a second later. Tests that need a later stage start from set progress instead of playing up
// to it. The last test runs a table of pick-ups, with a restart before each row so that no row
// depends on another.
constexpr const char* SHOP = "IceShop22";

class RightViewTest : public EveningTest {
protected:
    // The lock's answer through its buttons, as the player enters it from the start.
    void enterCones() {
        // The number of presses is the answer's value itself, which holds only for a button that
        // starts at 0: an entry of 3 takes three presses. The list counts from 0 and the node
        // names from 1, hence the i + 1.
        for (size_t i = 0; i < IceCone22::CORRECT_BAR_LIST.size(); ++i)
            for (int k = 0; k < IceCone22::CORRECT_BAR_LIST[i]; ++k) {
                // A failing ASSERT leaves only this helper, not the test that called it, so the
                // caller checks the solved condition afterwards.
                ASSERT_TRUE(tapPath(lockPath("IceCone22", "touch_" + std::to_string(i + 1))));
                seconds(0.05);
            }
    }
    void enterSuitcase() {
        // Like the cones, this presses each button as often as its answer's value, so it needs a
        // lock that is still at its start.
        for (size_t i = 0; i < SuitcaseMapInput22::CORRECT_BAR_LIST.size(); ++i)
            ASSERT_TRUE(pressBar("SuitcaseMapInput22", static_cast<int>(i) + 1, SuitcaseMapInput22::CORRECT_BAR_LIST[i]));
    }
};

TEST_F(RightViewTest, BeforeTheConesTheWayIsShutTheRingOutOfReachAndTheCounterOpensTheLock) {
    openEvening<IceShop22>();
    EXPECT_FALSE(shownIn(SHOP, "beach"));
    EXPECT_TRUE(shownIn(SHOP, "ukiwa")) << "in sight";
    EXPECT_EQ(opacityIn(SHOP, "people"), 255);
    // The ring is visible, so only the refused tap shows that it cannot be taken yet; the item
    // check then confirms that nothing was picked up.
    EXPECT_FALSE(tapIn(SHOP, "ukiwa", 0.5)) << "out of reach: it takes no touch";
    EXPECT_FALSE(got(ItemIds::EVENING_SWIM_RING));
    ASSERT_TRUE(tapIn(SHOP, "shop"));
    EXPECT_NE(top<IceCone22>(), nullptr);
}

TEST_F(RightViewTest, TheConesSolvedThePeopleGoAndTheShopLeadsToTheCaseAndTheHotel) {
    openEvening<IceShop22>({{}, {}}, {ItemIds::ICE_DISHER});
    // Taken with the shop on top, so the same number later shows that the lock has gone, and one
    // more that a single hotel was pushed.
    const size_t shopDepth = depth();
    ASSERT_TRUE(tapIn(SHOP, "shop"));
    enterCones();
    seconds(0.4);
    ASSERT_TRUE(complete(ConditionIds::ICE_CONES_SOLVED));
    // The pop comes at about 1.3 s after the last press and this check at about 1.4 s, early in
    // the second for which the people stay.
    seconds(1.0);
    ASSERT_EQ(depth(), shopDepth) << "the lock popped, the shop uncovered";
    EXPECT_TRUE(complete(ConditionIds::ICE_SHOP_EMPTIED)) << "recorded at once";
    EXPECT_EQ(opacityIn(SHOP, "people"), 255) << "they stay a second";
    EXPECT_TRUE(shownIn(SHOP, "beach"));
    // This lands at about 2.6 s, inside the fade that runs from about 2.3 s to 3.3 s. Both bounds
    // are needed: 255 would mean that it has not begun, 0 that the people vanished at once.
    seconds(1.2);
    const int fading = opacityIn(SHOP, "people");
    EXPECT_LT(fading, 255);
    EXPECT_GT(fading, 0) << "fading over the second second";
    // The counter is the case's as soon as they start to go (the buttons are back by now).
    seconds(0.9);
    ASSERT_TRUE(tapIn(SHOP, "shop"));
    ASSERT_NE(top<IceCase22>(), nullptr);
    dragOnto(ItemIds::ICE_DISHER, "IceCase22", "touch");
    EXPECT_TRUE(used(ItemIds::ICE_DISHER));
    EXPECT_TRUE(got(ItemIds::ICE_DISHER_WITH_ICE));
    closeItemView();
    back();
    EXPECT_EQ(opacityIn(SHOP, "people"), 0);

    // Through the black fade into the hotel; a second tap on the way pushes no second hotel.
    ASSERT_TRUE(tapIn(SHOP, "beach", 0.05));
    // This tap goes straight to the driver, with no check that the node takes it, because a tap
    // ignored on the way out is a right result here.
    engine::Driver().tap(engine::Driver::worldCentre(nodeIn(SHOP, "beach")));
    // Together with the next wait this brackets the push: not yet there after about 0.65 s, there
    // after about 0.85 s.
    seconds(0.6);
    EXPECT_EQ(depth(), shopDepth) << "not yet: the screen turns black first";
    seconds(0.2);
    EXPECT_EQ(depth(), shopDepth + 1);
    EXPECT_NE(top<HotelEvening25_28>(), nullptr);
    // Leaves time for a second hotel to arrive, had the second tap started a change of its own.
    seconds(1.5);
    EXPECT_EQ(depth(), shopDepth + 1) << "one hotel";
    EXPECT_EQ(depth(), 3u) << "the town, the shop and the hotel";
    back();
    EXPECT_NE(top<IceShop22>(), nullptr) << "back to the shop";
}

TEST_F(RightViewTest, OnLaterVisitsThePeopleAreGoneAndTheRingCanBeTakenOnce) {
    // With the emptying already recorded there is no second to wait and no fade: the people are
    // gone from the first drawing.
    openEvening<IceShop22>({{}, {ConditionIds::ICE_CONES_SOLVED, ConditionIds::ICE_SHOP_EMPTIED}});
    EXPECT_EQ(opacityIn(SHOP, "people"), 0);
    ASSERT_TRUE(tapIn(SHOP, "shop"));
    EXPECT_NE(top<IceCase22>(), nullptr);
    back();
    ASSERT_TRUE(tapIn(SHOP, "ukiwa", 0.5));
    EXPECT_TRUE(got(ItemIds::EVENING_SWIM_RING));
    closeItemView();
    back();
    pushOver<IceShop22>();
    // A taken ring is made transparent, and a transparent widget could still take touches, so the
    // touch flag is checked as well.
    EXPECT_EQ(opacityIn(SHOP, "ukiwa"), 0);
    EXPECT_FALSE(dynamic_cast<engine::ui::Widget*>(nodeIn(SHOP, "ukiwa"))->isTouchEnabled());
}

TEST_F(RightViewTest, TheIceCaseTakesOnlyTheIceDishByTapOrDrop) {
    openEvening<IceCase22>({{}, {ConditionIds::ICE_CONES_SOLVED, ConditionIds::ICE_SHOP_EMPTIED}});
    ASSERT_TRUE(tapIn("IceCase22", "touch")) << "nothing selected";
    select(ItemIds::GAS_CYLINDER);
    ASSERT_TRUE(tapIn("IceCase22", "touch"));
    // Covers both taps above, the one with nothing selected and the one with the wrong item.
    EXPECT_FALSE(got(ItemIds::ICE_DISHER_WITH_ICE)) << "another item does nothing";
    select(ItemIds::ICE_DISHER);
    ASSERT_TRUE(tapIn("IceCase22", "touch", 0.3)) << "a plain tap with the dish selected";
    EXPECT_TRUE(used(ItemIds::ICE_DISHER));
    EXPECT_TRUE(got(ItemIds::ICE_DISHER_WITH_ICE));
    EXPECT_EQ(saved("Item.csv", ItemIds::ICE_DISHER, "isUse"), "1");
}

TEST_F(RightViewTest, TheSoftCreamOpensOntoItsBottleWithASoftSound) {
    openEvening<SoftCream22>();
    EXPECT_FALSE(shownIn("SoftCream22", "item"));
    ASSERT_TRUE(tapIn("SoftCream22", "touch"));
    EXPECT_TRUE(shownIn("SoftCream22", "open"));
    EXPECT_EQ(played(SoundManager::fileName::BTN_CUTE), 1);
    ASSERT_TRUE(tapIn("SoftCream22", "item", 0.5));
    EXPECT_TRUE(got(ItemIds::GAS_CYLINDER));
}

TEST_F(RightViewTest, TheTrashCansBananaCanBeTakenWithTheLidShut) {
    openEvening<Trash22>();
    // The banana comes before the tap on "touch", as the lid must still be shut when it is taken.
    ASSERT_TRUE(tapIn("Trash22", "banana", 0.5));
    EXPECT_TRUE(got(ItemIds::EVENING_BANANA));
    closeItemView();
    ASSERT_TRUE(tapIn("Trash22", "touch"));
    EXPECT_TRUE(shownIn("Trash22", "open"));
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_LIGHT), 1);
    // The height is read from the node that holds the banana, with 0.01 allowed for float
    // rounding.
    EXPECT_NEAR(nodeIn("Trash22", "banana")->getParent()->getPositionY(), 742.5f, 0.01f) << "a phone keeps the file's place";
}

TEST_F(RightViewTest, TheMapsSuitcaseOpensByItselfOnceAfterItsLockAndHoldsTheBond) {
    openEvening<Map22>();
    const size_t mapDepth = depth();
    ASSERT_TRUE(tapIn("Map22", "touch"));
    ASSERT_NE(top<SuitcaseMap22>(), nullptr);
    ASSERT_TRUE(tapIn("SuitcaseMap22", "touch"));
    ASSERT_NE(top<SuitcaseMapInput22>(), nullptr);
    enterSuitcase();
    seconds(0.4);
    ASSERT_TRUE(complete(ConditionIds::MAP_SUITCASE_LOCK_SOLVED));
    seconds(1.0);
    // The map is at mapDepth, its suitcase one above and the lock two above, so this depth means
    // that only the lock has popped.
    ASSERT_EQ(depth(), mapDepth + 1);
    EXPECT_TRUE(complete(ConditionIds::MAP_SUITCASE_OPENED));
    EXPECT_FALSE(shownIn("SuitcaseMap22", "open"));
    // The suitcase opens a second after it is uncovered, at about 2.3 s after the last press; this
    // wait ends at about 2.5 s.
    seconds(1.1);
    EXPECT_TRUE(shownIn("SuitcaseMap22", "open"));
    seconds(1.0);
    ASSERT_TRUE(tapIn("SuitcaseMap22", "item", 0.5));
    EXPECT_TRUE(got(ItemIds::EVENING_BOND));
    closeItemView();

    back();
    ASSERT_TRUE(tapIn("Map22", "touch"));
    EXPECT_FALSE(shownIn("SuitcaseMap22", "open")) << "shut again";
    ASSERT_TRUE(tapIn("SuitcaseMap22", "touch"));
    EXPECT_EQ(top<SuitcaseMapInput22>(), nullptr) << "no lock any more";
    EXPECT_TRUE(shownIn("SuitcaseMap22", "open"));
    EXPECT_FALSE(shownIn("SuitcaseMap22", "item")) << "taken";
}

// One-time pick-ups of the group: each close-up still leads to its item, from the progress that
// shows it, until it is taken; then it shows it no more.
TEST_F(RightViewTest, EveryPickUpStaysReachableUntilTaken) {
    struct PickUp {
        const char* layer;
        // A function rather than a layer, because each visit needs a newly built one that draws
        // itself from the progress of that moment.
        std::function<ObjectLayer*()> create;
        playtest::Progress progress;
        // The tap that shows the item, "" for none.
        const char* reveal;
        const char* node;
        int item;
    };
    const std::vector<PickUp> table = {
        {"IceShop22", [] { return IceShop22::create(); }, {{}, {2230, 2231}}, "", "ukiwa", ItemIds::EVENING_SWIM_RING},
        {"SoftCream22", [] { return SoftCream22::create(); }, {}, "touch", "item", ItemIds::GAS_CYLINDER},
        {"Trash22", [] { return Trash22::create(); }, {}, "", "banana", ItemIds::EVENING_BANANA},
        {"SuitcaseMap22", [] { return SuitcaseMap22::create(); }, {{}, {2203, 2204}}, "touch", "item",
         ItemIds::EVENING_BOND},
        {"BlueBox24", [] { return BlueBox24::create(); }, {{}, {2221, 2222}}, "touch", "item", ItemIds::BRUSH_BROKEN},
    };
    for (const PickUp& p : table) {
        SCOPED_TRACE(p.layer);
        restart();
        startEvening(p.progress);
        // The first visit takes the item and the second, in the same game, must find it gone.
        for (int visit = 0; visit < 2; ++visit) {
            game()->addObjectLayer(p.create());
            seconds(0.1);
            // An empty string begins with its terminating zero, so this is false for the rows that
            // need no tap first. The others repeat the tap on the second visit, since the new
            // layer is drawn shut.
            if (*p.reveal) {
                ASSERT_TRUE(tapIn(p.layer, p.reveal));
            }
            if (visit == 0) {
                ASSERT_TRUE(shownIn(p.layer, p.node));
                ASSERT_TRUE(tapIn(p.layer, p.node, 0.5));
                EXPECT_TRUE(got(p.item));
                closeItemView();
            } else {
                // A taken item may be hidden or left in place at opacity 0, as the swim ring is,
                // so either one counts.
                EXPECT_TRUE(!shownIn(p.layer, p.node) || opacityIn(p.layer, p.node) == 0) << "taken";
            }
            back();
        }
    }
}

}  // namespace
}  // namespace eveningform
