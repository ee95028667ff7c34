/*
 * Drives the passcode keypad with simulated touches and compares its entry, position and
 * visibility after counted frames. SetUp puts a known code in the settings, then shows a new
 * keypad on the credit scene and lets its slide finish, so each test starts with an open, empty
 * keypad. Touches are aimed at the centres of nodes looked up by name, and the exact frame counts
 * are part of what is checked.
 */
#include "app/KeyBoardLayer.h"
#include "ComponentFixture.h"
#include "engine/ui/Button.h"

namespace {

// Six digits, as many as an entry holds, so a right full entry can be set beside the wrong full
// entry 999999.
constexpr const char* CODE = "135790";

class KeyBoardLayerTest : public ComponentFixture {
protected:
    void SetUp() override {
        ComponentFixture::SetUp();
        // The code comes from the settings: a host's override in the writable folder wins.
        writable.write("Settings.json", std::string("{\"game\": {\"keypadPasscode\": \"") + CODE + "\"}}");
        main = runScene(SceneManager::CREDIT);
        ASSERT_NE(main, nullptr);
        keyboard = KeyBoardLayer::create();
        ASSERT_NE(keyboard, nullptr);
        main->addChild(keyboard);
        keyboard->show();
        // The slide must be over before a test taps, because the keys' centres move with the
        // keypad.
        frames(13);
    }
    // Digit keys are named by their digit, which lets type() turn each character into a name; "ok"
    // and "back" are looked up the same way.
    engine::Node* key(const std::string& name) const { return keyboard->getKeypad()->getChildByName(name); }
    void type(const std::string& keys) {
        for (char c : keys) tap(centre(key(std::string(1, c))));
    }
    void pressName(const std::string& name) { tap(centre(key(name))); }
    engine::Node* closeArea() const { return keyboard->getChildren().at(0)->getChildByName("close"); }

    Vesk::Scene* main = nullptr;
    KeyBoardLayer* keyboard = nullptr;
};

TEST_F(KeyBoardLayerTest, ShowSlidesTheKeypadUpByItsOwnHeight) {
    EXPECT_TRUE(keyboard->isVisible());
    EXPECT_FLOAT_EQ(keyboard->getKeypad()->getPositionX(), 320.0f);
    EXPECT_FLOAT_EQ(keyboard->getKeypad()->getPositionY(), keyboard->getKeypad()->getContentSize().height);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
}

// Back on an empty entry does nothing. Of 1234567 the seventh digit is dropped, two backs leave
// 1234, and 09 then fills the entry again to 123409.
TEST_F(KeyBoardLayerTest, TypesAtMostSixDigitsAndBackErasesTheLast) {
    pressName("back");
    EXPECT_EQ(keyboard->getEntry(), "");
    type("1234567");
    EXPECT_EQ(keyboard->getEntry(), "123456");
    pressName("back");
    pressName("back");
    EXPECT_EQ(keyboard->getEntry(), "1234");
    type("09");
    EXPECT_EQ(keyboard->getEntry(), "123409");
}

TEST_F(KeyBoardLayerTest, ClosingHidesTheKeypadAndEmptiesOnlyAWrongFullEntry) {
    struct Case {
        std::string typed;
        const char* closer;  // "ok" on the keypad, or the close area
        std::string afterClearing;
    };
    const Case cases[] = {
        {"999999", "ok", ""},      {"999999", "close", ""},     {"1234", "ok", "1234"},
        {"1234", "close", "1234"}, {CODE, "ok", CODE},          {CODE, "close", CODE},
    };
    // A new keypad for each case keeps the entry of one case out of the next, since a short or
    // right entry outlives closing.
    for (const Case& c : cases) {
        keyboard->removeFromParent();
        keyboard = KeyBoardLayer::create();
        main->addChild(keyboard);
        keyboard->show();
        frames(13);
        type(c.typed);
        tap(centre(std::string(c.closer) == "ok" ? key("ok") : closeArea()));
        frames(13);
        EXPECT_FALSE(keyboard->isVisible()) << c.typed << " " << c.closer;
        EXPECT_FLOAT_EQ(keyboard->getKeypad()->getPositionY(), 0.0f);
        // Since the closing tap, 13 + 47 = 60 frames have passed, which is 1.0 s at 60 frames a
        // second; the clearing shows on the 61st.
        frames(47);
        EXPECT_EQ(keyboard->getEntry(), c.typed) << "still as typed just before 1.0 s";
        frames(1);
        EXPECT_EQ(keyboard->getEntry(), c.afterClearing) << c.typed << " " << c.closer;
    }
}

TEST_F(KeyBoardLayerTest, TheCodeIsNeverLogged) {
    type(CODE);
    pressName("ok");
    type("000000");
    pressName("ok");
    seconds(2.0);
    for (const std::string& line : engine::Log::lines()) EXPECT_EQ(line.find(CODE), std::string::npos) << line;
}

TEST_F(KeyBoardLayerTest, AKeyDarkensWhileHeldAndADragOffChangesNothing) {
    engine::Node* five = key("5");
    engine::Node* black = five->getChildByName("black");
    int clicks = effectsPlayed(SoundManager::fileName::VANITY_BTN);
    down(centre(five));
    EXPECT_EQ(effectsPlayed(SoundManager::fileName::VANITY_BTN), clicks + 1);
    frames(7);
    // The overlay's 51 is a fifth of 255, reached within seven frames of the press.
    EXPECT_EQ(black->getOpacity(), 51);
    // The finger comes up over another key, and neither key may count: no 5 from the press, no 9
    // from the release.
    move(centre(key("9")));
    up(centre(key("9")));
    EXPECT_EQ(black->getOpacity(), 0);
    EXPECT_EQ(keyboard->getEntry(), "");
    // A release on the key restores the overlay at once, even mid-fade.
    down(centre(five));
    frames(2);
    up(centre(five));
    EXPECT_EQ(black->getOpacity(), 0);
    EXPECT_EQ(keyboard->getEntry(), "5");
}

TEST_F(KeyBoardLayerTest, KeysIgnoreTheWidgetSwitchButCloseHonoursIt) {
    // With this switch on, the close area ignores its tap and the keypad is still open 13 frames
    // later, while the digit keys and "ok" go on working.
    GameManager::isTouch = true;
    type("12");
    EXPECT_EQ(keyboard->getEntry(), "12");
    tap(centre(closeArea()));
    frames(13);
    EXPECT_TRUE(keyboard->isVisible());
    pressName("ok");
    frames(13);
    EXPECT_FALSE(keyboard->isVisible());
}

TEST_F(KeyBoardLayerTest, AHiddenKeypadLeavesTouchesToTheSceneBelow) {
    auto* below = engine::ui::Button::create();
    below->setContentSize(engine::Size(100, 100));
    below->setPosition(engine::Vec2(320, 1000));
    int taps = 0;
    below->addTouchEventListener([&taps](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED) ++taps;
    });
    // The order of -1 puts the button beneath the keypad, so it can only be tapped when the keypad
    // lets the touch through.
    main->addChild(below, -1);
    frames(1);
    // Shown, the keypad takes the tap (its close area lies over the button) ...
    tap(centre(below));
    EXPECT_EQ(taps, 0);
    frames(13);
    ASSERT_FALSE(keyboard->isVisible());
    // ... hidden, it lets the scene below have it.
    tap(centre(below));
    EXPECT_EQ(taps, 1);
}

}  // namespace
