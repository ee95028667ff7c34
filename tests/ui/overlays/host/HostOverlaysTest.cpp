// What the overlays take from the host, answered by the host stand-ins in a Java VM: the tablet
// placements and the vibration that the settings gate.

#include <jni.h>

#include "engine/platform/JniBridge.h"
#include "support/SharedJavaVm.h"
#include "ui/HintViewLayer.h"
#include "ui/MemoLayer.h"
#include "ui/SettingLayer.h"
#include "ui/TutorialLayer.h"
#include "ui/overlays/OverlayFixture.h"

namespace overlaytest {
namespace {

JavaVM* sharedVm() { return testsupport::sharedJavaVm(TARNWICK_HOST_JAR); }

void callStatic(const char* cls, const char* method, const char* signature, jvalue argument = {}) {
    JNIEnv* env = engine::JniBridge::getEnv();
    jclass found = env->FindClass(cls);
    env->CallStaticVoidMethodA(found, env->GetStaticMethodID(found, method, signature), &argument);
    env->DeleteLocalRef(found);
}

class HostOverlaysTest : public OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        ASSERT_NE(sharedVm(), nullptr);
        engine::JniBridge::setJavaVM(sharedVm());
        callStatic("tarnwick/host/CallLog", "clear", "()V");
    }
    void TearDown() override {
        host(0.0f, false);
        engine::JniBridge::setJavaVM(nullptr);
        OverlayTest::TearDown();
    }
    static void host(float band, bool tablet) {
        jvalue height;
        height.f = band;
        callStatic("tarnwick/host/HostActivity", "setFrameOutHeight", "(F)V", height);
        jvalue flag;
        flag.z = static_cast<jboolean>(tablet);
        callStatic("tarnwick/host/HostAds", "setTablet", "(Z)V", flag);
    }
    // The vibrations the host was asked for since the last clear.
    static int vibrations() {
        JNIEnv* env = engine::JniBridge::getEnv();
        jclass cls = env->FindClass("tarnwick/host/CallLog");
        auto calls = static_cast<jobjectArray>(
            env->CallStaticObjectMethod(cls, env->GetStaticMethodID(cls, "getCalls", "()[Ljava/lang/String;")));
        int count = 0;
        for (jsize i = 0; calls && i < env->GetArrayLength(calls); ++i) {
            auto text = static_cast<jstring>(env->GetObjectArrayElement(calls, i));
            if (engine::JniBridge::jstringToString(env, text).rfind("HostActivity.vibration(", 0) == 0) ++count;
            env->DeleteLocalRef(text);
        }
        env->DeleteLocalRef(calls);
        env->DeleteLocalRef(cls);
        return count;
    }
};

TEST_F(HostOverlaysTest, VibrationFollowsTheSettingAsItIsAfterTheTap) {
    playStory();
    MenuLayer* menu = openMenu();
    tapOn(menu->setting);
    auto* panel = overlay<SettingLayer>();
    ASSERT_NE(panel, nullptr);
    const struct {
        const char* what;
        engine::ui::Widget* row;
        int vibrations;
    } cases[] = {
        {"music with vibration on", panel->bgm, 1},
        {"vibration off", panel->vib, 0},
        {"effects with vibration off", panel->se, 0},
        {"vibration on again vibrates once", panel->vib, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        callStatic("tarnwick/host/CallLog", "clear", "()V");
        tapOn(c.row);
        EXPECT_EQ(vibrations(), c.vibrations);
        seconds(0.3);
    }
}

TEST_F(HostOverlaysTest, TabletPlacements) {
    host(100.0f, true);
    playStory();
    MenuLayer* menu = openMenu();
    EXPECT_FLOAT_EQ(menu->getPositionY(), 0.0f);
    tapOn(menu->setting);
    auto* panel = overlay<SettingLayer>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->getPositionY(), 0.0f);
    EXPECT_FLOAT_EQ(panel->root->getChildByName("panel")->getScaleX(), 0.8f);

    HintViewLayer* view = HintViewLayer::create(Hint::createWithId("3001"));
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->getPositionY(), 124.5f) << "raised on tablets too";
    EXPECT_FLOAT_EQ(view->texture->getChildByName("hintText")->getPositionY(), 443.5f);
    EXPECT_FLOAT_EQ(view->texture->getChildByName("close")->getPositionY(), 90.0f - 124.5f);

    menu->close();
    auto* memo = MemoLayer::create();
    ASSERT_NE(memo, nullptr);
    EXPECT_FLOAT_EQ(memo->penWidth, 2.0f);
    EXPECT_FLOAT_EQ(memo->closeBtn->getScaleX(), (1385.0f - 200.0f) / 1136.0f);

    auto* pages = TutorialLayer::create();
    ASSERT_NE(pages, nullptr);
    EXPECT_FLOAT_EQ(pages->getSkipButton()->getPositionY(), 1385.0f - 100.0f - 100.0f);
}

}  // namespace
}  // namespace overlaytest
