// The telephone box of the left view played through the driver: the key turns in its lock, the
// box opens by itself 1 s after the lock leaves, the scissors cut the woman's call under a black
// overlay, and the floor with the cutter can then be opened.

#include "TownFixture.h"
#include "chapters/evening_town/TelephoneBox23.h"
#include "chapters/evening_town/TelephoneBoxKey23.h"
#include "chapters/evening_town/TelephoneCall23.h"
#include "chapters/evening_town/TelephoneFloor23.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace eveningtown {
namespace {

using SM = SoundManager::fileName;
// Follows the box through its stages: locked, opened with the woman inside, and empty with the
// cutter on the floor. The "touch" node of the box serves all of them, leading to the keyhole, the
// call or the floor according to the items used. A box entered later is drawn shut even after its
// opening was recorded, so one tap opens the door and the next leads on. The opening by itself
// belongs to a used key whose opening condition is still open.
constexpr const char* BOX = "TelephoneBox23";
constexpr const char* KEYHOLE = "TelephoneBoxKey23";
constexpr const char* CALL = "TelephoneCall23";

using TelephoneBoxTest = TownTest;

TEST_F(TelephoneBoxTest, TheKeyOpensTheBoxTheScissorsSendTheWomanAwayAndTheFloorOpens) {
    startEvening({}, {ItemIds::EVENING_PHONE_BOX_KEY, ItemIds::EVENING_SCISSORS});
    ASSERT_TRUE(tapWall(LEFT, "telephone", 0.2));
    ASSERT_TRUE(onTop(BOX));
    EXPECT_TRUE(shownIn(BOX, "key"));
    EXPECT_TRUE(shownIn(BOX, "woman_close"));
    EXPECT_FALSE(shownIn(BOX, "open"));
    EXPECT_FALSE(shownIn(BOX, "item"));

    ASSERT_TRUE(tapIn(BOX, "touch", 0.2));
    ASSERT_TRUE(onTop(KEYHOLE));
    ASSERT_TRUE(tapIn(KEYHOLE, "touch", 0.2));
    // The wrong item goes first, while the lock is still untouched, so a lock that took any item
    // would be caught here.
    dragOnto(ItemIds::EVENING_SCISSORS, KEYHOLE, "touch");
    EXPECT_FALSE(used(ItemIds::EVENING_SCISSORS)) << "only the key turns";
    // Returns 0.05 s after the key is used, and the waits below add up from there: 1.25 s, 2.65 s,
    // 5.15 s and 6.15 s. The third falls between the lock leaving at 5 s and the box opening 1 s
    // later.
    dropAndWait(ItemIds::EVENING_PHONE_BOX_KEY, KEYHOLE, "touch", [] { return used(ItemIds::EVENING_PHONE_BOX_KEY); });
    seconds(1.2);
    EXPECT_EQ(opacityIn(KEYHOLE, "1"), 255);
    EXPECT_FALSE(tapPath("GameScene/footer/back"));
    seconds(1.4);
    EXPECT_EQ(played(SM::DOOR_OPEN_LIGHT), 1);
    seconds(2.5);
    ASSERT_TRUE(onTop(BOX)) << "the lock leaves at 5 s";
    EXPECT_FALSE(shownIn(BOX, "key"));
    EXPECT_FALSE(complete(ConditionIds::EVENING_PHONE_BOX_OPENED));
    seconds(1.0);
    EXPECT_TRUE(complete(ConditionIds::EVENING_PHONE_BOX_OPENED));
    EXPECT_EQ(saved("Condition.csv", ConditionIds::EVENING_PHONE_BOX_OPENED, "isComplate"), "1");
    EXPECT_TRUE(shownIn(BOX, "open"));
    EXPECT_TRUE(shownIn(BOX, "woman_open"));
    EXPECT_FALSE(shownIn(BOX, "woman_close"));
    EXPECT_EQ(played(SM::DOOR_OPEN), 1);

    ASSERT_TRUE(tapIn(BOX, "touch", 0.2));
    ASSERT_TRUE(onTop(CALL));
    ASSERT_TRUE(tapIn(CALL, "touch", 0.2));
    EXPECT_FALSE(used(ItemIds::EVENING_SCISSORS)) << "a tap with nothing held cuts nothing";
    // The clock starts anew with the scissors: the checks below stand at 2.55 s, 4.05 s, 5.05 s
    // and 7.05 s.
    dropAndWait(ItemIds::EVENING_SCISSORS, CALL, "touch", [] { return used(ItemIds::EVENING_SCISSORS); });
    EXPECT_EQ(played(SM::GREATE), 1);
    engine::ui::ImageView* white = game()->white;
    seconds(2.5);
    EXPECT_GT(white->getOpacity(), 0) << "the overlay darkens from 2 s";
    // The overlay node is called white but is tinted black for this scene, so its colour is
    // checked along with its opacity.
    EXPECT_EQ(white->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_TRUE(onTop(CALL));
    EXPECT_EQ(played(SM::SCISSORS), 0);
    seconds(1.5);
    ASSERT_TRUE(onTop(BOX)) << "popped at 4 s under the black overlay";
    EXPECT_EQ(played(SM::SCISSORS), 1);
    EXPECT_EQ(white->getOpacity(), 255);
    EXPECT_FALSE(shownIn(BOX, "woman_open"));
    EXPECT_FALSE(shownIn(BOX, "woman_close"));
    EXPECT_TRUE(shownIn(BOX, "item")) << "the cutter on the floor";
    seconds(1.0);
    EXPECT_EQ(played(SM::DOWN_MAN), 1);
    seconds(2.0);
    EXPECT_EQ(white->getOpacity(), 0) << "clear at 7 s";
    ASSERT_TRUE(tapIn(BOX, "touch", 0.2));
    EXPECT_NE(top<TelephoneFloor23>(), nullptr);
    back();
    back();
    // Two steps back, from the floor and from the box, uncover the room, whose left wall must now
    // have lost both the key and the woman.
    EXPECT_FALSE(shownOnWall(LEFT, "key"));
    EXPECT_FALSE(shownOnWall(LEFT, "woman_telephone"));
    EXPECT_TRUE(faultLines().empty()) << faultLines().front();
}

TEST_F(TelephoneBoxTest, BeforeTheKeyEveryTapOpensTheLockAndALaterVisitStartsShut) {
    openEvening<TelephoneBox23>({}, {ItemIds::EVENING_PHONE_BOX_KEY});
    // Twice, because leaving the keyhole without using the key must change nothing: the same tap
    // opens it again.
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(tapIn(BOX, "touch", 0.2));
        ASSERT_TRUE(onTop(KEYHOLE));
        back();
    }
    // After the key and its opening: shut again, the first tap opens the door only.
    Item* key = ItemManager::getInstance()->getItem(ItemIds::EVENING_PHONE_BOX_KEY);
    // Key and opening are both set through the managers, and the box is left and pushed anew, so
    // the new one starts from a finished opening.
    key->use();
    ProgressManager::getInstance()->complateCondition(ConditionIds::EVENING_PHONE_BOX_OPENED);
    back();
    engine::AudioEngine::getInstance().clearPlayed();
    pushOver<TelephoneBox23>();
    EXPECT_FALSE(shownIn(BOX, "open"));
    EXPECT_FALSE(shownIn(BOX, "key"));
    EXPECT_TRUE(shownIn(BOX, "woman_close"));
    // Longer than the 1 s after which a box with its opening still to come would open.
    seconds(1.5);
    EXPECT_FALSE(shownIn(BOX, "open")) << "no second opening by itself";
    ASSERT_TRUE(tapIn(BOX, "touch", 0.2));
    EXPECT_EQ(depth(), 2u);
    EXPECT_TRUE(shownIn(BOX, "open"));
    EXPECT_TRUE(shownIn(BOX, "woman_open"));
    EXPECT_FALSE(shownIn(BOX, "woman_close"));
    EXPECT_EQ(played(SM::DOOR_OPEN), 1);
    // The second tap passes the open door; with the scissors unused it leads to the call and not
    // to the floor.
    ASSERT_TRUE(tapIn(BOX, "touch", 0.2));
    EXPECT_NE(top<TelephoneCall23>(), nullptr) << "the woman is still there";
}

TEST_F(TelephoneBoxTest, AKeyUsedBeforeTheBoxOpenedOpensItAtTheNextVisit) {
    // The key is used but the opening condition is left out, the state of a game that ended within
    // the second between the two.
    openEvening<TelephoneBox23>({{ItemIds::EVENING_PHONE_BOX_KEY}, {}}, {ItemIds::EVENING_PHONE_BOX_KEY});
    EXPECT_FALSE(complete(ConditionIds::EVENING_PHONE_BOX_OPENED));
    EXPECT_FALSE(shownIn(BOX, "open"));
    seconds(1.0);
    EXPECT_TRUE(complete(ConditionIds::EVENING_PHONE_BOX_OPENED));
    EXPECT_TRUE(shownIn(BOX, "open"));
    EXPECT_EQ(played(SM::DOOR_OPEN), 1);
}

TEST_F(TelephoneBoxTest, AfterTheScissorsTheCutterShowsOnlyUntilTakenAndTheFloorStillOpens) {
    // The cutter is among the items picked up, which separates this from the state right after the
    // call, where the floor still shows it.
    openEvening<TelephoneBox23>(
        {{ItemIds::EVENING_PHONE_BOX_KEY, ItemIds::EVENING_SCISSORS}, {ConditionIds::EVENING_PHONE_BOX_OPENED}},
        {ItemIds::EVENING_PHONE_BOX_KEY, ItemIds::EVENING_SCISSORS, ItemIds::EVENING_CUTTER});
    EXPECT_FALSE(shownIn(BOX, "woman_close"));
    ASSERT_TRUE(tapIn(BOX, "touch", 0.2));
    EXPECT_TRUE(shownIn(BOX, "open"));
    EXPECT_FALSE(shownIn(BOX, "woman_open"));
    EXPECT_FALSE(shownIn(BOX, "item")) << "the cutter was taken";
    ASSERT_TRUE(tapIn(BOX, "touch", 0.2));
    EXPECT_NE(top<TelephoneFloor23>(), nullptr);
}

TEST_F(TelephoneBoxTest, ARedrawWhileTheOpeningWaitsOpensTheBoxOnce) {
    openEvening<TelephoneBox23>({{ItemIds::EVENING_PHONE_BOX_KEY}, {}}, {ItemIds::EVENING_PHONE_BOX_KEY});
    // The opening is due after 1 s, so the push and pop that follow redraw the box while it is
    // still waiting.
    seconds(0.3);
    pushOver<TelephoneFloor23>();
    back(0.2);
    ASSERT_TRUE(onTop(BOX));
    seconds(1.0);
    EXPECT_TRUE(shownIn(BOX, "open"));
    EXPECT_EQ(played(SM::DOOR_OPEN), 1) << "one opening, not one per redraw";
    // Leaves time for a second opening, had the redraw started one of its own, to be heard.
    seconds(1.5);
    EXPECT_EQ(played(SM::DOOR_OPEN), 1);
}

}  // namespace
}  // namespace eveningtown
