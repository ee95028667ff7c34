// "Test, then animate" uses of the right wall started twice before the first one's input block
// takes hold (a drop and a tap in the same frame): each runs once.

#include "RightFixture.h"
#include "chapters/beach/BoatYarn18.h"
#include "chapters/beach/Safer18.h"
#include "data/ItemIds.h"

namespace righttest {
namespace {

using SM = SoundManager::fileName;
using OneShotTest = RightTest;

TEST_F(OneShotTest, TheLineIsCutOnce) {
    openBeach<BoatYarn18>({{1098}, {}}, {ItemIds::BEACH_SCISSORS});
    select(ItemIds::BEACH_SCISSORS);
    auto* yarn = top<BoatYarn18>();
    ASSERT_TRUE(yarn->canMix());
    yarn->mix();
    yarn->mix();
    seconds(6.2);
    EXPECT_EQ(played(SM::SCISSORS), 1);
    EXPECT_EQ(played(SM::DOWN_MAN), 1);
    EXPECT_EQ(depth(), 1u) << "one pop: the room is left on top";
}

TEST_F(OneShotTest, ThePieceFallsOffOnceAndCanBeTriedAgain) {
    openBeach<Safer18>({}, {ItemIds::SURFBOARD_BROKEN});
    select(ItemIds::SURFBOARD_BROKEN);
    auto* safer = top<Safer18>();
    safer->mix();
    safer->mix();
    seconds(2.1);
    EXPECT_NEAR(nodeIn("Safer18", "parts")->getPositionY(), Safer18::PIECE_Y - Safer18::FALL_DROP, 0.01)
        << "one fall of 100";
    seconds(0.5);
    EXPECT_TRUE(buttonsShown());
    select(ItemIds::SURFBOARD_BROKEN);
    ASSERT_TRUE(tapIn("Safer18", "touch", 0.1));
    EXPECT_FALSE(buttonsShown()) << "after the fall the piece may be tried again";
}

}  // namespace
}  // namespace righttest
