/*
 * Draws a close-up whose one changing part is the bus picture, hidden on load once the departure
 * is recorded. The destructor has LayerDress forget that picture's texture.
 */
#include "chapters/day_town/Chouchin16.h"

#include "data/ConditionIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

Chouchin16* Chouchin16::create() { return engine::finishCreate(new Chouchin16()); }

Chouchin16::~Chouchin16() { LayerDress::forgetTexture(bus); }

bool Chouchin16::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{bus, "bus"}})) return false;
    endCloseUp();
    return true;
}

void Chouchin16::loadLayer() { bus->setVisible(!ProgressManager::isComplete(ConditionIds::DAY_BUS_LEFT)); }
