/*
 * Feeds small sound files built in memory to AudioDuration::fromBytes and compares the seconds it
 * returns. One table holds readable and broken headers; a negative expectation accepts any
 * negative result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioDuration.h"
#include "AudioBytes.h"

namespace {
std::vector<unsigned char> bytes(const std::string& text) {
    return {text.begin(), text.end()};
}
}  // namespace

TEST(AudioDuration, ReadsTheLengthFromEachHeaderAndRefusesWhatItCannotRead) {
    struct Case {
        const char* what;
        std::string data;
        double seconds;  // negative: unknown
    };
    // 30 bytes end in the middle of the byte rate field, which takes bytes 28 to 31.
    std::string cutWav = audiotest::wav(8000).substr(0, 30);
    // 32000 bytes * 8 / 128000 bit/s is 2 s. The file with a frame count has only 1000 bytes, so
    // its 11.52 s can come from the count alone.
    const Case cases[] = {
        {"wav", audiotest::wav(12000), 1.5},
        {"wav, odd-sized chunk before data", [] {
             // The chunk goes in at byte 36, after the 12-byte RIFF header and the 24-byte fmt
             // chunk. A reader that steps 3 bytes instead of the padded 4 misses "data".
             std::string w = audiotest::wav(4000);
             std::string extra = "LIST";
             audiotest::putLe(extra, 3, 4);
             extra += "abc";
             extra.push_back('\0');  // padding to an even size
             return w.substr(0, 36) + extra + w.substr(36);
         }(), 0.5},
        {"mp3 at a constant bit rate", audiotest::mp3(32000), 2.0},
        {"mp3 with a frame count", audiotest::mp3WithXing(441), 441 * 1152 / 44100.0},
        {"mp3 behind a tag", audiotest::id3(audiotest::mp3(16000)), 1.0},
        {"ogg vorbis", audiotest::ogg(88200), 2.0},
        {"wav cut inside its header", cutWav, -1},
        {"text", "not a sound at all", -1},
        {"empty", "", -1},
        {"mp3 frame with a bad bit rate", std::string("\xff\xfb\xf0\x00", 4) + std::string(100, '\0'), -1},
    };
    for (const auto& c : cases) {
        double seconds = engine::AudioDuration::fromBytes(bytes(c.data));
        if (c.seconds < 0) {
            EXPECT_LT(seconds, 0.0) << c.what;
        } else {
            EXPECT_NEAR(seconds, c.seconds, 1e-9) << c.what;
        }
    }
}
