#include "chapters/day_town/Guitarist13.h"

#include "chapters/day_town/GuitarCase13.h"
#include "chapters/day_town/MusicNote13.h"
#include "engine/base/Create.h"

Guitarist13* Guitarist13::create() { return engine::finishCreate(new Guitarist13()); }

bool Guitarist13::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* music = nullptr;
    engine::ui::Widget* guitarCase = nullptr;
    if (!requireWidgets({{music, "music"}, {guitarCase, "case"}})) return false;
    setNextLayerEvent(music, [] { return MusicNote13::create(); });
    setNextLayerEvent(guitarCase, [] { return GuitarCase13::create(); });
    endCloseUp();
    return true;
}
