/*
 * Gives stacked layers their shared behaviour: turning between views, pick-ups, the drop test,
 * input blocks, the idle drift and the loading of scene files. A subclass's init fills views and,
 * for rooms, sceneRoot; turning, bar dressing and the drift depend on these and do nothing while
 * they are empty. Taps and slides that need time run as engine actions, with touchBlock holding
 * input off meanwhile. Pick-ups reach the inventory or the bonus list only when their fade has
 * ended. The drift generator is shared by every layer, and each show puts it back to its seed.
 */
#include "framework/ObjectLayer.h"

#include <random>

#include "app/NativeLauncher.h"
#include "chapters/evening_beach/BeachEvening_29_33.h"
#include "chapters/evening_hotel/HotelEvening25_28.h"
#include "data/Common.h"
#include "data/ConditionIds.h"
#include "data/Item.h"
#include "data/ProgressManager.h"
#include "data/SentenceManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/ParticleSystemQuad.h"
#include "engine/io/FileUtils.h"
#include "engine/io/TextureCache.h"
#include "engine/ui/ImageView.h"
#include "framework/FrameLayer.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "ui/ItemListLayer.h"

namespace {

// A pick-up without a required item is refused at this count or above, so the fourteenth item is
// still accepted and the fifteenth is not.
constexpr int FULL_INVENTORY = 14;
constexpr int INVENTORY_FULL_SENTENCE = 4;
constexpr float PICK_UP_BLOCK = 0.2f;
constexpr float PICK_UP_FADE = 0.2f;
constexpr float TOUCH_OFFSET_Y = 200.0f;

// The drift's own generator, seeded from a fixed value at each show: a run replays exactly, and
// the sequence is the same on every standard library.
constexpr unsigned DRIFT_SEED = 20261228u;
std::minstd_rand& driftRandom() {
    static std::minstd_rand generator(DRIFT_SEED);
    return generator;
}
// minstd_rand yields 1 to 2147483646, which fits an int, so the result is never negative and the
// remainders taken below stay in range: % 10 gives 0 to 9.
int randomInt() { return static_cast<int>(driftRandom()()); }

// A relative Bezier that ends where it starts, through (0, 0) and (a, b).
engine::ActionInterval* drift(float period, float a, float b) {
    // (a, b) is a control point that bends the curve, not a place the node reaches: a cubic with
    // its other points at zero gets at most 4/9 of the way, so a = 9 moves the node about 4 units.
    // Since the path closes on itself, repeated drifts do not add up to a shift.
    engine::BezierConfig config{engine::Vec2(0, 0), engine::Vec2(a, b), engine::Vec2(0, 0)};
    return engine::BezierBy::create(period, config);
}

}  // namespace

ObjectLayer::~ObjectLayer() {
    // The close-up's own pictures go with it; pictures shared with other layers stay drawable
    // through the cache's users.
    if (views.empty()) return;
    auto* first = dynamic_cast<engine::ui::ImageView*>(views.at(0));
    if (!first) return;
    auto* top = dynamic_cast<engine::ui::ImageView*>(first->getChildByName("obj_top"));
    auto* bottom = dynamic_cast<engine::ui::ImageView*>(first->getChildByName("object_bottom"));
    auto* right = dynamic_cast<engine::ui::ImageView*>(first->getChildByName("object_right"));
    // Only the first view is examined, and all three bars must be image views. If one is absent
    // nothing is dropped from the cache, not even the first view's own picture.
    if (!top || !bottom || !right) return;
    auto& cache = engine::TextureCache::getInstance();
    for (auto* image : {first, top, bottom, right}) {
        if (!image->getRenderFile().empty()) cache.removeTextureForKey(image->getRenderFile());
    }
}

bool ObjectLayer::init(const engine::Rect& rect) {
    if (!BaseLayer::init(engine::Color4B(255, 255, 255, 0))) return false;
    setPosition(rect.origin);
    setContentSize(rect.size);
    GameManager::isTouch = false;
    return true;
}

// A finger at y = 500 is stored as 300. isFingerOnTarget does not use this value; it reads the
// unlowered point kept by GameManager.
void ObjectLayer::touch(const engine::Vec2& point) { touchPoint = engine::Vec2(point.x, point.y - TOUCH_OFFSET_Y); }

