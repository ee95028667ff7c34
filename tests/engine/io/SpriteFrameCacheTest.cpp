/*
 * Loads small plist sheets, written out by the fixture, into the SpriteFrameCache singleton and
 * reads their frames back by name. The two sheets share the name coin.png with different
 * rectangles, so the order of loading decides which frame a lookup gives and which sheet owns it.
 * Removal is then checked from three sides: the cache's count, its record of loaded sheets, and a
 * frame still held by the test. Expected picture paths are the fixture's root plus "res/" and the
 * sheet's folder.
 */
#include <gtest/gtest.h>

#include <string>

#include "IoFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/io/SpriteFrameCache.h"

using namespace engine;

namespace {
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + body + "\n</plist>\n";
}

// Two frames in the two key spellings sheets come with, and one frame without a rectangle.
const std::string kGameSheet = plist(R"(<dict>
  <key>frames</key>
  <dict>
    <key>key.png</key>
    <dict>
      <key>frame</key><string>{{2,4},{30,40}}</string>
      <key>offset</key><string>{1,-2}</string>
      <key>rotated</key><true/>
      <key>sourceSize</key><string>{34,46}</string>
    </dict>
    <key>coin.png</key>
    <dict>
      <key>textureRect</key><string>{{40,0},{16,16}}</string>
      <key>spriteOffset</key><string>{0,0}</string>
      <key>textureRotated</key><false/>
      <key>spriteSourceSize</key><string>{20,18}</string>
    </dict>
    <key>broken.png</key>
    <dict><key>frame</key><string>{{0,0},{1}}</string></dict>
    <key>plain.png</key>
    <dict><key>frame</key><string>{{0,50},{8,9}}</string></dict>
  </dict>
  <key>metadata</key>
  <dict>
    <key>format</key><integer>2</integer>
    <key>textureFileName</key><string>GameSpriteSheet.png</string>
  </dict>
</dict>)");

// Has no metadata dictionary, so the picture's name must come from the sheet's own file name. Its
// coin.png is 5 x 5 at the origin against 16 x 16 at (40,0) in kGameSheet, which lets a test tell
// whose frame it got.
const std::string kTutorialSheet = plist(R"(<dict>
  <key>frames</key>
  <dict>
    <key>coin.png</key><dict><key>frame</key><string>{{0,0},{5,5}}</string></dict>
    <key>page1.png</key><dict><key>frame</key><string>{{5,0},{5,5}}</string></dict>
  </dict>
</dict>)");
}  // namespace

class SpriteFrameCacheTest : public IoFixture {};

