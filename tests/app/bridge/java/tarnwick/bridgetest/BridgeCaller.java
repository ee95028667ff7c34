package tarnwick.bridgetest;

import tarnwick.host.HostActivity;
import tarnwick.host.HostAds;

/** Calls the game's entry points from Java, as the host does, on the caller's thread or its own. */
public final class BridgeCaller {
    private BridgeCaller() {}

    public static void load(String libraryPath) { System.load(libraryPath); }

    public static boolean call(String entry, String text) {
        switch (entry) {
            case "executeCpp": HostActivity.executeCpp(text); return true;
            case "provideIncentive": HostActivity.provideIncentive(); return true;
            case "showFrameLayer": HostActivity.showFrameLayer(); return true;
            case "stopVideo": HostActivity.stopVideo(); return true;
            case "showAlert": HostActivity.showAlert(text); return true;
            case "isJapan": return HostActivity.isJapan();
            case "finishPersonalized": HostAds.finishPersonalized(); return true;
            case "other.executeCpp": OtherActivity.executeCpp(text); return true;
            case "other.isJapan": return OtherActivity.isJapan();
            case "other.finishPersonalized": OtherAds.finishPersonalized(); return true;
            default: throw new IllegalArgumentException(entry);
        }
    }

    /** The same call made on a new Java thread, which this one waits for. */
    public static boolean callOnThread(final String entry, final String text) throws InterruptedException {
        final boolean[] answer = new boolean[1];
        Thread thread = new Thread(() -> answer[0] = call(entry, text), "host-ui");
        thread.start();
        thread.join();
        return answer[0];
    }
}
