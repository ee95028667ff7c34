// Turning, the drop test and pick-ups of the object layer, in the running play scene.

#include <algorithm>

#include "chapters/evening_beach/BeachEvening_29_33.h"
#include "chapters/evening_hotel/HotelEvening25_28.h"
#include "chapters/night_town/KarsunNight1_4.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"
#include "framework/FrameLayer.h"
#include "framework/play/PlayFixture.h"

namespace playtest {
namespace {

using ObjectLayerTest = PlayTest;

// The first list holds items that setProgress() marks as used, the second conditions it completes.
// Against the "stage 5" row below, only 2002 and 2003 are added, and they change the room's
// distance from 1202 to 1482.
const Progress EVENING = {{1032, 1061, 1082}, {2084, 2002, 2003}};

TEST_F(ObjectLayerTest, TurnDistanceFollowsStageAndStack) {
    // Which layer gets turned and how deep it lies. ROOM is the room that play() put at the
    // bottom. HOTEL_THIRD and BEACH_FOURTH need one and two filler layers under them, because the
    // position in the stack counts as well as the class.
    enum class Top { ROOM, CLOSE_UP_THEN_ROOM, HOTEL_THIRD, BEACH_FOURTH, TWO_LAYERS };
    struct Case {
        const char* name;
        Progress progress;
        Top top;
        float distance;
        bool tutorialDone = true;
    };
    // The EVENING rows share one progress and differ in the stack alone: 1482 with one layer, 1148
    // with the hotel as third, 1202 with the beach as fourth, 1057 with two layers. The last row
    // repeats the beach stack and gets 640 from the open tutorial condition.
    const Case cases[] = {
        {"stage 1", {}, Top::ROOM, 1482},
        {"stage 2", {{1032}, {}}, Top::ROOM, 1148},
        {"stage 3", {{1032}, {2084}}, Top::ROOM, 1148},
        {"stage 4", {{1032, 1061}, {2084}}, Top::ROOM, 1482},
        {"stage 5", {{1032, 1061, 1082}, {2084}}, Top::ROOM, 1202},
        {"evening town alone", EVENING, Top::ROOM, 1482},
        {"evening hotel third", EVENING, Top::HOTEL_THIRD, 1148},
        {"evening beach fourth", EVENING, Top::BEACH_FOURTH, 1202},
        {"evening, two layers", EVENING, Top::TWO_LAYERS, 1057},
        {"tutorial not done", EVENING, Top::BEACH_FOURTH, 640, false},
    };
    for (const Case& c : cases) {
        // The argument is a step round the four views, not a sign: 1 goes forward, and 3 comes out
        // as one step back, from view 0 to view 3.
        for (int direction : {1, 3}) {
            SCOPED_TRACE(std::string(c.name) + (direction == 1 ? ", right" : ", left"));
            restart();
            GameScene* game = play(c.progress);
            ObjectLayer* turning = game->getCurrentObjectLayer();
            if (c.top == Top::HOTEL_THIRD) {
                game->addObjectLayer(RecordingLayer::create());
                turning = HotelEvening25_28::create();
                game->addObjectLayer(turning);
            } else if (c.top == Top::BEACH_FOURTH) {
                game->addObjectLayer(RecordingLayer::create());
                game->addObjectLayer(RecordingLayer::create());
                turning = BeachEvening_29_33::create();
                game->addObjectLayer(turning);
            } else if (c.top == Top::TWO_LAYERS) {
                turning = KarsunNight1_4::create();
                game->addObjectLayer(turning);
            }
            // Reset only now, since play() completes the conditions the room needs to start. The
            // turn looks at the condition when it is called, so the same stack that gave 1202
            // moves by 640.
            if (!c.tutorialDone) ProgressManager::getInstance()->getCondition(ConditionIds::TUTORIAL_DONE)->reset();

            int next = direction == 1 ? 1 : 3;
            engine::ui::Widget* oldView = turning->views.at(0);
            engine::ui::Widget* newView = turning->views.at(static_cast<size_t>(next));
            turning->switchThePoint(direction);
            // Checked before any frame runs: the call itself puts the new view beside the old one.
            // In stage 2 a right turn starts it at 1148 and a left turn at -1148.
            EXPECT_FLOAT_EQ(newView->getPositionX(), direction == 1 ? c.distance : -c.distance);
            // The direction changes with the call, not when the slide ends, so code that reads it
            // during the slide already gets the new view.
            EXPECT_EQ(turning->getCurrentDirection(), next);
            EXPECT_TRUE(newView->isVisible());
            // The slide is over within this second, and the extra frame leaves room for the
            // closing step that hides the old view.
            seconds(1.0);
            frames(1);
            EXPECT_FLOAT_EQ(newView->getPositionX(), 0.0f) << "the new view ends at x 0";
            // The old view leaves by the same distance on the opposite side, so the two stay side
            // by side throughout the slide: at stage 2 a right turn takes it from 0 to -1148.
            EXPECT_FLOAT_EQ(oldView->getPositionX(), direction == 1 ? -c.distance : c.distance);
            EXPECT_FALSE(oldView->isVisible());
        }
    }
}

TEST_F(ObjectLayerTest, FullCircleAndWrapAround) {
    GameScene* game = play();
    ObjectLayer* room = game->getCurrentObjectLayer();
    // Four steps of 1 from view 0 give 1, 2, 3 and then 0 again. The wait of 1.1 s lets each slide
    // finish before the next one begins.
    for (int expected : {1, 2, 3, 0}) {
        room->switchThePoint(1);
        EXPECT_EQ(room->getCurrentDirection(), expected);
        seconds(1.1);
    }
    room->switchThePoint(3);
    EXPECT_EQ(room->getCurrentDirection(), 3);
    seconds(1.1);
    // After five turns in both directions exactly one view may be left showing, so every view is
    // checked and not just the current one.
    for (size_t i = 0; i < room->views.size(); ++i) EXPECT_EQ(room->views.at(i)->isVisible(), i == 3);
    EXPECT_FLOAT_EQ(room->views.at(3)->getPositionX(), 0.0f);
}

TEST_F(ObjectLayerTest, DropPassesOnlyStrictlyInsideTheBox) {
    GameScene* game = play();
    RecordingLayer* closeUp = RecordingLayer::create();
    game->addObjectLayer(closeUp);
    auto* target = engine::ui::ImageView::create();
    // Scaled by 2, the 50 x 40 picture gives a box 100 wide and 80 high, with its centre at (150,
    // 140).
    target->setContentSize(engine::Size(50, 40));
    target->setScale(2.0f);
    target->setPosition(engine::Vec2(100, 100));  // box 100..200 x 100..180; the anchor is ignored
    closeUp->addChild(target);
    ItemListLayer* bar = game->getItemListLayer();

    // The point lies well outside the box on purpose: while isSlotTouch is off, the position is
    // not tested at all.
    GameManager::getInstance()->touchPoint = engine::Vec2(0, 0);
    EXPECT_TRUE(closeUp->isFingerOnTarget(target)) << "a plain tap passes anywhere";

    // From here on the touch counts as an item dragged from the bar, which turns on the box test.
    bar->isSlotTouch = true;
    struct Case {
        float x, y;  // the drop point, already lowered by 200
        bool passes;
    };
    // Each of the four edges is hit exactly once and must refuse: x 100 and 200, y 100 and 180.
    // Half a point further in, as at 100.5, the drop passes.
    const Case cases[] = {
        {150, 140, true},     {100.5f, 100.5f, true}, {199.5f, 179.5f, true}, {100, 140, false},
        {200, 140, false},    {150, 100, false},      {150, 180, false},      {99, 140, false},
        {150, 181, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        // A marker value, set again for every row since a passing drop overwrites it. A refused
        // drop must leave it as it is.
        bar->dropOffset = engine::Vec2(-1, -1);
        // The 200 put back here is what the drop test takes off: the row (150, 140) is a finger at
        // (150, 340).
        GameManager::getInstance()->touchPoint = engine::Vec2(c.x, c.y + 200);
        EXPECT_EQ(closeUp->isFingerOnTarget(target), c.passes);
        if (c.passes) {
            // The offset leads from the drop point to the box's centre. A drop at (100.5, 100.5)
            // gives (49.5, 39.5), and one at the centre gives (0, 0).
            EXPECT_FLOAT_EQ(bar->dropOffset.x, 150 - c.x);
            EXPECT_FLOAT_EQ(bar->dropOffset.y, 140 - c.y);
        } else {
            EXPECT_EQ(bar->dropOffset, engine::Vec2(-1, -1));
        }
    }
}

// A close-up that lifts and shrinks its view (a tablet, a band) moves the picture of its target:
// the drop is tested where the player sees it, the box still taken from the position with the
// anchor ignored, and the icon flies to the box's centre on the screen.
TEST_F(ObjectLayerTest, DropIsTestedWhereTheMovedViewShowsTheTarget) {
    GameScene* game = play();
    RecordingLayer* closeUp = RecordingLayer::create();
    game->addObjectLayer(closeUp);
    auto* view = engine::ui::Widget::create();
    view->setContentSize(engine::Size(640, 736));
    // With the anchor in the corner, scaling keeps that corner at (40, 60), so a point of the view
    // lands at 40 + 0.5 * x and 60 + 0.5 * y within the layer.
    view->setAnchorPoint(engine::Vec2(0, 0));
    view->setScale(0.5f);
    view->setPosition(engine::Vec2(40, 60));
    closeUp->addChild(view);
    auto* target = engine::ui::ImageView::create();
    target->setContentSize(engine::Size(50, 40));
    target->setScale(2.0f);
    target->setPosition(engine::Vec2(100, 100));  // in the view 100..200 x 100..180
    view->addChild(target);
    ItemListLayer* bar = game->getItemListLayer();
    bar->isSlotTouch = true;
    // On the screen (the layer node raised by 200): x 40 + 0.5 * (100..200), y 260 + 0.5 * (100..180).
    struct Case {
        float x, y;
        bool passes;
    };
    const Case cases[] = {
        {115, 330, true}, {90.5f, 310.5f, true}, {139.5f, 349.5f, true}, {90, 330, false}, {140, 330, false},
        {115, 310, false}, {115, 350, false},
        // Where the box lay before the view moved: nothing the player sees is there.
        {150, 340, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        bar->dropOffset = engine::Vec2(-1, -1);
        // The rows are already screen points, so nothing is added here, unlike in the test above.
        GameManager::getInstance()->touchPoint = engine::Vec2(c.x, c.y);
        EXPECT_EQ(closeUp->isFingerOnTarget(target), c.passes);
        if (c.passes) {
            // The centre (150, 140) inside the view shows at 40 + 0.5 * 150 = 115 and 260 + 0.5 *
            // 140 = 330.
            EXPECT_FLOAT_EQ(bar->dropOffset.x, 115 - c.x);
            EXPECT_FLOAT_EQ(bar->dropOffset.y, 330 - c.y);
        } else {
            EXPECT_EQ(bar->dropOffset, engine::Vec2(-1, -1));
        }
    }
    // A target taken out of the tree lies nowhere on the screen.
    engine::RefPtr<engine::ui::ImageView> kept(target);
    // The target is still passed to the drop test twice after it leaves its parent, so kept has to
    // hold a reference across this call.
    target->removeFromParent();
    // The same point passed as the centre of the box a moment ago, so only the missing parent can
    // make it fail.
    GameManager::getInstance()->touchPoint = engine::Vec2(115, 330);
    EXPECT_FALSE(closeUp->isFingerOnTarget(target));
    bar->isSlotTouch = false;
    EXPECT_TRUE(closeUp->isFingerOnTarget(target)) << "a plain tap still passes";
}

TEST_F(ObjectLayerTest, FifteenthPickUpIsRefusedAndCanBeTriedAgain) {
    GameScene* game = play();
    RecordingLayer* closeUp = RecordingLayer::create();
    game->addObjectLayer(closeUp);
    auto* pickUp = engine::ui::ImageView::create();
    pickUp->setContentSize(engine::Size(80, 80));
    pickUp->setPosition(engine::Vec2(320, 368));
    pickUp->setTouchEnabled(true);
    closeUp->addChild(pickUp);
    int callbacks = 0;
    closeUp->setItemEvent(1020, pickUp, 0, [&callbacks] { ++callbacks; });
    ASSERT_TRUE(pickUp->isVisible());

    ItemListLayer* bar = game->getItemListLayer();
    // A slot's tag is the id of the item in it, and 0 means empty. The loop fills the whole bar,
    // slot 13 with 1014, so 1020 finds no place.
    for (int i = 0; i < ItemListLayer::SLOT_COUNT; ++i) bar->itemBtns[static_cast<size_t>(i)]->setTag(1001 + i);
    // Counts the FrameLayer children of the main layer; the cast gives null for other nodes, which
    // add nothing.
    auto dialogs = [] {
        int count = 0;
        for (engine::Node* child : SceneManager::getInstance()->getMainLayer()->getChildren())
            count += dynamic_cast<FrameLayer*>(child) ? 1 : 0;
        return count;
    };
    tapNode(pickUp);
    EXPECT_EQ(dialogs(), 1);
    // Longer than the 0.3 s in which an accepted pick-up fades below, so a fade started by mistake
    // would show in the opacity.
    seconds(0.5);
    EXPECT_TRUE(pickUp->isVisible());
    EXPECT_EQ(pickUp->getOpacity(), 255);
    EXPECT_FALSE(ItemManager::getInstance()->getItem(ItemIds::SCOPE)->isGet());
    EXPECT_EQ(callbacks, 0);

    for (engine::Node* child : SceneManager::getInstance()->getMainLayer()->getChildren()) {
        if (auto* dialog = dynamic_cast<FrameLayer*>(child)) dialog->close();
    }
    // Exactly one slot becomes free, so the item has to land in slot 13. The refused tap must have
    // left the widget touchable for the second try to work.
    bar->itemBtns[13]->setTag(0);
    tapNode(pickUp);
    seconds(0.1);
    EXPECT_FALSE(ItemManager::getInstance()->getItem(ItemIds::SCOPE)->isGet()) << "given only after the fade";
    seconds(0.2);
    EXPECT_TRUE(ItemManager::getInstance()->getItem(ItemIds::SCOPE)->isGet());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(bar->itemBtns[13]->getTag(), 1020);
    // Touch stays off after the pick-up, so the invisible widget cannot give the item a second
    // time.
    EXPECT_FALSE(pickUp->isTouchEnabled());
    EXPECT_EQ(pickUp->getOpacity(), 0);
}

// A close-up whose scene root holds decoration children, as the rooms record theirs.
class DecoratedLayer : public ObjectLayer {
public:
    // With recordRoot false the same children exist but sceneRoot is left unset, which is what
    // keeps show() from starting the drift. A failed init() deletes the layer and returns null.
    static DecoratedLayer* create(bool recordRoot) {
        auto* layer = new DecoratedLayer();
        if (!layer->init(engine::Rect(0, 0, 640, 736))) {
            delete layer;
            return nullptr;
        }
        auto* root = engine::Node::create();
        for (const char* name : {"1", "2", "3"}) {
            auto* child = engine::Node::create();
            child->setName(name);
            child->setPosition(engine::Vec2(100, 200));
            root->addChild(child);
        }
        layer->addChild(root);
        if (recordRoot) layer->sceneRoot = root;
        layer->autoreleaseRef();
        return layer;
    }
    // Relies on the root being the layer's first child, so anything that init() adds before it
    // would break the lookup.
    engine::Node* child(const char* name) const { return getChildren().at(0)->getChildByName(name); }
};

TEST_F(ObjectLayerTest, DriftMovesOnlyTheDecorationAndAlwaysComesBack) {
    GameScene* game = play();
    DecoratedLayer* layer = DecoratedLayer::create(true);
    game->addObjectLayer(layer);
    layer->show();
    // Control points of at most 9 per axis keep the curve within a few points of its start;
    // a move that did not end where it started would walk away over half a minute.
    float farthest[3] = {0, 0, 0};
    const char* names[] = {"1", "2", "3"};
    for (int frame = 0; frame < 30 * 60; ++frame) {
        frames(1);
        for (int i = 0; i < 3; ++i) {
            // Measured on every frame, because a move that returns to its start would look like no
            // move at all if only the end were checked.
            float distance = layer->child(names[i])->getPosition().distance(engine::Vec2(100, 200));
            farthest[i] = std::max(farthest[i], distance);
        }
    }
    EXPECT_GT(farthest[0], 0.0f);
    EXPECT_GT(farthest[1], 0.0f);
    // A Bezier curve stays within the hull of its control points. With 9 per axis the farthest
    // corner lies at sqrt(81 + 81), about 12.73, just under 13.
    EXPECT_LT(farthest[0], 13.0f);
    EXPECT_LT(farthest[1], 13.0f);
    EXPECT_EQ(farthest[2], 0.0f) << "only \"1\" and \"2\" drift";

    // The counterpart without a recorded root: none of its children may run an action, "1" and "2"
    // included.
    DecoratedLayer* plain = DecoratedLayer::create(false);
    game->addObjectLayer(plain);
    plain->show();
    for (const char* name : names) EXPECT_EQ(plain->child(name)->getNumberOfRunningActions(), 0u) << name;
}

TEST_F(ObjectLayerTest, BonusCollectibleShowsOnlyAfterTheStoryAndUntilFound) {
    GameScene* game = play();
    RecordingLayer* closeUp = RecordingLayer::create();
    game->addObjectLayer(closeUp);
    // Builds a new widget on each call, because setBonusGameItem() settles the visibility when it
    // is called. A widget hidden before the story was cleared is not brought back, so each state
    // needs its own.
    auto spot = [closeUp] {
        auto* widget = engine::ui::ImageView::create();
        widget->setContentSize(engine::Size(80, 80));
        widget->setPosition(engine::Vec2(320, 368));
        widget->setTouchEnabled(true);
        closeUp->addChild(widget);
        closeUp->setBonusGameItem(1203, widget);
        return widget;
    };
    EXPECT_FALSE(spot()->isVisible()) << "story not cleared";
    ProgressManager::getInstance()->getCondition(ConditionIds::STORY_CLEARED)->complate();
    engine::ui::ImageView* found = spot();
    ASSERT_TRUE(found->isVisible());

    int before = BonusListLayer::getGingerCount();
    tapNode(found);
    // Touch goes off with the tap, before the item counts, so a second tap during the fade cannot
    // count it twice.
    EXPECT_FALSE(found->isTouchEnabled());
    seconds(0.1);
    EXPECT_FALSE(ItemManager::getInstance()->getItem(ItemIds::RIGHT_CHEST_FLOWER)->isGet())
        << "counted only after the fade";
    seconds(0.2);
    EXPECT_TRUE(ItemManager::getInstance()->getItem(ItemIds::RIGHT_CHEST_FLOWER)->isGet());
    EXPECT_EQ(BonusListLayer::getGingerCount(), before + 1);
    EXPECT_EQ(found->getOpacity(), 0);
    EXPECT_FALSE(spot()->isVisible()) << "a found collectible never shows again";
}

TEST_F(ObjectLayerTest, TouchBlocksRemoveThemselvesEvenWhenTheirLayerLeaves) {
    GameScene* game = play();
    RecordingLayer* closeUp = RecordingLayer::create();
    game->addObjectLayer(closeUp);
    fwtest::ProbeLayer* probe = addProbe();
    // Both blocks start together and do not add up: the first ends at 1 s, the second at 3 s. The
    // taps at 1.5 s and 3.1 s fall on either side of the second one's end.
    closeUp->touchBlock(1.0f);
    closeUp->touchBlock(3.0f);
    // Popped before any time passes, so both blocks have to run out without the layer that asked
    // for them.
    game->removeObjectLayer();
    seconds(1.5);
    tap();
    EXPECT_EQ(probe->began, 0) << "the 3 s block still stands";
    seconds(1.6);
    tap();
    EXPECT_EQ(probe->began, 1);
}

}  // namespace
}  // namespace playtest
