#pragma once
// What each shipped chapter script must show, wherever it is played from (its kept start state,
// or the whole game from a new game): the chapter's end and its hint walk. Each check fills
// `record` with the walk, one line a milestone: the hint offered there and by which milestone its
// step is done.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "support/PlayWalk.h"

namespace chapterwalks {

using playwalk::HintCondition;
using playwalk::Milestone;

// The tutorial room and the night town, to the register signed with the inked quill (1032) and
// the hotel at night's opening.
inline void expectNightTown(const std::vector<Milestone>& walk, std::string& record) {
    ASSERT_GE(walk.size(), 30u);
    const Milestone& end = walk.back();
    EXPECT_EQ(end.top, "Opening2") << "the hotel at night opens the next chapter";
    EXPECT_TRUE(end.used.count(1032)) << "the register signed with the inked quill";

    const playwalk::Rows rows = playwalk::hintRows();
    // The waiter's substitutes: given in place of a row while he stands elsewhere.
    const std::map<int, int> substituteFor = {{3029, 3036}, {3030, 3036}, {3038, 3036}, {3040, 3039},
                                              {3049, 3037}, {3053, 3036}};
    const std::set<int> substitutes = {3036, 3037, 3039};
    // Every row of the tutorial and the night town is a step of the script, done in row order.
    playwalk::expectStepsInRowOrder(walk, rows, 3000, 3069, substitutes);
    std::ostringstream out;
    for (size_t n = 0; n < walk.size(); ++n) {
        const Milestone& m = walk[n];
        SCOPED_TRACE("milestone " + std::to_string(n + 1) + " on " + m.top + ", hint " + std::to_string(m.hint));
        out << n + 1 << " " << m.top << ": hint " << m.hint;
        const std::vector<HintCondition>* row = playwalk::offeredRow(walk, n, rows);
        if (!row) continue;
        if (m.used.count(1032)) {
            // Past the signature: the hotel at night's first hint.
            EXPECT_GE(m.hint, 3070);
            EXPECT_LE(m.hint, 3099);
            out << " (hotel at night)\n";
            continue;
        }
        // A hint of the tutorial or the night town: the step the script does next, or its waiter's
        // substitute while he stands elsewhere.
        playwalk::expectNextStep(walk, n, rows, 3000, 3069, out, substitutes, substituteFor);
    }
    record = out.str();
}

// The hotel at night, from its opening to the drawer clock (2084) and the hotel by day's opening.
inline void expectHotelNight(const std::vector<Milestone>& walk, std::string& record) {
    ASSERT_GE(walk.size(), 15u);
    EXPECT_EQ(walk.front().top, "Opening2") << "the chapter starts with its opening";
    const Milestone& end = walk.back();
    EXPECT_EQ(end.top, "Opening3") << "the hotel by day opens the next chapter";
    EXPECT_TRUE(end.conditions.count(2084)) << "the drawer clock solved";
    EXPECT_TRUE(end.used.count(1043)) << "the phone used up on the balcony door";
    // Every row of the chapter is a step of the script, done in row order; past the drawer clock
    // the hotel by day's first hint.
    record = playwalk::expectChapterWalk(
        walk, 3070, 3099, [](const Milestone& m) { return m.conditions.count(2084) > 0; }, 3100, "hotel by day");
}

// The hotel by day, from its opening to the handset fitted to the telephone (1061) and the day
// town's opening.
inline void expectHotelDay(const std::vector<Milestone>& walk, std::string& record) {
    ASSERT_GE(walk.size(), 28u);
    EXPECT_EQ(walk.front().top, "Opening3") << "the chapter starts with its opening";
    const Milestone& end = walk.back();
    EXPECT_EQ(end.top, "Opening4") << "the day town opens the next chapter";
    EXPECT_TRUE(end.used.count(ItemIds::HANDSET)) << "the handset fitted to the telephone";
    for (int condition : {2034, 2036, 2038, 2104, 2105, 2107, 2134})
        EXPECT_TRUE(end.conditions.count(condition)) << "c" << condition << ": every lock of the chapter solved";
    // Every row of the chapter is a step of the script, done in row order; past the telephone the
    // day town's first hint.
    record = playwalk::expectChapterWalk(
        walk, 3100, 3129, [](const Milestone& m) { return m.used.count(ItemIds::HANDSET) > 0; }, 3130, "day town");
}

// The day town, from its opening to the fence cut with the nipper (1082) and the beach's opening.
inline void expectDayTown(const std::vector<Milestone>& walk, std::string& record) {
    // The rows the game swaps for a stand-in while the waiter stands elsewhere: the steak needs
    // him at the centre table (3039 calls him back), the counter's bell, the milk and the pizza
    // on the left table at the counter (3037).
    const std::map<int, int> waiterStandIns = {{3138, 3039}, {3144, 3037}, {3145, 3037}, {3147, 3037},
                                               {3148, 3037}, {3152, 3037}, {3154, 3037}};
    ASSERT_GE(walk.size(), 34u);
    EXPECT_EQ(walk.front().top, "Opening4") << "the chapter starts with its opening";
    const Milestone& end = walk.back();
    EXPECT_EQ(end.top, "Opening5") << "the beach opens the next chapter";
    EXPECT_TRUE(end.used.count(ItemIds::NIPPER)) << "the fence cut with the nipper";
    EXPECT_TRUE(end.conditions.count(2115)) << "the bus has left";
    for (int condition : {2042, 2044, 2046, 2048, 2050, 2052, 2054, 2058, 2060, 2062})
        EXPECT_TRUE(end.conditions.count(condition)) << "c" << condition << ": every lock of the chapter solved";
    for (int item = 1062; item <= 1084; ++item) EXPECT_TRUE(end.used.count(item)) << item << " used up";
    // Every row of the chapter is a step of the script, done in row order; past the fence the
    // beach's first hint.
    record = playwalk::expectChapterWalk(
        walk, 3130, 3169, [](const Milestone& m) { return m.used.count(ItemIds::NIPPER) > 0; }, 3170, "beach",
        waiterStandIns);
    EXPECT_NE(record.find("hint 3037 (for 3144)"), std::string::npos)
        << "before the counter's bell the hint calls the waiter there\n" << record;
}

// The beach, from its opening to the ring in the host's hand (1102), the story cleared (2002) and
// the title; past the end no hint is given.
inline void expectBeach(const std::vector<Milestone>& walk, std::string& record) {
    ASSERT_GE(walk.size(), 40u);
    EXPECT_EQ(walk.front().top, "Opening5") << "the chapter starts with its opening";
    const Milestone& end = walk.back();
    EXPECT_EQ(end.top, "TitleScene") << "the clear scene leads back to the title";
    EXPECT_TRUE(end.conditions.count(ConditionIds::STORY_CLEARED)) << "the story is cleared";
    EXPECT_TRUE(end.used.count(1102)) << "the ring in the host's hand";
    for (int condition : {2064, 2066, 2068, 2070, 2072, 2074, 2076, 2078, 2080, 2082})
        EXPECT_TRUE(end.conditions.count(condition)) << "c" << condition << ": every lock of the chapter solved";
    for (int condition : {2009, 2013, 2120}) EXPECT_TRUE(end.conditions.count(condition)) << "c" << condition;
    for (int item = 1085; item <= 1112; ++item) EXPECT_TRUE(end.used.count(item)) << item << " used up";

    // Every row of the chapter is a step of the script, done in row order; past the ring no hint.
    record = playwalk::expectChapterWalk(
        walk, 3170, 3228, [](const Milestone& m) { return m.conditions.count(ConditionIds::STORY_CLEARED) > 0; }, 0,
        "the story");
}

// The bonus stage's hint walk, up to the clear scene and from the new start after it: its rows
// are offered in row order, which their ids do not follow, each the step the script does next;
// the last asks for the tenth collectible (the left bedside chest's find, 1206), whose pick-up
// ends the stage, so that no milestone holds it.
inline void expectEveningHints(const std::vector<Milestone>& walk, std::string& record) {
    constexpr int FIRST_HINT = 3229;
    constexpr int LAST_HINT = 3325;
    const playwalk::Rows rows = playwalk::hintRows();
    int firstRow = 0;
    int lastRow = 0;
    for (const auto& [id, row] : rows) {
        if (id < FIRST_HINT || id > LAST_HINT) continue;
        if (!firstRow) firstRow = id;
        lastRow = id;
    }
    const std::vector<HintCondition>& last = rows.at(lastRow);
    EXPECT_EQ(last.size(), 1u);
    EXPECT_TRUE(!last.empty() && last.front().id == ItemIds::LEFT_CHEST_FLOWER && last.front().key == "isGet");
    playwalk::expectStepsInRowOrder(walk, rows, FIRST_HINT, LAST_HINT, {lastRow});

    std::ostringstream out;
    size_t previous = 0;
    bool cleared = false;
    for (size_t n = 0; n < walk.size(); ++n) {
        const Milestone& m = walk[n];
        SCOPED_TRACE("milestone " + std::to_string(n + 1) + " on " + m.top + ", hint " + std::to_string(m.hint));
        out << n + 1 << " " << m.top << ": hint " << m.hint;
        if (m.top == "ClearScene") {
            EXPECT_EQ(m.hint, 0) << "the clear scene gives no hint";
            EXPECT_TRUE(n > 0 && walk[n - 1].hint == lastRow) << "the tenth collectible asked for last";
            out << " (the stage cleared)\n";
            cleared = true;
            continue;
        }
        if (!playwalk::offeredRow(walk, n, rows)) continue;
        if (cleared) {
            EXPECT_EQ(m.hint, firstRow) << "the stage played again starts from its first hint";
            out << " (the stage again)\n";
            continue;
        }
        EXPECT_GE(rows.position(m.hint), previous) << "the hints follow the stage's steps in order";
        previous = rows.position(m.hint);
        if (m.hint == lastRow) {
            out << " (the tenth collectible)\n";
            continue;
        }
        playwalk::expectNextStep(walk, n, rows, FIRST_HINT, LAST_HINT, out, {lastRow});
    }
    EXPECT_TRUE(cleared);
    record = out.str();
}

// The bonus stage, from the title's continue into the evening town: the ten collectibles found one
// at a time and never lost, the tenth ending the stage in the clear scene after the closing
// sequence and every lock, the clear scene's reset, the stage started again; and its hint walk.
inline void expectEvening(const std::vector<Milestone>& walk, std::string& record) {
    constexpr int FIRST = ItemIds::Range::FIRST_BONUS;
    constexpr int LAST = ItemIds::Range::LAST_COLLECTIBLE;
    ASSERT_GE(walk.size(), 50u);
    EXPECT_EQ(walk.front().top, "KarsunEvening21_24") << "the title's continue enters the evening town";

    // The collectibles are found one at a time, never lost; the clear scene follows the tenth.
    size_t cleared = 0;
    int found = 0;
    for (size_t n = 0; n < walk.size() && !cleared; ++n) {
        int now = 0;
        for (int item = FIRST; item <= LAST; ++item) now += walk[n].got.count(item) ? 1 : 0;
        if (walk[n].top == "ClearScene") {
            cleared = n;
            break;
        }
        EXPECT_GE(now, found) << "milestone " << n + 1 << ": a collectible lost";
        found = now;
    }
    ASSERT_NE(cleared, 0u) << "the stage ends in the clear scene";
    EXPECT_EQ(found, 9) << "nine collectibles before the milestone of the clear scene, the tenth ending the stage";
    const Milestone& before = walk[cleared - 1];
    EXPECT_TRUE(before.conditions.count(2242)) << "the closing sequence played";
    EXPECT_TRUE(before.conditions.count(2245));
    // Every lock of the stage solved (the left bedside chest's gives the tenth collectible, so its
    // solve is the clear scene's own step).
    for (int condition : {2203, 2205, 2207, 2209, 2213, 2215, 2217, 2219, 2221, 2224, 2230})
        EXPECT_TRUE(before.conditions.count(condition)) << "c" << condition;

    // The clear scene's reset: the stage's conditions and items cleared, and the next start.
    const Milestone& reset = walk[cleared];
    EXPECT_TRUE(reset.conditions.count(2002));
    for (int condition : {2003, 2130, 2133, 2230, 2242}) EXPECT_FALSE(reset.conditions.count(condition)) << condition;
    for (int item = 1113; item <= 1162; ++item) {
        // The play scene marks these two got at every start of the stage.
        if (item != 1119 && item != 1136) {
            EXPECT_FALSE(reset.got.count(item)) << item << " reset";
        }
    }
    for (int item = FIRST; item <= LAST; ++item) EXPECT_FALSE(reset.got.count(item)) << item;
    const Milestone& again = walk.back();
    EXPECT_EQ(again.top, "KarsunEvening21_24") << "the stage starts again";
    EXPECT_TRUE(again.conditions.count(2003)) << "its how-to-move page shown again";

    expectEveningHints(walk, record);
}

}  // namespace chapterwalks
