#include "chapters/beach/GuitarCaseInput20.h"
#include "engine/base/Create.h"
const std::vector<int> GuitarCaseInput20::CORRECT_ARRAY = {2, 1, 3, 3, 1, 2};
GuitarCaseInput20* GuitarCaseInput20::create() { return engine::finishCreate(new GuitarCaseInput20()); }
bool GuitarCaseInput20::init() { return initCloseUp(LAYER_NAME); }
