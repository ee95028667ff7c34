/*
 * Switches between two states by whether the tennis ball has been used: before, the pug is shown
 * and a tap makes it bark; after, the camera is shown until it is taken.
 */
#include "chapters/beach/ParasolPug20.h"

#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

ParasolPug20* ParasolPug20::create() { return engine::finishCreate(new ParasolPug20()); }

bool ParasolPug20::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{camera, "camera"}, {touch, "touch"}, {pug, "pug"}})) return false;
    setItemEvent(ItemIds::CAMERA, camera);
    ParasolPug20* self = this;
    setWidgetEvent(touch, [self] { self->bark(); });
    endCloseUp();
    return true;
}

void ParasolPug20::loadLayer() {
    const bool thrown = ProgressManager::isUsed(ItemIds::TENNIS_BALL);
    pug->setVisible(!thrown);
    camera->setVisible(thrown && !ProgressManager::isGot(ItemIds::CAMERA));
    touch->setVisible(!thrown);
}

void ParasolPug20::bark() {
    // Hiding the spot is what keeps a second bark away: it takes no tap until its own action shows
    // it again after BARK_REST.
    touch->setVisible(false);
    engine::ui::Widget* spot = touch;
    touch->runAction(engine::Sequence::create(engine::DelayTime::create(BARK_REST),
                                              engine::CallFunc::create([spot] { spot->setVisible(true); })));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PUG, 1.0f);
}
