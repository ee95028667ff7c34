// The day town's opening played through and skipped (condition 2127 only at the very end), and
// its back panorama and front figures turning with the room.

#include <cmath>

#include "DayTownFixture.h"
#include "chapters/day_town/KarsunDaytime13_16_BackScroll.h"
#include "chapters/day_town/KarsunDaytime13_16_FrontScroll.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/MemoManager.h"
#include "engine/ui/ImageView.h"

namespace daytowntest {
namespace {

// Plays the day town's opening to its end, once in full and once skipped, then turns the room by
// its footer buttons and checks where the panorama's parts stand. Each test starts the town, taps
// or turns, lets a measured time pass with seconds, and only then reads visibility, position or
// stored progress, so the waits are part of what is tested. The two opening tests share one
// closing check, because both ways must leave the game in the same state.
constexpr const char* PANEL1 = "GameScene/layer/Opening4/1";
constexpr const char* SKIP = "GameScene/layer/Opening4/skip";

class Opening4Test : public DayTownTest {
protected:
    // Panels count from 0. at throws for a panel the opening does not have, and the cast gives
    // null for a child that is not an ImageView.
    static engine::ui::ImageView* bar(Opening4* opening, int panel, const char* name) {
        return dynamic_cast<engine::ui::ImageView*>(opening->views.at(static_cast<size_t>(panel))->getChildByName(name));
    }
    // Both ways out of the opening end here. A depth of 1 means that the opening is gone and the
    // room is the only layer left, and the memo, switched off while the opening runs, must be on
    // again.
    void expectPlayGivenBack() {
        EXPECT_NE(top<KarsunDaytime13_16>(), nullptr);
        EXPECT_EQ(depth(), 1u);
        EXPECT_TRUE(complete(ConditionIds::DAY_TOWN_OPENING_SEEN));
        EXPECT_TRUE(buttonsShown());
        EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
        EXPECT_TRUE(MemoManager::getInstance()->memoEnabled);
    }
};

TEST_F(Opening4Test, PlayedThroughItRunsThePanelsWithTheirBandsAndRecordsItsEndLast) {
    // The pictures must exist before the town starts, since the bands are read right after it.
    // Panel 0's bottom band gets no file, which brings out its black fallback.
    writableFile("texture/View15 3.png");
    writableFile("texture/View16 3.png");
    writableFile("texture/BoardView13 4.png");
    startTown({}, false);
    Opening4* opening = top<Opening4>();
    ASSERT_NE(opening, nullptr);
    EXPECT_FALSE(MemoManager::getInstance()->memoEnabled);
    EXPECT_NE(bar(opening, 0, "obj_top")->getRenderFile().find("texture/View15 3.png"), std::string::npos);
    EXPECT_EQ(bar(opening, 0, "object_bottom")->getColor(), engine::Color3B::BLACK) << "no picture shipped";
    EXPECT_FLOAT_EQ(bar(opening, 0, "object_bottom")->getScaleX(), 2.3f);
    seconds(1.0);
    ASSERT_TRUE(tapPath(PANEL1));
    seconds(5.6);
    EXPECT_TRUE(opening->views.at(1)->isVisible());
    EXPECT_NE(bar(opening, 1, "obj_top")->getRenderFile().find("texture/View16 3.png"), std::string::npos);
    seconds(5.5);
    EXPECT_TRUE(opening->views.at(2)->isVisible());
    EXPECT_NE(bar(opening, 2, "object_bottom")->getRenderFile().find("texture/BoardView13 4.png"), std::string::npos);
    // Counted from the tap on the first panel, this is 5.6 + 5.5 + 8.0 = 19.1 s with nothing
    // recorded. The 3.1 s that follow reach 22.2 s, so the condition must be written between the
    // two.
    seconds(8.0);
    EXPECT_FALSE(complete(ConditionIds::DAY_TOWN_OPENING_SEEN)) << "recorded only at the very end";
    seconds(3.1);
    expectPlayGivenBack();
}

TEST_F(Opening4Test, SkippedItStillTakesTheFullClosingAndIsNotShownAgain) {
    startTown({}, false);
    ASSERT_NE(top<Opening4>(), nullptr);
    seconds(1.0);
    ASSERT_TRUE(tapPath(PANEL1));
    seconds(0.1);
    ASSERT_TRUE(tapPath(SKIP));
    // The closing after a skip is bracketed too: not recorded 6.0 s after the tap, recorded by 7.2
    // s.
    seconds(6.0);
    EXPECT_FALSE(complete(ConditionIds::DAY_TOWN_OPENING_SEEN));
    seconds(1.2);
    expectPlayGivenBack();
    kill();
    // The progress passed in is empty again, so only what the first run stored can keep the
    // opening away.
    startTown({}, false);
    EXPECT_EQ(top<Opening4>(), nullptr) << "seen once per game";
    EXPECT_NE(top<KarsunDaytime13_16>(), nullptr);
}

using PanoramaTest = DayTownTest;

TEST_F(PanoramaTest, TheStripGlidesTheBackdropsSwapAndTheLeftViewsFigureSlidesInAndOut) {
    startTown();
    KarsunDaytime13_16_BackScroll* back = game()->karsunDaytimeBack;
    ASSERT_NE(back, nullptr);
    engine::Node* moon1 = back->leftStrip;
    const float start = moon1->getPositionX();
    // The end positions are read straight after this call, so it has to return with the turn
    // finished.
    face(LEFT);  // one left turn: the figure comes in from the left
    EXPECT_NEAR(moon1->getPositionX(), start + 48.75f, 0.01f);
    EXPECT_TRUE(back->figure->isVisible());
    EXPECT_NEAR(back->figure->getPositionX(), 0.0f, 0.01f);
    EXPECT_TRUE(back->backdrops[3]->isVisible());
    EXPECT_FALSE(back->backdrops[0]->isVisible());
    ASSERT_TRUE(tapPath("GameScene/footer/left"));  // to the back view: out to the right
    seconds(0.4);
    EXPECT_TRUE(back->figure->isVisible()) << "hidden only 0.5 s into the turn";
    seconds(0.7);
    EXPECT_FALSE(back->figure->isVisible());
    EXPECT_NEAR(back->figure->getPositionX(), 200.0f, 0.01f);
    EXPECT_TRUE(back->backdrops[2]->isVisible());
    ASSERT_TRUE(tapPath("GameScene/footer/right"));  // back to the left view: in from the right
    // A short wait catches the slide at its start. Near 200 the figure is entering from the right;
    // a check at the end alone could not tell the sides apart, as both end at 0.
    seconds(0.05);
    EXPECT_NEAR(back->figure->getPositionX(), 200.0f, 1.0f);
    seconds(1.1);
    EXPECT_NEAR(back->figure->getPositionX(), 0.0f, 0.01f);
    // The turns net to one left, so the strip is 48.75 from its start; adding up every turn
    // whatever its direction would give 146.25.
    EXPECT_NEAR(moon1->getPositionX() - start, 48.75f, 0.01f) << "two lefts and a right";
}

TEST_F(PanoramaTest, TheFiguresSlideWithTheirViewsAndStayAwayOnceTheirItemIsUsed) {
    startTown({{ItemIds::DAY_PHONE_BOX_KEY}, {}});
    KarsunDaytime13_16_FrontScroll* front = game()->karsunDaytimeFront;
    ASSERT_NE(front, nullptr);
    engine::Node* tiger = front->figures[0];
    engine::Node* man = front->figures[1];
    EXPECT_TRUE(tiger->isVisible());
    EXPECT_EQ(tiger->getOpacity(), 255);
    // Opacity and visibility are separate here: the man is transparent from the start, and his
    // node still makes the slide to 640 before isVisible is read as false.
    EXPECT_EQ(man->getOpacity(), 0) << "the key is used: transparent from the first redraw";
    ASSERT_TRUE(tapPath("GameScene/footer/right"));  // front to right: the tiger leaves
    seconds(1.1);
    EXPECT_FALSE(tiger->isVisible());
    // A figure leaving on a right turn ends at 640 - 1462.5 = -822.5, while one arriving starts at
    // 1462.5 itself, not at 640 + 1462.5.
    EXPECT_NEAR(tiger->getPositionX(), 640.0f - 1462.5f, 0.01f);
    ASSERT_TRUE(tapPath("GameScene/footer/right"));  // right to back: the man arrives, hidden
    seconds(0.05);
    EXPECT_NEAR(man->getPositionX(), 1462.5f, 2.0f);
    seconds(1.1);
    EXPECT_NEAR(man->getPositionX(), 640.0f, 0.01f);
    EXPECT_FALSE(man->isVisible()) << "his item is used";
    ASSERT_TRUE(tapPath("GameScene/footer/right"));  // back to left: the woman arrives
    seconds(1.1);
    EXPECT_TRUE(front->figures[2]->isVisible());
    // The fourth right turn closes the circle. The tiger was left at -822.5, so it has to jump to
    // 1462.5 before it slides in, or it would come from the wrong side.
    ASSERT_TRUE(tapPath("GameScene/footer/right"));  // left to front: the tiger from 1462.5
    seconds(0.05);
    EXPECT_NEAR(tiger->getPositionX(), 1462.5f, 2.0f);
    seconds(1.1);
    EXPECT_NEAR(tiger->getPositionX(), 640.0f, 0.01f);
    EXPECT_TRUE(tiger->isVisible());
}

}  // namespace
}  // namespace daytowntest
