/*
 * Checks the dialogs that FrameLayer::createWithText builds: the buttons, texts, fonts and
 * pictures they show for a type, message and language, and what they do once shown. The tests
 * start a real scene, create a dialog in it and, where behaviour matters, show it and tap through
 * the event dispatcher. Time moves as frames are run, so a wait is a number of frames. A dialog
 * that is looked at after its close is kept in a RefPtr, since the scene's own reference goes with
 * the close. Tests that loop over cases rebuild the world or close the dialog on each pass, so
 * that counts start level.
 */
#include "FrameworkFixture.h"

#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/FrameLayer.h"

#include <algorithm>
#include <regex>

namespace fwtest {
namespace {

class FrameLayerTest : public FrameworkTest {
protected:
    // A node's position is in its parent's space, so the parent converts it into the world point
    // that tap() takes. The node needs a parent, and the tap lands on its anchor point.
    void tapNode(engine::Node* node) { tap(node->getParent()->convertToWorldSpace(node->getPosition())); }
    // The name has to exist under the dialog's frame: the lookup result is used without a null
    // check, so a misspelt name crashes instead of failing an expectation.
    bool visible(FrameLayer* dialog, const std::string& name) {
        return dialog->getFrame()->getChildByName(name)->isVisible();
    }
};

// The dialogs here are only inspected, not shown, and no frame runs after start(), so the older
// ones can still be compared with the later.
TEST_F(FrameLayerTest, TypeDecidesTheButtons) {
    start(SceneManager::TITLE);
    auto* none = FrameLayer::createWithText(FrameLayer::NO_BUTTON, "hello", FrameLayer::fileName::HINT);
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(none->getYesButton()->isVisible());
    EXPECT_FALSE(none->getNoButton()->isVisible());
    EXPECT_FALSE(none->getCloseButton()->isVisible());
    EXPECT_FALSE(visible(none, "frame"));
    // With no buttons to leave room for, the text sits at half the frame's height.
    EXPECT_FLOAT_EQ(none->getText()->getPositionY(), none->getFrame()->getContentSize().height / 2);
    EXPECT_EQ(none->getText()->getString(), "hello");

    auto* one = FrameLayer::createWithText(FrameLayer::ONE_BUTTON, "hello", FrameLayer::fileName::WARNING);
    EXPECT_TRUE(one->getYesButton()->isVisible());
    EXPECT_FALSE(one->getNoButton()->isVisible());
    EXPECT_FALSE(one->getCloseButton()->isVisible());
    // A single button is centred, at half the frame's width, and not left in its place of the
    // two-button layout.
    EXPECT_FLOAT_EQ(one->getYesButton()->getPositionX(), one->getFrame()->getContentSize().width / 2);
    EXPECT_EQ(one->getYesButton()->getTitleText(), FrameLayer::EN_OK);

    auto* two = FrameLayer::createWithText(FrameLayer::YES_NO, "ad", FrameLayer::fileName::WARNING);
    EXPECT_TRUE(two->getYesButton()->isVisible());
    EXPECT_TRUE(two->getNoButton()->isVisible());
    EXPECT_TRUE(two->getCloseButton()->isVisible());
    // The type alone does not bring up the "ad" picture: the message "ad" does, and the dialog
    // with "hello" keeps it hidden.
    EXPECT_TRUE(visible(two, "ad"));
    EXPECT_FALSE(visible(one, "ad"));
    // The expected height is -170 + 124.5 = -45.5, below the frame's lower edge at 0.
    EXPECT_FLOAT_EQ(two->getCloseButton()->getPositionY(), -170.0f + 124.5f) << "raised on a phone";
    EXPECT_EQ(two->getCloseButton()->getChildByName<engine::ui::Text*>("label")->getString(),
              SentenceManager::getInstance()->getSentence(33));
}

TEST_F(FrameLayerTest, ButtonsRestForASecondAndCloseIsSafeFromItsOwnHandler) {
    Vesk::Scene* main = start(SceneManager::TITLE);
    auto* dialog = FrameLayer::createWithText(FrameLayer::YES_NO, "question", FrameLayer::fileName::HINT);
    int noTaps = 0;
    int yesTaps = 0;
    dialog->setTouchEventNo([&] { ++noTaps; });
    // Closing from inside the Yes callback takes the dialog off the scene while its button is
    // still handling the tap, which it has to survive.
    dialog->setTouchEvent([&] {
        ++yesTaps;
        dialog->close();  // the dialog's own Yes handling closes it once more
    });
    dialog->show();
    EXPECT_EQ(dialog->getParent(), main);
    EXPECT_EQ(dialog->getLocalZOrder(), 100);
    frames(1);

    // At order -1 the probe lies under the dialog at 100, so a touch reaches it only when the
    // dialog lets it through.
    ProbeLayer* probe = ProbeLayer::create();
    main->addChild(probe, -1);
    tap(engine::Vec2(5, 5));
    EXPECT_EQ(probe->began, 0) << "the dialog swallows what its buttons do not take";

    tapNode(dialog->getNoButton());
    // No frame runs between the two taps, so the second falls into the button's rest and the count
    // stays at 1.
    tapNode(dialog->getNoButton());
    EXPECT_EQ(noTaps, 1);
    seconds(1.0);
    // One frame more than the second, so that the end of the rest does not hang on how sixty steps
    // of 1/60 add up.
    frames(1);
    tapNode(dialog->getNoButton());
    EXPECT_EQ(noTaps, 2);
    EXPECT_EQ(dialog->getParent(), main) << "No stays open unless its callback closes";

    // Closing drops the scene's reference. This one keeps the dialog alive for isClosed(),
    // getParent() and the further close() below.
    engine::RefPtr<FrameLayer> held(dialog);
    engine::AudioEngine::getInstance().clearPlayed();
    tapNode(dialog->getYesButton());
    EXPECT_EQ(yesTaps, 1);
    EXPECT_TRUE(dialog->isClosed());
    EXPECT_EQ(dialog->getParent(), nullptr);
    dialog->close();
    // The same corner that the dialog swallowed before now reaches the probe, without a frame in
    // between.
    tap(engine::Vec2(5, 5));
    EXPECT_EQ(probe->began, 1);
}

// Closed by any of its buttons (tapped by path, as a player would), the dialog leaves nothing
// behind: no node of it stays alive, and no rest of a button stays queued.
TEST_F(FrameLayerTest, ADialogClosedByItsOwnButtonReleasesEverything) {
    for (const char* which : {"Yes", "No", "close"}) {
        SCOPED_TRACE(which);
        // The fixture sets up once per test, so the loop does it by hand to give each button a
        // fresh world and its own baseline.
        TearDown();
        SetUp();
        start(SceneManager::TITLE);
        seconds(1.0);
        // Objects waiting in the pool still count as live. Emptying it here and again before the
        // last comparison keeps them out of both numbers.
        engine::AutoreleasePool::getInstance().clear();
        const size_t before = engine::Node::getLiveCount();

        auto* dialog = FrameLayer::createWithText(FrameLayer::YES_NO, "question", FrameLayer::fileName::HINT);
        ASSERT_NE(dialog, nullptr);
        // A bound No does not close by itself, so the callback has to. It captures a plain
        // pointer: a counted one would make the dialog own itself through its callback and never
        // be freed.
        dialog->setTouchEventNo([dialog] { dialog->close(); });
        dialog->show();
        frames(1);
        engine::ui::Button* button = std::string(which) == "Yes"  ? dialog->getYesButton()
                                     : std::string(which) == "No" ? dialog->getNoButton()
                                                                  : dialog->getCloseButton();
        // The button is held apart from the dialog, so that it can still be examined after the
        // dialog is gone.
        engine::RefPtr<engine::ui::Button> held(button);
        engine::RefPtr<FrameLayer> heldDialog(dialog);
        engine::Driver driver;
        engine::Driver::Result result = driver.tap(engine::Driver::pathOf(button));
        ASSERT_TRUE(result) << result.message;
        EXPECT_TRUE(dialog->isClosed());
        // Two seconds outlast the one-second rest of a button, so anything still queued after this
        // is a leftover.
        seconds(2.0);
        EXPECT_EQ(heldDialog->getReferenceCount(), 1u) << "nothing but this test holds the dialog";
        // The order matters: a living dialog also holds its button as a child, so the button's
        // count can fall to 1 only after the dialog is released.
        heldDialog.reset();
        EXPECT_EQ(held->getReferenceCount(), 1u) << "nothing but this test holds the button";
        EXPECT_EQ(held->getNumberOfRunningActions(), 0u);
        // The button is a live node itself. Held any longer, it would make the count at least one
        // more than before.
        held.reset();
        engine::AutoreleasePool::getInstance().clear();
        EXPECT_EQ(engine::Node::getLiveCount(), before);
    }
}

TEST_F(FrameLayerTest, EachButtonPlaysItsSoundAndCloseKeepsItsDefault) {
    Vesk::Scene* main = start(SceneManager::TITLE);
    const size_t children = main->getChildrenCount();
    // The files hold just the default "x". The checks look at the name and volume recorded as
    // played, not at any sound.
    for (const char* sound : {SoundManager::fileName::YES_BTN, SoundManager::fileName::NO_BTN})
        writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    // The values index the buttons array below, so both must keep the order Yes, No, close.
    enum Button { YES, NO, CLOSE };
    // bound says whether both callbacks are set before the tap, callback whether the tap should
    // call one, and closes whether the dialog should be gone right after it.
    struct Case {
        const char* what;
        bool bound;
        Button button;
        const char* sound;
        bool callback;
        bool closes;
    };
    // Yes closes with or without a callback, while a bound No leaves the dialog open: for "bound
    // No" calls becomes 1 and the parent is still set. The close button has no callback here and
    // plays the No sound.
    for (const Case& c : {Case{"default Yes", false, YES, SoundManager::fileName::YES_BTN, false, true},
                          Case{"default No", false, NO, SoundManager::fileName::NO_BTN, false, true},
                          Case{"bound Yes", true, YES, SoundManager::fileName::YES_BTN, true, true},
                          Case{"bound No", true, NO, SoundManager::fileName::NO_BTN, true, false},
                          Case{"close after binding", true, CLOSE, SoundManager::fileName::NO_BTN, false, true}}) {
        SCOPED_TRACE(c.what);
        auto* dialog = FrameLayer::createWithText(FrameLayer::YES_NO, "question", FrameLayer::fileName::HINT);
        ASSERT_NE(dialog, nullptr);
        engine::RefPtr<FrameLayer> held(dialog);
        int calls = 0;
        if (c.bound) {
            // Both callbacks raise the same counter, so the 0 expected for the close button shows
            // that neither was called.
            dialog->setTouchEvent([&] { ++calls; });
            dialog->setTouchEventNo([&] { ++calls; });
        }
        dialog->show();
        frames(1);
        engine::AudioEngine::getInstance().clearPlayed();
        engine::Node* buttons[] = {dialog->getYesButton(), dialog->getNoButton(), dialog->getCloseButton()};
        tapNode(buttons[c.button]);
        const auto& played = engine::AudioEngine::getInstance().getPlayed();
        // This has to stop the test on failure, since the next lines read played[0].
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].file, SoundManager::fullPath(c.sound));
        // SetUp stores an effect volume of 100, which arrives at the audio engine as 1.0.
        EXPECT_FLOAT_EQ(played[0].volume, 1.0f);
        EXPECT_EQ(calls, c.callback ? 1 : 0);
        EXPECT_EQ(dialog->getParent() == nullptr, c.closes);
        // A dialog left open would cover the buttons of the next case and spoil the child count at
        // the end.
        if (!c.closes) dialog->close();
        EXPECT_EQ(dialog->getParent(), nullptr);
    }
    EXPECT_EQ(main->getChildrenCount(), children);
}

