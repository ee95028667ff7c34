/*
 * Simulates playback by keeping music and effects as Track values that update() moves through
 * time. A play request resolves the file, looks up its duration, stores a fresh Track and appends
 * a PlayRecord. Pausing and resuming only change a track's state, while stopping or ending
 * discards the track. Volumes are copied into records when a request is made and have no influence
 * on timing.
 */
#include "engine/audio/AudioEngine.h"

#include <cmath>
#include <memory>

#include "engine/audio/AudioDuration.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {

namespace {
// Frame times add up in double; a track ends once its time is within this of its length, so
// n frames of 1/60 s reach n/60 s exactly.
constexpr double kTolerance = 1e-6;

// Shared by getInstance and destroyInstance; the function-local static is built on first use,
// whatever the order of static initialisation elsewhere.
std::unique_ptr<AudioEngine>& instanceSlot() {
    static std::unique_ptr<AudioEngine> instance;
    return instance;
}
}  // namespace

AudioEngine& AudioEngine::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot.reset(new AudioEngine());
    return *slot;
}

// References from getInstance dangle after this. The next getInstance builds a new engine with
// default volumes and empty records.
void AudioEngine::destroyInstance() {
    instanceSlot().reset();
}

std::string AudioEngine::resolve(const std::string& file) const {
    if (file.empty()) return "";
    return FileUtils::getInstance().fullPathForFilename(file);
}

double AudioEngine::durationOfPath(const std::string& fullPath) {
    auto found = _durations.find(fullPath);
    if (found != _durations.end()) return found->second;
    double seconds = AudioDuration::fromBytes(FileUtils::getInstance().getDataFromFile(fullPath));
    // The negated test catches NaN as well as the negative "unknown" result.
    if (!(seconds >= 0.0)) seconds = DEFAULT_DURATION;
    // The fallback is cached too, so each path is read and parsed once; a file that changes later
    // keeps its first duration.
    _durations[fullPath] = seconds;
    return seconds;
}

double AudioEngine::getDuration(const std::string& file) {
    std::string path = resolve(file);
    return path.empty() ? 0.0 : durationOfPath(path);
}

float AudioEngine::clampVolume(float volume, const char* what) {
    // Tested first because NaN fails both comparisons below and would come out unclamped.
    if (std::isnan(volume)) {
        log("AudioEngine: %s volume is not a number; using 0", what);
        return 0.0f;
    }
    return volume < 0.0f ? 0.0f : volume > 1.0f ? 1.0f : volume;
}

// ---- music

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    // Recorded before resolving, so missing files appear in the list too. The lookup below fills
    // the duration cache, sparing a later play the file read.
    _preloaded.push_back(file);
    std::string path = resolve(file);
    if (!path.empty()) durationOfPath(path);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    std::string path = resolve(file);
    if (path.empty()) return;
    // Replaces the whole track, so playing the same file again restarts it at 0 even if it was
    // paused.
    _music = Track{0, file, Kind::MUSIC, State::PLAYING, loop, 0.0, durationOfPath(path)};
    _played.push_back(PlayRecord{file, Kind::MUSIC, _musicVolume, loop, 1.0f, 0.0f, 1.0f});
}

void AudioEngine::stopBackgroundMusic() {
    // A default Track is STOPPED with an empty file, which is what the music getters report.
    _music = Track{};
}

void AudioEngine::pauseBackgroundMusic() {
    // Only PLAYING may become PAUSED; otherwise pausing and resuming stopped music would bring an
    // empty track to life.
    if (_music.state == State::PLAYING) _music.state = State::PAUSED;
}

void AudioEngine::resumeBackgroundMusic() {
    if (_music.state == State::PAUSED) _music.state = State::PLAYING;
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    return _music.state == State::PLAYING;
}

AudioEngine::State AudioEngine::getBackgroundMusicState() const {
    return _music.state;
}

bool AudioEngine::isBackgroundMusicLooping() const {
    return _music.state != State::STOPPED && _music.loop;
}