void ObjectLayer::touchMoved(const engine::Vec2& point) {
    touchPoint = engine::Vec2(point.x, point.y - TOUCH_OFFSET_Y);
}

void ObjectLayer::touchEnded(const engine::Vec2& point) {
    touchPoint = engine::Vec2(point.x, point.y - TOUCH_OFFSET_Y);
}

void ObjectLayer::loadLayer() {}

void ObjectLayer::mix() {}

bool ObjectLayer::canMix() { return false; }

void ObjectLayer::close(std::function<void()> callback) {
    // Set before the callback, so code run from there already finds the layer closing. From -1000
    // an idle timer that counts seconds would need more than 1000 s to reach a lock's 0.3 s.
    time = CLOSED_TIME;
    if (callback) callback();
}

// The tests run in order and the unfinished tutorial wins over every stage. Stage 6 has no
// distance of its own: the stack decides, so depth 1 gives 1482, depth 4 with the beach room
// fourth gives 1202, depth 3 with the hotel room third gives 1148, and the rest 1057. Each depth
// test must stay in front of its stack.at call, which would otherwise read past the end. Off the
// play scene the depth counts as 0.
float ObjectLayer::turnDistance() const {
    if (!ProgressManager::isComplete(ConditionIds::TUTORIAL_DONE)) return TUTORIAL_TURN_DISTANCE;
    int stage = GameManager::getInstance()->getStage();
    engine::Vector<ObjectLayer*> stack;
    if (GameScene* game = FrameworkCommon::runningGameScene()) stack = game->getObjectLayers();
    size_t depth = stack.size();
    if (stage == 1 || stage == 4 || (stage == 6 && depth == 1)) return TOWN_TURN_DISTANCE;
    if (stage == 5 || (stage == 6 && depth == 4 && dynamic_cast<BeachEvening_29_33*>(stack.at(3))))
        return BEACH_TURN_DISTANCE;
    if (stage == 2 || stage == 3 || (stage == 6 && depth == 3 && dynamic_cast<HotelEvening25_28*>(stack.at(2))))
        return HOTEL_TURN_DISTANCE;
    return OTHER_TURN_DISTANCE;
}

void ObjectLayer::switchThePoint(Direction direction) {
    if (views.empty()) {
        engine::log("ObjectLayer::switchThePoint: the layer has no views");
        return;
    }
    duration = 1.0f;
    float distance = turnDistance();
    bool right = direction == 1;
    int count = static_cast<int>(views.size());
    // Both turns wrap around. With four views, right from 3 gives (3 + 1) % 4 = 0 and left from 0
    // gives (0 + 4 - 1) % 4 = 3; adding count keeps the left turn from going negative. Any
    // direction other than 1 turns left. A layer with one view gets its own index back and leaves
    // before input is blocked.
    Direction next = right ? (currentDirection + 1) % count : (currentDirection + count - 1) % count;
    if (next == currentDirection) return;

    // The block lasts exactly as long as the slide, so a second turn cannot be tapped while the
    // views are still moving.
    touchBlock(duration);
    engine::ui::Widget* oldView = views.at(static_cast<size_t>(currentDirection));
    engine::ui::Widget* newView = views.at(static_cast<size_t>(next));
    // The new view starts one distance to the side and moves back by the same amount, so it lands
    // on x = 0: 1482 - 1482 for a right turn in town. Whatever x an earlier turn left it with does
    // not matter.
    newView->setPositionX(right ? distance : -distance);
    if (GameScene* game = FrameworkCommon::runningGameScene()) game->startScroll();

    engine::Vec2 delta(right ? -distance : distance, 0);
    newView->setVisible(true);
    newView->runAction(engine::EaseInOut::create(engine::MoveBy::create(duration, delta), 2.0f));
    // The callback at the end of the slide reads the layer's members, so this reference keeps the
    // layer alive even if it is popped during the turn.
    engine::RefPtr<ObjectLayer> self(this);
    oldView->runAction(engine::Sequence::create(
        engine::EaseInOut::create(engine::MoveBy::create(duration, delta), 2.0f), engine::CallFunc::create([self] {
            for (size_t i = 0; i < self->views.size(); ++i)
                self->views.at(i)->setVisible(static_cast<int>(i) == self->currentDirection);
        })));
    // Changed as soon as the slide starts, so getCurrentDirection names the incoming view during
    // the turn. The callback above runs later and reads this new value, which is how it hides the
    // old view and keeps the new one.
    currentDirection = next;
}

