/*
 * Lets pictures be dragged onto one dish point and judges their stacking order when the fifth
 * lands. The listeners set in init report to pieceTouched, which lifts a piece on press and on
 * release passes it to put or cancel, while touchMoved carries the lifted piece along.
 * placedPieces holds the stack from the bottom up and has to agree with the pieces that stand at
 * the dish point. mix and loadLayer decide whether the third piece can be seen and touched.
 */
#include "chapters/evening_town/TableLeftDish21.h"

#include <algorithm>

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/ui/ImageView.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

// Bottom to top: the bun, the lettuce, the pancake, the cream and the berry, as the menu on the
// left table shows the dish.
const std::array<const char*, TableLeftDish21::PIECES> TableLeftDish21::ANSWER = {
    "ObjectLayers/View21/Images/TableLeftDish21_bun.png", "ObjectLayers/View21/Images/TableLeftDish21_lettuce.png",
    "ObjectLayers/View21/Images/TableLeftDish21_pancake.png", "ObjectLayers/View21/Images/TableLeftDish21_cream.png",
    "ObjectLayers/View21/Images/TableLeftDish21_berry.png"};

TableLeftDish21* TableLeftDish21::create() { return engine::finishCreate(new TableLeftDish21()); }

bool TableLeftDish21::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::ImageView* found[PIECES] = {};
    if (!requireWidgets({{spot, "touch"},
                         {found[0], "obj_1"},
                         {found[1], "obj_2"},
                         {found[2], "obj_3"},
                         {found[3], "obj_4"},
                         {found[4], "obj_5"}}))
        return false;
    TableLeftDish21* self = this;
    // pieces and starts are filled in the same order, so the captured k finds both a piece and its
    // home. The homes are read from the layout here, before anything can move.
    for (size_t k = 0; k < PIECES; ++k) {
        pieces.push_back(found[k]);
        starts.push_back(found[k]->getPosition());
        found[k]->addTouchEventListener([self, k](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            self->pieceTouched(k, type);
        });
    }
    setMixTapEvent(spot);
    endCloseUp();
    return true;
}

// The index counts from 0 but PANCAKE_PIECE from 1: index 2 gives 3 and depends on the doughnuts,
// every other index is touchable at once.
bool TableLeftDish21::takesTouches(size_t index) const {
    return index + 1 != PANCAKE_PIECE || ProgressManager::isUsed(ItemIds::DOUGHNUTS);
}

// Exact comparison of floats works because put sets the position from these same constants.
bool TableLeftDish21::onDish(const engine::ui::ImageView* piece) const {
    return piece->getPosition() == engine::Vec2(DISH_X, DISH_Y);
}

void TableLeftDish21::touch(const engine::Vec2& point) { ObjectLayer::touch(point); }

void TableLeftDish21::touchEnded(const engine::Vec2& point) { ObjectLayer::touchEnded(point); }

void TableLeftDish21::touchMoved(const engine::Vec2& point) {
    ObjectLayer::touchMoved(point);
    if (!dragged) return;
    // Each press adds 1 to time, so a later drag gets a higher order: 103 when time is 3, 104
    // after the next press.
    dragged->setLocalZOrder(static_cast<int>(time) + DRAG_DEPTH);
    dragged->setPosition(touchPoint);
}

void TableLeftDish21::pieceTouched(size_t index, engine::ui::Widget::TouchEventType type) {
    using Type = engine::ui::Widget::TouchEventType;
    engine::ui::ImageView* piece = pieces[index];
    if (type == Type::BEGAN) {
        time += 1.0f;
        // A piece on the dish or on its way back is not lifted.
        if (piece->getPosition() == starts[index]) dragged = piece;
        return;
    }
    if (type == Type::MOVED) return;
    // Reached for a release and for a cancelled touch alike; both end the drag.
    dragged = nullptr;
    // The finger is tested, not the piece: x must lie between 223 and 423 and y between 362 and
    // 562, borders excluded. The piece then snaps to the dish point, which is not the centre of
    // this square.
    const float dx = DROP_X - touchPoint.x;
    const float dy = DROP_Y - touchPoint.y;
    // A piece already on the dish was not lifted by the press, so touching it sends it home.
    if (onDish(piece)) {
        cancel(piece, starts[index]);
    } else if (dx > -DROP_HALF && dx < DROP_HALF && dy > -DROP_HALF && dy < DROP_HALF) {
        put(piece);
    } else {
        cancel(piece, starts[index]);
    }
}

