// The box's digit lock through its four buttons: the entries that do not open it, the chalk as
// its prerequisite, the wrap from 9 to 0, a press that breaks the answer within the wait, and a
// solved lock shown again.

#include "RightFixture.h"
#include "chapters/beach/BoatBox18.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace righttest {
namespace {

using SM = SoundManager::fileName;
const char* const BOX = "BoatBox18";
const char* const LOCK = "BoatBoxInput18";

class BoatLockTest : public RightTest {
protected:
    void openLock(bool chalkUsed = true) {
        playtest::Progress progress;
        if (chalkUsed) progress.used.push_back(ItemIds::BEACH_CHALK);
        openBeach<BoatBox18>(progress);
        ASSERT_TRUE(tapIn(BOX, "touch", 0.3));
        ASSERT_TRUE(onTop(LOCK));
        engine::AudioEngine::getInstance().clearPlayed();
    }
};

std::vector<int> answerWith(size_t place, int digit) {
    std::vector<int> entry = BoatBoxInput18::CORRECT_PASSWORDS;
    entry[place] = digit;
    return entry;
}

TEST_F(BoatLockTest, WrongEntriesOpenNothing) {
    const auto& answer = BoatBoxInput18::CORRECT_PASSWORDS;
    ASSERT_NE(answer, BoatBoxInput18::DEFAULT_PASSWORDS);
    struct Case {
        const char* name;
        std::vector<int> entry;
    };
    const Case cases[] = {
        {"the start", BoatBoxInput18::DEFAULT_PASSWORDS},
        {"first digit one more", answerWith(0, (answer[0] + 1) % 10)},
        {"second digit one less", answerWith(1, (answer[1] + 9) % 10)},
        {"third digit off", answerWith(2, (answer[2] + 5) % 10)},
        // Entered from 0 upwards, a last digit beyond the answer's passes through it and solves.
        {"last digit one less", answerWith(3, (answer[3] + 9) % 10)},
        {"reversed", {answer[3], answer[2], answer[1], answer[0]}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.entry == answer) continue;
        openLock();
        enterDigits(c.entry);
        seconds(1.0);
        EXPECT_FALSE(complete(ConditionIds::BOAT_BOX_LOCK_SOLVED));
        EXPECT_TRUE(onTop(LOCK));
        EXPECT_EQ(played(SM::CORRECT), 0);
        EXPECT_EQ(BoatBoxInput18::currentPasswords, c.entry) << "the digits are kept";
        back(0.3);
        EXPECT_TRUE(onTop(BOX)) << "the back button works on a wrong entry";
        restart();
    }
}

TEST_F(BoatLockTest, TheAnswerBeforeTheChalkWaitsAndSolvesOnTheNextOpening) {
    openLock(false);
    enterDigits(BoatBoxInput18::CORRECT_PASSWORDS);
    seconds(1.0);
    EXPECT_FALSE(complete(ConditionIds::BOAT_BOX_LOCK_SOLVED));
    back(0.3);
    ASSERT_TRUE(onTop(BOX)) << "the back button works while the chalk is unused";
    ItemManager::getInstance()->getItem(ItemIds::BEACH_CHALK)->use();
    ASSERT_TRUE(tapIn(BOX, "touch", 0.1));
    ASSERT_TRUE(onTop(LOCK));
    for (int button = 1; button <= 4; ++button)
        EXPECT_EQ(digitShown(button), BoatBoxInput18::CORRECT_PASSWORDS[static_cast<size_t>(button - 1)]);
    seconds(0.35);
    EXPECT_TRUE(complete(ConditionIds::BOAT_BOX_LOCK_SOLVED)) << "solved 0.3 s after it opens, without a press";
}

TEST_F(BoatLockTest, NineGoesToZero) {
    openLock();
    for (int press = 0; press < 9; ++press) ASSERT_TRUE(pressDigit(1));
    EXPECT_EQ(digitShown(1), 9);
    ASSERT_TRUE(pressDigit(1));
    EXPECT_EQ(digitShown(1), 0);
    EXPECT_EQ(BoatBoxInput18::currentPasswords[0], 0);
    EXPECT_EQ(played(SM::VANITY_BTN), 10);
}

// A press within the 0.3 s wait reaches no button: the answer is taken once, as it stood.
TEST_F(BoatLockTest, APressWithinTheWaitIsSwallowedAndTheAnswerTaken) {
    openLock();
    std::vector<int> almost = BoatBoxInput18::CORRECT_PASSWORDS;
    almost[3] = (almost[3] + 9) % 10;
    enterDigits(almost);
    seconds(1.0);
    EXPECT_FALSE(complete(ConditionIds::BOAT_BOX_LOCK_SOLVED));
    ASSERT_TRUE(pressDigit(4, 0.1));
    EXPECT_FALSE(pressDigit(1, 0.0)) << "the press within the wait is swallowed";
    seconds(0.3);
    EXPECT_TRUE(complete(ConditionIds::BOAT_BOX_LOCK_SOLVED));
    EXPECT_EQ(played(SM::CORRECT), 1);
}

TEST_F(BoatLockTest, TheSolveBlocksInputAndASolvedLockTakesNoPress) {
    openLock();
    enterDigits(BoatBoxInput18::CORRECT_PASSWORDS);
    seconds(0.3);
    ASSERT_TRUE(complete(ConditionIds::BOAT_BOX_LOCK_SOLVED));
    EXPECT_FALSE(pressDigit(1)) << "input is blocked after the solve";
    EXPECT_FALSE(buttonsShown());
    seconds(2.5);
    ASSERT_TRUE(onTop(BOX));
    // Shown again over the box, the solved lock shows the start and takes no press.
    ASSERT_NE(pushOver<BoatBoxInput18>(), nullptr);
    EXPECT_EQ(digitShown(1), 0);
    ASSERT_TRUE(pressDigit(1));
    EXPECT_EQ(digitShown(1), 0);
    EXPECT_EQ(BoatBoxInput18::currentPasswords, BoatBoxInput18::DEFAULT_PASSWORDS);
}

}  // namespace
}  // namespace righttest
