// Every one-time pick-up of the night town and what could take it out of reach: the close-up that
// holds it, the spot that leads there, the step that hides one of them, and why that step cannot
// come first (or, where it could, what waits for the pick-up). The rows are checked against the
// shipped code paths: with every step of the table played, each holder without a sealing step of
// its own is still reached through its spot; each sealing step is played before its pick-up and
// the item is still taken afterwards.

#include <functional>
#include <string>
#include <vector>

#include "RulesFixture.h"
#include "chapters/night_town/Counter2.h"
#include "chapters/night_town/FenceView4.h"
#include "chapters/night_town/Guitarist4.h"
#include "chapters/night_town/Hotel2.h"
#include "chapters/night_town/OverThere2.h"
#include "chapters/night_town/Paper2.h"
#include "chapters/night_town/Rope2.h"
#include "chapters/night_town/SuitcasePink2.h"
#include "chapters/night_town/SuitcaseWoman2.h"
#include "chapters/night_town/TableView1.h"
#include "chapters/night_town/TelephoneBox3.h"
#include "chapters/night_town/TrashView2.h"
#include "chapters/night_town/Tuktuk1.h"
#include "chapters/night_town/TuktukInput1.h"
#include "chapters/night_town/WaiterCork1.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace {

struct Pickup {
    int item;
    const char* holder;
    // The layer whose spot leads to the holder ("KarsunNight1_4" for the room) and the spot's
    // path in it.
    const char* parent;
    const char* spot;
    // The step that hides the holder or its spot; empty when none does.
    const char* sealing;
    // Why the sealing step cannot come before the pick-up, or what waits for it.
    const char* reason;
    std::function<ObjectLayer*()> openParent;
    // Taps on the spot that lead to the holder (a door opened first takes one).
    int taps = 1;
};

const std::vector<Pickup>& pickups() {
    static const std::vector<Pickup> TABLE = {
        {1001, "Tuktuk1", "KarsunNight1_4", "front/tuktuk_touch", "the tuk-tuk's run (2014) drives it off",
         "the run waits until the effector is got", nullptr},
        {1002, "GuitaristChair4", "Guitarist4", "front/chair", "", "", [] { return Guitarist4::create(); }},
        {1003, "Ketchap2", "KarsunNight1_4", "right/ketchup", "", "", nullptr},
        {1005, "Manhole3", "KarsunNight1_4", "left/manhole", "", "", nullptr},
        {1006, "TelephoneBoxFloor3", "TelephoneBox3", "front/touch", "", "", [] { return TelephoneBox3::create(); }, 2},
        {1007, "Table4", "KarsunNight1_4", "back/table", "", "", nullptr},
        {1010, "Cardboard2", "TrashView2", "front/cardboard", "", "", [] { return TrashView2::create(); }},
        {1011, "TrashView2", "KarsunNight1_4", "right/trash", "", "", nullptr},
        {1012, "FenceBottom4", "FenceView4", "front/bottom", "", "", [] { return FenceView4::create(); }},
        {1013, "TableLeft1", "TableView1", "front/left", "",
         "the waiter at the centre table covers it only until a bell calls him away",
         [] { return TableView1::create(); }},
        {1014, "TableCenterBell1", "TableView1", "front/table", "", "", [] { return TableView1::create(); }},
        {1015, "Magician1", "KarsunNight1_4", "front/right", "", "", nullptr},
        {1016, "ElephantNose2", "OverThere2", "front/elephant", "", "", [] { return OverThere2::create(); }},
        {1017, "Rope2", "Hotel2", "front/center", "the knife cuts the rope", "the cut waits until the bond is got",
         [] { return Hotel2::create(); }},
        {1018, "Amp4", "Guitarist4", "front/amp", "", "", [] { return Guitarist4::create(); }},
        {1019, "WaiterCork1", "TableOverThere1", "front/waiter_touch", "the corkscrew opens the waiter's bottle",
         "that step is the one that hands over the cork", nullptr},
        {1020, "Waiter1", "TableView1", "front/left", "",
         "the waiter away from the centre table is rung back by its bell", [] { return TableView1::create(); }},
        {1021, "SuitcaseWoman2", "Hotel2", "front/left", "the lady leaves the lobby",
         "she leaves only once her heel is mended and the rifle itself is got", [] { return Hotel2::create(); }},
        {1023, "GuitarMan2", "Hotel2", "front/left", "", "", [] { return Hotel2::create(); }},
        {1024, "Cleaner2", "Hotel2", "front/floor", "the score laid on the piano (1033 used) takes the pianist away",
         "the piano is reached only once the blank sheet is got (and the score is written on it)",
         [] { return Hotel2::create(); }},
        {1026, "CounterChair1", "Counter1", "front/rotation", "", "", nullptr},
        {1027, "MapView1", "KarsunNight1_4", "front/left", "", "", nullptr},
        {1028, "PianoView2", "Hotel2", "front/right", "", "", [] { return Hotel2::create(); }},
        {1029, "SuitcasePink2", "Counter2", "front/touch", "the score laid on the piano takes the guest away",
         "the counter leads to the suitcase while the nib is in it", [] { return Counter2::create(); }},
    };
    return TABLE;
}

