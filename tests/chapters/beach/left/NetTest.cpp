// The net below the beach view and the view through the binoculars: the binoculars dropped on the
// net zoom into it and, on the black fade, show the dolphins jumping one by one in the guitar
// case's order; the dolphins of the beach view and the net jump together.

#include "LeftFixture.h"
#include "chapters/beach/BeachNet19.h"
#include "chapters/beach/BeachNetBinoculars19.h"
#include "chapters/beach/GuitarCaseInput20.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace lefttest {
namespace {

using NetTest = LeftTest;

// A missing node reads as -1 instead of crashing the test. The callers compare a later height with
// a rest height read earlier, so only the difference matters and not where the scene file puts the
// node.
float yOf(const std::string& layer, const std::string& node) {
    engine::Node* n = engine::Driver::find("GameScene/layer/" + layer + "/front/" + node);
    return n ? n->getPositionY() : -1.0f;
}

// With the pump and item 1087 used and the rally won, the beach view's junction leads to the net,
// so the net is reached by a tap as in play.
TEST_F(NetTest, BinocularsZoomIntoTheNetAndStayInTheBar) {
    startBeach({{ItemIds::BEACH_AIR_PUMP, 1087}, {ConditionIds::RALLY_WON}}, {1087, ItemIds::BEACH_BINOCULARS});
    pushOver<BeachView19>();
    ASSERT_TRUE(tapIn("BeachView19", "touch", 0.3));
    ASSERT_EQ(topName(), "BeachNet19");
    engine::Node* view = engine::Driver::find("GameScene/layer/BeachNet19/front");
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->getScale(), BeachNet19::REST_SCALE);

    // The second look shows that the binoculars were not consumed and that the net is back at its
    // rest scale, ready to zoom again.
    for (int look = 0; look < 2; ++look) {
        SCOPED_TRACE(look);
        // The binoculars are not marked as used, so the net growing past its rest scale is the
        // sign that the drop has taken.
        ASSERT_NO_FATAL_FAILURE(useOn(ItemIds::BEACH_BINOCULARS, "BeachNet19", "touch", true,
                                      [view] { return view->getScale() > BeachNet19::REST_SCALE; }));
        // At 0.9 s the zoom has nearly reached its full scale with the net still on top. By 1.5 s
        // the binocular view covers it and the net underneath is already back at rest.
        seconds(0.9);
        EXPECT_NEAR(view->getScale(), BeachNet19::ZOOM_SCALE, 0.05);
        EXPECT_EQ(topName(), "BeachNet19");
        seconds(0.6);
        ASSERT_EQ(topName(), "BeachNetBinoculars19");
        EXPECT_FLOAT_EQ(view->getScale(), BeachNet19::REST_SCALE);
        EXPECT_FALSE(used(ItemIds::BEACH_BINOCULARS));
        seconds(1.6);
        back(0.4);
        ASSERT_EQ(topName(), "BeachNet19");
    }
}

TEST_F(NetTest, BinocularDolphinsJumpOneAtATimeInTheGuitarCaseOrder) {
    startBeach();
    pushOver<BeachNetBinoculars19>();
    const std::vector<int>& order = GuitarCaseInput20::CORRECT_ARRAY;
    ASSERT_EQ(order.size(), 6u);
    float rest[3];
    // Read 0.1 s after the opening, before the first jump starts at 0.5 s, so these are true rest
    // heights.
    for (int d = 0; d < 3; ++d) rest[d] = yOf("BeachNetBinoculars19", std::to_string(d + 1));
    // pushOver ran 0.1 s; each jump is at its top from 1.2 s to 1.4 s after its start.
    double now = 0.1;
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (size_t k = 0; k < order.size(); ++k) {
            // Jumps start 3.5 s apart from 0.5 s into a cycle of 24.1 s, and 1.3 s is the middle
            // of the time at the top. The first top is at 1.8 s, the sixth at 19.3 s, and the
            // second cycle's first at 25.9 s.
            const double top = 24.1 * cycle + 0.5 + 3.5 * static_cast<double>(k) + 1.3;
            seconds(top - now);
            now = top;
            // All three dolphins are measured at every top, so a second one jumping along fails as
            // surely as the wrong one. Dolphins count from 1, the rest heights from 0.
            for (int d = 1; d <= 3; ++d) {
                const float rise = yOf("BeachNetBinoculars19", std::to_string(d)) - rest[d - 1];
                if (d == order[k])
                    EXPECT_NEAR(rise, 300.0f, 1.0f) << "cycle " << cycle << " jump " << k;
                else
                    EXPECT_NEAR(rise, 0.0f, 1.0f) << "cycle " << cycle << " jump " << k << " dolphin " << d;
            }
        }
    }
}

