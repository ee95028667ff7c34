// The fence close-ups: the rifle looks through its sight from the fence's centre (at the target
// while it stands, at the ship once it is down) and stays in the bar; the magic hand fetches the
// dish from the fence's foot and is used up.

#include "View4Fixture.h"
#include "chapters/night_town/ContainerShip4.h"
#include "chapters/night_town/FenceBottom4.h"
#include "chapters/night_town/FenceCenter4.h"
#include "chapters/night_town/FenceView4.h"
#include "chapters/night_town/Safer4.h"
#include "data/ProgressManager.h"

namespace view4 {
namespace {

// Drops items on the fence's centre and foot and follows what each one opens or fetches.
// TARGET_HIT decides what the centre's sight looks at and how the fence and its foot are drawn.
// The rifle starts a timed change to another layer and can be used again, while the magic hand is
// spent on a single exchange. The waits stop just before and just after those changes.
constexpr int RIFLE = 1022, MAGIC_HAND = 1011, DISH = 1012, TARGET_HIT = 2095;

class FenceTest : public View4Test {
protected:
    // Looks the node up afresh at each call, so checks made after returning to the fence see its
    // current state.
    static engine::Node* fenceNode(const std::string& name) { return node("GameScene/layer/FenceView4/front/" + name); }
};

TEST_F(FenceTest, TheRifleOnTheCentreOpensTheSightForTheTargetThenTheShip) {
    struct Case {
        const char* name;
        bool targetHit;
        bool safer;
    };
    // The boat on the fence shows only with the target down and safer in the centre only with it
    // standing, so the two flags are opposites in both cases.
    for (const Case& c : {Case{"target standing", false, true}, Case{"target down", true, false}}) {
        SCOPED_TRACE(c.name);
        restart();
        playtest::Progress progress;
        if (c.targetHit) progress.completed = {TARGET_HIT};
        openFence(progress);
        EXPECT_EQ(shown(fenceNode("boat")), c.targetHit);
        ASSERT_TRUE(tapPath("GameScene/layer/FenceView4/front/center"));
        seconds(0.2);
        // Kept to compare by address later: the same pointer on top proves that no sight was
        // pushed yet or, after going back, that the centre was not rebuilt.
        auto* center = top<FenceCenter4>();
        ASSERT_NE(center, nullptr);
        engine::Node* action = node("GameScene/layer/FenceCenter4/front/action");
        EXPECT_EQ(shown(node("GameScene/layer/FenceCenter4/front/safer")), c.safer);
        ASSERT_TRUE(testsupport::holdItem(RIFLE));
        ASSERT_TRUE(dropItem(RIFLE, "GameScene/layer/FenceCenter4/front/touch"));
        seconds(0.6);
        EXPECT_EQ(action->getOpacity(), 255);
        seconds(1.0);  // 1.6 s: under the black, not yet pushed
        EXPECT_EQ(top<FenceCenter4>(), center);
        seconds(0.3);  // 1.9 s
        if (c.safer)
            EXPECT_NE(top<Safer4>(), nullptr);
        else
            EXPECT_NE(top<ContainerShip4>(), nullptr);
        // The action picture is cleared once the sight is on top, which leaves the centre ready
        // for another use of the rifle.
        EXPECT_EQ(action->getOpacity(), 0);
        seconds(1.0);
        // The rifle stays; back in the centre, a new use takes the full length again.
        EXPECT_FALSE(ProgressManager::isUsed(RIFLE));
        ASSERT_TRUE(tapPath("GameScene/footer/back"));
        seconds(0.2);
        ASSERT_EQ(top<FenceCenter4>(), center);
        ASSERT_TRUE(dropItem(RIFLE, "GameScene/layer/FenceCenter4/front/touch"));
        // The second use must again still be waiting at 1.6 s; a timer left over from the first
        // would push the sight early.
        seconds(1.6);
        EXPECT_EQ(top<FenceCenter4>(), center);
        seconds(0.3);
        // Matches either of the two sights, as which one opens was already checked on the first
        // use.
        EXPECT_NE(top<SightView>(), nullptr);
    }
}

TEST_F(FenceTest, WrongItemsOrSpotsDoNothing) {
    openFence({});
    // Both items go into the bar first, so each can be tried on the spot that belongs to the
    // other.
    ASSERT_TRUE(testsupport::holdItem(MAGIC_HAND));
    ASSERT_TRUE(testsupport::holdItem(RIFLE));
    ASSERT_TRUE(tapPath("GameScene/layer/FenceView4/front/center"));
    seconds(0.2);
    auto* center = top<FenceCenter4>();
    ASSERT_NE(center, nullptr);
    ASSERT_TRUE(dropItem(MAGIC_HAND, "GameScene/layer/FenceCenter4/front/touch"));
    // Well past the 1.9 s by which the rifle has opened its sight, so a late reaction would be
    // seen.
    seconds(3.0);
    EXPECT_EQ(top<FenceCenter4>(), center);
    EXPECT_EQ(node("GameScene/layer/FenceCenter4/front/action")->getOpacity(), 0);
    ASSERT_TRUE(tapPath("GameScene/footer/back"));
    seconds(0.2);
    ASSERT_TRUE(tapPath("GameScene/layer/FenceView4/front/bottom"));
    seconds(0.2);
    auto* bottom = top<FenceBottom4>();
    ASSERT_NE(bottom, nullptr);
    ASSERT_TRUE(dropItem(RIFLE, "GameScene/layer/FenceBottom4/front/item"));
    seconds(3.0);
    EXPECT_FALSE(ProgressManager::isGot(DISH));
    EXPECT_FALSE(ProgressManager::isUsed(RIFLE));
    EXPECT_EQ(top<FenceBottom4>(), bottom);
}

TEST_F(FenceTest, TheMagicHandFetchesTheDishOnceAndTheSparkleGoesWithIt) {
    openFence({});
    EXPECT_TRUE(shown(fenceNode("particle")));
    ASSERT_TRUE(tapPath("GameScene/layer/FenceView4/front/bottom"));
    seconds(0.2);
    EXPECT_FALSE(shown(node("GameScene/layer/FenceBottom4/front/empty")));
    ASSERT_TRUE(testsupport::holdItem(MAGIC_HAND));
    engine::AudioEngine::getInstance().clearPlayed();
    ASSERT_TRUE(dropItem(MAGIC_HAND, "GameScene/layer/FenceBottom4/front/item"));
    EXPECT_TRUE(played(SoundManager::fileName::GREATE));
    // The dish is still missing at 1.9 s and present at 2.1 s, which places the exchange at about
    // 2 s after the drop.
    seconds(1.9);
    EXPECT_FALSE(ProgressManager::isGot(DISH));
    seconds(0.2);
    EXPECT_TRUE(ProgressManager::isUsed(MAGIC_HAND));
    EXPECT_TRUE(ProgressManager::isGot(DISH));
    seconds(1.0);
    // The dish's own view lies over the layer and has to be closed before the foot and the back
    // button are used again.
    closeItemView();
    ASSERT_NE(top<FenceBottom4>(), nullptr);
    ASSERT_TRUE(tapPath("GameScene/footer/back"));
    seconds(0.2);
    EXPECT_FALSE(shown(fenceNode("particle")));
    // Re-entering: nothing left to drop the hand on.
    ASSERT_TRUE(tapPath("GameScene/layer/FenceView4/front/bottom"));
    seconds(0.2);
    // The item node is the place where the hand is dropped, so hiding it keeps the dish from being
    // fetched twice.
    EXPECT_FALSE(shown(node("GameScene/layer/FenceBottom4/front/item")));
}

TEST_F(FenceTest, TheFootShowsTheEmptyPostOnceTheTargetIsDown) {
    // Only the target's record is given, so the empty post cannot depend on the dish or on any
    // used item.
    openFence({{}, {TARGET_HIT}});
    ASSERT_TRUE(tapPath("GameScene/layer/FenceView4/front/bottom"));
    seconds(0.2);
    EXPECT_TRUE(shown(node("GameScene/layer/FenceBottom4/front/empty")));
}

}  // namespace
}  // namespace view4
