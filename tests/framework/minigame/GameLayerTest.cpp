// The mini-game base through the play scene's frame loop: the shipped mini-games, the tutorial
// pages and replay mode, the skip button, the header buttons, the clear presentation and what a
// mini-game switches off while it exists.

#include <functional>
#include <string>
#include <vector>

#include "data/ConditionIds.h"
#include "data/DataHooks.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/MemoManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/io/SpriteFrameCache.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/Device.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/GameLayer.h"
#include "framework/minigame/MiniGameFixture.h"
#include "minigames/DrawObjGame.h"
#include "minigames/EffectorGame.h"
#include "minigames/HaxagonPuzzle.h"
#include "minigames/TowerOfHanoi.h"
#include "minigames/YadokariWalk.h"

namespace {

using minigametest::MiniGameTest;

// The base with observable callbacks, on the tower-of-Hanoi scene file.
class ProbeGame : public GameLayer {
public:
    // Building can fail when init or the scene file does, so the half-built layer is deleted here
    // and the caller gets null. A built one goes to the autorelease pool, and the scene it is
    // pushed on has to keep it alive.
    static ProbeGame* create(bool skippable) {
        auto* layer = new ProbeGame();
        if (layer->initWith(skippable)) {
            layer->autoreleaseRef();
            return layer;
        }
        delete layer;
        return nullptr;
    }
    // Fixed to false so that the header test can show that a tap on the hint button reaches
    // incentive() without asking this first.
    bool canShowHint() override { return false; }
    void incentive() override { ++hints; }
    void restart() override { ++restarts; }

    // Counts runs of the callback given to tutorial(). It is separate from skipped, which counts
    // the one given to startTutorial(), so a test can tell which of the two ways out was taken.
    int finished = 0;
    int skipped = 0;
    int hints = 0;
    int restarts = 0;

private:
    bool initWith(bool skippable) {
        // The scene file has to be loaded before the next lines use blackOverlay, and the short
        // circuit leaves before that when the load fails.
        if (!GameLayer::init() || !loadGameScene(TowerOfHanoi::LAYER_NAME)) return false;
        // Every tap on the overlay calls tutorial() again with the same callback. tutorial()
        // itself decides whether the tap turns a page, is ignored or ends the pages, and the
        // callback runs just at the end.
        setWidgetEvent(blackOverlay, [this] { tutorial([this] { ++finished; }); });
        localize(TowerOfHanoi::FIRST_PAGE_SENTENCE);
        setupUI();
        startTutorial(skippable, [this] { ++skipped; });
        return true;
    }
};

// One row of expectations for a mini-game. Page i has to show sentence firstSentence + i, so the
// two pages of TowerOfHanoi expect 67 and 68. With startsTutorial false the overlay must stay
// hidden after the push, and tutorialCondition is then not checked.
struct ShippedGame {
    const char* name;
    std::function<GameLayer*()> create;
    int tutorialCondition;
    int firstSentence;
    bool startsTutorial;
    int maxLevel = 12;
};

// YadokariWalk is the exception twice over: it does not open its pages by itself, and its 15
// levels replace the default of 12.
const std::vector<ShippedGame> SHIPPED = {
    {"TowerOfHanoi", [] { return TowerOfHanoi::create(); }, 2008, 67, true},
    {"DrawObjGame", [] { return DrawObjGame::create(); }, 2010, 69, true},
    {"EffectorGame", [] { return EffectorGame::create(); }, 2004, 64, true},
    {"YadokariWalk", [] { return YadokariWalk::create(); }, 2012, 72, false, 15},
    {"HaxagonPuzzle", [] { return HaxagonPuzzle::create(); }, 2088, 76, true},
};

TEST_F(MiniGameTest, EveryShippedMiniGameBuildsOnTheBaseAndItsTappedLastPageCompletesItsCondition) {
    // The hexagon's hint needs its third piece, the item 1012: got, without the close-up that
    // picking it up opens over the games.
    ItemManager::getInstance()->getItem(ItemIds::DISH_BROKEN)->obtainItem();
    // Each game is pushed on the settled room and popped again before the next, so what one leaves
    // behind would show up in the following rows.
    for (const ShippedGame& game : SHIPPED) {
        SCOPED_TRACE(game.name);
        GameLayer* layer = push(game.create());
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getContentSize().width, 640);
        EXPECT_EQ(layer->getContentSize().height, 736);
        EXPECT_EQ(layer->getMaxLevel(), game.maxLevel);
        EXPECT_EQ(layer->views.size(), 1u);
        for (auto* widget : std::vector<engine::Node*>{layer->getHintButton(), layer->getRestartButton(),
                                                       layer->getSkipButton(), layer->getClearLabel(),
                                                       layer->getBlackOverlay()})
            EXPECT_NE(widget, nullptr);
        ASSERT_GE(layer->getTutorialPages().size(), 1u);
        for (size_t i = 0; i < layer->getTutorialPages().size(); ++i) {
            auto* label = dynamic_cast<engine::ui::Text*>(layer->getTutorialPages().at(i)->getChildByName("label"));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getString(), SentenceManager::getInstance()->getSentence(game.firstSentence + int(i)));
        }
        EXPECT_TRUE(layer->canShowHint());
        // canShowHint() is true while the hint button shows, so the button is hidden to see the
        // answer turn false. A gameSkip button, where the scene has one, has to be hidden as well.
        layer->getHintButton()->setVisible(false);
        // The games with a skip of their own also give their hint while it shows.
        if (auto* gameSkip = engine::Driver::findByName("gameSkip")) gameSkip->setVisible(false);
        EXPECT_FALSE(layer->canShowHint());

