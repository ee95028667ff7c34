// The evening restaurant as the host reports its device: on a tablet the bell close-up's picture
// sits at y 642.5 and the centre man's sparks 120 lower; on a phone both stay where the scene
// files put them. The bell rings on a tablet as anywhere.

#include <jni.h>

#include "../RestFixture.h"
#include "chapters/evening_town/TableCenter21.h"
#include "chapters/evening_town/TableRightBell21.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/platform/JniBridge.h"
#include "support/SharedJavaVm.h"

namespace eveningrest {
namespace {

JavaVM* sharedVm() { return testsupport::sharedJavaVm(TARNWICK_HOST_JAR); }

class TabletTest : public EveningRestTest {
protected:
    void SetUp() override {
        EveningRestTest::SetUp();
        ASSERT_NE(sharedVm(), nullptr);
        engine::JniBridge::setJavaVM(sharedVm());
    }
    void TearDown() override {
        setTablet(false);
        engine::JniBridge::setJavaVM(nullptr);
        EveningRestTest::TearDown();
    }
    static void setTablet(bool tablet) {
        JNIEnv* env = engine::JniBridge::getEnv();
        jclass ads = env->FindClass("tarnwick/host/HostAds");
        env->CallStaticVoidMethod(ads, env->GetStaticMethodID(ads, "setTablet", "(Z)V"), static_cast<jboolean>(tablet));
        env->DeleteLocalRef(ads);
    }
    static float particleY() {
        return engine::Driver::find("GameScene/layer/TableCenter21/front/particle")->getPositionY();
    }
};

TEST_F(TabletTest, OnATabletTheBellSitsAt642AndAHalfAndTheSparks120Lower) {
    setTablet(false);
    openOverEvening<TableRightBell21>();
    const float phoneY = top<TableRightBell21>()->views.at(0)->getPositionY();
    EXPECT_FLOAT_EQ(phoneY, 368.0f) << "where the scene file puts it";
    pushOver<TableCenter21>();
    const float phoneSparks = particleY();
    restart();
    setTablet(true);
    openOverEvening<TableRightBell21>({{ItemIds::EVENING_CORKSCREW}, {ConditionIds::WINE_POURED}});
    EXPECT_FLOAT_EQ(top<TableRightBell21>()->views.at(0)->getPositionY(), TableRightBell21::TABLET_Y);
    ASSERT_TRUE(tapIn("TableRightBell21", "touch", 0.2)) << "the raised bell still takes its tap";
    EXPECT_TRUE(complete(ConditionIds::RIGHT_TABLE_BELL_RUNG));
    seconds(5.0);
    pushOver<TableCenter21>();
    EXPECT_FLOAT_EQ(particleY(), phoneSparks - TableCenter21::TABLET_PARTICLE_DROP);
}

}  // namespace
}  // namespace eveningrest
