/*
 * Builds a close-up in two halves and provides its timed closings. beginCloseUp creates the layer
 * and loads its front view, the subclass then binds its widgets, and endCloseUp draws, shows and
 * dresses the bars; the order matters because a subclass's loadLayer may use those widgets. The
 * closings wait through after and check the running scene's top layer only once the wait is over.
 */
#include "framework/CloseUpLayer.h"

#include "app/NativeLauncher.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"

bool CloseUpLayer::beginCloseUp(const std::string& layerName) {
    // Kept before anything can fail: endCloseUp derives the bar name from it and the widget
    // lookups pass it on.
    layerFile = layerName;
    if (!ObjectLayer::init(engine::Rect(0, 0, WIDTH, HEIGHT))) return false;
    return loadViews(layerName, {"front"}, true);
}

void CloseUpLayer::endCloseUp(const std::string& barName) {
    loadLayer();
    show();
    std::string name = barName;
    // Cuts at the last dot: "desk.csb" gives "desk", and a name without a dot stays whole, since
    // rfind's npos keeps every character.
    if (name.empty()) name = layerFile.substr(0, layerFile.rfind('.'));
    adjusumentBarSize(name);
}

bool CloseUpLayer::initCloseUp(const std::string& layerName) {
    if (!beginCloseUp(layerName)) return false;
    endCloseUp();
    return true;
}

void CloseUpLayer::fitToDevice(const DeviceFit& fit) {
    engine::ui::Widget* view = front();
    if (!view) return;
    if (NativeLauncher::isTablet()) {
        view->setScale(fit.tabletScale);
        view->setPositionY(view->getPositionY() - fit.tabletDrop);
    } else {
        view->setScale(fit.phoneScale);
        view->setPositionY(view->getPositionY() - fit.phoneDrop);
        if (engine::Node* topBar = view->getChildByName("obj_top")) topBar->setScaleY(fit.phoneTopBarScaleY);
    }
}

void CloseUpLayer::after(float seconds, std::function<void()> step) {
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(step))));
}

void CloseUpLayer::closeAfter(float seconds, int layers) {
    CloseUpLayer* self = this;
    after(seconds, [self, layers] {
        GameScene* game = FrameworkCommon::runningGameScene();
        if (game && game->getCurrentObjectLayer() == self) game->removeObjectLayer(layers);
    });
}

void CloseUpLayer::closeUnderFade(float seconds, std::function<void()> atBlack) {
    CloseUpLayer* self = this;
    after(seconds, [self, atBlack] {
        // The fade is the scene's and outlives the layer: it holds the layer until its callback.
        engine::RefPtr<CloseUpLayer> held(self);
        SceneManager::getInstance()->fade([held, atBlack] {
            GameScene* game = FrameworkCommon::runningGameScene();
            // Tested when the fade calls back, since the top layer may have changed meanwhile;
            // then neither atBlack nor the pop runs.
            if (!game || game->getCurrentObjectLayer() != held.get()) return;
            if (atBlack) atBlack();
            game->removeObjectLayer();
        });
    });
}
