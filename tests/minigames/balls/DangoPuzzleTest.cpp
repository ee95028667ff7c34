// The ball-sorting puzzle's rules and flows, played through touches: the story's three levels
// and their writes, replay writes and the hint, the undo, the level pages, a level past the
// shipped table, garbled data rows and touches that miss the board.

#include <cmath>
#include <fstream>

#include "data/ConditionIds.h"
#include "data/DataHooks.h"
#include "data/Item.h"
#include "data/ItemIds.h"
#include "engine/base/Log.h"
#include "engine/io/SceneReader.h"
#include "engine/ui/Text.h"
#include "framework/FrameLayer.h"
#include "support/HeldItem.h"
#include "tests/minigames/balls/DangoFixture.h"

namespace dangotest {
namespace {

using DangoPuzzleTest = DangoTest;

// Where every dumpling of the board stands.
std::map<std::string, engine::Vec2> dangoPlaces(engine::Node* root) {
    std::map<std::string, engine::Vec2> places;
    for (int k = 1; root; ++k) {
        engine::Node* dango = root->getChildByName("dango_" + std::to_string(k));
        if (!dango) break;
        places[dango->getName()] = dango->getPosition();
    }
    return places;
}

std::map<std::string, std::string> dangoPictures(engine::Node* root) {
    std::map<std::string, std::string> pictures;
    for (int k = 1; root; ++k) {
        auto* dango = root->getChildByName<engine::ui::ImageView*>("dango_" + std::to_string(k));
        if (!dango) break;
        pictures[dango->getName()] = dango->getRenderFile();
    }
    return pictures;
}

class DangoFlowTest : public DangoTest {
protected:
    // Item 1022 in the bar, as the story would have it, without its close-up.
    static void holdStoryItem() { ASSERT_TRUE(testsupport::holdItem(ItemIds::RIFLE_WITH_SCOPE)); }

    // The story's pages: a tap on the overlay per page.
    void dismissTutorial() {
        for (size_t i = 0; i < game->getTutorialPages().size(); ++i) {
            tapNode(node("black"));
            driver.advance(1.6);
        }
    }
    // Replay: the page of the level, then the level, through the fade.
    void chooseLevel(int level) {
        if (node("alart")->isVisible()) {
            tapPath(pageButton((level - 1) / DangoPuzzle::LEVELS_PER_PAGE));
            settle();
        }
        ASSERT_TRUE(node("level")->isVisible());
        tapPath(levelButton(level));
        driver.advance(3.1);
        ASSERT_EQ(game->getLevel(), level);
    }
    bool backIsLive() const {
        auto* back = dynamic_cast<engine::ui::Widget*>(node("back"));
        return back->isTouchEnabled() && back->getColor() == engine::Color3B(255, 255, 255);
    }
};

TEST_F(DangoFlowTest, TheStoryPlaysLevelsOneToThreeThenCompletesItsConditionAndCloses) {
    holdStoryItem();
    open();
    ASSERT_EQ(game->getLevel(), 1);
    EXPECT_FALSE(node("hint")->isVisible()) << "no hint on the first two boards";
    EXPECT_FALSE(node("select")->isVisible()) << "the level select is the replay's";

    // The pages cover the board until they are read.
    const auto untouched = dangoPlaces(boardRoot());
    tapNode(readBoard().bars[0]);
    settle();
    EXPECT_EQ(dangoPlaces(boardRoot()), untouched);
    dismissTutorial();
    EXPECT_TRUE(isComplete(ConditionIds::DANGO_TUTORIAL_SEEN));

    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_EQ(game->getLevel(), level);
        EXPECT_EQ(node("hint")->isVisible(), level > 2);
        ASSERT_TRUE(solveByTouch(level));
        EXPECT_EQ(savedCell(level, "clear"), "1");
        EXPECT_TRUE(ItemManager::getInstance()->getItem(ItemIds::RIFLE_WITH_SCOPE)->isUse());
        // Only the last story board completes it, at its win: the clear that follows is a picture.
        EXPECT_EQ(isComplete(ConditionIds::COUNTER_JUICE_SOLVED), level == 3);
        if (level < 3) driver.advance(4.2);
    }
    EXPECT_EQ(savedCell(3, "hint"), "0") << "solved without the hint";
    EXPECT_TRUE(isCompleteOnDisk(ConditionIds::COUNTER_JUICE_SOLVED)) << "on the disk with the board's mark";
    driver.advance(2.2);
    EXPECT_TRUE(isComplete(ConditionIds::COUNTER_JUICE_SOLVED));
    driver.advance(1.0);
    EXPECT_EQ(play->getObjectLayers().size(), 1u) << "the game closed itself";
}

// Closing the solved story with a full bar warns with sentence 4; with room left it does not.
TEST_F(DangoFlowTest, TheStorysCloseWarnsWhenTheBarIsFull) {
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "full bar" : "room left");
        const int held = full ? 14 : 13;
        for (int i = 0; i < held; ++i) DataHooks::getInstance().barAddItem(1030 + i, false);
        solvedUpTo(2);
        open();
        dismissTutorial();
        ASSERT_TRUE(solveByTouch(3));
        driver.advance(2.3);
        FrameLayer* warning = nullptr;
        for (engine::Node* child : SceneManager::getInstance()->getMainLayer()->getChildren()) {
            if (auto* frame = dynamic_cast<FrameLayer*>(child)) warning = frame;
        }
        EXPECT_EQ(warning != nullptr, full);
        if (warning) {
            EXPECT_EQ(warning->getText()->getString(), SentenceManager::getInstance()->getSentence(4));
            warning->removeFromParent();
        }
        EXPECT_EQ(play->getObjectLayers().size(), 1u);
        for (int i = 0; i < held; ++i) DataHooks::getInstance().barRemoveItem(1030 + i, false);
        table()->setValue("3", "clear", "0");
        driver.advance(1.0);  // the clear's input block ends
    }
}

