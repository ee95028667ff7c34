#include "data/MemoManager.h"

#include "data/DataHooks.h"
#include "engine/io/UserDefault.h"

namespace {
MemoManager* instance = nullptr;
}

MemoManager* MemoManager::getInstance() {
    if (!instance) instance = create();
    return instance;
}

void MemoManager::destroyInstance() {
    if (instance) {
        instance->releaseRef();
        instance = nullptr;
    }
}

MemoManager* MemoManager::create() {
    auto* manager = new MemoManager();
    manager->init();
    return manager;
}

bool MemoManager::init() { return true; }

void MemoManager::show() {
    auto& store = engine::UserDefault::getInstance();
    if (!store.getBoolForKey(MEMO)) {
        store.setBoolForKey(MEMO, true);
        store.flush();
    }
    if (!memoEnabled) return;
    auto& hooks = DataHooks::getInstance();
    if (!hooks.inPlayScene("MemoManager::show") || !DataHooks::installed(hooks.openMemoPad, "MemoManager::show")) return;
    hooks.openMemoPad();
}
