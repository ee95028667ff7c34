// The woman, the empty beach chair, its tag and the radio played through the driver: the heel
// given to the woman (she walks away and the close-up closes itself under the black), the chair
// reached from the room afterwards, the radio's bar lock entered through its buttons, the radio
// opening by itself once after the solve and by a tap later, and the lock's wrong entries.

#include <string>
#include <vector>

#include "../BeachFixture.h"
#include "chapters/beach/BeachChair20.h"
#include "chapters/beach/BeachChairTag20.h"
#include "chapters/beach/Radio20.h"
#include "chapters/beach/WomanFoot20.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace beachtest {
namespace {

// Layer names by which the helpers find nodes. The lock is matched by name through namedOnTop,
// where the other close-ups are matched by type through top<>.
constexpr const char* WOMAN = "WomanFoot20";
constexpr const char* CHAIR = "BeachChair20";
constexpr const char* RADIO = "Radio20";
constexpr const char* LOCK = "RadioInput20";

// Two helpers walk the real route from the room, so each radio test also passes through the chair.
// A failed ASSERT inside a helper leaves only that helper, not the test that called it.
class ChairAndRadioTest : public BeachTest {
protected:
    // The heel counts as used from the start, because the chair can be tapped on the wall only
    // after the woman has gone. Items passed in got are already held when the radio is drawn,
    // which decides whether it still has something to give.
    void openRadio(const std::vector<int>& got = {}) {
        startBeach({{ItemIds::HEEL}, {}}, true, got);
        ASSERT_TRUE(tapWall(BACK, "chair", 0.2));
        ASSERT_NE(top<BeachChair20>(), nullptr);
        ASSERT_TRUE(tapIn(CHAIR, "radio", 0.2));
        ASSERT_NE(top<Radio20>(), nullptr);
    }
    // Works only while the lock is unsolved: after that, a tap on the same node opens the radio
    // itself. It passes no items, so the cleaner is still to be taken.
    void openLock() {
        openRadio();
        ASSERT_TRUE(tapIn(RADIO, "touch", 0.2));
        ASSERT_TRUE(namedOnTop(LOCK));
    }
};

TEST_F(ChairAndRadioTest, TheHeelSendsTheWomanAwayAndTheCloseUpClosesItselfUnderTheBlack) {
    startBeach({}, true, {ItemIds::HEEL});
    ASSERT_TRUE(tapWall(BACK, "woman", 0.2));
    ASSERT_NE(top<WomanFoot20>(), nullptr);
    EXPECT_EQ(opacityIn(WOMAN, "obj"), 0);
    useOn(ItemIds::HEEL, WOMAN, "touch", true, [] { return used(ItemIds::HEEL); });
    // The use is checked in the file as well as in memory, before the animation has run.
    EXPECT_EQ(saved("Item.csv", ItemIds::HEEL, "isUse"), "1");
    EXPECT_EQ(played(SoundManager::fileName::GREATE), 1);
    EXPECT_FALSE(buttonsShown());
    seconds(1.0);
    EXPECT_EQ(opacityIn(WOMAN, "obj"), 255);
    EXPECT_EQ(played(SoundManager::fileName::WALK_LEAVES), 0);
    seconds(1.0);  // 2.05 s in: she walks away, the screen turns black
    EXPECT_EQ(played(SoundManager::fileName::WALK_LEAVES), 1);
    seconds(1.4);  // 3.45 s in
    EXPECT_NE(top<WomanFoot20>(), nullptr);
    // The black starts at about 2 s and the pop follows 1.5 s later, at 3.5 s. The checks at 3.45
    // s and 3.65 s stand on either side of it.
    seconds(0.2);
    EXPECT_NE(top<Beach17_20>(), nullptr) << "popped 1.5 s into the fade";
    EXPECT_FALSE(shownOnWall(BACK, "woman"));
    seconds(2.0);
    // Her chair now leads to the empty chair.
    ASSERT_TRUE(tapWall(BACK, "chair", 0.2));
    EXPECT_NE(top<BeachChair20>(), nullptr);
}

TEST_F(ChairAndRadioTest, TheWomanTakesNothingElse) {
    startBeach({}, true, {ItemIds::HEEL, ItemIds::RING});
    ASSERT_TRUE(tapWall(BACK, "woman", 0.2));
    // A tap with nothing selected, a drop of another item, the heel dropped beside her.
    ASSERT_TRUE(tapIn(WOMAN, "touch", 0.5));
    dropItem({"the ring", ItemIds::RING, true}, WOMAN, "touch", engine::Vec2());
    seconds(1.0);
    dropItem({"the heel beside her", ItemIds::HEEL, false}, WOMAN, "touch", engine::Vec2(30, 300));
    seconds(1.0);
    EXPECT_FALSE(used(ItemIds::HEEL));
    EXPECT_FALSE(used(ItemIds::RING));
    EXPECT_EQ(opacityIn(WOMAN, "obj"), 0);
    EXPECT_NE(top<WomanFoot20>(), nullptr);
}

// The tank is added to the used items in the second pass only, so the expected visibility of the
// diver is simply the opposite of tankGiven.
TEST_F(ChairAndRadioTest, TheChairShowsTheDiverUntilHeHasHisTankAndItsTagHasNothingToTap) {
    for (bool tankGiven : {false, true}) {
        SCOPED_TRACE(tankGiven ? "tank given" : "tank not given");
        playtest::Progress progress{{ItemIds::HEEL}, {}};
        if (tankGiven) progress.used.push_back(ItemIds::AIR_TANK);
        startBeach(progress);
        ASSERT_TRUE(tapWall(BACK, "chair", 0.2));
        EXPECT_EQ(shownIn(CHAIR, "safer"), !tankGiven);
        ASSERT_TRUE(tapIn(CHAIR, "tag", 0.2));
        ASSERT_NE(top<BeachChairTag20>(), nullptr);
        for (engine::Node* child : top<BeachChairTag20>()->views.at(0)->getChildren()) {
            // Plain nodes give null here and pass, since only widgets can take touches. Only
            // direct children of the first view are looked at.
            auto* widget = dynamic_cast<engine::ui::Widget*>(child);
            EXPECT_FALSE(widget && widget->isTouchEnabled()) << child->getName();
        }
        back();
        EXPECT_NE(top<BeachChair20>(), nullptr);
        newGame();
    }
}

TEST_F(ChairAndRadioTest, TheAnswerOpensTheRadioOnceByItselfAndItsCleanerIsTakenOnce) {
    openLock();
    for (int button = 1; button <= 3; ++button) EXPECT_EQ(barShown(LOCK, button, 3), 0);
    // A copy of the states before the entry, so it keeps its values when the lock's own static
    // list changes during the presses.
    std::vector<int> current = RadioInput20::currentBarList;
    enterBars(LOCK, current, RadioInput20::CORRECT_BAR_LIST, RadioInput20::PICTURES);
    seconds(0.4);
    EXPECT_TRUE(complete(ConditionIds::RADIO_LOCK_SOLVED));
    EXPECT_EQ(saved("Condition.csv", ConditionIds::RADIO_LOCK_SOLVED, "isComplate"), "1");
    // Solving puts the remembered bars back to their default, while the solved condition is what
    // lasts.
    EXPECT_EQ(RadioInput20::currentBarList, RadioInput20::DEFAULT_BAR_LIST);
    // Now 1.5 s after the entry, the lock has closed by itself. The opening is recorded already
    // although the radio is still drawn shut, so the record does not wait for the animation.
    seconds(1.1);
    ASSERT_NE(top<Radio20>(), nullptr);
    EXPECT_TRUE(complete(ConditionIds::RADIO_OPENED));
    EXPECT_FALSE(shownIn(RADIO, "open"));
    // Cleared so that the single door sound counted below can come only from the radio opening.
    engine::AudioEngine::getInstance().clearPlayed();
    seconds(1.1);
    EXPECT_TRUE(shownIn(RADIO, "open"));
    EXPECT_FALSE(shownIn(RADIO, "touch"));
    EXPECT_TRUE(shownIn(RADIO, "item"));
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_LIGHT), 1);
    ASSERT_TRUE(tapIn(RADIO, "item", 0.5));
    EXPECT_TRUE(got(ItemIds::BEACH_CLEANER));
    closeItemView();
    back();
    // The recorded opening does not change how the radio is first drawn: it takes a tap to open,
    // and the compartment is then empty because the cleaner is held.
    ASSERT_TRUE(tapIn(CHAIR, "radio", 0.2));
    EXPECT_TRUE(shownIn(RADIO, "touch")) << "drawn shut on a later visit";
    EXPECT_FALSE(shownIn(RADIO, "open"));
    ASSERT_TRUE(tapIn(RADIO, "touch", 0.2));
    EXPECT_NE(top<Radio20>(), nullptr) << "no lock once solved";
    EXPECT_TRUE(shownIn(RADIO, "open"));
    EXPECT_FALSE(shownIn(RADIO, "item"));
}

