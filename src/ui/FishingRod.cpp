/*
 * Opening may change the item before anything is tapped: one handle becomes the broken rod at
 * once, and two beach parts join after a delay. After that a tap with the right glue goes through
 * canMix to repair, which takes its row from the table of glues.
 */
#include "ui/FishingRod.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"

namespace {
const std::vector<ItemLayer::Glue>& glues() {
    static const std::vector<ItemLayer::Glue> GLUES = {
        {ItemIds::BEACH_BOND, ItemIds::BEACH_FISHING_ROD_BROKEN, ItemIds::BEACH_FISHING_ROD,
         [] {
             // True once the other two beach repairs are done, so the glue is used up by whichever
             // of the three comes last.
             return ProgressManager::isGot(ItemIds::HEEL) && ProgressManager::isComplete(ConditionIds::SURFBOARD_GLUED);
         }},
        {ItemIds::EVENING_BOND, ItemIds::EVENING_FISHING_ROD_BROKEN, ItemIds::EVENING_FISHING_ROD,
         [] {
             return ProgressManager::isComplete(ConditionIds::TRUNK_GLUED) &&
                    ProgressManager::isComplete(ConditionIds::MOP_GLUED) &&
                    ProgressManager::isGot(ItemIds::EVENING_FORK);
         }},
    };
    return GLUES;
}
}  // namespace

FishingRod* FishingRod::createWithItemType(ItemType type) { return finishItem(new FishingRod(), type); }

bool FishingRod::initWithItemType(ItemType type) {
    if (!ItemLayer::init()) return false;
    itemType = type;
    // Must come before the picture is loaded, because it may change itemType and the picture
    // follows itemType.
    swapStage(ItemIds::EVENING_FISHING_ROD_HANDLE, ItemIds::EVENING_FISHING_ROD_BROKEN);
    loadItemPicture(itemType);
    assembleOnOpening({ItemIds::BEACH_FISHING_ROD_HANDLE, ItemIds::BEACH_FISHING_ROD_TIP,
                       ItemIds::BEACH_FISHING_ROD_BROKEN, false, 1.0f});
    bindTap();
    return true;
}

bool FishingRod::canMix() { return findGlue(glues()) != nullptr; }

void FishingRod::mix() {
    if (const Glue* glue = findGlue(glues())) repair(*glue);
}
