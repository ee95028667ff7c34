/*
 * Plays one background tune and short effects, and keeps the audio engine's update running from
 * the director's scheduler. play() and soundEffect() check that update before anything else. The
 * tune normally follows progress rather than the name passed in, and play() leaves a tune that is
 * already playing alone, so a change of music needs the old one stopped first. Delayed effects and
 * the fade-out run as actions on the current main layer.
 */
#include "framework/SoundManager.h"

#include <algorithm>

#include "data/Condition.h"
#include "data/ConditionIds.h"
#include "data/DataManager.h"
#include "data/Item.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "framework/SceneManager.h"

namespace {

SoundManager* instance = nullptr;

constexpr float STAGE_TUNE_VOLUME = 0.5f;
constexpr int FADE_STEPS = 10;
constexpr int FADE_STOP_STEP = 9;
constexpr float DEFAULT_FADE = 1.0f;

float clampVolume(float volume) { return std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

SoundManager* SoundManager::getInstance() {
    if (!instance) {
        instance = new SoundManager();
        instance->init();
    }
    return instance;
}

void SoundManager::destroyInstance() {
    if (!instance) return;
    auto* manager = instance;
    instance = nullptr;
    // The scheduler holds this manager as a target, so the entry has to go before the object does.
    if (manager->audioClock) manager->audioClock->unscheduleUpdate(manager);
    manager->releaseRef();
}

bool SoundManager::init() {
    if (!engine::Node::init()) return false;
    auto& audio = engine::AudioEngine::getInstance();
    for (const char* tune : {fileName::BGM_STAGE_CLEAR, fileName::BGM_GAME1, fileName::BGM_GAME2, fileName::BGM_GAME3,
                             fileName::BGM_GAME4, fileName::BGM_GAME5, fileName::BGM_TITLE})
        audio.preloadBackgroundMusic(fullPath(tune));
    keepAudioClockRunning();
    return true;
}

// Registers again when the director has a different scheduler or this one has lost the entry;
// otherwise it changes nothing, so callers may run it before every sound.
void SoundManager::keepAudioClockRunning() {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    if (audioClock == scheduler && scheduler->isUpdateScheduled(this)) return;
    audioClock = scheduler;
    scheduler->scheduleUpdate(this, 0, false, [](float dt) { engine::AudioEngine::getInstance().update(dt); });
}

std::string SoundManager::fullPath(const char* sound) {
    return engine::FileUtils::getInstance().getWritablePath() + SOUND_FOLDER + (sound ? sound : "");
}

// The first match wins, so the order of the tests decides the tune: with both NIPPER and HANDSET
// used, BGM_GAME5 is chosen.
const char* SoundManager::getStageTune() {
    if (ProgressManager::isStoryCleared()) return fileName::BGM_GAME6;
    if (ProgressManager::isUsed(ItemIds::NIPPER)) return fileName::BGM_GAME5;
    if (ProgressManager::isUsed(ItemIds::HANDSET)) return fileName::BGM_GAME4;
    if (ProgressManager::isComplete(ConditionIds::DRAWER_CLOCK_SOLVED)) return fileName::BGM_GAME3;
    if (ProgressManager::isUsed(ItemIds::WING_PEN_INK)) return fileName::BGM_GAME2;
    return fileName::BGM_GAME1;
}

void SoundManager::play(const char* sound, float volume) {
    keepAudioClockRunning();
    volume = clampVolume(volume);
    defaultBgmVolume = volume;

    const char* tune = getStageTune();
    bool loop = true;
    float tuneVolume = STAGE_TUNE_VOLUME;
    // The names are compared by address, so the fileName constant itself must be passed. Another
    // name, or null, leaves the stage tune at 0.5, looped.
    if (sound == fileName::BGM_MINI_GAME_1) {
        tune = sound;
        tuneVolume = volume;
    } else if (sound == fileName::BGM_STAGE_CLEAR) {
        tune = sound;
        tuneVolume = volume;
        loop = false;
    }

    auto& audio = engine::AudioEngine::getInstance();
    if (audio.isBackgroundMusicPlaying()) return;
    // The setting counts in percent: a stage tune at 0.5 with a setting of 80 plays at 0.4.
    float setting = static_cast<float>(DataManager::getInstance()->getBgmVolume()) / 100.0f;
    audio.setBackgroundMusicVolume(clampVolume(tuneVolume * setting));
    audio.playBackgroundMusic(fullPath(tune), loop);
}

void SoundManager::soundEffect(const char* sound, float volume) {
    keepAudioClockRunning();
    if (DataManager::getInstance()->getSeVolume() == 0) return;
    if (!sound) {
        engine::log("SoundManager::soundEffect: no sound");
        return;
    }
    auto& audio = engine::AudioEngine::getInstance();
    audio.setEffectsVolume(clampVolume(volume));
    audio.playEffect(fullPath(sound), false, 1.0f, 0.0f, 1.0f);
}

// The effect is lost if the main layer is destroyed before the delay ends. The mute setting is
// read when the sound starts, not here.
void SoundManager::soundEffect(const char* sound, float volume, float delay) {
    Vesk::Scene* main = SceneManager::getInstance()->getMainLayer();
    if (!main) {
        engine::log("SoundManager::soundEffect: no main layer for a delayed effect");
        return;
    }
    if (!sound) {
        engine::log("SoundManager::soundEffect: no sound");
        return;
    }
    // A copy: a caller's text may be gone when the delay ends.
    main->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::CallFunc::create([file = std::string(sound), volume] {
            SoundManager::getInstance()->soundEffect(file.c_str(), volume);
        })));
}

void SoundManager::stopMusic() { stopMusic(DEFAULT_FADE); }

// Lowers the volume in equal steps, sized once at the start and spaced a tenth of duration apart.
// The tune stops at the ninth: with duration 1 that is 0.8 s after the call, since the first step
// has no delay. From volume 0.5 each step takes 0.05, so about 0.05 is left at the stop.
void SoundManager::stopMusic(float duration) {
    Vesk::Scene* main = SceneManager::getInstance()->getMainLayer();
    float step = engine::AudioEngine::getInstance().getBackgroundMusicVolume() * 0.1f;
    // The tenth step of a fade still runs after the ninth has reset the count, and leaves it at 1;
    // starting from there, the next fade would stop one step early.
    fadeStepCount = 0;
    if (!main) {
        engine::log("SoundManager::stopMusic: no main layer; stopping at once");
        engine::AudioEngine::getInstance().stopBackgroundMusic();
        return;
    }
    for (int i = 0; i < FADE_STEPS; ++i) {
        main->runAction(engine::Sequence::create(
            engine::DelayTime::create(duration * 0.1f * static_cast<float>(i)),
            engine::CallFunc::create([step] { SoundManager::getInstance()->fadeStep(step); })));
    }
}

void SoundManager::fadeStep(float step) {
    auto& audio = engine::AudioEngine::getInstance();
    ++fadeStepCount;
    float lowered = clampVolume(audio.getBackgroundMusicVolume() - step);
    audio.setBackgroundMusicVolume(lowered);
    engine::log("%f", lowered);
    if (fadeStepCount == FADE_STOP_STEP) {
        fadeStepCount = 0;
        audio.stopBackgroundMusic();
    }
}

void SoundManager::pauseMusic() { engine::AudioEngine::getInstance().pauseBackgroundMusic(); }

void SoundManager::resumptionMusci() { engine::AudioEngine::getInstance().resumeBackgroundMusic(); }
