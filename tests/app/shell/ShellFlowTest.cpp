// The app's flows through the frame loop: launch, splash, title, background and foreground, the
// clear scene, the follow pop-up, and the host's default run.

#include <sstream>

#include "HostRun.h"
#include "ShellFixture.h"
#include "app/ClearScene.h"
#include "data/ConditionIds.h"
#include "ui/BonusListLayer.h"
#include "app/LineAt.h"
#include "app/SplashScene.h"
#include "app/TitleScene.h"
#include "data/Condition.h"
#include "data/Constants.h"
#include "data/Item.h"
#include "engine/platform/GLView.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Button.h"
#include "framework/FrameLayer.h"
#include "engine/input/EventDispatcher.h"
#include "engine/testing/Driver.h"

using namespace shelltest;
using engine::Driver;

TEST_F(ShellTest, LaunchLogsEverySearchPathInOrderThenRunsTheSplash) {
    launch();
    const auto& list = Constants::SearchPath::LIST;
    ASSERT_EQ(list.size(), 97u);
    std::vector<std::string> lines = engine::Log::lines();
    std::vector<std::string> logged(lines.begin(), lines.begin() + static_cast<long>(std::min(lines.size(), list.size())));
    EXPECT_EQ(logged, list);
    const auto& paths = engine::FileUtils::getInstance().getSearchPaths();
    ASSERT_GE(paths.size(), list.size());
    EXPECT_EQ(paths.back(), std::string(TARNWICK_SOURCE_DIR) + "/res/CsvData/");
    EXPECT_EQ(sceneType(), SceneManager::SPLASH);
    EXPECT_NE(dynamic_cast<SplashScene*>(mainLayer()), nullptr);
    auto* director = engine::Director::getInstance();
    ASSERT_NE(director->getOpenGLView(), nullptr);
    EXPECT_EQ(director->getOpenGLView()->getViewName(), AppDelegate::WINDOW_NAME);
    EXPECT_EQ(director->getOpenGLView()->getDesignResolutionSize().height, 1385.0f);
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60.0);
}

TEST_F(ShellTest, AViewFromTheHostIsKept) {
    engine::GLView* view = engine::GLView::create("host");
    view->setFrameSize(1080.0f, 2400.0f);
    engine::Director::getInstance()->setOpenGLView(view);
    launch();
    EXPECT_EQ(engine::Director::getInstance()->getOpenGLView(), view);
    EXPECT_EQ(view->getDesignResolutionSize().width, 640.0f);
    EXPECT_EQ(sceneType(), SceneManager::SPLASH);
}

TEST_F(ShellTest, SplashLeavesForTheTitleAtThreePointTwoSeconds) {
    launch();
    auto* splash = dynamic_cast<SplashScene*>(mainLayer());
    ASSERT_NE(splash, nullptr);
    seconds(3.15);
    EXPECT_EQ(sceneType(), SceneManager::SPLASH);
    EXPECT_EQ(countLogged("update "), 1);
    seconds(0.1);
    EXPECT_EQ(sceneType(), SceneManager::TITLE);
    // The update ran once although it was scheduled for every frame.
    EXPECT_EQ(countLogged("update "), 1);
}

namespace {

FrameLayer* findDialog(engine::Node* node) {
    if (!node) return nullptr;
    if (auto* dialog = dynamic_cast<FrameLayer*>(node)) return dialog;
    for (engine::Node* child : node->getChildren())
        if (FrameLayer* found = findDialog(child)) return found;
    return nullptr;
}

}  // namespace

TEST_F(ShellTest, SplashIconShrinksThenSwellsToItsEndScale) {
    launch();
    auto* splash = dynamic_cast<SplashScene*>(mainLayer());
    ASSERT_NE(splash, nullptr);
    engine::RefPtr<engine::ui::ImageView> icon(splash->getIcon());
    const float start = icon->getScale();
    EXPECT_FLOAT_EQ(start, 0.15f) << "a phone keeps the scene file's scale";
    // Shrunk from 3.0 s to 3.15 s, swollen from 3.3 s to 4.1 s (update runs on the first frame after 2 s).
    seconds(3.2);
    EXPECT_NEAR(icon->getScale(), start * 0.7f, 1e-4f);
    seconds(1.0);
    EXPECT_FLOAT_EQ(icon->getScale(), 2.1f);
}

