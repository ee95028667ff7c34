// The evening beach as the host reports its screen: every wall's top band shows "View29 3.jpg",
// the bottom bands "View29 4.png", "View30 4.png", "View32 4.png" and "View31 4.png", only on a
// tall screen and only where the picture exists; else black and widened 2.3 times.

#include <jni.h>

#include <string>
#include <utility>

#include "../BeachRoomFixture.h"
#include "engine/platform/JniBridge.h"
#include "engine/ui/ImageView.h"
#include "support/SharedJavaVm.h"

namespace eveningbeach {
namespace {

JavaVM* sharedVm() { return testsupport::sharedJavaVm(TARNWICK_HOST_JAR); }

const char* const TOP = "View29 3.jpg";
// In wall order: front 29, right 30, back 32, left 31.
const char* const BOTTOMS[] = {"View29 4.png", "View30 4.png", "View32 4.png", "View31 4.png"};

class BandsTest : public BeachRoomTest {
protected:
    void SetUp() override {
        BeachRoomTest::SetUp();
        ASSERT_NE(sharedVm(), nullptr);
        engine::JniBridge::setJavaVM(sharedVm());
    }
    void TearDown() override {
        frameOut(0.0f);
        engine::JniBridge::setJavaVM(nullptr);
        BeachRoomTest::TearDown();
    }
    static void frameOut(float band) {
        JNIEnv* env = engine::JniBridge::getEnv();
        jclass activity = env->FindClass("tarnwick/host/HostActivity");
        env->CallStaticVoidMethod(activity, env->GetStaticMethodID(activity, "setFrameOutHeight", "(F)V"), band);
        env->DeleteLocalRef(activity);
    }
    static engine::ui::ImageView* band(int wall, const char* name) {
        return dynamic_cast<engine::ui::ImageView*>(beach()->views.at(static_cast<size_t>(wall))->getChildByName(name));
    }
    static bool pictured(engine::ui::ImageView* image, const std::string& file) {
        return image && image->getRenderFile().find("texture/" + file) != std::string::npos;
    }
};

TEST_F(BandsTest, TheBandsShowThePicturesThatExistOnATallScreenAndAreBlackOtherwise) {
    struct Case {
        const char* name;
        float band;
        std::string missing;
        bool tall;
    };
    const Case cases[] = {
        {"band 124: pictures", 124.0f, "", true},
        {"band 124, the back's bottom picture missing", 124.0f, "View32 4.png", true},
        {"band 124, the top picture missing", 124.0f, TOP, true},
        {"band 125: black", 125.0f, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        engine::JniBridge::setJavaVM(sharedVm());
        frameOut(c.band);
        for (const std::string& file : {std::string(TOP), std::string(BOTTOMS[0]), std::string(BOTTOMS[1]),
                                       std::string(BOTTOMS[2]), std::string(BOTTOMS[3])})
            if (file != c.missing) writableFile("texture/" + file);
        enterBeach();
        ASSERT_NE(beach(), nullptr);
        for (int wall = 0; wall < 4; ++wall) {
            for (const auto& [name, file] : {std::pair<const char*, std::string>{"object_top", TOP},
                                             std::pair<const char*, std::string>{"object_bottom", BOTTOMS[wall]}}) {
                SCOPED_TRACE(std::to_string(wall) + " " + file);
                engine::ui::ImageView* image = band(wall, name);
                ASSERT_NE(image, nullptr);
                const bool shown = c.tall && file != c.missing;
                EXPECT_EQ(pictured(image, file), shown);
                if (!shown) {
                    EXPECT_EQ(image->getColor(), engine::Color3B::BLACK);
                    EXPECT_FLOAT_EQ(image->getScaleX(), 2.3f);
                }
            }
        }
    }
}

}  // namespace
}  // namespace eveningbeach
