// The header and footer bars and the button scale from the host's band height and tablet flag,
// answered by the host stand-ins in a Java VM.

#include <jni.h>

#include <utility>

#include "data/ConditionIds.h"
#include "engine/platform/JniBridge.h"
#include "engine/ui/ImageView.h"
#include "framework/play/PlayFixture.h"
#include "support/SharedJavaVm.h"

namespace playtest {
namespace {

// One VM serves the whole process, since JNI implementations commonly refuse to create a second
// one.
JavaVM* sharedVm() { return testsupport::sharedJavaVm(TARNWICK_HOST_JAR); }

// Connects the play fixture to the VM for one test. The values set through host() live in Java
// statics, which outlast the C++ scene, so they have to be put back by hand.
class BarsTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        ASSERT_NE(sharedVm(), nullptr);
        engine::JniBridge::setJavaVM(sharedVm());
    }
    void TearDown() override {
        // The reset goes through the bridge's environment, so it must come before the VM is taken
        // away.
        host(0.0f, false);
        engine::JniBridge::setJavaVM(nullptr);
        PlayTest::TearDown();
    }
    // Sets both host values through static Java setters. The signatures must match the Java
    // methods: F takes the band, which C varargs promote to double as JNI expects, and Z takes a
    // jboolean.
    static void host(float band, bool tablet) {
        JNIEnv* env = engine::JniBridge::getEnv();
        jclass activity = env->FindClass("tarnwick/host/HostActivity");
        env->CallStaticVoidMethod(activity, env->GetStaticMethodID(activity, "setFrameOutHeight", "(F)V"), band);
        jclass ads = env->FindClass("tarnwick/host/HostAds");
        env->CallStaticVoidMethod(ads, env->GetStaticMethodID(ads, "setTablet", "(Z)V"), static_cast<jboolean>(tablet));
        // Native code that does not return to Java keeps its local references, so they are
        // released here instead of piling up over the cases.
        env->DeleteLocalRef(activity);
        env->DeleteLocalRef(ads);
    }
};

TEST_F(BarsTest, BarsFollowBandHeightAndTabletFlag) {
    struct Case {
        float band;
        bool tablet;
        float footerY, headerY, scale;
    };
    // Footer and header heights add up to 1385 in each row, so the bars move by equal amounts in
    // opposite directions: 100 + 1285 for band 200, -70 + 1455 for the tablet. The buttons shrink
    // in the last row alone, where 985 is 1385 less two bands of 200. The band 0 row follows a
    // tablet row and so also shows that the flag does not stick.
    const Case cases[] = {
        {30, false, -55, 1440, 1.0f},  {60, false, -55, 1440, 1.0f},
        {100, false, 0, 1385, 1.0f},   {30, true, -70, 1455, 1.0f},
        {0, false, -55, 1440, 1.0f},   {200, false, 100, 1285, 985.0f / 1136.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.band) + (c.tablet ? " tablet" : " phone"));
        restart();
        // The bridge and the host values are set before play(), so the scene is built with this
        // row's numbers.
        engine::JniBridge::setJavaVM(sharedVm());
        host(c.band, c.tablet);
        GameScene* game = play();
        ASSERT_NE(game, nullptr);
        EXPECT_FLOAT_EQ(game->footer->getPositionY(), c.footerY);
        EXPECT_FLOAT_EQ(game->header->getPositionY(), c.headerY);
        EXPECT_FLOAT_EQ(game->backButton->getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(game->leftButton->getScaleY(), c.scale);
        EXPECT_FLOAT_EQ(game->rightButton->getScaleX(), c.scale);
        // The right button is mirrored vertically, so its Y scale carries a minus sign while its X
        // scale stays positive.
        EXPECT_FLOAT_EQ(game->rightButton->getScaleY(), -c.scale);
    }
}

// A layer of two views built in code: the first with the bars the case asks for, the second
// without any, so that a view lacking its bars is passed over.
class BandLayer : public ObjectLayer {
public:
    static BandLayer* create(float scale, bool top, bool bottom) {
        auto* layer = new BandLayer();
        // On a failed init the layer has not reached the autorelease pool yet, so it is deleted
        // directly.
        if (!layer->init(engine::Rect(0, 0, 640, 736))) {
            delete layer;
            return nullptr;
        }
        for (int i = 0; i < 2; ++i) {
            auto* view = engine::ui::ImageView::create();
            view->setScale(scale);
            layer->addChild(view);
            // Views go into the list as well as the node tree; bar() and the test's last check
            // look them up by index there.
            layer->views.pushBack(view);
        }
        auto* first = layer->views.at(0);
        for (auto [name, wanted] : {std::pair{"obj_top", top}, std::pair{"object_bottom", bottom}}) {
            if (!wanted) continue;
            auto* bar = engine::ui::ImageView::create();
            bar->setName(name);
            // Height 50 is a starting mark: the case with the tutorial not done expects the bar
            // still there.
            bar->setPosition(engine::Vec2(320, 50));
            first->addChild(bar);
        }
        layer->autoreleaseRef();
        return layer;
    }
    // Gives null when the first view was built without that bar, which the test uses to skip it.
    engine::ui::ImageView* bar(const char* name) const {
        return dynamic_cast<engine::ui::ImageView*>(views.at(0)->getChildByName(name));
    }
};