// Goes through openRadio rather than openLock because the cleaner must be held before the radio is
// drawn. The opening and its sound still come, only the item stays hidden.
TEST_F(ChairAndRadioTest, WithTheCleanerAlreadyTakenTheRadioOpensByItselfWithoutAPickUp) {
    openRadio({ItemIds::BEACH_CLEANER});
    ASSERT_TRUE(tapIn(RADIO, "touch", 0.2));
    std::vector<int> current = RadioInput20::currentBarList;
    enterBars(LOCK, current, RadioInput20::CORRECT_BAR_LIST, RadioInput20::PICTURES);
    seconds(1.5);
    ASSERT_NE(top<Radio20>(), nullptr);
    engine::AudioEngine::getInstance().clearPlayed();
    seconds(1.1);
    EXPECT_TRUE(shownIn(RADIO, "open"));
    EXPECT_FALSE(shownIn(RADIO, "item"));
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_LIGHT), 1);
}

// The lock stays open between the entries, so each one starts from the bars the last one left.
// With states running 0, 1, 2, 3 and back to 0, going from {2, 3, 0} to {3, 1, 2} takes one, two
// and two presses.
TEST_F(ChairAndRadioTest, WrongEntriesAreNotTakenAndAButtonInStateThreeGoesBlank) {
    const struct {
        const char* what;
        std::vector<int> entry;
    } wrong[] = {
        {"all blank", {0, 0, 0}},
        {"one short", {2, 3, 0}},
        {"rotated", {3, 1, 2}},
        {"reversed", {1, 3, 2}},
        {"all three", {3, 3, 3}},
    };
    openLock();
    std::vector<int> current = RadioInput20::currentBarList;
    for (const auto& c : wrong) {
        SCOPED_TRACE(c.what);
        enterBars(LOCK, current, c.entry, RadioInput20::PICTURES);
        // Must follow each entry, or the next one would be worked out from states the buttons no
        // longer show.
        current = c.entry;
        seconds(0.5);
        EXPECT_FALSE(complete(ConditionIds::RADIO_LOCK_SOLVED));
        // A wrong entry is kept as it stands, unlike the right one, which resets the list.
        EXPECT_EQ(RadioInput20::currentBarList, c.entry);
        for (int button = 1; button <= 3; ++button)
            EXPECT_EQ(barShown(LOCK, button, 3), c.entry[static_cast<size_t>(button - 1)]) << button;
    }
    // The last entry left all three bars at 3, so two presses take the first through 0 to 1 while
    // the second stays at 3. Those are the values expected after reopening.
    ASSERT_TRUE(pressBar(LOCK, 1));
    EXPECT_EQ(barShown(LOCK, 1, 3), 0) << "after 3 comes blank";
    ASSERT_TRUE(pressBar(LOCK, 1));
    EXPECT_EQ(barShown(LOCK, 1, 3), 1);
    // Left with the back button and opened again, it shows the states as they were.
    back();
    ASSERT_TRUE(tapIn(RADIO, "touch", 0.2));
    EXPECT_EQ(barShown(LOCK, 1, 3), 1);
    EXPECT_EQ(barShown(LOCK, 2, 3), 3);
}

}  // namespace
}  // namespace beachtest
