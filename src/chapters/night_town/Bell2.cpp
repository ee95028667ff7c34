/*
 * Rings a bell on a tap and branches on whether the empty paper has been got. Without it the bell
 * flashes, sounds and blocks input for 1 s, and can then be rung again. With it the ring completes
 * a condition, blocks input for 5 s and removes the layer during a fade.
 */
#include "chapters/night_town/Bell2.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

Bell2* Bell2::create() { return engine::finishCreate(new Bell2()); }

bool Bell2::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touchSpot, "touch"}, {obj, "obj"}})) return false;
    setWidgetEvent(touchSpot, [this] { ring(); });
    endCloseUp();
    return true;
}

// After the call the touch spot is hidden, so a later visit cannot ring again.
void Bell2::loadLayer() { touchSpot->setVisible(!ProgressManager::isComplete(ConditionIds::RECEPTION_BELL_RUNG)); }

void Bell2::ring() {
    if (calling) return;
    // Fade in, hold and fade out take 0.2 s each, 0.6 s in all, which ends within even the shorter
    // input block.
    obj->runAction(engine::Sequence::create(engine::FadeIn::create(FLASH), engine::DelayTime::create(FLASH),
                                            engine::FadeOut::create(FLASH)));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CALL_BELL, 1.0f, SOUND_DELAY);
    auto* manager = GameManager::getInstance();
    if (!ProgressManager::isGot(ItemIds::EMPTY_PAPER)) {
        manager->beginIgnoringInteractionEvents(RING_BLOCK);
        manager->hiddenButtons(RING_BLOCK);
        return;
    }
    calling = true;
    manager->beginIgnoringInteractionEvents(CALL_BLOCK);
    manager->hiddenButtons(CALL_BLOCK);
    ProgressManager::getInstance()->complateCondition(ConditionIds::RECEPTION_BELL_RUNG);
    // Held by both callbacks, so the layer still exists when the fade calls close.
    engine::RefPtr<Bell2> self(this);
    runAction(engine::Sequence::create(engine::DelayTime::create(CLOSE_WAIT), engine::CallFunc::create([self] {
                                           SceneManager::getInstance()->fade([self] { self->close(); });
                                       })));
}

void Bell2::close() {
    if (GameScene* scene = FrameworkCommon::runningGameScene()) scene->removeObjectLayerIfTop(this);
}