TEST_F(DangoFlowTest, AStoryReopenedStartsAtTheFirstUnsolvedOfItsThreeLevels) {
    solvedUpTo(2);
    open();
    EXPECT_EQ(game->getLevel(), 3);
}

// Replay writes the table, never the story's condition or item; the hint is recorded.
TEST_F(DangoFlowTest, ReplayWritesOnlyTheTableAndMarksTheHint) {
    holdStoryItem();
    openReplay();
    EXPECT_FALSE(node("alart/close")->isVisible()) << "no board to go back to yet";
    chooseLevel(4);
    EXPECT_TRUE(node("select")->isVisible());
    ASSERT_TRUE(solveByTouch(4));
    driver.advance(4.2);
    chooseLevel(3);
    tapPath("hint");
    settle();
    EXPECT_FALSE(node("hint")->isVisible());
    ASSERT_TRUE(solveByTouch(3));
    driver.advance(4.2);

    EXPECT_EQ(savedCell(4, "clear"), "1");
    EXPECT_EQ(savedCell(4, "hint"), "0");
    EXPECT_EQ(savedCell(3, "clear"), "1");
    EXPECT_EQ(savedCell(3, "hint"), "1");
    EXPECT_FALSE(isComplete(ConditionIds::COUNTER_JUICE_SOLVED));
    EXPECT_FALSE(ItemManager::getInstance()->getItem(ItemIds::RIFLE_WITH_SCOPE)->isUse());
    auto* hinted = dynamic_cast<engine::ui::Text*>(node(levelButton(3) + "/label"));
    auto* plain = dynamic_cast<engine::ui::Text*>(node(levelButton(4) + "/label"));
    ASSERT_TRUE(hinted && plain);
    EXPECT_EQ(hinted->getTextColor(), engine::Color4B(166, 166, 166, 255));
    EXPECT_EQ(plain->getTextColor(), engine::Color4B(255, 255, 0, 255));
    EXPECT_EQ(plain->getShadowColor(), engine::Color4B(255, 255, 0, 255));
}

// The hint brings the spare bar on screen for each layout that has one; the board is then
// solved with it in play, and no two bars share an x (a put there would count as a drop back).
TEST_F(DangoFlowTest, TheHintBringsTheSpareBarIntoPlayOnEveryLayout) {
    openReplay();
    for (int level : {3, 6, 16, 31, 43}) {
        SCOPED_TRACE("level " + std::to_string(level));
        solvedUpTo(level - 1);
        chooseLevel(level);
        const size_t reachable = readBoard().bars.size();
        const size_t all = readBoard(false).bars.size();
        ASSERT_EQ(reachable + 1, all) << "the spare waits off the screen";
        EXPECT_TRUE(game->canShowHint());
        tapPath("hint");
        settle();
        LiveBoard live = readBoard();
        EXPECT_EQ(live.bars.size(), all);
        std::set<float> xs;
        for (const auto* bar : live.bars) xs.insert(bar->getPositionX());
        EXPECT_EQ(xs.size(), all);
        ASSERT_TRUE(solveByTouch(level));
        driver.advance(4.2);
        EXPECT_EQ(savedCell(level, "hint"), "1");
    }
}

