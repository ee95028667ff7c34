#include "ui/MusicNote.h"

#include "engine/actions/Actions.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

namespace {
constexpr float LENGTH = 3.0f;
constexpr float TINT = 0.5f;
constexpr float HOLD = 2.0f;
}  // namespace

MusicNote* MusicNote::createWithItemType(ItemType type) { return finishItem(new MusicNote(), type); }

bool MusicNote::initWithItemType(ItemType type) { return initItem(type, true); }

bool MusicNote::canMix() {
    ItemType selected = selectedItem();
    return (selected == 1032 && itemType == 1024) || (selected == 1129 && itemType == 1156);
}

void MusicNote::mix() {
    GameManager::getInstance()->beginIgnoringInteractionEvents(LENGTH);
    GameManager::getInstance()->hiddenButtons(LENGTH);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PENCIL, 1.0f, 0.5f);
    runAction(engine::Sequence::create(engine::TintTo::create(TINT, 0, 0, 0), engine::DelayTime::create(HOLD),
                                       engine::CallFunc::create([this] {
                                           std::string oldPicture = getRenderFile();
                                           if (itemType == 1024) {
                                               // The ink pen writes and stays.
                                               useUp({1024});
                                               give(1033);
                                               itemType = 1033;
                                           } else {
                                               useUp({1129});
                                           }
                                           loadItemPicture(itemType);
                                           SoundManager::getInstance()->soundEffect(SoundManager::fileName::ITEM_GET,
                                                                                    1.0f, 0.5f);
                                           removeTexture(oldPicture);
                                       }),
                                       engine::TintTo::create(TINT, 255, 255, 255)));
}
