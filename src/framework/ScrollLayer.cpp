/*
 * Works out which way the room is turning and moves a scene file's nodes to match, as eased moves
 * paired with a show or hide halfway through. initScroll() must succeed before part() can find
 * nodes; the movement helpers ignore a null node, so a missing part just stays out of the turn.
 */
#include "framework/ScrollLayer.h"

#include <utility>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameScene.h"

ScrollLayer::Turn ScrollLayer::turnFrom(ObjectLayer::Direction from, bool left) {
    Turn turn;
    turn.left = left;
    turn.from = from;
    // Adding DIRECTIONS first keeps the left remainder from going negative: from 0 a left turn
    // gives (0 + 4 - 1) % 4 = 3, and a right turn from 3 wraps to 0.
    turn.to = left ? (from + DIRECTIONS - 1) % DIRECTIONS : (from + 1) % DIRECTIONS;
    turn.shift = left ? TURN_SHIFT : -TURN_SHIFT;
    return turn;
}

ScrollLayer::Turn ScrollLayer::currentTurn() {
    GameScene* game = FrameworkCommon::runningGameScene();
    ObjectLayer* top = game ? game->getCurrentObjectLayer() : nullptr;
    bool left = game && game->scrollDirection == GameScene::LEFT;
    return turnFrom(top ? top->getCurrentDirection() : 0, left);
}

bool ScrollLayer::initScroll(const std::string& file) {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    layerFile = file;
    root = engine::SceneReader::createNodeWithFile(file);
    if (!root) {
        engine::log("%s: the scroll layer cannot be built without its scene file", file.c_str());
        return false;
    }
    addChild(root);
    return true;
}

void ScrollLayer::moveBy(engine::Node* node, const engine::Vec2& delta) {
    if (node) node->runAction(engine::EaseInOut::create(engine::MoveBy::create(MOVE_TIME, delta), EASE_RATE));
}

void ScrollLayer::moveTo(engine::Node* node, const engine::Vec2& target) {
    if (node) node->runAction(engine::EaseInOut::create(engine::MoveTo::create(MOVE_TIME, target), EASE_RATE));
}

// The test is asked when the delay ends, not when the turn starts, so it sees progress as it
// stands at the swap.
void ScrollLayer::showAfterSwap(engine::Node* node, std::function<bool()> visible) {
    if (!node) return;
    // The callback runs on the node itself, so it goes with the node.
    engine::Node* target = node;
    node->runAction(engine::Sequence::create(engine::DelayTime::create(SWAP_DELAY), engine::CallFunc::create([target, visible] {
                                                 target->setVisible(visible());
                                             })));
}

void ScrollLayer::showAfterSwap(engine::Node* node, bool visible) {
    showAfterSwap(node, [visible] { return visible; });
}

void ScrollLayer::bringIn(engine::Node* node, float x, const engine::Vec2& rest, std::function<bool()> visible) {
    if (!node) return;
    // Only x jumps; y travels from its present value to rest.y.
    node->setPositionX(x);
    moveTo(node, rest);
    showAfterSwap(node, std::move(visible));
}

void ScrollLayer::sendOut(engine::Node* node, float dx) {
    moveBy(node, engine::Vec2(dx, 0));
    showAfterSwap(node, false);
}

// The references let the swap change the caller's own pointers. For strips 1000 wide at -1004 and
// -4, the left one moves to 996 and the roles swap, leaving left at -4 and right at 996.
void ScrollLayer::wrapStrips(engine::Node*& left, engine::Node*& right) {
    if (!left || !right) return;
    if (right->getPositionX() <= 0) {
        left->setPositionX(right->getPositionX() + right->getContentSize().width);
        std::swap(left, right);
    } else if (left->getPositionX() >= 0) {
        right->setPositionX(left->getPositionX() - left->getContentSize().width);
        std::swap(left, right);
    }
}
