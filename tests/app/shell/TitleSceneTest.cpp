// The title's ways out: the tap before the story is cleared, and once it is, the select panel with
// continue, restart (yes and no) and the mini-games; the movie, the panel pictures per language.

#include <string>
#include <vector>

#include "ShellFixture.h"
#include "app/TitleScene.h"
#include "data/Condition.h"
#include "data/ConditionIds.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/BaseLayer.h"

using namespace shelltest;
using engine::Driver;

namespace {

// The path is relative to the TitleScene root, so "select/2" is looked up as
// "TitleScene/select/2".
engine::Node* node(const std::string& path) { return Driver::find("TitleScene/" + path); }

// A node that is not a Button and a null node both fail the cast and give the marker text. It
// differs from every expected file name and also from the empty string, so a missing button can't
// pass for one that keeps its picture.
std::string normalFile(const std::string& path) {
    auto* button = dynamic_cast<engine::ui::Button*>(node(path));
    return button ? button->getNormalFile() : "(no button " + path + ")";
}

// Asks the ProgressManager anew on each call, so a test sees what a restart has done to the
// condition since the title was opened.
bool cleared() { return ProgressManager::getInstance()->getCondition(ConditionIds::STORY_CLEARED)->isComplate(); }

}  // namespace

class TitleTest : public ShellTest {
protected:
    // Launches, optionally with the story cleared, and runs the title up to 7.5 s, when it takes
    // its tap.
    TitleScene* openTitle(bool storyCleared) {
        launch();
        // The condition is completed between launch and reachTitle, so the title already finds it
        // set when it is reached.
        if (storyCleared) ProgressManager::getInstance()->complateCondition(ConditionIds::STORY_CLEARED);
        TitleScene* title = reachTitle();
        seconds(7.5);
        return title;
    }
    // The select panel, after its 1.0 s input block.
    TitleScene* openSelect() {
        TitleScene* title = openTitle(true);
        // With the story cleared this tap opens the select panel instead of leaving the title.
        tapPath("TitleScene/fade");
        seconds(1.1);
        return title;
    }
    // The helper returns void because a failing ASSERT_TRUE returns from the function it stands
    // in. That ends only the helper; the calling test runs on.
    void enableMovie() {
        DataManager::getInstance()->saveBgmVolume(5);
        ASSERT_TRUE(Animator::getInstance()->canShow(TitleScene::MOVIE));
    }
};

TEST_F(TitleTest, ClearedPicturesAndTheTapFollowCondition2002) {
    for (bool storyCleared : {false, true}) {
        // The framework has already called SetUp before the body and will call TearDown after it.
        // Closing first and then opening keeps the pairs balanced, and each round starts from a
        // new fixture state.
        TearDown();
        SetUp();
        TitleScene* title = openTitle(storyCleared);
        ASSERT_NE(title, nullptr);
        for (const char* path : {"challenge", "obj", "titleChange"})
            EXPECT_EQ(node(path)->isVisible(), storyCleared) << path;
        tapPath("TitleScene/fade");
        EXPECT_EQ(node("select")->isVisible(), storyCleared);
        // The overlay serves as the sign that the title is leaving: the tap must create it before
        // the clear, and must leave it null when the select panel opens instead.
        EXPECT_EQ(title->getOverlay() != nullptr, !storyCleared) << "the tap leaves only before the clear";
        if (storyCleared) {
            // From the select panel on, the cover takes no taps.
            seconds(1.1);
            EXPECT_FALSE(dynamic_cast<engine::ui::Widget*>(node("fade"))->isTouchEnabled());
            tapAt(node("fade"));
            EXPECT_EQ(title->getOverlay(), nullptr);
        }
    }
}

