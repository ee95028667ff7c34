// The fireplace corner of the hotel at night: the hub and its three close-ups, the cup of water
// putting out the fire, the net taken from the hearth and used on the aquarium, and the remote
// dragged from the pug's mouth.

#include <nlohmann/json.hpp>

#include <fstream>

#include "../bath/HotelCloseUpFixture.h"
#include "chapters/hotel_night/Aquarium7.h"
#include "chapters/hotel_night/Fireplace7.h"
#include "chapters/hotel_night/FireplaceView7.h"
#include "chapters/hotel_night/Pug7.h"
#include "data/ItemIds.h"
#include "engine/ui/Text.h"
#include "framework/GameManager.h"

namespace hotelcloseup {
namespace {

using FireplaceCornerTest = HotelCloseUpTest;

TEST_F(FireplaceCornerTest, TheHubOpensEachCloseUpAndShowsWhatIsStillThere) {
    // Progress and got are separate inputs: the first braces of progress list items already used,
    // got lists items the player has obtained. The three flags are the expected visibility of the
    // hub's nodes. In the second case the used cup hides the fire and the obtained remote hides
    // the remote, while the phone stays because it is not in got.
    struct Case {
        const char* name;
        playtest::Progress progress;
        std::vector<int> got;
        bool fire, remocon, phone;
    };
    for (const Case& c : {Case{"nothing done", {}, {}, true, true, true},
                          Case{"fire out, remote taken", {{ItemIds::CUP_OF_WATER}, {}},
                               {ItemIds::CUP_OF_WATER, ItemIds::REMOCON}, false, false, true},
                          Case{"phone fished out",
                               {{ItemIds::CUP_OF_WATER, ItemIds::FISH_NET}, {}},
                               {ItemIds::CUP_OF_WATER, ItemIds::FISH_NET, ItemIds::SMART_PHONE},
                               false,
                               true,
                               false}}) {
        SCOPED_TRACE(c.name);
        restart();
        openOver<FireplaceView7>(c.progress, c.got);
        EXPECT_EQ(shownIn("FireplaceView7", "fire"), c.fire);
        EXPECT_EQ(shownIn("FireplaceView7", "remocon"), c.remocon);
        EXPECT_EQ(shownIn("FireplaceView7", "phone"), c.phone);
    }
    // Starts again from no progress, because the last table case left the phone taken. Each back()
    // below is needed before the next tap, since the taps go to nodes of the hub and a close-up
    // would still lie over it.
    restart();
    openOver<FireplaceView7>();
    ASSERT_TRUE(tapIn("FireplaceView7", "fireplace"));
    EXPECT_NE(top<Fireplace7>(), nullptr);
    back();
    ASSERT_TRUE(tapIn("FireplaceView7", "pug"));
    EXPECT_NE(top<Pug7>(), nullptr);
    back();
    ASSERT_TRUE(tapIn("FireplaceView7", "aquarium"));
    EXPECT_NE(top<Aquarium7>(), nullptr);
    back();
    EXPECT_NE(top<FireplaceView7>(), nullptr);
}

TEST_F(FireplaceCornerTest, TheFireplaceAndThePugInTheRoomOpenTheCornerWhereTheFireNetAndPhoneFollowInTurn) {
    startHotel({{ItemIds::EMPTY_CUP}, {}});
    for (const char* spot : {"pug", "fireplace"}) {
        SCOPED_TRACE(spot);
        ASSERT_TRUE(tapWall(LEFT, spot));
        ASSERT_NE(top<FireplaceView7>(), nullptr);
        back();
    }
    ASSERT_TRUE(tapWall(LEFT, "fireplace"));
    ASSERT_TRUE(tapIn("FireplaceView7", "fireplace"));
    // The last argument is the sign that the use has begun. For the cup that is its used mark,
    // which is set at once. The net further down is marked used only at the catch, about 2 s
    // later, so there the hidden buttons are the sign instead.
    useOn(ItemIds::CUP_OF_WATER, "Fireplace7", "touch", true, [] { return used(ItemIds::CUP_OF_WATER); });
    // Input stays blocked for about a second while the fire goes out, so a tap on the net before
    // that would be lost.
    seconds(1.1);
    ASSERT_TRUE(tapIn("Fireplace7", "item", 1.0));
    ASSERT_TRUE(got(ItemIds::FISH_NET));
    // Taking an item opens its view on top, which has to be closed before back() can leave the
    // close-up.
    closeItemView();
    back();
    EXPECT_FALSE(shownIn("FireplaceView7", "fire"));
    ASSERT_TRUE(tapIn("FireplaceView7", "aquarium"));
    useOn(ItemIds::FISH_NET, "Aquarium7", "touch", true, [] { return !buttonsShown(); });
    // Runs past the catch at about 2 s and the end of the input block at 2.2 s, so that closing
    // the item view works.
    seconds(2.3);
    ASSERT_TRUE(got(ItemIds::SMART_PHONE));
    closeItemView();
    back();
    EXPECT_FALSE(shownIn("FireplaceView7", "phone"));
    back();
    EXPECT_FALSE(shownOnWall(LEFT, "fire")) << "the room's fire is out too";
}

TEST_F(FireplaceCornerTest, TheFireCracklesAtOnceAndEverySecondInEveryNewCloseUp) {
    openOver<FireplaceView7>();
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit == 0 ? "first visit" : "second visit");
        // Cleared before the tap, so that the crackle played on opening is counted. The tap itself
        // runs 0.05 s, which is why the running times noted below end in 5.
        engine::AudioEngine::getInstance().clearPlayed();
        ASSERT_TRUE(tapIn("FireplaceView7", "fireplace", 0.05));
        ASSERT_NE(top<Fireplace7>(), nullptr);
        EXPECT_EQ(played(SoundManager::fileName::BONFIRE), 1) << "at once";
        seconds(0.9);  // 0.95
        EXPECT_EQ(played(SoundManager::fileName::BONFIRE), 1);
        seconds(0.1);  // 1.05
        EXPECT_EQ(played(SoundManager::fileName::BONFIRE), 2);
        seconds(2.0);  // 3.05
        // Crackles at 0, 1, 2 and 3 s make four by 3.05 s. The second visit must give the same
        // counts, so a new close-up starts its own timer and none is left over from the first.
        EXPECT_EQ(played(SoundManager::fileName::BONFIRE), 4);
        back();
        // Cleared after the close-up is gone, so the count covers the next two seconds alone. A
        // timer still running would add about two crackles in that time.
        engine::AudioEngine::getInstance().clearPlayed();
        seconds(2.0);
        EXPECT_EQ(played(SoundManager::fileName::BONFIRE), 0) << "the crackle ends with the close-up";
    }
}

