/*
 * Settings are read from and written to the engine's UserDefault on every call, so no value is
 * cached here and a change is seen by the next read. The first getInstance() builds the single
 * manager, and building it runs initialSetting(), so the defaults are in place before a caller can
 * read a volume. consentFinished alone lives in the object and is lost with it.
 */
#include "data/DataManager.h"

#include "engine/io/UserDefault.h"

namespace {
DataManager* instance = nullptr;

engine::UserDefault& store() { return engine::UserDefault::getInstance(); }
}  // namespace

DataManager* DataManager::getInstance() {
    if (!instance) instance = create();
    return instance;
}

void DataManager::destroyInstance() {
    if (instance) {
        // Gives up the reference held since create(); with the pointer cleared, the next
        // getInstance() builds a new manager.
        instance->releaseRef();
        instance = nullptr;
    }
}

DataManager* DataManager::create() {
    auto* manager = new DataManager();
    manager->init();
    return manager;
}

bool DataManager::init() {
    initialSetting();
    return true;
}

void DataManager::initialSetting() {
    // The flag outlives the process, so later starts stop here and keep the player's own volumes
    // and vibration choice.
    if (isInitialSetting()) return;
    store().setBoolForKey(INITIAL_SETTING, true);
    saveVibFlg(true);
    saveSeVolume(100);
    saveBgmVolume(100);
}

bool DataManager::isInitialSetting() { return store().getBoolForKey(INITIAL_SETTING); }
bool DataManager::isVib() { return store().getBoolForKey(VIB); }
void DataManager::saveVibFlg(bool on) { store().setBoolForKey(VIB, on); }
int DataManager::getSeVolume() { return store().getIntegerForKey(SE); }
void DataManager::saveSeVolume(int volume) { store().setIntegerForKey(SE, volume); }
int DataManager::getBgmVolume() { return store().getIntegerForKey(BGM); }
void DataManager::saveBgmVolume(int volume) { store().setIntegerForKey(BGM, volume); }
int DataManager::getTime() { return store().getIntegerForKey(TIME); }
void DataManager::saveTime(int seconds) { store().setIntegerForKey(TIME, seconds); }
int DataManager::getTouchCount() { return store().getIntegerForKey(TOUCH_COUNT); }
void DataManager::saveTouchCount(int count) { store().setIntegerForKey(TOUCH_COUNT, count); }
int DataManager::getHintCount() { return store().getIntegerForKey(HINT); }
void DataManager::saveHintCount(int count) { store().setIntegerForKey(HINT, count); }
bool DataManager::isShowLineAt() { return store().getBoolForKey(LINE); }
// One-way: no method here sets it back to false.
void DataManager::saveLineAt() { store().setBoolForKey(LINE, true); }
