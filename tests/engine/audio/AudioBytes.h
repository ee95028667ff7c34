#pragma once
// Minimal sound files for the audio tests: headers with the fields a length is read from, and
// filler bytes where the samples would be.

#include <cstdint>
#include <string>

namespace audiotest {

inline void putLe(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

inline void putBe(std::string& out, uint32_t value) {
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Mono 8-bit PCM at 8000 Hz: 8000 bytes per second.
inline std::string wav(uint32_t dataBytes) {
    std::string out = "RIFF";
    putLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLe(out, 16, 4);
    putLe(out, 1, 2);     // PCM
    putLe(out, 1, 2);     // channels
    putLe(out, 8000, 4);  // sample rate
    putLe(out, 8000, 4);  // byte rate
    putLe(out, 1, 2);     // block align
    putLe(out, 8, 2);     // bits
    out += "data";
    putLe(out, dataBytes, 4);
    out.append(dataBytes, '\x80');
    return out;
}

// MPEG 1 Layer III, 128 kbit/s, 44.1 kHz, stereo: `totalBytes` from the first frame on.
inline std::string mp3(size_t totalBytes) {
    std::string out = "\xff\xfb\x90\x00";
    out.resize(totalBytes, '\0');
    return out;
}

// The same with a Xing header that counts `frames` frames of 1152 samples.
inline std::string mp3WithXing(uint32_t frames) {
    std::string out = mp3(36);
    out += "Xing";
    putBe(out, 1);  // flags: frame count present
    putBe(out, frames);
    out.resize(1000, '\0');
    return out;
}

inline std::string id3(const std::string& audio) {
    std::string out = "ID3\x03";
    out.push_back('\0');
    out.push_back('\0');  // flags
    out += std::string("\x00\x00\x01\x00", 4);  // 128 bytes, syncsafe
    out.append(128, 'T');
    return out + audio;
}

// Ogg Vorbis at 44.1 kHz whose last page ends at `granule` samples.
inline std::string ogg(uint64_t granule) {
    auto page = [](uint64_t position, const std::string& packet) {
        std::string out = "OggS";
        out.push_back('\0');
        out.push_back('\x02');
        putLe(out, static_cast<uint32_t>(position), 4);
        putLe(out, static_cast<uint32_t>(position >> 32), 4);
        out.append(12, '\0');  // serial, sequence, checksum
        out.push_back('\x01');
        out.push_back(static_cast<char>(packet.size()));
        return out + packet;
    };
    std::string ident = "\x01vorbis";
    putLe(ident, 0, 4);  // version
    ident.push_back('\x02');
    putLe(ident, 44100, 4);
    ident.append(15, '\0');
    return page(0, ident) + std::string(500, 'a') + page(granule, std::string(40, 'b'));
}

}  // namespace audiotest
