// The piano's two close-ups: the note laid on the keys, the lock opened from them, and the lid
// that opens in the view once the lock is solved.

#include "chapters/night_town/Piano2.h"
#include "chapters/night_town/PianoInput2.h"
#include "chapters/night_town/PianoView2.h"
#include "chapters/night_town/piano/ViewTwoFixture.h"
#include "data/ItemIds.h"
#include "framework/GameManager.h"

namespace {

using viewtwo::ViewTwoTest;

// path() is static and public, so it can be called outside a test, and it depends on nothing but
// its arguments, so it works during static initialisation.
const std::string KEYS = ViewTwoTest::path("Piano2", "touch");

TEST_F(ViewTwoTest, TheKeysOpenTheLockWithAnyItemButTheNote) {
    open<PianoView2>();
    // Some other item is held on purpose: it must not stop the tap on the keys from opening the
    // lock.
    ASSERT_TRUE(testsupport::holdItem(ItemIds::MAGIC_HAND));
    ASSERT_TRUE(tapPath(path("PianoView2", "touch")));
    seconds(0.6);
    ASSERT_NE(top<Piano2>(), nullptr);
    ASSERT_TRUE(tapPath(KEYS));
    seconds(0.6);
    EXPECT_NE(top<PianoInput2>(), nullptr);
}

TEST_F(ViewTwoTest, TheNoteFadesInAndLeavesTheBarAfterASecond) {
    open<Piano2>();
    ASSERT_TRUE(testsupport::holdItem(ItemIds::MUSIC_NOTE));
    ItemListLayer* bar = scene->getItemListLayer();
    // The drag is done by hand because drop() waits 1 s after the release, which would skip the
    // moment just after the use at 0.7 s.
    const engine::Vec2 from =
        engine::Driver::worldCentre(bar->itemBtns[static_cast<size_t>(bar->slotOf(ItemIds::MUSIC_NOTE))]);
    ASSERT_TRUE(engine::Driver().drag(from, KEYS, 12));
    // Counted from the use, this is t = 0.05. The waits below reach t = 0.55, 1.15 and 1.35: the
    // note is opaque by the first, used up by the second, and input is free by the third.
    seconds(0.75);  // the bar uses the item 0.7 s after the release
    EXPECT_EQ(played(SoundManager::fileName::PAPER), 1);
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    EXPECT_FALSE(used(ItemIds::MUSIC_NOTE));
    seconds(0.5);
    EXPECT_EQ(opacity(path("Piano2", "note")), 255);
    EXPECT_FALSE(used(ItemIds::MUSIC_NOTE));
    seconds(0.6);
    EXPECT_TRUE(used(ItemIds::MUSIC_NOTE));
    // slotOf() gives a negative number for an item that is in no slot.
    EXPECT_LT(bar->slotOf(ItemIds::MUSIC_NOTE), 0);
    EXPECT_NE(top<Piano2>(), nullptr) << "placing the note opens no lock";
    seconds(0.2);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
}

TEST_F(ViewTwoTest, TheNoteOffTheKeysIsRefused) {
    open<Piano2>();
    ASSERT_TRUE(testsupport::holdItem(ItemIds::MUSIC_NOTE));
    // The right item goes to a widget other than the keys, so only the target can be the cause of
    // the refusal.
    ASSERT_TRUE(drop(ItemIds::MUSIC_NOTE, path("Piano2", "open")));
    seconds(1.0);
    EXPECT_FALSE(used(ItemIds::MUSIC_NOTE));
}

TEST_F(ViewTwoTest, OnceSolvedTheKeysDoNothingWithoutTheNote) {
    // Condition 2024 is the piano lock's own, so the town starts with the lock solved but the note
    // not yet placed.
    open<Piano2>({{}, {2024}});
    EXPECT_TRUE(visible(path("Piano2", "open")));
    ASSERT_TRUE(tapPath(KEYS));
    seconds(0.6);
    EXPECT_NE(top<Piano2>(), nullptr);
}

TEST_F(ViewTwoTest, TheSolvedLockOpensThePianoViewOnceWithItsSound) {
    open<PianoView2>({{ItemIds::MUSIC_NOTE}, {}});
    EXPECT_TRUE(visible(path("PianoView2", "pianist")));
    EXPECT_TRUE(visible(path("PianoView2", "paper")));
    EXPECT_FALSE(visible(path("PianoView2", "open")));
    ASSERT_TRUE(tapPath(path("PianoView2", "touch")));
    seconds(0.6);
    ASSERT_TRUE(tapPath(KEYS));
    seconds(0.6);
    ASSERT_NE(top<PianoInput2>(), nullptr);
    // Lock buttons sit one node deeper than path() reaches, with the class name twice, so the path
    // is written out. The 0.25 s between keys leaves time for a key's flash before it is pressed
    // again.
    for (int key : PianoInput2::CORRECT_ARRAY) {
        ASSERT_TRUE(tapPath("GameScene/layer/PianoInput2/PianoInput2/front/" + std::to_string(key)));
        seconds(0.25);
    }
    seconds(2.0);
    ASSERT_TRUE(done(2024));
    // The lock takes the keyboard with it: the view is uncovered and records its opening.
    ASSERT_NE(top<PianoView2>(), nullptr);
    // The opening is recorded as soon as the view is uncovered, while the open picture appears
    // only later, within the next 1.1 s. Both states are checked so the delay can't get lost.
    EXPECT_TRUE(done(2025));
    EXPECT_FALSE(visible(path("PianoView2", "open")));
    seconds(1.1);
    EXPECT_TRUE(visible(path("PianoView2", "open")));
    EXPECT_TRUE(visible(path("PianoView2", "item")));
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_LIGHT), 1);
    ASSERT_TRUE(tapPath(path("PianoView2", "item")));
    seconds(1.0);
    EXPECT_TRUE(got(ItemIds::WING_PEN_HANDLE));

    // Reopened: open at once, the handle gone, no second sound.
    ASSERT_TRUE(tapPath("GameScene/itemViewLayer/ItemViewLayer/close"));
    seconds(1.0);
    // The item view has to be closed first, then the back button takes the old view off before a
    // fresh one is pushed. The scene is kept, so progress carries over.
    ASSERT_TRUE(tapPath("GameScene/footer/back"));
    seconds(1.0);
    engine::AudioEngine::getInstance().clearPlayed();
    open<PianoView2>();
    // open() clears the sound record 0.6 s after the push, so the count below covers the 1.5 s
    // from then on.
    seconds(1.5);
    EXPECT_TRUE(visible(path("PianoView2", "open")));
    EXPECT_FALSE(visible(path("PianoView2", "item")));
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_LIGHT), 0);
}

}  // namespace
