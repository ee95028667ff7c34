/*
 * Runs a puzzle in which pieces made of hexagons are dragged from a row onto numbered cells until
 * every visible cell is covered. The layer's touch methods keep the drag point up to date; the
 * listeners from setTouchEvent() move the piece there and let canPut() choose between put() and
 * cancel(). A cell's tag tells whether it is covered, and its visibility whether it belongs to the
 * level. Each piece's Status holds its place in the row, its solution cells and the cell it rests
 * on. put() tests isCorrect(), and a win goes through clearAnimation() to close().
 */
#include "minigames/HaxagonPuzzle.h"

#include <algorithm>
#include <cmath>

#include "app/NativeLauncher.h"
#include "data/Common.h"
#include "data/Condition.h"
#include "data/ConditionIds.h"
#include "data/Item.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/io/SceneReader.h"
#include "engine/io/UserDefault.h"
#include "engine/ui/ImageView.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SoundManager.h"
#include "minigames/MiniGameHelper.h"

namespace {

const char* const ROOT = "root";
const char* const BASE = "base";
const char* const COMPLATE = "complate";
const char* const NEXT = "next";
const char* const LIST = "list";
const char* const ITEM = "item";
const char* const IMAGE = "image";
const char* const PUZZLE = "puzzle";
const char* const IMAGE_0 = "image_0";

const engine::Color3B WHITE(255, 255, 255);
const engine::Color3B RED(255, 0, 0);
const engine::Color3B GRAY(166, 166, 166);

constexpr float ROW_BELOW_HEADER = 100.0f;
// Holds the dragged piece this far above the touch point.
constexpr float DRAG_RAISE = 80.0f;
// A piece stands this far above the cell of its first hexagon.
constexpr float PIECE_ABOVE_CELL = 100.0f;
// The scale of a piece's hexagon picture in the row. Scale 1 marks a piece that is out of the row,
// which the touch listener and incentive() test for.
constexpr float ROW_SCALE = 0.2f;
constexpr float TABLET_ROW_SCALE = 0.75f;
constexpr int DRAG_Z = 100;
constexpr float HINT_DOWN_PHONE = 100.0f;
constexpr float HINT_DOWN_TABLET = 75.0f;
constexpr float HINT_FIRST = 0.5f;
// Longer than HINT_MOVE, so one piece has come to rest before the next sets off.
constexpr float HINT_STEP = 2.0f;
constexpr float HINT_MOVE = 1.0f;
constexpr float NEXT_WAIT = 0.5f;
constexpr float NEXT_FADE = 0.5f;
constexpr float NEXT_BLOCK = 1.5f;
constexpr float CLEAR_BLOCK = 2.0f;
constexpr float CLEAR_FADE = 1.0f;
constexpr float CLOSE_DELAY = 2.0f;
// Hexagons are named by cell number. Children of the puzzle node with longer names are taken to be
// something else and skipped.
constexpr size_t MAX_HEXAGON_NAME = 3;

// Calls f for each image under the piece's puzzle node whose name is short enough to be a cell
// number. A piece without that node gets no calls.
template <typename F>
void forEachHexagon(engine::ui::ImageView* piece, F f) {
    auto* puzzle = piece->getChildByName<engine::ui::ImageView*>(PUZZLE);
    if (!puzzle) return;
    for (engine::Node* child : puzzle->getChildren()) {
        auto* hexagon = dynamic_cast<engine::ui::ImageView*>(child);
        if (hexagon && hexagon->getName().size() <= MAX_HEXAGON_NAME) f(hexagon);
    }
}

}  // namespace

HaxagonPuzzle* HaxagonPuzzle::create() { return engine::finishCreate(new HaxagonPuzzle()); }

HaxagonPuzzle::~HaxagonPuzzle() {
    // The puzzle's large pictures go with it.
    MiniGameHelper::dropPictures({complate});
    // The nodes are looked up step by step with null tests, since a failed init() or a board that
    // did not load can leave any of them missing.
    engine::Node* root = base ? base->getChildByName(ROOT) : nullptr;
    engine::Node* row = root ? root->getChildByName(LIST) : nullptr;
    if (!row) return;
    for (int k = 1; k <= MAX_PIECES; ++k) {
        engine::Node* piece = row->getChildByName(ITEM + std::to_string(k));
        auto* picture = piece ? piece->getChildByName<engine::ui::ImageView*>(IMAGE_0) : nullptr;
        MiniGameHelper::dropPictures({picture});
    }
}