        // A page turns only once it is fully shown. The first one is opaque about 1.6 s after the
        // start, so 1.7 s makes sure that the first tap below counts.
        seconds(1.7);
        EXPECT_EQ(layer->getBlackOverlay()->isVisible(), game.startsTutorial);
        if (game.startsTutorial) {
            for (size_t i = 0; i < layer->getTutorialPages().size(); ++i) {
                tapWidget(layer->getBlackOverlay());
                // Covers the old page fading out and the next one fading in. With a shorter wait
                // the next tap would fall into the fade and be ignored, and the condition would
                // not be completed.
                seconds(1.6);
            }
            EXPECT_TRUE(isComplete(game.tutorialCondition));
        }
        play->removeObjectLayer();
        frames(1);
    }
    // The one layer left is the room the fixture started with.
    EXPECT_EQ(play->getObjectLayers().size(), 1u);
}

// Follows the two pages of the scene file through their fades. The page index runs 0, 1, 2, where
// 2 is one past the last page and means that the pages are over.
TEST_F(MiniGameTest, StoryTutorialTurnsFullyShownPagesOnlyAndEndsOnce) {
    ProbeGame* game = push(ProbeGame::create(false));
    auto* black = game->getBlackOverlay();
    auto page = [game](size_t i) { return game->getTutorialPages().at(i); };
    EXPECT_TRUE(black->isVisible());
    EXPECT_FALSE(game->getSkipButton()->isVisible()) << "a first-time player gets no skip button";

    seconds(0.5);
    EXPECT_EQ(page(0)->getOpacity(), 0);
    seconds(0.5);
    EXPECT_GT(page(0)->getOpacity(), 0);
    EXPECT_LT(page(0)->getOpacity(), 255);
    tapWidget(black);  // still fading in
    seconds(0.6);
    EXPECT_EQ(page(0)->getOpacity(), 255);
    EXPECT_EQ(black->getOpacity(), 255);
    EXPECT_EQ(game->getPageIndex(), 0);

    tapWidget(black);
    // No frame runs between the two taps, so the second arrives when the turn has already begun.
    // If it counted too, the index would be 2 instead of 1 and the second page would never be
    // seen.
    tapWidget(black);  // the same frame: one turn only
    seconds(0.6);
    EXPECT_EQ(game->getPageIndex(), 1);
    EXPECT_EQ(page(0)->getOpacity(), 0);
    seconds(1.0);
    EXPECT_EQ(page(1)->getOpacity(), 255);

    tapWidget(black);
    seconds(0.6);
    EXPECT_EQ(game->getPageIndex(), 2);
    EXPECT_EQ(game->finished, 1);
    seconds(1.0);
    EXPECT_EQ(black->getOpacity(), 0);
    // One below the clear label's 101, so the overlay can later darken the board and still leave
    // the label above it.
    EXPECT_EQ(black->getLocalZOrder(), 100);
    EXPECT_FALSE(black->isTouchEnabled());
    // A late call after the end must not run its callback again, or whatever a game starts there
    // would start twice.
    game->tutorial([game] { ++game->finished; });
    seconds(2.0);
    EXPECT_EQ(game->finished, 1);
    EXPECT_EQ(game->skipped, 0);
}

