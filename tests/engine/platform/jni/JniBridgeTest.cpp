/*
 * Drives the bridge against a real VM: arguments and results of each type, text conversion, failed
 * lookups, Java exceptions, foreign threads and native libraries. A test calls a static Java
 * method through the bridge, then compares the answer, the calls the host recorded and the log.
 * The fixture empties the records and the log beforehand, so an exact list of calls also proves
 * that nothing else arrived.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "JavaVmTest.h"
#include "engine/base/Log.h"
#include "engine/platform/JniBridge.h"

using engine::JniBridge;

namespace {

// JNI class names use slashes; the lookup test below shows that the dotted form is not found.
const char* kActivity = "tarnwick/host/HostActivity";
const char* kAds = "tarnwick/host/HostAds";

using Calls = std::vector<std::u16string>;

TEST_F(JavaVmTest, ActivityCallsArriveWithTheirArguments) {
    EXPECT_TRUE(JniBridge::callStaticVoidMethod(kActivity, "jumpUrl", "(Ljava/lang/String;)V",
                                                std::string("https://example.com/app?id=1")));
    EXPECT_TRUE(JniBridge::callStaticVoidMethod(kActivity, "deletePush", "(I)V", 1));
    // The float arguments here, such as 12.5 and -1.25, are exact in binary, so the text Java
    // prints for them can be compared literally.
    EXPECT_TRUE(JniBridge::callStaticVoidMethod(kActivity, "createView", "(F)V", 12.5f));
    EXPECT_TRUE(JniBridge::callStaticVoidMethod(kActivity, "vibration", "(F)V", 0.0f));
    EXPECT_TRUE(JniBridge::callStaticVoidMethod(kActivity, "shortVibration", "(F)V", -1.25f));
    EXPECT_TRUE(JniBridge::callStaticVoidMethod(kActivity, "showReviewAlart", "()V"));
    EXPECT_TRUE(JniBridge::callStaticVoidMethod(kActivity, "setMultipleTouchEnabled", "(Z)V", true));
    EXPECT_EQ(JniBridge::callStaticFloatMethod(kActivity, "getFrameOutHeight", "()F"), 0.0f);
    // This setter leaves no record, so the list below ends with the two getFrameOutHeight queries
    // alone.
    JniBridge::callStaticVoidMethod(kActivity, "setFrameOutHeight", "(F)V", 42.75f);
    EXPECT_EQ(JniBridge::callStaticFloatMethod(kActivity, "getFrameOutHeight", "()F"), 42.75f);

    EXPECT_EQ(hostCalls(), (Calls{u"HostActivity.jumpUrl(https://example.com/app?id=1)",
                                  u"HostActivity.deletePush(1)", u"HostActivity.createView(12.5)",
                                  u"HostActivity.vibration(0.0)", u"HostActivity.shortVibration(-1.25)",
                                  u"HostActivity.showReviewAlart()",
                                  u"HostActivity.setMultipleTouchEnabled(true)",
                                  u"HostActivity.getFrameOutHeight()", u"HostActivity.getFrameOutHeight()"}));
    // Successful calls write nothing to the log.
    EXPECT_EQ(engine::Log::lines().size(), 0u);
}

TEST_F(JavaVmTest, AdvertisingCallsGiveTheAnswersTheHostChose) {
    EXPECT_TRUE(JniBridge::callStaticVoidMethod(kAds, "hideFooterBanner", "()V"));
    EXPECT_TRUE(JniBridge::callStaticVoidMethod(kAds, "hideHeaderBanner", "()V"));
    EXPECT_TRUE(JniBridge::callStaticVoidMethod(kAds, "showRewardedVideoAd", "()V"));
    const struct {
        const char* query;
        const char* setter;
    } flags[] = {{"isLoadedRewardedVideoAd", "setLoadedRewardedVideoAd"},
                 {"isFinishRewardedVideoAd", "setRewardedVideoAdFlg"},
                 {"usePersonalizedAds", "setPersonalizedAds"},
                 {"isTablet", "setTablet"}};
    // Each flag starts false from the reset in SetUp, so the change to true can only come from its
    // setter. Testing all four also shows that no setter moves a flag whose turn comes later.
    for (const auto& f : flags) {
        EXPECT_FALSE(JniBridge::callStaticBooleanMethod(kAds, f.query, "()Z")) << f.query;
        JniBridge::callStaticVoidMethod(kAds, f.setter, "(Z)V", true);
        EXPECT_TRUE(JniBridge::callStaticBooleanMethod(kAds, f.query, "()Z")) << f.query;
    }
    JniBridge::callStaticVoidMethod(kAds, "setRewardedVideoAdFlg", "(Z)V", false);
    EXPECT_FALSE(JniBridge::callStaticBooleanMethod(kAds, "isFinishRewardedVideoAd", "()Z"));

    Calls calls = hostCalls();
    // Guards the iterator arithmetic below, which would run past the end of a shorter list.
    ASSERT_GE(calls.size(), 6u);
    // The six entries are the three void calls, both queries of the first flag and the first query
    // of the second. The setter between the two equal queries leaves no record, while
    // setRewardedVideoAdFlg does, as the last check shows.
    EXPECT_EQ(Calls(calls.begin(), calls.begin() + 6),
              (Calls{u"HostAds.hideFooterBanner()", u"HostAds.hideHeaderBanner()",
                     u"HostAds.showRewardedVideoAd()", u"HostAds.isLoadedRewardedVideoAd()",
                     u"HostAds.isLoadedRewardedVideoAd()", u"HostAds.isFinishRewardedVideoAd()"}));
    EXPECT_EQ(calls.back(), u"HostAds.isFinishRewardedVideoAd()");
    EXPECT_EQ(calls[calls.size() - 2], u"HostAds.setRewardedVideoAdFlg(false)");
}

TEST_F(JavaVmTest, TextCrossesTheBridgeIntactInBothDirections) {
    // The rows cover what JNI's modified UTF-8 treats differently from standard UTF-8: characters
    // beyond 16 bits, which it writes as two surrogates, and the null character, which it writes
    // as two bytes. The last row passes its length of 3 because a plain literal would end at the
    // null and leave just "a".
    const struct {
        std::string utf8;
        std::u16string utf16;
    } texts[] = {
        {"日本語", u"日本語"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},  // an emoji: a surrogate pair in Java
        {"link 日本語 \xF0\x9F\x98\x80 ünï", u"link 日本語 \U0001F600 ünï"},
        {"", u""},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.utf8);
        // Cleared in every round, so the record holds this text's call alone.
        callHost("tarnwick/host/CallLog", "clear");
        ASSERT_TRUE(JniBridge::callStaticVoidMethod(kActivity, "jumpUrl", "(Ljava/lang/String;)V", t.utf8));
        EXPECT_EQ(hostCalls(), Calls{u"HostActivity.jumpUrl(" + t.utf16 + u")"});

        // Java to native, from a string made by plain JNI.
        jstring made = env()->NewString(reinterpret_cast<const jchar*>(t.utf16.data()),
                                        static_cast<jsize>(t.utf16.size()));
        // Reading a string that plain JNI built tests this direction without relying on the
        // bridge's own conversion to Java.
        EXPECT_EQ(JniBridge::jstringToString(env(), made), t.utf8);
        env()->DeleteLocalRef(made);

        // There and back through a Java method that answers its default.
        EXPECT_EQ(JniBridge::callStaticStringMethod("java/lang/System", "getProperty",
                                                    "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                                                    "tarnwick.absent", t.utf8),
                  t.utf8);
    }
    // A null reference reads as an empty string, so a caller cannot tell it from empty text.
    EXPECT_EQ(JniBridge::jstringToString(env(), nullptr), "");
}

TEST_F(JavaVmTest, ResultsOfEachTypeComeBack) {
    EXPECT_EQ(JniBridge::callStaticIntMethod("java/lang/Integer", "parseInt", "(Ljava/lang/String;)I", "-42"), -42);
    EXPECT_EQ(JniBridge::callStaticStringMethod("java/lang/Integer", "toString", "(I)Ljava/lang/String;", 1385), "1385");
    EXPECT_EQ(JniBridge::callStaticFloatMethod("java/lang/Float", "parseFloat", "(Ljava/lang/String;)F", "2.5"), 2.5f);
    // parseBoolean ignores case and answers false for any other text without throwing, so both
    // lines test the result and not an error path.
    EXPECT_TRUE(JniBridge::callStaticBooleanMethod("java/lang/Boolean", "parseBoolean", "(Ljava/lang/String;)Z", "TRUE"));
    EXPECT_FALSE(JniBridge::callStaticBooleanMethod("java/lang/Boolean", "parseBoolean", "(Ljava/lang/String;)Z", "no"));
    EXPECT_EQ(JniBridge::callStaticStringMethod("java/lang/String", "valueOf", "(Z)Ljava/lang/String;", false), "false");
}

TEST_F(JavaVmTest, FailedLookupsCallNothingAndGiveTheEmptyAnswer) {
    // The first three rows pass the signature check and fail in Java's lookup, which logs the full
    // name. The last three are refused because the signature does not fit the C++ call: "(I)Z"
    // wants an argument that is not given, "()I" returns an int where a boolean is asked for, and
    // "Z" has no parameter list.
    const struct {
        const char* what;
        const char* classPath;
        const char* method;
        const char* signature;
        const char* logged;
    } cases[] = {
        {"missing class", "tarnwick/host/Missing", "isTablet", "()Z", "JniBridge: class not found: tarnwick/host/Missing"},
        {"dotted class path", "tarnwick.host.HostAds", "isTablet", "()Z", "JniBridge: class not found: tarnwick.host.HostAds"},
        {"missing method", kAds, "isPhone", "()Z", "JniBridge: static method not found: tarnwick/host/HostAds.isPhone()Z"},
        {"wrong signature", kAds, "isTablet", "(I)Z", "does not agree"},
        {"signature unknown to Java", kAds, "isTablet", "()I", "does not agree"},
        {"malformed signature", kAds, "isTablet", "Z", "does not agree"},
    };
    for (const auto& c : cases) {
        // Cleared for each row, or a message from an earlier row could satisfy the check.
        engine::Log::clear();
        EXPECT_FALSE(JniBridge::callStaticBooleanMethod(c.classPath, c.method, c.signature)) << c.what;
        EXPECT_TRUE(engine::Log::contains(c.logged)) << c.what;
    }
    // The Java method exists with another signature than asked.
    engine::Log::clear();
    // "()F" fits a float call, so this one passes the signature check and fails only when Java
    // looks for the method.
    EXPECT_EQ(JniBridge::callStaticFloatMethod(kAds, "isTablet", "()F"), 0.0f);
    EXPECT_TRUE(engine::Log::contains("JniBridge: static method not found: tarnwick/host/HostAds.isTablet()F"));
    // Arguments that disagree with the signature are refused before Java sees them.
    EXPECT_FALSE(JniBridge::callStaticVoidMethod(kActivity, "deletePush", "(I)V", 1.5f));
    EXPECT_FALSE(JniBridge::callStaticVoidMethod(kActivity, "deletePush", "(I)V"));
    EXPECT_FALSE(JniBridge::callStaticVoidMethod(kActivity, "jumpUrl", "(Ljava/lang/String;)V", 3));
    // The return type is checked as well: the method exists as "()F", but it is not called to
    // deliver an int.
    EXPECT_EQ(JniBridge::callStaticIntMethod(kActivity, "getFrameOutHeight", "()F"), 0);
    EXPECT_EQ(JniBridge::callStaticStringMethod("tarnwick/host/None", "x", "()Ljava/lang/String;"), "");

    // deletePush, jumpUrl and getFrameOutHeight all leave a record when they run, so an empty list
    // proves that none of the refused calls reached Java.
    EXPECT_TRUE(hostCalls().empty());
    EXPECT_FALSE(env()->ExceptionCheck());
}

TEST_F(JavaVmTest, AJavaExceptionIsClearedAndLogged) {
    // The 0 could also be a parsed value; only the log line tells the failure apart.
    EXPECT_EQ(JniBridge::callStaticIntMethod("java/lang/Integer", "parseInt", "(Ljava/lang/String;)I", "x"), 0);
    // Most JNI functions must not be called while an exception is pending, so the bridge has to
    // clear it before it returns.
    EXPECT_FALSE(env()->ExceptionCheck());
    EXPECT_TRUE(engine::Log::contains(
        "JniBridge: Java exception in java/lang/Integer.parseInt(Ljava/lang/String;)I: "
        "java.lang.NumberFormatException"));
    // The next call works as usual.
    EXPECT_TRUE(JniBridge::callStaticVoidMethod(kActivity, "deletePush", "(I)V", 1));
    EXPECT_EQ(hostCalls(), Calls{u"HostActivity.deletePush(1)"});

    // An exception that other code left pending is reported and does not stop the call.
    jclass runtime = env()->FindClass("java/lang/IllegalStateException");
    // ThrowNew only marks the exception as pending and returns. DeleteLocalRef is among the few
    // JNI functions allowed in that state, so the next line is valid.
    env()->ThrowNew(runtime, "left over");
    env()->DeleteLocalRef(runtime);
    EXPECT_TRUE(JniBridge::callStaticVoidMethod(kActivity, "deletePush", "(I)V", 2));
    // The text names the call that found the exception, with "before" to show that this call did
    // not throw it.
    EXPECT_TRUE(engine::Log::contains(
        "JniBridge: Java exception in a call before tarnwick/host/HostActivity.deletePush: "
        "java.lang.IllegalStateException: left over"));
    EXPECT_EQ(hostCalls().back(), u"HostActivity.deletePush(2)");
}

TEST_F(JavaVmTest, AThreadOfItsOwnIsAttachedForItsCalls) {
    bool called = false;
    // A new std::thread is unknown to the VM and has no JNIEnv of its own, so the call works only
    // if the bridge attaches it.
    std::thread worker([&] {
        called = JniBridge::callStaticVoidMethod(kActivity, "deletePush", "(I)V", 7);
    });
    // The join also makes it valid to read the plain bool afterwards without a lock.
    worker.join();
    EXPECT_TRUE(called);
    EXPECT_EQ(hostCalls(), Calls{u"HostActivity.deletePush(7)"});
}

TEST_F(JavaVmTest, WithoutTheVmEveryCallFailsEvenWhileOneRuns) {
    // This takes the VM from the bridge only. The VM itself keeps running, and the fixture still
    // reaches it through sharedVm.
    JniBridge::setJavaVM(nullptr);
    EXPECT_FALSE(JniBridge::callStaticBooleanMethod(kAds, "isTablet", "()Z"));
    EXPECT_EQ(JniBridge::callStaticFloatMethod(kActivity, "getFrameOutHeight", "()F"), 0.0f);
    EXPECT_TRUE(engine::Log::contains("JniBridge: no Java VM for tarnwick/host/HostAds.isTablet()Z"));
    JniBridge::setJavaVM(sharedVm());
    // getFrameOutHeight would have left a record, so the empty list shows that the 0.0 did not
    // come from Java.
    EXPECT_TRUE(hostCalls().empty());
}

TEST_F(JavaVmTest, JavaLoadsTheNativeLibrariesAndCallsAnEntryPoint) {
    // The game's library: System.load fails unless its JNI_OnLoad answers a supported version.
    EXPECT_TRUE(JniBridge::callStaticVoidMethod("java/lang/System", "load", "(Ljava/lang/String;)V",
                                                std::string(TARNWICK_NATIVE_LIBRARY)));
    // The probe's entry point reads its text and calls the host back through its own bridge,
    // whose VM only its JNI_OnLoad can have set.
    std::string answer = JniBridge::callStaticStringMethod(
        "tarnwick/probe/NativeProbe", "loadAndEcho", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
        std::string(TARNWICK_PROBE_LIBRARY), "日本語 \xF0\x9F\x98\x80");
    // The entry point adds the "native:" prefix to its copy of the text. The same copy goes to
    // jumpUrl, so the record below checks the callback separately from the answer.
    EXPECT_EQ(answer, "native:日本語 \xF0\x9F\x98\x80");
    EXPECT_EQ(hostCalls(), Calls{u"HostActivity.jumpUrl(日本語 \U0001F600)"});
    EXPECT_FALSE(engine::Log::contains("JniBridge:"));
}

}  // namespace
