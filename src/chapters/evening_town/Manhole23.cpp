/*
 * Opens the lid on a tap and hands the tap area over: openLid() hides touch and shows box, whose
 * event leads on to Toolbox23.
 */
#include "chapters/evening_town/Manhole23.h"

#include "chapters/evening_town/Toolbox23.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

Manhole23* Manhole23::create() { return engine::finishCreate(new Manhole23()); }

bool Manhole23::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{lid, "lid"}, {touch, "touch"}, {box, "box"}, {toolbox, "toolbox"}})) return false;
    Manhole23* self = this;
    setWidgetEvent(touch, [self] { self->openLid(); });
    setNextLayerEvent(box, [] { return Toolbox23::create(); });
    endCloseUp();
    return true;
}

void Manhole23::openLid() {
    // Hidden at once: the lid opens once per visit.
    if (!touch->isVisible()) return;
    // The delay of 0.5 s and the fade of 1 s end together with the lid's scaling at 1.5 s, which
    // is also how long input is held, so box cannot be tapped before the toolbox is fully in view.
    toolbox->runAction(
        engine::Sequence::create(engine::DelayTime::create(TOOLBOX_DELAY), engine::FadeIn::create(TOOLBOX_FADE)));
    lid->runAction(engine::ScaleTo::create(LID_TIME, LID_SCALE));
    touch->setVisible(false);
    box->setVisible(true);
    GameManager::getInstance()->beginIgnoringInteractionEvents(OPEN_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::MANHOLE, 1.0f);
}
