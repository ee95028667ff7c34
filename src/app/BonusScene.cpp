/*
 * Builds the bonus map scene from the scene file's nodes and a BonusLayer added after them; init
 * fails if either cannot be made.
 */
#include "app/BonusScene.h"

#include "app/BonusLayer.h"
#include "app/NativeLauncher.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/io/SceneReader.h"
#include "engine/ui/Widget.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"

namespace {
constexpr const char* SCENE_FILE = "BonusScene.csb";
}

BonusScene* BonusScene::create() { return engine::finishCreate(new BonusScene()); }

BonusScene::~BonusScene() = default;

bool BonusScene::init() {
    if (!Vesk::Scene::init()) return false;
    engine::Node* root = engine::SceneReader::createNodeWithFile(SCENE_FILE);
    if (!root) {
        engine::log("BonusScene: cannot build %s", SCENE_FILE);
        return false;
    }
    addChild(root);
    // Pinching the map takes two fingers, so multiple touch is switched on before the layer with
    // the scroll view is made.
    NativeLauncher::setMultipleTouchEnabled(true);
    BonusLayer* map = BonusLayer::create();
    if (!map) return false;
    addChild(map);
    return true;
}

void BonusScene::setWidgetEvent(engine::ui::Widget* button, std::function<void()> callback) {
    FrameworkCommon::setWidgetEvent(button, std::move(callback), "BonusScene");
}
