/*
 * Handles the wing pen's three steps: init first sets up the item and then assembles tip and
 * handle, and mix either repairs the broken pen with the bond or fills the repaired one with ink.
 * canMix and mix search the same tables, so mix does nothing when neither matches.
 */
#include "ui/WingPen.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "framework/SoundManager.h"

namespace {
// Built on first use and then kept; the condition in a row is a function, so it is evaluated when
// called, not when the table is built.
const std::vector<ItemLayer::Glue>& glues() {
    static const std::vector<ItemLayer::Glue> GLUES = {
        {ItemIds::BOND, ItemIds::WING_PEN_BROKEN, ItemIds::WING_PEN,
         [] { return ProgressManager::isComplete(ConditionIds::HEEL_GLUED); }},
    };
    return GLUES;
}
// The ink fills the repaired pen, whichever of the two is opened.
constexpr ItemLayer::Pair INK_PAIRS[] = {
    {ItemIds::INK, ItemIds::WING_PEN, ItemIds::WING_PEN_INK, ItemIds::WING_PEN, ItemIds::INK},
    {ItemIds::WING_PEN, ItemIds::INK, ItemIds::WING_PEN_INK, ItemIds::WING_PEN, ItemIds::INK},
};
}  // namespace

WingPen* WingPen::createWithItemType(ItemType type) { return finishItem(new WingPen(), type); }

bool WingPen::initWithItemType(ItemType type) {
    if (!initItem(type, true)) return false;
    assembleOnOpening({ItemIds::PEN_TIP, ItemIds::WING_PEN_HANDLE, ItemIds::WING_PEN_BROKEN, false, 1.0f});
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
