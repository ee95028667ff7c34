#include "chapters/night_town/Counter1.h"

#include "engine/base/Create.h"

const std::vector<int> Counter1::DEFAULT_BAR_LIST = {2, 2, 2};
// The plates at the far table's three places: one, none, two.
const std::vector<int> Counter1::CORRECT_BAR_LIST = {1, 0, 2};
std::vector<int> Counter1::currentBarList = Counter1::DEFAULT_BAR_LIST;

Counter1* Counter1::create() { return engine::finishCreate(new Counter1()); }

bool Counter1::init() { return ObjectLayer::init(engine::Rect(0, 0, 640, 736)); }