// Only a Chinese device with no stored script is asked, at 4.7 s; the choice is stored and the
// dialog leads to the title.
TEST_F(ShellTest, SplashAsksForTheScriptOnlyOnAChineseDeviceWithoutAStoredOne) {
    struct Case {
        engine::LanguageType language;
        const char* stored;
        bool asked;
    };
    using L = engine::LanguageType;
    for (const Case& c : {Case{L::CHINESE, "", true}, Case{L::CHINESE, "Traditional", false},
                          Case{L::KOREAN, "", false}, Case{L::JAPANESE, "", false}, Case{L::ENGLISH, "", false}}) {
        TearDown();
        SetUp();
        engine::Device::setLanguage(c.language);
        engine::UserDefault::getInstance().setStringForKey(SentenceManager::LANGUAGE_KEY, c.stored);
        launch();
        seconds(3.3);
        EXPECT_EQ(sceneType(), c.asked ? SceneManager::SPLASH : SceneManager::TITLE) << static_cast<int>(c.language);
        if (!c.asked) continue;
        seconds(1.35);
        EXPECT_EQ(findDialog(mainLayer()), nullptr) << "asked before 4.7 s";
        seconds(0.1);
        FrameLayer* dialog = findDialog(mainLayer());
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->getYesButton(), nullptr);
        tapAt(dialog->getYesButton());
        seconds(2.5);
        EXPECT_EQ(engine::UserDefault::getInstance().getStringForKey(SentenceManager::LANGUAGE_KEY), "Simplified");
        EXPECT_NE(dynamic_cast<TitleScene*>(mainLayer()), nullptr);
    }
}

TEST_F(ShellTest, TitleTapAtSevenSecondsIsIgnoredAndAtSevenAndAHalfTaken) {
    launch();
    TitleScene* title = reachTitle();
    ASSERT_NE(title, nullptr);
    seconds(7.0);
    tapAt(Driver::find("TitleScene/fade"));
    EXPECT_EQ(title->getOverlay(), nullptr) << "a tap at 7.0 s started the way out";
    seconds(0.5);
    tapPath("TitleScene/fade");
    ASSERT_NE(title->getOverlay(), nullptr) << "a tap at 7.5 s was not taken";
    EXPECT_FALSE(title->isSkipMovie());
    // White overlay 2 s, then the 2 s white fade into the play scene.
    seconds(2.1);
    EXPECT_EQ(sceneType(), SceneManager::GAME);
    seconds(2.0);
    EXPECT_NE(dynamic_cast<GameScene*>(mainLayer()), nullptr);
}

TEST_F(ShellTest, BackgroundSavesAndPausesMusicAndForegroundResumes) {
    launch();
    auto& audio = engine::AudioEngine::getInstance();
    audio.playBackgroundMusic(writable.write("Sound/tune.mp3", "x"), true);
    ProgressManager::getInstance()->getCondition(ConditionIds::HOW_TO_MOVE_SHOWN);  // loads the table
    engine::Log::clear();
    app->enterBackground();
    EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
    EXPECT_EQ(audio.getBackgroundMusicState(), engine::AudioEngine::State::PAUSED);
    EXPECT_TRUE(engine::FileUtils::getInstance().isFileExist(writable.path() + "Condition.csv"));
    app->enterForeground();
    EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
    EXPECT_EQ(audio.getBackgroundMusicState(), engine::AudioEngine::State::PLAYING);
    // Without a host the notification cancel is the failed lookup, once on leaving and once on return.
    EXPECT_EQ(countLogged("HostActivity.deletePush(I)V"), 2);
}

TEST_F(ShellTest, BackgroundWhileThePlaySceneRunsStoresItsCounters) {
    launch();
    ProgressManager::getInstance()->complateCondition(ConditionIds::TUTORIAL_DONE);  // past the tutorial offer
    engine::Director::getInstance()->replaceScene(SceneManager::getInstance()->scene(SceneManager::GAME));
    seconds(2.0);
    ASSERT_NE(dynamic_cast<GameScene*>(mainLayer()), nullptr);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Driver().tap(engine::Vec2(100.0f + 10.0f * static_cast<float>(i), 700.0f)));
        frames(1);
    }
    auto& audio = engine::AudioEngine::getInstance();
    audio.playBackgroundMusic(writable.write("Sound/tune.mp3", "x"), true);
    engine::UserDefault::getInstance().setIntegerForKey("touch", -1);  // only the background's save undoes this
    app->enterBackground();
    EXPECT_EQ(audio.getBackgroundMusicState(), engine::AudioEngine::State::PAUSED);
    EXPECT_EQ(DataManager::getInstance()->getTouchCount(), 3);
    EXPECT_TRUE(engine::FileUtils::getInstance().isFileExist(writable.path() + "Condition.csv"));
    app->enterForeground();
    EXPECT_EQ(audio.getBackgroundMusicState(), engine::AudioEngine::State::PLAYING);
    EXPECT_NE(dynamic_cast<GameScene*>(mainLayer()), nullptr);
}

