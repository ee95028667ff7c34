// The inventory bar through real touches: slots filled from the item table and saved at once,
// select and open, drag and drop onto a close-up, the refused drop flying home, and bad input.

#include "ItemsFixture.h"
#include "data/ItemIds.h"

namespace itemtest {
namespace {

using InventoryBarTest = ItemsTest;

// The tint and the picture's opacity change together: an unselected slot is grey with its picture
// at 64, a selected one white with its picture at 255.
const engine::Color3B GREY(128, 128, 128);
const engine::Color3B WHITE(255, 255, 255);

// The three adds run without closing anything in between, because the later ones depend on the
// first close-up still being open.
TEST_F(InventoryBarTest, AddFillsTheFirstFreeSlotSavesAtOnceAndOpensOnlyTheFirstCloseUp) {
    begin({});
    ItemManager::getInstance()->addItem(ItemIds::NIGHT_PHONE_BOX_KEY);
    ASSERT_EQ(shownIds()[0], 1005);
    EXPECT_EQ(bar()->itemImages[0]->getRenderFile(), "Key 2.png");
    EXPECT_EQ(bar()->itemBtns[0]->getColor(), GREY);
    EXPECT_EQ(bar()->itemImages[0]->getOpacity(), 64);
    EXPECT_EQ(savedCell(1005, "isGet"), "1") << "on disk at once";
    // ASSERT rather than EXPECT, since the next line dereferences the close-up.
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->getItemType(), 1005);
    EXPECT_EQ(played(SoundManager::fileName::ITEM_GET), 1);

    // The close-up of 1005 is still open here, so 1008 gets its slot and its saved cell but
    // neither a close-up nor a sound; the sound count stays at 1 to the end of the three adds.
    ItemManager::getInstance()->addItem(ItemIds::CUTTER_BLADE);
    ItemManager::getInstance()->addItem(ItemIds::NIGHT_PHONE_BOX_KEY);
    EXPECT_EQ(shownIds()[1], 1008);
    EXPECT_EQ(shownIds()[2], 0) << "an item already shown takes no second slot";
    EXPECT_EQ(game->itemViewLayer->getChildrenCount(), 1u) << "no second close-up while one is open";
    EXPECT_EQ(played(SoundManager::fileName::ITEM_GET), 1);
    EXPECT_EQ(savedCell(1008, "isGet"), "1");

    // This goes to the bar directly instead of through the manager. Slots 0 and 1 hold 1005 and
    // 1008, so the picture lands in slot 2; its file name is compared as it stands, double
    // extension included.
    bar()->addItem(ItemIds::DRIVER_HANDLE, false);
    EXPECT_EQ(bar()->itemImages[2]->getRenderFile(), "DriverHandle.jpg.png");
}

TEST_F(InventoryBarTest, RemoveMarksUsedRefillsInTableOrderAndKeepsAnotherSelection) {
    // The ids are out of order on purpose. Of the five, 1164 and 1201 must be left out, so slots 0
    // to 2 hold 1003, 1010 and 1020 and slot 3 reads 0.
    begin({1020, 1010, 1003, 1164, 1201});
    std::vector<int> ids = shownIds();
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 4), (std::vector<int>{1003, 1010, 1020, 0}))
        << "table order; the tutorial parts and the bonus never enter through a refill";
    // Selected before the removal so that the refill has a selection to keep: 1020 sits in slot 2
    // now and moves to slot 1 once 1010 is gone.
    select(ItemIds::SCOPE);
    ItemManager::getInstance()->removeItem(ItemIds::NEEDLE);
    EXPECT_TRUE(used(ItemIds::NEEDLE));
    EXPECT_EQ(savedCell(1010, "isUse"), "1");
    ids = shownIds();
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 3), (std::vector<int>{1003, 1020, 0}));
    EXPECT_FALSE(bar()->itemBtns[2]->isVisible());
    EXPECT_EQ(bar()->getCurrentItemType(), 1020) << "another item stays selected";
    EXPECT_FALSE(bar()->isSelected(1)) << "but every slot is drawn unselected after a refill";
    // The current item is already 1020, yet this tap only selects. What decides between selecting
    // and opening is the slot's drawn state, which the refill cleared, and not the current item
    // id.
    tapSlot(ItemIds::SCOPE);
    EXPECT_TRUE(bar()->isSelected(1));
    EXPECT_EQ(view(), nullptr) << "the tap selects again, it does not open";

    ItemManager::getInstance()->removeItem(ItemIds::HAMMER);
    EXPECT_FALSE(used(ItemIds::HAMMER)) << "an item no slot holds is not marked used";
    EXPECT_EQ(savedCell(1050, "isUse"), "0");
    // Unlike the needle, this is the selected item itself, so its removal also clears the
    // selection to 0.
    ItemManager::getInstance()->removeItem(ItemIds::SCOPE);
    EXPECT_EQ(bar()->getCurrentItemType(), 0);
}

