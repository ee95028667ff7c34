/*
 * Turns a use of the rifle into a look through its sight. mix() raises the action picture and then
 * calls lookThroughSight(), which opens the next close-up under a black fade and clears the
 * picture for another use. The safer widget, set by loadLayer(), decides which close-up that is.
 */
#include "chapters/night_town/FenceCenter4.h"

#include "chapters/night_town/ContainerShip4.h"
#include "chapters/night_town/Safer4.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "framework/GameManager.h"
#include "framework/SceneManager.h"

FenceCenter4* FenceCenter4::create() { return engine::finishCreate(new FenceCenter4()); }

bool FenceCenter4::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{safer, "safer"}, {touchTarget, "touch"}, {action, "action"}})) return false;
    setWidgetEvent(touchTarget, [this] {
        if (canMix()) mix();
    });
    endCloseUp();
    return true;
}

void FenceCenter4::loadLayer() { safer->setVisible(!ProgressManager::isComplete(ConditionIds::TARGET_HIT)); }

bool FenceCenter4::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::RIFLE_WITH_SCOPE && isFingerOnTarget(touchTarget);
}

void FenceCenter4::mix() {
    // One use at a time: a tap and a drop in one frame must not look twice.
    if (action->getNumberOfRunningActions() > 0) return;
    // A picture already at full opacity needs no fade or wait. That saves 0.5 s + 0.5 s, which is
    // the difference between the two block times, 2.5 s and 1.5 s.
    const bool opaque = action->getOpacity() == 255;
    const float length = opaque ? AGAIN_USE : FIRST_USE;
    GameManager::getInstance()->beginIgnoringInteractionEvents(length);
    GameManager::getInstance()->hiddenButtons(length);
    action->runAction(engine::Sequence::create(engine::FadeIn::create(opaque ? 0.0f : ACTION_FADE),
                                               engine::DelayTime::create(opaque ? 0.0f : ACTION_WAIT),
                                               engine::CallFunc::create([this] { lookThroughSight(); })));
}

void FenceCenter4::lookThroughSight() {
    if (action->getOpacity() != 255) return;
    // Read before the fade starts, so the view that opens matches what stood on the fence when the
    // sight was raised.
    const bool targetStands = safer->isVisible();
    // The black fade belongs to the scene, not to this layer: hold the layer until it has run.
    engine::RefPtr<FenceCenter4> self(this);
    SceneManager::getInstance()->fade(
        [self, targetStands] {
            if (targetStands)
                self->showNextLayer(Safer4::create());
            else
                self->showNextLayer(ContainerShip4::create());
            // Cleared in the fade's callback, after the next layer is put on top, so the picture
            // does not visibly vanish and the next use starts again from the full fade in.
            self->action->setOpacity(0);
        },
        SIGHT_FADE);
}
