#include "app/AdManager.h"

#include "chapters/evening_town/BlueBoxMeter24.h"
#include "data/ProgressManager.h"
#include "engine/base/Log.h"
#include "minigames/DrawObjGame.h"
#include "minigames/TowerOfHanoi.h"
#include "minigames/YadokariWalk.h"

namespace {
AdManager* s_instance = nullptr;
}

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
        return;
    }
    showErrorMessage();
    loadAdmobMovieRewardAd();
}

void AdManager::showErrorMessage() {
    // A skip the player already accepted is granted without a video.
    if (YadokariWalk::ClearFlg || DrawObjGame::ClearFlg || TowerOfHanoi::ClearFlg || BlueBoxMeter24::ClearFlg) {
        ProgressManager::getInstance()->provideIncentive();
        return;
    }
}
