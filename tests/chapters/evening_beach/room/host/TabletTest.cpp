// The evening beach as the host reports a tablet: every wall stands 30 points higher than its
// scene file puts it, after the first redraw; a phone keeps the scene file's places.

#include <jni.h>

#include "../BeachRoomFixture.h"
#include "engine/platform/JniBridge.h"
#include "support/SharedJavaVm.h"

namespace eveningbeach {
namespace {

JavaVM* sharedVm() { return testsupport::sharedJavaVm(TARNWICK_HOST_JAR); }

class TabletTest : public BeachRoomTest {
protected:
    void SetUp() override {
        BeachRoomTest::SetUp();
        ASSERT_NE(sharedVm(), nullptr);
        engine::JniBridge::setJavaVM(sharedVm());
    }
    void TearDown() override {
        tablet(false);
        engine::JniBridge::setJavaVM(nullptr);
        BeachRoomTest::TearDown();
    }
    static void tablet(bool on) {
        JNIEnv* env = engine::JniBridge::getEnv();
        jclass ads = env->FindClass("tarnwick/host/HostAds");
        env->CallStaticVoidMethod(ads, env->GetStaticMethodID(ads, "setTablet", "(Z)V"), static_cast<jboolean>(on));
        env->DeleteLocalRef(ads);
    }
};

TEST_F(TabletTest, ATabletRaisesEveryWallByThirty) {
    tablet(true);
    BeachEvening_29_33* room = enterBeach();
    for (int wall = 0; wall < 4; ++wall) EXPECT_FLOAT_EQ(room->views.at(wall)->getPositionY(), 30.0f) << wall;
    // The walls stay raised through a turn and a close-up.
    faceBeach(1);
    ASSERT_TRUE(tapBeach(1, "boat", 0.3));
    back();
    for (int wall = 0; wall < 4; ++wall) EXPECT_FLOAT_EQ(room->views.at(wall)->getPositionY(), 30.0f) << wall;
}

TEST_F(TabletTest, APhoneKeepsTheSceneFilesPlaces) {
    tablet(false);
    BeachEvening_29_33* room = enterBeach();
    for (int wall = 0; wall < 4; ++wall) EXPECT_FLOAT_EQ(room->views.at(wall)->getPositionY(), 0.0f) << wall;
}

}  // namespace
}  // namespace eveningbeach
