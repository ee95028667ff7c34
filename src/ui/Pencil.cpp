#include "ui/Pencil.h"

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
    if (itemType == 1128) {
        loadItemPicture(itemType);
    } else {
        loadPicture("Pencil.png");
    }
    broken = find<engine::ui::Widget>(root, "broken", LAYER_NAME);
    action = find<engine::ui::Widget>(root, "action", LAYER_NAME);
    if (!broken || !action) return false;
    bindTap();
    broken->setVisible(itemType == 1127);
    return true;
}

bool Pencil::canMix() {
    ItemType selected = selectedItem();
    return (selected == 1128 && itemType == 1127) || (selected == 1127 && itemType == 1128);
}

void Pencil::mix() {
    GameManager::getInstance()->beginIgnoringInteractionEvents(LENGTH);
    GameManager::getInstance()->hiddenButtons(LENGTH);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::ITEM_MIX, 1.0f, 2.5f);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::SHARPENER, 1.0f, 0.5f);
    useUp({1128, 1127});
    give(1129);
    action->runAction(engine::Sequence::create(engine::FadeIn::create(1.0f), engine::CallFunc::create([this] {
                                                   broken->setVisible(false);
                                                   if (itemType == 1128) {
                                                       removeTexture(getRenderFile());
                                                       loadItemPicture(1129);
                                                   }
                                                   itemType = 1129;
                                               }),
                                               engine::DelayTime::create(1.0f), engine::FadeOut::create(1.0f)));
}
