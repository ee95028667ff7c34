// Wrong answers for every lock of the chapter, entered through the locks' own buttons: each row
// that misses the answer by one bar (or one key, or the right keys in the wrong order) leaves the
// lock open, its condition incomplete and the way out usable. Each table ends with the real
// answer, so that a lock that could not be solved at all would not pass for one that refuses.

#include <string>
#include <vector>

#include "../locks/LocksFixture.h"
#include "data/ItemIds.h"

namespace locktest {
namespace {

using WrongAnswersTest = LocksTest;

// A bar or digit lock: its rows and how a press steps one bar.
struct BarLockCase {
    LockCase lock;
    std::vector<int> start;
    std::vector<std::vector<int>> answers;
    int pictures;
    int wrapTo;
};

int stepped(int state, const BarLockCase& c) { return state >= c.pictures ? c.wrapTo : state + 1; }

LockCase lockNamed(const std::string& name) {
    for (const LockCase& lock : chapterLocks())
        if (lock.name == name) return lock;
    ADD_FAILURE() << "no lock " << name;
    return {};
}

LockCase counterPuzzle() {
    return {"Counter1",
            [] { return Counter1::create(); },
            {},
            barPresses(Counter1::DEFAULT_BAR_LIST, Counter1::CORRECT_BAR_LIST, 2, 0),
            2040,
            SoundManager::fileName::CHAIR,
            -1};
}

std::vector<BarLockCase> barLocks() {
    return {
        {lockNamed("TrashInput2"), TrashInput2::DEFAULT_BAR_LIST, {TrashInput2::CORRECT_BAR_LIST}, 3, 0},
        {lockNamed("WoodBagInput3"), WoodBagInput3::DEFAULT_BAR_LIST, {WoodBagInput3::CORRECT_BAR_LIST}, 3, 0},
        {lockNamed("WhiteBoxInput4"), WhiteBoxInput4::DEFAULT_BAR_LIST, {WhiteBoxInput4::CORRECT_BAR_LIST}, 6, 1},
        {lockNamed("SuitcaseYellowInput1"), SuitcaseYellowInput1::DEFAULT_BAR_LIST,
         {SuitcaseYellowInput1::CORRECT_BAR_LIST}, 3, 0},
        {lockNamed("TableRightInput1"), TableRightInput1::DEFAULT_BAR_LIST,
         {TableRightInput1::CORRECT_BAR_LIST, TableRightInput1::CORRECT_BAR_LIST2}, 4, 1},
        {lockNamed("CounterJuiceInput"), CounterJuiceInput::DEFAULT_BAR_LIST, {CounterJuiceInput::CORRECT_BAR_LIST}, 3,
         0},
        {lockNamed("TutorialInput"), TutorialInput::DEFAULT_BAR_LIST, {TutorialInput::CORRECT_BAR_LIST}, 4, 0},
        {lockNamed("GuitarCaseInput2"), GuitarCaseInput2::DEFAULT_PASSWORDS, {GuitarCaseInput2::CORRECT_PASSWORDS}, 9,
         0},
        {counterPuzzle(), Counter1::DEFAULT_BAR_LIST, {Counter1::CORRECT_BAR_LIST}, 2, 0},
    };
}

// Every row one press away from an answer on one bar, and for two answers the rows that take
// each bar from one answer or the other (a lock that tested its bars against either answer one
// by one would open on them).
std::vector<std::vector<int>> wrongRows(const BarLockCase& c) {
    std::vector<std::vector<int>> rows;
    auto isAnswer = [&c](const std::vector<int>& row) {
        for (const auto& answer : c.answers)
            if (row == answer) return true;
        return false;
    };
    auto add = [&](const std::vector<int>& row) {
        if (!isAnswer(row) && std::find(rows.begin(), rows.end(), row) == rows.end()) rows.push_back(row);
    };
    for (const auto& answer : c.answers) {
        for (size_t i = 0; i < answer.size(); ++i) {
            std::vector<int> row = answer;
            row[i] = stepped(row[i], c);
            add(row);
        }
    }
    if (c.answers.size() == 2) {
        const size_t n = c.answers[0].size();
        for (unsigned mask = 1; mask + 1 < (1u << n); ++mask) {
            std::vector<int> row(n);
            for (size_t i = 0; i < n; ++i) row[i] = c.answers[(mask >> i) & 1u][i];
            add(row);
        }
    }
    return rows;
}

// The presses that take the bars from `from` to `to`, bar by bar in the order given.
std::vector<std::string> pressesFor(const BarLockCase& c, const std::vector<int>& from, const std::vector<int>& to,
                                    const std::vector<size_t>& order) {
    std::vector<std::string> presses;
    for (size_t i : order) {
        int steps = 0;
        for (int s = from[i]; s != to[i] && steps < 20; s = stepped(s, c)) ++steps;
        for (; steps > 0; --steps) presses.push_back(std::to_string(i + 1));
    }
    return presses;
}

class WrongRowsTest : public WrongAnswersTest {
protected:
    // Nothing fired: the lock is the top layer, its condition incomplete, no success sound, and
    // the back button takes touches.
    void expectRefused(const LockCase& lock, LockLayer* layer, const std::string& row) {
        SCOPED_TRACE(row);
        seconds(0.6);
        EXPECT_FALSE(complete(lock.condition));
        EXPECT_EQ(played(SoundManager::fileName::CORRECT), 0);
        EXPECT_EQ(game->getCurrentObjectLayer(), layer) << "the lock stays open";
        EXPECT_TRUE(game->backButton->isTouchEnabled()) << "the way out stays usable";
    }
    // Presses far enough apart to be a player's, closer than the solve's 0.3 s wait.
    void pressAll(const std::string& lock, const std::vector<std::string>& presses) {
        for (const std::string& button : presses) press(lock, button, 0.1);
    }
};

std::string text(const std::vector<int>& row) {
    std::string out;
    for (int v : row) out += (out.empty() ? "" : " ") + std::to_string(v);
    return out;
}

TEST_F(WrongRowsTest, EveryBarLockRefusesEachRowThatMissesByOneBar) {
    for (const BarLockCase& c : barLocks()) {
        SCOPED_TRACE(c.lock.name);
        restart();
        if (c.lock.name == "TutorialInput") TutorialSentence::count = TutorialInput::SOLVE_STEP;
        if (c.lock.name == "CounterJuiceInput")
            ItemManager::getInstance()->getItem(ItemIds::RIFLE_WITH_SCOPE)->obtainItem();
        LockLayer* layer = open(c.lock);
        std::vector<int> shown = c.start;
        for (const std::vector<int>& row : wrongRows(c)) {
            // The bars that change away from the answer first, so that no row on the way is one.
            std::vector<size_t> order;
            for (size_t i = 0; i < row.size(); ++i)
                if (row[i] != c.answers[0][i]) order.insert(order.begin(), i);
                else order.push_back(i);
            pressAll(c.lock.name, pressesFor(c, shown, row, order));
            shown = row;
            expectRefused(c.lock, layer, text(row));
        }
        // The answer itself, from the last wrong row, opens it.
        std::vector<size_t> all;
        for (size_t i = 0; i < shown.size(); ++i) all.push_back(i);
        pressAll(c.lock.name, pressesFor(c, shown, c.answers[0], all));
        seconds(0.6);
        EXPECT_TRUE(complete(c.lock.condition)) << "the answer after the wrong rows";
    }
}

// A press-sequence lock: its answer with one key changed, and its keys in another order.
TEST_F(WrongRowsTest, EveryPressSequenceLockRefusesAChangedKeyAndAnotherOrder) {
    struct SequenceCase {
        const char* name;
        std::vector<int> answer;
        int keys;
    };
    const std::vector<SequenceCase> cases = {
        {"PianoInput2", PianoInput2::CORRECT_ARRAY, 7},
        {"TuktukInput1", TuktukInput1::CORRECT_ARRAY, 3},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        LockCase lock = lockNamed(c.name);
        std::vector<std::vector<int>> rows;
        for (size_t i = 0; i < c.answer.size(); ++i) {
            std::vector<int> row = c.answer;
            row[i] = row[i] % c.keys + 1;
            rows.push_back(row);
        }
        std::vector<int> rotated(c.answer.begin() + 1, c.answer.end());
        rotated.push_back(c.answer.front());
        if (rotated != c.answer) rows.push_back(rotated);
        std::vector<int> reversed(c.answer.rbegin(), c.answer.rend());
        if (reversed != c.answer) rows.push_back(reversed);

        LockLayer* layer = open(lock, lock.holders);
        for (const std::vector<int>& row : rows) {
            // Each row from a fresh opening: the history is the layer's and starts empty.
            enter(lock, keyPresses(row));
            expectRefused(lock, layer, text(row));
            ASSERT_TRUE(driver.tap(engine::Driver::pathOf(game->backButton)));
            seconds(1.0);
            layer = open(lock, 0, false);
        }
        enter(lock, keyPresses(c.answer));
        seconds(0.6);
        EXPECT_TRUE(complete(lock.condition)) << "the answer after the wrong rows";
    }
}

}  // namespace
}  // namespace locktest