TEST_F(FireplaceCornerTest, TheCupOfWaterPutsTheFireOutAndTheNetCanThenBeTaken) {
    for (bool drag : {false, true}) {
        SCOPED_TRACE(drag ? "dragged from the bar" : "selected, then a tap");
        restart();
        openOver<Fireplace7>({{ItemIds::EMPTY_CUP}, {}}, {ItemIds::EMPTY_CUP});
        EXPECT_TRUE(shownIn("Fireplace7", "fire"));
        EXPECT_TRUE(shownIn("Fireplace7", "touch"));
        EXPECT_TRUE(shownIn("Fireplace7", "item")) << "the net lies under the fire";
        engine::Vec2 net = engine::Driver::worldCentre(nodeIn("Fireplace7", "item"));
        // The tap is sent to the net's point on the screen while the fire still burns over it, and
        // the second of waiting gives a wrongly started pick-up time to finish.
        ASSERT_TRUE(engine::Driver().tap(net));
        seconds(1.0);
        EXPECT_FALSE(got(ItemIds::FISH_NET)) << "no net from the burning fire";

        useOn(ItemIds::CUP_OF_WATER, "Fireplace7", "touch", drag, [] { return used(ItemIds::CUP_OF_WATER); });
        // Dropping the sounds so far here makes the later count of zero cover the fade as well as
        // the two seconds after it: about three crackles would be due if the timer went on after
        // the water was used.
        engine::AudioEngine::getInstance().clearPlayed();
        EXPECT_TRUE(used(ItemIds::CUP_OF_WATER));
        EXPECT_FALSE(buttonsShown());
        EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
        seconds(1.0);  // 1.05
        EXPECT_TRUE(buttonsShown());
        // In the close-up where the fire is put out it has faded, so its opacity is what is
        // checked. A close-up opened later is tested for not showing the fire at all.
        EXPECT_EQ(opacityIn("Fireplace7", "fire"), 0);
        EXPECT_FALSE(shownIn("Fireplace7", "touch")) << "no target once the fire is out";
        seconds(2.0);
        EXPECT_EQ(played(SoundManager::fileName::BONFIRE), 0) << "no crackle once the fire is out";

        ASSERT_TRUE(tapIn("Fireplace7", "item", 1.0));
        EXPECT_TRUE(got(ItemIds::FISH_NET));
        closeItemView();
    }
}

