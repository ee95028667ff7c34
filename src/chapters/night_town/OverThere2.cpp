/*
 * Routes taps on the street to other close-ups according to two progress facts. loadLayer turns
 * them into the visibility of the girl, the pug and the road, and the shared touch area reads the
 * girl's visibility when tapped, so the picture and the destination agree.
 */
#include "chapters/night_town/OverThere2.h"

#include "chapters/night_town/Balloons2.h"
#include "chapters/night_town/ElephantNose2.h"
#include "chapters/night_town/HotelEntrance2.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

OverThere2* OverThere2::create() { return engine::finishCreate(new OverThere2()); }

OverThere2::~OverThere2() {
    // girl is still null if init failed before the widgets were bound.
    if (girl) LayerDress::forgetTextures({girl, girl->getChildByName("obj")});
}

bool OverThere2::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{pug, "pug"}, {touch, "touch"}, {girl, "girl"}, {elephant, "elephant"}, {road, "road"}}))
        return false;
    setWidgetEvent(road, [] {});
    setWidgetEvent(elephant, [this] { showNextLayer(ElephantNose2::create()); });
    setWidgetEvent(girl, [this] { showNextLayer(Balloons2::create()); });
    setWidgetEvent(touch, [this] {
        if (girl->isVisible()) {
            showNextLayer(Balloons2::create());
        } else {
            showNextLayer(HotelEntrance2::create());
        }
    });
    endCloseUp();
    return true;
}

void OverThere2::loadLayer() {
    girl->setVisible(!ProgressManager::isComplete(ConditionIds::BALLOONS_POPPED));
    pug->setVisible(!ProgressManager::isUsed(ItemIds::FRIED_CHICKEN));
    // Derived from the girl, so it has to follow her line: with the balloons popped she is hidden
    // and the road shows.
    road->setVisible(!girl->isVisible());
}

void OverThere2::close() { closeAfter(1.0f); }
