/*
 * Checks how the texture cache reads a picture's size, finds its entries and lets go of them. The
 * helpers put together only the header bytes of a PNG or JPEG, and resource() writes them to disk
 * for addImage() to read. The tests also drive two other singletons: the AutoreleasePool has to be
 * cleared before reference counts and unused textures can be judged, and the TaskQueue has to run
 * before an asynchronous load completes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "IoFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/io/TextureCache.h"

using namespace engine;

namespace {
// High byte first, the order PNG and JPEG both use: 640 is 0x0280 and becomes the bytes 02 80.
// Bits above the sixteenth are dropped.
void put16(std::string& s, unsigned v) {
    s += static_cast<char>((v >> 8) & 0xFF);
    s += static_cast<char>(v & 0xFF);
}
void put32(std::string& s, uint32_t v) {
    // The upper half goes first: 70000 is 0x00011170, written as 00 01 and then 11 70. A reader
    // that kept only 16 bits would see 4464.
    put16(s, v >> 16);
    put16(s, v & 0xFFFF);
}

// Gives 33 bytes: 8 of signature, 4 of length, 4 of chunk type, 8 of size, 5 of settings and 4 of
// CRC. The width starts at byte 16 and the height at byte 20. No pixel data follows, so a reader
// that needs more than the header would refuse it.
std::string png(uint32_t w, uint32_t h) {
    std::string s("\x89PNG\r\n\x1a\n", 8);
    // The length of the IHDR data alone: 4 + 4 bytes of size and 5 of settings, without the chunk
    // type and CRC.
    put32(s, 13);
    s += "IHDR";
    put32(s, w);
    put32(s, h);
    // The length is passed because a plain C string would end at the first zero byte, after two of
    // the five.
    s += std::string("\x08\x06\x00\x00\x00", 5);  // depth, colour type, compression, filter, interlace
    put32(s, 0);                                  // CRC, not checked
    return s;
}

// A segment: marker, big-endian length including itself, payload.
std::string segment(unsigned char marker, const std::string& payload) {
    std::string s;
    s += '\xFF';
    s += static_cast<char>(marker);
    // The field has 16 bits, so a payload may hold at most 65533 bytes; put16 would drop the
    // higher bits of a longer one. The payload "x" gives 00 03.
    put16(s, static_cast<unsigned>(payload.size() + 2));
    return s + payload;
}

// A JPEG frame header holds the sample precision, then the height and only after it the width, the
// reverse of the PNG order. Unequal sizes such as 300 x 200 in the cases would show a swap.
std::string frameHeader(unsigned char marker, unsigned w, unsigned h) {
    std::string p;
    p += '\x08';
    put16(p, h);
    put16(p, w);
    p += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    return segment(marker, p);
}

const std::string kSoi("\xFF\xD8", 2);
const std::string kApp0 = segment(0xE0, std::string("JFIF\0\x01\x02\x00\x00\x01\x00\x01\x00\x00", 14));
const std::string kQuantTable = segment(0xDB, std::string(65, '\x01'));
}  // namespace

class TextureCacheTest : public IoFixture {};

TEST_F(TextureCacheTest, SizeComesFromThePictureHeader) {
    struct Case {
        const char* file;
        std::string bytes;
        int width;
        int height;
        const char* problem;  // expected in the log when the header is bad
    };
    const std::string png640 = png(640, 736);
    const std::string sof0 = kSoi + kApp0 + kQuantTable + frameHeader(0xC0, 300, 200) + segment(0xDA, "x");
    // The damaged cases follow from the byte layout. Twenty bytes of the PNG end between width and
    // height, eight are the signature alone, and bytes 12 to 15 are the chunk type that
    // no-ihdr.png replaces. The six extra bytes in cut-sof.jpg are marker, length, precision and
    // the first half of the height. In scan-first.jpg a good frame header comes too late, since
    // the scan before it ends the search. The length FF F0 in long-segment.jpg claims 65520 bytes
    // where three follow.
    const std::vector<Case> cases = {
        {"wide.png", png640, 640, 736, nullptr},
        {"big.png", png(5000, 70000), 5000, 70000, nullptr},
        {"baseline.jpg", sof0, 300, 200, nullptr},
        // Fill bytes before a marker and a progressive frame after the tables.
        {"progressive.jpg", kSoi + kApp0 + "\xFF\xFF" + kQuantTable + frameHeader(0xC2, 1, 4096), 1, 4096, nullptr},
        {"cut-ihdr.png", png640.substr(0, 20), 0, 0, "truncated PNG header"},
        {"signature-only.png", png640.substr(0, 8), 0, 0, "truncated PNG header"},
        {"no-ihdr.png", png640.substr(0, 12) + "IDAT" + png640.substr(16), 0, 0, "PNG without IHDR chunk"},
        {"zero.png", png(0, 10), 0, 0, "PNG with an invalid size"},
        {"cut-sof.jpg", sof0.substr(0, kSoi.size() + kApp0.size() + kQuantTable.size() + 6), 0, 0,
         "truncated JPEG header"},
        {"soi-only.jpg", kSoi, 0, 0, "truncated JPEG header"},
        {"scan-first.jpg", kSoi + kApp0 + segment(0xDA, "x") + frameHeader(0xC0, 8, 8), 0, 0,
         "JPEG without a frame header"},
        // A segment length that runs past the end of the file.
        {"long-segment.jpg", kSoi + "\xFF\xE1\xFF\xF0" + "abc", 0, 0, "truncated JPEG header"},
        {"junk-after-segment.jpg", kSoi + kApp0 + "junk", 0, 0, "JPEG with a broken marker"},
        {"text.png", "hello, not a picture", 0, 0, "not a PNG or JPEG picture"},
        {"empty.png", "", 0, 0, "not a PNG or JPEG picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        resource(c.file, c.bytes);
        Log::clear();
        Texture2D* texture = TextureCache::getInstance().addImage(c.file);
        // A bad header still gives a texture, of size 0 x 0 and with the problem logged; null is
        // left for a file that cannot be found.
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getPixelsWide(), c.width);
        EXPECT_EQ(texture->getPixelsHigh(), c.height);
        EXPECT_EQ(texture->getContentSize(), Size(static_cast<float>(c.width), static_cast<float>(c.height)));
        if (c.problem) {
            EXPECT_TRUE(logged({c.file, c.problem, "0 x 0"})) << logText();
        } else {
            // A good header must log nothing at all, so a needless warning fails the case even
            // when the size is right.
            EXPECT_TRUE(Log::lines().empty()) << logText();
        }
    }
}

TEST_F(TextureCacheTest, AddImageFindsFilesThroughSearchPathsAndAbsolutePaths) {
    std::string full = resource("ui/panel.png", png(10, 20));
    TextureCache& cache = TextureCache::getInstance();

    Texture2D* byName = cache.addImage("ui/panel.png");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->getPath(), full);
    // One texture per file, whichever way it is named.
    EXPECT_EQ(cache.addImage(full), byName);
    EXPECT_EQ(cache.getTextureForKey("ui/panel.png"), byName);
    EXPECT_EQ(cache.getTextureForKey(full), byName);
    EXPECT_EQ(cache.getTextureCount(), 1u);

    EXPECT_EQ(cache.addImage("ui/missing.png"), nullptr);
    EXPECT_TRUE(logged({"TextureCache", "ui/missing.png"})) << logText();
    EXPECT_EQ(cache.getTextureForKey("ui/missing.png"), nullptr);
    EXPECT_EQ(cache.getTextureCount(), 1u);
}

// Pictures are not shipped, so a screen built again and again would log each of its pictures at
// every build: a missing name is logged once, and again only after files changed.
TEST_F(TextureCacheTest, AMissingPictureIsLoggedOnceUntilFilesChange) {
    TextureCache& cache = TextureCache::getInstance();
    const std::string line = "TextureCache: file not found: ui/missing.png";
    // Only the first of the three calls may log. The other missing name then gets a line of its
    // own, so what was logged is remembered by name and not as one flag for the whole cache.
    for (int build = 0; build < 3; ++build) EXPECT_EQ(cache.addImage("ui/missing.png"), nullptr);
    EXPECT_EQ(cache.addImage("ui/other.png"), nullptr);
    EXPECT_EQ(Log::count(line), 1u) << logText();
    EXPECT_EQ(Log::count("ui/other.png"), 1u) << logText();

    // A change elsewhere: the picture may be there now, and is logged again while it is not.
    resource("saved.txt", "");
    EXPECT_EQ(cache.addImage("ui/missing.png"), nullptr);
    EXPECT_EQ(Log::count(line), 2u) << logText();

    // Put there behind FileUtils' back and noted: found, nothing more logged.
    const std::string full = resource("ui/missing.png", png(8, 4));
    ASSERT_NE(cache.addImage("ui/missing.png"), nullptr);
    EXPECT_EQ(Log::count(line), 2u) << logText();

    // Removed through FileUtils: missing again, and said so once.
    cache.removeAllTextures();
    // The cache was emptied before this, so the next addImage() cannot be answered by a texture it
    // already holds.
    ASSERT_TRUE(FileUtils::getInstance().removeFile(full));
    EXPECT_EQ(cache.addImage("ui/missing.png"), nullptr);
    EXPECT_EQ(cache.addImage("ui/missing.png"), nullptr);
    EXPECT_EQ(Log::count(line), 3u) << logText();

    // A new cache, as in a new process, logs afresh.
    TextureCache::destroyInstance();
    EXPECT_EQ(TextureCache::getInstance().addImage("ui/missing.png"), nullptr);
    EXPECT_EQ(Log::count(line), 4u) << logText();
}

TEST_F(TextureCacheTest, AsyncLoadCompletesOnlyWhenTheQueueRuns) {
    resource("bg.png", png(64, 32));
    TextureCache& cache = TextureCache::getInstance();
    std::vector<std::string> calls;
    RefPtr<Texture2D> loaded;
    // Both callbacks capture locals by reference, so the queue has to run them before this test
    // returns. The RefPtr keeps the texture for the checks that follow the callback.
    cache.addImageAsync("bg.png", [&](Texture2D* texture) {
        calls.push_back("bg");
        loaded = texture;
    });
    cache.addImageAsync("nowhere.png", [&](Texture2D* texture) {
        calls.push_back(texture ? "nowhere: texture" : "nowhere: null");
    });

    // addImageAsync() neither loads nor calls back by itself: until the queue runs there is no
    // texture in the cache either.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(cache.getTextureCount(), 0u);

    // One task for each request, run in the order they were added. The missing file has its
    // callback run too, with null, so a caller that counts answers does not wait for ever.
    EXPECT_EQ(TaskQueue::getInstance().runPending(), 2u);
    EXPECT_EQ(calls, (std::vector<std::string>{"bg", "nowhere: null"}));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->getPixelsWide(), 64);
    EXPECT_EQ(cache.getTextureForKey("bg.png"), loaded.get());
    EXPECT_EQ(TaskQueue::getInstance().runPending(), 0u);
}

TEST_F(TextureCacheTest, RemovingATextureInUseLeavesItsHolderAValidTexture) {
    resource("shown.png", png(128, 96));
    resource("other.png", png(1, 1));
    TextureCache& cache = TextureCache::getInstance();
    RefPtr<Texture2D> shown = cache.addImage("shown.png");
    cache.addImage("other.png");
    // Drops what the pool still refers to. Otherwise its reference could add to the count below,
    // which has to be 1, the one held by shown, once the cache has let go.
    AutoreleasePool::getInstance().clear();  // the end of the frame

    cache.removeTextureForKey("shown.png");
    EXPECT_EQ(cache.getTextureForKey("shown.png"), nullptr);
    EXPECT_EQ(cache.getTextureCount(), 1u);
    EXPECT_EQ(shown->getReferenceCount(), 1u);
    EXPECT_EQ(shown->getPixelsWide(), 128);

    // Loading again gives a new texture; the node keeps its own.
    Texture2D* again = cache.addImage("shown.png");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, shown.get());

    // Unknown keys and textures are no-ops.
    cache.removeTextureForKey("never-loaded.png");
    // The old texture has the same path as the one just cached, so removal has to go by the
    // object. Matching by path would drop the new texture and leave a count of 1 instead of 2.
    cache.removeTexture(shown.get());
    cache.removeTexture(nullptr);
    EXPECT_EQ(cache.getTextureCount(), 2u);

    cache.removeTexture(again);
    EXPECT_EQ(cache.getTextureForKey("shown.png"), nullptr);
    cache.removeAllTextures();
    EXPECT_EQ(cache.getTextureCount(), 0u);
    EXPECT_EQ(shown->getPixelsHigh(), 96);
}

// Goes in by name and out by path, then the other way round. If the two spellings gave different
// keys, the removal would miss and the count would stay at 1.
TEST_F(TextureCacheTest, RemoveByFullPathAndByNameMeetTheSameEntry) {
    std::string full = resource("rooms/wall.png", png(4, 4));
    TextureCache& cache = TextureCache::getInstance();
    cache.addImage("rooms/wall.png");
    cache.removeTextureForKey(full);
    EXPECT_EQ(cache.getTextureCount(), 0u);

    cache.addImage(full);
    cache.removeTextureForKey("rooms/wall.png");
    EXPECT_EQ(cache.getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsTexturesSomeoneHolds) {
    resource("held.png", png(2, 2));
    resource("loose.png", png(3, 3));
    TextureCache& cache = TextureCache::getInstance();
    RefPtr<Texture2D> held = cache.addImage("held.png");
    cache.addImage("loose.png");
    // Must come before removeUnusedTextures(): a reference left in the pool would make loose.png
    // look used, and it would stay.
    AutoreleasePool::getInstance().clear();

    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getTextureForKey("held.png"), held.get());
    EXPECT_EQ(cache.getTextureForKey("loose.png"), nullptr);
}
