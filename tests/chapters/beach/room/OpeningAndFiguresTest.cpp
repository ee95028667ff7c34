// The beach's opening played through and skipped (condition 2128 recorded under the black, just
// before the pop), and the front figures turning with the room and following progress.

#include <string>

#include "../BeachFixture.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/MemoManager.h"
#include "engine/ui/ImageView.h"

namespace beachtest {
namespace {

constexpr const char* PANEL1 = "GameScene/layer/Opening5/1";
constexpr const char* SKIP = "GameScene/layer/Opening5/skip";

class Opening5Test : public BeachTest {
protected:
    static engine::ui::ImageView* bar(Opening5* opening, int panel, const char* name) {
        return dynamic_cast<engine::ui::ImageView*>(opening->views.at(static_cast<size_t>(panel))->getChildByName(name));
    }
    void expectPlayGivenBack() {
        EXPECT_NE(top<Beach17_20>(), nullptr);
        EXPECT_EQ(depth(), 1u);
        EXPECT_TRUE(complete(ConditionIds::BEACH_OPENING_SEEN));
        EXPECT_TRUE(buttonsShown());
        EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
        EXPECT_TRUE(MemoManager::getInstance()->memoEnabled);
    }
};

TEST_F(Opening5Test, PlayedThroughItRecordsItsConditionAtThePopAndGivesPlayBackThreeSecondsLater) {
    writableFile("texture/View20 3.png");
    writableFile("texture/View19 3.png");
    writableFile("texture/Chair17 4.png");
    startBeach({}, false);
    Opening5* opening = top<Opening5>();
    ASSERT_NE(opening, nullptr);
    EXPECT_FALSE(MemoManager::getInstance()->memoEnabled);
    EXPECT_EQ(beachFront()->figures[0]->getOpacity(), 0) << "the man waits transparent behind the opening";
    EXPECT_NE(bar(opening, 0, "obj_top")->getRenderFile().find("texture/View20 3.png"), std::string::npos);
    EXPECT_EQ(bar(opening, 0, "object_bottom")->getColor(), engine::Color3B::BLACK) << "no picture shipped";
    EXPECT_FLOAT_EQ(bar(opening, 0, "object_bottom")->getScaleX(), 2.3f);
    // Too early: the first panel takes its tap only from 1 s on.
    ASSERT_TRUE(tapPath(PANEL1));
    seconds(0.2);
    EXPECT_FALSE(node(SKIP)->isVisible());
    seconds(0.8);
    ASSERT_TRUE(tapPath(PANEL1));
    EXPECT_TRUE(node(SKIP)->isVisible());
    seconds(5.6);
    EXPECT_TRUE(opening->views.at(1)->isVisible());
    EXPECT_NE(bar(opening, 1, "obj_top")->getRenderFile().find("texture/View19 3.png"), std::string::npos);
    seconds(5.5);
    EXPECT_TRUE(opening->views.at(2)->isVisible());
    EXPECT_NE(bar(opening, 2, "object_bottom")->getRenderFile().find("texture/Chair17 4.png"), std::string::npos);
    seconds(7.8);  // the tap + 18.9 s
    EXPECT_FALSE(complete(ConditionIds::BEACH_OPENING_SEEN));
    EXPECT_NE(top<Opening5>(), nullptr);
    seconds(0.2);
    EXPECT_TRUE(complete(ConditionIds::BEACH_OPENING_SEEN)) << "recorded with the pop, under the black";
    EXPECT_NE(top<Beach17_20>(), nullptr);
    EXPECT_EQ(beachFront()->figures[0]->getOpacity(), 255) << "the pop's redraw shows the man";
    // The closing's block still swallows a tap on the room.
    tapPath(wallPath(FRONT, "church"));
    seconds(0.1);
    EXPECT_EQ(depth(), 1u);
    EXPECT_FALSE(buttonsShown());
    seconds(2.7);
    EXPECT_FALSE(buttonsShown());
    seconds(0.3);  // the tap + 22.2 s
    expectPlayGivenBack();
}

TEST_F(Opening5Test, SkippedItRecordsItsConditionFourSecondsInAndIsNotShownAgainAfterARestart) {
    startBeach({}, false);
    seconds(1.0);
    ASSERT_TRUE(tapPath(PANEL1));
    seconds(0.1);
    ASSERT_TRUE(tapPath(SKIP));
    seconds(3.8);
    EXPECT_FALSE(complete(ConditionIds::BEACH_OPENING_SEEN));
    seconds(0.3);
    EXPECT_TRUE(complete(ConditionIds::BEACH_OPENING_SEEN));
    EXPECT_EQ(saved("Condition.csv", ConditionIds::BEACH_OPENING_SEEN, "isComplate"), "1") << "saved at once";
    seconds(3.0);
    expectPlayGivenBack();
    kill();
    startBeach({}, false);
    EXPECT_EQ(top<Opening5>(), nullptr) << "seen once per game";
    EXPECT_NE(top<Beach17_20>(), nullptr);
}

TEST_F(Opening5Test, AnAppClosedAfterThePopButBeforePlayIsGivenBackDoesNotShowItAgain) {
    startBeach({}, false);
    seconds(1.0);
    ASSERT_TRUE(tapPath(PANEL1));
    seconds(0.1);
    ASSERT_TRUE(tapPath(SKIP));
    seconds(5.0);
    ASSERT_FALSE(buttonsShown()) << "play is not given back yet";
    kill();
    startBeach({}, false);
    EXPECT_EQ(top<Opening5>(), nullptr);
}

class FiguresTest : public BeachTest {
protected:
    engine::Node* figure(int i) { return beachFront()->figures[static_cast<size_t>(i)]; }
    void arrow(const char* which, double after) {
        ASSERT_TRUE(tapPath(std::string("GameScene/footer/") + which));
        seconds(after);
    }
};

TEST_F(FiguresTest, EachFigureSlidesOutWithItsWallAndTheNextOneInFromTheSideItComesFrom) {
    startBeach();
    engine::Node* man = figure(0);
    engine::Node* safer = figure(1);
    engine::Node* woman = figure(2);
    EXPECT_TRUE(man->isVisible());
    EXPECT_EQ(man->getOpacity(), 255);
    EXPECT_FALSE(safer->isVisible());
    EXPECT_FALSE(woman->isVisible());

    // Front to right: the man leaves to the left, the surfboard woman comes in from the right.
    arrow("right", 0.55);
    EXPECT_FALSE(man->isVisible());
    EXPECT_TRUE(safer->isVisible());
    EXPECT_GT(safer->getPositionX(), 0.0f);
    seconds(0.55);
    EXPECT_FLOAT_EQ(man->getPositionX(), -1462.5f);
    EXPECT_FLOAT_EQ(safer->getPositionX(), 0.0f);

    // Right to back: she leaves, the woman of the back comes to rest at x 640.
    arrow("right", 1.1);
    EXPECT_FALSE(safer->isVisible());
    EXPECT_FLOAT_EQ(safer->getPositionX(), -1462.5f);
    EXPECT_TRUE(woman->isVisible());
    EXPECT_FLOAT_EQ(woman->getPositionX(), 640.0f);

    // Back to left: only the woman moves; the left wall has no figure.
    arrow("right", 1.1);
    EXPECT_FALSE(woman->isVisible());
    EXPECT_FALSE(man->isVisible());
    EXPECT_FLOAT_EQ(man->getPositionX(), -1462.5f);

    // Left to front: the man comes back from the right.
    arrow("right", 0.2);
    EXPECT_GT(man->getPositionX(), 0.0f);
    seconds(0.9);
    EXPECT_TRUE(man->isVisible());
    EXPECT_FLOAT_EQ(man->getPositionX(), 0.0f);

    // Front to left, a left turn: the man leaves to the right.
    arrow("left", 1.1);
    EXPECT_FLOAT_EQ(man->getPositionX(), 1462.5f);
    EXPECT_FALSE(man->isVisible());
}

TEST_F(FiguresTest, FromTheBackTheSurfboardWomanShowsHerStickOnceTheBoardIsGlued) {
    startBeach();
    face(BACK);
    engine::Node* stick = beachFront()->stick;
    EXPECT_FALSE(stick->isVisible());
    ProgressManager::getInstance()->complateCondition(ConditionIds::SURFBOARD_GLUED);
    arrow("left", 0.1);
    EXPECT_TRUE(stick->isVisible()) << "at the start of the turn";
    EXPECT_FLOAT_EQ(figure(1)->getPositionX() > 0.0f ? 1.0f : -1.0f, -1.0f) << "a left turn brings her in from the left";
}

TEST_F(FiguresTest, AFigureWhosePartIsDoneStaysAwayOnEntryAndGoesTransparentAtTheNextPop) {
    startBeach();
    ItemManager* items = ItemManager::getInstance();
    for (int item : {ItemIds::WEDDING_BOOK, ItemIds::SURFBOARD_BROKEN, ItemIds::HEEL}) {
        items->getItem(item)->obtainItem();
        items->getItem(item)->use();
    }
    // Until a turn or a pop, each keeps its last look.
    EXPECT_EQ(figure(0)->getOpacity(), 255);
    face(RIGHT);
    EXPECT_FALSE(figure(1)->isVisible());
    face(BACK);
    EXPECT_FALSE(figure(2)->isVisible());
    face(FRONT);
    EXPECT_FALSE(figure(0)->isVisible());
    ASSERT_TRUE(tapWall(FRONT, "church", 0.2));
    back();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(figure(i)->getOpacity(), 0) << i;
}

}  // namespace
}  // namespace beachtest
