// The play scene's start, room and opening choice, stack, buttons and saves.

#include <typeinfo>

#include "chapters/beach/Beach17_20.h"
#include "chapters/beach/Opening5.h"
#include "chapters/day_town/KarsunDaytime13_16.h"
#include "chapters/day_town/Opening4.h"
#include "chapters/evening_beach/BeachEvening29_33_FrontScroll.h"
#include "chapters/evening_beach/BeachEvening_29_33.h"
#include "chapters/evening_hotel/HotelEvening25_28.h"
#include "chapters/evening_hotel/HotelEvening25_28_BackScroll.h"
#include "chapters/evening_town/KarsunEvening21_24.h"
#include "chapters/evening_town/KarsunEvening21_24_BackScroll.h"
#include "chapters/hotel_day/HotelDaytime9_12.h"
#include "chapters/hotel_day/Opening3.h"
#include "chapters/hotel_night/HotelNight5_8.h"
#include "chapters/hotel_night/Opening2.h"
#include "chapters/night_town/KarsunNight1_4.h"
#include "chapters/night_town/Opening1.h"
#include "chapters/night_town/TutorialRoom.h"
#include "chapters/night_town/TutorialSentence.h"
#include "data/ConditionIds.h"
#include "engine/audio/AudioEngine.h"
#include "engine/io/FileUtils.h"
#include "engine/io/TextureCache.h"
#include "framework/FrameLayer.h"
#include "framework/SoundManager.h"
#include "minigames/DrawObjGame.h"
#include "framework/play/PlayFixture.h"

