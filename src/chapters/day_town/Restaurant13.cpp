/*
 * A plain picture close-up that also holds the waiter's place.
 */
#include "chapters/day_town/Restaurant13.h"
#include "engine/base/Create.h"
// Being static, the place outlives each close-up and starts at Center with every program start.
std::string Restaurant13::WaiterPosition = "Center";
Restaurant13* Restaurant13::create() { return engine::finishCreate(new Restaurant13()); }
bool Restaurant13::init() { return initCloseUp(LAYER_NAME); }
