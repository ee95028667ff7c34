/*
 * Lets the scoop uncover a buried toolbox and leaves the lock, the opening and the item to the
 * base class. A tap goes through tapContainer, which picks digging, the lock or opening from the
 * toolbox widget's opacity: 0 means buried, 255 uncovered. The dig is stored as a condition, and
 * loadLayer sets the opacity from it again, so the widget and the saved progress agree on later
 * visits.
 */
#include "chapters/beach/ToolboxSand17.h"

#include "chapters/beach/ToolboxSandInput17.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

ToolboxSand17* ToolboxSand17::create() { return engine::finishCreate(new ToolboxSand17()); }

ToolboxSand17::ToolboxSand17()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ItemIds::COTTAGE_KEY,
                     .lockCondition = ConditionIds::SAND_TOOLBOX_LOCK_SOLVED,
                     .openedCondition = ConditionIds::SAND_TOOLBOX_OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return ToolboxSandInput17::create(); },
                     .openSound = SoundManager::fileName::OPEN_RANGE}) {}

bool ToolboxSand17::init() {
    if (!beginContainer()) return false;
    if (!requireWidgets({{action, "action"}, {toolbox, "toolbox"}})) return false;
    endCloseUp();
    return true;
}

// While the toolbox fades in, its opacity lies between 0 and 255, so no branch matches and the tap
// does nothing.
void ToolboxSand17::tapContainer() {
    if (canMix()) {
        mix();
    } else if (!ProgressManager::isComplete(ConditionIds::SAND_TOOLBOX_LOCK_SOLVED) && uncovered()) {
        showNextLayer(container.createLock());
    } else if (uncovered()) {
        open();
    }
}

bool ToolboxSand17::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::SCOOP && isFingerOnTarget(touchWidget) &&
           toolbox->getOpacity() == 0;
}

void ToolboxSand17::mix() {
    // The toolbox stays transparent until the dig's end: a second use meanwhile does nothing.
    if (digging || ProgressManager::isComplete(ConditionIds::SAND_TOOLBOX_DUG)) return;
    digging = true;
    auto* game = GameManager::getInstance();
    // Covers the whole dig: 1 s fade in and 1 s hold of the action picture, then 1 s for the
    // toolbox to appear, 3 s in all.
    game->beginIgnoringInteractionEvents(DIG_BLOCK);
    game->hiddenButtons(DIG_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::SCOOP, 1.0f);
    engine::ui::Widget* box = toolbox;
    engine::ui::Widget* dig = action;
    action->runAction(engine::Sequence::create(engine::FadeIn::create(1.0f), engine::DelayTime::create(1.0f),
                                               engine::CallFunc::create([box, dig] {
                                                   box->runAction(engine::FadeIn::create(1.0f));
                                                   dig->runAction(engine::FadeOut::create(1.0f));
                                               })));
    if (ProgressManager::isGot(ItemIds::HEEL_BROKEN)) ItemManager::getInstance()->removeItem(ItemIds::SCOOP);
    // Recorded as the dig starts, not when the toolbox has appeared, so a later load shows it
    // uncovered even if the animation was cut short.
    ProgressManager::getInstance()->complateCondition(ConditionIds::SAND_TOOLBOX_DUG);
}

void ToolboxSand17::loadLayer() {
    LockedCloseUp::loadLayer();
    toolbox->setOpacity(ProgressManager::isComplete(ConditionIds::SAND_TOOLBOX_DUG) ? 255 : 0);
}
