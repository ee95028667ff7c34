/*
 * Shows the rifle close-up and fits the scope and the cork. A tap goes to mix when canMix accepts
 * the selected item and otherwise toggles the close view, whose visibility decides which of the
 * two fits. Earlier use is read back from ProgressManager, so a reopened close-up draws the parts
 * already fitted.
 */
#include "ui/Sniper.h"

#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

Sniper* Sniper::createWithItemType(ItemType type) { return finishItem(new Sniper(), type); }

bool Sniper::initWithItemType(ItemType type) {
    if (!ItemLayer::init()) return false;
    itemType = type;
    root = loadRoot(LAYER_NAME);
    // The plain rifle is loaded for every type; the scope node supplies the difference.
    loadItemPicture(ItemIds::RIFLE);
    scope = find(root, "scope", LAYER_NAME);
    bullet = find(root, "bullet", LAYER_NAME);
    big = find(root, "big", LAYER_NAME);
    cork = find(big, "cork", LAYER_NAME);
    if (!scope || !bullet || !big || !cork) return false;
    setWidgetEvent(this, [this] {
        if (canMix()) {
            mix();
        } else if (!ProgressManager::isUsed(ItemIds::CORK)) {
            big->setVisible(!big->isVisible());
        }
    });
    bullet->setOpacity(ProgressManager::isUsed(ItemIds::CORK) ? 255 : 0);
    scope->setOpacity(ProgressManager::isUsed(ItemIds::SCOPE) ? 255 : 0);
    return true;
}

bool Sniper::canMix() {
    ItemType selected = selectedItem();
    if (selected == ItemIds::SCOPE) return itemType == ItemIds::RIFLE && !big->isVisible();
    if (selected == ItemIds::CORK)
        return (itemType == ItemIds::RIFLE || itemType == ItemIds::RIFLE_WITH_SCOPE) && big->isVisible();
    return false;
}

// Call it only after canMix: anything selected other than the cork is handled as the scope.
void Sniper::mix() {
    if (selectedItem() == ItemIds::CORK) {
        bullet->setOpacity(255);
        engine::Node* closeView = big;
        // The 1.0 fade and the 0.5 pause make 1.5 seconds, the span for which input is ignored
        // below; the close view then turns transparent.
        cork->runAction(engine::Sequence::create(engine::FadeIn::create(1.0f), engine::DelayTime::create(0.5f),
                                                 engine::CallFunc::create([closeView] { closeView->setOpacity(0); })));
        useUp({ItemIds::CORK});
        GameManager::getInstance()->beginIgnoringInteractionEvents(1.5f);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::ITEM_MIX, 1.0f, 0.5f);
        return;
    }
    scope->runAction(engine::FadeIn::create(1.0f));
    GameManager::getInstance()->beginIgnoringInteractionEvents(1.0f);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::ITEM_MIX, 1.0f, 0.5f);
    // The close-up keeps the rifle's picture with the scope drawn over it.
    useUp({ItemIds::SCOPE, ItemIds::RIFLE});
    give(ItemIds::RIFLE_WITH_SCOPE);
}
