// The bonus stage's two lock families on small locks of their own: the digit lock (digits 0 to 9,
// 9 going to 0) and the bar lock (states up to K, K going back to the bottom of the range), with
// the solve path they share: the answer taken just over 0.3 s after the press that set it, the
// back button dead meanwhile and presses swallowed, the prerequisite, the end (condition on disk,
// the success sound, 2 s hidden, the pop 1 s on) and the lists kept across openings.

#include <string>
#include <vector>

#include "EveningFixture.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "framework/BarLock.h"
#include "framework/DigitLock.h"

namespace eveningform {
namespace {

class TestDigitLock : public DigitLock {
public:
    static constexpr const char* LAYER_NAME = "TestDigitLock.csb";
    static inline const std::vector<int> DEFAULT_PASSWORDS = {0, 0, 0, 8};
    static inline const std::vector<int> CORRECT_PASSWORDS = {2, 0, 1, 0};
    static inline std::vector<int> currentPasswords = DEFAULT_PASSWORDS;
    static TestDigitLock* create() { return engine::finishCreate(new TestDigitLock()); }

protected:
    TestDigitLock()
        : DigitLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::EVENING_TOOLBOX_LOCK_SOLVED},
                    {.defaults = &DEFAULT_PASSWORDS, .answer = &CORRECT_PASSWORDS, .current = &currentPasswords}) {}
    bool prerequisite() const override { return ProgressManager::isUsed(ItemIds::MOP_TIP); }
};

// States 0 to 3, 3 going back to 0 (none shown).
class TestBarLock : public BarLock {
public:
    static constexpr const char* LAYER_NAME = "TestBarLock.csb";
    static inline const std::vector<int> DEFAULT_BAR_LIST = {0, 0, 0, 0};
    static inline const std::vector<int> CORRECT_BAR_LIST = {1, 2, 3, 0};
    static inline std::vector<int> currentBarList = DEFAULT_BAR_LIST;
    static TestBarLock* create() { return engine::finishCreate(new TestBarLock()); }

protected:
    TestBarLock()
        : BarLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::MAP_SUITCASE_LOCK_SOLVED},
                  {.defaults = &DEFAULT_BAR_LIST, .answer = &CORRECT_BAR_LIST, .current = &currentBarList,
                   .pictures = 3}) {}
};

// States 1 to 3, 3 going back to 1; a button that starts at 0 shows nothing until its first press.
class TestWornBarLock : public BarLock {
public:
    static constexpr const char* LAYER_NAME = "TestWornBarLock.csb";
    static inline const std::vector<int> DEFAULT_BAR_LIST = {0, 3};
    static inline const std::vector<int> CORRECT_BAR_LIST = {2, 2};
    static inline std::vector<int> currentBarList = DEFAULT_BAR_LIST;
    static TestWornBarLock* create() { return engine::finishCreate(new TestWornBarLock()); }

protected:
    TestWornBarLock()
        : BarLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::EVENING_TV_LEFT_DRAWER_LOCK_SOLVED},
                  {.defaults = &DEFAULT_BAR_LIST, .answer = &CORRECT_BAR_LIST, .current = &currentBarList,
                   .pictures = 3, .wrapTo = 1}) {}
};

