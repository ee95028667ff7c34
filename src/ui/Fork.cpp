/*
 * Opening the tip exchanges it at once for the broken fork, and a tap with the glue selected then
 * repairs that through the table of glues.
 */
#include "ui/Fork.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"

namespace {
const std::vector<ItemLayer::Glue>& glues() {
    static const std::vector<ItemLayer::Glue> GLUES = {
        {ItemIds::EVENING_BOND, ItemIds::FORK_BROKEN, ItemIds::EVENING_FORK,
         [] {
             // The trunk, the mop and the evening rod share this glue; it is used up here only if
             // all three are already done.
             return ProgressManager::isComplete(ConditionIds::TRUNK_GLUED) &&
                    ProgressManager::isComplete(ConditionIds::MOP_GLUED) &&
                    ProgressManager::isGot(ItemIds::EVENING_FISHING_ROD);
         }},
    };
    return GLUES;
}
}  // namespace

Fork* Fork::createWithItemType(ItemType type) { return finishItem(new Fork(), type); }

bool Fork::initWithItemType(ItemType type) {
    if (!ItemLayer::init()) return false;
    itemType = type;
    swapStage(ItemIds::FORK_TIP, ItemIds::FORK_BROKEN);
    loadItemPicture(itemType);
    bindTap();
    return true;
}

bool Fork::canMix() { return findGlue(glues()) != nullptr; }

void Fork::mix() {
    if (const Glue* glue = findGlue(glues())) repair(*glue);
}
