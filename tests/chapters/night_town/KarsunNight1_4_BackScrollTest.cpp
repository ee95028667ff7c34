// The night town's scroll layers turning with the room: the panorama pictures, the sky strips,
// the figures of views 3 and 4 behind and in front, and what they show from progress.

#include "NightTownFixture.h"
#include "chapters/night_town/KarsunNight1_4.h"
#include "chapters/night_town/KarsunNight1_4_BackScroll.h"
#include "chapters/night_town/KarsunNight1_4_FrontScroll.h"
#include "chapters/night_town/Watch3.h"
#include "data/ConditionIds.h"

namespace nighttown {
namespace {

class ScrollLayersTest : public NightTownTest {
protected:
    KarsunNight1_4_BackScroll* back() const { return game()->karsunNightBack; }
    KarsunNight1_4_FrontScroll* front() const { return game()->karsunNightFront; }
    ObjectLayer* room() const { return game()->getObjectLayers().at(0); }
    void turn(bool left) {
        ASSERT_TRUE(tapPath(left ? "GameScene/footer/left" : "GameScene/footer/right"));
    }
    // A turn run to its end.
    void turned(bool left) {
        turn(left);
        seconds(1.1);
    }
    int shownBack() const {
        int shown = -1;
        for (size_t i = 0; i < back()->backs.size(); ++i)
            if (back()->backs[i]->isVisible()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }
};

TEST_F(ScrollLayersTest, ThePanoramaShowsTheDirectionTheRoomTurnsTo) {
    startTown();
    ASSERT_NE(back(), nullptr);
    EXPECT_EQ(shownBack(), 0);
    // Left from the front enters the left view (direction 3), right from there the front again.
    turn(true);
    EXPECT_FALSE(back()->backs[3]->isVisible()) << "the new picture shows 0.5 s in";
    EXPECT_FLOAT_EQ(back()->backs[3]->getPositionX(), -975.0f * 0.3753f);
    seconds(0.55);
    EXPECT_EQ(shownBack(), 3);
    EXPECT_TRUE(back()->seconds[3]->isVisible());
    EXPECT_FALSE(back()->seconds[0]->isVisible());
    seconds(0.6);
    EXPECT_FLOAT_EQ(back()->backs[3]->getPositionX(), 0.0f);
    EXPECT_FLOAT_EQ(back()->backs[0]->getPositionX(), 975.0f * 0.75f);
    EXPECT_EQ(room()->getCurrentDirection(), 3);
    turned(false);
    EXPECT_EQ(shownBack(), 0);
    EXPECT_EQ(room()->getCurrentDirection(), 0);
}

TEST_F(ScrollLayersTest, FiguresComeWithTheirViewAndGoHalfASecondAfterLeavingIt) {
    startTown();
    KarsunNight1_4_BackScroll* b = back();
    KarsunNight1_4_FrontScroll* f = front();
    turned(false);  // view 2
    EXPECT_FALSE(b->iruka4->isVisible() || b->siro3->isVisible() || f->man3->isVisible() || f->man4->isVisible());
    // Into view 4 by a right turn: from the right side.
    turn(false);
    EXPECT_FLOAT_EQ(b->iruka4->getPositionX(), 200.0f);
    EXPECT_FLOAT_EQ(f->man4->getPositionX(), 1462.5f);
    seconds(1.1);
    EXPECT_TRUE(b->iruka4->isVisible() && f->man4->isVisible());
    EXPECT_FLOAT_EQ(b->iruka4->getPositionX(), 0.0f);
    EXPECT_FLOAT_EQ(f->man4->getPositionX(), 640.0f);
    EXPECT_FALSE(b->siro3->isVisible() || f->man3->isVisible()) << "turns that do not touch a view leave its figure";
    // Out of view 4 by a right turn, into view 3.
    turn(false);
    seconds(0.45);
    EXPECT_TRUE(f->man4->isVisible());
    seconds(0.1);
    EXPECT_FALSE(b->iruka4->isVisible() || f->man4->isVisible());
    EXPECT_TRUE(b->siro3->isVisible() && f->man3->isVisible());
    seconds(0.6);
    EXPECT_FLOAT_EQ(f->man4->getPositionX(), 640.0f - 1462.5f);
    // Back into view 4 by a left turn: from the left side.
    turn(true);
    EXPECT_FLOAT_EQ(b->iruka4->getPositionX(), -200.0f);
    EXPECT_FLOAT_EQ(f->man4->getPositionX(), -1462.5f);
    seconds(1.1);
    EXPECT_FALSE(b->siro3->isVisible() || f->man3->isVisible());
    EXPECT_TRUE(f->man4->isVisible());
}

TEST_F(ScrollLayersTest, TheSkyStripsStayEndToEndThroughAnyTurns) {
    startTown();
    for (bool left : {false, false, false, false, false, true, true, false, true, true, true, true, true, true})
        turned(left);
    engine::Node* l = back()->leftStrip;
    engine::Node* r = back()->rightStrip;
    EXPECT_LT(l->getPositionX(), 0.0f);
    EXPECT_GT(r->getPositionX(), 0.0f);
    EXPECT_FLOAT_EQ(r->getPositionX() - l->getPositionX(), l->getContentSize().width);
}

TEST_F(ScrollLayersTest, ProgressPicturesFollowTheRecords) {
    startTown();
    EXPECT_TRUE(back()->safer->isVisible());
    EXPECT_TRUE(back()->pug->isVisible());
    EXPECT_EQ(front()->man4->getOpacity(), 255);
    ProgressManager::getInstance()->getCondition(ConditionIds::TARGET_HIT)->complate();
    for (int id : {1015, 1006}) {
        ItemManager::getInstance()->getItem(id)->obtainItem();
        ItemManager::getInstance()->getItem(id)->use();
    }
    // Any close-up closed redraws them.
    turned(false);
    ASSERT_TRUE(tapPath("GameScene/layer/KarsunNight1_4/right/trash"));
    seconds(0.2);
    ASSERT_TRUE(tapPath("GameScene/footer/back"));
    seconds(0.2);
    EXPECT_FALSE(back()->safer->isVisible());
    EXPECT_FALSE(back()->pug->isVisible());
    EXPECT_EQ(front()->man4->getOpacity(), 0);
    // With the net used the man of view 4 no longer comes.
    turned(false);
    EXPECT_FALSE(front()->man4->isVisible());
}

TEST_F(ScrollLayersTest, TapsPassThroughTheFrontFigures) {
    startTown();
    turned(true);  // view 3, its man in front
    ASSERT_TRUE(front()->man3->isVisible());
    engine::Vec2 point = engine::Driver::worldCentre(node("GameScene/layer/KarsunNight1_4/left/man"));
    engine::Vec2 origin = front()->man3->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Size& size = front()->man3->getContentSize();
    ASSERT_TRUE(point.x > origin.x && point.x < origin.x + size.width && point.y > origin.y &&
                point.y < origin.y + size.height)
        << "the figure stands over the spot: " << point.x << "," << point.y << " in " << origin.x << "," << origin.y << " " << size.width << "x" << size.height;
    EXPECT_TRUE(tapPath("GameScene/layer/KarsunNight1_4/left/man"));
    seconds(0.2);
    EXPECT_NE(top<Watch3>(), nullptr);
}

}  // namespace
}  // namespace nighttown
