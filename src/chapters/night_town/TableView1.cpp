#include "chapters/night_town/TableView1.h"

std::string TableView1::WaiterPosition = "Center";
