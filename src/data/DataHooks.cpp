/*
 * Keeps the single hook set, built on first use and empty again after destroyInstance.
 */
#include "data/DataHooks.h"

#include <memory>

#include "engine/base/Log.h"

namespace {
std::unique_ptr<DataHooks> instance;
}

DataHooks& DataHooks::getInstance() {
    if (!instance) instance.reset(new DataHooks());
    return *instance;
}

void DataHooks::destroyInstance() { instance.reset(); }

bool DataHooks::inPlayScene(const char* operation) const {
    // Tested before the call because an empty std::function throws; unset counts as not running.
    if (isPlaySceneRunning && isPlaySceneRunning()) return true;
    engine::log("%s: ignored, the play scene is not running", operation);
    return false;
}

void DataHooks::logMissing(const char* operation) { engine::log("%s: no hook installed; nothing done", operation); }
