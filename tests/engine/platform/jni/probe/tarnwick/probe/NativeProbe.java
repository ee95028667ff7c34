package tarnwick.probe;

/** Loads a native library and calls its entry point, as the host does with the game's library. */
public final class NativeProbe {
    private NativeProbe() {}

    static native String echo(String text);

    public static String loadAndEcho(String libraryPath, String text) {
        System.load(libraryPath);
        return echo(text);
    }
}
