/*
 * Builds a room of four walls from a scene file described by `form`, and drops the listed textures
 * when the room is destroyed. init() loads the walls, lets setupWalls() fetch its widgets, and
 * dresses and starts the room only if none was missing. The walls sit in `views` in the order
 * front, right, back, left, and a direction is an index into it.
 */
#include "framework/RoomLayer.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "framework/LayerDress.h"

namespace {
// The node at the path of names below the node, or null.
const engine::Node* below(const engine::Node* node, const std::string& path) {
    // "a/b" looks up "a" and then "b" below it; a name that is not found makes the node null and
    // ends the walk.
    size_t start = 0;
    while (node && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        node = node->getChildByName(name);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return node;
}
}  // namespace

RoomLayer::~RoomLayer() {
    for (engine::ui::Widget* side : views)
        for (const std::string& path : form.wallTextures) LayerDress::forgetTexture(below(side, path));
    // init() can fail before the walls are loaded, so the direction is checked before wall()
    // indexes `views`.
    for (const auto& [direction, path] : form.moreTextures)
        if (static_cast<size_t>(direction) < views.size()) LayerDress::forgetTexture(below(wall(direction), path));
}

bool RoomLayer::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, ROOM_WIDTH, ROOM_HEIGHT))) return false;
    if (!loadViews(form.sceneFile, {"front", "right", "back", "left"}, true)) return false;
    setupWalls();
    // widget() and rootWidget() only set this flag, so setupWalls() runs to its end and this one
    // test covers its lookups.
    if (missingWidget) {
        engine::log("%s: the room is not built, its scene file lacks a widget", form.sceneFile);
        return false;
    }
    loadImages();
    loadLayer();
    moveObject();
    scheduleUpdate();
    return true;
}

const char* RoomLayer::wallName(int direction) {
    static const char* const NAMES[WALLS] = {"front", "right", "back", "left"};
    // The mask wraps the direction: 4 gives "front" and -1 gives "left". wall() does not wrap.
    return NAMES[direction & 3];
}

void RoomLayer::setShown(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

engine::ui::Widget* RoomLayer::wall(int direction) const { return views.at(static_cast<size_t>(direction)); }

engine::ui::Widget* RoomLayer::widget(int direction, const std::string& name) {
    auto* found =
        findNode<engine::ui::Widget>(sceneRoot, std::string(wallName(direction)) + "/" + name, form.sceneFile);
    if (!found) missingWidget = true;
    return found;
}

engine::ui::Widget* RoomLayer::rootWidget(const std::string& name) {
    auto* found = findNode<engine::ui::Widget>(sceneRoot, name, form.sceneFile);
    if (!found) missingWidget = true;
    return found;
}

void RoomLayer::loadImages() {
    bool tall = form.tallScreen ? form.tallScreen() : LayerDress::isTallScreen();
    // Stops at the shorter list, so walls without an entry in `bandViews` keep their bars as
    // loaded.
    for (size_t i = 0; i < views.size() && i < form.bandViews.size(); ++i) {
        engine::ui::Widget* side = views.at(i);
        std::string view = form.bandViews[i];
        LayerDress::dressBar(dynamic_cast<engine::ui::ImageView*>(side->getChildByName("object_top")),
                             form.topBand ? std::string(form.topBand) : view + " 3.png", true, tall);
        LayerDress::dressBar(dynamic_cast<engine::ui::ImageView*>(side->getChildByName("object_bottom")),
                             view + " 4.png", true, tall);
    }
}
