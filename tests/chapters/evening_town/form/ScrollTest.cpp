// The evening town's scroll layers turning with the room (footer arrows): the moons glide, the
// backdrops swap half way, the small figure of view 23 ("siro3") and the man in front of it
// ("man23") slide in and out with that view; once the bus has left (condition 2232) the man
// stays away from the foreground and stands in the backdrop of view 23.

#include <string>

#include "EveningFixture.h"
#include "chapters/evening_town/BlueBox24.h"
#include "chapters/evening_town/KarsunEvening21_24_BackScroll.h"
#include "chapters/evening_town/KarsunEvening21_24_FrontScroll.h"
#include "data/ConditionIds.h"

namespace eveningform {
namespace {

// Footer arrow taps turn the room, and the tests then read positions and visibility straight from
// the two scroll layers held by the game scene. They let time run in steps that fall before,
// around and after the middle of a turn. A left turn moves the picture to the right, a right turn
// to the left. While the bus is there the man in front is shown or hidden by view; once it has
// left, his opacity is 0 as well.
constexpr float BACKDROP_SLIDE = 365.9175f;
constexpr float MOON_GLIDE = 48.75f;

class ScrollTest : public EveningTest {
protected:
    KarsunEvening21_24_BackScroll* panorama() const { return game()->karsunEveningBack; }
    KarsunEvening21_24_FrontScroll* figures() const { return game()->karsunEveningFront; }
    // The backdrops hang under the panorama's first child and are named "1" to "4" for views 21 to
    // 24, so that child has to stay at index 0.
    engine::Node* backdrop(const char* name) const { return panorama()->getChildren().at(0)->getChildByName(name); }
    void turn(bool left, double after) {
        // A failed tap ends only this helper, before any time has passed; the calling test goes
        // on.
        ASSERT_TRUE(tapPath(left ? "GameScene/footer/left" : "GameScene/footer/right"));
        seconds(after);
    }
};

TEST_F(ScrollTest, TurningLeftFromViewTwentyOneBringsInViewTwentyThreeAndItsFigures) {
    startEvening();
    ASSERT_NE(panorama(), nullptr);
    ASSERT_NE(figures(), nullptr);
    const float moon1 = panorama()->leftStrip->getPositionX();
    const float moon2 = panorama()->rightStrip->getPositionX();
    engine::Node* man = figures()->man23;
    engine::Node* siro = panorama()->figure;

    turn(true, 0.05);
    // The man has 640 + 1462.5 = 2102.5 to travel, so this soon after the tap he is still far out
    // on the left. A jump straight to his final place would fail here.
    EXPECT_LT(man->getPositionX(), -1300.0f) << "from x -1462.5";
    EXPECT_LT(siro->getPositionX(), -150.0f) << "from x -200";
    EXPECT_LT(backdrop("3")->getPositionX(), -300.0f) << "from x -365.9175";
    EXPECT_FALSE(backdrop("3")->isVisible());
    // The turn is now at 0.45 s, just short of the middle, and the next step takes it to 0.6 s,
    // just past it. The two groups of checks pin the swap between those moments.
    seconds(0.4);
    EXPECT_FALSE(man->isVisible());
    EXPECT_FALSE(siro->isVisible());
    seconds(0.15);
    EXPECT_TRUE(man->isVisible()) << "half way, while the bus is still there";
    EXPECT_TRUE(siro->isVisible());
    EXPECT_TRUE(backdrop("3")->isVisible());
    EXPECT_FALSE(backdrop("1")->isVisible());
    seconds(0.6);
    EXPECT_NEAR(man->getPositionX(), 640.0f, 0.01f);
    EXPECT_NEAR(man->getPositionY(), 0.0f, 0.01f);
    EXPECT_NEAR(siro->getPositionX(), 0.0f, 0.01f);
    EXPECT_NEAR(backdrop("3")->getPositionX(), 0.0f, 0.01f);
    // The backdrop left behind ends one full slide to the right, as far from 0 as the new one was
    // on the other side when it started.
    EXPECT_NEAR(backdrop("1")->getPositionX(), BACKDROP_SLIDE, 0.01f);
    EXPECT_NEAR(panorama()->leftStrip->getPositionX() + panorama()->rightStrip->getPositionX(),
                moon1 + moon2 + 2 * MOON_GLIDE, 0.05f)
        << "each moon 48.75 to the right";
}

TEST_F(ScrollTest, FromViewTwentyFourTheFiguresComeFromTheRightAndLeaveToTheLeftTowardsTwentyOne) {
    startEvening();
    face(BACK);
    engine::Node* man = figures()->man23;
    engine::Node* siro = panorama()->figure;
    // Right turns run 21, 22, 24, 23 and back to 21, so this one enters view 23 from the other
    // side.
    turn(false, 0.05);
    EXPECT_GT(man->getPositionX(), 1300.0f) << "from x 1462.5: 822.5 to travel";
    EXPECT_GT(siro->getPositionX(), 150.0f) << "from x 200";
    seconds(1.2);
    ASSERT_EQ(eveningRoom()->getCurrentDirection(), LEFT);
    EXPECT_TRUE(man->isVisible());

    // On to view 21: both move out by a turn's share and hide half way.
    turn(false, 0.6);
    EXPECT_FALSE(man->isVisible());
    EXPECT_FALSE(siro->isVisible());
    seconds(0.6);
    // Leaving shifts the man by 1462.5 from his place at 640, which ends at -822.5 and not at the
    // -1462.5 he enters from on that side.
    EXPECT_NEAR(man->getPositionX(), 640.0f - 1462.5f, 0.01f);
    EXPECT_NEAR(siro->getPositionX(), -200.0f, 0.01f);
    EXPECT_NEAR(backdrop("1")->getPositionX(), 0.0f, 0.01f);
    EXPECT_TRUE(backdrop("1")->isVisible());
    EXPECT_FALSE(backdrop("3")->isVisible());
}

TEST_F(ScrollTest, TurnsAmongTheOtherViewsMoveOnlyTheMoonsAndTheBackdrops) {
    startEvening();
    engine::Node* man = figures()->man23;
    engine::Node* siro = panorama()->figure;
    // The places are compared exactly later on, since a turn that neither enters nor leaves view
    // 23 may not move the figures at all.
    const engine::Vec2 manAt = man->getPosition(), siroAt = siro->getPosition();
    turn(false, 1.2);  // 21 -> 22
    turn(false, 1.2);  // 22 -> 24
    turn(true, 1.2);   // 24 -> 22
    EXPECT_EQ(man->getPosition(), manAt);
    EXPECT_EQ(siro->getPosition(), siroAt);
    EXPECT_FALSE(man->isVisible());
    EXPECT_FALSE(siro->isVisible());
    EXPECT_TRUE(backdrop("2")->isVisible());
    EXPECT_FALSE(backdrop("4")->isVisible());
}

TEST_F(ScrollTest, OnceTheBusHasLeftTheManStandsInTheBackdropAndNotInFront) {
    startEvening({{}, {ConditionIds::EVENING_BUS_LEFT}});
    // Opacity carries the state of the bus, apart from the visible flag that the turns switch.
    EXPECT_EQ(figures()->man23->getOpacity(), 0);
    EXPECT_TRUE(panorama()->man->isVisible());
    turn(true, 1.2);
    EXPECT_FALSE(figures()->man23->isVisible()) << "a turn does not bring him back";
    EXPECT_TRUE(panorama()->man->isVisible());
}

TEST_F(ScrollTest, TheBusLeavingWhileTheTownIsShownIsDrawnAtTheNextRedraw) {
    startEvening();
    EXPECT_EQ(figures()->man23->getOpacity(), 255);
    EXPECT_FALSE(panorama()->man->isVisible());
    // The blue box covers the town while the condition completes. Going back uncovers the town,
    // and that redraw has to swap the man in front for the one in the backdrop.
    pushOver<BlueBox24>();
    ProgressManager::getInstance()->complateCondition(ConditionIds::EVENING_BUS_LEFT);
    back();
    EXPECT_EQ(figures()->man23->getOpacity(), 0);
    EXPECT_TRUE(panorama()->man->isVisible());
}

}  // namespace
}  // namespace eveningform