TEST_F(ShellTest, ClearSceneRecordsTheStoryResetsTheBonusAndStepsThroughItsTaps) {
    struct Case {
        int found;
        engine::Vec2 end;
        float scale;
        int tapsToTitle;
    };
    for (const Case& c : {Case{3, {523.0f, 435.5f}, 2.45f, 3}, Case{10, {651.0f, 2742.0f}, 2.63f, 2}}) {
        TearDown();
        SetUp();
        launch();
        for (int i = 0; i < c.found; ++i) ItemManager::getInstance()->getItem(1201 + i)->obtainItem();
        engine::Director::getInstance()->replaceScene(SceneManager::getInstance()->scene(SceneManager::CLEAR));
        frames(1);
        auto* clear = dynamic_cast<ClearScene*>(mainLayer());
        ASSERT_NE(clear, nullptr);
        EXPECT_EQ(clear->isAllFound(), c.found == 10);
        EXPECT_TRUE(ProgressManager::getInstance()->getCondition(ConditionIds::STORY_CLEARED)->isComplate());
        EXPECT_EQ(BonusListLayer::getGingerCount(), 0);
        EXPECT_EQ(clear->getMessage()->getRenderFile(), "clearEnglish.png");

        seconds(12.9);
        tapAt(Driver::find("ClearScene/sentence"));
        EXPECT_EQ(clear->getClearTapCount(), 0.0f) << "a tap before 13 s counts";
        seconds(0.2);
        ASSERT_TRUE(clear->getMessage()->isTouchEnabled());
        EXPECT_EQ(clear->getBackground()->getPosition(), c.end);
        EXPECT_FLOAT_EQ(clear->getBackground()->getScale(), c.scale);
        for (int tap = 1; tap <= c.tapsToTitle; ++tap) {
            // The bonus notice covers the message: close it with its one button.
            for (engine::Node* child : clear->getChildren()) {
                if (auto* notice = dynamic_cast<FrameLayer*>(child)) {
                    tapAt(notice->getYesButton());
                    frames(1);
                    break;
                }
            }
            tapAt(clear->getMessage());
            frames(1);
            if (c.found < 10 && tap == 1) {
                EXPECT_EQ(clear->getClearTapCount(), 1.0f);
                EXPECT_EQ(countLogged("HostActivity.showReviewAlart"), 0);
            }
        }
        EXPECT_EQ(countLogged("HostActivity.showReviewAlart()V"), 1);
        EXPECT_EQ(sceneType(), SceneManager::TITLE) << c.found;
    }
}

TEST_F(ShellTest, ClearMessagePictureFollowsTheLanguage) {
    struct Case {
        engine::LanguageType language;
        const char* stored;
        const char* picture;
    };
    using L = engine::LanguageType;
    // With the downloaded fonts in the writable folder Korean and Chinese keep their keys.
    for (const Case& c : {Case{L::JAPANESE, "", "clearEnglish.png"}, Case{L::KOREAN, "", "clearKorean.png"},
                          Case{L::CHINESE, "Traditional", "clearTraditional.png"},
                          Case{L::ARABIC, "", "clearEnglish.png"}}) {
        TearDown();
        SetUp();
        engine::Device::setLanguage(c.language);
        engine::UserDefault::getInstance().setStringForKey(SentenceManager::LANGUAGE_KEY, c.stored);
        writable.write(SentenceManager::TRADITIONAL_FONT, "x");
        launch();
        engine::Director::getInstance()->replaceScene(SceneManager::getInstance()->scene(SceneManager::CLEAR));
        auto* clear = dynamic_cast<ClearScene*>(mainLayer());
        ASSERT_NE(clear, nullptr);
        EXPECT_EQ(clear->getMessage()->getRenderFile(), c.picture);
    }
}

