/*
 * Routes taps on the bar to close-ups according to what the last redraw left on screen. loadLayer
 * turns saved progress into the diver's visibility and the waiter's opacity, and the tap handlers
 * read those two widgets instead of asking progress again. A new state therefore has to be drawn
 * before the taps can follow it.
 */
#include "chapters/beach/Bar20.h"

#include "chapters/beach/BananaBoat20.h"
#include "chapters/beach/BarBell20.h"
#include "chapters/beach/BarWaiter20.h"
#include "chapters/beach/Diver20.h"
#include "chapters/beach/GuitarCase20.h"
#include "chapters/beach/HeartBox20.h"
#include "chapters/beach/SuitcaseDiver20.h"
#include "chapters/night_town/WaiterWalk.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

Bar20* Bar20::create() { return engine::finishCreate(new Bar20()); }

bool Bar20::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{guitarist, "guitarist"},
                         {bonbe, "bonbe"},
                         {safer, "safer"},
                         {bar, "bar"},
                         {waiter, "waiter"},
                         {shaker, "shaker"},
                         {saferTouch, "safer_touch"},
                         {bell, "bell"}}))
        return false;
    Bar20* self = this;
    setNextLayerEvent(saferTouch, [self]() -> ObjectLayer* {
        if (self->safer->isVisible()) return SuitcaseDiver20::create();
        return HeartBox20::create();
    });
    setWidgetEvent(bell, [self] { self->tapBell(); });
    setWidgetEvent(bar, [self] { self->tapBar(); });
    setNextLayerEvent(guitarist, [] { return GuitarCase20::create(); });
    endCloseUp();
    return true;
}

// With the diver gone, an opacity strictly between 0 and 255 matches neither the test for 0 here
// nor the one for 255 in tapBar, so a half-faded waiter opens neither the call bell nor his own
// close-up.
void Bar20::tapBell() {
    if (safer->isVisible()) {
        showNextLayer(Diver20::create());
    } else if (waiter->getOpacity() == 0) {
        showNextLayer(BarBell20::create());
    }
}

void Bar20::tapBar() {
    if (waiter->getOpacity() == 255) {
        showNextLayer(BarWaiter20::create());
    } else if (canMix()) {
        mix();
    }
}

void Bar20::loadLayer() {
    // Read before the arrival is recorded below: on the first visit after the bell it is false, so
    // he is drawn at opacity 0 and the walk starts; the next redraw reads true, draws him at 255
    // and skips the walk.
    const bool arrived = ProgressManager::isComplete(ConditionIds::BAR_WAITER_CAME);
    shaker->setVisible(arrived && !ProgressManager::isGot(ItemIds::SHAKER));
    bonbe->setVisible(false);
    waiter->setOpacity(arrived ? 255 : 0);
    safer->setVisible(!ProgressManager::isUsed(ItemIds::AIR_TANK));
    if (ProgressManager::isComplete(ConditionIds::BAR_BELL_RUNG) && !arrived) {
        // Recorded before the walk, so leaving during it finds him there on the next visit.
        ProgressManager::getInstance()->complateCondition(ConditionIds::BAR_WAITER_CAME);
        WaiterWalk::arrive(this, {waiter});
    }
}

bool Bar20::canMix() {
    return !isLooking() && ItemManager::getInstance()->getCurrentItemType() == ItemIds::BEACH_BINOCULARS &&
           isFingerOnTarget(bar);
}

void Bar20::mix() {
    lookThrough([] { return BananaBoat20::create(); });
}
