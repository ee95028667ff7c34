// The host, his table and his hand played through the driver: the wedding book brings the host,
// the couple opens his hand, and the ring ends the story, with and without the ending movie, into
// the clear scene and back to the title, whose three ways (restart, continue into the evening
// town, the mini-games with their level select) are then taken from the cleared state.

#include <functional>
#include <string>

#include "../BeachFixture.h"
#include "app/ClearScene.h"
#include "app/TitleScene.h"
#include "chapters/beach/Hand17.h"
#include "chapters/beach/HostTable17.h"
#include "chapters/beach/HostView17.h"
#include "chapters/beach/WomanFoot20.h"
#include "chapters/evening_town/KarsunEvening21_24.h"
#include "data/ConditionIds.h"
#include "data/DataManager.h"
#include "data/ItemIds.h"
#include "framework/Animator.h"
#include "framework/BaseLayer.h"
#include "framework/FrameLayer.h"
#include "minigames/YadokariWalk.h"

namespace beachtest {
namespace {

constexpr const char* HOST = "HostView17";
constexpr const char* TABLE = "HostTable17";
constexpr const char* HAND = "Hand17";

class HostTest : public BeachTest {
protected:
    // The host's close-up reached as a player would: the venue from the church, then "over".
    void openHost(const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        startBeach(progress, true, got);
        ASSERT_TRUE(tapWall(FRONT, "church", 0.2));
        ASSERT_TRUE(tapIn("Venue17", "over", 0.2));
        ASSERT_NE(top<HostView17>(), nullptr);
    }
    // The couple before the host: the hand is a tap away.
    void openHand() {
        openHost({{ItemIds::WEDDING_BOOK, ItemIds::HEEL}, {ConditionIds::HAMMOCK_CUT}},
                 {ItemIds::WEDDING_BOOK, ItemIds::HEEL});
        ASSERT_TRUE(tapIn(HOST, "touch", 0.2));
        ASSERT_NE(top<Hand17>(), nullptr);
    }
    // The ring dropped on the hand; returns 0.05 s after the mix.
    void giveRing() { useOn(ItemIds::RING, HAND, "touch", true, [] { return used(ItemIds::RING); }); }
    static int sceneType() { return SceneManager::getInstance()->getSceneType(); }
    static engine::Node* mainLayer() { return SceneManager::getInstance()->getMainLayer(); }
    // From the clear scene's arrival to the title: its taps from 13 s on, the bonus notice
    // closed with its button.
    void clearToTitle() {
        auto* clear = dynamic_cast<ClearScene*>(mainLayer());
        ASSERT_NE(clear, nullptr);
        seconds(13.2);
        for (int tap = 0; tap < 3 && sceneType() == SceneManager::CLEAR; ++tap) {
            for (engine::Node* child : clear->getChildren())
                if (auto* notice = dynamic_cast<FrameLayer*>(child)) {
                    ASSERT_TRUE(engine::Driver().tap(engine::Driver::worldCentre(notice->getYesButton())));
                    seconds(0.1);
                    break;
                }
            ASSERT_TRUE(engine::Driver().tap(engine::Driver::worldCentre(clear->getMessage())));
            seconds(0.1);
        }
        ASSERT_EQ(sceneType(), SceneManager::TITLE);
        seconds(1.5);
        ASSERT_NE(dynamic_cast<TitleScene*>(mainLayer()), nullptr);
        seconds(7.5);
    }
    // The end of the story without the movie, up to the title's select panel.
    void endToSelect() {
        openHand();
        giveRing();
        seconds(10.0);
        ASSERT_EQ(sceneType(), SceneManager::CLEAR);
        clearToTitle();
        ASSERT_TRUE(tapPath("TitleScene/fade"));
        seconds(1.1);
        ASSERT_TRUE(node("TitleScene/select")->isVisible());
    }
};

TEST_F(HostTest, TheBookOnTheTableBringsTheHost) {
    openHost({}, {ItemIds::WEDDING_BOOK});
    EXPECT_FALSE(shownIn(HOST, "host"));
    ASSERT_TRUE(tapIn(HOST, "touch", 0.2));
    ASSERT_NE(top<HostTable17>(), nullptr);
    EXPECT_EQ(opacityIn(TABLE, "book"), 0);
    useOn(ItemIds::WEDDING_BOOK, TABLE, "touch", true, [] { return used(ItemIds::WEDDING_BOOK); });
    EXPECT_EQ(saved("Item.csv", ItemIds::WEDDING_BOOK, "isUse"), "1");
    EXPECT_EQ(played(SoundManager::fileName::CLOSE_BOOK), 1);
    EXPECT_FALSE(buttonsShown());
    EXPECT_GT(opacityIn(TABLE, "book"), 0);
    EXPECT_LT(opacityIn(TABLE, "book"), 255);
    seconds(1.0);
    EXPECT_EQ(opacityIn(TABLE, "book"), 255);
    EXPECT_TRUE(buttonsShown());
    back();
    EXPECT_TRUE(shownIn(HOST, "host"));
    // The host alone: his tap leads nowhere yet.
    ASSERT_TRUE(tapIn(HOST, "touch", 0.2));
    EXPECT_NE(top<HostView17>(), nullptr);
    back();
    back();
    EXPECT_TRUE(shownOnWall(FRONT, "bokushi"));
}

TEST_F(HostTest, OtherItemsAndDropsBesideTheTargetAreRefused) {
    const hotelcloseup::HotelCloseUpTest::Drop drops[] = {
        {"the ring on the table", ItemIds::RING, true},
        {"the book beside the table", ItemIds::WEDDING_BOOK, false},
    };
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.name);
        openHost();
        ASSERT_TRUE(tapIn(HOST, "touch", 0.2));
        dropItem(drop, TABLE, "touch", engine::Vec2(40, 300));
        seconds(1.0);
        EXPECT_FALSE(used(drop.item));
        EXPECT_EQ(opacityIn(TABLE, "book"), 0);
        newGame();
    }
    // A tap with another item selected does nothing either.
    openHand();
    select(ItemIds::WEDDING_BOOK);
    ASSERT_TRUE(tapIn(HAND, "touch", 0.5));
    EXPECT_FALSE(complete(ConditionIds::STORY_CLEARED));
    EXPECT_EQ(opacityIn(HAND, "ring"), 0);
    dropItem({"the ring beside the hand", ItemIds::RING, false}, HAND, "touch", engine::Vec2(40, 300));
    seconds(1.0);
    EXPECT_FALSE(used(ItemIds::RING));
}

