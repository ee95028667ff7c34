// The bed wall's hub as the host's tablet flag places it: on a tablet its view is smaller (0.8)
// and only 20 points lower, its top bar keeping the scene file's scale; on a phone it is larger
// (1.08), 50 points lower and its top bar stretched.

#include <jni.h>

#include "../BedWallFixture.h"
#include "chapters/hotel_day/BedView10.h"
#include "data/ConditionIds.h"
#include "engine/platform/JniBridge.h"
#include "support/SharedJavaVm.h"

namespace hoteldaybed {
namespace {

JavaVM* sharedVm() { return testsupport::sharedJavaVm(TARNWICK_HOST_JAR); }

class TabletTest : public BedWallTest {
protected:
    void SetUp() override {
        BedWallTest::SetUp();
        ASSERT_NE(sharedVm(), nullptr);
        engine::JniBridge::setJavaVM(sharedVm());
    }
    void TearDown() override {
        tablet(false);
        engine::JniBridge::setJavaVM(nullptr);
        BedWallTest::TearDown();
    }
    static void tablet(bool on) {
        JNIEnv* env = engine::JniBridge::getEnv();
        jclass ads = env->FindClass("tarnwick/host/HostAds");
        env->CallStaticVoidMethod(ads, env->GetStaticMethodID(ads, "setTablet", "(Z)V"), static_cast<jboolean>(on));
        env->DeleteLocalRef(ads);
    }
};

TEST_F(TabletTest, TheHubFitsTheDeviceTheHostReports) {
    const struct {
        bool tablet;
        float scale, drop, topBarScaleY;
    } cases[] = {
        {true, BedView10::TABLET_SCALE, BedView10::TABLET_DROP, 1.0f},
        {false, BedView10::PHONE_SCALE, BedView10::PHONE_DROP, BedView10::PHONE_TOP_BAR_SCALE_Y},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tablet ? "tablet" : "phone");
        restart();
        engine::JniBridge::setJavaVM(sharedVm());
        tablet(c.tablet);
        BedView10* hub = openDay<BedView10>({{}, {ConditionIds::CLOCK_SOLVED}});
        ASSERT_NE(hub, nullptr);
        engine::Node* view = hub->views.at(0);
        EXPECT_FLOAT_EQ(view->getScale(), c.scale);
        EXPECT_FLOAT_EQ(view->getPositionY(), -c.drop);
        EXPECT_FLOAT_EQ(nodeIn("BedView10", "obj_top")->getScaleY(), c.topBarScaleY);
        // The spots still take their taps where the fit put them.
        for (const char* spot : {"bed", "left", "right", "blind_left", "blind_right"}) {
            SCOPED_TRACE(spot);
            ASSERT_TRUE(tapIn("BedView10", spot, 0.3));
            back(0.3);
        }
    }
}

}  // namespace
}  // namespace hoteldaybed
