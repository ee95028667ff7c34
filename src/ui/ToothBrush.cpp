/*
 * Joins paste and brush through a one-row table: canMix and mix both ask findPair, so what is
 * accepted and what is made cannot differ, and the sound plays only once a row has matched.
 */
#include "ui/ToothBrush.h"

#include "data/ItemIds.h"
#include "framework/SoundManager.h"

namespace {
constexpr ItemLayer::Pair PAIRS[] = {{ItemIds::EVENING_TOOTHPASTE, ItemIds::TOOTHBRUSH, ItemIds::TOOTHBRUSH_WITH_PASTE,
                                      ItemIds::EVENING_TOOTHPASTE, ItemIds::TOOTHBRUSH}};
}  // namespace

ToothBrush* ToothBrush::createWithItemType(ItemType type) { return finishItem(new ToothBrush(), type); }

bool ToothBrush::initWithItemType(ItemType type) { return initItem(type, true); }

bool ToothBrush::canMix() { return findPair(PAIRS) != nullptr; }

void ToothBrush::mix() {
    const Pair* pair = findPair(PAIRS);
    if (!pair) return;
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::INK, 1.0f);
    mixPair(*pair);
}
