#pragma once
// Headless audio: one background-music channel and any number of effects. Nothing sounds; the
// engine keeps each track's state, the volumes and a record of what was played, so tests and the
// host can read "what is playing now" and "what was played".
//
// Files are resolved through engine::FileUtils. A file that cannot be found plays nothing and is
// neither recorded nor reported: callers never learn of it (sounds may simply not be downloaded).
//
// Time: the frame loop calls update(dt) once per frame. A track played once stops when its elapsed
// time reaches its duration; a looping track runs until stopped; a paused track does not advance.
// Durations come from the file's header (WAV, MP3, Ogg Vorbis) and otherwise are
// DEFAULT_DURATION seconds.
//
// Main thread only.

#include <map>
#include <string>
#include <vector>

namespace engine {

class AudioEngine {
public:
    enum class State { STOPPED, PLAYING, PAUSED };
    enum class Kind { MUSIC, EFFECT };

    // One accepted play request, in the order made.
    struct PlayRecord {
        std::string file;  // as the caller gave it
        Kind kind = Kind::EFFECT;
        float volume = 1.0f;  // the music or effect volume at the time of the request
        bool loop = false;
        float pitch = 1.0f;  // effects only
        float pan = 0.0f;
        float gain = 1.0f;
    };

    // A track that is playing or paused.
    struct Track {
        unsigned int id = 0;  // 0 for the music
        std::string file;
        Kind kind = Kind::EFFECT;
        State state = State::STOPPED;
        bool loop = false;
        double elapsed = 0.0;
        double duration = 0.0;
    };

    // Length given to a file whose header gives none (unknown format, unreadable header).
    static constexpr double DEFAULT_DURATION = 1.0;

    static AudioEngine& getInstance();
    static void destroyInstance();

    // Music. Playing new music replaces the current one; a missing file leaves it untouched.
    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // True only while the music sounds: paused music is not playing.
    bool isBackgroundMusicPlaying() const;
    State getBackgroundMusicState() const;
    bool isBackgroundMusicLooping() const;
    // The file of the music that is playing or paused; "" when stopped.
    std::string getBackgroundMusicFile() const;
    float getBackgroundMusicVolume() const { return _musicVolume; }
    // Clamped to [0, 1]; music at volume 0 keeps playing.
    void setBackgroundMusicVolume(float volume);

    // Effects. playEffect returns the effect's id (from 1), or 0 when nothing was played.
    unsigned int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                            float pan = 0.0f, float gain = 1.0f);
    void stopEffect(unsigned int id);
    void pauseEffect(unsigned int id);
    void resumeEffect(unsigned int id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    // STOPPED for an effect that ended, was stopped or never existed.
    State getEffectState(unsigned int id) const;
    bool isEffectLooping(unsigned int id) const;
    float getEffectsVolume() const { return _effectsVolume; }
    // Clamped to [0, 1].
    void setEffectsVolume(float volume);

    // Advances every playing track by dt seconds; called by the frame loop.
    void update(float dt);

    // Length in seconds of a file (found through FileUtils); DEFAULT_DURATION when the header
    // gives none, 0 when the file does not exist.
    double getDuration(const std::string& file);

    // Records for tests.
    const std::vector<PlayRecord>& getPlayed() const { return _played; }
    void clearPlayed() { _played.clear(); }
    // Every preload request, found or not, in order.
    const std::vector<std::string>& getPreloadedMusic() const { return _preloaded; }
    // The music first (when playing or paused), then the effects by id.
    std::vector<Track> getNowPlaying() const;

private:
    AudioEngine() = default;

    // The full path of a file, or "" when it does not exist.
    std::string resolve(const std::string& file) const;
    double durationOfPath(const std::string& fullPath);
    static float clampVolume(float volume, const char* what);
    static bool advance(Track& track, double dt);

    Track _music;
    std::map<unsigned int, Track> _effects;
    unsigned int _nextEffectId = 1;
    float _musicVolume = 1.0f;
    float _effectsVolume = 1.0f;
    std::vector<PlayRecord> _played;
    std::vector<std::string> _preloaded;
    std::map<std::string, double> _durations;  // by full path
};

}  // namespace engine
