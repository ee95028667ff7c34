/*
 * Pins down the exact frame on which actions and timers finish, and the exact values they leave
 * behind. The first step after a start counts no time and each later frame adds 1/60 s, so d
 * seconds take d * 60 + 1 frames. Callbacks note the test's own frame number, which is raised
 * before the frame is run, so the first frame is number 1. The later tests cover actions that
 * overlap, easing curves, repeats and the order of instant actions.
 */
#include <functional>
#include <string>
#include <vector>

#include "ActionsFixture.h"

using namespace engine;
using actions_test::ActionsFixture;

namespace {

class ActionTiming : public ActionsFixture {};

TEST_F(ActionTiming, DelayStartedBetweenFramesFiresOnThe43rdFrame) {
    int firedOn = 0;
    int frame = 0;
    // Lets the clock run first, so that the start lies between two frames of a running game and
    // not at its very beginning.
    frames(5);
    // As from a touch: between two frames.
    node->runAction(Sequence::create(DelayTime::create(0.7f), CallFunc::create([&] { firedOn = frame; })));
    // 0 means not fired yet. The limit of 100 turns a callback that never comes into a failed
    // check and not an endless loop. 0.7 s is 42 frames, and the uncounted step makes it 43.
    while (firedOn == 0 && frame < 100) {
        ++frame;
        frames(1);
    }
    EXPECT_EQ(firedOn, 43);
}

TEST_F(ActionTiming, ScheduleOnceAndDelayFireOnTheSameFrame) {
    int delayFrame = 0, timerFrame = 0, frame = 0;
    node->runAction(Sequence::create(DelayTime::create(0.7f), CallFunc::create([&] { delayFrame = frame; })));
    // This timer belongs to the scheduler and not to the actions, yet it must follow the same rule
    // of an uncounted first step. Otherwise code that mixes both ways of waiting would drift apart
    // by a frame.
    node->scheduleOnce([&](float) { timerFrame = frame; }, 0.7f, "once");
    while ((delayFrame == 0 || timerFrame == 0) && frame < 100) {
        ++frame;
        frames(1);
    }
    EXPECT_EQ(delayFrame, 43);
    EXPECT_EQ(timerFrame, 43);
}

struct EndCase {
    std::string name;
    // A function and not a finished action, so each action is created at its turn, after the node
    // has been reset.
    std::function<Action*()> make;
    int frames;  // 1 uncounted + duration * 60
    // Called once the node has no running action, so it sees the final values.
    std::function<void(Node*)> check;
};

TEST_F(ActionTiming, IntervalActionsEndExactlyOnTheirTargetOnTheFrameTheirTimeRunsOut) {
    // Targets are compared exactly, which is why odd values such as 1.1085 are here: adding up
    // steps would miss them by rounding. Relative cases count from the reset state below: TintBy
    // gives 255 - 55 = 200 and 255 - 255 = 0, BezierBy gives (10, 20) + (-50, 20) = (-40, 40), and
    // JumpBy is back at its starting height with y = 20.
    std::vector<EndCase> cases = {
        {"ScaleTo 1.12", [] { return ScaleTo::create(0.2f, 1.12f); }, 13,
         [](Node* n) { EXPECT_EQ(n->getScaleX(), 1.12f); EXPECT_EQ(n->getScaleY(), 1.12f); }},
        {"ScaleTo 1.1085", [] { return ScaleTo::create(0.2f, 1.1085f); }, 13,
         [](Node* n) { EXPECT_EQ(n->getScale(), 1.1085f); }},
        {"ScaleTo 0.9234 over 1.5 s", [] { return ScaleTo::create(1.5f, 0.9234f); }, 91,
         [](Node* n) { EXPECT_EQ(n->getScale(), 0.9234f); }},
        {"eased ScaleTo 1.053", [] { return EaseInOut::create(ScaleTo::create(1.0f, 1.053f), 2.0f); }, 61,
         [](Node* n) { EXPECT_EQ(n->getScale(), 1.053f); }},
        {"ScaleTo x/y", [] { return ScaleTo::create(0.05f, 1.1f, -1.0f); }, 4,
         [](Node* n) { EXPECT_EQ(n->getScaleX(), 1.1f); EXPECT_EQ(n->getScaleY(), -1.0f); }},
        {"MoveTo", [] { return MoveTo::create(3.0f, Vec2(-1020.0f, 280.0f)); }, 181,
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(-1020.0f, 280.0f)); }},
        {"MoveBy", [] { return MoveBy::create(1.0f, Vec2(385.8084f, 0.0f)); }, 61,
         [](Node* n) { EXPECT_EQ(n->getPositionX(), 10.0f + 385.8084f); }},
        {"RotateTo 1000 (no short way round)", [] { return RotateTo::create(3.2f, 1000.0f); }, 193,
         [](Node* n) { EXPECT_EQ(n->getRotation(), 1000.0f); }},
        {"RotateBy 90", [] { return RotateBy::create(0.5f, 90.0f); }, 31,
         [](Node* n) { EXPECT_EQ(n->getRotation(), 90.0f); }},
        {"FadeTo 204", [] { return FadeTo::create(0.3f, 204); }, 19,
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 204); }},
        {"FadeOut", [] { return FadeOut::create(0.2f); }, 13, [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"TintTo", [] { return TintTo::create(1.0f, 79, 5, 18); }, 61,
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(79, 5, 18)); }},
        {"TintBy", [] { return TintBy::create(1.0f, -55, -255, 0); }, 61,
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(200, 0, 255)); }},
        {"BezierBy", [] { return BezierBy::create(1.0f, BezierConfig{{0, 0}, {30, 40}, {-50, 20}}); }, 61,
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(-40.0f, 40.0f)); }},
        {"BezierTo", [] { return BezierTo::create(1.0f, BezierConfig{{0, 0}, {30, 40}, {7, 9}}); }, 61,
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(7.0f, 9.0f)); }},
        {"JumpBy", [] { return JumpBy::create(0.5f, Vec2(100, 0), 50, 3); }, 31,
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(110.0f, 20.0f)); }},
        {"JumpTo", [] { return JumpTo::create(0.5f, Vec2(3, 4), 50, 2); }, 31,
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(3.0f, 4.0f)); }},
        {"Repeat x10 of a shake", [] {
             // Ten rounds of 0.2 s make 2 s, so 121 frames. Time left over at the end of a round
             // has to carry into the next, or the count would grow.
             return Repeat::create(Sequence::create(MoveBy::create(0.1f, Vec2(-5, 0)), MoveBy::create(0.1f, Vec2(5, 0))), 10);
         }, 121, [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(10.0f, 20.0f)); }},
        {"Spawn ends with its longest", [] {
             // The shorter scaling is done after 0.5 s and must keep its value 2 while the fade
             // goes on to 1 s, which sets the 61 frames.
             return Spawn::create(ScaleTo::create(0.5f, 2.0f), FadeTo::create(1.0f, 51));
         }, 61, [](Node* n) { EXPECT_EQ(n->getScale(), 2.0f); EXPECT_EQ(n->getOpacity(), 51); }},
        {"ease wrapping a whole sequence", [] {
             // The easing covers the whole 1.5 s and not each move. The way up and the way down
             // cancel out, so both parts must land exactly for the node to be back at (10, 20).
             return EaseInOut::create(Sequence::create(MoveBy::create(0.5f, Vec2(0, 180)), MoveBy::create(1.0f, Vec2(0, -180))), 2.0f);
         }, 91, [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(10.0f, 20.0f)); }},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One node serves all cases, so whatever a case can change is put back first. A property
        // animated by a new case must be reset here too.
        node->stopAllActions();
        node->setPosition(10.0f, 20.0f);
        node->setScale(1.0f);
        node->setRotation(0.0f);
        node->setOpacity(255);
        node->setColor(Color3B(255, 255, 255));
        node->runAction(c.make());
        // Counts the frames until nothing runs any more; one more or one less than the case states
        // fails.
        EXPECT_EQ(framesUntilIdle(), c.frames);
        c.check(node);
    }
}