TEST_F(MiniGameTest, ReplayModeShowsNeitherPagesNorSkip) {
    // Has to come before the game is created, because setupUI() and startTutorial() already run
    // inside create(). The story condition is what makes isBonus() true.
    complete(ConditionIds::STORY_CLEARED);
    ProbeGame* game = push(ProbeGame::create(true));
    EXPECT_TRUE(game->isBonus());
    seconds(3.0);
    EXPECT_FALSE(game->getBlackOverlay()->isVisible());
    EXPECT_FALSE(game->getSkipButton()->isVisible());
    for (auto* page : game->getTutorialPages()) EXPECT_EQ(page->getOpacity(), 0);
    EXPECT_EQ(game->getPageIndex(), 0);
}

// A skip has its own course: it hides the pages, blocks input for a moment and then runs the skip
// callback. It neither turns pages nor runs the callback for the last page.
TEST_F(MiniGameTest, SkipButtonSitsUnderTheHintAndSkipsThePages) {
    ProbeGame* game = push(ProbeGame::create(true));
    engine::ui::Button* skip = game->getSkipButton();
    ASSERT_TRUE(skip->isVisible());
    auto* sentences = SentenceManager::getInstance();
    EXPECT_EQ(skip->getTitleText(), sentences->getSentence(48));
    EXPECT_EQ(skip->getTitleFontName(), sentences->getFontName());
    // The title is measured with a separate text of the same string, font and size, so the
    // expected place follows the language's sentence.
    float width = engine::ui::Text::create(skip->getTitleText(), skip->getTitleFontName(), skip->getTitleFontSize())
                      ->getContentSize()
                      .width;
    // Keeps the title's right edge 20 from the 640 wide layer's edge. A title 100 wide is centred
    // at 570 and spans 520 to 620.
    EXPECT_FLOAT_EQ(skip->getPositionX(), 640 - width / 2 - 20);
    EXPECT_FLOAT_EQ(skip->getPositionY(), game->getHintButton()->getPositionY() - 50);
    // The button is visible and takes touches from the start but fades in, so isVisible() alone
    // does not tell whether the player can see it.
    EXPECT_EQ(skip->getOpacity(), 0);
    seconds(1.7);
    EXPECT_EQ(skip->getOpacity(), 255);

    tapWidget(skip);
    auto* probe = addProbe();  // full screen, so only after the tap on the skip button
    tap();
    EXPECT_EQ(probe->began, 0) << "input is blocked for 0.5 s";
    seconds(0.6);
    tap();
    EXPECT_EQ(probe->began, 1);
    EXPECT_FALSE(skip->isTouchEnabled());
    EXPECT_EQ(skip->getOpacity(), 0);
    for (auto* page : game->getTutorialPages()) EXPECT_EQ(page->getOpacity(), 0);
    // Input is free again before the callback has run. It comes later than 0.6 s after the tap and
    // by 1.1 s.
    EXPECT_EQ(game->skipped, 0);
    seconds(0.5);
    EXPECT_EQ(game->skipped, 1);
    EXPECT_EQ(game->getBlackOverlay()->getOpacity(), 0);
    EXPECT_FALSE(game->getBlackOverlay()->isTouchEnabled());
    // Still on the first page, and finished stays 0: skipping does not count as having read the
    // pages to the end.
    EXPECT_EQ(game->getPageIndex(), 0);
    EXPECT_EQ(game->finished, 0);
}

// At 0.2 s the first page has not begun to fade in. The skip must also stop that pending start,
// and the 3 s wait is long enough for a page that still came to be noticed.
TEST_F(MiniGameTest, ASkipBeforeThePagesShowKeepsThemAway) {
    ProbeGame* game = push(ProbeGame::create(true));
    seconds(0.2);
    tapWidget(game->getSkipButton());
    seconds(3.0);
    EXPECT_EQ(game->skipped, 1);
    EXPECT_EQ(game->getBlackOverlay()->getOpacity(), 0);
    EXPECT_FALSE(game->getBlackOverlay()->isTouchEnabled());
    for (auto* page : game->getTutorialPages()) EXPECT_EQ(page->getOpacity(), 0);
}