TEST_F(NetTest, BinocularViewRestartsFromItsFirstJumpOnEveryOpening) {
    startBeach();
    pushOver<BeachNetBinoculars19>();
    // Leaves during the third jump, which started at 7.5 s. A view that went on from there would
    // not have the first dolphin at its top 1.8 s after the new opening.
    seconds(9.0);
    back(0.4);
    pushOver<BeachNetBinoculars19>();
    const int first = GuitarCaseInput20::CORRECT_ARRAY.front();
    const float rest = yOf("BeachNetBinoculars19", std::to_string(first));
    seconds(1.7);
    EXPECT_NEAR(yOf("BeachNetBinoculars19", std::to_string(first)) - rest, 300.0f, 1.0f);
}

TEST_F(NetTest, NetAndBeachDolphinsJumpTogether) {
    startBeach();
    pushOver<BeachNet19>();
    float rest[3];
    for (int d = 0; d < 3; ++d) rest[d] = yOf("BeachNet19", std::to_string(d + 1));
    // Two cycles of 4.1 s; at the top 0.5 + 1.3 s into each.
    seconds(1.7);
    for (int d = 0; d < 3; ++d) EXPECT_NEAR(yOf("BeachNet19", std::to_string(d + 1)) - rest[d], 80.0f, 1.0f);
    seconds(4.1);
    for (int d = 0; d < 3; ++d) EXPECT_NEAR(yOf("BeachNet19", std::to_string(d + 1)) - rest[d], 80.0f, 1.0f);
    back(0.4);

    pushOver<BeachView19>();
    const char* const names[] = {"iruka1", "iruka2", "iruka3"};
    for (int d = 0; d < 3; ++d) rest[d] = yOf("BeachView19", names[d]);
    EXPECT_EQ(opacityIn("BeachView19", "iruka1"), 0);
    seconds(1.7);
    for (int d = 0; d < 3; ++d) {
        EXPECT_NEAR(yOf("BeachView19", names[d]) - rest[d], 50.0f, 1.0f);
        EXPECT_EQ(opacityIn("BeachView19", names[d]), 255);
    }
    // One frame shown at a time: frame 3 at 1.2 s into the jump.
    engine::Node* dolphin = nodeIn("BeachView19", "iruka1");
    int shown = 0;
    for (int n = 1; n <= 6; ++n) shown += dolphin->getChildByName(std::to_string(n))->isVisible() ? n : 0;
    EXPECT_EQ(shown, 3);
    // This is 4.2 s after the opening, 0.1 s into the second cycle and before its jump starts at
    // 0.5 s.
    seconds(2.4);
    EXPECT_EQ(opacityIn("BeachView19", "iruka1"), 0) << "faded out at the end of the cycle";
}

TEST_F(NetTest, SecondUseDuringTheZoomOpensTheViewOnce) {
    startBeach({}, {ItemIds::BEACH_BINOCULARS});
    auto* net = pushOver<BeachNet19>();
    ASSERT_NO_FATAL_FAILURE(select(ItemIds::BEACH_BINOCULARS));
    ASSERT_TRUE(tapIn("BeachNet19", "touch", 0.3));
    // The tap has started the zoom, so the net refuses another use. Calling mix directly goes past
    // that check and shows that mix itself ignores the repeat.
    EXPECT_FALSE(net->canMix());
    net->mix();
    seconds(1.5);
    ASSERT_EQ(topName(), "BeachNetBinoculars19");
    // The room, the net and one binocular view. The further 2 s would let a late second push show
    // up as a depth of 4.
    EXPECT_EQ(depth(), 3u);
    seconds(2.0);
    EXPECT_EQ(depth(), 3u);
}

TEST_F(NetTest, LeavingDuringTheZoomShowsNoViewOverTheRoom) {
    startBeach({}, {ItemIds::BEACH_BINOCULARS});
    pushOver<BeachNet19>();
    ASSERT_NO_FATAL_FAILURE(select(ItemIds::BEACH_BINOCULARS));
    ASSERT_TRUE(tapIn("BeachNet19", "touch", 0.1));
    // The net is removed 0.1 s into the zoom, while opening the binocular view is still pending.
    // The 3 s wait outlasts the 1.5 s in which that view would have come up, and a depth of 1
    // means the room alone.
    game()->removeObjectLayer();
    seconds(3.0);
    EXPECT_EQ(topName(), "Beach17_20");
    EXPECT_EQ(depth(), 1u);
}

}  // namespace
}  // namespace lefttest