TEST_F(InventoryBarTest, AFullBarRecordsTheFifteenthItemAndShowsItAfterARefill) {
    // Fourteen ids for fourteen slots, 0 to 13, so the next item finds no free one.
    begin({1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014});
    ASSERT_EQ(bar()->getCurrentItemCount(), 14);
    engine::Log::clear();
    ItemManager::getInstance()->addItem(ItemIds::FRIED_CHICKEN);
    EXPECT_TRUE(got(ItemIds::FRIED_CHICKEN));
    EXPECT_EQ(savedCell(1015, "isGet"), "1");
    // -1 means that no slot shows the item. Being owned and being shown are separate: 1015 is
    // recorded and saved although the bar has no room for it.
    EXPECT_EQ(bar()->slotOf(1015), -1);
    EXPECT_TRUE(engine::Log::contains("the bar is full"));
    // Freeing one slot triggers a refill from the owned items. Thirteen of the old ones remain and
    // 1015 has the highest id, so it comes last, in slot 13.
    ItemManager::getInstance()->removeItem(ItemIds::EFFECTOR);
    EXPECT_EQ(shownIds()[13], 1015);
}

TEST_F(InventoryBarTest, FirstTapSelectsSecondOpensAndCloseFliesBackToTheSlot) {
    begin({1005, 1010});
    tapSlot(ItemIds::NEEDLE);
    EXPECT_EQ(bar()->getCurrentItemType(), 1010);
    EXPECT_EQ(bar()->itemBtns[1]->getColor(), WHITE);
    EXPECT_EQ(bar()->itemImages[1]->getOpacity(), 255);
    EXPECT_EQ(bar()->itemImages[0]->getOpacity(), 64);
    EXPECT_EQ(played(SoundManager::fileName::YES_BTN), 1);
    EXPECT_EQ(view(), nullptr);

    tapSlot(ItemIds::NEEDLE);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->getItemType(), 1010);
    EXPECT_TRUE(GameManager::getInstance()->isItemViewLayer());
    // Long enough for the opening animation to end; only then is the panel expected at its full
    // scale of 1.
    seconds(0.4);
    EXPECT_TRUE(game->layerTouchBlock->isVisible());
    EXPECT_FALSE(game->backButton->isVisible());
    EXPECT_FLOAT_EQ(view()->panel->getScale(), 1.0f);
    tapSlot(ItemIds::NEEDLE);
    EXPECT_EQ(game->itemViewLayer->getChildrenCount(), 1u) << "the same item's close-up is open already";

    // The close-up is gone once its flight has ended, so this reference keeps the panel alive for
    // reading its final position and scale.
    engine::RefPtr<engine::ui::ImageView> panel(view()->panel);
    engine::Vec2 slot = bar()->getItemPosition(1010);
    EXPECT_TRUE(driver.tap(engine::Driver::worldCentre(view()->closeButton)));
    seconds(0.25);
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(game->itemViewLayer->getChildrenCount(), 0u);
    EXPECT_FALSE(GameManager::getInstance()->isItemViewLayer());
    EXPECT_FALSE(game->layerTouchBlock->isVisible());
    EXPECT_FALSE(game->backButton->isVisible()) << "the room at the bottom has none";
    float headerY = game->header->getPositionY();
    EXPECT_NEAR(panel->getPositionX(), slot.x, 0.01);
    // The slot's position is relative to the bar and the panel's is not, so y has to be converted:
    // header y plus slot y, less 200 in all. The x values compare directly.
    EXPECT_NEAR(panel->getPositionY(), headerY - 100 + slot.y - 100, 0.01);
    EXPECT_FLOAT_EQ(panel->getScale(), 0.0f);
}

TEST_F(InventoryBarTest, TappingAnotherSelectedSlotSwapsTheOpenCloseUp) {
    begin({1005, 1010});
    open(1005);
    tapSlot(ItemIds::NEEDLE);
    EXPECT_EQ(view()->getItemType(), 1005) << "the first tap on another slot only selects it";
    // The second tap opens 1010 while the close-up of 1005 is still leaving, so the layer may
    // briefly hold two children. The child count is therefore checked only after a further 0.1 s.
    tapSlot(ItemIds::NEEDLE);
    seconds(0.21);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->getItemType(), 1010);
    seconds(0.1);
    EXPECT_EQ(game->itemViewLayer->getChildrenCount(), 1u) << "the old one has flown back";
}

