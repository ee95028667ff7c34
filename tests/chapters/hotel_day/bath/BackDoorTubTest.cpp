// The back door's leaves cut with the scissors (three cuts in one visit, a visit broken off), the
// door, the chair with the woman and the handset, the parasol; the bath tub's dive to its floor
// and the goggles used up only once the tooth paste is saved as got.

#include "BathFixture.h"
#include "chapters/hotel_day/BathTab12.h"
#include "chapters/hotel_day/BathTabFloor12.h"
#include "chapters/hotel_day/Chair12.h"
#include "chapters/hotel_day/Door12.h"
#include "chapters/hotel_day/Leaf12.h"
#include "chapters/hotel_day/Parasol12.h"
#include "data/ItemIds.h"

namespace hotelbath {
namespace {

// Plays two strands of the corner: cutting the leaves and going on past the door to the chair and
// the parasol, and diving from the tub for the tooth paste. Tests open a close-up over the room,
// start a sequence with cutOnce or dive, then step the clock to just before and just after a
// moment that matters and compare pictures, sounds, depth and item flags. Where cases must not see
// one another's flags and sound counts, the loop begins with restart. The pick-up tests also read
// the item table from disk, since the order in which the goggles and the paste are written is what
// they check.
class BackDoorTubTest : public BathTest {
protected:
    // One use of the scissors on the leaves, by a tap or a drop; returns when the cut has begun.
    void cutOnce(bool drag) {
        // The hidden buttons are the sign that a cut has begun. The item's used flag could not
        // serve here, because the first two cuts leave the scissors unused. Callers measure their
        // times from this return, about 0.05 s into the cut.
        useOn(ItemIds::HOTEL_SCISSORS, "Leaf12", "touch", drag, [] { return !buttonsShown(); });
    }
    // The goggles on the tub, by a tap or a drop, then the floor pushed under the fade.
    void dive(bool drag) {
        // Waits on the buttons as cutOnce does, since the tub does not use the goggles up.
        useOn(ItemIds::GOGGLES, "BathTab12", "touch", drag, [] { return !buttonsShown(); });
        // The push comes about 0.75 s into the fade, so a limit of 1 s leaves a small margin. On
        // return the fade is still running, which is why callers let another 1.5 s pass before
        // they touch the floor.
        ASSERT_TRUE(waitFor([] { return top<BathTabFloor12>() != nullptr; }, 1.0));
    }
};

TEST_F(BackDoorTubTest, ThreeCutsInOneVisitClearTheDoorAndTheThirdUsesTheScissorsAndLeaves) {
    for (const bool drag : {false, true}) {
        SCOPED_TRACE(drag ? "dragged from the bar" : "selected, then a tap");
        restart();
        openDay<Leaf12>({}, {ItemIds::HOTEL_SCISSORS});
        // Leaf12 is on top when this is taken, so one less is the depth once it has popped itself:
        // room and leaves make 2, the room alone 1.
        const size_t below = depth() - 1;
        for (int k = 1; k <= 3; ++k) {
            SCOPED_TRACE("cut " + std::to_string(k));
            const std::string leaf = std::to_string(k);
            const std::string action = "action" + leaf;
            EXPECT_TRUE(shownIn("Leaf12", leaf));
            cutOnce(drag);
            EXPECT_FALSE(buttonsShown());
            // Read as soon as the cut begins: the third use marks the scissors used and hides the
            // touch node at its start, two seconds before its leaf disappears.
            EXPECT_EQ(used(ItemIds::HOTEL_SCISSORS), k == 3) << "used up at the third cut only";
            EXPECT_EQ(shownIn("Leaf12", "touch"), k < 3);
            seconds(1.0);  // ~1.05
            EXPECT_EQ(opacityIn("Leaf12", action), 255);
            EXPECT_TRUE(shownIn("Leaf12", leaf));
            // Halfway through, the cut's picture is at full opacity, but leaf and sound still wait
            // for the 2 s mark. During cut 2, for instance, the count is still 1 here and becomes
            // 2 one second later.
            EXPECT_EQ(played(SoundManager::fileName::SCISSORS), k - 1);
            seconds(1.0);  // ~2.05
            EXPECT_FALSE(shownIn("Leaf12", leaf)) << "gone 2 s after the use, with the sound";
            EXPECT_EQ(played(SoundManager::fileName::SCISSORS), k);
            for (int other = k + 1; other <= 3; ++other) EXPECT_TRUE(shownIn("Leaf12", std::to_string(other)));
            // Only the first two cuts give the buttons back. The third runs on into the fade that
            // closes the close-up, so it is timed separately after the loop.
            if (k < 3) {
                seconds(1.0);  // ~3.05
                EXPECT_EQ(opacityIn("Leaf12", action), 0);
                EXPECT_TRUE(buttonsShown());
                EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
                EXPECT_FALSE(used(ItemIds::HOTEL_SCISSORS)) << "the scissors stay in the bar";
                seconds(0.2);
            }
        }
        // The loop left the third cut at about 2.05 s. Adding 2.35 gives 4.4, still on the leaves,
        // and 0.15 more gives 4.55, already popped, so the two checks enclose the moment of the
        // pop.
        seconds(2.35);  // ~4.4 after the third use
        EXPECT_NE(top<Leaf12>(), nullptr) << "popped only under the fade";
        seconds(0.15);  // ~4.55
        EXPECT_EQ(top<Leaf12>(), nullptr);
        EXPECT_EQ(depth(), below);
    }
}

TEST_F(BackDoorTubTest, AVisitBrokenOffAfterOneOrTwoCutsShowsAllThreeLeavesAgainAndKeepsTheScissors) {
    for (const int cuts : {1, 2}) {
        SCOPED_TRACE(std::to_string(cuts) + " cut(s)");
        restart();
        openDay<Leaf12>({}, {ItemIds::HOTEL_SCISSORS});
        for (int k = 0; k < cuts; ++k) {
            cutOnce(false);
            // A cut gives the buttons back by about 3.05 s; 3.3 s lets it end before the next use
            // or before back is pressed.
            seconds(3.3);
        }
        EXPECT_FALSE(shownIn("Leaf12", "1"));
        back(0.5);
        ASSERT_EQ(top<Leaf12>(), nullptr);
        pushOver<Leaf12>();
        for (const char* leaf : {"1", "2", "3"}) EXPECT_TRUE(shownIn("Leaf12", leaf)) << leaf;
        EXPECT_FALSE(used(ItemIds::HOTEL_SCISSORS));
        EXPECT_TRUE(shownIn("Leaf12", "touch"));
        // Cuts of the earlier visit do not count. With two made before, the scissors are used up
        // at the fifth cut in all, the third of this visit.
        for (int k = 0; k < 3; ++k) {
            cutOnce(true);
            seconds(3.3);
        }
        EXPECT_TRUE(used(ItemIds::HOTEL_SCISSORS)) << "three cuts of the new visit";
    }
}

TEST_F(BackDoorTubTest, AUseDuringACutDoesNothingAndOtherItemsAreRefused) {
    auto* leaves = openDay<Leaf12>({}, {ItemIds::HOTEL_SCISSORS});
    cutOnce(false);
    // A drop and a tap landing together: the second use in the cut's time.
    leaves->mix();
    seconds(3.3);
    EXPECT_FALSE(shownIn("Leaf12", "1"));
    EXPECT_TRUE(shownIn("Leaf12", "2")) << "one leaf per use";
    EXPECT_EQ(played(SoundManager::fileName::SCISSORS), 1);
    // One row has the right item in the wrong place, the other the wrong item in the right place.
    // They share one visit, so leaf 2 and the single scissors sound carry over from the cut above.
    for (const Drop& c : {Drop{"the scissors beside the leaves", ItemIds::HOTEL_SCISSORS, false},
                          Drop{"the binoculars on the leaves", ItemIds::HOTEL_BINOCULARS, true}}) {
        SCOPED_TRACE(c.name);
        dropItem(c, "Leaf12", "touch", engine::Vec2(600, 260));
        // Longer than a whole cut: a leaf goes 2 s after the use, so a drop accepted by mistake
        // would show by now.
        seconds(3.5);
        EXPECT_TRUE(shownIn("Leaf12", "2"));
        EXPECT_EQ(played(SoundManager::fileName::SCISSORS), 1);
    }
}

TEST_F(BackDoorTubTest, TheChairShowsTheWomanAndTheHandsetOnlyOnceTheToothPasteIsUsed) {
    struct Case {
        const char* name;
        playtest::Progress progress;
        std::vector<int> got;
        bool woman, handset;
    };
    // The third row differs from the second only in the handset already got. That separates the
    // two rules: the woman depends on the brushing, the handset on the brushing and on not having
    // been taken.
    const Case cases[] = {
        {"before the brushing", {{ItemIds::HOTEL_SCISSORS}, {}}, {}, false, false},
        {"after it", {{ItemIds::HOTEL_SCISSORS, ItemIds::TOOTHPASTE}, {2104}}, {}, true, true},
        {"the handset taken", {{ItemIds::HOTEL_SCISSORS, ItemIds::TOOTHPASTE}, {2104}}, {ItemIds::HANDSET}, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        openDay<Door12>(c.progress, c.got);
        EXPECT_EQ(shownIn("Door12", "woman"), c.woman);
        ASSERT_TRUE(tapIn("Door12", "touch", 0.3));
        ASSERT_NE(top<Chair12>(), nullptr);
        EXPECT_EQ(shownIn("Chair12", "woman"), c.woman);
        EXPECT_EQ(shownIn("Chair12", "item"), c.handset);
        if (c.handset) {
            ASSERT_TRUE(tapIn("Chair12", "item", 0.5));
            EXPECT_TRUE(got(ItemIds::HANDSET));
            closeItemView();
        }
        ASSERT_TRUE(tapIn("Chair12", "touch", 0.3));
        ASSERT_NE(top<Parasol12>(), nullptr);
        EXPECT_FLOAT_EQ(engine::Driver::find("GameScene/layer/Parasol12/front")->getScale(), 1.0f) << "a phone";
        back(0.5);
        EXPECT_EQ(shownIn("Chair12", "woman"), c.woman);
        // Holds for all three rows, for different reasons: before the brushing there was no
        // handset, in the second row it was taken a moment ago, in the third before the visit.
        EXPECT_FALSE(shownIn("Chair12", "item")) << "nothing left to take";
    }
}

TEST_F(BackDoorTubTest, TheGogglesDiveToTheFloorUnderAShortFadeAndStayUntilTheToothPasteIsTaken) {
    for (const bool drag : {false, true}) {
        SCOPED_TRACE(drag ? "dragged from the bar" : "selected, then a tap");
        restart();
        openDay<BathTab12>({}, {ItemIds::GOGGLES});
        // The dive helper is not used here, because its wait would run past the moment of the
        // push, which the next checks enclose between 0.65 s and 0.8 s.
        useOn(ItemIds::GOGGLES, "BathTab12", "touch", drag, [] { return !buttonsShown(); });
        seconds(0.6);  // ~0.65
        EXPECT_EQ(top<BathTabFloor12>(), nullptr);
        EXPECT_EQ(played(SoundManager::fileName::DIVING), 0);
        seconds(0.15);  // ~0.8
        ASSERT_NE(top<BathTabFloor12>(), nullptr) << "pushed 0.75 s into the fade";
        EXPECT_EQ(played(SoundManager::fileName::DIVING), 1);
        EXPECT_FALSE(used(ItemIds::GOGGLES)) << "not used on the tub";
        seconds(1.5);
        // Leaving the floor without the tooth paste: the goggles stay, the tub takes them again.
        back(0.5);
        ASSERT_NE(top<BathTab12>(), nullptr);
        EXPECT_FALSE(used(ItemIds::GOGGLES));
        dive(false);
        seconds(1.5);
        // Stops 0.1 s into the paste's 0.2 s fade, when neither flag may have changed. The further
        // 0.15 s below makes 0.25 s, past the end, when both have.
        ASSERT_TRUE(tapIn("BathTabFloor12", "item", 0.1));
        EXPECT_FALSE(got(ItemIds::TOOTHPASTE));
        EXPECT_FALSE(used(ItemIds::GOGGLES)) << "not before the tooth paste is got";
        seconds(0.15);  // past the 0.2 s fade
        EXPECT_TRUE(got(ItemIds::TOOTHPASTE));
        EXPECT_TRUE(used(ItemIds::GOGGLES));
        EXPECT_EQ(itemOnDisk(ItemIds::GOGGLES), "got used");
        EXPECT_EQ(itemOnDisk(ItemIds::TOOTHPASTE), "got not-used");
        closeItemView();
        back(0.5);
        back(0.5);
        pushOver<BathTab12>();
        select(ItemIds::TOOTHPASTE);
        // Twice the 0.75 s a real dive needs before the floor is pushed, so a dive started with
        // the wrong item would be seen.
        ASSERT_TRUE(tapIn("BathTab12", "touch", 1.5));
        EXPECT_EQ(top<BathTabFloor12>(), nullptr) << "without the goggles the tub leads nowhere";
    }
}

TEST_F(BackDoorTubTest, OnDiskTheGogglesAreNeverUsedWhileTheToothPasteIsNotGot) {
    // The app ended at each frame of the pick-up: what the files hold is consistent.
    openDay<BathTab12>({}, {ItemIds::GOGGLES});
    dive(false);
    seconds(1.5);
    ASSERT_TRUE(tapPath(pathIn("BathTabFloor12", "item")));
    // Twenty frames are about 0.33 s, which covers the 0.2 s fade and the writes after it, so the
    // files are read on both sides of the change.
    for (int frame = 0; frame < 20; ++frame) {
        SCOPED_TRACE(frame);
        const std::string goggles = itemOnDisk(ItemIds::GOGGLES);
        const std::string paste = itemOnDisk(ItemIds::TOOTHPASTE);
        // The one forbidden pair is goggles used without the paste got, since then neither could
        // lead on. Both items held at once is allowed: the floor itself settles that state when it
        // is next opened.
        EXPECT_FALSE(goggles == "got used" && paste != "got not-used") << goggles << " / " << paste;
        seconds(1.0 / 60);
    }
    EXPECT_EQ(itemOnDisk(ItemIds::GOGGLES), "got used");
    EXPECT_EQ(itemOnDisk(ItemIds::TOOTHPASTE), "got not-used");
}

TEST_F(BackDoorTubTest, AnAppEndedDuringThePickUpLosesNeitherTheGogglesNorTheToothPaste) {
    for (const bool afterFade : {false, true}) {
        SCOPED_TRACE(afterFade ? "ended after the pick-up's fade" : "ended while the tooth paste fades out");
        restart();
        openDay<BathTab12>({}, {ItemIds::GOGGLES});
        dive(true);
        seconds(1.5);
        // The paste fades for 0.2 s and is recorded at the end: 0.1 s stops before the record, 0.3
        // s after it.
        ASSERT_TRUE(tapIn("BathTabFloor12", "item", afterFade ? 0.3 : 0.1));
        kill();
        EXPECT_EQ(itemOnDisk(ItemIds::GOGGLES), afterFade ? "got used" : "got not-used");
        EXPECT_EQ(itemOnDisk(ItemIds::TOOTHPASTE), afterFade ? "got not-used" : "not-got not-used");
        // The next start reads the files: either the tooth paste is in the bar, or the goggles
        // are, and the tub's floor still holds the paste.
        startDay();
        ItemListLayer* bar = game()->getItemListLayer();
        // Exactly one of the two items must be in the bar after the new start, and which one
        // depends on whether the fade had ended.
        EXPECT_EQ(bar->slotOf(ItemIds::TOOTHPASTE) >= 0, afterFade);
        EXPECT_EQ(bar->slotOf(ItemIds::GOGGLES) >= 0, !afterFade);
        if (afterFade) continue;
        pushOver<BathTab12>();
        dive(false);
        seconds(1.5);
        EXPECT_TRUE(shownIn("BathTabFloor12", "item"));
        ASSERT_TRUE(tapIn("BathTabFloor12", "item", 0.4));
        EXPECT_EQ(itemOnDisk(ItemIds::GOGGLES), "got used");
        EXPECT_EQ(itemOnDisk(ItemIds::TOOTHPASTE), "got not-used");
    }
}

TEST_F(BackDoorTubTest, WithAFullBarTheToothPasteStaysOnTheFloorAndTheGogglesInTheBar) {
    // Goggles and thirteen others make fourteen items. The goggles count towards the full bar,
    // because they are used up only after the paste is got and so cannot free a slot for it.
    openDay<BathTab12>(
        {}, {ItemIds::GOGGLES, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013});
    dive(false);
    seconds(1.5);
    ASSERT_TRUE(tapIn("BathTabFloor12", "item", 1.0));
    EXPECT_NE(engine::Driver::find("GameScene/FrameLayer"), nullptr) << "the full bar's warning";
    EXPECT_FALSE(got(ItemIds::TOOTHPASTE));
    EXPECT_FALSE(used(ItemIds::GOGGLES));
    EXPECT_TRUE(shownIn("BathTabFloor12", "item"));
    // Full opacity shows that the refused pick-up left the paste as it was, ready for another tap,
    // not half faded.
    EXPECT_EQ(opacityIn("BathTabFloor12", "item"), 255);
}

TEST_F(BackDoorTubTest, TheTubRefusesOtherItemsAndDropsBesideTheWater) {
    for (const Drop& c : {Drop{"the goggles beside the water", ItemIds::GOGGLES, false},
                          Drop{"the scissors on the water", ItemIds::HOTEL_SCISSORS, true}}) {
        SCOPED_TRACE(c.name);
        restart();
        openDay<BathTab12>();
        dropItem(c, "BathTab12", "touch", engine::Vec2(600, 300));
        // A dive would have pushed the floor and played its sound after 0.75 s, so 2 s is enough
        // to tell that none began.
        seconds(2.0);
        EXPECT_EQ(top<BathTabFloor12>(), nullptr);
        EXPECT_EQ(played(SoundManager::fileName::DIVING), 0);
        EXPECT_FALSE(used(c.item));
    }
}

}  // namespace
}  // namespace hotelbath
