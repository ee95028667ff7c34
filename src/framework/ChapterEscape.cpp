#include "framework/ChapterEscape.h"

#include "app/AdManager.h"
#include "app/NativeLauncher.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "framework/BaseLayer.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

void ChapterEscape::play(engine::Node* view, const Timing& timing) {
    GameScene* scene = FrameworkCommon::runningGameScene();
    if (!scene) {
        engine::log("ChapterEscape: no play scene is running; the chapter's end has nowhere to go");
        return;
    }
    if (view) view->runAction(engine::EaseIn::create(engine::ScaleTo::create(timing.zoomTime, timing.zoomScale), timing.zoomRate));
    BaseLayer* overlay = BaseLayer::create(engine::Color4B(255, 255, 255, 255));
    if (!overlay) return;
    overlay->setName(OVERLAY_NAME);
    overlay->setOpacity(0);
    overlay->setColor(engine::Color3B(0, 0, 0));
    SoundManager::getInstance()->stopMusic(MUSIC_FADE);
    NativeLauncher::hideFooterBanner();
    NativeLauncher::hideHeaderBanner();
    scene->hiddenButtons();
    // The ad step and the scene change run on the play scene, which outlives the close-up.
    engine::RefPtr<GameScene> game(scene);
    overlay->runAction(engine::Sequence::create(
        timing.overlayWait > 0 ? engine::DelayTime::create(timing.overlayWait) : nullptr, engine::FadeIn::create(timing.overlayFade),
        engine::DelayTime::create(timing.overlayHold), engine::CallFunc::create([game] {
            AdManager::getInstance()->setFlg(true);
            AdManager::getInstance()->showIntersAd(100, false);
            game->runAction(engine::Sequence::create(engine::DelayTime::create(AD_WAIT), engine::CallFunc::create([] {
                GameManager::getInstance()->endIgnoringInteractionEvents();
                SceneManager::getInstance()->sceneWithFade(SceneManager::GAME, SCENE_FADE,
                                                           engine::Color3B(255, 255, 255));
            })));
        })));
    // On the scene itself, as its last child: over the whole screen and over the header and
    // footer, which a timed block shows again before the scene changes ("layer" sits 200 up and
    // under both bars).
    scene->addChild(overlay);
}
