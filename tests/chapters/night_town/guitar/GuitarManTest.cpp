// The guitar player in the lobby: the case's lock while it is unsolved, the case opening once a
// second after the solve, the cleaner's tip inside.

#include "chapters/night_town/GuitarCaseInput2.h"
#include "chapters/night_town/GuitarMan2.h"
#include "GuitarFixture.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace guitartest {
namespace {

const std::string MAN = "GameScene/layer/GuitarMan2/front/";

class GuitarManTest : public GuitarTest {};

TEST_F(GuitarManTest, TheClosedCaseOpensItsLock) {
    push(GuitarMan2::create());
    seconds(0.1);
    EXPECT_FALSE(node(MAN + "item")->isVisible());
    ASSERT_TRUE(tapPath(MAN + "touch"));
    EXPECT_NE(top<GuitarCaseInput2>(), nullptr);
}

TEST_F(GuitarManTest, TheSolvedLockOpensTheCaseOnceAndTheTipIsTaken) {
    complete(ConditionIds::LOBBY_GUITAR_CASE_LOCK_SOLVED);
    push(GuitarMan2::create());
    EXPECT_TRUE(isComplete(ConditionIds::LOBBY_GUITAR_CASE_OPENED));
    seconds(0.9);
    EXPECT_FALSE(node(MAN + "open")->isVisible());
    seconds(0.2);
    EXPECT_TRUE(node(MAN + "open")->isVisible());
    EXPECT_FALSE(node(MAN + "touch")->isVisible());
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_LIGHT), 1);
    EXPECT_TRUE(node(MAN + "item")->isVisible());

    // A later visit shows the case closed; a tap opens it at once, the tip still inside.
    play->removeObjectLayer();
    seconds(0.1);
    push(GuitarMan2::create());
    seconds(1.5);
    EXPECT_FALSE(node(MAN + "open")->isVisible());
    ASSERT_TRUE(tapPath(MAN + "touch"));
    EXPECT_TRUE(node(MAN + "open")->isVisible());
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_LIGHT), 2);
    EXPECT_EQ(top<GuitarCaseInput2>(), nullptr);
    ASSERT_TRUE(tapPath(MAN + "item"));
    seconds(1.0);
    EXPECT_TRUE(got(ItemIds::CLEANER_TIP));
}

}  // namespace
}  // namespace guitartest
