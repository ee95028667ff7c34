/*
 * Inflates the swim ring in one timed sequence: the picture darkens, items and picture are swapped
 * while it is dark, then the colour returns. canMix needs the pump selected on the uninflated
 * ring, so it turns false once itemType changes in the callback.
 */
#include "ui/Ukiwa.h"

#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

namespace {
// Must equal the whole sequence, 0.5 + 2 + 2 + 0.5 = 5, as input and buttons are held back for
// this long.
constexpr float LENGTH = 5.0f;
constexpr float TINT = 0.5f;
constexpr float HOLD = 2.0f;
}  // namespace

Ukiwa* Ukiwa::createWithItemType(ItemType type) { return finishItem(new Ukiwa(), type); }

bool Ukiwa::initWithItemType(ItemType type) { return initItem(type, true); }

bool Ukiwa::canMix() { return selectedItem() == ItemIds::AIR_PUMP && itemType == ItemIds::SWIM_RING; }

void Ukiwa::mix() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::AIRPOMP, 1.0f, 1.0f);
    GameManager::getInstance()->beginIgnoringInteractionEvents(LENGTH);
    GameManager::getInstance()->hiddenButtons(LENGTH);
    // Remembered before the swap so that the old texture can still be named after the new picture
    // is loaded.
    std::string oldPicture = getRenderFile();
    runAction(engine::Sequence::create(engine::TintTo::create(TINT, 0, 0, 0), engine::DelayTime::create(HOLD),
                                       engine::CallFunc::create([this, oldPicture] {
                                           useUp({ItemIds::SWIM_RING, ItemIds::AIR_PUMP});
                                           give(ItemIds::INFLATED_SWIM_RING);
                                           itemType = ItemIds::INFLATED_SWIM_RING;
                                           loadItemPicture(itemType);
                                           removeTexture(oldPicture);
                                           SoundManager::getInstance()->soundEffect(SoundManager::fileName::ITEM_MIX,
                                                                                    1.0f, HOLD + TINT);
                                       }),
                                       engine::DelayTime::create(HOLD), engine::TintTo::create(TINT, 255, 255, 255)));
}
