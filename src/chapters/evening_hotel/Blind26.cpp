/*
 * Raises the blind on the first tap and opens the left chest from a second spot, which does not
 * wait for the blind.
 */
#include "chapters/evening_hotel/Blind26.h"

#include "chapters/evening_hotel/BedDrawerLeft26.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

Blind26* Blind26::create() { return engine::finishCreate(new Blind26()); }

Blind26::~Blind26() { LayerDress::forgetTextures({blind, obj}); }

bool Blind26::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {blind, "blind"}, {drawer, "drawer"}, {obj, "obj"}})) return false;
    Blind26* self = this;
    setWidgetEvent(touch, [self] { self->raise(); });
    setNextLayerEvent(drawer, [] { return BedDrawerLeft26::create(); });
    endCloseUp();
    return true;
}

void Blind26::raise() {
    // Once per opening: the spot hides with the first tap.
    if (!touch->isVisible()) return;
    touch->setVisible(false);
    // The blind glides to (183, 261) in two seconds; no progress is recorded, so a new layer knows
    // nothing of it.
    blind->runAction(
        engine::EaseInOut::create(engine::MoveTo::create(RAISE_TIME, engine::Vec2(RAISED_X, RAISED_Y)), RAISE_RATE));
}
