/*
 * Draws the table from the progress records and pours the shaker's juice once, for both parasol
 * layers. The Form given by the subclass names the layer file and settles the two differences, the
 * empty glass and when wedding shows.
 */
#include "chapters/beach/ParasolTable17.h"

#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

bool ParasolTable17::init() {
    if (!beginCloseUp(form.layerName)) return false;
    engine::ui::Widget* action = nullptr;
    if (!requireWidgets({{action, "action"},
                         {touch, "touch"},
                         {juice, "juice"},
                         {police, "police"},
                         {rakugaki, "rakugaki"},
                         {str, "str"},
                         {wedding, "wedding"}}))
        return false;
    // Asked for only where the Form promises it; otherwise empty stays null and loadLayer skips
    // it.
    if (form.hasEmpty && !requireWidgets({{empty, "empty"}})) return false;
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

void ParasolTable17::loadLayer() {
    const bool written = ProgressManager::isUsed(ItemIds::BEACH_CHALK);
    rakugaki->setVisible(!ProgressManager::isUsed(ItemIds::BEACH_CLEANER));
    str->setVisible(written);
    police->setVisible(written);
    if (empty) empty->setVisible(!ProgressManager::isUsed(ItemIds::WEDDING_BOOK));
    // With the flag false (Parasol17) wedding shows while the heel is unused, as false == false;
    // with true (ParasolClose17) it shows once the heel is used.
    wedding->setVisible(ProgressManager::isUsed(ItemIds::HEEL) == form.weddingOnceHeelUsed);
}

bool ParasolTable17::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::SHAKER && isFingerOnTarget(touch);
}

void ParasolTable17::mix() {
    // The juice is poured once; a second drop in the same visit finds the shaker gone.
    if (ProgressManager::isUsed(ItemIds::SHAKER)) return;
    ItemManager::getInstance()->removeItem(ItemIds::SHAKER);
    auto* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(POUR_BLOCK);
    game->hiddenButtons(POUR_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::TEA_SHORT, 1.0f);
    juice->runAction(engine::FadeIn::create(JUICE_FADE));
}