TEST_F(ActionTiming, ZeroLengthActionsCompleteOnTheirFirstStep) {
    bool called = false;
    // A value other than the default 255, so the fade to 0 starts from a changed opacity.
    node->setOpacity(200);
    // With a duration of 0 there is no share of time to compute, so the full change has to come on
    // the first step, the one that counts no time. The sequence must also go on to its callback
    // within that step.
    node->runAction(FadeOut::create(0.0f));
    node->runAction(Sequence::create(MoveBy::create(0.0f, Vec2(5, 0)), CallFunc::create([&] { called = true; })));
    node->runAction(ScaleTo::create(0.0f, 3.0f));
    frames(1);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getPositionX(), 5.0f);
    EXPECT_EQ(node->getScale(), 3.0f);
    EXPECT_TRUE(called);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, RelativeActionsAddUpAndKeepPositionsSetMeanwhile) {
    node->setPosition(0.0f, 0.0f);
    node->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
    // Two moves run on the same property at once. Each must add just its own change, or the later
    // one would overwrite the other.
    node->runAction(MoveBy::create(0.5f, Vec2(20, 50)));
    node->runAction(RotateBy::create(1.0f, 30.0f));
    node->runAction(RotateBy::create(1.0f, 60.0f));
    // After 0.5 s the long move has given 50 and the short one its full 20, so x is 70. The jump
    // puts it at -930.
    frames(31);
    // Half-way through the long move, the node is put elsewhere by code (a strip wrap).
    node->setPositionX(node->getPositionX() - 1000.0f);
    frames(30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // The long move adds its other 50 to -930 and ends at -880. A move that worked from a
    // remembered start would throw the jump away. The tolerance is there because the change is
    // summed in small float steps near 1000.
    EXPECT_NEAR(node->getPositionX(), 120.0f - 1000.0f, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 50.0f, 1e-4);
    EXPECT_NEAR(node->getRotation(), 90.0f, 1e-4);
}

TEST_F(ActionTiming, FadesRunFromTheCurrentOpacity) {
    node->setOpacity(100);
    node->runAction(FadeIn::create(1.0f));
    // From 100 to 255 the middle is 177.5, so 177 and 178 are both accepted. A fade that began at
    // 0 would stand near 128.
    frames(31);  // half-way
    EXPECT_NEAR(node->getOpacity(), 178, 1);
    frames(30);
    EXPECT_EQ(node->getOpacity(), 255);

    node->setOpacity(60);
    node->runAction(FadeOut::create(1.0f));
    // Half of 60 is exactly 30, so no tolerance is needed. A fade from full opacity would stand
    // near 127.
    frames(31);
    EXPECT_EQ(node->getOpacity(), 30);
}

TEST_F(ActionTiming, EasingCurvesAtSamplePoints) {
    struct Sample {
        std::string name;
        // The curve is called directly; these actions never run on a node.
        ActionEase* ease;
        float t;
        float expected;
    };
    auto move = [] { return MoveBy::create(1.0f, Vec2(1, 0)); };
    // With rate r, "in" is t^r (0.5^4 = 0.0625) and "out" is t^(1/r) (the root of 0.25 is 0.5).
    // "In-out" is 0.5 * (2t)^r in the first half, so 0.25 gives 0.5 * 0.25 = 0.125, and its mirror
    // image in the second, so 0.75 gives 1 - 0.125 = 0.875.
    std::vector<Sample> samples = {
        {"in 2", EaseIn::create(move(), 2.0f), 0.5f, 0.25f},
        {"in 4", EaseIn::create(move(), 4.0f), 0.5f, 0.0625f},
        {"out 2", EaseOut::create(move(), 2.0f), 0.25f, 0.5f},
        {"out 1 is linear", EaseOut::create(move(), 1.0f), 0.3f, 0.3f},
        {"in-out 2, first half", EaseInOut::create(move(), 2.0f), 0.25f, 0.125f},
        {"in-out 2, middle", EaseInOut::create(move(), 2.0f), 0.5f, 0.5f},
        {"in-out 2, second half", EaseInOut::create(move(), 2.0f), 0.75f, 0.875f},
        {"in-out 3", EaseInOut::create(move(), 3.0f), 0.25f, 0.0625f},
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.name);
        EXPECT_NEAR(s.ease->ease(s.t), s.expected, 1e-6);
        // Both ends are exact while the samples have a tolerance: an eased action can only land on
        // its target if the curve gives exactly 1 at the end.
        EXPECT_EQ(s.ease->ease(0.0f), 0.0f);
        EXPECT_EQ(s.ease->ease(1.0f), 1.0f);
    }
    // And through a node: an ease-in of rate 2 over 1 s is a quarter of the way at 0.5 s.
    node->setPosition(0.0f, 0.0f);
    node->runAction(EaseIn::create(MoveBy::create(1.0f, Vec2(100, 0)), 2.0f));
    // 31 frames are 0.5 s of counted time, and 0.5^2 * 100 = 25.
    frames(31);
    EXPECT_NEAR(node->getPositionX(), 25.0f, 1e-3);
}

