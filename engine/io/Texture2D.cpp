#include "engine/io/Texture2D.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/base/Create.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
using Bytes = std::vector<unsigned char>;

struct HeaderSize {
    int width = 0;
    int height = 0;
    const char* problem = nullptr;  // set when the size could not be read
};

uint32_t bigEndian32(const Bytes& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | uint32_t{b[at + 3]};
}

uint16_t bigEndian16(const Bytes& b, size_t at) {
    return static_cast<uint16_t>((b[at] << 8) | b[at + 1]);
}

bool isPng(const Bytes& b) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (b.size() < 8) return false;
    for (size_t i = 0; i < 8; ++i) {
        if (b[i] != signature[i]) return false;
    }
    return true;
}

bool isJpeg(const Bytes& b) {
    return b.size() >= 2 && b[0] == 0xFF && b[1] == 0xD8;
}

// The signature is followed by the IHDR chunk: length, "IHDR", width, height (big-endian).
HeaderSize pngSize(const Bytes& b) {
    if (b.size() < 24) return {0, 0, "truncated PNG header"};
    if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return {0, 0, "PNG without IHDR chunk"};
    uint32_t w = bigEndian32(b, 16);
    uint32_t h = bigEndian32(b, 20);
    // PNG limits each side to 2^31 - 1; zero is invalid too.
    if (w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) return {0, 0, "PNG with an invalid size"};
    return {static_cast<int>(w), static_cast<int>(h), nullptr};
}

bool isStartOfFrame(unsigned char marker) {
    // C4 (Huffman tables), C8 (reserved) and CC (arithmetic coding) share the range but carry no size.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the marker segments up to the first start-of-frame, which holds height then width.
HeaderSize jpegSize(const Bytes& b) {
    size_t at = 2;
    while (true) {
        if (at >= b.size()) return {0, 0, "truncated JPEG header"};
        if (b[at] != 0xFF) return {0, 0, "JPEG with a broken marker"};
        while (at < b.size() && b[at] == 0xFF) ++at;  // fill bytes
        if (at >= b.size()) return {0, 0, "truncated JPEG header"};
        unsigned char marker = b[at++];
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        if (marker == 0xD9 || marker == 0xDA) return {0, 0, "JPEG without a frame header"};
        if (at + 2 > b.size()) return {0, 0, "truncated JPEG header"};
        uint16_t length = bigEndian16(b, at);
        if (length < 2) return {0, 0, "JPEG with a broken segment length"};
        if (isStartOfFrame(marker)) {
            // length(2) precision(1) height(2) width(2)
            if (length < 7 || at + 7 > b.size()) return {0, 0, "truncated JPEG header"};
            int h = bigEndian16(b, at + 3);
            int w = bigEndian16(b, at + 5);
            if (w == 0 || h == 0) return {0, 0, "JPEG with an invalid size"};
            return {w, h, nullptr};
        }
        at += length;
    }
}

HeaderSize headerSize(const Bytes& b) {
    if (isPng(b)) return pngSize(b);
    if (isJpeg(b)) return jpegSize(b);
    return {0, 0, "not a PNG or JPEG picture"};
}
}  // namespace

// init is private: named here, where it may be.
Texture2D* Texture2D::create(const std::string& path) {
    return engine::finishCreate(new Texture2D(), &Texture2D::init, path);
}

bool Texture2D::init(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log("Texture2D: cannot read %s", path.c_str());
        return false;
    }
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    _path = path;
    HeaderSize size = headerSize(bytes);
    if (size.problem) log("Texture2D: %s: %s, size 0 x 0", path.c_str(), size.problem);
    _pixelsWide = size.width;
    _pixelsHigh = size.height;
    return true;
}

}  // namespace engine
