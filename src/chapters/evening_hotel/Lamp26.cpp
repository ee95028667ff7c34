/*
 * Tints the lamp one step further through a six-colour cycle at each pull of the cord. The state
 * names the colour the next pull will apply, so lamp() tints first and advances afterwards.
 */
#include "chapters/evening_hotel/Lamp26.h"

#include "app/NativeLauncher.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

Lamp26* Lamp26::create() { return engine::finishCreate(new Lamp26()); }

Lamp26::~Lamp26() { LayerDress::forgetTexture(rope); }

bool Lamp26::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {rope, "rope"}, {lampWidget, "lamp"}})) return false;
    Lamp26* self = this;
    setWidgetEvent(touch, [self] { self->lamp(); });
    if (NativeLauncher::isTablet()) front()->setPositionY(TABLET_Y);
    endCloseUp();
    return true;
}

engine::Color3B Lamp26::colorOf(int state) {
    static const engine::Color3B colours[STATES] = {{178, 178, 178}, {94, 194, 255},  {255, 42, 60},
                                                   {94, 194, 255},  {255, 255, 255}, {94, 194, 255}};
    // The double remainder keeps negative states in range: -1 gives -1, then 5, then index 5.
    return colours[(state % STATES + STATES) % STATES];
}

engine::Color3B Lamp26::getColor() const { return colorOf(state); }

void Lamp26::lamp() {
    // The cord moves for 0.2 + 0.1 + 0.2 = 0.5 s, within the 1 s block below. Both moves are
    // relative, so they must cancel out for the cord to end where it began.
    rope->runAction(engine::Sequence::create(engine::MoveBy::create(ROPE_TIME, engine::Vec2(0, -ROPE_PULL)),
                                             engine::DelayTime::create(ROPE_PAUSE),
                                             engine::MoveBy::create(ROPE_TIME, engine::Vec2(0, ROPE_PULL))));
    GameManager::getInstance()->beginIgnoringInteractionEvents(BLOCK_TIME);
    GameManager::getInstance()->hiddenButtons(BLOCK_TIME);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PEN_KNOCK, 1.0f);
    lampWidget->runAction(engine::TintTo::create(TINT_TIME, getColor()));
    // Starting at 1, the pulls use colours 1, 2, 3, 4, 5, 0 and then 1 again.
    state = state == STATES - 1 ? 0 : state + 1;
}