bool HaxagonPuzzle::init() {
    if (!GameLayer::init()) return false;
    fileName = LAYER_NAME;
    if (!startMiniGame(fileName, ConditionIds::HEXAGON_TUTORIAL_SEEN, FIRST_PAGE_SENTENCE, false)) return false;
    engine::Node* scene = views.at(0)->getParent();
    base = findNode<engine::ui::ImageView>(scene, BASE, fileName);
    complate = findNode<engine::ui::ImageView>(scene, COMPLATE, fileName);
    nextButton = findNode<engine::ui::Widget>(scene, NEXT, fileName);
    if (!base || !complate || !nextButton || !hintButton) {
        if (!hintButton) engine::log("%s: no node \"hint\"", fileName.c_str());
        return false;
    }
    // cells is indexed by cell number minus one, so a single missing cell would shift the ones
    // after it. The layer therefore refuses to start without the full set.
    for (int n = 1; n <= CELL_COUNT; ++n) {
        if (!findNode<engine::ui::ImageView>(base, std::to_string(n), fileName)) return false;
    }
    maxLevel = MAX_LEVEL;
    // The only guard on the last level: next() itself increments without a check.
    setWidgetEvent(nextButton, [this] {
        if (level != maxLevel) next();
    });
    level = FIRST_LEVEL;
    // Needs base, hintButton and level, all of which are set above.
    setup();
    adjusumentBarSize("HaxagonPuzzle");
    show();
    startTutorial(ProgressManager::isComplete(ConditionIds::HEXAGON_TUTORIAL_SEEN), [] {});
    hintButton->setPositionY(hintButton->getPositionY() -
                             (NativeLauncher::isTablet() ? HINT_DOWN_TABLET : HINT_DOWN_PHONE));
    hintButton->setVisible(ProgressManager::isGot(ItemIds::DISH_BROKEN));
    return true;
}

void HaxagonPuzzle::update(float) {}

// Starts a drag by setting both points to the same value. canPut() later compares them to tell a
// tap from a drag.
void HaxagonPuzzle::touch(const engine::Vec2& point) {
    // Turns the touch point into the row's coordinates, in which pieces are placed. With the row
    // at y 900, a touch at y 500 gives 500 - 900 + 80 = -320.
    dragPoint = engine::Vec2(point.x, point.y - listHomeY + DRAG_RAISE);
    dragStartPoint = dragPoint;
}

void HaxagonPuzzle::touchMoved(const engine::Vec2& point) {
    dragPoint = engine::Vec2(point.x, point.y - listHomeY + DRAG_RAISE);
}

void HaxagonPuzzle::touchEnded(const engine::Vec2& point) {
    dragPoint = engine::Vec2(point.x, point.y - listHomeY + DRAG_RAISE);
}

// Has to run before setup() when a board is replaced. setup() refills cells but only appends to
// pieces, which would otherwise keep pointers to removed nodes.
void HaxagonPuzzle::emptyLists() {
    cells.clear();
    pieces.clear();
    statuses.clear();
}

