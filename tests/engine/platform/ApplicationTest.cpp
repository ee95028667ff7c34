/*
 * Checks how an application object registers itself as the one instance and how a host drives it
 * through launch and background switches. A recording subclass adds a word to a list in each
 * handler, so a test can compare the handlers' order with the calls the host made. The registered
 * instance and the log are shared by the whole process, so the objects live inside the test bodies
 * and the log is cleared before a message is looked for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/GLView.h"

using engine::Application;

namespace {

class RecordingApp : public Application {
public:
    explicit RecordingApp(bool launchAnswer = true) : _answer(launchAnswer) {}
    void initGLContextAttrs() override {
        calls.push_back("context");
        engine::GLView::setGLContextAttrs({8, 8, 8, 8, 24, 8});
    }
    // A stored stencil size of 8 proves that initGLContextAttrs ran first. Otherwise the entry
    // becomes "launch without context" and the list comparisons fail.
    bool applicationDidFinishLaunching() override {
        // The context is set up before the launch.
        calls.push_back(engine::GLView::getGLContextAttrs().stencilBits == 8 ? "launch" : "launch without context");
        return _answer;
    }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }

    std::vector<std::string> calls;

private:
    bool _answer;
};

TEST(Application, TheFirstInstanceIsTheApplicationUntilItIsDestroyed) {
    EXPECT_EQ(Application::getInstance(), nullptr);
    {
        RecordingApp app;
        EXPECT_EQ(Application::getInstance(), &app);
        engine::Log::clear();
        {
            // The second object only logs. Its destruction at the end of this block must not
            // unregister the first.
            RecordingApp second;
            EXPECT_EQ(Application::getInstance(), &app);
            EXPECT_TRUE(engine::Log::contains("Application: an instance already exists"));
        }
        EXPECT_EQ(Application::getInstance(), &app);
    }
    EXPECT_EQ(Application::getInstance(), nullptr);
    RecordingApp next;
    EXPECT_EQ(Application::getInstance(), &next);
}

TEST(Application, TheHostDrivesLaunchOnceAndOnlyRealSwitchesReachTheHandlers) {
    RecordingApp app;
    app.enterBackground();  // before the launch
    EXPECT_TRUE(app.calls.empty());

    EXPECT_TRUE(app.launch());
    // The second launch repeats the answer but runs no handler.
    EXPECT_TRUE(app.launch());
    app.enterForeground();  // already in the foreground
    app.enterBackground();
    app.enterBackground();
    EXPECT_TRUE(app.isInBackground());
    app.enterForeground();
    app.enterBackground();
    app.enterForeground();
    EXPECT_FALSE(app.isInBackground());
    EXPECT_EQ(app.calls, (std::vector<std::string>{"context", "launch", "background", "foreground", "background",
                                                   "foreground"}));
}

TEST(Application, AFailedLaunchIsReportedAndKept) {
    RecordingApp app(false);
    engine::Log::clear();
    EXPECT_FALSE(app.launch());
    // The failure is remembered, not retried: the list still holds one context and one launch.
    EXPECT_FALSE(app.launch());
    EXPECT_EQ(app.calls, (std::vector<std::string>{"context", "launch"}));
    EXPECT_TRUE(engine::Log::contains("Application: the launch failed"));
}

TEST(Application, LanguageComesFromTheDeviceAndTheTargetIsAndroid) {
    RecordingApp app;
    engine::Device::setLanguage(engine::LanguageType::JAPANESE);
    EXPECT_EQ(app.getCurrentLanguage(), engine::LanguageType::JAPANESE);
    engine::Device::reset();
    // The application follows the reset at once, so the language is not fixed at the first query.
    EXPECT_EQ(app.getCurrentLanguage(), engine::LanguageType::ENGLISH);
    EXPECT_EQ(app.getTargetPlatform(), Application::Platform::ANDROID);
}

}  // namespace
