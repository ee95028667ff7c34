#include "support/GameReset.h"

#include <cstdlib>

#include "app/StartState.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/testing/Driver.h"
#include "framework/SceneManager.h"

namespace testsupport {

void resetGame() {
    // The process ends: the scene first, and the scene manager's own hold on it, while every
    // manager its layers reach on the way out still exists.
    engine::Director::destroyInstance();
    SceneManager::destroyInstance();
    engine::AutoreleasePool::getInstance().clear();

    // A new one starts: the game's own state as the app's launch puts it, then the engine's.
    StartState::reset();
    engine::AutoreleasePool::getInstance().clear();
    engine::Driver::resetEngine();
    // The random state of a fresh process, as the host seeds every run: a shuffled board comes out
    // the same whatever ran before.
    std::srand(1);
}

}  // namespace testsupport
