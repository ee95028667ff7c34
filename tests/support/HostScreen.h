#pragma once
// A fixture on the host's screen: the process's one Java VM attached for each test, the band
// height and the tablet flag that the host stand-ins report set by the case, and both back to a
// phone without a band afterwards. For the test folders whose TestSetup.cmake gives them the
// host's class path (TARNWICK_HOST_JAR).

#include <gtest/gtest.h>
#include <jni.h>

#include "engine/platform/JniBridge.h"
#include "support/SharedJavaVm.h"

namespace testsupport {

template <typename Base>
class OnHostScreen : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        ASSERT_NE(hostVm(), nullptr);
        engine::JniBridge::setJavaVM(hostVm());
    }
    void TearDown() override {
        host(0.0f, false);
        engine::JniBridge::setJavaVM(nullptr);
        Base::TearDown();
    }
    static JavaVM* hostVm() { return sharedJavaVm(TARNWICK_HOST_JAR); }
    // What the host reports from now on: the band outside the design area and whether it is a tablet.
    static void host(float band, bool tablet) {
        JNIEnv* env = engine::JniBridge::getEnv();
        jclass activity = env->FindClass("tarnwick/host/HostActivity");
        env->CallStaticVoidMethod(activity, env->GetStaticMethodID(activity, "setFrameOutHeight", "(F)V"), band);
        env->DeleteLocalRef(activity);
        jclass ads = env->FindClass("tarnwick/host/HostAds");
        env->CallStaticVoidMethod(ads, env->GetStaticMethodID(ads, "setTablet", "(Z)V"), static_cast<jboolean>(tablet));
        env->DeleteLocalRef(ads);
    }
};

}  // namespace testsupport