void TableLeftDish21::cancel(engine::ui::ImageView* piece, const engine::Vec2& position) {
    // Read before the move starts, since afterwards the piece no longer stands at the dish point.
    const bool wasOnDish = onDish(piece);
    piece->setLocalZOrder(1);
    // No touches during the 0.1 s return; the callback gives them back if the piece may have them.
    // A piece not found in pieces stays untouchable.
    piece->setTouchEnabled(false);
    auto it = std::find(pieces.begin(), pieces.end(), piece);
    const bool touchable = it != pieces.end() && takesTouches(static_cast<size_t>(it - pieces.begin()));
    piece->runAction(engine::Sequence::create(engine::MoveTo::create(RETURN_TIME, position),
                                              engine::CallFunc::create([piece, touchable] {
                                                  piece->setTouchEnabled(touchable);
                                              })));
    // The piece's own entry: a lower piece may be the one the finger found.
    if (wasOnDish) {
        auto placedAt = std::find(placedPieces.begin(), placedPieces.end(), piece);
        if (placedAt != placedPieces.end()) placedPieces.erase(placedAt);
    }
}

void TableLeftDish21::put(engine::ui::ImageView* piece) {
    piece->setPosition(engine::Vec2(DISH_X, DISH_Y));
    // Above every piece on the dish, moved there or not.
    piece->setLocalZOrder(static_cast<int>(time) + DRAG_DEPTH);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PUZZLE, 1.0f);
    placedPieces.push_back(piece);
    // The order is judged only here, when a put brings the stack to five; a shorter stack just
    // stays as it is.
    if (placedPieces.size() != PIECES) return;
    if (!ProgressManager::isUsed(ItemIds::MOP_TIP)) return;
    if (isAnswer()) close();
}

// Reads placedPieces by index, so it needs a full stack, which put checks first. Berry, cream,
// pancake, lettuce, bun also passes: entry 4 is the bun and matches ANSWER[0], and so on down.
bool TableLeftDish21::isAnswer() const {
    bool upward = true;
    bool downward = true;
    for (size_t i = 0; i < PIECES; ++i) {
        upward = upward && placedPieces[i]->getRenderFile() == ANSWER[i];
        downward = downward && placedPieces[PIECES - 1 - i]->getRenderFile() == ANSWER[i];
    }
    return upward || downward;
}

void TableLeftDish21::close() {
    if (solved) return;
    solved = true;
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CORRECT, 1.0f, 0.5f);
    // The 4.5 s block outlasts the 1.5 s wait before the fade, so no piece can be moved in
    // between.
    GameManager::getInstance()->beginIgnoringInteractionEvents(SOLVE_BLOCK);
    GameManager::getInstance()->hiddenButtons(SOLVE_BLOCK);
    ProgressManager::getInstance()->complateCondition(ConditionIds::DISH_LAID);
    closeUnderFade(FADE_AFTER);
}

bool TableLeftDish21::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::DOUGHNUTS && isFingerOnTarget(spot);
}

void TableLeftDish21::mix() {
    if (ProgressManager::isUsed(ItemIds::DOUGHNUTS)) return;
    ItemManager::getInstance()->removeItem(ItemIds::DOUGHNUTS);
    GameManager::getInstance()->beginIgnoringInteractionEvents(1.0f);
    GameManager::getInstance()->hiddenButtons(1.0f);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    // Piece 3 sits at index 2. Its opacity was set to 0 by loadLayer, which is what the fade
    // starts from.
    engine::ui::ImageView* pancake = pieces[PANCAKE_PIECE - 1];
    pancake->runAction(engine::FadeIn::create(1.0f));
    pancake->setTouchEnabled(true);
    spot->setVisible(false);
}

void TableLeftDish21::loadLayer() {
    const bool used = ProgressManager::isUsed(ItemIds::DOUGHNUTS);
    spot->setVisible(!used);
    engine::ui::ImageView* pancake = pieces[PANCAKE_PIECE - 1];
    // Hidden by opacity rather than visibility so that mix can fade it in; touches are therefore
    // switched separately.
    pancake->setOpacity(used ? 255 : 0);
    pancake->setTouchEnabled(used);
}
