// The drone's close-up as the host reports a tablet: the drone 100 points lower and the landing
// drone with its cardboard 50 points higher than the scene file places them; a phone keeps the
// file's places.

#include <jni.h>

#include "../RlFixture.h"
#include "chapters/evening_beach/Drone31.h"
#include "engine/platform/JniBridge.h"
#include "support/SharedJavaVm.h"

namespace beachrl {
namespace {

JavaVM* sharedVm() { return testsupport::sharedJavaVm(TARNWICK_HOST_JAR); }

class TabletTest : public RlTest {
protected:
    void SetUp() override {
        RlTest::SetUp();
        ASSERT_NE(sharedVm(), nullptr);
        engine::JniBridge::setJavaVM(sharedVm());
    }
    void TearDown() override {
        tablet(false);
        engine::JniBridge::setJavaVM(nullptr);
        RlTest::TearDown();
    }
    static void tablet(bool on) {
        JNIEnv* env = engine::JniBridge::getEnv();
        jclass ads = env->FindClass("tarnwick/host/HostAds");
        env->CallStaticVoidMethod(ads, env->GetStaticMethodID(ads, "setTablet", "(Z)V"), static_cast<jboolean>(on));
        env->DeleteLocalRef(ads);
    }
    // The scene file's places of "drone" and "drone1".
    static constexpr float FILE_DRONE_Y = 560.0f;
    static constexpr float FILE_DRONE1_Y = 380.0f;
};

TEST_F(TabletTest, ATabletLowersTheDroneAndRaisesTheLandingOne) {
    tablet(true);
    Drone31* drone = openEvening<Drone31>();
    EXPECT_FLOAT_EQ(drone->drone->getPositionY(), FILE_DRONE_Y - Drone31::TABLET_DRONE_DROP);
    EXPECT_FLOAT_EQ(drone->drone1->getPositionY(), FILE_DRONE1_Y + Drone31::TABLET_DRONE1_RISE);
}

TEST_F(TabletTest, APhoneKeepsTheScenefilesPlaces) {
    tablet(false);
    Drone31* drone = openEvening<Drone31>();
    EXPECT_FLOAT_EQ(drone->drone->getPositionY(), FILE_DRONE_Y);
    EXPECT_FLOAT_EQ(drone->drone1->getPositionY(), FILE_DRONE1_Y);
}

}  // namespace
}  // namespace beachrl
