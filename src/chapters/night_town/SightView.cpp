/*
 * Builds a draggable, magnified view out of the scene file's "map" picture. beginSight loads the
 * scene, finds the map and calls createScrollView, which puts a copy on a black field inside a
 * scroll view and drops the original. Subclasses call beginSight first in init and read field
 * afterwards. The constructor and destructor bracket the item bar's change, so it is undone
 * however the view ends.
 */
#include "chapters/night_town/SightView.h"

#include "app/MyScrollView.h"
#include "data/ItemManager.h"
#include "engine/base/Color3B.h"
#include "engine/io/TextureCache.h"
#include "engine/ui/ImageView.h"
#include "framework/FrameworkCommon.h"

SightView::SightView() { ItemManager::getInstance()->hidden(false); }

SightView::~SightView() {
    ItemManager::getInstance()->hidden(true);
    // The name is empty if the map was not found, and then there is no texture to remove.
    if (!mapFile.empty()) engine::TextureCache::getInstance().removeTextureForKey(mapFile);
}

bool SightView::beginSight(const std::string& layerName, const engine::Vec2& start) {
    // Stored first, because createScrollView reads it while the other overload runs.
    fieldStart = start;
    return beginSight(layerName);
}

bool SightView::beginSight(const std::string& layerName) {
    if (!beginCloseUp(layerName)) return false;
    map = findNode<engine::ui::ImageView>(sceneRoot, "map", layerFile);
    if (!map) return false;
    mapFile = map->getRenderFile();
    createScrollView();
    // createScrollView returns nothing, so a failed copy or window shows up here as a null
    // sightWindow.
    return sightWindow != nullptr;
}

void SightView::createScrollView() {
    if (!map || sightWindow) return;
    // Copied before the original leaves its parent further down.
    auto* copy = dynamic_cast<engine::ui::ImageView*>(map->clone());
    if (!copy) return;

    field = engine::ui::ImageView::create("white.jpg");
    field->setScale9Enabled(true);
    field->setColor(engine::Color3B::BLACK);
    field->setOpacity(255);
    field->setContentSize(FrameworkCommon::designSize());
    field->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    field->setIgnoreAnchorPointForPosition(false);

    sightWindow = MyScrollView::create(FrameworkCommon::designSize(), field);
    if (!sightWindow) return;
    // The middle of a field of design size. Scale 0.5 under a zoom of 4 gives the doubled map.
    copy->setPosition(engine::Vec2(FrameworkCommon::DESIGN_WIDTH / 2, FrameworkCommon::DESIGN_HEIGHT / 2));
    copy->setScale(MAP_SCALE);

    sightWindow->setPosition(engine::Vec2(0.0f, 0.0f));
    sightWindow->setBounceEnabled(false);
    sightWindow->setClippingEnabled(false);
    // Equal limits pin the zoom, leaving dragging as the player's only control.
    sightWindow->minScale(ZOOM);
    sightWindow->maxScale(ZOOM);
    // Over the layer itself, whose own listener would take the touches below the design
    // area's middle, and under the scene file's own pictures and buttons.
    addChild(sightWindow);
    if (sceneRoot) sceneRoot->setLocalZOrder(1);
    sightWindow->setZoomScale(ZOOM);
    sightWindow->setDirection(engine::ui::ScrollView::Direction::BOTH);

    field->addChild(copy);
    sightWindow->setInnerContainerPosition(fieldStart);
    map->removeFromParent();
    // Removal may destroy the picture, so the pointer is cleared; a repeated call then returns at
    // the top.
    map = nullptr;
}