TEST_F(MiniGameTest, HeaderButtonsSit150UnderTheHeaderOnThePlaySceneInsideTheDesignArea) {
    complete(ConditionIds::STORY_CLEARED);
    // The header's y for the bands the bars know (none, a thin one, a tablet's); the layer node
    // raises the mini-game by 200.
    for (float headerY : {1440.0f, 1400.0f, 1361.0f}) {
        SCOPED_TRACE(headerY);
        // Moved before the game is created, since the buttons get their places while it is being
        // set up.
        play->header->setPositionY(headerY);
        ProbeGame* game = push(ProbeGame::create(false));
        for (engine::ui::Widget* button : {game->getRestartButton(), game->getHintButton()}) {
            // Button positions are local to the mini-game, which sits 200 higher on the scene.
            // Going through world space brings them into the same space as the header's y.
            const engine::Vec2 onScene =
                play->convertToNodeSpace(button->getParent()->convertToWorldSpace(button->getPosition()));
            EXPECT_FLOAT_EQ(onScene.y, headerY - 150);
            // The button's top edge has to stay below 1385. With the header at 1440 the centre is
            // at 1290, which leaves room for a button less than 190 high.
            EXPECT_LT(onScene.y + button->getContentSize().height / 2, 1385.0f);
        }
        // The same place in the layer's own space: a header at 1440 gives 1090, one at 1361 gives
        // 1011.
        EXPECT_FLOAT_EQ(game->getHintButton()->getPositionY(), headerY - 150 - 200);
        play->removeObjectLayer();
        frames(1);
    }
}

TEST_F(MiniGameTest, HeaderButtonsGiveTheHintAtOnceAndRestartBehindTheBlackFade) {
    // In replay mode the overlay stays hidden and no pages run, so the header buttons can be
    // tapped right away.
    complete(ConditionIds::STORY_CLEARED);
    ProbeGame* game = push(ProbeGame::create(false));
    frames(1);

    tapWidget(game->getHintButton());
    EXPECT_EQ(game->hints, 1) << "even though canShowHint() is false";

    tapWidget(game->getRestartButton());
    // Brackets the moment of the restart: not yet at 1.45 s, done at 1.55 s. The 2 s after that
    // show that it does not run a second time.
    seconds(1.45);
    EXPECT_EQ(game->restarts, 0);
    seconds(0.1);
    EXPECT_EQ(game->restarts, 1) << "in the middle of the black stretch";
    seconds(2.0);
    EXPECT_EQ(game->restarts, 1);
}

TEST_F(MiniGameTest, RestartAfterThePopDoesNothing) {
    complete(ConditionIds::STORY_CLEARED);
    ProbeGame* game = push(ProbeGame::create(false));
    frames(1);
    // Holds a reference past the pop. Without it the layer could be freed on removal, and reading
    // restarts at the end would touch freed memory.
    engine::RefPtr<ProbeGame> keep(game);
    tapWidget(game->getRestartButton());
    // The restart is still about 1.5 s away at this point. Removing the layer has to cancel it, or
    // it would run on a game that is no longer on the scene.
    play->removeObjectLayer();
    seconds(2.0);
    EXPECT_EQ(game->restarts, 0);
}

// What the choice of the clear picture depends on: the device language, the font files present in
// the writable folder and the script stored in the user defaults.
struct ClearCase {
    engine::LanguageType language;
    std::vector<std::string> fonts;
    std::string script;
    std::string picture;
};

