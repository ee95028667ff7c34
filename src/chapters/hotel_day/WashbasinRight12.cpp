#include "chapters/hotel_day/WashbasinRight12.h"

#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"

WashbasinRight12* WashbasinRight12::create() { return engine::finishCreate(new WashbasinRight12()); }

bool WashbasinRight12::init() {
    if (!beginCabinet(LAYER_NAME)) return false;
    item = findNode<engine::ui::Widget>(doorList.front(), "item", layerFile);
    slide = item ? findNode<engine::ui::Widget>(item, "slide", layerFile) : nullptr;
    if (!item || !slide) return false;
    if (item->isVisible()) {
        engine::Node* glint = slide;
        slide->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::EaseIn::create(engine::MoveBy::create(SLIDE_TIME, engine::Vec2(SLIDE_LENGTH, 0)), SLIDE_RATE),
            engine::DelayTime::create(SLIDE_REST),
            engine::CallFunc::create([glint] { glint->setPositionX(glint->getPositionX() - SLIDE_LENGTH); }))));
    }
    setItemEvent(GLASS, item);
    // Shut behind the door until it opens.
    item->setTouchEnabled(false);
    endCloseUp();
    return true;
}

void WashbasinRight12::beforeOpen() { item->setVisible(!ProgressManager::isGot(GLASS)); }

void WashbasinRight12::afterOpen() { item->setTouchEnabled(!ProgressManager::isGot(GLASS)); }

void WashbasinRight12::afterClose() { item->setTouchEnabled(false); }
