#include "BridgeVmTest.h"

#include "app/AdManager.h"
#include "app/AppSettings.h"
#include "data/Constants.h"
#include "engine/audio/AudioEngine.h"
#include "data/DataHooks.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/base/TaskQueue.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/Device.h"
#include "engine/platform/JniBridge.h"
#include "framework/Animator.h"
#include "framework/FrameLayer.h"
#include "framework/GameManager.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

using engine::JniBridge;

namespace {

JavaVM* sharedVm() {
    static JavaVM* vm = [] {
        JavaVM* created = engine::JniBridge::createJavaVM(std::string(TARNWICK_HOST_JAR) + ":" + TARNWICK_BRIDGE_TEST_JAR, {"-Xcheck:jni"});
        if (!created) ADD_FAILURE() << "the Java VM could not be started";
        return created;
    }();
    return vm;
}

// Java loads the library as the host would; its JNI_OnLoad binds the entry points.
bool loadNativeLibrary() {
    static bool loaded = [] {
        engine::JniBridge::setJavaVM(sharedVm());
        AppSettings::destroyInstance();
        return JniBridge::callStaticVoidMethod("tarnwick/bridgetest/BridgeCaller", "load", "(Ljava/lang/String;)V",
                                               std::string(TARNWICK_NATIVE_LIBRARY));
    }();
    return loaded;
}

void callStatic(JNIEnv* e, const char* classPath, const char* method) {
    jclass cls = e->FindClass(classPath);
    ASSERT_NE(cls, nullptr) << classPath;
    jmethodID mid = e->GetStaticMethodID(cls, method, "()V");
    ASSERT_NE(mid, nullptr) << method;
    e->CallStaticVoidMethod(cls, mid);
    ASSERT_FALSE(e->ExceptionCheck());
    e->DeleteLocalRef(cls);
}

void resetState() {
    AdManager::destroyInstance();
    Animator::destroyInstance();
    GameManager::destroyInstance();
    SceneManager::destroyInstance();
    SoundManager::destroyInstance();
    engine::Director::destroyInstance();
    engine::AudioEngine::destroyInstance();
    engine::TaskQueue::getInstance().clear();
    DataHooks::destroyInstance();
    DataManager::destroyInstance();
    engine::UserDefault::destroyInstance();
    AppSettings::destroyInstance();
    engine::Device::reset();
}

}  // namespace

void BridgeVmTest::SetUp() {
    ASSERT_NE(sharedVm(), nullptr);
    JniBridge::setJavaVM(sharedVm());
    engine::FileUtils::getInstance().setResourceRoot(_resources.path());
    engine::FileUtils::getInstance().setWritablePath(_writable.path());
    resetState();
    ASSERT_TRUE(loadNativeLibrary());
    clearHostCalls();
    callStatic(env(), ACTIVITY, "reset");
    callStatic(env(), ADS, "reset");
    // The defaults, without the shipped file (logged once here rather than in a test).
    AppSettings::getInstance();
    engine::Log::clear();
}

void BridgeVmTest::TearDown() {
    EXPECT_FALSE(env()->ExceptionCheck()) << "a Java exception was left pending";
    resetState();
    engine::FileUtils::destroyInstance();
}

JNIEnv* BridgeVmTest::env() const {
    JNIEnv* result = nullptr;
    sharedVm()->GetEnv(reinterpret_cast<void**>(&result), JNI_VERSION_1_6);
    return result;
}

void BridgeVmTest::clearHostCalls() const { callStatic(env(), "tarnwick/host/CallLog", "clear"); }

BridgeVmTest::Calls BridgeVmTest::hostCalls() const {
    JNIEnv* e = env();
    Calls calls;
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
        std::u16string units(static_cast<size_t>(e->GetStringLength(text)), u'\0');
        e->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
        calls.push_back(units);
        e->DeleteLocalRef(text);
    }
    e->DeleteLocalRef(array);
    e->DeleteLocalRef(cls);
    return calls;
}

void BridgeVmTest::useSettings(const std::string& json) const {
    ASSERT_TRUE(AppSettings::getInstance()->loadFile(_writable.write("bridge-settings.json", json)));
}

bool BridgeVmTest::callEntry(const std::string& entry, const std::string& text, bool onOwnThread) const {
    return JniBridge::callStaticBooleanMethod("tarnwick/bridgetest/BridgeCaller", onOwnThread ? "callOnThread" : "call",
                                              "(Ljava/lang/String;Ljava/lang/String;)Z", entry, text);
}

void BridgeVmTest::frame() const { engine::Director::getInstance()->mainLoop(1.0f / 60.0f); }

void BridgeVmTest::useGameResources() const {
    auto& files = engine::FileUtils::getInstance();
    files.setResourceRoot(TARNWICK_SOURCE_DIR);
    for (const std::string& folder : Constants::SearchPath::LIST) files.addSearchPath(folder);
}

std::vector<FrameLayer*> BridgeVmTest::dialogs(engine::Node* layer) {
    std::vector<FrameLayer*> found;
    for (engine::Node* child : layer->getChildren())
        if (auto* dialog = dynamic_cast<FrameLayer*>(child)) found.push_back(dialog);
    return found;
}
