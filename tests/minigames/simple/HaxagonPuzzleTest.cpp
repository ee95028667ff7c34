// The hexagon tiling through the driver's drags: each level is tiled by dragging every piece to its
// stored solution cell and the game's own clear runs; the hint with and without the item 1012 and
// after a restart, the snap distance, lifting a piece, and drops off the board.

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "minigames/HaxagonPuzzle.h"
#include "minigames/simple/SimpleGamesFixture.h"

namespace simplegames {
namespace {

class HaxagonPuzzleTest : public SimpleGamesTest {
protected:
    HaxagonPuzzle* open(bool withItem) {
        // The item is given before the game is created, because the board decides by it whether
        // the third piece is there.
        if (withItem) giveItem(ItemIds::DISH_BROKEN);
        auto* game = push(HaxagonPuzzle::create());
        readTutorial(game);
        return game;
    }
    // This refers to the game's own entry, found by the piece's name, so reading it again after a
    // drag shows the new state. An empty name means the piece is not on the board.
    static const HaxagonPuzzle::Status& status(HaxagonPuzzle* game, engine::ui::ImageView* piece) {
        return game->getStatuses().at(piece->getName());
    }
    // The index counts from 0, while FIXED_CELL and the names of placed pieces count from 1.
    static engine::ui::ImageView* cell(HaxagonPuzzle* game, int index) {
        return game->getCells()[static_cast<size_t>(index)];
    }
    // Where the finger lets go so that the piece's first hexagon lands on the cell (the piece
    // rides 80 above the finger and 100 above its first hexagon).
    static engine::Vec2 dropPoint(HaxagonPuzzle* game, int index) {
        engine::ui::ImageView* target = cell(game, index);
        // The hexagon hangs 100 below the piece and the piece 80 above the finger, so it sits 20
        // below the finger and the finger has to let go 20 above the cell.
        return target->getParent()->convertToWorldSpace(target->getPosition()) + engine::Vec2(0, 20);
    }
    void drag(engine::ui::ImageView* piece, const engine::Vec2& to) {
        ASSERT_TRUE(driver.drag(centre(piece), to, 8));
        frames(1);
    }
    void placeAll(HaxagonPuzzle* game) {
        for (engine::ui::ImageView* piece : game->getPieces()) {
            // Pieces that are hidden, fixed by the hint or already placed are passed over, so this
            // also finishes a board that is partly tiled.
            if (!piece->isVisible() || !piece->isTouchEnabled() || !status(game, piece).name.empty()) continue;
            // Only the first cell is aimed at; the piece's other hexagons follow from its shape.
            drag(piece, dropPoint(game, status(game, piece).cells.front()));
            ASSERT_FALSE(status(game, piece).name.empty()) << piece->getName() << " did not snap";
        }
    }
    static int freeCells(HaxagonPuzzle* game) {
        int count = 0;
        // Tag 0 is a free cell and tag 1 a taken one. Hidden cells are not part of the board and
        // are not counted.
        for (auto* c : game->getCells()) count += c->isVisible() && c->getTag() == 0;
        return count;
    }
};

TEST_F(HaxagonPuzzleTest, TheStoryBoardIsTiledByItsSolutionAndUsesUpThePiece) {
    HaxagonPuzzle* game = open(true);
    ASSERT_EQ(game->getPieces().size(), 12u);
    EXPECT_TRUE(game->getCells()[HaxagonPuzzle::FIXED_CELL - 1]->isVisible());
    placeAll(game);
    EXPECT_EQ(freeCells(game), 0);
    // The story board is level 10, and its number is stored as soon as the last piece snaps.
    EXPECT_EQ(store().getIntegerForKey("HaxagonPuzzle"), 10);
    EXPECT_TRUE(isCompleteOnDisk(ConditionIds::HEXAGON_SOLVED)) << "on the disk at the winning move";
    seconds(2.1);
    EXPECT_TRUE(isComplete(ConditionIds::HEXAGON_SOLVED));
    EXPECT_TRUE(isUsed(ItemIds::DISH_BROKEN));
    EXPECT_FALSE(isTop(game));
}

TEST_F(HaxagonPuzzleTest, AfterTheStoryTheSolvedBoardCompletesNothingAndKeepsThePiece) {
    complete(ConditionIds::STORY_CLEARED);
    giveItem(ItemIds::DISH_BROKEN);
    auto* game = push(HaxagonPuzzle::create());
    frames(1);
    EXPECT_FALSE(game->getBlackOverlay()->isVisible()) << "no tutorial once the story is cleared";
    placeAll(game);
    seconds(2.1);
    // The game closes after the clear here too; only the condition and the use of the item are
    // left out.
    EXPECT_FALSE(isTop(game));
    EXPECT_FALSE(isComplete(ConditionIds::HEXAGON_SOLVED));
    EXPECT_FALSE(isUsed(ItemIds::DISH_BROKEN));
    EXPECT_EQ(store().getIntegerForKey("HaxagonPuzzle"), 10);
}

TEST_F(HaxagonPuzzleTest, TheLevelsBehindNextAreTiledToo) {
    for (int level : {11, 12}) {
        SCOPED_TRACE(level);
        HaxagonPuzzle* game = open(true);
        // The frame keeps "next" hidden; a frame that shows it leads to the later boards.
        game->getNextButton()->setVisible(true);
        // Each tap leads one level on from 10, so level 11 takes one tap and level 12 two.
        for (int n = 10; n < level; ++n) {
            tapNode(game->getNextButton());
            seconds(1.6);
        }
        ASSERT_EQ(game->getLevel(), level);
        ASSERT_EQ(game->getPieces().size(), 12u);
        placeAll(game);
        EXPECT_EQ(store().getIntegerForKey("HaxagonPuzzle"), level);
        // The overlay is checked right after the last piece, before the game closes.
        EXPECT_EQ(game->getBlackOverlay()->isTouchEnabled(), level == 12) << "the clear picture at the last level";
        seconds(2.1);
        EXPECT_FALSE(isTop(game));
    }
}

TEST_F(HaxagonPuzzleTest, TheHintFollowsTheItemBeforeAndAfterARestart) {
    struct Case {
        const char* name;
        bool item;
        bool restartFirst;
    };
    for (const Case& c : {Case{"with the item", true, false}, Case{"without it", false, false},
                          Case{"without it, restarted", false, true}, Case{"with it, restarted", true, true}}) {
        SCOPED_TRACE(c.name);
        if (c.item) giveItem(ItemIds::DISH_BROKEN);
        auto* game = push(HaxagonPuzzle::create());
        readTutorial(game);
        if (c.restartFirst) {
            tapNode(game->getRestartButton());
            // The restart rebuilds the board behind a fade; the counts below show that cells and
            // pieces were replaced, not added to.
            seconds(3.1);
            ASSERT_EQ(game->getCells().size(), 110u);
            ASSERT_EQ(game->getPieces().size(), 12u);
        }
        engine::ui::ImageView* third = game->getPieces()[2];
        // Without the item the third piece is missing, so the board cannot be tiled and no hint is
        // offered. A restart must come to the same result.
        EXPECT_EQ(third->isVisible(), c.item);
        EXPECT_EQ(game->getHintButton()->isVisible(), c.item);
        EXPECT_EQ(game->canShowHint(), c.item);
        if (c.item) {
            // One piece on the board first: the hint takes it back before it starts.
            engine::ui::ImageView* last = game->getPieces().back();
            drag(last, dropPoint(game, status(game, last).cells.front()));
            ASSERT_FALSE(status(game, last).name.empty());
            tapNode(game->getHintButton());
            // The piece is off the board as soon as the hint is tapped, so the cells it held are
            // free for the pieces the hint places.
            EXPECT_TRUE(status(game, last).name.empty());
            EXPECT_FALSE(game->getHintButton()->isVisible());
            seconds(12.6);
            for (size_t i = 0; i < game->getPieces().size(); ++i) {
                engine::ui::ImageView* piece = game->getPieces()[i];
                // The hint places the first six pieces and fixes them; the other six stay with the
                // player.
                EXPECT_EQ(piece->isTouchEnabled(), i >= 6) << piece->getName();
                if (i >= 6) continue;
                for (int index : status(game, piece).cells) {
                    EXPECT_EQ(cell(game, index)->getTag(), 1);
                    // Red has no green and white has full green, so this one channel tells a
                    // marked cell from a plain one: 0 here, 255 after the next snap.
                    EXPECT_EQ(cell(game, index)->getColor().g, 0) << "marked red";
                }
            }
            placeAll(game);
            EXPECT_EQ(cell(game, status(game, game->getPieces()[0]).cells.front())->getColor().g, 255)
                << "the next snap takes the marks away";
            seconds(2.1);
            EXPECT_TRUE(isComplete(ConditionIds::HEXAGON_SOLVED));
        } else {
            placeAll(game);
            EXPECT_GT(freeCells(game), 0) << "the third piece's cells stay free";
            seconds(2.1);
            EXPECT_TRUE(isTop(game));
            // An unfinished board does not close itself, so it is removed before the next case
            // opens.
            play->removeObjectLayer();
            frames(1);
        }
        // The item and the solved condition would otherwise carry over into the next case, and
        // "without it" would start with the item.
        ProgressManager::getInstance()->resetAllData();
    }
}

TEST_F(HaxagonPuzzleTest, ADropSnapsStrictlyInside20PointsAndATapSendsThePieceBack) {
    HaxagonPuzzle* game = open(true);
    engine::ui::ImageView* piece = game->getPieces()[0];
    const int first = status(game, piece).cells.front();
    // The limit itself is outside: an offset of exactly 20 on one axis sends the piece back to its
    // place in the row.
    drag(piece, dropPoint(game, first) + engine::Vec2(20, 0));
    EXPECT_TRUE(status(game, piece).name.empty()) << "exactly 20 off does not snap";
    EXPECT_EQ(piece->getPosition(), status(game, piece).position);
    // Each axis is measured on its own. This drop is about 27.6 away in a straight line, yet it
    // snaps because neither offset reaches 20.
    drag(piece, dropPoint(game, first) + engine::Vec2(19.5f, -19.5f));
    // A placed piece takes the number of its first cell as its name, counted from 1, so index 0
    // would give "1".
    EXPECT_EQ(status(game, piece).name, std::to_string(first + 1));
    for (int index : status(game, piece).cells) EXPECT_EQ(cell(game, index)->getTag(), 1);

    // A tap on the placed piece without moving lifts it and sends it back to the row.
    const engine::Vec2 onBoard = centre(piece);
    // The press lifts the piece off the board, and the release without a move finds no new cell
    // for it, so its old cells are free again.
    ASSERT_TRUE(driver.tap(onBoard));
    frames(1);
    EXPECT_TRUE(status(game, piece).name.empty());
    EXPECT_EQ(piece->getPosition(), status(game, piece).position);
    for (int index : status(game, piece).cells) EXPECT_EQ(cell(game, index)->getTag(), 0);
}

TEST_F(HaxagonPuzzleTest, DropsOntoTakenCellsOrOffTheScreenGoBackToTheRowWithALogLine) {
    HaxagonPuzzle* game = open(true);
    engine::ui::ImageView* a = game->getPieces()[0];
    engine::ui::ImageView* b = game->getPieces()[1];
    drag(a, dropPoint(game, status(game, a).cells.front()));
    ASSERT_FALSE(status(game, a).name.empty());

    size_t mark = engine::Driver::logMark();
    // Piece b is aimed at the first cell of piece a, so the place is within reach but already
    // taken.
    drag(b, dropPoint(game, status(game, a).cells.front()));
    EXPECT_TRUE(status(game, b).name.empty());
    EXPECT_TRUE(logged(mark, "tag == 1"));

    // The three points lie below the screen, to the right of it, and beyond its upper left corner.
    for (const engine::Vec2& outside : {engine::Vec2(320, -60), engine::Vec2(700, 600), engine::Vec2(-30, 1500)}) {
        // A new mark for each drop makes sure that the log line found belongs to this drop and not
        // to the one before.
        mark = engine::Driver::logMark();
        drag(b, outside);
        EXPECT_EQ(b->getPosition(), status(game, b).position);
        EXPECT_TRUE(logged(mark, "dropped on no board cell"));
    }
    // Failed drops must not count as a move that ends the game.
    EXPECT_TRUE(isTop(game));
}

}  // namespace
}  // namespace simplegames