// Loads the level's pieces under base and marks the cells they need. The cells belong to base and
// outlast a level, so their state is reset here, while the pieces go and come with the root node.
void HaxagonPuzzle::setup() {
    // The hint's steps hold pieces of the board being replaced.
    MiniGameHelper::stopBoardSteps({this});
    if (base->getChildByName(ROOT)) base->removeChildByName(ROOT);
    list = nullptr;
    const std::string file = KEY + std::to_string(level) + ".csb";
    engine::Node* root = engine::SceneReader::createNodeWithFile(file);
    if (!root) {
        engine::log("HaxagonPuzzle: no pieces \"%s\"", file.c_str());
        return;
    }
    root->setName(ROOT);
    base->addChild(root);
    // Without the third piece there is no hint to give.
    hintButton->setVisible(ProgressManager::isGot(ItemIds::DISH_BROKEN));

    cells.clear();
    for (int n = 1; n <= CELL_COUNT; ++n) {
        auto* cell = base->getChildByName<engine::ui::ImageView*>(std::to_string(n));
        if (!cell) {
            engine::log("HaxagonPuzzle: no cell \"%d\"", n);
            return;
        }
        // Each cell starts outside the level, and the pieces' hexagons bring theirs back in below.
        // Opacity 0 keeps even those from being drawn, so visibility serves purely as the mark of
        // belonging. Tag 0 means uncovered.
        cell->setVisible(false);
        cell->setTag(0);
        cell->setOpacity(0);
        cells.push_back(cell);
    }
    // This cell belongs to the level whether or not a hexagon names it, so isCorrect() waits for
    // it to be covered too.
    cells[FIXED_CELL - 1]->setVisible(true);

    list = findNode<engine::Node>(root, LIST, file);
    if (!list) return;
    GameScene* game = FrameworkCommon::runningGameScene();
    if (game && game->header) {
        list->setPositionY(game->header->getPositionY() - ROW_BELOW_HEADER);
    } else {
        engine::log("HaxagonPuzzle: no play scene header; the row keeps its place");
    }
    // Read only after the row has been moved, because every conversion between cell and piece
    // positions subtracts it.
    listHomeY = list->getPositionY();

    const bool tablet = NativeLauncher::isTablet();
    for (int k = 1; k <= MAX_PIECES; ++k) {
        auto* piece = list->getChildByName<engine::ui::ImageView*>(ITEM + std::to_string(k));
        // A level may have fewer than MAX_PIECES pieces; gaps in the numbering are passed over.
        if (!piece) continue;
        auto* image = piece->getChildByName<engine::ui::ImageView*>(IMAGE);
        auto* puzzle = piece->getChildByName<engine::ui::ImageView*>(PUZZLE);
        if (!image || !puzzle) {
            engine::log("%s: piece \"%s\" lacks \"image\" or \"puzzle\"", file.c_str(), piece->getName().c_str());
            continue;
        }
        // The row keeps its scene-file places on every device, clear of the header's buttons and
        // the bar's menu: the bar's slots would put the first pieces above the screen's top and
        // under the restart button on a tablet. A tablet shows the row smaller, as a piece put back.
        if (tablet) piece->setScale(TABLET_ROW_SCALE);
        image->setColor(GRAY);
        puzzle->setColor(WHITE);
        Status status;
        status.position = piece->getPosition();
        // Each hexagon's name gives its cell in the solved board, counted from 1: "13" becomes
        // index 12. Together the pieces thus define which cells the level uses.
        forEachHexagon(piece, [&](engine::ui::ImageView* hexagon) {
            const int index = Vesk::Common::stoi(hexagon->getName()) - 1;
            if (index < 0 || index >= CELL_COUNT) {
                engine::log("%s: hexagon \"%s\" names no cell", file.c_str(), hexagon->getName().c_str());
                return;
            }
            cells[static_cast<size_t>(index)]->setVisible(true);
            status.cells.push_back(index);
            hexagon->setTouchEnabled(true);
            hexagon->setOpacity(0);
            // A touch on a hexagon drives the whole piece, just like a touch on the piece itself.
            setTouchEvent(hexagon, piece);
        });
        if (status.cells.empty()) {
            engine::log("%s: piece \"%s\" has no hexagon", file.c_str(), piece->getName().c_str());
            continue;
        }
        pieces.push_back(piece);
        piece->setTouchEnabled(true);
        setTouchEvent(piece, piece);
        // Sorted so that front() is the lowest index. shapeOf() measures its offsets from it, and
        // the hint moves the piece by it.
        std::sort(status.cells.begin(), status.cells.end());
        statuses[piece->getName()] = status;
        // The piece is hidden but stays in pieces, and its cells stay part of the level, so they
        // still have to be covered for a win.
        if (k == ITEM_PIECE && !ProgressManager::isGot(ItemIds::DISH_BROKEN)) piece->setVisible(false);
    }
}

// Gives the piece's cells as offsets from its lowest one: cells 12, 13 and 20 become 0, 1 and 8.
// Added to another anchor index, the offsets tell which cells the piece would cover there.
std::vector<int32_t> HaxagonPuzzle::shapeOf(const Status& status) const {
    std::vector<int32_t> shape;
    if (status.cells.empty()) return shape;
    for (int32_t cell : status.cells) shape.push_back(cell - status.cells.front());
    return shape;
}

