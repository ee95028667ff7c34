// The TV board by day as the host reports the device: shrunk and lowered a little on a tablet,
// grown and lowered on a phone with its top bar stretched; its three cabinet spots stay on the
// close-up and take their taps either way.

#include <jni.h>

#include "../TvDayFixture.h"
#include "chapters/hotel_day/TvBoard9.h"
#include "engine/platform/JniBridge.h"
#include "support/SharedJavaVm.h"

namespace tvday {
namespace {

JavaVM* sharedVm() { return testsupport::sharedJavaVm(TARNWICK_HOST_JAR); }

class TvBoardPlacementTest : public TvDayTest {
protected:
    void SetUp() override {
        TvDayTest::SetUp();
        ASSERT_NE(sharedVm(), nullptr);
        engine::JniBridge::setJavaVM(sharedVm());
    }
    void TearDown() override {
        tablet(false);
        engine::JniBridge::setJavaVM(nullptr);
        TvDayTest::TearDown();
    }
    static void tablet(bool flag) {
        JNIEnv* env = engine::JniBridge::getEnv();
        jclass ads = env->FindClass("tarnwick/host/HostAds");
        env->CallStaticVoidMethod(ads, env->GetStaticMethodID(ads, "setTablet", "(Z)V"), static_cast<jboolean>(flag));
        env->DeleteLocalRef(ads);
    }
};

TEST_F(TvBoardPlacementTest, ScaledAndLoweredByTheDeviceWithItsSpotsInReach) {
    struct Case {
        bool tablet;
        float scale;
        float drop;
        float topBarScaleY;
    };
    const Case cases[] = {{true, TvBoard9::TABLET_SCALE, TvBoard9::TABLET_DROP, 1.0f},
                          {false, TvBoard9::PHONE_SCALE, TvBoard9::PHONE_DROP, TvBoard9::PHONE_TOP_BAR_SCALE_Y}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tablet ? "tablet" : "phone");
        restart();
        engine::JniBridge::setJavaVM(sharedVm());
        tablet(c.tablet);
        startDay();
        TvBoard9* board = pushOver<TvBoard9>();
        ASSERT_NE(board, nullptr);
        engine::ui::Widget* front = board->views.at(0);
        EXPECT_FLOAT_EQ(front->getScale(), c.scale);
        // The scene file centres the view on the close-up, so it scales about the middle.
        EXPECT_FLOAT_EQ(front->getPositionY(), 368.0f - c.drop);
        EXPECT_FLOAT_EQ(front->getPositionX(), 320.0f);
        engine::Node* topBar = nodeIn("TvBoard9", "obj_top");
        ASSERT_NE(topBar, nullptr);
        EXPECT_FLOAT_EQ(topBar->getScaleY(), c.topBarScaleY);
        for (const char* spot : {"left", "center", "right"}) {
            SCOPED_TRACE(spot);
            ASSERT_TRUE(tapIn("TvBoard9", spot, 0.3));
            EXPECT_NE(topName(), "TvBoard9");
            back(0.3);
        }
    }
}

}  // namespace
}  // namespace tvday
