// The trash corner: the bin and its lock, the net on the bag and its cut-scene, the magic hand.

#include "chapters/night_town/CardboardMan4.h"
#include "chapters/night_town/GarbageBag2.h"
#include "chapters/night_town/Trash2.h"
#include "chapters/night_town/TrashInput2.h"
#include "chapters/night_town/TrashView2.h"
#include "chapters/night_town/piano/ViewTwoFixture.h"
#include "data/ItemIds.h"
#include "framework/GameManager.h"

namespace {

using viewtwo::ViewTwoTest;

// Follows the whole way from the corner to the bin, its lock, the opened bin and the blade inside,
// all in one town, so each step relies on the progress left by the one before.
TEST_F(ViewTwoTest, TheBinOpensOnlyThroughItsSolvedLock) {
    open<TrashView2>({{}, {2096}});
    ASSERT_TRUE(tapPath(path("TrashView2", "trash")));
    seconds(0.6);
    ASSERT_NE(top<Trash2>(), nullptr);
    EXPECT_FALSE(visible(path("Trash2", "item")));
    ASSERT_TRUE(tapPath(path("Trash2", "touch")));
    seconds(0.6);
    ASSERT_NE(top<TrashInput2>(), nullptr);
    // Each bar is tapped as often as its answer value, so a value of 2 means two taps. That fits
    // only while the bars start at 0; barPresses() in the locks fixture counts from the default
    // list instead.
    for (size_t bar = 0; bar < TrashInput2::CORRECT_BAR_LIST.size(); ++bar)
        for (int n = 0; n < TrashInput2::CORRECT_BAR_LIST[bar]; ++n) {
            ASSERT_TRUE(tapPath("GameScene/layer/TrashInput2/TrashInput2/front/" + std::to_string(bar + 1)));
            seconds(0.1);
        }
    // Long enough for the lock's 0.3 s wait and for it to leave the stack, yet short enough that
    // the bin is still drawn closed below.
    seconds(1.5);
    ASSERT_TRUE(done(2020));
    ASSERT_NE(top<Trash2>(), nullptr);
    EXPECT_TRUE(done(2021)) << "the opened condition is recorded when the bin is uncovered";
    EXPECT_FALSE(visible(path("Trash2", "open")));
    seconds(1.1);
    EXPECT_TRUE(visible(path("Trash2", "open")));
    // The spot that led to the lock must go once the bin is open, leaving the item as the thing to
    // tap.
    EXPECT_FALSE(visible(path("Trash2", "touch")));
    ASSERT_TRUE(tapPath(path("Trash2", "item")));
    seconds(1.0);
    EXPECT_TRUE(got(ItemIds::CUTTER_BLADE));
    EXPECT_EQ(TrashInput2::currentBarList, TrashInput2::DEFAULT_BAR_LIST);
}

TEST_F(ViewTwoTest, AReopenedSolvedBinStartsClosedAndOpensAtATap) {
    // 2020 marks the lock as solved and 2021 the opening as already shown. With both set, the bin
    // must not open by itself when uncovered.
    open<Trash2>({{}, {2096, 2020, 2021}});
    EXPECT_FALSE(visible(path("Trash2", "open")));
    seconds(1.5);
    EXPECT_FALSE(visible(path("Trash2", "open"))) << "no second opening by itself";
    ASSERT_TRUE(tapPath(path("Trash2", "touch")));
    seconds(0.1);
    EXPECT_TRUE(visible(path("Trash2", "open")));
    EXPECT_TRUE(visible(path("Trash2", "item")));
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_LIGHT), 1);
    // The tap opened the bin directly and did not bring the lock back.
    EXPECT_EQ(top<TrashInput2>(), nullptr);
}

// The hand taken in one close-up of the corner is gone from the other.
TEST_F(ViewTwoTest, TheMagicHandIsOneItemInEveryCloseUpOfTheCorner) {
    struct Case {
        const char* where;
        const char* widget;
    };
    // Each round gets its own town, because a hand taken in one round would be missing in the
    // next.
    for (const Case& c : {Case{"TrashView2", "hand"}, Case{"GarbageBag2", "item"}, Case{"Trash2", "hand"}}) {
        SCOPED_TRACE(c.where);
        restart();
        scene = nullptr;
        // The corner is always the bottom close-up, and the bag or the bin is pushed from it by a
        // tap, so the corner can be uncovered afterwards.
        open<TrashView2>();
        if (std::string(c.where) == "GarbageBag2") {
            ASSERT_TRUE(tapPath(path("TrashView2", "bag")));
        } else if (std::string(c.where) == "Trash2") {
            ASSERT_TRUE(tapPath(path("TrashView2", "trash")));
        }
        seconds(0.6);
        ASSERT_TRUE(tapPath(path(c.where, c.widget)));
        seconds(1.0);
        EXPECT_TRUE(got(ItemIds::MAGIC_HAND));
        ASSERT_TRUE(tapPath("GameScene/itemViewLayer/ItemViewLayer/close"));
        seconds(0.6);
        // When the hand was taken in the corner itself, that view is already on top, and a tap on
        // the back button would close it.
        if (std::string(c.where) != "TrashView2") {
            ASSERT_TRUE(tapPath("GameScene/footer/back"));
            seconds(0.6);
        }
        // Hidden and faded out both count as gone, since the hand may leave either way. The
        // opacity is compared only if the node is visible, so the -1 for a missing node never
        // matters.
        EXPECT_TRUE(!visible(path("TrashView2", "hand")) || opacity(path("TrashView2", "hand")) == 0);
        EXPECT_FALSE(visible(path("TrashView2", "hand_with_box")));
    }
}

