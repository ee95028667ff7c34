#pragma once
// The ball-sorting puzzle on the settled play scene, played through the driver's touches: the
// board read back from the layer's node tree (bars, dumplings by height, kinds by picture), a
// solution searched over the game's rules and tapped bar by bar.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "data/ConditionIds.h"
#include "data/CsvData.h"
#include "data/CsvManager.h"
#include "engine/base/RefPtr.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "framework/GameManager.h"
#include "framework/minigame/MiniGameFixture.h"
#include "minigames/DangoPuzzle.h"
#include "tests/minigames/balls/DangoBoards.h"

namespace dangotest {

class DangoTest : public minigametest::MiniGameTest {
protected:
    static constexpr const char* TABLE = DangoPuzzle::TABLE;

    static CsvData* table() { return CsvManager::getInstance()->getCsvData(TABLE); }
    static std::string cell(int level, const char* column) {
        return table()->getValue(std::to_string(level), column);
    }
    // The table as saved in the writable folder (a fresh read, not the registry's copy).
    static std::string savedCell(int level, const char* column) {
        engine::RefPtr<CsvData> saved(CsvData::create(TABLE));
        saved->releaseRef();
        return saved->getValue(std::to_string(level), column);
    }
    // Progress arranged before the game opens: levels 1 .. n solved.
    static void solvedUpTo(int n) {
        for (int level = 1; level <= n; ++level) table()->setValue(std::to_string(level), "clear", "1");
    }

    DangoPuzzle* open() {
        game = push(DangoPuzzle::create());
        driver.step();
        return game;
    }
    DangoPuzzle* openReplay() {
        complete(ConditionIds::STORY_CLEARED);
        return open();
    }

    engine::Node* frame() const { return game->getChildByName("DangoPuzzle"); }
    engine::Node* node(const std::string& path) const {
        engine::Node* at = frame();
        size_t start = 0;
        while (at && start <= path.size()) {
            const size_t slash = path.find('/', start);
            const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            if (auto* list = dynamic_cast<engine::ui::ListView*>(at)) {
                engine::Node* item = nullptr;
                for (engine::ui::Widget* row : list->getItems()) {
                    if (row->getName() == name) item = row;
                }
                at = item;
            } else {
                at = at->getChildByName(name);
            }
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return at;
    }
    engine::Node* boardRoot() const { return node("base/root"); }

    // Waits out every move's input block.
    void settle() {
        for (int i = 0; i < 120 && GameManager::getInstance()->isIgnoringInteractionEvents(); ++i) driver.step();
        driver.step();
    }
    void tapNode(const engine::Node* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(driver.tap(engine::Driver::worldCentre(target)));
    }
    void tapPath(const std::string& path) { tapNode(node(path)); }

    LiveBoard readBoard(bool reachableOnly = true) const {
        return dangotest::readBoard(boardRoot(), kinds, reachableOnly);
    }

    // One move by touch: a tap on the bar to lift from, a tap on the bar to put on.
    void playMove(const LiveBoard& live, const Move& move) {
        tapNode(live.bars[move.from]);
        settle();
        tapNode(live.bars[move.to]);
        settle();
    }

    // Finds a solution of the board on screen and plays it; false (with a failure) when the
    // search finds none or the board on screen leaves the expected one.
    bool solveByTouch(int level) {
        LiveBoard live = readBoard();
        if (live.board.empty()) {
            ADD_FAILURE() << "level " << level << ": no board";
            return false;
        }
        std::optional<std::vector<Move>> solution = solve(live.board);
        if (!solution) {
            ADD_FAILURE() << "level " << level << ": no solution found";
            return false;
        }
        Board expected = live.board;
        for (size_t i = 0; i < solution->size(); ++i) {
            playMove(live, (*solution)[i]);
            applyMove(expected, (*solution)[i]);
            if (i + 1 == solution->size()) break;
            // Every step, the board on screen is the one the rules predict.
            LiveBoard now = readBoard();
            if (now.board.size() != expected.size()) {
                ADD_FAILURE() << "level " << level << ": the board changed its bars at move " << i + 1;
                return false;
            }
            for (size_t b = 0; b < expected.size(); ++b) {
                if (expected[b] != now.board[b]) {
                    ADD_FAILURE() << "level " << level << ": bar " << b + 1 << " differs after move " << i + 1;
                    return false;
                }
            }
        }
        return true;
    }

    // The button of a level on the level panel's page.
    std::string levelButton(int level) const {
        const int k = (level - 1) % DangoPuzzle::LEVELS_PER_PAGE;
        return "level/ListView/" + std::to_string(k / 5 + 1) + "/" + std::to_string(k % 5 + 1);
    }
    std::string pageButton(int page) const { return "alart/" + std::to_string(page + 1); }

    engine::Driver driver;
    DangoPuzzle* game = nullptr;
    mutable PictureKinds kinds;
};

}  // namespace dangotest
