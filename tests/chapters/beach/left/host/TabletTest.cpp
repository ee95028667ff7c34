// The rally as the host reports its device: on a tablet a returned ball flies back to the woman
// in 2.5 s and she plays it again then; on a phone in 3 s.

#include <jni.h>

#include "../LeftFixture.h"
#include "data/ItemIds.h"
#include "engine/platform/JniBridge.h"
#include "support/SharedJavaVm.h"

namespace lefttest {
namespace {

JavaVM* sharedVm() { return testsupport::sharedJavaVm(TARNWICK_HOST_JAR); }

class TabletTest : public LeftTest {
protected:
    void SetUp() override {
        LeftTest::SetUp();
        ASSERT_NE(sharedVm(), nullptr);
        engine::JniBridge::setJavaVM(sharedVm());
    }
    void TearDown() override {
        tablet(false);
        engine::JniBridge::setJavaVM(nullptr);
        LeftTest::TearDown();
    }
    static void tablet(bool on) {
        JNIEnv* env = engine::JniBridge::getEnv();
        jclass ads = env->FindClass("tarnwick/host/HostAds");
        env->CallStaticVoidMethod(ads, env->GetStaticMethodID(ads, "setTablet", "(Z)V"), static_cast<jboolean>(on));
        env->DeleteLocalRef(ads);
    }
};

struct Device {
    const char* name;
    bool tablet;
    double backTime;
};
const Device DEVICES[] = {{"tablet", true, BeachView19::TABLET_BACK_TIME}, {"phone", false, BeachView19::BACK_TIME}};

TEST_F(TabletTest, ReturnedBallComesBackAfterTheDevicesFlightTime) {
    for (const Device& d : DEVICES) {
        SCOPED_TRACE(d.name);
        tablet(d.tablet);
        startBeach({{ItemIds::BEACH_AIR_PUMP}, {}});
        pushOver<BeachView19>();
        // The finger held down returns the ball in the window's first frame.
        ASSERT_TRUE(engine::Driver().touchDown(skyPoint()));
        for (int frame = 0; frame < 600 && beachView()->returns() == 0; ++frame) seconds(1.0 / 60);
        ASSERT_TRUE(engine::Driver().touchUp(skyPoint()));
        ASSERT_EQ(beachView()->returns(), 1);
        EXPECT_FALSE(beachView()->inFlight);
        seconds(d.backTime - 0.1);
        EXPECT_FALSE(beachView()->inFlight) << "still flying back";
        seconds(0.15);
        EXPECT_TRUE(beachView()->inFlight) << "served again";
        EXPECT_LT(ballScale(), 1.0f) << "from half size again";
        restart();
    }
}

}  // namespace
}  // namespace lefttest
