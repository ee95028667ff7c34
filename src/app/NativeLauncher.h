#pragma once
// The game's calls into its Android host: static methods of the host activity and of the host's
// advertising class, looked up by the class paths of AppSettings. A method the host lacks is
// skipped without a word from the game (the engine's bridge logs the failed lookup) and the call
// answers false or 0.0. Main thread only.

#include <string>

#include "app/AppSettings.h"

class NativeLauncher {
public:
    // A link text that lives in the settings: read when it is used, so that a settings file
    // loaded after start-up still counts.
    struct Link {
        const std::string& (AppSettings::*getter)() const;
        operator std::string() const { return (AppSettings::getInstance()->*getter)(); }
        std::string str() const { return *this; }
    };

    struct Url {
        // The developer's page in the store.
        static constexpr Link ABOUT_AS{&AppSettings::getAboutAsUrl};
        // The maker's page on the social network.
        static constexpr Link TWITTER{&AppSettings::getTwitterUrl};
        // Store pages of other products: the one the menu opens, the one the clear scene and the
        // result panel open.
        static constexpr Link MENU_STORE{&AppSettings::getMenuStoreUrl};
        static constexpr Link CLEAR_STORE{&AppSettings::getClearStoreUrl};
    };

    // The most the host may report for the band outside the design area: half the design height.
    static constexpr float MAX_FRAME_OUT_HEIGHT = 692.5f;

    // Host activity.
    static void jumpUrl(const std::string& url);
    // Cancels the scheduled local notification (always number 1).
    static void cancel();
    static void createView(float seconds);
    // Only while the vibration setting is on; the float passed is the "vibrationValue" setting.
    static void vibration();
    static void shortVibration();
    static void showReviewAlart();
    // Clamped to [0, MAX_FRAME_OUT_HEIGHT]; 0.0 when the host lacks the method.
    static float getFrameOutHeight();
    static void setMultipleTouchEnabled(bool enabled);

    // Host advertising class. Banners are never shown: the show calls hide as well.
    static void showFooterBanner();
    static void hideFooterBanner();
    static void showHeaderBanner();
    static void hideHeaderBanner();
    static void showRewardedVideoAd();
    static bool isLoadedRewardedVideoAd();
    static bool isFinishRewardedVideoAd();
    static void setRewardedVideoAdFlg(bool flag);
    static bool usePersonalizedAds();
    static bool isTablet();

    // Answered here, without the host.
    static bool isPhoneX() { return false; }
    static float getVersion() { return 0.0f; }
    static void hideNativeAdvance() {}
    static void requestRewardAd(const std::string& /*adUnitId*/) {}
};
