/*
 * Runs the tutorial's box from shut to emptied. While its lock is unsolved, a tap puts
 * TutorialInput on top; the first redraw that finds the lock solved records the box as opened and
 * opens it a second later. The open state on screen is kept in a widget's opacity and is not
 * restored on a later visit, so a tap then opens the box again from the stored condition. Picking
 * up the item inside ends with a coach mark, which moves the tutorial's shared step on.
 */
#include "chapters/night_town/TutorialBox.h"

#include "chapters/night_town/TutorialCorn.h"
#include "chapters/night_town/TutorialInput.h"
#include "chapters/night_town/TutorialSentence.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"


namespace {
// Sentence 38 picks the coach panel at index 38 - 35 = 3, whose highlights sit on the first two
// item slots.
constexpr int COMBINE_MARK = 38;
constexpr float OPEN_VOLUME = 0.5f;

bool complete(int condition) { return ProgressManager::isComplete(condition); }
}  // namespace

TutorialBox* TutorialBox::create() { return engine::finishCreate(new TutorialBox()); }

TutorialBox::~TutorialBox() { LayerDress::forgetTexture(front()); }

void TutorialBox::update(float) {}

bool TutorialBox::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{item, "item"}, {bolt, "bolt"}, {openWidget, "open"}, {corn, "corn"}})) return false;
    TutorialBox* self = this;
    setWidgetEvent(openWidget, [self] { self->tapBox(); });
    setWidgetEvent(corn, [self] { self->showNextLayer(TutorialCorn::create()); });
    setItemEvent(ItemIds::DRIVER_HANDLE, item);
    // setItemEvent has just made the item visible if it is not owned yet; it must stay hidden
    // until open() shows it.
    item->setVisible(false);
    endCloseUp("TutorialBox");
    return true;
}

void TutorialBox::tapBox() {
    if (complete(ConditionIds::TUTORIAL_BOX_OPENED) && openWidget->getOpacity() == 0) {
        open();
        return;
    }
    // Opened at the second step, the lock gets its coach mark (which makes the lock solvable); the
    // lock's own building may already have shown it.
    const int step = TutorialSentence::count;
    // Creating the lock runs its init, which at step 2 presents the mark itself and raises the
    // count to 3. The count then differs from the step read beforehand, so the mark is not shown
    // twice.
    TutorialInput* lock = TutorialInput::create();
    if (lock && step == TutorialInput::COACH_STEP && TutorialSentence::count == step)
        TutorialSentence::present(TutorialInput::COACH_SENTENCE);
    showNextLayer(lock);
}

void TutorialBox::open() {
    // Touch goes off because the box has nothing more to do on a tap; opacity 255 shows it open
    // and is what tapBox reads as already open.
    openWidget->setTouchEnabled(false);
    openWidget->setOpacity(255);
    item->setVisible(!ProgressManager::isGot(ItemIds::DRIVER_HANDLE));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::OPEN_RANGE, OPEN_VOLUME);
}

void TutorialBox::loadLayer() {
    if (complete(ConditionIds::TUTORIAL_BOX_LOCK_SOLVED) && !complete(ConditionIds::TUTORIAL_BOX_OPENED)) {
        // Recorded before the wait, so a redraw in between opens it once.
        ProgressManager::getInstance()->complateCondition(ConditionIds::TUTORIAL_BOX_OPENED);
        TutorialBox* self = this;
        after(OPEN_DELAY, [self] { self->open(); });
    }
    bolt->setVisible(!ProgressManager::isUsed(ItemIds::DRIVER));
}

void TutorialBox::setItemEvent(ItemManager::ItemType type, engine::ui::Widget* widget) {
    widget->setVisible(!ProgressManager::isGot(type));
    widget->setCascadeOpacityEnabled(true);
    setWidgetEvent(widget, [type, widget] {
        GameManager::getInstance()->createTouchBlockLayer(PICK_UP_BLOCK);
        // Without this, a second tap during the fade could add the item twice.
        widget->setTouchEnabled(false);
        // The item is added only after the fade, and the selection is cleared before the coach
        // mark appears. That mark raises the step from 3 to 4, the one at which TutorialSentence
        // waits a second first.
        widget->runAction(engine::Sequence::create(engine::FadeOut::create(PICK_UP_FADE), engine::CallFunc::create([type] {
                                                       auto* items = ItemManager::getInstance();
                                                       items->addItem(type);
                                                       items->resetCurrentItemType();
                                                       TutorialSentence::present(COMBINE_MARK);
                                                   })));
    });
}

void TutorialBox::close() { closeAfter(CLOSE_DELAY); }