void ObjectLayer::setNextLayerEvent(engine::ui::Widget* spot, std::function<ObjectLayer*()> open) {
    ObjectLayer* self = this;
    setWidgetEvent(spot, [self, open] { self->showNextLayer(open()); });
}

void ObjectLayer::setMixTapEvent(engine::ui::Widget* target) {
    ObjectLayer* self = this;
    setWidgetEvent(target, [self] {
        if (self->canMix()) self->mix();
    });
}

void ObjectLayer::showNextLayer(ObjectLayer* layer) {
    if (!layer) {
        engine::log("ObjectLayer::showNextLayer: no layer to show");
        return;
    }
    GameScene* game = FrameworkCommon::runningGameScene();
    if (!game) {
        engine::log("ObjectLayer::showNextLayer: the play scene is not running");
        return;
    }
    game->addObjectLayer(layer);
}

void ObjectLayer::setItemEvent(ItemManager::ItemType item, engine::ui::Widget* widget) {
    setItemEvent(item, widget, 0, [] {});
}

void ObjectLayer::setItemEvent(ItemManager::ItemType item, engine::ui::Widget* widget, ItemManager::ItemType required,
                               std::function<void()> callback) {
    if (!widget) {
        engine::log("ObjectLayer::setItemEvent: no widget for item %d", item);
        return;
    }
    widget->setVisible(!ProgressManager::isGot(item));
    // Lets the fade reach the widget's children too, so that pictures placed inside it vanish
    // together with it.
    widget->setCascadeOpacityEnabled(true);
    // The widget is this layer's own: a raw pointer, so that the binding does not keep the layer.
    ObjectLayer* self = this;
    BaseLayer::setWidgetEvent(widget, [self, item, widget, required, callback] {
        auto* items = ItemManager::getInstance();
        // The selection is read at the moment of the tap, not when the event is bound; a wrong
        // selection leaves without a block or a message.
        if (required != 0 && items->getCurrentItemType() != required) return;
        self->touchBlock(PICK_UP_BLOCK);
        // The room check applies only to plain pick-ups: with a required item the tap goes through
        // even at 14 items. A refused tap leaves the widget enabled, so the player can come back
        // for it.
        if (required == 0 && items->getCurrentItemCount() >= FULL_INVENTORY) {
            std::string text = SentenceManager::getInstance()->getSentence(INVENTORY_FULL_SENTENCE);
            if (FrameLayer* dialog = FrameLayer::createWithText(FrameLayer::ONE_BUTTON, text, FrameLayer::fileName::WARNING))
                dialog->show();
            return;
        }
        if (auto* particle = dynamic_cast<engine::ParticleSystemQuad*>(widget->getChildByName("particle")))
            particle->stopSystem();
        // The item is given only after the 0.2 s fade; without this a second tap during the fade
        // could give it twice.
        widget->setTouchEnabled(false);
        widget->runAction(engine::Sequence::create(engine::FadeOut::create(PICK_UP_FADE),
                                                   engine::CallFunc::create([item, callback] {
                                                       if (callback) callback();
                                                       ItemManager::getInstance()->addItem(item);
                                                   })));
    });
}

void ObjectLayer::setBonusGameItem(BonusListLayer::LocationType location, engine::ui::Widget* widget) {
    if (!widget) {
        engine::log("ObjectLayer::setBonusGameItem: no widget for location %d", location);
        return;
    }
    // The location number doubles as the item id, so location 12 looks up the record "12".
    Item* record = Item::createWithId(Vesk::Common::to_string(location));
    widget->setVisible(!record->isGet() && ProgressManager::isStoryCleared());
    ObjectLayer* self = this;
    BaseLayer::setWidgetEvent(widget, [self, location, widget] {
        NativeLauncher::vibration();
        self->touchBlock(PICK_UP_BLOCK);
        widget->setTouchEnabled(false);
        // No inventory count is tested here because the collectible goes to the bonus list. The
        // play scene is looked up when the fade ends, not at the tap.
        widget->runAction(engine::Sequence::create(engine::FadeOut::create(PICK_UP_FADE),
                                                   engine::CallFunc::create([location, widget] {
                                                       if (GameScene* game = FrameworkCommon::runningGameScene()) {
                                                           if (BonusListLayer* bonus = game->getBonusListLayer())
                                                               bonus->addGinger(location);
                                                       }
                                                       widget->stopAllActions();
                                                   })));
    });
}

