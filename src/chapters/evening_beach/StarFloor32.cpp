#include "chapters/evening_beach/StarFloor32.h"
<<<<<<< HEAD

#include "engine/base/Create.h"

StarFloor32* StarFloor32::create() { return engine::finishCreate(new StarFloor32()); }

=======
#include "engine/base/Create.h"
StarFloor32* StarFloor32::create() { return engine::finishCreate(new StarFloor32()); }
>>>>>>> eb-room
bool StarFloor32::init() { return initCloseUp(LAYER_NAME); }
