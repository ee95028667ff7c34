/*
 * Draws the woman's foot to match Camera14's static Pose, read afresh at each redraw.
 */
#include "chapters/day_town/WomanFoot14.h"

#include "chapters/day_town/Camera14.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

WomanFoot14* WomanFoot14::create() { return engine::finishCreate(new WomanFoot14()); }

WomanFoot14::~WomanFoot14() {
    LayerDress::forgetTexture(pose2);
    LayerDress::forgetTexture(pose4);
    LayerDress::forgetTexture(pose2Obj);
}

bool WomanFoot14::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{pose2, "pose2"}, {pose2Obj, "pose2/obj"}, {pose4, "pose4"}, {tipInView, "item"}, {tip, "pose4/item"}}))
        return false;
    setItemEvent(ItemIds::DAY_AIR_PUMP_TIP, tip);
    endCloseUp();
    return true;
}

// Pose counts from 0 while the widget names count from 1: value 1 shows pose2, value 3 shows pose4
// with the tip that can be taken. At 0 and 2 the separate tip picture shows until the tip is got.
void WomanFoot14::loadLayer() {
    const int pose = Camera14::Pose;
    pose2->setVisible(pose == 1);
    pose4->setVisible(pose == 3);
    tipInView->setVisible((pose == 0 || pose == 2) && !ProgressManager::isGot(ItemIds::DAY_AIR_PUMP_TIP));
}
