/*
 * Opened on either half, this close-up does its work through one table of pairs: the tap bound by
 * initItem asks canMix, and mix looks up the matching row again and hands it to mixPair.
 */
#include "ui/Cutter.h"

#include "data/ItemIds.h"

namespace {
// Each row matches the selected item first and the opened one second, so each pair is listed in
// both directions.
constexpr ItemLayer::Pair PAIRS[] = {
    {ItemIds::CUTTER_BLADE, ItemIds::CUTTER_HANDLE, ItemIds::CUTTER, ItemIds::CUTTER_BLADE, ItemIds::CUTTER_HANDLE},
    {ItemIds::CUTTER_HANDLE, ItemIds::CUTTER_BLADE, ItemIds::CUTTER, ItemIds::CUTTER_BLADE, ItemIds::CUTTER_HANDLE},
    {ItemIds::DAY_CUTTER_BLADE, ItemIds::DAY_CUTTER_HANDLE, ItemIds::DAY_CUTTER, ItemIds::DAY_CUTTER_BLADE,
     ItemIds::DAY_CUTTER_HANDLE},
    {ItemIds::DAY_CUTTER_HANDLE, ItemIds::DAY_CUTTER_BLADE, ItemIds::DAY_CUTTER, ItemIds::DAY_CUTTER_BLADE,
     ItemIds::DAY_CUTTER_HANDLE},
};
}  // namespace

Cutter* Cutter::createWithItemType(ItemType type) { return finishItem(new Cutter(), type); }

bool Cutter::initWithItemType(ItemType type) { return initItem(type, true); }

bool Cutter::canMix() { return findPair(PAIRS) != nullptr; }

void Cutter::mix() {
    if (const Pair* pair = findPair(PAIRS)) mixPair(*pair);
}