// Frees the cells under a piece that lies on the board. An empty name in the Status means the
// piece is in the row, and then nothing happens, so a second call does no harm.
void HaxagonPuzzle::liftFromBoard(engine::ui::ImageView* piece) {
    auto found = statuses.find(piece->getName());
    if (found == statuses.end() || found->second.name.empty()) return;
    const int anchor = Vesk::Common::stoi(found->second.name) - 1;
    for (int32_t d : shapeOf(found->second)) {
        const int index = anchor + d;
        if (index < 0 || index >= static_cast<int>(cells.size())) continue;
        cells[static_cast<size_t>(index)]->setTag(0);
        cells[static_cast<size_t>(index)]->setColor(WHITE);
    }
    found->second.name.clear();
}

// Lets a widget act as a handle for a piece: the widget receives the touches, the piece moves.
// setup() calls this for the piece itself and for each of its hexagons.
void HaxagonPuzzle::setTouchEvent(engine::ui::ImageView* widget, engine::ui::ImageView* piece) {
    widget->addTouchEventListener([this, piece](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        using Type = engine::ui::Widget::TouchEventType;
        auto* puzzle = piece->getChildByName<engine::ui::ImageView*>(PUZZLE);
        auto* image = piece->getChildByName<engine::ui::ImageView*>(IMAGE);
        if (!puzzle || !image) return;
        switch (type) {
            case Type::BEGAN:
                scheduleUpdate();
                piece->setLocalZOrder(DRAG_Z);
                piece->setScale(1.0f);
                // Must be tested before the scale is set to 1 below, as scale 1 is what tells a
                // piece on the board from one in the row. Freeing the cells now lets the piece be
                // dropped again on a spot that overlaps its old one.
                if (puzzle->getScale() == 1.0f) liftFromBoard(piece);
                image->setVisible(false);
                puzzle->setScale(1.0f);
                break;
            case Type::MOVED:
                // The position comes from the layer's own touch methods, which have already
                // converted it to the row's coordinates.
                piece->setPosition(dragPoint);
                break;
            // A cancelled touch counts as a drop at the current place, so the piece ends on the
            // board or in the row and not in between.
            case Type::ENDED:
            case Type::CANCELED:
                piece->setLocalZOrder(0);
                if (canPut(piece)) {
                    put(piece);
                } else {
                    cancel(piece);
                }
                break;
        }
    });
}

// Finds the visible cell that the piece's first hexagon is over. The first cell within
// SNAP_DISTANCE on both axes wins, in order of cell number; null means there is none.
engine::ui::ImageView* HaxagonPuzzle::getFieldByPosition(engine::ui::ImageView* piece) {
    const engine::Vec2 at = piece->getPosition();
    for (engine::ui::ImageView* cell : cells) {
        if (!cell->isVisible()) continue;
        // Cells are placed in base and pieces in the row, hence the shift by listHomeY. With the
        // row at 900 and a cell at y 400, a piece fits exactly at 400 - 900 + 100 = -400.
        if (std::fabs(cell->getPositionX() - at.x) < SNAP_DISTANCE &&
            std::fabs(cell->getPositionY() - at.y - listHomeY + PIECE_ABOVE_CELL) < SNAP_DISTANCE) {
            return cell;
        }
    }
    return nullptr;
}

// Changes nothing on the board; it only tells whether the cells the piece would cover are in
// range, part of the level and free.
bool HaxagonPuzzle::canPut(engine::ui::ImageView* piece) {
    engine::ui::ImageView* target = getFieldByPosition(piece);
    // Released where it was touched, so this was a tap. The piece returns to the row, even if it
    // lay on the board before.
    if (dragPoint == dragStartPoint) return false;
    if (!target) {
        engine::log("HaxagonPuzzle: %s dropped on no board cell; back to the row", piece->getName().c_str());
        return false;
    }
    auto found = statuses.find(piece->getName());
    if (found == statuses.end()) return false;
    const int anchor = Vesk::Common::stoi(target->getName()) - 1;
    for (int32_t d : shapeOf(found->second)) {
        const int index = anchor + d;
        if (index < 0 || index >= static_cast<int>(cells.size())) {
            engine::log("HaxagonPuzzle: cell index %d is off the board", index);
            return false;
        }
        engine::ui::ImageView* cell = cells[static_cast<size_t>(index)];
        // An invisible cell is not part of this level, and a tag other than 0 means another piece
        // covers it.
        if (!cell->isVisible() || cell->getTag() != 0) {
            engine::log("tag == %d", cell->getTag());
            return false;
        }
    }
    return true;
}

