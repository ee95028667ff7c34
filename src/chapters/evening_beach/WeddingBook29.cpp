/*
 * Shows a single picture layer through the shared close-up set-up.
 */
#include "chapters/evening_beach/WeddingBook29.h"

#include "engine/base/Create.h"

WeddingBook29* WeddingBook29::create() { return engine::finishCreate(new WeddingBook29()); }

bool WeddingBook29::init() { return initCloseUp(LAYER_NAME); }
