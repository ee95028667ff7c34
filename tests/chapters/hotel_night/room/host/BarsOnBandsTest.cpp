// The hotel room's and its opening's letterbox bars by the host's band height: the pack's
// pictures only on a tall screen (a band under 125), else black, the room's bars and the
// opening's bottom bar widened 2.3 times.

#include <jni.h>

#include "../../HotelNightFixture.h"
#include "engine/platform/JniBridge.h"
#include "engine/ui/ImageView.h"
#include "support/SharedJavaVm.h"

namespace hotelnight {
namespace {

// Sets the band height through a static method of the host's Java class, starts the hotel and
// reads back each bar's file, colour and scale. SetUp attaches the shared Java VM before any
// height can be set, and TearDown puts the height back to zero before detaching it.
JavaVM* sharedVm() { return testsupport::sharedJavaVm(TARNWICK_HOST_JAR); }

class BarsOnBandsTest : public HotelNightTest {
protected:
    void SetUp() override {
        HotelNightTest::SetUp();
        ASSERT_NE(sharedVm(), nullptr);
        engine::JniBridge::setJavaVM(sharedVm());
        // Writes eight files, such as "texture/View5 3.png"; pictured() looks for the
        // "texture/View" part of these names.
        for (const char* view : {"View5", "View6", "View7", "View8"}) {
            writableFile(std::string("texture/") + view + " 3.png");
            writableFile(std::string("texture/") + view + " 4.png");
        }
    }
    void TearDown() override {
        // Must run while the VM is still attached, since band() takes its JNIEnv from the bridge.
        band(0.0f);
        engine::JniBridge::setJavaVM(nullptr);
        HotelNightTest::TearDown();
    }
    static void band(float height) {
        JNIEnv* env = engine::JniBridge::getEnv();
        jclass activity = env->FindClass("tarnwick/host/HostActivity");
        env->CallStaticVoidMethod(activity, env->GetStaticMethodID(activity, "setFrameOutHeight", "(F)V"), height);
        env->DeleteLocalRef(activity);
    }
    // Null when the child is missing or is not an ImageView; a view index out of range throws from
    // at().
    static engine::ui::ImageView* bar(ObjectLayer* layer, int view, const char* name) {
        return dynamic_cast<engine::ui::ImageView*>(layer->views.at(static_cast<size_t>(view))->getChildByName(name));
    }
    // A null image counts as not pictured, so false alone does not prove that a black bar exists.
    static bool pictured(engine::ui::ImageView* image) {
        return image && image->getRenderFile().find("texture/View") != std::string::npos;
    }
};

TEST_F(BarsOnBandsTest, PicturesOnlyOnATallScreenElseBlack) {
    // 124 and 125 sit on either side of the limit: 124 is tall, 125 already is not.
    for (float height : {124.0f, 125.0f, 200.0f}) {
        bool tall = height < 125.0f;
        SCOPED_TRACE(std::to_string(height));
        restart();
        engine::JniBridge::setJavaVM(sharedVm());
        // Set before the hotel starts, so the room and the opening are both created under this
        // height.
        band(height);
        startHotel({}, false);
        ASSERT_NE(room(), nullptr);
        for (int wall = 0; wall < 4; ++wall) {
            for (const char* name : {"object_top", "object_bottom"}) {
                SCOPED_TRACE(wallName(wall) + "/" + name);
                engine::ui::ImageView* image = bar(room(), wall, name);
                ASSERT_NE(image, nullptr);
                EXPECT_EQ(pictured(image), tall);
                if (!tall) {
                    EXPECT_EQ(image->getColor(), engine::Color3B::BLACK);
                    EXPECT_FLOAT_EQ(image->getScaleX(), 2.3f);
                }
            }
        }
        Opening2* opening = top<Opening2>();
        ASSERT_NE(opening, nullptr);
        // The opening names its top bar "obj_top", unlike the room's "object_top".
        engine::ui::ImageView* topBar = bar(opening, 0, "obj_top");
        engine::ui::ImageView* bottomBar = bar(opening, 0, "object_bottom");
        EXPECT_EQ(pictured(topBar), tall);
        EXPECT_EQ(pictured(bottomBar), tall);
        if (!tall) {
            EXPECT_EQ(topBar->getColor(), engine::Color3B::BLACK);
            EXPECT_FLOAT_EQ(topBar->getScaleX(), 1.0f) << "the top bar keeps its width";
            EXPECT_EQ(bottomBar->getColor(), engine::Color3B::BLACK);
            EXPECT_FLOAT_EQ(bottomBar->getScaleX(), 2.3f);
        }
    }
}

}  // namespace
}  // namespace hotelnight
