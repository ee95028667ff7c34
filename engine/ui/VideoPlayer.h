#pragma once
// A headless movie player. Nothing is decoded: playing runs a clock on the frame loop (its own
// per-frame update), and the movie completes once the clock reaches its length — the length the
// caller gave (setDuration), else the one in the MP4 header (the "mvhd" box: duration / time
// scale). A movie of unknown length (no file, a header that cannot be read) plays until stopped.
//
// Events, to the callback: PLAYING on play() and resume(), PAUSED, STOPPED on stop() of a started
// movie, COMPLETED at the end (the player then stands stopped at the start).

#include <functional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

class VideoPlayer : public Widget {
public:
    enum class EventType { PLAYING, PAUSED, STOPPED, COMPLETED };
    using ccVideoPlayerCallback = std::function<void(Ref*, EventType)>;
    static constexpr double UNKNOWN_LENGTH = -1.0;

    static VideoPlayer* create();

    bool init() override;
    Description describe() const override;

    // A search-path name or an absolute path; the length is read from its header.
    void setFileName(const std::string& file);
    const std::string& getFileName() const { return _file; }
    // The full path found for the file ("" when it does not exist).
    const std::string& getFullPath() const { return _fullPath; }

    // Seconds; a length given here wins over the header's. UNKNOWN_LENGTH when not known.
    void setDuration(double seconds) { _givenLength = seconds; }
    double getDuration() const { return _givenLength >= 0.0 ? _givenLength : _headerLength; }
    double getCurrentTime() const { return _elapsed; }

    void play();
    void pause();
    void resume();
    void stop();
    bool isPlaying() const { return _playing; }
    bool isPaused() const { return _paused; }

    void setKeepAspectRatioEnabled(bool enabled) { _keepAspectRatio = enabled; }
    bool isKeepAspectRatioEnabled() const { return _keepAspectRatio; }
    void setFullScreenEnabled(bool enabled) { _fullScreen = enabled; }
    bool isFullScreenEnabled() const { return _fullScreen; }

    void addEventListener(const ccVideoPlayerCallback& callback) { _callback = callback; }

    void update(float dt) override;

    // The length in an MP4 file's "mvhd" box, in seconds; UNKNOWN_LENGTH when it cannot be read.
    static double readMovieLength(const std::string& path);

protected:
    VideoPlayer() = default;
    void fire(EventType type);
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

    std::string _file;
    std::string _fullPath;
    double _headerLength = UNKNOWN_LENGTH;
    double _givenLength = UNKNOWN_LENGTH;
    double _elapsed = 0.0;
    bool _playing = false;
    bool _paused = false;
    bool _keepAspectRatio = false;
    bool _fullScreen = false;
    ccVideoPlayerCallback _callback;
};

}  // namespace engine::ui