TEST_F(InventoryBarTest, AnAcceptedDropFliesByTheOffsetAndUsesTheItemAfterSevenTenths) {
    begin({1020, 1003});
    TargetLayer* target = TargetLayer::create(1020);
    game->addObjectLayer(target);
    engine::ui::Button* button = slotButton(ItemIds::SCOPE);
    const engine::Vec2 home = button->getPosition();
    // The target's box is 200..300 x 400..500, so its centre is (250, 450). Letting go at (230,
    // 430) leaves an offset of (20, 20), which the button then has to travel.
    ASSERT_TRUE(dragSlot(ItemIds::SCOPE, engine::Vec2(230, 430)));
    EXPECT_EQ(bar()->getCurrentItemType(), 1020) << "the drag selected the item";
    EXPECT_EQ(played(SoundManager::fileName::YES_BTN), 1);
    EXPECT_FLOAT_EQ(bar()->itemImages[static_cast<size_t>(bar()->slotOf(1020))]->getScale(), 1.0f) << "no pop";
    EXPECT_FALSE(bar()->isSlotTouch);
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    // Read right after the release, before the first step of the flight, so that the distance
    // flown can be measured from it.
    const engine::Vec2 released = button->getPosition();
    EXPECT_EQ(bar()->dropOffset, engine::Vec2(20, 20)) << "from the finger to the target's centre";
    // Actions take their first step on the frame after they start.
    seconds(0.52);
    EXPECT_NEAR(button->getPositionX(), released.x + 20, 0.01);
    EXPECT_NEAR(button->getPositionY(), released.y + 20, 0.01);
    EXPECT_FLOAT_EQ(button->getScale(), 0.0f);
    // The clock now stands at 0.52 + 0.13 = 0.65 s, just short of the 0.7 s at which the item is
    // used. The next 0.06 s bring it to 0.71 s, just past it.
    seconds(0.13);
    EXPECT_EQ(target->mixes, 0);
    seconds(0.06);
    EXPECT_EQ(target->mixes, 1);
    EXPECT_TRUE(used(ItemIds::SCOPE));
    // The button belongs to the slot and not to the item, so after the flight it must be back at
    // its place, at full size and at its usual depth, ready for the next item.
    EXPECT_EQ(button->getPosition(), home);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    EXPECT_EQ(button->getLocalZOrder(), 1);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
}

TEST_F(InventoryBarTest, ARefusedDropFliesHomeInTwoTenthsAndUsesNothing) {
    begin({1020});
    TargetLayer* target = TargetLayer::create(1020);
    game->addObjectLayer(target);
    engine::ui::Button* button = slotButton(ItemIds::SCOPE);
    const engine::Vec2 home = button->getPosition();
    // (450, 700) lies outside the target's box on both axes.
    ASSERT_TRUE(dragSlot(ItemIds::SCOPE, engine::Vec2(450, 700)));
    EXPECT_EQ(button->getLocalZOrder(), 1);
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    seconds(0.22);
    EXPECT_EQ(button->getPosition(), home);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    // Waits well past the 0.7 s an accepted drop needs, so that a use that was merely late would
    // show up too.
    seconds(1.0);
    EXPECT_EQ(target->mixes, 0);
    EXPECT_FALSE(used(ItemIds::SCOPE));
}