TEST_F(MiniGameTest, ClearLabelPicksItsPictureByLanguageAndFadesInAboveTheOverlay) {
    // The order matters, because the loop does not remove the fonts it writes. KOREAN without its
    // font has to come before the row that adds it. JAPANESE and KOREAN without a font both fall
    // back to the English picture.
    const std::vector<ClearCase> cases = {
        {engine::LanguageType::JAPANESE, {}, "", "clearEnglish.png"},
        {engine::LanguageType::ENGLISH, {}, "", "clearEnglish.png"},
        {engine::LanguageType::KOREAN, {}, "", "clearEnglish.png"},
        {engine::LanguageType::KOREAN, {"NanumBarunGothic.ttf"}, "", "clearKorean.png"},
        {engine::LanguageType::CHINESE,
         {"ZCOOLQingKeHuangYou-Regular.ttf", "wt011.ttf"}, "Traditional", "clearTraditional.png"},
        {engine::LanguageType::CHINESE, {"ZCOOLQingKeHuangYou-Regular.ttf", "wt011.ttf"}, "", "clearEnglish.png"},
    };
    writableFile(std::string(SoundManager::SOUND_FOLDER) + SoundManager::fileName::CLAP);
    complete(ConditionIds::STORY_CLEARED);
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(c.picture + " " + std::to_string(int(c.language)));
        // Language, fonts and script are all in place before the game is created, so the picture
        // can be chosen at any later point.
        engine::Device::setLanguage(c.language);
        for (const auto& font : c.fonts) writableFile(font);
        engine::UserDefault::getInstance().setStringForKey(SentenceManager::LANGUAGE_KEY, c.script);
        // Empties the list of played sounds, so the clap found below is from this case and not
        // from the one before.
        engine::AudioEngine::getInstance().clearPlayed();

        ProbeGame* game = push(ProbeGame::create(false));
        frames(1);
        game->showClearLabel();
        EXPECT_EQ(game->getClearLabel()->getRenderFile(), c.picture);
        ASSERT_FALSE(engine::AudioEngine::getInstance().getPlayed().empty());
        EXPECT_NE(engine::AudioEngine::getInstance().getPlayed().back().file.find("clap.m4a"), std::string::npos);
        EXPECT_TRUE(game->getBlackOverlay()->isVisible());
        // The overlay is switched on at once but starts transparent. It reaches 255 together with
        // the label, 2.1 s after the call.
        EXPECT_EQ(game->getBlackOverlay()->getOpacity(), 0);
        EXPECT_EQ(game->getClearLabel()->getLocalZOrder(), 101);

        auto* probe = addProbe();
        probe->setGlobalZOrder(999);  // above the game's widgets, below the blocks
        seconds(1.0);
        EXPECT_EQ(game->getClearLabel()->getOpacity(), 0);
        // This tap falls into the block and must not reach the probe. Only the one at 2.1 s does,
        // so the count at the end is 1 and not 2.
        tap();
        seconds(1.1);
        EXPECT_EQ(game->getClearLabel()->getOpacity(), 255);
        EXPECT_EQ(game->getBlackOverlay()->getOpacity(), 255);
        tap();
        EXPECT_EQ(probe->began, 1) << "blocked for 2 s";
        // Taken off so that the full-screen probe does not stay on the scene and catch the taps of
        // the next case.
        probe->removeFromParent();
        play->removeObjectLayer();
        frames(1);
    }
}

TEST_F(MiniGameTest, WhileAMiniGameExistsTheMemoStaysShutAndTheItemIconsHidden) {
    std::vector<bool> barCalls;
    // Records each call in order. The exact lists below also fail on a repeated call, not just on
    // a wrong value.
    DataHooks::getInstance().barHidden = [&barCalls](bool visible) { barCalls.push_back(visible); };
    auto* memo = MemoManager::getInstance();
    auto memoPadOpen = [this] { return play->getChildByName("MemoLayer") != nullptr; };
    // Switched on beforehand, so that a memo that stays shut can be put down to the mini-game. It
    // has to be on again once the game is gone.
    memo->memoEnabled = true;

    push(TowerOfHanoi::create());
    EXPECT_EQ(barCalls, std::vector<bool>{false});
    memo->show();
    frames(1);
    EXPECT_FALSE(memoPadOpen());

    play->removeObjectLayer();
    frames(2);
    EXPECT_EQ(barCalls, (std::vector<bool>{false, true}));
    EXPECT_TRUE(memo->memoEnabled);
    memo->show();
    frames(1);
    EXPECT_TRUE(memoPadOpen());
}

