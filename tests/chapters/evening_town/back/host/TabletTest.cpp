// The fence of the back wall as the host reports a tablet: its front view 50 points lower than
// on a phone, where it keeps the scene file's place.

#include <jni.h>

#include "../BackFixture.h"
#include "chapters/evening_town/FenceView24.h"
#include "chapters/evening_town/Mop24.h"
#include "engine/platform/JniBridge.h"
#include "support/SharedJavaVm.h"

namespace eveningback {
namespace {

JavaVM* sharedVm() { return testsupport::sharedJavaVm(TARNWICK_HOST_JAR); }

class TabletTest : public BackTest {
protected:
    void SetUp() override {
        BackTest::SetUp();
        ASSERT_NE(sharedVm(), nullptr);
        engine::JniBridge::setJavaVM(sharedVm());
    }
    void TearDown() override {
        tablet(false);
        engine::JniBridge::setJavaVM(nullptr);
        BackTest::TearDown();
    }
    static void tablet(bool on) {
        JNIEnv* env = engine::JniBridge::getEnv();
        jclass ads = env->FindClass("tarnwick/host/HostAds");
        env->CallStaticVoidMethod(ads, env->GetStaticMethodID(ads, "setTablet", "(Z)V"), static_cast<jboolean>(on));
        env->DeleteLocalRef(ads);
    }
};

TEST_F(TabletTest, ATabletLowersTheFenceByFiftyPoints) {
    tablet(false);
    FenceView24* phone = openEvening<FenceView24>();
    const float phoneY = phone->views.at(0)->getPositionY();
    EXPECT_NEAR(phoneY, 0.0f, 0.01f) << "the file's place";
    back();
    tablet(true);
    FenceView24* onTablet = pushOver<FenceView24>();
    EXPECT_NEAR(onTablet->views.at(0)->getPositionY(), phoneY - FenceView24::TABLET_DROP, 0.01f);
    // Still reachable there.
    ASSERT_TRUE(tapIn("FenceView24", "clean_touch"));
    EXPECT_NE(top<Mop24>(), nullptr);
}

}  // namespace
}  // namespace eveningback
