// The fence of the back wall played through the driver: the bus's tire and the air pump with the
// bus stop pushed under the fade, the fence box's bar lock (wrong entries, the wrap of a button,
// the answer before and after the bus has left, presses swallowed while it stands) and its key,
// and the cutter on the fence that ends the chapter in the beach.

#include <string>
#include <vector>

#include "DayTownFixture.h"
#include "chapters/beach/Beach17_20.h"
#include "chapters/beach/Opening5.h"
#include "chapters/day_town/BusStation15.h"
#include "chapters/day_town/Fence16.h"
#include "chapters/day_town/FenceBox16.h"
#include "chapters/day_town/FenceBusTire16.h"
#include "chapters/day_town/FenceView16.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "framework/ChapterEscape.h"

namespace daytowntest {
namespace {

// Plays the back wall's fence from the room down: in FenceView16 the spot "touch" leads to the
// tire while the bus stands there and to the fence once it is gone, and "box" leads to the fence
// box and its lock. The pump's use sends the bus off, and the lock takes its answer only once
// DAY_BUS_LEFT is recorded. The lock's entry lives in the static FenceBoxInput16::currentBarList,
// which outlives the close-up and is reset around each test. Many waits add up to a clock counted
// from one event, so changing one shifts the checks after it.
constexpr const char* VIEW = "FenceView16";
constexpr const char* LOCK = "FenceBoxInput16";

class FenceTest : public DayTownTest {
protected:
    void openFence(const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        startTown(progress, true, got);
        ASSERT_TRUE(tapWall(BACK, "fence", 0.2));
        ASSERT_NE(top<FenceView16>(), nullptr);
    }
    // The box's lock, from the fence once the bus has gone.
    void openLock() {
        // Needs the fence view on top with the bus gone from it, and the lock still unsolved: a
        // solved box opens on the tap and pushes no lock.
        ASSERT_TRUE(tapIn(VIEW, "box", 0.2));
        ASSERT_NE(top<FenceBox16>(), nullptr);
        ASSERT_TRUE(tapIn("FenceBox16", "touch", 0.2));
        ASSERT_NE(top<FenceBoxInput16>(), nullptr);
        // Sounds played on the way here are dropped, so the counts in the tests concern the lock
        // alone.
        engine::AudioEngine::getInstance().clearPlayed();
    }
    // Buttons only step forward, so a lower state is reached by going round: from 11 to 3 takes (2
    // - 10 + 12) % 12 = 4 presses. A button already in its wanted state is not pressed.
    void enterBox(const std::vector<int>& states) {
        enter(LOCK, FenceBoxInput16::currentBarList, states, FenceBoxInput16::PICTURES, 1);
    }
    int shown(int button) const { return shownState(LOCK, button, FenceBoxInput16::PICTURES); }
};

TEST_F(FenceTest, TheAirPumpOnTheTireDrivesTheBusOffAndPushesTheBusStopUnderTheFade) {
    openFence({}, {ItemIds::DAY_AIR_PUMP});
    EXPECT_TRUE(shownIn(VIEW, "bus"));
    EXPECT_FALSE(shownIn(VIEW, "box")) << "the bus hides the box";
    ASSERT_TRUE(tapIn(VIEW, "touch", 0.2));
    FenceBusTire16* tire = top<FenceBusTire16>();
    ASSERT_NE(tire, nullptr) << "the bus stands there: its tire";
    ASSERT_TRUE(tapIn("FenceBusTire16", "touch"));
    EXPECT_FALSE(used(ItemIds::DAY_AIR_PUMP)) << "a tap with nothing selected does nothing";
    // The predicate marks the moment the use is recorded. The times noted below count from there
    // with 0.05 s taken as already gone, hence 1.05 s after seconds(1.0).
    useOn(ItemIds::DAY_AIR_PUMP, "FenceBusTire16", "touch", true, [] { return used(ItemIds::DAY_AIR_PUMP); });
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    EXPECT_FALSE(buttonsShown());
    seconds(1.0);  // 1.05 s
    EXPECT_EQ(tire->airpomp->getOpacity(), 255);
    EXPECT_EQ(played(SoundManager::fileName::AIRPOMP), 0);
    seconds(1.1);  // 2.15 s
    EXPECT_EQ(played(SoundManager::fileName::AIRPOMP), 1);
    seconds(4.0);  // 6.15 s
    EXPECT_EQ(tire->tire->getOpacity(), 255) << "inflated";
    EXPECT_EQ(played(SoundManager::fileName::CAR), 0) << "the car only 1.5 s into the fade";
    seconds(1.45);  // 7.6 s: popped at the fade's midpoint
    EXPECT_EQ(top<FenceBusTire16>(), nullptr);
    EXPECT_EQ(played(SoundManager::fileName::CAR), 1);
    seconds(0.15);  // 7.75 s: the bus stop over the fence view
    EXPECT_NE(top<BusStation15>(), nullptr);
    // The room, the fence view and the bus stop: the tire's close-up has been removed, or the
    // depth would be 4.
    EXPECT_EQ(depth(), 3u);
    EXPECT_FALSE(tapPath("GameScene/footer/back")) << "no tap is taken during the departure";
    // Two samples bracket the end of the block on input: still on at 21.75 s, off at 22.75 s.
    seconds(14.0);  // 21.75 s
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    seconds(1.0);  // 22.75 s
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    ASSERT_NE(top<FenceView16>(), nullptr) << "the bus stop closed itself once the bus had left";
    EXPECT_FALSE(shownIn(VIEW, "bus"));
    EXPECT_TRUE(shownIn(VIEW, "box"));
    ASSERT_TRUE(tapIn(VIEW, "touch", 0.2));
    EXPECT_NE(top<Fence16>(), nullptr) << "the bus is gone: the fence";
    EXPECT_TRUE(faultLines().empty()) << faultLines().front();
}

TEST_F(FenceTest, OtherItemsOnTheTireAndTheFenceAreRefused) {
    const Drop drops[] = {{"the cutter on the tire", ItemIds::NIPPER, true},
                          {"the pump beside the tire", ItemIds::DAY_AIR_PUMP, false}};
    openFence({}, {ItemIds::DAY_AIR_PUMP, ItemIds::NIPPER});
    ASSERT_TRUE(tapIn(VIEW, "touch", 0.2));
    for (const Drop& drop : drops) {
        SCOPED_TRACE(drop.name);
        dropItem(drop, "FenceBusTire16", "touch", engine::Vec2(600, 900));
        seconds(1.0);
        EXPECT_FALSE(used(drop.item));
        EXPECT_NE(top<FenceBusTire16>(), nullptr);
    }
    select(ItemIds::DAY_AIR_PUMP);
    ASSERT_TRUE(tapIn("FenceBusTire16", "touch"));
    EXPECT_TRUE(used(ItemIds::DAY_AIR_PUMP)) << "selected and tapped on the tire";
    EXPECT_FALSE(used(ItemIds::NIPPER));
}

TEST_F(FenceTest, TheBlinksRunInTheirOrderEverySixteenSecondsWhileTheFenceIsOpen) {
    openFence();
    FenceView16* view = top<FenceView16>();
    ASSERT_NE(view, nullptr);
    // Sampled in the middle of each blink's 1 s hold (built 0.3 s before this point).
    double at = 0.3;
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (size_t k = 0; k < FenceView16::BLINKS.size(); ++k) {
            // The cycle's start, a lead of 1.0 s, 2.2 s from blink to blink, 0.5 s until fully lit
            // and half of the 1 s hold. The first blink gives 2.0 s, the second 4.2 s, and the
            // first of the next cycle 18.0 s.
            double hold = cycle * 16.0 + 1.0 + 2.2 * static_cast<double>(k) + 0.5 + 0.5;
            // Waits just the difference from the last sample, 1.7 s for the first. The times must
            // rise, which holds while 2.2 times the last index stays under 16.
            seconds(hold - at);
            at = hold;
            SCOPED_TRACE("cycle " + std::to_string(cycle) + " blink " + std::to_string(k));
            bool first = FenceView16::BLINKS[k] == 1;
            EXPECT_EQ(view->blink1->getOpacity(), first ? 255 : 0);
            EXPECT_EQ(view->blink2->getOpacity(), first ? 0 : 255);
        }
    }
}

TEST_F(FenceTest, TheBoxLockTakesTheAnswerOnlyAfterTheBusHasLeftAndThenHandsOverTheKey) {
    // The pump used in this run, the bus not yet gone (a start that finds the pump used records
    // the departure itself).
    startTown({}, true);
    // Used through the manager after the start, so neither the start nor the tire's sequence
    // records the departure; passing the used pump to openFence would.
    ItemManager::getInstance()->getItem(ItemIds::DAY_AIR_PUMP)->obtainItem();
    ItemManager::getInstance()->getItem(ItemIds::DAY_AIR_PUMP)->use();
    ASSERT_TRUE(tapWall(BACK, "fence", 0.2));
    ASSERT_NE(top<FenceView16>(), nullptr);
    openLock();
    for (int b = 1; b <= 4; ++b) EXPECT_EQ(shown(b), 1);
    enterBox(FenceBoxInput16::CORRECT_BAR_LIST);
    // Longer than the lock's wait after the last press, which ends within 0.4 s, so it is the
    // missing DAY_BUS_LEFT that holds the solve back.
    seconds(1.0);
    EXPECT_FALSE(complete(ConditionIds::FENCE_BOX_LOCK_SOLVED)) << "the bus has not left the stop";
    EXPECT_TRUE(tapPath("GameScene/footer/back")) << "the lock can be left";
    seconds(0.3);
    // Recorded while the lock is closed: the entry kept in the static list must be judged again
    // when the lock opens, with no further press.
    ProgressManager::getInstance()->complateCondition(ConditionIds::DAY_BUS_LEFT);
    ASSERT_TRUE(tapIn("FenceBox16", "touch", 0.2));
    ASSERT_NE(top<FenceBoxInput16>(), nullptr);
    for (int b = 1; b <= 4; ++b) EXPECT_EQ(shown(b), FenceBoxInput16::CORRECT_BAR_LIST[static_cast<size_t>(b - 1)]);
    seconds(0.2);  // 0.4 s after the push: solved
    EXPECT_TRUE(complete(ConditionIds::FENCE_BOX_LOCK_SOLVED));
    EXPECT_EQ(FenceBoxInput16::currentBarList, FenceBoxInput16::DEFAULT_BAR_LIST) << "back to the start";
    // 0.4 + 1.1 = 1.5 s after the push, past the pop; the open box and its key need the further
    // second below.
    seconds(1.1);  // popped 1 s after the solve
    ASSERT_NE(top<FenceBox16>(), nullptr);
    EXPECT_TRUE(complete(ConditionIds::FENCE_BOX_OPENED));
    EXPECT_FALSE(shownIn("FenceBox16", "item"));
    seconds(1.0);
    EXPECT_TRUE(shownIn("FenceBox16", "open"));
    ASSERT_TRUE(tapIn("FenceBox16", "item", 0.5));
    EXPECT_TRUE(got(ItemIds::DAY_PHONE_BOX_KEY));
    closeItemView();
    back();
    ASSERT_TRUE(tapIn(VIEW, "box", 0.2));
    EXPECT_TRUE(shownIn("FenceBox16", "touch")) << "drawn shut on a later visit";
    ASSERT_TRUE(tapIn("FenceBox16", "touch", 0.2));
    EXPECT_TRUE(shownIn("FenceBox16", "open"));
    EXPECT_FALSE(shownIn("FenceBox16", "item")) << "the key is taken";
    EXPECT_NE(top<FenceBox16>(), nullptr) << "no lock once solved";
}

TEST_F(FenceTest, WrongEntriesAreNotTakenAndAButtonWrapsFromTwelveToOne) {
    // The bus has left, so the lock would take the right answer and a refusal can come only from
    // the entry.
    openFence({{ItemIds::DAY_AIR_PUMP}, {ConditionIds::DAY_BUS_LEFT}});
    openLock();
    // The rows are derived from the answer and have to change with it: read backwards the second
    // gives 3, 10, 7, 12, and the fourth raises each of these by one, with 12 going to 1. The
    // start row stays last because the wrap checks below begin at 1.
    const struct {
        const char* what;
        std::vector<int> states;
    } wrong[] = {
        {"one clock off", {3, 10, 7, 11}},
        {"reversed", {12, 7, 10, 3}},
        {"every clock at twelve", {12, 12, 12, 12}},
        {"shifted by one", {4, 11, 8, 1}},
        {"the start", {1, 1, 1, 1}},
    };
    for (const auto& c : wrong) {
        SCOPED_TRACE(c.what);
        enterBox(c.states);
        seconds(1.0);
        EXPECT_FALSE(complete(ConditionIds::FENCE_BOX_LOCK_SOLVED));
        // A refused entry is left standing, so the next row is entered from these states and not
        // from the start.
        EXPECT_EQ(FenceBoxInput16::currentBarList, c.states);
        for (int b = 1; b <= 4; ++b) EXPECT_EQ(shown(b), c.states[static_cast<size_t>(b - 1)]);
    }
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 0);
    EXPECT_GT(played(SoundManager::fileName::VANITY_BTN), 0);
    // Button 1 at 1: twelve presses bring it round; at 12 the next press gives 1, never 0.
    ASSERT_TRUE(press(LOCK, 1, 12));
    EXPECT_EQ(shown(1), 1);
    ASSERT_TRUE(press(LOCK, 1, 11));
    EXPECT_EQ(shown(1), 12);
    ASSERT_TRUE(press(LOCK, 1));
    EXPECT_EQ(shown(1), 1);
    EXPECT_EQ(FenceBoxInput16::currentBarList[0], 1);
    back();
    EXPECT_NE(top<FenceBox16>(), nullptr);
}