namespace playtest {
namespace {

// Each instance is a plain function taking a Node, so the tables below can store one as a pointer
// and check a layer's class by row. Derived classes match too, and null gives false.
template <typename T>
bool is(engine::Node* node) {
    return dynamic_cast<T*>(node) != nullptr;
}

// Looks only at the scene's direct children and returns the first dialog, or null while none is
// open; the tests use the null to show that a dialog has not come yet.
FrameLayer* dialogOf(GameScene* game) {
    for (engine::Node* child : game->getChildren()) {
        if (auto* dialog = dynamic_cast<FrameLayer*>(child)) return dialog;
    }
    return nullptr;
}

using PlaySceneTest = PlayTest;

TEST_F(PlaySceneTest, RoomAndOpeningFollowProgress) {
    struct Case {
        const char* name;
        Progress progress;
        bool (*room)(engine::Node*);
        const char* sky;
        bool (*opening)(engine::Node*);  // with that chapter's opening condition left open
        int openingCondition;
    };
    // The progress grows from row to row, and each step picks the next room: using 1032 leads to
    // the hotel at night, completing 2084 as well turns it to day. The evening row has no opening,
    // so its second half is skipped.
    const Case cases[] = {
        {"night town", {}, is<KarsunNight1_4>, "sky_night.png", is<Opening1>, 2124},
        {"hotel at night", {{1032}, {}}, is<HotelNight5_8>, "sky_night.png", is<Opening2>, 2125},
        {"hotel by day", {{1032}, {2084}}, is<HotelDaytime9_12>, "sky_morning.png", is<Opening3>, 2126},
        {"day town", {{1032, 1061}, {2084}}, is<KarsunDaytime13_16>, "sky_morning.png", is<Opening4>, 2127},
        {"beach", {{1032, 1061, 1082}, {2084}}, is<Beach17_20>, "sky_morning.png", is<Opening5>, 2128},
        {"evening town", {{1032, 1061, 1082}, {2084, 2002, 2003}}, is<KarsunEvening21_24>, "sky_evening.png",
         nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        GameScene* game = play(c.progress);
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->getObjectLayers().size(), 1u);
        EXPECT_TRUE(c.room(game->getCurrentObjectLayer()));
        EXPECT_EQ(game->backGround->getRenderFile(), c.sky);
        if (!c.opening) continue;

        // The same progress with the chapter's opening still to come.
        restart();
        // The order matters: setProgress() completes every opening condition, so the one under
        // test can be reopened only afterwards. startPlay() is called directly because play()
        // would run 0.2 s and miss the moment before the opening appears.
        setProgress(c.progress);
        ProgressManager::getInstance()->getCondition(c.openingCondition)->reset();
        game = startPlay();
        EXPECT_EQ(game->getObjectLayers().size(), 1u) << "the opening waits 0.1 s";
        seconds(0.1);
        // The opening lies on top of the room and does not replace it, hence two layers.
        ASSERT_EQ(game->getObjectLayers().size(), 2u);
        EXPECT_TRUE(c.opening(game->getCurrentObjectLayer()));
        EXPECT_FALSE(game->header->isVisible());
        EXPECT_FALSE(game->footer->isVisible());
    }

    // With the first opening not yet seen, Opening1 comes whatever else is done.
    restart();
    // This progress belongs to the beach, and its own opening counts as seen. The room therefore
    // stays Beach17_20 while the opening comes from the night town.
    setProgress({{1032, 1061, 1082}, {2084}});
    ProgressManager::getInstance()->getCondition(ConditionIds::NIGHT_TOWN_OPENING_SEEN)->reset();
    GameScene* game = startPlay();
    seconds(0.1);
    EXPECT_TRUE(is<Beach17_20>(game->getObjectLayers().at(0)));
    EXPECT_TRUE(is<Opening1>(game->getCurrentObjectLayer()));
}

TEST_F(PlaySceneTest, FirstStartOffersTheTutorialAndNoStartsTheStory) {
    // No progress is set, so the tutorial condition is open and the scene starts with an empty
    // stack, waiting for the player's answer.
    GameScene* game = startPlay();
    EXPECT_TRUE(game->getObjectLayers().empty());
    EXPECT_FALSE(game->header->isVisible());
    EXPECT_FALSE(game->footer->isVisible());
    // The two checks, at 0.9 s and 1.1 s, enclose the dialog's delay of about one second.
    seconds(0.9);
    EXPECT_EQ(dialogOf(game), nullptr);
    seconds(0.2);
    FrameLayer* dialog = dialogOf(game);
    ASSERT_NE(dialog, nullptr);

    tapNode(dialog->getNoButton());
    // The answer is stored with the tap, before the scene changes, so the scene that follows can
    // already start from it.
    EXPECT_TRUE(ProgressManager::getInstance()->getCondition(ConditionIds::TUTORIAL_DONE)->isComplate());
    // Time for the change of scene. The story begins in a new GameScene, so from here on the test
    // works with next and no longer with game.
    seconds(2.2);
    auto* next = dynamic_cast<GameScene*>(SceneManager::getInstance()->getMainLayer());
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, game);
    // Covers the 0.1 s that an opening waits before it is pushed over its room.
    seconds(0.2);
    ASSERT_EQ(next->getObjectLayers().size(), 2u);
    EXPECT_TRUE(is<KarsunNight1_4>(next->getObjectLayers().at(0)));
    EXPECT_TRUE(is<Opening1>(next->getCurrentObjectLayer()));
}

TEST_F(PlaySceneTest, YesStartsTheTutorialRoomWithItsItem) {
    // The file and its search path must be in place before the Yes button is tapped, since the
    // check at the end expects the tutorial's start to have loaded the texture under this name.
    writableFile("Tutorial.plist");
    engine::FileUtils::getInstance().addSearchPath(writable.path());
    GameScene* game = startPlay();
    seconds(1.1);
    FrameLayer* dialog = dialogOf(game);
    ASSERT_NE(dialog, nullptr);
    tapNode(dialog->getYesButton());
    seconds(1.6);
    ASSERT_EQ(game->getObjectLayers().size(), 1u);
    EXPECT_TRUE(is<TutorialRoom>(game->getCurrentObjectLayer()));
    // The tutorial gives its item by itself: the first slot carries 1164 without any pick-up.
    EXPECT_EQ(game->getItemListLayer()->getCurrentItemCount(), 1);
    EXPECT_EQ(game->getItemListLayer()->itemBtns[0]->getTag(), 1164);
    EXPECT_FALSE(game->getItemListLayer()->menu->isVisible());
    EXPECT_TRUE(game->header->isVisible());
    EXPECT_TRUE(game->footer->isVisible());
    EXPECT_NE(engine::TextureCache::getInstance().getTextureForKey("Tutorial.plist"), nullptr);

    // The room itself starts a new game too, so a tutorial start clears the progress twice.
    ProgressManager::getInstance()->getCondition(ConditionIds::NIGHT_TOWN_OPENING_SEEN)->complate();
    // The room is created but never added to the scene. The call is made for its side effect
    // alone: the condition completed just above must be open again.
    ASSERT_NE(TutorialRoom::create(), nullptr);
    EXPECT_FALSE(ProgressManager::getInstance()->getCondition(ConditionIds::NIGHT_TOWN_OPENING_SEEN)->isComplate());
}

TEST_F(PlaySceneTest, TutorialRoomArrowsFollowTheStepsAndTheTurn) {
    GameScene* game = startPlay();
    seconds(1.1);
    ASSERT_NE(dialogOf(game), nullptr);
    tapNode(dialogOf(game)->getYesButton());
    seconds(1.6);
    ObjectLayer* room = game->getCurrentObjectLayer();
    ASSERT_TRUE(is<TutorialRoom>(room));
    EXPECT_FALSE(game->rightButton->isVisible()) << "hidden until the second step";

    seconds(1.5);  // the black fade takes touches until it is gone
    // The first coach mark swallows every touch until it is tapped away.
    seconds(1.5);
    TutorialSentence* mark = nullptr;
    // The loop has no break, so with several marks it would keep the last child found.
    for (engine::Node* child : game->getChildren())
        if (auto* found = dynamic_cast<TutorialSentence*>(child)) mark = found;
    ASSERT_NE(mark, nullptr);
    tapNode(mark->panels.at(0));
    seconds(0.6);
    // Written directly in place of playing the steps. The buttons do not follow the count by
    // themselves, so setBtnVisble() has to be called after it.
    TutorialSentence::count = 2;
    game->setBtnVisble(room);
    ASSERT_TRUE(game->rightButton->isVisible());
    tapNode(game->rightButton);
    EXPECT_EQ(room->getCurrentDirection(), 1);
    // On view 1 only the way back to the front is offered: the right arrow goes as soon as the
    // turn starts, and the left one appears.
    EXPECT_FALSE(game->rightButton->isVisible());
    EXPECT_TRUE(game->leftButton->isVisible());
    seconds(1.1);
    EXPECT_FLOAT_EQ(room->views.at(1)->getPositionX(), 0.0f) << "tutorial views are 640 apart";
    EXPECT_FLOAT_EQ(room->views.at(0)->getPositionX(), -640.0f);
    // The count is static and outlives this scene, so it is put back for the tests that follow.
    TutorialSentence::count = 0;
}

TEST_F(PlaySceneTest, ButtonsFollowTheTopLayer) {
    GameScene* game = play();
    struct Case {
        const char* name;
        ObjectLayer* layer;
        bool left, right, back;
    };
    // The layers are only handed to setBtnVisble() and never pushed, so the answer comes from the
    // layer's class and not from its place in the stack: the evening hotel shows the back button
    // although it was never added.
    const Case cases[] = {
        {"bottom room", KarsunNight1_4::create(), true, true, false},
        {"hotel by day at the bottom", HotelDaytime9_12::create(), true, true, false},
        {"evening town", KarsunEvening21_24::create(), true, true, false},
        {"evening hotel pushed on", HotelEvening25_28::create(), true, true, true},
        {"evening beach pushed on", BeachEvening_29_33::create(), true, true, true},
        {"close-up", RecordingLayer::create(), false, false, true},
        {"opening", Opening5::create(), false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->setBtnVisble(c.layer);
        EXPECT_EQ(game->leftButton->isVisible(), c.left);
        EXPECT_EQ(game->rightButton->isVisible(), c.right);
        EXPECT_EQ(game->backButton->isVisible(), c.back);
    }

    // Before the tutorial is done only the tutorial room's own rules hold.
    ProgressManager::getInstance()->getCondition(ConditionIds::TUTORIAL_DONE)->reset();
    TutorialRoom* tutorial = TutorialRoom::create();
    struct TutorialCase {
        const char* name;
        ObjectLayer* layer;
        int direction, steps;
        bool left, right, back;
    };
    // The right arrow needs the front view and the second step. Once turned to view 1 the room
    // shows the left arrow alone, and it never offers a way back out.
    const TutorialCase tutorialCases[] = {
        {"front, step 1", tutorial, 0, 1, false, false, false},
        {"front, step 2", tutorial, 0, 2, false, true, false},
        {"right", tutorial, 1, 2, true, false, false},
        {"a room", KarsunNight1_4::create(), 0, 2, false, false, true},
    };
    for (const TutorialCase& c : tutorialCases) {
        SCOPED_TRACE(c.name);
        // Set without a turn, so there is no slide to wait for between the rows.
        c.layer->currentDirection = c.direction;
        TutorialSentence::count = c.steps;
        game->setBtnVisble(c.layer);
        EXPECT_EQ(game->leftButton->isVisible(), c.left);
        EXPECT_EQ(game->rightButton->isVisible(), c.right);
        EXPECT_EQ(game->backButton->isVisible(), c.back);
    }
    TutorialSentence::count = 0;
}

TEST_F(PlaySceneTest, PushHidesTheLayerBelowAndPopReloadsItBeforeTheClose) {
    GameScene* game = play();
    game->touchCount = 7;
    // Both layers write to the same journal, which makes the order of calls across them visible.
    std::vector<std::string> journal;
    RecordingLayer* below = RecordingLayer::create(&journal);
    RecordingLayer* top = RecordingLayer::create(&journal);
    game->addObjectLayer(below);
    game->addObjectLayer(top);
    // A null layer is refused with a log line and leaves the stack alone: the room, below and top
    // make three.
    game->addObjectLayer(nullptr);
    ASSERT_EQ(game->getObjectLayers().size(), 3u);
    EXPECT_FALSE(below->isVisible());
    EXPECT_TRUE(engine::Log::contains("no layer to push"));

    // The test's own entry marks where the pop begins. As it must come first in the journal, the
    // pushes are also shown to have called neither loadLayer() nor close().
    top->note("pop");
    game->removeObjectLayer();
    // The layer below reloads before the top one closes, so whatever close() or its callback looks
    // at finds the lower layer up to date.
    EXPECT_EQ(journal, (std::vector<std::string>{"pop", "load", "close"}));
    EXPECT_TRUE(below->isVisible());
    EXPECT_EQ(top->getParent(), nullptr);
    EXPECT_EQ(game->getCurrentObjectLayer(), below);
    EXPECT_EQ(DataManager::getInstance()->getTouchCount(), 7) << "a pop saves the counters";
    EXPECT_FLOAT_EQ(top->time, ObjectLayer::CLOSED_TIME);

    // Asks for five with only two in the stack: one is removed and the rest of the request is
    // dropped. Code that uses the current layer can rely on the bottom one staying.
    game->removeObjectLayer(5);
    ASSERT_EQ(game->getObjectLayers().size(), 1u) << "the bottom layer stays";
    game->removeObjectLayer();
    EXPECT_EQ(game->getObjectLayers().size(), 1u);
}

TEST_F(PlaySceneTest, SwitchSoundSparesTheStoryRoomsAndFirstOpenings) {
    GameScene* game = play();
    // Counts over everything played so far, so the checks compare with the count taken before the
    // pushes and not with zero.
    auto played = [] {
        int count = 0;
        for (const auto& record : engine::AudioEngine::getInstance().getPlayed())
            count += record.file.find(SoundManager::fileName::SWITCHNG) != std::string::npos ? 1 : 0;
        return count;
    };
    writableFile(std::string("Sound/") + SoundManager::fileName::SWITCHNG);
    int before = played();
    game->addObjectLayer(Opening4::create());
    EXPECT_EQ(played(), before);
    // The opening hides the header and footer as it starts, which spares the sound as well.
    Opening5* beachOpening = Opening5::create();
    // Has to stand between create() and the push. Set any earlier, it would be undone by create(),
    // and the push would stay silent for the wrong reason.
    GameManager::getInstance()->buttonsHidden = false;
    game->addObjectLayer(beachOpening);
    EXPECT_EQ(played(), before + 1);
    // The same kind of push without the buttons showing makes no sound, whatever the layer's
    // class, so the count stays at one more than before.
    GameManager::getInstance()->buttonsHidden = true;
    game->addObjectLayer(RecordingLayer::create());
    EXPECT_EQ(played(), before + 1);
}

TEST_F(PlaySceneTest, EveningPanoramasFollowTheStack) {
    GameScene* game = play({{1032, 1061, 1082}, {2084, 2002, 2003}});
    ASSERT_NE(game->karsunEveningBack, nullptr);
    ASSERT_NE(game->hotelEveningBack, nullptr);
    ASSERT_NE(game->beachEveningFront, nullptr);
    // Reads the three panoramas afresh on every call, in the order town, hotel, beach. In each
    // state checked below exactly one of them shows.
    auto shown = [game] {
        return std::vector<bool>{game->karsunEveningBack->isVisible(), game->hotelEveningBack->isVisible(),
                                 game->beachEveningFront->isVisible()};
    };
    using V = std::vector<bool>;
    EXPECT_EQ(shown(), (V{true, false, false}));

    // A filler, so that the hotel comes third. It stays in the stack when the hotel is popped, and
    // with one more filler the beach then comes fourth.
    game->addObjectLayer(RecordingLayer::create());
    game->addObjectLayer(HotelEvening25_28::create());
    EXPECT_EQ(shown(), (V{false, true, false})) << "evening hotel as third layer";
    game->removeObjectLayer();
    EXPECT_EQ(shown(), (V{true, false, false}));

    game->addObjectLayer(RecordingLayer::create());
    game->addObjectLayer(BeachEvening_29_33::create());
    ASSERT_EQ(game->getObjectLayers().size(), 4u);
    EXPECT_EQ(shown(), (V{false, false, true})) << "evening beach as fourth layer";
    EXPECT_FALSE(game->beachEveningFront->cameraman30->isVisible());
    // Pushing and popping a close-up makes the scene choose the panorama again with the beach back
    // on top, and the choice must come out the same.
    game->addObjectLayer(RecordingLayer::create());
    game->removeObjectLayer();
    EXPECT_EQ(shown(), (V{false, false, true})) << "a close-up over the evening beach keeps its figures";
    game->removeObjectLayer();
    EXPECT_EQ(shown(), (V{true, false, false}));
}

TEST_F(PlaySceneTest, BackButtonPopsTwiceOnlyOverThere21UnderATopLayer) {
    struct Case {
        const char* name;
        bool done;  // condition 2244
        bool overThereAtOne;
        size_t left;
    };
    // Every row starts from three layers: the room, the one at index 1 and a top layer. A double
    // pop leaves one and a single pop two, and the double one needs both the condition and
    // OverThere21.
    const Case cases[] = {
        {"2244 and OverThere21 at index 1", true, true, 1},
        {"2244 incomplete", false, true, 2},
        {"another close-up at index 1", true, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        GameScene* game = play({{1032, 1061, 1082}, {2084, 2002, 2003}});
        if (c.done) ProgressManager::getInstance()->getCondition(ConditionIds::CYCLIST_FELL)->complate();
        // The two create() calls return unrelated pointer types, which the conditional operator
        // cannot join; casting one to the base lets the other convert.
        game->addObjectLayer(c.overThereAtOne ? static_cast<ObjectLayer*>(OverThere21::create())
                                              : RecordingLayer::create());
        game->addObjectLayer(RecordingLayer::create());
        // The footer with the back button shows only after about two seconds, and the tap needs it
        // on the screen.
        seconds(2.0);
        ASSERT_TRUE(game->backButton->isVisible());
        ASSERT_TRUE(game->footer->isVisible());
        tapNode(game->backButton);
        EXPECT_EQ(game->getObjectLayers().size(), c.left);
    }
}

TEST_F(PlaySceneTest, ArrowsTurnTheTopLayerAndSetTheTurnWord) {
    GameScene* game = play();
    seconds(2.0);
    ObjectLayer* room = game->getCurrentObjectLayer();
    tapNode(game->rightButton);
    EXPECT_EQ(game->scrollDirection, GameScene::RIGHT);
    EXPECT_EQ(room->getCurrentDirection(), 1);
    // The first slide must be over before the other arrow is tapped. The left turn then leads from
    // view 1 back to view 0.
    seconds(1.1);
    tapNode(game->leftButton);
    EXPECT_EQ(game->scrollDirection, GameScene::LEFT);
    EXPECT_EQ(room->getCurrentDirection(), 0);
}

TEST_F(PlaySceneTest, MiniGameReplayPushesTheGameAfterATenthOfASecond) {
    setProgress({});
    // Set before the start because the scene reads it while starting. With 3 it builds no room and
    // pushes DrawObjGame after 0.1 s; play() would already have run past that moment.
    GameScene::miniGame = 3;
    GameScene* game = startPlay();
    EXPECT_TRUE(game->getObjectLayers().empty());
    EXPECT_TRUE(GameManager::getInstance()->buttonsHidden);
    seconds(0.1);
    ASSERT_EQ(game->getObjectLayers().size(), 1u);
    EXPECT_TRUE(is<DrawObjGame>(game->getCurrentObjectLayer()));
    // The buttons are held back only while the stack is empty and are released by the time the
    // game is on it.
    EXPECT_FALSE(GameManager::getInstance()->buttonsHidden);
}

TEST_F(PlaySceneTest, DestructionSavesTheCountersWithoutReloadingTheStack) {
    // Declared outside the block because the layers keep a plain pointer to it and could still
    // write to it while the scene is torn down.
    std::vector<std::string> journal;
    {
        GameScene* game = play();
        game->addObjectLayer(RecordingLayer::create(&journal));
        game->addObjectLayer(RecordingLayer::create(&journal));
        game->touchCount = 42;
        game->time = 12.7f;
        // A fade of 0.5 s followed by a full second gives the old scene time to be replaced and
        // destroyed, which is when the counters are saved.
        SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE, 0.5f);
        seconds(1.0);
    }
    // A pop would have left "load" and "close" here. Destruction skips both, since by then the
    // next scene is already in place.
    EXPECT_TRUE(journal.empty()) << "no reload or close against the next scene";
    EXPECT_EQ(DataManager::getInstance()->getTouchCount(), 42);
    // The seconds are cut to a whole number, not rounded: 12.7 is saved as 12.
    EXPECT_EQ(DataManager::getInstance()->getTime(), 12);
}

}  // namespace
}  // namespace playtest
