// The three-button message layer: each button closes it with its sound, rests after a tap, and
// the message pictures follow setMessage only.

#include "OverlayFixture.h"
#include "data/MemoManager.h"
#include "data/MessageConstants.h"
#include "ui/HintAlertLayer.h"

namespace overlaytest {
namespace {

using HintAlertLayerTest = OverlayTest;

// Each pass creates its own layer and taps one child of its frame by name, so a button is never
// tried on a layer that another tap has already closed. "close" is expected to sound like No; Yes
// has a sound of its own.
TEST_F(HintAlertLayerTest, EachButtonClosesTheLayerWithItsSound) {
    playStory();
    const struct {
        const char* button;
        const char* sound;
    } cases[] = {{"Yes", SoundManager::fileName::YES_BTN},
                 {"No", SoundManager::fileName::NO_BTN},
                 {"close", SoundManager::fileName::NO_BTN}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        HintAlertLayer* layer = HintAlertLayer::createWithText("Open the door?", HintAlertLayer::fileName::HINT);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getParent(), SceneManager::getInstance()->getMainLayer()) << "it shows itself";
        EXPECT_EQ(layer->getLocalZOrder(), 100);
        EXPECT_EQ(layer->text->getString(), "Open the door?");
        EXPECT_EQ(layer->yes->getTitleText(), HintAlertLayer::EN_YES);
        EXPECT_FALSE(MemoManager::getInstance()->memoEnabled);
        // Cleared just before the tap, so comparing with a one-element list also shows that the
        // tap played no second effect. played() returns effects only unless asked for another
        // kind.
        clearPlayed();
        tapOn(layer->frame->getChildByName(c.button));
        step();
        EXPECT_EQ(overlay<HintAlertLayer>(), nullptr);
        EXPECT_EQ(played(), std::vector<std::string>{c.sound});
    }
}

// With a callback set, No plays the Yes sound and keeps the layer open, while Yes still closes it.
// No is therefore tried first and Yes last.
TEST_F(HintAlertLayerTest, ReplacedHandlersRunTheirCallbackAndTheNoButtonRests) {
    playStory();
    HintAlertLayer* layer = HintAlertLayer::createWithText("ad", HintAlertLayer::fileName::WARNING);
    EXPECT_TRUE(layer->frame->getChildByName("ad")->isVisible());
    int noes = 0;
    layer->setTouchEventNo([&noes] { ++noes; });
    clearPlayed();
    tapOn(layer->no);
    EXPECT_EQ(noes, 1);
    EXPECT_EQ(overlay<HintAlertLayer>(), layer) << "No with a callback leaves the layer open";
    EXPECT_EQ(played(), std::vector<std::string>{SoundManager::fileName::YES_BTN});
    // tapAt, not tapOn: the resting button does not take the touch, so the driver's check on the
    // path would fail here.
    tapAt(layer->no);
    EXPECT_EQ(noes, 1) << "the button rests for 1 s";
    seconds(1.05);
    tapOn(layer->no);
    EXPECT_EQ(noes, 2);

    int yeses = 0;
    layer->setTouchEvent([&yeses] { ++yeses; });
    tapOn(layer->yes);
    step();
    EXPECT_EQ(yeses, 1);
    EXPECT_EQ(overlay<HintAlertLayer>(), nullptr);
}

TEST_F(HintAlertLayerTest, MessagePicturesFollowSetMessage) {
    playStory();
    using Messages = MessageConstants::FrameLayer;
    // Created with the very message that belongs to "bonus", so the hidden picture below shows
    // that the text given at creation does not select one.
    HintAlertLayer* layer = HintAlertLayer::createWithText(Messages::GINGER, HintAlertLayer::fileName::CLEAR);
    EXPECT_FLOAT_EQ(layer->text->getScale(), 1.2f);
    EXPECT_FALSE(layer->frame->getChildByName("bonus")->isVisible()) << "only setMessage switches the pictures";
    EXPECT_FALSE(layer->frame->getChildByName("ad")->isVisible());
    const struct {
        const char* message;
        const char* picture;
    } cases[] = {{Messages::HINT_MOVIE, "hint"},
                 {Messages::NEW_GAME, "restart"},
                 {Messages::ITEM_MAX, "item"},
                 {Messages::NOT_HINT_MOVIE, "movie"},
                 {Messages::GINGER, "bonus"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        layer->setMessage(c.message);
        // All five pictures are checked after each message, so the one from the row before must
        // have been hidden again: after NEW_GAME, "restart" is visible and "hint" is not.
        // Comparing the pointers is enough because both come from the same table and its names
        // differ.
        for (const auto& other : cases)
            EXPECT_EQ(layer->frame->getChildByName(other.picture)->isVisible(), other.picture == c.picture) << other.picture;
        // The Yes button has a "hint" child of its own, apart from the frame's picture of that
        // name, and it must follow the same message.
        EXPECT_EQ(layer->yes->getChildByName("hint")->isVisible(), std::string(c.picture) == "hint");
    }
    // Leaves a single button: No disappears and the title of Yes changes from EN_YES, which a new
    // layer shows, to EN_OK.
    layer->hiddenNoButton();
    EXPECT_FALSE(layer->no->isVisible());
    EXPECT_EQ(layer->yes->getTitleText(), HintAlertLayer::EN_OK);
}

}  // namespace
}  // namespace overlaytest