TEST_F(DangoFlowTest, TheLastPutIsUndoneOnceAndOnlyOnce) {
    open();
    dismissTutorial();
    const LiveBoard start = readBoard();
    const auto places = dangoPlaces(boardRoot());
    std::optional<std::vector<Move>> solution = solve(start.board);
    ASSERT_TRUE(solution && !solution->empty());
    EXPECT_FALSE(backIsLive()) << "nothing to undo on a new board";

    playMove(start, solution->front());
    EXPECT_TRUE(backIsLive());
    EXPECT_NE(readBoard().board, start.board);
    tapPath("back");
    settle();
    settle();
    EXPECT_EQ(readBoard().board, start.board);
    EXPECT_EQ(dangoPlaces(boardRoot()), places) << "every dumpling back where it stood";
    EXPECT_FALSE(backIsLive());
    tapPath("back");
    settle();
    EXPECT_EQ(readBoard().board, start.board) << "a second undo does nothing";

    // A lift or a drop back also ends the chance to undo.
    playMove(start, solution->front());
    tapNode(start.bars[(*solution)[1].from]);
    settle();
    EXPECT_FALSE(backIsLive());
}

// Two dumplings put onto a bar whose top matched: the undo lifts exactly those two back.
TEST_F(DangoFlowTest, UndoAfterARunJoinsAMatchingTopReturnsExactlyTheRun) {
    openReplay();
    bool found = false;
    for (int level = 3; level <= 30 && !found; ++level) {
        solvedUpTo(level - 1);
        chooseLevel(level);
        LiveBoard live = readBoard();
        std::optional<std::vector<Move>> solution = solve(live.board);
        ASSERT_TRUE(solution);
        Board board = live.board;
        for (const Move& move : *solution) {
            if (topRun(board[move.from]) >= 2 && !board[move.to].empty()) {
                SCOPED_TRACE("level " + std::to_string(level));
                const Board before = board;
                playMove(live, move);
                applyMove(board, move);
                EXPECT_EQ(readBoard().board, board);
                tapPath("back");
                settle();
                settle();
                EXPECT_EQ(readBoard().board, before);
                found = true;
                break;
            }
            playMove(live, move);
            applyMove(board, move);
        }
        if (!found) driver.advance(4.2);
    }
    EXPECT_TRUE(found) << "no board of levels 3 to 30 has such a move on its way";
}

// Every dumpling stands on its bar: at the bar's x, at one of the four places of the stack.
// slack: how far off its bar's x a dumpling may stand (the hint's row shift leaves 1).
bool allAtRest(engine::Node* root, float slack = 0.0f) {
    for (int k = 1;; ++k) {
        engine::Node* dango = root->getChildByName("dango_" + std::to_string(k));
        if (!dango) return true;
        engine::Node* bar = root->getChildByName(std::to_string(dango->getTag()));
        if (!bar || std::abs(dango->getPositionX() - bar->getPositionX()) > slack) return false;
        const float step = (dango->getPositionY() - bar->getPositionY() + 90.0f) / 60.0f;
        if (step < 0 || step > 3 || step != static_cast<float>(static_cast<int>(step))) return false;
    }
}

// A put from the lower row onto the upper one goes over the top in three moves; input stays
// blocked until the dumplings have landed, so no tap reads one on its way.
TEST_F(DangoFlowTest, APutOverTheTopBlocksInputUntilItLands) {
    openReplay();
    solvedUpTo(5);
    chooseLevel(6);
    LiveBoard live = readBoard();
    Board board = live.board;
    std::optional<std::vector<Move>> solution = solve(board);
    ASSERT_TRUE(solution);
    bool tested = false;
    for (const Move& move : *solution) {
        const bool overTheTop = live.bars[move.from]->getPositionY() < live.bars[move.to]->getPositionY();
        if (overTheTop) {
            tapNode(live.bars[move.from]);
            settle();
            tapNode(live.bars[move.to]);
            driver.advance(0.27);
            EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
            EXPECT_FALSE(allAtRest(boardRoot()));
            driver.advance(0.12);
            EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
            EXPECT_TRUE(allAtRest(boardRoot()));
            tested = true;
            break;
        }
        playMove(live, move);
    }
    EXPECT_TRUE(tested) << "the solution never puts from the lower row onto the upper one";
}

