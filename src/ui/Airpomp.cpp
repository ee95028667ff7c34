/*
 * Joins a pump handle and a pump tip into a pump. The check and the mix look the pair up in the
 * same table, so a combination missing from it changes nothing.
 */
#include "ui/Airpomp.h"

#include "data/ItemIds.h"

namespace {
// Both pairs of parts are listed in both orders, because the first two ids are order-dependent;
// the last three stay the same in either row.
constexpr ItemLayer::Pair PAIRS[] = {
    {ItemIds::BEACH_AIR_PUMP_HANDLE, ItemIds::BEACH_AIR_PUMP_TIP, ItemIds::BEACH_AIR_PUMP,
     ItemIds::BEACH_AIR_PUMP_HANDLE, ItemIds::BEACH_AIR_PUMP_TIP},
    {ItemIds::BEACH_AIR_PUMP_TIP, ItemIds::BEACH_AIR_PUMP_HANDLE, ItemIds::BEACH_AIR_PUMP,
     ItemIds::BEACH_AIR_PUMP_HANDLE, ItemIds::BEACH_AIR_PUMP_TIP},
    {ItemIds::DAY_AIR_PUMP_HANDLE, ItemIds::DAY_AIR_PUMP_TIP, ItemIds::DAY_AIR_PUMP, ItemIds::DAY_AIR_PUMP_HANDLE,
     ItemIds::DAY_AIR_PUMP_TIP},
    {ItemIds::DAY_AIR_PUMP_TIP, ItemIds::DAY_AIR_PUMP_HANDLE, ItemIds::DAY_AIR_PUMP, ItemIds::DAY_AIR_PUMP_HANDLE,
     ItemIds::DAY_AIR_PUMP_TIP},
};
}  // namespace

Airpomp* Airpomp::createWithItemType(ItemType type) { return finishItem(new Airpomp(), type); }

bool Airpomp::initWithItemType(ItemType type) { return initItem(type, true); }

bool Airpomp::canMix() { return findPair(PAIRS) != nullptr; }

void Airpomp::mix() {
    if (const Pair* pair = findPair(PAIRS)) mixPair(*pair);
}
