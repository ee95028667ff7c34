// A restart in the middle of the hotel at night. What the chapter keeps where:
// - saved at once in the item and condition tables, so back after the app's end and cleared by a
//   new game: every item flag (the remote, the batteries, the cup, the corkscrew, the net, the
//   phone), the locks' conditions 2030, 2032, 2084, and the once-only sequences' 2031, 2033, 2100,
//   2112 (each recorded when its sequence starts, so an app ended in the middle does not run it
//   again);
// - class-wide, kept by a new game and back at the start with a new program: the television
//   drawer's marks (`TvBoardLeftInput5::currentPassword`), the suitcase's digits
//   (`SuitcaseManInput7::currentPasswords`) and the drawer clock's wheels
//   (`DrawerClock6::currentBarList`);
// - only for the life of a close-up: the lit lamp, the open suitcase, the open television drawer.
// The bath, the fireplace, the television and the lamp keep no flag of their own.

#include "RestartFixture.h"
#include "chapters/hotel_night/Balcony6.h"
#include "chapters/hotel_night/BathTab8.h"
#include "chapters/hotel_night/BedDrawerRight6.h"
#include "chapters/hotel_night/Door6.h"
#include "chapters/hotel_night/Faucet8.h"
#include "chapters/hotel_night/FireplaceView7.h"
#include "chapters/hotel_night/Pug7.h"
#include "chapters/hotel_night/SuitcaseMan7.h"
#include "chapters/hotel_night/TvBoard5.h"
#include "chapters/hotel_night/TvBoardLeft5.h"
#include "chapters/hotel_night/WashbasinLeft8.h"
#include "chapters/hotel_day/HotelDaytime9_12.h"
#include "chapters/hotel_day/Opening3.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Log.h"
#include "minigames/DrawObjGame.h"

