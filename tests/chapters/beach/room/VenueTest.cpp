// The venue and its suitcase played through the driver: the venue drawn from the ceremony's
// progress, its three ways on, the suitcase's bar lock entered through its buttons, the suitcase
// opening by itself once after the solve and by a tap later, and the lock's rules.

#include <string>
#include <vector>

#include "../BeachFixture.h"
#include "chapters/beach/HostView17.h"
#include "chapters/beach/MenuSign17.h"
#include "chapters/beach/SuitcaseVenue17.h"
#include "chapters/beach/Venue17.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace beachtest {
namespace {

constexpr const char* LOCK = "SuitcaseVenueInput17";
constexpr const char* SUITCASE = "SuitcaseVenue17";
constexpr const char* VENUE = "Venue17";

class VenueTest : public BeachTest {
protected:
    void openSuitcase(const playtest::Progress& progress = {}) {
        startBeach(progress);
        ASSERT_TRUE(tapWall(FRONT, "church", 0.2));
        ASSERT_TRUE(tapIn(VENUE, "suitcase", 0.2));
        ASSERT_NE(top<SuitcaseVenue17>(), nullptr);
    }
    void openLock() {
        openSuitcase();
        ASSERT_TRUE(tapIn(SUITCASE, "touch", 0.2));
        ASSERT_TRUE(namedOnTop(LOCK));
    }
};

TEST_F(VenueTest, TheVenueMirrorsTheCeremony) {
    const struct {
        const char* what;
        playtest::Progress progress;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
    } cases[] = {
        {"nothing done", {}, {"rakugaki"}, {"bokushi", "police", "str", "wedding", "man", "woman"}},
        {"the book on the table", {{ItemIds::WEDDING_BOOK}, {}}, {"bokushi"}, {"wedding"}},
        {"the board written", {{ItemIds::BEACH_CHALK}, {}}, {"police", "str"}, {}},
        {"the graffiti cleaned", {{ItemIds::BEACH_CLEANER}, {}}, {}, {"rakugaki"}},
        {"the man free, the woman not yet", {{}, {ConditionIds::HAMMOCK_CUT}}, {"man"}, {"woman", "wedding"}},
        {"the woman on her heel, the man not yet", {{ItemIds::HEEL}, {}}, {"woman"}, {"man", "wedding"}},
        {"the couple", {{ItemIds::HEEL}, {ConditionIds::HAMMOCK_CUT}}, {"man", "woman", "wedding"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openOverBeach<Venue17>(c.progress);
        for (const char* name : c.shown) EXPECT_TRUE(shownIn(VENUE, name)) << name;
        for (const char* name : c.hidden) EXPECT_FALSE(shownIn(VENUE, name)) << name;
        newGame();
    }
}

TEST_F(VenueTest, TheVenueLeadsToTheHostTheSuitcaseAndTheMenuBoard) {
    startBeach();
    ASSERT_TRUE(tapWall(FRONT, "church", 0.2));
    ASSERT_NE(top<Venue17>(), nullptr);
    ASSERT_TRUE(tapIn(VENUE, "over", 0.2));
    EXPECT_NE(top<HostView17>(), nullptr);
    back();
    ASSERT_TRUE(tapIn(VENUE, "suitcase", 0.2));
    EXPECT_NE(top<SuitcaseVenue17>(), nullptr);
    back();
    ASSERT_TRUE(tapIn(VENUE, "board", 0.2));
    EXPECT_NE(top<MenuSign17>(), nullptr);
    back();
    EXPECT_NE(top<Venue17>(), nullptr);
}

TEST_F(VenueTest, TheAnswerOpensTheSuitcaseOnceByItselfAndItsItemIsTakenOnce) {
    openLock();
    EXPECT_FALSE(shownIn(SUITCASE, "item"));
    for (int button = 1; button <= 4; ++button) EXPECT_EQ(barShown(LOCK, button, 4), 0) << "a fresh lock is blank";
    std::vector<int> current = SuitcaseVenueInput17::currentBarList;
    enterBars(LOCK, current, SuitcaseVenueInput17::CORRECT_BAR_LIST, SuitcaseVenueInput17::PICTURES);
    seconds(0.2);
    EXPECT_FALSE(complete(ConditionIds::VENUE_SUITCASE_LOCK_SOLVED)) << "0.3 s without a press first";
    seconds(0.1);
    EXPECT_TRUE(complete(ConditionIds::VENUE_SUITCASE_LOCK_SOLVED));
    EXPECT_EQ(saved("Condition.csv", ConditionIds::VENUE_SUITCASE_LOCK_SOLVED, "isComplate"), "1");
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 1);
    EXPECT_EQ(SuitcaseVenueInput17::currentBarList, SuitcaseVenueInput17::DEFAULT_BAR_LIST);
    EXPECT_FALSE(buttonsShown());
    seconds(1.1);
    // The lock has popped; the suitcase's redraw records its opening at once and opens 1 s on.
    ASSERT_NE(top<SuitcaseVenue17>(), nullptr);
    EXPECT_TRUE(complete(ConditionIds::VENUE_SUITCASE_OPENED));
    EXPECT_TRUE(shownIn(SUITCASE, "touch"));
    engine::AudioEngine::getInstance().clearPlayed();
    seconds(1.1);
    EXPECT_FALSE(shownIn(SUITCASE, "touch"));
    EXPECT_TRUE(shownIn(SUITCASE, "open"));
    EXPECT_TRUE(shownIn(SUITCASE, "item"));
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_LIGHT), 1);
    EXPECT_FALSE(got(ItemIds::BEACH_HEEL_PARTS)) << "the bar is not touched until the player taps the item";
    ASSERT_TRUE(tapIn(SUITCASE, "item", 0.5));
    EXPECT_TRUE(got(ItemIds::BEACH_HEEL_PARTS));
    closeItemView();

