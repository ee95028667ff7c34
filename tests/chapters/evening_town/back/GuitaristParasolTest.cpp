// The guitarist and parasol group of the evening town's back wall (view 24) played through the
// driver from set progress: the written note handed over, the chair's flower, the effector, the
// parasol pressed and closed with the swim ring, the ice on the stand in either order, the key.

#include "BackFixture.h"
#include "chapters/evening_town/Effector24.h"
#include "chapters/evening_town/GuitarChair24.h"
#include "chapters/evening_town/Guitarist24.h"
#include "chapters/evening_town/MusicNote24.h"
#include "chapters/evening_town/ParasolClose24.h"
#include "chapters/evening_town/ParasolOpen24.h"
#include "chapters/evening_town/ParasolView24.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "framework/ParasolPress.h"

namespace eveningback {
namespace {

// Plays the guitarist's and the parasol's close-ups step by step and checks what they show, what
// sounds they play and which items count as used or got. A test starts either on the wall through
// faceBack, tapping its way in, or with openEvening, which pushes one close-up directly. From
// there tapIn goes a layer deeper and back() returns, so later checks depend on the progress left
// by earlier steps. The constants are the layer names under which nodes are looked up. The fixture
// splits a press into touch-down and touch-up so that a test can look at the parasol in between.
constexpr const char* GUITARIST = "Guitarist24";
constexpr const char* NOTE = "MusicNote24";
constexpr const char* PARASOL = "ParasolView24";
constexpr const char* OPEN_STAND = "ParasolOpen24";
constexpr const char* CLOSED_STAND = "ParasolClose24";

class GuitaristParasolTest : public BackTest {
protected:
    // A press on the parasol held down: the finger stays until release().
    void pressParasol() {
        engine::Driver::Result result = engine::Driver().touchDown(engine::Driver::worldCentre(nodeIn(PARASOL, "touch")));
        // ASSERT_TRUE needs a void function and leaves only this helper when it fails: the test is
        // marked failed, but its body runs on.
        ASSERT_TRUE(result) << result.message;
        seconds(0.1);
    }
    void release() {
        // The node is looked up again for its position, so the parasol's close-up must still have
        // "touch" here, also after the ring has closed the parasol.
        engine::Driver::Result result = engine::Driver().touchUp(engine::Driver::worldCentre(nodeIn(PARASOL, "touch")));
        ASSERT_TRUE(result) << result.message;
        seconds(0.1);
    }
};

TEST_F(GuitaristParasolTest, TheWrittenNoteHandedOverBringsTheGuitaristAndHisChair) {
    faceBack({}, {ItemIds::EVENING_MUSIC_NOTE});
    ASSERT_TRUE(tapWall(BACK_WALL, "guitarist"));
    ASSERT_NE(top<Guitarist24>(), nullptr);
    EXPECT_FALSE(shownIn(GUITARIST, "guitarist"));
    EXPECT_FALSE(shownIn(GUITARIST, "chair"));
    EXPECT_FALSE(shownIn(GUITARIST, "flower"));
    ASSERT_TRUE(tapIn(GUITARIST, "effector"));
    EXPECT_NE(top<Effector24>(), nullptr);
    back();
    ASSERT_TRUE(tapIn(GUITARIST, "music"));
    ASSERT_NE(top<MusicNote24>(), nullptr);
    EXPECT_EQ(opacityIn(NOTE, "paper"), 0);
    EXPECT_TRUE(shownIn(NOTE, "clean"));
    // Not yet written on: nothing happens, by tap or drop.
    select(ItemIds::EVENING_MUSIC_NOTE);
    // Both ways of giving an item are tried, the tap with it selected and the drop; the sound
    // count of 0 below shows that neither started the step.
    ASSERT_TRUE(tapIn(NOTE, "touch"));
    dragOnto(ItemIds::EVENING_MUSIC_NOTE, NOTE, "touch");
    EXPECT_FALSE(used(ItemIds::EVENING_MUSIC_NOTE));
    EXPECT_EQ(played(SoundManager::fileName::PAPER), 0);

    // Using the pencil is what makes the note acceptable: the same drag that was refused above now
    // succeeds.
    ItemManager::getInstance()->getItem(ItemIds::PENCIL)->obtainItem();
    ItemManager::getInstance()->getItem(ItemIds::PENCIL)->use();
    dragOnto(ItemIds::EVENING_MUSIC_NOTE, NOTE, "touch");
    EXPECT_TRUE(used(ItemIds::EVENING_MUSIC_NOTE));
    EXPECT_EQ(played(SoundManager::fileName::PAPER), 1);
    // The note counts as used and the buttons are gone straight after the drop, while the paper
    // needs the following second to reach full opacity.
    EXPECT_FALSE(buttonsShown());
    seconds(1.0);
    EXPECT_EQ(opacityIn(NOTE, "paper"), 255);
    back();
    // This Guitarist24 was opened before the note was given, so it has to refresh when the
    // close-up above it goes, not just when it is created.
    EXPECT_TRUE(shownIn(GUITARIST, "guitarist"));
    EXPECT_TRUE(shownIn(GUITARIST, "chair"));
    EXPECT_TRUE(shownIn(GUITARIST, "flower"));
    ASSERT_TRUE(tapIn(GUITARIST, "chair"));
    ASSERT_NE(top<GuitarChair24>(), nullptr);
    ASSERT_TRUE(tapIn("GuitarChair24", "item", 0.5));
    EXPECT_TRUE(got(ItemIds::GUITAR_CHAIR_FLOWER));
    closeItemView();
    back();
    EXPECT_FALSE(shownIn(GUITARIST, "flower"));
    // Re-entered: the note stays on the stand.
    ASSERT_TRUE(tapIn(GUITARIST, "music"));
    // A newly opened MusicNote24 has to take the paper from the recorded progress, as no drop
    // happens in this visit.
    EXPECT_EQ(opacityIn(NOTE, "paper"), 255);
}

TEST_F(GuitaristParasolTest, TheStandsMopPictureGoesWithTheTip) {
    // The first list holds items already used, the second completed conditions. With the tip used
    // the picture is hidden; without it, the test above finds it shown.
    openEvening<MusicNote24>({{ItemIds::MOP_TIP}, {}});
    EXPECT_FALSE(shownIn(NOTE, "clean"));
}

TEST_F(GuitaristParasolTest, PressingTheParasolShowsItPressedUntilTheFingerLifts) {
    faceBack({}, {ItemIds::ICE_CREAM});
    ASSERT_TRUE(tapWall(BACK_WALL, "table"));
    ASSERT_NE(top<ParasolView24>(), nullptr);
    EXPECT_TRUE(shownIn(PARASOL, "bus"));
    // "empty" is the pressed picture and swaps with "open"; "empty_ice" stands for a stand without
    // ice and swaps with "ice".
    EXPECT_FALSE(shownIn(PARASOL, "empty"));
    EXPECT_TRUE(shownIn(PARASOL, "empty_ice"));
    EXPECT_FALSE(shownIn(PARASOL, "ice"));
    EXPECT_FALSE(shownIn(PARASOL, "key"));
    select(ItemIds::ICE_CREAM);  // another item: only the press
    pressParasol();
    EXPECT_FALSE(shownIn(PARASOL, "open"));
    EXPECT_TRUE(shownIn(PARASOL, "empty"));
    EXPECT_EQ(played(SoundManager::fileName::CUSHION), 1);
    EXPECT_FLOAT_EQ(volumeOf(SoundManager::fileName::CUSHION), ParasolPress::CUSHION_VOLUME);
    // Waiting a full second proves that no timer ends the press; the touch-up does.
    seconds(1.0);
    EXPECT_TRUE(shownIn(PARASOL, "empty")) << "while the finger stays";
    release();
    EXPECT_TRUE(shownIn(PARASOL, "open"));
    EXPECT_FALSE(shownIn(PARASOL, "empty"));
    EXPECT_FALSE(used(ItemIds::ICE_CREAM));
    ASSERT_TRUE(tapIn(PARASOL, "stand"));
    EXPECT_NE(top<ParasolOpen24>(), nullptr) << "the parasol is open";
}

TEST_F(GuitaristParasolTest, IceFirstThenTheRingShowsTheKeyAndTheClosedStandOffersIt) {
    openEvening<ParasolView24>({{}, {ConditionIds::EVENING_BUS_LEFT}},
                               {ItemIds::ICE_CREAM, ItemIds::EVENING_SWIM_RING});
    EXPECT_FALSE(shownIn(PARASOL, "bus"));
    ASSERT_TRUE(tapIn(PARASOL, "stand"));
    ASSERT_NE(top<ParasolOpen24>(), nullptr);
    EXPECT_EQ(opacityIn(OPEN_STAND, "ice"), 0);
    dragOnto(ItemIds::ICE_CREAM, OPEN_STAND, "touch");
    EXPECT_TRUE(used(ItemIds::ICE_CREAM));
    EXPECT_EQ(played(SoundManager::fileName::GREATE), 1);
    seconds(1.0);
    EXPECT_EQ(opacityIn(OPEN_STAND, "ice"), 255);
    back();
    EXPECT_TRUE(shownIn(PARASOL, "ice"));
    EXPECT_FALSE(shownIn(PARASOL, "empty_ice"));
    // The key needs both the ice and the ring, and so far just the ice has been used.
    EXPECT_FALSE(shownIn(PARASOL, "key"));

    // The ring closes it at touch-down.
    select(ItemIds::EVENING_SWIM_RING);
    pressParasol();
    EXPECT_TRUE(used(ItemIds::EVENING_SWIM_RING));
    // The count runs over the whole test: one from the ice, one from the ring. The cushion stays
    // at 0 because a press that uses the ring is not an ordinary press.
    EXPECT_EQ(played(SoundManager::fileName::GREATE), 2);
    EXPECT_EQ(played(SoundManager::fileName::CUSHION), 0);
    EXPECT_TRUE(shownIn(PARASOL, "key")) << "at once";
    release();
    // The open picture and the ice need time to fade, although the key already showed before the
    // finger lifted.
    seconds(1.0);
    EXPECT_EQ(opacityIn(PARASOL, "open"), 0);
    EXPECT_FALSE(shownIn(PARASOL, "touch"));
    EXPECT_EQ(opacityIn(PARASOL, "ice"), 0);
    // The same spot opened ParasolOpen24 before; with the ring used it leads to ParasolClose24.
    ASSERT_TRUE(tapIn(PARASOL, "stand"));
    ASSERT_NE(top<ParasolClose24>(), nullptr);
    EXPECT_EQ(opacityIn(CLOSED_STAND, "item"), 255);
    EXPECT_EQ(opacityIn(CLOSED_STAND, "ice"), 255);
    ASSERT_TRUE(tapIn(CLOSED_STAND, "item", 0.5));
    EXPECT_TRUE(got(ItemIds::EVENING_PHONE_BOX_KEY));
    closeItemView();
    back();
    EXPECT_FALSE(shownIn(PARASOL, "key")) << "taken";
    ASSERT_TRUE(tapIn(PARASOL, "stand"));
    EXPECT_FALSE(shownIn(CLOSED_STAND, "item"));
}

TEST_F(GuitaristParasolTest, RingFirstThenTheIceOnTheClosedStandOffersTheKeyThere) {
    openEvening<ParasolView24>({}, {ItemIds::ICE_CREAM, ItemIds::EVENING_SWIM_RING});
    // The ring is dropped here, while the test above pressed with it selected: both ways must
    // close the parasol.
    dragOnto(ItemIds::EVENING_SWIM_RING, PARASOL, "touch");
    EXPECT_TRUE(used(ItemIds::EVENING_SWIM_RING));
    EXPECT_FALSE(shownIn(PARASOL, "key")) << "no ice on the stand";
    seconds(1.0);
    ASSERT_TRUE(tapIn(PARASOL, "stand"));
    ASSERT_NE(top<ParasolClose24>(), nullptr);
    EXPECT_EQ(opacityIn(CLOSED_STAND, "item"), 0);
    // Clear is not the same as untouchable, so opacity and touch are checked separately, and the
    // tap itself must be refused.
    EXPECT_FALSE(touchableIn(CLOSED_STAND, "item"));
    EXPECT_FALSE(tapIn(CLOSED_STAND, "item", 0.5)) << "clear and out of reach";
    EXPECT_FALSE(got(ItemIds::EVENING_PHONE_BOX_KEY));
    select(ItemIds::ICE_CREAM);
    ASSERT_TRUE(tapIn(CLOSED_STAND, "touch"));
    EXPECT_TRUE(used(ItemIds::ICE_CREAM));
    // The key can be touched as soon as the ice is used, before the fade has brought it to 255.
    EXPECT_TRUE(touchableIn(CLOSED_STAND, "item"));
    seconds(1.0);
    EXPECT_EQ(opacityIn(CLOSED_STAND, "item"), 255);
    EXPECT_EQ(opacityIn(CLOSED_STAND, "ice"), 255);
    ASSERT_TRUE(tapIn(CLOSED_STAND, "item", 0.5));
    EXPECT_TRUE(got(ItemIds::EVENING_PHONE_BOX_KEY));
    closeItemView();
    back();
    EXPECT_FALSE(shownIn(PARASOL, "key"));
    EXPECT_FALSE(shownIn(PARASOL, "empty_ice"));
}

}  // namespace
}  // namespace eveningback
