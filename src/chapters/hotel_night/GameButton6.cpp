/*
 * Shows a still close-up; initCloseUp does the whole setup.
 */
#include "chapters/hotel_night/GameButton6.h"

#include "engine/base/Create.h"

GameButton6* GameButton6::create() { return engine::finishCreate(new GameButton6()); }

bool GameButton6::init() { return initCloseUp(LAYER_NAME); }
