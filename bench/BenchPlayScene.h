#pragma once
// The play scene of the repository's res/ for a benchmark: a fresh writable folder under the
// system's temporary folder, the story past the tutorial and every opening, and 3 s of frames so
// that the start steps have run. Null when the scene cannot start.

#include <filesystem>
#include <string>

#include "data/ConditionIds.h"
#include "data/Constants.h"
#include "data/ProgressManager.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"

namespace bench {

inline GameScene* startPlayScene(const std::string& writableName) {
    auto& files = engine::FileUtils::getInstance();
    // The repository root.
    files.setResourceRoot(std::string(TARNWICK_SOURCE_DIR) + "/");
    std::string writable = (std::filesystem::temp_directory_path() / writableName).string() + "/";
    std::filesystem::remove_all(writable);
    std::filesystem::create_directories(writable);
    files.setWritablePath(writable);
    for (const auto& path : Constants::SearchPath::LIST) files.addSearchPath(path);
    for (ProgressManager::ConditionType id :
         {ConditionIds::TUTORIAL_DONE, ConditionIds::NIGHT_TOWN_OPENING_SEEN, ConditionIds::HOTEL_NIGHT_OPENING_SEEN,
          ConditionIds::HOTEL_DAY_OPENING_SEEN, ConditionIds::DAY_TOWN_OPENING_SEEN,
          ConditionIds::BEACH_OPENING_SEEN})
        ProgressManager::getInstance()->getCondition(id)->complate();
    engine::Director::getInstance()->runWithScene(SceneManager::getInstance()->scene(SceneManager::GAME));
    for (int i = 0; i < 180; ++i) engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    return dynamic_cast<GameScene*>(SceneManager::getInstance()->getMainLayer());
}

}  // namespace bench
