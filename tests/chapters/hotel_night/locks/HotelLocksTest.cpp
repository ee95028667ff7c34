// The two locks of the hotel at night entered through their own buttons: the television drawer's
// four marks and the suitcase's three digits, their solve, their wrong entries and what they keep.

#include <algorithm>
#include <functional>

#include "HotelLocksFixture.h"
#include "chapters/hotel_night/SuitcaseManInput7.h"
#include "chapters/hotel_night/TvBoardLeftInput5.h"
#include "framework/LockLayer.h"

namespace hotellocks {
namespace {

// The presses that take each button from its start to the entry, the last button first.
std::vector<std::string> markPresses(const std::vector<std::string>& from, const std::vector<std::string>& to) {
    // Entry i of both lists belongs to the button named i + 1, so `from` must be at least as long
    // as `to`. Buttons that already show their target add no press.
    std::vector<std::string> out;
    const auto& row = TvBoardLeftInput5::PATTERN.front();
    const auto size = static_cast<long>(row.size());
    for (size_t i = to.size(); i-- > 0;) {
        // A mark that is not in the row gives the row's size here, which the modulo below counts
        // like position 0. Both lists must therefore hold only marks of this first row.
        long a = std::find(row.begin(), row.end(), from[i]) - row.begin();
        long b = std::find(row.begin(), row.end(), to[i]) - row.begin();
        // Buttons only step forward, so the size is added before the modulo to keep the count from
        // going negative: from position 3 to position 1 in a row of four is (1 - 3 + 4) % 4 = 2
        // presses.
        for (long n = (b - a + size) % size; n > 0; --n) out.push_back(std::to_string(i + 1));
    }
    return out;
}

std::vector<std::string> digitPresses(const std::vector<int>& from, const std::vector<int>& to) {
    std::vector<std::string> out;
    // The same forward count on a ring of ten digits: from 8 to 1 is (1 - 8 + 10) % 10 = 3
    // presses, through 9 and 0. Both digits must lie in 0 to 9.
    for (size_t i = to.size(); i-- > 0;)
        for (int n = (to[i] - from[i] + 10) % 10; n > 0; --n) out.push_back(std::to_string(i + 1));
    return out;
}

// What a test needs to treat both locks alike. The name doubles as the node name that pressIn and
// titleIn look up, so it must match the layer's own.
struct LockCase {
    std::string name;
    std::function<LockLayer*()> create;
    // Button names in press order, not the password itself. They lead to the answer only from the
    // lock's default entry.
    std::vector<std::string> answer;
    int condition;
    float blockTime;
    // Reads the lock class's static entry, so it can still be asked when the layer has been
    // popped.
    std::function<bool()> atStart;
};

// Tests pick a lock by its position here, 0 for the drawer and 1 for the suitcase, so the order
// must stay.
std::vector<LockCase> hotelLocks() {
    return {
        {"TvBoardLeftInput5", [] { return TvBoardLeftInput5::create(); },
         markPresses(TvBoardLeftInput5::DEFAULT_PASSWORDS, TvBoardLeftInput5::CORRECT_PASSWORDS), 2030, 2.3f,
         [] { return TvBoardLeftInput5::currentPassword == TvBoardLeftInput5::DEFAULT_PASSWORDS; }},
        {"SuitcaseManInput7", [] { return SuitcaseManInput7::create(); },
         digitPresses(SuitcaseManInput7::DEFAULT_PASSWORDS, SuitcaseManInput7::CORRECT_PASSWORDS), 2032, 2.0f,
         [] { return SuitcaseManInput7::currentPasswords == SuitcaseManInput7::DEFAULT_PASSWORDS; }},
    };
}

class HotelLocksTest : public HotelCloseUpTest {
protected:
    // The hotel room, a stand-in holder and the lock on it.
    LockLayer* openLock(const LockCase& lock) {
        // The holder lies between the room and the lock, so a lock that pops itself or is left
        // uncovers a neutral layer instead of a real close-up.
        playtest::RecordingLayer* holder = openOver<playtest::RecordingLayer>();
        EXPECT_NE(holder, nullptr);
        LockLayer* layer = lock.create();
        EXPECT_NE(layer, nullptr) << lock.name;
        game()->addObjectLayer(layer);
        seconds(0.1);
        // Sounds made while opening are dropped, so the counts in the tests start with the first
        // press.
        engine::AudioEngine::getInstance().clearPlayed();
        return layer;
    }
};

// Follows the clock of a solve: the answer stands for 0.3 s, then the condition, the sound and the
// reset come together, the lock pops 1 s later and the buttons return after the block time.
TEST_F(HotelLocksTest, EachLockSolvesFromItsAnswerEnteredThroughItsButtons) {
    for (const LockCase& lock : hotelLocks()) {
        SCOPED_TRACE(lock.name);
        restart();
        openLock(lock);
        ASSERT_NE(room(), nullptr);
        // Taken with the lock already on top, so one less means that the lock alone has gone and
        // the holder is still there.
        size_t before = depth();
        ASSERT_FALSE(lock.answer.empty());
        // Holds back the last press, because the checks after it must start within a frame of the
        // completed answer.
        for (size_t i = 0; i + 1 < lock.answer.size(); ++i) ASSERT_TRUE(pressIn(lock.name, lock.answer[i], 0.2));
        EXPECT_GE(played(SoundManager::fileName::VANITY_BTN), 1);
        ASSERT_TRUE(pressIn(lock.name, lock.answer.back(), 1.0 / 60.0));
        EXPECT_FALSE(complete(lock.condition)) << "not before 0.3 s";
        EXPECT_FALSE(game()->backButton->isTouchEnabled()) << "no way out while the answer stands";
        // With the frame already spent this makes about 0.317 s since the last press, just past
        // the 0.3 s delay.
        seconds(0.3);
        EXPECT_TRUE(complete(lock.condition));
        EXPECT_EQ(played(SoundManager::fileName::CORRECT), 1);
        EXPECT_TRUE(lock.atStart()) << "the entry is back at its start";
        EXPECT_FALSE(buttonsShown()) << "header and footer hidden";
        // About 0.017 s of the block time has passed, so for the drawer this stops near 2.17 s of
        // 2.3 s. The 0.3 s further down then reaches about 2.47 s, past its end.
        seconds(lock.blockTime - 0.15);
        EXPECT_FALSE(buttonsShown()) << "for the lock's block time";
        EXPECT_EQ(depth(), before - 1) << "popped 1 s after the solve";
        seconds(0.3);
        EXPECT_TRUE(buttonsShown());
        EXPECT_EQ(played(SoundManager::fileName::CORRECT), 1) << "once";
    }
}

TEST_F(HotelLocksTest, EntriesThatAreNotTheAnswerLeaveTheLocksOpen) {
    const auto& marks = TvBoardLeftInput5::CORRECT_PASSWORDS;
    const auto& digits = SuitcaseManInput7::CORRECT_PASSWORDS;
    struct Case {
        const char* name;
        LockCase lock;
        std::vector<std::string> presses;
    };
    const LockCase tv = hotelLocks()[0];
    const LockCase suitcase = hotelLocks()[1];
    // Counts as a wrong entry only while the marks do not read the same in both directions. The
    // swapped digits below likewise need the first two digits to differ.
    std::vector<std::string> tvReversed = markPresses(TvBoardLeftInput5::DEFAULT_PASSWORDS, {marks.rbegin(), marks.rend()});
    std::vector<std::string> tvShort = tv.answer;
    // Presses run from the last button to the first, so the one dropped belongs to the
    // lowest-numbered button that has to move.
    tvShort.pop_back();
    std::vector<int> digitsSwapped = {digits[1], digits[0], digits[2]};
    // The modulo keeps the digit in range: an answer ending in 9 would be tried with 0.
    std::vector<int> digitsPast = {digits[0], digits[1], (digits[2] + 1) % 10};
    for (const Case& c : {Case{"the marks one press short", tv, tvShort},
                          Case{"the marks in reverse order", tv, tvReversed},
                          Case{"the first two digits swapped", suitcase,
                               digitPresses(SuitcaseManInput7::DEFAULT_PASSWORDS, digitsSwapped)},
                          Case{"the last digit one past", suitcase,
                               digitPresses(SuitcaseManInput7::DEFAULT_PASSWORDS, digitsPast)}}) {
        SCOPED_TRACE(c.name);
        restart();
        openLock(c.lock);
        size_t before = depth();
        for (const std::string& button : c.presses) ASSERT_TRUE(pressIn(c.lock.name, button, 0.05));
        // Well beyond the 0.3 s after which a right answer is taken, so a late solve would show up
        // in the checks below.
        seconds(1.0);
        EXPECT_FALSE(complete(c.lock.condition));
        EXPECT_EQ(played(SoundManager::fileName::CORRECT), 0);
        EXPECT_TRUE(game()->backButton->isTouchEnabled());
        EXPECT_EQ(depth(), before);
    }
}

TEST_F(HotelLocksTest, EachDrawerButtonStepsThroughItsFourMarksAndBack) {
    openLock(hotelLocks()[0]);
    const auto& row = TvBoardLeftInput5::PATTERN.front();
    ASSERT_EQ(TvBoardLeftInput5::BUTTOM_NUM, 4);
    ASSERT_EQ(row.size(), 4u);
    for (int b = 1; b <= TvBoardLeftInput5::BUTTOM_NUM; ++b) {
        std::string button = std::to_string(b);
        EXPECT_EQ(titleIn("TvBoardLeftInput5", button), row[0]) << "starts on the first mark";
        // The fourth press gives n % 4 = 0, the first mark again, so each button ends where it
        // began and the whole entry is back at its default after the loop.
        for (size_t n = 1; n <= row.size(); ++n) {
            ASSERT_TRUE(pressIn("TvBoardLeftInput5", button, 0.05));
            EXPECT_EQ(titleIn("TvBoardLeftInput5", button), row[n % row.size()]) << button << " after " << n;
        }
    }
    EXPECT_EQ(TvBoardLeftInput5::currentPassword, TvBoardLeftInput5::DEFAULT_PASSWORDS);
    // Four buttons with four presses each, every press sounding once.
    EXPECT_EQ(played(SoundManager::fileName::VANITY_BTN), 16);
}

TEST_F(HotelLocksTest, ADigitAtNineShowsZeroNext) {
    openLock(hotelLocks()[1]);
    for (int n = 1; n <= 9; ++n) ASSERT_TRUE(pressIn("SuitcaseManInput7", "2", 0.05));
    EXPECT_EQ(titleIn("SuitcaseManInput7", "2"), "9");
    ASSERT_TRUE(pressIn("SuitcaseManInput7", "2", 0.05));
    EXPECT_EQ(titleIn("SuitcaseManInput7", "2"), "0");
    // Button names count from 1 and the stored digits from 0, so button "2" is index 1.
    EXPECT_EQ(SuitcaseManInput7::currentPasswords[1], 0);
}

TEST_F(HotelLocksTest, BothLocksKeepTheirEntryWhenLeftAndShowItOnReopening) {
    for (const LockCase& lock : hotelLocks()) {
        SCOPED_TRACE(lock.name);
        restart();
        openLock(lock);
        // Button 1 moves one step, button 3 two, and button 2 stays untouched as the start value
        // to compare with at the end.
        ASSERT_TRUE(pressIn(lock.name, "1"));
        ASSERT_TRUE(pressIn(lock.name, "3"));
        ASSERT_TRUE(pressIn(lock.name, "3"));
        std::vector<std::string> shown = {titleIn(lock.name, "1"), titleIn(lock.name, "2"), titleIn(lock.name, "3")};
        back(0.5);
        EXPECT_EQ(game()->getCurrentObjectLayer()->getName(), "") << "the holder is on top again";
        // A new layer object, so the entry it shows can only come from what the class kept, not
        // from the layer that was left.
        LockLayer* again = lock.create();
        ASSERT_NE(again, nullptr);
        game()->addObjectLayer(again);
        seconds(0.1);
        // The extra parentheses keep the commas of the braced list from being read as separate
        // macro arguments.
        EXPECT_EQ((std::vector<std::string>{titleIn(lock.name, "1"), titleIn(lock.name, "2"), titleIn(lock.name, "3")}),
                  shown);
        EXPECT_FALSE(lock.atStart());
        // The next press steps on from the shown value.
        std::string next = titleIn(lock.name, "3");
        ASSERT_TRUE(pressIn(lock.name, "3"));
        EXPECT_NE(titleIn(lock.name, "3"), next);
        // Button 3 is now three steps on, short of a full turn in a row of four marks or ten
        // digits, so it must differ from the untouched button 2.
        EXPECT_NE(titleIn(lock.name, "3"), titleIn(lock.name, "2")) << "not back at the start of its row";
    }
}

}  // namespace
}  // namespace hotellocks
