#include "chapters/hotel_day/CabinetDoorCloseUp.h"

#include "engine/actions/Actions.h"
#include "framework/GameManager.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

CabinetDoorCloseUp::~CabinetDoorCloseUp() {
    if (!doorList.empty()) LayerDress::forgetTexture(doorList.front());
}

bool CabinetDoorCloseUp::beginCabinet(const std::string& layerName) {
    if (!beginCloseUp(layerName)) return false;
    engine::ui::Widget* touch = frontWidget("touch");
    engine::ui::Widget* door = frontWidget("open");
    if (!touch || !door) return false;
    setupButton(touch);
    doorList.push_back(door);
    CabinetDoorCloseUp* self = this;
    front()->setTouchEnabled(true);
    setWidgetEvent(front(), [self] {
        if (!self->canOpen()) self->closeAll();
    });
    return true;
}

void CabinetDoorCloseUp::setupButton(engine::ui::Widget* button) {
    buttonList.push_back(button);
    CabinetDoorCloseUp* self = this;
    setWidgetEvent(button, [self] {
        if (!self->canOpen())
            self->closeAll();
        else if (!self->doorList.empty())
            self->open(self->doorList.front());
    });
}

void CabinetDoorCloseUp::open(engine::ui::Widget* door) {
    if (!door) return;
    beforeOpen();
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DRAWER_OPEN, OPEN_VOLUME);
    GameManager::getInstance()->beginIgnoringInteractionEvents(DOOR_TIME);
    CabinetDoorCloseUp* self = this;
    door->runAction(engine::Sequence::create(engine::ScaleTo::create(DOOR_TIME, openScale),
                                             engine::CallFunc::create([self] { self->afterOpen(); })));
}

void CabinetDoorCloseUp::closeAll() {
    if (doorList.empty()) return;
    doorList.front()->runAction(engine::ScaleTo::create(DOOR_TIME, closedScale));
    GameManager::getInstance()->beginIgnoringInteractionEvents(DOOR_TIME);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT, 1.0f);
    afterClose();
}

bool CabinetDoorCloseUp::canOpen() const {
    for (const engine::ui::Widget* door : doorList)
        if (door->getScaleX() == openScale && door->getScaleY() == openScale) return false;
    return true;
}
