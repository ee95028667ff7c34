/*
 * Pushes a fresh GameButton6 on each tap of its one spot; init fails if the spot is not in the
 * layer, and no progress is read.
 */
#include "chapters/hotel_night/GameMachine6.h"

#include "chapters/hotel_night/GameButton6.h"
#include "engine/base/Create.h"

GameMachine6* GameMachine6::create() { return engine::finishCreate(new GameMachine6()); }

bool GameMachine6::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* touch = frontWidget("touch");
    if (!touch) return false;
    GameMachine6* self = this;
    setWidgetEvent(touch, [self] { self->showNextLayer(GameButton6::create()); });
    endCloseUp();
    return true;
}
