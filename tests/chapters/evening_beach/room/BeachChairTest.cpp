// The beach chair's tint puzzle played with a finger through the driver: held 3 s the chair turns
// brown and the black fade leaves the pencil on it (condition 2238); lifted or slid off earlier it
// springs back white; after the solve the first lift only arms the chair, the next tap shows the
// pencil, which is picked up once.

#include <string>
#include <vector>

#include "BeachRoomFixture.h"
#include "chapters/evening_beach/BeachChair29.h"
#include "chapters/evening_beach/BeachChairPencil29.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/ui/Widget.h"

namespace eveningbeach {
namespace {

constexpr int FRONT = 0;
constexpr const char* CHAIR = "BeachChair29";
const engine::Color3B BROWN = BeachChair29::BROWN;

class BeachChairTest : public BeachRoomTest {
protected:
    BeachChair29* openChair(playtest::Progress progress = {}, const std::vector<int>& got = {}) {
        enterBeach(std::move(progress), got);
        EXPECT_TRUE(tapBeach(FRONT, "parasol", 0.2));
        return top<BeachChair29>();
    }
    static engine::Color3B bodyColour() { return nodeIn(CHAIR, "body")->getColor(); }
};

TEST_F(BeachChairTest, HeldThreeSecondsTheChairTurnsBrownAndTheFadeLeavesThePencil) {
    BeachChair29* chair = openChair();
    ASSERT_NE(chair, nullptr);
    EXPECT_TRUE(shownIn(CHAIR, "open"));
    EXPECT_TRUE(shownIn(CHAIR, "mermaid"));
    EXPECT_FALSE(shownIn(CHAIR, "item"));
    engine::Node* touch = nodeIn(CHAIR, "touch");
    const engine::Vec2 point = engine::Driver::worldCentre(touch);
    engine::Driver driver;
    ASSERT_TRUE(driver.touchDown(point));
    seconds(0.05);
    EXPECT_FALSE(shownIn(CHAIR, "open")) << "held down";
    seconds(1.5);
    EXPECT_NE(bodyColour(), BROWN);
    EXPECT_NE(bodyColour(), engine::Color3B::WHITE) << "on its way";
    seconds(1.6);
    // The colour is reached with the finger still down: input and the buttons go for 4 s.
    EXPECT_EQ(bodyColour(), BROWN);
    EXPECT_EQ(played(SoundManager::fileName::BONFIRE), 1);
    EXPECT_FALSE(buttonsShown());
    EXPECT_FALSE(complete(ConditionIds::BEACH_CHAIR_TINTED));
    ASSERT_TRUE(driver.touchUp(point));
    EXPECT_EQ(played(SoundManager::fileName::CUSHION), 0) << "no spring back";
    // The fade starts 1 s after the colour; the screen is black 1.5 s later.
    seconds(2.3);
    EXPECT_FALSE(complete(ConditionIds::BEACH_CHAIR_TINTED));
    seconds(0.3);
    EXPECT_TRUE(complete(ConditionIds::BEACH_CHAIR_TINTED));
    EXPECT_EQ(saved("Condition.csv", ConditionIds::BEACH_CHAIR_TINTED, "isComplate"), "1");
    EXPECT_EQ(played(SoundManager::fileName::DOWN_MAN), 1);
    EXPECT_FALSE(shownIn(CHAIR, "body"));
    EXPECT_FALSE(shownIn(CHAIR, "mermaid"));
    EXPECT_FALSE(shownIn(CHAIR, "open"));
    EXPECT_TRUE(shownIn(CHAIR, "item"));
    seconds(1.8);
    EXPECT_TRUE(buttonsShown());
    // The lift that solved it armed the chair: the next tap shows the pencil.
    ASSERT_TRUE(tapIn(CHAIR, "touch", 0.2));
    EXPECT_TRUE(namedOnTop("BeachChairPencil29"));
    ASSERT_TRUE(tapIn("BeachChairPencil29", "item", 0.5));
    EXPECT_TRUE(got(ItemIds::PENCIL_BROKEN));
    EXPECT_EQ(saved("Item.csv", ItemIds::PENCIL_BROKEN, "isGet"), "1");
    closeItemView();
    back();
    EXPECT_FALSE(shownIn(CHAIR, "item")) << "taken";
    back();
    EXPECT_FALSE(shownOnBeach(FRONT, "brush"));
    EXPECT_FALSE(shownOnBeach(FRONT, "mermaid"));
}

TEST_F(BeachChairTest, LiftedOrSlidOffEarlyTheChairSpringsBackAndTheNextHoldStartsAgain) {
    openChair();
    holdOn(CHAIR, "touch", 2.9);
    EXPECT_EQ(bodyColour(), engine::Color3B::WHITE) << "at once";
    EXPECT_TRUE(shownIn(CHAIR, "open"));
    EXPECT_EQ(played(SoundManager::fileName::CUSHION), 1);
    seconds(1.0);
    EXPECT_EQ(bodyColour(), engine::Color3B::WHITE);
    // Slid off the chair and lifted there: cancelled, the same spring back.
    engine::Node* touch = nodeIn(CHAIR, "touch");
    const engine::Vec2 point = engine::Driver::worldCentre(touch);
    engine::Driver driver;
    ASSERT_TRUE(driver.touchDown(point));
    seconds(1.0);
    ASSERT_TRUE(driver.touchMove(engine::Vec2(point.x, point.y + 600)));
    seconds(0.5);
    ASSERT_TRUE(driver.touchUp(engine::Vec2(point.x, point.y + 600)));
    seconds(0.05);
    EXPECT_EQ(bodyColour(), engine::Color3B::WHITE);
    EXPECT_EQ(played(SoundManager::fileName::CUSHION), 2);
    // A new hold takes the full 3 s again.
    ASSERT_TRUE(driver.touchDown(point));
    seconds(2.8);
    EXPECT_NE(bodyColour(), BROWN);
    seconds(0.3);
    EXPECT_EQ(bodyColour(), BROWN);
    ASSERT_TRUE(driver.touchUp(point));
    seconds(3.0);
    EXPECT_TRUE(complete(ConditionIds::BEACH_CHAIR_TINTED));
    EXPECT_FALSE(namedOnTop("BeachChairPencil29")) << "the solving lift opens nothing";
}

TEST_F(BeachChairTest, OnceSolvedTheChairOpensThePencilAtTheFirstTapAndKeepsItsPicturesAway) {
    openChair({{}, {ConditionIds::BEACH_CHAIR_TINTED}});
    EXPECT_FALSE(shownIn(CHAIR, "body"));
    EXPECT_FALSE(shownIn(CHAIR, "mermaid"));
    EXPECT_TRUE(shownIn(CHAIR, "item"));
    holdOn(CHAIR, "touch", 3.5);
    EXPECT_TRUE(namedOnTop("BeachChairPencil29")) << "a hold is only a tap now";
    EXPECT_EQ(played(SoundManager::fileName::BONFIRE), 0);
    restart();

    openChair({{}, {ConditionIds::BEACH_CHAIR_TINTED}}, {ItemIds::PENCIL_BROKEN});
    for (const char* node : {"item", "mermaid", "body"}) EXPECT_FALSE(shownIn(CHAIR, node)) << node;
    ASSERT_TRUE(tapIn(CHAIR, "touch", 0.2));
    EXPECT_TRUE(namedOnTop("BeachChairPencil29"));
    EXPECT_FALSE(shownIn("BeachChairPencil29", "item"));
}

TEST_F(BeachChairTest, AFingerStillDownThroughTheFadeSolvesAndItsLiftOnlyArmsTheChair) {
    openChair();
    engine::Node* touch = nodeIn(CHAIR, "touch");
    const engine::Vec2 point = engine::Driver::worldCentre(touch);
    engine::Driver driver;
    ASSERT_TRUE(driver.touchDown(point));
    // The colour at 3 s, the fade 1 s later, black 1.5 s after that.
    seconds(5.7);
    EXPECT_TRUE(complete(ConditionIds::BEACH_CHAIR_TINTED)) << "the fade came with the finger down";
    EXPECT_FALSE(buttonsShown()) << "4 s from the colour";
    ASSERT_TRUE(driver.touchUp(point));
    seconds(2.5);
    EXPECT_TRUE(buttonsShown());
    EXPECT_TRUE(namedOnTop(CHAIR)) << "the lift that solved it opens nothing";
    EXPECT_EQ(played(SoundManager::fileName::CUSHION), 0);
    ASSERT_TRUE(tapIn(CHAIR, "touch", 0.2));
    EXPECT_TRUE(namedOnTop("BeachChairPencil29"));
}

}  // namespace
}  // namespace eveningbeach