TEST_F(BarsTest, BandsShowTheLayersPicturesOnTallScreensElseBlack) {
    enum Files { NONE, PNG, JPG, BOTH };
    struct Case {
        const char* name;
        float band, scale;
        bool top, bottom;
        Files files;
        const char* shown;  // suffix of the picture both bars show; nullptr for black bars
        bool tutorialDone = true;
    };
    // The ratios in the names are (1385 - 2 * band) / 1024: band 124 gives 1137 / 1024 = 1.1104
    // and shows the picture, band 124.5 gives 1136 / 1024 = 1.109 and turns black. Scaling the
    // first view by 1.2 shifts that limit, so 124.5 still shows the picture and 125 does not. With
    // both files present the png wins. A lone top bar goes black on the tall screen but keeps its
    // picture when the view is scaled down.
    const Case cases[] = {
        {"no band, png and jpg", 0, 1, true, true, BOTH, ".png"},
        {"no band, jpg only", 0, 1, true, true, JPG, ".jpg"},
        {"no band, no pictures", 0, 1, true, true, NONE, nullptr},
        {"band 124: ratio 1.1104", 124, 1, true, true, PNG, ".png"},
        {"band 124.5: ratio 1.109", 124.5f, 1, true, true, PNG, nullptr},
        {"band 124.5, first view scaled 1.2", 124.5f, 1.2f, true, true, PNG, ".png"},
        {"band 125, first view scaled 1.2", 125, 1.2f, true, true, PNG, nullptr},
        {"short screen", 200, 1, true, true, PNG, nullptr},
        {"short screen, view scaled down", 200, 0.9f, true, true, PNG, ".png"},
        {"tall screen, top bar only", 0, 1, true, false, PNG, nullptr},
        {"view scaled down, top bar only", 200, 0.9f, true, false, PNG, ".png"},
        {"tutorial not done", 0, 1, true, true, PNG, ".png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        engine::JniBridge::setJavaVM(sharedVm());
        host(c.band, false);
        if (c.tutorialDone) ProgressManager::getInstance()->getCondition(ConditionIds::TUTORIAL_DONE)->complate();
        // Picture 3 belongs to the top bar and 4 to the bottom one. The files must exist before
        // the bars are adjusted, and their prefix must equal the name passed there.
        for (const char* number : {"3", "4"}) {
            std::string base = std::string("texture/Band ") + number;
            if (c.files == PNG || c.files == BOTH) writableFile(base + ".png");
            if (c.files == JPG || c.files == BOTH) writableFile(base + ".jpg");
        }
        // The layer has no parent here and is held by the autorelease pool, so it is used within
        // this pass without stepping a frame.
        BandLayer* layer = BandLayer::create(c.scale, c.top, c.bottom);
        ASSERT_NE(layer, nullptr);
        layer->adjusumentBarSize("Band");

        const std::pair<const char*, const char*> bars[] = {{"obj_top", "3"}, {"object_bottom", "4"}};
        for (const auto& [name, number] : bars) {
            SCOPED_TRACE(name);
            engine::ui::ImageView* bar = layer->bar(name);
            if (!bar) {
                // A bar may be missing only if the row left it out. Comparing through std::string
                // compares the text, not the pointers.
                EXPECT_FALSE(name == std::string("obj_top") ? c.top : c.bottom);
                continue;
            }
            if (c.shown) {
                EXPECT_EQ(bar->getRenderFile(), writable.path() + "texture/Band " + number + c.shown);
            } else {
                // Black is made by tinting a white picture, so both the file and the colour are
                // checked.
                EXPECT_EQ(bar->getRenderFile(), "white.jpg");
                EXPECT_EQ(bar->getColor(), engine::Color3B::BLACK);
            }
            // The tutorial condition governs stretching and placing, not the choice of picture:
            // the last row still gets its png, but the bar keeps its height of 50.
            EXPECT_EQ(bar->isScale9Enabled(), c.tutorialDone);
            if (c.tutorialDone) {
                EXPECT_EQ(bar->getContentSize(), engine::Size(512, 125.5f));
                EXPECT_FLOAT_EQ(bar->getPositionY(), name == std::string("obj_top") ? 1024.0f : 0.0f);
            } else {
                EXPECT_FLOAT_EQ(bar->getPositionY(), 50.0f);
            }
        }
        // The second view had no bars, and adjusting must not create them.
        EXPECT_EQ(layer->views.at(1)->getChildrenCount(), 0u);
    }
}

}  // namespace
}  // namespace playtest
