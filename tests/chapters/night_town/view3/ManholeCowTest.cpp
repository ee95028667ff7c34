// The cow, the manhole and its rabbit, and the watch: the cow's branches by what was done
// before, the lid lifted before any carrot is taken, the key given, and later visits.

#include "View3Fixture.h"
#include "chapters/night_town/Cow3.h"
#include "chapters/night_town/KarsunNight1_4.h"
#include "chapters/night_town/Manhole3.h"
#include "chapters/night_town/VeldriaFlag4.h"
#include "chapters/night_town/Watch3.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace view3test {
namespace {

// Checks timed scenes by stepping the clock to just before and just after each event, and later
// visits by building a close-up from given progress. The cow's exit is what turns the room's spot
// into the manhole, and the manhole in turn needs its lid lifted before it takes the carrot.
// Progress is recorded at the start of the cow's exit and of the lid's lifting, but the carrot
// counts as used only at the end of its exchange.
class ManholeCowTest : public View3Test {
protected:
    // Three turns to the right bring the left wall into view; the 1.1 s after each tap lets one
    // turn finish before the next.
    void turnToLeftWall() {
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(tapPath("GameScene/footer/right"));
            seconds(1.1);
        }
    }
    static const char* ROOM;
};
// Ends in a slash so that a node path such as left/manhole can be appended directly.
const char* ManholeCowTest::ROOM = "GameScene/layer/KarsunNight1_4/";

