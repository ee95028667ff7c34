// The evening town as the host reports its screen: each wall's two bands show the pack's pictures
// ("View21 3.png" .. "View23 4.png") only on a tall screen (a band under 125) and only where the
// picture exists, each band decided by itself; else black and widened 2.3 times.

#include <jni.h>

#include <string>

#include "../TownFixture.h"
#include "engine/platform/JniBridge.h"
#include "engine/ui/ImageView.h"
#include "support/SharedJavaVm.h"

namespace eveningtown {
namespace {

JavaVM* sharedVm() { return testsupport::sharedJavaVm(TARNWICK_HOST_JAR); }

// The band pictures of the walls in wall order: front 21, right 22, back 24, left 23.
const char* const VIEWS[] = {"View21", "View22", "View24", "View23"};

class BandsTest : public TownTest {
protected:
    void SetUp() override {
        TownTest::SetUp();
        ASSERT_NE(sharedVm(), nullptr);
        engine::JniBridge::setJavaVM(sharedVm());
    }
    void TearDown() override {
        frameOut(0.0f);
        engine::JniBridge::setJavaVM(nullptr);
        TownTest::TearDown();
    }
    static void frameOut(float band) {
        JNIEnv* env = engine::JniBridge::getEnv();
        jclass activity = env->FindClass("tarnwick/host/HostActivity");
        env->CallStaticVoidMethod(activity, env->GetStaticMethodID(activity, "setFrameOutHeight", "(F)V"), band);
        env->DeleteLocalRef(activity);
    }
    static engine::ui::ImageView* band(int wall, const char* name) {
        return dynamic_cast<engine::ui::ImageView*>(evening()->views.at(static_cast<size_t>(wall))->getChildByName(name));
    }
    static bool pictured(engine::ui::ImageView* image, const std::string& file) {
        return image && image->getRenderFile().find("texture/" + file) != std::string::npos;
    }
};

TEST_F(BandsTest, TheBandsShowThePicturesThatExistOnATallScreenAndAreBlackOtherwise) {
    struct Case {
        const char* name;
        float band;
        // The one picture left out of the pack, "" for none.
        std::string missing;
        bool tall;
    };
    const Case cases[] = {
        {"band 124, ratio 1.1104: pictures", 124.0f, "", true},
        {"band 124, the back's bottom picture missing", 124.0f, "View24 4.png", true},
        {"band 125: black", 125.0f, "", false},
        {"band 200: black", 200.0f, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        engine::JniBridge::setJavaVM(sharedVm());
        frameOut(c.band);
        for (const char* view : VIEWS)
            for (const char* suffix : {" 3.png", " 4.png"}) {
                std::string file = std::string(view) + suffix;
                if (file != c.missing) writableFile("texture/" + file);
            }
        startEvening();
        ASSERT_NE(evening(), nullptr);
        for (int wall = 0; wall < 4; ++wall) {
            for (const auto& [name, suffix] : {std::pair{"object_top", " 3.png"}, std::pair{"object_bottom", " 4.png"}}) {
                std::string file = std::string(VIEWS[wall]) + suffix;
                SCOPED_TRACE(file);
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
}  // namespace eveningtown