// The hint taken while dumplings are held drops them back first; they stay with their bar as
// it moves.
TEST_F(DangoFlowTest, TheHintWhileHoldingDropsTheDumplingsBackOntoTheirMovedBar) {
    openReplay();
    solvedUpTo(5);
    for (int level : {3, 6}) {
        SCOPED_TRACE("level " + std::to_string(level));
        chooseLevel(level);
        const LiveBoard start = readBoard();
        tapNode(start.bars[0]);
        settle();
        ASSERT_FALSE(allAtRest(boardRoot()));
        tapPath("hint");
        settle();
        driver.advance(0.3);
        EXPECT_TRUE(allAtRest(boardRoot(), 1.0f));
        EXPECT_EQ(readBoard().board.size(), start.board.size() + 1) << "the spare is in play";
        tapPath("select");
        settle();
    }
}

TEST_F(DangoFlowTest, NextBuildsTheSameBoardAgain) {
    open();
    dismissTutorial();
    const LiveBoard start = readBoard();
    playMove(start, solve(start.board)->front());
    tapPath("next");
    driver.advance(1.6);
    EXPECT_EQ(game->getLevel(), 1);
    EXPECT_EQ(readBoard().board, start.board);
    EXPECT_TRUE(game->isPlaying());
}

TEST_F(DangoFlowTest, TouchesThatMissTheBarsChangeNothing) {
    open();
    dismissTutorial();
    const LiveBoard start = readBoard();
    const auto places = dangoPlaces(boardRoot());
    const engine::Vec2 misses[] = {{320, 300}, {15, 700}, {625, 1000}, {257, 657}, {320, 1370}};
    for (const engine::Vec2& point : misses) {
        ASSERT_TRUE(driver.tap(point));
        settle();
        EXPECT_EQ(dangoPlaces(boardRoot()), places) << point.x << "," << point.y;
    }
    // While dumplings are held a miss keeps them held; the next bar still takes them.
    const Move move = solve(start.board)->front();
    tapNode(start.bars[move.from]);
    settle();
    ASSERT_NE(dangoPlaces(boardRoot()), places);
    for (const engine::Vec2& point : misses) {
        ASSERT_TRUE(driver.tap(point));
        settle();
    }
    tapNode(start.bars[move.to]);
    settle();
    Board expected = start.board;
    applyMove(expected, move);
    EXPECT_EQ(readBoard().board, expected);
}

struct PagesCase {
    int solved;
    int openPages;
    int markedPages;
};

class DangoPagesTest : public DangoFlowTest, public ::testing::WithParamInterface<PagesCase> {};

TEST_P(DangoPagesTest, ThePagePanelOpensOnePageMoreThanIsSolved) {
    const PagesCase c = GetParam();
    solvedUpTo(c.solved);
    openReplay();
    ASSERT_TRUE(node("alart")->isVisible());
    EXPECT_FALSE(game->canShowHint()) << "no board, no hint";
    for (int i = 0; i < DangoPuzzle::PAGES; ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        auto* button = dynamic_cast<engine::ui::Widget*>(node(pageButton(i)));
        EXPECT_EQ(button->isTouchEnabled(), i < c.openPages);
        EXPECT_EQ(button->getColor(), i < c.openPages ? engine::Color3B(255, 255, 255) : engine::Color3B(166, 166, 166));
        EXPECT_EQ(node(pageButton(i) + "/label")->isVisible(), i < c.markedPages);
    }
    // A closed page does nothing; the last open one lists its hundred levels.
    if (c.openPages < DangoPuzzle::PAGES) {
        tapPath(pageButton(c.openPages));
        settle();
        EXPECT_TRUE(node("alart")->isVisible());
    }
    const int page = c.openPages - 1;
    tapPath(pageButton(page));
    settle();
    ASSERT_TRUE(node("level")->isVisible());
    EXPECT_FALSE(game->canShowHint());
    for (int k = 0; k < DangoPuzzle::LEVELS_PER_PAGE; ++k) {
        const int level = page * DangoPuzzle::LEVELS_PER_PAGE + k + 1;
        auto* button = dynamic_cast<engine::ui::Button*>(node(levelButton(level)));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getTitleText(), std::to_string(level));
        EXPECT_EQ(node(levelButton(level) + "/label")->isVisible(), level <= c.solved) << level;
        EXPECT_TRUE(onScreen(engine::Driver::worldCentre(button))) << level;
    }
    tapPath("level/close");
    settle();
    EXPECT_TRUE(node("alart")->isVisible());
    EXPECT_FALSE(node("level")->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Solved, DangoPagesTest,
                         ::testing::Values(PagesCase{0, 1, 0}, PagesCase{99, 1, 0}, PagesCase{100, 2, 1},
                                           PagesCase{250, 3, 2}, PagesCase{300, 4, 3}),
                         [](const ::testing::TestParamInfo<PagesCase>& info) {
                             return "Levels1To" + std::to_string(info.param.solved);
                         });