TEST_F(SpriteFrameCacheTest, ReadsFramesInBothKeySpellings) {
    resource("sheets/GameSpriteSheet.plist", kGameSheet);
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheets/GameSpriteSheet.plist")) << logText();
    EXPECT_TRUE(cache.isSpriteFramesWithFileLoaded("sheets/GameSpriteSheet.plist"));
    // The sheet lists four frames, but the rectangle of broken.png, {{0,0},{1}}, has three numbers
    // instead of four, so three are counted.
    EXPECT_EQ(cache.getSpriteFrameCount(), 3u);

    SpriteFrame* key = cache.getSpriteFrameByName("key.png");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->getName(), "key.png");
    EXPECT_EQ(key->getRect(), Rect(2, 4, 30, 40));
    EXPECT_TRUE(key->isRotated());
    EXPECT_EQ(key->getOffset(), Vec2(1, -2));
    EXPECT_EQ(key->getOriginalSize(), Size(34, 46));
    // The picture sits next to the sheet.
    EXPECT_EQ(key->getTextureFilename(), root.path() + "res/sheets/GameSpriteSheet.png");

    SpriteFrame* coin = cache.getSpriteFrameByName("coin.png");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->getRect(), Rect(40, 0, 16, 16));
    EXPECT_FALSE(coin->isRotated());
    EXPECT_EQ(coin->getOriginalSize(), Size(20, 18));

    SpriteFrame* plain = cache.getSpriteFrameByName("plain.png");
    ASSERT_NE(plain, nullptr);
    // plain.png gives nothing but a rectangle: the offset falls back to zero and the original size
    // to the rectangle's own 8 x 9.
    EXPECT_EQ(plain->getOffset(), Vec2::ZERO);
    EXPECT_EQ(plain->getOriginalSize(), Size(8, 9));

    // A bad entry costs only itself. Its name reads as null, just like a name no sheet has, and
    // the log is what tells the two apart.
    EXPECT_EQ(cache.getSpriteFrameByName("broken.png"), nullptr);
    EXPECT_TRUE(logged({"GameSpriteSheet.plist", "broken.png", "skipped"})) << logText();
    EXPECT_EQ(cache.getSpriteFrameByName("absent.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, RemovingASheetDropsOnlyTheFramesItStillOwns) {
    resource("GameSpriteSheet.plist", kGameSheet);
    resource("Tutorial.plist", kTutorialSheet);
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("GameSpriteSheet.plist"));
    // Held by a RefPtr because the sheet that brought this frame is removed further down; the
    // cache's own reference is gone by then.
    RefPtr<SpriteFrame> shownKey = cache.getSpriteFrameByName("key.png");
    ASSERT_TRUE(cache.addSpriteFramesWithFile("Tutorial.plist"));
    // Loading a sheet again changes nothing.
    ASSERT_TRUE(cache.addSpriteFramesWithFile("Tutorial.plist"));
    // Three usable frames from the first sheet and two from the second share one name: 3 + 2 - 1 =
    // 4. The repeated load must not raise this.
    EXPECT_EQ(cache.getSpriteFrameCount(), 4u);

    // The later sheet's coin replaced the first one's; without metadata the picture is the
    // sheet's name with ".png".
    SpriteFrame* coin = cache.getSpriteFrameByName("coin.png");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->getRect(), Rect(0, 0, 5, 5));
    EXPECT_EQ(coin->getTextureFilename(), root.path() + "res/Tutorial.png");

    cache.removeSpriteFramesFromFile("GameSpriteSheet.plist");
    EXPECT_FALSE(cache.isSpriteFramesWithFileLoaded("GameSpriteSheet.plist"));
    EXPECT_EQ(cache.getSpriteFrameByName("key.png"), nullptr);
    // Compares the pointer, not just the name: the coin belongs to Tutorial.plist since the second
    // load, so removing the sheet that first brought the name must leave this very object in
    // place.
    EXPECT_EQ(cache.getSpriteFrameByName("coin.png"), coin);
    EXPECT_NE(cache.getSpriteFrameByName("page1.png"), nullptr);
    // A holder keeps its frame.
    EXPECT_EQ(shownKey->getRect(), Rect(2, 4, 30, 40));

    cache.removeSpriteFramesFromFile("Tutorial.plist");
    EXPECT_EQ(cache.getSpriteFrameCount(), 0u);
    cache.removeSpriteFramesFromFile("Tutorial.plist");  // unknown now: a no-op

    ASSERT_TRUE(cache.addSpriteFramesWithFile("GameSpriteSheet.plist"));
    // Dropping the frames must also forget which sheets were loaded. A sheet still counted as
    // loaded would change nothing when added again, and its frames could not come back.
    cache.removeSpriteFrames();
    EXPECT_EQ(cache.getSpriteFrameCount(), 0u);
    EXPECT_FALSE(cache.isSpriteFramesWithFileLoaded("GameSpriteSheet.plist"));
}

TEST_F(SpriteFrameCacheTest, MissingOrUnusableSheetsLoadNothing) {
    // A well-formed sheet without a "frames" key, next to one whose XML stops before its closing
    // tags. With the name that has no file, these are the three ways a load fails here.
    resource("NoFrames.plist", plist("<dict><key>metadata</key><dict/></dict>"));
    resource("Broken.plist", "<plist><dict>");
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    for (const char* file : {"Missing.plist", "NoFrames.plist", "Broken.plist"}) {
        SCOPED_TRACE(file);
        // Emptied in each round, so that the line looked for below was logged by this round's
        // load.
        Log::clear();
        EXPECT_FALSE(cache.addSpriteFramesWithFile(file));
        EXPECT_FALSE(cache.isSpriteFramesWithFileLoaded(file));
        EXPECT_TRUE(logged({file})) << logText();
    }
    EXPECT_EQ(cache.getSpriteFrameCount(), 0u);
}
