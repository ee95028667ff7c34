/*
 * Handles the cardboard box as two taps whose state lives in the saved item progress, not in this
 * object. A tap with the cutter selected runs mix(), which uses up the cutter and plays the cut; a
 * later tap finds the cutter used and the flower not yet got, swaps the picture and lets
 * revealBonus() record the find.
 */
#include "ui/Cardboard.h"

#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SoundManager.h"
#include "ui/BonusListLayer.h"
#include "ui/ItemViewLayer.h"

namespace {
constexpr float LENGTH = 6.0f;
const engine::Vec2 CUT_END(134.7f, 303.3f);
}  // namespace

Cardboard* Cardboard::createWithItemType(ItemType type) { return finishItem(new Cardboard(), type); }

bool Cardboard::initWithItemType(ItemType type) {
    if (!ItemLayer::init()) return false;
    itemType = type;
    root = loadRoot(LAYER_NAME);
    loadItemPicture(itemType);
    setWidgetEvent(this, [this] {
        engine::log("item is use %d", ProgressManager::isUsed(ItemIds::EVENING_CUTTER) ? 1 : 0);
        engine::log("flower is get %d", ProgressManager::isGot(ItemIds::CARDBOARD_FLOWER) ? 1 : 0);
        if (canMix()) {
            mix();
        } else if (ProgressManager::isUsed(ItemIds::EVENING_CUTTER) &&
                   !ProgressManager::isGot(ItemIds::CARDBOARD_FLOWER)) {
            changeTexture(ItemIds::CARDBOARD_FLOWER, [this] { revealBonus(); });
        }
    });
    // This is the node mix() animates, so setup fails without it.
    action = find(root, "action", LAYER_NAME);
    return action != nullptr;
}

bool Cardboard::canMix() { return selectedItem() == ItemIds::EVENING_CUTTER && itemType == ItemIds::CARDBOARD_BOX; }

void Cardboard::mix() {
    // The cut animation takes 1 + 1 + 1 + 1 = 4 s, so the 6 s ignore spans it. That matters
    // because the cutter is used up at the start, and a tap during the cut could otherwise already
    // reach the flower step.
    GameManager::getInstance()->beginIgnoringInteractionEvents(LENGTH);
    useUp({ItemIds::EVENING_CUTTER});
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CUTTER, 1.0f, 2.0f);
    action->runAction(
        engine::Sequence::create(engine::FadeIn::create(1.0f), engine::DelayTime::create(1.0f),
                                 engine::MoveTo::create(1.0f, CUT_END), engine::FadeOut::create(1.0f),
                                 engine::CallFunc::create([this] { changeTexture(ItemIds::CARDBOARD_BOX, nullptr); })));
}

void Cardboard::revealBonus() {
    useUp({ItemIds::CARDBOARD_BOX});
    // The flower is recorded before the panel's count is loaded below, so that the count can
    // include it. Recording it also closes the flower branch of the tap handler to later taps.
    auto* game = FrameworkCommon::runningGameScene();
    if (game && game->getBonusListLayer()) game->getBonusListLayer()->addGinger(ItemIds::CARDBOARD_FLOWER);
    // The close-up's bonus panel: the root of its scene file is this item's grandparent.
    engine::Node* closeUpRoot = getParent() ? getParent()->getParent() : nullptr;
    auto* panel = closeUpRoot ? dynamic_cast<engine::ui::ImageView*>(closeUpRoot->getChildByName("layer")) : nullptr;
    if (!panel) {
        engine::log("Cardboard: no bonus panel \"layer\" in the item close-up");
        return;
    }
    panel->setVisible(true);
    if (game && game->backButton) panel->setScale(game->backButton->getScale());
    ItemViewLayer::loadBonusCount(panel);
}
