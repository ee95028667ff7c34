// The parasol over the chair behind the back door as the host reports the device: on a phone its
// front as the scene file draws it, on a tablet at 0.8 and 20 points lower; reached from the door
// through the chair as a player reaches it.

#include <jni.h>

#include "../BathFixture.h"
#include "chapters/hotel_day/Chair12.h"
#include "chapters/hotel_day/Door12.h"
#include "chapters/hotel_day/Parasol12.h"
#include "engine/platform/JniBridge.h"
#include "support/SharedJavaVm.h"

namespace hotelbath {
namespace {

JavaVM* sharedVm() { return testsupport::sharedJavaVm(TARNWICK_HOST_JAR); }

class ParasolOnTabletTest : public BathTest {
protected:
    void SetUp() override {
        BathTest::SetUp();
        ASSERT_NE(sharedVm(), nullptr);
        engine::JniBridge::setJavaVM(sharedVm());
    }
    void TearDown() override {
        tablet(false);
        engine::JniBridge::setJavaVM(nullptr);
        BathTest::TearDown();
    }
    static void tablet(bool on) {
        JNIEnv* env = engine::JniBridge::getEnv();
        jclass ads = env->FindClass("tarnwick/host/HostAds");
        env->CallStaticVoidMethod(ads, env->GetStaticMethodID(ads, "setTablet", "(Z)V"), static_cast<jboolean>(on));
        env->DeleteLocalRef(ads);
    }
};

TEST_F(ParasolOnTabletTest, OnATabletTheParasolIsDrawnSmallerAndLower) {
    engine::Node* file = engine::SceneReader::createNodeWithFile(Parasol12::LAYER_NAME);
    ASSERT_NE(file, nullptr);
    engine::Node* drawnFront = file->getChildByName("front");
    ASSERT_NE(drawnFront, nullptr);
    // As the file draws it (the file's nodes go with the first restart).
    const float drawnScale = drawnFront->getScale();
    const engine::Vec2 drawn = drawnFront->getPosition();
    for (const bool onTablet : {false, true}) {
        SCOPED_TRACE(onTablet ? "tablet" : "phone");
        restart();
        engine::JniBridge::setJavaVM(sharedVm());
        tablet(onTablet);
        openDay<Door12>({{1056}, {}});
        ASSERT_TRUE(tapIn("Door12", "touch", 0.3));
        ASSERT_NE(top<Chair12>(), nullptr);
        ASSERT_TRUE(tapIn("Chair12", "touch", 0.3));
        ASSERT_NE(top<Parasol12>(), nullptr);
        engine::Node* front = engine::Driver::find("GameScene/layer/Parasol12/front");
        ASSERT_NE(front, nullptr);
        EXPECT_FLOAT_EQ(front->getScale(), onTablet ? Parasol12::TABLET_SCALE : drawnScale);
        EXPECT_FLOAT_EQ(front->getPositionY(), drawn.y - (onTablet ? Parasol12::TABLET_DROP : 0.0f));
        EXPECT_FLOAT_EQ(front->getPositionX(), drawn.x);
        // The other close-ups of the corner keep their place on a tablet.
        back(0.5);
        EXPECT_FLOAT_EQ(engine::Driver::find("GameScene/layer/Chair12/front")->getScale(), 1.0f);
    }
}

}  // namespace
}  // namespace hotelbath