TEST_F(FireplaceCornerTest, TheFireplaceRefusesOtherItemsAndTheCupBesideTheFire) {
    // The last field of a Drop tells whether the item is let go on the target node. When it is
    // false the item lands on the point handed to dropItem, here beside the fire, so the right
    // item in the wrong place is covered too.
    for (const Drop& c : {Drop{"the cup of water beside the fire", ItemIds::CUP_OF_WATER, false},
                          Drop{"the empty cup on the fire", ItemIds::EMPTY_CUP, true},
                          Drop{"the remote on the fire", ItemIds::REMOCON, true}}) {
        SCOPED_TRACE(c.name);
        restart();
        openOver<Fireplace7>();
        dropItem(c, "Fireplace7", "touch", engine::Vec2(600, 880));
        // Longer than the second or so that putting out the fire takes, so a use begun by mistake
        // would have changed the opacity by the time of the checks.
        seconds(1.5);
        EXPECT_FALSE(used(c.item));
        EXPECT_TRUE(shownIn("Fireplace7", "touch"));
        EXPECT_EQ(opacityIn("Fireplace7", "fire"), 255);
        EXPECT_EQ(played(SoundManager::fileName::FUSE), 0);
    }
}

TEST_F(FireplaceCornerTest, LaterVisitsShowTheFireOutAndTheNetUntilItIsTaken) {
    for (bool netTaken : {false, true}) {
        SCOPED_TRACE(netTaken ? "net taken" : "net still there");
        restart();
        std::vector<int> held = {ItemIds::EMPTY_CUP, ItemIds::CUP_OF_WATER};
        // The net is added to the obtained items but not to the used ones: having taken it is
        // enough to clear it from the hearth, whether or not it has been used on the aquarium.
        if (netTaken) held.push_back(ItemIds::FISH_NET);
        openOver<Fireplace7>({{ItemIds::EMPTY_CUP, ItemIds::CUP_OF_WATER}, {}}, held);
        // Long enough to cover both the crackle due on opening and the one due a second later.
        seconds(1.5);
        EXPECT_FALSE(shownIn("Fireplace7", "fire"));
        EXPECT_FALSE(shownIn("Fireplace7", "touch"));
        EXPECT_EQ(played(SoundManager::fileName::BONFIRE), 0);
        EXPECT_EQ(shownIn("Fireplace7", "item"), !netTaken);
        if (netTaken) continue;
        ASSERT_TRUE(tapIn("Fireplace7", "item", 1.0));
        EXPECT_TRUE(got(ItemIds::FISH_NET));
    }
}

TEST_F(FireplaceCornerTest, TheMarksAppearOneByOneAndVanishTogetherEveryCycle) {
    Pug7* pug = openOver<Pug7>();
    ASSERT_NE(pug, nullptr);
    // Built 0.1 s ago; each check is 0.05 s either side of a step.
    const double start = 0.1;
    struct Check {
        double at;
        bool one, two, three;
    };
    // The test's own clock, in seconds since the close-up was built. Each pass waits just the
    // difference to the next check: first 0.45 - 0.1 = 0.35 s, and on entering the second cycle
    // 3.55 - 3.05 = 0.5 s. Waiting the full offset each time would drift away from the steps.
    double now = start;
    // The second value is the length of a cycle. The first check of the second round falls at 3.1
    // + 0.45 = 3.55 s and expects no mark, which shows that all three vanished together and that
    // the pause before mark 1 is repeated.
    for (double cycle : {0.0, 3.1}) {
        for (const Check& c : {Check{0.45, false, false, false}, Check{0.55, true, false, false},
                               Check{1.35, true, true, false}, Check{2.15, true, true, true},
                               Check{3.05, true, true, true}}) {
            SCOPED_TRACE(cycle + c.at);
            seconds(cycle + c.at - now);
            now = cycle + c.at;
            EXPECT_EQ(shownIn("Pug7", "1"), c.one);
            EXPECT_EQ(shownIn("Pug7", "2"), c.two);
            EXPECT_EQ(shownIn("Pug7", "3"), c.three);
        }
    }
    // The clock stands at 3.1 + 3.05 = 6.15 s here. Another 0.1 s leads to 6.25 s, just past the
    // end of the second cycle at 6.2 s.
    seconds(3.15 - 3.05);
    EXPECT_FALSE(shownIn("Pug7", "1")) << "all three vanish at 3.1 s";
}

