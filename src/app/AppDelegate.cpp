#include "app/AppDelegate.h"

#include "app/DownloadManager.h"
#include "app/NativeLauncher.h"
#include "app/StartState.h"
#include "data/Constants.h"
#include "data/CsvManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Rect.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/Device.h"
#include "engine/platform/GLView.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/TextureManager.h"

void AppDelegate::initGLContextAttrs() {
    engine::GLView::setGLContextAttrs({8, 8, 8, 8, 24, 8});
}

bool AppDelegate::applicationDidFinishLaunching() {
    // The game's process-long state at its start values: nothing to do in a new process; a second
    // start in one process (a test, the host run twice) then starts as a new process does.
    StartState::reset();
    engine::Director* director = engine::Director::getInstance();
    // A view the host supplied is kept as it is.
    if (!director->getOpenGLView()) {
        director->setOpenGLView(engine::GLView::createWithRect(
            WINDOW_NAME, engine::Rect(0.0f, 0.0f, FrameworkCommon::DESIGN_WIDTH, FrameworkCommon::DESIGN_HEIGHT), 1.0f));
    }
    director->getOpenGLView()->setDesignResolutionSize(FrameworkCommon::DESIGN_WIDTH, FrameworkCommon::DESIGN_HEIGHT, engine::ResolutionPolicy::NO_BORDER);
    engine::Device::setKeepScreenOn(true);
    director->setAnimationInterval(1.0 / 60.0);

    engine::FileUtils& files = engine::FileUtils::getInstance();
    for (const std::string& folder : Constants::SearchPath::LIST) {
        engine::log("%s", folder.c_str());
        files.addSearchPath(folder);
    }

    TextureManager::getInstance();
    if (engine::Scene* splash = SceneManager::getInstance()->scene(SceneManager::SPLASH)) {
        director->runWithScene(splash);
    }
    DownloadManager::getInstance();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    NativeLauncher::cancel();
    CsvManager::getInstance()->saveAll();
    engine::AudioEngine::getInstance().pauseBackgroundMusic();
    if (GameScene* game = FrameworkCommon::runningGameScene()) game->save();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    NativeLauncher::cancel();
    engine::AudioEngine::getInstance().resumeBackgroundMusic();
}
