// The memo pad: opened by the edge swipe, strokes and dots, undo, clear, the sheet, typing, and a
// cancelled touch.

#include "OverlayFixture.h"
#include "data/MemoManager.h"
#include "engine/core/Director.h"
#include "engine/core/TextMetrics.h"
#include "engine/input/EventDispatcher.h"
#include "ui/MemoLayer.h"

namespace overlaytest {
namespace {

// Draws on the pad with driver touches and counts the result on its canvas. Each drawn piece
// carries the number of its stroke as its tag, and that is how these helpers, and the tests of
// undo, tell one touch from another.
class MemoTest : public OverlayTest {
protected:
    // The pad opened by a leftward swipe from the right edge, slid in.
    MemoLayer* swipeOpen() {
        // The 0.4 s wait covers the whole slide, so callers get a pad that takes touches again.
        // The result is null when the swipe opened nothing.
        EXPECT_TRUE(driver.drag(engine::Vec2(630, 700), engine::Vec2(450, 700), 6));
        seconds(0.4);
        return overlay<MemoLayer>();
    }
    static int pieces(MemoLayer* pad, int stroke) {
        int count = 0;
        for (engine::Node* child : pad->canvas->getChildren()) count += child->getTag() == stroke;
        return count;
    }
    // Strokes are numbered from 0, so this takes in every stroke and leaves out the edit box,
    // which is also a child of the canvas. That works only while EDIT_BOX_TAG is negative.
    static int allPieces(MemoLayer* pad) {
        int count = 0;
        for (engine::Node* child : pad->canvas->getChildren()) count += child->getTag() >= 0;
        return count;
    }
    // A stroke of the given number of moves from (x, y) to the right.
    void stroke(float x, float y, int moves) {
        // The moves are 20 points apart and the lift is at the last one: stroke(100, 600, 5)
        // passes x 120 to 200 and ends at 200. A failed ASSERT leaves only this helper; the
        // calling test goes on.
        ASSERT_TRUE(driver.touchDown(engine::Vec2(x, y)));
        for (int i = 1; i <= moves; ++i) ASSERT_TRUE(driver.touchMove(engine::Vec2(x + 20.0f * i, y)));
        ASSERT_TRUE(driver.touchUp(engine::Vec2(x + 20.0f * moves, y)));
    }
};

TEST_F(MemoTest, EdgeSwipeOpensThePadOnceAndOnlyFromTheEdgeWhileTheMemoIsOn) {
    playStory();
    // The first row is the swipe that works, and the others change its start, length, direction or
    // height. They show points on either side of the limits, not the exact limits.
    const struct {
        const char* what;
        engine::Vec2 from, to;
        bool opens;
    } cases[] = {
        {"from the edge leftwards", {630, 700}, {450, 700}, true},
        {"from x 600", {600, 700}, {400, 700}, false},
        {"only 40 points", {630, 700}, {590, 700}, false},
        {"rightwards", {610, 700}, {639, 700}, false},
        {"above the band", {630, 1200}, {450, 1200}, false},
        {"below the band", {630, 120}, {450, 120}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh start for each row, so that a pad opened by one row cannot be found by the next.
        restart();
        playStory();
        ASSERT_TRUE(driver.drag(c.from, c.to, 6));
        seconds(0.4);
        auto* pad = overlay<MemoLayer>();
        EXPECT_EQ(pad != nullptr, c.opens);
        if (!pad) continue;
        EXPECT_EQ(pad->getName(), MemoLayer::NAME);
        EXPECT_EQ(pad->getLocalZOrder(), GameScene::MEMO_Z);
        EXPECT_TRUE(pad->isVisible());
        EXPECT_FLOAT_EQ(pad->getPositionX(), 0.0f);
        EXPECT_TRUE(MemoManager::getInstance()->memoOpen);
        EXPECT_FALSE(MemoManager::getInstance()->memoEnabled);
        EXPECT_FALSE(GameManager::isTouch) << "taps work again once the slide ended";
        EXPECT_EQ(savedValue("Memo"), nlohmann::json(true));
    }
}

TEST_F(MemoTest, TapsWaitForTheSlideAndASecondSwipeLeavesTheOpenPadAlone) {
    playStory();
    ASSERT_TRUE(driver.drag(engine::Vec2(630, 700), engine::Vec2(450, 700), 6));
    auto* pad = overlay<MemoLayer>();
    ASSERT_NE(pad, nullptr);
    // 0.1 s is still within the slide; the 0.3 s further on complete the 0.4 s that the other
    // tests wait for it.
    seconds(0.1);
    EXPECT_TRUE(GameManager::isTouch) << "taps are ignored while the pad slides in";
    seconds(0.3);
    EXPECT_FALSE(GameManager::isTouch);
    ASSERT_TRUE(driver.drag(engine::Vec2(630, 700), engine::Vec2(450, 700), 6));
    seconds(0.4);
    EXPECT_EQ(overlay<MemoLayer>(), pad);
    EXPECT_TRUE(pad->isVisible());
    EXPECT_FLOAT_EQ(pad->getPositionX(), 0.0f);
    // Checked without letting time pass, so a pad put back at the right edge to slide in again
    // would be caught off x 0.
    pad->show();
    EXPECT_FLOAT_EQ(pad->getPositionX(), 0.0f) << "show() on the open pad moves nothing";
    EXPECT_TRUE(MemoManager::getInstance()->memoOpen);
}

// The effect of the flag that MenuTest reads: an open menu sets memoEnabled to false, and the edge
// swipe then opens no pad.
TEST_F(MemoTest, SwipeDoesNothingWhileTheMenuIsOpen) {
    playStory();
    openMenu();
    ASSERT_TRUE(driver.drag(engine::Vec2(630, 700), engine::Vec2(450, 700), 6));
    seconds(0.4);
    EXPECT_EQ(overlay<MemoLayer>(), nullptr);
}

TEST_F(MemoTest, StrokesDotsAndUndoTakeExactlyTheLastTouch) {
    playStory();
    MemoLayer* pad = swipeOpen();
    ASSERT_NE(pad, nullptr);
    // A stroke of n moves draws n - 1 segments, since a segment needs a point before it: five
    // moves give four pieces, all tagged 0. The tap and the next stroke then take the tags 1 and
    // 2, and strokeNumber ends at 3, the number of the next touch.
    stroke(100, 600, 5);
    EXPECT_EQ(pieces(pad, 0), 4) << "the first move only records its point";
    ASSERT_TRUE(driver.tap(engine::Vec2(200, 400)));
    EXPECT_EQ(pieces(pad, 1), 1) << "a tap leaves a dot";
    stroke(100, 800, 1);
    EXPECT_EQ(pieces(pad, 2), 1) << "a single move draws no segment: a dot at the lift point";
    EXPECT_EQ(pad->strokeNumber, 3);

    tapOn(pad->undoBtn);
    EXPECT_EQ(pieces(pad, 2), 0);
    // The four segments of stroke 0 and the dot of stroke 1 remain.
    EXPECT_EQ(allPieces(pad), 5);
    tapOn(pad->undoBtn);
    tapOn(pad->undoBtn);
    EXPECT_EQ(allPieces(pad), 0);
    // Undo takes the number back along with the pieces, so the next touch uses the freed tag
    // again.
    EXPECT_EQ(pad->strokeNumber, 0);
    tapOn(pad->undoBtn);
    EXPECT_EQ(pad->strokeNumber, 0) << "undo at 0 removes nothing";
    EXPECT_EQ(pad->canvas->getChildByTag(MemoLayer::EDIT_BOX_TAG), pad->editBox) << "undo never takes the edit box";
}

TEST_F(MemoTest, ACancelledTouchEndsItsStrokeWithoutADot) {
    playStory();
    MemoLayer* pad = swipeOpen();
    ASSERT_NE(pad, nullptr);
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // Three moves leave two segments behind. With no move at all nothing is drawn, but the touch
    // still uses up a number.
    for (int moves : {3, 0}) {
        SCOPED_TRACE(moves);
        // Read before the touch, because the pieces will carry this number and the end of the
        // touch raises it.
        int number = pad->strokeNumber;
        ASSERT_TRUE(driver.touchDown(engine::Vec2(100, 500)));
        for (int i = 1; i <= moves; ++i) ASSERT_TRUE(driver.touchMove(engine::Vec2(100.0f + 20.0f * i, 500)));
        // Sent straight to the dispatcher under the driver's own touch id, so it ends the very
        // touch that touchDown began.
        dispatcher->touchCancelled(engine::Driver::TOUCH_ID, engine::Vec2(100.0f + 20.0f * moves, 500));
        EXPECT_EQ(pieces(pad, number), moves > 0 ? moves - 1 : 0) << "no dot for a cancelled touch";
        EXPECT_EQ(pad->strokeNumber, number + 1);
        EXPECT_EQ(pad->lastPoint, engine::Vec2(0, 0));
    }
    // The next touch starts afresh: no segment from the cancelled touch's last point.
    stroke(300, 300, 2);
    // The cancelled touches used 0 and 1, so this stroke is number 2. Two moves give one segment;
    // a leftover last point would have given two.
    EXPECT_EQ(pieces(pad, 2), 1);
    // Three undos for three touches, as the cancelled touch without a drawing needs one as well.
    tapOn(pad->undoBtn);
    tapOn(pad->undoBtn);
    tapOn(pad->undoBtn);
    EXPECT_EQ(allPieces(pad), 0) << "undo takes the cancelled stroke's segments like any other";
}

TEST_F(MemoTest, ClearEmptiesNoteAndDrawingsAndRestsForASecond) {
    playStory();
    MemoLayer* pad = swipeOpen();
    stroke(100, 600, 4);
    ASSERT_TRUE(driver.tap(engine::Vec2(200, 400)));
    // The shown text and the edit box each hold the note, so both are filled here and both must
    // come out empty.
    pad->memoText->setString("note");
    pad->editBox->setText("note");
    clearPlayed();
    tapOn(pad->clearBtn);
    EXPECT_EQ(allPieces(pad), 0);
    EXPECT_EQ(pad->strokeNumber, 0);
    EXPECT_EQ(pad->memoText->getString(), "");
    EXPECT_EQ(pad->editBox->getText(), "");
    EXPECT_EQ(played(), std::vector<std::string>{SoundManager::fileName::TRASH});
    EXPECT_NE(pad->canvas->getChildByTag(MemoLayer::EDIT_BOX_TAG), nullptr);

    // A dot to be lost if the clear button worked again too early. The tap on the resting button
    // may add a second dot, hence "at least 1" below and not an exact count.
    ASSERT_TRUE(driver.tap(engine::Vec2(200, 400)));
    tapAt(pad->clearBtn);
    EXPECT_GE(allPieces(pad), 1) << "a second clear within 1 s is ignored (the resting button lets the tap through)";
    seconds(1.05);
    tapOn(pad->clearBtn);
    EXPECT_EQ(allPieces(pad), 0);
}

TEST_F(MemoTest, SheetTogglesOpacityAndReopeningKeepsTheDrawings) {
    playStory();
    MemoLayer* pad = swipeOpen();
    // 191 is the opacity on opening only. The sheet button goes to 255 first and from then on
    // switches between 178 and 255.
    EXPECT_EQ(pad->canvas->getOpacity(), 191);
    for (int expected : {255, 178, 255}) {
        tapOn(pad->sheetBtn);
        EXPECT_EQ(pad->canvas->getOpacity(), expected);
    }
    stroke(100, 600, 3);
    tapOn(pad->closeBtn);
    seconds(0.4);
    EXPECT_FALSE(pad->isVisible());
    // Closing hides the pad at x 640, just past the right edge, and does not remove it. That is
    // why the drawings are still there when it slides in again.
    EXPECT_FLOAT_EQ(pad->getPositionX(), 640.0f);
    EXPECT_FALSE(MemoManager::getInstance()->memoOpen);
    EXPECT_TRUE(MemoManager::getInstance()->memoEnabled);
    ASSERT_TRUE(driver.tap(engine::Vec2(200, 400)));
    EXPECT_EQ(allPieces(pad), 2) << "a hidden pad lets touches through and draws nothing";

    EXPECT_EQ(swipeOpen(), pad) << "the same pad slides in again";
    EXPECT_EQ(allPieces(pad), 2);
    // The button had left the opacity at 255; sliding in sets it back to the opening value.
    EXPECT_EQ(pad->canvas->getOpacity(), 191);
}

TEST_F(MemoTest, TypedNoteIsShownShrunkToFitAndATouchWhileTypingDrawsNothing) {
    playStory();
    MemoLayer* pad = swipeOpen();
    tapOn(pad->typeBtn);
    EXPECT_TRUE(pad->editBox->isEditing());
    EXPECT_TRUE(pad->editBox->isVisible());
    EXPECT_TRUE(pad->typingCover->isVisible());
    EXPECT_FALSE(pad->memoText->isVisible());
    EXPECT_TRUE(pad->typing);
    ASSERT_TRUE(driver.tap(engine::Vec2(200, 700)));
    EXPECT_EQ(allPieces(pad), 0) << "no drawing while typing";
    EXPECT_EQ(pad->strokeNumber, 1) << "but the touch counts as a stroke";

    // Forty lines are taller than the space for the note, which forces the text to shrink.
    std::string lines;
    for (int i = 0; i < 40; ++i) lines += "line\n";
    pad->editBox->simulateTextChange(lines);
    pad->editBox->simulateEditingEnd();
    EXPECT_EQ(pad->memoText->getString(), lines);
    EXPECT_TRUE(pad->memoText->isVisible());
    EXPECT_FALSE(pad->editBox->isVisible());
    EXPECT_FALSE(pad->typingCover->isVisible());
    // The height is measured in the same font at size 30 and scaled down to 936: a note 1872 high
    // would be shown at 0.5.
    float height = engine::TextMetrics::measure(lines, pad->memoText->getFontName(), 30).height;
    EXPECT_FLOAT_EQ(pad->memoText->getScale(), 936.0f / height);
    EXPECT_TRUE(pad->typing);
    // The typing flag outlasts the end of editing for a moment and is off by 0.15 s, so drawing
    // does not start again in the same instant.
    seconds(0.15);
    EXPECT_FALSE(pad->typing);

    tapOn(pad->typeBtn);
    // Without line breaks the cut text fits the height, so the scale must return to 1 and not keep
    // the value of the long note before.
    pad->editBox->simulateTextChange(std::string(1200, 'x'));
    pad->editBox->simulateEditingEnd();
    EXPECT_EQ(pad->memoText->getString().size(), 1000u) << "at most 1000 characters";
    EXPECT_FLOAT_EQ(pad->memoText->getScale(), 1.0f);
}

}  // namespace
}  // namespace overlaytest