TEST_F(TitleTest, ASecondTapOnTheWayOutIsSwallowed) {
    TitleScene* title = openTitle(false);
    tapPath("TitleScene/fade");
    ASSERT_NE(title->getOverlay(), nullptr);
    // The count is taken before the second tap. If that tap started the way out again, further
    // actions would run on the same overlay and the number would rise.
    const size_t actions = title->getOverlay()->getNumberOfRunningActions();
    frames(1);
    tapAt(node("fade"));
    EXPECT_EQ(title->getOverlay()->getNumberOfRunningActions(), actions);
    // The movie isn't enabled in this test, so the play scene is expected after about 4 s rather
    // than after the movie's length.
    seconds(4.1);
    EXPECT_NE(dynamic_cast<GameScene*>(mainLayer()), nullptr);
}

// Every way out reaches the play scene; the movie plays on each but the mini-game choice.
TEST_F(TitleTest, WaysOutAndTheMovie) {
    struct Case {
        const char* name;
        bool storyCleared;
        std::vector<std::pair<const char*, double>> taps;  // path, then seconds to run after it
        // Only the continue case sets this. It starts with 2 and expects miniGame 0 afterwards,
        // which shows that continuing drops a choice left over from before.
        int choiceBefore;  // a mini-game chosen on an earlier visit
        // The value GameScene::miniGame must hold after leaving; 0 stands for the story.
        int miniGame;
        bool movie;
        // False for the restart because choosing yes takes the clear back, and false for the first
        // case because the clear was never given.
        bool clearedAfter;
    };
    // A wait of 2.1 s follows a tap that swaps one panel for another, so the next tap finds its
    // button ready. The last wait of a case only runs up to the first checks.
    const std::vector<Case> cases = {
        {"tap before the clear", false, {{"fade", 0.0}}, 0, 0, true, false},
        {"continue", true, {{"fade", 1.1}, {"select/2", 1.1}}, 2, 0, true, true},
        {"restart, yes", true, {{"fade", 1.1}, {"select/1", 2.1}, {"restart/yes", 1.1}}, 0, 0, true, false},
        {"mini-game 1", true, {{"fade", 1.1}, {"select/3", 2.1}, {"minigame/1", 0.0}}, 0, 1, false, true},
        {"mini-game 4", true, {{"fade", 1.1}, {"select/3", 2.1}, {"minigame/4", 0.0}}, 0, 4, false, true},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        enableMovie();
        // Static state, so it is set for every case; otherwise the choice made in one round could
        // reach the next.
        GameScene::miniGame = c.choiceBefore;
        TitleScene* title = openTitle(c.storyCleared);
        ASSERT_NE(title, nullptr) << c.name;
        for (const auto& [path, after] : c.taps) {
            tapPath(std::string("TitleScene/") + path);
            seconds(after);
        }
        // The player must exist exactly in the movie cases, and the title's skip flag must say the
        // opposite. Checking both catches a flag and a player that disagree.
        EXPECT_EQ(Animator::getInstance()->getMoviePlayer() != nullptr, c.movie) << c.name;
        EXPECT_EQ(title->isSkipMovie(), !c.movie) << c.name;
        EXPECT_EQ(cleared(), c.clearedAfter) << c.name;
        if (c.movie) {
            // The overlay turns black and opaque behind the movie; the title stays until 29.5 s.
            seconds(0.6);
            ASSERT_NE(title->getOverlay(), nullptr);
            EXPECT_EQ(title->getOverlay()->getOpacity(), 255) << c.name;
            EXPECT_EQ(title->getOverlay()->getColor(), engine::Color3B(0, 0, 0)) << c.name;
            // Brackets the change of scene: 0.6 + 28.8 = 29.4 s after the last wait the title is
            // still there, and 0.2 s later, at 29.6 s, the game must have taken over.
            seconds(28.8);
            EXPECT_EQ(sceneType(), SceneManager::TITLE) << c.name;
            seconds(0.2);
        } else {
            seconds(2.1);
        }
        EXPECT_EQ(sceneType(), SceneManager::GAME) << c.name;
        EXPECT_EQ(GameScene::miniGame, c.miniGame) << c.name;
        // The scene type changes first; the layer itself and the release of input are checked only
        // after this further wait. A block left on would make the play scene ignore the player.
        seconds(2.1);
        EXPECT_NE(dynamic_cast<GameScene*>(mainLayer()), nullptr) << c.name;
        EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents()) << c.name;
    }
}