// Without a drag from a slot this passes at once, before the widget is even looked at. On a hit it
// also writes the bar's dropOffset, the vector from the finger to the box's centre in screen
// space: centre (160, 280) and finger (150, 270) give (10, 10). A miss leaves dropOffset as it
// was.
bool ObjectLayer::isFingerOnTarget(engine::ui::Widget* widget) {
    GameScene* game = FrameworkCommon::runningGameScene();
    ItemListLayer* bar = game ? game->getItemListLayer() : nullptr;
    if (!bar || !bar->isSlotTouch) return true;
    // A widget out of the tree is nowhere on the screen.
    const engine::Node* parent = widget ? widget->getParent() : nullptr;
    if (!parent) return false;
    // The box lies in the parent's space, which is the layer's (the screen lowered by 200) only
    // while nothing between moves: a view lifted or scaled on a tablet or with bands moves the box
    // with the picture, so the finger is taken into that space.
    const engine::Vec2& finger = GameManager::getInstance()->touchPoint;
    const engine::Vec2 point = parent->convertToNodeSpace(finger);
    // The box ignores the anchor point on purpose: scene files are authored to suit.
    const engine::Vec2& origin = widget->getPosition();
    const engine::Size& size = widget->getContentSize();
    float width = size.width * widget->getScaleX();
    float height = size.height * widget->getScaleY();
    // The edges do not count. A box at (100, 50) of size 80 x 40 at scale 1.5 spans x 100 to 220
    // and y 50 to 110, so (219, 70) hits and (220, 70) misses.
    bool inside = point.x > origin.x && point.x < origin.x + width && point.y > origin.y && point.y < origin.y + height;
    if (!inside) return false;
    // The bar flies the icon across the screen to the box's centre as the player sees it.
    bar->dropOffset = parent->convertToWorldSpace(engine::Vec2(origin.x + width / 2, origin.y + height / 2)) - finger;
    return true;
}

// Each call adds a block of its own to the main layer and none replaces another, so when calls
// overlap input returns only after the longest remaining one has gone.
void ObjectLayer::touchBlock(float seconds) {
    Vesk::Scene* main = SceneManager::getInstance()->getMainLayer();
    if (!main) {
        engine::log("ObjectLayer::touchBlock: no main layer");
        return;
    }
    BaseLayer* block = BaseLayer::create(engine::Color4B(110, 0, 0, 0));
    if (!block) return;
    // Starting at x = -500 with a width of 2000, the block spans -500 to 1500 and so overhangs the
    // 640-wide views on both sides.
    block->setContentSize(engine::Size(2000, 2000));
    block->setPositionX(-500);
    block->setGlobalZOrder(TOUCH_BLOCK_Z);
    // The block times itself, so it goes even if this layer leaves first.
    block->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create()));
    main->addChild(block, TOUCH_BLOCK_Z);
}

void ObjectLayer::seedDrift() { driftRandom().seed(DRIFT_SEED); }

void ObjectLayer::show() {
    // Done before the root is tested, so showing a layer that recorded no root still restarts the
    // shared sequence.
    seedDrift();
    if (!sceneRoot) return;
    for (const char* name : {"1", "2"}) {
        engine::Node* node = sceneRoot->getChildByName(name);
        if (!node) continue;
        // Gives 1.0 to 1.9 s in steps of 0.1: a draw of 27 becomes 7 + 10 = 17, hence 1.7 s. The
        // node keeps this period for all its later drifts.
        float period = static_cast<float>(randomInt() % 10 + 10) * 0.1f;
        node->runAction(drift(period, static_cast<float>(randomInt() % 10), static_cast<float>(randomInt() % 10)));
        engine::RefPtr<engine::Node> target(node);
        // The wait equals the length of one drift, so each new curve begins when the previous one
        // has brought the node back. The first drift uses offsets from 0 to 9; these later ones
        // also get a random sign, giving -9 to 9.
        node->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::DelayTime::create(period), engine::CallFunc::create([target, period] {
                float a = static_cast<float>(randomInt() % 10) * (randomInt() % 2 ? 1.0f : -1.0f);
                float b = static_cast<float>(randomInt() % 10) * (randomInt() % 2 ? 1.0f : -1.0f);
                target->runAction(drift(period, a, b));
            }))));
    }
}