TEST_F(FrameLayerTest, ButtonTitlesAndTextTakeTheLanguageFont) {
    // Arabic has a font of its own, unlike the scene file's.
    engine::Device::setLanguage(engine::LanguageType::ARABIC);
    start(SceneManager::TITLE);
    const std::string font = SentenceManager::getInstance()->getFontName();
    auto* dialog = FrameLayer::createWithText(FrameLayer::YES_NO, "question", FrameLayer::fileName::HINT);
    ASSERT_NE(dialog, nullptr);
    const std::string fileFont = "mgenplus-1c-regular.ttf";
    // Without this guard the checks below would pass even if no font were ever applied, should
    // both names be the same.
    ASSERT_NE(font, fileFont);
    EXPECT_EQ(dialog->getYesButton()->getTitleFontName(), font);
    EXPECT_EQ(dialog->getNoButton()->getTitleFontName(), font);
    EXPECT_EQ(dialog->getText()->getFontName(), font);
    EXPECT_EQ(dialog->getCloseButton()->getChildByName<engine::ui::Text*>("label")->getFontName(), font);

    // The scene is not restarted: the change of language shows in the next dialog that is created.
    engine::Device::setLanguage(engine::LanguageType::JAPANESE);
    auto* japanese = FrameLayer::createWithText(FrameLayer::YES_NO, "question", FrameLayer::fileName::HINT);
    EXPECT_EQ(japanese->getYesButton()->getTitleFontName(), fileFont) << "Japanese titles keep the file's font";
}

