/*
 * Shows the venue as a set of pictures switched on and off by progress, with three widgets that
 * push further close-ups. init binds the widgets and their targets; loadLayer then works out the
 * visibility afresh from conditions and used items, so the layer keeps no progress of its own.
 */
#include "chapters/beach/Venue17.h"

#include "chapters/beach/HostView17.h"
#include "chapters/beach/MenuSign17.h"
#include "chapters/beach/SuitcaseVenue17.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

Venue17* Venue17::create() { return engine::finishCreate(new Venue17()); }

bool Venue17::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{bokushi, "bokushi"},
                         {police, "police"},
                         {rakugaki, "rakugaki"},
                         {str, "str"},
                         {over, "over"},
                         {suitcase, "suitcase"},
                         {wedding, "wedding"},
                         {board, "board"},
                         {man, "man"},
                         {woman, "woman"}}))
        return false;
    setNextLayerEvent(over, [] { return HostView17::create(); });
    setNextLayerEvent(suitcase, [] { return SuitcaseVenue17::create(); });
    setNextLayerEvent(board, [] { return MenuSign17::create(); });
    endCloseUp();
    return true;
}

void Venue17::loadLayer() {
    bool couple = ProgressManager::isComplete(ConditionIds::HAMMOCK_CUT);
    bool heel = ProgressManager::isUsed(ItemIds::HEEL);
    bool chalk = ProgressManager::isUsed(ItemIds::BEACH_CHALK);
    bokushi->setVisible(ProgressManager::isUsed(ItemIds::WEDDING_BOOK));
    // The used chalk brings out both this picture and "str" below.
    police->setVisible(chalk);
    rakugaki->setVisible(!ProgressManager::isUsed(ItemIds::BEACH_CLEANER));
    str->setVisible(chalk);
    // Needs both halves of the couple: with the heel used but the hammock uncut, "woman" shows
    // while "man" and "wedding" stay hidden.
    wedding->setVisible(heel && couple);
    man->setVisible(couple);
    woman->setVisible(heel);
}
