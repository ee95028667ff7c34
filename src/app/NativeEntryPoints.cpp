/*
 * Receives the host's calls and moves their work onto the main thread, then, in its second half,
 * ties these functions to the host's Java classes. An exported function copies what it needs out
 * of the JNI arguments and posts a lambda; the lambda alone touches the managers, scenes and
 * dialogs. registerNatives() lists each function with its Java name and signature, and bind()
 * looks up the class and registers the list. A new entry point belongs in the matching table as
 * well, or hosts at other class paths do not reach it.
 */
#include "app/NativeEntryPoints.h"

#include <string>

#include "app/AppSettings.h"
#include "data/DataManager.h"
#include "data/MessageConstants.h"
#include "data/ProgressManager.h"
#include "engine/base/Log.h"
#include "engine/base/TaskQueue.h"
#include "engine/platform/Device.h"
#include "engine/platform/JniBridge.h"
#include "framework/Animator.h"
#include "framework/FrameLayer.h"
#include "framework/SceneManager.h"

using engine::JniBridge;
using engine::TaskQueue;

extern "C" {

JNIEXPORT void JNICALL Java_tarnwick_host_HostActivity_executeCpp(JNIEnv* env, jclass, jstring text) {
    // The jstring is a local reference that ends with this call, while the lambda runs later, so
    // the text is copied first and captured by value.
    std::string copy = JniBridge::jstringToString(env, text);
    // The "%s" keeps percent signs in the host's text from being read as format directives.
    TaskQueue::getInstance().post([copy] { engine::log("%s", copy.c_str()); });
}

// The data side refuses (and logs) off the play scene and falls back on the story hint.
JNIEXPORT void JNICALL Java_tarnwick_host_HostActivity_provideIncentive(JNIEnv*, jclass) {
    TaskQueue::getInstance().post([] { ProgressManager::getInstance()->provideIncentive(); });
}

// The same notice on every device language; each call adds one more dialog.
JNIEXPORT void JNICALL Java_tarnwick_host_HostActivity_showFrameLayer(JNIEnv*, jclass) {
    TaskQueue::getInstance().post([] {
        // Tested inside the task, because the scene may change between the host's call and the
        // next frame.
        if (!SceneManager::getInstance()->getMainLayer()) {
            engine::log("NativeEntryPoints: showFrameLayer without a main layer; nothing shown");
            return;
        }
        if (FrameLayer* dialog = FrameLayer::createWithText(
                FrameLayer::ONE_BUTTON, MessageConstants::FrameLayer::NOT_HINT_MOVIE, FrameLayer::fileName::WARNING))
            dialog->show();
    });
}

JNIEXPORT void JNICALL Java_tarnwick_host_HostActivity_stopVideo(JNIEnv*, jclass) {
    TaskQueue::getInstance().post([] { Animator::getInstance()->stopVideo(); });
}

JNIEXPORT void JNICALL Java_tarnwick_host_HostActivity_showAlert(JNIEnv* env, jclass, jstring text) {
    std::string copy = JniBridge::jstringToString(env, text);
    TaskQueue::getInstance().post([copy] { engine::Device::messageBox("", copy); });
}

// The device language is safe to read from any thread, so the host gets its answer at once.
JNIEXPORT jboolean JNICALL Java_tarnwick_host_HostActivity_isJapan(JNIEnv*, jclass) {
    return engine::Device::getLanguage() == engine::LanguageType::JAPANESE ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_tarnwick_host_HostAds_finishPersonalized(JNIEnv*, jclass) {
    TaskQueue::getInstance().post([] { DataManager::getInstance()->consentFinished = true; });
}

}  // extern "C"

namespace {

// One row of a registration table. The signature is a JNI descriptor: "(Ljava/lang/String;)V"
// takes one String and returns nothing, "()Z" takes nothing and returns a boolean.
struct Entry {
    const char* name;
    const char* signature;
    void* function;
};

bool bind(JNIEnv* env, const std::string& classPath, const Entry* entries, size_t count) {
    jclass cls = env->FindClass(classPath.c_str());
    if (!cls) {
        // A failed FindClass leaves a Java exception pending, and few JNI calls are allowed until
        // it is cleared; a failed RegisterNatives below is treated alike.
        env->ExceptionClear();
        engine::log("NativeEntryPoints: host class %s not found; its entry points are not registered",
                    classPath.c_str());
        return false;
    }
    bool all = true;
    for (size_t i = 0; i < count; ++i) {
        JNINativeMethod method{const_cast<char*>(entries[i].name), const_cast<char*>(entries[i].signature),
                               entries[i].function};
        // Registered singly, so a failure costs one method: if one of the activity's six is
        // missing, the other five are still bound and the result is false.
        if (env->RegisterNatives(cls, &method, 1) != JNI_OK) {
            env->ExceptionClear();
            engine::log("NativeEntryPoints: %s has no native %s%s; not registered", classPath.c_str(),
                        entries[i].name, entries[i].signature);
            all = false;
        }
    }
    env->DeleteLocalRef(cls);
    return all;
}

}  // namespace

bool NativeEntryPoints::registerNatives(JNIEnv* env) {
    if (!env) {
        engine::log("NativeEntryPoints: no Java environment; entry points not registered");
        return false;
    }
    const Entry activity[] = {
        {"executeCpp", "(Ljava/lang/String;)V", reinterpret_cast<void*>(&Java_tarnwick_host_HostActivity_executeCpp)},
        {"provideIncentive", "()V", reinterpret_cast<void*>(&Java_tarnwick_host_HostActivity_provideIncentive)},
        {"showFrameLayer", "()V", reinterpret_cast<void*>(&Java_tarnwick_host_HostActivity_showFrameLayer)},
        {"stopVideo", "()V", reinterpret_cast<void*>(&Java_tarnwick_host_HostActivity_stopVideo)},
        {"showAlert", "(Ljava/lang/String;)V", reinterpret_cast<void*>(&Java_tarnwick_host_HostActivity_showAlert)},
        {"isJapan", "()Z", reinterpret_cast<void*>(&Java_tarnwick_host_HostActivity_isJapan)},
    };
    const Entry ads[] = {
        {"finishPersonalized", "()V", reinterpret_cast<void*>(&Java_tarnwick_host_HostAds_finishPersonalized)},
    };
    AppSettings* settings = AppSettings::getInstance();
    // Both calls are made before the results are joined; bind(...) && bind(...) would skip the
    // advertising class whenever the activity failed.
    bool activityBound = bind(env, settings->getHostActivityClass(), activity, std::size(activity));
    bool adsBound = bind(env, settings->getHostAdsClass(), ads, std::size(ads));
    return activityBound && adsBound;
}