TEST_F(HostTest, TheHandOpensOnlyToTheCoupleBeforeTheHost) {
    const struct {
        const char* what;
        playtest::Progress progress;
        bool opens;
    } cases[] = {
        {"the man alone", {{ItemIds::WEDDING_BOOK}, {ConditionIds::HAMMOCK_CUT}}, false},
        {"the woman alone", {{ItemIds::WEDDING_BOOK, ItemIds::HEEL}, {}}, false},
        {"the couple", {{ItemIds::WEDDING_BOOK, ItemIds::HEEL}, {ConditionIds::HAMMOCK_CUT}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openHost(c.progress);
        EXPECT_EQ(shownIn(HOST, "wedding"), c.opens);
        ASSERT_TRUE(tapIn(HOST, "touch", 0.2));
        EXPECT_EQ(top<Hand17>() != nullptr, c.opens);
        EXPECT_EQ(top<HostTable17>(), nullptr) << "the host is there: no table";
        newGame();
    }
}

TEST_F(HostTest, WithoutTheMovieTheRingEndsTheStoryInAWhiteFadeToTheClearScene) {
    openHand();
    giveRing();
    EXPECT_EQ(played(SoundManager::fileName::GREATE), 1);
    EXPECT_FALSE(buttonsShown());
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    EXPECT_EQ(saved("Item.csv", ItemIds::RING, "isUse"), "1") << "the ring's use is saved at once";
    seconds(2.0);
    EXPECT_FALSE(complete(ConditionIds::STORY_CLEARED)) << "the clear scene records the story as cleared";
    Hand17* hand = top<Hand17>();
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(hand->getOverlay(), nullptr);
    EXPECT_EQ(hand->getOverlay()->getParent(), game());
    seconds(4.0);  // 6.05 s in
    EXPECT_EQ(hand->getOverlay()->getOpacity(), 255);
    EXPECT_GT(hand->views.at(0)->getScale(), 1.09f);
    EXPECT_EQ(sceneType(), SceneManager::GAME);
    seconds(1.0);  // 7.05 s in
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    EXPECT_EQ(Animator::getInstance()->getMoviePlayer(), nullptr);
    EXPECT_EQ(sceneType(), SceneManager::CLEAR);
    seconds(2.1);
    EXPECT_NE(dynamic_cast<ClearScene*>(mainLayer()), nullptr);
    EXPECT_TRUE(complete(ConditionIds::STORY_CLEARED));
    EXPECT_EQ(saved("Condition.csv", ConditionIds::STORY_CLEARED, "isComplate"), "1")
        << "saved on the clear scene's arrival";
}

TEST_F(HostTest, WithTheMovieTheStoryEndsInABlackFadeAfterIt) {
    DataManager::getInstance()->saveBgmVolume(5);
    writableFile(Hand17::MOVIE);
    ASSERT_TRUE(Animator::getInstance()->canShow(Hand17::MOVIE));
    openHand();
    giveRing();
    seconds(7.0);  // 7.05 s in
    EXPECT_NE(Animator::getInstance()->getMoviePlayer(), nullptr);
    EXPECT_EQ(sceneType(), SceneManager::GAME);
    EXPECT_EQ(top<Hand17>()->getOverlay()->getColor(), engine::Color3B::BLACK);
    seconds(18.9);  // 25.95 s in
    EXPECT_EQ(sceneType(), SceneManager::GAME);
    seconds(0.1);
    EXPECT_EQ(sceneType(), SceneManager::CLEAR);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    seconds(2.1);
    EXPECT_NE(dynamic_cast<ClearScene*>(mainLayer()), nullptr);
}

TEST_F(HostTest, NothingTakesATapWhileTheEndingRuns) {
    openHand();
    giveRing();
    seconds(1.0);
    EXPECT_FALSE(tapPath("GameScene/footer/back")) << "the footer is hidden";
    tapPath(pathIn(HAND, "touch"));
    seconds(0.1);
    EXPECT_NE(top<Hand17>(), nullptr);
    EXPECT_EQ(depth(), 4u);
}

TEST_F(HostTest, ASecondUseDuringTheAnimationDoesNothing) {
    // The book on the table and the heel given to the woman, each used a second time at once.
    openHost({}, {ItemIds::WEDDING_BOOK});
    ASSERT_TRUE(tapIn(HOST, "touch", 0.2));
    useOn(ItemIds::WEDDING_BOOK, TABLE, "touch", true, [] { return used(ItemIds::WEDDING_BOOK); });
    top<HostTable17>()->mix();
    seconds(0.1);
    EXPECT_EQ(played(SoundManager::fileName::CLOSE_BOOK), 1);
    newGame();
    startBeach({}, true, {ItemIds::HEEL});
    ASSERT_TRUE(tapWall(BACK, "woman", 0.2));
    useOn(ItemIds::HEEL, "WomanFoot20", "touch", true, [] { return used(ItemIds::HEEL); });
    top<WomanFoot20>()->mix();
    seconds(4.0);
    EXPECT_EQ(played(SoundManager::fileName::GREATE), 1);
    EXPECT_EQ(played(SoundManager::fileName::WALK_LEAVES), 1);
    EXPECT_NE(top<Beach17_20>(), nullptr) << "popped once, the room stays";
}

TEST_F(HostTest, ASecondRingDuringTheEndingDoesNothing) {
    openHand();
    giveRing();
    Hand17* hand = top<Hand17>();
    ASSERT_NE(hand, nullptr);
    ItemManager::getInstance()->getItem(ItemIds::RING)->obtainItem();
    hand->mix();
    seconds(0.1);
    EXPECT_EQ(played(SoundManager::fileName::GREATE), 1);
}

// The app ends inside the ending, its zoom begun: the ring is used and the story not cleared yet,
// so the next start plays the ending again from the ring in the hand, into the clear scene, which
// clears the story (the evening town only follows it, from the title).
TEST_F(HostTest, AppClosedDuringTheEndingTheNextStartPlaysItAgainIntoTheClearScene) {
    openHand();
    giveRing();
    seconds(2.5);
    kill();
    startBeach();
    EXPECT_NE(beach(), nullptr);
    EXPECT_NE(top<Hand17>(), nullptr) << "the hand, the ring laid in it";
    EXPECT_FALSE(buttonsShown());
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    EXPECT_FALSE(complete(ConditionIds::STORY_CLEARED));
    seconds(10.0);
    ASSERT_NE(dynamic_cast<ClearScene*>(mainLayer()), nullptr);
    EXPECT_EQ(saved("Condition.csv", ConditionIds::STORY_CLEARED, "isComplate"), "1");
    clearToTitle();
    ASSERT_TRUE(tapPath("TitleScene/fade"));
    seconds(1.1);
    ASSERT_TRUE(tapPath("TitleScene/select/2"));
    seconds(5.0);
    EXPECT_NE(dynamic_cast<KarsunEvening21_24*>(bottomRoom()), nullptr);
}

TEST_F(HostTest, FromTheClearedStateContinueLeadsIntoTheEveningTown) {
    endToSelect();
    ASSERT_TRUE(tapPath("TitleScene/select/2"));
    seconds(5.0);
    ASSERT_EQ(sceneType(), SceneManager::GAME);
    ASSERT_NE(game(), nullptr);
    EXPECT_NE(dynamic_cast<KarsunEvening21_24*>(bottomRoom()), nullptr);
    EXPECT_TRUE(complete(ConditionIds::STORY_CLEARED));
}

TEST_F(HostTest, FromTheClearedStateRestartBeginsANewGame) {
    endToSelect();
    ASSERT_TRUE(tapPath("TitleScene/select/1"));
    seconds(2.1);
    ASSERT_TRUE(tapPath("TitleScene/restart/yes"));
    seconds(5.0);
    ASSERT_EQ(sceneType(), SceneManager::GAME);
    EXPECT_FALSE(complete(ConditionIds::STORY_CLEARED));
    EXPECT_FALSE(used(ItemIds::RING));
    EXPECT_FALSE(complete(ConditionIds::BEACH_OPENING_SEEN));
    EXPECT_EQ(saved("Condition.csv", ConditionIds::STORY_CLEARED, "isComplate"), "0") << "the reset reached the disk";
}

TEST_F(HostTest, FromTheClearedStateTheMiniGamesReplayWithTheirLevelSelect) {
    endToSelect();
    ASSERT_TRUE(tapPath("TitleScene/select/3"));
    seconds(2.1);
    ASSERT_TRUE(tapPath("TitleScene/minigame/2"));
    seconds(5.0);
    ASSERT_EQ(sceneType(), SceneManager::GAME);
    auto* crab = top<YadokariWalk>();
    ASSERT_NE(crab, nullptr);
    ASSERT_TRUE(tapPath("GameScene/layer/YadokariWalk/select"));
    seconds(0.2);
    ASSERT_TRUE(crab->getLevelPanel()->isVisible());
    ASSERT_TRUE(tapPath("GameScene/layer/YadokariWalk/level/1"));
    seconds(0.5);
    EXPECT_FALSE(crab->getLevelPanel()->isVisible());
    EXPECT_EQ(crab->getLevel(), 1);
    EXPECT_TRUE(complete(ConditionIds::STORY_CLEARED)) << "a replay keeps the story cleared";
}

}  // namespace
}  // namespace beachtest
