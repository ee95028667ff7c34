// The fireplace corner of the left wall played through the driver: the glass in the fireplace
// with its sliding hint, the toolbox's bar lock (wrong entries, the wrap of a button, the answer
// before and after the scissors are used, presses swallowed while the answer stands), the
// toolbox opening once by itself and by a tap later, and the pick-ups that stay in reach.

#include <algorithm>
#include <string>
#include <vector>

#include "../HotelDayFixture.h"
#include "chapters/hotel_day/Fireplace11.h"
#include "chapters/hotel_day/FireplaceView11.h"
#include "chapters/hotel_day/Toolbox11.h"
#include "chapters/hotel_day/ToolboxInput11.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/actions/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/ui/Button.h"

namespace hoteldaytest {
namespace {

constexpr const char* LOCK = "ToolboxInput11";

class FireplaceTest : public HotelDayTest {
protected:
    void SetUp() override {
        HotelDayTest::SetUp();
        ToolboxInput11::currentBarList = ToolboxInput11::DEFAULT_BAR_LIST;
    }
    void TearDown() override {
        ToolboxInput11::currentBarList = ToolboxInput11::DEFAULT_BAR_LIST;
        HotelDayTest::TearDown();
    }
    // From the room: the left wall's fireplace, then the corner's spot.
    void openCorner(const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        startDay(progress, true, got);
        ASSERT_TRUE(tapWall(LEFT, "fireplace", 0.2));
        ASSERT_NE(top<FireplaceView11>(), nullptr);
    }
    void openLock() {
        ASSERT_TRUE(tapIn("FireplaceView11", "toolbox", 0.2));
        ASSERT_NE(top<Toolbox11>(), nullptr);
        ASSERT_TRUE(tapIn("Toolbox11", "touch", 0.2));
        ASSERT_NE(top<ToolboxInput11>(), nullptr);
        engine::AudioEngine::getInstance().clearPlayed();
    }
    ::testing::AssertionResult press(int button, int times = 1) { return pressBar(LOCK, button, times); }
    // Presses each button forward to the wanted states.
    void enter(const std::vector<int>& states) {
        for (int i = 0; i < 4; ++i) {
            int from = ToolboxInput11::currentBarList[static_cast<size_t>(i)];
            ASSERT_TRUE(press(i + 1, (states[static_cast<size_t>(i)] - from + 5) % 5));
        }
    }
    // The state a button shows: its one visible picture, 0 for none, -1 for more than one.
    static int shown(int button) { return barShown(LOCK, button); }
};

TEST_F(FireplaceTest, TheGlassSlidesUntilTakenAndIsGoneFromTheCornerAfter) {
    openCorner();
    EXPECT_TRUE(shownIn("FireplaceView11", "item"));
    ASSERT_TRUE(tapIn("FireplaceView11", "fireplace", 0.2));
    ASSERT_NE(top<Fireplace11>(), nullptr);
    engine::Node* slide = nodeIn("Fireplace11", "item/slide");
    ASSERT_NE(slide, nullptr);
    // Over two rounds of 1.25 s it moves between its place and 35 to the right of it.
    const float rest = 60.0f;
    float lowest = 1e9f, highest = -1e9f;
    for (int frame = 0; frame < 150; ++frame) {
        seconds(1.0 / 60);
        lowest = std::min(lowest, slide->getPositionX());
        highest = std::max(highest, slide->getPositionX());
    }
    EXPECT_NEAR(lowest, rest, 0.5f) << "it jumps back to its place";
    EXPECT_NEAR(highest, rest + Fireplace11::SLIDE, 0.5f) << "slid 35 to the right";
    ASSERT_TRUE(tapIn("Fireplace11", "item", 0.5));
    EXPECT_TRUE(got(ItemIds::FIREPLACE_GLASS));
    closeItemView();
    back();
    EXPECT_FALSE(shownIn("FireplaceView11", "item")) << "redrawn when on top again";
    ASSERT_TRUE(tapIn("FireplaceView11", "fireplace", 0.2));
    engine::Node* again = nodeIn("Fireplace11", "item/slide");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(engine::Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(again), 0u)
        << "no sliding hint once the glass is taken";
    EXPECT_FALSE(shownIn("Fireplace11", "item"));
}

TEST_F(FireplaceTest, WrongEntriesAreNotTakenAndAButtonInStateFourGoesBlank) {
    openCorner({{ItemIds::HOTEL_SCISSORS}, {}}, {ItemIds::HOTEL_SCISSORS});
    openLock();
    for (int b = 1; b <= 4; ++b) EXPECT_EQ(shown(b), 0);
    const struct {
        const char* what;
        std::vector<int> states;
    } wrong[] = {
        {"one button off", {2, 4, 1, 2}},
        {"reversed", {3, 1, 4, 2}},
        {"every button full", {4, 4, 4, 4}},
        {"shifted by one", {3, 0, 2, 4}},
    };
    for (const auto& c : wrong) {
        SCOPED_TRACE(c.what);
        enter(c.states);
        seconds(1.0);
        EXPECT_FALSE(complete(ConditionIds::HOTEL_TOOLBOX_LOCK_SOLVED));
        EXPECT_EQ(ToolboxInput11::currentBarList, c.states);
        for (int b = 1; b <= 4; ++b) EXPECT_EQ(shown(b), c.states[static_cast<size_t>(b - 1)]);
    }
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 0);
    EXPECT_GT(played(SoundManager::fileName::VANITY_BTN), 0);
    // Button 1 at 3: two presses bring it to 0, no picture.
    ASSERT_TRUE(press(1, 2));
    EXPECT_EQ(shown(1), 0);
    EXPECT_EQ(ToolboxInput11::currentBarList[0], 0);
    back();
    EXPECT_NE(top<Toolbox11>(), nullptr) << "the back button still works";
}

TEST_F(FireplaceTest, BeforeTheScissorsAreUsedTheAnswerWaitsAndIsTakenWhenTheLockIsNextOpened) {
    openCorner({}, {ItemIds::HOTEL_SCISSORS});
    openLock();
    enter(ToolboxInput11::CORRECT_BAR_LIST);
    seconds(1.0);
    EXPECT_FALSE(complete(ConditionIds::HOTEL_TOOLBOX_LOCK_SOLVED));
    back();
    ASSERT_NE(top<Toolbox11>(), nullptr) << "the lock can be left";
    back();
    // A new game does not reset the buttons.
    ProgressManager::getInstance()->resetAllData();
    EXPECT_EQ(ToolboxInput11::currentBarList, ToolboxInput11::CORRECT_BAR_LIST);
    restart();
    ToolboxInput11::currentBarList = ToolboxInput11::CORRECT_BAR_LIST;
    openCorner({{ItemIds::HOTEL_SCISSORS}, {}}, {ItemIds::HOTEL_SCISSORS});
    openLock();
    for (int b = 1; b <= 4; ++b) EXPECT_EQ(shown(b), ToolboxInput11::CORRECT_BAR_LIST[static_cast<size_t>(b - 1)]);
    EXPECT_FALSE(tapPath(lockPath(LOCK, "1"))) << "touches are swallowed while the answer stands";
    seconds(0.3);
    EXPECT_TRUE(complete(ConditionIds::HOTEL_TOOLBOX_LOCK_SOLVED));
    EXPECT_EQ(ToolboxInput11::currentBarList, ToolboxInput11::DEFAULT_BAR_LIST);
}

TEST_F(FireplaceTest, SolvedTheToolboxOpensByItselfOnceHoldsTheBinocularsAndLaterOpensWithATap) {
    openCorner({{ItemIds::HOTEL_SCISSORS}, {}}, {ItemIds::HOTEL_SCISSORS});
    openLock();
    std::vector<int> answer = ToolboxInput11::CORRECT_BAR_LIST;
    std::vector<int> almost = answer;
    almost[3] = (answer[3] + 4) % 5;
    enter(almost);
    ASSERT_TRUE(press(4));
    // The press that completes the answer: nothing more reaches the lock.
    EXPECT_FALSE(tapPath(lockPath(LOCK, "2")));
    EXPECT_FALSE(tapPath("GameScene/footer/back"));
    EXPECT_FALSE(complete(ConditionIds::HOTEL_TOOLBOX_LOCK_SOLVED));
    seconds(0.3);
    EXPECT_TRUE(complete(ConditionIds::HOTEL_TOOLBOX_LOCK_SOLVED));
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 1);
    seconds(1.1);
    ASSERT_NE(top<Toolbox11>(), nullptr) << "the lock popped itself";
    EXPECT_TRUE(complete(ConditionIds::HOTEL_TOOLBOX_OPENED));
    EXPECT_FALSE(shownIn("Toolbox11", "open"));
    seconds(1.0);
    EXPECT_TRUE(shownIn("Toolbox11", "open"));
    EXPECT_FALSE(shownIn("Toolbox11", "touch"));
    EXPECT_TRUE(shownIn("Toolbox11", "item"));
    EXPECT_EQ(played(SoundManager::fileName::OPEN_RANGE), 1);
    seconds(1.0);
    ASSERT_TRUE(tapIn("Toolbox11", "item", 0.5));
    EXPECT_TRUE(got(ItemIds::HOTEL_BINOCULARS));
    closeItemView();
    back();
    // Later visits: drawn shut, opened by a tap on the toolbox, no lock.
    ASSERT_TRUE(tapIn("FireplaceView11", "toolbox", 1.5));
    EXPECT_FALSE(shownIn("Toolbox11", "open"));
    ASSERT_TRUE(tapIn("Toolbox11", "touch", 0.2));
    EXPECT_EQ(top<ToolboxInput11>(), nullptr);
    EXPECT_TRUE(shownIn("Toolbox11", "open"));
    EXPECT_FALSE(shownIn("Toolbox11", "item")) << "the binoculars are taken";
    EXPECT_TRUE(faultLines().empty()) << faultLines().front();
}

