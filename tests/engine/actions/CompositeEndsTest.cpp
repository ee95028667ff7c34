// Composites made only of instants, or nesting each other, end on the step their time runs out,
// with every member's effect applied exactly once.

#include <functional>
#include <string>
#include <vector>

#include "ActionsFixture.h"

using namespace engine;
using actions_test::ActionsFixture;

namespace {

class CompositeEnds : public ActionsFixture {};

// Expected frames are the length times 60 plus one, since the first step after runAction counts no
// time. A composite of instants has length 0 and must be idle after a single frame, also when it
// repeats zero times and calls nothing.
TEST_F(CompositeEnds, InstantOnlyAndNestedCompositesRunEachMemberOnceAndEndOnTime) {
    struct Case {
        std::string name;
        std::function<Action*(int*)> make;
        int frames;  // until idle
        int calls;
    };
    auto call = [](int* count) { return CallFunc::create([count] { ++*count; }); };
    std::vector<Case> cases = {
        {"Repeat of an instant", [&](int* n) { return Repeat::create(call(n), 3); }, 1, 3},
        {"Repeat zero times", [&](int* n) { return Repeat::create(call(n), 0); }, 1, 0},
        {"Spawn of instants", [&](int* n) { return Spawn::create(call(n), call(n), nullptr); }, 1, 2},
        {"Sequence of sequences", [&](int* n) {
             // 0.1 s + 0.1 s is 12 frames, plus the first: 13.
             return Sequence::create(Sequence::create(DelayTime::create(0.1f), call(n), nullptr),
                                     Sequence::create(DelayTime::create(0.1f), call(n), nullptr), nullptr);
         }, 13, 2},
        {"Repeat of a Spawn with a Sequence", [&](int* n) {
             // A Spawn lasts as long as its longest member, here 0.1 s and not 0.05 s, so four
             // rounds take 24 frames plus the first.
             return Repeat::create(Spawn::create(DelayTime::create(0.05f),
                                                 Sequence::create(DelayTime::create(0.1f), call(n), nullptr), nullptr), 4);
         }, 25, 4},
        {"seven tenths in steps of a tenth", [&](int* n) {
             // 0.7 s is 42 frames plus the first. Rounding in the summed floats must not cost a
             // frame or skip a call.
             Vector<FiniteTimeAction*> steps;
             for (int i = 0; i < 7; ++i) {
                 steps.pushBack(DelayTime::create(0.1f));
                 steps.pushBack(call(n));
             }
             return Sequence::create(steps);
         }, 43, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int count = 0;
        Action* action = c.make(&count);
        ASSERT_NE(action, nullptr);
        node->runAction(action);
        EXPECT_EQ(framesUntilIdle(), c.frames);
        EXPECT_EQ(count, c.calls);
    }
}

}  // namespace
