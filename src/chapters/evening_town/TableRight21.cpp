/*
 * Shows the right table from saved progress and plays two one-time fades, the poured wine and the
 * arriving waiter. The close-ups opened from init change that progress, and loadLayer picks the
 * change up. It first sets the resting picture, then starts whichever fade is due.
 */
#include "chapters/evening_town/TableRight21.h"

#include "chapters/evening_town/TableRightBell21.h"
#include "chapters/evening_town/WineBottle21.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

TableRight21* TableRight21::create() { return engine::finishCreate(new TableRight21()); }

bool TableRight21::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{bell, "bell"}, {bottle, "bottle"}, {waiter, "waiter"}, {wine, "wine"}, {cork, "cork"}}))
        return false;
    setNextLayerEvent(bottle, [] { return WineBottle21::create(); });
    setNextLayerEvent(bell, [] { return TableRightBell21::create(); });
    endCloseUp();
    return true;
}

void TableRight21::loadLayer() {
    auto* progress = ProgressManager::getInstance();
    const bool open = ProgressManager::isUsed(ItemIds::EVENING_CORKSCREW);
    waiter->setOpacity(ProgressManager::isComplete(ConditionIds::RIGHT_TABLE_WAITER_CAME) ? 255 : 0);
    cork->setVisible(!open);
    // Has to run before the condition is recorded below: the glass then starts at opacity 0 and
    // the fade has something to show.
    wine->setOpacity(ProgressManager::isComplete(ConditionIds::WINE_POURED) ? 255 : 0);
    bottle->setVisible(!open);
    if (open && !ProgressManager::isComplete(ConditionIds::WINE_POURED)) {
        progress->complateCondition(ConditionIds::WINE_POURED);
        // The widget pointer is copied to a local so that the delayed callback captures it and not
        // the layer.
        engine::ui::Widget* glass = wine;
        after(1.0f, [glass] {
            glass->runAction(engine::FadeIn::create(2.0f));
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::TEA_SHORT, 1.0f);
        });
    }
    // Independent of the wine branch, so both fades can be started by the same call.
    if (ProgressManager::isComplete(ConditionIds::RIGHT_TABLE_BELL_RUNG) &&
        !ProgressManager::isComplete(ConditionIds::RIGHT_TABLE_WAITER_CAME)) {
        progress->complateCondition(ConditionIds::RIGHT_TABLE_WAITER_CAME);
        engine::ui::Widget* man = waiter;
        after(1.5f, [man] { man->runAction(engine::FadeIn::create(1.0f)); });
    }
}
