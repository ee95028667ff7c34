/*
 * Gives each JNI test a running VM, empty host records and an empty log, and reads back what the
 * Java side received. Set-up hands the shared VM to the bridge every time, because a test may have
 * taken it away. Tear-down fails a test that leaves a Java exception pending.
 */
#include "JavaVmTest.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/platform/JniBridge.h"

JavaVM* JavaVmTest::sharedVm() {
    // The static initializer runs once, so a failed start is not retried: the null stays and every
    // SetUp stops at its assertion.
    static JavaVM* vm = [] {
        JavaVM* created = engine::JniBridge::createJavaVM(std::string(TARNWICK_HOST_JAR) + ":" + TARNWICK_PROBE_JAR, {"-Xcheck:jni"});
        if (!created) ADD_FAILURE() << "the Java VM could not be started";
        return created;
    }();
    return vm;
}

void JavaVmTest::SetUp() {
    JavaVM* vm = sharedVm();
    ASSERT_NE(vm, nullptr);
    engine::JniBridge::setJavaVM(vm);
    callHost("tarnwick/host/CallLog", "clear");
    callHost("tarnwick/host/HostActivity", "reset");
    callHost("tarnwick/host/HostAds", "reset");
    engine::Log::clear();
}

void JavaVmTest::TearDown() {
    EXPECT_FALSE(env()->ExceptionCheck()) << "a Java exception was left pending";
}

JNIEnv* JavaVmTest::env() const {
    JNIEnv* result = nullptr;
    // GetEnv does not attach a thread. On one the VM does not know, the result stays null.
    sharedVm()->GetEnv(reinterpret_cast<void**>(&result), JNI_VERSION_1_6);
    return result;
}

// A failed assertion here leaves only this helper, not the test that called it.
void JavaVmTest::callHost(const char* classPath, const char* method) const {
    JNIEnv* e = env();
    jclass cls = e->FindClass(classPath);
    ASSERT_NE(cls, nullptr) << classPath;
    jmethodID mid = e->GetStaticMethodID(cls, method, "()V");
    ASSERT_NE(mid, nullptr) << method;
    e->CallStaticVoidMethod(cls, mid);
    ASSERT_FALSE(e->ExceptionCheck());
    e->DeleteLocalRef(cls);
}

std::vector<std::u16string> JavaVmTest::hostCalls() const {
    JNIEnv* e = env();
    std::vector<std::u16string> calls;
    jclass cls = e->FindClass("tarnwick/host/CallLog");
    jmethodID mid = e->GetStaticMethodID(cls, "getCalls", "()[Ljava/lang/String;");
    auto array = static_cast<jobjectArray>(e->CallStaticObjectMethod(cls, mid));
    if (e->ExceptionCheck() || !array) {
        e->ExceptionClear();
        ADD_FAILURE() << "CallLog.getCalls failed";
        return calls;
    }
    jsize count = e->GetArrayLength(array);
    for (jsize i = 0; i < count; ++i) {
        auto text = static_cast<jstring>(e->GetObjectArrayElement(array, i));
        if (e->ExceptionCheck()) break;
        // The length counts UTF-16 units, so an emoji takes two, and GetStringRegion copies
        // embedded nulls like other units.
        std::u16string units(static_cast<size_t>(e->GetStringLength(text)), u'\0');
        e->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
        calls.push_back(units);
        // Released in each round so that a long record does not pile up local references.
        e->DeleteLocalRef(text);
    }
    e->DeleteLocalRef(array);
    e->DeleteLocalRef(cls);
    return calls;
}
