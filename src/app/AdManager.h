#pragma once
// The game's side of advertising. No banner, panel or interstitial is ever shown: what remains
// is the one consent query at creation, the panel-hide log line and the reward-video request
// with its fallback notice. Main thread only.

#include <string>

#include "app/NativeLauncher.h"
#include "engine/core/Node.h"

class AdManager : public engine::Node {
public:
    // The reward-video ad unit, a setting.
    static constexpr NativeLauncher::Link MOVIE_REWARD_ADMOB_ID{&AppSettings::getMovieRewardAdUnitId};

    // Created on the first call, which asks the host usePersonalizedAds once.
    static AdManager* getInstance();
    static void destroyInstance();

    // In the play scene: hideNativeMovie(); elsewhere nothing.
    void showPanelView();
    void hideAllPanelView();
    // Logs the panel index ("%d"), tells the host to hide it and forgets it.
    void hideNativeMovie();
    // Shows nothing and changes nothing.
    void showIntersAd(int percent, bool notice);

    void setFlg(bool flag) { _flg = flag; }
    bool getFlg() const { return _flg; }

    // Plays a reward video when the host has one ready; otherwise the fallback and a new request.
    void showMovie();
    // A pending mini-game skip is granted at once; otherwise a one-button notice after 1.2 s.
    void showErrorMessage();
    void loadAdmobMovieRewardAd();

    bool init() override;

private:
    AdManager() = default;

    bool _flg = false;
    int _nativeIndex = -1;
};