TEST_F(FrameLayerTest, TheNativePanelIsHiddenWhenADialogOpensAndAgainInThePlaySceneWhenItGoes) {
    // Each hide of the panel logs the panel's index as a bare number.
    auto hides = [] {
        const std::vector<std::string> lines = engine::Log::lines();
        return std::count_if(lines.begin(), lines.end(),
                             [](const std::string& line) { return std::regex_match(line, std::regex(R"(-?\d+)")); });
    };
    struct Case {
        SceneManager::SceneType scene;
        long afterClose;
    };
    // In the title scene the count stays at the 1 from opening. In the play scene it goes from 1
    // to 3, one more for hiding and one for destruction.
    for (const Case& c : {Case{SceneManager::TITLE, 1}, Case{SceneManager::GAME, 3}}) {
        SCOPED_TRACE(c.scene);
        dropSingletons();
        SetUp();
        start(c.scene);
        // Lines logged while the scene started must not be counted as hides.
        engine::Log::clear();
        auto* dialog = FrameLayer::createWithText(FrameLayer::ONE_BUTTON, "notice", FrameLayer::fileName::WARNING);
        ASSERT_NE(dialog, nullptr);
        dialog->show();
        EXPECT_EQ(hides(), 1);
        dialog->close();  // on hiding, and on destruction once the frame has let go of it
        frames(1);
        EXPECT_EQ(hides(), c.afterClose);
    }
}