// Snaps the piece to its cell and marks the covered cells. canPut() must have agreed first,
// because the indexes are not checked again here.
void HaxagonPuzzle::put(engine::ui::ImageView* piece) {
    engine::ui::ImageView* target = getFieldByPosition(piece);
    auto found = statuses.find(piece->getName());
    if (!target || found == statuses.end()) return;
    engine::log("targetField Name id %s", target->getName().c_str());
    unscheduleUpdate();
    // The red marks of a hint last until the player next places a piece.
    resetHintBlock();
    // Adds the remaining distance to the cell, so the piece ends exactly on the spot that
    // getFieldByPosition() measures against.
    piece->setPosition(piece->getPosition() +
                       engine::Vec2(target->getPositionX() - piece->getPositionX(),
                                    target->getPositionY() - piece->getPositionY() - listHomeY + PIECE_ABOVE_CELL));
    const int anchor = Vesk::Common::stoi(target->getName()) - 1;
    for (int32_t d : shapeOf(found->second)) {
        engine::ui::ImageView* cell = cells[static_cast<size_t>(anchor + d)];
        cell->setTag(1);
        engine::log("puzzle index %d", d);
        engine::log("field index %s", cell->getName().c_str());
    }
    // Remembers the anchor cell, from which liftFromBoard() later works out which cells to free.
    found->second.name = target->getName();
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PUZZLE_TAP, 1.0f);
    if (isCorrect()) clearAnimation();
}

// Puts a piece back into its place in the row, with the small picture and the row's scale. It does
// not free cells: for a piece that lay on the board, liftFromBoard() has to come first.
void HaxagonPuzzle::cancel(engine::ui::ImageView* piece) {
    unscheduleUpdate();
    auto found = statuses.find(piece->getName());
    if (found != statuses.end()) piece->setPosition(found->second.position);
    if (auto* puzzle = piece->getChildByName<engine::ui::ImageView*>(PUZZLE)) puzzle->setScale(ROW_SCALE);
    if (auto* image = piece->getChildByName<engine::ui::ImageView*>(IMAGE)) image->setVisible(true);
    piece->setScale(NativeLauncher::isTablet() ? TABLET_ROW_SCALE : 1.0f);
}

// A win needs a tag on each visible cell, whichever piece covers it. With no cells loaded the
// answer is false.
bool HaxagonPuzzle::isCorrect() {
    for (engine::ui::ImageView* cell : cells) {
        if (cell->isVisible() && cell->getTag() == 0) return false;
    }
    return !cells.empty();
}

void HaxagonPuzzle::resetHintBlock() {
    for (engine::ui::ImageView* cell : cells) {
        if (MiniGameHelper::sameColour(cell->getColor(), RED)) cell->setColor(WHITE);
    }
}

bool HaxagonPuzzle::canShowHint() { return hintButton->isVisible(); }

