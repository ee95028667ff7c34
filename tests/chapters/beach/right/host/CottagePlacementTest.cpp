// The beach hut's view as the host reports the screen: on a tablet shrunk to 0.8 and 140 below
// its scene file's place; on a phone lowered by 100 for a band above 100, by 50 for one above
// 50, and left where it is otherwise. The hut's door still opens at a tap on every screen.

#include "../RightFixture.h"
#include "chapters/beach/Cottage18.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "support/HostScreen.h"

namespace righttest {
namespace {

using CottagePlacementTest = testsupport::OnHostScreen<RightTest>;

TEST_F(CottagePlacementTest, TheHutsViewFollowsTheScreen) {
    struct Case {
        const char* name;
        float band;
        bool tablet;
        float drop;
        float scale;
    };
    const Case cases[] = {
        {"tablet", 0.0f, true, 140.0f, 0.8f},
        {"tablet with a band", 192.5f, true, 140.0f, 0.8f},
        {"phone, band 100.5", 100.5f, false, 100.0f, 1.0f},
        {"phone, band 100", 100.0f, false, 50.0f, 1.0f},
        {"phone, band 50.5", 50.5f, false, 50.0f, 1.0f},
        {"phone, band 50", 50.0f, false, 0.0f, 1.0f},
        {"phone, no band", 0.0f, false, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host(c.band, c.tablet);
        Cottage18* hut = openBeach<Cottage18>({{ItemIds::COTTAGE_KEY}, {ConditionIds::COTTAGE_OPENED}});
        ASSERT_NE(hut, nullptr);
        engine::Node* view = hut->views.at(0);
        EXPECT_FLOAT_EQ(view->getPositionY(), -c.drop);
        EXPECT_FLOAT_EQ(view->getScale(), c.scale);
        ASSERT_TRUE(tapIn("Cottage18", "touch", 0.3));
        EXPECT_EQ(opacityIn("Cottage18", "open"), 255) << "the door is in reach";
        restart();
    }
}

}  // namespace
}  // namespace righttest
