#include "chapters/night_town/TableView1.h"

#include "engine/base/Create.h"

std::string TableView1::WaiterPosition = "Center";

TableView1* TableView1::create() { return engine::finishCreate(new TableView1()); }

bool TableView1::init() { return initCloseUp(LAYER_NAME); }
