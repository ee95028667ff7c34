/*
 * Makes the bench press a single step on the way to the plate: its one spot creates Plate29, and
 * no progress is read here.
 */
#include "chapters/evening_beach/BenchPress29.h"

#include "chapters/evening_beach/Plate29.h"
#include "engine/base/Create.h"

BenchPress29* BenchPress29::create() { return engine::finishCreate(new BenchPress29()); }

bool BenchPress29::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* touch = nullptr;
    if (!requireWidgets({{touch, "touch"}})) return false;
    setNextLayerEvent(touch, [] { return Plate29::create(); });
    endCloseUp();
    return true;
}
