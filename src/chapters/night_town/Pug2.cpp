/*
 * Runs a close-up whose one spot barks when tapped. The visibility of the spot doubles as the lock
 * against repeats, so no separate flag is kept.
 */
#include "chapters/night_town/Pug2.h"

#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

Pug2* Pug2::create() { return engine::finishCreate(new Pug2()); }

bool Pug2::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* touch = nullptr;
    if (!requireWidgets({{touch, "touch"}})) return false;
    bindBark(this, touch);
    endCloseUp();
    return true;
}

void Pug2::bindBark(ObjectLayer* layer, engine::ui::Widget* touch) {
    setWidgetEvent(touch, [layer, touch] {
        // A tap that still arrives after the spot was hidden is dropped.
        if (!touch->isVisible()) return;
        touch->setVisible(false);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::PUG, 1.0f);
        // The wait runs on the given layer, and touch is captured as a plain pointer, so it must
        // belong to that layer.
        layer->runAction(engine::Sequence::create(engine::DelayTime::create(BARK_TIME),
                                                  engine::CallFunc::create([touch] { touch->setVisible(true); })));
    });
}