TEST_F(ActionTiming, RepeatForeverKeepsASteadyPeriod) {
    std::vector<int> beats;
    int frame = 0;
    node->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.2f), CallFunc::create([&] { beats.push_back(frame); }))));
    // The loop variable is the one the callback refers to, so each beat notes the frame being run.
    for (frame = 1; frame <= 50; ++frame) frames(1);
    // The first beat comes at 12 + 1 = 13 and the others 12 frames apart. If each round took an
    // uncounted step of its own, the beats would be 13, 26, 39 and the rhythm would slip by a
    // frame per round.
    EXPECT_EQ(beats, (std::vector<int>{13, 25, 37, 49}));
    // An endless repeat never finishes by itself, so it still counts as running.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTiming, InstantsInASequenceFireInOrderOnTheStepTheirTimeComes) {
    std::vector<std::string> events;
    int frame = 0;
    // The text is copied because the parameter is gone when the callback fires. The list and the
    // frame number are taken by reference, so the callback sees the frame of that moment.
    auto mark = [&](const std::string& what) {
        return CallFunc::create([&events, &frame, what] { events.push_back(what + "@" + std::to_string(frame)); });
    };
    // Steps without length share a frame: "a", the hiding and "b" all fall in frame 1. The delay
    // of 0.5 s ends on frame 31, and showing the node and "c" follow in that same frame.
    node->runAction(Sequence::create(mark("a"), Hide::create(), mark("b"), DelayTime::create(0.5f), Show::create(),
                                     mark("c"), nullptr));
    for (frame = 1; frame <= 40; ++frame) {
        frames(1);
        // Has to be looked at during the loop, because the node is visible again by the end and
        // the hiding would go unnoticed.
        if (frame == 1) {
            EXPECT_FALSE(node->isVisible());
        }
    }
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(events, (std::vector<std::string>{"a@1", "b@1", "c@31"}));
}

}  // namespace
