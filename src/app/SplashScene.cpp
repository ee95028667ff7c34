/*
 * Holds the icon for two seconds, plays a shrink-and-grow animation on it and moves on to the
 * title, or first to the language dialog. The steps are chained by timed actions: init schedules
 * update, update runs once and queues leave.
 */
#include "app/SplashScene.h"

#include "app/NativeLauncher.h"
#include "data/Constants.h"
#include "data/DataManager.h"
#include "data/SentenceManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/io/SceneReader.h"
#include "engine/io/TextureCache.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/Device.h"
#include "engine/ui/ImageView.h"
#include "framework/SceneManager.h"

using namespace engine;

SplashScene* SplashScene::create() { return engine::finishCreate(new SplashScene()); }

SplashScene::~SplashScene() {
    // The name stays empty when init failed before finding the icon, so there is nothing to drop.
    if (!iconFile.empty()) TextureCache::getInstance().removeTextureForKey(iconFile);
}

bool SplashScene::init() {
    if (!Vesk::Scene::init()) return false;
    const char* file = Constants::SplashScene::NAME;
    Node* root = SceneReader::createNodeWithFile(file);
    if (!root) return false;
    icon = SceneReader::findNode<ui::ImageView>(root, "icon", file);
    if (!icon) return false;
    iconFile = icon->getRenderFile();
    addChild(root);

    runAction(Sequence::create(DelayTime::create(2.0f), CallFunc::create([this] { scheduleUpdate(); })));
    if (NativeLauncher::isTablet()) icon->setScale(TABLET_ICON_SCALE);
    return true;
}

void SplashScene::update(float) {
    // One frame is enough; without this the actions below would be queued again on each frame.
    unscheduleUpdate();
    log("update %d", DataManager::getInstance()->consentFinished ? 1 : 0);
    // At 1.2 s the shrink (done at 1.15 s) is over and the growth (1.3 to 2.1 s) has yet to start,
    // so it plays during the leaving fade.
    runAction(Sequence::create(DelayTime::create(1.2f), CallFunc::create([this] { leave(); })));
    icon->runAction(Sequence::create(DelayTime::create(1.0f), EaseInOut::create(ScaleBy::create(0.15f, 0.7f), 2.0f),
                                     DelayTime::create(0.15f), EaseInOut::create(ScaleTo::create(0.8f, 2.1f), 2.0f)));
}

void SplashScene::leave() {
    const bool chinese = Device::getLanguage() == LanguageType::CHINESE;
    // A stored choice skips the dialog on later starts.
    if (chinese && UserDefault::getInstance().getStringForKey(SentenceManager::LANGUAGE_KEY).empty()) {
        // The dialog stores the choice and fades to the title itself.
        icon->runAction(Sequence::create(FadeOut::create(1.0f), DelayTime::create(0.5f),
                                         CallFunc::create([] { SentenceManager::getInstance()->setupChineseLanguage(); })));
        return;
    }
    SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
}
