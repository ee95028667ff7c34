// The tutorial pages and the how-to-move page: fades, turning taps, skip, what they complete and
// that they hand the memo back.

#include "OverlayFixture.h"
#include "data/ConditionIds.h"
#include "data/MemoManager.h"
#include "engine/ui/Text.h"
#include "ui/HowToMoveRoom.h"
#include "ui/TutorialLayer.h"

namespace overlaytest {
namespace {

using PagesTest = OverlayTest;

const engine::Vec2 MIDDLE(320, 692);

// Walks through all three pages. The completion is checked before the first tap, since it does not
// depend on the pages being read to the end.
TEST_F(PagesTest, TutorialPagesCompleteTheTutorialOnDiskAndTurnOnlyWhenFullyShown) {
    // The pages as a new story shows them, over the room, before the tutorial counts as done.
    playStory();
    // Undoes the completion and saves it, so that the "1" read from disk later must come from
    // making the pages.
    ProgressManager::getInstance()->getCondition(ConditionIds::TUTORIAL_DONE)->reset();
    CsvManager::getInstance()->saveAll();
    // Switched off by hand, so that finding it on at the end shows that the pages turned it back
    // on.
    MemoManager::getInstance()->memoEnabled = false;
    ASSERT_EQ(savedCondition(ConditionIds::TUTORIAL_DONE), "0");
    GameManager::getInstance()->showTutorialLayer();
    auto* pages = overlay<TutorialLayer>();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(savedCondition(ConditionIds::TUTORIAL_DONE), "1") << "complete as soon as the pages are made";
    EXPECT_TRUE(GameManager::getInstance()->isTutorialLayer());
    ASSERT_EQ(pages->getPages().size(), 3u);
    EXPECT_EQ(pages->getPages().at(0)->getName(), "swipe");
    EXPECT_EQ(pages->getPages().at(2)->getName(), "hint");
    // A page has a text label and a picture in its place; here the text is the visible one. Pages
    // 0, 1 and 2 show sentences 44, 45 and 46.
    for (int i = 0; i < 3; ++i) {
        auto* label = pages->getPages().at(static_cast<size_t>(i))->getChildByName<engine::ui::Text*>("label");
        EXPECT_EQ(label->getString(), SentenceManager::getInstance()->getSentence(44 + i));
        EXPECT_TRUE(label->isVisible());
        EXPECT_FALSE(pages->getPages().at(static_cast<size_t>(i))->getChildByName("label_Image")->isVisible());
    }
    EXPECT_EQ(pages->getSkipButton()->getTitleText(), SentenceManager::getInstance()->getSentence(48));

    // The tap falls 1 s into the fade. Had it counted, the index would have moved 0.5 s later; at
    // 2.1 s in all the page is fully opaque and taps count.
    seconds(1.0);
    ASSERT_TRUE(driver.tap(MIDDLE));
    seconds(0.5);
    EXPECT_EQ(pages->getPageIndex(), 0) << "a tap while the page fades in is ignored";
    seconds(0.6);
    // After a tap the index has moved by 1.05 s, and 1.55 s later the next page is fully shown, as
    // the opacity check at the top of the next pass requires. The last tap takes the index to 3,
    // one past the last page, and the layer then goes away.
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        ASSERT_EQ(pages->getPages().at(static_cast<size_t>(page))->getOpacity(), 255);
        ASSERT_TRUE(driver.tap(MIDDLE));
        seconds(1.05);
        EXPECT_EQ(pages->getPageIndex(), page + 1);
        seconds(1.55);
    }
    step();
    EXPECT_EQ(overlay<TutorialLayer>(), nullptr);
    EXPECT_FALSE(GameManager::getInstance()->isTutorialLayer());
    EXPECT_TRUE(MemoManager::getInstance()->memoEnabled);
}

TEST_F(PagesTest, PagesKeepTapsFromEverythingBeneathAndAreNotCounted) {
    GameScene* game = playStory();
    GameManager::getInstance()->showTutorialLayer();
    // Lets the first page fade in completely, so the touches below meet a page that does react to
    // taps.
    seconds(2.0);
    int counted = game->touchCount;
    bool tapped = false;
    game->backButton->setVisible(true);
    // Takes the place of the back button's own listener, so any touch event that reaches the
    // button sets the flag.
    game->backButton->addTouchEventListener([&tapped](engine::Ref*, engine::ui::Widget::TouchEventType) { tapped = true; });
    // Plain touches at the button's position: the pages lie over it, and tapOn would fail on its
    // check for covering nodes.
    ASSERT_TRUE(driver.touchDown(centre(game->backButton)));
    ASSERT_TRUE(driver.touchUp(centre(game->backButton)));
    EXPECT_FALSE(tapped);
    EXPECT_EQ(game->touchCount, counted);
}

TEST_F(PagesTest, SkipFromAnyStateRemovesThePagesHalfASecondLater) {
    // 0.1 s is in the middle of the first fade, 2.5 s is after it.
    for (double wait : {0.1, 2.5}) {
        SCOPED_TRACE(wait);
        restart();
        playStory();
        MemoManager::getInstance()->memoEnabled = false;
        GameManager::getInstance()->showTutorialLayer();
        auto* pages = overlay<TutorialLayer>();
        seconds(wait);
        ASSERT_TRUE(driver.touchDown(centre(pages->getSkipButton())));
        ASSERT_TRUE(driver.touchUp(centre(pages->getSkipButton())));
        // The two waits close in on the half second: still there after 0.45 s, gone after 0.55 s
        // and one more step.
        seconds(0.45);
        EXPECT_EQ(overlay<TutorialLayer>(), pages);
        seconds(0.1);
        step();
        EXPECT_EQ(overlay<TutorialLayer>(), nullptr);
        EXPECT_TRUE(MemoManager::getInstance()->memoEnabled);
        EXPECT_EQ(savedCondition(ConditionIds::TUTORIAL_DONE), "1");
    }
}

// A cleared story makes the play scene open this page by itself, so nothing here asks for it.
TEST_F(PagesTest, HowToMoveShowsOnceInTheBonusStageAndGivesTheMemoBack) {
    ProgressManager::getInstance()->getCondition(ConditionIds::STORY_CLEARED)->complate();
    GameScene* game = playStory();
    auto* page = overlay<HowToMoveRoom>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(savedCondition(ConditionIds::HOW_TO_MOVE_SHOWN), "1") << "complete from the moment it opens";
    auto* label = page->getPages().at(0)->getChildByName<engine::ui::Text*>("label");
    EXPECT_EQ(label->getString(), SentenceManager::getInstance()->getSentence(56));
    EXPECT_FALSE(page->getPages().at(0)->getChildByName("label_Image")->isVisible());
    EXPECT_EQ(page->getPages().size(), 1u) << "only page 1 of the file";

    // The same rule as for the tutorial: a tap during the fade must not be kept and carried out
    // later.
    ASSERT_TRUE(driver.tap(MIDDLE));
    seconds(1.0);
    EXPECT_EQ(page->getPageIndex(), 0) << "ignored while the page fades in";
    seconds(1.1);
    ASSERT_TRUE(driver.tap(MIDDLE));
    seconds(1.6);
    step();
    EXPECT_EQ(overlay<HowToMoveRoom>(), nullptr);
    EXPECT_TRUE(MemoManager::getInstance()->memoEnabled);
    EXPECT_TRUE(game->header->isVisible());

    // The second half starts afresh, so the cleared story has to be set again. With the page
    // already marked as shown, the same start must not open it.
    restart();
    ProgressManager::getInstance()->getCondition(ConditionIds::STORY_CLEARED)->complate();
    ProgressManager::getInstance()->getCondition(ConditionIds::HOW_TO_MOVE_SHOWN)->complate();
    playStory();
    EXPECT_EQ(overlay<HowToMoveRoom>(), nullptr);
}

}  // namespace
}  // namespace overlaytest
