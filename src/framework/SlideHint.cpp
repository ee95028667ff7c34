/*
 * Loops a relative slide on the node itself; the callback takes the same distance back, so no
 * start position is stored and repeats do not drift.
 */
#include "framework/SlideHint.h"

#include "engine/actions/Actions.h"
#include "engine/core/Node.h"

void SlideHint::play(engine::Node* node, float distance, float time) {
    if (!node) return;
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::EaseIn::create(engine::MoveBy::create(time, engine::Vec2(distance, 0)), EASE_RATE),
        engine::DelayTime::create(REST),
        engine::CallFunc::create([node, distance] { node->setPositionX(node->getPositionX() - distance); }))));
}
