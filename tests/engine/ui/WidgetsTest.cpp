/*
 * Covers pictures and their sizes, text measuring, the edit box's keyboard calls and cloning. Many
 * tests drop textures from the cache after a widget has loaded them, to show that the widget holds
 * its own reference. Pictures are files of a chosen size written by the fixture, so every expected
 * size follows from numbers in the same test.
 */
#include <string>
#include <vector>

#include "engine/core/Sprite.h"
#include "engine/core/TextMetrics.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "UiFixture.h"

using namespace engine;

using WidgetsTest = UiFixture;

TEST_F(WidgetsTest, ImageViewRemembersItsFileAndSurvivesRemovalOfItsTexture) {
    png("pics/door.png", 120, 90);
    ui::ImageView* view = ui::ImageView::create("pics/door.png");
    EXPECT_EQ(view->getRenderFile(), "pics/door.png");
    EXPECT_EQ(view->getContentSize(), Size(120, 90));
    // The name the view reports also works as the cache key. The count of zero then shows that the
    // texture survives only through the view.
    TextureCache::getInstance().removeTextureForKey(view->getRenderFile());
    EXPECT_EQ(TextureCache::getInstance().getTextureCount(), 0u);
    ASSERT_NE(view->getTexture(), nullptr);
    EXPECT_EQ(view->getTexture()->getPixelsWide(), 120);

    // Nine-sliced, it keeps its own size through a picture change.
    png("pics/wide.png", 300, 20);
    view->setScale9Enabled(true);
    // This size matches no picture, so it can only persist by being kept. Turning nine-slicing off
    // gives the size back to the current picture, 300 x 20.
    view->setContentSize({640, 700.25f});
    view->loadTexture("pics/wide.png");
    EXPECT_EQ(view->getContentSize(), Size(640, 700.25f));
    view->setScale9Enabled(false);
    EXPECT_EQ(view->getContentSize(), Size(300, 20));
}

TEST_F(WidgetsTest, MissingPicturesKeepTheirNameAreZeroSizedAndLoggedOnce) {
    ui::ImageView* view = ui::ImageView::create("nowhere.png");
    EXPECT_EQ(view->getRenderFile(), "nowhere.png");
    EXPECT_EQ(view->getContentSize(), Size::ZERO);
    EXPECT_EQ(view->getTexture(), nullptr);
    Sprite* sprite = Sprite::create("gone.png");
    EXPECT_EQ(sprite->getTextureFile(), "gone.png");
    EXPECT_EQ(sprite->getContentSize(), Size::ZERO);
    // Asking for size and texture after the failed load must not add further lines, so the count
    // is exactly one for each name.
    EXPECT_EQ(Log::count("nowhere.png"), 1u);
    EXPECT_EQ(Log::count("gone.png"), 1u);
}

TEST_F(WidgetsTest, SpriteTakesItsSizeFromThePictureAndKeepsItsTexture) {
    png("star.png", 32, 48);
    Sprite* sprite = Sprite::create("star.png");
    EXPECT_EQ(sprite->getContentSize(), Size(32, 48));
    TextureCache::getInstance().removeAllTextures();
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getTexture()->getContentSize(), Size(32, 48));
}

TEST_F(WidgetsTest, ButtonKeepsItsPicturesTitleAndShadow) {
    png("btn.png", 190, 80);
    // No file is written for "btn_on.png", yet its name still reads back; the button takes its
    // size from the normal picture.
    ui::Button* button = ui::Button::create("btn.png", "btn_on.png");
    EXPECT_EQ(button->getContentSize(), Size(190, 80));
    EXPECT_EQ(button->getNormalFile(), "btn.png");
    EXPECT_EQ(button->getPressedFile(), "btn_on.png");
    button->setTitleText("12");
    button->setTitleFontName("mgenplus-1c-regular.ttf");
    button->setTitleFontSize(28);
    button->setTitleColor(Color3B(10, 20, 30));
    button->getTitleRenderer()->enableShadow(Color4B::BLACK, Size(2, -2), 0);
    EXPECT_EQ(std::stoi(button->getTitleText()), 12);
    EXPECT_EQ(button->getTitleFontSize(), 28);
    EXPECT_EQ(button->getTitleColor(), Color3B(10, 20, 30));
    EXPECT_EQ(button->getTitleRenderer()->getShadowOffset(), Size(2, -2));
    // Two characters of 0.5 * 28 give a width of 28, and one line of 1.25 * 28 gives a height of
    // 35.
    EXPECT_EQ(button->getTitleRenderer()->getContentSize(), Size(28, 35));  // two narrow characters
}