void ObjectLayer::adjusumentBarSize(const std::string& name) {
    if (views.empty()) return;
    float band = NativeLauncher::getFrameOutHeight();
    float ratio = (FrameworkCommon::DESIGN_HEIGHT - 2.0f * band) / 1024.0f;
    // The larger of the screen's ratio and the first view's scale counts. A visible height of 1152
    // gives 1.125 and passes the 1.11 test below, while 1136 gives about 1.109 and fails it unless
    // the view is scaled up further.
    if (views.at(0)->getScale() > ratio) ratio = views.at(0)->getScale();
    auto& files = engine::FileUtils::getInstance();
    std::string prefix = files.getWritablePath() + "texture/" + name;
    bool tutorialDone = ProgressManager::isComplete(ConditionIds::TUTORIAL_DONE);
    for (auto* view : views) {
        auto* top = dynamic_cast<engine::ui::ImageView*>(view->getChildByName("obj_top"));
        auto* bottom = dynamic_cast<engine::ui::ImageView*>(view->getChildByName("object_bottom"));
        // Decided for each view: pictures are used on a tall enough screen with narrow bands and
        // both bars present, or whenever the view is scaled below 1. Otherwise the bars become
        // plain black.
        bool pictures = (band < 125.0f && ratio > 1.11f && top && bottom) || view->getScale() < 1.0f;
        auto dress = [&](engine::ui::ImageView* bar, const char* number, float y) {
            if (!bar) return;
            std::string png = prefix + " " + number + ".png";
            std::string jpg = prefix + " " + number + ".jpg";
            // For a layer named "Room" the top bar tries "Room 3.png", then "Room 3.jpg", in the
            // writable texture folder. If neither exists, the white picture tinted black stands
            // in.
            if (pictures && files.isFileExist(png)) {
                bar->loadTexture(png);
            } else if (pictures && files.isFileExist(jpg)) {
                bar->loadTexture(jpg);
            } else {
                bar->loadTexture("white.jpg");
                bar->setColor(engine::Color3B::BLACK);
            }
            // Until the tutorial is done the bars keep the size and place from the scene file;
            // only their picture changes.
            if (tutorialDone) {
                bar->setScale9Enabled(true);
                bar->setContentSize(engine::Size(512, 125.5f));
                bar->setPositionY(y);
            }
        };
        dress(top, "3", 1024.0f);
        dress(bottom, "4", 0.0f);
    }
}

engine::Node* ObjectLayer::loadSceneFile(const std::string& file) {
    engine::Node* root = engine::SceneReader::createNodeWithFile(file);
    if (!root) {
        engine::log("%s: the layer cannot be built without its scene file", file.c_str());
        return nullptr;
    }
    // The root becomes a child of the layer, so the layer owns it and callers may keep the
    // returned pointer for as long as it stays attached.
    addChild(root);
    return root;
}

bool ObjectLayer::requireNodes(engine::Node* root, const std::string& file, std::initializer_list<Required> nodes) {
    if (!root) {
        engine::log("%s: no view to look the widgets up in", file.c_str());
        return false;
    }
    bool all = true;
    // Every node is looked up, so that one run names every missing one.
    for (const Required& node : nodes) {
        // bind was chosen by the member's type when the entry was built, so it can cast the
        // untyped pointer back and look for a node of that type. After a false result the members
        // found are filled and the missing ones are null.
        if (!node.bind(node.member, root, node.path, file)) all = false;
    }
    return all;
}

// The order of names fixes each view's Direction: {"front", "right"} puts front at 0 and right at
// 1. Unlike requireNodes it stops at the first missing view, and those found before it stay in
// views. recordRoot must be true for a layer that is to drift, since show does nothing without
// sceneRoot.
bool ObjectLayer::loadViews(const std::string& file, std::initializer_list<const char*> names, bool recordRoot) {
    engine::Node* root = loadSceneFile(file);
    if (!root) return false;
    if (recordRoot) sceneRoot = root;
    for (const char* name : names) {
        auto* view = findNode<engine::ui::Widget>(root, name, file);
        if (!view) return false;
        views.pushBack(view);
    }
    return true;
}