// Past the 300 shipped levels: board 50 with its own colours, a log line, and a solve that
// adds the level's row to the table on disk.
TEST_F(DangoFlowTest, ALevelPastTheShippedTableIsPlayableAndItsSolveIsKept) {
    solvedUpTo(300);
    ASSERT_TRUE(table()->save());
    openReplay();
    const size_t mark = engine::Driver::logMark();
    chooseLevel(301);
    bool logged = false;
    for (const std::string& line : engine::Driver::logSince(mark)) {
        if (line.find("level 301") != std::string::npos && line.find("data row") != std::string::npos) logged = true;
    }
    EXPECT_TRUE(logged);
    engine::Node* reference = engine::SceneReader::createNodeWithFile("DangoPuzzle_50.csb");
    EXPECT_EQ(dangoPictures(boardRoot()), dangoPictures(reference));
    ASSERT_TRUE(solveByTouch(301));
    driver.advance(4.2);
    EXPECT_EQ(savedCell(301, "clear"), "1");
    EXPECT_EQ(savedCell(301, "hint"), "0");
    EXPECT_TRUE(node(levelButton(301) + "/label")->isVisible());
}

struct GarbledCase {
    const char* name;
    std::string data;
};

std::string permutation(int swapA = -1, int swapB = -1, const std::string& replaceLast = "") {
    std::vector<std::string> fields;
    for (int i = 0; i < 48; ++i) fields.push_back(std::to_string((i * 7) % 48));
    if (swapA >= 0) std::swap(fields[static_cast<size_t>(swapA)], fields[static_cast<size_t>(swapB)]);
    if (!replaceLast.empty()) fields.back() = replaceLast;
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) out += (i ? "|" : "") + fields[i];
    return out;
}

// A data row that is short, holds a word, names a dumpling past the board or names one twice
// leaves board 50's own colours (a solvable board) and logs the level.
TEST_F(DangoFlowTest, AGarbledDataRowKeepsTheBoardsOwnColoursAndIsLogged) {
    const std::vector<GarbledCase> cases = {
        {"short", "1|2|3"},
        {"word", permutation(-1, -1, "x")},
        {"past the board", permutation(-1, -1, "48")},
        {"negative", permutation(-1, -1, "-1")},
        {"twice", permutation(-1, -1, "0")},
        {"empty", ""},
    };
    std::string csv = "id,data";
    for (size_t i = 0; i < cases.size(); ++i) csv += "\n" + std::to_string(51 + i) + "," + cases[i].data;
    csv += "\n" + std::to_string(51 + cases.size()) + "," + permutation();
    writableFile(DangoPuzzle::DATA_TABLE, csv);

    engine::Node* reference = engine::SceneReader::createNodeWithFile("DangoPuzzle_50.csb");
    const auto ownColours = dangoPictures(reference);
    solvedUpTo(50);
    openReplay();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const int level = 51 + static_cast<int>(i);
        const size_t mark = engine::Driver::logMark();
        chooseLevel(level);
        bool logged = false;
        for (const std::string& line : engine::Driver::logSince(mark)) {
            if (line.find("level " + std::to_string(level)) != std::string::npos) logged = true;
        }
        EXPECT_TRUE(logged);
        EXPECT_EQ(dangoPictures(boardRoot()), ownColours);
        if (i == 0) {
            ASSERT_TRUE(solveByTouch(level));
            driver.advance(4.2);
        } else {
            tapPath("select");
            settle();
        }
    }
    // A sound row still recolours: dumpling k gets colour (its field's index) / 4 + 1.
    chooseLevel(51 + static_cast<int>(cases.size()));
    const auto pictures = dangoPictures(boardRoot());
    EXPECT_EQ(pictures.at("dango_1"), "ObjectLayers/Game/Images/sweets_dango1.png");   // field 0 names 0
    EXPECT_EQ(pictures.at("dango_8"), "ObjectLayers/Game/Images/sweets_dango1.png");   // field 1 names 7
    EXPECT_EQ(pictures.at("dango_42"), "ObjectLayers/Game/Images/sweets_dango12.png");  // field 47 names 41
}

}  // namespace
}  // namespace dangotest