TEST_F(FenceTest, APressJustBeforeTheAnswerRestartsTheWaitAndTheBackButtonIsOffWhileItStands) {
    openFence({{ItemIds::DAY_AIR_PUMP}, {ConditionIds::DAY_BUS_LEFT}});
    openLock();
    std::vector<int> almost = FenceBoxInput16::CORRECT_BAR_LIST;
    // One press short of the answer on button 4, stepping back round the cycle: a 1 becomes 12, a
    // 12 becomes 11.
    almost[3] = almost[3] == 1 ? 12 : almost[3] - 1;
    enterBox(almost);
    seconds(0.25);
    ASSERT_TRUE(press(LOCK, 4));  // the answer stands from here, 0.05 s ago
    // The last press is 0.05 + 0.2 = 0.25 s old here, while the presses before it are over 0.5 s
    // old; a wait counted from those would have run out. The next 0.1 s makes it 0.35 s, and the
    // lock is solved.
    seconds(0.2);                 // 0.25 s after the last press
    EXPECT_FALSE(complete(ConditionIds::FENCE_BOX_LOCK_SOLVED)) << "the wait counts from the last press";
    EXPECT_FALSE(tapPath("GameScene/footer/back")) << "the back button is off while the answer stands";
    seconds(0.1);
    EXPECT_TRUE(complete(ConditionIds::FENCE_BOX_LOCK_SOLVED));
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 1);
    seconds(1.1);
    EXPECT_NE(top<FenceBox16>(), nullptr);
}