// The group's pick-ups: each holder stays in reach from the room whatever the group's other
// steps have done, until its item is taken. Nothing in the group hides the fireplace corner or
// the toolbox; the chapter's end (the telephone) needs both items' chains first: the glass goes
// into the washbasin's glass puzzle and the binoculars into the left chest's lock on the way to
// the bath and the chair, where the telephone is found.
TEST_F(FireplaceTest, EachPickUpStaysInReachUntilTakenWhateverTheGroupHasDone) {
    struct PickUp {
        int item;
        const char* holder;
        const char* spot;
        playtest::Progress before;
    };
    const playtest::Progress later = {{ItemIds::HOTEL_SCISSORS, 1051, 1052},
                                      {2105, 2106, 2134, 2104, ConditionIds::HOTEL_TOOLBOX_LOCK_SOLVED}};
    const PickUp pickUps[] = {
        {ItemIds::FIREPLACE_GLASS, "Fireplace11", "fireplace", {}},
        {ItemIds::FIREPLACE_GLASS, "Fireplace11", "fireplace", later},
        {ItemIds::HOTEL_BINOCULARS, "Toolbox11", "toolbox",
         {{ItemIds::HOTEL_SCISSORS}, {ConditionIds::HOTEL_TOOLBOX_LOCK_SOLVED}}},
        {ItemIds::HOTEL_BINOCULARS, "Toolbox11", "toolbox", later},
    };
    for (const PickUp& p : pickUps) {
        SCOPED_TRACE(std::string(p.holder) + " with " + std::to_string(p.before.completed.size()) + " steps done");
        restart();
        openCorner(p.before, {ItemIds::HOTEL_SCISSORS});
        ASSERT_TRUE(tapIn("FireplaceView11", p.spot, 2.5));
        if (p.item == ItemIds::HOTEL_BINOCULARS && !shownIn(p.holder, "item")) {
            ASSERT_TRUE(tapIn(p.holder, "touch", 0.2));
        }
        ASSERT_TRUE(shownIn(p.holder, "item"));
        ASSERT_TRUE(tapIn(p.holder, "item", 0.5));
        EXPECT_TRUE(got(p.item));
    }
}

}  // namespace
}  // namespace hoteldaytest
