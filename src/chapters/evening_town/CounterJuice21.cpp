#include "chapters/evening_town/CounterJuice21.h"

const std::vector<int> CounterJuice21::DEFAULT_BAR_LIST = {0, 0, 0, 0};
std::vector<int> CounterJuice21::currentBarList = CounterJuice21::DEFAULT_BAR_LIST;
