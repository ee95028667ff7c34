/*
 * Reads just enough of a sound's container structure to compute its length in seconds, decoding no
 * samples. fromBytes picks a parser by the leading tag and treats anything that is neither RIFF
 * nor OggS as MP3. The parsers share bounds-checked tag matching and unchecked integer readers, so
 * sizes have to be tested before numbers are read.
 */
#include "engine/audio/AudioDuration.h"

#include <cstdint>
#include <cstring>

namespace engine {

namespace {
// Negative, so it can't be confused with a real length of 0, such as a WAV with an empty data
// chunk.
constexpr double kUnknown = -1.0;

// No bounds check: the caller guarantees at + 4 <= b.size().
uint32_t le32(const std::vector<unsigned char>& b, size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

uint32_t be32(const std::vector<unsigned char>& b, size_t at) {
    return static_cast<uint32_t>(b[at]) << 24 | static_cast<uint32_t>(b[at + 1]) << 16 |
           static_cast<uint32_t>(b[at + 2]) << 8 | static_cast<uint32_t>(b[at + 3]);
}

// False rather than an overrun when the tag would pass the end, so callers may probe offsets they
// haven't checked.
bool tagAt(const std::vector<unsigned char>& b, size_t at, const char* tag) {
    size_t n = std::strlen(tag);
    return at + n <= b.size() && std::memcmp(b.data() + at, tag, n) == 0;
}
}  // namespace

double AudioDuration::fromBytes(const std::vector<unsigned char>& bytes) {
    if (tagAt(bytes, 0, "RIFF")) return fromWav(bytes);
    if (tagAt(bytes, 0, "OggS")) return fromOgg(bytes);
    return fromMp3(bytes);
}

double AudioDuration::fromWav(const std::vector<unsigned char>& b) {
    if (!tagAt(b, 0, "RIFF") || !tagAt(b, 8, "WAVE")) return kUnknown;
    uint32_t byteRate = 0;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        uint32_t size = le32(b, at + 4);
        // The byte rate sits 8 bytes into the chunk body, which itself starts after the 8-byte
        // chunk header.
        if (tagAt(b, at, "fmt ") && size >= 16 && at + 8 + 16 <= b.size()) {
            byteRate = le32(b, at + 8 + 8);
        } else if (tagAt(b, at, "data")) {
            // Needs a format chunk before the data chunk; it also prevents a division by zero.
            if (byteRate == 0) return kUnknown;
            return static_cast<double>(size) / byteRate;
        }
        // A chunk of size 5 advances 8 + 5 + 1 = 14 bytes.
        at += 8 + static_cast<size_t>(size) + (size & 1u);  // chunks are padded to even sizes
    }
    return kUnknown;
}

double AudioDuration::fromMp3(const std::vector<unsigned char>& b) {
    size_t at = 0;
    if (tagAt(b, 0, "ID3") && b.size() >= 10) {
        // The tag size is syncsafe: seven bits per byte.
        size_t size = static_cast<size_t>(b[6] & 0x7f) << 21 | static_cast<size_t>(b[7] & 0x7f) << 14 |
                      static_cast<size_t>(b[8] & 0x7f) << 7 | static_cast<size_t>(b[9] & 0x7f);
        // Ten header bytes come before the tag body, and a flag bit announces a ten-byte footer
        // after it. Skipping the tag keeps its contents, such as pictures, from being mistaken for
        // a frame sync.
        at = 10 + size + ((b[5] & 0x10) ? 10 : 0);
    }
    while (at + 4 <= b.size() && !(b[at] == 0xff && (b[at + 1] & 0xe0) == 0xe0)) ++at;
    if (at + 4 > b.size()) return kUnknown;

    int version = (b[at + 1] >> 3) & 3;  // 3: MPEG 1, 2: MPEG 2, 0: MPEG 2.5
    int layer = (b[at + 1] >> 1) & 3;    // 1: Layer III
    int bitrateIndex = b[at + 2] >> 4;
    int rateIndex = (b[at + 2] >> 2) & 3;
    bool mono = (b[at + 3] >> 6) == 3;
    // Rejects reserved values and the table-less bit rate index 0, which also keeps the lookups
    // below in range and the divisors nonzero.
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) {
        return kUnknown;
    }
    static const int kBitrates1[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static const int kBitrates2[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static const int kRates[] = {44100, 48000, 32000};
    bool mpeg1 = version == 3;
    int bitrate = (mpeg1 ? kBitrates1 : kBitrates2)[bitrateIndex] * 1000;
    // Halved for MPEG 2 and quartered for MPEG 2.5: 44100 becomes 22050 or 11025.
    int sampleRate = kRates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    int samplesPerFrame = mpeg1 ? 1152 : 576;

    // The info header follows the 4-byte frame header and the side information, whose size depends
    // on version and channels: at + 36 for MPEG 1 stereo.
    size_t xing = at + 4 + (mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17));
    if ((tagAt(b, xing, "Xing") || tagAt(b, xing, "Info")) && xing + 12 <= b.size() &&
        (be32(b, xing + 4) & 1u)) {
        // 1000 frames of 1152 samples at 44100 Hz give about 26.12 s.
        return static_cast<double>(be32(b, xing + 8)) * samplesPerFrame / sampleRate;
    }
    // Assumes a constant bit rate up to the end of the file: 16000 bytes at 128000 bit/s give 1 s.
    return static_cast<double>(b.size() - at) * 8.0 / bitrate;
}

double AudioDuration::fromOgg(const std::vector<unsigned char>& b) {
    // The first page carries the Vorbis identification header right after its segment table.
    if (!tagAt(b, 0, "OggS") || b.size() < 27) return kUnknown;
    // Byte 26 counts the one-byte segment table entries, so with one segment the packet starts at
    // 28.
    size_t packet = 27 + b[26];
    if (packet + 16 > b.size() || b[packet] != 1 || !tagAt(b, packet + 1, "vorbis")) return kUnknown;
    uint32_t rate = le32(b, packet + 12);
    if (rate == 0) return kUnknown;
    // Scans backwards so the first match is the last page. Starting 27 bytes before the end leaves
    // room for a whole page header, so the granule reads stay in range.
    for (size_t at = b.size() >= 27 ? b.size() - 27 : 0;; --at) {
        if (tagAt(b, at, "OggS")) {
            uint64_t granule = static_cast<uint64_t>(le32(b, at + 6)) |
                               static_cast<uint64_t>(le32(b, at + 10)) << 32;
            return static_cast<double>(granule) / rate;
        }
        if (at == 0) break;
    }
    return kUnknown;
}

}  // namespace engine
