/*
 * Works as a ChalkBoard given its own cleaner, chalk and timings, and adds three widgets shown
 * according to the items used.
 */
#include "chapters/beach/MenuSign17.h"

#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/FadeIn.h"
#include "engine/base/Create.h"

MenuSign17* MenuSign17::create() { return engine::finishCreate(new MenuSign17()); }

MenuSign17::MenuSign17()
    : ChalkBoard({.layerName = LAYER_NAME,
                  .cleanerItem = ItemIds::BEACH_CLEANER,
                  .chalkItem = ItemIds::BEACH_CHALK,
                  .writeBlock = WRITE_BLOCK,
                  .chalkFadeOut = CHALK_FADE_OUT}) {}

bool MenuSign17::init() {
    if (!beginBoard()) return false;
    if (!requireWidgets({{bokushi, "bokushi"}, {police, "police"}, {woman, "woman"}})) return false;
    endCloseUp();
    return true;
}

void MenuSign17::loadLayer() {
    ChalkBoard::loadLayer();
    bokushi->setVisible(ProgressManager::isUsed(ItemIds::WEDDING_BOOK));
    // Set by opacity, since afterWriting fades this one in during the visit; the other two are
    // switched only here.
    police->setOpacity(ProgressManager::isUsed(ItemIds::BEACH_CHALK) ? 255 : 0);
    woman->setVisible(ProgressManager::isUsed(ItemIds::HEEL));
}

void MenuSign17::afterWriting() {
    police->runAction(engine::FadeIn::create(POLICE_FADE));
    // Cleared as the fade starts, without waiting POLICE_FADE for its end.
    busy = false;
}