TEST_F(FenceTest, TheCutterCutsTheFenceAndTheEscapeLeadsIntoTheBeach) {
    openFence({{ItemIds::DAY_AIR_PUMP}, {ConditionIds::DAY_BUS_LEFT}}, {ItemIds::NIPPER});
    GameScene* town = game();
    ASSERT_TRUE(tapIn(VIEW, "touch", 0.2));
    Fence16* fence = top<Fence16>();
    ASSERT_NE(fence, nullptr);
    ASSERT_TRUE(tapIn("Fence16", "touch"));
    EXPECT_FALSE(used(ItemIds::NIPPER)) << "a tap with nothing selected does nothing";
    useOn(ItemIds::NIPPER, "Fence16", "touch", true, [] { return used(ItemIds::NIPPER); });
    EXPECT_EQ(saved("Item.csv", ItemIds::NIPPER, "isUse"), "1") << "the only record of the end, written at once";
    // Samples at 1.95 s and 2.05 s pin the change to 2 s. The node `fence` is the picture that
    // appears with the cut, so it is hidden until then.
    seconds(1.9);  // 1.95 s
    EXPECT_FALSE(fence->fence->isVisible());
    seconds(0.1);  // 2.05 s
    EXPECT_TRUE(fence->fence->isVisible());
    EXPECT_EQ(played(SoundManager::fileName::SCISSORS), 1);
    seconds(5.0);  // 7.05 s
    // These nodes belong to the town's scene, so they are read before the new scene takes over.
    EXPECT_NEAR(fence->views.at(0)->getScale(), Fence16::ZOOM_SCALE, 0.01);
    engine::Node* overlay = engine::Driver::find(std::string("GameScene/") + ChapterEscape::OVERLAY_NAME);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getOpacity(), 255);
    EXPECT_FALSE(tapPath("GameScene/footer/back")) << "nothing interrupts the escape";
    seconds(4.5);  // 11.55 s: the new scene after its 2 s white fade
    GameScene* beach = game();
    ASSERT_NE(beach, nullptr);
    EXPECT_NE(beach, town);
    ASSERT_FALSE(beach->getObjectLayers().empty());
    EXPECT_NE(dynamic_cast<Beach17_20*>(beach->getObjectLayers().at(0)), nullptr) << "the beach";
    EXPECT_NE(top<Opening5>(), nullptr) << "its opening on top";
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
}

