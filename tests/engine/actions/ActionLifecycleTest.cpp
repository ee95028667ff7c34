/*
 * Follows running actions through what happens to their node: entering and leaving the scene,
 * hiding, cleanup, and removal or stopping from inside one of its own callbacks. Time passes only
 * through the fixture's frames(). A new action's first step counts no time, so an action of d
 * seconds is done after d * 60 + 1 frames. Tests of removal use a node that counts its
 * destruction, and other tests hold references of their own so that a removed node can still be
 * examined.
 */
#include <string>
#include <vector>

#include "ActionsFixture.h"

using namespace engine;
using actions_test::ActionsFixture;

namespace {

class ActionLifecycle : public ActionsFixture {};

// Counts its destruction, so tests can see when a node really goes.
class Tracked : public Node {
public:
    // The caller gets an autoreleased node and owns no reference, so it must be added to a parent
    // before the frames run. The counter must outlive the node, since the destructor writes to it.
    static Tracked* create(int* deaths) {
        auto* node = new Tracked();
        node->_deaths = deaths;
        node->init();
        node->autoreleaseRef();
        return node;
    }
    ~Tracked() override { ++*_deaths; }
    int value = 7;

private:
    int* _deaths = nullptr;
};

TEST_F(ActionLifecycle, OffSceneNodesArePausedAndResumeWhenTheyEnter) {
    Node* loose = Node::create();
    loose->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    // Off the scene no step is taken at all, not even the uncounted first one, which is why the
    // next wait is 31 frames and not 30.
    frames(30);
    EXPECT_EQ(loose->getPositionX(), 0.0f);
    scene->addChild(loose);
    frames(31);  // the uncounted step, then 0.5 s
    EXPECT_NEAR(loose->getPositionX(), 30.0f, 1e-4);

    // Removed without cleanup: paused, kept; back in the scene: resumes.
    loose->retainRef();
    // Passing false keeps the actions. The extra reference keeps the node alive while no parent
    // holds it.
    loose->removeFromParentAndCleanup(false);
    frames(10);
    EXPECT_NEAR(loose->getPositionX(), 30.0f, 1e-4);
    EXPECT_EQ(loose->getNumberOfRunningActions(), 1u);
    scene->addChild(loose);
    // The scene holds the node again, so the test gives its own reference back.
    loose->releaseRef();
    // 31 + 30 = 61 counted from entering the scene: resuming costs no second uncounted step.
    frames(30);
    EXPECT_EQ(loose->getPositionX(), 60.0f);
}

TEST_F(ActionLifecycle, HiddenNodesKeepRunningTheirActions) {
    // Hiding differs from leaving the scene: the action runs on at its normal pace.
    node->setVisible(false);
    node->runAction(MoveTo::create(0.5f, Vec2(5, 5)));
    frames(31);
    EXPECT_EQ(node->getPosition(), Vec2(5, 5));
}

TEST_F(ActionLifecycle, CleanupStopsTheActionsOfTheWholeSubtree) {
    Node* child = Node::create();
    node->addChild(child);
    node->runAction(RepeatForever::create(RotateBy::create(1.0f, 360.0f)));
    child->runAction(FadeOut::create(2.0f));
    child->scheduleUpdate();
    frames(2);
    // Both references are needed for the checks after the removal, when the scene no longer keeps
    // the subtree alive.
    node->retainRef();
    child->retainRef();
    // Without an argument the removal does clean up, unlike removeFromParentAndCleanup(false)
    // above, and it reaches the child's actions and its scheduled update as well.
    node->removeFromParent();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(child->isUpdateScheduled());
    child->releaseRef();
    node->releaseRef();
}

TEST_F(ActionLifecycle, StoppingEverythingFromInsideASequenceEndsItThere) {
    bool laterStep = false;
    // The callback stops the sequence that is just being stepped, so the steps after it must not
    // run even though they would be due in the same frame.
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([this] { node->stopAllActions(); }),
                                     CallFunc::create([&] { laterStep = true; })));
    // A second action on the same node shows that stopping from inside a step ends the others too.
    // Its position is noted and compared ten frames later to see that nothing still moves it.
    node->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
    frames(20);
    EXPECT_FALSE(laterStep);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    float x = node->getPositionX();
    frames(10);
    EXPECT_EQ(node->getPositionX(), x);
}