TEST_F(ManholeCowTest, TheCowLeavesOnlyOnceTheFlagIsPaintedAndOnlyItsOwnLayerGoes) {
    enum class From { ROOM_SPOT, OVER_FLAG };
    struct Case {
        const char* name;
        playtest::Progress progress;
        From from;
        bool leaves;
    };
    // The brush being used stands for the painted flag. The last row has it used without COW_GONE
    // recorded, so the room's spot must still lead to the cow and the exit must run from there.
    const Case cases[] = {
        {"before the flag is painted: a picture", {}, From::ROOM_SPOT, false},
        {"pushed over the painted flag", {{ItemIds::RED_BRUSH}, {}}, From::OVER_FLAG, true},
        {"the app closed before the cow left: from the room's spot", {{ItemIds::RED_BRUSH}, {}}, From::ROOM_SPOT, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        startTown(c.progress);
        // The number of layers that must remain once the cow is gone: the room alone, or the room
        // and the flag.
        size_t below = 1;
        if (c.from == From::ROOM_SPOT) {
            turnToLeftWall();
            ASSERT_TRUE(tapPath(std::string(ROOM) + "left/manhole"));
        } else {
            game()->addObjectLayer(VeldriaFlag4::create());
            seconds(0.1);
            below = 2;
            game()->addObjectLayer(Cow3::create());
        }
        seconds(0.05);
        // Drops the sounds of getting here, so that the bellow can be counted from zero.
        engine::AudioEngine::getInstance().clearPlayed();
        Cow3* cow = top<Cow3>();
        ASSERT_NE(cow, nullptr);
        EXPECT_EQ(complete(ConditionIds::COW_GONE), c.leaves) << "recorded at once";
        // The cow's first view is read only up to the 4.1 s check, while the cow is still on the
        // stack in every case.
        engine::Node* front = cow->views.at(0);
        // Together with the 0.05 s above this is 1.95 s, just short of the zoom's start.
        seconds(1.9);
        EXPECT_FLOAT_EQ(front->getScale(), 1.0f) << "still until 2 s";
        seconds(2.15);  // 4.1
        EXPECT_FLOAT_EQ(front->getScale(), c.leaves ? 2.0f : 1.0f) << "zoomed by 4 s";
        EXPECT_EQ(played(SoundManager::fileName::BULL), c.leaves ? 1 : 0) << "the bellow at 4 s";
        seconds(2.2);  // 6.3
        EXPECT_NE(top<Cow3>(), nullptr) << "not before 6.5 s";
        seconds(0.4);  // 6.7
        if (c.leaves) {
            EXPECT_EQ(depth(), below) << "only the cow is popped";
            EXPECT_EQ(top<Cow3>(), nullptr);
            if (c.from == From::OVER_FLAG) {
                EXPECT_NE(top<VeldriaFlag4>(), nullptr);
            }
        } else {
            EXPECT_NE(top<Cow3>(), nullptr) << "a cow before the painting stays";
        }
        seconds(2.0);
        // Only here is the room uncovered, so its redrawn spots can be checked: the same node that
        // opened the cow now opens the manhole.
        if (c.from == From::ROOM_SPOT && c.leaves) {
            auto* room = top<KarsunNight1_4>();
            ASSERT_NE(room, nullptr);
            EXPECT_FALSE(room->cow3->isVisible());
            EXPECT_TRUE(room->over3->isVisible()) << "the bus spot";
            ASSERT_TRUE(tapPath(std::string(ROOM) + "left/manhole"));
            seconds(0.2);
            EXPECT_NE(top<Manhole3>(), nullptr) << "the spot now opens the manhole";
        }
    }
}

TEST_F(ManholeCowTest, ATappedCowBellowsAndHidesItsSpotForASecond) {
    openOver<Cow3>();
    ASSERT_TRUE(tapIn("Cow3", "touch", 0.05));
    EXPECT_EQ(played(SoundManager::fileName::BULL), 1);
    EXPECT_FALSE(shownIn("Cow3", "touch")) << "no tap target during the pause";
    // The tap must be refused as well, since the driver finds no visible target at that path.
    EXPECT_FALSE(tapPath(pathIn("Cow3", "touch")));
    // With the 0.05 s after the tap this makes 1.05 s, just past the pause.
    seconds(1.0);
    EXPECT_TRUE(shownIn("Cow3", "touch"));
    EXPECT_FALSE(complete(ConditionIds::COW_GONE));
}

TEST_F(ManholeCowTest, ACowPushedOverDuringItsFadeIsNotTheOneThatGoes) {
    openOver<Cow3>({{ItemIds::RED_BRUSH}, {}});
    // About 5.3 s with the 0.1 s spent in openOver: past the start of the fade but before the pop
    // at 6.5 s.
    seconds(5.2);  // the fade has begun
    game()->addObjectLayer(Watch3::create());
    // Taken after the watch is pushed, so the same depth 2 s later, at about 7.3 s, means that the
    // cow's pop did not remove the watch.
    size_t stacked = depth();
    seconds(2.0);
    EXPECT_EQ(depth(), stacked) << "the layer on top is not popped in the cow's place";
    EXPECT_NE(top<Watch3>(), nullptr);
}

TEST_F(ManholeCowTest, TheFirstTapOnlyLiftsTheLidAndTheRabbitThenTakesTheCarrotForTheKey) {
    for (bool drag : {false, true}) {
        SCOPED_TRACE(drag ? "carrot dragged" : "carrot selected and tapped");
        restart();
        openOver<Manhole3>({{}, {ConditionIds::COW_GONE}});
        EXPECT_EQ(opacityIn("Manhole3", "rabbit"), 0);
        EXPECT_EQ(opacityIn("Manhole3", "carrot"), 0);
        EXPECT_TRUE(shownIn("Manhole3", "key"));
        dragOnto(ItemIds::CARROT, "Manhole3", "touch");
        EXPECT_FALSE(complete(ConditionIds::RABBIT_OUT)) << "a drop on the closed manhole is refused";
        // Having the carrot selected makes the next tap a real test: lifting the lid must not also
        // hand it over.
        select(ItemIds::CARROT);
        // No time passes after the tap, so the record has to be made in the tap itself and not at
        // the end of the animation.
        ASSERT_TRUE(tapIn("Manhole3", "touch", 0.0));
        EXPECT_TRUE(complete(ConditionIds::RABBIT_OUT)) << "at the tap";
        EXPECT_FALSE(used(ItemIds::CARROT)) << "the first tap only opens";
        EXPECT_EQ(played(SoundManager::fileName::MANHOLE), 1);
        // Enough for the lid to reach its open scale and the rabbit to fade in fully; the exchange
        // below starts from that settled state.
        seconds(1.55);
        EXPECT_NEAR(nodeIn("Manhole3", "lid")->getScale(), Manhole3::OPEN_LID_SCALE, 1e-4);
        EXPECT_EQ(opacityIn("Manhole3", "rabbit"), 255);
        EXPECT_EQ(played(SoundManager::fileName::BTN_CUTE), 1);

        if (drag) {
            dragOnto(ItemIds::CARROT, "Manhole3", "touch");
        } else {
            select(ItemIds::CARROT);
            ASSERT_TRUE(tapIn("Manhole3", "touch", 0.05));
        }
        EXPECT_EQ(played(SoundManager::fileName::GREATE), 1);
        EXPECT_FALSE(buttonsShown());
        // Halfway through the exchange the carrot is already drawn but still unused; after the
        // second wait it is used and the key is given.
        seconds(1.0);
        EXPECT_EQ(opacityIn("Manhole3", "carrot"), 255);
        EXPECT_FALSE(used(ItemIds::CARROT));
        seconds(1.0);
        EXPECT_TRUE(used(ItemIds::CARROT));
        EXPECT_TRUE(got(ItemIds::NIGHT_PHONE_BOX_KEY));
        closeItemView();
        // The key's node follows whether the key was used, not whether it was picked up.
        EXPECT_TRUE(shownIn("Manhole3", "key")) << "stays until the key is used";
    }
}

TEST_F(ManholeCowTest, TheOpenManholeRefusesOtherItemsAndAnEmptyHand) {
    openOver<Manhole3>({{}, {ConditionIds::COW_GONE, ConditionIds::RABBIT_OUT}});
    // Nothing is selected here, and 2.5 s is longer than the 2 s exchange, so a wrongly started
    // one would have given the key.
    ASSERT_TRUE(tapIn("Manhole3", "touch", 2.5));
    dragOnto(ItemIds::RED_BRUSH, "Manhole3", "touch");
    seconds(2.5);
    EXPECT_EQ(played(SoundManager::fileName::GREATE), 0);
    EXPECT_FALSE(got(ItemIds::NIGHT_PHONE_BOX_KEY));
}

TEST_F(ManholeCowTest, LaterVisitsRedrawTheManholeFromProgress) {
    struct Case {
        const char* name;
        playtest::Progress progress;
        float lid;
        int rabbit, carrot;
        bool key;
    };
    // RABBIT_OUT sets the lid and the rabbit, the used carrot sets the carrot, and the used key
    // hides the key. In the third row the carrot is at 255 while the key still shows, because only
    // the carrot was used.
    for (const Case& c :
         {Case{"closed", {{}, {ConditionIds::COW_GONE}}, 1.0f, 0, 0, true},
          Case{"rabbit out", {{}, {ConditionIds::COW_GONE, ConditionIds::RABBIT_OUT}}, Manhole3::OPEN_LID_SCALE, 255, 0,
               true},
          Case{"carrot given", {{ItemIds::CARROT}, {ConditionIds::COW_GONE, ConditionIds::RABBIT_OUT}},
               Manhole3::OPEN_LID_SCALE, 255, 255, true},
          Case{"key used",
               {{ItemIds::CARROT, ItemIds::NIGHT_PHONE_BOX_KEY}, {ConditionIds::COW_GONE, ConditionIds::RABBIT_OUT}},
               Manhole3::OPEN_LID_SCALE,
               255,
               255,
               false}}) {
        SCOPED_TRACE(c.name);
        restart();
        openOver<Manhole3>(c.progress);
        EXPECT_NEAR(nodeIn("Manhole3", "lid")->getScale(), c.lid, 1e-4);
        EXPECT_EQ(opacityIn("Manhole3", "rabbit"), c.rabbit);
        EXPECT_EQ(opacityIn("Manhole3", "carrot"), c.carrot);
        EXPECT_EQ(shownIn("Manhole3", "key"), c.key);
    }
}

}  // namespace
}  // namespace view3test
