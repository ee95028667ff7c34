#include "framework/CloseUpLayer.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"

bool CloseUpLayer::beginCloseUp(const std::string& layerName) {
    layerFile = layerName;
    if (!ObjectLayer::init(engine::Rect(0, 0, WIDTH, HEIGHT))) return false;
    return loadViews(layerName, {"front"}, true);
}

void CloseUpLayer::endCloseUp(const std::string& barName) {
    loadLayer();
    show();
    std::string name = barName;
    if (name.empty()) name = layerFile.substr(0, layerFile.rfind('.'));
    adjusumentBarSize(name);
}

bool CloseUpLayer::initCloseUp(const std::string& layerName) {
    if (!beginCloseUp(layerName)) return false;
    endCloseUp();
    return true;
}

void CloseUpLayer::after(float seconds, std::function<void()> step) {
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(step))));
}

void CloseUpLayer::closeAfter(float seconds) {
    CloseUpLayer* self = this;
    after(seconds, [self] {
        if (GameScene* game = FrameworkCommon::runningGameScene()) game->removeObjectLayerIfTop(self);
    });
}

void CloseUpLayer::closeUnderFade(float seconds) {
    CloseUpLayer* self = this;
    after(seconds, [self] {
        // The fade is the scene's and outlives the layer: it holds the layer until its callback.
        engine::RefPtr<CloseUpLayer> held(self);
        SceneManager::getInstance()->fade([held] {
            if (GameScene* game = FrameworkCommon::runningGameScene()) game->removeObjectLayerIfTop(held.get());
        });
    });
}
