#include "chapters/evening_town/BlueBoxMeter24.h"

#include "engine/base/Create.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameScene.h"

int BlueBoxMeter24::count = 0;
bool BlueBoxMeter24::ClearFlg = false;

BlueBoxMeter24* BlueBoxMeter24::create() { return engine::finishCreate(new BlueBoxMeter24()); }

BlueBoxMeter24::~BlueBoxMeter24() { ClearFlg = false; }

bool BlueBoxMeter24::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, FrameworkCommon::DESIGN_WIDTH, 736))) return false;
    if (!loadViews(LAYER_NAME, {"front"}, false)) return false;
    gameSkip = findNode<engine::ui::Widget>(views.at(0), "gameSkip", LAYER_NAME);
    if (!gameSkip) return false;
    loadLayer();
    return true;
}

bool BlueBoxMeter24::canShowHint() { return gameSkip && gameSkip->isVisible(); }

void BlueBoxMeter24::incentive() {
    if (!ClearFlg) return;
    ClearFlg = false;
    if (auto* game = FrameworkCommon::runningGameScene()) game->removeObjectLayerIfTop(this);
}
