/*
 * Shows either the broken pencil or the sharpener and turns whichever it is into the whole pencil.
 * The inventory changes at once in mix, while the view catches up under the "action" picture,
 * which fades in, covers the swap and fades out again.
 */
#include "ui/Pencil.h"

#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

namespace {
constexpr float LENGTH = 3.0f;
}  // namespace

Pencil* Pencil::createWithItemType(ItemType type) { return finishItem(new Pencil(), type); }

Pencil::~Pencil() {
    removeTextureOf(broken);
    removeTextureOf(action);
}

bool Pencil::initWithItemType(ItemType type) {
    if (!ItemLayer::init()) return false;
    root = loadRoot(LAYER_NAME);
    itemType = type;
    if (itemType == ItemIds::SHARPENER) {
        loadItemPicture(itemType);
    } else {
        // The plain pencil picture serves both states, with the "broken" node laid over it while
        // the pencil is broken. Mixing therefore only has to hide that node, and only the
        // sharpener view needs a new picture.
        loadPicture("Pencil.png");
    }
    broken = find<engine::ui::Widget>(root, "broken", LAYER_NAME);
    action = find<engine::ui::Widget>(root, "action", LAYER_NAME);
    if (!broken || !action) return false;
    bindTap();
    broken->setVisible(itemType == ItemIds::PENCIL_BROKEN);
    return true;
}

bool Pencil::canMix() {
    ItemType selected = selectedItem();
    return (selected == ItemIds::SHARPENER && itemType == ItemIds::PENCIL_BROKEN) ||
           (selected == ItemIds::PENCIL_BROKEN && itemType == ItemIds::SHARPENER);
}

void Pencil::mix() {
    GameManager::getInstance()->beginIgnoringInteractionEvents(LENGTH);
    GameManager::getInstance()->hiddenButtons(LENGTH);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::ITEM_MIX, 1.0f, 2.5f);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::SHARPENER, 1.0f, 0.5f);
    // Both items are exchanged before the animation starts, so the result does not depend on the
    // animation running to its end.
    useUp({ItemIds::SHARPENER, ItemIds::PENCIL_BROKEN});
    give(ItemIds::PENCIL);
    // Three steps of 1.0 s fill the 3.0 s of LENGTH for which input is blocked. The callback runs
    // after the first, when the covering picture is fully opaque.
    action->runAction(engine::Sequence::create(engine::FadeIn::create(1.0f), engine::CallFunc::create([this] {
                                                   broken->setVisible(false);
                                                   if (itemType == ItemIds::SHARPENER) {
                                                       // The old texture has to go first, since
                                                       // getRenderFile gives the new name once the pencil
                                                       // picture is loaded.
                                                       removeTexture(getRenderFile());
                                                       loadItemPicture(ItemIds::PENCIL);
                                                   }
                                                   itemType = ItemIds::PENCIL;
                                               }),
                                               engine::DelayTime::create(1.0f), engine::FadeOut::create(1.0f)));
}
