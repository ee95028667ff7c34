package tarnwick.bridgetest;

/** A host advertising class under another class path. */
public final class OtherAds {
    private OtherAds() {}

    public static native void finishPersonalized();
}
