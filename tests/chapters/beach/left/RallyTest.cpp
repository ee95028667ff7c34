// The beach view's ball rally, played as a player does: the pump dropped on the flat ball, then a
// finger swept over the screen while the ball is almost at full size.

#include "LeftFixture.h"
#include "chapters/beach/BeachFloorBall19.h"

namespace lefttest {
namespace {

using RallyTest = LeftTest;

TEST_F(RallyTest, FlatBallOpensItsCloseUpAndNoRallyStarts) {
    openBeach<BeachView19>();
    EXPECT_TRUE(shownIn("BeachView19", "woman"));
    EXPECT_TRUE(shownIn("BeachView19", "broken"));
    EXPECT_FALSE(shownIn("BeachView19", "ball"));
    seconds(3.0);
    EXPECT_FALSE(shownIn("BeachView19", "ball_only"));
    ASSERT_TRUE(tapIn("BeachView19", "touch", 0.3));
    EXPECT_EQ(topName(), "BeachFloorBall19");
}

}  // namespace
}  // namespace lefttest
