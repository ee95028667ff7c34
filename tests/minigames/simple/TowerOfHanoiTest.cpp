// The tower of Hanoi through the driver's taps on the pegs: every board is solved by a stored
// sequence of moves and the game's own clear runs; story against replay, the hint board, the skip
// and its confirmation, the rules, and taps off the board.

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "data/ConditionIds.h"
#include "engine/io/FileUtils.h"
#include "engine/ui/Text.h"
#include "minigames/simple/SimpleGamesFixture.h"
#include "minigames/TowerOfHanoi.h"

namespace simplegames {
namespace {

using Move = std::pair<int, int>;  // from peg, to peg (1-based)

// Every disc of a tower from one peg to another using the free pegs; with four or more pegs the
// upper half waits on a spare peg (any split is a valid solution).
void tower(int discs, int from, int to, std::vector<int> spares, std::vector<Move>& moves) {
    // Nothing to move ends the recursion. Two or more discs need at least one spare peg, since the
    // split below takes the last spare without a check.
    if (discs == 0) return;
    if (discs == 1) {
        moves.emplace_back(from, to);
        return;
    }
    // With one spare this is the classic three-peg solution: all but the widest disc go to the
    // spare, the widest goes to the target, the rest follow. It takes 2^n - 1 moves, so 5 discs
    // need 31.
    if (spares.size() == 1) {
        tower(discs - 1, from, spares[0], {to}, moves);
        moves.emplace_back(from, to);
        tower(discs - 1, spares[0], to, {from}, moves);
        return;
    }
    // Six discs from peg 1 to 4 with spares {2, 3}: the upper 3 park on peg 3 in 5 moves, the
    // lower 3 go to peg 4 over peg 2 in 7, and the parked 3 follow in 5, which makes 17.
    const int upper = discs / 2;
    const int park = spares.back();
    std::vector<int> others(spares.begin(), spares.end() - 1);
    std::vector<int> withTarget = others;
    withTarget.push_back(to);
    tower(upper, from, park, withTarget, moves);
    // The parking peg is left out of the spares here: it holds narrower discs, and no disc of the
    // lower half may stand on them. At least one other spare remains, because this branch starts
    // with two or more.
    tower(discs - upper, from, to, others, moves);
    std::vector<int> withSource = others;
    withSource.push_back(from);
    tower(upper, park, to, withSource, moves);
}

// The target is the last peg, and each peg that is neither source nor target serves as a spare.
// solution(5, 3) therefore runs from peg 1 to peg 3 with spares {2}.
std::vector<Move> solution(int discs, int pegs, int from = 1) {
    std::vector<int> spares;
    for (int p = 1; p <= pegs; ++p) {
        if (p != from && p != pegs) spares.push_back(p);
    }
    std::vector<Move> moves;
    tower(discs, from, pegs, spares, moves);
    return moves;
}

class TowerOfHanoiTest : public SimpleGamesTest {
protected:
    // The board is reached through the first disc's parent, so there is none to find until a level
    // has been laid out; tapPeg then fails on its ASSERT.
    static engine::Node* findBoard(TowerOfHanoi* game) {
        return game->getDiscs().empty() ? nullptr : game->getDiscs().front()->getParent();
    }
    void tapPeg(TowerOfHanoi* game, int number) {
        // Pegs share names with discs "1" ... "5"; the pegs come first in the board.
        engine::Node* root = findBoard(game);
        ASSERT_NE(root, nullptr);
        for (engine::Node* child : root->getChildren()) {
            if (child->getName() == std::to_string(number) && isPeg(game, child)) {
                tapNode(child);
                return;
            }
        }
        ADD_FAILURE() << "no peg " << number;
    }
    // Tells a peg by exclusion: whatever is not one of the game's discs passes. It means something
    // only together with the name check in tapPeg, which sorts out peg "1" from disc "1".
    static bool isPeg(TowerOfHanoi* game, engine::Node* node) {
        for (auto* disc : game->getDiscs()) {
            if (disc == node) return false;
        }
        return true;
    }
    // The first tap lifts the top disc of one peg and the second sets it down on the other. The
    // pauses let each motion end before the next tap or check.
    void move(TowerOfHanoi* game, const Move& m) {
        tapPeg(game, m.first);
        seconds(0.25);
        tapPeg(game, m.second);
        seconds(0.45);
    }
    void playMoves(TowerOfHanoi* game, const std::vector<Move>& moves) {
        for (const Move& m : moves) {
            move(game, m);
            ASSERT_EQ(game->getLiftedDisc(), nullptr) << m.first << " -> " << m.second << " was refused";
        }
    }
    // A disc's tag holds the number of the peg it stands on, so counting equal tags gives the
    // height of that peg's stack.
    int onPeg(TowerOfHanoi* game, int number) {
        int count = 0;
        for (auto* disc : game->getDiscs()) count += disc->getTag() == number;
        return count;
    }
};

TEST_F(TowerOfHanoiTest, TheStoryBoardIsSolvedByItsMovesAndCompletesItsCondition) {
    auto* game = push(TowerOfHanoi::create());
    readTutorial(game);
    ASSERT_EQ(game->getPegCount(), 3);
    ASSERT_EQ(game->getDiscs().size(), 5u);
    // These are 31 moves of 0.7 s each. The last one's pause of 0.45 s is well inside the 2 s
    // before the story closes, so the checks below still find the game on top.
    playMoves(game, solution(5, 3));
    EXPECT_EQ(onPeg(game, 3), 5);
    EXPECT_TRUE(isComplete(ConditionIds::HANOI_SOLVED)) << "recorded at the win, with the level's key";
    EXPECT_TRUE(isCompleteOnDisk(ConditionIds::HANOI_SOLVED)) << "and on the disk, before the close";
    EXPECT_TRUE(isTop(game)) << "the story closes 2 s after the clear";
    EXPECT_TRUE(store().getBoolForKey("TowerOfHanoi1")) << "the key is written at once";
    // ... and flushed: the store's file on disk already holds it.
    std::ifstream file(writable.path() + engine::UserDefault::FILE_NAME);
    const std::string saved((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(saved.find("\"TowerOfHanoi1\""), std::string::npos) << saved;
    seconds(2.1);
    EXPECT_FALSE(isTop(game));
}

TEST_F(TowerOfHanoiTest, EveryReplayLevelIsSolvedFromThePanelAndMarkedThere) {
    complete(ConditionIds::STORY_CLEARED);
    auto* game = push(TowerOfHanoi::create());
    frames(1);
    ASSERT_TRUE(game->getLevelPanel()->isVisible());
    EXPECT_FALSE(game->getHintButton()->isVisible());
    EXPECT_TRUE(game->getSelectButton()->isVisible());
    // Pegs and discs for levels 1 to 4, in that order.
    const int shapes[4][2] = {{3, 5}, {4, 6}, {3, 6}, {5, 8}};
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        auto* button = game->getLevelPanel()->getChildByName<engine::ui::Button*>(std::to_string(level));
        // The titles are consecutive sentences: level 1 shows number 19 and level 4 number 22.
        EXPECT_EQ(button->getTitleText(), SentenceManager::getInstance()->getSentence(18 + level));
        EXPECT_FALSE(button->getChildByName("label")->isVisible());
        tapNode(button);
        EXPECT_FALSE(game->getLevelPanel()->isVisible());
        // The board is not there right after the choice, so pegs and discs are counted after a
        // wait.
        seconds(3.1);
        ASSERT_EQ(game->getPegCount(), shapes[level - 1][0]);
        ASSERT_EQ(static_cast<int>(game->getDiscs().size()), shapes[level - 1][1]);
        playMoves(game, solution(shapes[level - 1][1], shapes[level - 1][0]));
        EXPECT_TRUE(store().getBoolForKey("TowerOfHanoi" + std::to_string(level)));
        // A replay win leads back to the panel instead of closing the game, and takes longer than
        // the story's 2 s. The button found before the round is then looked at again for its mark.
        seconds(4.1);
        ASSERT_TRUE(game->getLevelPanel()->isVisible());
        EXPECT_TRUE(button->getChildByName("label")->isVisible()) << "the solved mark";
        EXPECT_TRUE(isTop(game));
    }
    EXPECT_FALSE(isComplete(ConditionIds::HANOI_SOLVED)) << "the replay completes no story condition";
}

TEST_F(TowerOfHanoiTest, TheHintBoardPutsDiscFiveOnTheThirdPegAndIsSolvedToo) {
    auto* game = push(TowerOfHanoi::create());
    readTutorial(game);
    EXPECT_TRUE(game->canShowHint());
    tapNode(game->getHintButton());
    EXPECT_FALSE(game->getHintButton()->isVisible());
    EXPECT_TRUE(game->getGameSkipButton()->isVisible());
    EXPECT_TRUE(game->canShowHint()) << "the skip is still to come";
    seconds(3.1);
    ASSERT_EQ(game->getDiscs().size(), 5u);
    // Discs are listed from narrowest to widest, so index 4 is disc 5. It already stands on the
    // target peg.
    EXPECT_EQ(game->getDiscs()[4]->getTag(), 3);
    EXPECT_EQ(onPeg(game, 1), 4);
    // Disc 5 never has to move again, and any other disc may stand on it, so solving for four
    // discs is enough: 15 moves in place of 31.
    playMoves(game, solution(4, 3));
    seconds(2.1);
    EXPECT_TRUE(isComplete(ConditionIds::HANOI_SOLVED));
}

TEST_F(TowerOfHanoiTest, TheSkipAsksFirstAndItsYesSolvesAtOnceOnce) {
    auto* game = push(TowerOfHanoi::create());
    readTutorial(game);
    tapNode(game->getHintButton());
    seconds(3.1);
    tapNode(game->getGameSkipButton());
    FrameLayer* question = dialog();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getText()->getString(), SentenceManager::getInstance()->getSentence(84));
    // A no must leave everything as it was: no clear request is set and the game stays on top. The
    // same button can then ask again.
    tapNode(question->getNoButton());
    seconds(1.0);
    EXPECT_FALSE(TowerOfHanoi::ClearFlg);
    EXPECT_TRUE(isTop(game));

    tapNode(game->getGameSkipButton());
    // The question is looked up afresh, since dialog() skips closed frames and the pointer from
    // the first round belongs to the one just dismissed.
    question = dialog();
    ASSERT_NE(question, nullptr);
    tapNode(question->getYesButton());
    EXPECT_FALSE(TowerOfHanoi::ClearFlg) << "the request ends with its use";
    EXPECT_TRUE(store().getBoolForKey("TowerOfHanoi1"));
    seconds(2.1);
    EXPECT_FALSE(isTop(game));
}

TEST_F(TowerOfHanoiTest, ADiscGoesOnlyOnAWiderOneAndItsOwnPegDropsItBack) {
    auto* game = push(TowerOfHanoi::create());
    readTutorial(game);
    auto* top = game->getDiscs()[0];
    const float restY = top->getPositionY();
    // Source and target are the same peg, so the second tap sets the disc back at its old height.
    move(game, {1, 1});
    EXPECT_EQ(game->getLiftedDisc(), nullptr);
    EXPECT_FLOAT_EQ(top->getPositionY(), restY);

    move(game, {1, 2});  // disc 1 onto the empty second peg, at the landing height
    EXPECT_EQ(top->getTag(), 2);
    EXPECT_FLOAT_EQ(top->getPositionY(), 550);
    tapPeg(game, 1);  // disc 2, wider than disc 1
    seconds(0.25);
    tapPeg(game, 2);
    seconds(0.45);
    EXPECT_EQ(game->getDiscs()[1]->getTag(), 1) << "a wider disc never goes on a narrower one";
    EXPECT_EQ(game->getLiftedDisc(), nullptr);
    // After the refusal disc 2 is still free to move, and the empty third peg takes it.
    move(game, {1, 3});
    EXPECT_EQ(game->getDiscs()[1]->getTag(), 3);
    move(game, {2, 3});  // disc 1 onto disc 2: stacked by disc 2's height
    EXPECT_FLOAT_EQ(top->getPositionY(), 550 + game->getDiscs()[1]->getContentSize().height);
}

TEST_F(TowerOfHanoiTest, ADiscGoesOnlyOnAStrictlyWiderOne) {
    struct Case {
        int lower;  // width of the disc already on the second peg
        int upper;  // width of the disc put on it
        bool stands;
    };
    auto& files = engine::FileUtils::getInstance();
    // The test's writable folder goes to the front of the search paths, so the board written there
    // is found ahead of the game's own file of that name.
    std::vector<std::string> paths = files.getSearchPaths();
    paths.insert(paths.begin(), writable.path());
    files.setSearchPaths(paths);
    for (const Case& c : {Case{120, 100, true}, Case{100, 100, false}, Case{80, 100, false}}) {
        SCOPED_TRACE(std::to_string(c.lower) + " under " + std::to_string(c.upper));
        // Disc 1 (the upper) on top of disc 2 on the first peg; disc 2 goes to the second peg first.
        auto disc = [](int n, int width, int y) {
            return R"({"type": "ImageView", "name": ")" + std::to_string(n) + R"(", "position": [120, )" +
                   std::to_string(y) + R"(], "size": [)" + std::to_string(width) + R"(, 34]})";
        };
        // Pegs stand 200 apart and are 190 wide, so their touch areas do not overlap.
        auto peg = [](int m, int x) {
            return R"({"type": "ImageView", "name": "touch)" + std::to_string(m) + R"(", "position": [)" +
                   std::to_string(x) + R"(, 760], "size": [190, 500], "touchEnabled": true})";
        };
        writableFile("TowerOfHanoi1.csb", R"({"type": "Layer", "children": [)" + peg(1, 120) + "," + peg(2, 320) + "," +
                                               peg(3, 520) + "," + disc(2, c.lower, 550) + "," + disc(1, c.upper, 584) +
                                               "]}");
        // Created after the file is written, because each case must load its own widths.
        auto* game = push(TowerOfHanoi::create());
        readTutorial(game);
        move(game, {1, 3});  // disc 1 out of the way
        move(game, {1, 2});  // disc 2 onto the second peg
        move(game, {3, 2});  // disc 1 onto disc 2?
        // A refused disc stays on peg 3, where the first move put it. The case of 100 on 100 shows
        // that equal widths are refused too.
        EXPECT_EQ(game->getDiscs()[0]->getTag(), c.stands ? 2 : 3);
        EXPECT_EQ(game->getLiftedDisc(), nullptr);
        play->removeObjectLayer();
        frames(1);
    }
}

TEST_F(TowerOfHanoiTest, TapsOffThePegsChangeNothing) {
    auto* game = push(TowerOfHanoi::create());
    readTutorial(game);
    for (const engine::Vec2& point : {engine::Vec2(5, 300), engine::Vec2(320, 1380), engine::Vec2(-40, 700)}) {
        // The result is not checked, unlike in tapNode: a point such as (-40, 700) lies outside
        // the design area and need not be dispatched.
        driver.tap(point);
        seconds(0.5);
    }
    EXPECT_EQ(game->getLiftedDisc(), nullptr);
    EXPECT_EQ(onPeg(game, 1), 5);
    EXPECT_TRUE(isTop(game));
}

TEST_F(TowerOfHanoiTest, ClosingThePanelBeforeAChoiceLeavesAnEmptyBoardAndSelectReopensIt) {
    // With the story cleared the game opens on its level panel, and no board exists until a level
    // is picked.
    complete(ConditionIds::STORY_CLEARED);
    auto* game = push(TowerOfHanoi::create());
    frames(1);
    auto* close = game->getLevelPanel()->getChildByName<engine::ui::Widget*>("close");
    EXPECT_EQ(close->getChildByName<engine::ui::Text*>("label")->getString(),
              SentenceManager::getInstance()->getSentence(33));
    tapNode(close);
    EXPECT_FALSE(game->getLevelPanel()->isVisible());
    EXPECT_TRUE(game->getDiscs().empty());
    tapNode(game->getSelectButton());
    EXPECT_TRUE(game->getLevelPanel()->isVisible());
}

}  // namespace
}  // namespace simplegames
