/*
 * Runs two timed behaviours: a tap makes the cow bellow, and once the red brush is used, loadLayer
 * starts its single departure. That goes from loadLayer to leave to close, each step scheduling
 * the next, and ends in a fade that removes the layer.
 */
#include "chapters/night_town/Cow3.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

Cow3* Cow3::create() { return engine::finishCreate(new Cow3()); }

bool Cow3::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}})) return false;
    Cow3* self = this;
    setWidgetEvent(touch, [self] { self->bellow(); });
    endCloseUp();
    return true;
}

void Cow3::bellow() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::BULL, 1.0f);
    // With the spot hidden no further tap arrives until the pause is over, so bellows from quick
    // taps do not pile up.
    touch->setVisible(false);
    engine::ui::Widget* spot = touch;
    after(BELLOW_PAUSE, [spot] { spot->setVisible(true); });
}

void Cow3::loadLayer() {
    if (leaving || !ProgressManager::isUsed(ItemIds::RED_BRUSH) || ProgressManager::isComplete(ConditionIds::COW_GONE))
        return;
    // The flag stops a repeat in this layer and the condition stops one in later layers. Both are
    // set before the delay, so a departure cut short is not played again.
    leaving = true;
    ProgressManager::getInstance()->complateCondition(ConditionIds::COW_GONE);
    Cow3* self = this;
    after(LEAVE_DELAY, [self] { self->leave(); });
}

void Cow3::leave() {
    // The zoom and the close timer start together and close does not wait for the zoom, so
    // CLOSE_DELAY has to cover ZOOM_TIME for the whole zoom to be seen.
    front()->runAction(engine::EaseInOut::create(engine::ScaleTo::create(ZOOM_TIME, ZOOM_SCALE), ZOOM_RATE));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::BULL, 1.0f, 2.0f);
    Cow3* self = this;
    after(CLOSE_DELAY, [self] { self->close(); });
}

void Cow3::close() {
    // Held by the fade, which outlives the layer when the back button leaves first; then, or when
    // another layer was pushed meanwhile, nothing is popped.
    engine::RefPtr<Cow3> self(this);
    SceneManager::getInstance()->fade([self] {
        if (GameScene* game = FrameworkCommon::runningGameScene()) game->removeObjectLayerIfTop(self.get());
    });
}
