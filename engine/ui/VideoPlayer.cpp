/*
 * Simulates movie playback as a clock advanced by update() and reported through a callback; no
 * picture is decoded. setFileName() finds the file and reads its length from the MP4 boxes.
 * Playback is described by _playing and _paused, and each change of state is finished before its
 * event is fired. The clock runs until the length is reached, or until stop() when the length is
 * unknown.
 */
#include "engine/ui/VideoPlayer.h"

#include <cstdint>
#include <fstream>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace engine::ui {

namespace {
// The clock is compared with this tolerance so that n frames of 1/60 s reach n/60 s.
constexpr double kTolerance = 1e-6;

// A short read returns false and leaves the stream in a failed state, which findBox() clears
// before it seeks.
bool readExactly(std::ifstream& in, unsigned char* out, size_t count) {
    in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count));
    return static_cast<size_t>(in.gcount()) == count;
}

// The bytes 00 00 01 2C give 300. At most 8 bytes fit the result.
uint64_t bigEndian(const unsigned char* b, size_t count) {
    uint64_t value = 0;
    for (size_t i = 0; i < count; ++i) value = (value << 8) | b[i];
    return value;
}

// Looks for a box of `type` among the boxes in [begin, end); on success `in` stands at its body
// and bodyEnd is where the box ends.
bool findBox(std::ifstream& in, uint64_t begin, uint64_t end, const char* type, uint64_t& bodyEnd) {
    uint64_t at = begin;
    while (at + 8 <= end) {
        in.clear();
        in.seekg(static_cast<std::streamoff>(at));
        unsigned char header[8];
        if (!readExactly(in, header, 8)) return false;
        // The size counts the header too. A value of 1 means that the real size follows as 64
        // bits, making the header 16 bytes long.
        uint64_t size = bigEndian(header, 4);
        uint64_t headerSize = 8;
        if (size == 1) {
            unsigned char large[8];
            if (!readExactly(in, large, 8)) return false;
            size = bigEndian(large, 8);
            headerSize = 16;
        } else if (size == 0) {
            size = end - at;  // to the end of the enclosing space
        }
        // Comparing with end - at, not adding size to at, avoids overflow on a huge 64-bit size.
        // The lower bound makes each step advance, so the loop ends.
        if (size < headerSize || size > end - at) return false;  // garbage
        if (std::string(reinterpret_cast<char*>(header) + 4, 4) == type) {
            bodyEnd = at + size;
            return true;
        }
        at += size;
    }
    return false;
}
}  // namespace

VideoPlayer* VideoPlayer::create() { return engine::finishCreate(new VideoPlayer()); }

bool VideoPlayer::init() {
    if (!Widget::init()) return false;
    _anchorPoint = Vec2::ANCHOR_MIDDLE;
    setTouchEnabled(false);
    return true;
}

Node::Description VideoPlayer::describe() const { return {"VideoPlayer", _file}; }

// Finds moov at the top level, then mvhd inside it, and divides the duration by the timescale:
// 3000 units at 600 per second are 5 seconds. A file that cannot be read this way gives
// UNKNOWN_LENGTH.
double VideoPlayer::readMovieLength(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return UNKNOWN_LENGTH;
    in.seekg(0, std::ios::end);
    std::streamoff fileSize = in.tellg();
    if (fileSize <= 0) return UNKNOWN_LENGTH;
    uint64_t moovEnd = 0;
    if (!findBox(in, 0, static_cast<uint64_t>(fileSize), "moov", moovEnd)) return UNKNOWN_LENGTH;
    // findBox() leaves the stream just behind the header, so this is where the inner boxes begin.
    uint64_t moovBody = static_cast<uint64_t>(in.tellg());
    uint64_t mvhdEnd = 0;
    if (!findBox(in, moovBody, moovEnd, "mvhd", mvhdEnd)) return UNKNOWN_LENGTH;
    unsigned char versionAndFlags[4];
    if (!readExactly(in, versionAndFlags, 4)) return UNKNOWN_LENGTH;
    // Version 1 has 64-bit times and duration, version 0 32-bit ones.
    bool wide = versionAndFlags[0] == 1;
    size_t timeSize = wide ? 8 : 4;
    unsigned char body[28];
    // Two times, a 4-byte timescale and the duration: 16 bytes in version 0, 28 in version 1,
    // which is exactly the buffer's size.
    size_t needed = 2 * timeSize + 4 + timeSize;
    if (static_cast<uint64_t>(in.tellg()) + needed > mvhdEnd || !readExactly(in, body, needed)) return UNKNOWN_LENGTH;
    uint64_t timescale = bigEndian(body + 2 * timeSize, 4);
    uint64_t duration = bigEndian(body + 2 * timeSize + 4, timeSize);
    if (timescale == 0) return UNKNOWN_LENGTH;
    // All ones: the length is not known to the file.
    if ((!wide && duration == 0xFFFFFFFFull) || (wide && duration == ~0ull)) return UNKNOWN_LENGTH;
    return static_cast<double>(duration) / static_cast<double>(timescale);
}