TEST_F(FrameLayerTest, JapaneseShowsPicturesForTheMessagesItKnows) {
    engine::Device::setLanguage(engine::LanguageType::JAPANESE);
    start(SceneManager::TITLE);
    auto* sentences = SentenceManager::getInstance();
    // The message is recognised by its text. Sentence 2 gives way to the "hint" pictures on the
    // frame and on both buttons, and the texts they replace are emptied.
    auto* hint = FrameLayer::createWithText(FrameLayer::YES_NO, sentences->getSentence(2), FrameLayer::fileName::HINT);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getText()->getString(), "");
    EXPECT_TRUE(visible(hint, "hint"));
    EXPECT_TRUE(hint->getYesButton()->getChildByName("hint")->isVisible());
    EXPECT_TRUE(hint->getNoButton()->getChildByName("hint")->isVisible());
    EXPECT_FALSE(visible(hint, "item"));
    EXPECT_EQ(hint->getYesButton()->getTitleText(), "");

    // A message without a picture stays as text even in Japanese, and the named pictures stay
    // hidden.
    auto* stuck = FrameLayer::createWithText(FrameLayer::ONE_BUTTON, "もう動かせない！", FrameLayer::fileName::WARNING);
    EXPECT_EQ(stuck->getText()->getString(), "もう動かせない！");
    for (const char* name : {"hint", "restart", "item", "movie", "bonus", "title"}) EXPECT_FALSE(visible(stuck, name));

    auto* full = FrameLayer::createWithText(FrameLayer::ONE_BUTTON, sentences->getSentence(4), FrameLayer::fileName::WARNING);
    EXPECT_TRUE(visible(full, "item"));
    EXPECT_FALSE(visible(full, "hint"));
}

TEST_F(FrameLayerTest, MissingSceneFileGivesNoDialogAndSaysWhich) {
    start(SceneManager::TITLE);
    // The paths are emptied after the scene has started, because the scene needs its own files.
    // Only the dialog's file is then missing.
    engine::FileUtils::getInstance().setSearchPaths({});
    EXPECT_EQ(FrameLayer::createWithText(FrameLayer::YES_NO, "x", ""), nullptr);
    EXPECT_TRUE(engine::Log::contains("FrameLayer.csb"));
}

TEST_F(FrameLayerTest, ScriptDialogStoresTheChoiceAndGoesToTheTitle) {
    start(SceneManager::SPLASH);
    engine::Device::setLanguage(engine::LanguageType::CHINESE);
    SentenceManager::getInstance()->setupChineseLanguage();
    // setupChineseLanguage opens the dialog itself and the test gets no pointer to it, so it is
    // fetched as the last child of the main layer. The cast gives null if something else lies
    // there.
    auto* dialog = dynamic_cast<FrameLayer*>(SceneManager::getInstance()->getMainLayer()->getChildren().back());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getYesButton()->getTitleText(), "簡体");
    EXPECT_EQ(dialog->getNoButton()->getTitleText(), "繁体");
    EXPECT_EQ(dialog->getNoButton()->getContentSize(), engine::Size(190, 80));
    frames(1);
    // No stands for the traditional script here, so this tap stores "Traditional" and moves on to
    // the title scene.
    tapNode(dialog->getNoButton());
    EXPECT_EQ(SentenceManager::storedScript(), "Traditional");
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
}

}  // namespace
}  // namespace fwtest