// Every sealing step of the table played, with what each needs, and the chapter far enough on
// that every holder has been shown.
const playtest::Progress SEALED = {
    {1005, 1006, 1009, 1010, 1015, 1016, 1018, 1027, 1033},
    {2005, 2014, 2028, 2029, 2091, 2092, 2093, 2096, 2097},
};
// Got along the way to those steps (the pick-ups of the sealing rows among them).
const std::vector<int> SEALED_GOT = {1001, 1002, 1017, 1021, 1024, 1029};

class PickupTableTest : public rulestest::RulesTest {
protected:
    static bool sealedFirst(const Pickup& row) { return row.sealing[0] != '\0'; }
    const Pickup& row(int item) {
        for (const Pickup& p : pickups())
            if (p.item == item) return p;
        ADD_FAILURE() << "no row for " << item;
        return pickups().front();
    }
};

// Holders without a sealing step: after every sealing step of the table, each spot still shows and
// a spot in a close-up still leads to its holder.
TEST_F(PickupTableTest, EverySealingStepLeavesTheOtherHoldersReachable) {
    for (const Pickup& p : pickups()) {
        if (sealedFirst(p) || !p.openParent) continue;
        SCOPED_TRACE(p.holder);
        restart();
        for (int item : SEALED_GOT) ItemManager::getInstance()->getItem(item)->obtainItem();
        TableView1::WaiterPosition = p.item == 1020 ? TableView1::CENTER : "Over";
        startTown(SEALED);
        game()->addObjectLayer(p.openParent());
        seconds(0.2);
        const std::string spot = std::string("GameScene/layer/") + p.parent + "/" + p.spot;
        engine::Node* n = node(spot);
        ASSERT_NE(n, nullptr) << spot;
        EXPECT_TRUE(n->isVisible()) << spot;
        for (int tap = 0; tap < p.taps; ++tap) {
            ASSERT_TRUE(tapPath(spot));
            seconds(0.5);
        }
        EXPECT_TRUE(namedOnTop(p.holder));
    }
    // The room's own spots.
    restart();
    for (int item : SEALED_GOT) ItemManager::getInstance()->getItem(item)->obtainItem();
    startTown(SEALED);
    for (const Pickup& p : pickups()) {
        if (sealedFirst(p) || std::string(p.parent) != "KarsunNight1_4") continue;
        SCOPED_TRACE(p.holder);
        engine::Node* n = node(std::string("GameScene/layer/KarsunNight1_4/") + p.spot);
        ASSERT_NE(n, nullptr) << p.spot;
        EXPECT_TRUE(n->isVisible()) << p.spot;
    }
}

