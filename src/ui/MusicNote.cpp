/*
 * Shows a sheet of paper on which a pen or pencil writes. canMix decides which tool fits which
 * sheet, and mix plays one fixed sequence on the layer: darken, hold, swap the items and the
 * picture, lighten. The swap sits in the middle so that the picture changes while the sheet is
 * black.
 */
#include "ui/MusicNote.h"

#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

namespace {
constexpr float LENGTH = 3.0f;
constexpr float TINT = 0.5f;
// The tint down, the hold and the tint back add up to 0.5 + 2.0 + 0.5 = 3.0 s, which is LENGTH.
// Change them together, or input comes back before the sheet is readable or stays blocked after
// it.
constexpr float HOLD = 2.0f;
}  // namespace

MusicNote* MusicNote::createWithItemType(ItemType type) { return finishItem(new MusicNote(), type); }

bool MusicNote::initWithItemType(ItemType type) { return initItem(type, true); }

bool MusicNote::canMix() {
    ItemType selected = selectedItem();
    return (selected == ItemIds::WING_PEN_INK && itemType == ItemIds::EMPTY_PAPER) ||
           (selected == ItemIds::PENCIL && itemType == ItemIds::EVENING_MUSIC_NOTE);
}

void MusicNote::mix() {
    GameManager::getInstance()->beginIgnoringInteractionEvents(LENGTH);
    GameManager::getInstance()->hiddenButtons(LENGTH);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PENCIL, 1.0f, 0.5f);
    runAction(engine::Sequence::create(engine::TintTo::create(TINT, 0, 0, 0), engine::DelayTime::create(HOLD),
                                       engine::CallFunc::create([this] {
                                           // The file name is read before loadItemPicture replaces
                                           // it, because the old texture is dropped only at the
                                           // end.
                                           std::string oldPicture = getRenderFile();
                                           if (itemType == ItemIds::EMPTY_PAPER) {
                                               // The ink pen writes and stays.
                                               useUp({ItemIds::EMPTY_PAPER});
                                               give(ItemIds::MUSIC_NOTE);
                                               // Once the type changes, canMix no longer accepts
                                               // the ink pen on this sheet.
                                               itemType = ItemIds::MUSIC_NOTE;
                                           } else {
                                               useUp({ItemIds::PENCIL});
                                           }
                                           loadItemPicture(itemType);
                                           SoundManager::getInstance()->soundEffect(SoundManager::fileName::ITEM_GET,
                                                                                    1.0f, 0.5f);
                                           removeTexture(oldPicture);
                                       }),
                                       engine::TintTo::create(TINT, 255, 255, 255)));
}
