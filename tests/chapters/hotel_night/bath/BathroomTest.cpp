// The bathroom of the hotel at night: the washbasin's shelf with the second battery and the
// remote's key order, the faucet before and after the corkscrew, and the bath tub filling the cup.

#include "HotelCloseUpFixture.h"
#include "chapters/hotel_night/BathTab8.h"
#include "chapters/hotel_night/Faucet8.h"
#include "chapters/hotel_night/Washbasin8.h"
#include "chapters/hotel_night/WashbasinLeft8.h"
#include "data/ItemIds.h"
#include "engine/ui/Text.h"
#include "framework/GameManager.h"
#include "ui/Remocon.h"

namespace hotelcloseup {
namespace {

using BathroomTest = HotelCloseUpTest;

TEST_F(BathroomTest, TheWashbasinLeadsToTheShelfWhereTheBatteryIsTakenBesideTheRemotesKeyOrder) {
    startHotel();
    ASSERT_TRUE(tapWall(BACK, "washbasin"));
    ASSERT_NE(top<Washbasin8>(), nullptr);
    ASSERT_TRUE(tapIn("Washbasin8", "left"));
    ASSERT_NE(top<WashbasinLeft8>(), nullptr);

    auto* order = dynamic_cast<engine::ui::Text*>(nodeIn("WashbasinLeft8", "remoconMemo/order"));
    ASSERT_NE(order, nullptr);
    EXPECT_TRUE(shownIn("WashbasinLeft8", "remoconMemo"));
    std::string keys;
    // The space goes in front of every key but the first, so keys 4, 7 and 2 would give "4 7 2"
    // with no space at either end. Building the text from the array the remote itself declares
    // makes this test fail if the note and that array ever drift apart.
    for (int key : Remocon::CORRECT_ARRAY) keys += (keys.empty() ? "" : " ") + std::to_string(key);
    EXPECT_EQ(order->getString(), keys) << "the note shows the remote's keys in the order to press them";

    EXPECT_TRUE(shownIn("WashbasinLeft8", "item"));
    ASSERT_TRUE(tapIn("WashbasinLeft8", "item", 1.0));
    EXPECT_TRUE(got(ItemIds::BATTERY_B));
    closeItemView();
    back();
    ASSERT_NE(top<Washbasin8>(), nullptr);
    // The shelf is left and entered again because the check concerns a newly opened close-up, not
    // the one the battery was just taken from.
    ASSERT_TRUE(tapIn("Washbasin8", "left"));
    EXPECT_FALSE(shownIn("WashbasinLeft8", "item")) << "a later visit shows no battery";
    EXPECT_TRUE(shownIn("WashbasinLeft8", "remoconMemo")) << "the note stays";
}

TEST_F(BathroomTest, TheCorkscrewPullsTheCorkAndHandsOverToTheFullBathTub) {
    // Both ways of using an item must run the same timeline. The restart in each pass gives the
    // second one an unused corkscrew and a cork still in place.
    for (bool drag : {false, true}) {
        SCOPED_TRACE(drag ? "dragged from the bar" : "selected, then a tap");
        restart();
        openOver<Faucet8>();
        // The number of layers under the faucet. Later a depth equal to it means the faucet has
        // gone, and one more means the bath tub took the faucet's place instead of being stacked
        // on it.
        const size_t below = depth() - 1;
        EXPECT_TRUE(shownIn("Faucet8", "cork"));
        EXPECT_TRUE(shownIn("Faucet8", "action"));
        // The node is visible but fully transparent before the use, so visibility and opacity are
        // checked separately. Visibility alone would not tell the idle state from the turning
        // corkscrew.
        EXPECT_EQ(opacityIn("Faucet8", "action"), 0);
        // A dropped item first flies in the bar, for a time that is not fixed. Waiting until the
        // item counts as used lets the drag and the tap share the waits below.
        useOn(ItemIds::HOTEL_CORKSCREW, "Faucet8", "touch", drag, [] { return used(ItemIds::HOTEL_CORKSCREW); });
        // Times from here on are from the use, within the 0.05 s just run.
        EXPECT_TRUE(used(ItemIds::HOTEL_CORKSCREW)) << "used up and saved at once";
        EXPECT_FALSE(buttonsShown());
        EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
        EXPECT_EQ(played(SoundManager::fileName::DHUKUSHI), 1);
        // 0.05 + 0.9 = 0.95 s, just before the cork goes; the next wait ends at 1.1 s, just after.
        // The pair holds the step to a window of 0.15 s, so a change to the sequence's delays has
        // to be matched here.
        seconds(0.9);  // ~0.95
        EXPECT_TRUE(shownIn("Faucet8", "cork")) << "the corkscrew still turning";
        EXPECT_EQ(played(SoundManager::fileName::CORK), 0);
        seconds(0.15);  // ~1.1
        EXPECT_FALSE(shownIn("Faucet8", "cork"));
        EXPECT_FALSE(shownIn("Faucet8", "action"));
        EXPECT_EQ(played(SoundManager::fileName::CORK), 1);
        // 1.1 + 2.35 = 3.45 s, and 0.1 s more is 3.55 s, so the pop and the water's sound must
        // both fall between these two moments.
        seconds(2.35);  // ~3.45
        EXPECT_NE(top<Faucet8>(), nullptr) << "popped only while the screen is black";
        EXPECT_EQ(played(SoundManager::fileName::WATER_BATHTAB), 0);
        seconds(0.1);  // ~3.55
        EXPECT_EQ(played(SoundManager::fileName::WATER_BATHTAB), 1);
        EXPECT_EQ(top<Faucet8>(), nullptr);
        EXPECT_EQ(depth(), below) << "the room below is on top for 0.1 s";
        seconds(0.15);  // ~3.7
        ASSERT_NE(top<BathTab8>(), nullptr) << "the bath tub pushed 0.1 s after the pop";
        EXPECT_EQ(depth(), below + 1);
        EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents()) << "until the fade has ended";
        seconds(1.35);  // ~5.05
        EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
        EXPECT_TRUE(buttonsShown());
        EXPECT_NE(top<BathTab8>(), nullptr);
    }
}

TEST_F(BathroomTest, TheRoomsBathTubOpensTheFaucetUntilTheCorkIsPulledAndTheFullTubAfter) {
    startHotel();
    // Checked before the cork is pulled, so that the water found later is known to come from the
    // pull.
    EXPECT_FALSE(shownOnWall(BACK, "water"));
    ASSERT_TRUE(tapWall(BACK, "bathTab"));
    ASSERT_NE(top<Faucet8>(), nullptr);
    useOn(ItemIds::HOTEL_CORKSCREW, "Faucet8", "touch", true, [] { return used(ItemIds::HOTEL_CORKSCREW); });
    // 0.05 + 3.7 = 3.75 s after the use, past the push of the bath tub but before input has
    // returned.
    seconds(3.7);
    ASSERT_NE(top<BathTab8>(), nullptr);
    EXPECT_TRUE(shownOnWall(BACK, "water")) << "the room was redrawn when the faucet popped";
    // The total is now 5.25 s, beyond the 5.05 s at which the test above finds input unblocked;
    // the cup could not be dragged earlier.
    seconds(1.5);
    useOn(ItemIds::EMPTY_CUP, "BathTab8", "touch", true, [] { return used(ItemIds::EMPTY_CUP); });
    EXPECT_TRUE(got(ItemIds::CUP_OF_WATER));
    closeItemView();
    back();
    ASSERT_EQ(top<BathTab8>(), nullptr);
    ASSERT_TRUE(tapWall(BACK, "bathTab"));
    EXPECT_NE(top<BathTab8>(), nullptr) << "the full tub directly, no faucet";
}

TEST_F(BathroomTest, TheCorkIsPulledForGoodOnceTheCorkscrewTurnsEvenIfTheGameEndsBeforeTheFade) {
    openOver<Faucet8>();
    useOn(ItemIds::HOTEL_CORKSCREW, "Faucet8", "touch", false, [] { return used(ItemIds::HOTEL_CORKSCREW); });
    // About 1.15 s after the use: the cork has gone, but the pop at about 3.5 s has not come.
    // Whatever the sequence does from there on never runs in this process.
    seconds(1.1);
    kill();
    EXPECT_TRUE(used(ItemIds::HOTEL_CORKSCREW)) << "read back from the saved tables";
    // No used item is passed in, so the missing cork can come only from what the ended run had
    // saved.
    openOver<Faucet8>();
    EXPECT_FALSE(shownIn("Faucet8", "cork"));
}

TEST_F(BathroomTest, TheFaucetRefusesOtherItemsAndDropsBesideItsTarget) {
    // The first case is the right item in the wrong place, the other two are wrong items in the
    // right place. The point beside the faucet is therefore used by the first case alone.
    for (const Drop& c : {Drop{"the corkscrew beside the faucet", ItemIds::HOTEL_CORKSCREW, false},
                          Drop{"the empty cup on the faucet", ItemIds::EMPTY_CUP, true},
                          Drop{"the net on the faucet", ItemIds::FISH_NET, true}}) {
        SCOPED_TRACE(c.name);
        restart();
        openOver<Faucet8>();
        dropItem(c, "Faucet8", "touch", engine::Vec2(560, 880));  // beside: the close-up's top right corner
        seconds(1.0);
        select(c.item);
        ASSERT_TRUE(tapIn("Faucet8", "touch", 3.0)) << "selected and tapped on the target";
        // Only the position was wrong for the corkscrew, so a tap on the target has to work, and
        // the checks for refused items below do not apply to it.
        if (c.item == ItemIds::HOTEL_CORKSCREW) {
            EXPECT_TRUE(used(ItemIds::HOTEL_CORKSCREW)) << "the tap on the target pulls the cork";
            continue;
        }
        EXPECT_FALSE(used(c.item));
        // A wrong item must neither be consumed itself nor set off the corkscrew's sequence, hence
        // the check on an item this case never touched.
        EXPECT_FALSE(used(ItemIds::HOTEL_CORKSCREW));
        EXPECT_TRUE(shownIn("Faucet8", "cork"));
        EXPECT_EQ(played(SoundManager::fileName::DHUKUSHI), 0);
        EXPECT_NE(top<Faucet8>(), nullptr);
    }
}

TEST_F(BathroomTest, AFaucetOpenedAfterTheCorkWasPulledShowsNoCork) {
    // The corkscrew is used before the close-up is created, so the cork must be left out when the
    // faucet is drawn, with no sequence played.
    openOver<Faucet8>({{ItemIds::HOTEL_CORKSCREW}, {}}, {ItemIds::HOTEL_CORKSCREW});
    EXPECT_FALSE(shownIn("Faucet8", "cork"));
}

TEST_F(BathroomTest, TheBathTubFillsTheEmptyCupOnceAndStaysOpen) {
    for (bool drag : {false, true}) {
        SCOPED_TRACE(drag ? "dragged from the bar" : "selected, then a tap");
        restart();
        openOver<BathTab8>({{ItemIds::HOTEL_CORKSCREW}, {}}, {ItemIds::HOTEL_CORKSCREW});
        useOn(ItemIds::EMPTY_CUP, "BathTab8", "touch", drag, [] { return used(ItemIds::EMPTY_CUP); });
        EXPECT_TRUE(used(ItemIds::EMPTY_CUP));
        EXPECT_TRUE(got(ItemIds::CUP_OF_WATER));
        EXPECT_EQ(played(SoundManager::fileName::FISHING_FINISH), 1);
        EXPECT_FALSE(buttonsShown());
        ItemListLayer* bar = game()->getItemListLayer();
        // A negative slot means that the item is not in the bar.
        EXPECT_LT(bar->slotOf(ItemIds::EMPTY_CUP), 0) << "the empty cup leaves the bar";
        EXPECT_GE(bar->slotOf(ItemIds::CUP_OF_WATER), 0);
        seconds(0.2);
        EXPECT_TRUE(buttonsShown()) << "the header and footer back after 0.2 s";
        closeItemView();
        EXPECT_NE(top<BathTab8>(), nullptr) << "the bath tub stays open";

        ASSERT_TRUE(tapIn("BathTab8", "touch", 0.5)) << "a tap with no cup left";
        // The sound count runs on from the first fill, so a total still at 1 shows that the second
        // tap filled nothing.
        EXPECT_EQ(played(SoundManager::fileName::FISHING_FINISH), 1);
    }
}

TEST_F(BathroomTest, TheBathTubRefusesOtherItemsAndTheCupOutsideTheWater) {
    for (const Drop& c : {Drop{"the cup above the water", ItemIds::EMPTY_CUP, false},
                          Drop{"the cup of water", ItemIds::CUP_OF_WATER, true},
                          Drop{"the battery", ItemIds::BATTERY_B, true}}) {
        SCOPED_TRACE(c.name);
        restart();
        openOver<BathTab8>({{ItemIds::HOTEL_CORKSCREW}, {}}, {ItemIds::HOTEL_CORKSCREW});
        dropItem(c, "BathTab8", "touch", engine::Vec2(320, 880));
        seconds(1.0);
        EXPECT_FALSE(used(c.item));
        EXPECT_FALSE(used(ItemIds::EMPTY_CUP));
        EXPECT_EQ(played(SoundManager::fileName::FISHING_FINISH), 0);
        // The cup of water had to be in hand to be dropped, so in that case having it says nothing
        // about a fill.
        if (c.item != ItemIds::CUP_OF_WATER) {
            EXPECT_FALSE(got(ItemIds::CUP_OF_WATER));
        }
    }
}

}  // namespace
}  // namespace hotelcloseup