TEST_F(MiniGameTest, ClosingDropsTheSpriteSheetAndTheNextMiniGameLoadsItAgain) {
    // This local name hides the fixture's frames() helper, so no frame can be stepped by that name
    // in this test. The checks around close() indeed need none: its effects are there when the
    // call returns.
    auto& frames = engine::SpriteFrameCache::getInstance();
    GameLayer* first = push(EffectorGame::create());
    EXPECT_TRUE(frames.isSpriteFramesWithFileLoaded(GameLayer::SPRITE_SHEET));
    int popped = 0;
    first->close([&popped] { ++popped; });
    EXPECT_EQ(popped, 1) << "the callback runs within the call";
    EXPECT_EQ(first->getOpacity(), 0);
    EXPECT_FALSE(frames.isSpriteFramesWithFileLoaded(GameLayer::SPRITE_SHEET));
    push(HaxagonPuzzle::create());
    EXPECT_TRUE(frames.isSpriteFramesWithFileLoaded(GameLayer::SPRITE_SHEET));
}

// The ClearFlg members are static and outlive their games. One left set would be seen by the next
// game of the same type, so each game has to reset its own when it goes.
TEST_F(MiniGameTest, ASkipRequestEndsWithItsGame) {
    push(TowerOfHanoi::create());
    push(DrawObjGame::create());
    push(YadokariWalk::create());
    TowerOfHanoi::ClearFlg = DrawObjGame::ClearFlg = YadokariWalk::ClearFlg = true;
    // Pops all three games in one call, so the ones underneath have to reset their flags as well
    // as the top one.
    play->removeObjectLayer(3);
    frames(2);
    EXPECT_FALSE(TowerOfHanoi::ClearFlg);
    EXPECT_FALSE(DrawObjGame::ClearFlg);
    EXPECT_FALSE(YadokariWalk::ClearFlg);
}

// The base on a scene file of the test's choice.
class FileGame : public GameLayer {
public:
    // Null means that init or loading failed, which is the result the broken scene files below are
    // expected to give.
    static FileGame* create(const std::string& file) {
        auto* layer = new FileGame();
        if (layer->GameLayer::init() && layer->loadGameScene(file)) {
            layer->autoreleaseRef();
            return layer;
        }
        delete layer;
        return nullptr;
    }
};

TEST_F(MiniGameTest, ASceneFileWithoutARequiredNodeFailsTheGameWithALogLineNamingIt) {
    const std::string page = R"({"type": "Widget", "name": "tutorial_1", "children": [{"type": "Text", "name": "label"}]})";
    const std::string front = R"({"type": "Widget", "name": "front"})";
    const std::string black = R"({"type": "ImageView", "name": "black"})";
    const std::string clear = R"({"type": "ImageView", "name": "clear"})";
    // Joins the nodes with commas into the children of one layer. The first node gets no comma in
    // front, as JSON allows no empty element.
    auto file = [](std::vector<std::string> nodes) {
        std::string children;
        for (const auto& node : nodes) children += (children.empty() ? "" : ",") + node;
        return R"({"type": "Layer", "children": [)" + children + "]}";
    };
    struct Case {
        std::string name;
        std::string content;  // empty: no file
        std::string missing;
    };
    // Each broken file leaves out exactly one of the four required nodes. Where there is no file
    // at all, the log line has to name the file itself.
    const std::vector<Case> cases = {
        {"Nothing.csb", "", "Nothing.csb"},
        {"NoBlack.csb", file({front, clear, page}), "black"},
        {"NoClear.csb", file({front, black, page}), "clear"},
        {"NoPage.csb", file({front, black, clear}), "tutorial_1"},
        {"NoFront.csb", file({black, clear, page}), "front"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = writable.path() + c.name;
        if (!c.content.empty()) writableFile(c.name, c.content);
        // Otherwise a line logged by an earlier case could pass for this one's.
        engine::Log::clear();
        EXPECT_EQ(FileGame::create(path), nullptr);
        bool logged = false;
        for (const auto& line : engine::Log::lines())
            logged = logged || (line.find(c.name) != std::string::npos && line.find(c.missing) != std::string::npos);
        EXPECT_TRUE(logged);
    }
    // The counterpart with all four nodes loads, which shows that the failures above come from the
    // node left out and not from the minimal layout.
    writableFile("Whole.csb", file({front, black, clear, page}));
    EXPECT_NE(FileGame::create(writable.path() + "Whole.csb"), nullptr);
}

}  // namespace