TEST_F(FireplaceCornerTest, TheMarksShowTheDigitsOfTheLockWhoseClueTheyAreInTheOrderTheyAppear) {
    std::ifstream file(std::string(TARNWICK_SOURCE_DIR) + "/res/Content.json");
    // With exceptions switched off, a missing or broken file gives a discarded value instead of a
    // throw, and the assertion below stops the test before anything is read from it.
    nlohmann::json manifest = nlohmann::json::parse(file, nullptr, false);
    ASSERT_FALSE(manifest.is_discarded());
    openOver<Pug7>();
    int clues = 0;
    for (const auto& lock : manifest.at("locks")) {
        // A clue without a file counts as an empty name and is skipped, like the clues that belong
        // to other layers.
        if (lock.at("clue").value("file", "") != Pug7::LAYER_NAME) continue;
        SCOPED_TRACE(lock.value("class", ""));
        ++clues;
        std::vector<std::string> answer;
        for (const auto& digit : lock.at("answer")) answer.push_back(std::to_string(digit.get<int>()));
        std::vector<std::string> shown;
        for (const char* mark : {"1", "2", "3"}) {
            auto* digit = dynamic_cast<engine::ui::Text*>(nodeIn("Pug7", std::string(mark) + "/digit"));
            // A missing node or one that is not a text adds an empty string, so the lists differ
            // and the test fails with a readable message instead of crashing.
            shown.push_back(digit ? digit->getString() : "");
        }
        EXPECT_EQ(shown, answer) << "marks 1, 2, 3 appear in that order";
    }
    // One set of marks can spell the answer of one lock, so two locks naming this layer as their
    // clue would be an error. No such lock at all is accepted.
    EXPECT_LE(clues, 1);
}

TEST_F(FireplaceCornerTest, AShortDragSnapsTheRemoteBackAndALongOneTakesIt) {
    openOver<FireplaceView7>();
    ASSERT_TRUE(tapIn("FireplaceView7", "pug"));
    ASSERT_NE(top<Pug7>(), nullptr);
    engine::Node* remocon = nodeIn("Pug7", "remocon");
    ASSERT_NE(remocon, nullptr);
    EXPECT_FLOAT_EQ(remocon->getPositionY(), Pug7::REMOCON_REST_Y);
    const engine::Vec2 from = engine::Driver::worldCentre(remocon);

    engine::Driver driver;
    ASSERT_TRUE(driver.touchDown(from));
    seconds(0.05);
    // Screen y grows upwards, so pulling the remote down means subtracting from y. The distance of
    // 100 stays under the 150 needed to take it.
    ASSERT_TRUE(driver.touchMove(engine::Vec2(from.x, from.y - 100)));
    seconds(0.05);
    EXPECT_FLOAT_EQ(remocon->getPositionY(), Pug7::REMOCON_REST_Y - 100) << "the remote follows the finger down";
    // The finger goes 40 above where it started. The remote neither follows it up nor returns to
    // rest: it keeps the last position it was pulled to until the finger lifts.
    ASSERT_TRUE(driver.touchMove(engine::Vec2(from.x, from.y + 40)));
    seconds(0.05);
    EXPECT_FLOAT_EQ(remocon->getPositionY(), Pug7::REMOCON_REST_Y - 100) << "above the start it stays put";
    ASSERT_TRUE(driver.touchUp(engine::Vec2(from.x, from.y + 40)));
    seconds(0.05);
    EXPECT_FLOAT_EQ(remocon->getPositionY(), Pug7::REMOCON_REST_Y) << "let go, it snaps back";

    // 140 and 160 lie on either side of the limit of 150. The first pull must leave the remote at
    // rest and fully opaque, ready for the second.
    ASSERT_TRUE(dragDown("Pug7", "remocon", 140));
    seconds(1.0);
    EXPECT_FALSE(got(ItemIds::REMOCON)) << "150 or less is not enough";
    EXPECT_FLOAT_EQ(remocon->getPositionY(), Pug7::REMOCON_REST_Y);
    EXPECT_EQ(remocon->getOpacity(), 255);

    ASSERT_TRUE(dragDown("Pug7", "remocon", 160));
    EXPECT_FALSE(got(ItemIds::REMOCON)) << "given once the fade has run";
    seconds(0.25);
    EXPECT_TRUE(got(ItemIds::REMOCON));
    EXPECT_EQ(remocon->getOpacity(), 0);
    EXPECT_GE(game()->getItemListLayer()->slotOf(ItemIds::REMOCON), 0);
    closeItemView();
    back();
    EXPECT_FALSE(shownIn("FireplaceView7", "remocon")) << "not in the hub either, once it is redrawn";
}

