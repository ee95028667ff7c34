// Pictures taken from sprite frames, in code and from scene files: the sheet's picture is held,
// the node is sized to the frame's untrimmed size, and the name asked for is what reads back.

#include <string>

#include "engine/core/Sprite.h"
#include "engine/io/SceneReader.h"
#include "engine/io/SpriteFrameCache.h"
#include "engine/io/TextureCache.h"
#include "engine/ui/Ui.h"
#include "UiFixture.h"

using namespace engine;

namespace {
// "bar.png" is trimmed: 50 x 60 in the sheet, 70 x 80 untrimmed.
const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>bar.png</key><dict>
      <key>frame</key><string>{{10,20},{50,60}}</string>
      <key>offset</key><string>{1,-1}</string>
      <key>rotated</key><false/>
      <key>sourceSize</key><string>{70,80}</string>
    </dict>
  </dict>
  <key>metadata</key><dict><key>textureFileName</key><string>Game.png</string></dict>
</dict></plist>)";

// Shared set-up for the tests below: one sheet with one frame, registered before each test body
// runs. The numbers in the plist all differ, so a check can tell which one was read: origin 10,20,
// trimmed size 50 x 60, untrimmed size 70 x 80.
class SpriteFramePictures : public UiFixture {
protected:
    // The base set-up has to run first, because it empties the frame and texture caches and sets
    // the resource root that png() and resource() write under. The assertion is fatal, so a sheet
    // that does not load stops the test before its body runs.
    void SetUp() override {
        UiFixture::SetUp();
        sheetPicture = png("Game.png", 256, 128);
        resource("Game.plist", kSheet);
        ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("Game.plist"));
    }
    // Full path of the sheet's picture as png() returned it, for comparison with what a sprite
    // reports as its texture file.
    std::string sheetPicture;
};
}  // namespace

TEST_F(SpriteFramePictures, SpritesShowTheFrameRegionOfTheSheetAtTheUntrimmedSize) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("bar.png");
    ASSERT_NE(sprite, nullptr);
    // The node takes sourceSize, 70 x 80, while the texture rectangle keeps the trimmed 50 x 60
    // region at its place in the sheet. Layout code therefore sees the size from before trimming.
    EXPECT_EQ(sprite->getContentSize(), Size(70, 80));
    EXPECT_EQ(sprite->getTextureRect(), Rect(10, 20, 50, 60));
    // Two names are kept apart: the texture file is the sheet's full path, while describe() gives
    // the frame name that was asked for.
    EXPECT_EQ(sprite->getTextureFile(), sheetPicture);
    ASSERT_NE(sprite->getTexture(), nullptr);
    // The sprite holds the whole 256 x 128 sheet, not a cut-out picture; the rectangle alone
    // selects the frame.
    EXPECT_EQ(sprite->getTexture()->getContentSize(), Size(256, 128));
    EXPECT_EQ(sprite->describe().resource, "bar.png");

    // The frame outlives the sheet's removal while the sprite shows it; a file replaces it.
    SpriteFrameCache::getInstance().removeSpriteFramesFromFile("Game.plist");
    ASSERT_NE(sprite->getSpriteFrame(), nullptr);
    EXPECT_EQ(sprite->getSpriteFrame()->getName(), "bar.png");
    // 8 x 9 matches neither the frame nor the sheet, so the size check below passes only if the
    // new file's own size was taken.
    png("solo.png", 8, 9);
    sprite->setTextureFile("solo.png");
    EXPECT_EQ(sprite->getSpriteFrame(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(8, 9));
}

TEST_F(SpriteFramePictures, UnknownFramesAreLoggedAndGiveNothing) {
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nope.png"), nullptr);
    EXPECT_TRUE(logged({"no sprite frame", "nope.png"}));
    // A null frame gives a null sprite, the same result as an unknown name.
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);

    Sprite* sprite = Sprite::createWithSpriteFrameName("bar.png");
    sprite->setSpriteFrame(nullptr);  // ignored: keeps its frame
    EXPECT_EQ(sprite->getContentSize(), Size(70, 80));

    // Unlike the Sprite factory, which returns null for an unknown frame, the ImageView factory
    // still returns a widget. It keeps the requested name but has no texture and zero size, so
    // callers must not take a non-null view as proof that the frame exists.
    ui::ImageView* view = ui::ImageView::create("nope.png", ui::Widget::TextureResType::PLIST);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getRenderFile(), "nope.png");
    EXPECT_EQ(view->getTexture(), nullptr);
    EXPECT_EQ(view->getContentSize(), Size::ZERO);
}

