#include "app/AdManager.h"

#include "engine/base/Log.h"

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