namespace {

// Lines that tell of a fault: a missing or broken scene file or node, a failed step, or a node or
// touch the driver could not find or deliver. Missing
// pictures (none are shipped) and host lookups without a Java VM are expected headless.
bool isErrorLine(const std::string& line) {
    for (const char* mark : {": no node \"", "scene file not found", ": not JSON", "unknown field", "could not be created",
                             "not a field of", "\" is a ", "error", "Error", "failed", "エラー", "Driver: "})
        if (line.find(mark) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST_F(ShellTest, HostDefaultRunReachesThePlaySceneWithACleanLog) {
    // A Japanese device also has the follow pop-up to close first; a Chinese one with no script
    // stored is asked for one on the splash, and then gets the pop-up too.
    for (engine::LanguageType language :
         {engine::LanguageType::ENGLISH, engine::LanguageType::JAPANESE, engine::LanguageType::CHINESE}) {
        SCOPED_TRACE(static_cast<int>(language));
        TearDown();
        SetUp();
        host::HostOptions options;
        options.dataFolder = writable.path();
        options.resourceRoot = TARNWICK_SOURCE_DIR;
        options.language = language;
        std::ostringstream out;
        std::ostringstream err;
        // The host sets the writable folder again; give it the packs and no music as the fixture does.
        EXPECT_EQ(host::HostRun::run(options, TARNWICK_SOURCE_DIR, out, err), host::HostRun::OK) << err.str();
        EXPECT_NE(dynamic_cast<GameScene*>(mainLayer()), nullptr);
        // The host's own lines keep their place among the log's: the tap comes after the splash's update.
        const size_t update = out.str().find("\nupdate 0\n");
        const size_t tap = out.str().find("\ntarnwick: tap on the title\n");
        ASSERT_NE(tap, std::string::npos);
        EXPECT_LT(update, tap);
        EXPECT_LT(tap, out.str().find("\ntarnwick: the tutorial offer, answered No\n"));
        const size_t tree = out.str().find("--- running scene\nScene");
        ASSERT_NE(tree, std::string::npos);
        // Past the offer the play scene starts on the first room, with its opening on top.
        EXPECT_NE(out.str().find("Layer \"KarsunNight1_4\"", tree), std::string::npos);
        EXPECT_NE(out.str().find("Layer \"Opening1\"", tree), std::string::npos);
        for (const std::string& line : engine::Log::lines()) EXPECT_FALSE(isErrorLine(line)) << line;
        EXPECT_EQ(DataManager::getInstance()->isShowLineAt(), language != engine::LanguageType::ENGLISH)
            << "the pop-up was closed";
        EXPECT_EQ(out.str().find("tarnwick: the script question, answered Yes") != std::string::npos,
                  language == engine::LanguageType::CHINESE);
    }
}

// A touch that the driver refuses stops the script: the error names the line and why.
TEST_F(ShellTest, HostScriptStopsAtATouchThatIsNotDelivered) {
    struct Case {
        const char* script;
        const char* error;
    };
    // A Japanese device: from about 11 s the follow pop-up covers the title's cover. The title
    // fades in from 3.2 s to 5.2 s.
    for (const Case& c : {Case{"wait 11.5\ntap TitleScene/fade\ndump\n",
                               ": line 2: tap \"TitleScene/fade\" at (320,692.5): covered by "},
                          Case{"wait 4\ntouch 10 10\ndump\n", ": line 2: a scene transition is running"}}) {
        TearDown();
        SetUp();
        host::HostOptions options;
        options.dataFolder = writable.path();
        options.resourceRoot = TARNWICK_SOURCE_DIR;
        options.language = engine::LanguageType::JAPANESE;
        options.scriptFile = writable.write("script.txt", c.script);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(host::HostRun::run(options, TARNWICK_SOURCE_DIR, out, err), host::HostRun::SCRIPT_ERROR) << c.script;
        EXPECT_NE(err.str().find(c.error), std::string::npos) << err.str();
        // Stopped before the dump of line 3: the tree comes once, at the end, in the driver's format.
        const std::string text = out.str();
        const std::string head = "--- running scene\n";
        const size_t tree = text.find(head);
        ASSERT_NE(tree, std::string::npos) << c.script;
        EXPECT_GT(text.find(" tag="), tree) << c.script;
        const std::string top = text.substr(tree + head.size(), text.find('\n', tree + head.size()) - tree - head.size());
        EXPECT_NE(top.find("\" tag=-1 visible=true opacity=255 pos=(0,0)"), std::string::npos) << top;
    }
}

TEST_F(ShellTest, HostExecutableExitCodes) {
    const std::string exe = TARNWICK_HOST_EXECUTABLE;
    const std::string script = writable.write("bad.txt", "wait 1\nfly away\n");
    const std::string quiet = " >/dev/null 2>&1";
    EXPECT_EQ(std::system((exe + " --help" + quiet).c_str()), 0);
    EXPECT_NE(std::system((exe + " --data " + writable.path() + " --script " + script + quiet).c_str()), 0);
    EXPECT_NE(std::system((exe + " --bogus" + quiet).c_str()), 0);
    const std::string good = writable.write("good.txt", "# a short look\nwait 0.5\ndump\nbackground\nforeground\n");
    EXPECT_EQ(std::system((exe + " --data " + writable.path() + " --script " + good + quiet).c_str()), 0);
}
