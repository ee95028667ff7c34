// The bed's close-ups as the host reports a tablet or a phone: the bed and the left bedside view
// scaled and lowered differently, only phones stretching their top bar; the left chest placed at
// y 660 at scale 0.8 on a tablet, at y 630 with the bar stretched on a phone; the lamp at y 642.5
// on a tablet only.

#include <jni.h>

#include <string>

#include "../BedFixture.h"
#include "chapters/evening_hotel/Bed26.h"
#include "chapters/evening_hotel/BedDrawerLeft26.h"
#include "chapters/evening_hotel/BedDrawerLeftView26.h"
#include "chapters/evening_hotel/Lamp26.h"
#include "engine/platform/JniBridge.h"
#include "support/SharedJavaVm.h"

namespace eveningbed {
namespace {

JavaVM* sharedVm() { return testsupport::sharedJavaVm(TARNWICK_HOST_JAR); }

class BedTabletTest : public BedTest {
protected:
    void SetUp() override {
        BedTest::SetUp();
        ASSERT_NE(sharedVm(), nullptr);
        engine::JniBridge::setJavaVM(sharedVm());
    }
    void TearDown() override {
        tablet(false);
        engine::JniBridge::setJavaVM(nullptr);
        BedTest::TearDown();
    }
    static void tablet(bool on) {
        JNIEnv* env = engine::JniBridge::getEnv();
        jclass ads = env->FindClass("tarnwick/host/HostAds");
        env->CallStaticVoidMethod(ads, env->GetStaticMethodID(ads, "setTablet", "(Z)V"), static_cast<jboolean>(on));
        env->DeleteLocalRef(ads);
    }
    struct Fit {
        float scale;
        float y;
        float topBarScaleY;
    };
    template <typename T>
    Fit fitOf() {
        T* layer = pushOver<T>();
        engine::Node* view = layer->views.at(0);
        const Fit fit{view->getScale(), view->getPositionY(), view->getChildByName("obj_top")->getScaleY()};
        back();
        return fit;
    }
};

TEST_F(BedTabletTest, ATabletAndAPhoneFitTheBedTheLeftSideTheChestAndTheLampEachTheirWay) {
    struct Case {
        bool onTablet;
        Fit bed, side, chest;
        float lampY;
    };
    // The scene files' own places: the bed and the side view centred at 368, the chest and the
    // lamp hung from the top at 736.
    const Case cases[] = {
        {true, {0.8f, 368.0f - 50.0f, 1.0f}, {0.8f, 368.0f - 20.0f, 1.0f}, {0.8f, 660.0f, 1.0f}, 642.5f},
        {false, {1.08f, 368.0f - 70.0f, 1.5f}, {1.08f, 368.0f - 50.0f, 1.5f}, {1.0f, 630.0f, 1.5f}, 736.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.onTablet ? "tablet" : "phone");
        tablet(c.onTablet);
        startEvening();
        for (const auto& [fit, expected] : {std::pair{fitOf<Bed26>(), c.bed}, std::pair{fitOf<BedDrawerLeftView26>(), c.side},
                                            std::pair{fitOf<BedDrawerLeft26>(), c.chest}}) {
            EXPECT_FLOAT_EQ(fit.scale, expected.scale);
            EXPECT_FLOAT_EQ(fit.y, expected.y);
            EXPECT_FLOAT_EQ(fit.topBarScaleY, expected.topBarScaleY);
        }
        const Fit lamp = fitOf<Lamp26>();
        EXPECT_FLOAT_EQ(lamp.y, c.lampY);
        EXPECT_FLOAT_EQ(lamp.scale, 1.0f);
        again();
    }
}

}  // namespace
}  // namespace eveningbed
