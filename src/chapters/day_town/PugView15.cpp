/*
 * Binds two touch areas: the pug gets the bark shared with Pug2, the suitcase opens
 * SuitcaseBench15.
 */
#include "chapters/day_town/PugView15.h"

#include "chapters/day_town/SuitcaseBench15.h"
#include "chapters/night_town/Pug2.h"
#include "engine/base/Create.h"

PugView15* PugView15::create() { return engine::finishCreate(new PugView15()); }

bool PugView15::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    // Locals are enough, as the widgets are needed only while their handlers are bound.
    engine::ui::Widget* pug = nullptr;
    engine::ui::Widget* suitcase = nullptr;
    if (!requireWidgets({{pug, "pug"}, {suitcase, "suitcase"}})) return false;
    Pug2::bindBark(this, pug);
    setNextLayerEvent(suitcase, [] { return SuitcaseBench15::create(); });
    endCloseUp();
    return true;
}
