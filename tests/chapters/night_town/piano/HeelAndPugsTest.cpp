// The pugs at the hotel entrance and the lady's heel: the bark, the pug in front of the number,
// and the order of the bond and the heel part.

#include "chapters/night_town/Pug2.h"
#include "chapters/night_town/PugNumber2.h"
#include "chapters/night_town/WomanHeel2.h"
#include "chapters/night_town/piano/ViewTwoFixture.h"
#include "data/ItemIds.h"
#include "framework/GameManager.h"

namespace {

using viewtwo::ViewTwoTest;

// Checks both close-ups that have a pug, by the same steps: tap, refused tap during the bark,
// wait, tap again.
TEST_F(ViewTwoTest, APugBarksOnceASecond) {
    for (const char* cls : {"Pug2", "PugNumber2"}) {
        SCOPED_TRACE(cls);
        restart();
        // open() starts a town only while scene is null, so the old pointer has to be cleared
        // after each restart().
        scene = nullptr;
        if (std::string(cls) == "Pug2") {
            open<Pug2>();
        } else {
            open<PugNumber2>();
        }
        ASSERT_TRUE(tapPath(path(cls, "touch")));
        frames(1);
        EXPECT_EQ(played(SoundManager::fileName::PUG), 1);
        // The tap goes by node path and fails on a hidden widget, so the bark can't be started
        // twice; 1.1 s later the widget takes taps again.
        EXPECT_FALSE(tapPath(path(cls, "touch"))) << "hidden while it barks";
        seconds(1.1);
        ASSERT_TRUE(tapPath(path(cls, "touch")));
        frames(1);
        EXPECT_EQ(played(SoundManager::fileName::PUG), 2);
    }
}

TEST_F(ViewTwoTest, ThePugLeavesTheNumberOnceFed) {
    open<PugNumber2>();
    EXPECT_TRUE(visible(path("PugNumber2", "pug")));
    restart();
    scene = nullptr;
    // The progress is read only when open() starts a new town, which is why scene was cleared just
    // before.
    open<PugNumber2>({{ItemIds::FRIED_CHICKEN}, {}});
    EXPECT_FALSE(visible(path("PugNumber2", "pug")));
    EXPECT_TRUE(visible(path("PugNumber2", "number")));
}

TEST_F(ViewTwoTest, TheHeelPartWithoutTheBondFallsOffAndStays) {
    open<WomanHeel2>();
    ASSERT_TRUE(testsupport::holdItem(ItemIds::HEEL_PARTS));
    ASSERT_TRUE(drop(ItemIds::HEEL_PARTS, path("WomanHeel2", "touch")));
    // Comes on top of the 1 s that drop() already waits, so the fall is over when the part is
    // checked. It must end transparent, at its starting height and unrotated, with the item still
    // in its slot.
    seconds(2.0);
    EXPECT_FALSE(used(ItemIds::HEEL_PARTS));
    EXPECT_GE(scene->getItemListLayer()->slotOf(ItemIds::HEEL_PARTS), 0);
    EXPECT_EQ(opacity(path("WomanHeel2", "parts")), 0);
    EXPECT_FLOAT_EQ(node(path("WomanHeel2", "parts"))->getPositionY(), WomanHeel2::PART_Y);
    EXPECT_FLOAT_EQ(node(path("WomanHeel2", "parts"))->getRotation(), 0.0f);
}

// The bond serves the heel and the wing pen: whichever comes second uses it up.
TEST_F(ViewTwoTest, TheBondLeavesTheBarOnlyAfterItsSecondUse) {
    for (bool penFirst : {false, true}) {
        SCOPED_TRACE(penFirst ? "wing pen first" : "heel first");
        restart();
        scene = nullptr;
        // The broken wing pen in the progress stands for the pen having had its bond already, so
        // the heel becomes the second use in that round.
        open<WomanHeel2>(penFirst ? playtest::Progress{{ItemIds::WING_PEN_BROKEN}, {}} : playtest::Progress{});
        ASSERT_TRUE(testsupport::holdItem(ItemIds::BOND));
        ASSERT_TRUE(drop(ItemIds::BOND, path("WomanHeel2", "touch")));
        seconds(1.1);
        EXPECT_TRUE(done(2093));
        EXPECT_EQ(opacity(path("WomanHeel2", "bond")), 255);
        // The used flag and the empty slot must agree: both true with the pen first, both false
        // with the heel first.
        EXPECT_EQ(used(ItemIds::BOND), penFirst);
        EXPECT_EQ(scene->getItemListLayer()->slotOf(ItemIds::BOND) < 0, penFirst);
        if (!penFirst) {
            // A second bond on the heel is refused.
            ASSERT_TRUE(drop(ItemIds::BOND, path("WomanHeel2", "touch")));
            // The count still includes the first drop, since nothing cleared the record in
            // between; a total of 1 means the second drop made no sound.
            EXPECT_EQ(played(SoundManager::fileName::INK), 1);
        }
    }
}

TEST_F(ViewTwoTest, TheMendedHeelSendsTheLadyAwayOnlyWithTheSniperTaken) {
    for (bool sniper : {false, true}) {
        SCOPED_TRACE(sniper ? "sniper got" : "sniper in the suitcase");
        restart();
        scene = nullptr;
        scene = startTown({{}, {2093}});
        scene->addObjectLayer(playtest::RecordingLayer::create());  // the lady's suitcase close-up
        open<WomanHeel2>();
        if (sniper) {
            ASSERT_TRUE(testsupport::holdItem(ItemIds::RIFLE));
        }
        ASSERT_TRUE(testsupport::holdItem(ItemIds::HEEL_PARTS));
        const size_t depth = scene->getObjectLayers().size();
        // The bar uses an item 0.7 s after the release and drop() waits 1 s, which leaves 0.3 s.
        ASSERT_TRUE(drop(ItemIds::HEEL_PARTS, path("WomanHeel2", "touch")));  // t = 0.3 after the use
        EXPECT_TRUE(used(ItemIds::HEEL_PARTS));
        seconds(1.0);
        EXPECT_EQ(opacity(path("WomanHeel2", "parts")), 255);
        seconds(3.0);  // t = 4.3
        EXPECT_EQ(scene->getObjectLayers().size(), sniper ? depth - 2 : depth);
        EXPECT_EQ(played(SoundManager::fileName::WALK), sniper ? 1 : 0);
        // With the rifle held, input is still blocked at t = 4.3 and free again by t = 5.3;
        // without it, there is no block at either time.
        EXPECT_EQ(GameManager::getInstance()->isIgnoringInteractionEvents(), sniper);
        seconds(1.0);
        EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    }
}

}  // namespace
