#include "ui/Heel.h"

#include "data/ProgressManager.h"

namespace {
const std::vector<ItemLayer::Glue>& glues() {
    static const std::vector<ItemLayer::Glue> GLUES = {
        {1111, 1090, 1091, [] { return ProgressManager::isGot(1098) && ProgressManager::isComplete(2118); }},
    };
    return GLUES;
}
}  // namespace

Heel* Heel::createWithItemType(ItemType type) { return finishItem(new Heel(), type); }

bool Heel::initWithItemType(ItemType type) {
    if (!initItem(type, true)) return false;
    assembleOnOpening({1088, 1089, 1090, true, 2.0f});
    return true;
}

bool Heel::canMix() { return findGlue(glues()) != nullptr; }

void Heel::mix() {
    if (const Glue* glue = findGlue(glues())) repair(*glue);
}
