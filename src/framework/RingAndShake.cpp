/*
 * Starts two independent repeated actions, a bell sound on the main layer and a sideways shake on
 * a given node.
 */
#include "framework/RingAndShake.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

void RingAndShake::ring() {
    engine::Node* main = SceneManager::getInstance()->getMainLayer();
    if (!main) {
        engine::log("RingAndShake: no main layer to ring the bell on");
        return;
    }
    // The wait comes first, so the bell sounds from 0.25 s to 2.5 s after the call; the shake
    // takes 10 times 0.2 s and ends at 2 s.
    main->runAction(engine::Repeat::create(
        engine::Sequence::create(engine::DelayTime::create(RING_GAP), engine::CallFunc::create([] {
                                     SoundManager::getInstance()->soundEffect(SoundManager::fileName::BELL, BELL_VOLUME);
                                 })),
        TIMES));
}

void RingAndShake::shake(engine::Node* node) {
    if (!node) return;
    node->runAction(engine::Repeat::create(
        engine::Sequence::create(engine::MoveBy::create(SHAKE_STEP, engine::Vec2(-SHAKE, 0)),
                                 engine::MoveBy::create(SHAKE_STEP, engine::Vec2(SHAKE, 0))),
        TIMES));
}
