package tarnwick.host;

/** Stand-in for the host activity: records each call; the answers are set by the setters. */
public final class HostActivity {
    private static float frameOutHeight = 0.0f;

    private HostActivity() {}

    public static void jumpUrl(String url) { CallLog.record("HostActivity", "jumpUrl", url); }
    public static void deletePush(int id) { CallLog.record("HostActivity", "deletePush", id); }
    public static void createView(float seconds) { CallLog.record("HostActivity", "createView", seconds); }
    public static void vibration(float value) { CallLog.record("HostActivity", "vibration", value); }
    public static void shortVibration(float value) { CallLog.record("HostActivity", "shortVibration", value); }
    public static void showReviewAlart() { CallLog.record("HostActivity", "showReviewAlart"); }
    public static void setMultipleTouchEnabled(boolean enabled) {
        CallLog.record("HostActivity", "setMultipleTouchEnabled", enabled);
    }

    public static float getFrameOutHeight() {
        CallLog.record("HostActivity", "getFrameOutHeight");
        return frameOutHeight;
    }

    public static void setFrameOutHeight(float height) { frameOutHeight = height; }

    // Entry points into the game's native library.
    public static native void executeCpp(String text);
    public static native void provideIncentive();
    public static native void showFrameLayer();
    public static native void stopVideo();
    public static native void showAlert(String text);
    public static native boolean isJapan();

    public static void reset() { frameOutHeight = 0.0f; }
}
