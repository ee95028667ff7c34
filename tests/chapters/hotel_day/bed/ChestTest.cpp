// The two bedside chests: their drawers slide out one at a time, the pick-up of each is takeable
// only in its own drawer standing out, a tap while one stands out only slides them all in, and a
// button whose name names no drawer is ignored. The left chest's top drawer is shut by the digit
// lock until it has opened once; the right chest has no lock.

#include <gtest/gtest.h>

#include "BedWallFixture.h"
#include "chapters/hotel_day/BedDrawerLeft10.h"
#include "chapters/hotel_day/BedDrawerLeftInputTop10.h"
#include "chapters/hotel_day/BedDrawerRight10.h"
#include "chapters/hotel_day/BedDrawerViewLeft10.h"
#include "chapters/hotel_day/BedDrawerViewRight10.h"
#include "chapters/hotel_day/BlindLeftView10.h"
#include "chapters/hotel_day/BlindRightView10.h"
#include "chapters/hotel_day/ClockView10.h"
#include "chapters/hotel_day/Toaster10.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/ui/ImageView.h"

namespace hoteldaybed {
namespace {

// Both chests go through the same steps: a test takes a row of chests(), openChest() starts the
// day with that row's progress and lays the chest over the game, and the taps then find nodes by
// names built from the drawer's number. What the chest did is read back from drawer scales, the
// pick-up's state, the sounds played since opening and the layer on top. Loops that open a chest
// per pass call restart() at the end of the pass, so sounds and open drawers do not carry over.
class ChestTest : public BedWallTest {
protected:
    struct Chest {
        const char* name;
        int item;
        // Counted from 1 like the node names, so 2 means the pick-up hangs under "open2" and is
        // uncovered by "touch2".
        int itemDrawer;
        // Progress under which every drawer of the chest opens.
        playtest::Progress open;
        // A plain function pointer, which the captureless lambdas below convert to; each casts its
        // own class to DrawerChest so that one table can hold both chests.
        DrawerChest* (*create)();
    };
    // Tests pick rows by index, so the order matters: 0 is the left chest, 1 the right.
    static std::vector<Chest> chests() {
        // The left chest needs both conditions. With neither, "touch1" leads to the digit lock;
        // with only the solved one, the top drawer slides out by itself and upsets the closed
        // state the tests start from.
        return {{"BedDrawerLeft10",
                 ItemIds::GOGGLES,
                 1,
                 {{}, {ConditionIds::LEFT_CHEST_LOCK_SOLVED, ConditionIds::LEFT_CHEST_OPENED}},
                 [] { return static_cast<DrawerChest*>(BedDrawerLeft10::create()); }},
                {"BedDrawerRight10", ItemIds::CLOCK_BATTERY_B, 2, {}, [] {
                     return static_cast<DrawerChest*>(BedDrawerRight10::create());
                 }}};
    }
    // Items are obtained before the day starts, and the chest is created after it, so the chest is
    // built on the finished progress.
    DrawerChest* openChest(const Chest& chest, const std::vector<int>& got = {}) {
        for (int item : got) ItemManager::getInstance()->getItem(item)->obtainItem();
        startDay(chest.open);
        DrawerChest* layer = chest.create();
        game()->addObjectLayer(layer);
        seconds(0.2);
        // Tests compare exact sound counts, so whatever played while the day and the chest were
        // set up is dropped here.
        engine::AudioEngine::getInstance().clearPlayed();
        return layer;
    }
    static std::string drawer(int k) { return "open" + std::to_string(k); }
    static std::string button(int k) { return "touch" + std::to_string(k); }
    // Gives "open1/item" for the left chest and "open2/item" for the right.
    static std::string pickUp(const Chest& c) { return drawer(c.itemDrawer) + "/item"; }
};

TEST_F(ChestTest, EachDrawerSlidesOutAloneAndAnyTapWhileOneStandsOutSlidesThemAllIn) {
    for (const Chest& c : chests()) {
        // Each drawer gets a newly opened chest: two chests with three drawers make six passes,
        // each counting its sounds from zero.
        for (int k = 1; k <= 3; ++k) {
            SCOPED_TRACE(std::string(c.name) + " drawer " + std::to_string(k));
            DrawerChest* chest = openChest(c);
            EXPECT_TRUE(chest->canOpen());
            EXPECT_FALSE(touchableIn(c.name, pickUp(c))) << "the scene file gives the pick-up no touch";
            // The 0.3 s has to outlast the slide, because the next line compares the scale with
            // its end value.
            ASSERT_TRUE(tapIn(c.name, button(k), 0.3));
            EXPECT_FLOAT_EQ(scaleIn(c.name, drawer(k)), DrawerChest::OPEN_SCALE);
            // canOpen() is true only while all drawers are in, so it serves below as the check
            // that nothing stands out.
            EXPECT_FALSE(chest->canOpen());
            EXPECT_EQ(played(SoundManager::fileName::DRAWER_OPEN), 1);
            // For the left chest the pick-up shows at k = 1 and stays hidden at k = 2 and 3; touch
            // has to follow the same rule.
            EXPECT_EQ(shownIn(c.name, pickUp(c)), k == c.itemDrawer);
            EXPECT_EQ(touchableIn(c.name, pickUp(c)), k == c.itemDrawer);
            // Another drawer's button, then the chest's background: each only closes.
            const int other = k == 3 ? 1 : k + 1;
            // With drawer 1 out this taps "touch2"; with drawer 3 out it goes round to "touch1".
            // Had the tap also opened its own drawer, the scale loop and the sound count below
            // would both catch it.
            ASSERT_TRUE(tapIn(c.name, button(other), 0.3));
            for (int d = 1; d <= 3; ++d) EXPECT_FLOAT_EQ(scaleIn(c.name, drawer(d)), DrawerChest::CLOSED_SCALE);
            EXPECT_EQ(played(SoundManager::fileName::DOOR_CLOSE_LIGHT), 1);
            EXPECT_FALSE(touchableIn(c.name, pickUp(c))) << "closed, the pick-up cannot be taken";
            EXPECT_EQ(played(SoundManager::fileName::DRAWER_OPEN), 1) << "the close did not open the other drawer";
            // The same button that only closed a moment ago now opens its drawer, since nothing
            // stands out any more.
            ASSERT_TRUE(tapIn(c.name, button(other), 0.3));
            EXPECT_FLOAT_EQ(scaleIn(c.name, drawer(other)), DrawerChest::OPEN_SCALE);
            // Tapped by screen point instead of node path, as the background is meant and not one
            // of the chest's buttons.
            ASSERT_TRUE(engine::Driver().tap(engine::Vec2(600, 220)));
            seconds(0.3);
            EXPECT_TRUE(chest->canOpen()) << "a tap on the background slid it in";
            restart();
        }
    }
}

TEST_F(ChestTest, ThePickUpIsTakenFromItsOwnDrawerOnlyAndNeverShowsAgain) {
    for (const Chest& c : chests()) {
        SCOPED_TRACE(c.name);
        openChest(c);
        EXPECT_FALSE(tapPath(pathIn(c.name, pickUp(c)))) << "not takeable in the shut drawer";
        ASSERT_TRUE(tapIn(c.name, button(c.itemDrawer), 0.3));
        ASSERT_TRUE(tapIn(c.name, pickUp(c), 0.6));
        closeItemView();
        EXPECT_TRUE(got(c.item));
        // The emptied drawer still stands out, so this tap slides it in and the next one slides it
        // out again. The checks then run with the drawer open, where a pick-up not yet taken would
        // show.
        ASSERT_TRUE(tapIn(c.name, button(c.itemDrawer), 0.3));
        ASSERT_TRUE(tapIn(c.name, button(c.itemDrawer), 0.3));
        EXPECT_FALSE(shownIn(c.name, pickUp(c)));
        EXPECT_FALSE(touchableIn(c.name, pickUp(c)));
        restart();
    }
}

// A drawer button is named after its drawer; one whose name ends in no drawer's digit is logged
// and ignored rather than opening a drawer that is not there.
TEST_F(ChestTest, AButtonNamingNoDrawerIsLoggedAndIgnored) {
    // The names cover a digit just above the range 1 to 3, one just below it, and two endings that
    // are no digit at all.
    for (const char* name : {"touch4", "touch0", "knob", "touchX"}) {
        SCOPED_TRACE(name);
        DrawerChest* chest = openChest(chests()[1]);
        auto* stray = engine::ui::ImageView::create();
        stray->setName(name);
        stray->setContentSize(engine::Size(80, 80));
        stray->setPosition(engine::Vec2(600, 680));
        stray->setTouchEnabled(true);
        // The button has to hang in the chest's tree before the tap, because pathOf() gives the
        // path by which it is tapped.
        chest->views.at(0)->addChild(stray);
        chest->setupButton(stray);
        // Marked after setupButton(), so only lines logged from the tap onwards count.
        const size_t mark = engine::Driver::logMark();
        // The tap must really land; otherwise a chest that stays shut would prove nothing.
        ASSERT_TRUE(tapPath(engine::Driver::pathOf(stray)));
        seconds(0.3);
        EXPECT_TRUE(chest->canOpen());
        EXPECT_EQ(played(SoundManager::fileName::DRAWER_OPEN), 0);
        bool logged = false;
        // The message and the button's name must stand in the same line, so a complaint about
        // another node does not pass.
        for (const std::string& line : engine::Driver::logSince(mark))
            logged = logged ||
                     (line.find("names no drawer") != std::string::npos && line.find(name) != std::string::npos);
        EXPECT_TRUE(logged) << name;
        restart();
    }
}

TEST_F(ChestTest, TheRightChestsSpotsLeadToTheToasterAndTheLeftChestsToTheClock) {
    openChest(chests()[1]);
    ASSERT_TRUE(tapIn("BedDrawerRight10", "touch", 0.3));
    EXPECT_TRUE(isTop<Toaster10>());
    // Back on the chest with the bread never used, the toaster drawn there must still be empty.
    back(0.3);
    EXPECT_FALSE(shownIn("BedDrawerRight10", "bread"));
    restart();
    openChest(chests()[0]);
    ASSERT_TRUE(tapIn("BedDrawerLeft10", "touch", 0.3));
    EXPECT_TRUE(isTop<ClockView10>());
}

TEST_F(ChestTest, TheBreadShowsInTheToasterOnEveryCloseUpThatShowsItOnceItIsUsed) {
    for (bool in : {false, true}) {
        SCOPED_TRACE(in ? "the bread used" : "no bread");
        // The first list of a Progress holds used items, the second completed conditions.
        startDay(in ? playtest::Progress{{ItemIds::BREAD}, {}} : playtest::Progress{});
        pushOver<BedDrawerViewRight10>();
        EXPECT_EQ(shownIn("BedDrawerViewRight10", "bread"), in);
        ASSERT_TRUE(tapIn("BedDrawerViewRight10", "touch", 0.3));
        EXPECT_EQ(shownIn("BedDrawerRight10", "bread"), in);
        // The window is reached from the close-up, not from the chest, so the chest is left first.
        back(0.3);
        ASSERT_TRUE(tapIn("BedDrawerViewRight10", "blind", 0.3));
        EXPECT_EQ(shownIn("BlindRightView10", "bread"), in);
        restart();
    }
}

TEST_F(ChestTest, TheRightChestsBarsAreMirrored) {
    for (const char* layer : {"BedDrawerViewRight10", "BedDrawerRight10"}) {
        SCOPED_TRACE(layer);
        startDay();
        // pushOver() needs the class at compile time while the table holds only a name, hence the
        // branch.
        if (std::string(layer) == "BedDrawerRight10") pushOver<BedDrawerRight10>();
        else pushOver<BedDrawerViewRight10>();
        // A negative X scale flips the image left to right; only the sign is checked, not the
        // size.
        EXPECT_LT(nodeIn(layer, "obj_top")->getScaleX(), 0.0f);
        EXPECT_LT(nodeIn(layer, "object_bottom")->getScaleX(), 0.0f);
        restart();
    }
}

TEST_F(ChestTest, TheChestsCloseUpsLeadToTheirChestAndWindow) {
    const struct {
        const char* layer;
        const char* spot;
        // Each isTop instance fits a plain function pointer, which lets a row carry the class it
        // expects on top.
        bool (*opened)();
    } cases[] = {{"BedDrawerViewLeft10", "touch", isTop<BedDrawerLeft10>},
                 {"BedDrawerViewLeft10", "blind", isTop<BlindLeftView10>},
                 {"BedDrawerViewRight10", "touch", isTop<BedDrawerRight10>},
                 {"BedDrawerViewRight10", "toaster", isTop<Toaster10>},
                 {"BedDrawerViewRight10", "blind", isTop<BlindRightView10>}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.layer) + "/" + c.spot);
        startDay();
        if (std::string(c.layer) == "BedDrawerViewLeft10") pushOver<BedDrawerViewLeft10>();
        else pushOver<BedDrawerViewRight10>();
        ASSERT_TRUE(tapIn(c.layer, c.spot, 0.3));
        EXPECT_TRUE(c.opened());
        restart();
    }
}

}  // namespace
}  // namespace hoteldaybed
