#include "chapters/night_town/GuitarMan2.h"

#include "chapters/night_town/GuitarCaseInput2.h"
#include "data/Condition.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameScene.h"
#include "framework/SoundManager.h"

GuitarMan2* GuitarMan2::create() { return engine::finishCreate(new GuitarMan2()); }

void GuitarMan2::update(float) {}
void GuitarMan2::mix() {}
bool GuitarMan2::canMix() { return false; }

bool GuitarMan2::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    item = frontWidget("item");
    openWidget = frontWidget("open");
    touchWidget = frontWidget("touch");
    if (!item || !openWidget || !touchWidget) return false;
    Condition* lock = ProgressManager::getInstance()->getCondition(CASE_LOCKED);
    GuitarMan2* self = this;
    setWidgetEvent(touchWidget, [self, lock] {
        if (!lock || !lock->isComplate())
            self->showNextLayer(GuitarCaseInput2::create());
        else
            self->open();
    });
    setItemEvent(CLEANER_TIP, item);
    item->setVisible(false);
    endCloseUp();
    return true;
}

void GuitarMan2::loadLayer() {
    if (!ProgressManager::isComplete(CASE_LOCKED) || ProgressManager::isComplete(CASE_OPENED)) return;
    ProgressManager::getInstance()->complateCondition(CASE_OPENED);
    GuitarMan2* self = this;
    runAction(engine::Sequence::create(engine::DelayTime::create(OPEN_DELAY),
                                       engine::CallFunc::create([self] { self->open(); })));
}

void GuitarMan2::open() {
    touchWidget->setVisible(false);
    openWidget->setVisible(true);
    if (!ProgressManager::isGot(CLEANER_TIP)) item->setVisible(true);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_LIGHT, 1.0f);
}

void GuitarMan2::close() {
    GuitarMan2* self = this;
    runAction(engine::Sequence::create(engine::DelayTime::create(CLOSE_DELAY), engine::CallFunc::create([self] {
        if (GameScene* game = FrameworkCommon::runningGameScene()) game->removeObjectLayerIfTop(self);
    })));
}
