// A slot's touch when the dragged item is used up under the finger (a cut-scene's own step): the
// lift, or a cancel, ends the touch whatever the slot holds by then.

#include "ItemsFixture.h"

#include "data/ItemIds.h"
#include "data/MemoManager.h"
#include "engine/input/EventDispatcher.h"
#include "ui/MemoLayer.h"

namespace itemtest {
namespace {

using SlotTouchTest = ItemsTest;

TEST_F(SlotTouchTest, AnItemUsedUpUnderTheFingerLeavesNoTouchBehind) {
    struct Case {
        const char* name;
        bool refilled;  // another item moves into the slot
        bool cancelled;
    };
    for (const Case& c : {Case{"refilled, lifted", true, false}, Case{"refilled, cancelled", true, true},
                          Case{"emptied, lifted", false, false}, Case{"emptied, cancelled", false, true}}) {
        SCOPED_TRACE(c.name);
        restart();
        if (c.refilled)
            begin({ItemIds::RED_BRUSH, ItemIds::SCOPE});
        else
            begin({ItemIds::RED_BRUSH});
        ASSERT_EQ(bar()->slotOf(ItemIds::RED_BRUSH), 0);
        engine::ui::Button* slot = bar()->itemBtns[0];
        const engine::Vec2 home = slot->getPosition();
        const float homeScale = slot->getScale();

        // A real drag, held.
        const engine::Vec2 from = slotPoint(ItemIds::RED_BRUSH);
        const engine::Vec2 to(320, 700);
        ASSERT_TRUE(driver.touchDown(from));
        for (int i = 1; i <= 8; ++i) {
            driver.step(1);
            ASSERT_TRUE(driver.touchMove(from + (to - from) * (static_cast<float>(i) / 8.0f)));
        }
        ASSERT_TRUE(bar()->isDragging);
        ASSERT_FLOAT_EQ(slot->getScale(), ItemListLayer::DRAG_SCALE);

        // Used up while the finger is still down, then a few more moves and the lift.
        ItemManager::getInstance()->removeItem(ItemIds::RED_BRUSH);
        EXPECT_TRUE(used(ItemIds::RED_BRUSH));
        ASSERT_EQ(slot->getTag(), c.refilled ? ItemIds::SCOPE : 0);
        for (int i = 1; i <= 3; ++i) {
            driver.step(1);
            ASSERT_TRUE(driver.touchMove(to + engine::Vec2(10.0f * i, 0)));
        }
        EXPECT_EQ(slot->getPosition(), home) << "the next item is not dragged";
        const engine::Vec2 liftAt = to + engine::Vec2(30, 0);
        if (c.cancelled)
            dispatcher()->touchCancelled(engine::Driver::TOUCH_ID, liftAt);
        else
            ASSERT_TRUE(driver.touchUp(liftAt));
        EXPECT_FALSE(engine::Driver::isTouchDown());

        EXPECT_FALSE(bar()->isSlotTouch);
        EXPECT_FALSE(bar()->isDragging);
        EXPECT_EQ(bar()->touchedButton, nullptr);
        EXPECT_EQ(slot->getPosition(), home);
        EXPECT_FLOAT_EQ(slot->getScale(), homeScale);
        EXPECT_EQ(slot->getLocalZOrder(), ItemListLayer::HOME_Z);
        seconds(0.5);
        EXPECT_EQ(slot->getPosition(), home);
        EXPECT_EQ(bar()->getCurrentItemType(), 0) << "nothing chose the next item";

        if (c.refilled) {
            // Its first tap selects it, and opens nothing yet.
            tapSlot(ItemIds::SCOPE);
            EXPECT_EQ(bar()->getCurrentItemType(), ItemIds::SCOPE);
            EXPECT_TRUE(bar()->isSelected(0));
            seconds(0.4);
            EXPECT_EQ(view(), nullptr);
            EXPECT_FALSE(bar()->isSlotTouch);
        }

        // The memo swipe is no longer refused.
        ASSERT_TRUE(driver.drag(engine::Vec2(630, 700), engine::Vec2(450, 700), 6));
        seconds(0.4);
        auto* pad = dynamic_cast<MemoLayer*>(game->getChildByName(MemoLayer::NAME));
        ASSERT_NE(pad, nullptr) << "the memo opened";
        EXPECT_TRUE(pad->isVisible());
        EXPECT_TRUE(MemoManager::getInstance()->memoOpen);
    }
}

}  // namespace
}  // namespace itemtest
