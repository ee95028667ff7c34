/*
 * Builds the bonus map screen by taking the map picture out of a loaded scene file and hanging it
 * inside a zoomable scroll view. init loads the file and finds the map, createScrollView moves the
 * map into the scroll view, and init then gives the touch picture its tap through setWidgetEvent.
 * The order matters: createScrollView needs map to be set, and the tap filter reads scrollView.
 */
#include "app/BonusLayer.h"

#include "app/MyScrollView.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/io/SceneReader.h"
#include "engine/ui/ImageView.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"

namespace {
constexpr float DESIGN_WIDTH = FrameworkCommon::DESIGN_WIDTH;
constexpr float DESIGN_HEIGHT = FrameworkCommon::DESIGN_HEIGHT;
// The content is the band between the header and the footer.
constexpr float CONTENT_HEIGHT = 0.65f * DESIGN_HEIGHT - 200.0f;
constexpr float MIN_ZOOM = 0.5f;
constexpr float MAX_ZOOM = 3.0f;
constexpr float MAP_SCALE = 0.15f;
constexpr float TURN_TIME = 0.5f;
constexpr float TURN_ANGLE = 90.0f;
}  // namespace

BonusLayer* BonusLayer::create() { return engine::finishCreate(new BonusLayer()); }

BonusLayer::~BonusLayer() = default;

bool BonusLayer::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    engine::Node* root = engine::SceneReader::createNodeWithFile(LAYER_NAME);
    if (!root) {
        engine::log("BonusLayer: cannot build %s", LAYER_NAME);
        return false;
    }
    addChild(root);
    map = engine::SceneReader::findNode<engine::ui::ImageView>(root, "map", LAYER_NAME);
    // createScrollView takes the map out of root, so the touch picture is searched for under map
    // afterwards, not under root.
    if (!map || !createScrollView()) return false;

    auto* touch = engine::SceneReader::findNode<engine::ui::ImageView>(map, "touch", LAYER_NAME);
    if (!touch) return false;
    // The scroll view below must see the touch too, or the map could not be panned from here.
    touch->setSwallowTouches(false);
    setWidgetEvent(touch, [touch] {
        engine::log("touch");
        // RotateBy is relative, so the angles add up: four finished turns make 4 x 90 = 360
        // degrees and the picture stands as it began.
        touch->runAction(engine::RotateBy::create(TURN_TIME, TURN_ANGLE));
    });
    return true;
}

bool BonusLayer::createScrollView() {
    if (!map) {
        engine::log("BonusLayer::createScrollView: no map");
        return false;
    }
    auto* content = engine::ui::ImageView::create("white.jpg");
    if (!content) {
        engine::log("BonusLayer::createScrollView: cannot make the content");
        return false;
    }
    content->setScale9Enabled(true);
    content->setColor(engine::Color3B(255, 0, 0));
    content->setOpacity(128);
    content->setContentSize(engine::Size(DESIGN_WIDTH, CONTENT_HEIGHT));
    content->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    content->setIgnoreAnchorPointForPosition(false);

    scrollView = MyScrollView::create(engine::Size(DESIGN_WIDTH, DESIGN_HEIGHT), content);
    if (!scrollView) return false;
    scrollView->setPosition(engine::Vec2(0.0f, 0.0f));
    scrollView->setBounceEnabled(true);
    scrollView->minScale(MIN_ZOOM);
    scrollView->maxScale(MAX_ZOOM);
    addChild(scrollView);
    scrollView->setDirection(engine::ui::ScrollView::Direction::BOTH);

    // The position is in the content's own coordinates, so half its size is the centre. The zoom
    // comes on top of this scale: at 3.0 the map shows at 0.15 x 3.0 = 0.45 of its size.
    map->setScale(MAP_SCALE);
    map->setPosition(engine::Vec2(content->getContentSize().width / 2, content->getContentSize().height / 2));
    // Moved, not rebuilt: keep it alive across the change of parent and keep its actions.
    engine::RefPtr<engine::ui::ImageView> keep(map);
    map->removeFromParentAndCleanup(false);
    content->addChild(map);

    content->setPosition(engine::Vec2(DESIGN_WIDTH / 2, DESIGN_HEIGHT / 2));
    return true;
}

void BonusLayer::setWidgetEvent(engine::ui::Widget* widget, std::function<void()> callback) {
    // The layer owns the scroll view and the widget lies inside it, so the layer outlives the
    // widget's callbacks.
    FrameworkCommon::setWidgetEvent(
        widget,
        [this, callback = std::move(callback)] {
            // Checked when the tap arrives, not when the callback is set; without a scroll view
            // nothing can have been panned, so the tap goes through.
            if (scrollView && scrollView->hasTouchMoved()) return;
            if (callback) callback();
        },
        "BonusLayer");
}
