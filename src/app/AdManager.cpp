/*
 * Offers a reward video through the native host and falls back when none is ready. showMovie
 * either starts the video or goes through showErrorMessage, which grants an accepted skip or
 * schedules a notice on the main layer. The panel methods all end in hideNativeMovie, which passes
 * the request to the host and resets the index.
 */
#include "app/AdManager.h"

#include "chapters/evening_town/BlueBoxMeter24.h"
#include "data/ProgressManager.h"
#include "data/SentenceManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "framework/FrameLayer.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"
#include "minigames/DrawObjGame.h"
#include "minigames/TowerOfHanoi.h"
#include "minigames/YadokariWalk.h"

namespace {
AdManager* s_instance = nullptr;
}

// The static is set only after init succeeds, so a failed start returns null and the next call
// tries again.
AdManager* AdManager::getInstance() {
    if (!s_instance) {
        auto* manager = new AdManager();
        if (!manager->init()) {
            delete manager;
            return nullptr;
        }
        s_instance = manager;
    }
    return s_instance;
}

void AdManager::destroyInstance() {
    if (s_instance) {
        s_instance->releaseRef();
        s_instance = nullptr;
    }
}

bool AdManager::init() {
    if (!Node::init()) return false;
    // Asked once so that the host settles its consent state; the answer changes nothing here.
    NativeLauncher::usePersonalizedAds();
    return true;
}

void AdManager::showPanelView() {
    if (FrameworkCommon::runningGameScene()) hideNativeMovie();
}

void AdManager::hideAllPanelView() { hideNativeMovie(); }

void AdManager::hideNativeMovie() {
    engine::log("%d", _nativeIndex);
    NativeLauncher::hideNativeAdvance();
    _nativeIndex = -1;
}

void AdManager::showIntersAd(int /*percent*/, bool /*notice*/) {}

void AdManager::loadAdmobMovieRewardAd() { NativeLauncher::requestRewardAd(MOVIE_REWARD_ADMOB_ID); }

void AdManager::showMovie() {
    if (NativeLauncher::isLoadedRewardedVideoAd()) {
        // The reward comes later, when the host reports the end of the video.
        NativeLauncher::showRewardedVideoAd();
        SoundManager::getInstance()->pauseMusic();
        GameManager::getInstance()->createTouchBlockLayer(1.0f);
        return;
    }
    showErrorMessage();
    // Asked for on both fallback paths, skip or notice, so that a later try may find a video
    // ready.
    loadAdmobMovieRewardAd();
}

void AdManager::showErrorMessage() {
    // A skip the player already accepted is granted without a video.
    if (YadokariWalk::ClearFlg || DrawObjGame::ClearFlg || TowerOfHanoi::ClearFlg || BlueBoxMeter24::ClearFlg) {
        // One set flag among the four is enough; the flags are only read here, not cleared.
        ProgressManager::getInstance()->provideIncentive();
        return;
    }
    GameManager::getInstance()->createTouchBlockLayer(1.5f);
    // Fetched now and copied into the callback, since this local is gone when the callback runs
    // 1.2 s later.
    std::string text = SentenceManager::getInstance()->getSentence(3);
    // Run by the main layer, so a scene replaced meanwhile drops the notice with it.
    Vesk::Scene* mainLayer = SceneManager::getInstance()->getMainLayer();
    if (!mainLayer) {
        engine::log("AdManager::showErrorMessage: no main layer; no notice shown");
        return;
    }
    mainLayer->runAction(engine::Sequence::create(
        engine::DelayTime::create(1.2f), engine::CallFunc::create([text] {
            if (FrameLayer* dialog = FrameLayer::createWithText(FrameLayer::ONE_BUTTON, text, FrameLayer::fileName::WARNING))
                dialog->show();
            // Runs even when no dialog could be made. The manager is looked up afresh, so the
            // callback holds no pointer to this object.
            AdManager::getInstance()->hideNativeMovie();
        }),
        nullptr));
}
