#include "chapters/night_town/CounterJuiceInput.h"

const std::vector<int> CounterJuiceInput::DEFAULT_BAR_LIST = {0, 0, 0, 0};
std::vector<int> CounterJuiceInput::currentBarList = CounterJuiceInput::DEFAULT_BAR_LIST;
