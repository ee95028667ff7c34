#include "ui/WingPen.h"

#include "data/ProgressManager.h"
#include "framework/SoundManager.h"

namespace {
const std::vector<ItemLayer::Glue>& glues() {
    static const std::vector<ItemLayer::Glue> GLUES = {
        {1017, 1030, 1031, [] { return ProgressManager::isComplete(2093); }},
    };
    return GLUES;
}
// The ink fills the repaired pen, whichever of the two is opened.
constexpr ItemLayer::Pair INK_PAIRS[] = {
    {1026, 1031, 1032, 1031, 1026},
    {1031, 1026, 1032, 1031, 1026},
};
}  // namespace

WingPen* WingPen::createWithItemType(ItemType type) { return finishItem(new WingPen(), type); }

bool WingPen::initWithItemType(ItemType type) {
    if (!initItem(type, true)) return false;
    assembleOnOpening({1029, 1028, 1030, false, 1.0f});
    return true;
}

bool WingPen::canMix() { return findGlue(glues()) != nullptr || findPair(INK_PAIRS) != nullptr; }

void WingPen::mix() {
    if (const Glue* glue = findGlue(glues())) {
        // The repair plays the ink sound itself.
        repair(*glue);
        return;
    }
    const Pair* pair = findPair(INK_PAIRS);
    if (!pair) return;
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::INK, 1.0f);
    useUp({pair->first, pair->second});
    give(pair->result);
    changeTexture(pair->result, nullptr);
}