// Clears the board, then moves half of the shown pieces to their solution cells, one after
// another. With 5 pieces, 2 are moved, starting at 0.5 s and 2.5 s.
void HaxagonPuzzle::incentive() {
    // A piece that is not in the row (the item not got yet) is no part of the hint.
    std::vector<engine::ui::ImageView*> shown;
    for (engine::ui::ImageView* piece : pieces) {
        auto* puzzle = piece->getChildByName<engine::ui::ImageView*>(PUZZLE);
        if (puzzle && puzzle->getScale() == 1.0f) liftFromBoard(piece);
        cancel(piece);
        if (piece->isVisible()) shown.push_back(piece);
    }
    // Rounded down, so as long as a piece is shown at least one is left for the player. That
    // matters because the win is tested in put() and not after a hint.
    const size_t half = shown.size() / 2;
    for (size_t i = 0; i < half; ++i) {
        engine::ui::ImageView* piece = shown[i];
        const float delay = HINT_STEP * static_cast<float>(i) + HINT_FIRST;
        MiniGameHelper::afterOnBoard(this, delay, [this, piece] {
            auto found = statuses.find(piece->getName());
            if (found == statuses.end()) return;
            // A piece placed by the hint is fixed, so both the piece and its hexagons stop taking
            // touches.
            piece->setTouchEnabled(false);
            forEachHexagon(piece, [](engine::ui::ImageView* hexagon) { hexagon->setTouchEnabled(false); });
            if (auto* image = piece->getChildByName<engine::ui::ImageView*>(IMAGE)) image->setVisible(false);
            if (auto* puzzle = piece->getChildByName<engine::ui::ImageView*>(PUZZLE)) {
                puzzle->setVisible(true);
                puzzle->setScale(1.0f);
            }
            piece->setScale(1.0f);
            // The lowest cell of the solution is the anchor, the same one that a drop by hand
            // would snap to.
            engine::ui::ImageView* first = cells[static_cast<size_t>(found->second.cells.front())];
            piece->runAction(engine::MoveBy::create(
                HINT_MOVE, engine::Vec2(first->getPositionX() - piece->getPositionX(),
                                        first->getPositionY() - piece->getPositionY() - listHomeY + PIECE_ABOVE_CELL)));
            // Tagged as soon as the move starts. The anchor name stays empty, as a piece that
            // cannot be touched does not have to be lifted again.
            for (int32_t index : found->second.cells) {
                cells[static_cast<size_t>(index)]->setTag(1);
                cells[static_cast<size_t>(index)]->setColor(RED);
            }
        });
    }
    hintButton->setVisible(false);
    // Covers the last move as well: for 2 pieces the block lasts 4.5 s, while the second move ends
    // at 3.5 s.
    const float block = HINT_STEP * static_cast<float>(half) + HINT_FIRST;
    GameManager::getInstance()->beginIgnoringInteractionEvents(block);
    GameManager::getInstance()->hiddenButtons(block);
}

void HaxagonPuzzle::restart() {
    emptyLists();
    setup();
}

// The old pieces have faded out after 1.0 s, and the new board is loaded at 1.5 s, when the input
// block runs out.
void HaxagonPuzzle::next() {
    for (engine::ui::ImageView* piece : pieces) {
        piece->runAction(engine::Sequence::create(engine::DelayTime::create(NEXT_WAIT), engine::FadeOut::create(NEXT_FADE)));
    }
    GameManager::getInstance()->beginIgnoringInteractionEvents(NEXT_BLOCK);
    GameManager::getInstance()->hiddenButtons(NEXT_BLOCK);
    runAction(engine::Sequence::create(engine::DelayTime::create(NEXT_BLOCK), engine::CallFunc::create([this] {
        // The lists are emptied first, while the old pieces still exist, and level is raised
        // before setup() because the file name is built from it.
        emptyLists();
        ++level;
        setup();
    })));
}

// Saves the level and swaps the board for the finished picture within 1 s, then closes the game at
// 2 s. Only the last level adds the clear label and the dark overlay.
void HaxagonPuzzle::clearAnimation() {
    auto* manager = GameManager::getInstance();
    manager->beginIgnoringInteractionEvents(CLEAR_BLOCK);
    manager->hiddenButtons(CLEAR_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CORRECT, 1.0f);
    if (level == maxLevel) {
        showClearLabel();
        blackOverlay->setVisible(true);
        blackOverlay->setTouchEnabled(true);
    }
    // KEY is also the start of the piece files' names in setup(), so changing it affects both the
    // saved value and the boards that are loaded.
    engine::UserDefault::getInstance().setIntegerForKey(KEY, level);
    if (!bonus) {
        // The story's outcome at the win: input is blocked and the bar hidden until the game
        // closes, and an app ended before that finds the table's puzzle done.
        ProgressManager::getInstance()->complateCondition(ConditionIds::HEXAGON_SOLVED);
        ItemManager::getInstance()->removeItem(ItemIds::DISH_BROKEN);
    }
    complate->runAction(engine::FadeIn::create(CLEAR_FADE));
    base->runAction(engine::FadeOut::create(CLEAR_FADE));
    runAction(engine::Sequence::create(engine::DelayTime::create(CLOSE_DELAY), engine::CallFunc::create([this] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::CHICKEN, 1.0f);
        close();
    })));
}

void HaxagonPuzzle::close() {
    // Ends the input block explicitly before the game is popped, without relying on the block's
    // own time to run out.
    GameManager::getInstance()->endIgnoringInteractionEvents();
    MiniGameHelper::popIfTop(this);
}

void HaxagonPuzzle::showParticle(const engine::Vec2& point) { MiniGameHelper::showParticle(this, point); }
void HaxagonPuzzle::startAnimation() {}
