/*
 * Joins a three-button level puzzle to a scene redrawn from the progress records. init binds the
 * nodes and touch handlers before it sets up the bars. loadLayer then shows what the conditions
 * allow and may also start two timed events, the waiter's arrival and the woman's departure. The
 * chair's turn is kept only in the visibility of the rotation node, which tapChair and loadLayer
 * both read.
 */
#include "chapters/night_town/Counter1.h"

#include <utility>

#include "chapters/night_town/CounterBell1.h"
#include "chapters/night_town/CounterChair1.h"
#include "chapters/night_town/CounterJuiceInput.h"
#include "chapters/night_town/TableView1.h"
#include "chapters/night_town/WaiterWalk.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

namespace {

bool complete(int condition) { return ProgressManager::isComplete(condition); }
}  // namespace

const std::vector<int> Counter1::DEFAULT_BAR_LIST = {2, 2, 2};
// The plates at the far table's three places: one, none, two.
const std::vector<int> Counter1::CORRECT_BAR_LIST = {1, 0, 2};
// Copied from the defaults, so it must stay defined below them: statics of one source file are
// initialised in the order they are written.
std::vector<int> Counter1::currentBarList = Counter1::DEFAULT_BAR_LIST;

Counter1::Counter1()
    : BarLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::COUNTER_PLATES_SOLVED},
              {.defaults = &DEFAULT_BAR_LIST, .answer = &CORRECT_BAR_LIST, .current = &currentBarList, .pictures = 2,
               .display = Display::LEVEL, .pressSound = SoundManager::fileName::CHAIR}) {}

Counter1* Counter1::create() { return engine::finishCreate(new Counter1()); }

bool Counter1::init() {
    if (!initLock()) return false;
    if (!requireNodes(front(), LAYER_NAME,
                      {{chair, "chair"}, {waiter, "waiter"}, {juice, "juice"}, {man, "man"},
                       {womanEmpty, "woman_empty"}, {rotation, "rotation"}, {item, "item"},
                       {waiterTouch, "waiter_touch"}}))
        return false;
    // Sets the waiter without a fade when he already stands here; loadLayer later takes opacity 0
    // to mean that he has still to arrive.
    waiter->setOpacity(TableView1::WaiterPosition == TableView1::COUNTER ? 255 : 0);
    Counter1* self = this;
    setWidgetEvent(waiterTouch, [self] {
        // Read at the moment of the tap, so a waiter still fading in already counts as present and
        // leads to the juice.
        if (self->waiter->getOpacity() != 0)
            self->showNextLayer(CounterJuiceInput::create());
        else
            self->showNextLayer(CounterBell1::create());
    });
    setWidgetEvent(chair, [self] { self->tapChair(); });
    if (!setupBars()) return false;
    finishInit();
    return true;
}

void Counter1::tapChair() {
    // The first tap turns the chair and bares the ink; a tap on the turned chair opens its
    // close-up.
    if (rotation->isVisible()) {
        showNextLayer(CounterChair1::create());
        return;
    }
    // The turn is not recorded: each new counter shows the chair as it stands.
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::WATER_CLOSE, 1.0f);
    rotation->setVisible(true);
    item->setVisible(!ProgressManager::isGot(ItemIds::INK));
}

void Counter1::loadLayer() {
    chair->setVisible(complete(ConditionIds::WOMAN_MOVED));
    juice->setVisible(complete(ConditionIds::COUNTER_JUICE_SOLVED));
    man->setOpacity(complete(ConditionIds::COUNTER_PLATES_SOLVED) ? 255 : 0);
    womanEmpty->setOpacity(complete(ConditionIds::WOMAN_MOVED) ? 255 : 0);
    // Follows the visible flag, not the opacity: a waiter at opacity 0 still leaves the spot open,
    // which is how the bell is reached.
    waiterTouch->setVisible(waiter->isVisible());
    item->setVisible(!ProgressManager::isGot(ItemIds::INK) && rotation->isVisible());
    if (TableView1::WaiterPosition == TableView1::COUNTER && waiter->getOpacity() == 0)
        WaiterWalk::arrive(this, {waiter});
    // Must come after the lines above, which still see WOMAN_MOVED unset and leave womanEmpty at 0
    // for its fade. The chair therefore appears only at a later loadLayer.
    if (complete(ConditionIds::RIGHT_TABLE_LOCK_SOLVED) && !complete(ConditionIds::WOMAN_MOVED)) departure();
}

void Counter1::departure() {
    // Recorded at its start, so that it plays once.
    ProgressManager::getInstance()->complateCondition(ConditionIds::WOMAN_MOVED);
    // The callbacks hold a reference, so the counter stays alive for them through the 4 s of
    // delay, fade and hold (2 + 1 + 1) and the scene fade after it.
    engine::RefPtr<Counter1> self(this);
    womanEmpty->runAction(engine::Sequence::create(
        engine::DelayTime::create(DEPARTURE_DELAY), engine::FadeIn::create(DEPARTURE_FADE),
        engine::DelayTime::create(DEPARTURE_HOLD), engine::CallFunc::create([self] {
            SceneManager::getInstance()->fade([self] { self->popIfTop(1); });
        })));
}

void Counter1::endAction() { man->runAction(engine::FadeIn::create(MAN_FADE)); }
