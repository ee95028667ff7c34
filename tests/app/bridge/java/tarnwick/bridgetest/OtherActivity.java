package tarnwick.bridgetest;

/** A host activity under another class path that declares only some of the entry points. */
public final class OtherActivity {
    private OtherActivity() {}

    public static native void executeCpp(String text);
    public static native boolean isJapan();
}
