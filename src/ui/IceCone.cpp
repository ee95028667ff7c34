/*
 * A tap on the opened cone looks for a matching pair and lets mixPair exchange both items for the
 * result.
 */
#include "ui/IceCone.h"

#include "data/ItemIds.h"

namespace {
// One direction only: nothing matches when the scoop is opened and the cone selected.
constexpr ItemLayer::Pair PAIRS[] = {{ItemIds::ICE_DISHER_WITH_ICE, ItemIds::ICE_CONE, ItemIds::ICE_CREAM,
                                      ItemIds::ICE_CONE, ItemIds::ICE_DISHER_WITH_ICE}};
}  // namespace

IceCone* IceCone::createWithItemType(ItemType type) { return finishItem(new IceCone(), type); }

bool IceCone::initWithItemType(ItemType type) { return initItem(type, true); }

bool IceCone::canMix() { return findPair(PAIRS) != nullptr; }

void IceCone::mix() {
    if (const Pair* pair = findPair(PAIRS)) mixPair(*pair);
}
