#include "ui/FishingRod.h"

#include "data/ProgressManager.h"

namespace {
const std::vector<ItemLayer::Glue>& glues() {
    static const std::vector<ItemLayer::Glue> GLUES = {
        {1111, 1097, 1098, [] { return ProgressManager::isGot(1091) && ProgressManager::isComplete(2118); }},
        {1154, 1121, 1122,
         [] {
             return ProgressManager::isComplete(2235) && ProgressManager::isComplete(2234) &&
                    ProgressManager::isGot(1139);
         }},
    };
    return GLUES;
}
}  // namespace

FishingRod* FishingRod::createWithItemType(ItemType type) { return finishItem(new FishingRod(), type); }

bool FishingRod::initWithItemType(ItemType type) {
    if (!ItemLayer::init()) return false;
    itemType = type;
    swapStage(1120, 1121);
    loadItemPicture(itemType);
    assembleOnOpening({1096, 1095, 1097, false, 1.0f});
    bindTap();
    return true;
}

bool FishingRod::canMix() { return findGlue(glues()) != nullptr; }

void FishingRod::mix() {
    if (const Glue* glue = findGlue(glues())) repair(*glue);
}
