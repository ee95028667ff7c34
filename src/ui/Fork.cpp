#include "ui/Fork.h"

#include "data/ProgressManager.h"

namespace {
const std::vector<ItemLayer::Glue>& glues() {
    static const std::vector<ItemLayer::Glue> GLUES = {
        {1154, 1138, 1139,
         [] {
             return ProgressManager::isComplete(2235) && ProgressManager::isComplete(2234) &&
                    ProgressManager::isGot(1122);
         }},
    };
    return GLUES;
}
}  // namespace

Fork* Fork::createWithItemType(ItemType type) { return finishItem(new Fork(), type); }

bool Fork::initWithItemType(ItemType type) {
    if (!ItemLayer::init()) return false;
    itemType = type;
    swapStage(1137, 1138);
    loadItemPicture(itemType);
    bindTap();
    return true;
}

bool Fork::canMix() { return findGlue(glues()) != nullptr; }

void Fork::mix() {
    if (const Glue* glue = findGlue(glues())) repair(*glue);
}