std::string lockFile(const std::string& name, int buttons, int pictures) {
    std::string nodes;
    for (int n = 1; n <= buttons; ++n) {
        std::string children;
        for (int k = 1; k <= pictures; ++k)
            children += std::string(k > 1 ? ", " : "") + R"({"type": "ImageView", "name": ")" + std::to_string(k) +
                        R"(", "position": [50, 60], "size": [80, 100], "visible": false})";
        nodes += std::string(n > 1 ? ", " : "") + R"({"type": "Button", "name": ")" + std::to_string(n) +
                 R"(", "position": [)" + std::to_string(60 + 120 * n) + R"(, 380], "size": [100, 120], "children": [)" +
                 children + "]}";
    }
    return R"({"type": "Layer", "name": ")" + name +
           R"(", "size": [640, 736], "children": [{"type": "Widget", "name": "front", "size": [640, 736], "children": [)" +
           nodes + "]}]}";
}

class LockFamiliesTest : public EveningTest {
protected:
    void SetUp() override {
        EveningTest::SetUp();
        writableFile("TestDigitLock.csb", lockFile("TestDigitLock", 4, 0));
        writableFile("TestBarLock.csb", lockFile("TestBarLock", 4, 3));
        writableFile("TestWornBarLock.csb", lockFile("TestWornBarLock", 2, 3));
    }
    void TearDown() override {
        TestDigitLock::currentPasswords = TestDigitLock::DEFAULT_PASSWORDS;
        TestBarLock::currentBarList = TestBarLock::DEFAULT_BAR_LIST;
        TestWornBarLock::currentBarList = TestWornBarLock::DEFAULT_BAR_LIST;
        EveningTest::TearDown();
    }
    // Presses that take the bar lock's buttons from their states now to the entry, the buttons
    // that differ from the answer first, so that no entry on the way is the answer.
    ::testing::AssertionResult enterBars(const std::vector<int>& entry, int cycle = 4) {
        for (bool matching : {false, true})
            for (size_t i = 0; i < entry.size(); ++i) {
                if ((entry[i] == TestBarLock::CORRECT_BAR_LIST[i]) != matching) continue;
                int presses = (entry[i] - TestBarLock::currentBarList[i] + cycle) % cycle;
                ::testing::AssertionResult result = pressBar("TestBarLock", static_cast<int>(i) + 1, presses);
                if (!result) return result;
            }
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult enterDigits(const std::vector<int>& entry) {
        for (size_t i = 0; i < entry.size(); ++i) {
            int presses = (entry[i] - TestDigitLock::currentPasswords[i] + 10) % 10;
            for (int k = 0; k < presses; ++k) {
                ::testing::AssertionResult result = pressIn("TestDigitLock", std::to_string(i + 1), 0.05);
                if (!result) return result;
            }
        }
        return ::testing::AssertionSuccess();
    }
    // A finger on the node, whatever would take the touch there.
    void fingerOn(const std::string& path) {
        engine::Node* n = engine::Driver::find(path);
        ASSERT_NE(n, nullptr) << path;
        engine::Driver().tap(engine::Driver::worldCentre(n));
    }
};

TEST_F(LockFamiliesTest, DigitsCountUpNineGoesToZeroAndTheDigitsOutliveTheLock) {
    openOwn<TestDigitLock>();
    EXPECT_EQ(titleIn("TestDigitLock", "4"), "8");
    ASSERT_TRUE(pressIn("TestDigitLock", "4"));
    EXPECT_EQ(titleIn("TestDigitLock", "4"), "9");
    ASSERT_TRUE(pressIn("TestDigitLock", "4"));
    EXPECT_EQ(titleIn("TestDigitLock", "4"), "0");
    ASSERT_TRUE(pressIn("TestDigitLock", "1"));
    EXPECT_EQ(TestDigitLock::currentPasswords, (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(played(SoundManager::fileName::VANITY_BTN), 3);

    back();
    pushOver<TestDigitLock>();
    EXPECT_EQ(titleIn("TestDigitLock", "1"), "1") << "the digits the player left";
    EXPECT_EQ(titleIn("TestDigitLock", "4"), "0");
}

TEST_F(LockFamiliesTest, BarStatesStepToTheTopAndBackToTheBottomOfTheirRange) {
    openOwn<TestBarLock>();
    const std::vector<int> shown = {1, 2, 3, 0, 1};
    for (size_t k = 0; k < shown.size(); ++k) {
        ASSERT_TRUE(pressBar("TestBarLock", 2));
        EXPECT_EQ(barShown("TestBarLock", 2, 3), shown[k]) << "press " << k + 1;
        EXPECT_EQ(TestBarLock::currentBarList[1], shown[k]);
    }
    EXPECT_EQ(TestBarLock::currentBarList, (std::vector<int>{0, 1, 0, 0})) << "only the pressed button's entry";

    // A range from 1: the start state 0 shows nothing, its first press gives 1, and 3 goes to 1.
    back();
    pushOver<TestWornBarLock>();
    EXPECT_EQ(barShown("TestWornBarLock", 1, 3), 0);
    const std::vector<int> worn = {1, 2, 3, 1};
    for (size_t k = 0; k < worn.size(); ++k) {
        ASSERT_TRUE(pressBar("TestWornBarLock", 1));
        EXPECT_EQ(barShown("TestWornBarLock", 1, 3), worn[k]) << "press " << k + 1;
    }
    ASSERT_TRUE(pressBar("TestWornBarLock", 2));
    EXPECT_EQ(barShown("TestWornBarLock", 2, 3), 1) << "3 goes back to 1";
}

TEST_F(LockFamiliesTest, WrongEntriesNeverSolveAndLeaveTheBackButtonWorking) {
    openOwn<TestBarLock>();
    const std::vector<std::vector<int>> wrong = {
        {0, 0, 0, 0},  // the start
        {1, 2, 3, 1},  // the last one off
        {2, 2, 3, 0},  // the first one off
        {0, 1, 2, 3},  // the answer shifted by one
        {3, 2, 1, 0},  // the answer reversed in part
        {1, 2, 0, 0},  // one short
    };
    for (const auto& entry : wrong) {
        SCOPED_TRACE(::testing::PrintToString(entry));
        ASSERT_TRUE(enterBars(entry));
        seconds(0.6);
        EXPECT_FALSE(complete(ConditionIds::MAP_SUITCASE_LOCK_SOLVED));
        EXPECT_NE(top<TestBarLock>(), nullptr);
    }
    const size_t lockDepth = depth();
    back();
    EXPECT_EQ(depth(), lockDepth - 1) << "the back button works over a wrong entry";
    EXPECT_EQ(TestBarLock::currentBarList, wrong.back()) << "and the entry stays";
}

TEST_F(LockFamiliesTest, TheAnswerSolvesJustOverAWaitAfterThePressThatSetItAndEndsOnce) {
    openOwn<TestBarLock>();
    const size_t lockDepth = depth();
    ASSERT_TRUE(enterBars({1, 2, 3, 3}));
    ASSERT_TRUE(tapPath(lockPath("TestBarLock", "4")));
    engine::AudioEngine::getInstance().clearPlayed();
    seconds(0.25);
    EXPECT_FALSE(complete(ConditionIds::MAP_SUITCASE_LOCK_SOLVED)) << "0.3 s have not passed";
    // The back button takes no touch while the answer stands.
    fingerOn("GameScene/footer/back");
    // Nor does a press: it is swallowed and the answer is taken as it stands.
    fingerOn(lockPath("TestBarLock", "1"));
    EXPECT_EQ(TestBarLock::currentBarList[0], 1);
    seconds(0.15);
    EXPECT_TRUE(complete(ConditionIds::MAP_SUITCASE_LOCK_SOLVED)) << "just over 0.3 s after the press";
    EXPECT_EQ(saved("Condition.csv", ConditionIds::MAP_SUITCASE_LOCK_SOLVED, "isComplate"), "1") << "on disk at once";
    EXPECT_EQ(depth(), lockDepth) << "the back press did nothing";
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 1);
    EXPECT_EQ(TestBarLock::currentBarList, TestBarLock::DEFAULT_BAR_LIST) << "the start again";
    EXPECT_FALSE(buttonsShown()) << "header and footer hidden";
    seconds(0.95);
    EXPECT_EQ(depth(), lockDepth - 1) << "the lock pops 1 s after the solve";
    seconds(1.2);
    EXPECT_TRUE(buttonsShown()) << "shown again after 2 s";
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 1) << "once";

    // Shown again after the solve: the start values, presses ignored, silent; back works.
    pushOver<TestBarLock>();
    EXPECT_EQ(barShown("TestBarLock", 1, 3), 0);
    ASSERT_TRUE(pressBar("TestBarLock", 1));
    EXPECT_EQ(barShown("TestBarLock", 1, 3), 0);
    EXPECT_EQ(played(SoundManager::fileName::VANITY_BTN), 0);
    back();
    EXPECT_EQ(depth(), lockDepth - 1);
}

TEST_F(LockFamiliesTest, APrerequisiteMissingKeepsTheAnswerWaitingUntilTheLockOpensAgain) {
    openOwn<TestDigitLock>();
    const size_t lockDepth = depth();
    ASSERT_TRUE(enterDigits(TestDigitLock::CORRECT_PASSWORDS));
    seconds(1.0);
    EXPECT_FALSE(complete(ConditionIds::EVENING_TOOLBOX_LOCK_SOLVED)) << "the item is not used";
    back();
    EXPECT_EQ(depth(), lockDepth - 1) << "the back button works";
    EXPECT_EQ(TestDigitLock::currentPasswords, TestDigitLock::CORRECT_PASSWORDS);

    ItemManager::getInstance()->getItem(ItemIds::MOP_TIP)->use();
    TestDigitLock* lock = TestDigitLock::create();
    game()->addObjectLayer(lock);
    seconds(0.25);
    EXPECT_FALSE(complete(ConditionIds::EVENING_TOOLBOX_LOCK_SOLVED));
    seconds(0.15);
    EXPECT_TRUE(complete(ConditionIds::EVENING_TOOLBOX_LOCK_SOLVED))
        << "solved just over 0.3 s after it opened, without a press";
    EXPECT_EQ(TestDigitLock::currentPasswords, TestDigitLock::DEFAULT_PASSWORDS);
}

TEST_F(LockFamiliesTest, ALockStillSolvingWhenCoveredLeavesTheCoveringLayerInPlace) {
    openOwn<TestBarLock>();
    const size_t lockDepth = depth();
    ASSERT_TRUE(enterBars(TestBarLock::CORRECT_BAR_LIST));
    seconds(0.4);
    ASSERT_TRUE(complete(ConditionIds::MAP_SUITCASE_LOCK_SOLVED));
    // Something is pushed over the lock during its second (a test stands in for a script).
    pushOver<TestDigitLock>();
    seconds(1.0);
    EXPECT_NE(top<TestDigitLock>(), nullptr) << "the solved lock's pop does not take another layer";
    EXPECT_EQ(depth(), lockDepth + 1);
}

}  // namespace
}  // namespace eveningform