// The app ends before the bus stop records the departure: the next start records it, so the
// fence's box, shown since the pump's use, takes its answer.
TEST_F(FenceTest, LeftMidSequenceTheNextStartFindsTheBusGoneFromTheFenceAndTheBoxInReach) {
    openFence({}, {ItemIds::DAY_AIR_PUMP});
    ASSERT_TRUE(tapIn(VIEW, "touch", 0.2));
    useOn(ItemIds::DAY_AIR_PUMP, "FenceBusTire16", "touch", true, [] { return used(ItemIds::DAY_AIR_PUMP); });
    // Long enough after the use for its animation to be running, and well before the bus stop,
    // pushed after 7.6 s, could record the departure.
    seconds(3.0);
    kill();
    EXPECT_EQ(saved("Item.csv", ItemIds::DAY_AIR_PUMP, "isUse"), "1") << "written at the use";
    EXPECT_EQ(saved("Condition.csv", ConditionIds::DAY_BUS_LEFT, "isComplate"), "0");
    // The pump is not handed in, so its use comes from the save and the start has to complete the
    // condition itself.
    startTown();
    EXPECT_TRUE(complete(ConditionIds::DAY_BUS_LEFT)) << "the start records the departure";
    EXPECT_EQ(saved("Condition.csv", ConditionIds::DAY_BUS_LEFT, "isComplate"), "1");
    ASSERT_TRUE(tapWall(BACK, "fence", 0.2));
    EXPECT_FALSE(shownIn(VIEW, "bus"));
    EXPECT_TRUE(shownIn(VIEW, "box"));
    ASSERT_TRUE(tapIn(VIEW, "touch", 0.2));
    EXPECT_NE(top<Fence16>(), nullptr) << "the tire is out of reach for good";
}

