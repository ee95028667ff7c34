#pragma once
// Settings and counters in the engine's key-value store, one typed getter and setter per key.
// The very first start stores the defaults: vibration on, both volumes 100.

#include "engine/base/Ref.h"

class DataManager : public engine::Ref {
public:
    static constexpr const char* INITIAL_SETTING = "initialSetting";
    static constexpr const char* VIB = "isVib";
    static constexpr const char* SE = "se";
    static constexpr const char* BGM = "bgm";
    static constexpr const char* TIME = "time";
    static constexpr const char* TOUCH_COUNT = "touch";
    static constexpr const char* HINT = "hint";
    static constexpr const char* LINE = "line";

    static DataManager* getInstance();
    static void destroyInstance();

    bool isInitialSetting();
    void initialSetting();

    bool isVib();
    void saveVibFlg(bool on);
    int getSeVolume();
    void saveSeVolume(int volume);
    int getBgmVolume();
    void saveBgmVolume(int volume);
    int getTime();
    void saveTime(int seconds);
    int getTouchCount();
    void saveTouchCount(int count);
    int getHintCount();
    void saveHintCount(int count);
    bool isShowLineAt();
    void saveLineAt();

    // Set by the host when its advertising-consent flow has finished; never stored.
    bool consentFinished = false;

protected:
    static DataManager* create();
    bool init();

private:
    DataManager() = default;
};
