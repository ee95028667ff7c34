/*
 * Shows the woman, her suitcase and her heel. The suitcase is opened by hand and its state lives
 * in the widgets, while the bond and the heel follow saved progress in loadLayer. Because
 * loadLayer leaves item and openWidget alone, a redraw does not shut an opened suitcase.
 */
#include "chapters/night_town/SuitcaseWoman2.h"

#include "chapters/night_town/WomanHeel2.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

SuitcaseWoman2* SuitcaseWoman2::create() { return engine::finishCreate(new SuitcaseWoman2()); }

bool SuitcaseWoman2::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{item, "item"}, {openWidget, "open"}, {touch, "touch"}, {bond, "bond"}, {white, "white"},
                         {heel, "heel"}, {heelTouch, "heel_touch"}}))
        return false;
    setWidgetEvent(touch, [this] { open(); });
    setWidgetEvent(heelTouch, [this] { showNextLayer(WomanHeel2::create()); });
    setItemEvent(ItemIds::RIFLE, item);
    // The rifle stays out of sight until open shows it.
    item->setVisible(false);
    endCloseUp();
    return true;
}

void SuitcaseWoman2::loadLayer() {
    bond->setVisible(!ProgressManager::isGot(ItemIds::BOND));
    // The glue and the heel follow separate records, so the white picture can show before the heel
    // parts are used.
    white->setVisible(ProgressManager::isComplete(ConditionIds::HEEL_GLUED));
    heel->setVisible(ProgressManager::isUsed(ItemIds::HEEL_PARTS));
}

void SuitcaseWoman2::open() {
    touch->setVisible(false);
    openWidget->setVisible(true);
    // A rifle already taken leaves the opened suitcase empty.
    if (!ProgressManager::isGot(ItemIds::RIFLE)) item->setVisible(true);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_LIGHT, 1.0f);
}

void SuitcaseWoman2::close() { closeAfter(CLOSE_DELAY); }
