/*
 * Turns each call into a lookup of a static Java method by class path, name and signature,
 * followed by the call itself. Both steps are left to JniBridge except for the vibrations, which
 * share vibrate() because a player setting stands between the two. Names and signatures have to
 * match the host's letter for letter, so changing a spelling such as "showReviewAlart" here alone
 * makes the lookup fail.
 */
#include "app/NativeLauncher.h"

#include <algorithm>
#include <cmath>

#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/platform/JniBridge.h"

using engine::JniBridge;

namespace {

// Read from the settings at each call, not cached, so a class path loaded later is used from then
// on.
const std::string& activity() { return AppSettings::getInstance()->getHostActivityClass(); }
const std::string& ads() { return AppSettings::getInstance()->getHostAdsClass(); }

// The lookup comes first and decides alone whether the setting is asked at all.
void vibrate(const char* method) {
    JniBridge::MethodInfo info;
    if (!JniBridge::getStaticMethodInfo(info, activity(), method, "(F)V")) return;
    if (DataManager::getInstance()->isVib()) {
        info.env->CallStaticVoidMethod(info.classID, info.methodID,
                                       static_cast<jfloat>(AppSettings::getInstance()->getVibrationValue()));
        // An exception thrown by the Java method stays pending after the call and would upset the
        // next JNI call, so it is dealt with at once.
        JniBridge::clearException(info.env, std::string("NativeLauncher::") + method);
    }
    // Reached with the setting off as well, so the class reference is released on both paths.
    info.env->DeleteLocalRef(info.classID);
}

}  // namespace

void NativeLauncher::jumpUrl(const std::string& url) {
    JniBridge::callStaticVoidMethod(activity(), "jumpUrl", "(Ljava/lang/String;)V", url);
}

void NativeLauncher::cancel() { JniBridge::callStaticVoidMethod(activity(), "deletePush", "(I)V", 1); }

void NativeLauncher::createView(float seconds) {
    JniBridge::callStaticVoidMethod(activity(), "createView", "(F)V", seconds);
}

void NativeLauncher::vibration() { vibrate("vibration"); }

void NativeLauncher::shortVibration() { vibrate("shortVibration"); }

void NativeLauncher::showReviewAlart() { JniBridge::callStaticVoidMethod(activity(), "showReviewAlart", "()V"); }

float NativeLauncher::getFrameOutHeight() {
    float height = JniBridge::callStaticFloatMethod(activity(), "getFrameOutHeight", "()F");
    // NaN compares false with both limits and would pass through std::clamp unchanged, so it is
    // caught before.
    if (std::isnan(height)) {
        engine::log("NativeLauncher::getFrameOutHeight: the host reported NaN; using 0");
        return 0.0f;
    }
    // A report of 800 becomes 692.5 and one of -3 becomes 0, both logged; 120 passes unchanged and
    // unlogged.
    float clamped = std::clamp(height, 0.0f, MAX_FRAME_OUT_HEIGHT);
    if (clamped != height)
        engine::log("NativeLauncher::getFrameOutHeight: the host reported %g; using %g", static_cast<double>(height),
                    static_cast<double>(clamped));
    return clamped;
}

void NativeLauncher::setMultipleTouchEnabled(bool enabled) {
    JniBridge::callStaticVoidMethod(activity(), "setMultipleTouchEnabled", "(Z)V", enabled);
}

// No banner is ever shown, so showing one hides it.
void NativeLauncher::showFooterBanner() { hideFooterBanner(); }

void NativeLauncher::hideFooterBanner() { JniBridge::callStaticVoidMethod(ads(), "hideFooterBanner", "()V"); }

void NativeLauncher::showHeaderBanner() { hideHeaderBanner(); }

void NativeLauncher::hideHeaderBanner() { JniBridge::callStaticVoidMethod(ads(), "hideHeaderBanner", "()V"); }

void NativeLauncher::showRewardedVideoAd() { JniBridge::callStaticVoidMethod(ads(), "showRewardedVideoAd", "()V"); }

bool NativeLauncher::isLoadedRewardedVideoAd() {
    return JniBridge::callStaticBooleanMethod(ads(), "isLoadedRewardedVideoAd", "()Z");
}

bool NativeLauncher::isFinishRewardedVideoAd() {
    return JniBridge::callStaticBooleanMethod(ads(), "isFinishRewardedVideoAd", "()Z");
}

void NativeLauncher::setRewardedVideoAdFlg(bool flag) {
    JniBridge::callStaticVoidMethod(ads(), "setRewardedVideoAdFlg", "(Z)V", flag);
}

bool NativeLauncher::usePersonalizedAds() {
    return JniBridge::callStaticBooleanMethod(ads(), "usePersonalizedAds", "()Z");
}

bool NativeLauncher::isTablet() { return JniBridge::callStaticBooleanMethod(ads(), "isTablet", "()Z"); }
