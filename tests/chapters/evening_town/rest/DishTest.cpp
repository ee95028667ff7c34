// The dish puzzle of the evening restaurant's left table played by finger: pieces dragged onto
// the dish and back, the stack compared with the answer from either end once the mop tip is
// used, the pancake's piece out of reach until the pancake is put on the dish, a piece taken
// off erasing its own entry, and the left table after the dish is laid.

#include <string>
#include <vector>

#include "RestFixture.h"
#include "chapters/evening_town/TableLeft21.h"
#include "chapters/evening_town/TableLeftDish21.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/ui/ImageView.h"
#include "framework/GameManager.h"

namespace eveningrest {
namespace {

// Drives the dish view by simulated touches and checks what it makes of each stack. Drags put
// pieces on, taps take them off, and stack() reads the view's own list of placed pieces back as
// numbers to compare with the order played. The starting progress matters as much as the moves,
// because the used items decide whether the pancake's piece can be dragged and whether a full
// stack completes DISH_LAID. The drag and tap helpers advance the clock themselves, so their waits
// count towards any timing a test checks.
const char* const DISH = "TableLeftDish21";
// The answer from the bottom up: the bun, the lettuce, the pancake, the cream, the berry.
const std::vector<int> ANSWER = {2, 1, 3, 4, 5};

class DishTest : public EveningRestTest {
protected:
    TableLeftDish21* dish() { return top<TableLeftDish21>(); }
    static std::string piece(int k) { return "obj_" + std::to_string(k); }
    static engine::ui::Widget* widget(int k) { return dynamic_cast<engine::ui::Widget*>(nodeIn(DISH, piece(k))); }
    static engine::Vec2 at(int k) { return nodeIn(DISH, piece(k))->getPosition(); }
    static engine::Vec2 dishSpot() { return {TableLeftDish21::DISH_X, TableLeftDish21::DISH_Y}; }
    // The dish with the pancake put on it and, when `ready`, the mop tip used.
    void openDish(bool ready = true) {
        // The pancake counts as used here, so its piece, obj_3, can be dragged from the start
        // without the drop and the fade-in.
        playtest::Progress progress{{ItemIds::DOUGHNUTS}, {}};
        if (ready) progress.used.push_back(ItemIds::MOP_TIP);
        openOverEvening<TableLeftDish21>(progress);
    }
    void place(int k) {
        // The finger lets go at the drop centre, yet a piece that is accepted comes to rest at
        // dishSpot(). The extra 0.15 s lets that move end before a test reads the position or
        // drags the next piece.
        dragTo(DISH, piece(k), {TableLeftDish21::DROP_X, TableLeftDish21::DROP_Y});
        seconds(0.15);
    }
    void placeAll(const std::vector<int>& order) {
        for (int k : order) place(k);
    }
    // A finger on the dish's front view at the point, lifted at once.
    void tapAt(const engine::Vec2& local) {
        // The tap goes to a point and not to a named node, so the view itself decides which of the
        // overlapping pieces is hit.
        engine::Driver::Result result = engine::Driver().tap(worldIn(DISH, local));
        // A fatal assertion leaves this helper but not the test that called it; the test runs on
        // and its later checks may fail as well.
        ASSERT_TRUE(result) << result.message;
        seconds(0.15);
    }
    std::vector<int> stack() {
        std::vector<int> numbers;
        // Drops the four characters of "obj_", so "obj_3" gives 3. The numbers come out in the
        // order of placed(), the first piece put down first.
        for (engine::ui::ImageView* p : dish()->placed()) numbers.push_back(std::stoi(p->getName().substr(4)));
        return numbers;
    }
};

TEST_F(DishTest, APieceLetGoOutsideTheDishGoesHomeAndOnTheDishItLiesOnTop) {
    openDish();
    const engine::Vec2 start = at(1);
    dragTo(DISH, piece(1), {100, 300});
    EXPECT_FALSE(widget(1)->isTouchEnabled()) << "no grab while it flies home";
    seconds(0.15);
    EXPECT_EQ(at(1), start);
    EXPECT_TRUE(widget(1)->isTouchEnabled());
    EXPECT_EQ(played(SoundManager::fileName::PUZZLE), 0);
    // The drop square is strict: 100 off the centre on an axis is outside.
    dragTo(DISH, piece(1), {TableLeftDish21::DROP_X + 100, TableLeftDish21::DROP_Y});
    seconds(0.15);
    EXPECT_EQ(at(1), start);
    ASSERT_TRUE(tapIn(DISH, piece(1), 0.15));
    EXPECT_EQ(at(1), start) << "a tap leaves it where it lies";
    place(1);
    EXPECT_EQ(at(1), dishSpot());
    place(4);
    EXPECT_EQ(at(4), dishSpot());
    // Both pieces now lie at the same point, so the draw order alone tells which is on top; the
    // later piece must have the higher one.
    EXPECT_GT(nodeIn(DISH, piece(4))->getLocalZOrder(), nodeIn(DISH, piece(1))->getLocalZOrder());
    // One sound for piece 1 and one for piece 4; the two missed drops and the tap added none.
    EXPECT_EQ(played(SoundManager::fileName::PUZZLE), 2);
    EXPECT_EQ(stack(), (std::vector<int>{1, 4}));
    EXPECT_FALSE(complete(ConditionIds::DISH_LAID));
}

TEST_F(DishTest, FivePiecesSolveInTheAnswerOrFromTheTopAndNoOtherOrder) {
    struct Case {
        const char* name;
        std::vector<int> order;
        bool laid;
    };
    // {5, 4, 3, 1, 2} is the answer read backwards, so it must pass. Each wrong order keeps part
    // of the answer: {2, 3, 1, 4, 5} has the right first and last pieces, so a check of the ends
    // alone would let it through.
    const std::vector<Case> cases = {
        {"bottom up", ANSWER, true},
        {"top down", {5, 4, 3, 1, 2}, true},
        {"two swapped at the bottom", {1, 2, 3, 4, 5}, false},
        {"the top two swapped", {2, 1, 3, 5, 4}, false},
        {"the middle moved", {2, 3, 1, 4, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openDish();
        placeAll(c.order);
        EXPECT_EQ(played(SoundManager::fileName::PUZZLE), 5);
        EXPECT_EQ(complete(ConditionIds::DISH_LAID), c.laid);
        if (!c.laid) {
            EXPECT_EQ(stack(), c.order) << "a wrong stack stays as it is";
        }
        // Each case needs a fresh start, or a DISH_LAID completed by the first two would still
        // stand when the wrong orders expect it to be missing.
        restart();
    }
}

TEST_F(DishTest, TheRightStackWaitsForTheMopTipAndIsTestedAgainWhenTheTopGoesBackOn) {
    openDish(false);
    placeAll(ANSWER);
    EXPECT_FALSE(complete(ConditionIds::DISH_LAID)) << "not before the mop tip is used";
    // The item is used while the full, correct stack is already lying there, which separates the
    // mop tip's effect from that of placing a piece.
    ItemManager::getInstance()->getItem(ItemIds::MOP_TIP)->use();
    seconds(1.0);
    EXPECT_FALSE(complete(ConditionIds::DISH_LAID)) << "the test runs only when a fifth piece is put";
    // The berry went on last, so it takes the tap. Four pieces remain, and putting 5 back makes
    // the fifth that sets off the comparison.
    tapAt(dishSpot());
    EXPECT_EQ(stack(), (std::vector<int>{2, 1, 3, 4})) << "the top piece came off";
    place(5);
    EXPECT_TRUE(complete(ConditionIds::DISH_LAID));
}

TEST_F(DishTest, ATapOnTheStackTakesOffThePieceUnderTheFingerAndOnlyItsEntry) {
    openDish();
    placeAll({2, 5});
    // The berry is small: beside it the finger finds the bun beneath.
    tapAt(dishSpot() + engine::Vec2(80, 0));
    // The list was {2, 5}. Removing the last entry, whichever piece was touched, would leave {2}
    // and put the list out of step with what lies on the dish.
    EXPECT_EQ(stack(), (std::vector<int>{5})) << "the bun's entry, not the berry's";
    EXPECT_EQ(at(5), dishSpot());
    EXPECT_NE(at(2), dishSpot());
    tapAt(dishSpot());
    EXPECT_TRUE(stack().empty());
    // An entry left over from the earlier taps would make the list longer than five or shift its
    // order, and the right answer would no longer match.
    placeAll(ANSWER);
    EXPECT_TRUE(complete(ConditionIds::DISH_LAID)) << "the list still matches the dish";
}

TEST_F(DishTest, ThePancakesPieceIsOutOfReachUntilThePancakeIsOnTheDish) {
    openOverEvening<TableLeftDish21>({{ItemIds::MOP_TIP}, {}}, {ItemIds::DOUGHNUTS});
    EXPECT_EQ(opacityIn(DISH, piece(3)), 0);
    EXPECT_TRUE(shownIn(DISH, "touch"));
    const engine::Vec2 start = at(3);
    // dragTo would turn a drag reported as failed into a test failure. Here the verdict rests on
    // the piece's position and the empty stack, not on the driver's result.
    engine::Driver::Result result = engine::Driver().drag(engine::Driver::worldCentre(nodeIn(DISH, piece(3))),
                                                          worldIn(DISH, {323, 462}), 8);
    seconds(0.2);
    EXPECT_EQ(at(3), start) << "an invisible piece is not dragged";
    EXPECT_TRUE(stack().empty());
    dragOnto(ItemIds::DOUGHNUTS, DISH, "touch");
    EXPECT_TRUE(used(ItemIds::DOUGHNUTS));
    EXPECT_EQ(played(SoundManager::fileName::GREATE), 1);
    EXPECT_FALSE(shownIn(DISH, "touch"));
    seconds(1.0);
    EXPECT_EQ(opacityIn(DISH, piece(3)), 255);
    placeAll(ANSWER);
    EXPECT_TRUE(complete(ConditionIds::DISH_LAID));
    (void)result;
}

TEST_F(DishTest, TheLaidDishClosesUnderAFadeAndTheTableShowsTheDishAndItsGuest) {
    // The left table's spot is offered in the hub once the centre man has fallen, so that
    // condition must be set for the walk through the hub to work.
    startEvening({{ItemIds::DOUGHNUTS, ItemIds::MOP_TIP}, {ConditionIds::CYCLIST_FELL, ConditionIds::CENTRE_MAN_FELL}});
    pushOver<Restaurant21>();
    ASSERT_TRUE(opens<TableLeft21>("Restaurant21", "left"));
    EXPECT_TRUE(shownIn("TableLeft21", "obj"));
    EXPECT_TRUE(shownIn("TableLeft21", "item")) << "the pancake lies by the dish";
    EXPECT_FALSE(shownIn("TableLeft21", "cake"));
    ASSERT_TRUE(opens<TableLeftDish21>("TableLeft21", "touch"));
    placeAll(ANSWER);
    ASSERT_TRUE(complete(ConditionIds::DISH_LAID));
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    seconds(0.5);
    EXPECT_EQ(played(SoundManager::fileName::CORRECT), 1);
    // The waits after the last piece bracket the pop: at 0.5 + 2.3 = 2.8 s the dish is still on
    // top, and 0.3 s later the table is.
    seconds(2.3);
    EXPECT_NE(dish(), nullptr);
    seconds(0.3);
    ASSERT_NE(top<TableLeft21>(), nullptr) << "popped on the dark, 3 s in";
    EXPECT_FALSE(shownIn("TableLeft21", "touch")) << "the dish cannot be opened again";
    EXPECT_TRUE(shownIn("TableLeft21", "cake"));
    EXPECT_TRUE(shownIn("TableLeft21", "woman"));
    EXPECT_FALSE(shownIn("TableLeft21", "obj"));
    EXPECT_FALSE(shownIn("TableLeft21", "item"));
    seconds(1.5);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    back();
    EXPECT_TRUE(shownIn("Restaurant21", "right"));
    EXPECT_TRUE(shownIn("Restaurant21", "woman_right"));
    EXPECT_FALSE(shownIn("Restaurant21", "woman_center"));
    EXPECT_TRUE(faultLines().empty()) << faultLines().front();
}

TEST_F(DishTest, ReopeningTheDishShowsEveryPieceAtItsStart) {
    openDish();
    std::vector<engine::Vec2> starts;
    for (int k = 1; k <= 5; ++k) starts.push_back(at(k));
    // Three pieces stay short of the five that start a comparison, so nothing closes the view
    // before back() does.
    placeAll({1, 2, 3});
    back();
    pushOver<TableLeftDish21>();
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(at(k), starts[static_cast<size_t>(k - 1)]) << k;
    EXPECT_TRUE(stack().empty());
}

}  // namespace
}  // namespace eveningrest
