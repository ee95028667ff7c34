/*
 * Two broken parts join into a set shortly after the close-up opens, and a tap with the glue
 * selected then repairs the set.
 */
#include "ui/Heel.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"

namespace {
const std::vector<ItemLayer::Glue>& glues() {
    static const std::vector<ItemLayer::Glue> GLUES = {
        {ItemIds::BEACH_BOND, ItemIds::HEEL_SET, ItemIds::HEEL,
         [] {
             return ProgressManager::isGot(ItemIds::BEACH_FISHING_ROD) &&
                    ProgressManager::isComplete(ConditionIds::SURFBOARD_GLUED);
         }},
    };
    return GLUES;
}
}  // namespace

Heel* Heel::createWithItemType(ItemType type) { return finishItem(new Heel(), type); }

bool Heel::initWithItemType(ItemType type) {
    if (!initItem(type, true)) return false;
    // Needs itemType and the first picture from initItem; touches are blocked by a layer for 2 s
    // while the parts join.
    assembleOnOpening({ItemIds::HEEL_BROKEN, ItemIds::BEACH_HEEL_PARTS, ItemIds::HEEL_SET, true, 2.0f});
    return true;
}

bool Heel::canMix() { return findGlue(glues()) != nullptr; }

void Heel::mix() {
    if (const Glue* glue = findGlue(glues())) repair(*glue);
}