// The tuk-tuk's run played first: refused while the effector lies in it, taken once it is got.
TEST_F(PickupTableTest, TheTuktukWaitsForItsEffector) {
    const Pickup& p = row(1001);
    SCOPED_TRACE(p.sealing);
    startTown({{}, {2097}});
    ASSERT_TRUE(shownOn("KarsunNight1_4", "tuktuk_touch"));
    through("KarsunNight1_4", "tuktuk_touch");
    ASSERT_NE(top<Tuktuk1>(), nullptr);
    auto run = [this] {
        through("Tuktuk1", "touch");
        ASSERT_NE(top<TuktukInput1>(), nullptr);
        for (int key : TuktukInput1::CORRECT_ARRAY) {
            ASSERT_TRUE(tapPath("GameScene/layer/TuktukInput1/TuktukInput1/front/" + std::to_string(key)));
            seconds(0.3);
        }
        seconds(0.5);
    };
    run();
    EXPECT_FALSE(complete(ConditionIds::TUKTUK_LOCK_SOLVED)) << "the run waits while the effector is in the tuk-tuk";
    back(0.5);
    ASSERT_NE(top<Tuktuk1>(), nullptr);
    ASSERT_TRUE(shownOn("Tuktuk1", "effector"));
    through("Tuktuk1", "effector", 1.0);
    EXPECT_TRUE(got(ItemIds::EFFECTOR));
    closeItemView();
    run();
    EXPECT_TRUE(complete(ConditionIds::TUKTUK_LOCK_SOLVED)) << "with the effector got the run drives off";
}

// The knife on the rope first: the cut waits while the bond lies beside it.
TEST_F(PickupTableTest, TheRopeWaitsForItsBond) {
    openOver<Hotel2>();
    through("Hotel2", "center");
    ASSERT_NE(top<Rope2>(), nullptr);
    dragOnto(ItemIds::KNIFE, "Rope2", "touch");
    seconds(3.0);
    EXPECT_FALSE(used(ItemIds::KNIFE)) << "the cut waits";
    ASSERT_NE(top<Rope2>(), nullptr);
    ASSERT_TRUE(shownOn("Rope2", "item"));
    through("Rope2", "item", 1.0);
    EXPECT_TRUE(got(ItemIds::BOND));
    closeItemView();
    dragOnto(ItemIds::KNIFE, "Rope2", "touch");
    seconds(4.0);
    EXPECT_TRUE(used(ItemIds::KNIFE)) << "with the bond got the rope is cut";
}

// The score laid first (the guest gone to the piano): the counter still leads to his suitcase
// while the nib is in it, and to the register once it is taken.
TEST_F(PickupTableTest, TheGuestsSuitcaseStaysOpenToTheCounterWhileItHoldsTheNib) {
    openOver<Counter2>({{1033}, {}});
    ASSERT_FALSE(shownOn("Counter2", "man"));
    through("Counter2", "touch");
    ASSERT_NE(top<SuitcasePink2>(), nullptr);
    through("SuitcasePink2", "touch");
    ASSERT_TRUE(shownOn("SuitcasePink2", "item"));
    through("SuitcasePink2", "item", 1.0);
    EXPECT_TRUE(got(ItemIds::PEN_TIP));
    closeItemView();
    back(0.5);
    through("Counter2", "touch");
    EXPECT_NE(top<Paper2>(), nullptr);
}

// The lady leaves only with the rifle got: her heel mended first keeps her, and her suitcase.
TEST_F(PickupTableTest, TheLadyStaysUntilHerRifleIsGot) {
    openOver<Hotel2>({{ItemIds::HEEL_PARTS}, {2093}});
    ASSERT_TRUE(shownOn("Hotel2", "woman"));
    through("Hotel2", "left");
    ASSERT_NE(top<SuitcaseWoman2>(), nullptr);
}

// The piano, where the score that takes the pianist away is laid, is reached only once the blank
// sheet is got: before, the lobby's right is not shown and its floor leads to the cleaner.
TEST_F(PickupTableTest, ThePianoIsOutOfReachUntilTheBlankSheetIsGot) {
    openOver<Hotel2>({{1023}, {2091, 2092, 2093}}, {1017, 1021});
    EXPECT_FALSE(shownOn("Hotel2", "right"));
    ASSERT_TRUE(shownOn("Hotel2", "floor"));
    through("Hotel2", "floor");
    EXPECT_TRUE(namedOnTop("Cleaner2"));
}

// The corkscrew on the waiter opens his bottle and, in the same step, hands over the cork.
TEST_F(PickupTableTest, TheBottlesOpeningHandsOverTheCork) {
    openOver<WaiterCork1>();
    dragOnto(1018, "WaiterCork1", "touch");
    seconds(WaiterCork1::MIX_BLOCK + 1.0);
    EXPECT_TRUE(used(ItemIds::CORKSCREW));
    EXPECT_TRUE(got(ItemIds::CORK));
}

}  // namespace
