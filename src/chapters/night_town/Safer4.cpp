/*
 * Fires the rifle at the target the player has dragged into the sight. SightView builds the field,
 * fire reads its position, and isHit decides from that alone. A hit records TARGET_HIT and closes
 * the view, while a miss only knocks and reloads.
 */
#include "chapters/night_town/Safer4.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

Safer4* Safer4::create() { return engine::finishCreate(new Safer4()); }

bool Safer4::init() {
    if (!beginSight(LAYER_NAME)) return false;
    if (!requireWidgets({{fireButton, "Button"}})) return false;
    setWidgetEvent(fireButton, [this] { fire(); });
    endCloseUp();
    return true;
}

// The edges themselves miss: x = 88 fails and x = 89 passes. The default start of (1170, 692.5) is
// no hit, since y fits but x lies beyond 527.
bool Safer4::isHit(float x, float y) {
    return x > HIT_MIN_X && x < HIT_MAX_X && y > HIT_MIN_Y && y < HIT_MAX_Y;
}

void Safer4::fire() {
    // After a hit the view is only waiting for its fade: no second shot.
    if (hit || !field) return;
    const engine::Vec2 at = field->getPosition();
    // Without the cork even a well-aimed shot takes the path of a miss.
    if (ProgressManager::isUsed(ItemIds::CORK) && isHit(at.x, at.y)) {
        hit = true;
        fireButton->setTouchEnabled(false);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::CRACKER, 1.0f);
        ProgressManager::getInstance()->complateCondition(ConditionIds::TARGET_HIT);
        close();
        return;
    }
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PEN_KNOCK, 1.0f);
    // The button rests for half a second, so quick taps cannot stack shots.
    fireButton->setTouchEnabled(false);
    engine::ui::Button* button = fireButton;
    fireButton->runAction(engine::Sequence::create(engine::DelayTime::create(RELOAD_TIME),
                                                   engine::CallFunc::create([button] { button->setTouchEnabled(true); })));
}

void Safer4::close() {
    // The fade runs its callback later, so the reference captured there keeps the layer alive
    // until then.
    engine::RefPtr<Safer4> self(this);
    SceneManager::getInstance()->fade([self] {
        if (GameScene* scene = FrameworkCommon::runningGameScene()) scene->removeObjectLayerIfTop(self.get());
    });
}
