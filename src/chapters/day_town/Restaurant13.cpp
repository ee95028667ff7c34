#include "chapters/day_town/Restaurant13.h"

std::string Restaurant13::WaiterPosition = "Center";