TEST_F(FireplaceCornerTest, SeveralMovesInOneFrameTakeTheRemoteOnce) {
    openOver<Pug7>();
    engine::Node* remocon = nodeIn("Pug7", "remocon");
    ASSERT_NE(remocon, nullptr);
    const engine::Vec2 from = engine::Driver::worldCentre(remocon);
    engine::Driver driver;
    ASSERT_TRUE(driver.touchDown(from));
    seconds(0.05);
    // No frame runs between these three moves, and each one is past the limit of 150. The first
    // must shut out the others at once, or three fades would run and each would give the item.
    for (float d : {160.0f, 170.0f, 180.0f}) ASSERT_TRUE(driver.touchMove(engine::Vec2(from.x, from.y - d)));
    EXPECT_EQ(remocon->getNumberOfRunningActions(), 1u) << "one fade, one addItem";
    seconds(0.1);
    ASSERT_TRUE(driver.touchMove(engine::Vec2(from.x, from.y - 200)));
    EXPECT_EQ(remocon->getNumberOfRunningActions(), 1u) << "moves while it fades are ignored";
    ASSERT_TRUE(driver.touchUp(engine::Vec2(from.x, from.y - 200)));
    seconds(0.2);
    EXPECT_TRUE(got(ItemIds::REMOCON));
    EXPECT_EQ(remocon->getNumberOfRunningActions(), 0u);
}

TEST_F(FireplaceCornerTest, APugOpenedAfterTheRemoteWasTakenShowsNone) {
    openOver<Pug7>({}, {ItemIds::REMOCON});
    EXPECT_FALSE(shownIn("Pug7", "remocon"));
}

