#pragma once
// Length of a sound read from its header, without decoding: WAV (data size over byte rate),
// MP3 Layer III (frame count of a Xing/Info header, else the first frame's bit rate over the
// file size) and Ogg Vorbis (last page's granule position over the sample rate).

#include <vector>

namespace engine {

class AudioDuration {
public:
    // Seconds, or a negative value when the bytes are not a format read here or are damaged.
    static double fromBytes(const std::vector<unsigned char>& bytes);

    static double fromWav(const std::vector<unsigned char>& bytes);
    static double fromMp3(const std::vector<unsigned char>& bytes);
    static double fromOgg(const std::vector<unsigned char>& bytes);
};

}  // namespace engine
