// The evening beach's front view (view 29) played through the driver from set progress: the bench
// and its plate, the wedding's venue, board, scene, man, host and book, the flower handed to the
// man for the ice cone, and the star floor's mermaid; each re-entered after its step.

#include <string>
#include <vector>

#include "BeachRoomFixture.h"
#include "chapters/evening_beach/BeachChair29.h"
#include "chapters/evening_beach/StarFloor29.h"
#include "chapters/evening_beach/WeddingMan29.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace eveningbeach {
namespace {

constexpr int FRONT = 0;
constexpr const char* MAN = "WeddingMan29";

class FrontViewTest : public BeachRoomTest {
protected:
    // From the beach's front to the wedding man, as a player taps the way.
    void walkToTheMan() {
        // Leaves the venue, the wedding and the man stacked over the beach, so a test needs three
        // back() calls to stand on the beach again. A failed ASSERT in here ends only this helper;
        // the calling test runs on.
        ASSERT_TRUE(tapBeach(FRONT, "wedding", 0.2));
        ASSERT_TRUE(tapIn("Venue29", "wedding", 0.2));
        ASSERT_TRUE(tapIn("WeddingView29", "man", 0.2));
        ASSERT_TRUE(namedOnTop(MAN));
    }
};

TEST_F(FrontViewTest, EveryBranchOpensItsCloseUpWhateverTheProgress) {
    for (bool given : {false, true}) {
        SCOPED_TRACE(given ? "after the flower" : "before the flower");
        // The flower stands in both arguments: in the progress as already used, in the second list
        // as once picked up.
        if (given)
            enterBeach({{ItemIds::FLOWER}, {ConditionIds::BEACH_CHAIR_TINTED}}, {ItemIds::FLOWER});
        else
            enterBeach();
        ASSERT_TRUE(tapBeach(FRONT, "bench", 0.2));
        ASSERT_TRUE(tapIn("BenchPress29", "touch", 0.2));
        EXPECT_TRUE(namedOnTop("Plate29"));
        // Two layers to leave, the plate and then the bench press, before the beach can be tapped
        // again.
        back();
        back();
        ASSERT_TRUE(tapBeach(FRONT, "wedding", 0.2));
        ASSERT_TRUE(tapIn("Venue29", "board", 0.2));
        EXPECT_TRUE(namedOnTop("Board29"));
        back();
        ASSERT_TRUE(tapIn("Venue29", "wedding", 0.2));
        ASSERT_TRUE(tapIn("WeddingView29", "center", 0.2));
        ASSERT_TRUE(tapIn("WeddingHost29", "touch", 0.2));
        EXPECT_TRUE(namedOnTop("WeddingBook29"));
        back();
        back();
        ASSERT_TRUE(tapIn("WeddingView29", "man", 0.2));
        EXPECT_TRUE(namedOnTop(MAN));
        // Four layers up to the beach plus three close-ups make 4 + 3 = 7, which also shows that
        // the back() calls above left no close-up behind.
        EXPECT_EQ(depth(), 7u) << "town, fence, gate, beach, venue, wedding, man";
        restart();
    }
}

TEST_F(FrontViewTest, TheFlowerDroppedOnTheManFadesInAndComesBackAsTheIceCone) {
    enterBeach({}, {ItemIds::FLOWER});
    walkToTheMan();
    EXPECT_EQ(opacityIn(MAN, "flower"), 0);
    EXPECT_TRUE(shownIn(MAN, "flower")) << "seen through, not hidden";
    dragOnto(ItemIds::FLOWER, MAN, "touch");
    // Steps frame by frame, at most 120 / 60 = 2 s, until the sound tells that the man has taken
    // the flower. The times below then count from the exchange and not from the length of the
    // drag.
    for (int frame = 0; frame < 120 && played(SoundManager::fileName::GREATE) == 0; ++frame) seconds(1.0 / 60);
    ASSERT_EQ(played(SoundManager::fileName::GREATE), 1);
    EXPECT_FALSE(buttonsShown());
    seconds(1.0);
    EXPECT_EQ(opacityIn(MAN, "flower"), 255);
    EXPECT_FALSE(used(ItemIds::FLOWER)) << "still in the bar while he takes it";
    // The picture is full after 1.0 s, but the item changes hands later: by 1.0 + 1.05 = 2.05 s
    // after the sound the flower must be used and the cone got.
    seconds(1.05);
    EXPECT_TRUE(used(ItemIds::FLOWER));
    EXPECT_TRUE(got(ItemIds::ICE_CONE));
    EXPECT_EQ(saved("Item.csv", ItemIds::FLOWER, "isUse"), "1");
    closeItemView();
    seconds(0.5);
    // Every picture of the wedding shows the flower from now on.
    back();
    EXPECT_TRUE(shownIn("WeddingView29", "flower"));
    back();
    EXPECT_TRUE(shownIn("Venue29", "flower"));
    ASSERT_TRUE(tapIn("Venue29", "board", 0.2));
    EXPECT_TRUE(shownIn("Board29", "flower"));
    back();
    back();
    EXPECT_TRUE(shownOnBeach(FRONT, "flower"));
    walkToTheMan();
    // On a new visit the used flower alone decides the picture, so it is opaque without a second
    // exchange.
    EXPECT_EQ(opacityIn(MAN, "flower"), 255) << "at once";
    ASSERT_TRUE(tapIn(MAN, "touch", 0.5));
    EXPECT_EQ(played(SoundManager::fileName::GREATE), 1) << "nothing more to give";
}

TEST_F(FrontViewTest, TheManTakesOnlyTheFlowerAndAPlainTapWithItSelectedGivesIt) {
    enterBeach({}, {ItemIds::FLOWER, ItemIds::PENCIL_BROKEN});
    walkToTheMan();
    ASSERT_TRUE(tapIn(MAN, "touch", 0.3)) << "nothing selected";
    select(ItemIds::PENCIL_BROKEN);
    ASSERT_TRUE(tapIn(MAN, "touch", 0.3));
    EXPECT_EQ(played(SoundManager::fileName::GREATE), 0) << "another item does nothing";
    EXPECT_FALSE(got(ItemIds::ICE_CONE));
    select(ItemIds::FLOWER);
    // 2.2 s outlasts the exchange, which the drag test finds done 2.05 s after the sound; with a
    // shorter wait the cone might not have arrived yet.
    ASSERT_TRUE(tapIn(MAN, "touch", 2.2));
    EXPECT_TRUE(used(ItemIds::FLOWER));
    EXPECT_TRUE(got(ItemIds::ICE_CONE));
}

TEST_F(FrontViewTest, BeforeTheFlowerTheWeddingsPicturesShowNone) {
    enterBeach();
    EXPECT_FALSE(shownOnBeach(FRONT, "flower"));
    ASSERT_TRUE(tapBeach(FRONT, "wedding", 0.2));
    EXPECT_FALSE(shownIn("Venue29", "flower"));
    ASSERT_TRUE(tapIn("Venue29", "board", 0.2));
    EXPECT_FALSE(shownIn("Board29", "flower"));
    back();
    ASSERT_TRUE(tapIn("Venue29", "wedding", 0.2));
    EXPECT_FALSE(shownIn("WeddingView29", "flower"));
}

TEST_F(FrontViewTest, TheStarFloorShowsTheMermaidUntilTheChairIsTinted) {
    enterBeach();
    ASSERT_TRUE(tapBeach(FRONT, "star", 0.2));
    EXPECT_TRUE(shownIn("StarFloor29", "mermaid"));
    restart();
    // The condition is set without any item, so the mermaid's going hangs on the chair's puzzle
    // alone.
    enterBeach({{}, {ConditionIds::BEACH_CHAIR_TINTED}});
    ASSERT_TRUE(tapBeach(FRONT, "star", 0.2));
    EXPECT_FALSE(shownIn("StarFloor29", "mermaid"));
}

}  // namespace
}  // namespace eveningbeach