TEST_F(SpriteFramePictures, WidgetsFromFramesKeepTheFrameNameAndHoldTheSheet) {
    ui::ImageView* view = ui::ImageView::create("bar.png", ui::Widget::TextureResType::PLIST);
    ui::Button* button = ui::Button::create("bar.png", "", "", ui::Widget::TextureResType::PLIST);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(view->getRenderFile(), "bar.png");
    EXPECT_EQ(view->getRenderFileType(), ui::Widget::TextureResType::PLIST);
    EXPECT_EQ(view->getContentSize(), Size(70, 80));
    EXPECT_EQ(button->getNormalFile(), "bar.png");
    EXPECT_EQ(button->getContentSize(), Size(70, 80));

    // The sheet's texture leaves the cache but stays with the widgets that show it.
    TextureCache::getInstance().removeTextureForKey("Game.png");
    // The empty lookup shows that the cache has let the texture go, so the textures found below
    // can only be held by the widgets.
    EXPECT_EQ(TextureCache::getInstance().getTextureForKey("Game.png"), nullptr);
    ASSERT_NE(view->getTexture(), nullptr);
    EXPECT_EQ(view->getTexture()->getContentSize(), Size(256, 128));
    EXPECT_NE(button->getNormalTexture(), nullptr);
}

TEST_F(SpriteFramePictures, SceneFilesNameFramesThroughTheFileType) {
    resource("Frames.csb", R"({"type": "Node", "children": [
      {"type": "Sprite", "name": "deco", "file": "bar.png", "fileType": "frame"},
      {"type": "ImageView", "name": "view", "file": "bar.png", "fileType": "frame"},
      {"type": "Button", "name": "button", "file": "bar.png", "pressedFile": "bar.png", "fileType": "frame"},
      {"type": "ImageView", "name": "plain", "file": "Game.png", "fileType": "file"},
      {"type": "Sprite", "name": "lost", "file": "gone.png", "fileType": "frame"}
    ]})");
    Node* root = SceneReader::createNodeWithFile("Frames.csb");
    ASSERT_NE(root, nullptr);
    auto* deco = root->getChildByName<Sprite*>("deco");
    auto* view = root->getChildByName<ui::ImageView*>("view");
    auto* button = root->getChildByName<ui::Button*>("button");
    auto* plain = root->getChildByName<ui::ImageView*>("plain");
    auto* lost = root->getChildByName<Sprite*>("lost");
    // One fatal check covers all five children, since every one of them is dereferenced further
    // down.
    ASSERT_TRUE(deco && view && button && plain && lost);
    EXPECT_EQ(deco->getContentSize(), Size(70, 80));
    EXPECT_EQ(view->getRenderFileType(), ui::Widget::TextureResType::PLIST);
    EXPECT_EQ(view->getContentSize(), Size(70, 80));
    // The single fileType of the button covers its pressedFile as well as its file.
    EXPECT_EQ(button->getPressedFile(), "bar.png");
    EXPECT_NE(button->getPressedTexture(), nullptr);
    EXPECT_EQ(plain->getRenderFileType(), ui::Widget::TextureResType::LOCAL);
    // Read as a plain file, Game.png gives the full 256 x 128 picture, although the same picture
    // also serves as the sheet.
    EXPECT_EQ(plain->getContentSize(), Size(256, 128));
    // A frame whose sheet is not loaded: an empty sprite under its name, and a line naming both.
    EXPECT_EQ(lost->getTexture(), nullptr);
    EXPECT_TRUE(logged({"Frames.csb", "lost", "gone.png"}));

    // Two kinds of bad fileType follow: a field the node type does not have, and a value outside
    // the two accepted words. Either one makes the whole load return null, whereas the missing
    // frame above cost only its own sprite its picture.
    resource("BadType.csb", R"({"type": "ParticleSystemQuad", "fileType": "frame"})");
    resource("BadValue.csb", R"({"type": "Sprite", "fileType": "plist"})");
    EXPECT_EQ(SceneReader::createNodeWithFile("BadType.csb"), nullptr);
    EXPECT_TRUE(logged({"BadType.csb", "/fileType", "not a field of ParticleSystemQuad"}));
    EXPECT_EQ(SceneReader::createNodeWithFile("BadValue.csb"), nullptr);
    EXPECT_TRUE(logged({"BadValue.csb", "/fileType", "expected \"file\" or \"frame\""}));
}