namespace hotelrules {
namespace {

class HotelRestartTest : public RestartTest {
protected:
    // The chapter's first half through the room: the remote from the pug, the shelf's battery,
    // the cup from the bed's drawer, the suitcase's lock and its corkscrew, the cork pulled, the
    // cup filled and the fire put out.
    void playFirstHalf() {
        takeTheRemote();

        pickUp(BACK, "washbasin", "Washbasin8", "left", "WashbasinLeft8", "item", ItemIds::BATTERY_B);
        pickUp(RIGHT, "bed", "Bed6", "right", "BedDrawerRight6", "obj", ItemIds::EMPTY_CUP);

        const LockReach suitcase = locks()[1];
        open(suitcase);
        for (size_t i = 0; i < SuitcaseManInput7::CORRECT_PASSWORDS.size(); ++i)
            for (int n = 0; n < 10 && SuitcaseManInput7::currentPasswords[i] != SuitcaseManInput7::CORRECT_PASSWORDS[i]; ++n)
                press(suitcase, static_cast<int>(i + 1), 0.2);
        for (int frame = 0; frame < 300 && !top<SuitcaseMan7>(); ++frame) seconds(1.0 / 60.0);
        ASSERT_NE(top<SuitcaseMan7>(), nullptr);
        seconds(3.0);
        ASSERT_TRUE(tapIn("SuitcaseMan7", "item", 1.0));
        ASSERT_TRUE(got(ItemIds::HOTEL_CORKSCREW));
        closeItemView();
        toRoom();

        ASSERT_TRUE(tapWall(BACK, "bathTab", 0.5));
        ASSERT_NE(top<Faucet8>(), nullptr);
        useOn(ItemIds::HOTEL_CORKSCREW, "Faucet8", "touch", true, [] { return used(ItemIds::HOTEL_CORKSCREW); });
        seconds(3.7);
        ASSERT_NE(top<BathTab8>(), nullptr);
        seconds(1.5);
        useOn(ItemIds::EMPTY_CUP, "BathTab8", "touch", true, [] { return used(ItemIds::EMPTY_CUP); });
        ASSERT_TRUE(got(ItemIds::CUP_OF_WATER));
        closeItemView();
        toRoom();

        ASSERT_TRUE(tapWall(LEFT, "fireplace", 0.5));
        ASSERT_TRUE(tapIn("FireplaceView7", "fireplace", 0.5));
        useOn(ItemIds::CUP_OF_WATER, "Fireplace7", "touch", true, [] { return used(ItemIds::CUP_OF_WATER); });
        seconds(1.5);
        toRoom();
    }
    // The remote pulled from the pug's mouth by the fireplace.
    void takeTheRemote() {
        ASSERT_TRUE(tapWall(LEFT, "fireplace", 0.5));
        ASSERT_TRUE(tapIn("FireplaceView7", "pug", 0.5));
        ASSERT_TRUE(dragDown("Pug7", "remocon", 160));
        seconds(0.5);
        ASSERT_TRUE(got(ItemIds::REMOCON));
        closeItemView();
        toRoom();
    }
    // An item lying in a close-up two taps from the room, taken with a tap.
    void pickUp(int wall, const char* spot, const char* hub, const char* next, const char* closeUp, const char* node,
                int item) {
        ASSERT_TRUE(tapWall(wall, spot, 0.5));
        ASSERT_TRUE(tapIn(hub, next, 0.5));
        ASSERT_TRUE(tapIn(closeUp, node, 1.0));
        ASSERT_TRUE(got(item)) << closeUp;
        closeItemView();
        toRoom();
    }
    // Two presses on the first button and one on the third of the lock, then back to the room;
    // returns what its buttons showed before and after the presses.
    std::pair<std::vector<std::string>, std::vector<std::string>> enterHalfway(const LockReach& lock) {
        open(lock);
        std::vector<std::string> before = shown(lock);
        press(lock, 1);
        press(lock, 1);
        press(lock, 3);
        std::vector<std::string> after = shown(lock);
        toRoom();
        return {before, after};
    }
    // The lamp by the bed lit with a pull of its cord, then left.
    void lightTheLamp() {
        ASSERT_TRUE(tapWall(RIGHT, "bed", 0.5));
        ASSERT_TRUE(tapIn("Bed6", "lamp", 0.5));
        engine::Vec2 cord = engine::Driver::worldCentre(nodeIn("BedDrawerLamp6", "touch")) + engine::Vec2(0, 100);
        ASSERT_TRUE(engine::Driver().drag(cord, cord - engine::Vec2(0, 150), 10));
        seconds(1.5);
        ASSERT_TRUE(shownIn("BedDrawerLamp6", "touch_number"));
        toRoom();
    }
    bool lampLit() {
        EXPECT_TRUE(tapWall(RIGHT, "bed", 0.5));
        EXPECT_TRUE(tapIn("Bed6", "lamp", 0.5));
        bool lit = shownIn("BedDrawerLamp6", "touch_number");
        toRoom();
        return lit;
    }
};

TEST_F(HotelRestartTest, AGameLeftMidChapterComesBackWithItsSavedProgressAndTheLocksAtTheirStart) {
    startHotel();
    playFirstHalf();
    std::vector<std::vector<std::string>> startShown;
    for (const LockReach& lock : locks()) {
        if (lock.name == "SuitcaseManInput7") continue;
        SCOPED_TRACE(lock.name);
        auto [before, after] = enterHalfway(lock);
        EXPECT_NE(lock.current(), lock.start());
        startShown.push_back(before);
    }
    lightTheLamp();
    const std::string saved = onDisk();
    EXPECT_EQ(saved, loaded()) << "every flag saved as it was set";

    relaunch();
    EXPECT_EQ(loaded(), saved) << "every flag read back from the tables on disk";
    EXPECT_TRUE(got(ItemIds::REMOCON) && used(ItemIds::HOTEL_CORKSCREW) && used(ItemIds::EMPTY_CUP) &&
                used(ItemIds::CUP_OF_WATER));
    EXPECT_TRUE(complete(ConditionIds::MAN_SUITCASE_LOCK_SOLVED) && complete(ConditionIds::MAN_SUITCASE_OPENED));
    ItemListLayer* bar = game()->getItemListLayer();
    ASSERT_NE(bar, nullptr);
    for (int held : {ItemIds::REMOCON, ItemIds::BATTERY_B})
        EXPECT_GE(bar->slotOf(held), 0) << held << " back in the bar";
    for (int gone : {ItemIds::EMPTY_CUP, ItemIds::CUP_OF_WATER, ItemIds::HOTEL_CORKSCREW})
        EXPECT_LT(bar->slotOf(gone), 0) << gone << " used up";

    // The room as the saved progress draws it.
    expectPictures({{LEFT, "remocon", false}, {LEFT, "fire", false}, {LEFT, "phone", true}, {BACK, "water", true},
                    {RIGHT, "close", true}, {RIGHT, "open", false}, {FRONT, "tv_on", false}, {FRONT, "minigame", false}});
    ASSERT_TRUE(tapWall(BACK, "bathTab", 0.5));
    EXPECT_NE(top<BathTab8>(), nullptr) << "the tub already full, no faucet";
    toRoom();

    // A new program: the entries set before the end are not saved anywhere.
    size_t k = 0;
    for (const LockReach& lock : locks()) {
        if (lock.name == "SuitcaseManInput7") continue;
        SCOPED_TRACE(lock.name);
        EXPECT_EQ(lock.current(), lock.start());
        open(lock);
        EXPECT_EQ(shown(lock), startShown[k++]) << "the buttons at their start";
        toRoom();
    }
    // The solved suitcase opens with a tap, no lock; the lamp is dark again.
    ASSERT_TRUE(tapWall(LEFT, "door", 0.5));
    ASSERT_TRUE(tapIn("Door7", "touch", 0.5));
    EXPECT_FALSE(shownIn("SuitcaseMan7", "open"));
    ASSERT_TRUE(tapIn("SuitcaseMan7", "touch", 0.5));
    EXPECT_NE(top<SuitcaseMan7>(), nullptr);
    EXPECT_TRUE(shownIn("SuitcaseMan7", "open"));
    toRoom();
    EXPECT_FALSE(lampLit()) << "the lit lamp is not recorded";
}

// Out of the play scene through the menu and in again, within the same program: a new game
// ("retry") clears the tables, the way to the title ("back") keeps them; both keep every lock's
// entry and neither keeps the lit lamp.
TEST_F(HotelRestartTest, LeftThroughTheMenuEveryLockKeepsItsEntryAndOnlyANewGameClearsTheRecords) {
    struct Case {
        const char* name;
        bool newGame;
    };
    for (const Case& c : {Case{"a new game", true}, Case{"back to the title", false}}) {
        SCOPED_TRACE(c.name);
        restart();
        startHotel();
        takeTheRemote();
        std::vector<std::vector<std::string>> entered, shownAfter;
        for (const LockReach& lock : locks()) {
            SCOPED_TRACE(lock.name);
            auto [before, after] = enterHalfway(lock);
            EXPECT_NE(after, before);
            entered.push_back(lock.current());
            shownAfter.push_back(after);
        }
        lightTheLamp();
        const std::string before = onDisk();

        leaveThroughMenu(c.newGame);
        EXPECT_EQ(got(ItemIds::REMOCON), !c.newGame);
        EXPECT_EQ(complete(ConditionIds::HOTEL_NIGHT_OPENING_SEEN), !c.newGame);
        const std::string after = onDisk();
        EXPECT_EQ(after, loaded());
        if (c.newGame) EXPECT_EQ(after.find("=1"), std::string::npos) << "a flag left on disk: " << after;
        else EXPECT_EQ(after, before);
        for (size_t i = 0; i < locks().size(); ++i) EXPECT_EQ(locks()[i].current(), entered[i]) << locks()[i].name;

        // The next time the story reaches the hotel at night: the room as the records draw it,
        // each lock showing what was entered before.
        startHotel();
        expectPictures({{LEFT, "remocon", c.newGame}, {LEFT, "fire", true}, {LEFT, "phone", true}, {BACK, "water", false},
                        {RIGHT, "close", true}, {RIGHT, "open", false}, {FRONT, "tv_on", false}, {FRONT, "minigame", false}});
        for (size_t i = 0; i < locks().size(); ++i) {
            const LockReach lock = locks()[i];
            SCOPED_TRACE(lock.name);
            open(lock);
            EXPECT_EQ(shown(lock), shownAfter[i]);
            toRoom();
        }
        EXPECT_FALSE(lampLit());

        // Finished from the kept marks, the television drawer's lock is solved and starts over.
        const LockReach tv = locks()[0];
        open(tv);
        const auto& row = TvBoardLeftInput5::PATTERN.front();
        for (size_t b = 0; b < TvBoardLeftInput5::CORRECT_PASSWORDS.size(); ++b)
            for (size_t n = 0; n < row.size() && TvBoardLeftInput5::currentPassword[b] != TvBoardLeftInput5::CORRECT_PASSWORDS[b];
                 ++n)
                press(tv, static_cast<int>(b + 1), 0.2);
        seconds(3.0);
        EXPECT_TRUE(complete(ConditionIds::TV_DRAWER_LOCK_SOLVED));
        EXPECT_EQ(TvBoardLeftInput5::currentPassword, TvBoardLeftInput5::DEFAULT_PASSWORDS);
    }
}

// A once-only sequence cut off by the app's end: its condition is on disk already, so the next
// start shows the sequence's outcome and never runs it again.
TEST_F(HotelRestartTest, ASequenceCutOffByTheAppsEndIsNotRunAgain) {
    struct Case {
        const char* name;
        playtest::Progress progress;
        std::function<void()> reach;  // from the room into the close-up that runs the sequence
        double cutAfter;
        int recorded;
        std::vector<Picture> room;
        std::function<void()> check;  // on the close-up reached again after the restart
    };
    const std::vector<Case> cases = {
        {"the balcony door opening",
         {{ItemIds::SMART_PHONE}, {ConditionIds::BALCONY_DOOR_UNLOCKED}},
         [this] { ASSERT_TRUE(tapWall(RIGHT, "door", 0.1)); },
         1.0,
         ConditionIds::BALCONY_DOOR_OPENED,
         {{RIGHT, "open", true}, {RIGHT, "close", false}},
         [this] {
             EXPECT_EQ(opacityIn("Door6", "open"), 255);
             seconds(6.0);
             EXPECT_NE(top<Door6>(), nullptr) << "no second sequence closing it";
             EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_OLD), 0);
             ASSERT_TRUE(tapIn("Door6", "touch", 0.5));
             EXPECT_NE(top<Balcony6>(), nullptr);
         }},
        {"the television switching on",
         {{ItemIds::REMOCON}, {}},
         [this] { ASSERT_TRUE(tapWall(FRONT, "tv", 0.1)); },
         1.0,
         ConditionIds::TV_SWITCHED_ON,
         {{FRONT, "minigame", true}, {FRONT, "tv_on", false}},
         [this] {
             EXPECT_FLOAT_EQ(nodeIn("TvBoard5", "disp")->getScaleY(), 1.0f) << "lit at once";
             seconds(8.0);
             EXPECT_NE(top<TvBoard5>(), nullptr) << "no second switch-on closing it";
             ASSERT_TRUE(tapIn("TvBoard5", "disp", 0.5));
             EXPECT_NE(top<DrawObjGame>(), nullptr);
         }},
        {"the television drawer opening after its lock",
         {{}, {ConditionIds::TV_DRAWER_LOCK_SOLVED}},
         [this] {
             ASSERT_TRUE(tapWall(FRONT, "tv", 0.5));
             ASSERT_TRUE(tapIn("TvBoard5", "left", 0.1));
         },
         0.5,
         ConditionIds::TV_DRAWER_OPENED,
         {},
         [this] {
             seconds(1.5);
             EXPECT_FALSE(shownIn("TvBoardLeft5", "open")) << "not opened by itself a second time";
             ASSERT_TRUE(tapIn("TvBoardLeft5", "touch", 0.5));
             EXPECT_NE(top<TvBoardLeft5>(), nullptr) << "no lock once solved";
             EXPECT_TRUE(shownIn("TvBoardLeft5", "open"));
             EXPECT_TRUE(shownIn("TvBoardLeft5", "item")) << "the battery still there";
             EXPECT_FALSE(got(ItemIds::BATTERY_A));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        startHotel(c.progress);
        c.reach();
        seconds(c.cutAfter);
        ASSERT_TRUE(complete(c.recorded)) << "recorded as the sequence starts";
        relaunch();
        EXPECT_TRUE(complete(c.recorded));
        expectPictures(c.room);
        engine::AudioEngine::getInstance().clearPlayed();
        c.reach();
        c.check();
    }
}

// The app ended while the solved drawer clock zooms towards the chapter's end: the next start
// is already the hotel by day, its opening on top.
TEST_F(HotelRestartTest, AnAppEndedDuringTheChaptersEndStartsInTheHotelByDay) {
    startHotel({{ItemIds::SMART_PHONE}, {ConditionIds::BALCONY_DOOR_UNLOCKED, ConditionIds::BALCONY_DOOR_OPENED}});
    const LockReach clock = locks()[2];
    open(clock);
    for (size_t w = 0; w < DrawerClock6::CORRECT_BAR_LIST.size(); ++w)
        for (int n = 0; n < 10 && DrawerClock6::currentBarList[w] != DrawerClock6::CORRECT_BAR_LIST[w]; ++n)
            press(clock, static_cast<int>(w + 1), 0.05);
    seconds(3.0);
    ASSERT_TRUE(complete(ConditionIds::DRAWER_CLOCK_SOLVED));
    ASSERT_NE(top<DrawerClock6>(), nullptr) << "still zooming, the scene not changed yet";

    kill();
    play({}, false);
    seconds(0.5);
    GameScene* scene = game();
    ASSERT_NE(scene, nullptr);
    ASSERT_FALSE(scene->getObjectLayers().empty());
    EXPECT_NE(dynamic_cast<HotelDaytime9_12*>(scene->getObjectLayers().front()), nullptr);
    EXPECT_EQ(room(), nullptr) << "the hotel at night is not met again";
    EXPECT_NE(top<Opening3>(), nullptr);
    EXPECT_EQ(DrawerClock6::currentBarList, DrawerClock6::DEFAULT_BAR_LIST);
}

// A new game taken from the menu while a once-only sequence waits: nothing of it runs against
// the title, and the next hotel at night starts in its room.
TEST_F(HotelRestartTest, ANewGameDuringASequenceLeavesNothingRunning) {
    struct Case {
        const char* name;
        playtest::Progress progress;
        std::vector<std::pair<int, const char*>> reach;  // the room's spot, then close-ups' spots by layer
        std::vector<std::pair<const char*, const char*>> taps;
    };
    for (const Case& c : {Case{"the balcony door opening",
                               {{ItemIds::SMART_PHONE}, {ConditionIds::BALCONY_DOOR_UNLOCKED}},
                               {{RIGHT, "door"}},
                               {}},
                          Case{"the television switching on", {{ItemIds::REMOCON}, {}}, {{FRONT, "tv"}}, {}},
                          Case{"the drawer opening after its lock", {{}, {ConditionIds::TV_DRAWER_LOCK_SOLVED}},
                               {{FRONT, "tv"}}, {{"TvBoard5", "left"}}},
                          Case{"the suitcase opening after its lock",
                               {{}, {ConditionIds::MAN_SUITCASE_LOCK_SOLVED}},
                               {{LEFT, "door"}},
                               {{"Door7", "touch"}}}}) {
        SCOPED_TRACE(c.name);
        restart();
        startHotel(c.progress);
        for (const auto& [wall, spot] : c.reach) ASSERT_TRUE(tapWall(wall, spot, 0.1));
        for (const auto& [layer, spot] : c.taps) ASSERT_TRUE(tapIn(layer, spot, 0.1));
        seconds(0.3);
        leaveThroughMenu(true);
        Vesk::Scene* title = SceneManager::getInstance()->getMainLayer();
        engine::Log::clear();
        seconds(10.0);
        EXPECT_EQ(SceneManager::getInstance()->getMainLayer(), title);
        EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
        for (const std::string& line : engine::Log::lines()) ADD_FAILURE() << "logged on the title: " << line;

        startHotel();
        ASSERT_NE(room(), nullptr);
        EXPECT_EQ(depth(), 1u);
        seconds(10.0);
        EXPECT_EQ(depth(), 1u);
        EXPECT_TRUE(buttonsShown());
    }
}

}  // namespace
}  // namespace hotelrules