// The name is kept even when the file is not found, and play() checks just the name, so the clock
// can still run for a missing movie.
void VideoPlayer::setFileName(const std::string& file) {
    _file = file;
    _fullPath = FileUtils::getInstance().fullPathForFilename(file);
    _headerLength = _fullPath.empty() ? UNKNOWN_LENGTH : readMovieLength(_fullPath);
    if (_fullPath.empty()) {
        log("VideoPlayer: movie not found: %s", file.c_str());
    } else if (_headerLength < 0.0) {
        log("VideoPlayer: %s: no movie length in its header", file.c_str());
    }
}

void VideoPlayer::fire(EventType type) {
    // Calls a copy, so the callback may replace or clear _callback while it is running.
    if (ccVideoPlayerCallback callback = _callback) callback(this, type);
}

// A paused player still counts as playing, so this does nothing then; resume() continues it.
void VideoPlayer::play() {
    if (_playing) return;
    if (_file.empty()) {
        log("VideoPlayer: play without a file; ignored");
        return;
    }
    // The callback may drop the last outside reference; this one keeps the player alive until the
    // method returns.
    RefPtr<VideoPlayer> self(this);
    _playing = true;
    _paused = false;
    scheduleUpdate();
    fire(EventType::PLAYING);
}

void VideoPlayer::pause() {
    if (!_playing || _paused) return;
    RefPtr<VideoPlayer> self(this);
    // Updates stay scheduled during a pause; update() returns early and the elapsed time is kept.
    _paused = true;
    fire(EventType::PAUSED);
}

void VideoPlayer::resume() {
    if (!_playing || !_paused) return;
    RefPtr<VideoPlayer> self(this);
    _paused = false;
    fire(EventType::PLAYING);
}

void VideoPlayer::stop() {
    if (!_playing) return;
    RefPtr<VideoPlayer> self(this);
    _playing = false;
    _paused = false;
    _elapsed = 0.0;
    unscheduleUpdate();
    fire(EventType::STOPPED);
}

void VideoPlayer::update(float dt) {
    if (!_playing || _paused) return;
    _elapsed += static_cast<double>(dt);
    double length = getDuration();
    // A negative length means unknown, so the movie never completes by itself.
    if (length < 0.0 || _elapsed + kTolerance < length) return;
    RefPtr<VideoPlayer> self(this);
    // Everything is reset before the event, so a callback can call play() at once to loop from the
    // start.
    _playing = false;
    _elapsed = 0.0;
    unscheduleUpdate();
    fire(EventType::COMPLETED);
}

Widget* VideoPlayer::createCloneInstance() const { return VideoPlayer::create(); }

// The length is copied, so the file is not read again. The clock, the playing state and the
// callback are not copied here.
void VideoPlayer::copySpecialProperties(const Widget* model) {
    const auto* player = dynamic_cast<const VideoPlayer*>(model);
    if (!player) return;
    _file = player->_file;
    _fullPath = player->_fullPath;
    _headerLength = player->_headerLength;
    _givenLength = player->_givenLength;
    _keepAspectRatio = player->_keepAspectRatio;
    _fullScreen = player->_fullScreen;
}

}  // namespace engine::ui