TEST_F(FireplaceCornerTest, TheNetFishesThePhoneOutOfTheAquarium) {
    for (bool drag : {false, true}) {
        SCOPED_TRACE(drag ? "dragged from the bar" : "selected, then a tap");
        restart();
        openOver<FireplaceView7>({{ItemIds::CUP_OF_WATER}, {}}, {ItemIds::CUP_OF_WATER});
        EXPECT_TRUE(shownIn("FireplaceView7", "phone"));
        ASSERT_TRUE(tapIn("FireplaceView7", "aquarium"));
        ASSERT_NE(top<Aquarium7>(), nullptr);
        EXPECT_TRUE(shownIn("Aquarium7", "phone"));
        EXPECT_EQ(opacityIn("Aquarium7", "action"), 0);
        useOn(ItemIds::FISH_NET, "Aquarium7", "touch", drag, [] { return !buttonsShown(); });
        EXPECT_FALSE(buttonsShown());
        EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
        seconds(1.0);  // ~1.05
        // The action picture is invisible before the use, fully shown while the net is in the
        // water, and invisible again once the sequence ends.
        EXPECT_EQ(opacityIn("Aquarium7", "action"), 255) << "the net in the water";
        seconds(0.9);  // ~1.95
        // The net's use and the phone's arrival belong to the same moment at 2 s. Were the net
        // used up earlier, a game ended in between would have lost it without gaining the phone.
        EXPECT_FALSE(used(ItemIds::FISH_NET)) << "the net is used up only at the catch";
        EXPECT_FALSE(got(ItemIds::SMART_PHONE));
        seconds(0.1);  // ~2.05
        EXPECT_TRUE(used(ItemIds::FISH_NET));
        EXPECT_TRUE(got(ItemIds::SMART_PHONE));
        EXPECT_EQ(played(SoundManager::fileName::FISHING_FINISH), 1);
        EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents()) << "blocked for 2.2 s";
        seconds(0.2);  // ~2.25
        EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
        EXPECT_TRUE(buttonsShown());
        EXPECT_EQ(opacityIn("Aquarium7", "phone"), 0);
        EXPECT_EQ(opacityIn("Aquarium7", "action"), 0);
        ItemListLayer* bar = game()->getItemListLayer();
        // A slot below zero means that the item is not in the bar: the used net has left it and
        // the phone has come in.
        EXPECT_LT(bar->slotOf(ItemIds::FISH_NET), 0);
        EXPECT_GE(bar->slotOf(ItemIds::SMART_PHONE), 0);
        closeItemView();
        back();
        EXPECT_FALSE(shownIn("FireplaceView7", "phone")) << "the hub shows no phone";
    }
}

TEST_F(FireplaceCornerTest, AGameEndedBeforeTheCatchKeepsTheNetAndOneEndedAfterItKeepsThePhone) {
    for (bool afterCatch : {false, true}) {
        SCOPED_TRACE(afterCatch ? "ended after the catch" : "ended while the net is in the water");
        restart();
        openOver<Aquarium7>();
        useOn(ItemIds::FISH_NET, "Aquarium7", "touch", false, [] { return !buttonsShown(); });
        // 1.5 s falls while the net is in the water, and 2.1 s falls between the catch at 2 s and
        // the end of the input block at 2.2 s, so the catch must already be saved before the
        // sequence is over.
        seconds(afterCatch ? 2.1 : 1.5);
        kill();
        EXPECT_EQ(used(ItemIds::FISH_NET), afterCatch) << "read back from the saved tables";
        EXPECT_EQ(got(ItemIds::SMART_PHONE), afterCatch);
        // Opened without a restart, so the close-up is built from what the ended game had saved.
        openOver<Aquarium7>();
        EXPECT_EQ(shownIn("Aquarium7", "phone"), !afterCatch);
        if (afterCatch) continue;
        useOn(ItemIds::FISH_NET, "Aquarium7", "touch", true, [] { return !buttonsShown(); });
        seconds(2.1);
        EXPECT_TRUE(got(ItemIds::SMART_PHONE)) << "the net, still held, fishes again";
    }
}

TEST_F(FireplaceCornerTest, TheAquariumRefusesOtherItemsAndTheNetBesideIt) {
    for (const Drop& c : {Drop{"the net beside the tank", ItemIds::FISH_NET, false},
                          Drop{"the cup of water on the tank", ItemIds::CUP_OF_WATER, true},
                          Drop{"the remote on the tank", ItemIds::REMOCON, true}}) {
        SCOPED_TRACE(c.name);
        restart();
        openOver<Aquarium7>();
        dropItem(c, "Aquarium7", "touch", engine::Vec2(40, 900));
        // Outlasts the whole 2.2 s fishing sequence, so a catch started by the wrong item or the
        // wrong place would show up in the checks.
        seconds(2.5);
        EXPECT_FALSE(used(c.item));
        EXPECT_FALSE(got(ItemIds::SMART_PHONE));
        EXPECT_TRUE(shownIn("Aquarium7", "phone"));
    }
}

TEST_F(FireplaceCornerTest, AnAquariumOpenedAfterThePhoneWasTakenShowsNone) {
    openOver<Aquarium7>({{ItemIds::FISH_NET}, {}}, {ItemIds::FISH_NET, ItemIds::SMART_PHONE});
    EXPECT_FALSE(shownIn("Aquarium7", "phone"));
}

}  // namespace
}  // namespace hotelcloseup