std::string AudioEngine::getBackgroundMusicFile() const {
    return _music.file;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    _musicVolume = clampVolume(volume, "music");
}

// ---- effects

unsigned int AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                     float gain) {
    std::string path = resolve(file);
    if (path.empty()) return 0;
    // Taken only once the file is found, so a missing file uses up no id.
    unsigned int id = _nextEffectId++;
    if (_nextEffectId == 0) _nextEffectId = 1;  // 0 stays "nothing played"
    _effects[id] = Track{id, file, Kind::EFFECT, State::PLAYING, loop, 0.0, durationOfPath(path)};
    _played.push_back(PlayRecord{file, Kind::EFFECT, _effectsVolume, loop, pitch, pan, gain});
    return id;
}

void AudioEngine::stopEffect(unsigned int id) {
    // Unknown or already ended ids are ignored.
    _effects.erase(id);
}

void AudioEngine::pauseEffect(unsigned int id) {
    auto found = _effects.find(id);
    if (found != _effects.end() && found->second.state == State::PLAYING) {
        found->second.state = State::PAUSED;
    }
}

void AudioEngine::resumeEffect(unsigned int id) {
    auto found = _effects.find(id);
    if (found != _effects.end() && found->second.state == State::PAUSED) {
        found->second.state = State::PLAYING;
    }
}

void AudioEngine::stopAllEffects() {
    _effects.clear();
}

void AudioEngine::pauseAllEffects() {
    for (auto& [id, track] : _effects) {
        if (track.state == State::PLAYING) track.state = State::PAUSED;
    }
}

void AudioEngine::resumeAllEffects() {
    for (auto& [id, track] : _effects) {
        // Also resumes effects that were paused one by one through pauseEffect.
        if (track.state == State::PAUSED) track.state = State::PLAYING;
    }
}

AudioEngine::State AudioEngine::getEffectState(unsigned int id) const {
    auto found = _effects.find(id);
    return found == _effects.end() ? State::STOPPED : found->second.state;
}

bool AudioEngine::isEffectLooping(unsigned int id) const {
    auto found = _effects.find(id);
    return found != _effects.end() && found->second.loop;
}

void AudioEngine::setEffectsVolume(float volume) {
    _effectsVolume = clampVolume(volume, "effects");
}

// ---- time

// Returns false when the track has ended.
bool AudioEngine::advance(Track& track, double dt) {
    // Paused tracks are kept as they are; so is the default STOPPED track that stands for no
    // music.
    if (track.state != State::PLAYING) return true;
    track.elapsed += dt;
    if (track.elapsed + kTolerance < track.duration) return true;
    if (!track.loop) return false;
    // A zero-length loop stays at 0, because fmod by zero would give NaN.
    if (track.duration <= 0.0) {
        track.elapsed = 0.0;
        return true;
    }
    // Carries the overshoot into the next round: 2.25 s into a 1 s loop becomes 0.25. The
    // tolerance is added first so that 0.9999995 wraps as well; taking it off again leaves a tiny
    // negative value, which the next line raises to 0.
    track.elapsed = std::fmod(track.elapsed + kTolerance, track.duration) - kTolerance;
    if (track.elapsed < 0.0) track.elapsed = 0.0;
    return true;
}

void AudioEngine::update(float dt) {
    // Written this way so that NaN is rejected along with zero and negative steps.
    if (!(dt > 0.0f)) return;
    if (!advance(_music, dt)) _music = Track{};
    for (auto it = _effects.begin(); it != _effects.end();) {
        // erase returns the following iterator, so removal doesn't break the loop. The removed id
        // then reports STOPPED.
        it = advance(it->second, dt) ? std::next(it) : _effects.erase(it);
    }
}

std::vector<AudioEngine::Track> AudioEngine::getNowPlaying() const {
    std::vector<Track> tracks;
    if (_music.state != State::STOPPED) tracks.push_back(_music);
    // The map is ordered by key, which gives the order by id.
    for (const auto& [id, track] : _effects) tracks.push_back(track);
    return tracks;
}

}  // namespace engine
