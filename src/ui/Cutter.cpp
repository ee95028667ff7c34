#include "ui/Cutter.h"

namespace {
constexpr ItemLayer::Pair PAIRS[] = {
    {1008, 1007, 1009, 1008, 1007},
    {1007, 1008, 1009, 1008, 1007},
    {1074, 1073, 1075, 1074, 1073},
    {1073, 1074, 1075, 1074, 1073},
};
}  // namespace

Cutter* Cutter::createWithItemType(ItemType type) { return finishItem(new Cutter(), type); }

bool Cutter::initWithItemType(ItemType type) { return initItem(type, true); }

bool Cutter::canMix() { return findPair(PAIRS) != nullptr; }

void Cutter::mix() {
    if (const Pair* pair = findPair(PAIRS)) mixPair(*pair);
}
