// The TV board as the host reports a tablet: its front view at scale 0.8, 20 points lower than
// the scene file places it; a phone draws it at 1.08, 50 points lower, its top band stretched to
// 1.5 times its height.

#include <jni.h>

#include "../FbFixture.h"
#include "chapters/evening_hotel/TvBoard25.h"
#include "engine/platform/JniBridge.h"
#include "support/SharedJavaVm.h"

namespace eveninghotelfb {
namespace {

JavaVM* sharedVm() { return testsupport::sharedJavaVm(TARNWICK_HOST_JAR); }

class TabletTest : public FbTest {
protected:
    void SetUp() override {
        FbTest::SetUp();
        ASSERT_NE(sharedVm(), nullptr);
        engine::JniBridge::setJavaVM(sharedVm());
    }
    void TearDown() override {
        tablet(false);
        engine::JniBridge::setJavaVM(nullptr);
        FbTest::TearDown();
    }
    static void tablet(bool on) {
        JNIEnv* env = engine::JniBridge::getEnv();
        jclass ads = env->FindClass("tarnwick/host/HostAds");
        env->CallStaticVoidMethod(ads, env->GetStaticMethodID(ads, "setTablet", "(Z)V"), static_cast<jboolean>(on));
        env->DeleteLocalRef(ads);
    }
};

TEST_F(TabletTest, TheBoardFitsATabletOneWayAndAPhoneAnother) {
    struct Case {
        bool tablet;
        float scale;
        float drop;
        float topBandScaleY;
    };
    const Case cases[] = {
        {true, TvBoard25::TABLET_SCALE, TvBoard25::TABLET_DROP, 1.0f},
        {false, TvBoard25::PHONE_SCALE, TvBoard25::PHONE_DROP, TvBoard25::PHONE_TOP_BAR_SCALE_Y},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tablet ? "tablet" : "phone");
        restart();
        tablet(c.tablet);
        TvBoard25* board = openHotel<TvBoard25>();
        ASSERT_NE(board, nullptr);
        engine::ui::Widget* view = board->views.at(0);
        EXPECT_FLOAT_EQ(view->getScale(), c.scale);
        EXPECT_FLOAT_EQ(view->getPositionY(), 0.0f - c.drop) << "the file places it at 0";
        EXPECT_FLOAT_EQ(nodeIn("TvBoard25", "obj_top")->getScaleY(), c.topBandScaleY);
    }
}

}  // namespace
}  // namespace eveninghotelfb
