// Raw touches through the play scene's touch layer: forwarding, counting, the memo swipe and
// cancels.

#include "data/ConditionIds.h"
#include "data/MemoManager.h"
#include "framework/play/PlayFixture.h"
#include "ui/MemoLayer.h"
#include "ui/TutorialLayer.h"

namespace playtest {
namespace {

using TouchRoutingTest = PlayTest;

// Counts are compared with a baseline read after the scene is up, so earlier touches don't matter.
// The same tap is seen in two forms: the layer holds it lowered, the manager holds the raw point.
TEST_F(TouchRoutingTest, TouchesAreForwardedAndCountedOutsideMenuAndTutorialPages) {
    GameScene* game = play();
    RecordingLayer* top = RecordingLayer::create();
    game->addObjectLayer(top);
    int before = game->touchCount;
    tap(engine::Vec2(300, 500));
    EXPECT_EQ(game->touchCount, before + 1);
    EXPECT_EQ(top->touchPoint, engine::Vec2(300, 300)) << "the layer keeps the point lowered by 200";
    EXPECT_EQ(GameManager::getInstance()->touchPoint, engine::Vec2(300, 500));
    EXPECT_EQ(game->touchStartPoint, engine::Vec2(0, 0)) << "reset by the end";

    // The flags are raised one at a time and lowered again, so each gate is tried alone. One check
    // serves both taps: a count let through by either flag would give at least before + 2.
    GameManager::getInstance()->setMenuLayerFlg(true);
    tap();
    GameManager::getInstance()->setMenuLayerFlg(false);
    GameManager::getInstance()->setTutorialFlg(true);
    tap();
    GameManager::getInstance()->setTutorialFlg(false);
    EXPECT_EQ(game->touchCount, before + 1);

    top->touchBlock(0.5f);
    tap();
    EXPECT_EQ(game->touchCount, before + 1) << "a block swallows the touch before the scene";
}

TEST_F(TouchRoutingTest, TutorialPagesStopTheCountForAsLongAsTheyExist) {
    GameScene* game = play();
    game->addObjectLayer(RecordingLayer::create());
    GameManager::getInstance()->showTutorialLayer();
    EXPECT_TRUE(GameManager::getInstance()->isTutorialLayer());
    // Showing the pages is enough to mark the tutorial done, with no page turned.
    EXPECT_TRUE(ProgressManager::getInstance()->getCondition(ConditionIds::TUTORIAL_DONE)->isComplate());
    int before = game->touchCount;
    tap();
    EXPECT_EQ(game->touchCount, before);

    engine::Node* pages = nullptr;
    // The pages are found by type among the main layer's children. Removal waits until the loop
    // has ended, because it changes the list being walked.
    for (engine::Node* child : SceneManager::getInstance()->getMainLayer()->getChildren()) {
        if (dynamic_cast<TutorialLayer*>(child)) pages = child;
    }
    ASSERT_NE(pages, nullptr);
    pages->removeFromParent();
    // Detaching may leave a pending autoreleased reference. Clearing the pool drops it, so the
    // pages can be gone before the flag is read, without waiting for a frame.
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_FALSE(GameManager::getInstance()->isTutorialLayer());
    tap();
    EXPECT_EQ(game->touchCount, before + 1);
}

TEST_F(TouchRoutingTest, NothingIsCountedWhileTheStackIsEmpty) {
    GameScene* game = startPlay();  // the tutorial offer
    int before = game->touchCount;
    tap();
    EXPECT_EQ(game->touchCount, before);
}

TEST_F(TouchRoutingTest, LeftwardSwipeFromTheRightEdgeOpensTheMemo) {
    // Each refused row changes one thing from the first. A start at 610 passes and 600 does not; a
    // move of 50 passes and 40 does not. The two heights are the band's own limits, which are
    // excluded.
    struct Case {
        const char* name;
        float startX, endX, y;
        bool slotTouch;
        bool opens;
    };
    // Header at 1440 and back button at 100 on this phone: the band is 150 < y < 1140.
    const Case cases[] = {
        {"from 610 by 50", 610, 560, 700, false, true},
        {"starts at 600", 600, 550, 700, false, false},
        {"moves only 40", 610, 570, 700, false, false},
        {"too high", 610, 560, 1140, false, false},
        {"too low", 610, 560, 150, false, false},
        {"dragging an item", 610, 560, 700, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh start per row keeps a memo opened by one case from satisfying or spoiling the
        // next.
        restart();
        GameScene* game = play();
        seconds(2.0);  // the swipe is turned on 2 s after the start
        ASSERT_TRUE(MemoManager::getInstance()->memoEnabled);
        game->getItemListLayer()->isSlotTouch = c.slotTouch;
        dispatcher()->touchBegan(0, engine::Vec2(c.startX, c.y));
        dispatcher()->touchMoved(0, engine::Vec2(c.endX, c.y));
        dispatcher()->touchEnded(0, engine::Vec2(c.endX, c.y));
        // A missing child gives a null cast, so one comparison covers both outcomes.
        auto* memo = dynamic_cast<MemoLayer*>(game->getChildByName("MemoLayer"));
        EXPECT_EQ(memo != nullptr, c.opens);
        EXPECT_EQ(MemoManager::getInstance()->memoOpen, c.opens);
    }
}

TEST_F(TouchRoutingTest, CancelReachesTheTopLayer) {
    GameScene* game = play();
    RecordingLayer* top = RecordingLayer::create();
    game->addObjectLayer(top);
    // The cancel comes at a different point from the last move, so the checks prove its own
    // coordinates arrive. Unlike the stored touch point, the layer's cancel point is not lowered
    // by 200.
    dispatcher()->touchBegan(0, engine::Vec2(610, 700));
    dispatcher()->touchMoved(0, engine::Vec2(500, 700));
    dispatcher()->touchCancelled(0, engine::Vec2(480, 690));
    EXPECT_EQ(top->cancels, 1);
    EXPECT_EQ(top->cancelPoint, engine::Vec2(480, 690));
    EXPECT_EQ(game->touchStartPoint, engine::Vec2(0, 0));
    EXPECT_EQ(GameManager::getInstance()->touchPoint, engine::Vec2(480, 690));
}

}  // namespace
}  // namespace playtest