TEST_F(InventoryBarTest, TheDropTargetsEdgesAreOutside) {
    struct Case {
        float x, y;
        bool accepted;
    };
    // The box is 200..300 x 400..500 on the screen.
    const Case cases[] = {{200, 450, false}, {201, 450, true}, {300, 450, false}, {299, 450, true},
                          {250, 400, false}, {250, 401, true}, {250, 500, false}, {250, 499, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        // An accepted drop uses up the scope, so every case needs a new game and an empty removal
        // list.
        restart();
        removals.clear();
        begin({1020});
        TargetLayer* target = TargetLayer::create(1020);
        game->addObjectLayer(target);
        ASSERT_TRUE(dragSlot(ItemIds::SCOPE, engine::Vec2(c.x, c.y)));
        seconds(1.0);
        EXPECT_EQ(target->mixes, c.accepted ? 1 : 0);
        EXPECT_EQ(used(ItemIds::SCOPE), c.accepted);
    }
}

TEST_F(InventoryBarTest, BadInputChangesNothing) {
    // All the steps below share this one scene and target, so each must leave the scope unused and
    // back in its slot for the next.
    begin({1020});
    TargetLayer* target = TargetLayer::create(1020);
    game->addObjectLayer(target);
    engine::ui::Button* button = slotButton(ItemIds::SCOPE);
    const engine::Vec2 home = button->getPosition();

    // A drag let go off the screen flies home.
    ASSERT_TRUE(dragSlot(ItemIds::SCOPE, engine::Vec2(320, -300)));
    seconds(0.3);
    EXPECT_EQ(button->getPosition(), home);
    EXPECT_FALSE(bar()->isSlotTouch);
    EXPECT_FALSE(bar()->isDragging);

    // A tap where an empty slot lies.
    bar()->resetCurrentItem();
    // The drag before had selected 1020. Without the reset, the current item would not be 0 here
    // even if this tap did nothing.
    EXPECT_TRUE(driver.tap(engine::Driver::worldCentre(bar()->itemBtns[13])));
    EXPECT_EQ(bar()->getCurrentItemType(), 0);
    EXPECT_EQ(view(), nullptr);

    // A drag while the bar's icons are hidden takes nothing.
    ItemManager::getInstance()->hidden(false);
    EXPECT_FALSE(button->isVisible());
    // The drag ends at the target's centre, where a drop of a visible scope would be accepted, so
    // only the hidden icons can be the reason that nothing is used.
    EXPECT_TRUE(driver.drag(engine::Driver::worldCentre(button), engine::Vec2(250, 450), 10));
    seconds(1.0);
    EXPECT_FALSE(bar()->isSlotTouch);
    EXPECT_EQ(target->mixes, 0);
    ItemManager::getInstance()->hidden(true);
    EXPECT_TRUE(button->isVisible());

    // The bar hidden under a drag in progress (a cut-scene starts): let go over the target, the
    // item goes home and nothing is used.
    const engine::Vec2 start = engine::Driver::worldCentre(button);
    // The touch is driven by hand, since the bar has to be hidden between the move and the
    // release.
    ASSERT_TRUE(driver.touchDown(start));
    driver.step();
    ASSERT_TRUE(driver.touchMove(engine::Vec2(250, 450)));
    driver.step();
    ASSERT_TRUE(bar()->isDragging);
    GameManager::getInstance()->hiddenButtons(1.0f);
    engine::Log::clear();
    ASSERT_TRUE(driver.touchUp(engine::Vec2(250, 450)));
    // Covers both the flight home and the return of the header, which must be visible again at the
    // end.
    seconds(1.2);
    EXPECT_TRUE(engine::Log::contains("let go while the bar is hidden"));
    EXPECT_EQ(target->mixes, 0);
    EXPECT_FALSE(used(ItemIds::SCOPE));
    EXPECT_EQ(button->getPosition(), home);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    EXPECT_TRUE(game->header->isVisible());

    // An id the item table has no row for.
    engine::Log::clear();
    ItemManager::getInstance()->addItem(1999);
    EXPECT_TRUE(engine::Log::contains("item 1999 has no row"));
    ItemManager::getInstance()->removeItem(1999);
    // The count stays at 1 for the scope alone: the unknown id takes no slot, and removing it
    // leaves the scope's state and saved cell as they were.
    EXPECT_EQ(bar()->getCurrentItemCount(), 1);
    EXPECT_EQ(view(), nullptr);
    EXPECT_FALSE(used(ItemIds::SCOPE));
    EXPECT_EQ(savedCell(1020, "isGet"), "1");
}

TEST_F(InventoryBarTest, TheItemManagerReachesTheRunningBarAndNothingOffThePlayScene) {
    begin({});
    EXPECT_EQ(ItemManager::getInstance()->getItemListLayer(), bar());
    ItemManager::getInstance()->output();
    start(SceneManager::TITLE);
    engine::Log::clear();
    // Off the play scene the caller gets null and a log line, so code that can run in other scenes
    // must check the result.
    EXPECT_EQ(ItemManager::getInstance()->getItemListLayer(), nullptr);
    EXPECT_TRUE(engine::Log::contains("ItemManager::getItemListLayer"));
}

TEST_F(InventoryBarTest, ResetItemPositionsPutsADraggedButtonStraight) {
    begin({1020});
    engine::ui::Button* button = slotButton(ItemIds::SCOPE);
    const engine::Vec2 home = button->getPosition();
    const engine::Vec2 start = slotPoint(1020);
    ASSERT_TRUE(driver.touchDown(start));
    driver.step();
    ASSERT_TRUE(driver.touchMove(engine::Vec2(start.x, start.y - 200)));
    EXPECT_TRUE(bar()->isDragging);
    EXPECT_FLOAT_EQ(button->getScale(), 2.0f);
    EXPECT_EQ(engine::Driver::worldCentre(button), engine::Vec2(start.x, start.y - 200)) << "under the finger";
    // Called while the finger is still down: it ends the drag and puts the button back but does
    // not cancel the touch, so the next move starts a drag again.
    bar()->resetItemPositions();
    EXPECT_EQ(button->getPosition(), home);
    EXPECT_FALSE(bar()->isDragging);
    ASSERT_TRUE(driver.touchMove(engine::Vec2(start.x, start.y - 250)));
    EXPECT_TRUE(bar()->isDragging) << "the touch goes on and drags again";
    ASSERT_TRUE(driver.touchUp(engine::Vec2(start.x, start.y - 250)));
    // There is no target in this scene, so the release sends the button home; the wait lets that
    // flight finish before the test ends.
    seconds(0.3);
}

}  // namespace
}  // namespace itemtest
