package tarnwick.host;

/**
 * Stand-in for the host's advertising class: records each call; the answers are set by the
 * setters. The finished-video flag is the one that setRewardedVideoAdFlg sets.
 */
public final class HostAds {
    private static boolean loadedRewardedVideoAd = false;
    private static boolean rewardedVideoAdFlg = false;
    private static boolean personalizedAds = false;
    private static boolean tablet = false;

    private HostAds() {}

    public static void hideFooterBanner() { CallLog.record("HostAds", "hideFooterBanner"); }
    public static void hideHeaderBanner() { CallLog.record("HostAds", "hideHeaderBanner"); }
    public static void showRewardedVideoAd() { CallLog.record("HostAds", "showRewardedVideoAd"); }

    public static boolean isLoadedRewardedVideoAd() {
        CallLog.record("HostAds", "isLoadedRewardedVideoAd");
        return loadedRewardedVideoAd;
    }

    public static boolean isFinishRewardedVideoAd() {
        CallLog.record("HostAds", "isFinishRewardedVideoAd");
        return rewardedVideoAdFlg;
    }

    public static void setRewardedVideoAdFlg(boolean flag) {
        CallLog.record("HostAds", "setRewardedVideoAdFlg", flag);
        rewardedVideoAdFlg = flag;
    }

    public static boolean usePersonalizedAds() {
        CallLog.record("HostAds", "usePersonalizedAds");
        return personalizedAds;
    }

    public static boolean isTablet() {
        CallLog.record("HostAds", "isTablet");
        return tablet;
    }

    public static void setLoadedRewardedVideoAd(boolean loaded) { loadedRewardedVideoAd = loaded; }
    public static void setPersonalizedAds(boolean personalized) { personalizedAds = personalized; }
    public static void setTablet(boolean isTablet) { tablet = isTablet; }

    // Entry point into the game's native library.
    public static native void finishPersonalized();

    public static void reset() {
        loadedRewardedVideoAd = false;
        rewardedVideoAdFlg = false;
        personalizedAds = false;
        tablet = false;
    }
}