TEST_F(FenceTest, TheBlinkingGoesOnUnderTheBoxAndStartsAfreshWithEachFenceView) {
    openFence({{ItemIds::DAY_AIR_PUMP}, {}});
    FenceView16* view = top<FenceView16>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(tapIn(VIEW, "box", 0.2));
    ASSERT_NE(top<FenceBox16>(), nullptr);
    // 16 s on, the first blink of the second cycle holds (its hold is 17.5 s to 18.5 s).
    seconds(18.0 - 0.5);
    EXPECT_EQ((FenceView16::BLINKS[0] == 1 ? view->blink1 : view->blink2)->getOpacity(), 255);
    back();
    back();
    ASSERT_TRUE(tapWall(BACK, "fence", 0.2));
    FenceView16* again = top<FenceView16>();
    ASSERT_NE(again, nullptr);
    // The new view is still in its 1.0 s lead, so both pictures are dark; a cycle carried over
    // from the old view could show one lit.
    EXPECT_EQ(again->blink1->getOpacity(), 0);
    EXPECT_EQ(again->blink2->getOpacity(), 0);
    seconds(1.8);  // 2.0 s in: the first blink of a new cycle
    EXPECT_EQ((FenceView16::BLINKS[0] == 1 ? again->blink1 : again->blink2)->getOpacity(), 255);
}

}  // namespace
}  // namespace daytowntest