TEST_F(WidgetsTest, TextIsMeasuredByTheDocumentedRule) {
    // A zero in the area leaves that side to the text: Size(15, 0) fixes the width and lets the
    // height grow with the wrapped lines.
    struct Case {
        const char* text;
        float size;
        Size area;
        Size expected;
    };
    // Wide characters take the full font size, so two at 30 give 60. In the two-line case "cdef"
    // decides the width, 4 * 5 = 20, and two lines of 12.5 make 25. At an area width of 15 three
    // characters of 5 fit on a line, so six need two lines.
    const std::vector<Case> cases = {
        {"", 30, Size::ZERO, Size::ZERO},
        {"OK", 20, Size::ZERO, Size(20, 25)},              // narrow: 0.5 s each; height 1.25 s
        {"\xE3\x81\x82\xE3\x81\x84", 30, Size::ZERO, Size(60, 37.5f)},  // two wide characters
        {"ab\ncdef", 10, Size::ZERO, Size(20, 25)},        // widest line, two lines
        {"abcdef", 10, Size(15, 0), Size(15, 25)},         // wrapped at the area width
        {"abc", 10, Size(630, 2770), Size(630, 2770)},     // the area fixes both sides
    };
    for (const Case& c : cases) {
        ui::Text* text = ui::Text::create(c.text, "font.ttf", c.size);
        text->setTextAreaSize(c.area);
        EXPECT_EQ(text->getContentSize(), c.expected) << c.text;
    }
    ui::Text* text = ui::Text::create("a", "font.ttf", 20);
    // Changing the string must measure again, not keep the size of "a".
    text->setString("abcd");
    EXPECT_EQ(text->getContentSize(), TextMetrics::measure("abcd", "font.ttf", 20));
}

namespace {
// Writes every delegate call into one list, so the order of the different callbacks can be
// compared as a whole. The end entry also stores the box's text at that moment.
struct RecordingDelegate : ui::EditBoxDelegate {
    std::vector<std::string> calls;
    void editBoxEditingDidBegin(ui::EditBox*) override { calls.push_back("begin"); }
    void editBoxTextChanged(ui::EditBox*, const std::string& text) override { calls.push_back("changed " + text); }
    void editBoxEditingDidEndWithAction(ui::EditBox* box, EditBoxEndAction action) override {
        calls.push_back(std::string("end ") + (action == EditBoxEndAction::RETURN ? "return" : "other") + " " +
                        box->getText());
    }
    void editBoxReturn(ui::EditBox*) override { calls.push_back("return"); }
};
}  // namespace

TEST_F(WidgetsTest, EditBoxReportsTheKeyboardSequenceToItsDelegate) {
    ui::EditBox* box = ui::EditBox::create(Size(640, 250), "white.jpg");
    // With the anchor at the top left, the box spans x 0..640 and y 250..500, so the tap at (100,
    // 400) lands in it.
    box->setAnchorPoint({0, 1});
    box->setPosition({0, 500});
    // The limit counts characters, not bytes: the seven typed below are cut to five, although the
    // first alone takes three bytes in UTF-8.
    box->setMaxLength(5);
    RecordingDelegate delegate;
    box->setDelegate(&delegate);
    scene->addChild(box);

    box->setText("quiet");  // the delegate is not told
    box->simulateTextChange("ignored");  // no keyboard yet
    EXPECT_TRUE(logged({"EditBox", "keyboard is closed"}));
    tap(100, 400);  // a tap on the box opens the keyboard
    EXPECT_TRUE(box->isEditing());
    // The literal is split because a hex escape runs on through every following hex digit and
    // would swallow "bcdef".
    box->simulateTextChange("\xE3\x81\x82" "bcdefg");
    box->simulateReturn();
    EXPECT_FALSE(box->isEditing());
    box->openKeyboard();
    // Closing without return reports an end with another action, and no separate return call
    // follows it.
    box->simulateEditingEnd();
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"begin", "changed \xE3\x81\x82" "bcde",
                                                         "end return \xE3\x81\x82" "bcde", "return", "begin",
                                                         "end other \xE3\x81\x82" "bcde"}));
}