    // Later visits: the suitcase is drawn shut and a tap opens it at once, without the item.
    back();
    ASSERT_TRUE(tapIn(VENUE, "suitcase", 0.2));
    EXPECT_TRUE(shownIn(SUITCASE, "touch"));
    EXPECT_FALSE(shownIn(SUITCASE, "open"));
    engine::AudioEngine::getInstance().clearPlayed();
    ASSERT_TRUE(tapIn(SUITCASE, "touch", 0.1));
    EXPECT_EQ(depth(), 3u) << "no lock pushed once it is solved";
    EXPECT_TRUE(shownIn(SUITCASE, "open"));
    EXPECT_FALSE(shownIn(SUITCASE, "item"));
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_LIGHT), 1);
}

TEST_F(VenueTest, LeftRightAfterTheSolveTheNextVisitStillOpensTheSuitcaseOnce) {
    // The lock solved and popped, the player gone before the suitcase redraws: the next
    // suitcase completes the opening at once and opens by itself.
    openSuitcase({{}, {ConditionIds::VENUE_SUITCASE_LOCK_SOLVED}});
    EXPECT_TRUE(complete(ConditionIds::VENUE_SUITCASE_OPENED));
    kill();
    EXPECT_EQ(saved("Condition.csv", ConditionIds::VENUE_SUITCASE_OPENED, "isComplate"), "1");
}

TEST_F(VenueTest, WrongEntriesAreNotTakenAndTheStatesOutliveTheLock) {
    const struct {
        const char* what;
        std::vector<int> entry;
    } wrong[] = {
        {"all blank", {0, 0, 0, 0}},
        {"one short", {4, 2, 3, 0}},
        {"two swapped", {2, 4, 3, 1}},
        {"each one too far", {1, 3, 4, 2}},
        {"all four", {4, 4, 4, 4}},
    };
    openLock();
    std::vector<int> current = SuitcaseVenueInput17::currentBarList;
    for (const auto& c : wrong) {
        SCOPED_TRACE(c.what);
        enterBars(LOCK, current, c.entry, SuitcaseVenueInput17::PICTURES);
        current = c.entry;
        seconds(0.5);
        EXPECT_FALSE(complete(ConditionIds::VENUE_SUITCASE_LOCK_SOLVED));
        EXPECT_EQ(SuitcaseVenueInput17::currentBarList, c.entry);
        EXPECT_TRUE(namedOnTop(LOCK));
    }
    // Left with the back button, the next opening shows the states as they were.
    back();
    ASSERT_TRUE(tapIn(SUITCASE, "touch", 0.2));
    for (int button = 1; button <= 4; ++button) EXPECT_EQ(barShown(LOCK, button, 4), 4) << button;
    // State 4 goes blank, then picture 1 follows.
    ASSERT_TRUE(pressBar(LOCK, 1));
    EXPECT_EQ(barShown(LOCK, 1, 4), 0);
    ASSERT_TRUE(pressBar(LOCK, 1));
    EXPECT_EQ(barShown(LOCK, 1, 4), 1);
    EXPECT_GE(played(SoundManager::fileName::VANITY_BTN), 2);
}

TEST_F(VenueTest, APressDuringTheWaitIsSwallowedAndTheAnswerIsTakenOnce) {
    openLock();
    std::vector<int> current = SuitcaseVenueInput17::currentBarList;
    enterBars(LOCK, current, SuitcaseVenueInput17::CORRECT_BAR_LIST, SuitcaseVenueInput17::PICTURES);
    // While the answer stands the back button is dead and the screen takes no press.
    auto* backButton = dynamic_cast<engine::ui::Widget*>(node("GameScene/footer/back"));
    EXPECT_FALSE(backButton->isTouchEnabled());
    EXPECT_FALSE(tapPath(lockPath(LOCK, "4")));
    EXPECT_FALSE(tapPath("GameScene/footer/back"));
    seconds(0.4);
    EXPECT_TRUE(complete(ConditionIds::VENUE_SUITCASE_LOCK_SOLVED));
    seconds(2.5);
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 1);
    EXPECT_NE(top<SuitcaseVenue17>(), nullptr);
    EXPECT_TRUE(backButton->isTouchEnabled());
}

}  // namespace
}  // namespace beachtest
