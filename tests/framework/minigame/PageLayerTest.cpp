// The paged text: layout of pages, rows and characters, the typing steps, the whole-page reveal
// with its input block, and reset.

#include <string>
#include <vector>

#include "engine/platform/Device.h"
#include "framework/GameManager.h"
#include "framework/PageLayer.h"
#include "framework/minigame/MiniGameFixture.h"

namespace {

using minigametest::MiniGameTest;

// The number of characters on each page: getLabel() holds one list for each page, with one label
// for each character.
std::vector<size_t> pageSizes(PageLayer* layer) {
    std::vector<size_t> sizes;
    for (const auto& page : layer->getLabel()) sizes.push_back(page.size());
    return sizes;
}

// An "@" ends the page and the text goes on after the line break, so "ab@\ncde" gives pages of 2
// and 3. Characters are counted, not bytes: the third case has 10 bytes but 4 labels.
TEST_F(MiniGameTest, PageLayoutSplitsPagesAndCharacters) {
    struct Case {
        std::string text;
        std::vector<size_t> pages;
    };
    const std::vector<Case> cases = {
        {"abc", {3}},
        {"ab@\ncde", {2, 3}},
        {"a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80", {4}},  // one, two, three and four bytes
        {"ab@xyz\ncd", {2, 2}},                         // nothing after a line's first "@"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PageLayer* layer = PageLayer::createWithText(c.text);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(pageSizes(layer), c.pages);
        EXPECT_FALSE(layer->isSwallowTouches());
    }
}

TEST_F(MiniGameTest, CharactersAdvanceByHalfOrFullFontSizeAndWrapPast600And1200) {
    PageLayer* mixed = PageLayer::createWithText("a\xC3\xA9\xE6\x97\xA5x");
    auto labels = mixed->getLabel().at(0);
    // With font size 22 a one-byte character advances by 11 and a longer one by 22. That gives 0,
    // 0 + 11 = 11, 11 + 22 = 33 and 33 + 22 = 55, and the last "x" brings the row's width to 66.
    std::vector<float> xs;
    for (auto* label : labels) xs.push_back(label->getPositionX());
    EXPECT_EQ(xs, (std::vector<float>{0, 11, 33, 55}));
    EXPECT_EQ(labels.at(0)->getAnchorPoint(), engine::Vec2(0.7f, 0));
    EXPECT_EQ(labels.at(1)->getAnchorPoint(), engine::Vec2(0.3f, 0));
    EXPECT_EQ(labels.at(0)->getOpacity(), 0);
    EXPECT_EQ(labels.at(0)->getFontSize(), 22);
    // The row of a page is the child whose tag is the page's index.
    engine::Node* row = mixed->getChildByTag(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getPosition(), engine::Vec2(320, 100));
    EXPECT_FLOAT_EQ(row->getContentSize().width, 66);

    // 120 one-byte characters: x = 11 j; rows change past 600 and past 1200.
    PageLayer* longLine = PageLayer::createWithText(std::string(120, 'a'));
    auto all = longLine->getLabel().at(0);
    ASSERT_EQ(all.size(), 120u);
    EXPECT_EQ(all.at(54)->getPosition(), engine::Vec2(594, 0));
    // Character 55 would stand at 605. Past 600 it drops to the next row, 30 lower, and keeps the
    // rest, 5. Character 110 at 1210 keeps 10 on the third row.
    EXPECT_EQ(all.at(55)->getPosition(), engine::Vec2(5, -30));
    EXPECT_EQ(all.at(109)->getPosition(), engine::Vec2(599, -30));
    EXPECT_EQ(all.at(110)->getPosition(), engine::Vec2(10, -60));
    EXPECT_FLOAT_EQ(longLine->getChildByTag(0)->getPositionY(), 120);

    // Set last, because the language changes the advance: 8.5 here where the cases above expect
    // 11.
    engine::Device::setLanguage(engine::LanguageType::ARABIC);
    EXPECT_EQ(PageLayer::createWithText("ab")->getLabel().at(0).at(1)->getPositionX(), 8.5f);
}

TEST_F(MiniGameTest, TypingRevealsOneCharacterPerStepAndReturnsToTheStart) {
    PageLayer* layer = PageLayer::createWithText("abcd");
    play->addChild(layer);
    auto labels = layer->getLabel().at(0);
    for (int i = 0; i < 3; ++i) {
        layer->runAnimation();
        EXPECT_EQ(labels.at(size_t(i))->getOpacity(), 255);
        EXPECT_TRUE(layer->isRunningAnimete());
        EXPECT_FALSE(layer->isFinishAnimete());
    }
    EXPECT_EQ(labels.at(3)->getOpacity(), 0);
    layer->runAnimation();
    EXPECT_TRUE(layer->isFinishAnimete());
    EXPECT_FALSE(layer->isRunningAnimete());
    // Each step moved the row left by width / count / 2: the line ends centred.
    EXPECT_FLOAT_EQ(layer->getChildByTag(0)->getPositionX(), 320 - 44 / 2.0f);
    // The finished state lasts for six more frames with the index one past the last character. The
    // seventh frame sets the indexes back for the next run.
    frames(6);
    EXPECT_EQ(layer->getCurrentChar(), 4);
    frames(1);
    EXPECT_EQ(layer->getCurrentChar(), 0);
    EXPECT_EQ(layer->getCurrentPage(), 0);
}

// Finishing a page takes a step of its own that types nothing and only moves to the next page. In
// between, the layer is neither running nor finished, so a caller has to tell that pause from the
// end.
TEST_F(MiniGameTest, APageCompletesBeforeTheNextIsTyped) {
    PageLayer* layer = PageLayer::createWithText("ab@\nc");
    play->addChild(layer);
    layer->runAnimation();
    layer->runAnimation();
    EXPECT_TRUE(layer->isRunningAnimete());
    layer->runAnimation();  // page 0 is complete
    EXPECT_FALSE(layer->isRunningAnimete());
    EXPECT_FALSE(layer->isFinishAnimete());
    EXPECT_EQ(layer->getCurrentPage(), 1);
    layer->runAnimation();
    EXPECT_EQ(layer->getLabel().at(1).at(0)->getOpacity(), 255);
    EXPECT_TRUE(layer->isFinishAnimete());
    // Stepping again before the indexes return stays finished.
    layer->runAnimation();
    EXPECT_TRUE(layer->isFinishAnimete());
}

TEST_F(MiniGameTest, WholePageFadesInUnderAnInputBlockThatOutlivesNoLayer) {
    auto* manager = GameManager::getInstance();
    PageLayer* layer = PageLayer::createWithText("abc@\ndefg");
    play->addChild(layer);
    layer->runAnimation();
    layer->runAnimationAll();
    EXPECT_TRUE(manager->isIgnoringInteractionEvents());
    EXPECT_FALSE(layer->isRunningAnimete());
    // The indexes move on at once, while the labels of page 0 are still fading in.
    EXPECT_EQ(layer->getCurrentPage(), 1);
    EXPECT_EQ(layer->getCurrentChar(), 0);
    // The row is 33 wide, so the place is 303.5 - 11 = 292.5, whether or not characters were typed
    // before; here one was.
    EXPECT_FLOAT_EQ(layer->getChildByTag(0)->getPositionX(), (640 - 33) / 2.0f - 11);
    // The block lasts just over 0.4 s: it still holds here and is gone one frame later.
    seconds(0.4);
    EXPECT_TRUE(manager->isIgnoringInteractionEvents());
    frames(1);
    EXPECT_FALSE(manager->isIgnoringInteractionEvents());
    const auto pages = layer->getLabel();
    for (auto* label : pages.at(0)) EXPECT_EQ(label->getOpacity(), 255);
    EXPECT_EQ(pages.at(1).at(0)->getOpacity(), 0);

    // The last page: finished, and the window may go away mid-fade without leaving input blocked.
    layer->runAnimationAll();
    EXPECT_TRUE(layer->isFinishAnimete());
    // Removed while the fade runs. The block must still end, or the player could not tap anything
    // afterwards.
    layer->removeFromParent();
    seconds(0.5);
    EXPECT_FALSE(manager->isIgnoringInteractionEvents());

    PageLayer* empty = PageLayer::createWithText("");
    play->addChild(empty);
    // Without a label there is no fade that could lift a block, so none may be set.
    empty->runAnimationAll();
    EXPECT_FALSE(manager->isIgnoringInteractionEvents()) << "no label to fade";
    EXPECT_TRUE(empty->isFinishAnimete());
    empty->runAnimation();
    EXPECT_TRUE(empty->isFinishAnimete());
    EXPECT_FALSE(empty->isRunningAnimete());
}

TEST_F(MiniGameTest, ResetHidesEverythingAndReleaseEmptiesTheListsOnly) {
    PageLayer* layer = PageLayer::createWithText("ab@\ncd");
    play->addChild(layer);
    layer->runAnimationAll();
    // Leaves two kinds of state for reset() to undo: page 0 in the middle of its fade and one
    // character already typed on page 1.
    layer->runAnimation();
    frames(2);
    layer->reset();
    EXPECT_EQ(layer->getCurrentPage(), 0);
    EXPECT_EQ(layer->getCurrentChar(), 0);
    // After a reset the layer counts as running although nothing has been typed yet.
    EXPECT_TRUE(layer->isRunningAnimete());
    EXPECT_FALSE(layer->isFinishAnimete());
    // Long enough for the fade of page 0 to end if reset() had not stopped it; its labels would
    // then be opaque again.
    seconds(1.0);
    for (const auto& page : layer->getLabel())
        for (auto* label : page) EXPECT_EQ(label->getOpacity(), 0);

    // This is not the reference count's releaseRef(): the layer stays usable, and the labels stay
    // children of their rows although the lists are empty.
    layer->release();
    EXPECT_TRUE(layer->getLabel().empty());
    EXPECT_EQ(layer->getChildByTag(1)->getChildren().size(), 2u);
}

}  // namespace
