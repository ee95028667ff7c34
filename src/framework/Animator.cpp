/*
 * Plays a movie file over the main layer and takes it down again, either when its time is up or
 * early when the title is skipped. showMovie stores the player in moviePlayer and hangs its timed
 * steps on the main layer as actions. stopVideo relies on that: stopping the layer's actions
 * cancels those steps before it queues the change to the play scene. The callbacks fetch the
 * singleton when they run instead of holding a pointer to it.
 */
#include "framework/Animator.h"

#include "app/NativeLauncher.h"
#include "data/Condition.h"
#include "data/ConditionIds.h"
#include "data/DataManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/ui/VideoPlayer.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/SceneManager.h"


namespace {

Animator* instance = nullptr;

constexpr float HOST_NOTICE_DELAY = 1.0f;
constexpr float SKIP_DELAY = 0.1f;
constexpr float SKIP_FADE = 2.0f;

}  // namespace

Animator* Animator::getInstance() {
    if (!instance) {
        instance = new Animator();
        instance->init();
    }
    return instance;
}

void Animator::destroyInstance() {
    if (!instance) return;
    auto* manager = instance;
    // Cleared before the release, so code that runs during the release no longer finds the old
    // object through this pointer.
    instance = nullptr;
    manager->releaseRef();
}

bool Animator::init() { return engine::Node::init(); }

bool Animator::canShow(std::string name) {
    if (DataManager::getInstance()->getBgmVolume() == 0) return false;
    auto& files = engine::FileUtils::getInstance();
    // The path is joined just as in showMovie, so a name accepted here is the file that would be
    // played. With the volume at 0 the file is not looked up at all.
    return files.isFileExist(files.getWritablePath() + name);
}

void Animator::showMovie(const std::string& name, float duration) {
    // The block gets the same duration as the movie, so touches are held off for as long as it is
    // due to play.
    GameManager::getInstance()->createTouchBlockLayer(duration);
    Vesk::Scene* main = SceneManager::getInstance()->getMainLayer();
    if (!main) {
        engine::log("Animator::showMovie: no main layer for %s", name.c_str());
        return;
    }
    std::string path = engine::FileUtils::getInstance().getWritablePath() + name;
    auto* player = engine::ui::VideoPlayer::create();
    moviePlayer = player;
    bool tablet = NativeLauncher::isTablet();
    player->setContentSize(FrameworkCommon::designSize());
    player->setPosition(engine::Vec2(tablet ? 320.5f : 320.0f, 692.0f));
    player->setTouchEnabled(false);
    player->setScale(tablet ? 1.001f : 1.0f);
    player->setKeepAspectRatioEnabled(true);
    main->addChild(player);
    player->setFileName(path);
    player->play();
    // The timed removal belongs to the main layer, not to the player. The null check covers a
    // player that was already taken away; clearing the member afterwards keeps getMoviePlayer from
    // reporting a finished movie.
    main->runAction(engine::Sequence::create(engine::DelayTime::create(duration), engine::CallFunc::create([] {
                                                 auto* animator = Animator::getInstance();
                                                 if (animator->moviePlayer) animator->moviePlayer->removeFromParent();
                                                 animator->moviePlayer = nullptr;
                                             })));
    // Runs beside the removal above, not after it. With a duration of 5 the native view is
    // requested at 1 second, with the full 5 as its argument, and the player goes at 5.
    if (ProgressManager::isComplete(ConditionIds::TUTORIAL_DONE)) {
        main->runAction(engine::Sequence::create(engine::DelayTime::create(HOST_NOTICE_DELAY),
                                                 engine::CallFunc::create([duration] {
                                                     NativeLauncher::createView(duration);
                                                 })));
    }
}

void Animator::stopVideo() {
    auto* scenes = SceneManager::getInstance();
    if (scenes->getSceneType() != SceneManager::TITLE) return;
    if (moviePlayer) {
        // The member is typed as a plain node, and the cast holds because showMovie stores a
        // VideoPlayer in it. Any other kind of node put there would break this call.
        static_cast<engine::ui::VideoPlayer*>(moviePlayer.get())->stop();
        moviePlayer->removeFromParent();
        moviePlayer = nullptr;
    }
    Vesk::Scene* main = scenes->getMainLayer();
    if (!main) return;
    // Also cancels the title's own switch and the movie's timed steps; the movie's touch block
    // stays until the title scene is gone.
    main->stopAllActions();
    // Has to be started after stopAllActions, which would otherwise cancel it too. Input is given
    // back just before the fade starts, and the change of scene happens even when no movie was
    // playing.
    main->runAction(engine::Sequence::create(engine::DelayTime::create(SKIP_DELAY), engine::CallFunc::create([] {
                                                 GameManager::getInstance()->endIgnoringInteractionEvents();
                                                 SceneManager::getInstance()->sceneWithFade(
                                                     SceneManager::GAME, SKIP_FADE, engine::Color3B::BLACK);
                                             })));
}
