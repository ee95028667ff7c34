// The lobby's three close-ups: the cleaner's hose, the woman's suitcase, the rope's cut.

#include "LobbyFixture.h"
#include "chapters/night_town/Cleaner2.h"
#include "chapters/night_town/Hotel2.h"
#include "chapters/night_town/Rope2.h"
#include "chapters/night_town/SuitcaseWoman2.h"
#include "chapters/night_town/WomanHeel2.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace lobbytest {
namespace {

using CleanerTest = LobbyTest;
using SuitcaseTest = LobbyTest;
using RopeTest = LobbyTest;

// Opens a close-up over the night town with openOver, which takes the progress made so far and
// then the items already got, and plays it by taps and drags. Timed steps are sampled shortly
// before and shortly after they are due, so the waits follow the delays in the layers. Pictures
// are read by layer name and node name, and sounds are counted to show that a step ran once.
// Several tests also leave a layer and look again, to tell what is kept as progress from what is
// only the state of one visit.
TEST_F(CleanerTest, TheTipBecomesTheHoseAndTheEmptyPaperArrivesAtFiveSeconds) {
    openOver<Cleaner2>();
    ASSERT_TRUE(tapIn("Cleaner2", "touch"));
    EXPECT_EQ(opacityIn("Cleaner2", "hose"), 0) << "a tap with nothing held does nothing";
    dragOnto(ItemIds::CLEANER_TIP, "Cleaner2", "touch");
    EXPECT_FALSE(buttonsShown());
    EXPECT_EQ(played(SoundManager::fileName::GREATE), 1);
    // The two waits stand on either side of the fifth second: no paper after 4.0 s, the paper got
    // by 5.3 s.
    seconds(4.0);
    EXPECT_FALSE(got(ItemIds::EMPTY_PAPER));
    EXPECT_EQ(played(SoundManager::fileName::CLEANER), 1);
    seconds(1.3);
    EXPECT_TRUE(got(ItemIds::EMPTY_PAPER));
    EXPECT_TRUE(used(ItemIds::CLEANER_TIP));
    EXPECT_EQ(opacityIn("Cleaner2", "paper"), 0);
    closeItemView();
    back();
}

TEST_F(CleanerTest, AReopenedFloorShowsTheHoseFitted) {
    // Nothing is dragged in this test, so the full opacity comes from the progress alone, without
    // the fitting being played.
    openOver<Cleaner2>({{ItemIds::CLEANER_TIP}, {}}, {ItemIds::EMPTY_PAPER});
    EXPECT_EQ(opacityIn("Cleaner2", "hose"), 255);
}

TEST_F(SuitcaseTest, TheSuitcaseOpensOnEveryVisitAndTheSniperIsTakenOnce) {
    openOver<SuitcaseWoman2>();
    EXPECT_FALSE(shownIn("SuitcaseWoman2", "item"));
    EXPECT_FALSE(shownIn("SuitcaseWoman2", "open"));
    ASSERT_TRUE(tapIn("SuitcaseWoman2", "touch"));
    EXPECT_TRUE(shownIn("SuitcaseWoman2", "open"));
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_LIGHT), 1);
    ASSERT_TRUE(tapIn("SuitcaseWoman2", "item", 1.0));
    EXPECT_TRUE(got(ItemIds::RIFLE));
    closeItemView();
    back();
    // A new layer is created, so the open lid is forgotten, while the taken rifle stays recorded
    // and its picture stays hidden.
    game()->addObjectLayer(SuitcaseWoman2::create());
    seconds(0.1);
    EXPECT_FALSE(shownIn("SuitcaseWoman2", "open")) << "closed again";
    ASSERT_TRUE(tapIn("SuitcaseWoman2", "touch"));
    EXPECT_TRUE(shownIn("SuitcaseWoman2", "open"));
    EXPECT_FALSE(shownIn("SuitcaseWoman2", "item"));
}

TEST_F(SuitcaseTest, TheHeelPicturesChangeWhenTheHeelCloseUpIsLeft) {
    openOver<SuitcaseWoman2>({}, {ItemIds::BOND});
    EXPECT_FALSE(shownIn("SuitcaseWoman2", "bond")) << "the bond was taken";
    EXPECT_FALSE(shownIn("SuitcaseWoman2", "white"));
    ASSERT_TRUE(tapIn("SuitcaseWoman2", "heel_touch"));
    ASSERT_NE(top<WomanHeel2>(), nullptr);
    dragOnto(ItemIds::BOND, "WomanHeel2", "touch");
    seconds(3.0);
    ASSERT_TRUE(complete(ConditionIds::HEEL_GLUED));
    // HEEL_GLUED is already recorded at this point, so the old picture shows that progress alone
    // does not redraw a covered layer; the change appears once back() uncovers it.
    EXPECT_FALSE(shownIn("SuitcaseWoman2", "white")) << "not redrawn while covered";
    back();
    ASSERT_NE(top<SuitcaseWoman2>(), nullptr);
    EXPECT_TRUE(shownIn("SuitcaseWoman2", "white"));
    EXPECT_FALSE(shownIn("SuitcaseWoman2", "heel"));
}

TEST_F(RopeTest, TheWrongItemIsRefusedAndTheKnifeCutsThenPopsAtThreeSeconds) {
    openOver<Hotel2>();
    ASSERT_TRUE(tapIn("Hotel2", "center"));
    ASSERT_NE(top<Rope2>(), nullptr);
    // A refusal shows in two ways: the rope stays whole and the item is not marked used.
    dragOnto(ItemIds::CLEANER_TIP, "Rope2", "touch");
    EXPECT_TRUE(shownIn("Rope2", "rope"));
    EXPECT_FALSE(used(ItemIds::CLEANER_TIP));
    ASSERT_TRUE(tapIn("Rope2", "item", 1.0));
    EXPECT_TRUE(got(ItemIds::BOND));
    closeItemView();
    dragOnto(ItemIds::KNIFE, "Rope2", "touch");
    EXPECT_TRUE(used(ItemIds::KNIFE));
    // After the knife is dropped the rope is whole at 1.7 s, cut at 2.1 s with the close-up still
    // on top, and the close-up is gone by 3.2 s.
    seconds(1.7);
    EXPECT_TRUE(shownIn("Rope2", "rope"));
    seconds(0.4);
    EXPECT_FALSE(shownIn("Rope2", "rope"));
    EXPECT_EQ(played(SoundManager::fileName::KNIFE), 1);
    ASSERT_NE(top<Rope2>(), nullptr);
    seconds(1.1);
    ASSERT_NE(top<Hotel2>(), nullptr) << "the rope popped itself";
    EXPECT_FALSE(shownIn("Hotel2", "rope"));
    EXPECT_FALSE(shownIn("Hotel2", "bond"));
}

}  // namespace
}  // namespace lobbytest