TEST_F(ViewTwoTest, TheNetOnTheBagPlaysTheCardboardManAndBringsTheBox) {
    open<TrashView2>();
    ASSERT_TRUE(testsupport::holdItem(ItemIds::NET));
    ASSERT_TRUE(testsupport::holdItem(ItemIds::CUTTER_BLADE));
    ASSERT_TRUE(tapPath(path("TrashView2", "bag")));
    seconds(0.6);
    ASSERT_NE(top<GarbageBag2>(), nullptr);
    // Wrong item and wrong spot first: nothing happens.
    ASSERT_TRUE(drop(ItemIds::CUTTER_BLADE, path("GarbageBag2", "touch")));
    // The right item on the wrong widget; together with the blade on the right widget above, each
    // condition is shown to be needed by itself.
    ASSERT_TRUE(drop(ItemIds::NET, path("GarbageBag2", "item")));
    EXPECT_FALSE(used(ItemIds::NET));
    EXPECT_FALSE(used(ItemIds::CUTTER_BLADE));

    ItemListLayer* bar = scene->getItemListLayer();
    const engine::Vec2 from =
        engine::Driver::worldCentre(bar->itemBtns[static_cast<size_t>(bar->slotOf(ItemIds::NET))]);
    ASSERT_TRUE(engine::Driver().drag(from, path("GarbageBag2", "touch"), 12));
    // Steps frame by frame to find the frame in which the net is used, because the times below
    // count from it. The limit of 120 frames, about 2 s, ends the loop if the use never comes.
    for (int i = 0; i < 120 && !used(ItemIds::NET); ++i) frames(1);  // t = 0: the net is used
    ASSERT_TRUE(used(ItemIds::NET));
    EXPECT_EQ(played(SoundManager::fileName::CUSHION), 1);
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    seconds(0.5);
    EXPECT_FALSE(tapPath("GameScene/footer/back")) << "the back button is blocked";
    seconds(6.5);  // t = 7: the cardboard man, seen through the fade
    EXPECT_NE(top<CardboardMan4>(), nullptr);
    // At 11.1 s both the cardboard man and the bag have left the stack, so the corner is on top
    // again and already shows the net in place of figure 1.
    seconds(4.1);  // t = 11.1: both popped under the second fade
    ASSERT_NE(top<TrashView2>(), nullptr);
    EXPECT_TRUE(done(2132));
    EXPECT_TRUE(visible(path("TrashView2", "net")));
    EXPECT_FALSE(visible(path("TrashView2", "1")));
    // This check and the next bracket the box's entrance between 13.9 s and 14.2 s, so a change to
    // the cut-scene's timing shows up here.
    seconds(2.8);  // t = 13.9
    EXPECT_EQ(played(SoundManager::fileName::DOWN_MAN), 0);
    seconds(0.3);  // t = 14.2: the box fades in
    EXPECT_TRUE(visible(path("TrashView2", "cardboard_close")));
    EXPECT_EQ(played(SoundManager::fileName::DOWN_MAN), 1);
    // Input stays blocked through the box's fade and is released only once it has ended, at the
    // latest by 16.2 s.
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    seconds(2.0);  // t = 16.2
    EXPECT_EQ(opacity(path("TrashView2", "cardboard_close")), 255);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    EXPECT_TRUE(visible(path("TrashView2", "cardboard")));
}

TEST_F(ViewTwoTest, UncoveringTheCornerStartsNoSecondFlutter) {
    open<TrashView2>();
    engine::Node* figure = node(path("TrashView2", "2"));
    ASSERT_NE(figure, nullptr);
    // Taken before the corner is covered. If uncovering it started the figure's animation again,
    // the new actions would add to these 2 and the last check would fail.
    const size_t running = figure->getNumberOfRunningActions();
    EXPECT_EQ(running, 2u);
    ASSERT_TRUE(tapPath(path("TrashView2", "bag")));
    seconds(0.6);
    ASSERT_TRUE(tapPath("GameScene/footer/back"));
    seconds(0.6);
    EXPECT_EQ(figure->getNumberOfRunningActions(), running);
}

}  // namespace
