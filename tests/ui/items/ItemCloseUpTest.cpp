// The item close-up: the drop square (edges outside), plain pictures refusing drops, the bonus
// panel and its flight to the menu button, and the tutorial's locked step.

#include "ItemsFixture.h"
#include "chapters/night_town/TutorialSentence.h"
#include "data/ItemIds.h"

namespace itemtest {
namespace {

using ItemCloseUpTest = ItemsTest;

TEST_F(ItemCloseUpTest, ADropCountsOnlyStrictlyInsideTheCentredSquare) {
    struct Case {
        float x, y;
        bool accepted;
    };
    // s = 1: the square is 70..570 x 442.5..942.5.
    const Case cases[] = {{70, 692, false},  {71, 692, true},    {570, 692, false}, {569, 692, true},
                          {320, 442.5f, false}, {320, 443, true}, {320, 942.5f, false}, {320, 942, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        restart();
        removals.clear();
        // 1007 is the item in the close-up and 1008 the one dropped on it; owning CUTTER
        // afterwards is the sign that the two were combined.
        begin({1007, 1008});
        ASSERT_NE(open(1007), nullptr);
        select(ItemIds::CUTTER_BLADE);
        engine::ui::Button* button = slotButton(ItemIds::CUTTER_BLADE);
        ASSERT_TRUE(dragSlot(ItemIds::CUTTER_BLADE, engine::Vec2(c.x, c.y)));
        // Only an accepted drop flies to the close-up; after a refused one the button is on its
        // way home, so its position is not compared.
        if (c.accepted) {
            seconds(0.52);
            EXPECT_NEAR(button->getPositionX(), 320, 0.01) << "flies towards the close-up";
            EXPECT_NEAR(button->getPositionY(), view()->getPositionY() - 1000, 0.01);
        }
        seconds(1.8);
        EXPECT_EQ(got(ItemIds::CUTTER), c.accepted);
    }
}

TEST_F(ItemCloseUpTest, APlainPictureRefusesEveryDrop) {
    begin({1005, 1020});
    open(1005);
    // The close-up itself is open, but it holds just a picture and no item object that could take
    // a drop.
    EXPECT_EQ(shown(), nullptr) << "the key has no examinable class";
    EXPECT_FALSE(view()->canMix());
    select(ItemIds::SCOPE);
    // This point is well inside the drop square, so the refusal comes from the item and not from
    // the position.
    ASSERT_TRUE(dragSlot(ItemIds::SCOPE, engine::Vec2(320, 692)));
    seconds(1.0);
    EXPECT_TRUE(removals.empty());
    EXPECT_EQ(view()->getItemType(), 1005);
}

TEST_F(ItemCloseUpTest, ABonusCloseUpShowsTheCountAndFliesToTheMenuButton) {
    // One count with a single digit and one with two, because the label sits 10 units further left
    // from 10 on: 180 instead of 190.
    for (int found : {1, 10}) {
        SCOPED_TRACE(found);
        restart();
        // The count shown is the number of bonus items owned, so they are obtained first. For 10
        // these are 1201 to 1210, and the close-up is opened for the last of them.
        for (int id = 1201; id < 1201 + found; ++id) ItemManager::getInstance()->getItem(id)->obtainItem();
        begin({});
        ItemManager::getInstance()->showItemViewLayer(1200 + found);
        seconds(0.4);
        ASSERT_NE(view(), nullptr);
        auto* picture = dynamic_cast<engine::ui::ImageView*>(view()->item);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getRenderFile(), "Bonus.png");
        ASSERT_NE(view()->bonusPanel, nullptr);
        EXPECT_TRUE(view()->bonusPanel->isVisible());
        auto* label = dynamic_cast<engine::ui::ImageView*>(view()->bonusPanel->getChildByName("label"));
        EXPECT_EQ(label->getRenderFile(), "number_" + std::to_string(found) + ".png");
        EXPECT_FLOAT_EQ(label->getPositionX(), found > 9 ? 180.0f : 190.0f);
        engine::RefPtr<engine::ui::ImageView> panel(view()->panel);
        engine::Vec2 menu = bar()->menu->getPosition();
        view()->close();
        // A bonus item has no slot in the bar, so the panel flies to the menu button instead.
        seconds(0.25);
        EXPECT_NEAR(panel->getPositionX(), menu.x, 0.01);
        EXPECT_NEAR(panel->getPositionY(), game->header->getPositionY() - 200 + menu.y, 0.01);
        EXPECT_EQ(view(), nullptr);
    }
}

TEST_F(ItemCloseUpTest, DuringTutorialStepFourTheCloseUpCannotBeClosed) {
    begin({1005, 1010});
    TutorialSentence::count = 4;
    open(1005);
    // The close buttons follow the tutorial count on the next frame, not at the moment it changes,
    // so a frame must pass here and again after the count becomes 5.
    frames(1);
    EXPECT_FALSE(view()->closeButton->isVisible());
    EXPECT_FALSE(view()->panelCloseButton->isVisible());
    select(ItemIds::NEEDLE);
    // On a slot already selected, this tap would normally swap the close-up.
    tapSlot(ItemIds::NEEDLE);
    seconds(0.3);
    EXPECT_EQ(view()->getItemType(), 1005) << "no swap during step 4";
    TutorialSentence::count = 5;
    frames(1);
    EXPECT_TRUE(view()->closeButton->isVisible());
    EXPECT_TRUE(driver.tap(engine::Driver::worldCentre(view()->panelCloseButton)));
    seconds(0.25);
    EXPECT_EQ(view(), nullptr);
}

TEST_F(ItemCloseUpTest, ThePanelsCloseButtonLiesAboveTheExaminableItem) {
    begin({1007});
    open(1007);
    ASSERT_NE(shown(), nullptr);
    // The examinable item lies on the same panel; if it covered the button, it would take this tap
    // and the close-up would stay open.
    EXPECT_TRUE(driver.tap(engine::Driver::worldCentre(view()->panelCloseButton)));
    seconds(0.25);
    EXPECT_EQ(view(), nullptr);
}

TEST_F(ItemCloseUpTest, ABareExaminableItemTakesNothingAndSwallowsItsTouches) {
    begin({});
    ItemLayer* bare = ItemLayer::create();
    ASSERT_NE(bare, nullptr);
    EXPECT_FALSE(bare->canMix());
    // Nothing is checked after the call: on an item that cannot mix it simply has to return.
    bare->mix();
    bare->setContentSize(engine::Size(100, 100));
    bare->setPosition(engine::Vec2(320, 692));
    // The probe goes in before the item and so lies beneath it, where it would notice any touch
    // let through.
    fwtest::ProbeLayer* probe = addProbe();
    game->addChild(bare);
    int taps = 0;
    ItemLayer::setWidgetEvent(bare, [&taps] { ++taps; });
    GameManager::isTouch = true;
    EXPECT_TRUE(driver.tap(engine::Vec2(320, 692)));
    EXPECT_EQ(taps, 1) << "the global tap block is not consulted";
    EXPECT_EQ(probe->began, 0) << "nothing below sees the touch";
    // The flag is static and would outlast this test. Clearing it first also leaves the
    // input-block layer as the only thing that can stop the second tap.
    GameManager::isTouch = false;
    GameManager::getInstance()->beginIgnoringInteractionEvents(1.0f);
    EXPECT_TRUE(driver.tap(engine::Vec2(320, 692)));
    EXPECT_EQ(taps, 1) << "but an input-block layer stops it";
}

}  // namespace
}  // namespace itemtest
