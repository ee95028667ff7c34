/*
 * Keeps the memo pad's state in one lazily made instance and opens the pad through a play-scene
 * hook. show() records the unlock mark first and only then asks about the enable flag, the scene
 * and the hook, so the mark is stored even when nothing opens.
 */
#include "data/MemoManager.h"

#include "data/DataHooks.h"
#include "engine/base/Create.h"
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
        // Gives back the hold taken in init().
        instance->releaseRef();
        instance = nullptr;
    }
}

MemoManager* MemoManager::create() { return engine::finishCreate(new MemoManager()); }

bool MemoManager::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    // create() hands it to the pool; this hold keeps it for the whole run.
    retainRef();
    return true;
}

bool MemoManager::onTouchBegan(engine::Touch*, engine::Event*) { return true; }
void MemoManager::onTouchMoved(engine::Touch*, engine::Event*) {}
void MemoManager::onTouchEnded(engine::Touch*, engine::Event*) {}

void MemoManager::show() {
    auto& store = engine::UserDefault::getInstance();
    // Written and flushed on the first call only; later calls skip the write.
    if (!store.getBoolForKey(MEMO)) {
        store.setBoolForKey(MEMO, true);
        store.flush();
    }
    if (!memoEnabled) return;
    auto& hooks = DataHooks::getInstance();
    if (!hooks.inPlayScene("MemoManager::show") || !DataHooks::installed(hooks.openMemoPad, "MemoManager::show")) return;
    hooks.openMemoPad();
}