TEST_F(TitleTest, PanelsLeadBackToTheSelectPanel) {
    struct Case {
        const char* open;
        const char* back;
        const char* panel;
    };
    for (const Case& c : {Case{"select/1", "restart/no", "restart"}, Case{"select/3", "minigame/close", "minigame"}}) {
        TearDown();
        SetUp();
        TitleScene* title = openSelect();
        tapPath(std::string("TitleScene/") + c.open);
        seconds(2.1);
        EXPECT_TRUE(node(c.panel)->isVisible()) << c.panel;
        EXPECT_FALSE(node("select")->isVisible()) << c.panel;
        tapPath(std::string("TitleScene/") + c.back);
        // At 1.1 s the select panel need only be visible. Full opacity is asked for after another
        // second, when its fade has ended.
        seconds(1.1);
        EXPECT_TRUE(node("select")->isVisible()) << c.panel;
        seconds(1.0);
        EXPECT_EQ(node("select")->getOpacity(), 255) << c.panel;
        // The select panel works again: continue leaves.
        tapPath("TitleScene/select/2");
        seconds(1.1);
        EXPECT_NE(title->getOverlay(), nullptr) << c.panel;
        // Guards the "no" of the restart panel above all: opening the panel and declining must
        // leave the clear in place.
        EXPECT_TRUE(cleared()) << "going back from " << c.panel << " changed progress";
    }
}

TEST_F(TitleTest, MiniGameCloseLabelIsSentence33InTheCurrentFont) {
    openSelect();
    tapPath("TitleScene/select/3");
    seconds(2.1);
    auto* label = dynamic_cast<engine::ui::Text*>(node("minigame/close/label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), SentenceManager::getInstance()->getSentence(33));
    // Without this check the comparison above would also hold if the sentence and the label were
    // both empty.
    EXPECT_FALSE(label->getString().empty());
    EXPECT_EQ(label->getFontName(), SentenceManager::getInstance()->getFontName());
}

// Japanese keeps the scene file's pictures; every other language loads the pictures named with
// its key.
TEST_F(TitleTest, PanelPicturesFollowTheLanguage) {
    // An empty key marks the language that keeps the scene file's pictures. French is paired with
    // "English", so the key follows the sentences' language and not the device's.
    struct Case {
        engine::LanguageType language;
        std::string key;
    };
    for (const Case& c : {Case{engine::LanguageType::JAPANESE, ""}, Case{engine::LanguageType::KOREAN, "Korean"},
                          Case{engine::LanguageType::FRENCH, "English"}}) {
        TearDown();
        SetUp();
        // Set before openSelect, which launches the app, so the whole run from the launch on sees
        // this language.
        engine::Device::setLanguage(c.language);
        DataManager::getInstance()->saveLineAt();  // no follow pop-up over the panels
        openSelect();
        ASSERT_EQ(SentenceManager::getInstance()->getKey(), c.key.empty() ? "Japanese" : c.key);
        // For Korean, "select/1" must give "text_title_select1_Korean.png"; for the empty key the
        // button must report no file at all, whatever name is passed in.
        auto expect = [&](const std::string& path, const std::string& file) {
            EXPECT_EQ(normalFile(path), c.key.empty() ? "" : file) << path;
        };
        expect("select/1", "text_title_select1_" + c.key + ".png");
        expect("select/3", "text_title_select3_" + c.key + ".png");
        tapPath("TitleScene/select/3");
        seconds(2.1);
        expect("minigame/4", "text_title_minigame_4_" + c.key + ".png");
        // The restart panel opens from the select panel, so the mini-game panel has to be closed,
        // and its fade waited out, before the next tap.
        tapPath("TitleScene/minigame/close");
        seconds(2.1);
        tapPath("TitleScene/select/1");
        seconds(2.1);
        // This one goes through normalFile too, so the title node must be a Button like yes and
        // no.
        expect("restart/title", "texi_title_restart_" + c.key + ".png");
        expect("restart/yes", "text_yes_" + c.key + ".png");
        expect("restart/no", "text_no_" + c.key + ".png");
    }
}
