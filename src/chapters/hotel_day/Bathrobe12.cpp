/*
 * Lets one tap swing the robe and drop a key, and saves that as a condition. shake plays the swing
 * and its last step saves the condition and reveals the key, while loadLayer rebuilds the same
 * picture from progress on later loads.
 */
#include "chapters/hotel_day/Bathrobe12.h"

#include "chapters/hotel_day/WashbasinKey12.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

namespace {
// The swing: each step turns to the angle over the time.
constexpr float SWING[][2] = {{-3.0f, 0.3f}, {2.0f, 0.5f}, {-1.0f, 0.3f}, {0.0f, 0.1f}};
}  // namespace

Bathrobe12* Bathrobe12::create() { return engine::finishCreate(new Bathrobe12()); }

Bathrobe12::~Bathrobe12() { LayerDress::forgetTexture(bathrobe); }

bool Bathrobe12::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    bathrobe = frontWidget("bathrobe");
    key = frontWidget("key");
    touch = frontWidget("touch");
    if (!bathrobe || !key || !touch) return false;
    Bathrobe12* self = this;
    setWidgetEvent(bathrobe, [self] { self->shake(); });
    setNextLayerEvent(touch, [] { return WashbasinKey12::create(); });
    endCloseUp();
    return true;
}

void Bathrobe12::loadLayer() {
    // The key lies here between two events: after the shake and until it is got. Its tap area
    // follows it, so an unseen key cannot be tapped.
    key->setVisible(!ProgressManager::isGot(ItemIds::TV_BOARD_KEY) &&
                    ProgressManager::isComplete(ConditionIds::BATHROBE_SHAKEN));
    touch->setVisible(key->isVisible());
    bathrobe->setTouchEnabled(!ProgressManager::isComplete(ConditionIds::BATHROBE_SHAKEN));
}

void Bathrobe12::shake() {
    // One shake: a tap and the end of a drag in the same frame, or a tap once shaken, do nothing.
    if (shaking || ProgressManager::isComplete(ConditionIds::BATHROBE_SHAKEN)) return;
    shaking = true;
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CUSHION, SHAKE_VOLUME);
    auto* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(SHAKE_BLOCK);
    game->hiddenButtons(SHAKE_BLOCK);
    engine::Vector<engine::FiniteTimeAction*> steps;
    // Each SWING pair is angle first, time second, while RotateTo takes the time first. The angles
    // are absolute, so the last step, 0, brings the robe upright. The times add up to 0.3 + 0.5 +
    // 0.3 + 0.1 = 1.2 s, the length of SHAKE_BLOCK, so change them together.
    for (const auto& step : SWING)
        steps.pushBack(engine::EaseInOut::create(engine::RotateTo::create(step[1], step[0]), SHAKE_RATE));
    Bathrobe12* self = this;
    steps.pushBack(engine::CallFunc::create([self] {
        // Saved at the end of the swing. The widget changes below match what loadLayer would set
        // for a shaken robe with the key not yet got.
        ProgressManager::getInstance()->complateCondition(ConditionIds::BATHROBE_SHAKEN);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::KEY_FALL, 1.0f);
        self->touch->setVisible(true);
        self->bathrobe->setTouchEnabled(false);
        self->key->setVisible(true);
        self->shaking = false;
    }));
    bathrobe->runAction(engine::Sequence::create(steps));
}
