#include "ui/IceCone.h"

namespace {
constexpr ItemLayer::Pair PAIRS[] = {{1142, 1117, 1143, 1117, 1142}};
}  // namespace

IceCone* IceCone::createWithItemType(ItemType type) { return finishItem(new IceCone(), type); }

bool IceCone::initWithItemType(ItemType type) { return initItem(type, true); }

bool IceCone::canMix() { return findPair(PAIRS) != nullptr; }

void IceCone::mix() {
    if (const Pair* pair = findPair(PAIRS)) mixPair(*pair);
}
