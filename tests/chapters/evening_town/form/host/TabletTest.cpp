// The evening close-ups as the host reports a tablet: the town's moons at y -200, the meter's
// front view 100 points lower and the trash can's front view at y 742.5; a phone keeps the scene
// files' places (the trash can's file draws its view there already).

#include <jni.h>

#include "../EveningFixture.h"
#include "chapters/evening_town/BlueBox24.h"
#include "chapters/evening_town/KarsunEvening21_24_BackScroll.h"
#include "chapters/evening_town/Trash22.h"
#include "engine/platform/JniBridge.h"
#include "support/SharedJavaVm.h"

namespace eveningform {
namespace {

// The device kind comes from a static setter on the host's Java class, called over JNI in a Java
// virtual machine that the tests share. Each test sets it, starts the town, opens the close-ups in
// turn and compares the heights of their nodes.
JavaVM* sharedVm() { return testsupport::sharedJavaVm(TARNWICK_HOST_JAR); }

class TabletTest : public EveningTest {
protected:
    void SetUp() override {
        EveningTest::SetUp();
        ASSERT_NE(sharedVm(), nullptr);
        engine::JniBridge::setJavaVM(sharedVm());
    }
    void TearDown() override {
        tablet(false);
        // The order matters: the tablet flag is put back through the bridge's environment, so the
        // virtual machine may be taken away only after that.
        engine::JniBridge::setJavaVM(nullptr);
        EveningTest::TearDown();
    }
    static void tablet(bool on) {
        JNIEnv* env = engine::JniBridge::getEnv();
        jclass ads = env->FindClass("tarnwick/host/HostAds");
        // The signature "(Z)V" names a method that takes one boolean and returns nothing.
        env->CallStaticVoidMethod(ads, env->GetStaticMethodID(ads, "setTablet", "(Z)V"), static_cast<jboolean>(on));
        // Native code that does not return to Java keeps its local references until it deletes
        // them.
        env->DeleteLocalRef(ads);
    }
    struct Places {
        float moon1;
        float moon2;
        float meter;
        float trash;
    };
    Places placesShown() {
        Places places{};
        places.moon1 = game()->karsunEveningBack->leftStrip->getPositionY();
        places.moon2 = game()->karsunEveningBack->rightStrip->getPositionY();
        pushOver<BlueBox24>();
        EXPECT_TRUE(tapIn("BlueBox24", "touch"));
        BlueBoxMeter24* meter = top<BlueBoxMeter24>();
        EXPECT_NE(meter, nullptr);
        // -1 stands for a missing meter and matches neither expected height, -100 or 0.
        places.meter = meter ? meter->views.at(0)->getPositionY() : -1.0f;
        // The first step back closes the meter, the second the blue box it was opened from.
        back();
        back();
        Trash22* trash = pushOver<Trash22>();
        places.trash = trash->views.at(0)->getPositionY();
        return places;
    }
};

TEST_F(TabletTest, ATabletLowersTheMoonsAndTheMeterAndPlacesTheTrashCan) {
    // The flag is set before the town starts, so the layers are built with the tablet already
    // reported.
    tablet(true);
    startEvening();
    const Places places = placesShown();
    EXPECT_FLOAT_EQ(places.moon1, -200.0f);
    EXPECT_FLOAT_EQ(places.moon2, -200.0f);
    EXPECT_FLOAT_EQ(places.meter, -100.0f);
    EXPECT_FLOAT_EQ(places.trash, Trash22::TABLET_Y);
}

TEST_F(TabletTest, APhoneKeepsTheScenefilesPlaces) {
    tablet(false);
    startEvening();
    const Places places = placesShown();
    EXPECT_FLOAT_EQ(places.moon1, 1000.0f);
    EXPECT_FLOAT_EQ(places.moon2, 1000.0f);
    EXPECT_FLOAT_EQ(places.meter, 0.0f);
    EXPECT_FLOAT_EQ(places.trash, 742.5f) << "the scene file's place, drawn so that a tablet's is the same";
}

}  // namespace
}  // namespace eveningform
