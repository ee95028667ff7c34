/*
 * Draws the dining room from saved progress and opens a table close-up from each of five spots.
 * loadLayer only reads conditions and used items and changes none of them. The layer takes no item
 * itself, as canMix is false.
 */
#include "chapters/evening_town/Restaurant21.h"

#include "chapters/evening_town/TableCenter21.h"
#include "chapters/evening_town/TableCenterPasta21.h"
#include "chapters/evening_town/TableLeft21.h"
#include "chapters/evening_town/TableOver21.h"
#include "chapters/evening_town/TableRight21.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

Restaurant21* Restaurant21::create() { return engine::finishCreate(new Restaurant21()); }

bool Restaurant21::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{left, "left"},
                         {juice, "juice"},
                         {pancake, "pancake"},
                         {pasta, "pasta"},
                         {womanCenter, "woman_center"},
                         {womanRight, "woman_right"},
                         {over, "over"},
                         {right, "right"},
                         {center, "center"},
                         {girlCenter, "girl_center"},
                         {manCenter, "man_center"},
                         {pastaTouch, "pasta_touch"},
                         {waiterRight, "waiter_right"}}))
        return false;
    setNextLayerEvent(over, [] { return TableOver21::create(); });
    setNextLayerEvent(left, [] { return TableLeft21::create(); });
    setNextLayerEvent(right, [] { return TableRight21::create(); });
    setNextLayerEvent(center, [] { return TableCenter21::create(); });
    setNextLayerEvent(pastaTouch, [] { return TableCenterPasta21::create(); });
    endCloseUp();
    return true;
}

void Restaurant21::loadLayer() {
    const bool rung = ProgressManager::isComplete(ConditionIds::RIGHT_TABLE_BELL_RUNG);
    const bool laid = ProgressManager::isComplete(ConditionIds::DISH_LAID);
    const bool fallen = ProgressManager::isComplete(ConditionIds::CENTRE_MAN_FELL);
    juice->setVisible(true);
    pancake->setVisible(ProgressManager::isUsed(ItemIds::DOUGHNUTS));
    // Only the dish is hidden once the fork is used. The spot over it, pastaTouch, is left alone,
    // because the brush needs the plate's close-up after the pasta is gone.
    pasta->setVisible(!ProgressManager::isUsed(ItemIds::EVENING_FORK));
    // One woman drawn in two places: the same flag hides her at the centre and shows her at the
    // right, so the two are not seen together.
    womanCenter->setVisible(!laid);
    womanRight->setVisible(laid);
    girlCenter->setVisible(!rung);
    manCenter->setVisible(!fallen);
    waiterRight->setVisible(rung);
    // With the man down and the dish not yet laid, the left spot shows and the right one does not.
    left->setVisible(fallen);
    right->setVisible(laid);
}