TEST_F(WidgetsTest, CloneCopiesTheTreeWithPropertiesButNotCallbacks) {
    png("map.png", 400, 300);
    // The properties set here include non-default values, such as touch on and swallowing off, so
    // a clone that skipped them would show up.
    ui::ImageView* map = ui::ImageView::create("map.png");
    map->setName("map");
    map->setTag(7);
    map->setPosition({320, 692.5f});
    map->setScale(0.15f);
    map->setOpacity(128);
    map->setColor(Color3B(255, 0, 0));
    map->setTouchEnabled(true);
    map->setSwallowTouches(false);
    map->setCascadeOpacityEnabled(true);
    int clicks = 0;
    map->addClickEventListener([&](Ref*) { ++clicks; });
    ui::ImageView* touch = ui::ImageView::create("map.png");
    touch->setName("touch");
    touch->setRotation(90);
    map->addChild(touch, 3);
    ui::Button* button = ui::Button::create("map.png");
    button->setName("ok");
    button->setTitleText("OK");
    touch->addChild(button);
    Sprite* sprite = Sprite::create("map.png");
    sprite->setName("decor");
    map->addChild(sprite, -1);

    TextureCache::getInstance().removeAllTextures();  // the copy shares textures, it does not reload
    auto* copy = dynamic_cast<ui::ImageView*>(map->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getName(), "map");
    EXPECT_EQ(copy->getTag(), 7);
    EXPECT_EQ(copy->getPosition(), Vec2(320, 692.5f));
    EXPECT_EQ(copy->getScaleY(), 0.15f);
    EXPECT_EQ(copy->getOpacity(), 128);
    EXPECT_EQ(copy->getColor(), Color3B(255, 0, 0));
    EXPECT_TRUE(copy->isTouchEnabled());
    EXPECT_FALSE(copy->isSwallowTouches());
    EXPECT_TRUE(copy->isCascadeOpacityEnabled());
    EXPECT_EQ(copy->getRenderFile(), "map.png");
    EXPECT_EQ(copy->getContentSize(), Size(400, 300));
    EXPECT_NE(copy->getTexture(), nullptr);
    ASSERT_EQ(copy->getChildrenCount(), 2u);
    // The sprite was added last but with z -1, so it comes before "touch" with z 3.
    EXPECT_EQ(copy->getChildren().at(0)->getName(), "decor");
    auto* touchCopy = copy->getChildByName<ui::ImageView*>("touch");
    ASSERT_NE(touchCopy, nullptr);
    // A different object is expected: the children are copied too, not shared with the original.
    EXPECT_NE(touchCopy, touch);
    EXPECT_EQ(touchCopy->getRotation(), 90);
    EXPECT_EQ(touchCopy->getLocalZOrder(), 3);
    auto* buttonCopy = touchCopy->getChildByName<ui::Button*>("ok");
    ASSERT_NE(buttonCopy, nullptr);
    EXPECT_EQ(buttonCopy->getTitleText(), "OK");

    copy->setScale(1);
    copy->setPosition({200, 150});
    scene->addChild(copy);
    tap(200, 150);
    // The counter belongs to the original's listener, and the original is not in the scene. It
    // could rise only if clone() had carried the listener over.
    EXPECT_EQ(clicks, 0);
}
