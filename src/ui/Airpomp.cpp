#include "ui/Airpomp.h"

namespace {
constexpr ItemLayer::Pair PAIRS[] = {
    {1106, 1107, 1108, 1106, 1107},
    {1107, 1106, 1108, 1106, 1107},
    {1065, 1066, 1067, 1065, 1066},
    {1066, 1065, 1067, 1065, 1066},
};
}  // namespace

Airpomp* Airpomp::createWithItemType(ItemType type) { return finishItem(new Airpomp(), type); }

bool Airpomp::initWithItemType(ItemType type) { return initItem(type, true); }

bool Airpomp::canMix() { return findPair(PAIRS) != nullptr; }

void Airpomp::mix() {
    if (const Pair* pair = findPair(PAIRS)) mixPair(*pair);
}
