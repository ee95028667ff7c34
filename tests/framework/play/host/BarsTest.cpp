// The header and footer bars and the button scale from the host's band height and tablet flag,
// answered by the host stand-ins in a Java VM.

#include <jni.h>

#include "engine/platform/JniBridge.h"
#include "framework/play/PlayFixture.h"

namespace playtest {
namespace {

JavaVM* sharedVm() {
    static JavaVM* vm = [] {
        std::string classPath = std::string("-Djava.class.path=") + TARNWICK_HOST_JAR;
        JavaVMOption options[1];
        options[0].optionString = classPath.data();
        options[0].extraInfo = nullptr;
        JavaVMInitArgs args;
        args.version = JNI_VERSION_1_8;
        args.nOptions = 1;
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) != JNI_OK) return static_cast<JavaVM*>(nullptr);
        return created;
    }();
    return vm;
}

class BarsTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        ASSERT_NE(sharedVm(), nullptr);
        engine::JniBridge::setJavaVM(sharedVm());
    }
    void TearDown() override {
        host(0.0f, false);
        engine::JniBridge::setJavaVM(nullptr);
        PlayTest::TearDown();
    }
    static void host(float band, bool tablet) {
        JNIEnv* env = engine::JniBridge::getEnv();
        jclass activity = env->FindClass("tarnwick/host/HostActivity");
        env->CallStaticVoidMethod(activity, env->GetStaticMethodID(activity, "setFrameOutHeight", "(F)V"), band);
        jclass ads = env->FindClass("tarnwick/host/HostAds");
        env->CallStaticVoidMethod(ads, env->GetStaticMethodID(ads, "setTablet", "(Z)V"), static_cast<jboolean>(tablet));
        env->DeleteLocalRef(activity);
        env->DeleteLocalRef(ads);
    }
};

TEST_F(BarsTest, BarsFollowBandHeightAndTabletFlag) {
    struct Case {
        float band;
        bool tablet;
        float footerY, headerY, scale;
    };
    const Case cases[] = {
        {30, false, -55, 1440, 1.0f},  {60, false, -55, 1440, 1.0f},
        {100, false, 0, 1385, 1.0f},   {30, true, -70, 1455, 1.0f},
        {0, false, -55, 1440, 1.0f},   {200, false, 100, 1285, 985.0f / 1136.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.band) + (c.tablet ? " tablet" : " phone"));
        restart();
        engine::JniBridge::setJavaVM(sharedVm());
        host(c.band, c.tablet);
        GameScene* game = play();
        ASSERT_NE(game, nullptr);
        EXPECT_FLOAT_EQ(game->footer->getPositionY(), c.footerY);
        EXPECT_FLOAT_EQ(game->header->getPositionY(), c.headerY);
        EXPECT_FLOAT_EQ(game->backButton->getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(game->leftButton->getScaleY(), c.scale);
        EXPECT_FLOAT_EQ(game->rightButton->getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(game->rightButton->getScaleY(), -c.scale);
    }
}

}  // namespace
}  // namespace playtest