TEST_F(ActionLifecycle, ANodeRemovedByItsOwnActionLivesUntilTheCallbackReturns) {
    int deaths = 0;
    Tracked* tracked = Tracked::create(&deaths);
    scene->addChild(tracked);
    int seen = 0;
    tracked->runAction(Sequence::create(CallFunc::create([&] {
        tracked->removeFromParent();
        seen = tracked->value;  // still alive here
    })));
    // A second action is still running when the first one removes the node, so the removal also
    // happens with work left for this node.
    tracked->runAction(MoveBy::create(1.0f, Vec2(1, 1)));
    frames(1);
    EXPECT_EQ(seen, 7);
    // Destruction is checked one frame after the removal; when exactly it happens within that time
    // is left open.
    frames(1);
    EXPECT_EQ(deaths, 1);
}

TEST_F(ActionLifecycle, RemoveSelfRemovesTheNodeAtItsTurn) {
    int deaths = 0;
    Tracked* tracked = Tracked::create(&deaths);
    scene->addChild(tracked);
    tracked->runAction(Sequence::create(FadeOut::create(0.5f), RemoveSelf::create()));
    // A fade of 0.5 s ends on frame 31, so after 30 frames the node is still in the scene. The
    // removal comes in the same frame as the end of the fade.
    frames(30);
    EXPECT_EQ(tracked->getParent(), scene);
    frames(1);
    EXPECT_EQ(scene->getChildrenCount(), 1u);  // only the fixture's node is left
    frames(1);
    EXPECT_EQ(deaths, 1);
}

TEST_F(ActionLifecycle, ActionsStartedDuringAFrameTakeTheirFirstStepOnTheNext) {
    node->setPosition(0.0f, 0.0f);
    // 1/6 s is 10 frames. With the callback's frame and the uncounted step before them, the move
    // arrives on frame 12.
    node->runAction(CallFunc::create([this] { node->runAction(MoveBy::create(1.0f / 6.0f, Vec2(10, 0))); }));
    frames(1);  // the callback runs; the move is only started
    EXPECT_EQ(node->getPositionX(), 0.0f);
    frames(1);  // the move's uncounted first step
    EXPECT_EQ(node->getPositionX(), 0.0f);
    frames(10);
    EXPECT_EQ(node->getPositionX(), 10.0f);
}

TEST_F(ActionLifecycle, TagsFindAndStopActions) {
    Action* a = MoveBy::create(1.0f, Vec2(1, 0));
    a->setTag(5);
    Action* b = ScaleTo::create(1.0f, 2.0f);
    b->setTag(6);
    node->runAction(a);
    node->runAction(b);
    EXPECT_EQ(node->getActionByTag(6), b);
    EXPECT_EQ(node->getActionByTag(9), nullptr);
    node->stopActionByTag(5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAction(b);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Both actions were stopped before any frame ran, so the move must not have taken even a first
    // step.
    frames(5);
    EXPECT_EQ(node->getPositionX(), 0.0f);
}

TEST_F(ActionLifecycle, AnActionRunsOnOneNodeAtATime) {
    Node* other = Node::create();
    scene->addChild(other);
    Action* move = MoveBy::create(1.0f, Vec2(1, 0));
    node->runAction(move);
    // The action still belongs to the first node. The second call is refused and logged, and the
    // action is not moved over.
    other->runAction(move);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(Log::contains("one node at a time"));
}

TEST_F(ActionLifecycle, BadInputIsLoggedAndGivesNull) {
    // A list of nothing but nulls holds no action, so no empty sequence is made. A null result may
    // go on to runAction, which answers null as well.
    EXPECT_EQ(Sequence::createWithActions({nullptr, nullptr}), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(EaseIn::create(nullptr, 2.0f), nullptr);
    EXPECT_EQ(node->runAction(nullptr), nullptr);
    EXPECT_TRUE(Log::contains("Sequence: no actions"));
}

}  // namespace
