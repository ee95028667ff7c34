// The beach's bands as the host reports its screen: the room's pictures load only below a band
// of 125 with a ratio (1385 - 2h) / 1024 above 1.11, so 124 loads them and 124.5 and 125 do not;
// the opening's first panel then has a black top band and a black bottom band widened 2.3 times.

#include <jni.h>

#include <string>

#include "../../BeachFixture.h"
#include "engine/platform/JniBridge.h"
#include "engine/ui/ImageView.h"
#include "support/SharedJavaVm.h"

namespace beachtest {
namespace {

// The frame height is pushed through JNI into a Java host class before the beach or its opening
// starts, and the band nodes are then inspected for texture, colour and scale. Each test writes
// the band pictures first, so a plain black band comes from the reported height and not from a
// lack of files. The height is static state on the Java side and outlives a test, so the fixture
// sets it back to 0 afterwards.
JavaVM* sharedVm() { return testsupport::sharedJavaVm(TARNWICK_HOST_JAR); }

class BandsTest : public BeachTest {
protected:
    void SetUp() override {
        BeachTest::SetUp();
        ASSERT_NE(sharedVm(), nullptr);
        engine::JniBridge::setJavaVM(sharedVm());
    }
    void TearDown() override {
        // The reset needs the bridge's JavaVM to get a JNIEnv, so it comes before the VM is
        // cleared.
        host(0.0f);
        engine::JniBridge::setJavaVM(nullptr);
        BeachTest::TearDown();
    }
    static void host(float band) {
        JNIEnv* env = engine::JniBridge::getEnv();
        jclass activity = env->FindClass("tarnwick/host/HostActivity");
        // "(F)V" is the JNI signature of a static method that takes one float and returns nothing.
        env->CallStaticVoidMethod(activity, env->GetStaticMethodID(activity, "setFrameOutHeight", "(F)V"), band);
        // A local reference made on a native thread is not freed by a return to Java, so it is
        // dropped by hand.
        env->DeleteLocalRef(activity);
    }
    void shipBands() {
        for (const char* view : {"View17", "View18", "View19", "View20"}) {
            writableFile(std::string("texture/") + view + " 3.png");
            writableFile(std::string("texture/") + view + " 4.png");
        }
    }
};

TEST_F(BandsTest, TheRoomLoadsItsBandPicturesOnlyBelowABandOf124AndAHalf) {
    // Around the limit of 1.11: 124 gives 1137 / 1024 = 1.1104, 124.5 gives 1136 / 1024 = 1.1094.
    const struct {
        float band;
        bool pictures;
    } cases[] = {{124.0f, true}, {124.5f, false}, {125.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.band);
        shipBands();
        host(c.band);
        startBeach();
        for (int wall = 0; wall < 4; ++wall) {
            for (const char* name : {"object_top", "object_bottom"}) {
                auto* band = dynamic_cast<engine::ui::ImageView*>(wallNode(wall, name));
                ASSERT_NE(band, nullptr);
                EXPECT_EQ(band->getRenderFile().find("texture/View") != std::string::npos, c.pictures)
                    << wall << " " << name;
                // In the room both bands are widened; in the opening's first panel the top one
                // keeps scale 1.
                if (!c.pictures) {
                    EXPECT_EQ(band->getColor(), engine::Color3B::BLACK) << wall << " " << name;
                    EXPECT_FLOAT_EQ(band->getScaleX(), 2.3f) << wall << " " << name;
                }
            }
        }
        newGame();
    }
}

TEST_F(BandsTest, OnAShortScreenTheOpeningsFirstPanelHasBlackBandsAndOnlyTheBottomOneWidened) {
    shipBands();
    host(125.0f);
    startBeach({}, false);
    Opening5* opening = top<Opening5>();
    ASSERT_NE(opening, nullptr);
    // The opening's top band is named "obj_top", unlike the room's "object_top".
    auto* topBand = dynamic_cast<engine::ui::ImageView*>(opening->views.at(0)->getChildByName("obj_top"));
    auto* bottomBand = dynamic_cast<engine::ui::ImageView*>(opening->views.at(0)->getChildByName("object_bottom"));
    ASSERT_NE(topBand, nullptr);
    ASSERT_NE(bottomBand, nullptr);
    EXPECT_EQ(topBand->getRenderFile().find("texture/"), std::string::npos);
    EXPECT_EQ(topBand->getColor(), engine::Color3B::BLACK);
    EXPECT_FLOAT_EQ(topBand->getScaleX(), 1.0f);
    EXPECT_EQ(bottomBand->getColor(), engine::Color3B::BLACK);
    EXPECT_FLOAT_EQ(bottomBand->getScaleX(), 2.3f);
}

}  // namespace
}  // namespace beachtest
