// Composites as the game builds them: an easing around a whole sequence, repeats of relative
// moves, and turns to absolute angles. Each must land exactly on its end value, fire its
// callbacks once per round and leave the node with no running action.

#include <functional>
#include <string>
#include <vector>

#include "ActionsFixture.h"

using namespace engine;

namespace {

struct CompositeCase {
    // Becomes part of the test's name, so it must be unique and may hold only letters, digits and
    // underscores.
    std::string name;
    // Builds the action when the test runs, and hands it the counter of that run. The action's
    // callbacks refer to this counter, which must outlive them.
    std::function<Action*(int& calls)> make;
    // Seconds * 60 + 1. Ten shakes of 0.2 s last 2 s and need 121 frames; five moves of 0.3 s last
    // 1.5 s and need 91.
    int frames;  // frames until done, counting the uncounted first step
    Vec2 endPosition;
    float endRotation;
    int calls;
};

class ActionComposition : public actions_test::ActionsFixture,
                          public ::testing::WithParamInterface<CompositeCase> {};

TEST_P(ActionComposition, EndsExactlyOnTheLastFrameWithEveryCallbackOnce) {
    const CompositeCase& c = GetParam();
    node->setPosition(10.0f, 20.0f);
    // A start away from zero tells relative from absolute actions: a move by 70 ends at x = 80,
    // while a turn to 1000 ends at 1000 and not at 1005.
    node->setRotation(5.0f);
    int calls = 0;
    node->runAction(c.make(calls));
    // Stopping one frame short and then taking the last one pins the end from both sides: an
    // action that ends early fails the first check, one that ends late the second.
    frames(c.frames - 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "done early";
    frames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Compared without a tolerance, so the last step has to set the end value itself and may not
    // leave rounding from the steps before it.
    EXPECT_EQ(node->getPosition(), c.endPosition);
    EXPECT_EQ(node->getRotation(), c.endRotation);
    EXPECT_EQ(calls, c.calls);
}

// Holds a reference to the counter, not a copy, so the count is visible to the test after the
// frames have run.
auto call(int& calls) { return CallFunc::create([&calls] { ++calls; }); }

INSTANTIATE_TEST_SUITE_P(
    Cases, ActionComposition,
    ::testing::Values(
        CompositeCase{"EaseIn4AroundASequence",
                      [](int& calls) -> Action* {
                          // The easing bends the time of the whole sequence. With rate 4 the inner
                          // half-way point is reached when t^4 = 0.5, at about t = 0.84, and the
                          // callback there must still fire exactly once. x ends at 10 + 35 + 35 =
                          // 80.
                          return EaseIn::create(Sequence::create(MoveBy::create(0.5f, Vec2(35, 0)), call(calls),
                                                                 MoveBy::create(0.5f, Vec2(35, 0)), nullptr),
                                                4.0f);
                      },
                      61, Vec2(80, 20), 5.0f, 1},
        CompositeCase{"EaseOut1IsPlainTime",
                      [](int&) -> Action* { return EaseOut::create(MoveTo::create(1.0f, Vec2(-1020, 280)), 1.0f); },
                      61, Vec2(-1020, 280), 5.0f, 0},
        CompositeCase{"Repeat10OfAShakeComesBack",
                      [](int& calls) -> Action* {
                          // Each round moves 5 left and 5 right, so ten rounds end at the start
                          // with one call per round.
                          return Repeat::create(Sequence::create(MoveBy::create(0.1f, Vec2(-5, 0)),
                                                                 MoveBy::create(0.1f, Vec2(5, 0)), call(calls),
                                                                 nullptr),
                                                10);
                      },
                      121, Vec2(10, 20), 5.0f, 10},
        CompositeCase{"Repeat5OfAMoveAddsUp",
                      [](int&) -> Action* { return Repeat::create(MoveBy::create(0.3f, Vec2(0, 30)), 5); },
                      91, Vec2(10, 170), 5.0f, 0},
        CompositeCase{"RotateToFarAngles",
                      [](int&) -> Action* {
                          // The second turn begins at 3280, where the first ended, and runs back
                          // to 1000. Angles are not reduced to one circle, or the result would be
                          // 280.
                          return Sequence::create(RotateTo::create(0.5f, 3280.0f), RotateTo::create(0.5f, 1000.0f),
                                                  nullptr);
                      },
                      61, Vec2(10, 20), 1000.0f, 0},
        CompositeCase{"EasedRotateToANegativeAngle",
                      [](int&) -> Action* { return EaseInOut::create(RotateTo::create(0.3f, -10.0f), 2.0f); },
                      19, Vec2(10, 20), -10.0f, 0}),
    [](const ::testing::TestParamInfo<CompositeCase>& info) { return info.param.name; });

}  // namespace
